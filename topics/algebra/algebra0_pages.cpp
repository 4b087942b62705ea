// The worked-example pages of the algebra window: the rectangle, the beam
// balance, the order of operations, the one-step equations, like terms and
// the complex equation. Each answer is worked from the equation it solves; a
// value that cannot be formed (a denominator of 0) leaves the rest of the page
// drawn and one line saying why.
#include "topics/algebra/algebra0.h"
#include "topics/algebra/exactnumber.h"

#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/formula.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tavimo {

using algebra::ExactNumber;
using platform::ignoreErrors;

namespace {

const QString Times = QString(QChar(0x00D7));
const QString NotEqual = QString(QChar(0x2260));
const QString Division0 = QStringLiteral("cannot be solved (division by 0)");

// Where the last text ended, as a whole unit.
int here() { return static_cast<int>(std::lrint(CurrentSurface().CurrentX())); }

// A typed value as the exact decimal the student typed.
ExactNumber X(double value) { return ExactNumber::ofValue(value); }

// A figure as the pages show it: the value itself wherever it can be, so a
// typed value comes back digit for digit and a worked result is exact
// unless it never ends or runs too long, when it is rounded to its places.
QString F(const ExactNumber& value) { return algebra::exactText(value); }
QString F(double value) { return F(X(value)); }

// A short reason in small type 20 units after what was just drawn.
void reason(const QString& text, int y, OleColor colour, int size = 8) {
    ignoreErrors([&] { PrintText(here() + 20, y, text, colour, size, 0); });
}

// The reasons of a page stand two sizes smaller than its equations.
int reasonSize(int equationSize) { return std::max(Algebra0::SmallestSize, equationSize - 2); }

// One line of two halves: the left ending at `leftEnd`, the right from `rightStart`.
void equationLine(int leftEnd, int rightStart, int y, const QString& left, const QString& right, OleColor colour) {
    ignoreErrors([&] { PrintTextRight(leftEnd, y, left, colour, 10, -1); });
    ignoreErrors([&] { PrintText(rightStart, y, right, colour, 10, -1); });
}

void heading(int x, int y, const QString& text, OleColor colour) {
    ignoreErrors([&] { PrintText(x, y, text, colour, 10, -1, 1); });
}

// The room for a weight's label: the weight's sides stand 30 units apart at
// its top and 60 at its foot 41 units lower; the label's middle is 20 down.
constexpr double LabelRoom = 30 + 30 * 20 / 41.0 - 2;
constexpr int SmallestLabelSize = 4;

// The quotient, or nothing for a denominator of 0.
std::optional<ExactNumber> quotient(const ExactNumber& numerator, const ExactNumber& denominator) {
    if (denominator.isZero()) return std::nullopt;
    return numerator / denominator;
}

}  // namespace

// ------------------------------------------------------------- sub-topic 0

void Algebra0::DrawSimplestAlgebra() {
    const ExactNumber W = X(RectangleWidth);
    const ExactNumber H = X(RectangleHeight);
    const QString a = F(W);
    const QString b = F(H);
    // The drawing's size: the picture only, so single precision serves.
    if (RectangleWidth + RectangleHeight != 0) {
        // w + h / 0.75 is 250 units; a tall rectangle is drawn smaller, so
        // that the width's dimension line stays above the formulas.
        constexpr double TallestDrawing = 150;
        const double k0 = 250.0 / (RectangleWidth + RectangleHeight);
        const float k = static_cast<float>(k0 * RectangleHeight * 0.75 > TallestDrawing ? TallestDrawing / (RectangleHeight * 0.75) : k0);
        const float w = k * static_cast<float>(RectangleWidth);
        const float h = k * static_cast<float>(RectangleHeight) * 0.75f;
        ignoreErrors([&] { DrawLine(0, 250, 25, 0, w, h, 12, QStringLiteral("BF")); });
        ignoreErrors([&] { DrawLine(12, 250, 25, 0, w, h, 2, QStringLiteral("B")); });
        // The width's label stands between the arrows, or centred under them
        // where the rectangle is too narrow to hold it.
        ignoreErrors([&] {
            const QString label = QStringLiteral("a") + algebra::lengthEqualsText(W);
            const int half = static_cast<int>(platform::roundHalfEven(double(w) / 2));
            const bool fits = 2 * half >= SubSupTextWidth(label, 8, 0) + 8;
            DrawHorizontalDimension(250, 25 + h + 10, half, 2, fits ? label : QString(), -1, -1);
            if (!fits)
                PrintSubSupText(static_cast<int>(std::lround(250 + half - SubSupTextWidth(label, 8, 0) / 2.0)),
                                static_cast<int>(std::lround(25 + h + 10 + 3)), label, 2, 8, 0);
        });
        // The height's label stands in the gap between its two lines, or
        // beside its arrowheads where the rectangle is too low for the
        // arrowheads (7 units long) to leave it clear.
        ignoreErrors([&] {
            const QString label = QStringLiteral("b") + algebra::lengthEqualsText(H);
            const float x = 250 + w + 10, y = 25 + h, length = h / 2 - 8;
            const int top = platform::CInt(y - (length + 13));
            const TextInkRows ink = PrintTextInkRows(top, label, 8, 0);
            const bool fits = ink.top > y - 2 * length - 15 + 7 && ink.bottom < y - 7;
            DrawVerticalDimension(x, y, length, 2, 0, fits ? label : QString(), -1, -1);
            if (!fits) PrintSubSupText(platform::CInt(x) + 6, top, label, 2, 8, 0);
        });
    } else {
        ignoreErrors([&] {
            PrintText(250, 60, QStringLiteral("No rectangle to draw: width and height add up to 0."), 12, 8, 0);
        });
    }
    // A formula and its worked value: the value in small type 20 units after
    // it, smaller still or on two rows where it would pass `right`.
    auto formula = [&](int x, int y, const QString& text, OleColor colour, const QString& worked, int right) {
        int end = x;
        ignoreErrors([&] { end = x + PrintText(x, y, text, colour, 10, -1); });
        if (!worked.isEmpty()) end = printWithin(here() + 20, y + 2, worked, 9, 8, 0, right);
        return end;
    };
    // The area column stands at 380, or 20 units clear of the longest
    // worked perimeter where even its smallest type runs further.
    constexpr int AreaX = 380;
    heading(20, 180, QStringLiteral("Perimeter (c)"), 2);
    int perimeterEnd = 0;
    const auto perimeter = [&](int y, const QString& text, const QString& worked) {
        perimeterEnd = std::max(perimeterEnd, formula(20, y, text, 2, worked, AreaX - 20));
    };
    perimeter(205, QStringLiteral("c = a + b + a + b"), a + QStringLiteral(" + ") + b + QStringLiteral(" + ") + a + QStringLiteral(" + ") + b);
    perimeter(225, QStringLiteral("c = 2a + 2b"), QStringLiteral("2 ") + Times + QStringLiteral(" ") + a + QStringLiteral(" + 2 ") + Times + QStringLiteral(" ") + b);
    perimeter(245, QStringLiteral("c = 2(a + b)"), QStringLiteral("2 ") + Times + QStringLiteral(" (") + a + QStringLiteral(" + ") + b + QStringLiteral(")"));
    perimeter(265, QStringLiteral("c") + algebra::lengthEqualsText(ExactNumber(2) * W + ExactNumber(2) * H), QString());
    const int areaX = std::max(AreaX, perimeterEnd + 20);
    const int right = pictureRight();
    heading(areaX, 180, QStringLiteral("Area (d)"), 12);
    formula(areaX, 205, QStringLiteral("d = a ") + Times + QStringLiteral(" b"), 12, a + QStringLiteral(" ") + Times + QStringLiteral(" ") + b, right);
    formula(areaX, 225, QStringLiteral("d = ab "), 12, QString(), right);
    formula(areaX, 245, QStringLiteral("d") + algebra::areaEqualsText(W * H), 12, QString(), right);
    ignoreErrors([&] {
        PrintText(20, 295,
                  QStringLiteral("Note. 2a is the same as 2 ") + Times + QStringLiteral(" a   :   2(a + b) = 2 ") + Times +
                      QStringLiteral(" (a + b)   :   ab = a ") + Times + QStringLiteral(" b"),
                  0, 8, 0);
    });
}

