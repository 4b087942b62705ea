// The cumulative frequency and box plot page and the correlation page of the
// data analysis window.
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/exactdecimal.h"
#include "library/format.h"
#include "library/formatexact.h"
#include "library/formula.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "topics/statistics/dataanalysis.h"
#include "topics/statistics/dataanalysis_steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tavimo {

namespace {

using namespace dataanalysis;

// A quotient whose divisor is 0 is 0: the pages draw on whatever the student
// chose, a range of 0 included.
double quotient(double a, double b) { return b == 0 ? 0 : a / b; }

// The weights that shape the even spread of the values into a bell.
constexpr double ClassWeights[11] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.5, 0.4, 0.3, 0.2, 0.1};

// Scales the shaped frequencies of classes 1 to 10 to shares of 1000 that
// add up to exactly 1000: each share rounded down, and the units still
// missing given to the classes whose shares lost the most, the lower class
// first where two lost the same.
void scaleToTotal(std::array<std::int16_t, 11>& f, long long sum) {
    constexpr long long Total = 1000;
    if (sum <= 0) return;
    long long given = 0;
    std::array<long long, 11> lost{};
    for (int i = 1; i <= 10; ++i) {
        const long long share = f[i] * Total;
        f[i] = static_cast<std::int16_t>(share / sum);
        lost[i] = share % sum;
        given += f[i];
    }
    for (long long missing = Total - given; missing > 0; --missing) {
        int most = 1;
        for (int i = 2; i <= 10; ++i)
            if (lost[i] > lost[most]) most = i;
        ++f[most];
        lost[most] = -1;
    }
}

// The values the page analyses: the random values of each class, as many
// as the shaped frequency of the class, so that the data follow the bell
// of the class table. A class with more values than it drew takes its
// values again in turn; each class's values stay in ascending order, so the
// data stand sorted in positions 1 to 1000. Where nothing could be shaped
// the values stay as drawn.
template <typename ClassOf>
void spreadAsShaped(const std::array<std::int16_t, 1001>& drawn, const std::array<std::int16_t, 11>& f,
                    const ClassOf& classOf, std::array<std::int16_t, 1001>& data) {
    std::array<std::vector<std::int16_t>, 11> inClass;
    for (int k = 1; k <= 1000; ++k) inClass[static_cast<std::size_t>(classOf(drawn[k]))].push_back(drawn[k]);
    int filled = 0;
    bool drawnInEach = true;
    for (std::size_t i = 1; i <= 10; ++i) {
        filled += f[i];
        drawnInEach = drawnInEach && (f[i] == 0 || !inClass[i].empty());
    }
    if (filled != 1000 || !drawnInEach) {
        data = drawn;
        return;
    }
    int k = 1;
    for (std::size_t i = 1; i <= 10; ++i) {
        const std::vector<std::int16_t>& values = inClass[i];
        const auto count = static_cast<std::size_t>(f[i]);
        for (std::size_t j = 0; j < count; ++j) data[static_cast<std::size_t>(k++)] = values[j * values.size() / count];
    }
}

}  // namespace

// ---- Sub-topic 7 ----------------------------------------------------------------------

