/*
 * Sets up the window frame, with no value buttons and three triggers, and supplies what each
 * sub-topic needs: which triggers to show, which page to draw and which notes to set. The only
 * state that changes here is LevelA and LevelB. restoreDefaults sets them, triggerAction flips
 * them, and the drawing methods read them afresh on the next draw. Titles, notes and the cases in
 * drawPage share one numbering from 0 to 7, so moving or adding a page means changing all three
 * together.
 */
#include "topics/logic/logicgates2.h"

#include "platform/runtimeerror.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"

namespace tavimo {

using platform::ignoreErrors;

namespace {

// A free function, because the options go to the base class constructor, which runs before the
// data members of LogicGates2 exist.
TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("LOGIC GATES 2");
    o.valueButtons = 0;
    o.triggers = 3;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::LeftToRight;
    o.drawXOffset = 75;
    o.drawYScale = 1.3f;
    return o;
}

// Fewer titles than SubTopicCount would still compile and leave null pointers at the end.
const char* const PageTitles[LogicGates2::SubTopicCount] = {
    "AND Gate.",
    "OR Gate.",
    "NOT Gate.",
    "NAND Gate.",
    "NOR Gate.",
    "EXCLUSIVE OR Gate.",
    "Equivalent OR Gate.",
    "Equivalent NAND Gate.",
};

constexpr int NotPage = 2;

struct Notes {
    // Unused places are nullptr. The entries below fill two or three and leave the last one null.
    const char* paragraphs[4];
};

// Neighbouring string literals join into one paragraph and only a comma starts the next, so a lost
// comma merges two paragraphs and still compiles.
const Notes NotesOf[LogicGates2::SubTopicCount] = {
    {{"An AND gate behaves like two switches in series. The lower circuit has a 5 V battery, switch A, "
      "switch B and a resistor R in one loop, and point X is the top of the resistor.",
      "Only when both switches are closed does the battery's 5 V (logic 1) stand across the resistor, so "
      "that X is high. With either switch open, or both, no current flows, R has 0 V across it and X is at "
      "logic 0.",
      "The truth table lists every condition of the two inputs. Of the four, only A = 1 with B = 1 gives a "
      "1 at the output.",
      nullptr}},
    {{"The output of an OR gate goes high when either input is 1, or when both are.",
      "The lower circuit shows the OR gate as two switches in parallel. Closing either of them, or both, "
      "puts the battery voltage across R and makes point X high.",
      "With both switches open there are 0 V across R, and X is at logic 0: the first row of the truth "
      "table.",
      nullptr}},
    {{"An inverter, or NOT gate, turns its input A into NOT A, shown as A with a bar over it.",
      "Digital circuits have only two logic states, so the inverter's output is always the other one: a "
      "high input gives a low output and a low input gives a high output.",
      nullptr, nullptr}},
    {{"A NAND (NOT AND) gate is an AND gate with its output inverted; the small circle at the output of "
      "the symbol marks the inversion.",
      "The lower diagram builds it from an AND gate followed by an inverter. The output rests at 1 and "
      "falls to 0 only when both inputs are 1.",
      "Joining the two inputs together turns a NAND gate into an inverter, a common use of a spare gate.",
      nullptr}},
    {{"A NOR (NOT OR) gate is an OR gate with its output inverted, as the lower diagram of an OR gate and "
      "an inverter shows.",
      "Either input at 1, or both, makes the output 0; the output is 1 only when both inputs are 0.",
      "With its two inputs joined a NOR gate works as a NOT gate.",
      nullptr}},
    {{"An exclusive-OR gate gives a 1 when A or B is high, but not when both are: its output is 1 when the "
      "inputs differ.",
      "The lower diagram builds it from four NAND gates. Follow the levels through it for each input pair "
      "with the rule of the NAND gate: its output is 0 only when both of its inputs are 1.",
      "For every other input pair a NAND output is high, so the last gate gives 0 only when both middle "
      "gates give 1, which happens when A and B are equal.",
      nullptr}},
    {{"When the package with the right gate is not to hand, other gates can be combined to give the "
      "function. Here an AND gate with an inverter on each input and one on its output works as an OR "
      "gate.",
      "Follow the four input combinations through the inverters and the AND gate and compare the output "
      "with the OR truth table. The general rule: change the gate type, AND for OR or OR for AND, and invert "
      "the inputs and the output.",
      nullptr, nullptr}},
    {{"The same rule gives a NAND gate from an OR gate: the OR gate takes the place of the AND gate, and "
      "the inversion at the NAND's output is dropped, since inverting it twice would cancel out.",
      "Two inverters are added on inputs A and B instead. Follow their levels into the OR gate for each "
      "input pair: the output is 0 only when both inputs are 1, the NAND truth table.",
      nullptr, nullptr}},
};

}  // namespace

LogicGates2::LogicGates2() : TopicWindow(QStringLiteral("LogicGates2"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("LOGIC GATES 2"));
}

QString LogicGates2::pageTitle(int subTopic) {
    // The method is static and takes any number, so the range is checked before it indexes the
    // array.
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(PageTitles[subTopic]);
}

void LogicGates2::restoreDefaults() {
    // The levels are set outside ignoreErrors, so they are reset even if a caption fails, and each
    // caption has its own guard so that one failing does not stop the other. A = 1 with B = 0 is
    // the second row of the two-input tables, which print B before A as 0-1.
    LevelA = true;
    LevelB = false;
    ignoreErrors([&] { Trigger(0).setText(QStringLiteral("Logic A")); });
    ignoreErrors([&] { Trigger(1).setText(QStringLiteral("Logic B")); });
}

// The three arguments stand for the three triggers, -1 to show and 0 to hide. The third stays
// hidden on every page, and Logic B is hidden on the NOT page.
void LogicGates2::setUpSubTopic(int subTopic) {
    // The NOT page has one input.
    ignoreErrors([&] { ShowTriggerButtons(-1, subTopic == NotPage ? 0 : -1, 0); });
}

void LogicGates2::drawPage(int subTopic) {
    switch (subTopic) {
    case 0: DrawAndGatePage(); break;
    case 1: DrawOrGatePage(); break;
    case 2: DrawNotGatePage(); break;
    case 3: DrawNandGatePage(); break;
    case 4: DrawNorGatePage(); break;
    case 5: DrawXorGatePage(); break;
    case 6: DrawEquivalentOrPage(); break;
    case 7: DrawEquivalentNandPage(); break;
    default: break;
    }
}

void LogicGates2::beginPage(int subTopic) { setPageCaption(pageTitle(subTopic)); }

void LogicGates2::fillNotes(int subTopic) {
    // A number without a page leaves the notes as they are.
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic].paragraphs, NoteCoding::Utf8);
}

bool LogicGates2::triggerAction(int /*subTopic*/, int index) {
    switch (index) {
    case 0: LevelA = !LevelA; break;
    case 1: LevelB = !LevelB; break;
    default: break;
    }
    // True is returned even for an index that changes no level.
    return true;
}

}  // namespace tavimo
