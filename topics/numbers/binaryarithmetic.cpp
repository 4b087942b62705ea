/*
 * Runs a window of seven binary arithmetic pages, each worked from one or two numbers held as
 * doubles in the window object. A sub-topic number from 0 to 6 selects the value buttons,
 * headings, entry limits, notes and drawing of a page, so a new page or a changed order has to be
 * carried through each of those switches and the notes table. An entry is read from the keypad,
 * stored in the member for its page and index, then limited in place; the pages draw from these
 * members. The static functions at the end turn doubles into digit strings and add such strings
 * column by column.
 */
#include "topics/numbers/binaryarithmetic.h"

#include "library/format.h"
#include "library/formatexact.h"
#include "library/shared.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"

#include <cmath>
#include <tuple>

namespace tavimo {

using platform::ignoreErrors;

namespace {

TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("BINARY ARITHMETIC");
    o.valueButtons = 4;
    o.triggers = 0;
    o.drawXOffset = 60;
    o.drawYScale = 1.28;
    o.proc1ResetsXOffset = true;
    return o;
}

// Bounds of the entries.
constexpr double DecimalLimit = 9999999;  // sub-topics 0 and 1: plain digits, never an exponent
constexpr double IntegerLimit = 255;
// Five decimal digits at most, one for each of the five place headings set up in loadWindow.
constexpr double BcdLimit = 99999;
constexpr double AdditionLimit = 1000;
constexpr double SubtractionLimit = 255;  // the subtraction works in 8 bits
constexpr double ExponentLimit = 12;
constexpr double MantissaLimit = 999999;  // six whole digits: the label and the forms show them all

// Held as a code point, so the sign does not depend on how the narrow string literals of the notes
// are encoded.
const QChar PlusMinus(0x00B1);

// Paragraphs of one page in display order; a null entry marks a place with no text in the table.
struct Notes {
    const char* paragraphs[4];
};

// Indexed directly by sub-topic, so the rows must stay in the order of the cases in drawPage.
const Notes NotesOf[BinaryArithmetic::SubTopicCount] = {
    {{nullptr,  // joined with the plus-minus sign in fillNotes
      "A binary number shows its sign with one extra digit, the sign bit, placed at the most significant "
      "(left-hand) end of the number.",
      "A 0 in the sign position means that the number is positive; a 1 means that it is negative. The "
      "other digits give the magnitude, the size of the number without its sign.",
      nullptr}},
    {{"Binary numbers can be written in 1's complement and in 2's complement form as well as in sign and "
      "magnitude.",
      "For the 1's complement of a negative number every digit of the magnitude is inverted: each 1 becomes "
      "0 and each 0 becomes 1. The sign bit is not inverted: it stays 0 for a positive number and 1 for a "
      "negative one.",
      "Numbers are complemented when a processor subtracts, because subtracting a number is the same as "
      "adding its complement.",
      nullptr}},
    {{"The 2's complement of a negative number is its 1's complement with binary 1 added to it.",
      "The sign bit stays as it was before the number was complemented.",
      "Positive numbers are not inverted, so the 2's complement of a positive number is the same as its "
      "sign and magnitude form.",
      nullptr}},
    {{"Binary coded decimal (BCD) encodes each decimal digit, the units, tens, hundreds and so on, in its "
      "own group of four binary digits. Four bits can hold 0 to 15, so the codes of 10 to 15 are never used: "
      "they are redundant.",
      "BCD needs more binary digits than pure binary to hold the same number, but each group is easy to "
      "turn back into its decimal digit.",
      "Compare the two for your decimal input.", nullptr}},
    {{"Write the larger binary string above the smaller one, lining up the right-hand digits, and add the "
      "pairs of digits from the right using the binary addition rules.",
      "When a pair gives a carry, the carry is written below and to the left of the result and is added "
      "into the next pair of digits.",
      "Try simple numbers first, such as the decimal equivalents of binary 8 or 16.",
      "To see the carry digits try 8 and 25."}},
    {{"With the 2's complement a processor can subtract by adding, so the same adder circuit does both.",
      "The 2's complement of the number to be subtracted is added to the larger number.",
      "The final carry out of the left-hand column is discarded, which leaves the result of the "
      "subtraction.",
      nullptr}},
    {{"A register of fixed size limits the range of the numbers it can hold: a 16-bit register holds "
      "-32768 to +32767. Floating-point numbers overcome this, as the standard form of a calculator does, "
      "with a mantissa and an exponent.",
      "The same holds in binary: negative values are held in 2's complement, and the mantissa becomes a "
      "binary fraction with the binary point floating to its front. Keep to positive values at first, as "
      "negative ones are harder to follow.",
      "Normalisation shifts the mantissa to the left until its first fraction bit differs from its sign bit, "
      "and lowers the exponent by the number of places shifted: it strips the leading zeros of a positive "
      "mantissa and the leading ones of a negative mantissa in 2's complement, so that no mantissa bit is "
      "spent on a copy of the sign. The binary places past the ninth are still cut, and the page says so.",
      "Compare the page with your own working by hand or with a calculator."}},
};

}  // namespace

