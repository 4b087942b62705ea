// Expressions: values, types and texts as the classic language gives them,
// the operators' precedence, the functions, and the errors of Eval.
#include "scripttest.h"

#include "platform/classic.h"

using script::ScriptEngine;
using script::Variant;
using scripttest::errorOf;

namespace expressions_test {

struct ExprCase {
    const char* expression;
    const char* text;
    const char* type;
};

const ExprCase kCases[] = {
    // Numbers and their types
    {"1 + 2", "3", "Integer"},
    {"32767 + 1", "32768", "Long"},
    {"2147483647 + 1", "2147483648", "Double"},
    {"40000", "40000", "Long"},
    {"1.2E5", "120000", "Double"},
    {"2.5E6", "2500000", "Double"},
    {".5 + 0", "0.5", "Double"},
    {"&HFF", "255", "Integer"},
    // Classic number texts: 15 significant digits, exponent form at the ends
    {"0.1 + 0.2", "0.3", "Double"},
    {"1 / 3", "0.333333333333333", "Double"},
    {"-1 / 4", "-0.25", "Double"},
    {"2 ^ 0.5", "1.4142135623731", "Double"},
    {"1E15", "1E+15", "Double"},
    {"123456789012345 + 0.0", "123456789012345", "Double"},
    {"1E-5", "1E-05", "Double"},
    {"0.0001", "0.0001", "Double"},
    {"10 / 4", "2.5", "Double"},
    // Powers: the sign binds first, powers group from the left, "6^-2" works
    {"2 ^ 3 ^ 2", "64", "Double"},
    {"-3 ^ 2", "9", "Double"},
    {"6 ^ -2", "0.0277777777777778", "Double"},
    {"2 * 3 ^ 2", "18", "Double"},
    {"-2 * 3", "-6", "Integer"},
    // Precedence: * / before \ before Mod before + - before & before comparisons
    {"2 + 3 * 4", "14", "Integer"},
    {"10 - 2 - 3", "5", "Integer"},
    {"7 \\ 2 * 2", "1", "Integer"},
    {"10 Mod 4 \\ 2", "0", "Integer"},
    {"1 + 7 Mod 4", "4", "Integer"},
    {"2 + 3 & 4", "54", "String"},
    {"1 + 2 = 2 + 1", "True", "Boolean"},
    {"3 > 2 And 2 > 1", "True", "Boolean"},
    {"Not 1 = 2", "True", "Boolean"},
    // Integer division and Mod round their operands half to even first
    {"7 \\ 2", "3", "Integer"},
    {"-7 \\ 2", "-3", "Integer"},
    {"7.5 \\ 2", "4", "Long"},
    {"6.5 \\ 2", "3", "Long"},
    {"7 Mod 3", "1", "Integer"},
    {"-7 Mod 3", "-1", "Integer"},
    {"5.5 Mod 2", "0", "Long"},
    // CInt, CLng halve to even; Int floors, Fix truncates
    {"CInt(2.5)", "2", "Integer"},
    {"CInt(3.5)", "4", "Integer"},
    {"CInt(-2.5)", "-2", "Integer"},
    {"CLng(1.5)", "2", "Long"},
    {"Int(-2.5)", "-3", "Double"},
    {"Fix(-2.5)", "-2", "Double"},
    {"Int(7)", "7", "Integer"},
    // Strings with + and &
    {"\"2\" + 3", "5", "Double"},
    {"\"2\" & 3", "23", "String"},
    {"\"2\" + \"3\"", "23", "String"},
    {"\"1.5\" * 2", "3", "Double"},
    {"\"A\" & True", "ATrue", "String"},
    {"Empty + 1", "1", "Integer"},
    {"Empty & \"x\"", "x", "String"},
    // Comparisons of texts and numbers
    {"\"a\" < \"b\"", "True", "Boolean"},
    {"\"10\" < \"9\"", "True", "Boolean"},
    {"\"10\" > 9", "True", "Boolean"},
    {"\"abc\" > 9", "True", "Boolean"},
    {"\"a\" = \"A\"", "False", "Boolean"},
    // Booleans are -1 and 0; the logical operators work bit by bit
    {"True + True", "-2", "Integer"},
    {"Not 0", "-1", "Integer"},
    {"Not True", "False", "Boolean"},
    {"5 And 3", "1", "Integer"},
    {"5 Or 3", "7", "Integer"},
    {"5 Xor 3", "6", "Integer"},
    {"5 Eqv 3", "-7", "Integer"},
    {"5 Imp 3", "-5", "Integer"},
    {"0 Imp 0", "-1", "Integer"},
    {"True Xor False", "True", "Boolean"},
    {"-1 And 0", "0", "Integer"},
    // Functions of the editors and of the BASIC window's buttons
    {"Abs(-5)", "5", "Integer"},
    {"Abs(-2.5)", "2.5", "Double"},
    {"Sqr(16)", "4", "Double"},
    {"Log(Exp(1))", "1", "Double"},
    {"Atn(1) * 4", "3.14159265358979", "Double"},
    {"Cos(0) + Sin(0) + Tan(0)", "1", "Double"},
    {"Sgn(-3)", "-1", "Integer"},
    {"Log(32) / Log(10)", "1.50514997831991", "Double"},
    {"Cos(45) + Sin(56)", "0.00377098673081788", "Double"},
    {"Len(\"hello\")", "5", "Long"},
    {"Len(123)", "3", "Long"},
    {"Left(\"This is\", 4)", "This", "String"},
    {"Right(\"abc\", 2)", "bc", "String"},
    {"Mid(\"abcdef\", 2, 3)", "bcd", "String"},
    {"Mid(\"abc\", 5)", "", "String"},
    {"UCase(\"abc\") & LCase(\"DEF\")", "ABCdef", "String"},
    {"CStr(5 * 2)", "10", "String"},
    {"CStr(0.5)", "0.5", "String"},
    {"CDbl(\"  2.5 \")", "2.5", "Double"},
    {"InStr(\"hello\", \"l\")", "3", "Long"},
    {"Trim(\"  a b  \")", "a b", "String"},
    {"Replace(\"a-b-c\", \"-\", \"+\")", "a+b+c", "String"},
    {"Hex(255)", "FF", "String"},
    {"Hex(-1)", "FFFF", "String"},
    {"Round(2.5)", "2", "Double"},
    {"Round(3.14159, 2)", "3.14", "Double"},
    {"Chr(65) & Asc(\"a\")", "A97", "String"},
    {"UBound(Array(1, 2, 3))", "2", "Long"},
    {"Join(Split(\"a b c\"), \"-\")", "a-b-c", "String"},
    {"IsNumeric(\" 12 \") And Not IsNumeric(\"1x\")", "True", "Boolean"},
    {"TypeName(Null)", "Null", "String"},
    {"vbCrLf = Chr(13) & Chr(10)", "True", "Boolean"},
    {"FormatNumber(1234.5)", "1,234.50", "String"},
    // An element of what a call returned.
    {"Split(\"a b\")(1)", "b", "String"},
    {"Array(1, 2)(1)", "2", "Integer"},
    {"Array(Array(1, 2), 3)(0)(1) + 1", "3", "Integer"},
    {"UCase(Split(\"x y\")(0)) & Split(\"x,y\", \",\")(1)", "Xy", "String"},
};

class ExpressionTable : public ::testing::TestWithParam<ExprCase> {};

TEST_P(ExpressionTable, ValueTypeAndText) {
    const ExprCase& c = GetParam();
    ScriptEngine engine;
    const Variant v = engine.eval(QString::fromUtf8(c.expression));
    EXPECT_EQ(v.toString(), QString::fromUtf8(c.text)) << c.expression;
    EXPECT_EQ(v.typeName(), QString::fromUtf8(c.type)) << c.expression;
    EXPECT_EQ(engine.error().number, 0);
}

INSTANTIATE_TEST_SUITE_P(Classic, ExpressionTable, ::testing::ValuesIn(kCases));

struct ErrorCase {
    const char* expression;
    int number;
    int column;
};

const ErrorCase kErrors[] = {
    {"1 / 0", 11, 3},
    {"1 + 2 / 0", 11, 7},
    {"1 \\ 0", 11, 3},
    {"5 Mod 0", 11, 3},
    {"0 / 0", 6, 3},
    {"CInt(40000)", 6, 1},
    {"CInt(32767.5)", 6, 1},
    {"CLng(3E9)", 6, 1},
    {"3E9 \\ 1", 6, 5},
    {"10 ^ 400", 6, 4},
    {"1E308 * 10", 6, 7},
    {"\"abc\" * 2", 13, 7},
    {"\"abc\" + 1", 13, 7},
    {"\"\" - 1", 13, 4},
    {"Sqr(-1)", 5, 1},
    {"Log(0)", 5, 1},
    {"(-8) ^ (1 / 3)", 5, 6},
    {"Mid(\"abc\", 0)", 5, 1},
    {"Left(\"a\")", 450, 1},
    {"Sin()", 450, 1},
    {"x + sinn(1)", 13, 5},
    {"1 +", 1023, 4},
    {"(1 + 2", 1006, 7},
    {"1 2", 1025, 3},
    {"\"abc", 1033, 1},
    {"1 # 2", 1032, 3},
    {"2 * * 3", 1023, 5},
    {"1 + Array(1)(3)", 9, 5},
    {"Len(\"ab\")(0)", 13, 1},
    {"Split(\"a b\")(0", 1006, 15},
};

class ExpressionErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ExpressionErrors, NumberAndColumn) {
    const ErrorCase& c = GetParam();
    ScriptEngine engine;
    const auto info = errorOf([&] { engine.eval(QString::fromUtf8(c.expression)); });
    EXPECT_EQ(info.number, c.number) << c.expression << ": " << info.description.toStdString();
    EXPECT_EQ(info.line, 1) << c.expression;
    EXPECT_EQ(info.column, c.column) << c.expression;
    // The error object holds the same report.
    EXPECT_EQ(engine.error().number, c.number);
    EXPECT_EQ(engine.error().column, c.column);
}

