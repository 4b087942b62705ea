#include "library/arrows.h"
#include "library/draw.h"
#include "platform/classic.h"
#include "tests/common/testsupport.h"
#include "tests/library/surfacefixture.h"

#include <cmath>

using namespace tavimo;
using platform::DrawItem;
using platform::rgb;
using Kind = DrawItem::Kind;
using testing_support::itemsOf;

namespace {

constexpr double kDeg = 0.017453292;

// Checks an arrowhead: a slice with its apex at `at`, spreading from..to degrees.
void expectHead(const DrawItem& d, QPointF at, int radius, double from, double to) {
    EXPECT_EQ(d.kind, Kind::Pie);
    EXPECT_TRUE(d.filled);
    EXPECT_EQ(d.p1, at);
    EXPECT_EQ(d.radius, radius);
    EXPECT_NEAR(d.startAngle, -from * kDeg, 1e-5);
    EXPECT_NEAR(d.endAngle, -to * kDeg, 1e-5);
}

}  // namespace

class ArrowsTest : public SurfaceTest {};

TEST_F(ArrowsTest, ArrowheadsOpenAwayFromTheirTip) {
    DrawYScale = 1.28f;
    struct Case {
        void (*draw)(int, int, OleColor, int);
        double from, to;
    } cases[] = {{DrawArrowUp, 250, 290},
                 {DrawArrowDown, 70, 110},
                 {DrawArrowLeft, 340, 20},
                 {DrawArrowRight, 160, 200}};
    for (const Case& c : cases) {
        box.Cls();
        c.draw(100, 50, 4, 6);
        ASSERT_EQ(box.drawn().size(), 1u);
        expectHead(last(), {100, 64}, 6, c.from, c.to);  // the radius is not scaled
        EXPECT_EQ(last().fillColour, rgb(128, 0, 0));
        EXPECT_EQ(box.FillStyle(), 1);
    }
}

TEST_F(ArrowsTest, WedgeAtAnyAngle) {
    DrawWedge(50, 60, 100, 9, 8);
    expectHead(last(), {50, 60}, 8, 100, 145);
    EXPECT_EQ(last().colour, rgb(0, 0, 255));

    // At angle 0 the start angle is not negative, so that side has no radius.
    DrawWedge(50, 60, 0, 9, 8);
    EXPECT_EQ(last().kind, Kind::Arc);
    EXPECT_EQ(last().startAngle, 0);

    // The last slice before a full turn still ends inside the surface's range.
    box.Cls();
    DrawWedge(50, 60, 315, 0, 8);
    ASSERT_EQ(box.drawn().size(), 1u);
    EXPECT_EQ(last().kind, Kind::Pie);
}

TEST_F(ArrowsTest, VerticalArrowHeads) {
    struct Case {
        int heads;
        size_t pies;
    } cases[] = {{1, 1}, {0, 2}, {2, 0}};
    for (const Case& c : cases) {
        box.Cls();
        DrawVerticalArrow(370, 50, 14, 2, c.heads);
        const auto lines = itemsOf(box, Kind::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->p1, QPointF(370, 50));
        EXPECT_EQ(lines[0]->p2, QPointF(370, 36));
        EXPECT_EQ(lines[0]->colour, rgb(0, 128, 0));
        const auto pies = itemsOf(box, Kind::Pie);
        ASSERT_EQ(pies.size(), c.pies) << c.heads;
        if (c.heads == 1) expectHead(*pies[0], {370, 50}, 6, 70, 110);
        if (c.heads == 0) {
            expectHead(*pies[0], {370, 36}, 6, 250, 290);
            expectHead(*pies[1], {370, 50}, 6, 70, 110);
        }
    }
}

TEST_F(ArrowsTest, HorizontalArrowPointsLeftAndOptionallyRight) {
    DrawHorizontalArrow(100, 40, 30, 0, 0);
    auto pies = itemsOf(box, Kind::Pie);
    ASSERT_EQ(pies.size(), 1u);
    expectHead(*pies[0], {100, 40}, 6, 340, 20);
    EXPECT_EQ(itemsOf(box, Kind::Line)[0]->p2, QPointF(130, 40));

    box.Cls();
    DrawHorizontalArrow(100, 40, 30, 0, -1);
    pies = itemsOf(box, Kind::Pie);
    ASSERT_EQ(pies.size(), 2u);
    expectHead(*pies[1], {130, 40}, 6, 160, 200);
}

