#include "platform/chartcontrol.h"
#include "platform/runtimeerror.h"
#include "tests/common/testsupport.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QMouseEvent>
#include <QTextDocument>
#include <QValueAxis>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

using testing_support::runtimeErrorOf;

// The chart view inside the control; none fails the case.
QChartView& viewOf(ChartControl& chart) {
    return testing_support::found(chart.findChild<QChartView*>(), QStringLiteral("the chart view"));
}

// The Qt chart the control shows, brought up to date.
QChart* shownChart(ChartControl& chart) {
    chart.refresh();
    return viewOf(chart).chart();
}

std::vector<QLineSeries*> linesOf(QChart* chart) {
    std::vector<QLineSeries*> lines;
    for (QAbstractSeries* s : chart->series()) lines.push_back(qobject_cast<QLineSeries*>(s));
    return lines;
}

QCategoryAxis* categoryAxisOf(QChart* chart) {
    for (QAbstractAxis* a : chart->axes(Qt::Horizontal))
        if (auto* c = qobject_cast<QCategoryAxis*>(a)) return c;
    return nullptr;
}

// What a rich-text axis title or label reads as on the screen.
QString readAs(const QString& richText) {
    QTextDocument document;
    document.setHtml(QString(richText).remove(QChar(0x200B)));
    return document.toPlainText();
}

void writeColumn(ChartControl& chart, int column, const std::vector<QString>& values) {
    chart.setColumn(column);
    for (std::size_t i = 0; i < values.size(); ++i) {
        chart.setRow(static_cast<int>(i) + 1);
        chart.setData(values[i]);
    }
}

}  // namespace

TEST(ChartControlTest, StartsWithThreeEmptySeriesInDistinctColours) {
    ChartControl chart;
    EXPECT_EQ(chart.ColumnCount(), 3);
    EXPECT_GE(chart.RowCount(), 1);
    EXPECT_FALSE(chart.value(1, 1).has_value());
    EXPECT_NE(chart.seriesStyle(1).penColor, chart.seriesStyle(2).penColor);
    EXPECT_NE(chart.seriesStyle(2).penColor, chart.seriesStyle(3).penColor);
    EXPECT_EQ(chart.seriesStyle(1).penStyle, chartpen::Solid);
}

TEST(ChartControlTest, RefusedCountsLeaveTheTableAsItWas) {
    ChartControl chart;
    chart.setRowCount(4);
    writeColumn(chart, 2, {"1", "2", "3", "4"});
    struct Case {
        std::function<void()> step;
        int error;
    } cases[] = {
        {[&] { chart.setRowCount(0); }, 380},
        {[&] { chart.setRowCount(-200); }, 380},
        {[&] { chart.setRowCount(32768); }, 6},
        {[&] { chart.setColumnCount(0); }, 380},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runtimeErrorOf(c.step), c.error);
        EXPECT_EQ(chart.RowCount(), 4);
        EXPECT_EQ(chart.ColumnCount(), 3);
        EXPECT_EQ(chart.value(4, 2), 4.0);
    }
    // Growing keeps the cells and adds empty ones; shrinking drops the rest.
    chart.setRowCount(6);
    EXPECT_EQ(chart.value(3, 2), 3.0);
    EXPECT_FALSE(chart.value(6, 2).has_value());
    chart.setRowCount(2);
    chart.setRowCount(4);
    EXPECT_EQ(chart.value(2, 2), 2.0);
    EXPECT_FALSE(chart.value(3, 2).has_value());
}

TEST(ChartControlTest, CellsAreWrittenThroughRowColumnAndData) {
    ChartControl chart;
    chart.setRowCount(3);
    chart.setColumn(3);
    chart.setRow(2);
    chart.setData(" 12.5");
    chart.setRowLabel("-99");
    EXPECT_EQ(chart.value(2, 3), 12.5);
    EXPECT_EQ(chart.Data(), "12.5");
    EXPECT_EQ(chart.label(2), "-99");
    chart.setData("1E-05");
    EXPECT_EQ(chart.Data(), "1E-05");

    // A value that is no number leaves the cell as it was; an empty text empties it.
    EXPECT_EQ(runtimeErrorOf([&] { chart.setData("Sqr(-1)"); }), 13);
    EXPECT_DOUBLE_EQ(*chart.value(2, 3), 1e-5);
    chart.setData("");
    EXPECT_FALSE(chart.value(2, 3).has_value());
    EXPECT_EQ(chart.Data(), "");

    EXPECT_EQ(runtimeErrorOf([&] { chart.setRow(4); }), 380);
    EXPECT_EQ(runtimeErrorOf([&] { chart.setRow(0); }), 380);
    EXPECT_EQ(runtimeErrorOf([&] { chart.setColumn(4); }), 380);
    EXPECT_EQ(chart.Row(), 2);
    EXPECT_EQ(chart.Column(), 3);
}