INSTANTIATE_TEST_SUITE_P(Classic, ExpressionErrors, ::testing::ValuesIn(kErrors));

TEST(Expressions, ErrorsCarryTheClassicDescriptions) {
    ScriptEngine engine;
    EXPECT_EQ(errorOf([&] { engine.eval("1 / 0"); }).description, "Division by zero");
    EXPECT_EQ(errorOf([&] { engine.eval("CInt(1E6)"); }).description, "Overflow");
    EXPECT_EQ(errorOf([&] { engine.eval("\"x\" * 1"); }).description, "Type mismatch");
    EXPECT_EQ(errorOf([&] { engine.eval("Left(1)"); }).description,
              "Wrong number of arguments or invalid property assignment: 'Left'");
    EXPECT_EQ(errorOf([&] { engine.eval("(1"); }).source, "Script compilation error");
    EXPECT_EQ(errorOf([&] { engine.eval("1/0"); }).source, "Script runtime error");
    engine.eval("1");
    EXPECT_EQ(engine.error().number, 0) << "a successful call clears the error object";
}

TEST(Expressions, NamesIgnoreCaseAndUnassignedNamesAreEmpty) {
    ScriptEngine engine;
    engine.executeStatement("Public a, b");
    engine.executeStatement("A = 5");
    EXPECT_EQ(engine.eval("a * 2").toString(), "10");
    EXPECT_TRUE(engine.eval("nothingYet").isEmpty());
    EXPECT_EQ(engine.eval("nothingYet + 1").toString(), "1");
    EXPECT_TRUE(engine.eval("").isEmpty());
    EXPECT_TRUE(engine.eval("   ").isEmpty());
    // Declaring a name that an assignment already created succeeds and keeps its value.
    engine.executeStatement("z = 4");
    engine.executeStatement("Public z, a");
    EXPECT_EQ(engine.eval("Z + A").toString(), "9");
}

