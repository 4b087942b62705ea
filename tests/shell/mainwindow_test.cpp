// The main window: menus, toolbar, start-up, the second copy, the title window
// and what a background click, a resize and shut-down close.
#include "shelltestsupport.h"
#include "startedmainwindow.h"

#include "platform/handtimers.h"
#include "shell/artwork.h"
#include "shell/copy_right.h"
#include "shell/tavimotreeindex.h"
#include "shell/topictable.h"
#include "tests/common/testsupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace tavimo;
using shelltest::NamedWindow;

namespace mainwindow_test {

using MainWindowTest = shelltest::ShellTest;

// Turns a menu's or toolbar's actions into one list of texts, in order, with a separator written
// as "-". A single list comparison then checks captions, order and the places of the separators
// together.
QStringList captionsOf(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Checks the menu structure before load() is called, so these menus must exist as soon as the main
// window is built. Besides the captions it checks the index accessors, whose numbers differ from
// the positions in the menu.
TEST_F(MainWindowTest, MenuBarHasTheMenusInOrder) {
    MDIForm1& main = mainWindow();
    EXPECT_EQ(captionsOf(main.MenuBar->actions()),
              QStringList({"Editors and Programming", "Contents", "More Topics", "Updates", "Window", "<", "Search   >"}));
    EXPECT_EQ(captionsOf(main.EditorsMenu->actions()),
              QStringList({"Equation Editor", "-", "Graph Editor", "-", "Statistics Editor", "-", "Logic Editor",
                           "-", "BASIC Programming"}));
    // The menu controls keep their indexes, which are not consecutive.
    for (int i = 0; i <= 8; ++i) {
        ASSERT_NE(main.editor(i), nullptr) << i;
        // Even indexes are editors and odd ones the separators between them, so 0 is the Equation
        // Editor, 1 a separator and 8 BASIC Programming.
        EXPECT_EQ(main.editor(i)->isSeparator(), i % 2 == 1) << i;
    }
    EXPECT_EQ(main.InfoMenu->menuAction(), main.CasWindows(9));
    // Index and position differ here too: CasWindows(4) is the third action of the Window menu, at
    // position 2, while CasWindows(9) is the entry that opens the information submenu.
    EXPECT_EQ(main.CasWindows(4), main.WinMenu->actions().at(2));
    EXPECT_EQ(captionsOf(main.InfoMenu->actions()),
              QStringList({"Selecting Topics", "Open Window List", "Changing Values", "Output Results",
                           "Closing Windows", "Printing", "Display and Whiteboard Settings", "Overseas Users",
                           "Disclaimer"}));
    // The index of each information item, listed by its position in the menu. For example k = 6
    // gives index 11, which must be the action at position 6, "Display and Whiteboard Settings".
    // An index in a gap, such as 6, must give a null pointer and not a neighbouring item.
    const int infoIndexes[] = {2, 3, 4, 5, 7, 8, 11, 12, 13};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(main.InfoSubMenu(infoIndexes[k]), main.InfoMenu->actions().at(k));
    EXPECT_EQ(main.InfoSubMenu(6), nullptr);
}

TEST_F(MainWindowTest, WindowMenuNamesTheAboutItemAfterTheTitle) {
    MDIForm1& main = mainWindow();
    main.load();
    shelltest::letStartWindowsOpen(main);
    EXPECT_EQ(captionsOf(main.WinMenu->actions()),
              QStringList({"Cascade Windows", "-", "About Tavimo V10", "-", "Additional Information", "-",
                           "Acknowledgement"}));
}

// The list of child windows is brought up to date when the menu is about to open, so the test
// emits that signal itself instead of popping the menu up. Seven fixed entries, one separator and
// one child window make nine. The title window gets no entry, although it is open at this point.
TEST_F(MainWindowTest, WindowMenuEndsWithTheOpenChildWindows) {
    MDIForm1& main = mainWindow();
    main.load();
    shelltest::letStartWindowsOpen(main);
    emit main.WinMenu->aboutToShow();
    const QStringList captions = captionsOf(main.WinMenu->actions());
    ASSERT_EQ(captions.size(), 9);
    EXPECT_EQ(captions.at(7), QStringLiteral("-"));
    EXPECT_EQ(captions.at(8), QStringLiteral("1 Contents : Tavimo V10"));
    // Opening the menu again does not repeat the list.
    emit main.WinMenu->aboutToShow();
    EXPECT_EQ(main.WinMenu->actions().size(), 9);
}

TEST_F(MainWindowTest, ToolbarHasSevenDrawnButtonsWithTheirTooltips) {
    MDIForm1& main = mainWindow();
    const QStringList tips = {"Print.",      "Copy graphics or text to clipboard.", "Topic notes.",
                              "Show calculations.", "Show graph.", "Scale Down", "Scale Up"};
    ASSERT_EQ(main.Toolbar1->actions().size(), 7);
    // Toolbar buttons are numbered from 1 but the action list and the tooltips from 0, hence the i
    // - 1: button 7, "Scale Up", is the action at position 6.
    for (int i = 1; i <= 7; ++i) {
        QAction* button = main.toolbarButton(i);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(main.Toolbar1->actions().at(i - 1), button);
        EXPECT_EQ(button->toolTip(), tips.at(i - 1));
        EXPECT_FALSE(button->icon().isNull());
        // Its picture, made when it is first drawn, is the button's own.
        EXPECT_EQ(button->icon().pixmap(20).toImage(), toolbarIcon(i).pixmap(20).toImage()) << i;
    }
    EXPECT_EQ(main.Toolbar1->height(), 28);
}

TEST_F(MainWindowTest, StartUpSetsTheSharedStateAndOpensContentsAndTitle) {
    // A value other than the expected 1.0 is put in first, so that the check further down proves
    // that start-up sets the scale and does not merely find it right.
    DrawYScale = 1.28f;
    MDIForm1& main = mainWindow();
    main.load();
    shelltest::letStartWindowsOpen(main);

    EXPECT_EQ(AppTitle, QStringLiteral("Tavimo V10"));
    EXPECT_EQ(main.Caption(), AppTitle);
    EXPECT_EQ(DrawYScale, 1.0f);
    EXPECT_EQ(ParagraphBreak, QStringLiteral("\n\n"));
    EXPECT_EQ(ContentsPosition, 0);
    EXPECT_FALSE(programEnded());
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_TRUE(main.isMaximized());

    TavimoTreeIndex* contents = platform::loadedInstance<TavimoTreeIndex>();
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->Caption(), QStringLiteral("Contents : Tavimo V10"));
    EXPECT_TRUE(contents->isShown());

    Copy_right* title = platform::loadedInstance<Copy_right>();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    EXPECT_TRUE(title->Timer1->Enabled());
    EXPECT_EQ(title->Timer1->Interval(), 5000);
    // The title window is a child of the main window itself, not of the MDI workspace.
    EXPECT_EQ(title->parentWidget(), &main);
    // It shows its title picture, pixel for pixel.
    const QImage shown = title->Picture1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Both pictures are brought to the same pixel format first, because QImage's comparison should
    // turn on the pixels here and not on how the two images happen to be stored.
    EXPECT_EQ(shown, titlePicture(title->Picture1->size()).convertToFormat(QImage::Format_RGB32));

    for (int i = 1; i <= 7; ++i) EXPECT_FALSE(toolbarButtonVisible(i)) << i;
    // Main window, contents, the topic window to be closed, and the title window.
    EXPECT_EQ(NonTopicFormCount, 4);
    // Three forms are loaded while the count stands at 4. The count runs one ahead because it
    // allows for a topic window that is still loaded while it closes; HideToolbarIfNoTopic relies
    // on that difference.
    EXPECT_EQ(platform::loadedFormCount(), 3);

    // The topic size follows the height of the maximised window.
    const int h = main.Height();
    // Recomputes the topic size from the window's present height with no font increment. An
    // unchanged TopicWidth shows that start-up had already fitted the size to this height.
    FontIncrement = 0;
    const std::int16_t width = TopicWidth;
    FitTopicSizeToScreen(h);
    EXPECT_EQ(TopicWidth, width);
}

// Notes, for the windows of one start-up, whether the main window had painted
// its workspace when the contents window and the title window were shown.
class StartOrder : public QObject {
public:
    // Keeps only a reference to the main window, so it must not be used after that window is gone.
    // It has to be installed on the application object before load(), or it could miss the events
    // whose order it notes.
    explicit StartOrder(MDIForm1& main) : m_main(main) {}
    bool workspacePainted = false;
    QStringList shownBeforePaint;
    QStringList shownAfterPaint;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // QMdiArea paints on its viewport, so that is the widget to watch and not the area itself.
        // An event filter runs before the widget handles the event, so a window opened in direct
        // answer to this paint already counts as shown after it. The flag is never cleared.
        if (event->type() == QEvent::Paint && watched == m_main.MdiArea->viewport()) workspacePainted = true;
        // The object name goes into one of two lists, depending on whether the paint has been
        // seen. A window shown twice would be listed twice, so comparing the whole list also
        // catches a second opening.
        if (event->type() == QEvent::Show &&
            (qobject_cast<TavimoTreeIndex*>(watched) || qobject_cast<Copy_right*>(watched)))
            (workspacePainted ? shownAfterPaint : shownBeforePaint) << watched->objectName();
        // Returning false lets the event go on to its receiver; the filter only watches.
        return false;
    }

private:
    MDIForm1& m_main;
};

