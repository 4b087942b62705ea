// The pages of the logic gates 1 window. Every level is worked out from the
// window's two inputs whenever a page draws; nothing is stored.
#include "library/commandstring.h"
#include "library/components.h"
#include "topics/logic/logicdrawing.h"
#include "topics/logic/logicgates1.h"

#include <cmath>
#include <initializer_list>

namespace tavimo {

using namespace logicdraw;

namespace {

using GateSymbol = void (*)(int, int);

// The helpers below draw inside steps, so a call that fails is skipped and the rest of the page
// still appears.
void wiring(int x, int y, const char* commands) {
    step([&] { DrawCommandString(x, y, QString::fromLatin1(commands)); });
}
void gate(GateSymbol symbol, int x, int y) {
    step([&] { symbol(x, y); });
}
void terminal(int x, int y, OleColor colour) {
    step([&] { DrawLargeDot(x, y, colour); });
}
void dots(std::initializer_list<std::pair<int, int>> at) {
    for (const auto& [x, y] : at) step([&] { DrawDot(x, y, 0); });
}
void cell(int x, int y, OleColor colour, bool level) {
    step([&] { DrawBitBox(x, y, colour, level ? -1 : 0); });
}
void pushSwitch(int x, int y, bool closed, const char* name) {
    step([&] {
        int at = x;  // the symbol moves its x
        DrawPushSwitchVertical(at, y, closed ? -1 : 0, QString::fromLatin1(name));
    });
}
// A text followed, from where it ended, by a part with a bar over it; `gap`
// units further right.
void barredAfter(int x, int y, const QString& text, const QString& barred, OleColor colour, int bold, int gap = 0) {
    // Both texts share one step because the second needs the position the first leaves behind:
    // CurrentX is read straight after the first print, rounded to a whole unit. Split apart, a
    // failed first text would leave the barred part at a stale position.
    step([&] {
        PrintText(x, y, text, colour, 8, bold);
        const int after = static_cast<int>(std::lround(CurrentSurface().CurrentX())) + gap;
        PrintText(after, y, barred, colour, 8, bold, 2);
    });
}
// The expression panel: a filled box and its outline.
void panel(int x, int y, int width, int height, OleColor fill, OleColor border) {
    // The fill goes first, as drawn second it would cover the border.
    step([&] { DrawLine(0, x, y, 0, width, height, fill, QStringLiteral("BF")); });
    step([&] { DrawLine(0, x, y, 0, width, height, border, QStringLiteral("B")); });
}

}  // namespace

// ---- Sub-topics 0 and 1: switches and a lamp ------------------------------------------

void LogicGates1::DrawSimpleOrLogic() {
    setPageCaption(QStringLiteral("Simple OR Logic Function."));
    label(100, 35, "+5V", 12);
    // The pen starts at 100, 50. A plain letter draws, a b before it moves without drawing, and an
    // n returns to where the stroke began. So r20 reaches 120, 50, nd25 drops the S1 lead and
    // comes back, and r50 reaches 170, 50 for the S2 lead. The bd25 strokes leave gaps for the
    // switches and the lamp, and the last d30 ends at 145, 203, where the ground symbol is drawn.
    // Moving a symbol means changing these lengths too.
    wiring(100, 50, "r20 nd25 r50 nr20 d25 bd25 d20 l50 u20 d20 r25 d28 bd25 d30");
    step([] { DrawGround(145, 203); });
    setSwitchCaptions();
    // Either closed switch completes the path: the starting levels A = 1 and B = 0 give colour 14,
    // and only both open give 15.
    const OleColor lamp = a() || b() ? 14 : 15;
    pushSwitch(120, 77, a(), "S1");
    pushSwitch(170, 77, b(), "S2");
    step([&] { DrawLamp(145, 160, lamp); });
    gate(&DrawGateOR, 350, 130);
    label(330, 200, "OR Gate Symbol", 0, Bold);
    dots({{120, 50}, {170, 50}, {145, 120}});
    terminal(320, 117, 4);
    terminal(320, 142, 4);
    terminal(465, 130, 4);
}

void LogicGates1::DrawSimpleAndLogic() {
    setPageCaption(QStringLiteral("Simple AND Logic Function."));
    label(150, 35, "+5V", 12);
    wiring(130, 50, "c0 r50 nr50 d25 bd25 d35 bd25 d28 bd25 d30");
    step([] { DrawGround(180, 240); });
    setSwitchCaptions();
    const OleColor lamp = a() && b() ? 14 : 15;
    pushSwitch(180, 77, a(), "S1");
    pushSwitch(180, 137, b(), "S2");
    step([&] { DrawLamp(180, 200, lamp); });
    gate(&DrawGateAND, 355, 130);
    label(330, 200, "AND Gate Symbol", 0, Bold);
    dots({{180, 50}});
    terminal(320, 117, 4);
    terminal(320, 142, 4);
    terminal(458, 130, 4);
}

// ---- Sub-topics 2, 3, 4, 5 and 7: the gate functions -----------------------------------

struct LogicGates1::GatePage {
    const char* title;
    GateSymbol symbol;
    int gateX;
    const char* inputBLead;  // replaces "nr45" of the wiring
    int terminalX, terminalY;
    OleColor terminalColour, resistorColour, tableFill, titleColour, ruleColour, rowColour;
    // The printed table as A-B-Q text, with A changing fastest. It is not computed from q, so a
    // change to one needs the same change in the other.
    const char* rows[4];
    int cellX;  // the A and B cells
    int qCellY;
    bool (*q)(bool, bool);
};

namespace {

const LogicGates1::GatePage* gatePage(int subTopic);

}  // namespace

void LogicGates1::drawGateFunction(const GatePage& p) {
    setPageCaption(QString::fromLatin1(p.title));
    // The rail runs along y 50 and drops a lead to each switch, at x 120 and x 200. Below each
    // switch is a node that feeds the gate, then a gap of 40 for the resistor, then the ground
    // line at y 260. A closed switch ties its node to +5V; with it open the resistor holds the
    // node at 0.
    QString commands = QStringLiteral(
        "c0 r30 nd40 r80 nd40 r160 bd210 l160 u20 bu40 u28 nr45 u60 bl80 d35 nr120 d50 bd40 d23 nr100 l30");
    // The B lead starts at 200, 172 and its length goes with the gate symbol: nr45 ends at x 245,
    // the OR page's nr20 at 220. The text nr45 has to occur exactly once in the string above,
    // since replace changes every match and does nothing without one.
    commands.replace(QStringLiteral("nr45"), QString::fromLatin1(p.inputBLead));
    step([&] { DrawCommandString(90, 50, commands); });
    step([] { DrawGround(250, 260); });
    gate(p.symbol, p.gateX, 160);
    terminal(p.terminalX, p.terminalY, p.terminalColour);
    step([&] { DrawResistorVertical(120, 190, QStringLiteral("1"), p.resistorColour, 4700); });
    step([&] { DrawResistorVertical(200, 190, QStringLiteral("2"), p.resistorColour, 4700); });
    label(350, 35, "+5V", 1);
    label(210, 132, "A", 8);
    label(210, 177, "B", 8);
    label(350, 143, "Q", 8);

    // The truth table: fixed rows, never marking the current inputs.
    const bool rulesUnderBorder = p.ruleColour == 15;
    step([&] { DrawLine(0, 425, 67, 0, 100, 88, p.tableFill, QStringLiteral("BF")); });
    // A lambda because its place in the order varies: rules in colour 15 get the border drawn over
    // their ends, while rules in another colour are drawn over the border.
    auto border = [] { step([] { DrawLine(0, 425, 67, 0, 100, 88, 0, QStringLiteral("B")); }); };
    if (!rulesUnderBorder) border();
    label(445, 70, "Truth Table", p.titleColour);
    for (int y : {83, 97, 111, 125, 139}) hline(425, y, 100, p.ruleColour);
    for (int x : {458, 491}) vline(x, 83, 72, p.ruleColour);
    if (rulesUnderBorder) border();
    step([&] {
        int x = 437;
        PrintLogicTerms(x, 84, QStringLiteral("A-B-Q"), p.rowColour, 8, Plain);
    });
    for (int i = 0; i < 4; ++i) {
        step([&] {
            int x = 438;
            PrintLogicTerms(x, 98 + 14 * i, QString::fromLatin1(p.rows[i]), p.rowColour, 8, Plain);
        });
    }

    setSwitchCaptions();
    pushSwitch(120, 90, a(), "S1");
    cell(p.cellX, 132, 12, a());
    cell(390, p.qCellY, 9, p.q(a(), b()));
    pushSwitch(200, 90, b(), "S2");
    cell(p.cellX, 175, 12, b());
    dots({{120, 50}, {200, 50}, {120, 147}, {200, 172}, {120, 260}, {200, 260}, {250, 260}});
}

namespace {

// The order is AND, OR, NAND, NOR, exclusive OR and not the sub-topic number, so entries are
// reached through gatePage. The lambdas capture nothing, which lets them convert to the plain
// function pointer q.
const LogicGates1::GatePage GatePages[] = {
    {"AND Gate Function.", &DrawGateAND, 270, "nr45", 372, 160, 4, 2, 14, 8, 0, 8,
     {"0-0-0", "1-0-0", "0-1-0", "1-1-1"}, 240, 150, [](bool a, bool b) { return a && b; }},
    {"OR Gate Function.", &DrawGateOR, 250, "nr20", 365, 160, 4, 2, 2, 15, 0, 15,
     {"0-0-0", "1-0-1", "0-1-1", "1-1-1"}, 230, 150, [](bool a, bool b) { return a || b; }},
    {"NAND Gate Function.", &DrawGateNAND, 265, "nr45", 375, 160, 3, 2, 7, 8, 15, 8,
     {"0-0-1", "1-0-1", "0-1-1", "1-1-0"}, 240, 150, [](bool a, bool b) { return !(a && b); }},
    {"NOR Gate Function.", &DrawGateNOR, 250, "nr40", 375, 160, 1, 2, 11, 1, 0, 1,
     {"0-0-1", "1-0-0", "0-1-0", "1-1-0"}, 230, 150, [](bool a, bool b) { return !(a || b); }},
    {"Exclusive OR Gate Function.", &DrawGateXOR, 270, "nr45", 385, 159, 9, 9, 9, 14, 14, 14,
     {"0-0-0", "1-0-1", "0-1-1", "1-1-0"}, 230, 140, [](bool a, bool b) { return a != b; }},
};

// Sub-topic 6, the inverter, has a page of its own and no entry here, so 7 maps to index 4. A
// number without an entry gives nullptr.
const LogicGates1::GatePage* gatePage(int subTopic) {
    switch (subTopic) {
    case 2: return &GatePages[0];
    case 3: return &GatePages[1];
    case 4: return &GatePages[2];
    case 5: return &GatePages[3];
    case 7: return &GatePages[4];
    default: return nullptr;
    }
}

}  // namespace

// These five dereference the result unchecked, so each number must be one of gatePage's cases.
void LogicGates1::DrawAndGateFunction() { drawGateFunction(*gatePage(2)); }
void LogicGates1::DrawOrGateFunction() { drawGateFunction(*gatePage(3)); }
void LogicGates1::DrawNandGateFunction() { drawGateFunction(*gatePage(4)); }
void LogicGates1::DrawNorGateFunction() { drawGateFunction(*gatePage(5)); }
void LogicGates1::DrawXorGateFunction() { drawGateFunction(*gatePage(7)); }

// ---- Sub-topic 6: the inverter ---------------------------------------------------------

void LogicGates1::DrawNotGateFunction() {
    setPageCaption(QStringLiteral("NOT Gate Function."));
    // The switch stands between the +5V lead ending at 120, 143 and the ground lead ending at 120,
    // 177, with its common contact at 150, 160. From there r70 leads to 220, 160, where u12 d24
    // reaches both NAND inputs, at y 148 and 172.
    wiring(90, 50, "c0 r30 nd93 r80 r160 bd210 l240 nl30 u83 br30 bu17 r70 u12 d24");
    step([] { DrawGround(250, 260); });
    gate(&DrawGateNAND, 250, 160);
    terminal(362, 160, 9);
    label(350, 35, "+5V", 1);
    label(160, 140, "S1", 4);

    terminal(445, 80, 2);
    gate(&DrawGateNOT, 448, 80);
    terminal(554, 80, 1);
    label(460, 50, "A", 4, Bold);
    label(525, 50, "Q", 4, Bold);
    barredAfter(500, 95, QStringLiteral("Q = "), QStringLiteral("A"), 1, Bold);
    cell(458, 65, 12, a());
    cell(525, 65, 9, !a());

    terminal(355, 210, 3);
    gate(&DrawGateNOT, 360, 210);
    gate(&DrawGateNOT, 450, 210);
    terminal(554, 210, 4);
    cell(360, 230, 12, a());
    cell(445, 230, 9, !a());
    cell(525, 230, 5, a());

    // This page writes its own caption, naming the level the next press selects: while A is 1 it
    // reads S1 = Low.
    step([&] { Trigger(0).setText(a() ? QStringLiteral("S1 = Low") : QStringLiteral("S1 = High")); });
    step([&] { DrawChangeoverSwitchMirrored(150, 160, LevelA); });
    cell(200, 142, 12, a());
    cell(390, 150, 9, !a());  // the NAND gate with strapped inputs inverts
    dots({{120, 50}, {120, 260}, {220, 160}, {250, 260}});
}

// ---- Sub-topics 8 to 11: gate networks ---------------------------------------------------

void LogicGates1::DrawEquivalentXorCircuit() {
    setPageCaption(QStringLiteral("Equivalent Exclusive OR Circuit."));
    gate(&DrawGateOR, 190, 105);
    gate(&DrawGateAND, 395, 118);
    gate(&DrawGateNAND, 230, 187);
    wiring(100, 92, "c0 r25 nr50 d107 r90 bu25 l60 u57 nr20 l55 br180 bu12 r90 bd25 l25 d57 l35");
    terminal(96, 92, 4);
    terminal(96, 118, 5);
    terminal(493, 118, 6);
    label(80, 85, "A", 8);
    label(80, 115, "B", 8);
    label(320, 90, "C", 8);
    label(320, 123, "D", 8);
    label(490, 95, "Q", 8);
    label(230, 135, "OR", 4);
    label(420, 148, "AND", 4);
    label(250, 230, "NAND", 4);
    panel(460, 170, 100, 100, 11, 1);
    label(470, 180, "C = A + B", 1);
    barredAfter(470, 200, QStringLiteral("D ="), QStringLiteral("A . B"), 1, Plain, 5);
    label(470, 220, "Q = C . D", 1);
    label(483, 240, "= A [+] B", 1);

    setLogicCaptions();
    cell(60, 85, 12, a());
    cell(60, 115, 12, b());
    // For A = 1, B = 0 both C and D are 1, so Q is 1. For A = B = 1 D falls to 0 and takes Q with
    // it; for A = B = 0 C does.
    const bool c = a() || b();
    const bool d = !(a() && b());
    cell(333, 90, 9, c);
    cell(331, 123, 9, d);
    cell(505, 95, 2, c && d);
    // Dots mark real joins only. The A lead going down at x 125 also crosses the B lead at 125,
    // 117, and gets no dot there because the two are not connected.
    dots({{125, 92}, {155, 117}});
}

void LogicGates1::DrawOrFromNandGates() {
    setPageCaption(QStringLiteral("OR Function from NAND Gates."));
    gate(&DrawGateNAND, 200, 104);
    gate(&DrawGateNAND, 400, 117);
    gate(&DrawGateNAND, 200, 189);
    wiring(100, 103, "c0 r60 u12 nr20 d25 r20 bu12 br120 r69 bd25 l59 d61 bl120 bd11 l30 u25 nr10 d11 l60");
    terminal(96, 103, 1);
    terminal(96, 187, 2);
    terminal(513, 117, 6);
    label(80, 85, "A", 8);
    label(80, 195, "B", 8);
    label(320, 90, "C", 8);
    label(320, 133, "D", 8);
    label(490, 100, "Q", 8);
    label(200, 131, "NAND", 2);
    label(400, 145, "NAND", 2);
    label(200, 220, "NAND", 2);
    panel(420, 170, 100, 100, 12, 4);
    barredAfter(430, 180, QStringLiteral("C = "), QStringLiteral("A"), 15, Plain);
    barredAfter(430, 200, QStringLiteral("D = "), QStringLiteral("B"), 15, Plain);
    barredAfter(430, 220, QStringLiteral("Q = "), QStringLiteral("C . D"), 15, Plain);
    label(443, 240, "= A + B", 15);

    setLogicCaptions();
    cell(60, 85, 12, a());
    cell(60, 195, 12, b());
    // Each left-hand gate has its inputs joined, so NAND(A, A) is NOT A. Q is then 0 only when A
    // and B are both 0: A = 1, B = 0 gives C = 0, D = 1 and Q = 1.
    const bool c = !a();
    const bool d = !b();
    cell(351, 85, 9, c);
    cell(351, 135, 9, d);
    cell(515, 100, 5, !(c && d));
    dots({{160, 103}, {160, 187}});
}

void LogicGates1::DrawMixedLogicAnalysis1() {
    setPageCaption(QStringLiteral("Mixed Logic Analysis 1."));
    gate(&DrawGateAND, 202, 104);
    gate(&DrawGateXOR, 398, 117);
    gate(&DrawGateNAND, 202, 189);
    wiring(100, 91, "c0 r80 bd25 l50 nd71 bu12 br171 r69 bd25 l59 d61 bl120 bd11 l30 u25 nr20 d11 l60");
    terminal(96, 91, 1);
    terminal(96, 187, 2);
    terminal(513, 117, 6);
    label(80, 73, "A", 8);
    label(80, 195, "B", 8);
    label(330, 89, "C", 8);
    label(330, 133, "D", 8);
    label(485, 94, "Q", 8);
    label(200, 135, "AND", 4);
    label(400, 150, "EXOR", 4);
    label(170, 220, "NOT / INVERTER", 4);
    panel(470, 170, 90, 80, 11, 2);
    label(480, 180, "C = A . B", 2);
    barredAfter(480, 200, QStringLiteral("D = "), QStringLiteral("B"), 2, Plain);
    label(480, 220, "Q = C [+] D", 2);

    setLogicCaptions();
    cell(60, 85, 12, a());
    cell(60, 185, 12, b());
    // B feeds both the AND gate and the inverter. A = 1, B = 1 gives C = 1, D = 0 and Q = 1; A =
    // 0, B = 1 gives C = 0, D = 0 and Q = 0, the one input pair with a low output.
    const bool c = a() && b();
    const bool d = !b();
    cell(358, 88, 9, c);
    cell(358, 133, 9, d);
    cell(510, 93, 5, c != d);
    dots({{130, 187}, {160, 187}});
}

void LogicGates1::DrawLogicAnalysis2() {
    setPageCaption(QStringLiteral("Logic Analysis 2."));
    for (const auto& [x, y] : {std::pair{120, 92}, {120, 143}, {120, 198}, {267, 117}, {403, 130}, {568, 131}})
        gate(&DrawGateNAND, x, y);
    wiring(40, 92, "c0 r50 nu13 nd13 l20 d93 r40 bd25 l50 u68 r30 nu13 nd13 l50");
    wiring(230, 92, "c0 d12 r10 bd25 l10 d15 bd54 r110 u56 r40 br118 bu12 r40 nu12 nd13");
    terminal(36, 92, 5);
    terminal(36, 142, 5);
    terminal(680, 131, 2);
    const std::pair<const char*, std::pair<int, int>> letters[] = {
        {"A", {20, 85}},   {"B", {20, 138}},  {"C", {210, 98}},  {"D", {210, 127}},
        {"E", {360, 103}}, {"F", {360, 145}}, {"G", {490, 110}}, {"Q", {652, 110}}};
    for (const auto& [name, at] : letters) label(at.first, at.second, name, 8);
    label(290, 215, "6 NAND Gates ", 4, Bold);

    setLogicCaptions();
    cell(40, 75, 12, a());
    cell(40, 125, 12, b());
    const bool c = !a();
    const bool d = !b();
    const bool e = !(c && d);
    const bool f = !(a() && b());
    const bool g = !(e && f);
    cell(200, 78, 9, c);
    cell(200, 147, 9, d);
    cell(380, 100, 5, e);
    cell(380, 145, 2, f);
    cell(510, 110, 1, g);
    // The last gate has its inputs joined and inverts G, so the network is an exclusive OR. A = 1,
    // B = 0 gives E = 1, F = 1, G = 0 and Q = 1; A = B = 1 gives F = 0, G = 1 and Q = 0.
    cell(670, 110, 4, !g);
    dots({{90, 92}, {90, 142}, {538, 130}, {70, 92}, {60, 142}});
}

}  // namespace tavimo
