#include "programming/inputtextform.h"

namespace tavimo {

InputTextForm::InputTextForm() {
    setObjectName(QStringLiteral("InputTextForm"));
    setMdiChild(false);
    Input_Value_Box = new QGroupBox(this);
    Message = new QLabel(Input_Value_Box);
    InputValue = new QLineEdit(Input_Value_Box);
    Check1 = new QCheckBox(QStringLiteral("Lower Case"), Input_Value_Box);
    Cancel = new QPushButton(QStringLiteral("Cancel"), Input_Value_Box);
    OK = new QPushButton(QStringLiteral("OK"), Input_Value_Box);
    Label1 = new QLabel(Input_Value_Box);
    for (auto& d : m_digits) d = new QPushButton(Input_Value_Box);
}

QPushButton& InputTextForm::Digits(int index) const { return *m_digits.at(size_t(index)); }
void InputTextForm::Form_Load() {}
void InputTextForm::Form_Activate() {}
void InputTextForm::Digits_Click(int) {}
void InputTextForm::OK_Click() {}
void InputTextForm::Cancel_Click() {}
void InputTextForm::applicationWindowActivated(QWindow*) {}

}  // namespace tavimo
