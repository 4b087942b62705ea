// The pie chart, quartiles, continuous even distribution and sampling theory
// pages of the data analysis window, driven through their buttons and the
// keypad, with the random draws fixed through the window's random service.
#include "tests/topics/statistics/dataanalysisfixture.h"

#include "library/draw.h"
#include "platform/services.h"
#include "shell/frameservices.h"
#include "topics/statistics/dataanalysis.h"

#include <QAction>
#include <cmath>
#include <memory>
#include <numeric>
#include <random>
#include <set>

using namespace tavimo;

namespace dataanalysis_distributions_test {

using Kind = platform::DrawItem::Kind;

const QChar Times(0x00D7);
const QChar Degree(0x00B0);
const QChar AngleSign(0x00F8);
constexpr double Scale = 1.28;

class DistributionPages : public statisticstest::DataAnalysisPages {
protected:
    void SetUp() override {
        DataAnalysisPages::SetUp();
        // The main window's toolbar, whose Show calculations button the
        // quartiles page shows and hides.
        std::vector<QAction*> buttons;
        for (int i = 0; i < ToolbarButtonCount; ++i) {
            m_actions.push_back(std::make_unique<QAction>());
            buttons.push_back(m_actions.back().get());
        }
        registerToolbarButtons(buttons);
    }
    void TearDown() override {
        DataAnalysisPages::TearDown();
        registerToolbarButtons({});
    }

    static std::vector<const platform::DrawItem*> items(const platform::PictureBox& box, Kind kind) {
        return testing_support::itemsOf(box, kind);
    }
    // Texts whose top edge stands at y (surface units).
    static std::vector<const platform::DrawItem*> textsAt(const platform::PictureBox& box, double y) {
        std::vector<const platform::DrawItem*> out;
        for (const auto* d : items(box, Kind::Text))
            if (std::abs(d->p1.y() - y) < 0.6) out.push_back(d);
        return out;
    }

    std::vector<std::unique_ptr<QAction>> m_actions;
};

// ---- Pie chart ----------------------------------------------------------------------------

// The draws that give the pie values `values` (Int(Rnd x 100 + 1)).
std::vector<float> pieDraws(const std::vector<int>& values) {
    std::vector<float> draws;
    for (int v : values) draws.push_back((v - 1) / 100.0f + 0.001f);
    return draws;
}

// The colour of slice n (1 to 10) and of its key entry: colour number n,
// the seventh the light grey of the sixteen-colour table, as the button face
// would not show on the white picture.
platform::OleColor keyColour(int n) { return n == 7 ? platform::rgb(192, 192, 192) : ColourFromCode(n); }

struct Slice {
    double from, to;  // degrees
    platform::OleColor colour;
};
std::vector<Slice> slices(const platform::PictureBox& box) {
    std::vector<Slice> out;
    for (const auto& d : box.drawn())
        if (d.kind == Kind::Pie) out.push_back({-d.startAngle / 0.017453292, -d.endAngle / 0.017453292, d.fillColour});
    return out;
}

TEST_F(DistributionPages, PieOfTotal360HasFactorOneAndAnglesEqualToValues) {
    DataAnalysis& w = openSub(2);
    const std::vector<int> values = {10, 20, 30, 40, 50, 60, 70, 30, 25, 25};
    script(w, pieDraws(values));
    w.Trigger(0).click();
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Total values =  360")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Slice factor = 1")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("= 1")));
    int end = 0;
    const auto drawn = slices(*w.Picture1);
    ASSERT_EQ(drawn.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const QString angle = QString::number(values[i]) + Degree;
        EXPECT_TRUE(drew(*w.Picture1, QString(AngleSign) + QStringLiteral(" =  ") + angle));  // the key
        EXPECT_TRUE(drew(*w.Picture1, angle));                                                // the label
        EXPECT_TRUE(drew(*w.Calcbox, angle));
        end += values[i];
        EXPECT_NEAR(drawn[i].to, end, 1e-4);
        EXPECT_EQ(drawn[i].colour, keyColour(i + 1));
    }
    EXPECT_NEAR(drawn[0].from, 0.001, 1e-4);
}

// Each key entry (its box, value and angle) is drawn in the colour of its
// slice, the ten in their order and all different.
constexpr platform::OleColor White = platform::rgb(255, 255, 255);

