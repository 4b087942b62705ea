// Statements and procedures of the language, the BASIC window's engine
// operations (objects, code, Run, the error object) and compile errors.
#include "scripttest.h"

using script::Variant;
using scripttest::errorOf;
using scripttest::InputAnswers;
using scripttest::Runner;

namespace statements_test {

// Wraps lines into Sub Main() ... End Sub, one line each.
QString mainOf(const QString& body) { return "Sub Main()\r\n" + body + "\r\nEnd Sub\r\n"; }

// A row of the table below. The name also becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct ProgramCase {
    const char* name;
    const char* body;  // the lines of Sub Main
    const char* output;  // the lines shown, joined with "|"
};

// Many bodies use names that were never set; these count as 0 in sums and as empty text in joins.
// After a For loop the counter stands one step past the last value used: 10 To 1 Step -3 shows 10,
// 7, 4 and 1 and leaves -2. A loop that is never entered leaves its start value. In a one-line If,
// the statements after a colon belong to the branch before them, so a false condition skips them
// too. In SelectCaseForms the text "7" falls within 5 To 9.
const ProgramCase kPrograms[] = {
    {"BlockIf", "x = 5\r\nIf x > 3 Then\r\nShow \"big\"\r\nElseIf x > 1 Then\r\nShow \"mid\"\r\nElse\r\nShow \"small\"\r\nEnd If",
     "big"},
    {"ElseIfChain", "For Each x In Array(0, 2, 9)\r\nIf x > 3 Then\r\nShow \"big\"\r\nElseIf x > 1 Then\r\nShow \"mid\"\r\n"
                    "Else\r\nShow \"small\"\r\nEnd If\r\nNext",
     "small|mid|big"},
    {"OneLineIf", "x = 2\r\nIf x = 2 Then Show \"two\" Else Show \"other\"\r\nIf x = 3 Then Show \"three\": Show \"x\"\r\n"
                  "If x = 2 Then Show \"a\": Show \"b\" Else Show \"c\"",
     "two|a|b"},
    {"ForStepDown", "For i = 10 To 1 Step -3\r\nShow i\r\nNext\r\nShow i", "10|7|4|1|-2"},
    {"ForFractionalStep", "For x = 0 To 1 Step 0.25\r\ns = s & x & \" \"\r\nNext\r\nShow s", "0 0.25 0.5 0.75 1 "},
    {"ForExitAndAfter", "For i = 1 To 10\r\nIf i = 4 Then Exit For\r\nNext\r\nShow i\r\nFor j = 1 To 3\r\nNext\r\nShow j", "4|4"},
    {"ForNeverEntered", "For i = 5 To 1\r\nShow \"never\"\r\nNext\r\nShow i", "5"},
    {"NestedLoops", "For i = 1 To 3\r\nFor j = 1 To i\r\nn = n + 1\r\nNext j\r\nNext i\r\nShow n", "6"},
    {"DoWhile", "Do While n < 3\r\nn = n + 1\r\nLoop\r\nShow n", "3"},
    {"DoUntilNeverEntered", "n = 7\r\nDo Until n > 5\r\nn = n + 1\r\nLoop\r\nShow n", "7"},
    {"LoopUntilRunsOnce", "n = 7\r\nDo\r\nn = n + 1\r\nLoop Until n > 5\r\nShow n", "8"},
    {"LoopWhile", "Do\r\nn = n + 2\r\nLoop While n < 7\r\nShow n", "8"},
    {"ExitDoFromInnerFor", "Do\r\nFor i = 1 To 5\r\nIf i = 3 Then Exit Do\r\nNext\r\nLoop\r\nShow i", "3"},
    {"WhileWend", "While n < 4\r\nn = n + 1\r\nWend\r\nShow n", "4"},
    {"SelectCaseForms",
     "For Each v In Array(1, 5, 8, 12, \"7\", 40)\r\nSelect Case v\r\nCase 1, 2\r\nShow \"one or two\"\r\n"
     "Case 5 To 9\r\nShow \"five to nine\"\r\nCase Is > 20\r\nShow \"big\"\r\nCase Else\r\nShow \"else\"\r\nEnd Select\r\nNext",
     "one or two|five to nine|five to nine|else|five to nine|big"},
    {"SelectOnText", "s = \"b\"\r\nSelect Case s\r\nCase \"a\": Show 1\r\nCase \"b\": Show 2\r\nEnd Select", "2"},
    {"ArraysAndBounds", "Dim a(3), m(2, 3)\r\nFor i = 0 To 3\r\na(i) = i * i\r\nNext\r\nm(2, 3) = \"corner\"\r\n"
                        "Show a(3) & \" \" & UBound(a) & \" \" & UBound(m, 2) & \" \" & m(2, 3)",
     "9 3 3 corner"},
    {"ArraysAreCopied", "a = Array(1, 2)\r\nb = a\r\nb(0) = 99\r\nShow a(0) & \",\" & b(0)", "1,99"},
    {"ReDimPreserve", "Dim a()\r\nReDim a(2)\r\na(2) = \"kept\"\r\nReDim Preserve a(5)\r\nShow UBound(a) & a(2)\r\n"
                      "ReDim a(1)\r\nShow IsEmpty(a(1))",
     "5kept|True"},
    {"DimInALoopKeepsTheArray", "For i = 1 To 3\r\nDim a(5)\r\na(i) = i\r\nNext\r\nShow a(1) & a(2) & a(3)", "123"},
    {"EraseFixedArray", "Dim a(2)\r\na(1) = 5\r\nErase a\r\nShow IsEmpty(a(1)) & UBound(a)", "True2"},
    {"ForEachOverArray", "For Each w In Split(\"red green blue\")\r\nShow UCase(w)\r\nNext", "RED|GREEN|BLUE"},
    {"ConstInProcedure", "Const LIMIT = 3\r\nFor i = 1 To LIMIT\r\nt = t + i\r\nNext\r\nShow t", "6"},
    {"ShowWithAndWithoutObject", "Show \"a\"\r\nOutput.Show \"b\"\r\nSHOW (1) & 2\r\nshow -1", "a|b|12|-1"},
    {"OnErrorResumeNext", "On Error Resume Next\r\nx = 1 / 0\r\nShow Err.Number & \" \" & Err.Description\r\nErr.Clear\r\n"
                          "Show Err.Number\r\nOn Error GoTo 0\r\nShow \"after\"",
     "11 Division by zero|0|after"},
    {"ErrRaise", "On Error Resume Next\r\nErr.Raise 1000 + 5, \"mine\", \"Custom problem\"\r\nShow Err.Number & Err.Description",
     "1005Custom problem"},
    // Err where a value is wanted stands for its Number; where an object is
    // wanted (Set, members, IsObject) it stays the object. 1 / 0 raises
    // Division by zero (11); CInt("x") raises Type mismatch (13).
    {"ConditionsAndComparisons",
     "On Error Resume Next\r\nx = 1 / 0\r\nIf Err Then Show \"yes\"\r\nShow Err = 11\r\nShow Err > 10 And Err < 12\r\n"
     "Select Case Err\r\nCase 11: Show \"eleven\"\r\nEnd Select",
     "yes|True|True|eleven"},
    {"ArithmeticWithEveryOperator",
     "On Error Resume Next\r\nx = CInt(\"x\")\r\nShow Err + 1 & \" \" & Err - 1 & \" \" & Err * 2 & \" \" & Err / 2\r\n"
     "Show Err \\ 2 & \" \" & Err Mod 5 & \" \" & Err ^ 2 & \" \" & -Err\r\nShow (Err Or 2) & \" \" & (Not Err)",
     "14 12 26 6.5|6 3 169 -13|15 -14"},
    // The sign of Err is read when the line runs, not when the code is added.
    {"SignedErrReadsTheCurrentNumber", "Show -Err\r\nOn Error Resume Next\r\nx = 1 / 0\r\nShow -Err", "0|-11"},
    {"ConversionsAndText",
     "On Error Resume Next\r\nx = 1 / 0\r\nShow CStr(Err) & \"|\" & CInt(Err) + 1 & \"|\" & Len(Err) & \"|\" & Err",
     "11|12|2|11"},
    {"PlainAssignmentsKeepTheNumber",
     "Dim a(1)\r\nOn Error Resume Next\r\nx = 1 / 0\r\nn = Err\r\na(0) = Err\r\nErr.Clear\r\nShow n & a(0) & Err\r\n"
     "Show TypeName(n) & \" \" & IsObject(n)",
     "11110|Long False"},
    {"SetKeepsTheObject",
     "Dim a(1)\r\nSet e = Err\r\nSet a(1) = Err\r\nOn Error Resume Next\r\nx = 1 / 0\r\n"
     "Show e.Number & \" \" & a(1).Description & \" \" & IsObject(e) & \" \" & IsObject(Err)\r\nErr.Clear\r\nShow e",
     "11 Division by zero True True|0"},
    {"MembersReadAndWrite",
     "Err.Number = 42\r\nErr.Description = \"mine\"\r\nShow Err & \" \" & Err.Description\r\nErr.Clear\r\n"
     "Show Err.Number & Err.Description & \".\"",
     "42 mine|0."},
    {"IndexedCallResults", "Show Split(\"a b\")(1)\r\nx = Array(1, 2)(1)\r\nShow x + Array(5, 6)(0)\r\n"
                           "For Each w In Split(\"p q\")\r\nShow Split(w & \" z\")(1) & Output.Show(w)\r\nNext",
     "b|7|p|z|q|z"},
    {"StringBuildingInPlace", "For i = 1 To 5\r\ns = s & i\r\nNext\r\nt = s\r\ns = s & \"!\"\r\nShow s & \" \" & t", "12345! 12345"},
};

