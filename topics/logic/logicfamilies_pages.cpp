// The pages of the logic families window. Every voltage, current path and
// output level is worked out from the window's two inputs whenever a page
// draws; nothing is stored.
#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/components.h"
#include "library/format.h"
#include "library/formula.h"
#include "library/semiconductors.h"
#include "library/shared.h"
#include "platform/classic.h"
#include "topics/logic/logicdrawing.h"
#include "topics/logic/logicfamilies.h"
#include "topics/logic/logicfamilies_symbols.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace tavimo {

using namespace logicdraw;

namespace {

const QString Times = QStringLiteral("\u00D7");

// The commands start at (x, y) and their move lengths count from the pen's last position, so
// shifting x or y moves a whole run of wiring, while changing one length shifts everything after
// it in the string.
void wiring(int x, int y, const char* commands) {
    step([&] { DrawCommandString(x, y, QString::fromLatin1(commands)); });
}
void terminal(int x, int y, OleColor colour) {
    step([&] { DrawLargeDot(x, y, colour); });
}
// A list of three points makes three separate steps, drawn in list order. Colour 0 serves wire
// junctions; gateSymbol passes other colours for input and output leads.
void dots(std::initializer_list<std::pair<int, int>> at, OleColor colour = 0) {
    for (const auto& [x, y] : at) step([&] { DrawDot(x, y, colour); });
}
void ground(int x, int y) {
    step([&] { DrawGround(x, y); });
}
void supply(int x, int y, const char* text, OleColor colour) {
    step([&] { DrawSupplyRail(x, y, QString::fromLatin1(text), colour); });
}
void resistor(int x, int y, const char* name, OleColor colour, double ohms) {
    step([&] { DrawResistorVertical(x, y, QString::fromLatin1(name), colour, ohms); });
}
void diode(int x, int y, int direction, const char* name) {
    step([&] { DrawDiode(x, y, direction, QString::fromLatin1(name)); });
}
void npn(int x, int y, const char* name) {
    step([&] { DrawNPNTransistor(x, y, QString::fromLatin1(name)); });
}
void mosfet(int x, int y, bool nChannel, const char* name) {
    // The channel type goes over as -1 for n-channel and 0 for p-channel, the same coding the
    // window uses for its input levels.
    step([&] { DrawMOSFET(x, y, nChannel ? -1 : 0, QString::fromLatin1(name)); });
}
// The divider between the two circuits of a page.
void divider() {
    step([] { DrawLine(12, 340, 20, 0, 0, 280, 7, QString()); });
}

// The small gate symbol of a page's function, its caption under it, the dots
// on its input leads and the dot on its output lead.
struct GateSymbol {
    enum Kind { And, Or, Nand, Nor } kind;
    int x, y;
    const char* caption;
    int captionX, captionY;
    int inputX, outputX;
    // 9 is also the colour of the output terminals on the pages. The diode OR gate overrides it
    // with 5, because its output labels are drawn in 5.
    OleColor outputColour = 9;
};
void gateSymbol(const GateSymbol& g) {
    // g is const, so the symbol call is given a local copy of x; the dots below still use the
    // coordinates in g, whatever the call does with its argument.
    step([&] {
        int x = g.x;
        switch (g.kind) {
        case GateSymbol::And: DrawGateANDSmall(x, g.y); break;
        case GateSymbol::Or: DrawGateORSmall(x, g.y); break;
        case GateSymbol::Nand: DrawGateNANDSmall(x, g.y); break;
        case GateSymbol::Nor: DrawGateNORSmall(x, g.y); break;
        }
    });
    label(g.captionX, g.captionY, g.caption, 0);
    // The two input leads lie 6 units above and below the centre line of the symbol, so g.y = 77
    // puts the dots at 71 and 83. The output dot sits on the centre line itself.
    dots({{g.inputX, g.y - 6}, {g.inputX, g.y + 6}}, 12);
    dots({{g.outputX, g.y}}, g.outputColour);
}

// An input labelled with its voltage and logic level.
QString fiveVoltLevel(bool level) { return level ? QStringLiteral("5V '1'") : QStringLiteral("0V '0'"); }
void inputLabel(int x, int y, bool level) { label(x, y, fiveVoltLevel(level), 12, Bold); }

// A number as the program writes it in a sum: every digit it has, with the
// zero before the point ("0.0026").
QString numberWithAllDigits(double v) {
    QString t = platform::numberText(v);
    // The two cases exclude each other: ".5" gets its zero in front, while "-.5" gets it after the
    // sign, at index 1, and becomes "-0.5". Text that already has a digit before the point is left
    // as it is.
    if (t.startsWith(QLatin1Char('.'))) t.prepend(QLatin1Char('0'));
    else if (t.startsWith(QStringLiteral("-."))) t.insert(1, QLatin1Char('0'));
    return t;
}

}  // namespace

