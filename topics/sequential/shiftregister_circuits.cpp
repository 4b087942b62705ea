// The three registers of the shift register window: right shift, left shift
// and parallel load. Each drawing sets the caption, draws the fixed parts of
// its circuit, then the stream, the count and the levels that the word and
// the number of pulses give; it reads the window's state and never changes it.
#include "library/arrows.h"
#include "library/format.h"
#include "platform/classic.h"
#include "topics/sequential/countingdrawing.h"
#include "topics/sequential/shiftregister.h"

#include <array>

namespace tavimo {

using namespace flipflopdraw;

namespace {

// What differs between the right and the left shift drawings.
struct ShiftLayout {
    // Fixed texts, size 8 bold: the stream's title and the output's.
    Point streamTitleAt;
    OleColor streamColour;
    const char* outTitle;
    Point outTitleAt;
    OleColor outTitleColour;
    // Output labels Q0..Q3 and their colours.
    std::array<Point, 4> outputLabels;
    std::array<OleColor, 4> outputLabelColours;
    // Leads: start points and command strings.
    std::array<Point, 6> leadStarts;
    std::array<const char*, 6> leads;
    // Large dots (colour of the stream or of the output).
    std::array<Point, 2> largeDots;
    int largeDotCount;
    // The data-in indicator on the data line.
    Point dataIn;
    // The stage output cells Q0..Q3 and their colours.
    std::array<Point, 4> stageCells;
    std::array<OleColor, 4> stageCellColours;
    // Junction dots where each Q leaves its stage, and their colours.
    std::array<Point, 4> junctionDots;
    std::array<OleColor, 4> junctionColours;
};

const ShiftLayout RightShiftLayout = {
    {10, 35},
    4,
    "Right Shifted Data out.",
    {415, 50},
    1,
    {{{125, 85}, {265, 85}, {403, 85}, {540, 85}}},
    {12, 12, 12, 12},
    {{{33, 128}, {135, 101}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {"C4 D23 R21 BR72 R68 BR72 R68 BR72 R68", "c4 D50 BR140 U50 BR140 D50 BR140 U50", nullptr, nullptr, nullptr,
     nullptr},
    {{{33, 128}, {564, 151}}},
    2,
    {35, 112},
    {{{115, 105}, {253, 105}, {394, 105}, {537, 105}}},
    {1, 1, 1, 1},
    {{{135, 151}, {275, 151}, {415, 151}, {555, 151}}},
    {4, 4, 4, 4},
};

const ShiftLayout LeftShiftLayout = {
    {15, 30},
    2,
    "Left Shifted Data out.",
    {420, 30},
    12,
    {{{125, 55}, {268, 55}, {409, 55}, {549, 55}}},
    {12, 5, 9, 1},
    {{{20, 90}, {142, 71}, {560, 121}, {420, 116}, {280, 111}, {142, 95}}},
    {"C2 D38 R434 D23 R20", "C12 D80 BR124 C5 R16 U80 BR140 C9 D80 L16 BR140 C1 R16 U80", "C1 L246 D30 R20",
     "C9 L246 D35 R20", "C5 L246 D40 R20", "C12 D10 r30 u60 R365"},
    {{{20, 88}, {0, 0}}},
    1,
    {30, 90},
    {{{124, 90}, {263, 90}, {404, 90}, {543, 90}}},
    {12, 5, 9, 1},
    {{{142, 105}, {282, 111}, {422, 115}, {562, 120}}},
    {12, 5, 9, 1},
};

void largeDot(int x, int y, OleColor colour) {
    step([&] { DrawLargeDot(x, y, colour); });
}
void dot(int x, int y, OleColor colour) {
    step([&] { DrawDot(x, y, colour); });
}

void drawShiftLayout(const ShiftLayout& l) {
    label(l.streamTitleAt.x, l.streamTitleAt.y, "Incoming Data Stream.", l.streamColour, Bold);
    label(l.outTitleAt.x, l.outTitleAt.y, l.outTitle, l.outTitleColour, Bold);
    static const char* const names[4] = {"Q0", "Q1", "Q2", "Q3"};
    for (size_t k = 0; k < 4; ++k)
        label(l.outputLabels[k].x, l.outputLabels[k].y, names[k], l.outputLabelColours[k], Bold);
    for (size_t i = 0; i < l.leads.size(); ++i)
        if (l.leads[i]) commands(l.leadStarts[i].x, l.leadStarts[i].y, l.leads[i]);
    for (int i = 0; i < l.largeDotCount; ++i)
        largeDot(l.largeDots[static_cast<size_t>(i)].x, l.largeDots[static_cast<size_t>(i)].y, l.streamColour);
    for (size_t k = 0; k < 4; ++k) dot(l.junctionDots[k].x, l.junctionDots[k].y, l.junctionColours[k]);
}

}  // namespace

// ---- Shared parts -----------------------------------------------------------------------------

void ShiftRegister::DrawShiftStage(int x, int y) {
    box(x, y, 70, 70, 9, "BF");
    box(x, y, 70, 70, 0, "B");
    label(x + 8, y + 30, "Clk", 15, Bold, 7);
    label(x + 56, y + 10, "Q", 14, Bold, 7);
    step([&] { PrintText(x + 56, y + 50, QStringLiteral("Q"), 14, 7, Bold, 2); });
    label(x + 6, y + 10, "D", 14, Bold, 7);
    commands(x - 22, y + 35, "C6 R15 br5 bd3 bl3 C4 BU27 BR76 R16 BD40 L16 BL92 C4 BU40 R20");
    // The stages take the falling edge: the edge triangle and the small circle.
    step([&] { DrawCircle(0, static_cast<float>(x - 3), static_cast<float>(y + 35), 3, 6); });
    countingdraw::edgeTriangle(x, y + 35, 15);
    label(x, y + 72, "D-type Flip flop.", 8);
}

void ShiftRegister::DrawLoadGate(int x, int y) {
    step([&] { DrawGateORSmall(x - 20, y + 11); });
    commands(x - 15, y + 17, "c12 L20 BU12 R20 BR42 BD6 C4 R18 D60 BL48 C12 R20 U40 L52 U14 R20 BU12 L20 U30");
}

void ShiftRegister::drawCommonParts() {
    for (int x : {55, 195, 335, 475}) DrawShiftStage(x, 140);
    commands(15, 230, "C6 R425 U55 R20 BL140 L20 D55 BL140 U55 R20 BL140 L20 D55 L15");
    largeDot(5, 230, 6);
    for (int x : {20, 160, 300}) dot(x, 230, 6);
}

void ShiftRegister::drawCountLine() {
    label(20, 255, QStringLiteral("Clock Pulse.") + platform::Str(static_cast<double>(ClockCount)), 6, Bold, 10);
}

void ShiftRegister::drawDataStream(int streamColour) {
    const QString word = FormatBinaryNumber(platform::CLng(SerialWord));
    const int clocked = ClockCount < 0 ? 0 : ClockCount;
    if (clocked >= 8) {
        label(19, 60, word, 8, Bold, 10);
        return;
    }
    // The bits still to come in the stream's colour; those already clocked
    // in, which leave the word from its least significant end, in grey.
    int width = 0;
    step([&] { width = PrintText(20, 60, word.left(8 - clocked), streamColour, 10, Bold); });
    if (clocked > 0) label(20 + width - 1, 60, word.right(clocked), 8, Bold, 10);
}

// ---- The two shift registers ------------------------------------------------------------------

void ShiftRegister::DrawRightShiftRegister() {
    step([&] { setPageCaption(pageTitle(RightShift)); });
    drawCommonParts();
    const ShiftLayout& l = RightShiftLayout;
    drawShiftLayout(l);
    drawDataStream(l.streamColour);
    drawCountLine();
    const std::array<bool, 4> q = rightShiftStages(SerialWord, ClockCount);
    bitCell(l.dataIn.x, l.dataIn.y, l.streamColour, dataLineLevel(SerialWord, ClockCount));
    drawClockLevel();
    for (size_t k = 0; k < 4; ++k) bitCell(l.stageCells[k].x, l.stageCells[k].y, l.stageCellColours[k], q[k]);
}

void ShiftRegister::DrawLeftShiftRegister() {
    step([&] { setPageCaption(pageTitle(LeftShift)); });
    drawCommonParts();
    const ShiftLayout& l = LeftShiftLayout;
    drawShiftLayout(l);
    // The data line out of Q0 ends in an arrowhead at the output's title.
    step([] { DrawArrowRight(537, 45, 12, 8); });
    drawDataStream(l.streamColour);
    drawCountLine();
    const std::array<bool, 4> q = leftShiftStages(SerialWord, ClockCount);
    bitCell(l.dataIn.x, l.dataIn.y, l.streamColour, dataLineLevel(SerialWord, ClockCount));
    drawClockLevel();
    for (size_t k = 0; k < 4; ++k) bitCell(l.stageCells[k].x, l.stageCells[k].y, l.stageCellColours[k], q[k]);
}

// ---- The parallel-load register ---------------------------------------------------------------

void ShiftRegister::DrawParallelLoadRegister() {
    step([&] { setPageCaption(pageTitle(ParallelLoad)); });
    drawCommonParts();
    commands(34, 55, "C4 D96 R20");
    for (int x : {129, 269, 409}) DrawLoadGate(x, 80);
    label(350, 280, "Only least significant four bits", 0);
    label(350, 295, "are used in this example.", 0);
    for (Point p : {Point{34, 52}, Point{94, 52}, Point{234, 52}, Point{375, 52}, Point{565, 151}})
        largeDot(p.x, p.y, 4);
    static const char* const names[4] = {"Q0", "Q1", "Q2", "Q3"};
    const Point outputLabels[4] = {{120, 115}, {260, 115}, {398, 115}, {535, 115}};
    for (size_t k = 0; k < 4; ++k) label(outputLabels[k].x, outputLabels[k].y, names[k], 9, Bold);
    label(155, 20, "Parallel Loaded Data", 4, Bold);
    commands(20, 30, "c4 f5 r175 f5 e5 r175 e5");
    label(415, 50, "Right Shifted Data Out.", 2, Bold);

    // The parallel inputs hold the word until the first pulse has loaded it,
    // and are back at 0 from then on.
    std::array<bool, 4> in{};
    if (ClockCount == 0)
        for (int k = 0; k < 4; ++k) in[static_cast<size_t>(k)] = wordBit(ParallelWord, k);
    const Point inputs[4] = {{40, 45}, {100, 45}, {241, 45}, {383, 45}};
    for (size_t k = 0; k < 4; ++k) bitCell(inputs[k].x, inputs[k].y, 4, in[k]);
    bitCell(38, 127, 4, in[0]);
    drawCountLine();

    // Each D input is its parallel input ORed with the stage before it.
    const std::array<bool, 4> q = parallelLoadStages(ParallelWord, ClockCount);
    drawClockLevel();
    const Point dInputs[3] = {{179, 127}, {319, 127}, {459, 127}};
    for (size_t k = 0; k < 3; ++k) levelBox(dInputs[k].x, dInputs[k].y, in[k + 1] || q[k], 4);
    const Point outputs[4] = {{139, 157}, {278, 157}, {419, 157}, {552, 157}};
    for (size_t k = 0; k < 4; ++k) levelBox(outputs[k].x, outputs[k].y, q[k], k == 3 ? 2 : 12);
}

}  // namespace tavimo
