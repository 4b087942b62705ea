// The long-hand column arithmetic pages of the number systems window:
// addition of three numbers with carries, subtraction with borrows,
// multiplication by partial products and long division stage by stage, each
// with its calculation line on Calcbox. The operands are whole numbers worked
// in 64-bit integers, so every digit the student typed counts.
#include "library/format.h"
#include "library/shared.h"
#include "platform/classic.h"
#include "platform/shownfigures.h"
#include "topics/numbers/numbersystems.h"
#include "topics/numbers/numbersystems_draw.h"

#include "library/commandstring.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tavimo {

using namespace numbersystems;

namespace {

QString digitsOf(std::int64_t n) { return QString::number(n); }

int digitAt(const QString& digits, int i) { return digits[i].digitValue(); }

QString padded(const QString& digits, int width) { return digits.rightJustified(width, u'0'); }

// The calculation line of a page, in the worked-calculations window.
void calculationLine(const QString& line) { text(10, 25, line, LightBlue, 8, Plain); }

// The y of a row of 18-point digits meant for y, just under a rule at ruleY:
// at y, or lower where the larger sizes would bring the digits' tops up
// against the rule, so that they start a pixel below it.
int rowUnderRule(int y, int ruleY) {
    int at = y;
    step([&] {
        const double top = PrintTextInkRows(0, QStringLiteral("0123456789"), 18, Bold).top;
        const double clear = CurrentSurface().unitsPerPixelY() / DrawYScale;
        at = std::max(y, static_cast<int>(std::ceil(ruleY + clear - top)));
    });
    return at;
}

}  // namespace

// ---- The working, apart from its drawing ---------------------------------------

QString NumberSystems::columnCarries(std::int64_t a, std::int64_t b, std::int64_t c) {
    std::array<QString, 3> t = {digitsOf(a), digitsOf(b), digitsOf(c)};
    const int width = static_cast<int>(std::max({t[0].size(), t[1].size(), t[2].size()}));
    for (QString& s : t) s = padded(s, width);
    QString carries = QStringLiteral("0");
    int carryIn = 0;
    for (int i = width - 1; i >= 0; --i) {
        const int sum = digitAt(t[0], i) + digitAt(t[1], i) + digitAt(t[2], i) + carryIn;
        const int carry = i == 0 ? 0 : sum / 10;
        carries.prepend(QChar(u'0' + carry));
        carryIn = carry;
    }
    return carries;
}

std::vector<NumberSystems::BorrowedDigit> NumberSystems::borrowedDigits(std::int64_t a, std::int64_t b) {
    const QString top = digitsOf(a);
    const int width = static_cast<int>(std::max(top.size(), digitsOf(b).size()));
    const QString upper = padded(top, width);
    const QString lower = padded(digitsOf(b), width);
    const QString difference = padded(digitsOf(a - b), width);
    std::vector<BorrowedDigit> digits(static_cast<std::size_t>(width));
    for (int i = 0; i < width; ++i) {
        // What the digit holds after lending to its right and borrowing from
        // its left: the digit below it plus the digit of the difference.
        const int value = digitAt(lower, i) + digitAt(difference, i);
        digits[static_cast<std::size_t>(i)] = {value, value != digitAt(upper, i)};
    }
    return digits;
}

std::vector<NumberSystems::DivisionStage> NumberSystems::divisionStages(std::int64_t dividend,
                                                                      std::int64_t divisor) {
    std::vector<DivisionStage> stages;
    if (divisor <= 0) return stages;
    const QString digits = digitsOf(dividend);
    const int n = static_cast<int>(digits.size());
    // The first stage takes the shortest leading digits that exceed the divisor.
    int position = 0;
    for (int k = 1; k <= n; ++k) {
        if (digits.left(k).toLongLong() > divisor) {
            position = k;
            break;
        }
    }
    if (position == 0) return stages;
    auto stage = [&](std::int64_t worked, const QString& written) {
        const std::int64_t figure = worked / divisor;
        stages.push_back({worked, figure, worked - figure * divisor, written});
    };
    stage(digits.left(position).toLongLong(), digits.left(position));
    for (; position < n; ++position) {
        const int digit = digitAt(digits, position);
        stage(stages.back().remainder * 10 + digit, QString(QChar(u'0' + digit)));
    }
    return stages;
}