TEST(ChartControlTest, ChartDataTakesTheTextColumnAsLabelsAndTheRestAsSeries) {
    ChartControl chart;
    chart.setPenColor(2, 38, 53, 242);
    chart.setStatLineFlags(1, statline::Mean);
    // Column 0 empty, column 1 the labels, columns 2 and 3 two series.
    ChartTable table(4, 3);
    for (int r = 0; r <= 4; ++r) {
        table(r, 1) = QString(" %1").arg(r);
        table(r, 2) = r * 10;
        table(r, 3) = r == 2 ? QVariant() : QVariant(float(r) / 2);
    }
    table(4, 3) = QStringLiteral("7.5");
    chart.setChartData(table);

    EXPECT_EQ(chart.RowCount(), 5);
    EXPECT_EQ(chart.ColumnCount(), 2);
    EXPECT_EQ(chart.label(1), " 0");
    EXPECT_EQ(chart.label(5), " 4");
    EXPECT_EQ(chart.value(4, 1), 30.0);
    EXPECT_EQ(chart.value(2, 2), 0.5);
    EXPECT_FALSE(chart.value(3, 2).has_value());
    EXPECT_EQ(chart.value(5, 2), 7.5);
    // Pens and statistics lines set before the data stay.
    EXPECT_EQ(chart.seriesStyle(2).penColor, QColor(38, 53, 242));
    EXPECT_EQ(chart.seriesStyle(1).statLineFlags, statline::Mean);
}

TEST(ChartControlTest, ChartDataWithoutTextColumnMakesEveryColumnASeries) {
    ChartControl chart;
    ChartTable table(1, 1);
    table(0, 0) = 1;
    table(0, 1) = 2;
    table(1, 0) = 3;
    table(1, 1) = QStringLiteral("no number");
    chart.setChartData(table);
    EXPECT_EQ(chart.ColumnCount(), 2);
    EXPECT_EQ(chart.label(1), "");
    EXPECT_EQ(chart.value(2, 1), 3.0);
    EXPECT_FALSE(chart.value(2, 2).has_value());
}

TEST(ChartControlTest, ChartDataWithoutRowsOrSeriesIsRefused) {
    ChartControl chart;
    chart.setRowCount(7);
    ChartTable onlyLabels(3, 1);
    for (int r = 0; r <= 3; ++r) onlyLabels(r, 1) = QString::number(r);
    const ChartTable tables[] = {ChartTable(), ChartTable(3, 2)};  // no rows; no values
    for (const ChartTable& table : tables) {
        EXPECT_EQ(runtimeErrorOf([&] { chart.setChartData(table); }), 380);
        EXPECT_EQ(chart.RowCount(), 7);
        EXPECT_EQ(chart.ColumnCount(), 3);
    }
    // A single text column is read as a series of numbers, not as labels alone.
    chart.setChartData(onlyLabels);
    EXPECT_EQ(chart.ColumnCount(), 1);
    EXPECT_EQ(chart.value(4, 1), 3.0);
}

TEST(ChartControlTest, TableOutsideItsBoundsRaisesSubscriptError) {
    ChartTable table(2, 3);
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.columnCount(), 4);
    EXPECT_EQ(runtimeErrorOf([&] { table(3, 0) = 1; }), 9);
    EXPECT_EQ(runtimeErrorOf([&] { table(0, -1) = 1; }), 9);
}

