// The computer hardware window's drawing outside `results`: one key press on
// the serial port and on the serial and parallel transfer page, each of which
// redraws the whole page for the key; one tick of the flat panel scan (which
// must stay well under its 2 ms interval) and of the CD-ROM/DVD track; a
// rotation of the mouse page's disk; a slider step of the colour mixing page,
// as a drag sends them. The redraws of every page themselves, the random
// video memory pages among them, are measured with every other sub-topic by
// the topic redraw benchmark.
#include "bench/benchsupport.h"
#include "platform/timer.h"
#include "topics/systems/computerhardware.h"
#include "topics/systems/computersystems.h"
#include "topics/systems/systemdevelopment.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tavimo;

ComputerHardware* openHardware(benchmark::State& state, int position) {
    auto* w = qobject_cast<ComputerHardware*>(benchsupport::openAtStandardSize(position));
    if (!w) state.SkipWithError("the position opens no computer hardware window");
    return w;
}

void keyPress(benchmark::State& state, int position) {
    ComputerHardware* w = openHardware(state, position);
    if (!w) return;
    int code = 'A';
    for (auto _ : state) {
        emit w->Picture1->KeyPress(code);
        code = code == 'Z' ? 'A' : code + 1;
        benchmark::DoNotOptimize(w->Picture1->drawn().size());
    }
    state.counters["items"] = static_cast<double>(w->Picture1->drawn().size());
}

// One tick of a page's timer, as the running timer gives them.
void timerTick(benchmark::State& state, int position, int timer) {
    ComputerHardware* w = openHardware(state, position);
    if (!w) return;
    platform::Timer* t = timer == 1 ? w->Timer1 : w->Timer2;
    for (auto _ : state) {
        t->fire();
        benchmark::DoNotOptimize(w->Picture1->drawn().size());
    }
    state.counters["items"] = static_cast<double>(w->Picture1->drawn().size());
}

// A click on a Trigger button, the page drawn over without a redraw.
void trigger(benchmark::State& state, int position, int index) {
    ComputerHardware* w = openHardware(state, position);
    if (!w) return;
    for (auto _ : state) {
        w->Trigger(index).click();
        benchmark::DoNotOptimize(w->Picture1->drawn().size());
    }
}

// A slider dragged one step at a time: every step redraws the page.
void sliderDrag(benchmark::State& state) {
    ComputerHardware* w = openHardware(state, 8);
    if (!w) return;
    int value = 0;
    for (auto _ : state) {
        w->Slider1(0).setValue(value);
        value = (value + 1) % 256;
        benchmark::DoNotOptimize(w->Picture1->drawn().size());
    }
}

BENCHMARK_CAPTURE(timerTick, ComputerHardware_3_FlatPanelScan, 9, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(timerTick, ComputerHardware_8_CdRomTrack, 14, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(trigger, ComputerHardware_1_RotateRight, 7, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(sliderDrag)->Name("ComputerHardware_2_SliderStep")->Unit(benchmark::kMillisecond);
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
