/*
 * Runs BASIC programs and checks their output, dialogs, error reports and limits, first on a bare
 * BasicRunner, then through the window, and last on the output buffer and the error report alone.
 * Printed lines collect in a RunOutput, from which the bare runner's flush handler takes updates
 * into a string that stands for the pane. Dialogs go to test handlers and a message box log that
 * outlives a single run, so it is cleared before a run whose boxes are counted. Time limits are
 * tested with clocks that advance per reading, so no test waits for real time.
 */
#include "platform/services.h"
#include "programming/basicrunner.h"
#include "programming/basicsamples.h"
#include "programming/programming.h"
#include "tests/programming/programmingtest.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace tavimo;

namespace basicrunner_test {

// Titles must match exactly, with their final full stop. An unknown title yields an empty text and
// no failure here, so a misspelt one shows up as a failed run. The empty text is static because
// the function returns a reference.
const QString& sampleText(const char* title) {
    for (const auto& s : basicSamples())
        if (s.title == QString::fromUtf8(title)) return s.text;
    static const QString none;
    return none;
}

// A runner whose output pane is a text, as the run pane shows it, and whose
// input boxes answer from a list.
struct RunFixture : ::testing::Test {
    BasicRunner runner;
    // Grows over several runs, since a new run by itself does not empty it; tests clear it between
    // runs when they compare the whole text.
    QString pane;
    QStringList answers;
    QStringList prompts;

    void SetUp() override {
        platform::installTestServices();
        platform::clearMsgBoxLog();
        // An update carries only the text not taken before, with "\n" as its break, and is
        // appended unless it is marked as a replacement. Breaks become "\r\n" so that expectations
        // read the same as those for the window's runText().
        runner.setFlushHandler([this] {
            const RunOutput::Update u = runner.output().takeUpdate();
            QString text = u.text;
            text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            if (u.replace) pane = text;
            else pane += text;
        });
        platform::setInputBoxHandler([this](const platform::InputBoxCall& c) -> std::optional<QString> {
            prompts << c.prompt;
            // With no answers left the box returns an empty text, which is still an answer. Cancel
            // would be std::nullopt, as in WindowRun below.
            if (answers.isEmpty()) return QString();
            return answers.takeFirst();
        });
    }
    void TearDown() override { platform::installTestServices(); }

