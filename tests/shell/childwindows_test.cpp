// Child windows of the main window after the student has maximised one, and
// the first click on a topic window while the notes window is shown.
#include "shelltestsupport.h"
#include "startedmainwindow.h"

#include "shell/inputform.h"
#include "shell/menucommands.h"
#include "shell/theory.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QWindow>

using namespace tavimo;
using shelltest::NamedWindow;

namespace childwindows_test {

// Exercises child windows inside a started main window. One set of tests maximises a window, then
// leaves it so, restores it or closes it, and checks that the next window opens at its own size
// and within the main window's area. The other clicks a value button of a topic window and expects
// the keypad, with the focus first on the notes and then on the main window. Move, Width and
// Height work in twips and Qt geometry in pixels, so sizes are converted with this constant, 15
// twips to a pixel. Events are processed after window changes so that geometry and focus have
// settled before they are read.
constexpr int Twips = platform::TwipsPerPixel;

class ChildWindows : public shelltest::ShellTest {
protected:
    // The main window started and standing at a size of its own, as on a desktop.
    MDIForm1& desktop() {
        MDIForm1& main = shelltest::startedMainWindow(m_main);
        // Any maximised state has to go first, so that the size set next, in pixels, is that of a
        // normal window.
        main.showNormal();
        main.setGeometry(0, 0, 1300, 950);
        QApplication::processEvents();
        return main;
    }
    // A window the student maximises, like the web page window of the Updates menu.
    NamedWindow* maximisedWindow() {
        auto* w = own(new NamedWindow(QStringLiteral("SponsorWebSite"), false));
        w->load();
        // In pixels this is 400 by 260 at (20, 20). It is set before maximising, so it is the size
        // a restore has to bring back.
        w->Move(300, 300, 6000, 3900);
        w->show();
        w->subWindow()->showMaximized();
        QApplication::processEvents();
        return w;
    }
    // The BASIC window, opened from its menu.
    platform::Form* openBasicWindow() {
        // Works through m_main, so desktop() has to run first.
        m_main->editor_Click(8);
        QApplication::processEvents();
        // If the window did not become CurrentForm, the last of the loaded forms is taken; the
        // caller checks the name.
        return CurrentForm ? CurrentForm.data() : platform::loadedForms().back();
    }
    // A failed ASSERT here leaves this helper but not the calling test. The size compared is that
    // of the whole frame, title bar included. A subwindow's geometry is relative to the viewport,
    // so it can be held against the viewport's rect without mapping.
    static void expectOwnSizeInside(const platform::Form& w, const QSize& ownPixels) {
        const QMdiSubWindow* sub = w.subWindow();
        ASSERT_NE(sub, nullptr);
        EXPECT_FALSE(sub->isMaximized());
        EXPECT_EQ(sub->size(), ownPixels);
        const QRect area = sub->mdiArea()->viewport()->rect();
        EXPECT_TRUE(area.contains(sub->geometry())) << "frame " << sub->geometry().x() << ',' << sub->geometry().y()
                                                    << ' ' << sub->width() << 'x' << sub->height() << " in "
                                                    << area.width() << 'x' << area.height();
    }
};

enum class After { StillShown, Restored, Closed };

struct MaximisedCase {
    const char* name;
    After after;
};

// ChildWindows already brings the test base class, so the parameter comes from WithParamInterface;
// TestWithParam would add a second one.
class AfterAMaximisedWindow : public ChildWindows, public ::testing::WithParamInterface<MaximisedCase> {};

TEST_P(AfterAMaximisedWindow, TheBasicWindowOpensAtItsOwnSizeInsideTheMainWindow) {
    desktop();
    NamedWindow* web = maximisedWindow();
    switch (GetParam().after) {
    // By default QMdiArea maximises the next subwindow activated while the active one is
    // maximised, so this case needs the new window to resist that.
    case After::StillShown: break;
    case After::Restored: web->subWindow()->showNormal(); break;
    case After::Closed: web->unload(); break;
    }
    QApplication::processEvents();
    platform::Form* basic = openBasicWindow();
    ASSERT_NE(basic, nullptr);
    ASSERT_EQ(basic->objectName(), QStringLiteral("Programming"));
    expectOwnSizeInside(*basic, QSize(basic->Width() / Twips, basic->Height() / Twips));
    // The size checked above comes from the window itself, so a fixed figure is needed too: 14235
    // twips are 949 pixels.
    EXPECT_EQ(basic->Width(), 14235);
}

TEST_P(AfterAMaximisedWindow, ALaterChildWindowKeepsItsOwnSizeAndComesInside) {
    desktop();
    NamedWindow* web = maximisedWindow();
    switch (GetParam().after) {
    case After::StillShown: break;
    case After::Restored: web->subWindow()->showNormal(); break;
    case After::Closed: web->unload(); break;
    }
    QApplication::processEvents();
    // Asked for a place that reaches past the right and bottom edges.
    auto* later = own(new NamedWindow(QStringLiteral("GraphEditor"), false));
    later->load();
    // At (1200, 800) a frame of 450 by 300 would reach to (1650, 1100), beyond the main window's
    // 1300 by 950. The place has to give way, not the size.
    later->Move(1200 * Twips, 800 * Twips, 450 * Twips, 300 * Twips);
    later->show();
    QApplication::processEvents();
    expectOwnSizeInside(*later, QSize(450, 300));
    EXPECT_EQ(later->Width(), 450 * Twips);
    EXPECT_EQ(later->Height(), 300 * Twips);
}

INSTANTIATE_TEST_SUITE_P(Desktop, AfterAMaximisedWindow,
                         ::testing::Values(MaximisedCase{"StillShown", After::StillShown},
                                           MaximisedCase{"Restored", After::Restored},
                                           MaximisedCase{"Closed", After::Closed}),
                         [](const ::testing::TestParamInfo<MaximisedCase>& info) { return std::string(info.param.name); });

TEST_F(ChildWindows, AMaximisedWindowKeepsItsOwnSizeForTheRestore) {
    desktop();
    NamedWindow* web = maximisedWindow();
    // While maximised it still reports, and keeps, its own size and place.
    EXPECT_EQ(web->Width(), 6000);
    EXPECT_EQ(web->Height(), 3900);
    EXPECT_EQ(web->Left(), 300);
    // Divided by 15 this gives (40, 30) and 500 by 300, the geometry expected after the restore.
    web->Move(600, 450, 7500, 4500);
    EXPECT_TRUE(web->subWindow()->isMaximized()) << "a size set while maximised waits for the restore";
    web->subWindow()->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(web->subWindow()->geometry(), QRect(40, 30, 500, 300));
    EXPECT_EQ(web->Width(), 7500);
}

// ---- The first click while the notes window is shown ---------------------------------------

TEST_F(ChildWindows, FirstClickOnAValueButtonOpensTheKeypadWhileTheNotesAreShown) {
    MDIForm1& main = desktop();
    TopicFrameOptions options;
    options.title = QStringLiteral("BINARY NUMBERS");
    options.valueButtons = 1;
    shelltest::ProbeWindow* topic = probe(QStringLiteral("BinaryNumbers"), options);
    topic->SelectButton(0).setText(QStringLiteral("Integer <= 255"));
    InputHeading = QStringLiteral("Positive Integer No.");
    topic->setFocusToWindow();
    main.activateWindow();
    QApplication::processEvents();
    // Without the focus on the main window here, the later move to the notes and back would prove
    // nothing.
    ASSERT_EQ(QGuiApplication::focusWindow(), main.windowHandle());

    // The student shows the notes: they become the active window.
    Theory& notes = platform::instance<Theory>();
    notes.show();
    QApplication::processEvents();
    ASSERT_EQ(QGuiApplication::focusWindow(), notes.windowHandle());

    // One click on the value button; the window system makes the main window
    // active for that click.
    topic->SelectButton(0).click();
    main.activateWindow();
    QApplication::processEvents();

    InputForm* pad = platform::loadedInstance<InputForm>();
    ASSERT_NE(pad, nullptr) << "the first click opens the keypad";
    EXPECT_TRUE(pad->isShown());
    EXPECT_EQ(QGuiApplication::focusWindow(), pad->windowHandle());
    EXPECT_EQ(pad->Input_Value_Box->title(), QStringLiteral("Integer <= 255"));
    QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    // Sent straight to the input field, so the typing does not depend on which widget has the
    // focus.
    QApplication::sendEvent(pad->InputValue, &seven);
    pad->OK->click();
    EXPECT_EQ(topic->InputLabel(0).text(), QStringLiteral("7"));
}

TEST_F(ChildWindows, ClickWhileTheMainWindowIsActiveOpensTheKeypadAtOnce) {
    MDIForm1& main = desktop();
    TopicFrameOptions options;
    options.title = QStringLiteral("BINARY NUMBERS");
    options.valueButtons = 1;
    shelltest::ProbeWindow* topic = probe(QStringLiteral("BinaryNumbers"), options);
    main.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QGuiApplication::focusWindow(), main.windowHandle());
    topic->SelectButton(0).click();
    // No events are processed after the click, so the keypad has to be loaded within the click
    // itself.
    EXPECT_TRUE(platform::isLoaded<InputForm>());
}

}  // namespace
