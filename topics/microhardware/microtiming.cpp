/*
 * Shows a crystal oscillator with a divide-by-2 flip-flop as a running animation, and a capacitor
 * reset circuit worked by a switch. On the clock page two timers take turns: one tick shows the
 * inverter levels reversed, the other advances the flip-flop and adds a cycle to the waveform
 * strip, and each tick starts the other timer and stops its own. On the reset page the button
 * flips the switch, and the graph, levels and caption are drawn again from that flag. Animation
 * and switch state live in members, so a full redraw rebuilds the picture as it stood.
 */
#include "topics/microhardware/microtiming.h"

#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/components.h"
#include "library/draw.h"
#include "library/gates.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/runtimeerror.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "topics/microhardware/instructions_timers.h"

#include <cmath>

namespace tavimo {

using platform::ignoreErrors;

namespace {

// There are no value buttons, as neither page takes an entry. Three triggers are set up, but
// setUpSubTopic shows the first one on the reset page and none on the clock page.
TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("MICROPROCESSOR TIMING");
    o.valueButtons = 0;
    o.triggers = 3;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::RightToLeft;
    o.drawXOffset = 0;
    o.drawYScale = 1.28f;
    o.xOffsetAfterPage = std::int16_t(0);
    o.yScaleAfterPage = 1.28f;
    o.proc1ResetsXOffset = true;
    o.triggerSetsPicture = true;
    return o;
}

const char* const PageTitles[MicroTiming::SubTopicCount] = {
    "Microprocessor Clock.",
    "Microprocessor Reset Circuit.",
};

// Heights of Picture1 (pixels) with and without the button panel.
constexpr int PictureHeightWithPanel = 409;
// The picture is 80 pixels taller when the button panel is hidden, and so takes up the room the
// panel leaves.
constexpr int PictureHeightAlone = 489;

// The waveform strip of the clock page: cycles from x 230 to 510, then again.
constexpr int WaveStart = 200;
// WaveX is stepped before a cycle is drawn, so the cycles start at 230, 260 and so on up to 500.
// As 500 is above this limit, the next step begins a new strip: ten cycles to a strip.
constexpr int WaveLast = 480;
// This must match the width of the cycle in drawCycle, where each edge falls 30 units after the
// same edge of the cycle before.
constexpr int WaveStep = 30;

void drawLevel(int x, int y, bool high, platform::OleColor colour) {
    ignoreErrors([&] {
        if (high) DrawLogic1Box(x, y, colour);
        else DrawLogic0Box(x, y, colour);
    });
}

void drawCommands(float x, float y, const char* commands) {
    ignoreErrors([&] { DrawCommandString(x, y, QString::fromLatin1(commands)); });
}

void printAt(int x, int y, const char* text, platform::OleColor colour, int bold = 0, int mode = 0) {
    ignoreErrors([&] { PrintText(x, y, QString::fromLatin1(text), colour, 8, bold, mode); });
}

// Plots a capacitor curve point by point on the picture itself.
void plotCurve(double (*curveY)(float), double x0, double xPerT, platform::OleColor colour) {
    // PSet works on the picture itself, past the drawing helpers, so the vertical scale is applied
    // by hand below and x0 must already include whatever offset is wanted. Without a current
    // picture nothing is plotted.
    platform::PictureBox* picture = CurrentPicture.data();
    if (!picture) return;
    const OleColor c = ColourFromCode(colour);
    // The step of 0.01 gives about 160 points, which at 50 units per t are half a unit apart and
    // look like a solid line.
    for (float t = 0; t <= 1.6f; t += 0.01f)
        ignoreErrors([&] { picture->PSet(x0 + xPerT * t, curveY(t) * DrawYScale, c); });
}

// Each page has four places; the reset page has three notes, and the null pointer marks the fourth
// as empty. fillNotes passes the text on as UTF-8.
const char* const NotesOf[MicroTiming::SubTopicCount][4] = {
    {"The thousands of circuits inside a microprocessor must work in step, and keeping them synchronised "
     "needs clock pulses. Quartz-crystal oscillators give the precise timing that is needed.",
     "This circuit uses two logic inverters with a quartz crystal in the feedback path. At its resonant "
     "frequency the crystal is a low-impedance path, and the positive feedback makes the circuit oscillate.",
     "A computer needs several clock frequencies. They come from one master oscillator divided down, so "
     "that they all stay synchronised; here a flip-flop divides the 2 MHz clock by 2.",
     "Crystals are cut for particular uses, such as the 26.995 and 27.145 MHz pairs of radio-controlled "
     "models, where the channel is changed by plugging in another pair. Ceramic resonators are a cheaper "
     "alternative, and ceramic filters of high Q are also made."},
    {"When a computer is switched on all its circuits must start together, with their registers cleared "
     "to logic zero. This needs a reset circuit, in hardware or in software.",
     "The switch reset: at switch-on, with S1 open, the capacitor charges through R1 until the threshold "
     "of the first Schmitt-trigger inverter is reached. The first inverter's output, Reset, then goes to "
     "0 and the second's, NOT Reset, to 1: the reset is over and the processor runs.",
     "Manual reset: closing S1 discharges the capacitor, so Reset goes to 1 and NOT Reset to 0, holding "
     "the processor in reset; releasing it lets the capacitor charge again. Switch contacts bounce and "
     "would give several reset pulses, so a de-bounce circuit (often a flip-flop) is added.",
     nullptr},
};

}  // namespace

