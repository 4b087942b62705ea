// The thirteen sample programs of the BASIC window, in the form the window
// hands to the engine after converting them (one line of script for each line
// of the program, every line after the first led by one blank), run to their
// output the way the window runs them: AddCode, then Run "Main".
#include "scripttest.h"

#include <QDate>

using scripttest::errorOf;
using scripttest::InputAnswers;
using scripttest::Runner;

namespace samples_test {

// Lines joined as the converter joins them: each ends in CR LF, and one blank
// stands between a line end and the next line.
QString converted(std::initializer_list<const char*> lines) {
    QString out;
    // Two lines "a" and "b" become "a", CR LF, blank, "b", CR LF. The blank moves each line after
    // the first one column to the right, and the column expected in ErrorReportsGiveRowAndColumn
    // includes that shift.
    bool first = true;
    for (const char* line : lines) {
        if (!first) out += u' ';
        out += QString::fromUtf8(line) + QStringLiteral("\r\n");
        first = false;
    }
    return out;
}

// DIM with 25 allows the indexes 0 to 25, so the last turn, j = 25, still fits. Element 0 stays
// unused.
const QString kArrays = converted({
    "Sub Main()",
    "REM ARRAYS. An array is dimensioned before use.",
    "DIM MyArray (25)",
    "",
    "For j = 1 to 25",
    "MyArray(j) = 5 * j",
    "SHOW \"Array Position  \" & CSTR(j) & \"  Times 5 =  \" & MyArray(j)",
    "Next ",
    "",
    "End Sub",
});

// Only empty lines and a remark stand in the body, so Main has to compile and run without doing
// anything.
const QString kBlank = converted({"Sub Main()", "", "", "REM..........Your Program Code goes here", "", "", "End Sub"});

// A remark stands before Sub Main(), at script level. Both inputs arrive as text, and the division
// turns them into numbers: 50 / 200 * 100 gives 25.
const QString kCalculations = converted({
    "REM CALCULATIONS. Two inputs and a percentage.",
    "Sub Main()",
    " AMOUNT = InputBox(\"Amount\")",
    " DISCOUNT = InputBox(\"Discount\")",
    "",
    "PERCENTAGE =  (DISCOUNT/AMOUNT) * 100",
    "",
    "SHOW \"Percentage saved =  \" & PERCENTAGE & \"% \"",
    "End Sub",
});

const QString kCallingFunctions = converted({
    "REM CALLING FUNCTIONS. Enter 1 to 3.",
    "Sub Main()",
    " I = InputBox(\"An index value\")",
    "SHOW \"Function returned    \" & Result(I)",
    "End Sub",
    "",
    "FUNCTION Result(INDEX)",
    "SELECT CASE INDEX",
    "CASE 1",
    "Result = \"Index called is 1.  \"",
    "CASE 2",
    "Result = \"Index called is 2.  \"",
    "CASE 3",
    "Result = (15.25 / 2.6) * 12.5",
    "END SELECT",
    "END FUNCTION",
});

// A has 27 characters. B takes the first 4 and D the next 12, so C is the last 27 - (4 + 12) = 11.
// Only the order B, D, C gives A again. The calls vary in case and spacing, as in "MID (A,5,12)",
// and must still be recognised.
const QString kCharacterStrings = converted({
    "REM CHARACTER STRINGS. Cutting and rebuilding a string.",
    "Sub Main()",
    "A = \"This is a string of text.  \"",
    "B =LEFT(A,4)",
    "D =MID (A,5,12)",
    "C =Right(A,LEN(A)-(LEN(B)+LEN(D)))",
    "SHOW \"A  : \" & A",
    "SHOW \"B : \" & B",
    "SHOW \"C : \" & C",
    "SHOW \"D : \" & D",
    "MixedMessage = B & C & D",
    "CorrectMessage = B & D & C",
    "SHOW \"Mixed Message =  \" & MixedMessage",
    "SHOW \"Correct Message =  \" & CorrectMessage",
    "SHOW UCASE(CorrectMessage)",
    "SHOW LCASE(CorrectMessage) & \"Printed on  \" & DATE",
    "End Sub",
});

// A constant declared inside the procedure serves as the upper bound of the loop.
const QString kCounting = converted({
    "REM COUNTING. One loop.",
    "Sub Main()",
    "CONST MAXCOUNT  = 12",
    "FOR  J = 1 TO MAXCOUNT",
    "SHOW \"J   =   \" & J",
    "NEXT",
    "End Sub",
});

// The test is for equality, so the loop ends only because steps of 2 from 0 land exactly on 24.
// That value is not shown, which leaves the twelve values 0 to 22.
const QString kDoUntil = converted({
    "Sub Main()",
    "J = 0",
    "DO  UNTIL  J = 24",
    "SHOW \"The value of  \" & CSTR(J) & \" Squared = \" & CSTR(J  ^ 2)",
    "J = J + 2",
    "LOOP",
    "End Sub",
});

const QString kInequalities = converted({
    "REM INEQUALITIES.",
    "Sub Main()",
    "A =  4",
    "B =  5",
    "IF A >=B   THEN",
    "SHOW \"A is Greater than or equal to B \"",
    "ELSE ",
    "SHOW \"B is Greater than A \"",
    "END IF",
    "End Sub",
});

const QString kMathsFunctions = converted({
    "REM MATHS FUNCTIONS. Angles are in radians.",
    "Sub Main()",
    "a = -5.5",
    "n = 6",
    "b = 56",
    "c = 1.2",
    "x = 10",
    "r = 57.3",
    " EQUATION = InputBox(\" Choose Equation  \")",
    "SELECT CASE (EQUATION)",
    "CASE 1",
    "EQUAT = 5 + 8 * 9 + Abs(a)",
    "CASE 2",
    "EQUAT = Cos(45) + Sin(b)",
    "CASE 3",
    "EQUAT = (a + b + c) / n",
    "CASE 4",
    "EQUAT = Sin(x / r)",
    "CASE 5",
    "EQUAT = Int(25.63) / 5",
    "CASE 6",
    "EQUAT = Log(32)/Log(10)",
    "CASE 7",
    "EQUAT = a * x ^ 2",
    "CASE 8",
    "EQUAT = Tan(32)",
    "CASE 9",
    "EQUAT = Sqr(15)",
    "END SELECT",
    "SHOW \"Result of  Equation  \" & CSTR(EQUATION) & \" =  \" & CSTR(EQUAT)",
    "End Sub",
});

// A is changed before the other sums use it: 12 * 6 = 72. They then give 72 + 6 = 78, 72 * 6 =
// 432, 72 / 6 = 12 and 72 - 6 = 66.
const QString kOperators = converted({
    "REM OPERATORS. LET is optional.",
    "Sub Main()",
    "A =  12",
    "B =  6",
    "A = A * B ",
    "SUM =  A  + 0 + B",
    "MULT =  A * B",
    "DIV =  A / B",
    "SUBT =  A-B",
    "SHOW SUM & \"    \" & MULT & \"    \" & DIV & \"    \" & SUBT & \"  \" & A",
    "End Sub",
});

// The inputs are texts, and + would join two texts. The 0 after the first one makes the sum
// numeric from the left: "1" + 0 + "2" + 0 + "3.5" gives 6.5 and not "123.5".
const QString kProgramming = converted({
    "REM PROGRAMMING. Three numbers summed.",
    "Sub Main()",
    "REM -----------------------------------",
    " FIRSTNO = InputBox(\"First Number\")",
    " SECONDNO = InputBox(\"Second Number\")",
    " THIRDNO = InputBox(\"Third Number\")",
    "REM -----------------------------------",
    "SUM =  FIRSTNO  + 0 + SECONDNO + 0 + THIRDNO",
    "REM -----------------------------------",
    "SHOW SUM",
    "End Sub",
});

// WhichDay has no value when it is passed. ThirdSub receives it by reference, so the 3 it assigns
// is what Main shows afterwards. The three subs stand after Main, so calls to procedures defined
// further down must work.
const QString kSubroutines = converted({
    "REM SUBROUTINES.",
    "Sub Main()",
    "CALL SecondSub",
    "CALL FirstSub",
    "CALL ThirdSub(WhichDay)",
    "SHOW \"Day =  \" & WhichDay",
    "End Sub",
    "",
    "SUB FirstSub",
    "SHOW \"The Month is September. \"",
    "END SUB",
    "",
    "SUB SecondSub",
    "SHOW \"The Day is Monday. \"",
    "END SUB",
    "",
    "SUB ThirdSub (DayOfWeek)",
    "DayOfWeek =  3",
    "END SUB",
});

// Holds "Main()", so the window runs it exactly as typed.
const QString kVBScript = QStringLiteral(
    "REM VBSCRIPT. Sub Main() comes first.\r\n"
    "Sub Main()\r\n"
    "REM -----------------------------------\r\n"
    "Dim RATE_OF_TAX\r\n"
    "RATE_OF_TAX = .25\r\n"
    "Sales = 266\r\n"
    "MyName = InputBox(\"My Name is!\")\r\n"
    "Tax = Taxes(Sales, Rate_Of_Tax)\r\n"
    "SHOW MyName\r\n"
    "SHOW Tax\r\n"
    "End Sub\r\n"
    "REM -----------------------------------\r\n"
    "Function Taxes(Sales,Rate_Of_Tax)\r\n"
    "Taxes = Sales * RATE_OF_TAX\r\n"
    "End Function\r\n");

TEST(Samples, Arrays) {
    Runner r;
    r.runMain(kArrays);
    // An assertion that ends the test, because first() and last() below need a list that is not
    // empty.
    ASSERT_EQ(r.lines.size(), 25);
    EXPECT_EQ(r.lines.first(), "Array Position  1  Times 5 =  5");
    EXPECT_EQ(r.lines.last(), "Array Position  25  Times 5 =  125");
}

TEST(Samples, Blank) {
    Runner r;
    r.runMain(kBlank);
    EXPECT_TRUE(r.lines.isEmpty());
}

TEST(Samples, Calculations) {
    Runner r;
    // The answers are given out in the order the boxes open, so 200 is the amount and 50 the
    // discount.
    InputAnswers answers({"200", "50"});
    r.runMain(kCalculations);
    EXPECT_EQ(answers.prompts, QStringList({"Amount", "Discount"}));
    EXPECT_EQ(r.lines, QStringList({"Percentage saved =  25% "}));
}

TEST(Samples, CallingFunctions) {
    const struct {
        const char* input;
        const char* line;
    } cases[] = {
        {"1", "Function returned    Index called is 1.  "},
        {"2", "Function returned    Index called is 2.  "},
        {"3", "Function returned    73.3173076923077"},
        {"7", "Function returned    "},
    };
    // A fresh Runner for each case keeps lines down to the one line being compared. Input 7
    // matches no case and leaves nothing after the fixed text; input 3 shows a fraction with
    // fifteen significant digits.
    for (const auto& c : cases) {
        Runner r;
        InputAnswers answers({QString::fromLatin1(c.input)});
        r.runMain(kCallingFunctions);
        EXPECT_EQ(r.lines, QStringList({QString::fromLatin1(c.line)})) << c.input;
    }
}

TEST(Samples, CharacterStrings) {
    Runner r;
    r.runMain(kCharacterStrings);
    ASSERT_EQ(r.lines.size(), 8);
    // The eighth line ends in today's date and is checked separately below.
    EXPECT_EQ(r.lines.mid(0, 7), QStringList({
                                      "A  : This is a string of text.  ",
                                      "B : This",
                                      "C :  of text.  ",
                                      "D :  is a string",
                                      "Mixed Message =  This of text.   is a string",
                                      "Correct Message =  This is a string of text.  ",
                                      "THIS IS A STRING OF TEXT.  ",
                                  }));
    const QString prefix = QStringLiteral("this is a string of text.  Printed on  ");
    EXPECT_TRUE(r.lines[7].startsWith(prefix)) << r.lines[7].toStdString();
    // Only the year is looked for, so the test does not depend on how the date is written.
    EXPECT_TRUE(r.lines[7].contains(QString::number(QDate::currentDate().year()))) << r.lines[7].toStdString();
}

TEST(Samples, Counting) {
    Runner r;
    r.runMain(kCounting);
    ASSERT_EQ(r.lines.size(), 12);
    EXPECT_EQ(r.lines.first(), "J   =   1");
    EXPECT_EQ(r.lines.last(), "J   =   12");
}

TEST(Samples, DoUntilLoops) {
    Runner r;
    r.runMain(kDoUntil);
    ASSERT_EQ(r.lines.size(), 12);
    EXPECT_EQ(r.lines[0], "The value of  0 Squared = 0");
    EXPECT_EQ(r.lines[5], "The value of  10 Squared = 100");
    EXPECT_EQ(r.lines[11], "The value of  22 Squared = 484");
}

TEST(Samples, Inequalities) {
    Runner r;
    r.runMain(kInequalities);
    EXPECT_EQ(r.lines, QStringList({"B is Greater than A "}));
}

TEST(Samples, MathsFunctionsAllNineEquations) {
    // Results in the order of the cases, as CSTR writes them: at most fifteen significant digits,
    // and a whole result such as 5 without a decimal point.
    const char* expected[] = {"82.5", "0.00377098673081788", "8.61666666666667", "0.173635517563458", "5",
                              "1.50514997831991", "-550", "0.661006041483763", "3.87298334620742"};
    Runner r;  // one window: every run adds the code again
    for (int i = 0; i < 9; ++i) {
        // New for each turn, so prompts holds one entry, while the Runner and its collected lines
        // carry on.
        InputAnswers answers({QString::number(i + 1)});
        r.runMain(kMathsFunctions);
        EXPECT_EQ(answers.prompts, QStringList({" Choose Equation  "}));
        EXPECT_EQ(r.lines.last(),
                  QStringLiteral("Result of  Equation  %1 =  %2").arg(i + 1).arg(QString::fromLatin1(expected[i])));
    }
    // One line from each of the nine runs, as nothing clears the list in between.
    EXPECT_EQ(r.lines.size(), 9);
}

TEST(Samples, Operators) {
    Runner r;
    r.runMain(kOperators);
    EXPECT_EQ(r.lines, QStringList({"78    432    12    66  72"}));
}

TEST(Samples, ProgrammingAddsTypedNumbers) {
    Runner r;
    InputAnswers answers({"1", "2", "3.5"});
    r.runMain(kProgramming);
    EXPECT_EQ(answers.prompts, QStringList({"First Number", "Second Number", "Third Number"}));
    EXPECT_EQ(r.lines, QStringList({"6.5"}));
}

// The first two lines follow the order of the calls in Main, not the order in which the subs are
// defined.
TEST(Samples, Subroutines) {
    Runner r;
    r.runMain(kSubroutines);
    EXPECT_EQ(r.lines, QStringList({"The Day is Monday. ", "The Month is September. ", "Day =  3"}));
}

// Taxes gets 266 and .25 and returns 66.5. The rate is spelled in two mixes of upper and lower
// case, which must mean the same variable.
TEST(Samples, VBScript) {
    Runner r;
    InputAnswers answers({"Ada"});
    r.runMain(kVBScript);
    EXPECT_EQ(answers.prompts, QStringList({"My Name is!"}));
    EXPECT_EQ(r.lines, QStringList({"Ada", "66.5"}));
}

TEST(Samples, AllThirteenRunOneAfterAnotherInOneWindow) {
    Runner r;
    // Taken in turn across the programs: 10 and 5 by Calculations, 2 by CallingFunctions, 4 by
    // MathsFunctions, 1, 2 and 3 by Programming, and Bo by VBScript. A program that opened one box
    // too many or too few would shift the later answers, and the last check would fail.
    InputAnswers answers({"10", "5", "2", "4", "1", "2", "3", "Bo"});
    int runs = 0;
    for (const QString* code : {&kArrays, &kBlank, &kCalculations, &kCallingFunctions, &kCharacterStrings, &kCounting,
                                &kDoUntil, &kInequalities, &kMathsFunctions, &kOperators, &kProgramming,
                                &kSubroutines, &kVBScript}) {
        // Cleared before each run, so the final check sees the output of the last program only.
        // Procedures and variables of the earlier programs stay in the engine, and each new Main
        // replaces the one before.
        r.lines.clear();
        r.runMain(*code);
        ++runs;
    }
    EXPECT_EQ(runs, 13);
    EXPECT_EQ(r.lines, QStringList({"Bo", "66.5"}));
}

TEST(Samples, ErrorReportsGiveRowAndColumn) {
    Runner r;
    const QString broken = converted({"Sub Main()", "X = 4", "Y = (X + 2", "SHOW Y", "End Sub"});
    // A syntax error already comes out of addCode, before anything runs.
    const auto syntax = errorOf([&] { r.engine.addCode(broken); });
    EXPECT_EQ(syntax.number, 1006);
    EXPECT_EQ(syntax.description, "Expected ')'");
    EXPECT_EQ(syntax.line, 3);
    const QString failing = converted({"Sub Main()", "X = 0", "SHOW \"start\"", "Y = 10 / X", "SHOW Y", "End Sub"});
    const auto run = errorOf([&] { r.runMain(failing); });
    EXPECT_EQ(run.number, 11);
    EXPECT_EQ(run.line, 4);
    EXPECT_EQ(run.column, 9);  // the "/" of " Y = 10 / X"
    EXPECT_EQ(r.lines, QStringList({"start"}));
    // An empty program pane adds nothing, and Run "Main" then fails in a new window.
    Runner fresh;
    fresh.engine.addCode(QString());
    EXPECT_EQ(errorOf([&] { fresh.engine.run("Main"); }).number, 35);
    // Besides throwing, the engine keeps the last error for the caller to read.
    EXPECT_NE(fresh.engine.error().number, 0);
}

}  // namespace
