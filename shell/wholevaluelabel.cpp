/*
 * Chooses the font and rows that let a label's text fit its box, then paints them. fit tries the
 * label's own font, then smaller single rows, then two rows; paintEvent calls it on every paint,
 * so nothing is cached when text, font or size changes.
 */
#include "shell/wholevaluelabel.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace tavimo {

namespace {

// The smallest sizes worth reading: on one row, and on two.
constexpr double SmallestOneRow = 6.5;
constexpr double SmallestTwoRows = 5;
constexpr double SizeStep = 0.25;

QFont sized(QFont font, double points) {
    font.setPointSizeF(points);
    return font;
}

double widest(const QFontMetricsF& m, const QStringList& rows) {
    double w = 0;
    for (const QString& r : rows) w = std::max(w, m.horizontalAdvance(r));
    return w;
}

// The text on two rows, split where the longer row is shortest.
QStringList twoRows(const QString& text, const QFontMetricsF& m) {
    QStringList best{text};
    double bestWidth = m.horizontalAdvance(text);
    // Splits may fall between any two characters, not just at spaces. Five digits of equal width
    // give longer rows of 4, 3, 3 and 4 digits; the strict comparison keeps the first 3, so 12
    // over 345.
    for (qsizetype at = 1; at < text.size(); ++at) {
        const QStringList rows{text.left(at), text.mid(at)};
        const double w = widest(m, rows);
        if (w < bestWidth) {
            best = rows;
            bestWidth = w;
        }
    }
    return best;
}

}  // namespace

QRect WholeValueLabel::room() const { return contentsRect().adjusted(1, 0, -1, 0); }

WholeValueLabel::Fit WholeValueLabel::fit() const {
    const QString t = text();
    const QRect r = room();
    // pointSizeF is -1 for a font sized in pixels, so the steps then start from 9.
    const double own = font().pointSizeF() > 0 ? font().pointSizeF() : 9;
    const auto fits = [&](const QFont& f, const QStringList& rows) {
        const QFontMetricsF m(f);
        // Height may run over by one pixel, width by none.
        return widest(m, rows) <= r.width() && m.height() * static_cast<double>(rows.size()) <= r.height() + 1;
    };
    if (t.isEmpty() || fits(font(), {t})) return {font(), {t}};
    // From 9 points this tries 8.75, 8.5 and so on down to 6.5.
    for (double p = own - SizeStep; p >= SmallestOneRow; p -= SizeStep)
        if (fits(sized(font(), p), {t})) return {sized(font(), p), {t}};
    // Starts again at the full size, because rows about half as long may fit in a larger font than
    // one row could.
    for (double p = own; p >= SmallestTwoRows; p -= SizeStep) {
        const QFont f = sized(font(), p);
        const QStringList rows = twoRows(t, QFontMetricsF(f));
        if (fits(f, rows)) return {f, rows};
    }
    // Nothing readable holds it whole: the smallest single row.
    return {sized(font(), SmallestTwoRows), {t}};
}

void WholeValueLabel::paintEvent(QPaintEvent* event) {
    const Fit f = fit();
    if (f.rows.size() == 1 && f.font == font()) {
        QLabel::paintEvent(event);
        return;
    }
    // QLabel's own painting would also draw the text in the unshrunk font beneath these rows.
    QFrame::paintEvent(event);  // the border alone
    QPainter p(this);
    p.setFont(f.font);
    p.setPen(palette().color(foregroundRole()));
    const QRect r = room();
    const QFontMetricsF m(f.font);
    const double rowHeight = m.height();
    // Centres the rows as a block: two rows of 12 in a height of 30 start 3 below the top.
    double y = r.top() + (r.height() - rowHeight * static_cast<double>(f.rows.size())) / 2;
    const Qt::Alignment across = alignment() & Qt::AlignHorizontal_Mask;
    for (const QString& row : f.rows) {
        p.drawText(QRectF(r.left(), y, r.width(), rowHeight), static_cast<int>(across | Qt::AlignVCenter), row);
        y += rowHeight;
    }
}

}  // namespace tavimo
