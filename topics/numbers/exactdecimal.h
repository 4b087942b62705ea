#pragma once
// The exact decimal is the library's: the number pages and the analogue
// pages' worked lines share it.
#include "library/exactdecimal.h"

#include <QString>

#include <algorithm>

namespace tavimo {

// A quotient of two decimals as a division page writes it: the exact decimal
// wherever it ends, at however many places (33.333333333333 / 100 is
// 0.33333333333333), else rounded halves away from zero to `roundedPlaces`
// with its trailing zeros kept, so that it never reads as a value that ends
// there. Whether it ends is decided on the fraction itself: it ends exactly
// when its denominator in lowest terms has no prime factor but 2 and 5.
struct WorkedQuotient {
    ExactDecimal value;
    bool exact = true;
    int places = 0;  // the places it is written with
    // Negative in brackets, as the pages write their figures.
    QString bracketed() const {
        if (exact) return value.bracketed();
        QString t = value.text();
        if (!t.contains(u'.')) t += u'.';
        t += QString(places - static_cast<int>(t.size() - t.indexOf(u'.') - 1), u'0');
        return value.isNegative() ? u'(' + t + u')' : t;
    }
};

inline WorkedQuotient workedQuotient(const ExactDecimal& a, const ExactDecimal& b, int roundedPlaces = 8) {
    using Digits = ExactDecimal::Digits;
    constexpr int MostPlaces = 36;
    // The largest quotient digits kept exact: a check that multiplies them by
    // a divisor of fifteen digits still fits.
    const Digits mostDigits = ExactDecimal::power(22);
    const auto magnitude = [](Digits v) { return v < 0 ? -v : v; };
    const bool negative = a.isNegative() != b.isNegative();
    // a / b = (A x 10^q) / (B x 10^p), A and B the digits, p and q the places.
    const int p = a.places(), q = b.places();
    const int common = std::min(p, q);
    Digits n = magnitude(a.digits()) * ExactDecimal::power(q - common);
    Digits d = magnitude(b.digits()) * ExactDecimal::power(p - common);
    Digits x = n, y = d;
    while (y != 0) {
        const Digits r = x % y;
        x = y;
        y = r;
    }
    if (x > 1) {
        n /= x;
        d /= x;
    }
    int twos = 0, fives = 0;
    Digits rest = d;
    while (rest % 2 == 0) {
        rest /= 2;
        ++twos;
    }
    while (rest % 5 == 0) {
        rest /= 5;
        ++fives;
    }
    if (rest == 1) {
        const int places = std::max(twos, fives);
        Digits digits = 0;
        if (places <= MostPlaces && !__builtin_mul_overflow(n, ExactDecimal::power(places) / d, &digits) && digits <= mostDigits) {
            const ExactDecimal value(negative ? -digits : digits, places);
            return {value, true, value.places()};
        }
    }
    // One that does not end (or ends past what a line can carry): rounded,
    // with more places where it would round to nothing, so that a tiny
    // quotient keeps its first figure and its sign (0.00000001 / 3 is
    // 0.000000003, and (-0.000000003) under unlike signs).
    int places = roundedPlaces;
    Digits rounded = 0;
    for (;; ++places) {
        const Digits scaled = n * ExactDecimal::power(places + 1) / d;  // one place more, cut
        rounded = (scaled + 5) / 10;
        if (rounded != 0 || places >= MostPlaces) break;
    }
    return {ExactDecimal(negative ? -rounded : rounded, places), false, places};
}

}  // namespace tavimo
