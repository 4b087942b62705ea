#pragma once
// What the web page window and the separately loaded web page module agree
// on. The window (a Form of the shell) holds a browser control that the
// module builds; the module brings the web engine with it, so the program
// starts without it and loads it the first time the window opens.
//
// Only plain abstract classes cross the boundary: no shell code is linked
// into the module and no web engine type into the shell.
#include <QString>
#include <QtPlugin>

class QWidget;

namespace tavimo {

// The browser's reports to the window that holds it.
class WebBrowserEvents {
public:
    // Commands of CommandStateChange.
    static constexpr int NavigateForward = 1;
    static constexpr int NavigateBack = 2;

    virtual ~WebBrowserEvents() = default;
    // Whether a command of the browser can be used now.
    virtual void CommandStateChange(int command, bool enable) = 0;
    // A page begins and ends loading.
    virtual void DownloadBegin() = 0;
    virtual void DownloadComplete() = 0;
    // Loading progress; progress -1 when the page is complete.
    virtual void ProgressChange(int progress, int progressMax) = 0;
    // The browser has reached an address.
    virtual void NavigateComplete(const QString& address) = 0;
    // Something a page asked for and the browser refused (a download, a new
    // window, an address it does not follow). For information only.
    enum class Refusal { Download, NewWindow, Address };
    virtual void Refused(Refusal /*what*/, const QString& /*address*/) {}
};

// The browser control: a widget the window places and sizes.
class WebBrowserControl {
public:
    virtual ~WebBrowserControl() = default;
    virtual QWidget* widget() = 0;
    // Opens an http or https address; anything else is refused. Nothing is
    // ever handed to the desktop.
    virtual void Navigate(const QString& address) = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    // The address of the page shown (empty before the first).
    virtual QString LocationURL() const = 0;
};

// The module's entry point.
class WebPageModule {
public:
    virtual ~WebPageModule() = default;
    // A browser control, child of `parent`, reporting to `events`. Deleting
    // its widget deletes the control; `events` must outlive neither.
    virtual WebBrowserControl* createBrowser(QWidget* parent, WebBrowserEvents* events) = 0;
};

}  // namespace tavimo

#define TavimoWebPageModule_iid "org.tavimo.WebPageModule/1"
Q_DECLARE_INTERFACE(tavimo::WebPageModule, TavimoWebPageModule_iid)
