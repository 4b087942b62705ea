// The eight pages of the binary numbers window. Each works its conversion the
// way a student would on paper, every step with errors ignored so that a page
// that meets a value it cannot draw stays partly drawn.
#include "library/arrows.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/formula.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "platform/shownfigures.h"
#include "topics/numbers/binarynumbers.h"
#include "topics/numbers/pagedrawing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace tavimo {

using platform::ignoreErrors;
using platform::Str;

namespace {

const QChar Times(0x00D7);
const QChar DivideSign(0x00F7);

using namespace numberpages;

// A text of the worked weights on Calcbox.
void calc(int x, int y, const QString& text) {
    step([&] { PrintText(x, y, text, LightBlue, 8, Plain); });
}

// A worked-weights text with a raised exponent 2 units after its end.
void calcPower(int x, int y, const QString& base, const QString& exponent) {
    step([&] {
        const int w = PrintText(x, y, base, LightBlue, 8, Plain);
        PrintText(x + w + 2, y - 3, exponent, LightBlue, 8, Plain);
    });
}

// The text without its leading blanks (a number's Str without its sign blank).
QString ltrim(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    return s.mid(i);
}

// Every decimal of a value that place weights of base 2, 8 or 16 make (a
// whole number of halves of halves: 2 to the -5 is 0.03125, 8 to the -4 is
// 0.000244140625), neither cut nor rounded, with a 0 before the point.
QString exactText(double v) {
    char buffer[128];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 64).ptr;
    std::string text(buffer, end);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // 0 has no sign; erased in place, since the sanitizer build takes an
    // assignment here for an overlapping copy.
    if (text == "-0") text.erase(0, 1);
    return QString::fromStdString(text);
}

// The same in Str's form: a blank before a value that is not negative and
// no 0 before the point (" .03125").
QString exactStr(double v) {
    QString t = exactText(v);
    if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0."))) t.remove(1, 1);
    return v < 0 ? t : u' ' + t;
}

// Splits a number text at its first point: the whole part ("0" when there is
// none before the point) and the digits after it.
struct SplitNumber {
    QString whole;
    QString fraction;
    bool hasPoint = false;
};

SplitNumber splitAtPoint(const QString& text) {
    SplitNumber s;
    const qsizetype point = text.indexOf(u'.');
    if (point < 0) {
        s.whole = text;
        return s;
    }
    s.hasPoint = true;
    s.whole = text.left(point);
    s.fraction = text.mid(point + 1);
    if (s.whole.isEmpty()) s.whole = QStringLiteral("0");
    return s;
}

// n Mod 2 of a whole number.
int remainderOfHalf(double n) { return static_cast<int>(platform::CLng(n) % 2); }

// The binary digits of a whole number by halving, at least one digit.
QString integerBits(double h) {
    QString bits;
    do {
        bits.prepend(QString::number(remainderOfHalf(h)));
        h = std::floor(h / 2);
    } while (h >= 1);
    return bits;
}

// The first bits of the binary fraction equal to 0.<decimals>, worked by
// doubling in whole numbers so that none is lost to rounding: at most
// `limit` bits, fewer when the fraction ends ("5" gives "1").
QString exactFractionBits(const QString& decimals, int limit) {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    for (QChar c : decimals) {
        if (!c.isDigit()) break;
        numerator = numerator * 10 + c.digitValue();
        denominator *= 10;
    }
    QString bits;
    while (numerator != 0 && bits.size() < limit) {
        numerator *= 2;
        const bool one = numerator >= denominator;
        if (one) numerator -= denominator;
        bits += one ? u'1' : u'0';
    }
    return bits;
}

// A value typed as a decimal, in whole hundredths rounded half away from
// zero: the digits of the shortest text that reads back as the value, so
// that 2.675 gives 268 and 137.99499 gives 13799.
std::int64_t typedHundredths(double value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed).ptr;
    const QString text = QString::fromLatin1(buffer, end - buffer);
    const QString decimals = text.section(u'.', 1) + QStringLiteral("000");
    const std::int64_t whole = text.section(u'.', 0, 0).toLongLong();
    const std::int64_t rounded = whole * 100 + decimals.left(2).toLongLong() + (decimals[2].digitValue() >= 5 ? 1 : 0);
    return value < 0 ? -rounded : rounded;
}

// Hundredths as a decimal text: "25.48", "0.50"; a whole number without
// its ".00" unless `twoPlaces`.
QString hundredthsText(std::int64_t hundredths, bool twoPlaces) {
    const QString whole = QString::number(hundredths / 100);
    const std::int64_t cents = hundredths % 100;
    if (cents == 0 && !twoPlaces) return whole;
    return whole + u'.' + QString::number(cents).rightJustified(2, u'0');
}

// The value of a hexadecimal digit, in either case; any other character counts 0.
double hexDigitValue(const QString& digit) {
    const qsizetype v = digit.size() == 1 ? QStringLiteral("0123456789ABCDEF").indexOf(digit.toUpper()) : -1;
    return v < 0 ? 0 : static_cast<double>(v);
}

