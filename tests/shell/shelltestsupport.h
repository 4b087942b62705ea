#pragma once
// Fixture and small windows shared by the shell tests.
#include "app/topicwindows.h"
#include "library/shared.h"
#include "platform/form.h"
#include "platform/services.h"
#include "shell/frameservices.h"
#include "shell/inputform.h"
#include "shell/instancelock.h"
#include "shell/mdiform1.h"
#include "shell/sharedwindows.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "shell/topictable.h"
#include "shell/topicwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace shelltest {

// A topic window that records what the shell asks of it.
class ProbeWindow : public tavimo::TopicWindow {
public:
    ProbeWindow(const QString& name, std::int16_t slot, const tavimo::TopicFrameOptions& options = {})
        : TopicWindow(name, slot, options) {}

    // Like every topic window, its load opens it once on the sub-topic its slot holds.
    void Form_Load() override { Proc_1(); }
    void Proc_1() override {
        show();
        tavimo::CurrentForm = this;
        proc1SubTopics.push_back(tavimo::SubTopic[TopicSlot]);
    }
    void results() override { ++resultsCalls; }
    void TheoryButton() override { ++theoryCalls; }

    std::vector<int> proc1SubTopics;
    int resultsCalls = 0;
    int theoryCalls = 0;
};

// A plain window with a name (graph window, editor, ...) that counts itself
// among the non-topic windows when asked to.
class NamedWindow : public platform::Form {
public:
    NamedWindow(const QString& name, bool counted) : m_counted(counted) { setObjectName(name); }
    void Form_Load() override {
        if (m_counted) tavimo::countNonTopicForm(this);
    }
    void Form_Unload() override {
        if (m_counted) tavimo::uncountNonTopicForm(this);
    }

private:
    bool m_counted;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::installTestServices();
        tavimo::resetLibraryState();
        tavimo::resetShellState();
        tavimo::installTopicWindows();
        ASSERT_TRUE(m_lockDir.isValid());
        tavimo::setInstanceLockPath(m_lockDir.filePath(QStringLiteral("tavimo.lock")));
        tavimo::TavimoTreeIndex::setIndexFolder(QStringLiteral(TAVIMO_DATA_DIR));
    }

    void TearDown() override {
        platform::unloadAllForms();
        for (auto& w : m_owned)
            if (w) delete w.data();
        if (m_main) delete m_main.data();
        platform::flushDeletes();
        for (const QString& name : m_registered) tavimo::unregisterSharedWindow(name);
        m_registered.clear();
        tavimo::releaseInstanceLock();
        tavimo::setInstanceLockPath(QString());
        tavimo::TavimoTreeIndex::setIndexFolder(QString());
        tavimo::resetShellState();
        tavimo::resetLibraryState();
        platform::installTestServices();
    }

    // The main window, built but not started.
    tavimo::MDIForm1& mainWindow() {
        if (!m_main) m_main = new tavimo::MDIForm1;
        return *m_main;
    }

    // A topic window of the table, created and loaded on first use.
    ProbeWindow* probe(const QString& name, const tavimo::TopicFrameOptions& options = {}) {
        auto& p = m_probes[name];
        if (!p || !p->isLoaded()) {
            const tavimo::TopicWindowEntry* entry = tavimo::topicWindowNamed(name);
            p = new ProbeWindow(name, entry ? entry->slot : 0, options);
            p->load();
        }
        return p.data();
    }
    // Makes the contents window open `name` as a probe window.
    void buildWindow(const QString& name) {
        ASSERT_TRUE(tavimo::setTopicWindowFactory(name, [this, name] { return probe(name); }));
    }

    template <class T>
    T* own(T* window) {
        m_owned.push_back(window);
        return window;
    }

    // Registers a shared window that only writes what is done to it into m_log.
    void recordSharedWindow(const QString& name) {
        tavimo::registerSharedWindow(name, {[this, name] { m_log << (QStringLiteral("unload ") + name); },
                                            [this, name] { m_log << (QStringLiteral("hide ") + name); }});
        m_registered << name;
    }

    QTemporaryDir m_lockDir;
    QPointer<tavimo::MDIForm1> m_main;
    std::map<QString, QPointer<ProbeWindow>> m_probes;
    std::vector<QPointer<QWidget>> m_owned;
    QStringList m_registered;
    QStringList m_log;
};

// The student presses value button `button`, types `digit` on the keypad and
// presses OK; false when no keypad opened.
inline bool typeDigitOnKeypad(tavimo::TopicWindow& w, int button, char digit) {
    w.SelectButton(button).click();
    auto* pad = platform::loadedInstance<tavimo::InputForm>();
    if (!pad || !pad->isShown()) return false;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (digit - '0'), Qt::NoModifier, QString(QChar::fromLatin1(digit)));
    QApplication::sendEvent(pad->InputValue, &press);
    pad->OK->click();
    return true;
}

}  // namespace shelltest
