#pragma once
// Drives the statistics editor as a student does: open it from the "Editors and
// Programming" menu, choose a chart kind and a number of values, press a cell
// and answer the keypad dialog, press Notes and Graphs; then read the drawn
// record of Picture1, the cells and the captions.
#include "app/topicwindows.h"
#include "editors/statistics/statseditor.h"
#include "library/shared.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/services.h"
#include "shell/inputform.h"
#include "shell/mdiform1.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "tests/editors/expression/editorfixture.h"
#include "tests/shell/startedmainwindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace statstest {

using Item = platform::DrawItem;

class StatsEditorTest : public editortest::EditorTest {
protected:
    // The random frequencies and the clock are fixed, so a run repeats.
    void SetUp() override {
        EditorTest::SetUp();
        platform::Randomize(1234);
        platform::setClockHandler([] { return QDateTime(QDate(2026, 1, 1), QTime(10, 0)); });
    }

    // "Statistics Editor" of the Editors and Programming menu.
    tavimo::StatsEditor& open() { return openFromMenu<tavimo::StatsEditor>(4); }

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
    // The height of the middle of a drawn text's ink, picture units down
    // from the top, from the font it was drawn in.
    static double inkMiddle(const tavimo::StatsEditor& w, const Item* t) {
        const auto font = platform::surfaceFont(t->fontName, t->fontSize, t->bold, t->italic, t->underline);
        const QRectF ink = font->metrics().tightBoundingRect(t->text);
        return t->p1.y() + (font->metrics().ascent() + ink.center().y()) * w.Picture1->unitsPerPixelY();
    }
    // Texts whose right end is at x (the scale labels), in drawing order.
    static QStringList scaleLabels(const tavimo::StatsEditor& w, double rightEnd) {
        QStringList out;
        for (const Item* i : texts(w))
            if (std::abs(i->p1.x() + i->textWidth - rightEnd) < 0.6) out << i->text;
        return out;
    }

};

}  // namespace statstest