// The worked place weights of a number of another base, as the calculations
// surface shows them: the integer digits in columns leftwards from the point,
// the fraction digits rightwards, each column with its position n, the weight
// base^n, the digit and the weighted digit, and the sums under them.
struct WeightSheet {
    QString baseName;  // "Binary"
    QString base;      // "2"
    double radix;
    int integerStep;   // column widths
    int fractionStep;
    int exponentGap;   // from a fraction column's base to its exponent
    int termDrop;      // each weighted digit this much lower than the one to its right
    int integerLine;   // y of the integer sum; the fraction sum and the total follow
    double (*digitValue)(const QString& digit);
    QString (*integerTerm)(double weighted);
    QString (*fractionTerm)(double weighted);
};

void drawWeightSheet(const WeightSheet& sheet, const SplitNumber& number, const QString& integerSum, double fsum) {
    const QString& ipart = number.whole;
    const QString& fpart = number.fraction;
    const int n = static_cast<int>(ipart.size());
    calc(5, 20, QStringLiteral("n = "));
    calcPower(20, 40, sheet.baseName + QStringLiteral(" position Weighting = ") + sheet.base, QStringLiteral("n"));
    calc(20, 100, sheet.baseName + QStringLiteral(" input"));
    calc(20, 140, QStringLiteral("Weighted ") + sheet.baseName + QStringLiteral(" Nos."));

    const int point = sheet.integerStep * n + 30;
    // Weights and weighted digits wider than their column go on two lines,
    // every other one lower, so that neighbours keep clear of one another
    // (weighted digits that already step down need not).
    bool crowdedWeights = false, crowdedTerms = false;
    for (int k = 0; k < n; ++k) {
        const double weight = std::pow(sheet.radix, k);
        const double weighted = weight * sheet.digitValue(ipart.mid(n - 1 - k, 1));
        step([&] {
            const int room = sheet.integerStep - 4;
            crowdedWeights = crowdedWeights || PrintTextWidth(Str(weight).trimmed(), 8, Plain) > room;
            crowdedTerms = crowdedTerms || (sheet.termDrop == 0 &&
                                            PrintTextWidth(QStringLiteral("+ ") + sheet.integerTerm(weighted), 8, Plain) > room);
        });
    }
    for (int k = 0; k < n; ++k) {
        const int x = point - sheet.integerStep * (k + 1);
        const QString digit = ipart.mid(n - 1 - k, 1);
        const double weight = std::pow(sheet.radix, k);
        calc(x + 15, 20, Str(static_cast<double>(k)));
        calcPower(x + 10, 60, sheet.base, ltrim(Str(static_cast<double>(k))));
        // A whole power is written with every digit: 8 to the 6th is 262144.
        calc(x + 10, crowdedWeights && k % 2 == 1 ? 90 : 80, Str(weight).trimmed());
        calc(x + 10, 120, digit);
        const int lower = crowdedTerms && k % 2 == 1 ? 10 : 0;
        calc(x - 8, 160 + sheet.termDrop * k + lower,
             QStringLiteral(" + ") + sheet.integerTerm(weight * sheet.digitValue(digit)));
    }
    calc(10, sheet.integerLine, QStringLiteral("Integer part = ") + integerSum);

    const int totalLine = sheet.integerLine + 20;
    if (!number.hasPoint) {
        calc(10, totalLine, QStringLiteral("Decimal = ") + integerSum);
        return;
    }
    for (int y : {20, 80, 120, 160}) calc(point + 1, y, QStringLiteral("(.)"));
    // Every weight and weighted digit is written in full, so that the row of
    // weighted digits adds up to the fractional part under it. Where they are
    // wider than a column, every other one goes a line lower, and a column
    // moves right only as far as its neighbour on the same line needs.
    struct Column {
        QString digit, weight, term;
        int weightWidth = 0, termWidth = 0;
        int weightLine = 80, termLine = 160;
        int x = 0;
    };
    constexpr int Gap = 8;
    std::vector<Column> columns(fpart.size());
    bool crowded = false;
    for (int i = 1; i <= static_cast<int>(columns.size()); ++i) {
        Column& c = columns[i - 1];
        c.digit = fpart.mid(i - 1, 1);
        const double weight = std::pow(sheet.radix, -i);
        c.weight = exactStr(weight).trimmed();
        c.term = QStringLiteral(" + ") + sheet.fractionTerm(weight * sheet.digitValue(c.digit));
        step([&] {
            c.weightWidth = PrintTextWidth(c.weight, 8, Plain);
            c.termWidth = PrintTextWidth(c.term.trimmed(), 8, Plain);
        });
        crowded = crowded || std::max(c.weightWidth, c.termWidth) + Gap > sheet.fractionStep;
    }
    for (int i = 1; i <= static_cast<int>(columns.size()); ++i) {
        Column& c = columns[i - 1];
        const bool lower = crowded && i % 2 == 0;
        c.weightLine = lower ? 90 : 80;
        // Weighted digits that step down column by column need no second line.
        c.termLine = 160 + sheet.termDrop * (i - 1) + (lower && sheet.termDrop == 0 ? 10 : 0);
        c.x = i == 1 ? point + sheet.fractionStep : columns[i - 2].x + sheet.fractionStep;
        for (int j = 0; j < i - 1; ++j) {
            const Column& left = columns[j];
            if (left.weightLine == c.weightLine) c.x = std::max(c.x, left.x + left.weightWidth + Gap);
            if (left.termLine == c.termLine) c.x = std::max(c.x, left.x + left.termWidth + Gap);
        }
    }
    for (int i = 1; i <= static_cast<int>(columns.size()); ++i) {
        const Column& c = columns[i - 1];
        calc(c.x, 20, Str(static_cast<double>(-i)));
        calc(c.x, 60, sheet.base);
        calc(c.x + sheet.exponentGap, 57, QStringLiteral("-") + QString::number(i));
        calc(c.x, c.weightLine, c.weight);
        calc(c.x, 120, c.digit);
        calc(c.x - 20, c.termLine, c.term);
    }
    calc(10, sheet.integerLine - 20, QStringLiteral("Fractional part = ") + exactText(fsum));
    calc(10, totalLine, QStringLiteral("Decimal = ") + integerSum + (fsum != 0 ? exactStr(fsum) : QString()));
}

