// Benchmark main: a headless Qt application with the program's fonts, under a
// memory limit, so that a redraw that grows without end fails the benchmark
// instead of taking the machine's memory.
//
// The limit is on the process's data (heap and private writable mappings,
// RLIMIT_DATA), 2048 MB unless TAVIMO_BENCH_MEMORY_MB says otherwise (0: no
// limit). It is not on the address space: the web engine of the start-up
// benchmark reserves many gigabytes of addresses that it never uses.
#include "platform/fonts.h"
#include "platform/services.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

constexpr long DefaultLimitMb = 2048;

void limitMemory() {
    long mb = DefaultLimitMb;
    if (const char* v = std::getenv("TAVIMO_BENCH_MEMORY_MB")) mb = std::strtol(v, nullptr, 10);
    if (mb <= 0) return;
    rlimit limit{};
    getrlimit(RLIMIT_DATA, &limit);
    const rlim_t bytes = static_cast<rlim_t>(mb) * 1024 * 1024;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < bytes) return;  // already tighter
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_DATA, &limit) != 0) std::perror("tavimo_bench: setrlimit");
}

// Qt answers an allocation it cannot make with a warning and a null image;
// under the limit that is a runaway, and the benchmark ends with a failure.
QtMessageHandler g_defaultHandler = nullptr;
void failOnOutOfMemory(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("out of memory"), Qt::CaseInsensitive)) {
        std::fprintf(stderr, "tavimo_bench: out of memory under the limit: %s\n", qPrintable(message));
        std::fflush(nullptr);
        std::_Exit(3);
    }
    g_defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    limitMemory();
    g_defaultHandler = qInstallMessageHandler(failOnOutOfMemory);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    platform::installTestServices();
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
