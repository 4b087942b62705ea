// The main window's behaviour around the topic windows, in the running
// program: a double-click on a search result, the toolbar row, cascading many
// windows, closing the title window, and the keyboard's way through a window.
#include "platform/form.h"
#include "shell/copy_right.h"
#include "shell/inputform.h"
#include "shell/mdiform1.h"
#include "shell/shellstate.h"
#include "shell/subtext.h"
#include "shell/tavimotreeindex.h"
#include "shell/topictable.h"
#include "shell/topicwindow.h"
#include "tests/tools/liveview/livefixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolBar>
#include <cmath>

using namespace tavimo;
using tavimo::snapshot::LiveSession;

namespace shellbehaviour_test {

// The centre is in whole pixels, so the difference between two such centres can be added to a
// window's position without rounding.
QPoint globalCentre(const QWidget& w) { return w.mapToGlobal(w.rect().center()); }

// A mouse event as the platform gives it, at a global point and a time (ms).
void sendMouse(QWidget* target, QEvent::Type type, const QPoint& global, quint64 time) {
    // The local point is derived from the global one, so the two positions in the event agree
    // wherever the target lies at that moment.
    const QPointF local = target->mapFromGlobal(QPointF(global));
    // Qt leaves the button that has just gone up out of the held buttons, so a release reports
    // none while a press or double-click reports the left one.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, local, QPointF(global), Qt::LeftButton, held, Qt::NoModifier);
    // The time comes from the caller, so a case can put two clicks 120 ms apart without waiting
    // for them to pass.
    e.setTimestamp(time);
    // Delivery is synchronous: the target's handlers have run when this returns, so the event can
    // live on the stack.
    QApplication::sendEvent(target, &e);
}

// Sends a press and then a release straight to the target, whichever widget has the focus. The
// target must outlive the press, because the release goes to the same pointer. A printable
// character may be sent as key 0 with its text, which is what a text box inserts.
void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &up);
}

// ---- A double-click on a search result --------------------------------------------

struct SecondClick {
    // Becomes the suffix of the test's name, so it must be unique in the list and made of letters,
    // digits or underscores.
    const char* name;
    int afterMs;      // after the first click's release ...
    // When true, the interval Qt reports at run time is added to afterMs, so the cases on either
    // side of the limit follow the system's setting.
    bool pastDoubleClickTime;  // ... and the double-click time
    int awayPixels;   // from the first click
    // The expected result for both MouseDown and Click on the page's picture.
    bool reachesTheWindow;
};

// The parameterised cases and the TEST_F case below run as two suites, each with a session of its
// own. GetParam() may only be called in the parameterised ones.
class DoubleClickOnResult : public livetest::LiveSuite, public ::testing::WithParamInterface<SecondClick> {};

