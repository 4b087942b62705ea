/*
 * Runs the combinational logic window from constant tables indexed by sub-topic number, which hold
 * the titles, value buttons, action buttons and notes. Setting up a sub-topic reads those tables
 * to show its buttons and to write the current values beside them. Keypad entries and action
 * buttons then change the window's value members, and drawing a page works from those same
 * members. Several sub-topics share a member, so a level or number changed on one page carries
 * over to another until the defaults are restored. Most calls on the window's controls run inside
 * their own ignoreErrors, so one that fails does not stop the steps after it.
 */
#include "topics/logic/combinationallogic.h"

#include "library/format.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"

#include <algorithm>
#include <cmath>

namespace tavimo {

using platform::ignoreErrors;

namespace {

// Built in a function so that the constructor can pass the finished options to the base class in
// its initialiser list.
TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("COMBINATIONAL LOGIC");
    o.valueButtons = 4;
    o.triggers = 3;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::RightToLeft;
    o.drawXOffset = 0;
    o.drawYScale = 1.28f;
    return o;
}

// Indexed directly by sub-topic number, so the order must match the switch in drawPage and the
// other tables sized by SubTopicCount.
const char* const PageTitles[CombinationalLogic::SubTopicCount] = {
    "Half Adder.",
    "Full Adder.",
    "Parallel Adder.",
    "2-4 Line Binary Decoder.",
    "Decimal to BCD Encoder.",
    "Binary Multiplexer.",
    "Data Masking.",
    "Adding a Data Parity Bit.",
};

// How a value label shows its value.
enum class LabelKind { Binary, Digit };

// The value buttons in use: sub-topic, index, caption, the keypad's value
// kind, the label format and the largest magnitude accepted.
struct ValueButton {
    int subTopic;
    int index;
    const char* caption;
    // A pointer to member, so that the table can be constant while one row serves both to read the
    // value for its label and to write the keypad entry back.
    double CombinationalLogic::*value;
    const char* heading;
    LabelKind label;
    // Compared as an ordinary decimal number, because binary values are stored as their written
    // digits: 1111 is one thousand one hundred and eleven here and stands for four binary digits.
    double limit;
};

// The rows for sub-topics 2, 5 and 7 share FirstNumber and have the same limit, so a number
// accepted on one of these pages also fits the other two.
constexpr ValueButton ValueButtons[] = {
    {2, 0, "1st Binary No.", &CombinationalLogic::FirstNumber, "Binary No.", LabelKind::Binary, 1111},
    {2, 1, "2nd Binary No.", &CombinationalLogic::SecondNumber, "Binary No.", LabelKind::Binary, 1111},
    {4, 0, "No. 0 - 9", &CombinationalLogic::DecimalDigit, "Positive Integer No.", LabelKind::Digit, 9},
    {5, 0, "1 Byte Data", &CombinationalLogic::FirstNumber, "Binary No.", LabelKind::Binary, 1111},
    {6, 0, "1 Byte Data", &CombinationalLogic::DataByte, "Binary No.", LabelKind::Binary, 11111111},
    {6, 1, "1 Byte Mask", &CombinationalLogic::MaskByte, "Binary No.", LabelKind::Binary, 11111111},
    {7, 0, "1 Byte Data", &CombinationalLogic::FirstNumber, "Binary No.", LabelKind::Binary, 1111},
};

// The pair is the key, and a pair without a row, such as (6, 2), gives nullptr. The result points
// into the constant table, so it stays valid after the call.
const ValueButton* valueButton(int subTopic, int index) {
    for (const ValueButton& b : ValueButtons)
        if (b.subTopic == subTopic && b.index == index) return &b;
    return nullptr;
}

// The action buttons each sub-topic shows (Trigger(0), Trigger(1), Trigger(2)).
struct ActionButtons {
    bool shown[3];
};
// Rows follow the sub-topic order. The full adder is the one row with the third button, which
// toggles the carry in; the rows with no button belong to pages whose input comes from the value
// buttons.
constexpr ActionButtons ActionButtonsOf[CombinationalLogic::SubTopicCount] = {
    {{true, true, false}},   {{true, true, true}},  {{false, false, false}}, {{true, true, false}},
    {{false, false, false}}, {{true, true, false}}, {{false, false, false}}, {{false, false, false}},
};

// A level button's caption names the level its next press sets.
QString levelCaption(const char* name, bool level) {
    // LevelA starts as true, so the half adder's first button reads "A = 0" at first and "A = 1"
    // after one press and a redraw.
    return QString::fromLatin1(name) + (level ? QStringLiteral(" = 0") : QStringLiteral(" = 1"));
}

// ---- The notes ------------------------------------------------------------------

struct Notes {
    // Shorter notes fill the remaining places with nullptr.
    const char* paragraphs[4];
};

// One entry for each sub-topic, in page order. fillNotes hands the text over as UTF-8, so any
// character outside ASCII added here has to be stored in that encoding.
const Notes NotesOf[CombinationalLogic::SubTopicCount] = {
    {{"A half adder adds one pair of binary digits, A and B, and gives two results: a sum and a carry. "
      "It has no input for a carry from an earlier addition, which is why it is only half an adder.",
      "The sum comes from an exclusive-OR gate. Its output is 1 when exactly one of its inputs is high and "
      "0 when both inputs are the same, which is the sum digit of 0 + 1, 1 + 0 and 1 + 1.",
      "The carry comes from an AND gate, whose output is 1 only when both inputs are 1: 1 + 1 gives a sum "
      "of 0 and a carry of 1.",
      nullptr}},
    {{"A full adder adds three bits: A, B and a carry in from the addition of the next less significant "
      "pair of bits. It gives a sum and a carry out.",
      "It is built from two half adders and an OR gate. The first half adder adds A and B, the second adds "
      "their sum to the carry in and gives the final sum, and a carry from either half adder becomes the "
      "carry out. The two carries are never 1 together, so the exclusive-OR gate drawn here to join them "
      "works as an OR gate. Follow any combination through the circuit with the truth tables of its gates "
      "and compare it with the table.",
      "Full adders cascade: the carry out of each one feeds the carry in of the next, more significant one. "
      "Chained this way they form a parallel adder.",
      nullptr}},
    {{"A parallel adder adds two binary numbers with all their pairs of bits side by side: a half adder for "
      "the least significant pair and N full adders for the others, one for each further pair.",
      "Starting from the least significant bits, each carry out forms the carry in of the next adder. The "
      "carry out of the last adder becomes the most significant bit of the sum.",
      "In a microprocessor the last carry out is the carry flag C. In an 8-bit machine, for example, a sum "
      "above 255 needs a ninth bit, and the carry flag holds it. The overflow flag V is a separate flag, set "
      "when a sum of two signed numbers is out of range: 200 + 100 sets C and leaves V at 0, while 100 + 100 "
      "sets V and leaves C at 0.",
      "Parallel adders are built in any width: 8, 16 and 32-bit adders are common."}},
    {{"Decoders are used to address memory. Here the two address bits A0 and A1 select one of four output "
      "lines: the line whose number the address gives is the only one at logic 1.",
      "Each further address bit doubles the number of lines that can be selected, giving 2-4, 3-8 and 4-16 "
      "line decoders.",
      nullptr, nullptr}},
    {{"Encoding changes the way a number is represented, for example from decimal to BCD (binary coded "
      "decimal). The circuit that does it is an encoder.",
      "Each OR gate goes to logic 1 when any one of its inputs is high, so together the gates give the BCD "
      "code of the decimal input that is active. Decimal zero is the default state: BCD 0000.",
      nullptr, nullptr}},
    {{"A multiplexer is a data selector. The switch inputs A0 and A1 enable one of four AND gates, and only "
      "the data bit at that gate can reach the output.",
      "The inverters give the four states of the two switch inputs. An AND gate outputs 1 only when all its "
      "inputs are high, and the OR gate combines the four AND outputs into the one data output.",
      nullptr, nullptr}},
    {{"A data mask selects single bits of a register. Each data bit goes through an AND gate with its mask "
      "bit, and an AND gate needs both inputs high to give a 1: a mask bit of 1 passes the data bit and a "
      "mask bit of 0 holds the output at 0.",
      "If a data input bit is set to logic 0 this is present at the output irrespective of the mask status.",
      nullptr, nullptr}},
    {{"Parity bits are added to a data stream to guard against errors in transmission. The sender adds one "
      "bit to each word so that the number of ones in it is always even (even parity) or always odd (odd "
      "parity).",
      "A receiver built for odd parity counts the ones in every word it receives; an even count means that "
      "a bit has changed on the way, and the word is flagged as an error. Exclusive-OR gates output 1 when "
      "exactly one input is high, so a chain of them gives 1 for an odd number of ones, and the inverter "
      "chooses between even and odd parity.",
      "Odd parity always gives at least one 1, even for a word of all zeros, and a receiver can use this for "
      "synchronisation.",
      "Words wider than four bits are checked with more exclusive-OR gates."}},
};

}  // namespace

