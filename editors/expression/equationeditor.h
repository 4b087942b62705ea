#pragma once
// The equation editor "Equation Editor": an arithmetic expression or an
// equation over a, b, c, d, x and y built on the keypad, the variables given
// through the keypad dialog, and the value (or True or False) in the result box.
#include "editors/expression/keypadeditor.h"

namespace tavimo {

class EquationEditor : public KeypadEditor {
    Q_OBJECT
public:
    static constexpr int WindowWidth = 9345;
    static constexpr int WindowHeight = 4290;

    EquationEditor();

    QPushButton* Rounding;

    void Form_Load() override;
    // Evaluates the expression box and shows the result.
    void results();
    void SelectButton_Click(int index);
    // The keypad dialog for value `index`, its frame captioned from this
    // window's own button.
    void OpenValueKeypad(const QString& heading, int index);
    void InputLabel_Change(int index);
    void Rounding_Click();

    // The text Rounding writes for a result text.
    static QString roundedResult(const QString& result);

private:
    void enterPressed() override { results(); }
};

platform::Form* equationEditorWindow();

}  // namespace tavimo
