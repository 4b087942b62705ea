// The grids of the graphing window and its line, quadratic and simultaneous-
// equation pages (sub-topics 0 to 6).
#include "library/arrows.h"
#include "library/chartfill.h"
#include "library/draw.h"
#include "library/exactdecimal.h"
#include "library/format.h"
#include "library/formatexact.h"
#include "library/formula.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "platform/shownfigures.h"
#include "platform/vbarray.h"
#include "topics/maths/graphing.h"
#include "topics/maths/graphingdraw.h"

#include <cmath>

namespace tavimo {

using platform::ignoreErrors;

using namespace graphingdraw;

namespace {

// A table entry: the value to the nearest whole number, halves away from
// zero, as every figure the program shows is rounded, worked from its digits
// (99999 x 130 x 130 + 0.49999999 is 1689983100, where its sum in binary
// is the half above).
ExactDecimal wholeOf(const ExactDecimal& v) { return v.dividedBy(ExactDecimal(1, 0), 0, 0); }
QString whole(double v) { return FormatValueExact(v); }
// A whole number worked exactly, in the table's text.
QString whole(const ExactDecimal& v) { return whole(static_cast<double>(v.digits())); }

// The quotient n / d (d not 0) as a worked line shows it: every digit where
// it ends within ten places (2.222, -7), else rounded halves away from zero
// to two places, which it keeps (2.50 for 2.4999...); "-" before a negative.
QString quotientText(__int128 n, __int128 d) {
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const bool negative = n < 0;
    const __int128 m = negative ? -n : n;
    auto digitsOf = [](__int128 v) {
        QString t;
        do {
            t.prepend(QChar(u'0' + static_cast<int>(v % 10)));
            v /= 10;
        } while (v > 0);
        return t;
    };
    int places = 0;
    __int128 scale = 1;
    while (places < 10 && (m * scale) % d != 0) {
        scale *= 10;
        ++places;
    }
    __int128 units = 0;
    if ((m * scale) % d == 0) {
        units = m * scale / d;
    } else {
        places = 2;
        scale = 100;
        units = (2 * m * scale + d) / (2 * d);
    }
    QString t = digitsOf(units);
    if (places > 0) {
        if (t.size() <= places) t.prepend(QString(places + 1 - t.size(), u'0'));
        t.insert(t.size() - places, u'.');
    }
    return negative && units != 0 ? u'-' + t : t;
}

// A value in a worked line: to two decimals, as the page shows its values,
// or with every decimal it was typed with where two decimals would change
// it, so that the line gives the result written after it.
QString workedValue(double v) { return typedFigure(v); }

}  // namespace

// ---- Grids ---------------------------------------------------------------------------

void Graphing::PrintTextDownwards(int x, int& y, const QString& text, OleColor colour, int bold) {
    for (QChar c : text) {
        print(x, y, QString(c), colour, 8, bold);
        y += 10;
    }
}

// The wide grid with its axes at the bottom left: 40 squares across, 24 down,
// a numbered vertical scale from topValue down by 240.
void Graphing::DrawScaledGrid(const QString& title, int topValue, const QString& topLabel) {
    constexpr int gridLeft = ScaledGridLeft, gridTop = 140;
    int y = 110;
    PrintTextDownwards(10, y, title, 4, Bold);
    int line = 1;
    for (int i = 1; i <= 492; i += 12, ++line) {
        const OleColor colour = line > 1 && (line - 1) % 5 == 0 ? 8 : 7;
        lineBy(gridLeft + i, gridTop - 120, 0, 288, colour);
    }
    for (int i = 10; i <= 298; i += 12) lineBy(gridLeft, gridTop - 130 + i, 481, 0, 7);
    for (int k = 0; k <= 240; k += 20)
        printRight(45, platform::CInt(k * 1.2 + 10), QString::number(topValue - k), 4);
    lineBy(gridLeft, gridTop - 129, 0, 298, 4);
    lineBy(gridLeft, 308, 510, 0, 1);
    ignoreErrors([] { DrawArrowRight(560, 308, 1, 6); });
    ignoreErrors([&] { DrawArrowUp(gridLeft, 5, 4, 8); });
    printRight(gridLeft - 5, 3, topLabel, 4);
}

void Graphing::DrawLineGraphGrid() { DrawScaledGrid(QStringLiteral("Values of y"), 120, QString()); }

// The square grid of the gradient pages: 24 squares each way, the axes
// crossing at (295, 164).
void Graphing::DrawGradientGrid() {
    constexpr int gridLeft = 150, gridTop = 140;
    for (int i = 1; i <= 289; i += 12) lineBy(gridLeft + i, gridTop - 122, 0, 288, 7);
    for (int i = 10; i <= 298; i += 12) lineBy(gridLeft, gridTop - 130 + i, 288, 0, 7);
    lineBy(gridLeft + 145, gridTop - 125, 0, 298, 8);
    lineBy(gridLeft - 2, 164, 295, 0, 8);
}

// The names of the gradient grid's axes, on backings over the lines the
// page has drawn.
void Graphing::DrawGradientAxisNames() {
    printOnBacking(292, 3, QStringLiteral("+y"), 4);
    printOnBacking(292, 310, QStringLiteral("-y"), 4);
    printOnBacking(128, 156, QStringLiteral("-x"), 1);
    printOnBacking(447, 156, QStringLiteral("+x"), 1);
}

// ---- Sub-topics 0 and 1: y = n and x = n ----------------------------------------------

void Graphing::DrawHorizontalLineGraph() {
    const double n = MainValue;
    DrawLineGraphGrid();
    for (int k = 0; k <= 80; k += 10) print(50 + 6 * k, 310, platform::Str(static_cast<double>(10 * k)), 1);
    printRight(320, 330, QStringLiteral("Values of x"), 1, 8, Bold);
    print(130, 385, QStringLiteral("All values of y will be shifted up or down by the amount n."), 4);
    lineBy(50, static_cast<float>(164 - 1.2 * n), 480, 0, 12);
    print(10, 340, QStringLiteral("y = ") + typedFigure(n), 4, 10, Bold);
    drawWorkedSheet(148, [&] {
        print(10, 15, QStringLiteral("n = ") + typedFigure(n), 9);
        print(10, 40, QStringLiteral("y = ") + typedFigure(n), 9);
    });
}

void Graphing::DrawVerticalLineGraph() {
    const double n = MainValue;
    DrawLineGraphGrid();
    for (int k = 0; k <= 80; k += 10) print(50 + 6 * k, 310, platform::Str(static_cast<double>(10 * k - 400)), 1);
    printRight(320, 330, QStringLiteral("Values of n"), 1, 8, Bold);
    lineBy(static_cast<float>(291 + 0.6 * n), 308, 0, -290, 12);
    print(130, 385, QStringLiteral("All values of x will be shifted right or left by the amount n."), 1);
    print(10, 340, QStringLiteral("x = ") + typedFigure(n), 1, 10, Bold);
    drawWorkedSheet(148, [&] {
        print(10, 15, QStringLiteral("n = ") + typedFigure(n), 9);
        print(10, 40, QStringLiteral("x = ") + typedFigure(n), 9);
    });
}

// ---- The chart pages -------------------------------------------------------------------

// Row i of the table stands for x = i - XRange; column 1 holds x as number
// text, columns 2 and up the series. Every row is plotted, so each line runs
// whole and symmetric from -XRange to +XRange.
void Graphing::fillChart(const std::vector<ChartSeries>& series, const QString& xTitle) {
    const int range = xRange();
    const int columns = static_cast<int>(series.size()) + 1;
    platform::ChartTable table(2 * range, columns);
    platform::BoundedArray<std::int16_t> colours{0, columns};
    for (int j = 0; j < static_cast<int>(series.size()); ++j) colours[j + 1] = series[j].colour;
    for (int row = 0; row <= 2 * range; ++row) {
        const int x = row - range;
        table(row, 1) = platform::Str(static_cast<double>(x));
        for (int j = 0; j < static_cast<int>(series.size()); ++j) table(row, j + 2) = series[j].y(x);
    }
    FillChart(MSChart1, table, colours, static_cast<std::int16_t>(2 * range + 1), static_cast<std::int16_t>(columns),
              xTitle, QString());
}

void Graphing::DrawDiagonalsGraph() {
    const double n = MainValue;
    ignoreErrors([&] {
        fillChart({{[](int x) { return QVariant(x); }, 12},
                   {[n](int x) { return QVariant(x * n); }, 9}},
                  QStringLiteral("Equation 3.    y = x  and  y = Nx"));
    });
    drawWorkedSheet(148, [&] {
        print(10, 25, QStringLiteral("y = x"), 9);
        print(10, 50, QStringLiteral("N = ") + typedFigure(n), 9);
        print(10, 75, QStringLiteral("y = ") + typedFigure(n) + u' ' + Times + QStringLiteral(" x"), 9);
    });
}

void Graphing::DrawStraightLineGraph() {
    const double m = ValueM, c = ValueC;
    ignoreErrors([&] {
        fillChart({{[m, c](int x) { return QVariant(x * m + c); }, 6}},
                  m < 0 ? QStringLiteral("Equation 4.   y = -mx + c") : QStringLiteral("Equation 4.   y = mx + c"));
    });
    drawWorkedSheet(148, [&] {
        print(10, 25, QStringLiteral("m = ") + typedFigure(m), 9);
        print(10, 50, QStringLiteral("c = ") + typedFigure(c), 9);
        print(10, 75, QStringLiteral("y = (") + typedFigure(m) + u' ' + Times + QStringLiteral(" x) + ") + typedFigure(c), 9);
    });
}

// Thirteen staggered columns of x, its square and the terms of the quadratic,
// for positive x in steps of a tenth of the x range (1 up to a range of 20).
// Each x is shown as it is, a whole number or a tenth (2.1 for the range 21);
// the squares and products are worked from x and from a and b as they were
// typed, each rounded to a whole number. The total of the full quadratic is
// worked from its two terms as shown and c, so that each column adds up.
void Graphing::drawTableOfValues(bool full) {
    const double a = MainValue, b = ValueB, c = ValueC;
    const int range = xRange();
    print(10, 20, QStringLiteral("x values"), 12);
    if (full) {
        print(10, 60, QStringLiteral("ax") + Squared, 4);
        print(10, 100, QStringLiteral("bx"), 1);
        print(10, 140, QStringLiteral("ax") + Squared + QStringLiteral(" + bx + c"), 9);
    } else {
        print(10, 60, QStringLiteral("x") + Squared + QStringLiteral(" values"), 9);
        print(10, 100, QStringLiteral("ax") + Squared, 4);
    }
    for (int k = 0; k <= 12; ++k) {
        // x in tenths: (k + 1) steps of range / 10, or of 1 up to a range of 20.
        const long long tenths = range > 20 ? static_cast<long long>(k + 1) * range : 10LL * (k + 1);
        const double x = platform::roundShown(tenths / 10.0, 1);
        const int left = 30 + 40 * k, t = 12 * k;
        print(left, t + 35, whole(x), 12);
        const ExactDecimal exactX(tenths, 1), squared = exactX * exactX;
        const ExactDecimal ax2 = wholeOf(ExactDecimal::of(a) * squared);
        if (full) {
            const ExactDecimal bx = wholeOf(ExactDecimal::of(b) * exactX);
            print(left, t + 75, whole(ax2), 4);
            print(left, t + 115, whole(bx), 1);
            print(left, t + 155, whole(wholeOf(ax2 + bx + ExactDecimal::of(c))), 9);
        } else {
            print(left, t + 75, whole(wholeOf(squared)), 9);
            print(left, t + 115, whole(ax2), 4);
        }
    }
    const int noteY = full ? 275 : 250;
    print(10, noteY, QStringLiteral("Note results have been rounded to avoid overwriting."), 0);
    print(10, noteY + 20, QStringLiteral("Only +x values are calculated."), 0);
}

void Graphing::DrawQuadraticGraph() {
    const double a = MainValue;
    ignoreErrors([&] {
        fillChart({{[a](int x) { return QVariant(a * x * x); }, 4}},
                  (a < 0 ? QStringLiteral("Equation 5.    y = -ax") : QStringLiteral("Equation 5.    y = ax")) + Squared);
    });
    drawWorkedSheet(334, [&] { drawTableOfValues(false); });
}

void Graphing::DrawFullQuadraticGraph() {
    const double a = MainValue, b = ValueB, c = ValueC;
    ignoreErrors([&] {
        fillChart({{[a, b, c](int x) { return QVariant(a * x * x + b * x + c); }, 9}},
                  (a < 0 ? QStringLiteral("Equation 6.    y = -ax") : QStringLiteral("Equation 6.    y = ax")) + Squared +
                      QStringLiteral(" + bx + c"));
    });
    drawWorkedSheet(334, [&] { drawTableOfValues(true); });
}

void Graphing::DrawSimultaneousGraph() {
    const double m = ValueM, c = ValueC;
    ignoreErrors([&] {
        fillChart({{[m, c](int x) { return QVariant(x * m + c); }, 12},
                   {[](int x) { return QVariant(-x); }, 9}},
                  m < 0 ? QStringLiteral("Equation 7.    y = -x   :   y = -mx + c")
                        : QStringLiteral("Equation 7.    y = -x   :   y = mx + c"));
    });
    // With m = -1 the lines have the same slope: parallel lines that never
    // meet when c is not 0, and one and the same line when it is. The point
    // is worked from m and c as they were typed: near parallel lines meet
    // far out, where m + 1 in single precision, or even the binary m in
    // double, is off by more than the places shown. m + 1 is formed exactly
    // in units of m's last place, and y = c / (m + 1) divided once in double
    // precision.
    const TypedUnits typedM = typedUnits(m), typedC = typedUnits(c);
    long long unit = 1;
    for (int i = 0; i < typedM.places; ++i) unit *= 10;
    const long long slopePlusOne = typedM.units + unit;  // m + 1, in units of m's last place
    const bool sameSlope = slopePlusOne == 0;
    // y = c / (m + 1) = (c units x 10^m places) / ((m + 1) units x 10^c places),
    // exactly in whole numbers; x = -y. A point that ends is written whole.
    QString xText, yText;
    if (!sameSlope) {
        __int128 numerator = typedC.units, denominator = slopePlusOne;
        for (int i = 0; i < typedM.places; ++i) numerator *= 10;
        for (int i = 0; i < typedC.places; ++i) denominator *= 10;
        yText = quotientText(numerator, denominator);
        xText = quotientText(-numerator, denominator);
    }
    drawWorkedSheet(234, [&] {
        print(10, 25, QStringLiteral("The x and y position, where lines intersect, will satisfy both equations."), 9);
        print(10, 50, QStringLiteral("y = -x"), 9);
        print(10, 75, QStringLiteral("y = mx + c"), 9);
        print(10, 100, QStringLiteral("Point of Intersect (x , y)"), 9);
        int x = 10;
        ignoreErrors([&] {
            x = DrawFraction(10, 125, 8, QStringLiteral("x = -"), 9, 0, QStringLiteral("c"), QStringLiteral("m + 1"), Plain);
        });
        x += 5;
        x += print(x, 125, QStringLiteral(" = "), 9) + 5;
        ignoreErrors([&] {
            x = DrawFraction(x, 125, 9, QStringLiteral("-"), 9, 0, workedValue(c), workedValue(m) + QStringLiteral(" + 1"), Plain);
        });
        if (sameSlope) {
            print(x + 10, 125, QStringLiteral(" : m + 1 = 0, so there is no single point."), 9);
            if (c == 0) {
                print(10, 150, QStringLiteral("With m = -1 and c = 0 both equations are y = -x: the same line."), 4);
                print(10, 175, QStringLiteral("Every point of the line satisfies both equations."), 4);
            } else {
                print(10, 150, QStringLiteral("With m = -1 the lines are parallel: they never intersect."), 4);
            }
            return;
        }
        print(x + 10, 125, QStringLiteral(" = ") + xText, 9);
        print(10, 150, QStringLiteral("y = -x"), 9);
        print(10, 175, QStringLiteral("= (") + xText + u',' + yText + u')', 9);
    });
}

}  // namespace tavimo
