// The signed decimal arithmetic pages of the number systems window: addition
// with a bar chart about a zero axis, subtraction with bars along a number
// line, multiplication and division under the four sign combinations.
#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/format.h"
#include "library/formula.h"
#include "library/shared.h"
#include "platform/classic.h"
#include "topics/numbers/exactdecimal.h"
#include "topics/numbers/numbersystems.h"
#include "topics/numbers/numbersystems_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tavimo {

using namespace numbersystems;

namespace {


// The check of a division: the quotient times the divisor. A quotient
// rounded to its places gives a product a little off the dividend; the line
// then says by how much, so that it reads true:
// "Check   0.33333333 × 3 = 0.99999999, 0.00000001 short of 1".
QString divisionCheck(const ExactDecimal& a, const ExactDecimal& b, const WorkedQuotient& quotient) {
    const ExactDecimal product = quotient.value * b;
    const ExactDecimal left = a - product;
    QString check = QStringLiteral("Check   ") + quotient.bracketed() + u' ' + TimesSign + u' ' + b.bracketed() +
                    QStringLiteral(" = ") + product.bracketed();
    if (left.isZero()) return check;
    const ExactDecimal by = left.isNegative() ? -left : left;
    return check + QStringLiteral(", ") + by.text() +
           (left.isNegative() ? QStringLiteral(" over ") : QStringLiteral(" short of ")) + a.bracketed();
}

void greyLines(int x, const std::vector<std::pair<int, const char*>>& lines, int firstUnderlined = 0) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        text(x, lines[i].first, QString::fromUtf8(lines[i].second), Grey, 8, Plain,
             static_cast<int>(i) < firstUnderlined ? Underlined : 0);
}

}  // namespace

NumberSystems::DecimalDigits NumberSystems::decimalDigits(const QString& plain) {
    DecimalDigits d;
    const qsizetype point = plain.indexOf(u'.');
    QString digits = plain;
    if (point >= 0) {
        d.places = static_cast<int>(plain.size() - point - 1);
        digits.remove(point, 1);
    }
    d.digits = digits.trimmed().toLongLong();
    return d;
}

QString NumberSystems::insertDecimalPoint(std::int64_t digitProduct, int places) {
    return ExactDecimal(digitProduct, places).text();
}

// ---- Sub-topic 5 ------------------------------------------------------------------