MicroTiming::MicroTiming() : TopicWindow(QStringLiteral("MicroTiming"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("MICROPROCESSOR TIMING"));
    ignoreErrors([&] { Trigger(0).setText(QStringLiteral("Reset")); });
    // The callbacks hold this window's pointer. The first timer of the pair drives the reversed
    // levels and the second drives the clock step, so swapping them would swap the two halves of
    // the animation.
    const SecondTimers timers = makeSecondTimers(Picture1, [this] { Timer1_Timer(); }, [this] { Timer2_Timer(); });
    Timer1 = timers.first;
    Timer2 = timers.second;
}

QString MicroTiming::pageTitle(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(PageTitles[subTopic]);
}

// The curve is 1 - 10^-t, turned over because y counts downwards. At t 0 it gives 155 + 125 = 280,
// near the foot of the graph, and at t 1.6 about 231.
double MicroTiming::chargeY(float t) { return 155 + 50 * (2.5 - (1 - std::pow(10.0, -static_cast<double>(t)))); }

// The falling counterpart of chargeY: 108 + 125 = 233 at t 0 and about 282 at t 1.6. The different
// base makes its start lie close to where the charging curve ends.
double MicroTiming::dischargeY(float t) {
    return 108 + 50 * (2.5 + (1 - std::pow(10.0, -static_cast<double>(t))));
}

// ---- The topic protocol ------------------------------------------------------------

void MicroTiming::setTimers(bool on) {
    // Both are switched on together, but from the first clock-page tick on they alternate, because
    // each tick stops its own timer and starts the other.
    Timer1->setEnabled(on);
    Timer2->setEnabled(on);
}

// Button panel, picture height and timers are switched together for the page chosen. WaveX,
// DividerState and SwitchOpen are left alone, so the strip and the switch are as they were when
// the page is opened again.
void MicroTiming::setUpSubTopic(int subTopic) {
    const bool reset = subTopic == 1;
    if (reset) ignoreErrors([] { ShowTriggerButtons(-1, 0, 0); });
    Panel3D1->setVisible(reset);
    ignoreErrors([&] {
        Picture1->resize(Picture1->width(), reset ? PictureHeightWithPanel : PictureHeightAlone);
    });
    if (!reset) ignoreErrors([] { ShowTriggerButtons(0, 0, 0); });
    // The chain starts in the same phase that ClockStep leaves it in, so the first picture agrees
    // with a cycle just drawn.
    if (!reset) ChainFirstHigh = true;
    setTimers(!reset);
}

void MicroTiming::drawPage(int subTopic) {
    switch (subTopic) {
    case 0: DrawClockPage(); break;
    case 1: DrawResetPage(); break;
    default: break;
    }
}

void MicroTiming::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic], NoteCoding::Utf8);
}

