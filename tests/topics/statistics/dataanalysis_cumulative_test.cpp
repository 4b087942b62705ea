// The cumulative frequency and box plot page and the correlation page, opened
// from the contents tree and driven through their buttons and the keypad, on
// scripted random draws; the statistics are worked again here from the data.
#include "tests/topics/statistics/statisticsfixture.h"

#include "library/draw.h"
#include "platform/fonts.h"
#include "shell/frameservices.h"
#include "tests/shell/zoomscreens.h"
#include "topics/statistics/dataanalysis.h"

#include <cmath>
#include <memory>
#include <numeric>

using namespace tavimo;

namespace dataanalysis_cumulative_test {

using namespace statisticstest;

// ---- Cumulative frequency and box plot ---------------------------------------------------

// Draws for one drawing of the page: the 300 values of the display block, then
// the 1000 analysed values `data` of the range r (each draw gives exactly its value).
std::vector<float> cumulativeDraws(float r, const std::vector<int>& data) {
    std::vector<float> draws(300, 0.5f);
    for (int v : data) draws.push_back(r == 0 ? 0.0f : static_cast<float>(v) / r);
    return draws;
}

// 1000 values spread over 0 to r with a pattern that is not even.
std::vector<int> spreadValues(int r) {
    std::vector<int> data;
    for (int k = 0; k < 1000; ++k) data.push_back(r == 0 ? 0 : (k * k * 7 + k * 13) % (r + 1));
    return data;
}

// The class table as the page shows it, checked against the data: every
// value counted once in its class, the counts shaped into a bell by the
// class weights, then scaled to shares of the stated total of 1000 that add
// up to exactly 1000 (each share rounded down or up, the classes that lose
// most to rounding down rounded up), and the running totals of the shown
// frequencies, the last of them 1000 and the polygon's top label.
void expectTableOfTheData(const DataAnalysis& w, const std::vector<int>& data, int range, const std::string& where) {
    SCOPED_TRACE(where);
    const auto shownAt = [&](double rightEnd, int row) -> QString {
        for (const platform::DrawItem* t : w.Calcbox->drawnTexts())
            if (std::abs(t->p1.x() + t->textWidth - rightEnd) < 1.5 && std::abs(t->p1.y() - (35 + 12 * row)) < 1)
                return t->text.trimmed();
        return {};
    };
    int counts[11] = {};
    const auto limits = classLimits(range);
    for (int v : data)
        for (int i = 1; i <= 10; ++i)
            if (limits[static_cast<std::size_t>(i)].lower <= v && v <= limits[static_cast<std::size_t>(i)].upper) ++counts[i];
    ASSERT_EQ(std::accumulate(counts + 1, counts + 11, 0), 1000);
    const double weights[11] = {0, .1, .2, .3, .4, .5, .5, .4, .3, .2, .1};
    long long shaped[11] = {}, shapedSum = 0;
    for (int i = 1; i <= 10; ++i) shapedSum += shaped[i] = std::llround(std::nearbyint(counts[i] * weights[i]));
    ASSERT_GT(shapedSum, 0);
    // Share i is shaped[i] x 1000 / shapedSum: whole part and remainder.
    long long f[11] = {};
    int running = 0;
    for (int i = 1; i <= 10; ++i) {
        f[i] = shownAt(180, i).toLongLong();
        const long long whole = shaped[i] * 1000 / shapedSum;
        EXPECT_TRUE(f[i] == whole || (f[i] == whole + 1 && shaped[i] * 1000 % shapedSum != 0))
            << "class " << i << ": " << f[i] << " for " << shaped[i] << " x 1000 / " << shapedSum;
        running += static_cast<int>(f[i]);
        EXPECT_EQ(shownAt(375, i), QString::number(running)) << "class " << i;
    }
    EXPECT_EQ(running, 1000);
    expectDataFollowTheTable(w, data, range);
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j) {
            const long long whole_i = shaped[i] * 1000 / shapedSum, whole_j = shaped[j] * 1000 / shapedSum;
            if (f[i] == whole_i + 1 && f[j] == whole_j) {
                EXPECT_GE(shaped[i] * 1000 % shapedSum, shaped[j] * 1000 % shapedSum)
                    << "class " << i << " rounded up before class " << j;
            }
        }
    const platform::DrawItem* top = nullptr;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts())
        if (t->colour == ColourFromCode(2) && t->p1.y() < 40 * YScale && t->text != QStringLiteral("0")) top = t;
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->text, QStringLiteral("1000"));
    EXPECT_NE(testing_support::findText(*w.Picture1, QStringLiteral("Total of 1000 random values between 0 and  ") +
                                    QString::number(range)),
              nullptr);
}

