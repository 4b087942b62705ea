#pragma once
// The on-screen keypad of the expression editors (logic, equation, graph and
// algebra): the key buttons Digits(i) inside the editor's Frame, and the one
// click handler that edits the working text and shows it in the entry box.
//
// An editor builds it from its key list and its member set, then plugs in the
// hooks for the steps that differ between editors:
//
//   ExpressionKeypad keypad(Frame, EquationTextBox, logicKeys(), KeypadMembers::logic());
//   keypad.onClear = [this] { Label4->clear(); };     // "Clear" also empties the result
//   keypad.Digits(53).click();                        // a student's press
//   keypad.WorkingText;                               // the text being edited
//
// Every key adds at the end of the working text; only Paste inserts at the
// caret. The keypad never evaluates: the editor's Enter, MoveTo or "=" does.
// Text typed into the entry box flows back into the working text, so the next
// key adds to what the student sees.
#include "platform/classic.h"

#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace tavimo {

// One key: its index (the action), its caption (the text it adds), its tooltip
// (empty: none) and the row it stands in (0 the top row).
struct KeypadKey {
    int index;
    QString caption;
    QString tip;
    int row;
};

// What an editor adds to or lacks of the common keypad (-1: no such key).
struct KeypadMembers {
    int deleteKey = -1;       // removes the last character
    int cutKey = -1;          // cuts the entry box's selection into ClipText and the clipboard
    int pasteKey = -1;        // inserts ClipText at the caret
    int copyKey = -1;         // copies the entry box's selection into ClipText
    bool lineKeys = false;    // 55 to 57 are "Edit 1." to "Edit 3."
    bool leadingBlanks = false;  // the entry box shows the working text unchanged

    static KeypadMembers logic() { return {52, -1, -1, -1, false, false}; }
    static KeypadMembers equation() { return logic(); }
    static KeypadMembers graph() { return {-1, 52, 59, -1, true, false}; }
    static KeypadMembers algebra() { return {28, 52, 59, 60, false, true}; }
};

// Fixed key indexes.
namespace keypadkey {
constexpr int FirstFunction = 32;  // "Abs(" ... "Tan(" (32 to 43)
constexpr int LastFunction = 43;
constexpr int Plus = 45;
constexpr int Minus = 46;
constexpr int Clear = 53;
constexpr int Space = 54;
constexpr int FirstLine = 55;  // "Edit 1." to "Edit 3."
constexpr int LastLine = 57;
constexpr int Exponent = 58;
}  // namespace keypadkey

// The key lists of the four editors, in their rows.
std::vector<KeypadKey> logicKeypadKeys();
std::vector<KeypadKey> equationKeypadKeys();
std::vector<KeypadKey> graphKeypadKeys();
std::vector<KeypadKey> algebraKeypadKeys();

class ExpressionKeypad : public QObject {
    Q_OBJECT
public:
    // Creates the keys as buttons of `frame`, in rows from `top` (twips), and
    // watches `entryBox` for typed text. `frame` and `entryBox` outlive the keypad.
    ExpressionKeypad(QWidget* frame, QLineEdit* entryBox, const std::vector<KeypadKey>& keys,
                     const KeypadMembers& members, int top = 480);

    // The key with that index (null when the editor has none).
    QPushButton* Digits(int index) const;
    const std::map<int, QPushButton*>& keys() const { return m_keys; }
    // The right edge (twips) of the widest row and the bottom of the last row.
    int rowsRight() const { return m_right; }
    int rowsBottom() const { return m_bottom; }
    // The twips rectangle after the last key of `row`, `width` wide: where the
    // editor puts its Enter or MoveTo button.
    QRect placeAfterRow(int row, int width) const;

    // The click of Digits(index): before, add, act, display.
    void press(int index);

    // The keypad state, set afresh with the editor window.
    QString WorkingText;
    platform::Flag ExponentPending = 0;
    int EditLine = 0;   // editors with line keys (or line buttons): the line being edited
    QString ClipText;   // Cut and Copy buffer; Paste takes it, never the clipboard

    // Hooks of the editor (each may stay empty).
    std::function<void()> beforeKey;             // step 1 of every press
    std::function<void()> onClear;               // "Clear" in addition to emptying the text
    std::function<QString(int line)> lineText;   // "Edit n.": the text of that line
    std::function<void(int line)> onLineChosen;  // "Edit n.": after EditLine is set
    std::function<void()> beforeDisplay;         // step 4, before the entry box is written

    // The entry box's own editing (Cut and Paste keys).
    void CutSelection();
    void InsertAtCaret(const QString& text);

    QLineEdit* entryBox() const { return m_box; }
    const KeypadMembers& members() const { return m_members; }

private:
    void display();

    QLineEdit* m_box;
    KeypadMembers m_members;
    std::map<int, QPushButton*> m_keys;
    std::map<int, QRect> m_rowEnds;  // row -> rectangle of its last key
    int m_right = 0;
    int m_bottom = 0;
};

}  // namespace tavimo
