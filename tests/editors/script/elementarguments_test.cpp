// Array elements as the arguments of a SUB or FUNCTION. A parameter without
// ByVal receives the caller's variable, and an array element is such a
// variable: what the procedure does to its parameter it does to the element.
// An element in brackets, an expression or any argument of a ByVal
// parameter is a copy; so is every argument of a one-argument SUB call
// written "Name(x)" as a statement. While the call runs the element's array
// is locked: ReDim, Erase or an assignment of its variable fail with "This
// array is fixed or temporarily locked".
#include "scripttest.h"

using scripttest::errorOf;
using scripttest::Runner;

namespace elementarguments_test {

// ---------------------------------------------------------------------------
// The table: every argument form through every call form, against each kind
// of parameter. Each procedure sets its parameter to 99; the caller's
// variable starts at 5.

struct ArgumentForm {
    const char* written;  // the argument as the call writes it
    const char* shown;    // the caller's variable it names or is worked from
    bool variable;        // a variable or an element, neither bracketed nor in an expression
};

const ArgumentForm Arguments[] = {
    {"V(1)", "V(1)", true},            // an element of a fixed array
    {"(V(1))", "V(1)", false},         // ... in brackets
    {"V(1) + 0", "V(1)", false},       // ... in an expression
    {"V(I)", "V(1)", true},            // an element whose subscript is a variable
    {"V(I * 2 - 1)", "V(1)", true},    // ... or an expression
    {"M(1, 2)", "M(1, 2)", true},      // an element of two dimensions
    {"(M(1, 2))", "M(1, 2)", false},
    {"R(2)", "R(2)", true},            // an element of a ReDim'd array
    {"W(1)", "W(1)", true},            // an element of an array a Variant holds
    {"G(0)", "G(0)", true},            // an element of an array declared at script level
    {"X", "X", true},                  // a plain variable
    {"(X)", "X", false},
};

struct Parameter {
    const char* declared;
    bool byRef;
};
const Parameter Parameters[] = {{"P", true}, {"ByRef P", true}, {"ByVal P", false}};

struct CallForm {
    const char* written;  // %1: the argument
    bool copies;          // every argument is passed as a copy
};
const CallForm Calls[] = {
    {"Call S(%1)", false},
    {"S %1", false},
    {"S(%1)", true},  // one argument in brackets after a SUB's name: a bracketed argument
    {"Z = F(%1)", false},
    {"Call F(%1)", false},
    {"F %1", false},
    {"Z = F(%1) + F(0)", false},
};

QString program(const Parameter& p, const CallForm& c, const ArgumentForm& a) {
    return QStringLiteral(
               "Dim G(2)\r\n"
               "Sub Main()\r\n"
               "Dim V(3), M(2, 3), R, I, X, Z\r\n"
               "ReDim R(4)\r\n"
               "V(1) = 5: M(1, 2) = 5: R(2) = 5: X = 5: G(0) = 5: I = 1\r\n"
               "W = Array(0, 5, 0)\r\n"
               "%2\r\n"
               "Show %3\r\n"
               "End Sub\r\n"
               "Sub S(%1)\r\nP = 99\r\nEnd Sub\r\n"
               "Function F(%1)\r\nP = 99\r\nF = 1\r\nEnd Function\r\n")
        .arg(QLatin1String(p.declared), QString::fromLatin1(c.written).arg(QLatin1String(a.written)),
             QLatin1String(a.shown));
}

TEST(ElementArguments, EveryFormLeavesTheCallersVariableAsTheLanguageSays) {
    for (const Parameter& p : Parameters) {
        for (const CallForm& c : Calls) {
            for (const ArgumentForm& a : Arguments) {
                const QString code = program(p, c, a);
                SCOPED_TRACE(code.toStdString());
                // The parameter is the caller's variable when it is passed by
                // reference, the argument is a variable or an element, and
                // the call does not bracket it.
                const bool reaches = p.byRef && a.variable && !c.copies;
                Runner r;
                r.runMain(code);
                EXPECT_EQ(r.lines, QStringList{reaches ? QStringLiteral("99") : QStringLiteral("5")});
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Named cases

QString mainOf(const QString& body, const QString& procedures) {
    return QStringLiteral("Sub Main()\r\n") + body + QStringLiteral("\r\nEnd Sub\r\n") + procedures;
}

const QString Swap = QStringLiteral("Sub Swap(A, B)\r\nT = A\r\nA = B\r\nB = T\r\nEnd Sub\r\n");

struct ProgramCase {
    const char* name;
    const char* declared;    // the script-level lines before Main
    const char* main;        // the lines of Main
    const char* procedures;  // the procedures after it (besides Swap)
    QStringList shown;
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

struct ElementPrograms : ::testing::TestWithParam<ProgramCase> {};

TEST_P(ElementPrograms, ShowWhatTheLanguageSays) {
    const ProgramCase& c = GetParam();
    Runner r;
    r.runMain(QLatin1String(c.declared) + mainOf(QLatin1String(c.main), Swap + QLatin1String(c.procedures)));
    EXPECT_EQ(r.lines, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    ElementArguments, ElementPrograms,
    ::testing::Values(
        ProgramCase{"SwapExchangesTwoElements", "",
                    "Dim V(2)\r\nV(1) = 5\r\nV(2) = 3\r\nSwap V(1), V(2)\r\nShow V(1) & \" \" & V(2)", "",
                    {"3 5"}},
        ProgramCase{"SwapOfAnElementWithItselfKeepsIt", "", "Dim V(2)\r\nV(1) = 5\r\nSwap V(1), V(1)\r\nShow V(1)",
                    "", {"5"}},
        ProgramCase{"SwapOfAVariableAndAnElement", "",
                    "Dim V(2)\r\nV(2) = 3\r\nX = 8\r\nCall Swap(X, V(2))\r\nShow X & \" \" & V(2)", "", {"3 8"}},
        // The element is the one the subscripts named when the call began,
        // whatever the procedure then does to the variables they were
        // worked from.
        ProgramCase{"TheElementIsChosenWhenTheCallBegins", "",
                    "Dim V(3)\r\nI = 1\r\nIndexFirst I, V(I)\r\nShow I & \" \" & V(1) & \" \" & V(2)\r\n"
                    "I = 1\r\nElementFirst V(I), I\r\nShow I & \" \" & V(1) & \" \" & V(2)",
                    "Sub IndexFirst(A, B)\r\nA = 2\r\nB = 9\r\nEnd Sub\r\n"
                    "Sub ElementFirst(B, A)\r\nA = 2\r\nB = 9\r\nEnd Sub\r\n",
                    {"2 9 ", "2 9 "}},
        ProgramCase{"SubscriptsAreWorkedOnce", "Dim Count\r\n",
                    "Dim V(3)\r\nCount = 0\r\nSetTo7 V(NextIndex())\r\nShow Count & \" \" & V(1) & \" \" & V(2)",
                    "Function NextIndex()\r\nCount = Count + 1\r\nNextIndex = Count\r\nEnd Function\r\n"
                    "Sub SetTo7(A)\r\nA = 7\r\nEnd Sub\r\n",
                    {"1 7 "}},
        ProgramCase{"PassedOnFromProcedureToProcedure", "",
                    "Dim V(1, 1)\r\nV(1, 0) = 4\r\nOuter V(1, 0)\r\nShow V(1, 0)",
                    "Sub Outer(A)\r\nInner A\r\nA = A * 2\r\nEnd Sub\r\nSub Inner(B)\r\nB = B + 3\r\nEnd Sub\r\n",
                    {"14"}},
        // Sums V(1)..V(4) into V(0) through a chain of calls, each given the
        // element its caller was given.
        ProgramCase{"ARecursiveFunctionOnElements", "Dim V(4)\r\n",
                    "V(1) = 1: V(2) = 2: V(3) = 3: V(4) = 4\r\nN = AddDown(V(0), 4)\r\nShow N & \" \" & V(0)",
                    "Function AddDown(Total, K)\r\nIf K = 0 Then\r\nAddDown = 0\r\nExit Function\r\nEnd If\r\n"
                    "Total = Total + V(K)\r\nAddDown = AddDown(Total, K - 1) + 1\r\nEnd Function\r\n",
                    {"4 10"}},
        // A procedure given V(1) that reaches the array V itself as well:
        // the parameter is the element, so the procedure reads the array
        // changed at once, and what it writes to the array its parameter
        // shows.
        ProgramCase{"TheParameterIsTheElement", "Dim V(2)\r\n",
                    "V(1) = 5\r\nChange V(1)\r\nShow V(1) & \" \" & V(2)",
                    "Sub Change(A)\r\nA = 7\r\nShow V(1)\r\nV(1) = 8\r\nShow A\r\nV(2) = 6\r\nA = A + 1\r\n"
                    "End Sub\r\n",
                    {"7", "8", "9 6"}},
        ProgramCase{"ACopyOfTheArrayIsItsOwn", "Dim V(2)\r\n", "V(1) = 5\r\nChange V(1)\r\nShow V(1)",
                    "Sub Change(A)\r\nB = V\r\nA = 7\r\nShow B(1)\r\nB(1) = 3\r\nShow A\r\nEnd Sub\r\n",
                    {"5", "7", "7"}},
        ProgramCase{"TheArrayPassedOnByValueIsACopy", "Dim V(2)\r\n",
                    "V(1) = 5\r\nChange V(1), V\r\nShow V(1) & \" \" & V(2)",
                    "Sub Change(A, ByVal B)\r\nA = 7\r\nB(1) = 3\r\nV(2) = 4\r\nA = A + 1\r\nEnd Sub\r\n",
                    {"8 4"}},
        ProgramCase{"ForEachGoesThroughTheItemsAsTheyWere", "Dim V(2)\r\n",
                    "V(0) = 1: V(1) = 2: V(2) = 3\r\nChange V(1)\r\nShow V(0) & V(1) & V(2)",
                    "Sub Change(A)\r\nFor Each Item In V\r\nT = T & Item & \",\"\r\nV(2) = 0\r\nA = 9\r\nNext\r\n"
                    "Show T\r\nEnd Sub\r\n",
                    {"1,2,3,", "190"}},
        // The function changes the element it was given, then its result
        // is stored in that same element.
        ProgramCase{"AResultStoredInTheElementItWasGiven", "",
                    "Dim V(2)\r\nV(1) = 1\r\nV(1) = Bump(V(1))\r\nShow V(1)",
                    "Function Bump(A)\r\nA = A + 10\r\nBump = A * 2\r\nEnd Function\r\n", {"22"}},
        // Both parameters are the one element.
        ProgramCase{"OneElementGivenTwice", "", "Dim V(2)\r\nV(1) = 1\r\nTwice V(1), V(1)\r\nShow V(1)",
                    "Sub Twice(A, B)\r\nA = A + 1\r\nB = B * 10\r\nShow A & \" \" & B\r\nEnd Sub\r\n",
                    {"20 20", "20"}},
        ProgramCase{"TheArrayAndOneOfItsElements", "",
                    "Dim V(2)\r\nV(1) = 1\r\nBoth V, V(1)\r\nShow V(1) & \" \" & V(2)",
                    "Sub Both(Items, E)\r\nE = 5\r\nItems(2) = 7\r\nShow Items(1) & \" \" & E\r\nItems(1) = 6\r\n"
                    "Show E\r\nEnd Sub\r\n",
                    {"5 5", "6", "6 7"}},
        ProgramCase{"SubscriptsFromFunctionCalls", "",
                    "Dim V(2)\r\nV(1) = 5: V(2) = 3\r\nSwap V(Plus1(0)), V(Plus1(1))\r\nShow V(1) & \" \" & V(2)",
                    "Function Plus1(N)\r\nPlus1 = N + 1\r\nEnd Function\r\n", {"3 5"}},
        ProgramCase{"AStringElement", "", "Dim V(1)\r\nV(0) = \"ab\"\r\nAppendTo V(0)\r\nShow V(0)",
                    "Sub AppendTo(P)\r\nP = P & \"cd\"\r\nP = P & 1\r\nEnd Sub\r\n", {"abcd1"}},
        // An element that holds an array: the inner array is no element
        // given, so it may be resized.
        ProgramCase{"AnElementHoldingAnArray", "",
                    "Dim V(2)\r\nV(1) = Array(1, 2, 3)\r\nGrowInner V(1)\r\nShow Join(V(1), \",\")",
                    "Sub GrowInner(P)\r\nP(0) = 9\r\nReDim Preserve P(5)\r\nP(5) = 4\r\nEnd Sub\r\n",
                    {"9,2,3,,,4"}},
        // Array() keeps a copy of its own of an array given to it, as an
        // assignment does: the element stays the caller's.
        ProgramCase{"AnArrayKeptByArrayIsACopy", "Dim V(2)\r\n", "V(1) = 5\r\nChange V(1)\r\nShow V(1)",
                    "Sub Change(P)\r\nW = Array(V)\r\nV(2) = 1\r\nP = 9\r\nShow W(0)(1) & \" \" & V(1)\r\n"
                    "End Sub\r\n",
                    {"5 9", "9"}},
        ProgramCase{"AnArrayKeptByArrayBesideItsElement", "Dim V(2)\r\n",
                    "V(1) = 5\r\nTake V(1), Array(V)\r\nShow V(1)",
                    "Sub Take(P, W)\r\nV(2) = 1\r\nP = 9\r\nShow W(0)(1) & \" \" & V(1)\r\nEnd Sub\r\n",
                    {"5 9", "9"}},
        // W shared V's items until the call; while it runs W is resized
        // again and again, the element stays V's.
        ProgramCase{"AnotherArrayResizedMeanwhile", "Dim W\r\n",
                    "ReDim V(2)\r\nV(1) = 4\r\nW = V\r\nGrow V(1)\r\nShow V(1) & \" \" & W(1) & \" \" & UBound(W)",
                    "Sub Grow(P)\r\nP = 7\r\nReDim Preserve W(100000)\r\nW(1) = 9\r\nReDim W(3)\r\n"
                    "ReDim Preserve W(1000)\r\nW(1) = P\r\nP = P + 1\r\nEnd Sub\r\n",
                    {"8 7 1000"}},
        // The array is a local of a function that ends after each call.
        ProgramCase{"AnElementOfAFunctionsOwnArray", "", "Show Made() & \" \" & Made()",
                    "Function Made()\r\nDim L(3)\r\nL(1) = 2\r\nDouble L(1)\r\nMade = L(1)\r\nEnd Function\r\n"
                    "Sub Double(P)\r\nP = P * 2\r\nEnd Sub\r\n",
                    {"4 4"}},
        ProgramCase{"PassedDownFiftyCalls", "", "Dim V(3)\r\nV(1) = 1\r\nDeeper V(1), 0\r\nShow V(1)",
                    "Sub Deeper(P, N)\r\nIf N < 50 Then Deeper P, N + 1\r\nP = P + 1\r\nEnd Sub\r\n", {"52"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A textbook exchange sort through Swap sorts, at every length and order.
TEST(ElementArguments, ExchangeSortThroughSwapSorts) {
    const std::vector<std::vector<int>> lists = {
        {4, 1, 3, 2}, {9, 8, 7, 6, 5, 4, 3, 2, 1}, {1, 2, 3}, {5, 5, 1, 5}, {-3, 10, 0, -7, 2}, {42}};
    for (const auto& list : lists) {
        QString fill;
        for (std::size_t i = 0; i < list.size(); ++i) fill += QStringLiteral("V(%1) = %2\r\n").arg(i + 1).arg(list[i]);
        const QString body = QStringLiteral("N = %1\r\nReDim V(N)\r\n%2"
                                            "For I = 1 To N - 1\r\nFor J = I + 1 To N\r\n"
                                            "If V(J) < V(I) Then Swap V(I), V(J)\r\nNext\r\nNext\r\n"
                                            "T = \"\"\r\nFor I = 1 To N\r\nT = T & V(I) & \" \"\r\nNext\r\nShow T")
                                 .arg(list.size())
                                 .arg(fill);
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        QString expected;
        for (int v : sorted) expected += QString::number(v) + u' ';
        Runner r;
        r.runMain(mainOf(body, Swap));
        EXPECT_EQ(r.lines, QStringList{expected}) << body.toStdString();
    }
}

// ---------------------------------------------------------------------------
// The lock

struct LockCase {
    const char* name;
    const char* statement;  // run inside the procedure given V(1)
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.statement; }

struct Locked : ::testing::TestWithParam<LockCase> {};

TEST_P(Locked, WhileTheCallRunsTheArrayStaysAsItIs) {
    const QString code = QStringLiteral("Dim V()\r\n") +
                         mainOf("ReDim V(3)\r\nV(1) = 5\r\nChange V(1)",
                                QStringLiteral("Sub Change(A)\r\nA = 7\r\n%1\r\nA = 8\r\nEnd Sub\r\n")
                                    .arg(QLatin1String(GetParam().statement)));
    Runner r;
    const script::ScriptErrorInfo e = errorOf([&] { r.runMain(code); });
    EXPECT_EQ(e.number, 10);
    EXPECT_EQ(e.description, "This array is fixed or temporarily locked");
    EXPECT_EQ(e.line, 9);
    // What the procedure did before the refused statement stays; the array
    // is unlocked again once the call has ended.
    r.engine.addCode(QStringLiteral("Sub After()\r\nShow V(1) & \" \" & UBound(V)\r\nReDim Preserve V(5)\r\n"
                                    "Show UBound(V)\r\nEnd Sub\r\n"));
    r.engine.run(QStringLiteral("After"));
    EXPECT_EQ(r.lines, (QStringList{"7 3", "5"}));
}

INSTANTIATE_TEST_SUITE_P(Statements, Locked,
                         ::testing::Values(LockCase{"ReDim", "ReDim V(9)"},
                                           LockCase{"ReDimPreserve", "ReDim Preserve V(9)"},
                                           LockCase{"Erase", "Erase V"}, LockCase{"Assignment", "V = 0"},
                                           LockCase{"ForCounter", "For V = 1 To 2: Next"},
                                           LockCase{"ForEachItem", "For Each V In Array(1, 2): Next"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ElementArguments, ALockedArrayCanBeCaughtWithOnErrorResumeNext) {
    const QString procedures = QStringLiteral(
        "Sub Change(A)\r\nOn Error Resume Next\r\nReDim V(9)\r\nShow Err.Number\r\nA = 7\r\nEnd Sub\r\n");
    Runner r;
    r.runMain("Dim V()\r\n" + mainOf("ReDim V(3)\r\nChange V(1)\r\nShow V(1) & \" \" & UBound(V)", procedures));
    EXPECT_EQ(r.lines, (QStringList{"10", "7 3"}));
}

// Calls that end in an error leave the array unlocked.
TEST(ElementArguments, RunawayRecursionOnAnElementLeavesTheArrayUnlocked) {
    const QString procedures = QStringLiteral("Sub Deeper(P)\r\nP = P + 1\r\nDeeper P\r\nEnd Sub\r\n");
    Runner r;
    const script::ScriptErrorInfo e =
        errorOf([&] { r.runMain("Dim V()\r\n" + mainOf("ReDim V(3)\r\nDeeper V(1)", procedures)); });
    EXPECT_EQ(e.number, 28);
    r.engine.addCode(QStringLiteral("Sub After()\r\nShow V(1) > 100\r\nReDim Preserve V(5)\r\nShow UBound(V)\r\n"
                                    "End Sub\r\n"));
    r.engine.run(QStringLiteral("After"));
    EXPECT_EQ(r.lines, (QStringList{"True", "5"}));
}

TEST(ElementArguments, ALockIsReleasedWhenALaterArgumentFails) {
    const QString procedures = QStringLiteral("Sub Two(A, B)\r\nShow \"ran\"\r\nEnd Sub\r\n");
    Runner r;
    r.runMain("Dim V()\r\n" + mainOf("ReDim V(3)\r\nOn Error Resume Next\r\nTwo V(1), V(9)\r\nShow Err.Number\r\n"
                                      "On Error GoTo 0\r\nReDim Preserve V(5)\r\nShow UBound(V)",
                                      procedures));
    EXPECT_EQ(r.lines, (QStringList{"9", "5"}));
}

TEST(ElementArguments, AnElementOutsideTheArrayIsRefusedBeforeTheCall) {
    const QString procedures = QStringLiteral("Sub Change(A)\r\nShow \"ran\"\r\nEnd Sub\r\n");
    Runner r;
    const script::ScriptErrorInfo e = errorOf([&] { r.runMain(mainOf("Dim V(2)\r\nChange V(3)", procedures)); });
    EXPECT_EQ(e.number, 9);
    EXPECT_EQ(e.line, 3);
    EXPECT_TRUE(r.lines.isEmpty());
}

TEST(ElementArguments, AnElementOfWhatIsNoArrayIsATypeMismatch) {
    const QString procedures = QStringLiteral("Sub Change(A)\r\nShow \"ran\"\r\nEnd Sub\r\n");
    Runner r;
    const script::ScriptErrorInfo e = errorOf([&] { r.runMain(mainOf("X = 4\r\nChange X(1)", procedures)); });
    EXPECT_EQ(e.number, 13);
    EXPECT_TRUE(r.lines.isEmpty());
}

}  // namespace elementarguments_test
