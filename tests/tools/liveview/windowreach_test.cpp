// A window chosen from the Window menu can be reached: with many windows
// cascaded past the workspace's edge, whatever was in front before (nothing,
// the maximised web page window, a topic window the student maximised), each
// button of the chosen window can be scrolled into view and clicked.
//
// The web page window holds a stand-in browser here; built with
// TAVIMO_WEBPAGE_MODULE_DIR (the browser tests) it loads the real module.
#include "shell/mdiform1.h"
#include "shell/topictable.h"
#include "shell/topicwindow.h"
#include "shell/webpage/sponsorwebsite.h"
#include "shell/webpage/webpagemodule.h"
#include "tests/tools/liveview/livefixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <vector>

#if defined(TAVIMO_WEBPAGE_MODULE_DIR) && defined(__SANITIZE_ADDRESS__)
// The browser engine frees some of its own objects with a sized delete of
// another size (see tests/shell/webpage); that one check stays off here.
extern "C" __attribute__((no_sanitize_address, used, visibility("default"))) const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
#endif

using namespace tavimo;
using tavimo::snapshot::LiveSession;

namespace windowreach_test {

// Windows cascaded: more than the workspace holds without scrolling.
constexpr size_t CascadedWindows = 13;

#if !defined(TAVIMO_WEBPAGE_MODULE_DIR)
// A browser that shows nothing: the web page window's frame is what counts.
class StandInBrowser : public QWidget, public WebBrowserControl {
public:
    explicit StandInBrowser(QWidget* parent) : QWidget(parent) {}
    QWidget* widget() override { return this; }
    void Navigate(const QString&) override {}
    void GoBack() override {}
    void GoForward() override {}
    QString LocationURL() const override { return {}; }
};

class StandInModule : public WebPageModule {
public:
    WebBrowserControl* createBrowser(QWidget* parent, WebBrowserEvents*) override {
        return new StandInBrowser(parent);
    }
};
#endif

std::vector<QAbstractButton*> shownButtons(const TopicWindow& w) {
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
        if (b->isVisible()) buttons.push_back(b);
    return buttons;
}

enum class Before { Nothing, WebPageWindow, MaximisedTopicWindow };

struct ReachCase {
    const char* name;
    Before before;  // what comes to the front before each choice
};

class WindowMenuChoice : public livetest::LiveSuite, public ::testing::WithParamInterface<ReachCase> {
public:
    static void SetUpTestSuite() {
#if defined(TAVIMO_WEBPAGE_MODULE_DIR)
        setWebPageModuleFolder(QStringLiteral(TAVIMO_WEBPAGE_MODULE_DIR));
#else
        setWebPageModule(&s_module);
#endif
        // Nothing leaves the machine.
        setWebAddresses(QStringLiteral("http://127.0.0.1:9/home.html"), QStringLiteral("http://127.0.0.1:9/updates.html"));
        LiveSuite::SetUpTestSuite();
    }
    static void TearDownTestSuite() {
        LiveSuite::TearDownTestSuite();
        setWebAddresses(QString(), QString());
        setWebPageModule(nullptr);
        setWebPageModuleFolder(QString());
    }

protected:
    // The window of a contents group, open on its first page that shows
    // buttons; null when none of its first pages does.
    static TopicWindow* openWithButtons(const TopicWindowEntry& group) {
        constexpr int PagesTried = 6;
        for (int p = group.firstPos; p <= std::min<int>(group.lastPos, group.firstPos + PagesTried - 1); ++p) {
            TopicWindow* w = session().openPosition(p);
            if (w && !shownButtons(*w).empty()) return w;
        }
        return nullptr;
    }

private:
#if !defined(TAVIMO_WEBPAGE_MODULE_DIR)
    static inline StandInModule s_module;
#endif
};

void click(QWidget* target, const QPoint& at) {
    const QPointF global = target->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Opens the Window menu with a click on its title and clicks the item that
// names `window`; false when the menu does not list it.
bool chooseFromWindowMenu(MDIForm1& main, const TopicWindow& window) {
    click(main.MenuBar, main.MenuBar->actionGeometry(main.WinMenu->menuAction()).center());
    LiveSession::settle();
    if (!main.WinMenu->isVisible()) return false;
    QAction* item = nullptr;
    int n = 0;
    for (QAction* a : main.WinMenu->actions()) {
        // The list of open windows follows the fixed items: "1 caption", "2 caption", ...
        if (!a->isCheckable()) continue;
        ++n;
        if (a->text() == QStringLiteral("%1 %2").arg(n).arg(window.Caption())) item = a;
    }
    if (item) click(main.WinMenu, main.WinMenu->actionGeometry(item).center());
    else main.WinMenu->hide();
    LiveSession::settle();
    return item != nullptr;
}

// The scroll value along one direction that shows [first, last] (viewport
// coordinates at the bar's present value) in a view of `size`; -1 when the
// bar's range cannot reach it.
int valueShowing(const QScrollBar& bar, int first, int last, int size) {
    const int lowest = std::max(bar.minimum(), bar.value() + last - (size - 1));
    return lowest <= std::min(bar.maximum(), bar.value() + first) ? lowest : -1;
}

void scrollHome(QMdiArea& area) {
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->minimum());
    area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->minimum());
    LiveSession::settle();
}