double decimalDigitValue(const QString& digit) { return platform::Val(digit); }

}  // namespace

// Groups of B bits, each with its digit from HexTable.
struct BinaryNumbers::BaseGroups {
    QString integerBits;
    QString integerGroups;  // " 011 001"
    QString integerDigits;  // "31"
    bool hasFraction = false;
    QString fractionBits;
    QString fractionGroups;
    QString fractionDigits;
    bool fractionCut = false;  // the binary fraction goes on past its bits shown
};

BinaryNumbers::BaseGroups BinaryNumbers::groupDecimal(int bitsPerDigit) const {
    const int B = bitsPerDigit;
    const int entries = B == 3 ? 8 : 16;
    // Cuts padded bits into groups from the right, each looked up in the table.
    auto group = [&](QString g, QString& groups, QString& digits) {
        while (!g.isEmpty()) {
            const QString bits = g.right(B);
            g.chop(B);
            groups = QStringLiteral(" ") + bits + groups;
            for (int i = 0; i < entries; ++i) {
                if (HexTable[i].right(B) == bits) {
                    digits = HexTable[i].left(1) + digits;
                    break;
                }
            }
        }
    };

    BaseGroups r;
    const QString t = typedDecimal(DecimalValue);
    const qsizetype point = t.indexOf(u'.');
    const QString head = point < 0 ? t : t.left(point);
    const QString tail = point < 0 ? QString() : t.mid(point);

    r.integerBits = integerBits(platform::Val(head));
    QString g = r.integerBits.trimmed();
    while (g.size() % B != 0) g.prepend(u'0');
    group(g, r.integerGroups, r.integerDigits);

    if (point >= 0) {
        r.hasFraction = true;
        // Three bits for each place of the decimal text and one place more,
        // made up to whole groups: every bit, and so every digit, comes from
        // the exact value of the decimals shown, never from padding.
        int bits = 3 * static_cast<int>(tail.size());
        while (bits % B != 0) ++bits;
        r.fractionBits = exactFractionBits(tail.mid(1), bits);
        r.fractionCut = exactFractionBits(tail.mid(1), bits + 1).size() > bits;
        g = r.fractionBits;
        // A fraction that ends in binary before the groups do is completed
        // with zeros, which are its own next bits.
        while (g.size() % B != 0) g.append(u'0');
        group(g, r.fractionGroups, r.fractionDigits);
    }
    return r;
}

// ---- Sub-topic 0 ------------------------------------------------------------------

void BinaryNumbers::DrawSimpleDecimalToBinary() {
    setPageCaption(QStringLiteral("Simple Decimal To Binary."));
    QString t;
    double n = 0;
    step([&] {
        t = typedDecimal(IntegerValue);
        PrintText(320, 35, QStringLiteral("Decimal Number = ") + t, Blue, 10, Bold);
        n = platform::Val(t);
    });

    QString bits;
    int y = 20;
    for (;;) {
        const int r = remainderOfHalf(n);
        const QString numerator = Str(n).trimmed();
        step([&] {
            const double right =
                measureCurrentX([&] { DrawFraction(1200, y, 10, QString(), LightRed, 0, numerator, QStringLiteral("2"), Bold); });
            DrawFraction(70 - static_cast<int>(right - 1200), y, 10, QString(), LightRed, 0, numerator, QStringLiteral("2"),
                         Bold);
        });
        step([&] { PrintText(90, y, QStringLiteral(" = "), LightRed, 10, Bold); });
        const double quotient = std::floor(n / 2);
        step([&] {
            const QString q = platform::numberText(quotient);
            PrintText(145 - measureTextWidth(q, 10, Bold), y, q, Red, 10, Bold);
        });
        step([&] { PrintText(160, y, QStringLiteral(" Remainder ") + Str(static_cast<double>(r)), Green, 10, Bold); });
        bits.prepend(QString::number(r));
        n = quotient;
        if (n < 1) break;
        // An arrow from the quotient down to the next dividend.
        step([&] { DrawLine(0, 120, y + 20, -1, 80, y + 35, Red, QString()); });
        step([&] { DrawWedge(80, y + 35, 1, Red, 8); });
        y += 35;
    }

    step([] { PrintText(300, 65, QStringLiteral("Divide decimal No. by 2 and note remainder."), Grey, 8, Plain); });
    step([] { PrintText(300, 80, QStringLiteral("Read binary equivalent from bottom to top."), Grey, 8, Plain); });
    while (bits.size() < 8) bits.prepend(u'0');
    step([&] { PrintText(250, 295, QStringLiteral("Binary Equivalent = ") + bits, LightBlue, 10, Bold); });
}