// The test for the sub-topic matters because the same trigger index exists on both pages; on the
// clock page a trigger does nothing.
bool MicroTiming::triggerAction(int subTopic, int index) {
    if (subTopic == 1 && index == 0) ResetSetAction();
    return false;
}

// This starts the timers whichever page is open. The ticks ask for the current sub-topic
// themselves, so on the reset page they draw nothing.
void MicroTiming::activated() { setTimers(true); }

void MicroTiming::deactivated() { setTimers(false); }

// ---- The clock page -------------------------------------------------------------------

void MicroTiming::showChainLevels(bool first) {
    // Each inverter reverses the level before it, so the three boxes alternate: a high first box
    // gives 1, 0, 1, a low one 0, 1, 0.
    drawLevel(90, 130, first, 1);
    drawLevel(180, 130, !first, 1);
    drawLevel(280, 130, first, 1);
}

void MicroTiming::DrawClockPage() {
    ignoreErrors([&] { setPageCaption(pageTitle(0)); });

    // The oscillator: three inverters with the crystal in the feedback path.
    for (int x : {75, 158, 263}) ignoreErrors([&] { DrawGateNOT(x, 150); });
    ignoreErrors([] { DrawLine(0, 155, 60, 0, 4, 10, 8, QStringLiteral("BF")); });
    ignoreErrors([] { DrawLine(0, 164, 55, 0, 6, 20, 0, QStringLiteral("B")); });
    ignoreErrors([] { DrawLine(0, 175, 60, 0, 4, 10, 8, QStringLiteral("BF")); });
    printAt(150, 30, "Xtal 1", 8);
    printAt(150, 40, "2MHz", 8);
    ignoreErrors([] { DrawResistor(92, 110, QStringLiteral("1"), 4, 1500); });
    ignoreErrors([] { DrawResistor(178, 110, QStringLiteral("2"), 4, 2700); });
    ignoreErrors([] { DrawCapacitorVertical(40, 200, QStringLiteral("1"), 9, 0.0000000001); });
    ignoreErrors([] { DrawResistorVertical(100, 195, QStringLiteral("3"), 4, 15000); });
    ignoreErrors([] { DrawGround(70, 260); });

    // The divide-by-2 flip-flop.
    ignoreErrors([] { DrawLine(0, 390, 110, 0, 75, 75, 2, QStringLiteral("BF")); });
    ignoreErrors([] { DrawLine(0, 390, 110, 0, 75, 75, 10, QStringLiteral("B")); });
    printAt(393, 120, "J", 15);
    printAt(400, 144, "CP", 15);
    printAt(393, 162, "K", 15);
    printAt(452, 120, "Q", 15);
    printAt(452, 162, "Q", 15, 0, 2);
    ignoreErrors([] { DrawCircle(0, 384, 150, 4, 0); });
    ignoreErrors([] { DrawCircle(0, 425, 190, 4, 0); });
    printAt(350, 65, "+5V", 12);

    // In these strings n draws a move and returns to its start, and b moves without drawing. From
    // (40, 190) this path goes down to the capacitor, right to x 100, skips 50 units for the
    // resistor R3, and comes back along y 260 to the ground at x 70.
    drawCommands(40, 190, "c0 nd12 r60 d10 bd50 d10 l60 nu20 r30");
    // The feedback loop: up from y 190 to 65, right to x 155, a jump of 25 over the crystal, then
    // on to x 265 and down to the third inverter. The branches drawn with n lead to the two
    // resistors and the first inverter.
    drawCommands(70, 190, "c0 u40 nr30 u40 nr25 u45 r85 br25 r85 d45 nl25 d40 l20 r40");
    drawCommands(183, 110, "c0 l20 r10 d40");
    drawCommands(350, 80,
                 "c0 r20 l10 d45 nr30 d25 c0 r21 br10 bu4 c15 m+8,4 m-8,4 c0 bu4 bl31 d20 nr29 d45 r65 u21 "
                 "br40 bu68 c4 nr60 bd42 r20");
    // Taps the 2 MHz signal in front of the flip-flop: from (345, 150) down to y 225 and right to
    // x 525, just short of the output arrow at 530.
    drawCommands(345, 150, "c0 d75 r180");

    // The two outputs.
    ignoreErrors([] { DrawArrowRight(530, 125, 4, 8); });
    ignoreErrors([] { DrawArrowRight(530, 225, 1, 8); });
    printAt(550, 120, "1 MHz", 4);
    printAt(550, 220, "2 MHz", 1);

    showChainLevels(ChainFirstHigh);
    // Rebuilds the strip from WaveX and DividerState, so a redraw in the middle of the animation
    // does not lose the cycles already shown.
    drawWaveStrip();
    for (const QPoint at : {QPoint(70, 110), QPoint(70, 150), QPoint(70, 190), QPoint(70, 260), QPoint(173, 110),
                            QPoint(173, 150), QPoint(265, 110), QPoint(265, 150), QPoint(360, 80), QPoint(360, 125),
                            QPoint(360, 170), QPoint(345, 150)})
        ignoreErrors([&] { DrawDot(at.x(), at.y(), 0); });
    // The timers run with the page's choice and while the window is active;
    // a redraw leaves them as they are.
}

