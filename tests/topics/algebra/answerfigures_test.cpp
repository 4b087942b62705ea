// The sign and figure of an answer on the algebra pages: "=" before the
// exact value, "≈" before a rounded figure, which is the value rounded once,
// halves away from zero, to two places, or below 0.1 to as many as show two
// significant figures (seven where three places show nothing). The figures
// below are worked by hand from the fractions named.
#include "topics/algebra/exactnumber.h"

#include <gtest/gtest.h>
#include <string>

namespace answerfigures_test {

using tavimo::algebra::ExactNumber;

struct FigureCase {
    const char* name;
    const char* numerator;
    const char* denominator;
    const char* written;  // sign and figure
};

std::ostream& operator<<(std::ostream& os, const FigureCase& c) { return os << c.name; }

ExactNumber of(const char* text) { return *ExactNumber::ofText(QString::fromLatin1(text)); }
ExactNumber quotient(const FigureCase& c) { return of(c.numerator) / of(c.denominator); }

const FigureCase Quotients[] = {
    {"TwoThirdsOfAThousandth", "0.001", "1.5", " \u2248 0.00067"},
    {"ThreeHundredSeventieth", "1", "370", " \u2248 0.0027"},
    {"JustBelowAHundredth", "1", "106", " \u2248 0.0094"},
    {"RoundsUpToAHundredth", "1", "101", " \u2248 0.010"},
    {"AThirtieth", "1", "30", " \u2248 0.033"},
    {"AThird", "1", "3", " \u2248 0.33"},
    {"NegativeThirds", "-10", "3", " \u2248 (-3.33)"},
    {"NegativeThreeHundredSeventieth", "-1", "370", " \u2248 (-0.0027)"},
    {"EndsInFourPlaces", "3", "2000", " = 0.0015"},
    {"EndsInThreePlaces", "1", "40", " = 0.025"},
    {"Whole", "30", "2", " = 15"},
    {"Zero", "0", "7", " = 0"},
    {"JustAboveTheSmallestThreePlaces", "1", "1999", " \u2248 0.00050"},
    {"JustBelowTheSmallestThreePlaces", "1", "2001", " \u2248 0.0004997501"},
    {"TinyInSevenFigures", "1", "3000000", " \u2248 0.0000003333333"},
};

class AnswerFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(AnswerFigures, AreTheExactValueOrRoundedOnceAfterTheSignOfRounding) {
    const FigureCase& c = GetParam();
    EXPECT_EQ(tavimo::algebra::equalsText(quotient(c)), QString::fromUtf8(c.written));
}

INSTANTIATE_TEST_SUITE_P(Quotients, AnswerFigures, ::testing::ValuesIn(Quotients),
                         [](const ::testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name); });

TEST(AnswerFiguresInUnits, TakeTheSignOfTheirFigure) {
    using namespace tavimo::algebra;
    EXPECT_EQ(lengthEqualsText(of("350")), QStringLiteral(" = 3.50m"));
    EXPECT_EQ(lengthEqualsText(of("250000")), QStringLiteral(" = 2.50km"));
    EXPECT_EQ(areaEqualsText(of("1") / of("3")), QStringLiteral(" \u2248 0.33cm\u00B2"));
    EXPECT_EQ(areaEqualsText(of("7500")), QStringLiteral(" = 7500cm\u00B2"));
}

// A fourth root that never ends keeps two significant figures too.
TEST(FourthRootFigures, AreExactOrRoundedWithTwoFiguresAtLeast) {
    using namespace tavimo::algebra;
    EXPECT_EQ(fourthRootEqualsText(of("0.0000000000001")), QStringLiteral(" \u2248 0.00056"));  // 0.000562…
    EXPECT_EQ(fourthRootEqualsText(of("0.00002")), QStringLiteral(" \u2248 0.067"));           // 0.0668…
    EXPECT_EQ(fourthRootEqualsText(of("0.0081")), QStringLiteral(" = 0.30"));
    EXPECT_EQ(fourthRootEqualsText(of("2")), QStringLiteral(" \u2248 1.19"));
}

}  // namespace answerfigures_test