// Clicks a search result, slides the opened page under the pointer, and sends the second click to
// the page's picture. The counters on that picture tell whether the click got through.
TEST_P(DoubleClickOnResult, TheSecondClickOfTheDoubleClickReachesNoWindow) {
    const SecondClick& c = GetParam();
    session().showContents();
    TavimoTreeIndex* contents = session().contents();
    ASSERT_NE(contents, nullptr);
    session().activate(*contents);
    contents->Text1->clear();
    contents->Text1->setFocus();
    // The topic is typed one character at a time as key events, so the search box sees it as
    // keyboard input and not as one change of its text.
    for (QChar ch : QStringLiteral("System Flowcharting")) pressKey(contents->Text1, 0, Qt::NoModifier, QString(ch));
    LiveSession::settle();
    QListWidgetItem* result = nullptr;
    for (int i = 0; i < contents->List1->count(); ++i)
        if (contents->List1->item(i)->text() == u"System Flowcharting") result = contents->List1->item(i);
    ASSERT_NE(result, nullptr) << "the search lists the topic";

    QWidget* list = contents->List1->viewport();
    // visualItemRect() gives viewport coordinates, so the viewport and not the list widget has to
    // do the mapping.
    const QPoint at = list->mapToGlobal(contents->List1->visualItemRect(result).center());
    const quint64 t0 = 50000;
    sendMouse(list, QEvent::MouseButtonPress, at, t0);
    sendMouse(list, QEvent::MouseButtonRelease, at, t0 + 60);
    // Nothing settles between the release and this check, so the page must have become the current
    // form while the two events were being delivered. The cast gives null for a form of another
    // kind, which the next check catches.
    auto* w = qobject_cast<TopicWindow*>(CurrentForm.data());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Caption().contains(QStringLiteral("System Flowcharting"))) << qPrintable(w->Caption());

    // The window opened under the pointer: its picture lies where the first click was.
    QWidget* picture = w->Picture1;
    // Moves the window by the gap between the two points: with the click at (500,300) and the
    // picture's centre at (460,320), it shifts by (40,-20). A difference is the same in global and
    // parent coordinates, so it can be added to pos().
    w->subWindow()->move(w->subWindow()->pos() + (at - globalCentre(*picture)));
    LiveSession::settle();
    ASSERT_EQ(globalCentre(*picture), at);

    int downs = 0;
    int clicks = 0;
    // Declared after the counters, so it is destroyed before them and takes the connections with
    // it. The session goes on after this case, and a later signal would otherwise write to locals
    // that are gone.
    QObject counting;  // the counts end with this case
    QObject::connect(w->Picture1, &platform::PictureBox::MouseDown, &counting, [&] { ++downs; });
    QObject::connect(w->Picture1, &platform::PictureBox::Click, &counting, [&] { ++clicks; });
    const size_t drawnBefore = w->Picture1->drawn().size();
    const QPoint second = at + QPoint(c.awayPixels, 0);
    // The gap runs from the first release. If the interval is 400 ms, the row with 0 gives exactly
    // 400 and the row with 1 gives 401, one step past the limit.
    const int after = c.afterMs + (c.pastDoubleClickTime ? QApplication::doubleClickInterval() : 0);
    // For a gap of 120 ms this is 50000 + 60 + 120 = 50180.
    const quint64 t1 = t0 + 60 + static_cast<quint64>(after);
    // The press and the double-click event carry the same time and place, and in the cases that
    // expect silence neither may raise a signal.
    sendMouse(picture, QEvent::MouseButtonPress, second, t1);
    sendMouse(picture, QEvent::MouseButtonDblClick, second, t1);
    sendMouse(picture, QEvent::MouseButtonRelease, second, t1 + 50);
    LiveSession::settle();

    // Only zero or more than zero matters here, since the press and the double-click event might
    // both be counted.
    EXPECT_EQ(downs > 0, c.reachesTheWindow);
    EXPECT_EQ(clicks > 0, c.reachesTheWindow);
    if (!c.reachesTheWindow) {
        EXPECT_EQ(w->Picture1->drawn().size(), drawnBefore) << "nothing was clicked on the page";
        EXPECT_EQ(platform::loadedInstance<SubText>(), nullptr) << "no explanation opened";
    }
    // Whatever came of it, the next click is the student's own.
    const int downsBefore = downs;
    // A plain click 5000 ms later must add exactly one MouseDown, so a guard that stayed armed
    // after the second click would show up here.
    sendMouse(picture, QEvent::MouseButtonPress, at, t1 + 5000);
    sendMouse(picture, QEvent::MouseButtonRelease, at, t1 + 5060);
    LiveSession::settle();
    EXPECT_EQ(downs, downsBefore + 1);
    // That last click may have opened an explanation. It is unloaded because the next case shares
    // the session and may check that none is loaded.
    if (auto* pop = platform::loadedInstance<SubText>()) pop->unload();
    session().showContents();
}

// The first two rows must be swallowed and the last two must arrive. A click exactly at the limit
// and 1 pixel away still belongs to the double-click; one past the limit, or 60 pixels away in
// good time, does not.
INSTANTIATE_TEST_SUITE_P(
    Clicks, DoubleClickOnResult,
    ::testing::Values(SecondClick{"WithinTheDoubleClickTime", 120, false, 0, false},
                      SecondClick{"AtTheEndOfTheDoubleClickTime", 0, true, 1, false},
                      SecondClick{"AfterTheDoubleClickTime", 1, true, 0, true},
                      SecondClick{"FarFromTheFirstClick", 120, false, 60, true}),
    [](const ::testing::TestParamInfo<SecondClick>& info) { return std::string(info.param.name); });

