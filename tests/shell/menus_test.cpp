// The main window's menus: the editors table, Contents, the Window menu (cascade,
// About, acknowledgement), the help texts and stepping through the contents.
#include "shelltestsupport.h"
#include "startedmainwindow.h"

#include "shell/copy_right.h"
#include "shell/menucommands.h"
#include "shell/settings.h"
#include "shell/theory.h"

#include <QMdiSubWindow>

using namespace tavimo;
using shelltest::NamedWindow;
using shelltest::ProbeWindow;

namespace menus_test {

class MenusTest : public shelltest::ShellTest {
protected:
    // The factories set by buildEditor capture this fixture, so they are dropped before the base
    // class tears down and the fixture goes away.
    void TearDown() override {
        clearEditorWindowFactories();
        ShellTest::TearDown();
    }

    MDIForm1& started() { return shelltest::startedMainWindow(m_main); }

    TavimoTreeIndex& contents() { return platform::instance<TavimoTreeIndex>(); }

    // The topic window of `name`, open at contents position `pos` and current.
    ProbeWindow* openAt(const QString& name, std::int16_t pos) {
        // The window has to be registered before Contents is called, because opening the position
        // is what asks for it.
        buildWindow(name);
        std::int16_t blankOut = 0;
        contents().Contents(pos, blankOut, -1);
        return m_probes[name].data();
    }

    NamedWindow* editorWindow(const QString& name) {
        // The reference into the map lets the new window be stored in place. A window that is
        // still loaded is handed out again; one that was unloaded or deleted, which clears the
        // QPointer, is replaced by a new one.
        auto& w = m_editors[name];
        if (!w || !w->isLoaded()) {
            w = own(new NamedWindow(name, false));
            w->load();
        }
        return w.data();
    }
    void buildEditor(const QString& name) {
        // Registers the factory without making a window; that happens when the menu item asks for
        // it. A failed ASSERT here leaves this helper but not the calling test.
        ASSERT_TRUE(setEditorWindowFactory(name, [this, name] { return editorWindow(name); }));
    }

    static QStringList theoryTexts() { return {TheoryText1, TheoryText2, TheoryText3, TheoryText4}; }

    std::map<QString, QPointer<NamedWindow>> m_editors;
};

// ---- Editors and Programming --------------------------------------------------

TEST_F(MenusTest, EditorItemsOpenTheirWindowsThroughTheTable) {
    MDIForm1& main = started();
    const struct {
        int index;
        const char* name;
    } items[] = {{0, "EquationEditor"}, {2, "GraphEditor"}, {4, "StatsEditor"}, {6, "LogicEditor"}, {8, "Programming"}};
    for (const auto& item : items) {
        const QString name = QString::fromLatin1(item.name);
        ASSERT_NE(editorWindowForMenu(item.index), nullptr) << item.index;
        EXPECT_EQ(editorWindowForMenu(item.index)->name, name);
        buildEditor(name);
        // A value other than 0 is set before each item, so the check after the trigger proves that
        // opening an editor resets it.
        UnitStyle = 3;
        main.editor(item.index)->trigger();
        EXPECT_EQ(UnitStyle, 0);
        ASSERT_TRUE(m_editors[name]) << item.name;
        EXPECT_TRUE(m_editors[name]->isShown());
        EXPECT_TRUE(m_editors[name]->isActiveForm()) << item.name;
    }
    // The same item again brings back the window it opened.
    const auto before = platform::loadedFormCount();
    // The factory hands back the window that is still loaded, so the form count must stay as it
    // was and the window becomes active again.
    main.editor(8)->trigger();
    EXPECT_EQ(platform::loadedFormCount(), before);
    EXPECT_TRUE(m_editors[QStringLiteral("Programming")]->isActiveForm());
}

TEST_F(MenusTest, EditorItemsWithoutAWindowDoNothing) {
    clearEditorWindowFactories();  // the program's own editors are built now
    MDIForm1& main = started();
    // Counted after start-up, so that the windows opened by starting the program do not blur the
    // comparison.
    const int before = platform::loadedFormCount();
    // The handler is called directly, which also reaches the indexes of separators.
    for (int index : {1, 4, 9}) main.editor_Click(index);  // separators and the statistics editor
    EXPECT_EQ(platform::loadedFormCount(), before);
    // A name that is not in the editors table is turned down, even with a factory supplied.
    EXPECT_FALSE(setEditorWindowFactory(QStringLiteral("NoSuchEditor"), [] { return nullptr; }));
    EXPECT_EQ(editorWindowForMenu(1), nullptr);  // a separator
}

// ---- Contents -------------------------------------------------------------------

TEST_F(MenusTest, ContentsBringsBackTheClosedContentsWindow) {
    MDIForm1& main = started();
    contents().unload(platform::Form::FormControlMenu);
    // Makes sure the window is really gone; otherwise the checks below could pass on the one
    // opened at start-up.
    ASSERT_FALSE(platform::isLoaded<TavimoTreeIndex>());
    main.ContentsMenu->trigger();
    TavimoTreeIndex* w = platform::loadedInstance<TavimoTreeIndex>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), QStringLiteral("Contents"));
    EXPECT_TRUE(w->isShown());
    EXPECT_TRUE(w->isActiveForm());
}