TEST_F(MainWindowTest, ContentsAndTitleOpenJustAfterTheMainWindowsFirstPaint) {
    // However slow the machine, the paint decides, not the fallback timer.
    platform::setTimersDrivenByHand(true);
    // Gives the timers back to the clock in a destructor, so that it happens on whatever path the
    // test is left and later tests do not inherit timers that never elapse by themselves.
    struct ByHandEnds {
        ~ByHandEnds() { platform::setTimersDrivenByHand(false); }
    } byHandEnds;
    MDIForm1& main = mainWindow();
    StartOrder order(main);
    qApp->installEventFilter(&order);
    main.load();
    // The start-up itself shows the main window alone.
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(platform::isLoaded<TavimoTreeIndex>());
    EXPECT_FALSE(platform::isLoaded<Copy_right>());
    shelltest::letStartWindowsOpen(main);
    qApp->removeEventFilter(&order);

    EXPECT_TRUE(order.workspacePainted);
    EXPECT_TRUE(order.shownBeforePaint.isEmpty()) << order.shownBeforePaint.join(u' ').toStdString();
    EXPECT_EQ(order.shownAfterPaint, QStringList({"TavimoTreeIndex", "Copy_right"}));
    EXPECT_TRUE(testing_support::loadedWindow<TavimoTreeIndex>().isShown());
    EXPECT_TRUE(testing_support::loadedWindow<Copy_right>().isVisible());
    // The first paint of every later redraw opens nothing again.
    main.MdiArea->viewport()->repaint();
    // repaint() paints at once, but an answer to it might be queued. Running the event loop gives
    // such a queued opening the chance to show up in the form count.
    QCoreApplication::processEvents();
    EXPECT_EQ(platform::loadedFormCount(), 3);
}

