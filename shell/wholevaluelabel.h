#pragma once
// A value box that shows its whole value. A value too wide for the box at
// the box's font is written smaller, and where even that would be too small
// to read, on two rows; it is never cut at either end (-12345678.90123 keeps
// its sign and its leading figure).
#include <QFont>
#include <QLabel>
#include <QStringList>

namespace tavimo {

class WholeValueLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // How the text stands in the box: the font and the rows, each row inside
    // the box.
    struct Fit {
        QFont font;
        QStringList rows;
    };
    Fit fit() const;
    // The room a row has: the box inside its frame, a pixel in from each side.
    QRect room() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tavimo
