// Every figure the statistics pages show, worked again here from the data the
// page drew (the pie's angles have a file of their own): the sampling
// probability, the box plot of 1000 values, the cumulative polygon's axis, the
// scatter, the standard deviation and the even distribution's working lines,
// and the sign for sigma.
#include "tests/topics/statistics/statisticsfixture.h"

#include "library/draw.h"
#include "platform/fonts.h"
#include "shell/frameservices.h"
#include "shell/mdiform1.h"
#include "shell/shellstate.h"
#include "tests/shell/startedmainwindow.h"
#include "topics/statistics/dataanalysis.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

using namespace tavimo;

namespace dataanalysis_figures_test {

using namespace statisticstest;
using Kind = platform::DrawItem::Kind;

const QChar Sigma(0x03C3);
const QChar Times(0x00D7);
const QChar Degree(0x00B0);

// A number as the pages write it: "(-2.5)" is -2.5, a leading "+" or blank is dropped.
double number(QString t) {
    t = t.trimmed();
    t.remove(u'(').remove(u')');
    return t.toDouble();
}

// The vertical middle of a drawn text, in surface units.
double middleOf(const platform::DrawItem& t) {
    return t.p1.y() + platform::surfaceFont(t.fontName, t.fontSize, t.bold, false, false)->metrics().height() / 2;
}

// The first text starting with `prefix`, or null.
const platform::DrawItem* startingWith(const platform::PictureBox& box, const QString& prefix) {
    for (const platform::DrawItem* t : box.drawnTexts())
        if (t->text.startsWith(prefix)) return t;
    return nullptr;
}

// Whether a text "= <value>" shows `value` (the result after a worked figure).
bool showsResult(const platform::PictureBox& box, double value, double tolerance = 1e-9) {
    for (const platform::DrawItem* t : box.drawnTexts())
        if (t->text.startsWith(u'=') && t->text.size() > 1 && std::abs(number(t->text.mid(1)) - value) <= tolerance)
            return true;
    return false;
}

// Values rounded to two decimals, halves away from zero, as a student rounds.
double twoPlaces(double v) { return std::round(v * 100) / 100; }

// ---- Quartiles: the list view hides "Show calculations." -----------------------------------

class QuartilesToolbar : public StatisticsPages {
protected:
    void TearDown() override {
        StatisticsPages::TearDown();
        delete m_main.data();
    }
    QAction* button(const char* tip) {
        for (QAction* a : shelltest::startedMainWindow(m_main).findChildren<QAction*>())
            if (a->toolTip() == QString::fromLatin1(tip)) return a;
        return nullptr;
    }
    QPointer<MDIForm1> m_main;
};

TEST_F(QuartilesToolbar, ListViewHidesShowCalculationsAndKeepsTopicNotes) {
    shelltest::startedMainWindow(m_main);
    DataAnalysis& w = openSub(6);
    QAction* calculations = button("Show calculations.");
    QAction* notes = button("Topic notes.");
    ASSERT_NE(calculations, nullptr);
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Arrange values"));
    EXPECT_FALSE(calculations->isVisible());
    EXPECT_TRUE(notes->isVisible());
    w.Trigger(0).click();  // the quartile view, with its calculations
    EXPECT_TRUE(calculations->isVisible());
    EXPECT_TRUE(notes->isVisible());
    w.Trigger(0).click();  // a list view of new values
    EXPECT_FALSE(calculations->isVisible());
    EXPECT_TRUE(notes->isVisible());
}

// Another window comes to the front and the student goes back to the
// quartiles page, by a click on its caption: "Show calculations." follows the
// view that stands on the page, every time.
TEST_F(QuartilesToolbar, ShowCalculationsFollowsTheViewOnEveryActivation) {
    shelltest::startedMainWindow(m_main);
    DataAnalysis& w = openSub(6);
    QAction* calculations = button("Show calculations.");
    ASSERT_NE(calculations, nullptr);
    TopicWindow* other = open(93);  // a window of its own, which offers Show calculations
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other, &w);
    QApplication::processEvents();
    ASSERT_TRUE(other->isActiveForm());
    const auto backToTheQuartiles = [&] {
        other->setFocusToWindow();
        QApplication::processEvents();
        ASSERT_TRUE(other->isActiveForm());
        w.setFocusToWindow();
        QApplication::processEvents();
        ASSERT_TRUE(w.isActiveForm());
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The list view: nothing worked, no button, after any number of activations.
        EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Arrange values"));
        backToTheQuartiles();
        EXPECT_FALSE(calculations->isVisible());
        backToTheQuartiles();
        EXPECT_FALSE(calculations->isVisible());
        EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Arrange values"));
        // The quartile view keeps its button.
        w.Trigger(0).click();
        EXPECT_TRUE(calculations->isVisible());
        backToTheQuartiles();
        EXPECT_TRUE(calculations->isVisible());
        EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Random values"));
        w.Trigger(0).click();  // a list view of new values
    }
    // The notes window in front, then back.
    QAction* notes = button("Topic notes.");
    ASSERT_NE(notes, nullptr);
    notes->trigger();
    QApplication::processEvents();
    w.setFocusToWindow();
    QApplication::processEvents();
    EXPECT_FALSE(calculations->isVisible());
}