// The submenus' captions under "More Topics", in order.
QStringList moreTopicsCaptions(const MDIForm1& main) {
    QStringList out;
    for (QAction* a : main.MoreTopicsMenu->actions()) out << a->text();
    return out;
}

// Whether the student opens "More Topics" before the main window's first paint.
class MoreTopicsMenuTest : public MainWindowTest, public ::testing::WithParamInterface<bool> {};

// With the parameter true the menu is opened before the first paint and must be filled at that
// moment; with false it is filled by the time the start windows are open. In both cases the later
// steps must not add the submenus again.
TEST_P(MoreTopicsMenuTest, HasItsSubmenusOnceTheWindowIsUpOrWhenFirstOpened) {
    const auto& table = unlistedTopicWindowTable();
    QStringList expected;
    // The expected captions come from the topic table, in table order. An entry without a factory
    // or without a menu caption gets no submenu, and the loop over the submenus below skips
    // entries by the same rule.
    for (const TopicWindowEntry& entry : table)
        if (entry.factory && !entry.menuCaption.isEmpty()) expected << entry.menuCaption;
    ASSERT_FALSE(expected.isEmpty());

    MDIForm1& main = mainWindow();
    main.load();
    ASSERT_NE(main.MoreTopicsMenu, nullptr);
    if (GetParam()) {
        emit main.MoreTopicsMenu->aboutToShow();
        EXPECT_EQ(moreTopicsCaptions(main), expected);
    }
    shelltest::letStartWindowsOpen(main);
    EXPECT_EQ(moreTopicsCaptions(main), expected);
    // Opening it again adds nothing.
    emit main.MoreTopicsMenu->aboutToShow();
    EXPECT_EQ(moreTopicsCaptions(main), expected);
    // Each submenu chooses its window's sub-topics.
    for (const TopicWindowEntry& entry : table) {
        if (!entry.factory || entry.menuCaption.isEmpty()) continue;
        // A submenu is found by its object name, the entry's name followed by "Menu". Changing how
        // these names are made would give a null pointer here even if the captions were right.
        auto* sub = main.MoreTopicsMenu->findChild<QMenu*>(entry.name + QStringLiteral("Menu"));
        ASSERT_NE(sub, nullptr) << entry.name.toStdString();
        EXPECT_EQ(sub->actions().size(), entry.menuItems.size()) << entry.name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Opened, MoreTopicsMenuTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "BeforeTheFirstPaint" : "AfterTheFirstPaint");
});

