/*
 * Builds a window with a toolbar, a status bar and, between them, either a web browser supplied by
 * a loadable module or a label saying why there is none. Form_Load shows the window, lays it out
 * and then opens the home address. Toolbar clicks go down to the browser, while its reports on
 * history, progress and finished navigation update the buttons, the progress bar and the status
 * text. The constructor leaves either the browser or the label in place, and the layout code
 * depends on that.
 */
#include "shell/webpage/sponsorwebsite.h"

#include "platform/picturebox.h"
#include "shell/artwork.h"
#include "shell/settings.h"
#include "shell/webpage/webpagemodule.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QStyle>
#include <limits>

namespace tavimo {

namespace {

constexpr int px(int twips) { return twips / platform::TwipsPerPixel; }

struct Addresses {
    QString home;
    QString downloads;
};

// One instance for the whole process, created on first use and returned by reference so that
// setWebAddresses can replace its contents.
Addresses& testAddresses() {
    static Addresses a;
    return a;
}

constexpr int ToolbarHeight = 660;  // twips
constexpr int StatusBarHeight = 255;
const QRect ProgressBarTwips(2880, 120, 2535, 255);

const QString SuperuserText = QStringLiteral(
    "Web pages cannot be shown while Tavimo runs as the administrator (root): the web browser's protective "
    "sandbox does not work for that user, and pages are not opened without it.\n\n"
    "Start Tavimo as an ordinary user to see web pages. (To run the browser without its sandbox anyway, "
    "start Tavimo with the environment variable QTWEBENGINE_DISABLE_SANDBOX=1.)");

}  // namespace

// The override is looked up on each call, so a change also affects later Directory clicks and the
// comparison in NavigateComplete.
QString webHomeAddress() {
    return testAddresses().home.isEmpty() ? HomeAddress : testAddresses().home;
}

QString webDownloadsAddress() {
    return testAddresses().downloads.isEmpty() ? DownloadsAddress : testAddresses().downloads;
}

// Replaces both overrides together; an empty string brings back the built-in address for that one
// alone.
void setWebAddresses(const QString& home, const QString& downloads) { testAddresses() = {home, downloads}; }

SponsorWebSite::SponsorWebSite() {
    setObjectName(QStringLiteral("SponsorWebSite"));
    setWindowIcon(programIcon());
    setCaption(QString());

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const struct {
        const char* text;
        QStyle::StandardPixmap icon;
    } buttons[] = {{"Back", QStyle::SP_ArrowBack},
                   {"Forward", QStyle::SP_ArrowForward},
                   {"Directory", QStyle::SP_DirHomeIcon}};
    // The order of the table fixes the numbers: entry 0 becomes button 1 (Back), which
    // Toolbar1_ButtonClick and CommandStateChange rely on. The lambda copies i, since the loop
    // variable is gone by the time of a click.
    for (int i = 0; i < 3; ++i) {
        QAction* a = Toolbar1->addAction(style()->standardIcon(buttons[i].icon), QString::fromLatin1(buttons[i].text));
        a->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        connect(a, &QAction::triggered, this, [this, i] { Toolbar1_ButtonClick(i + 1); });
        m_buttons.push_back(a);
    }

    // A child of the toolbar but not added as one of its items, so its position is set by hand,
    // relative to the toolbar.
    ProgressBar1 = new QProgressBar(Toolbar1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(px(ProgressBarTwips.x()), px(ProgressBarTwips.y()), px(ProgressBarTwips.width()),
                              px(ProgressBarTwips.height()));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->hide();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    Panel1 = new QLabel(StatusBar1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // The panel shows addresses reported by the browser; plain text keeps any markup characters in
    // them literal.
    Panel1->setTextFormat(Qt::PlainText);
    StatusBar1->addWidget(Panel1);

    // The browser comes from the module; loading it starts the web engine.
    if (WebPageModule* module = webPageModule()) WebBrowser1 = module->createBrowser(this, this);
    // Reached both when there is no module and when the module returns no browser.
    if (!WebBrowser1) {
        const QString why = webPageSandboxUnavailable()
                                ? SuperuserText
                                : QStringLiteral("Web pages cannot be shown: the web page module is missing.");
        m_missing = new QLabel(why, this);
        m_missing->setAlignment(Qt::AlignCenter);
        m_missing->setWordWrap(true);
    }

    Move(DesignLeft, DesignTop, DesignWidth, DesignHeight);
}

// Left to the base class, child widgets would be deleted only after this class's own members were
// gone, and a late report would then reach a half-destroyed window.
SponsorWebSite::~SponsorWebSite() {
    // The browser reports to this window: it goes first.
    if (WebBrowser1) delete WebBrowser1->widget();
    WebBrowser1 = nullptr;
}

// Numbers start at 1: button(1) is m_buttons[0], while 0 or 4 gives nullptr.
QAction* SponsorWebSite::button(int index) const {
    return index >= 1 && index <= static_cast<int>(m_buttons.size()) ? m_buttons[static_cast<size_t>(index - 1)]
                                                                      : nullptr;
}

QString SponsorWebSite::unavailableText() const { return m_missing ? m_missing->text() : QString(); }

QRect SponsorWebSite::browserGeometry() const {
    if (WebBrowser1) return WebBrowser1->widget()->geometry();
    return m_missing ? m_missing->geometry() : QRect();
}

void SponsorWebSite::Form_Load() {
    showMaximisedWithoutButtons();
    Form_Resize();
    if (WebBrowser1) WebBrowser1->Navigate(webHomeAddress());
}

void SponsorWebSite::showMaximisedWithoutButtons() {
    show();
    QMdiSubWindow* sub = subWindow();
    // Without a subwindow the window is merely shown, neither restyled nor maximised.
    if (!sub) return;
    // No control box: a caption without buttons, and no closing by the student.
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sub->showMaximized();
}

bool SponsorWebSite::Form_QueryUnload(int unloadMode) {
    // Only the program closes the window, when it ends.
    return unloadMode == FormControlMenu;
}

void SponsorWebSite::Form_Resize() {
    Toolbar1->setGeometry(0, 0, width(), px(ToolbarHeight));
    StatusBar1->setGeometry(0, height() - px(StatusBarHeight), width(), px(StatusBarHeight));

    QWidget* browser = WebBrowser1 ? WebBrowser1->widget() : m_missing;
    // The same margin on both sides, and below the browser the margin again
    // plus the status bar's strip.
    const int w = width() - 2 * BrowserLeft;
    const int h = height() - BrowserTop - BrowserLeft - 10;
    // A window smaller than its margins would give negative sizes, so these stop at zero.
    browser->setGeometry(BrowserLeft, BrowserTop, std::max(0, w), std::max(0, h));
    Panel1->setFixedWidth(browser->width() + 9);
}

void SponsorWebSite::Toolbar1_ButtonClick(int index) {
    // Cleared before the browser check, so old text goes even when only the label is there. After
    // Directory it stays empty, because NavigateComplete does not write the home address.
    Panel1->clear();
    if (!WebBrowser1) return;
    switch (index) {
    case 1: WebBrowser1->GoBack(); break;
    case 2: WebBrowser1->GoForward(); break;
    case 3: WebBrowser1->Navigate(webHomeAddress()); break;
    default: break;
    }
}

void SponsorWebSite::CommandStateChange(int command, bool enable) {
    if (command == NavigateForward) button(2)->setEnabled(enable);
    else if (command == NavigateBack) button(1)->setEnabled(enable);
}

// Only visibility changes here; range and value stay as ProgressChange last left them.
void SponsorWebSite::DownloadBegin() { ProgressBar1->show(); }
void SponsorWebSite::DownloadComplete() { ProgressBar1->hide(); }

void SponsorWebSite::ProgressChange(int progress, int progressMax) {
    // The maximum first, then the value; a value the new range cannot hold
    // leaves the bar as it was.
    constexpr int top = std::numeric_limits<int>::max();
    // Progress 50 of 100 becomes value 51 of maximum 101. INT_MAX is skipped because adding 1
    // would overflow, and -1 because a maximum of 0 would turn the bar into a busy indicator.
    // Going from maximum 101 to progress 150 of 200, the value 151 is accepted only because the
    // maximum is already 201.
    if (progressMax < top && progressMax + 1 > ProgressBar1->minimum()) ProgressBar1->setMaximum(progressMax + 1);
    if (progress < top) ProgressBar1->setValue(progress + 1);
}

void SponsorWebSite::NavigateComplete(const QString& address) {
    if (address == webHomeAddress()) return;
    Panel1->setText(address);
}


}  // namespace tavimo
