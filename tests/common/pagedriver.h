#pragma once
// Every page a student can open: each contents position, each sub-topic of
// the windows without a position and each chart kind of the statistics
// editor; and a fixture that opens one of them afresh, as the contents would,
// and types an entry into a value box on the keypad. A program that includes
// this defines TAVIMO_DATA_DIR (the folder of the shipped index) and links
// the whole application.
#include "app/topicwindows.h"
#include "editors/statistics/statseditor.h"
#include "library/shared.h"
#include "platform/form.h"
#include "platform/services.h"
#include "shell/frameservices.h"
#include "shell/inputform.h"
#include "shell/instancelock.h"
#include "shell/menucommands.h"
#include "shell/sharedwindows.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "shell/toolbarcommand.h"
#include "shell/topictable.h"
#include "shell/topicwindow.h"
#include "shell/valuekinds.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace pagedriver {

enum class PageKind { Position, Unlisted, StatsKind };

struct Page {
    PageKind kind = PageKind::Position;
    QString window;
    int position = 0;  // contents position (PageKind::Position)
    int subTopic = 0;  // sub-topic of a window without a position, or the chart kind
};

inline std::string pageName(const Page& p) {
    switch (p.kind) {
    case PageKind::Position: return "position " + std::to_string(p.position);
    case PageKind::Unlisted: return p.window.toStdString() + " sub-topic " + std::to_string(p.subTopic);
    case PageKind::StatsKind: return "StatsEditor kind " + std::to_string(p.subTopic);
    }
    return {};
}