void NumberSystems::DrawFurtherAddition() {
    setPageCaption(QStringLiteral("Further Addition."));
    // The values as typed; their sum is worked exactly, so that the line
    // adds up as written.
    const ExactDecimal ex = ExactDecimal::of(ValueX);
    const ExactDecimal ey = ExactDecimal::of(ValueY);
    text(50, 10, QStringLiteral("Value x = ") + figure(ex), LightBlue, 10);
    text(50, 30, QStringLiteral("Value y = ") + figure(ey), LightRed, 10);
    text(50, 50, QStringLiteral("Sum = ") + figure(ex) + QStringLiteral(" + ") + figure(ey), Green, 10);
    text(50, 70, QStringLiteral("= ") + figure(ex + ey), Green, 10);

    // Bar heights, positive upwards; the tallest is 80.
    const float x = static_cast<float>(ValueX);
    const float y = static_cast<float>(ValueY);
    const float sum = x + y;
    const float magnitudes = std::fabs(x) + std::fabs(y);
    const float k = magnitudes == 0 ? 0 : 80 / magnitudes;
    const float hx = k * x, hy = k * y, hs = k * sum;

    lineTo(275, 175, 475, 175, Grey);
    lineTo(275, 75, 275, 275, Black);
    step([] { DrawArrowUp(275, 75, Black, 7); });
    step([] { DrawArrowDown(275, 275, Black, 7); });
    text(260, 85, QStringLiteral("+"), Black, 10, Plain);
    text(260, 255, QStringLiteral("-"), Black, 10, Plain);

    const struct {
        int left;
        float height;
        OleColor colour;
        const char* label;
        int labelX;
    // "x + y" nearly fills its bar: it stands in the bar's middle, so that it
    // ends inside the bar at every Scale Up step.
    } bars[] = {{300, hx, LightBlue, "x", 315}, {350, hy, LightRed, "y", 365}, {400, hs, Green, "x + y", 402}};
    for (const auto& bar : bars) {
        step([&] { DrawLine(0, bar.left, 175, -1, bar.left + 40, 175 - bar.height, bar.colour, QStringLiteral("BF")); });
        text(bar.labelX, platform::CInt(165 - bar.height / 2), QString::fromLatin1(bar.label), White, 8);
    }

    text(20, 250, QStringLiteral("Rules for Addition."), Brown, 8, Bold, Underlined);
    text(20, 265, QStringLiteral("x + y = n"), Brown, 8);
    text(20, 280, QStringLiteral("(-x) + (-y) = -n"), Brown, 8);
    text(20, 295, QStringLiteral("(-x) + y same as (-x) - (-y)"), Brown, 8);
    text(400, 282, QStringLiteral("To add more than two values select: "), Black, 8, Plain);
    text(400, 295, QStringLiteral("Toolbox, Adding Positive and Negative Values."), Black, 8, Plain);
    greyLines(25, {{110, "Examples."}, {130, "5.25 + 5.25"}, {145, "5.25 + (-5.25)"}}, 1);
    text(25, 160, QStringLiteral("Equation Editor."), Grey, 8, Plain, Underlined);
    text(25, 175, QStringLiteral("x + y"), Grey, 8, Plain);
    text(25, 188, QStringLiteral("apply your own values to x and y"), Grey, 7, Plain);
}

// ---- Sub-topic 6 ------------------------------------------------------------------

