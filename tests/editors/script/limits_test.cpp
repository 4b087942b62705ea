// The limits of a call: the time limit counts wall-clock time (host methods
// and long built-in functions included, dialogs left out) and a memory budget
// bounds the strings and arrays a call holds. Every stop leaves the engine
// usable.
#include "scripttest.h"

#include <QElapsedTimer>

using script::Variant;
using scripttest::errorOf;
using scripttest::InputAnswers;
using scripttest::Runner;

namespace limits_test {

constexpr qint64 kLimit = 10000;
// The limit is honoured within a tenth of it plus 100 ms.
constexpr qint64 kLatest = kLimit + kLimit / 10 + 100;

// A test clock: moves on `perRead` ms each time the engine reads it, and a
// host method "Slow" that takes `perCall` ms.
struct StopCase {
    const char* name;
    const char* program;
    qint64 perRead;
    qint64 perCall;
    int line;  // where the stop is reported
};

const StopCase kStops[] = {
    {"TightLoop", "Sub Main()\r\n Do\r\n Loop\r\nEnd Sub", 1, 0, 2},
    {"PrintLoop", "Sub Main()\r\n Do\r\n  Show \"x\"\r\n Loop\r\nEnd Sub", 1, 0, 0},
    // Each turn is slow and the clock moves only inside the host method: the
    // limit still holds after the call that passes it.
    {"SlowHostMethodLoop", "Sub Main()\r\n Do\r\n  Slow\r\n Loop\r\nEnd Sub", 0, 600, 3},
    // One Replace on a long string passes the limit while it works: the stop
    // comes inside that call, before the counter below it ever moves.
    {"LongReplace",
     "Dim turns\r\nSub Main()\r\n s = String(200000, \"a\")\r\n Do\r\n  t = Replace(s, \"a\", \"bb\")\r\n"
     "  turns = turns + 1\r\n Loop\r\nEnd Sub",
     1, 0, 5},
    {"SpaceLoop", "Sub Main()\r\n Do: s = Space(30000000): Loop\r\nEnd Sub", 1000, 0, 2},
};

class TimeLimitStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(TimeLimitStops, WithinATenthOfTheLimit) {
    const StopCase& c = GetParam();
    Runner r;
    qint64 now = 0;
    r.engine.setClock([&] { return now += c.perRead; });
    script::HostObject host;
    host.addMethod("Slow", [&](std::span<const Variant>) {
        now += c.perCall;
        return Variant();
    });
    r.engine.addObject("Host", host);
    r.engine.addCode(QString::fromUtf8(c.program));
    const qint64 start = now + c.perRead;  // the engine's first reading starts its clock
    const auto info = errorOf([&] { r.engine.run("Main"); });
    EXPECT_EQ(info.number, 18) << c.name;
    EXPECT_EQ(info.description, "The script was stopped because it ran longer than its time limit");
    if (c.line) {
        EXPECT_EQ(info.line, c.line) << c.name;
    }
    EXPECT_GT(now - start, kLimit) << c.name;
    EXPECT_LE(now - start, kLatest) << c.name;
    EXPECT_TRUE(r.engine.variable("turns").isEmpty()) << c.name;
    EXPECT_EQ(r.engine.eval("6 * 7").toString(), "42") << "usable after the stop";
}

INSTANTIATE_TEST_SUITE_P(Limits, TimeLimitStops, ::testing::ValuesIn(kStops),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// With the real clock the limit is raised by elapsed time alone, never
// before it has passed. How soon after it the stop comes depends on the
// machine and is measured by the script benchmark (BM_ScriptRunawayLoopStop);
// the tests above hold it to a tenth of the limit on a clock of their own.
TEST(TimeLimit, RealClockStopsRunawayLoops) {
    for (const char* body : {"Do\r\n Loop", "Do\r\n Show \"x\"\r\n Clear\r\n Loop", "Do\r\n s = Space(1000000)\r\n Loop"}) {
        Runner r;
        r.engine.setTimeout(300);
        QElapsedTimer timer;
        timer.start();
        const auto info = errorOf([&] { r.runMain("Sub Main()\r\n" + QString::fromUtf8(body) + "\r\nEnd Sub"); });
        const qint64 took = timer.elapsed();
        EXPECT_EQ(info.number, 18) << body;
        EXPECT_GE(took, 300) << body;
    }
}

TEST(TimeLimit, ShortCallsAfterALongOneAreNotStopped) {
    Runner r;
    r.engine.setTimeout(300);
    EXPECT_EQ(errorOf([&] { r.runMain("Sub Main()\r\n Do\r\n Loop\r\nEnd Sub"); }).number, 18);
    // Every call has its own clock.
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(r.engine.eval("1 + 1").toString(), "2");
}

TEST(TimeLimit, TimeInAMessageBoxDoesNotCountAndTheHookRunsFirst) {
    Runner r;
    qint64 now = 0;
    r.engine.setClock([&] { return now; });
    QStringList events;
    r.engine.setBeforeDialog([&] { events << "hook:" + r.lines.join(','); });
    platform::setMsgBoxHandler([&](const platform::MsgBoxCall& call) {
        events << "box:" + call.prompt;
        now += 60000;
        return int(platform::vbOK);
    });
    InputAnswers answers({"5"});
    r.runMain("Sub Main()\r\n Show \"before\"\r\n MsgBox \"wait\"\r\n a = InputBox(\"a\")\r\n"
              " For i = 1 To 1000\r\n Next\r\n Show a\r\nEnd Sub");
    EXPECT_EQ(r.lines, QStringList({"before", "5"}));
    EXPECT_EQ(events, QStringList({"hook:before", "box:wait", "hook:before"}));
    platform::installTestServices();
}

TEST(InputBoxCancel, StopsTheCallWhenAskedAndGivesAnEmptyTextOtherwise) {
    Runner r;
    InputAnswers none({});
    r.engine.addCode("Sub Main()\r\n On Error Resume Next\r\n Do\r\n  a = InputBox(\"again?\")\r\n  n = n + 1\r\n"
                     "  If n = 3 Then Exit Do\r\n Loop\r\n Show n\r\nEnd Sub");
    r.engine.run("Main");
    EXPECT_EQ(r.lines, QStringList({"3"})) << "the editors' engines keep the classic empty answer";
    r.engine.setStopOnCancel(true);
    const auto info = errorOf([&] { r.engine.run("Main"); });
    EXPECT_EQ(info.number, script::errc::Stopped) << "On Error Resume Next cannot hold it";
    EXPECT_EQ(info.line, 4);
    EXPECT_EQ(r.lines, QStringList({"3"}));
    EXPECT_EQ(none.prompts.size(), 4);
}

// ---------------------------------------------------------------------------
// Memory budget

struct BudgetCase {
    const char* name;
    const char* body;  // the lines of Main, after "On Error Resume Next"
    int line;          // the row of the Out of memory stop; 0 when the run must finish
};

const BudgetCase kBudgets[] = {
    {"ManyStringsHeld", "ReDim parts(100)\r\nFor i = 0 To 100\r\nparts(i) = Space(100000)\r\nNext", 6},
    {"AppendingInPlace", "Do\r\nt = t & Space(1000)\r\nLoop", 5},
    {"Doubling", "t = \"ab\"\r\nDo\r\nt = t & t\r\nLoop", 6},
    {"ArrayCopies", "ReDim a(100000)\r\nb = a\r\nb(0) = 1\r\nc = a\r\nc(0) = 1", 8},
    {"ResultsDroppedAsTheyGo", "For i = 1 To 200\r\ns = Space(500000)\r\nNext\r\nShow Len(s)", 0},
};

class MemoryBudget : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(MemoryBudget, StopsWithOutOfMemoryAndFreesWhatTheRunHeld) {
    const BudgetCase& c = GetParam();
    Runner r;
    r.engine.setMemoryLimit(4 * 1024 * 1024);
    r.engine.addCode("Dim parts, t, a, b, c, s\r\nSub Main()\r\nOn Error Resume Next\r\n" + QString::fromUtf8(c.body) +
                     "\r\nEnd Sub");
    const auto info = errorOf([&] { r.engine.run("Main"); });
    if (c.line == 0) {
        EXPECT_EQ(info.number, 0) << c.name << ": only live values count";
        EXPECT_EQ(r.lines, QStringList({"500000"}));
    } else {
        EXPECT_EQ(info.number, 7) << c.name;
        EXPECT_EQ(info.description, "Out of memory") << c.name;
        EXPECT_EQ(info.line, c.line) << c.name;
        for (const char* name : {"parts", "t", "a", "b", "c"})
            EXPECT_TRUE(r.engine.variable(name).isEmpty()) << c.name << " " << name;
    }
    // The next call has the whole budget again.
    EXPECT_EQ(r.engine.eval("Len(Space(1500000))").toString(), "1500000") << c.name;
}

INSTANTIATE_TEST_SUITE_P(Limits, MemoryBudget, ::testing::ValuesIn(kBudgets),
                         [](const ::testing::TestParamInfo<BudgetCase>& info) { return std::string(info.param.name); });

TEST(MemoryBudgetDefault, Is256MegabytesOfStringsAndArraysTogether) {
    Runner r;
    EXPECT_EQ(r.engine.memoryLimit(), std::size_t(256) * 1024 * 1024);
    // Filling 128 MB takes seconds on a loaded machine: only the budget may
    // stop this run, never the time limit.
    r.engine.setTimeout(0);
    // Two of the largest arrays (128 MB each) do not fit beside each other.
    const auto info = errorOf([&] { r.runMain("Sub Main()\r\n Dim a(8388607)\r\n Dim b(8388607)\r\nEnd Sub"); });
    EXPECT_EQ(info.number, 7);
    EXPECT_EQ(info.line, 3);
}

TEST(MemoryBudgetDefault, AFailedStatementKeepsTheEditorsVariables) {
    script::ScriptEngine engine;
    engine.setMemoryLimit(1024 * 1024);
    engine.executeStatement("Public a, b");
    engine.executeStatement("a = 5");
    EXPECT_EQ(errorOf([&] { engine.executeStatement("b = Space(600000)"); }).number, 7);
    EXPECT_EQ(engine.eval("a * 2").toString(), "10");
    EXPECT_TRUE(engine.variable("b").isEmpty());
}

}  // namespace
