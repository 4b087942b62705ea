#pragma once
// A topic window that no contents position opens, chosen from a submenu of the
// main window's "More Topics" menu as a student chooses it.
#include "tests/shell/startedmainwindow.h"
#include "tests/topics/numbers/numbersfixture.h"

#include <QMenu>
#include <QPointer>

namespace moretopicstest {

class MoreTopicsTest : public numberstest::NumbersTest {
protected:
    void TearDown() override {
        if (m_main) platform::unloadAllForms();
        numberstest::NumbersTest::TearDown();
        delete m_main.data();
    }

    // Sub-topic `subTopic` of the submenu named `menuName`; the window it opened.
    tavimo::TopicWindow* openFromMenu(const char* menuName, int subTopic) {
        tavimo::MDIForm1& main = shelltest::startedMainWindow(m_main);
        EXPECT_NE(main.MoreTopicsMenu, nullptr);
        if (!main.MoreTopicsMenu) return nullptr;
        QMenu* menu = main.MoreTopicsMenu->findChild<QMenu*>(QString::fromLatin1(menuName));
        EXPECT_NE(menu, nullptr);
        if (!menu) return nullptr;
        menu->actions().at(subTopic)->trigger();
        return qobject_cast<tavimo::TopicWindow*>(tavimo::CurrentForm.data());
    }

    QPointer<tavimo::MDIForm1> m_main;
};

}  // namespace moretopicstest