// ---- Sampling: the probability from z to two decimals ---------------------------------------

struct SampleCase {
    const char* name;
    int shops;
    const char* tolerance;
    std::vector<int> sales;
};

class SamplingProbability : public StatisticsPages, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SamplingProbability, FollowsTheTableRowOfZToTwoDecimals) {
    const SampleCase& c = GetParam();
    DataAnalysis& w = openSub(9);
    enter(w, QString::fromLatin1(c.tolerance), 1);
    enter(w, QString::number(c.shops), 0);
    std::vector<float> draws;
    for (int v : c.sales) draws.push_back((v - 1) / 10.0f + 0.001f);  // Rnd x 10 + 1, rounded, = v
    script(w, draws);
    w.Trigger(0).click();  // "New Values"

    // The statistics of the sample, worked here.
    const int n = c.shops;
    double mean = 0;
    for (int k = 0; k < n; ++k) mean += c.sales[static_cast<std::size_t>(k) % c.sales.size()];
    mean /= n;
    double squares = 0;
    for (int k = 0; k < n; ++k) {
        const double d = c.sales[static_cast<std::size_t>(k) % c.sales.size()] - mean;
        squares += d * d;
    }
    const double t = std::atof(c.tolerance);
    // The working shows its figures to two decimals and goes on from them:
    // s from the sum of squares shown, z from t, the root of N and s shown.
    const double s = twoPlaces(std::sqrt(twoPlaces(squares) / n));
    // z to two decimals, the row of a standard normal table; the table's tail
    // area to four decimals (0 beyond z = 3.99 and with no spread at all).
    const double z = s > 0 ? twoPlaces(twoPlaces(t) * twoPlaces(std::sqrt(n)) / s) : INFINITY;
    const double tail = z < 4 ? std::round(0.5 * std::erfc(z / std::sqrt(2.0)) * 10000) / 10000 : 0;
    const double probability = (1 - 2 * tail) * 100;

