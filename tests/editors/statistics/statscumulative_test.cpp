// The cumulative frequency polygon with its box plot, table and statistics.
#include "tests/editors/statistics/statsfixture.h"

#include <cmath>

using namespace statstest;
using tavimo::StatsEditor;

namespace statscumulative_test {

class Cumulative : public StatsEditorTest {
protected:
    StatsEditor& openCumulative() {
        StatsEditor& w = open();
        chooseKind(w, 5);
        return w;
    }
    static const Item* boxPlotBox(const StatsEditor& w) {
        for (const Item* i : items(w, Item::Kind::Box))
            if (i->p1.y() == 50 || i->p2.y() == 50) return i;
        return nullptr;
    }
    // The green whiskers at y 70: {from, to} of each.
    static std::vector<std::pair<double, double>> whiskers(const StatsEditor& w) {
        std::vector<std::pair<double, double>> out;
        for (const Item* i : items(w, Item::Kind::Line))
            if (i->p1.y() == 70 && i->p2.y() == 70) out.emplace_back(i->p1.x(), i->p2.x());
        return out;
    }
    static double height(const Item* box) { return std::abs(box->p2.y() - box->p1.y()); }
    static std::vector<QPointF> dots(const StatsEditor& w) {
        std::vector<QPointF> out;
        for (const Item* i : items(w, Item::Kind::Circle))
            if (std::abs(i->radius - 3) < 0.01) out.push_back(i->p1);
        return out;
    }
};

TEST_F(Cumulative, DefaultTableGivesTheFiveStatistics) {
    StatsEditor& w = openCumulative();
    EXPECT_EQ(w.Caption(), QStringLiteral("STATISTICS EDITOR:   Cumulative Frequency Polygon."));
    const tavimo::BoxPlotValues v = w.boxPlotValues();
    EXPECT_EQ(v.total, 1202);
    EXPECT_FLOAT_EQ(*v.lowest, 3.5f);
    EXPECT_FLOAT_EQ(*v.highest, 78.5f);
    for (const char* line : {"Lowest value = 1", "Lower Quartile = 33.5", "Median = 38.5", "Upper Quartile = 43.5",
                             "Highest value = 80", "Lowest value 1", "Lower Quartile 33.5", "Median 38.5",
                             "Upper Quartile 43.5", "Highest value 80", "Box Plot diagram", "Class range x1 to x2"})
        EXPECT_NE(text(w, QString::fromLatin1(line)), nullptr) << line;
    const Item* median = text(w, QStringLiteral("Median = 38.5"));
    ASSERT_NE(median, nullptr);
    EXPECT_DOUBLE_EQ(median->p1.x(), 460);
    EXPECT_DOUBLE_EQ(median->p1.y(), 290);
}

TEST_F(Cumulative, BoxAndWhiskersStandWhereTheScaleKPutsThem) {
    StatsEditor& w = openCumulative();
    const Item* box = boxPlotBox(w);
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(std::min(box->p1.x(), box->p2.x()), 272.2, 0.05);
    EXPECT_NEAR(std::max(box->p1.x(), box->p2.x()), 327.8, 0.05);
    EXPECT_NEAR(height(box), 40, 0.01);
    const auto wh = whiskers(w);
    ASSERT_EQ(wh.size(), 2u);
    EXPECT_NEAR(wh[0].second, 105.1, 0.05);
    EXPECT_NEAR(wh[1].second, 522.8, 0.05);
    // The quartile texts end and start at the box's edges.
    const Item* lower = text(w, QStringLiteral("Lower Quartile 33.5"));
    ASSERT_NE(lower, nullptr);
    EXPECT_NEAR(lower->p1.x() + lower->textWidth, 272, 0.6);
}

TEST_F(Cumulative, PolygonClimbsThroughTheCumulativeFrequencies) {
    StatsEditor& w = openCumulative();
    const int expected[] = {2, 25, 30, 44, 66, 126, 313, 617, 902, 1058, 1136, 1172, 1190, 1197, 1201, 1202};
    const auto d = dots(w);
    ASSERT_EQ(d.size(), 16u);
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_DOUBLE_EQ(d[i].x(), 50 + 32.0 * i);
        EXPECT_DOUBLE_EQ(d[i].y(), std::round(400 - expected[i] * 350.0 / 1202)) << i;
    }
    EXPECT_DOUBLE_EQ(d.back().y(), 50);
    // The table: running totals right-aligned at 370, "<=" and the upper limit.
    for (std::size_t i = 0; i < 16; ++i) {
        const Item* t = nullptr;
        for (const Item* c : texts(w))
            if (c->text == QString::number(expected[i]) && std::abs(c->p1.x() + c->textWidth - 370) < 0.6) t = c;
        ASSERT_NE(t, nullptr) << i;
        EXPECT_DOUBLE_EQ(t->p1.y(), 158 + 15.0 * i);
    }
}