// ------------------------------------------------------------- sub-topic 1

void Algebra0::DrawHangingWeight(int x, int y, const QString& label) {
    const int b = y + 5;
    for (int i = 1; i <= 5; ++i) {
        const int cy = b - 50 + 10 * i;
        ignoreErrors([&] { DrawCircle(0, x, cy, 5, 0, 0, 0, 1.5f); });
        ignoreErrors([&] { DrawLine(0, x, cy, 0, 0, 7, 0, QString()); });
    }
    // The weight: 30 units wide at its top and 60 at its foot 41 units lower,
    // filled row by row a pixel apart, so that no streak of the background
    // shows between the rows at any size.
    ignoreErrors([&] {
        constexpr double Top = 5, Height = 41;
        const double rowStep = CurrentSurface().unitsPerPixelY() / (DrawYScale == 0 ? 1.0 : DrawYScale);
        for (double dy = 0; dy <= Height + 1e-9; dy += rowStep) {
            const float half = static_cast<float>(15 + 15 * dy / Height);
            const float row = static_cast<float>(b + Top + dy);
            DrawLine(12, x - half, row, -1, x + half, row, 8, QString());
        }
    });
    // The label prints smaller where it would stand past the weight's sides.
    // A figure too long for even the smallest type stands whole on one row
    // under the weight's foot, in black: cut into rows inside the weight,
    // its pieces would read as two numbers.
    int size = 7;
    while (size > SmallestLabelSize && measureTextWidth(label, size, 0) > LabelRoom) --size;
    if (measureTextWidth(label, size, 0) <= LabelRoom) {
        ignoreErrors([&] { PrintTextCentred(x, b + 25, label, 15, size, 0); });
        return;
    }
    ignoreErrors([&] { PrintTextCentred(x, b + 5 + 41 + 3, label, 0, 7, 0); });
}

namespace {

// The two results as the weights and the lines write them: each the value
// itself where it ends, else rounded. Where the two differ, a rounded one
// goes on to the places at which they differ (1/6 beside 0.1666666666666 is
// 0.1666666666667, 35/3 beside 11.667 is 11.6667), so that the two figures
// read differently and in the same order as the results; a figure that is
// the value itself stays whole.
std::pair<QString, QString> resultFigures(const std::optional<ExactNumber>& e1, const std::optional<ExactNumber>& e2) {
    std::pair<QString, QString> figures{e1 ? F(*e1) : QString(), e2 ? F(*e2) : QString()};
    if (!e1 || !e2 || *e1 == *e2) return figures;
    const auto isValue = [](const QString& figure, const ExactNumber& value) {
        const std::optional<ExactNumber> shown = ExactNumber::ofText(figure);
        return shown && *shown == value;
    };
    const bool whole1 = isValue(figures.first, *e1), whole2 = isValue(figures.second, *e2);
    if (whole1 && whole2) return figures;
    const auto placesOf = [](QString figure) {
        figure.remove(u')');
        const qsizetype point = figure.indexOf(u'.');
        return point < 0 ? 0 : static_cast<int>(figure.size() - point - 1);
    };
    const auto atPlaces = [&](const QString& figure, const ExactNumber& value, int places) {
        places = std::max(places, placesOf(figure));
        const QString digits = value.magnitude().fixed(value.placesOf(places).value_or(places));
        return value.isNegative() ? QStringLiteral("(-") + digits + u')' : digits;
    };
    // The fewest places at which the two round apart; more where a rounded
    // figure at its own places would still read as the other or past it.
    int places = 0;
    while (e1->roundedTo(places) == e2->roundedTo(places)) ++places;
    for (;; ++places) {
        const QString first = whole1 ? figures.first : atPlaces(figures.first, *e1, places);
        const QString second = whole2 ? figures.second : atPlaces(figures.second, *e2, places);
        const std::optional<ExactNumber> shown1 = ExactNumber::ofText(first), shown2 = ExactNumber::ofText(second);
        if (shown1 && shown2 && (*shown1 <=> *shown2) == (*e1 <=> *e2)) return {first, second};
    }
}

}  // namespace