QString NumberSystems::quotientText(std::int64_t dividend, std::int64_t divisor) {
    if (divisor == 0) return QString();
    // A quotient that ends is written whole, with every place it has
    // (12345 / 8 is 1543.125, never 1543.13), and at least two where it is
    // not whole (6172.50). Whether it ends is decided on the whole numbers:
    // the page's divisors (1 to 99) end within six places.
    constexpr int MostEndingPlaces = 6;
    const std::int64_t whole = dividend / divisor;
    const std::int64_t remainder = dividend % divisor;
    for (int places = 0; places <= MostEndingPlaces; ++places) {
        // It ends here where the remainder's tenfolds divide exactly.
        const std::int64_t scale = ExactDecimal::power(places);
        if (remainder * scale % divisor != 0) continue;
        return ExactDecimal(whole * scale + remainder * scale / divisor, places).text(2);
    }
    // One that goes on: hundredths, rounded half away from zero as the number
    // pattern does; three decimals below 0.1.
    const std::int64_t hundredths = (200 * dividend + divisor) / (2 * divisor);
    if (hundredths < 10) return FormatValue(static_cast<double>(static_cast<double>(dividend) / divisor));
    return QString::number(hundredths / 100) + u'.' + QString::number(hundredths % 100).rightJustified(2, u'0');
}

// ---- Sub-topic 0 ------------------------------------------------------------------

void NumberSystems::DrawLongAddition() {
    setPageCaption(QStringLiteral("Addition."));
    const std::array<std::int64_t, 3> v = {wholeNumber(ValueA), wholeNumber(ValueB), wholeNumber(ValueC)};
    const std::array<QString, 3> t = {digitsOf(v[0]), digitsOf(v[1]), digitsOf(v[2])};
    const std::array<OleColor, 3> colours = {Green, LightBlue, LightRed};

    int w = 0;
    int longest = 0;
    for (int k = 0; k < 3; ++k) {
        w = std::max(w, textRightToLeft(250, 50 + 12 * (k + 1), t[k], colours[k], 10));
        longest = std::max(longest, static_cast<int>(t[k].size()));
    }
    // The digits stand 10 apart whatever their size: on a larger zoom the
    // sign and the rules reach past the leftmost one.
    int plus = 0;
    step([&] { plus = PrintTextWidth(QStringLiteral("+"), 10, Bold); });
    w = std::max(w, 10 * longest + plus - 8);
    text(240 - w, 86, QStringLiteral(" +"), Black, 10);
    const char* names[] = {"Value a = ", "Value b = ", "Value c = "};
    for (int k = 0; k < 3; ++k) text(450, 20 + 20 * k, QString::fromLatin1(names[k]) + t[k], colours[k], 10);
    lineBy(250, 102, -w, 0, Black);
    const std::int64_t sum = v[0] + v[1] + v[2];
    textRightToLeft(250, 102, plainWhole(sum), Blue, 10);
    lineBy(250, 120, -w, 0, Black);

    // Carries: the one out of the units column under the tens, and so on.
    const QString carries = columnCarries(v[0], v[1], v[2]);
    for (int j = static_cast<int>(carries.size()) - 1, x = 240; j >= 0; --j, x -= 10) {
        if (carries[j] != u'0') text(x, 119, QString(carries[j]), Black, 10);
    }

    // The place-value table.
    text(40, 192, QStringLiteral("Place Value."), Brown, 9, Bold, Underlined);
    const std::array<std::pair<const char*, int>, 7> headings = {{{"Units", 620},
                                                                  {"Tens", 530},
                                                                  {"Hundreds", 440},
                                                                  {"Thousands", 350},
                                                                  {"Ten", 260},
                                                                  {"Hundred", 170},
                                                                  {"Millions", 80}}};
    for (const auto& [heading, x] : headings) textCentred(x, 212, QString::fromLatin1(heading), Brown, 7);
    textCentred(170, 222, QStringLiteral("Thousands"), Brown, 7);
    textCentred(260, 222, QStringLiteral("Thousands"), Brown, 7);
    for (int x = 35; x <= 755; x += 90) lineBy(x, 210, 0, 90, Black);
    for (int y : {210, 240, 260, 280, 300}) lineTo(35, y, 665, y, Black);
    for (int k = 0; k < 3; ++k) {
        const int count = static_cast<int>(t[k].size());
        for (int i = 1; i <= count; ++i)
            textCentred(710 - 90 * i, 222 + 20 * (k + 1), QString(t[k][count - i]), colours[k], 10);
    }

    text(505, 110, QStringLiteral("Examples."), Grey, 8, Plain, Underlined);
    text(505, 130, QStringLiteral("a = 56 : b = 125 : c = 1000"), Grey, 8, Plain);
    text(505, 145, QStringLiteral("a = 1 : b = 263 : c = 9999999"), Grey, 8, Plain);
    text(505, 165, QStringLiteral("Equation Editor."), Grey, 8, Plain, Underlined);
    text(505, 180, QStringLiteral("a + b + c"), Grey, 8, Plain);

    drawWorkedSheet(148, [&] {
        calculationLine(t[0] + QStringLiteral(" + ") + t[1] + QStringLiteral(" + ") + t[2] + QStringLiteral(" = ") +
                        plainWhole(sum));
    });
}