    // Lines are preceded by a break and not followed by one, so the last piece is the last line
    // printed, or an empty text for an empty pane.
    QString lastLine() const { return pane.split(QStringLiteral("\r\n")).last(); }
};

TEST_F(RunFixture, OperatorsPrintsItsResults) {
    // Set to the opposite of the expected result, here and in the other tests, so that a run which
    // never writes it fails the check.
    bool ok = false;
    runner.run(sampleText("Operators."), &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(pane, QStringLiteral("\r\n78    432    12    66  72"));
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

TEST_F(RunFixture, ProgrammingAddsTypedNumbers) {
    answers = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    runner.run(sampleText("Programming."));
    // The typed texts are added as numbers, 1 + 2 + 3 = 6; joined as text they would print 123.
    EXPECT_EQ(pane, QStringLiteral("\r\n6"));
    EXPECT_EQ(prompts, QStringList({QStringLiteral("First Number"), QStringLiteral("Second Number"),
                                    QStringLiteral("Third Number")}));
}

TEST_F(RunFixture, SubroutinesPassDayBack) {
    runner.run(sampleText("Subroutines."));
    EXPECT_EQ(pane, QStringLiteral("\r\nThe Day is Monday. \r\nThe Month is September. \r\nDay =  3"));
}

TEST_F(RunFixture, CountingAndLoops) {
    runner.run(sampleText("Counting."));
    // Each line brings one break in front of it, so twelve breaks mean twelve lines.
    EXPECT_EQ(pane.count(QStringLiteral("\r\n")), 12);
    EXPECT_EQ(lastLine(), QStringLiteral("J   =   12"));
    pane.clear();
    runner.run(sampleText("Do Until Loops."));
    EXPECT_EQ(pane.count(QStringLiteral("\r\n")), 12);
    EXPECT_EQ(lastLine(), QStringLiteral("The value of  22 Squared = 484"));
    pane.clear();
    runner.run(sampleText("Arrays."));
    EXPECT_EQ(lastLine(), QStringLiteral("Array Position  25  Times 5 =  125"));
}

TEST_F(RunFixture, EverySampleRunsWithoutError) {
    struct Case {
        const char* title;
        QStringList answers;
        const char* last;  // the last line shown; null: not checked
    };
    const Case cases[] = {
        {"Blank.", {}, nullptr},
        {"Calculations.", {"200", "50"}, "Percentage saved =  25% "},
        {"Calling Functions.", {"2"}, "Function returned    Index called is 2.  "},
        {"Inequalities.", {}, "B is Greater than A "},
        {"Maths Functions.", {"7"}, "Result of  Equation  7 =  -550"},
        {"Maths Functions.", {"1"}, "Result of  Equation  1 =  82.5"},
        {"Character Strings.", {}, nullptr},
        {"VBScript.", {"Ada"}, "66.5"},
    };
    // The runner is shared by all the cases, so pane, answers and log are reset for each. The
    // title is added to the checks because a bare failure would not tell which sample it was.
    for (const Case& c : cases) {
        pane.clear();
        answers = c.answers;
        platform::clearMsgBoxLog();
        bool ok = false;
        runner.run(sampleText(c.title), &ok);
        EXPECT_TRUE(ok) << c.title;
        EXPECT_TRUE(platform::msgBoxLog().empty()) << c.title;
        if (c.last) { EXPECT_EQ(lastLine(), QString::fromUtf8(c.last)) << c.title; }
    }
}

TEST_F(RunFixture, CharacterStringsCutsAndJoins) {
    runner.run(sampleText("Character Strings."));
    const QStringList lines = pane.split(QStringLiteral("\r\n"));
    // Guards the indexing below, stopping the test if lines are missing. The piece at index 0 is
    // the empty text before the first break, so index 1 is the first printed line.
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines[1], QStringLiteral("A  : This is a string of text.  "));
    EXPECT_EQ(lines[2], QStringLiteral("B : This"));
    EXPECT_EQ(lines[6], QStringLiteral("Correct Message =  This is a string of text.  "));
    EXPECT_EQ(lines[7], QStringLiteral("THIS IS A STRING OF TEXT.  "));
}

TEST_F(RunFixture, PlusInsideTextStaysText) {
    // The plus sign inside the quotes must reach the output unchanged, and the word START inside
    // the remark must not disturb where the program begins.
    runner.run(QStringLiteral("START\r\nPRINT \"2+2=\" & 4\r\nREM We START here\r\nFINISH"));
    EXPECT_EQ(pane, QStringLiteral("\r\n2+2=4"));
}

TEST_F(RunFixture, RunsDoNotLeakIntoEachOther) {
    runner.run(QStringLiteral("START\r\nCALL Helper\r\nFINISH\r\nSUB Helper\r\nPRINT \"first\"\r\nEND SUB"));
    EXPECT_EQ(pane, QStringLiteral("\r\nfirst"));
    pane.clear();
    bool ok = true;
    // The same runner now calls Helper without defining it. The run has to fail, which shows that
    // the SUB from the first program is gone.
    runner.run(QStringLiteral("START\r\nCALL Helper\r\nFINISH"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(pane.isEmpty());
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Error in program"));
    platform::clearMsgBoxLog();
    pane.clear();
    // An unset x counts as 0, so each run prints 1. Had the variable survived the first run, the
    // second would print 2.
    runner.run(QStringLiteral("START\r\nx = x + 1\r\nPRINT x\r\nFINISH"));
    runner.run(QStringLiteral("START\r\nx = x + 1\r\nPRINT x\r\nFINISH"));
    EXPECT_EQ(pane, QStringLiteral("\r\n1\r\n1"));
}

TEST_F(RunFixture, ErrorReportNamesRowAndKeepsOutput) {
    bool ok = true;
    runner.run(QStringLiteral("START\r\nPRINT \"before\"\r\nx = 1 / 0\r\nFINISH"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(pane, QStringLiteral("\r\nbefore"));
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    const auto& box = platform::msgBoxLog()[0];
    EXPECT_EQ(box.title, QStringLiteral("Error in program"));
    EXPECT_EQ(box.buttons, platform::vbOKOnly);
    // Ending at the row number also proves that no column follows here, unlike in the next test.
    // The wording before it is compared with the engine's own description, which can still be read
    // after the run.
    EXPECT_TRUE(box.prompt.endsWith(QStringLiteral("\r\nIn Row 3"))) << box.prompt.toStdString();
    EXPECT_TRUE(box.prompt.startsWith(runner.engine()->error().description));
}

TEST_F(RunFixture, ColumnShownWhenPaneHoldsBrackets) {
    runner.run(QStringLiteral("START\r\nd = Date()\r\nx = Sqr(-1)\r\nFINISH"));
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    const auto& info = runner.engine()->error();
    // The column is the student's: "Sqr" begins at the fifth.
    EXPECT_EQ(platform::msgBoxLog()[0].prompt, info.description + QStringLiteral("\r\nIn Row 3, column 5"));
}

TEST_F(RunFixture, EmptyProgramReportsMissingMain) {
    bool ok = true;
    runner.run(QStringLiteral("   "), &ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Error in program"));
}

TEST_F(RunFixture, RunawayLoopEndsAtTimeOut) {
    qint64 now = 0;
    runner.setTimeout(50);
    // Every reading moves the clock on by 5 ms, so the 50 ms limit is reached after about ten
    // readings. The loop's condition is never true, so nothing else can end it.
    runner.setClock([&now] { return now += 5; });
    bool ok = true;
    runner.run(QStringLiteral("START\r\nPRINT \"go\"\r\nDO UNTIL 1 = 2\r\nx = x + 1\r\nLOOP\r\nFINISH"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(pane, QStringLiteral("\r\ngo"));
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Error in program"));
    // The next run works.
    pane.clear();
    // The clock and the 50 ms limit are still in place, and now has already passed 50. The run
    // succeeds only because the limit is measured from its own start.
    runner.run(sampleText("Operators."), &ok);
    EXPECT_TRUE(ok);
}

// The time limit covers the whole run: a long program is stopped while it is
// still being compiled, before its first statement, and time spent before
// the engine gets the program (its conversion) counts too.
TEST_F(RunFixture, TheTimeLimitCoversCompilingAndConverting) {
    const QString timedOut = QStringLiteral("The script was stopped because it ran longer than its time limit");
    QString program = QStringLiteral("START\r\nPRINT \"first\"\r\n");
    // Both %1 are replaced by the same number, giving X7 = 7 and so on. The 20000 different
    // variables make the program long enough for compiling alone to use up the limit.
    for (int i = 0; i < 20000; ++i) program += QStringLiteral("X%1 = %1\r\n").arg(i);
    program += QStringLiteral("FINISH");
    // A clock that moves one millisecond at every reading.
    qint64 now = 0;
    runner.setClock([&now] { return ++now; });
    runner.setTimeout(50);
    bool ok = true;
    runner.run(program, &ok);
    EXPECT_FALSE(ok);
    // PRINT is the program's first statement, so an empty pane shows that the run ended before
    // anything was executed.
    EXPECT_TRUE(pane.isEmpty()) << pane.toStdString();
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::msgBoxLog()[0].prompt.startsWith(timedOut)) << platform::msgBoxLog()[0].prompt.toStdString();
    // With time enough it runs.
    platform::clearMsgBoxLog();
    // At one millisecond per reading this allows about a million readings, so the same program now
    // gets through.
    runner.setTimeout(1000000);
    runner.run(program, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(pane, QStringLiteral("\r\nfirst"));

    // Eleven seconds pass between the start of the run and the engine's
    // first look at the clock: the run is over before its first statement.
    platform::clearMsgBoxLog();
    pane.clear();
    int reads = 0;
    // Only the first reading gives 0 and later ones give 11000, beyond the 10000 limit. If the
    // start were first read after the conversion, the elapsed time would stay 0 and the program
    // would print done.
    runner.setClock([&reads] { return ++reads == 1 ? qint64(0) : qint64(11000); });
    runner.setTimeout(10000);
    runner.run(QStringLiteral("START\r\nFOR I = 1 TO 3\r\nNEXT\r\nPRINT \"done\"\r\nFINISH"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(pane.isEmpty()) << pane.toStdString();
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::msgBoxLog()[0].prompt.startsWith(timedOut)) << platform::msgBoxLog()[0].prompt.toStdString();
}

// ---------------------------------------------------------------------------
// The limits of a run, driven through the window's RUN button.

struct WindowRun : ::testing::Test {
    Programming* w = nullptr;
    QStringList answers;  // an input box answers the next one; Cancel when none is left
    // Takes the pane's text at the moment each input box opens, to show that output is brought up
    // to date before the program waits.
    QStringList panesAtPrompts;
    qint64 now = 0;
    // Divided by four in the clock, so the window's limit of 10000 ms lasts for roughly 40,000
    // readings. That leaves the endless print loop enough time to pass 10,000 lines.
    qint64 reads = 0;

    void SetUp() override {
        platform::installTestServices();
        platform::clearMsgBoxLog();
        platform::setInputBoxHandler([this](const platform::InputBoxCall&) -> std::optional<QString> {
            panesAtPrompts << w->runText();
            now += 60000;  // the student takes a minute over every answer
            if (answers.isEmpty()) return std::nullopt;
            return answers.takeFirst();
        });
        w = &platform::instance<Programming>();
        // A clock that moves on one millisecond every four readings.
        w->runner().setClock([this] { return now + ++reads / 4; });
    }
    void TearDown() override {
        programmingtest::leaveWithoutSaving();
    }
    void run(const QString& program) {
        // Without this, boxes from an earlier run in the same test would be counted with those of
        // the new one.
        platform::clearMsgBoxLog();
        w->setProgramText(program);
        w->RunButtonClick();
    }
    // The first piece is the text before the first break: empty normally, or the notice when
    // earlier output was dropped.
    QStringList paneLines() const { return w->runText().split(QStringLiteral("\r\n")); }
    // The next run works and shows only its own output.
    void expectNextRunWorks() {
        run(sampleText("Operators."));
        EXPECT_EQ(w->runText(), QStringLiteral("\r\n78    432    12    66  72"));
        EXPECT_TRUE(platform::msgBoxLog().empty());
    }
};

TEST_F(WindowRun, TheWindowRunsWithTenSecondsAnd256Megabytes) {
    EXPECT_EQ(w->runner().timeout(), 10000);
    EXPECT_EQ(w->runner().memoryLimit(), std::size_t(256) * 1024 * 1024);
}

TEST_F(WindowRun, RunawayPrintLoopStopsAtTheLimitAndThePaneKeepsTheLastLines) {
    run(QStringLiteral("START\r\nDO\r\nN = N + 1\r\nPRINT \"Line \" & N\r\nLOOP\r\nFINISH"));
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Error in program"));
    // Only the beginning is compared, because the limit may strike on any row of the loop.
    EXPECT_TRUE(platform::msgBoxLog()[0].prompt.startsWith(
        QStringLiteral("The script was stopped because it ran longer than its time limit\r\nIn Row ")));
    const QStringList lines = paneLines();
    // The notice takes the place of the empty first piece, so the kept lines add exactly MaxLines
    // to it.
    ASSERT_EQ(lines.size(), RunOutput::MaxLines + 1);
    EXPECT_EQ(lines[0], RunOutput::droppedNotice());
    EXPECT_EQ(lines[0], QStringLiteral("(Earlier output was dropped: the run pane keeps the last 10,000 lines.)"));
    // The kept lines are the last ones, in order and without a gap.
    const int last = lines.last().mid(5).toInt();
    EXPECT_GT(last, RunOutput::MaxLines);
    // The number is read after the five characters of "Line ". With 10,000 lines kept and a last
    // line of 12345, the first one kept must be 12345 - 10000 + 1 = 2346.
    EXPECT_EQ(lines[1], QStringLiteral("Line ") + QString::number(last - RunOutput::MaxLines + 1));
    expectNextRunWorks();
}

TEST_F(WindowRun, TenThousandLinesFitAndOneMoreDropsTheFirst) {
    run(QStringLiteral("START\r\nFOR I = 1 TO 10000\r\nPRINT I\r\nNEXT\r\nFINISH"));
    QStringList lines = paneLines();
    // Ten thousand lines and the empty first piece. The second program gives the same count, so
    // only the content of the first two pieces tells whether something was dropped.
    ASSERT_EQ(lines.size(), 10001);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QStringLiteral("1"));
    run(QStringLiteral("START\r\nFOR I = 1 TO 10001\r\nPRINT I\r\nNEXT\r\nFINISH"));
    lines = paneLines();
    ASSERT_EQ(lines.size(), 10001);
    EXPECT_EQ(lines[0], RunOutput::droppedNotice());
    EXPECT_EQ(lines[1], QStringLiteral("2"));
    EXPECT_EQ(lines.last(), QStringLiteral("10001"));
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

TEST_F(WindowRun, MemoryBudgetStopsTheRunWithOutOfMemoryAndItsRow) {
    w->runner().setMemoryLimit(8 * 1024 * 1024);
    // The array would need 1001 texts of 100,000 characters, over 100 million in all, so 8 MB run
    // out long before the loop ends. The assignment that asks for the memory stands on row 5,
    // counting START as row 1.
    run(QStringLiteral("START\r\nPRINT \"start\"\r\nDIM A(1000)\r\nFOR I = 0 TO 1000\r\nA(I) = SPACE(100000)\r\n"
                       "NEXT\r\nPRINT \"never\"\r\nFINISH"));
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt, QStringLiteral("Out of memory\r\nIn Row 5"));
    EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Error in program"));
    EXPECT_EQ(w->runText(), QStringLiteral("\r\nstart"));
    // The 8 MB limit still applies to this run, so memory used by the stopped program must not be
    // charged to it.
    expectNextRunWorks();
}

TEST_F(WindowRun, CancelOnAnInputBoxStopsTheRunAndKeepsTheOutput) {
    answers = {QStringLiteral("1"), QStringLiteral("2")};
    // Two answers serve the first two rounds; the third prompt finds none and is cancelled.
    run(QStringLiteral("START\r\nDO\r\nINPUT Number please, A\r\nPRINT A\r\nLOOP\r\nFINISH"));
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt, QStringLiteral("Program stopped."));
    EXPECT_EQ(platform::msgBoxLog()[0].buttons, platform::vbOKOnly);
    // Cancelling is the user's choice, not an error: the box has no error title, and its text
    // names no row.
    EXPECT_TRUE(platform::msgBoxLog()[0].title.isEmpty());
    EXPECT_EQ(w->runText(), QStringLiteral("\r\n1\r\n2"));
    // Each prompt found the pane showing everything printed before it.
    EXPECT_EQ(panesAtPrompts, QStringList({QString(), QStringLiteral("\r\n1"), QStringLiteral("\r\n1\r\n2")}));
    expectNextRunWorks();
}

TEST_F(WindowRun, TimeInInputBoxesDoesNotCount) {
    // Three answers of a minute each, then a loop: far more than ten seconds
    // of dialogs, yet the run is not stopped.
    answers = {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
    // Each prompt adds 60000 ms to the clock, 180000 ms in all against a limit of 10000, so the
    // run completes only if time in dialogs is left out of the count.
    run(QStringLiteral("START\r\nINPUT First, A\r\nINPUT Second, B\r\nINPUT Third, C\r\nFOR I = 1 TO 1000\r\n"
                       "NEXT\r\nPRINT A * B * C\r\nFINISH"));
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(w->runText(), QStringLiteral("\r\n120"));
}

TEST_F(WindowRun, VeryLongLinesReachThePaneInPiecesAndReadAsOneLine) {
    run(QStringLiteral("START\r\nPRINT STRING(25000, \"a\") & \"b\"\r\nPRINT \"next\"\r\nFINISH"));
    const QStringList lines = paneLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], QString(25000, u'a') + u'b');
    EXPECT_EQ(lines[2], QStringLiteral("next"));
    // The pane holds the long line in blocks of at most MaxLineChars.
    const QTextDocument* document = w->RunProg->document();
    // The empty block before the first break, three blocks for the 25,001 characters of the long
    // line, and one for "next". runText() joins the three again, which is why the split above
    // finds only three pieces.
    EXPECT_EQ(document->blockCount(), 1 + 3 + 1);
    // A block's length includes its paragraph separator, which is not part of the text.
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) EXPECT_LE(b.length() - 1, RunOutput::MaxLineChars);
    // A runaway loop of long lines keeps only the last two million characters.
    run(QStringLiteral("START\r\nFOR I = 1 TO 300\r\nPRINT STRING(9990, \"x\") & I\r\nNEXT\r\nFINISH"));
    // The program prints only 300 lines, far below the line limit, but nearly three million
    // characters. It is therefore the character limit that drops output, and the notice has to say
    // so.
    EXPECT_EQ(paneLines()[0], RunOutput::droppedNotice(RunOutput::Limit::Characters));
    // The extra room is for the "\r\n" in front of each kept line: about 200 lines of just under
    // 10,000 characters fit into two million, at two characters per break.
    EXPECT_LE(w->runText().size(), RunOutput::MaxChars + 2 * 201 + RunOutput::droppedNotice().size());
}

TEST(RunOutputPane, LineBreaksClearAndUpdates) {
    RunOutput out;
    // All three kinds of break must count as one each; "\r\n" taken as two would leave an empty
    // line between a and b.
    out.show(QStringLiteral("a\r\nb\rc\nd"));
    EXPECT_EQ(out.text(), QStringLiteral("\r\na\r\nb\r\nc\r\nd"));
    RunOutput::Update u = out.takeUpdate();
    EXPECT_FALSE(u.replace);
    EXPECT_EQ(u.text, QStringLiteral("\na\nb\nc\nd"));
    out.show(QStringLiteral("e"));
    EXPECT_EQ(out.takeUpdate().text, QStringLiteral("\ne")) << "only what the pane has not taken";
    out.clear();
    out.show(QStringLiteral("f"));
    // Clearing makes the next update a replacement, so that a pane still showing the old lines
    // discards them. It does not count as dropping output, and dropped() stays false.
    u = out.takeUpdate();
    EXPECT_TRUE(u.replace) << "the output object's Clear empties the pane";
    EXPECT_EQ(u.text, QStringLiteral("\nf"));
    EXPECT_FALSE(out.dropped());
}

TEST(BasicErrorReport, UnrecordedFailureHasNumberAndNoTitle) {
    // An empty error record makes the report fall back on the number and description passed in. It
    // has no row, and its title stays empty instead of reading "Error in program".
    const auto r = BasicRunner::errorReport(script::ScriptErrorInfo(), 13, QStringLiteral("Type mismatch"),
                                            QStringLiteral("START"));
    EXPECT_EQ(r.prompt, QStringLiteral("ERROR # 13\r\nType mismatch"));
    EXPECT_TRUE(r.title.isEmpty());
}

}  // namespace