void Algebra0::DrawBalancedEquation() {
    const auto& N = ValueN;
    const std::optional<ExactNumber> e1 = quotient((X(N[1]) + X(N[2])) * X(N[0]), X(N[3]));
    const std::optional<ExactNumber> e2 = quotient((X(N[5]) + X(N[6])) * X(N[4]), X(N[7]));
    const std::pair<QString, QString> results = resultFigures(e1, e2);
    // The beam tilts down on the side of the larger result; level when a result is missing.
    float tilt = 0;
    if (e1 && e2) tilt = *e1 > *e2 ? 5.0f : (*e1 < *e2 ? -5.0f : 0.0f);
    auto arm = [&](float angle, const std::optional<ExactNumber>& e, const QString& figure) {
        ignoreErrors([&] {
            DrawPolarLine(16, 350, 47, 150, angle, 3, 0);
            const platform::PictureBox& s = CurrentSurface();
            const int x = static_cast<int>(platform::roundHalfEven(s.CurrentX()));
            const int y = static_cast<int>(platform::roundHalfEven(s.CurrentY()));
            DrawHangingWeight(x, y + 40, e ? figure : QString());
        });
    };
    arm(tilt, e2, results.second);
    arm(tilt + 180, e1, results.first);
    ignoreErrors([&] { DrawCircle(-2, 350, 47, 5, 12); });
    ignoreErrors([&] {
        DrawFraction(80, 295, 8, QString(), 9, 0, QStringLiteral("N1 ") + Times + QStringLiteral(" (N2 + N3)"), QStringLiteral("N4"), 0);
    });
    ignoreErrors([&] {
        DrawFraction(430, 295, 8, QString(), 12, 0, QStringLiteral("N5 ") + Times + QStringLiteral(" (N6 + N7)"), QStringLiteral("N8"), 0);
    });
    // One expression: its fraction, then its result or why there is none.
    // Expression 1 ends before the "=" at 320, Expression 2 starts after it
    // and ends inside the picture; a fraction too wide to follow its name
    // stands under it, moved left as far as it must, and in a smaller type
    // where even that does not hold it.
    const int pictureRight = this->pictureRight();
    auto expression = [&](int x, int index, OleColor colour, const std::optional<ExactNumber>& e, int resultY) {
        const std::size_t i = static_cast<std::size_t>(index) * 4;
        const QString n = QString::number(index * 4 + 1);
        const int left = index == 0 ? 5 : 345;
        const int right = index == 0 ? 315 : pictureRight;
        const QString name = QStringLiteral("Expression %1.").arg(index + 1);
        const QString top = F(N[i]) + QStringLiteral(" ") + Times + QStringLiteral(" (") + F(N[i + 1]) + QStringLiteral(" + ") +
                            F(N[i + 2]) + QStringLiteral(")");
        const QString bottom = F(N[i + 3]);
        const auto widthOf = [&](const QString& label, int size) {
            return measureCurrentX([&] { DrawFraction(1000, 200, size, label, colour, 0, top, bottom, -1); }) - 1000;
        };
        const int size = sizeThatFits(10, [&](int s) { return x + widthOf(name, s) <= right || left + widthOf(QString(), s) <= right; });
        ignoreErrors([&] {
            if (x + widthOf(name, size) <= right) {
                DrawFraction(x, 200, size, name, colour, 0, top, bottom, -1);
                return;
            }
            PrintText(x, 176, name, colour, 10, -1);
            const int start = std::max(left, std::min(x, right - static_cast<int>(std::ceil(widthOf(QString(), size)))));
            DrawFraction(start, 200, size, QString(), colour, 0, top, bottom, -1);
        });
        const QString d = QString::number(index * 4 + 4);
        if (!e) {
            ignoreErrors([&] {
                PrintText(x, resultY, QStringLiteral("No result: N") + d + QStringLiteral(" is 0 (division by 0)."), colour, 10, -1);
            });
        } else if (N[i] == N[i + 3]) {
            // The sum ends before Expression 2's column, or inside the picture.
            const QString sum = F(N[i + 1]) + QStringLiteral(" + ") + F(N[i + 2]) + algebra::equalsText(*e);
            const int sumRight = index == 0 ? 395 : pictureRight;
            const int sumSize = sizeThatFits(10, [&](int s) { return x + measureTextWidth(sum, s, -1) <= sumRight; });
            const int sumX = std::max(x, std::min(x + 85, sumRight - measureTextWidth(sum, sumSize, -1)));
            ignoreErrors([&] { PrintText(sumX, 250, sum, colour, sumSize, -1); });
            ignoreErrors([&] {
                PrintText(x, 230, QStringLiteral("N") + n + QStringLiteral(" and N") + d + QStringLiteral(" cancel above and below the line."),
                          2, 8, 0);
            });
            ignoreErrors([&] { PrintText(x, 268, QStringLiteral("Brackets no longer necessary."), 2, 8, 0); });
        } else {
            // The result ends before Expression 2's column, or inside the
            // picture: in a smaller type where its digits are many.
            // "=" before the value itself, "≈" before a rounded figure, at
            // the page's places or carried past them to tell the results apart.
            const QString figure = index == 0 ? results.first : results.second;
            const QString result = QStringLiteral("Result") + algebra::equalsSign(figure, *e) + figure;
            const int resultRight = index == 0 ? 395 : pictureRight;
            const int resultSize = sizeThatFits(10, [&](int s) { return x + measureTextWidth(result, s, -1) <= resultRight; });
            ignoreErrors([&] { PrintText(x, resultY, result, colour, resultSize, -1); });
        }
    };
    expression(50, 0, 9, e1, 250);
    // Between the expressions, what the beam shows: "=" where they balance,
    // "≠" where they do not; where one has no value there is nothing to
    // compare and no sign stands between them.
    if (e1 && e2) ignoreErrors([&] { PrintText(320, 200, *e1 == *e2 ? QStringLiteral("=") : NotEqual, 0, 20, -1); });
    expression(400, 1, 12, e2, 240);
    ignoreErrors([&] { PrintText(585, 65, QStringLiteral("Algebra Editor."), 8, 8, 0, 1); });
    ignoreErrors([&] { PrintText(585, 85, QStringLiteral("(a * (b + c)) / d "), 8, 8, 0); });
    ignoreErrors([&] { PrintText(585, 105, QStringLiteral("(p * (q + s)) / t "), 8, 8, 0); });
}

// ------------------------------------------------------------- sub-topic 3