// ---- Sub-topic 1 ------------------------------------------------------------------

void NumberSystems::DrawLongSubtraction() {
    setPageCaption(QStringLiteral("Subtraction."));
    const std::int64_t a = wholeNumber(ValueA);
    const std::int64_t b = wholeNumber(ValueB);
    const QString t1 = digitsOf(a);
    const QString t2 = digitsOf(b);

    int w = 0;
    const std::array<std::pair<const QString*, OleColor>, 2> rows = {{{&t1, Magenta}, {&t2, Brown}}};
    for (int k = 0; k < 2; ++k) {
        const int width = textRightToLeft(380, 45 + 24 * (k + 1), *rows[k].first, rows[k].second, 18);
        if (width > w) w = width + 5;
    }
    // The digits stand 18 apart whatever their size: on a larger zoom the
    // sign and the rules reach past the leftmost one, the sign a gap clear
    // of it.
    int minus = 0;
    step([&] { minus = PrintTextWidth(QStringLiteral("-"), 18, Bold); });
    constexpr int SignGap = 3;
    w = std::max(w, 18 * static_cast<int>(std::max(t1.size(), t2.size())) + minus + SignGap - 15);
    text(365 - w, 93, QStringLiteral("-"), Black, 18);
    lineBy(380, 117, -w, 0, Black);
    const std::int64_t difference = a - b;
    textRightToLeft(380, rowUnderRule(115, 117), plainWhole(difference), LightBlue, 18);
    lineBy(380, 138, -w, 0, Black);

    // Borrow marks over every digit of a that the borrows change, struck through.
    if (difference >= 0) {
        const std::vector<BorrowedDigit> digits = borrowedDigits(a, b);
        const int width = static_cast<int>(digits.size());
        for (int i = 0; i < width; ++i) {
            const BorrowedDigit& d = digits[static_cast<std::size_t>(i)];
            if (!d.changed) continue;
            const int place = width - 1 - i;
            textCentred(370 - 18 * place, 60, QString::number(d.value), LightRed, 7);
            step([&] { DrawLineBy(362 - 18 * place, 85, 15, 10, LightRed); });
        }
    }

    text(20, 220, QStringLiteral("Typical applications."), Grey, 8, Plain, Underlined);
    text(20, 240, QStringLiteral("From 1235426 subtract 251835"), Grey, 8, Plain);
    text(20, 260, QStringLiteral("Subtract 1215 from 5427"), Grey, 8, Plain);
    text(20, 280, QStringLiteral("What is the difference between 1254 and 279?"), Grey, 8, Plain);
    text(525, 10, QStringLiteral("Examples."), Grey, 8, Plain, Underlined);
    text(525, 30, QStringLiteral("a = 2256 : b = 39"), Grey, 8, Plain);
    text(525, 45, QStringLiteral("a = 9999999 : b = 1"), Grey, 8, Plain);
    text(525, 65, QStringLiteral("Equation Editor."), Grey, 8, Plain, Underlined);
    text(525, 80, QStringLiteral("a - b"), Grey, 8, Plain);

    drawWorkedSheet(148, [&] { calculationLine(t1 + QStringLiteral(" - ") + t2 + QStringLiteral(" = ") + plainWhole(difference)); });
}

