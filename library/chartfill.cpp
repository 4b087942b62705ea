#include "library/chartfill.h"

#include "platform/classic.h"
#include "platform/runtimeerror.h"

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace tavimo {

namespace {

struct SeriesColour {
    int code;
    int red;
    int green;
    int blue;
};

// The chart colours of the colour codes. The other codes have no chart colour.
constexpr SeriesColour kSeriesColours[] = {
    {0, 0, 0, 0},       {1, 5, 13, 168},   {2, 65, 196, 57},  {3, 75, 129, 95},
    {4, 137, 3, 17},    {5, 139, 48, 169}, {6, 132, 134, 51}, {9, 38, 53, 242},
    {12, 255, 0, 0},    {15, 255, 255, 255},
};

std::optional<SeriesColour> seriesColour(int code) {
    for (const SeriesColour& c : kSeriesColours)
        if (c.code == code) return c;
    return std::nullopt;
}

// Rows from one category label (and tick) to the next for a row count.
int categoryStep(int rows) {
    int step = 1;
    if (rows > 20) step = platform::CInt(rows / 10.0);
    if (rows == 360) step = 90;
    return step;
}

// A fill's picture is taken when somebody asks for it or just before the
// chart changes or is shown, whichever comes first: most fills are never
// printed, and picturing a chart costs more than drawing a page. A new fill
// of the same chart replaces a picture nobody took; a chart that ends takes
// its untaken picture with it.
struct KeptPicture {
    QPointer<platform::ChartControl> chart;
    QImage picture;
    bool pending = false;
};

std::vector<KeptPicture>& store() {
    static std::vector<KeptPicture> pictures;
    return pictures;
}

struct LastPicture {
    QPointer<platform::ChartControl> chart;  // while its picture is pending
    QImage picture;
};

LastPicture& last() {
    static LastPicture picture;
    return picture;
}

// Takes the pending picture of `chart` now.
void settle(platform::ChartControl* chart) {
    chart->callBeforeNextChange({});
    QImage picture;
    bool taken = false;
    for (KeptPicture& kept : store()) {
        if (kept.chart.data() != chart || !kept.pending) continue;
        if (!taken) picture = chart->picture();
        taken = true;
        kept.picture = picture;
        kept.pending = false;
    }
    if (last().chart.data() == chart) {
        if (!taken) picture = chart->picture();
        last().picture = picture;
        last().chart = nullptr;
    }
}

// Drops the picture of an earlier fill of `chart` that nobody took: this fill
// replaces it.
void forgetUntakenPicture(platform::ChartControl& chart) {
    auto& pictures = store();
    const auto untaken = [&](const KeptPicture& kept) { return kept.chart == &chart && kept.pending; };
    if (std::none_of(pictures.begin(), pictures.end(), untaken)) return;
    chart.callBeforeNextChange({});
    std::erase_if(pictures, untaken);
    if (last().chart == &chart) last() = {};
}

}  // namespace

void FillChart(platform::ChartControl* chart, const platform::ChartTable& data,
               const platform::BoundedArray<std::int16_t>& colours, std::int16_t rows,
               std::int16_t columns, const QString& xTitle, const QString& yTitle) {
    if (!chart) throw platform::RuntimeError(91, QStringLiteral("Object variable not set"));
    forgetUntakenPicture(*chart);

    chart->setRowCount(rows);
    chart->setColumnCount(columns);
    chart->setAxisTitle(platform::ChartControl::AxisX, xTitle);
    chart->setAxisTitle(platform::ChartControl::AxisY, yTitle);

    const int seriesCount = chart->ColumnCount();
    for (int i = 1; i <= seriesCount; ++i) {
        if (const auto c = seriesColour(colours[i])) chart->setPenColor(i, c->red, c->green, c->blue);
    }

    const int step = categoryStep(chart->RowCount());
    chart->setCategoryScaleAuto(false);
    chart->setDivisionsPerLabel(step);
    chart->setDivisionsPerTick(step);
    chart->setLabelTick(true);

    chart->setChartData(data);
    KeepChartPicture(*chart);
}

void NextPowerOfTen(double value, double& result) {
    if (!(value >= 1)) {
        result = 1;
        return;
    }
    if (value < 10) {
        result = 10;
        return;
    }
    for (int k = 2; k <= 12; ++k) {
        const double power = std::pow(10.0, k);
        if (value < power) {
            result = power;
            return;
        }
    }
}

void KeepChartPicture(platform::ChartControl& chart) {
    // A picture still pending from an earlier fill of another chart stays
    // pending for that chart; this chart's earlier one is replaced.
    auto& pictures = store();
    std::erase_if(pictures, [&](const KeptPicture& kept) { return !kept.chart || kept.chart == &chart; });
    pictures.push_back({&chart, QImage(), true});
    last() = {&chart, QImage()};
    platform::ChartControl* kept = &chart;
    chart.callBeforeNextChange([kept] { settle(kept); });
}

QImage ChartPicture(const platform::ChartControl* chart) {
    if (!chart) return {};
    for (const KeptPicture& kept : store()) {
        if (!kept.chart || kept.chart.data() != chart) continue;
        if (kept.pending) settle(kept.chart.data());
        break;
    }
    for (const KeptPicture& kept : store())
        if (kept.chart && kept.chart.data() == chart) return kept.picture;
    return {};
}

QImage LastChartPicture() {
    if (last().chart) settle(last().chart.data());
    return last().picture;
}

void ClearChartPictures() {
    for (KeptPicture& kept : store())
        if (kept.pending && kept.chart) kept.chart->callBeforeNextChange({});
    if (last().chart) last().chart->callBeforeNextChange({});
    store().clear();
    last() = {};
}

}  // namespace tavimo
