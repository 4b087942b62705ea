#include "topics/analogue/workedexact.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tavimo::workedexact {

namespace {

using Digits = Exact::Digits;

Digits magnitude(Digits d) { return d < 0 ? -d : d; }

// 10^n, or nothing past what the digits hold.
std::optional<Digits> tenTo(int n) {
    Digits p = 1;
    for (int i = 0; i < n; ++i)
        if (__builtin_mul_overflow(p, Digits(10), &p)) return std::nullopt;
    return p;
}

// The digits of `a` written with `places` decimals (places not fewer than a's).
std::optional<Digits> scaledTo(const Exact& a, int places) {
    const std::optional<Digits> p = tenTo(places - a.places());
    Digits d = 0;
    if (!p || __builtin_mul_overflow(a.digits(), *p, &d)) return std::nullopt;
    return d;
}

long double approx(const Exact& a) { return std::strtold(a.text().toLatin1().constData(), nullptr); }

// The decimal of 18 significant figures nearest `v`.
Exact nearest(long double v) {
    if (v == 0 || !std::isfinite(static_cast<double>(v))) return {};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", v);  // "-1.23456789012345678e+05"
    const std::string s(buffer);
    const size_t e = s.find('e');
    const int exponent = std::atoi(s.c_str() + e + 1);
    Digits digits = 0;
    for (size_t i = 0; i < e; ++i)
        if (s[i] >= '0' && s[i] <= '9') digits = digits * 10 + (s[i] - '0');
    if (v < 0) digits = -digits;
    const int places = 17 - exponent;
    if (places >= 0) return {digits, places};
    const std::optional<Digits> p = tenTo(-places);
    Digits whole = 0;
    if (!p || __builtin_mul_overflow(digits, *p, &whole)) return {digits, 0};
    return {whole, 0};
}

// A magnitude's decimal digits, the first not 0 ("0" for 0).
std::string digitsOf(Digits m) {
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    return s;
}

// The product of two numbers written in decimal digits, every digit kept.
std::string times(const std::string& a, const std::string& b) {
    std::vector<int> out(a.size() + b.size(), 0);
    for (size_t i = a.size(); i-- > 0;)
        for (size_t j = b.size(); j-- > 0;) out[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    for (size_t k = out.size(); k-- > 1;) {
        out[k - 1] += out[k] / 10;
        out[k] %= 10;
    }
    std::string s;
    for (int d : out)
        if (!s.empty() || d != 0) s += static_cast<char>('0' + d);
    return s.empty() ? std::string("0") : s;
}

// (numerator × 10^-numeratorPlaces) / (denominator × 10^-denominatorPlaces)
// rounded to `places` decimals, halves away from zero, worked digit by digit
// however many the numerator has; nothing where the denominator is not
// above 0 or the rounded value outgrows what the decimal holds.
std::optional<Rounded> ratio(const std::string& numerator, int numeratorPlaces, Digits denominator,
                             int denominatorPlaces, int places, bool negative) {
    // The long division keeps a remainder times ten, plus a digit, under
    // the denominator's tenfold, which the digits hold for a denominator up
    // to 10^37.
    static const Digits largest = *tenTo(37);
    if (!(denominator > 0) || denominator > largest) return std::nullopt;
    const int shift = denominatorPlaces - numeratorPlaces + places;
    std::string n = numerator;
    if (shift > 0) n.append(static_cast<size_t>(shift), '0');
    std::string q;
    Digits r = 0;
    for (char c : n) {
        r = r * 10 + (c - '0');
        q += static_cast<char>('0' + static_cast<int>(r / denominator));
        r %= denominator;
    }
    bool exact = r == 0, up = r >= denominator - r;
    if (shift < 0) {
        const size_t drop = static_cast<size_t>(-shift);
        const size_t cut = std::min(drop, q.size());
        const std::string removed = q.substr(q.size() - cut);
        q.erase(q.size() - cut);
        // The first digit dropped decides: 5 or more is a half or more.
        up = cut == drop && !removed.empty() && removed.front() >= '5';
        exact = exact && removed.find_first_not_of('0') == std::string::npos;
    }
    // Zeros that end the quotient change nothing of its value: left out,
    // a whole quotient of many figures still fits the decimal.
    int kept = places;
    if (!up)
        while (kept > 0 && q.size() > 1 && q.back() == '0') {
            q.pop_back();
            --kept;
        }
    Digits v = 0;
    for (char c : q)
        if (__builtin_mul_overflow(v, Digits(10), &v) || __builtin_add_overflow(v, Digits(c - '0'), &v)) return std::nullopt;
    if (up && __builtin_add_overflow(v, Digits(1), &v)) return std::nullopt;
    return Rounded{Exact{negative ? -v : v, kept}, places, exact};
}

}  // namespace

std::optional<Exact> read(const QString& figure) {
    QString t = figure.trimmed();
    if (t.startsWith(u'(') && t.endsWith(u')')) t = t.mid(1, t.size() - 2);
    bool negative = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negative = t.startsWith(u'-');
        t.remove(0, 1);
    }
    if (t.isEmpty()) return std::nullopt;
    Digits digits = 0;
    int places = 0;
    bool point = false, any = false;
    for (QChar c : t) {
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (c < u'0' || c > u'9') return std::nullopt;
        if (__builtin_mul_overflow(digits, Digits(10), &digits) ||
            __builtin_add_overflow(digits, Digits(c.unicode() - u'0'), &digits))
            return std::nullopt;
        any = true;
        if (point) ++places;
    }
    if (!any) return std::nullopt;
    return Exact{negative ? -digits : digits, places};
}