BinaryArithmetic::BinaryArithmetic()
    : TopicWindow(QStringLiteral("BinaryArithmetic"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("BINARY ARITHMETIC"));
}

// Fills the two lookup tables, which depend on no entered value. PlaceNames counts from 1, the C
// array from 0, hence the i - 1.
void BinaryArithmetic::loadWindow() {
    const char* places[] = {"(10000's)", "(1000's)", "(100's)", "(10's)", "(1's)"};
    for (int i = 1; i <= 5; ++i) PlaceNames[i] = QString::fromLatin1(places[i - 1]);
    static const char Digits[] = "0123456789ABCDEF";
    for (int i = 0; i < 16; ++i) {
        QString bits;
        // Runs from bit 3 down to bit 0 so that the most significant bit comes first: i = 10 gives
        // "1010", and the entry becomes "A1010".
        for (int b = 3; b >= 0; --b) bits += (i >> b) & 1 ? u'1' : u'0';
        HexTable[i] = QChar::fromLatin1(Digits[i]) + bits;
    }
}

// These values repeat the member initialisers in the class, so a changed default has to be changed
// in both places.
void BinaryArithmetic::restoreDefaults() {
    DecimalValue = -56.125;
    IntegerValue = -87;
    BcdValue = 45679;
    NumberA = 251;
    NumberB = 37;
    MantissaValue = 233.678;
    // With the power of ten -3 the default number (0.233678) fits the
    // register's exponent and shows a normalising shift.
    ExponentValue = -3;
}

void BinaryArithmetic::setUpSubTopic(int subTopic) {
    struct Pair {
        const char* button;
        QString label;
    };
    // The position of a pair is the index that valueHeading and takeEnteredValue test: on page 6
    // the mantissa must stay first and the exponent second.
    std::vector<Pair> pairs;
    switch (subTopic) {
    case 0:
    // The boxes show every digit of the value the page works from, as a
    // typed entry shows it: -56.125 is "(-56.125)", never "(-56.13)".
    case 1: pairs = {{"Decimal No.", FormatTypedExact(DecimalValue)}}; break;
    case 2: pairs = {{"Integer No.", FormatDecimal(IntegerValue, -1)}}; break;
    case 3: pairs = {{"Integer No.", FormatDecimal(BcdValue, -1)}}; break;
    case 4:
    case 5:
        pairs = {{"Integer No. A", FormatDecimal(NumberA, -1)}, {"Integer No. B", FormatDecimal(NumberB, -1)}};
        break;
    case 6:
        pairs = {{"Mantissa", FormatTypedExact(MantissaValue)},
                 {"Exponent", FormatDecimal(ExponentValue, -1)}};
        break;
    default: return;
    }
    for (int i = 0; i < static_cast<int>(pairs.size()); ++i) {
        ignoreErrors([&] { SelectButton(i).setText(QString::fromLatin1(pairs[i].button)); });
        ignoreErrors([&] { WriteLabelCaption(&InputLabel(i), pairs[i].label); });
    }
    // An index, not a count: 0 on a page with one value, 1 on a page with two. An unknown
    // sub-topic returns earlier and leaves it as it was.
    LastValueIndex = static_cast<std::int16_t>(pairs.size() - 1);
}

