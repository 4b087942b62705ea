/*
 * Sets up a window of seven logic family pages, holds their titles and notes, and keeps the two
 * input levels the trigger buttons flip. A page number from 0 to 6 is the only link between a
 * title, a row of notes and a case in drawPage, so the three must stay in the same order.
 * loadWindow sets both levels to 0, and triggerAction then flips them one at a time. The drawing
 * methods that drawPage picks from are defined elsewhere.
 */
#include "topics/logic/logicfamilies.h"

#include "platform/runtimeerror.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"

namespace tavimo {

using platform::ignoreErrors;

namespace {

// Builds the options as a free function because the constructor passes them to the base class,
// before the window's own members exist.
TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("LOGIC FAMILIES");
    o.valueButtons = 0;
    // Three triggers are asked for, but only 0 and 1 get a caption in the constructor and an
    // action in triggerAction.
    o.triggers = 3;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::LeftToRight;
    o.drawXOffset = 0;
    o.drawYScale = 1.28f;
    o.proc1ResetsXOffset = true;
    return o;
}

// Indexed by page number. The array size is fixed by SubTopicCount, so a surplus title will not
// compile, while a missing one leaves a null pointer at the end that pageTitle would still read.
const char16_t* const PageTitles[LogicFamilies::SubTopicCount] = {
    u"DL (Diode Logic).",
    u"DTL (Diode-Transistor Logic).",
    u"TTL (Transistor-Transistor Logic).",
    u"ECL (Emitter Coupled Logic).",
    u"I\u00B2L (Integrated Injection Logic).",
    u"MOS (Metal Oxide Semiconductor Logic).",
    u"CMOS (Complementary MOS).",
};

// One row per page in the order of PageTitles, four paragraphs to a row. Adjacent literals join
// into one paragraph and only a comma ends it, so a dropped comma merges two paragraphs and leaves
// the row's last pointer null.
const char16_t* const Notes[LogicFamilies::SubTopicCount][4] = {
    {u"Gates built from discrete components let us measure the voltages and currents inside them. Inputs A "
     u"and B may be applied to either input terminal of a gate.",
     u"In the diode AND gate a LOW on either cathode forward-biases that diode, which pulls the output LOW "
     u"through R1. "
     u"The output levels depend on R1 and on the load, and the LOW output never reaches 0V: it stays one "
     u"diode drop, about 0.6V, above the input.",
     u"In the diode OR gate current through either diode makes a voltage across R2, so a HIGH on any input "
     u"gives a HIGH output. Any number of diode inputs can be added in the same way.",
     u"Switching is never instantaneous. "
     u"Stray capacitance must charge and discharge through the resistors, which rounds the edges of the "
     u"switching waveform, so diode logic is kept to slow uses such as a burglar alarm."},
    {u"Adding the output transistor T1 overcomes the limits of diode logic: the output can sink current and "
     u"its levels are close to 0V and 5V.",
     u"With the transistor's inversion the gate becomes a NAND gate with realistic logic levels.",
     u"A LOW on either input pulls the diode junction LOW. D3 and D4 lose their forward bias, no base current "
     u"reaches T1, T1 turns off and R3 pulls the output HIGH.",
     u"With both inputs HIGH the current through R1, D3 and D4 flows into the base of T1, which turns on and "
     u"takes the output LOW. Otherwise R2 holds the base of T1 LOW so that it stays off."},
    {u"The multi-emitter transistor T1 saturates when either of its emitters is taken LOW. The diodes D1 and "
     u"D2 protect the inputs against negative voltages.",
     u"Only when both emitters are HIGH does T1 stop conducting through its emitters: the input stage is a "
     u"multi-input AND.",
     u"With T1 saturated, T2 and T4 are off and T3 pulls the output HIGH, so the whole gate is a NAND gate.",
     u"With both inputs HIGH, current flows through the base-collector junction of T1 into T2, which "
     u"saturates, turning T3 off and T4 on and taking the output LOW."},
    {u"Emitter-coupled logic is built for speed and works with negative voltages. Adding 5V to every voltage "
     u"shown may make the circuit easier to follow.",
     u"T1, T2 and T3 form a differential amplifier with a reference of -1V on the base of T3. Its "
     u"transistors never saturate, which keeps switching fast.",
     u"The circuit is an OR function followed by an inverter, a NOR gate. With both inputs LOW (-1.6V), T1 "
     u"and T2 are cut off, T3 conducts and the output is HIGH.",
     u"Either input HIGH (-0.6V) raises the current in R2 and the voltage at the emitters, which turns T3 off "
     u"and takes the output LOW."},
    {u"Integrated injection logic is used in large-scale integrated circuits: it needs no resistors and uses "
     u"very little power.",
     u"Its inputs and outputs are best thought of as impedances: an open circuit is a 1 and a low impedance "
     u"is a 0, which is why the inputs are shown as switches.",
     u"T1 and T2 are PNP transistors working as constant-current generators that feed the bases of T3 and T4. "
     u"A closed switch diverts that current away from the base.",
     u"Opening S1 or S2 lets the current turn T3 or T4 on and pull the output LOW, a NOR function of the "
     u"inputs. Only the external resistor pulls the output HIGH in I\u00B2L gates."},
    {u"MOS transistors come in n-channel and p-channel types; this topic uses n-channel devices.",
     u"MOS logic needs no resistors and uses little power, but it is slower than bipolar logic.",
     u"The NAND gate has two transistors in series, T2 and T3, with T1 as the load in place of a resistor: "
     u"only both inputs HIGH connect the output to 0V.",
     u"The NOR gate has T5 and T6 in parallel with T4 as the load. The load transistors T1 and T4 are made "
     u"to conduct less heavily than the switching transistors, so that the output can be pulled LOW."},
    {u"CMOS pairs p-channel and n-channel devices, so that one transistor of each pair is off whatever the "
     u"input, and almost no current flows from the supply.",
     u"The pairs are T1 and T3, T2 and T4, and T5 and T6. The buffered output stage makes the whole gate an "
     u"AND gate.",
     u"T3 and T4 in series with T1 and T2 in parallel give the NAND function: only both inputs HIGH take the "
     u"NAND node LOW.",
     u"The inverter T5, T6 is the simplest complementary pair: it inverts the NAND output and buffers the "
     u"gate's output."},
};

}  // namespace

