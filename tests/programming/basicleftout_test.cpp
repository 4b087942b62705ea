// Programs typed into the BASIC window that leave arguments out between
// commas, as textbooks write them (MsgBox text, , title), run with RUN: the
// boxes get the given arguments and the defaults, the values are the ones
// the language defines, and a required argument left out stops the run with
// a message naming the function and the row.
#include "platform/services.h"
#include "programming/programming.h"
#include "tests/programming/programmingtest.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tavimo;

namespace basicleftout_test {

// Holds what one dialog received, for both kinds of box, so that a single vector can state
// everything a run showed.
struct Box {
    QString prompt;
    int buttons = 0;  // -1: an input box
    QString title;
    QString defaultText;
};

// EXPECT_EQ on the vectors needs this operator. A field added to Box must be compared here too, or
// the cases would pass whatever it holds. A null QString equals an empty one, so an absent title
// matches the "" in the table.
bool operator==(const Box& a, const Box& b) {
    return a.prompt == b.prompt && a.buttons == b.buttons && a.title == b.title && a.defaultText == b.defaultText;
}

// googletest prints a failed comparison with this operator; without it a mismatch would show bytes
// instead of prompts and titles.
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "{" << b.prompt.toStdString() << ", " << b.buttons << ", " << b.title.toStdString() << ", "
              << b.defaultText.toStdString() << "}";
}

const QString kErrorTitle = QStringLiteral("Error in program");
const QString kTyped = QStringLiteral("typed");

// The two expectations are function pointers, which lambdas without captures convert to, so a
// row's strings and vectors are built when its test asks for them and not while the table is being
// filled.
struct LeftOutCase {
    const char* name;
    const char* program;
    std::vector<Box> (*boxes)();  // its input boxes, then its message boxes (an error box last)
    QString (*pane)();            // the run pane's text after the run
};

// The pane starts each line with a break, so {"before"} becomes "\r\nbefore". An empty list would
// still give one break, which is why cases without output expect QString() instead.
QString lines(const QStringList& shown) { return QStringLiteral("\r\n") + shown.join(QStringLiteral("\r\n")); }
// Rows count from 1 and START is the first, so the Left call on the program's third line is
// reported as row 3.
QString notOptional(const char* name, int row) {
    return QStringLiteral("Argument not optional: '%1'\r\nIn Row %2").arg(QLatin1String(name)).arg(row);
}

