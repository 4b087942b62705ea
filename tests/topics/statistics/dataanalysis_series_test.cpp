// The moving-average and seasonality pages and their charts in the graph
// window, driven from the contents tree, the keypad and the toolbar on
// scripted random draws; averages and the least-squares fit are worked again
// here from the data.
#include "tests/topics/statistics/statisticsfixture.h"

#include "library/draw.h"
#include "platform/printer.h"
#include "shell/plotform.h"
#include "shell/toolbarcommand.h"
#include "topics/statistics/dataanalysis.h"

#include <QClipboard>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

using namespace tavimo;

namespace dataanalysis_series_test {

using namespace statisticstest;

class SeriesPages : public StatisticsPages {
protected:
    static Plotform& graph() { return platform::instance<Plotform>(); }
    // The chart's value at a row (from 1) and series.
    static double chartValue(int row, int series) {
        platform::ChartControl& chart = *graph().MSChart1;
        chart.setRow(row);
        chart.setColumn(series);
        return chart.Data().toDouble();
    }
};

// ---- Moving average ----------------------------------------------------------------------

TEST_F(SeriesPages, ChartCarriesEachAverageOnTheMiddleWeekOfItsRun) {
    DataAnalysis& w = openSub(11);
    std::vector<float> draws;
    for (int i = 0; i <= 20; ++i) draws.push_back(static_cast<float>((i * 7 % 11) / 11.0));
    draws.push_back(0.5f);  // the example week
    script(w, draws);
    w.Trigger(0).click();

    Plotform& plot = graph();
    EXPECT_FALSE(plot.isShown());
    EXPECT_EQ(plot.Caption(), QStringLiteral("DATA ANALYSIS:   Moving Average."));
    platform::ChartControl& chart = *plot.MSChart1;
    ASSERT_EQ(chart.RowCount(), 20);  // weeks 1 to 20, as the table lists them
    ASSERT_EQ(chart.ColumnCount(), 2);
    EXPECT_EQ(chart.AxisTitle(platform::ChartControl::AxisX), QStringLiteral("Weeks"));
    EXPECT_EQ(chart.AxisTitle(platform::ChartControl::AxisY), QStringLiteral("Data"));
    EXPECT_EQ(chart.seriesStyle(1).penColor, QColor(5, 13, 168));  // the chart's colour 1
    EXPECT_EQ(chart.seriesStyle(2).penColor, QColor(65, 196, 57));  // and colour 2
    EXPECT_NE(find(*w.Picture1, QStringLiteral("5 weeks")), nullptr);
    for (int week = 1; week <= 20; ++week) {
        const double data = 25 * draws[static_cast<std::size_t>(week)] + week / 20.0;
        chart.setRow(week);
        EXPECT_EQ(chart.RowLabel().trimmed(), QString::number(week));
        EXPECT_NEAR(chartValue(week, 1), data, 1e-4) << week;
        // A 5-week average exists only where a run of weeks 1 to 20 centres:
        // weeks 3 to 18. Elsewhere the line has a gap.
        if (week >= 3 && week <= 18) {
            double expected = 0;
            for (int k = week - 2; k <= week + 2; ++k) expected += 25 * draws[static_cast<std::size_t>(k)] + k / 20.0;
            expected /= 5;
            EXPECT_NEAR(chartValue(week, 2), expected, 1e-4) << week;
        } else {
            EXPECT_FALSE(chart.value(week, 2).has_value()) << week;
        }
    }
    // The legend in the chart's two colours, at the standard size.
    const platform::DrawItem* weekly = find(*plot.Picture1, QStringLiteral("Weekly data"));
    const platform::DrawItem* moving = find(*plot.Picture1, QStringLiteral("Moving average"));
    ASSERT_NE(weekly, nullptr);
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(weekly->colour, ColourFromCode(1));
    EXPECT_EQ(moving->colour, ColourFromCode(2));
    EXPECT_DOUBLE_EQ(weekly->fontSize, 9);
}

struct WeeksCase {
    const char* name;
    int weeks;
    int points;
    float exampleDraw;
};

class ExampleWeeks : public SeriesPages, public ::testing::WithParamInterface<WeeksCase> {};

TEST_P(ExampleWeeks, ExampleLiesInTheSeriesAndAddsUp) {
    const WeeksCase& c = GetParam();
    DataAnalysis& w = openSub(11);
    platform::clearMsgBoxLog();
    if (c.weeks > 20) enter(w, QString::number(c.weeks), 0);
    enter(w, QString::number(c.points), 1);
    if (c.weeks < 20) enter(w, QString::number(c.weeks), 0);
    EXPECT_TRUE(platform::msgBoxLog().empty());
    ASSERT_FLOAT_EQ(w.WeekCount, c.weeks);
    ASSERT_FLOAT_EQ(w.AveragePoints, c.points);

    std::vector<float> draws;
    for (int i = 0; i <= c.weeks; ++i) draws.push_back(static_cast<float>((i * 5 % 13) / 13.0));
    draws.push_back(c.exampleDraw);
    script(w, draws);
    w.Trigger(0).click();
    const int week = w.ExampleWeek;
    EXPECT_GE(week, c.points + 1);
    EXPECT_LE(week, c.weeks);

    // "Sum for week w = S(w - 1) + (data(w) - data(w - P)) = S(w)"
    const QRegularExpression pattern(QStringLiteral(
        R"(^Sum for week (\d+) = ([\d.]+) \+ \(([\d.]+) - ([\d.]+)\) = ([\d.]+)$)"));
    QRegularExpressionMatch m;
    for (const QString& t : texts(*w.Calcbox))
        if (const auto found = pattern.match(t); found.hasMatch()) m = found;
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(m.captured(1).toInt(), week);
    const double previous = m.captured(2).toDouble(), in = m.captured(3).toDouble(), out = m.captured(4).toDouble(),
                 sum = m.captured(5).toDouble();
    EXPECT_NEAR(previous + in - out, sum, 1e-9);
    // Each figure from the series as the table shows it: a run's sum is the
    // sum of its data to two decimals.
    const auto shown = [&](int k) { return std::round(w.WeeklyData[static_cast<std::size_t>(k)] * 100.0) / 100; };
    auto runSum = [&](int end) {
        double s = 0;
        for (int k = end - c.points + 1; k <= end; ++k) s += shown(k);
        return s;
    };
    EXPECT_NEAR(previous, runSum(week - 1), 1e-9);
    EXPECT_NEAR(sum, runSum(week), 1e-9);
    EXPECT_NEAR(in, shown(week), 1e-9);
    EXPECT_NEAR(out, shown(week - c.points), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ExampleWeeks,
    ::testing::Values(WeeksCase{"W20P5Low", 20, 5, 0.0f}, WeeksCase{"W20P5High", 20, 5, 0.9999f},
                      WeeksCase{"W20P10High", 20, 10, 0.9999f}, WeeksCase{"W15P5High", 15, 5, 0.9999f},
                      WeeksCase{"W50P40High", 50, 40, 0.9999f}, WeeksCase{"W50P40Low", 50, 40, 0.0f},
                      WeeksCase{"W50P6Middle", 50, 6, 0.5f}),
    [](const ::testing::TestParamInfo<WeeksCase>& info) { return std::string(info.param.name); });

TEST_F(SeriesPages, NoPointsStaysTenBelowWeeks) {
    DataAnalysis& w = openSub(11);
    EXPECT_EQ(w.SelectButton(1).text(), QStringLiteral("No points"));
    platform::clearMsgBoxLog();
    enter(w, QStringLiteral("20"), 1);  // as many points as weeks
    EXPECT_FLOAT_EQ(w.AveragePoints, 10);
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Input range limited."));
    enter(w, QStringLiteral("3"), 1);
    EXPECT_FLOAT_EQ(w.AveragePoints, 5);
    enter(w, QStringLiteral("12"), 0);  // weeks below points + 10
    EXPECT_FLOAT_EQ(w.WeekCount, 15);
    enter(w, QStringLiteral("80"), 0);
    EXPECT_FLOAT_EQ(w.WeekCount, 50);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("50"));
}

struct LongSeriesCase {
    const char* name;
    int weeks;
    int points = 5;
};

class LongSeries : public SeriesPages, public ::testing::WithParamInterface<LongSeriesCase> {};

// The table shows the weeks that fit on the page, every row inside it; the
// weeks it leaves out are counted on the line under it.
TEST_P(LongSeries, ShowsTheRowsThatFitAndCountsTheRest) {
    const LongSeriesCase& c = GetParam();
    DataAnalysis& w = openSub(11);
    enter(w, QString::number(c.weeks), 0);
    enter(w, QString::number(c.points), 1);
    ASSERT_FLOAT_EQ(w.WeekCount, c.weeks);
    ASSERT_FLOAT_EQ(w.AveragePoints, c.points);
    const platform::PictureBox& box = *w.Picture1;
    const double bottom = box.ScaleTop() + box.ScaleHeight();
    const double lineHeight = 12 * YScale;
    // Week numbers end at x 90 (70 with the page's offset of 20), in blue.
    std::vector<int> weeks;
    for (const platform::DrawItem* t : column(box, 90))
        if (t->colour == ColourFromCode(9)) weeks.push_back(t->text.toInt());
    ASSERT_FALSE(weeks.empty());
    for (std::size_t k = 0; k < weeks.size(); ++k) EXPECT_EQ(weeks[k], static_cast<int>(k) + 1);
    for (const platform::DrawItem* t : box.drawnTexts())
        EXPECT_LE(t->p1.y() + lineHeight, bottom) << t->text.toStdString();
    const QRegularExpression more(QStringLiteral(R"(^\.\.\. and (\d+) more weeks, shown in the graph\.$)"));
    int counted = 0;
    for (const QString& t : texts(box))
        if (const auto m = more.match(t); m.hasMatch()) counted = m.captured(1).toInt();
    EXPECT_EQ(static_cast<int>(weeks.size()) + counted, c.weeks);
    if (counted == 0) {
        EXPECT_EQ(static_cast<int>(weeks.size()), c.weeks);
    }
}

INSTANTIATE_TEST_SUITE_P(Weeks, LongSeries,
                         ::testing::Values(LongSeriesCase{"Twenty", 20}, LongSeriesCase{"TwentyFour", 24},
                                           LongSeriesCase{"TwentyFive", 25}, LongSeriesCase{"Fifty", 50},
                                           LongSeriesCase{"FiftyInRunsOfForty", 50, 40}),
                         [](const ::testing::TestParamInfo<LongSeriesCase>& info) { return std::string(info.param.name); });

struct MiddleCase {
    const char* name;
    int points;
    double firstY;  // of the first average, before the vertical scale
};

class AverageRows : public SeriesPages, public ::testing::WithParamInterface<MiddleCase> {};

TEST_P(AverageRows, AverageStandsAgainstTheMiddleOfItsRun) {
    const MiddleCase& c = GetParam();
    DataAnalysis& w = openSub(11);
    if (c.points != 5) enter(w, QString::number(c.points), 1);
    std::vector<float> draws(22, 0.2f);
    script(w, draws);
    w.Trigger(0).click();
    // The averages end at x 270 (with the page's offset 20), one a run; the
    // first stands against the middle of weeks 1 to P.
    std::vector<const platform::DrawItem*> averages;
    for (const platform::DrawItem* t : column(*w.Picture1, 290))
        if (t->colour == ColourFromCode(2)) averages.push_back(t);
    ASSERT_EQ(averages.size(), static_cast<std::size_t>(20 - c.points + 1));
    const double middleOfWeeks = ((12 * 1 + 20) + (12 * c.points + 20)) / 2.0;
    EXPECT_DOUBLE_EQ(c.firstY, middleOfWeeks);
    EXPECT_NEAR(averages[0]->p1.y(), std::round(c.firstY * YScale), 0.5);
    EXPECT_NEAR(averages.back()->p1.y(), std::round((c.firstY + 12 * (20 - c.points)) * YScale), 0.5);
    // 25 x 0.2 plus the drift of i / 20: the average of weeks 1 to P.
    EXPECT_NEAR(averages[0]->text.toDouble(), 5 + (1 + c.points) / 2.0 / 20, 0.006);
}

INSTANTIATE_TEST_SUITE_P(Points, AverageRows,
                         ::testing::Values(MiddleCase{"OddOnTheMiddleRow", 5, 56},
                                           MiddleCase{"EvenBetweenTheMiddleRows", 6, 62}),
                         [](const ::testing::TestParamInfo<MiddleCase>& info) { return std::string(info.param.name); });

// ---- Seasonality -------------------------------------------------------------------------

TEST_F(SeriesPages, EvenDrawsGiveAnExactTrend) {
    DataAnalysis& w = openSub(12);
    enter(w, QStringLiteral("4"));
    script(w, {0.5f});
    w.Trigger(0).click();
    for (const char* y : {".5", "1", "1.5", "2"}) EXPECT_NE(find(*w.Picture1, QString::fromLatin1(y)), nullptr) << y;
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("= 0.50")), 2);  // m and c
    // Deviations of 0 in the table and by quarter on Calcbox, with their averages.
    const auto deviations = column(*w.Picture1, 637);
    ASSERT_EQ(deviations.size(), 4u);
    for (const platform::DrawItem* d : deviations) EXPECT_EQ(d->text, QStringLiteral("0"));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(column(*w.Calcbox, 100 * k + 70).size(), 2u) << k;
    EXPECT_NE(find(*w.Calcbox, QStringLiteral("Qrt. Avg.")), nullptr);
    // The example quarter: draw .5 gives Q = 2.
    EXPECT_NE(find(*w.Calcbox, QStringLiteral("Year 2000, Qrt.3 = 0.50 ") + QChar(0x00D7) +
                                   QStringLiteral(" 2 + 0.50 = 1.5")),
              nullptr);
}

