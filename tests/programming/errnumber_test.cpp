// Err on its own stands for its number in a BASIC program, as textbooks
// write it (If Err Then, "Error " & Err, N = Err), run through the window's
// RUN button.
#include "platform/services.h"
#include "programming/programming.h"
#include "tests/programming/programmingtest.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

using namespace tavimo;

namespace errnumber_test {

// The classic run-time error numbers the programs below meet.
constexpr int kDivisionByZero = 11;
constexpr int kTypeMismatch = 13;

struct ErrCase {
    const char* name;
    QStringList rows;    // the program, one row a line
    QStringList output;  // the lines the run pane shows
    // The row an error report names; 0 when the run ends without one.
    int errorRow = 0;
    const char* errorText = "";
};

QString n(int v) { return QString::number(v); }

// A failing case names its program by its name alone.
void PrintTo(const ErrCase& c, std::ostream* out) { *out << c.name; }

const ErrCase kCases[] = {
    {"IfErrThenAfterAFailedConversion",
     {"START", "On Error Resume Next", "X = CInt(\"abc\")", "IF Err THEN", "PRINT \"Oops: \" & Err.Description",
      "END IF", "PRINT \"end\"", "FINISH"},
     {"Oops: Type mismatch", "end"}},
    {"IfErrNotZeroAfterDividingByZero",
     {"START", "On Error Resume Next", "X = 1 / 0", "IF Err <> 0 THEN", "PRINT \"caught \" & Err.Number", "END IF",
      "FINISH"},
     {"caught " + n(kDivisionByZero)}},
    {"ErrJoinedToText",
     {"START", "On Error Resume Next", "X = 1 / 0", "PRINT \"Error \" & Err", "FINISH"},
     {"Error " + n(kDivisionByZero)}},
    {"ErrInArithmeticAndComparison",
     {"START", "On Error Resume Next", "X = CInt(\"abc\")", "PRINT Err * 2", "PRINT -Err", "PRINT Err = 13",
      "PRINT NOT Err", "FINISH"},
     {n(kTypeMismatch * 2), n(-kTypeMismatch), "True", n(~kTypeMismatch)}},
    // N keeps the number: clearing Err afterwards leaves N as it was.
    {"NKeepsTheNumberAfterClear",
     {"START", "On Error Resume Next", "X = 1 / 0", "N = Err", "Err.Clear", "PRINT N", "PRINT Err", "FINISH"},
     {n(kDivisionByZero), "0"}},
    {"NoErrorMeansZeroAndFalse",
     {"START", "IF Err THEN", "PRINT \"error\"", "ELSE", "PRINT \"none \" & Err", "END IF", "FINISH"},
     {"none 0"}},
    {"ErrAfterClearIsFalse",
     {"START", "On Error Resume Next", "X = 1 / 0", "Err.Clear", "IF Err THEN", "PRINT \"still\"", "ELSE",
      "PRINT \"cleared\"", "END IF", "FINISH"},
     {"cleared"}},
    {"MembersStillWork",
     {"START", "On Error Resume Next", "Err.Raise 1005, \"mine\", \"Own problem\"",
      "PRINT Err.Number & \" \" & Err.Source & \" \" & Err.Description", "Err.Number = 7", "PRINT Err",
      "Err.Clear", "PRINT Err.Number & \"[\" & Err.Description & \"]\"", "FINISH"},
     {"1005 mine Own problem", "7", "0[]"}},
    // Exit Sub and Exit Function clear Err; a procedure that reaches its end
    // leaves it as it was.
    {"ExitSubClearsErr",
     {"START", "On Error Resume Next", "X = 1 / 0", "Quit", "PRINT Err.Number", "FINISH", "Sub Quit()", "Exit Sub",
      "End Sub"},
     {"0"}},
    {"ExitFunctionClearsErr",
     {"START", "On Error Resume Next", "X = 1 / 0", "Y = Half(8)", "PRINT Err.Number & \" \" & Y", "FINISH",
      "Function Half(N)", "Half = N / 2", "Exit Function", "End Function"},
     {"0 4"}},
    {"EndSubKeepsErr",
     {"START", "On Error Resume Next", "X = 1 / 0", "Quit", "PRINT Err.Number", "FINISH", "Sub Quit()", "End Sub"},
     {n(kDivisionByZero)}},
    // Err itself takes no value: the run stops and the report names the row.
    {"AssigningToErrIsRefused",
     {"START", "PRINT \"before\"", "Err = 5", "PRINT \"after\"", "FINISH"},
     {"before"},
     3,
     "Illegal assignment"},
    // Under On Error Resume Next the refusal is an error like any other:
    // Err holds it, not 5.
    {"AssigningToErrUnderResumeNextLeavesTheRefusalInErr",
     {"START", "On Error Resume Next", "Err = 5", "PRINT Err = 5", "PRINT Err <> 0", "FINISH"},
     {"False", "True"}},
};

class ErrNumber : public ::testing::TestWithParam<ErrCase> {
protected:
    Programming* w = nullptr;
    void SetUp() override {
        platform::installTestServices();
        platform::clearMsgBoxLog();
        w = &platform::instance<Programming>();
    }
    void TearDown() override { programmingtest::leaveWithoutSaving(); }
};

TEST_P(ErrNumber, RunsAsTheTextbookReadsIt) {
    const ErrCase& c = GetParam();
    w->setProgramText(c.rows.join(QStringLiteral("\r\n")));
    w->RunButtonClick();
    if (c.errorRow == 0) {
        EXPECT_EQ(w->runText(), QStringLiteral("\r\n") + c.output.join(QStringLiteral("\r\n")));
        EXPECT_TRUE(platform::msgBoxLog().empty());
        return;
    }
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    const auto& box = platform::msgBoxLog()[0];
    EXPECT_EQ(box.title, QStringLiteral("Error in program"));
    EXPECT_TRUE(box.prompt.startsWith(QString::fromUtf8(c.errorText))) << box.prompt.toStdString();
    EXPECT_TRUE(box.prompt.contains(QStringLiteral("Err"))) << box.prompt.toStdString();
    EXPECT_TRUE(box.prompt.endsWith(QStringLiteral("\r\nIn Row ") + n(c.errorRow))) << box.prompt.toStdString();
    // The rows before the refused one ran; none after it did.
    const QString shown = c.output.isEmpty() ? QString() : QStringLiteral("\r\n") + c.output.join(QStringLiteral("\r\n"));
    EXPECT_EQ(w->runText(), shown);
}

INSTANTIATE_TEST_SUITE_P(Programs, ErrNumber, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ErrCase>& info) { return std::string(info.param.name); });

}  // namespace errnumber_test
