#include "shell/mdiform1.h"

#include "library/shared.h"
#include "platform/colour.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "platform/windowmemory.h"
#include "shell/artwork.h"
#include "shell/copy_right.h"
#include "shell/deferredicons.h"
#include "shell/fontwarmup.h"
#include "shell/frameservices.h"
#include "shell/instancelock.h"
#include "shell/menucommands.h"
#include "shell/sharedwindows.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "shell/toolbarcommand.h"
#include "shell/topictable.h"
#include "shell/topicwindow.h"
#include "shell/webpage/sponsorwebsite.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace tavimo {

namespace {

QPointer<MDIForm1> g_main;

constexpr int px(int twips) { return twips / platform::TwipsPerPixel; }

// Time the window manager gets to settle the maximised main window after
// start-up; its size changes in that time are not the student's.
constexpr int SettleMs = 1500;
// When the window has not been maximised by then, nobody will do it.
constexpr int MaximiseCheckMs = 300;
// The start windows open after the main window's first paint, or after this
// long when no paint comes.
constexpr int StartWindowsLatestMs = 250;

using Step = SharedWindowStep;
constexpr auto U = SharedWindowAction::Unload;
constexpr auto H = SharedWindowAction::Hide;

struct MenuItem {
    int index;
    const char* caption;  // "-" is a separator
};

constexpr MenuItem EditorItems[] = {{0, "Equation Editor"}, {1, "-"}, {2, "Graph Editor"},
                                    {3, "-"},               {4, "Statistics Editor"}, {5, "-"},
                                    {6, "Logic Editor"},    {7, "-"}, {8, "BASIC Programming"}};

constexpr MenuItem InfoItems[] = {{2, "Selecting Topics"},
                                  {3, "Open Window List"},
                                  {4, "Changing Values"},
                                  {5, "Output Results"},
                                  {7, "Closing Windows"},
                                  {8, "Printing"},
                                  {11, "Display and Whiteboard Settings"},
                                  {12, "Overseas Users"},
                                  {13, "Disclaimer"}};

constexpr const char* ToolbarTips[] = {"Print.",
                                       "Copy graphics or text to clipboard.",
                                       "Topic notes.",
                                       "Show calculations.",
                                       "Show graph.",
                                       "Scale Down",
                                       "Scale Up"};

// A window without a contents position that is built and has its own submenu
// under "More Topics".
bool hasMoreTopicsMenu(const TopicWindowEntry& entry) { return entry.factory && !entry.menuCaption.isEmpty(); }

QAction* itemAt(const std::map<int, QAction*>& items, int index) {
    auto it = items.find(index);
    return it == items.end() ? nullptr : it->second;
}

}  // namespace

MDIForm1* mainForm() { return g_main.data(); }

MDIForm1::MDIForm1() {
    // The first text measured below needs the font database: fill it beside us.
    startFontWarmUp();
    // The menu bar and tool bar ask the style for icons they show only later.
    deferStandardIcons();
    g_main = this;
    setObjectName(QStringLiteral("MDIForm1"));
    setMdiChild(false);
    // The program's icon is also that of every window without one of its
    // own, the child windows' frames among them, which then ask the style
    // for no default icon.
    const QIcon icon = programIcon();
    QApplication::setWindowIcon(icon);
    setWindowIcon(icon);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    MenuBar = new QMenuBar(this);
    MenuBar->setNativeMenuBar(false);
    layout->setMenuBar(MenuBar);
    buildMenus();

    // The toolbar row is a fixed strip: a tool bar whose buttons are all
    // hidden shrinks, and the strip keeps the workspace below it in place.
    auto* toolbarRow = new QWidget(this);
    toolbarRow->setObjectName(QStringLiteral("ToolbarRow"));
    toolbarRow->setFixedHeight(px(420));
    auto* rowLayout = new QHBoxLayout(toolbarRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    Toolbar1 = new QToolBar(toolbarRow);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setFixedHeight(px(420));
    Toolbar1->setIconSize(QSize(20, 20));
    rowLayout->addWidget(Toolbar1);
    layout->addWidget(toolbarRow);
    buildToolbar();

    MdiArea = new QMdiArea(this);
    MdiArea->setObjectName(QStringLiteral("MdiArea"));
    MdiArea->setBackground(platform::toQColor(platform::SystemButtonFace));
    MdiArea->viewport()->installEventFilter(this);
    // A window that opens or comes to the front keeps its own size, also
    // when the window before it was maximised (the web page window).
    MdiArea->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // A window that closes hands the front to the window used before it.
    MdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // A window reaching past the client area (many windows cascaded, or one
    // larger than the area) stays reachable: the area scrolls to it.
    MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(MdiArea, &QMdiArea::subWindowActivated, this, &MDIForm1::measureWorkspace);
    layout->addWidget(MdiArea, 1);

    StartWindowsTimer = new platform::Timer(this);
    StartWindowsTimer->setEnabled(false);
    StartWindowsTimer->setInterval(StartWindowsLatestMs);
    StartWindowsTimer->onTimer = [this] { OpenStartWindows(); };

    platform::setMdiArea(MdiArea);
    platform::setDialogParent(this);
    registerSharedForm<Copy_right>(QStringLiteral("Copy_right"));

    // The restored size, centred on the screen.
    QRect restored(0, 0, px(RestoredWidth), px(RestoredHeight));
    if (QScreen* s = QGuiApplication::primaryScreen()) restored.moveCenter(s->availableGeometry().center());
    Move(restored.x() * platform::TwipsPerPixel, restored.y() * platform::TwipsPerPixel, RestoredWidth,
         RestoredHeight);
}

MDIForm1::~MDIForm1() {
    if (platform::mdiArea() == MdiArea) platform::setMdiArea(nullptr);
    if (platform::dialogParent() == this) platform::setDialogParent(nullptr);
    if (g_main == this) {
        registerToolbarButtons({});
        g_main = nullptr;
    }
}

QAction* MDIForm1::addTitleCommand(const QString& caption, const QString& name, void (MDIForm1::*handler)()) {
    QAction* a = MenuBar->addAction(caption);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, handler);
    return a;
}

