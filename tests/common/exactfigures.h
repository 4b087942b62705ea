#pragma once
// The tests' own exact arithmetic for the figures of worked lines: a figure
// as the page writes it ("0.0085", "(-2.5)", "1E-07", "12.67ms", "163.84Kbytes")
// read as an exact fraction, with half a unit of its last place, so that a
// test can say whether a shown result is the true one to the places shown.
#include "tests/common/exactnumber.h"

#include <QString>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace exactfigures {

// Fractions of whole numbers of any size: no figure a test works overflows.
using exactnumber::Fraction;
using exactnumber::Whole;

inline Fraction abs(const Fraction& a) { return a.abs(); }
inline Fraction whole(long long n) { return Fraction::whole(n); }
inline long double approx(const Fraction& a) { return a.approx(); }

// A figure read back: its exact value and half a unit of its last place.
struct Figure {
    Fraction value;
    Fraction halfUnit;
};

// The power of ten of a unit written after a number ("ms" -3, "Kbytes" 3,
// "V" 0, a resistance's "k" to "T"; "fs" -15 to "yHz" -24, the smallest
// prefixes read only before a unit of time, frequency, capacitance, potential,
// current or resistance).
inline int unitPower(const QString& unit) {
    if (unit == QStringLiteral("G")) return 9;
    if (unit == QStringLiteral("T")) return 12;
    if (unit.size() < 2 && unit != QStringLiteral("k") && unit != QStringLiteral("M")) return 0;
    static const QString small = QStringLiteral("fazy");
    if (small.contains(unit[0]) &&
        (unit.mid(1) == QStringLiteral("s") || unit.mid(1) == QStringLiteral("Hz") || unit.mid(1) == QStringLiteral("F") ||
         unit.mid(1) == QStringLiteral("V") || unit.mid(1) == QStringLiteral("A") || unit.mid(1) == QStringLiteral("\u03A9")))
        return -15 - 3 * static_cast<int>(small.indexOf(unit[0]));
    if (unit == QStringLiteral("mins") || unit == QStringLiteral("hours") || unit == QStringLiteral("mile") ||
        unit == QStringLiteral("miles") || unit == QStringLiteral("m.p.h."))
        return 0;
    switch (unit[0].unicode()) {
    case u'p': return -12;
    case u'n': return -9;
    case 0x00B5: return -6;
    case u'm': return -3;
    case u'k':
    case u'K': return 3;
    case u'M': return 6;
    case u'G': return 9;
    case u'T': return 12;
    default: return 0;
    }
}

// "0.0085", "(-2.5)", "-3", "1E-07", "4.7E-08", "12.67ms", "+1.33"; a text
// that holds no number reads nothing.
inline std::optional<Figure> figureOf(QString text) {
    text = text.trimmed();
    bool negative = false;
    if (text.startsWith(QStringLiteral("(-")) && text.endsWith(u')')) {
        negative = true;
        text = text.mid(2, text.size() - 3);
    } else if (text.startsWith(u'-')) {
        negative = true;
        text = text.mid(1);
    } else if (text.startsWith(u'+')) {
        text = text.mid(1);
    }
    qsizetype end = 0;
    std::string digits;
    while (end < text.size() && (text[end].isDigit() || text[end] == u'.')) {
        digits += static_cast<char>(text[end].unicode());
        ++end;
    }
    if (end == 0) return std::nullopt;
    int power = 0;
    QString unit = text.mid(end);
    if (unit.startsWith(u'E')) {
        qsizetype e = 1;
        while (e < unit.size() && (unit[e] == u'+' || unit[e] == u'-' || unit[e].isDigit())) ++e;
        power = unit.mid(1, e - 1).toInt();
        unit = unit.mid(e);
    }
    power += unitPower(unit);
    // value = digits × 10^power; half a unit = 5 × 10^(power - places - 1)
    const size_t point = digits.find('.');
    const int places = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
    Figure f;
    f.value = Fraction::decimal(digits, power);
    if (negative) f.value = -f.value;
    f.halfUnit = Fraction::decimal("5", power - places - 1);
    return f;
}

// A text that is one number and nothing else, as typed ("-5.117") or as a
// page writes it (" 134", ".203125", "(-5.117)", "+2.30", "1.220703125E-04");
// nothing when the text holds anything more, or an exponent where
// `exponents` is false.
inline std::optional<Fraction> numberOf(QString text, bool exponents = true) {
    text = text.trimmed();
    if (text.startsWith(u'(') && text.endsWith(u')')) text = text.mid(1, text.size() - 2);
    bool negative = false;
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        negative = text.startsWith(u'-');
        text.remove(0, 1);
    }
    int exponent = 0;
    const qsizetype e = text.indexOf(u'E', 0, Qt::CaseInsensitive);
    if (e >= 0 && exponents) {
        bool ok = false;
        exponent = text.mid(e + 1).toInt(&ok);
        if (!ok) return std::nullopt;
        text = text.left(e);
    }
    if (text.isEmpty()) return std::nullopt;
    std::string digits;
    bool point = false;
    for (QChar c : text) {
        if (c == u'.' && !point) point = true;
        else if (c < u'0' || c > u'9') return std::nullopt;
        digits += static_cast<char>(c.unicode());
    }
    const Fraction v = Fraction::decimal(digits, exponent);
    return negative ? -v : v;
}

inline Fraction valueOf(const QString& text) {
    const std::optional<Figure> f = figureOf(text);
    EXPECT_TRUE(f.has_value()) << "no number in '" << text.toStdString() << "'";
    return f ? f->value : Fraction{};
}

// A figure typed as decimal digits ("1.006", "-2") as an exact fraction.
inline Fraction typed(const char* digits) { return valueOf(QString::fromLatin1(digits)); }

// The shown figure is `exact` to within half a unit of its last place.
inline ::testing::AssertionResult holds(const QString& shown, Fraction exact) {
    const std::optional<Figure> f = figureOf(shown);
    if (!f) return ::testing::AssertionFailure() << "no number in '" << shown.toStdString() << "'";
    if (abs(f->value - exact) <= f->halfUnit) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "'" << shown.toStdString() << "' is not "
                                         << static_cast<double>(approx(exact)) << " to its last place";
}

// The same for a true value known only approximately (a logarithm, an
// angle): within half a unit and a hair.
inline ::testing::AssertionResult holdsNear(const QString& shown, long double exact) {
    const std::optional<Figure> f = figureOf(shown);
    if (!f) return ::testing::AssertionFailure() << "no number in '" << shown.toStdString() << "'";
    const long double half = approx(f->halfUnit);
    if (std::fabs(static_cast<double>(approx(f->value) - exact)) <= static_cast<double>(half * 1.000001L + 1e-15L * std::fabs(static_cast<double>(exact))))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "'" << shown.toStdString() << "' is not " << static_cast<double>(exact)
                                         << " to its last place";
}

}  // namespace exactfigures
