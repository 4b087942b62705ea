// The algebra pages' exact numbers divided by 0: the division fails at once
// with the classic division error, whatever the dividend, and a divisor
// near 0 still divides. Their plain number text never writes a value that is
// not whole as a whole number, on its own and on the balance page.
#include "platform/runtimeerror.h"
#include "tests/topics/algebra/algebrafixture.h"
#include "tests/topics/algebra/shownlines.h"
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
    // The division itself must fail: a quotient that came back is not
    // looked at (formatting it could throw the same error).
    bool returned = false;
    int error = 0;
    try {
        (void)(dividend / divisor);
        returned = true;
    } catch (const platform::RuntimeError& e) {
        error = e.number();
    }
    EXPECT_FALSE(returned) << c.name << ": the division by 0 returned a quotient";
    EXPECT_EQ(error, platform::err::DivisionByZero) << c.name;
    // Written as the pages write it, the division fails the same way
    // instead of running on.
    EXPECT_THROW((void)(dividend / (divisor * ExactNumber(3))), platform::RuntimeError) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Dividends, ZeroDivisor, ::testing::ValuesIn(ZeroCases),
                         [](const ::testing::TestParamInfo<ZeroCase>& info) { return std::string(info.param.name); });

// The smallest divisor a box holds still divides: 1 / 0.001 is 1000.
TEST(NearZeroDivisor, StillDivides) {
    EXPECT_EQ((ExactNumber(1) / ExactNumber::ofValue(0.001)).fixed(2).toStdString(), "1000.00");
    EXPECT_EQ((ExactNumber::ofValue(-2.5) / ExactNumber::ofValue(-0.005)).fixed(0).toStdString(), "500");
}

// The pages' figure of a worked value: the value itself where it ends
// within the 20 characters of a figure, else to two places (three below
// 0.1), its places kept; each case's value is worked here from its operands.
struct FigureCase {
    const char* name;
    const char* a;
    char op;  // + - * /
    const char* b;
};

std::ostream& operator<<(std::ostream& os, const FigureCase& c) { return os << c.name; }

const FigureCase FigureCases[] = {
    {"SevenDigits", "10.58135", '+', "0"},
    {"EndsInTenPlaces", "195", '/', "1024"},
    {"Thirds", "10", '/', "3"},
    {"JustOffAWhole", "1387", '/', "231"},
    {"WholeNegative", "-3", '*', "1"},
    {"JustOverAWholeEnds", "-7169.376375", '/', "0.008"},
    {"SevenWholeDigitsAndAHalf", "1234567", '+', "0.5"},
    {"NearlyWholeNeverEnds", "12", '+', "0.00000001"},
    {"NeverEndsBelowATenth", "1", '/', "30"},
    {"NeverEndsBelowAThousandth", "1", '/', "3000"},
    {"HalfAwayFromZeroPastTheRoom", "-12345678901234567.8", '-', "0.0025"},
    {"Zero", "0", '*', "-7"},
    {"LongWhole", "99999999999", '*', "99999999999"},
};

class Figures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(Figures, AreExactWhereTheyEndElseTwoPlaces) {
    const FigureCase& c = GetParam();
    const ExactNumber a = *ExactNumber::ofText(QString::fromLatin1(c.a)), b = *ExactNumber::ofText(QString::fromLatin1(c.b));
    const shownlines::Fraction x = shownlines::typed(c.a), y = shownlines::typed(c.b);
    const ExactNumber value = c.op == '+' ? a + b : c.op == '-' ? a - b : c.op == '*' ? a * b : a / b;
    const shownlines::Fraction exact = c.op == '+' ? x + y : c.op == '-' ? x - y : c.op == '*' ? x * y : x / y;
    EXPECT_TRUE(shownlines::writtenByTheRule(tavimo::algebra::exactText(value), exact));
}

INSTANTIATE_TEST_SUITE_P(Values, Figures, ::testing::ValuesIn(FigureCases),
                         [](const ::testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name); });

// The balance page as a student fills it: a result just off a whole number
// keeps its places, worked here from the figures typed.
class BalanceResults : public algebratest::AlgebraTest {};

TEST_F(BalanceResults, AResultJustOffAWholeNumberKeepsItsPlaces) {
    tavimo::Algebra0& w = openSub(1);
    // Expression 2: N5 × (N6 + N7) / N8 = -94.179 × (76.125 + 0) / 0.008.
    const char* typed[] = {"-94.179", "76.125", "0", "0.008"};
    for (int i = 0; i < 4; ++i) enter(w, QString::fromLatin1(typed[i]), 4 + i);
    // -94.179 × 76.125 = -7169.376375, over 0.008: -896172.046875, which ends.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Result = (-896172.046875)")));
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("Result = (-896172)")));
}

// The whole part cuts toward zero; lowest terms keep the value and hold no
// common factor (a counter's thousands of tenths come back to a short figure).
TEST(WholePartAndLowestTerms, KeepTheValue) {
    const auto of = [](const char* t) { return ExactNumber::ofText(QString::fromLatin1(t)).value_or(ExactNumber(999)); };
    EXPECT_EQ(of("2.7").truncated(), ExactNumber(2));
    EXPECT_EQ(of("-2.7").truncated(), ExactNumber(-2));
    EXPECT_EQ(of("-0.5").truncated(), ExactNumber(0));
    EXPECT_EQ((ExactNumber(8) / ExactNumber(3)).truncated(), ExactNumber(2));
    ExactNumber sum;
    for (int i = 0; i < 40; ++i) sum = sum + of("0.1");
    const ExactNumber reduced = sum.reduced();
    EXPECT_EQ(reduced, ExactNumber(4));
    EXPECT_EQ(reduced.figureCount(), 2u);  // 4 / 1
    const ExactNumber third = (ExactNumber(2) / ExactNumber(6)) * (ExactNumber(9) / ExactNumber(9));
    EXPECT_EQ(third.reduced(), ExactNumber(1) / ExactNumber(3));
    EXPECT_EQ(third.reduced().figureCount(), 2u);
    EXPECT_EQ((-third).reduced(), ExactNumber(-1) / ExactNumber(3));
    EXPECT_TRUE(ExactNumber().reduced().isZero());
}

}  // namespace exactnumber_test
