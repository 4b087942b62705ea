// Every worked line a page shows holds from its figures as shown: every
// contents position and every sub-topic of the windows without a position,
// with the calculations shown wherever the page offers them, as it opens at
// several seeds of the random numbers (forty for a page of random data), in
// every state its own action buttons
// reach (each pressed until the page comes back to a state it showed, at
// most pagedriver::MaxPresses times), and with its value boxes filled in
// several sets, each box with its own entry drawn from what it takes: three
// decimal places, a negative, a half of the last place shown, 0, a tiny
// figure, one that rounds into a new place, one beyond the range (which the
// page limits); binary, octal and hexadecimal digits where the box takes
// only those. Each filled set is walked through its buttons' states too. A
// student with a calculator works each line from the figures the page
// shows; the line must come to its result as the program rounds, halves
// away from zero.
//
// A line is what a surface shows on one row: its texts side by side,
// joined in order, a smaller raised text as a power, a fraction drawn as
// two texts over one another as "(numerator) / (denominator)", a root sign
// drawn over a text as "√(...)", a result on the row below under the start
// of its sum, a sum that goes on ("+ 1.30 × 2.80") under its figures on the
// lines below, never from a sentence before it on its line, a result set far to the right of its "=" on the same line, a
// figure over a bar over pieces of a row as their fraction. A row that a
// stroke may change (a bar over it, a bracket or stroke drawn in it, a line
// struck through it, a small box among its texts) is not read; lines and
// boxes that only stand beside it (frames, cells, rules, arrows to the next
// step) leave it read. A row that holds "=" between figures and is read
// neither alone nor with others is a finding, unless the reader says why it
// is no decimal arithmetic or the row is named in nosums.inc with its
// reason. The lines of a surface are also read together: an equation
// rewritten line by line, a name worked and then given, a row of terms with
// its total under it, numbers named by their base; and its texts one by one
// as the cells of its tables (totals, formulas of X and Y, running sums).
// What is read and what is left out is the reader's rule (workedline.h),
// the same for every page. Besides: a figure in E-notation is a finding
// outside a page that teaches standard form, and a rounded figure keeps the
// places the same figure of its size shows in the page's other states.
//
// Every value box, and every cell of each chart kind of the statistics
// editor, is also given values of eight and nine significant digits, which
// every text that writes them shows as typed or rounded to its places
// (TypedValuesComeBackExactly; every entry it types: WORKLINES_TYPED=1); a
// box takes some of them, or its messages state limits that take none of
// their sizes; and a value label shows each entry of the sets above so,
// unless a message said the entry was changed.
//
// The failure names the page, the state, the surface and the line, with the
// sum worked exactly. One page: --gtest_filter='*position_90'; every row as
// it is read: WORKLINES_ROWS=1 (with WORKLINES_LINES=1 also the drawn lines
// of a surface where a row is left unread by a stroke).
#include "editors/statistics/statseditor.h"
#include "platform/fonts.h"
#include "shell/menucommands.h"
#include "shell/valueentry.h"
#include "tests/common/crowdedpages.h"
#include "tests/common/pagedriver.h"
#include "tests/common/surfaceprobe.h"
#include "tests/common/workedline.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace worklines_test {

using pagedriver::Page;

// A root sign drawn with lines: its stroke rising to the left end of a bar
// over what it takes the root of, pixels; and the drawn items it is made of.
struct Radical {
    QRectF over;  // under the bar, right of the stroke, down to its foot
    std::vector<size_t> items;
};

QPointF pixelsOf(const platform::PictureBox& box, QPointF p) {
    return {(p.x() - box.ScaleLeft()) / box.unitsPerPixelX(), (p.y() - box.ScaleTop()) / box.unitsPerPixelY()};
}

std::vector<Radical> radicalsOf(const platform::PictureBox& box) {
    const std::vector<platform::DrawItem>& drawn = box.drawn();
    struct Segment {
        QPointF a, b;
        size_t item;
    };
    std::vector<Segment> lines;
    for (size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i].kind == platform::DrawItem::Kind::Line)
            lines.push_back({pixelsOf(box, drawn[i].p1), pixelsOf(box, drawn[i].p2), i});
    const auto near = [](QPointF p, QPointF q) { return std::abs(p.x() - q.x()) < 1.5 && std::abs(p.y() - q.y()) < 1.5; };
    std::vector<Radical> radicals;
    for (const Segment& bar : lines) {
        if (std::abs(bar.a.y() - bar.b.y()) > 0.5) continue;
        const QPointF left = bar.a.x() < bar.b.x() ? bar.a : bar.b;
        const QPointF right = bar.a.x() < bar.b.x() ? bar.b : bar.a;
        if (right.x() - left.x() < 4) continue;
        for (const Segment& stroke : lines) {
            // The stroke's upper end at the bar's left end, its foot below
            // and at most a little to the left.
            const bool upperA = near(stroke.a, left), upperB = near(stroke.b, left);
            if (&stroke == &bar || (!upperA && !upperB)) continue;
            const QPointF foot = upperA ? stroke.b : stroke.a;
            if (foot.y() - left.y() < 4 || foot.x() > left.x() + 0.5 || left.x() - foot.x() > foot.y() - left.y()) continue;
            Radical r{QRectF(QPointF(left.x() - 1, left.y() - 1), QPointF(right.x() + 1, foot.y() + 2)), {bar.item, stroke.item}};
            // The tick that leads into the foot.
            for (const Segment& tick : lines)
                if (&tick != &stroke && (near(tick.a, foot) || near(tick.b, foot))) r.items.push_back(tick.item);
            radicals.push_back(r);
        }
    }
    return radicals;
}

// Where each character of a text drawn at `at` (pixels) starts across,
// pixels, from the advances of the font it is drawn in; nothing where no
// such text is drawn there.
using CharacterStarts = std::function<double(qsizetype)>;

std::optional<CharacterStarts> characterStarts(const platform::PictureBox& box, const QString& text, QPointF at,
                                               double advance) {
    const platform::DrawItem* item = nullptr;
    for (const platform::DrawItem& d : box.drawn())
        if (d.kind == platform::DrawItem::Kind::Text && d.text == text && QLineF(pixelsOf(box, d.p1), at).length() < 0.5)
            item = &d;
    if (!item) return std::nullopt;
    const auto font = platform::surfaceFont(item->fontName, item->fontSize, item->bold, item->italic, item->underline);
    const double whole = font->advance(text);
    if (whole <= 0) return std::nullopt;
    return [font, text, at, advance, whole](qsizetype i) { return at.x() + advance * font->advance(text.left(i)) / whole; };
}

// The rows of a surface: texts that follow one another on a line, each row
// as one text. A smaller text raised beside a figure is its power; a smaller
// text lowered is a subscript (written "_", which no sum takes). Two texts of
// the row's size one above the other, just above and just below its middle,
// are a fraction: "(numerator) / (denominator)", with "√" before a part a
// root sign stands over. A row that starts with "=" under the start of the
// row above goes on from it.
struct Row {
    QString text;
    QString first;  // its first text
    QPointF at;     // where its first text stands, pixels
    double em = 0;  // its type size, pixels
    QRectF ink;     // of all its texts, pixels
    std::vector<QRectF> bars;  // where a fraction's bar may run, pixels
    std::vector<size_t> read;  // drawn items read as its root signs
    std::vector<double> starts;  // where each of its texts starts across, pixels
    QStringList pieces;          // each of those texts
    // Each piece of the row's text (a text, a fraction): where it starts and
    // ends in the text, and across, pixels.
    struct Chunk {
        qsizetype from, to;
        double left, right;
    };
    std::vector<Chunk> chunks;
};

// Whether a row holds "=" between figures: a figure before it and after
// it, a figure being a number that is no part of a name (C1, R2).
bool equalsBetweenFigures(const QString& text) {
    const std::vector<workedline::Token> t = workedline::tokens(text);
    const auto figure = [&](size_t k) {
        return t[k].kind == workedline::Token::Number && (k == 0 || t[k].spaceBefore || t[k - 1].kind != workedline::Token::Word);
    };
    bool before = false, equals = false;
    for (size_t k = 0; k < t.size(); ++k) {
        if (figure(k) && equals) return true;
        if (figure(k)) before = true;
        if (t[k].kind == workedline::Token::Equals && before) equals = true;
    }
    return false;
}

