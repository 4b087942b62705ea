// The clicks of the probability pages of the data analysis window that draw
// without a full redraw: a spin of the addition-law pointer, which draws
// straight onto the page (each series of eight spins is started again with
// "New Balls", which redraws the page and is timed with the spins). The
// redraws of the pages themselves are measured with every other sub-topic
// by the topic redraw benchmark.
#include "bench/benchsupport.h"
#include "topics/statistics/dataanalysis.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tavimo;

void spinPointer(benchmark::State& state) {
    auto* w = qobject_cast<DataAnalysis*>(benchsupport::openAtStandardSize(104));
    if (!w) {
        state.SkipWithError("position 104 opens no data analysis window");
        return;
    }
    for (auto _ : state) {
        if (w->SpinCount >= 8) w->Trigger_Click(1);
        w->Trigger_Click(0);
        benchmark::DoNotOptimize(w->Picture1->drawn().size());
    }
    state.counters["items"] = static_cast<double>(w->Picture1->drawn().size());
}

BENCHMARK(spinPointer)->Name("DataAnalysis_4_PointerSpin")->Unit(benchmark::kMillisecond);

}  // namespace