// The base class is built first, so the triggers captioned in the body rely on the trigger count
// already given in the options.
LogicFamilies::LogicFamilies() : TopicWindow(QStringLiteral("LogicFamilies"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("LOGIC FAMILIES"));
    Trigger(0).setText(QStringLiteral("Input A"));
    Trigger(1).setText(QStringLiteral("Input B"));
}

// Gives an empty string for a page outside 0 to 6, so the table is not read past its ends.
QString LogicFamilies::pageTitle(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromUtf16(PageTitles[subTopic]);
}

// Both inputs start LOW, whatever they were before.
void LogicFamilies::loadWindow() {
    LevelA = 0;
    LevelB = 0;
}

// The setup is the same for every page, so the number is ignored. LevelA and LevelB are left alone
// here, so this step does not reset the inputs.
void LogicFamilies::setUpSubTopic(int /*subTopic*/) { ShowTriggerButtons(-1, -1, 0); }

// A new page needs a case here as well as a title and a row of notes; a number without a case
// draws nothing.
void LogicFamilies::drawPage(int subTopic) {
    switch (subTopic) {
    case 0: DrawDiodeLogic(); break;
    case 1: DrawDiodeTransistorLogic(); break;
    case 2: DrawTransistorTransistorLogic(); break;
    case 3: DrawEmitterCoupledLogic(); break;
    case 4: DrawIntegratedInjectionLogic(); break;
    case 5: DrawMOSLogic(); break;
    case 6: DrawCMOSLogic(); break;
    default: break;
    }
}

// For a page out of range setNotes is not called at all, rather than called with an empty set.
void LogicFamilies::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(Notes[subTopic]);
}

// Flips one input between 0 and -1, where -1 stands for HIGH. From 0, pressing trigger 0 twice
// takes LevelA to -1 and back to 0, with LevelB untouched. Any nonzero level goes to 0, so the
// test does not depend on the exact value.
bool LogicFamilies::triggerAction(int /*subTopic*/, int index) {
    if (index == 0) LevelA = LevelA != 0 ? 0 : -1;
    else if (index == 1) LevelB = LevelB != 0 ? 0 : -1;
    // The result is true for every index, including 2, which changes neither level.
    return true;
}

}  // namespace tavimo
