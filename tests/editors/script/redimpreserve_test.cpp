// ReDim Preserve: what an array keeps as it grows and shrinks, what growing
// it one element at a time costs, and the memory budget it still meets.
#include "scripttest.h"

using script::Variant;
using scripttest::errorOf;
using scripttest::Runner;

namespace redimpreserve_test {

constexpr std::size_t MB = 1024 * 1024;

// The Sub line takes row 1, so the body starts on row 2, or one row later for each row put in
// front of it.
QString mainOf(const QString& body) { return "Sub Main()\r\n" + body + "\r\nEnd Sub\r\n"; }

// The items of an array, as the program shows them: "i=value" for each, in
// subscript order (the second subscript after the first for two dimensions).
struct KeptCase {
    const char* name;
    // Run inside Main, where the array is used without a declaration and ReDim creates it.
    const char* body;                    // the lines of Main; they end by showing the array
    std::function<QStringList()> shown;  // what Main shows, worked out by the test
};

// "0=0|1=1|..." for the first `n` squares, then `empty` empty items.
QStringList squares(int n, int empty) {
    QStringList out;
    for (int i = 0; i < n; ++i) out << QStringLiteral("%1=%2").arg(i).arg(i * i);
    // Subscripts go on from `n`. An empty item joins as no text, so squares(10, 5) ends its
    // squares with "9=81" and goes on with "10=" to "14=".
    for (int i = n; i < n + empty; ++i) out << QStringLiteral("%1=").arg(i);
    return out;
}

struct Kept : ::testing::TestWithParam<KeptCase> {};

// The whole output is compared, so an item lost, moved or left over from a larger size shows up as
// a differing line.
TEST_P(Kept, ByTheArrayAsItChangesSize) {
    Runner r;
    r.runMain(mainOf(QString::fromUtf8(GetParam().body)));
    EXPECT_EQ(r.lines, GetParam().shown());
}

// Items cut off by shrinking must not come back. In "ShrunkThenGrownAgain" a(10) held 100 before
// the cut to a(9), yet shows empty after growing to a(14), so room that is used again has to be
// cleared. In the For Each case the loop makes three passes, although the array has six items by
// the end.
INSTANTIATE_TEST_SUITE_P(
    Arrays, Kept,
    ::testing::Values(
        KeptCase{"GrownOneByOne",
                 "For i = 0 To 999\r\nReDim Preserve a(i)\r\na(i) = i * i\r\nNext\r\n"
                 "For i = 0 To UBound(a)\r\nShow i & \"=\" & a(i)\r\nNext",
                 [] { return squares(1000, 0); }},
        KeptCase{"ShrunkThenGrownAgain",
                 "ReDim a(400)\r\nFor i = 0 To 400\r\na(i) = i * i\r\nNext\r\nReDim Preserve a(9)\r\n"
                 "ReDim Preserve a(14)\r\nFor i = 0 To UBound(a)\r\nShow i & \"=\" & a(i)\r\nNext",
                 [] { return squares(10, 5); }},
        KeptCase{"GrownInOneStep",
                 "ReDim a(3)\r\nFor i = 0 To 3\r\na(i) = i * i\r\nNext\r\nReDim Preserve a(100000)\r\n"
                 "ReDim Preserve a(7)\r\nFor i = 0 To UBound(a)\r\nShow i & \"=\" & a(i)\r\nNext",
                 [] { return squares(4, 4); }},
        KeptCase{"EmptiedAndGrownAgain",
                 "ReDim a(5)\r\na(0) = 1\r\nReDim Preserve a(-1)\r\nShow UBound(a)\r\nReDim Preserve a(1)\r\n"
                 "For i = 0 To UBound(a)\r\nShow i & \"=\" & a(i)\r\nNext",
                 [] { return QStringList{"-1"} + squares(0, 2); }},
        KeptCase{"TwoDimensionsGrowInTheLast",
                 "ReDim a(2, 0)\r\nFor k = 0 To 40\r\nReDim Preserve a(2, k)\r\nFor j = 0 To 2\r\n"
                 "a(j, k) = j * 100 + k\r\nNext\r\nNext\r\nFor j = 0 To 2\r\nFor k = 0 To UBound(a, 2)\r\n"
                 "Show j & \",\" & k & \"=\" & a(j, k)\r\nNext\r\nNext",
                 [] {
                     // Nested as in the script, first subscript outside. As k stays below 100, j *
                     // 100 + k differs for all 123 cells, so an item moved to the wrong place is
                     // noticed.
                     QStringList out;
                     for (int j = 0; j <= 2; ++j)
                         for (int k = 0; k <= 40; ++k) out << QStringLiteral("%1,%2=%3").arg(j).arg(k).arg(j * 100 + k);
                     return out;
                 }},
        KeptCase{"ACopyTakenBeforeStaysAsItWas",
                 "ReDim a(2)\r\na(0) = \"x\"\r\nb = a\r\nReDim Preserve a(3)\r\na(0) = \"y\"\r\n"
                 "Show UBound(b) & b(0) & UBound(a) & a(0)",
                 [] { return QStringList{"2x3y"}; }},
        KeptCase{"ForEachGoesOverTheItemsItStartedWith",
                 "a = Array(1, 2, 3)\r\nFor Each v In a\r\nReDim Preserve a(UBound(a) + 1)\r\na(UBound(a)) = v * 10\r\n"
                 "n = n + 1\r\nNext\r\nShow n & \":\" & Join(a, \",\")",
                 [] { return QStringList{"3:1,2,3,10,20,30"}; }},
        KeptCase{"StringsKeptAcrossManyMoves",
                 "For i = 0 To 2999\r\nReDim Preserve a(i)\r\na(i) = \"s\" & i\r\nNext\r\n"
                 "For i = 0 To 2999 Step 1000\r\nShow a(i) & a(i + 999)\r\nNext",
                 [] { return QStringList{"s0s999", "s1000s1999", "s2000s2999"}; }}),
    [](const ::testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

TEST(Growth, CostsInProportionToWhatIsAdded) {
    Runner r;
    std::size_t counted = 0;
    // Set before the run and only ever added to: it sums the bytes the engine reports as allocated
    // and takes nothing off for memory given back, so repeated copying cannot hide.
    r.engine.setAllocationHook([&](std::size_t bytes) { counted += bytes; });
    constexpr int n = 200000;
    // `wrong` stays Empty when all items match; adding 0 turns it into a number, so the line reads
    // "199999 0".
    r.runMain(mainOf(QStringLiteral("For i = 0 To %1\r\nReDim Preserve a(i)\r\na(i) = i\r\nNext\r\n"
                                    "For i = 0 To UBound(a)\r\nIf a(i) <> i Then wrong = wrong + 1\r\nNext\r\n"
                                    "Show UBound(a) & \" \" & (wrong + 0)")
                          .arg(n - 1)));
    EXPECT_EQ(r.lines, QStringList{QStringLiteral("%1 0").arg(n - 1)});
    // A few times the final 16 bytes an item, not a new array for every item.
    EXPECT_LT(counted, std::size_t(10) * n * 16) << counted / MB << " MB";
}

TEST(Growth, ShrinkingFarGivesTheRoomBackToTheBudget) {
    Runner r;
    // The array's 200,000 * 16 bytes and the string's 3,000,000 * 2 bytes make 9.2 million, more
    // than the 8,388,608 allowed. The string fits only if the shrink to ten items has lowered the
    // count.
    r.engine.setMemoryLimit(8 * MB);
    // 200,000 items take over 3 MB; shrunk to ten, a string of 6 MB fits.
    r.runMain(mainOf("For i = 0 To 199999\r\nReDim Preserve a(i)\r\nNext\r\nReDim Preserve a(9)\r\n"
                     "s = Space(3000000)\r\nShow Len(s) & \" \" & UBound(a)"));
    EXPECT_EQ(r.lines, QStringList{"3000000 9"});
}

TEST(Growth, TheBudgetCountsTheSpareRoomAndStillStopsTheRun) {
    Runner r;
    r.engine.setMemoryLimit(4 * MB);
    // `Dim a` stands outside Main so that the variable can still be looked up after the run. It
    // also takes row 1, which puts the failing ReDim on row 4.
    r.engine.addCode("Dim a\r\n" + mainOf("For i = 0 To 10000000\r\nReDim Preserve a(i)\r\nNext"));
    // At 16 bytes an item, 4 MB hold at most 262,144 items, so the loop is stopped long before its
    // end.
    const auto info = errorOf([&] { r.engine.run("Main"); });
    EXPECT_EQ(info.number, 7);
    EXPECT_EQ(info.line, 4);
    EXPECT_TRUE(r.engine.variable("a").isEmpty()) << "what the run held is given back";
    // This string takes 3,000,000 bytes of the 4,194,304, which would not fit if the array were
    // still counted.
    EXPECT_EQ(r.engine.eval("Len(Space(1500000))").toString(), "1500000") << "the next call has the whole budget";
}

TEST(Growth, AnArrayOfTheEngineKeepsItsItemsWhenAGrowthFails) {
    // The engine is used directly, a statement at a time, so that the public array lives on from
    // one call to the next.
    script::ScriptEngine engine;
    engine.executeStatement("Public a");
    engine.executeStatement("ReDim a(2)");
    engine.executeStatement("a(0) = \"first\"");
    // Set after the array exists, so that just the growth meets it: 500,001 items of 16 bytes need
    // about 8 million bytes.
    engine.setMemoryLimit(1 * MB);
    EXPECT_EQ(errorOf([&] { engine.executeStatement("ReDim Preserve a(500000)"); }).number, 7);
    // Both the bound and the first item are as before: a growth that fails must leave the old
    // array in place.
    EXPECT_EQ(engine.eval("UBound(a) & a(0)").toString(), "2first");
}

}  // namespace redimpreserve_test
