// The snapshot tool as a reviewer runs it: a window opened by position or by
// name, the student's actions in order, and the text dump read back.
#include "library/shared.h"
#include "library/text.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/topictable.h"
#include "shell/topicwindow.h"
#include "tools/snapshot/snapshot.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavimo;

namespace snapshot_test {

// A stand-in for a topic window that no contents position opens: each page
// writes its number; page 9 offers neither Print nor Copy.
class GraphingProbe : public TopicWindow {
public:
    // The name given to the base is the one under which run() registers the factory and which the
    // cases pass to --window, and the dump repeats it as "window Graphing". The three have to stay
    // the same.
    GraphingProbe() : TopicWindow(QStringLiteral("Graphing"), 73, probeOptions()) {}

protected:
    // It is static because it runs in the constructor's initialiser list, before the TopicWindow
    // base exists, so it may not touch the object. The one value button and one trigger asked for
    // here are SelectButton(0) and Trigger(0), which setUpSubTopic captions; a higher index there
    // needs a higher count here.
    static TopicFrameOptions probeOptions() {
        TopicFrameOptions o;
        o.title = QStringLiteral("GRAPHING");
        o.valueButtons = 1;
        o.triggers = 1;
        return o;
    }
    // The caption set here reaches the dump behind the frame title: sub-topic 5 reads "GRAPHING:
    // Page 5". The captions given to the two buttons are what the cases search for, and "Next" is
    // the text by which --press finds the trigger.
    void setUpSubTopic(int sub) override {
        setPageCaption(QStringLiteral("Page %1").arg(sub));
        SelectButton(0).setText(QStringLiteral("Gradient"));
        Trigger(0).setText(QStringLiteral("Next"));
        ShowTriggerButtons(-1, 0, 0);
        // PrintNotOffered and CopyNotOffered open page 9 directly and expect a refusal, so both
        // flags have to go to 0 here.
        if (sub == 9) PrintEnabled = CopyEnabled = 0;
    }
    // The counter rises with each draw of this window, so the text tells how often the page has
    // been painted. That number depends on the repaints a run causes, which is why the case that
    // reads it accepts any digits after "drawn".
    void drawPage(int sub) override {
        PrintText(100, 100, QStringLiteral("page %1 drawn %2").arg(sub).arg(++m_draws), 0, 10, 0);
    }
    // Steps to the next page and wraps after the last: 4 gives 5, and 9 gives (9 + 1) % 10 = 0,
    // which keeps the number inside sub-topics 0 to 9. The slot is written before Proc_1 because
    // that call takes no argument and can learn of the new page only from the stored state.
    bool triggerAction(int sub, int) override {
        SubTopic[TopicSlot] = (sub + 1) % 10;
        Proc_1();
        return false;
    }

private:
    int m_draws = 0;
};

// The offscreen platform's note that it cannot raise windows says nothing here.
QtMessageHandler g_defaultHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context,
                                                              const QString& message) {
    // The lambda captures nothing, as a plain function pointer is required, and so reaches the
    // previous handler through the global that qInstallMessageHandler's result fills. Messages
    // without the quoted phrase go on to that handler unchanged.
    if (!message.contains(QLatin1String("does not support raise()"))) g_defaultHandler(type, context, message);
});

// What one run left behind. The status starts at -1, which no case expects, and texts stays empty
// when the tool wrote no file; the failure cases rely on that.
struct Outcome {
    int status = -1;
    QString errors;
    QString output;
    QString texts;
};

