#include "topics/logic/booleanalgebra.h"

#include "library/commandstring.h"
#include "library/gates.h"
#include "platform/runtimeerror.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "topics/logic/logicdrawing.h"

#include <algorithm>
#include <cmath>

namespace tavimo {

using namespace logicdraw;
using platform::ignoreErrors;

namespace {

TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("BOOLEAN ALGEBRA");
    o.valueButtons = 0;
    o.triggers = 3;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::RightToLeft;
    o.drawXOffset = 0;
    o.drawYScale = 1.28f;
    o.proc1ShowsValueButtons = false;
    return o;
}

const char* const PageTitles[BooleanAlgebra::SubTopicCount] = {
    "Boolean Postulates in logic 0 and 1.",
    "Commutative and Associative Rules.",
    "Identity.",
    "Absorption and Negating Rules.",
    "Distributive Rules.",
    "De Morgan's Theorems.",
    "Simplifying using Boolean Theorem's.",
    "Simplifying using DeMorgan's Theorem's.",
};

// The action buttons each sub-topic shows (Trigger(0), Trigger(1), Trigger(2)).
constexpr bool ButtonsShown[BooleanAlgebra::SubTopicCount][3] = {
    {true, false, false}, {true, true, true}, {true, false, false}, {true, true, false},
    {true, true, true},   {true, true, false}, {true, true, true},  {true, true, false},
};

struct Notes {
    const char* paragraphs[4];
};

const Notes NotesOf[BooleanAlgebra::SubTopicCount] = {
    {{"A postulate is an assumption about logic that needs no proof. There are ten of them, for the AND, OR "
      "and NOT functions in logic 0 and 1; a bar over a term marks an inverted output.",
      "Boolean algebra is therefore a short-hand way of writing and simplifying combinations of logic symbols.",
      "The postulates come in pairs: invert the inputs of one and change the symbol between AND and OR, and "
      "the output of the other is the opposite.",
      "Work out each postulate as a gate, then press Show Gates to compare your answers with the gates. "
      "Later the operators [.] and [+] and the bar are all you need."}},
    {{"Theorems are rules that predict the outputs of combinations of gates.",
      "In the theorems [.] stands for an AND gate and [+] for an OR gate.",
      "The commutative rule says that the inputs of a gate are interchangeable; the associative rule that "
      "the inputs of a chain of the same gates can be grouped either way.",
      "Toggle A, B and C and compare the intermediate outputs of the circuits. Later these rules let a "
      "circuit be simplified so that it uses fewer gates."}},
    {{"Theorems 3 to 6 use only one variable, A. In 3a and 3b A is fed to both inputs of the gate.",
      "Whatever A is, the output of 3a and 3b always equals A.",
      "In 4a and 4b one input is tied high or low and the output follows A. An AND gate with an input held "
      "low is inhibited: its output stays at 0 (5a), as an OR gate with an input held high stays at 1 (5b).",
      "In 6a and 6b a gate is fed A and its complement, so that its output does not depend on A at all."}},
    {{"In the absorption rules 7a and 7b the input B is a don't-care input: the output depends only on A.",
      "Such a combination of gates can be replaced by a plain wire from A.",
      "Two inverters in a chain give back their input: the double negation, written with two bars.",
      "A designer would leave out the first inversion rather than build the two inverters."}},
    {{"The distributive laws give pairs of equivalent circuits, as factoring does in ordinary algebra.",
      "Toggle A, B and C: for every combination both circuits of a law give the same output.",
      "In practice the repeated A inputs are joined together. Simplifying circuits with these rules is the "
      "purpose of Boolean algebra.",
      nullptr}},
    {{"De Morgan's theorems turn one gate type into the other: change the gate type and invert the inputs "
      "and the output.",
      "The upper diagrams show an AND gate with an inverted output (a NAND gate) against an OR gate with "
      "inverted inputs: their outputs always agree.",
      "The second theorem sets an OR gate with an inverted output (a NOR gate) against an AND gate fed "
      "through two inverters.",
      nullptr}},
    {{"Example 1 uses theorem 6b: A OR NOT A is always 1, and B AND 1 is B, so the circuit is a wire from B.",
      "In example 2 A feeds both OR gates. Multiplying out gives A AND A, which is A (theorem 3a).",
      "Factoring A out leaves an OR with a 1 input, which is always 1, and so only the circuit on the right "
      "is needed.",
      nullptr}},
    {{"The first example is a redundant circuit: whatever its inputs, its output is always 0.",
      "The second example behaves as one NAND gate, which can replace the whole circuit.", nullptr,
      nullptr}},
};

// A level button's caption names the level its next press sets.
QString levelCaption(const char* name, const QString& level) {
    return QString::fromLatin1(name) +
           (BooleanAlgebra::isHigh(level) ? QStringLiteral(" = 0") : QStringLiteral(" = 1"));
}

enum GateKind { AndGate, OrGate, NandGate, NorGate };

}  // namespace

BooleanAlgebra::BooleanAlgebra() : TopicWindow(QStringLiteral("BooleanAlgebra"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("BOOLEAN ALGEBRA"));
}

QString BooleanAlgebra::pageTitle(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(PageTitles[subTopic]);
}

void BooleanAlgebra::restoreDefaults() {
    InputA = QStringLiteral("1");
    InputB = QStringLiteral("0");
    InputC = QStringLiteral("0");
    ignoreErrors([&] { Trigger(0).setText(QStringLiteral("A = 1")); });
    ignoreErrors([&] { Trigger(1).setText(QStringLiteral("B = 1")); });
    ignoreErrors([&] { Trigger(2).setText(QStringLiteral("C = 1")); });
}