class Programs : public ::testing::TestWithParam<ProgramCase> {};

// Each row runs in its own engine, so the variables and Err of one program cannot reach the next.
TEST_P(Programs, ShowTheExpectedLines) {
    const ProgramCase& c = GetParam();
    Runner r;
    r.runMain(mainOf(QString::fromUtf8(c.body)));
    // The lines are joined before comparing, so a "|" that a program writes itself, as in
    // ConversionsAndText, looks the same as a line break.
    EXPECT_EQ(r.lines.join('|'), QString::fromUtf8(c.output)) << c.name;
}

// Names each test after its row, so that a failure shows the program and not just an index.
INSTANTIATE_TEST_SUITE_P(Language, Programs, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });

TEST(Procedures, FunctionsSubsAndArgumentPassing) {
    Runner r;
    // Of the four variables only a is passed so that Twice can change it, which gives 2, 1, 1, 1.
    // Early sets its result to "pos" first; for 5 it leaves at once and keeps that, while for -5
    // it goes on and overwrites it with "neg".
    r.runMain("Sub Main()\r\n"
              " a = 1 : b = 1 : c = 1 : d = 1\r\n"
              " Call Twice(a)\r\n"       // by reference: a changes
              " Twice (b)\r\n"           // parenthesised: by value
              " Twice c + 0\r\n"         // an expression: by value
              " KeepIt d\r\n"            // ByVal parameter
              " Show a & b & c & d\r\n"
              " Show Fact(10) & \" \" & Fact(3)\r\n"
              " Show Early(5) & Early(-5)\r\n"
              "End Sub\r\n"
              "Sub Twice(v)\r\n v = v * 2\r\nEnd Sub\r\n"
              "Sub KeepIt(ByVal v)\r\n v = 100\r\nEnd Sub\r\n"
              "Function Fact(n)\r\n If n <= 1 Then Fact = 1 Else Fact = n * Fact(n - 1)\r\nEnd Function\r\n"
              "Function Early(n)\r\n Early = \"pos\"\r\n If n > 0 Then Exit Function\r\n Early = \"neg\"\r\nEnd Function\r\n");
    EXPECT_EQ(r.lines, QStringList({"2111", "3628800 6", "posneg"}));
}