TEST_F(DistributionPages, PieKeyEntriesTakeTheColoursOfTheirSlices) {
    DataAnalysis& w = openSub(2);
    // Ten different values that make 360: each angle is its value.
    const std::vector<int> values = {10, 20, 30, 40, 50, 60, 70, 35, 27, 18};
    script(w, pieDraws(values));
    w.Trigger(0).click();
    const auto drawn = slices(*w.Picture1);
    ASSERT_EQ(drawn.size(), 10u);
    std::set<platform::OleColor> colours;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        colours.insert(drawn[i].colour);
        const platform::DrawItem* value = testing_support::findText(*w.Picture1, QString::number(values[i]));
        const platform::DrawItem* angle =
            testing_support::findText(*w.Picture1, QString(AngleSign) + QStringLiteral(" =  ") + QString::number(values[i]) + Degree);
        ASSERT_NE(value, nullptr);
        ASSERT_NE(angle, nullptr);
        // A key text keeps its slice's colour where that colour reads on the
        // white picture (contrast of at least 3 to 1); a paler slice's key is
        // written in black beside its box, which is then outlined in black.
        const bool pale = testing_support::contrastRatio(drawn[i].colour, White) < 3.0;
        const platform::OleColor textColour = pale ? 0 : drawn[i].colour;
        EXPECT_EQ(angle->colour, textColour);
        EXPECT_EQ(value->colour, textColour);
        EXPECT_GE(testing_support::contrastRatio(angle->colour, White), 3.0);
        // The key's box beside them.
        const auto keyBox = [&](Kind kind, platform::OleColor colour) {
            return std::any_of(w.Picture1->drawn().begin(), w.Picture1->drawn().end(), [&](const platform::DrawItem& d) {
                return d.kind == kind && d.colour == colour && std::abs(d.p1.y() - angle->p1.y()) < 9;
            });
        };
        EXPECT_TRUE(keyBox(Kind::FilledBox, drawn[i].colour));
        EXPECT_EQ(keyBox(Kind::Box, 0), pale);
    }
    EXPECT_EQ(colours.size(), 10u);
    EXPECT_EQ(drawn[6].colour, platform::rgb(192, 192, 192));
}

TEST_F(DistributionPages, PieSlicesFollowTheirSharesAndCloseAt360) {
    DataAnalysis& w = openSub(2);
    std::mt19937 generator(7);
    std::uniform_int_distribution<int> value(1, 100);
    for (int pie = 0; pie < 40; ++pie) {
        std::vector<int> values(10);
        for (int& v : values) v = value(generator);
        if (pie == 0) values = {100, 100, 100, 100, 100, 100, 100, 100, 100, 3};  // a small last share
        script(w, pieDraws(values));
        w.Trigger(0).click();
        const double total = std::accumulate(values.begin(), values.end(), 0);
        const auto drawn = slices(*w.Picture1);
        ASSERT_FALSE(drawn.empty());
        EXPECT_NEAR(drawn.back().to, 360, 1e-4) << pie;
        // Every slice starts where the one before ended, and each end lies
        // within half a degree of the running total of the shares.
        double share = 0;
        std::size_t next = 0;
        double previousEnd = 0;
        for (int i = 0; i < 10; ++i) {
            share += values[i] * 360.0 / total;
            if (next < drawn.size() && drawn[next].colour == keyColour(i + 1)) {
                if (i > 0) {
                    EXPECT_NEAR(drawn[next].from, previousEnd, 1e-4) << pie;
                }
                EXPECT_NEAR(drawn[next].to, share, 0.5 + 1e-3) << pie << " slice " << i;
                previousEnd = drawn[next].to;
                ++next;
            } else {
                // Left out only when the share rounds to no width at all.
                EXPECT_LT(values[i] * 360.0 / total, 1.0) << pie << " slice " << i;
            }
        }
        if (pie == 0) {
            ASSERT_EQ(drawn.size(), 10u);
            EXPECT_NEAR(drawn[0].to, 40, 1e-4);  // 39.87 degrees, not one more
            EXPECT_NEAR(drawn[9].from, 359, 1e-4);  // the last share (1.2 degrees) stays
        }
    }
}

TEST_F(DistributionPages, PieLabelsStandOutsideThePieOnWhiteLines) {
    DataAnalysis& w = openSub(2);
    script(w, pieDraws({10, 20, 30, 40, 50, 60, 70, 30, 25, 25}));
    w.Trigger(0).click();
    int polar = 0;
    for (const auto* d : items(*w.Picture1, Kind::Line)) {
        if (d->colour != ColourFromCode(15)) continue;
        ++polar;
        EXPECT_NEAR(std::hypot(d->p2.x() - d->p1.x(), d->p2.y() - d->p1.y()), 140, 1.0);
    }
    EXPECT_EQ(polar, 10);
    // Slice 1 (10 degrees): its label at 5 degrees, right of the centre.
    const platform::DrawItem* label = testing_support::findText(*w.Picture1, QString::number(10) + Degree);
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->p1.x(), 450 + 75 + 100);
}

