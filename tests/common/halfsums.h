#pragma once
// Sums and differences of amounts whose true result stands at an exact half
// of the last place FormatNumber, FormatCurrency or FormatPercent keeps
// (-657.85 + 631.2 is -26.65, kept to one place), and the text each of them
// gives: the figures the language writes for the double (its fifteen-figure
// decimal, worked in tests/common/doubledecimal.h) rounded to the places,
// halves away from zero. Where binary arithmetic leaves the double more than
// a unit of its fifteenth figure below the half (357.08 - 354.13 is
// 2.9499999999999886, written 2.94999999999999), the written figures decide.
#include "tests/common/doubledecimal.h"

#include <QString>

#include <cstdlib>
#include <string>

namespace halfsums {

struct HalfSum {
    const char* name;
    const char* first;  // as typed and as written in the program
    char op;            // '+' or '-'
    const char* second;
    const char* function;
    int places;
};

// Below, above and on the half; negative values, values below 1, carries
// through nines and into a new group of thousands; the pound sign and the
// percentage.
inline const HalfSum kHalfSums[] = {
    {"SumOfTheReport", "-657.85", '+', "631.2", "FormatNumber", 1},
    {"DifferenceWrittenBelowTheHalf", "357.08", '-', "354.13", "FormatNumber", 1},
    {"SumAboveTheHalf", "479.46", '+', "-506.11", "FormatNumber", 1},
    {"BelowTheHalfBelowOne", "-23.78", '+', "24.13", "FormatNumber", 1},
    {"AboveTheHalfBelowOne", "468.69", '+', "-468.34", "FormatNumber", 1},
    {"NegativeBelowTheHalfBelowOne", "-41.36", '+', "41.31", "FormatNumber", 1},
    {"SmallestHalf", "-901.7", '+', "901.75", "FormatNumber", 1},
    {"CarryThroughNines", "-762.2", '-', "-772.15", "FormatNumber", 1},
    {"NegativeCarryThroughNines", "512.85", '-', "612.8", "FormatNumber", 1},
    {"CarryIntoAGroupOfThousands", "-877.88", '+', "1877.83", "FormatNumber", 1},
    {"NegativeGrouped", "496.62", '-', "1731.07", "FormatNumber", 1},
    {"HalfHeldExactly", "220.37", '+', "-1.62", "FormatNumber", 1},
    {"WholeHalf", "66.35", '+', "-63.85", "FormatNumber", 0},
    {"NegativeWholeHalf", "127.51", '-', "128.01", "FormatNumber", 0},
    {"MoneyOfTheReport", "-657.85", '+', "631.2", "FormatCurrency", 1},
    {"MoneyCarryThroughNines", "-762.2", '-', "-772.15", "FormatCurrency", 1},
    {"PercentBelowTheHalf", "8.049", '+', "-7.924", "FormatPercent", 0},
    {"NegativePercentBelowTheHalf", "7.727", '-', "7.742", "FormatPercent", 0},
    {"PercentCarryThroughNines", "3.014", '+', "-2.019", "FormatPercent", 0},
};

inline double valueOf(const HalfSum& c) {
    const double a = std::strtod(c.first, nullptr);
    const double b = std::strtod(c.second, nullptr);
    return c.op == '+' ? a + b : a - b;
}

// The true result of the amounts as written, worked in whole units of
// their last place: "-657.85" + "631.2" is -2665 hundredths. Three places
// at most.
inline long long thousandthsOf(const char* amount) {
    const std::string text(amount);
    const auto point = text.find('.');
    std::string digits = text;
    int places = 0;
    if (point != std::string::npos) {
        places = static_cast<int>(text.size() - point - 1);
        digits.erase(point, 1);
    }
    long long n = std::stoll(digits);
    for (int k = places; k < 3; ++k) n *= 10;
    return n;
}
inline long long trueThousandths(const HalfSum& c) {
    return c.op == '+' ? thousandthsOf(c.first) + thousandthsOf(c.second)
                       : thousandthsOf(c.first) - thousandthsOf(c.second);
}

// Whether the true result stands at an exact half of the last place kept.
inline bool atAHalf(const HalfSum& c) {
    const bool percent = std::string(c.function) == "FormatPercent";
    long long unit = 1;  // thousandths in a unit of the place after the last kept
    for (int k = (percent ? 1 : 3) - c.places - 1; k > 0; --k) unit *= 10;
    const long long t = std::llabs(trueThousandths(c));
    return t % (10 * unit) == 5 * unit;
}

// The expression as a program writes it: "-657.85 + 631.2".
inline QString expressionOf(const HalfSum& c, const QString& first, const QString& second) {
    return first + QStringLiteral(" %1 ").arg(QChar::fromLatin1(c.op)) + second;
}

// What the call gives for `value`, worked from its fifteen-figure decimal:
// a percentage moves that decimal two places; the rounding keeps `places`
// decimals, halves away from zero; the whole part is grouped in thousands
// with commas, the pound sign stands before the figures and the % after
// them, the minus sign before both.
inline QString formatted(double value, const QString& function, int places) {
    using namespace doubledecimal;
    Exact x = roundedTo15(exactOf(value));
    if (function == QStringLiteral("FormatPercent") && !x.digits.empty()) x.pointPos += 2;
    x = roundedToPlaces(x, places);
    std::string whole, fraction;
    for (int k = 0; k < x.pointPos; ++k) whole += k < int(x.digits.size()) ? x.digits[std::size_t(k)] : '0';
    if (whole.empty()) whole = "0";
    for (int k = x.pointPos; k < x.pointPos + places; ++k)
        fraction += k >= 0 && k < int(x.digits.size()) ? x.digits[std::size_t(k)] : '0';
    std::string grouped;
    for (std::size_t k = 0; k < whole.size(); ++k) {
        if (k > 0 && (whole.size() - k) % 3 == 0) grouped += ',';
        grouped += whole[k];
    }
    QString text = QString::fromStdString(grouped + (places > 0 ? "." + fraction : ""));
    if (function == QStringLiteral("FormatCurrency")) text.prepend(u'\u00A3');
    if (function == QStringLiteral("FormatPercent")) text += u'%';
    return x.negative && !x.digits.empty() ? u'-' + text : text;
}

}  // namespace halfsums