TEST(Procedures, ScriptLevelCodeRunsWhenAddedAndKeepsGlobals) {
    Runner r;
    // The lines outside the Sub run once, while the code is being added, and set counter to 10.
    // The two runs of Main then count on from there to 11 and 12.
    r.engine.addCode("Dim counter\r\ncounter = 10\r\nShow \"added\"\r\nSub Main()\r\n counter = counter + 1\r\n Show counter\r\nEnd Sub\r\n");
    EXPECT_EQ(r.lines, QStringList({"added"}));
    r.engine.run("Main");
    // The name of the procedure is matched without regard to case, like the variable name below.
    r.engine.run("MAIN");
    EXPECT_EQ(r.lines, QStringList({"added", "11", "12"}));
    EXPECT_EQ(r.engine.variable("Counter").toString(), "12");
}

TEST(Procedures, LaterCodeReplacesAProcedureAndKeepsVariables) {
    Runner r;
    r.runMain("total = 5\r\nSub Main()\r\n Show \"first \" & total\r\nEnd Sub\r\n");
    // The second text does not mention total at script level, yet its Main finds the 5 left by the
    // first one and makes it 6. Only the procedure of the same name is replaced.
    r.runMain("Sub Main()\r\n total = total + 1\r\n Show \"second \" & total\r\nEnd Sub\r\n");
    EXPECT_EQ(r.lines, QStringList({"first 5", "second 6"}));
    EXPECT_TRUE(r.engine.hasProcedure("main"));
    // Drops procedures and variables but keeps the host objects, so Show still works in the
    // program added next.
    r.engine.reset();
    EXPECT_FALSE(r.engine.hasProcedure("main"));
    EXPECT_TRUE(r.engine.variable("total").isEmpty());
    r.runMain("Sub Main()\r\n Show \"after reset\"\r\nEnd Sub\r\n");  // the Output object stays
    EXPECT_EQ(r.lines.last(), "after reset");
}

