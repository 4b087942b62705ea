// The frequency distribution and standard deviation pages of the data
// analysis window.
#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/formula.h"
#include "library/shared.h"
#include "library/text.h"
#include "library/workedvalue.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "topics/statistics/dataanalysis.h"
#include "topics/statistics/dataanalysis_steps.h"

#include <algorithm>
#include <cmath>

namespace tavimo {

namespace {

using namespace dataanalysis;

const QChar Sigma(0x03C3);  // the standard deviation, sigma
// A signed deviation: "+" before a value that is not negative, a 0 before the
// point of a value between -1 and 1, no blank.
QString signedDeviation(double d) {
    // The sign is taken off first so that the leading 0 lands between sign and point: "-.5"
    // becomes ".5", then "0.5", and comes back as "-0.5". A zero deviation has no minus and so
    // reads "+0".
    QString t = platform::Str(d).trimmed();
    const bool negative = t.startsWith(u'-');
    if (negative) t.remove(0, 1);
    if (t.startsWith(u'.')) t.prepend(u'0');
    return (negative ? QStringLiteral("-") : QStringLiteral("+")) + t;
}

// A worked result rounded to two decimals in the page's number style (a
// blank before it, no 0 before the point), its places kept unless the value
// ends before them: 3.0035 is " 3.00", 2.5 is " 2.5", 9 is " 9".
QString keptTwoPlaces(double v) {
    QString t = DecimalPlacesText(v, 2);
    // The 0 is dropped when the text begins "0.", so 0.75 becomes " .75". A text beginning "-0."
    // would keep its 0; the callers here pass a mean, a variance and a root, none of which is
    // negative.
    if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
    return u' ' + t;
}

}  // namespace

// ---- Sub-topic 0 ----------------------------------------------------------------------

void DataAnalysis::NewFrequencyData() {
    // Replaces the whole sample and its counts together. The mean and the mode are later worked
    // from ClassFrequencies and the median from SampleValues, so changing one without the other
    // would make the page contradict itself. The values occupy slots 1 to 100.
    ReseedFromClock();
    for (int k = 1; k <= 100; ++k) SampleValues[k] = platform::CInt(static_cast<double>(RandomNumber() * 9.0f));
    // The tally below adds to what is there, so without this the counts of the previous sample
    // would stay in the new ones.
    ClassFrequencies.fill(0);
    for (int k = 1; k <= 100; ++k) {
        const int v = SampleValues[k];
        // The test keeps the index inside the ten classes. A value outside them would stay in the
        // sample but be missing from the counts, leaving their sum below 100.
        if (v >= 0 && v <= 9) ++ClassFrequencies[v];
    }
}

// Draws the table and bars from ClassFrequencies, summing for the mean as it goes, then sorts the
// sample for the median and takes the mode from the counts. TriggerStep selects which method is
// worked through on the sheet: 1 the mean, 2 the median, any other value the mode. The sheet comes
// last because it reuses these results.
void DataAnalysis::DrawFrequencyDistribution() {
    setPageCaption(QStringLiteral("Frequency Distribution."));
    step([&] { Picture1->setToolTip(QStringLiteral("Click 'Calculations Toolbar' button for each method.")); });
    step([&] { Trigger(0).setText(QStringLiteral("Random Values")); });
    step([&] {
        // The button names the method that comes after the one on show: while step 1 works the
        // mean it offers the median, step 2 offers the mode, and otherwise it leads back to the
        // mean.
        const char* next = TriggerStep == 1 ? "Calculate Median" : TriggerStep == 2 ? "Calculate Mode" : "Calculate Mean";
        Trigger(1).setText(QString::fromLatin1(next));
    });
    // The dots fall at heights 255, 280 and 305, beside the Mean, Median and Mode lines written at
    // 250, 275 and 300; the current step's dot has colour 4.
    for (int i = 1; i <= 3; ++i) step([&] { DrawDot(-30, 230 + 25 * i, TriggerStep == i ? 4 : 15); });

    // The filled box goes down before its outline in the next line; the other way round the fill
    // would cover the inner edge of the outline.
    step([&] { DrawLine(0, 10, 203, 0, 440, 30, 3, QStringLiteral("BF")); });
    step([&] { DrawLine(0, 10, 203, 0, 440, 30, 11, QStringLiteral("B")); });
    const QString valuesHeading = QStringLiteral("Values (x)"), frequencyHeading = QStringLiteral("Frequency  (f)");
    text(25, 205, valuesHeading, 14, 8, Bold);
    text(25, 220, frequencyHeading, 10, 8, Bold);
    // The table's columns end at 130, 160 ... or, where a zoom step's row
    // headings would reach the first column's figures, further right: a
    // figure's width clear of them, so that they read as two words.
    int firstColumn = 130;
    // This changes firstColumn through the captured reference, so it has to come before the loop
    // that places the columns. With headings 85 wide, a gap of 7 and figures 14 wide, the first
    // column ends at 25 + 85 + 7 + 14 = 131 instead of 130.
    step([&] {
        const int Gap = PrintTextWidth(QStringLiteral("0"), 8, Bold);
        const int headings = WidestTextWidth({valuesHeading, frequencyHeading}, 8, Bold);
        const int figures = WidestTextWidth({str(0), str(ClassFrequencies[0])}, 8, Bold);
        firstColumn = std::max(firstColumn, 25 + headings + Gap + figures);
    });
    text(330, 20, QStringLiteral("Random Data Values 0 - 9"), 12, 8, Bold);
    text(170, 100, QStringLiteral("Frequency (f)"), 0);  // clear of the axis numbers
    text(370, 170, QStringLiteral("Values (x)"), 0);
    // The frequency axis runs 100 units up from 155 in ten steps of a scale
    // that takes the largest frequency: 0 to 20 in twos while the data fit,
    // else in fours, fives or tens, so that every bar stays under the heading.
    const int largest = *std::max_element(ClassFrequencies.begin(), ClassFrequencies.end());
    int scaleStep = 2;
    // The steps must be tried in rising order, as each test uses the scale reached so far. A
    // largest count of 27 passes 20 and takes 4, then stays there because 40 holds it; 60 goes
    // through 4 and 5 to 10. A count of 100 just fits the last scale.
    for (int s : {4, 5, 10})
        if (largest > 10 * scaleStep) scaleStep = s;
    for (int i = 1; i <= 11; ++i) {
        // Labels run from the top down: i = 1 gives ten scale steps at the line at 55, and i = 11
        // gives 0 at the base line at 155.
        textRight(270, 10 * i + 40, str((11 - i) * scaleStep), 0, 6);
        step([&] { DrawLine(0, 280, 10 * i + 45, 0, 250, 0, 7, QString()); });
    }
    int sumX = 0, sumF = 0, sumFx = 0;
    for (int v = 0; v <= 9; ++v) {
        const int f = ClassFrequencies[v];
        text(305 + 20 * v, 160, str(v), 0, 6);
        // Negative because y grows downwards and the bars stand on 155. Ten units make one scale
        // step, matching the grid lines: a count of 14 in twos gives -70, so its bar ends at 85,
        // on the line labelled 14.
        const float height = -10.0f * static_cast<float>(f) / static_cast<float>(scaleStep);
        if (f > 0) step([&] { DrawLine(0, 300 + 20 * v, 155, 0, 15, height, 12, QStringLiteral("BF")); });
        textRight(firstColumn + 30 * v, 205, str(v), 14, 8, Bold);
        textRight(firstColumn + 30 * v, 220, str(f), 10, 8, Bold);
        sumX += v;
        sumF += f;
        sumFx += v * f;
    }
    // With no counts at all the division becomes 0 / 1 and the mean 0, rather than a division by
    // zero.
    const int divisor = sumF == 0 ? 1 : sumF;
    const double mean = static_cast<double>(sumFx) / static_cast<double>(divisor);
    step([&] {
        const int end = DrawFraction(420, 250, 8, QStringLiteral("Mean"), 0, -1, str(sumFx), str(divisor), Plain);
        PrintText(end + 10, 250, QStringLiteral(" = ") + str(mean), 0, 8, Plain);
    });
    // Sorted in place: later drawings show the same data, already in order.
    for (int i = 1; i <= 99; ++i)
        for (int j = i + 1; j <= 100; ++j)
            if (SampleValues[j] < SampleValues[i]) std::swap(SampleValues[i], SampleValues[j]);
    int mode = 0, highest = 0;
    for (int v = 0; v <= 9; ++v) {
        // With >= a tie goes to the larger value: if 3 and 7 both occur 14 times, the mode is 7.
        // If all the counts are 0, it ends as 9.
        if (ClassFrequencies[v] >= highest) {
            highest = ClassFrequencies[v];
            mode = v;
        }
    }
    // A hundred values have no single middle one, so the 50th and 51st are averaged: 4 and 5 give
    // 4.5. This relies on the sort above having put the sample in order.
    const int a = SampleValues[50], b = SampleValues[51];
    const double median = (static_cast<double>(a) + b) / 2;
    // The usual rule of thumb for a moderately skewed distribution, mode = 3 x median - 2 x mean,
    // solved for the median. A mean of 4.5 and a mode of 3 give (9 + 3) / 3 = 4.
    const double estimate = (2.0 * mean + mode) / 3;
    text(420, 275, QStringLiteral("Median = ") + FormatValue(static_cast<double>(median)), 0);
    text(420, 300, QStringLiteral("Mode = ") + str(mode), 0);

    step([&] {
        DrawFraction(-20, 250, 8, QStringLiteral("Mean "), 6, -1,
                     QStringLiteral("Sum (x1 ") + u' ' + Times + QStringLiteral(" f1) + (x2 ") + u' ' + Times +
                         QStringLiteral(" f2) + ... etc."),
                     QStringLiteral("Sum  f1 + f2 + ... etc."), Bold);
    });
    text(-20, 275, QStringLiteral("Median = Middle value of a set."), 6, 8, Bold);
    text(-20, 300, QStringLiteral("Mode = Most frequently occurring number."), 6, 8, Bold);

    drawWorkedSheet(250, [&] {
        constexpr OleColor C = 9;
        if (TriggerStep == 1) {
            text(10, 15, QStringLiteral("Arithmetic Mean."), C);
            text(10, 32, QStringLiteral("Values x        Frequency         Values ") + Times + QStringLiteral(" Frequency"), C);
            for (int v = 0; v <= 9; ++v) {
                textRight(40, 52 + 12 * v, str(v), C);
                textRight(122, 52 + 12 * v, str(ClassFrequencies[v]), C);
                textRight(228, 52 + 12 * v, str(v * ClassFrequencies[v]), C);
            }
            // Each pair holds a column's right edge and its total; the edges repeat those of the
            // rows above, so they have to be changed together.
            const std::pair<int, int> totals[] = {{40, sumX}, {122, sumF}, {228, sumFx}};
            for (const auto& [right, total] : totals) {
                const QString t = str(total);
                textRight(right, 175, t, C);
                step([&] {
                    // The total is measured without surrounding blanks, so the rule over it spans
                    // just its digits, from right - width to the column's edge.
                    const int width = measureTextWidth(t.trimmed(), 8, Plain);
                    DrawLine(0, right - width, 175, 0, width, 0, C, QString());
                });
            }
            step([&] {
                const int end =
                    DrawFraction(20, 205, 8, QStringLiteral("Arithmetic Mean"), C, -1, str(sumFx), str(divisor), Plain);
                PrintText(end + 10, 205, QStringLiteral(" = ") + str(mean), C, 8, Plain);
            });
        } else if (TriggerStep == 2) {
            const QString title = QStringLiteral("Median (the middle of the sorted data).");
            text(10, 5, title, C);
            // Clear of the title's end, which the line under it nearly shares.
            text(std::max(260, 10 + measureTextWidth(title, 8, Plain) + 6), 15, QStringLiteral("Sorted Data."), C);
            // The sorted values run down each column and then on to the next. Column 4, row 9 is
            // therefore the 50th value and column 5, row 0 the 51st.
            for (int c = 0; c <= 9; ++c)
                for (int r = 0; r <= 9; ++r) text(201 + 20 * c, 32 + 12 * r, str(SampleValues[10 * c + r + 1]), C);
            // The two boxes mark the middle values at fixed places: the 50th is written at 281,
            // 140 and the 51st at 301, 32. Moving the grid means moving the boxes too.
            step([&] { DrawLine(0, 280, 140, 0, 10, 12, 12, QStringLiteral("B")); });
            step([&] { DrawLine(0, 300, 32, 0, 10, 12, 12, QStringLiteral("B")); });
            text(10, 30, QStringLiteral("Middle values.") + str(a) + QStringLiteral(" and ") + str(b), C);
            step([&] {
                const int end = DrawFraction(10, 60, 8, QStringLiteral("Average"), C, -1,
                                             str(a) + QStringLiteral(" + ") + str(b), QStringLiteral("2"), Plain);
                PrintText(end + 10, 60, QStringLiteral(" = ") + platform::Str(median), C, 8, Plain);
            });
            text(10, 85, QStringLiteral("Median = ") + platform::Str(median), C);
            text(10, 160, QStringLiteral("An estimate when some skew shows in the distribution:"), C);
            step([&] {
                DrawFraction(10, 190, 8, QStringLiteral("Estimated median"), C, -1,
                             QStringLiteral("Mode + (2 ") + Times + QStringLiteral(" Mean)"), QStringLiteral("3"), Plain);
            });
            step([&] {
                const int end = DrawFraction(10, 220, 8, QString(), C, -1,
                                             str(mode) + QStringLiteral(" + (2 ") + Times + u' ' + str(mean) + u')',
                                             QStringLiteral("3"), Plain);
                PrintText(end + 10, 220, QStringLiteral("= ") + FormatValue(estimate), C, 8, Plain);
            });
        } else {
            text(10, 15, QStringLiteral("Mode."), C);
            text(10, 35, QStringLiteral("Value  Frequency."), C);
            for (int v = 0; v <= 9; ++v) {
                textRight(30, 52 + 12 * v, str(v), C);
                textRight(85, 52 + 12 * v, str(ClassFrequencies[v]), C);
            }
            text(120, 190, QStringLiteral("Mode = ") + str(mode), C);
        }
    });
}

// ---- Sub-topic 1 ----------------------------------------------------------------------

std::array<float, 51> DataAnalysis::NormalCurveHeights() {
    // Returns the normal density for k from 1 to 50, enlarged 3500 times to suit the picture; slot
    // 0 stays 0. Half the bell is enough, as the caller mirrors it. The height climbs from about
    // 0.2 at k = 1 through about 60.5 at 36, one spread below the mean, to about 99.7 at 50.
    std::array<float, 51> h{};
    const double mu = 50.0f, sd = 14.0f;
    const double twoPi = 2.0 * static_cast<double>(3.1415927f);
    for (int k = 1; k <= 50; ++k)
        h[k] = static_cast<float>(3500.0 * std::exp(-(k - mu) * (k - mu) / (2 * sd * sd)) / std::sqrt(twoPi * sd * sd));
    return h;
}

void DataAnalysis::DrawSdBand(int x, int y, int halfLength, platform::OleColor colour, const QString& label) {
    step([&] { DrawLine(0, x, y - 15, 0, 0, 20, 0, QString()); });
    const QString band = QString(PlusMinus) + label + Sigma;
    step([&] { DrawHorizontalDimension(x, y, halfLength, colour, band, -1, -1); });
    step([&] {
        // The closing tick stands where the dimension drawing left the pen, so nothing may be
        // drawn between the two steps.
        const double end = CurrentPicture->CurrentX();
        DrawLine(0, static_cast<float>(end), y - 15, 0, 0, 20, 0, QString());
    });
}

// The twelve values live in the local array v, drawn once per call and shared by the page and the
// worked sheet, so both show the same data. Each redraw brings other figures, unlike the frequency
// page, whose sample is kept in members.
void DataAnalysis::DrawStandardDeviation() {
    setPageCaption(QStringLiteral("Standard Deviation."));
    step([&] { Trigger(0).setText(QStringLiteral("Random Values")); });
    DrawSdBand(340, 150, 36, 9, QStringLiteral("1"));
    DrawSdBand(302, 165, 74, 6, QStringLiteral("2"));
    DrawSdBand(258, 180, 120, 3, QStringLiteral("3"));
    text(300, 30, QStringLiteral("Normal Distribution Curve"), 12, 8, Bold);
    text(330, 60, QStringLiteral("Y"), 12, 8);
    text(350, 200, QStringLiteral("Values of  X"), 0, 8);

    // The curve: mean 50, spread 14, in curve steps of 3 units.
    const std::array<float, 51> h = NormalCurveHeights();
    // Both halves start at their outer ends and climb to the mean, where 228 + 150 and 528 - 150
    // meet at 378. At k = 36 they are at 336 and 420, 42 units either side of the centre.
    for (int side : {-1, 1}) {
        const int start = side < 0 ? 228 : 528;
        // px and py hold the end of the last segment, starting on the base line, and move on after
        // each one is drawn.
        float px = static_cast<float>(start), py = 150;
        for (int k = 1; k <= 50; ++k) {
            const float x = static_cast<float>(start - side * 3 * k), y = 150 - h[k];
            step([&] { DrawLine(0, px, py, -1, x, y, 12, QString()); });
            px = x;
            py = y;
        }
    }

    // Twelve new values on every drawing.
    ReseedFromClock();
    double v[13] = {};
    // These are whole numbers: a random number of 0.5 gives 5.5, which rounds to the even 6. For
    // random numbers between 0 and 1 the results lie between 1 and 10.
    for (int i = 1; i <= 12; ++i) v[i] = platform::roundHalfEven(static_cast<double>(RandomNumber()) * 9 + 1);
    text(40, 265, QStringLiteral("Random Data Values."), 8, 8, Plain, 1);
    for (int i = 1; i <= 12; ++i) {
        // Fills four columns of three, going down each first: i = 5 gives column 2, row 2.
        const int c = 1 + (i - 1) / 3, r = i - 3 * (c - 1);
        textRight(40 * c, 270 + 10 * r, twoDecimals(v[i]), 8, 8);
    }

    // From here to the exponent the pieces form the density that NormalCurveHeights evaluates,
    // without its factor of 3500. Several take their x from the pen position left by the piece
    // before, so their order matters.
    text(235, 240, QStringLiteral("Y = "), 12, 8);
    step([&] {
        const float x = static_cast<float>(CurrentPicture->CurrentX() + 5);
        DrawLine(0, x, 248, 0, 70, 0, 12, QString());
    });
    text(288, 232, QStringLiteral("1"), 12, 8);
    text(263, 255, QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times + u' ' + Sigma + Squared, 12, 8);
    step([&] { DrawCommandString(252, 270, QStringLiteral("c12 f3 m4,-22 r69")); });
    text(335, 235, QStringLiteral("e "), 12, 9);
    step([&] {
        const int x = static_cast<int>(platform::roundHalfEven(CurrentPicture->CurrentX() - 5));
        DrawFraction(x, 238, 8, QString(), 12, 0, QStringLiteral("-(X - M)") + Squared,
                     QStringLiteral("2") + Sigma + Squared, Plain);
    });
    text(335, 260, QStringLiteral("Formula to derive the normal distribution curve."), 0, 7);
    text(312, 278, QStringLiteral("Other Symbols used"), 8, 7, Plain, 1);
    text(312, 290, QString(Sigma) + QStringLiteral(" (sigma) standard deviation."), 8, 7);
    text(312, 300, QStringLiteral("N number of values  :  M mean : SUM sum of values."), 8, 7);

    const QString sumSq = QStringLiteral("SUM(X - M)") + Squared;
    text(5, 12, QStringLiteral("1."), 0, 8, Bold);
    text(25, 12, QStringLiteral("SUM(X)"), 5);
    // The explanation is placed by nextX() after its formula, so it has to follow that formula
    // directly, as do the similar pairs below.
    text(nextX(), 12, QStringLiteral("Sum values."), 8);
    text(5, 42, QStringLiteral("2."), 0, 8, Bold);
    step([&] { DrawFraction(15, 42, 8, QString(), 5, 0, QStringLiteral("SUM(X)"), QStringLiteral("N"), Plain); });
    text(nextX(), 42, QStringLiteral(" =  M"), 5);
    text(nextX(), 42, QStringLiteral("Mean."), 8);
    text(5, 70, QStringLiteral("3."), 0, 8, Bold);
    text(25, 70, QStringLiteral("X - M"), 5);
    text(nextX(), 70, QStringLiteral("Deviations."), 8);
    text(5, 95, QStringLiteral("4."), 0, 8, Bold);
    text(25, 95, QStringLiteral("(X - M)") + Squared, 5);
    text(nextX(), 95, QStringLiteral("Squared."), 8);
    text(5, 125, QStringLiteral("5."), 0, 8, Bold);
    text(25, 125, sumSq, 5);
    text(nextX(), 125, QStringLiteral("Total."), 8);
    text(5, 165, QStringLiteral("6."), 0, 8, Bold);
    step([&] { DrawFraction(15, 165, 8, QString(), 5, 0, sumSq, QStringLiteral("N"), Plain); });
    text(nextX(), 165, QStringLiteral("Variance."), 8);
    text(5, 220, QStringLiteral("7."), 0, 8, Bold);
    step([&] { DrawRootOfFraction(20, 220, 8, QString(), 5, 0, sumSq, QStringLiteral("N"), Plain); });
    text(120, 220, QStringLiteral("Standard Deviation."), 8);

    drawWorkedSheet(334, [&] {
        constexpr OleColor C = 9;
        text(20, 15, QStringLiteral("1. Total Values"), C, 8, Bold);
        double total = 0;
        for (int i = 1; i <= 12; ++i) {
            text(50, 12 * i + 20, twoDecimals(v[i]), C);
            total += v[i];
        }
        text(10, 190, QStringLiteral("Total = ") + twoDecimals(total), C);
        text(20, 220, QStringLiteral("2. Find mean"), C, 8, Bold);
        // The mean is rounded before use, so the deviations can be checked by hand from the
        // figures shown. A total of 67 gives 5.5833, taken as 5.58, and a value of 9 then deviates
        // by 3.42.
        const double m = platform::roundShown(total / 12, 2);
        step([&] {
            DrawFraction(10, 250, 8, QStringLiteral("Mean"), C, -1, twoDecimals(total), QStringLiteral("12"), Plain);
        });
        text(nextX(), 250, QStringLiteral(" = ") + keptTwoPlaces(total / 12), C);
        text(170, 15, QStringLiteral("3. Deviations"), C, 8, Bold);
        double squares[13] = {};
        for (int j = 1; j <= 12; ++j) {
            const int y = 12 * j + 20;
            // Both operands have at most two decimals; rounding again clears the tiny binary
            // remainder of the subtraction before it is squared.
            const double d = platform::roundShown(v[j] - m, 2);
            text(150, y, twoDecimals(v[j]), C);
            text(185, y, QStringLiteral(" - "), C);
            text(205, y, str(m), C);
            text(240, y, QStringLiteral(" = "), C);
            textRight(291, y, signedDeviation(d), C);
            squares[j] = d * d;
        }
        text(320, 15, QStringLiteral("4. Deviations") + Squared, C, 8, Bold);
        double sumSquares = 0;
        // A deviation has two decimals, so its square has at most four: shown
        // in full, the squares add up to the total shown.
        for (int i = 1; i <= 12; ++i) {
            textRight(370, 12 * i + 20, fourDecimals(squares[i]), C);
            sumSquares += squares[i];
        }
        // Clears the binary error gathered in adding the squares, so the variance is worked from
        // the same total that is printed.
        sumSquares = platform::roundShown(sumSquares, 4);
        text(320, 190, QStringLiteral("5. Totaled"), C, 8, Bold);
        text(320, 210, QStringLiteral("Total = ") + fourDecimals(sumSquares), C);
        text(200, 213, QStringLiteral("6. Variance"), C, 8, Bold);
        // Divides by the number of values, as formula 6 on the page does with N, and not by one
        // less. A total of 78.9168 gives 6.5764, shown as 6.58.
        const double variance = sumSquares / 12;
        step([&] { DrawFraction(200, 240, 8, QString(), C, 0, fourDecimals(sumSquares), QStringLiteral("12"), Plain); });
        text(nextX(), 240, QStringLiteral(" = ") + keptTwoPlaces(variance), C);
        text(200, 270, QStringLiteral("7. Standard Deviation"), C, 8, Bold);
        step([&] {
            DrawRootOfFraction(200, 300, 8, QString(), C, 0, fourDecimals(sumSquares), QStringLiteral("12"), Plain);
        });
        // The root is taken of the full variance, not of the rounded one shown: 6.5764 gives 2.56,
        // where 6.58 would give 2.57.
        text(nextX(), 300, QStringLiteral(" = ") + keptTwoPlaces(std::sqrt(variance)), C);
    });
}

}  // namespace tavimo
