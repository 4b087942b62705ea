// BASIC window: conversion and run of a sample and of a long program, and the
// cost of the output object's Show as the run pane grows.
#include "programming/basicconverter.h"
#include "programming/basicrunner.h"
#include "programming/basicsamples.h"
#include "programming/programming.h"

#include "editors/script/scriptengine.h"

#include <benchmark/benchmark.h>
#include <algorithm>

namespace {

const QString& counting() {
    for (const auto& s : tavimo::basicSamples())
        if (s.title == QStringLiteral("Counting.")) return s.text;
    return tavimo::basicSamples().front().text;
}

// START, 998 LET/PRINT lines, FINISH.
QString longProgram() {
    QString text = QStringLiteral("START\r\n");
    for (int i = 0; i < 998; ++i)
        text += (i % 2 == 0) ? QStringLiteral("LET A%1 = %1 + 1\r\n").arg(i)
                             : QStringLiteral("PRINT A%1\r\n").arg(i - 1);
    return text + QStringLiteral("FINISH\r\n");
}

void BM_BasicConvertCounting(benchmark::State& state) {
    for (auto _ : state) {
        QString text = counting();
        tavimo::ConvertProgram(text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BasicConvertCounting);

void BM_BasicRunCounting(benchmark::State& state) {
    tavimo::BasicRunner runner;
    for (auto _ : state) benchmark::DoNotOptimize(runner.run(counting()));
}
BENCHMARK(BM_BasicRunCounting)->Unit(benchmark::kMicrosecond);

void BM_BasicConvertLongProgram(benchmark::State& state) {
    const QString program = longProgram();
    for (auto _ : state) {
        QString text = program;
        tavimo::ConvertProgram(text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BasicConvertLongProgram)->Unit(benchmark::kMicrosecond);

void BM_BasicRunLongProgram(benchmark::State& state) {
    const QString program = longProgram();
    tavimo::BasicRunner runner;
    for (auto _ : state) benchmark::DoNotOptimize(runner.run(program));
}
BENCHMARK(BM_BasicRunLongProgram)->Unit(benchmark::kMillisecond);

// 10,000 lines appended to the run pane of the window one by one (the
// output object called from outside a run).
void BM_BasicShowTenThousand(benchmark::State& state) {
    tavimo::Programming& window = platform::instance<tavimo::Programming>();
    for (auto _ : state) {
        window.Clear();
        for (int i = 0; i < 10000; ++i) window.Show(QStringLiteral("J   =   ") + QString::number(i));
    }
    platform::unloadInstance<tavimo::Programming>();
}
BENCHMARK(BM_BasicShowTenThousand)->Unit(benchmark::kMillisecond);

// RUN of a program that prints 10,000 lines, in the window: conversion, the
// engine, the output object and the run pane together.
void BM_BasicPrintTenThousand(benchmark::State& state) {
    tavimo::Programming& window = platform::instance<tavimo::Programming>();
    window.setProgramText(QStringLiteral("START\r\nFOR I = 1 TO 10000\r\nPRINT \"Line \" & I\r\nNEXT\r\nFINISH\r\n"));
    for (auto _ : state) window.RunButtonClick();
    state.counters["lines"] = static_cast<double>(window.runText().count(QStringLiteral("\r\n")));
    platform::unloadInstance<tavimo::Programming>();
}
BENCHMARK(BM_BasicPrintTenThousand)->Unit(benchmark::kMillisecond);

// Conversion of a program of about `bytes` characters, in three shapes: many
// short lines, one long line of statements (each rewritten) and one long
// line of INPUTs. The time grows in step with the text (the reported
// complexity is O(N)); no shape reads a line again after each statement.
QString programOfSize(int shape, qint64 bytes) {
    const QString piece = shape == 0   ? QStringLiteral("LET A = B + 1\r\nPRINT A + 1E+5\r\n")
                          : shape == 1 ? QStringLiteral("PRINT 1:")
                                       : QStringLiteral("INPUT a, B:");
    QString text = QStringLiteral("START\r\n");
    text += piece.repeated(std::max<qint64>(1, bytes / piece.size()));
    return text + QStringLiteral("\r\nFINISH\r\n");
}

template <int Shape>
void BM_BasicConvertMegabyte(benchmark::State& state) {
    const QString program = programOfSize(Shape, state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(tavimo::basic::convert(program));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * program.size());
}
void megabyteRange(benchmark::internal::Benchmark* b) {
    b->RangeMultiplier(2)->Range(128 << 10, 1 << 20)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}
BENCHMARK_TEMPLATE(BM_BasicConvertMegabyte, 0)->Apply(megabyteRange);
BENCHMARK_TEMPLATE(BM_BasicConvertMegabyte, 1)->Apply(megabyteRange);
BENCHMARK_TEMPLATE(BM_BasicConvertMegabyte, 2)->Apply(megabyteRange);

// RUN in the window of one line of 20,000 "PRINT 1:" (conversion, the
// engine, and the converted text kept in the hidden pane).
void BM_BasicRunOneLongLine(benchmark::State& state) {
    tavimo::Programming& window = platform::instance<tavimo::Programming>();
    window.setProgramText(QStringLiteral("START\r\n") + QStringLiteral("PRINT 1:").repeated(20000) +
                          QStringLiteral("\r\nFINISH\r\n"));
    for (auto _ : state) window.RunButtonClick();
    platform::unloadInstance<tavimo::Programming>();
}
BENCHMARK(BM_BasicRunOneLongLine)->Unit(benchmark::kMillisecond);

// Compilation of a legal program of about 1 MB (the engine's share of RUN
// before the program starts).
void BM_BasicCompileMegabyte(benchmark::State& state) {
    const tavimo::basic::Conversion c = tavimo::basic::convert(programOfSize(0, 1 << 20));
    script::HostObject output(QStringLiteral("ProgramClass"));
    const auto ignore = [](std::span<const script::Variant>) { return script::Variant(); };
    output.addMethod(tavimo::basic::PrintName, ignore, 1, 1);
    for (auto _ : state) {
        script::ScriptEngine engine;
        engine.addObject(QStringLiteral("Output"), output, true);
        engine.addHostCode(c.text);
        benchmark::DoNotOptimize(engine.hasProcedure(tavimo::basic::MainName));
    }
}
BENCHMARK(BM_BasicCompileMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace
