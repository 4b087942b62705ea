#pragma once
// The tests' own exact decimal of a double, which a double always has (it is
// a whole number times a power of two, and 2^-k = 5^k / 10^k), and the
// fifteen-figure decimal the language writes for it: worked here digit by
// digit, never from a shorter reading of the value nor from the program's
// own number text.
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace doubledecimal {

// A decimal written out: value = 0.digits x 10^pointPos, with a sign.
struct Exact {
    bool negative = false;
    std::string digits;  // no leading zeros; empty for 0
    int pointPos = 0;
};

// The decimal digits of a whole number held as digits, least significant first.
using Digits = std::vector<int>;

inline void multiply(Digits& n, int by) {
    int carry = 0;
    for (int& d : n) {
        const int p = d * by + carry;
        d = p % 10;
        carry = p / 10;
    }
    for (; carry > 0; carry /= 10) n.push_back(carry % 10);
}

// The exact decimal of a double: v = m x 2^e with m a whole number of at
// most 53 bits; for e < 0 that is m x 5^-e / 10^-e, whose digits are those
// of the whole number m x 5^-e. Nothing is rounded on the way.
inline Exact exactOf(double v) {
    Exact x;
    if (v == 0) return x;
    x.negative = v < 0;
    int e = 0;
    const double fraction = std::frexp(std::fabs(v), &e);  // v = fraction x 2^e, fraction in [0.5, 1)
    auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    e -= 53;
    while (m % 2 == 0) {  // the smallest whole m
        m /= 2;
        ++e;
    }
    Digits n;
    for (std::uint64_t k = m; k > 0; k /= 10) n.push_back(int(k % 10));
    for (int k = 0; k < std::abs(e); ++k) multiply(n, e > 0 ? 2 : 5);
    for (auto d = n.rbegin(); d != n.rend(); ++d) x.digits += char('0' + *d);
    x.pointPos = int(n.size()) + std::min(e, 0);
    while (!x.digits.empty() && x.digits.back() == '0') x.digits.pop_back();
    return x;
}

// Keeps `keep` digits counted from the first, a half away from zero; a carry
// through nines adds a figure in front.
inline Exact roundedToDigits(Exact x, int keep) {
    if (keep < 0) return Exact{};
    if (int(x.digits.size()) <= keep) return x;
    const bool up = x.digits[std::size_t(keep)] >= '5';
    x.digits.resize(std::size_t(keep));
    if (up) {
        int k = keep - 1;
        while (k >= 0 && x.digits[std::size_t(k)] == '9') x.digits[std::size_t(k--)] = '0';
        if (k < 0) {
            x.digits.insert(x.digits.begin(), '1');
            ++x.pointPos;
        } else {
            ++x.digits[std::size_t(k)];
        }
    }
    while (!x.digits.empty() && x.digits.back() == '0') x.digits.pop_back();
    if (x.digits.empty()) return Exact{};
    return x;
}

// Rounds to 15 figures, a half away from zero (as the language rounds a
// number it writes).
inline Exact roundedTo15(const Exact& x) { return roundedToDigits(x, 15); }

// Rounds to `places` decimals, a half away from zero.
inline Exact roundedToPlaces(const Exact& x, int places) { return roundedToDigits(x, x.pointPos + places); }

// The text the language writes for a number between 1E-4 and 1E15 (the
// values here): its figures, a point where the fraction begins, 0 before a
// point that would begin the text, a minus sign for a negative value.
inline QString written(const Exact& x) {
    if (x.digits.empty()) return QStringLiteral("0");
    std::string whole = x.pointPos > 0 ? x.digits.substr(0, std::min<std::size_t>(x.pointPos, x.digits.size())) : "0";
    if (x.pointPos > int(whole.size()) && whole != "0") whole.append(x.pointPos - whole.size(), '0');
    std::string fraction;
    if (x.pointPos < 0) fraction.append(-x.pointPos, '0');
    if (int(x.digits.size()) > std::max(x.pointPos, 0)) fraction += x.digits.substr(std::max(x.pointPos, 0));
    std::string out = x.negative ? "-" : "";
    out += whole;
    if (!fraction.empty()) out += "." + fraction;
    return QString::fromStdString(out);
}

}  // namespace doubledecimal