// The result list itself: the first click of a double-click opens the window
// (arming the guard), the second one, on the list, opens nothing again.
TEST_F(DoubleClickOnResult, ASecondClickOnTheListOpensTheTopicOnlyOnce) {
    session().showContents();
    TavimoTreeIndex* contents = session().contents();
    ASSERT_NE(contents, nullptr);
    contents->Text1->setText(QStringLiteral("Local Area Networks"));
    LiveSession::settle();
    ASSERT_GE(contents->List1->count(), 1);
    QListWidgetItem* result = contents->List1->item(0);
    QWidget* list = contents->List1->viewport();
    const QPoint at = list->mapToGlobal(contents->List1->visualItemRect(result).center());
    sendMouse(list, QEvent::MouseButtonPress, at, 90000);
    sendMouse(list, QEvent::MouseButtonRelease, at, 90050);
    auto* w = qobject_cast<TopicWindow*>(CurrentForm.data());
    ASSERT_NE(w, nullptr);
    const size_t drawn = w->Picture1->drawn().size();
    // A marker set after the first click: if the second one opened the result again, the position
    // would no longer be 0.
    ContentsPosition = 0;
    // The second press comes 100 ms after the release at 90050 and at the same point, but goes to
    // the list itself and not to the opened page.
    sendMouse(list, QEvent::MouseButtonPress, at, 90150);
    sendMouse(list, QEvent::MouseButtonDblClick, at, 90150);
    sendMouse(list, QEvent::MouseButtonRelease, at, 90200);
    LiveSession::settle();
    EXPECT_EQ(ContentsPosition, 0) << "the second click opened the result again";
    EXPECT_EQ(w->Picture1->drawn().size(), drawn);
}

// ---- The toolbar row ----------------------------------------------------------------

class ToolbarRow : public livetest::LiveSuite {};

TEST_F(ToolbarRow, TheWorkspaceStaysPutWhenEveryButtonIsHidden) {
    MDIForm1& main = session().mainWindow();
    // Measured afresh at each call, in the main window's coordinates, so the readings before and
    // after a change can be compared.
    const auto workspaceTop = [&] { return main.MdiArea->mapTo(&main, QPoint(0, 0)).y(); };
    QString why;
    TopicWindow* w = session().openPosition(10, &why);
    ASSERT_NE(w, nullptr) << qPrintable(why);
    // At least one button must be visible first, or hiding them later would prove nothing about
    // the row keeping its height.
    bool anyShown = false;
    for (int i = 1; i <= 7; ++i) anyShown = anyShown || main.toolbarButton(i)->isVisible();
    ASSERT_TRUE(anyShown);
    const int withButtons = workspaceTop();
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1: with a menu bar
    // ending at row 19 and the workspace at 48, the gap is 48 - 19 - 1 = 28, which is also 420 /
    // 15.
    const int rowHeight = withButtons - main.MenuBar->geometry().bottom() - 1;
    const QPoint windowAt = w->frame()->mapTo(&main, QPoint(0, 0));

    session().showContents();  // the contents window hides every button
    for (int i = 1; i <= 7; ++i) ASSERT_FALSE(main.toolbarButton(i)->isVisible()) << "button " << i;
    EXPECT_EQ(workspaceTop(), withButtons);
    EXPECT_EQ(w->frame()->mapTo(&main, QPoint(0, 0)), windowAt) << "the topic window did not move";

    session().activate(*w);
    EXPECT_EQ(workspaceTop(), withButtons);
    EXPECT_EQ(rowHeight, 420 / 15) << "the row is 420 twips high";
}

// ---- Cascading many windows ------------------------------------------------------

class ManyWindows : public livetest::LiveSuite {};

TEST_F(ManyWindows, CascadedWindowsCanAllBeScrolledIntoView) {
    MDIForm1& main = session().mainWindow();
    // The first position of twelve windows.
    std::vector<int> firsts;
    // Entries without a factory have no window to open and are passed over; the first twelve
    // others are taken in table order.
    for (const TopicWindowEntry& e : topicWindowTable())
        if (e.factory && firsts.size() < 12) firsts.push_back(e.firstPos);
    ASSERT_EQ(firsts.size(), 12u);
    for (int p : firsts) ASSERT_NE(session().openPosition(p), nullptr) << p;
    main.CasWindows(2)->trigger();
    LiveSession::settle();

    QMdiArea* area = main.MdiArea;
    QScrollBar* down = area->verticalScrollBar();
    QScrollBar* across = area->horizontalScrollBar();
    // Read after the cascade has settled, because scroll bars that appear make the viewport
    // smaller.
    const QSize view = area->viewport()->size();
    int shown = 0;
    for (QMdiSubWindow* sub : area->subWindowList()) {
        if (!sub->isVisible()) continue;
        ++shown;
        SCOPED_TRACE(qPrintable(sub->windowTitle()));
        // Scrolled as far as it goes towards the window's far corner, the
        // whole window is in view (or the area's width or height, when it is larger).
        down->setValue(down->maximum());
        across->setValue(across->maximum());
        LiveSession::settle();
        const QRect far = sub->geometry();
        EXPECT_LE(far.bottom(), std::max(view.height() - 1, far.top() + view.height() - 1));
        EXPECT_LE(far.right(), std::max(view.width() - 1, far.left() + view.width() - 1));
        down->setValue(down->minimum());
        across->setValue(across->minimum());
        LiveSession::settle();
        // QMdiArea scrolls by moving its subwindows, so geometry() changes with the bars and has
        // to be read again after each scroll. At the minimum, no window may start above or left of
        // the view.
        const QRect near = sub->geometry();
        EXPECT_GE(near.top(), 0);
        EXPECT_GE(near.left(), 0);
    }
    // A lower bound, because the session may hold other visible windows besides the twelve.
    EXPECT_GE(shown, 12);
}

