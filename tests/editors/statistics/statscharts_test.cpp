// The charts of the statistics editor, read from the drawn record after the
// student chose a kind, a number of values and typed frequencies or limits.
#include "library/draw.h"
#include "shell/frameservices.h"
#include "tests/common/exactfigures.h"
#include "tests/common/linesclear.h"
#include "tests/editors/statistics/statsfixture.h"

#include <cmath>
#include <optional>
#include <random>
#include <string>

using namespace statstest;
using tavimo::StatsEditor;

namespace statscharts_test {

class Charts : public StatsEditorTest {
protected:
    // The large dots of the polygons, in drawing order.
    static std::vector<QPointF> dots(const StatsEditor& w) {
        std::vector<QPointF> out;
        for (const Item* i : items(w, Item::Kind::Circle))
            if (std::abs(i->radius - 3) < 0.01) out.push_back(i->p1);
        return out;
    }
    // Filled boxes of one colour code, in drawing order.
    static std::vector<const Item*> bars(const StatsEditor& w, int code) {
        std::vector<const Item*> out;
        const platform::OleColor colour = tavimo::ColourFromCode(static_cast<platform::OleColor>(code));
        for (const Item* i : items(w, Item::Kind::FilledBox))
            if (i->fillColour == colour || i->colour == colour) out.push_back(i);
        return out;
    }
    static double height(const Item* box) { return std::abs(box->p2.y() - box->p1.y()); }
    static double width(const Item* box) { return std::abs(box->p2.x() - box->p1.x()); }
    static QStringList numbers(int from, int step, int count) {
        QStringList out;
        for (int i = 0; i < count; ++i) out << QString::number(from + step * i);
        return out;
    }
    // Types the frequencies of rows 0, 1, ... on the keypad.
    static void typeFrequencies(StatsEditor& w, const std::vector<int>& f) {
        for (std::size_t i = 0; i < f.size(); ++i) enter(w.Freq[i], QString::number(f[i]));
    }
};

// ---- The rounded frequency scale ---------------------------------------------------

struct ScaleCase {
    const char* name;
    int kind;
    std::vector<int> frequencies;  // rows 0 to 4
    QStringList labels;
};

class FrequencyScale : public Charts, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(FrequencyScale, RoundsTheLargestValueUpToTens) {
    StatsEditor& w = open();
    chooseKind(w, GetParam().kind);
    chooseValues(w, 4);
    typeFrequencies(w, GetParam().frequencies);
    EXPECT_EQ(scaleLabels(w, 40), GetParam().labels);
    // The label of i steps marks the height 400 - 37 i: its figures stand
    // centred on it, within a unit (the text's top is a whole unit).
    int i = 0;
    for (const Item* t : texts(w))
        if (std::abs(t->p1.x() + t->textWidth - 40) < 0.6) {
            EXPECT_NEAR(inkMiddle(w, t), 400 - 37 * i, 1.0) << t->text.toStdString();
            ++i;
        }
    EXPECT_EQ(i, 11);
}

INSTANTIATE_TEST_SUITE_P(
    Editor, FrequencyScale,
    ::testing::Values(ScaleCase{"Largest37", 0, {1, 37, 5, 2, 3}, {"0", "4", "8", "12", "16", "20", "24", "28", "32", "36", "40"}},
                      ScaleCase{"Largest10", 0, {1, 10, 5, 2, 3}, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
                      ScaleCase{"AllZero", 0, {0, 0, 0, 0, 0}, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
                      ScaleCase{"GroupedLargest40", 1, {40, 1, 1, 1, 1}, {"0", "4", "8", "12", "16", "20", "24", "28", "32", "36", "40"}},
                      ScaleCase{"BarChartLargest41", 2, {41, 1, 1, 1, 1}, {"0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50"}}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST_F(Charts, AllZeroFrequenciesPutEveryPointOnTheAxis) {
    StatsEditor& w = open();
    chooseValues(w, 4);
    typeFrequencies(w, {0, 0, 0, 0, 0});
    const auto d = dots(w);
    ASSERT_EQ(d.size(), 5u);
    for (const QPointF& p : d) EXPECT_DOUBLE_EQ(p.y(), 400);
}

// ---- Horizontal positions ----------------------------------------------------------

TEST_F(Charts, KindZeroSpacesThirteenPointsFortyUnitsApart) {
    StatsEditor& w = open();
    const auto d = dots(w);
    ASSERT_EQ(d.size(), 13u);
    for (std::size_t i = 0; i < d.size(); ++i) EXPECT_DOUBLE_EQ(d[i].x(), 50 + 40.0 * i) << i;
    // Each point at its frequency on the scale.
    // The scale tops at the largest frequency rounded up to tens.
    const double top = std::ceil(*std::max_element(w.FrequencyArray.begin(), w.FrequencyArray.begin() + 13) / 10.0) * 10;
    ASSERT_GT(top, 0);
    for (std::size_t i = 0; i < d.size(); ++i)
        EXPECT_NEAR(d[i].y(), std::round(400 - w.FrequencyArray[i] * 370.0 / top), 0.01) << i;
    EXPECT_NE(text(w, QStringLiteral("12")), nullptr);
}

TEST_F(Charts, NoValuesFourChartsFiveRows) {
    StatsEditor& w = open();
    chooseValues(w, 4);
    const auto d = dots(w);
    ASSERT_EQ(d.size(), 5u);
    EXPECT_DOUBLE_EQ(d.back().x(), 530);
    chooseKind(w, 2);
    chooseValues(w, 4);
    EXPECT_EQ(bars(w, 6).size(), 5u);
}

struct GroupedLabelCase {
    const char* name;
    int values;
    double points;  // drawn size: the size argument plus one
};

class GroupedLabels : public Charts, public ::testing::WithParamInterface<GroupedLabelCase> {};

TEST_P(GroupedLabels, JoinTheClassLimits) {
    StatsEditor& w = open();
    chooseKind(w, 1);
    chooseValues(w, GetParam().values);
    for (const char* label : {"1-5", "6-10"}) {
        const Item* t = text(w, QString::fromLatin1(label));
        ASSERT_NE(t, nullptr) << label;
        EXPECT_DOUBLE_EQ(t->fontSize, GetParam().points);
        EXPECT_DOUBLE_EQ(t->p1.y(), 410);
    }
    const double xs = 480.0 / (GetParam().values + 1);
    const auto d = dots(w);
    ASSERT_EQ(d.size(), static_cast<std::size_t>(GetParam().values + 1));
    EXPECT_DOUBLE_EQ(d[1].x(), std::round(50 + xs / 2 + xs));
    EXPECT_NE(text(w, QStringLiteral("Class range x1 to x2.")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Editor, GroupedLabels,
                         ::testing::Values(GroupedLabelCase{"TenValues", 10, 9}, GroupedLabelCase{"TwelveValues", 12, 7}),
                         [](const ::testing::TestParamInfo<GroupedLabelCase>& info) { return std::string(info.param.name); });

TEST_F(Charts, GroupedLimitsEnteredAsTenWideRelabelTheChart) {
    StatsEditor& w = open();
    chooseKind(w, 1);
    enter(w.Values1[0], QStringLiteral("10"));
    EXPECT_NE(text(w, QStringLiteral("1-10")), nullptr);
    EXPECT_NE(text(w, QStringLiteral("11-20")), nullptr);
    EXPECT_NE(text(w, QStringLiteral("121-130")), nullptr);
}

TEST_F(Charts, BarChartStandsFifteenWideBarsOnTheMonths) {
    StatsEditor& w = open();
    chooseKind(w, 2);
    const auto b = bars(w, 6);
    ASSERT_EQ(b.size(), 13u);
    const double xs = 480.0 / 13;
    EXPECT_NEAR(width(b[0]), 15, 0.01);
    EXPECT_NEAR(std::min(b[0]->p1.x(), b[0]->p2.x()), 50 + xs / 2 - 7, 0.01);
    EXPECT_NE(text(w, QStringLiteral("JAN 07")), nullptr);
    const Item* labels = text(w, QStringLiteral("Labels"));
    ASSERT_NE(labels, nullptr);
    EXPECT_DOUBLE_EQ(labels->p1.x(), 290);
}

// ---- Histogram: the class width counts both limits ---------------------------------

TEST_F(Charts, HistogramDividesByTheWidthOfFiveAndShowsTheFormula) {
    StatsEditor& w = open();
    chooseKind(w, 3);
    // The tallest class on the left, clear of the formula, so that the
    // scale tops at its density.
    enter(w.Freq[0], QStringLiteral("20"));
    const double largest = *std::max_element(w.FrequencyArray.begin(), w.FrequencyArray.begin() + 13);
    ASSERT_EQ(largest, 20);
    // The density 20 / 5 = 4 at the top, in steps of a tenth of it.
    EXPECT_EQ(scaleLabels(w, 40),
              (QStringList{"0.0", "0.4", "0.8", "1.2", "1.6", "2.0", "2.4", "2.8", "3.2", "3.6", "4.0"}));
    EXPECT_NE(text(w, QStringLiteral("Width of class interval (x2 - x1 + 1)")), nullptr);
    EXPECT_NE(text(w, QStringLiteral("Frequency of class interval")), nullptr);
    // The last label stands at the end of the axis: x1 of the next class.
    const Item* last = text(w, QStringLiteral("66"));
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->p1.x() + last->textWidth / 2, 530, 0.6);
    // The bars climb to the frequencies.
    const auto b = bars(w, 14);
    ASSERT_EQ(b.size(), 13u);
    EXPECT_NEAR(height(b[0]), w.FrequencyArray[0] * 370.0 / largest, 0.01);
    const Item* first = text(w, QStringLiteral("F"));
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->p1.y(), 110);  // "Frequency Density"
}

TEST_F(Charts, HistogramWithEqualLimitsPlotsPlainFrequencies) {
    StatsEditor& w = open();
    chooseKind(w, 3);
    enter(w.Values1[0], QStringLiteral("1"));
    EXPECT_EQ(w.Values1[12]->text(), QStringLiteral("13"));
    const double largest = *std::max_element(w.FrequencyArray.begin(), w.FrequencyArray.begin() + 13);
    // The fixed draws' largest frequency is 9: a plain frequency scale, as
    // the polygons have, reads 0 to 10 in whole steps.
    ASSERT_EQ(largest, 9);
    EXPECT_EQ(scaleLabels(w, 40), numbers(0, 1, 11));
    EXPECT_EQ(text(w, QStringLiteral("Frequency of class interval")), nullptr);
    EXPECT_NE(text(w, QStringLiteral("14")), nullptr);  // x1 of row 12 plus 1
    const Item* first = text(w, QStringLiteral("F"));
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->p1.y(), 140);  // "Frequency"
}

// ---- Unequal class intervals: real densities ---------------------------------------

TEST_F(Charts, UnequalHistogramDrawsTheRealDensities) {
    StatsEditor& w = open();
    chooseKind(w, 4);
    // The tallest density, 76, stands under the formula: the scale rises
    // past 80 to the next round top, 100, so that the bar ends below it.
    EXPECT_EQ(scaleLabels(w, 40).last(), QStringLiteral("100"));
    const auto b = bars(w, 11);
    ASSERT_EQ(b.size(), 13u);
    const double k = 370.0 / 100;
    EXPECT_NEAR(height(b[2]), 7.0 / 5 * k, 0.01);   // 1.4, not 1
    EXPECT_NEAR(height(b[0]), 64.0 / 12 * k, 0.01);  // 5.33, not 5
    EXPECT_NEAR(height(b[9]), 76 * k, 0.01);
    EXPECT_NEAR(width(b[0]), 480.0 * 12 / 54, 0.01);
    double total = 0;
    for (const Item* bar : b) total += width(bar);
    EXPECT_NEAR(total, 480, 0.01);
    EXPECT_EQ(w.FrequencyArray[2], 7);  // the frequencies stay as entered
    EXPECT_NE(text(w, QStringLiteral("Width of class interval (x2 - x1 + 1)")), nullptr);
}

TEST_F(Charts, UnequalHistogramKeepsADensityBelowOneHalf) {
    StatsEditor& w = open();
    chooseKind(w, 4);
    enter(w.Freq[0], QStringLiteral("2"));
    const auto b = bars(w, 11);
    ASSERT_FALSE(b.empty());
    EXPECT_NEAR(height(b[0]), 2.0 / 12 * 370 / scaleLabels(w, 40).last().toDouble(), 0.01);
    EXPECT_GT(height(b[0]), 0);
}

TEST_F(Charts, UnequalHistogramRoundsAFractionalDensityUpToTheNextTen) {
    StatsEditor& w = open();
    chooseKind(w, 4);
    chooseValues(w, 4);
    enter(w.Freq[2], QStringLiteral("201"));  // 40.2 over the class 15 to 19
    EXPECT_EQ(scaleLabels(w, 40), numbers(0, 5, 11));
    EXPECT_NEAR(height(bars(w, 11)[2]), 40.2 * 370 / 50, 0.01);
}

// ---- The density formula stands clear of the bars ---------------------------------

struct FormulaCase {
    const char* name;
    int kind;
    std::vector<std::pair<int, int>> frequencies;  // row, frequency typed
    const char* top;                                // the scale's top label
};

class BarsUnderTheFormula : public Charts, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(BarsUnderTheFormula, EndBelowItAndStillReadOnTheScale) {
    const FormulaCase& c = GetParam();
    StatsEditor& w = open();
    chooseKind(w, c.kind);
    for (const auto& [row, f] : c.frequencies) enter(w.Freq[static_cast<std::size_t>(row)], QString::number(f));
    const QStringList labels = scaleLabels(w, 40);
    ASSERT_EQ(labels.size(), 11);
    EXPECT_EQ(labels.last(), QString::fromLatin1(c.top));
    const double top = labels.last().toDouble();
    for (int i = 0; i <= 10; ++i) EXPECT_NEAR(labels[i].toDouble(), top * i / 10, 0.006) << "label " << i;

    const Item* name = text(w, QStringLiteral("Frequency density ="));
    const Item* numerator = text(w, QStringLiteral("Frequency of class interval"));
    const Item* denominator = text(w, QStringLiteral("Width of class interval (x2 - x1 + 1)"));
    ASSERT_TRUE(name && numerator && denominator);
    // The denominator's line is as deep as the numerator's line above it.
    const double formulaBottom = denominator->p1.y() + (denominator->p1.y() - numerator->p1.y());
    const double formulaRight = denominator->p1.x() + denominator->textWidth;

    const auto b = bars(w, c.kind == 3 ? 14 : 11);
    ASSERT_EQ(b.size(), 13u);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double x1 = w.Values[i]->text().toDouble(), x2 = w.Values1[i]->text().toDouble();
        const double density = w.Freq[i]->text().toDouble() / (x2 - x1 + 1);
        EXPECT_NEAR(height(b[i]), density * 370 / top, 0.01) << "bar " << i << " on the scale";
        const double left = std::min(b[i]->p1.x(), b[i]->p2.x()), right = std::max(b[i]->p1.x(), b[i]->p2.x());
        if (right > name->p1.x() && left < formulaRight) {
            EXPECT_GE(std::min(b[i]->p1.y(), b[i]->p2.y()), formulaBottom) << "bar " << i << " reaches the formula";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Histograms, BarsUnderTheFormula,
    ::testing::Values(
        // The tallest class, 10 over 1 to 5, stands left of the formula: the
        // scale tops at its density.
        FormulaCase{"EqualClassesTallestOnTheLeft", 3, {}, "2.0"},
        // 20 over 31 to 35 is 4 a unit, under the formula.
        FormulaCase{"EqualClassesTallestUnderTheFormula", 3, {{6, 20}}, "5.0"},
        // 20 over 56 to 60, the class under the formula's last letters.
        FormulaCase{"EqualClassesTallestUnderTheFormulasEnd", 3, {{11, 20}}, "5.0"},
        FormulaCase{"EqualClassesEveryClassTall", 3, {{0, 50}, {3, 50}, {6, 50}, {9, 50}, {12, 50}}, "12.0"},
        FormulaCase{"UnequalClassesAsTheyOpen", 4, {}, "100"},
        // 999 over 25 to 33 is 111 a unit; its bar ends below the formula
        // on a scale of 150, not 120.
        FormulaCase{"UnequalClassesTallestUnderTheFormula", 4, {{5, 999}}, "150"},
        // 999 over 2 to 13 is 83.25 a unit, left of the formula.
        FormulaCase{"UnequalClassesTallestOnTheLeft", 4, {{0, 999}}, "100"}),
    [](const ::testing::TestParamInfo<FormulaCase>& info) { return std::string(info.param.name); });

// ---- The vertical scale keeps to the picture ---------------------------------------

struct LargeScaleCase {
    const char* name;
    int kind;
    const char* lastLimit;  // x2 of the first class, or "" to keep it
    int frequency;          // typed into every row
    int right;              // where the scale's numbers end
};

class LargeScale : public Charts, public ::testing::WithParamInterface<LargeScaleCase> {};

TEST_P(LargeScale, EveryNumberStandsInsideThePictureAndReadsItsHeight) {
    const LargeScaleCase& c = GetParam();
    StatsEditor& w = open();
    chooseKind(w, c.kind);
    if (*c.lastLimit) enter(w.Values1[0], QString::fromLatin1(c.lastLimit));
    for (int i = 0; i <= w.LastRow; ++i) enter(w.Freq[static_cast<std::size_t>(i)], QString::number(c.frequency));
    // The largest height the scale must reach: a frequency, a density over
    // the class width, or the total on the cumulative chart.
    const double width = w.Values1[0]->text().toDouble() - w.Values[0]->text().toDouble() + 1;
    double largest = c.frequency;
    if (c.kind == 3 || c.kind == 4) largest = c.frequency / width;
    if (c.kind == 5) largest = double(c.frequency) * (w.LastRow + 1);

    std::vector<const Item*> labels;
    for (const Item* t : texts(w))
        if (std::abs(t->p1.x() + t->textWidth - c.right) < 0.6 && !t->text.isEmpty() && t->text[0].isDigit())
            labels.push_back(t);
    ASSERT_EQ(labels.size(), 11u);
    for (const Item* t : labels) {
        EXPECT_GE(t->p1.x(), 0) << t->text.toStdString() << " runs past the picture's left edge";
        EXPECT_GE(t->fontSize, 6) << t->text.toStdString();
    }
    const double top = labels.back()->text.toDouble();
    EXPECT_GE(top, largest - 1e-9);
    // Each number is its mark's value, i tenths of the top, every digit of it.
    const std::optional<exactfigures::Fraction> topValue = exactfigures::numberOf(labels.back()->text, false);
    ASSERT_TRUE(topValue.has_value()) << labels.back()->text.toStdString();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::optional<exactfigures::Fraction> value = exactfigures::numberOf(labels[i]->text, false);
        ASSERT_TRUE(value.has_value()) << labels[i]->text.toStdString();
        EXPECT_EQ(*value * exactfigures::Fraction::whole(10),
                  *topValue * exactfigures::Fraction::whole(static_cast<std::int64_t>(i)))
            << "number " << i << " reads " << labels[i]->text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    MostTheEditorTakes, LargeScale,
    ::testing::Values(LargeScaleCase{"Polygon", 0, "", 32767, 40}, LargeScaleCase{"GroupedPolygon", 1, "", 32767, 40},
                      LargeScaleCase{"BarChart", 2, "", 32767, 40}, LargeScaleCase{"HistogramFiveWide", 3, "", 32767, 40},
                      LargeScaleCase{"HistogramSevenWide", 3, "7", 32767, 40},
                      LargeScaleCase{"UnequalClasses", 4, "", 32767, 40},
                      LargeScaleCase{"CumulativeThousandWide", 5, "1000", 32767, 45},
                      LargeScaleCase{"CumulativeSmallTotal", 5, "", 3, 45}),
    [](const ::testing::TestParamInfo<LargeScaleCase>& info) { return std::string(info.param.name); });

// ---- Pie chart ---------------------------------------------------------------------

TEST_F(Charts, PieChartDrawsASectorAndALabelPairForEveryRow) {
    StatsEditor& w = open();
    chooseKind(w, 6);
    EXPECT_EQ(items(w, Item::Kind::Pie).size(), 13u);
    EXPECT_NE(text(w, QStringLiteral("JAN 08")), nullptr);
    EXPECT_EQ(w.Caption(), QStringLiteral("STATISTICS EDITOR:   Pie Chart."));
}

TEST_F(Charts, PieTotalsBeyond16BitsStillDrawTheWholePie) {
    StatsEditor& w = open();
    chooseKind(w, 6);
    chooseValues(w, 4);
    typeFrequencies(w, {30000, 30000, 100, 100, 100});
    EXPECT_EQ(items(w, Item::Kind::Pie).size(), 5u);
    EXPECT_NE(text(w, QStringLiteral("30000")), nullptr);
    EXPECT_NE(text(w, QStringLiteral("MAY 07")), nullptr);
    // The outline drawn after the sectors.
    const auto circles = items(w, Item::Kind::Circle);
    ASSERT_FALSE(circles.empty());
    EXPECT_DOUBLE_EQ(circles.back()->radius, 180);
}

TEST_F(Charts, PieWithAllZeroFrequenciesDrawsNoSector) {
    StatsEditor& w = open();
    chooseKind(w, 6);
    chooseValues(w, 4);
    typeFrequencies(w, {0, 0, 0, 0, 0});
    EXPECT_NE(text(w, QStringLiteral("JAN 07")), nullptr);
    EXPECT_NE(text(w, QStringLiteral("MAY 07")), nullptr);
    EXPECT_TRUE(items(w, Item::Kind::Pie).empty());
    // Nothing shared: the rows stand in the key beside the empty circle, a
    // square of each row's colour and its name, with no line to the circle.
    EXPECT_EQ(items(w, Item::Kind::FilledBox).size(), 5u);
    EXPECT_TRUE(items(w, Item::Kind::Line).empty());
}

// Each sector is its share of 360 degrees; together they close the circle.
struct PieCase {
    const char* name;
    std::vector<int> frequencies;  // rows 0 to n
};

class PieShares : public Charts, public ::testing::WithParamInterface<PieCase> {};

TEST_P(PieShares, EverySectorIsItsShareOf360Degrees) {
    const PieCase& c = GetParam();
    StatsEditor& w = open();
    chooseKind(w, 6);
    chooseValues(w, static_cast<int>(c.frequencies.size()) - 1);
    typeFrequencies(w, c.frequencies);
    double total = 0;
    for (int f : c.frequencies) total += f;
    constexpr double Degrees = 180 / 3.14159265358979;
    std::vector<std::pair<double, double>> sectors;  // from, to, in degrees
    for (const Item* i : items(w, Item::Kind::Pie))
        sectors.emplace_back(-i->startAngle * Degrees, -i->endAngle * Degrees);
    double end = 0, sum = 0;
    std::size_t next = 0;
    for (std::size_t row = 0; row < c.frequencies.size(); ++row) {
        const double share = c.frequencies[row] * 360 / total;
        if (c.frequencies[row] == 0) continue;  // no sector of no width
        ASSERT_LT(next, sectors.size());
        const auto [from, to] = sectors[next++];
        EXPECT_NEAR(from, end, 0.01) << "row " << row;
        EXPECT_NEAR(to - from, share, 0.01) << "row " << row;
        // The label pair stands on the middle of the sector, 200 from the centre.
        const Item* value = nullptr;
        for (const Item* t : texts(w))
            if (t->text == QString::number(c.frequencies[row]) && t->fontSize > 0) value = t;
        ASSERT_NE(value, nullptr);
        end = to;
        sum += to - from;
    }
    EXPECT_EQ(next, sectors.size());
    EXPECT_NEAR(sum, 360, 0.01);
    EXPECT_NEAR(end, 360, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Pie, PieShares,
    ::testing::Values(PieCase{"ThirteenEqual", std::vector<int>(13, 7)},
                      PieCase{"FiveEqual", {3, 3, 3, 3, 3}},
                      PieCase{"OneRowHoldsAll", {0, 0, 12, 0, 0}},
                      PieCase{"ZerosBetween", {5, 0, 9, 0, 1, 0, 4}},
                      PieCase{"RepeatedAndSmall", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 997}},
                      PieCase{"SixteenBitTotals", {30000, 30000, 100, 100, 100}},
                      PieCase{"Thirds", {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3}}),
    [](const ::testing::TestParamInfo<PieCase>& info) { return std::string(info.param.name); });

// Every label pair stands clear of the pie, with a pixel between its ink
// and the circle, and inside the picture, whatever the shares.
class PieLabels : public Charts, public ::testing::WithParamInterface<PieCase> {};

TEST_P(PieLabels, StandClearOfThePieAndInsideThePicture) {
    const PieCase& c = GetParam();
    StatsEditor& w = open();
    chooseKind(w, 6);
    if (!c.frequencies.empty()) {
        chooseValues(w, static_cast<int>(c.frequencies.size()) - 1);
        typeFrequencies(w, c.frequencies);
    }
    const platform::PictureBox& box = *w.Picture1;
    const auto circles = items(w, Item::Kind::Circle);
    ASSERT_FALSE(circles.empty());
    const QPointF centre = linesclear::inPixels(box, circles.back()->p1);
    const double radius = circles.back()->radius / box.unitsPerPixelX();
    const auto labels = linesclear::inkOfTexts(box);
    ASSERT_GE(labels.size(), 2u);
    for (const linesclear::InkBox& t : labels) {
        const double nearX = std::clamp(centre.x(), t.ink.left(), t.ink.right());
        const double nearY = std::clamp(centre.y(), t.ink.top(), t.ink.bottom());
        EXPECT_GE(std::hypot(nearX - centre.x(), nearY - centre.y()), radius + 1)
            << '"' << t.text.toStdString() << "\" lies on the pie";
        EXPECT_TRUE(QRectF(0, 0, box.width(), box.height()).contains(t.ink))
            << '"' << t.text.toStdString() << "\" leaves the picture";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pie, PieLabels,
    ::testing::Values(PieCase{"TheEditorsOwnValues", {}},
                      PieCase{"SmallSharesNearTheTop", {20, 6, 3, 2, 1, 1, 30}},
                      PieCase{"SmallSharesNearTheBottom", {40, 1, 2, 6, 3, 1}},
                      PieCase{"ThinSectorsAllRound", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
                      PieCase{"OneHugeShare", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 997}},
                      PieCase{"LongValues", {30000, 30000, 100, 100, 100}},
                      PieCase{"EverythingAtTheStart", {0, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<PieCase>& info) { return std::string(info.param.name); });

// ---- Pie labels of thin and empty sectors ---------------------------------------

// Frequencies of rows 0 to n; -1 keeps the editor's own value of the row.
struct PieGrid {
    const char* name;
    std::vector<int> frequencies;
};

void PrintTo(const PieGrid& g, std::ostream* os) { *os << g.name; }

// What the pie of a grid shows, in pixels: each row's label pair (its name
// over its value) and the sector it stands for, and the lines drawn besides
// the pie.
struct PieShown {
    QPointF centre;
    double radius = 0;
    QRectF picture;
    struct Pair {
        linesclear::InkBox name, value;
        double from, to;  // the sector, degrees counter-clockwise from the right
        QRectF box() const { return name.ink.united(value.ink); }
    };
    std::vector<Pair> pairs;
    std::vector<QLineF> lines;
    // Filled squares beside the pie (a key), pixels, with their colours.
    std::vector<std::pair<QRectF, platform::OleColor>> squares;
};

class PieCharts : public Charts {
protected:
    static PieShown shown(const StatsEditor& w) {
        const platform::PictureBox& box = *w.Picture1;
        PieShown p;
        const auto circles = items(w, Item::Kind::Circle);
        EXPECT_FALSE(circles.empty());
        if (circles.empty()) return p;
        p.centre = linesclear::inPixels(box, circles.back()->p1);
        p.radius = circles.back()->radius / box.unitsPerPixelX();
        p.picture = QRectF(0, 0, box.width(), box.height());
        // The sectors from the frequencies the grid holds, worked here.
        std::vector<double> f;
        double total = 0;
        for (int i = 0; i <= w.LastRow; ++i) {
            f.push_back(std::round(w.Freq[static_cast<std::size_t>(i)]->text().toDouble()));
            total += f.back();
        }
        if (total == 0) total = 1;
        // The texts in the order drawn: each row's name, then its value.
        const std::vector<linesclear::InkBox> texts = linesclear::inkOfTexts(box);
        EXPECT_EQ(texts.size(), 2 * f.size());
        double running = 0;
        for (std::size_t i = 0; i < f.size() && 2 * i + 1 < texts.size(); ++i) {
            const double from = running * 360 / total;
            running += f[i];
            p.pairs.push_back({texts[2 * i], texts[2 * i + 1], from, running * 360 / total});
            EXPECT_EQ(texts[2 * i].text, w.Values[i]->text()) << "row " << i;
            EXPECT_EQ(texts[2 * i + 1].text, w.Freq[i]->text()) << "row " << i;
        }
        for (const Item* l : items(w, Item::Kind::Line))
            p.lines.emplace_back(linesclear::inPixels(box, l->p1), linesclear::inPixels(box, l->p2));
        for (const Item* b : items(w, Item::Kind::FilledBox))
            p.squares.emplace_back(QRectF(linesclear::inPixels(box, b->p1), linesclear::inPixels(box, b->p2)).normalized(),
                                   b->fillColour);
        return p;
    }

    // Every finding: a text leaving the picture, lying on the pie or within a
    // pixel of another text, a pair that stands neither on its sector nor at
    // the end of a line from it, a line through a text, into the pie or
    // across another line.
    static QStringList findings(const PieShown& p) {
        QStringList out;
        constexpr double Degrees = 3.14159265358979 / 180;
        const auto ray = [&](double degrees) {
            return QLineF(p.centre, p.centre + QPointF(std::cos(degrees * Degrees), -std::sin(degrees * Degrees)) * 2000);
        };
        std::vector<linesclear::InkBox> texts;
        for (const PieShown::Pair& pair : p.pairs) texts.insert(texts.end(), {pair.name, pair.value});
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const QRectF& ink = texts[i].ink;
            if (!p.picture.contains(ink)) out << QStringLiteral("\"%1\" leaves the picture").arg(texts[i].text);
            const QPointF near(std::clamp(p.centre.x(), ink.left(), ink.right()),
                               std::clamp(p.centre.y(), ink.top(), ink.bottom()));
            if (std::hypot(near.x() - p.centre.x(), near.y() - p.centre.y()) < p.radius + 1)
                out << QStringLiteral("\"%1\" lies on the pie").arg(texts[i].text);
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                if (ink.adjusted(-0.5, -0.5, 0.5, 0.5).intersects(texts[j].ink.adjusted(-0.5, -0.5, 0.5, 0.5)))
                    out << QStringLiteral("\"%1\" (row %2) meets \"%3\" (row %4)")
                               .arg(texts[i].text)
                               .arg(i / 2)
                               .arg(texts[j].text)
                               .arg(j / 2);
        }
        const auto onRim = [&](QPointF q) {
            return std::abs(std::hypot(q.x() - p.centre.x(), q.y() - p.centre.y()) - p.radius) <= 1.5;
        };
        const auto angleOf = [&](QPointF q) {
            double a = std::atan2(p.centre.y() - q.y(), q.x() - p.centre.x()) / Degrees;
            return a < 0 ? a + 360 : a;
        };
        for (std::size_t i = 0; i < p.pairs.size(); ++i) {
            const PieShown::Pair& pair = p.pairs[i];
            bool beside = false;
            for (double a = pair.from; a <= pair.to + 1e-9 && !beside; a += 0.25)
                beside = linesclear::distance(ray(a), pair.box()) == 0;
            if (!beside) beside = linesclear::distance(ray((pair.from + pair.to) / 2), pair.box()) == 0;
            // Or in a key: a square of its sector's colour just left of its
            // name, on its line, and the value after the name on the same line.
            for (const auto& [square, colour] : p.squares) {
                if (beside) break;
                const double across = pair.name.ink.left() - square.right();
                const double middle = square.center().y();
                beside = colour == tavimo::ColourFromCode(static_cast<platform::OleColor>(i)) && across >= 0 &&
                         across <= 10 && middle >= pair.name.ink.top() - 2 && middle <= pair.name.ink.bottom() + 2 &&
                         pair.value.ink.left() > pair.name.ink.right() && pair.value.ink.left() - pair.name.ink.right() <= 12 &&
                         std::abs(pair.value.ink.center().y() - pair.name.ink.center().y()) <= 3;
            }
            for (const QLineF& l : p.lines) {
                if (beside) break;
                for (const auto& [start, end] : {std::pair{l.p1(), l.p2()}, std::pair{l.p2(), l.p1()}}) {
                    if (!onRim(start)) continue;
                    double a = angleOf(start);
                    if (a < pair.from - 0.5) a += 360;
                    if (a > pair.to + 0.5 && a - 360 >= pair.from - 0.5) a -= 360;
                    if (a < pair.from - 0.5 || a > pair.to + 0.5) continue;
                    const QRectF reach = pair.box().adjusted(-8, -8, 8, 8);
                    if (reach.contains(end)) beside = true;
                }
            }
            if (!beside)
                out << QStringLiteral("\"%1\" (row %2, %3 to %4 degrees) stands neither on its sector nor at a line from it")
                           .arg(pair.name.text)
                           .arg(i)
                           .arg(pair.from, 0, 'f', 1)
                           .arg(pair.to, 0, 'f', 1);
        }
        for (std::size_t k = 0; k < p.lines.size(); ++k) {
            const QLineF& l = p.lines[k];
            for (const linesclear::InkBox& t : texts)
                if (linesclear::distance(l, t.ink) < 1.5)
                    out << QStringLiteral("a line from %1 to %2 runs through \"%3\" at %4-%5")
                               .arg(linesclear::pointText(l.p1()), linesclear::pointText(l.p2()), t.text,
                                    linesclear::pointText(t.ink.topLeft()), linesclear::pointText(t.ink.bottomRight()));
            for (int s = 0; s <= 20; ++s) {
                const QPointF q = l.pointAt(s / 20.0);
                if (std::hypot(q.x() - p.centre.x(), q.y() - p.centre.y()) < p.radius - 0.5) {
                    out << QStringLiteral("a line from %1 to %2 runs into the pie")
                               .arg(linesclear::pointText(l.p1()), linesclear::pointText(l.p2()));
                    break;
                }
            }
            for (std::size_t m = k + 1; m < p.lines.size(); ++m) {
                QPointF at;
                if (l.intersects(p.lines[m], &at) == QLineF::BoundedIntersection &&
                    QLineF(at, l.p1()).length() > 1 && QLineF(at, p.lines[m].p1()).length() > 1)
                    out << QStringLiteral("two lines cross");
            }
        }
        out.removeDuplicates();
        return out;
    }

    StatsEditor& pieOf(const PieGrid& grid) {
        StatsEditor& w = open();
        chooseKind(w, 6);
        chooseValues(w, static_cast<int>(grid.frequencies.size()) - 1);
        for (std::size_t i = 0; i < grid.frequencies.size(); ++i)
            if (grid.frequencies[i] >= 0) enter(w.Freq[i], QString::number(grid.frequencies[i]));
        return w;
    }
};

class PieLabelPairs : public PieCharts, public ::testing::WithParamInterface<PieGrid> {};

TEST_P(PieLabelPairs, ReadClearOfOneAnotherBesideTheirSectors) {
    StatsEditor& w = pieOf(GetParam());
    const PieShown p = shown(w);
    EXPECT_EQ(p.pairs.size(), GetParam().frequencies.size());
    const QStringList found = findings(p);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    // A redraw draws the same.
    const auto before = texts(w).size();
    w.RedrawChart();
    EXPECT_EQ(texts(w).size(), before);
}

std::vector<int> keep(int n) { return std::vector<int>(static_cast<std::size_t>(n), -1); }
std::vector<int> joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Pie, PieLabelPairs,
    ::testing::Values(PieGrid{"TheEditorsOwnValues", keep(13)},
                      PieGrid{"FirstFourMonthsZero", joined({0, 0, 0, 0}, keep(9))},
                      PieGrid{"FebruaryAndMarchOne", joined({-1, 1, 1}, keep(10))},
                      PieGrid{"FiveZeros", {0, 0, 0, 0, 0}},
                      PieGrid{"SixteenZeros", std::vector<int>(16, 0)},
                      PieGrid{"OneHugeFifteenTiny", joined({32767}, std::vector<int>(15, 1))},
                      PieGrid{"FifteenZerosAfterOneValue", joined({7}, std::vector<int>(15, 0))},
                      PieGrid{"FifteenZerosBeforeOneValue", joined(std::vector<int>(15, 0), {7})},
                      PieGrid{"ZerosAtBothEnds", {0, 0, 0, 5, 5, 5, 0, 0, 0, 5, 5, 0, 0}},
                      PieGrid{"EqualSmallBetweenLarge", {100, 1, 1, 1, 1, 100, 1, 1, 1, 1, 100, 1, 1, 1, 1, 1}},
                      PieGrid{"LongValuesAndSmall", joined({32767, 32767}, std::vector<int>(14, 1))},
                      PieGrid{"SmallSharesNearTheTop", {20, 6, 3, 2, 1, 1, 30}}),
    [](const ::testing::TestParamInfo<PieGrid>& info) { return std::string(info.param.name); });

// ---- Which label a line and a value belong to -------------------------------------

// A pie of these frequencies on a screen of this height (pixels; the editor is
// the same size on every screen).
struct PieScreenCase {
    std::string name;
    std::vector<int> frequencies;  // -1 keeps the editor's own value of the row
    int screenHeight;
    unsigned seed = 0;  // the random service's seed before the editor opens, when not 0
};

void PrintTo(const PieScreenCase& c, std::ostream* os) { *os << c.name; }

class PieLeaders : public PieCharts, public ::testing::WithParamInterface<PieScreenCase> {
protected:
    static double gap(const QRectF& a, const QRectF& b) {
        const double dx = std::max({a.left() - b.right(), b.left() - a.right(), 0.0});
        const double dy = std::max({a.top() - b.bottom(), b.top() - a.bottom(), 0.0});
        return std::hypot(dx, dy);
    }
    static double gap(QPointF p, const QRectF& r) { return gap(QRectF(p, p), r); }
};

// Every line leaves the rim at the middle of one row's sector and ends beside
// that row's pair, nearer its name and value than any other row's text; and
// every value stands nearer its own name than any other name (and every name
// nearer its own value than any other value), so that no pair can be read
// with its neighbour's.
TEST_P(PieLeaders, EachLineAndValueBelongsToItsOwnName) {
    const PieScreenCase& c = GetParam();
    tavimo::FitTopicSizeToScreen(c.screenHeight * 15);
    if (c.seed != 0) {
        // As the snapshot tool's --seed does: the random service from that number, the
        // clock at that many seconds past midnight.
        platform::Randomize(c.seed);
        const unsigned seed = c.seed;
        platform::setClockHandler(
            [seed] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0).addSecs(static_cast<int>(seed % 86400))); });
    }
    StatsEditor& w = pieOf(PieGrid{c.name.c_str(), c.frequencies});
    const PieShown p = shown(w);
    ASSERT_EQ(p.pairs.size(), c.frequencies.size());
    EXPECT_TRUE(findings(p).isEmpty()) << findings(p).join(u'\n').toStdString();
    const auto rowName = [&](std::size_t i) { return p.pairs[i].name.text.toStdString(); };

    // Two pairs keep a clear gap: texts of two rows that touch read as one.
    for (std::size_t i = 0; i < p.pairs.size(); ++i)
        for (std::size_t j = i + 1; j < p.pairs.size(); ++j)
            EXPECT_GE(gap(p.pairs[i].box(), p.pairs[j].box()), 2)
                << rowName(i) << " at " << linesclear::pointText(p.pairs[i].box().topLeft()).toStdString() << " and "
                << rowName(j) << " at " << linesclear::pointText(p.pairs[j].box().topLeft()).toStdString() << " touch";
    // No two lines end at one point.
    for (std::size_t k = 0; k < p.lines.size(); ++k)
        for (std::size_t m = k + 1; m < p.lines.size(); ++m)
            EXPECT_GT(QLineF(p.lines[k].p2(), p.lines[m].p2()).length(), 2)
                << "two lines end at " << linesclear::pointText(p.lines[k].p2()).toStdString();

    constexpr double Degrees = 3.14159265358979 / 180;
    for (const QLineF& line : p.lines) {
        // Its start on the rim, at the middle of a sector of the shares worked here.
        const bool firstOnRim =
            std::abs(QLineF(p.centre, line.p1()).length() - p.radius) < std::abs(QLineF(p.centre, line.p2()).length() - p.radius);
        const QPointF start = firstOnRim ? line.p1() : line.p2(), end = firstOnRim ? line.p2() : line.p1();
        EXPECT_NEAR(QLineF(p.centre, start).length(), p.radius, 1.5);
        double angle = std::atan2(p.centre.y() - start.y(), start.x() - p.centre.x()) / Degrees;
        if (angle < 0) angle += 360;
        const auto toPair = [&](std::size_t i) {
            return std::min(gap(end, p.pairs[i].name.ink), gap(end, p.pairs[i].value.ink));
        };
        // Sectors of no width share their middle with a neighbour: the line is
        // the one of those rows it ends beside.
        std::size_t own = p.pairs.size();
        for (std::size_t i = 0; i < p.pairs.size(); ++i) {
            const double middle = (p.pairs[i].from + p.pairs[i].to) / 2;
            if (std::abs(std::remainder(angle - middle, 360.0)) < 0.5 && (own == p.pairs.size() || toPair(i) < toPair(own)))
                own = i;
        }
        ASSERT_LT(own, p.pairs.size()) << "a line starts at " << angle << " degrees, the middle of no sector";
        // Its end beside its own pair, within a few pixels, and further from every other pair's text.
        const double toOwn = toPair(own);
        EXPECT_LE(toOwn, 8) << "the line of " << rowName(own) << " ends " << toOwn << " px from it";
        for (std::size_t j = 0; j < p.pairs.size(); ++j) {
            if (j == own) continue;
            const double toOther = toPair(j);
            EXPECT_GT(toOther, toOwn + 2) << "the line of " << rowName(own) << " ends " << toOther << " px from "
                                          << rowName(j) << " and " << toOwn << " px from its own pair";
        }
    }

    for (std::size_t i = 0; i < p.pairs.size(); ++i) {
        const double own = gap(p.pairs[i].value.ink, p.pairs[i].name.ink);
        for (std::size_t j = 0; j < p.pairs.size(); ++j) {
            if (j == i) continue;
            const double toName = gap(p.pairs[i].value.ink, p.pairs[j].name.ink);
            EXPECT_GT(toName, own + 2) << "the value of " << rowName(i) << " stands " << toName << " px from "
                                       << rowName(j) << " and " << own << " px from its own name";
            const double toValue = gap(p.pairs[i].name.ink, p.pairs[j].value.ink);
            EXPECT_GT(toValue, own + 2) << rowName(i) << " stands " << toValue << " px from the value of " << rowName(j)
                                        << " and " << own << " px from its own";
        }
    }
}

std::vector<int> repeated(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> out;
    for (const auto& [count, value] : runs) out.insert(out.end(), static_cast<std::size_t>(count), value);
    return out;
}

std::vector<PieScreenCase> onBothScreens(const std::vector<std::pair<const char*, std::vector<int>>>& grids) {
    std::vector<PieScreenCase> out;
    for (const auto& [name, f] : grids) {
        out.push_back({name, f, 900});
        out.push_back({name, f, 768});
    }
    return out;
}

// The editor's own random frequencies as it deals them for twenty seeds, and
// twenty pies of 5 to 16 rows of random frequencies from a seeded generator:
// a few large shares among runs of small ones and zeros.
std::vector<PieScreenCase> randomPies() {
    std::vector<PieScreenCase> out;
    for (unsigned seed = 1; seed <= 20; ++seed)
        out.push_back({"EditorsOwnSeed" + std::to_string(seed), keep(13), seed % 2 ? 900 : 768, seed});
    std::mt19937 random(20261216);
    for (int pie = 1; pie <= 20; ++pie) {
        const int rows = std::uniform_int_distribution<int>(5, 16)(random);
        std::vector<int> f;
        for (int r = 0; r < rows; ++r) {
            const int kind = std::uniform_int_distribution<int>(0, 9)(random);
            f.push_back(kind == 0   ? 0
                        : kind < 6  ? std::uniform_int_distribution<int>(1, 3)(random)
                        : kind < 9  ? std::uniform_int_distribution<int>(4, 20)(random)
                                    : std::uniform_int_distribution<int>(50, 500)(random));
        }
        out.push_back({"Random" + std::to_string(pie), f, pie % 2 ? 900 : 768});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Pie, PieLeaders,
    ::testing::ValuesIn(onBothScreens({
        {"TwoThinBetweenTwoHalves", {50, 1, 1, 50, 1}},
        {"TheEditorsOwnValues", keep(13)},
        {"AllEqual", std::vector<int>(13, 4)},
        {"AllEqualSixteen", std::vector<int>(16, 1)},
        {"ManySmallSlices", {100, 1, 1, 1, 1, 100, 1, 1, 1, 1, 100, 1, 1, 1, 1, 1}},
        {"OneHugeFifteenTiny", joined({32767}, std::vector<int>(15, 1))},
        {"SmallSharesNearTheTop", {20, 6, 3, 2, 1, 1, 30}},
        {"SmallSharesNearTheBottom", {40, 1, 2, 6, 3, 1}},
        {"ThinAfterSeventhMonth", {9, 8, 7, 9, 8, 7, 9, 1, 1, 2, 1, 9, 8}},
        {"ZerosAndLongValues", {0, 32767, 0, 1, 0, 32767, 0, 1, 0, 2, 0, 1, 0}},
        // Runs of thin sectors between two large ones, near the top of the pie.
        {"ThirtyElevenOnesSixty", repeated({{1, 30}, {11, 1}, {1, 60}})},
        {"ThirtyFourteenOnesSixty", repeated({{1, 30}, {14, 1}, {1, 60}})},
        {"FifteenOnesHundred", repeated({{15, 1}, {1, 100}})},
        {"TwentyElevenOnesEighty", repeated({{1, 20}, {11, 1}, {1, 80}})},
        {"TwentyFiveNineOnesSeventy", repeated({{1, 25}, {9, 1}, {1, 70}})},
    })),
    [](const ::testing::TestParamInfo<PieScreenCase>& info) {
        return std::string(info.param.name) + (info.param.screenHeight == 768 ? "At1024x768" : "At1440x900");
    });

// A hundred tables of thirteen months as a student might type them: many
// months at 0, a few small counts, the rest up to 50; on both screens.
std::vector<PieScreenCase> monthTables() {
    std::vector<PieScreenCase> out;
    for (unsigned table = 1; table <= 100; ++table) {
        std::mt19937 random(table);
        std::vector<int> f;
        for (int r = 0; r < 13; ++r) {
            const int kind = std::uniform_int_distribution<int>(0, 9)(random);
            f.push_back(kind < 3 ? 0 : kind < 5 ? std::uniform_int_distribution<int>(1, 3)(random)
                                                : std::uniform_int_distribution<int>(4, 50)(random));
        }
        for (const int screen : {900, 768})
            out.push_back({"Months" + std::to_string(table) + (screen == 768 ? "At1024x768" : "At1440x900"), f, screen});
    }
    for (const int screen : {900, 768}) {
        const std::string at = screen == 768 ? "At1024x768" : "At1440x900";
        out.push_back({"ZerosAmongTheMonths" + at, {0, 0, 25, 10, 1, 0, 0, 1, 19, 17, 45, 46, 7}, screen});
        out.push_back({"EditorsOwnSeed1083" + at, keep(13), screen, 1083});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(MonthTables, PieLeaders, ::testing::ValuesIn(monthTables()),
                         [](const ::testing::TestParamInfo<PieScreenCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(RandomPie, PieLeaders, ::testing::ValuesIn(randomPies()),
                         [](const ::testing::TestParamInfo<PieScreenCase>& info) { return info.param.name; });

}  // namespace
