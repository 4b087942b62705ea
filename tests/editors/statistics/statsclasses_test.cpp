// Class limits typed into the statistics editor: a class runs from x1 up to
// x2 and lies after the class before it. A limit that breaks the order is
// moved to the nearest one that keeps it, with the range limiter's message,
// and the chart is drawn from the cell as it then reads.
#include "tests/editors/statistics/statsfixture.h"

#include <algorithm>
#include <array>

using namespace statstest;
using tavimo::StatsEditor;

namespace statsclasses_test {

const QString LimitTitle = QStringLiteral("Input range limited.");
const QString AtLeast = QStringLiteral("Your input value is out of range and must be greater than or equal to ");
const QString AtMost = QStringLiteral("Your input value is out of range and has been restricted to ");

// The table of the unequal histogram as it opens: x1 and x2 of rows 0 to 15.
constexpr std::array<std::array<int, 2>, 16> UnequalTable = {{{2, 13},
                                                             {14, 14},
                                                             {15, 19},
                                                             {20, 23},
                                                             {24, 24},
                                                             {25, 33},
                                                             {34, 37},
                                                             {38, 41},
                                                             {42, 43},
                                                             {44, 44},
                                                             {45, 49},
                                                             {50, 54},
                                                             {55, 55},
                                                             {56, 61},
                                                             {62, 64},
                                                             {65, 65}}};

// What a limit may be in its row of that table: x1 after the x2 before it
// and not past its own x2; x2 not below its x1 and before the next x1.
struct Bounds {
    int low, high;  // high -1: no upper bound
};
Bounds boundsOf(int row, int column) {
    const auto r = static_cast<std::size_t>(row);
    if (column == 0) return {row > 0 ? UnequalTable[r - 1][1] + 1 : 0, UnequalTable[r][1]};
    return {UnequalTable[r][0], row < 15 ? UnequalTable[r + 1][0] - 1 : -1};
}

struct UnequalCase {
    const char* name;
    int row, column, typed;
};

class UnequalLimits : public StatsEditorTest, public ::testing::WithParamInterface<UnequalCase> {};

TEST_P(UnequalLimits, KeepEachClassInOrder) {
    const UnequalCase& c = GetParam();
    StatsEditor& w = open();
    chooseKind(w, 4);
    chooseValues(w, 15);
    const Bounds b = boundsOf(c.row, c.column);
    const int kept = c.typed < b.low ? b.low : (b.high >= 0 && c.typed > b.high ? b.high : c.typed);
    const auto r = static_cast<std::size_t>(c.row);
    tavimo::StatsCell* cell = c.column == 0 ? w.Values[r] : w.Values1[r];
    platform::clearMsgBoxLog();
    enter(cell, QString::number(c.typed));
    EXPECT_EQ(cell->text(), QString::number(kept));
    if (kept == c.typed) {
        EXPECT_EQ(messageCount(), 0u);
    } else {
        ASSERT_EQ(messageCount(), 1u);
        EXPECT_EQ(platform::msgBoxLog().back().title, LimitTitle);
        EXPECT_EQ(platform::msgBoxLog().back().prompt, (c.typed < b.low ? AtLeast : AtMost) + QString::number(kept));
    }
    // The whole table stays in order, and the chart stands on it: one bar a
    // class, side by side over the whole axis, none without width.
    for (std::size_t i = 0; i < 16; ++i) {
        const double x1 = w.Values[i]->text().toDouble(), x2 = w.Values1[i]->text().toDouble();
        EXPECT_LE(x1, x2) << i;
        if (i > 0) {
            EXPECT_GT(x1, w.Values1[i - 1]->text().toDouble()) << i;
        }
    }
    std::vector<const Item*> bars;
    for (const Item* box : items(w, Item::Kind::Box))
        if (box->colour == tavimo::ColourFromCode(0)) bars.push_back(box);
    ASSERT_EQ(bars.size(), 16u);
    std::sort(bars.begin(), bars.end(), [](const Item* a, const Item* b) { return a->p1.x() < b->p1.x(); });
    double total = 0;
    for (std::size_t i = 0; i < 16; ++i)
        total += w.Values1[i]->text().toDouble() - w.Values[i]->text().toDouble() + 1;
    for (std::size_t i = 0; i < 16; ++i) {
        const double width = w.Values1[i]->text().toDouble() - w.Values[i]->text().toDouble() + 1;
        EXPECT_NEAR(std::abs(bars[i]->p2.x() - bars[i]->p1.x()), 480 * width / total, 0.01) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Editor, UnequalLimits,
    ::testing::Values(UnequalCase{"UpperBelowLower", 1, 1, 5}, UnequalCase{"LowerAboveUpper", 0, 0, 20},
                      UnequalCase{"LowerInsideTheClassBefore", 2, 0, 5}, UnequalCase{"LowerOnTheUpperBefore", 1, 0, 13},
                      UnequalCase{"UpperIntoTheNextClass", 2, 1, 39}, UnequalCase{"UpperOnTheNextLower", 3, 1, 24},
                      UnequalCase{"UpperJustBeforeTheNext", 3, 1, 23}, UnequalCase{"OneUnitClass", 4, 0, 24},
                      UnequalCase{"LowerZeroOfTheFirst", 0, 0, 0}, UnequalCase{"LastUpperHasNoBound", 15, 1, 900},
                      UnequalCase{"LastLowerAboveItsUpper", 15, 0, 70}, UnequalCase{"UpperZero", 6, 1, 0}),
    [](const ::testing::TestParamInfo<UnequalCase>& info) { return std::string(info.param.name); });

// ---- Equal classes: x2 of the first class sets them all ----------------------------------

struct EqualCase {
    const char* name;
    int kind;
    int typed;  // x2 of row 0; x1 of row 0 is 1
};

class EqualLimits : public StatsEditorTest, public ::testing::WithParamInterface<EqualCase> {};

TEST_P(EqualLimits, TheFirstClassEndsAtOrAfterItsStart) {
    const EqualCase& c = GetParam();
    StatsEditor& w = open();
    chooseKind(w, c.kind);
    const int x1 = w.Values[0]->text().toInt();
    ASSERT_EQ(x1, 1);
    const int kept = std::max(c.typed, x1);
    platform::clearMsgBoxLog();
    enter(w.Values1[0], QString::number(c.typed));
    EXPECT_EQ(w.Values1[0]->text(), QString::number(kept));
    if (kept == c.typed) {
        EXPECT_EQ(messageCount(), 0u);
    } else {
        ASSERT_EQ(messageCount(), 1u);
        EXPECT_EQ(platform::msgBoxLog().back().title, LimitTitle);
        EXPECT_EQ(platform::msgBoxLog().back().prompt, AtLeast + QString::number(x1));
    }
    // Every class in use follows: each one as wide as the first, one after the other.
    const int width = kept - x1;
    for (int i = 0; i <= w.LastRow; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const int from = x1 + (width + 1) * i;
        EXPECT_EQ(w.Values[r]->text(), QString::number(from)) << i;
        EXPECT_EQ(w.Values1[r]->text(), QString::number(from + width)) << i;
        if (c.kind == 1) {
            EXPECT_NE(text(w, QStringLiteral("%1-%2").arg(from).arg(from + width)), nullptr) << i;
        }
    }
    if (c.kind == 5) {
        // The statistics name the first class's x1 and the last class's x2.
        const int last = x1 + (width + 1) * 15 + width;
        EXPECT_NE(text(w, QStringLiteral("Lowest value = %1").arg(x1)), nullptr);
        EXPECT_NE(text(w, QStringLiteral("Highest value = %1").arg(last)), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Editor, EqualLimits,
                         ::testing::Values(EqualCase{"GroupedZero", 1, 0}, EqualCase{"GroupedOneWide", 1, 1},
                                           EqualCase{"GroupedTenWide", 1, 10}, EqualCase{"HistogramZero", 3, 0},
                                           EqualCase{"CumulativeZero", 5, 0}, EqualCase{"CumulativeFiveWide", 5, 5}),
                         [](const ::testing::TestParamInfo<EqualCase>& info) { return std::string(info.param.name); });

// More values brought in show classes that follow the first, not the ones a
// shorter table left behind.
TEST_F(StatsEditorTest, MoreValuesFollowTheFirstClass) {
    StatsEditor& w = open();
    chooseKind(w, 1);
    chooseValues(w, 4);
    enter(w.Values1[0], QStringLiteral("10"));
    chooseValues(w, 15);
    for (int i = 0; i <= 15; ++i) {
        const auto r = static_cast<std::size_t>(i);
        EXPECT_EQ(w.Values[r]->text(), QString::number(1 + 10 * i)) << i;
        EXPECT_EQ(w.Values1[r]->text(), QString::number(10 + 10 * i)) << i;
    }
}

}  // namespace statsclasses_test
