#pragma once
// The algebra tests' own exact arithmetic: a typed decimal as a whole number
// of 10^-scale units in 128 bits, and a page's number text read back as the
// figure it stands for, so that a test can say whether a shown figure is the
// true result rounded to the places it shows.
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace exactdecimal {

struct Dec {
    __int128 units = 0;
    int scale = 0;
};

inline __int128 tenTo(int n) {
    __int128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// v × 10^n; false when that leaves the 128 bits.
inline bool timesTenTo(__int128& v, int n) {
    for (int i = 0; i < n; ++i)
        if (__builtin_mul_overflow(v, __int128(10), &v)) return false;
    return true;
}

inline Dec dec(const char* typed) {
    Dec d;
    bool negative = false, afterPoint = false;
    for (const char* c = typed; *c; ++c) {
        if (*c == '-') negative = true;
        else if (*c == '.') afterPoint = true;
        else {
            d.units = d.units * 10 + (*c - '0');
            if (afterPoint) ++d.scale;
        }
    }
    if (negative) d.units = -d.units;
    return d;
}

inline Dec atScale(Dec d, int scale) {
    EXPECT_TRUE(timesTenTo(d.units, scale - d.scale)) << "the cases stay within 128 bits";
    return {d.units, scale};
}
inline Dec operator+(Dec a, Dec b) {
    const int s = std::max(a.scale, b.scale);
    return {atScale(a, s).units + atScale(b, s).units, s};
}
inline Dec operator-(Dec a, Dec b) { return a + Dec{-b.units, b.scale}; }
inline Dec operator*(Dec a, Dec b) {
    Dec product{0, a.scale + b.scale};
    EXPECT_FALSE(__builtin_mul_overflow(a.units, b.units, &product.units)) << "the cases stay within 128 bits";
    return product;
}
inline Dec shifted(Dec a, int places) { return {a.units, a.scale + places}; }  // a / 10^places

// n / d × 10^places rounded to a whole number, halves away from zero;
// `places` may be negative (tens, hundreds, ...).
inline __int128 roundedUnits(Dec n, Dec d, int places) {
    __int128 num = n.units, den = d.units;
    const int shift = places + d.scale - n.scale;
    EXPECT_TRUE(shift >= 0 ? timesTenTo(num, shift) : timesTenTo(den, -shift)) << "the cases stay within 128 bits";
    const bool negative = (num < 0) != (den < 0);
    if (num < 0) num = -num;
    if (den < 0) den = -den;
    __int128 q = num / den;
    if (2 * (num % den) >= den) ++q;
    return negative ? -q : q;
}

inline std::string digitsOf(__int128 v) {
    std::string s;
    do {
        s.insert(s.begin(), char('0' + int(v % 10)));
        v /= 10;
    } while (v > 0);
    return s;
}

// A page's number text read as its figure: the digits as a whole number, the
// places they stand for (negative for tens and beyond) and the sign.
struct Figure {
    __int128 digits = 0;
    int places = 0;
    bool negative = false;
    bool exponentForm = false;
};

// nullopt when the text is not a number as the pages write one: "12.5",
// ".0012", "(-3.5E+21)", "1E-13".
inline std::optional<Figure> figureOf(QString text) {
    Figure f;
    if (text.startsWith(QLatin1String("(-")) && text.endsWith(u')')) {
        f.negative = true;
        text = text.mid(2, text.size() - 3);
    }
    int exponent = 0;
    if (const qsizetype e = text.indexOf(u'E'); e >= 0) {
        bool ok = false;
        if (e + 1 >= text.size() || (text[e + 1] != u'+' && text[e + 1] != u'-')) return std::nullopt;
        exponent = text.mid(e + 1).toInt(&ok);
        if (!ok) return std::nullopt;
        f.exponentForm = true;
        text.truncate(e);
    }
    if (text.isEmpty()) return std::nullopt;
    bool afterPoint = false;
    int decimals = 0;
    for (const QChar c : text) {
        if (c == u'.' && !afterPoint) afterPoint = true;
        else if (c.isDigit()) {
            f.digits = f.digits * 10 + c.digitValue();
            if (afterPoint) ++decimals;
        } else return std::nullopt;
    }
    f.places = decimals - exponent;
    return f;
}

// Whether `text` shows n / d rounded to the places it shows, with its sign.
inline ::testing::AssertionResult showsRounded(const QString& text, Dec n, Dec d) {
    const std::optional<Figure> f = figureOf(text);
    if (!f) return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" is no figure";
    const __int128 rounded = roundedUnits(n, d, f->places);
    const __int128 shown = f->negative ? -f->digits : f->digits;
    if (shown != rounded || (f->negative && rounded == 0))
        return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" is not the true result rounded to its places ("
                                             << (rounded < 0 ? "-" : "") << digitsOf(rounded < 0 ? -rounded : rounded)
                                             << " units of 10^" << -f->places << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace exactdecimal