std::vector<Row> rowsOf(const platform::PictureBox& box, const std::vector<crowdedpages::ShownText>& shown) {
    using crowdedpages::ShownText;
    const std::vector<Radical> radicals = radicalsOf(box);
    // The root sign over a text, if any.
    const auto rootOver = [&](const ShownText& t) -> const Radical* {
        for (const Radical& r : radicals)
            if (r.over.contains(t.ink)) return &r;
        return nullptr;
    };
    // A fraction drawn with its bar, wherever it stands in its row (first of
    // all, as "a / 10.01 × 10.01 = ..." starts): its two texts, one over the
    // other across a level line between them, become one piece of the row,
    // on the line of its bar, with the bar and any root sign read with it.
    std::vector<ShownText> texts = shown;
    std::vector<std::vector<QRectF>> pieceBars(texts.size());
    std::vector<std::vector<size_t>> pieceRead(texts.size());
    // A root sign over part of a text ("2 × 3.1416 ×   0.25 × 1E-07", the
    // sign drawn in its blanks): "√(" where its bar starts, ")" where it ends.
    for (size_t k = 0; k < texts.size(); ++k) {
        ShownText& t = texts[k];
        for (const Radical& r : radicals) {
            // The sign's bar starts inside the text, in its blanks.
            if (r.over.contains(t.ink) || t.ink.top() < r.over.top() || t.ink.bottom() > r.over.bottom() ||
                r.over.left() <= t.ink.left() + 2 || r.over.left() >= t.ink.right())
                continue;
            const std::optional<CharacterStarts> x = characterStarts(box, t.text, t.at, t.advance);
            if (!x) continue;
            qsizetype from = -1, to = -1;
            for (qsizetype i = 0; i < t.text.size(); ++i) {
                if (t.text[i].isSpace()) continue;
                const double centre = ((*x)(i) + (*x)(i + 1)) / 2;
                if (centre > r.over.left() && centre < r.over.right()) {
                    if (from < 0) from = i;
                    to = i + 1;
                }
            }
            // Figures and signs only ("1E-07" is a figure).
            static const QRegularExpression words(QStringLiteral("[A-Za-z](?<!\\dE)"));
            if (from < 1 || !t.text[from - 1].isSpace() || words.match(t.text.mid(from, to - from)).hasMatch()) continue;
            t.text = t.text.left(from) + QStringLiteral("√(") + t.text.mid(from, to - from) + u')' + t.text.mid(to);
            pieceRead[k].insert(pieceRead[k].end(), r.items.begin(), r.items.end());
        }
    }
    std::vector<bool> merged(texts.size(), false);
    {
        const std::vector<platform::DrawItem>& drawn = box.drawn();
        std::vector<std::pair<QPointF, QPointF>> levels;
        for (const platform::DrawItem& d : drawn) {
            if (d.kind != platform::DrawItem::Kind::Line) continue;
            const QPointF a = pixelsOf(box, d.p1), b = pixelsOf(box, d.p2);
            if (std::abs(a.y() - b.y()) < 0.5) levels.emplace_back(a.x() < b.x() ? a : b, a.x() < b.x() ? b : a);
        }
        const size_t count = texts.size();
        for (size_t n = 0; n < count; ++n) {
            for (size_t d = 0; d < count && !merged[n]; ++d) {
                if (d == n || merged[d] || std::abs(texts[n].fontSize - texts[d].fontSize) >= 0.5) continue;
                const ShownText& top = texts[n];
                const ShownText& bottom = texts[d];
                const double em = top.fontSize * 96.0 / 72.0;
                const double dy = bottom.at.y() - top.at.y();
                if (dy < 0.8 * em || dy > 2.5 * em) continue;
                const double left = std::min(top.ink.left(), bottom.ink.left());
                const double right = std::max(top.ink.right(), bottom.ink.right());
                if (top.ink.left() > bottom.ink.right() || bottom.ink.left() > top.ink.right()) continue;
                // The bar: between them, across both, no longer than a fraction's.
                const bool barred = std::any_of(levels.begin(), levels.end(), [&](const auto& bar) {
                    return bar.first.y() >= top.ink.bottom() - 2 && bar.first.y() <= bottom.ink.top() + 2 &&
                           bar.first.x() <= left + 3 && bar.second.x() >= right - 3 &&
                           bar.second.x() - bar.first.x() <= right - left + 3 * em;
                });
                if (!barred) continue;
                const Radical* overN = rootOver(top);
                const Radical* overD = rootOver(bottom);
                const QString fraction = QStringLiteral("(%1) / %3(%2)")
                                             .arg(top.text.trimmed(), bottom.text.trimmed(),
                                                  overD && overD != overN ? QStringLiteral("√") : QString());
                ShownText piece = top;
                piece.text = overN && overN == overD ? QStringLiteral("√(%1)").arg(fraction) : fraction;
                piece.ink = top.ink.united(bottom.ink);
                piece.at = QPointF(std::min(top.at.x(), bottom.at.x()), (top.at.y() + bottom.at.y()) / 2);
                piece.advance = std::max(top.at.x() + top.advance, bottom.at.x() + bottom.advance) - piece.at.x();
                // A root sign over the whole fraction: its bar ends the piece.
                if (overN && overN == overD) piece.advance = std::max(piece.advance, overN->over.right() - 1 - piece.at.x());
                const QRectF bar(QPointF(left - em, top.ink.bottom() - 2), QPointF(right + em, bottom.ink.top() + 2));
                merged[n] = merged[d] = true;
                texts.push_back(piece);  // top and bottom refer into texts: not used after this
                pieceBars.push_back({bar});
                std::vector<size_t> items = pieceRead[n];
                items.insert(items.end(), pieceRead[d].begin(), pieceRead[d].end());
                for (const Radical* r : {overN, overD})
                    if (r) items.insert(items.end(), r->items.begin(), r->items.end());
                pieceRead.push_back(items);
                merged.push_back(false);
            }
        }
    }
    std::vector<size_t> order;
    for (size_t i = 0; i < texts.size(); ++i)
        if (!merged[i]) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return texts[a].at.x() < texts[b].at.x(); });
    std::vector<bool> taken(merged);
    const auto emOf = [](const ShownText& t) { return t.fontSize * 96.0 / 72.0; };
    // The untaken text nearest after `end` that `fits`.
    const auto nearest = [&](double end, double reach, const std::function<bool(const ShownText&)>& fits) {
        std::optional<size_t> found;
        for (const size_t k : order)
            if (!taken[k] && texts[k].at.x() >= end - 1.5 && texts[k].at.x() - end <= reach && fits(texts[k]) &&
                (!found || texts[k].at.x() < texts[*found].at.x()))
                found = k;
        return found;
    };
    std::vector<Row> rows;
    for (const size_t first : order) {
        if (taken[first]) continue;
        taken[first] = true;
        QString row;
        QRectF ink = texts[first].ink;
        std::vector<QRectF> bars = pieceBars[first];
        std::vector<size_t> read = pieceRead[first];
        // A root sign over texts joined one after another ("√ 2500² +
        // 1591.55²"): "√(" before the first, ")" after the last.
        const Radical* openRoot = nullptr;
        const auto rootTo = [&](const ShownText& t, size_t k) {
            // Only figures and signs go under a root sign; a text with words is
            // a label that a drawing's lines happen to stand around.
            const bool figures = std::none_of(t.text.begin(), t.text.end(), [](QChar c) { return c.isLetter(); });
            const Radical* r = pieceBars[k].empty() && figures ? rootOver(t) : nullptr;
            // The sign stands just before what it takes the root of.
            if (r && r != openRoot && r->over.left() < t.ink.left() - 1.5 * emOf(t)) r = nullptr;
            if (r == openRoot) return;
            if (openRoot) row += u')';
            if (r) {
                if (!row.isEmpty() && !row.endsWith(u' ')) row += u' ';
                row += QStringLiteral("√(");
                read.insert(read.end(), r->items.begin(), r->items.end());
            }
            openRoot = r;
        };
        std::vector<Row::Chunk> chunks;
        rootTo(texts[first], first);
        row += texts[first].text;
        chunks.push_back({row.size() - texts[first].text.size(), row.size(), texts[first].at.x(),
                          texts[first].at.x() + texts[first].advance});
        std::vector<double> starts{texts[first].at.x()};
        QStringList pieces{texts[first].text};
        const ShownText* line = &texts[first];  // the last text of the row's own size
        double end = line->at.x() + line->advance;
        for (;;) {
            const double em = emOf(*line);
            // Further than one and a half of the row's type size: another
            // column. Pieces placed by hand (a bracket after a subscript,
            // the result after a fraction) stand up to a size apart.
            const double reach = em * 1.5;
            const auto sameSize = [&](const ShownText& t) { return std::abs(t.fontSize - line->fontSize) < 0.5; };
            // A fraction: its first part (above or below the row's middle)
            // starts near the end of the text before, perhaps a little
            // before it; the other part lies across it on the other side.
            // A part under a root sign stands a little lower.
            const auto off = [&](const ShownText& t, double side) {
                const double dy = (t.at.y() - line->at.y()) * side;
                return sameSize(t) && dy > 0.25 * em && dy < (rootOver(t) ? 1.3 : 0.9) * em;
            };
            const auto across = [](const ShownText& a, const ShownText& b) {
                return a.at.x() < b.at.x() + b.advance && b.at.x() < a.at.x() + a.advance;
            };
            const auto part = nearest(end - em, reach + 2 * em,
                                      [&](const ShownText& t) { return off(t, -1) || off(t, 1); });
            if (part) {
                const double side = texts[*part].at.y() < line->at.y() ? 1 : -1;
                std::optional<size_t> other;
                for (const size_t k : order)
                    if (!taken[k] && k != *part && off(texts[k], side) && across(texts[k], texts[*part])) other = k;
                if (other) {
                    const ShownText& n = side > 0 ? texts[*part] : texts[*other];
                    const ShownText& d = side > 0 ? texts[*other] : texts[*part];
                    taken[*part] = taken[*other] = true;
                    if (openRoot) row += u')';
                    openRoot = nullptr;
                    if (!row.endsWith(u' ')) row += u' ';
                    const Radical* overN = rootOver(n);
                    const Radical* overD = rootOver(d);
                    const QString fraction = QStringLiteral("(%1) / %3(%2)")
                                                 .arg(n.text.trimmed(), d.text.trimmed(),
                                                      overD && overD != overN ? QStringLiteral("√") : QString());
                    const qsizetype from = row.size();
                    row += overN && overN == overD ? QStringLiteral("√(%1)").arg(fraction) : fraction;
                    chunks.push_back({from, row.size(), std::min(n.ink.left(), d.ink.left()),
                                      std::max(n.at.x() + n.advance, d.at.x() + d.advance)});
                    for (const Radical* r : {overN, overD})
                        if (r) read.insert(read.end(), r->items.begin(), r->items.end());
                    for (const size_t k : {*part, *other}) read.insert(read.end(), pieceRead[k].begin(), pieceRead[k].end());
                    end = std::max(n.at.x() + n.advance, d.at.x() + d.advance);
                    ink = ink.united(n.ink).united(d.ink);
                    const double left = std::min(n.ink.left(), d.ink.left()) - em;
                    bars.push_back(QRectF(QPointF(left, n.ink.bottom() - 2), QPointF(end + em, d.ink.top() + 2)));
                    continue;
                }
            }
            const auto onTheLine = [&](const ShownText& t) {
                const double both = std::min(t.ink.bottom(), line->ink.bottom()) - std::max(t.ink.top(), line->ink.top());
                return both >= 0.4 * std::min(t.ink.height(), line->ink.height());
            };
            // A row that ends with "=" has its result on the same line, set
            // as far right as the page puts its results; one that ends with a
            // sign goes on with the figure set right in its column.
            static const QRegularExpression sign(QStringLiteral("[=+×÷−-]$"));
            const bool equals = sign.match(row.trimmed()).hasMatch();
            // A sentence ends its row: a sum that starts with a sign and a
            // blank ("+ 1.30 × 2.80 = 18.20") goes on from figures, never
            // from words with a full stop after them.
            static const QRegularExpression sentenceEnd(QStringLiteral(R"(\p{L}\.$)"));
            static const QRegularExpression sumGoesOn(QStringLiteral(R"(^[+\-−×÷]\s)"));
            const bool sentence = sentenceEnd.match(row.trimmed()).hasMatch();
            const auto next = nearest(end, equals ? 1e9 : reach, [&](const ShownText& t) {
                return onTheLine(t) && (t.at.x() - end <= reach || std::abs(t.at.y() - line->at.y()) < 0.3 * em) &&
                       !(sentence && sumGoesOn.match(t.text.trimmed()).hasMatch());
            });
            if (!next) break;
            const ShownText& t = texts[*next];
            taken[*next] = true;
            bars.insert(bars.end(), pieceBars[*next].begin(), pieceBars[*next].end());
            read.insert(read.end(), pieceRead[*next].begin(), pieceRead[*next].end());
            const bool smaller = t.fontSize < line->fontSize - 0.5;
            if (!(smaller && openRoot && rootOver(t) == nullptr)) rootTo(t, *next);
            // Raised: wholly above the middle, or a power of a few digits
            // standing higher at both its top and its foot ("10" with a
            // small "-10" set up beside it).
            static const QRegularExpression exponent(QStringLiteral(R"(^[-−]?\d{1,3}$)"));
            const bool raised = t.ink.bottom() < line->ink.center().y() ||
                                (exponent.match(t.text.trimmed()).hasMatch() && t.ink.top() < line->ink.top() - 1 &&
                                 t.ink.bottom() < line->ink.bottom() - 1 && t.ink.center().y() < line->ink.center().y());
            if (smaller && raised) row += u'^';
            else if (smaller && t.ink.top() > line->ink.center().y()) row += u'_';
            else if (t.at.x() - end > 1 && !row.endsWith(u'(')) row += u' ';
            row += t.text;
            if (!smaller) chunks.push_back({row.size() - t.text.size(), row.size(), t.at.x(), t.at.x() + t.advance});
            starts.push_back(t.at.x());
            pieces << t.text;
            end = t.at.x() + t.advance;
            ink = ink.united(t.ink);
            if (!smaller) line = &t;
        }
        if (openRoot) row += u')';
        rows.push_back({row, texts[first].text, texts[first].at, emOf(texts[first]), ink, bars, read, starts, pieces, chunks});
    }
    // A bar over part of a row with a figure over its middle: that figure
    // over the pieces under the bar ("1 / (1/C1 + 1/C2 + 1/C3)").
    for (size_t i = 0; i < box.drawn().size(); ++i) {
        const platform::DrawItem& d = box.drawn()[i];
        if (d.kind != platform::DrawItem::Kind::Line) continue;
        const QPointF a = pixelsOf(box, d.p1), b = pixelsOf(box, d.p2);
        if (std::abs(a.y() - b.y()) >= 0.5) continue;
        const double left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x()), y = a.y();
        const auto used = [&](const Row& r) {
            return std::find(r.read.begin(), r.read.end(), i) != r.read.end() ||
                   std::any_of(r.bars.begin(), r.bars.end(), [&](const QRectF& bar) {
                       return y >= bar.top() && y <= bar.bottom() && left >= bar.left() && right <= bar.right();
                   });
        };
        if (std::any_of(rows.begin(), rows.end(), used)) continue;
        Row* over = nullptr;
        Row* under = nullptr;
        for (Row& r : rows) {
            const bool figure = r.chunks.size() == 1 && workedline::figureIn(workedline::tokens(r.text), 0, workedline::tokens(r.text).size());
            if (figure && r.ink.bottom() <= y && r.ink.bottom() >= y - r.em && r.ink.center().x() > left && r.ink.center().x() < right)
                over = &r;
            // The row under it: its pieces below the bar, its label perhaps
            // beside it on the bar's height.
            if (&r != over && r.ink.top() <= y + r.em && r.ink.bottom() > y + 0.5 * r.em && r.ink.left() < right &&
                r.ink.right() > left)
                under = &r;
        }
        if (!over || !under) continue;
        // The pieces under the bar.
        qsizetype from = -1, to = -1;
        for (const Row::Chunk& c : under->chunks)
            if (c.left >= left - 2 && c.right <= right + 2) {
                if (from < 0) from = c.from;
                to = c.to;
            }
        if (from < 0) continue;
        under->text = under->text.left(from) + QStringLiteral("(%1) / (").arg(over->text.trimmed()) +
                      under->text.mid(from, to - from) + u')' + under->text.mid(to);
        under->read.push_back(i);
        under->ink = under->ink.united(over->ink);
        under->chunks.clear();
        over->text.clear();
    }
    std::erase_if(rows, [](const Row& r) { return r.text.isEmpty(); });
    // A sum set in columns: its first figure in a column of its own, the
    // rest ("- 5.33 = +0.67") further along its line, its result perhaps in
    // a column of its own too ("6 - 5", "= +1").
    static const QRegularExpression signFirst(QStringLiteral(R"(^(?:[+\-−×÷]\s|=))"));
    for (Row& r : rows) {
        if (!signFirst.match(r.text.trimmed()).hasMatch()) continue;
        const bool result = r.text.trimmed().startsWith(u'=');
        Row* left = nullptr;
        for (Row& o : rows) {
            // A result may be set further along, in a column of results.
            if (&o == &r || o.text.isEmpty() || std::abs(o.at.y() - r.at.y()) >= 0.3 * r.em || o.ink.right() > r.ink.left() + 1 ||
                r.ink.left() - o.ink.right() > (result ? 8 : 4) * r.em || (left && o.ink.right() <= left->ink.right()))
                continue;
            const std::vector<workedline::Token> t = workedline::tokens(o.text);
            const QString before = o.text.trimmed();
            // A result goes on from a sum ("6 - 5", "= +1"), never from a figure alone.
            const bool sum = std::any_of(t.begin(), t.end(), [](const workedline::Token& k) {
                return k.kind == workedline::Token::Plus || k.kind == workedline::Token::Minus ||
                       k.kind == workedline::Token::Times || k.kind == workedline::Token::Divide ||
                       k.kind == workedline::Token::Power || k.kind == workedline::Token::Root;
            });
            if (result ? before.back().isDigit() && equalsBetweenFigures(before + QStringLiteral(" = 0")) &&
                             !before.contains(u'=') && sum && !workedline::figureIn(t, 0, t.size())
                       : workedline::figureIn(t, 0, t.size()).has_value())
                left = &o;
        }
        if (!left) continue;
        const qsizetype offset = left->text.size() + 1;
        left->text += u' ' + r.text;
        left->ink = left->ink.united(r.ink);
        left->bars.insert(left->bars.end(), r.bars.begin(), r.bars.end());
        left->read.insert(left->read.end(), r.read.begin(), r.read.end());
        left->starts.insert(left->starts.end(), r.starts.begin(), r.starts.end());
        left->pieces << r.pieces;
        for (Row::Chunk c : r.chunks) left->chunks.push_back({c.from + offset, c.to + offset, c.left, c.right});
        r.text.clear();
    }
    std::erase_if(rows, [](const Row& r) { return r.text.isEmpty(); });
    // "= result" on the row below, under the start of the sum; a sum that
    // goes on ("+ 93.949 + 833.031") under the start of a text of the row
    // above, the figures it continues; a sum over three lines or more goes
    // on from the last line joined to it.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.at.y() < b.at.y(); });
    static const QRegularExpression goesOn(QStringLiteral(R"(^[+\-−×÷]\s)"));
    std::vector<double> lastLine;  // the height of each row's last line
    for (const Row& r : rows) lastLine.push_back(r.at.y());
    for (size_t k = 0; k < rows.size(); ++k) {
        const QString text = rows[k].text.trimmed();
        const bool result = text.startsWith(u'=');
        if (!result && !goesOn.match(text).hasMatch()) continue;
        for (size_t up = k; up-- > 0;) {
            const auto under = [&](double x) { return std::abs(x - rows[k].at.x()) <= 2; };
            // A sum goes on only from figures: the row above ends with one.
            const QString above = rows[up].text.trimmed();
            const bool figures = !above.isEmpty() && (above.back().isDigit() || above.back() == u')');
            const bool aligned = result ? under(rows[up].at.x())
                                        : figures && std::any_of(rows[up].starts.begin(), rows[up].starts.end(), under);
            if (rows[up].text.isEmpty() || !aligned) continue;
            if (rows[k].at.y() - lastLine[up] > 2.2 * rows[k].em) break;
            lastLine[up] = rows[k].at.y();
            rows[up].text += u' ' + rows[k].text.trimmed();
            rows[up].ink = rows[up].ink.united(rows[k].ink);
            rows[k].text.clear();
            break;
        }
    }
    std::erase_if(rows, [](const Row& r) { return r.text.isEmpty(); });
    return rows;
}

// Whether the segment from a to b meets the rectangle: the part of the
// segment between the rectangle's sides, clipped side by side.
bool segmentMeets(const QRectF& r, QPointF a, QPointF b) {
    double from = 0, to = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;  // parallel to this side and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) from = std::max(from, t);
        else to = std::min(to, t);
        if (from > to) return false;
    }
    return true;
}

// Whether a line or box of the drawing marks the row: a stroke that the
// texts alone do not show and that may change what the row says (a bar
// over figures, a bracket or stroke drawn by hand, a line struck through
// its ink, a small box drawn among its texts). A fraction's bar between its
// parts and a root sign read with the row do not count; nor do what only
// stands beside it: a frame or a cell around it, a rule under it, a line
// of the drawing that runs on well past it, a box beside it of another
// row's height.
std::optional<size_t> markOf(const platform::PictureBox& box, const Row& row) {
    // A mark stands a little above the ink, or a little before it.
    const QRectF near = row.ink.adjusted(-0.5 * row.em, -0.4 * row.em, 0.5 * row.em, 0.4 * row.em);
    // What stands within the row's own height, a little more.
    const QRectF band = row.ink.adjusted(-2 * row.em, -0.6 * row.em, 2 * row.em, 0.6 * row.em);
    const std::vector<platform::DrawItem>& drawn = box.drawn();
    for (size_t i = 0; i < drawn.size(); ++i) {
        const platform::DrawItem& d = drawn[i];
        const bool isBox = d.kind == platform::DrawItem::Kind::Box || d.kind == platform::DrawItem::Kind::FilledBox;
        if (d.kind != platform::DrawItem::Kind::Line && !isBox) continue;
        if (std::find(row.read.begin(), row.read.end(), i) != row.read.end()) continue;
        const QPointF a = pixelsOf(box, d.p1), b = pixelsOf(box, d.p2);
        QRectF extent = QRectF(a, b).normalized();
        if (isBox) {
            // A frame or cell holds the row's middle; a box of its own row
            // height among the texts is a mark.
            if (extent.contains(row.ink.center())) continue;
            if (!extent.intersects(near) || !band.contains(extent)) continue;
            return i;
        }
        const bool level = std::abs(a.y() - b.y()) < 0.5;
        if (level && std::any_of(row.bars.begin(), row.bars.end(), [&](const QRectF& bar) {
                return a.y() >= bar.top() && a.y() <= bar.bottom() && std::min(a.x(), b.x()) >= bar.left() &&
                       std::max(a.x(), b.x()) <= bar.right();
            }))
            continue;
        if (!segmentMeets(near, a, b)) continue;
        // A level line under the middle of the row underlines it; one that
        // runs on past the row is a rule of a table or of the drawing.
        if (level && (a.y() > row.ink.center().y() || extent.left() < band.left() || extent.right() > band.right()))
            continue;
        // A stroke wholly above or below the row's ink is another row's; one
        // that leaves the row's height leads to another row or is the
        // drawing's (an arrow to the next step, a rule of a table), and so
        // is one that leaves the ink at one end only: a bracket, a bar or a
        // stroke through the row stands over all its height.
        if (!level) {
            const bool covers = extent.top() <= row.ink.top() + 0.3 * row.em && extent.bottom() >= row.ink.bottom() - 0.3 * row.em;
            const bool leaves = extent.top() < row.ink.top() - 0.2 * row.em || extent.bottom() > row.ink.bottom() + 0.2 * row.em;
            if (extent.bottom() <= row.ink.top() || extent.top() >= row.ink.bottom() || extent.top() < band.top() ||
                extent.bottom() > band.bottom() || (leaves && !covers))
                continue;
            // A stroke among the words of the label, before the first "=",
            // leaves the sums alone.
            const qsizetype equals = row.text.indexOf(u'=');
            const bool label = equals > 0 && std::none_of(row.text.begin(), row.text.begin() + equals, [](QChar c) { return c.isDigit(); });
            for (qsizetype p = 0; label && p < row.pieces.size(); ++p) {
                const qsizetype at = row.pieces[p].indexOf(u'=');
                if (at < 0) continue;
                // Where the "=" stands: its share of the way along its text.
                const double from = row.starts[static_cast<size_t>(p)];
                const double to = static_cast<size_t>(p) + 1 < row.starts.size() ? row.starts[static_cast<size_t>(p) + 1] : row.ink.right();
                if (extent.right() < from + (to - from) * static_cast<double>(at) / static_cast<double>(row.pieces[p].size()) - 0.5 * row.em)
                    extent = QRectF();
                break;
            }
            if (extent.isNull()) continue;
        }
        return i;
    }
    return std::nullopt;
}