// ---- Window menu ------------------------------------------------------------------

TEST_F(MenusTest, CascadeArrangesEveryChildWindow) {
    MDIForm1& main = started();
    buildEditor(QStringLiteral("LogicEditor"));
    main.editor_Click(6);
    openAt(QStringLiteral("Alu"), 202)->show();
    // All windows are stacked on one corner first, so different corners afterwards can come from
    // the cascade alone.
    for (QMdiSubWindow* sub : main.MdiArea->subWindowList()) sub->move(0, 0);

    main.CasWindows(2)->trigger();
    QList<QPoint> corners;
    for (QMdiSubWindow* sub : main.MdiArea->subWindowList()) {
        // Hidden windows are left out, as their positions say nothing about what the user sees.
        if (!sub->isVisible()) continue;
        EXPECT_FALSE(corners.contains(sub->pos())) << sub->widget()->objectName().toStdString();
        corners << sub->pos();
    }
    // The count guards the loop above, which would also pass with a single visible window.
    EXPECT_EQ(corners.size(), 3);  // contents, editor, topic window
}

TEST_F(MenusTest, AboutShowsTheTitleWindowUntilTheBackgroundIsClicked) {
    MDIForm1& main = started();
    ASSERT_FALSE(platform::isLoaded<Copy_right>());
    main.CasWindows(4)->trigger();
    Copy_right* title = platform::loadedInstance<Copy_right>();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    // With the timer neither enabled nor running, the title cannot be taken down by it and stays
    // up until the click below.
    EXPECT_FALSE(title->Timer1->Enabled());
    EXPECT_FALSE(title->Timer1->isRunning());

    main.MDIForm_Click();
    EXPECT_FALSE(platform::isLoaded<Copy_right>());
}

TEST_F(MenusTest, AcknowledgementGoesToTheNotesWindow) {
    MDIForm1& main = started();
    // Text is planted in a paragraph that the acknowledgement does not fill. The four-part
    // comparison below then shows that the unused paragraphs are cleared.
    TheoryText3 = QStringLiteral("left over");
    main.CasWindows(11)->trigger();
    Theory* notes = platform::loadedInstance<Theory>();
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->Caption(), QStringLiteral("Acknowledgement."));
    EXPECT_EQ(theoryTexts(), QStringList({AcknowledgementText, AuthorName + ".", "", ""}));
    EXPECT_TRUE(notes->isVisible());
    EXPECT_EQ(CopySource, 2);
}

TEST_F(MenusTest, SeparatorsAndTheSubmenuOfTheWindowMenuDoNothing) {
    MDIForm1& main = started();
    const int before = platform::loadedFormCount();
    // The check is on the number of loaded forms, so it shows that no window is opened or closed
    // by these indexes.
    for (int index : {3, 5, 9, 10, 12}) main.CasWindows_Click(index);
    EXPECT_EQ(platform::loadedFormCount(), before);
}