// ---- Sub-topic 0: diode AND and OR gates --------------------------------------------------

void LogicFamilies::DrawStrayCapacitanceEdges(int x, int y) {
    // The picture may be null. Then the curves are skipped, but the two flat lines at the end are
    // still asked for, since they do not use this pointer.
    platform::PictureBox* picture = CurrentPicture.data();
    const OleColor green = ColourFromCode(2);
    if (picture) {
        // 1001 steps of a single-precision 0.001 from 0 reach just short of 1.
        for (float a = 0; a <= 1.0f; a += 0.001f) {
            // e decays from 1 to about 0.1 and gives both curves their shape. Rising: h runs from
            // 9 to 8.1, so y goes from 46 x 9 - 106 = 308 to about 266.6. Falling: g runs from
            // 5.75 to 6.65, so y goes from 266.5 to about 307.9. These heights do not depend on
            // the y argument, so the flat lines meet the curves only when y is 90.
            const float e = std::pow(10.0f, -a);
            const float h = 8.0f + e;
            const float g = 6.75f - e;
            // PSet is called on the picture directly, so the vertical scale has to be multiplied
            // in by hand here.
            const float rising = (46.0f * h - 106.0f) * DrawYScale;
            const float falling = (46.0f * g + 2.0f) * DrawYScale;
            step([&] { picture->PSet(x + 30.0f * a, rising, green); });
            step([&] { picture->PSet(x + 60 + 30.0f * a, falling, green); });
        }
    }
    // The pieces follow one another every 30 units: rising edge from x, flat top from x + 30,
    // falling edge from x + 60, flat bottom from x + 90. One call therefore covers 120 units.
    step([&] { DrawLine(0, x + 30, y + 176, 0, 30, 0, 2, QString()); });
    step([&] { DrawLine(0, x + 90, y + 219, 0, 30, 0, 2, QString()); });
}

