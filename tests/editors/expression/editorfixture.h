#pragma once
// Drives the expression editors as a student does: open an editor from the
// "Editors and Programming" menu, press keypad keys, press value buttons and
// answer the keypad dialog, read the boxes and the message boxes.
#include "app/topicwindows.h"
#include "library/shared.h"
#include "platform/form.h"
#include "platform/services.h"
#include "shell/inputform.h"
#include "shell/mdiform1.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "shell/valueentry.h"
#include "tests/common/printqstring.h"
#include "tests/shell/startedmainwindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <gtest/gtest.h>
#include <ostream>

namespace editortest {

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::installTestServices();
        platform::clearMsgBoxLog();
        tavimo::resetLibraryState();
        tavimo::resetShellState();
        tavimo::installTopicWindows();
        tavimo::TavimoTreeIndex::setIndexFolder(QStringLiteral(TAVIMO_DATA_DIR));
    }

    void TearDown() override {
        platform::unloadAllForms();
        platform::flushDeletes();
        delete m_main.data();
        tavimo::TavimoTreeIndex::setIndexFolder(QString());
        tavimo::resetShellState();
        tavimo::resetLibraryState();
        platform::installTestServices();
    }

    tavimo::MDIForm1& mainWindow() { return shelltest::startedMainWindow(m_main); }

    // Chooses item `index` of the "Editors and Programming" menu and returns
    // the window it opened.
    template <class T>
    T& openFromMenu(int index) {
        auto* item = mainWindow().findChild<QAction*>(QStringLiteral("editor(%1)").arg(index));
        EXPECT_NE(item, nullptr);
        if (item) item->trigger();
        T* w = platform::loadedInstance<T>();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    static tavimo::InputForm* pad() { return platform::loadedInstance<tavimo::InputForm>(); }

    // Types `text` key by key into the keypad dialog and presses OK.
    static void answerPad(const QString& text) {
        ASSERT_NE(pad(), nullptr);
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(pad()->InputValue, &press);
        }
        pad()->OK->click();
    }

    static QString lastMessage() {
        const auto& log = platform::msgBoxLog();
        return log.empty() ? QString() : log.back().title + QStringLiteral(": ") + log.back().prompt;
    }
    static std::size_t messageCount() { return platform::msgBoxLog().size(); }

    QPointer<tavimo::MDIForm1> m_main;
};

}  // namespace editortest