void NumberSystems::DrawFurtherSubtraction() {
    setPageCaption(QStringLiteral("Further Subtraction."));
    // The values as typed; the difference and its check are worked exactly.
    const ExactDecimal ex = ExactDecimal::of(ValueX);
    const ExactDecimal ey = ExactDecimal::of(ValueY);
    const ExactDecimal ed = ex - ey;
    const float x = static_cast<float>(ValueX);
    const float y = static_cast<float>(ValueY);
    const float difference = x - y;

    lineTo(50, 110, 350, 110, Grey);
    lineTo(195, 70, 195, 110, Grey, 2);
    text(30, 115, QStringLiteral("-n"), Grey, 8, Plain);
    text(192, 115, QStringLiteral("0"), Grey, 8, Plain);
    text(352, 115, QStringLiteral("+n"), Grey, 8, Plain);

    // The working keeps its place unless its longest line would run past the
    // right edge; then the lines move left together, that line ending at the edge.
    const QString working[] = {QStringLiteral("Value x = ") + figure(ex), QStringLiteral("Value y = ") + figure(ey),
                               QStringLiteral("Sum = ") + figure(ex) + QStringLiteral(" - ") + figure(ey),
                               QStringLiteral("= ") + figure(ed)};
    int workingX = 300;
    step([&] {
        const int right = static_cast<int>(Picture1->ScaleWidth()) - DrawXOffset - 5;
        for (const QString& line : working) workingX = std::min(workingX, right - PrintTextWidth(line, 10, Bold));
    });
    const OleColor workingColours[] = {Magenta, LightRed, LightBlue, LightBlue};
    for (int i = 0; i < 4; ++i) text(workingX, 210 + 20 * i, working[i], workingColours[i], 10);
    // The check keeps its place unless its figures would run past the right
    // edge; then it ends at the edge.
    const QString check = QStringLiteral("Check   ") + figure(ed) + QStringLiteral(" + ") + figure(ey) +
                          QStringLiteral(" = ") + figure(ex);
    int checkX = 350;
    step([&] {
        const int right = static_cast<int>(Picture1->ScaleWidth()) - DrawXOffset - 5;
        checkX = std::min(checkX, right - PrintTextWidth(check, 8, Plain));
    });
    text(checkX, 295, check, Blue, 8, Plain);

    // Bar lengths, positive to the right of zero; none longer than 110.
    const float magnitudes = std::fabs(x) + std::fabs(y) + std::fabs(difference);
    const float k = magnitudes == 0 ? 0 : 220 / magnitudes;
    const struct {
        float length;
        int top;
        OleColor colour;
        ExactDecimal value;
        int labelY;
    } bars[] = {{k * x, 70, Magenta, ex, 128}, {k * y, 80, LightRed, ey, 140}, {k * difference, 90, LightBlue, ed, 152}};
    // Each bar's guide down from its end passes behind the labels it meets
    // (the axis's and the bars' own), leaving out their rows.
    struct Label {
        int x, y;
        QString text;
        int size, bold;
    };
    std::vector<Label> labels = {{30, 115, QStringLiteral("-n"), 8, Plain}, {192, 115, QStringLiteral("0"), 8, Plain},
                                 {352, 115, QStringLiteral("+n"), 8, Plain}};
    for (const auto& bar : bars) labels.push_back({platform::CInt(195 + bar.length), bar.labelY, figure(bar.value), 8, Bold});
    for (const auto& bar : bars) {
        const float guideX = 195 + bar.length;
        std::vector<TextInkRows> passed;
        step([&] {
            const double pixel = CurrentSurface().unitsPerPixelX();
            for (const Label& l : labels)
                if (guideX >= l.x - 2 * pixel && guideX <= l.x + PrintTextWidth(l.text, l.size, l.bold) + 2 * pixel)
                    passed.push_back(PrintTextInkRows(l.y, l.text, l.size, l.bold));
        });
        step([&] { DrawVerticalLineClearOf(2, guideX, static_cast<float>(bar.top), 60, ButtonFace, passed); });
        step([&] { DrawLine(0, 195, bar.top, -1, 195 + bar.length, bar.top + 10, bar.colour, QStringLiteral("BF")); });
    }
    for (const auto& bar : bars) text(platform::CInt(195 + bar.length), bar.labelY, figure(bar.value), bar.colour, 8);

    text(-70, 250, QStringLiteral("Rules for Subtraction."), Cyan, 8, Bold, Underlined);
    text(-70, 265, QStringLiteral("x - (-y) = n"), Cyan, 8);
    text(-70, 280, QStringLiteral("(-x) - y = -n"), Cyan, 8);
    text(-70, 295, QStringLiteral("(-x) - (-y) same as (-x) + y"), Cyan, 8);
    text(-60, 5, QStringLiteral("To subtract more values select: Toolbox,"), Black, 8, Plain);
    text(-60, 18, QStringLiteral("Subtracting Positive and Negative Values."), Black, 8, Plain);
    greyLines(-25, {{180, "Examples."}, {200, "18.75 - 18.75"}, {215, "18.75 - (-18.75)"}}, 1);
}

// ---- Sub-topic 7 ------------------------------------------------------------------