void BooleanAlgebra::setUpSubTopic(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    const bool* shown = ButtonsShown[subTopic];
    ShowTriggerButtons(platform::toFlag(shown[0]), platform::toFlag(shown[1]), platform::toFlag(shown[2]));
}

void BooleanAlgebra::drawPage(int subTopic) {
    switch (subTopic) {
    case 0: DrawPostulates(); break;
    case 1: DrawCommutativeAssociative(); break;
    case 2: DrawIdentity(); break;
    case 3: DrawAbsorptionNegation(); break;
    case 4: DrawDistributive(); break;
    case 5: DrawDeMorgan(); break;
    case 6: DrawTheoremSimplification(); break;
    case 7: DrawDeMorganSimplification(); break;
    default: break;
    }
}

void BooleanAlgebra::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic].paragraphs, NoteCoding::Latin1);
}

bool BooleanAlgebra::triggerAction(int subTopic, int index) {
    auto toggle = [](QString& level) { level = isHigh(level) ? QStringLiteral("0") : QStringLiteral("1"); };
    if (subTopic == 0) ShowGates = !ShowGates;
    else if (index == 0) toggle(InputA);
    else if (index == 1) toggle(InputB);
    else if (index == 2) toggle(InputC);
    return true;
}

void BooleanAlgebra::beginPage(int subTopic) {
    setPageCaption(pageTitle(subTopic));
    if (subTopic == 0) return;
    ignoreErrors([&] { Trigger(0).setText(levelCaption("A", InputA)); });
    ignoreErrors([&] { Trigger(1).setText(levelCaption("B", InputB)); });
    ignoreErrors([&] { Trigger(2).setText(levelCaption("C", InputC)); });
}

int BooleanAlgebra::currentX() {
    int x = 0;
    step([&] { x = static_cast<int>(std::lround(CurrentSurface().CurrentX())); });
    return x;
}

void BooleanAlgebra::barOverPart(int x, int y, const QString& text, int from, int count, OleColor colour,
                                 int bold, int lift) {
    step([&] {
        const int toEnd = measureTextWidth(text.left(from + count), 8, bold);
        const int part = measureTextWidth(text.mid(from, count), 8, bold);
        hline(x + toEnd - part, y - lift, std::max(part - 1, 1), colour);
    });
}

// ---- The live gates ------------------------------------------------------------------------

void BooleanAlgebra::drawTwoInputGate(int kind, int x, int y, const QString& prefix1, const QString& value1,
                                      const QString& prefix2, const QString& value2, OleColor colour1,
                                      OleColor colour2, OleColor colour3) {
    bool high = false;
    step([&] {
        int at = x;  // the AND and NAND symbols move the x they are handed
        switch (kind) {
        case AndGate: at -= 10; DrawGateANDSmall(at, y); break;
        case OrGate: DrawGateORSmall(x - 25, y); break;
        case NandGate: at -= 15; DrawGateNANDSmall(at, y); break;
        default: DrawGateNORSmall(x - 22, y); break;
        }
    });
    switch (kind) {
    case AndGate: high = isHigh(value1) && isHigh(value2); break;
    case OrGate: high = isHigh(value1) || isHigh(value2); break;
    case NandGate: high = !(isHigh(value1) && isHigh(value2)); break;
    default: high = !(isHigh(value1) || isHigh(value2)); break;
    }
    label(prefix1.isEmpty() ? x - 53 : x - 75, y - 12, prefix1 + value1, colour1);
    label(prefix2.isEmpty() ? x - 53 : x - 75, y + 1, prefix2 + value2, colour2);
    label(x + 40, y - 6, levelText(high), colour3);
}

void BooleanAlgebra::DrawLiveGateAND(int x, int y, const QString& prefix1, const QString& value1,
                                     const QString& prefix2, const QString& value2, OleColor colour1,
                                     OleColor colour2, OleColor colour3) {
    drawTwoInputGate(AndGate, x, y, prefix1, value1, prefix2, value2, colour1, colour2, colour3);
}

void BooleanAlgebra::DrawLiveGateOR(int x, int y, const QString& prefix1, const QString& value1,
                                    const QString& prefix2, const QString& value2, OleColor colour1,
                                    OleColor colour2, OleColor colour3) {
    drawTwoInputGate(OrGate, x, y, prefix1, value1, prefix2, value2, colour1, colour2, colour3);
}

void BooleanAlgebra::DrawLiveGateNAND(int x, int y, const QString& prefix1, const QString& value1,
                                      const QString& prefix2, const QString& value2, OleColor colour1,
                                      OleColor colour2, OleColor colour3) {
    drawTwoInputGate(NandGate, x, y, prefix1, value1, prefix2, value2, colour1, colour2, colour3);
}

void BooleanAlgebra::DrawLiveGateNOR(int x, int y, const QString& prefix1, const QString& value1,
                                     const QString& prefix2, const QString& value2, OleColor colour1,
                                     OleColor colour2, OleColor colour3) {
    drawTwoInputGate(NorGate, x, y, prefix1, value1, prefix2, value2, colour1, colour2, colour3);
}

void BooleanAlgebra::DrawLiveGateNOT(int x, int y, const QString& prefix, const QString& value, OleColor colour1,
                                     OleColor colour2) {
    step([&] { DrawGateNOTSmall(x - 40, y); });
    label(prefix.isEmpty() ? x - 53 : x - 75, y - 7, prefix + value, colour1);
    label(x + 40, y - 6, notOf(value), colour2);
}

}  // namespace tavimo
