#pragma once
// The main window: the first and last window of the program. It owns the
// toolbar, the menus and the area the child windows live in, runs the start-up
// sequence when it loads, and closes the shared windows on a click on its
// empty background, on a resize and at shut-down.
#include "platform/form.h"
#include "platform/timer.h"

#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <map>
#include <vector>

namespace tavimo {

class MDIForm1 : public platform::Form {
    Q_OBJECT
public:
    MDIForm1();
    ~MDIForm1() override;

    // Start-up sequence.
    void Form_Load() override;
    // Resizes raised by the platform; the window's own settling into its
    // maximised size right after start-up is not one of them.
    void Form_Resize() override;
    bool Form_QueryUnload(int unloadMode) override;
    void Form_Unload() override;

    // The events themselves.
    void MDIForm_Click();
    void MDIForm_Resize();

    // Shows the contents window, brings it to the front and gives it the
    // caption "Contents : " and the program's title.
    void LoadContentsList();
    // Opens the contents window and the title window over it, once. The
    // start-up leaves them until just after the main window's first paint,
    // so that the window itself is up as soon as it can be.
    void OpenStartWindows();
    bool startWindowsOpened() const { return m_startWindowsOpened; }
    // Opens them when no first paint has come by its interval (a window
    // nobody exposes).
    platform::Timer* StartWindowsTimer;
    // Ends the program after a message when another copy is running.
    void CheckPreviousInstance();

    // Outer size in twips (the screen's work area while maximised).
    int Width() const;
    int Height() const;

    QMenuBar* MenuBar;
    QToolBar* Toolbar1;
    QMdiArea* MdiArea;
    QMenu* EditorsMenu;
    QAction* ContentsMenu;
    // The windows that have no contents position, a submenu each; built
    // only when one of them is.
    QMenu* MoreTopicsMenu = nullptr;
    QAction* Updates;
    QMenu* WinMenu;
    QMenu* InfoMenu;
    QAction* SearchBack;
    QAction* SearchForward;
    // Menu items by their index; separators included. Null for an index that is not there.
    QAction* editor(int index) const;
    QAction* CasWindows(int index) const;
    QAction* InfoSubMenu(int index) const;
    // Toolbar button 1..7.
    QAction* toolbarButton(int index) const;

    // Menu and toolbar events.
    void editor_Click(int index);
    void ContentsMenu_Click();
    void Updates_Click();
    void CasWindows_Click(int index);
    void InfoSubMenu_Click(int index);
    void SearchBack_Click();
    void SearchForward_Click();
    void Toolbar1_ButtonClick(int index);

    static constexpr int RestoredWidth = 11370;
    static constexpr int RestoredHeight = 7605;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // "Search   >" (direction +1) and "<" (-1), within a number of steps
    // shared with the forward search that "<" may run.
    void stepContents(int direction, int& budget);
    // Closes CurrentForm when "<" leaves its group and it is a topic window.
    static void leaveTopicWindow();
    // More steps than there are contents positions.
    static constexpr int MaxContentsSteps = 300;

    void buildMenus();
    // A menu-bar title that is a command itself.
    QAction* addTitleCommand(const QString& caption, const QString& name, void (MDIForm1::*handler)());
    void buildToolbar();
    void showMaximisedWindow();
    void fillWindowList();
    // The submenus of "More Topics", once.
    void fillMoreTopicsMenu();
    // Lets the area's scroll range reach every window again once a window
    // that is not maximised becomes the active one.
    void measureWorkspace(QMdiSubWindow* activated);

    std::map<int, QAction*> m_editor;
    std::map<int, QAction*> m_casWindows;
    std::map<int, QAction*> m_infoSubMenu;
    std::vector<QAction*> m_buttons;
    std::vector<QAction*> m_windowList;
    bool m_settling = false;
    // The workspace has been painted once; the start windows wait for it.
    bool m_workspacePainted = false;
    bool m_startWindowsWaiting = false;
    bool m_startWindowsOpened = false;
    void openStartWindowsAfterFirstPaint();
};

// The main window while it exists.
MDIForm1* mainForm();

}  // namespace tavimo