bool markedByLines(const platform::PictureBox& box, const Row& row) { return markOf(box, row).has_value(); }

// The figure a row that goes on ("× 12 = 6") hangs from: a hook, a stroke
// down from under a text above it and then along to the row's start, ties
// the row to the figure that text ends with; to its fraction where the
// stroke comes down from the digits after the point. The row the text
// stands in is the line the figure is the result of.
struct Hang {
    QString above;  // the row above
    bool fraction = false;
};

std::optional<Hang> hangOf(const platform::PictureBox& box, const std::vector<crowdedpages::ShownText>& texts,
                           const std::vector<Row>& rows, const Row& row) {
    std::vector<std::pair<QPointF, QPointF>> lines;  // each from its upper or left end
    for (const platform::DrawItem& d : box.drawn()) {
        if (d.kind != platform::DrawItem::Kind::Line) continue;
        const QPointF a = pixelsOf(box, d.p1), b = pixelsOf(box, d.p2);
        lines.emplace_back(std::make_pair(std::min(a, b, [](QPointF p, QPointF q) { return p.y() + p.x() < q.y() + q.x(); }),
                                          std::max(a, b, [](QPointF p, QPointF q) { return p.y() + p.x() < q.y() + q.x(); })));
    }
    const double em = row.em;
    for (const auto& [top, foot] : lines) {
        // The stroke down, its foot level with the row, a little before it.
        if (std::abs(top.x() - foot.x()) > 0.5 || foot.y() - top.y() < 0.3 * em) continue;
        if (foot.y() < row.ink.top() - 0.3 * em || foot.y() > row.ink.bottom() + 0.3 * em) continue;
        if (foot.x() >= row.at.x() || row.at.x() - foot.x() > 5 * em) continue;
        // The stroke along, from the foot to the row's start.
        const bool along = std::any_of(lines.begin(), lines.end(), [&](const auto& l) {
            return std::abs(l.first.y() - l.second.y()) < 0.5 && QLineF(l.first, foot).length() < 1.5 &&
                   l.second.x() <= row.at.x() + 1 && row.at.x() - l.second.x() < 2 * em;
        });
        if (!along) continue;
        // The text it comes down from, the nearest over the stroke.
        const crowdedpages::ShownText* from = nullptr;
        for (const crowdedpages::ShownText& t : texts) {
            const double gap = top.y() - t.ink.bottom();
            if (t.ink.left() <= top.x() && top.x() <= t.ink.right() + 0.5 * em && gap > -0.3 * em && gap < 1.5 * em &&
                (!from || t.ink.bottom() > from->ink.bottom()))
                from = &t;
        }
        if (!from) continue;
        const auto in = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.ink.contains(from->ink.center()); });
        if (in == rows.end()) continue;
        Hang hang{in->text};
        // The point of the figure the text ends with.
        static const QRegularExpression lastFigure(QStringLiteral(R"((\d*)\.\d+\D*$)"));
        const QRegularExpressionMatch m = lastFigure.match(from->text);
        if (m.hasMatch())
            if (const std::optional<CharacterStarts> x = characterStarts(box, from->text, from->at, from->advance))
                hang.fraction = top.x() >= (*x)(m.capturedEnd(1));
        return hang;
    }
    return std::nullopt;
}


// Rows that hold "=" between figures and are no worked line, each named with
// the reason: the page (its test name), the row (a pattern of the whole row,
// its blanks run together) and why it is not decimal arithmetic. Where the
// pattern captures parts, only those parts are no arithmetic: they are cut
// and the rest of the row read.
struct NoSum {
    const char* page;
    const char* row;
    const char* reason;
};

const NoSum NoSums[] = {
#include "tests/worklines/nosums.inc"
};

// Pages that teach the standard form of numbers as a program writes them,
// where a figure may be in E-notation ("1.5E-03"): the data types, whose
// ranges and examples are written as the language writes its singles and
// doubles. (Floating point writes its numbers in standard form with a
// power of ten, and their ordinary form out in full.)
const char* const StandardFormPages[] = {"position_59"};

bool teachesStandardForm(const QString& page) {
    return std::any_of(std::begin(StandardFormPages), std::end(StandardFormPages),
                       [&](const char* p) { return page == QString::fromUtf8(p); });
}

// Pages that divide whole numbers with a remainder: on them a whole figure
// beside a division of two whole numbers may be its quotient cut toward
// zero ("Mean = (64) / (12) = 5" holds nowhere else).
// Decimal to binary halves the number again and again, each remainder a
// bit; the hash table's division method takes the whole quotient.
const char* const WholeQuotientPages[] = {"position_70", "position_30"};

// Pages that write binary numbers or Boolean values, where a line of the
// digits 0 and 1 alone is binary or Boolean ("1 + 1 = 10", "1 + 1 = 1");
// on any other page it is decimal arithmetic ("10 × 10 = 100").
// The binary numbers' fractional parts (70), binary floating point (83), the
// J-K flip-flop's levels (150), the Boolean identities (184) and De Morgan's
// theorem worked step by step (190).
const char* const BinaryPages[] = {"position_70", "position_83", "position_150", "position_184", "position_190"};

// Pages that write hexadecimal figures without their h ("3F", "19.7A9"),
// where a letter A to F joined to a figure is a digit, never a unit:
// decimal to hexadecimal (74) and back (75), and the two pages that give a
// number in each base (197, 200).
const char* const HexadecimalPages[] = {"position_74", "position_75", "position_197", "position_200"};

workedline::Options optionsOf(const QString& page, const std::vector<crowdedpages::ShownText>& picture,
                              const std::vector<crowdedpages::ShownText>& calculations) {
    workedline::Options options;
    options.wholeQuotients = std::any_of(std::begin(WholeQuotientPages), std::end(WholeQuotientPages),
                                         [&](const char* p) { return page == QString::fromUtf8(p); });
    options.writesBinary = std::any_of(std::begin(BinaryPages), std::end(BinaryPages),
                                       [&](const char* p) { return page == QString::fromUtf8(p); });
    options.writesHexadecimal = std::any_of(std::begin(HexadecimalPages), std::end(HexadecimalPages),
                                            [&](const char* p) { return page == QString::fromUtf8(p); });
    // A page whose own note says it cuts the digits of its conversions ("The
    // fraction is cut after 12 binary places, ..."); a transistor cut off
    // or an address truncated says nothing of them.
    for (const auto* texts : {&picture, &calculations})
        for (const crowdedpages::ShownText& t : *texts)
            if (workedline::saysItCutsDigits(t.text)) options.cutsBaseDigits = true;
    return options;
}

// ---- Known findings (temporary) ---------------------------------------------
// False rows the reader finds on pages whose mends are under way elsewhere:
// {page, row (a pattern of the whole row, its blanks run together), why it
// is wrong}. Each comes out of this table as its page is mended; a row
// listed here that its page no longer shows fails the page's test, so the
// table only shrinks.
struct KnownFinding {
    const char* page;
    const char* row;
    const char* reason;
};

const KnownFinding KnownFindings[] = {
#include "tests/worklines/knownfindings.inc"
};

// The known finding a row is, if any; marks it seen.
std::set<const KnownFinding*>& knownSeen() {
    static std::set<const KnownFinding*> seen;
    return seen;
}

bool knownFinding(const QString& page, const QString& row) {
    static const std::vector<std::pair<const KnownFinding*, QRegularExpression>> patterns = [] {
        std::vector<std::pair<const KnownFinding*, QRegularExpression>> p;
        for (const KnownFinding& k : KnownFindings)
            p.emplace_back(&k, QRegularExpression(QStringLiteral("^(?:") + QString::fromUtf8(k.row) + QStringLiteral(")$")));
        return p;
    }();
    for (const auto& [k, pattern] : patterns)
        if (page == QString::fromUtf8(k->page) && pattern.match(row.simplified()).hasMatch()) {
            knownSeen().insert(k);
            return true;
        }
    return false;
}

struct Named {
    const NoSum* noSum = nullptr;
    QString rest;  // the row with the part that is no arithmetic cut, or nothing
};

// The entry a row is named by, if any.
std::optional<Named> namedNoSum(const QString& page, const QString& row) {
    static const std::vector<std::pair<const NoSum*, QRegularExpression>> patterns = [] {
        std::vector<std::pair<const NoSum*, QRegularExpression>> p;
        for (const NoSum& n : NoSums)
            p.emplace_back(&n, QRegularExpression(QStringLiteral("^(?:") + QString::fromUtf8(n.row) + QStringLiteral(")$")));
        return p;
    }();
    const QString text = row.simplified();
    for (const auto& [n, pattern] : patterns) {
        if (page != QString::fromUtf8(n->page)) continue;
        const QRegularExpressionMatch m = pattern.match(text);
        if (!m.hasMatch()) continue;
        Named named{n, {}};
        // Cut the captured parts, the last first.
        if (pattern.captureCount() >= 1) {
            named.rest = text;
            for (int g = pattern.captureCount(); g >= 1; --g)
                if (m.capturedStart(g) >= 0) named.rest.remove(m.capturedStart(g), m.capturedLength(g));
        }
        return named;
    }
    return std::nullopt;
}

// The rounded figures of a page by where they stand (the surface, the
// row's place and its label): a figure rounded from its sum keeps the
// places the same figure shows in the page's other states, or the
// significant digits where the page rounds to those; one with fewer of both
// whose sum, worked to those places, ends in the zeros it leaves out has
// dropped them ("√(108.25/12) = 3" for 3.00). A page may carry more places
// where a later line needs them: 0.00705 for 0.0070493 beside 0.0017906
// drops no zero.
struct RoundedFigure {
    int places;
    int significant;
    QString where;
    QString line;
    std::optional<workedline::Fraction> value = std::nullopt;  // the sum worked exactly
};
using PlacesSeen = std::map<QString, std::vector<RoundedFigure>>;

// The power of ten of a figure's first significant digit (2 for 259.9, -2
// for 0.071): figures of one size are written with the same places.
int magnitudeOf(const QString& figure) {
    static const QRegularExpression number(QStringLiteral(R"((?=\.?\d)(\d*)\.?(\d*))"));
    const QRegularExpressionMatch m = number.match(figure);
    QString whole = m.captured(1);
    while (whole.startsWith(u'0')) whole.remove(0, 1);
    if (!whole.isEmpty()) return static_cast<int>(whole.size()) - 1;
    const QString fraction = m.captured(2);
    qsizetype zeros = 0;
    while (zeros < fraction.size() && fraction[zeros] == u'0') ++zeros;
    return -static_cast<int>(zeros) - 1;
}

// The findings of figures shown with fewer places than the same figure
// elsewhere.
void checkPlaces(const PlacesSeen& seen, const QString& page, QStringList& findings) {
    for (const auto& [at, figures] : seen) {
        int most = 0, mostSignificant = 0;
        for (const RoundedFigure& f : figures) {
            most = std::max(most, f.places);
            mostSignificant = std::max(mostSignificant, f.significant);
        }
        for (const RoundedFigure& f : figures)
            if (f.places < most && f.significant < mostSignificant &&
                (!f.value || f.value->rounded(most) == f.value->rounded(f.places)) && !knownFinding(page, f.line))
                findings << QStringLiteral("%1: \"%2\" is rounded to %3 places where the same figure shows %4 in another "
                                           "state: a rounded figure keeps its places")
                                .arg(f.where, f.line)
                                .arg(f.places)
                                .arg(most);
    }
}

