/*
 * Drives a window of numbered arithmetic topics, 0 to 13, where the topic number selects the case
 * in the switches for defaults, buttons, drawing, notes, limits and actions. Setting up a topic
 * stores its values in members first and then writes them on the labels; the drawing routines take
 * no arguments and work from the members. An entry goes through entryRule, which names the member,
 * its bounds and its way of writing; takeEnteredValue stores by that rule, and enteredCaption
 * works out the text without storing. Several topics share ValueA and ValueB, so topics 7 to 9
 * open on the values of restoreDefaults only if that runs before setUpSubTopic.
 */
#include "topics/numbers/numbersystems.h"

#include "library/format.h"
#include "library/shared.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "shell/frameservices.h"
#include "shell/menucommands.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"
#include "topics/numbers/exactdecimal.h"
#include "topics/numbers/numbersystems_draw.h"

#include <cmath>

namespace tavimo {

using platform::ignoreErrors;

namespace {

// A free function, because its result goes to the base class constructor, before the members of
// NumberSystems exist.
TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("NUMBER SYSTEMS");
    o.valueButtons = 4;
    o.triggers = 3;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::RightToLeft;
    o.drawXOffset = 0;
    o.drawYScale = 1.28f;
    o.clearsCalcbox = true;
    o.proc1ResetsXOffset = true;
    return o;
}

// The key openEquationEditor looks for in the editor table. It has to match the entry's name
// exactly, or no editor opens; the caption below is what the button shows.
const QString EquationEditorName = QStringLiteral("EquationEditor");
const QString EquationEditorCaption = QStringLiteral("Equation Editor");
const QChar Degree(0x00B0);
const QChar Times(0x00D7);

// Bounds of the entries.
constexpr double LongOperandLimit = 9999999;
// Four digits keep the long multiplication to four rows, one for each digit of the multiplier; the
// largest product is 9999 x 9999 = 99980001.
constexpr double FactorLimit = 9999;
constexpr double DivisorLimit = 99;
// Applied through keptDividend and not through the bounds of entryRule, which has none for the
// dividend.
constexpr double DividendLimit = 999999999;
constexpr double DecimalLimit = 100;
constexpr double SignedValueLimit = 99999;
constexpr double FirstTermLimit = 100;
constexpr double DifferenceLimit = 99;
// With the largest first term and difference, 100 and 99, the eighth term is 100 + 7 x 99 = 793.
constexpr double MostTerms = 8;
constexpr double FewestTerms = 2;

// Used for the button of topic 11; the letter follows the unit of the input, so the caption has to
// be written again whenever CelsiusInput changes.
QString temperatureButtonCaption(bool celsius) {
    return QStringLiteral("Temp. ") + Degree + (celsius ? u'C' : u'F');
}

// ---- The notes ------------------------------------------------------------------

struct Notes {
    // Entry 0 belongs to TheoryText1, entry 1 to TheoryText2 and so on. A null entry is a
    // paragraph that fillNotes joins itself (topics 10, 11 and 13) or one the topic does not have.
    const char* paragraphs[4];
};

// The row number is the topic number, so the rows must stay in the order of the cases in drawPage
// and setUpSubTopic. A row moved here would put its notes beside another topic's page.
const Notes NotesOf[NumberSystems::SubTopicCount] = {
    {{"Numbers are added in tidy columns because every digit has a place value: each column is worth ten "
      "times the column to its right (units, tens, hundreds, thousands and so on).",
      "A digit stands for itself times the value of its column: the 4 of 3450 stands for four hundreds.",
      "Zeros on the right of a number multiply it by ten for each zero; zeros on the left count for nothing, "
      "so 0025 is simply 25.",
      "When a column adds up to more than 9, its tens are carried: they are written under the next column to "
      "the left and added in with it. In 29 + 26 + 28 the units give 23, so 3 is written and 2 carried, and "
      "the tens give 2 + 2 + 2 + 2 = 8: the answer is 83."}},
    {{"Write the larger number above the smaller one, lining up the units. Borrowed values are shown in red "
      "at the top of the columns.",
      "Work from the right: in each column test whether the top digit is at least as large as the digit "
      "below it.",
      "When it is not, borrow ten from the column to the left: the digit there is reduced by one and struck "
      "through (a 4 becomes 3), and the top digit of this column gains ten (3 becomes 13).",
      "Carry on column by column from right to left. Values from a textbook are good ones to try."}},
    {{"The number multiplied is the multiplicand and the number it is multiplied by is the multiplier. Each "
      "digit of the multiplier gives one row, with zeros on the right for its place value.",
      "Take 7267 as an example: its 7 units give a row with no zeros, its 6 tens a row ending in one zero.",
      "The 2 of the hundreds gives a row ending in two zeros, because it stands for 200.",
      "There are as many rows as the multiplier has digits, and their sum is the product."}},
    {{"The number divided is the dividend, the number it is divided by the divisor; the result is the "
      "quotient and what is left over the remainder.",
      "What is left over at one place is carried over to the next place, ten times its value.",
      "Test the leftmost digits of the dividend first; the remainder of each stage is put in front of the "
      "next digit brought down, and the new number is divided again.",
      "Each stage is shown with its working line, quotient figure and remainder. Division carried out with a "
      "calculator will not provide an exact remainder."}},
    {{"Integers are the whole numbers, negative, zero and positive; the natural numbers are the counting "
      "numbers 1, 2, 3 and so on. Decimal numbers are built from powers of ten.",
      "The place values of whole numbers are units, tens, hundreds, thousands and on to millions, each ten "
      "times the one before.",
      "Decimal parts are tenths, hundredths and thousandths. To put decimals in order, fill them out with "
      "zeros to the same number of places first: 0.5 is 0.500 and larger than 0.125.",
      "The absolute value of a number is its size without its sign: both 7 and -7 have the absolute value 7."}},
    {{"Adding positive numbers gives a larger positive sum.",
      "Negative amounts, such as a debt or a temperature below zero, are shown by a bar chart with bars below "
      "the zero line.",
      "On a number line negative numbers lie to the left of zero; they are written in brackets, (-5), so "
      "that their sign is not mistaken for a subtraction.",
      "The numbers added are the addends and the result is the sum. Addition is commutative (x + y = y + x) "
      "and associative ((x + y) + z = x + (y + z))."}},
    {{"Subtracting a positive number moves down the number line and subtracting a negative number moves up "
      "it. Order matters: x - y is not the same as y - x.",
      "Check a subtraction by adding the answer to the value taken away: the sum is the first value.",
      "The bar chart shows x, y and their difference along the number line.", nullptr}},
    {{"Like signs multiply to a positive answer and unlike signs to a negative one; the four combinations of "
      "signs are shown.",
      "The number multiplied is the multiplicand and the number it is multiplied by the multiplier; both are "
      "factors of the product.",
      "Always write the sign of a negative answer. Multiplication is commutative and associative.",
      "More than two values are multiplied two at a time. Check a decimal product by multiplying the digits "
      "and then counting the decimal places of both values."}},
    {{"Division is the inverse of multiplication: the dividend divided by the divisor gives the quotient. "
      "Written as a fraction, the dividend is the numerator and the divisor the denominator.",
      "The sign rules are those of multiplication. Dividing by zero has no answer.",
      "Divisibility can be read from the last digits: a number is divisible by 2 when its last digit is even, "
      "by 5 when it ends in 0 or 5, by 4 when its last two digits are.",
      "A decimal divisor is made a whole number by multiplying above and below the line by the same power of "
      "ten, which leaves the value of the fraction unchanged."}},
    {{"A directed number is a number with a sign that shows its direction from zero: positive or negative.",
      "Subtracting y is the same as changing the sign of y and adding it.",
      "Two signs together simplify: + (+y) and - (-y) give + y; + (-y) and - (+y) give - y.",
      "The number line shows the values from more negative on the left to more positive on the right."}},
    {{nullptr,  // joined with the multiplication sign in fillNotes
      "The numbers of a sequence are its terms. Named sequences are the square, cube, triangular and prime "
      "numbers; an arithmetic sequence adds the same difference to each term.",
      "Predict the next numbers from the examples by finding the rule that leads from one term to the next.",
      "Beware of small samples: 3, 6, 9 could go on as 12, 15 (add 3) or as 15, 24 (add the two before)."}},
    {{"The flowchart shows a program that converts a temperature between degrees Centigrade and degrees "
      "Fahrenheit.",
      nullptr,  // joined with the degree sign in fillNotes
      "Each branch takes three processes before the result goes to the visual display symbol.", nullptr}},
    {{"A matrix is a table of numbers in rows and columns, such as the sales figures of two shops over three "
      "days.",
      "Matrices are named by capital letters and their elements by their row and column. The figures here are "
      "random data, new for every drawing.",
      "Matrices of the same order (the same number of rows and columns) are added element by element.",
      "In a computer a matrix is held as an array with one index for the row and one for the column."}},
    {{"The multiplication is shown with random data, with the position of every element of the result.",
      "Two matrices can be multiplied when the number of columns of the first matches the number of rows of "
      "the second.",
      nullptr,  // joined with the multiplication sign in fillNotes
      "Matrices move and turn the objects of computer games and virtual reality."}},
};

}  // namespace

