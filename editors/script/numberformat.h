#pragma once
// The text of FormatNumber, FormatCurrency and FormatPercent: the number's own
// figures as the language writes them (fifteen significant figures of a
// double, seven of a single, as PRINT and CStr show it), rounded to the places
// asked with halves away from zero. What binary arithmetic leaves past those
// figures plays no part: -657.85 + 631.2 writes -26.65 and rounds to -26.7.
#include "editors/script/variant.h"

#include <QString>

namespace script {

enum class NumberStyle { Number, Currency, Percent };

// The usual settings of an English desktop: two places, a 0 before the point
// of a fraction, a minus sign for a negative value, the thousands grouped
// with commas; the pound sign before a sum of money.
struct NumberLayout {
    int places = 2;
    bool leadingDigit = true;
    bool parentheses = false;
    bool grouping = true;
};

// A percentage is the value times 100, moved by two places in its written
// figures (0.0105 is 1.05%, never 1.0499999999999998%).
QString formatNumberText(const Variant& value, NumberStyle style, const NumberLayout& layout);

}  // namespace script
