/*
 * Builds the four-page window on bipolar memory cells: its frame options, titles, notes and
 * buttons, the handling of presses, and the drawings of the first two pages. The overrides take a
 * page number and pick that page's drawing, notes or buttons. A press changes levels held by the
 * window as -1 or 0, and the drawings read them. On the first two pages the return value asks for
 * a whole redraw, while the other two repaint their state part at once. On the bipolar cell page
 * the stored bit and the bit line are brought into step before that repaint.
 */
#include "topics/sequential/memorycells.h"

#include "library/arrows.h"
#include "library/components.h"
#include "library/formula.h"
#include "library/semiconductors.h"
#include "platform/classic.h"
#include "platform/picturebox.h"
#include "platform/runtimeerror.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "topics/sequential/flipflopdrawing.h"

#include <QPushButton>

namespace tavimo {

using namespace flipflopdraw;
using platform::ignoreErrors;

namespace {

TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("MEMORY CELLS");
    // No values are typed on these pages: the levels are switched with the three buttons.
    o.valueButtons = 0;
    o.triggers = 3;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::RightToLeft;
    o.drawXOffset = 50;
    o.drawYScale = 1.28f;
    // The state parts of the last two pages draw after results with these.
    o.xOffsetAfterPage = std::int16_t(50);
    o.yScaleAfterPage = 1.28f;
    o.proc1ShowsValueButtons = false;
    o.triggerSetsPicture = true;
    return o;
}

// The action buttons of this window are wider than the frame's.
constexpr int TriggerWidthTwips = 1695;
// Left edges by button index, so button 0 is the rightmost. Neighbours stand 1680 twips apart, 15
// less than the button width, so their borders overlap slightly. A change of the width needs new
// positions too.
constexpr int TriggerXTwips[3] = {8760, 7080, 5400};

// Indexed by the Page values. A page that is added or moved needs the same change here, in
// TriggersShown and in NotesOf.
const char* const PageTitles[MemoryCells::SubTopicCount] = {
    "Transistor Switch.",
    "Multi-Emitter Transistor.",
    "Read/Write Sense Amplifier.",
    "Bipolar Memory Cell",
};

// A row for each page and a column for each button. The columns follow the index that
// triggerAction receives, so a button shown here needs a branch there to have an effect.
constexpr bool TriggersShown[MemoryCells::SubTopicCount][3] = {
    {true, false, false}, {true, true, false}, {true, true, false}, {true, true, true}};

// Four notes to a page. Adjacent string literals join into one note and only a comma ends it:
// losing a comma between two notes would merge them and leave a null pointer in the fourth place.
const char* const NotesOf[MemoryCells::SubTopicCount][4] = {
    {"A bipolar memory cell is built from transistors used as switches: each is either fully saturated "
     "(on) or cut off (off), never in between.",
     "Driven at its emitter the transistor does not invert: the collector takes the same logic state as "
     "the emitter.",
     "With the emitter at 0 V the base-emitter junction conducts and holds the base at about 0.6 V. With "
     "the emitter at 5 V the junction is zero biased and no current flows through Rb.",
     "When the transistor is off no current flows, so there is no voltage across Rc and the collector sits "
     "at Vcc. When it conducts the collector falls close to zero: TTL levels on a 5 V supply."},
    {"The multi-emitter transistor is an NPN transistor with several emitters sharing one base and one "
     "collector.",
     "Taking any emitter to 0 V forward-biases its junction, the transistor conducts and the collector is "
     "pulled low. An emitter held at 5 V acts as an open circuit.",
     "Compare its table of states with the truth table of a logic gate: the collector is at logic 1 only "
     "when every emitter is at logic 1.",
     "Once the transistor conducts through one emitter, the level of the other emitter no longer matters."},
    {"Memory cells are grouped into words of eight, sixteen or thirty-two bits. A word is selected, and "
     "each of its cells is then either read or written.",
     "The sense amplifier is joined to every cell of its column through the bit line and the NOT bit line. "
     "On a write it forces the selected cell into the required state; on a read it turns the levels of the "
     "bit lines into the Data output.",
     "Writing (R/W at 1): T1 and T4 bias the steering diodes D1 and D2 so that the data and its complement "
     "are put on the bit lines.",
     "Reading: D1 and D2 are cut off by the low collector voltages of T1 and T4, and the bit lines switch "
     "T2 and T3, so that the Data output shows the cell's state, the inverse of the NOT bit line."},
    {"T1 and T2 are cross-coupled to form a flip-flop: while one conducts it holds the other off.",
     "To write, Select is raised. With the bit line at 1 and the NOT bit line at 0, T1 conducts and turns "
     "T2 off, and this state holds after Select is lowered again.",
     "To read, Select is raised and a sense amplifier detects the current in the bit line or in the NOT bit "
     "line, depending on which of the two transistors conducts.",
     "A third emitter on T1 and T2 would allow the cell to be addressed by row and by column."},
};

}  // namespace

