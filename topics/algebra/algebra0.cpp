/*
 * Drives the algebra topic window: it holds the numbers for eight worked pages and connects them
 * to the value boxes, action buttons, notes and page drawing. The sub-topic number selects
 * everything, from the table rows for titles, notes, captions and limits to the drawing method. A
 * typed entry is parsed, bounded and stored in the field that valueOf picks, then written back to
 * its box in the form the pages use. Two sub-topics take no typed values and draw random examples
 * instead, so the random service has to be seeded before they are set up.
 */
#include "topics/algebra/algebra0.h"

#include "library/format.h"
#include "library/shared.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"
#include "topics/algebra/algebraeditor.h"
#include "topics/algebra/exactnumber.h"

#include <algorithm>

namespace tavimo {

using platform::ignoreErrors;

// Indexed by sub-topic number. The order must agree with the switch in drawPage, the rows of
// NotesOf and LargestValueOf, and the counts and captions tables further down.
const char* const Algebra0::PageTitles[SubTopicCount] = {
    "Simplest of Algebra.",
    "Balancing an Equation.",
    "Algebra Rules.",
    "Order of Operations.",
    "Solving Addition and Subtraction Equations.",
    "Solving Multiplication and Division Equations.",
    "Simplify an Expression by Combining Like Terms.",
    "Solving more Complex Equations.",
};

namespace {

// One flag shared by all windows of this class, so opening the window again does not reseed the
// random service.
bool g_randomSeeded = false;

// Handed to the base class while the window is being constructed. Eight value buttons are needed
// because sub-topic 1 has eight values, the largest number in valueCount.
TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("ALGEBRA 0");
    o.valueButtons = 8;
    o.triggers = 3;
    o.drawXOffset = 0;
    o.drawYScale = 1.28f;
    o.clearsCalcbox = true;
    o.proc1ResetsXOffset = true;
    return o;
}

// Four notes for each sub-topic, in page order. The null entry in the row for sub-topic 2 is
// deliberate: fillNotes builds that note itself.
const char* const NotesOf[Algebra0::SubTopicCount][4] = {
    {"Algebra is a mathematical sentence that expresses numerical quantities, and the relationships between them, "
     "as letters and numbers.",
     "Algebraic formulae state a problem so that it can be reorganised or simplified. The perimeter and area of a "
     "rectangle or square show how: a formula in its simplest terms serves every similar problem.",
     "The two variables are the width [a] and the height [b]. The perimeter [c] is the total of two sides of "
     "length a and two of length b; the area [d] is the width a times the height b. Actual values are applied only "
     "at the final level.",
     "The perimeter expression simplifies into a more familiar form; the area needs no simplification. By "
     "convention the multiplication signs are left out."},
    {"An equation is two expressions separated by an equals sign, and the two sides must balance.",
     "The aim is to simplify each expression into its most basic terms while the two sides still balance.",
     "Try giving N1 and N4 the same value: they cancel, leaving the sum of N2 and N3. The equation is then out of "
     "balance until the same is done to the other side.",
     "Enter the same expressions into the Algebra Editor with variables in place of N1, N2 and so on, and find "
     "values that differ from one expression to the other but keep the balance."},
    {"The rules of algebra let equations be simplified and solved without the actual values. Algebra is a number "
     "shorthand; twelve of its most common forms are shown here with their expansion.",
     "An equals sign separates each simplification. Change the variables, work the answer by hand and check it "
     "on a scientific calculator.",
     "Terminology. Expression: a group of terms without an [=] sign, for example 2ab^2 + bc + d, where [^] stands "
     "for the exponent, a notation unique to computer programming. Equation: two expressions joined by [=]. "
     "Variables: the letters that stand for values.",
     nullptr},
    {"The order of operations is a convention that always gives the same answer.",
     "Calculators and computer programs apply the same order of precedence, although some very early calculators "
     "do not.",
     "Brackets come first, working within them from left to right; each bracket is a sub-expression that could be "
     "replaced by its value. [^] is the exponent symbol.",
     "Multiplication and division, and then addition and subtraction, are done in the order they stand from left "
     "to right; the commutative and associative rules apply. Square roots are treated like brackets and fractions "
     "are divisions. Every line can be evaluated in the Algebra Editor, where each stage must give the same "
     "answer."},
    {"The simplest equations use addition and subtraction, and they must stay balanced: whatever is done to one "
     "side of [=] is done to the other.",
     "The aim is the variable on the left and the numbers on the right-hand side; the value is found only at the "
     "end.",
     "Adding or subtracting the same value on both sides lets terms that come to zero cancel: do the opposite of "
     "the operation in the equation.",
     "The upper addition example is simplified by subtraction and the lower subtraction example by addition. With "
     "constants and variables, add or subtract the numbers first."},
    {"Multiplication and division equations must balance too.",
     "The same variables or numbers above and below the line cancel, which isolates the wanted variable, usually "
     "on the left.",
     "N1 serves as the coefficient of [a]. Coefficients and constants can be changed and stay coefficients when "
     "divided, multiplied or cancelled, while variables can take any value.",
     "Solve a multiplication by division before cancelling, and a division by multiplication."},
    {"Only like terms can be added or subtracted: a apples and b bananas become, say, [f] for fruit.",
     "A term combines coefficients and variables. 5y and 6y are like terms, and so are constants.",
     "Like numbers or coefficients combine on their own or with a common variable. Subtraction becomes addition "
     "by the rules for signed numbers.",
     "This topic only simplifies the expression before values are applied; it does not solve it."},
    {"The aim is the value of [a] that satisfies both sides.",
     "First move the constants to the right-hand side by subtraction and cancelling, then the terms with [a] to "
     "the left.",
     " Finally isolate [a] by dividing both sides.",
     "Rounding may make the Algebra Editor show the balance as FALSE. Then evaluate both sides separately and "
     "compare the values of [a]; small imbalances are acceptable. For some combinations of N1 to N6 a near balance "
     "is impossible: start from the defaults with slight changes."},
};

}  // namespace

