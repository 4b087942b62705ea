// Programs a student types, run through the BASIC window's RUN button: what
// follows an INPUT's ":" is what the window's own BASIC reads as a
// statement, so a one-line IF whose THEN or ELSE holds the window's INPUT,
// PRINT or LET runs after the answer, as it does on a row of its own; EXIT
// SUB, EXIT FUNCTION and EXIT DO read as statements there; a comment ending
// in " _" does not run on into the next row.
#include "programming/basicconverter.h"
#include "tests/programming/programmingtest.h"

#include <gtest/gtest.h>

namespace ifafterinput_test {

using programmingtest::errorBox;
using programmingtest::Outcome;
using programmingtest::programLines;
using programmingtest::runPane;

struct IfWindow : programmingtest::RunWindow {};

using IfCase = programmingtest::TypedCase;

const QStringList MarkTooHigh = {"START", "INPUT Mark, M: IF M > 10 THEN INPUT Too high, type it again, N",
                                 "PRINT M & \" \" & N", "FINISH"};
const QStringList MarkOrSecond = {"START",
                                  "INPUT Mark, M: IF M > 10 THEN PRINT \"Too high\" ELSE INPUT Second mark, N",
                                  "PRINT M & \" \" & N", "FINISH"};
const QStringList TryAgain = {"START", "INPUT Mark, M: IF M > 10 THEN INPUT Try again, M", "PRINT M", "FINISH"};
const QStringList TryAgainElse = {"START", "INPUT Mark, M: IF M > 10 THEN INPUT Try again, N ELSE N = 0",
                                  "PRINT M & \" \" & N", "FINISH"};
const QStringList LetInBoth = {"START", "INPUT Mark, M: IF M > 10 THEN LET T = M * 2 ELSE LET T = M + 100",
                               "PRINT T", "FINISH"};

const QStringList AddUp = {"SUB ADDUP(X, Y)", "PRINT X + Y", "END SUB"};

// The column of the first `word` after the first `after` in `row` (from 1).
int columnOf(const QString& row, const QString& word, const QString& after) {
    return int(row.indexOf(word, row.indexOf(after) + after.size())) + 1;
}

std::vector<IfCase> cases() {
    const QString innerInput = QStringLiteral("INPUT Mark, M: IF M > 10 THEN INPUT Too high");
    const QString innerFinish = QStringLiteral("INPUT Mark, M: IF M > 10 THEN FINISH");
    const QString bracketsCall = QStringLiteral("INPUT Mark, M: ADDUP(M, 3)");
    const QString bracketsCallInIf = QStringLiteral("INPUT Mark, M: IF M THEN ADDUP(M, 3)");
    const QString parentheses = QStringLiteral("Cannot use parentheses when calling a Sub");
    const QString printOneValue = QStringLiteral(
        "PRINT prints one value: join values with the & operator, with spaces in quotes between them, as in: PRINT "
        "\"Amount = \" & A & \"  \" & B");
    return {
        // A one-line IF after the ":" holds an INPUT, after THEN or ELSE.
        {"InputAfterThen", MarkTooHigh, {"12", "8"}, {"12 8"}, {}, {"Mark", "Too high, type it again"}},
        {"InputAfterThenNotReached", MarkTooHigh, {"7"}, {"7 "}, {}, {"Mark"}},
        {"PrintAfterThen", MarkOrSecond, {"12"}, {"Too high", "12 "}, {}, {"Mark"}},
        {"InputAfterElse", MarkOrSecond, {"5", "6"}, {"5 6"}, {}, {"Mark", "Second mark"}},
        {"InputOfTheSameVariable", TryAgain, {"12", "9"}, {"9"}, {}, {"Mark", "Try again"}},
        {"InputOfTheSameVariableNotReached", TryAgain, {"4"}, {"4"}, {}, {"Mark"}},
        {"InputThenAnElse", TryAgainElse, {"5"}, {"5 0"}, {}, {"Mark"}},
        {"InputThenAnElseReached", TryAgainElse, {"12", "3"}, {"12 3"}, {}, {"Mark", "Try again"}},
        {"LetAfterThen", LetInBoth, {"12"}, {"24"}, {}, {"Mark"}},
        {"LetAfterElse", LetInBoth, {"5"}, {"105"}, {}, {"Mark"}},
        {"QuotedWordInTheInputAfterThen",
         {"START", "INPUT Mark, M: IF M > 10 THEN INPUT Quit, type 'q' to quit, Q", "PRINT \"[\" & Q & \"]\"",
          "FINISH"},
         {"12", "q"}, {"[q]"}, {}, {"Mark", "Quit, type 'q' to quit"}},
        {"InputAfterThenBeforeAStatement",
         {"START", "INPUT Mark, M: IF M > 10 THEN INPUT Again, N: PRINT \"Got \" & N", "PRINT M", "FINISH"},
         {"12", "3"}, {"Got 3", "12"}, {}, {"Mark", "Again"}},
        // A form of the window the window refuses inside the IF is named
        // where it stands (the program holds "()", so the column is named).
        {"RefusedInputAfterThen", {"START", "REM ()", innerInput, "FINISH"}, {"12"}, {},
         errorBox(tavimo::basic::inputMessage(), 3, columnOf(innerInput, "INPUT", "THEN")), {}},
        {"FinishAfterThen", {"START", "REM ()", innerFinish, "FINISH"}, {"12"}, {},
         errorBox(QStringLiteral("FINISH cannot stand inside a one-line IF ... THEN."), 3,
                  columnOf(innerFinish, "FINISH", "THEN")),
         {}},
        {"PrintOfTwoValuesAfterThen", {"START", "INPUT Mark, M: IF M > 1 THEN PRINT M; \"x\"", "FINISH"}, {"3"}, {},
         errorBox(printOneValue, 2), {}},
        {"PrintOfTwoValuesAfterElse",
         {"START", "INPUT Mark, M: IF M > 1 THEN PRINT \"a\" ELSE PRINT M, \"x\": PRINT \"y\"", "FINISH"}, {"3"},
         {}, errorBox(printOneValue, 2), {}},
        // One-line IFs inside one-line IFs.
        {"IfInsideTheThen", {"START", "INPUT a, A: IF A THEN IF A > 1 THEN INPUT b, B ELSE INPUT c, C ELSE PRINT \"z\"",
                             "PRINT A & B & C", "FINISH"},
         {"1", "5"}, {"15"}, {}, {"a", "c"}},
        {"IfInsideTheElse",
         {"START", "INPUT Mark, M: IF M > 10 THEN PRINT \"a\" ELSE IF M > 5 THEN INPUT b, B ELSE INPUT c, C",
          "PRINT M & B & C", "FINISH"},
         {"7", "3"}, {"73"}, {}, {"Mark", "b"}},
        {"CallsOfTheProgramAfterThenAndElse",
         {"START", "INPUT Mark, M: IF M > 10 THEN SHOW(M) ELSE SHOW M + 1", "FINISH", "SUB SHOW(A)", "PRINT A",
          "END SUB"},
         {"3"}, {"4"}, {}, {"Mark"}},
        // A call the engine refuses for the brackets around its values is
        // a statement: the engine names it, as on a row of its own.
        {"CallWithBracketsAroundTwoValues", QStringList{"START", "REM ()", bracketsCall, "FINISH"} + AddUp, {"3"}, {},
         errorBox(parentheses, 3, columnOf(bracketsCall, "(", "ADDUP")), {}},
        {"CallWithBracketsAroundTwoValuesAfterThen", QStringList{"START", "REM ()", bracketsCallInIf, "FINISH"} + AddUp,
         {"3"}, {}, errorBox(parentheses, 3, columnOf(bracketsCallInIf, "(", "ADDUP")), {}},
        // EXIT after the ":" leaves its block.
        {"ExitSub",
         {"START", "CALL ASK", "PRINT \"Done\"", "FINISH", "SUB ASK", "INPUT Mark, M: EXIT SUB", "PRINT \"Not run\"",
          "END SUB"},
         {"5"}, {"Done"}, {}, {"Mark"}},
        {"ExitFunction",
         {"START", "PRINT ASK() * 2", "FINISH", "FUNCTION ASK()", "INPUT Mark, ASK: EXIT FUNCTION", "ASK = 0",
          "END FUNCTION"},
         {"6"}, {"12"}, {}, {"Mark"}},
        {"ExitDo", {"START", "DO", "INPUT Mark, M: EXIT DO", "LOOP", "PRINT M", "FINISH"}, {"4"}, {"4"}, {}, {"Mark"}},
        {"ExitDoInAOneLineIf",
         {"START", "T = 0", "DO", "T = T + 1", "INPUT Mark, M: IF M = 0 THEN EXIT DO", "LOOP", "PRINT T", "FINISH"},
         {"3", "0"}, {"2"}, {}, {"Mark", "Mark"}},
        {"ExitFor", {"START", "FOR I = 1 TO 5", "INPUT Mark, M: EXIT FOR", "NEXT", "PRINT I", "FINISH"}, {"4"},
         {"1"}, {}, {"Mark"}},
        // A comment ending in " _" ends at its row.
        {"CommentEndingInAContinuation", {"START", "INPUT Mark, M ' out of 10 _", "PRINT M * 2", "FINISH"}, {"4"},
         {"8"}, {}, {"Mark"}},
        {"CommentAfterTheStatementEndingInAContinuation",
         {"START", "INPUT Mark, M: PRINT M ' shown _", "PRINT M + 1", "FINISH"}, {"4"}, {"4", "5"}, {}, {"Mark"}},
        {"CommentAfterAnIfEndingInAContinuation",
         {"START", "INPUT Mark, M: IF M > 10 THEN INPUT Again, M ' once more _", "PRINT M", "FINISH"}, {"12", "2"},
         {"2"}, {}, {"Mark", "Again"}},
    };
}

struct IfAfterInput : IfWindow, ::testing::WithParamInterface<IfCase> {};

TEST_P(IfAfterInput, RunAsTheWindowReadsThem) {
    programmingtest::expectTypedRun(*this, GetParam());
}

// The statement after the ":" runs as it does on a row of its own.
TEST_P(IfAfterInput, RunAsTheSameStatementsOnTwoRows) {
    const IfCase& c = GetParam();
    if (!c.messages.isEmpty()) return;  // a refusal names its own row
    QStringList twoRows;
    for (const QString& row : c.program) {
        const qsizetype colon = row.startsWith(QStringLiteral("INPUT ")) ? row.indexOf(QStringLiteral(": ")) : -1;
        if (colon < 0) {
            twoRows << row;
            continue;
        }
        twoRows << row.left(colon) << row.mid(colon + 2);
    }
    const Outcome one = run(programLines(c.program), c.answers);
    const Outcome two = run(programLines(twoRows), c.answers);
    EXPECT_EQ(one, two) << programLines(twoRows).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Typed, IfAfterInput, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<IfCase>& info) { return std::string(info.param.name); });

// One long line whose INPUTs each hold a one-line IF after their ":", each
// IF holding the next INPUT, converts in good time: each statement is read
// once, however deep the IFs nest (past the engine's depth the engine names
// the line).
TEST(LongLines, NestedIfsAfterInputsConvertEachStatementOnce) {
    const QString piece = QStringLiteral("INPUT a, A: IF A THEN ");
    const tavimo::basic::Conversion shallow = tavimo::basic::convert(
        QStringLiteral("START\r\n") + piece.repeated(50) + QStringLiteral("X = 1\r\nFINISH"));
    EXPECT_FALSE(shallow.problem.has_value());
    EXPECT_EQ(shallow.text.count(tavimo::basic::InputName), 50);
    const tavimo::basic::Conversion deep = tavimo::basic::convert(
        QStringLiteral("START\r\n") + piece.repeated(5000) + QStringLiteral("X = 1\r\nFINISH"));
    EXPECT_FALSE(deep.problem.has_value());
    EXPECT_EQ(deep.text.count(tavimo::basic::InputName), 5000);
}

}  // namespace ifafterinput_test
