#pragma once
// Small helpers of the program's dialogs: makers of controls placed in twips,
// the test for the dialog's own windows and the hourglass pointer.
#include "platform/colour.h"
#include "platform/picturebox.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWindow>

namespace tavimo::controls {

constexpr int px(int twips) { return twips / platform::TwipsPerPixel; }

inline QRect pxRect(QRect twips) { return {px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())}; }

inline QFont arial(double points, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Background and text colours of a label or an entry box.
inline void paint(QWidget* w, platform::OleColor back, platform::OleColor fore) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, platform::toQColor(back));
    pal.setColor(QPalette::Base, platform::toQColor(back));
    pal.setColor(QPalette::WindowText, platform::toQColor(fore));
    pal.setColor(QPalette::Text, platform::toQColor(fore));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// A word-wrapped plain-text label (a QLabel, or a label class built the same way).
template <class Label = QLabel>
inline Label* makeLabel(QWidget* parent, const char* name, QRect twips, const QString& text = {}) {
    auto* label = new Label(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(pxRect(twips));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// A button that a click does not give the focus, so the entry box keeps it.
inline QPushButton* makeButton(QWidget* parent, const QString& name, QRect twips, const QString& text = {}) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(pxRect(twips));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// A dialog's command button (OK, Cancel): named after its caption, Arial 9.
inline QPushButton* makeCommandButton(QWidget* parent, const QString& caption, QRect twips) {
    QPushButton* button = makeButton(parent, caption, twips, caption);
    button->setFont(arial(9));
    return button;
}

// True when `window` is the window of `dialog` or one that it owns (its
// message boxes and menus).
inline bool ownsWindow(const QWidget* dialog, const QWindow* window) {
    const QWindow* own = dialog->windowHandle();
    for (const QWindow* w = window; w; w = w->transientParent())
        if (w == own) return true;
    return false;
}

// The hourglass pointer for the life of the object.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace tavimo::controls