// ---- Quartiles ------------------------------------------------------------------------------

// The 48 values of a list-view column block (right edges of the three columns).
std::vector<int> listColumn(const platform::PictureBox& box, int firstRight, platform::OleColor colour) {
    std::vector<std::pair<std::pair<double, double>, int>> cells;
    for (const auto* d : testing_support::itemsOf(box, Kind::Text))
        if (d->colour == ColourFromCode(colour) && !d->bold) {
            const double right = d->p1.x() + d->textWidth;
            if (right > firstRight + 50 - 25 && right < firstRight + 50 * 3 + 25)
                cells.push_back({{std::round((right - 50) / 50), d->p1.y()}, d->text.toInt()});
        }
    std::sort(cells.begin(), cells.end());
    std::vector<int> out;
    for (const auto& c : cells) out.push_back(c.second);
    return out;
}

TEST_F(DistributionPages, QuartilesAlternateListAndQuartileViews) {
    DataAnalysis& w = openSub(6);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Arrange values"));
    EXPECT_FALSE(toolbarButtonVisible(4));
    EXPECT_TRUE(texts(*w.Calcbox).empty());
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Random data values. Range  25 to  480.")));
    const std::vector<int> drawnOrder = listColumn(*w.Picture1, 100, 4);
    std::vector<int> sorted = listColumn(*w.Picture1, 400, 6);
    ASSERT_EQ(drawnOrder.size(), 48u);
    ASSERT_EQ(sorted.size(), 48u);
    EXPECT_TRUE(std::is_sorted(sorted.rbegin(), sorted.rend()));
    std::vector<int> check = drawnOrder;
    std::sort(check.rbegin(), check.rend());
    EXPECT_EQ(check, sorted);
    for (int v : drawnOrder) {
        EXPECT_GE(v, 25);
        EXPECT_LE(v, 479);
    }

    w.Trigger(0).click();  // "Arrange values"
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Random values"));
    EXPECT_TRUE(toolbarButtonVisible(4));
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("Data sorted into descending order.")));
    // The diagram holds the same values, twelve to a quartile, largest first.
    const int firstX[] = {19, 165, 311, 455};
    const char* ranges[] = {"Upper quarter", "Upper middle quarter", "Lower middle quarter", "Lower quarter"};
    for (int q = 0; q < 4; ++q) {
        for (int n = 0; n < 12; ++n) {
            const auto row = textsAt(*w.Picture1, std::round((71 + 10 * n) * Scale));
            const platform::DrawItem* cell = nullptr;
            for (const auto* d : row)
                if (std::abs(d->p1.x() - (50 + firstX[q] + 10 * n)) < 0.5) cell = d;
            ASSERT_NE(cell, nullptr) << q << ' ' << n;
            EXPECT_EQ(cell->text.toInt(), sorted[12 * q + n]);
            EXPECT_EQ(cell->colour, ColourFromCode(q + 1));
        }
        const QString line = QString::fromLatin1(ranges[q]) + QStringLiteral(" ") + QString::number(sorted[12 * q]) +
                             QStringLiteral(" to ") + QString::number(sorted[12 * q + 11]);
        EXPECT_TRUE(drew(*w.Calcbox, line)) << line.toStdString();
    }
    // Each name under its quarter, between the dividers at 1.3 x 122, 234,
    // 346 and 458 (the line from 15 to 575 ends the outer two): at its own
    // place, or centred between them where it would reach one.
    const int nameX[] = {45, 178, 324, 481};
    const double edges[] = {15, 1.3 * 122, 1.3 * 234, 1.3 * 346, 1.3 * 458};
    const char* names[] = {"Upper quarter.", "Upper middle quarter.", "Lower middle quarter.", "Lower quarter."};
    for (int q = 0; q < 4; ++q) {
        const platform::DrawItem* name = testing_support::findText(*w.Picture1, QString::fromLatin1(names[q]));
        ASSERT_NE(name, nullptr);
        const double left = name->p1.x() - 50, right = left + name->textWidth;
        EXPECT_GT(left, edges[q]) << names[q];
        EXPECT_LT(right, edges[q + 1]) << names[q];
        if (std::abs(left - nameX[q]) > 0.5) {
            EXPECT_NEAR((left + right) / 2, (edges[q] + edges[q + 1]) / 2, 1) << names[q];
        }
    }

    w.Trigger(0).click();  // "Random values": a list view of new values
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Arrange values"));
    EXPECT_FALSE(toolbarButtonVisible(4));
    EXPECT_NE(listColumn(*w.Picture1, 100, 4), drawnOrder);
}

