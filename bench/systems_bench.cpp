// The key-driven pages of the computer hardware window: one key press on the
// serial port and on the serial and parallel transfer page, each of which
// redraws the whole page for the key (the redraws themselves are measured
// with every other sub-topic by the topic redraw benchmark).
#include "bench/benchsupport.h"
#include "topics/systems/computerhardware.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tavimo;

void keyPress(benchmark::State& state, int position) {
    auto* w = qobject_cast<ComputerHardware*>(benchsupport::openAtStandardSize(position));
    if (!w) {
        state.SkipWithError("the position opens no computer hardware window");
        return;
    }
    int code = 'A';
    for (auto _ : state) {
        emit w->Picture1->KeyPress(code);
        code = code == 'Z' ? 'A' : code + 1;
        benchmark::DoNotOptimize(w->Picture1->drawn().size());
    }
    state.counters["items"] = static_cast<double>(w->Picture1->drawn().size());
}

BENCHMARK_CAPTURE(keyPress, ComputerHardware_9_SerialPort, 15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keyPress, ComputerHardware_10_SerialAndParallel, 16)->Unit(benchmark::kMillisecond);

}  // namespace