TEST(Expressions, AlgebraicPowersAreAnOption) {
    ScriptEngine engine;
    engine.setAlgebraicPowers(true);
    EXPECT_EQ(engine.eval("-3 ^ 2").toString(), "-9");
    EXPECT_EQ(engine.eval("2 ^ 3 ^ 2").toString(), "512");
    EXPECT_EQ(engine.eval("2 ^ -1").toString(), "0.5");
    EXPECT_EQ(engine.eval("-2 * 3").toString(), "-6");
    engine.setAlgebraicPowers(false);
    EXPECT_EQ(engine.eval("-3 ^ 2").toString(), "9");
}

// What the expression editors send, as their windows send it.
TEST(EditorCalls, LogicEditorEvaluatesBooleans) {
    ScriptEngine engine;
    for (const char* name : {"A", "B", "C", "D", "X", "Y"}) engine.executeStatement(QString::fromLatin1(name) + " = 0");
    engine.executeStatement("Public A, B, C, D, Y, X, J, K");
    engine.executeStatement("A = -1");
    EXPECT_TRUE(engine.eval("A AND NOT B").toBool());
    EXPECT_FALSE(engine.eval("(A OR B) AND C").toBool());
    EXPECT_EQ(engine.eval("NOT (A XOR B)").toString(), "0");
    engine.executeStatement("b = -1");
    EXPECT_EQ(engine.eval("A AND B").toString(), "-1");
}

