// The pages of the logic gates 2 window. Seven pages have two inputs and share
// one pattern: the gate at the top left, its truth table at the right with the
// row of the current inputs under a highlight bar, and an equivalent circuit
// below. The NOT page has one input and a smaller table of its own.
//
// The table rows, the gate's output and every level of the lower circuit are
// worked out from the Boolean function of their node each time a page draws,
// so a page cannot show a level that disagrees with its circuit. Every step
// runs with errors ignored: a step that fails is skipped and the page goes on.
#include "library/commandstring.h"
#include "library/components.h"
#include "library/draw.h"
#include "library/gates.h"
#include "library/text.h"
#include "topics/logic/logicdrawing.h"
#include "topics/logic/logicgates2.h"

#include <QPoint>

namespace tavimo {

namespace {

using namespace logicdraw;

// Colour codes of the pages.
constexpr OleColor Black = 0, Blue = 1, Green = 2, Red = 4, Magenta = 5, Brown = 6, Grey = 8,
                   LightBlue = 9, LightGreen = 10, LightCyan = 11, LightRed = 12, LightMagenta = 13,
                   Yellow = 14, White = 15;

// ---- The truth table of a two-input page ---------------------------------------------

// The table: columns B, A, X; rows in counting order of (B, A).
constexpr int TableX = 435;
constexpr int TableY = 67;
constexpr int TableWidth = 100;
constexpr int TableHeight = 88;
constexpr int RowsX = 448;
constexpr int FirstRowY = 98;
constexpr int RowStep = 14;
constexpr int FirstBarY = 97;
constexpr int BarHeight = 14;

// The row of an input pair, 0 to 3: B is the high bit.
int rowOf(bool a, bool b) { return (b ? 2 : 0) + (a ? 1 : 0); }

// A row as PrintLogicTerms takes it: "B-A-X".
QString rowText(bool a, bool b, bool x) {
    return digit(b) + QLatin1Char('-') + digit(a) + QLatin1Char('-') + digit(x);
}

void printRow(int y, const QString& row, OleColor colour, int size) {
    step([&] {
        int x = RowsX;
        PrintLogicTerms(x, y, row, colour, size, Plain);
    });
}

void filledBox(int x, int y, int width, int height, OleColor colour) {
    step([&] { DrawLine(0, x, y, 0, width, height, colour, QStringLiteral("BF")); });
}
void outlineBox(int x, int y, int width, int height, OleColor colour) {
    step([&] { DrawLine(0, x, y, 0, width, height, colour, QStringLiteral("B")); });
}
void junction(int x, int y) {
    step([&] { DrawDot(x, y, Black); });
}
void terminal(int x, int y, OleColor colour) {
    step([&] { DrawLargeDot(x, y, colour); });
}
void notGate(int x, int y) {
    step([&] { DrawGateNOT(x, y); });
}
void pushSwitch(int x, int y, bool closed, const char* name) {
    step([&] { DrawPushSwitchHorizontal(x, y, closed ? -1 : 0, QString::fromLatin1(name)); });
}
void battery(int x, int y) {
    step([&] { DrawBattery(x, y, 3, -1); });
}
// The grey resistor of the switch circuits, labelled only with its letter.
void resistor(int x, int y) {
    step([&] { DrawResistorVertical(x, y, QString(), Grey, 0); });
}
void wiring(int x, int y, const char* commands) {
    step([&] { DrawCommandString(x, y, QString::fromLatin1(commands)); });
}

// ---- The pattern of the two-input pages -------------------------------------------------

using GateSymbol = void (*)(int x, int y);
using GateFunction = bool (*)(bool a, bool b);
// The fixed parts of a lower circuit, and its levels for an input pair.
using LowerCircuit = void (*)();
using LowerLevels = void (*)(bool a, bool b);

struct TwoInputPage {
    int subTopic;
    GateSymbol gate;
    QPoint gateAt;
    QPoint terminals[3];  // input A, input B, output X
    OleColor terminalColour;
    QPoint inputALabel, inputBLabel, outputLabel;
    OleColor inputLabelColour, outputLabelColour;
    GateFunction function;  // of the upper gate
    OleColor levelColour;
    int aY, bY;            // input levels, at x 110
    QPoint outputAt;       // the upper gate's output level
    bool outputAsDigit;    // a bare bold digit in colour 4 rather than a level box
    OleColor barColour, rowColour;
    int lastBarY;          // the bar of the fourth row
    int rowSize;           // the rows that are not highlighted
    LowerCircuit lowerCircuit;
    LowerLevels lowerLevels;
};

void drawTwoInputPage(const LogicGates2& w, const TwoInputPage& p) {
    const bool a = w.LevelA;
    const bool b = w.LevelB;

    // The gate with its terminals and labels.
    step([&] { p.gate(p.gateAt.x(), p.gateAt.y()); });
    for (const QPoint& t : p.terminals) terminal(t.x(), t.y(), p.terminalColour);
    label(p.inputALabel.x(), p.inputALabel.y(), "Input A", p.inputLabelColour, Bold);
    label(p.inputBLabel.x(), p.inputBLabel.y(), "Input B", p.inputLabelColour, Bold);
    label(p.outputLabel.x(), p.outputLabel.y(), "Output X", p.outputLabelColour, Bold);

    // The truth table of the gate's function.
    filledBox(TableX, TableY, TableWidth, TableHeight, LightCyan);
    label(450, 70, "Truth Table", Black, Bold);
    printRow(84, QStringLiteral("B-A-X"), Black, 8);
    for (int r = 0; r < 4; ++r) {
        const bool ra = r & 1, rb = r >> 1;
        printRow(FirstRowY + RowStep * r, rowText(ra, rb, p.function(ra, rb)), Black, p.rowSize);
    }

    step([&] { p.lowerCircuit(); });
    levelBox(110, p.aY, a, p.levelColour);
    levelBox(110, p.bY, b, p.levelColour);

    // The current input pair.
    const bool x = p.function(a, b);
    if (p.outputAsDigit) label(p.outputAt.x(), p.outputAt.y(), digit(x), Red, Bold);
    else levelBox(p.outputAt.x(), p.outputAt.y(), x, p.levelColour);
    const int row = rowOf(a, b);
    filledBox(TableX, row < 3 ? FirstBarY + RowStep * row : p.lastBarY, TableWidth, BarHeight, p.barColour);
    printRow(FirstRowY + RowStep * row, rowText(a, b, x), p.rowColour, 8);
    step([&] { p.lowerLevels(a, b); });

    // The frame last, so that its rules stay visible over the bar.
    outlineBox(TableX, TableY, TableWidth, TableHeight, Black);
    for (int y = 83; y <= 139; y += RowStep) hline(TableX, y, TableWidth, Black);
    vline(468, 83, 72, Black);
    vline(501, 83, 72, Black);
}

// ---- The lower circuits -------------------------------------------------------------------

// AND: switches A and B in series with the battery and R; X is the top of R.
void andCircuit() {
    battery(70, 215);
    resistor(320, 210);
    wiring(70, 220, "c0 U20 R51 BR30 R80 BR30 R59 D10 BD50 D10 L250 U20");
    hline(320, 200, 30, Black);
    terminal(353, 200, Blue);
    label(365, 185, "Output X", Blue);
    pushSwitch(125, 185, false, "Switch A");
    pushSwitch(230, 185, false, "Switch B");
    label(33, 223, "5V", Red);
    junction(320, 200);
    levelBox(80, 180, true, LightRed);  // the battery
}
void andLevels(bool a, bool b) {
    if (a) pushSwitch(125, 185, true, "Switch A");
    if (b) pushSwitch(230, 185, true, "Switch B");
    levelBox(320, 180, a && b, a == b ? LightRed : Blue);
}

// OR: switches A and B in parallel between the battery and R.
void orCircuit() {
    junction(120, 210);
    junction(240, 210);
    junction(320, 210);
    battery(70, 223);
    resistor(320, 220);
    wiring(70, 225, "U15 R50 U25 R43 bD50 L43 U25 BU25 BR75 R45 D50 L45 BU25 BR45 R80 D15 BD50 D10 L250 U30");
    hline(320, 210, 30, Black);
    step([&] { DrawCircle(0, 353, 210, 3, Black); });
    label(370, 200, "Output X", LightRed);
    pushSwitch(165, 170, false, "Switch A");
    pushSwitch(165, 220, false, "Switch B");
    label(35, 220, "5V", Red);
    levelBox(80, 190, true, Red);  // the battery
}
void orLevels(bool a, bool b) {
    if (a) pushSwitch(165, 170, true, "Switch A");
    if (b) pushSwitch(165, 220, true, "Switch B");
    levelBox(330, 190, a || b, Red);
}

// NAND: an AND gate and an inverter.
void nandCircuit() {
    step([] {
        int x = 150;
        DrawGateANDSmall(x, 190);
    });
    notGate(170, 190);
    label(120, 220, "Equivalent NAND gate.", Black, Bold);
}
void nandLevels(bool a, bool b) {
    levelBox(92, 180, a, LightRed);
    levelBox(92, 190, b, LightRed);
    const bool andOut = a && b;
    levelBox(190, 175, andOut, LightRed);
    levelBox(250, 175, !andOut, LightRed);
}

// NOR: an OR gate and an inverter.
void norCircuit() {
    step([] { DrawGateORSmall(135, 190); });
    notGate(180, 190);
    label(120, 225, "Equivalent NOR gate.", Black, Bold);
}
void norLevels(bool a, bool b) {
    levelBox(92, 180, a, LightBlue);
    levelBox(92, 190, b, LightBlue);
    const bool orOut = a || b;
    levelBox(190, 175, orOut, LightBlue);
    levelBox(260, 175, !orOut, LightBlue);
}

// Exclusive OR: four NAND gates.
void xorCircuit() {
    for (const QPoint& at : {QPoint(106, 190), QPoint(190, 170), QPoint(190, 210), QPoint(273, 190)}) {
        step([&] {
            int x = at.x();
            DrawGateNANDSmall(x, at.y());
        });
    }
    wiring(50, 164, "c0 R115 BD52 L115 BR114 BU12 U14 nl20 u15 BL83 BU10 D20 BD11 D20 BR167 BU6 nl20 U14 BU12 U14 l20");
    label(100, 260, "Equivalent Exclusive OR Gate.", Grey, Bold);
    label(30, 167, "Input A", Brown);
    label(30, 203, "Input B", Brown);
    label(330, 193, "Output X", LightRed);
}
void xorLevels(bool a, bool b) {
    const bool n1 = !(a && b);
    const bool upper = !(a && n1);
    const bool lower = !(b && n1);
    levelBox(50, 150, a, Magenta);
    levelBox(50, 220, b, Magenta);
    levelBox(146, 175, n1, Magenta);
    levelBox(240, 155, upper, Magenta);
    levelBox(240, 215, lower, Magenta);
    levelBox(330, 175, !(upper && lower), Magenta);
    junction(81, 164);
    junction(81, 216);
    junction(164, 190);
}

// OR from an AND gate with inverted inputs and output.
void equivalentOrCircuit() {
    step([] { DrawGateAND(190, 180); });
    notGate(60, 167);
    notGate(60, 192);
    notGate(263, 180);
    label(100, 220, "Equivalent OR Gate.", Grey, Bold);
    label(30, 137, "Input A", Red, Bold);
    label(30, 208, "Input B", Red, Bold);
    label(380, 163, "Output X", LightRed, Bold);
}
void equivalentOrLevels(bool a, bool b) {
    const bool andOut = !a && !b;
    levelBox(40, 160, a, Brown);
    levelBox(40, 188, b, Brown);
    levelBox(150, 150, !a, Brown);
    levelBox(150, 198, !b, Brown);
    levelBox(260, 165, andOut, Brown);
    levelBox(350, 165, !andOut, Brown);
}

// NAND from an OR gate with inverted inputs.
void equivalentNandCircuit() {
    step([] { DrawGateOR(180, 180); });
    notGate(60, 167);
    notGate(60, 192);
    label(100, 220, "Equivalent NAND Gate.", Grey);
    label(30, 147, "Input A", Blue);
    label(30, 198, "Input B", Blue);
    label(320, 163, "Output X", LightRed, Bold);
}
void equivalentNandLevels(bool a, bool b) {
    levelBox(40, 160, a, LightBlue);
    levelBox(40, 188, b, LightBlue);
    levelBox(150, 150, !a, LightBlue);
    levelBox(150, 198, !b, LightBlue);
    levelBox(280, 165, !a || !b, LightBlue);
}

// ---- The pages' table ---------------------------------------------------------------------

bool andOf(bool a, bool b) { return a && b; }
bool orOf(bool a, bool b) { return a || b; }
bool nandOf(bool a, bool b) { return !(a && b); }
bool norOf(bool a, bool b) { return !(a || b); }
bool xorOf(bool a, bool b) { return a != b; }

const TwoInputPage AndPage{0,  &DrawGateAND, {160, 120}, {{130, 107}, {130, 133}, {255, 120}}, LightBlue,
                           {35, 90}, {35, 135}, {285, 100}, Red, Blue, &andOf, LightRed, 90, 139, {280, 125},
                           false, Yellow, LightRed, 139, 8, &andCircuit, &andLevels};
const TwoInputPage OrPage{1,  &DrawGateOR, {175, 100}, {{145, 87}, {145, 112}, {290, 100}}, LightBlue,
                          {35, 70}, {35, 115}, {290, 80}, Blue, LightRed, &orOf, Red, 70, 117, {300, 115},
                          true, Yellow, LightRed, 139, 8, &orCircuit, &orLevels};
const TwoInputPage NandPage{3,  &DrawGateNAND, {155, 120}, {{120, 107}, {120, 132}, {265, 120}}, LightBlue,
                            {35, 90}, {35, 135}, {285, 105}, Red, Blue, &nandOf, LightRed, 90, 137, {280, 125},
                            false, LightGreen, LightRed, 140, 8, &nandCircuit, &nandLevels};
const TwoInputPage NorPage{4,  &DrawGateNOR, {160, 120}, {{135, 107}, {135, 132}, {280, 120}}, LightRed,
                           {35, 90}, {35, 135}, {300, 100}, Red, LightRed, &norOf, LightBlue, 90, 137, {300, 125},
                           false, LightMagenta, LightBlue, 140, 8, &norCircuit, &norLevels};
const TwoInputPage XorPage{5,  &DrawGateXOR, {160, 78}, {{125, 65}, {125, 90}, {275, 78}}, Green,
                           {35, 60}, {35, 85}, {300, 60}, Brown, LightBlue, &xorOf, Magenta, 48, 98, {300, 85},
                           false, Green, LightCyan, 140, 8, &xorCircuit, &xorLevels};
const TwoInputPage EquivalentOrPage{6,  &DrawGateOR, {160, 78}, {{133, 65}, {133, 90}, {268, 78}}, LightBlue,
                                    {35, 50}, {35, 95}, {290, 55}, Red, LightRed, &orOf, Brown, 50, 97, {280, 85},
                                    false, LightRed, LightBlue, 140, 8, &equivalentOrCircuit, &equivalentOrLevels};
const TwoInputPage EquivalentNandPage{7,  &DrawGateNAND, {160, 76}, {{125, 63}, {125, 88}, {274, 76}}, Green,
                                      {35, 50}, {35, 95}, {280, 55}, Blue, LightRed, &nandOf, LightBlue, 45, 97,
                                      {280, 85}, false, Brown, White, 140, 7, &equivalentNandCircuit,
                                      &equivalentNandLevels};

}  // namespace

// ---- The pages ------------------------------------------------------------------------------

void LogicGates2::DrawAndGatePage() {
    beginPage(AndPage.subTopic);
    drawTwoInputPage(*this, AndPage);
}
void LogicGates2::DrawOrGatePage() {
    beginPage(OrPage.subTopic);
    drawTwoInputPage(*this, OrPage);
}
void LogicGates2::DrawNandGatePage() {
    beginPage(NandPage.subTopic);
    drawTwoInputPage(*this, NandPage);
}
void LogicGates2::DrawNorGatePage() {
    beginPage(NorPage.subTopic);
    drawTwoInputPage(*this, NorPage);
}
void LogicGates2::DrawXorGatePage() {
    beginPage(XorPage.subTopic);
    drawTwoInputPage(*this, XorPage);
}
void LogicGates2::DrawEquivalentOrPage() {
    beginPage(EquivalentOrPage.subTopic);
    drawTwoInputPage(*this, EquivalentOrPage);
}
void LogicGates2::DrawEquivalentNandPage() {
    beginPage(EquivalentNandPage.subTopic);
    drawTwoInputPage(*this, EquivalentNandPage);
}

void LogicGates2::DrawNotGatePage() {
    beginPage(2);
    const bool a = LevelA;

    notGate(135, 120);
    terminal(135, 120, Brown);
    terminal(240, 120, Brown);
    label(100, 96, "A", Blue, Bold, 12);
    step([] { PrintText(262, 96, QStringLiteral("A"), LightRed, 12, Bold, 2); });
    label(200, 180, "Symbol for Not A.", LightRed, Bold);

    // The table: A and NOT A, one row an input level.
    const auto row = [](bool level) { return digit(level) + QString(12, QLatin1Char(' ')) + digit(!level); };
    const int rowY[] = {98, 113};
    filledBox(TableX, TableY, TableWidth, 60, Yellow);
    label(450, 70, "Truth Table", Black, Bold);
    step([] {
        int x = 450;
        PrintLogicTerms(x, 84, QStringLiteral("A- Not A"), Black, 8, Plain);
    });
    label(447, rowY[0], row(false), Black);
    label(447, rowY[1], row(true), Black);

    // The current input.
    label(120, 135, digit(a), LightBlue, Bold);
    label(240, 135, digit(!a), LightBlue, Bold);
    if (a) filledBox(TableX, 111, TableWidth, 15, LightRed);
    else filledBox(TableX, 97, TableWidth, 14, LightRed);
    label(447, rowY[a ? 1 : 0], row(a), LightBlue);

    // The frame.
    outlineBox(TableX, TableY, TableWidth, 60, Black);
    for (int y : {83, 97, 111}) hline(TableX, y, TableWidth, Black);
    vline(468, 83, 43, Black);
}

}  // namespace tavimo