void BinaryArithmetic::drawPage(int subTopic) {
    switch (subTopic) {
    case 0: DrawSignAndMagnitude(); break;
    case 1: DrawOnesComplement(); break;
    case 2: DrawTwosComplement(); break;
    case 3: DrawDecimalToBcd(); break;
    case 4: DrawBinaryAddition(); break;
    case 5: DrawBinarySubtraction(); break;
    case 6: DrawFloatingPoint(); break;
    default: break;
    }
}

void BinaryArithmetic::fillNotes(int subTopic) {
    // Keeps the subscript below inside NotesOf, which has exactly SubTopicCount rows.
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    setNotes(NotesOf[subTopic].paragraphs, NoteCoding::Utf8);
    if (subTopic == 0) {
        // Fills the place that row 0 leaves null; it comes after setNotes so that the call cannot
        // replace the joined text.
        TheoryText1 = QStringLiteral("Decimal numbers use ") + PlusMinus +
                      QStringLiteral(" signs to show whether they are positive or negative: +25 is positive "
                                     "and -25 is negative.");
    }
}

std::optional<QString> BinaryArithmetic::valueHeading(int subTopic, int index) {
    switch (subTopic) {
    case 0:
    case 1: return QStringLiteral("Decimal No.");
    case 2: return QStringLiteral("Integer No.");
    case 3:
    case 4:
    case 5: return QStringLiteral("Positive Integer No.");
    case 6:
        if (index == 0) return QStringLiteral("Decimal No.");
        if (index == 1) return QStringLiteral("Integer No.");
        return std::nullopt;  // keeps the heading in force
    default: return std::nullopt;
    }
}

// Copies all seven values at the time of the call and returns a function that puts them back,
// which is why the sub-topic does not matter. The function holds a pointer to the window and must
// not be run after the window is gone.
std::function<void()> BinaryArithmetic::keptEntryState(int /*subTopic*/) {
    return [this, kept = std::make_tuple(DecimalValue, IntegerValue, BcdValue, NumberA, NumberB, MantissaValue,
                                         ExponentValue)] {
        // The order must match the make_tuple list exactly: all members are doubles, so two
        // swapped names would still compile and exchange their values.
        std::tie(DecimalValue, IntegerValue, BcdValue, NumberA, NumberB, MantissaValue, ExponentValue) = kept;
    };
}

