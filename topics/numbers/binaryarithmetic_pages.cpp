// The pages of the binary arithmetic window. Each works its example the way a
// student would on paper, every step with errors ignored so that a page that
// meets a value it cannot draw stays partly drawn.
#include "library/arrows.h"
#include "library/binaryhex.h"
#include "library/draw.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "topics/numbers/binaryarithmetic.h"

#include <cmath>

namespace tavimo {

using platform::Str;

namespace {

enum Colour : OleColor {
    Black = 0,
    Blue = 1,
    Green = 2,
    Red = 4,
    Magenta = 5,
    Brown = 6,
    Grey = 8,
    LightBlue = 9,
    LightRed = 12,
    White = 15,
};
constexpr int Bold = -1;
constexpr int Plain = 0;

template <class F>
void step(F&& f) {
    platform::ignoreErrors(std::forward<F>(f));
}

void text(int x, int y, const QString& t, OleColor colour, int size, int bold = Bold) {
    step([&] { PrintText(x, y, t, colour, size, bold); });
}

void columnDigits(int x, int y, const QString& digits, OleColor colour) {
    step([&] { PrintColumnDigits(x, y, digits, colour); });
}

// A plain line from (x, y) by (dx, dy), y counting downwards.
void lineBy(int x, int y, int dx, int dy, OleColor colour) {
    step([&] { DrawLine(0, x, y, 0, dx, dy, colour, QString()); });
}

// The digit text widened or cut to exactly `width` digits.
QString toWidth(const QString& digits, int width) { return (QString(width, u'0') + digits).right(width); }

// Zeros in front up to `width` digits; a longer text is kept whole.
QString padTo(QString digits, int width) {
    while (digits.size() < width) digits.prepend(u'0');
    return digits;
}

bool allZero(const QString& digits) { return !digits.contains(u'1'); }

// The sign, whole and fraction digits of a signed decimal value: the digits
// come from the value itself, so a number whose text would take exponent form
// still shows its true binary.
struct SignedBinary {
    bool negative = false;
    QString sign;       // "1" negative, "0" positive
    QString whole;      // at least one digit
    bool hasFraction = false;
    QString fraction;   // at most 12 digits
};

SignedBinary signedBinary(double value) {
    SignedBinary b;
    b.negative = value < 0;
    b.sign = b.negative ? QStringLiteral("1") : QStringLiteral("0");
    const double magnitude = std::fabs(value);
    const double whole = std::floor(magnitude);
    b.whole = BinaryArithmetic::wholeBinary(whole);
    b.hasFraction = magnitude != whole;
    if (b.hasFraction) b.fraction = BinaryArithmetic::fractionBinary(magnitude - whole);
    return b;
}

}  // namespace

void BinaryArithmetic::drawAdditionRules(int colour, int gap, bool withThreeOnes) const {
    const char* rules[] = {"Binary Addition Rules.", "0 + 0 = 0", "0 + 1 = 1", "1 + 0 = 1", "1 + 1 = 0 carry 1",
                           "1 + 1 + 1 = 1 carry 1"};
    const int count = withThreeOnes ? 6 : 5;
    for (int i = 0; i < count; ++i) {
        const int y = i == 0 ? 20 : 20 + gap * i;
        text(430, y, QString::fromLatin1(rules[i]), colour, 8, Plain);
    }
}

// ---- Sub-topic 0 ------------------------------------------------------------------

void BinaryArithmetic::DrawSignAndMagnitude() {
    setPageCaption(QStringLiteral("Sign and Magnitude."));
    const double value = DecimalValue;
    text(300, 30, QStringLiteral("Decimal Value = ") + Str(value), LightBlue, 10);
    const SignedBinary b = signedBinary(value);
    if (b.negative) text(70, 70, QStringLiteral("(Negative Decimal Number)"), Brown, 10);
    else text(70, 70, QStringLiteral("(Positive Decimal Number)"), Blue, 10);
    text(70, 100, QStringLiteral("Integer part = ") + b.whole, Red, 8);

    text(190, 150, QStringLiteral("Sign Bit"), LightRed, 8);
    lineBy(250, 155, 30, 18, LightRed);
    step([&] { DrawWedge(280, 173, 125, LightRed, 8); });
    text(200, 210, QStringLiteral("Magnitude"), Magenta, 8);
    lineBy(270, 210, 40, -20, Magenta);
    step([&] { DrawWedge(310, 190, 195, Magenta, 8); });

    auto equivalent = [&](const QString& magnitude) {
        text(100, 175, QStringLiteral("Binary Equivalent = "), Black, 10);
        text(280, 175, b.sign, LightRed, 10);
        text(295, 175, magnitude, Magenta, 10);
    };
    equivalent(b.whole);
    if (!b.hasFraction) return;
    text(70, 120, QStringLiteral("Fractional part = 0.") + b.fraction, Brown, 8);
    equivalent(b.whole + u'.' + b.fraction);
}

// ---- Sub-topic 1 ------------------------------------------------------------------

void BinaryArithmetic::DrawOnesComplement() {
    setPageCaption(QStringLiteral("Ones Complement Numbers."));
    const double value = DecimalValue;
    text(300, 50, QStringLiteral("Decimal Number = ") + Str(value), LightBlue, 10);
    SignedBinary b = signedBinary(value);
    if (b.negative) text(70, 270, QStringLiteral("(Negative Decimal Number)"), Magenta, 10);
    else text(70, 270, QStringLiteral("(Positive Decimal Number)"), Blue, 10);
    if (!allZero(b.whole)) b.whole = padTo(b.whole, 4);
    text(90, 90, QStringLiteral("Integer part = ") + b.whole, Red, 10);

    auto magnitude = [&] { return b.hasFraction ? b.whole + u'.' + b.fraction : b.whole; };
    if (b.hasFraction) text(90, 110, QStringLiteral("Fractional part = 0.") + b.fraction, Brown, 10);
    text(150, 150, QStringLiteral("Sign and Magnitude"), Black, 10);
    text(330, 150, b.sign, LightRed, 10);
    text(345, 150, magnitude(), Green, 10);

    if (b.negative) {
        InvertBinary(b.whole);
        InvertBinary(b.fraction);
    }
    text(150, 175, QStringLiteral("1's Complement"), Black, 10);
    text(330, 175, b.sign, LightRed, 10);
    text(345, 175, magnitude(), Green, 10);
}

// ---- Sub-topic 2 ------------------------------------------------------------------

void BinaryArithmetic::DrawTwosComplement() {
    setPageCaption(QStringLiteral("Twos Complement Numbers."));
    drawAdditionRules(Black, 12, false);
    const float value = IntegerValue;
    text(50, 20, QStringLiteral("Integer Number = ") + Str(value), Red, 10);
    const bool negative = value < 0;
    const QString sign = negative ? QStringLiteral("1") : QStringLiteral("0");
    text(170, 290, negative ? QStringLiteral("(Negative Integer Number)") : QStringLiteral("(Positive Integer Number)"),
         Blue, 10);
    QString digits = toWidth(wholeBinary(value), 8);
    text(70, 70, QStringLiteral("Binary String ") + digits, Grey, 8);

    auto row = [&](int y, const QString& label, bool withSign, OleColor colour) {
        text(70, y, label, Black, 8);
        if (withSign) text(265, y, sign, LightRed, 8);
        columnDigits(350, y, digits, colour);
    };
    row(90, QStringLiteral("Sign and Magnitude "), true, Green);
    if (negative) InvertBinary(digits);
    row(110, QStringLiteral("1's Complement"), true, Brown);
    if (negative) {
        row(130, QStringLiteral("Ignore sign bit "), false, Magenta);
        text(70, 150, QStringLiteral("Add 1"), Black, 8);
        columnDigits(350, 150, QStringLiteral("1"), Black);
        lineBy(350, 170, -80, 0, Black);
        IncrementBinary(digits);
        row(175, QStringLiteral("2's Complement"), false, Grey);
        text(380, 175, QStringLiteral("Sum of above two rows."), Grey, 8, Plain);
    } else {
        row(175, QStringLiteral("2's Complement"), false, Grey);
    }
    row(195, QStringLiteral("Restore sign bit"), true, Grey);
    text(220, 240, QStringLiteral("Sign Bit"), LightRed, 8);
    text(265, 255, sign, LightRed, 8);
    columnDigits(350, 255, digits, Grey);
    text(80, 255, QStringLiteral("2's Complement Number  "), LightBlue, 8);
}

// ---- Sub-topic 3 ------------------------------------------------------------------

void BinaryArithmetic::DrawDecimalToBcd() {
    setPageCaption(QStringLiteral("Decimal to BCD."));
    text(490, 20, QStringLiteral("Dec"), LightBlue, 8, Plain);
    text(530, 20, QStringLiteral("Binary"), Green, 8, Plain);
    for (int d = 0; d <= 15; ++d) {
        const int y = 40 + 10 * d;
        const bool used = d <= 9;
        step([&] { PrintTextRight(505, y, Str(static_cast<float>(d)), used ? LightBlue : Grey, 8, Plain); });
        step([&] { PrintTextRightArial(560, y, HexTable[d].right(4), used ? Green : Grey, 8, Plain); });
    }
    text(450, 210, QStringLiteral("Decimal 10 - 15 are"), Grey, 8, Plain);
    text(450, 225, QStringLiteral("redundant states."), Grey, 8, Plain);

    const QString shown = Str(BcdValue);
    text(30, 30, QStringLiteral("Decimal Number = ") + shown, LightBlue, 10);
    const QString t = shown.trimmed();
    const int n = static_cast<int>(t.size());
    text(30, 50, QStringLiteral("Binary Equivalent = ") + wholeBinary(BcdValue), Green, 8);
    text(30, 100, QStringLiteral("Binary Coded Decimal."), Grey, 8);

    QString bcd;
    for (int k = 1; k <= n; ++k) {
        step([&] {
            const int d = t.mid(k - 1, 1).toInt();
            const QString code = HexTable[d].right(4);
            PrintText(90 * k - 20, 120, code, Black, 8, Bold);
            bcd += u' ' + code;
        });
    }
    const int headingX[] = {60, 160, 255, 350, 445};
    for (int k = 1; k <= n && k <= 5; ++k) step([&] { PrintText(headingX[k - 1], 82, PlaceNames[5 - n + k], LightRed, 8, Bold); });
    for (int k = 1; k <= n; ++k) text(90 * k - 5, 68, t.mid(k - 1, 1), Blue, 8);
    text(30, 150, QStringLiteral("Binary for each decimal digit 0 - 9 found from table."), Magenta, 8);
    text(80, 250, QStringLiteral("BCD coded = ") + bcd, Brown, 10);
}

// ---- Sub-topics 4 and 5 -----------------------------------------------------------

BinaryArithmetic::Operands BinaryArithmetic::orderedOperands() const {
    Operands o{NumberA, NumberB, Str(NumberA), Str(NumberB)};
    if (o.first < 1) o = {1, o.second, QStringLiteral(" 1"), o.secondText};
    if (o.second < 1) o = {o.first, 1, o.firstText, QStringLiteral(" 1")};
    if (o.second > o.first) {
        std::swap(o.first, o.second);
        std::swap(o.firstText, o.secondText);
    }
    return o;
}

void BinaryArithmetic::DrawBinaryAddition() {
    setPageCaption(QStringLiteral("Binary Addition."));
    drawAdditionRules(Blue, 15, true);

    text(450, 135, QStringLiteral("Decimal Check"), Black, 8);
    step([&] { PrintTextRight(500, 150, Str(NumberA), Black, 8, Bold); });
    step([&] { PrintTextRight(500, 165, QStringLiteral("+") + Str(NumberB), Black, 8, Bold); });
    lineBy(500, 180, -50, 0, Black);
    step([&] {
        const int w = PrintTextRight(500, 185, Str(NumberA + NumberB), Black, 8, Bold);
        lineBy(500, 180, -w, 0, Black);
    });

    const Operands o = orderedOperands();
    text(50, 30, QStringLiteral("Decimal Addition   ") + o.firstText + QStringLiteral(" + ") + o.secondText, Black, 8);
    QString first = wholeBinary(o.first);
    QString second = wholeBinary(o.second);
    if (!allZero(first)) first = padTo(first, 4);
    if (!allZero(second)) second = padTo(second, 4);

    text(60, 50, QStringLiteral("Binary"), Grey, 8);
    text(120, 50, QStringLiteral(" (") + o.firstText + u')', LightRed, 8);
    columnDigits(300, 50, first, Brown);
    text(60, 70, QStringLiteral("Binary"), Grey, 8);
    text(120, 70, QStringLiteral(" (") + o.secondText + u')', LightRed, 8);
    columnDigits(300, 70, second, Green);

    second = padTo(second, static_cast<int>(first.size()));
    columnDigits(300, 125, first, Brown);
    columnDigits(300, 140, second, Green);
    lineBy(300, 160, -80, 0, Black);

    const ColumnSum s = addColumns(first, second);
    lineBy(300, 88, -80, 0, Grey);
    lineBy(300, 105, -80, 0, Grey);
    columnDigits(300, 91, s.sum, LightBlue);
    columnDigits(300, 170, s.sum, LightBlue);

    const int columns = static_cast<int>(s.carries.size());
    for (int k = 0; k < columns; ++k) {
        const bool carry = s.carries[static_cast<std::size_t>(columns - 1 - k)];
        text(282 - 9 * k, 185, carry ? QStringLiteral("1") : QStringLiteral("0"), carry ? Red : White, 8);
    }
    text(10, 125, QStringLiteral("1st Binary number."), Brown, 8);
    text(10, 140, QStringLiteral("2nd Binary number."), Green, 8);
    text(10, 170, QStringLiteral("Addition Result."), LightBlue, 8);
    text(10, 185, QStringLiteral("Carry digits."), Red, 8);
}

void BinaryArithmetic::DrawBinarySubtraction() {
    setPageCaption(QStringLiteral("Binary Subtraction."));
    drawAdditionRules(Blue, 15, true);

    const Operands o = orderedOperands();
    const float difference = o.first - o.second;
    text(450, 135, QStringLiteral("Decimal Check"), Black, 8);
    step([&] { PrintTextRight(500, 150, o.firstText, Black, 8, Bold); });
    step([&] { PrintTextRight(500, 165, QStringLiteral("-") + o.secondText, Black, 8, Bold); });
    lineBy(500, 180, -40, 0, Black);
    step([&] { PrintTextRight(500, 185, Str(difference), Black, 8, Bold); });
    text(50, 30, QStringLiteral("Decimal Subtraction  ") + o.firstText + QStringLiteral(" - ") + o.secondText, Black, 8);

    const QString larger = toWidth(wholeBinary(o.first), 8);
    const QString smaller = toWidth(wholeBinary(o.second), 8);
    text(40, 50, QStringLiteral("Binary"), Grey, 8);
    text(120, 50, QStringLiteral(" (") + o.firstText + u')', LightRed, 8);
    columnDigits(300, 50, larger, Brown);
    text(40, 70, QStringLiteral("Binary"), Grey, 8);
    text(120, 70, QStringLiteral(" (") + o.secondText + u')', LightRed, 8);
    columnDigits(300, 70, smaller, Green);

    // The twos complement of the smaller number, kept to the 8 columns.
    QString complement = smaller;
    InvertBinary(complement);
    IncrementBinary(complement);
    complement = complement.right(8);
    columnDigits(300, 135, larger, Brown);
    columnDigits(300, 150, complement, Green);
    lineBy(300, 172, -80, 0, Black);

    const ColumnSum s = addColumns(larger, complement);
    QString marks;
    for (bool carry : s.carries) marks += carry ? u'1' : u' ';
    columnDigits(300, 175, s.sum, LightBlue);
    columnDigits(291, 190, marks, Red);

    text(10, 115, QStringLiteral("Add "), Black, 8);
    text(30, 135, QStringLiteral("Binary.  ") + QStringLiteral(" (") + o.firstText + u')', Brown, 8);
    text(30, 150, QStringLiteral("2's Complement.   ") + QStringLiteral(" (") + o.secondText + u')', Green, 8);
    text(30, 175, QStringLiteral("Addition Result."), LightBlue, 8);
    text(30, 190, QStringLiteral("Carry digits."), Red, 8);
    text(30, 225, QStringLiteral("Discard carry bit."), Magenta, 8);

    columnDigits(300, 225, s.sum.right(8), Magenta);
    step([&] {
        PrintText(355, 225, QStringLiteral(" = ") + Str(difference), Magenta, 8, Bold);
        // PrintText leaves CurrentX at the end of the text in drawing units.
        const int x = static_cast<int>(std::lround(CurrentPicture->CurrentX()));
        PrintText(x, 228, QStringLiteral("10"), Magenta, 7, Bold);
    });
}

// ---- Sub-topic 6 ------------------------------------------------------------------

void BinaryArithmetic::DrawFloatingPoint() { setPageCaption(QStringLiteral("Floating Point Binary Numbers.")); }

}  // namespace tavimo
