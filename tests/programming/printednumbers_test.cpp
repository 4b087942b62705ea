// A number the BASIC window prints shows the value's own fifteen figures:
// the figures of the double itself, rounded once. Each expected text is
// worked from the double's exact decimal (tests/common/doubledecimal.h).
#include "platform/services.h"
#include "programming/programming.h"
#include "tests/common/doubledecimal.h"
#include "tests/programming/programmingtest.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace tavimo;

namespace printednumbers_test {

using doubledecimal::Exact;
using doubledecimal::exactOf;
using doubledecimal::roundedTo15;
using doubledecimal::written;

// ---- The exact decimal is exact ------------------------------------------------------------

// The expansion is the double: read back it gives the same double, its last
// figure is the 5 that every halving leaves, it has as many places as the
// double has halvings (no more, no fewer), and for a few doubles whose
// decimals are known by hand it is that decimal.
TEST(ExactDecimal, IsTheDoubleItself) {
    struct Known {
        double value;
        const char* decimal;
    } known[] = {
        {0.5, "0.5"},
        {0.1, "0.1000000000000000055511151231257827021181583404541015625"},
        {72.7, "72.7000000000000028421709430404007434844970703125"},
        {-1.0 / 1024.0, "-0.0009765625"},
        {3.0, "3"},
    };
    for (const auto& k : known) {
        // Written out in full, without the 15-figure rounding.
        const std::string text = written(exactOf(k.value)).toStdString();
        EXPECT_EQ(text, k.decimal) << k.value;
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), k.value);
    }
    for (double v : {599.0 + -526.3, 920.0 - 822.151, 68.942 - 68.042}) {
        const Exact x = exactOf(v);
        const std::string text = written(x).toStdString();
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), v);
        EXPECT_EQ(x.digits.back(), '5');
        // A double with fraction bits down to 2^-k has exactly k places.
        double scaled = v;
        int places = 0;
        while (scaled != std::floor(scaled)) {
            scaled *= 2;
            ++places;
        }
        EXPECT_EQ(int(text.size() - text.find('.') - 1), places) << text;
    }
}

// ---- The window prints the value's own figures ---------------------------------------------

struct Case {
    const char* name;
    const char* first;   // as typed and as written in the program
    char op;             // '+' or '-'
    const char* second;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Sums and differences of decimals whose double lies just past a half of
// its fifteenth figure (what follows the fifteenth figure is between 0.45
// and 0.55 of it), on both sides of the half, with a carry through nines,
// negative values and values below 1.
const Case Cases[] = {
    {"SumOfTheReport", "599", '+', "-526.3"},
    {"DifferenceOfTheReport", "920", '-', "822.151"},
    {"BelowTheHalfOfAShortSum", "774.84", '+', "-764.97"},
    {"NegativeBelowTheHalf", "711.63", '-', "721.18"},
    {"BelowTheHalfBeforeNines", "969.88", '-', "903.57"},
    {"BelowTheHalfInTheLastFigure", "9074.7", '-', "8482.3"},
    {"BelowOne", "68.942", '-', "68.042"},
    {"NegativeBelowOne", "50.086", '-', "50.848"},
    {"AboveTheHalf", "6525.8", '+', "-5705.4"},
    {"JustAboveTheHalf", "852.1", '+', "-760.78"},
    {"NegativeAboveTheHalf", "879", '-', "887.45"},
    {"AboveTheHalfCarriesThroughNines", "35.782", '+', "-31.841"},
    // Within a thousandth of the half: two figures more than fifteen read
    // "50" on either side of it.
    {"JustBelowTheHalf", "187.35", '-', "183.857"},
    {"NegativeJustBelowTheHalf", "849.586", '-', "905.391"},
    {"JustBelowTheHalfBelowOne", "8.64564", '-', "8.33808"},
    {"JustAboveTheHalfBelowOne", "5.75959", '-', "6.52985"},
    {"NegativeJustAboveTheHalf", "531.236", '+', "-592.181"},
};

struct Printed : ::testing::Test, programmingtest::AnsweredWindow, ::testing::WithParamInterface<Case> {
    void SetUp() override { openAnswered(); }
    void TearDown() override { programmingtest::leaveWithoutSaving(); }
};

TEST_P(Printed, ShowsTheValuesOwnFifteenFigures) {
    const Case& c = GetParam();
    const double a = std::strtod(c.first, nullptr);
    const double b = std::strtod(c.second, nullptr);
    const double value = c.op == '+' ? a + b : a - b;
    const Exact exact = exactOf(value);
    // The case is one of those the table means: just past a half.
    ASSERT_GT(exact.digits.size(), 16u);
    const double past = std::strtod(("0." + exact.digits.substr(15, 6)).c_str(), nullptr);
    EXPECT_GE(past, 0.45);
    EXPECT_LT(past, 0.55);
    const QString expected = written(roundedTo15(exact));

    const QString op = QStringLiteral(" %1 ").arg(QChar::fromLatin1(c.op));
    const QString both = QStringLiteral("A") + op + QStringLiteral("B");
    const QString literals = QString::fromLatin1(c.first) + op + QString::fromLatin1(c.second);
    const QStringList program = {
        QStringLiteral("START"),
        QStringLiteral("INPUT First, A"),
        QStringLiteral("INPUT Second, B"),
        QStringLiteral("SUM = ") + both,
        QStringLiteral("PRINT \"Sum = \" & SUM"),
        QStringLiteral("PRINT ") + both,
        QStringLiteral("PRINT CStr(") + both + QStringLiteral(")"),
        QStringLiteral("LET T = ") + literals,
        QStringLiteral("PRINT T"),
        QStringLiteral("PRINT ") + literals,
        QStringLiteral("FINISH"),
    };
    const QString pane = runTyped(program, {QString::fromLatin1(c.first), QString::fromLatin1(c.second)});
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(pane, QStringLiteral("\r\nSum = ") + expected + (QStringLiteral("\r\n") + expected).repeated(4));
}

INSTANTIATE_TEST_SUITE_P(Table, Printed, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace printednumbers_test