void DataAnalysis::DrawCumulativeFrequency() {
    setPageCaption(QStringLiteral("Cumulative Frequency, Box Plot."));
    step([&] { Trigger(0).setText(QStringLiteral("New Values")); });
    const double r = MaxRange;

    // A block of values for the eye only; the analysis uses 1000 others. The
    // polygon's panel is drawn over the middle columns: the columns either
    // side of it stand apart from it, so that it cuts none of their figures.
    for (int c = 1; c <= 15; ++c) {
        ReseedFromClock();
        const int apart = c <= 4 ? -14 : c >= 12 ? 14 : 0;
        for (int y = 10; y <= 200; y += 10)
            textRight(-20 + 40 * (c - 1) + apart, y, str(platform::CInt(static_cast<double>(r * RandomNumber()))), 8);
    }
    text(120, 230, QStringLiteral("Total of 1000 random values between 0 and ") + str(static_cast<double>(r)), 9);

    // The random values, spread evenly over 0 to the range.
    std::array<std::int16_t, 1001> drawn{};
    for (int k = 1; k <= 1000; ++k) step([&] { drawn[k] = platform::CInt(static_cast<double>(r * RandomNumber())); });
    std::sort(drawn.begin() + 1, drawn.end());

    // Ten contiguous classes from 0 to the range: each starts one above the
    // upper bound of the class before it, so every value is in exactly one.
    // Each bound i tenths of the range, worked from the range itself so that
    // no step's rounding carries into the next.
    for (int i = 1; i <= 10; ++i) {
        std::int16_t upper = 0;
        step([&] { upper = platform::CInt(i == 10 ? r : r * i / 10); });
        ClassUpper[i] = upper;
        ClassLower[i] = static_cast<std::int16_t>(i == 1 ? 0 : ClassUpper[i - 1] + 1);
    }
    const auto classOf = [&](int v) {
        for (int i = 1; i <= 10; ++i)
            if (ClassLower[i] <= v && v <= ClassUpper[i]) return i;
        return 0;
    };
    ClassFrequencies.fill(0);
    for (int k = 1; k <= 1000; ++k) ++ClassFrequencies[classOf(drawn[k])];
    ClassFrequencies[0] = 0;
    long long shapedSum = 0;
    for (int i = 1; i <= 10; ++i) {
        step([&] { ClassFrequencies[i] = platform::CInt(ClassFrequencies[i] * ClassWeights[i]); });
        shapedSum += ClassFrequencies[i];
    }
    scaleToTotal(ClassFrequencies, shapedSum);
    spreadAsShaped(drawn, ClassFrequencies, classOf, SampleValues);

    // Box plot of the same 1000 values that the class table counts: the
    // median at x 230, the other four values about it, with 1100 units
    // shared among the five values. With 1000 values the median is the mean
    // of the 500th and 501st; each quartile is the median of its half of the
    // data, the mean of the 250th and 251st or of the 750th and 751st.
    const auto middleOf = [&](int k) { return (SampleValues[k] + SampleValues[k + 1]) / 2.0; };
    const double five[5] = {static_cast<double>(SampleValues[1]), middleOf(250), middleOf(500), middleOf(750),
                            static_cast<double>(SampleValues[1000])};
    const double fiveSum = five[0] + five[1] + five[2] + five[3] + five[4];
    const float s = static_cast<float>(quotient(1100, fiveSum));
    const auto p = [&](double v) { return static_cast<int>(platform::CInt(v * s)); };
    const auto X = [&](double v) { return 230 + p(v) - p(five[2]); };
    const auto label = [](const char* name, double v) { return QString::fromLatin1(name) + str(v); };
    text(-50, 235, QStringLiteral("Box Plot diagram"), 2, 8, Plain, 1);
    step([&] { DrawLine(0, X(five[1]), 270, -1, X(five[0]), 270, 2, QString()); });
    step([&] { DrawLine(0, X(five[0]), 260, -1, X(five[0]), 300, 8, QString()); });
    textCentred(X(five[0]), 303, label("Lowest value", five[0]), 8, 7);
    step([&] { DrawLine(0, X(five[1]), 250, 0, p(five[3]) - p(five[1]), 40, 2, QStringLiteral("B")); });
    textCentred(X(five[1]), 293, label("Lower Quartile", five[1]), 8, 7);
    step([&] { DrawLine(2, 230, 300, -1, 230, 245, 8, QString()); });
    textCentred(230, 303, label("Median", five[2]), 8, 7);
    step([&] { DrawLine(0, X(five[3]), 270, -1, X(five[4]), 270, 2, QString()); });
    textCentred(X(five[3]), 293, label("Upper Quartile", five[3]), 8, 7);
    step([&] { DrawLine(0, X(five[4]), 260, -1, X(five[4]), 300, 8, QString()); });
    textCentred(X(five[4]), 303, label("Highest value", five[4]), 8, 7);

    // Running sums: C after each class, kept rounded for the polygon.
    float running[11] = {};
    for (int i = 1; i <= 10; ++i) {
        running[i] = running[i - 1] + static_cast<float>(ClassFrequencies[i]);
        step([&] { CumulativeFrequencies[i] = platform::CInt(static_cast<double>(running[i])); });
    }
    const float total = running[10];
    drawWorkedSheet(200, [&] {
        text(10, 25, QStringLiteral("Class Interval."), 1);
        text(140, 25, QStringLiteral("Frequency."), 9);
        text(240, 25, QStringLiteral("Cumulative Frequency."), 2);
        for (int i = 1; i <= 10; ++i) {
            const int y = 35 + 12 * i;
            const int f = ClassFrequencies[i];
            textRight(65, y, str(static_cast<int>(ClassLower[i])) + QStringLiteral("  to "), 1);
            textRight(110, y, str(static_cast<int>(ClassUpper[i])), 1);
            textRight(180, y, str(f), 9);
            textRight(270, y, str(f) + QStringLiteral(" + "), 4);
            textRight(315, y, str(static_cast<double>(running[i - 1])), 4);
            text(325, y, QStringLiteral(" = "), 4);
            textRight(375, y, str(static_cast<double>(running[i])), 2);
        }
    });

    // The cumulative frequency polygon, each class's running total at the
    // class's upper bound.
    CurrentPicture = Picture1;
    DrawXOffset = 65;
    DrawYScale = 1.28f;
    step([&] { DrawLine(0, 128, 7, 0, 300, 210, 8, QStringLiteral("BF")); });
    step([&] { DrawLine(0, 125, 5, 0, 300, 210, 7, QStringLiteral("BF")); });
    step([&] { DrawLine(0, 200, 195, -1, 400, 195, 0, QString()); });
    step([&] { DrawLine(0, 200, 195, -1, 200, 25, 0, QString()); });
    text(137, 10, QStringLiteral("Cumulative Frequency Polygon."), 4);
    text(250, 200, QStringLiteral("Statistical Values"), 1);
    // The axis name, one size down: the figures under the panel to its left
    // leave no room to move it clear of the axis.
    text(135, 100, QStringLiteral("Cumulative"), 2, 7);
    text(135, 115, QStringLiteral("Frequency."), 2, 7);
    text(202, 197, QStringLiteral("0"), 1);
    text(380, 197, str(static_cast<double>(r)), 1);
    text(188, 193, QStringLiteral("0"), 2);
    // The top of the frequency axis is labelled with the total, at its
    // height: the last point stands at the top of the axis.
    textRight(196, 21, str(static_cast<double>(total)).trimmed(), 2);
    const double sx = quotient(200, r);
    const double sy = quotient(170, total);
    double px = 200, py = 195;
    double points[11][2] = {};
    for (int i = 1; i <= 10; ++i) {
        points[i][0] = 200 + sx * ClassUpper[i];
        points[i][1] = 195 - CumulativeFrequencies[i] * sy;
        step([&] {
            DrawLine(0, static_cast<float>(px), static_cast<float>(py), -1, static_cast<float>(points[i][0]),
                     static_cast<float>(points[i][1]), 12, QString());
        });
        px = points[i][0];
        py = points[i][1];
    }
    for (int i = 1; i <= 10; ++i) {
        step([&] {
            DrawLargeDot(static_cast<int>(platform::roundHalfEven(points[i][0])),
                         static_cast<int>(platform::roundHalfEven(points[i][1])), 12);
        });
    }
}