// Two separate circuits share the page and the same two inputs: the AND gate left of the divider
// and the OR gate right of it. Each works out its own output, so one toggle can change one side
// and leave the other as it was.
void LogicFamilies::DrawDiodeLogic() {
    setPageCaption(pageTitle(0));
    divider();

    // The AND gate: either LOW cathode pulls the node down through R1.
    supply(170, 30, "5V", 4);
    resistor(170, 70, "1", 2, 5000);
    wiring(170, 30, "c0 d40 bd50 d40 nr60 d60");
    diode(130, 160, 0, "");
    diode(130, 220, 0, "");
    terminal(70, 160, 12);
    terminal(70, 220, 12);
    dots({{170, 160}});
    terminal(230, 160, 9);
    wiring(230, 160, "y2 c0 d30 bd40 d30");
    resistor(230, 180, "load", 5, 10000);
    ground(230, 255);
    gateSymbol({GateSymbol::And, 55, 77, "AND Gate Symbol.", 20, 100, 28, 100});
    inputLabel(25, 155, a());
    inputLabel(25, 215, b());
    const bool andHigh = a() && b();
    // Both diodes reverse biased: R1 and the load divide the supply.
    const QString andOut = FormatVoltage(andHigh ? 3.33 : 0.6);
    if (andHigh) {
        step([&] {
            // DrawFraction returns the x position where the fraction ends, and the result is
            // printed 10 units further right. Both calls share one step because the second needs
            // the value from the first.
            const int end = DrawFraction(30, 285, 8, QStringLiteral("Vout = 5V ") + Times, 9, 0, QStringLiteral("10k"),
                                         QStringLiteral("5k + 10k"), 0);
            PrintText(end + 10, 285, QStringLiteral(" = ") + andOut, 9, 8, 0);
        });
    } else {
        label(30, 285, QStringLiteral("Vout = ") + andOut, 9);
    }
    label(240, 155, andOut, 9, Bold);

    // The OR gate: a HIGH anode drives current through R2.
    diode(480, 60, 1, "");
    diode(480, 120, 1, "");
    hline(420, 60, 50, 0);
    hline(420, 120, 50, 0);
    terminal(420, 60, 12);
    terminal(420, 120, 12);
    wiring(520, 60, "c0 d100 nr60 d20 bd40 d20");
    resistor(520, 170, "2", 6, 5000);
    ground(520, 230);
    dots({{520, 160}});
    wiring(580, 160, "c0 d20 bd40 d20");
    // The stray capacitance is in parallel with R2. It has no part in the levels worked out below;
    // it only explains the rounded waveform at the foot of the page.
    step([] { DrawCapacitorVertical(580, 170, QStringLiteral("stray"), 2, 1e-10); });
    ground(580, 230);
    gateSymbol({GateSymbol::Or, 592, 78, "OR Gate Symbol.", 570, 100, 578, 650, 5});
    inputLabel(375, 55, a());
    inputLabel(375, 115, b());
    // One conducting diode is enough, and two HIGH inputs give the same 4.4V, not more. With both
    // LOW no current flows in R2, which holds the output at 0V.
    if (a() || b()) {
        label(360, 155, "Vout = 5V - 0.6V = 4.4V", 5);
        label(590, 155, FormatVoltage(5.0 - 0.6), 5, Bold);
    } else {
        label(360, 155, "Vout = 0V", 5, Bold);
        label(590, 155, "0V '0'", 5, Bold);
    }

    // What stray capacitance does to the output's edges.
    wiring(350, 310, "y2 c7 r30 u44 r60 d44 r58 u44 r60 d44 r58");
    // The curves are laid over the square trace above. That trace rises at 350 + 30 = 380, from
    // 310 to 266, and falls 60 further on at 440, which is where this call starts its rising and
    // falling edges. The second call is 120 to the right, one full period.
    DrawStrayCapacitanceEdges(380, 90);
    DrawStrayCapacitanceEdges(500, 90);
    label(370, 250, "Effect of stray capacitance on switching waveform.", 2);
}

// ---- Sub-topic 1: diode-transistor NAND ----------------------------------------------------