// ---- Sub-topic 1 ------------------------------------------------------------------

void BinaryNumbers::DrawSimpleBinaryToDecimal() {
    setPageCaption(QStringLiteral("Simple Binary to Decimal."));
    QString s;
    step([&] {
        s = FormatBinaryNumber(platform::CLng(platform::Val(BinaryText)));
        PrintText(250, 50, QStringLiteral("Binary Number = ") + s, Red, 10, Bold);
    });

    int next = 150;
    std::int32_t total = 0;
    for (int k = 0; k < 8; ++k) {
        const int y = 10 + 32 * k;
        step([&] {
            const QString d = s.mid(s.size() - 1 - k, 1);
            const double w = std::pow(2.0, k);
            const std::int16_t v = platform::CInt(w * platform::Val(d));
            PrintText(50, y, d, LightBlue, 10, Bold);
            PrintText(100, y, d + u' ' + Times, Black, 10, Bold);
            PrintTextRight(190, y, Str(w) + QStringLiteral("   = "), Black, 10, Bold);
            PrintTextRight(220, y, Str(static_cast<double>(v)), LightRed, 10, Bold);
            // The sum line: each term followed by a plus but the last, which
            // leaves the room of its plus to the equals sign. (Printing a
            // white plus over a drawn one leaves a pink ghost of it.)
            const QString term = Str(static_cast<double>(v)) + QStringLiteral(" + ");
            if (k < 7) {
                next = next + PrintText(next, 280, term, LightRed, 10, Bold) + 5;
            } else {
                PrintText(next, 280, Str(static_cast<double>(v)), LightRed, 10, Bold);
                next = next + measureTextWidth(term, 10, Bold) + 5;
            }
            total += v;
        });
    }
    step([] { PrintText(10, 15, QStringLiteral("LSB"), Blue, 8, Bold); });
    step([] { PrintText(10, 236, QStringLiteral("MSB"), Blue, 8, Bold); });
    step([&] { PrintText(next - 10, 280, QStringLiteral("= ") + Str(static_cast<double>(total)), LightRed, 10, Bold); });
    step([&] {
        PrintText(200, 300, QStringLiteral("Decimal Equivalent = ") + Str(static_cast<double>(total)), Blue, 10, Bold);
    });
}

// ---- Sub-topic 2 ------------------------------------------------------------------

void BinaryNumbers::DrawDecimalToBinary() {
    setPageCaption(QStringLiteral("Decimal To Binary."));
    // The value as typed, rounded half away from zero to whole hundredths,
    // which the doubling below works exactly.
    // A value that goes on past two places keeps both, its zeros too
    // (999.99999999 is 1000.00, never 1000, which would claim it whole).
    const std::int64_t hundredths = typedHundredths(DecimalValue);
    const QString t = hundredthsText(hundredths, !platform::endsWithin(DecimalValue, 2));
    step([] { PrintText(340, 5, QStringLiteral("rounded to two decimal places"), Grey, 8, Plain); });
    step([&] { PrintText(250, 20, QStringLiteral("Decimal Number = ") + t, LightBlue, 10, Bold); });
    const qsizetype point = t.indexOf(u'.');
    const QString head = point < 0 ? t : t.left(point);

    // The whole part by halving.
    double h = platform::Val(head);
    int y = 40;
    int xEnd = 0;
    QString bits;
    do {
        y += 12;
        const int r = remainderOfHalf(h);
        step([&] { PrintTextRight(95, y, Str(h).trimmed(), Green, 8, Bold); });
        int divided = 0;
        step([&] { divided = 105 + PrintText(105, y, DivideSign + QStringLiteral(" 2 = "), LightRed, 8, Bold); });
        step([&] {
            // A long quotient ends further right, clear of the equals sign.
            const QString q = Str(std::floor(h / 2));
            PrintTextRight(std::max(160, divided + 4 + PrintTextWidth(q.trimmed(), 8, Bold)), y, q, Brown, 8, Bold);
        });
        step([&] {
            xEnd = 195 + PrintText(195, y, QStringLiteral(" Remainder ") + QString::number(r), Blue, 8, Bold);
        });
        bits.prepend(QString::number(r));
        h = std::floor(h / 2);
    } while (h >= 1);

    step([&] {
        const int w = PrintText(xEnd + 10, y - 12, QStringLiteral("Integer part = "), Black, 8, Plain);
        PrintTextWideBar(xEnd + 10 + w + 10, y - 12, bits, Black, 8, Plain);
    });
    step([&] { PrintText(xEnd + 10, y, QStringLiteral("(Read bottom to top)"), Black, 8, Plain); });
    int xResult = 200;
    step([&] { xResult = 200 + PrintText(200, 295, QStringLiteral("Binary Equivalent = ") + bits, Blue, 10, Bold); });
    // A value rounded to a whole number of units (1000.00) has no fraction to double.
    if (point < 0 || hundredths % 100 == 0) return;

    // The fraction by doubling, down to the foot of the picture.
    std::int64_t f = hundredths % 100;  // the fraction in hundredths
    QString fbits;
    y += 20;
    do {
        y += 12;
        if (f == 0) break;
        const bool one = 2 * f >= 100;
        step([&] { PrintTextRight(95, y, hundredthsText(f, true), Green, 8, Bold); });
        step([&] { PrintText(105, y, Times + QStringLiteral(" 2 = "), LightRed, 8, Bold); });
        step([&] { PrintText(145, y, hundredthsText(2 * f, true), Brown, 8, Bold); });
        step([&] {
            xEnd = 220 + PrintText(220, y, one ? QStringLiteral("Binary 1") : QStringLiteral("Binary 0"), Red, 8, Bold);
        });
        fbits += one ? u'1' : u'0';
        f = 2 * f % 100;
    } while (y < 260);

    step([&] {
        const int w = PrintText(xEnd + 10, y - 12, QStringLiteral("Fractional Part = "), Black, 8, Plain);
        PrintTextWideBar(xEnd + 10 + w + 10, y - 12, QStringLiteral("0.") + fbits, Black, 8, Plain);
    });
    step([&] { PrintText(xEnd + 10, y, QStringLiteral("(Read top to bottom)"), Black, 8, Plain); });
    // A fraction still left after the last doubling goes on in binary: the
    // digits shown stop there, and the page says so.
    if (f != 0)
        step([&] {
            PrintText(xEnd + 10, y + 12,
                      QStringLiteral("The fraction is cut after %1 binary places.").arg(fbits.size()), Grey, 8,
                      Plain);
        });
    step([&] { PrintText(xResult + 5, 295, QStringLiteral(".") + fbits, Red, 10, Bold); });
}

