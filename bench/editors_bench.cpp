// Expression editors: one value change with the evaluation that follows it.
#include "editors/expression/equationeditor.h"
#include "editors/expression/logiceditor.h"
#include "platform/form.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"

#include <benchmark/benchmark.h>

namespace {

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
    int n = 0;
    for (auto _ : state) {
        tavimo::SuppressLabelChange = 0;
        tavimo::WriteLabelCaption(w.InputLabel[0], QString::number(++n % 100));
    }
    platform::unloadAllForms();
    platform::flushDeletes();
}
BENCHMARK(BM_EquationEditorValueChange)->Unit(benchmark::kMicrosecond);

}  // namespace
