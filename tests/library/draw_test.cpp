#include "library/draw.h"
#include "platform/runtimeerror.h"
#include "tests/library/surfacefixture.h"

using namespace tavimo;
using platform::DrawItem;
using platform::rgb;
using Kind = DrawItem::Kind;

using DrawTest = SurfaceTest;

TEST_F(DrawTest, ColourCodes) {
    struct Case { OleColor code; OleColor colour; } cases[] = {
        {0, rgb(0, 0, 0)},        {4, rgb(128, 0, 0)}, {7, platform::SystemButtonFace},
        {12, rgb(255, 0, 0)},     {15, rgb(255, 255, 255)}, {16, 16}, {-1, -1},
        {rgb(1, 2, 3), rgb(1, 2, 3)}};
    for (const auto& c : cases) {
        SetDrawColour(c.code);
        EXPECT_EQ(box.ForeColor(), c.colour) << c.code;
    }
}

TEST_F(DrawTest, ExactRgbIsDrawnAsThatColourEvenBelowSixteen) {
    struct Case { OleColor given; OleColor colour; } cases[] = {
        {ExactRgb(10, 0, 0), rgb(10, 0, 0)}, {ExactRgb(0, 0, 0), rgb(0, 0, 0)},
        {ExactRgb(15, 0, 0), rgb(15, 0, 0)}, {ExactRgb(125, 200, 50), rgb(125, 200, 50)},
        {10, rgb(0, 255, 0)}};
    for (const auto& c : cases) {
        SetDrawColour(c.given);
        EXPECT_EQ(box.ForeColor(), c.colour) << c.given;
    }
    DrawLine(0, 10, 10, 0, 20, 20, ExactRgb(5, 0, 0), "BF");
    EXPECT_EQ(last().colour, rgb(5, 0, 0));
    EXPECT_EQ(QColor(box.Image().pixel(15, 15)), QColor(5, 0, 0));
}

TEST_F(DrawTest, WideRelativeLineIsOffsetScaledAndResetsThePen) {
    DrawXOffset = 60;
    DrawYScale = 1.28f;
    DrawLine(12, 10, 20, 0, 30, 0, 4, "");
    const DrawItem& d = last();
    EXPECT_EQ(d.kind, Kind::Line);
    EXPECT_EQ(d.colour, rgb(128, 0, 0));
    EXPECT_EQ(d.width, 2);
    EXPECT_FLOAT_EQ(d.p1.x(), 70);
    EXPECT_FLOAT_EQ(d.p1.y(), 25.6f);
    EXPECT_FLOAT_EQ(d.p2.x(), 100);
    EXPECT_FLOAT_EQ(d.p2.y(), 25.6f);
    EXPECT_EQ(box.DrawWidth(), 1);
    EXPECT_EQ(box.DrawStyle(), 0);
    EXPECT_EQ(box.ForeColor(), 0);
    EXPECT_EQ(box.FillStyle(), 1);
}

TEST_F(DrawTest, BoxModes) {
    DrawXOffset = 5;
    DrawLine(0, 10, 10, -1, 50, 40, 9, "B");
    EXPECT_EQ(last().kind, Kind::Box);
    EXPECT_EQ(last().p1, QPointF(15, 10));
    EXPECT_EQ(last().p2, QPointF(55, 40));
    EXPECT_EQ(last().colour, rgb(0, 0, 255));

    box.Cls();
    DrawXOffset = 0;
    DrawLine(0, 10, 10, 0, 40, 20, 12, "BFS");
    ASSERT_EQ(box.drawn().size(), 2u);
    const DrawItem& shadow = box.drawn()[0];
    const DrawItem& face = box.drawn()[1];
    EXPECT_EQ(shadow.kind, Kind::FilledBox);
    EXPECT_EQ(shadow.colour, 0);
    EXPECT_EQ(shadow.p1, QPointF(12, 12));
    EXPECT_EQ(shadow.p2, QPointF(52, 32));
    EXPECT_EQ(face.kind, Kind::FilledBox);
    EXPECT_EQ(face.colour, rgb(255, 0, 0));
    EXPECT_EQ(face.p1, QPointF(10, 10));
    EXPECT_EQ(face.p2, QPointF(50, 30));
}

TEST_F(DrawTest, ModesOutsideTheListDrawNothingButResetThePen) {
    for (const char* mode : {"b", "X", "BFS"}) {
        box.setDrawWidth(3);
        DrawLine(0, 10, 10, -1, 50, 40, 4, mode);  // "BFS" is relative only
        EXPECT_EQ(box.DrawWidth(), 1) << mode;
        EXPECT_EQ(box.ForeColor(), 0) << mode;
    }
    EXPECT_TRUE(box.drawn().empty());
}