// ---- Sub-topic 3 ------------------------------------------------------------------

void BinaryNumbers::DrawBinaryToDecimal() {
    setPageCaption(QStringLiteral("Binary to Decimal."));
    // Every digit of the entry.
    const QString s = MixedBinaryValue;
    step([&] { PrintText(250, 50, QStringLiteral("Binary Number = ") + s, Brown, 10, Bold); });
    const SplitNumber parts = splitAtPoint(s);
    const QString& ipart = parts.whole;
    const QString& fpart = parts.fraction;
    const int n = static_cast<int>(ipart.size());
    const int m = static_cast<int>(fpart.size());

    double isum = 0;
    for (int c = 1; c <= n; ++c) {
        const int y = 12 * c + 30;
        const QString digit = ipart.mid(n - c, 1);
        const double w = std::pow(2.0, c - 1) * platform::Val(digit);
        step([&] { PrintText(50, y, digit, LightBlue, 8, Bold); });
        step([&] { PrintText(100, y, Str(w), Red, 8, Bold); });
        isum += w;
    }
    step([&] { PrintText(100, 12 * n + 45, QStringLiteral("Added = ") + Str(isum), Red, 8, Bold); });
    int xResult = 200;
    step([&] {
        xResult = 200 + PrintText(200, 280, QStringLiteral("Decimal Equivalent = ") + Str(isum), Red, 10, Bold);
    });

    double fsum = 0;
    if (parts.hasPoint) {
        step([&] { PrintText(50, 12 * (n + 2) + 30, QStringLiteral("(.)"), LightRed, 8, Bold); });
        int y = 12 * (n + 3) + 30;
        for (int i = 1; i <= m; ++i) {
            y = 12 * (n + 3 + i) + 30;
            const QString digit = fpart.mid(i - 1, 1);
            const double w = digit == QLatin1String("1") ? std::pow(2.0, -i) : 0.0;
            step([&] { PrintText(50, y, digit, Magenta, 8, Bold); });
            step([&] { PrintText(100, y, exactStr(w), Blue, 8, Bold); });
            fsum += w;
        }
        step([&] { PrintText(100, y + 15, QStringLiteral("Added = ") + exactStr(fsum), Blue, 8, Bold); });
        if (fsum != 0) step([&] { PrintText(xResult, 280, exactStr(fsum), Blue, 10, Bold); });
    }

    // The worked weights on the calculations surface.
    static const WeightSheet Sheet{QStringLiteral("Binary"), QStringLiteral("2"), 2, 35, 55, 10, 0, 200,
                                   decimalDigitValue, [](double w) { return Str(w); }, exactStr};
    drawWorkedSheet(247, [&] { drawWeightSheet(Sheet, parts, Str(isum), fsum); });
}

// ---- Sub-topics 4 and 6 ---------------------------------------------------------------