struct RangeCase {
    const char* name;
    int range;
};

class CumulativeRanges : public StatisticsPages, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(CumulativeRanges, EveryValueIsCountedInExactlyOneClass) {
    const int r = GetParam().range;
    DataAnalysis& w = openSub(7);
    platform::clearMsgBoxLog();
    enter(w, QString::number(r));
    EXPECT_TRUE(platform::msgBoxLog().empty());
    const std::vector<int> data = spreadValues(r);
    script(w, cumulativeDraws(static_cast<float>(r), data));
    w.Trigger(0).click();

    // Ten classes side by side from 0 to the range, the bounds near the
    // tenths, none of them empty.
    const auto limits = classLimits(r);
    for (int i = 1; i <= 10; ++i) {
        const ClassLimit& c = limits[static_cast<std::size_t>(i)];
        EXPECT_LE(c.lower, c.upper) << i;
        EXPECT_EQ(w.ClassLower[i], c.lower) << i;
        EXPECT_EQ(w.ClassUpper[i], c.upper) << i;
        EXPECT_NE(find(*w.Calcbox, QString::number(c.lower) + QStringLiteral("  to")), nullptr) << i;
    }
    expectTableOfTheData(w, data, r, "range " + std::to_string(r));
}

INSTANTIATE_TEST_SUITE_P(Ranges, CumulativeRanges,
                         ::testing::Values(RangeCase{"Range10", 10}, RangeCase{"Range11", 11},
                                           RangeCase{"Range15", 15}, RangeCase{"Range25", 25},
                                           RangeCase{"Range480", 480}, RangeCase{"Range999", 999}),
                         [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// At any seed the page's own draws give a table that adds up to the total
// it states.
class CumulativeSeeds : public StatisticsPages, public ::testing::WithParamInterface<unsigned> {};

TEST_P(CumulativeSeeds, FrequenciesAddUpToTheStatedTotal) {
    const unsigned seed = GetParam();
    platform::Randomize(seed);
    platform::setClockHandler(
        [seed] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0).addSecs(static_cast<int>(seed % 86400))); });
    DataAnalysis& w = openSub(7);
    const auto draws = recordDraws(w);
    for (const int range : {480, 10, 37}) {
        if (range != 480) enter(w, QString::number(range));
        else w.Trigger(0).click();
        // The last 1000 draws of the drawing are the values it analyses.
        ASSERT_GE(draws->size(), 1000u);
        std::vector<int> drawn;
        for (auto d = draws->end() - 1000; d != draws->end(); ++d) drawn.push_back(roundEven(double(range) * double(*d)));
        expectTableOfTheData(w, drawn, range, "seed " + std::to_string(seed) + ", range " + std::to_string(range));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, CumulativeSeeds, ::testing::Values(1u, 2u, 7u, 19u, 42u, 99u, 123u, 501u, 777u, 2026u),
                         [](const ::testing::TestParamInfo<unsigned>& info) { return "Seed" + std::to_string(info.param); });