// RandomNumber is a replaceable function: randomStep and randomElement draw through it, so a fixed
// source put in its place makes their results repeatable.
NumberSystems::NumberSystems() : TopicWindow(QStringLiteral("NumberSystems"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("NUMBER SYSTEMS"));
    RandomNumber = [] { return platform::Rnd(); };
}

void NumberSystems::loadWindow() {
    // One seed for the run: every drawing then takes the next numbers.
    static bool seeded = false;
    // The flag is shared by every window of this class, so opening a second one does not seed
    // again.
    if (!seeded) {
        platform::Randomize();
        seeded = true;
    }
}

// Topics 0 to 3 overwrite ValueA and ValueB with their own numbers, while 5 to 9 have no defaults
// in setUpSubTopic and start from these. CelsiusInput is left alone: 53 lies within both
// temperature ranges, 0 to 100 and 32 to 212.
void NumberSystems::restoreDefaults() {
    ValueX = 23.6;
    ValueY = 13.5;
    ValueA = 63.2;
    ValueB = 51.723;
    Temperature = 53;
}

// True for the long arithmetic topics and the two matrix topics.
bool NumberSystems::offersCalculations(int subTopic) const {
    return (subTopic >= 0 && subTopic <= 3) || subTopic == 12 || subTopic == 13;
}