TEST(ChartControlTest, AxisTitlesAndCategoryScale) {
    ChartControl chart;
    chart.setAxisTitle(ChartControl::AxisX, "Equation 7.    y = -x   :   y < mx");
    chart.setAxisTitle(ChartControl::AxisY, "Ohms");
    EXPECT_EQ(chart.AxisTitle(0), "Equation 7.    y = -x   :   y < mx");
    EXPECT_EQ(chart.AxisTitle(1), "Ohms");
    EXPECT_EQ(runtimeErrorOf([&] { chart.setAxisTitle(2, "z"); }), 380);

    chart.setRowCount(200);
    EXPECT_TRUE(chart.CategoryScale().Auto);
    EXPECT_EQ(chart.categoryStep(), 20);  // about ten labels by itself
    chart.setCategoryScaleAuto(false);
    chart.setDivisionsPerLabel(7);
    chart.setDivisionsPerTick(7);
    chart.setLabelTick(true);
    EXPECT_EQ(chart.categoryStep(), 7);
    EXPECT_EQ(chart.CategoryScale().DivisionsPerTick, 7);
    EXPECT_EQ(runtimeErrorOf([&] { chart.setDivisionsPerLabel(0); }), 380);
    EXPECT_EQ(runtimeErrorOf([&] { chart.setDivisionsPerTick(-1); }), 380);
    EXPECT_EQ(chart.CategoryScale().DivisionsPerLabel, 7);

    QChart* shown = shownChart(chart);
    // Shown as written: every blank kept, nothing taken for markup.
    EXPECT_EQ(readAs(shown->axes(Qt::Horizontal).first()->titleText()),
              "Equation 7.    y = -x   :   y < mx");
    EXPECT_EQ(readAs(shown->axes(Qt::Vertical).first()->titleText()), "Ohms");
}

TEST(ChartControlTest, RefusedSeriesSettings) {
    ChartControl chart;
    struct Case {
        const char* what;
        std::function<void()> step;
        int error;
    } cases[] = {
        {"series 0", [&] { chart.setPenColor(0, 1, 2, 3); }, 9},
        {"series 4", [&] { chart.setPenStyle(4, 1); }, 9},
        {"red 256", [&] { chart.setPenColor(1, 256, 0, 0); }, 380},
        {"blue -1", [&] { chart.setStatLineColor(1, 0, 0, -1); }, 380},
        {"style 6", [&] { chart.setPenStyle(1, 6); }, 380},
        {"width -1", [&] { chart.setPenWidth(1, -1); }, 380},
        {"flags 32", [&] { chart.setStatLineFlags(1, 32); }, 380},
        {"style of two statistics", [&] { chart.setStatLineStyle(1, 3, 2); }, 380},
        {"stat style 9", [&] { chart.setStatLineStyle(1, statline::Mean, 9); }, 380},
    };
    const ChartSeriesStyle before = chart.seriesStyle(1);
    for (const Case& c : cases) EXPECT_EQ(runtimeErrorOf(c.step), c.error) << c.what;
    EXPECT_EQ(chart.seriesStyle(1).penColor, before.penColor);
    EXPECT_EQ(chart.seriesStyle(1).penStyle, before.penStyle);
    EXPECT_EQ(chart.seriesStyle(1).statLineFlags, 0);
    EXPECT_TRUE(chart.seriesStyle(1).statLineStyles.empty());

    chart.setStatLineStyle(2, statline::Regression, chartpen::Dashed);
    EXPECT_EQ(chart.seriesStyle(2).statLineStyle(statline::Regression), chartpen::Dashed);
    EXPECT_EQ(chart.seriesStyle(2).statLineStyle(statline::Minimum), chartpen::Solid);
}

