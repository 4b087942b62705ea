// Script engine: statements per second for additions, string building,
// procedure calls and an array grown element by element, and the cost of one
// graph-editor evaluation (an "x = " assignment and one Eval).
#include "editors/script/scriptengine.h"
#include "platform/classic.h"

#include <benchmark/benchmark.h>

namespace {

using script::ScriptEngine;

// Runs `procedure` of `code` once per benchmark iteration; `statements` is
// the number of simple statements one run executes.
void runProcedure(benchmark::State& state, const QString& code, const QString& procedure, double statements) {
    ScriptEngine engine;
    engine.setTimeout(0);
    engine.addCode(code);
    for (auto _ : state) benchmark::DoNotOptimize(engine.run(procedure));
    state.counters["statements/s"] =
        benchmark::Counter(statements * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ScriptAdditions(benchmark::State& state) {
    runProcedure(state,
                 "Function Sum()\r\n Dim i, s\r\n s = 0\r\n For i = 1 To 10000000\r\n  s = s + i\r\n Next\r\n"
                 " Sum = s\r\nEnd Function\r\n",
                 "Sum", 10e6);
}
BENCHMARK(BM_ScriptAdditions)->Unit(benchmark::kMillisecond);

// A loop that never ends, stopped by a time limit of 300 ms on the real
// clock: the time a run takes past 300 ms is how late the stop comes.
void BM_ScriptRunawayLoopStop(benchmark::State& state) {
    ScriptEngine engine;
    engine.setTimeout(300);
    engine.addCode(QStringLiteral("Sub Main()\r\n Do\r\n Loop\r\nEnd Sub\r\n"));
    for (auto _ : state) {
        try {
            engine.run(QStringLiteral("Main"));
        } catch (const script::ScriptError&) {
        }
    }
}
BENCHMARK(BM_ScriptRunawayLoopStop)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same loop with undeclared variables, as student programs write it.
void BM_ScriptAdditionsUndeclared(benchmark::State& state) {
    runProcedure(state,
                 "Function Sum()\r\n s = 0\r\n For i = 1 To 10000000\r\n  s = s + i\r\n Next\r\n Sum = s\r\nEnd Function\r\n",
                 "Sum", 10e6);
}
BENCHMARK(BM_ScriptAdditionsUndeclared)->Unit(benchmark::kMillisecond);

void BM_ScriptStringBuilding(benchmark::State& state) {
    runProcedure(state,
                 "Function Build()\r\n Dim i, s\r\n For i = 1 To 1000000\r\n  s = s & \"x\"\r\n Next\r\n"
                 " Build = Len(s)\r\nEnd Function\r\n",
                 "Build", 1e6);
}
BENCHMARK(BM_ScriptStringBuilding)->Unit(benchmark::kMillisecond);

void BM_ScriptStringJoining(benchmark::State& state) {
    // Builds a new string every turn (no appending in place): 100,000 short parts.
    runProcedure(state,
                 "Function Build()\r\n Dim i, s, t\r\n For i = 1 To 100000\r\n  t = \"<\" & i & \">\"\r\n"
                 "  s = s & t\r\n Next\r\n Build = Len(s)\r\nEnd Function\r\n",
                 "Build", 2e5);
}
BENCHMARK(BM_ScriptStringJoining)->Unit(benchmark::kMillisecond);

void BM_ScriptProcedureCalls(benchmark::State& state) {
    runProcedure(state,
                 "Function AddOne(v)\r\n AddOne = v + 1\r\nEnd Function\r\n"
                 "Function Calls()\r\n Dim i, t\r\n For i = 1 To 1000000\r\n  t = AddOne(t)\r\n Next\r\n"
                 " Calls = t\r\nEnd Function\r\n",
                 "Calls", 2e6);  // the call statement and the function's own statement
}
BENCHMARK(BM_ScriptProcedureCalls)->Unit(benchmark::kMillisecond);

// An array grown one element at a time, as student programs collect values:
// REDIM PRESERVE on every turn, 200,000 elements in all.
void BM_ScriptArrayGrowth(benchmark::State& state) {
    runProcedure(state,
                 "Function Grow()\r\n Dim a(), i\r\n For i = 0 To 199999\r\n  ReDim Preserve a(i)\r\n"
                 "  a(i) = i\r\n Next\r\n Grow = UBound(a)\r\nEnd Function\r\n",
                 "Grow", 4e5);  // the ReDim and the assignment
}
BENCHMARK(BM_ScriptArrayGrowth)->Unit(benchmark::kMillisecond);

// The graph editor plots a point by assigning x and evaluating the expression.
void BM_GraphEditorPoint(benchmark::State& state) {
    ScriptEngine engine;
    engine.executeStatement("Public a, b, c, d, m, n, x1, x2, k(6), q(2)");
    for (const char* s : {"a = -4", "b = 6", "c = -4", "d = 25", "m = 2", "n = 5", "x = 10", "pi = 3.142", "r = 57.3",
                          "k(5) = 32", "q(2) = 8"})
        engine.executeStatement(QString::fromLatin1(s));
    QStringList assignments;
    for (int i = 0; i < 20000; ++i) assignments << QStringLiteral("x = ") + platform::Str((i - 10000) / 100.0);
    const QString expression = QStringLiteral("-a * x^2 + b * x + c");
    for (auto _ : state) {
        for (const QString& assignment : assignments) {
            engine.executeStatement(assignment);
            benchmark::DoNotOptimize(engine.eval(expression));
        }
    }
    state.SetItemsProcessed(state.iterations() * assignments.size());
    state.counters["per_point"] = benchmark::Counter(static_cast<double>(assignments.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_GraphEditorPoint)->Unit(benchmark::kMillisecond);

}  // namespace
