// The five counter circuits of the counters window and their stage symbols.
// Every drawing sets the caption and the button captions, draws the fixed
// parts, then the count box, the clock indicator and the levels of the count;
// it reads the window's state and never changes it.
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/gates.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "topics/sequential/counters.h"
#include "topics/sequential/countingdrawing.h"

#include <algorithm>

namespace tavimo {

using namespace flipflopdraw;

namespace {

bool bitOf(int value, int k) { return ((value >> k) & 1) != 0; }

void filledFramed(int x, int y, int w, int h, OleColor fill, OleColor border) {
    box(x, y, w, h, fill, "BF");
    box(x, y, w, h, border, "B");
}

void andGate(int x, int y) {
    step([&] {
        int gx = x;
        DrawGateANDSmall(gx, y);
    });
}

void circle(int x, int y, int radius, OleColor colour) {
    step([&] { DrawCircle(0, static_cast<float>(x), static_cast<float>(y), static_cast<float>(radius), colour); });
}

void triggerCaptions(const Counters& w, const char* c0, const char* c1 = nullptr, const char* c2 = nullptr) {
    const char* captions[] = {c0, c1, c2};
    for (int i = 0; i < 3; ++i)
        if (captions[i]) step([&] { w.Trigger(i).setText(QString::fromLatin1(captions[i])); });
}

// The clock bus of the JK counters.
void clockBus(int x) { commands(x, 230, "C6 R425 U55 R20 BL140 L20 D55 BL140 U55 R20 BL140 L20 D55 L15"); }

}  // namespace

// ---- Shared pieces --------------------------------------------------------------------------

void Counters::DrawClockPulseCount() {
    // The box keeps one width for every count: wide enough for the largest
    // (255, the up/down counter's) in the font of the zoom step.
    constexpr int Left = 5, TextLeft = 20, Margin = 6;
    int width = 120;
    step([&] {
        const QString largest = QStringLiteral("Clock Pulse ") + platform::Str(255.0);
        width = std::max(width, TextLeft - Left + PrintTextWidth(largest, 8, Bold) + Margin);
    });
    filledFramed(Left, 250, width, 20, 12, 6);
    label(TextLeft, 254, QStringLiteral("Clock Pulse ") + platform::Str(static_cast<double>(CountValue)), 15, Bold);
}

void Counters::DrawMasterResetNotice() {
    filledFramed(290, 277, 130, 20, 7, 9);
    label(300, 281, "Master Reset.", 5, Bold);
}

void Counters::DrawToggleStage(int x, int y) {
    filledFramed(x, y, 80, 80, 3, 0);
    label(x + 7, y + 35, "T", 11, Bold, 7);
    label(x + 67, y + 10, "Q", 12, Bold, 7);
    step([&] { PrintText(x + 67, y + 60, QStringLiteral("Q"), 12, 7, Bold, 2); });
    commands(x - 30, y + 40, "C0 R22 br8 BU5 F5 G5 BU30 BR80 R30 BD50 L30");
    circle(x - 5, y + 40, 3, 0);
    terminals({{x + 110, y + 65}}, 4);
    label(x, y + 82, "T Type Flip flop.", 8);
}

void Counters::DrawJKStage(int x, int y) {
    filledFramed(x, y, 70, 70, 9, 0);
    label(x + 7, y + 30, "Clk", 11, Bold, 7);
    label(x + 56, y + 10, "Q", 12, Bold, 7);
    step([&] { PrintText(x + 56, y + 50, QStringLiteral("Q"), 12, 7, Bold, 2); });
    label(x + 6, y + 10, "J", 14, Bold, 7);
    label(x + 6, y + 50, "K", 14, Bold, 7);
    // A falling-edge clock input: the edge triangle and the small circle.
    hline(x - 22, y + 35, 14, 6);
    circle(x - 5, y + 35, 3, 6);
    countingdraw::edgeTriangle(x, y + 35, 11);
    commands(x + 71, y + 13, "C12 R16 BD40 L16 BL92 C4 R20 BU40 L20");
    vline(x - 22, y + 13, 40, 4);
    label(x + 8, y + 72, "JK Flip flop.", 8);
}

void Counters::DrawResetJKStage(int x, int y) {
    filledFramed(x, y, 70, 70, 9, 0);
    label(x + 7, y + 30, "Clk", 15, Bold, 7);
    label(x + 56, y + 10, "Q", 15, Bold, 7);
    step([&] { PrintText(x + 56, y + 50, QStringLiteral("Q"), 15, 7, Bold, 2); });
    label(x + 6, y + 10, "J", 15, Bold, 7);
    label(x + 6, y + 50, "K", 15, Bold, 7);
    hline(x - 22, y + 35, 13, 6);
    circle(x - 6, y + 35, 4, 6);
    countingdraw::edgeTriangle(x, y + 35, 15);
    commands(x - 5, y + 38, "C12 BU25 BR76 R16 BD40 L16 BL92 C4 R20 BU40 L20");
    vline(x - 22, y + 13, 40, 4);
    terminals({{x + 90, y + 53}}, 12);
    // The reset line leaves the stage between the two words of its name,
    // each word measured to stand clear of it.
    step([&] {
        constexpr int Gap = 3;
        PrintTextRight(x + 35 - Gap, y + 72, QStringLiteral("Master"), 5, 7, Bold);
        PrintText(x + 35 + Gap, y + 72, QStringLiteral("Reset."), 5, 7, Bold);
    });
    vline(x + 35, y + 71, 30, 5);
    label(x + 4, y - 12, "JK Flip flop.", 8);
}

// The count-out stage: a falling-edge D type whose upper input is its
// preset, a level input that sets Q at once, and whose D input is held at 0.
void Counters::DrawDTypeStage(int x, int y) {
    filledFramed(x, y, 70, 70, 3, 0);
    label(x + 12, y + 30, "Clk", 15, Bold, 7);
    label(x + 56, y + 10, "Q", 15, Bold, 7);
    step([&] { PrintText(x + 56, y + 50, QStringLiteral("Q"), 15, 7, Bold, 2); });
    label(x + 6, y + 10, "Pr", 15, Bold, 7);
    label(x + 6, y + 50, "D", 15, Bold, 7);
    circle(x - 4, y + 35, 4, 6);
    commands(x - 22, y + 35, "C6 R15 BR12 BL5 BU5 F5 G5 C12 BU27 BR72 R16 BD40 L16 BL92 C5 BU40 R20");
    // The D input's lead from its level of 0.
    hline(x - 13, y + 53, 13, 4);
    terminals({{x - 13, y + 53}}, 4);
    bitCell(x - 16, y + 57, 4, false);
    label(x - 5, y + 72, "D-type Flip flop.", 8);
}

// ---- Ripple counter -------------------------------------------------------------------------

void Counters::DrawRippleCounter() {
    step([&] { setPageCaption(pageTitle(Ripple)); });
    triggerCaptions(*this, "Clock Pulse");
    for (int x : {30, 170, 310, 450}) DrawToggleStage(x, 120);
    for (int x : {140, 280, 420}) vline(x, 80, 81, 0);
    vline(560, 80, 55, 0);
    terminals({{140, 80}, {280, 80}, {420, 80}, {560, 80}}, 4);
    terminals({{3, 160}}, 1);
    junctions({{140, 135}, {280, 135}, {420, 135}});
    const char* names[] = {"Q0", "Q1", "Q2", "Q3"};
    const char* weights[] = {"1's", "2's", "4's", "8's"};
    for (int k = 0; k < 4; ++k) {
        label(110 + 140 * k, 80, names[k], 12, Bold);
        label(125 + 140 * k, 42, weights[k], 2, Bold, 10);
    }
    DrawClockPulseCount();
    DrawClockIndicator(Ripple, false, 50);
    for (int k = 0; k < 4; ++k) bitCell(130 + 140 * k, 60, 1, bitOf(CountValue, k));
}

// ---- Up/down counter ------------------------------------------------------------------------

void Counters::DrawUpDownCounter() {
    step([&] { setPageCaption(pageTitle(UpDown)); });
    triggerCaptions(*this, "Count", "Up/Down", "Reset");
    filledFramed(200, 70, 100, 150, 10, 2);
    commands(150, 100,
             "c0 R50 BR100 BU17 R30 BD18 L30 BD18 R30 BD18 L30 BD18 R30 BD18 L30 BD18 R30 BD18 L30 BL150 BU15 R40 "
             "br10 U5 F5 G5 C0 BR48 BD22 D15");
    circle(195, 195, 4, 0);
    for (int k = 0; k < 8; ++k) terminals({{330, 83 + 18 * k}}, 1);
    terminals({{150, 100}}, 12);
    terminals({{150, 194}}, 4);
    terminals({{248, 235}}, 9);
    label(205, 85, "UP/", 0);
    after(85, 0, "DOWN", 0, Plain, 2);
    label(205, 180, "CLOCK.", 0);
    label(232, 207, "Reset", 0);
    for (int k = 0; k < 8; ++k) label(280, 78 + 18 * k, QStringLiteral("Q%1").arg(k), 0);

    filledFramed(30, 114, 130, 20, 14, 4);
    const bool up = ControlInput != 0;
    levelBox(125, 91, up, 12);
    if (up) label(40, 118, "Counting Up", 12, Bold);
    else label(38, 118, "Counting Down", 12, Bold);

    levelBox(254, 224, m_resetShown, 9);
    if (m_resetShown) {
        filledFramed(340, 228, 130, 20, 7, 9);
        label(350, 232, "Counter Reset", 9, Bold);
    }
    DrawClockPulseCount();
    DrawClockIndicator(UpDown, false, 100);
    for (int k = 0; k < 8; ++k) bitCell(340, 76 + 18 * k, 1, bitOf(CountValue, k));
}

// ---- Divide-by-seven counter ----------------------------------------------------------------

void Counters::DrawDivideBySevenCounter() {
    step([&] { setPageCaption(pageTitle(DivideBySeven)); });
    triggerCaptions(*this, "Clock Pulse", "Master Reset");
    for (int x : {55, 195, 335}) DrawResetJKStage(x, 140);
    DrawDTypeStage(475, 140);
    clockBus(15);
    andGate(230, 100);
    andGate(397, 70);
    commands(125, 153,
             "C4 R50 L25 U59 R64 L64 U30 R235 BD6 L99 D83 L21 BR21 U30 L91 U17 R20 BU6 BR37 R61 D55 BU85 BR108 R32 "
             "D83 BL47 R20 U65 L61 U12 R20");
    commands(33, 128, "c4 D30");
    bitCell(27, 110, 4, true);
    // The count-out: the AND gate's output presets the D type and, through
    // the OR gate, resets the JK stages; the Master Reset button is the OR
    // gate's other input. Each net has one output driving it.
    commands(421, 70, "C5 R32 D83 R20");
    commands(453, 153, "C5 D152 L178 U37 R10");
    step([] { DrawGateORSmall(300, 262); });
    commands(250, 256, "C5 R35");
    terminals({{250, 256}}, 5);
    step([] { PrintTextRight(244, 251, QStringLiteral("Master Reset"), 5, 7, Bold); });
    // The OR gate's output: the reset line of the three JK stages.
    commands(360, 262, "C5 U21");
    commands(90, 241, "C5 R280");
    terminals({{565, 193}, {564, 153}}, 12);
    terminals({{33, 128}}, 4);
    terminals({{5, 230}}, 6);
    junctions({{33, 153}, {173, 153}, {313, 153}, {230, 241}, {360, 241}, {453, 153}, {285, 123}, {150, 94},
               {150, 153}});
    label(125, 110, "Q0", 12, Bold);
    label(265, 110, "Q1", 12, Bold);
    label(403, 110, "Q2", 12, Bold);
    label(510, 123, "Count Out.", 12, Bold);

    // The count box belongs to the drawing of a pulse.
    if (m_pulseShown) DrawClockPulseCount();
    DrawClockIndicator(DivideBySeven, false, 50);
    bitCell(139, 155, 1, bitOf(CountValue, 0));
    bitCell(277, 155, 1, bitOf(CountValue, 1));
    bitCell(419, 155, 1, bitOf(CountValue, 2));
    const bool firstAnd = bitOf(CountValue, 0) && bitOf(CountValue, 1);
    bitCell(319, 125, 2, firstAnd);
    bitCell(461, 125, 5, firstAnd && bitOf(CountValue, 2));
    bitCell(550, 160, 12, CountOutLatched != 0);
    // The notice of a master reset stays until the next pulse.
    if (m_resetShown) step([&] { DrawMasterResetNotice(); });
}

// ---- Synchronous counters ---------------------------------------------------------------------

void Counters::DrawSynchronousUpCounter() {
    step([&] { setPageCaption(pageTitle(SyncUp)); });
    triggerCaptions(*this, "Clock Pulse");
    for (int x : {60, 200, 340, 480}) DrawJKStage(x, 140);
    clockBus(20);
    andGate(235, 100);
    andGate(402, 70);
    commands(130, 153,
             "C4 R50 L25 U59 R64 L64 U30 R235 BD6 L99 D83 L21 BR21 U30 L91 U17 R20 BU6 BR37 R61 D55 BU85 BR108 R32 "
             "D83 BL47 R20 U65 L61 U12 R20");
    commands(38, 128, "c4 D30");
    bitCell(32, 110, 4, true);
    terminals({{38, 128}}, 4);
    terminals({{10, 230}}, 6);
    terminals({{569, 153}}, 12);
    junctions({{155, 94}, {155, 153}, {291, 123}, {458, 153}, {38, 153}, {25, 230}, {165, 230}, {305, 230},
               {318, 153}, {177, 153}});
    label(130, 125, "Q0", 12, Bold);
    label(270, 125, "Q1", 12, Bold);
    label(408, 125, "Q2", 12, Bold);
    label(555, 135, "Q3", 12, Bold);

    DrawClockPulseCount();
    DrawClockIndicator(SyncUp, false, 50);
    const int xs[] = {144, 282, 424, 560};
    for (int k = 0; k < 4; ++k) bitCell(xs[k], k == 3 ? 160 : 155, 1, bitOf(CountValue, k));
    const bool q01 = bitOf(CountValue, 0) && bitOf(CountValue, 1);
    bitCell(324, 125, 2, q01);
    bitCell(466, 125, 2, q01 && bitOf(CountValue, 2));
}

void Counters::DrawSynchronousDownCounter() {
    step([&] { setPageCaption(pageTitle(SyncDown)); });
    triggerCaptions(*this, "Clock Pulse");
    for (int x : {60, 200, 340, 480}) DrawJKStage(x, 140);
    clockBus(20);
    andGate(233, 100);
    andGate(402, 70);
    commands(130, 193,
             "C4 R50 L25 U99 R64 L64 U30 R235 BD6 L99 D123 L21 BR21 U70 L91 U17 R20 BU6 BR37 R61 D93 BU123 BR108 "
             "R32 D123 BL47 R20 U105 L61 U12 R20");
    commands(38, 128, "c4 D30");
    bitCell(30, 110, 4, true);
    terminals({{38, 128}}, 4);
    terminals({{10, 230}}, 6);
    terminals({{564, 153}}, 12);
    junctions({{155, 94}, {291, 123}, {458, 153}, {38, 153}, {25, 230}, {165, 230}, {305, 230}, {318, 153},
               {155, 193}, {178, 193}});
    label(130, 125, "Q0", 12, Bold);
    label(270, 125, "Q1", 12, Bold);
    label(408, 125, "Q2", 12, Bold);
    label(545, 125, "Q3", 12, Bold);

    DrawClockIndicator(SyncDown, false, 50);
    DrawClockPulseCount();
    const int xs[] = {133, 273, 413, 553};
    for (int k = 0; k < 4; ++k) {
        bitCell(xs[k], 175, 4, !bitOf(CountValue, k));
        bitCell(xs[k], 138, 1, bitOf(CountValue, k));
    }
    const bool nq01 = !bitOf(CountValue, 0) && !bitOf(CountValue, 1);
    bitCell(322, 125, 2, nq01);
    bitCell(464, 125, 2, nq01 && !bitOf(CountValue, 2));
}

}  // namespace tavimo