CombinationalLogic::CombinationalLogic()
    : TopicWindow(QStringLiteral("CombinationalLogic"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("COMBINATIONAL LOGIC"));
}

// The range check keeps the table index valid; a number without a page gives an empty title.
QString CombinationalLogic::pageTitle(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(PageTitles[subTopic]);
}

// These values repeat the member initialisers in the class, so a changed default has to be changed
// in both places.
void CombinationalLogic::restoreDefaults() {
    LevelA = true;
    LevelB = false;
    LevelCarryIn = false;
    FirstNumber = 1101;
    SecondNumber = 1100;
    DecimalDigit = 6;
    // A decimal literal whose digits are the bits, not a binary literal. Eight such digits are
    // held exactly in a double.
    DataByte = 10011011;
    MaskByte = 11001111;
}

void CombinationalLogic::setUpSubTopic(int subTopic) {
    // All three buttons are hidden before the range check, so a number without a page leaves none
    // showing from the previous sub-topic.
    ignoreErrors([] { ShowTriggerButtons(0, 0, 0); });
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    const ActionButtons& actions = ActionButtonsOf[subTopic];
    if (actions.shown[0] || actions.shown[1] || actions.shown[2]) {
        ignoreErrors([&] {
            ShowTriggerButtons(platform::toFlag(actions.shown[0]), platform::toFlag(actions.shown[1]),
                               platform::toFlag(actions.shown[2]));
        });
    }
    // Starts at -1 for no value buttons and rises to the highest index found below: sub-topic 0
    // stays at -1, 4 ends at 0 and 6 ends at 1.
    LastValueIndex = -1;
    for (const ValueButton& b : ValueButtons) {
        if (b.subTopic != subTopic) continue;
        ignoreErrors([&] { SelectButton(b.index).setText(QString::fromLatin1(b.caption)); });
        // Kept apart from the caption step above, so the value is still written if setting the
        // button's text fails.
        ignoreErrors([&] {
            const double value = this->*b.value;
            // A binary value is turned into a whole number first, so 1101.0 reaches the formatter
            // as 1101 with its digits still standing for bits. The encoder's digit is formatted as
            // an ordinary decimal.
            const QString text = b.label == LabelKind::Binary ? FormatBinaryNumber(platform::CLng(value))
                                                              : FormatDecimal(value, platform::True);
            WriteLabelCaption(&InputLabel(b.index), text);
        });
        LastValueIndex = std::max<std::int16_t>(LastValueIndex, static_cast<std::int16_t>(b.index));
    }
}

