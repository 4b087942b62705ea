// Slips the BASIC window names at their own row, wherever they stand: a
// call of a procedure misspelt by one letter (on its own line, after ":",
// inside a SUB, in a one-line IF), the block lines of a SUB or FUNCTION that
// fit no open block (as those of the program's main part), and a PRINT of
// two values separated by a comma. Correct programs of the same shapes run.
#include "tests/programming/programmingtest.h"

#include <gtest/gtest.h>

namespace slipmessages_test {

using programmingtest::errorBox;
using programmingtest::Outcome;
using programmingtest::programLines;
using programmingtest::runPane;

struct SlipWindow : programmingtest::RunWindow {};

const QStringList AddTo = {"SUB ADDTO(X, Y)", "Y = Y + X", "END SUB"};

QString misspelt(const char* written, const char* meant) {
    return QStringLiteral("%1 is no SUB or FUNCTION of the program: %2 is.")
        .arg(QLatin1String(written), QLatin1String(meant));
}

QString strayMiddle(const char* word, const char* block, const char* part, const char* opening) {
    return QStringLiteral("This %1 stands in no %2: no %2 is open above it in the %3. Remove the %1, or begin its "
                          "block above it with a line %4.")
        .arg(QLatin1String(word), QLatin1String(block), QLatin1String(part), QLatin1String(opening));
}

QString openAtEnd(const char* closing, const char* block, const char* blockEnd, int row) {
    return QStringLiteral("%1 comes before the %2 of the %3 in row %4: close the %3 with a line %2, then %1.")
        .arg(QLatin1String(closing), QLatin1String(blockEnd), QLatin1String(block))
        .arg(row);
}

struct Case {
    const char* name;
    QStringList program;
    QString pane;          // the run pane afterwards
    QStringList messages;  // title and prompt of each message box
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const QString JoinWithAmpersand =
    QStringLiteral("PRINT prints one value: join values with the & operator, with spaces in quotes between them, as "
                   "in: PRINT \"Amount = \" & A & \"  \" & B");

std::vector<Case> cases() {
    return {
        // A misspelt procedure, wherever the call stands.
        {"MisspeltCallOnItsOwnLine", QStringList{"START", "T = 10", "ADTO 5, T", "PRINT T", "FINISH"} + AddTo,
         QString(), errorBox(misspelt("ADTO", "ADDTO"), 3)},
        {"MisspeltCallAfterAColon", QStringList{"START", "T = 10: ADTO 5, T", "PRINT T", "FINISH"} + AddTo, QString(),
         errorBox(misspelt("ADTO", "ADDTO"), 2)},
        {"MisspeltCallWithCall", QStringList{"START", "T = 10", "CALL ADDT(5, T)", "PRINT T", "FINISH"} + AddTo,
         QString(), errorBox(misspelt("ADDT", "ADDTO"), 3)},
        {"MisspeltCallInsideASub",
         QStringList{"START", "T = 10", "TWICE T", "PRINT T", "FINISH", "SUB TWICE(X)", "ADDOT X, X", "END SUB"} +
             AddTo,
         QString(), errorBox(misspelt("ADDOT", "ADDTO"), 7)},
        {"MisspeltCallInAOneLineIf",
         QStringList{"START", "T = 10", "IF T > 0 THEN ADTO 5, T", "PRINT T", "FINISH"} + AddTo, QString(),
         errorBox(misspelt("ADTO", "ADDTO"), 3)},
        {"MisspeltCallAfterElse",
         QStringList{"START", "T = 10", "IF T < 0 THEN T = 0 ELSE AADDTO 5, T", "PRINT T", "FINISH"} + AddTo,
         QString(), errorBox(misspelt("AADDTO", "ADDTO"), 3)},
        {"MisspeltCallOfAFunction",
         {"START", "TWICE 3", "FINISH", "FUNCTION TWIC(N)", "TWIC = 2 * N", "END FUNCTION"}, QString(),
         errorBox(misspelt("TWICE", "TWIC"), 2)},
        // Names one slip from a procedure that are no call run.
        {"NamesNearAProcedureThatAreNoCall",
         QStringList{"START", "DIM ADTO(2)", "ADTO(1) = 5", "T = 1: ADDTO ADTO(1), T", "PRINT T", "FINISH"} + AddTo,
         runPane({"6"}), {}},
        {"ShowNearAProcedureRuns", {"START", "Show \"hi\"", "SHOWS", "FINISH", "SUB SHOWS", "PRINT 2", "END SUB"},
         runPane({"hi", "2"}), {}},
        {"FunctionOfTheLanguageNearAProcedureRuns",
         {"START", "MsgBox \"Go\"", "FINISH", "SUB MsgBx", "END SUB"}, QString(), {QString(), QStringLiteral("Go")}},
        // Block lines of a SUB or FUNCTION that fit no open block.
        {"IfLeftOpenInASub", {"START", "S", "FINISH", "SUB S", "IF 1 > 0 THEN", "PRINT 1", "END SUB"}, QString(),
         errorBox(openAtEnd("END SUB", "IF", "END IF", 5), 7)},
        {"ForLeftOpenInAFunction",
         {"START", "PRINT F()", "FINISH", "FUNCTION F()", "FOR I = 1 TO 2", "F = I", "END FUNCTION"}, QString(),
         errorBox(openAtEnd("END FUNCTION", "FOR", "NEXT", 5), 7, 1)},
        {"StrayElseInASub", {"START", "S", "FINISH", "SUB S", "PRINT 1", "ELSE", "PRINT 2", "END SUB"}, QString(),
         errorBox(strayMiddle("ELSE", "IF", "SUB", "IF condition THEN"), 6)},
        {"StrayElseIfInAFunction",
         {"START", "PRINT F()", "FINISH", "FUNCTION F()", "F = 1", "ELSEIF F > 0 THEN", "END FUNCTION"}, QString(),
         errorBox(strayMiddle("ELSEIF", "IF", "FUNCTION", "IF condition THEN"), 6, 1)},
        {"StrayCaseInASub", {"START", "S 1", "FINISH", "SUB S(X)", "CASE 1", "PRINT X", "END SUB"}, QString(),
         errorBox(strayMiddle("CASE", "SELECT CASE", "SUB", "SELECT CASE value"), 5)},
        {"ElseInsideAForInsideAnIf",
         {"START", "S", "FINISH", "SUB S", "IF 1 > 0 THEN", "FOR I = 1 TO 2", "ELSE", "NEXT", "END IF", "END SUB"},
         QString(), errorBox(openAtEnd("ELSE", "FOR", "NEXT", 6), 7)},
        {"LoneEndInASub", {"START", "S", "FINISH", "SUB S", "PRINT 1", "END"}, QString(),
         errorBox(QStringLiteral("END alone closes nothing: end the SUB with a line END SUB."), 6)},
        {"LoneEndInsideAnIfOfAFunction",
         {"START", "PRINT F()", "FINISH", "FUNCTION F()", "IF 1 > 0 THEN", "F = 1", "END", "END FUNCTION"}, QString(),
         errorBox(QStringLiteral("END alone closes nothing: close the IF in row 5 with a line END IF."), 7, 1)},
        {"NextOfAnotherCounterInASub",
         {"START", "S", "FINISH", "SUB S", "FOR J = 1 TO 2", "PRINT J", "NEXT I", "END SUB"}, QString(),
         errorBox(QStringLiteral("NEXT I closes the FOR J in row 5, which counts with J: write NEXT J, or NEXT alone."),
                  7)},
        {"NextOfTheOuterCounterInASub",
         {"START", "S", "FINISH", "SUB S", "FOR I = 1 TO 2", "FOR J = 1 TO 2", "PRINT I * J", "NEXT I", "NEXT J",
          "END SUB"},
         QString(),
         errorBox(QStringLiteral("NEXT I comes before the NEXT J of the FOR J in row 6: close the FOR J with a line "
                                 "NEXT J, then NEXT I."),
                  8)},
        // The same slips in the main part.
        {"StrayElseInTheProgram", {"START", "PRINT 1", "ELSE", "FINISH"}, QString(),
         errorBox(strayMiddle("ELSE", "IF", "program", "IF condition THEN"), 3)},
        {"LoneEndInTheProgram", {"START", "PRINT 1", "END", "FINISH"}, QString(),
         errorBox(QStringLiteral("END alone closes nothing: the program ends with FINISH, an IF with END IF and a "
                                 "SELECT CASE with END SELECT."),
                  3)},
        {"NextOfAnotherCounterInTheProgram", {"START", "FOR J = 1 TO 2", "NEXT I", "FINISH"}, QString(),
         errorBox(QStringLiteral("NEXT I closes the FOR J in row 2, which counts with J: write NEXT J, or NEXT alone."),
                  3)},
        // Blocks written as they close run, in the program and in procedures.
        {"BlocksOfASubRun",
         {"START", "S 2", "FINISH", "SUB S(X)", "FOR I = 1 TO X", "IF I = 1 THEN", "PRINT \"one\"", "ELSEIF I = 2 THEN",
          "PRINT \"two\"", "ELSE", "PRINT \"many\"", "END IF", "NEXT I", "SELECT CASE X", "CASE 2", "PRINT \"x2\"",
          "CASE ELSE", "END SELECT", "IF X > 5 THEN EXIT SUB ELSE PRINT \"end\"", "END SUB"},
         runPane({"one", "two", "x2", "end"}), {}},
        {"NestedCountersCloseInTurn",
         {"START", "FOR I = 1 TO 2", "FOR J = 1 TO 2", "PRINT I * J", "NEXT J", "Next i", "FINISH"},
         runPane({"1", "2", "2", "4"}), {}},
        {"ForEachClosedByItsName",
         {"START", "A = Array(3, 4)", "FOR EACH V IN A", "PRINT V", "NEXT V", "FINISH"}, runPane({"3", "4"}), {}},
        // PRINT of two values.
        {"PrintOfTwoValues", {"START", "A = 1: B = 2", "PRINT A, B", "FINISH"}, QString(),
         errorBox(JoinWithAmpersand, 3)},
        {"PrintOfTwoValuesInAOneLineIf", {"START", "A = 1", "IF A THEN PRINT \"A\", A", "FINISH"}, QString(),
         errorBox(JoinWithAmpersand, 3)},
        {"PrintWithACommaInsideACall", {"START", "A = \"abc\"", "PRINT Mid(A, 2) & \", \" & Left(A, 1)", "FINISH"},
         runPane({"bc, a"}), {}},
    };
}

struct Slips : SlipWindow, ::testing::WithParamInterface<Case> {};

TEST_P(Slips, AreNamedAtTheirRow) {
    const Case& c = GetParam();
    const Outcome o = run(programLines(c.program));
    EXPECT_EQ(o.pane, c.pane) << programLines(c.program).toStdString();
    EXPECT_EQ(o.messages, c.messages) << programLines(c.program).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, Slips, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace slipmessages_test
