// Formatting and drawing throughput of the library.
#include "library/draw.h"
#include "library/format.h"
#include "library/shared.h"
#include "library/text.h"

#include <benchmark/benchmark.h>

namespace {

// A million values through the unit formatters, spread over every range.
void BM_UnitFormatters(benchmark::State& state) {
    std::vector<double> values;
    values.reserve(1000);
    for (int i = 0; i < 1000; ++i) values.push_back(std::pow(10.0, (i % 30) - 12.0) * (1 + i % 7));
    for (auto _ : state) {
        qsizetype chars = 0;
        for (int round = 0; round < 1000 / 10; ++round) {
            for (double v : values) {
                switch (round % 10) {
                case 0: chars += tavimo::FormatResistance(v).size(); break;
                case 1: chars += tavimo::FormatCapacitance(v).size(); break;
                case 2: chars += tavimo::FormatTime(v).size(); break;
                case 3: chars += tavimo::FormatVoltage(v).size(); break;
                case 4: chars += tavimo::FormatCurrent(v).size(); break;
                case 5: chars += tavimo::FormatFrequency(v).size(); break;
                case 6: chars += tavimo::FormatPower(v).size(); break;
                case 7: chars += tavimo::FormatInductance(v).size(); break;
                case 8: chars += tavimo::FormatValue(v).size(); break;
                default: chars += tavimo::FormatBytes(v).size(); break;
                }
            }
        }
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_UnitFormatters)->Unit(benchmark::kMillisecond);

// Ten thousand primitives (lines, boxes, circles, texts) on a topic-sized surface.
void BM_Primitives(benchmark::State& state) {
    platform::PictureBox box;
    box.resize(725, 420);
    box.setScale(701, 405);
    tavimo::resetLibraryState();
    tavimo::CurrentPicture = &box;
    tavimo::DrawYScale = 1.28f;
    for (auto _ : state) {
        box.Cls();
        for (int i = 0; i < 2500; ++i) {
            const float x = static_cast<float>(i % 650);
            const float y = static_cast<float>(i % 300);
            tavimo::DrawLine(12, x, y, -1, x + 40, y + 20, i % 16, QString());
            tavimo::DrawLine(0, x, y, 0, 30, 15, i % 16, QStringLiteral("B"));
            tavimo::DrawCircle(-3, x + 10, y + 10, 4, 12);
            tavimo::PrintText(static_cast<int>(x), static_cast<int>(y), QStringLiteral("4.70k"), 0, 8, 0);
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    tavimo::resetLibraryState();
}
BENCHMARK(BM_Primitives)->Unit(benchmark::kMillisecond);

}  // namespace