TEST(ChartControlTest, SeriesStatisticsOfThePlottedValues) {
    ChartControl chart;
    chart.setRowCount(9);
    // Population standard deviation: 2, 4, 4, 4, 5, 5, 7, 9 has mean 5 and sd 2.
    writeColumn(chart, 1, {"2", "4", "4", "", "4", "5", "5", "7", "9"});
    ChartSeriesStatistics s = chart.statistics(1);
    EXPECT_EQ(s.count, 8);
    EXPECT_DOUBLE_EQ(s.minimum, 2);
    EXPECT_DOUBLE_EQ(s.maximum, 9);
    EXPECT_DOUBLE_EQ(s.mean, 5);
    EXPECT_DOUBLE_EQ(s.standardDeviation, 2);

    // A straight line is its own trend line, gaps and all: y = 3x + 1 from row 1 at x 0.
    writeColumn(chart, 2, {"1", "4", "", "10", "13", "", "", "22", "25"});
    s = chart.statistics(2);
    EXPECT_NEAR(s.slope, 3, 1e-12);
    EXPECT_NEAR(s.intercept, 1, 1e-12);

    // Scattered points: least squares over (0, 1), (1, 3), (2, 2) gives y = 0.5x + 1.5.
    writeColumn(chart, 3, {"1", "3", "2"});
    s = chart.statistics(3);
    EXPECT_NEAR(s.slope, 0.5, 1e-12);
    EXPECT_NEAR(s.intercept, 1.5, 1e-12);
    EXPECT_EQ(runtimeErrorOf([&] { chart.statistics(4); }), 9);
}

TEST(ChartControlTest, DrawsOneLineForEachRunOfValuesInThePenOfItsSeries) {
    ChartControl chart;
    chart.setRowCount(6);
    chart.setColumnCount(2);
    chart.setPenColor(1, 255, 0, 0);
    chart.setPenStyle(2, chartpen::None);
    writeColumn(chart, 1, {"1", "2", "", "4", "5", "6"});
    writeColumn(chart, 2, {"7", "7", "7"});
    const auto lines = linesOf(shownChart(chart));
    // Series 1 breaks at its empty cell; series 2 draws no line at all.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->points(), (QList<QPointF>{{0, 1}, {1, 2}}));
    EXPECT_EQ(lines[1]->points(), (QList<QPointF>{{3, 4}, {4, 5}, {5, 6}}));
    EXPECT_EQ(lines[0]->pen().color(), QColor(255, 0, 0));

    auto* yAxis = qobject_cast<QValueAxis*>(shownChart(chart)->axes(Qt::Vertical).first());
    EXPECT_LE(yAxis->min(), 1);
    EXPECT_GE(yAxis->max(), 6);
}

TEST(ChartControlTest, DrawsTheChosenStatisticsLinesInTheirStyles) {
    ChartControl chart;
    chart.setRowCount(3);
    chart.setColumnCount(1);
    writeColumn(chart, 1, {"1", "3", "2"});
    chart.setStatLineColor(1, 0, 255, 0);
    chart.setStatLineFlags(1, statline::Mean | statline::StandardDeviation | statline::Regression);
    chart.setStatLineStyle(1, statline::Mean, chartpen::Dotted);
    chart.setStatLineStyle(1, statline::Regression, chartpen::DashDot);
    const auto lines = linesOf(shownChart(chart));
    ASSERT_EQ(lines.size(), 5u);  // the series, the mean, two deviation lines, the trend
    EXPECT_EQ(lines[1]->points(), (QList<QPointF>{{0, 2}, {2, 2}}));
    EXPECT_EQ(lines[1]->pen().style(), Qt::DotLine);
    EXPECT_EQ(lines[1]->pen().color(), QColor(0, 255, 0));
    const double sd = std::sqrt(2.0 / 3.0);
    EXPECT_NEAR(lines[2]->points()[0].y(), 2 - sd, 1e-12);
    EXPECT_NEAR(lines[3]->points()[0].y(), 2 + sd, 1e-12);
    EXPECT_EQ(lines[4]->points(), (QList<QPointF>{{0, 1.5}, {2, 2.5}}));
    EXPECT_EQ(lines[4]->pen().style(), Qt::DashDotLine);
}

TEST(ChartControlTest, CategoryLabelsEveryStepEvenWhenLabelsRepeat) {
    ChartControl chart;
    ChartTable table(11, 2);
    for (int r = 0; r <= 11; ++r) {
        table(r, 1) = QString(" %1").arg(r % 4 + 1);  // quarters 1, 2, 3, 4, 1, ...
        table(r, 2) = r;
    }
    chart.setChartData(table);
    chart.setCategoryScaleAuto(false);
    chart.setDivisionsPerLabel(1);
    QCategoryAxis* axis = categoryAxisOf(shownChart(chart));
    ASSERT_NE(axis, nullptr);
    const QStringList labels = axis->categoriesLabels();
    ASSERT_EQ(labels.size(), 12);
    for (int r = 0; r < 12; ++r) {
        EXPECT_EQ(readAs(labels[r]), QString::number(r % 4 + 1));
        EXPECT_EQ(axis->endValue(labels[r]), r);
    }

    chart.setDivisionsPerLabel(5);
    axis = categoryAxisOf(shownChart(chart));
    EXPECT_EQ(axis->categoriesLabels().size(), 3);  // rows 1, 6 and 11
    EXPECT_EQ(axis->endValue(axis->categoriesLabels()[2]), 10);
}