    const platform::DrawItem* line = startingWith(*w.Picture1, QStringLiteral("Probability (fractional area under curve) = "));
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->text.endsWith(u'%')) << line->text.toStdString();
    const double shown = number(line->text.section(u'=', 1).chopped(1));
    EXPECT_NEAR(shown, probability, 0.005 + 1e-9);
    // Within half a point of the exact normal distribution of the unrounded z.
    if (s > 0) {
        EXPECT_NEAR(shown, 100 * std::erf(t * std::sqrt(n) / std::sqrt(squares / n) / std::sqrt(2.0)), 0.5);
        EXPECT_TRUE(showsResult(*w.Calcbox, s)) << s;
    }
    EXPECT_NE(startingWith(*w.Calcbox, QStringLiteral("Probability that the sample mean lies within ")), nullptr);
    EXPECT_NE(find(*w.Calcbox, QStringLiteral("of the population mean = ") + line->text.section(u'=', 1).trimmed()),
              nullptr);
    if (s > 0) {
        EXPECT_TRUE(showsResult(*w.Calcbox, z)) << z;
    }

    // The table line: 2 x area x 100 = the result, each figure as shown.
    static const QRegularExpression table(QStringLiteral("^Using table data for 'P' = 2 \u00D7 ([\\d.]+) \u00D7 100 = ([\\d.]+)$"));
    const platform::DrawItem* working = startingWith(*w.Calcbox, QStringLiteral("Using table data"));
    ASSERT_NE(working, nullptr);
    const auto m = table.match(working->text);
    ASSERT_TRUE(m.hasMatch()) << working->text.toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(), 0.5 - tail, 1e-9);
    EXPECT_NEAR(2 * m.captured(1).toDouble() * 100, m.captured(2).toDouble(), 0.005 + 1e-9);
    EXPECT_NEAR(m.captured(2).toDouble(), shown, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Sampling, SamplingProbability,
    ::testing::Values(
        // z = 0.632: row 0.63, 47.14% (the exact value is 47.29%).
        SampleCase{"FiveShopsSpreadEvenly", 5, ".8", {1, 3, 5, 7, 9}},
        SampleCase{"DefaultTwentyFour", 24, ".8", {10, 7, 7, 7, 6, 5, 6, 8, 4, 11, 10, 9, 3, 1, 6, 11, 2, 9, 3, 9, 11, 11, 8, 6}},
        SampleCase{"SmallTolerance", 24, ".3", {9, 7, 3, 8, 6, 3, 8, 6, 6, 11, 4, 5, 10, 7, 6, 5, 8, 9, 6, 4, 5, 4, 8, 6}},
        SampleCase{"WideSpread", 5, ".3", {1, 11, 1, 11, 1}},
        SampleCase{"NarrowSpread", 5, "1", {4, 5, 5, 5, 6}},
        // z = 24.5: far beyond the table, the whole area.
        SampleCase{"OneShopDiffers", 24, "1", {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 6}},
        SampleCase{"AllShopsSellTheSame", 5, ".8", {7}},
        SampleCase{"LargestSample", 24, "1", {1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6, 6, 1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6, 6}}),
    [](const ::testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

// ---- Cumulative frequency page: box plot of 1000 values, polygon axis -----------------------

// Draws for one drawing: the 300 values of the display block, then the 1000
// analysed values `data` of the range r.
std::vector<float> cumulativeDraws(float r, const std::vector<int>& data) {
    std::vector<float> draws(300, 0.5f);
    for (int v : data) draws.push_back(r == 0 ? 0.0f : static_cast<float>(v) / r);
    return draws;
}

struct BoxCase {
    const char* name;
    int range;
    std::vector<int> (*data)(int range);
};

std::vector<int> everyValueOnce(int r) {
    std::vector<int> d;
    for (int k = 0; k < 1000; ++k) d.push_back(k % (r + 1));
    return d;
}
std::vector<int> allEqual(int r) { return std::vector<int>(1000, r / 3); }
std::vector<int> twoValues(int r) {
    std::vector<int> d(500, 0);
    d.insert(d.end(), 500, r);
    return d;
}
std::vector<int> uneven(int r) {
    std::vector<int> d;
    for (int k = 0; k < 1000; ++k) d.push_back((k * k * 7 + k * 13) % (r + 1));
    return d;
}
std::vector<int> randomValues(int r) {
    std::mt19937 generator(11);
    std::uniform_int_distribution<int> value(0, r);
    std::vector<int> d;
    for (int k = 0; k < 1000; ++k) d.push_back(value(generator));
    return d;
}

class BoxPlotOf1000 : public StatisticsPages, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxPlotOf1000, MedianAndQuartilesOfAnEvenCount) {
    const BoxCase& c = GetParam();
    DataAnalysis& w = openSub(7);
    enter(w, QString::number(c.range));
    const std::vector<int> drawn = c.data(c.range);
    script(w, cumulativeDraws(static_cast<float>(c.range), drawn));
    w.Trigger(0).click();  // "New Values"

    // The values the class table counts, those the box plot reads.
    expectDataFollowTheTable(w, drawn, c.range);
    std::vector<int> data = pageData(w);
    std::sort(data.begin(), data.end());
    // An even count: the median is the mean of the two middle values, and
    // each quartile the median of its half of the data.
    const auto middle = [&](std::size_t from, std::size_t count) {
        return (data[from + count / 2 - 1] + data[from + count / 2]) / 2.0;
    };
    const double expected[5] = {double(data.front()), middle(0, 500), middle(0, 1000), middle(500, 500),
                                double(data.back())};
    const char* names[5] = {"Lowest value", "Lower Quartile", "Median", "Upper Quartile", "Highest value"};
    double centre[5] = {};
    for (int i = 0; i < 5; ++i) {
        const platform::DrawItem* label = startingWith(*w.Picture1, QString::fromLatin1(names[i]));
        ASSERT_NE(label, nullptr) << names[i];
        EXPECT_DOUBLE_EQ(number(label->text.mid(static_cast<int>(std::strlen(names[i])))), expected[i]) << names[i];
        centre[i] = label->p1.x() + label->textWidth / 2;
    }
    // The box runs from quartile to quartile, and the whiskers to the ends,
    // on one scale: their lengths keep the proportions of the values.
    const auto boxes = items(*w.Picture1, Kind::Box, 2);
    ASSERT_EQ(boxes.size(), 1u);
    const double box = std::abs(boxes[0]->p2.x() - boxes[0]->p1.x());
    if (expected[4] > expected[0]) {
        const double unit = (centre[4] - centre[0]) / (expected[4] - expected[0]);
        EXPECT_NEAR(box, (expected[3] - expected[1]) * unit, 2.0);
        EXPECT_NEAR(centre[2] - centre[0], (expected[2] - expected[0]) * unit, 2.0);
    } else {
        EXPECT_NEAR(box, 0, 1e-9);
    }
    // The notes state the same rule.
    w.TheoryButton();
    EXPECT_TRUE(TheoryText4.contains(QStringLiteral("mean of the 500th and 501st"))) << TheoryText4.toStdString();
    EXPECT_TRUE(TheoryText4.contains(QStringLiteral("mean of the 250th and 251st")));
    EXPECT_TRUE(TheoryText4.contains(QStringLiteral("mean of the 750th and 751st")));
}

TEST_P(BoxPlotOf1000, TopLabelOfThePolygonNamesTheTotalAtItsHeight) {
    const BoxCase& c = GetParam();
    DataAnalysis& w = openSub(7);
    enter(w, QString::number(c.range));
    script(w, cumulativeDraws(static_cast<float>(c.range), c.data(c.range)));
    w.Trigger(0).click();
    // The total: the frequencies of the class table added up here.
    int total = 0;
    for (const platform::DrawItem* f : column(*w.Calcbox, 180)) total += static_cast<int>(number(f->text));
    const auto points = items(*w.Picture1, Kind::Circle, 12);
    ASSERT_EQ(points.size(), 10u);
    const auto lines = items(*w.Picture1, Kind::Line, 12);
    ASSERT_EQ(lines.size(), 10u);
    const double top = lines.back()->p2.y();
    // The label in the frequency axis's colour beside the axis's top.
    const platform::DrawItem* label = nullptr;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts())
        if (t->colour == ColourFromCode(2) && t->p1.y() < 40 * YScale && t->text != QStringLiteral("0")) label = t;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(number(label->text), total);
    EXPECT_NEAR(middleOf(*label), top, 2.0);
    // The curve stays on the axis: its top point at the axis's top.
    double axisTop = 1e9;
    for (const platform::DrawItem* l : items(*w.Picture1, Kind::Line, 0))
        if (std::abs(l->p1.x() - l->p2.x()) < 1e-9) axisTop = std::min({axisTop, l->p1.y(), l->p2.y()});
    if (total > 0) {
        EXPECT_NEAR(top, axisTop, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cumulative, BoxPlotOf1000,
    ::testing::Values(BoxCase{"EveryValueOnce", 999, everyValueOnce}, BoxCase{"DefaultRange", 480, randomValues},
                      BoxCase{"EqualValues", 480, allEqual}, BoxCase{"TwoValues", 480, twoValues},
                      BoxCase{"RepeatedValues", 25, uneven}, BoxCase{"SmallRange", 10, randomValues}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// ---- Correlation: each dot at its value on the drawn Y axis ---------------------------------

class ScatterHeights : public StatisticsPages, public ::testing::WithParamInterface<int> {};

TEST_P(ScatterHeights, DotsStandAtTheirValuesOnTheAxes) {
    const int n = GetParam();
    DataAnalysis& w = openSub(10);
    enter(w, QString::number(n));
    std::vector<float> draws;
    for (int k = 0; k < 48; ++k) draws.push_back(static_cast<float>((k * 37 % 100) / 100.0));
    script(w, draws);
    w.Trigger(0).click();  // "New Values"
    w.Trigger(1).click();  // "Show Scatter"
    // The X axis (the black horizontal line) is Y = 0; the labels 0 and 36 of
    // the Y axis give its scale.
    double axisY = -1;
    for (const platform::DrawItem* l : items(*w.Picture1, Kind::Line, 0))
        if (std::abs(l->p1.y() - l->p2.y()) < 1e-9 && std::abs(l->p2.x() - l->p1.x()) > 250) axisY = l->p1.y();
    ASSERT_GT(axisY, 0);

    const platform::DrawItem *zero = nullptr, *top = nullptr;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts()) {
        if (std::abs(t->p1.x() + t->textWidth - (65 + 177)) >= 1.5) continue;
        if (t->text == QStringLiteral("0")) zero = t;
        if (t->text == QStringLiteral("36")) top = t;
    }
    ASSERT_NE(zero, nullptr);
    ASSERT_NE(top, nullptr);
    // The label 0 stands centred on the X axis.
    EXPECT_NEAR(middleOf(*zero), axisY, 3.0);
    const double perUnit = (middleOf(*zero) - middleOf(*top)) / 36;
    const auto dots = items(*w.Picture1, Kind::Circle, 12);
    ASSERT_EQ(dots.size(), static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const double y = axisY - w.YValues[i] * perUnit;
        // Each dot is placed on whole units of the page, each label on whole pixels.
        EXPECT_NEAR(dots[static_cast<std::size_t>(i - 1)]->p1.y(), y, 0.5 * YScale + 0.5) << "pair " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Correlation, ScatterHeights, ::testing::Values(5, 10, 24),
                         [](const ::testing::TestParamInfo<int>& info) { return "Pairs" + std::to_string(info.param); });

// ---- Standard deviation: the shown squares add up; sigma is σ ------------------------------

struct DeviationCase {
    const char* name;
    std::vector<int> values;  // twelve whole numbers 1 to 10
};

class DeviationWorking : public StatisticsPages, public ::testing::WithParamInterface<DeviationCase> {};

TEST_P(DeviationWorking, ShownFiguresGiveTheShownResults) {
    const DeviationCase& c = GetParam();
    DataAnalysis& w = openSub(1);
    std::vector<float> draws;
    for (int v : c.values) draws.push_back((v - 1) / 9.0f);  // Rnd x 9 + 1, rounded, = v
    script(w, draws);
    w.Trigger(0).click();  // "Random Values"

    // Worked here: the mean to two decimals, the deviations from it.
    const double total = std::accumulate(c.values.begin(), c.values.end(), 0.0);
    const double mean = twoPlaces(total / 12);
    double sumOfSquares = 0;
    for (int v : c.values) sumOfSquares += twoPlaces(v - mean) * twoPlaces(v - mean);

    // The squares column ends at x 370; "Total = " below it.
    const auto squares = column(*w.Calcbox, 370);
    ASSERT_EQ(squares.size(), 12u);
    double added = 0;
    for (std::size_t i = 0; i < 12; ++i) {
        const double d = twoPlaces(c.values[i] - mean);
        EXPECT_NEAR(number(squares[i]->text), d * d, 1e-9) << i;
        added += number(squares[i]->text);
    }
    const platform::DrawItem* shownTotal = nullptr;
    for (const platform::DrawItem* t : w.Calcbox->drawnTexts())
        if (t->text.startsWith(QStringLiteral("Total = ")) && t->p1.x() > 300) shownTotal = t;
    ASSERT_NE(shownTotal, nullptr);
    EXPECT_NEAR(number(shownTotal->text.mid(8)), added, 1e-9);
    EXPECT_NEAR(added, sumOfSquares, 1e-9);
    // Variance and standard deviation from that total.
    EXPECT_TRUE(showsResult(*w.Calcbox, twoPlaces(sumOfSquares / 12)));
    const double sd = twoPlaces(std::sqrt(sumOfSquares / 12));
    EXPECT_TRUE(showsResult(*w.Calcbox, sd)) << sd;
    // ... which is the population standard deviation of the values.
    double exact = 0;
    for (int v : c.values) exact += (v - total / 12) * (v - total / 12);
    EXPECT_NEAR(sd, std::sqrt(exact / 12), 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    StandardDeviation, DeviationWorking,
    ::testing::Values(DeviationCase{"RoundedMean", {3, 8, 6, 6, 6, 6, 5, 5, 5, 5, 5, 5}},
                      DeviationCase{"EqualValues", {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
                      DeviationCase{"OneValueDiffers", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 10}},
                      DeviationCase{"RepeatedPairs", {2, 9, 2, 9, 2, 9, 4, 7, 4, 7, 4, 7}},
                      DeviationCase{"WidestSpread", {1, 10, 1, 10, 1, 10, 1, 10, 1, 10, 1, 10}},
                      DeviationCase{"EveryValue", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 3, 7}},
                      DeviationCase{"ThirdsOfAUnit", {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}}),
    [](const ::testing::TestParamInfo<DeviationCase>& info) { return std::string(info.param.name); });

TEST_F(StatisticsPages, StandardDeviationIsWrittenSigma) {
    for (int sub : {1, 9}) {
        DataAnalysis& w = openSub(sub);
        for (const char* band : {"1", "2", "3"}) {
            const platform::DrawItem* t = find(*w.Picture1, QChar(0x00B1) + QString::fromLatin1(band) + Sigma);
            ASSERT_NE(t, nullptr) << sub << ' ' << band;
            // The font the page draws it in has the Greek letter.
            EXPECT_TRUE(platform::surfaceFont(t->fontName, t->fontSize, t->bold, false, false)->metrics().inFont(Sigma));
        }
        for (const QString& t : texts(*w.Picture1)) EXPECT_FALSE(t.contains(QChar(0x00F3))) << t.toStdString();
        for (const QString& t : texts(*w.Calcbox)) EXPECT_FALSE(t.contains(QChar(0x00F3))) << t.toStdString();
    }
    DataAnalysis& w = openSub(1);
    EXPECT_NE(find(*w.Picture1, QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times + u' ' + Sigma + QChar(0x00B2)),
              nullptr);
    EXPECT_NE(find(*w.Picture1, QStringLiteral("2") + Sigma + QChar(0x00B2)), nullptr);
    EXPECT_NE(find(*w.Picture1, QString(Sigma) + QStringLiteral(" (sigma) standard deviation.")), nullptr);
}

// ---- Continuous even distribution: the working lines follow from their figures ---------------

struct EvenCase {
    const char* name;
    const char* lower;
    const char* upper;
    bool rounded;
};

class EvenWorking : public StatisticsPages, public ::testing::WithParamInterface<EvenCase> {};

TEST_P(EvenWorking, EveryLineGivesItsValueWithinTheBounds) {
    const EvenCase& c = GetParam();
    DataAnalysis& w = openSub(8);
    enter(w, QString::fromLatin1(c.lower), 0);
    enter(w, QString::fromLatin1(c.upper), 1);
    // 200 fractions over ten drawings, the ends of [0, 1) among them.
    std::mt19937 generator(3);
    std::uniform_real_distribution<float> fraction(0.0f, 1.0f);
    std::vector<float> draws = {0.0f, 0.99999994f, 0.5f, 0.25f, 0.0049999f, 0.9951f};
    while (draws.size() < 200) draws.push_back(fraction(generator));
    if (c.rounded) w.Trigger(1).click();  // "Rounded Values"
    ASSERT_EQ(w.Trigger(1).text(), c.rounded ? QStringLiteral("Actual Values") : QStringLiteral("Rounded Values"));
    const double lower = std::atof(c.lower), upper = std::atof(c.upper);
    const double low = std::min(lower, upper), high = std::max(lower, upper);

    static const QRegularExpression working(
        QStringLiteral("^\\((\\S+) (\\+ 1 )?- (\\S+) \\) \u00D7 +(\\S+) \\+ (\\S+)$"));
    for (int drawing = 0; drawing < 10; ++drawing) {
        script(w, std::vector<float>(draws.begin() + 20 * drawing, draws.begin() + 20 * drawing + 20));
        w.Trigger(0).click();  // "Random Values"
        int lines = 0;
        for (const platform::DrawItem* t : w.Calcbox->drawnTexts()) {
            const auto m = working.match(t->text);
            if (!m.hasMatch()) continue;
            ++lines;
            const double u = number(m.captured(1)), l = number(m.captured(3)), r = number(m.captured(4));
            EXPECT_EQ(number(m.captured(5)), l);
            EXPECT_EQ(m.hasCaptured(2), c.rounded);
            // The value at the end of the same line.
            const platform::DrawItem* value = nullptr;
            for (const platform::DrawItem* v : w.Calcbox->drawnTexts())
                if (std::abs(v->p1.y() - t->p1.y()) < 0.01 && v->p1.x() > t->p1.x() + t->textWidth &&
                    v->text != QStringLiteral("="))
                    value = v;
            ASSERT_NE(value, nullptr) << t->text.toStdString();
            const double shown = number(value->text);
            // Worked exactly, in ten-thousandths of the fraction and hundredths
            // of the bounds; an actual value shows to two decimals.
            const auto hundredths = [](double v) { return std::llround(v * 100); };
            const long long fraction = std::llround(r * 10000);
            const long long span = hundredths(u) + (c.rounded ? 100 : 0) - hundredths(l);
            const double worked = (hundredths(l) * 10000.0 + static_cast<double>(span * fraction)) / 1e6;
            if (c.rounded) {
                EXPECT_EQ(shown, std::floor(worked)) << t->text.toStdString() << " = " << shown;
            } else {
                EXPECT_NEAR(shown, worked, 0.005 + 1e-9) << t->text.toStdString() << " = " << shown;
            }
            EXPECT_GE(shown, low) << t->text.toStdString();
            EXPECT_LE(shown, high) << t->text.toStdString();
            if (c.rounded) {
                EXPECT_EQ(shown, std::floor(shown));
            }
        }
        EXPECT_EQ(lines, 20);
        // The points stand at their listed values: y = 155 - 2 n.
        int point = 0;
        for (const platform::DrawItem* d : items(*w.Picture1, Kind::Circle, c.rounded ? 9 : 12)) {
            EXPECT_GE((155 - d->p1.y() / YScale) / 2, low - 0.5) << point;
            EXPECT_LE((155 - d->p1.y() / YScale) / 2, high + 0.5) << point;
            ++point;
        }
        EXPECT_EQ(point, 20);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EvenDistribution, EvenWorking,
    ::testing::Values(EvenCase{"DefaultsRounded", "-25", "50", true}, EvenCase{"DefaultsActual", "-25", "50", false},
                      EvenCase{"DecimalBoundsRounded", "-25.5", "12.25", true},
                      EvenCase{"DecimalBoundsActual", "-25.5", "12.25", false},
                      EvenCase{"EqualBoundsRounded", "10", "10", true}, EvenCase{"EqualBoundsActual", "10", "10", false},
                      EvenCase{"NegativeBoundsRounded", "-50", "-10", true},
                      EvenCase{"ReversedBoundsRounded", "30", "-20", true},
                      EvenCase{"ReversedBoundsActual", "30", "-20", false},
                      EvenCase{"WidestBoundsRounded", "-50", "50", true}),
    [](const ::testing::TestParamInfo<EvenCase>& info) { return std::string(info.param.name); });

// ---- Even distribution, rounded: bounds with no whole number between them ---------------------

struct RoundedBoundsCase {
    const char* name;
    const char* lower;
    const char* upper;
    const char* shownBounds;  // as the page writes the two values
};

class EvenRoundedBounds : public StatisticsPages, public ::testing::WithParamInterface<RoundedBoundsCase> {};

TEST_P(EvenRoundedBounds, ValuesOnlyWhereAWholeNumberLiesBetween) {
    const RoundedBoundsCase& c = GetParam();
    DataAnalysis& w = openSub(8);
    enter(w, QString::fromLatin1(c.lower), 0);
    enter(w, QString::fromLatin1(c.upper), 1);
    w.Trigger(1).click();  // "Rounded Values"
    ASSERT_EQ(w.Trigger(1).text(), QStringLiteral("Actual Values"));
    const double lower = std::atof(c.lower), upper = std::atof(c.upper);
    const double low = std::min(lower, upper), high = std::max(lower, upper);
    // The whole numbers from low to high, counted.
    int wholeNumbers = 0;
    for (int n = -60; n <= 60; ++n) wholeNumbers += low <= n && n <= high;
    const auto points = items(*w.Picture1, Kind::Circle, 9);
    int lines = 0;
    for (const platform::DrawItem* t : w.Calcbox->drawnTexts()) lines += t->text.startsWith(u'(');
    const QString message =
        QStringLiteral("No whole number lies between ") + QString::fromLatin1(c.shownBounds ? c.shownBounds : "") + u',';
    const QString because = QStringLiteral("so there are no rounded values to draw.");
    if (wholeNumbers == 0) {
        // No values: the page and its working say why.
        EXPECT_EQ(std::count_if(points.begin(), points.end(), [](auto* d) { return d->radius == 3; }), 0);
        EXPECT_EQ(lines, 0);
        EXPECT_TRUE(drew(*w.Picture1, message)) << message.toStdString();
        EXPECT_TRUE(drew(*w.Picture1, because));
        EXPECT_TRUE(drew(*w.Calcbox, message));
        EXPECT_TRUE(drew(*w.Calcbox, because));
        return;
    }
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("No whole number")), 0);
    EXPECT_EQ(lines, 20);
    int shown = 0;
    for (const platform::DrawItem* d : points) {
        if (d->radius != 3) continue;
        ++shown;
        const double value = (155 - d->p1.y() / YScale) / 2;
        EXPECT_NEAR(value, std::round(value), 0.26);
        EXPECT_GE(std::round(value), low);
        EXPECT_LE(std::round(value), high);
    }
    EXPECT_EQ(shown, 20);
}

INSTANTIATE_TEST_SUITE_P(
    EvenDistribution, EvenRoundedBounds,
    ::testing::Values(RoundedBoundsCase{"Between2Point3And2Point7", "2.3", "2.7", "2.30 and 2.70"},
                      RoundedBoundsCase{"Reversed", "2.7", "2.3", "2.70 and 2.30"},
                      RoundedBoundsCase{"BelowZero", "-0.4", "-0.1", "(-0.40) and (-0.10)"},
                      RoundedBoundsCase{"AboveZero", "0.1", "0.9", "0.10 and 0.90"},
                      RoundedBoundsCase{"EqualHalves", "2.5", "2.5", "2.50 and 2.50"},
                      RoundedBoundsCase{"NearTheTop", "49.1", "49.9", "49.10 and 49.90"},
                      RoundedBoundsCase{"OneWholeNumberInside", "2.3", "3.1", nullptr},
                      RoundedBoundsCase{"ZeroInside", "-0.5", "0.5", nullptr},
                      RoundedBoundsCase{"WholeUpperBound", "2.7", "3", nullptr},
                      RoundedBoundsCase{"EqualWholeBounds", "3", "3", nullptr}),
    [](const ::testing::TestParamInfo<RoundedBoundsCase>& info) { return std::string(info.param.name); });

}  // namespace dataanalysis_figures_test
