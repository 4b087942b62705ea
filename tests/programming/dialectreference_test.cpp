// Programs of the BASIC window that follow the language reference of the
// script dialect, run through the window's RUN button: Err where a value is
// wanted, the named message box constants, a Select Case test worked once,
// constants that hold fixed values, PRINT, LET and INPUT wherever a
// statement may stand, and the report of an error raised without a
// description.
#include "platform/services.h"
#include "programming/programming.h"
#include "tests/programming/programmingtest.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <ostream>
#include <vector>

using namespace tavimo;

namespace dialectreference_test {

// The classic numbers these programs meet.
constexpr int kDivisionByZero = 11;
constexpr int kLongType = 3;    // vbLong: the type of Err's Number
constexpr int kObjectType = 9;  // vbObject

QString n(int v) { return QString::number(v); }

struct ProgramCase {
    const char* name;
    QStringList rows;    // the program, one row a line
    QStringList output;  // the lines the run pane shows
    // The error report of the run: its first line and the row it names
    // (0: the run ends without one).
    QString error = QString();
    int errorRow = 0;
};

void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.name; }

// A failing case reads as its name.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// Every program box the test answers, and what it asked for.
struct BoxAnswer {
    QString prompt;
    int buttons;
    QString title;
};

// The BASIC window with the boxes of its runs answered by the test.
class DialectFixture : public ::testing::Test {
protected:
    Programming* w = nullptr;
    std::vector<BoxAnswer> programBoxes;
    std::optional<platform::MsgBoxCall> report;  // the run's own error report

    void SetUp() override {
        platform::installTestServices();
        platform::clearMsgBoxLog();
        // Program boxes are answered with their first button (Yes, OK,
        // Abort...); the error report has the title the window gives it.
        platform::setMsgBoxHandler([this](const platform::MsgBoxCall& call) {
            if (call.title == QStringLiteral("Error in program")) {
                report = call;
                return int(platform::vbOK);
            }
            programBoxes.push_back({call.prompt, call.buttons, call.title});
            switch (call.buttons & 7) {
            case platform::vbYesNo:
            case platform::vbYesNoCancel: return int(platform::vbYes);
            case platform::vbAbortRetryIgnore: return int(platform::vbAbort);
            case platform::vbRetryCancel: return int(platform::vbRetry);
            default: return int(platform::vbOK);
            }
        });
        // Input boxes are answered 7.
        platform::setInputBoxHandler([](const platform::InputBoxCall&) { return std::optional<QString>(n(7)); });
        w = &platform::instance<Programming>();
    }
    void TearDown() override { programmingtest::leaveWithoutSaving(); }

    void run(const QStringList& rows) {
        w->setProgramText(rows.join(QStringLiteral("\r\n")));
        w->RunButtonClick();
    }
    static QString pane(const QStringList& lines) {
        return lines.isEmpty() ? QString() : QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n"));
    }
};

class Dialect : public DialectFixture, public ::testing::WithParamInterface<ProgramCase> {};

TEST_P(Dialect, RunsAsTheReferenceGivesIt) {
    const ProgramCase& c = GetParam();
    run(c.rows);
    EXPECT_EQ(w->runText(), pane(c.output));
    if (c.errorRow == 0) {
        EXPECT_FALSE(report.has_value()) << report->prompt.toStdString();
        return;
    }
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->prompt, c.error + QStringLiteral("\r\nIn Row ") + n(c.errorRow));
}

// ---- Err where a value is wanted -------------------------------------------------------

const ProgramCase kErrValues[] = {
    {"VarTypeOfErrIsTheTypeOfItsNumber",
     {"START", "On Error Resume Next", "X = 1 / 0", "PRINT VarType(Err)", "N = Err", "PRINT VarType(N)",
      "PRINT VarType(Err.Number)", "PRINT IsObject(Err)", "FINISH"},
     {n(kLongType), n(kLongType), n(kLongType), "True"}},
    {"VarTypeOfErrWithNoError", {"START", "PRINT VarType(Err) = vbLong", "PRINT Err", "FINISH"}, {"True", "0"}},
    {"VarTypeOfAnObjectWithoutADefaultProperty",
     {"START", "Set O = Output", "PRINT VarType(O)", "PRINT VarType(Nothing) = vbObject", "FINISH"},
     {n(kObjectType), "True"}},
    // The test expression is worked once: a Case that clears Err changes
    // nothing for the Cases after it.
    {"SelectCaseErrIsWorkedOnce",
     {"START", "On Error Resume Next", "X = 1 / 0", "Select Case Err", "Case Cleared", "PRINT \"cleared\"",
      "Case 11", "PRINT \"matched \" & Err", "Case Else", "PRINT \"no match\"", "End Select", "FINISH",
      "Function Cleared", "Err.Clear", "Cleared = 99", "End Function"},
     {"matched 0"}},
    {"SelectCaseErrInARangeAndAComparison",
     {"START", "On Error Resume Next", "X = 1 / 0", "Select Case Err", "Case Cleared To 20", "PRINT \"range\"",
      "Case Is > Cleared - 90", "PRINT \"above \" & Err", "End Select", "FINISH", "Function Cleared",
      "Err.Clear", "Cleared = 99", "End Function"},
     {"above 0"}},
    {"SelectCaseErrAfterNoError",
     {"START", "Select Case Err", "Case 0", "PRINT \"no error\"", "Case Else", "PRINT \"error\"", "End Select",
      "FINISH"},
     {"no error"}},
};

