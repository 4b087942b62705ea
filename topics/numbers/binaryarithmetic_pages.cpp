// The pages of the binary arithmetic window. Each works its example the way a
// student would on paper, every step with errors ignored so that a page that
// meets a value it cannot draw stays partly drawn.
#include "library/arrows.h"
#include "library/binaryhex.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/formula.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "topics/numbers/binaryarithmetic.h"
#include "topics/numbers/pagedrawing.h"

#include <algorithm>
#include <cmath>

namespace tavimo {

using platform::Str;

namespace {

using namespace numberpages;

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

// A typed decimal as Str writes it (a blank before a positive number, no 0
// before the point), but with its places written out where Str would take
// an exponent: " .00000012345678", never " 1.2345678E-07".
QString typedStr(double v) {
    const QString own = Str(v);
    if (!own.contains(u'E')) return own;
    QString digits = platform::Format(std::fabs(v), QStringLiteral("0.") + QString(16, u'#'));
    if (digits.startsWith(QStringLiteral("0."))) digits.remove(0, 1);
    return (v < 0 ? u'-' : u' ') + digits;
}

// The bold size, ten points or as much smaller as seven, in which `digits`
// printed from x end inside the picture: a number of seven whole digits and
// twelve binary places is too long for ten.
int fittingSize(int x, const QString& digits) {
    int size = 10;
    step([&] {
        while (size > 7 && StartInsideRightEdge(x, PrintTextWidth(digits, size, Bold)) < x) --size;
    });
    return size;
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
    bool fractionCut = false;  // the fraction goes on past its 12 digits
};

// Where the fraction stops short of its value: its binary is cut after the
// digits shown, never rounded up.
QString fractionCutNote(const QString& fraction) {
    return QStringLiteral("The fraction is cut after %1 binary places.").arg(fraction.size());
}

SignedBinary signedBinary(double value) {
    SignedBinary b;
    b.negative = value < 0;
    b.sign = b.negative ? QStringLiteral("1") : QStringLiteral("0");
    const double magnitude = std::fabs(value);
    const double whole = std::floor(magnitude);
    b.whole = BinaryArithmetic::wholeBinary(whole);
    b.hasFraction = magnitude != whole;
    if (b.hasFraction) {
        b.fraction = BinaryArithmetic::fractionBinary(magnitude - whole);
        b.fractionCut = BinaryArithmetic::fractionBinary(magnitude - whole, 13).size() > b.fraction.size();
    }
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
    text(300, 30, QStringLiteral("Decimal Value = ") + typedStr(value), LightBlue, 10);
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

    // The magnitude starts where its arrow points; the whole and the
    // fraction it ends with written small enough to end inside the picture.
    const int magnitudeSize = fittingSize(295, b.hasFraction ? b.whole + u'.' + b.fraction : b.whole);
    auto equivalent = [&](const QString& magnitude) {
        text(100, 175, QStringLiteral("Binary Equivalent = "), Black, 10);
        text(280, 175, b.sign, LightRed, 10);
        text(295, 175, magnitude, Magenta, magnitudeSize);
    };
    equivalent(b.whole);
    if (!b.hasFraction) return;
    text(70, 120, QStringLiteral("Fractional part = 0.") + b.fraction, Brown, 8);
    if (b.fractionCut) text(70, 250, fractionCutNote(b.fraction), Grey, 8, Plain);
    equivalent(b.whole + u'.' + b.fraction);
}

// ---- Sub-topic 1 ------------------------------------------------------------------

void BinaryArithmetic::DrawOnesComplement() {
    setPageCaption(QStringLiteral("Ones Complement Numbers."));
    const double value = DecimalValue;
    text(300, 50, QStringLiteral("Decimal Number = ") + typedStr(value), LightBlue, 10);
    SignedBinary b = signedBinary(value);
    if (b.negative) text(70, 270, QStringLiteral("(Negative Decimal Number)"), Magenta, 10);
    else text(70, 270, QStringLiteral("(Positive Decimal Number)"), Blue, 10);
    if (!allZero(b.whole)) b.whole = padTo(b.whole, 4);
    text(90, 90, QStringLiteral("Integer part = ") + b.whole, Red, 10);

    auto magnitude = [&] { return b.hasFraction ? b.whole + u'.' + b.fraction : b.whole; };
    if (b.hasFraction) text(90, 110, QStringLiteral("Fractional part = 0.") + b.fraction, Brown, 10);
    if (b.fractionCut) text(90, 230, fractionCutNote(b.fraction), Grey, 8, Plain);
    text(150, 150, QStringLiteral("Sign and Magnitude"), Black, 10);
    text(330, 150, b.sign, LightRed, 10);
    const int magnitudeSize = fittingSize(345, magnitude());
    text(345, 150, magnitude(), Green, magnitudeSize);

    if (b.negative) {
        InvertBinary(b.whole);
        InvertBinary(b.fraction);
    }
    text(150, 175, QStringLiteral("1's Complement"), Black, 10);
    text(330, 175, b.sign, LightRed, 10);
    text(345, 175, magnitude(), Green, magnitudeSize);
}

// ---- Sub-topic 2 ------------------------------------------------------------------

void BinaryArithmetic::DrawTwosComplement() {
    setPageCaption(QStringLiteral("Twos Complement Numbers."));
    drawAdditionRules(Black, 12, false);
    const double value = IntegerValue;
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
        step([&] { PrintTextRight(505, y, Str(static_cast<double>(d)), used ? LightBlue : Grey, 8, Plain); });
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
    const double difference = o.first - o.second;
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

namespace {

// A number's digits with the point moved `shift` places to the right (to
// the left when negative), in plain figures: the number written out in full,
// never in exponent form (143.299 moved -12 places is 0.000000000143299).
// The digits are the number's own shortest text, so the move is exact.
QString shiftedText(double v, int shift) {
    if (v == 0) return QStringLiteral("0");  // 0 × 10⁵ is 0, not 000000
    QString t = platform::numberText(std::fabs(v)).trimmed();
    int exponent = 0;
    if (const qsizetype e = t.indexOf(u'E'); e >= 0) {
        exponent = t.mid(e + 1).toInt();
        t = t.left(e);
    }
    qsizetype point = t.indexOf(u'.');
    if (point < 0) point = t.size();
    QString digits = t;
    digits.remove(u'.');
    // The point stands after `at` digits.
    qsizetype at = point + exponent + shift;
    while (digits.size() > 1 && digits.startsWith(u'0')) {
        digits.remove(0, 1);
        --at;
    }
    if (at <= 0) {
        digits = QStringLiteral("0.") + QString(-at, u'0') + digits;
    } else if (at >= digits.size()) {
        digits += QString(at - digits.size(), u'0');
    } else {
        digits.insert(at, u'.');
    }
    if (digits.contains(u'.')) {
        while (digits.endsWith(u'0')) digits.chop(1);
        if (digits.endsWith(u'.')) digits.chop(1);
    }
    return digits;
}

// The six exponent bits of a whole number of -32 .. 31: sign and five digits.
void exponentBits(int e, QString& sign, QString& digits) {
    const int code = e & 63;
    sign = code & 32 ? QStringLiteral("1") : QStringLiteral("0");
    digits = QString::number(code & 31, 2).rightJustified(5, u'0');
}

BinaryArithmetic::FloatRegister makeRegister(int mantissa, int exponent) {
    BinaryArithmetic::FloatRegister r;
    r.exponent = exponent;
    r.mantissa = mantissa;
    r.fits = exponent >= BinaryArithmetic::MinExponent && exponent <= BinaryArithmetic::MaxExponent;
    const int code = mantissa & 1023;  // twos complement in ten bits
    r.mantissaSign = code & 512 ? QStringLiteral("1") : QStringLiteral("0");
    r.fraction = QString::number(code & 511, 2).rightJustified(9, u'0');
    exponentBits(exponent, r.exponentSign, r.exponentDigits);
    return r;
}

}  // namespace

double BinaryArithmetic::FloatRegister::value() const { return std::ldexp(mantissa / 512.0, exponent); }

BinaryArithmetic::FloatRegister BinaryArithmetic::convertedRegister(const ExactDecimal& number) {
    using Digits = ExactDecimal::Digits;
    // The number's magnitude is digits / scale, worked in whole numbers.
    const Digits digits = number.isNegative() ? -number.digits() : number.digits();
    const Digits scale = ExactDecimal::power(number.places());
    // The exponent: the count of binary digits of the whole part, so that
    // the magnitude lies from 2^(exponent - 1) to below 2^exponent; 0 below 1.
    int exponent = 0;
    for (Digits whole = digits / scale; whole != 0; whole /= 2) ++exponent;
    // The first nine binary places of magnitude / 2^exponent, cut.
    Digits numerator = digits, denominator = scale;
    if (exponent <= 9) numerator <<= 9 - exponent;
    else denominator <<= exponent - 9;
    const int count = static_cast<int>(numerator / denominator);
    FloatRegister r = makeRegister(number.isNegative() ? -count : count, exponent);
    r.cut = numerator % denominator != 0;
    return r;
}

BinaryArithmetic::FloatRegister BinaryArithmetic::normalisedRegister(const FloatRegister& converted) {
    int mantissa = converted.mantissa;
    int exponent = converted.exponent;
    // The sign bit and the first fraction digit are the same exactly when
    // the mantissa lies from -256 to 255; each shift doubles it.
    while (mantissa != 0 && mantissa >= -256 && mantissa < 256) {
        mantissa *= 2;
        --exponent;
    }
    FloatRegister r = makeRegister(mantissa, exponent);
    r.cut = converted.cut;
    return r;
}

namespace {

// The register frame of row y: ten mantissa boxes, six exponent boxes, the
// binary point and the outline.
void drawRegisterFrame(int y) {
    for (int i = 0; i < 16; ++i) {
        const bool mantissa = i < 10;
        const int x = mantissa ? 121 + 20 * i : 320 + 20 * (i - 10);
        const bool signBox = i == 0 || i == 10;
        const OleColor fill = mantissa ? (signBox ? 11 : 10) : (signBox ? 14 : 13);
        step([&] { DrawLine(0, x, y, 0, 20, 20, fill, QStringLiteral("BF")); });
        step([&] { DrawLine(0, x, y, 0, 0, 20, Black, QStringLiteral("BF")); });
    }
    step([&] { DrawDot(140, y + 10, Black); });
    step([&] { DrawLine(0, 121, y, 0, 320, 20, Black, QStringLiteral("B")); });
}

void drawRegisterDigits(int y, const BinaryArithmetic::FloatRegister& r) {
    text(126, y, r.mantissaSign, Black, 8);
    for (int i = 0; i < 9; ++i) text(148 + 20 * i, y, r.fraction.mid(i, 1), Black, 8);
    text(326, y, r.exponentSign, Black, 8);
    for (int i = 0; i < 5; ++i) text(348 + 20 * i, y, r.exponentDigits.mid(i, 1), Black, 8);
}

void drawFirstRegisterLabels() {
    step([&] { DrawCommandString(146, 214, QStringLiteral("c0 f5 r75 f5 e5 r75 e5")); });
    text(190, 225, QStringLiteral("Mantissa 10-bits"), Red, 8, Plain);
    text(148, 238, QStringLiteral("(Fractional 2's complement)"), Red, 8, Plain);
    text(110, 253, QStringLiteral("Binary point"), Black, 8, Plain);
    lineBy(140, 215, 0, 35, Black);
    step([&] { DrawArrowUp(140, 215, Black, 6); });
    text(65, 237, QStringLiteral("Sign bit"), Black, 8, Plain);
    lineBy(115, 212, -20, 20, Black);
    step([&] { DrawWedge(115, 212, 213, Black, 8); });
    text(310, 253, QStringLiteral("Sign bit"), Black, 8, Plain);
    lineBy(330, 215, 0, 35, Black);
    step([&] { DrawArrowUp(330, 215, Black, 6); });
    step([&] { DrawCommandString(346, 214, QStringLiteral("c0 f5 r35 f5 e5 r35 e5")); });
    text(350, 225, QStringLiteral("Exponent 6-bits"), Blue, 8, Plain);
    text(360, 238, QStringLiteral("(Integer 2's complement)"), Blue, 8, Plain);
}

}  // namespace

void BinaryArithmetic::DrawFloatingPoint() {
    setPageCaption(QStringLiteral("Floating Point Binary Numbers."));
    const QChar Times(0x00D7);

    // A. The conversion table.
    step([&] { PrintText(400, 4, QStringLiteral("Decimal to Fractional Binary."), Black, 8, Plain, 1); });
    const char* decimals[] = {"0.5", "0.25", "0.125", "0.0625", "0.03125"};
    const char* binaries[] = {"= .1", "= .01", "= .001", "= .0001", "= .00001"};
    for (int i = 0; i < 5; ++i) {
        text(430, 20 + 12 * i, QString::fromLatin1(decimals[i]), Black, 8, Plain);
        text(490, 20 + 12 * i, QString::fromLatin1(binaries[i]), Black, 8, Plain);
    }

    // B. The decimal forms.
    const double mantissa = MantissaValue;
    const QString s = mantissa < 0 ? QStringLiteral("-") : QString();
    double m = std::fabs(mantissa);
    int e = platform::CInt(ExponentValue);
    const QString t = shiftedText(m, 0);
    QString x = Str(static_cast<double>(e)).trimmed();
    text(30, 10, QStringLiteral("Mantissa = ") + s + t, Red, 8);
    text(30, 30, QStringLiteral("Exponent = ") + x, Blue, 8);
    // Standard form has one digit before the point, 1 to 9: the typed digits
    // move along (233.678 × 10⁻³ is 2.33678 × 10⁻¹), the exponent taking the
    // places they move.
    int power = 0;
    if (m >= 1 && std::isfinite(m)) {
        power = static_cast<int>(t.section(u'.', 0, 0).size()) - 1;
    } else if (m > 0) {
        const QString places = t.section(u'.', 1);
        while (power < places.size() && places.at(power) == u'0') ++power;
        power = -(power + 1);
    }
    const QString standardDigits = shiftedText(m, -power);
    const QString standardPower = Str(static_cast<double>(e + power)).trimmed();
    step([&] {
        // A hair space keeps the raised exponent off the last digit of "10".
        PrintSubSupText(30, 50, QStringLiteral("Standard form = ") + s + standardDigits + u' ' + Times +
                                    QStringLiteral(" 10\u200Asup(") + standardPower + u')',
                        Brown, 8, Bold);
    });
    const int typedExponent = e;
    const QString ordinary = shiftedText(m, e);
    text(30, 70, QStringLiteral("Ordinary form = ") + s + ordinary, LightBlue, 8);

    // C. The decimal floating-point form: the mantissa normalised to 0.1 or
    // more and below 1, its digits moved, not divided, so that they stay the
    // ones typed (233.678 is 0.233678 x 10^3, 0.001953125 is 0.1953125 x
    // 10^-2); 0 stays 0.
    int moved = 0;
    if (m >= 1 && std::isfinite(m)) moved = static_cast<int>(t.section(u'.', 0, 0).size());
    else if (m > 0) moved = power + 1;
    e += moved;
    const QString tm = shiftedText(mantissa, -moved);
    x = Str(static_cast<double>(e)).trimmed();
    step([&] {
        PrintText(30, 90, QStringLiteral("Decimal floating point mantissa = ") + s + tm, Red, 8, Bold);
        // The exponent goes on where the mantissa ends, its comma after the
        // last digit as in one sentence: a gap of a unit or two reads as the
        // two running together at a larger step.
        const int after = static_cast<int>(std::lround(CurrentPicture->CurrentX()));
        PrintText(after, 90, QStringLiteral(", exponent = ") + x, Blue, 8, Bold);
    });
    step([&] { PrintText(30, 112, QStringLiteral("Check"), Grey, 8, Plain, 1); });
    step([&] {
        PrintSubSupText(30, 130, s + tm + u' ' + Times + QStringLiteral(" 10sup(") + x + u')', Grey, 8, Bold);
        // The current x after PrintSubSupText is a surface position (it holds the offset).
        const int after = static_cast<int>(std::lround(CurrentPicture->CurrentX())) + 10;
        PrintText(after, 130, QStringLiteral(" = ") + s + ordinary, Grey, 8, Bold);
    });
    text(120, 170, QStringLiteral("Convert mantissa and exponent to binary and add sign bits."), Black, 8, Plain);

    // D, E, F. The register as converted, worked from the number's own
    // digits, and that register normalised.
    // A number whose normalised exponent does not fit is not held at all;
    // otherwise each row shows its digits where its own exponent fits
    // (-2^31 fits once normalised, as 1.000000000 x 2^31).
    FloatRegister first;
    if (std::isfinite(mantissa) && std::fabs(mantissa) < 1e15) first = convertedRegister(ExactDecimal::of(mantissa).shifted(typedExponent));
    else first = makeRegister(0, MaxExponent + 1);
    const FloatRegister normalised = normalisedRegister(first);
    const bool firstShown = first.fits && normalised.fits;
    drawRegisterFrame(190);
    if (firstShown) drawRegisterDigits(193, first);
    drawFirstRegisterLabels();
    int headingWidth = 0;
    step([&] { headingWidth = PrintText(120, 275, QStringLiteral("Normalised."), Black, 8, Plain); });
    drawRegisterFrame(290);
    if (normalised.fits) drawRegisterDigits(293, normalised);
    if (!normalised.fits) {
        text(30, 150, QStringLiteral("The exponent of this number does not fit in 6 bits (-32 to 31)."), LightRed, 8);
    } else if (!first.fits) {
        text(30, 150, QStringLiteral("Unnormalised, the exponent of this number does not fit in 6 bits (-32 to 31)."),
             LightRed, 8);
    }
    // Where the nine binary places cut the number, the unnormalised row's
    // note says so above the rows, where the message of an exponent that
    // does not fit would stand (neither row is cut then). Normalising only
    // shifts, and the normalised row holds the same value: it needs a note
    // of its own, beside its heading, only where the row above is empty.
    if (firstShown && first.cut) {
        const bool nothingLeft = first.mantissa == 0;
        text(30, 150,
             QStringLiteral("Unnormalised, the fraction is cut after 9 binary places") +
                 (nothingLeft ? QStringLiteral(", before its first 1.") : QStringLiteral(".")),
             Grey, 8, Plain);
    }
    if (!firstShown && normalised.fits && normalised.cut)
        text(std::max(200, 130 + headingWidth), 275, fractionCutNote(normalised.fraction), Grey, 8, Plain);
}

}  // namespace tavimo