namespace {

// Where a converted fraction stops: its binary is cut after the bits shown
// (a decimal fraction seldom ends in binary), so its last digit is cut too,
// never rounded up.
QString fractionCutNote(const QString& bits, const QString& digits, const QString& base) {
    const qsizetype places = digits.size();
    return QStringLiteral("The fraction is cut after %1 binary places, so after %2 %3 place%4.")
        .arg(bits.size())
        .arg(places)
        .arg(base)
        .arg(places == 1 ? QString() : QStringLiteral("s"));
}

// A line of the hexadecimal page's fraction, its head and then its figures,
// at (20, y) moved down by `drop`. Where it would reach the table of digits
// at the right, the figures go on under their own start on further lines,
// 11 units apart, each broken after a group (at a blank, or after every
// four bits of a string of bits); `drop` grows by the lines added, so that
// the lines below keep clear.
void printFractionLine(int y, const QString& head, const QString& figures, platform::OleColor colour, int& drop) {
    constexpr int Left = 20;
    constexpr int TableLeft = 440;  // the "10" to "15" of the table's "Dec." column start after it
    constexpr int LineStep = 11;
    int bodyX = Left;
    step([&] { bodyX = Left + PrintTextWidth(head, 8, Bold); });
    // Where the figures may be broken: after a blank, or, in a string of
    // bits without blanks, after every fourth bit that follows the point.
    std::vector<qsizetype> breaks;
    if (figures.contains(u' ')) {
        for (qsizetype i = 1; i < figures.size(); ++i)
            if (figures[i] == u' ' && figures[i - 1] != u' ') breaks.push_back(i);
    } else {
        const qsizetype first = figures.indexOf(u'.') + 1;
        for (qsizetype i = first + 4; i < figures.size(); i += 4) breaks.push_back(i);
    }
    QString rest = figures;
    QString lineHead = head;
    int x = Left;
    qsizetype consumed = 0;
    for (;;) {
        // The longest piece that ends before the table.
        QString piece = rest;
        step([&] {
            if (x + PrintTextWidth(lineHead + piece, 8, Bold) <= TableLeft) return;
            for (auto b = breaks.rbegin(); b != breaks.rend(); ++b) {
                const qsizetype at = *b - consumed;
                if (at <= 0 || at >= rest.size()) continue;
                if (x + PrintTextWidth(lineHead + rest.left(at), 8, Bold) <= TableLeft) {
                    piece = rest.left(at);
                    return;
                }
            }
        });
        step([&] { PrintText(x, y + drop, lineHead + piece, colour, 8, Bold); });
        consumed += piece.size();
        rest = rest.mid(piece.size());
        // The blank a line was broken at does not start the next one.
        while (rest.startsWith(u' ')) {
            rest.remove(0, 1);
            ++consumed;
        }
        if (rest.isEmpty()) break;
        drop += LineStep;
        lineHead.clear();
        x = bodyX;
    }
}

}  // namespace

void BinaryNumbers::DrawDecimalToOctal() {
    setPageCaption(QStringLiteral("Decimal to Octal."));
    step([] { PrintText(400, 20, QStringLiteral("Dec."), LightBlue, 8, Plain); });
    step([] { PrintText(430, 20, QStringLiteral("Octal."), Blue, 8, Plain); });
    step([] { PrintText(480, 20, QStringLiteral("Binary."), Brown, 8, Plain); });
    for (int i = 0; i <= 7; ++i) {
        const int y = 40 + 10 * i;
        step([&] { PrintTextRight(415, y, Str(static_cast<double>(i)), LightBlue, 8, Plain); });
        step([&] { PrintTextRight(445, y, HexTable[i].left(1), Blue, 8, Plain); });
        step([&] { PrintTextWideBar(480, y, HexTable[i].mid(2, 3), Brown, 8, Plain); });
    }

    QString t;
    step([&] {
        t = typedDecimal(DecimalValue);
        PrintText(20, 30, QStringLiteral("Decimal Number = ") + t, LightBlue, 10, Bold);
    });
    BaseGroups g;
    step([&] { g = groupDecimal(3); });
    step([&] { PrintText(20, 60, QStringLiteral("Integer Binary = ") + g.integerBits, Brown, 8, Bold); });
    step([&] { PrintText(20, 80, QStringLiteral("Integer Oct Groups = ") + g.integerGroups, Red, 8, Bold); });
    step([&] { PrintText(20, 100, QStringLiteral("Octal (Integer part) = ") + g.integerDigits, Blue, 8, Bold); });
    step([&] { PrintText(50, 230, QStringLiteral("Octal Equivalent = ") + g.integerDigits, Grey, 10, Bold); });
    if (!g.hasFraction) return;

    step([&] { PrintText(20, 120, QStringLiteral("Fractional Binary = ") + g.fractionBits, Magenta, 8, Bold); });
    step([&] { PrintText(20, 140, QStringLiteral("Fractional Oct Groups = ") + g.fractionGroups, Black, 8, Bold); });
    step([&] {
        PrintText(20, 160, QStringLiteral("Octal (fractional part) = 0.") + ltrim(g.fractionDigits), Green, 8, Bold);
    });
    step([&] {
        PrintText(20, 180, QStringLiteral("Octal string = ") + g.integerGroups + u'.' + g.fractionGroups, LightRed, 8,
                  Bold);
    });
    step([&] {
        PrintText(50, 230, QStringLiteral("Octal Equivalent = ") + g.integerDigits + u'.' + g.fractionDigits, Grey, 10,
                  Bold);
    });
    if (g.fractionCut) step([&] { PrintText(50, 255, fractionCutNote(g.fractionBits, g.fractionDigits, QStringLiteral("octal")), Grey, 8, Plain); });
}

