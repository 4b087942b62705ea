// The cost of the program's own pictures at start-up: the toolbar icons, the
// program icon and the title picture.
#include "shell/artwork.h"

#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

using namespace tavimo;

void ToolbarIcons(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 1; i <= 7; ++i) {
            const QIcon icon = toolbarIcon(i);
            benchmark::DoNotOptimize(icon.pixmap(24).cacheKey());
        }
    }
}
BENCHMARK(ToolbarIcons)->Unit(benchmark::kMicrosecond);

void ProgramIcon(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(programIcon().pixmap(32).cacheKey());
}
BENCHMARK(ProgramIcon)->Unit(benchmark::kMicrosecond);

void TitlePicture(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(titlePicture(QSize(596, 379)).cacheKey());
}
BENCHMARK(TitlePicture)->Unit(benchmark::kMicrosecond);

}  // namespace