TEST(ChartControlTest, EditCopyPutsThePictureOnTheClipboard) {
    ChartControl chart;
    chart.resize(500, 300);
    writeColumn(chart, 1, {"1", "5", "2"});
    QApplication::clipboard()->setText("before");
    chart.EditCopy();
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), QSize(500, 300));
    // A chart never given a size of its own still gives a usable picture.
    QWidget parent;
    ChartControl unsized(&parent);
    EXPECT_GE(unsized.picture().width(), 320);
}

TEST(ChartControlTest, ClickOnTheChartIsReported) {
    ChartControl chart;
    chart.resize(300, 200);
    chart.show();  // mouse events reach shown charts only
    int clicks = 0;
    QObject::connect(&chart, &ChartControl::Click, [&] { ++clicks; });
    QWidget* viewport = viewOf(chart).viewport();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QApplication::sendEvent(viewport, &release);
    EXPECT_EQ(clicks, 1);
}

// Whole category labels of a week chart in a chart of the graph window's
// standard size: the chart shows a label that does not fit as "...".
TEST(ChartControlTest, CrowdedCategoryLabelsStayWhole) {
    for (int rows : {5, 21, 51}) {
        SCOPED_TRACE(rows);
        ChartControl chart;
        chart.resize(526, 342);
        ChartTable table(rows - 1, 2);
        for (int r = 0; r < rows; ++r) {
            table(r, 1) = QString(" %1").arg(r);
            table(r, 2) = r % 7;
        }
        chart.setChartData(table);
        chart.setCategoryScaleAuto(false);
        chart.setDivisionsPerLabel(rows > 21 ? 5 : 1);
        const QImage picture = chart.picture();
        ASSERT_FALSE(picture.isNull());
        QStringList shown;
        for (QGraphicsItem* item : shownChart(chart)->scene()->items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
                shown << text->toPlainText();
        EXPECT_TRUE(shown.contains(QString::number(rows - 1))) << shown.join(u',').toStdString();
        for (const QString& t : shown) EXPECT_FALSE(t.endsWith(QStringLiteral("..."))) << t.toStdString();
    }
}

namespace {

// A reactance chart's table: 51 rows of frequencies from 0Hz to 10kHz.
ChartTable frequencyTable(double scale) {
    ChartTable table(50, 2);
    for (int r = 0; r <= 50; ++r) {
        const double hertz = r * 200.0;
        table(r, 1) = hertz < 1000 ? QStringLiteral("%1Hz").arg(hertz) : QStringLiteral("%1kHz").arg(hertz / 1000);
        if (r > 0) table(r, 2) = scale / hertz;
    }
    return table;
}

void fillFrequencies(ChartControl& chart, double scale) {
    chart.setChartData(frequencyTable(scale));
    chart.setCategoryScaleAuto(false);
    chart.setDivisionsPerLabel(5);
    chart.setDivisionsPerTick(5);
}

QStringList shownTexts(ChartControl& chart) {
    QStringList shown;
    for (QGraphicsItem* item : viewOf(chart).scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) shown << text->toPlainText();
    return shown;
}

// Where the ink of each shown category label lies across the chart, left to right.
struct ShownLabel {
    QString text;
    double left;
    double right;
};

std::vector<ShownLabel> shownCategoryLabels(ChartControl& chart) {
    QStringList labels;
    for (int r = 1; r <= chart.RowCount(); r += chart.categoryStep()) labels << chart.label(r).trimmed();
    std::vector<ShownLabel> shown;
    for (QGraphicsItem* item : viewOf(chart).scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || !labels.contains(text->toPlainText())) continue;
        const double centre = text->sceneBoundingRect().center().x();
        const double half = QFontMetricsF(text->font()).horizontalAdvance(text->toPlainText()) / 2;
        shown.push_back({text->toPlainText(), centre - half, centre + half});
    }
    std::sort(shown.begin(), shown.end(), [](const ShownLabel& a, const ShownLabel& b) { return a.left < b.left; });
    return shown;
}

// Every label shown whole, inside the chart and clear of its neighbours.
void expectLabelsWholeAndApart(ChartControl& chart) {
    const std::vector<ShownLabel> shown = shownCategoryLabels(chart);
    ASSERT_EQ(int(shown.size()), (chart.RowCount() - 1) / chart.categoryStep() + 1);
    EXPECT_EQ(shown.back().text, chart.label((chart.RowCount() - 1) / chart.categoryStep() * chart.categoryStep() + 1).trimmed());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i].text.toStdString());
        EXPECT_GE(shown[i].left, 0);
        EXPECT_LE(shown[i].right, chart.width());
        if (i > 0) {
            EXPECT_GT(shown[i].left, shown[i - 1].right);
        }
    }
}

