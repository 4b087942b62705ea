#pragma once
// Drives the statistics editor as a student does: open it from the "Editors and
// Programming" menu, choose a chart kind and a number of values, press a cell
// and answer the keypad dialog, press Notes and Graphs; then read the drawn
// record of Picture1, the cells and the captions.
#include "app/topicwindows.h"
#include "editors/statistics/statseditor.h"
#include "library/shared.h"
#include "platform/form.h"
#include "platform/services.h"
#include "shell/inputform.h"
#include "shell/mdiform1.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "tests/shell/startedmainwindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace statstest {

using Item = platform::DrawItem;

class StatsEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::installTestServices();
        platform::clearMsgBoxLog();
        platform::Randomize(1234);
        platform::setClockHandler([] { return QDateTime(QDate(2026, 1, 1), QTime(10, 0)); });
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

    // "Statistics Editor" of the Editors and Programming menu.
    tavimo::StatsEditor& open() {
        auto* item = mainWindow().findChild<QAction*>(QStringLiteral("editor(4)"));
        EXPECT_NE(item, nullptr);
        if (item) item->trigger();
        tavimo::StatsEditor* w = platform::loadedInstance<tavimo::StatsEditor>();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // The student picks a chart kind from the list.
    static void chooseKind(tavimo::StatsEditor& w, int kind) {
        w.Combo1->setCurrentIndex(kind);
        emit w.Combo1->activated(kind);
    }
    // The student picks "No. Values" n.
    static void chooseValues(tavimo::StatsEditor& w, int n) {
        const int index = w.Combo2->findText(QStringLiteral(" %1").arg(n));
        ASSERT_GE(index, 0);
        w.Combo2->setCurrentIndex(index);
        emit w.Combo2->activated(index);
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

    // A press on a cell and the value typed on the keypad.
    static void enter(tavimo::StatsCell* cell, const QString& text) {
        cell->click();
        answerPad(text);
    }

    static std::vector<const Item*> texts(const tavimo::StatsEditor& w) { return w.Picture1->drawnTexts(); }
    static const Item* text(const tavimo::StatsEditor& w, const QString& t) {
        for (const Item* i : texts(w))
            if (i->text == t) return i;
        return nullptr;
    }
    static std::vector<const Item*> items(const tavimo::StatsEditor& w, Item::Kind kind) {
        std::vector<const Item*> out;
        for (const Item& i : w.Picture1->drawn())
            if (i.kind == kind) out.push_back(&i);
        return out;
    }
    // Texts whose right end is at x (the scale labels), in drawing order.
    static QStringList scaleLabels(const tavimo::StatsEditor& w, double rightEnd) {
        QStringList out;
        for (const Item* i : texts(w))
            if (std::abs(i->p1.x() + i->textWidth - rightEnd) < 0.6) out << i->text;
        return out;
    }

    static std::size_t messageCount() { return platform::msgBoxLog().size(); }

    QPointer<tavimo::MDIForm1> m_main;
};

}  // namespace statstest