// GoogleTest builds a new fixture for each test, so each has its own folder, while several calls
// of run() inside one test share it.
class SnapshotTool : public ::testing::Test {
protected:
    // withProbe: the probe stands in for the graphing window; without it
    // the graphing window has no factory at all.
    Outcome run(const QStringList& args, bool withProbe = true) {
        // The callbacks below hold this local by reference, which is sound because env does not
        // outlive this function. Error messages get a line break each, so several stay apart in a
        // failure report; output is joined as it comes.
        Outcome o;
        snapshot::Environment env;
        env.error = [&o](const QString& m) { o.errors += m + u'\n'; };
        env.output = [&o](const QString& m) { o.output += m; };
        // The factory is set on each run, and to an empty one when no probe is wanted. Leaving the
        // call out in that case would let a probe registered by an earlier test in the same
        // process stay in place, and WindowWithoutPositionAndFactoryIsNotBuilt would then open it.
        env.afterInstall = [withProbe] {
            setUnlistedTopicWindowFactory(QStringLiteral("Graphing"),
                                          withProbe ? TopicWindowFactory(&defaultTopicWindow<GraphingProbe>)
                                                    : TopicWindowFactory());
        };
        const QString texts = m_dir.filePath(QStringLiteral("page.txt"));
        // A test may call run() twice with the same folder. Without this removal a second run that
        // fails would hand back the texts of the first.
        QFile::remove(texts);
        // The program name comes first, as in a real argument list, then the case's own arguments,
        // and the two output paths last. A case therefore names neither --png nor --texts itself.
        o.status = snapshot::run(QStringList{QStringLiteral("tavimo-snapshot")}
                                     << args << QStringLiteral("--png") << m_dir.filePath(QStringLiteral("page.png"))
                                     << QStringLiteral("--texts") << texts,
                                 env);
        QFile file(texts);
        // A missing file is no error here: texts just stays empty, and the caller judges by the
        // status.
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) o.texts = QString::fromUtf8(file.readAll());
        return o;
    }
    // The texts drawn on the picture, without the counts of the section head.
    static QStringList drawnTexts(const QString& texts) {
        // Only lines that begin with "text " are kept, in file order. Lines such as "done printed
        // 1 document(s)" drop out, so a run with extra actions can be compared with one without
        // them.
        QStringList out;
        for (const QString& line : texts.split(u'\n'))
            if (line.startsWith(QLatin1String("text "))) out << line;
        return out;
    }
    QTemporaryDir m_dir;
};

// ---- One chain a kind of action --------------------------------------------------

struct Chain {
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // only letters, digits and underscores, as GoogleTest demands.
    const char* name;
    QStringList args;
    std::vector<const char*> expected;  // patterns, each matching some line of the texts file
};

class SnapshotChains : public SnapshotTool, public ::testing::WithParamInterface<Chain> {};

// A failed status ends the test at once, since the patterns would say nothing about a run that
// stopped early. Each pattern is searched for on its own over the whole file, so their order in
// the table is not checked.
TEST_P(SnapshotChains, ActsInOrderAndDumpsTheState) {
    const Chain& c = GetParam();
    const Outcome o = run(c.args);
    ASSERT_EQ(o.status, 0) << o.errors.toStdString();
    for (const char* pattern : c.expected) {
        // With the multiline option ^ and $ match at each line's ends instead of only at the ends
        // of the file. A dot still does not match a line break, so a pattern using .* stays within
        // one line.
        const QRegularExpression re(QString::fromUtf8(pattern), QRegularExpression::MultilineOption);
        EXPECT_TRUE(re.match(o.texts).hasMatch()) << "no line matches " << pattern << "\n" << o.texts.toStdString();
    }
}

