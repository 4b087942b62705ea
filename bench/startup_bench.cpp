// Start-up time and memory, with and without the web engine.
//
// The web engine lives in a module that the program loads the first time the
// web page window opens. These benchmarks show what that saves. Each
// iteration of ProgramStart starts this benchmark program afresh as a probe
// that runs the program's start-up and ends:
//
//   ProgramStart/0  start-up as the program does it (no web engine)
//   ProgramStart/1  the web engine's libraries loaded at start-up, as linking
//                   them into the program would load them
//   ProgramStart/2  start-up, then the first opening of the web page window
//                   until its first page is shown (the engine running)
//   FirstPaintRatio start-up as the program does it until the first paint,
//                   and a bare Qt main window of the same program until its
//                   first paint, alternately; ratio = program / bare;
//                   program_window_ms and bare_window_ms are the times from
//                   creating the window to its first paint inside the probe
//
// Time is the whole process from start to end; peak_rss_MB is the probe's
// peak resident memory; tree_rss_MB (for /2) adds the engine's own processes.
// StartUpSequence times the main window's start-up inside this process.
#include "platform/form.h"
#include "shell/copy_right.h"
#include "shell/fontwarmup.h"
#include "shell/instancelock.h"
#include "shell/mdiform1.h"
#include "shell/shellstate.h"
#include "shell/webpage/sponsorwebsite.h"
#include "shell/webpage/webpagemodule.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <vector>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using namespace tavimo;

const char* const ProbeMode = "TAVIMO_STARTUP_PROBE";
const char* const ProbeOut = "TAVIMO_STARTUP_PROBE_OUT";

// Resident memory of a process in kB (0 when it cannot be read).
long residentKb(const QString& pid) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Resident memory of a process and all its descendants, in kB.
long treeResidentKb(const QString& pid) {
    long total = residentKb(pid);
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(tid + QStringLiteral("/children")));
        if (!f.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& child : f.readAll().split(' '))
            if (!child.trimmed().isEmpty()) total += treeResidentKb(QString::fromLatin1(child.trimmed()));
    }
    return total;
}

// Handles events until `done` holds or the time is up.
template <class Pred>
bool runUntil(Pred done, int ms) {
    const QDeadlineTimer deadline(ms);
    QTimer tick;
    tick.start(5);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return done();
}

// Notes the first paint of a window of the given top-level widget.
class FirstPaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) painted = true;
        return false;
    }
};

// Probe modes beyond the three of ProgramStart.
constexpr int ProgramFirstPaint = 3;
constexpr int BareFirstPaint = 4;

// The program's start-up in a fresh process; writes "ok|error ms rss tree".
void StartUpProbe(benchmark::State& state) {
    const int mode = qEnvironmentVariableIntValue(ProbeMode);
    // Beside the report, in the folder the benchmark removes.
    setInstanceLockPath(qEnvironmentVariable(ProbeOut) + QStringLiteral(".lock"));
    QString result = QStringLiteral("ok");
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (mode == ProgramFirstPaint || mode == BareFirstPaint) {
            FirstPaintWatch watch;
            QCoreApplication::instance()->installEventFilter(&watch);
            if (mode == BareFirstPaint) {
                auto* bare = new QMainWindow;
                bare->resize(800, 600);
                bare->show();
            } else {
                (new MDIForm1)->load();
            }
            if (!runUntil([&] { return watch.painted; }, 30000)) result = QStringLiteral("no-paint");
            QCoreApplication::instance()->removeEventFilter(&watch);
            continue;
        }
        if (mode == 1 && !webPageModule()) result = QStringLiteral("no-module");
        auto* main = new MDIForm1;
        main->load();
        if (mode == 2) {
            // No server answers there: the engine starts, tries and shows its
            // own error page, and nothing goes out on the network.
            const QString address = QStringLiteral("http://127.0.0.1:1/");
            setWebAddresses(address, address);
            main->Updates_Click();
            SponsorWebSite* web = platform::loadedInstance<SponsorWebSite>();
            const bool shown = web && web->WebBrowser1 && runUntil([&] {
                return web->WebBrowser1->LocationURL() == address && web->ProgressBar1->isHidden();
            }, 30000);
            if (!shown) result = QStringLiteral("no-page");
        } else {
            QCoreApplication::processEvents();
        }
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const QString self = QString::number(QCoreApplication::applicationPid());
    QFile out(qEnvironmentVariable(ProbeOut));
    if (out.open(QIODevice::WriteOnly))
        out.write(QStringLiteral("%1 %2 %3 %4").arg(result).arg(ms).arg(residentKb(self)).arg(treeResidentKb(self)).toLatin1());
    out.close();
    // The process ends here; nothing is torn down.
    std::fflush(nullptr);
    std::_Exit(0);
}

[[maybe_unused]] const bool probeRegistered = [] {
    if (std::getenv(ProbeMode) == nullptr) return false;
    // What the program's main() does first, before its application exists;
    // the bare window does without.
    if (qEnvironmentVariableIntValue(ProbeMode) != BareFirstPaint) startFontConfigWarmUp();
    benchmark::RegisterBenchmark("StartUpProbe", StartUpProbe)->Iterations(1);
    return true;
}();

