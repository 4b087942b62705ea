// Expression editors: one value change with the evaluation that follows it,
// and the graph editor's plots.
#include "editors/expression/equationeditor.h"
#include "editors/expression/grapheditor.h"
#include "editors/expression/logiceditor.h"
#include "platform/form.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"
#include "topics/algebra/algebraeditor.h"

#include <benchmark/benchmark.h>

namespace {

// Values written into a label, as the keypad's OK does, each followed by the
// editor's evaluation; the editor is closed afterwards.
void typeValues(benchmark::State& state, QLabel* label) {
    int n = 0;
    for (auto _ : state) {
        tavimo::SuppressLabelChange = 0;
        tavimo::WriteLabelCaption(label, QString::number(++n % 100));
    }
    platform::unloadAllForms();
    platform::flushDeletes();
}

// The logic editor: a variable button toggles and the expression is evaluated.
void BM_LogicEditorValueChange(benchmark::State& state) {
    auto& w = platform::instance<tavimo::LogicEditor>();
    w.EquationTextBox->setText(QStringLiteral("A AND B AND C AND D OR NOT( X OR Y)"));
    for (auto _ : state) w.SelectButton[0]->click();
    platform::unloadAllForms();
    platform::flushDeletes();
}
BENCHMARK(BM_LogicEditorValueChange)->Unit(benchmark::kMicrosecond);

// The equation editor: a value written into a label, as the keypad's OK does.
void BM_EquationEditorValueChange(benchmark::State& state) {
    auto& w = platform::instance<tavimo::EquationEditor>();
    w.EquationTextBox->setText(QStringLiteral("(a + b) * Sqr(x) / 2 = a * b"));
    typeValues(state, w.InputLabel[0]);
}
BENCHMARK(BM_EquationEditorValueChange)->Unit(benchmark::kMicrosecond);

// The graph editor's plot with its defaults: 200 rows of three expressions.
void BM_GraphEditorDefaultPlot(benchmark::State& state) {
    auto& w = platform::instance<tavimo::GraphEditor>();
    for (auto _ : state) {
        w.ReFreshButton->click();
        w.MSChart1->refresh();
    }
    platform::unloadAllForms();
    platform::flushDeletes();
}
BENCHMARK(BM_GraphEditorDefaultPlot)->Unit(benchmark::kMillisecond);

// "Range x/10" over -1000 to 1000: 20,000 rows, 60,000 evaluations.
void BM_GraphEditorTenthsPlot(benchmark::State& state) {
    auto& w = platform::instance<tavimo::GraphEditor>();
    w.PlotX1 = -1000;
    w.PlotX2 = 1000;
    w.Check1->setChecked(true);
    for (auto _ : state) {
        w.ReFreshButton->click();
        w.MSChart1->refresh();  // the drawn chart as the student sees it next
    }
    platform::unloadAllForms();
    platform::flushDeletes();
}
BENCHMARK(BM_GraphEditorTenthsPlot)->Unit(benchmark::kMillisecond);
// The algebra editor: a value change refreshes the eight sample lines (four passes).
void BM_AlgebraEditorValueChange(benchmark::State& state) {
    auto& w = platform::instance<tavimo::AlgebraEditor>();
    w.Clear[1]->click();
    w.Clear[0]->click();
    typeValues(state, w.InputLabel[0]);
}
BENCHMARK(BM_AlgebraEditorValueChange)->Unit(benchmark::kMicrosecond);

}  // namespace