void MDIForm1::buildMenus() {
    EditorsMenu = MenuBar->addMenu(QStringLiteral("Editors and Programming"));
    EditorsMenu->setObjectName(QStringLiteral("EditorsMenu"));
    for (const auto& item : EditorItems) {
        const QString caption = QString::fromLatin1(item.caption);
        QAction* a = caption == u"-" ? EditorsMenu->addSeparator() : EditorsMenu->addAction(caption);
        a->setObjectName(QStringLiteral("editor(%1)").arg(item.index));
        m_editor[item.index] = a;
        connect(a, &QAction::triggered, this, [this, i = item.index] { editor_Click(i); });
    }

    ContentsMenu = addTitleCommand(QStringLiteral("Contents"), QStringLiteral("ContentsMenu"), &MDIForm1::ContentsMenu_Click);

    const auto& unlisted = unlistedTopicWindowTable();
    if (std::any_of(unlisted.begin(), unlisted.end(), hasMoreTopicsMenu)) {
        MoreTopicsMenu = MenuBar->addMenu(QStringLiteral("More Topics"));
        MoreTopicsMenu->setObjectName(QStringLiteral("MoreTopicsMenu"));
        // Its submenus are made after the first paint, or when it first opens.
        connect(MoreTopicsMenu, &QMenu::aboutToShow, this, &MDIForm1::fillMoreTopicsMenu);
    }

    Updates = addTitleCommand(QStringLiteral("Updates"), QStringLiteral("Updates"), &MDIForm1::Updates_Click);

    WinMenu = MenuBar->addMenu(QStringLiteral("Window"));
    WinMenu->setObjectName(QStringLiteral("WinMenu"));
    auto addWindowItem = [this](int index, QAction* a) {
        a->setObjectName(QStringLiteral("CasWindows(%1)").arg(index));
        m_casWindows[index] = a;
        connect(a, &QAction::triggered, this, [this, index] { CasWindows_Click(index); });
    };
    addWindowItem(2, WinMenu->addAction(QStringLiteral("Cascade Windows")));
    addWindowItem(3, WinMenu->addSeparator());
    addWindowItem(4, WinMenu->addAction(QStringLiteral("About ") + AppTitle));
    addWindowItem(5, WinMenu->addSeparator());
    InfoMenu = WinMenu->addMenu(QStringLiteral("Additional Information"));
    InfoMenu->setObjectName(QStringLiteral("InfoMenu"));
    addWindowItem(9, InfoMenu->menuAction());
    for (const auto& item : InfoItems) {
        QAction* a = InfoMenu->addAction(QString::fromLatin1(item.caption));
        a->setObjectName(QStringLiteral("InfoSubMenu(%1)").arg(item.index));
        m_infoSubMenu[item.index] = a;
        connect(a, &QAction::triggered, this, [this, i = item.index] { InfoSubMenu_Click(i); });
    }
    addWindowItem(10, WinMenu->addSeparator());
    addWindowItem(11, WinMenu->addAction(QStringLiteral("Acknowledgement")));
    // The list of open child windows follows, filled each time the menu opens.
    connect(WinMenu, &QMenu::aboutToShow, this, [this] { fillWindowList(); });

    SearchBack = addTitleCommand(QStringLiteral("<"), QStringLiteral("SearchBack"), &MDIForm1::SearchBack_Click);

    SearchForward = addTitleCommand(QStringLiteral("Search   >"), QStringLiteral("SearchForward"), &MDIForm1::SearchForward_Click);
}