void LogicFamilies::DrawDiodeTransistorLogic() {
    setPageCaption(pageTitle(1));
    supply(170, 30, "5V", 4);
    resistor(170, 50, "1", 2, 4000);
    wiring(170, 30, "c0 d20 bd45 d65 nr60 d60");
    diode(130, 160, 0, "D1");
    diode(130, 220, 0, "D2");
    terminal(70, 160, 12);
    terminal(70, 220, 12);
    dots({{170, 160}});

    wiring(330, 160, "c0 d25 bd40 d30 bu95 r35 br64 bd30 d70 bu135 nr40 u25");
    diode(220, 160, 1, "D3");
    diode(290, 160, 1, "D4");
    resistor(330, 180, "2", 5, 5000);
    ground(330, 255);
    supply(429, 30, "5V", 4);
    npn(360, 160, "T1");
    resistor(429, 50, "3", 1, 2000);
    ground(429, 255);
    dots({{330, 160}, {429, 125}});
    terminal(470, 125, 9);
    wiring(185, 175, "c3 f5 r50 f5 e5 r50 e5");
    gateSymbol({GateSymbol::Nand, 555, 78, "NAND Gate Symbol.", 520, 100, 528, 600});
    inputLabel(25, 155, a());
    inputLabel(25, 215, b());

    // Both inputs HIGH: the junction sits three 0.6V drops (D3, D4 and the
    // base-emitter junction of T1) above 0V; otherwise one drop above the LOW input.
    const bool both = a() && b();
    label(135, 118, both ? "1.8V" : "0.6V", 4);
    // With both inputs HIGH the base of T1 is at 0.6V, so T1 conducts and pulls the output to 0V.
    // With either LOW the 0.6V at the junction cannot overcome three drops in series, T1 stays off
    // and R3 pulls the output to 5V.
    label(370, 145, both ? "0.6V" : "0V", 4);
    label(485, 118, fiveVoltLevel(!both), 9, Bold);
    label(200, 185, both ? "Forward Biased" : "Reverse Biased", 3);
}

// ---- Sub-topic 2: transistor-transistor NAND -----------------------------------------------

void LogicFamilies::DrawTransistorTransistorLogic() {
    setPageCaption(pageTitle(2));
    label(175, 2, "5V", 4);
    wiring(150, 15, "c0 r55 nd115 r114 nd115 r69 bd175 nr50 bd60 d45 l69 nl142 u100");
    step([] { DrawMultiEmitterTransistor(205, 111, QStringLiteral("T1")); });
    npn(250, 160, "T2");
    npn(319, 100, "T3");
    npn(319, 221, "T4");
    diode(388, 145, 2, "D3");
    diode(118, 165, 3, "D1");
    diode(178, 245, 3, "D2");
    ground(118, 210);
    ground(178, 297);
    resistor(205, 15, "1", 5, 4000);
    resistor(319, 15, "2", 5, 1600);
    resistor(388, 15, "4", 5, 130);
    resistor(319, 240, "3", 5, 1000);
    wiring(65, 160, "c0 r85 br28 d80 l120");
    dots({{178, 240}, {178, 295}, {319, 295}, {319, 220}, {319, 99}, {388, 190}});
    terminal(62, 160, 12);
    terminal(62, 239, 12);
    terminal(436, 190, 9);
    gateSymbol({GateSymbol::Nand, 555, 78, "NAND Gate Symbol.", 520, 100, 528, 600});
    inputLabel(15, 155, a());
    inputLabel(15, 234, b());
    label(420, 250, "Voltages are approximate to show transistor", 0, Plain, 7);
    label(420, 265, "ON/OFF conditions when 0.6V forward biases a", 0, Plain, 7);
    label(420, 280, "semiconductor junction, causing it to conduct.", 0, Plain, 7);

    // Both HIGH: counting up from 0V in 0.6V drops gives 0.6V at the base of T4, 1.2V at the base
    // of T2 and 1.8V at the base of T1. Either LOW: the base of T1 is held one drop above that
    // input, at 0.6V, which leaves T2 and T4 off.
    const bool both = a() && b();
    label(213, 120, both ? "1.8V" : "0.6V", 4);
    label(248, 167, both ? "1.2V" : "0V", 4);
    // This is the base of T3. At 1V it is too low to turn on T3 and D3 in series, so only T4
    // drives the output, LOW. At 5V, T3 conducts and pulls the output HIGH while T4 is off.
    label(327, 87, both ? "1V" : "5V", 4);
    label(326, 208, both ? "0.6V" : "0V", 4);
    label(450, 185, fiveVoltLevel(!both), 9, Bold);
}

// ---- Sub-topic 3: emitter-coupled NOR -------------------------------------------------------

