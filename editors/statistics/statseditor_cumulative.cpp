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
    const float half = static_cast<float>(platform::Val(Values1[0]->text()) - platform::Val(Values[0]->text()) + 1) / 2;
    std::array<std::int32_t, Rows> count{};
    std::array<float, Rows> middle{};
    for (int i = 0; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        count[r] = std::max<std::int32_t>(
            0, static_cast<std::int32_t>(platform::roundHalfEven(platform::Val(Freq[r]->text()))));
        middle[r] = static_cast<float>(platform::Val(Values[r]->text())) + half;
        v.total += count[r];
    }
    // The observation list holds each class's middle value once for every
    // observation of the class, numbered from 1; a place is read off it
    // without building it.
    auto observation = [&](std::int64_t place) -> std::optional<float> {
        if (place < 1 || place > v.total) return std::nullopt;
        std::int64_t seen = 0;
        for (int i = 0; i <= n; ++i) {
            seen += count[static_cast<std::size_t>(i)];
            if (place <= seen) return middle[static_cast<std::size_t>(i)];
        }
        return std::nullopt;
    };
    auto place = [&](double share) { return static_cast<std::int64_t>(platform::roundHalfEven(v.total * share)); };
    v.lowest = observation(1);
    v.lowerQuartile = observation(place(0.25));
    v.median = observation(place(0.5));
    v.upperQuartile = observation(place(0.75));
    v.highest = observation(v.total);
    return v;
}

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

    // The box plot, centred on the median at x 300. A value that could not be
    // formed counts as 0 and then so does the scale K.
    const bool complete = v.lowest && v.lowerQuartile && v.median && v.upperQuartile && v.highest;
    const double sum = complete ? double(*v.highest + *v.upperQuartile + *v.median + *v.lowerQuartile + *v.lowest) : 0;
    const double K = complete && sum != 0 ? 1100.0 / sum : 0.0;
    auto scaled = [&](const std::optional<float>& value) { return value ? K * *value : 0.0; };
    const double l = scaled(v.lowest), q1s = scaled(v.lowerQuartile), m = scaled(v.median),
                 q3s = scaled(v.upperQuartile), hs = scaled(v.highest);
    const double xQ1 = 300 - (m - q1s);
    const double xL = xQ1 - (q1s - l);
    const double xQ3 = xQ1 + (q3s - q1s);
    const double xH = xQ3 + (hs - q3s);
    const QString lowestCaption = Values[0]->text();
    const QString highestCaption = Values1[static_cast<std::size_t>(n)]->text();

    step([&] { PrintText(150, 32, QStringLiteral("Box Plot diagram"), Green, 8, Plain, 1); });
    step([&] { DrawLine(0, float(xQ1), 70, -1, float(xL), 70, Green, QString()); });
    step([&] { DrawLine(0, float(xL), 60, 0, 0, 40, Grey, QString()); });
    step([&] { PrintTextCentred(whole(xL), 103, QStringLiteral("Lowest value ") + lowestCaption, Grey, 7, Plain); });
    step([&] { DrawLine(0, float(xQ1), 50, 0, float(q3s - q1s), 40, Green, QStringLiteral("B")); });
    if (v.lowerQuartile)
        step([&] {
            PrintTextRight(whole(xQ1), 93, QStringLiteral("Lower Quartile") + platform::Str(*v.lowerQuartile), Grey, 7,
                           Plain);
        });
    step([&] { DrawLine(2, 300, 103, 0, 0, -55, Grey, QString()); });
    if (v.median)
        step([&] { PrintTextCentred(300, 106, QStringLiteral("Median") + platform::Str(*v.median), Grey, 7, Plain); });
    step([&] { DrawLine(0, float(xQ3), 70, -1, float(xH), 70, Green, QString()); });
    if (v.upperQuartile)
        step([&] {
            PrintText(whole(xQ3), 93, QStringLiteral("Upper Quartile") + platform::Str(*v.upperQuartile), Grey, 7,
                      Plain);
        });
    step([&] { DrawLine(0, float(xH), 60, 0, 0, 40, Grey, QString()); });
    step([&] { PrintTextCentred(whole(xH), 103, QStringLiteral("Highest value ") + highestCaption, Grey, 7, Plain); });

    // The polygon: N stands at y 50; with no observations every point lies on the axis.
    const double kc = total > 0 ? 350.0 / total : 0.0;
    step([&] { PrintText(5, 2, QStringLiteral("Cumulative Frequency"), 0, 8, Bold); });
    step([&] { DrawCommandString(50, 30, QStringLiteral("c0 d370 r520")); });
    // Each label stands at the height of its value: i tenths of N at 400 - 35 i.
    for (int i = 0; i <= 10; ++i)
        step([&] { PrintTextRight(45, 395 - 35 * i, FormatValue(static_cast<float>(i * double(total) / 10)), 0, 8, Plain); });
    const double xs = 480.0 / n;
    const int size = n <= 10 ? 8 : 6;
    for (int i = 0; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const double x1 = 50 + i * xs;
        const double y1 = 400 - cumulative[r] * kc;
        double x2 = 50 + (i + 1) * xs;
        double y2 = 400 - cumulative[r + 1] * kc;
        if (i == n) {
            x2 = x1;
            y2 = y1;
        }
        step([&] { PrintTextCentred(whole(x1), 410, platform::numberText(ValueToArray[r]), 0, size, Plain); });
        step([&] { DrawLine(0, float(x1), float(y1), -1, float(x2), float(y2), 12, QString()); });
        step([&] { DrawLine(0, float(x1), 400, 0, 0, 5, 0, QString()); });
        step([&] { DrawLargeDot(whole(x1), whole(y1), 9); });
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
        step([&] { PrintText(460, 270, QStringLiteral("Lower Quartile =") + platform::Str(*v.lowerQuartile), 0, 8, Plain); });
    if (v.median) step([&] { PrintText(460, 290, QStringLiteral("Median =") + platform::Str(*v.median), 0, 8, Plain); });
    if (v.upperQuartile)
        step([&] { PrintText(460, 310, QStringLiteral("Upper Quartile =") + platform::Str(*v.upperQuartile), 0, 8, Plain); });
    step([&] { PrintText(460, 330, QStringLiteral("Highest value = ") + highestCaption, 0, 8, Plain); });
}

}  // namespace tavimo