TEST_F(DistributionPages, EqualRangeGivesEveryRangeTenToTen) {
    DataAnalysis& w = openSub(6);
    enter(w, QStringLiteral("10"), 0);
    enter(w, QStringLiteral("10"), 1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Random data values. Range  10 to  10.")));
    w.Trigger(0).click();
    const auto lines = texts(*w.Calcbox);
    // Four quarters, the three quartiles between them and the range.
    ASSERT_EQ(lines.size(), 8u);
    for (const QString& line : lines) {
        EXPECT_TRUE(line.endsWith(QStringLiteral(" 10 to 10")) || line.endsWith(QStringLiteral("(10 + 10) / 2 = 10")) ||
                    line == QStringLiteral("Interquartile range = 10 - 10 = 0"))
            << line.toStdString();
    }
}

TEST_F(DistributionPages, ReversedRangeIsPutInOrderWithItsLabels) {
    DataAnalysis& w = openSub(6);
    enter(w, QStringLiteral("10"), 1);  // "Max range" below "Min range" 25
    EXPECT_FLOAT_EQ(w.MinRange, 10);
    EXPECT_FLOAT_EQ(w.MaxRange, 25);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("10"));
    EXPECT_EQ(w.InputLabel(1).text(), QStringLiteral("25"));
    // Writing the labels started no value change: one list view was drawn.
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("Random data values. Range  10 to  25.")), 1);
    EXPECT_EQ(w.QuartileArranged, -1);
    for (int v : listColumn(*w.Picture1, 100, 4)) {
        EXPECT_GE(v, 10);
        EXPECT_LE(v, 24);
    }
}

// ---- Continuous even distribution -------------------------------------------------------------

TEST_F(DistributionPages, RoundedDownWorkingOfOneFraction) {
    DataAnalysis& w = openSub(8);
    script(w, {0.3712f});
    w.Trigger(0).click();  // "Random Values"
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Rounded Values"));
    w.Trigger(1).click();
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Actual Values"));
    const QString working = QStringLiteral("(50 + 1 - (-25) ) ") + Times + QStringLiteral("  .3712 + (-25)");
    EXPECT_EQ(countStartingWith(*w.Calcbox, working), 20);
    // -25 + 76 x 0.3712 = 3.2112, rounded down 3: the value in full, then
    // the whole number in the column headed "Rounded down".
    EXPECT_EQ(countStartingWith(*w.Calcbox, QStringLiteral("3.2112")), 20);
    const auto* heading = testing_support::findText(*w.Calcbox, QStringLiteral("Rounded down"));
    ASSERT_NE(heading, nullptr);
    int whole = 0;
    for (const auto* d : items(*w.Calcbox, Kind::Text))
        if (d->text == QStringLiteral("3")) {
            ++whole;
            EXPECT_NEAR(d->p1.x() + d->textWidth, heading->p1.x() + heading->textWidth, 1.5);
        }
    EXPECT_EQ(whole, 20);
    // The points at 155 - 2 x 3, in the colour of the rounded-down formula.
    int points = 0;
    for (const auto& d : w.Picture1->drawn())
        if (d.kind == Kind::Circle && d.radius == 3 && d.colour == ColourFromCode(9)) {
            ++points;
            EXPECT_NEAR(d.p1.y(), 149 * Scale, 0.01);
        }
    EXPECT_EQ(points, 20);
    // The mode dot stands beside the rounded-down formula.
    const auto dots = items(*w.Picture1, Kind::Circle);
    EXPECT_TRUE(std::any_of(dots.begin(), dots.end(), [](const auto* d) {
        return d->colour == ColourFromCode(3) && std::abs(d->p1.y() - 297 * Scale) < 0.01;
    }));
}