struct QuartersCase {
    const char* name;
    int quarters;
    int sumY;
    int averageY;
    const char* sumX;  // 0 + 1 + ... + (quarters - 1)
};

class QuarterRows : public SeriesPages, public ::testing::WithParamInterface<QuartersCase> {};

TEST_P(QuarterRows, LeastSquaresAndQuarterlyAveragesMatchTheData) {
    const QuartersCase& c = GetParam();
    DataAnalysis& w = openSub(12);
    if (c.quarters != 12) enter(w, QString::number(c.quarters));
    const int n = c.quarters;
    // The fit, worked from deviations about the means.
    double mx = 0, my = 0;
    for (int i = 0; i < n; ++i) {
        mx += i;
        my += w.QuarterlyData[static_cast<std::size_t>(i)];
    }
    mx /= n;
    my /= n;
    double sxy = 0, sxx = 0;
    for (int i = 0; i < n; ++i) {
        sxy += (i - mx) * (w.QuarterlyData[static_cast<std::size_t>(i)] - my);
        sxx += (i - mx) * (i - mx);
    }
    const double m = std::round(sxy / sxx * 100) / 100;
    const double intercept = std::round((my - m * mx) * 100) / 100;
    // c is worked from the m the page rounded (which may lie a unit of the
    // last place from this fit's m when the slope lies on a half).
    std::vector<double> shown;  // "= m" and "= c" under the formulas
    for (const QString& t : texts(*w.Picture1))
        if (t.startsWith(QLatin1String("= "))) shown.push_back(valueOf(t.mid(2)));
    ASSERT_EQ(shown.size(), 2u);
    // The page works in single precision and shows two decimals: a value
    // that lies on a half of the last place may round either way.
    constexpr double LastPlace = 0.0101;
    EXPECT_NEAR(shown[0], m, LastPlace);
    EXPECT_NEAR(shown[1], std::round((my - shown[0] * mx) * 100) / 100, LastPlace);
    EXPECT_NEAR(shown[1], intercept, LastPlace + std::abs(shown[0] - m) * mx);

    // Sum row and the averages row where the table ends.
    const platform::DrawItem* sumX = find(*w.Picture1, QString::fromLatin1(c.sumX));
    ASSERT_NE(sumX, nullptr);
    bool sumRow = false;
    for (const platform::DrawItem* t : column(*w.Picture1, 260))
        sumRow = sumRow || (t->text == sumX->text && std::abs(t->p1.y() - std::round(c.sumY * YScale)) < 0.5);
    EXPECT_TRUE(sumRow);
    const platform::DrawItem* avg = find(*w.Calcbox, QStringLiteral("Qrt. Avg."));
    ASSERT_NE(avg, nullptr);
    EXPECT_DOUBLE_EQ(avg->p1.y(), c.averageY);

    // Each quarter's average deviation from the trend the page shows (its m
    // and c, each within a unit of the last place of the fit above), over
    // the years listed.
    for (int k = 1; k <= 4; ++k) {
        double total = 0;
        int count = 0;
        for (int i = k - 1; i < n; i += 4) {
            total += w.QuarterlyData[static_cast<std::size_t>(i)] - static_cast<float>(shown[0] * i + shown[1]);
            ++count;
        }
        const auto listed = column(*w.Calcbox, 100 * k + 70);
        ASSERT_EQ(listed.size(), static_cast<std::size_t>(count + 1)) << k;  // and the average
        EXPECT_NEAR(valueOf(listed.back()->text), total / count, LastPlace) << k;
        EXPECT_DOUBLE_EQ(listed.back()->p1.y(), c.averageY) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, QuarterRows,
                         ::testing::Values(QuartersCase{"Four", 4, 80, 200, "6"}, QuartersCase{"Six", 6, 104, 215, "15"},
                                           QuartersCase{"Twelve", 12, 176, 230, "66"},
                                           QuartersCase{"Sixteen", 16, 224, 245, "120"}),
                         [](const ::testing::TestParamInfo<QuartersCase>& info) { return std::string(info.param.name); });

TEST_F(SeriesPages, SeasonalChartShowsDeviationsAndTrendByQuarter) {
    DataAnalysis& w = openSub(12);
    enter(w, QStringLiteral("6"));
    Plotform& plot = graph();
    EXPECT_EQ(plot.Caption(), QStringLiteral("DATA ANALYSIS:   Seasonality."));
    platform::ChartControl& chart = *plot.MSChart1;
    ASSERT_EQ(chart.RowCount(), 6);
    ASSERT_EQ(chart.ColumnCount(), 2);
    EXPECT_EQ(chart.AxisTitle(platform::ChartControl::AxisX), QStringLiteral("Quarters"));
    EXPECT_EQ(chart.seriesStyle(1).penColor, QColor(132, 134, 51));  // deviations: the chart's colour 6
    EXPECT_EQ(chart.seriesStyle(2).penColor, QColor(75, 129, 95));   // trend: colour 3
    const QString quarters[6] = {"1", "2", "3", "4", "1", "2"};
    for (int row = 1; row <= 6; ++row) {
        chart.setRow(row);
        EXPECT_EQ(chart.RowLabel().trimmed(), quarters[row - 1]);
        // Deviation plus trend is the quarter's value.
        EXPECT_NEAR(chartValue(row, 1) + chartValue(row, 2), w.QuarterlyData[static_cast<std::size_t>(row - 1)], 1e-5);
    }
    const platform::DrawItem* trend = find(*plot.Picture1, QStringLiteral("Trend line"));
    ASSERT_NE(trend, nullptr);
    EXPECT_EQ(trend->colour, ColourFromCode(3));
    EXPECT_EQ(testing_support::drawnText(*plot.Picture1, QStringLiteral("Deviations")).colour, ColourFromCode(6));
}

// ---- The graph window --------------------------------------------------------------------

TEST_F(SeriesPages, ShowGraphShowsTheChartOfTheChosenPage) {
    for (int sub : {11, 12}) {
        SCOPED_TRACE(sub);
        DataAnalysis& w = openSub(sub);
        EXPECT_FALSE(graph().isShown());
        RunToolbarCommand(ToolGraph);
        EXPECT_TRUE(graph().isShown());
        EXPECT_EQ(graph().Caption(), w.Caption());
        // Choosing a sub-topic unloads the graph window; a page without a
        // chart leaves it unloaded.
        openSub(7);
        EXPECT_EQ(platform::loadedInstance<Plotform>(), nullptr);
        EXPECT_EQ(ToolbarMask[78], 15);
    }
}

TEST_F(SeriesPages, DrawingKeepsTheZoomStepAtEveryStep) {
    for (int sub : {11, 12}) {
        DataAnalysis& w = openSub(sub);
        for (float zoom : {0.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
            SCOPED_TRACE(zoom);
            FontIncrement = zoom;
            w.results();
            EXPECT_EQ(FontIncrement, zoom);
            EXPECT_EQ(graph().Picture1->drawnTexts().size(), 2u);
            for (const platform::DrawItem* t : graph().Picture1->drawnTexts()) EXPECT_DOUBLE_EQ(t->fontSize, 9);
        }
        FontIncrement = 0;
    }
}

TEST_F(SeriesPages, RedrawResizeAndPrintLeaveTheClipboardAlone) {
    QTemporaryDir dir;
    platform::Printer::setOutputFile(dir.filePath(QStringLiteral("page.pdf")));
    for (int sub : {11, 12}) {
        DataAnalysis& w = openSub(sub);
        QApplication::clipboard()->setText(QStringLiteral("the student's own text"));
        w.results();
        w.resize(w.width() - 40, w.height() - 30);
        platform::clearMsgBoxLog();
        RunToolbarCommand(ToolPrint);
        EXPECT_TRUE(platform::msgBoxLog().empty());  // printed, chart and all
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the student's own text"));
        RunToolbarCommand(ToolCopy);
        EXPECT_NE(QApplication::clipboard()->text(), QStringLiteral("the student's own text"));
    }
    platform::Printer::setOutputFile(QString());
}

}  // namespace