// Scrolls the workspace until the button is in view and checks that a click
// there lands on it (the window lies in front of every other).
void expectReachable(QMdiArea& area, QAbstractButton& button) {
    SCOPED_TRACE(qPrintable(QStringLiteral("button \"%1\"").arg(button.text())));
    QWidget* view = area.viewport();
    const QRect at(button.mapTo(view, QPoint(0, 0)), button.size());
    const int down = valueShowing(*area.verticalScrollBar(), at.top(), at.bottom(), view->height());
    const int across = valueShowing(*area.horizontalScrollBar(), at.left(), at.right(), view->width());
    ASSERT_GE(down, 0) << "below the workspace's reach: bottom " << at.bottom() << ", view " << view->height()
                       << ", scroll range up to " << area.verticalScrollBar()->maximum();
    ASSERT_GE(across, 0) << "right of the workspace's reach: right " << at.right() << ", view " << view->width()
                         << ", scroll range up to " << area.horizontalScrollBar()->maximum();
    area.verticalScrollBar()->setValue(down);
    area.horizontalScrollBar()->setValue(across);
    LiveSession::settle();
    const QRect shown(button.mapTo(view, QPoint(0, 0)), button.size());
    EXPECT_TRUE(view->rect().contains(shown)) << "scrolled to it, the button is still out of view";
    QWidget* under = view->childAt(shown.center());
    EXPECT_TRUE(under == &button || button.isAncestorOf(under)) << "another window covers the button";
}

TEST_P(WindowMenuChoice, EveryButtonOfTheChosenWindowCanBeReached) {
    MDIForm1& main = session().mainWindow();
    QMdiArea& area = *main.MdiArea;
    std::vector<TopicWindow*> windows;
    for (const TopicWindowEntry& e : topicWindowTable())
        if (e.factory && windows.size() < CascadedWindows)
            if (TopicWindow* w = openWithButtons(e)) windows.push_back(w);
    ASSERT_EQ(windows.size(), CascadedWindows);
    main.CasWindows(2)->trigger();  // Window > Cascade Windows
    LiveSession::settle();

    for (TopicWindow* w : windows) {
        SCOPED_TRACE(qPrintable(w->Caption()));
        TopicWindow* maximised = nullptr;
        switch (GetParam().before) {
        case Before::Nothing: break;
        case Before::WebPageWindow: {
            main.Updates->trigger();
            LiveSession::settle();
            SponsorWebSite* web = platform::loadedInstance<SponsorWebSite>();
            ASSERT_NE(web, nullptr);
            ASSERT_NE(web->WebBrowser1, nullptr) << qPrintable(webPageModuleError());
            ASSERT_TRUE(web->subWindow()->isMaximized());
            break;
        }
        case Before::MaximisedTopicWindow:
            // Maximised earlier, it is brought to the front again.
            maximised = windows[w == windows.front() ? 1 : 0];
            maximised->subWindow()->showMaximized();
            session().activate(*maximised);
            LiveSession::settle();
            break;
        }
        ASSERT_TRUE(chooseFromWindowMenu(main, *w)) << "the Window menu lists the window";
        ASSERT_EQ(area.activeSubWindow(), w->subWindow());
        EXPECT_FALSE(w->subWindow()->isMaximized()) << "the chosen window keeps its own size";

        std::vector<QAbstractButton*> buttons = shownButtons(*w);
        ASSERT_FALSE(buttons.empty());
        // The lowest first: the one a cascade pushes furthest out of view.
        std::stable_sort(buttons.begin(), buttons.end(), [w](const QAbstractButton* a, const QAbstractButton* b) {
            return a->mapTo(w, QPoint(0, a->height())).y() > b->mapTo(w, QPoint(0, b->height())).y();
        });
        for (QAbstractButton* b : buttons) {
            expectReachable(area, *b);
            if (HasFatalFailure()) break;
        }
        scrollHome(area);
        if (maximised) maximised->subWindow()->showNormal();
        LiveSession::settle();
        if (HasFatalFailure()) return;
    }
}

// The web page window last: it stays open to the end of the program.
INSTANTIATE_TEST_SUITE_P(
    Fronts, WindowMenuChoice,
    ::testing::Values(ReachCase{"NothingInFront", Before::Nothing},
                      ReachCase{"AfterAMaximisedTopicWindow", Before::MaximisedTopicWindow},
                      ReachCase{"AfterTheWebPageWindow", Before::WebPageWindow}),
    [](const ::testing::TestParamInfo<ReachCase>& info) { return std::string(info.param.name); });

}  // namespace windowreach_test
