// The key-driven pages of the computer hardware window: one key press on the
// serial port and on the serial and parallel transfer page, each of which
// redraws the whole page for the key (the redraws themselves are measured
// with every other sub-topic by the topic redraw benchmark).
#include "bench/benchsupport.h"
#include "topics/systems/computerhardware.h"
#include "topics/systems/computersystems.h"
#include "topics/systems/systemdevelopment.h"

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

// A click of the network button of the computer systems window: the next
// local area network, drawn.
void networkStep(benchmark::State& state) {
    auto* w = qobject_cast<ComputerSystems*>(benchsupport::openAtStandardSize(38));
    if (!w) {
        state.SkipWithError("position 38 opens no computer systems window");
        return;
    }
    for (auto _ : state) {
        w->Trigger(0).click();
        benchmark::DoNotOptimize(w->Picture1->drawn().size());
    }
    state.counters["items"] = static_cast<double>(w->Picture1->drawn().size());
}

BENCHMARK(networkStep)->Name("ComputerSystems_2_NetworkStep")->Unit(benchmark::kMillisecond);

// A view of a system development page, reached by `clicks` on the view button.
void developmentView(benchmark::State& state, int position, int clicks) {
    auto* w = qobject_cast<SystemDevelopment*>(benchsupport::openAtStandardSize(position));
    if (!w) {
        state.SkipWithError("the position opens no system development window");
        return;
    }
    for (int k = 0; k < clicks; ++k) w->Trigger(0).click();
    for (auto _ : state) {
        w->results();
        benchmark::DoNotOptimize(w->Picture1->drawn().size());
    }
    state.counters["items"] = static_cast<double>(w->Picture1->drawn().size());
}

BENCHMARK_CAPTURE(developmentView, SystemDevelopment_1_BookingExample, 51, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(developmentView, SystemDevelopment_2_RealTime, 52, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(developmentView, SystemDevelopment_2_Database, 52, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(developmentView, SystemDevelopment_2_TimeSharing, 52, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(developmentView, SystemDevelopment_4_Mini, 54, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(developmentView, SystemDevelopment_4_Mainframe, 54, 2)->Unit(benchmark::kMillisecond);

}  // namespace