MemoryCells::MemoryCells() : TopicWindow(QStringLiteral("MemoryCells"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("MEMORY CELLS"));
    // The test against TriggerCount() keeps the loop within the buttons the frame has. Only the
    // left edge and the width are replaced; top and height stay as the frame set them.
    for (int i = 0; i < 3 && i < TriggerCount(); ++i) {
        QPushButton& b = Trigger(i);
        b.setGeometry(TriggerXTwips[i] / platform::TwipsPerPixel, b.y(), TriggerWidthTwips / platform::TwipsPerPixel,
                      b.height());
    }
}

QString MemoryCells::pageTitle(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(PageTitles[subTopic]);
}

// ---- The topic protocol -------------------------------------------------------------

void MemoryCells::restoreDefaults() {
    // Emitter 1 starts at 5 V and emitter 2 at 0 V, so the multi-emitter page opens on the third
    // row of its table, with the transistor conducting. The other levels are left alone, so a bit
    // written to the cell survives a visit to another page.
    Emitter1High = -1;
    Emitter2High = 0;
}

void MemoryCells::setUpSubTopic(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    const bool* shown = TriggersShown[subTopic];
    ignoreErrors([&] {
        ShowTriggerButtons(platform::toFlag(shown[0]), platform::toFlag(shown[1]), platform::toFlag(shown[2]));
    });
}

void MemoryCells::drawPage(int subTopic) {
    switch (subTopic) {
    case TransistorSwitch: DrawTransistorSwitchPage(); break;
    case MultiEmitter: DrawMultiEmitterPage(); break;
    case SenseAmplifier: DrawSenseAmplifierPage(); break;
    case BipolarCell: DrawBipolarCellPage(); break;
    default: break;
    }
}

void MemoryCells::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic], NoteCoding::Utf8);
}

// Applies a press to the levels. True asks for the page to be drawn again, since pages 0 and 1
// draw their fixed and state parts in one method. False means that the state part was painted here
// or that the press changed nothing.
bool MemoryCells::triggerAction(int subTopic, int index) {
    switch (subTopic) {
    case TransistorSwitch:
        if (index != 0) return false;
        Emitter1High = toggled(Emitter1High);
        return true;
    case MultiEmitter:
        if (index == 0) Emitter1High = toggled(Emitter1High);
        else if (index == 1) Emitter2High = toggled(Emitter2High);
        return true;
    // This page has no cell of its own, so StoredBit is not touched. The mode and the bit line are
    // the fields the bipolar cell page uses as well, and a change made here carries over to it.
    case SenseAmplifier:
        if (index == 0) WriteMode = toggled(WriteMode);
        else if (index == 1) BitLineHigh = toggled(BitLineHigh);
        DrawSenseState();
        return false;
    case BipolarCell:
        // The third button counts only while writing. While reading, a selected cell sets the bit
        // line, and a press must not overrule it.
        if (index == 0) WriteMode = toggled(WriteMode);
        else if (index == 1) CellSelected = toggled(CellSelected);
        else if (index == 2 && WriteMode != 0) BitLineHigh = toggled(BitLineHigh);
        // Has to come before the drawing, which shows both the bit line and the stored bit but
        // changes neither.
        UpdateCell();
        DrawBipolarCellState();
        return false;
    default: return false;
    }
}

// Copies one bit between the bit line and the cell, in the direction given by the mode. Say the
// cell holds 0, Select is off and the bit line is at 1: selecting while writing stores the 1, but
// switching to reading first and then selecting pulls the bit line to 0.
void MemoryCells::UpdateCell() {
    if (CellSelected == 0) return;  // disabled: neither written nor read
    if (WriteMode != 0) StoredBit = BitLineHigh;
    else BitLineHigh = StoredBit;
}

// ---- Page 0: the transistor switch -----------------------------------------------------

