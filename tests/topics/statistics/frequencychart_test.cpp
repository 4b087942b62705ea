// The frequency distribution's bar chart: its scale runs from 0 to at least
// the largest frequency the data hold, so that every bar stands inside the
// chart, under the heading, and each bar is as high as its frequency reads on
// the scale. The student opens the page at many seeds and draws new values.
#include "tests/topics/statistics/statisticsfixture.h"

#include "library/shared.h"
#include "platform/fonts.h"
#include "tests/common/seedrange.h"

#include <QFontMetricsF>
#include <map>
#include <string>

using namespace tavimo;

namespace frequencychart_test {

using statisticstest::StatisticsPages;

constexpr double Scale = statisticstest::YScale;
constexpr double AxisY = 155;     // the foot of the bars, before the vertical scale
constexpr double AxisHeight = 100;  // the ten steps of the scale, before the vertical scale
constexpr double Tolerance = 1e-3;  // single-precision drawing units

// The ink of a drawn text from top to bottom, and its line's height, in
// picture units.
std::pair<double, double> inkDown(const platform::PictureBox& box, const platform::DrawItem& t) {
    const auto font = platform::surfaceFont(t.fontName, t.fontSize, t.bold, t.italic, false);
    const double perUnit = box.height() / box.ScaleHeight();
    const QRectF glyphs = font->metrics().tightBoundingRect(t.text);
    const double baseline = t.p1.y() + font->metrics().ascent() / perUnit;
    return {baseline + glyphs.top() / perUnit, baseline + glyphs.bottom() / perUnit};
}
double lineHeight(const platform::PictureBox& box, const platform::DrawItem& t) {
    const auto font = platform::surfaceFont(t.fontName, t.fontSize, t.bold, t.italic, false);
    return font->metrics().height() / (box.height() / box.ScaleHeight());
}

// The chart as drawn: the scale's figures from the foot up, and the bars by
// the value under them.
struct Chart {
    std::vector<int> scale;
    std::vector<const platform::DrawItem*> figures;  // the scale's figures from the foot up
    std::map<int, const platform::DrawItem*> bars;
    double left = 0;  // where the grid starts
};

class FrequencyChart : public StatisticsPages {
protected:
    static Chart chartOf(const platform::PictureBox& box) {
        Chart c;
        // The grid: eleven level lines of one length, the lowest at the axis.
        std::vector<const platform::DrawItem*> grid;
        for (const platform::DrawItem* d : items(box, platform::DrawItem::Kind::Line, 7))
            if (std::abs(d->p1.y() - d->p2.y()) < Tolerance && std::abs(d->p2.x() - d->p1.x() - 250) < Tolerance)
                grid.push_back(d);
        EXPECT_EQ(grid.size(), 11u);
        if (grid.empty()) return c;
        c.left = grid.front()->p1.x();
        // The scale's figures end 10 units left of the grid, one beside each line.
        c.figures = column(box, c.left - 10);
        std::sort(c.figures.begin(), c.figures.end(), [](auto* a, auto* b) { return a->p1.y() > b->p1.y(); });
        for (const platform::DrawItem* t : c.figures) c.scale.push_back(t->text.trimmed().toInt());
        // A bar stands 20 - 15 units left of its value's figure under the axis.
        for (const platform::DrawItem* d : items(box, platform::DrawItem::Kind::FilledBox, 12)) {
            const double x = std::min(d->p1.x(), d->p2.x());
            const int value = static_cast<int>(std::lround((x - c.left - 20) / 20));
            if (value >= 0 && value <= 9) c.bars[value] = d;
        }
        return c;
    }

    // The ten frequencies of a page, worked from the draws it took: each
    // draw times 9, rounded half to even, is one value of the sample.
    static std::array<int, 10> frequenciesOf(const std::vector<float>& draws) {
        std::array<int, 10> f{};
        EXPECT_EQ(draws.size(), 100u);
        for (float r : draws) {
            const int v = static_cast<int>(std::nearbyint(static_cast<double>(r * 9.0f)));
            if (v >= 0 && v <= 9) ++f[static_cast<std::size_t>(v)];
        }
        return f;
    }