TEST_F(Cumulative, ScaleLabelsStandAtTheHeightOfTheirValues) {
    StatsEditor& w = openCumulative();
    const QStringList labels = scaleLabels(w, 45);
    EXPECT_EQ(labels, (QStringList{"0", "120.20", "240.40", "360.60", "480.80", "601", "721.20", "841.40", "961.60",
                                   "1081.80", "1202"}));
    int i = 0;
    for (const Item* t : texts(w)) {
        if (std::abs(t->p1.x() + t->textWidth - 45) >= 0.6) continue;
        // i tenths of N stand at 400 - 350 (i N / 10) / N; the text's top 5 above.
        EXPECT_DOUBLE_EQ(t->p1.y() + 5, 400 - 35.0 * i) << t->text.toStdString();
        ++i;
    }
    EXPECT_EQ(i, 11);
}

TEST_F(Cumulative, TenWideClassesMoveTheWholeChart) {
    StatsEditor& w = openCumulative();
    enter(w.Values1[0], QStringLiteral("10"));
    EXPECT_EQ(w.Values1[15]->text(), QStringLiteral("160"));
    for (const char* line : {"Lowest value 1", "Highest value 160", "Lowest value = 1", "Highest value = 160"})
        EXPECT_NE(text(w, QString::fromLatin1(line)), nullptr) << line;
    // h = 5: the median class 71 to 80 gives 76.
    EXPECT_NE(text(w, QStringLiteral("Median = 76")), nullptr);
}

TEST_F(Cumulative, NoObservationsLeaveOutTheQuartilesAndKeepTheLimits) {
    StatsEditor& w = openCumulative();
    for (std::size_t i = 0; i < 16; ++i) enter(w.Freq[i], QStringLiteral("0"));
    EXPECT_EQ(scaleLabels(w, 45), QStringList(11, QStringLiteral("0")));
    EXPECT_EQ(text(w, QStringLiteral("Median = 38.5")), nullptr);
    for (const Item* t : texts(w)) EXPECT_FALSE(t->text.startsWith(QLatin1String("Median"))) << t->text.toStdString();
    EXPECT_NE(text(w, QStringLiteral("Lowest value = 1")), nullptr);
    EXPECT_NE(text(w, QStringLiteral("Highest value = 80")), nullptr);
    for (const QPointF& p : dots(w)) EXPECT_DOUBLE_EQ(p.y(), 400);
    const Item* box = boxPlotBox(w);
    ASSERT_NE(box, nullptr);
    EXPECT_DOUBLE_EQ(box->p1.x(), 300);
}

TEST_F(Cumulative, OneObservationHasNoLowerQuartileOrMedian) {
    StatsEditor& w = openCumulative();
    for (std::size_t i = 0; i < 16; ++i) enter(w.Freq[i], i == 3 ? QStringLiteral("1") : QStringLiteral("0"));
    const tavimo::BoxPlotValues v = w.boxPlotValues();
    EXPECT_EQ(v.total, 1);
    EXPECT_FALSE(v.lowerQuartile);
    EXPECT_FALSE(v.median);
    EXPECT_FLOAT_EQ(*v.upperQuartile, 18.5f);
    EXPECT_EQ(text(w, QStringLiteral("Lower Quartile = 18.5")), nullptr);
    EXPECT_NE(text(w, QStringLiteral("Upper Quartile = 18.5")), nullptr);
    for (const auto& [from, to] : whiskers(w)) {
        EXPECT_DOUBLE_EQ(from, 300);
        EXPECT_DOUBLE_EQ(to, 300);
    }
}

TEST_F(Cumulative, TotalsBeyond16BitsAreAddedIn32Bits) {
    StatsEditor& w = openCumulative();
    enter(w.Freq[0], QStringLiteral("30000"));
    enter(w.Freq[1], QStringLiteral("30000"));
    const int total = 30000 + 30000 + 1202 - 2 - 23;
    EXPECT_EQ(w.boxPlotValues().total, total);
    EXPECT_NE(text(w, QString::number(total)), nullptr);
    EXPECT_EQ(dots(w).size(), 16u);
    EXPECT_DOUBLE_EQ(dots(w).back().y(), 50);
    EXPECT_NE(text(w, QStringLiteral("Highest value = 80")), nullptr);
}

}  // namespace