// ---- Sub-topic 2 ------------------------------------------------------------------

void NumberSystems::DrawLongMultiplication() {
    setPageCaption(QStringLiteral("Multiplication."));
    const std::int64_t a = wholeNumber(ValueA);
    const std::int64_t b = wholeNumber(ValueB);
    const QString t1 = digitsOf(a);
    const QString t2 = digitsOf(b);
    const int rows = static_cast<int>(t2.size());
    const std::int64_t product = a * b;
    // The rules span the product; the sign stands a gap clear of the second
    // number's leftmost digit (18 apart, whatever their size), also where
    // the product is shorter than that number (0 × 1234).
    int times = 0;
    step([&] { times = PrintTextWidth(QString(TimesSign), 18, Bold); });
    constexpr int SignGap = 3;
    const int w = std::max(15 * static_cast<int>(plainWhole(product).size()),
                           18 * static_cast<int>(t2.size()) + times + SignGap - 15);

    textRightToLeft(280, 70, t1, LightBlue, 18);
    textRightToLeft(280, 90, t2, LightRed, 18);
    text(265 - w, 90, QString(TimesSign), Black, 18);
    lineBy(280, 117, -w, 0, Black);

    std::int64_t total = 0;
    std::int64_t place = 1;
    for (int i = 1; i < rows; ++i) place *= 10;
    for (int i = 1; i <= rows; ++i, place /= 10) {
        const std::int64_t m = digitAt(t2, i - 1) * place;  // the digit's place value
        const std::int64_t partial = a * m;
        total += partial;
        textRightToLeft(280, i == 1 ? rowUnderRule(115, 117) : 95 + 20 * i, plainWhole(partial), static_cast<OleColor>(i), 18);
        text(370, 103 + 20 * i,
             QStringLiteral("[") + plainWhole(partial) + QStringLiteral(" = ") + t1 + u' ' + TimesSign + plainWhole(m) +
                 QStringLiteral(" ] No. zeros r.h.s ") + plainWhole(rows - i),
             Grey, 8, Plain);
    }
    const int r = rows + 1;
    lineBy(280, 98 + 20 * r, -w, 0, Black);
    textRightToLeft(280, rowUnderRule(95 + 20 * r, 98 + 20 * r), plainWhole(total), LightBlue, 18);
    lineBy(280, 118 + 20 * r, -w, 0, Black);
    text(370, 103 + 20 * r, QStringLiteral("[Sum of") + plainWhole(rows) + QStringLiteral(" rows above.]"), Grey, 8,
         Plain);

    text(525, 10, QStringLiteral("Examples."), Grey, 8, Plain, Underlined);
    text(525, 30, QStringLiteral("a = 5160 : b = 12"), Grey, 8, Plain);
    text(525, 45, QStringLiteral("a = 115 : b = 9999"), Grey, 8, Plain);
    text(525, 65, QStringLiteral("Equation Editor."), Grey, 8, Plain, Underlined);
    text(525, 80, QStringLiteral("a ") + TimesSign + QStringLiteral(" b"), Grey, 8, Plain);

    drawWorkedSheet(148, [&] {
        calculationLine(t1 + u' ' + TimesSign + u' ' + t2 + QStringLiteral(" = ") + plainWhole(product));
    });
}

// ---- Sub-topic 3 ------------------------------------------------------------------