// The false lines of a surface, one finding each. A row that as a whole is
// no worked line may be a worked line with a note beside it: its first text
// is read on its own. Then the rows together. A row that holds "=" between
// figures and is read neither way is a finding too, unless the reader says
// why it is no decimal arithmetic or the row is named above with its reason.
void checkSurface(const platform::PictureBox& box, const std::vector<crowdedpages::ShownText>& texts, const QString& where,
                  QStringList& findings, const std::map<QString, workedline::Fraction>& letters = {},
                  const QString& page = QString(), const workedline::Options& options = {},
                  PlacesSeen* places = nullptr) {
    std::set<QString> lines;
    // WORKLINES_ROWS=1 prints every row as it is read; WORKLINES_TEXTS=1
    // every text of the surface with its place first.
    static const bool show = qEnvironmentVariableIsSet("WORKLINES_ROWS");
    if (qEnvironmentVariableIsSet("WORKLINES_TEXTS"))
        for (const crowdedpages::ShownText& t : texts)
            std::printf("%s: text %.1f,%.1f ink %.1f,%.1f-%.1f,%.1f %.1fpt \"%s\"\n", qPrintable(where), t.at.x(), t.at.y(),
                        t.ink.left(), t.ink.top(), t.ink.right(), t.ink.bottom(), t.fontSize, qPrintable(t.text));
    const auto report = [&](const QString& line, const workedline::Verdict& v) {
        if (!v.holds && !knownFinding(page, line) && lines.insert(line).second)
            findings << QStringLiteral("%1: \"%2\": %3 is %4, shown %5").arg(where, line, v.sum, v.worked, v.figure);
    };
    std::vector<workedline::Line> read;
    std::vector<std::pair<QString, QString>> unread;  // rows of "=" between figures, with what left them unread
    const std::vector<Row> rows = rowsOf(box, texts);
    for (const Row& row : rows) {
        if (show) std::printf("%s: %s\n", qPrintable(where), qPrintable(row.text));
        // A figure in E-notation, outside a page that teaches standard form.
        if (const QStringList e = workedline::eNotationIn(row.text);
            !e.isEmpty() && !teachesStandardForm(page) && !knownFinding(page, row.text) && lines.insert(row.text).second)
            findings << QStringLiteral("%1: \"%2\" writes %3 in E-notation").arg(where, row.text, e.join(QStringLiteral(", ")));
        if (const std::optional<size_t> mark = markOf(box, row)) {
            const platform::DrawItem& d = box.drawn()[*mark];
            const QPointF a = pixelsOf(box, d.p1), b = pixelsOf(box, d.p2);
            const QString why = QStringLiteral("marked by %1 from %2,%3 to %4,%5")
                                    .arg(d.kind == platform::DrawItem::Kind::Line ? QStringLiteral("a line") : QStringLiteral("a box"))
                                    .arg(a.x(), 0, 'f', 1).arg(a.y(), 0, 'f', 1).arg(b.x(), 0, 'f', 1).arg(b.y(), 0, 'f', 1);
            if (show) std::printf("  (%s: not read)\n", qPrintable(why));
            if (qEnvironmentVariableIsSet("WORKLINES_LINES"))
                for (const platform::DrawItem& e : box.drawn())
                    if (e.kind == platform::DrawItem::Kind::Line)
                        std::printf("    line %.1f,%.1f %.1f,%.1f\n", pixelsOf(box, e.p1).x(), pixelsOf(box, e.p1).y(), pixelsOf(box, e.p2).x(), pixelsOf(box, e.p2).y());
            // Unread, unless it is no decimal arithmetic anyway.
            if (equalsBetweenFigures(row.text) && workedline::read(row.text, options).leftOut.isEmpty() &&
                !(row.first != row.text && !workedline::read(row.first, options).leftOut.isEmpty()))
                unread.emplace_back(row.text, why);
            continue;
        }
        const std::optional<Named> named = namedNoSum(page, row.text);
        if (named && show) std::printf("  (named: %s)\n", named->noSum->reason);
        if (named && named->rest.isEmpty()) continue;
        QString text = named ? named->rest : row.text;
        read.push_back({text, row.first, row.at.x(), row.at.y(), row.ink.right(), row.em});
        // A sum written with a sign before its first term ("+ 32 + 14 ... =
        // 152") goes on from nothing when no text stands before it on its
        // line (a fraction in pieces would).
        if (text.startsWith(QStringLiteral("+ ")) &&
            std::none_of(texts.begin(), texts.end(), [&](const crowdedpages::ShownText& t) {
                return t.ink.right() <= row.at.x() + 1 && t.ink.bottom() > row.ink.top() - row.em &&
                       t.ink.top() < row.ink.bottom() + row.em;
            }))
            text = text.mid(2);
        workedline::Reading reading = workedline::read(text, options);
        // Why the row cannot be worked alone, if the reader says.
        QString unreadWhy = reading.unread;
        QString line = text;
        if (!reading.arithmetic && row.first != row.text) {
            const workedline::Reading first = workedline::read(row.first, options);
            if (first.arithmetic || reading.leftOut.isEmpty()) {
                reading = first;
                line = row.first;
            }
        }
        // A product or quotient that goes on from the figure above it.
        if (!reading.arithmetic && (text.startsWith(QStringLiteral("× ")) || text.startsWith(QStringLiteral("÷ ")))) {
            const std::optional<Hang> hang = hangOf(box, texts, rows, row);
            const std::optional<workedline::Continuation> c =
                hang ? workedline::continuation(hang->above, hang->fraction, text, options) : std::nullopt;
            if (c) {
                reading = c->reading;
                line = c->line;
            } else {
                reading.leftOut.clear();
                unreadWhy = QStringLiteral("it goes on from no figure above it");
            }
        }
        if (show && reading.arithmetic) std::printf("  (worked: %s)\n", qPrintable(line));
        if (show && !reading.leftOut.isEmpty()) std::printf("  (left out: %s)\n", qPrintable(reading.leftOut));
        if (show && !reading.arithmetic && reading.leftOut.isEmpty() && !unreadWhy.isEmpty())
            std::printf("  (unread: %s)\n", qPrintable(unreadWhy));
        for (const workedline::Verdict& v : reading.verdicts) report(line, v);
        if (places) {
            static const QRegularExpression label(QStringLiteral(R"(^[^\d(√]*)"));
            const QString at = QStringLiteral("%1@%2,%3 %4")
                                   .arg(where.section(QStringLiteral(", "), -1))
                                   .arg(row.at.x(), 0, 'f', 0)
                                   .arg(row.at.y(), 0, 'f', 0)
                                   .arg(label.match(line).captured(0).simplified());
            for (size_t k = 0; k < reading.verdicts.size(); ++k)
                if (reading.verdicts[k].rounded)
                    (*places)[at + QStringLiteral(" #%1 size %2").arg(k).arg(magnitudeOf(reading.verdicts[k].figure))].push_back(
                        {reading.verdicts[k].places, reading.verdicts[k].significant, where, line, reading.verdicts[k].value});
        }
        if (!reading.arithmetic && reading.leftOut.isEmpty() && equalsBetweenFigures(text))
            unread.emplace_back(row.text, unreadWhy);
    }
    std::set<QString> together;  // texts the lines read together came from
    // The texts one by one, as the cells of a table.
    std::vector<workedline::Line> cells;
    for (const crowdedpages::ShownText& t : texts)
        cells.push_back({t.text, t.text, t.at.x(), t.at.y(), t.at.x() + t.advance, t.fontSize * 96.0 / 72.0});
    std::vector<workedline::LineVerdict> verdicts = workedline::readLines(read, letters, options);
    for (workedline::LineVerdict& lv : workedline::readCells(cells)) verdicts.push_back(std::move(lv));
    for (const workedline::LineVerdict& lv : verdicts) {
        if (show) std::printf("  (read together: %s)\n", qPrintable(lv.line));
        report(lv.line, lv.verdict);
        for (const QString& t : {lv.line, lv.verdict.sum, lv.verdict.figure}) together.insert(t.simplified());
    }
    for (const auto& [row, why] : unread) {
        if (together.count(row.simplified())) continue;
        if (namedNoSum(page, row) || knownFinding(page, row)) continue;
        if (lines.insert(row).second)
            findings << QStringLiteral("%1: \"%2\" holds \"=\" between figures and is not read%3")
                            .arg(where, row, why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why));
    }
}

std::vector<Row> rowsOf(const platform::PictureBox& box) { return rowsOf(box, crowdedpages::shownTexts(box)); }

void checkSurface(const platform::PictureBox& box, const QString& where, QStringList& findings) {
    checkSurface(box, crowdedpages::shownTexts(box), where, findings);
}

// The letters the page's value boxes give ("Value a" showing "(-4)").
std::map<QString, workedline::Fraction> lettersOf(const tavimo::TopicWindow& w) {
    static const QRegularExpression named(QStringLiteral(R"(\s([a-zA-Z])$)"));
    std::map<QString, workedline::Fraction> letters;
    for (int i = 0; i < w.SelectButtonCount(); ++i) {
        if (w.SelectButton(i).isHidden()) continue;
        const QRegularExpressionMatch m = named.match(w.SelectButton(i).text().remove(u'&').trimmed());
        const std::vector<workedline::Token> t = workedline::tokens(w.InputLabel(i).text());
        const std::optional<workedline::Part> value = workedline::figureIn(t, 0, t.size());
        if (m.hasMatch() && value) letters[m.captured(1)] = value->value;
    }
    return letters;
}

// What a state of a page shows: every text of both surfaces with its place.
QString stateOf(const std::vector<crowdedpages::ShownText>& picture, const std::vector<crowdedpages::ShownText>& calculations) {
    QString state;
    for (const auto* texts : {&picture, &calculations}) {
        for (const crowdedpages::ShownText& t : *texts)
            state += QStringLiteral("%1@%2,%3;").arg(t.text).arg(t.at.x(), 0, 'f', 1).arg(t.at.y(), 0, 'f', 1);
        state += u'|';
    }
    return state;
}

QString shownState(const tavimo::TopicWindow& w) {
    return stateOf(crowdedpages::shownTexts(*w.Picture1), crowdedpages::shownTexts(*w.Calcbox));
}

// The findings of a state of the window, unless a state showing the same
// was checked before (`checked`).
void checkWindow(const tavimo::TopicWindow& w, const QString& page, const QString& state, QStringList& findings,
                 std::set<QString>& checked, PlacesSeen& places) {
    const std::vector<crowdedpages::ShownText> picture = crowdedpages::shownTexts(*w.Picture1);
    const std::vector<crowdedpages::ShownText> calculations = crowdedpages::shownTexts(*w.Calcbox);
    if (!checked.insert(stateOf(picture, calculations)).second) return;
    const std::map<QString, workedline::Fraction> letters = lettersOf(w);
    const workedline::Options options = optionsOf(page, picture, calculations);
    checkSurface(*w.Picture1, picture, state + QStringLiteral(", picture"), findings, letters, page, options, &places);
    checkSurface(*w.Calcbox, calculations, state + QStringLiteral(", calculations"), findings, letters, page, options, &places);
}

// ---- Entries ------------------------------------------------------------------

// What a value box takes: the digits of its base, a point, a sign.
struct BoxKind {
    int base = 10;  // 2, 8, 10 or 16
    bool point = true;
    bool sign = true;
};

BoxKind boxKindOf(const tavimo::ValueKind* kind) {
    const auto takes = [&](QChar c) {
        const std::optional<QChar> t = tavimo::filterTypedCharacter(kind, c);
        return t && *t == c;
    };
    BoxKind k;
    k.base = takes(u'A') ? 16 : takes(u'9') ? 10 : takes(u'7') ? 8 : 2;
    k.point = takes(u'.');
    k.sign = takes(u'-');
    return k;
}

// The kinds of entry each box is given in turn, one set after another; the
// next box takes the next kind, so that in one set a box holds 0, the next
// a tiny figure (a narrow range between them) and the one after its limit.
enum class Entry { ThreePlaces, Negative, Half, Zero, Tiny, Limit, NewPlace, Count };

// An entry of that kind for a box that takes `k`, drawn from `random`.
QString entryFor(Entry entry, const BoxKind& k, std::mt19937& random) {
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    const auto negative = [&](const QString& e) { return k.sign ? u'-' + e : e; };
    if (k.base != 10) {
        // Digits of the base with a point somewhere, perhaps none.
        const QString digits = QStringLiteral("0123456789ABCDEF").left(k.base);
        QString e;
        // Fractions long enough for weights of many places (2⁻⁸, 8⁻⁵, 16⁻⁴).
        const int whole = pick(1, 4), fraction = k.point ? pick(0, k.base == 2 ? 8 : 5) : 0;
        for (int i = 0; i < whole; ++i) e += digits[pick(i == 0 ? 1 : 0, k.base - 1)];
        if (fraction > 0) e += u'.';
        for (int i = 0; i < fraction; ++i) e += digits[pick(i == fraction - 1 ? 1 : 0, k.base - 1)];
        return entry == Entry::Zero ? QStringLiteral("0") : entry == Entry::Negative ? negative(e) : e;
    }
    // A whole part of one to three digits, picked evenly by length.
    const auto wholePart = [&] {
        const int digits = pick(1, 3);
        return QString::number(pick(digits == 1 ? 0 : digits == 2 ? 10 : 100, digits == 1 ? 9 : digits == 2 ? 99 : 999));
    };
    if (!k.point) {
        switch (entry) {
        case Entry::Negative: return negative(QString::number(pick(1, 999)));
        case Entry::Zero: return QStringLiteral("0");
        case Entry::Limit: return pick(0, 1) ? negative(QStringLiteral("99999")) : QStringLiteral("99999");
        case Entry::Tiny: return QStringLiteral("1");
        default: return QString::number(pick(2, 999));
        }
    }
    const QString places = QString::number(pick(1, 99)).rightJustified(2, u'0') + QString::number(pick(1, 9));
    switch (entry) {
    case Entry::ThreePlaces: return wholePart() + u'.' + places;
    case Entry::Negative: return negative(wholePart() + u'.' + places);
    case Entry::Half: {
        // A half of the last place shown: of a whole, of two places (held
        // exactly in binary, and not).
        static const char* const halves[] = {".5", ".125", ".375", ".625", ".875", ".005", ".015", ".345"};
        const QString e = wholePart() + QString::fromLatin1(halves[pick(0, 7)]);
        return pick(0, 1) ? negative(e) : e;
    }
    case Entry::Zero: return QStringLiteral("0");
    case Entry::Limit: return pick(0, 1) ? negative(QStringLiteral("99999")) : QStringLiteral("99999");
    case Entry::Tiny: return QStringLiteral("0.00") + QString::number(pick(1, 9));
    case Entry::NewPlace: {
        static const char* const nines[] = {"9.995", "99.995", "999.995", "0.995", "9.9995"};
        const QString e = QString::fromLatin1(nines[pick(0, 4)]);
        return pick(0, 1) ? negative(e) : e;
    }
    case Entry::Count: break;
    }
    return {};
}

// Seeds a page is opened at, besides the standard one, drawn once from a
// fixed seed: the first eight for every page, all of them for a page of
// random data (one whose figures change from seed to seed). A rounding fault
// that one seed in ten meets is met at one of forty all but surely.
constexpr int Seeds = 8;
constexpr int RandomDataSeeds = 40;

std::vector<std::uint32_t> seeds() {
    std::mt19937 random(20260101);
    std::vector<std::uint32_t> out;
    for (int i = 0; i < RandomDataSeeds; ++i) out.push_back(std::uniform_int_distribution<std::uint32_t>(1, 9999)(random));
    return out;
}

// Sets of entries whose kinds are drawn at random, after the sets that
// give each box each kind in turn.
constexpr int RandomSets = 3;

// The states a page's checks reach before a set of entries is no longer
// walked through its buttons' states, only checked as filled.
constexpr size_t StateBudget = 400;

