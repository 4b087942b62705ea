#pragma once
// The tests' own rounding of a decimal written out, digit by digit.
#include <algorithm>
#include <string>

namespace roundeddecimal {

// The test's own rounding of a decimal written out ("0.0002000000002") to
// `places` decimals, halves away from zero, with its zeros; and whether the
// decimal ends within those places.
struct Rounded {
    std::string text;
    bool ends;
};
inline Rounded roundDecimal(const std::string& decimal, int places) {
    const size_t point = decimal.find('.');
    std::string whole = point == std::string::npos ? decimal : decimal.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : decimal.substr(point + 1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    const bool ends = static_cast<int>(fraction.size()) <= places;
    fraction.resize(std::max<size_t>(fraction.size(), static_cast<size_t>(places) + 1), '0');
    std::string digits = whole + fraction.substr(0, static_cast<size_t>(places));
    if (fraction[static_cast<size_t>(places)] >= '5') {
        int k = static_cast<int>(digits.size()) - 1;
        while (k >= 0 && digits[static_cast<size_t>(k)] == '9') digits[static_cast<size_t>(k--)] = '0';
        if (k < 0) digits.insert(digits.begin(), '1');
        else ++digits[static_cast<size_t>(k)];
    }
    const size_t wholeDigits = digits.size() - static_cast<size_t>(places);
    std::string text = digits.substr(0, wholeDigits);
    if (places > 0) text += '.' + digits.substr(wholeDigits);
    return {text, ends};
}

// The decimal with its point moved `power` places to the left ("1234.5",
// 3 is "1.2345"); leading and trailing zeros as needed.
inline std::string shifted(const std::string& decimal, int power) {
    const size_t point = decimal.find('.');
    std::string digits = decimal;
    int pointAt = static_cast<int>(point == std::string::npos ? decimal.size() : point);
    if (point != std::string::npos) digits.erase(point, 1);
    pointAt -= power;
    if (pointAt <= 0) {
        digits.insert(0, static_cast<size_t>(1 - pointAt), '0');
        pointAt = 1;
    }
    if (pointAt >= static_cast<int>(digits.size())) digits.append(static_cast<size_t>(pointAt) - digits.size(), '0');
    std::string out = digits.substr(0, static_cast<size_t>(pointAt));
    const std::string fraction = digits.substr(static_cast<size_t>(pointAt));
    out.erase(0, std::min(out.find_first_not_of('0'), out.size() - 1));
    return fraction.empty() ? out : out + '.' + fraction;
}

}  // namespace roundeddecimal
