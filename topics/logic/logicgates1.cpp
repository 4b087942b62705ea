/*
 * Runs a topic window of twelve logic gate pages around two input levels, each held as -1 or 0. A
 * sub-topic number selects the trigger buttons, the horizontal offset, the drawing method and the
 * notes, so these choices must stay in step when pages are added or moved. The trigger buttons
 * flip the levels, and two caption helpers name the buttons either as switches or as logic inputs.
 */
#include "topics/logic/logicgates1.h"

#include "platform/runtimeerror.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"

namespace tavimo {

using platform::ignoreErrors;

namespace {

TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("LOGIC GATES 1");
    o.valueButtons = 0;
    o.triggers = 3;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::RightToLeft;
    // The same 50 is returned by pageXOffset for every page but the last, so change the two
    // together.
    o.drawXOffset = 50;
    o.drawYScale = 1.28f;
    o.proc1ResetsXOffset = true;
    return o;
}

// Shared by the notes of sub-topics 5 and 11. An example of the rule: 1 AND 0 is 0, and inverting
// the inputs of an OR gives 0 OR 1 = 1, which inverted is 0 again.
const char* const Tip = "Tip. AND to OR or reverse. Change the gate type and invert the inputs and outputs.";

// Unused paragraph slots are null, and an entry has room for at most four.
struct Notes {
    const char* paragraphs[4];
};

// The entries are found by position, in the order of the cases in drawPage, so a new page needs
// its notes at the same index.
const Notes NotesOf[LogicGates1::SubTopicCount] = {
    {{"Two push switches wired in parallel show the OR function: pressing S1 or S2 lights the lamp, and it "
      "stays lit with both switches closed. The lamp goes out only when both switches are open.",
      "An open switch stands for logic 0 and a closed switch for logic 1; the lamp lit is a 1 at the output.",
      nullptr, nullptr}},
    {{"Two push switches wired in series show the AND function: the lamp lights only when S1 and S2 are both "
      "closed.",
      nullptr, nullptr, nullptr}},
    {{"The AND gate symbol is driven by two switches with pull-down resistors. While a switch is open its "
      "resistor holds the gate input low (logic 0); closing the switch pulls the input up to +5V (logic 1).",
      "Use the truth table: which one input condition gives a high output?", nullptr, nullptr}},
    {{"The same circuit with an OR gate demonstrates the OR function. Use the truth table to find the "
      "conditions that give a high output.",
      "Compare it with the switches in parallel of the simple OR logic function.", nullptr, nullptr}},
    {{"A NAND gate is an AND gate whose output is inverted: compare its truth table with the AND gate's, row "
      "by row, and every output is the opposite.",
      "Can you design a circuit of switches and a lamp that demonstrates the NAND function?", nullptr,
      nullptr}},
    {{"A NOR gate is an OR gate whose output is inverted.",
      "NOR is one of the most useful gates: it can be wired to work as an AND gate or as an inverter, so a "
      "whole circuit can be built from NOR gates alone.",
      Tip, "Compare the truth tables of the OR and NOR gates."}},
    {{"The NOT gate is an inverter: its output is always the opposite of its input, and two inverters in "
      "series give back the input.",
      "In the picture a NAND gate with its inputs strapped together works as an inverter. The usual inverter "
      "symbols are drawn beside it.",
      nullptr, nullptr}},
    {{"The exclusive OR gate gives a 1 only when one input is high, not when both are.",
      "The next sub-topic shows how the exclusive OR function can be made from other gates.", nullptr,
      nullptr}},
    {{"OR, AND and NAND gates together perform the exclusive OR function, as a truth table of the circuit "
      "proves.",
      "The symbols are + for OR, a dot for AND, a bar over a term for NOT, and a circled plus, written [+] "
      "here, for exclusive OR.",
      "This notation is Boolean algebra, which is used to describe and simplify logic circuits.", nullptr}},
    {{"An OR gate can be built from three NAND gates: two working as inverters and one combining their "
      "outputs.",
      "The Boolean expression of every input and output is shown beside the circuit.", nullptr, nullptr}},
    {{"A circuit of mixed gates. Work out the level at each node for every pair of inputs.",
      "Build the truth table of the circuit: could one or two gates do the same job?", nullptr, nullptr}},
    {{"Six NAND gates together perform one function of A and B.",
      "Work out which function it is with a truth table, then see whether other gate types would make the "
      "circuit simpler.",
      Tip, nullptr}},
};

}  // namespace

LogicGates1::LogicGates1() : TopicWindow(QStringLiteral("LogicGates1"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("LOGIC GATES 1"));
}

// The inputs start out different, A true and B false, so an OR page begins with a 1 at its output
// and an AND page with a 0.
void LogicGates1::restoreDefaults() {
    LevelA = -1;
    LevelB = 0;
}

void LogicGates1::setUpSubTopic(int subTopic) {
    // The NOT gate has one input, so its page shows only the first button. The third button stays
    // hidden on all pages.
    if (subTopic == 6) ShowTriggerButtons(-1, 0, 0);
    else ShowTriggerButtons(-1, -1, 0);
}

// Only the six NAND circuit of sub-topic 11 starts at the left edge, without the usual offset of
// 50.
std::int16_t LogicGates1::pageXOffset(int subTopic) const { return subTopic == 11 ? 0 : 50; }

void LogicGates1::drawPage(int subTopic) {
    switch (subTopic) {
    case 0: DrawSimpleOrLogic(); break;
    case 1: DrawSimpleAndLogic(); break;
    case 2: DrawAndGateFunction(); break;
    case 3: DrawOrGateFunction(); break;
    case 4: DrawNandGateFunction(); break;
    case 5: DrawNorGateFunction(); break;
    case 6: DrawNotGateFunction(); break;
    case 7: DrawXorGateFunction(); break;
    case 8: DrawEquivalentXorCircuit(); break;
    case 9: DrawOrFromNandGates(); break;
    case 10: DrawMixedLogicAnalysis1(); break;
    case 11: DrawLogicAnalysis2(); break;
    default: break;
    }
}

void LogicGates1::fillNotes(int subTopic) {
    // The range check guards the array index: a negative number or one past the last page leaves
    // the notes untouched.
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic].paragraphs, NoteCoding::Latin1);
}

bool LogicGates1::triggerAction(int /*subTopic*/, int index) {
    // Index 0 flips A and index 1 flips B: -1 becomes 0 and anything else becomes -1. Another
    // index changes no level, yet the result is still true.
    if (index == 0) LevelA = LevelA == -1 ? 0 : -1;
    else if (index == 1) LevelB = LevelB == -1 ? 0 : -1;
    return true;
}

void LogicGates1::setSwitchCaptions() {
    // The caption names what the next press will do, not the present state: a closed S1 reads
    // "Open S1". It therefore has to be set again after each change of level.
    ignoreErrors([&] { Trigger(0).setText(a() ? QStringLiteral("Open S1") : QStringLiteral("Close S1")); });
    ignoreErrors([&] { Trigger(1).setText(b() ? QStringLiteral("Open S2") : QStringLiteral("Close S2")); });
}

void LogicGates1::setLogicCaptions() {
    // Unlike the switch captions these do not depend on the levels, so a toggle does not make them
    // out of date.
    ignoreErrors([&] { Trigger(0).setText(QStringLiteral("Logic A")); });
    ignoreErrors([&] { Trigger(1).setText(QStringLiteral("Logic B")); });
}

}  // namespace tavimo
