// The algebra pages' exact numbers divided by 0: the division fails at once
// with the classic division error, whatever the dividend, and a divisor
// near 0 still divides.
#include "platform/runtimeerror.h"
#include "topics/algebra/exactnumber.h"

#include <gtest/gtest.h>
#include <string>

namespace exactnumber_test {

using tavimo::algebra::ExactNumber;

struct ZeroCase {
    const char* name;
    double dividend;
    double divisor;  // 0 or -0
};

std::ostream& operator<<(std::ostream& os, const ZeroCase& c) { return os << c.name; }

const ZeroCase ZeroCases[] = {
    {"WholeByZero", 7, 0},
    {"ThreePlacesByZero", 2.345, 0},
    {"NegativeByZero", -1.006, 0},
    {"ZeroByZero", 0, 0},
    {"ByNegativeZero", 12.5, -0.0},
    {"LargeByZero", 1e15, 0},
};

class ZeroDivisor : public ::testing::TestWithParam<ZeroCase> {};

TEST_P(ZeroDivisor, FailsAtOnceWithTheDivisionError) {
    const ZeroCase& c = GetParam();
    const ExactNumber dividend = ExactNumber::ofValue(c.dividend);
    const ExactNumber divisor = ExactNumber::ofValue(c.divisor);
    ASSERT_TRUE(divisor.isZero());
    try {
        const ExactNumber q = dividend / divisor;
        FAIL() << c.name << " gave " << q.fixed(2).toStdString();
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), platform::err::DivisionByZero) << c.name;
    }
    // Written as the pages write it, the division fails the same way
    // instead of running on.
    EXPECT_THROW((void)(dividend / (divisor * ExactNumber(3))).fixed(2), platform::RuntimeError) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Dividends, ZeroDivisor, ::testing::ValuesIn(ZeroCases),
                         [](const ::testing::TestParamInfo<ZeroCase>& info) { return std::string(info.param.name); });

// The smallest divisor a box holds still divides: 1 / 0.001 is 1000.
TEST(NearZeroDivisor, StillDivides) {
    EXPECT_EQ((ExactNumber(1) / ExactNumber::ofValue(0.001)).fixed(2).toStdString(), "1000.00");
    EXPECT_EQ((ExactNumber::ofValue(-2.5) / ExactNumber::ofValue(-0.005)).fixed(0).toStdString(), "500");
}

}  // namespace exactnumber_test
