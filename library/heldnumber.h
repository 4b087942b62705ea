#pragma once
// Values worked to some thirty figures where a double holds fifteen: pi, a
// square root and an arctangent in a binary fraction of 113 bits, each within
// a few units of its last bit, so that a figure of up to thirty significant
// digits worked through them is its own, and one that lies too near a half
// to tell is known to be so (HeldRounding::sure).
#include "library/exactdecimal.h"

namespace tavimo {

using HeldNumber = __float128;

// The held value of an exact decimal (a typed value's own digits).
HeldNumber heldOf(const ExactDecimal& d);
// Pi, a square root (0 for a value not above 0) and an arctangent in
// radians, from -pi/2 to pi/2, to the figures a held value carries.
HeldNumber heldPi();
HeldNumber heldSqrt(HeldNumber value);
HeldNumber heldArctan(HeldNumber value);

// A held value rounded to `places` decimals, halves away from zero, and
// whether that rounding is certain: a value worked through pi, a root or an
// arctangent is near its true value, to a part in 10^31 of it; where the
// true value could lie on the other side of a half the rounding is not sure,
// and a page writes the figure after "≈".
struct HeldRounding {
    ExactDecimal value;
    bool sure = true;
};
HeldRounding heldRounded(HeldNumber value, int places);

}  // namespace tavimo