// A row's name becomes part of a test name, so it must be unique and hold only letters, digits or
// underscores. InStr finds the first n of banana at index 2 and counts from 1, giving 3.
// FormatNumber with only its grouping argument set to 0 still shows two decimals, 1234.50. An
// argument left out of a CALL is reported at the row of the CALL, 2, not at the SUB.
const LeftOutCase kCases[] = {
    {"MessageBoxStatementWithTitle", "START\r\nMsgBox \"hi\", , \"Title\"\r\nFINISH",
     [] { return std::vector<Box>{{"hi", platform::vbOKOnly, "Title", ""}}; }, [] { return QString(); }},
    {"MessageBoxFunctionWithTitle", "START\r\nX = MsgBox(\"hi\", , \"Title\")\r\nPRINT X\r\nFINISH",
     [] { return std::vector<Box>{{"hi", platform::vbOKOnly, "Title", ""}}; },
     [] { return lines({QString::number(platform::vbOK)}); }},
    {"InputBoxWithDefaultAnswer", "START\r\nX = InputBox(\"p\", , \"d\")\r\nPRINT X\r\nFINISH",
     [] { return std::vector<Box>{{"p", -1, "", "d"}}; }, [] { return lines({kTyped}); }},
    {"ReplaceCountOnly", "START\r\nLET X = Replace(\"aaaa\", \"a\", \"b\", , 2)\r\nPRINT X\r\nFINISH",
     [] { return std::vector<Box>(); },
     // Two of the four letters replaced, from the first on.
     [] { return lines({QString(2, u'b') + QString(2, u'a')}); }},
    {"InStrFromTheStart", "START\r\nPRINT InStr(, \"banana\", \"n\")\r\nFINISH", [] { return std::vector<Box>(); },
     [] { return lines({QString::number(QStringLiteral("banana").indexOf(u'n') + 1)}); }},
    {"RequiredLengthLeftOut", "START\r\nPRINT \"before\"\r\nX = Left(\"abc\", )\r\nPRINT \"after\"\r\nFINISH",
     [] { return std::vector<Box>{{notOptional("Left", 3), platform::vbOKOnly, kErrorTitle, ""}}; },
     [] { return lines({"before"}); }},
    {"RequiredPromptLeftOut", "START\r\nMsgBox , , \"Title\"\r\nFINISH",
     [] { return std::vector<Box>{{notOptional("MsgBox", 2), platform::vbOKOnly, kErrorTitle, ""}}; },
     [] { return QString(); }},
    {"SubroutineArgumentLeftOut", "START\r\nCALL Two(1, )\r\nFINISH\r\nSUB Two(A, B)\r\nPRINT A & B\r\nEND SUB",
     [] { return std::vector<Box>{{notOptional("Two", 2), platform::vbOKOnly, kErrorTitle, ""}}; },
     [] { return QString(); }},
    // Err.Raise number, , description: the source left out.
    {"RaiseOwnErrorStopsTheRun", "START\r\nPRINT \"before\"\r\nErr.Raise 1000, , \"Too cold\"\r\nPRINT \"after\"\r\nFINISH",
     [] { return std::vector<Box>{{"Too cold\r\nIn Row 3", platform::vbOKOnly, kErrorTitle, ""}}; },
     [] { return lines({"before"}); }},
    {"RaiseOwnErrorUnderResumeNext",
     "START\r\nOn Error Resume Next\r\nErr.Raise 1000, , \"Too cold\"\r\nPRINT Err.Number & \" \" & Err.Description\r\n"
     "PRINT Err.Source\r\nFINISH",
     [] { return std::vector<Box>(); }, [] { return lines({"1000 Too cold", "Script runtime error"}); }},
    {"RaiseKnownNumberOnly",
     "START\r\nOn Error Resume Next\r\nErr.Raise 11\r\nPRINT Err.Number & \" \" & Err.Description\r\nFINISH",
     [] { return std::vector<Box>(); }, [] { return lines({"11 Division by zero"}); }},
    // The numbers the window uses for a run it stopped are the program's own
    // when it raises them: reported as its error, not as a stopped run.
    {"RaiseTheStopNumbersAsOwnErrors",
     "START\r\nPRINT \"before\"\r\nErr.Raise 9999, , \"Too hot\"\r\nFINISH",
     [] { return std::vector<Box>{{"Too hot\r\nIn Row 3", platform::vbOKOnly, kErrorTitle, ""}}; },
     [] { return lines({"before"}); }},
    {"RaiseTheDialogLimitNumber", "START\r\nErr.Raise 9998\r\nFINISH",
     [] { return std::vector<Box>{{"Unknown runtime error\r\nIn Row 2", platform::vbOKOnly, kErrorTitle, ""}}; },
     [] { return QString(); }},
    {"RaiseNumberLeftOut", "START\r\nErr.Raise , , \"Too cold\"\r\nFINISH",
     [] { return std::vector<Box>{{notOptional("Raise", 2), platform::vbOKOnly, kErrorTitle, ""}}; },
     [] { return QString(); }},
    {"FormatNumberGroupingOnly", "START\r\nPRINT FormatNumber(1234.5, , , , 0)\r\nFINISH",
     [] { return std::vector<Box>(); }, [] { return lines({"1234.50"}); }},
    {"FormatNumberLeadingDigit", "START\r\nPRINT FormatNumber(0.5, 2, -1)\r\nPRINT FormatNumber(0.5, 2, 0)\r\nFINISH",
     [] { return std::vector<Box>(); }, [] { return lines({"0.50", ".50"}); }},
    {"FormatNumberParentheses", "START\r\nLET X = FormatNumber(-1234.5, , , -1)\r\nPRINT X\r\nFINISH",
     [] { return std::vector<Box>(); }, [] { return lines({"(1,234.50)"}); }},
};

// googletest uses this to describe a parameter, so a failing case shows its BASIC program rather
// than the struct's raw bytes.
void PrintTo(const LeftOutCase& c, std::ostream* os) { *os << c.program; }

class LeftOut : public ::testing::TestWithParam<LeftOutCase> {
protected:
    // Message boxes are answered with OK, which is the value the MsgBox function case prints.
    // Input boxes are recorded in inputs as they are asked, while message boxes are read from the
    // platform's log after the run, so that log has to be emptied first.
    void SetUp() override {
        platform::installTestServices();
        platform::clearMsgBoxLog();
        platform::setMsgBoxHandler([](const platform::MsgBoxCall&) { return int(platform::vbOK); });
        platform::setInputBoxHandler([this](const platform::InputBoxCall& call) -> std::optional<QString> {
            inputs.push_back({call.prompt, -1, call.title, call.defaultText});
            return kTyped;
        });
        w = &platform::instance<Programming>();
    }
    void TearDown() override { programmingtest::leaveWithoutSaving(); }

    Programming* w = nullptr;
    std::vector<Box> inputs;
};

TEST_P(LeftOut, RunsAsTheLanguageDefines) {
    const LeftOutCase& c = GetParam();
    w->setProgramText(QString::fromUtf8(c.program));
    w->RunButton->click();
    // Input boxes come first and message boxes after them, whatever order the run mixed them in.
    // Whole vectors are compared, so one box too many fails as well as one missing.
    std::vector<Box> shown = inputs;
    for (const platform::MsgBoxCall& m : platform::msgBoxLog()) shown.push_back({m.prompt, m.buttons, m.title, ""});
    EXPECT_EQ(shown, c.boxes());
    EXPECT_EQ(w->runText(), c.pane());
}

INSTANTIATE_TEST_SUITE_P(Programs, LeftOut, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace basicleftout_test