// One probe process; returns false (and says why) when it failed.
bool runProbe(int mode, const QString& outFile, double& seconds, long& peakKb, QString& report) {
    const QByteArray self = QCoreApplication::applicationFilePath().toLocal8Bit();
    QByteArrayList envStore;
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        if (!entry.startsWith(ProbeMode) && !entry.startsWith(ProbeOut)) envStore << entry;
    }
    envStore << QByteArray(ProbeMode) + "=" + QByteArray::number(mode)
             << QByteArray(ProbeOut) + "=" + outFile.toLocal8Bit();
    std::vector<char*> env;
    for (QByteArray& e : envStore) env.push_back(e.data());
    env.push_back(nullptr);
    QByteArray filter = "--benchmark_filter=^StartUpProbe";
    char* argv[] = {const_cast<char*>(self.constData()), filter.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.constData(), &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        report = QStringLiteral("cannot start the probe");
        return false;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    peakKb = usage.ru_maxrss;

    QFile f(outFile);
    if (!f.open(QIODevice::ReadOnly)) {
        report = QStringLiteral("the probe wrote nothing");
        return false;
    }
    report = QString::fromLatin1(f.readAll());
    return report.startsWith(QStringLiteral("ok "));
}

// One probe; on failure the benchmark ends with the reason.
bool probe(benchmark::State& state, int mode, const QString& outFile, double& seconds, long& peakKb, QString& report) {
    if (runProbe(mode, outFile, seconds, peakKb, report)) return true;
    state.SkipWithError(("probe failed: " + report.toStdString()).c_str());
    return false;
}

void ProgramStart(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString outFile = dir.filePath(QStringLiteral("probe.txt"));
    double peakMb = 0;
    double treeMb = 0;
    double inProcessMs = 0;
    for (auto _ : state) {
        double seconds = 0;
        long peakKb = 0;
        QString report;
        if (!probe(state, mode, outFile, seconds, peakKb, report)) return;
        state.SetIterationTime(seconds);
        const QStringList parts = report.split(QLatin1Char(' '));
        peakMb += peakKb / 1024.0;
        inProcessMs += parts.value(1).toDouble();
        treeMb += parts.value(3).toDouble() / 1024.0;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["peak_rss_MB"] = peakMb / n;
    state.counters["in_process_ms"] = inProcessMs / n;
    if (mode == 2) state.counters["tree_rss_MB"] = treeMb / n;
}
BENCHMARK(ProgramStart)->Arg(0)->Arg(1)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ProgramStart)->Arg(2)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Both probes alternately, so that both see the same machine; the time is the
// program's, the counter `ratio` the program's over the bare window's.
void FirstPaintRatio(benchmark::State& state) {
    QTemporaryDir dir;
    const QString outFile = dir.filePath(QStringLiteral("probe.txt"));
    std::vector<double> program;
    std::vector<double> bare;
    std::vector<double> programInProcess;
    std::vector<double> bareInProcess;
    for (auto _ : state) {
        for (int mode : {ProgramFirstPaint, BareFirstPaint}) {
            double seconds = 0;
            long peakKb = 0;
            QString report;
            if (!probe(state, mode, outFile, seconds, peakKb, report)) return;
            (mode == BareFirstPaint ? bare : program).push_back(seconds);
            (mode == BareFirstPaint ? bareInProcess : programInProcess)
                .push_back(report.split(QLatin1Char(' ')).value(1).toDouble());
            if (mode == ProgramFirstPaint) state.SetIterationTime(seconds);
        }
    }
    // Medians: a start now and then that waits for the disk says nothing.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["program_ms"] = median(program) * 1000;
    state.counters["bare_ms"] = median(bare) * 1000;
    state.counters["ratio"] = median(bare) > 0 ? median(program) / median(bare) : 0;
    // From creating the window to its first paint, inside the probe: the part
    // of the difference that is the program's own.
    state.counters["program_window_ms"] = median(programInProcess);
    state.counters["bare_window_ms"] = median(bareInProcess);
}
BENCHMARK(FirstPaintRatio)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

// The main window's start-up sequence in this process (without the web engine).
void StartUpSequence(benchmark::State& state) {
    QTemporaryDir lockDir;
    setInstanceLockPath(lockDir.filePath(QStringLiteral("tavimo.lock")));
    for (auto _ : state) {
        resetShellState();
        QPointer<MDIForm1> main = new MDIForm1;
        main->load();
        QCoreApplication::processEvents();
        state.PauseTiming();
        platform::unloadAllForms();  // the main window among them
        delete main.data();
        platform::flushDeletes();
        releaseInstanceLock();
        state.ResumeTiming();
    }
    setInstanceLockPath(QString());
    state.counters["web_engine_loaded"] = webPageModuleLoaded() ? 1 : 0;
}
BENCHMARK(StartUpSequence)->Unit(benchmark::kMillisecond);

}  // namespace
