// The web page window's frame (toolbar, progress bar, status bar, the Updates
// menu) with a stand-in browser, and the rule for which links it follows.
// The real browser module is tested with a local server in tests/shell/webpage/.
#include "shelltestsupport.h"
#include "startedmainwindow.h"

#include "shell/settings.h"
#include "shell/webpage/linkpolicy.h"
#include "shell/webpage/sponsorwebsite.h"
#include "shell/webpage/webpagemodule.h"

#include <QMdiSubWindow>
#include <optional>

using namespace tavimo;

namespace webpage_test {

// A browser that records what the window asks of it.
class FakeBrowser : public QWidget, public WebBrowserControl {
public:
    explicit FakeBrowser(QWidget* parent) : QWidget(parent) {}
    // The fake is both the control and the widget, so what the window lays out is the same object
    // whose calls a test reads.
    QWidget* widget() override { return this; }
    void Navigate(const QString& address) override {
        // Each request is kept as one line of text with its argument, so a test can compare the
        // whole list and so check the order too.
        calls << QStringLiteral("Navigate ") + address;
        // The address is taken over at once and nothing is reported back; a test that needs a
        // browser report calls the window's event method itself.
        location = address;
    }
    void GoBack() override { calls << QStringLiteral("GoBack"); }
    void GoForward() override { calls << QStringLiteral("GoForward"); }
    QString LocationURL() const override { return location; }

    QStringList calls;
    QString location;
};

// Hands the window a new fake browser on each request and keeps hold of the latest one, together
// with the object that is to receive its events.
class FakeModule : public WebPageModule {
public:
    WebBrowserControl* createBrowser(QWidget* parent, WebBrowserEvents* events) override {
        // The browser belongs to its Qt parent and is deleted with it; the module only watches it.
        last = new FakeBrowser(parent);
        lastEvents = events;
        return last;
    }
    // Turns null by itself when the window takes the browser down, and stays null if none was ever
    // made, which the sandbox cases check.
    QPointer<FakeBrowser> last;
    // A plain pointer that is not cleared when the window goes, so it is for comparing while the
    // window is open.
    WebBrowserEvents* lastEvents = nullptr;
};

const QString Home = QStringLiteral("http://home.test/start.html");
const QString Downloads = QStringLiteral("http://home.test/downloads.html");

class WebPageTest : public shelltest::ShellTest {
protected:
    // The module and the addresses must be in place before a test calls web(), because opening the
    // window makes the browser and sends it to both pages.
    void SetUp() override {
        ShellTest::SetUp();
        setWebPageModule(&m_module);
        setWebAddresses(Home, Downloads);
    }
    // The base class finishes first, with the fake module still set. The pointer to it is then
    // dropped before m_module dies with the fixture, and the null addresses bring back the
    // built-in ones for later tests.
    void TearDown() override {
        ShellTest::TearDown();
        setWebPageModule(nullptr);
        setWebPageModuleFolder(QString());
        setWebAddresses(QString(), QString());
    }

