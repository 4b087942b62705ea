// A rounded figure keeps its places unless its value ends there: the
// standard deviation page's mean, variance and root, and the pie chart's
// slice factor, each worked here in whole numbers from the values the page
// drew, on chosen values and on seeds of the random service (the pages open
// as the snapshot tool opens them with --seed).
#include "tests/topics/statistics/dataanalysisfixture.h"

#include "library/draw.h"
#include "platform/services.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

using namespace tavimo;

namespace keptplaces_test {

// A value of `units` hundredths as the standard deviation page writes a
// result: two places, or fewer where the value ends before them (`ends`),
// no 0 before the point, a blank before it.
QString hundredthsText(long long units, bool ends) {
    QString whole = QString::number(units / 100);
    QString places = QStringLiteral("%1").arg(units % 100, 2, 10, QChar(u'0'));
    if (ends) {
        while (places.endsWith(u'0')) places.chop(1);
    }
    if (places.isEmpty()) return u' ' + whole;
    if (whole == QStringLiteral("0")) whole.clear();
    return u' ' + whole + u'.' + places;
}

// What the page works from twelve whole values: the mean to two places,
// the deviations from it, the sum of their squares S in ten-thousandths,
// the variance S / 12 and its root, each to two places halves up.
struct Deviation {
    QString mean, variance, root;
};

Deviation workedFrom(const std::vector<int>& values) {
    const long long total = std::accumulate(values.begin(), values.end(), 0LL);
    const long long mean = (200 * total + 12) / 24;  // hundredths of total / 12
    long long squares = 0;                           // ten-thousandths
    for (int v : values) squares += (100LL * v - mean) * (100LL * v - mean);
    // The variance in hundredths: S / 1200, halves up.
    const long long variance = (2 * squares + 1200) / 2400;
    // The root in hundredths: the k with k - 1/2 <= sqrt(S / 12) < k + 1/2,
    // that is 3 (2k - 1)^2 <= S < 3 (2k + 1)^2.
    long long root = 0;
    while (3 * (2 * root + 1) * (2 * root + 1) <= squares) ++root;
    return {hundredthsText(mean, (100 * total) % 12 == 0), hundredthsText(variance, squares % 1200 == 0),
            hundredthsText(root, 12 * root * root == squares)};
}

// The page's three results, in the order drawn: "= " and a figure (the
// deviations' lone signs left out).
std::vector<QString> shownResults(const platform::PictureBox& box) {
    std::vector<QString> out;
    for (const platform::DrawItem* t : box.drawnTexts())
        if (t->text.startsWith(QStringLiteral("= ")) && t->text.trimmed() != QStringLiteral("=")) out.push_back(t->text.mid(2));
    return out;
}

// The twelve values as the working lists them, at x 50 from the top.
std::vector<int> shownValues(const platform::PictureBox& box) {
    std::vector<const platform::DrawItem*> column;
    for (const platform::DrawItem* t : box.drawnTexts())
        if (std::abs(t->p1.x() - 50) < 0.5 && t->p1.y() > 25 && t->p1.y() < 180) column.push_back(t);
    std::sort(column.begin(), column.end(), [](auto* a, auto* b) { return a->p1.y() < b->p1.y(); });
    std::vector<int> values;
    for (const platform::DrawItem* t : column) values.push_back(t->text.trimmed().toInt());
    return values;
}

void checkDeviation(const platform::PictureBox& calculations) {
    const std::vector<int> values = shownValues(calculations);
    ASSERT_EQ(values.size(), 12u);
    const Deviation expected = workedFrom(values);
    const std::vector<QString> shown = shownResults(calculations);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], expected.mean) << "mean";
    EXPECT_EQ(shown[1], expected.variance) << "variance";
    EXPECT_EQ(shown[2], expected.root) << "standard deviation";
}

// ---- Standard deviation on chosen values ----------------------------------------------------

struct DeviationCase {
    const char* name;
    std::vector<int> values;  // twelve whole numbers 1 to 10
};

class DeviationPlaces : public statisticstest::DataAnalysisPages, public ::testing::WithParamInterface<DeviationCase> {};

TEST_P(DeviationPlaces, ResultsKeepTheirPlacesUnlessTheyEnd) {
    DataAnalysis& w = openSub(1);
    std::vector<float> draws;
    for (int v : GetParam().values) draws.push_back((v - 1) / 9.0f);  // Rnd x 9 + 1, rounded, = v
    script(w, draws);
    w.Trigger(0).click();  // "Random Values"
    checkDeviation(*w.Calcbox);
}