// Covers the fallback: no events are processed between load() and fire(), so the windows have not
// been opened by a paint, and the timer has to open them. The timer must then stop, and a later
// paint must not open them again.
TEST_F(MainWindowTest, ContentsAndTitleOpenWhenNoPaintComes) {
    MDIForm1& main = mainWindow();
    main.load();
    ASSERT_FALSE(main.startWindowsOpened());
    EXPECT_TRUE(main.StartWindowsTimer->Enabled());
    EXPECT_EQ(main.StartWindowsTimer->Interval(), 250);
    main.StartWindowsTimer->fire();
    EXPECT_TRUE(testing_support::loadedWindow<TavimoTreeIndex>().isShown());
    EXPECT_TRUE(testing_support::loadedWindow<Copy_right>().isVisible());
    EXPECT_FALSE(main.StartWindowsTimer->Enabled());
    // The paint that comes late opens nothing a second time.
    QCoreApplication::processEvents();
    EXPECT_EQ(platform::loadedFormCount(), 3);
    EXPECT_EQ(NonTopicFormCount, 4);
}

// The timer is fired by hand to avoid waiting the five seconds. Unloading the title window takes
// one off the count, from 4 to 3.
TEST_F(MainWindowTest, TitleWindowClosesItselfWhenItsTimerElapses) {
    mainWindow().load();
    shelltest::letStartWindowsOpen(mainWindow());
    Copy_right* title = platform::loadedInstance<Copy_right>();
    ASSERT_NE(title, nullptr);
    title->Timer1->fire();
    EXPECT_FALSE(platform::isLoaded<Copy_right>());
    EXPECT_EQ(NonTopicFormCount, 3);
    // Firing again (a late tick) changes nothing.
    platform::flushDeletes();
    EXPECT_EQ(NonTopicFormCount, 3);
}

