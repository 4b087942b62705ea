#pragma once
// The program line entry dialog "Program line entry.": a keypad on which the
// student builds one line of the BASIC window's program. A statement button
// of the BASIC window opens it with the statement's word already entered; OK
// hands the line to the BASIC window's InputLabel, which inserts it. It is a
// window of its own (not a child of the main window), modeless, and closes
// itself when another window takes the focus.
#include "platform/form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

class QWindow;

namespace tavimo {

class InputTextForm : public platform::Form {
    Q_OBJECT
public:
    static constexpr int KeyCount = 51;

    InputTextForm();

    QGroupBox* Input_Value_Box;
    QLabel* Message;
    QLineEdit* InputValue;
    QCheckBox* Check1;  // "Lower Case"
    QPushButton* Cancel;
    QPushButton* OK;
    QLabel* Label1;
    QPushButton& Digits(int index) const;  // 0..50

    void Form_Load() override;
    void Form_Activate() override;
    void Digits_Click(int index);
    void OK_Click();
    void Cancel_Click();
    // The application's active window changed to `window` (nullptr: another
    // application): any other window of this program closes the dialog.
    void applicationWindowActivated(QWindow* window);

private:
    std::array<QPushButton*, KeyCount> m_digits{};
};

}  // namespace tavimo