void NumberSystems::DrawLongDivision() {
    setPageCaption(QStringLiteral("Division."));
    const std::int64_t divisor = wholeNumber(ValueA);
    const std::int64_t dividend = wholeNumber(ValueB);
    const QString tv = digitsOf(divisor);
    const QString tn = digitsOf(dividend);

    text(40, 220, QStringLiteral("Typical applications."), Grey, 8, Plain, Underlined);
    text(40, 240, QStringLiteral("8235426 divided by 12"), Grey, 8, Plain);
    text(40, 260, QStringLiteral("440 ") + DivideSign + QStringLiteral(" 88"), Grey, 8, Plain);
    text(40, 280, QStringLiteral("How many times will 11 go into 8546279?"), Grey, 8, Plain);

    // The summary in the top right corner: whole quotient and true remainder.
    text(480, 23, tn, Green, 10);
    if (divisor > 0) {
        const int x = 480 + 5 * static_cast<int>(tv.size());
        const int width = text(x, 2, digitsOf(dividend / divisor), Blue, 10);
        text(x + width + 5, 4, QStringLiteral("remainder ") + digitsOf(dividend % divisor), Blue, 8);
    }
    lineBy(475, 23, 10 * (tn.size() + 1), 0, Black);
    lineTo(475, 23, 475, 48, Black);
    textRight(470, 23, tv, LightBlue, 10);

    // The working: the bracket's upright and the divisor before it.
    int x = 120;
    lineTo(115, 55, 115, 90, Black);
    textRight(110, 60, tv, LightBlue, 18);
    const std::vector<DivisionStage> stages = divisionStages(dividend, divisor);
    const int firstLength = stages.empty() ? 0 : static_cast<int>(stages.front().broughtDown.size());
    int s = 0;
    // The notes of the stages so far: a later stage's leader passes behind
    // them, leaving out their rows where it meets one.
    struct Note {
        int left, right;
        TextInkRows rows;
    };
    std::vector<Note> notes;
    for (const DivisionStage& stage : stages) {
        ++s;
        x += text(x, 60, stage.broughtDown, Brown, 18);
        textRight(x, 30, digitsOf(stage.figure), Blue, 18);
        x += text(x, 55, digitsOf(stage.remainder), LightRed, 8);
        const int e = 20 * s + firstLength;
        std::vector<TextInkRows> passed;
        for (const Note& n : notes)
            if (x - 3 >= n.left - 2 && x - 3 <= n.right + 2) passed.push_back(n.rows);
        step([&] { DrawVerticalLineClearOf(2, static_cast<float>(x - 3), 70, static_cast<float>(e), ButtonFace, passed); });
        lineBy(x - 3, 70 + e, e, 0, ButtonFace, QString(), 2);
        const int y = platform::CInt(((70 + e) * DrawYScale - 8) / DrawYScale);
        const QString note = plainWhole(stage.worked) + u' ' + DivideSign + u' ' + tv + QStringLiteral(" = ") +
                             digitsOf(stage.figure) + QStringLiteral(" remainder ") + digitsOf(stage.remainder);
        const int left = x - 3 + e + 5;
        const int width = text(left, y, note, Black, 8, Plain);
        step([&] { notes.push_back({left, left + width, PrintTextInkRows(y, note, 8, Plain)}); });
    }
    lineTo(x, 55, 115, 55, Black);

    text(325, 265, QStringLiteral("Examples."), Grey, 8, Plain, Underlined);
    text(325, 280, QStringLiteral("a = 16 : b = 128536"), Grey, 8, Plain);
    text(325, 295, QStringLiteral("a = 2 : b = 88888"), Grey, 8, Plain);
    // Clear of the longest example on its left at every zoom step.
    text(455, 265, QStringLiteral("Equation Editor."), Grey, 8, Plain, Underlined);
    text(455, 280, QStringLiteral("b / a"), Grey, 8, Plain);

    drawWorkedSheet(148, [&] {
        calculationLine(tn + u' ' + DivideSign + u' ' + tv + QStringLiteral(" = ") + quotientText(dividend, divisor));
    });
}

}  // namespace tavimo
