// Class limits typed into the statistics editor: a class runs from x1 up to
// x2, and each x1 follows the x2 of the class before it without a gap. A
// limit that breaks that order is moved to the nearest one that keeps it,
// with the range limiter's message; a new x2 moves the classes after it
// along, a new x1 the end of the class before it; the chart is drawn from the
// cells as they then read.
#include "tests/editors/statistics/statsfixture.h"

#include <algorithm>
#include <array>

using namespace statstest;
using tavimo::StatsEditor;

namespace statsclasses_test {

const QString LimitTitle = QStringLiteral("Input range limited.");
const QString AtLeast = QStringLiteral("Your input value is out of range and must be greater than or equal to ");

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

// The table after a limit typed into it, worked as a textbook orders classes,
// each starting one after the class before it ends: x2 not below its own x1,
// x1 leaving the class before at least one unit (each moved up to the least
// that holds, with a message). A new x1 ends the class before one below it
// and keeps its class's x2, unless it passes it: then the class keeps its
// width. The classes after the one typed follow it, each keeping its width.
struct Outcome {
    std::array<std::array<int, 2>, 16> table;
    int kept;
    int atLeast;  // the least limit, where the entry was moved up to it; -1 none
};
Outcome afterEntry(int row, int column, int typed) {
    Outcome o{UnequalTable, typed, -1};
    auto& t = o.table;
    const auto r = static_cast<std::size_t>(row);
    const int least = column == 1 ? t[r][0] : (row > 0 ? t[r - 1][0] + 1 : 0);
    if (typed < least) o.kept = o.atLeast = least;
    if (column == 0) {
        const int width = t[r][1] - t[r][0];
        t[r][0] = o.kept;
        if (o.kept > t[r][1]) t[r][1] = o.kept + width;
        if (r > 0) t[r - 1][1] = o.kept - 1;
    } else {
        t[r][1] = o.kept;
    }
    for (std::size_t i = r + 1; i < 16; ++i) {
        const int shift = t[i - 1][1] + 1 - t[i][0];
        t[i][0] += shift;
        t[i][1] += shift;
    }
    return o;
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
    const Outcome o = afterEntry(c.row, c.column, c.typed);
    const auto r = static_cast<std::size_t>(c.row);
    tavimo::StatsCell* cell = c.column == 0 ? w.Values[r] : w.Values1[r];
    platform::clearMsgBoxLog();
    enter(cell, QString::number(c.typed));
    EXPECT_EQ(cell->text(), QString::number(o.kept));
    if (o.atLeast < 0) {
        EXPECT_EQ(messageCount(), 0u);
    } else {
        ASSERT_EQ(messageCount(), 1u);
        EXPECT_EQ(platform::msgBoxLog().back().title, LimitTitle);
        EXPECT_EQ(platform::msgBoxLog().back().prompt, AtLeast + QString::number(o.atLeast));
    }
    // The whole table, in order without a gap, and the chart standing on
    // it: one bar a class over its own limits, side by side, the axis
    // running from the first class's x1 to the end of the last class.
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(w.Values[i]->text(), QString::number(o.table[i][0])) << i;
        EXPECT_EQ(w.Values1[i]->text(), QString::number(o.table[i][1])) << i;
        EXPECT_LE(o.table[i][0], o.table[i][1]) << i;
        if (i > 0) {
            EXPECT_EQ(o.table[i][0], o.table[i - 1][1] + 1) << i;
        }
    }
    std::vector<const Item*> bars;
    for (const Item* box : items(w, Item::Kind::Box))
        if (box->colour == tavimo::ColourFromCode(0)) bars.push_back(box);
    ASSERT_EQ(bars.size(), 16u);
    std::sort(bars.begin(), bars.end(), [](const Item* a, const Item* b) { return a->p1.x() < b->p1.x(); });
    const double start = o.table[0][0], span = o.table[15][1] + 1 - start;
    for (std::size_t i = 0; i < 16; ++i) {
        const double width = o.table[i][1] - o.table[i][0] + 1;
        EXPECT_NEAR(std::min(bars[i]->p1.x(), bars[i]->p2.x()), 50 + 480 * (o.table[i][0] - start) / span, 0.01) << i;
        EXPECT_NEAR(std::abs(bars[i]->p2.x() - bars[i]->p1.x()), 480 * width / span, 0.01) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Editor, UnequalLimits,
    ::testing::Values(UnequalCase{"UpperBelowLower", 1, 1, 5}, UnequalCase{"LowerAboveUpper", 0, 0, 20},
                      UnequalCase{"LowerInsideTheClassBefore", 2, 0, 5}, UnequalCase{"LowerOnTheUpperBefore", 1, 0, 13},
                      UnequalCase{"UpperIntoTheNextClass", 2, 1, 39}, UnequalCase{"UpperOnTheNextLower", 3, 1, 24},
                      UnequalCase{"UpperJustBeforeTheNext", 3, 1, 23}, UnequalCase{"OneUnitClass", 4, 0, 24},
                      UnequalCase{"LowerZeroOfTheFirst", 0, 0, 0}, UnequalCase{"LastUpperHasNoBound", 15, 1, 900},
                      UnequalCase{"LastLowerAboveItsUpper", 15, 0, 70}, UnequalCase{"UpperZero", 6, 1, 0},
                      UnequalCase{"WideClassPushesTheRest", 0, 1, 100}, UnequalCase{"LowerPastItsUpper", 2, 0, 30},
                      UnequalCase{"NarrowTheFirst", 0, 1, 8}, UnequalCase{"NarrowToOneUnit", 5, 1, 25},
                      UnequalCase{"LowerLeavesTheClassBeforeOneUnit", 3, 0, 16},
                      UnequalCase{"LowerRaisedInsideItsClass", 3, 0, 22}, UnequalCase{"LowerOfTheFirstUp", 0, 0, 5}),
    [](const ::testing::TestParamInfo<UnequalCase>& info) { return std::string(info.param.name); });

// ---- One rule both ways -------------------------------------------------------------

// Narrowing the first class (2 to 13, 64 observations) to 2 to 8 brings the
// next class back to 9: its 64 observations stand over 7 units, density
// 64 / 7, and no stretch of the axis is left empty; widening it again to 13
// puts every class back where it opened.
TEST_F(StatsEditorTest, NarrowingAndWideningAClassMoveTheNextAlike) {
    StatsEditor& w = open();
    chooseKind(w, 4);
    ASSERT_EQ(w.LastRow, 12);
    const auto tableShown = [&] {
        std::vector<std::array<int, 2>> t;
        for (int i = 0; i <= w.LastRow; ++i)
            t.push_back({w.Values[static_cast<std::size_t>(i)]->text().toInt(), w.Values1[static_cast<std::size_t>(i)]->text().toInt()});
        return t;
    };
    const std::vector<std::array<int, 2>> opened = tableShown();
    enter(w.Values1[0], QStringLiteral("8"));
    EXPECT_EQ(messageCount(), 0u) << lastMessage().toStdString();
    const std::vector<std::array<int, 2>> narrowed = tableShown();
    // Every class after the first moved back by 5 and kept its width.
    for (std::size_t i = 1; i < narrowed.size(); ++i) {
        EXPECT_EQ(narrowed[i][0], opened[i][0] - 5) << i;
        EXPECT_EQ(narrowed[i][1], opened[i][1] - 5) << i;
        EXPECT_EQ(narrowed[i][0], narrowed[i - 1][1] + 1) << i;
    }
    // The bars side by side over the 13 classes, the first at 64 / 7.
    std::vector<const Item*> bars;
    for (const Item* box : items(w, Item::Kind::FilledBox))
        if (box->fillColour == tavimo::ColourFromCode(11)) bars.push_back(box);
    ASSERT_EQ(bars.size(), 13u);
    for (std::size_t i = 1; i < bars.size(); ++i)
        EXPECT_NEAR(std::min(bars[i]->p1.x(), bars[i]->p2.x()), std::max(bars[i - 1]->p1.x(), bars[i - 1]->p2.x()), 1e-4) << i;
    EXPECT_NEAR(std::max(bars.back()->p1.x(), bars.back()->p2.x()), 530, 1e-4);
    const QStringList scale = scaleLabels(w, 40);
    ASSERT_EQ(scale.size(), 11);
    const double k = 370 / scale.last().toDouble();
    EXPECT_NEAR(std::abs(bars[0]->p2.y() - bars[0]->p1.y()), 64.0 / 7 * k, 1e-4);
    // The density the class stands at is its frequency over its own width.
    EXPECT_NEAR(w.DensityArray[0], 64.0 / 7, 1e-12);
    enter(w.Values1[0], QStringLiteral("13"));
    EXPECT_EQ(tableShown(), opened);
}

// The page's note says what the table does.
TEST_F(StatsEditorTest, TheUnequalNotesSayEachClassFollowsTheOneBefore) {
    const std::array<QString, 4> notes = StatsEditor::kindNotes(StatsEditor::UnequalHistogram);
    EXPECT_TRUE(notes[1].contains(QStringLiteral("each x1 follows the previous x2 without a gap")));
    for (const QString& n : notes) EXPECT_FALSE(n.contains(QStringLiteral("drawn empty"))) << n.toStdString();
}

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