INSTANTIATE_TEST_SUITE_P(
    StandardDeviation, DeviationPlaces,
    ::testing::Values(
        // sqrt(107.6668 / 12) = 2.9953: "3.00", not "3".
        DeviationCase{"RootRoundsToWhole", {3, 7, 8, 7, 2, 10, 3, 5, 5, 10, 1, 9}},
        // sqrt(122.9168 / 12) = 3.2005: "3.20".
        DeviationCase{"RootRoundsToATenth", {10, 10, 10, 7, 3, 3, 9, 4, 1, 4, 9, 9}},
        // Variance 6.25 and root 2.5 end: written whole.
        DeviationCase{"RootEndsAtATenth", {3, 1, 1, 10, 4, 4, 3, 2, 6, 1, 5, 2}},
        DeviationCase{"WholeVarianceAndRoot", {4, 6, 4, 6, 4, 6, 4, 6, 4, 6, 4, 6}},
        DeviationCase{"EqualValues", {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
        DeviationCase{"RootBelowOne", {2, 1, 1, 3, 3, 2, 3, 4, 2, 3, 1, 3}},
        DeviationCase{"WidestSpread", {1, 10, 1, 10, 1, 10, 1, 10, 1, 10, 1, 10}}),
    [](const ::testing::TestParamInfo<DeviationCase>& info) { return std::string(info.param.name); });

// ---- Seeds -------------------------------------------------------------------------------------

class SeededPage : public statisticstest::DataAnalysisPages, public ::testing::WithParamInterface<unsigned> {
protected:
    DataAnalysis& openSeeded(int subTopic) {
        const unsigned seed = GetParam();
        platform::Randomize(seed);
        platform::setClockHandler(
            [seed] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0).addSecs(static_cast<int>(seed % 86400))); });
        return openSub(subTopic);
    }
};

std::string seedName(const ::testing::TestParamInfo<unsigned>& info) { return "Seed" + std::to_string(info.param); }

class DeviationSeed : public SeededPage {};

// Seeds 506, 510, 516, 521 and 533 give roots that round to a whole tenth.
TEST_P(DeviationSeed, ResultsKeepTheirPlacesUnlessTheyEnd) { checkDeviation(*openSeeded(1).Calcbox); }

INSTANTIATE_TEST_SUITE_P(Seeds, DeviationSeed, ::testing::Range(500u, 560u), seedName);

// ---- Pie chart slice factor ------------------------------------------------------------------

// 360 / T to four places, halves up, which it keeps unless it ends before them.
QString sliceFactor(long long total) {
    const long long units = (2 * 3600000LL + total) / (2 * total);
    QString places = QStringLiteral("%1").arg(units % 10000, 4, 10, QChar(u'0'));
    if (3600000LL % total == 0) {
        while (places.endsWith(u'0')) places.chop(1);
    }
    return QString::number(units / 10000) + (places.isEmpty() ? QString() : u'.' + places);
}

bool drew(const platform::PictureBox& box, const QString& text) { return testing_support::findText(box, text) != nullptr; }

void checkFactor(DataAnalysis& w) {
    const platform::DrawItem* totalText = nullptr;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts())
        if (t->text.startsWith(QStringLiteral("Total values ="))) totalText = t;
    ASSERT_NE(totalText, nullptr);
    const long long total = totalText->text.section(u'=', 1).trimmed().toLongLong();
    const QString factor = sliceFactor(total);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Slice factor = ") + factor)) << factor.toStdString();
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("= ") + factor)) << factor.toStdString();
}

struct FactorCase {
    const char* name;
    std::vector<int> values;  // ten values 1 to 100
};

class SliceFactor : public statisticstest::DataAnalysisPages, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(SliceFactor, KeepsItsFourPlacesUnlessItEnds) {
    DataAnalysis& w = openSub(2);
    std::vector<float> draws;
    for (int v : GetParam().values) draws.push_back((v - 1) / 100.0f + 0.001f);  // Int(Rnd x 100 + 1) = v
    script(w, draws);
    w.Trigger(0).click();  // "Random Values"
    checkFactor(w);
}

INSTANTIATE_TEST_SUITE_P(
    Pie, SliceFactor,
    ::testing::Values(
        FactorCase{"Total439RoundsToTwoZeros", {25, 46, 46, 46, 46, 46, 46, 46, 46, 46}},    // 0.820046
        FactorCase{"Total470RoundsToOneZero", {2, 52, 52, 52, 52, 52, 52, 52, 52, 52}},      // 0.765957
        FactorCase{"Total360IsOne", {36, 36, 36, 36, 36, 36, 36, 36, 36, 36}},
        FactorCase{"Total400EndsAtOnePlace", {40, 40, 40, 40, 40, 40, 40, 40, 40, 40}},      // 0.9
        FactorCase{"Total480EndsAtTwoPlaces", {48, 48, 48, 48, 48, 48, 48, 48, 48, 48}},     // 0.75
        FactorCase{"Total625EndsAtThreePlaces", {62, 62, 62, 62, 62, 62, 62, 62, 62, 67}},   // 0.576
        FactorCase{"Total10IsWhole", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},                       // 36
        FactorCase{"Total1000", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},        // 0.36
        FactorCase{"Total999GoesOn", {99, 100, 100, 100, 100, 100, 100, 100, 100, 100}},    // 0.36036
        FactorCase{"Total11GoesOn", {2, 1, 1, 1, 1, 1, 1, 1, 1, 1}}),                       // 32.7272...
    [](const ::testing::TestParamInfo<FactorCase>& info) { return std::string(info.param.name); });

class FactorSeed : public SeededPage {};

// Seed 539 gives 360 / 439, seed 549 360 / 470.
TEST_P(FactorSeed, KeepsItsFourPlacesUnlessItEnds) { checkFactor(openSeeded(2)); }

INSTANTIATE_TEST_SUITE_P(Seeds, FactorSeed, ::testing::Range(500u, 560u), seedName);

}  // namespace keptplaces_test