namespace {

// A value of the order of operations as its lines carry it: the value itself,
// as a decimal where it ends, else as the fraction in lowest terms ("40/7"),
// so that every line has the value of the expression.
QString carried(const ExactNumber& value) {
    if (value.placesOf(12)) return F(value);
    const ExactNumber size = value.magnitude();
    for (int denominator = 2; denominator <= 100000; ++denominator) {
        const ExactNumber numerator = size * ExactNumber(denominator);
        if (!numerator.placesOf(0)) continue;
        const QString fraction = F(numerator) + u'/' + QString::number(denominator);
        return value.isNegative() ? QStringLiteral("(-") + fraction + u')' : fraction;
    }
    return F(value);
}

}  // namespace

void Algebra0::DrawOrderOfOperations() {
    const ExactNumber a = X(VariableA), b = X(VariableB), c = X(VariableC), d = X(VariableD);
    const ExactNumber n(VariableN);
    const int e = ExponentE;
    const ExactNumber S = a + b;
    ExactNumber P(1);
    for (int i = 0; i < e; ++i) P = P * d;
    const ExactNumber Q = P + ExactNumber(6);
    const ExactNumber M = (a + b) * n;
    // A quotient that never ends is carried as its fraction until a later
    // step makes it whole or ending.
    const ExactNumber D = c.isZero() ? ExactNumber() : M / c;  // c is 1 to 8
    const ExactNumber T = D * a;
    const ExactNumber U = (P + T) + ExactNumber(6);
    const ExactNumber V = U - ExactNumber(7);
    const QString x = QStringLiteral(" ") + Times + QStringLiteral(" ");
    const QString A = F(a), B = F(b), C = F(c), Dd = F(d), N = F(n), E = F(double(e));
    struct Part {
        int gap;  // from the end of the previous part; -1: at x 50
        QString text;
        OleColor colour;
    };
    struct Line {
        int y;
        std::vector<Part> parts;
        const char* note;
    };
    const QString head = N + x + F(S) + QStringLiteral(" / ") + C + x + A + QStringLiteral(" + ");
    const Line lines[] = {
        {35,
         {{-1, N, 0},
          {0, QStringLiteral("(") + A + QStringLiteral(" + ") + B + QStringLiteral(") "), 12},
          {5, QStringLiteral(" / ") + C + x + A + QStringLiteral(" + (") + Dd + QStringLiteral("^") + E + QStringLiteral(" + 6) - 7"), 0}},
         "Working Left to right calculate first parenthesis."},
        {60, {{-1, head + QStringLiteral("("), 0}, {1, Dd + QStringLiteral("^") + E, 12}, {5, QStringLiteral("+ 6) - 7"), 0}},
         "Find exponent value within parenthesis."},
        {85, {{-1, head, 0}, {5, QStringLiteral("(") + F(P) + QStringLiteral(" + 6)"), 12}, {5, QStringLiteral(" - 7"), 0}},
         "Add values and remove parenthesis."},
        {110, {{-1, N + x + F(S), 12}, {5, QStringLiteral(" / ") + C + x + A + QStringLiteral(" + ") + F(Q) + QStringLiteral(" - 7"), 0}},
         "Working left to right complete first multiplication."},
        {135, {{-1, F(M) + QStringLiteral(" / ") + C, 12}, {5, Times + QStringLiteral(" ") + A + QStringLiteral(" + ") + F(Q) + QStringLiteral(" - 7"), 0}},
         "Left to right carry out division."},
        {160, {{-1, carried(D) + x + A, 12}, {5, QStringLiteral(" + ") + F(Q) + QStringLiteral(" - 7"), 0}}, "Complete multiplication."},
        {185, {{-1, carried(T) + QStringLiteral(" + ") + F(Q), 12}, {5, QStringLiteral(" - 7"), 0}}, "Complete addition."},
        {210, {{-1, carried(U) + QStringLiteral(" - 7"), 12}}, "Complete subtraction."},
        {235, {{-1, carried(V), 0}}, "Answer."},
    };
    for (const Line& line : lines) {
        for (const Part& part : line.parts)
            ignoreErrors([&] { PrintText(part.gap < 0 ? 50 : here() + part.gap, line.y, part.text, part.colour, 10, -1); });
        reason(QString::fromLatin1(line.note), line.y + 5, 9);
    }
    // The order of the operations, at 430 or as much further left as its
    // longest line needs to end inside the picture.
    const QStringList order = {QStringLiteral("Parenthesis ( ) or Brackets [ ]."),
                               QStringLiteral("Exponents  n^2 same as n") + QChar(0x00B2),
                               QStringLiteral("Multiplication and Division from left to right."),
                               QStringLiteral("Addition and Subtraction from left to right.")};
    int orderX = 430;
    ignoreErrors([&] { orderX = StartInsideRightEdge(orderX, WidestTextWidth(order, 8, 0)); });
    for (int k = 0; k < order.size(); ++k) ignoreErrors([&] { PrintText(orderX, 230 + 20 * k, order[k], 6, 8, 0); });
}

// ------------------------------------------------------------- sub-topics 4 and 5

