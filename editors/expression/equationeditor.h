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
    // The message Rounding gives for a result that is no number (a text or
    // a date), worked from `expression`: what the result is and how to
    // round the number it came from.
    static QString roundingRefusal(const script::Variant& result, const QString& expression);

private:
    void enterPressed() override { results(); }
    // The value the result box shows, as the engine worked it.
    script::Variant m_result;
    QString m_resultExpression;  // the expression that gave it
};

platform::Form* equationEditorWindow();

}  // namespace tavimo
