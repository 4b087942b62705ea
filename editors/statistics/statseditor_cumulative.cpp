// Chart kind 5 of the statistics editor: the box plot of the lowest value,
// the quartiles, the median and the highest value, the cumulative frequency
// polygon below it, the table of cumulative frequencies and the five values.
#include "editors/statistics/statseditor.h"

#include "library/commandstring.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"

#include <cmath>

namespace tavimo {

namespace {

constexpr int Bold = -1;
constexpr int Plain = 0;
constexpr OleColor Green = 2;
constexpr OleColor Grey = 8;

template <class F>
void step(F&& f) {
    platform::ignoreErrors(std::forward<F>(f));
}

int whole(double v) { return static_cast<int>(platform::roundHalfEven(v)); }

}  // namespace

BoxPlotValues StatsEditor::boxPlotValues() const {
    BoxPlotValues v;
    const int n = std::min(LastRow, Rows - 1);
    std::array<std::int32_t, Rows> count{};
    for (int i = 0; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        count[r] = std::max<std::int32_t>(
            0, static_cast<std::int32_t>(platform::roundHalfEven(platform::Val(Freq[r]->text()))));
        v.total += count[r];
    }
    // The classes follow on from one another, so the boundary between two of
    // them lies halfway between the one's upper limit and the next one's
    // lower limit (5.5 between 1 to 5 and 6 to 10).
    const double x1 = platform::Val(Values[0]->text()), x2 = platform::Val(Values1[0]->text());
    const double gap = n >= 1 ? platform::Val(Values[1]->text()) - x2 : 1;
    v.lowerBoundary = x1 - gap / 2;
    v.width = x2 - x1 + gap;
    if (v.total <= 0) return v;

    for (int i = 0; i <= n; ++i)
        if (count[static_cast<std::size_t>(i)] > 0) {
            v.lowestRow = i;
            break;
        }
    for (int i = n; i >= 0; --i)
        if (count[static_cast<std::size_t>(i)] > 0) {
            v.highestRow = i;
            break;
        }
    v.lowest = platform::Val(Values[static_cast<std::size_t>(v.lowestRow)]->text());
    v.highest = platform::Val(Values1[static_cast<std::size_t>(v.highestRow)]->text());
    // The value at a cumulative frequency: found in the first class that
    // reaches it, as far into the class as the frequency still needed.
    const auto at = [&](double position) {
        double before = 0;
        for (int i = 0; i <= n; ++i) {
            const double f = count[static_cast<std::size_t>(i)];
            if (f > 0 && before + f >= position)
                return v.lowerBoundary + v.width * (i + (position - before) / f);
            before += f;
        }
        return v.lowerBoundary + v.width * (n + 1);
    };
    v.lowerQuartile = at(v.total / 4.0);
    v.median = at(v.total / 2.0);
    v.upperQuartile = at(v.total * 3 / 4.0);
    return v;
}

namespace {

// A value read from the chart, to two decimals.
QString reading(double v) { return platform::Str(platform::Round(v, 2)); }

}  // namespace

void StatsEditor::DrawCumulativePolygon() {
    step([&] { chartCaption(); });
    const int n = std::min(LastRow, Rows - 1);
    std::array<std::int32_t, Rows + 1> cumulative{};
    std::int32_t running = 0;
    for (int i = 0; i <= n; ++i) {
        running += FrequencyArray[static_cast<std::size_t>(i)];
        cumulative[static_cast<std::size_t>(i)] = running;
    }
    const std::int32_t total = cumulative[static_cast<std::size_t>(n)];
    const BoxPlotValues v = boxPlotValues();

    // The polygon's horizontal scale: the lower boundary of the first class
    // at the origin and the upper boundary of class i at 50 + (i + 1) xs.
    const double xs = 480.0 / (n + 1);
    const auto xOf = [&](double value) { return v.width != 0 ? 50 + (value - v.lowerBoundary) / v.width * xs : 50.0; };

    // The box plot on the polygon's scale, so its values stand over the
    // places where the polygon reaches them.
    const QString lowestCaption = Values[static_cast<std::size_t>(v.lowestRow)]->text();
    const QString highestCaption = Values1[static_cast<std::size_t>(v.total > 0 ? v.highestRow : n)]->text();
    step([&] { PrintText(150, 32, QStringLiteral("Box Plot diagram"), Green, 8, Plain, 1); });
    if (v.lowest && v.lowerQuartile && v.median && v.upperQuartile && v.highest) {
        const double xL = xOf(*v.lowest), xQ1 = xOf(*v.lowerQuartile), xM = xOf(*v.median),
                     xQ3 = xOf(*v.upperQuartile), xH = xOf(*v.highest);
        step([&] { DrawLine(0, float(xQ1), 70, -1, float(xL), 70, Green, QString()); });
        step([&] { DrawLine(0, float(xL), 60, 0, 0, 40, Grey, QString()); });
        step([&] { PrintTextCentred(whole(xL), 103, QStringLiteral("Lowest value ") + lowestCaption, Grey, 7, Plain); });
        step([&] { DrawLine(0, float(xQ1), 50, 0, float(xQ3 - xQ1), 40, Green, QStringLiteral("B")); });
        step([&] {
            PrintTextRight(whole(xQ1), 93, QStringLiteral("Lower Quartile") + reading(*v.lowerQuartile), Grey, 7, Plain);
        });
        step([&] { DrawLine(2, float(xM), 103, 0, 0, -55, Grey, QString()); });
        step([&] { PrintTextCentred(whole(xM), 106, QStringLiteral("Median") + reading(*v.median), Grey, 7, Plain); });
        step([&] { DrawLine(0, float(xQ3), 70, -1, float(xH), 70, Green, QString()); });
        step([&] { PrintText(whole(xQ3), 93, QStringLiteral("Upper Quartile") + reading(*v.upperQuartile), Grey, 7, Plain); });
        step([&] { DrawLine(0, float(xH), 60, 0, 0, 40, Grey, QString()); });
        step([&] { PrintTextCentred(whole(xH), 103, QStringLiteral("Highest value ") + highestCaption, Grey, 7, Plain); });
    }

    // The polygon: from 0 at the first class's lower boundary up through the
    // cumulative frequency at each class's upper boundary; N stands at y 50.
    // With no observations every point lies on the axis.
    const double kc = total > 0 ? 350.0 / total : 0.0;
    step([&] { PrintText(5, 2, QStringLiteral("Cumulative Frequency"), 0, 8, Bold); });
    step([&] { DrawCommandString(50, 30, QStringLiteral("c0 d370 r520")); });
    // Each label stands at the height of its value: i tenths of N at 400 - 35 i.
    for (int i = 0; i <= 10; ++i)
        step([&] { PrintTextRight(45, 395 - 35 * i, FormatValue(static_cast<float>(i * double(total) / 10)), 0, 8, Plain); });
    const int size = n <= 10 ? 8 : 6;
    for (int j = 0; j <= n + 1; ++j) {
        const double x = 50 + j * xs;
        const double y = 400 - (j == 0 ? 0 : cumulative[static_cast<std::size_t>(j - 1)]) * kc;
        const double boundary = v.lowerBoundary + j * v.width;
        step([&] { PrintTextCentred(whole(x), 410, platform::numberText(static_cast<float>(boundary)), 0, size, Plain); });
        if (j <= n) {
            const double yNext = 400 - cumulative[static_cast<std::size_t>(j)] * kc;
            step([&] { DrawLine(0, float(x), float(y), -1, float(x + xs), float(yNext), 12, QString()); });
        }
        step([&] { DrawLine(0, float(x), 400, 0, 0, 5, 0, QString()); });
        step([&] { DrawLargeDot(whole(x), whole(y), 9); });
    }
    step([&] { PrintTextCentred(300, 427, QStringLiteral("Class range x1 to x2"), 0, 8, Bold); });

    // The table of cumulative frequencies, all 16 rows.
    step([&] { PrintText(350, 139, QStringLiteral("Cumulative Frequency"), 0, 8, Plain, 1); });
    std::int32_t tableTotal = 0;
    for (int i = 0; i < Rows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        tableTotal += FrequencyArray[r];
        const int y = 158 + 15 * i;
        step([&] { PrintTextRight(370, y, platform::Str(static_cast<double>(tableTotal)), 0, 8, Plain); });
        step([&] { PrintText(390, y, QStringLiteral("<="), 0, 10, Plain); });
        step([&] { PrintText(410, y, platform::numberText(ValueToArray[r]), 0, 8, Plain); });
    }

    // The five values.
    step([&] { PrintText(460, 250, QStringLiteral("Lowest value = ") + lowestCaption, 0, 8, Plain); });
    if (v.lowerQuartile)
        step([&] { PrintText(460, 270, QStringLiteral("Lower Quartile =") + reading(*v.lowerQuartile), 0, 8, Plain); });
    if (v.median) step([&] { PrintText(460, 290, QStringLiteral("Median =") + reading(*v.median), 0, 8, Plain); });
    if (v.upperQuartile)
        step([&] { PrintText(460, 310, QStringLiteral("Upper Quartile =") + reading(*v.upperQuartile), 0, 8, Plain); });
    step([&] { PrintText(460, 330, QStringLiteral("Highest value = ") + highestCaption, 0, 8, Plain); });
}

}  // namespace tavimo