// Shifts only the pages listed; the parallel adder, the encoder and the multiplexer stay at offset
// 0.
std::int16_t CombinationalLogic::pageXOffset(int subTopic) const {
    switch (subTopic) {
    case 0:
    case 1:
    case 3:
    case 6:
    case 7: return 60;
    default: return 0;
    }
}

void CombinationalLogic::drawPage(int subTopic) {
    switch (subTopic) {
    case 0: DrawHalfAdder(); break;
    case 1: DrawFullAdder(); break;
    case 2: DrawParallelAdder(); break;
    case 3: DrawLineDecoder(); break;
    case 4: DrawBcdEncoder(); break;
    case 5: DrawMultiplexer(); break;
    case 6: DrawDataMasking(); break;
    case 7: DrawParityBit(); break;
    default: break;
    }
}

// The levels are read anew at each call, so a page drawn after a toggle shows the new button
// captions. Pages without action buttons get only the window caption.
void CombinationalLogic::beginPage(int subTopic) {
    setPageCaption(pageTitle(subTopic));
    switch (subTopic) {
    case 0:
    case 1:
        ignoreErrors([&] { Trigger(0).setText(levelCaption("A", LevelA)); });
        ignoreErrors([&] { Trigger(1).setText(levelCaption("B", LevelB)); });
        if (subTopic == 1) ignoreErrors([&] { Trigger(2).setText(levelCaption("Carry in", LevelCarryIn)); });
        break;
    case 3:
        // The decoder reuses the adder levels as its address bits. With the defaults, A0 is 1 and
        // A1 is 0, so the address is 1 and the buttons read "A0 = 0" and "A1 = 1".
        ignoreErrors([&] { Trigger(0).setText(levelCaption("A0", LevelA)); });
        ignoreErrors([&] { Trigger(1).setText(levelCaption("A1", LevelB)); });
        break;
    case 5:
        // The multiplexer's buttons carry the bare input names, without the level the next press
        // sets.
        ignoreErrors([&] { Trigger(0).setText(QStringLiteral("A0")); });
        ignoreErrors([&] { Trigger(1).setText(QStringLiteral("A1")); });
        break;
    default: break;
    }
}

