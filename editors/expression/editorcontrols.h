#pragma once
// Small control helpers the expression editors share.
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace tavimo::editorcontrols {

// Fills the control's background with `colour`.
inline void setBackground(QWidget* w, const QColor& colour) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

}  // namespace tavimo::editorcontrols
