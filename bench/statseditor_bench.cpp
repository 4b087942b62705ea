// The statistics editor: a redraw of each of the seven chart kinds (the
// "Graphs" button), with the default table of the kind.
#include "editors/statistics/statseditor.h"
#include "library/shared.h"
#include "platform/form.h"
#include "shell/shellstate.h"

#include <benchmark/benchmark.h>

namespace {

void BM_StatsEditorRedraw(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    auto& w = platform::instance<tavimo::StatsEditor>();
    w.Combo1->setCurrentIndex(kind);
    w.Combo1_Click(kind);
    for (auto _ : state) w.RedrawChart();
    state.SetLabel(tavimo::StatsEditor::kindTitle(kind).toStdString());
    platform::unloadAllForms();
    platform::flushDeletes();
}
BENCHMARK(BM_StatsEditorRedraw)->DenseRange(0, tavimo::StatsEditor::KindCount - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