void BinaryNumbers::DrawDecimalToHexadecimal() {
    setPageCaption(QStringLiteral("Decimal to Hexadecimal."));
    step([] { PrintText(445, 20, QStringLiteral("Dec."), LightBlue, 8, Plain); });
    step([] { PrintText(475, 20, QStringLiteral("Hex."), LightRed, 8, Plain); });
    step([] { PrintText(510, 20, QStringLiteral("Binary."), Grey, 8, Plain); });
    for (int i = 0; i <= 15; ++i) {
        const int y = 40 + 10 * i;
        step([&] { PrintTextRight(460, y, Str(static_cast<double>(i)), LightBlue, 8, Plain); });
        step([&] { PrintTextRight(490, y, HexTable[i].left(1), LightRed, 8, Plain); });
        step([&] { PrintTextRightArial(540, y, HexTable[i].right(4), Grey, 8, Plain); });
    }

    QString t;
    step([&] {
        t = typedDecimal(DecimalValue);
        PrintText(20, 30, QStringLiteral("Decimal Number = ") + t, LightBlue, 10, Bold);
    });
    BaseGroups g;
    step([&] { g = groupDecimal(4); });
    step([&] { PrintText(20, 60, QStringLiteral("Integer Binary = ") + g.integerBits, Brown, 8, Bold); });
    step([&] { PrintText(20, 80, QStringLiteral("Integer Hex Groups = ") + g.integerGroups, Red, 8, Bold); });
    step([&] { PrintText(20, 100, QStringLiteral("Hexadecimal (Integer part) = ") + g.integerDigits, Blue, 8, Bold); });
    step([&] { PrintText(50, 230, QStringLiteral("Hexadecimal Equivalent = ") + g.integerDigits, Green, 10, Bold); });
    if (!g.hasFraction) return;

    // A long fraction goes on under its figures, clear of the table.
    int drop = 0;
    printFractionLine(120, QStringLiteral("Fractional Binary = "), QStringLiteral("0.") + g.fractionBits, Magenta, drop);
    printFractionLine(140, QStringLiteral("Fractional Hex Groups = "), QStringLiteral("0.") + ltrim(g.fractionGroups), Black,
                      drop);
    printFractionLine(160, QStringLiteral("Hexadecimal (fractional part) = "), QStringLiteral("0.") + ltrim(g.fractionDigits),
                      Grey, drop);
    printFractionLine(180, QStringLiteral("Hexadecimal string = "),
                      g.integerGroups + u'.' + ltrim(g.fractionGroups), Grey, drop);
    step([&] {
        PrintText(50, 230, QStringLiteral("Hexadecimal Equivalent = ") + g.integerDigits + u'.' + g.fractionDigits,
                  Green, 10, Bold);
    });
    if (g.fractionCut) step([&] { PrintText(50, 255, fractionCutNote(g.fractionBits, g.fractionDigits, QStringLiteral("hexadecimal")), Grey, 8, Plain); });
}

// ---- Sub-topics 5 and 7 ---------------------------------------------------------------

void BinaryNumbers::DrawOctalToDecimal() {
    setPageCaption(QStringLiteral("Octal to Decimal."));
    const QString o = OctalValue;
    const SplitNumber parts = splitAtPoint(o);
    const QString& ipart = parts.whole;
    const QString& fpart = parts.fraction;
    const int n = static_cast<int>(ipart.size());
    const int m = static_cast<int>(fpart.size());
    step([&] { PrintText(250, 50, QStringLiteral("Octal Number = ") + o, Brown, 10, Bold); });

    double isum = 0;
    for (int j = 1; j <= n; ++j) {
        const int y = 12 * (8 - j) + 10;
        const QString digit = ipart.mid(n - j, 1);
        const double w = std::pow(8.0, j - 1) * platform::Val(digit);
        step([&] { PrintText(50, y, digit, LightBlue, 8, Bold); });
        step([&] { PrintTextRight(120, y, Str(w), Red, 8, Bold); });
        isum += w;
    }
    step([&] { PrintText(140, 107, QStringLiteral("Added = ") + Str(isum), Red, 8, Bold); });

    // An octal digit of the fraction; anything else counts 0.
    auto fractionWeight = [&](int i) {
        const QString digit = fpart.mid(i - 1, 1);
        const bool octal = digit >= QLatin1String("0") && digit <= QLatin1String("7");
        return octal ? std::pow(8.0, -i) * platform::Val(digit) : 0.0;
    };
    double fsum = 0;
    for (int i = 1; i <= m; ++i) fsum += fractionWeight(i);

    // The result with every decimal of its fraction: a long one starts
    // further left, so that it ends inside the picture.
    const QString head = QStringLiteral("Decimal Equivalent = ") + Str(isum);
    int xLine = 200;
    step([&] {
        const int fractionWidth = fsum != 0 ? PrintTextWidth(exactStr(fsum), 10, Bold) : 0;
        xLine = std::max(10, StartInsideRightEdge(200, PrintTextWidth(head, 10, Bold) + fractionWidth, 10));
    });
    int xResult = xLine;
    step([&] { xResult = xLine + PrintText(xLine, 280, head, Red, 10, Bold); });

    if (parts.hasPoint) {
        step([] { PrintText(50, 107, QStringLiteral("(.)"), LightRed, 8, Bold); });
        for (int i = 1; i <= m; ++i) {
            const int y = 9 - n + 12 * i + 105;
            const double w = fractionWeight(i);
            step([&] { PrintText(50, y, fpart.mid(i - 1, 1), Magenta, 8, Bold); });
            step([&] { PrintText(100, y, exactStr(w), Blue, 8, Bold); });
        }
        step([&] { PrintText(140, 9 - n + 12 * m + 119, QStringLiteral("Added = ") + exactStr(fsum), Blue, 8, Bold); });
        if (fsum != 0) step([&] { PrintText(xResult, 280, exactStr(fsum), Blue, 10, Bold); });
    }

    // The worked weights on the calculations surface.
    // Columns 70 apart: a weighted term of six digits, such as + 262144,
    // keeps clear of its neighbour.
    static const WeightSheet Sheet{QStringLiteral("Octal"), QStringLiteral("8"), 8, 70, 55, 10, 0, 200,
                                   decimalDigitValue, [](double w) { return Str(w).trimmed(); }, exactText};
    drawWorkedSheet(247, [&] { drawWeightSheet(Sheet, parts, Str(isum), fsum); });
}

