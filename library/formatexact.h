#pragma once
// The common number text of a figure worked in double precision.
#include <QString>

namespace tavimo {

// FormatValue's text of a double worked to more places than a single holds,
// rounded halves away from zero on the double's own exact decimal (as a
// single, a value such as 0.97499999 could be carried across the half).
// It may be given a typed value or one whose decimal never ends (worked
// through pi or a root); a sum, difference or product of typed decimals is
// written from the exact worker's digits instead (format.h).
QString FormatValueExact(double value);
// A value the student typed, held in double: FormatValueExact's text where
// that is the value itself (6.50, (-4.50), 0.05), else every digit typed,
// never in exponent form (1.23456789, (-0.00000012345678)).
QString FormatTypedExact(double value);

}  // namespace tavimo
