#include "library/heldnumber.h"

#include <algorithm>
#include <cmath>

namespace tavimo {

HeldNumber heldOf(const ExactDecimal& d) {
    HeldNumber scale = 1;
    for (int k = 0; k < d.places(); ++k) scale *= 10;
    return static_cast<HeldNumber>(d.digits()) / scale;
}

HeldNumber heldPi() {
    // Pi in two parts, each a long double: the nearest, and what it misses.
    constexpr long double High = 3.141592653589793238462643383279502884L;
    constexpr long double Low = -5.01655761266833202345e-20L;
    return static_cast<HeldNumber>(High) + static_cast<HeldNumber>(Low);
}

HeldNumber heldSqrt(HeldNumber value) {
    if (!(value > 0)) return 0;
    HeldNumber root = std::sqrt(static_cast<long double>(value));
    for (int k = 0; k < 3; ++k) root = (root + value / root) / 2;
    return root;
}

HeldNumber heldArctan(HeldNumber value) {
    const bool negative = value < 0;
    HeldNumber x = negative ? -value : value;
    // Past 1 the angle is the right angle less that of the reciprocal.
    const bool reciprocal = x > 1;
    if (reciprocal) x = 1 / x;
    // Each halving of the angle, tan(a / 2) = t / (1 + √(1 + t²)), brings
    // the series nearer; below an eighth twenty terms carry every bit.
    int halvings = 0;
    while (x > HeldNumber(1) / 8) {
        x = x / (1 + heldSqrt(1 + x * x));
        ++halvings;
    }
    const HeldNumber square = x * x;
    HeldNumber power = x, sum = 0;
    for (int n = 0; n < 24; ++n) {
        const HeldNumber term = power / (2 * n + 1);
        sum += n % 2 == 0 ? term : -term;
        power *= square;
    }
    for (int k = 0; k < halvings; ++k) sum *= 2;
    if (reciprocal) sum = heldPi() / 2 - sum;
    return negative ? -sum : sum;
}

HeldRounding heldRounded(HeldNumber value, int places) {
    const bool negative = value < 0;
    HeldNumber scaled = negative ? -value : value;
    places = std::max(places, 0);
    for (int k = 0; k < places; ++k) scaled *= 10;
    if (!(scaled < static_cast<HeldNumber>(1e37L))) return {ExactDecimal{}, false};
    const __int128 below = static_cast<__int128>(scaled);
    const HeldNumber above = scaled - static_cast<HeldNumber>(below);
    const __int128 digits = above >= HeldNumber(0.5) ? below + 1 : below;
    // The working's own error, a part in 10^31, against the distance from the half.
    const HeldNumber error = scaled * static_cast<HeldNumber>(1e-31L);
    const HeldNumber fromHalf = above - HeldNumber(0.5);
    const bool sure = (fromHalf < 0 ? -fromHalf : fromHalf) > error;
    return {ExactDecimal(negative ? -digits : digits, places), sure};
}

}  // namespace tavimo