void NumberSystems::DrawFurtherMultiplication() {
    setPageCaption(QStringLiteral("Further Multiplication."));
    // The values as typed; their products are worked with every digit exact.
    const ExactDecimal a = ExactDecimal::of(ValueA);
    const ExactDecimal b = ExactDecimal::of(ValueB);

    // The check by decimal places, when both values have a point: the
    // digits multiplied as whole numbers, then the point put back.
    const QString plainA = a.plain();
    const QString plainB = b.plain();
    if (plainA.contains(u'.') && plainB.contains(u'.')) {
        const DecimalDigits da = decimalDigits(plainA);
        const DecimalDigits db = decimalDigits(plainB);
        const ExactDecimal digitProduct = ExactDecimal(da.digits, 0) * ExactDecimal(db.digits, 0);
        text(430, 220, QStringLiteral("Check."), Black, 8, Plain, Underlined);
        auto factorLine = [&](int y, const char* name, const DecimalDigits& d) {
            text(430, y,
                 QString::fromLatin1(name) + plainWhole(d.digits) + QStringLiteral("    (") + plainWhole(d.places) +
                     QStringLiteral(", decimal places) "),
                 Black, 8, Plain);
        };
        factorLine(235, "a = ", da);
        factorLine(250, "b = ", db);
        text(430, 265,
             QStringLiteral("Multiply ") + plainWhole(da.digits) + u' ' + TimesSign + u' ' + QString::number(db.digits) +
                 QStringLiteral(" = ") + digitProduct.text(),
             Black, 8, Plain);
        text(430, 280, QStringLiteral("Insert decimal point = ") + ExactDecimal(digitProduct.digits(), da.places + db.places).text(),
             Black, 8, Plain);
    }

    text(20, 50, QStringLiteral("Value a. = ") + a.bracketed(), LightRed, 10);
    text(20, 75, QStringLiteral("Value b. = ") + b.bracketed(), Blue, 10);
    const struct {
        int y;
        OleColor colour;
        ExactDecimal p, q;
    } lines[] = {{20, LightBlue, a, b}, {60, Green, -a, -b}, {100, Magenta, a, -b}, {140, Cyan, -a, b}};
    for (const auto& l : lines)
        text(200, l.y, l.p.bracketed() + u' ' + TimesSign + u' ' + l.q.bracketed() + QStringLiteral(" = ") + (l.p * l.q).bracketed(),
             l.colour, 10);

    text(20, 220, QStringLiteral("Rules for Multiplication."), Red, 8, Bold, Underlined);
    text(20, 235, QStringLiteral("+a ") + TimesSign + QStringLiteral(" +b  =  +c"), Red, 8);
    text(20, 250, QStringLiteral(" (-a) ") + TimesSign + QStringLiteral("  (-b)  =  +c"), Red, 8);
    text(20, 265, QStringLiteral("+a ") + TimesSign + QStringLiteral("  (-b)  =  (-c)"), Red, 8);
    text(20, 280, QStringLiteral(" (-a) ") + TimesSign + QStringLiteral(" +b  =  (-c)"), Red, 8);
    text(20, 295, QStringLiteral("Like signs answer (+). Unlike signs answer (-)."), Red, 8);
    text(25, 170, QStringLiteral("Example."), Grey, 8, Plain, Underlined);
    text(25, 190, QStringLiteral("75.375 ") + TimesSign + QStringLiteral(" 8.75189"), Grey, 8, Plain);
}

// ---- Sub-topic 8 ------------------------------------------------------------------

