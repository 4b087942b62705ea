// BASIC window: conversion and run of a sample and of a long program, and the
// cost of the output object's Show as the run pane grows.
#include "programming/basicconverter.h"
#include "programming/basicrunner.h"
#include "programming/basicsamples.h"
#include "programming/programming.h"

#include <benchmark/benchmark.h>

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
        text += (i % 2 == 0) ? QStringLiteral("LET A%1 = %1 + 1\r\n").arg(i) : QStringLiteral("PRINT A%1\r\n").arg(i - 1);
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

}  // namespace
