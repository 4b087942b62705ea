#include "library/components.h"
#include "library/draw.h"
#include "platform/runtimeerror.h"
#include "tests/common/testsupport.h"
#include "tests/library/symbolchecks.h"

using namespace tavimo;
using namespace symbolchecks;
using platform::DrawItem;
using platform::qbColor;
using Kind = DrawItem::Kind;
using testing_support::itemsOf;

namespace {

// The filled boxes drawn in one colour, as (left, top) on the surface.
std::vector<QPointF> filledBoxesIn(const platform::PictureBox& box, platform::OleColor colour) {
    std::vector<QPointF> corners;
    for (const DrawItem* d : itemsOf(box, Kind::FilledBox))
        if (d->colour == colour) corners.push_back(d->p1);
    return corners;
}

}  // namespace

class ComponentsTest : public SymbolTest {};

TEST_F(ComponentsTest, LeadsAndLabelsWhereTheCircuitsConnect) {
    const std::vector<SymbolCase> cases = {
        {"resistor", [](int x, int y) { DrawResistor(x, y, "1", 0, 4700); },
         {{0, 0, 14, 0}, {57, 0, 70, 0}}, {},
         {{"R1", 37, -18, Align::Centre}, {"4.70k", 37, 7, Align::Centre}}},
        {"resistor vertical", [](int x, int y) { DrawResistorVertical(x, y, "2", 4, 220); },
         {{0, 0, 0, 12}, {0, 44, 0, 56}}, {}, {{"R2", 11, 16}, {"220R", 11, 26}}},
        {"capacitor", [](int x, int y) { DrawCapacitor(x, y, "1", 1, 0.0000001, 0); },
         {{0, 0, 19, 0}, {32, 0, 51, 0}}, {},
         {{"C1", 27, -20, Align::Centre}, {"100nF", 27, 10, Align::Centre}}},
        {"capacitor polarised", [](int x, int y) { DrawCapacitor(x, y, "2", 1, 0.0001, -1); },
         {{0, 0, 19, 0}, {32, 0, 51, 0}}, {}, {{"+", 10, -10}, {"C2", 27, -20, Align::Centre}}},
        {"capacitor vertical", [](int x, int y) { DrawCapacitorVertical(x, y, "3", 2, 4.7e-9); },
         {{0, 0, 0, 23}, {0, 33, 0, 56}}, {}, {{"C3", 15, 20}, {"4.70nF", 15, 28}}},
        {"capacitor vertical polarised",
         [](int x, int y) { DrawCapacitorVertical(x, y, "4", 2, 0.00001); },
         {{0, 0, 0, 22}, {0, 33, 0, 56}}, {}, {{"+", 5, 12}, {"C4", 15, 20}}},
        {"inductor right", [](int x, int y) { DrawInductor(x, y, 0, "1", 3, 2, 0.01); },
         {{0, 0, 0, 12}}, {}, {{"L1", 12, 20}, {"10mH", 12, 28}}},
        {"inductor left", [](int x, int y) { DrawInductor(x, y, -1, "2", 3, 2, 0.01); },
         {{0, 0, 0, 12}}, {}, {{"L2", -30, 20}}},
        {"push switch", [](int x, int y) { DrawPushSwitchHorizontal(x, y, -1, "S1"); }, {},
         {{2, 15, 3}, {25, 15, 3}}, {{"S1", 25, -5}}},
        {"push switch vertical",
         [](int x, int y) { DrawPushSwitchVertical(x, y, 0, "Reset"); }, {},
         {{0, 0, 3}, {0, 20, 3}}, {{"Reset", -45, 0}}},
        {"changeover", [](int x, int y) { DrawChangeoverSwitch(x, y, -1); }, {{0, 0, 33, -17}},
         {{0, 0, 4}, {30, -15, 4}, {30, 15, 4}}, {}},
        {"changeover mirrored", [](int x, int y) { DrawChangeoverSwitchMirrored(x, y, 0); },
         {{0, 0, -33, 17}}, {{0, 0, 4}, {-30, -15, 4}, {-30, 15, 4}}, {}},
        {"toggle", [](int x, int y) { DrawToggleSwitch(x, y, -1); }, {{0, 0, -33, 0}},
         {{0, 0, 4}, {-30, 0, 4}}, {}},
        {"relay", [](int x, int y) { DrawRelayContacts(x, y, -1); },
         {{0, 0, 5, -30}, {16, 0, 11, -30}}, {{0, 0, 3}, {16, 0, 3}, {5, -30, 3}, {11, -30, 3}},
         {}},
        {"battery", [](int x, int y) { DrawBattery(x, y, 2, -1); }, {{0, -4, 0, 26}}, {},
         {{"+", 10, -11}, {"-", 10, 18}}},
        {"battery upside down", [](int x, int y) { DrawBattery(x, y, 3, 0); }, {{0, -4, 0, 41}},
         {}, {{"-", 10, -11}, {"+", 10, 34}}},
        {"ground", [](int x, int y) { DrawGround(x, y); }, {{0, 0, 0, 10}}, {}, {}},
        {"supply rail", [](int x, int y) { DrawSupplyRail(x, y, "+5V", 4); },
         {{-20, 0, 20, 0}, {0, 0, 0, 20}}, {{0, 0, 2}}, {{"+5V", 0, -15, Align::Centre}}},
        {"lamp", [](int x, int y) { DrawLamp(x, y, 14); }, {{-8, -8, 8, 8}, {8, -8, -8, 8}},
         {{0, 0, 14}}, {{"LP1", -42, -5}}},
    };
    for (const SymbolCase& c : cases) expectSymbol(box, c);
}

TEST_F(ComponentsTest, ValueOfZeroLeavesOnlyTheName) {
    const struct {
        const char* name;
        std::function<void()> draw;
        QString label;
    } cases[] = {
        {"resistor", [] { DrawResistor(100, 100, "5", 0, 0); }, "R5"},
        {"resistor vertical", [] { DrawResistorVertical(100, 100, "5", 0, 0); }, "R5"},
        {"capacitor", [] { DrawCapacitor(100, 100, "6", 0, 0, 0); }, "C6"},
        {"capacitor vertical", [] { DrawCapacitorVertical(100, 100, "6", 0, 0); }, "C6"},
        {"inductor", [] { DrawInductor(100, 100, 0, "7", 2, 0, 0); }, "L7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box.Cls();
        c.draw();
        EXPECT_EQ(visibleTexts(box), std::vector<QString>{c.label});
    }
}

TEST_F(ComponentsTest, ResistorBodyIsButtonFaceForBlackAndGrey) {
    for (platform::OleColor colour : {0, 8}) {
        box.Cls();
        DrawResistor(100, 100, "1", colour, 1000);
        const auto body = filledBoxesIn(box, platform::SystemButtonFace);
        ASSERT_EQ(body.size(), 1u);
        EXPECT_EQ(body[0], QPointF(124, 94 * 1.28f));
        const auto labels = visibleTexts(box, "R1");
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->colour, qbColor(colour));

        box.Cls();
        DrawResistorVertical(100, 100, "1", colour, 1000);
        EXPECT_EQ(filledBoxesIn(box, platform::SystemButtonFace).size(), 1u);
    }
    box.Cls();
    DrawResistor(100, 100, "1", 12, 1000);
    EXPECT_EQ(filledBoxesIn(box, qbColor(12)).size(), 1u);
}

