// The moving-average and seasonality pages of the data analysis window: each
// tables a series, works its example on Calcbox and charts the series in the
// graph window.
#include "library/arrows.h"
#include "library/chartfill.h"
#include "library/commandstring.h"
#include "library/format.h"
#include "library/formatexact.h"
#include "library/formula.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/chartcontrol.h"
#include "platform/classic.h"
#include "platform/form.h"
#include "platform/runtimeerror.h"
#include "platform/vbarray.h"
#include "shell/plotform.h"
#include "topics/statistics/dataanalysis.h"
#include "topics/statistics/dataanalysis_steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace tavimo {

namespace {

using namespace dataanalysis;

QString fv(double v) { return FormatValueExact(v); }

// The graph window, loaded hidden, with its caption and a cleared legend
// strip as CurrentPicture; the two legend texts are printed at the standard
// size whatever the zoom step. Null when the window cannot be had.
Plotform* prepareGraphWindow(const QString& caption, const QString& first, int firstX, OleColor firstColour,
                             const QString& second, int secondX, OleColor secondColour) {
    Plotform* plot = nullptr;
    step([&] { plot = &platform::instance<Plotform>(); });
    if (!plot) return nullptr;
    CurrentPicture = plot->Picture1;
    DrawYScale = 1;
    DrawXOffset = 0;
    step([&] { plot->setCaption(caption); });
    step([&] { plot->Picture1->Cls(); });
    const float zoom = FontIncrement;
    FontIncrement = 0;
    text(firstX, 2, first, firstColour);
    text(secondX, 2, second, secondColour);
    FontIncrement = static_cast<float>(platform::roundHalfEven(zoom));
    return plot;
}

// Two series against labelled rows: table(row, 1) the label, (row, 2) and
// (row, 3) the series, drawn in the colour codes given.
void fillTwoSeries(Plotform* plot, const platform::ChartTable& table, OleColor first, OleColor second, int rows,
                   const QString& xTitle) {
    if (!plot) return;
    step([&] {
        platform::BoundedArray<std::int16_t> colours{0, 3};
        colours[1] = static_cast<std::int16_t>(first);
        colours[2] = static_cast<std::int16_t>(second);
        CurrentForm = plot;
        FillChart(plot->MSChart1, table, colours, static_cast<std::int16_t>(rows), 3, xTitle, QStringLiteral("Data"));
    });
}

// Hundredths as the common number text writes them, with both places kept
// where the value they round goes on past them (`ends` false).
QString hundredthsText(long long hundredths, bool ends) {
    if (ends) return fv(fromHundredths(hundredths));
    const QString digits = QString::number(std::llabs(hundredths) / 100.0, 'f', 2);
    return hundredths < 0 ? QStringLiteral("(-") + digits + u')' : digits;
}

}  // namespace

// ---- Sub-topic 11 ---------------------------------------------------------------------