// Has to run before loadWindow. Once the flag is set, loadWindow leaves the random service alone
// and a sequence seeded by the caller survives.
void Algebra0::randomNumbersSeeded() { g_randomSeeded = true; }

// The places of the value buttons and boxes are recorded here, before any page can narrow them.
// placeValueColumns works from these copies, so narrowing does not build up from one page to the
// next.
Algebra0::Algebra0() : TopicWindow(QStringLiteral("Algebra0"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("ALGEBRA 0"));
    for (int i = 0; i < SelectButtonCount(); ++i) {
        m_buttonPlaces.push_back(SelectButton(i).geometry());
        m_labelPlaces.push_back(InputLabel(i).geometry());
    }
}

// Eight value columns at the frame's spacing run under the editor's button
// and out of the panel: a page with all eight narrows its columns so that
// they end before the action button. Every other page keeps the frame's places.
void Algebra0::placeValueColumns(int subTopic) {
    const int count = valueCount(subTopic);
    // The space from the first value column to the left edge of the action button.
    const int room = Trigger(0).x() - m_buttonPlaces.front().x();
    // The distance between two neighbouring columns, gap included. With a single column there is
    // nothing to measure, so the whole room stands in for it.
    const int step = m_buttonPlaces.size() > 1 ? m_buttonPlaces[1].x() - m_buttonPlaces[0].x() : room;
    // For example, with a step of 70 and a room of 500, eight columns need 560 and are narrowed to
    // 500 / 8 = 62 each, while two columns need 140 and stay as they are.
    const bool narrow = count * step > room;
    // Worked out even when no narrowing follows, so the count is raised to at least 1: sub-topics
    // 3 and 6 have no values and would otherwise divide by 0.
    const int narrowStep = room / std::max(count, 1);
    // Goes through all recorded columns, not just those this page uses, so that places narrowed by
    // an earlier page are put back.
    for (std::size_t i = 0; i < m_buttonPlaces.size(); ++i) {
        QRect button = m_buttonPlaces[i];
        QRect label = m_labelPlaces[i];
        if (narrow) {
            const int x = m_buttonPlaces.front().x() + static_cast<int>(i) * narrowStep;
            // Two units less than the step keep a gap between neighbouring columns. Height and
            // vertical position stay as recorded.
            button.setRect(x, button.y(), narrowStep - 2, button.height());
            label.setRect(x, label.y(), narrowStep - 2, label.height());
        }
        SelectButton(static_cast<int>(i)).setGeometry(button);
        InputLabel(static_cast<int>(i)).setGeometry(label);
    }
}