    MDIForm1& started() { return shelltest::startedMainWindow(m_main); }
    // Opens the window as the user does, through the Updates action. The browser has therefore
    // already been asked for two pages on return, and a test that checks later calls clears the
    // list first.
    SponsorWebSite& web() {
        started().Updates->trigger();
        SponsorWebSite* w = platform::loadedInstance<SponsorWebSite>();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    FakeModule m_module;
};

// ---- Opening the window -------------------------------------------------------------

TEST_F(WebPageTest, UpdatesCreatesTheWindowMaximisedAndEndsOnTheDownloadsPage) {
    MDIForm1& main = started();
    // Both counts are taken after the main window has started, so the checks below measure only
    // what Updates adds.
    const int counted = NonTopicFormCount;
    const int loaded = platform::loadedFormCount();
    main.Updates->trigger();

    SponsorWebSite* w = platform::loadedInstance<SponsorWebSite>();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(m_module.last);
    EXPECT_EQ(m_module.last->calls, QStringList({"Navigate " + Home, "Navigate " + Downloads}));
    // The window itself must receive the browser's events; the cast gives the address of its
    // WebBrowserEvents part, which need not equal that of the whole object.
    EXPECT_EQ(m_module.lastEvents, static_cast<WebBrowserEvents*>(w));
    ASSERT_NE(w->subWindow(), nullptr);
    EXPECT_TRUE(w->subWindow()->isMaximized());
    EXPECT_TRUE(w->isShown());
    EXPECT_TRUE(w->isActiveForm());
    EXPECT_TRUE(w->Caption().isEmpty());
    EXPECT_FALSE(w->subWindow()->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w->subWindow()->windowFlags() & Qt::WindowSystemMenuHint);
    // Loaded, but not one of the non-topic windows.
    EXPECT_EQ(NonTopicFormCount, counted);
    EXPECT_EQ(platform::loadedFormCount(), loaded + 1);
    // isVisibleTo asks about the bar's own state relative to the window, whether or not the
    // windows around it are on the screen.
    EXPECT_FALSE(w->ProgressBar1->isVisibleTo(w));

    // Updates again: the same window goes to the downloads page again.
    FakeBrowser* browser = m_module.last;
    // With the first opening's two calls removed, the single Navigate below shows that the home
    // page is not asked for again when the window already exists.
    browser->calls.clear();
    main.Updates_Click();
    EXPECT_EQ(platform::loadedInstance<SponsorWebSite>(), w);
    EXPECT_EQ(browser->calls, QStringList({"Navigate " + Downloads}));
}

TEST_F(WebPageTest, OnlyTheProgramClosesTheWindow) {
    MDIForm1& main = started();
    SponsorWebSite& w = web();
    main.MDIForm_Click();
    main.MDIForm_Resize();
    // A close request from the user is refused and unload returns false; the same request to the
    // main window, at the end of this test, takes the web page window with it.
    EXPECT_FALSE(w.unload(platform::Form::FormControlMenu));
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(w.isShown());
    // The last topic window closing: the open web page window keeps the toolbar.
    own(new shelltest::ProbeWindow(QStringLiteral("Alu"), 96))->load();
    // The buttons are shown first, so that button 1 still being visible means HideToolbarIfNoTopic
    // left it alone.
    for (int i = 1; i <= 7; ++i) setToolbarButtonVisible(i, true);
    HideToolbarIfNoTopic();
    EXPECT_TRUE(toolbarButtonVisible(1));

    main.unload(platform::Form::FormControlMenu);
    EXPECT_FALSE(platform::isLoaded<SponsorWebSite>());
}

TEST_F(WebPageTest, TheBrowserFillsTheWindowInsideItsMargins) {
    SponsorWebSite& w = web();
    for (QSize inner : {QSize(900, 700), QSize(400, 300)}) {
        w.resize(inner);
        const QRect b = w.browserGeometry();
        // Margins of 8 on the left and right, 50 above and 18 below: a 900 x 700 window gives the
        // browser 884 x 632, and a 400 x 300 window gives it 384 x 232.
        EXPECT_EQ(b, QRect(8, 50, inner.width() - 16, inner.height() - 50 - 8 - 10));
        EXPECT_EQ(w.Panel1->width(), b.width() + 9);
        // QRect::bottom() is the last row inside the rectangle, one less than top plus height, so
        // 699 in a window 700 high.
        EXPECT_EQ(w.StatusBar1->geometry().bottom(), inner.height() - 1);
        EXPECT_EQ(w.Toolbar1->height(), 44);
    }
    EXPECT_EQ(w.ProgressBar1->geometry(), QRect(192, 8, 169, 17));
}

// ---- The browser's reports ------------------------------------------------------------

struct ProgressCase {
    int progress;
    int progressMax;
    int maximum;
    int value;
};

class ProgressTest : public WebPageTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressTest, MaximumThenValueBothOneUp) {
    const ProgressCase& c = GetParam();
    SponsorWebSite& w = web();
    // A known start of 30 in 0 to 100, so a value or maximum that a report leaves alone can be
    // recognised afterwards.
    w.ProgressBar1->setRange(0, 100);
    w.ProgressBar1->setValue(30);
    // Both numbers go up by one: 50 of 100 becomes 51 of 101, and -1 of 0 becomes 0 of 1. For 200
    // of 100 the maximum becomes 101 but 201 lies outside the range, so 30 stays. For 0 of -5 the
    // maximum would be -4, so 100 stays and only the value changes, to 1.
    w.ProgressChange(c.progress, c.progressMax);
    EXPECT_EQ(w.ProgressBar1->maximum(), c.maximum);
    EXPECT_EQ(w.ProgressBar1->value(), c.value);
    EXPECT_EQ(w.ProgressBar1->minimum(), 0);
}

// In the last case one more than 2147483647 does not fit in an int, so neither number may change
// and the bar stays at 30 of 100.
INSTANTIATE_TEST_SUITE_P(
    Reports, ProgressTest,
    ::testing::Values(ProgressCase{-1, 0, 1, 0},        // finished: an empty bar
                      ProgressCase{50, 100, 101, 51},   //
                      ProgressCase{100, 100, 101, 101}, //
                      ProgressCase{200, 100, 101, 30},  // beyond the maximum: the bar keeps its value
                      ProgressCase{0, -5, 100, 1},      // no maximum below the minimum
                      ProgressCase{2147483647, 2147483647, 100, 30}));

TEST_F(WebPageTest, TheProgressBarShowsWhileAPageLoads) {
    SponsorWebSite& w = web();
    w.DownloadBegin();
    // isVisible also needs every parent up to the window to be shown, so this holds only because
    // web() has really opened it.
    EXPECT_TRUE(w.ProgressBar1->isVisible());
    w.DownloadComplete();
    EXPECT_FALSE(w.ProgressBar1->isVisible());
}

TEST_F(WebPageTest, CommandStatesEnableBackAndForward) {
    SponsorWebSite& w = web();
    QAction* back = w.button(1);
    QAction* forward = w.button(2);
    EXPECT_EQ(back->text(), QStringLiteral("Back"));
    EXPECT_EQ(forward->text(), QStringLiteral("Forward"));
    EXPECT_EQ(w.button(3)->text(), QStringLiteral("Directory"));

    // Both buttons are switched off first, so the test does not depend on how they start and can
    // see that Back is enabled without Forward.
    w.CommandStateChange(WebBrowserEvents::NavigateForward, false);
    w.CommandStateChange(WebBrowserEvents::NavigateBack, false);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    w.CommandStateChange(WebBrowserEvents::NavigateBack, true);
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    // Other commands change nothing.
    w.CommandStateChange(0, true);
    w.CommandStateChange(3, true);
    w.CommandStateChange(-1, true);
    // Forward is still disabled here, so a number wrongly taken for it would show.
    EXPECT_FALSE(forward->isEnabled());
}

TEST_F(WebPageTest, StatusShowsTheAddressReachedExceptTheHomeAddress) {
    SponsorWebSite& w = web();
    w.NavigateComplete(Downloads);
    EXPECT_EQ(w.Panel1->text(), Downloads);
    w.NavigateComplete(Home);
    EXPECT_EQ(w.Panel1->text(), Downloads);  // the home page changes nothing

    // Directory empties the panel, and reaching the home page leaves it empty.
    w.button(3)->trigger();
    EXPECT_TRUE(w.Panel1->text().isEmpty());
    w.NavigateComplete(Home);
    EXPECT_TRUE(w.Panel1->text().isEmpty());
    // Only the exact text counts as the home address.
    w.NavigateComplete(Home + QStringLiteral("#top"));
    EXPECT_EQ(w.Panel1->text(), Home + QStringLiteral("#top"));
}

TEST_F(WebPageTest, ButtonsEmptyTheStatusThenMoveTheBrowser) {
    SponsorWebSite& w = web();
    FakeBrowser* browser = m_module.last;
    ASSERT_NE(browser, nullptr);
    // Index 4 has no browser call, yet it must still empty the status panel; nullptr stands for an
    // empty call list.
    const struct {
        int index;
        const char* call;
    } cases[] = {{1, "GoBack"}, {2, "GoForward"}, {3, "Navigate http://home.test/start.html"}, {4, nullptr}};
    for (const auto& c : cases) {
        // Text is put back and the calls cleared on every pass, so each button is judged on its
        // own.
        w.Panel1->setText(QStringLiteral("somewhere"));
        browser->calls.clear();
        w.Toolbar1_ButtonClick(c.index);
        EXPECT_TRUE(w.Panel1->text().isEmpty()) << c.index;
        EXPECT_EQ(browser->calls, c.call ? QStringList{QString::fromLatin1(c.call)} : QStringList{}) << c.index;
    }
}

// Running as the superuser, where the browser's sandbox cannot work.
struct SandboxCase {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    bool superuser;
    const char* disableSandbox;  // QTWEBENGINE_DISABLE_SANDBOX (nullptr: not set)
    const char* chromiumFlags;   // QTWEBENGINE_CHROMIUM_FLAGS (nullptr: not set)
    bool opens;
};

// Environment variables belong to the whole process, so each case saves the two it changes and
// puts them back afterwards.
class SandboxTest : public WebPageTest, public ::testing::WithParamInterface<SandboxCase> {
protected:
    void TearDown() override {
        setRunningAsSuperuser(std::nullopt);
        restore("QTWEBENGINE_DISABLE_SANDBOX", m_sandbox);
        restore("QTWEBENGINE_CHROMIUM_FLAGS", m_flags);
        WebPageTest::TearDown();
    }
    // A null value removes the variable, while an empty string leaves it set but empty; the cases
    // need both.
    static void set(const char* name, const char* value) {
        if (value) qputenv(name, value);
        else qunsetenv(name);
    }
    static void restore(const char* name, const std::optional<QByteArray>& saved) {
        if (saved) qputenv(name, *saved);
        else qunsetenv(name);
    }
    // qgetenv gives an empty array for an unset variable as well as for an empty one, so whether
    // it is set has to be asked separately.
    static std::optional<QByteArray> saved(const char* name) {
        return qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
    }
    // These initialisers run when the fixture is built, before SetUp and the test body, so they
    // hold the values from before the case changed them.
    std::optional<QByteArray> m_sandbox = saved("QTWEBENGINE_DISABLE_SANDBOX");
    std::optional<QByteArray> m_flags = saved("QTWEBENGINE_CHROMIUM_FLAGS");
};

TEST_P(SandboxTest, AsTheSuperuserTheWindowOpensNothingUnlessTheSandboxWasSwitchedOff) {
    const SandboxCase& c = GetParam();
    // The user and both variables must be set before web(), since the window decides on opening
    // whether to make a browser.
    setRunningAsSuperuser(c.superuser);
    set("QTWEBENGINE_DISABLE_SANDBOX", c.disableSandbox);
    set("QTWEBENGINE_CHROMIUM_FLAGS", c.chromiumFlags);
    SponsorWebSite& w = web();
    EXPECT_TRUE(w.isShown());
    if (c.opens) {
        ASSERT_NE(w.WebBrowser1, nullptr);
        EXPECT_EQ(m_module.last->calls.back(), QStringLiteral("Navigate ") + Downloads);
        EXPECT_EQ(w.unavailableText(), QString());
        return;
    }
    // No browser was made, so no page is asked for.
    EXPECT_EQ(w.WebBrowser1, nullptr);
    EXPECT_EQ(m_module.last, nullptr);
    EXPECT_FALSE(webPageModuleLoaded());
    EXPECT_TRUE(w.unavailableText().startsWith(
        QStringLiteral("Web pages cannot be shown while Tavimo runs as the administrator (root)")));
    EXPECT_TRUE(w.unavailableText().contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX=1")));
    // Directory would normally navigate; without a browser the click must simply do no harm, and
    // the browser area keeps its usual corner.
    w.Toolbar1_ButtonClick(3);
    EXPECT_EQ(w.browserGeometry().topLeft(), QPoint(8, 50));
}

// An empty setting does not count as switching the sandbox off, while --no-sandbox is found even
// among other flags.
INSTANTIATE_TEST_SUITE_P(
    Users, SandboxTest,
    ::testing::Values(SandboxCase{"Superuser", true, nullptr, nullptr, false},
                      SandboxCase{"SuperuserWithEmptySetting", true, "", "--disable-gpu", false},
                      SandboxCase{"SuperuserSandboxSwitchedOff", true, "1", nullptr, true},
                      SandboxCase{"SuperuserNoSandboxFlag", true, nullptr, "--disable-gpu --no-sandbox", true},
                      SandboxCase{"OrdinaryUser", false, nullptr, nullptr, true}),
    [](const ::testing::TestParamInfo<SandboxCase>& info) { return std::string(info.param.name); });

TEST_F(WebPageTest, WithoutTheModuleTheWindowStillOpensAndSaysWhy) {
    // Takes the fake away and points the search at an empty folder, so that no module can be found
    // there.
    setWebPageModule(nullptr);
    QTemporaryDir empty;
    setWebPageModuleFolder(empty.path());
    qunsetenv("TAVIMO_PLUGIN_PATH");
    // The rest means nothing if a module was found after all, so the test stops here in that case.
    ASSERT_EQ(webPageModule(), nullptr);
    EXPECT_FALSE(webPageModuleError().isEmpty());

    SponsorWebSite& w = web();
    EXPECT_EQ(w.WebBrowser1, nullptr);
    EXPECT_TRUE(w.isShown());
    w.Toolbar1_ButtonClick(1);
    w.Toolbar1_ButtonClick(3);
    EXPECT_EQ(w.browserGeometry().topLeft(), QPoint(8, 50));
}

TEST_F(WebPageTest, TheAddressesAreSettings) {
    // Null addresses select the built-in ones, which must themselves pass as web addresses.
    setWebAddresses(QString(), QString());
    EXPECT_EQ(webHomeAddress(), HomeAddress);
    EXPECT_EQ(webDownloadsAddress(), DownloadsAddress);
    for (const QString& a : {HomeAddress, DownloadsAddress}) EXPECT_TRUE(isWebAddress(QUrl(a))) << a.toStdString();
}

// ---- Which links the window follows ---------------------------------------------------

struct LinkCase {
    const char* address;
    // False for a frame inside a page. It matters for about:blank, which is followed in a frame
    // but refused as the page itself.
    bool mainFrame;
    LinkAction action;
};

// Needs no window or browser: the decision depends only on the address and the frame flag passed
// in.
class LinkPolicyTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkPolicyTest, DecidesWhereALinkGoes) {
    const LinkCase& c = GetParam();
    // QUrl turns the scheme into lower case, so HTTPS and FILE in the table are judged like https
    // and file.
    EXPECT_EQ(linkAction(QUrl(QString::fromLatin1(c.address)), c.mainFrame), c.action);
}

constexpr auto Follow = LinkAction::Follow;
constexpr auto Refuse = LinkAction::Refuse;

INSTANTIATE_TEST_SUITE_P(
    Links, LinkPolicyTest,
    ::testing::Values(LinkCase{"http://www.tavimo.test/a.html", true, Follow},
                      LinkCase{"HTTPS://www.tavimo.test/", true, Follow},
                      LinkCase{"https://ads.test/frame", false, Follow},
                      // Nothing but web pages, and nothing for the desktop.
                      LinkCase{"mailto:office@tavimo.test", true, Refuse},
                      LinkCase{"tel:+441234567890", true, Refuse},
                      LinkCase{"ftp://files.tavimo.test/setup.zip", true, Refuse},
                      LinkCase{"tavimo-shop:buy", true, Refuse},
                      LinkCase{"mailto:office@tavimo.test", false, Refuse},
                      // Files of this computer and the engine's own schemes are never opened.
                      LinkCase{"file:///etc/passwd", true, Refuse},
                      LinkCase{"FILE:///tmp/setup.sh", true, Refuse},
                      LinkCase{"javascript:alert(1)", true, Refuse},
                      LinkCase{"data:text/html,hello", true, Refuse},
                      LinkCase{"view-source:http://x.test/", true, Refuse},
                      LinkCase{"smb://server/share", true, Refuse},
                      LinkCase{"about:blank", true, Refuse},
                      LinkCase{"about:blank", false, Follow},
                      // An address without a host is no web page.
                      LinkCase{"http:relative", true, Refuse},
                      LinkCase{"", true, Refuse}));

}  // namespace

