#pragma once
// The notes window "Topic Theory.", and what it shares with the other windows
// that stand beside the topic windows (calculations, graph, printing stage,
// pop-up text):
//
// - SharedWindow: a top-level window with a fixed border, no close, minimise
//   or maximise button and no task-bar entry. Becoming visible activates it at
//   once (its Form_Activate runs inside the show), so the window has its size
//   and its place before the code that showed it goes on; the platform's own
//   activation later repeats the same steps.
// - placeTwips / twipsGeometry: controls placed by twips keep the twips they
//   were given, so a size read back is the size set rather than whole pixels.
// - MnemonicLabel: a label that shows its caption as the platform's labels do.
// - NoteWindow: a label in a white framed box, the window sized round the
//   label's wrapped text for the zoom step (the notes and pop-up windows).
#include "platform/form.h"

#include <QFrame>
#include <QLabel>

namespace tavimo {

// Places `control` at `twips` (inside its parent) and remembers the rectangle.
void placeTwips(QWidget* control, const QRect& twips);
// The rectangle placeTwips gave the control, or its geometry in twips.
QRect twipsGeometry(const QWidget* control);

// The main window's outer rectangle on the screen in twips (the screen's work
// area while there is no main window).
QRect mainWindowTwips();
// Places a window so that it stands centred over the main window.
void centreOverMainWindow(platform::Form& window);

class SharedWindow : public platform::Form {
    Q_OBJECT
public:
    // Outer size in twips; the window stays fixed at that size.
    void setOuterSize(int width, int height);
    // The same, keeping the top left corner where it stands on the screen;
    // nothing at all when the window has that size already.
    void resizeInPlace(int width, int height);
    // Place and outer size in twips at once, so that the window system is
    // asked for the window's new rectangle in one request.
    void placeOuter(int left, int top, int width, int height);
    // Moves the window down into the work area below the main window's menu
    // bar and toolbar when its frame would reach over them (or past the
    // screen's foot): centred in that area where it fits, else at its top.
    void keepClearOfTheMenus();

protected:
    explicit SharedWindow(const QString& name);
    void showEvent(QShowEvent* event) override;
};

// Shows its caption by the platform's mnemonic rule: a single "&" is not shown
// and underlines the character after it, "&&" shows one ampersand. Caption()
// is the text as it was stored, which is what copying takes.
class MnemonicLabel : public QLabel {
    Q_OBJECT
public:
    explicit MnemonicLabel(QWidget* parent = nullptr);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // The text as the label shows it (without the underlines).
    QString shownText() const;

private:
    QString m_caption;
};

class NoteWindow : public SharedWindow {
    Q_OBJECT
public:
    QFrame* Picture1;

protected:
    NoteWindow(const QString& name, const QString& caption, const QString& labelName);
    // Sizes the label for the zoom step (large from zoom step 1 on), the box
    // round it and the window round the box. The window keeps its place.
    void fitToText();
    // The same with the label `share` of its width (1 is the full width):
    // the text wraps onto more lines, the window narrower and taller.
    void fitToText(double share);
    // The outer size (twips) fitToText(share) gives the window; nothing moves.
    QSize sizeForText(double share);
    // fitToText(share) with the window's top left corner at `topLeft` (twips).
    void fitToTextAt(double share, const QPoint& topLeft);

    MnemonicLabel* m_label;

private:
    // Sets the label's font for the zoom step; its width for the share.
    int labelWidthFor(double share);
    // Places the label and its box for the share; the window's outer size.
    QSize layOutText(double share);
};

class Theory : public NoteWindow {
    Q_OBJECT
public:
    Theory();

    MnemonicLabel* Theorylabel;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
};

}  // namespace tavimo