void DataAnalysis::DrawMovingAverage() {
    setPageCaption(QStringLiteral("Moving Average."));
    step([&] { Picture1->setToolTip(QString()); });
    step([&] { Trigger(0).setText(QStringLiteral("New Values")); });
    // The value buttons keep 5 <= P <= W - 10 and W <= 50; the bounds here
    // only keep every index inside the series whatever the fields hold.
    const int weeks = std::clamp(static_cast<int>(platform::roundHalfEven(WeekCount)), 1, 50);
    const int points = std::clamp(static_cast<int>(platform::roundHalfEven(AveragePoints)), 1, weeks);
    const double W = weeks;
    const double P = points;

    ReseedFromClock();
    for (int i = 0; i <= weeks; ++i) WeeklyData[i] = 25 * static_cast<double>(RandomNumber()) + i / W;

    text(50, 5, QStringLiteral("Week"), 9, 8, Bold);
    text(115, 5, QStringLiteral("Data"), 1, 8, Bold);
    text(180, 5, QStringLiteral("Sum"), 12, 8, Bold);
    text(237, 5, QStringLiteral("Moving"), 2, 8, Bold);
    text(237, 17, QStringLiteral("average"), 2, 8, Bold);
    // The table shows the weeks that fit on the page; a longer series ends
    // with a line saying how many more weeks the graph carries.
    constexpr int RowsThatFit = 23;
    const int shown = weeks > RowsThatFit ? RowsThatFit - 1 : weeks;
    if (shown < weeks)
        text(50, 12 * (shown + 1) + 20,
             QStringLiteral("... and ") + fv(weeks - shown) + QStringLiteral(" more weeks, shown in the graph."), 9);
    // The table and the example work on the data as shown, in whole
    // hundredths: a run's sum is the sum of its shown data, and its average
    // that sum over P to two decimals, halves away from zero.
    std::array<long long, 51> data{};
    for (int i = 0; i <= weeks; ++i) data[static_cast<std::size_t>(i)] = hundredthsOf(WeeklyData[i]);
    for (int i = 1; i <= shown; ++i) {
        textRight(70, 12 * i + 20, fv(i), 9);
        textRight(140, 12 * i + 20, shortest(fromHundredths(data[static_cast<std::size_t>(i)])), 1);
    }

    // Run sums S(i) of weeks i - P + 1 to i; the chart's series carries each
    // average of the series itself on the middle week of its run (the
    // earlier one for an even P).
    std::array<long long, 51> sums{};
    std::array<std::optional<double>, 51> averaged{};  // none where no run of P weeks centres
    for (int i = points; i <= weeks; ++i) {
        double s = 0;
        long long shownSum = 0;
        for (int k = i - points + 1; k <= i; ++k) {
            s += WeeklyData[k];
            shownSum += data[static_cast<std::size_t>(k)];
        }
        sums[static_cast<std::size_t>(i)] = shownSum;
        averaged[static_cast<std::size_t>(i - points / 2)] = s / P;
        if (i <= shown) textRight(205, 12 * i + 20, shortest(fromHundredths(shownSum)), 12);
        // The average stands against the middle of its run: on the middle
        // week's row for an odd P, halfway between the two for an even P.
        const double row = i - (points - 1) / 2.0;
        const double y = 12.0 * row + 20;
        // An average keeps its two places unless it ends there: 70.01 / 5
        // is 14.002, "14.00".
        if (row <= shown)
            textRight(270, static_cast<int>(platform::roundHalfEven(y)),
                      keptHundredths(divideRounded(shownSum, points), shownSum % points == 0), 2);
    }

    // The first run marked beside the table, when the table shows all of it.
    if (points <= shown) {
        step([&] { DrawRightBrace(220, 34, platform::CInt(6.0 * points - 18), 2, QString(), QString(), QString(), 0); });
        step([&] {
            DrawVerticalDimension(160, 12 * P + 18, 6 * P - 15, 12, 0, fv(P) + QStringLiteral(" weeks"), -1, 0);
        });
        text(153, 12 * points + 17, QStringLiteral(" = "), 12, 8, Bold);
    }

    // The example week lies from P + 1 to W, so week w - 1 has a run sum.
    DrawXOffset = 100;
    text(280, 105, QStringLiteral("Example."), 6, 10, Bold, 1);
    int w = points + 1;
    step([&] { w = platform::CInt(points + 1 + static_cast<double>(weeks - points - 1) * RandomNumber()); });
    w = std::clamp(w, std::min(points + 1, weeks), weeks);
    ExampleWeek = static_cast<std::int16_t>(w);
    text(280, 130, QStringLiteral("Sum for week ") + fv(w) + QStringLiteral(" = Sum for wk.") + fv(w - 1), 6);
    text(280, 145, QStringLiteral("+ (Data wk. ") + fv(w) + QStringLiteral(" - Data wk. ") + fv(w - points) + u')', 6);
    const auto hundredths = [](const std::array<long long, 51>& a, int i) {
        return fromHundredths(a[static_cast<std::size_t>(i)]);
    };
    text(280, 160, QStringLiteral(" = ") + fv(hundredths(sums, w)), 6);

    drawWorkedSheet(148, [&] {
        text(10, 25,
             QStringLiteral("Sum for week ") + fv(w) + QStringLiteral(" = ") + fv(hundredths(sums, w - 1)) +
                 QStringLiteral(" + (") + fv(hundredths(data, w)) + QStringLiteral(" - ") +
                 fv(hundredths(data, w - points)) + QStringLiteral(") = ") + fv(hundredths(sums, w)),
             9);
    });

    Plotform* plot = prepareGraphWindow(Caption(), QStringLiteral("Weekly data"), 100, 1,
                                        QStringLiteral("Moving average"), 240, 2);
    // Weeks 1 to W as the table lists them; the average line stands only on
    // the weeks a run of P weeks centres on, with a gap before and after.
    platform::ChartTable table(weeks - 1, 3);
    for (int i = 1; i <= weeks; ++i) {
        table(i - 1, 1) = platform::Str(static_cast<double>(i));
        table(i - 1, 2) = WeeklyData[i];
        if (averaged[static_cast<std::size_t>(i)]) table(i - 1, 3) = *averaged[static_cast<std::size_t>(i)];
    }
    fillTwoSeries(plot, table, 1, 2, weeks, QStringLiteral("Weeks"));
}

