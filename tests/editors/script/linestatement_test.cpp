// Whether a text reads as one statement of a line, as the engine reads a
// statement: the BASIC window asks it of what follows a ":" on an INPUT
// line. Each answer is checked against the whole program the statement
// stands in: a statement that reads alone runs in its block, and one that
// does not stops the engine.
#include "editors/script/parser.h"
#include "editors/script/scripterror.h"
#include "tests/common/printqstring.h"

#include <gtest/gtest.h>

namespace linestatement_test {

struct StatementCase {
    const char* name;
    const char* text;
    bool reads;
    // The text in a program, where it needs lines around it: %1 stands for
    // the text.
    const char* program = "Sub S(A, B)\n%1\nEnd Sub";
};

void PrintTo(const StatementCase& c, std::ostream* os) { *os << c.name; }

const char* const InFor = "Sub S(A, B)\nFor I = 1 To 2\n%1\nEnd Sub";
const char* const BlockIf = "Sub S(A, B)\nIf A Then\nB = 1\n%1\nB = 2\nEnd If\nEnd Sub";
const char* const InSelect = "Sub S(A, B)\nSelect Case A\nCase 0\n%1\nB = 2\nEnd Select\nEnd Sub";
const char* const OpensFor = "Sub S(A, B)\n%1\nB = 1\nNext\nEnd Sub";
const char* const OpensIf = "Sub S(A, B)\n%1\nB = 1\nEnd If\nEnd Sub";
const char* const OpensDo = "Sub S(A, B)\n%1\nB = 1\nLoop\nEnd Sub";

const StatementCase Cases[] = {
    // Calls whose first argument begins with a sign or is left out.
    {"CallWithANegativeFirstArgument", "ADDTO -W, BALANCE", true},
    {"CallWithAPlusSign", "ADDTO +G, T", true},
    {"CallWithOneNegativeArgument", "TAKE -W", true},
    {"BuiltInWithANegativeArgument", "MsgBox -D, vbOKOnly", true},
    {"FirstArgumentLeftOut", "NOTE2 , M", true},
    {"NameThenAComma", "minutes, T", true},
    {"CallWithBrackets", "CALL ADDTO(M, T)", true},
    {"BracketedFirstArgument", "ADDTO (M), T", true},
    {"Assignment", "T = T + M", true},
    {"OneLineIf", "IF M > 50 THEN T = T + 1 ELSE T = 0", true},
    {"ContinuedCall", "ADDTO M, _\r\n T", true},
    {"Nothing", "", true},
    // First lines of blocks, which the next lines close.
    {"ForLine", "FOR I = 1 TO N", true, OpensFor},
    {"BlockIfLine", "IF M > 5 THEN", true, OpensIf},
    {"DoWhileLine", "DO WHILE M > 0", true, OpensDo},
    {"SelectLine", "SELECT CASE M", true, "Sub S(A, B)\n%1\nCase 1\nEnd Select\nEnd Sub"},
    {"WhileLine", "WHILE M < 3", true, "Sub S(A, B)\n%1\nWend\nEnd Sub"},
    {"SubLine", "SUB S(X)", true, "%1\nEnd Sub"},
    // Lines that close or divide a block.
    {"Next", "NEXT", true, InFor},
    {"NextWithItsName", "NEXT I", true, InFor},
    {"LoopUntil", "LOOP UNTIL A > 1", true, "Sub S(A, B)\nDo\n%1\nEnd Sub"},
    {"Wend", "WEND", true, "Sub S(A, B)\nWhile A < 1\nA = A + 1\n%1\nEnd Sub"},
    {"EndIf", "END IF", true, "Sub S(A, B)\nIf A Then\n%1\nEnd Sub"},
    {"Else", "ELSE", true, BlockIf},
    {"ElseWithAStatement", "ELSE B = 3", true, BlockIf},
    {"ElseIf", "ELSEIF B > 2 THEN", true, BlockIf},
    {"CaseList", "CASE 1 TO 5, 7", true, InSelect},
    {"CaseIs", "CASE IS > 7", true, InSelect},
    {"CaseElse", "CASE ELSE", true, InSelect},
    {"ExitFor", "EXIT FOR", true, "Sub S(A, B)\nFor I = 1 To 2\n%1\nNext\nEnd Sub"},
    // Texts that are no statement.
    {"Number", "2 numbers, T", false},
    {"ThreeWordsOfText", "two words here", false},
    {"SignAlone", "ADDTO -", false},
    {"UnclosedBracket", "ADDTO (M, T", false},
    {"InvalidCharacter", "PRINTA; B", false},
    {"NameThenANumber", "see 10 below", false},
    {"EndAlone", "END", false},
    {"ExitAlone", "EXIT", false},
    {"CaseWithoutValue", "CASE", false},
    {"ThenWithoutIf", "THEN X", false},
    {"ForWithoutTo", "FOR I = 1", false},
    {"TwoStatementsWithoutAColon", "X = 1 Y = 2", false},
};

class ReadsAlone : public ::testing::TestWithParam<StatementCase> {};

TEST_P(ReadsAlone, AsTheEngineReadsItInItsProgram) {
    const StatementCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(script::readsAsStatement(text), c.reads);
    // The engine reads (or refuses) the whole program the same way.
    const QString program = QString::fromUtf8(c.program).arg(text);
    bool parsed = true;
    try {
        script::parseUnit(program, script::ParseOptions{});
    } catch (const script::ScriptError&) {
        parsed = false;
    }
    EXPECT_EQ(parsed, c.reads) << program.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, ReadsAlone, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<StatementCase>& info) { return std::string(info.param.name); });

// A call refused for the brackets around its values is a statement the
// engine names where refused calls count; nothing else is.
TEST(RefusedCalls, ReadAsStatementsWhereAsked) {
    EXPECT_FALSE(script::readsAsStatement(QStringLiteral("ADDUP(M, 3)")));
    EXPECT_TRUE(script::readsAsStatement(QStringLiteral("ADDUP(M, 3)"), false, true));
    EXPECT_TRUE(script::readsAsStatement(QStringLiteral("IF M THEN ADDUP(M, 3) ELSE X = 1"), false, true));
    EXPECT_FALSE(script::readsAsStatement(QStringLiteral("ADDTO (M, T"), false, true));
    EXPECT_FALSE(script::readsAsStatement(QStringLiteral("see 10 below"), false, true));
}

}  // namespace linestatement_test
