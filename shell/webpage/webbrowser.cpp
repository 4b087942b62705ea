#include "shell/webpage/webbrowser.h"

#include "shell/webpage/linkpolicy.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

// The application's shared OpenGL context, which the engine draws through.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace tavimo {

namespace {

// The engine expects a shared OpenGL context from the application's start.
// A program that loads the engine later provides it here, before the engine's
// first use, as the engine itself would have done at start-up. Where no
// OpenGL context can be made the engine draws in software.
void shareOpenGLContexts() {
    if (qt_gl_global_share_context()) return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

// The reports of a page, if it still has a window listening.
WebBrowserEvents* eventsOf(QWebEnginePage* page) {
    auto* guarded = qobject_cast<GuardedPage*>(page);
    return guarded ? guarded->events() : nullptr;
}

}  // namespace

// ---- The page ------------------------------------------------------------------

GuardedPage::GuardedPage(QWebEngineProfile* profile, WebBrowserEvents* events, QObject* parent)
    : QWebEnginePage(profile, parent), m_events(events) {
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) { refuseNewWindow(request); });
    // Camera, microphone, location, notifications, screen capture, mouse lock:
    // a page of this window gets none of them.
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
}

bool GuardedPage::acceptNavigationRequest(const QUrl& url, NavigationType /*type*/, bool isMainFrame) {
    // Whether the student clicked, a script clicked or a server redirected:
    // web addresses are followed in the window, everything else is refused.
    if (linkAction(url, isMainFrame) == LinkAction::Follow) return true;
    if (m_events) m_events->Refused(WebBrowserEvents::Refusal::Address, url.toString());
    return false;
}

void GuardedPage::refuseNewWindow(QWebEngineNewWindowRequest& request) {
    // Left unopened, the request is dropped.
    if (m_events) m_events->Refused(WebBrowserEvents::Refusal::NewWindow, request.requestedUrl().toString());
}

QWebEnginePage* GuardedPage::createWindow(WebWindowType /*type*/) { return nullptr; }

// ---- The browser ---------------------------------------------------------------

WebBrowser::WebBrowser(QWebEngineProfile* profile, QWidget* parent, WebBrowserEvents* events)
    : QWebEngineView(parent), m_page(new GuardedPage(profile, events, this)) {
    setObjectName(QStringLiteral("WebBrowser1"));
    setPage(m_page);
    connect(m_page, &QWebEnginePage::loadingChanged, this,
            [this](const QWebEngineLoadingInfo& info) { loadingChanged(info); });
    connect(m_page, &QWebEnginePage::loadProgress, this, [this](int progress) {
        if (WebBrowserEvents* e = m_page->events()) e->ProgressChange(progress, 100);
    });
    connect(m_page, &QWebEnginePage::urlChanged, this, [this] { reportCommandState(); });
}

WebBrowser::~WebBrowser() {
    // Nothing more is reported once the control goes.
    m_page->detach();
    m_page->disconnect(this);
}

void WebBrowser::loadingChanged(const QWebEngineLoadingInfo& info) {
    WebBrowserEvents* e = m_page->events();
    if (!e) return;
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        e->DownloadBegin();
        return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
    case QWebEngineLoadingInfo::LoadFailedStatus:
        reportCommandState();
        e->NavigateComplete(m_page->url().toString());
        break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        // A load that a page's own script stopped (by starting another) has
        // still reached its page.
        if (!m_page->url().isEmpty()) e->NavigateComplete(m_page->url().toString());
        break;
    }
    e->ProgressChange(-1, 0);
    e->DownloadComplete();
}

void WebBrowser::reportCommandState() {
    WebBrowserEvents* e = m_page->events();
    if (!e) return;
    e->CommandStateChange(WebBrowserEvents::NavigateForward, history()->canGoForward());
    e->CommandStateChange(WebBrowserEvents::NavigateBack, history()->canGoBack());
}

void WebBrowser::Navigate(const QString& address) {
    const QUrl url(address);
    if (!isWebAddress(url)) {
        if (WebBrowserEvents* e = m_page->events()) e->Refused(WebBrowserEvents::Refusal::Address, address);
        return;
    }
    load(url);
}

void WebBrowser::GoBack() { back(); }
void WebBrowser::GoForward() { forward(); }
QString WebBrowser::LocationURL() const { return m_page->url().toString(); }

// ---- The module ----------------------------------------------------------------

QWebEngineProfile* WebPageModulePlugin::profile() {
    // One profile for the run, kept in memory only: no cookies, cache or
    // history are written to disk. It lives until the program ends.
    static QWebEngineProfile* p = nullptr;
    if (p) return p;
    shareOpenGLContexts();
    p = new QWebEngineProfile;
    p->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    p->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    QWebEngineSettings* s = p->settings();
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    s->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    s->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false);
    s->setAttribute(QWebEngineSettings::AllowWindowActivationFromJavaScript, false);
    s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    // The engine itself would hand schemes it does not know (mailto, ftp, a
    // shop's own) to the desktop; this window hands nothing on.
    s->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    // Nothing is saved from this window: every download is cancelled before it starts.
    QObject::connect(p, &QWebEngineProfile::downloadRequested, p, [](QWebEngineDownloadRequest* download) {
        const QString address = download->url().toString();
        download->cancel();
        if (WebBrowserEvents* e = eventsOf(download->page()))
            e->Refused(WebBrowserEvents::Refusal::Download, address);
    });
    return p;
}

WebBrowserControl* WebPageModulePlugin::createBrowser(QWidget* parent, WebBrowserEvents* events) {
    return new WebBrowser(profile(), parent, events);
}

}  // namespace tavimo
