#pragma once
// The figures of a worked line worked as the student works them on paper:
// from the decimals as shown, exactly. Near a limit a difference cancels
// (1 - 3 × 0.333333333333 is 0.000000000001); worked in binary it would
// magnify the noise of the binary fractions into the leading figures of
// everything worked from it.
#include "library/exactdecimal.h"

#include <QString>

#include <optional>

namespace tavimo::workedexact {

using Exact = ExactDecimal;

// A figure as a worked line writes it ("0.50", "(-1.25)", "-3", "3"); nothing
// for a text that is not one plain number.
std::optional<Exact> read(const QString& figure);

// The sum, difference and product, exact; where the digits would outgrow
// what the decimal holds (beyond 38 figures, which only the longest entries
// together reach) the nearest decimal of 18 significant figures.
Exact sum(const Exact& a, const Exact& b);
// The sum where the decimal holds it exactly; nothing past that.
std::optional<Exact> exactSum(const Exact& a, const Exact& b);
Exact difference(const Exact& a, const Exact& b);
Exact product(const Exact& a, const Exact& b);

// A value rounded to a number of decimals, halves away from zero, and
// whether it ends there. A value that is not whole keeps one place even at
// none (1499.998 is 1500.0), so that a figure written whole is whole.
struct Rounded {
    Exact value;
    int places = 0;
    bool exact = true;
    // Past what the decimal holds the figure is worked in binary: near the
    // value, its last figures not its own. A page writes such a figure only
    // to the places that are true, after "≈".
    bool approximate = false;
    // Every decimal it is rounded to ("3.00" for 2.99997 at two places), or
    // where it ends there its own digits ("3", "0.225").
    QString text() const;
};
Rounded rounded(const Exact& a, int places);
// n / d rounded to `places` decimals, halves away from zero. d is not 0.
// Worked digit by digit, it is exact wherever the rounded value fits the
// decimal, however many digits n and d have between them.
Rounded quotient(const Exact& n, const Exact& d, int places);
// a × b / d and a × b rounded the same way, the product kept whole however
// long (0.19999999999999 × 88183420723099.4960846606199 has forty-one
// figures, past what the decimal holds). d is not 0.
Rounded productQuotient(const Exact& a, const Exact& b, const Exact& d, int places);
Rounded productRounded(const Exact& a, const Exact& b, int places);

// The double nearest the decimal.
double toDouble(const Exact& a);

}  // namespace tavimo::workedexact
