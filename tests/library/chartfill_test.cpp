#include "library/chartfill.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "tests/common/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using platform::BoundedArray;
using platform::ChartControl;
using platform::ChartTable;
using tavimo::FillChart;

namespace chartfill_test {

using testing_support::runtimeErrorOf;

// The table the graph pages hand over: rows 0 to 2 x range, column 0 empty,
// column 1 the x text, then one column per series.
ChartTable lineTable(int range, const std::vector<std::function<double(int)>>& series) {
    ChartTable table(2 * range, static_cast<int>(series.size()) + 1);
    for (int i = 0; i <= 2 * range; ++i) {
        const int x = i - range;
        table(i, 1) = platform::Str(static_cast<double>(x));
        for (std::size_t s = 0; s < series.size(); ++s) table(i, static_cast<int>(s) + 2) = series[s](x);
    }
    return table;
}

BoundedArray<std::int16_t> codes(std::initializer_list<std::int16_t> fromOne) {
    BoundedArray<std::int16_t> colours(0, static_cast<int>(fromOne.size()));
    int i = 1;
    for (std::int16_t c : fromOne) colours[i++] = c;
    return colours;
}

class ChartFillTest : public ::testing::Test {
protected:
    void SetUp() override {
        tavimo::ClearChartPictures();
        chart.resize(600, 400);
    }
    void TearDown() override { tavimo::ClearChartPictures(); }
    ChartControl chart;
};

TEST_F(ChartFillTest, LoadsTheTableTitlesAndSeriesColours) {
    const ChartTable table = lineTable(100, {[](int x) { return x; }, [](int x) { return x * 2.5; }});
    FillChart(&chart, table, codes({12, 9, 7}), 200, 3, "Equation 3.    y = x  and  y = Nx", "");

    // The table replaces the counts: 201 rows from x = -100 to 100, two series.
    EXPECT_EQ(chart.RowCount(), 201);
    EXPECT_EQ(chart.ColumnCount(), 2);
    EXPECT_EQ(chart.label(1), "-100");
    EXPECT_EQ(chart.label(101), " 0");
    EXPECT_EQ(chart.label(201), " 100");
    EXPECT_EQ(chart.value(1, 1), -100.0);
    EXPECT_EQ(chart.value(201, 2), 250.0);
    EXPECT_EQ(chart.AxisTitle(ChartControl::AxisX), "Equation 3.    y = x  and  y = Nx");
    EXPECT_EQ(chart.AxisTitle(ChartControl::AxisY), "");
    EXPECT_EQ(chart.seriesStyle(1).penColor, QColor(255, 0, 0));
    EXPECT_EQ(chart.seriesStyle(2).penColor, QColor(38, 53, 242));
}

TEST_F(ChartFillTest, ColourCodesOfTheChartTableAndTheOthers) {
    struct Case {
        std::int16_t code;
        std::optional<QColor> colour;  // none: the chart's own colour stays
    } cases[] = {
        {0, QColor(0, 0, 0)},       {1, QColor(5, 13, 168)},   {2, QColor(65, 196, 57)},
        {3, QColor(75, 129, 95)},   {4, QColor(137, 3, 17)},   {5, QColor(139, 48, 169)},
        {6, QColor(132, 134, 51)},  {9, QColor(38, 53, 242)},  {12, QColor(255, 0, 0)},
        {15, QColor(255, 255, 255)}, {7, {}}, {8, {}}, {10, {}}, {11, {}}, {13, {}},
        {14, {}}, {-1, {}}, {16, {}},
    };
    const ChartTable table = lineTable(2, {[](int x) { return x; }});
    for (const Case& c : cases) {
        ChartControl fresh;
        const QColor own = fresh.seriesStyle(1).penColor;
        FillChart(&fresh, table, codes({c.code}), 4, 1, "x", "y");
        EXPECT_EQ(fresh.seriesStyle(1).penColor, c.colour.value_or(own)) << c.code;
    }
}

TEST_F(ChartFillTest, CategoryStepFromTheRowCount) {
    struct Case {
        std::int16_t rows;
        int step;
    } cases[] = {
        {1, 1},   {20, 1},  {21, 2},  {25, 2},  {35, 4},   {45, 4},
        {100, 10}, {359, 36}, {360, 90}, {361, 36}, {2000, 200},
    };
    for (const Case& c : cases) {
        ChartTable table(c.rows, 2);
        for (int r = 0; r <= c.rows; ++r) table(r, 2) = r;
        FillChart(&chart, table, codes({1}), c.rows, 1, "x", "y");
        const auto& scale = chart.CategoryScale();
        EXPECT_FALSE(scale.Auto);
        EXPECT_EQ(scale.DivisionsPerLabel, c.step) << c.rows;
        EXPECT_EQ(scale.DivisionsPerTick, c.step) << c.rows;
        EXPECT_TRUE(scale.LabelTick);
        EXPECT_EQ(chart.categoryStep(), c.step);
    }
}

TEST_F(ChartFillTest, KeepsThePictureForPrintingAndLeavesTheClipboardAlone) {
    QApplication::clipboard()->setText("the student's own text");
    FillChart(&chart, lineTable(10, {[](int x) { return x * x; }}), codes({4, 0}), 20, 2, "x", "y");

    EXPECT_EQ(QApplication::clipboard()->text(), "the student's own text");
    const QImage kept = tavimo::ChartPicture(&chart);
    ASSERT_FALSE(kept.isNull());
    EXPECT_EQ(kept.size(), QSize(600, 400));
    EXPECT_EQ(tavimo::LastChartPicture(), kept);

    // A second chart's fill is the last picture; each chart keeps its own.
    ChartControl other;
    other.resize(300, 200);
    FillChart(&other, lineTable(3, {[](int x) { return -x; }}), codes({2}), 6, 1, "x", "y");
    EXPECT_EQ(tavimo::LastChartPicture().size(), QSize(300, 200));
    EXPECT_EQ(tavimo::ChartPicture(&chart), kept);

    tavimo::ClearChartPictures();
    EXPECT_TRUE(tavimo::LastChartPicture().isNull());
    EXPECT_TRUE(tavimo::ChartPicture(&chart).isNull());
}

TEST_F(ChartFillTest, ADestroyedChartLeavesNoPictureBehind) {
    auto* gone = new ChartControl;
    FillChart(gone, lineTable(2, {[](int x) { return x; }}), codes({1}), 4, 1, "x", "y");
    ASSERT_FALSE(tavimo::ChartPicture(gone).isNull());
    delete gone;
    FillChart(&chart, lineTable(2, {[](int x) { return x; }}), codes({1}), 4, 1, "x", "y");
    EXPECT_TRUE(tavimo::ChartPicture(gone).isNull());
}

// The picture is taken late (fills are many, prints few), but it is always
// the chart as that fill left it.
TEST_F(ChartFillTest, TheKeptPictureIsTheFilledChartWhateverComesAfter) {
    const ChartTable parabola = lineTable(10, {[](int x) { return x * x; }});
    const ChartTable line = lineTable(10, {[](int x) { return -3 * x; }});
    ChartControl same;
    same.resize(600, 400);
    FillChart(&same, parabola, codes({4}), 20, 1, "x", "y");
    const QImage asFilled = same.picture();

    struct Later {
        const char* name;
        std::function<void(ChartControl&)> act;
    };
    const Later laters[] = {
        {"new data", [&](ChartControl& c) { c.setChartData(line); }},
        {"axis title", [](ChartControl& c) { c.setAxisTitle(ChartControl::AxisX, "changed"); }},
        {"pen colour", [](ChartControl& c) { c.setPenColor(1, 255, 0, 0); }},
        {"shown", [](ChartControl& c) { c.show(); }},
    };
    for (const Later& later : laters) {
        ChartControl chart;
        chart.resize(600, 400);
        FillChart(&chart, parabola, codes({4}), 20, 1, "x", "y");
        later.act(chart);
        EXPECT_TRUE(tavimo::ChartPicture(&chart) == asFilled) << later.name;
        EXPECT_TRUE(tavimo::LastChartPicture() == asFilled) << later.name;
    }

    // A second fill replaces the first one's picture.
    ChartControl chart;
    chart.resize(600, 400);
    FillChart(&chart, line, codes({4}), 20, 1, "x", "y");
    FillChart(&chart, parabola, codes({4}), 20, 1, "x", "y");
    EXPECT_TRUE(tavimo::ChartPicture(&chart) == asFilled);
}

TEST_F(ChartFillTest, TheFirstRefusedStepEndsTheFill) {
    const ChartTable table = lineTable(5, {[](int x) { return x; }, [](int x) { return 2 * x; }});
    EXPECT_EQ(runtimeErrorOf([&] { FillChart(nullptr, table, codes({1, 2, 3}), 10, 3, "x", "y"); }), 91);

    // No row at all: refused at the row count, nothing else changes.
    EXPECT_EQ(runtimeErrorOf([&] { FillChart(&chart, table, codes({1, 2, 3}), 0, 3, "x", "y"); }), 380);
    EXPECT_EQ(chart.AxisTitle(ChartControl::AxisX), "");

    // A colour list one short of the columns: counts, titles and the first
    // colours are set, the data and the picture are not.
    const QColor third = chart.seriesStyle(3).penColor;
    EXPECT_EQ(runtimeErrorOf([&] { FillChart(&chart, table, codes({12, 9}), 10, 3, "x title", "y"); }), 9);
    EXPECT_EQ(chart.RowCount(), 10);
    EXPECT_EQ(chart.ColumnCount(), 3);
    EXPECT_EQ(chart.AxisTitle(ChartControl::AxisX), "x title");
    EXPECT_EQ(chart.seriesStyle(2).penColor, QColor(38, 53, 242));
    EXPECT_EQ(chart.seriesStyle(3).penColor, third);
    EXPECT_TRUE(chart.CategoryScale().Auto);
    EXPECT_FALSE(chart.value(1, 1).has_value());
    EXPECT_TRUE(tavimo::ChartPicture(&chart).isNull());
}

TEST(NextPowerOfTenTest, SmallestPowerOfTenAboveTheValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        double expected;
    } cases[] = {
        {0.5, 1},       {0, 1},           {-3, 1},        {nan, 1},
        {1, 10},         {9.99, 10},      {10, 100},      {99.9, 100},
        {4700, 10000},   {10000, 100000},  {5e11, 1e12}, {999999.9, 1e6},
        {999999999999.9, 1e12}, {99999999.99999999, 1e8},
    };
    for (const Case& c : cases) {
        double result = -42;
        tavimo::NextPowerOfTen(c.value, result);
        EXPECT_EQ(result, c.expected) << c.value;
    }
}

TEST(NextPowerOfTenTest, FromTenToTheTwelfthTheResultIsLeftAlone) {
    for (double value : {1e12, 2e12, std::numeric_limits<double>::infinity()}) {
        double result = 42;
        tavimo::NextPowerOfTen(value, result);
        EXPECT_EQ(result, 42) << value;
    }
}

}  // namespace chartfill_test