void Algebra0::loadWindow() {
    // Seeded once: two examples drawn within one clock tick still differ.
    if (!g_randomSeeded) {
        platform::Randomize();
        g_randomSeeded = true;
    }
}

void Algebra0::Proc_1() {
    TopicWindow::Proc_1();
    // After the drawing: the first drawing used the flag as it was.
    InlineCalculations = 0;
}

// Resets just the fields that the current page reads. ValueN is shared by sub-topics 1, 4, 5 and
// 7, and VariableA and VariableB by 2 and 3, so a value set on one page is also seen by the others
// until it is reset or overwritten.
void Algebra0::restoreDefaults() {
    switch (currentSubTopic()) {
    case 0:
        RectangleWidth = 100;
        RectangleHeight = 75;
        break;
    // Both expressions start out the same, (10 + 4) × 5 / 6, about 11.667, so the beam begins
    // level.
    case 1: ValueN = {5, 10, 4, 6, 5, 10, 4, 6}; break;
    case 2:
        VariableA = 1.3;
        VariableB = 2.8;
        break;
    case 3:
    // These pages have no typed values to restore, so their default is a freshly drawn example.
    case 6: drawNewExample(currentSubTopic()); break;
    case 4:
        // The addition example 5 = 10 + a then gives a = -5, and the subtraction example a - 5 =
        // 10 gives a = 15.
        ValueN[0] = 5;
        ValueN[1] = 10;
        break;
    case 5:
        // The page then solves 2a = 30 to a = 15, and a / 2 = 30 to a = 60.
        ValueN[0] = 2;
        ValueN[1] = 30;
        break;
    case 7:
        // Gives (16 + 4 × 3 - 3)a = 23 - 4 × 3, that is 25a = 11 and a = 0.44. N7 and N8 are not
        // used by this page and keep their values.
        for (int i = 0; i < 6; ++i) ValueN[static_cast<std::size_t>(i)] = std::array<double, 6>{16, 4, 3, 3, 23, 3}[static_cast<std::size_t>(i)];
        break;
    default: break;
    }
}

void Algebra0::drawNewExample(int subTopic) {
    // A whole number from 1 to `top`.
    auto next = [](int top) { return static_cast<std::int16_t>(static_cast<int>(platform::Rnd() * float(top)) + 1); };
    // Scaling and cutting off gives 0 to 7 for a top of 8, and adding 1 makes it 1 to 8: a random
    // 0.5 becomes 4 and then 5.
    if (subTopic == 3) {
        VariableA = next(8);
        VariableB = next(8);
        // Never 0, which matters because DrawOrderOfOperations divides by this value.
        VariableC = next(8);
        VariableD = next(8);
        VariableN = next(8);
        // Kept to 4 so that the power stays short: the largest is 8^4 = 4096.
        ExponentE = next(4);
    } else if (subTopic == 6) {
        // Equal draws are allowed. Where two terms cancel, DrawLikeTerms leaves the zero term out
        // of the simplified expression.
        for (auto& r : LikeTerms) r = next(8);
    }
}

bool Algebra0::offersCalculations(int subTopic) const { return subTopic == 2; }

// The one place that says how many typed values a page has; column layout, captions and the index
// check in valueOf all follow it. Sub-topics 3 and 6 have 0, and so does a number out of range.
int Algebra0::valueCount(int subTopic) const {
    static const int counts[SubTopicCount] = {2, 8, 2, 0, 2, 2, 0, 6};
    return subTopic >= 0 && subTopic < SubTopicCount ? counts[subTopic] : 0;
}

