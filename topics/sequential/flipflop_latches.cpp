// The four unclocked and level-clocked pages of the flip-flop window: the RS
// flip-flop of NAND gates behind inverters and of NOR gates, each with its
// table of states, the clocked RS flip-flop (a NOR latch behind two AND
// gates) and the D type latch (a NAND latch behind two NAND gates). None keeps
// a state of its own: what a page shows follows from the levels at each
// drawing, and where a latch would hold its previous state the page says so.
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/gates.h"
#include "library/text.h"
#include "platform/runtimeerror.h"
#include "topics/sequential/flipflop.h"
#include "topics/sequential/flipflopdrawing.h"

namespace tavimo {

using namespace flipflopdraw;

namespace {

// Colours of the tables of states.
struct TableColours {
    OleColor table, row, highlight;
};
constexpr TableColours NandTable{11, 6, 1};
constexpr TableColours NorTable{10, 2, 4};

// The texts shown beside the outputs of an RS latch that does not show levels.
void holdTexts(int x, int qy, int barY, const char* q, const char* notQ) {
    label(x, qy, q, 8);
    label(x, barY, notQ, 8);
}

}  // namespace

// ---- Table of states ---------------------------------------------------------------------

// Its background is drawn first, by the page; this draws the rest.
void FlipFlop::DrawTableOfStates(OleColor tableColour, OleColor rowColour, const QString& bothHighRow) {
    label(450, 23, "Table of States", 0);
    step([&] {
        int x = 435;
        PrintLogicTerms(x, 40, QStringLiteral("S-R-Q-OQ"), 0, 8, Plain);
    });
    const struct {
        int y;
        QString terms;
    } rows[] = {{57, QStringLiteral("0-0-no-change")},
                {71, QStringLiteral("1-0-1-0")},
                {85, QStringLiteral("0-1-0-1")},
                {100, bothHighRow}};
    for (const auto& row : rows) {
        step([&] {
            int x = 437;
            PrintLogicTerms(x, row.y, row.terms, rowColour, 8, Plain);
        });
    }
    box(423, 20, 140, 94, 0, "B");
    for (int y : {36, 56, 70, 84, 98}) hline(423, y, 140, 0);
    for (int x : {457, 493, 528}) vline(x, 36, 78, 0);
    // "no change" reads as one cell.
    box(528, 58, 0, 11, tableColour, "BF");
}

void FlipFlop::HighlightTableRow(bool s, bool r, OleColor colour, const QString& bothHighRow) {
    int y = 57;
    QString terms = QStringLiteral("0-0-no-change");
    if (s && r) {
        y = 100;
        terms = bothHighRow;
    } else if (s) {
        y = 71;
        terms = QStringLiteral("1-0-1-0");
    } else if (r) {
        y = 85;
        terms = QStringLiteral("0-1-0-1");
    }
    step([&] {
        int x = 437;
        PrintLogicTerms(x, y, terms, colour, 8, Plain);
    });
}

// ---- NAND RS -------------------------------------------------------------------------------

void FlipFlop::DrawNandRSPage() {
    step([&] { setPageCaption(pageTitle(NandRS)); });
    const bool s = LevelB != 0;
    const bool r = LevelA != 0;
    const QString bothHigh = QStringLiteral("1-1-1-1");
    step([] { DrawGateNAND(183, 75); });
    step([] { DrawGateNAND(183, 175); });
    commands(260, 75, "c0 R100 L75 D19 M-145,+50 D18 nr20 BU75 nr20 D19 M+145,50 D19 R75");
    terminals({{70, 62}, {70, 187}, {360, 75}, {360, 175}});
    // The inverters make both inputs active high.
    step([] { DrawGateNOT(68, 62); });
    step([] { DrawGateNOT(68, 187); });
    step([] { DrawRSFlipFlop(450, 135); });
    box(423, 20, 140, 94, NandTable.table, "BF");
    junctions({{285, 75}, {285, 175}});
    label(35, 43, "S", 5, Bold);
    label(35, 192, "R", 5, Bold);
    barred(155, 40, "S", 5, Bold);
    barred(155, 200, "R", 5, Bold);
    label(355, 53, "Q", 12, Bold);
    barred(355, 153, "Q", 12, Bold);
    DrawTableOfStates(NandTable.table, NandTable.row, bothHigh);
    step([&] { Trigger(0).setText(QStringLiteral("Set")); });
    bitCell(46, 180, 1, r);
    step([&] { Trigger(1).setText(QStringLiteral("Reset")); });
    bitCell(46, 58, 1, s);

    // The latch sees NOT S and NOT R: a low input forces its gate's output high.
    if (s == r) {
        if (s) holdTexts(265, 55, 182, "Forced logic 1", "Forced logic 1");
        else holdTexts(265, 55, 182, "No change", "Opposite to Q output");
    } else {
        latchOutputs(310, 55, 182, 160, s, r, 1);
    }
    HighlightTableRow(s, r, NandTable.highlight, bothHigh);
}

// ---- NOR RS --------------------------------------------------------------------------------

void FlipFlop::DrawNorRSPage() {
    step([&] { setPageCaption(pageTitle(NorRS)); });
    const bool s = LevelA != 0;
    const bool r = LevelB != 0;
    const QString bothHigh = QStringLiteral("1-1-0-0");
    step([] { DrawGateNOR(155, 75); });
    step([] { DrawGateNOR(155, 175); });
    commands(75, 62, "c0 R60 BR110 BD13 R100 L75 D19 M-150,+50 D18 nr20 BU75 nr20 D19 M+150,50 D19 R75 BL210 BD12 L61");
    terminals({{70, 62}, {70, 187}, {350, 75}, {350, 175}});
    step([] { DrawRSFlipFlop(450, 135); });
    junctions({{270, 75}, {270, 175}});
    box(423, 20, 140, 94, NorTable.table, "BF");
    label(31, 40, "R", 5, Bold);
    label(31, 195, "S", 5, Bold);
    label(362, 53, "Q", 12, Bold);
    barred(362, 153, "Q", 12, Bold);
    DrawTableOfStates(NorTable.table, NorTable.row, bothHigh);
    step([&] { Trigger(0).setText(QStringLiteral("Set")); });
    bitCell(46, 190, 1, s);
    step([&] { Trigger(1).setText(QStringLiteral("Reset")); });
    bitCell(46, 48, 1, r);

    // A high input forces its gate's output low.
    if (s == r) {
        if (s) holdTexts(255, 60, 182, "Forced logic 0", "Forced logic 0");
        else holdTexts(255, 60, 182, "No change", "Opposite to Q");
    } else {
        latchOutputs(290, 60, 182, 140, s, r, 1);
    }
    HighlightTableRow(s, r, NorTable.highlight, bothHigh);
}

// ---- Clocked RS ----------------------------------------------------------------------------

void FlipFlop::DrawClockedRSPage() {
    step([&] { setPageCaption(pageTitle(ClockedRS)); });
    const bool s = LevelA != 0;
    const bool r = LevelB != 0;
    const bool clock = LevelC != 0;
    step([] { DrawGateNOR(316, 75); });
    step([] { DrawGateNOR(316, 175); });
    commands(250, 62, "c0 R50 BR121 BD13 R100 L75 D19 M-150,+50 D18 BU75 D19 M+150,50 D19 nl10 R75 BL220 BD12 L50");
    label(30, 40, "R", 5, Bold);
    label(30, 185, "S", 5, Bold);
    label(498, 53, "Q", 2, Bold);
    barred(498, 153, "Q", 2, Bold);
    junctions({{135, 120}, {446, 75}, {446, 175}});
    // The AND gates pass R (upper) and S (lower) only while the clock is high.
    step([] { DrawGateAND(184, 62); });
    step([] { DrawGateAND(184, 187); });
    commands(80, 49, "c0 R75 BD25 L20 D100 R20 BD25 L75");
    commands(80, 120, "c0 R55");
    terminals({{80, 49}, {80, 200}, {80, 120}, {520, 75}, {520, 175}});
    label(60, 102, "Clock Input", 8);
    DrawClockedRSSymbol(440, 220);
    step([&] { Trigger(0).setText(QStringLiteral("Set")); });
    bitCell(50, 195, 4, s);
    step([&] { Trigger(1).setText(QStringLiteral("Reset")); });
    bitCell(50, 43, 4, r);
    step([&] { Trigger(2).setText(QStringLiteral("Clock")); });
    bitCell(50, 120, 4, clock);

    const bool gatedR = clock && r;
    const bool gatedS = clock && s;
    levelBox(280, 47, gatedR, 4);
    levelBox(280, 193, gatedS, 4);
    if (!gatedR && !gatedS) {
        // Both NOR inputs low: the latch holds a state the page cannot know.
        label(445, 60, "?", 4, Bold);
        label(445, 182, "?", 4, Bold);
    } else {
        // A high input forces its NOR gate's output low.
        latchOutputs(445, 60, 182, 300, !gatedR, !gatedS, 4);
    }
}

// ---- D type --------------------------------------------------------------------------------

void FlipFlop::DrawDTypePage() {
    step([&] { setPageCaption(pageTitle(DType)); });
    const bool d = LevelA != 0;
    const bool clock = LevelB != 0;
    step([] { DrawGateNAND(314, 75); });
    step([] { DrawGateNAND(314, 175); });
    commands(268, 62, "c0 R20 BR120 BD13 R100 L75 D19 M-150,+50 D18 BU75 D19 M+150,50 D19 nl10 R75 BL220 BD12 L20");
    label(20, 20, "D input", 5, Bold);
    label(500, 50, "Q", 12, Bold);
    barred(500, 152, "Q", 12, Bold);
    step([] { DrawGateNAND(170, 62); });
    step([] { DrawGateNAND(170, 187); });
    // The inverter of D, pointing down, squared off at its top.
    step([] { DrawCircle(-4, 65, 155, 40, 11, 0.9599311f, 2.1816616f); });
    box(38, 119, 53, 10, 15, "BF");
    commands(30, 49, "c0 R110 BD25 D100 BU80 L50 BL25 BU45 D80 L25 R50 G25 H26 R25 BD34 D36 R80");
    step([] { DrawCircle(-3, 65, 158, 5, 11); });
    terminals({{30, 49}, {87, 94}, {508, 75}, {508, 175}});
    label(70, 100, "Clock Input", 8);
    DrawDTypeSymbol(340, 220);
    junctions({{65, 49}, {140, 94}, {433, 75}, {433, 175}});
    step([&] { Trigger(0).setText(QStringLiteral("Data")); });
    levelBox(40, 55, d, 1);
    levelBox(40, 195, !d, 1);
    step([&] { Trigger(1).setText(QStringLiteral("Clock")); });
    bitCell(80, 75, 1, clock);

    // The input NANDs: D and the clock above, NOT D and the clock below.
    const bool upper = !(d && clock);
    const bool lower = !(!d && clock);
    levelBox(280, 47, upper, 1);
    levelBox(280, 193, lower, 1);
    if (upper && lower) {
        label(445, 60, "?", 1, Bold);
        label(445, 182, "?", 1, Bold);
    } else {
        // A low input forces its NAND gate's output high.
        latchOutputs(445, 60, 182, 300, !upper, !lower, 1);
    }
}

// ---- Symbol blocks ----------------------------------------------------------------------------

namespace {

struct SymbolLabel {
    const char* text;
    int dx, dy;
    bool bar;
    bool output;  // drawn in the block's output colour
};

void drawSymbolBlock(int x, int y, OleColor fill, std::initializer_list<SymbolLabel> labels, OleColor inputColour,
                     OleColor outputColour, const char* leads, const char* caption, OleColor captionColour) {
    box(x, y, 50, 50, fill, "BF");
    box(x, y, 50, 50, 0, "B");
    for (const SymbolLabel& l : labels) {
        const OleColor colour = l.output ? outputColour : inputColour;
        if (l.bar) barred(x + l.dx, y + l.dy, l.text, colour);
        else label(x + l.dx, y + l.dy, l.text, colour);
    }
    commands(x - 15, y + 12, leads);
    label(x - 15, y + 52, caption, captionColour);
}

}  // namespace

void FlipFlop::DrawClockedRSSymbol(int x, int y) {
    drawSymbolBlock(x, y, 13,
                    {{"R", 5, 8, false, false},
                     {"S", 5, 35, false, false},
                     {"Clk", 7, 21, false, false},
                     {"Q", 37, 8, false, true},
                     {"Q", 37, 35, true, true}},
                    11, 14, "c0 R15 BR50 R15 BD27 L15 BL50 L15 BU14 R15 BU4 F4 G4", "Clk-R-S symbol.", 0);
}

void FlipFlop::DrawDTypeSymbol(int x, int y) {
    drawSymbolBlock(x, y, 11,
                    {{"D", 5, 8, false, false},
                     {"Clk", 7, 21, false, false},
                     {"Q", 37, 8, false, true},
                     {"Q", 37, 35, true, true}},
                    9, 12, "c0 R15 BR50 R15 BD27 L15 BL50 BL15 BU14 R15 BU4 F4 G4", "D Type symbol.", 8);
}

void FlipFlop::DrawTTypeSymbol(int x, int y) {
    drawSymbolBlock(x, y, 13,
                    {{"T", 7, 21, false, false}, {"Q", 37, 8, false, true}, {"Q", 37, 35, true, true}}, 11, 11,
                    "C0 BR15 BR50 R15 BD27 L15 BL50 BL15 BU14 R15 BU4 F4 G4", "T Type symbol.", 8);
}

}  // namespace tavimo