// A range below 10 would give classes with no whole number in them ("1 to 0"):
// it is refused with the range limiter's message and raised to 10.
class SmallRanges : public StatisticsPages, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(SmallRanges, AreRaisedToTenWithAMessage) {
    const int r = GetParam().range;
    DataAnalysis& w = openSub(7);
    platform::clearMsgBoxLog();
    enter(w, QString::number(r));
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Input range limited."));
    EXPECT_EQ(platform::msgBoxLog()[0].prompt,
              QStringLiteral("Your input value is out of range and must be greater than or equal to 10"));
    EXPECT_FLOAT_EQ(w.MaxRange, 10);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("10"));
    // Ten classes side by side, each with at least one whole number: 0 to 1,
    // then 2 to 2 and so on.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_LE(w.ClassLower[i], w.ClassUpper[i]) << i;
        if (i > 1) {
            EXPECT_EQ(w.ClassLower[i], w.ClassUpper[i - 1] + 1) << i;
        }
    }
    EXPECT_EQ(w.ClassUpper[10], 10);
    EXPECT_NE(find(*w.Picture1, QStringLiteral("Total of 1000 random values between 0 and  10")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ranges, SmallRanges,
                         ::testing::Values(RangeCase{"Range0", 0}, RangeCase{"Range1", 1}, RangeCase{"Range5", 5},
                                           RangeCase{"Range9", 9}),
                         [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST_F(StatisticsPages, BoxPlotStandsOnTheMedianLine) {
    DataAnalysis& w = openSub(7);
    // Values 0 to 999 spread evenly over 0 to 480, shaped into the bell of
    // the class table: the lowest, the quartiles (medians of the two
    // halves), the median (the mean of the 500th and 501st) and the highest
    // of the shaped values.
    std::vector<int> data;
    for (int k = 999; k >= 0; --k) data.push_back(roundEven(k * 480 / 999.0));
    script(w, cumulativeDraws(480, data));
    w.Trigger(0).click();
    // The block of 15 x 20 values for the eye: the block's draws are all .5.
    const std::vector<QString> drawn = texts(*w.Picture1);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), QStringLiteral("240")), 300);
    // The box plot of the values the class table counts.
    expectDataFollowTheTable(w, data, 480);
    std::vector<int> sorted = pageData(w);
    std::sort(sorted.begin(), sorted.end());
    const double five[5] = {double(sorted[0]), (sorted[249] + sorted[250]) / 2.0, (sorted[499] + sorted[500]) / 2.0,
                            (sorted[749] + sorted[750]) / 2.0, double(sorted[999])};

    const char* names[5] = {"Lowest value", "Lower Quartile", "Median", "Upper Quartile", "Highest value"};
    // The scale is kept in single precision.
    const double s = static_cast<float>(1100.0 / (five[0] + five[1] + five[2] + five[3] + five[4]));
    for (int i = 0; i < 5; ++i) {
        const platform::DrawItem* label = find(*w.Picture1, QString::fromLatin1(names[i]) + u' ' + QString::number(five[i]));
        ASSERT_NE(label, nullptr) << names[i];
        // Centred on the value's place: the median's at x 230, the others
        // their share of the 1100 units away from it.
        const double x = 100 + 230 + roundEven(five[i] * s) - roundEven(five[2] * s);
        EXPECT_NEAR(label->p1.x() + label->textWidth / 2, x, 1.0) << names[i];
        EXPECT_EQ(label->fontSize, 8);  // size 7 at the standard zoom
    }
    // The dotted median line at x 230 and the box from quartile to quartile.
    bool median = false;
    for (const platform::DrawItem* d : items(*w.Picture1, platform::DrawItem::Kind::Line, 8))
        median = median || (std::abs(d->p1.x() - 330) < 0.01 && d->style == 2);
    EXPECT_TRUE(median);
    const auto boxes = items(*w.Picture1, platform::DrawItem::Kind::Box, 2);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(std::abs(boxes[0]->p2.x() - boxes[0]->p1.x()), roundEven(five[3] * s) - roundEven(five[1] * s), 0.01);
}

TEST_F(StatisticsPages, PolygonPlotsEachTotalAtItsClassUpperBound) {
    DataAnalysis& w = openSub(7);
    script(w, cumulativeDraws(480, spreadValues(480)));
    w.Trigger(0).click();
    const auto lines = items(*w.Picture1, platform::DrawItem::Kind::Line, 12);
    ASSERT_EQ(lines.size(), 10u);
    const double total = w.CumulativeFrequencies[10];
    // From the origin (x 200 with the panel's offset 65) to the range with the total.
    EXPECT_NEAR(lines[0]->p1.x(), 265, 0.01);
    EXPECT_NEAR(lines[0]->p1.y(), 195 * YScale, 0.01);
    for (int i = 1; i <= 10; ++i) {
        const auto* l = lines[static_cast<std::size_t>(i - 1)];
        EXPECT_NEAR(l->p2.x(), 265 + 200.0 / 480 * w.ClassUpper[i], 0.01) << i;
        EXPECT_NEAR(l->p2.y(), (195 - w.CumulativeFrequencies[i] * 170 / total) * YScale, 0.01) << i;
    }
    // The last point at the top of the frequency axis.
    EXPECT_NEAR(lines[9]->p2.x(), 465, 0.01);
    EXPECT_NEAR(lines[9]->p2.y(), 25 * YScale, 0.01);
    EXPECT_EQ(items(*w.Picture1, platform::DrawItem::Kind::Circle, 12).size(), 10u);
}

