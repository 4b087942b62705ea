// The box plot of the cumulative frequency page, at many seeds of the page's
// own generator, as a student presses "New Values" and picks ranges: its
// five values are the order statistics of the 1000 values that the class
// table beside it counts, worked here from those values, and the note names
// the same positions. BOXPLOT_SEEDS=FIRST:COUNT runs another range of seeds.
#include "tests/topics/statistics/statisticsfixture.h"
#include "tests/common/seedrange.h"

#include "shell/shellstate.h"
#include "topics/statistics/dataanalysis.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <string>
#include <vector>

using namespace tavimo;

namespace boxplot_test {

using namespace statisticstest;

const char* const Names[5] = {"Lowest value", "Lower Quartile", "Median", "Upper Quartile", "Highest value"};

// The five values of a box plot of 1000 values: the lowest; the lower
// quartile, the median of the lower 500 (the mean of the 250th and 251st);
// the median, the mean of the 500th and 501st; the upper quartile, the mean
// of the 750th and 751st; the highest.
std::vector<double> fiveValues(std::vector<int> data) {
    std::sort(data.begin(), data.end());
    const auto meanOf = [&](std::size_t nth) { return (data[nth - 1] + data[nth]) / 2.0; };
    return {double(data.front()), meanOf(250), meanOf(500), meanOf(750), double(data.back())};
}

class BoxPlot : public StatisticsPages {
protected:
    static void expectBoxPlotOf(const DataAnalysis& w, const std::vector<double>& five, const std::string& where);
};

// The box plot as drawn: each label the value's name and the value, centred
// on the value's place; the box from quartile to quartile and the whiskers
// out to the ends, on one scale about the median line at x 230 (330 with the
// page's offset), 1100 units shared among the five values.
void BoxPlot::expectBoxPlotOf(const DataAnalysis& w, const std::vector<double>& five, const std::string& where) {
    SCOPED_TRACE(where);
    double sum = 0;
    for (double v : five) sum += v;
    const float s = sum == 0 ? 0.0f : static_cast<float>(1100 / sum);
    const auto place = [&](double v) { return std::nearbyint(v * static_cast<double>(s)); };
    const auto x = [&](double v) { return 330 + place(v) - place(five[2]); };
    for (int i = 0; i < 5; ++i) {
        const QString label = QString::fromLatin1(Names[i]) + u' ' + QString::number(five[static_cast<std::size_t>(i)]);
        int count = 0;
        for (const platform::DrawItem* t : w.Picture1->drawnTexts()) {
            if (!t->text.startsWith(QString::fromLatin1(Names[i]))) continue;
            ++count;
            EXPECT_EQ(t->text, label);
            EXPECT_NEAR(t->p1.x() + t->textWidth / 2, x(five[static_cast<std::size_t>(i)]), 1.0) << Names[i];
        }
        EXPECT_EQ(count, 1) << Names[i];
    }
    const auto boxes = items(*w.Picture1, platform::DrawItem::Kind::Box, 2);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(std::min(boxes[0]->p1.x(), boxes[0]->p2.x()), x(five[1]), 0.01);
    EXPECT_NEAR(std::max(boxes[0]->p1.x(), boxes[0]->p2.x()), x(five[3]), 0.01);
    // The whiskers, at y 270: lower quartile to lowest, upper quartile to highest.
    std::vector<std::pair<double, double>> whiskers;
    for (const platform::DrawItem* l : items(*w.Picture1, platform::DrawItem::Kind::Line, 2))
        if (std::abs(l->p1.y() - 270 * YScale) < 0.01 && std::abs(l->p2.y() - 270 * YScale) < 0.01)
            whiskers.emplace_back(std::min(l->p1.x(), l->p2.x()), std::max(l->p1.x(), l->p2.x()));
    std::sort(whiskers.begin(), whiskers.end());
    ASSERT_EQ(whiskers.size(), 2u);
    EXPECT_NEAR(whiskers[0].first, x(five[0]), 0.01);
    EXPECT_NEAR(whiskers[0].second, x(five[1]), 0.01);
    EXPECT_NEAR(whiskers[1].first, x(five[3]), 0.01);
    EXPECT_NEAR(whiskers[1].second, x(five[4]), 0.01);
}

TEST_F(BoxPlot, ReadsTheValuesTheTableCountsAtEverySeed) {
    const seedrange::Range seeds = seedrange::fromEnvironment("BOXPLOT_SEEDS", {1, 12});
    for (unsigned seed = seeds.first; seed < seeds.first + seeds.count; ++seed) {
        DataAnalysis& w = openSeededSub(7, seed);
        const auto draws = recordDraws(w);
        // New values at the default range, then at ranges the student picks.
        for (const int range : {480, 480, 999, 10, 37}) {
            const std::string where = "seed " + std::to_string(seed) + ", range " + std::to_string(range);
            if (static_cast<float>(range) == w.MaxRange) w.Trigger(0).click();
            else enter(w, QString::number(range));
            ASSERT_GE(draws->size(), 1000u);
            std::vector<int> drawn;
            for (auto d = draws->end() - 1000; d != draws->end(); ++d) drawn.push_back(roundEven(double(range) * double(*d)));
            {
                SCOPED_TRACE(where);
                expectDataFollowTheTable(w, drawn, range);
            }
            EXPECT_NE(find(*w.Picture1, QStringLiteral("Total of 1000 random values between 0 and  ") + QString::number(range)),
                      nullptr)
                << where;
            expectBoxPlotOf(w, fiveValues(pageData(w)), where);
        }
    }
}

// The note names the positions the box plot reads, of the same 1000 values.
TEST_F(BoxPlot, NoteNamesThePositionsOfItsValues) {
    DataAnalysis& w = openSub(7);
    w.TheoryButton();
    const QString note = TheoryText4;
    for (const char* said : {"With 1000 sorted values", "the median is the mean of the 500th and 501st",
                             "the lower quartile the mean of the 250th and 251st",
                             "the upper quartile the mean of the 750th and 751st",
                             "The box plot and the class table are worked from the same 1000 values"})
        EXPECT_TRUE(note.contains(QString::fromLatin1(said))) << said << "\n" << note.toStdString();
    EXPECT_NE(find(*w.Picture1, QStringLiteral("Total of 1000 random values between 0 and  480")), nullptr);
}

}  // namespace boxplot_test