    // Every check of the chart against the frequencies.
    static void expectChartShows(const platform::PictureBox& box, const std::array<int, 10>& frequencies) {
        const Chart c = chartOf(box);
        ASSERT_EQ(c.scale.size(), 11u);
        const int largest = *std::max_element(frequencies.begin(), frequencies.end());
        // The scale: 0 at the foot, even steps, reaching the largest
        // frequency, 0 to 20 while the data fit it, and never more than
        // twice as tall as the data need beyond that.
        const int step = c.scale[1] - c.scale[0];
        EXPECT_EQ(c.scale[0], 0);
        for (std::size_t i = 1; i < c.scale.size(); ++i) EXPECT_EQ(c.scale[i] - c.scale[i - 1], step) << i;
        const int top = c.scale.back();
        EXPECT_GE(top, largest);
        if (largest <= 20) {
            EXPECT_EQ(top, 20);
        } else {
            EXPECT_LT(top, 2 * largest);
        }
        // The figures stand one above the other, their ink apart, and off
        // the axis title beside them.
        const platform::DrawItem* title = find(box, QStringLiteral("Frequency (f)"));
        ASSERT_NE(title, nullptr);
        for (std::size_t i = 0; i < c.figures.size(); ++i) {
            const platform::DrawItem& t = *c.figures[i];
            EXPECT_GT(t.p1.x(), title->p1.x() + title->textWidth) << t.text.toStdString() << " on the axis title";
            if (i > 0) {
                EXPECT_LT(inkDown(box, t).second, inkDown(box, *c.figures[i - 1]).first) << t.text.toStdString();
            }
        }
        // Every bar: as high as its frequency on that scale, inside the
        // chart, under the heading.
        const platform::DrawItem* heading = find(box, QStringLiteral("Random Data Values 0 - 9"));
        ASSERT_NE(heading, nullptr);
        const double chartTop = (AxisY - AxisHeight) * Scale;
        EXPECT_GT(chartTop, heading->p1.y() + lineHeight(box, *heading));
        for (int v = 0; v <= 9; ++v) {
            SCOPED_TRACE("value " + std::to_string(v));
            const int f = frequencies[static_cast<std::size_t>(v)];
            const auto bar = c.bars.find(v);
            if (f == 0) {
                EXPECT_EQ(bar, c.bars.end()) << "a bar for no value";
                continue;
            }
            ASSERT_NE(bar, c.bars.end()) << "no bar for a frequency of " << f;
            const double foot = std::max(bar->second->p1.y(), bar->second->p2.y());
            const double head = std::min(bar->second->p1.y(), bar->second->p2.y());
            EXPECT_NEAR(foot, AxisY * Scale, Tolerance);
            EXPECT_NEAR(foot - head, AxisHeight * Scale * f / top, Tolerance) << "frequency " << f << " of " << top;
            EXPECT_GE(head, chartTop - Tolerance) << "the bar of " << f << " runs over the chart";
        }
    }
};

// New values drawn at a seed: the page's draws, recorded, give the data.
TEST_F(FrequencyChart, EveryBarStandsInsideTheChartAtEverySeed) {
    const seedrange::Range seeds = seedrange::fromEnvironment("FREQUENCY_CHART_SEEDS", {1700, 200});
    int overTwenty = 0;
    for (unsigned seed = seeds.first; seed < seeds.first + seeds.count; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        platform::unloadAllForms();
        DataAnalysis& w = openSeededSub(0, seed);
        const auto draws = statisticstest::recordDraws(w);
        w.Trigger(0).click();
        const std::array<int, 10> f = frequenciesOf(*draws);
        if (*std::max_element(f.begin(), f.end()) > 20) ++overTwenty;
        expectChartShows(*w.Picture1, f);
    }
    // The range holds pages whose largest frequency passes the old 0 to 20.
    if (seeds.first == 1700) {
        EXPECT_GE(overTwenty, 2);
    }
}

// The two seeds at which the largest frequency passes 20 as the page opens.
TEST_F(FrequencyChart, TheOpeningDataOfSeedsWithAFrequencyAbove20) {
    for (unsigned seed : {1718u, 1748u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Opened fresh, as the snapshot tool opens it with --seed.
        platform::unloadAllForms();
        DataAnalysis& w = openSeededSub(0, seed);
        std::array<int, 10> f{};
        for (int v = 0; v <= 9; ++v) f[static_cast<std::size_t>(v)] = w.ClassFrequencies[static_cast<std::size_t>(v)];
        int sum = 0;
        for (int n : f) sum += n;
        EXPECT_EQ(sum, 100);
        EXPECT_GT(*std::max_element(f.begin(), f.end()), 20);
        expectChartShows(*w.Picture1, f);
    }
}

// Scripted data at the edges of each scale: the largest frequency 20, 21,
// 40, 41, 50, 51 and all 100 values alike.
struct EdgeCase {
    const char* name;
    int largest;  // values 0; the rest spread over 1 to 9
};

const EdgeCase Edges[] = {{"Twenty", 20}, {"TwentyOne", 21}, {"Forty", 40}, {"FortyOne", 41},
                          {"Fifty", 50},  {"FiftyOne", 51},  {"AllAlike", 100}};

class FrequencyChartEdges : public FrequencyChart, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(FrequencyChartEdges, TheScaleTakesTheLargestFrequency) {
    DataAnalysis& w = openSub(0);
    std::vector<float> draws(100, 0.0f);
    // The rest cycle through values 1 to 9 (draw v / 9 is value v).
    for (int k = GetParam().largest, v = 1; k < 100; ++k, v = v % 9 + 1) draws[static_cast<std::size_t>(k)] = v / 9.0f;
    script(w, draws);
    w.Trigger(0).click();
    std::array<int, 10> f{};
    for (float r : draws) ++f[static_cast<std::size_t>(std::nearbyint(static_cast<double>(r * 9.0f)))];
    ASSERT_EQ(*std::max_element(f.begin(), f.end()), GetParam().largest);
    expectChartShows(*w.Picture1, f);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrequencyChartEdges, ::testing::ValuesIn(Edges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace frequencychart_test
