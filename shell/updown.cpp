/*
 * Stacks two arrow buttons without gaps in a plain widget and passes their clicks on to the
 * callbacks the owner has set.
 */
#include "shell/updown.h"

#include <QVBoxLayout>

namespace tavimo {

UpDownControl::UpDownControl(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    up->setObjectName(name + QStringLiteral("Up"));
    down = new QToolButton(this);
    down->setArrowType(Qt::DownArrow);
    down->setObjectName(name + QStringLiteral("Down"));
    for (QToolButton* b : {up, down}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setFocusPolicy(Qt::TabFocus);
        layout->addWidget(b);
    }
    // The callback is looked up at the click, so it may be set or replaced after construction;
    // while it is empty the click does nothing.
    connect(up, &QToolButton::clicked, this, [this] {
        if (onUpClick) onUpClick();
    });
    connect(down, &QToolButton::clicked, this, [this] {
        if (onDownClick) onDownClick();
    });
}

}  // namespace tavimo