// Several cases lean on the same starting value: button 0 of position 68 holds 125. Typing
// "19{Backspace}8{Enter}" leaves 18 and stores it, while "7" without Enter stays in InputValue and
// the value remains 125. In the Resize case a pixel is 15 twips, so 866 x 15 = 12990 and 633 x 15
// = 9495. Timer2=3 asks for three ticks but gets one, because the timer stops. With two timers
// that start each other, --ticks 2 counts four ticks, two in each round.
const Chain Chains[] = {
    {"SubValue",
     {"68", "--sub-value", "0=37"},
     {R"(^value 0 "Integer <= 255" "37"$)", R"(^control label InputLabel\(0\) \d+ \d+ \d+ \d+ "37"$)",
      R"(^done value 0 = "37"$)"}},
    {"Press",
     {"232", "--press", "LDA"},
     {R"(^done pressed "LDA"$)", R"(^text .*"Decimal =  0"$)", R"(^control button Trigger\(0\) .* "LDA"$)"}},
    {"PressOnTheKeypad",
     {"68", "--press", "Integer <= 255", "--press", "4", "--press", "2", "--press", "OK"},
     {R"(^value 0 "Integer <= 255" "42"$)"}},
    {"Click", {"232", "--click", "100,305"}, {R"(^value 0 "data" "")", R"(^text .*"data = BCh\.")"}},
    {"Tick",
     {"205", "--tick", "Timer1"},
     {R"(^timer Timer1 1000 ms stopped$)", R"(^timer Timer2 1000 ms running$)", R"(^done Timer1 ticked 1 time\(s\)$)"}},
    {"TickCountStopsWithTheTimer",
     {"205", "--tick", "Timer1", "--tick", "Timer2=3"},
     {R"(^done Timer2 ticked 1 time\(s\), then stopped$)"}},
    {"TicksOfEveryRunningTimer",
     {"9", "--ticks", "3"},
     {R"(^done 3 tick\(s\) of the running timers$)", R"(^text .*"Row Count"$)"}},
    {"Key",
     {"68", "--press", "Integer <= 255", "--key", "19{Backspace}8{Enter}"},
     {R"(^value 0 "Integer <= 255" "18"$)", R"(^done typed into InputValue$)"}},
    {"KeyLeavesTheKeypadOpen",
     {"68", "--press", "Integer <= 255", "--key", "7"},
     {R"(^\[keypad\]$)", R"(^control edit InputValue .* value "7"$)", R"(^value 0 "Integer <= 255" "125"$)"}},
    // The frame takes whole pixels: 13000 x 9500 twips come back as the
    // 866 x 633 pixels the window has.
    {"Resize",
     {"68", "--zoom", "0", "--resize", "13000,9500"},
     {R"(^size 12990 x 9495 twips$)", R"(^\[Picture1\] 701 x 405 units, 843 x 505 pixels)"}},
    {"Print",
     {"68", "--sub-value", "0=42", "--print"},
     {R"(^done printed 1 document\(s\), \d+ item\(s\)$)", R"(^value 0 "Integer <= 255" "42"$)"}},
    {"Copy",
     {"68", "--sub-value", "0=42", "--copy"},
     {R"(^done copied a picture of 702 x 409 pixels$)", R"(^value 0 "Integer <= 255" "42"$)"}},
    {"TicksOfTwoTimersThatStartEachOther",
     {"205", "--ticks", "2"},
     {R"(^done 4 tick\(s\) of the running timers$)", R"(^timer Timer1 1000 ms running$)"}},
    {"UpDownArrowByName",
     {"28", "--press", "UpDown1Up", "--press", "UpDown1Up"},
     {R"(^done pressed "UpDown1Up"$)", R"(^control label Label1 .* "Search key  3"$)"}},
    {"OpenAnotherPosition",
     {"68", "--open", "36"},
     {R"(^done opened position 36 \(ComputerSystems\)$)", R"(^window ComputerSystems$)", R"(^sub-topic 0$)"}},
    {"ActivateTheFirstWindow",
     {"68", "--open", "36", "--activate"},
     {R"(^done activated BinaryNumbers$)", R"(^window BinaryNumbers$)", R"(^text .*"125"$)"}},
    {"CloseTheContentsWindow", {"36", "--close-contents"}, {R"(^done closed the contents window$)", R"(^view live)"}},
    {"NotesAndBack", {"36", "--notes"}, {R"(^done showed the notes, then came back$)", R"(^window ComputerSystems$)"}},
    {"OffscreenAlone", {"68", "--offscreen"}, {R"(^view offscreen$)", R"(^zoom 0 )"}},
    // The rules page shows the worked values on the page itself.
    {"Calculations",
     {"--window", "Algebra0", "--sub-topic", "2", "--calculations"},
     {R"(^done showed the calculations$)", R"(^text .*"= 1 × 1\.30"$)"}},
    {"WindowByName",
     {"--window", "BinaryNumbers", "--sub-topic", "3"},
     {R"(^window BinaryNumbers$)", R"(^sub-topic 3$)", R"(^caption "BINARY NUMBERS:   Binary to Decimal\.")"}},
    {"WindowWithoutPosition",
     {"--window", "Graphing", "--sub-topic", "4", "--press", "Next"},
     {R"(^window Graphing$)", R"(^sub-topic 5$)", R"(^caption "GRAPHING:   Page 5"$)", R"(^text .*"page 5 drawn \d+"$)",
      R"(^control button SelectButton\(0\) .* "Gradient"$)"}},
};