// ---- Typed values ------------------------------------------------------------------
// A value of eight or nine significant digits typed into a value box comes
// back in every text that writes it: the value label, the picture and the
// calculations show its typed digits, or the exact typed value rounded to
// the places the text shows (trailing zeros kept). A text writes the value
// when its figure lies within half a unit of its last place of the typed
// value, or of the value in a unit a thousand times larger or smaller (the
// prefixes of the unit formatters), give or take what single precision
// makes of the value. The values are picked so that single precision shows:
// its shortest digits differ from the typed ones, and so do its seven
// significant digits from the typed value rounded to as many places.
namespace typedvalues {

using Digits = __int128;

Digits tenTo(int n) {
    Digits p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// A decimal as whole units of its last place: 555.55555 is 55555555 at 5
// places; an E-notation figure of hundreds has places -2.
struct Decimal {
    Digits digits = 0;
    int places = 0;
    long double value() const {
        return places >= 0 ? static_cast<long double>(digits) / static_cast<long double>(tenTo(places))
                           : static_cast<long double>(digits) * static_cast<long double>(tenTo(-places));
    }
};

// The value (not negative) rounded to `places`, halves away from zero.
Digits roundedTo(const Decimal& v, int places) {
    if (places >= v.places) return v.digits * tenTo(places - v.places);
    const Digits unit = tenTo(v.places - places);
    const Digits q = v.digits / unit, r = v.digits % unit;
    return 2 * r >= unit ? q + 1 : q;
}

// Digits as a decimal text with `places` decimals and a 0 before the point.
QString textOf(Digits digits, int places) {
    QString t;
    do {
        t.prepend(QChar(u'0' + static_cast<int>(digits % 10)));
        digits /= 10;
    } while (digits != 0);
    if (places <= 0) return t + QString(-places, u'0');
    t = t.rightJustified(places + 1, u'0');
    return t.insert(t.size() - places, u'.');
}

// A figure a text shows: its digits as written, its value and places.
struct Figure {
    QString text;
    Decimal value;
    qsizetype at = 0;  // where it starts in its text
};

// The decimal figures of a text, each with its places as written ("0.50"
// has two, ".5" one); an E-notation figure "1.234568E+08" counts its
// places from its mantissa and exponent. Longer runs of digits than any
// figure of a page holds are passed over.
std::vector<Figure> figuresIn(const QString& text) {
    static const QRegularExpression figure(QStringLiteral(R"((\d*)(?:\.(\d+))?(?:E([+-]\d+))?)"));
    std::vector<Figure> out;
    QRegularExpressionMatchIterator it = figure.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString whole = m.captured(1), decimals = m.captured(2);
        if (whole.isEmpty() && decimals.isEmpty()) continue;
        if (whole.size() + decimals.size() > 30) continue;
        Figure f{m.captured(0), {0, static_cast<int>(decimals.size())}, m.capturedStart(0)};
        for (const QChar c : whole + decimals) f.value.digits = f.value.digits * 10 + c.digitValue();
        if (m.capturedLength(3) > 0) f.value.places -= m.captured(3).toInt();
        out.push_back(f);
    }
    return out;
}

// An entry typed into a box. Digits of base 2 or 8, and of 16 without a
// letter, are read as the decimal number they look like, as a number
// variable would hold them.
struct TypedEntry {
    QString text;
    Decimal value;
    int base = 10;
    bool decimalReading() const { return !text.contains(QRegularExpression(QStringLiteral("[A-F]"))); }
};

// How far single precision can move a value.
long double slackOf(const Decimal& v) { return v.value() * 1e-7L; }

// The value a figure writes, if it writes the entry: the entry in the unit
// of the figure (1000^k times smaller), when the figure lies within half a
// unit of its last place of it, give or take the slack.
std::optional<Decimal> written(const Figure& f, const TypedEntry& e) {
    for (int k = -3; k <= 3; ++k) {
        const Decimal v{e.value.digits, e.value.places - 3 * k};
        const long double half = 0.5L * std::pow(10.0L, -f.value.places);
        if (std::fabs(f.value.value() - v.value()) <= half + slackOf(v)) return v;
    }
    return std::nullopt;
}

// An entry of `significant` digits of the base, `whole` of them before the
// point (0: "0.1234..."), the first and the last not 0. In base 10 one that
// single precision changes visibly: the float nearest is not it, and its
// seven significant digits are not the entry rounded to as many; and one
// clear of a half by more than the slack at every place it can be rounded
// to, so that a figure in reach of it is it, rounded rightly or wrongly.
// With `justBelowAHalf` (base 10, a whole part of one to three digits),
// one that lies just below a half at its second place instead (137.99499):
// a single's shortest digits may round it up there.
std::optional<TypedEntry> entryOf(int base, int whole, int significant, std::mt19937& random, bool justBelowAHalf = false) {
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    const QString symbols = QStringLiteral("0123456789ABCDEF").left(base);
    for (int attempt = 0; attempt < 2000; ++attempt) {
        QString digits;
        for (int i = 0; i < significant; ++i)
            digits += symbols[pick(i == 0 || i == significant - 1 ? 1 : 0, base - 1)];
        if (justBelowAHalf) digits = digits.left(whole + 2) + QStringLiteral("49999999").left(significant - whole - 2);
        const int places = significant - whole;
        TypedEntry e;
        e.base = base;
        e.text = whole == 0 ? QStringLiteral("0.") + digits
                 : places == 0 ? digits
                               : digits.left(whole) + u'.' + digits.mid(whole);
        e.value = {0, places};
        if (e.decimalReading())
            for (const QChar c : digits) e.value.digits = e.value.digits * 10 + c.digitValue();
        if (base != 10) return e;
        const double typed = e.text.toDouble();
        const float single = static_cast<float>(typed);
        if (static_cast<double>(single) == typed) continue;
        if (justBelowAHalf) return e;
        char seven[64];
        std::snprintf(seven, sizeof seven, "%.6e", static_cast<double>(single));
        const int sevenPlaces = 7 - std::max(whole, 1) + (whole == 0 ? 1 : 0);
        const long double scaled = std::strtold(seven, nullptr) * std::pow(10.0L, sevenPlaces);
        if (roundedTo(e.value, sevenPlaces) == static_cast<Digits>(std::llround(scaled))) continue;
        const long double slack = slackOf(e.value);
        bool clear = true;
        for (int p = 0; p < places && clear; ++p) {
            const Digits unit = tenTo(places - p);
            const long double rest = static_cast<long double>(e.value.digits % unit) / static_cast<long double>(unit);
            const long double scale = std::pow(10.0L, -p);
            if (slack < 0.5L * scale) clear = std::fabs(rest - 0.5L) * scale > slack;
        }
        if (clear) return e;
    }
    return std::nullopt;
}

// An entry of the sweep's sets as typed: its magnitude, in base 10; none
// for digits of another base or a text that is no plain decimal.
std::optional<TypedEntry> typedOf(const QString& text) {
    static const QRegularExpression plain(QStringLiteral(R"(^-?(\d*)(?:\.(\d*))?$)"));
    const QRegularExpressionMatch m = plain.match(text);
    if (!m.hasMatch() || m.captured(1).size() + m.captured(2).size() > 18) return std::nullopt;
    TypedEntry e;
    e.text = text.startsWith(u'-') ? text.mid(1) : text;
    e.value.places = static_cast<int>(m.captured(2).size());
    for (const QChar c : m.captured(1) + m.captured(2)) e.value.digits = e.value.digits * 10 + c.digitValue();
    return e;
}

// Whether a text shows the entry in any form, right or wrong.
bool showsEntry(const QString& text, const TypedEntry& e) {
    if (!e.decimalReading()) return text.toUpper().contains(e.text.left(5));
    const std::vector<Figure> figures = figuresIn(text);
    return std::any_of(figures.begin(), figures.end(), [&](const Figure& f) { return written(f, e).has_value(); });
}

// Whether a figure is the result of a sum worked in its own text: it stands
// after an "=" whose left side works figures with an operator
// ("0.86122209 × 51.723 = 44.54499016107"); the every-line check reads
// that sum. A name before the "=" ("Decimal Number = ...") works nothing.
bool isWorkedResult(const QString& text, const Figure& f) {
    const qsizetype equals = text.lastIndexOf(u'=', f.at);
    if (equals < 0) return false;
    const qsizetype from = text.lastIndexOf(u'=', equals - 1) + 1;
    static const QRegularExpression worked(QStringLiteral(R"([\d)]\s*[\x{00D7}\x{00F7}*/+x-]\s*[\d(])"));
    return worked.match(text.mid(from, equals - from)).hasMatch();
}

// The figures of `text` that write the entry otherwise than as its typed
// digits or the exact value rounded to the places they show.
QStringList wrongFigures(const QString& text, const TypedEntry& e) {
    QStringList wrong;
    if (!e.decimalReading()) {
        // Hexadecimal digits with letters: a run as long that starts as the
        // entry does is the entry itself.
        // A run of its own, not the letters of a word ("ACCUMULATOR").
        static const QRegularExpression run(QStringLiteral(R"((?<![0-9A-Z])[0-9A-F]+(?:\.[0-9A-F]+)?(?![0-9A-GI-Z]))"));
        const QString start = e.text.left(6);
        QRegularExpressionMatchIterator it = run.globalMatch(text.toUpper());
        while (it.hasNext()) {
            const QString r = it.next().captured(0);
            if (r.size() >= e.text.size() - 1 && r.startsWith(start) && r != e.text) wrong << r;
        }
        return wrong;
    }
    for (const Figure& f : figuresIn(text)) {
        const std::optional<Decimal> v = written(f, e);
        if (!v) continue;
        // A figure with more places than the entry that stands for it is
        // the entry written wrongly (555.5555419921875 for 555.55555, a
        // single's binary fraction), unless it is the result of a sum its
        // text works, which comes near the entry by its own figures.
        if (f.value.places > v->places + 2) {
            if (v->places < 0 || isWorkedResult(text, f)) continue;
            const Digits unit = tenTo(f.value.places - v->places);
            if (f.value.digits / unit != v->digits || f.value.digits % unit != 0) wrong << f.text;
            continue;
        }
        const bool typedDigits = f.value.places == v->places && f.value.digits == v->digits;
        const bool rounded = f.value.places >= 0 && roundedTo(*v, f.value.places) == f.value.digits;
        if (!typedDigits && !rounded) wrong << f.text;
    }
    return wrong;
}

// Pages another mend is under way on, whose typed values still pass
// through single precision: {page, why}. Take a line out as its page is mended.
struct KnownTyped {
    const char* page;
    const char* why;
};

const std::vector<KnownTyped> KnownTypedFindings = {
#include "tests/worklines/typedfindings.inc"
};

}  // namespace typedvalues

class WorkedLines : public pagedriver::PageFixture, public ::testing::WithParamInterface<Page> {
protected:
    // Presses value button `index` and types `entry` when its kind takes
    // every character of it: the text typed, or nothing.
    static std::optional<QString> enter(tavimo::TopicWindow& w, int index, const QString& entry) {
        tavimo::InputForm* pad = pressValueButton(w, index);
        if (!pad) return std::nullopt;
        const tavimo::ValueKind* kind = tavimo::findValueKind(pad->Heading->text());
        for (const QChar c : entry) {
            const std::optional<QChar> taken = tavimo::filterTypedCharacter(kind, c);
            if (!taken || *taken != c) {
                pad->Cancel->click();
                return std::nullopt;
            }
        }
        return typeAndConfirm(*pad, entry);
    }

    // What each value box the page shows takes.
    static std::vector<std::pair<int, BoxKind>> valueBoxes(tavimo::TopicWindow& w) {
        std::vector<std::pair<int, BoxKind>> boxes;
        for (int i = 0; i < w.SelectButtonCount(); ++i) {
            if (w.SelectButton(i).isHidden()) continue;
            tavimo::InputForm* pad = pressValueButton(w, i);
            if (!pad) continue;
            boxes.emplace_back(i, boxKindOf(tavimo::findValueKind(pad->Heading->text())));
            pad->Cancel->click();
        }
        return boxes;
    }

    static tavimo::TopicWindow* current() { return qobject_cast<tavimo::TopicWindow*>(tavimo::CurrentForm.data()); }
};

TEST_P(WorkedLines, EveryLineHoldsFromTheFiguresShown) {
    const Page& page = GetParam();
    const std::string name = pagedriver::pageName(page);
    QStringList findings;
    std::set<QString> checked;  // states checked, by what they show
    PlacesSeen places;
    const QString testName = QString::fromStdString(pagedriver::pageTestName(page));
    const auto check = [&](tavimo::TopicWindow& w, const QString& state) {
        checkWindow(w, testName, state, findings, checked, places);
    };
    // Each state its buttons reach from the one `start` opens; `from` names it.
    const auto walk = [&](const std::function<tavimo::TopicWindow*()>& start, const std::function<QString()>& from) {
        pagedriver::walkButtonStates(start, shownState, [&](tavimo::TopicWindow& w, const QString& caption, int, int presses) {
            check(w, presses == 0 ? from()
                                  : QStringLiteral("%1, \"%2\" pressed %3 times")
                                        .arg(from(), QString(caption).remove(u'&'))
                                        .arg(presses));
        });
    };

    tavimo::TopicWindow* w = open(page, 0);
    ASSERT_NE(w, nullptr) << name << " opens no topic window";
    const std::vector<std::pair<int, BoxKind>> boxes = valueBoxes(*w);
    const auto opened = [&](std::uint32_t seed) -> tavimo::TopicWindow* {
        tavimo::TopicWindow* window = open(page, 0, seed);
        pagedriver::showCalculations();
        return window ? current() : nullptr;
    };
    walk([&] { return opened(5); }, [] { return QStringLiteral("as it opens"); });
    const std::vector<std::uint32_t> allSeeds = seeds();
    const std::vector<std::uint32_t> randomSeeds(allSeeds.begin(), allSeeds.begin() + Seeds);
    std::set<QString> shownAtSeeds;
    for (size_t k = 0; k < allSeeds.size(); ++k) {
        // Past the first seeds, only a page whose figures change with them.
        if (k == Seeds && shownAtSeeds.size() < 2) break;
        w = opened(allSeeds[k]);
        ASSERT_NE(w, nullptr);
        shownAtSeeds.insert(shownState(*w));
        check(*w, QStringLiteral("seed %1").arg(allSeeds[k]));
    }

    // Sets of entries, each box its own: every kind of entry in turn, then
    // kinds drawn at random.
    const int kinds = static_cast<int>(Entry::Count);
    const int sets = kinds + RandomSets;
    const auto kindOf = [&](int button) {
        for (const auto& [b, k] : boxes)
            if (b == button) return k;
        return BoxKind{};
    };
    std::set<QString> labelFindings;  // each once, however many sets meet it
    for (int set = 0; set < sets; ++set) {
        std::mt19937 random(static_cast<std::uint32_t>(std::hash<std::string>{}(name)) + 7919u * static_cast<unsigned>(set) + static_cast<std::uint32_t>(qEnvironmentVariableIntValue("WORKLINES_SALT")));
        std::vector<std::pair<int, QString>> entries;
        for (size_t b = 0; b < boxes.size(); ++b) {
            const Entry kind = static_cast<Entry>(set < kinds ? (set + static_cast<int>(b)) % kinds
                                                              : std::uniform_int_distribution<int>(0, kinds - 1)(random));
            entries.emplace_back(boxes[b].first, entryFor(kind, boxes[b].second, random));
        }
        const std::uint32_t seed = randomSeeds[static_cast<size_t>(set) % randomSeeds.size()];
        QStringList typed;
        const auto filled = [&]() -> tavimo::TopicWindow* {
            tavimo::TopicWindow* window = open(page, 0, seed);
            typed.clear();
            for (const auto& [button, entry] : entries) {
                if (!window || window->SelectButton(button).isHidden()) continue;
                const size_t messages = platform::msgBoxLog().size();
                if (!enter(*window, button, entry)) continue;
                window = current();
                if (!window) continue;
                const QString shown = window->InputLabel(button).text();
                typed << QStringLiteral("%1 typed %2, shown %3").arg(button).arg(entry, shown);
                // A value taken without a message is shown as typed, or
                // rounded to the places its label shows.
                const std::optional<typedvalues::TypedEntry> e = typedvalues::typedOf(entry);
                if (e && kindOf(button).base == 10 && platform::msgBoxLog().size() == messages) {
                    const QStringList wrong = typedvalues::wrongFigures(shown, *e);
                    if (!wrong.isEmpty())
                        labelFindings.insert(QStringLiteral("box %1 typed %2 shows \"%3\", which writes %4")
                                                 .arg(button)
                                                 .arg(entry, shown, wrong.join(QStringLiteral(", "))));
                }
            }
            pagedriver::showCalculations();
            return window ? current() : nullptr;
        };
        if (boxes.empty()) break;
        const auto from = [&] { return QStringLiteral("seed %1, %2").arg(seed).arg(typed.join(QStringLiteral("; "))); };
        // A page of many buttons walks the states of its first sets only.
        if (checked.size() < StateBudget) {
            walk(filled, from);
        } else if (tavimo::TopicWindow* window = filled()) {
            check(*window, from());
        }
    }
    checkPlaces(places, testName, findings);
    for (const QString& f : labelFindings) findings << f;
    EXPECT_TRUE(findings.isEmpty()) << name << ": " << findings.size() << " false lines in " << checked.size()
                                    << " states:\n  " << findings.join(QStringLiteral("\n  ")).toStdString();
    for (const KnownFinding& k : KnownFindings)
        EXPECT_FALSE(testName == QString::fromUtf8(k.page) && !knownSeen().count(&k))
            << name << " no longer shows \"" << k.row << "\": take it out of knownfindings.inc";
}


// ---- One value box of the typed-value sweep -----------------------------------------
// What a box takes, how a fresh window types an entry into it, and where
// the window shows what it took.
struct TypedBox {
    QString name;  // as a finding names it: "box 3", "cell Values(0)"
    BoxKind kind;
    // The window opened afresh at `seed` (false: it opens none); then
    // `entry` typed into the box and OK pressed (false: the box takes no
    // such text).
    std::function<bool(std::uint32_t seed)> fresh;
    std::function<bool(const QString& entry)> enter;
    // Whether the entry counts as tried (a button with no caption of its
    // own names no value).
    std::function<bool()> counts;
    // The window still open after the entry.
    std::function<bool()> open;
    // What the box shows; and every text that may write its value, each
    // with the surface it stands on, once the calculations are shown.
    std::function<QString()> label;
    std::function<QStringList()> pictureTexts;
    std::function<std::vector<std::pair<QString, QString>>()> texts;
    // What the finding names the entry by ("box 3 \"Volts\" typed 12.3").
    std::function<QString(const QString& entry)> where;
    // Surfaces that draw figures worked next to the value (class limits one
    // or two above it, boundaries half a unit off): there a figure near the
    // value writes it only where it is the value in single precision with
    // places the value never had (a single's binary fraction).
    QStringList neighbourSurfaces;
};

