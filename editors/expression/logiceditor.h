#pragma once
// The logic editor "Logic Editor": a Boolean expression over A, B, C, D, X and
// Y built on the keypad, each variable switched between 0 and -1 by its
// button, and the value Q of the expression with its inverse NOT Q.
#include "editors/expression/keypadeditor.h"

#include <array>
#include <cstdint>

namespace tavimo {

class LogicEditor : public KeypadEditor {
    Q_OBJECT
public:
    // The inner area (twips); the border and caption bar come on top.
    static constexpr int WindowWidth = 9345;
    static constexpr int WindowHeight = 3975;

    LogicEditor();

    QLabel* Label6;  // NOT Q
    QLabel* Label7;  // "NOT Q"
    std::array<std::int16_t, 7> VariableState{};
    std::int16_t LogicResult = 0;

    void Form_Load() override;
    void SelectButton_Click(int index);
    void InputLabel_Change(int index);
    void UpdateResult();
    void EvaluateLogic();

private:
    void enterPressed() override { UpdateResult(); }
};

// The window's default instance, created and loaded on first use (the menu's factory).
platform::Form* logicEditorWindow();

}  // namespace tavimo