// ---- Help texts -------------------------------------------------------------------

struct HelpCase {
    // The index is the item's number in the menu array, not its row in the table below, so the
    // numbers have gaps.
    int index;
    const char* caption;
    int paragraphs;   // non-empty paragraphs, from the first
    const char* first;  // start of paragraph 1
};

const HelpCase HelpCases[] = {
    {2, "SELECTING TOPICS", 2, "Use main dropdown menus or the Contents Window."},
    {3, "OPEN WINDOW LIST", 2, "A list of open Windows is maintained at the bottom"},
    {4, "CHANGING VALUES", 4, "Begin with those supplied as default values."},
    {5, "OUTPUT RESULTS", 3, "Results are rounded to two decimal places"},
    {7, "CLOSING WINDOWS", 1, "Click over the PICTURE AREA to clear the calculations, graph and theory Windows."},
    {8, "PRINTING", 4, "Select the Printing toolbar button."},
    {11, "DISPLAY SETTINGS", 3, "For best screen presentation your Windows Display Settings"},
    {12, "OVERSEAS USERS", 2, "In the very unlikely event"},
    {13, "DISCLAIMER", 1, "These programs are supplied on the understanding that"},
};

// MenusTest already brings in gtest's Test base, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class HelpTextTest : public MenusTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpTextTest, ShowsTheCaptionAndParagraphsInTheNotesWindow) {
    const HelpCase& c = GetParam();
    MDIForm1& main = started();
    // All four paragraphs start out filled, so one that the item fails to clear shows up as a
    // leftover.
    TheoryText1 = TheoryText2 = TheoryText3 = TheoryText4 = QStringLiteral("old topic notes");
    main.InfoSubMenu(c.index)->trigger();

    Theory* notes = platform::loadedInstance<Theory>();
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->isVisible());
    EXPECT_EQ(notes->Caption(), QString::fromLatin1(c.caption));
    const QStringList texts = theoryTexts();
    // Filled paragraphs must come first and the rest be empty. For "CLOSING WINDOWS", with a count
    // of 1, paragraph 1 has text and 2 to 4 are empty.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i].isEmpty(), i >= c.paragraphs) << "paragraph " << i + 1;
    EXPECT_TRUE(TheoryText1.startsWith(QString::fromLatin1(c.first))) << TheoryText1.toStdString();
    // The notes window joins the four paragraphs as they are.
    EXPECT_EQ(notes->Theorylabel->Caption(), texts.join(ParagraphBreak));
    EXPECT_EQ(CopySource, 2);
}

// No naming function is given, so gtest numbers the cases by row: case 0 is menu index 2. A row
// put in the middle shifts the numbers after it.
INSTANTIATE_TEST_SUITE_P(Items, HelpTextTest, ::testing::ValuesIn(HelpCases));

TEST_F(MenusTest, HelpParagraphsBuiltOfTwoTextsAreJoinedDirectly) {
    started().InfoSubMenu_Click(4);
    // The literal is matched as one unbroken run, so a space lost or doubled where two pieces of
    // text meet inside it would fail the test.
    EXPECT_TRUE(TheoryText2.startsWith(QStringLiteral("When inputting circuit parameters, zero values are not "
                                                      "usually accepted i.e. 0V will be adjusted to 1V and 0 Ohms "
                                                      "will be replaced with 1 Ohm. A")));
    EXPECT_TRUE(TheoryText2.contains(QStringLiteral("0.0001")));
    EXPECT_TRUE(TheoryText3.contains(QStringLiteral("in all related situations. If you find yourself in difficulty")));
    // U+00B5 is the micro sign. The Greek letter mu looks the same but has another code and would
    // not match; likewise the × in the display text below is U+00D7, not a letter x.
    EXPECT_TRUE(TheoryText1.contains(QStringLiteral("\u00B5F, kOhms, MHz, etc.")));

    started().InfoSubMenu_Click(11);
    EXPECT_EQ(TheoryText1, QStringLiteral("For best screen presentation your Windows Display Settings should be set "
                                          "to 1024 \u00D7 768 or greater."));
    // The menu label is worded differently from the notes caption of the same item, which is
    // "DISPLAY SETTINGS".
    EXPECT_EQ(started().InfoSubMenu(11)->text(), QStringLiteral("Display and Whiteboard Settings"));

    started().InfoSubMenu_Click(13);
    EXPECT_TRUE(TheoryText1.contains(MakerName));
}