std::optional<Exact> exactSum(const Exact& a, const Exact& b) {
    const int p = std::max(a.places(), b.places());
    const std::optional<Digits> x = scaledTo(a, p), y = scaledTo(b, p);
    Digits s = 0;
    if (!x || !y || __builtin_add_overflow(*x, *y, &s)) return std::nullopt;
    return Exact{s, p};
}

Exact sum(const Exact& a, const Exact& b) {
    if (const std::optional<Exact> s = exactSum(a, b)) return *s;
    return nearest(approx(a) + approx(b));
}

Exact difference(const Exact& a, const Exact& b) { return sum(a, -b); }

Exact product(const Exact& a, const Exact& b) {
    Digits d = 0;
    if (__builtin_mul_overflow(a.digits(), b.digits(), &d)) return nearest(approx(a) * approx(b));
    return {d, a.places() + b.places()};
}

Rounded rounded(const Exact& a, int places) {
    if (a.places() <= places) return {a, places, true};
    if (places <= 0) places = 1;  // a figure written whole is whole
    if (a.places() <= places) return {a, places, true};
    const std::optional<Digits> p = tenTo(a.places() - places);
    if (!p) return {Exact{}, places, a.isZero()};
    const Digits d = magnitude(a.digits());
    Digits q = d / *p;
    if ((d % *p) * 2 >= *p) ++q;
    return {Exact{a.isNegative() ? -q : q, places}, places, false};
}

Rounded quotient(const Exact& n, const Exact& d, int places) {
    const bool negative = n.isNegative() != d.isNegative();
    if (const std::optional<Rounded> r =
            ratio(digitsOf(magnitude(n.digits())), n.places(), magnitude(d.digits()), d.places(), places, negative)) {
        // A figure written whole is whole: one that is not keeps a place.
        if (!r->exact && places <= 0) return quotient(n, d, 1);
        return *r;
    }
    // Past what the digits hold the quotient is near, never exact.
    Rounded r = rounded(nearest(approx(n) / approx(d)), std::max(places, 1));
    r.exact = false;
    r.approximate = true;
    return r;
}

Rounded productQuotient(const Exact& a, const Exact& b, const Exact& d, int places) {
    const bool negative = (a.isNegative() != b.isNegative()) != d.isNegative();
    const std::string digits = times(digitsOf(magnitude(a.digits())), digitsOf(magnitude(b.digits())));
    if (const std::optional<Rounded> r =
            ratio(digits, a.places() + b.places(), magnitude(d.digits()), d.places(), places, negative)) {
        if (!r->exact && places <= 0) return productQuotient(a, b, d, 1);
        return *r;
    }
    Rounded r = rounded(nearest(approx(a) * approx(b) / approx(d)), std::max(places, 1));
    r.exact = false;
    r.approximate = true;
    return r;
}

Rounded productRounded(const Exact& a, const Exact& b, int places) { return productQuotient(a, b, Exact{1, 0}, places); }

QString Rounded::text() const {
    QString t = value.text();
    if (exact || places <= 0) return t;
    qsizetype point = t.indexOf(u'.');
    if (point < 0) {
        t += u'.';
        point = t.size() - 1;
    }
    const qsizetype have = t.size() - point - 1;
    if (have < places) t += QString(places - have, u'0');
    return t;
}

double toDouble(const Exact& a) { return a.text().toDouble(); }

}  // namespace tavimo::workedexact
