// The web page window with its real browser module, against a small web server
// started by the test on 127.0.0.1: loading, history, the status and progress
// reports, and what a page may not make the window do.
#include "library/shared.h"
#include "platform/services.h"
#include "shell/instancelock.h"
#include "shell/mdiform1.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "shell/webpage/sponsorwebsite.h"
#include "shell/webpage/webpagemodule.h"
#include "tests/shell/startedmainwindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDeadlineTimer>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <iterator>
#include <gtest/gtest.h>
#include <optional>

using namespace tavimo;

// Built with AddressSanitizer, the browser engine's own code (wholly inside
// libQt6WebEngineCore, which only this test program loads) frees some of its
// objects with a sized delete whose size is not the one they were made with;
// the sanitizer reports that as a new-delete-type-mismatch and aborts the
// run. Its suppression files cannot name that kind of report in the compiler
// we build with, so this program alone leaves that one check off. Every other
// check stays on, and ASAN_OPTIONS set by hand still decides.
#if defined(__SANITIZE_ADDRESS__)
extern "C" __attribute__((no_sanitize_address, used, visibility("default"))) const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
#endif

namespace {

// Handles events until `done` holds or the time is up. (Not a nested event
// loop: once the main window has ended the program, such a loop returns at once.)
template <class Pred>
bool waitFor(Pred done, int ms = 20000) {
    const QDeadlineTimer deadline(ms);
    QTimer tick;
    tick.start(5);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Schemes that a desktop would open with a program of its own.
const char* const OtherSchemes[] = {"mailto:office@tavimo.test", "ftp://127.0.0.1/setup.zip", "tavimo-test:office"};

// Receives what would be handed to the desktop.
class DesktopRecorder : public QObject {
    Q_OBJECT
public:
    DesktopRecorder() {
        for (const char* scheme : {"mailto", "ftp", "tavimo-test", "tel", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~DesktopRecorder() override {
        for (const char* scheme : {"mailto", "ftp", "tavimo-test", "tel", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QStringList opened;
public slots:
    void open(const QUrl& url) { opened << url.toString(); }
};

// A web server of a few fixed pages.
class PageServer : public QObject {
public:
    struct Page {
        QByteArray type;
        QByteArray body;
        QByteArray extraHeaders;
        QByteArray status = "200 OK";
    };

    PageServer() {
        // Each page's link "go" covers the whole page, where the student's
        // click finds it; some pages also run a script of their own as they load.
        auto page = [](const char* go, const char* script = "") {
            return Page{"text/html",
                        QByteArray("<html><head><style>#go { position: fixed; left: 0; top: 0; width: 100%; "
                                   "height: 100%; display: block; }</style></head><body onload=\"") +
                            script + "\"><a id=mail href='tavimo-test:office'>mail</a>" + go + "</body></html>",
                        {}};
        };
        const char* next = "<a id=go href='/second.html'>next</a>";
        m_pages["/home.html"] = page(next);
        m_pages["/downloads.html"] = page(next);
        m_pages["/second.html"] = page("<a id=go href='/home.html'>home</a>");
        m_pages["/file.html"] = page("<a id=go href='file:///etc/hostname' onclick=\"setTimeout(function () { "
                                     "location.href = '/second.html'; }, 100);\">file</a>");
        m_pages["/zip.html"] = page("<a id=go href='/setup.zip'>zip</a>");
        m_pages["/blank.html"] = page("<a id=go href='/popup-target.html' target='_blank'>blank</a>");
        m_pages["/script.html"] = page(next, "document.getElementById('mail').click(); "
                                             "setTimeout(function () { location.href = 'tavimo-test:script'; }, 0);");
        m_pages["/popup.html"] = page(next, "window.open('/popup-target.html');");
        m_pages["/popup-target.html"] = page(next);
        m_pages["/setup.zip"] = {"application/zip", QByteArray(2048, 'Z'),
                                 "Content-Disposition: attachment; filename=setup.zip\r\n"};
        // Each way a page may try to leave for another scheme; the link goes
        // on to a web page a moment after the click, which shows the click
        // has been handled.
        const char* later = "setTimeout(function () { location.href = '/second.html'; }, 300);";
        for (int i = 0; i < static_cast<int>(std::size(OtherSchemes)); ++i) {
            const QByteArray n = QByteArray::number(i);
            const QByteArray target = OtherSchemes[i];
            m_pages["/click-" + n + ".html"] =
                page(QByteArray("<a id=go href='" + target + "' onclick=\"" + later + "\">go</a>").constData());
            m_pages["/scripted-" + n + ".html"] = page(
                QByteArray("<a id=hidden href='" + target + "'></a><a id=go href='#' onclick=\"" +
                           "document.getElementById('hidden').click(); " + later + " return false;\">go</a>")
                    .constData());
            m_pages["/redirect-" + n + ".html"] =
                page(QByteArray("<a id=go href='/away-" + n + "' onclick=\"" + later + "\">go</a>").constData());
            m_pages["/away-" + n] = {"text/html", QByteArray(), "Location: " + target + "\r\n", "302 Found"};
        }
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] { accept(); });
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    bool listening() const { return m_server.isListening(); }
    QString url(const char* path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(path));
    }
    QStringList requested;

private:
    void accept() {
        while (QTcpSocket* s = m_server.nextPendingConnection()) {
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { serve(s); });
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    }
    void serve(QTcpSocket* s) {
        QByteArray buffer = s->property("buffer").toByteArray() + s->readAll();
        s->setProperty("buffer", buffer);
        if (!buffer.contains("\r\n\r\n")) return;
        const QList<QByteArray> first = buffer.left(buffer.indexOf("\r\n")).split(' ');
        const QByteArray path = first.size() > 1 ? first[1] : QByteArray("/");
        requested << QString::fromLatin1(path);
        auto it = m_pages.find(path);
        QByteArray reply;
        if (it == m_pages.end()) {
            reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        } else {
            const Page& p = it->second;
            reply = "HTTP/1.1 " + p.status + "\r\nContent-Type: " + p.type + "\r\n" + p.extraHeaders +
                    "Content-Length: " + QByteArray::number(p.body.size()) + "\r\nConnection: close\r\n\r\n" + p.body;
        }
        s->write(reply);
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    std::map<QByteArray, Page> m_pages;
};

// Records every report of a browser.
class Recorder : public WebBrowserEvents {
public:
    void CommandStateChange(int command, bool enable) override {
        (command == NavigateBack ? back : forward) = enable;
    }
    void DownloadBegin() override { log << QStringLiteral("begin"); }
    void DownloadComplete() override { log << QStringLiteral("complete"); }
    void ProgressChange(int progress, int progressMax) override {
        log << QStringLiteral("progress %1 %2").arg(progress).arg(progressMax);
    }
    void NavigateComplete(const QString& address) override { reached << address; }
    void Refused(Refusal what, const QString& address) override { refused << qMakePair(what, address); }

    bool refusedAddress(Refusal what, const QString& address) const {
        return refused.contains(qMakePair(what, address));
    }

    QStringList log;
    QStringList reached;
    QList<QPair<Refusal, QString>> refused;
    bool back = false;
    bool forward = false;
};

class WebBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::installTestServices();
        resetLibraryState();
        resetShellState();
        ASSERT_TRUE(m_lockDir.isValid());
        setInstanceLockPath(m_lockDir.filePath(QStringLiteral("tavimo.lock")));
        TavimoTreeIndex::setIndexFolder(QStringLiteral(TAVIMO_DATA_DIR));
        ASSERT_TRUE(m_server.listening());
        setWebPageModuleFolder(QStringLiteral(TAVIMO_WEBPAGE_MODULE_DIR));
        setWebAddresses(m_server.url("/home.html"), m_server.url("/downloads.html"));
        ASSERT_NE(webPageModule(), nullptr) << webPageModuleError().toStdString();
    }
    void TearDown() override {
        delete m_host.data();
        platform::unloadAllForms();
        delete m_main.data();
        platform::flushDeletes();
        releaseInstanceLock();
        setInstanceLockPath(QString());
        TavimoTreeIndex::setIndexFolder(QString());
        resetShellState();
        resetLibraryState();
        setWebAddresses(QString(), QString());
        setWebPageModuleFolder(QString());
    }

    // A browser of the module on a window of its own, reporting to m_events,
    // once it has loaded the page at `path`.
    void browser(const char* path) {
        m_host = new QWidget;
        m_host->resize(640, 480);
        m_control = webPageModule()->createBrowser(m_host, &m_events);
        m_control->widget()->setGeometry(0, 0, 640, 480);
        m_host->show();
        m_control->Navigate(m_server.url(path));
        ASSERT_TRUE(reached(path)) << m_events.log.join(QStringLiteral(", ")).toStdString() << " | "
                                   << m_events.reached.join(QStringLiteral(", ")).toStdString();
    }
    bool loading() const { return m_events.log.lastIndexOf("begin") > m_events.log.lastIndexOf("complete"); }
    bool hasReached(const char* path) const {
        return m_events.reached.contains(m_server.url(path)) && !loading();
    }
    bool reached(const char* path) {
        return waitFor([&] { return hasReached(path); });
    }

    // The student clicks the page's link "go", which covers the page, until
    // `done` holds: the engine may report a page loaded a moment before it
    // takes input, and a click in that moment is lost.
    bool clickLinkUntil(const std::function<bool()>& done) {
        QWidget* target = m_control->widget()->focusProxy() ? m_control->widget()->focusProxy() : m_control->widget();
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        const QPointF global = target->mapToGlobal(at);
        for (int attempt = 0; attempt < 20; ++attempt) {
            QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &press);
            QCoreApplication::sendEvent(target, &release);
            if (waitFor(done, 1000)) return true;
        }
        return false;
    }
    bool clickLinkUntilReached(const char* path) {
        return clickLinkUntil([&] { return hasReached(path); });
    }

    MDIForm1& started() { return shelltest::startedMainWindow(m_main); }

    QTemporaryDir m_lockDir;
    QPointer<MDIForm1> m_main;
    PageServer m_server;
    Recorder m_events;
    DesktopRecorder m_desktop;
    QPointer<QWidget> m_host;
    WebBrowserControl* m_control = nullptr;
};

// ---- The window -------------------------------------------------------------------

TEST_F(WebBrowserTest, UpdatesOpensTheDownloadsPageInTheMaximisedWindow) {
    started().Updates->trigger();
    SponsorWebSite* w = platform::loadedInstance<SponsorWebSite>();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->WebBrowser1, nullptr);
    EXPECT_TRUE(webPageModuleLoaded());
    EXPECT_TRUE(w->subWindow()->isMaximized());

    const QString downloads = m_server.url("/downloads.html");
    ASSERT_TRUE(waitFor([&] { return w->Panel1->text() == downloads && w->ProgressBar1->isHidden(); }));
    EXPECT_EQ(w->WebBrowser1->LocationURL(), downloads);
    EXPECT_TRUE(m_server.requested.contains(QStringLiteral("/downloads.html")));
    // The browser sits inside the window's margins.
    EXPECT_EQ(w->browserGeometry(), QRect(8, 50, w->width() - 16, w->height() - 68));
}

TEST_F(WebBrowserTest, BackForwardAndDirectoryFollowTheHistory) {
    started().Updates_Click();
    SponsorWebSite* w = platform::loadedInstance<SponsorWebSite>();
    ASSERT_NE(w, nullptr);
    const QString home = m_server.url("/home.html");
    const QString downloads = m_server.url("/downloads.html");
    ASSERT_TRUE(waitFor([&] { return w->Panel1->text() == downloads && w->ProgressBar1->isHidden(); }));

    // Where the browser stands once the page has loaded; whether Back is
    // open after the downloads page depends on whether the home page, which
    // the downloads page replaced at once, got into the history.
    auto at = [&](const QString& address, std::optional<bool> back, bool forward) {
        return waitFor([&] {
            return w->WebBrowser1->LocationURL() == address && w->ProgressBar1->isHidden() &&
                   (!back || w->button(1)->isEnabled() == *back) && w->button(2)->isEnabled() == forward;
        });
    };

    w->button(3)->trigger();  // Directory
    ASSERT_TRUE(at(home, true, false));
    EXPECT_TRUE(w->Panel1->text().isEmpty()) << "the home page is never named";

    w->button(1)->trigger();  // Back
    ASSERT_TRUE(at(downloads, std::nullopt, true));
    ASSERT_TRUE(waitFor([&] { return w->Panel1->text() == downloads; }));

    w->button(2)->trigger();  // Forward
    ASSERT_TRUE(at(home, true, false));
    EXPECT_TRUE(w->Panel1->text().isEmpty());
}

// ---- The browser's reports ----------------------------------------------------------

TEST_F(WebBrowserTest, ALoadReportsBeginProgressAndCompletion) {
    browser("/home.html");
    const QStringList& log = m_events.log;
    ASSERT_GE(log.size(), 3);
    EXPECT_EQ(log.first(), QStringLiteral("begin"));
    EXPECT_EQ(log.last(), QStringLiteral("complete"));
    EXPECT_EQ(log.at(log.size() - 2), QStringLiteral("progress -1 0"));
    EXPECT_TRUE(log.contains(QStringLiteral("progress 100 100")));
    EXPECT_EQ(m_events.reached, QStringList({m_server.url("/home.html")}));
    // A single page: neither Back nor Forward.
    EXPECT_FALSE(m_events.back);
    EXPECT_FALSE(m_events.forward);
    EXPECT_EQ(m_control->LocationURL(), m_server.url("/home.html"));
}

TEST_F(WebBrowserTest, AClickedWebLinkIsFollowedInTheWindow) {
    browser("/home.html");
    ASSERT_TRUE(clickLinkUntilReached("/second.html"));
    EXPECT_TRUE(m_events.back);
    EXPECT_TRUE(m_desktop.opened.isEmpty());
}

TEST_F(WebBrowserTest, OnlyWebAddressesAreOpened) {
    browser("/home.html");
    m_events.reached.clear();
    for (const char* address : {"file:///etc/hostname", "tavimo-test:office", "javascript:alert(1)"}) {
        m_control->Navigate(QString::fromLatin1(address));
        EXPECT_TRUE(m_events.refusedAddress(WebBrowserEvents::Refusal::Address, QString::fromLatin1(address)));
    }
    EXPECT_TRUE(m_desktop.opened.isEmpty());
    EXPECT_EQ(m_control->LocationURL(), m_server.url("/home.html"));
}

// ---- What a page may not do -----------------------------------------------------------

// How a page tries to leave for another scheme.
struct LeavingCase {
    const char* name;
    const char* page;  // the page's name without its number
    int scheme;        // index into OtherSchemes
};

class LeavingTest : public WebBrowserTest, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingTest, NoOtherSchemeIsOpenedOrHandedToTheDesktop) {
    const LeavingCase& c = GetParam();
    const QByteArray page = QByteArray("/") + c.page + "-" + QByteArray::number(c.scheme) + ".html";
    browser(page.constData());
    ASSERT_TRUE(clickLinkUntilReached("/second.html"));
    EXPECT_TRUE(m_desktop.opened.isEmpty()) << m_desktop.opened.join(QStringLiteral(", ")).toStdString();
    for (const QString& reached : m_events.reached) EXPECT_TRUE(reached.startsWith(QStringLiteral("http://")));
    if (QByteArray(c.page) == "redirect") {
        EXPECT_TRUE(m_server.requested.contains(QStringLiteral("/away-%1").arg(c.scheme)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, LeavingTest,
    ::testing::Values(LeavingCase{"ClickedMail", "click", 0}, LeavingCase{"ClickedFtp", "click", 1},
                      LeavingCase{"ClickedOwnScheme", "click", 2}, LeavingCase{"ScriptClickedMail", "scripted", 0},
                      LeavingCase{"ScriptClickedFtp", "scripted", 1},
                      LeavingCase{"ScriptClickedOwnScheme", "scripted", 2},
                      LeavingCase{"RedirectedToMail", "redirect", 0}, LeavingCase{"RedirectedToFtp", "redirect", 1},
                      LeavingCase{"RedirectedToOwnScheme", "redirect", 2}),
    [](const ::testing::TestParamInfo<LeavingCase>& info) { return std::string(info.param.name); });

TEST_F(WebBrowserTest, APageScriptCannotSendTheStudentOutside) {
    // The page follows a mail link and another scheme by script as it loads;
    // the student's own click on a web link afterwards shows they have had their turn.
    browser("/script.html");
    ASSERT_TRUE(clickLinkUntilReached("/second.html"));
    EXPECT_TRUE(m_desktop.opened.isEmpty());
}

TEST_F(WebBrowserTest, ALocalFileLinkIsNeitherOpenedNorHandedOn) {
    // The page goes on to a web page a moment after the click, which shows
    // that the click on the file link has been handled.
    browser("/file.html");
    ASSERT_TRUE(clickLinkUntilReached("/second.html"));
    EXPECT_TRUE(m_desktop.opened.isEmpty());
    EXPECT_FALSE(m_events.reached.contains(QStringLiteral("file:///etc/hostname")));
}

TEST_F(WebBrowserTest, DownloadsAreRefused) {
    browser("/zip.html");
    ASSERT_TRUE(clickLinkUntil([&] { return !m_events.refused.isEmpty(); }));
    EXPECT_TRUE(m_events.refusedAddress(WebBrowserEvents::Refusal::Download, m_server.url("/setup.zip")));
    EXPECT_EQ(m_control->LocationURL(), m_server.url("/zip.html"));
    EXPECT_TRUE(m_desktop.opened.isEmpty());
}

int browserViews() {
    int n = 0;
    for (QWidget* w : QApplication::allWidgets()) n += w->inherits("QWebEngineView");
    return n;
}

TEST_F(WebBrowserTest, ALinkIntoANewWindowOpensNoWindow) {
    browser("/blank.html");
    const int views = browserViews();
    ASSERT_TRUE(clickLinkUntil([&] { return !m_events.refused.isEmpty(); }));
    EXPECT_EQ(m_events.refused.first(),
              qMakePair(WebBrowserEvents::Refusal::NewWindow, m_server.url("/popup-target.html")));
    EXPECT_EQ(browserViews(), views);
    EXPECT_EQ(m_control->LocationURL(), m_server.url("/blank.html"));
    EXPECT_FALSE(m_server.requested.contains(QStringLiteral("/popup-target.html")));
}

TEST_F(WebBrowserTest, APageScriptOpensNoPopUp) {
    browser("/popup.html");
    const int views = browserViews();
    ASSERT_TRUE(clickLinkUntilReached("/second.html"));
    EXPECT_EQ(browserViews(), views);
    EXPECT_FALSE(m_server.requested.contains(QStringLiteral("/popup-target.html")));
}

}  // namespace

#include "webbrowser_test.moc"