// ---- Sub-topic 10 ---------------------------------------------------------------------

namespace {

// The seven sums of the correlation table over pairs 1 to N, exact: X, Y and
// X + Y in hundredths, the squares and X x Y in ten-thousandths.
struct PairSums {
    long long x = 0, y = 0, xx = 0, yy = 0, xy = 0, xPlusY = 0, xPlusYSquared = 0;
};

// Hundredths with both their places: 4.00 for a figure rounded to 4, which
// written "4" would read as exactly 4.
QString withPlaces(long long units, int places) {
    const bool negative = units < 0;
    const long long m = negative ? -units : units;
    long long scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const QString digits = QStringLiteral("%1.%2").arg(m / scale).arg(m % scale, places, 10, QChar(u'0'));
    return negative ? QStringLiteral("(-") + digits + u')' : digits;
}

// The coefficient r = numerator / sqrt(spread) as the page writes it, decided
// in whole numbers, never from the root's binary digits. 1, -1 and 0 where r
// is exactly that; otherwise two places, three where r itself lies below
// 0.1 (0.0983 is 0.098, never 0.10), a last 0 kept (0.0195 is 0.020, 0.9974
// is 1.00), rounded once from r, halves away from zero. An r whose decimal
// ends (the spread a square) is written whole, with those places at least.
QString coefficientText(long long numerator, __int128 spread) {
    using Wide = __int128;
    const bool negative = numerator < 0;
    const Wide top = negative ? -static_cast<Wide>(numerator) : static_cast<Wide>(numerator);
    if (spread <= 0 || top == 0) return QStringLiteral("0");
    if (top * top == spread) return negative ? QStringLiteral("(-1)") : QStringLiteral("1");
    const int places = 100 * top * top < spread ? 3 : 2;
    const Wide scale = ExactDecimal::power(places);
    // Where the spread is the square of a whole number q, r is top / q, which
    // may end.
    Wide q = static_cast<Wide>(std::llround(std::sqrt(static_cast<double>(spread))));
    while (q * q > spread) --q;
    while ((q + 1) * (q + 1) <= spread) ++q;
    if (q * q == spread) {
        for (int k = 0; k <= 18; ++k) {
            const Wide shifted = top * ExactDecimal::power(k);
            if (shifted % q != 0) continue;
            const ExactDecimal value(negative ? -(shifted / q) : shifted / q, k);
            if (value.places() > places) return value.bracketed(places);
            break;
        }
    }
    // k = |r| x 10^places rounded: the largest k with k - 1/2 <= |r| x 10^places,
    // that is (2k - 1)^2 x spread <= 4 top^2 x 10^(2 places).
    const Wide bound = 4 * top * top * scale * scale;
    Wide k = static_cast<Wide>(std::llround(static_cast<double>(top) / std::sqrt(static_cast<double>(spread)) *
                                            static_cast<double>(scale)));
    const auto within = [&](Wide j) { return j <= 0 || (2 * j - 1) * (2 * j - 1) * spread <= bound; };
    while (!within(k)) --k;
    while (within(k + 1)) ++k;
    return withPlaces(static_cast<long long>(negative ? -k : k), places);
}

}  // namespace