INSTANTIATE_TEST_SUITE_P(Actions, SnapshotChains, ::testing::ValuesIn(Chains),
                         [](const ::testing::TestParamInfo<Chain>& info) { return std::string(info.param.name); });

// ---- Print and Copy redraw what the student set ---------------------------------------

TEST_F(SnapshotTool, PrintAndCopyKeepTheDrawnState) {
    const Outcome plain = run({"68", "--sub-value", "0=42"});
    ASSERT_EQ(plain.status, 0) << plain.errors.toStdString();
    // Both actions go into one run after the value is set, so a redraw by either that fell back to
    // the starting value would show up in the final dump.
    const Outcome printed = run({"68", "--sub-value", "0=42", "--print", "--copy"});
    ASSERT_EQ(printed.status, 0) << printed.errors.toStdString();
    // Only the drawn texts are compared; the whole files differ anyway by the "done" lines of the
    // two actions.
    EXPECT_EQ(drawnTexts(printed.texts), drawnTexts(plain.texts));
}

// ---- A fixed seed repeats the random pages ---------------------------------------------

TEST_F(SnapshotTool, ASeedRendersTheRandomAndAnimatedPagesAlike) {
    // The third entry also ticks 25 times, so the animation has to repeat as well as the first
    // picture.
    for (const QStringList& args : {QStringList{"11", "--seed", "7"}, QStringList{"12", "--seed", "7"},
                                    QStringList{"14", "--seed", "7", "--ticks", "25"}}) {
        const Outcome first = run(args);
        ASSERT_EQ(first.status, 0) << first.errors.toStdString();
        // Both runs share one process, so the seed must reset whatever random state the first run
        // left. The second status needs no check of its own: without a texts file the list is
        // empty and cannot equal the first, which must not be empty.
        const Outcome second = run(args);
        EXPECT_EQ(drawnTexts(second.texts), drawnTexts(first.texts)) << args.join(u' ').toStdString();
        // Guards against a hollow pass, as two empty lists would compare equal.
        EXPECT_FALSE(drawnTexts(first.texts).isEmpty());
    }
}

// ---- Actions without their target ----------------------------------------------------------

struct Failure {
    const char* name;
    QStringList args;
    // In this table 2 goes with arguments that are malformed or ask for something the page or
    // window does not offer, and 3 with a contents heading or a page that fills no graph window.
    int status;
    // A part of the expected message, compared literally and not as a pattern, so brackets and
    // quotes need no escaping.
    const char* message;
};

class SnapshotFailures : public SnapshotTool, public ::testing::WithParamInterface<Failure> {};

TEST_P(SnapshotFailures, EndsWithAClearMessage) {
    const Failure& f = GetParam();
    // A file the case names goes into the test's own folder.
    QStringList args = f.args;
    // args is a copy of the constant parameter, so the table keeps its bare file names.
    // "graph.png" becomes a path inside the temporary folder, and a failing run cannot drop a
    // picture in the working directory.
    for (QString& a : args)
        if (a.endsWith(QLatin1String(".png"))) a = m_dir.filePath(a);
    const Outcome o = run(args);
    EXPECT_EQ(o.status, f.status) << o.errors.toStdString();
    EXPECT_TRUE(o.errors.contains(QString::fromUtf8(f.message))) << o.errors.toStdString();
    // The check means something only because run() deletes the texts file beforehand.
    EXPECT_TRUE(o.texts.isEmpty()) << "no texts file after a failure";
}