// The page's name as a test name: letters and digits, the rest '_'.
inline std::string pageTestName(const Page& p) {
    std::string n = pageName(p);
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

inline void PrintTo(const Page& p, std::ostream* os) { *os << pageName(p); }

// The topic pages (contents positions, then the sub-topics of the windows
// without a position), with the statistics editor's chart kinds after them
// when asked for.
inline std::vector<Page> allPages(bool withChartKinds) {
    tavimo::installTopicWindows();
    std::vector<Page> pages;
    for (const tavimo::TopicWindowEntry& e : tavimo::topicWindowTable()) {
        if (!e.factory) continue;
        for (int pos = e.firstPos; pos <= e.lastPos; ++pos) pages.push_back({PageKind::Position, e.name, pos, 0});
    }
    for (const tavimo::TopicWindowEntry& e : tavimo::unlistedTopicWindowTable()) {
        if (!e.factory) continue;
        for (int sub = 0; sub < tavimo::subTopicCount(e); ++sub) pages.push_back({PageKind::Unlisted, e.name, 0, sub});
    }
    if (withChartKinds)
        for (int kind = 0; kind < tavimo::StatsEditor::KindCount; ++kind)
            pages.push_back({PageKind::StatsKind, QStringLiteral("StatsEditor"), 0, kind});
    return pages;
}

// The toolbar's Show calculations, where the page offers it.
inline void showCalculations() {
    if (tavimo::CalcEnabled != 0) tavimo::RunToolbarCommand(tavimo::ToolCalculations);
}

// The most presses of one action button in a walk through a page's states:
// a button that deals new random values reaches a new state every time.
constexpr int MaxPresses = 12;

// The states a page's own action buttons step through. `start` opens the page
// afresh (nullptr when it cannot); each action button it shows enabled is then
// pressed again and again from that state, with Show calculations after every
// press where the page offers it, until the page comes back to a state it
// showed before (`stateOf` tells states apart: a cycle of examples, a view
// toggled back), the button opens another window or closes this one, or the
// presses reach MaxPresses. `visit` sees the starting state (presses 0, no
// button: trigger -1) and every new state after a press.
inline void walkButtonStates(
    const std::function<tavimo::TopicWindow*()>& start, const std::function<QString(const tavimo::TopicWindow&)>& stateOf,
    const std::function<void(tavimo::TopicWindow&, const QString& caption, int trigger, int presses)>& visit) {
    tavimo::TopicWindow* w = start();
    if (!w) return;
    showCalculations();
    visit(*w, QString(), -1, 0);
    std::vector<int> triggers;
    for (int i = 0; i < w->TriggerCount(); ++i)
        if (w->Trigger(i).isVisibleTo(w) && w->Trigger(i).isEnabled()) triggers.push_back(i);
    for (const int trigger : triggers) {
        QPointer<tavimo::TopicWindow> window = start();
        if (window.isNull()) return;
        const QString caption = window->Trigger(trigger).text();
        showCalculations();
        std::set<QString> reached{stateOf(*window)};  // by this button
        for (int press = 1; press <= MaxPresses && window; ++press) {
            if (!window->Trigger(trigger).isVisibleTo(window) || !window->Trigger(trigger).isEnabled()) break;
            const int forms = platform::loadedFormCount();
            window->Trigger(trigger).click();
            // A button that opens another window, or closes this one,
            // steps through no states of the page.
            if (!window || tavimo::CurrentForm.data() != window.data() || platform::loadedFormCount() > forms) break;
            showCalculations();
            if (!reached.insert(stateOf(*window)).second) break;
            visit(*window, caption, trigger, press);
        }
    }
}

class PageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_lockDir.isValid());
        tavimo::setInstanceLockPath(m_lockDir.filePath(QStringLiteral("tavimo.lock")));
        tavimo::TavimoTreeIndex::setIndexFolder(QStringLiteral(TAVIMO_DATA_DIR));
    }
    void TearDown() override {
        closeAll();
        tavimo::releaseInstanceLock();
        tavimo::setInstanceLockPath(QString());
        tavimo::TavimoTreeIndex::setIndexFolder(QString());
    }

    // The shell's first state again, for the test programs whose other
    // cases start from it: the shared windows forgotten, the state reset.
    static void restoreShellState() {
        for (const char* name : {"InputForm", "CalcForm", "Theory", "Plotform", "Printing", "SubText", "Copy_right"})
            tavimo::unregisterSharedWindow(QString::fromLatin1(name));
        tavimo::resetShellState();
        tavimo::resetLibraryState();
        platform::installTestServices();
    }

    static void closeAll() {
        platform::unloadAllForms();
        platform::flushDeletes();
        // What the closed windows left posted (repaints, layout requests)
        // goes out now: without an event loop between pages it would pile up
        // and slow every later page.
        QCoreApplication::sendPostedEvents();
    }

    // Everything fresh, the random service seeded and the clock held still,
    // so that a page of random data shows the same data every run.
    static void freshStart(std::uint32_t seed = 5) {
        closeAll();
        platform::installTestServices();
        tavimo::resetLibraryState();
        tavimo::resetShellState();
        tavimo::installTopicWindows();
        tavimo::setNonTopicFormBase(2);
        platform::Randomize(seed);
        platform::setClockHandler([] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0, 5)); });
    }

    // The page opened through the contents (or the More Topics menu) on a
    // screen of that height (0: the standard size), after a fresh start.
    // The statistics editor as its menu opens it, showing the chart of kind
    // `chartKind`; nullptr where the table has no such editor.
    static tavimo::StatsEditor* showStatsEditor(int chartKind) {
        for (const tavimo::EditorWindowEntry& e : tavimo::editorWindowTable()) {
            if (e.name != QLatin1String("StatsEditor") || !e.factory) continue;
            auto* w = qobject_cast<tavimo::StatsEditor*>(e.factory());
            if (!w) return nullptr;
            w->show();
            w->Form_Activate();
            w->Combo1->setCurrentIndex(chartKind);
            w->Combo1_Click(chartKind);
            return w;
        }
        return nullptr;
    }

    static tavimo::TopicWindow* open(const Page& p, int screenHeight, std::uint32_t seed = 5) {
        freshStart(seed);
        tavimo::FitTopicSizeToScreen(screenHeight);
        if (p.kind == PageKind::Position) {
            auto& contents = platform::instance<tavimo::TavimoTreeIndex>();
            contents.TreeView1_NodeClick(contents.node(p.position - 1));
        } else {
            tavimo::TavimoTreeIndex::OpenUnlistedTopic(p.window, p.subTopic);
        }
        return qobject_cast<tavimo::TopicWindow*>(tavimo::CurrentForm.data());
    }

    // The keypad that value button `index` opens, or nullptr when it opens none.
    static tavimo::InputForm* pressValueButton(tavimo::TopicWindow& w, int index) {
        w.SelectButton(index).click();
        auto* pad = platform::loadedInstance<tavimo::InputForm>();
        return pad && pad->isShown() ? pad : nullptr;
    }

    // Types `entry` into the keypad key by key, as the student types it, and
    // presses OK: the text the box held when OK was pressed.
    static QString typeAndConfirm(tavimo::InputForm& pad, const QString& entry) {
        for (const QChar c : entry) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(pad.InputValue, &press);
        }
        const QString typed = pad.InputValue->text();
        pad.OK->click();
        return typed;
    }

    QTemporaryDir m_lockDir;
};

// The page fixture in a test program whose other tests start from the
// shell's first state: after each test no shared window stays registered and
// the shell's and the library's state are reset.
class ShellPageFixture : public PageFixture {
protected:
    void TearDown() override {
        PageFixture::TearDown();
        restoreShellState();
    }
};

}  // namespace pagedriver