TEST(Procedures, RunPassesArgumentsAndReturnsTheResult) {
    script::ScriptEngine engine;
    engine.addCode("Function Area(w, h)\r\n Area = w * h\r\nEnd Function\r\n");
    EXPECT_EQ(engine.run("Area", {Variant(3), Variant(2.5)}).toString(), "7.5");
    // One argument for two parameters is refused with 450; the missing one is not filled in as
    // empty.
    EXPECT_EQ(errorOf([&] { engine.run("Area", {Variant(3)}); }).number, 450);
    const auto missing = errorOf([&] { engine.run("Main"); });
    EXPECT_EQ(missing.number, 35);
    // The message gives the name as the caller wrote it.
    EXPECT_EQ(missing.description, "Sub or Function not defined: 'Main'");
}

TEST(Procedures, InputBoxGoesThroughTheDialogService) {
    Runner r;
    // Two answers for three boxes: the third finds the list empty and counts as cancelled.
    InputAnswers answers({"12", "30"});
    r.runMain(mainOf("a = InputBox(\"First\")\r\nb = InputBox(\"Second\", \"Title\")\r\nc = InputBox(\"Third\")\r\n"
                     "Show a + b\r\nShow a & b\r\nShow a < b\r\nShow \"[\" & c & \"]\""));
    EXPECT_EQ(answers.prompts, QStringList({"First", "Second", "Third"}));
    // Typed texts join with + unless a number takes part; a cancelled box gives "".
    EXPECT_EQ(r.lines, QStringList({"1230", "1230", "True", "[]"}));
    r.lines.clear();
    // Takes over as the handler while the first object still exists. Both destructors set the same
    // cancelling handler, so the order in which they go does not matter.
    InputAnswers more({"12", "30"});
    // The 0 makes the sum numeric, so it is 12 + 0 + 30 = 42. The comparison with 9 must be
    // numeric as well: as texts, "12" would sort before "9" and the result would be False.
    r.runMain(mainOf("a = InputBox(\"x\")\r\nb = InputBox(\"y\")\r\nShow a + 0 + b\r\nShow a > 9"));
    EXPECT_EQ(r.lines, QStringList({"42", "True"}));
}

TEST(Procedures, MsgBoxGoesThroughTheDialogService) {
    Runner r;
    // The log is shared by the tests of the process, so entries from earlier ones must go before
    // this one counts its own.
    platform::clearMsgBoxLog();
    r.runMain(mainOf("Show MsgBox(\"Hello\", vbYesNo, \"Greeting\")"));
    // Ends the test when nothing was logged, since the lines below read the first entry.
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt, "Hello");
    EXPECT_EQ(platform::msgBoxLog()[0].title, "Greeting");
    EXPECT_EQ(r.lines, QStringList({"6"}));  // the test handler answers the first button: Yes
}

// Run-time errors: number, description, and the line and column where they happen.
struct RuntimeCase {
    const char* body;
    int number;
    int line;  // within Sub Main's text (Sub Main() is line 1)
    // Counted from 1. It points at the part that fails: the operator in x / 0, the called name in
    // x = Twice(1, 2), or the member after the dot in Output.Missing.
    int column;
};