// Many cases sit just past a limit that a chain above respects. Sub-topic 10 follows the last
// page, 9; "OK#0" lies below the first match, which is 1; and "Integer <= 255#2" asks for a second
// button where one is shown. StoppedTimer needs its first tick to succeed: that tick stops Timer1,
// and only the second is refused.
const Failure Failures[] = {
    {"HiddenValueButton", {"68", "--sub-value", "3=4"}, 2, "value button 3 is not shown on this page"},
    {"UnknownCaption", {"68", "--press", "Reset"}, 2, "no visible button is captioned \"Reset\""},
    {"NthCaptionMissing", {"68", "--press", "Integer <= 255#2"}, 2, "only 1 visible button(s) are captioned"},
    {"ZerothCaption", {"68", "--press", "OK#0"}, 2, "counts from 1"},
    {"ClickOutsideThePicture", {"232", "--click", "701,10"}, 2, "the point lies outside the picture"},
    {"ClickWithoutNumbers", {"232", "--click", "10"}, 2, "--click takes X,Y"},
    {"UnknownTimer", {"205", "--tick", "Timer9"}, 2, "the window has no timer Timer9; its timers are Timer1 Timer2"},
    {"StoppedTimer", {"205", "--tick", "Timer1", "--tick", "Timer1"}, 2, "timer Timer1 is not running"},
    {"ZeroTicks", {"205", "--tick", "Timer1=0"}, 2, "COUNT of NAME=COUNT"},
    {"ZeroRoundsOfTicks", {"9", "--ticks", "0"}, 2, "--ticks takes a whole number from 1"},
    {"TicksWithoutATimer", {"68", "--ticks", "2"}, 2, "no timer of the window runs on this page"},
    {"KeysWithoutFocus", {"68", "--key", "5"}, 2, "no control of the window has the focus"},
    {"UnknownKeyName", {"68", "--key", "{Nope}"}, 2, "unknown key name"},
    {"ResizeToNothing", {"68", "--resize", "0,100"}, 2, "--resize takes W,H"},
    {"PrintNotOffered", {"--window", "Graphing", "--sub-topic", "9", "--print"}, 2, "this page offers no Print"},
    {"CopyNotOffered", {"--window", "Graphing", "--sub-topic", "9", "--copy"}, 2, "this page offers no Copy"},
    {"CalculationsNotOffered", {"68", "--calculations"}, 2, "this page offers no calculations"},
    {"UnknownWindow", {"--window", "Nope"}, 2, "no topic window is named \"Nope\""},
    {"SubTopicOutOfRange", {"--window", "Graphing", "--sub-topic", "10"}, 2, "sub-topics 0 to 9, not 10"},
    {"SubTopicWithPosition", {"68", "--sub-topic", "1"}, 2, "--sub-topic belongs to --window"},
    {"UnknownOption", {"68", "--frobnicate"}, 2, "unknown option \"--frobnicate\""},
    {"ActionsOnAMenuWindow", {"Programming", "--copy"}, 2, "the actions act on topic windows"},
    {"HeadingPosition", {"5"}, 3, "heading of the contents"},
    {"LiveActionOffscreen", {"68", "--offscreen", "--open", "36"}, 2, "needs the live view"},
    {"OpenAHeading", {"68", "--open", "5"}, 3, "heading of the contents"},
    {"ScreenTooSmall", {"68", "--screen", "100,50"}, 2, "--screen takes W,H in pixels"},
    {"GraphWithoutChart", {"107", "--graph-png", "graph.png"}, 3, "the page fills no graph window"},
};