INSTANTIATE_TEST_SUITE_P(ErrValues, Dialect, ::testing::ValuesIn(kErrValues),
                         caseName<ProgramCase>);

// ---- Constants -------------------------------------------------------------------------

const QString kLiteralConstant = QStringLiteral("Expected literal constant");

const ProgramCase kConstants[] = {
    // A constant holds a fixed value: literals and other constants, with operators.
    {"LiteralsAndOtherConstants",
     {"Option Explicit", "Const BASE = 2 * 3 + 1", "START", "Const TWICE = BASE * 2, NAME = \"A\" & vbTab & \"B\"",
      "Const NEG = -5, NOTHING_SET = Not True", "PRINT BASE & \" \" & TWICE & \" \" & NEG & \" \" & NOTHING_SET",
      "PRINT Len(NAME)", "FINISH"},
     {"7 14 -5 False", "3"}},
    // Anything that is worked while the program runs is refused with a
    // message naming the row, and nothing runs.
    {"ErrIsNoConstant",
     {"START", "On Error Resume Next", "X = 1 / 0", "Const C = Err", "PRINT IsObject(C)", "FINISH"},
     {},
     kLiteralConstant,
     4},
    {"ErrNumberIsNoConstant", {"Const C = Err.Number", "START", "PRINT C", "FINISH"}, {}, kLiteralConstant, 1},
    {"AVariableIsNoConstant",
     {"START", "X = 5", "PRINT X", "Const C = X + 1", "PRINT C", "FINISH"},
     {},
     kLiteralConstant,
     4},
    {"AFunctionIsNoConstant", {"START", "PRINT 1", "Const C = Len(\"abc\")", "FINISH"}, {}, kLiteralConstant, 3},
    {"NothingIsNoConstant", {"START", "PRINT 1", "Const C = Nothing", "FINISH"}, {}, kLiteralConstant, 3},
    {"AnIsComparisonIsNoConstant",
     {"START", "Const C = Nothing Is Nothing", "FINISH"},
     {},
     kLiteralConstant,
     2},
};

INSTANTIATE_TEST_SUITE_P(Constants, Dialect, ::testing::ValuesIn(kConstants),
                         caseName<ProgramCase>);

// ---- PRINT, LET and INPUT wherever a statement stands ----------------------------------

const ProgramCase kStatements[] = {
    {"PrintAfterThen",
     {"START", "On Error Resume Next", "X = 1 / 0", "IF Err THEN PRINT \"Error \" & Err", "FINISH"},
     {"Error " + n(kDivisionByZero)}},
    {"NothingPrintedWhenTheConditionFails",
     {"START", "IF Err THEN PRINT \"Error \" & Err", "PRINT \"end\"", "FINISH"},
     {"end"}},
    {"LetAfterThen", {"START", "X = 3", "IF X > 2 THEN LET Y = 5", "PRINT Y", "FINISH"}, {"5"}},
    {"PrintBetweenColons", {"START", "FOR I = 1 TO 3: PRINT I: NEXT", "FINISH"}, {"1", "2", "3"}},
    {"PrintAfterThenAndElse",
     {"START", "FOR X = 1 TO 4", "IF X > 2 THEN PRINT \"big \" & X ELSE PRINT \"small \" & X", "NEXT", "FINISH"},
     {"small 1", "small 2", "big 3", "big 4"}},
    // Typed answers add up as numbers in every PRINT and LET, wherever it stands.
    {"InputAndSumsBetweenColons",
     {"START", "X = 1: INPUT A number: please, N: PRINT N + 1: LET M = N + N", "PRINT M", "FINISH"},
     {"8", "14"}},
    {"PrintInAStringOrACommentStays",
     {"START", "X = \"PRINT: \": PRINT X ' PRINT it", "FINISH"},
     {"PRINT: "}},
};

INSTANTIATE_TEST_SUITE_P(Statements, Dialect, ::testing::ValuesIn(kStatements),
                         caseName<ProgramCase>);

// ---- Errors raised by the program ------------------------------------------------------

const ProgramCase kRaised[] = {
    {"RaisedWithAnEmptyDescription",
     {"START", "PRINT \"before\"", "Err.Raise 1000, , \"\"", "PRINT \"after\"", "FINISH"},
     {"before"},
     QStringLiteral("Error 1000"),
     3},
    {"RaisedWithABlankDescription",
     {"START", "Err.Raise 65535, \"Mine\", \"   \"", "FINISH"},
     {},
     QStringLiteral("Error 65535"),
     2},
    {"RaisedWithItsOwnDescription",
     {"START", "Err.Raise 1000, , \"Out of paper\"", "FINISH"},
     {},
     QStringLiteral("Out of paper"),
     2},
    {"RaisedWithTheDescriptionLeftOut",
     {"START", "Err.Raise 11", "FINISH"},
     {},
     QStringLiteral("Division by zero"),
     2},
};

