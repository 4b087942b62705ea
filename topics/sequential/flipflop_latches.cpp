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

// Where the two RS pages differ after their circuits.
struct RSPageLayout {
    OleColor tableColour, rowColour, highlightColour;
    const char* bothHighRow;  // the row of S = R = 1
    Point setCell;            // the cell drawn beside "Set" ...
    bool setCellShowsS;       // ... and whether it shows S (else R)
    Point resetCell;
    int textX, qY, levelX, feedbackX;
    const char* forced;    // both inputs high
    const char* opposite;  // both inputs low, beside NOT Q
};

namespace {

constexpr int BarY = 182;

constexpr RSPageLayout NandLayout{
    11, 6, 1, "1-1-1-1", {46, 180}, false, {46, 58}, 265, 55, 310, 160, "Forced logic 1", "Opposite to Q output"};
constexpr RSPageLayout NorLayout{
    10, 2, 4, "1-1-0-0", {46, 190}, true, {46, 48}, 255, 60, 290, 140, "Forced logic 0", "Opposite to Q"};

void printTerms(int x, int y, const QString& terms, OleColor colour) {
    step([&] { PrintLogicTerms(x, y, terms, colour, 8, Plain); });
}

// The row of S = R = 0: its two inputs, and "no change" as one cell across
// the Q and NOT Q columns.
void printHoldRow(OleColor colour) {
    printTerms(437, 57, QStringLiteral("0-0"), colour);
    step([&] { PrintTextCentred(528, 57, QStringLiteral("no change"), colour, 8, Plain); });
}

// The table of states, over the background its page has drawn.
void drawTableOfStates(const RSPageLayout& layout) {
    label(450, 23, "Table of States", 0);
    printTerms(435, 40, QStringLiteral("S-R-Q-OQ"), 0);
    printHoldRow(layout.rowColour);
    printTerms(437, 71, QStringLiteral("1-0-1-0"), layout.rowColour);
    printTerms(437, 85, QStringLiteral("0-1-0-1"), layout.rowColour);
    printTerms(437, 100, QString::fromLatin1(layout.bothHighRow), layout.rowColour);
    box(423, 20, 140, 94, 0, "B");
    for (int y : {36, 56, 70, 84, 98}) hline(423, y, 140, 0);
    for (int x : {457, 493}) vline(x, 36, 78, 0);
    // The divider between Q and NOT Q starts below the "no change" row.
    vline(528, 36, 20, 0);
    vline(528, 70, 44, 0);
}

// The row of the inputs, printed again in the highlight colour.
void highlightTableRow(bool s, bool r, const RSPageLayout& layout) {
    if (s && r) printTerms(437, 100, QString::fromLatin1(layout.bothHighRow), layout.highlightColour);
    else if (s) printTerms(437, 71, QStringLiteral("1-0-1-0"), layout.highlightColour);
    else if (r) printTerms(437, 85, QStringLiteral("0-1-0-1"), layout.highlightColour);
    else printHoldRow(layout.highlightColour);
}

}  // namespace

void FlipFlop::FinishRSPage(bool s, bool r, const RSPageLayout& layout) {
    drawTableOfStates(layout);
    step([&] { Trigger(0).setText(QStringLiteral("Set")); });
    bitCell(layout.setCell.x, layout.setCell.y, 1, layout.setCellShowsS ? s : r);
    step([&] { Trigger(1).setText(QStringLiteral("Reset")); });
    bitCell(layout.resetCell.x, layout.resetCell.y, 1, layout.setCellShowsS ? r : s);
    if (s == r) {
        // Both high force both outputs to one level; both low hold a state
        // the page cannot know.
        label(layout.textX, layout.qY, s ? layout.forced : "No change", 8);
        label(layout.textX, BarY, s ? layout.forced : layout.opposite, 8);
    } else {
        latchOutputs(layout.levelX, layout.qY, BarY, layout.feedbackX, s, r, 1);
    }
    highlightTableRow(s, r, layout);
}

// ---- NAND RS -------------------------------------------------------------------------------