TEST_F(ArrowsTest, PolarLineKeepsItsTrueLength) {
    for (float scale : {1.0f, 1.28f}) {
        box.Cls();
        DrawYScale = scale;
        DrawXOffset = 20;
        DrawPolarLine(0, 100, 100, 50, 90, 0, 0);
        const auto lines = itemsOf(box, Kind::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NEAR(lines[0]->p1.x(), 120, 1e-4);
        EXPECT_NEAR(lines[0]->p2.x(), 120, 1e-4);
        EXPECT_NEAR(lines[0]->p1.y() - lines[0]->p2.y(), 50, 1e-3) << scale;
        // Without a head: x on the surface, y back in caller units.
        EXPECT_EQ(box.CurrentX(), 120);
        EXPECT_FLOAT_EQ(box.CurrentY(), std::nearbyint(100 * scale - 50) / scale);
    }
}

TEST_F(ArrowsTest, PolarLineHeadSitsAtTheFarEnd) {
    struct Case {
        int length;
        double tipX;
    } cases[] = {{50, 150}, {-50, 50}};
    for (const Case& c : cases) {
        box.Cls();
        DrawPolarLine(12, 100, 100, c.length, 0, 4, -1);
        const auto lines = itemsOf(box, Kind::Line);
        ASSERT_EQ(lines.size(), 42u);
        EXPECT_EQ(lines[0]->width, 2);
        EXPECT_NEAR(lines[0]->p2.x(), c.tipX, 1e-4);
        for (size_t i = 1; i < lines.size(); ++i) {
            const DrawItem& d = *lines[i];
            EXPECT_EQ(d.p1, QPointF(c.tipX, 100));
            EXPECT_EQ(d.width, 1);
            EXPECT_NEAR(std::hypot(d.p2.x() - d.p1.x(), d.p2.y() - d.p1.y()), 9, 1e-3);
            // Every stroke of the head runs back towards the start.
            EXPECT_LT(std::abs(d.p2.x() - 100), std::abs(c.tipX - 100)) << c.length;
        }
        // The fan covers 40 degrees: its outer strokes lie 20 degrees either side.
        EXPECT_NEAR(std::abs(lines[1]->p2.y() - 100), 9 * std::sin(20 * kDeg), 1e-3);
        EXPECT_NEAR(std::abs(lines[41]->p2.y() - 100), 9 * std::sin(20 * kDeg), 1e-3);
    }
}

TEST_F(ArrowsTest, PolarLineWithHeadLeavesTheEndInCallerUnits) {
    DrawXOffset = 10;
    DrawYScale = 1.28f;
    DrawPolarLine(0, 100, 100, 40, 270, 0, 1);  // straight down
    // End on the surface (110, 168); in caller units (100, 131); y is divided once more.
    EXPECT_EQ(box.CurrentX(), 100);
    EXPECT_FLOAT_EQ(box.CurrentY(), 131 / 1.28f);
}

TEST_F(ArrowsTest, PolarLineSkipsFailingSteps) {
    DrawPolarLine(8, 100, 100, 40, 0, 0, 1);  // style 8 is no pen style
    EXPECT_EQ(itemsOf(box, Kind::Line).size(), 41u);  // the head is still drawn
    tavimo::CurrentPicture = nullptr;
    DrawPolarLine(0, 100, 100, 40, 0, 0, 1);  // no surface: nothing happens
}

TEST_F(ArrowsTest, HorizontalDimensionWithoutLabel) {
    DrawHorizontalDimension(100, 50, 30, 0, "", -1, -1);
    const auto lines = itemsOf(box, Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->p1, QPointF(100, 50));
    EXPECT_EQ(lines[0]->p2, QPointF(130, 50));
    EXPECT_EQ(lines[1]->p1, QPointF(134, 50));
    EXPECT_EQ(lines[1]->p2, QPointF(162, 50));
    const auto pies = itemsOf(box, Kind::Pie);
    ASSERT_EQ(pies.size(), 2u);
    expectHead(*pies[0], {100, 50}, 5, 340, 20);
    expectHead(*pies[1], {162, 50}, 5, 160, 200);
    EXPECT_TRUE(box.drawnTexts().empty());
}

TEST_F(ArrowsTest, HorizontalDimensionLeavesAGapForItsLabel) {
    DrawXOffset = 40;
    DrawHorizontalDimension(100, 50, 60, 12, "Vsub(out)", 0, -1);
    const auto texts = box.drawnTexts();
    // Measured without printing, then printed in the gap: its two parts only.
    ASSERT_EQ(texts.size(), 2u);
    const DrawItem* shown = texts[0];
    EXPECT_EQ(shown->text, "V");
    EXPECT_EQ(texts[1]->text, "out");
    EXPECT_EQ(shown->colour, rgb(255, 0, 0));

    // The measured width: head and script at the normal size.
    box.setFontName("Verdana");
    box.setFontSize(9);
    box.setFontBold(false);
    const int w = platform::CInt(box.TextWidth("V") + box.TextWidth("out"));
    const int d = static_cast<int>(std::nearbyint(60 - w / 2.0));
    EXPECT_EQ(shown->p1, QPointF(40 + 100 + d + 2, 44));
    const auto lines = itemsOf(box, Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->p2, QPointF(140 + d, 50));
    EXPECT_EQ(lines[1]->p1, QPointF(140 + d + w + 4, 50));
    EXPECT_EQ(lines[1]->p2, QPointF(140 + 2 * d + w + 2, 50));
    const auto pies = itemsOf(box, Kind::Pie);
    ASSERT_EQ(pies.size(), 1u);
    expectHead(*pies[0], {140.0 + 2 * d + w + 2, 50}, 5, 160, 200);
    EXPECT_EQ(box.CurrentX(), 100 + 2 * d + w + 2);  // shifted back by the offset
}

TEST_F(ArrowsTest, VerticalDimensionGapLabelAndHeads) {
    DrawVerticalDimension(100, 200, 20, 1, 0, "12mm", -1, -1);
    const auto lines = itemsOf(box, Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->p1, QPointF(100, 200));
    EXPECT_EQ(lines[0]->p2, QPointF(100, 180));
    EXPECT_EQ(lines[1]->p1, QPointF(100, 165));
    EXPECT_EQ(lines[1]->p2, QPointF(100, 145));
    const auto pies = itemsOf(box, Kind::Pie);
    ASSERT_EQ(pies.size(), 2u);
    expectHead(*pies[0], {100, 145}, 7, 250, 290);
    expectHead(*pies[1], {100, 200}, 7, 70, 110);
    const auto texts = box.drawnTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->p1, QPointF(100, 167));
    EXPECT_EQ(texts[0]->fontSize, 9);
    EXPECT_EQ(box.CurrentY(), 145);  // where the upper part ended, not below the label
}

TEST_F(ArrowsTest, VerticalDimensionCentredByItsWholeText) {
    DrawYScale = 1.28f;
    DrawVerticalDimension(100, 200, 20, 0, -1, "Lsub(1)", 0, 0);
    EXPECT_TRUE(itemsOf(box, Kind::Pie).empty());
    box.setFontName("Verdana");
    box.setFontSize(9);
    box.setFontBold(false);
    const int wl = platform::CInt(box.TextWidth("Lsub(1)"));
    const DrawItem* head = testing_support::findText(box, "L");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->p1.x(), std::nearbyint(100 - wl / 2.0));
    EXPECT_EQ(head->p1.y(), std::nearbyint(167 * 1.28f));
}

TEST_F(ArrowsTest, BoldVerticalDimensionReturnsTheLabelWidth) {
    const int w = DrawVerticalDimensionBold(100, 200, 20, 0, 0, "5V", 0, 0, -1);
    const auto texts = box.drawnTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0]->bold);
    EXPECT_EQ(w, platform::CInt(texts[0]->textWidth));
    EXPECT_GT(w, 0);
}