TEST_F(ComponentsTest, CapacitorPlatesByValueAndColour) {
    const float oneMicro = 0.000001f;  // a shade below 1 µF in double precision
    const float top = -7 + 100;
    const struct {
        const char* name;
        double farads;
        int plusLeft;
        platform::OleColor colour;
        std::vector<double> solidPlatesAt;  // x offsets of plates filled in the plate colour
        platform::OleColor plateColour;
        int plusSigns;
    } cases[] = {
        {"single-precision 1 µF is unpolarised", oneMicro, 0, 0, {19, 28}, qbColor(8), 0},
        {"plus left, colour 0 gives grey", 0.0000022, -1, 0, {28}, qbColor(8), 1},
        {"plus right, colour 0 gives black", 0.0000022, 0, 0, {19}, qbColor(0), 1},
        {"plus right in colour", 0.0000022, 0, 4, {19}, qbColor(4), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box.Cls();
        DrawCapacitor(100, 100, "1", c.colour, c.farads, c.plusLeft);
        std::vector<QPointF> expected;
        for (double dx : c.solidPlatesAt) expected.push_back({110 + dx, top * 1.28f});
        EXPECT_EQ(filledBoxesIn(box, c.plateColour), expected);
        EXPECT_EQ(visibleTexts(box, "+").size(), static_cast<size_t>(c.plusSigns));
    }
    // Compared in single precision, the same value is polarised upright.
    box.Cls();
    DrawCapacitorVertical(100, 100, "1", 0, oneMicro);
    EXPECT_EQ(visibleTexts(box, "+").size(), 1u);
}

TEST_F(ComponentsTest, InductorStepsTurnByTurn) {
    DrawXOffset = 0;
    for (int turns : {0, 1, 3}) {
        SCOPED_TRACE(turns);
        box.Cls();
        DrawInductor(100, 100, 0, "1", turns, 2, 0);
        const auto arcs = itemsOf(box, Kind::Arc);
        ASSERT_EQ(arcs.size(), static_cast<size_t>(turns));
        const double top = 112 * 1.28f;  // end of the upper lead on the surface
        for (int i = 0; i < turns; ++i) {
            EXPECT_NEAR(arcs[i]->p1.y(), top - 7 + 11 * 1.28 * (i + 1), 1e-3);
            EXPECT_EQ(arcs[i]->radius, 7);
            EXPECT_EQ(arcs[i]->width, 2);
        }
        // The lower lead starts 1 unit below where the coil leaves off.
        const auto lines = itemsOf(box, Kind::Line);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NEAR(lines[1]->p1.y(), top + 11 * 1.28 * turns + 1, 1e-3);
        EXPECT_NEAR(lines[1]->p2.y() - lines[1]->p1.y(), 11 * 1.28, 1e-3);
    }
    box.Cls();
    DrawInductor(100, 100, -1, "1", 1, 2, 0);
    const auto lines = itemsOf(box, Kind::Line);
    EXPECT_NEAR(lines.back()->p2.y() - lines.back()->p1.y(), 10 * 1.28, 1e-3);
}

TEST_F(ComponentsTest, PushSwitchHorizontalDropsThreeUnitsWhenOpen) {
    for (int closed : {-1, 0}) {
        box.Cls();
        DrawPushSwitchHorizontal(100, 100, closed, "S");
        const double drop = closed ? 0 : 3;
        EXPECT_EQ(filledBoxesIn(box, qbColor(8)),
                  std::vector<QPointF>{QPointF(108, static_cast<float>(118 + drop) * 1.28f)});
        EXPECT_EQ(filledBoxesIn(box, qbColor(12)),
                  std::vector<QPointF>{QPointF(116, static_cast<float>(105 + drop) * 1.28f)});
    }
}

TEST_F(ComponentsTest, SymbolsThatMoveTheirAnchor) {
    int x = 100, y = 100;
    DrawPushSwitchVertical(x, y, -1, "");
    EXPECT_EQ(x, 85);
    const auto bars = filledBoxesIn(box, qbColor(0));
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars[0].x(), 85 + 9 + 10);  // pressed: the bar stands at X + 9

    box.Cls();
    DrawBattery(x, y, 1, -1);
    DrawBattery(x, y, 1, -1);
    EXPECT_EQ(y, 92);
    const auto plates = filledBoxesIn(box, qbColor(5));
    ASSERT_EQ(plates.size(), 2u);
    EXPECT_NEAR(plates[0].y() - plates[1].y(), 4 * 1.28, 1e-3);

    // No cells: the two signs and a lead of no length.
    box.Cls();
    y = 100;
    DrawBattery(x, y, 0, 0);
    EXPECT_TRUE(itemsOf(box, Kind::FilledBox).empty());
    const auto lead = itemsOf(box, Kind::Line);
    ASSERT_EQ(lead.size(), 1u);
    EXPECT_EQ(lead[0]->p1, lead[0]->p2);
    EXPECT_EQ(visibleTexts(box), (std::vector<QString>{"-", "+"}));
}

TEST_F(ComponentsTest, RelayContactsTouchWhenClosed) {
    for (int closed : {-1, 0}) {
        box.Cls();
        DrawRelayContacts(100, 100, closed);
        const auto tips = itemsOf(box, Kind::Pie);
        ASSERT_EQ(tips.size(), 2u);
        EXPECT_NEAR(tips[1]->p1.x() - tips[0]->p1.x(), closed ? 6 : 16, 1e-4);
        EXPECT_NEAR(tips[0]->p1.y(), 70 * 1.28, 1e-3);
    }
}

TEST_F(ComponentsTest, SwitchBladeIsGreenAndTheOtherPositionWhite) {
    DrawChangeoverSwitch(100, 100, 0);
    const auto lines = itemsOf(box, Kind::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->colour, qbColor(15));
    EXPECT_EQ(lines[1]->colour, qbColor(15));
    EXPECT_EQ(lines[2]->colour, qbColor(2));
    EXPECT_EQ(lines[2]->width, 2);
    EXPECT_NEAR(lines[2]->p2.y(), 117 * 1.28, 1e-3);  // down: the blade reaches y + 17
}

TEST_F(ComponentsTest, OverflowingAnchorsAndColoursFail) {
    auto overflows = [](const std::function<void()>& draw) {
        try {
            draw();
        } catch (const platform::RuntimeError& e) {
            return e.number() == platform::err::Overflow;
        }
        return false;
    };
    EXPECT_TRUE(overflows([] { DrawResistor(32760, 100, "1", 0, 0); }));
    EXPECT_TRUE(overflows([] { DrawResistor(100, 100, "1", platform::rgb(0, 200, 0), 0); }));
    EXPECT_TRUE(overflows([] { DrawCapacitor(100, 100, "1", platform::rgb(0, 200, 0), 0, 0); }));
    EXPECT_FALSE(overflows([] { DrawLamp(100, 100, platform::rgb(0, 200, 0)); }));
}