TEST_F(StatisticsPages, SelectRangeIsLimitedTo999AndNewValuesDrawNewData) {
    DataAnalysis& w = openSub(7);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("New Values"));
    EXPECT_EQ(w.SelectButton(0).text(), QStringLiteral("Select Range"));
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("480"));
    platform::clearMsgBoxLog();
    enter(w, QStringLiteral("1200"));
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Input range limited."));
    EXPECT_FLOAT_EQ(w.MaxRange, 999);
    EXPECT_NE(find(*w.Picture1, QStringLiteral("Total of 1000 random values between 0 and  999")), nullptr);
    EXPECT_EQ(w.ClassUpper[10], 999);
    // Nothing drawn lies outside the range; a redraw shows the same values,
    // "New Values" new ones.
    const auto first = w.SampleValues;
    for (int k = 1; k <= 1000; ++k) EXPECT_LE(first[k], 999);
    w.results();
    EXPECT_EQ(w.SampleValues, first);
    w.Trigger(0).click();
    EXPECT_NE(w.SampleValues, first);
    // Choosing the page again restores the range.
    open(100);
    EXPECT_FLOAT_EQ(openSub(7).MaxRange, 480);
}

// ---- Correlation --------------------------------------------------------------------------

// Draws that make X(i) = x[i - 1] and Y(i) = y[i - 1] for the first pairs
// (X(i) = i + 10 u, rounded to two decimals); the later pairs get u = 0.5.
std::vector<float> pairDraws(const std::vector<double>& x, const std::vector<double>& y) {
    std::vector<float> draws;
    for (const auto* values : {&x, &y})
        for (int i = 1; i <= 24; ++i)
            draws.push_back(i <= static_cast<int>(values->size())
                                ? static_cast<float>(((*values)[static_cast<std::size_t>(i - 1)] - i) / 10)
                                : 0.5f);
    return draws;
}

// The product-moment coefficient of the first n pairs, worked in double.
double coefficient(const DataAnalysis& w, int n) {
    double mx = 0, my = 0;
    for (int i = 1; i <= n; ++i) {
        mx += w.XValues[i];
        my += w.YValues[i];
    }
    mx /= n;
    my /= n;
    double sxy = 0, sxx = 0, syy = 0;
    for (int i = 1; i <= n; ++i) {
        sxy += (w.XValues[i] - mx) * (w.YValues[i] - my);
        sxx += (w.XValues[i] - mx) * (w.XValues[i] - mx);
        syy += (w.YValues[i] - my) * (w.YValues[i] - my);
    }
    return sxy / std::sqrt(sxx * syy);
}

// r as the page writes a coefficient that is not whole: to two places,
// three where it lies below 0.1, its last 0 kept; a negative value in
// brackets.
QString shownR(double r) {
    const double m = std::abs(r);
    const int places = m < 0.1 ? 3 : 2;
    const QString digits = QString::number(m, 'f', places);
    return QStringLiteral("= ") + (r < 0 ? QStringLiteral("(-") + digits + u')' : digits);
}

// The sum of values of two places as the page writes it: whole where it is
// whole, else to its two places; a negative sum in brackets.
QString shownSum(const double* values, int n) {
    long long cents = 0;
    for (int i = 0; i < n; ++i) cents += std::llround(values[i] * 100.0);
    const long long m = std::abs(cents);
    const QString digits = m % 100 == 0 ? QString::number(m / 100)
                                        : QStringLiteral("%1.%2").arg(m / 100).arg(m % 100, 2, 10, QLatin1Char('0'));
    return cents < 0 ? QStringLiteral("(-") + digits + u')' : digits;
}