void Algebra0::DrawAddSubtractEquations() {
    const ExactNumber n1 = X(ValueN[0]), n2 = X(ValueN[1]);
    const QString N1 = F(n1), N2 = F(n2);
    struct Row {
        int y;
        QString left, right, why;
    };
    // "=" before a result that is the value itself, "≈" before a rounded one.
    const auto sign = [](const ExactNumber& value) { return algebra::equalsSign(F(value), value); };
    // N1 = N2 + a, so a = N1 - N2.
    const std::vector<Row> addition = {
        {25, N1 + QStringLiteral(" = "), N2 + QStringLiteral(" + a"), QStringLiteral("Subtract ") + N2 + QStringLiteral(" from each side.")},
        {50, N1 + QStringLiteral(" - ") + N2 + QStringLiteral(" = "), N2 + QStringLiteral(" + a - ") + N2, QStringLiteral("Rearrange R.H. side.")},
        {75, N1 + QStringLiteral(" - ") + N2 + QStringLiteral(" = "), QStringLiteral(" a + ") + N2 + QStringLiteral(" - ") + N2,
         QStringLiteral("Calculate each side.")},
        {100, F(n1 - n2) + sign(n1 - n2), QStringLiteral(" a"), QStringLiteral("Swap variable 'a' to L.H.S.")},
        {125, QStringLiteral("a") + sign(n1 - n2), F(n1 - n2), QString()}};
    // a - N1 = N2, so a = N2 + N1.
    const std::vector<Row> subtraction = {
        {200, QStringLiteral("a - ") + N1 + QStringLiteral(" = "), N2, QStringLiteral("Add ") + N1 + QStringLiteral(" to each side.")},
        {225, QStringLiteral("a - ") + N1 + QStringLiteral(" + ") + N1 + QStringLiteral(" = "), N2 + QStringLiteral(" + ") + N1,
         QStringLiteral("Calculate each side.")},
        {250, QStringLiteral("a = "), N2 + QStringLiteral(" + ") + N1, QStringLiteral("Add R.H.S.")},
        {275, QStringLiteral("a") + sign(n2 + n1), F(n2 + n1), QString()}};
    // The values at 500, or as far left as the longer needs to end inside
    // the picture; the last lines of the subtraction stand clear of them.
    const QString value1 = QStringLiteral("N1 = ") + N1, value2 = QStringLiteral("N2 = ") + N2;
    const int right = pictureRight();
    const int valuesX = std::min(500, right - std::max(measureTextWidth(value1, 10, -1), measureTextWidth(value2, 10, -1)));
    // The lines meet at x 200, or further right where a left side needs it;
    // in a smaller type where the lines would not fit the picture.
    const auto column = [&](int size) {
        int widest = 0;
        for (const auto* rows : {&addition, &subtraction})
            for (const Row& r : *rows) widest = std::max(widest, measureTextWidth(r.left, size, -1));
        return std::max(200, 10 + widest);
    };
    const auto fits = [&](int size) {
        const int x = column(size);
        for (const auto* rows : {&addition, &subtraction})
            for (const Row& r : *rows) {
                const int end = x + measureTextWidth(r.right, size, -1);
                if (end > right || (!r.why.isEmpty() && !reasonFits(end + 20, r.why, reasonSize(size)))) return false;
                // Beside the values: the answer's line ends before them.
                if (r.y == 275 && end > valuesX - 10) return false;
            }
        return true;
    };
    const int size = sizeThatFits(10, fits);
    const int x = column(size);
    ignoreErrors([&] { PrintText(valuesX, 270, value1, 12, 10, -1); });
    ignoreErrors([&] { PrintText(valuesX, 290, value2, 12, 10, -1); });
    auto draw = [&](const std::vector<Row>& rows, OleColor colour) {
        for (const Row& r : rows) {
            ignoreErrors([&] { PrintTextRight(x - 5, r.y, r.left, colour, size, -1); });
            ignoreErrors([&] { PrintText(x, r.y, r.right, colour, size, -1); });
            if (!r.why.isEmpty()) reasonWithin(r.why, r.y + 3, 9, reasonSize(size));
        }
    };
    ignoreErrors([] { DrawHorizontalRule(10, 5); });
    heading(500, 15, QStringLiteral("Addition"), 5);
    draw(addition, 5);
    ignoreErrors([&] { PrintText(350, 150, QStringLiteral("Insert each line into the Algebra Editor and"), 9, 8, 0); });
    ignoreErrors([&] { PrintText(350, 165, QStringLiteral("modify the value for a. Check for TRUE or FALSE."), 9, 8, 0); });
    ignoreErrors([] { DrawHorizontalRule(185, 2); });
    heading(500, 190, QStringLiteral("Subtraction"), 2);
    draw(subtraction, 2);
}

