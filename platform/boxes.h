#pragma once
// The message box and the input box that MsgBox and InputBox show when no
// test answers them. Both fit the available area of their screen whatever
// they are given: the prompt wraps at word boundaries (and inside a word that
// is wider than the line), and a prompt taller than the screen allows scrolls
// in its own area, so the box's buttons always stay in view.
#include <QDialog>
#include <QRect>
#include <QTextEdit>
#include <functional>
#include <vector>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {

// The title bar of every dialog the program opens: its title and a close
// box, and no minimise or maximise button, whatever the desktop would give a
// window of its own.
Qt::WindowFlags dialogWindowFlags();

// The available area of the screen a box opens on: the screen of `near` (the
// primary screen without one) less its task bars and panels. A test gives the
// area of another screen with a handler; empty restores the real one (as
// resetServices does).
using ScreenAreaHandler = std::function<QRect()>;
QRect availableScreenArea(const QWidget* near = nullptr);
void setScreenAreaHandler(ScreenAreaHandler handler);

// The frame the desktop draws round a window of its own (title bar and
// borders), as the window system reports it: none while the window is hidden
// or before the desktop has framed it. A test gives the frames of a desktop
// with a handler; empty restores the reported ones (as resetServices does).
using WindowFrameHandler = std::function<QMargins(const QWidget&)>;
QMargins windowFrame(const QWidget& window);
void setWindowFrameHandler(WindowFrameHandler handler);

// The prompt of a box: plain text, read-only, selectable with the mouse, on
// the box's own background.
class BoxText : public QTextEdit {
    Q_OBJECT
public:
    explicit BoxText(const QString& text, QWidget* parent = nullptr);
    QString text() const { return m_text; }
    // The width the longest line takes unwrapped, and the height the text
    // takes wrapped at `width`.
    int naturalWidth() const;
    int heightAt(int width) const;

private:
    QString m_text;
};

// A box with a prompt above its buttons, sized to fit its screen. The buttons
// stand in the order the box adds them, from left to right, whatever order
// the desktop's own dialogs keep.
class FittedBox : public QDialog {
    Q_OBJECT
public:
    BoxText* promptText() const { return m_text; }
    // The buttons from left to right.
    const std::vector<QPushButton*>& buttons() const { return m_buttons; }
    // The available area of the screen the box was fitted into.
    QRect fittedArea() const { return m_area; }

protected:
    FittedBox(const QString& prompt, const QString& title, QWidget* parent);
    // Puts a picture at the left of the prompt.
    void setIcon(const QPixmap& picture);
    // Puts a widget between the prompt and the buttons.
    void addBelowPrompt(QWidget* widget);
    // Adds a button at the right of those already there.
    QPushButton* addButton(const QString& text);
    // Sizes the box to its prompt (wrapped at a comfortable reading width,
    // but at least `leastTextWidth` wide) and to its title, within the
    // available area of its screen, and places it over its parent or in the
    // middle of the area. A prompt too tall for the area scrolls.
    void fitToScreen(int leastTextWidth);
    void showEvent(QShowEvent* event) override;

    BoxText* m_text;

private:
    // Moves the box, as it is drawn with its window frame, inside the area.
    void placeInside(const QMargins& frame);
    QLabel* m_icon = nullptr;
    QHBoxLayout* m_buttonRow;
    bool m_centredButtons = false;
    std::vector<QPushButton*> m_buttons;
    QRect m_area;
};

// A message box with the classic buttons and icon of `style` (the MsgBox
// buttons argument). exec() returns the answer (vbOK ... vbNo). A box that
// Esc cannot leave (Yes/No, Abort/Retry/Ignore) has no close box either.
class MsgBoxDialog : public FittedBox {
    Q_OBJECT
public:
    MsgBoxDialog(const QString& prompt, int style, const QString& title, QWidget* parent = nullptr);
    int answer() const { return m_answer; }
    // The button that gives `answer`, or none.
    QAbstractButton* button(int answer) const;

    void reject() override;

protected:
    // A letter underlined on a button answers with that button at once,
    // pressed on its own as well as with Alt.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAbstractButton* underlinedButton(const QKeyEvent& key) const;
    struct Choice {
        QAbstractButton* button;
        int answer;
    };
    void choose(int answer);
    std::vector<Choice> m_choices;
    int m_escapeAnswer = -1;  // what Esc and the close box answer; none: they do nothing
    int m_answer = 0;
};

// An input box: the prompt, an entry box with the default text, OK and Cancel.
class InputBoxDialog : public FittedBox {
    Q_OBJECT
public:
    InputBoxDialog(const QString& prompt, const QString& title, const QString& defaultText, QWidget* parent = nullptr);
    QLineEdit* entry() const { return m_entry; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    QLineEdit* m_entry;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace platform
