#pragma once
// The algebra window opened from the main window's "More Topics" > "Algebra"
// menu, driven through its buttons and the keypad.
#include "tests/shell/startedmainwindow.h"
#include "tests/topics/numbers/numbersfixture.h"

#include "platform/services.h"
#include "topics/algebra/algebra0.h"

#include <QMenu>

namespace algebratest {

class AlgebraTest : public numberstest::NumbersTest {
protected:
    void TearDown() override {
        if (m_main) platform::unloadAllForms();
        numberstest::NumbersTest::TearDown();
        delete m_main.data();
    }

    // Chooses the sub-topic's item in the "Algebra" submenu.
    tavimo::Algebra0& openSub(int subTopic) {
        tavimo::MDIForm1& main = shelltest::startedMainWindow(m_main);
        QMenu* sub = main.MoreTopicsMenu ? main.MoreTopicsMenu->findChild<QMenu*>(QStringLiteral("Algebra0Menu")) : nullptr;
        EXPECT_NE(sub, nullptr);
        if (sub) sub->actions().at(subTopic)->trigger();
        auto* w = qobject_cast<tavimo::Algebra0*>(tavimo::CurrentForm.data());
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // The drawn texts that contain `part`.
    static std::vector<QString> containing(const platform::PictureBox& box, const QString& part) {
        std::vector<QString> found;
        for (const QString& t : texts(box))
            if (t.contains(part)) found.push_back(t);
        return found;
    }
    static bool drewContaining(const platform::PictureBox& box, const QString& part) {
        return !containing(box, part).empty();
    }
    // A text drawn with its top at picture y (before DrawYScale 1.28).
    static const platform::DrawItem* textAt(const platform::PictureBox& box, const QString& text, int y) {
        for (const platform::DrawItem* item : box.drawnTexts())
            if (item->text == text && std::abs(item->p1.y() - std::round(y * 1.28)) < 1.5) return item;
        return nullptr;
    }

    static QString times() { return QString(QChar(0x00D7)); }

    QPointer<tavimo::MDIForm1> m_main;
};

}  // namespace algebratest