// Maps a page and a box to the field behind it, so callers read and write the window's own value
// through the pointer. Null means that the page has no such value, and callers test for it before
// going on.
double* Algebra0::valueOf(int subTopic, int index) {
    if (index < 0 || index >= valueCount(subTopic)) return nullptr;
    if (subTopic == 0) return index == 0 ? &RectangleWidth : &RectangleHeight;
    if (subTopic == 2) return index == 0 ? &VariableA : &VariableB;
    // Reached by sub-topics 1, 4, 5 and 7. Sub-topics 3 and 6 have no values and were turned away
    // by the index check.
    return &ValueN[static_cast<std::size_t>(index)];
}

// The action buttons are hidden before the range check, so an unknown sub-topic shows none. Each
// control call is wrapped separately, so that an ignored error in one does not skip the others.
void Algebra0::setUpSubTopic(int subTopic) {
    ignoreErrors([] { ShowTriggerButtons(0, 0, 0); });
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    const QString editor = QStringLiteral("Algebra Editor");
    // The editor is the second button on these pages and the first on the rest. triggerAction
    // repeats this list to tell which button was pressed, so the two must change together.
    if (subTopic == 2 || subTopic == 3 || subTopic == 6) {
        ignoreErrors([&] {
            Trigger(0).setText(subTopic == 2 ? QStringLiteral("Next Example") : QStringLiteral("New Values"));
        });
        ignoreErrors([&] { Trigger(1).setText(editor); });
        ignoreErrors([] { ShowTriggerButtons(-1, -1, 0); });
    } else {
        ignoreErrors([&] { Trigger(0).setText(editor); });
        ignoreErrors([] { ShowTriggerButtons(-1, 0, 0); });
    }
    // Each row holds as many captions as valueCount gives for that sub-topic, since the loop below
    // reads exactly that many.
    static const char* const captions[SubTopicCount][8] = {
        {"Width [a]", "Height [b]"},
        {"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8"},
        {"Variable a", "Variable b"},
        {},
        {"N1", "N2"},
        {"N1", "N2"},
        {},
        {"N1", "N2", "N3", "N4", "N5", "N6"},
    };
    ignoreErrors([&] { placeValueColumns(subTopic); });
    const int count = valueCount(subTopic);
    for (int i = 0; i < count; ++i) {
        ignoreErrors([&] { SelectButton(i).setText(QString::fromLatin1(captions[subTopic][i])); });
        showValue(subTopic, i);
    }
    // The index of the last value, so 7 for eight values and -1 for a page without any.
    LastValueIndex = static_cast<std::int16_t>(count - 1);
}

void Algebra0::drawPage(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    setPageCaption(QString::fromLatin1(PageTitles[subTopic]));
    switch (subTopic) {
    case 0: DrawSimplestAlgebra(); break;
    case 1: DrawBalancedEquation(); break;
    case 2: DrawShorthandRules(); break;
    case 3: DrawOrderOfOperations(); break;
    case 4: DrawAddSubtractEquations(); break;
    case 5: DrawMultiplyDivideEquations(); break;
    case 6: DrawLikeTerms(); break;
    case 7: DrawComplexEquation(); break;
    default: break;
    }
}

void Algebra0::fillNotes(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    setNotes(NotesOf[subTopic], NoteCoding::Latin1);
    // Fills the note left null in the table. It comes after setNotes so that the table's notes
    // cannot replace it.
    if (subTopic == 2) {
        TheoryText4 = QStringLiteral("Solution: the value that makes an equation true; to solve x / 25 = 4 gives "
                                     "x = 100. Term: a number, a variable, or numbers and variables multiplied "
                                     "together. Constant: a term without a variable. Coefficient: the numerical "
                                     "part of a term, as in 5x") +
                      QChar(0x00B2) + QStringLiteral(". The numeral 5 being the coefficient.");
    }
}