TEST_F(StatisticsPages, CorrelationOfAnExactLineIsOne) {
    DataAnalysis& w = openSub(10);
    script(w, pairDraws({1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}));
    w.Trigger(0).click();
    EXPECT_EQ(w.Caption(), QStringLiteral("DATA ANALYSIS:   Correlation Analysis."));
    EXPECT_EQ(w.Picture1->toolTip(), QStringLiteral("To best see 'X,Y' relationships make N = 5 "));
    EXPECT_NE(find(*w.Picture1, QStringLiteral("= 1")), nullptr);
    EXPECT_NE(find(*w.Calcbox, QStringLiteral("= 1")), nullptr);
    // Sums: X 15, Y 30, X² 55, Y² 220, XY 110, X + Y 45, (X + Y)² 495.
    for (const char* sum : {"15", "30", "55", "220", "110", "45", "495"})
        EXPECT_NE(find(*w.Picture1, QString::fromLatin1(sum)), nullptr) << sum;
    EXPECT_NE(find(*w.Calcbox, QStringLiteral("SUM X + Y = 15 + 30 = 45")), nullptr);
    EXPECT_NE(find(*w.Picture1, QStringLiteral("Check.")), nullptr);
    EXPECT_NE(find(*w.Picture1, QStringLiteral("r is the correlation coefficient")), nullptr);
    EXPECT_NE(find(*w.Calcbox, QStringLiteral("SUM (X + Y)") + QChar(0x00B2) +
                                   QStringLiteral(" = 55 + 220 + (2 ") + QChar(0x00D7) + QStringLiteral(" 110) = 495")),
              nullptr);
}

TEST_F(StatisticsPages, NegativeCorrelationShowsItsSign) {
    DataAnalysis& w = openSub(10);
    script(w, pairDraws({1.5, 2.2, 3.9, 4.1, 5.8}, {10.5, 8.4, 9.1, 6.2, 7.3}));
    w.Trigger(0).click();
    // Worked from the pairs about their means 3.5 and 8.3: Sxy = -7.77,
    // Sxx = 11.5, Syy = 10.9, and r = -7.77 / sqrt(11.5 x 10.9) = -0.6940.
    EXPECT_NEAR(coefficient(w, 5), -0.6940, 0.00005);
    const QString expected = QStringLiteral("= (-0.69)");
    EXPECT_NE(find(*w.Picture1, expected), nullptr) << expected.toStdString();
    EXPECT_NE(find(*w.Calcbox, expected), nullptr);
}

// r is written whole only where it is exactly whole: pairs on a line give 1
// or -1, pairs whose numerator is 0 give 0; pairs near those keep two places
// (1.00, not 1, beside the note that r = 1 means a linear relationship).
struct CoefficientCase {
    const char* name;
    std::vector<double> x, y;
    const char* exact;    // the text of an exactly whole r, or nullptr
    const char* rounded;  // else r worked by hand and rounded
};

class CoefficientTexts : public StatisticsPages, public ::testing::WithParamInterface<CoefficientCase> {};

TEST_P(CoefficientTexts, AreWholeOnlyWhenExact) {
    const CoefficientCase& c = GetParam();
    DataAnalysis& w = openSub(10);
    script(w, pairDraws(c.x, c.y));
    w.Trigger(0).click();
    const double r = coefficient(w, 5);
    QString shown;
    for (const platform::DrawItem* t : w.Calcbox->drawnTexts())
        if (t->text.startsWith(QStringLiteral(" = ")) || t->text.startsWith(QStringLiteral("= "))) shown = t->text.trimmed();
    ASSERT_FALSE(shown.isEmpty());
    const QString figure = shown.mid(2);
    if (c.exact) {
        EXPECT_EQ(figure, QString::fromLatin1(c.exact)) << "r = " << r;
    } else {
        const int places = static_cast<int>(figure.size() - figure.indexOf(u'.') - 1 - (figure.endsWith(u')') ? 1 : 0));
        EXPECT_TRUE(figure.contains(u'.') && places >= 2) << figure.toStdString() << " for r = " << r;
        // Two places, three below 0.1: a last 0 is kept.
        EXPECT_EQ(places, std::abs(r) < 0.1 ? 3 : 2) << figure.toStdString() << " for r = " << r;
        EXPECT_EQ(figure, QString::fromLatin1(c.rounded)) << "r = " << r;
        const double value = valueOf(figure);
        EXPECT_LE(std::abs(value - r), 0.5 * std::pow(10.0, -places) + 1e-12) << figure.toStdString() << " for r = " << r;
    }
    EXPECT_NE(find(*w.Picture1, QStringLiteral("= ") + figure), nullptr) << figure.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Correlation, CoefficientTexts,
    // r = Sxy / sqrt(Sxx Syy), Sxx = 10 for X = 1 to 5:
    ::testing::Values(CoefficientCase{"OnARisingLine", {1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}, "1", nullptr},
                      // 20.2 / sqrt(10 x 40.808) = 0.99995
                      CoefficientCase{"NearARisingLine", {1, 2, 3, 4, 5}, {2, 4, 6, 8, 10.1}, nullptr, "1.00"},
                      CoefficientCase{"OnAFallingLine", {1, 2, 3, 4, 5}, {10, 9, 8, 7, 6}, "(-1)", nullptr},
                      // -9.98 / sqrt(10 x 9.96008) = -0.999998
                      CoefficientCase{"NearAFallingLine", {1, 2, 3, 4, 5}, {10, 9, 8, 7, 6.01}, nullptr, "(-1.00)"},
                      CoefficientCase{"Uncorrelated", {1, 2, 3, 4, 5}, {6, 5, 6, 5, 6}, "0", nullptr},
                      // 0.02 / sqrt(10 x 1.20808) = 0.00575
                      CoefficientCase{"NearlyUncorrelated", {1, 2, 3, 4, 5}, {6, 5, 6, 5, 6.01}, nullptr, "0.006"},
                      // 0.4 / sqrt(10 x 2.512) = 0.0798
                      CoefficientCase{"SmallEndingInZero", {1, 2, 3, 4, 5}, {6, 7, 8, 7, 6.2}, nullptr, "0.080"},
                      CoefficientCase{"OnALineWithDecimals", {1.5, 2.5, 3.5, 4.5, 5.5}, {3.25, 4.5, 5.75, 7, 8.25}, "1", nullptr}),
    [](const ::testing::TestParamInfo<CoefficientCase>& info) { return std::string(info.param.name); });