INSTANTIATE_TEST_SUITE_P(Raised, Dialect, ::testing::ValuesIn(kRaised),
                         caseName<ProgramCase>);

// ---- The message box constants ---------------------------------------------------------

struct NamedConstant {
    const char* name;
    int value;
};

void PrintTo(const NamedConstant& c, std::ostream* out) { *out << c.name; }

// Under Option Explicit each named constant of the message box is defined,
// with its value.
class BoxConstants : public DialectFixture, public ::testing::WithParamInterface<NamedConstant> {};

const NamedConstant kBoxConstants[] = {
    {"vbOKOnly", 0},          {"vbOKCancel", 1},         {"vbAbortRetryIgnore", 2},  {"vbYesNoCancel", 3},
    {"vbYesNo", 4},           {"vbRetryCancel", 5},      {"vbCritical", 16},         {"vbQuestion", 32},
    {"vbExclamation", 48},    {"vbInformation", 64},     {"vbDefaultButton1", 0},    {"vbDefaultButton2", 256},
    {"vbDefaultButton3", 512}, {"vbDefaultButton4", 768}, {"vbApplicationModal", 0}, {"vbSystemModal", 4096},
    {"vbOK", 1},              {"vbCancel", 2},           {"vbAbort", 3},             {"vbRetry", 4},
    {"vbIgnore", 5},          {"vbYes", 6},              {"vbNo", 7},
};

TEST_P(BoxConstants, IsDefinedWithItsValue) {
    const NamedConstant& c = GetParam();
    const QString name = QString::fromLatin1(c.name);
    run({"Option Explicit", "START", "PRINT " + name, "PRINT VarType(" + name + ")", "FINISH"});
    EXPECT_FALSE(report.has_value()) << report->prompt.toStdString();
    EXPECT_EQ(w->runText(), pane({n(c.value), n(2)})) << "an Integer of that value";
}

INSTANTIATE_TEST_SUITE_P(MessageBox, BoxConstants, ::testing::ValuesIn(kBoxConstants),
                         caseName<NamedConstant>);

// A textbook box: every part of its buttons argument named, the answer kept.
TEST_F(DialectFixture, ATextbookBoxWithEveryPartNamedIsShownAsAsked) {
    run({"Option Explicit", "START", "Dim A",
         "A = MsgBox(\"Save the file?\", vbYesNoCancel + vbQuestion + vbDefaultButton4 + vbApplicationModal + "
         "vbSystemModal, \"Saving\")",
         "PRINT A = vbYes", "MsgBox \"Saved\", vbOKOnly + vbInformation + vbDefaultButton1 + vbSystemModal",
         "PRINT \"done\"", "FINISH"});
    EXPECT_FALSE(report.has_value()) << report->prompt.toStdString();
    ASSERT_EQ(programBoxes.size(), 2u);
    EXPECT_EQ(programBoxes[0].prompt, QStringLiteral("Save the file?"));
    EXPECT_EQ(programBoxes[0].buttons, 3 + 32 + 768 + 0 + 4096);
    EXPECT_EQ(programBoxes[0].title, QStringLiteral("Saving"));
    EXPECT_EQ(programBoxes[1].buttons, 0 + 64 + 0 + 4096);
    EXPECT_EQ(w->runText(), QStringLiteral("\r\nTrue\r\ndone"));
}

// vbUseSystemDayOfWeek (0) counts the week from the first day where the
// student lives, in Weekday and WeekdayName alike.
TEST_F(DialectFixture, TheSystemsFirstDayOfTheWeekIsADocumentedFirstDay) {
    run({"Option Explicit", "START", "Dim D", "FOR D = 1 TO 7",
         "PRINT Weekday(DateSerial(2024, 1, D), vbUseSystemDayOfWeek) & \" \" & WeekdayName(D, False, 0)", "NEXT",
         "FINISH"});
    EXPECT_FALSE(report.has_value()) << report->prompt.toStdString();
    const int first = QLocale::system().firstDayOfWeek();  // Monday 1 ... Sunday 7
    QStringList expected;
    for (int d = 1; d <= 7; ++d) {
        // 1 January 2024 was a Monday.
        const int dayOfWeek = (d - 1) % 7 + 1;                          // Monday 1 ... Sunday 7
        const int counted = (dayOfWeek - first + 7) % 7 + 1;            // from the first day
        const int named = (first - 1 + d - 1) % 7 + 1;                 // the d-th day from the first
        expected << n(counted) + " " + QLocale::system().dayName(named, QLocale::LongFormat);
    }
    EXPECT_EQ(w->runText(), pane(expected));
}

}  // namespace dialectreference_test
