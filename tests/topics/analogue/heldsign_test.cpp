// The sign before a figure worked to some thirty figures through pi or a
// root: "=" where every value within the working's own error gives that
// figure, "≈" where the true value could lie on the other side of a half
// (or of a prefix's start), so that no page writes "=" before a figure the
// working cannot vouch for.
#include "topics/analogue/workedfigures.h"
#include "tests/common/printqstring.h"

#include <QString>
#include <gtest/gtest.h>

#include <ostream>

namespace heldsign_test {

using tavimo::workedfigures::Held;

struct SignCase {
    const char* name;
    Held value;
    QString (*format)(double);
    const char* sign;
    const char* figure;
};

std::ostream& operator<<(std::ostream& os, const SignCase& c) { return os << c.name; }

Held exactly(long long digits, int tenths) {
    Held v = static_cast<Held>(digits);
    for (int k = 0; k < tenths; ++k) v *= 10;
    return v;
}

const SignCase Cases[] = {
    // 12.345k lies on the half of its second place; a hair either side of
    // it (far past the working's error) decides it.
    {"OnTheHalfOfItsLastPlace", exactly(12345, 0), tavimo::workedfigures::resistance, " \u2248 ", "12.35k"},
    {"JustAboveTheHalf", exactly(12345, 0) + Held(1e-20L), tavimo::workedfigures::resistance, " = ", "12.35k"},
    {"JustBelowTheHalf", exactly(12345, 0) - Held(1e-20L), tavimo::workedfigures::resistance, " = ", "12.34k"},
    // 999.995kHz is where the megahertz start: written in them, a value a
    // hair either side of it is 1.00MHz, a figure the working vouches for.
    {"WhereAPrefixStarts", exactly(999995, 0), tavimo::workedfigures::frequency, " = ", "1.00MHz"},
    {"BelowAPrefixsStart", exactly(999995, 0) - Held(1e-9L), tavimo::workedfigures::frequency, " = ", "999.99kHz"},
    // 3584570790358.005T on its half; .0031T is far from any.
    {"OnTheHalfAtThirteenFigures", exactly(3584570790358005LL, 9), tavimo::workedfigures::resistance, " \u2248 ",
     "3584570790358.01T"},
    {"NearAWholeNumberAtThirteenFigures", exactly(35845707903580031LL, 8), tavimo::workedfigures::resistance, " = ",
     "3584570790358.00T"},
};

class HeldSign : public ::testing::TestWithParam<SignCase> {};

TEST_P(HeldSign, IsEqualsOnlyWhereTheWorkingDecidesTheFigure) {
    const SignCase& c = GetParam();
    EXPECT_EQ(tavimo::workedfigures::heldResult(c.value, c.format), QString::fromUtf8(c.figure));
    EXPECT_EQ(tavimo::workedfigures::heldSign(c.value, c.format), QString::fromUtf8(c.sign));
}

INSTANTIATE_TEST_SUITE_P(Values, HeldSign, ::testing::ValuesIn(Cases), [](const auto& info) { return std::string(info.param.name); });

}  // namespace heldsign_test