TEST_F(StatisticsPages, CorrelationOfTheRandomPairsMatchesTheFormula) {
    DataAnalysis& w = openSub(10);
    for (const char* n : {"5", "13", "24"}) {
        enter(w, QString::fromLatin1(n));
        const double r = coefficient(w, std::atoi(n));
        EXPECT_NE(find(*w.Picture1, shownR(r)), nullptr) << n << " r " << r;
        EXPECT_NE(find(*w.Calcbox, shownR(r)), nullptr) << n;
    }
}

// At every zoom step the notes beside the value of r keep a gap from a
// negative r, the widest it shows, and end inside the picture.
TEST_F(StatisticsPages, CorrelationNotesStandClearOfRAndInsideAtEveryZoomStep) {
    const QString notes[] = {QStringLiteral("Sum of values"), QStringLiteral("N = No. pairs of observations"),
                             QStringLiteral("r is the correlation coefficient"),
                             QStringLiteral("at r = 1 or -1 the relationship is linear,"),
                             QStringLiteral("and at r = 0 there is no linear relation.")};
    ASSERT_EQ(shelltest::zoomScreens().size(), static_cast<std::size_t>(shelltest::LargestZoomStep + 1));
    for (std::size_t zoom = 0; zoom < shelltest::zoomScreens().size(); ++zoom) {
        SCOPED_TRACE(zoom);
        shelltest::openNextAtZoomStep(zoom);
        DataAnalysis& w = openSub(10);
        script(w, pairDraws({1.5, 2.2, 3.9, 4.1, 5.8}, {10.5, 8.4, 9.1, 6.2, 7.3}));
        w.Trigger(0).click();
        const platform::DrawItem* r = find(*w.Picture1, QStringLiteral("= (-0.69)"));
        ASSERT_NE(r, nullptr);
        const platform::DrawItem* beside = find(*w.Picture1, notes[2]);
        ASSERT_NE(beside, nullptr);
        EXPECT_GE(beside->p1.x() - (r->p1.x() + r->textWidth), 5) << "the note on r's row runs into it";
        for (const QString& note : notes) {
            const platform::DrawItem* t = find(*w.Picture1, note);
            ASSERT_NE(t, nullptr) << note.toStdString();
            EXPECT_LE(t->p1.x() + t->textWidth, w.Picture1->ScaleWidth()) << note.toStdString();
        }
    }
}

struct RowsCase {
    const char* name;
    int n;
    int rows;
    int sumY;  // -1: no "more ..." line
    int moreY;
};

