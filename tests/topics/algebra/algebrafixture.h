#pragma once
// The algebra window opened from the main window's "More Topics" > "Algebra"
// menu, driven through its buttons and the keypad.
#include "tests/shell/startedmainwindow.h"
#include "tests/topics/numbers/numbersfixture.h"

#include "platform/classic.h"
#include "platform/services.h"
#include "topics/algebra/algebra0.h"
#include "topics/algebra/algebraeditor.h"

#include <QMenu>
#include <algorithm>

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

    // The algebra editor, opened by the window's first action button.
    tavimo::AlgebraEditor& openEditor() {
        openSub(0).Trigger(0).click();
        tavimo::AlgebraEditor* editor = platform::loadedInstance<tavimo::AlgebraEditor>();
        EXPECT_NE(editor, nullptr);
        return *editor;
    }

    // Opens the sub-topic with the random service started from `seed`.
    tavimo::Algebra0& openSeeded(int subTopic, std::uint32_t seed) {
        tavimo::Algebra0::randomNumbersSeeded();
        openSub(subTopic);
        platform::Randomize(seed);
        return openSub(subTopic);
    }

    // Opens the sub-topic and types its first two values on the keypad.
    tavimo::Algebra0& openWith(int subTopic, const char* first, const char* second) {
        tavimo::Algebra0& w = openSub(subTopic);
        enter(w, QString::fromLatin1(first), 0);
        enter(w, QString::fromLatin1(second), 1);
        return w;
    }

    // The algebra editor's value `index` typed on the keypad.
    static void give(tavimo::AlgebraEditor& e, int index, const QString& typed) {
        e.SelectButton[static_cast<std::size_t>(index)]->click();
        ASSERT_NE(pad(), nullptr);
        for (QChar c : typed) {
            QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(pad()->InputValue, &press);
        }
        pad()->OK->click();
    }
    // The algebra editor's line `line` typed into the edit frame, then
    // "Enter", which works the lines through (four passes).
    static void enterLine(tavimo::AlgebraEditor& e, int line, const QString& text) {
        e.Command1[static_cast<std::size_t>(line)]->click();
        e.TextInputBox->setText(text);
        e.MoveTo->click();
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

    // The rules page's worked sum of rule 12 as the student reads it: its
    // light red rows in the notes' rows (picture y 278, 290, 302), each
    // starting right of the note beside it, joined with a blank. Empty when
    // a row starts on or before a note's end.
    static QString ruleTwelveSum(const platform::PictureBox& box) {
        QStringList rows;
        for (const int y : {278, 290, 302}) {
            double noteEnd = 0;
            const platform::DrawItem* row = nullptr;
            for (const platform::DrawItem* item : box.drawnTexts()) {
                if (std::abs(item->p1.y() - std::round(y * 1.28)) >= 1.5) continue;
                if (item->colour == platform::qbColor(6)) noteEnd = item->p1.x() + item->textWidth;
                if (item->colour == platform::qbColor(12)) row = item;
            }
            if (!row) break;
            if (row->p1.x() <= noteEnd) return {};
            rows << row->text;
        }
        return rows.join(u' ');
    }

    // The labels of the balance's weights, the leftmost first: the white
    // rows on each weight, top to bottom, joined, or the black one under it
    // (above the expressions) where the figure is too long for the weight.
    static std::vector<QString> weightLabels(const platform::PictureBox& box) {
        std::vector<std::pair<double, std::vector<const platform::DrawItem*>>> weights;  // centre, rows
        for (const platform::DrawItem* t : box.drawnTexts()) {
            const bool under = t->colour == platform::qbColor(0) && t->p1.y() < 170 * 1.28;
            if ((t->colour != platform::qbColor(15) && !under) || t->text.trimmed().isEmpty()) continue;
            const double centre = t->p1.x() + t->textWidth / 2;
            auto on = std::find_if(weights.begin(), weights.end(), [&](const auto& w) { return std::abs(w.first - centre) < 20; });
            if (on == weights.end()) weights.push_back({centre, {t}});
            else on->second.push_back(t);
        }
        std::sort(weights.begin(), weights.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<QString> texts;
        for (auto& [centre, rows] : weights) {
            std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->p1.y() < b->p1.y(); });
            QString label;
            for (const platform::DrawItem* t : rows) label += t->text;
            texts.push_back(label);
        }
        return texts;
    }

    static QString times() { return QString(QChar(0x00D7)); }

    QPointer<tavimo::MDIForm1> m_main;
};

}  // namespace algebratest