void DataAnalysis::DrawCorrelation() {
    setPageCaption(QStringLiteral("Correlation Analysis."));
    step([&] { Picture1->setToolTip(QStringLiteral("To best see 'X,Y' relationships make N = 5 ")); });
    step([&] { Trigger(0).setText(QStringLiteral("New Values")); });

    struct Column {
        QString heading;
        int x;
        int end;
        OleColor colour;
    };
    // The squares and products are written exactly, to four places, so
    // their columns stand wide enough for a sum such as 34917.0094; the
    // table still ends under the scatter panel.
    const Column columns[7] = {
        {QStringLiteral("X"), 100, 115, 1},
        {QStringLiteral("Y"), 160, 175, 2},
        {QStringLiteral("X") + Squared, 235, 250, 3},
        {QStringLiteral("Y") + Squared, 310, 325, 4},
        {QStringLiteral("X ") + Times + QStringLiteral(" Y"), 370, 400, 5},
        {QStringLiteral("X + Y"), 430, 460, 0},
        {QStringLiteral("(X + Y)") + Squared, 497, 540, 0},
    };
    text(3, 20, QStringLiteral("Variable Pair"), 12, 8, Bold);
    for (const Column& c : columns) text(c.x, 20, c.heading, c.colour, 8, Bold);

    const int n = std::clamp(static_cast<int>(platform::roundHalfEven(ValueCount)), 0, 24);
    // The pairs as shown, in hundredths; every sum is exact, so the working's
    // lines hold on the figures it writes.
    std::array<long long, 25> xs{}, ys{};
    for (int i = 1; i <= n; ++i) {
        xs[static_cast<std::size_t>(i)] = hundredthsOf(XValues[i]);
        ys[static_cast<std::size_t>(i)] = hundredthsOf(YValues[i]);
    }
    PairSums sum;
    for (int i = 1; i <= n; ++i) {
        const long long x = xs[static_cast<std::size_t>(i)], y = ys[static_cast<std::size_t>(i)];
        sum.x += x;
        sum.y += y;
        sum.xx += x * x;
        sum.yy += y * y;
        sum.xy += x * y;
        sum.xPlusY += x + y;
        sum.xPlusYSquared += (x + y) * (x + y);
    }
    const long long numerator = n * sum.xy - sum.x * sum.y;
    const long long spreadX = n * sum.xx - sum.x * sum.x, spreadY = n * sum.yy - sum.y * sum.y;
    // r runs from -1 to 1; a spread of 0 (all X or all Y equal) leaves it 0.
    const QString rText = coefficientText(numerator, static_cast<__int128>(spreadX) * spreadY);

    const int rows = std::min(n, 10);
    for (int i = 1; i <= rows; ++i) {
        const int y = 12 * i + 25;
        const long long x = xs[static_cast<std::size_t>(i)], v = ys[static_cast<std::size_t>(i)];
        // Squares and products of two-place figures end at four places:
        // each is written exactly, so every column adds up to its sum.
        const QString values[7] = {shortest(fromHundredths(x)), shortest(fromHundredths(v)), exactText(x * x, 4),
                                   exactText(v * v, 4),        exactText(x * v, 4),        shortest(fromHundredths(x + v)),
                                   exactText((x + v) * (x + v), 4)};
        text(40, y, QString(QChar(64 + i)), 12, 8, Bold);
        for (int c = 0; c < 7; ++c) textRight(columns[c].end, y, values[c], columns[c].colour);
    }
    int k = rows + 1;
    if (n > 10) {
        ++k;
        text(40, 12 * k + 15, QStringLiteral("more ..."), 12);
    }
    step([&] { DrawSigma(46, 12 * k + 37, 12); });
    // The sum row exactly, as the working uses it.
    const QString sums[7] = {FormatValueExact(fromHundredths(sum.x)), FormatValueExact(fromHundredths(sum.y)),
                             exactText(sum.xx, 4),
                             exactText(sum.yy, 4),
                             exactText(sum.xy, 4),
                             FormatValueExact(fromHundredths(sum.xPlusY)),
                             exactText(sum.xPlusYSquared, 4)};
    for (int c = 0; c < 7; ++c) textRight(columns[c].end, 12 * k + 35, sums[c], columns[c].colour);

    DrawXOffset = 0;
    step([&] {
        DrawFractionRootDenominator(
            20, 250, 8, QStringLiteral("r"), 9, -1,
            QStringLiteral("(N ") + Times + QStringLiteral(" SUM(X ") + Times + QStringLiteral(" Y)) - (SUM(X) ") + Times +
                QStringLiteral(" SUM(Y))"),
            QStringLiteral("(N ") + Times + QStringLiteral(" SUM(X") + Squared + QStringLiteral(") - (SUM(X))") + Squared +
                QStringLiteral(") ") + Times + QStringLiteral(" (N ") + Times + QStringLiteral(" SUM(Y") + Squared +
                QStringLiteral(") - (SUM(Y))") + Squared + u')',
            Plain);
    });
    text(nextX(), 250, QStringLiteral(" = ") + rText, 9);
    const int rEnd = nextX(0);
    text(20, 283, QStringLiteral("Check."), 0);
    text(33, 300,
         QStringLiteral("SUM(X) + SUM(Y) = SUM(X + Y) and SUM(X") + Squared + QStringLiteral(") + SUM(Y") + Squared +
             QStringLiteral(") + 2 ") + Times + QStringLiteral(" SUM(X ") + Times + QStringLiteral(" Y) = SUM((X + Y)") +
             Squared + u')',
         0);

    DrawXOffset = 65;
    // The notes stand at 392, or further right to keep a gap from the value
    // of r on their left; where their longest line would then run past the
    // right edge they print a size smaller.
    const QStringList notes = {QStringLiteral("N = No. pairs of observations"),
                               QStringLiteral("r is the correlation coefficient"),
                               QStringLiteral("at r = 1 or -1 the relationship is linear,"),
                               QStringLiteral("and at r = 0 there is no linear relation.")};
    constexpr int NotesGap = 6;
    const int notesX = std::max(392, rEnd + NotesGap - DrawXOffset);
    int noteSize = 8;
    step([&] {
        if (StartInsideRightEdge(notesX, WidestTextWidth(notes, noteSize, Plain)) < notesX) --noteSize;
    });
    step([&] { DrawSigma(notesX + 8, 223, 6); });
    text(notesX + 13, 220, QStringLiteral("Sum of values"), 6, noteSize);
    for (int k = 0; k < notes.size(); ++k) text(notesX, 235 + 15 * k, notes[k], 6, noteSize);

    step([&] { Trigger(1).setText(ScatterView ? QStringLiteral("Clear Scatter") : QStringLiteral("Show Scatter")); });
    if (ScatterView) {
        // The chart stands over the table, its top near the picture's top, so
        // that its lowest label (the axis name X) and its shadow end above the
        // formula for r and the second note line at every zoom step.
        constexpr int Top = 2;
        constexpr int XAxis = Top + 210;
        step([&] { DrawLine(0, 135, Top, 0, 430, 230, 11, QStringLiteral("BFS")); });
        step([&] { DrawCommandString(180, Top + 20, QStringLiteral("c0 d190, r300")); });
        text(153, Top + 110, QStringLiteral("Y"), 2);
        text(320, XAxis + 9, QStringLiteral("X"), 1);
        for (int i = 12; i >= 0; --i) textRight(177, XAxis - 5 - 16 * i, str(3 * i), 8, 7);
        for (int i = 0; i <= 12; ++i) text(180 + 24 * i, XAxis, str(3 * i), 8, 7);
        // Y has the y-axis labels' scale, 16 units for a step of 3, from the X
        // axis, where the label 0 stands.
        for (int i = 1; i <= n; ++i) {
            step([&] {
                DrawDot(static_cast<int>(platform::roundHalfEven(182 + 8.0 * XValues[i])),
                        static_cast<int>(platform::roundHalfEven(XAxis - 16.0 * YValues[i] / 3)), 12);
            });
        }
    }

    drawWorkedSheet(167, [&] {
        constexpr OleColor C = 9;
        const QString N = FormatValueExact(n);
        const QString sx = exactText(sum.x, 2), sy = exactText(sum.y, 2), sxx = exactText(sum.xx, 4),
                      syy = exactText(sum.yy, 4), sxy = exactText(sum.xy, 4);
        step([&] {
            DrawFractionRootDenominator(
                10, 35, 8, QStringLiteral("r"), C, -1,
                u'(' + N + u' ' + Times + u' ' + sxy + QStringLiteral(") - ( ") + sx + u' ' + Times + u' ' + sy +
                    QStringLiteral(") "),
                QStringLiteral("((") + N + u' ' + Times + u' ' + sxx + QStringLiteral(") - ") + sx + Squared +
                    QStringLiteral(") ") + Times + QStringLiteral(" ((") + N + u' ' + Times + u' ' + syy +
                    QStringLiteral(") - ") + sy + Squared + u')',
                Plain);
        });
        text(nextX(), 35, QStringLiteral(" = ") + rText, C);
        text(10, 80,
             QStringLiteral("SUM X + Y = ") + sx + QStringLiteral(" + ") + sy + QStringLiteral(" = ") +
                 exactText(sum.xPlusY, 2),
             C);
        text(10, 105,
             QStringLiteral("SUM (X + Y)") + Squared + QStringLiteral(" = ") + sxx + QStringLiteral(" + ") + syy +
                 QStringLiteral(" + (2 ") + Times + u' ' + sxy + QStringLiteral(") = ") +
                 exactText(sum.xPlusYSquared, 4),
             C);
    });
}

}  // namespace tavimo
