#pragma once
// The graph editor opened from the "Editors and Programming" menu, its
// expression boxes typed into from the keyboard and its value boxes filled
// through the keypad, as a student does.
#include "editors/expression/grapheditor.h"
#include "tests/editors/expression/editorfixture.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <cmath>

namespace editortest {

// A result box's text while "Format y" is ticked: " = " and the value to
// two places, halves away from nought (the tables keep off halves).
inline QString shownToTwoPlaces(double v) {
    const double hundredths = std::round(std::abs(v) * 100);
    return QStringLiteral(" = ") + (v < 0 && hundredths > 0 ? QStringLiteral("-") : QString()) +
           QString::number(hundredths / 100, 'f', 2);
}

class GraphEditorFixture : public EditorTest {
protected:
    tavimo::GraphEditor& open() { return openFromMenu<tavimo::GraphEditor>(2); }

    // Types `text` into an expression box key by key, as the keyboard does,
    // after emptying it.
    static void type(QLineEdit* box, const QString& text) {
        box->clear();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
        ASSERT_EQ(box->text(), text);
    }
    static void type(tavimo::GraphEditor& w, int box, const QString& text) {
        type(w.EquationTextBox[static_cast<std::size_t>(box)], text);
    }
    // Value button `index`, `value` typed on the keypad, OK.
    static void enterValue(tavimo::GraphEditor& w, int index, const QString& value) {
        w.SelectButton[static_cast<std::size_t>(index)]->click();
        answerPad(value);
    }
};

}  // namespace editortest