void Algebra0::DrawMultiplyDivideEquations() {
    const ExactNumber n1 = X(ValueN[0]), n2 = X(ValueN[1]);
    const QString N1 = F(n1), N2 = F(n2);
    const bool solvable = !n1.isZero();
    // N1 a = N2, so a = N2 / N1; a / N1 = N2, so a = N2 x N1.
    const std::optional<ExactNumber> quotientA = solvable ? quotient(n2, n1) : std::nullopt;
    const std::optional<ExactNumber> productA = solvable ? std::optional<ExactNumber>(n2 * n1) : std::nullopt;
    // With N1 = 0 the left side of N1 a = N2 is 0 whatever a is: every a
    // solves 0a = 0, and no a solves 0a = N2 for any other N2; and a / 0 has
    // no value for any a. The working stops where it would divide by 0, at
    // the reason, and the answer line says what that leaves.
    const QString firstWhy = solvable ? QStringLiteral("Divide each side by ") + N1
                                      : QStringLiteral("0") + Times + QStringLiteral("a is 0 for every a: each side cannot be divided by 0.");
    const QString cancelWhy = QStringLiteral("Cancel ") + N1 + QStringLiteral(" L.H.S and divide R.H.S. by ") + N1;
    // An answer after "=" is the value itself; a rounded one stands after "≈".
    const QString quotientLine = quotientA ? algebra::equalsText(*quotientA)
                                 : solvable ? QStringLiteral(": ") + Division0
                                 : n2.isZero() ? QStringLiteral(": any value of a (0") + Times + QStringLiteral("a = 0 for every a)")
                                               : QStringLiteral(": no value of a (0") + Times + QStringLiteral("a is never ") + N2 + u')';
    const QString divisionWhy = solvable ? QStringLiteral("Multiply each side by ") + N1
                                         : QStringLiteral("a ") + QChar(0x00F7) + QStringLiteral(" 0 has no value: dividing by 0 is not defined.");
    const QString timesN1 = Times + QStringLiteral(" ") + N1;
    const QString productRight = QStringLiteral(" = ") + N2 + QStringLiteral(" ") + Times + QStringLiteral(" ") + N1;
    const QString multiplyWhy = QStringLiteral("Cancel ") + N1 + QStringLiteral(" L.H.S and multiply R.H.S. by ") + N1;
    const QString productLine = productA ? algebra::equalsText(*productA) : QStringLiteral(": ") + Division0;
    const QString answerWhy = QStringLiteral("Answer.");

    // The values stand 8 units higher where the note at the foot reaches
    // under them, and at 550 or as far left as the longer needs to end
    // inside the picture.
    const QString note = QStringLiteral("Number rounding of [a] may still show FALSE when comparing in the Algebra Editor.");
    const QString value1 = QStringLiteral("N1 = ") + N1, value2 = QStringLiteral("N2 = ") + N2;
    const int right = pictureRight();
    const int valuesX = std::min(550, right - std::max(measureTextWidth(value1, 10, -1), measureTextWidth(value2, 10, -1)));
    const int lift = 20 + measureTextWidth(note, 8, 0) + 5 > valuesX ? 8 : 0;

    // The sides meet at x 200, or further right where a left side needs it;
    // in a smaller type where the lines would not fit the picture.
    const auto column = [&](int size) {
        const int aOverN1 = fractionWidth(QStringLiteral("a"), N1, size);
        int widest = std::max({measureTextWidth(N1 + QStringLiteral("a"), size, -1), aOverN1,
                               measureTextWidth(timesN1, size, -1) + 5 + aOverN1});
        if (solvable) widest = std::max(widest, fractionWidth(N1 + QStringLiteral("a"), N1, size));
        return std::max(200, 10 + widest);
    };
    const auto fits = [&](int size) {
        const int x = column(size) + 5;
        const auto ends = [&](const QString& text, const QString& why) {
            const int end = x + measureTextWidth(text, size, -1);
            return end <= right && (why.isEmpty() || reasonFits(end + 20, why, reasonSize(size)));
        };
        if (!ends(QStringLiteral(" = ") + N2, firstWhy) || !ends(QStringLiteral(" = ") + N2, divisionWhy)) return false;
        if (!ends(quotientLine, quotientA ? answerWhy : QString())) return false;
        if (solvable && (!reasonFits(x + fractionWidth(N2, N1, size, -1) + 20, cancelWhy, reasonSize(size)) || !ends(productRight, multiplyWhy)))
            return false;
        // The answer of the division ends before the values beside it.
        const int end = x + measureTextWidth(productLine, size, -1) + (productA ? 20 + measureTextWidth(answerWhy, reasonSize(size), 0) : 0);
        return end <= valuesX - 10;
    };
    const int size = sizeThatFits(10, fits);
    const int why = reasonSize(size);
    const int meet = column(size);

    ignoreErrors([&] { PrintText(valuesX, 270 - lift, value1, 12, 10, -1); });
    ignoreErrors([&] { PrintText(valuesX, 290 - lift, value2, 12, 10, -1); });
    auto fractionEndingAt = [&](int end, int y, const QString& top, const QString& bottom, OleColor colour) {
        ignoreErrors([&] { DrawFraction(end - fractionWidth(top, bottom, size), y, size, QString(), colour, 0, top, bottom, -1); });
    };
    auto line = [&](int y, const QString& left, const QString& rightText, OleColor colour) {
        ignoreErrors([&] { PrintTextRight(meet, y, left, colour, size, -1); });
        ignoreErrors([&] { PrintText(meet + 5, y, rightText, colour, size, -1); });
    };

    ignoreErrors([] { DrawHorizontalRule(10, 2); });
    heading(500, 15, QStringLiteral("Multiplication"), 2);
    line(25, N1 + QStringLiteral("a"), QStringLiteral(" = ") + N2, 2);
    reasonWithin(firstWhy, 30, 4, why);
    if (solvable) {
        fractionEndingAt(meet, 60, N1 + QStringLiteral("a"), N1, 2);
        ignoreErrors([&] { DrawFraction(meet + 5, 60, size, QString(), 2, -1, N2, N1, -1); });
        reasonWithin(cancelWhy, 65, 4, why);
    }
    line(90, QStringLiteral("a"), quotientLine, 2);
    if (quotientA) reason(answerWhy, 90, 4, why);

    ignoreErrors([] { DrawHorizontalRule(165, 9); });
    heading(500, 170, QStringLiteral("Division"), 9);
    fractionEndingAt(meet, 190, QStringLiteral("a"), N1, 9);
    ignoreErrors([&] { PrintText(meet + 5, 190, QStringLiteral(" = ") + N2, 9, size, -1); });
    reasonWithin(divisionWhy, 195, 4, why);
    if (solvable) {
        int timesWidth = 0;
        ignoreErrors([&] { timesWidth = PrintTextRight(meet, 225, timesN1, 9, size, -1); });
        fractionEndingAt(meet - timesWidth - 5, 225, QStringLiteral("a"), N1, 9);
        ignoreErrors([&] { PrintText(meet + 5, 225, productRight, 9, size, -1); });
        reasonWithin(multiplyWhy, 230, 4, why);
    }
    line(250, QStringLiteral("a"), productLine, 9);
    if (productA) reason(answerWhy, 250, 4, why);

    ignoreErrors([&] { PrintText(20, 295, note, 0, 8, 0); });
}

// ------------------------------------------------------------- sub-topics 6 and 7

void Algebra0::DrawLikeTerms() {
    const auto& r = LikeTerms;
    auto I = [](int v) { return F(ExactNumber(static_cast<std::int16_t>(v))); };
    auto line = [&](int y, const QString& text, OleColor colour, const char* why) {
        ignoreErrors([&] { PrintText(100, y, text, colour, 10, -1); });
        reason(QString::fromLatin1(why), y + 3, 9);
    };
    ignoreErrors([] { DrawHorizontalRule(10, 12); });
    heading(400, 15, QStringLiteral("Add and Subtract Coefficients"), 12);
    line(50, I(r[0]) + QStringLiteral("a + ") + I(r[1]) + QStringLiteral("a - a"), 12, "Group the coefficients.");
    line(85, QStringLiteral("(") + I(r[0]) + QStringLiteral(" + ") + I(r[1]) + QStringLiteral(" - 1)a"), 12,
         "Calculate the coefficients inside the brackets.");
    line(120, I(r[0] + r[1] - 1) + QStringLiteral("a"), 12, "Simplified expression.");
    ignoreErrors([] { DrawHorizontalRule(165, 6); });
    heading(400, 170, QStringLiteral("Add and Subtract Like Terms"), 6);
    line(195,
         I(r[2]) + QStringLiteral("a + ") + I(r[3]) + QStringLiteral("b + ") + I(r[4]) + QStringLiteral(" - ") + I(r[5]) +
             QStringLiteral("a + b - ") + I(r[6]),
         6, "Group the terms with the same variables.");
    line(220,
         QStringLiteral("(") + I(r[2]) + QStringLiteral("a  - ") + I(r[5]) + QStringLiteral("a) + (") + I(r[3]) +
             QStringLiteral("b + 1b)") + QStringLiteral(" + (") + I(r[4]) + QStringLiteral(" - ") + I(r[6]) + QStringLiteral(")"),
         6, "Calculate inside the brackets.");
    // The simplified expression keeps only the terms that are not 0, as the
    // note says (0a = 0): 0a + 3b + 0 is 3b.
    QStringList terms;
    if (r[2] - r[5] != 0) terms << I(r[2] - r[5]) + QStringLiteral("a");
    terms << I(r[3] + 1) + QStringLiteral("b");
    if (r[4] - r[6] != 0) terms << I(r[4] - r[6]);
    line(245, terms.join(QStringLiteral(" + ")), 6, "Simplified expression.");
    ignoreErrors([&] {
        PrintText(20, 295,
                  QStringLiteral("Note a = 1 ") + Times + QStringLiteral(" a. : 0a = 0 : negative values are enclosed in brackets."),
                  0, 8, 0);
    });
}

