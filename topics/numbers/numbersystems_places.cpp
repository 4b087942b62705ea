// The place value and directed numbers pages of the number systems window.
#include "library/format.h"
#include "library/formula.h"
#include "library/shared.h"
#include "platform/classic.h"
#include "topics/numbers/exactdecimal.h"
#include "topics/numbers/numbersystems.h"
#include "topics/numbers/numbersystems_draw.h"

#include "library/commandstring.h"

#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tavimo {

using namespace numbersystems;

namespace {

// "x = +63.20", "x = (-5)", "x = 0", "+1.006": every digit typed, a plus sign
// before positive values only.
QString signedText(const ExactDecimal& v) {
    return (!v.isNegative() && !v.isZero() ? QStringLiteral("+") : QString()) + figure(v);
}

}  // namespace

// ---- Sub-topic 4 ------------------------------------------------------------------

void NumberSystems::DrawPlaceValues() {
    // Caption of view 0. Views 1 to 3 set their own in its place, so this call has to come before
    // the switch.
    setPageCaption(QStringLiteral("Units, Tens, Hundreds etc."));
    // Trigger(0) shows the name of the view that follows the one drawn: 0 names 1, 1 names 2, 2
    // names 3 and 3 names 0 again. PlaceValueView itself is only read here, so a view put in
    // between needs the caption of its neighbour changed too.
    auto nextView = [&](const char* caption) {
        step([&] { Trigger(0).setText(QString::fromLatin1(caption)); });
    };
    switch (PlaceValueView) {
    case 0: {
        lineBy(30, 5, 460, 200, ButtonFace, QStringLiteral("BFS"));
        text(200, 10, QStringLiteral("n = 1 to 10"), Blue, 10);
        struct Column {
            const char* heading;
            int headingX;
            int factor;
            int valuesRight;
            int formulaX;
            OleColor colour;
        };
        const Column columns[] = {{"Units.", 70, 1, 90, 80, Blue},
                                  {"Tens.", 160, 10, 185, 165, Green},
                                  {"Hundreds.", 250, 100, 280, 255, Cyan},
                                  {"Thousands.", 350, 1000, 390, 355, Red}};
        for (const Column& c : columns) {
            text(c.headingX, 30, QString::fromLatin1(c.heading), c.colour, 8);
            // Row n stands at y 40 + 10n, from 50 to 140, which leaves y 160 free for the formula.
            // The values are set by their right end, so that the units digit of 10 stands below
            // that of 9.
            for (int n = 1; n <= 10; ++n)
                textRight(c.valuesRight, 40 + 10 * n, QString::number(n * c.factor), c.colour, 8);
            // The units column reads plain "n" instead of "n × 1"; the hundreds column reads "n ×
            // 100".
            const QString formula =
                c.factor == 1 ? QStringLiteral("n") : QStringLiteral("n ") + TimesSign + u' ' + QString::number(c.factor);
            text(c.formulaX, 160, formula, c.colour, 8);
        }
        nextView("Decimal Parts");
        break;
    }
    case 1: {
        setPageCaption(QStringLiteral("Decimal Parts."));
        lineBy(-20, 5, 590, 200, LightCyan, QStringLiteral("BFS"));
        text(200, 10, QStringLiteral("n = 1 to 10"), Red, 10);
        struct Column {
            const char* heading;
            int headingX;
            int valuesX;
            int denominator;
            OleColor colour;
        };
        const Column columns[] = {{"Decimal Parts (tenths)", 10, 50, 10, LightRed},
                                  {"Decimal Parts (hundredths)", 170, 225, 100, LightBlue},
                                  {"Decimal Parts (thousandths)", 355, 400, 1000, Green}};
        // The headings stand in their places; where the letters of a zoom
        // step make them run into one another or out of the panel, they
        // share the panel's width with equal gaps.
        constexpr int PanelLeft = -20, PanelRight = 570, Gap = 6;
        // All three widths are needed before the first heading is written, since one heading that
        // does not fit moves all of them.
        int widths[3] = {};
        bool fit = true;
        for (int i = 0; i < 3; ++i) {
            widths[i] = measureTextWidth(QString::fromLatin1(columns[i].heading), 8, Bold);
            // A heading has to end 6 units before the next one starts, the last one 6 before the
            // panel's edge. The first, at 10 with its neighbour at 170, may thus be 154 wide. Once
            // fit is false it stays false, but the loop goes on to measure the rest.
            const int end = columns[i].headingX + widths[i] + Gap;
            fit = fit && end <= (i < 2 ? columns[i + 1].headingX : PanelRight);
        }
        // The room left over is split into four gaps: one at each side and two between. Widths of
        // 150, 180 and 200 leave 60 of the panel's 590, so the gaps are 15 and the headings start
        // at -5, 160 and 355; the last ends at 555, 15 short of the edge.
        const int spare = PanelRight - PanelLeft - widths[0] - widths[1] - widths[2];
        int nextX = PanelLeft + spare / 4;
        for (int i = 0; i < 3; ++i) {
            const Column& c = columns[i];
            // Only the headings move. The values and the fraction below keep valuesX, so the
            // columns of figures look the same at each zoom step.
            const int headingX = fit ? c.headingX : nextX;
            nextX += widths[i] + spare / 4;
            text(headingX, 30, QString::fromLatin1(c.heading), c.colour, 8);
            // The cast keeps the division out of whole numbers, where each value but 10 / 10 would
            // come out as 0.
            for (int n = 1; n <= 10; ++n)
                text(c.valuesX, 40 + 10 * n, platform::Str(static_cast<double>(n) / c.denominator),
                     c.colour, 8);
            step([&] {
                DrawFraction(c.valuesX, 160, 8, QString(), c.colour, -1, QStringLiteral("n"),
                             QString::number(c.denominator), Bold);
            });
        }
        nextView("Positive Integer");
        break;
    }
    case 2:
    case 3: {
        const bool up = PlaceValueView == 2;
        setPageCaption(up ? QStringLiteral("Counting in Positive Integers.")
                          : QStringLiteral("Counting in Negative Integers."));
        const OleColor colour = up ? LightBlue : LightRed;
        // Drawn once and kept, so that the value named above the row is the one the row counts by.
        const int s = randomStep();
        if (up) text(140, 50, QStringLiteral("Integer count value = ") + plainWhole(s), Green, 10);
        else text(140, 50, QStringLiteral("Integer Count value = (-") + QString::number(s) + u')', Magenta, 10);
        // The "0" that opens the row stands a space clear of the first
        // count: at x 20 where its letters leave that room, else as much
        // further left as they take.
        constexpr int RowStart = 30;
        double zeroAndSpace = 0;
        measureCurrentX([&] {
            text(0, 90, QStringLiteral("0"), colour, 10);
            zeroAndSpace = CurrentPicture->TextWidth(QStringLiteral("0")) + CurrentPicture->TextWidth(QStringLiteral(" "));
        });
        // Rounded down, so that a part of a unit goes to the gap and not into it. With "0" and the
        // space 8 wide the place is 20; with 13.4 it is 16.
        text(std::min(20, static_cast<int>(std::floor(RowStart - zeroAndSpace))), 90, QStringLiteral("0"), colour, 10);
        int total = 0;
        int x = RowStart;
        for (int i = 0; i < 8; ++i) {
            // A step of 3 gives 3, 6, 9 up to 24, or the same values below zero in view 3.
            total += up ? s : -s;
            const QString count = up ? QString::number(total) : FormatDecimal(static_cast<double>(total), platform::True);
            // text returns the width it took, so each count starts where the comma and space of
            // the one before it end, however many digits they have.
            x += text(x, 90, count + QStringLiteral(", "), colour, 10);
        }
        nextView(up ? "Neg. Integer" : "Units, Tens etc");
        break;
    }
    default: break;
    }
    // These four lines stand below the panel under each view, also when PlaceValueView matches no
    // case.
    text(20, 245, QStringLiteral("Units,    Tens,    Hundreds, .....Millions"), Blue, 8);
    text(20, 260, QStringLiteral("Decimal Numbers 0,  1.1,  3.25,  5.625,  9.4,.....n"), Red, 8);
    text(20, 275, QStringLiteral("Positive Integers 1,  2,  3,  4,  ......n"), LightBlue, 8);
    text(20, 290, QStringLiteral("Negative Integers -1,  -2,  -3,  -4,  ......-n"), LightRed, 8);
}