void LogicFamilies::DrawEmitterCoupledLogic() {
    setPageCaption(pageTitle(3));
    wiring(220, 30,
           "c0 nd110 r119 nd110 r130 d60 bd50 nr50 d155 l250 bl3 l35 br39 u94 nr120 l120 bu80 r120 u11 r220");
    ground(400, 30);
    label(330, 280, "-5V", 2);
    npn(30, 160, "T1");
    npn(151, 160, "T2");
    npn(270, 160, "T3");
    npn(400, 110, "T4");
    terminal(30, 160, 12);
    terminal(150, 160, 12);
    terminal(270, 160, 5);
    terminal(520, 140, 9);
    resistor(220, 30, "1", 3, 330);
    resistor(220, 230, "2", 3, 1300);
    resistor(339, 30, "3", 3, 330);
    resistor(469, 230, "4", 3, 1500);
    dots({{220, 110}, {220, 121}, {220, 201}, {339, 30}, {469, 140}, {400, 30}});
    gateSymbol({GateSymbol::Nor, 573, 228, "NOR Gate Symbol.", 550, 250, 558, 630});

    const auto eclLevel = [](bool level) { return level ? QStringLiteral("-0.6V '1'") : QStringLiteral("-1.6V '0'"); };
    label(13, 142, eclLevel(a()), 12, Bold);
    label(130, 145, eclLevel(b()), 12, Bold);
    // A little higher than the input levels: it ends beside T3's base bar
    // and stays above it at every size.
    label(247, 138, "Vref = -1V", 5, Bold);
    label(30, 220, "Logic 0 = -1.6V", 0);
    label(30, 235, "Logic 1 = -0.6V", 0);

    // The two current paths are tested separately, so with both inputs HIGH both are drawn. The
    // path through T3 is drawn further down, only when neither input is HIGH.
    if (a()) wiring(235, 35, "c1 d10 bd30 d55 l125 d20 bd20 d20 r125 d45");
    if (b()) wiring(235, 35, "c1 d10 bd30 d75 bd14 d75");
    const bool either = a() || b();
    // The same current explains the base voltage of T4: 3mA through the 330 ohms of R1 drops
    // 0.99V, shown as -1V. With T1 and T2 off there is no such drop and the base is at 0V. Less
    // 0.6V for T4, the output is -1.6V or -0.6V.
    const double current = either ? 0.003 : 0.0026;
    if (either) {
        label(515, 124, "-1.6V '0'", 9, Bold);
        label(415, 95, "-1V", 9, Bold);
        label(350, 195, "T3 biased OFF", 8);
    } else {
        label(515, 124, "-0.6V '1'", 9, Bold);
        label(415, 95, "0V", 9, Bold);
        label(350, 215, "T3 biased ON", 8);
        wiring(355, 35, "c1 d10 bd30 d75 bd14 d45 l120 d30");
    }

    // The voltage across R2, and the emitters' voltage above the -5V rail.
    const double vr2 = current * 1300.0;
    const QString across = FormatVoltage(vr2);
    label(60, 300, QStringLiteral("VR2 = ") + numberWithAllDigits(current) + QLatin1Char(' ') + Times +
                       QStringLiteral(" 1300 = ") + across,
          4, Bold);
    step([&] { DrawVerticalDimension(183, 295, 38, 4, -1, across, -1, -1); });
    step([] { DrawArrowDown(235, 240, 1, 9); });
    label(245, 213, FormatCurrent(current), 1);
    // The foot of R2 is at -5V, so the emitters are at 3.9 - 5 = -1.1V or 3.38 - 5 = -1.62V. The
    // second is about one 0.6V drop below the reference of -1V.
    label(260, 185, FormatVoltage(vr2 - 5.0), 4);
}

// ---- Sub-topic 4: integrated injection NOR ----------------------------------------------------

