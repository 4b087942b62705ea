// The key-driven pages of the computer hardware window: one key press on the
// serial port and on the serial and parallel transfer page, each of which
// redraws the whole page for the key (the redraws themselves are measured
// with every other sub-topic by the topic redraw benchmark).
#include "app/topicwindows.h"
#include "library/shared.h"
#include "platform/form.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "topics/systems/computerhardware.h"
#include "topics/systems/computersystems.h"
#include "topics/systems/systemdevelopment.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tavimo;

// The window a contents position opens, from a fresh start at the standard size.
template <typename Window>
Window* openAt(int position) {
    resetLibraryState();
    resetShellState();
    installTopicWindows();
    setNonTopicFormBase(2);
    FontIncrement = 0;
    TopicWidth = StandardTopicWidth;
    TopicHeight = StandardTopicHeight;
    auto& contents = platform::instance<TavimoTreeIndex>();
    contents.TreeView1_NodeClick(contents.node(position - 1));
    return qobject_cast<Window*>(CurrentForm.data());
}

void keyPress(benchmark::State& state, int position) {
    auto* w = openAt<ComputerHardware>(position);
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
    auto* w = openAt<ComputerSystems>(38);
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
    auto* w = openAt<SystemDevelopment>(position);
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
