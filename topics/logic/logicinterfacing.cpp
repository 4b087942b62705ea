/*
 * Four circuit pages share one small state here: the strings InputA and InputB, each holding "1"
 * or "0". A trigger press flips one of them, and the page drawings read them back, either directly
 * as logic levels or through the small functions at the end that turn them into volts, ohms and
 * farads. The sub-topic number picks the drawing, the notes and the visible buttons, so all three
 * must agree on its order. The clock figures run one way, from the threshold constants to the
 * period factor, then to its four-place text, then to the frequency.
 */
#include "topics/logic/logicinterfacing.h"

#include "library/workedvalue.h"
#include "platform/runtimeerror.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"

#include <cmath>

namespace tavimo {

namespace {

TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("LOGIC INTERFACING");
    // The window has no typed values: its settings change through the triggers alone.
    o.valueButtons = 0;
    o.triggers = 3;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::RightToLeft;
    o.drawXOffset = 0;
    o.drawYScale = 1.28f;
    return o;
}

struct Notes {
    const char* paragraphs[4];
};

// Rows follow the sub-topic order used in drawPage. The text is Latin-1, so \xD7 is one byte; a
// hex escape swallows any hex digits after it, so the next character must not be 0-9 or a-f. A row
// with fewer than four paragraphs would end in null pointers.
const Notes NotesOf[LogicInterfacing::SubTopicCount] = {
    {{"Ordinary CMOS and TTL gates switch at thresholds that are not precise. The Schmitt trigger improves "
      "on them.",
      "A Schmitt trigger input has two thresholds: a rising input reads logic 1 only above the upper one "
      "(typically 1.7V), a falling input logic 0 only below the lower one (typically 0.9V). The gap between "
      "them is the hysteresis; the small symbol inside the gate is the hysteresis symbol.",
      "The Schmitt trigger switches over faster, and the Darlington transistor it drives has a high input "
      "impedance, so the gate is hardly loaded.",
      "The Darlington pair, two NPN transistors in one package, has a low output impedance and can drive "
      "high-current loads such as the buzzer."}},
    {{"A load is driven from the output of a NAND gate through a transistor; the supply rail sets the high "
      "level of the load's circuit.",
      "A transistor joined straight to the gate output would draw an excessive base current from the gate: its "
      "base-emitter junction would hold the output near 0.7V. The collector current is set by the supply and the "
      "relay coil.",
      "R1 and R2 form a voltage divider that sets the voltage at the base of the transistor.",
      "Over-driving the transistor into saturation lengthens the time it takes to turn off."}},
    {{"Gates of different logic families may be joined where their voltages and loading allow it.",
      "Special interfacing packages are made for the purpose.",
      "A bipolar transistor conducts once its base-emitter voltage is slightly more than 0.6V.",
      "CMOS runs from a supply of 3V to 15V, and its logic 1 lies near that supply. T1 turns on from about 0.7V "
      "at its base, well below a logic 1, and is off at logic 0. T1 then switches its collector between 0V and "
      "5V, the TTL logic levels."}},
    {{"Clock pulses are needed for timing in logic circuits; the circuit shown is a simple clock pulse "
      "generator, a CMOS Schmitt inverter (such as the 40106) on a 5V supply.",
      "The Schmitt inverter: Input = logic 0 therefore output = logic 1.",
      "C1 charges through R1 until it reaches the upper threshold (typically 2.9V; the thresholds follow the "
      "supply); the output then goes to logic 0 and C1 discharges through R1.",
      "When C1 falls below the lower threshold (typically 1.9V) the output goes back to logic 1 and the cycle "
      "repeats: C1 swings between the two thresholds. R1 and C1 set the number of pulses per second: charging "
      "from 1.9V towards 5V takes ln(3.1/2.1) of R1 \xD7 C1 and discharging from 2.9V towards 0V ln(2.9/1.9), so a "
      "cycle lasts 0.8123 \xD7 R1 \xD7 C1. The CMOS input draws almost no current, so R1 may be megohms; a TTL "
      "input's current through so large an R1 would hold C1 above the lower threshold."}},
};

}  // namespace

