#include "tools/snapshot/livesession.h"

#include "library/shared.h"
#include "platform/form.h"
#include "platform/handtimers.h"
#include "platform/timer.h"
#include "shell/copy_right.h"
#include "shell/instancelock.h"
#include "shell/mdiform1.h"
#include "shell/menucommands.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "shell/toolbarcommand.h"
#include "shell/topictable.h"
#include "shell/topicwindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QWindow>

namespace tavimo::snapshot {

namespace {

// A left click as the mouse gives it: press and release at one place.
void clickAt(QWidget* target, const QPoint& at) {
    const QPointF local(at);
    const QPointF global = target->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

TopicWindow* shownTopicWindow() {
    auto* window = qobject_cast<TopicWindow*>(CurrentForm.data());
    return window && window->isLoaded() && window->isShown() ? window : nullptr;
}

}  // namespace

LiveSession::LiveSession() {
    platform::setTimersDrivenByHand(true);
    setInstanceLockPath(m_lockFolder.filePath(QStringLiteral("tavimo.lock")));
    m_main = new MDIForm1;
    m_main->load();
    settle();
    // The title window's five seconds pass.
    if (auto* title = platform::loadedInstance<Copy_right>()) title->Timer1->fire();
    settle();
}

LiveSession::~LiveSession() {
    platform::unloadAllForms();
    delete m_main.data();
    platform::flushDeletes();
    releaseInstanceLock();
    setInstanceLockPath(QString());
    platform::setTimersDrivenByHand(false);
}

void LiveSession::settle() {
    // Each round may post more (a layout asks for a repaint); a few rounds
    // leave nothing waiting.
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // As a window manager does: when the active window has closed (the
        // title window, the keypad), the main window becomes active again.
        MDIForm1* main = mainForm();
        const QWindow* focus = QGuiApplication::focusWindow();
        if ((!focus || !focus->isVisible()) && main && main->isVisible() && !QApplication::activeModalWidget())
            main->activateWindow();
    }
}

MDIForm1& LiveSession::mainWindow() const { return *m_main; }

TavimoTreeIndex* LiveSession::contents() const {
    TavimoTreeIndex* c = platform::loadedInstance<TavimoTreeIndex>();
    return c && c->isShown() ? c : nullptr;
}

TopicWindow* LiveSession::openPosition(int position, QString* why) {
    if (!contents()) showContents();
    TavimoTreeIndex* c = contents();
    QTreeWidgetItem* node = c ? c->node(position - 1) : nullptr;
    if (!node) {
        if (why) *why = QStringLiteral("the contents tree has no position %1").arg(position);
        return nullptr;
    }
    activate(*c);
    c->TreeView1->scrollToItem(node);
    settle();
    const QRect place = c->TreeView1->visualItemRect(node);
    if (place.isEmpty()) {
        if (why) *why = QStringLiteral("position %1 is not shown in the contents tree").arg(position);
        return nullptr;
    }
    clickAt(c->TreeView1->viewport(), place.center());
    settle();
    // The window of the position's group, when the click opened it.
    QString group;
    for (const TopicWindowEntry& e : topicWindowTable())
        if (e.firstPos <= position && position <= e.lastPos) group = e.name;
    TopicWindow* window = shownTopicWindow();
    if (group.isEmpty() || ContentsPosition != position || !window || window->Name() != group) {
        if (why) *why = QStringLiteral("position %1 opened no topic window").arg(position);
        return nullptr;
    }
    return window;
}

TopicWindow* LiveSession::openMenuTopic(const QString& name, int subTopic, QString* why) {
    TavimoTreeIndex::OpenUnlistedTopic(name, subTopic);
    settle();
    TopicWindow* window = shownTopicWindow();
    if (window && window->Name() != name) window = nullptr;
    if (!window && why) *why = QStringLiteral("the %1 window did not open").arg(name);
    return window;
}

platform::Form* LiveSession::openEditor(int menuIndex) {
    m_main->editor_Click(menuIndex);
    settle();
    const EditorWindowEntry* entry = editorWindowForMenu(menuIndex);
    return entry && entry->factory ? entry->factory() : nullptr;
}

void LiveSession::closeContents() {
    if (TavimoTreeIndex* c = contents()) {
        // The press on its close box brings it to the front first.
        activate(*c);
        if (c->subWindow()) c->subWindow()->close();
        else c->unload(platform::Form::FormControlMenu);
    }
    settle();
}

void LiveSession::showContents() {
    m_main->ContentsMenu_Click();
    settle();
}

void LiveSession::activate(platform::Form& window) {
    // The click makes the main window the active one first (another window
    // of the program, the notes window, may be), then the window it lands on.
    if (window.isMdiChild() && !m_main->isActiveWindow()) {
        m_main->activateWindow();
        settle();
    }
    window.setFocusToWindow();
    settle();
}

void LiveSession::notesAndBack(platform::Form& window) {
    if (QAction* notes = m_main->toolbarButton(ToolNotes)) notes->trigger();
    settle();
    activate(window);
}

QImage LiveSession::onScreen(const QWidget& widget) const {
    const QRect place(widget.mapTo(m_main.data(), QPoint(0, 0)), widget.size());
    return m_main->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace tavimo::snapshot