// With the default rounding mode 2.5 gives 2 and 3.5 gives 4. The cast is defined only for a
// finite value that fits 64 bits, so a value has to be limited before it comes here.
std::int64_t NumberSystems::wholeNumber(double value) {
    // Halves to even, as whole numbers are taken everywhere.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

// The flag is set before the label is written, so that it is already in force when the label
// changes.
void NumberSystems::showWholeNumber(int index, double value) {
    SuppressLabelChange = -1;
    ignoreErrors([&] { WriteLabelCaption(&InputLabel(index), wholeNumberText(value)); });
}

// Plain digits with no grouping. entryRule hands out the address of this function, so its
// signature must stay the same as that of decimalFigure.
QString NumberSystems::wholeNumberText(double value) { return QString::number(wholeNumber(value)); }

QString NumberSystems::decimalFigure(double value) { return numbersystems::figure(ExactDecimal::of(value)); }

void NumberSystems::showDecimal(int index, double value) {
    SuppressLabelChange = -1;
    ignoreErrors([&] { WriteLabelCaption(&InputLabel(index), decimalFigure(value)); });
}

// The order matters: the defaults are stored first, because the labels further down are written
// from the members. Topics 0 to 3 and 10 go back to their own numbers at every call; the others
// keep the values they had, apart from the view of topic 4.
void NumberSystems::setUpSubTopic(int subTopic) {
    // A number outside the table changes nothing: values, buttons and LastValueIndex stay as they
    // were.
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    // The sub-topic's own defaults.
    switch (subTopic) {
    // The three addends differ in length, to show the lining up of columns: 1234567 + 654321 + 100
    // = 1888988.
    case 0:
        ValueA = 1234567;
        ValueB = 654321;
        ValueC = 100;
        break;
    // 2700 - 132 = 2568 needs borrowing across a zero. The pair also keeps the rule of entryRule
    // that ValueB is not larger than ValueA.
    case 1:
        ValueA = 2700;
        ValueB = 132;
        break;
    // The four digits of 1234 give four rows, with the sum 3118318.
    case 2:
        ValueA = 2527;
        ValueB = 1234;
        break;
    // ValueA is the divisor here and ValueB the dividend: 45656 / 17 is 2685 with remainder 11.
    case 3:
        ValueA = 17;
        ValueB = 45656;
        break;
    case 4: PlaceValueView = 0; break;
    // These give the terms -7, -4, -1, 2 and 5, so the sequence crosses zero.
    case 10:
        FirstTerm = -7;
        CommonDifference = 3;
        TermCount = 5;
        break;
    default: break;
    }

    // Action buttons.
    const bool editor = subTopic != 4 && subTopic != 10 && subTopic != 12 && subTopic != 13;
    // The editor topics are 0 to 3, 5 to 9 and 11, the same ones in which triggerAction opens the
    // editor for button 0. Change both together, or a button would say one thing and do another.
    if (editor) ignoreErrors([&] { Trigger(0).setText(EquationEditorCaption); });
    if (subTopic == 4) ignoreErrors([&] { Trigger(0).setText(QStringLiteral("Count")); });
    // Button 1 exists for the two topics that have something to switch: AdditionShown in topic 9
    // and the unit in topic 11.
    const bool second = subTopic == 9 || subTopic == 11;
    ignoreErrors([&] { ShowTriggerButtons(platform::toFlag(subTopic != 10), platform::toFlag(second), 0); });

    // Value buttons and their labels.
    struct Pair {
        QString button;
        QString label;
    };
    // The position in this list is the index that valueHeading, entryRule and takeEnteredValue
    // receive. Reordering a topic's pairs means reordering those cases as well.
    std::vector<Pair> pairs;
    auto decimal = [](double v, platform::Flag twoPlaces) { return FormatDecimal(static_cast<double>(v), twoPlaces); };
    auto whole = [](double v) { return QString::number(wholeNumber(v)); };
    const QString a = QStringLiteral("Value a");
    const QString b = QStringLiteral("Value b");
    switch (subTopic) {
    case 0: pairs = {{a, whole(ValueA)}, {b, whole(ValueB)}, {QStringLiteral("Value c"), whole(ValueC)}}; break;
    case 1:
    case 2:
    case 3: pairs = {{a, whole(ValueA)}, {b, whole(ValueB)}}; break;
    case 5:
    case 6:
        pairs = {{QStringLiteral("Value x"), decimalFigure(ValueX)}, {QStringLiteral("Value y"), decimalFigure(ValueY)}};
        break;
    case 7:
    case 8: {
        // Every digit typed, as the pages work them.
        auto exact = [](double v) { return ExactDecimal::of(v).bracketed(); };
        pairs = {{a, exact(ValueA)}, {b, exact(ValueB)}};
        break;
    }
    // Labelled x and y but held in ValueA and ValueB, unlike topics 5 and 6, which use ValueX and
    // ValueY. entryRule stores to the same members.
    case 9:
        pairs = {{QStringLiteral("Value x"), decimalFigure(ValueA)}, {QStringLiteral("Value y"), decimalFigure(ValueB)}};
        break;
    case 10:
        pairs = {{QStringLiteral("First Term"), decimalFigure(FirstTerm)},
                 {QStringLiteral("Difference"), decimalFigure(CommonDifference)},
                 {QStringLiteral("No. Terms"), decimal(TermCount, -1)}};
        break;
    case 11:
        // Both the caption and the figure depend on CelsiusInput, so the two are always written
        // for the same unit.
        pairs = {{temperatureButtonCaption(CelsiusInput != 0), FormatTemperature(Temperature, CelsiusInput)}};
        break;
    default: break;
    }
    // Button and label are written in separate guarded steps, so the label is still tried when
    // setting the button's text raises an error.
    for (int i = 0; i < static_cast<int>(pairs.size()); ++i) {
        ignoreErrors([&] { SelectButton(i).setText(pairs[i].button); });
        ignoreErrors([&] { WriteLabelCaption(&InputLabel(i), pairs[i].label); });
    }
    // The index of the last value in use: 2 for topics 0 and 10, and -1 for the topics without
    // values, 4, 12 and 13.
    LastValueIndex = static_cast<std::int16_t>(pairs.size()) - 1;
}

std::int16_t NumberSystems::pageXOffset(int subTopic) const {
    switch (subTopic) {
    case 4: return 70;
    case 6: return 85;
    case 9: return 100;
    default: return 0;
    }
}

// The values have to be in the members before this is called. A number without a case draws
// nothing.
void NumberSystems::drawPage(int subTopic) {
    switch (subTopic) {
    case 0: DrawLongAddition(); break;
    case 1: DrawLongSubtraction(); break;
    case 2: DrawLongMultiplication(); break;
    case 3: DrawLongDivision(); break;
    case 4: DrawPlaceValues(); break;
    case 5: DrawFurtherAddition(); break;
    case 6: DrawFurtherSubtraction(); break;
    case 7: DrawFurtherMultiplication(); break;
    case 8: DrawFurtherDivision(); break;
    case 9: DrawDirectedNumbers(); break;
    case 10: DrawArithmeticSequence(); break;
    case 11: DrawTemperatureFlowchart(); break;
    case 12: DrawMatrixAddition(); break;
    case 13: DrawMatrixMultiplication(); break;
    default: break;
    }
}

// The table goes in first and the joined paragraph afterwards, so that the joined text is the one
// that remains. The table holds plain character strings, which is why the signs are added here as
// QChar.
void NumberSystems::fillNotes(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    setNotes(NotesOf[subTopic].paragraphs, NoteCoding::Utf8);
    if (subTopic == 10) {
        TheoryText1 = QStringLiteral("Many sequences of numbers follow a pattern: the square numbers 1, 4, 9, 16, "
                                     "the cube numbers such as 125 = 5 ") +
                      Times + QStringLiteral(" 5 ") + Times +
                      QStringLiteral(" 5, the triangular numbers and the prime numbers.");
    } else if (subTopic == 11) {
        TheoryText2 = QStringLiteral("The decision asks whether the input is in degrees Celsius (") + Degree +
                      QStringLiteral("C): TRUE leads down one branch and FALSE down the other.");
    } else if (subTopic == 13) {
        TheoryText3 = QStringLiteral("The product is not commutative: Matrix A ") + Times +
                      QStringLiteral(" Matrix B is not, as a rule, the same as Matrix B ") + Times +
                      QStringLiteral(" Matrix A.");
    }
}

// Gives the heading for a value by the same index as the buttons. For topic 11 it follows the unit
// in force, whatever the index.
std::optional<QString> NumberSystems::valueHeading(int subTopic, int index) {
    const QString positiveInteger = QStringLiteral("Positive Integer No.");
    const QString decimal = QStringLiteral("Decimal No.");
    switch (subTopic) {
    case 0:
    case 1:
    case 2:
    case 3:
        if (index >= 0 && index <= 2) return positiveInteger;
        return std::nullopt;
    case 5:
    case 6:
    case 9:
        if (index == 0 || index == 1) return decimal;
        return std::nullopt;
    case 7:
    case 8:
        if (index == 0 || index == 1) return QStringLiteral("Positive Decimal No.");
        return std::nullopt;
    case 10:
        if (index == 0 || index == 1) return decimal;
        if (index == 2) return positiveInteger;
        return std::nullopt;
    case 11: return CelsiusInput ? QStringLiteral("Temperature C.") : QStringLiteral("Temperature F.");
    default: return std::nullopt;  // keeps the heading in force
    }
}

// Gives where an entry is stored, the bounds in the order they are applied, and how the label is
// written. In these rules -1 goes with upper limits and 2 with fixed lower ones. Some bounds read
// ValueA, ValueB or CelsiusInput at the time of the call, so a rule has to be fetched anew for
// every entry and not kept.
NumberSystems::EntryRule NumberSystems::entryRule(int subTopic, int index) {
    const auto whole = &NumberSystems::wholeNumberText;
    const auto decimal = &NumberSystems::decimalFigure;
    switch (subTopic) {
    case 0:
        if (index == 0) return {&ValueA, {{LongOperandLimit, -1}}, whole};
        if (index == 1) return {&ValueB, {{LongOperandLimit, -1}}, whole};
        if (index == 2) return {&ValueC, {{LongOperandLimit, -1}}, whole};
        break;
    case 1:
        // The number taken away is never larger than the number above it.
        if (index == 0) return {&ValueA, {{LongOperandLimit, -1}, {ValueB, 0}}, whole};
        // The upper limit is the number above: with 2700 there, 3000 is out of bounds.
        // LongOperandLimit is not needed as well, since ValueA is already held to it.
        if (index == 1) return {&ValueB, {{ValueA, -1}}, whole};
        break;
    case 2:
        if (index == 0) return {&ValueA, {{FactorLimit, -1}}, whole};
        if (index == 1) return {&ValueB, {{FactorLimit, -1}}, whole};
        break;
    case 3:
        // The divisor: 1 to 99, never 0.
        if (index == 0) return {&ValueA, {{DivisorLimit, -1}, {1, 2}}, whole};
        // The empty bounds are intended: takeEnteredValue and enteredCaption both pass the
        // dividend through keptDividend instead.
        if (index == 1) return {&ValueB, {}, whole};
        break;
    case 5:
    case 6:
        // Five whole digits, so that the figures fit the labels and the page.
        if (index == 0) return {&ValueX, {{SignedValueLimit, -1}}, decimal};
        if (index == 1) return {&ValueY, {{SignedValueLimit, -1}}, decimal};
        break;
    case 7:
    case 8:
    case 9:
        // Topics 7 and 8 have no writer, so the label keeps the digits as typed unless a bound
        // changes them; topic 9 writes the figure in its own form.
        if (index == 0) return {&ValueA, {{DecimalLimit, -1}}, subTopic == 9 ? decimal : nullptr};
        if (index == 1) return {&ValueB, {{DecimalLimit, -1}}, subTopic == 9 ? decimal : nullptr};
        break;
    case 10:
        if (index == 0) return {&FirstTerm, {{FirstTermLimit, -1}}, decimal};
        if (index == 1) return {&CommonDifference, {{DifferenceLimit, -1}}, decimal};
        // No member is named because TermCount is a 16-bit integer and the pointer is to a double.
        // Both callers handle this index before they look at the pointer.
        if (index == 2) return {nullptr, {{MostTerms, -1}, {FewestTerms, 2}}, nullptr};
        break;
    case 11:
        // The lower bound first, so that one entry brings one message at most;
        // each unit says its bound.
        if (index == 0)
            return {&Temperature, CelsiusInput ? EntryBounds{{0, 2}, {100, -1}} : EntryBounds{{32, 2}, {212, -1}}, nullptr};
        break;
    default: break;
    }
    // An empty rule, with a null value pointer, tells the callers that this topic or index takes
    // no entry.
    return {};
}

// The limit itself passes unchanged, while 1000000000 becomes 999999999. The stored value and the
// caption both come from here, so they agree.
double NumberSystems::keptDividend(double entry) { return std::fabs(entry) > DividendLimit ? DividendLimit : entry; }

// Reads the keypad text, stores it by the rule, limits it, and then rewrites the label if the rule
// has a writer.
void NumberSystems::takeEnteredValue(int subTopic, int index) {
    const double entry = platform::Val(KeypadEntryText());
    const EntryRule rule = entryRule(subTopic, index);
    if (subTopic == 10 && index == 2) {
        // Rounding comes before the bounds, so 8.4 counts as 8 and does not meet the limit of 8.
        // The bounds come before the cast, because a large entry would not fit 16 bits.
        double count = std::nearbyint(entry);
        for (const EntryBound& b : rule.bounds) ignoreErrors([&] { LimitInputValue(count, b.limit, b.mode); });
        TermCount = static_cast<std::int16_t>(count);
        return;
    }
    // Reached with a null pointer for topics without values and for an index past the last value;
    // nothing is stored.
    if (!rule.value) return;
    double& value = *rule.value;
    // The raw entry is stored first because the bounds below work on the member itself, through
    // this reference. The rule was fetched earlier, so its limits come from the values before this
    // entry.
    value = entry;
    if (subTopic == 3 && index == 1) {
        value = keptDividend(entry);
        // The two differ only when keptDividend has stepped in, so a dividend within range brings
        // no message.
        if (value != entry) {
            SuppressLabelChange = -1;
            platform::MsgBox(QStringLiteral("Your input value is out of range and has been restricted to ") +
                                 wholeNumberText(value),
                             platform::vbOKOnly, QStringLiteral("Input range limited."));
        }
    }
    // The bounds run in the order of the rule, each on what the one before has left. For a divisor
    // the upper limit of 99 is tried first and then the lower limit of 1.
    for (const EntryBound& b : rule.bounds) ignoreErrors([&] { LimitInputValue(value, b.limit, b.mode); });
    // This puts the label into its final form after limiting. For whole number topics the rounding
    // is in the text alone: 12.5 shows as 12 while the member keeps 12.5, so a user of the member
    // has to round it with wholeNumber.
    if (rule.shown) {
        SuppressLabelChange = -1;
        ignoreErrors([&] { WriteLabelCaption(&InputLabel(index), rule.shown(value)); });
    }
}

// Works out the caption for an entry without touching the members. It follows the steps of
// takeEnteredValue, so a change to the rounding, the dividend limit or the bounds there has to be
// made here too, or the caption would differ from the stored value.
std::optional<QString> NumberSystems::enteredCaption(int subTopic, int index, const QString& entry,
                                                     const QString& written) {
    const EntryRule rule = entryRule(subTopic, index);
    double value = platform::Val(entry);
    // The term count has no member pointer, so it is told apart first; any other entry without one
    // gets its text back unchanged.
    if (subTopic == 10 && index == 2) value = std::nearbyint(value);
    else if (!rule.value) return written;
    if (subTopic == 3 && index == 1) value = keptDividend(value);
    const std::optional<QString> limited = BoundedText(value, rule.bounds);
    if (rule.shown) return rule.shown(value);
    // Without a writer the caption is the limited text if BoundedText gives one, and otherwise the
    // text as it was written.
    return limited.value_or(written);
}

// Finds the editor by name in a table, so this code does not depend on the editor's own class. If
// no entry matches, nothing happens.
void NumberSystems::openEquationEditor() {
    for (const EditorWindowEntry& e : editorWindowTable()) {
        // An entry with the right name but no factory is passed over and the search goes on; a
        // factory that returns null ends it.
        if (e.name != EquationEditorName || !e.factory) continue;
        platform::Form* editor = e.factory();
        if (!editor) return;
        // Shown before it is given the focus, since a window has to be visible to take it.
        editor->show();
        editor->setFocusToWindow();
        return;
    }
}

// Returns true for every topic and button, including those for which nothing is done.
bool NumberSystems::triggerAction(int subTopic, int index) {
    switch (subTopic) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
        if (index == 0) openEquationEditor();
        break;
    case 4:
        // Steps through the views 0, 1, 2, 3 and back to 0, since (3 + 1) % 4 is 0.
        if (index == 0) PlaceValueView = static_cast<std::int16_t>((PlaceValueView + 1) % 4);
        break;
    case 9:
        if (index == 0) openEquationEditor();
        else if (index == 1) AdditionShown = AdditionShown ? 0 : -1;
        break;
    case 11:
        if (index == 0) {
            openEquationEditor();
        } else if (index == 1) {
            // The other unit: its button, heading and default value.
            CelsiusInput = CelsiusInput ? 0 : -1;
            // Runs after the flag has changed, so that whatever it sets up sees the new unit. No
            // temperature is converted here.
            Proc_1();
        }
        break;
    default: break;
    }
    return true;
}

int NumberSystems::randomStep() { return static_cast<int>(std::floor(RandomNumber() * 9.0f)) + 1; }

// The same draw without the added 1, so 0 to 8, and zero is a possible element.
int NumberSystems::randomElement() { return static_cast<int>(std::floor(RandomNumber() * 9.0f)); }

}  // namespace tavimo