void LogicFamilies::DrawIntegratedInjectionLogic() {
    setPageCaption(pageTitle(4));
    step([] { DrawLine(2, 30, 5, 0, 330, 305, 8, QStringLiteral("B")); });
    wiring(80, 210,
           "c0 d80 r70 nu22 r69 nu20 r100 u75 bu60 u45 r81 nu25 r50 bl201 bd40 d30 l169 d8 br69 bu30 d95 br70 "
           "bu45 u65 r100");
    step([] { DrawCurrentInjector(80, 110, QStringLiteral("T1")); });
    step([] { DrawCurrentInjector(180, 110, QStringLiteral("T2")); });
    npn(150, 240, "T3");
    npn(250, 180, "T4");
    supply(400, 25, "5V", 4);
    resistor(400, 35, "external", 9, 5000);
    // S2 follows Input B and S1 follows Input A. The raw -1 or 0 level is passed on, and true
    // means a closed switch.
    step([&] {
        int x = 80;
        DrawPushSwitchVertical(x, 190, LevelB, QStringLiteral("S2"));
    });
    step([&] {
        int x = 150;
        DrawPushSwitchVertical(x, 250, LevelA, QStringLiteral("S1"));
    });
    dots({{150, 240}, {150, 290}, {219, 290}, {249, 180}, {319, 142}, {400, 110}, {266, 290}});
    ground(266, 290);
    terminal(448, 110, 9);
    gateSymbol({GateSymbol::Nor, 575, 228, "NOR Gate Symbol.", 550, 250, 558, 630});

    // A closed switch (a true input) is a LOW input that takes the injector's
    // current away from its transistor's base; an open one lets it in.
    const auto input = [](bool closed, int x, const char* closedPath, int closedArrow, const char* openPath,
                           int openArrow, int textX, int textY) {
        // Path, arrow colour and caption all hang on the one flag: colour 1 and LOW for a closed
        // switch, colour 3 and HIGH for an open one.
        wiring(x, 30, closed ? closedPath : openPath);
        step([&] { DrawArrowDown(closed ? closedArrow : openArrow, 280, closed ? 1 : 3, 7); });
        label(textX, textY, closed ? "LOW" : "HIGH", 4);
    };
    // Each arrow's x must match the end of its path. For A the closed path drops straight from
    // 165, and the open one goes 20 right and 20 along a diagonal, ending at 205. For B the closed
    // path goes 175 left from 265 to 90, and the open one ends at 305.
    input(a(), 165, "c1 d70 bd15 d160", 165, "c3 d70 bd15 d135 r20 f20 d5", 205, 115, 230);
    input(b(), 265, "c1 d70 bd15 d75 l175 d85", 90, "c3 d70 bd15 d75 r20 f20 d65", 305, 45, 170);
    // Either transistor on pulls the output LOW: a NOR of the two HIGH-for-open inputs.
    label(460, 100, a() && b() ? "pulled HIGH by external R" : "pulled LOW by T3 OR T4", 9, Bold);
}

// ---- Sub-topic 5: n-MOS NAND and NOR ------------------------------------------------------------

