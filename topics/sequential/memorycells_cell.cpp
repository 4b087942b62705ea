// The last two pages of the memory cells window: the read/write sense
// amplifier and the bipolar memory cell. Each draws a fixed part and then a
// state part; a press redraws only the state part, over its erase boxes.
// Drawing never changes the mode, the bit line, Select or the cell.
#include "library/arrows.h"
#include "library/components.h"
#include "library/shared.h"
#include "platform/runtimeerror.h"

#include <QPushButton>
#include <utility>
#include "topics/sequential/flipflopdrawing.h"
#include "topics/sequential/memorycells.h"

namespace tavimo {

using namespace flipflopdraw;

namespace {

constexpr OleColor White = 15;

// Old state is removed by painting over it, so the colour has to match what lies behind: white on
// the page, colour 11 inside the box of the bipolar cell.
void erase(int x, int y, int w, int h, OleColor colour = White) { box(x, y, w, h, colour, "BF"); }
void dot(int x, int y, OleColor colour) {
    step([&] { DrawDot(x, y, colour); });
}
void zeroResistor(int x, int y, const char* name, OleColor colour) {
    step([&] { DrawResistorVertical(x, y, QString::fromLatin1(name), colour, 0); });
}
void wedge(int x, int y, float angle, OleColor colour) {
    step([&] { DrawWedge(x, y, angle, colour, 11); });
}
void arrowUp(int x, int y) {
    step([&] { DrawArrowUp(x, y, 12, 8); });
}
void arrowDown(int x, int y) {
    step([&] { DrawArrowDown(x, y, 12, 8); });
}
void setCaptionOf(QPushButton& b, const char* text) {
    step([&] { b.setText(QString::fromLatin1(text)); });
}

// Drawn from the outer end of the base lead at (x, y). The collector lead ends at (x + 60, y - 40)
// and the emitter lead at (x + 60, y + 45), so T2, started at (240, 120), has its emitter at (300,
// 165), where the common emitter wire begins.
constexpr const char* SenseTransistor = "C0 R40 U13 D26 U13 M+20,-20 U20 BD85 U20 M-20,-20";

}  // namespace

void MemoryCells::smallNAND(std::int16_t& x, std::int16_t& y) {
    const int gx = x, gy = y;
    step([&] { DrawCircle(0, gx, gy, 15 + 0.2f * FontIncrement, 0, 4.7124f, 1.5708f); });
    // The body reaches from x - 20 to x, the inputs come in at y - 6 and y + 6 from x - 40, and
    // the output lead starts at x + 23, just where the bubble of radius 3 ends.
    wire(gx, gy - 12, "c0 L20 D24 R20 BL20 BU6 L20 BU12 R20 BR43 BD6 R20");
    step([&] { DrawCircle(0, gx + 20, gy, 3, 0); });
}

// ---- Page 2: the read/write sense amplifier --------------------------------------------

void MemoryCells::DrawSenseAmplifierPage() {
    step([&] { setPageCaption(pageTitle(SenseAmplifier)); });
    step([&] { Trigger(2).setEnabled(false); });
    label(20, 300, "Operation:- Write to cell via bit lines. : Data = 0 or 1. : Read cell via bit lines.", 4);
    label(170, 135, "T1", 2);
    label(300, 120, "T2", 2);
    label(400, 120, "T3", 2);
    label(540, 180, "T4", 2);
    label(200, 95, "D1", 5);
    label(490, 95, "D2", 5);
    wire(240, 120, SenseTransistor);
    wedge(300, 145, 110, 0);
    // T3 is the mirror image of SenseTransistor, with its base lead on the right, so that T2 and
    // T3 face each other between the two bit lines.
    wire(470, 120, "C0 l40 U13 D26 U13 M-20,-20 U20 BD85 U20 M+20,-20");
    wedge(410, 144, 30, 0);
    wire(490, 179, SenseTransistor);
    wedge(550, 204, 110, 0);
    wire(110, 140, SenseTransistor);
    wedge(170, 165, 110, 0);
    zeroResistor(170, 28, "1", 9);
    zeroResistor(300, 28, "2", 9);
    zeroResistor(410, 28, "3", 9);
    zeroResistor(550, 28, "4", 9);
    wire(170, 120, "C0 R30 U10 D10 U10 M+20,+10 U10 D20 U10 R20 L20 M-20,+10 U10");
    wire(460, 120, "C0 R30 U10 D10 M+20,-10 D10 R38 L38 D10 M-20,-10 D10 ");
    // The pairs are spelled out as int16_t because smallNAND takes references to that type; pairs
    // of int would not bind to them.
    for (auto [gx, gy] : {std::pair<std::int16_t, std::int16_t>{83, 140}, {110, 210}}) smallNAND(gx, gy);
    // Besides the supply rail this draws the lead from G2's output to the base of T4 at x = 490.
    wire(170, 28, "c0 R380 BD52 D60 BL60 BD40 D30 L350");
    wire(300, 165, "c0 R110 BR120 BD60 BL340 BU40 Bl20 BU70 U40");
    // Joins the inputs to the gates. The R/W line at y = 204 is G2's upper input and also climbs
    // at x = 43 to G1's lower input at y = 146, so one level controls both gates.
    wire(20, 134, "c0 R25 BD12 BL2 D58 L25 R55 BD12 L55");
    for (auto [gx, gy] : {std::pair{170, 172}, {355, 166}, {550, 222}}) step([&] { DrawGround(gx, gy); });
    for (auto [dx, dy] : {std::pair{300, 28}, {300, 90}, {410, 28}, {170, 120}, {355, 165}, {550, 120}, {43, 204}})
        dot(dx, dy, 0);
    barred(10, 120, "Data", 4);
    label(10, 220, "Data", 4);
    barred(10, 190, "R", 6);
    after(190, 0, "/W", 6);
    label(518, 15, "Vcc", 4);
    for (int x : {240, 470}) {
        step([&] { DrawLargeDot(x, 120, 12); });
        vline(x, 120, 105, 12);
    }
    barred(220, 230, "Bitline", 12);
    label(450, 230, "Bitline", 12);
    label(305, 77, "Data Output", 5);
    hline(300, 90, 50, 0);
    label(70, 135, "G1", 5);
    label(98, 205, "G2", 5);
    DrawSenseState();
}

void MemoryCells::DrawSenseState() {
    // Each cleared area ends past its longest label as the first Scale Up
    // step draws it, short of the wires beside it.
    erase(477, 164, 48, 13);
    // Has to cover both modes: the label starts at x = 433 when writing and at x = 475 when
    // reading.
    erase(432, 79, 96, 13);
    erase(117, 104, 48, 15);
    erase(203, 79, 95, 15);
    // Clears the arrows and the caption under the bit lines. The arrow shafts span y = 250 to 280
    // when writing and 255 to 285 when reading, and both fit in this area.
    erase(216, 250, 300, 40);
    const bool writing = WriteMode != 0;
    setCaptionOf(Trigger(0), writing ? "Read Cell" : "Write Cell");
    bitCell(20, 175, 6, writing);
    if (writing) DrawSenseWriteState();
    else DrawSenseReadState();
}

// Follows the data bit from the gates to the bit lines. With D = 1, G1 gives 1 and T1 conducts,
// which pulls the NOT bit line to 0 and cuts off T2, so the Data Output is 1. G2 gives 0, T4 is
// off, and D2 lets the bit line rise to 1 and turn T3 on.
void MemoryCells::DrawSenseWriteState() {
    const bool d = BitLineHigh != 0;
    setCaptionOf(Trigger(1), d ? "Input Data Low" : "Input Data High");
    erase(19, 249, 203, 20);
    label(20, 250, "Writing to Memory Cell.", 6, Bold, 10);
    bitCell(45, 120, 4, !d);
    bitCell(45, 220, 4, d);
    // G1 inverts NOT D, G2 inverts D.
    bitCell(115, 125, 4, d);
    bitCell(145, 195, 4, !d);
    label(118, 105, d ? "T1 ON." : "T1 OFF.", 1);
    label(204, 80, d ? "D1 and T2 OFF." : "D1 and T2 ON.", 1);
    label(478, 165, d ? "T4 OFF." : "T4 ON.", 1);
    label(433, 80, d ? "D2 and T3 ON." : "D2 and T3 OFF.", 1);
    bitCell(310, 95, 5, d);
    bitCell(220, 215, 12, !d);
    bitCell(450, 215, 12, d);
    for (int x : {240, 470}) {
        vline(x, 280, -30, 12);
        arrowDown(x, 280);
    }
    label(300, 270, "To memory cell.", 12, Bold);
}

// Here the second button stands in for the cell and sets the bit line directly. T1, T4 and the
// diodes have fixed labels, as the bit does not affect them in this mode.
void MemoryCells::DrawSenseReadState() {
    const bool b = BitLineHigh != 0;
    setCaptionOf(Trigger(1), b ? "Bitline Low" : "Bitline High");
    erase(19, 249, 203, 20);
    label(20, 250, "Reading Memory Cell.", 6, Bold, 10);
    bitCell(45, 120, 4, !b);
    bitCell(45, 220, 4, b);
    // With R/W at 0 both gates give 1, whatever the data inputs.
    levelBox(115, 125, true, 4);
    levelBox(145, 195, true, 4);
    label(118, 105, "T1 ON.", 1);
    label(204, 80, "D1 OFF.", 1);
    label(478, 165, "T4 ON.", 1);
    label(475, 80, "D2 OFF.", 1);
    // T2 inverts the NOT bit line: with the bit line at 1 its base is at 0, it is cut off and the
    // output is 1.
    bitCell(310, 95, 5, b);
    bitCell(220, 215, 12, !b);
    bitCell(450, 215, 12, b);
    for (int x : {240, 470}) {
        arrowUp(x, 255);
        vline(x, 255, 30, 12);
    }
    label(290, 270, "From memory cell.", 12, Bold);
}

// ---- Page 3: the bipolar memory cell ------------------------------------------------------

void MemoryCells::DrawBipolarCellPage() {
    step([&] { setPageCaption(pageTitle(BipolarCell)); });
    // The fill comes first, or it would cover the outline.
    box(150, 20, 300, 220, 11, "BF");
    box(150, 20, 300, 220, 5, "B");
    wire(350, 140,
         "c0 R40 U13 D26 U13 M+20,-20 U20 BD85 C12 BR15 U20 M-20,-20 L15 R15 br9 bd15 C9 BD10 BL3 nd21 M-21,-21");
    wedge(411, 170, 110, 9);
    wedge(190, 170, 30, 9);
    wire(250, 140,
         "c0 l40 U13 D26 U13 M-20,-20 U20 BD85 C12 Bl15 U20 M+20,-20 r15 l15 Bl9 BD15 C9 BD10 Br3 nd21 M+21,-21");
    wedge(426, 166, 110, 12);
    wedge(174, 166, 30, 12);
    wire(425, 185, "C12 R80 BL330 L80");
    zeroResistor(190, 45, "1", 0);
    zeroResistor(410, 45, "2", 0);
    // The cross-coupling: this wire joins the base of T2 to the collector of T1 at (190, 110), and
    // the next one joins the base of T1 to the collector of T2 at (410, 110). The next string then
    // goes on to draw the Select line and the supply rail.
    wire(350, 140, "c0 L30 M-30,-30 L100");
    wire(250, 140, "c0 R30 M+30,-30 R100 BD81 C9 L111 nD60 L111 BU147 br2 bd1 c0 R110 nU10 R110");
    vline(96, 30, 230, 12);
    vline(505, 30, 230, 12);
    barred(80, 15, "Bitline", 12, Bold);
    label(480, 15, "Bitline", 12, Bold);
    barred(110, 170, "Data", 12);
    label(460, 170, "Data", 12);
    label(308, 25, "Vcc", 0);
    label(160, 120, "T1", 0);
    label(430, 120, "T2", 0);
    DrawBipolarCellState();
    dot(300, 45, 0);
    dot(190, 110, 0);
    dot(410, 110, 0);
    dot(299, 191, 9);
    dot(96, 185, 12);
    dot(505, 185, 12);
}

void MemoryCells::DrawBipolarCellState() {
    const bool writing = WriteMode != 0, selected = CellSelected != 0, bit = BitLineHigh != 0;
    // Matches triggerAction, which ignores this button while reading.
    step([&] { Trigger(2).setEnabled(writing); });
    erase(279, 260, 120, 12);
    bitCell(513, 150, 12, bit);
    bitCell(75, 150, 12, !bit);
    erase(204, 113, 30, 11, 11);
    erase(369, 113, 30, 11, 11);
    erase(20, 280, 150, 15);
    erase(80, 40, 30, 30);
    erase(490, 40, 30, 30);
    // The two erase boxes above also cut through the bit lines, so the stretch from y = 30 to 80
    // is drawn again before the new arrows.
    vline(96, 30, 50, 12);
    vline(505, 30, 50, 12);
    setCaptionOf(Trigger(0), writing ? "Read from Cell" : "Write to Cell");
    label(30, 280, writing ? "Write to cell." : "Read from cell.", 4, Bold, 10);
    for (int x : {96, 505}) {
        if (writing) arrowDown(x, 50);
        else arrowUp(x, 50);
    }
    // The button offers the next state while the label below it tells the present one, so the two
    // texts are opposites.
    setCaptionOf(Trigger(1), selected ? "Select (disabled)" : "Select (enabled)");
    label(280, 260, selected ? "Select (enabled)" : "Select (disabled)", 9);
    bitCell(330, 245, 9, selected);
    setCaptionOf(Trigger(2), bit ? "Bitline 0" : "Bitline 1");
    // Wide enough for the longest status line at the first Scale Up step.
    box(190, 278, 344, 35, 14, "BF");
    // For a selected cell being read with the bit line at 1 this gives "Logic 1  Read from cell
    // via Bitline". Without Select, "(Cell disabled). Not " goes in before the verb.
    const QString status = QStringLiteral("Logic ") + digit(bit) + QStringLiteral("  ") +
                           (selected ? QString() : QStringLiteral("(Cell disabled). Not ")) +
                           (writing ? QStringLiteral("Written to ") : QStringLiteral("Read from")) +
                           QStringLiteral(" cell via Bitline");
    label(200, 280, status, 0);
    // Taken from the cell and not from the bit line, as the two can differ while Select is off. A
    // stored 1 means T1 on and T2 off.
    const bool stored = StoredBit != 0;
    label(205, 114, stored ? "ON" : "OFF ", 1);
    label(370, 114, stored ? "OFF" : "ON", 1);
    label(200, 300, stored ? "stored by T1, ON and T2, OFF" : "stored by T1, OFF and T2, ON", 4);
}

}  // namespace tavimo