// ---- Sub-topic 12 ---------------------------------------------------------------------

void DataAnalysis::DrawSeasonality() {
    setPageCaption(QStringLiteral("Seasonality."));
    const int n = std::clamp(static_cast<int>(platform::roundHalfEven(QuarterCount)), 1, 16);
    const auto quarterOf = [](int i) { return i % 4 + 1; };

    for (int i = 0; i < n; ++i) {
        QuarterNumber = quarterOf(i);
        QuarterlyData[i] = platform::roundShown(static_cast<double>(RandomNumber()) * QuarterNumber, 2);
    }

    const QString headings[8] = {QStringLiteral("Year"),         QStringLiteral("Qtr."),
                                 QStringLiteral("Data 'Y'"),     QStringLiteral("Quarters 'X'"),
                                 QStringLiteral("X ") + Times + QStringLiteral(" Y"),
                                 QStringLiteral("X") + Squared,  QStringLiteral("Trend 't'"),
                                 QStringLiteral("Deviations 'Y - t'")};
    const int headingX[8] = {26, 91, 143, 212, 331, 416, 494, 559};
    const OleColor colours[8] = {9, 1, 12, 5, 4, 2, 3, 6};
    for (int c = 0; c < 8; ++c) text(headingX[c], 5, headings[c], colours[c], 8, Bold);

    // Every figure is worked exactly from the data as shown, in whole
    // hundredths (X and X squared are whole numbers).
    long long data[26] = {};
    long long sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    for (int i = 0; i < n; ++i) {
        const int y = 12 * i + 22;
        data[i] = hundredthsOf(QuarterlyData[i]);
        if (quarterOf(i) == 1) text(26, y, QStringLiteral("200") + QString::number(i / 4), 9);
        text(97, y, fv(quarterOf(i)), 1);
        textRight(175, y, shortest(fromHundredths(data[i])), 12);
        textRight(260, y, fv(i), 5);
        textRight(364, y, shortest(fromHundredths(i * data[i])), 4);
        textRight(429, y, fv(i * i), 2);
        sumX += i;
        sumY += data[i];
        sumXY += i * data[i];
        sumXX += static_cast<long long>(i) * i;
    }
    const int sumRow = 12 * n + 32;
    textRight(175, sumRow, shortest(fromHundredths(sumY)), 12);
    textRight(260, sumRow, fv(sumX), 5);
    textRight(364, sumRow, shortest(fromHundredths(sumXY)), 4);
    textRight(429, sumRow, fv(sumXX), 2);
    step([&] { DrawSigma(91, 12 * n + 34, 0); });

    // Least squares: m to two decimals first, c worked from that m, each
    // rounded halves away from zero.
    const long long divisor = n * sumXX - sumX * sumX;
    const long long mHundredths = divisor == 0 ? 0 : divideRounded(n * sumXY - sumX * sumY, divisor);
    const long long cHundredths = divideRounded(sumY - mHundredths * sumX, n);
    // m and c keep their two places unless they end there: a slope of -0.004
    // is "0.00", not "0", which would claim it none.
    const QString mText = hundredthsText(mHundredths, divisor == 0 || (n * sumXY - sumX * sumY) % divisor == 0);
    const QString cText = hundredthsText(cHundredths, n == 0 || (sumY - mHundredths * sumX) % n == 0);
    long long deviationHundredths[26] = {};
    double trend[26] = {}, deviation[26] = {};
    for (int i = 0; i < n; ++i) {
        const long long t = mHundredths * i + cHundredths;
        deviationHundredths[i] = data[i] - t;
        trend[i] = fromHundredths(t);
        deviation[i] = fromHundredths(deviationHundredths[i]);
        textRight(533, 12 * i + 22, shortest(trend[i]), 3);
        textRight(637, 12 * i + 22, shortest(deviation[i]), 6);
    }

    text(220, 245, QStringLiteral("Trend line 't' = mx + c"), 3);
    ReseedFromClock();
    const int q = std::clamp(static_cast<int>(std::floor(4.0 * RandomNumber())), 0, 3);
    QuarterNumber = q;
    const double example = fromHundredths(mHundredths * q + cHundredths);
    text(420, 245,
         QStringLiteral("Year 2000, Qrt.") + fv(q + 1) + QStringLiteral(" = m ") + Times +
             QStringLiteral(" x + c = ") + shortest(example),
         3);
    text(20, 265, QStringLiteral("where"), 0);
    step([&] {
        DrawFraction(20, 290, 8, QStringLiteral("m"), 0, -1,
                     QStringLiteral("(N ") + Times + QStringLiteral(" SUM( X ") + Times +
                         QStringLiteral(" Y)) - (SUM(X) ") + Times + QStringLiteral(" SUM(Y))"),
                     QStringLiteral("(N ") + Times + QStringLiteral(" SUM(X") + Squared +
                         QStringLiteral(") - (SUM(X))") + Squared + u')',
                     Plain);
    });
    text(nextX(), 290, QStringLiteral(" = ") + mText, 0);
    // A long m moves "and" and the fraction for c along to keep clear of it.
    const int shift = std::max(0, nextX(6) - 345);
    text(345 + shift, 290, QStringLiteral("and"), 0);
    step([&] {
        DrawFraction(385 + shift, 290, 8, QStringLiteral("c = "), 0, 0,
                     QStringLiteral("SUM(Y) - m ") + Times + QStringLiteral(" SUM(X)"), QStringLiteral("N"), Plain);
    });
    text(nextX(), 290, QStringLiteral(" = ") + cText, 0);

    drawWorkedSheet(300, [&] {
        constexpr OleColor C = 9;
        const QString nText = fv(n);
        step([&] {
            DrawFraction(10, 35, 8, QStringLiteral("m"), C, -1,
                         u'(' + nText + u' ' + Times + u' ' + fv(fromHundredths(sumXY)) + QStringLiteral(" ) - ( ") +
                             fv(sumX) + u' ' + Times + u' ' + fv(fromHundredths(sumY)) +
                             QStringLiteral(" )"),
                         u'(' + nText + u' ' + Times + u' ' + fv(sumXX) + QStringLiteral(") - ") +
                             fv(sumX) + Squared,
                         Plain);
        });
        text(nextX(), 35, QStringLiteral(" = ") + mText, C);
        step([&] {
            DrawFraction(10, 75, 8, QStringLiteral("c"), C, -1,
                         u' ' + fv(fromHundredths(sumY)) + QStringLiteral(" - (") + mText + u' ' + Times + u' ' +
                             fv(sumX) + u')',
                         nText,
                         Plain);
        });
        text(nextX(), 75, QStringLiteral(" = ") + cText, C);
        text(10, 100, QStringLiteral("Example."), C);
        text(10, 120,
             QStringLiteral("Year 2000, Qrt.") + fv(q + 1) + QStringLiteral(" = ") + mText + u' ' + Times + u' ' + fv(q) +
                 QStringLiteral(" + ") + cText + QStringLiteral(" = ") + shortest(example),
             C);
        text(95, 148, QStringLiteral("Deviations 'Y - t' are the quarterly correction factors."), C);
        for (int k = 1; k <= 4; ++k) text(100 * k + 35, 165, QStringLiteral("Qrt.") + fv(k), C);
        // A quarter's average of the deviations listed, exact until shown.
        long long totals[5] = {};
        int counts[5] = {};
        int year = 0;
        for (int i = 0; i < n; ++i) {
            year = i / 4;
            const int k = quarterOf(i);
            const int y = 15 * year + 180;
            if (k == 1) text(15, y, QStringLiteral("200") + QString::number(year), C);
            textRight(100 * k + 70, y, fv(deviation[i]), C);
            totals[k] += deviationHundredths[i];
            ++counts[k];
        }
        text(15, 15 * year + 200, QStringLiteral("Qrt. Avg."), C);
        for (int k = 1; k <= 4; ++k)
            if (counts[k] > 0)
                textRight(100 * k + 70, 15 * year + 200,
                          hundredthsText(divideRounded(totals[k], counts[k]), totals[k] % counts[k] == 0), C);
        text(200, 15 * year + 220, QStringLiteral("(seasonal correction factors)"), C);
    });

    Plotform* plot = prepareGraphWindow(Caption(), QStringLiteral("Trend line"), 50, 3, QStringLiteral("Deviations"),
                                        250, 6);
    platform::ChartTable table(n - 1, 3);
    for (int i = 0; i < n; ++i) {
        table(i, 1) = platform::Str(static_cast<double>(quarterOf(i)));
        table(i, 2) = deviation[i];
        table(i, 3) = trend[i];
    }
    fillTwoSeries(plot, table, 6, 3, n, QStringLiteral("Quarters"));
}

}  // namespace tavimo
