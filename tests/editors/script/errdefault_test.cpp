// The Err object where a value is wanted stands for its Number; where an
// object is wanted (Set, members, IsObject) it stays the object.
#include "scripttest.h"

using scripttest::Runner;

namespace errdefault_test {

QString mainOf(const QString& body) { return "Sub Main()\r\n" + body + "\r\nEnd Sub\r\n"; }

struct ErrCase {
    const char* name;
    const char* body;    // the lines of Sub Main
    const char* output;  // the lines shown, joined with "|"
};

// 1 / 0 raises Division by zero (11); CInt("x") raises Type mismatch (13).
const ErrCase kCases[] = {
    {"ConditionsAndComparisons",
     "On Error Resume Next\r\nx = 1 / 0\r\nIf Err Then Show \"yes\"\r\nShow Err = 11\r\nShow Err > 10 And Err < 12\r\n"
     "Select Case Err\r\nCase 11: Show \"eleven\"\r\nEnd Select",
     "yes|True|True|eleven"},
    {"ArithmeticWithEveryOperator",
     "On Error Resume Next\r\nx = CInt(\"x\")\r\nShow Err + 1 & \" \" & Err - 1 & \" \" & Err * 2 & \" \" & Err / 2\r\n"
     "Show Err \\ 2 & \" \" & Err Mod 5 & \" \" & Err ^ 2 & \" \" & -Err\r\nShow (Err Or 2) & \" \" & (Not Err)",
     "14 12 26 6.5|6 3 169 -13|15 -14"},
    // The sign is read when the line runs, not when the code is added.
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
};

class ErrDefault : public ::testing::TestWithParam<ErrCase> {};

TEST_P(ErrDefault, ShowsTheExpectedLines) {
    const ErrCase& c = GetParam();
    Runner r;
    r.runMain(mainOf(QString::fromUtf8(c.body)));
    EXPECT_EQ(r.lines.join('|'), QString::fromUtf8(c.output));
}

INSTANTIATE_TEST_SUITE_P(Language, ErrDefault, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ErrCase>& info) { return std::string(info.param.name); });

TEST(ErrDefaultResults, AFunctionResultIsTheNumber) {
    Runner r;
    r.runMain(mainOf("On Error Resume Next\r\nx = 1 / 0\r\nr = Caught()\r\nErr.Clear\r\nShow r") +
              "Function Caught()\r\nCaught = Err\r\nEnd Function\r\n");
    EXPECT_EQ(r.lines, QStringList({"11"}));
}

TEST(ErrDefaultRefusals, AssigningToErrItselfIsIllegalAndNamesItsLine) {
    Runner r;
    const script::ScriptErrorInfo e = scripttest::errorOf([&] { r.runMain(mainOf("Show 1\r\nErr = 5")); });
    EXPECT_EQ(e.number, script::errc::IllegalAssignment);
    EXPECT_EQ(e.line, 3);
    EXPECT_TRUE(e.description.contains("Err")) << e.description.toStdString();
    EXPECT_EQ(r.lines, QStringList({"1"}));
}

}  // namespace errdefault_test
