#pragma once
// The keypad dialog "Parameters.": the shared window in which the student
// enters one value of the current topic window or editor. It is modeless and
// closes on OK, on Cancel and when another window of this program becomes
// active.
//
// The input box is the entry: keypad keys, typing and the unit buttons all
// change the box, and the preview and OK always read the box, so what the label
// shows is what the window computes with. The unit buttons scale the entry as
// the student last left it (the base), so "kOhms" then "Mohms" gives 4.7M for
// 4.7, and "Ohms" returns to 4.7.
#include "platform/form.h"
#include "shell/valuekinds.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

class QWindow;

namespace tavimo {

class InputForm : public platform::Form {
    Q_OBJECT
public:
    InputForm();

    // Controls, inside the frame Input_Value_Box.
    QGroupBox* Input_Value_Box;
    QLabel* Message;
    QLabel* Heading;  // the value kind; write it with WriteLabelCaption
    QLabel* Label1;
    QLineEdit* InputValue;
    QLabel* Label2;
    QLabel* OutputValue;
    QPushButton* Cancel;
    QPushButton* OK;
    QPushButton& Digits(int index) const;      // 0..38
    QPushButton& MultOption(int index) const;  // 1..3

    // Events.
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload(int unloadMode) override;
    void Form_Unload() override;
    void Heading_Change();
    void Digits_Click(int index);
    // A key typed into the input box (character code); returns true when the
    // character entered the box.
    bool InputValue_KeyPress(int keyAscii);
    void MultOption_Click(int index);
    void OK_Click();
    void Cancel_Click();
    // The application's active window changed to `window` (nullptr: another
    // application). Any other window of this program closes the dialog.
    void applicationWindowActivated(QWindow* window);

    // The preview: what the value box will show once OK has handed the entry
    // over and the box's owner has taken it; empty where either refuses it.
    QString PreviewText() const { return m_previewText; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const ValueKind* kind() const;
    void EnableUnitButtons(bool enable);
    void SetUpKeys();
    void AcceptEntry();
    void Deactivate();
    // The student changed the entry: it becomes the base of the unit buttons.
    void entryEdited();
    // The preview of the box: what the box will show after OK, nothing for
    // an entry OK or the box's owner refuses.
    void showPreview();
    void setEntry(const QString& text);
    void typedTextEdit();
    // Typed text (one key, or what an input method hands over): enters the box
    // only when every character passes the kind's filter and it all fits.
    bool enterTyped(const QString& typed);
    void inputMethodText(const QString& committed);
    bool ownsWindow(QWindow* window) const;

    std::array<QPushButton*, KeypadKeyCount> m_digits{};
    std::array<QPushButton*, 3> m_multOptions{};
    QString m_previewText;
    QString m_baseText;  // the entry as the student last left it
    int m_busy = 0;      // > 0 while OK hands the value over (messages included)
    bool m_ownEdit = false;
};

}  // namespace tavimo