namespace {
void dot(int x, int y, OleColor colour) {
    step([&] { DrawDot(x, y, colour); });
}
void resistor(int x, int y, const char* name, OleColor colour, float ohms) {
    step([&] { DrawResistorVertical(x, y, QString::fromLatin1(name), colour, ohms); });
}
void underlined(int x, int y, const char* text, OleColor colour, int size) {
    step([&] { PrintText(x, y, QString::fromLatin1(text), colour, size, Plain, 1); });
}
// The collector current as a fraction, and its value 10 units to the right.
void collectorCurrent(int x, const char* volts, const char* result) {
    // Starts at x so that the result still has a place, at x + 10, if drawing the fraction fails.
    int end = x;
    step([&] {
        end = DrawFraction(x, 230, 8, QStringLiteral("Collector Current"), 12, -1, QString::fromLatin1(volts),
                           QStringLiteral("1kOhms"), Bold);
    });
    label(end + 10, 230, result, 12, Bold);
}
void setCaptionOf(QPushButton& b, const char* text) {
    step([&] { b.setText(QString::fromLatin1(text)); });
}
}  // namespace

void MemoryCells::DrawTransistorSwitchPage() {
    step([&] { setPageCaption(pageTitle(TransistorSwitch)); });
    // The bipolar cell page switches this button on and off with its mode. Page 0 has no use for
    // it, so any state left from there is cleared.
    step([&] { Trigger(2).setEnabled(false); });
    label(30, 270, "Emitter = 0V transistor biased ON. : Emitter = 5V transistor biased OFF.", 9);
    step([&] { DrawTransistor(191, 150, QStringLiteral("T1")); });
    resistor(200, 60, "b", 6, 10000);
    resistor(260, 60, "c", 12, 1000);
    // From (200, 60) this draws the supply rail to x = 300, the emitter lead at x = 260 from y =
    // 180 to 220, and the base lead at x = 200 from y = 150 up to 115. The resistors start on the
    // rail at the same two x positions.
    wire(200, 60, "R100 l40 bd120 d40 bl60 bu70 u35");
    label(310, 45, "Vcc 5V", 0);
    label(455, 43, "Truth Table.", 0);
    hline(260, 115, 30, 0);
    dot(290, 115, 12);
    // One heading to each column, so that the divider keeps between them.
    label(440, 60, "Emitter", 0);
    label(500, 60, "Collector", 0);
    box(423, 40, 140, 64, 8, "B");
    for (int y : {56, 76, 90}) hline(423, y, 140, 8);
    vline(493, 56, 47, 8);
    dot(200, 150, 0);
    dot(260, 60, 0);
    dot(260, 217, 9);
    dot(260, 115, 0);
    label(205, 193, "VBE", 2);
    // The arc runs from about 185 to 265 degrees, round the lower left of the transistor from base
    // to emitter. The two arrow heads below sit at its ends and make it the VBE dimension, so they
    // move with it.
    step([&] { DrawCircle(0, 256, 150, 60, 2, 3.2289f, 4.6251f); });
    step([&] { DrawArrowUp(197, 155, 2, 7); });
    step([&] { DrawArrowRight(254, 197, 2, 7); });

    // The state part: the collector follows the emitter.
    const bool high = Emitter1High != 0;
    // The button names the level that the next press will set, the opposite of the present one.
    setCaptionOf(Trigger(0), high ? "Emitter  0V" : "Emitter  5V");
    // Both rows are printed each time: the row in force in the colours of emitter and collector,
    // the other in colour 8.
    label(450, 77, "0V", high ? 8 : 9);
    label(520, 77, "0V", high ? 8 : 12);
    label(450, 91, "5V", high ? 9 : 8);
    label(520, 91, "5V", high ? 12 : 8);
    // The voltage is the drop across the 1 kOhm collector resistor, not the collector voltage.
    // With the emitter low nearly all of the 5 V lies across it, and 5 V / 1 kOhm = 5 mA; with the
    // emitter high there is no drop and no current.
    collectorCurrent(260, high ? "0V" : "5V", high ? "= 0mA" : "= 5mA");
    label(50, 290,
          high ? "(Zero biased transistor cut-off. Collector volts rise to Vcc.)"
               : "(Forward biased transistor conducts. Collector volts fall, almost to zero.)",
          8);
    label(150, 140, high ? "5V" : "0.6V", 6);
    label(150, 150, "Base.", 6);
    label(300, 120, high ? "5V or logic 1" : "0V or logic 0", 12);
    label(300, 200, high ? "5V or logic 1" : "0V or logic 0", 9);
    underlined(300, 150, high ? "Transistor OFF" : "Transistor ON", 4, 12);
}