TEST(EditorCalls, EquationEditorShowsNumbersAndComparisons) {
    ScriptEngine engine;
    engine.executeStatement("Public a, b, c, d, y, x");
    engine.executeStatement("A = (-5)");
    engine.executeStatement("x = 1.2E+5");
    EXPECT_EQ(engine.eval("a * 2").toString(), "-10");
    EXPECT_EQ(engine.eval("x").toString(), "120000");
    EXPECT_EQ(engine.eval("1 + 2 = 2 + 1").toString(), "True");
    EXPECT_EQ(engine.eval("a = 5").toString(), "False");
}

TEST(EditorCalls, GraphEditorDefaultsGiveTheDocumentedResults) {
    ScriptEngine engine;
    engine.executeStatement("Public a, b, c, d, m, n, x1, x2, k(6), q(2)");
    for (const char* s : {"a = -4", "b = 6", "c = -4", "d = 25", "m = 2", "n = 5", "x = 10", "pi = 3.142", "r = 57.3",
                          "k(0) = 5", "k(1) = 7", "k(2) = 23", "k(3) = 14", "k(4) = 9", "k(5) = 32", "k(6) = 18",
                          "q(0) = -5.3", "q(1) = 2", "q(2) = 8", "g =  108", "h =  4.7"})
        engine.executeStatement(QString::fromLatin1(s));
    EXPECT_EQ(platform::Format(engine.eval("k(5) * (x * q(2))").toDouble(), "0.00"), "2560.00");
    EXPECT_EQ(platform::Format(engine.eval("(1 / Sqr(2 * pi * d ^ 2)) * Exp(-(x ^ 2) / (2 * d ^ 2)) * 2.5E6").toDouble(),
                               "0.00"),
              "36824.63");
    EXPECT_EQ(engine.eval("-a * x^2 + b * x + c").toString(), "456");
    EXPECT_EQ(engine.eval("g + h").toString(), "112.7");
    EXPECT_EQ(errorOf([&] { engine.executeStatement("k(7) = 1"); }).number, 9);
    EXPECT_EQ(errorOf([&] { engine.eval("q(3)"); }).number, 9);
}

