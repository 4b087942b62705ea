// Names a student may choose in the BASIC window: what PRINT, INPUT and
// START stand for stays theirs whatever the program calls Show, Output, Main
// or InputBox; and an INPUT without its variable says what INPUT needs.
#include "editors/script/lexer.h"
#include "editors/script/scripterror.h"
#include "platform/services.h"
#include "programming/basicconverter.h"
#include "programming/programming.h"
#include "tests/programming/programmingtest.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <random>

using namespace tavimo;

namespace studentnames_test {

// A program run through the window's RUN button, with the run pane and the
// message boxes it should leave.
struct ProgramCase {
    std::string name;
    QString program;        // lines, joined with CR LF
    QStringList answers;    // what the input boxes answer, in order
    QString pane;           // the run pane afterwards
    QString message;        // the one message box; empty: none
    QStringList prompts;    // the input boxes' prompts; checked when not empty
};

// A failing case reads as its name.
void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

QString lines(std::initializer_list<const char*> l) {
    QStringList out;
    for (const char* s : l) out << QString::fromUtf8(s);
    return out.join(QStringLiteral("\r\n"));
}

// Each template holds N where the student's name goes; every one of them
// prints "Total is 6" (after what it prints first).
struct NameTemplate {
    const char* form;
    QString program;
    QString pane;
    QStringList answers = {};
};

std::vector<ProgramCase> reservedNameCases() {
    const std::vector<NameTemplate> templates = {
        // A Sub of that name, called from Main, that holds a PRINT itself.
        {"Sub", lines({"START", "PRINT \"Total is 6\"", "CALL N(\"x\")", "FINISH", "SUB N(A)",
                       "PRINT \"N got \" & A", "END SUB"}),
         QStringLiteral("\r\nTotal is 6\r\nN got x")},
        // A Sub of that name that shows a box: PRINT shows no box.
        {"SubWithMessageBox", lines({"START", "PRINT \"Total is 6\"", "FINISH", "SUB N(A)", "MsgBox A", "END SUB"}),
         QStringLiteral("\r\nTotal is 6")},
        {"Function", lines({"START", "PRINT \"Total is \" & N(3)", "FINISH", "FUNCTION N(K)", "N = K * 2",
                            "END FUNCTION"}),
         QStringLiteral("\r\nTotal is 6")},
        {"VariableInMain", lines({"START", "N = 5", "PRINT \"Total is \" & (N + 1)", "FINISH"}),
         QStringLiteral("\r\nTotal is 6")},
        {"VariableInAProcedure",
         lines({"START", "CALL Work", "FINISH", "SUB Work", "N = 5", "PRINT \"Total is \" & (N + 1)", "END SUB"}),
         QStringLiteral("\r\nTotal is 6")},
        {"LetInMain", lines({"START", "LET N = 2 * 3", "PRINT \"Total is \" & N", "FINISH"}),
         QStringLiteral("\r\nTotal is 6")},
        {"ForVariableInMain", lines({"START", "FOR N = 1 TO 6", "NEXT", "PRINT \"Total is \" & (N - 1)", "FINISH"}),
         QStringLiteral("\r\nTotal is 6")},
        {"DimInMain", lines({"START", "DIM N", "N = 6", "PRINT \"Total is \" & N", "FINISH"}),
         QStringLiteral("\r\nTotal is 6")},
        {"DimInAProcedure",
         lines({"START", "CALL Work", "FINISH", "SUB Work", "DIM N", "N = 6", "PRINT \"Total is \" & N", "END SUB"}),
         QStringLiteral("\r\nTotal is 6")},
        {"DimBeforeStart", lines({"DIM N", "START", "N = 6", "PRINT \"Total is \" & N", "FINISH"}),
         QStringLiteral("\r\nTotal is 6")},
        {"ArrayInMain", lines({"START", "DIM N(2)", "N(1) = 6", "PRINT \"Total is \" & N(1)", "FINISH"}),
         QStringLiteral("\r\nTotal is 6")},
        // INPUT asks with its own box whatever the program defines.
        {"FunctionAndInput",
         lines({"START", "INPUT Your number, K", "PRINT \"Total is \" & N(K)", "FINISH", "FUNCTION N(K)",
                "N = K * 2", "END FUNCTION"}),
         QStringLiteral("\r\nTotal is 6"), {QStringLiteral("3")}},
        {"VariableAndInput",
         lines({"START", "N = 1", "INPUT Your number, K", "PRINT \"Total is \" & (N + K)", "FINISH"}),
         QStringLiteral("\r\nTotal is 6"), {QStringLiteral("5")}},
    };
    std::vector<ProgramCase> cases;
    for (const char* name : {"Show", "Output", "Main", "InputBox", "Print", "Input"}) {
        for (const NameTemplate& t : templates) {
            // InputBox is a function of the language, and the language lets
            // no program assign to one (see below).
            const bool assigns = t.program.contains(QStringLiteral("N = 5")) ||
                                 t.program.contains(QStringLiteral("LET N")) ||
                                 t.program.contains(QStringLiteral("FOR N")) ||
                                 t.program.contains(QStringLiteral("N = 1"));
            if (assigns && std::string(name) == "InputBox") continue;
            ProgramCase c;
            c.name = std::string(name) + "_" + t.form;
            c.program = QString(t.program).replace(QLatin1Char('N'), QString::fromUtf8(name));
            // Only the name's own letters change: keywords keep theirs.
            for (const char* word : {"START", "FINISH", "PRINT", "INPUT", "FUNCTION", "END", "NEXT", "DIM"}) {
                QString spoiled = QString::fromUtf8(word);
                spoiled.replace(QLatin1Char('N'), QString::fromUtf8(name));
                c.program.replace(spoiled, QString::fromUtf8(word));
            }
            c.pane = QString(t.pane).replace(QStringLiteral("N got"), QString::fromUtf8(name) + QStringLiteral(" got"));
            c.answers = t.answers;
            if (!t.answers.isEmpty()) c.prompts = {QStringLiteral("Your number")};
            cases.push_back(c);
        }
    }
    // Programs as a student writes them.
    cases.push_back({"FunctionShowBesidePrint",
                     lines({"START", "PRINT \"Total is 6\"", "FINISH", "Function Show(N)", "Show = N", "End Function"}),
                     {}, QStringLiteral("\r\nTotal is 6"), QString(), {}});
    cases.push_back({"SubShowHoldingAPrint",
                     lines({"START", "PRINT \"Total is 6\"", "FINISH", "Sub Show(A)", "PRINT A", "End Sub"}), {},
                     QStringLiteral("\r\nTotal is 6"), QString(), {}});
    cases.push_back({"DimShowInASubThatPrints",
                     lines({"START", "CALL Work", "FINISH", "Sub Work", "Dim Show", "PRINT \"Total is 6\"", "End Sub"}),
                     {}, QStringLiteral("\r\nTotal is 6"), QString(), {}});
    cases.push_back({"OutputAssignedAndPrinted",
                     lines({"START", "Output = 5", "PRINT \"Output is \" & Output", "FINISH"}), {},
                     QStringLiteral("\r\nOutput is 5"), QString(), {}});
    // As with Date or Len, the language keeps the name of its own function.
    cases.push_back({"InputBox_VariableIsTheLanguagesFunction",
                     lines({"START", "InputBox = 5", "PRINT InputBox", "FINISH"}), {}, QString(),
                     QStringLiteral("Illegal assignment: 'InputBox'\r\nIn Row 2"), {}});
    return cases;
}

const QString InputNeeds = basic::inputMessage();

std::vector<ProgramCase> inputCases() {
    return {
        {"InputWithoutPrompt", lines({"START", "INPUT Age", "PRINT Age", "FINISH"}), {}, QString(),
         InputNeeds + QStringLiteral("\r\nIn Row 2"), {}},
        // Refused before anything runs, as a mistake of form.
        {"InputAlone", lines({"START", "PRINT \"first\"", "INPUT", "FINISH"}), {}, QString(),
         InputNeeds + QStringLiteral("\r\nIn Row 3"), {}},
        {"InputPromptWithoutVariable", lines({"START", "INPUT Your age", "FINISH"}), {}, QString(),
         InputNeeds + QStringLiteral("\r\nIn Row 2"), {}},
        {"InputCommaWithoutVariable", lines({"START", "INPUT Your age,", "FINISH"}), {}, QString(),
         InputNeeds + QStringLiteral("\r\nIn Row 2"), {}},
        {"InputPromptInQuotes", lines({"START", "INPUT \"Your age\"", "FINISH"}), {}, QString(),
         InputNeeds + QStringLiteral("\r\nIn Row 2"), {}},
        {"InputAfterThen", lines({"START", "", "IF 1 = 1 THEN INPUT Age", "FINISH"}), {}, QString(),
         InputNeeds + QStringLiteral("\r\nIn Row 3"), {}},
        {"InputInAProcedure", lines({"START", "CALL Ask", "FINISH", "", "SUB Ask", "INPUT Age", "END SUB"}), {},
         QString(), InputNeeds + QStringLiteral("\r\nIn Row 6"), {}},
        // Rows count from the pane's first line; the column follows when the
        // program holds "()", counted as the student counts.
        {"InputWithBracketsInTheProgram", lines({"START", "d = Date()", "INPUT Age", "FINISH"}), {}, QString(),
         InputNeeds + QStringLiteral("\r\nIn Row 3, column 1"), {}},
        // What works goes on working.
        {"InputWithPromptAndVariable", lines({"START", "INPUT Your age, Age", "PRINT Age + 1", "FINISH"}),
         {QStringLiteral("41")}, QStringLiteral("\r\n42"), QString(), {QStringLiteral("Your age")}},
        {"InputWithAnEmptyPrompt", lines({"START", "INPUT , Age", "PRINT Age", "FINISH"}), {QStringLiteral("7")},
         QStringLiteral("\r\n7"), QString(), {QString()}},
        // A statement word is no name.
        {"AVariableCalledInput", lines({"START", "INPUT = 5", "PRINT INPUT", "FINISH"}), {}, QString(),
         basic::keywordAsNameMessage(QStringLiteral("INPUT")) + QStringLiteral("\r\nIn Row 2"), {}},
        // An INPUT without its variable is refused before anything runs.
        {"OtherErrorOnTheRowOfAnInput", lines({"START", "x = 1 / 0: INPUT Age", "FINISH"}), {}, QString(),
         InputNeeds + QStringLiteral("\r\nIn Row 2"), {}},
        // Other errors keep the engine's own description.
        {"OtherErrorOnTheRowOfAnInputWithItsVariable", lines({"START", "x = 1 / 0: INPUT Age, A", "FINISH"}), {},
         QString(), QStringLiteral("Division by zero\r\nIn Row 2"), {}},
    };
}

struct StudentNames : ::testing::TestWithParam<ProgramCase>, programmingtest::AnsweredWindow {
    void SetUp() override { openAnswered(); }
    void TearDown() override { programmingtest::leaveWithoutSaving(); }
};

TEST_P(StudentNames, RunAsTheStudentMeantIt) {
    const ProgramCase& c = GetParam();
    answers = c.answers;
    w->setProgramText(c.program);
    w->RunButtonClick();
    EXPECT_EQ(w->runText(), c.pane) << c.program.toStdString();
    if (c.message.isEmpty()) {
        EXPECT_TRUE(platform::msgBoxLog().empty())
            << c.program.toStdString() << "\n-> "
            << (platform::msgBoxLog().empty() ? std::string() : platform::msgBoxLog()[0].prompt.toStdString());
    } else {
        ASSERT_EQ(platform::msgBoxLog().size(), 1u) << c.program.toStdString();
        EXPECT_EQ(platform::msgBoxLog()[0].prompt, c.message) << c.program.toStdString();
        EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Error in program"));
    }
    if (!c.prompts.isEmpty()) {
        EXPECT_EQ(prompts, c.prompts);
    }
}

std::string caseName(const ::testing::TestParamInfo<ProgramCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(ReservedNames, StudentNames, ::testing::ValuesIn(reservedNameCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Input, StudentNames, ::testing::ValuesIn(inputCases()), caseName);

// The names the window itself relies on still work for programs that call
// them: Show and Output.Show write to the run pane, InputBox asks, and a
// program of plain VBScript runs its own Main as typed.
TEST_F(StudentNames, TheWindowsOwnNamesStillWork) {
    answers = {QStringLiteral("Ada")};
    w->setProgramText(lines({"START", "SHOW \"one\"", "Output.Show \"two\"", "N = InputBox(\"Name?\")",
                             "PRINT \"three \" & N", "FINISH"}));
    w->RunButtonClick();
    EXPECT_EQ(w->runText(), QStringLiteral("\r\none\r\ntwo\r\nthree Ada"));
    EXPECT_EQ(prompts, QStringList{QStringLiteral("Name?")});

    w->setProgramText(lines({"Sub Main()", "Show \"plain\"", "End Sub"}));
    w->RunButtonClick();
    EXPECT_EQ(w->runText(), QStringLiteral("\r\nplain"));
    // A program without START runs a Main of its own.
    w->setProgramText(lines({"SUB Main", "PRINT \"own main\"", "END SUB"}));
    w->RunButtonClick();
    EXPECT_EQ(w->runText(), QStringLiteral("\r\nown main"));
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

// No program can write the names the conversion uses: an "@" in the
// program's code is an invalid character, as it always was, and one inside
// a string is text.
TEST_F(StudentNames, TheConversionsOwnNamesAreOutOfReach) {
    const char* attempts[] = {
        "SUB @PRINT(A)",
        "@PRINT \"x\"",
        "x = 1 ' comment\n@PRINT \"x\"",
        "PRINT\"a @PRINT 5 '\"",
        "FUNCTION @InputBox(P)",
        "SUB @Main()",
    };
    for (const char* attempt : attempts) {
        platform::clearMsgBoxLog();
        w->setProgramText(QStringLiteral("START\r\nPRINT \"Total is 6\"\r\nFINISH\r\n") + QString::fromUtf8(attempt));
        w->RunButtonClick();
        // Refused as it always was, or as a statement after FINISH: nothing runs.
        ASSERT_EQ(platform::msgBoxLog().size(), 1u) << attempt;
        EXPECT_TRUE(platform::msgBoxLog()[0].prompt.startsWith(QStringLiteral("Invalid character\r\nIn Row ")) ||
                    platform::msgBoxLog()[0].prompt.startsWith(QStringLiteral("Unterminated string constant")) ||
                    platform::msgBoxLog()[0].prompt.startsWith(QStringLiteral("This statement stands after FINISH")))
            << attempt << " -> " << platform::msgBoxLog()[0].prompt.toStdString();
        EXPECT_TRUE(w->runText().isEmpty()) << attempt;
    }
    platform::clearMsgBoxLog();
    w->setProgramText(lines({"START", "PRINT \"mail@school \" & \"@PRINT\"", "INPUT Your @ name, N", "FINISH"}));
    answers = {QStringLiteral("x")};
    w->RunButtonClick();
    EXPECT_EQ(w->runText(), QStringLiteral("\r\nmail@school @PRINT"));
    EXPECT_EQ(prompts, QStringList{QStringLiteral("Your @ name")});
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

// Wherever a program puts an "@" (in code, strings, comments, INPUT prompts,
// after THEN, across lone line breaks), the converted text holds a host name
// only where the converter wrote one. "#" is read by the converter as "@" is
// (neither belongs to a word), so a program with "#" for each of its "@"
// converts to the same text but for those characters: a host name the engine
// reads from a place that holds "#" there came from the student.
TEST(HostNames, OnlyTheConverterWritesThem) {
    const char* pieces[] = {"PRINT ", "INPUT ", "LET ", "START", "FINISH", "\"", "'", ":", " ", ",", "@PRINT",
                            "@Show", "@InputBox", "@Main", "@", "x", " = ", "(", ")", "REM ", " THEN ", " ELSE ",
                            "\r\n", "\n", "\r", " _", "+", "Sub ", "()", "rem ", "5", "\"\"", "\t", "IF ", ".",
                            "Output."};
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> piece(0, int(std::size(pieces)) - 1);
    std::uniform_int_distribution<int> length(1, 24);
    int hostNamesSeen = 0;
    for (int n = 0; n < 20000; ++n) {
        QString program;
        for (int k = length(random); k > 0; --k) program += QString::fromUtf8(pieces[piece(random)]);
        QString withHashes = program;
        withHashes.replace(QLatin1Char('@'), QLatin1Char('#'));
        QString converted = program;
        ConvertProgram(converted);
        ConvertProgram(withHashes);
        if (!basic::convert(program).hostCode) continue;  // runs as typed, where no host name can be written
        ASSERT_EQ(converted.size(), withHashes.size()) << program.toStdString();
        // Where each physical line of the converted text begins.
        std::vector<qsizetype> lineStart{0};
        for (qsizetype i = 0; i < converted.size(); ++i) {
            if (converted[i] == u'\r' && i + 1 < converted.size() && converted[i + 1] == u'\n') ++i;
            if (converted[i] == u'\r' || converted[i] == u'\n') lineStart.push_back(i + 1);
        }
        const auto offset = [&](int line, int column) { return lineStart.at(std::size_t(line - 1)) + column - 1; };
        // The engine's tokens up to the first character it refuses (where the
        // student's own "@" in code stops it).
        std::vector<script::Token> tokens;
        for (QString text = converted;;) {
            try {
                tokens = script::tokenize(text, true);
                break;
            } catch (const script::ScriptError& e) {
                text.truncate(offset(e.line(), e.column()));
            }
        }
        for (const script::Token& t : tokens) {
            if (t.kind != script::Tok::Ident || !t.text.startsWith(QLatin1Char('@'))) continue;
            ++hostNamesSeen;
            const qsizetype at = offset(t.line, t.column);
            EXPECT_EQ(withHashes.at(at), QLatin1Char('@'))
                << "the student wrote " << t.text.toStdString() << " in " << program.toStdString();
            EXPECT_TRUE(t.text == basic::PrintName || t.text == basic::InputName || t.text == basic::MainName ||
                        t.text == basic::AnswerName)
                << t.text.toStdString();
        }
    }
    EXPECT_GT(hostNamesSeen, 1000);
}

// The row is the engine's, which a lone CR or LF (from a file, say) also
// moves on: the INPUT is still found where the engine stopped.
TEST(InputRows, CountAsTheEngineCounts) {
    platform::installTestServices();
    platform::clearMsgBoxLog();
    struct Case {
        const char* program;
        const char* row;
    };
    const Case cases[] = {
        {"START\r\nx = 1\n\r\nINPUT Age\r\nFINISH", "4"},
        {"START\r\nx = 1\ry = 2\r\nINPUT Age\r\nFINISH", "4"},
        {"START\r\nx = 1: INPUT Age\r\nFINISH", "2"},
    };
    for (const Case& c : cases) {
        platform::clearMsgBoxLog();
        BasicRunner runner;
        runner.run(QString::fromUtf8(c.program));
        ASSERT_EQ(platform::msgBoxLog().size(), 1u) << c.program;
        EXPECT_EQ(platform::msgBoxLog()[0].prompt, InputNeeds + QStringLiteral("\r\nIn Row ") + QString::fromUtf8(c.row))
            << c.program;
    }
    platform::installTestServices();
}

// A PRINT of two values separated by a comma says to join them, as the
// PRINT help does, at the PRINT's row.
TEST_F(StudentNames, APrintOfTwoValuesSaysToJoinThem) {
    w->setProgramText(lines({"START", "PRINT 1, 2", "FINISH"}));
    w->RunButtonClick();
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt,
              QStringLiteral("PRINT prints one value: join values with the & operator, with spaces in quotes between "
                             "them, as in: PRINT \"Amount = \" & A & \"  \" & B\r\nIn Row 2"));
}

}  // namespace studentnames_test
