// The figures of worked lines: a value to a number of places, rounded from
// the decimal it stands for with halves away from zero, never written whole
// where it is not whole; a unit text that keeps its places unless the value
// ends there; the plain number a unit text stands for.
#include "library/workedvalue.h"
#include "tests/library/roundeddecimal.h"
#include "platform/classic.h"
#include "platform/shownfigures.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <string>

namespace workedvalue_test {

using tavimo::DecimalPlacesText;
using tavimo::KeepPlaces;
using tavimo::PlainOfUnitText;

struct PlacesCase {
    const char* name;
    double value;
    int places;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const PlacesCase& c) { return os << c.name; }

const PlacesCase PlacesCases[] = {
    {"EndsBeforeItsPlaces", 2.5, 2, "2.5"},
    {"KeepsZerosWhereTheValueGoesOn", 5142.001, 2, "5142.00"},
    {"NotWholeKeepsAPlace", 30.003, 0, "30.0"},
    {"HalfAwayFromZeroFromTheDecimal", 7.345, 2, "7.35"},
    {"NegativeHalfInBrackets", -7.345, 2, "(-7.35)"},
    {"HalfOfAWholeKeepsAPlace", 9999.5, 0, "9999.5"},
    // A double that goes on past its whole part is not whole, however near:
    // a page whose difference cancels works it exactly instead.
    {"NotWholeWhereTheDoubleGoesOn", 10.0 / (1 - 10 * 0.0999), 0, "10000.0"},
    {"WholeWhereTheDecimalIs", 0.1 * 3 * 10, 0, "3"},
    {"FourteenthPlaceCounts", 0.60000000000001 * 4 / 2.4, 2, "1.00"},
    {"FourteenthPlaceCountsAtTwo", 0.30000000000001 * 4 / 2.4, 2, "0.50"},
    {"TinyToItsLastPlace", 2.47616e-6, 11, "0.00000247616"},
    {"TinyEndingEarly", 2.4762e-6, 11, "0.0000024762"},
    {"TinyRounded", 2.476183e-6, 11, "0.00000247618"},
    {"Zero", 0.0, 3, "0"},
    {"RoundsToZeroButIsNot", 0.0001, 2, "0.00"},
    {"Whole", 42.0, 2, "42"},
};

class Places : public ::testing::TestWithParam<PlacesCase> {};

TEST_P(Places, RoundedFromTheDecimalAndWholeOnlyWhereWhole) {
    const PlacesCase& c = GetParam();
    EXPECT_EQ(DecimalPlacesText(c.value, c.places).toStdString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Values, Places, ::testing::ValuesIn(PlacesCases),
                         [](const ::testing::TestParamInfo<PlacesCase>& info) { return std::string(info.param.name); });

struct UnitCase {
    const char* name;
    const char* unitText;
    double value;
    const char* kept;
};

std::ostream& operator<<(std::ostream& os, const UnitCase& c) { return os << c.name; }

const UnitCase UnitCases[] = {
    {"JustUnderAWhole", "113mV", 0.112999, "113.00mV"},
    {"WholeStaysWhole", "113mV", 0.113, "113mV"},
    {"NegativeJustUnder", "-8mV", -0.007997, "-8.00mV"},
    {"BracketedNegative", "(-45Kbytes)", -44999.55, "(-45.00Kbytes)"},
    {"OverAWholeInDouble", "10001µF", 0.010000998, "10001.00µF"},
    {"Seconds", "30s", 30.003, "30.00s"},
    {"AlreadyWithPlaces", "2.48µs", 2.47616e-6, "2.48µs"},
    {"PlacesRoundedFromTheDecimal", "482.25µF", 0.000482255, "482.26µF"},
    {"ZeroDroppedWhereTheValueGoesOn", "1.5mV", 0.0014999, "1.50mV"},
    {"ZeroDroppedWhereTheValueEnds", "1.5mV", 0.0015, "1.5mV"},
    {"ExponentForm", "1E-07", 1.00000001e-7, "1E-07"},
};

class UnitTexts : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitTexts, KeepTheirPlacesUnlessTheValueEndsThere) {
    const UnitCase& c = GetParam();
    EXPECT_EQ(KeepPlaces(QString::fromUtf8(c.unitText), c.value).toStdString(), c.kept);
}

INSTANTIATE_TEST_SUITE_P(Values, UnitTexts, ::testing::ValuesIn(UnitCases),
                         [](const ::testing::TestParamInfo<UnitCase>& info) { return std::string(info.param.name); });

// The plain number of a unit text keeps the text's digits, and its trailing
// zeros where the value goes on past them.
TEST(PlainOfUnitTexts, KeepTheDigitsAndTheZerosTheValueNeeds) {
    EXPECT_EQ(PlainOfUnitText(QStringLiteral("12.67ms"), 0.01267).toStdString(), "0.01267");
    EXPECT_EQ(PlainOfUnitText(QStringLiteral("30.00s"), 30.003).toStdString(), "30.00");
    EXPECT_EQ(PlainOfUnitText(QStringLiteral("30.00s"), 30.0).toStdString(), "30");
    EXPECT_EQ(PlainOfUnitText(QString::fromUtf8("2.48µs"), 2.47616e-6).toStdString(), "0.00000248");
}

// ---- Whether a figure ends: the decimal's own say, never a value near enough ----

using roundeddecimal::roundDecimal;
using roundeddecimal::Rounded;

struct EndsCase {
    const char* name;
    const char* decimal;  // the value, every digit
    int places;
};

std::ostream& operator<<(std::ostream& os, const EndsCase& c) { return os << c.name; }

// Values that go on a part in 10^9 or less past the places asked: each ends
// only where its last digit stands.
const EndsCase EndsCases[] = {
    {"NewOutputOfAThousandthGain", "0.0002000000002", 4},
    {"NewOutputAtItsLastPlace", "0.0002000000002", 13},
    {"TenZeptovoltsAndAFourteenth", "10.0000000000001", 0},
    {"TenZeptovoltsToTheLastPlace", "10.0000000000001", 13},
    {"JustUnderAThousandth", "0.00099999999999999", 3},
    {"JustUnderAThousandthToItsPlaces", "0.00099999999999999", 17},
    {"AFifthAndATrillionth", "0.2000000000001", 1},
    {"AnHourAndABit", "1.00000000002", 2},
    {"EndsAtItsPlaces", "0.0002", 4},
    {"Half", "2.5", 1},
    // Values that fill every figure a double holds go on past them: none is
    // taken as ending at its fifteenth figure.
    {"AProductOfLongFactors", "0.121932631112635269", 15},
    {"FifteenFiguresAndMore", "1.23456789012345678", 14},
};

// What binary arithmetic leaves past fifteen figures is no part of the value:
// a sum or product of short decimals ends where the decimals do.
TEST(EndsOfBinaryResults, WhereTheirDecimalsDo) {
    EXPECT_TRUE(platform::endsWithin(0.1 + 0.2, 1));
    EXPECT_TRUE(platform::endsWithin(8.75 * 8.66, 3));
    EXPECT_FALSE(platform::endsWithin(8.75 * 8.66, 2));
    EXPECT_TRUE(platform::endsWithin(1.1 * 1.1, 2));
}

class Ends : public ::testing::TestWithParam<EndsCase> {};

TEST_P(Ends, OnlyWhereTheDecimalDoes) {
    const EndsCase& c = GetParam();
    const double value = std::stod(c.decimal);
    const Rounded r = roundDecimal(c.decimal, c.places);
    EXPECT_EQ(platform::endsWithin(value, c.places), r.ends);
    // The plain number of a unit text with those places keeps its zeros
    // unless the value ends there.
    const QString plain = QString::fromStdString(r.text) + QStringLiteral("u");
    std::string expected = r.text;
    if (r.ends && expected.find('.') != std::string::npos) {
        while (expected.back() == '0') expected.pop_back();
        if (expected.back() == '.') expected.pop_back();
    }
    EXPECT_EQ(PlainOfUnitText(plain, value).toStdString(), expected) << plain.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Values, Ends, ::testing::ValuesIn(EndsCases),
                         [](const ::testing::TestParamInfo<EndsCase>& info) { return std::string(info.param.name); });

}  // namespace workedvalue_test