// ---- Sub-topic 9 ------------------------------------------------------------------

void NumberSystems::DrawDirectedNumbers() {
    setPageCaption(QStringLiteral("Directed Numbers."));
    step([&] { Calcbox->resize(Calcbox->width(), 134); });
    // The values as typed; the answer is worked exactly.
    const ExactDecimal ex = ExactDecimal::of(ValueA);
    const ExactDecimal ey = ExactDecimal::of(ValueB);
    // The floats serve only to place bars and markers. The figures written on the page come from
    // ex, ey and answer, so float rounding can shift a bar slightly but not change a digit.
    const float x = static_cast<float>(ValueA);
    const float y = static_cast<float>(ValueB);

    lineBy(195, 110, 0, 40, Black, QStringLiteral("B"), 2);
    lineTo(50, 150, 350, 150, Black);
    text(195, 155, QStringLiteral("0"), Black, 8);
    text(40, 155, QStringLiteral("-n"), Black, 8);
    text(350, 155, QStringLiteral("+n"), Black, 8);
    text(400, 40, QStringLiteral("x = ") + signedText(ex), Red, 8);
    text(400, 60, QStringLiteral("y = ") + signedText(ey), LightRed, 8);

    // Any value but 0 means addition. The key then offers the other operation.
    const bool adding = AdditionShown != 0;
    const ExactDecimal answer = adding ? ex + ey : ex - ey;
    text(450, 150, adding ? QStringLiteral("Addition") : QStringLiteral("Subtraction"), Brown, 10, Bold, Underlined);
    step([&] { Trigger(1).setText(adding ? QStringLiteral("Subtract") : QStringLiteral("Add")); });
    // With x = 18 and y = -18 under subtraction this reads "Answer = +18 - (-18) = +36". The sign
    // of a value and the sign of the operation both stay visible.
    const QString worked = QStringLiteral("Answer = ") + signedText(ex) +
                           (adding ? QStringLiteral(" + ") : QStringLiteral(" - ")) + signedText(ey) +
                           QStringLiteral(" = ") + signedText(answer);
    // Values of many digits make the line reach the key at x 250; it then
    // goes just below the key.
    int workedY = 200;
    // The line starts at x 0, so its width is also its right end, and 245 keeps it 5 clear of the
    // key. The text call below reads workedY, so this step has to have run by then.
    step([&] {
        if (PrintTextWidth(worked, 7, Bold) > 245) workedY = 209;
    });
    text(0, workedY, worked, LightBlue, 7);
    text(400, 80, QStringLiteral("Answer = ") + figure(answer), LightBlue, 8);

    // Bars around the zero line: the two operands together are 120 long.
    const float magnitudes = std::fabs(x) + std::fabs(y);
    // For x = 25 and y = 15, c is 3 and the bars are 75 and 45 long; the answer's is 120 when
    // adding, 30 when subtracting. No answer exceeds the two magnitudes together, so the bars stay
    // between 75 and 315, inside the axis. With both values 0 the division is skipped and the bars
    // have no length.
    const float c = magnitudes == 0 ? 0 : 120 / magnitudes;
    // A negative value gives a negative width, which takes its bar to the left of the zero at x
    // 195.
    lineBy(195, 110, c * x, 10, Red, QStringLiteral("BF"));
    lineBy(195, 120, c * y, 10, LightRed, QStringLiteral("BF"));
    lineBy(195, 130, adding ? c * x + c * y : c * x - c * y, 10, LightBlue, QStringLiteral("BF"));
    const std::pair<const char*, OleColor> legend[] = {{"x", Red}, {"y", LightRed}, {"Answer", LightBlue}};
    for (int i = 0; i < 3; ++i) {
        lineBy(250, 168 + 15 * i, 10, 10, legend[i].second, QStringLiteral("BF"));
        text(280, 168 + 15 * i, QString::fromLatin1(legend[i].first), legend[i].second, 8, Plain);
    }

    // The number line from -100 to 100.
    lineTo(-20, 287, 500, 287, Black);
    text(-20, 290, QStringLiteral("More Negative."), Grey, 8, Plain);
    text(420, 290, QStringLiteral("More Positive."), Grey, 8, Plain);
    text(320, 302, QStringLiteral("Number Line."), Grey, 8, Bold, Underlined);
    // One unit of value is 2.5 wide: -100 stands at x -25, 0 at 225 and 100 at 475. The value
    // labels and marker lines below use the same 2.5 with offsets 230 and 228, so a change of
    // scale has to reach all three.
    for (int v = -100; v <= 100; v += 20)
        text(static_cast<int>(2.5 * v + 225), 275, FormatValue(static_cast<double>(v)), Grey, 8, Plain);
    const std::pair<float, OleColor> markers[] = {{x, Blue}, {y, Red}};
    const ExactDecimal* shown[] = {&ex, &ey};
    const char* names[] = {"x = ", "y = "};
    QString labels[2];
    // Both labels are made before any marker line is drawn, because each line is tested against
    // the other value's label.
    for (int i = 0; i < 2; ++i) {
        labels[i] = QString::fromLatin1(names[i]) + signedText(*shown[i]);
        text(platform::CInt(2.5 * markers[i].first + 230), 220 + 20 * i, labels[i], markers[i].second, 8);
    }
    // A marker's line passes behind the other value's label where it meets
    // it (x and y close together): it leaves out the label's rows there.
    for (int i = 0; i < 2; ++i) {
        const float v = markers[i].first;
        const float lineX = 2.5f * v + 228;
        // This list lives for one turn of the loop and both steps hold it by reference: the first
        // fills it, the second draws by it, so their order matters.
        std::vector<TextInkRows> passed;
        step([&] {
            const int other = 1 - i;
            const double left = platform::CInt(2.5 * markers[other].first + 230);
            const double right = left + PrintTextWidth(labels[other], 8, Bold);
            const double pixel = CurrentSurface().unitsPerPixelX();
            // Two pixels of slack on either side, so that a line just touching the label's edge
            // counts as meeting it. With x = 10 and y = 5, x's line is at 253 and y's label starts
            // near 242, so a label wider than about 11 is met.
            if (lineX >= left - 2 * pixel && lineX <= right + 2 * pixel) {
                // A unit more each way than the line leaves by itself.
                TextInkRows rows = PrintTextInkRows(220 + 20 * other, labels[other], 8, Bold);
                passed.push_back({rows.top - 1, rows.bottom + 1});
            }
        });
        // x's line runs from 235 to 275, across the row of y's label at 240; y's runs from 255 to
        // 275. Both end at the row of the scale's figures.
        step([&] { DrawVerticalLineClearOf(0, lineX, 235 + 20 * i, 40 - 20 * i, markers[i].second, passed); });
    }

    text(-25, 30, QStringLiteral("Number Rules."), Brown, 8, Bold, Underlined);
    text(-25, 45, QStringLiteral("x + (+y) = x + y"), Brown, 8);
    text(-25, 58, QStringLiteral("x - (+y) = x - y"), Brown, 8);
    text(-25, 71, QStringLiteral("x + (-y) = x - y"), Brown, 8);
    text(-25, 84, QStringLiteral("x - (-y) = x + y"), Brown, 8);
    // These examples and the rules before them are fixed text and do not follow x and y. The
    // second example falls under the last rule and gives 36.
    text(225, 10, QStringLiteral("Examples."), Grey, 8, Plain, Underlined);
    text(225, 30, QStringLiteral("25 + 15"), Grey, 8, Plain);
    text(225, 45, QStringLiteral("18 - (-18)"), Grey, 8, Plain);
}

}  // namespace tavimo