std::optional<QString> Algebra0::valueHeading(int subTopic, int index) {
    // The pointer serves only as a test that the box exists on this page; the heading does not
    // depend on the value.
    if (!valueOf(subTopic, index)) return std::nullopt;
    if (subTopic == 0) return QStringLiteral("Length.");
    if (subTopic == 7) return QStringLiteral("Integer No.");
    return QStringLiteral("Decimal No.");
}

// The largest size of a value each page can still write out in full along
// its worked lines, beside the N labels and inside the picture (lengths in
// centimetres).
constexpr double LargestValueOf[Algebra0::SubTopicCount] = {100000, 99999, 999, 0, 9999, 99999, 0, 99};

namespace {
// Does not check its index. Both callers first get a non-null result from valueOf, which rules out
// an unknown sub-topic.
EntryBounds boundsOf(int subTopic) { return {{LargestValueOf[subTopic], -1}}; }
}  // namespace

void Algebra0::takeEnteredValue(int subTopic, int index) {
    double* value = valueOf(subTopic, index);
    if (!value) return;
    *value = platform::Val(KeypadEntryText());
    // Bounds the stored field in place, after parsing and before it is shown, so the box and the
    // page agree on the limited value.
    ignoreErrors([&] { LimitInputValue(*value, boundsOf(subTopic)); });
    // The keypad wrote its own short form into the box: the box shows the
    // value the pages work with, every digit typed.
    SuppressLabelChange = -1;
    showValue(subTopic, index);
}

// A value's box: the value as the pages write it, every digit typed; a
// length in cm, m or km.
void Algebra0::showValue(int subTopic, int index) {
    const double* value = valueOf(subTopic, index);
    if (!value) return;
    ignoreErrors([&] { WriteLabelCaption(&InputLabel(index), valueText(subTopic, *value)); });
}

QString Algebra0::valueText(int subTopic, double value) {
    // showValue and enteredCaption both come through here, which keeps the caption worked out for
    // an entry the same as the text written once it is stored.
    const algebra::ExactNumber exact = algebra::ExactNumber::ofValue(value);
    return subTopic == 0 ? algebra::lengthText(exact) : algebra::exactText(exact);
}

// The box after an entry: the value bounded as takeEnteredValue bounds it,
// then written as showValue writes it.
std::optional<QString> Algebra0::enteredCaption(int subTopic, int index, const QString& entry, const QString&) {
    if (!valueOf(subTopic, index)) return std::nullopt;
    // Works on a local copy, so asking for the caption does not change the page's stored value.
    double value = platform::Val(entry);
    BoundedText(value, boundsOf(subTopic));
    return valueText(subTopic, value);
}

// Returns true when the press changed the page's example, and false when it opened the editor or
// had no action.
bool Algebra0::triggerAction(int subTopic, int index) {
    const bool secondIsEditor = subTopic == 2 || subTopic == 3 || subTopic == 6;
    if (index == 0 && subTopic == 2) {
        // Steps through 0 to 11 and then starts again: 10 becomes 11, and 11 becomes 0. As the
        // page shows rules 1 to ExampleIndex + 1, it goes from all twelve back to the first alone.
        ExampleIndex = static_cast<std::int16_t>(ExampleIndex + 1 > 11 ? 0 : ExampleIndex + 1);
        // Moving to another rule drops the worked values, so the next example starts without them.
        InlineCalculations = 0;
        return true;
    }
    if (index == 0 && (subTopic == 3 || subTopic == 6)) {
        drawNewExample(subTopic);
        return true;
    }
    // Reached when the press did not draw or step an example. The position of the editor button
    // depends on the page, and any other index does nothing.
    if ((index == 0 && !secondIsEditor) || (index == 1 && secondIsEditor)) openAlgebraEditor();
    return false;
}

void Algebra0::openAlgebraEditor() {
    AlgebraEditor& editor = platform::instance<AlgebraEditor>();
    editor.show();
    editor.setFocusToWindow();
}

}  // namespace tavimo