void MicroTiming::drawStripLeadIns() {
    ignoreErrors([] { DrawLine(0, 215, 255, 0, 15, 0, 1, QString()); });
    ignoreErrors([] { DrawLine(0, 215, 290, 0, 30, 0, 4, QString()); });
    printAt(190, 240, "2 MHz", 1);
    printAt(190, 275, "1 MHz", 4);
}

// The blue 2 MHz trace rises 15 units after x, and the red 1 MHz trace changes at the same place:
// x - 15 + 30 = x + 15. Both run on to x + 45, over the first 15 units of the next cycle, so
// neighbouring cycles join without a gap.
void MicroTiming::drawCycle(int x, bool rising) {
    drawCommands(x, 255, "c1 r15 u15 r15 d15 r15");
    if (rising) drawCommands(x - 15, 290, "c4 br30 u15 r30");
    else drawCommands(x - 15, 275, "c4 r30 d15 r30");
}

void MicroTiming::drawDividerLevels(bool q) {
    drawLevel(480, 110, q, 4);
    drawLevel(480, 155, !q, 4);
}

void MicroTiming::drawWaveStrip() {
    // The first cycle stands one step after WaveStart, at 230. A smaller WaveX means that no cycle
    // has been drawn yet, and then the strip stays empty.
    const int first = WaveStart + WaveStep;
    if (WaveX < first || WaveX > WaveLast + WaveStep) return;
    drawStripLeadIns();
    // The flip-flop toggled on every cycle: Q stands as the last cycle left
    // it, and each cycle before that one rose where the next one fell.
    const bool q = DividerState != 0;
    // Works back from the newest cycle. With WaveX 290 and Q high, the cycle at 290 is 0 steps
    // back and rises, 260 is one step back and falls, and 230 is two steps back and rises.
    for (int x = first; x <= WaveX; x += WaveStep) drawCycle(x, ((WaveX - x) / WaveStep) % 2 == 0 ? q : !q);
    drawDividerLevels(q);
}

void MicroTiming::ClockStep() {
    // Tested before WaveX moves on. After the cycle at 500 it is true, so WaveX goes back to 200
    // and the step below makes it 230.
    const bool newStrip = WaveX < WaveStart || WaveX > WaveLast;
    if (newStrip) WaveX = WaveStart;
    WaveX += WaveStep;
    // The flip-flop toggles on the rising edge of the 2 MHz cycle.
    const bool rising = DividerState == 0;
    // The new state is the opposite of the old one, and rising says which way it went. The same
    // value serves below as the direction of the red edge and as the level of Q.
    DividerState = platform::toFlag(rising);
    ChainFirstHigh = true;

    // The strip is cleared only when a new one starts; other steps add their cycle to those
    // already on the picture. It has to come before the lead-ins, which lie inside the cleared
    // area.
    if (newStrip) ignoreErrors([] { DrawLine(0, 180, 238, 0, 450, 55, 15, QStringLiteral("BF")); });
    drawStripLeadIns();
    showChainLevels(true);
    drawCycle(WaveX, rising);
    drawDividerLevels(rising);
}

