// Every message of a run names the row the student wrote, also below a
// statement continued over rows with " _": an INPUT whose variable (or
// prompt) stands on a continued row, a PRINT, an assignment, an IF, a call.
// Runtime errors, the engine's syntax errors and the window's own block
// messages are all counted from the program pane's rows. A SUB or FUNCTION
// left without its END line is named at its own row.
#include "tests/programming/programmingtest.h"

#include <gtest/gtest.h>

namespace continuedrows_test {

using programmingtest::errorBox;
using programmingtest::Outcome;
using programmingtest::programLines;
using programmingtest::runPane;

struct Case {
    const char* name;
    QStringList program;
    QStringList typed;     // the answers of its input boxes
    QString pane;          // the run pane afterwards
    QStringList messages;  // title and prompt of each message box
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

QString secondElse(int ifRow, int elseRow) {
    return QStringLiteral("The IF in row %1 has its ELSE in row %2 already: an IF has one ELSE, as its last part. "
                          "Remove this ELSE, or turn the ELSE in row %2 into ELSEIF condition THEN.")
        .arg(ifRow)
        .arg(elseRow);
}

QString strayNext() {
    return QStringLiteral("This NEXT closes no FOR: no FOR is open above it in the program. Remove the NEXT, or begin "
                          "its block above it with a line FOR I = 1 TO 10.");
}

QString unended(const char* procedure, const char* word, const QString& before = QString()) {
    return QStringLiteral("%1 has no END %2: end it with a line END %2 after its last line%3.")
        .arg(QLatin1String(procedure), QLatin1String(word),
             before.isEmpty() ? QString() : QStringLiteral(", before the ") + before);
}

// An INPUT whose variable stands on the row after its prompt.
const QStringList ContinuedInput = {"START", "INPUT Enter the mark, _", "M"};
// ... whose prompt runs over two rows too.
const QStringList TwiceContinuedInput = {"START", "INPUT Enter the _", "mark, _", "M"};

std::vector<Case> cases() {
    return {
        // Below an INPUT continued to its variable.
        {"DivisionByZeroAfterAContinuedInput", ContinuedInput + QStringList{"X = M / 0", "FINISH"}, {"7"}, QString(),
         errorBox(QStringLiteral("Division by zero"), 4)},
        {"SecondElseAfterAContinuedInput",
         ContinuedInput + QStringList{"IF M > 5 THEN", "PRINT 1", "ELSE", "PRINT 2", "ELSE", "PRINT 3", "END IF",
                                      "FINISH"},
         {"7"}, QString(), errorBox(secondElse(4, 6), 8)},
        {"UnknownNameAfterAContinuedInput", ContinuedInput + QStringList{"PRINT M", "PRINT FOO(M)", "FINISH"}, {"7"},
         runPane({"7"}), errorBox(QStringLiteral("Type mismatch: 'FOO'"), 5)},
        {"ElementOutsideItsArrayAfterAContinuedInput",
         ContinuedInput + QStringList{"DIM V(2)", "V(M) = 1", "FINISH"}, {"7"}, QString(),
         errorBox(QStringLiteral("Subscript out of range"), 5)},
        {"EnginesSyntaxErrorAfterAContinuedInput", ContinuedInput + QStringList{"X = (M + 1", "FINISH"}, {"7"},
         QString(), errorBox(QStringLiteral("Expected ')'"), 4)},
        {"StrayNextAfterAContinuedInput", ContinuedInput + QStringList{"PRINT M", "NEXT", "FINISH"}, {"7"}, QString(),
         errorBox(strayNext(), 5)},
        {"DivisionByZeroAfterAnInputContinuedTwice", TwiceContinuedInput + QStringList{"X = M / 0", "FINISH"}, {"7"},
         QString(), errorBox(QStringLiteral("Division by zero"), 5)},
        {"SecondElseAfterAnInputContinuedTwice",
         TwiceContinuedInput + QStringList{"IF M > 5 THEN", "ELSE", "ELSE", "END IF", "FINISH"}, {"7"}, QString(),
         errorBox(secondElse(5, 6), 7)},
        {"TwoContinuedInputs",
         {"START", "INPUT First mark, _", "A", "INPUT Second mark, _", "B: PRINT A + B", "X = A / 0", "FINISH"},
         {"3", "4"}, runPane({"7"}), errorBox(QStringLiteral("Division by zero"), 6)},
        {"AContinuedInputInASub",
         {"START", "ASK", "FINISH", "SUB ASK", "INPUT Enter the mark, _", "M", "PRINT M", "PRINT M / 0", "END SUB"},
         {"7"}, runPane({"7"}), errorBox(QStringLiteral("Division by zero"), 8)},
        {"AContinuedInputRuns", ContinuedInput + QStringList{"PRINT M * 2", "FINISH"}, {"7"}, runPane({"14"}), {}},
        // Below other continued statements.
        {"DivisionByZeroAfterAContinuedPrint",
         {"START", "PRINT \"A\" & _", "\"B\"", "X = 1 / 0", "FINISH"}, {}, runPane({"AB"}),
         errorBox(QStringLiteral("Division by zero"), 4)},
        {"DivisionByZeroAfterAContinuedLet", {"START", "LET X = 1 + _", "2", "PRINT X", "Y = X / 0", "FINISH"}, {},
         runPane({"3"}), errorBox(QStringLiteral("Division by zero"), 5)},
        {"SecondElseAfterAContinuedCondition",
         {"START", "X = 1", "IF X > 0 _", "THEN", "PRINT 1", "ELSE", "ELSE", "END IF", "FINISH"}, {}, QString(),
         errorBox(secondElse(3, 6), 7)},
        {"UnknownNameAfterAContinuedCall",
         {"START", "T = 1", "ADDTO 5, _", "T", "PRINT FOO(T)", "FINISH", "SUB ADDTO(X, Y)", "Y = Y + X", "END SUB"},
         {}, QString(), errorBox(QStringLiteral("Type mismatch: 'FOO'"), 5)},
        // A " _" that continues nothing: in a string, at the end of a comment.
        {"StringEndingInAContinuationMark", {"START", "PRINT \"A _\"", "X = 1 / 0", "FINISH"}, {}, runPane({"A _"}),
         errorBox(QStringLiteral("Division by zero"), 3)},
        {"CommentEndingInAContinuationMark", {"START", "' a note _", "X = 1 / 0", "FINISH"}, {}, QString(),
         errorBox(QStringLiteral("Division by zero"), 3)},
        {"CommentAfterAStatementEndingInAContinuationMark", {"START", "PRINT 1 ' a note _", "X = 1 / 0", "FINISH"},
         {}, runPane({"1"}), errorBox(QStringLiteral("Division by zero"), 3)},
        {"InputCommentEndingInAContinuationMark",
         {"START", "INPUT Enter the mark, M ' out of 10 _", "X = M / 0", "FINISH"}, {"5"}, QString(),
         errorBox(QStringLiteral("Division by zero"), 3)},
        // Continued rows of other kinds near an INPUT.
        {"InputContinuedThreeTimes", {"START", "INPUT Enter _", "the _", "mark, _", "M", "X = M / 0", "FINISH"},
         {"5"}, QString(), errorBox(QStringLiteral("Division by zero"), 6)},
        {"StatementAfterAnInputsColonContinued",
         {"START", "INPUT Enter the mark, M: PRINT M + _", "1", "X = M / 0", "FINISH"}, {"5"}, runPane({"6"}),
         errorBox(QStringLiteral("Division by zero"), 4)},
        {"ContinuedCallAndSubHeader",
         {"START", "ASK 1, _", "2", "FINISH", "SUB ASK(A, _", "B)", "INPUT Enter the mark, _", "M", "PRINT M + A + B",
          "PRINT M / 0", "END SUB"},
         {"5"}, runPane({"8"}), errorBox(QStringLiteral("Division by zero"), 10)},
        // The division stands on the statement's second row.
        {"DivisionByZeroInsideAContinuedStatement", {"START", "X = 0", "Y = 1 + _", "2 / X", "FINISH"}, {}, QString(),
         errorBox(QStringLiteral("Division by zero"), 4)},
        {"DivisionByZeroBelowAContinuedStatement", {"START", "X = 0", "Y = 1 + _", "2 / 1", "Y = Y / X", "FINISH"},
         {}, QString(), errorBox(QStringLiteral("Division by zero"), 5)},
        // A SUB or FUNCTION without its END line.
        {"SubLeftOpenBeforeASub",
         {"START", "SWAP 1, 2", "FINISH", "SUB SWAP(A, B)", "T = A", "SUB SHOW2", "PRINT 2", "END SUB"}, {}, QString(),
         errorBox(unended("SUB SWAP", "SUB", QStringLiteral("SUB SHOW2 in row 6")), 4)},
        {"FunctionLeftOpenBeforeASub",
         {"START", "PRINT TWICE(2)", "FINISH", "FUNCTION TWICE(N)", "TWICE = 2 * N", "", "SUB S", "END SUB"}, {},
         QString(), errorBox(unended("FUNCTION TWICE", "FUNCTION", QStringLiteral("SUB S in row 7")), 4)},
        {"SubLeftOpenBeforeAFunction",
         {"START", "S", "FINISH", "Sub S", "PRINT 1", "Function F(N)", "F = N", "End Function"}, {}, QString(),
         errorBox(unended("SUB S", "SUB", QStringLiteral("FUNCTION F in row 6")), 4)},
        {"FunctionLeftOpenAtTheEnd", {"START", "PRINT TWICE(2)", "FINISH", "FUNCTION TWICE(N)", "TWICE = 2 * N"}, {},
         QString(), errorBox(unended("FUNCTION TWICE", "FUNCTION"), 4)},
        {"SubLeftOpenAtTheEnd", {"START", "S", "FINISH", "SUB S", "PRINT 1", ""}, {}, QString(),
         errorBox(unended("SUB S", "SUB"), 4)},
        {"SecondSubLeftOpen",
         {"START", "S", "FINISH", "SUB S", "END SUB", "", "PUBLIC SUB T", "PRINT 1", "SUB U", "END SUB"}, {},
         QString(), errorBox(unended("SUB T", "SUB", QStringLiteral("SUB U in row 9")), 7)},
        {"SubLeftOpenBelowAContinuedInput",
         {"START", "S", "FINISH", "SUB S", "INPUT Enter the mark, _", "M", "SUB T", "END SUB"}, {}, QString(),
         errorBox(unended("SUB S", "SUB", QStringLiteral("SUB T in row 7")), 4)},
        {"SubLeftOpenWithAnIfOpen", {"START", "S", "FINISH", "SUB S", "IF 1 THEN", "PRINT 1", "SUB T", "END SUB"},
         {}, QString(), errorBox(unended("SUB S", "SUB", QStringLiteral("SUB T in row 7")), 4)},
        {"SubInsideASub", {"START", "S", "FINISH", "SUB S", "PRINT 1", "SUB T", "END SUB", "END SUB"}, {}, QString(),
         errorBox(unended("SUB S", "SUB", QStringLiteral("SUB T in row 6")), 4)},
        {"SubLeftOpenBeforeAClosingComment", {"START", "S", "FINISH", "SUB S", "PRINT 1", "' the end"}, {}, QString(),
         errorBox(unended("SUB S", "SUB"), 4)},
        {"FunctionLeftOpenWithAForOpen",
         {"START", "PRINT F(2)", "FINISH", "FUNCTION F(N)", "FOR I = 1 TO N", "F = I"}, {}, QString(),
         errorBox(unended("FUNCTION F", "FUNCTION"), 4)},
        // Ended with the other procedure's END line.
        {"SubEndedWithEndFunction", {"START", "S", "FINISH", "SUB S", "PRINT 1", "END FUNCTION"}, {}, QString(),
         errorBox(QStringLiteral("SUB S has no END SUB: end it with a line END SUB in place of the END FUNCTION in "
                                 "row 6."),
                  4)},
        {"FunctionWithAnIfEndedWithEndSub",
         {"START", "PRINT F(1)", "FINISH", "FUNCTION F(N)", "IF N THEN", "F = 1", "END SUB"}, {}, QString(),
         errorBox(QStringLiteral("FUNCTION F has no END FUNCTION: end it with a line END FUNCTION in place of the "
                                 "END SUB in row 7."),
                  4)},
        {"ProceduresEndedInTurnRun",
         {"START", "S", "PRINT F(3)", "FINISH", "SUB S", "PRINT 1", "END SUB", "FUNCTION F(N)", "F = N * 2",
          "END FUNCTION"},
         {}, runPane({"1", "6"}), {}},
    };
}

struct ContinuedRows : programmingtest::RunWindow, ::testing::WithParamInterface<Case> {};
struct ContinuedRowsInLineFeeds : programmingtest::RunWindow {};

TEST_P(ContinuedRows, AreCountedInEveryMessage) {
    const Case& c = GetParam();
    const Outcome o = run(programLines(c.program), c.typed);
    EXPECT_EQ(o.pane, c.pane) << programLines(c.program).toStdString();
    EXPECT_EQ(o.messages, c.messages) << programLines(c.program).toStdString();
}

// A program whose rows end in line feeds alone, as a file from elsewhere
// may hold them.
TEST_F(ContinuedRowsInLineFeeds, AreCountedToo) {
    const QStringList rows = {"START", "INPUT Enter the mark, _", "M", "PRINT M", "X = M / 0", "FINISH"};
    const Outcome o = run(rows.join(u'\n'), {"5"});
    EXPECT_EQ(o.pane, runPane({"5"}));
    EXPECT_EQ(o.messages, errorBox(QStringLiteral("Division by zero"), 5));
}

INSTANTIATE_TEST_SUITE_P(Table, ContinuedRows, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace continuedrows_test