// The table of digits at the right of the hexadecimal page begins with its
// "Dec." column at 480; the result ends well before it.
constexpr int HexTableLeft = 460;

void BinaryNumbers::DrawHexadecimalToDecimal() {
    setPageCaption(QStringLiteral("Hexadecimal to Decimal."));
    step([] {
        PrintText(100, 295, QStringLiteral("Note. Very large or very small numbers will be truncated."), Black, 8, Plain);
    });
    step([] { PrintText(480, 120, QStringLiteral("Dec."), LightBlue, 8, Plain); });
    step([] { PrintText(520, 120, QStringLiteral("Hex."), LightRed, 8, Plain); });
    for (int i = 0; i <= 15; ++i) {
        const int y = 140 + 10 * i;
        step([&] { PrintTextRight(495, y, Str(static_cast<double>(i)), LightBlue, 8, Plain); });
        step([&] { PrintTextRight(535, y, HexTable[i].left(1), LightRed, 8, Plain); });
    }

    // The drawing reads the value and leaves it as it is.
    const SplitNumber parts = splitAtPoint(HexText.left(15));
    const QString& ipart = parts.whole;
    const QString& fpart = parts.fraction;
    const int n = static_cast<int>(ipart.size());
    const int m = static_cast<int>(fpart.size());

    step([&] {
        const int w = PrintText(250, 30, QStringLiteral("Hexadecimal Number = "), Brown, 10, Bold);
        const int wi = PrintText(250 + w + 10, 30, ipart, LightBlue, 10, Bold);
        // A whole number stands without a point, as on the octal page.
        if (!ltrim(fpart).isEmpty()) PrintText(250 + w + 10 + wi, 30, QStringLiteral(".") + ltrim(fpart), Green, 10, Bold);
    });

    // Values in double precision: a long number keeps all the digits it can.
    double isum = 0;
    for (int k = 0; k < n; ++k) {
        const int p = n - k;
        const int y = 12 * p + 40;
        const QString digit = ipart.mid(p - 1, 1);
        const double value = std::pow(16.0, k) * hexDigitValue(digit);
        step([&] { PrintText(50, y, digit, LightBlue, 8, Bold); });
        step([&] { PrintTextRight(160, y, Str(value), Red, 8, Bold); });
        isum += value;
    }
    const int y0 = 12 * n + 55;
    step([&] { PrintText(210, y0 - 5, QStringLiteral("Added = ") + Str(isum), Red, 8, Bold); });

    auto fractionValue = [&](int i) { return std::pow(16.0, -i) * hexDigitValue(fpart.mid(i - 1, 1)); };
    double fsum = 0;
    for (int i = 1; i <= m; ++i) fsum += fractionValue(i);

    // The result with every decimal of its fraction: a long one starts
    // further left, so that it ends before the table of digits.
    const QString head = QStringLiteral("Decimal Equivalent = ");
    int xLine = 100;
    step([&] {
        const int width = PrintTextWidth(head, 10, Bold) + 10 + PrintTextWidth(Str(isum), 10, Bold) +
                          (fsum != 0 ? PrintTextWidth(exactStr(fsum), 10, Bold) : 0);
        xLine = std::max(10, std::min(xLine, HexTableLeft - width));
    });
    int xResult = xLine;
    step([&] {
        const int w = PrintText(xLine, 200, head, Grey, 10, Bold);
        xResult = xLine + w + 10 + PrintText(xLine + w + 10, 200, Str(isum), Red, 10, Bold);
    });

    if (parts.hasPoint) {
        step([&] { PrintText(50, y0, QStringLiteral("(.)"), LightRed, 8, Plain); });
        for (int i = 1; i <= m; ++i) {
            const int y = 12 * (n + 1 + i) + 50;
            const double value = fractionValue(i);
            step([&] { PrintText(50, y, fpart.mid(i - 1, 1), Green, 8, Bold); });
            step([&] { PrintText(115, y, exactStr(value), Blue, 8, Bold); });
        }
        step([&] { PrintText(210, 12 * (n + 1 + m) + 60, QStringLiteral("Added = ") + exactStr(fsum), Blue, 8, Bold); });
        if (fsum != 0) step([&] { PrintText(xResult, 200, exactStr(fsum), Blue, 10, Bold); });
    }

    // The worked weights on the calculations surface.
    static const WeightSheet Sheet{QStringLiteral("Hexadecimal"), QStringLiteral("16"), 16, 50, 55, 17, 10, 240,
                                   hexDigitValue, [](double w) { return Str(w); }, exactStr};
    drawWorkedSheet(300, [&] { drawWeightSheet(Sheet, parts, Str(isum), fsum); });
}

}  // namespace tavimo