void FlipFlop::DrawNandRSPage() {
    step([&] { setPageCaption(pageTitle(NandRS)); });
    step([] { DrawGateNAND(183, 75); });
    step([] { DrawGateNAND(183, 175); });
    commands(260, 75, "c0 R100 L75 D19 M-145,+50 D18 nr20 BU75 nr20 D19 M+145,50 D19 R75");
    terminals({{70, 62}, {70, 187}, {360, 75}, {360, 175}});
    // The inverters make both inputs active high: a high input drives its
    // NAND gate's input low, which forces that gate's output high.
    step([] { DrawGateNOT(68, 62); });
    step([] { DrawGateNOT(68, 187); });
    step([] { DrawRSFlipFlop(450, 135); });
    box(423, 20, 140, 94, NandLayout.tableColour, "BF");
    junctions({{285, 75}, {285, 175}});
    label(35, 43, "S", 5, Bold);
    label(35, 192, "R", 5, Bold);
    barred(155, 40, "S", 5, Bold);
    barred(155, 200, "R", 5, Bold);
    label(355, 53, "Q", 12, Bold);
    barred(355, 153, "Q", 12, Bold);
    FinishRSPage(LevelB != 0, LevelA != 0, NandLayout);
}

// ---- NOR RS --------------------------------------------------------------------------------

void FlipFlop::DrawNorRSPage() {
    step([&] { setPageCaption(pageTitle(NorRS)); });
    // A high input forces its NOR gate's output low.
    step([] { DrawGateNOR(155, 75); });
    step([] { DrawGateNOR(155, 175); });
    commands(75, 62, "c0 R60 BR110 BD13 R100 L75 D19 M-150,+50 D18 nr20 BU75 nr20 D19 M+150,50 D19 R75 BL210 BD12 L61");
    terminals({{70, 62}, {70, 187}, {350, 75}, {350, 175}});
    step([] { DrawRSFlipFlop(450, 135); });
    junctions({{270, 75}, {270, 175}});
    box(423, 20, 140, 94, NorLayout.tableColour, "BF");
    label(31, 40, "R", 5, Bold);
    label(31, 195, "S", 5, Bold);
    label(362, 53, "Q", 12, Bold);
    barred(362, 153, "Q", 12, Bold);
    FinishRSPage(LevelA != 0, LevelB != 0, NorLayout);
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

// A latch clocked by level: its clock input carries no edge triangle.
void FlipFlop::DrawClockedRSSymbol(int x, int y) {
    drawSymbolBlock(x, y, 13,
                    {{"R", 5, 8, false, false},
                     {"S", 5, 35, false, false},
                     {"Clk", 7, 21, false, false},
                     {"Q", 37, 8, false, true},
                     {"Q", 37, 35, true, true}},
                    11, 14, "c0 R15 BR50 R15 BD27 L15 BL50 L15 BU14 R15", "Clk-R-S symbol.", 0);
}

// A data latch clocked by level, as the page works it: no edge triangle either.
void FlipFlop::DrawDTypeSymbol(int x, int y) {
    drawSymbolBlock(x, y, 11,
                    {{"D", 5, 8, false, false},
                     {"Clk", 7, 21, false, false},
                     {"Q", 37, 8, false, true},
                     {"Q", 37, 35, true, true}},
                    9, 12, "c0 R15 BR50 R15 BD27 L15 BL50 BL15 BU14 R15", "D Type symbol.", 8);
}

// The T type toggles at the falling edge of its clock: an edge triangle with
// a bubble in front of it.
void FlipFlop::DrawTTypeSymbol(int x, int y) {
    drawSymbolBlock(x, y, 13,
                    {{"T", 7, 21, false, false}, {"Q", 37, 8, false, true}, {"Q", 37, 35, true, true}}, 11, 11,
                    "C0 BR15 BR50 R15 BD27 L15 BL50 BL15 BU14 R9 BR6 BU4 F4 G4", "T Type symbol.", 8);
    step([&] { DrawCircle(0, static_cast<float>(x - 3), static_cast<float>(y + 25), 3, 0); });
}

}  // namespace tavimo
