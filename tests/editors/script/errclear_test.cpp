// When the Err object forgets an error: On Error Resume Next, Exit Sub and
// Exit Function clear it; leaving a loop, reaching End Sub or End Function,
// or an Exit that never runs leaves it as it was.
#include "scripttest.h"

using scripttest::Runner;

namespace errclear_test {

// The classic run-time error number of 1 / 0.
constexpr int kDivisionByZero = 11;

struct ErrClearCase {
    const char* name;
    const char* main;        // the lines of Sub Main
    const char* procedures;  // the procedures Main calls
    QString output;          // the lines shown, joined with "|"
};

QString n(int v) { return QString::number(v); }

void PrintTo(const ErrClearCase& c, std::ostream* out) { *out << c.name; }

const ErrClearCase kCases[] = {
    {"ExitSubClears", "On Error Resume Next\r\nx = 1 / 0\r\nQuit\r\nShow Err.Number",
     "Sub Quit()\r\nExit Sub\r\nEnd Sub", "0"},
    {"ExitFunctionClears", "On Error Resume Next\r\nx = 1 / 0\r\ny = Early()\r\nShow Err.Number & \" \" & y",
     "Function Early()\r\nEarly = 5\r\nExit Function\r\nEarly = 6\r\nEnd Function", "0 5"},
    // Number, description and source all go.
    {"ExitSubClearsEveryProperty",
     "On Error Resume Next\r\nErr.Raise 1005, \"mine\", \"Own problem\"\r\nQuit\r\n"
     "Show Err.Number & \"[\" & Err.Description & \"][\" & Err.Source & \"]\"",
     "Sub Quit()\r\nExit Sub\r\nEnd Sub", "0[][]"},
    {"ExitSubFromInsideALoopClears", "On Error Resume Next\r\nx = 1 / 0\r\nHalfway\r\nShow Err.Number",
     "Sub Halfway()\r\nFor i = 1 To 3\r\nIf i = 2 Then Exit Sub\r\nNext\r\nEnd Sub", "0"},
    {"EndSubKeeps", "On Error Resume Next\r\nx = 1 / 0\r\nPlain\r\nShow Err.Number & \" \" & Err.Description",
     "Sub Plain()\r\nEnd Sub", n(kDivisionByZero) + " Division by zero"},
    {"EndFunctionKeeps", "On Error Resume Next\r\nx = 1 / 0\r\ny = Five()\r\nShow Err.Number & \" \" & y",
     "Function Five()\r\nFive = 5\r\nEnd Function", n(kDivisionByZero) + " 5"},
    {"ExitSubNotReachedKeeps", "On Error Resume Next\r\nx = 1 / 0\r\nMaybe 0\r\nShow Err.Number\r\nMaybe 1\r\nShow Err.Number",
     "Sub Maybe(n)\r\nIf n > 0 Then Exit Sub\r\nEnd Sub", n(kDivisionByZero) + "|0"},
    {"ExitForAndExitDoKeep",
     "On Error Resume Next\r\nx = 1 / 0\r\nFor i = 1 To 3\r\nExit For\r\nNext\r\nShow Err.Number\r\n"
     "Do\r\nExit Do\r\nLoop\r\nShow Err.Number",
     "", n(kDivisionByZero) + "|" + n(kDivisionByZero)},
    // The error stops the called procedure before its Exit Sub; Main goes on
    // after the call with the error in Err.
    {"ErrorBeforeTheExitKeeps", "On Error Resume Next\r\nFails\r\nShow Err.Number",
     "Sub Fails()\r\nx = 1 / 0\r\nExit Sub\r\nEnd Sub", n(kDivisionByZero)},
    // A procedure with its own On Error Resume Next: its Exit Sub clears what
    // it met; reaching its End Sub hands the error back to the caller.
    {"OwnResumeNextThenExitSubClears", "Inner\r\nShow Err.Number",
     "Sub Inner()\r\nOn Error Resume Next\r\nx = 1 / 0\r\nShow Err.Number\r\nExit Sub\r\nEnd Sub",
     n(kDivisionByZero) + "|0"},
    {"OwnResumeNextThenEndSubKeeps", "Inner\r\nShow Err.Number",
     "Sub Inner()\r\nOn Error Resume Next\r\nx = 1 / 0\r\nEnd Sub", n(kDivisionByZero)},
    // Err is read before the function runs, then cleared by its Exit Function.
    {"ReadBeforeTheCallKeepsItsValue", "On Error Resume Next\r\nx = 1 / 0\r\nShow Err.Number & \" \" & Early()\r\nShow Err.Number",
     "Function Early()\r\nEarly = 5\r\nExit Function\r\nEnd Function", n(kDivisionByZero) + " 5|0"},
};

class ErrClear : public ::testing::TestWithParam<ErrClearCase> {};

TEST_P(ErrClear, AsTheLanguageSays) {
    const ErrClearCase& c = GetParam();
    Runner r;
    r.runMain("Sub Main()\r\n" + QString::fromUtf8(c.main) + "\r\nEnd Sub\r\n" + QString::fromUtf8(c.procedures) +
              "\r\n");
    EXPECT_EQ(r.lines.join('|'), c.output);
}

INSTANTIATE_TEST_SUITE_P(Language, ErrClear, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ErrClearCase>& info) { return std::string(info.param.name); });

}  // namespace errclear_test