void CombinationalLogic::fillNotes(int subTopic) {
    // A number outside the table leaves the notes as they were.
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic].paragraphs, NoteCoding::Utf8);
}

std::optional<QString> CombinationalLogic::valueHeading(int subTopic, int index) {
    if (const ValueButton* b = valueButton(subTopic, index)) return QString::fromLatin1(b->heading);
    return std::nullopt;
}

// The pointer leads straight into this window's member, so writing through it changes what the
// pages draw next. It must not outlive the window.
double* CombinationalLogic::enteredValue(int subTopic, int index) {
    const ValueButton* b = valueButton(subTopic, index);
    return b ? &(this->*(b->value)) : nullptr;
}

namespace {
// A value box's bound: its button's largest value.
EntryBounds boundsOf(int subTopic, int index) {
    const ValueButton* b = valueButton(subTopic, index);
    if (!b) return {};
    return {{b->limit, -1}};
}
}  // namespace

void CombinationalLogic::takeEnteredValue(int subTopic, int index) {
    double* value = enteredValue(subTopic, index);
    if (!value) return;
    // The sign is dropped, so -1101 is stored as 1101. If reading the entry raises an error, the
    // assignment is not reached and the earlier value stays.
    ignoreErrors([&] { *value = std::fabs(platform::Val(KeypadEntryText())); });
    // Runs even when the step above failed, in which case it works on the earlier value.
    ignoreErrors([&] { LimitInputValue(*value, boundsOf(subTopic, index)); });
}

std::optional<QString> CombinationalLogic::enteredCaption(int subTopic, int index, const QString& entry,
                                                          const QString& written) {
    if (!enteredValue(subTopic, index)) return std::nullopt;
    // Works on a local copy, so finding the caption does not change the stored value. The text
    // passed in as written is used when the bounds supply none of their own.
    double value = std::fabs(platform::Val(entry));
    return BoundedText(value, boundsOf(subTopic, index)).value_or(written);
}

// The sub-topic is ignored because the levels are shared: pressing the first button on the half
// adder page also flips A0 of the decoder and the multiplexer.
bool CombinationalLogic::triggerAction(int /*subTopic*/, int index) {
    switch (index) {
    case 0: LevelA = !LevelA; break;
    case 1: LevelB = !LevelB; break;
    case 2: LevelCarryIn = !LevelCarryIn; break;
    default: break;
    }
    // Returned for every index, including one that toggles nothing.
    return true;
}

}  // namespace tavimo
