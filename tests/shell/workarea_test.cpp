// Every window opens inside the work area: the editors and the BASIC window
// wholly inside the main window's window area, as the student opens them from
// the menu (and again on a second opening), and the notes, calculations,
// graph and keypad windows of a page wholly on the screen, title bar
// included; on screens of two sizes, whole or less a task bar.
#include "shelltestsupport.h"
#include "screenfixture.h"

#include "platform/boxes.h"
#include "shell/calcform.h"
#include "shell/menucommands.h"
#include "shell/plotform.h"
#include "shell/sharedwindows.h"
#include "shell/theory.h"
#include "shell/toolbarcommand.h"
#include "tests/common/printqstring.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <functional>
#include <string>

using namespace tavimo;

namespace workarea_test {

using Screen = shelltest::ScreenSize;
using shelltest::describeRect;

// Screens of 1440 x 900 and 1024 x 768 pixels, whole or less a task bar of
// 40 pixels at the foot.
const Screen Screens[] = {
    {"Wide", QRect(0, 0, 1440, 900)},
    {"WideWithTaskBar", QRect(0, 0, 1440, 860)},
    {"Small", QRect(0, 0, 1024, 768)},
    {"SmallWithTaskBar", QRect(0, 0, 1024, 728)},
};

struct EditorCase {
    Screen screen;
    EditorWindowEntry editor;
};

std::vector<EditorCase> editorCases() {
    std::vector<EditorCase> out;
    for (const Screen& s : Screens)
        for (const EditorWindowEntry& e : editorWindowTable()) out.push_back({s, {e.menuIndex, e.name, {}}});
    return out;
}

class EditorOpens : public shelltest::ShellTest, public ::testing::WithParamInterface<EditorCase> {
protected:
    void TearDown() override {
        platform::setScreenAreaHandler({});
        ShellTest::TearDown();
    }

    MDIForm1& started(const QRect& area) { return shelltest::startedOnScreen(m_main, area); }
};

TEST_P(EditorOpens, WhollyInsideTheWindowArea) {
    MDIForm1& main = started(GetParam().screen.area);
    const EditorWindowEntry* entry = editorWindowForMenu(GetParam().editor.menuIndex);
    ASSERT_TRUE(entry && entry->factory) << "the editor is built";
    for (int opening : {1, 2}) {
        SCOPED_TRACE(opening == 1 ? "first opening" : "opened again");
        main.editor_Click(entry->menuIndex);
        QApplication::processEvents();
        platform::Form* window = entry->factory();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->subWindow(), nullptr);
        const QRect placed = window->subWindow()->geometry();
        const QRect area(QPoint(0, 0), main.MdiArea->viewport()->size());
        EXPECT_TRUE(area.contains(placed)) << describeRect(placed) << " in the window area " << describeRect(area);
        // The student goes to the contents and back.
        platform::instance<TavimoTreeIndex>().setFocusToWindow();
        QApplication::processEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, EditorOpens, ::testing::ValuesIn(editorCases()), [](const auto& info) {
    return std::string(info.param.screen.name) + info.param.editor.name.toStdString();
});

// ---- The windows a page opens beside it ----------------------------------------

struct PageWindowsCase {
    Screen screen;
    int position;
    int windows;  // of the four, how many the page opens at least
};

std::vector<PageWindowsCase> pageWindowsCases() {
    std::vector<PageWindowsCase> out;
    // A page with notes, and one with notes, calculations, a graph and values.
    for (const Screen& s : Screens)
        for (auto [position, windows] : {std::pair{37, 1}, std::pair{100, 4}}) out.push_back({s, position, windows});
    return out;
}

class PageWindowsOpen : public shelltest::ShellTest, public ::testing::WithParamInterface<PageWindowsCase> {
protected:
    void TearDown() override {
        platform::setScreenAreaHandler({});
        ShellTest::TearDown();
        // The shared windows the page opened are forgotten with it, so that
        // a later case counts only the windows it loads itself.
        for (const char* name : {"Theory", "CalcForm", "Plotform", "InputForm"})
            tavimo::unregisterSharedWindow(QString::fromLatin1(name));
    }

    // The window's outer rectangle, title bar included: where the desktop has
    // drawn no frame, a title bar and borders are allowed for round it.
    static QRect outerOf(const QWidget& w) {
        const QRect outer = w.frameGeometry();
        if (outer != w.geometry()) return outer;
        return outer.marginsAdded(QMargins(8, 40, 8, 8));
    }
};

TEST_P(PageWindowsOpen, WhollyOnTheScreen) {
    const QRect screen = GetParam().screen.area;
    shelltest::startedOnScreen(m_main, screen);
    auto& contents = platform::instance<TavimoTreeIndex>();
    contents.TreeView1_NodeClick(contents.node(GetParam().position - 1));
    QApplication::processEvents();
    auto* w = qobject_cast<TopicWindow*>(CurrentForm.data());
    ASSERT_NE(w, nullptr);

    struct Opened {
        const char* name;
        std::function<void()> open;
        std::function<QWidget*()> window;
    };
    const Opened windows[] = {
        {"notes", [] { RunToolbarCommand(3); }, []() -> QWidget* { return platform::loadedInstance<Theory>(); }},
        {"calculations", [] { RunToolbarCommand(4); },
         []() -> QWidget* { return platform::loadedInstance<CalcForm>(); }},
        {"graph", [] { RunToolbarCommand(5); }, []() -> QWidget* { return platform::loadedInstance<Plotform>(); }},
        {"keypad", [w] { platform::ignoreErrors([w] { w->SelectButton(0).click(); }); },
         []() -> QWidget* { return platform::loadedInstance<InputForm>(); }},
    };
    int shown = 0;
    for (const Opened& o : windows) {
        SCOPED_TRACE(o.name);
        o.open();
        QApplication::processEvents();
        QWidget* opened = o.window();
        if (!opened || !opened->isVisible()) continue;
        ++shown;
        EXPECT_TRUE(screen.contains(outerOf(*opened))) << describeRect(outerOf(*opened));
        CurrentForm = w;
    }
    EXPECT_GE(shown, GetParam().windows);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageWindowsOpen, ::testing::ValuesIn(pageWindowsCases()), [](const auto& info) {
    return std::string(info.param.screen.name) + "Page" + std::to_string(info.param.position);
});

}  // namespace workarea_test
