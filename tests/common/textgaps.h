#pragma once
// How far apart the things of a drawn record stand, in pixels on the
// surface: the ink of a text (the tight box of its glyphs in the font it was
// drawn with, placed where the record says) from another text's ink or from
// a line. A text reads apart from its neighbour when the gap between them is
// at least a space of its font: less, and "A0" beside "1" reads "A01".
#include "tests/common/linesclear.h"

#include "platform/fonts.h"
#include "platform/picturebox.h"

#include <QLineF>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace textgaps {

struct PlacedText {
    QString text;
    QRectF ink;    // pixels
    double space;  // the advance of a space in the text's font, pixels
};

// Every text of the record that shows ink, in the order drawn.
inline std::vector<PlacedText> placedTexts(const platform::PictureBox& box) {
    std::vector<PlacedText> out;
    for (const platform::DrawItem& d : box.drawn()) {
        if (d.kind != platform::DrawItem::Kind::Text || d.text.trimmed().isEmpty()) continue;
        const auto font = platform::surfaceFont(d.fontName, d.fontSize, d.bold, d.italic, d.underline);
        const QPointF at = linesclear::inPixels(box, d.p1);
        const QRectF ink = font->metrics().tightBoundingRect(d.text).translated(at.x(), at.y() + font->metrics().ascent());
        if (!ink.isEmpty()) out.push_back({d.text, ink, font->metrics().horizontalAdvance(u' ')});
    }
    return out;
}

// The last text drawn that reads `text` and whose ink starts within `near`
// pixels of x (any x when none is given).
inline std::optional<PlacedText> textOf(const platform::PictureBox& box, const QString& text,
                                        std::optional<double> x = std::nullopt, double near = 0.5) {
    std::optional<PlacedText> found;
    for (const PlacedText& t : placedTexts(box))
        if (t.text == text && (!x || std::abs(t.ink.left() - *x) <= near)) found = t;
    return found;
}

// Whether two inks share a line of text: they overlap by more than half of
// the lower one's height.
inline bool onOneLine(const QRectF& a, const QRectF& b) {
    const double shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return shared > std::min(a.height(), b.height()) / 2;
}

// The gap from the ink `left` to the ink `right` beside it on its line;
// negative where they overlap.
inline double gapAcross(const QRectF& left, const QRectF& right) { return right.left() - left.right(); }

// The gap from a text's ink to the nearest edge of a line's stroke.
inline double gapToStroke(const QRectF& ink, const linesclear::Stroke& s) {
    return linesclear::distance(s.line, ink) - s.width / 2;
}

// The nearest stroke of the record to a text's ink, and its gap; the gap is
// infinite on a surface without strokes.
inline double nearestStrokeGap(const platform::PictureBox& box, const QRectF& ink, QString* what = nullptr) {
    double best = std::numeric_limits<double>::infinity();
    for (const linesclear::Stroke& s : linesclear::strokesOf(box)) {
        const double gap = gapToStroke(ink, s);
        if (gap < best) {
            best = gap;
            if (what) *what = s.what;
        }
    }
    return best;
}

}  // namespace textgaps