// ------------------------------------------------------------- fitting

// A reason in small type after what was just drawn, its words carried to a
// second line where they would run past the right edge.
void Algebra0::reasonWithin(const QString& text, int y, OleColor colour, int size) {
    const int x = here() + 20;
    const QStringList lines = reasonLines(x, text, size);
    ignoreErrors([&] { PrintText(x, y, lines.front(), colour, size, 0); });
    if (lines.size() > 1) ignoreErrors([&] { PrintText(x, y + 10, lines.back(), colour, size, 0); });
}

// A reason's words from x: all on one line, or as many as end inside the
// picture on the first and the rest on a second.
QStringList Algebra0::reasonLines(int x, const QString& text, int size) {
    const int right = pictureRight();
    QStringList first = text.split(u' ');
    QStringList second;
    while (first.size() > 1 && x + measureTextWidth(first.join(u' '), size, 0) > right) second.prepend(first.takeLast());
    return second.isEmpty() ? QStringList{first.join(u' ')} : QStringList{first.join(u' '), second.join(u' ')};
}

// The reason's lines from x end inside the picture.
bool Algebra0::reasonFits(int x, const QString& text, int size) {
    for (const QString& line : reasonLines(x, text, size))
        if (x + measureTextWidth(line, size, 0) > pictureRight()) return false;
    return true;
}

int Algebra0::pictureRight() {
    const platform::PictureBox& s = CurrentSurface();
    return static_cast<int>(s.ScaleLeft() + s.ScaleWidth()) - 5;
}

int Algebra0::sizeThatFits(int size, const std::function<bool(int)>& fits, int smallest) {
    for (int s = size; s > smallest; --s)
        if (fits(s)) return s;
    return smallest;
}

int Algebra0::fractionWidth(const QString& top, const QString& bottom, int size, int showEquals) {
    return static_cast<int>(std::lrint(
        measureCurrentX([&] { DrawFraction(1000, 100, size, QString(), 0, showEquals, top, bottom, -1); }) - 1000));
}

// A worked text cut before each " = ", " ≈ ", " × ", " + " and " - " that
// stands between its figures, so that a row can break there.
QStringList Algebra0::workedParts(const QString& text) {
    static const QString operators = QStringLiteral("=+-") + Times + QChar(0x2248);
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 1; i + 2 < text.size(); ++i) {
        if (text[i] == u' ' && text[i + 2] == u' ' && operators.contains(text[i + 1])) {
            parts << text.mid(start, i - start);
            start = i;
        }
    }
    parts << text.mid(start);
    return parts;
}

// The rows a worked text takes from x to `right` in that size: one, or two
// cut at an operator, at an equals sign where one leaves both rows inside,
// else where the longer row is shortest; none where even two run past `right`.
QStringList Algebra0::rowsWithin(int x, int right, const QString& text, int size, int bold) {
    if (x + measureTextWidth(text, size, bold) <= right) return {text};
    const QStringList parts = workedParts(text);
    QStringList best;
    int narrowest = 0;
    bool atEquals = false;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString first = parts.mid(0, i).join(QString());
        const QString second = parts.mid(i).join(QString()).trimmed();
        const int width = std::max(measureTextWidth(first, size, bold), measureTextWidth(second, size, bold));
        const bool equals = (parts[i].startsWith(QLatin1String(" = ")) || parts[i].startsWith(QStringLiteral(" \u2248 "))) &&
                            x + width <= right;
        if (best.isEmpty() || (equals && !atEquals) || (equals == atEquals && width < narrowest)) {
            best = {first, second};
            narrowest = width;
            atEquals = equals;
        }
    }
    if (best.isEmpty() || x + narrowest > right) return {};
    return best;
}

// A worked text from x on the row at y, ending by `right`: in its own size
// where it fits, else in the largest smaller size that holds it on one row,
// else in small type on two rows around y (the row's own height), else on
// three, else as small as it goes. Returns where it ends.
int Algebra0::printWithin(int x, int y, const QString& text, OleColor colour, int size, int bold, int right) {
    constexpr int TwoRowSize = 7;  // two rows of it stand in the height of one row of size 10
    QStringList rows;
    int s = size;
    for (; s >= TwoRowSize; --s)
        if ((rows = rowsWithin(x, right, text, s, bold)).size() == 1) break;
    if (rows.size() != 1) {
        for (s = TwoRowSize; s >= SmallestSize; --s)
            if (!(rows = rowsWithin(x, right, text, s, bold)).isEmpty()) break;
    }
    if (rows.isEmpty()) {
        // Three rows around y, cut at its operators, each filled as far as it
        // goes: a figure written out in plain digits can be longer than two
        // rows hold.
        for (s = TwoRowSize - 1; s >= SmallestSize; --s) {
            rows = {QString()};
            for (const QString& part : workedParts(text)) {
                const QString longer = rows.back() + part;
                if (!rows.back().isEmpty() && x + measureTextWidth(longer, s, bold) > right) rows.push_back(part.trimmed());
                else rows.back() = longer;
            }
            if (rows.size() <= 3 && std::all_of(rows.begin(), rows.end(), [&](const QString& r) {
                    return x + measureTextWidth(r, s, bold) <= right;
                }))
                break;
            rows.clear();
        }
    }
    if (rows.isEmpty()) {
        s = SmallestSize;
        rows = {text};
    }
    int end = x;
    if (rows.size() == 1) {
        ignoreErrors([&] { end = x + PrintText(x, y, rows.front(), colour, s, bold); });
    } else if (rows.size() == 3) {
        for (int row = 0; row < 3; ++row)
            ignoreErrors([&] { end = std::max(end, x + PrintText(x, y - 8 + 8 * row, rows[row], colour, s, bold)); });
    } else {
        ignoreErrors([&] { end = x + PrintText(x, y - 4, rows.front(), colour, s, bold); });
        ignoreErrors([&] { end = std::max(end, x + PrintText(x, y + 5, rows.back(), colour, s, bold)); });
    }
    return end;
}

