#pragma once
// Opens the graphing window from the main window's "More Topics" menu and
// reads what its pages drew.
#include "tests/shell/startedmainwindow.h"
#include "tests/topics/numbers/numbersfixture.h"

#include "library/draw.h"
#include "topics/maths/graphing.h"

#include <QMenu>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace mathstest {

class GraphingTest : public numberstest::NumbersTest {
protected:
    void TearDown() override {
        if (m_main) platform::unloadAllForms();
        numberstest::NumbersTest::TearDown();
        delete m_main.data();
    }

    QMenu* menu() {
        tavimo::MDIForm1& main = shelltest::startedMainWindow(m_main);
        EXPECT_NE(main.MoreTopicsMenu, nullptr);
        return main.MoreTopicsMenu ? main.MoreTopicsMenu->findChild<QMenu*>(QStringLiteral("GraphingMenu")) : nullptr;
    }

    // Chooses the sub-topic in "More Topics" > "Graphing".
    tavimo::Graphing& openSub(int subTopic) {
        QMenu* sub = menu();
        EXPECT_NE(sub, nullptr);
        if (sub) sub->actions().at(subTopic)->trigger();
        auto* w = qobject_cast<tavimo::Graphing*>(tavimo::CurrentForm.data());
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // The texts drawn at one height (rounded), left to right.
    static std::vector<QString> textsAtY(const platform::PictureBox& box, double y) {
        std::vector<const platform::DrawItem*> row;
        for (const platform::DrawItem* t : box.drawnTexts())
            if (std::abs(t->p1.y() - y) < 0.6) row.push_back(t);
        std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
        std::vector<QString> out;
        for (auto* t : row) out.push_back(t->text);
        return out;
    }

    // The text drawn at (x, y) on the surface's units, or an empty text.
    static QString textAt(const platform::PictureBox& box, double x, double y) {
        for (const platform::DrawItem* t : box.drawnTexts())
            if (std::abs(t->p1.x() - x) < 0.6 && std::abs(t->p1.y() - y) < 0.6) return t->text;
        return {};
    }

    // The lines drawn in a colour code.
    static std::vector<const platform::DrawItem*> linesIn(const platform::PictureBox& box, platform::OleColor code) {
        std::vector<const platform::DrawItem*> out;
        const platform::OleColor rgb = tavimo::ColourFromCode(code);
        for (const platform::DrawItem& d : box.drawn())
            if (d.kind == platform::DrawItem::Kind::Line && d.colour == rgb) out.push_back(&d);
        return out;
    }

    QPointer<tavimo::MDIForm1> m_main;
};

}  // namespace mathstest