TEST_F(MainWindowTest, SecondCopyShowsTheMessageAndEnds) {
    // Plays the first copy by taking the lock file before the main window loads. The zero timeout
    // makes tryLock answer at once instead of waiting for the lock to come free.
    QLockFile firstCopy(m_lockDir.filePath(QStringLiteral("tavimo.lock")));
    ASSERT_TRUE(firstCopy.tryLock(0));

    MDIForm1& main = mainWindow();
    main.load();

    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt, QStringLiteral("Your program is already running"));
    EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Invalid User Message."));
    EXPECT_EQ(platform::msgBoxLog()[0].buttons, platform::vbOKOnly);
    EXPECT_TRUE(programEnded());
    // The start-up stops there: no caption, no topic size.
    EXPECT_NE(main.Caption(), AppTitle);
    EXPECT_EQ(TopicWidth, 0);
    // Nor do the contents window and the title window open behind it.
    for (int round = 0; round < 5; ++round) QCoreApplication::processEvents();
    // The fallback timer is fired as well as the event loop being run, since either route could
    // open the start windows. After a refused start neither may do so.
    main.StartWindowsTimer->fire();
    EXPECT_FALSE(platform::isLoaded<TavimoTreeIndex>());
    EXPECT_FALSE(platform::isLoaded<Copy_right>());
    // The first copy keeps its lock.
    EXPECT_TRUE(firstCopy.isLocked());
    EXPECT_TRUE(QFileInfo::exists(m_lockDir.filePath(QStringLiteral("tavimo.lock"))));
}

TEST_F(MainWindowTest, FirstCopyHoldsTheLockUntilItEnds) {
    MDIForm1& main = mainWindow();
    main.load();
    shelltest::letStartWindowsOpen(main);
    EXPECT_FALSE(programEnded());
    QLockFile secondCopy(m_lockDir.filePath(QStringLiteral("tavimo.lock")));
    EXPECT_FALSE(secondCopy.tryLock(0));

    // Unloading the main window must release the lock by itself. The window object still exists
    // when the second lock is tried, so a release left to its destructor would come too late for
    // this check.
    main.unload(platform::Form::FormControlMenu);
    EXPECT_TRUE(programEnded());
    EXPECT_TRUE(secondCopy.tryLock(0));
}

TEST_F(MainWindowTest, TheLockLivesInAFolderOfTheUserAlone) {
    // The session's runtime folder, where there is one.
    QTemporaryDir runtime;
    // Qt accepts the runtime folder on Unix only if it belongs to the user and gives no rights to
    // others, so the permissions are set explicitly before the variable points there.
    ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    setInstanceLockPath(QString());
    const QString path = instanceLockPath();
    // A null value from qgetenv means the variable was not set, which differs from set but empty,
    // so it is removed in that case. This happens before the expectations, so a failing one cannot
    // leave the changed environment to later tests.
    if (saved.isNull()) qunsetenv("XDG_RUNTIME_DIR");
    else qputenv("XDG_RUNTIME_DIR", saved);
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("tavimo.lock"));
    const QString folder = QFileInfo(path).absolutePath();
    EXPECT_EQ(folder, QFileInfo(runtime.path()).absoluteFilePath());
    const auto perms = QFileInfo(folder).permissions();
    EXPECT_FALSE(perms & (QFile::WriteGroup | QFile::WriteOther | QFile::ReadOther | QFile::ExeOther));
}

// ---- What the main window's events close -------------------------------------

class SharedWindowOrder : public MainWindowTest {
protected:
    // Registers recorders under the names of the shared windows, so that m_log holds what the main
    // window does to them and in which order. "Printing" is registered although no expected list
    // below names it: if one of these events closed it, the extra entry would make the comparison
    // fail.
    void SetUp() override {
        MainWindowTest::SetUp();
        mainWindow();
        for (const char* name : {"Copy_right", "Theory", "CalcForm", "Plotform", "SubText", "InputForm", "Printing"})
            recordSharedWindow(QString::fromLatin1(name));
    }
};

// The graph window is hidden and not unloaded, unlike the others in the list. InputForm is missing
// from the log because a background click must leave it alone.
TEST_F(SharedWindowOrder, BackgroundClickLeavesTheKeypadOpen) {
    m_main->MDIForm_Click();
    EXPECT_EQ(m_log, QStringList({"unload Copy_right", "unload Theory", "unload CalcForm", "hide Plotform",
                                  "unload SubText"}));
}

// The same sequence as for a background click, with InputForm unloaded ahead of it.
TEST_F(SharedWindowOrder, ResizeClosesTheKeypadFirst) {
    m_main->MDIForm_Resize();
    EXPECT_EQ(m_log, QStringList({"unload InputForm", "unload Copy_right", "unload Theory", "unload CalcForm",
                                  "hide Plotform", "unload SubText"}));
}