void NumberSystems::DrawFurtherDivision() {
    setPageCaption(QStringLiteral("Further Division."));
    // The values as typed; quotients and remainders are worked exactly.
    const ExactDecimal a = ExactDecimal::of(ValueA);
    const ExactDecimal b = ExactDecimal::of(ValueB);

    // The simplified method: a decimal divisor made whole by a power of ten.
    const QString plainB = b.plain();
    if (plainB.contains(u'.') && !b.isZero()) {
        const int n = b.places();
        const ExactDecimal scaledA = a.shifted(n);
        const ExactDecimal scaledB = b.shifted(n);
        text(420, 220, QStringLiteral("Simplified method."), Black, 8, Plain, Underlined);
        // Smaller where the quotient is long, so that it ends inside the picture.
        const QString answer = QStringLiteral(" = ") + workedQuotient(scaledA, scaledB).bracketed();
        int size = 8;
        step([&] {
            const int pictureRight = static_cast<int>(Picture1->ScaleWidth()) - DrawXOffset - 5;
            const auto width = [&](int s) {
                return FractionWidth(s, QStringLiteral("Ans c"), -1, scaledA.plain(), scaledB.plain(), Plain) + 10 +
                       PrintTextWidth(answer, s, Plain);
            };
            while (size > 5 && 420 + width(size) > pictureRight) --size;
        });
        int right = 420;
        step([&] { right = DrawFraction(420, 245, size, QStringLiteral("Ans c"), Black, -1, scaledA.plain(), scaledB.plain(), Plain); });
        text(right + 10, 245, answer, Black, size, Plain);
        step([] { PrintSubSupText(420, 265, QStringLiteral("Numerator and denominator multiplied"), Black, 8, Plain); });
        step([&] {
            PrintSubSupText(420, 280,
                            QStringLiteral("by 10sup(") + QString::number(n) + QStringLiteral(") or ") + ExactDecimal(1, 0).shifted(n).plain(),
                            Black, 8, Plain);
        });
        step([] { PrintSubSupText(420, 295, QStringLiteral("to make denominator a whole number."), Black, 8, Plain); });
    }

    text(20, 40, QStringLiteral("Value a = ") + a.bracketed(), Magenta, 8);
    text(20, 80, QStringLiteral("Value b = ") + b.bracketed(), LightRed, 8);
    if (b.isZero()) {
        text(140, 150, QStringLiteral("Dividing by zero has resulted in an error."), Black, 10);
        return;
    }

    const WorkedQuotient quotient = workedQuotient(a, b);
    const WorkedQuotient negated = workedQuotient(-a, b);
    const struct {
        int y;
        OleColor colour;
        ExactDecimal p, q;
        WorkedQuotient r;
    } lines[] = {{20, Blue, a, b, quotient}, {60, Green, -a, -b, quotient}, {100, Cyan, a, -b, negated}, {140, Red, -a, b, negated}};
    // The four lines in one size and from one x: the largest size in which
    // the longest ends inside the picture, starting further left (clear of
    // the values' rows between them) where even the smaller size does not
    // end there; the keypad's longest figures need both.
    int pictureRight = 700;
    step([&] { pictureRight = static_cast<int>(Picture1->ScaleWidth()) - DrawXOffset - 5; });
    const auto lineWidth = [&](const auto& l, int size) {
        int width = 0;
        step([&] {
            width = PrintTextWidth(l.p.bracketed() + u' ' + DivideSign, size, Bold) + 5 +
                    PrintTextWidth(l.q.bracketed() + QStringLiteral(" = ") + l.r.bracketed(), size, Bold) + 10 +
                    FractionWidth(size, QStringLiteral("....or...."), 0, l.p.bracketed(), l.q.bracketed(), Bold) + 10 +
                    PrintTextWidth(QStringLiteral("= ") + l.r.bracketed(), size, Bold);
        });
        return width;
    };
    const auto widest = [&](int size) {
        int width = 0;
        for (const auto& l : lines) width = std::max(width, lineWidth(l, size));
        return width;
    };
    constexpr int SmallestLine = 5;
    int lineSize = 8;
    while (lineSize > 6 && 140 + widest(lineSize) > pictureRight) --lineSize;
    while (lineSize > SmallestLine && 20 + widest(lineSize) > pictureRight) --lineSize;
    const int lineX = std::max(20, std::min(140, pictureRight - widest(lineSize)));
    for (const auto& l : lines) {
        int x = lineX + text(lineX, l.y, l.p.bracketed() + u' ' + DivideSign, l.colour, lineSize);
        x += 5 + text(x + 5, l.y, l.q.bracketed() + QStringLiteral(" = ") + l.r.bracketed(), l.colour, lineSize);
        int right = x + 10;
        step([&] {
            right = DrawFraction(x + 10, l.y, lineSize, QStringLiteral("....or...."), l.colour, 0, l.p.bracketed(), l.q.bracketed(), Bold);
        });
        text(right + 10, l.y, QStringLiteral("= ") + l.r.bracketed(), l.colour, lineSize);
        if (l.y != 20) continue;
        const int answerEnd = 20 + text(20, 120, QStringLiteral("Answer c = ") + quotient.bracketed(), Green, 8);
        const QString check = divisionCheck(a, b, quotient);
        // The check keeps its place unless its figures would run past the
        // right edge; then it ends at the edge, never over the answer. Where
        // even that leaves too little room it is written smaller, and where
        // the smallest type does not hold it, on two rows about its own,
        // cut after the product.
        constexpr int SmallestCheck = 6;
        int checkX = 450, size = 8;
        bool twoRows = false;
        const qsizetype cut = check.indexOf(QStringLiteral(", "));
        step([&] {
            const int right = static_cast<int>(Picture1->ScaleWidth()) - DrawXOffset - 5;
            const int room = right - (answerEnd + 15);
            while (size > SmallestCheck && PrintTextWidth(check, size, Plain) > room) --size;
            if (PrintTextWidth(check, size, Plain) > room && cut > 0) {
                twoRows = true;
                const int wider = std::max(PrintTextWidth(check.left(cut + 1), size, Plain), PrintTextWidth(check.mid(cut + 2), size, Plain));
                checkX = std::max(std::min(checkX, right - wider), answerEnd + 15);
                return;
            }
            checkX = std::max(std::min(checkX, right - PrintTextWidth(check, size, Plain)), answerEnd + 15);
        });
        if (twoRows) {
            text(checkX, 115, check.left(cut + 1), Magenta, size, Plain);
            text(checkX, 125, check.mid(cut + 2), Magenta, size, Plain);
        } else {
            text(checkX, 120, check, Magenta, size, Plain);
        }
    }

    // How many whole times b goes into a, and what is left: a - times x b.
    const ExactDecimal times(a.wholeTimes(b), 0);
    const ExactDecimal remainder = a - times * b;
    const QString anotherWay = QStringLiteral("Put another way, ") + b.bracketed() + QStringLiteral(" can be divided into ") +
                               a.bracketed() + QStringLiteral("   '") + times.plain() +
                               QStringLiteral("'   times leaving a remainder of   '") + remainder.bracketed() + QStringLiteral("'.");
    // Smaller where its figures are long, so that it ends inside the
    // picture; on two rows where even the smaller type does not hold it.
    const qsizetype cut = anotherWay.indexOf(QStringLiteral("times leaving"));
    const QStringList rows = {anotherWay.left(cut).trimmed(), anotherWay.mid(cut)};
    const auto fits = [&](const QStringList& texts, int size) {
        bool all = true;
        step([&] {
            for (const QString& t : texts) all = all && 55 + PrintTextWidth(t, size, Plain) <= pictureRight;
        });
        return all;
    };
    int sentenceSize = 8;
    while (sentenceSize > 6 && !fits({anotherWay}, sentenceSize)) --sentenceSize;
    if (fits({anotherWay}, sentenceSize)) {
        text(55, 170, anotherWay, Black, sentenceSize, Plain);
    } else {
        sentenceSize = 8;
        while (sentenceSize > 5 && !fits(rows, sentenceSize)) --sentenceSize;
        text(55, 164, rows[0], Black, sentenceSize, Plain);
        text(55, 177, rows[1], Black, sentenceSize, Plain);
    }

    text(20, 220, QStringLiteral("Rules for Division."), Grey, 8, Bold, Underlined);
    text(20, 235, QStringLiteral("+a ") + DivideSign + QStringLiteral(" +b  =  +c"), Grey, 8);
    text(20, 250, QStringLiteral("(-a) ") + DivideSign + QStringLiteral(" (-b)  =  +c"), Grey, 8);
    text(20, 265, QStringLiteral("+a ") + DivideSign + QStringLiteral(" (-b)  =  (-c)"), Grey, 8);
    text(20, 280, QStringLiteral("(-a) ") + DivideSign + QStringLiteral(" +b  =  (-c)"), Grey, 8);
    text(20, 295, QStringLiteral("Like signs answer (+). Unlike signs answer (-)."), Grey, 8);
}

}  // namespace tavimo