// ---- The title window --------------------------------------------------------------

enum class Closing { EscapeInTheMaximisedWindow, EscapeInTheMainWindow, ClickOnThePicture, ClickOnTheFrame };

struct TitleCase {
    const char* name;
    Closing how;
};

// The cases share one session, so each must leave the page's window as the next expects to find
// it.
class TitleWindow : public livetest::LiveSuite, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleWindow, ClosesOnAClickOnItselfOrOnEscapeWhileAWindowIsMaximised) {
    MDIForm1& main = session().mainWindow();
    TopicWindow* w = session().openPosition(10);
    ASSERT_NE(w, nullptr);
    // A window maximised in the main window leaves no background to click.
    w->subWindow()->showMaximized();
    LiveSession::settle();
    main.CasWindows(4)->trigger();  // Window > About
    LiveSession::settle();
    Copy_right* title = platform::loadedInstance<Copy_right>();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->isVisible());
    // With the timer running, the window might close by itself and the case would pass without the
    // key or click having done anything.
    ASSERT_FALSE(title->Timer1->Enabled()) << "the About window stays until it is closed";

    switch (GetParam().how) {
    // Both Escape cases send the key to a widget other than the title window, which must close all
    // the same.
    case Closing::EscapeInTheMaximisedWindow: pressKey(w->Picture1, Qt::Key_Escape); break;
    case Closing::EscapeInTheMainWindow: pressKey(main.MdiArea, Qt::Key_Escape); break;
    case Closing::ClickOnThePicture: {
        const QPoint at = globalCentre(*title->Picture1);
        sendMouse(title->Picture1, QEvent::MouseButtonPress, at, 1000);
        sendMouse(title->Picture1, QEvent::MouseButtonRelease, at, 1050);
        break;
    }
    case Closing::ClickOnTheFrame: {
        // One pixel inside the window's corner, and sent to the window itself instead of its
        // picture.
        const QPoint at = title->mapToGlobal(QPoint(1, 1));
        sendMouse(title, QEvent::MouseButtonPress, at, 1000);
        sendMouse(title, QEvent::MouseButtonRelease, at, 1050);
        break;
    }
    }
    LiveSession::settle();
    // The window must be unloaded, not merely hidden.
    EXPECT_EQ(platform::loadedInstance<Copy_right>(), nullptr);
    w->subWindow()->showNormal();
    LiveSession::settle();
}

INSTANTIATE_TEST_SUITE_P(Ways, TitleWindow,
                         ::testing::Values(TitleCase{"EscapeInTheMaximisedWindow", Closing::EscapeInTheMaximisedWindow},
                                           TitleCase{"EscapeInTheMainWindow", Closing::EscapeInTheMainWindow},
                                           TitleCase{"ClickOnThePicture", Closing::ClickOnThePicture},
                                           TitleCase{"ClickOnTheFrame", Closing::ClickOnTheFrame}),
                         [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

// Keys meant for other windows pass while no title window is shown.
TEST_F(TitleWindow, EscapeWithoutTheTitleWindowIsLeftToTheWindowThatHasIt) {
    ASSERT_EQ(platform::loadedInstance<Copy_right>(), nullptr);
    TopicWindow* w = session().openPosition(10);
    ASSERT_NE(w, nullptr);
    w->SelectButton(0).click();
    LiveSession::settle();
    InputForm* pad = platform::loadedInstance<InputForm>();
    if (!pad) GTEST_SKIP() << "the page has no value to enter";
    pad->InputValue->setFocus();
    pressKey(pad->InputValue, Qt::Key_Escape);
    LiveSession::settle();
    EXPECT_EQ(platform::loadedInstance<Copy_right>(), nullptr);
    // The keypad is looked up again instead of using pad, because Escape may already have closed
    // it.
    if (auto* open = platform::loadedInstance<InputForm>()) open->Cancel->click();
}

}  // namespace shellbehaviour_test