const RuntimeCase kRuntimeErrors[] = {
    {"x = 1\r\ny = x / 0", 11, 3, 7},
    {"Dim a(3)\r\na(4) = 1", 9, 3, 1},
    {"Dim a(3)\r\nShow a(-1)", 9, 3, 6},
    {"x = CInt(1E6)", 6, 2, 5},
    {"x = \"seven\" * 2", 13, 2, 13},
    {"Twice 1, 2", 450, 2, 1},
    {"x = Twice(1, 2)", 450, 2, 5},
    {"Undefined 5", 13, 2, 1},
    {"Dim f(2)\r\nReDim f(4)", 10, 3, 1},
    {"Const K = 1\r\nK = 2", 501, 3, 1},
    {"Second = 5", 501, 2, 1},
    {"Output.Missing 1", 438, 2, 8},
    {"x = 5\r\nx.Show 1", 424, 3, 3},
    {"Show", 450, 2, 1},
    {"\r\n\r\n   y = Sqr(-4)", 5, 4, 8},
    {"Split(\"a\")(0) = 1", 501, 2, 1},
    {"x = Split(\"a\")(1)", 9, 2, 5},
};

class RuntimeErrors : public ::testing::TestWithParam<RuntimeCase> {};

TEST_P(RuntimeErrors, ReportNumberLineAndColumn) {
    const RuntimeCase& c = GetParam();
    Runner r;
    // Twice is added after Main, so it does not move the line numbers of the body. addCode stands
    // outside errorOf because these programs must compile; the error may come only from the run.
    r.engine.addCode(mainOf(QString::fromUtf8(c.body)) + "Sub Twice(v)\r\n v = v * 2\r\nEnd Sub\r\n");
    const auto info = errorOf([&] { r.engine.run("Main"); });
    EXPECT_EQ(info.number, c.number) << c.body << ": " << info.description.toStdString();
    EXPECT_EQ(info.line, c.line) << c.body;
    EXPECT_EQ(info.column, c.column) << c.body;
    // The error the engine keeps must agree with the one it threw.
    EXPECT_EQ(r.engine.error().number, c.number);
    EXPECT_EQ(r.engine.error().line, c.line);
    EXPECT_EQ(r.engine.error().column, c.column);
    EXPECT_EQ(r.engine.eval("1 + 1").toString(), "2") << "the engine stays usable";
}

INSTANTIATE_TEST_SUITE_P(Language, RuntimeErrors, ::testing::ValuesIn(kRuntimeErrors));

TEST(Errors, VariableUndefinedUnderOptionExplicit) {
    Runner r;
    // Under Option Explicit the undeclared name is reported when its line runs, not when the code
    // is added. That is why known already holds 2 at the end.
    r.engine.addCode("Option Explicit\r\nDim known\r\nSub Main()\r\n Dim here\r\n here = 1\r\n known = 2\r\n"
                     " missing = 3\r\nEnd Sub\r\n");
    const auto info = errorOf([&] { r.engine.run("Main"); });
    EXPECT_EQ(info.number, 500);
    EXPECT_EQ(info.description, "Variable is undefined: 'missing'");
    EXPECT_EQ(info.line, 7);
    EXPECT_EQ(r.engine.variable("known").toString(), "2");
}

TEST(Errors, AnErrorInACalledProcedureIsReportedWhereItHappens) {
    Runner r;
    r.engine.addCode("Sub Main()\r\n Show \"before\"\r\n Inner\r\n Show \"never\"\r\nEnd Sub\r\nSub Inner()\r\n"
                     " z = 1 \\ 0\r\nEnd Sub\r\n");
    const auto info = errorOf([&] { r.engine.run("Main"); });
    EXPECT_EQ(info.number, 11);
    EXPECT_EQ(info.line, 7);
    EXPECT_EQ(info.column, 8);
    EXPECT_EQ(r.lines, QStringList({"before"})) << "what was shown before the failure stays";
}

TEST(Procedures, AFunctionResultOfErrIsItsNumber) {
    Runner r;
    // Caught sees the 11 that was raised in Main, so entering a function does not clear Err. Its
    // result must be the plain number: if it were the object, Show r would give 0 after Err.Clear.
    r.runMain(mainOf("On Error Resume Next\r\nx = 1 / 0\r\nr = Caught()\r\nErr.Clear\r\nShow r") +
              "Function Caught()\r\nCaught = Err\r\nEnd Function\r\n");
    EXPECT_EQ(r.lines, QStringList({"11"}));
}

// The 1 has already been shown when the error comes, so the assignment is refused when its line
// runs and not while the code is being added.
TEST(Errors, AssigningToErrItselfIsIllegalAndNamesItsLine) {
    Runner r;
    const script::ScriptErrorInfo e = errorOf([&] { r.runMain(mainOf("Show 1\r\nErr = 5")); });
    EXPECT_EQ(e.number, script::errc::IllegalAssignment);
    EXPECT_EQ(e.line, 3);
    EXPECT_TRUE(e.description.contains("Err")) << e.description.toStdString();
    EXPECT_EQ(r.lines, QStringList({"1"}));
}