LogicInterfacing::LogicInterfacing()
    : TopicWindow(QStringLiteral("LogicInterfacing"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("LOGIC INTERFACING"));
    Picture1->setScaleLeft(PictureLeft);
}

void LogicInterfacing::loadWindow() { Picture1->setScaleLeft(PictureLeft); }

// These repeat the initial values in the class declaration, so change both together.
void LogicInterfacing::restoreDefaults() {
    InputA = QStringLiteral("1");
    InputB = QStringLiteral("0");
}

void LogicInterfacing::setUpSubTopic(int subTopic) {
    ShowTriggerButtons(-1, 0, 0);
    // Pages 1 and 3 are the ones that read InputB and label a second trigger, so the second button
    // belongs to them.
    if (subTopic == 1 || subTopic == 3) ShowTriggerButtons(-1, -1, 0);
}

void LogicInterfacing::drawPage(int subTopic) {
    switch (subTopic) {
    case 0: DrawLogicBufferStage(); break;
    case 1: DrawBipolarTransistorDriver(); break;
    case 2: DrawCmosToTtlInterface(); break;
    case 3: DrawClockPulseGenerator(); break;
    default: break;
    }
}

void LogicInterfacing::fillNotes(int subTopic) {
    // The range check comes first because the sub-topic indexes NotesOf directly.
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic].paragraphs, NoteCoding::Latin1);
}

bool LogicInterfacing::triggerAction(int /*subTopic*/, int index) {
    // Anything other than "1" counts as off and turns to "1", so the strings cannot leave the two
    // states. An index above 1 changes nothing.
    auto toggle = [](QString& s) { s = s == QStringLiteral("1") ? QStringLiteral("0") : QStringLiteral("1"); };
    if (index == 0) toggle(InputA);
    else if (index == 1) toggle(InputB);
    return true;
}

// The CMOS to TTL page writes the voltage across R1 as its own constants, 14.4 and 2.4, which are
// these values less 0.6. Its button texts also name 15V and 3V, so all of them change together.
double LogicInterfacing::inputVoltage() const { return InputA == QStringLiteral("1") ? 15.0 : 3.0; }
// The trigger captions on the clock page spell out the opposite choice of R1 and C1 as fixed text,
// so a new value here needs a new caption there.
double LogicInterfacing::timingResistance() const { return InputA == QStringLiteral("1") ? 10000000.0 : 56000.0; }
double LogicInterfacing::timingCapacitance() const { return InputB == QStringLiteral("1") ? 1e-6 : 2.5e-7; }
double LogicInterfacing::clockPeriodFactor() {
    const double v = ClockSupplyVolts, upper = ClockUpperVolts, lower = ClockLowerVolts;
    // With 5, 2.9 and 1.9 volts this is ln(3.1/2.1) + ln(2.9/1.9) = 0.3895 + 0.4229 = 0.8123. The
    // thresholds must keep 0 < lower < upper < supply, or a logarithm or division breaks down. The
    // waveform drawing also divides by the result to fit a cycle into its width.
    return std::log((v - lower) / (v - upper)) + std::log(upper / lower);
}
// Four places: fewer would move the frequency worked from k off the
// circuit's own at the places it is shown (87.97Hz for 87.93Hz).
QString LogicInterfacing::clockPeriodFactorText() { return DecimalPlacesText(clockPeriodFactor(), 4); }
// Worked from k as the student reads it, so that the frequency shown is the
// one the written figures give.
double LogicInterfacing::clockFrequency() const {
    // For 56000 ohms and 250nF the period is 0.8123 x 0.014 = 0.01137 s, which gives 87.93Hz. At
    // the default 10 megohms it is about 2.03 s, or 0.49Hz.
    return 1.0 / (WorkedNumber(clockPeriodFactorText()) * timingResistance() * timingCapacitance());
}

}  // namespace tavimo
