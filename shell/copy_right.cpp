#include "shell/copy_right.h"

#include "platform/colour.h"
#include "shell/artwork.h"
#include "shell/mdiform1.h"
#include "shell/shellstate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

namespace tavimo {

namespace {
constexpr int px(int twips) { return twips / platform::TwipsPerPixel; }
}  // namespace

Copy_right::Copy_right() : platform::Form(mainForm()) {
    setObjectName(QStringLiteral("Copy_right"));
    setMdiChild(false);
    // A separate window over its owner: no title bar, no buttons, not in the taskbar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::toQColor(platform::rgb(192, 192, 192)));
    setPalette(pal);
    setAutoFillBackground(true);
    Move(0, 0, DesignWidth, DesignHeight);
    setFixedSize(px(DesignWidth), px(DesignHeight));

    SSPanel1 = new Panel3D(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setGeometry(0, 0, px(9075), px(5805));

    Picture1 = new platform::PictureBox(SSPanel1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(px(50) + 1, px(50) + 1, px(8940), px(5685));
    Picture1->Cls();  // the surface takes its size before the picture goes on
    Picture1->PaintPicture(titlePicture(Picture1->size()), 0, 0);

    Timer1 = new platform::Timer(this);
    Timer1->setEnabled(false);
    Timer1->setInterval(5000);
    Timer1->onTimer = [this] { Timer1_Timer(); };
}

void Copy_right::Form_Load() {
    Timer1->setEnabled(true);
    countNonTopicForm(this);
}

void Copy_right::Form_Unload() {
    Timer1->setEnabled(false);
    uncountNonTopicForm(this);
}

void Copy_right::Timer1_Timer() {
    // The window is gone after the unload; its timer is stopped with it.
    QPointer<Copy_right> self(this);
    unload();
    if (self) Timer1->setEnabled(false);
}

void Copy_right::showEvent(QShowEvent* e) {
    // At the centre of its owner (of the work area while the owner is maximised).
    if (QWidget* owner = parentWidget()) {
        QRect area = owner->frameGeometry();
        if (owner->isMaximized() && owner->screen()) area = owner->screen()->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    platform::Form::showEvent(e);
    qApp->installEventFilter(this);
}

void Copy_right::hideEvent(QHideEvent* e) {
    qApp->removeEventFilter(this);
    platform::Form::hideEvent(e);
}

bool Copy_right::eventFilter(QObject* watched, QEvent* e) {
    bool close = false;
    if (e->type() == QEvent::KeyPress) {
        close = static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape;
    } else if (e->type() == QEvent::MouseButtonRelease) {
        const auto* w = qobject_cast<const QWidget*>(watched);
        close = w && (w == this || isAncestorOf(w)) && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
    }
    if (close && isVisible() && isLoaded()) {
        qApp->removeEventFilter(this);
        Timer1_Timer();
        return true;
    }
    return platform::Form::eventFilter(watched, e);
}

}  // namespace tavimo