// Here code is a whole program text, not a body for mainOf, so line counts from its own first
// line.
struct SyntaxCase {
    const char* code;
    int number;
    int line;
    int column;
};

// The position is where the reader could not go on, not where the construct began. For x = (1 + 2
// it is column 12, just after the last character. A missing End If is reported at the Sub of End
// Sub, column 5, because End was still acceptable there. An open For or Do is reported at the End
// that comes too early, while an unclosed text is reported at its opening quote.
const SyntaxCase kSyntaxErrors[] = {
    {"Sub Main()\r\n x = (1 + 2\r\nEnd Sub", 1006, 2, 12},
    {"Sub Main()\r\n If x Then\r\n y = 1\r\nEnd Sub", 1012, 4, 5},
    {"Sub Main()\r\n For i = 1 10\r\n Next\r\nEnd Sub", 1013, 2, 12},
    {"Sub Main()\r\n For i = 1 To 3\r\nEnd Sub", 1020, 3, 1},
    {"Sub Main()\r\n Do\r\nEnd Sub", 1019, 3, 1},
    {"Loop", 1038, 1, 1},
    {"Next", 1055, 1, 1},
    {"Sub Main()\r\n x = \r\nEnd Sub", 1023, 2, 6},
    {"Sub Main()\r\n Show(1, 2)\r\nEnd Sub", 1044, 2, 6},
    {"Sub Main()\r\n Exit Do\r\nEnd Sub", 1039, 2, 7},
    {"Sub Main()\r\n x = \"open\r\nEnd Sub", 1033, 2, 6},
    {"Sub Main()\r\n x = 1 $ 2\r\nEnd Sub", 1032, 2, 8},
    {"Sub Main()\r\n Select Case x\r\n Case 1\r\nEnd Sub", 1022, 4, 5},
    {"Sub Main()\r\nEnd Sub\r\nSub Main()\r\nEnd Sub", 1041, 3, 1},
    {"Sub Main()\r\n Dim a, a\r\nEnd Sub", 1041, 2, 9},
    {"Sub Main()\r\n y = 1 2\r\nEnd Sub", 1025, 2, 8},
    {"Sub Main(\r\nEnd Sub", 1010, 1, 10},
    {"Function F()\r\nEnd Sub", 1015, 2, 5},
    {"Sub Main()\r\n Class Thing\r\nEnd Sub", 1002, 2, 2},
};

class SyntaxErrors : public ::testing::TestWithParam<SyntaxCase> {};

TEST_P(SyntaxErrors, AreFoundWhenTheCodeIsAdded) {
    const SyntaxCase& c = GetParam();
    Runner r;
    // Nothing is run: adding the code is enough to raise the error.
    const auto info = errorOf([&] { r.engine.addCode(QString::fromUtf8(c.code)); });
    EXPECT_EQ(info.number, c.number) << c.code << ": " << info.description.toStdString();
    EXPECT_EQ(info.line, c.line) << c.code;
    EXPECT_EQ(info.column, c.column) << c.code;
    EXPECT_EQ(info.source, "Script compilation error");
    // Holds even for the row with two Main procedures, where the first is complete and correct.
    // The text is taken as a whole or not at all.
    EXPECT_FALSE(r.engine.hasProcedure("Main")) << "code with a syntax error adds nothing";
}

INSTANTIATE_TEST_SUITE_P(Language, SyntaxErrors, ::testing::ValuesIn(kSyntaxErrors));

TEST(Errors, LinesCountEveryKindOfLineEnd) {
    Runner r;
    const auto info = errorOf([&] { r.engine.addCode("Sub Main()\n x = 1\r y = 2\r\n z = (\r\nEnd Sub"); });
    EXPECT_EQ(info.number, 1023);
    EXPECT_EQ(info.line, 4);
    // A continued line keeps counting lines.
    const auto cont = errorOf([&] { r.engine.addCode("Sub Main()\r\n x = 1 + _\r\n  2 +\r\nEnd Sub"); });
    EXPECT_EQ(cont.number, 1023);
    EXPECT_EQ(cont.line, 3);
}

}  // namespace