void Algebra0::DrawComplexEquation() {
    const auto& N = ValueN;
    QString t[6];
    for (int i = 0; i < 6; ++i) t[i] = F(N[static_cast<std::size_t>(i)]);
    // N1 a + N2 (N3 a + N4) = N5 + N6 a  gives  (N1 + N2 N3 - N6) a = N5 - N2 N4.
    const ExactNumber P = X(N[1]) * X(N[2]);
    const ExactNumber Q = X(N[1]) * X(N[3]);
    const ExactNumber C = P + X(N[0]);
    const ExactNumber R = X(N[4]) - Q;
    const ExactNumber D = C - X(N[5]);
    const std::optional<ExactNumber> answer = quotient(R, D);
    const QString x = QStringLiteral(" ") + Times + QStringLiteral(" ");
    // The values stand between the first lines, clear of their left ends.
    for (int i = 0; i < 6; ++i)
        ignoreErrors([&] { PrintText(20, 27 + 25 * i, QStringLiteral("N%1 = ").arg(i + 1) + t[i], 12, 10, -1); });
    const QString rightSide = t[4] + QStringLiteral(" + ") + t[5] + x + QStringLiteral("a");
    struct Row {
        int y;
        QString left, right, why;
        int whyY;
    };
    const Row rows[] = {
        {15, t[0] + x + QStringLiteral("a + ") + t[1] + x + QStringLiteral("(") + t[2] + x + QStringLiteral("a + ") + t[3] + QStringLiteral(") = "),
         rightSide, QString(), 0},
        {40, t[0] + x + QStringLiteral("a + ") + F(P) + x + QStringLiteral("a + ") + F(Q) + QStringLiteral(" = "), rightSide,
         QStringLiteral("Multiply out the brackets."), 43},
        {65, F(C) + x + QStringLiteral("a + ") + F(Q) + QStringLiteral(" = "), rightSide, QStringLiteral("Add L.H.S coefficients for a."), 68},
        {90, F(C) + x + QStringLiteral("a + ") + F(Q) + QStringLiteral(" - ") + F(Q) + QStringLiteral(" = "),
         t[4] + QStringLiteral(" + ") + t[5] + x + QStringLiteral("a - ") + F(Q), QStringLiteral("Subtract ") + F(Q) + QStringLiteral(" from each side."), 92},
        {115, F(C) + x + QStringLiteral("a = "), F(R) + QStringLiteral(" + ") + t[5] + x + QStringLiteral("a"),
         QStringLiteral("Cancel ") + F(Q) + QStringLiteral(" from each side."), 118},
        {140, F(C) + x + QStringLiteral("a - ") + t[5] + x + QStringLiteral("a = "),
         F(R) + QStringLiteral(" + ") + t[5] + x + QStringLiteral("a - ") + t[5] + x + QStringLiteral("a"),
         QStringLiteral("Subtract ") + t[5] + x + QStringLiteral("a from each side."), 143},
        {165, F(D) + x + QStringLiteral("a = "), F(R), QStringLiteral("Cancel ") + t[5] + x + QStringLiteral("a from each side."), 168},
    };
    // The sides meet at x 300; a left side that would start past the
    // picture's left edge moves its row right as far as it must.
    for (const Row& row : rows) {
        const int meet = std::max(300, 5 + measureTextWidth(row.left, 10, -1));
        equationLine(meet, meet + 5, row.y, row.left, row.right, 6);
        if (!row.why.isEmpty()) reasonWithin(row.why, row.whyY, 9);
    }
    // Both sides divided by D. With D = 0 the left side is 0 for every a:
    // the working stops at the reason, every a solves the equation when R is
    // 0 too, none does otherwise.
    const bool everyA = !answer && R.isZero();
    if (answer) {
        ignoreErrors([&] {
            const QString top = F(D) + x + QStringLiteral("a");
            const double width = measureCurrentX([&] { DrawFraction(1000, 200, 10, QString(), 9, 0, top, F(D), -1); }) - 1000;
            DrawFraction(280 - static_cast<int>(std::lrint(width)), 200, 10, QString(), 6, 0, top, F(D), -1);
        });
        ignoreErrors([&] { DrawFraction(290, 200, 10, QString(), 6, -1, F(R), F(D), -1); });
        reasonWithin(QStringLiteral("Divide each side by ") + F(D) + QStringLiteral(" and cancel L.H.S."), 203, 9);
    } else {
        ignoreErrors([&] { PrintText(305, 203, QStringLiteral("Each side cannot be divided by 0."), 9, 8, 0); });
    }
    if (answer) {
        // "=" before the answer itself, "≈" before a rounded one.
        const QString figure = F(*answer);
        equationLine(300, 305, 235, QStringLiteral(" a") + algebra::equalsSign(figure, *answer), figure, 6);
        reasonWithin(QStringLiteral("Best answer that will satisfy [a]."), 238, 9);
    } else if (everyA) {
        equationLine(300, 305, 235, QStringLiteral(" a = "), QStringLiteral("any value"), 6);
        ignoreErrors([&] {
            PrintText(here() + 20, 238, QStringLiteral("0") + x + QStringLiteral("a = 0 holds for every value of a."), 12, 8, 0);
        });
    } else {
        equationLine(300, 305, 235, QStringLiteral(" a = "), QString(), 6);
        ignoreErrors([&] {
            PrintText(305, 238, QStringLiteral("No value: 0") + x + QStringLiteral("a is 0 for every a, never ") + F(R) + QStringLiteral("."),
                      12, 8, 0);
        });
    }
    ignoreErrors([&] {
        PrintText(10, 250, QStringLiteral("Note ") + t[0] + QStringLiteral("a is the same as ") + t[0] + x + QStringLiteral("a."), 0, 8, 0);
    });
    ignoreErrors([&] { PrintText(10, 265, QStringLiteral("Using the Algebra Editor insert the complete equation and test"), 0, 8, 0); });
    const QString howMany = answer ? QStringLiteral("only one value") : everyA ? QStringLiteral("every value") : QStringLiteral("no value");
    ignoreErrors([&] {
        PrintText(10, 280, QStringLiteral("for TRUE or FALSE as ") + howMany + QStringLiteral(" for [a] will satisfy both sides."), 0, 8, 0);
    });
    ignoreErrors([&] { PrintText(10, 295, QStringLiteral("Number rounding may still not completely balance the equation."), 0, 8, 0); });
}

}  // namespace tavimo