TEST_F(MenusTest, AHelpItemReplacesTheTextOfTheNotesWindowOnShow) {
    MDIForm1& main = started();
    main.InfoSubMenu_Click(4);
    Theory* notes = platform::loadedInstance<Theory>();
    ASSERT_NE(notes, nullptr);
    ASSERT_TRUE(notes->isVisible());

    // The notes window stays open and the same object is checked again, so the new text has to
    // reach a window that is already showing.
    main.InfoSubMenu_Click(7);
    EXPECT_EQ(notes->Caption(), QStringLiteral("CLOSING WINDOWS"));
    // Item 4 filled all four paragraphs and item 7 fills one. Three breaks with nothing between
    // them show that the older text is gone and that empty paragraphs keep their separators.
    EXPECT_EQ(notes->Theorylabel->Caption(), TheoryText1 + ParagraphBreak + ParagraphBreak + ParagraphBreak);
}

// ---- Stepping through the contents ------------------------------------------------

TEST_F(MenusTest, SearchForwardAfterStartUpPassesTheHeadersAndOpensTheFirstSubTopic) {
    MDIForm1& main = started();
    // Registered before the step, because a step that finds no window for its position moves on
    // without opening anything.
    buildWindow(QStringLiteral("ComputerHardware"));
    ASSERT_EQ(ContentsPosition, 0);
    main.SearchForward->trigger();
    EXPECT_EQ(ContentsPosition, 6);
    ProbeWindow* hw = m_probes[QStringLiteral("ComputerHardware")];
    ASSERT_NE(hw, nullptr);
    EXPECT_EQ(CurrentForm, hw);
    EXPECT_TRUE(hw->isActiveForm());
    // Its load draws once on the slot's old value, then the menu opens sub-topic 0.
    EXPECT_EQ(hw->proc1SubTopics, std::vector<int>({0, 0}));
}

TEST_F(MenusTest, SearchForwardWrapsFromTheLastPosition) {
    MDIForm1& main = started();
    buildWindow(QStringLiteral("ComputerHardware"));
    buildWindow(QStringLiteral("Instr_3"));
    openAt(QStringLiteral("Instr_3"), 270);
    ASSERT_EQ(ContentsPosition, 270);
    // The position after 270 is not 271: the search goes round to the start, passes the headers
    // again and stops at 6, as it does after start-up.
    main.SearchForward_Click();
    EXPECT_EQ(ContentsPosition, 6);
    EXPECT_EQ(CurrentForm, m_probes[QStringLiteral("ComputerHardware")]);
    // Forward steps close nothing.
    EXPECT_TRUE(m_probes[QStringLiteral("Instr_3")]->isLoaded());
}

TEST_F(MenusTest, SearchForwardStepsOneSubTopicInsideAGroup) {
    MDIForm1& main = started();
    ProbeWindow* ds = openAt(QStringLiteral("DataStructures"), 18);
    main.SearchForward_Click();
    EXPECT_EQ(ContentsPosition, 19);
    // The last draw is the one that counts, as opening position 18 has already drawn sub-topic 0.
    // The SubTopic slot must agree with the sub-topic drawn.
    EXPECT_EQ(ds->proc1SubTopics.back(), 1);
    EXPECT_EQ(SubTopic[122], 1);
}