// Whether `figure` is the entry as single precision holds it, to the
// figure's places, with more places than the entry, and not the entry
// itself to them.
bool singleImage(const QString& figure, const typedvalues::TypedEntry& e) {
    const std::vector<typedvalues::Figure> figures = typedvalues::figuresIn(figure);
    if (figures.empty() || !e.decimalReading()) return false;
    const typedvalues::Figure& f = figures.front();
    if (f.value.places <= e.value.places) return false;
    const long double single = static_cast<float>(e.text.toDouble());
    const long double half = 0.5L * std::pow(10.0L, -f.value.places);
    return std::fabs(f.value.value() - single) <= half && std::fabs(f.value.value() - e.value.value()) > half;
}

// The box takes values of eight and nine significant digits at the first
// size it accepts without a message (the sizes tried from hundreds down to
// tenths, then up to thousands of millions), each written back exactly
// wherever it is shown. A box takes at least one of the sizes it is given,
// or says with a message why it does not; and a message excuses it only
// where the limits it states take no value of the sizes given. Findings go
// to `findings`; the entries taken are counted in `typedCount`.
void sweepTypedBox(const TypedBox& box, std::uint32_t seed, std::mt19937& random, QStringList& findings,
                   int& typedCount) {
    using namespace typedvalues;
    const BoxKind& kind = box.kind;
    // Sizes by the digits before the point: whole numbers where the box
    // takes no point.
    // A box without a point is also given the shorter sizes a narrow
    // box takes (a byte of two hexadecimal digits).
    std::vector<int> wholes = kind.point ? std::vector<int>{3, 2, 1, 0, 4, 5, 6, 7, 8} : std::vector<int>{8, 9, 4, 2};
    int accepted = 0, tried = 0, refusedWithMessage = 0, refusedForAReason = 0;
    QStringList changed;  // entries the box shows otherwise, with no message
    QStringList refused;  // entries the box corrected, with a message
    // The limits the box's messages state, magnitudes: an entry above the
    // value it was corrected to meets a cap, one below it a floor.
    long double floor = 0, cap = std::numeric_limits<long double>::infinity();
    // The magnitudes of the sizes tried: [10^(whole - 1), 10^whole).
    std::vector<std::pair<long double, long double>> sizesTried;
    for (const int whole : wholes) {
        // Two entries at the first size the box takes, and one just
        // below a half at its second place where the box takes decimals.
        for (const int size : {8, 9, 0}) {
            const int significant = kind.point || size == 0 ? size : whole;
            const bool nearHalf = size == 0;
            const int digits = nearHalf ? whole + 5 : significant;
            if (nearHalf && (accepted != 2 || kind.base != 10 || !kind.point || whole < 1 || whole > 3)) continue;
            if (!nearHalf && accepted >= 2) continue;
            if (whole > digits || (!kind.point && whole != digits)) continue;
            const std::optional<TypedEntry> e = entryOf(kind.base, whole, digits, random, nearHalf);
            if (!e) continue;
            if (!box.fresh(seed)) continue;
            const size_t messages = platform::msgBoxLog().size();
            if (!box.enter(e->text)) continue;
            if (box.counts()) {
                ++tried;
                if (kind.base == 10)
                    sizesTried.emplace_back(whole == 0 ? 0.1L : std::pow(10.0L, whole - 1), std::pow(10.0L, whole));
            }
            const bool open = box.open();
            if (open && platform::msgBoxLog().size() != messages) {
                ++refusedWithMessage;
                // A message other than the range limiter's gives a reason
                // of its own (a clock reading's minutes, an order of two
                // values), which excuses the box.
                if (!platform::msgBoxLog().empty() && platform::msgBoxLog().back().title != tavimo::limiter::title())
                    ++refusedForAReason;
                const QString shown = box.label();
                refused << QStringLiteral("%1 shown as \"%2\"").arg(e->text, shown);
                const std::vector<Figure> corrected = figuresIn(shown);
                if (kind.base == 10 && !corrected.empty()) {
                    const long double limit = corrected.front().value.value();
                    if (e->value.value() > limit) cap = std::min(cap, limit);
                    else floor = std::max(floor, limit);
                }
            }
            if (!open || platform::msgBoxLog().size() != messages) continue;
            // A value the box keeps to another size without a message is
            // not the value typed: the next size is tried, and the box
            // must take some size of those it is given.
            // A box with no label of its own shows its value on the page.
            bool shown = showsEntry(box.label(), *e);
            if (!shown && box.label().isEmpty())
                for (const QString& t : box.pictureTexts()) shown = shown || showsEntry(t, *e);
            if (!shown) changed << QStringLiteral("%1 shown as \"%2\"").arg(e->text, box.label());
            if (!shown) continue;
            ++accepted;
            ++typedCount;
            pagedriver::showCalculations();
            if (!box.open()) continue;
            const QString where = QStringLiteral("seed %1, %2").arg(seed).arg(box.where(e->text));
            if (qEnvironmentVariableIsSet("WORKLINES_TYPED")) std::printf("  %s\n", qPrintable(where));
            for (const auto& [surface, text] : box.texts()) {
                QStringList wrong = wrongFigures(text, *e);
                if (box.neighbourSurfaces.contains(surface))
                    wrong.removeIf([&](const QString& figure) { return !singleImage(figure, *e); });
                if (!wrong.isEmpty())
                    findings << QStringLiteral("%1: %2 \"%3\" writes %4").arg(where, surface, text, wrong.join(QStringLiteral(", ")));
            }
        }
    }
    // A box takes at least one of the sizes it is given, or says with a
    // message why it does not: a box that quietly shows every entry as
    // another value writes no typed value back.
    if (tried > 0 && accepted == 0 && refusedWithMessage == 0)
        findings << QStringLiteral("%1 took none of %2 entries and gave no message: %3")
                        .arg(box.name)
                        .arg(tried)
                        .arg(changed.join(QStringLiteral("; ")));
    // The range limiter's messages excuse a box only where the limits they
    // state take no value of the sizes it was given: a box that refuses
    // every entry although its own limits take values of their sizes
    // refuses what its kind and limits accept.
    const bool room = std::any_of(sizesTried.begin(), sizesTried.end(),
                                  [&](const auto& size) { return floor < size.second && cap >= size.first; });
    if (tried > 0 && accepted == 0 && refusedWithMessage > 0 && refusedForAReason == 0 && room)
        findings << QStringLiteral("%1 took none of %2 entries, although the limits its messages state "
                                   "(from %3 to %4) take values of their sizes: %5")
                        .arg(box.name)
                        .arg(tried)
                        .arg(static_cast<double>(floor))
                        .arg(static_cast<double>(cap))
                        .arg((refused + changed).join(QStringLiteral("; ")));
}

// The texts a surface shows.
QStringList textsOn(const platform::PictureBox& surface) {
    QStringList texts;
    for (const crowdedpages::ShownText& t : crowdedpages::shownTexts(surface)) texts << t.text;
    return texts;
}

// Every value box of the page, each in turn, through the sweep above.
TEST_P(WorkedLines, TypedValuesComeBackExactly) {
    using namespace typedvalues;
    const Page& page = GetParam();
    const std::string name = pagedriver::pageName(page);
    const QString testName = QString::fromStdString(pagedriver::pageTestName(page));
    tavimo::TopicWindow* w = open(page, 0);
    ASSERT_NE(w, nullptr) << name << " opens no topic window";
    const std::vector<std::pair<int, BoxKind>> boxes = valueBoxes(*w);
    std::mt19937 random(static_cast<std::uint32_t>(std::hash<std::string>{}(name)) +
                        static_cast<std::uint32_t>(qEnvironmentVariableIntValue("WORKLINES_SALT")));
    const std::vector<std::uint32_t> allSeeds = seeds();
    QStringList findings;
    int typedCount = 0;
    for (size_t b = 0; b < boxes.size(); ++b) {
        const auto& [button, kind] = boxes[b];
        tavimo::TopicWindow* window = nullptr;
        TypedBox box;
        box.name = QStringLiteral("box %1").arg(button);
        box.kind = kind;
        box.fresh = [&](std::uint32_t seed) {
            window = open(page, 0, seed);
            return window != nullptr;
        };
        box.enter = [&, button = button](const QString& entry) { return enter(*window, button, entry).has_value(); };
        box.counts = [&, button = button] { return window && !window->SelectButton(button).text().isEmpty(); };
        box.open = [&] {
            window = current();
            return window != nullptr;
        };
        box.label = [&, button = button] { return window->InputLabel(button).text(); };
        box.pictureTexts = [&] { return textsOn(*window->Picture1); };
        box.texts = [&, button = button] {
            std::vector<std::pair<QString, QString>> texts{{QStringLiteral("label"), window->InputLabel(button).text()}};
            for (const QString& t : textsOn(*window->Picture1)) texts.emplace_back(QStringLiteral("picture"), t);
            for (const QString& t : textsOn(*window->Calcbox)) texts.emplace_back(QStringLiteral("calculations"), t);
            return texts;
        };
        box.where = [&, button = button](const QString& entry) {
            return QStringLiteral("box %1 \"%2\" typed %3")
                .arg(button)
                .arg(window->SelectButton(button).text().remove(u'&'), entry);
        };
        sweepTypedBox(box, allSeeds[b % Seeds], random, findings, typedCount);
    }
    const auto known = std::find_if(KnownTypedFindings.begin(), KnownTypedFindings.end(),
                                    [&](const KnownTyped& k) { return testName == QString::fromUtf8(k.page); });
    if (known != KnownTypedFindings.end()) {
        EXPECT_FALSE(findings.isEmpty()) << name << " writes every typed value back: take it out of typedfindings.inc";
        return;
    }
    EXPECT_TRUE(findings.isEmpty()) << name << ": " << findings.size() << " typed values written otherwise in "
                                    << typedCount << " entries:\n  " << findings.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(AllPages, WorkedLines, ::testing::ValuesIn(pagedriver::allPages(false)),
                         [](const ::testing::TestParamInfo<Page>& info) { return pagedriver::pageTestName(info.param); });

// ---- The statistics editor's chart kinds --------------------------------------------
// Every cell each chart kind shows in its first two rows, through the
// sweep above: what a cell takes it writes back exactly in the cell, and
// the chart and the calculations never write it in single precision (their
// class limits and boundaries stand next to it on purpose).
class TypedStatsCells : public pagedriver::PageFixture, public ::testing::WithParamInterface<int> {
protected:
    // The editor opened afresh as its menu opens it, on chart kind `chartKind`.
    static tavimo::StatsEditor* openEditor(int chartKind, std::uint32_t seed) {
        freshStart(seed);
        return showStatsEditor(chartKind);
    }

    // The keypad a press on `cell` opens, or nullptr.
    static tavimo::InputForm* pressCell(tavimo::StatsCell& cell) {
        cell.click();
        auto* pad = platform::loadedInstance<tavimo::InputForm>();
        return pad && pad->isShown() ? pad : nullptr;
    }
};

TEST_P(TypedStatsCells, ComeBackExactly) {
    const int chartKind = GetParam();
    const std::array<const char*, 3> columns = {"Values", "Values1", "Freq"};
    const auto cellOf = [&](tavimo::StatsEditor& w, size_t column, int row) {
        const auto& cells = column == 0 ? w.Values : column == 1 ? w.Values1 : w.Freq;
        return cells[static_cast<size_t>(row)];
    };
    std::mt19937 random(7919u * static_cast<unsigned>(chartKind + 1) +
                        static_cast<std::uint32_t>(qEnvironmentVariableIntValue("WORKLINES_SALT")));
    QStringList findings;
    int typedCount = 0, boxes = 0;
    for (size_t column = 0; column < columns.size(); ++column) {
        for (int row = 0; row < 2; ++row) {
            tavimo::StatsEditor* w = openEditor(chartKind, 5);
            ASSERT_NE(w, nullptr);
            tavimo::StatsCell* cell = cellOf(*w, column, row);
            if (!cell || !cell->isVisibleTo(w)) continue;
            tavimo::InputForm* pad = pressCell(*cell);
            if (!pad) continue;
            const BoxKind kind = boxKindOf(tavimo::findValueKind(pad->Heading->text()));
            pad->Cancel->click();
            ++boxes;
            const QString name = QStringLiteral("cell %1(%2)").arg(QLatin1String(columns[column])).arg(row);
            QPointer<tavimo::StatsEditor> editor;
            TypedBox box;
            box.name = name;
            box.kind = kind;
            box.fresh = [&](std::uint32_t seed) {
                editor = openEditor(chartKind, seed);
                return !editor.isNull();
            };
            box.enter = [&](const QString& entry) {
                tavimo::InputForm* keypad = pressCell(*cellOf(*editor, column, row));
                if (!keypad) return false;
                const tavimo::ValueKind* valueKind = tavimo::findValueKind(keypad->Heading->text());
                for (const QChar c : entry) {
                    const std::optional<QChar> taken = tavimo::filterTypedCharacter(valueKind, c);
                    if (!taken || *taken != c) {
                        keypad->Cancel->click();
                        return false;
                    }
                }
                typeAndConfirm(*keypad, entry);
                return true;
            };
            box.counts = [] { return true; };
            box.open = [&] { return !editor.isNull() && editor->isLoaded(); };
            box.label = [&] { return cellOf(*editor, column, row)->text(); };
            box.pictureTexts = [&] { return textsOn(*editor->Picture1); };
            box.texts = [&] {
                std::vector<std::pair<QString, QString>> texts{{QStringLiteral("cell"), box.label()}};
                for (const QString& t : textsOn(*editor->Picture1)) texts.emplace_back(QStringLiteral("chart"), t);
                for (const QString& t : textsOn(*editor->Calcbox)) texts.emplace_back(QStringLiteral("calculations"), t);
                return texts;
            };
            box.where = [&](const QString& entry) { return QStringLiteral("%1 typed %2").arg(name, entry); };
            box.neighbourSurfaces = QStringList{QStringLiteral("chart"), QStringLiteral("calculations")};
            sweepTypedBox(box, 5, random, findings, typedCount);
        }
    }
    EXPECT_GT(boxes, 0) << "chart kind " << chartKind << " shows no cell to type into";
    EXPECT_TRUE(findings.isEmpty()) << "chart kind " << chartKind << ": " << findings.size()
                                    << " typed values written otherwise in " << typedCount << " entries:\n  "
                                    << findings.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryChartKind, TypedStatsCells, ::testing::Range(0, tavimo::StatsEditor::KindCount),
                         [](const ::testing::TestParamInfo<int>& info) { return "kind_" + std::to_string(info.param); });

// A surface of 400 x 100 pixels in 10 point type to draw rows on.
class SurfaceProbe : public surfaceprobe::Surface<400, 100> {};

// The rows of a surface as the test reads them: texts drawn one after
// another make one line, a raised smaller figure is a power, and a text
// in a column of its own stands apart.
class Rows : public SurfaceProbe {};

TEST_F(Rows, PiecesOfALineAreJoinedAndColumnsKeptApart) {
    double x = print(10, 10, QStringLiteral("3"));
    box.setFontSize(7);
    x = print(x, 8, QStringLiteral("2"));
    box.setFontSize(10);
    x = print(x, 10, QStringLiteral(" + 4"));
    box.setFontSize(7);
    x = print(x, 8, QStringLiteral("2"));
    box.setFontSize(10);
    x = print(x, 10, QStringLiteral(" = "));
    print(x, 10, QStringLiteral("25"));
    print(300, 10, QStringLiteral("Total"));
    print(10, 50, QStringLiteral("1.5 × 2 = 3"));
    // A sum, its result on the row below under its start.
    print(200, 50, QStringLiteral("Sum = 2 + 3"));
    print(200, 64, QStringLiteral("= 5"));
    // A fraction between two pieces of its line.
    x = print(10, 75, QStringLiteral("T = "));
    print(x, 68, QStringLiteral("30"));
    x = print(x, 82, QStringLiteral("7200"));
    print(x, 75, QStringLiteral(" + 1 = 1"));
    std::vector<std::string> rows;
    for (const Row& r : rowsOf(box)) rows.push_back(r.text.toStdString());
    const std::vector<std::string> expected = {"3^2 + 4^2 = 25", "Total", "1.5 × 2 = 3", "Sum = 2 + 3 = 5",
                                               "T = (30) / (7200) + 1 = 1"};
    EXPECT_EQ(rows, expected);
}

// A sum too long for its place goes on in the row under its figures, and
// its result follows on the row under its start.
TEST_F(Rows, ASumGoesOnUnderItsFiguresAndItsResultUnderItsStart) {
    const double x = print(10, 10, QStringLiteral("c = a + b + a + b "));
    box.setFontSize(8);
    print(x, 8, QStringLiteral("93.949 + 833.031"));
    print(x, 20, QStringLiteral("+ 93.949 + 833.031"));
    box.setFontSize(10);
    print(10, 50, QStringLiteral("6543.17 + 5424.26"));
    print(10, 64, QStringLiteral("= 11967.43"));
    // A heading does not go on into the terms under it.
    print(200, 50, QStringLiteral("Weighted Nos."));
    print(202, 66, QStringLiteral("+ 64"));
    std::vector<std::string> rows;
    for (const Row& r : rowsOf(box)) rows.push_back(r.text.toStdString());
    const std::vector<std::string> expected = {"c = a + b + a + b 93.949 + 833.031 + 93.949 + 833.031",
                                               "6543.17 + 5424.26 = 11967.43", "Weighted Nos.", "+ 64"};
    EXPECT_EQ(rows, expected);
}

// A sum set over three lines, each going on under the start of the one
// above, is one row with its result; a sentence that ends just before a
// line that goes on ("+ 1.30 × 2.80 = 18.20") ends its own row.
TEST_F(Rows, ASumOverThreeLinesBesideSentences) {
    for (const auto& [result, findings] : {std::pair{"18.20", 0}, std::pair{"18.21", 1}}) {
        box.Cls();
        const QString said = QStringLiteral("Letters stand for values.");
        print(200, 30, QStringLiteral("= 1.30 × 2.80 + 1.30 × 2.80"));
        print(200, 44, QStringLiteral("+ 1.30 × 2.80 + 1.30 × 2.80"));
        print(200 - 8 - box.TextWidth(said), 44, said);
        print(200, 58, QStringLiteral("+ 1.30 × 2.80 = ") + QString::fromLatin1(result));
        std::vector<std::string> rows;
        for (const Row& r : rowsOf(box)) rows.push_back(r.text.toStdString());
        const std::vector<std::string> expected = {
            "= 1.30 × 2.80 + 1.30 × 2.80 + 1.30 × 2.80 + 1.30 × 2.80 + 1.30 × 2.80 = " + std::string(result),
            "Letters stand for values."};
        EXPECT_EQ(rows, expected);
        QStringList found;
        checkSurface(box, QStringLiteral("probe"), found);
        EXPECT_EQ(found.size(), findings) << result << ": " << found.join(u'\n').toStdString();
    }
}

// A fraction drawn with its bar is read as one piece wherever it stands,
// first in its row too, and the bar does not mark the row.
TEST_F(Rows, AFractionWithItsBarStartsItsRow) {
    print(24, 30, QStringLiteral("a"));
    const double end = print(10, 52, QStringLiteral("10.01"));
    box.Line(10, 47, end, 47, 0);
    const double x = print(end + 8, 40, QStringLiteral("× 10.01"));
    print(x + 8, 40, QStringLiteral("= 2.35 × 10.01"));
    const std::vector<Row> rows = rowsOf(box);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text.toStdString(), "(a) / (10.01) × 10.01 = 2.35 × 10.01");
    EXPECT_FALSE(markedByLines(box, rows[0]));
}

