#include "topics/analogue/workedexact.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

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

Exact sum(const Exact& a, const Exact& b) {
    const int p = std::max(a.places(), b.places());
    const std::optional<Digits> x = scaledTo(a, p), y = scaledTo(b, p);
    Digits s = 0;
    if (!x || !y || __builtin_add_overflow(*x, *y, &s)) return nearest(approx(a) + approx(b));
    return {s, p};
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
    // Past what the digits hold the quotient is near, never exact.
    const auto fallback = [&] {
        Rounded r = rounded(nearest(approx(n) / approx(d)), places);
        r.exact = false;
        return r;
    };
    const bool negative = n.isNegative() != d.isNegative();
    const Digits nd = magnitude(n.digits()), dd = magnitude(d.digits());
    // n / d = (nd / dd) × 10^(d's places - n's places)
    const int shift = d.places() - n.places() + places;
    Digits q = nd / dd, r = nd % dd;
    bool exact = true, up = false;
    if (shift >= 0) {
        for (int i = 0; i < shift; ++i) {
            Digits r10 = 0;
            if (__builtin_mul_overflow(r, Digits(10), &r10) || __builtin_mul_overflow(q, Digits(10), &q) ||
                __builtin_add_overflow(q, r10 / dd, &q))
                return fallback();
            r = r10 % dd;
        }
        exact = r == 0;
        Digits r10 = 0;
        if (__builtin_mul_overflow(r, Digits(10), &r10)) return fallback();
        up = r10 / dd >= 5;
    } else {
        const std::optional<Digits> p = tenTo(-shift);
        if (!p) return {Exact{}, places, nd == 0};
        const Digits m = q % *p;
        q /= *p;
        exact = m == 0 && r == 0;
        up = m >= *p / 2;
    }
    // A figure written whole is whole: one that is not keeps a place.
    if (!exact && places <= 0) return quotient(n, d, 1);
    if (up) ++q;
    return {Exact{negative ? -q : q, places}, places, exact};
}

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