TEST_F(MenusTest, SearchBackOverAHeaderClosesTheGroupLeftAndOpensThePreviousGroupAtItsEnd) {
    MDIForm1& main = started();
    buildWindow(QStringLiteral("ComputerHardware"));
    ProbeWindow* ds = openAt(QStringLiteral("DataStructures"), 18);
    ASSERT_EQ(CurrentForm, ds);

    main.SearchBack->trigger();
    // Stepping back out of a group unloads its window, unlike a forward step. The pointer is still
    // used here, so the object has to outlive its unloading.
    EXPECT_FALSE(ds->isLoaded());
    EXPECT_EQ(ContentsPosition, 16);
    ProbeWindow* hw = m_probes[QStringLiteral("ComputerHardware")];
    ASSERT_NE(hw, nullptr);
    EXPECT_EQ(CurrentForm, hw);
    // Position 17 is the header that was passed. The hardware group runs from 6 to 16, so its last
    // sub-topic is 16 - 6 = 10.
    EXPECT_EQ(hw->proc1SubTopics.back(), 10);
}

TEST_F(MenusTest, SearchBackOnTheFirstSubTopicStaysAndOpensItTwice) {
    MDIForm1& main = started();
    ProbeWindow* hw = openAt(QStringLiteral("ComputerHardware"), 6);
    // Draws made while opening the window are forgotten, so the list checked below holds those of
    // the step back alone.
    hw->proc1SubTopics.clear();

    main.SearchBack_Click();
    EXPECT_TRUE(hw->isLoaded());
    EXPECT_EQ(ContentsPosition, 6);
    EXPECT_EQ(CurrentForm, hw);
    EXPECT_EQ(hw->proc1SubTopics, std::vector<int>({0, 0}));
}

TEST_F(MenusTest, SearchBackOverAHeaderLeavesAnEditorOpen) {
    MDIForm1& main = started();
    buildWindow(QStringLiteral("ComputerHardware"));
    openAt(QStringLiteral("DataStructures"), 18);
    // The student has moved on to the BASIC window, which is now current.
    NamedWindow* basic = editorWindow(QStringLiteral("Programming"));
    // The step back must work from ContentsPosition, which is still 18, and not from the current
    // window. It therefore reaches 16 as before, but must not unload the editor in place of a
    // topic window.
    CurrentForm = basic;

    main.SearchBack_Click();
    EXPECT_TRUE(basic->isLoaded());
    EXPECT_EQ(CurrentForm, m_probes[QStringLiteral("ComputerHardware")]);
    EXPECT_EQ(ContentsPosition, 16);
}

TEST_F(MenusTest, SteppingIntoAGroupWithoutAWindowOpensNothingAndEnds) {
    // The hardware window stands for a window whose code has not landed.
    ASSERT_TRUE(setTopicWindowFactory(QStringLiteral("ComputerHardware"), {}));
    MDIForm1& main = started();
    main.SearchForward_Click();
    // The position moves on although no window could be opened, and CurrentForm stays null. Code
    // that follows a step cannot count on a current form.
    EXPECT_EQ(ContentsPosition, 6);
    EXPECT_FALSE(CurrentForm);

    // Set by hand, as no window was opened to bring the contents there. The step back still passes
    // the header at 17 and ends on 16.
    ContentsPosition = 18;
    main.SearchBack_Click();
    EXPECT_EQ(ContentsPosition, 16);
    EXPECT_FALSE(CurrentForm);
}

TEST_F(MenusTest, SteppingEndsWhenNoPositionCanOpen) {
    MDIForm1& main = started();
    // A range of nothing but a group header: the search gives up after a round.
    ContentsFirst[2] = 5;
    ContentsLast[2] = 5;
    // That the call returns at all is part of the test: with no position that can open, the search
    // must end instead of going round for ever. It leaves the position on the header, forwards and
    // backwards alike.
    main.SearchForward_Click();
    EXPECT_EQ(ContentsPosition, 5);
    main.SearchBack_Click();
    EXPECT_EQ(ContentsPosition, 5);
}

}  // namespace
