#pragma once
// What the tests of frequencies and reactances through pi share: pi to sixty
// places, far past any figure a page writes, and a seeded value typed as a
// student would, up to eleven figures anywhere from 10^least to 10^most.
#include "tests/common/exactfigures.h"

#include "platform/picturebox.h"

#include <QString>

#include <cmath>

#include <random>
#include <string>

namespace sixtyplaces {

inline const exactfigures::Fraction& pi() {
    static const exactfigures::Fraction p =
        exactfigures::Fraction::decimal("3.141592653589793238462643383279502884197169399375105820974944");
    return p;
}

inline std::string typedValue(std::mt19937& random, int leastPower, int mostPower) {
    std::uniform_int_distribution<int> count(0, 10), digit(0, 9), power(leastPower, mostPower);
    std::string digits = std::to_string(std::uniform_int_distribution<int>(1, 9)(random));
    for (int k = count(random); k > 0; --k) digits += static_cast<char>('0' + digit(random));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int pointAt = power(random) + 1;
    if (pointAt >= static_cast<int>(digits.size())) return digits + std::string(pointAt - digits.size(), '0');
    if (pointAt > 0) return digits.substr(0, pointAt) + '.' + digits.substr(pointAt);
    return "0." + std::string(-pointAt, '0') + digits;
}

// The worked result that ends row `y` of a sheet: the last text on it that
// starts with "= " or "≈ ", trimmed; empty where there is none.
inline QString workedOnRow(const platform::PictureBox& sheet, double y) {
    const platform::DrawItem* last = nullptr;
    for (const platform::DrawItem* t : sheet.drawnTexts()) {
        const QString text = t->text.trimmed();
        if (std::abs(t->p1.y() - y) < 0.5 && (text.startsWith(QStringLiteral("= ")) || text.startsWith(QStringLiteral("\u2248 "))) &&
            (!last || t->p1.x() > last->p1.x()))
            last = t;
    }
    return last ? last->text.trimmed() : QString();
}

}  // namespace sixtyplaces