// The ticks draw at the page's own drawing values, whatever another window
// left in them while this one was inactive.
void MicroTiming::beginTick() {
    CurrentPicture = Picture1;
    DrawXOffset = 0;
    DrawYScale = 1.28f;
}

void MicroTiming::Timer1_Timer() {
    // Made before beginTick changes the shared drawing values and kept to the end of the tick; the
    // two lines must stay in this order.
    const TickDrawingState restored;
    beginTick();
    // Starting from -1 means that an error while asking for the sub-topic counts as not being on
    // the clock page, and the tick ends without drawing.
    int sub = -1;
    ignoreErrors([&] { sub = currentSubTopic(); });
    if (sub != 0) return;
    ChainFirstHigh = false;
    showChainLevels(false);
    // Hands over to the other timer, whose tick performs the clock step and hands back.
    Timer2->setEnabled(true);
    Timer1->setEnabled(false);
}

void MicroTiming::Timer2_Timer() {
    CurrentForm = this;
    const TickDrawingState restored;
    beginTick();
    ignoreErrors([&] {
        if (currentSubTopic() == 0) ClockStep();
    });
    // Outside the error guard and the page test, so the hand-over takes place even if the clock
    // step fails or another page is open.
    Timer1->setEnabled(true);
    Timer2->setEnabled(false);
}

// ---- The reset page ------------------------------------------------------------------------

void MicroTiming::DrawResetPage() {
    ignoreErrors([&] { setPageCaption(pageTitle(1)); });

    // Two Schmitt-trigger inverters, each marked with its hysteresis loop.
    ignoreErrors([] { DrawGateNOT(282, 150); });
    ignoreErrors([] { DrawGateNOT(402, 150); });
    // The loop marks stand 42 units right of each inverter's x, 282 and 402, and so fall inside
    // the gate symbols drawn just before.
    drawCommands(324, 145, "c15 r7 d10 nr3 l5 u10");
    drawCommands(444, 145, "c15 r8 d10 nr3 l5 u10");

    // The first inverter gives Reset, the second Reset-bar.
    printAt(530, 105, "Reset", 5);
    // Mode 2 puts a bar over the word, which marks the second output as the inverse of the first.
    printAt(530, 134, "Reset", 6, 0, 2);
    ignoreErrors([] { DrawArrowRight(535, 120, 0, 8); });
    ignoreErrors([] { DrawArrowRight(535, 150, 0, 8); });

    ignoreErrors([] { DrawCapacitorVertical(200, 190, QStringLiteral("1"), 9, 0.0001); });
    ignoreErrors([] { DrawResistorVertical(210, 80, QStringLiteral("1"), 4, 15000); });
    ignoreErrors([] { DrawResistor(70, 150, QStringLiteral("2"), 2, 100); });
    drawCommands(150, 70, "d30 r12 d1 l24 u1 r12 m+12,20 l24 m+12,-20 bd20 d30");
    printAt(117, 100, "D1", 8);
    printAt(155, 88, "k", 8);
    printAt(155, 118, "a", 8);
    printAt(130, 55, "+5V", 4);
    printAt(180, 265, "0V", 0);
    ignoreErrors([] { DrawGround(130, 264); });

    // The b moves leave gaps for the parts: 40 down at x 210 for R1, 50 across along y 150 for R2,
    // and 33 down at x 30 for S1. That last gap, from y 190 to 223, holds the contacts that
    // DrawSwitch puts at 192 and 222.
    drawCommands(120, 70,
                 "c0 r30 nd20 r80 l20 d20 bd40 d20 nr100 l10 nd40 l50 nu20 l20 bl50 l20 l30 d40 bd33 d40 r30 r140 "
                 "nu30 r40");
    // Carries the first inverter's output, which is also the second's input, up to y 120 and right
    // to the Reset arrow.
    drawCommands(378, 150, "c0 nr50 u30 r150 bd30 l30");

    // S1 as the student left it.
    ignoreErrors([&] { DrawSwitchState(); });

    for (const QPoint at : {QPoint(150, 70), QPoint(210, 70), QPoint(150, 150), QPoint(210, 150), QPoint(200, 150),
                            QPoint(130, 263), QPoint(200, 263), QPoint(378, 150)})
        ignoreErrors([&] { DrawDot(at.x(), at.y(), 0); });
}