// The prefix is the same as for the chains, but the suite name is part of the full test name, so
// the two sets do not clash.
INSTANTIATE_TEST_SUITE_P(Actions, SnapshotFailures, ::testing::ValuesIn(Failures),
                         [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

TEST_F(SnapshotTool, GraphWindowRendersWithItsLegend) {
    // The full path is built here because run() supplies only the page picture and the texts file.
    const QString graph = m_dir.filePath(QStringLiteral("graph.png"));
    const Outcome o = run({"111", "--graph-png", graph});
    ASSERT_EQ(o.status, 0) << o.errors.toStdString();
    // QImage stays null when the file is missing or unreadable, and its width is then 0, so the
    // next check also covers a picture that was never written.
    const QImage picture(graph);
    EXPECT_GT(picture.width(), 300);
    EXPECT_TRUE(o.texts.contains(QStringLiteral("graph caption \"DATA ANALYSIS:   Moving Average.\"")));
    EXPECT_TRUE(o.texts.contains(QStringLiteral("\"Weekly data\"")));
    EXPECT_TRUE(o.texts.contains(QStringLiteral("\"Moving average\"")));
}

TEST_F(SnapshotTool, WindowWithoutPositionAndFactoryIsNotBuilt) {
    // Passing false registers an empty factory. The name is still known to the tool, so the run
    // ends with 3 and its own message, unlike the unknown name "Nope", which ends with 2.
    const Outcome o = run({"--window", "Graphing"}, false);
    EXPECT_EQ(o.status, 3);
    EXPECT_TRUE(o.errors.contains(QStringLiteral("the Graphing window is not built"))) << o.errors.toStdString();
}

// Calls the tool directly, because the fixture's run() would add --png and --texts, and the help
// has to work with no other argument.
TEST_F(SnapshotTool, HelpPrintsTheUsageAndSucceeds) {
    Outcome o;
    snapshot::Environment env;
    env.output = [&o](const QString& m) { o.output += m; };
    env.error = [&o](const QString& m) { o.errors += m; };
    EXPECT_EQ(snapshot::run({QStringLiteral("tavimo-snapshot"), QStringLiteral("--help")}, env), 0);
    EXPECT_TRUE(o.output.startsWith(QStringLiteral("usage: tavimo-snapshot")));
    // Each option only has to occur somewhere in the usage text; order and wording are free. An
    // option added to the tool is not covered until it is listed here.
    for (const char* option : {"--sub-value", "--press", "--click", "--tick", "--key", "--resize", "--print", "--copy",
                               "--window", "--sub-topic", "--open", "--activate", "--close-contents", "--notes", "--calculations",
                               "--screen", "--offscreen"})
        EXPECT_TRUE(o.output.contains(QString::fromLatin1(option))) << option;
    EXPECT_TRUE(o.errors.isEmpty());
}

TEST_F(SnapshotTool, ControlsFollowTheDrawnTexts) {
    const Outcome o = run({"68", "--zoom", "0"});
    ASSERT_EQ(o.status, 0) << o.errors.toStdString();
    // The leading line break ties the search to the start of a line, so "text " inside a caption
    // does not count. If nothing is found the result is -1, which the assertion below rejects.
    const qsizetype lastText = o.texts.lastIndexOf(QStringLiteral("\ntext "));
    const qsizetype controls = o.texts.indexOf(QStringLiteral("\n[controls]\n"));
    ASSERT_GT(lastText, 0);
    // This also fails when the section is missing, since indexOf then gives -1.
    EXPECT_GT(controls, lastText);
    // The button panel, the caption strip, the value button and its label.
    EXPECT_TRUE(o.texts.contains(QStringLiteral("control panel Panel3D1 ")));
    EXPECT_TRUE(o.texts.contains(
        QStringLiteral("control panel SSPanel1 10845 6435 1215 1095 \"BINARY NUMBERS:   Simple Decimal To Binary.\"")))
        << o.texts.toStdString();
    EXPECT_TRUE(o.texts.contains(QStringLiteral("control button SelectButton(0) 240 6555 1455 375 \"Integer <= 255\"")));
    // The label shows 125, the starting value, because this run sets nothing.
    EXPECT_TRUE(o.texts.contains(QStringLiteral("control label InputLabel(0) 240 7035 1455 375 \"125\"")));
    // Hidden controls are left out.
    EXPECT_FALSE(o.texts.contains(QStringLiteral("SelectButton(1)")));
}

}  // namespace