// ---- Page 1: the multi-emitter transistor ----------------------------------------------

void MemoryCells::DrawMultiEmitterPage() {
    step([&] { setPageCaption(pageTitle(MultiEmitter)); });
    step([&] { Trigger(2).setEnabled(false); });
    label(30, 270, "Transistor conducts when either or both emitters = 0V.", 4, Bold);
    wire(170, 135, "C0 R40 U13 D26 U13 M+20,-20 U20 BD85 C2 BR15 U20 M-20,-20 L15 R15 c2 BR18 BD12");
    step([&] { DrawWedge(246, 161, 110, 2, 11); });
    wire(212, 145, "C9 f20 D20");
    step([&] { DrawWedge(233, 166, 110, 9, 11); });
    resistor(170, 40, "b", 6, 10000);
    resistor(230, 40, "c", 12, 1000);
    wire(170, 40, "c0 R100 BD60 L40 BL60 BU15 D51");
    terminals({{232, 183}}, 9);
    terminals({{245, 179}}, 2);
    terminals({{270, 100}}, 12);
    label(260, 25, "Vcc 5V", 0);
    label(280, 90, "Collector.", 12);
    label(130, 125, "Base.", 6);
    // Ends short of its emitter's terminal dot at every size.
    label(156, 180, "1st Emitter.", 9);
    label(270, 150, "2nd Emitter.", 2);
    dot(230, 40, 0);
    dot(230, 100, 0);
    label(425, 23, "Table of States.", 0);
    label(388, 43, "Emitter 1.", 9, Plain, 7);
    label(445, 43, "Emitter 2.", 2, Plain, 7);
    label(506, 43, "Collector.", 12, Plain, 7);
    const int rowY[4] = {58, 72, 86, 100};
    for (int r = 0; r < 4; ++r) {
        // The row number is read as two binary digits, emitter 1 being the higher. Row 2 is
        // therefore 5 V and 0 V, and only row 3 gives 5 V at the collector.
        const bool e1 = r >= 2, e2 = r % 2 == 1;
        label(405, rowY[r], e1 ? "5V" : "0V", 8);
        label(465, rowY[r], e2 ? "5V" : "0V", 8);
        label(525, rowY[r], e1 && e2 ? "5V" : "0V", 8);
    }
    box(383, 20, 180, 94, 0, "B");
    for (int y : {36, 56, 70, 84, 98}) hline(383, y, 180, 0);
    vline(441, 36, 78, 0);
    vline(499, 36, 78, 0);
    box(205, 120, 5, 30, 6, "BF");

    // The state part: the collector is the AND of the emitters.
    const bool e1 = Emitter1High != 0, e2 = Emitter2High != 0;
    setCaptionOf(Trigger(0), e1 ? "1st Emitter 0V" : "1st Emitter 5V");
    setCaptionOf(Trigger(1), e2 ? "2nd Emitter 0V" : "2nd Emitter 5V");
    label(200, 195, e1 ? "5V" : "0V", 9);
    label(290, 165, e2 ? "5V" : "0V", 2);
    // Turns the present levels back into a row number by the same weights as the table above. With
    // emitter 1 high and emitter 2 low it is row 2, y = 86, and the labels that follow print over
    // the plain ones in colour.
    const int y = rowY[(e1 ? 2 : 0) + (e2 ? 1 : 0)];
    const bool collector = e1 && e2;
    label(405, y, e1 ? "5V" : "0V", 9);
    label(465, y, e2 ? "5V" : "0V", 2);
    label(525, y, collector ? "5V" : "0V", 12);
    collectorCurrent(230, collector ? "0V" : "5V", collector ? "= 0mA" : "= 5mA");
    label(140, 140, collector ? "5V" : "0.6V", 6);
    label(20, 290,
          collector ? "(Zero Biased transistor cut-off. Collector volts rise to Vcc.)"
                    : "(Forward Biased transistor conducts. Collector volts fall.)",
          1, Bold);
    label(270, 105, collector ? "5V or logic 1" : "0V or logic 0", 12);
}

}  // namespace tavimo