TEST(EditorCalls, AlgebraEditorFeedsResultsBack) {
    ScriptEngine engine;
    engine.executeStatement("Public a, b, c, d, m, n, x, y, j, k, p, q, s, t, R1, R2, R3, R4, R5, R6, R7, R8");
    engine.executeStatement("a = -4");
    engine.executeStatement("x = 10");
    engine.executeStatement("R1 = " + engine.eval("a * x").toString());
    EXPECT_EQ(engine.eval("R1 + 5").toString(), "-35");
    engine.executeStatement("R8 = 0");
    for (int pass = 0; pass < 3; ++pass) engine.executeStatement("R8 = " + engine.eval("R8 + 5").toString());
    EXPECT_EQ(engine.variable("r8").toString(), "15");
}

TEST(EditorCalls, FailingStatementsChangeNoVariable) {
    ScriptEngine engine;
    engine.executeStatement("Public k(2)");
    engine.executeStatement("x = 5");
    engine.executeStatement("k(1) = 7");
    EXPECT_EQ(errorOf([&] { engine.executeStatement("x = 1 / 0"); }).number, 11);
    EXPECT_EQ(errorOf([&] { engine.executeStatement("k(1) = Sqr(-1)"); }).number, 5);
    EXPECT_EQ(errorOf([&] { engine.executeStatement("x = (2"); }).number, 1006);
    EXPECT_EQ(engine.variable("x").toString(), "5");
    EXPECT_EQ(engine.eval("k(1)").toString(), "7");
    // A declaration list that fails part-way leaves no new name behind.
    EXPECT_EQ(errorOf([&] { engine.executeStatement("Public fresh1, fresh2(1E10)"); }).number, 6);
    engine.addCode("Option Explicit\r\nFunction Probe()\r\n Probe = fresh1\r\nEnd Function\r\n");
    EXPECT_EQ(errorOf([&] { engine.run("Probe"); }).number, 500);
    // A new name assigned by a failing statement is not created either.
    EXPECT_EQ(errorOf([&] { engine.executeStatement("fresh1 = 1 / 0"); }).number, 11);
    EXPECT_EQ(errorOf([&] { engine.run("Probe"); }).number, 500);
    engine.executeStatement("fresh1 = 3");
    EXPECT_EQ(engine.run("Probe").toString(), "3");
}

TEST(EditorCalls, FailingCallsRollBackWhatTheyChanged) {
    ScriptEngine engine;
    engine.addCode("Dim g\r\ng = 1\r\nSub Bump()\r\n g = g + 1\r\n x = 1 / 0\r\nEnd Sub\r\n"
                   "Function BumpF()\r\n Bump\r\nEnd Function\r\n");
    EXPECT_EQ(errorOf([&] { engine.executeStatement("Bump"); }).number, 11);
    EXPECT_EQ(engine.variable("g").toString(), "1");
    EXPECT_EQ(errorOf([&] { engine.eval("BumpF() + 1"); }).number, 11);
    EXPECT_EQ(engine.variable("g").toString(), "1");
    EXPECT_EQ(errorOf([&] { engine.run("Bump"); }).number, 11);
    EXPECT_EQ(engine.variable("g").toString(), "2") << "a run keeps what it did before failing";
}

TEST(EditorCalls, RepeatedEvaluationFollowsTheVariables) {
    ScriptEngine engine;
    engine.executeStatement("Public x");
    double sum = 0;
    for (int i = -100; i < 100; ++i) {
        engine.executeStatement("x = " + platform::Str(i / 10.0));
        sum += engine.eval("x * x - 1").toDouble();
    }
    EXPECT_NEAR(sum, 6467.0, 1e-6);
    EXPECT_EQ(engine.eval("x").toString(), "9.9");
}

}  // namespace
