#pragma once
// Rounding of a shown figure: a number the program writes is rounded from
// the exact decimal it stands for, halves away from zero, never from the
// binary fraction that holds it.
namespace platform {

// The value's exact decimal rounded to `places` decimals, halves away from
// zero (8.75 x 8.66 = 75.775 shows 75.78, 0.0625 shows 0.063 at three
// places), rounded once, as Format rounds it. A double read from a decimal of
// at most 15 significant digits is that decimal; one within four units of
// its last binary place of a decimal of at most 13 is that decimal, what
// binary arithmetic left beyond it (75.77499999999999) falling away; any
// other double is its own exact decimal, every figure of it, so that a
// figure of more than fifteen figures is never rounded from a rounding of it
// (306872183003.5444946 is 306872183003.54 at two places). A single's
// decimal is its own shortest digits (the 4.7 it was given, not
// 4.69999980926514). The result is the double nearest that decimal; a value
// that rounds to nothing is 0. It may be given a typed value or a value whose
// decimal never ends (worked through pi or a root): a sum or difference of
// typed decimals has lost its last figures in binary (724.5015 - 698 is
// more than four units from 26.5015, and reads 26.501 at three places), so
// such a figure is worked from the typed digits by the exact worker and
// never passed here as a double.
double roundShown(double v, int places);
double roundShown(float v, int places);
// The double nearest a single's own shortest digits (4.7f gives 4.7).
double decimalOf(float v);
// Whether the decimal a double stands for (its shortest digits to 15
// significant digits) ends within `places` decimals: 0.30000000000000004
// ends at one place, 1.0000000000000167 at none of the first fourteen. A
// double of more than fifteen shortest digits ends only where the fifteen
// leave two figures to spare; a value that fills them (0.12193263111263527,
// 15915494309189535000) goes on past what the double holds and never ends.
// A figure written with fewer places than the value has never claims to be
// the value. Every figure the program writes asks here whether it ends;
// none decides it with a value near enough.
bool endsWithin(double v, int places);

}  // namespace platform