TEST_F(DistributionPages, ActualWorkingAndValues) {
    DataAnalysis& w = openSub(8);
    script(w, {0.3712f});
    w.Trigger(0).click();
    EXPECT_EQ(countStartingWith(*w.Calcbox, QStringLiteral("(50 - (-25) ) ") + Times + QStringLiteral("  .3712 + (-25)")),
              20);
    // -25 + 75 x 0.3712 = 2.84; the point at 155 - 5.68.
    EXPECT_EQ(countStartingWith(*w.Calcbox, QStringLiteral("2.84")), 20);
    for (const auto& d : w.Picture1->drawn()) {
        if (d.kind == Kind::Circle && d.radius == 3 && d.colour == ColourFromCode(12)) {
            EXPECT_NEAR(d.p1.y(), 149 * Scale, 0.01);
        }
    }
}

TEST_F(DistributionPages, FractionsRenewOnChoosingAndRandomValuesOnly) {
    DataAnalysis& w = openSub(8);
    const auto first = w.EvenRandoms;
    enter(w, QStringLiteral("10"), 0);
    w.Trigger(1).click();
    w.results();
    EXPECT_EQ(w.EvenRandoms, first);
    w.Trigger(0).click();
    EXPECT_NE(w.EvenRandoms, first);
    const auto second = w.EvenRandoms;
    openSub(8);
    EXPECT_NE(w.EvenRandoms, second);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_GE(w.EvenRandoms[i], 0.0f);
        EXPECT_LT(w.EvenRandoms[i], 1.0f);
    }
}

TEST_F(DistributionPages, ModeSurvivesAChangeOfSubTopic) {
    DataAnalysis& w = openSub(8);
    w.Trigger(1).click();
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("(50 + 1 - (-25) ) ") + Times + u' ' + u' ' +
                                     QStringLiteral(".%1").arg(std::llround(w.EvenRandoms[1] * 1e7) / 1000, 4, 10, QChar(u'0')) +
                                     QStringLiteral(" + (-25)")));
    openSub(9);
    openSub(8);
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Actual Values"));
    EXPECT_EQ(countStartingWith(*w.Calcbox, QStringLiteral("(50 + 1 - (-25) )")), 20);
}

TEST_F(DistributionPages, EqualBoundsPutEveryActualValueOnTheBound) {
    DataAnalysis& w = openSub(8);
    enter(w, QStringLiteral("10"), 0);
    enter(w, QStringLiteral("10"), 1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Upper Value = 10")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Lower Value = 10")));
    int points = 0;
    for (const auto& d : w.Picture1->drawn())
        if (d.kind == Kind::Circle && d.radius == 3 && d.colour == ColourFromCode(12)) {
            ++points;
            EXPECT_NEAR(d.p1.y(), 135 * Scale, 0.01);
        }
    EXPECT_EQ(points, 20);
    EXPECT_EQ(countStartingWith(*w.Calcbox, QStringLiteral("10")), 20);
}

TEST_F(DistributionPages, EvenValuesStayWithinTheirBounds) {
    DataAnalysis& w = openSub(8);
    // Defaults -25 and 50 over many fractions: rounded-down values reach
    // both ends, actual values stay below the upper one.
    std::vector<float> draws;
    for (int i = 0; i < 20; ++i) draws.push_back(i == 0 ? 0.0f : i == 19 ? 0.99999f : i / 20.0f);
    script(w, draws);
    w.Trigger(0).click();
    w.Trigger(1).click();
    // The whole numbers of the column headed "Rounded down".
    const auto* heading = testing_support::findText(*w.Calcbox, QStringLiteral("Rounded down"));
    ASSERT_NE(heading, nullptr);
    std::vector<int> shown;
    for (const auto* d : items(*w.Calcbox, Kind::Text)) {
        bool ok = false;
        const int v = d->text.toInt(&ok);
        if (ok && std::abs(d->p1.x() + d->textWidth - heading->p1.x() - heading->textWidth) < 1.5) shown.push_back(v);
    }
    ASSERT_EQ(shown.size(), 20u);
    EXPECT_EQ(*std::min_element(shown.begin(), shown.end()), -25);
    EXPECT_EQ(*std::max_element(shown.begin(), shown.end()), 50);
    // The grid: 21 lines, labelled 50 down to -50.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("50")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("-50")));
}

// ---- Sampling theory --------------------------------------------------------------------------

// The draws that give the sales `values` (Rnd x 10 + 1, rounded).
std::vector<float> salesDraws(const std::vector<int>& values) {
    std::vector<float> draws;
    for (int v : values) draws.push_back((v - 1) / 10.0f + 0.001f);
    return draws;
}

