#include "library/semiconductors.h"
#include "platform/runtimeerror.h"
#include "tests/common/testsupport.h"
#include "tests/library/symbolchecks.h"

#include <cmath>

using namespace tavimo;
using namespace symbolchecks;
using platform::DrawItem;
using platform::qbColor;
using Kind = DrawItem::Kind;
using testing_support::itemsOf;

class SemiconductorsTest : public SymbolTest {};

TEST_F(SemiconductorsTest, TerminalsAndLabelsWhereTheCircuitsConnect) {
    const std::vector<SymbolCase> cases = {
        {"LED", [](int x, int y) { DrawLED(x, y, 4, "D1"); }, {{0, 0, 0, 19}, {0, 38, 0, 55}},
         {}, {{"a", 5, 6}, {"k", 5, 40}, {"D1", -10, 24, Align::Right}}},
        {"diode cathode left", [](int x, int y) { DrawDiode(x, y, 0, "D1"); },
         {{-60, 0, 41, 0}}, {{-20, 0, 25}}, {{"K", -41, -15}, {"A", 10, -15}, {"D1", -18, -23}}},
        {"diode cathode right", [](int x, int y) { DrawDiode(x, y, 1, "D2"); },
         {{-40, 0, 40, 0}}, {{0, 0, 25}}, {{"K", 10, -15}, {"A", -33, -15}, {"D2", -18, -23}}},
        {"diode cathode down", [](int x, int y) { DrawDiode(x, y, 2, "D3"); },
         {{0, -5, 0, 50}}, {{0, 27, 25}}, {{"K", -25, 32}, {"A", -25, 2}, {"D3", 15, 15}}},
        {"diode cathode up", [](int x, int y) { DrawDiode(x, y, 3, "D4"); }, {{0, -5, 0, 50}},
         {{0, 15, 25}}, {{"K", -25, 2}, {"A", -25, 32}, {"D4", 15, 18}}},
        {"transistor", [](int x, int y) { DrawTransistor(x, y, "TR1"); },
         {{0, 0, 50, 0}, {69, -19, 69, -39}, {69, 41, 69, 21}}, {{55, 0, 30}, {69, 20, 9}},
         {{"b", 15, -12}, {"c", 80, -25}, {"e", 80, 13}, {"TR1", 87, -9}}},
        // Not an exact mirror: "c" 3 higher, "e" 7 lower, the arrow's tip 1 nearer the base.
        {"transistor mirrored", [](int x, int y) { DrawTransistorMirrored(x, y, "TR2"); },
         {{0, 0, -50, 0}, {-69, -19, -69, -39}, {-69, 41, -69, 21}}, {{-55, 0, 30}, {-68, 20, 9}},
         {{"b", -18, -12}, {"c", -83, -28}, {"e", -83, 20}, {"TR2", -102, -9}}},
        {"Darlington", [](int x, int y) { DrawDarlington(x, y, 11); },
         {{-60, -22, -40, -22}, {60, -42, 60, -82}, {60, 40, 60, 20}, {20, 0, 40, 0}},
         {{40, -20, 62}, {61, 24, 10}, {19, 0, 10}},
         {{"b", -35, -35}, {"c", 70, -75}, {"e", 70, 25}}},
        {"MOSFET n", [](int x, int y) { DrawMOSFET(x, y, -1, "Q1"); },
         {{45, 15, 15, 15}, {70, -25, 70, -5}, {70, 15, 70, 35}, {53, 5, 70, 5}, {70, 5, 70, 25}},
         {{53, 5, 6}}, {{"G", 20, 0}, {"D", 75, -30}, {"S", 75, 30}, {"Q1", 75, 0}}},
        {"MOSFET p", [](int x, int y) { DrawMOSFET(x, y, 0, "Q2"); },
         {{53, 5, 70, 5}, {70, 5, 70, -15}}, {{70, 5, 6}}, {{"S", 75, -30}, {"D", 75, 30}, {"Q2", 75, 0}}},
        {"op-amp", [](int x, int y) { DrawOpAmp(x, y); },
         {{0, 15, -30, 15}, {-30, 55, 0, 55}, {65, 35, 95, 35}, {45, -5, 45, 25}, {45, 46, 45, 76},
          {0, 0, 65, 35}, {65, 35, 0, 70}},
         {}, {{"-", 7, 10}, {"+", 7, 48}, {"+V", 50, -3}, {"-V", 50, 63}}},
    };
    for (const SymbolCase& c : cases) expectSymbol(box, c);
}

TEST_F(SemiconductorsTest, DiodeBodyIsABlackTriangleAndOtherDirectionsDrawNothing) {
    DrawDiode(100, 100, 0, "");
    const auto sectors = itemsOf(box, Kind::Pie);
    ASSERT_EQ(sectors.size(), 1u);
    EXPECT_TRUE(sectors[0]->filled);
    EXPECT_EQ(sectors[0]->fillColour, qbColor(0));
    EXPECT_NEAR(sectors[0]->startAngle, -325 * 0.017453292, 1e-5);
    EXPECT_NEAR(sectors[0]->endAngle, -35 * 0.017453292, 1e-5);
    EXPECT_EQ(box.FillStyle(), 1);

    for (int direction : {-1, 4, 100}) {
        box.Cls();
        box.setFillStyle(0);
        DrawDiode(100, 100, direction, "D");
        EXPECT_TRUE(box.drawn().empty());
        EXPECT_EQ(box.FillStyle(), 0);
    }
}

TEST_F(SemiconductorsTest, SineCycleMovesItsAnchorOntoTheSurface) {
    int x = 100, y = 50;
    DrawSineCycle(x, y, 10, 4, 0);
    EXPECT_EQ(x, 110);
    EXPECT_EQ(y, 64);
    const auto lines = itemsOf(box, Kind::Line);
    ASSERT_EQ(lines.size(), 90u);
    EXPECT_EQ(lines.front()->p1, QPointF(110, 64));
    EXPECT_NEAR(lines.back()->p2.x(), 140, 1e-9);
    EXPECT_NEAR(lines.back()->p2.y(), 64, 1e-4);  // back on the axis
    // A quarter cycle in: the peak, above the axis unless inverted.
    EXPECT_NEAR(lines[21]->p2.y(), 64 - 12.8, 0.01);
    EXPECT_EQ(lines[0]->colour, qbColor(4));

    // The same variables again: shifted and scaled once more.
    DrawSineCycle(x, y, 10, 7, -1);
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, 82);  // 64 * 1.28 = 81.92
    EXPECT_NEAR(itemsOf(box, Kind::Line)[111]->p2.y(), 82 + 12.8, 0.01);
    EXPECT_EQ(itemsOf(box, Kind::Line).back()->colour, qbColor(7));  // light grey here

    try {
        DrawSineCycle(x, y, 10, 16, 0);
        ADD_FAILURE() << "colour 16 is not a standard colour";
    } catch (const platform::RuntimeError&) {
    }
}