TEST_F(DrawTest, ContinuationStylesDrawFromTheCurrentPoint) {
    DrawYScale = 1.28f;
    box.setCurrentX(100);
    box.setCurrentY(50);
    DrawLine(-2, 0, 0, 0, 0, -15, 4, "");
    EXPECT_EQ(last().p1, QPointF(100, 50));
    EXPECT_FLOAT_EQ(last().p2.y(), 50 - 15 * 1.28f);
    EXPECT_EQ(box.ForeColor(), rgb(128, 0, 0));  // the drawing colour stays

    DrawXOffset = 10;
    DrawLine(-3, 0, 0, 0, 40, 10, 0, "");
    EXPECT_FLOAT_EQ(last().p2.x(), 50);
    EXPECT_FLOAT_EQ(last().p2.y(), 12.8f);
}

TEST_F(DrawTest, PenStylesAndWidths) {
    DrawLine(11, 0, 0, -1, 10, 10, 0, "");
    EXPECT_EQ(last().width, 1);
    EXPECT_EQ(last().style, 0);
    DrawLine(1, 0, 0, -1, 10, 10, 0, "");
    EXPECT_EQ(last().width, 1);
    EXPECT_EQ(last().style, 1);
    // Styles 7 to 10 are not pen styles: the surface refuses and the caller hears of it.
    try {
        DrawLine(8, 0, 0, -1, 10, 10, 0, "");
        FAIL();
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), 380);
    }
}

TEST_F(DrawTest, CirclesArcsAndAspect) {
    DrawCircle(0, 100, 100, 20, 0, 0, 3);
    EXPECT_EQ(last().kind, Kind::Circle);
    DrawCircle(0, 100, 100, 20, 0, 0.5f, 3);
    EXPECT_EQ(last().kind, Kind::Arc);
    EXPECT_FLOAT_EQ(last().startAngle, 0.5f);
    EXPECT_FLOAT_EQ(last().endAngle, 3.0f);

    float aspect = 0;
    DrawCircleKeepAspect(0, 50, 50, 10, 2, 0, 0, aspect);
    EXPECT_EQ(aspect, 1.0f);
    EXPECT_EQ(last().aspect, 1.0);

    DrawCircle(12, 50, 50, 10, 2);
    EXPECT_EQ(box.DrawWidth(), 2);  // left for whoever draws next on the surface directly
    EXPECT_EQ(box.ForeColor(), 0);
}

TEST_F(DrawTest, FilledFigures) {
    DrawXOffset = 30;
    DrawYScale = 1.28f;
    DrawDot(100, 100, 0);
    EXPECT_EQ(last().kind, Kind::Circle);
    EXPECT_TRUE(last().filled);
    EXPECT_EQ(last().p1, QPointF(130, 128));
    EXPECT_EQ(last().radius, 2);
    DrawLargeDot(10, 10, 4);
    EXPECT_EQ(last().radius, 3);
    EXPECT_EQ(last().fillColour, rgb(128, 0, 0));
    EXPECT_EQ(box.FillStyle(), 1);

    box.Cls();
    DrawCircle(-3, 0, 0, 5, 12);
    ASSERT_EQ(box.drawn().size(), 2u);
    EXPECT_TRUE(box.drawn()[0].filled);
    EXPECT_EQ(box.drawn()[1].colour, 0);
    EXPECT_FALSE(box.drawn()[1].filled);

    box.Cls();
    DrawCircle(-4, 0, 0, 5, 12, 0.5f, 1.5f);
    EXPECT_EQ(last().kind, Kind::Pie);
    EXPECT_TRUE(last().filled);
    EXPECT_FLOAT_EQ(last().startAngle, -0.5f);

    box.Cls();
    DrawCircle(-7, 0, 0, 5, 12, 0.5f, 1.5f);
    ASSERT_EQ(box.drawn().size(), 2u);
    EXPECT_EQ(box.drawn()[1].kind, Kind::Pie);
    EXPECT_EQ(box.drawn()[1].colour, 0);
}

TEST_F(DrawTest, ArcAroundTheCurrentPointAndBlackArc) {
    DrawXOffset = 40;
    box.setCurrentX(100);
    box.setCurrentY(100);
    DrawCircle(-6, 10, 10, 5, 4, 0.1f, 3.0f);
    EXPECT_EQ(last().p1, QPointF(110, 110));
    EXPECT_EQ(last().width, 2);
    EXPECT_EQ(box.DrawWidth(), 1);
    DrawCircle(-9, 10, 10, 5, 4, 0.1f, 3.0f);
    EXPECT_EQ(last().colour, 0);
    EXPECT_EQ(last().p1, QPointF(50, 10));
}

TEST_F(DrawTest, CircleSkipsARefusedFigureAndGoesOn) {
    EXPECT_NO_THROW(DrawCircle(0, 10, 10, 5, 0, 0.5f, 9.0f));
    EXPECT_TRUE(box.drawn().empty());
    EXPECT_EQ(box.ForeColor(), 0);
}

TEST_F(DrawTest, LineByCountsUpwards) {
    DrawLineBy(10, 50, 20, 30, 1);
    EXPECT_EQ(last().p1, QPointF(10, 50));
    EXPECT_EQ(last().p2, QPointF(30, 20));
    EXPECT_EQ(last().colour, rgb(0, 0, 128));
}