void LogicFamilies::DrawMOSLogic() {
    setPageCaption(pageTitle(5));
    divider();

    wiring(120, 30,
           "c0 r20 nr90 d55 r30 br50 bd5 d25 nr75 d15 bl80 bd35 r30 br50 bd5 d40 bl80 bd35 r30 br50 bd5 d40");
    supply(220, 30, "5V", 4);
    mosfet(150, 70, true, "T1");
    mosfet(150, 150, true, "T2");
    mosfet(150, 230, true, "T3");
    ground(220, 280);
    dots({{140, 30}, {220, 115}});
    terminal(140, 165, 12);
    terminal(140, 245, 12);
    terminal(293, 115, 9);
    gateSymbol({GateSymbol::Nand, 45, 197, "NAND Gate Symbol.", 10, 220, 18, 90});
    inputLabel(90, 160, a());
    inputLabel(90, 240, b());
    // T2 and T3 are in series between the output and 0V, so both must conduct to pull it LOW. T1,
    // its gate tied to the supply, takes the place of a load resistor.
    label(302, 110, fiveVoltLevel(!(a() && b())), 9, Bold);

    wiring(450, 30,
           "c0 r20 nr90 d55 r30 br50 bd5 d25 nr75 d20 l70 d10 br145 u10 l80 bd50 bl120 l30 br147 r30 bd20 br53 d10 "
           "l75 nd30 l70 u20");
    supply(550, 30, "5V", 4);
    mosfet(480, 70, true, "T4");
    mosfet(410, 170, true, "T5");
    mosfet(555, 170, true, "T6");
    dots({{470, 30}, {550, 115}, {550, 135}, {550, 215}});
    ground(550, 234);
    terminal(397, 184, 12);
    terminal(544, 184, 12);
    terminal(623, 115, 9);
    gateSymbol({GateSymbol::Nor, 475, 278, "NOR Gate Symbol.", 450, 300, 458, 530});
    inputLabel(345, 180, a());
    inputLabel(498, 180, b());
    // T5 and T6 are in parallel, so either one alone pulls the output LOW. T4 is the load, wired
    // like T1.
    label(632, 110, fiveVoltLevel(!(a() || b())), 9, Bold);
}

// ---- Sub-topic 6: CMOS AND ------------------------------------------------------------------------

void LogicFamilies::DrawCMOSLogic() {
    setPageCaption(pageTitle(6));
    wiring(270, 30,
           "c0 nd20 r70 nr280 bd55 br80 bd5 d40 bl80 bd35 r30 br50 bd5 d40 bl80 bd35 r30 br50 bd5 d40");
    wiring(140, 165,
           "c0 r75 nu81 r125 bd80 l40 nl160 u160 r70 bl100 bd20 d10 r296 u30 d80 br54 bd15 d30 bu75 u20 nr50 u20 "
           "bu30 u36");
    supply(420, 30, "5V", 4);
    // T1 and T2 are p-channel and in parallel, so a LOW input turns one on and pulls the node
    // HIGH; T3 and T4 are n-channel and in series, so both inputs must be HIGH to pull it LOW. T5
    // and T6 then invert that node.
    mosfet(200, 70, false, "T1");
    mosfet(350, 70, false, "T2");
    mosfet(350, 150, true, "T3");
    mosfet(350, 230, true, "T4");
    mosfet(550, 70, false, "T5");
    mosfet(550, 150, true, "T6");
    ground(420, 280);
    ground(620, 207);
    dots({{420, 115}, {215, 165}, {300, 245}, {565, 115}, {620, 115}});
    terminal(140, 165, 12);
    terminal(140, 245, 12);
    terminal(670, 115, 9);
    // The shared divider() is fixed at x = 340, which would cut through the wider NAND part of
    // this page, so a line of its own is drawn at 490.
    step([] { DrawLine(2, 490, 20, 0, 0, 280, 7, QString()); });
    step([] { PrintText(280, 295, QStringLiteral("NAND function"), 0, 8, Bold, 1); });
    step([] { PrintText(530, 295, QStringLiteral("Inverter and Buffer"), 0, 8, Bold, 1); });
    gateSymbol({GateSymbol::And, 77, 77, "AND Gate Symbol.", 50, 100, 53, 120});
    inputLabel(90, 160, a());
    inputLabel(90, 240, b());

    // The node between the two stages is worked out first and the output is its inverse. With A
    // HIGH and B LOW the node is at 5V and the output at 0V; with both HIGH they change places.
    const bool nand = !(a() && b());
    label(520, 100, fiveVoltLevel(nand), 5, Bold);
    label(640, 130, fiveVoltLevel(!nand), 9, Bold);
}

}  // namespace tavimo