void MicroTiming::ResetSetAction() {
    CurrentForm = this;
    CurrentPicture = Picture1;
    // Flipped before the drawing, which takes the switch, button caption, curves and levels from
    // this one flag.
    SwitchOpen = platform::toFlag(SwitchOpen == 0);
    DrawSwitchState();
}

// Runs both for a full redraw and for a button press on the standing picture. It therefore starts
// by filling the graph area, which removes the curves and captions of the other state.
void MicroTiming::DrawSwitchState() {
    // The graph of the capacitor voltage.
    ignoreErrors([] { DrawLine(0, 380, 200, 0, 250, 100, 9, QStringLiteral("BF")); });
    ignoreErrors([] { DrawLine(0, 400, 285, 0, 200, 0, 15, QString()); });
    ignoreErrors([] { DrawLine(0, 400, 235, 0, 0, 50, 15, QString()); });
    printAt(390, 235, "+", 15);

    ignoreErrors([&] { DrawSwitch(30, 220, SwitchOpen, QStringLiteral("S1")); });

    const bool open = SwitchOpen != 0;
    // The caption depends on the state after the press: open gives "Reset", since the next press
    // closes S1, and closed gives "Set".
    ignoreErrors([&] { Trigger(0).setText(open ? QStringLiteral("Reset") : QStringLiteral("Set")); });
    // Drawn in both states, so that a discharge is seen to follow a charge. At t 1.6 it ends at x
    // 402 + 80 = 482.
    plotCurve(&chargeY, 402, 50, 11);
    if (open) {
        printAt(410, 210, "Capacitor", 11);
        printAt(410, 220, "Charging.", 11);
    } else {
        // Starts at x 482, where the charging curve stops, and at 20 units per t ends at 514, so
        // the discharge looks steeper.
        plotCurve(&dischargeY, 482 + DrawXOffset, 20, 14);
        printAt(510, 255, "Capacitor", 14);
        printAt(510, 265, "Discharging.", 14);
    }
    // The Schmitt input and the two inverter outputs.
    drawLevel(250, 130, open, 1);
    // The inverter levels follow from the input: with S1 open and the capacitor charged, input 1
    // gives Reset 0 and the barred output 1; with S1 closed the three are 0, 1, 0.
    drawLevel(470, 105, !open, 1);
    drawLevel(520, 155, open, 1);

    // The threshold lies at y 250. The charging curve crosses it where 10^-t is 0.4, at t of about
    // 0.4, which is x 422.
    ignoreErrors([] { DrawLine(2, 400, 250, 0, 120, 0, 10, QString()); });
    // On two lines, the second where the one line stood: at the first Scale
    // Up step the one line runs past the graph's right edge.
    printAt(495, 225, "Schmitt input", 10);
    printAt(495, 235, "threshold.", 10);
}

void MicroTiming::DrawSwitch(int x, int y, platform::Flag state, const QString& name) {
    // The cleared area takes in the "Reset." beside the switch, to its end
    // at the first Scale Up step.
    ignoreErrors([&] { DrawLine(0, x - 15, y - 30, 0, 82, 33, 15, QStringLiteral("BF")); });
    // The lever runs from the upper contact down 30 units. Closed, it ends on the lower contact
    // straight below; open, its end swings 12 units to the left and misses it.
    ignoreErrors([&] { DrawLine(12, x, y - 28, 0, state != 0 ? -12 : 0, 30, 2, QString()); });
    // The contacts are drawn after the lever so that their circles lie on top of its ends.
    ignoreErrors([&] { DrawCircle(-2, x, y - 28, 4, 4); });
    ignoreErrors([&] { DrawCircle(-2, x, y + 2, 4, 4); });
    ignoreErrors([&] { PrintText(x - 25, y - 18, name, 4, 8, 0); });
    // The position is fixed and does not follow x and y. For the switch at (30, 220) the text lies
    // inside the area cleared above, so it has to be printed again each time.
    printAt(50, 200, "Reset.", 12, -1);
}

}  // namespace tavimo
