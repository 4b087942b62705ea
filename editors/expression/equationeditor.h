#pragma once
// The equation editor "Equation Editor": an arithmetic expression or an
// equation over a, b, c, d, x and y built on the keypad, the variables given
// through the keypad dialog, and the value (or True or False) in the result box.
#include "editors/expression/keypadeditor.h"

#include <optional>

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

    // The text Rounding writes for a result, worked from its value; nothing
    // for a result that is no number (then the result stays as it is).
    static std::optional<QString> roundedResult(const script::Variant& result);
    // The message Rounding gives for a result, shown as `shown`, that is no
    // number.
    static QString roundingNeedsANumber(const QString& shown);

private:
    void enterPressed() override { results(); }
    // The value the result box shows, as the engine worked it.
    script::Variant m_result;
};

platform::Form* equationEditorWindow();

}  // namespace tavimo
