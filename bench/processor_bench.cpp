// The processor windows: one instruction click of the instruction set 1, 2
// and 3 windows with the panel redraws it makes (a student expects the panels
// to follow the click at once; it should stay well under 5 ms), and the page
// redraws of a window while the table of topic windows does not yet open it
// (afterwards the redraw benchmark measures them with every other window).
#include "app/topicwindows.h"
#include "library/shared.h"
#include "platform/form.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "shell/topictable.h"
#include "topics/processor/instr_1.h"
#include "topics/processor/instr_2.h"
#include "topics/processor/instr_3.h"
#include "topics/processor/processorstate.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tavimo;

// A window of the table by its class: its name there, and its factory when
// the table does not give one yet.
template <class W>
const TopicWindowEntry* entryOf(const QString& name) {
    if (const TopicWindowEntry* e = topicWindowNamed(name); e && !e->factory)
        setTopicWindowFactory(name, &defaultTopicWindow<W>);
    return topicWindowNamed(name);
}

// The window opened on a sub-topic from the contents, at the standard size.
template <class W>
W* openPage(const QString& name, int subTopic) {
    static bool started = false;
    if (!started) {
        started = true;
        resetLibraryState();
        resetShellState();
        installTopicWindows();
        setNonTopicFormBase(2);
    }
    const TopicWindowEntry* e = entryOf<W>(name);
    if (!e) return nullptr;
    FontIncrement = 0;
    TopicWidth = StandardTopicWidth;
    TopicHeight = StandardTopicHeight;
    auto& contents = platform::instance<TavimoTreeIndex>();
    contents.TreeView1_NodeClick(contents.node(e->firstPos + subTopic - 1));
    return qobject_cast<W*>(CurrentForm.data());
}

// Trigger(0) on a page whose row 1 has its address entered (the implied
// instructions of instruction set 3 take none): the instruction and the
// panels it redraws, painted on the window's picture.
template <class W>
void instructionClick(benchmark::State& state, const QString& name, int subTopic) {
    W* w = openPage<W>(name, subTopic);
    if (!w) {
        state.SkipWithError("the window did not open");
        return;
    }
    ProcessorState.EffectiveAddress = 0x504;
    ProcessorState.OperandText = QStringLiteral("0504");
    const size_t pageItems = w->Picture1->drawn().size();
    size_t clickItems = 0;
    int sinceClear = 0;
    for (auto _ : state) {
        w->Trigger(0).click();
        if (clickItems == 0) clickItems = w->Picture1->drawn().size() - pageItems;
        // The record of what was drawn grows with every click; clear it now
        // and then so that it does not become the thing measured.
        if (++sinceClear == 256) {
            state.PauseTiming();
            w->Picture1->Cls();
            sinceClear = 0;
            state.ResumeTiming();
        }
    }
    state.counters["items"] = static_cast<double>(clickItems);
}

// The page redraw (a row pick, resize or toolbar command runs this).
template <class W>
void pageRedraw(benchmark::State& state, const QString& name, int subTopic) {
    W* w = openPage<W>(name, subTopic);
    if (!w) {
        state.SkipWithError("the window did not open");
        return;
    }
    for (auto _ : state) {
        w->results();
        benchmark::DoNotOptimize(w->Picture1->drawn().size());
    }
    state.counters["items"] = static_cast<double>(w->Picture1->drawn().size());
}

// "Instr_2/Click/CPX" where the window names its pages by mnemonic, else by number.
template <class W>
std::string pageName(int subTopic) {
    if constexpr (requires { W::mnemonicOf(subTopic); }) return W::mnemonicOf(subTopic).toStdString();
    else return std::to_string(subTopic);
}

template <class W>
void registerWindow(const char* windowName) {
    const QString name = QString::fromLatin1(windowName);
    const TopicWindowEntry* entry = topicWindowNamed(name);
    const bool inRedrawBenchmark = entry && entry->factory;
    for (int sub = 0; sub < W::SubTopicCount; ++sub) {
        const std::string window = windowName;
        benchmark::RegisterBenchmark((window + "/Click/" + pageName<W>(sub)).c_str(), instructionClick<W>, name, sub)
            ->Unit(benchmark::kMicrosecond);
        if (!inRedrawBenchmark)
            benchmark::RegisterBenchmark(("Results/" + window + "/" + std::to_string(sub) + "/zoom:0").c_str(),
                                         pageRedraw<W>, name, sub)
                ->Unit(benchmark::kMillisecond);
    }
}

const bool registered = [] {
    installTopicWindows();
    registerWindow<Instr_1>("Instr_1");
    registerWindow<Instr_2>("Instr_2");
    registerWindow<Instr_3>("Instr_3");
    return true;
}();

}  // namespace
