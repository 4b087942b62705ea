// Arguments left out between commas: an optional argument of a built-in
// function takes the value the language documents for it, a left-out
// argument at the end is as if not written, and a required one fails with
// "Argument not optional" naming the function at its row.
#include "scripttest.h"

#include <QDate>
#include <QLocale>

#include <cfenv>
#include <cmath>

using scripttest::errorOf;
using scripttest::Runner;

namespace omittedarguments_test {

// ---------------------------------------------------------------------------
// What the language defines, worked out here from its definitions.

// Replace(s, find, with, start, count, compare): the text from `start` on,
// with the first `count` (-1: every) occurrences of `find` replaced.
QString replaced(const QString& s, const QString& find, const QString& with, int start, int count,
                 Qt::CaseSensitivity cs) {
    // `start` counts from 1, and what lies before it is missing from the result, not just skipped
    // in the search. With "aAaA", start 2 and no regard to case, `rest` is "AaA" and the outcome
    // is "xxx", three characters long.
    const QString rest = s.mid(start - 1);
    QString out;
    qsizetype from = 0;
    // A negative count leaves the search running until nothing more is found. With "aaaa" and
    // count 2, two passes give "bb" and move `from` to 2, and the final return adds the untouched
    // "aa" for "bbaa". `find` must not be empty, since its length is what moves `from` past a
    // match.
    for (int done = 0; count < 0 || done < count; ++done) {
        const qsizetype at = rest.indexOf(find, from, cs);
        if (at < 0) break;
        out += rest.mid(from, at - from) + with;
        from = at + find.size();
    }
    return out + rest.mid(from);
}

// Split(s, delimiter, count, compare), its parts joined with "|".
QString parts(const QString& s, const QString& delimiter, int count, Qt::CaseSensitivity cs) {
    QStringList out;
    qsizetype from = 0;
    // One part fewer than `count` is cut off here, because the remainder below makes up the last
    // one. Splitting "a b c" by a space with count 2 cuts "a" and leaves "b c" whole.
    while (count < 0 || out.size() < count - 1) {
        const qsizetype at = s.indexOf(delimiter, from, cs);
        if (at < 0) break;
        out << s.mid(from, at - from);
        from = at + delimiter.size();
    }
    // The remainder is added even when it is empty or no delimiter was found, so there is at least
    // one part: the whole text, if nothing was cut.
    out << s.mid(from);
    // The leading "Array|" matches what the script function Describe builds, which puts a bar
    // before the first item as well.
    return "Array|" + out.join('|');
}

// Must give the same text as the Else branch of Describe, TypeName(v) & ":" & v, or the comparison
// fails on form and not on value.
QString typed(const char* type, const QString& value) { return QString::fromLatin1(type) + ':' + value; }
// Takes qsizetype so that the positions from indexOf and lastIndexOf, plus one for the script's
// counting from 1, go in without a cast.
QString typed(const char* type, qsizetype value) { return typed(type, QString::number(value)); }

// Sunday 1 ... Saturday 7, as Weekday counts with its documented first day.
int sundayBased(const QDate& d) { return d.dayOfWeek() % 7 + 1; }

// A whole number to even, as Round does with no places.
double halfToEven(double x) {
    // nearbyint follows the rounding mode of the floating-point environment, which other code on
    // this thread shares. The mode is therefore saved, set for one call and put back.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // Halves go to the even neighbour: 2.5 gives 2, while 3.5 would give 4.
    const double r = std::nearbyint(x);
    std::fesetround(mode);
    return r;
}

// A number with thousands separators and `places` decimals.
QString grouped(double x, int places) {
    // Naming the language fixes the comma and the point whatever the machine's locale is, so the
    // expected text is the same everywhere: 1234.5 with two places gives "1,234.50".
    QLocale english(QLocale::English);
    // The default options keep the group separators in; an option that omits them would turn
    // "1,234.50" into "1234.50".
    english.setNumberOptions(QLocale::DefaultNumberOptions);
    return english.toString(x, 'f', places);
}

// ---------------------------------------------------------------------------
// Values of calls with arguments left out

struct LeftOutCase {
    // Becomes the last part of the test's name, so it must be unique within the table and made of
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    const char* call;     // written with arguments left out
    const char* written;  // the same call with the documented defaults written out
    // A plain function pointer, which the lambdas convert to because they capture nothing. It is
    // called in the test body, so QLocale::system() is asked when the test runs and not while the
    // table is being initialised.
    QString (*expected)();  // "Type:value", or "Array|part|part"
};

// Inputs are picked so that a wrong default gives a different value. InStrRev("abcABC", "b", , 1)
// must find the capital B, giving 5, where a start at the wrong end or a case-sensitive search
// would give 2. The array `m` in the UBound and LBound rows is declared by the test's Main as m(2,
// 5), so UBound gives 2 for the first dimension and would give 5 for the second. Calls that use
// `m` depend on that declaration.
const LeftOutCase kLeftOut[] = {
    {"ReplaceCountWithStartLeftOut", "Replace(\"aaaa\", \"a\", \"b\", , 2)", "Replace(\"aaaa\", \"a\", \"b\", 1, 2)",
     [] { return typed("String", replaced("aaaa", "a", "b", 1, 2, Qt::CaseSensitive)); }},
    {"ReplaceCompareWithStartAndCountLeftOut", "Replace(\"aAaA\", \"a\", \"x\", , , 1)",
     "Replace(\"aAaA\", \"a\", \"x\", 1, -1, 1)",
     [] { return typed("String", replaced("aAaA", "a", "x", 1, -1, Qt::CaseInsensitive)); }},
    {"ReplaceCountLeftOutBetween", "Replace(\"aAaA\", \"a\", \"x\", 2, , 1)",
     "Replace(\"aAaA\", \"a\", \"x\", 2, -1, 1)",
     [] { return typed("String", replaced("aAaA", "a", "x", 2, -1, Qt::CaseInsensitive)); }},
    {"ReplaceTrailingLeftOut", "Replace(\"abab\", \"b\", \"c\", , )", "Replace(\"abab\", \"b\", \"c\")",
     [] { return typed("String", replaced("abab", "b", "c", 1, -1, Qt::CaseSensitive)); }},
    {"InStrStartLeftOut", "InStr(, \"abcabc\", \"c\")", "InStr(1, \"abcabc\", \"c\")",
     [] { return typed("Long", QString("abcabc").indexOf("c") + 1); }},
    {"InStrCompareTrailingLeftOut", "InStr(4, \"abcabc\", \"c\", )", "InStr(4, \"abcabc\", \"c\")",
     [] { return typed("Long", QString("abcabc").indexOf("c", 3) + 1); }},
    {"InStrRevStartLeftOut", "InStrRev(\"abcABC\", \"b\", , 1)", "InStrRev(\"abcABC\", \"b\", -1, 1)",
     [] { return typed("Long", QString("abcABC").lastIndexOf("b", -1, Qt::CaseInsensitive) + 1); }},
    {"InStrRevCompareTrailingLeftOut", "InStrRev(\"abcabc\", \"b\", 4, )", "InStrRev(\"abcabc\", \"b\", 4, 0)",
     [] { return typed("Long", QString("abcabc").left(4).lastIndexOf("b") + 1); }},
    {"MidLengthTrailingLeftOut", "Mid(\"abcdef\", 3, )", "Mid(\"abcdef\", 3)",
     [] { return typed("String", QString("abcdef").mid(2)); }},
    {"SplitDelimiterLeftOut", "Split(\"a b c\", , 2)", "Split(\"a b c\", \" \", 2)",
     [] { return parts("a b c", " ", 2, Qt::CaseSensitive); }},
    {"SplitCountLeftOut", "Split(\"aXbxc\", \"x\", , 1)", "Split(\"aXbxc\", \"x\", -1, 1)",
     [] { return parts("aXbxc", "x", -1, Qt::CaseInsensitive); }},
    {"SplitDelimiterAndCountLeftOut", "Split(\"a b c\", , , 1)", "Split(\"a b c\", \" \", -1, 1)",
     [] { return parts("a b c", " ", -1, Qt::CaseInsensitive); }},
    {"JoinDelimiterTrailingLeftOut", "Join(Array(\"a\", \"b\"), )", "Join(Array(\"a\", \"b\"), \" \")",
     [] { return typed("String", QStringList{"a", "b"}.join(' ')); }},
    {"StrCompCompareTrailingLeftOut", "StrComp(\"a\", \"A\", )", "StrComp(\"a\", \"A\", 0)",
     [] { return typed("Integer", QString("a") < QString("A") ? "-1" : "1"); }},
    {"RoundPlacesTrailingLeftOut", "Round(2.5, )", "Round(2.5, 0)",
     [] { return typed("Double", QString::number(halfToEven(2.5))); }},
    {"FormatNumberPlacesTrailingLeftOut", "FormatNumber(1234.5, )", "FormatNumber(1234.5, -1)",
     [] { return typed("String", grouped(1234.5, 2)); }},
    // A left-out Tristate is vbUseDefault (-2): a 0 before the point, a minus
    // sign and the thousands grouped; the usual number of places is two.
    {"FormatNumberLeadingDigitAndParensLeftOut", "FormatNumber(1234.5, , , , 0)",
     "FormatNumber(1234.5, -1, -2, -2, 0)", [] { return typed("String", "1234.50"); }},
    {"FormatNumberTrailingTristatesLeftOut", "FormatNumber(0.5, 2, -1, , )", "FormatNumber(0.5, 2, -1, -2, -2)",
     [] { return typed("String", "0.50"); }},
    {"FormatNumberPlacesAndLeadingDigitLeftOut", "FormatNumber(-0.5, , , -1)", "FormatNumber(-0.5, -1, -2, -1)",
     [] { return typed("String", "(0.50)"); }},
    {"FormatNumberEveryOptionalLeftOut", "FormatNumber(-9876.5, , , , )", "FormatNumber(-9876.5, -1, -2, -2, -2)",
     [] { return typed("String", "-" + grouped(9876.5, 2)); }},
    {"UBoundDimensionTrailingLeftOut", "UBound(m, )", "UBound(m, 1)", [] { return typed("Long", 2); }},
    {"LBoundDimensionTrailingLeftOut", "LBound(m, )", "LBound(m, 1)", [] { return typed("Long", 0); }},
    {"WeekdayFirstDayTrailingLeftOut", "Weekday(DateSerial(2024, 1, 1), )", "Weekday(DateSerial(2024, 1, 1), 1)",
     [] { return typed("Integer", sundayBased(QDate(2024, 1, 1))); }},
    {"WeekdayNameAbbreviateLeftOut", "WeekdayName(2, , 2)", "WeekdayName(2, False, 2)",
     // The second day of a week that starts on Monday.
     [] { return typed("String", QLocale::system().dayName(2, QLocale::LongFormat)); }},
    {"WeekdayNameBothTrailingLeftOut", "WeekdayName(1, , )", "WeekdayName(1, False, 1)",
     [] { return typed("String", QLocale::system().dayName(7, QLocale::LongFormat)); }},
    {"MonthNameAbbreviateTrailingLeftOut", "MonthName(3, )", "MonthName(3, False)",
     [] { return typed("String", QLocale::system().monthName(3, QLocale::LongFormat)); }},
};

// Shows a value as "Type:value", an array as "Array|part|part".
const char* const kDescribe =
    "Function Describe(v)\r\n"
    " If IsArray(v) Then\r\n"
    "  s = \"Array\"\r\n"
    "  For i = 0 To UBound(v)\r\n"
    "   s = s & \"|\" & v(i)\r\n"
    "  Next\r\n"
    "  Describe = s\r\n"
    " Else\r\n"
    "  Describe = TypeName(v) & \":\" & v\r\n"
    " End If\r\n"
    "End Function\r\n";

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Failure messages then show the script call in place of the raw bytes of the struct.
void PrintTo(const LeftOutCase& c, std::ostream* os) { *os << c.call; }

// Holds no state: a case comes in through GetParam, and the test makes its own Runner, so nothing
// a script leaves behind reaches the next case.
class LeftOut : public ::testing::TestWithParam<LeftOutCase> {};

// Runs both spellings of the call in one program and compares each with a value worked out in C++.
// Comparing the two with each other would not be enough, since both could be wrong in the same
// way.
TEST_P(LeftOut, TakesTheDocumentedDefault) {
    const LeftOutCase& c = GetParam();
    Runner r;
    // Both calls go in through a single arg call, so a percent sign in the first could not be
    // taken for the marker of the second. Describe is appended after Main, which may call a
    // function defined further down.
    r.runMain(QStringLiteral("Sub Main()\r\nDim m(2, 5)\r\nShow Describe(%1)\r\nShow Describe(%2)\r\nEnd Sub\r\n")
                  .arg(QString::fromUtf8(c.call), QString::fromUtf8(c.written)) +
              kDescribe);
    const QString expected = c.expected();
    // Line one is the call with arguments left out, line two the one written out. If just the
    // first differs, the default is at fault; if both do, the function or the expectation is.
    EXPECT_EQ(r.lines, QStringList({expected, expected})) << c.call << " and " << c.written;
}

// ValuesIn copies the table's rows, and the lambda names them, giving for example
// Builtins/LeftOut.TakesTheDocumentedDefault/InStrStartLeftOut.
INSTANTIATE_TEST_SUITE_P(Builtins, LeftOut, ::testing::ValuesIn(kLeftOut),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Message and input boxes: the usual way to give a box a title

struct BoxCase {
    const char* name;
    // May span two rows, where a Show after the box reports the answer it gave.
    const char* line;  // the line of Main that opens the box
    const char* prompt;
    // Also decides which checks the test makes: zero or more looks in the message box log, -1
    // looks at the recorded input box calls.
    int buttons;  // a message box's buttons; -1 for an input box
    const char* title;
    const char* defaultText;  // an input box's default answer
    const char* shown;        // what Main shows after the box (its answer); empty: nothing
};

// A left-out button argument is expected as 0 and a left-out title as empty text. The answers come
// from the handlers the tests install: 6 for Yes when the buttons are 4, 1 for OK otherwise, and
// "typed" from an input box. In MsgBox ("a") & "b" the parenthesis belongs to the first expression
// and does not open an argument list, so the prompt is "ab".
const BoxCase kBoxes[] = {
    {"MsgBoxStatementTitle", "MsgBox \"hi\", , \"Title\"", "hi", 0, "Title", "", ""},
    {"MsgBoxFunctionTitle", "x = MsgBox(\"hi\", , \"Title\")\r\nShow TypeName(x) & x", "hi", 0, "Title", "",
     "Integer1"},
    {"MsgBoxTitleLeftOutBeforeHelp", "x = MsgBox(\"Go on?\", 4, , \"help.hlp\", 7)\r\nShow x", "Go on?", 4, "", "",
     "6"},
    {"MsgBoxTrailingLeftOut", "MsgBox \"hi\", 1, ", "hi", 1, "", "", ""},
    {"MsgBoxStatementParenthesisedPrompt", "MsgBox (\"a\") & \"b\", , \"T\"", "ab", 0, "T", "", ""},
    {"InputBoxDefaultWithTitleLeftOut", "x = InputBox(\"p\", , \"d\")\r\nShow x", "p", -1, "", "d", "typed"},
    {"InputBoxPositionWithDefaultLeftOut", "x = InputBox(\"p\", \"T\", , 100, 200)\r\nShow x", "p", -1, "T", "",
     "typed"},
    {"InputBoxHelpWithPositionsLeftOut", "x = InputBox(\"p\", \"T\", \"d\", , , \"help.chm\", 7)\r\nShow x", "p", -1,
     "T", "d", "typed"},
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.line; }

// The box handlers and the message box log are reached through free functions of `platform` and
// not through the Runner, so the fixture sets them up before a case and resets them after it.
class Boxes : public ::testing::TestWithParam<BoxCase> {
protected:
    void SetUp() override {
        platform::installTestServices();
        // Emptied before the run because the test expects exactly one entry, which an earlier
        // case's box would otherwise spoil.
        platform::clearMsgBoxLog();
        // A Yes/No box is answered Yes, every other one OK.
        platform::setMsgBoxHandler([](const platform::MsgBoxCall& call) {
            // The low three bits hold the set of buttons, and icons or a default button add higher
            // bits. Masking keeps a Yes/No box recognisable: 36 & 7 is 4, the same as plain 4.
            return (call.buttons & 7) == platform::vbYesNo ? int(platform::vbYes) : int(platform::vbOK);
        });
    }
    // The input box handler set in the test body refers to a list local to that body, so it must
    // not stay installed once the test is over.
    void TearDown() override { platform::installTestServices(); }
};

TEST_P(Boxes, ShowTheGivenArgumentsAndTheDefaults) {
    const BoxCase& c = GetParam();
    QList<platform::InputBoxCall> inputs;
    // Records the call and answers at once, so no dialog waits for a user. The reference to
    // `inputs` is valid for as long as this test body runs.
    platform::setInputBoxHandler([&inputs](const platform::InputBoxCall& call) -> std::optional<QString> {
        inputs << call;
        return QStringLiteral("typed");
    });
    Runner r;
    r.runMain(QStringLiteral("Sub Main()\r\n%1\r\nEnd Sub\r\n").arg(QString::fromUtf8(c.line)));
    if (c.buttons >= 0) {
        // ASSERT and not EXPECT, since the entry is indexed just below and reading it from an
        // empty log would be undefined behaviour.
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        // The other kind of box must not have opened, here and in the branch for input boxes.
        EXPECT_TRUE(inputs.isEmpty());
        const platform::MsgBoxCall& box = platform::msgBoxLog()[0];
        EXPECT_EQ(box.prompt, QString::fromUtf8(c.prompt));
        EXPECT_EQ(box.buttons, c.buttons);
        EXPECT_EQ(box.title, QString::fromUtf8(c.title));
    } else {
        ASSERT_EQ(inputs.size(), 1);
        EXPECT_TRUE(platform::msgBoxLog().empty());
        EXPECT_EQ(inputs[0].prompt, QString::fromUtf8(c.prompt));
        EXPECT_EQ(inputs[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(inputs[0].defaultText, QString::fromUtf8(c.defaultText));
    }
    // Looks at the first character of `shown`: an empty text means that Main shows nothing, which
    // is an empty list and not a list holding one empty line.
    EXPECT_EQ(r.lines, *c.shown ? QStringList{QString::fromUtf8(c.shown)} : QStringList());
}

INSTANTIATE_TEST_SUITE_P(Builtins, Boxes, ::testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Arguments that may not be left out

struct RequiredCase {
    const char* name;
    const char* line;  // row 3 of the program, after a Show on row 2
    // Either 449, a required argument left out, or 450, a wrong number of arguments. The test
    // picks the message text by this value.
    int number;
    // Just the name the message must quote, not the whole message.
    const char* description;
};

// The marker takes the callee's name. The test of editor expressions at the end uses this text
// too.
const char* const kNotOptional = "Argument not optional: '%1'";

// Left-out places still count towards the number of arguments. Replace("a", "a", "b", , , , ) has
// seven places where the function takes six, so it fails with 450 although the last four are
// empty. In the same way `Output.Show 1, ` is 450, while `Output.Show , 2` is 449 because the
// required first argument is the one missing. Err.Raise with nothing after it is 450, but with its
// number left out before a comma it is 449.
const RequiredCase kRequired[] = {
    {"LeftLength", "x = Left(\"abc\", )", 449, "Left"},
    {"MsgBoxPrompt", "MsgBox , , \"Title\"", 449, "MsgBox"},
    {"ReplaceWith", "x = Replace(\"a\", \"a\", , 1)", 449, "Replace"},
    {"MidStart", "x = Mid(\"abc\", , 2)", 449, "Mid"},
    // With three arguments InStr's are start, text and sought text.
    {"InStrSoughtText", "x = InStr(\"abc\", \"b\", )", 449, "InStr"},
    // The start is required once the comparison is given.
    {"InStrStartWithCompare", "x = InStr(, \"abc\", \"B\", 1)", 449, "InStr"},
    {"ArrayElement", "x = Array(1, , 3)", 449, "Array"},
    {"ArrayIndex", "Dim m(2, 2)\r\ny = m(1, )", 449, "m"},
    {"SubArgumentStatement", "Two 1, ", 449, "Two"},
    {"SubArgumentCall", "Call Two(, 2)", 449, "Two"},
    {"FunctionArgument", "y = Add(1, )", 449, "Add"},
    {"MethodArgument", "Output.Show , 2", 449, "Show"},
    {"MethodTrailingLeftOutBeyondItsArguments", "Output.Show 1, ", 450, "Show"},
    {"RaiseNumber", "Err.Raise , \"mine\", \"Too cold\"", 449, "Raise"},
    {"RaiseWithoutArguments", "Err.Raise", 450, "Raise"},
    {"RaiseSixArguments", "Err.Raise 1000, \"mine\", \"Too cold\", \"help.chm\", 1, 2", 450, "Raise"},
    {"ClearTakesNoArguments", "Err.Clear 1", 450, "Clear"},
    {"FormatNumberValue", "x = FormatNumber(, 2)", 449, "FormatNumber"},
    {"FormatNumberSixArguments", "x = FormatNumber(1, 2, -1, 0, -1, 0)", 450, "FormatNumber"},
    {"FormatNumberNoArguments", "x = FormatNumber()", 450, "FormatNumber"},
    {"TooManyEvenWhenLeftOut", "x = Replace(\"a\", \"a\", \"b\", , , , )", 450, "Replace"},
};

void PrintTo(const RequiredCase& c, std::ostream* os) { *os << c.line; }

class Required : public ::testing::TestWithParam<RequiredCase> {};

// Checks number, text, source and row of the error, and that it arises when the call is reached
// and not when the code is loaded.
TEST_P(Required, FailsNamingTheCalleeAtItsRow) {
    const RequiredCase& c = GetParam();
    Runner r;
    const QString line = QString::fromUtf8(c.line);
    // Sub Main is row 1 and the Show row 2, so a case of one row fails on row 3. A line break
    // inside the case moves the failing call down: the Dim in "ArrayIndex" takes row 3 and m(1, )
    // fails on row 4. The failing call must therefore be the last row of the case.
    const int row = 3 + static_cast<int>(line.count(QStringLiteral("\r\n")));
    const auto info = errorOf([&] {
        // Two and Add stand after Main so that their rows do not shift the row worked out above.
        r.runMain(QStringLiteral("Sub Main()\r\nShow \"before\"\r\n%1\r\nShow \"after\"\r\nEnd Sub\r\n"
                                 "Sub Two(a, b)\r\nShow a & b\r\nEnd Sub\r\n"
                                 "Function Add(a, b)\r\nAdd = a + b\r\nEnd Function\r\n")
                      .arg(line));
    });
    EXPECT_EQ(info.number, c.number);
    // Any number but 449 is given the text of 450, so a case with a third number would need a
    // branch of its own.
    const QString expected = c.number == 449
                                 ? QString::fromLatin1(kNotOptional).arg(QString::fromUtf8(c.description))
                                 : QStringLiteral("Wrong number of arguments or invalid property assignment: '%1'")
                                       .arg(QString::fromUtf8(c.description));
    EXPECT_EQ(info.description, expected);
    EXPECT_EQ(info.source, QStringLiteral("Script runtime error"));
    EXPECT_EQ(info.line, row);
    EXPECT_EQ(r.lines, QStringList{QStringLiteral("before")}) << "the rows before ran, the call did not";
}

INSTANTIATE_TEST_SUITE_P(Calls, Required, ::testing::ValuesIn(kRequired),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Err.Raise number, source, description, helpfile, helpcontext: all but the
// number optional. One left out keeps what the Err object holds and has not
// been cleared; with nothing there the source is the engine's, the
// description the one of the number (a number of the script's own has the
// generic one) and there is no help file.

const char* const kRuntimeSource = "Script runtime error";
// Expected for numbers without a message of their own, such as 1000 or vbObjectError + 513.
const char* const kUnknown = "Unknown runtime error";

struct RaiseCase {
    const char* name;
    const char* before;  // lines run first (Err properties set, not cleared), or ""
    // Must be a single row: the row worked out for the stopped run counts the rows of `before` and
    // takes this one to follow directly.
    const char* raise;
    int number;
    const char* description;
    const char* source;
    const char* helpFile;
    int helpContext;
};

// An empty text that is given differs from one left out: Err.Raise 1000, "", "" leaves both texts
// empty, while Err.Raise 1000 takes the generic description and the engine's source. The
// vbObjectError case has the number -2147221504 + 513 = -2147220991, so negative numbers are
// accepted.
const RaiseCase kRaises[] = {
    {"SourceLeftOut", "", "Err.Raise 1000, , \"Too cold\"", 1000, "Too cold", kRuntimeSource, "", 0},
    {"NumberOnly", "", "Err.Raise 1000", 1000, kUnknown, kRuntimeSource, "", 0},
    {"NumberOfTheLanguage", "", "Err.Raise 11", 11, "Division by zero", kRuntimeSource, "", 0},
    {"NumberOfTheLanguageWithSource", "", "Err.Raise 13, \"Reader\"", 13, "Type mismatch", "Reader", "", 0},
    {"ObjectErrorNumber", "", "Err.Raise vbObjectError + 513, \"Shop.Till\"", -2147221504 + 513, kUnknown,
     "Shop.Till", "", 0},
    {"EveryArgument", "", "Err.Raise 6, \"Meter\", \"Too big\", \"meter.chm\", 42", 6, "Too big", "Meter",
     "meter.chm", 42},
    {"HelpFileLeftOutBeforeContext", "", "Err.Raise 6, \"Meter\", \"Too big\", , 42", 6, "Too big", "Meter", "",
     42},
    {"OnlyTheContext", "", "Err.Raise 9, , , , 7", 9, "Subscript out of range", kRuntimeSource, "", 7},
    {"TrailingLeftOut", "", "Err.Raise 1000, \"Meter\", ", 1000, kUnknown, "Meter", "", 0},
    {"Parenthesised", "", "Call Err.Raise(1000, , \"Too cold\")", 1000, "Too cold", kRuntimeSource, "", 0},
    {"EmptyTextsGiven", "", "Err.Raise 1000, \"\", \"\"", 1000, "", "", "", 0},
    // A number the engine uses to report a stopped run is the script's own here.
    {"NumberOfAStoppedRun", "", "Err.Raise 9999", 9999, kUnknown, kRuntimeSource, "", 0},
    {"PropertiesNotClearedAreKept", "Err.Description = \"Set before\"\r\nErr.Source = \"Panel\"\r\n"
                                    "Err.HelpFile = \"panel.chm\"\r\nErr.HelpContext = 3",
     "Err.Raise 1000", 1000, "Set before", "Panel", "panel.chm", 3},
    {"GivenArgumentsReplaceThoseNotCleared", "Err.Description = \"Set before\"\r\nErr.Source = \"Panel\"",
     "Err.Raise 11, \"Meter\", \"Too big\"", 11, "Too big", "Meter", "", 0},
    {"ClearedPropertiesAreNotKept", "Err.Description = \"Set before\"\r\nErr.Clear", "Err.Raise 11", 11,
     "Division by zero", kRuntimeSource, "", 0},
};

void PrintTo(const RaiseCase& c, std::ostream* os) { *os << c.raise; }

QString errFields(int number, const QString& description, const QString& source, const QString& helpFile,
                  int helpContext) {
    // An arg call fills the lowest markers still open, so the number takes %1, the three texts %2
    // to %4 and the context %5. The order and the bars must match the Show line in the script of
    // the Resume Next test.
    return QStringLiteral("%1|%2|%3|%4|%5").arg(number).arg(description, source, helpFile).arg(helpContext);
}

QString expectedFields(const RaiseCase& c) {
    return errFields(c.number, QString::fromUtf8(c.description), QString::fromUtf8(c.source),
                     QString::fromUtf8(c.helpFile), c.helpContext);
}

class Raise : public ::testing::TestWithParam<RaiseCase> {};

// With the error passed over, the script itself reads all five properties of Err on the next row.
// This is where the help file and context are checked; the test of the stopped run leaves them
// out.
TEST_P(Raise, UnderResumeNextTheErrObjectHoldsTheError) {
    const RaiseCase& c = GetParam();
    Runner r;
    // An empty `before` leaves a blank row here, which does no harm because this test checks no
    // row number.
    r.runMain(QStringLiteral("Sub Main()\r\nOn Error Resume Next\r\n%1\r\n%2\r\n"
                             "Show Err.Number & \"|\" & Err.Description & \"|\" & Err.Source & \"|\" & "
                             "Err.HelpFile & \"|\" & Err.HelpContext\r\nEnd Sub\r\n")
                  .arg(QString::fromUtf8(c.before), QString::fromUtf8(c.raise)));
    EXPECT_EQ(r.lines, QStringList{expectedFields(c)});
}

TEST_P(Raise, WithoutAHandlerTheRunStopsWithTheError) {
    const RaiseCase& c = GetParam();
    Runner r;
    const QString before = QString::fromUtf8(c.before);
    // Without rows before it the raise is on row 3. Otherwise the rows of `before` are its line
    // breaks plus one: the four property assignments of "PropertiesNotClearedAreKept" have three
    // breaks, so the raise is on row 3 + 1 + 3 = 7.
    const int row = 3 + (before.isEmpty() ? 0 : 1 + static_cast<int>(before.count(QStringLiteral("\r\n"))));
    const auto info = errorOf([&] {
        // The line break is added only along with some text, so an empty `before` leaves no blank
        // row to push the raise down.
        r.runMain(QStringLiteral("Sub Main()\r\nShow \"before\"\r\n%1%2\r\nShow \"after\"\r\nEnd Sub\r\n")
                      .arg(before.isEmpty() ? QString() : before + QStringLiteral("\r\n"), QString::fromUtf8(c.raise)));
    });
    EXPECT_EQ(info.number, c.number);
    EXPECT_EQ(info.description, QString::fromUtf8(c.description));
    EXPECT_EQ(info.source, QString::fromUtf8(c.source));
    EXPECT_EQ(info.line, row);
    EXPECT_EQ(r.lines, QStringList{QStringLiteral("before")});
}

INSTANTIATE_TEST_SUITE_P(ErrObject, Raise, ::testing::ValuesIn(kRaises),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RaiseArguments, AnErrorNotClearedLendsItsTextsToTheNextRaise) {
    Runner r;
    // The division sets Err to "Division by zero" and nothing clears it, so the first raise
    // changes the number to 1000 but keeps that description. After Err.Clear the same statement
    // gets the generic text.
    r.runMain("Sub Main()\r\nOn Error Resume Next\r\nx = 1 / 0\r\nErr.Raise 1000\r\n"
              "Show Err.Number & \"|\" & Err.Description & \"|\" & Err.Source\r\n"
              "Err.Clear\r\nErr.Raise 1000\r\nShow Err.Number & \"|\" & Err.Description & \"|\" & Err.Source\r\n"
              "End Sub\r\n");
    // The source is the same in both lines, as the engine's own error and the default share it;
    // the description is what tells them apart.
    EXPECT_EQ(r.lines, QStringList({QStringLiteral("1000|Division by zero|%1").arg(kRuntimeSource),
                                    QStringLiteral("1000|%1|%2").arg(kUnknown, kRuntimeSource)}));
}

TEST(RaiseArguments, ZeroAndNumbersAbove65535AreInvalid) {
    // The values just outside the range at either end. The script's own description, "mine", must
    // not appear: the error reported is number 5 with its own text.
    for (const char* number : {"0", "65536"}) {
        Runner r;
        const auto info = errorOf([&] {
            r.runMain(QStringLiteral("Sub Main()\r\nErr.Raise %1, , \"mine\"\r\nEnd Sub\r\n").arg(number));
        });
        EXPECT_EQ(info.number, 5) << number;
        EXPECT_EQ(info.description, QStringLiteral("Invalid procedure call or argument")) << number;
    }
    Runner r;
    // The largest positive number accepted, so the limit lies exactly between 65535 and 65536.
    r.runMain("Sub Main()\r\nOn Error Resume Next\r\nErr.Raise 65535\r\nShow Err.Number\r\nEnd Sub\r\n");
    EXPECT_EQ(r.lines, QStringList{QStringLiteral("65535")});
}

// ---------------------------------------------------------------------------
// Methods of the program's own objects: a required argument may not be left
// out; an optional one left out reaches the method as Empty, or not at all at
// the end.

TEST(LeftOutArguments, AHostMethodGetsEmptyForAnOptionalOneLeftOutBetween) {
    Runner r;
    // Filled through a reference by the method below, so it has to outlive the run.
    QStringList calls;
    script::HostObject panel(QStringLiteral("Panel"));
    panel.addMethod(
        QStringLiteral("Note"),
        [&calls](std::span<const script::Variant> args) {
            QStringList got;
            // Type and value are both noted, which tells an Empty argument ("Empty:") from an
            // empty string ("String:"). The size of the span shows whether an argument arrived at
            // all.
            for (const script::Variant& v : args) got << v.typeName() + ':' + v.toString();
            calls << got.join(u',');
            return script::Variant();
        },
        1, 3);
    // The methods of an added object can be called with or without its name, as the script below
    // does with Panel.Note and plain Note.
    r.engine.addObject(QStringLiteral("Panel"), panel);
    // The method takes one to three arguments. In the first call the gap lies before "c", so it
    // must be filled to keep "c" third. In `Note 1, , ` both gaps are at the end and are dropped,
    // leaving one argument.
    r.runMain("Sub Main()\r\nPanel.Note 1, , \"c\"\r\nNote 1, , \r\nNote \"a\", \"b\", \r\nEnd Sub\r\n");
    EXPECT_EQ(calls, QStringList({"Integer:1,Empty:,String:c", "Integer:1", "String:a,String:b"}));
}

TEST(LeftOutArguments, OnErrorResumeNextGoesOnAfterTheFailedCall) {
    Runner r;
    // The failed assignment is passed over and Err read on the next row. The Replace after it
    // shows that a failed call does not disturb the filling in of defaults later: "bbaa".
    r.runMain("Sub Main()\r\nOn Error Resume Next\r\nx = Left(\"abc\", )\r\nShow Err.Number & \" \" & "
              "Err.Description\r\nShow Replace(\"aaaa\", \"a\", \"b\", , 2)\r\nEnd Sub\r\n");
    EXPECT_EQ(r.lines, QStringList({"449 Argument not optional: 'Left'",
                                    replaced("aaaa", "a", "b", 1, 2, Qt::CaseSensitive)}));
}

TEST(LeftOutArguments, ExpressionsOfTheEditorsTakeDefaultsToo) {
    Runner r;
    // Evaluated straight by the engine, without a Main around it. Count 1 replaces the first "c"
    // alone, giving "ab!abc".
    EXPECT_EQ(r.engine.eval("Replace(\"abcabc\", \"c\", \"!\", , 1)").toString(),
              replaced("abcabc", "c", "!", 1, 1, Qt::CaseSensitive));
    // A required argument left out fails as it does in a program, with the same number and text.
    const auto info = errorOf([&] { r.engine.eval("Left(\"abc\", )"); });
    EXPECT_EQ(info.number, 449);
    EXPECT_EQ(info.description, QString::fromLatin1(kNotOptional).arg("Left"));
}

}  // namespace omittedarguments_test
