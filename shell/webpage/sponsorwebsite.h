#pragma once
// The web page window: one web page inside the main window, for the Updates
// menu. A toolbar with Back, Forward and Directory (the home page), a
// progress bar shown while a page loads, and a status bar naming the page
// last reached. The browser itself comes from the web page module, loaded
// when the window is first created.
//
// The window is no topic window: it sets no shared state and does not count
// itself among the non-topic windows. It has no close button and stays until
// the program ends.
#include "platform/form.h"
#include "shell/webpageinterface.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <vector>

namespace tavimo {

// The window's two addresses: HomeAddress and DownloadsAddress of the
// settings, unless a test has pointed them elsewhere.
QString webHomeAddress();
QString webDownloadsAddress();
// Tests: other addresses; empty texts restore the settings.
void setWebAddresses(const QString& home, const QString& downloads);

class SponsorWebSite : public platform::Form, public WebBrowserEvents {
    Q_OBJECT
public:
    SponsorWebSite();
    ~SponsorWebSite() override;

    void Form_Load() override;
    void Form_Resize() override;
    bool Form_QueryUnload(int unloadMode) override;

    // Toolbar button 1 "Back", 2 "Forward", 3 "Directory".
    void Toolbar1_ButtonClick(int index);
    QAction* button(int index) const;

    // The browser's reports.
    void CommandStateChange(int command, bool enable) override;
    void DownloadBegin() override;
    void DownloadComplete() override;
    void ProgressChange(int progress, int progressMax) override;
    void NavigateComplete(const QString& address) override;

    QToolBar* Toolbar1;
    QProgressBar* ProgressBar1;
    // Null when the web page module could not be loaded.
    WebBrowserControl* WebBrowser1 = nullptr;
    QStatusBar* StatusBar1;
    // The status bar's first panel.
    QLabel* Panel1;

    // What the window shows in place of the browser when it has none (empty
    // when it has one).
    QString unavailableText() const;

    // The browser's place inside the window, in pixels.
    QRect browserGeometry() const;

    static constexpr int DesignLeft = 60;
    static constexpr int DesignTop = 1350;
    static constexpr int DesignWidth = 13680;
    static constexpr int DesignHeight = 10260;
    // The browser's top and left edges in pixels.
    static constexpr int BrowserTop = 50;
    static constexpr int BrowserLeft = 8;

private:
    void showMaximisedWithoutButtons();

    std::vector<QAction*> m_buttons;
    // Stands in for the browser when the module is missing.
    QLabel* m_missing = nullptr;
};

}  // namespace tavimo