void MDIForm1::fillMoreTopicsMenu() {
    if (!MoreTopicsMenu || !MoreTopicsMenu->isEmpty()) return;
    for (const TopicWindowEntry& entry : unlistedTopicWindowTable()) {
        if (!hasMoreTopicsMenu(entry)) continue;
        QMenu* submenu = MoreTopicsMenu->addMenu(entry.menuCaption);
        submenu->setObjectName(entry.name + QStringLiteral("Menu"));
        for (int i = 0; i < entry.menuItems.size(); ++i) {
            QAction* a = submenu->addAction(entry.menuItems[i]);
            connect(a, &QAction::triggered, this,
                    [name = entry.name, i] { TavimoTreeIndex::OpenUnlistedTopic(name, i); });
        }
    }
}

void MDIForm1::fillWindowList() {
    for (QAction* a : m_windowList) {
        WinMenu->removeAction(a);
        a->deleteLater();
    }
    m_windowList.clear();
    const auto windows = MdiArea->subWindowList();
    int n = 0;
    for (QMdiSubWindow* sub : windows) {
        if (!sub->isVisible() || !sub->widget()) continue;
        if (n == 0) m_windowList.push_back(WinMenu->addSeparator());
        ++n;
        QAction* a = WinMenu->addAction(QStringLiteral("%1 %2").arg(n).arg(sub->widget()->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sub == MdiArea->activeSubWindow());
        QPointer<QMdiSubWindow> target(sub);
        connect(a, &QAction::triggered, this, [this, target] {
            if (target) MdiArea->setActiveSubWindow(target);
        });
        m_windowList.push_back(a);
    }
}

void MDIForm1::measureWorkspace(QMdiSubWindow* activated) {
    // While a maximised window (the web page window) is the active one, the
    // area's scroll range is that window alone, and the area measures again
    // only when a window moves or resizes, or a maximised one comes to the
    // front. A window of its own size coming to the front over the maximised
    // one would leave the cascade below the edge without a scroll bar: the
    // area measures every window again now, as after a move.
    if (!activated || activated->isMaximized()) return;
    QMoveEvent unmoved(activated->pos(), activated->pos());
    static_cast<QObject*>(MdiArea)->eventFilter(activated, &unmoved);
}

void MDIForm1::buildToolbar() {
    for (int i = 1; i <= ToolbarButtonCount; ++i) {
        // The buttons show first when a topic opens: their pictures are
        // made then.
        QAction* a = Toolbar1->addAction(iconMadeOnFirstUse([i] { return toolbarIcon(i); }), QString());
        a->setObjectName(QStringLiteral("Button%1").arg(i));
        a->setToolTip(QString::fromLatin1(ToolbarTips[i - 1]));
        connect(a, &QAction::triggered, this, [this, i] { Toolbar1_ButtonClick(i); });
        m_buttons.push_back(a);
    }
    registerToolbarButtons(m_buttons);
}

QAction* MDIForm1::editor(int index) const { return itemAt(m_editor, index); }
QAction* MDIForm1::CasWindows(int index) const { return itemAt(m_casWindows, index); }
QAction* MDIForm1::InfoSubMenu(int index) const { return itemAt(m_infoSubMenu, index); }
QAction* MDIForm1::toolbarButton(int index) const {
    return index >= 1 && index <= static_cast<int>(m_buttons.size()) ? m_buttons[static_cast<size_t>(index - 1)]
                                                                      : nullptr;
}

int MDIForm1::Width() const {
    if (isMaximized() && screen()) return screen()->availableGeometry().width() * platform::TwipsPerPixel;
    return frameGeometry().width() * platform::TwipsPerPixel;
}

int MDIForm1::Height() const {
    if (isMaximized() && screen()) return screen()->availableGeometry().height() * platform::TwipsPerPixel;
    return frameGeometry().height() * platform::TwipsPerPixel;
}

void MDIForm1::Form_Load() {
    AppTitle = QStringLiteral("Tavimo V10");
    if (QAction* about = CasWindows(4)) about->setText(QStringLiteral("About ") + AppTitle);
    DrawYScale = 1;
    ParagraphBreak = QStringLiteral("\n\n");
    // The main window and the topic window being closed, plus every counted
    // window loaded now or later (the contents window among them).
    setNonTopicFormBase(2);
    hideToolbarButtons();
    showMaximisedWindow();
    RunToolbarCommand(ToolRecordSize);
    CheckPreviousInstance();
    if (programEnded()) return;
    setCaption(AppTitle);
    FitTopicSizeToScreen(Height());
    RunToolbarCommand(ToolRecordSize);
    openStartWindowsAfterFirstPaint();
}

void MDIForm1::openStartWindowsAfterFirstPaint() {
    if (m_workspacePainted) {
        QMetaObject::invokeMethod(this, &MDIForm1::OpenStartWindows, Qt::QueuedConnection);
        return;
    }
    m_startWindowsWaiting = true;
    StartWindowsTimer->setEnabled(true);
}

void MDIForm1::OpenStartWindows() {
    m_startWindowsWaiting = false;
    StartWindowsTimer->setEnabled(false);
    if (m_startWindowsOpened || !isLoaded() || programEnded()) return;
    m_startWindowsOpened = true;
    LoadContentsList();
    platform::instance<Copy_right>().show();
    fillMoreTopicsMenu();
}

void MDIForm1::showMaximisedWindow() {
    showMaximized();
    m_settling = true;
    QTimer::singleShot(SettleMs, this, [this] { m_settling = false; });
    // Without a window manager nobody maximises the window: give it the work
    // area once the platform has had its chance.
    QTimer::singleShot(MaximiseCheckMs, this, [this] {
        if (!isMaximized() || !screen()) return;
        const QRect area = screen()->availableGeometry();
        if (frameGeometry().height() < area.height() * 9 / 10) setGeometry(area);
    });
}

void MDIForm1::LoadContentsList() {
    auto& contents = platform::instance<TavimoTreeIndex>();
    // Captioned before it is framed, the window's frame is laid out once.
    contents.setCaption(QStringLiteral("Contents : ") + AppTitle);
    contents.show();
    contents.setFocusToWindow();
}

void MDIForm1::CheckPreviousInstance() {
    if (!anotherCopyRunning()) return;
    platform::MsgBox(QStringLiteral("Your program is already running"), platform::vbOKOnly,
                     QStringLiteral("Invalid User Message."));
    EndProgram();
}

void MDIForm1::Form_Resize() {
    if (m_settling) return;
    MDIForm_Resize();
}

void MDIForm1::MDIForm_Click() {
    runSharedWindowSteps({Step{"Copy_right", U}, Step{"Theory", U}, Step{"CalcForm", U}, Step{"Plotform", H},
                          Step{"SubText", U}});
}

void MDIForm1::MDIForm_Resize() {
    runSharedWindowSteps({Step{"InputForm", U}, Step{"Copy_right", U}, Step{"Theory", U}, Step{"CalcForm", U},
                          Step{"Plotform", H}, Step{"SubText", U}});
}

bool MDIForm1::Form_QueryUnload(int /*unloadMode*/) {
    // Every window that may keep the program running (the BASIC window asking
    // to save a changed program) is asked while all of them are still open:
    // the student's Cancel leaves every window, its values and its caption as
    // they were, and nothing is lost.
    for (platform::Form* f : platform::loadedForms())
        if (f != this && f->isLoaded() && f->Form_QueryEnd()) return true;
    runSharedWindowSteps({Step{"CalcForm", U}, Step{"Copy_right", U}, Step{"SubText", U}, Step{"Plotform", U},
                          Step{"InputForm", U}, Step{"Theory", U}});
    // Then the child windows close; one that still keeps itself open keeps
    // the program running.
    for (platform::Form* f : platform::loadedForms())
        if (f != this && f->isMdiChild() && !f->unload(platform::Form::FormMDIForm)) return true;
    return false;
}

void MDIForm1::Form_Unload() {
    // The child windows close before the program ends.
    for (platform::Form* f : platform::loadedForms())
        if (f != this && f->isMdiChild()) f->unload(platform::Form::FormMDIForm);
    releaseInstanceLock();
    EndProgram();
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* e) {
    if (watched == MdiArea->viewport() && e->type() == QEvent::Paint && !m_workspacePainted) {
        m_workspacePainted = true;
        // The workspace fills most of the window's fresh picture memory.
        platform::supplyWindowPictureMemory(this);
        // Queued: the picture is finished and shown before the windows open.
        if (m_startWindowsWaiting)
            QMetaObject::invokeMethod(this, &MDIForm1::OpenStartWindows, Qt::QueuedConnection);
    }
    if (watched == MdiArea->viewport() && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        MDIForm_Click();
    return platform::Form::eventFilter(watched, e);
}

void MDIForm1::editor_Click(int index) {
    UnitStyle = 0;
    // An editor that is not built yet has no factory and opens nothing.
    const EditorWindowEntry* entry = editorWindowForMenu(index);
    if (!entry || !entry->factory) return;
    platform::Form* window = entry->factory();
    if (!window) return;
    window->show();
    window->setFocusToWindow();
}

void MDIForm1::ContentsMenu_Click() {
    auto& contents = platform::instance<TavimoTreeIndex>();
    contents.show();
    contents.setFocusToWindow();
}

void MDIForm1::Updates_Click() {
    // Reaching for the browser creates the window first, on its home page;
    // the downloads page then replaces it.
    SponsorWebSite& web = platform::instance<SponsorWebSite>();
    if (web.WebBrowser1) web.WebBrowser1->Navigate(webDownloadsAddress());
    web.show();
}

void MDIForm1::CasWindows_Click(int index) {
    using platform::ignoreErrors;
    switch (index) {
    case 2:
        ignoreErrors([this] { MdiArea->cascadeSubWindows(); });
        break;
    case 4: {
        // The title window as an About box: it stays until the background is
        // clicked or the main window resized.
        Copy_right* title = nullptr;
        ignoreErrors([&] {
            title = &platform::instance<Copy_right>();
            title->show();
        });
        ignoreErrors([&] {
            if (title) title->Timer1->setEnabled(false);
        });
        break;
    }
    case 11:
        ignoreErrors([] { showInNotesWindow(acknowledgementText()); });
        break;
    default:
        break;
    }
}

void MDIForm1::InfoSubMenu_Click(int index) {
    TheoryText1.clear();
    TheoryText2.clear();
    TheoryText3.clear();
    TheoryText4.clear();
    if (const HelpText* text = helpText(index)) showInNotesWindow(*text);
}

void MDIForm1::SearchForward_Click() {
    int budget = MaxContentsSteps;
    stepContents(+1, budget);
}

void MDIForm1::SearchBack_Click() {
    int budget = MaxContentsSteps;
    stepContents(-1, budget);
}

void MDIForm1::stepContents(int direction, int& budget) {
    using platform::ignoreErrors;
    TavimoTreeIndex* contents = nullptr;
    ignoreErrors([&] { contents = &platform::instance<TavimoTreeIndex>(); });
    if (!contents) return;

    // Steps on past roots and group headers until a position opens a window.
    // A whole round of positions without one ends the search.
    std::int16_t blankOut = 0;
    while (budget-- > 0) {
        if (direction > 0) {
            ignoreErrors([] {
                ContentsPosition = platform::addInt(ContentsPosition, 1);
                if (ContentsPosition > ContentsLast[2]) ContentsPosition = ContentsFirst[2];
            });
        } else {
            ignoreErrors([] { ContentsPosition = platform::addInt(ContentsPosition, -1); });
            bool below = false;
            ignoreErrors([&] { below = ContentsPosition < ContentsFirst[2]; });
            // Below the first position "<" turns round and searches forward.
            if (below) stepContents(+1, budget);
        }
        ignoreErrors([&] { contents->Contents(ContentsPosition, blankOut, -1); });
        if (blankOut == 0) break;
        blankOut = 0;
        // Stepping back past a group header closes the window of the group it
        // leaves (the hardware-devices window excepted). Only a topic window is
        // closed: the BASIC window or an editor may hold unsaved work.
        if (direction < 0) ignoreErrors([] { leaveTopicWindow(); });
    }

    ignoreErrors([] {
        if (!CurrentForm) raiseShellError(shellerr::ObjectNotSet);
        CurrentForm->setFocusToWindow();
    });
    ignoreErrors([] { currentTopicWindow().Proc_1(); });
}

void MDIForm1::leaveTopicWindow() {
    auto* topic = qobject_cast<TopicWindow*>(CurrentForm.data());
    if (!topic || topic->Name() == u"ComputerHardware") return;
    topic->unload();
    // The window is closed: nothing may bring it back by reaching for it.
    if (CurrentForm == topic && !topic->isLoaded()) CurrentForm = nullptr;
}

void MDIForm1::Toolbar1_ButtonClick(int index) { RunToolbarCommand(static_cast<std::int16_t>(index)); }

}  // namespace tavimo
