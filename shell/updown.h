#pragma once
// A small up-down control: an up arrow over a down arrow, each with a click.
// The arrows are named after the control ("UpDown1Up", "UpDown1Down").
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <functional>

namespace tavimo {

class UpDownControl : public QWidget {
    Q_OBJECT
public:
    UpDownControl(QWidget* parent, const QString& name);
    std::function<void()> onUpClick;
    std::function<void()> onDownClick;
    QToolButton* up;
    QToolButton* down;
};

}  // namespace tavimo
