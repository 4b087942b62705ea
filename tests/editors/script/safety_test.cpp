// Safety: nothing reaches outside the engine, runaway programs stop at the
// time-out, deep recursion and huge values fail cleanly, and the engine stays
// usable after each of these.
#include "scripttest.h"

using script::Variant;
using scripttest::errorOf;
using scripttest::InputAnswers;
using scripttest::Runner;

namespace safety_test {

// One refused statement and the name its error message must quote. The statement is run twice,
// once inside a program and once on its own.
struct RefusedCase {
    const char* statement;
    const char* name;
};

class Refused : public ::testing::TestWithParam<RefusedCase> {};

// The argument plays no part in the refusal: Eval("1 + 1") would do no harm and still gives 70.
// The same Runner serves both attempts, so the second one also shows that the engine accepts a
// statement after the first was refused.
TEST_P(Refused, OutsideObjectsAndCodeLoadingFail) {
    Runner r;
    const RefusedCase& c = GetParam();
    const QString statement = QString::fromUtf8(c.statement);
    const auto inProgram = errorOf([&] { r.runMain("Sub Main()\r\n x = 1\r\n " + statement + "\r\nEnd Sub\r\n"); });
    EXPECT_EQ(inProgram.number, 70) << c.statement;
    EXPECT_EQ(inProgram.line, 3);
    EXPECT_EQ(inProgram.description,
              QStringLiteral("Permission denied: '%1' is not available in this program").arg(QLatin1String(c.name)));
    EXPECT_EQ(errorOf([&] { r.engine.executeStatement(statement); }).number, 70);
}

INSTANTIATE_TEST_SUITE_P(
    Safety, Refused,
    ::testing::Values(RefusedCase{"Set fso = CreateObject(\"Scripting.FileSystemObject\")", "CreateObject"},
                      RefusedCase{"Set sh = CreateObject(\"WScript.Shell\")", "CreateObject"},
                      RefusedCase{"Set o = GetObject(\"winmgmts:\")", "GetObject"},
                      RefusedCase{"Execute \"x = 2\"", "Execute"},
                      RefusedCase{"ExecuteGlobal \"Sub Evil() : End Sub\"", "ExecuteGlobal"},
                      RefusedCase{"y = Eval(\"1 + 1\")", "Eval"}, RefusedCase{"Set f = GetRef(\"Main\")", "GetRef"}));

// The assignment fails with 501, the number also given for assigning to a constant. The call
// afterwards must still give 70, which shows that the failed assignment left no variable behind to
// hide the refused name.
TEST(Safety, RefusedNamesCannotBeReplacedByAssignment) {
    script::ScriptEngine engine;
    EXPECT_EQ(errorOf([&] { engine.executeStatement("CreateObject = 5"); }).number, 501);
    EXPECT_EQ(errorOf([&] { engine.eval("CreateObject(\"Scripting.FileSystemObject\")"); }).number, 70);
}

// A clock that moves on by `step` milliseconds every time it is read.
struct FakeClock {
    // Tests may also move this forward by hand, as the dialog test does to let a minute pass.
    qint64 now = 0;
    qint64 step = 1000;
    int reads = 0;
    // The returned function keeps a pointer to this object, so the clock must stay alive and in
    // place for as long as a run may read it.
    std::function<qint64()> fn() {
        return [this] {
            ++reads;
            // The clock moves before it answers, so with the default step the first reading is
            // 1000, the second 2000, and so on.
            now += step;
            return now;
        };
    }
};

// No real time has to pass here. Each reading adds 1000 ms, so an endless loop goes over the
// default limit of 10000 after about a dozen readings.
TEST(TimeOut, RunawayLoopStopsAndTheEngineStaysUsable) {
    Runner r;
    FakeClock clock;
    r.engine.setClock(clock.fn());
    EXPECT_EQ(r.engine.timeout(), 10000);
    r.engine.addCode("Sub Main()\r\n Show \"start\"\r\n Do\r\n Loop\r\nEnd Sub\r\n"
                     "Sub Spin()\r\n i = 0\r\n While True\r\n i = i + 1\r\n Wend\r\nEnd Sub\r\n"
                     "Sub Other()\r\n Show \"fine\"\r\nEnd Sub\r\n");
    const auto info = errorOf([&] { r.engine.run("Main"); });
    EXPECT_EQ(info.number, 18);
    EXPECT_EQ(info.line, 3);
    EXPECT_EQ(info.description, "The script was stopped because it ran longer than its time limit");
    // Less than 15000 means fewer than 15 readings, which leaves the engine only a few readings
    // beyond the limit before it must stop.
    EXPECT_LT(clock.now, 15000) << "stopped soon after the limit";
    EXPECT_EQ(errorOf([&] { r.engine.run("Spin"); }).number, 18);
    // By now the clock stands well past 10000. Other can finish only because the limit is counted
    // from the start of each run and not from zero on the clock.
    r.engine.run("Other");
    EXPECT_EQ(r.lines, QStringList({"start", "fine"}));
    EXPECT_EQ(r.engine.eval("2 * 21").toString(), "42");
}

// If error 18 were handled like an ordinary error, Resume Next would carry on after the loop and
// show "escaped". The empty list of lines proves that it does not.
TEST(TimeOut, OnErrorResumeNextCannotSwallowIt) {
    Runner r;
    FakeClock clock;
    r.engine.setClock(clock.fn());
    r.engine.addCode("Sub Main()\r\n On Error Resume Next\r\n Do\r\n Loop\r\n Show \"escaped\"\r\nEnd Sub\r\n");
    EXPECT_EQ(errorOf([&] { r.engine.run("Main"); }).number, 18);
    EXPECT_TRUE(r.lines.isEmpty());
}

TEST(TimeOut, RunawayRecursionThroughCallsIsCaughtToo) {
    Runner r;
    FakeClock clock;
    r.engine.setClock(clock.fn());
    r.engine.setTimeout(3000);
    // Fans out without ever nesting deeply: only the calls count.
    r.engine.addCode("Function Fib(n)\r\n If n < 2 Then Fib = n Else Fib = Fib(n - 1) + Fib(n - 2)\r\nEnd Function\r\n");
    // Fib(60) nests only about 60 calls, far fewer than the 1000 that Depth manages below, so
    // error 28 cannot come first. It would need some five trillion calls to finish, so the time
    // limit has to end it.
    EXPECT_EQ(errorOf([&] { r.engine.run("Fib", {Variant(60)}); }).number, 18);
}

TEST(TimeOut, TimeInDialogsDoesNotCount) {
    Runner r;
    // Needed only for its destructor, which puts the cancelling handler back. The handler set
    // below refers to the local clock and must not outlive this test. This object has to be made
    // first, because its constructor installs a handler too and would replace the one below.
    InputAnswers restoreAfterwards({});
    FakeClock clock;
    // Readings no longer move the time, so the minute added in the dialog is the only time that
    // passes.
    clock.step = 0;
    r.engine.setClock(clock.fn());
    platform::setInputBoxHandler([&](const platform::InputBoxCall&) -> std::optional<QString> {
        // A minute is six times the default limit, so the loop after the box would end in error 18
        // if this time were counted.
        clock.now += 60000;  // the student takes a minute to answer
        return QStringLiteral("7");
    });
    // The long loop after the answer gives the engine many chances to check the limit with the
    // minute already on the clock. The typed "7" is text, and a * 2 turns it into 14.
    r.runMain("Sub Main()\r\n a = InputBox(\"value\")\r\n For i = 1 To 100000\r\n Next\r\n Show a * 2\r\nEnd Sub\r\n");
    EXPECT_EQ(r.lines, QStringList({"14"}));
}

TEST(TimeOut, ZeroMeansNoLimit) {
    Runner r;
    FakeClock clock;
    r.engine.setClock(clock.fn());
    // With the limit left at 10000, a clock that gains a second per reading would soon stop a loop
    // of 200000 turns. The counter ends one step past the bound, hence 200001.
    r.engine.setTimeout(0);
    r.runMain("Sub Main()\r\n For i = 1 To 200000\r\n Next\r\n Show i\r\nEnd Sub\r\n");
    EXPECT_EQ(r.lines, QStringList({"200001"}));
}

TEST(Limits, DeepRecursionRunsOutOfStackCleanly) {
    Runner r;
    // Down has no end condition, while Depth(1000) holds 1001 calls open at once, so the stack
    // limit must lie above that.
    r.engine.addCode("Function Down(n)\r\n Down = Down(n + 1)\r\nEnd Function\r\n"
                     "Function Depth(n)\r\n If n = 0 Then Depth = 0 Else Depth = 1 + Depth(n - 1)\r\nEnd Function\r\n");
    const auto info = errorOf([&] { r.engine.run("Down", {Variant(0)}); });
    EXPECT_EQ(info.number, 28);
    EXPECT_EQ(info.line, 2);
    // Ordinary recursion still has room, and the engine is usable afterwards.
    EXPECT_EQ(r.engine.run("Depth", {Variant(1000)}).toString(), "1000");
}

TEST(Limits, OverlongAndDeeplyNestedExpressionsAreRefused) {
    script::ScriptEngine engine;
    QString chain = QStringLiteral("1");
    for (int i = 0; i < 1000; ++i) chain += QStringLiteral(" + 1");
    EXPECT_EQ(engine.eval(chain).toString(), "1001");
    // The chain now has 5000 additions. The 1000 above are accepted, and the limit message in the
    // helpers speaks of 2,000 operations.
    for (int i = 0; i < 4000; ++i) chain += QStringLiteral(" + 1");
    EXPECT_EQ(errorOf([&] { engine.eval(chain); }).number, 28);
    const QString nested = QString(500, u'(') + QStringLiteral("1") + QString(500, u')');
    EXPECT_EQ(errorOf([&] { engine.eval(nested); }).number, 28);
    QString blocks;
    // The blocks are never closed, yet the expected error is 28 and not the one for a missing End
    // If. The depth must therefore be checked while the blocks are being opened, before the end of
    // the text is reached.
    for (int i = 0; i < 500; ++i) blocks += QStringLiteral("If True Then\r\n");
    EXPECT_EQ(errorOf([&] { engine.addCode(blocks); }).number, 28);
    EXPECT_EQ(engine.eval("2 + 2").toString(), "4");
}

TEST(Limits, HugeArraysAndStringsFailWithOutOfMemory) {
    Runner r;
    EXPECT_EQ(errorOf([&] { r.engine.executeStatement("Dim big(100000000)"); }).number, 7);
    // Neither bound is large by itself. The size comes from the product, 10001 * 10001 or about
    // 100 million elements, so the check has to multiply the dimensions.
    EXPECT_EQ(errorOf([&] { r.engine.executeStatement("Dim grid(10000, 10000)"); }).number, 7);
    EXPECT_EQ(errorOf([&] { r.engine.eval("Len(String(100000000, \"x\"))"); }).number, 7);
    EXPECT_EQ(errorOf([&] { r.engine.eval("Len(Space(1E8))"); }).number, 7);
    EXPECT_EQ(r.engine.eval("UBound(Array(1, 2))").toString(), "1");
}

TEST(Limits, RunawayGrowthStopsAtTheLimit) {
    // Smaller limits than the program's, so that the test reaches them quickly.
    struct SmallLimits {
        // The limits are shared by the whole process. This copy is taken before the constructor
        // body changes them, and the destructor writes it back even when the test leaves early, so
        // later tests get the usual limits.
        script::MemoryLimits saved = script::memoryLimits();
        SmallLimits() { script::memoryLimits() = {1000, 100000}; }
        ~SmallLimits() { script::memoryLimits() = saved; }
    } small;
    Runner r;
    const auto doubling =
        errorOf([&] { r.runMain("Sub Main()\r\n s = \"ab\"\r\n Do\r\n s = s & s\r\n Loop\r\nEnd Sub\r\n"); });
    EXPECT_EQ(doubling.number, 7);
    EXPECT_EQ(doubling.line, 4);
    // Here the text grows by only nine characters a turn, so growth in small steps must be caught
    // as well as one big jump.
    const auto appending = errorOf(
        [&] { r.runMain("Sub Main()\r\n Do\r\n t = t & \"more text\"\r\n n = n + 1\r\n Loop\r\nEnd Sub\r\n"); });
    EXPECT_EQ(appending.number, 7);
    // Bounds start at 0, so this asks for 1001 elements, one more than the 1000 set above.
    EXPECT_EQ(errorOf([&] { r.engine.executeStatement("ReDim grow(1000)"); }).number, 7);
    // Splitting 5000 blanks at each blank would give 5001 empty parts.
    EXPECT_EQ(errorOf([&] { r.engine.eval("Split(Space(5000))"); }).number, 7);
    EXPECT_EQ(r.engine.eval("Len(Space(999))").toString(), "999");
}

TEST(Limits, TheEngineRefusesToBeReenteredFromAHostCall) {
    script::ScriptEngine engine;
    script::HostObject host;
    // The host method calls back into the engine while the outer eval is still running. The inner
    // call is refused with 70, and that error travels out through the host method to the outer
    // caller.
    host.addMethod("Nested", [&](std::span<const Variant>) { return engine.eval("1 + 1"); }, 0, 0);
    engine.addObject("Host", host);
    const auto info = errorOf([&] { engine.eval("Nested"); });
    EXPECT_EQ(info.number, 70);
    // Works only if the failed outer call has left the engine marked as idle again.
    EXPECT_EQ(engine.eval("2 + 2").toString(), "4");
}

TEST(Limits, HostErrorsBecomeScriptErrors) {
    Runner r;
    script::HostObject host;
    // The host throws the platform's own error type. The script must see its number and text in
    // Err, and a C++ caller must get a ScriptError, the only type errorOf catches.
    host.addMethod("Fail", [](std::span<const Variant>) -> Variant { throw platform::RuntimeError(380, "Invalid property value"); });
    r.engine.addObject("Host", host);
    r.engine.addCode("Sub Main()\r\n On Error Resume Next\r\n Host.Fail\r\n Show Err.Number & \" \" & Err.Description\r\nEnd Sub\r\n");
    r.engine.run("Main");
    EXPECT_EQ(r.lines, QStringList({"380 Invalid property value"}));
    // The same failure with no On Error in force. Fail is called without naming its object, and
    // column 1 is where that name begins.
    const auto direct = errorOf([&] { r.engine.eval("Fail()"); });
    EXPECT_EQ(direct.number, 380);
    EXPECT_EQ(direct.column, 1);
}

}  // namespace