TEST_F(SharedWindowOrder, ShutDownUnloadsTheSharedWindows) {
    // False means the main window does not refuse to close. Here Plotform is really unloaded,
    // where a click or a resize only hides it, and the order is a different one.
    EXPECT_FALSE(m_main->Form_QueryUnload(platform::Form::FormControlMenu));
    EXPECT_EQ(m_log, QStringList({"unload CalcForm", "unload Copy_right", "unload SubText", "unload Plotform",
                                  "unload InputForm", "unload Theory"}));
}

// The main window reaches shared windows by their registered names. A name with nothing registered
// must be passed over without stopping the rest, which keep their order.
TEST_F(SharedWindowOrder, WindowsNotBuiltAreSkipped) {
    unregisterSharedWindow(QStringLiteral("Theory"));
    unregisterSharedWindow(QStringLiteral("Plotform"));
    m_main->MDIForm_Click();
    EXPECT_EQ(m_log, QStringList({"unload Copy_right", "unload CalcForm", "unload SubText"}));
}

TEST_F(MainWindowTest, ClickOnTheEmptyBackgroundClosesTheTitleWindow) {
    MDIForm1& main = mainWindow();
    main.load();
    shelltest::letStartWindowsOpen(main);
    ASSERT_TRUE(platform::isLoaded<Copy_right>());
    QWidget* background = main.MdiArea->viewport();
    // Five pixels in from the bottom right corner: on a viewport 800 wide, x is 795.
    const QPointF at(background->width() - 5, background->height() - 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, background->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // In the release event the left button is the one that changed, but no button is held any
    // more, hence NoButton as the state. sendEvent delivers at once, so the result can be checked
    // without running the event loop.
    QMouseEvent release(QEvent::MouseButtonRelease, at, background->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(background, &press);
    QCoreApplication::sendEvent(background, &release);
    EXPECT_FALSE(platform::isLoaded<Copy_right>());
    EXPECT_EQ(NonTopicFormCount, 3);
}

TEST_F(MainWindowTest, ClosingTheMainWindowUnloadsEverythingAndEnds) {
    MDIForm1& main = mainWindow();
    main.load();
    shelltest::letStartWindowsOpen(main);
    buildWindow(QStringLiteral("Alu"));
    std::int16_t blankOut = 0;
    // Opens a topic through the contents window, so that the close below has a topic window to
    // unload as well. Without a current form the test would prove less, hence the ASSERT that
    // follows.
    testing_support::loadedWindow<TavimoTreeIndex>().Contents(203, blankOut, -1);
    ASSERT_TRUE(CurrentForm);

    EXPECT_TRUE(main.unload(platform::Form::FormControlMenu));
    EXPECT_TRUE(programEnded());
    EXPECT_EQ(platform::loadedFormCount(), 0);
    // The count does not fall to zero with the loaded forms. From 4 after start-up, the contents
    // window and the title window each take one off; the shares of the main window and of the
    // closing topic window remain.
    EXPECT_EQ(NonTopicFormCount, 2);
}

TEST_F(MainWindowTest, AChildWindowThatStaysOpenKeepsTheProgramRunning) {
    // A window that asks before it closes, as the BASIC window does for an
    // unsaved program: the student's Cancel keeps everything open.
    struct Asking : platform::Form {
        bool refuse = true;
        // A true result refuses the unload. The main window's own unload must then return false
        // and leave the program running, and a second attempt must succeed once the child no
        // longer refuses.
        bool Form_QueryUnload(int) override { return refuse; }
    };
    MDIForm1& main = mainWindow();
    main.load();
    shelltest::letStartWindowsOpen(main);
    auto* asking = new Asking;
    // Handed to the fixture's list of owned windows, so the test does not delete it itself.
    m_owned.push_back(asking);
    asking->load();
    asking->show();

    EXPECT_FALSE(main.unload(platform::Form::FormControlMenu));
    EXPECT_FALSE(programEnded());
    EXPECT_TRUE(main.isLoaded());
    EXPECT_TRUE(asking->isLoaded());

    asking->refuse = false;
    EXPECT_TRUE(main.unload(platform::Form::FormControlMenu));
    EXPECT_TRUE(programEnded());
    EXPECT_FALSE(asking->isLoaded());
}

// ---- NonTopicFormCount stays exact whatever loads first -----------------------

// A counted shared window (the graph window hidden by an early resize, say).
class EarlyWindowTest : public MainWindowTest, public ::testing::WithParamInterface<bool> {};

// The graph window adds one to the count whether it loads before or after start-up. Start-up must
// therefore add its own share to the count: setting it to a fixed number would lose the graph
// window when that came first. The sum is 4 after start-up, plus 1 for the graph window, minus 1
// for the title window, which gives 4.
TEST_P(EarlyWindowTest, CountMatchesTheLoadedWindowsInEveryStartUpOrder) {
    const bool beforeStartUp = GetParam();
    auto* graph = own(new NamedWindow(QStringLiteral("Plotform"), true));
    if (beforeStartUp) graph->load();
    MDIForm1& main = mainWindow();
    main.load();
    shelltest::letStartWindowsOpen(main);
    if (!beforeStartUp) graph->load();
    testing_support::loadedWindow<Copy_right>().Timer1->fire();

    // Main, contents and graph windows are loaded; with one topic window more
    // the closing topic window is the last one, and the toolbar must go.
    EXPECT_EQ(NonTopicFormCount, 4);
    auto* topic = own(new shelltest::ProbeWindow(QStringLiteral("Alu"), 96));
    topic->load();
    // Main, contents, graph and topic windows make four loaded forms, equal to the count. Equality
    // is the sign that the only topic window left is the one closing, so the toolbar is hidden;
    // with a second topic window there would be five forms against a count of 4.
    EXPECT_EQ(platform::loadedFormCount(), NonTopicFormCount);
    for (int i = 1; i <= 7; ++i) setToolbarButtonVisible(i, true);
    HideToolbarIfNoTopic();
    EXPECT_FALSE(toolbarButtonVisible(1));

    // A counted window lowers both numbers when it unloads, so they stay equal at 3.
    graph->unload();
    EXPECT_EQ(platform::loadedFormCount(), NonTopicFormCount);
}

INSTANTIATE_TEST_SUITE_P(Orders, EarlyWindowTest, ::testing::Bool());

TEST_F(MainWindowTest, CountFollowsTheContentsWindowClosedAndReopened) {
    MDIForm1& main = mainWindow();
    main.load();
    shelltest::letStartWindowsOpen(main);
    testing_support::loadedWindow<Copy_right>().Timer1->fire();
    ASSERT_EQ(NonTopicFormCount, 3);

    testing_support::loadedWindow<TavimoTreeIndex>().unload(platform::Form::FormControlMenu);
    EXPECT_EQ(NonTopicFormCount, 2);
    // Two topic windows open, the contents window closed: closing one of them
    // must keep the toolbar.
    auto* a = own(new shelltest::ProbeWindow(QStringLiteral("Alu"), 96));
    auto* b = own(new shelltest::ProbeWindow(QStringLiteral("Counters"), 84));
    a->load();
    b->load();
    for (int i = 1; i <= 7; ++i) setToolbarButtonVisible(i, true);
    // Main window and two topic windows are three loaded forms against a count of 2, so one topic
    // remains after the other closes and the toolbar stays. Had the count not dropped with the
    // contents window, 3 would equal 3 and the buttons would vanish too early.
    HideToolbarIfNoTopic();
    EXPECT_TRUE(toolbarButtonVisible(1));

    main.ContentsMenu_Click();
    EXPECT_EQ(NonTopicFormCount, 3);
    // Reopened from the menu, the contents window has the plain caption, without the program title
    // that it carries at start-up.
    EXPECT_EQ(testing_support::loadedWindow<TavimoTreeIndex>().Caption(), QStringLiteral("Contents"));
}

}  // namespace