TEST_F(DistributionPages, TailTableHasARowForEveryHundredthOfZ) {
    const auto& t = DataAnalysis::NormalTailTable();
    ASSERT_EQ(t.size(), 400u);
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double tail = 0.5 * std::erfc(static_cast<double>(i) / 100 / std::sqrt(2.0));
        EXPECT_NEAR(t[i], std::round(tail * 10000) / 10000, 1e-6) << i;
    }
    EXPECT_FLOAT_EQ(t[0], 0.5f);
    EXPECT_FLOAT_EQ(t[63], 0.2643f);
    EXPECT_FLOAT_EQ(t[100], 0.1587f);
    EXPECT_FLOAT_EQ(t[196], 0.0250f);
    EXPECT_FLOAT_EQ(t[399], 0.0000f);
}

// The fill lines under the drawn curve: vertical, solid, four units wide.
struct Fill {
    double light = 0, green = 0;
};
Fill fillOf(const platform::PictureBox& box) {
    Fill f;
    for (const auto* d : testing_support::itemsOf(box, Kind::Line))
        if (d->width == 4 && std::abs(d->p1.x() - d->p2.x()) < 1e-9) {
            const double length = std::abs(d->p2.y() - d->p1.y());
            if (d->colour == ColourFromCode(9)) f.light += length;
            else if (d->colour == ColourFromCode(2)) f.green += length;
        }
    return f;
}

TEST_F(DistributionPages, LightBlueAreaSpansZStandardDeviationsOfTheCurve) {
    DataAnalysis& w = openSub(9);
    script(w, salesDraws({10, 7, 7, 7, 6, 5, 6, 8, 4, 11, 10, 9, 3, 1, 6, 11, 2, 9, 3, 9, 11, 11, 8, 6}));
    w.Trigger(0).click();
    // z = 1.34: P(Z > 1.34) = 0.0901, so 81.98% lies within it.
    ASSERT_TRUE(drew(*w.Picture1, QStringLiteral("Probability (fractional area under curve) = 81.98%")));
    const Fill f = fillOf(*w.Picture1);
    const double share = f.light / (f.light + f.green);
    // The area within 1.34 standard deviations is 0.8198 of the whole; the
    // curve is drawn in steps of 3 units, so the shading is one step coarse.
    EXPECT_NEAR(share, std::erf(1.34 / std::sqrt(2.0)), 0.04);
    // The threshold of 50 / 30 curve steps a tenth of z shaded 89%.
    EXPECT_LT(share, 0.87);
}

TEST_F(DistributionPages, NoSpreadShadesTheWholeAreaWithNoValueForZ) {
    DataAnalysis& w = openSub(9);
    script(w, salesDraws({5}));
    w.Trigger(0).click();
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("= 0")));  // s
    // No value for z: every shop sold the mean, so the whole area counts.
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("=")));
    EXPECT_EQ(countStartingWith(*w.Calcbox, QStringLiteral("= 0")), 1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Probability (fractional area under curve) = 100%")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Probability that the sample mean lies within \u00B10.80")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("of the population mean = 100%")));
    const Fill f = fillOf(*w.Picture1);
    EXPECT_GT(f.light, 0);
    EXPECT_EQ(f.green, 0);
}

TEST_F(DistributionPages, LargeZShadesTheWholeAreaLightBlue) {
    DataAnalysis& w = openSub(9);
    enter(w, QStringLiteral("1"), 1);
    enter(w, QStringLiteral("5"), 0);
    script(w, salesDraws({4, 5, 5, 5, 6}));
    w.Trigger(0).click();
    // s = 0.63 as shown, z = 1 x 2.24 / 0.63 = 3.56.
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("= 3.56")));
    EXPECT_EQ(fillOf(*w.Picture1).green, 0);
    // A small z leaves the tails green.
    script(w, salesDraws({1, 11, 1, 11, 1}));
    enter(w, QStringLiteral(".3"), 1);
    const Fill f = fillOf(*w.Picture1);
    EXPECT_GT(f.green, 0);
}

TEST_F(DistributionPages, SalesListShowsTenShopsThenMore) {
    DataAnalysis& w = openSub(9);
    enter(w, QStringLiteral("10"), 0);
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("more ...")));
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("Shop No.")), 10);
    script(w, salesDraws({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 11}));
    enter(w, QStringLiteral("11"), 0);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("more ...")));
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("Shop No.")), 10);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("No shops sampled = 11")));
    // The eleventh shop counts: mean 1 + 10 / 11 = 1.91.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("average sales = 1.91 \u00B10.80")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("11")));
}

}  // namespace