class CorrelationRows : public StatisticsPages, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(CorrelationRows, SumRowFollowsTheTable) {
    const RowsCase& c = GetParam();
    DataAnalysis& w = openSub(10);
    if (c.n != 5) enter(w, QString::number(c.n));
    int letters = 0;
    for (int i = 1; i <= 24; ++i) letters += find(*w.Picture1, QString(QChar(64 + i))) != nullptr ? 1 : 0;
    EXPECT_EQ(letters, c.rows + 1);  // and the heading "X"
    const QString sumX = shownSum(&w.XValues[1], c.n);
    // Another cell of the table may show the same number: the sum is the one
    // on the sum row.
    bool sumOnItsRow = false;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts())
        sumOnItsRow = sumOnItsRow || (t->text == sumX && std::abs(t->p1.y() - roundEven(c.sumY * YScale)) <= 0.5);
    EXPECT_TRUE(sumOnItsRow) << sumX.toStdString();
    const platform::DrawItem* more = find(*w.Picture1, QStringLiteral("more ..."));
    if (c.moreY < 0) {
        EXPECT_EQ(more, nullptr);
    } else {
        ASSERT_NE(more, nullptr);
        EXPECT_NEAR(more->p1.y(), roundEven(c.moreY * YScale), 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, CorrelationRows,
                         ::testing::Values(RowsCase{"Five", 5, 5, 107, -1}, RowsCase{"Ten", 10, 10, 167, -1},
                                           RowsCase{"Eleven", 11, 10, 179, 159},
                                           RowsCase{"TwentyFour", 24, 10, 179, 159}),
                         [](const ::testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

TEST_F(StatisticsPages, RowValuesShowWithoutTrailingZeros) {
    DataAnalysis& w = openSub(10);
    script(w, pairDraws({7.1, 8}, {3.5, 11}));
    w.Trigger(0).click();
    EXPECT_NE(find(*w.Picture1, QStringLiteral("7.1")), nullptr);
    EXPECT_NE(find(*w.Picture1, QStringLiteral("8")), nullptr);
    EXPECT_NE(find(*w.Picture1, QStringLiteral("50.41")), nullptr);  // 7.1 squared
    EXPECT_NE(find(*w.Picture1, QStringLiteral("88")), nullptr);     // 8 x 11
    EXPECT_EQ(find(*w.Picture1, QStringLiteral("7.10")), nullptr);
}

TEST_F(StatisticsPages, ChangingNKeepsThePairs) {
    DataAnalysis& w = openSub(10);
    const auto x = w.XValues;
    const auto before = texts(*w.Picture1);
    enter(w, QStringLiteral("24"));
    EXPECT_NE(texts(*w.Picture1), before);
    enter(w, QStringLiteral("5"));
    EXPECT_EQ(w.XValues, x);
    EXPECT_EQ(texts(*w.Picture1), before);
}

TEST_F(StatisticsPages, ScatterDotsStandAtTheirAxisValues) {
    DataAnalysis& w = openSub(10);
    const double xs[5] = {3, 6, 9, 12, 6}, ys[5] = {3, 9, 12, 6, 9};
    script(w, pairDraws({xs, xs + 5}, {ys, ys + 5}));
    w.Trigger(0).click();
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Show Scatter"));
    EXPECT_TRUE(items(*w.Picture1, platform::DrawItem::Kind::Circle, 12).empty());
    w.Trigger(1).click();
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Clear Scatter"));
    const auto dots = items(*w.Picture1, platform::DrawItem::Kind::Circle, 12);
    ASSERT_EQ(dots.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // The y-axis label of the value (ending at x 177) stands centred on
        // the height of its value; so does the dot.
        const platform::DrawItem* label = nullptr;
        for (const platform::DrawItem* t : w.Picture1->drawnTexts())
            if (t->text == QString::number(ys[i]) && std::abs(t->p1.x() + t->textWidth - (65 + 177)) < 1.5) label = t;
        ASSERT_NE(label, nullptr) << ys[i];
        const double middle =
            label->p1.y() + platform::surfaceFont(label->fontName, label->fontSize, false, false, false)->metrics().height() / 2;
        EXPECT_NEAR(dots[static_cast<std::size_t>(i)]->p1.y(), middle, 2.0) << ys[i];
        EXPECT_NEAR(dots[static_cast<std::size_t>(i)]->p1.x(), 65 + 182 + 8 * xs[i], 0.5);
    }
    // New pairs keep the scatter shown; choosing the page again hides it.
    w.Trigger(0).click();
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Clear Scatter"));
    EXPECT_EQ(items(*w.Picture1, platform::DrawItem::Kind::Circle, 12).size(), 5u);
    open(110);
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Show Scatter"));
    EXPECT_FLOAT_EQ(w.ValueCount, 5);
}

}  // namespace