// Stores the entry first and then limits the stored member, so the limit works on the value the
// page will use. An index the page does not have changes nothing.
void BinaryArithmetic::takeEnteredValue(int subTopic, int index) {
    const double entry = platform::Val(KeypadEntryText());
    switch (subTopic) {
    case 0:
    case 1:
        if (index != 0) return;
        DecimalValue = entry;
        ignoreErrors([&] { LimitInputValue(DecimalValue, DecimalLimit, -1); });
        break;
    case 2:
        if (index != 0) return;
        IntegerValue = static_cast<double>(entry);
        ignoreErrors([&] { LimitInputValue(IntegerValue, IntegerLimit, -1); });
        break;
    case 3:
        if (index != 0) return;
        // The page takes positive integers only, so a typed minus sign is dropped: -45 is stored
        // as 45.
        BcdValue = static_cast<double>(std::fabs(entry));
        ignoreErrors([&] { LimitInputValue(BcdValue, BcdLimit, -1); });
        break;
    case 4:
    case 5: {
        if (index != 0 && index != 1) return;
        // A reference, so that the assignment and both limits below act on the member itself and
        // not on a copy.
        double& number = index == 0 ? NumberA : NumberB;
        number = static_cast<double>(std::fabs(entry));
        const double upper = subTopic == 4 ? AdditionLimit : SubtractionLimit;
        ignoreErrors([&] { LimitInputValue(number, upper, -1); });
        // The second bound keeps the number from falling below 1, which with the upper limit gives
        // 1 to 1000 for addition and 1 to 255 for subtraction.
        ignoreErrors([&] { LimitInputValue(number, 1, 0); });
        break;
    }
    case 6:
        if (index == 0) {
            MantissaValue = entry;
            ignoreErrors([&] { LimitInputValue(MantissaValue, MantissaLimit, -1); });
        }
        else if (index == 1) {
            ExponentValue = static_cast<double>(entry);
            ignoreErrors([&] { LimitInputValue(ExponentValue, ExponentLimit, -1); });
        }
        break;
    default: break;
    }
}

// Collects remainders of division by 2, lowest digit first, and prepends each: 56 leaves 0, 0, 0,
// 1, 1, 1 and gives "111000". The sign is dropped before rounding down, so -56.125 gives 56 and
// not 57. The value must be finite, since halving an infinity never ends the loop.
QString BinaryArithmetic::wholeBinary(double n) {
    n = std::floor(std::fabs(n));
    QString bits;
    // Testing after the first pass makes zero yield "0" instead of an empty string.
    do {
        bits.prepend(std::fmod(n, 2) != 0 ? u'1' : u'0');
        n = std::floor(n / 2);
    } while (n >= 1);
    return bits;
}

// Each doubling moves the next binary place in front of the point: 0.125 becomes 0.25, 0.5, 1 and
// gives "001". Digits past the limit are cut, not rounded, and a whole number gives an empty
// string.
QString BinaryArithmetic::fractionBinary(double f, int limit) {
    f = std::fabs(f);
    QString bits;
    for (int i = 0; i < limit; ++i) {
        // Removes the whole part of the argument on the first pass, and on later passes the 1 that
        // the last doubling brought in front of the point.
        f -= std::floor(f);
        if (2 * f == 0) break;
        bits += 2 * f >= 1 ? u'1' : u'0';
        f *= 2;
    }
    return bits;
}

// Adds from the right as on paper. For 8 and 25, "01000" and "11001", the two leftmost columns
// carry, and the sum is "100001", which is 33.
BinaryArithmetic::ColumnSum BinaryArithmetic::addColumns(const QString& a, const QString& b) {
    ColumnSum r;
    // Both strings are indexed from the left, so shorter numbers must be padded with leading zeros
    // beforehand; the minimum only keeps the index in range and does not line up the right-hand
    // digits.
    const qsizetype n = std::min(a.size(), b.size());
    r.carries.assign(static_cast<std::size_t>(n), false);
    bool carry = false;
    for (qsizetype i = n - 1; i >= 0; --i) {
        const int x = a[i] == u'1';
        const int y = b[i] == u'1';
        const int c = carry ? 1 : 0;
        // The sum digit is 1 when an odd number of the three bits is set; the carry needs at least
        // two of them. So 1 + 1 with a carry writes 1 and carries 1.
        r.sum.prepend((x ^ y ^ c) ? u'1' : u'0');
        carry = x + y + c >= 2;
        // Records the carry out of column i, which is added into column i - 1, not the carry that
        // came into it.
        r.carries[static_cast<std::size_t>(i)] = carry;
    }
    r.finalCarry = carry;
    // The sum is then one digit longer than the operands while carries keeps one entry a column;
    // finalCarry tells a caller whether the leading digit is this extra one.
    if (carry) r.sum.prepend(u'1');
    return r;
}

}  // namespace tavimo