int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) n += x.pixel(col, row) != y.pixel(col, row);
    return n;
}

}  // namespace

// The last frequency of a reactance chart at the widths of the program's
// charts (the graph window's large and standard charts, the graphing window's
// chart): every label whole.
class FrequencyLabels : public ::testing::TestWithParam<int> {};

constexpr int StandardGraphChart = 526;

TEST_P(FrequencyLabels, StayWholeAtTheChartsWidth) {
    QWidget window;
    ChartControl chart(&window);
    chart.setGeometry(0, 0, GetParam(), 342);
    window.resize(GetParam(), 342);
    window.show();
    fillFrequencies(chart, 1e6);
    QApplication::processEvents();
    const QStringList shown = shownTexts(chart);
    for (const char* label : {"0Hz", "5kHz", "10kHz"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(label))) << label << ": " << shown.join(u',').toStdString();
    expectLabelsWholeAndApart(chart);

    // Frequencies of more digits.
    ChartTable wider(50, 2);
    for (int r = 0; r <= 50; ++r) {
        wider(r, 1) = QStringLiteral("%1kHz").arg(r * 2);
        if (r > 0) wider(r, 2) = 1.0 / r;
    }
    chart.setChartData(wider);
    QApplication::processEvents();
    EXPECT_TRUE(shownTexts(chart).contains(QStringLiteral("100kHz")));
    expectLabelsWholeAndApart(chart);

    // The chart made narrower, as the graph window at the standard size: the
    // labels fit the new width.
    chart.setGeometry(0, 0, StandardGraphChart, 342);
    QApplication::processEvents();
    expectLabelsWholeAndApart(chart);
}

INSTANTIATE_TEST_SUITE_P(Widths, FrequencyLabels, ::testing::Values(790, 600, StandardGraphChart),
                         [](const ::testing::TestParamInfo<int>& info) { return "Width" + std::to_string(info.param); });

// A picture taken at once after the chart is filled again shows the new
// chart alone: no grid line, label or title of the chart before it.
class PictureAfterARefill : public ::testing::TestWithParam<bool> {};

TEST_P(PictureAfterARefill, EqualsTheChartOnceSettled) {
    const bool shown = GetParam();
    QWidget window;
    ChartControl chart(&window);
    chart.setGeometry(0, 0, 526, 342);
    window.resize(526, 342);
    if (shown) window.show();
    fillFrequencies(chart, 1e6);
    chart.setAxisTitle(ChartControl::AxisY, QStringLiteral("Ohms"));
    QApplication::processEvents();
    (void)chart.picture();
    // Other values and another unit: the axes change their numbers.
    fillFrequencies(chart, 3.3e8);
    chart.setAxisTitle(ChartControl::AxisY, QStringLiteral("kOhms"));
    const QImage atOnce = chart.picture();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QImage settled = chart.picture();
    EXPECT_EQ(differingPixels(atOnce, settled), 0);
    if (shown) {
        EXPECT_EQ(differingPixels(atOnce, chart.grab().toImage()), 0) << "the chart as its window shows it";
    }
}

INSTANTIATE_TEST_SUITE_P(ShownAndHidden, PictureAfterARefill, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Shown" : "Hidden"; });