// A fraction with its bar is read across; a root sign drawn with lines (a
// tick, a stroke rising to a bar over what it takes the root of) is read as
// a root, over the whole fraction or over its denominator; a stroke of any
// other shape in the row leaves it unread, which is a finding of its own.
enum class Mark { None, RootOverAll, RootOverDenominator, StrokeWithoutBar };

struct MarkCase {
    const char* name;
    Mark mark;
    const char* result;
    int findings;
};

std::ostream& operator<<(std::ostream& os, const MarkCase& c) { return os << c.name; }

const MarkCase MarkCases[] = {
    {"FractionAlone", Mark::None, " = 0.01", 0},
    {"FractionAloneFalse", Mark::None, " = 0.1", 1},
    {"RootOverTheFraction", Mark::RootOverAll, " = 0.1", 0},
    {"RootOverTheFractionFalse", Mark::RootOverAll, " = 0.01", 1},
    {"RootOverTheDenominator", Mark::RootOverDenominator, " = 0.1", 0},
    {"RootOverTheDenominatorFalse", Mark::RootOverDenominator, " = 0.01", 1},
    {"UnknownMarkLeavesItUnread", Mark::StrokeWithoutBar, " = 0.5", 1},
};

class MarkedRows : public SurfaceProbe, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MarkedRows, RootSignsAreReadAndOtherMarksLeaveTheRowUnread) {
    const MarkCase& c = GetParam();
    const double start = print(10, 40, QStringLiteral("f = "));
    const bool lowDenominator = c.mark == Mark::RootOverDenominator;
    print(start + 10, 33, QStringLiteral("1"));
    const double end = print(start, lowDenominator ? 50 : 47, QStringLiteral("4 × 25"));
    print(end, 40, QString::fromLatin1(c.result));
    box.Line(start, 46, end, 46, 0);  // the fraction's bar
    const double top = c.mark == Mark::RootOverAll ? 30 : 48.5;
    if (c.mark == Mark::RootOverAll || c.mark == Mark::RootOverDenominator) {
        box.Line(start - 6, top + 22, start - 3, top + 28, 0);  // tick
        box.Line(start - 3, top + 28, start, top, 0);            // stroke
        box.Line(start, top, end, top, 0);                       // bar
    }
    if (c.mark == Mark::StrokeWithoutBar) {
        box.Line(start - 6, 52, start - 3, 58, 0);
        box.Line(start - 3, 58, start, 30, 0);
    }
    QStringList findings;
    checkSurface(box, QStringLiteral("probe"), findings);
    EXPECT_EQ(findings.size(), c.findings) << findings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fractions, MarkedRows, ::testing::ValuesIn(MarkCases),
                         [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// Lines and boxes that only stand beside a row leave it read; strokes that
// may change what it says leave it unread. The row "2.5 × 4 + 1.25 = 11" is
// false (11.25): read, it is one finding.
enum class Beside { Nothing, Frame, FilledCell, Underline, TableRule, ColumnRule, StrokeAbove, StrokeBelow,
                    OverBar, StrokeBetween, StruckThrough, SmallBox };

struct BesideCase {
    const char* name;
    Beside beside;
    bool read;  // read and found false, or found unread
};

std::ostream& operator<<(std::ostream& os, const BesideCase& c) { return os << c.name; }

const BesideCase BesideCases[] = {
    {"Alone", Beside::Nothing, true},
    {"InAFrame", Beside::Frame, true},
    {"OnAFilledCell", Beside::FilledCell, true},
    {"Underlined", Beside::Underline, true},
    {"UnderATableRule", Beside::TableRule, true},
    {"BesideAColumnRule", Beside::ColumnRule, true},
    {"StrokeOfTheRowAbove", Beside::StrokeAbove, true},
    {"StrokeOfTheRowBelow", Beside::StrokeBelow, true},
    {"BarOverFigures", Beside::OverBar, false},
    {"StrokeBetweenTexts", Beside::StrokeBetween, false},
    {"StruckThrough", Beside::StruckThrough, false},
    {"SmallBoxAmongTexts", Beside::SmallBox, false},
};

class RowsBesideLines : public SurfaceProbe, public ::testing::WithParamInterface<BesideCase> {};

TEST_P(RowsBesideLines, AreReadUnlessAStrokeMayChangeThem) {
    const BesideCase& c = GetParam();
    using Kind = platform::PictureBox::LineKind;
    // A cell is filled before its texts are written on it.
    if (c.beside == Beside::FilledCell) box.Line(30, 30, 380, 70, 0x00FFFF, Kind::FilledBox);
    const double middle = print(40, 40, QStringLiteral("2.5 × 4"));
    const double end = print(middle + 12, 40, QStringLiteral("+ 1.25 = 11"));
    const std::vector<Row> rows = rowsOf(box);
    ASSERT_EQ(rows.size(), 1u);
    const QRectF ink = rows[0].ink;
    switch (c.beside) {
    case Beside::Nothing:
    case Beside::FilledCell: break;
    case Beside::Frame: box.Line(30, 30, end + 10, 70, 0, Kind::Box); break;
    case Beside::Underline: box.Line(40, ink.bottom() + 2, end, ink.bottom() + 2, 0); break;
    case Beside::TableRule: box.Line(0, ink.top() - 3, 400, ink.top() - 3, 0); break;
    case Beside::ColumnRule: box.Line(end + 3, 0, end + 3, 100, 0); break;
    case Beside::StrokeAbove: box.Line(60, ink.top() - 14, 60, ink.top() - 2, 0); break;
    case Beside::StrokeBelow: box.Line(60, ink.bottom() + 2, 60, ink.bottom() + 14, 0); break;
    case Beside::OverBar: box.Line(40, ink.top() - 2, middle, ink.top() - 2, 0); break;
    case Beside::StrokeBetween: box.Line(middle + 6, ink.top(), middle + 6, ink.bottom(), 0); break;
    case Beside::StruckThrough: box.Line(40, ink.bottom(), middle, ink.top(), 0); break;
    case Beside::SmallBox: box.Line(middle + 2, ink.top(), middle + 10, ink.bottom(), 0, Kind::Box); break;
    }
    QStringList findings;
    checkSurface(box, QStringLiteral("probe"), findings);
    // Either way the false row does not pass: worked, or named unread.
    ASSERT_EQ(findings.size(), 1) << findings.join(u'\n').toStdString();
    EXPECT_EQ(findings[0].contains(QStringLiteral("is 11.25")), c.read) << findings[0].toStdString();
    EXPECT_EQ(findings[0].contains(QStringLiteral("is not read")), !c.read) << findings[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Marks, RowsBesideLines, ::testing::ValuesIn(BesideCases),
                         [](const ::testing::TestParamInfo<BesideCase>& info) { return std::string(info.param.name); });

// A result set far to the right of its "=" is the row's result; a text
// further along that does not start on the row's line is not.
struct FarCase {
    const char* name;
    const char* result;
    double dy;  // how far below the row's line the result starts, pixels
    int findings;
};

std::ostream& operator<<(std::ostream& os, const FarCase& c) { return os << c.name; }

const FarCase FarCases[] = {
    {"FarRightResultHolds", "34.00", 0, 0},
    {"FarRightResultFalse", "34", 0, 1},
    {"FarRightResultRoundedWrong", "33.99", 0, 1},
    {"ResultOnAnotherLineIsNotIt", "34", 8, 0},
};

class FarResults : public SurfaceProbe, public ::testing::WithParamInterface<FarCase> {};

TEST_P(FarResults, AreReadWithTheirSums) {
    const FarCase& c = GetParam();
    // (50 + 1 - (-25)) × .7884 + (-25) = 34.9184: shown to two places, 34.92.
    print(10, 40, QStringLiteral("(50 + 1 - (-25) ) ×  .7884 + (-25) ="));
    print(330, 40 + c.dy, c.result == std::string("34.00") ? QStringLiteral("34.92") : QString::fromLatin1(c.result));
    QStringList findings;
    checkSurface(box, QStringLiteral("probe"), findings);
    EXPECT_EQ(findings.size(), c.findings) << findings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Results, FarResults, ::testing::ValuesIn(FarCases),
                         [](const ::testing::TestParamInfo<FarCase>& info) { return std::string(info.param.name); });

// A root sign drawn over part of a text, in blanks the text leaves for it:
// 1 / (2 × 5 × √(0.25 × 16)) = 1 / 20 = 0.05.
TEST_F(SurfaceProbe, ARootSignOverPartOfATextIsReadThere) {
    for (const auto& [result, findings] : {std::pair{"0.05", 0}, std::pair{"0.025", 1}}) {
        box.Cls();
        const double x = print(10, 40, QStringLiteral("f = "));
        print(x + 30, 30, QStringLiteral("1"));
        const QString denominator = QStringLiteral("2 × 5 ×    0.25 × 16");
        const double end = print(x, 50, denominator);
        print(end + 4, 40, QStringLiteral("= ") + QString::fromLatin1(result));
        box.Line(x, 47, end, 47, 0);  // the fraction's bar
        // The sign: over the last "0.25 × 16", its stroke in the blanks.
        const double over = x + box.TextWidth(QStringLiteral("2 × 5 ×    "));
        box.Line(over - 8, 58, over - 5, 64, 0);
        box.Line(over - 5, 64, over - 1, 49, 0);
        box.Line(over - 1, 49, end + 1, 49, 0);
        std::vector<std::string> rows;
        for (const Row& r : rowsOf(box)) rows.push_back(r.text.toStdString());
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], std::string("f = (1) / (2 × 5 ×    √(0.25 × 16)) = ") + result);
        QStringList found;
        checkSurface(box, QStringLiteral("probe"), found);
        EXPECT_EQ(found.size(), findings) << found.join(u'\n').toStdString();
    }
}

// A bar over pieces of a row with a figure over its middle: the figure over
// the pieces ("1 / (1/C1 + 1/C2)"), the bar read with it.
TEST_F(SurfaceProbe, AFigureOverABarOverPiecesOfARow) {
    for (const auto& [result, findings] : {std::pair{"= 0.25", 0}, std::pair{"= 4", 1}}) {
        box.Cls();
        const double x = print(10, 40, QStringLiteral("C = "));
        // Pieces set apart, as the terms of a sum of fractions are.
        double end = print(x + 4, 42, QStringLiteral("2.5"));
        end = print(end + 8, 42, QStringLiteral("+"));
        end = print(end + 8, 42, QStringLiteral("1.5"));
        box.Line(x, 39, end + 4, 39, 0);
        print((x + end) / 2, 24, QStringLiteral("1"));
        print(end + 12, 42, QString::fromLatin1(result));
        std::vector<std::string> rows;
        for (const Row& r : rowsOf(box)) rows.push_back(r.text.simplified().toStdString());
        EXPECT_EQ(rows, (std::vector<std::string>{"C = (1) / (2.5 + 1.5) " + std::string(result)}));
        EXPECT_FALSE(markedByLines(box, rowsOf(box).front()));
        QStringList found;
        checkSurface(box, QStringLiteral("probe"), found);
        EXPECT_EQ(found.size(), findings) << found.join(u'\n').toStdString();
    }
}

// Deviations set in columns as the standard deviation sets them: the value
// in a column of its own, "- mean" after it, "=" and the result perhaps in
// columns of their own. Each is read with its value; a false one is found.
struct ColumnSumCase {
    const char* name;
    const char* mean;
    const char* first;   // 6 - mean
    const char* second;  // 7 - mean
    int findings;
};

std::ostream& operator<<(std::ostream& os, const ColumnSumCase& c) { return os << c.name; }

const ColumnSumCase ColumnSumCases[] = {
    {"RoundedMean", "5.33", "+0.67", "+1.67", 0},
    {"RoundedMeanFalse", "5.33", "+0.67", "+1.68", 1},
    {"WholeMean", "5", "+1", "+2", 0},
    {"WholeMeanFalse", "5", "+2", "+2", 1},
};

class ColumnSums : public SurfaceProbe, public ::testing::WithParamInterface<ColumnSumCase> {};

TEST_P(ColumnSums, AreReadWithTheirFirstFigure) {
    const ColumnSumCase& c = GetParam();
    for (const auto& [y, value, result] : {std::tuple{30.0, "6", c.first}, std::tuple{45.0, "7", c.second}}) {
        print(20, y, QString::fromLatin1(value));
        print(80, y, QStringLiteral(" - "));
        // "=" a column of its own, set apart from a whole mean.
        const double end = print(100, y, QString::fromLatin1(c.mean));
        print(std::max(end, 130.0) + 4, y, QStringLiteral(" = "));
        print(std::max(end, 130.0) + 24, y, QString::fromLatin1(result));
    }
    std::vector<std::string> rows;
    for (const Row& r : rowsOf(box)) rows.push_back(r.text.simplified().toStdString());
    EXPECT_EQ(rows, (std::vector<std::string>{std::string("6 - ") + c.mean + " = " + c.first,
                                              std::string("7 - ") + c.mean + " = " + c.second}));
    QStringList findings;
    checkSurface(box, QStringLiteral("probe"), findings);
    EXPECT_EQ(findings.size(), c.findings) << findings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Deviations, ColumnSums, ::testing::ValuesIn(ColumnSumCases),
                         [](const ::testing::TestParamInfo<ColumnSumCase>& info) { return std::string(info.param.name); });

// A root over a whole fraction: its result is set after the end of the
// root's bar, which may run on past the fraction.
TEST_F(SurfaceProbe, ARootOverAFractionReachesItsResultPastTheBar) {
    for (const auto& [result, findings] : {std::pair{"1.84", 0}, std::pair{"1.85", 1}, std::pair{"2", 1}}) {
        box.Cls();
        const double x = 40;
        const double end = print(x, 24, QStringLiteral("40.6668"));
        print(x + 16, 44, QStringLiteral("12"));
        box.Line(x, 40, end, 40, 0);                // the fraction's bar
        box.Line(x - 8, 48, x - 5, 56, 0);          // tick
        box.Line(x - 5, 56, x - 1, 22, 0);          // stroke
        box.Line(x - 1, 22, end + 8, 22, 0);        // the root's bar, past the fraction
        print(end + 8 + 14, 32, QStringLiteral("=  ") + QString::fromLatin1(result));
        std::vector<std::string> rows;
        for (const Row& r : rowsOf(box)) rows.push_back(r.text.simplified().toStdString());
        EXPECT_EQ(rows, (std::vector<std::string>{std::string("√((40.6668) / (12)) = ") + result}));
        QStringList found;
        checkSurface(box, QStringLiteral("probe"), found);
        EXPECT_EQ(found.size(), findings) << result << ": " << found.join(u'\n').toStdString();
    }
}

// A check in standard form: the power of ten in smaller type set a little
// higher, the result in a column further along the row.
TEST_F(SurfaceProbe, APowerSetALittleHigherAndAResultFurtherAlong) {
    for (const auto& [result, findings] : {std::pair{"0.000000000089616", 0}, std::pair{"0.00000000089616", 1}}) {
        box.Cls();
        const double end = print(10, 40, QStringLiteral("0.89616 × 10"));
        box.setFontSize(8);
        const double power = print(end, 38, QStringLiteral("-10"));
        box.setFontSize(10);
        print(power + 70, 40, QStringLiteral("= ") + QString::fromLatin1(result));
        std::vector<std::string> rows;
        for (const Row& r : rowsOf(box)) rows.push_back(r.text.simplified().toStdString());
        EXPECT_EQ(rows, (std::vector<std::string>{std::string("0.89616 × 10^-10 = ") + result}));
        QStringList found;
        checkSurface(box, QStringLiteral("probe"), found);
        EXPECT_EQ(found.size(), findings) << result << ": " << found.join(u'\n').toStdString();
    }
}

// A row that goes on from the figure above it ("× 12 = 6" under "= 507.5",
// a hook drawn down from the figure and along to the row) is read with the
// figure's fraction where the hook comes down from its digits after the
// point, with the whole figure where it comes down from before the point;
// without a hook it goes on from nothing and is not read.
enum class Hook { UnderFraction, UnderWholePart, None };

struct HangCase {
    const char* name;
    const char* figure;
    const char* row;
    Hook hook;
    const char* found;  // what the finding says, or nothing where the row holds
};

std::ostream& operator<<(std::ostream& os, const HangCase& c) { return os << c.name; }

const HangCase HangCases[] = {
    {"FractionOfTheLocation", "507.5", "× 12 = 6", Hook::UnderFraction, ""},
    {"FractionOfTheLocationTwoOver", "507.5", "× 12 = 8", Hook::UnderFraction, "0.5 × 12 is 6"},
    {"RoundedFractionOfTheLocation", "418.2", "× 413 = 100", Hook::UnderFraction, "0.2 × 413 is 82.6"},
    {"WholeFigure", "2.5", "× 4 = 10", Hook::UnderWholePart, ""},
    {"WholeFigureTakenForItsFraction", "2.5", "× 4 = 2", Hook::UnderWholePart, "2.5 × 4 is 10"},
    {"NoHook", "507.5", "× 12 = 6", Hook::None, "is not read (it goes on from no figure above it)"},
};

class Continuations : public SurfaceProbe, public ::testing::WithParamInterface<HangCase> {};

TEST_P(Continuations, AreReadWithTheFigureTheyHangFrom) {
    const HangCase& c = GetParam();
    const double start = print(10, 10, QStringLiteral("Record location = "));
    const double end = print(start, 10, QString::fromUtf8(c.figure));
    const double x = c.hook == Hook::UnderFraction ? end - 3 : start + 2;
    const double rowStart = end + 30;
    if (c.hook != Hook::None) {
        box.Line(x, 28, x, 47, 0);
        box.Line(x, 47, rowStart - 4, 47, 0);
    }
    print(rowStart, 40, QString::fromUtf8(c.row));
    QStringList findings;
    checkSurface(box, QStringLiteral("probe"), findings);
    if (*c.found == 0) {
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
        return;
    }
    ASSERT_EQ(findings.size(), 1) << findings.join(u'\n').toStdString();
    EXPECT_TRUE(findings[0].contains(QString::fromUtf8(c.found))) << findings[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Hooks, Continuations, ::testing::ValuesIn(HangCases),
                         [](const ::testing::TestParamInfo<HangCase>& info) { return std::string(info.param.name); });

// A row printed alone, read as on a page: a row of the digits 0 and 1
// alone is binary on a page that writes binary and decimal arithmetic on
// any other ("10 × 10 = 1000" is false there); a row named as no sum is
// named by its page and its form alone (on the moving average's page, the
// week's data beside its run's sum at the end of the dimension line, and no
// other figure beside another).
struct PageRowCase {
    const char* name;
    const char* page;
    const char* row;
    int findings;
};

std::ostream& operator<<(std::ostream& os, const PageRowCase& c) { return os << c.name; }

const PageRowCase PageRowCases[] = {
    {"TensOnADecimalPageShownAsBinary", "position_31", "10 × 10 = 1000", 1},
    {"TensOnADecimalPage", "position_31", "10 × 10 = 100", 0},
    {"BinarySumOnADecimalPage", "position_105", "Total = 1 + 1 = 10", 1},
    {"TensOnABinaryPage", "position_83", "10 × 10 = 1000", 0},
    {"BinarySumOnABinaryPage", "position_83", "1 + 1 = 10", 0},
    {"WeeksDataBesideItsRunsSum", "position_111", "14.01 = 59.63", 0},
    {"WeeksDataUnderOneBesideItsRunsSum", "position_111", ".38 = 65.67", 0},
    {"WholeWeeksDataBesideALongRunsSum", "position_111", "14 = 1091.08", 0},
    {"RunsSumBesideWeeksData", "position_111", "59.63 = 14.01", 1},
    {"DataOfThreePlaces", "position_111", "14.015 = 59.63", 1},
    {"DataBesideTwoFigures", "position_111", "14.01 = 59.63 = 3", 1},
    {"DataBesideASumOnAnotherPage", "position_112", "14.01 = 59.63", 1},
    // A chain after a formula of names is worked; a sum that goes on from a
    // text before it is unread, a finding, unless its page names it.
    {"ChainAfterAFormulaOfNames", "position_110", "SUM X + Y = 40.81 + 37.55 = 78.36", 0},
    {"ChainAfterAFormulaOfNamesWrong", "position_110", "SUM X + Y = 40.81 + 37.55 = 78.37", 1},
    {"SumGoingOnFromASentence", "position_110", "Letters represent variables. + 1.30 × 2.80 = 18.20", 1},
    {"MatrixRowsBesideTheirSigns", "position_97", "+ 6 3 4 = 13 4 7", 0},
    {"MatrixRowsOnAnotherPage", "position_110", "+ 6 3 4 = 13 4 7", 1},
    {"BooleanLaw", "position_189", "B + 1 + C = 1.", 0},
    {"BooleanLawOnADecimalPage", "position_110", "B + 1 + C = 1.", 1},
    // A unit joined to a figure is its unit, save on a page that writes
    // hexadecimal without its h; a figure marked d is decimal beside one
    // marked h.
    {"AmperesOnAPageOfDecimals", "Capacitors_sub_topic_2", "I1 = (181.83) / (21.78) = 8.35A", 0},
    {"AmperesOnAPageOfDecimalsWrong", "Capacitors_sub_topic_2", "I1 = (181.83) / (21.78) = 12.52A", 1},
    {"DigitOnAPageOfHexadecimal", "position_74", "3F + 1 = 40", 0},
    {"DigitOnAPageOfDecimals", "position_110", "3F + 1 = 40", 1},
    {"DecimalBesideHexadecimal", "position_224", "New location = 123 + 63 = 186d = BAh", 0},
    {"DecimalBesideHexadecimalWrong", "position_224", "New location = 123 + 63 = 187d = BBh", 1},
    {"HexadecimalBesideTheDecimalWrong", "position_224", "New location = 123 + 63 = 186d = BBh", 1},
};

class RowsOnAPage : public SurfaceProbe, public ::testing::WithParamInterface<PageRowCase> {};

TEST_P(RowsOnAPage, AreReadAsThePageWritesThem) {
    const PageRowCase& c = GetParam();
    print(10, 30, QString::fromUtf8(c.row));
    const std::vector<crowdedpages::ShownText> texts = crowdedpages::shownTexts(box);
    const QString page = QString::fromUtf8(c.page);
    QStringList found;
    checkSurface(box, texts, QStringLiteral("probe"), found, {}, page, optionsOf(page, texts, {}));
    EXPECT_EQ(found.size(), c.findings) << found.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, RowsOnAPage, ::testing::ValuesIn(PageRowCases),
                         [](const ::testing::TestParamInfo<PageRowCase>& info) { return std::string(info.param.name); });

// A page's conversion is cut only where its own note says it cuts: then a
// digit above the true one is a finding (25.479 is 31.36517... in octal);
// a transistor "cut-off" elsewhere on the page leaves the figures rounded.
TEST_F(SurfaceProbe, ConversionsAreCutOnlyWhereThePageSaysItCuts) {
    struct Case {
        const char* name;
        const char* note;
        const char* octal;
        int findings;
    };
    const char* const cutNote = "The fraction is cut after 12 binary places, so after 4 octal places.";
    const char* const cutOff = "(Zero biased transistor cut-off. Collector volts rise to Vcc.)";
    const Case cases[] = {
        {"CutAsTheNoteSays", cutNote, "31.3651", 0},
        {"CutDigitAboveTheValue", cutNote, "31.3652", 1},
        {"CutBesideATransistorCutOff", cutOff, "31.3651", 1},
        {"RoundedBesideATransistorCutOff", cutOff, "31.3652", 0},
    };
    for (const Case& c : cases) {
        box.Cls();
        print(10, 10, QStringLiteral("Decimal Number = 25.479"));
        print(10, 40, QStringLiteral("Octal Equivalent = ") + QString::fromLatin1(c.octal));
        box.setFontSize(6);
        print(10, 70, QString::fromLatin1(c.note));
        box.setFontSize(10);
        const std::vector<crowdedpages::ShownText> texts = crowdedpages::shownTexts(box);
        const QString page = QStringLiteral("position_77");
        QStringList found;
        checkSurface(box, texts, QStringLiteral("probe"), found, {}, page, optionsOf(page, texts, {}));
        EXPECT_EQ(found.size(), c.findings) << c.name << ": " << found.join(u'\n').toStdString();
    }
}

// Totals under a table's named rows, set so close that they run into one
// row: each is read against its column on its own.
TEST_F(SurfaceProbe, TotalsSetCloseTogetherAreReadOneByOne) {
    for (const auto& [total, findings] : {std::pair{"80.00", 0}, std::pair{"80.01", 1}}) {
        box.Cls();
        const auto right = [&](double edge, double y, const QString& t) { print(edge - box.TextWidth(t), y, t); };
        print(10, 10, QStringLiteral("A"));
        right(80, 10, QStringLiteral("6.17"));
        right(125, 10, QStringLiteral("50.84"));
        print(10, 25, QStringLiteral("B"));
        right(80, 25, QStringLiteral("3.75"));
        right(125, 25, QStringLiteral("29.16"));
        right(80, 45, QStringLiteral("9.92"));
        right(125, 45, QString::fromLatin1(total));
        QStringList found;
        checkSurface(box, QStringLiteral("probe"), found);
        EXPECT_EQ(found.size(), findings) << total << ": " << found.join(u'\n').toStdString();
    }
}

// A figure in E-notation is a finding wherever it stands; the same value
// with a unit prefix is not.
TEST_F(SurfaceProbe, AFigureInENotationIsAFinding) {
    for (const auto& [row, findings] : {std::pair{"f = 1 / (1000 × 2.5E-07) = 4000Hz", 1},
                                        std::pair{"Drawn ×1.5E-05 to fit", 1},
                                        std::pair{"f = 1 / (1000 × 250nF) = 4000Hz", 0}}) {
        box.Cls();
        print(10, 30, QString::fromUtf8(row));
        QStringList found;
        checkSurface(box, QStringLiteral("probe"), found);
        EXPECT_EQ(found.size(), findings) << row << ": " << found.join(u'\n').toStdString();
        if (findings) {
            EXPECT_TRUE(found.join(u' ').contains(QStringLiteral("E-notation")));
        }
    }
}

// A rounded figure that shows fewer places and fewer significant digits
// than the same figure of its size in another state has dropped a last 0;
// a page that rounds small figures to their significant digits keeps them.
TEST(Places, AFigureThatDropsItsLastZeroIsFound) {
    struct Case {
        const char* name;
        std::vector<RoundedFigure> figures;
        int findings;
    };
    const Case cases[] = {
        {"DroppedZero", {{2, 3, "a", "= 2.84"}, {1, 2, "b", "= 2.8"}}, 1},
        {"WholeForTwoPlaces", {{2, 3, "a", "= 2.84"}, {0, 1, "b", "= 3"}}, 1},
        {"SamePlaces", {{2, 3, "a", "= 2.84"}, {2, 3, "b", "= 2.80"}}, 0},
        {"SignificantDigitsKept", {{3, 2, "a", "= 0.071"}, {2, 2, "b", "= 0.18"}}, 0},
        // Worked exactly: 3.0035 shown "3" drops the zeros of 3.00; 0.0026586
        // shown "0.00266" beside a figure of seven places drops none.
        {"DroppedZerosOfItsSum", {{2, 3, "a", "= 2.84"}, {0, 1, "b", "= 3", workedline::Fraction(30035, 10000)}}, 1},
        {"FewerPlacesWithoutZeros",
         {{7, 5, "a", "= 0.0017906"}, {5, 3, "b", "= 0.00266", workedline::Fraction(26586, 10000000)}}, 0},
    };
    for (const Case& c : cases) {
        PlacesSeen seen;
        for (const RoundedFigure& f : c.figures) seen[QStringLiteral("probe")].push_back(f);
        QStringList findings;
        checkPlaces(seen, QStringLiteral("probe"), findings);
        EXPECT_EQ(findings.size(), c.findings) << c.name << ": " << findings.join(u'\n').toStdString();
    }
}

}  // namespace worklines_test
