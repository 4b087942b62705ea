// The redraw (`results`) of every sub-topic of every topic window that is
// built, at the standard size and at the largest zoom step. A window that
// gets its factory in the table of topic windows is measured here without
// further work; a redraw should stay well inside one 60 Hz frame (16 ms).
// rss_MB is the process's resident memory after the runs: a page whose
// redraws grow a surface shows there (and the memory limit of the benchmark
// program stops it). OpenWindow times the opening of each window from the
// contents, as a first click on one of its positions does.
#include "app/topicwindows.h"
#include "library/shared.h"
#include "platform/form.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "shell/topictable.h"
#include "shell/topicwindow.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

using namespace tavimo;

enum class Zoom { Standard, Largest };

void startOnce() {
    static bool started = false;
    if (!started) {
        started = true;
        resetLibraryState();
        resetShellState();
        installTopicWindows();
        setNonTopicFormBase(2);
    }
}

// The program's state for a window opened from the contents at a zoom step.
TopicWindow* openAt(int position, Zoom zoom) {
    startOnce();
    // A screen high enough for every Scale Up step, or none at all.
    FitTopicSizeToScreen(zoom == Zoom::Largest ? 1000000 : 0);
    auto& contents = platform::instance<TavimoTreeIndex>();
    contents.TreeView1_NodeClick(contents.node(position - 1));
    return qobject_cast<TopicWindow*>(CurrentForm.data());
}

// The same for a window that no contents position opens, on one sub-topic,
// as the main window's "More Topics" menu opens it.
TopicWindow* openUnlistedAt(const QString& name, int subTopic, Zoom zoom) {
    openAt(1, zoom);
    const TopicWindowEntry* e = unlistedTopicWindowNamed(name);
    TopicWindow* w = e && e->factory ? e->factory() : nullptr;
    if (!w) return nullptr;
    w->show();
    SubTopic[w->TopicSlot] = subTopic;
    CurrentForm = w;
    w->Proc_1();
    return w;
}

// Resident memory of this process in MB (0 when it cannot be read).
double residentMb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// The window of a group opened on its first position, the window not loaded.
void openWindow(benchmark::State& state, int position) {
    startOnce();
    FitTopicSizeToScreen(0);
    for (auto _ : state) {
        auto& contents = platform::instance<TavimoTreeIndex>();
        contents.TreeView1_NodeClick(contents.node(position - 1));
        state.PauseTiming();
        TopicWindow* w = qobject_cast<TopicWindow*>(CurrentForm.data());
        if (!w) {
            state.ResumeTiming();
            state.SkipWithError("the position opens no window");
            return;
        }
        w->unload();
        platform::flushDeletes();
        state.ResumeTiming();
    }
}

void measure(benchmark::State& state, TopicWindow* w) {
    if (!w) {
        state.SkipWithError("no window opens");
        return;
    }
    for (auto _ : state) {
        w->results();
        benchmark::DoNotOptimize(w->Picture1->drawn().size());
        // What the event loop does between two redraws: the chart's
        // replaced figures are deleted later, not at once.
        state.PauseTiming();
        platform::flushDeletes();
        state.ResumeTiming();
    }
    state.counters["items"] = static_cast<double>(w->Picture1->drawn().size() + w->Calcbox->drawn().size());
    state.counters["FontIncrement"] = FontIncrement;
    state.counters["rss_MB"] = residentMb();
}

void redraw(benchmark::State& state, int position, Zoom zoom) { measure(state, openAt(position, zoom)); }
void redrawUnlisted(benchmark::State& state, QString name, int subTopic, Zoom zoom) {
    measure(state, openUnlistedAt(name, subTopic, zoom));
}

// One benchmark a sub-topic and zoom step: "BinaryNumbers/3/zoom:0".
const bool registered = [] {
    installTopicWindows();
    for (const TopicWindowEntry& e : topicWindowTable()) {
        if (!e.factory) continue;
        benchmark::RegisterBenchmark(("OpenWindow/" + e.name.toStdString()).c_str(), openWindow, e.firstPos)
            ->Unit(benchmark::kMillisecond);
        for (int pos = e.firstPos; pos <= e.lastPos; ++pos) {
            for (Zoom zoom : {Zoom::Standard, Zoom::Largest}) {
                const std::string name = "Results/" + e.name.toStdString() + "/" + std::to_string(pos - e.firstPos) +
                                         (zoom == Zoom::Standard ? "/zoom:0" : "/zoom:max");
                benchmark::RegisterBenchmark(name.c_str(), redraw, pos, zoom)->Unit(benchmark::kMillisecond);
            }
        }
    }
    for (const TopicWindowEntry& e : unlistedTopicWindowTable()) {
        if (!e.factory) continue;
        for (int sub = 0; sub < subTopicCount(e); ++sub) {
            for (Zoom zoom : {Zoom::Standard, Zoom::Largest}) {
                const std::string name = "Results/" + e.name.toStdString() + "/" + std::to_string(sub) +
                                         (zoom == Zoom::Standard ? "/zoom:0" : "/zoom:max");
                benchmark::RegisterBenchmark(name.c_str(), redrawUnlisted, e.name, sub, zoom)->Unit(benchmark::kMillisecond);
            }
        }
    }
    return true;
}();

}  // namespace
