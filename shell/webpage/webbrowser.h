#pragma once
// The web page module: the browser control of the web page window, built on
// the web engine and loaded by the program the first time the window opens.
//
// The browser follows http and https addresses only and hands no other
// scheme to the desktop; it never saves a download, never opens a window of
// its own and grants a page no access to the camera, microphone, location,
// notifications or the clipboard.
#include "shell/webpageinterface.h"

#include <QWebEnginePage>
#include <QWebEngineView>

class QWebEngineDownloadRequest;
class QWebEngineLoadingInfo;
class QWebEngineNewWindowRequest;
class QWebEngineProfile;

namespace tavimo {

// A page that checks every navigation against the window's link policy.
class GuardedPage : public QWebEnginePage {
    Q_OBJECT
public:
    GuardedPage(QWebEngineProfile* profile, WebBrowserEvents* events, QObject* parent);
    // The window stops listening (it is being destroyed).
    void detach() { m_events = nullptr; }
    WebBrowserEvents* events() const { return m_events; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    void refuseNewWindow(QWebEngineNewWindowRequest& request);
    WebBrowserEvents* m_events;
};

class WebBrowser : public QWebEngineView, public WebBrowserControl {
    Q_OBJECT
public:
    WebBrowser(QWebEngineProfile* profile, QWidget* parent, WebBrowserEvents* events);
    ~WebBrowser() override;

    QWidget* widget() override { return this; }
    void Navigate(const QString& address) override;
    void GoBack() override;
    void GoForward() override;
    QString LocationURL() const override;

private:
    void loadingChanged(const QWebEngineLoadingInfo& info);
    void reportCommandState();

    GuardedPage* m_page;
};

class WebPageModulePlugin : public QObject, public WebPageModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TavimoWebPageModule_iid)
    Q_INTERFACES(tavimo::WebPageModule)
public:
    WebBrowserControl* createBrowser(QWidget* parent, WebBrowserEvents* events) override;

private:
    QWebEngineProfile* profile();
};

}  // namespace tavimo
