// Every text a student must read stays inside its picture, off every other
// text and dark enough to read on the picture: every contents position, every
// sub-topic of the windows without a position and every chart kind of the
// statistics editor, at the standard size and at every Scale Up step, as the
// page opens, after the student types the largest and the most negative value
// each value button takes, with every value button's box filled so, and in
// every state the page's own action buttons step through with the
// calculations shown. The picture and the calculations surface keep their
// lines and arcs off their texts (but for the crossings a page draws on
// purpose, listed with their reasons), and the button panel keeps its buttons
// and value boxes inside it and apart.
//
// A text's box is the ink of its characters, measured in the font it was
// drawn with and placed where the drawn record says it was drawn. A text drawn
// in the background colour, or covered by a later fill or picture, is not
// shown and does not count; the same text drawn twice in one place counts
// once. The controls of a window show their captions whole.
//
// The failure lists each finding as page, zoom, state, text and box.
#include "app/topicwindows.h"
#include "editors/statistics/statseditor.h"
#include "library/components.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "shell/frameservices.h"
#include "shell/inputform.h"
#include "shell/instancelock.h"
#include "shell/menucommands.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "shell/topictable.h"
#include "shell/toolbarcommand.h"
#include "shell/topicwindow.h"
#include "shell/valuekinds.h"
#include "shell/wholevaluelabel.h"
#include "tests/common/pagedriver.h"
#include "tests/common/quietraise.h"
#include "tests/common/surfaceprobe.h"
#include "tests/common/testsupport.h"
#include "tests/common/widgetfit.h"
#include "tests/shell/zoomscreens.h"
#include "topics/algebra/algebraeditor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace tavimo;

namespace layout_test {

// The main window height (twips) at which the screen rule takes the largest
// zoom step.
constexpr int StandardScreenHeight = 0;
constexpr int LargestZoomScreenHeight = 20823;
using shelltest::LargestZoomStep;
using shelltest::zoomScreens;

// How much ink may stand past an edge or into another text, in pixels:
// anti-aliasing rounds a glyph's box by a fraction of a pixel.
constexpr double Slack = 0.5;

using pagedriver::Page;
using pagedriver::PageKind;
using pagedriver::pageName;

// ---- Deliberate overlaps ---------------------------------------------------
// Texts that lie on one another by design, each with its reason.
struct DeliberateOverlap {
    const char* page;  // as pageName gives it; "*" for every page
    const char* first;
    const char* second;
    const char* reason;
};

const DeliberateOverlap DeliberateOverlaps[] = {
    {"position 52", "jkl2", "jkl3", "the transactions of a batch lie on one another like a pile of cards"},
    {"position 194", "g", "h", "a bus name written downwards, a letter a line: the tail of \"g\" meets the \"h\" under it"},
};

bool deliberate(const std::string& page, const QString& a, const QString& b) {
    for (const DeliberateOverlap& d : DeliberateOverlaps) {
        if (std::string(d.page) != "*" && d.page != page) continue;
        const QString f = QString::fromUtf8(d.first), s = QString::fromUtf8(d.second);
        if ((a == f && b == s) || (a == s && b == f)) return true;
    }
    return false;
}

// ---- Pages still being laid out --------------------------------------------
// A text that does not fit yet, listed with the one finding it excuses: the
// page; the state or test where it is found ("default" as the page opens,
// "entries" after the largest and most negative value in one box,
// "together" with every box filled so, "buttons" in the states the page's
// own buttons reach; for lines and borders "values" covers the first three);
// the text the finding names, as drawn; and what it meets there: the other
// text it lies on or runs into, or what strikes or cuts it, by one of the
// words of FindingKinds. The test prints each finding an entry excuses and
// passes it, wherever the page shows it in that state (at every zoom step);
// any other finding of the page fails as it would on any page, and so does
// an entry that excuses nothing in its test, so that the lists only shrink.
// A page whose figures carry over from the pages opened before it in the
// same run (the processor's counters) shows another figure, or none, from
// one run to the next: its entry gives the text as a pattern, "~" and a
// regular expression over the whole text, and may excuse nothing in a run.
struct ToDo {
    const char* page;
    const char* state;
    const char* text;
    const char* meets;
};

// What strikes or cuts a text, by the words a finding uses for it.
const std::pair<const char*, const char*> FindingKinds[] = {
    {"line", "a line from"},                                     // a line runs through it
    {"arc", "an arc from"},                                      // an arc or a circle's outline does
    {"border", "the border of the box"},                         // a box's outline does
    {"panel", "runs out of its panel"},                          // it runs past the panel it is written on
    {"fill edge", "stands across the edge of a filled shape"},   // it stands partly on a fill
    {"covered", "is partly covered by a fill"},                  // a later fill covers part of it
    {"fragment", "is hidden by a fill but for a fragment"},      // a later fill hides all but a piece
    {"picture edge", "leaves the"},                              // it runs out of the picture
    {"pale", "is too pale to read"},                             // it all but vanishes on the picture
    {"control", "needs"},                                        // a control cuts its caption
};

const std::vector<ToDo> KnownFaults = {
#include "knownfaults.inc"
};

// Whether an entry names a finding (the finding's words after the state it
// was found in): the finding quotes the entry's text, and either names what
// it meets by the entry's word or quotes the entry's other text as the one
// the text lies on or runs into.
bool patterned(const ToDo& entry) { return entry.text[0] == '~'; }

bool excuses(const ToDo& entry, const QString& finding) {
    const auto quoted = [](const char* text) { return u'"' + QString::fromUtf8(text) + u'"'; };
    if (patterned(entry)) {
        const QRegularExpression text(u'"' + QString::fromUtf8(entry.text + 1) + u'"');
        if (!text.match(finding).hasMatch()) return false;
    } else if (!finding.contains(quoted(entry.text))) {
        return false;
    }
    for (const auto& [word, says] : FindingKinds)
        if (std::string(word) == entry.meets) return finding.contains(QString::fromUtf8(says));
    return (finding.contains(QStringLiteral(" lies on \"")) || finding.contains(QStringLiteral(" runs into \""))) &&
           finding.contains(quoted(entry.meets));
}

// The entries that have excused a finding in the test running.
std::set<const ToDo*> ToDosUsed;

// Passes on the findings of one state of a page (`found`, each starting with
// `where`) to `findings`, but for those an entry of `list` for the page and
// `state` excuses: those it prints.
void passOnFindings(const std::vector<ToDo>& list, const std::string& page, const char* state, const QString& where,
                    const std::vector<QString>& found, std::vector<QString>& findings) {
    for (const QString& f : found) {
        const QString said = f.startsWith(where) ? f.mid(where.size()) : f;
        const auto entry = std::find_if(list.begin(), list.end(), [&](const ToDo& e) {
            return e.page == page && std::string(e.state) == state && excuses(e, said);
        });
        if (entry == list.end()) {
            findings.push_back(f);
            continue;
        }
        ToDosUsed.insert(&*entry);
        std::printf("[ to do    ] %s\n", qPrintable(f));
    }
}

// Fails for each entry of `list` for the page and one of `states` that has
// excused nothing in the test: its text fits there now.
void expectEveryEntryUsed(const std::vector<ToDo>& list, const char* file, const std::string& page,
                          std::initializer_list<const char*> states) {
    for (const ToDo& e : list) {
        if (e.page != page || patterned(e) ||
            std::find(states.begin(), states.end(), std::string(e.state)) == states.end())
            continue;
        EXPECT_TRUE(ToDosUsed.count(&e)) << page << " no longer shows \"" << e.text << "\" meeting " << e.meets
                                         << " (" << e.state << "): take its line out of " << file;
    }
}

// ---- Measuring a surface ----------------------------------------------------
// One character of a word: the stretch of the line it takes (its advance)
// and the rows its ink covers, pixels.
struct Glyph {
    double left, right, top, bottom;
    double inkLeft = 0, inkRight = 0;  // the columns its ink covers
};

// A run of characters between blanks; its glyphs side by side, with no gap
// between them, so a line between two letters of a word still meets it.
struct Word {
    QRectF ink;  // pixels
    std::vector<Glyph> glyphs;
};

struct ShownText {
    QString text;
    QRectF ink;  // pixels on the surface
    QPointF at;  // where it was drawn, pixels
    double advance = 0;  // pixels
    std::vector<Word> words;
    platform::OleColor colour = 0;
    platform::OleColor under = 0;  // the background or the fill it stands on
    size_t item = 0;  // its place in the record: what is drawn after it lies over it
};

// The measures of texts in a font, each taken once: a page's texts recur in
// every state and at every Scale Up step, and shaping them again each time
// takes most of a walk through a page's states.
struct FontMeasures {
    const platform::SurfaceFont& font;

    qreal advance(const QString& text) const { return font.advance(text); }
    QRectF ink(const QString& text) const {
        static std::map<QString, QHash<QString, QRectF>> inks;
        QHash<QString, QRectF>& known = inks[font.font().key()];
        if (const auto it = known.constFind(text); it != known.constEnd()) return it.value();
        return known.insert(text, font.metrics().tightBoundingRect(text)).value();
    }
    qreal ascent() const { return font.metrics().ascent(); }
};

// The words of a text drawn with its top left at `at` (pixels): the blanks
// between words carry no ink, so a root sign or a line standing in them
// passes the text by; nor does the room above or below a letter within its
// word's box (under an n beside the tail of a bracket).
std::vector<Word> wordInks(const FontMeasures& metrics, const QString& text, QPointF at) {
    std::vector<Word> words;
    const double baseline = at.y() + metrics.ascent();
    for (qsizetype start = 0; start < text.size();) {
        if (text[start].isSpace()) {
            ++start;
            continue;
        }
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace()) ++end;
        Word word;
        word.ink = metrics.ink(text.mid(start, end - start)).translated(at.x() + metrics.advance(text.left(start)), baseline);
        for (qsizetype i = start; i < end; ++i) {
            const QRectF ink = metrics.ink(text.mid(i, 1));
            const double left = at.x() + metrics.advance(text.left(i));
            word.glyphs.push_back({left, at.x() + metrics.advance(text.left(i + 1)),
                                   ink.isEmpty() ? baseline : baseline + ink.top(),
                                   ink.isEmpty() ? baseline : baseline + ink.bottom(),
                                   ink.isEmpty() ? left : left + ink.left(), ink.isEmpty() ? left : left + ink.right()});
        }
        // A small mark between two letters (the point of "2.50k", a hyphen)
        // takes the rows both its neighbours share: the word reads as one
        // there, and a line through the mark cuts it in two.
        const std::vector<Glyph> own = word.glyphs;
        for (size_t i = 1; i + 1 < own.size(); ++i) {
            const double top = std::max(own[i - 1].top, own[i + 1].top);
            const double bottom = std::min(own[i - 1].bottom, own[i + 1].bottom);
            if (top < bottom) {
                word.glyphs[i].top = std::min(word.glyphs[i].top, top);
                word.glyphs[i].bottom = std::max(word.glyphs[i].bottom, bottom);
            }
        }
        if (!word.ink.isEmpty()) words.push_back(std::move(word));
        start = end;
    }
    return words;
}

QRectF pixelRect(const platform::PictureBox& box, QPointF a, QPointF b) {
    const auto px = [&](QPointF p) {
        return QPointF((p.x() - box.ScaleLeft()) / box.unitsPerPixelX(), (p.y() - box.ScaleTop()) / box.unitsPerPixelY());
    };
    return QRectF(px(a), px(b)).normalized();
}

bool sameColour(platform::OleColor a, platform::OleColor b) {
    return platform::toQColor(a).rgb() == platform::toQColor(b).rgb();
}

// The area of `covered` that `cover` hides, as a share of `covered`.
double hiddenShare(const QRectF& covered, const QRectF& cover) {
    const QRectF both = covered.intersected(cover);
    const double area = covered.width() * covered.height();
    if (both.isEmpty() || area <= 0) return 0;
    return both.width() * both.height() / area;
}

// The area a fill of the record covers, in pixels; empty for other items.
// A fill in another draw mode mixes with what is under it and covers nothing.
QRectF filledArea(const platform::PictureBox& box, const platform::DrawItem& d) {
    if (d.drawMode != platform::PictureBox::CopyPen) return {};
    if (d.kind == platform::DrawItem::Kind::FilledBox || (d.kind == platform::DrawItem::Kind::Box && d.filled))
        return pixelRect(box, d.p1, d.p2);
    if (d.kind == platform::DrawItem::Kind::Picture) return pixelRect(box, d.p1, d.p1 + d.p2);
    if (d.kind == platform::DrawItem::Kind::Circle && d.filled)
        return pixelRect(box, d.p1 - QPointF(d.radius, d.radius) * 0.7, d.p1 + QPointF(d.radius, d.radius) * 0.7);
    return {};
}

// Whether a fill of the record covers a point (pixels): a filled circle
// all its disc, other fills their area.
bool covers(const platform::PictureBox& box, const platform::DrawItem& d, QPointF p) {
    if (d.kind == platform::DrawItem::Kind::Circle && d.filled && d.drawMode == platform::PictureBox::CopyPen) {
        // The radius runs across; the aspect squeezes the other way.
        double rx = d.radius / box.unitsPerPixelX(), ry = rx;
        if (d.aspect < 1) ry = rx * d.aspect;
        else if (d.aspect > 1) rx = ry / d.aspect;
        const QPointF c = pixelRect(box, d.p1, d.p1).topLeft();
        if (rx <= 0 || ry <= 0) return false;
        const double dx = (p.x() - c.x()) / rx, dy = (p.y() - c.y()) / ry;
        return dx * dx + dy * dy <= 1;
    }
    return filledArea(box, d).contains(p);
}

// While one state of a page is checked its surfaces do not change: the texts
// each shows are measured once for all the checks of that state.
std::map<const platform::PictureBox*, std::vector<ShownText>> ShownInThisState;
int StateScopes = 0;
struct OneState {
    OneState() { ++StateScopes; }
    ~OneState() {
        if (--StateScopes == 0) ShownInThisState.clear();
    }
    OneState(const OneState&) = delete;
    OneState& operator=(const OneState&) = delete;
};

std::vector<ShownText> measureShownTexts(const platform::PictureBox& box);

std::vector<ShownText> shownTexts(const platform::PictureBox& box) {
    if (StateScopes == 0) return measureShownTexts(box);
    if (const auto it = ShownInThisState.find(&box); it != ShownInThisState.end()) return it->second;
    return ShownInThisState.emplace(&box, measureShownTexts(box)).first->second;
}

// The texts a surface shows, in the order drawn. A text in the colour of
// what lies under it (the background, or the fill it is drawn on) erases
// what it is drawn over.
std::vector<ShownText> measureShownTexts(const platform::PictureBox& box) {
    const std::vector<platform::DrawItem>& drawn = box.drawn();
    std::vector<ShownText> texts;
    std::vector<size_t> drawnAt;  // index in the record of each text
    struct Fill {
        QRectF area;
        platform::OleColor colour;
    };
    std::vector<Fill> fills;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const platform::DrawItem& d = drawn[i];
        if (const QRectF area = filledArea(box, d); !area.isEmpty() && d.kind != platform::DrawItem::Kind::Picture)
            fills.push_back({area, d.fillColour});
        if (d.kind != platform::DrawItem::Kind::Text || d.text.trimmed().isEmpty()) continue;
        const auto font = platform::surfaceFont(d.fontName, d.fontSize, d.bold, d.italic, d.underline);
        const FontMeasures measures{*font};
        const QRectF glyphs = measures.ink(d.text);
        const QPointF at = pixelRect(box, d.p1, d.p1).topLeft();
        const QRectF ink = glyphs.translated(at.x(), at.y() + measures.ascent());
        if (ink.isEmpty()) continue;
        platform::OleColor under = box.BackColor();
        for (auto f = fills.rbegin(); f != fills.rend(); ++f)
            if (hiddenShare(ink, f->area) > 0.5) {
                under = f->colour;
                break;
            }
        if (sameColour(d.colour, under) && d.drawMode == platform::PictureBox::CopyPen) {
            for (size_t t = 0; t < texts.size(); ++t)
                if (hiddenShare(texts[t].ink, ink) > 0.5) texts[t].text.clear();
            continue;
        }
        texts.push_back({d.text, ink, at, d.textWidth / box.unitsPerPixelX(), wordInks(measures, d.text, at),
                         d.colour, under, i});
        drawnAt.push_back(i);
    }
    // Covered by a later fill or picture.
    for (size_t t = 0; t < texts.size(); ++t) {
        for (size_t i = drawnAt[t] + 1; i < drawn.size() && !texts[t].text.isEmpty(); ++i) {
            const QRectF cover = filledArea(box, drawn[i]);
            if (!cover.isEmpty() && hiddenShare(texts[t].ink, cover) > 0.5) texts[t].text.clear();
        }
    }
    // The same text drawn again in the same place shows once: the last one;
    // a text drawn again with more after it shows as the longer one.
    for (size_t t = 0; t < texts.size(); ++t) {
        for (size_t u = 0; u < texts.size() && !texts[t].text.isEmpty(); ++u) {
            if (u == t || texts[u].text.isEmpty()) continue;
            const bool samePlace = std::abs(texts[u].at.x() - texts[t].at.x()) < 1 &&
                                   std::abs(texts[u].at.y() - texts[t].at.y()) < 1;
            const bool again = texts[u].text == texts[t].text ? u > t
                                                              : texts[u].text.startsWith(texts[t].text);
            if (samePlace && again) texts[t].text.clear();
        }
    }
    std::erase_if(texts, [](const ShownText& s) { return s.text.isEmpty(); });
    return texts;
}

QString boxText(const QRectF& r) {
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(r.left(), 0, 'f', 1)
        .arg(r.top(), 0, 'f', 1)
        .arg(r.right(), 0, 'f', 1)
        .arg(r.bottom(), 0, 'f', 1);
}

// The least contrast a text keeps with the picture's background. Below it
// the letters all but vanish: a near-white grey, yellow or pale cyan on
// white. Coloured texts on coloured panels are told apart by their hue and
// are not measured.
constexpr double MinContrast = 1.3;

QString colourText(platform::OleColor c) {
    return QStringLiteral("%1").arg(platform::toQColor(c).rgb() & 0xFFFFFFu, 6, 16, QChar(u'0')).toUpper();
}

// What is wrong on one surface: texts leaving it, texts on one another, texts
// too pale for the picture's background.
void checkSurface(const platform::PictureBox& box, const char* surface, const std::string& page,
                  const QString& where, std::vector<QString>& findings) {
    const QRectF area(0, 0, box.width(), box.height());
    const std::vector<ShownText> texts = shownTexts(box);
    for (const ShownText& t : texts) {
        if (sameColour(t.under, box.BackColor()) && testing_support::contrastRatio(t.colour, t.under) < MinContrast)
            findings.push_back(QStringLiteral("%1 %2: \"%3\" at %4 in %5 is too pale to read on %6")
                                   .arg(where, QString::fromUtf8(surface), t.text, boxText(t.ink),
                                        colourText(t.colour), colourText(t.under)));
        if (t.ink.left() < area.left() - Slack || t.ink.top() < area.top() - Slack ||
            t.ink.right() > area.right() + Slack || t.ink.bottom() > area.bottom() + Slack)
            findings.push_back(QStringLiteral("%1 %2: \"%3\" at %4 leaves the %5 x %6 picture")
                                   .arg(where, QString::fromUtf8(surface), t.text, boxText(t.ink))
                                   .arg(area.width())
                                   .arg(area.height()));
    }
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const QRectF& a = texts[i].ink;
            const QRectF& b = texts[j].ink;
            const QRectF both = a.intersected(b);
            // Two texts side by side on one line with less than two pixels
            // between their inks run together and read as one ("SumCout").
            const double across = std::max({a.left() - b.right(), b.left() - a.right(), 0.0});
            const bool onOneLine = std::abs(texts[i].at.y() - texts[j].at.y()) < 0.5;
            const bool lies = both.width() > Slack && both.height() > Slack;
            const bool touches = !lies && onOneLine && across < 2;
            if (!lies && !touches) continue;
            // One text going on just where the other ends, on its line or as
            // its subscript or superscript (a word printed in parts): the
            // glyphs meet as within one word.
            const auto continues = [](const ShownText& a, const ShownText& b) {
                return std::abs(a.at.y() - b.at.y()) < a.ink.height() / 2 &&
                       std::abs(b.at.x() - (a.at.x() + a.advance)) < 1.5;
            };
            if (continues(texts[i], texts[j]) || continues(texts[j], texts[i])) continue;
            if (deliberate(page, texts[i].text, texts[j].text)) continue;
            findings.push_back(QStringLiteral("%1 %2: \"%3\" at %4 %5 \"%6\" at %7")
                                   .arg(where, QString::fromUtf8(surface), texts[i].text, boxText(a),
                                        lies ? QStringLiteral("lies on") : QStringLiteral("runs into"), texts[j].text,
                                        boxText(b)));
        }
}

// The points (pixels) a stroke of the record passes, about half a pixel
// apart: a line from end to end, the outline of a box (a frame, a border of a
// panel) round its four sides, an arc (a bracket, a curve) from its start
// angle to its end; none for other items. A line that a later fill covers
// there does not show, and a line in the background colour shows nothing.
// Which strokes a check follows: lines and arcs, or the borders of boxes.
enum class Strokes { Lines, BoxBorders };

std::vector<QPointF> strokePoints(const platform::PictureBox& box, const platform::DrawItem& d,
                                  Strokes strokes = Strokes::Lines) {
    std::vector<QPointF> points;
    if (d.drawMode != platform::PictureBox::CopyPen || sameColour(d.colour, box.BackColor())) return points;
    if ((d.kind == platform::DrawItem::Kind::Box) != (strokes == Strokes::BoxBorders)) return points;
    const auto segment = [&](QPointF a, QPointF b) {
        const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x() - a.x(), b.y() - a.y()) * 2)));
        for (int i = 0; i <= steps; ++i) points.push_back(a + (b - a) * (static_cast<double>(i) / steps));
    };
    if (d.kind == platform::DrawItem::Kind::Line) {
        segment(pixelRect(box, d.p1, d.p1).topLeft(), pixelRect(box, d.p2, d.p2).topLeft());
    } else if (d.kind == platform::DrawItem::Kind::Box) {
        const QRectF r = pixelRect(box, d.p1, d.p2);
        segment(r.topLeft(), r.topRight());
        segment(r.topRight(), r.bottomRight());
        segment(r.bottomRight(), r.bottomLeft());
        segment(r.bottomLeft(), r.topLeft());
    } else if (d.kind == platform::DrawItem::Kind::Arc || d.kind == platform::DrawItem::Kind::Circle) {
        // The radius runs across; the aspect squeezes the other way. A
        // circle's outline (a coin, a node, a decision's ring) goes all round.
        double rx = d.radius / box.unitsPerPixelX(), ry = rx;
        if (d.aspect < 1) ry = rx * d.aspect;
        else if (d.aspect > 1) rx = ry / d.aspect;
        const QPointF c = pixelRect(box, d.p1, d.p1).topLeft();
        const bool round = d.kind == platform::DrawItem::Kind::Circle;
        const double from = round ? 0 : std::fabs(d.startAngle);
        double span = round ? 2 * M_PI : std::fabs(d.endAngle) - from;
        if (span <= 0) span += 2 * M_PI;
        const int steps = std::max(1, static_cast<int>(std::ceil(span * std::max(rx, ry) * 2)));
        for (int i = 0; i <= steps; ++i) {
            const double t = from + span * i / steps;
            points.emplace_back(c.x() + rx * std::cos(t), c.y() - ry * std::sin(t));
        }
    }
    return points;
}

// Lines of one colour and pen laid row on row, each no more than two pen
// widths (and at least four pixels) from the next: four or more such rows
// are an area. Where no row stands a pixel or more clear of the next, they
// paint it solid (a flowchart symbol filled a row at a time): a word written
// on it afterwards stands on it, and a word they are drawn over is hidden,
// struck like a word any line passes through. Where the background shows
// between them they are a hatch, whose lines strike a word they pass through
// like any other line. What each item of the record is.
enum class RowKind { Line, Fill, Hatch };

std::vector<RowKind> fillRows(const platform::PictureBox& box) {
    const std::vector<platform::DrawItem>& drawn = box.drawn();
    std::vector<RowKind> kinds(drawn.size(), RowKind::Line);
    struct Row {
        size_t item;
        double y, left, right;
    };
    std::map<std::pair<unsigned, int>, std::vector<Row>> groups;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const platform::DrawItem& d = drawn[i];
        if (d.kind != platform::DrawItem::Kind::Line || d.drawMode != platform::PictureBox::CopyPen) continue;
        const QRectF r = pixelRect(box, d.p1, d.p2);
        if (r.height() > 0.01) continue;
        groups[{platform::toQColor(d.colour).rgb(), std::max(1, d.width)}].push_back({i, r.top(), r.left(), r.right()});
    }
    for (auto& [key, rows] : groups) {
        const double pen = key.second;
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.y < b.y; });
        std::vector<size_t> parent(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) parent[i] = i;
        const std::function<size_t(size_t)> root = [&](size_t i) { return parent[i] == i ? i : parent[i] = root(parent[i]); };
        // For each row, the nearest row below it that it overlaps.
        std::vector<double> below(rows.size(), 0);
        for (size_t i = 0; i < rows.size(); ++i)
            for (size_t j = i + 1; j < rows.size() && rows[j].y - rows[i].y <= std::max(4.0, 2.0 * pen); ++j)
                if (rows[j].y > rows[i].y && rows[j].left < rows[i].right && rows[i].left < rows[j].right) {
                    parent[root(j)] = root(i);
                    if (below[i] == 0) below[i] = rows[j].y - rows[i].y;
                }
        std::map<size_t, size_t> sizes;
        std::map<size_t, bool> gaps;  // whether the background shows between two rows of the area
        for (size_t i = 0; i < rows.size(); ++i) {
            ++sizes[root(i)];
            if (below[i] - pen >= 1) gaps[root(i)] = true;
        }
        for (size_t i = 0; i < rows.size(); ++i)
            if (sizes[root(i)] >= 4) kinds[rows[i].item] = gaps[root(i)] ? RowKind::Hatch : RowKind::Fill;
    }
    return kinds;
}

// Lines and arcs drawn through a word of a shown text: a wire, a bar, an
// outline or a bracket that strikes a word out. A point of a stroke is in a
// word when it lies between the word's ends and within the rows the ink of
// the letter there covers, more than a pixel from either edge: a line along
// the ink's edge (an underline, a fraction bar under its numerator, a stroke
// continuing a letter's foot) leaves the word readable and does not count.
// So a fraction bar in the gap between a numerator and its denominator, a
// root's bar over its radicand and a root sign standing in the blanks
// between two words pass; a stroke that enters a letter does not.
// A crossing `drawnOnPurpose` takes (by the text struck, the stroke as the
// record holds it and the stroke from its first point to its last, pixels)
// is not a finding.
using CrossingCheck =
    std::function<bool(const ShownText& text, const platform::DrawItem& item, const QLineF& stroke)>;
void checkLinesThroughTexts(const platform::PictureBox& box, const char* surface, const QString& where,
                            std::vector<QString>& findings, const CrossingCheck& drawnOnPurpose = {},
                            Strokes strokes = Strokes::Lines) {
    // Pixels of the ink's edge a line may touch: a line along the edge (an
    // underline, a fraction bar, a stroke continuing a letter's foot, a
    // box's border) keeps a word readable; a slanted line or a curve that
    // reaches a letter's own ink cuts a corner off it (a decision's outline
    // at the ends of its caption). A thick pen's edge counts, not its middle.
    constexpr double AlongTheEdge = 1.0, Touching = -0.01;
    const std::vector<ShownText> texts = shownTexts(box);
    const std::vector<platform::DrawItem>& drawn = box.drawn();
    const std::vector<RowKind> rows = fillRows(box);
    // Whether a row of a fill or a hatch covers a point (pixels).
    const auto rowCovers = [&](const platform::DrawItem& d, QPointF p) {
        const QRectF r = pixelRect(box, d.p1, d.p2);
        return p.x() >= r.left() - 0.5 && p.x() <= r.right() + 0.5 && std::abs(p.y() - r.top()) <= std::max(1, d.width) / 2.0 + 0.5;
    };
    // The items that can cover a stroke drawn before them: the rows of
    // fills and hatches, and the fills and pictures, in the order drawn.
    std::vector<size_t> coverers;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const platform::DrawItem& d = drawn[i];
        const bool disc = d.kind == platform::DrawItem::Kind::Circle && d.filled && d.drawMode == platform::PictureBox::CopyPen;
        if (rows[i] != RowKind::Line || disc || !filledArea(box, d).isEmpty()) coverers.push_back(i);
    }
    for (size_t n = 0; n < drawn.size(); ++n) {
        const platform::DrawItem& d = drawn[n];
        const std::vector<QPointF> points = strokePoints(box, d, strokes);
        if (points.empty()) continue;
        // Where a later fill or picture covers the stroke, the stroke does not show.
        // The rows of its own band do not hide one another.
        const auto ownBand = [&](size_t later) {
            return rows[n] != RowKind::Line && rows[later] == rows[n] && drawn[later].width == d.width &&
                   sameColour(drawn[later].colour, d.colour);
        };
        const auto firstLater = std::upper_bound(coverers.begin(), coverers.end(), n);
        const auto covered = [&](QPointF p) {
            for (auto it = firstLater; it != coverers.end(); ++it) {
                const size_t later = *it;
                if (rows[later] != RowKind::Line ? !ownBand(later) && rowCovers(drawn[later], p) : covers(box, drawn[later], p))
                    return true;
            }
            return false;
        };
        QRectF ends(points.front(), QSizeF(0, 0));
        for (const QPointF& p : points) ends |= QRectF(p, QSizeF(0.01, 0.01));
        // A box's sides and a level or upright line run along an edge.
        const bool level = d.kind == platform::DrawItem::Kind::Box ||
                           (d.kind == platform::DrawItem::Kind::Line && (ends.width() <= 0.5 || ends.height() <= 0.5));
        const double Edge = (level ? AlongTheEdge : Touching) - std::max(0, d.width - 1) / 2.0;
        for (const ShownText& t : texts) {
            if (!ends.adjusted(-1, -1, 1, 1).intersects(t.ink)) continue;
            // A solid fill's row under a word written on it afterwards.
            if (rows[n] == RowKind::Fill && t.item > n) continue;
            // Inside the word's ink, away from its edges: between its ends and
            // within the rows of the letter it passes.
            const auto inside = [&](const Word& word, QPointF p) {
                if (p.x() <= word.ink.left() + Edge || p.x() >= word.ink.right() - Edge) return false;
                // A line that only comes near a letter is judged by the
                // letter's own ink, not the room it takes on its line.
                return std::any_of(word.glyphs.begin(), word.glyphs.end(), [&](const Glyph& g) {
                    const bool across = Edge < 0 ? p.x() > g.inkLeft + Edge && p.x() < g.inkRight - Edge
                                                 : p.x() >= g.left && p.x() < g.right;
                    return across && p.y() > g.top + Edge && p.y() < g.bottom - Edge;
                });
            };
            const auto struck = [&](const Word& word) {
                // The rows the word's letters take between them: a point above
                // or below all of them is in none.
                double top = std::numeric_limits<double>::infinity(), bottom = -top;
                for (const Glyph& g : word.glyphs) {
                    top = std::min(top, g.top);
                    bottom = std::max(bottom, g.bottom);
                }
                return std::any_of(points.begin(), points.end(), [&](QPointF p) {
                    return p.y() > top + Edge && p.y() < bottom - Edge && inside(word, p) && !covered(p);
                });
            };
            if (!std::any_of(t.words.begin(), t.words.end(), struck)) continue;
            if (drawnOnPurpose && drawnOnPurpose(t, d, QLineF(points.front(), points.back()))) continue;
            const QRectF outline = pixelRect(box, d.p1, d.p2);
            const QString stroke =
                d.kind == platform::DrawItem::Kind::Line
                    ? QStringLiteral("a line from (%1, %2) to (%3, %4)")
                          .arg(points.front().x(), 0, 'f', 1)
                          .arg(points.front().y(), 0, 'f', 1)
                          .arg(points.back().x(), 0, 'f', 1)
                          .arg(points.back().y(), 0, 'f', 1)
                : d.kind == platform::DrawItem::Kind::Box
                    ? QStringLiteral("the border of the box at %1").arg(boxText(outline))
                    : QStringLiteral("an arc from (%1, %2) to (%3, %4)")
                          .arg(points.front().x(), 0, 'f', 1)
                          .arg(points.front().y(), 0, 'f', 1)
                          .arg(points.back().x(), 0, 'f', 1)
                          .arg(points.back().y(), 0, 'f', 1);
            findings.push_back(QStringLiteral("%1 %2: %3 runs through \"%4\" at %5")
                                   .arg(where, QString::fromUtf8(surface), stroke, t.text, boxText(t.ink)));
        }
    }
}

// Texts written on a panel (a filled box) that run past the panel's edge: the
// part outside is lost against what lies beyond.
void checkTextsInsidePanels(const platform::PictureBox& box, const QString& where, std::vector<QString>& findings) {
    struct Panel {
        QRectF area;
        size_t item;
        platform::OleColor colour;
    };
    std::vector<Panel> panels;
    const std::vector<platform::DrawItem>& drawn = box.drawn();
    for (size_t i = 0; i < drawn.size(); ++i) {
        const platform::DrawItem& d = drawn[i];
        if (d.kind == platform::DrawItem::Kind::FilledBox || (d.kind == platform::DrawItem::Kind::Box && d.filled))
            panels.push_back({filledArea(box, d), i, d.fillColour});
    }
    for (const ShownText& t : shownTexts(box)) {
        const QPointF start(t.ink.left() + 0.5, t.ink.center().y());
        // The innermost panel under the start of the text: the one it is
        // written on. Of panels of one size and colour laid on one another,
        // each further right and down (a stack of cards), the one on top.
        const Panel* on = nullptr;
        for (const Panel& p : panels) {
            if (!p.area.contains(start)) continue;
            const bool stacked = on && std::abs(p.area.width() - on->area.width()) <= 1 &&
                                 std::abs(p.area.height() - on->area.height()) <= 1 && sameColour(p.colour, on->colour) &&
                                 p.area.left() >= on->area.left() + 2 && p.area.top() >= on->area.top() + 2;
            if (!on || stacked || p.area.width() * p.area.height() < on->area.width() * on->area.height()) on = &p;
        }
        if (!on || hiddenShare(t.ink, on->area) < 0.5) continue;
        if (t.ink.right() > on->area.right() + Slack)
            findings.push_back(QStringLiteral("%1 \"%2\" at %3 runs out of its panel %4")
                                   .arg(where, t.text, boxText(t.ink), boxText(on->area)));
    }
}

// Texts and the filled shapes round them: a text that stands partly on a
// fill and partly off it (across a panel's edge, onto a coin), one that a
// later fill covers in part (a box drawn over its last letters), and one that
// a later fill hides but for a fragment (a pointer showing past the cell
// drawn over it). Each is judged by points a pixel apart over the ink of its
// letters, each point by the fill it lies on and the fills drawn over it;
// a sliver of less than two points, or of less than one in fifty, is the
// anti-aliased edge of a letter and does not count. Fills thinner than four
// pixels are bars, judged as lines.
void checkTextsOnFills(const platform::PictureBox& box, const QString& where, std::vector<QString>& findings) {
    using Kind = platform::DrawItem::Kind;
    const std::vector<platform::DrawItem>& drawn = box.drawn();
    struct Fill {
        size_t item;
        platform::OleColor colour;
        bool round;
        QRectF area;  // pixels; the disc's bounding box when round
    };
    std::vector<Fill> fills;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const platform::DrawItem& d = drawn[i];
        if (d.drawMode != platform::PictureBox::CopyPen) continue;
        if (d.kind == Kind::FilledBox || (d.kind == Kind::Box && d.filled) || d.kind == Kind::Picture) {
            const QRectF area = filledArea(box, d);
            if (std::min(area.width(), area.height()) >= 4) fills.push_back({i, d.fillColour, false, area});
        } else if (d.kind == Kind::Circle && d.filled) {
            double rx = d.radius / box.unitsPerPixelX(), ry = rx;
            if (d.aspect < 1) ry = rx * d.aspect;
            else if (d.aspect > 1) rx = ry / d.aspect;
            const QPointF c = pixelRect(box, d.p1, d.p1).topLeft();
            if (std::min(rx, ry) >= 2) fills.push_back({i, d.fillColour, true, QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry)});
        }
    }
    if (fills.empty()) return;
    const auto on = [](const Fill& f, QPointF p) {
        if (!f.round) return f.area.contains(p);
        const QPointF c = f.area.center();
        const double dx = (p.x() - c.x()) / (f.area.width() / 2), dy = (p.y() - c.y()) / (f.area.height() / 2);
        return dx * dx + dy * dy <= 1;
    };
    std::set<size_t> shown;
    for (const ShownText& t : shownTexts(box)) shown.insert(t.item);
    const auto some = [](size_t part, size_t all) { return part >= 2 && part * 50 >= all; };
    for (size_t i = 0; i < drawn.size(); ++i) {
        const platform::DrawItem& d = drawn[i];
        if (d.kind != Kind::Text || d.text.trimmed().isEmpty() || d.drawMode != platform::PictureBox::CopyPen) continue;
        const auto font = platform::surfaceFont(d.fontName, d.fontSize, d.bold, d.italic, d.underline);
        const QPointF at = pixelRect(box, d.p1, d.p1).topLeft();
        // The points of its letters' ink, and for each the fill it stands on
        // (none: the background) and whether a later fill covers it.
        // What it stands on is judged a column of its ink at a time, by what
        // most of the column stands on: a highlight bar thinner than the
        // digits on it leaves their tops and feet on the panel round it and
        // the digits read; a panel's edge through a word does not.
        size_t points = 0, coveredLater = 0, columns = 0;
        std::map<long, size_t> standsOn;  // the colour under most of a column -> columns
        // The fills drawn over it.
        std::set<size_t> over;
        const std::vector<Word> words = wordInks(FontMeasures{*font}, d.text, at);
        // Only the fills that reach the text's letters can lie under or over
        // a point of them, in the order drawn.
        QRectF letters;
        for (const Word& w : words)
            for (const Glyph& g : w.glyphs) letters |= QRectF(QPointF(g.left, g.top), QPointF(g.right, g.bottom)).normalized();
        std::vector<const Fill*> near;
        for (const Fill& f : fills)
            if (f.area.adjusted(-1, -1, 1, 1).intersects(letters.adjusted(-1, -1, 1, 1))) near.push_back(&f);
        const long background = static_cast<long>(platform::toQColor(box.BackColor()).rgb() & 0xFFFFFFu);
        for (const Word& w : words)
            for (const Glyph& g : w.glyphs)
                for (double x = g.left + 0.5; x < g.right; x += 1) {
                    std::map<long, size_t> column;
                    for (double y = g.top + 0.5; y < g.bottom; y += 1) {
                        const QPointF p(x, y);
                        ++points;
                        long under = background;
                        bool later = false;
                        for (const Fill* fill : near) {
                            const Fill& f = *fill;
                            if (!on(f, p)) continue;
                            if (f.item < i) {
                                under = static_cast<long>(platform::toQColor(f.colour).rgb() & 0xFFFFFFu);
                            } else {
                                later = true;
                                over.insert(static_cast<size_t>(&f - fills.data()));
                            }
                        }
                        ++column[under];
                        if (later) ++coveredLater;
                    }
                    if (column.empty()) continue;
                    ++columns;
                    ++standsOn[std::max_element(column.begin(), column.end(), [](const auto& a, const auto& b) {
                                   return a.second < b.second;
                               })->first];
                }
        if (points == 0) continue;
        const QString text = QStringLiteral("\"%1\" at (%2, %3)").arg(d.text).arg(at.x(), 0, 'f', 1).arg(at.y(), 0, 'f', 1);
        if (!shown.count(i)) {
            // Hidden by a later fill: nothing of it may show, unless the same
            // text is written again in its place (a value cleared and written
            // anew).
            const bool writtenAgain = std::any_of(drawn.begin() + static_cast<std::ptrdiff_t>(i) + 1, drawn.end(),
                                                  [&](const platform::DrawItem& later) {
                                                      return later.kind == Kind::Text && later.text == d.text &&
                                                             std::abs(later.p1.x() - d.p1.x()) < 0.01 &&
                                                             std::abs(later.p1.y() - d.p1.y()) < 0.01;
                                                  });
            if (writtenAgain) continue;
            if (coveredLater > 0 && some(points - coveredLater, points))
                findings.push_back(QStringLiteral("%1 %2 is hidden by a fill but for a fragment of %3 of its %4 points")
                                       .arg(where, text)
                                       .arg(points - coveredLater)
                                       .arg(points));
            continue;
        }
        // A stack of cards (planes of bits), each laid further right and
        // down over one of the same size and shape drawn before, hides the
        // foot of the row of bits on the card under it on purpose.
        const auto cardOnTop = [&](size_t top) {
            return std::any_of(fills.begin(), fills.end(), [&](const Fill& below) {
                const QRectF& a = below.area;
                const QRectF& b = fills[top].area;
                return below.item < i && !below.round && !fills[top].round && std::abs(a.width() - b.width()) <= 1 &&
                       std::abs(a.height() - b.height()) <= 1 && b.left() >= a.left() + 2 && b.top() >= a.top() + 2 &&
                       b.left() <= a.right() && b.top() <= a.bottom();
            });
        };
        const bool stacked = !over.empty() && std::all_of(over.begin(), over.end(), cardOnTop);
        if (some(coveredLater, points) && coveredLater < points && !stacked)
            findings.push_back(QStringLiteral("%1 %2 is partly covered by a fill drawn after it (%3 of its %4 points)")
                                   .arg(where, text)
                                   .arg(coveredLater)
                                   .arg(points));
        if (standsOn.size() > 1) {
            size_t most = 0;
            for (const auto& [colour, count] : standsOn) most = std::max(most, count);
            if (some(columns - most, columns))
                findings.push_back(QStringLiteral("%1 %2 stands across the edge of a filled shape (%3 of its %4 columns off the fill most of it stands on)")
                                       .arg(where, text)
                                       .arg(columns - most)
                                       .arg(columns));
        }
    }
}

using widgetfit::controlName;

// Captions and values of visible controls that their controls cut.
void checkControls(const QWidget& window, const QString& where, std::vector<QString>& findings) {
    for (const widgetfit::CutText& cut : widgetfit::cutTexts(window))
        findings.push_back(QStringLiteral("%1 control %2: \"%3\" %4")
                               .arg(where, controlName(*cut.widget), cut.text, widgetfit::describe(cut)));
}

// The buttons and value boxes of the button panel: each one shown lies
// inside the panel's frame and over no other, and the panel itself inside
// the window, so that every caption and value can be read and every button
// pressed whole.
void checkPanelControls(const TopicWindow& w, const QString& where, std::vector<QString>& findings) {
    const Panel3D* panel = w.Panel3D1;
    if (!panel || !panel->isVisibleTo(&w)) return;
    if (!w.rect().contains(panel->geometry()))
        findings.push_back(QStringLiteral("%1 the button panel at %2 leaves the %3 x %4 window")
                               .arg(where, boxText(panel->geometry()))
                               .arg(w.width())
                               .arg(w.height()));
    std::vector<const QWidget*> shown;
    for (const QWidget* c : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisibleTo(&w) && (qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QLabel*>(c)))
            shown.push_back(c);
    const QRect inside = panel->contentsRect();
    for (size_t i = 0; i < shown.size(); ++i) {
        if (!inside.contains(shown[i]->geometry()))
            findings.push_back(QStringLiteral("%1 control %2 at %3 leaves its panel's inside %4")
                                   .arg(where, controlName(*shown[i]), boxText(shown[i]->geometry()),
                                        boxText(inside)));
        // Neighbours of a row may share their one-pixel edge, as the frame
        // lays them out; more covers a caption or a value.
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (const QRect both = shown[i]->geometry().intersected(shown[j]->geometry());
                both.width() > 1 && both.height() > 1)
                findings.push_back(QStringLiteral("%1 control %2 at %3 lies on control %4 at %5")
                                       .arg(where, controlName(*shown[i]), boxText(shown[i]->geometry()),
                                            controlName(*shown[j]), boxText(shown[j]->geometry())));
    }
}

// ---- Driving the pages --------------------------------------------------------
// The entry of a kind that stands for its largest value: the highest digit
// the kind takes, as many as the keypad takes; with a minus sign first for
// the most negative one. Nothing when the kind takes no such entry.
std::optional<QString> extremeEntry(const ValueKind* kind, bool negative) {
    constexpr int Length = 15;  // what the keypad's box takes
    std::optional<QChar> digit;
    for (QChar c : {u'F', u'9', u'7', u'1'}) {
        if (filterTypedCharacter(kind, c)) {
            digit = c;
            break;
        }
    }
    if (!digit) return std::nullopt;
    if (negative) {
        if (!filterTypedCharacter(kind, u'-')) return std::nullopt;
        return QStringLiteral("-") + QString(Length - 1, *digit);
    }
    return QString(Length, *digit);
}

class PageFixture : public pagedriver::PageFixture {
protected:
    // The statistics editor showing the chart of that kind.
    static StatsEditor* openStatsEditor(int kind, int screen = StandardScreenHeight) {
        freshStart();
        FitTopicSizeToScreen(screen);
        return showStatsEditor(kind);
    }

    // Presses value button `index`, types the entry and OK; false when the
    // button opens no keypad or its kind takes no such entry.
    static bool enter(TopicWindow& w, int index, bool negative, QString& typed) {
        InputForm* pad = pressValueButton(w, index);
        if (!pad) return false;
        const std::optional<QString> entry = extremeEntry(findValueKind(pad->Heading->text()), negative);
        if (!entry) {
            pad->Cancel->click();
            return false;
        }
        typed = typeAndConfirm(*pad, *entry);
        return true;
    }

    std::vector<QString> m_findings;
};

class Layout : public PageFixture, public ::testing::WithParamInterface<Page> {};

// ---- Lines through the texts of the main picture -----------------------------
// A wire, an outline, a marker or an arrow of the picture keeps off the texts
// a student must read, as on the calculations surface.

// Crossings a page draws on purpose, each naming the text it strikes and the
// stroke that strikes it.

bool slanted(const QLineF& stroke) { return std::abs(stroke.dx()) > 0.5 && std::abs(stroke.dy()) > 0.5; }
bool upright(const QLineF& stroke) { return std::abs(stroke.dx()) <= 0.5 && std::abs(stroke.dy()) > 0.5; }

// The digits of the number subtracted from that the borrows change, by place
// (0 for units), worked column by column from the right as by hand: a digit
// that lends to its right is one less, one that borrows is ten more.
std::set<int> borrowedPlaces(const QString& top, const QString& bottom) {
    std::set<int> places;
    int borrow = 0;
    for (int place = 0; place < top.size(); ++place) {
        const int a = top.at(top.size() - 1 - place).digitValue();
        const int b = place < bottom.size() ? bottom.at(bottom.size() - 1 - place).digitValue() : 0;
        int value = a - borrow;
        borrow = value < b ? 1 : 0;
        value += 10 * borrow;
        if (value != a) places.insert(place);
    }
    return places;
}

// Long subtraction: a digit of the number subtracted from is struck out with a
// slanted stroke where a borrow changes it, as the working is written by hand.
// The stroke passes: it is slanted, its middle stands over the digit it
// strikes, that digit is one of the top row (the first value, as its box
// shows it), and the test's own column subtraction of the two values changes
// that digit.
bool borrowStroke(const TopicWindow& w, const std::vector<ShownText>& texts, const ShownText& digit,
                  const QLineF& stroke) {
    if (!slanted(stroke) || digit.text.size() != 1 || !digit.text.at(0).isDigit()) return false;
    const double middle = (stroke.x1() + stroke.x2()) / 2;
    if (middle <= digit.ink.left() || middle >= digit.ink.right()) return false;
    const QString top = w.InputLabel(0).text().trimmed();
    const QString bottom = w.InputLabel(1).text().trimmed();
    static const QRegularExpression Whole(QStringLiteral("^[0-9]+$"));
    if (!Whole.match(top).hasMatch() || !Whole.match(bottom).hasMatch()) return false;
    if (top.toLongLong() < bottom.toLongLong()) return false;  // a negative difference borrows nothing
    // The digits on the struck digit's row, right to left: they spell the first value.
    std::vector<const ShownText*> row;
    for (const ShownText& t : texts)
        if (std::abs(t.at.y() - digit.at.y()) < 0.5 && t.text.size() == 1 && t.text.at(0).isDigit()) row.push_back(&t);
    std::sort(row.begin(), row.end(), [](const ShownText* a, const ShownText* b) { return a->at.x() > b->at.x(); });
    QString spelt;
    for (const ShownText* t : row) spelt.prepend(t->text);
    if (spelt != top) return false;
    const auto struck = std::find_if(row.begin(), row.end(), [&](const ShownText* t) {
        return std::abs(t->at.x() - digit.at.x()) < 0.5 && t->text == digit.text;
    });
    const int place = static_cast<int>(struck - row.begin());
    return borrowedPlaces(top, bottom).count(place) > 0;
}

// Data strings: upright lines mark the tab stops (every 100 units from 10)
// down the band of strings printed at them (from 180 to 280 units, drawn at
// the page's vertical scale of 1.28), to show the print zone a string runs
// across. The stroke passes: it is upright, stands on a tab stop and runs
// the band's height.
bool tabStopLine(const platform::DrawItem& item, const QLineF& stroke) {
    if (!upright(stroke) || item.kind != platform::DrawItem::Kind::Line) return false;
    constexpr double Scale = 1.28;
    const double x = item.p1.x();
    const double k = std::round((x - 10) / 100);
    const auto near = [](double a, double b) { return std::abs(a - b) < 0.01; };
    return k >= 0 && k <= 7 && near(x, 10 + 100 * k) && near(item.p2.x(), x) &&
           near(std::min(item.p1.y(), item.p2.y()), 180 * Scale) && near(std::max(item.p1.y(), item.p2.y()), 280 * Scale);
}

// The standard deviation of a sample: the summation sign drawn over the dot
// that keeps its room at the start of the numerator ".   (X - µ)²". A stroke
// that reaches the formula after the dot strikes it.
bool sigmaOverItsDot(const ShownText& text, const QLineF& stroke) {
    if (text.text != QStringLiteral(".   (X - \u00B5)\u00B2") || text.words.size() < 2) return false;
    // Near the dot: starting before the formula's first bracket.
    if (std::min(stroke.x1(), stroke.x2()) >= text.words[1].ink.left()) return false;
    // Through no letter of the formula after the dot.
    const int steps = std::max(1, static_cast<int>(std::ceil(stroke.length() * 2)));
    for (int i = 0; i <= steps; ++i) {
        const QPointF p = stroke.pointAt(static_cast<double>(i) / steps);
        for (size_t w = 1; w < text.words.size(); ++w) {
            const Word& word = text.words[w];
            if (p.x() <= word.ink.left() + 1 || p.x() >= word.ink.right() - 1) continue;
            if (std::any_of(word.glyphs.begin(), word.glyphs.end(), [&](const Glyph& g) {
                    return p.x() >= g.left && p.x() < g.right && p.y() > g.top + 1 && p.y() < g.bottom - 1;
                }))
                return false;
        }
    }
    return true;
}

bool crossedOnPurpose(const TopicWindow& w, const std::string& page, const std::vector<ShownText>& texts,
                      const ShownText& text, const platform::DrawItem& item, const QLineF& stroke) {
    if (page == "position 86") return borrowStroke(w, texts, text, stroke);
    if (page == "position 60") return tabStopLine(item, stroke);
    // The summation sign stands in the room a dot keeps for it at the start
    // of the numerator, over the dot: its strokes end before the formula's
    // first bracket.
    if (page == "position 109") return sigmaOverItsDot(text, stroke);
    return false;
}

// Texts of pictures that lines still run through, each entry naming the one
// finding it excuses (as for the known faults), in the test that finds it:
// "values" (as the page opens and after entries) or "buttons" (in the
// states its own buttons reach).
const std::vector<ToDo> LinesToDo = {
#include "linestodo.inc"
};

// The test running: "values" or "buttons".
const char* LineTest = "values";

void checkPictureLines(const TopicWindow& w, const std::string& page, const QString& where,
                       std::vector<QString>& findings) {
    const std::vector<ShownText> texts = shownTexts(*w.Picture1);
    std::vector<QString> found;
    checkLinesThroughTexts(*w.Picture1, "picture", where, found,
                           [&](const ShownText& text, const platform::DrawItem& item, const QLineF& stroke) {
                               return crossedOnPurpose(w, page, texts, text, item, stroke);
                           });
    passOnFindings(LinesToDo, page, LineTest, where, found, findings);
}

// ---- Box borders and fills at the steps a screen reaches ---------------------
// A 1024 x 768 screen gives its maximised main window no more than 11 520
// twips of height: the topic opens at the first Scale Up step, where the
// texts grow more than the boxes drawn round them, and Scale Down brings it
// to the standard size. A 1440 x 900 screen opens at the first step too and
// Scale Up takes it to the second. At each of these steps a text written on
// a panel ends inside it (past its edge it is cut off against what lies
// beyond), no border of a box runs through or touches a text, no text stands
// across the edge of a filled shape or is covered by one in part, and a text
// a fill hides shows no fragment.
constexpr int SmallScreenStep = 1;
constexpr int SmallScreenHeight = 768 * 15;
constexpr int WideScreenStep = 2;
constexpr int WideScreenHeight = 900 * 15;

// Texts that still cross a box's border or a fill's edge at one of those
// steps, each entry naming the one finding it excuses, in the test that
// finds it ("values" or "buttons", as for the lines).
const std::vector<ToDo> BordersToDo = {
#include "borderstodo.inc"
};

// Whether the zoom step being checked is one the two screens reach.
bool AtSmallScreen = false;

// Borders through texts drawn on purpose, each naming the text it strikes and
// the border that strikes it.

// Pictures of things stacked like cards, each laid over the one before it:
// the one on top hides the lower part of the text of the one under it, and
// its border runs along what it hides. The crossing passes where the border
// is the outline of a box whose face (a fill of the same place) is drawn
// after the text, over part of it.
bool underTheCardOnTop(const platform::PictureBox& picture, const ShownText& text, const platform::DrawItem& border) {
    const std::vector<platform::DrawItem>& drawn = picture.drawn();
    const QRectF outline = pixelRect(picture, border.p1, border.p2);
    const auto same = [](const QRectF& a, const QRectF& b) {
        return std::abs(a.left() - b.left()) < 0.5 && std::abs(a.top() - b.top()) < 0.5 &&
               std::abs(a.right() - b.right()) < 0.5 && std::abs(a.bottom() - b.bottom()) < 0.5;
    };
    for (size_t i = text.item + 1; i < drawn.size() && &drawn[i] != &border; ++i) {
        const QRectF face = filledArea(picture, drawn[i]);
        if (!face.isEmpty() && same(face, outline) && face.intersects(text.ink)) return true;
    }
    return false;
}

bool borderOnPurpose(const platform::PictureBox& picture, const std::string& page, const ShownText& text,
                     const platform::DrawItem& border) {
    // The video memory pages: each plane of bits laid 10 units right and down
    // over the one before it hides the lower part of that plane's first row of
    // bits.
    if (page == "position 11" || page == "position 12")
        return (text.text == u"0" || text.text == u"1") && underTheCardOnTop(picture, text, border);
    return false;
}

void checkBorders(const platform::PictureBox& picture, const std::string& page, const QString& where,
                  std::vector<QString>& findings) {
    checkTextsInsidePanels(picture, where + QStringLiteral(" picture:"), findings);
    checkTextsOnFills(picture, where + QStringLiteral(" picture:"), findings);
    checkLinesThroughTexts(
        picture, "picture", where, findings,
        [&](const ShownText& text, const platform::DrawItem& border, const QLineF&) {
            return borderOnPurpose(picture, page, text, border);
        },
        Strokes::BoxBorders);
}

// Before a test of a page: which test it is.
void startLineFindings(const char* test) {
    LineTest = test;
    ToDosUsed.clear();
    AtSmallScreen = false;
}

// The findings of one state of a page (`state` as the known faults name it)
// but for those an entry of the lists excuses.
void checkTopicWindow(const TopicWindow& w, const std::string& page, const char* state, const QString& where,
                      std::vector<QString>& findings) {
    std::vector<QString> found;
    checkSurface(*w.Picture1, "picture", page, where, found);
    if (!w.Calcbox->drawn().empty()) checkSurface(*w.Calcbox, "calculations", page, where, found);
    checkControls(w, where, found);
    passOnFindings(KnownFaults, page, state, where, found, findings);
    checkPictureLines(w, page, where, findings);
    if (AtSmallScreen) {
        found.clear();
        checkBorders(*w.Picture1, page, where, found);
        passOnFindings(BordersToDo, page, LineTest, where, found, findings);
    }
    if (!w.Calcbox->drawn().empty()) checkLinesThroughTexts(*w.Calcbox, "calculations", where, findings);
    checkPanelControls(w, where, findings);
}

QString findingsText(const std::vector<QString>& findings) {
    QString all;
    for (const QString& f : findings) all += QStringLiteral("  ") + f + u'\n';
    return all;
}

// Fails on the findings of a state no entry excuses.
void reportFindings(const std::string& name, const char* described, const std::vector<QString>& findings) {
    EXPECT_TRUE(findings.empty()) << name << " " << described << ":\n" << findingsText(findings).toStdString();
}

TEST_P(Layout, EveryTextInsideItsPictureAndOffTheOthers) {
    const Page& page = GetParam();
    const std::string name = pageName(page);
    std::vector<QString> defaults, entries, together;
    startLineFindings("values");

    if (page.kind == PageKind::StatsKind) {
        StatsEditor* editor = openStatsEditor(page.subTopic);
        ASSERT_NE(editor, nullptr);
        const QString where = QString::fromStdString(name) + QStringLiteral(", default:");
        checkSurface(*editor->Picture1, "picture", name, where, defaults);
        checkControls(*editor, where, defaults);
    } else {
        ASSERT_EQ(zoomScreens().size(), static_cast<size_t>(LargestZoomStep + 1));
        for (int zoom = 0; zoom <= LargestZoomStep; ++zoom) {
            const int screen = zoomScreens()[static_cast<size_t>(zoom)];
            AtSmallScreen = zoom <= WideScreenStep;
            const QString at = QString::fromStdString(name) + QStringLiteral(", zoom %1").arg(zoom);
            TopicWindow* w = open(page, screen);
            ASSERT_NE(w, nullptr) << name << " opens no topic window";
            checkTopicWindow(*w, name, "default", at + QStringLiteral(", default:"), defaults);

            std::vector<int> buttons;
            for (int i = 0; i < w->SelectButtonCount(); ++i)
                if (!w->SelectButton(i).isHidden()) buttons.push_back(i);
            for (const bool negative : {false, true}) {
                // One box at a time.
                int accepted = 0;
                for (const int button : buttons) {
                    w = open(page, screen);
                    ASSERT_NE(w, nullptr);
                    QString typed;
                    if (!enter(*w, button, negative, typed)) continue;
                    w = qobject_cast<TopicWindow*>(CurrentForm.data());
                    if (!w) continue;  // the entry closed the window
                    ++accepted;
                    const QString state = QStringLiteral(", value %1 = %2 (%3):")
                                              .arg(button)
                                              .arg(typed, w->InputLabel(button).text());
                    checkTopicWindow(*w, name, "entries", at + state, entries);
                }
                // Every box filled, one after the other, as a student fills
                // them all; with a single box that is the state above.
                if (accepted < 2) continue;
                w = open(page, screen);
                ASSERT_NE(w, nullptr);
                QStringList values;
                for (const int button : buttons) {
                    if (w->SelectButton(button).isHidden()) continue;
                    QString typed;
                    if (!enter(*w, button, negative, typed)) continue;
                    w = qobject_cast<TopicWindow*>(CurrentForm.data());
                    if (!w) break;  // the entry closed the window
                    values << QStringLiteral("%1 = %2 (%3)").arg(button).arg(typed, w->InputLabel(button).text());
                }
                if (!w) continue;
                checkTopicWindow(*w, name, "together", at + QStringLiteral(", values ") + values.join(QStringLiteral(", ")) + u':',
                                 together);
            }
        }
    }

    reportFindings(name, "as it opens", defaults);
    reportFindings(name, "after large entries", entries);
    reportFindings(name, "with every box filled", together);
    expectEveryEntryUsed(KnownFaults, "knownfaults.inc", name, {"default", "entries", "together"});
    expectEveryEntryUsed(LinesToDo, "linestodo.inc", name, {"values"});
    expectEveryEntryUsed(BordersToDo, "borderstodo.inc", name, {"values"});
}

// What a state of a page shows: every text of the picture and of the
// calculations surface, with its place. Two states that show the same are
// one state.
QString shownState(const TopicWindow& w) {
    QString state;
    for (const platform::PictureBox* box : {w.Picture1, w.Calcbox}) {
        for (const ShownText& t : shownTexts(*box))
            state += QStringLiteral("%1@%2,%3;").arg(t.text).arg(t.at.x(), 0, 'f', 1).arg(t.at.y(), 0, 'f', 1);
        state += u'|';
    }
    return state;
}

// The states a page's own action buttons step through (pagedriver's walk),
// with the calculations shown, at every Scale Up step.
TEST_P(Layout, EveryStateItsOwnButtonsReachWithTheCalculationsShown) {
    const Page& page = GetParam();
    if (page.kind == PageKind::StatsKind) GTEST_SKIP() << "the statistics editor has no action buttons";
    const std::string name = pageName(page);
    std::vector<QString> findings;
    startLineFindings("buttons");
    ASSERT_EQ(zoomScreens().size(), static_cast<size_t>(LargestZoomStep + 1));
    for (int zoom = 0; zoom <= LargestZoomStep; ++zoom) {
        const int screen = zoomScreens()[static_cast<size_t>(zoom)];
        AtSmallScreen = zoom <= WideScreenStep;
        const QString at = QString::fromStdString(name) + QStringLiteral(", zoom %1").arg(zoom);
        ASSERT_NE(open(page, screen), nullptr) << name << " opens no topic window";
        std::set<QString> checked;  // states of every button, checked once
        pagedriver::walkButtonStates(
            [&] { return open(page, screen); }, shownState,
            [&](TopicWindow& window, const QString& caption, int trigger, int presses) {
                const OneState measuredOnce;
                if (!checked.insert(shownState(window)).second) return;
                checkTopicWindow(window, name, "buttons",
                                 presses == 0 ? at + QStringLiteral(", calculations shown:")
                                              : at + QStringLiteral(", \"%1\" (%2) pressed %3 times, calculations shown:")
                                                         .arg(caption)
                                                         .arg(trigger)
                                                         .arg(presses),
                                 findings);
            });
    }
    reportFindings(name, "in the states its buttons reach", findings);
    for (const auto& [list, file] : {std::pair{&KnownFaults, "knownfaults.inc"}, std::pair{&LinesToDo, "linestodo.inc"},
                                     std::pair{&BordersToDo, "borderstodo.inc"}})
        expectEveryEntryUsed(*list, file, name, {"buttons"});
}

INSTANTIATE_TEST_SUITE_P(AllPages, Layout, ::testing::ValuesIn(pagedriver::allPages(true)),
                         [](const ::testing::TestParamInfo<Page>& info) { return pagedriver::pageTestName(info.param); });

// Pages where a line and the text that names it meet: the values written on
// wires, a reset notice beside its line, formulas on their fraction bars.
struct LinePage {
    const char* name;
    Page page;
    int presses = 0;  // of the page's first action button, to show its other views
};

const LinePage LinePages[] = {
    {"CapacitorsInSeries", {PageKind::Unlisted, QStringLiteral("Capacitors"), 0, 1}},
    {"CapacitorsInParallel", {PageKind::Unlisted, QStringLiteral("Capacitors"), 0, 2}},
    {"Counters168", {PageKind::Position, QString(), 168, 0}},
    {"Counters169", {PageKind::Position, QString(), 169, 0}},
    {"Counters170", {PageKind::Position, QString(), 170, 0}},
    {"Counters171", {PageKind::Position, QString(), 171, 0}},
    {"Counters172", {PageKind::Position, QString(), 172, 0}},
    {"DataFiles27", {PageKind::Position, QString(), 27, 0}},
    {"DataFiles28", {PageKind::Position, QString(), 28, 0}},
    {"DataFiles29", {PageKind::Position, QString(), 29, 0}},
    {"DataFiles30", {PageKind::Position, QString(), 30, 0}},
    {"DataFiles31", {PageKind::Position, QString(), 31, 0}},
    {"DataFiles32", {PageKind::Position, QString(), 32, 0}},
    {"DataFiles33", {PageKind::Position, QString(), 33, 0}},
    {"DataFiles34", {PageKind::Position, QString(), 34, 0}},
    {"Oscillators0", {PageKind::Unlisted, QStringLiteral("Oscillators"), 0, 0}},
    {"Oscillators1", {PageKind::Unlisted, QStringLiteral("Oscillators"), 0, 1}},
    {"Oscillators2", {PageKind::Unlisted, QStringLiteral("Oscillators"), 0, 2}},
    {"Oscillators3", {PageKind::Unlisted, QStringLiteral("Oscillators"), 0, 3}},
    {"Oscillators4", {PageKind::Unlisted, QStringLiteral("Oscillators"), 0, 4}},
    {"Oscillators5", {PageKind::Unlisted, QStringLiteral("Oscillators"), 0, 5}},
    {"Oscillators6", {PageKind::Unlisted, QStringLiteral("Oscillators"), 0, 6}},
    // The networks: cables and links between the labelled machines.
    {"StarNetwork", {PageKind::Position, QString(), 38, 0}, 0},
    {"BusNetwork", {PageKind::Position, QString(), 38, 0}, 1},
    {"RingNetwork", {PageKind::Position, QString(), 38, 0}, 2},
    {"WideAreaNetwork", {PageKind::Position, QString(), 39, 0}},
    {"TelephoneSystem", {PageKind::Position, QString(), 40, 0}},
};

void PrintTo(const LinePage& p, std::ostream* os) { *os << p.name; }

// A page of the parameter shown at every zoom step in turn, its first action
// button pressed as often as the parameter says.
class PageAtEveryZoomStep : public PageFixture, public ::testing::WithParamInterface<LinePage> {
protected:
    void forEachZoomStep(const std::function<void(const TopicWindow&, const QString& at)>& check) {
        const Page& page = GetParam().page;
        ASSERT_EQ(zoomScreens().size(), static_cast<size_t>(LargestZoomStep + 1));
        for (int zoom = 0; zoom <= LargestZoomStep; ++zoom) {
            TopicWindow* w = open(page, zoomScreens()[static_cast<size_t>(zoom)]);
            ASSERT_NE(w, nullptr);
            for (int press = 0; press < GetParam().presses; ++press) w->Trigger(0).click();
            check(*w, QString::fromStdString(pageName(page)) + QStringLiteral(", zoom %1:").arg(zoom));
        }
    }
};

class LinesClear : public PageAtEveryZoomStep {};

TEST_P(LinesClear, NoLineRunsThroughATextAsThePageOpens) {
    // A text still listed with the line through it as its page opens is
    // printed; any other line through a text fails.
    startLineFindings("values");
    const std::string page = pageName(GetParam().page);
    std::vector<QString> findings;
    forEachZoomStep([&](const TopicWindow& w, const QString& at) {
        std::vector<QString> found;
        checkLinesThroughTexts(*w.Picture1, "picture", at, found);
        passOnFindings(LinesToDo, page, LineTest, at, found, findings);
        checkLinesThroughTexts(*w.Calcbox, "calculations", at, findings);
    });
    EXPECT_TRUE(findings.empty()) << findingsText(findings).toStdString();
}

INSTANTIATE_TEST_SUITE_P(TextsOnLines, LinesClear, ::testing::ValuesIn(LinePages),
                         [](const ::testing::TestParamInfo<LinePage>& info) { return std::string(info.param.name); });

// ---- The flip-flop pages in the middle of a pulse ----------------------------
// The clocked pages draw their edges, levels and notes only between and after
// a pulse's ticks, states no press alone reaches: each sequence of presses
// ('0' to '2' press Trigger(0) to Trigger(2)) and ticks ('^' the rising edge,
// 'v' the falling edge) is taken at every zoom step, and every state on the
// way is checked like any other page's.
struct PulseSequence {
    const char* name;
    int position;
    const char* steps;
};

void PrintTo(const PulseSequence& p, std::ostream* os) { *os << p.name; }

class PulseStates : public PageFixture, public ::testing::WithParamInterface<PulseSequence> {};

TEST_P(PulseStates, EveryTextInsideItsPictureAndOffTheOthersAndTheLines) {
    const PulseSequence& c = GetParam();
    const Page page{PageKind::Position, QString(), c.position, 0};
    const std::string name = pageName(page);
    startLineFindings("values");
    std::vector<QString> findings;
    ASSERT_EQ(zoomScreens().size(), static_cast<size_t>(LargestZoomStep + 1));
    for (int zoom = 0; zoom <= LargestZoomStep; ++zoom) {
        AtSmallScreen = zoom <= WideScreenStep;
        TopicWindow* w = open(page, zoomScreens()[static_cast<size_t>(zoom)]);
        ASSERT_NE(w, nullptr);
        std::string taken;
        for (const char* step = c.steps; *step; ++step) {
            platform::Timer* timer = *step == '^' ? w->Timer1 : *step == 'v' ? w->Timer2 : nullptr;
            if (timer) {
                ASSERT_TRUE(timer->Enabled()) << "step " << *step << " after \"" << taken << '"';
                timer->fire();
            } else {
                w->Trigger(*step - '0').click();
            }
            taken += *step;
            const QString at = QStringLiteral("%1, zoom %2, after \"%3\":")
                                   .arg(QString::fromStdString(name))
                                   .arg(zoom)
                                   .arg(QString::fromStdString(taken));
            checkTopicWindow(*w, name, "default", at, findings);
            checkLinesThroughTexts(*w->Picture1, "picture", at, findings);
        }
    }
    EXPECT_TRUE(findings.empty()) << findingsText(findings).toStdString();
}

// Opening levels: the T page T 0; master-slave S 1, R 0; JK J 1, K 0, Q 0.
const PulseSequence PulseSequences[] = {
    {"TTypePulse", 148, "0^v"},
    {"MasterSlaveCatchHeldThenDelivered", 149, "2^0v"},
    {"MasterSlaveBothHighAtTheFall", 149, "2^1v"},
    {"JKCatchHeldThenDelivered", 150, "2^0v"},
    {"JKTogglePulses", 150, "12^v2^v"},
    {"JKNoChangePulse", 150, "102^v"},
};

INSTANTIATE_TEST_SUITE_P(FlipFlops, PulseStates, ::testing::ValuesIn(PulseSequences),
                         [](const ::testing::TestParamInfo<PulseSequence>& info) { return std::string(info.param.name); });

// Pages of boxes drawn close to the picture's edges: every box shows all four
// of its sides, at every zoom step.
const LinePage BoxPages[] = {
    {"ComputerOperatingSystem", {PageKind::Position, QString(), 37, 0}},
};

class BoxesWhole : public PageAtEveryZoomStep {};

TEST_P(BoxesWhole, EveryBoxShowsAllItsSides) {
    std::vector<QString> findings;
    forEachZoomStep([&](const TopicWindow& w, const QString& at) {
        const platform::PictureBox& box = *w.Picture1;
        // A side shows when the row or column it is drawn on is one of the
        // picture's: its middle no more than half a pixel outside the last.
        const QRectF shown(-0.5, -0.5, box.width(), box.height());
        for (const platform::DrawItem& d : box.drawn()) {
            if (d.kind != platform::DrawItem::Kind::Box && d.kind != platform::DrawItem::Kind::FilledBox) continue;
            const QRectF sides = pixelRect(box, d.p1, d.p2);
            if (!shown.contains(sides.topLeft()) || !shown.contains(sides.bottomRight()))
                findings.push_back(QStringLiteral("%1 the box at %2 loses a side at the edge of the %3 x %4 picture")
                                       .arg(at, boxText(sides))
                                       .arg(box.width())
                                       .arg(box.height()));
        }
    });
    EXPECT_TRUE(findings.empty()) << findingsText(findings).toStdString();
}

INSTANTIATE_TEST_SUITE_P(BoxesNearTheEdges, BoxesWhole, ::testing::ValuesIn(BoxPages),
                         [](const ::testing::TestParamInfo<LinePage>& info) { return std::string(info.param.name); });

// Texts side by side on one line, such as the class limits under a chart's
// axis, keep a gap between them: "14" and "15" with no room between read as
// "1415". Each chart kind as it opens, and the class kinds with classes one
// unit wide typed into the grid, as a student enters them.
struct StatsTable {
    const char* name;
    int kind;
    struct Entry {
        int column;  // 0 x1 (or the value), 1 x2, 2 the frequency
        int row;
        std::string text;
    };
    std::vector<Entry> entries;
};

// A wide first class, x1 to x2, and then twelve classes of one value each,
// x2 + 1, x2 + 2 ...: the narrow bars of the unequal histogram bring their
// limits close together.
std::vector<StatsTable::Entry> oneValueClassesAfter(int x1, int x2) {
    std::vector<StatsTable::Entry> entries = {{0, 0, std::to_string(x1)}, {1, 0, std::to_string(x2)}};
    for (int row = 1; row <= 12; ++row) {
        entries.push_back({0, row, std::to_string(x2 + row)});
        entries.push_back({1, row, std::to_string(x2 + row)});
    }
    return entries;
}

std::vector<StatsTable> statsTables() {
    std::vector<StatsTable> tables;
    for (int kind = 0; kind < StatsEditor::KindCount; ++kind)
        tables.push_back({nullptr, kind, {}});
    // x2 of the first class sets the width of them all: 1 to 2, 3 to 4 ... or
    // the classes of one value 1, 2, 3 ...
    for (const int kind : {1, 3, 5}) {
        tables.push_back({"TwoValueClasses", kind, {{1, 0, "2"}}});
        tables.push_back({"OneValueClasses", kind, {{1, 0, "1"}}});
        tables.push_back({"ClassesOfLargeNumbers", kind, {{1, 0, "1001"}}});
    }
    tables.push_back({"OneValueClassesAfterAWideClass", 4, oneValueClassesAfter(2, 13)});
    tables.push_back({"OneValueClassesAfterAVeryWideClass", 4, oneValueClassesAfter(1, 100)});
    tables.push_back({"TwoValueClasses", 4, {{0, 1, "14"}, {1, 1, "15"}, {0, 2, "16"}, {1, 2, "17"}, {0, 3, "18"},
                                             {1, 3, "19"}, {0, 4, "20"}, {1, 4, "21"}}});
    return tables;
}

std::string statsTableName(const StatsTable& t) {
    return "Kind" + std::to_string(t.kind) + (t.name ? std::string(t.name) : std::string());
}

void PrintTo(const StatsTable& t, std::ostream* os) { *os << statsTableName(t); }

class StatsLabels : public PageFixture, public ::testing::WithParamInterface<StatsTable> {
protected:
    // A press on a cell of the grid, the entry typed on the keypad and OK.
    static void typeIntoCell(StatsEditor& editor, int column, int row, const QString& text) {
        auto& cells = column == 0 ? editor.Values : column == 1 ? editor.Values1 : editor.Freq;
        StatsCell* cell = cells[static_cast<std::size_t>(row)];
        ASSERT_TRUE(cell->isEnabled()) << "column " << column << " row " << row << " takes no entry";
        cell->click();
        auto* pad = platform::loadedInstance<InputForm>();
        ASSERT_TRUE(pad && pad->isShown());
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(pad->InputValue, &press);
        }
        pad->OK->click();
    }
};

TEST_P(StatsLabels, TextsSideBySideKeepAGap) {
    constexpr double Gap = 2;  // pixels: less reads as one word
    StatsEditor* editor = openStatsEditor(GetParam().kind);
    ASSERT_NE(editor, nullptr);
    for (const StatsTable::Entry& e : GetParam().entries) {
        typeIntoCell(*editor, e.column, e.row, QString::fromStdString(e.text));
        if (::testing::Test::HasFatalFailure()) return;
    }
    const std::vector<ShownText> texts = shownTexts(*editor->Picture1);
    std::vector<QString> findings;
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const ShownText& a = texts[i].ink.left() <= texts[j].ink.left() ? texts[i] : texts[j];
            const ShownText& b = &a == &texts[i] ? texts[j] : texts[i];
            if (std::abs(a.at.y() - b.at.y()) > 0.5) continue;  // not on one line
            // Two labels of a chart each stand for a value of their own, even
            // where the one starts just where the other ends.
            const double gap = b.ink.left() - a.ink.right();
            if (gap < Gap)
                findings.push_back(QStringLiteral("\"%1\" at %2 and \"%3\" at %4 run together")
                                       .arg(a.text, boxText(a.ink), b.text, boxText(b.ink)));
        }
    // The table as entered is what the chart shows.
    for (const StatsTable::Entry& e : GetParam().entries) {
        auto& cells = e.column == 0 ? editor->Values : e.column == 1 ? editor->Values1 : editor->Freq;
        EXPECT_EQ(cells[static_cast<std::size_t>(e.row)]->text(), QString::fromStdString(e.text));
    }
    EXPECT_TRUE(findings.empty()) << findingsText(findings).toStdString();
}

INSTANTIATE_TEST_SUITE_P(ChartKinds, StatsLabels, ::testing::ValuesIn(statsTables()),
                         [](const ::testing::TestParamInfo<StatsTable>& info) { return statsTableName(info.param); });

// Every chart kind of the statistics editor at every Scale Up step, as it
// opens and with zeros, equal small values and one huge value among tiny
// ones typed into the grid as a student types them: every text inside the
// picture, off every other text and clear of every line (the pie's lines to
// the labels of its thin sectors among them).
std::vector<StatsTable> statsChartGrids() {
    std::vector<StatsTable> grids;
    for (int kind = 0; kind < StatsEditor::KindCount; ++kind) {
        const int rows = kind == StatsEditor::CumulativePolygon ? StatsEditor::Rows : 13;
        StatsTable zeros{"ZerosAndEqualSmallValues", kind, {}};
        for (int row = 0; row < 4; ++row) zeros.entries.push_back({2, row, "0"});
        for (int row = 4; row < 7; ++row) zeros.entries.push_back({2, row, "1"});
        StatsTable allZero{"AllZero", kind, {}};
        StatsTable huge{"OneHugeAmongTiny", kind, {{2, 0, "32767"}}};
        for (int row = 0; row < rows; ++row) {
            allZero.entries.push_back({2, row, "0"});
            if (row > 0) huge.entries.push_back({2, row, "1"});
        }
        grids.insert(grids.end(), {{nullptr, kind, {}}, zeros, allZero, huge});
    }
    return grids;
}

class StatsChartsAtEveryStep : public StatsLabels {};

TEST_P(StatsChartsAtEveryStep, EveryTextInsideItsPictureAndOffTheOthers) {
    const StatsTable& grid = GetParam();
    const std::string name = "statistics editor kind " + std::to_string(grid.kind);
    std::vector<QString> findings;
    ASSERT_EQ(zoomScreens().size(), static_cast<size_t>(LargestZoomStep + 1));
    for (int zoom = 0; zoom <= LargestZoomStep; ++zoom) {
        StatsEditor* editor = openStatsEditor(grid.kind, zoomScreens()[static_cast<size_t>(zoom)]);
        ASSERT_NE(editor, nullptr);
        for (const StatsTable::Entry& e : grid.entries) {
            typeIntoCell(*editor, e.column, e.row, QString::fromStdString(e.text));
            if (::testing::Test::HasFatalFailure()) return;
        }
        const QString where = QString::fromStdString(name + ", " + statsTableName(grid)) + QStringLiteral(", zoom %1:").arg(zoom);
        checkSurface(*editor->Picture1, "picture", name, where, findings);
        checkLinesThroughTexts(*editor->Picture1, "picture", where, findings);
        checkControls(*editor, where, findings);
    }
    EXPECT_TRUE(findings.empty()) << findingsText(findings).toStdString();
}

INSTANTIATE_TEST_SUITE_P(ChartKinds, StatsChartsAtEveryStep, ::testing::ValuesIn(statsChartGrids()),
                         [](const ::testing::TestParamInfo<StatsTable>& info) { return statsTableName(info.param); });

// The instruction cards: every text written on a panel ends inside it.
class CardTexts : public PageFixture, public ::testing::WithParamInterface<int> {};

TEST_P(CardTexts, EveryTextEndsInsideItsPanel) {
    std::vector<QString> findings;
    for (const int screen : {StandardScreenHeight, LargestZoomScreenHeight}) {
        TopicWindow* w = open({PageKind::Position, QString(), GetParam(), 0}, screen);
        ASSERT_NE(w, nullptr);
        checkTextsInsidePanels(*w->Picture1, QStringLiteral("position %1, screen %2:").arg(GetParam()).arg(screen),
                               findings);
    }
    EXPECT_TRUE(findings.empty()) << findingsText(findings).toStdString();
}

// The contents positions of the three instruction set windows.
std::vector<int> instructionPages() {
    std::vector<int> pages;
    for (const auto& [first, last] : {std::pair{232, 243}, std::pair{245, 256}, std::pair{258, 270}})
        for (int p = first; p <= last; ++p) pages.push_back(p);
    return pages;
}

INSTANTIATE_TEST_SUITE_P(InstructionSets, CardTexts, ::testing::ValuesIn(instructionPages()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "position_" + std::to_string(info.param);
                         });

// The algebra editor, opened from the algebra window's first page: its clear
// buttons show each caption they take in turn whole.
class EditorControls : public PageFixture {};

TEST_F(EditorControls, TheAlgebraEditorsButtonsShowTheirCaptionsWhole) {
    TopicWindow* w = open({PageKind::Unlisted, QStringLiteral("Algebra0"), 0, 0}, StandardScreenHeight);
    ASSERT_NE(w, nullptr);
    w->Trigger(0).click();
    auto* editor = platform::loadedInstance<AlgebraEditor>();
    ASSERT_NE(editor, nullptr);
    std::vector<QString> findings;
    std::set<QString> seen;
    // Each clear button toggles between loading the samples and clearing them.
    for (int press = 0; press < 3; ++press) {
        for (QPushButton* b : editor->Clear) seen.insert(b->text());
        checkControls(*editor, QStringLiteral("AlgebraEditor after %1 presses:").arg(press), findings);
        editor->Clear[0]->click();
        editor->Clear[1]->click();
    }
    EXPECT_TRUE(seen.count(QStringLiteral("Sample Expressions"))) << "the sample caption was never shown";
    EXPECT_TRUE(findings.empty()) << findingsText(findings).toStdString();
}

// ---- Faults planted at the small screen's step ---------------------------------
// Boxes too narrow for their texts at the first Scale Up step, drawn again
// over the pages they stood on: the count box of the up/down counter at its
// largest count, and the ROM of the basic micro-computer at its fifth step.
// The pages as they are show neither; the planted boxes are found.
class SmallScreen : public PageFixture {
protected:
    // The findings on the page's picture that name the text.
    static std::vector<QString> bordersOf(const platform::PictureBox& picture, const QString& text) {
        std::vector<QString> found, named;
        checkBorders(picture, "planted", QStringLiteral("planted:"), found);
        for (const QString& f : found)
            if (f.contains(u'"' + text + u'"')) named.push_back(f);
        return named;
    }
};

TEST_F(SmallScreen, TakesTheFirstScaleUpStep) {
    ASSERT_EQ(zoomScreens().size(), static_cast<size_t>(LargestZoomStep + 1));
    EXPECT_LE(zoomScreens()[SmallScreenStep], SmallScreenHeight);
    EXPECT_GT(zoomScreens()[SmallScreenStep + 1], SmallScreenHeight);
    // A 1440 x 900 screen's Scale Up goes one step further.
    EXPECT_LE(zoomScreens()[WideScreenStep], WideScreenHeight);
    EXPECT_GT(zoomScreens()[WideScreenStep + 1], WideScreenHeight);
}

TEST_F(SmallScreen, FindsACountCutOffByItsBox) {
    TopicWindow* w = open({PageKind::Position, QString(), 169, 0}, zoomScreens()[SmallScreenStep]);
    ASSERT_NE(w, nullptr);
    const std::vector<QString> mended = bordersOf(*w->Picture1, QStringLiteral("Clock Pulse  0"));
    EXPECT_TRUE(mended.empty()) << findingsText(mended).toStdString();
    // The box as it was, 120 units wide whatever the count, at the largest count.
    const QString count = QStringLiteral("Clock Pulse  255");
    CurrentPicture = w->Picture1;
    DrawLine(0, 5, 250, 0, 120, 20, 12, QStringLiteral("BF"));
    DrawLine(0, 5, 250, 0, 120, 20, 6, QStringLiteral("B"));
    PrintText(20, 254, count, 15, 8, -1);
    const std::vector<QString> planted = bordersOf(*w->Picture1, count);
    ASSERT_EQ(planted.size(), 2u) << findingsText(planted).toStdString();
    EXPECT_TRUE(planted[0].contains(QStringLiteral("runs out of its panel"))) << planted[0].toStdString();
    EXPECT_TRUE(planted[1].contains(QStringLiteral("the border of the box"))) << planted[1].toStdString();
}

TEST_F(SmallScreen, FindsARomRowOverTheRomsBorder) {
    TopicWindow* w = open({PageKind::Position, QString(), 192, 0}, zoomScreens()[SmallScreenStep]);
    ASSERT_NE(w, nullptr);
    for (int press = 0; press < 5; ++press) w->Trigger(0).click();
    const QString row = QStringLiteral("Copy loc. 5. to O/P.");
    ASSERT_NE(testing_support::findText(*w->Picture1, row), nullptr);
    const std::vector<QString> mended = bordersOf(*w->Picture1, row);
    EXPECT_TRUE(mended.empty()) << findingsText(mended).toStdString();
    // The ROM's right border where it stood, 130 units from its left.
    CurrentPicture = w->Picture1;
    DrawLine(0, 410, 180, 0, 130, 100, 8, QStringLiteral("B"));
    const std::vector<QString> planted = bordersOf(*w->Picture1, row);
    ASSERT_EQ(planted.size(), 1u) << findingsText(planted).toStdString();
    EXPECT_TRUE(planted[0].contains(QStringLiteral("the border of the box"))) << planted[0].toStdString();
}

// The colour monitor's stacks of red, green and blue planes: each bit is
// judged by the plane it is written on, the one on top, and the border of the
// plane laid over a bit hides it on purpose. A frame with no face drawn over
// the front plane's first row of bits, and a bit written past the front
// plane's right edge, are found.
TEST_F(SmallScreen, JudgesTheBitsOfAStackByThePlaneOnTop) {
    TopicWindow* w = open({PageKind::Position, QString(), 12, 0}, zoomScreens()[SmallScreenStep]);
    ASSERT_NE(w, nullptr);
    for (const QString& bit : {QStringLiteral("0"), QStringLiteral("1")}) {
        const std::vector<QString> mended = bordersOf(*w->Picture1, bit);
        EXPECT_TRUE(mended.empty()) << findingsText(mended).toStdString();
    }
    // The red stack's front plane spans 90 to 225 units across; its first row
    // of bits stands from 95 units down.
    CurrentPicture = w->Picture1;
    DrawLine(0, 100, 99, 0, 100, 40, 0, QStringLiteral("B"));
    std::vector<QString> framed = bordersOf(*w->Picture1, QStringLiteral("0"));
    for (const QString& f : bordersOf(*w->Picture1, QStringLiteral("1"))) framed.push_back(f);
    ASSERT_FALSE(framed.empty());
    for (const QString& f : framed) EXPECT_TRUE(f.contains(QStringLiteral("the border of the box"))) << f.toStdString();

    w = open({PageKind::Position, QString(), 12, 0}, zoomScreens()[SmallScreenStep]);
    ASSERT_NE(w, nullptr);
    CurrentPicture = w->Picture1;
    PrintSmallText(221, 140, QStringLiteral("1"), 14);
    const std::vector<QString> past = bordersOf(*w->Picture1, QStringLiteral("1"));
    ASSERT_EQ(past.size(), 2u) << findingsText(past).toStdString();
    const QString both = findingsText(past);
    EXPECT_TRUE(both.contains(QStringLiteral("stands across the edge of a filled shape"))) << both.toStdString();
    EXPECT_TRUE(both.contains(QStringLiteral("runs out of its panel"))) << both.toStdString();
}

// ---- The astable multivibrator at its largest R1 -----------------------------
// R1 typed as fifteen nines in megohms, with the animation running: R1's
// value, too wide to stand under its name, and the longest period it makes
// stand whole, off every other text, line and fill, at the steps the two
// screens reach.
struct AstableStep {
    const char* name;
    int zoom;
};

class AstableAtLargestR1 : public PageFixture, public ::testing::WithParamInterface<AstableStep> {};

TEST_P(AstableAtLargestR1, ValueAndPeriodStandClear) {
    const AstableStep& step = GetParam();
    const Page page{PageKind::Unlisted, QStringLiteral("Oscillators"), 0, 4};
    TopicWindow* w = open(page, zoomScreens()[static_cast<size_t>(step.zoom)]);
    ASSERT_NE(w, nullptr);
    InputForm* pad = pressValueButton(*w, 0);
    ASSERT_NE(pad, nullptr);
    for (int i = 0; i < 15; ++i) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("9"));
        QApplication::sendEvent(pad->InputValue, &press);
    }
    ASSERT_EQ(pad->MultOption(3).text(), QStringLiteral("Mohms"));
    pad->MultOption(3).click();
    if (pad->isShown()) pad->OK->click();
    w = qobject_cast<TopicWindow*>(CurrentForm.data());
    ASSERT_NE(w, nullptr);
    // Two rounds of the animation: the voltage arrows and their figures drawn.
    for (int round = 0; round < 3; ++round)
        for (platform::Timer* timer : w->findChildren<platform::Timer*>())
            if (timer->Enabled()) timer->fire();

    const QString value = sym::valueText<FormatResistance>(999999999999999e6);
    QString period;
    for (const ShownText& t : shownTexts(*w->Picture1))
        if (t.text.startsWith(QStringLiteral("= ")) && t.text.endsWith(QStringLiteral("hours"))) period = t.text;
    ASSERT_NE(testing_support::findText(*w->Picture1, value), nullptr) << value.toStdString();
    // 0.693 x 1 uF x 999999999999999 Mohms is 192499999999.9998 hours, so
    // the figure keeps its two places.
    ASSERT_EQ(period, QStringLiteral("= 192500000000.00hours"));

    startLineFindings("values");
    AtSmallScreen = true;
    std::vector<QString> findings, named;
    checkTopicWindow(*w, "astable at its largest R1", "default", QString::fromLatin1(step.name) + u':', findings);
    for (const QString& f : findings)
        if (f.contains(u'"' + value + u'"') || f.contains(u'"' + period + u'"')) named.push_back(f);
    EXPECT_TRUE(named.empty()) << findingsText(named).toStdString();
}

INSTANTIATE_TEST_SUITE_P(ScreenSteps, AstableAtLargestR1,
                         ::testing::Values(AstableStep{"Standard", 0}, AstableStep{"SmallScreen", SmallScreenStep},
                                           AstableStep{"WideScreen", WideScreenStep}),
                         [](const ::testing::TestParamInfo<AstableStep>& info) { return std::string(info.param.name); });

// The measure itself: a text past the right edge and two texts on one
// another are found, an erased text and one under a later fill are not.
class LayoutMeasure : public surfaceprobe::Surface<200, 100> {
protected:
    std::vector<QString> findings() const {
        std::vector<QString> found;
        checkSurface(box, "picture", "probe", QStringLiteral("probe:"), found);
        return found;
    }
};

TEST_F(LayoutMeasure, FindsTextsOutsideAndOnOneAnother) {
    print(150, 10, QStringLiteral("Far right"));
    print(10, 50, QStringLiteral("Interrupt"));
    print(10 + box.TextWidth(QStringLiteral("Inter")), 52, QStringLiteral("Logic."));
    const std::vector<QString> found = findings();
    ASSERT_EQ(found.size(), 2u) << findingsText(found).toStdString();
    EXPECT_TRUE(found[0].contains(QStringLiteral("\"Far right\""))) << found[0].toStdString();
    EXPECT_TRUE(found[0].contains(QStringLiteral("leaves the 200 x 100 picture")));
    EXPECT_TRUE(found[1].contains(QStringLiteral("\"Interrupt\""))) << found[1].toStdString();
    EXPECT_TRUE(found[1].contains(QStringLiteral("\"Logic.\"")));
}

// A text in a grey that all but vanishes on the white picture is found; a
// light grey that still reads, and the same pale grey on a dark panel, are not.
TEST_F(LayoutMeasure, FindsATextTooPaleForThePicture) {
    box.setForeColor(platform::rgb(240, 240, 240));
    print(10, 10, QStringLiteral("ø =  51°"));
    box.setForeColor(platform::rgb(192, 192, 192));
    print(10, 30, QStringLiteral("ø =  62°"));
    box.Line(100, 40, 190, 90, platform::rgb(0, 0, 128), platform::PictureBox::LineKind::FilledBox);
    box.setForeColor(platform::rgb(240, 240, 240));
    print(110, 50, QStringLiteral("Panel"));
    const std::vector<QString> found = findings();
    ASSERT_EQ(found.size(), 1u) << findingsText(found).toStdString();
    EXPECT_TRUE(found[0].contains(QStringLiteral("\"ø =  51°\""))) << found[0].toStdString();
    EXPECT_TRUE(found[0].contains(QStringLiteral("F0F0F0 is too pale to read on FFFFFF"))) << found[0].toStdString();
}

// A line that runs under a filled disc does not strike the texts written on
// the disc, out to its rim; where it leaves the disc it does.
TEST_F(LayoutMeasure, ALineUnderADiscPassesTheTextsOnIt) {
    box.resize(300, 200);
    const double textHeight = box.TextHeight(QStringLiteral("Exchange"));
    box.setFillStyle(0);
    box.setFillColor(platform::rgb(255, 255, 0));
    box.Line(20, 100, 280, 100, 0);
    box.Circle(100, 100, 40, platform::rgb(0, 0, 0));
    box.setFillStyle(1);
    print(100 - box.TextWidth(QStringLiteral("Exchange")) / 2, 100 - textHeight / 2, QStringLiteral("Exchange"));
    print(220, 100 - textHeight / 2, QStringLiteral("Telephone"));
    std::vector<QString> found;
    checkLinesThroughTexts(box, "picture", QStringLiteral("probe:"), found);
    ASSERT_EQ(found.size(), 1u) << findingsText(found).toStdString();
    EXPECT_TRUE(found[0].contains(QStringLiteral("\"Telephone\""))) << found[0].toStdString();
}

// An entry of the to-do lists excuses the one finding it names, at every
// place it is found: a line through another text of the page, an overlap of
// two other texts or another stroke through the listed text still fails, and
// an entry whose finding is gone is told apart.
TEST_F(LayoutMeasure, AToDoEntryExcusesOnlyTheFindingItNames) {
    box.resize(300, 120);
    print(20, 20, QStringLiteral("Cylinder"));
    print(150, 20, QStringLiteral("Sector"));
    print(20, 70, QStringLiteral("Register A"));
    print(20 + box.TextWidth(QStringLiteral("Register A")) + 1.8, 70, QStringLiteral("00001010"));
    print(20, 95, QStringLiteral("Accumulator"));
    print(20 + box.TextWidth(QStringLiteral("Accum")), 97, QStringLiteral("Carry"));
    const double middle = 20 + box.TextHeight(QStringLiteral("C")) / 2;
    box.Line(10, middle, 290, middle, 0);  // through "Cylinder" and "Sector"
    box.Circle(50, 25, 12, 0);             // an arc through "Cylinder" as well
    const std::vector<ToDo> list = {
        {"probe", "values", "Cylinder", "line"},
        {"probe", "values", "Register A", "00001010"},
        {"probe", "values", "Tracks", "line"},
        {"probe", "buttons", "Sector", "line"},
    };
    ToDosUsed.clear();
    std::vector<QString> found, left;
    checkLinesThroughTexts(box, "picture", QStringLiteral("probe:"), found);
    checkSurface(box, "picture", "probe", QStringLiteral("probe:"), found);
    passOnFindings(list, "probe", "values", QStringLiteral("probe:"), found, left);
    ASSERT_EQ(found.size(), 5u) << findingsText(found).toStdString();
    ASSERT_EQ(left.size(), 3u) << findingsText(left).toStdString();
    EXPECT_TRUE(left[0].contains(QStringLiteral("runs through \"Sector\""))) << left[0].toStdString();
    EXPECT_TRUE(left[1].contains(QStringLiteral("an arc from"))) << left[1].toStdString();
    EXPECT_TRUE(left[2].contains(QStringLiteral("\"Accumulator\""))) << left[2].toStdString();
    EXPECT_EQ(ToDosUsed, (std::set<const ToDo*>{&list[0], &list[1]}));
}

// A patterned entry names its text by a pattern over the whole text: it
// excuses a figure that changes from run to run, and no other text.
TEST_F(LayoutMeasure, APatternedEntryExcusesTheTextsItsPatternSpells) {
    print(20, 20, QStringLiteral("0086"));
    print(80, 20, QStringLiteral("00860"));
    print(150, 20, QStringLiteral("Stack"));
    const double middle = 20 + box.TextHeight(QStringLiteral("0")) / 2;
    box.Line(10, middle, 190, middle, 0);
    const std::vector<ToDo> list = {{"probe", "values", "~00[0-9A-F]{2}", "line"}};
    ToDosUsed.clear();
    std::vector<QString> found, left;
    checkLinesThroughTexts(box, "picture", QStringLiteral("probe:"), found);
    passOnFindings(list, "probe", "values", QStringLiteral("probe:"), found, left);
    ASSERT_EQ(found.size(), 3u) << findingsText(found).toStdString();
    ASSERT_EQ(left.size(), 2u) << findingsText(left).toStdString();
    EXPECT_TRUE(left[0].contains(QStringLiteral("\"00860\""))) << left[0].toStdString();
    EXPECT_TRUE(left[1].contains(QStringLiteral("\"Stack\""))) << left[1].toStdString();
}

TEST_F(LayoutMeasure, FindsALineThroughATextButNotOneAlongItsEdge) {
    print(20, 20, QStringLiteral("Master Reset."));
    print(20, 60, QStringLiteral("1"));
    const auto ink = [&](const QString& t) { return box.TextWidth(t); };
    const double middle = 20 + box.TextHeight(QStringLiteral("M")) / 2;
    box.Line(10, middle, 30 + ink(QStringLiteral("Master Reset.")), middle, 0);  // struck through
    const double under = 60 + box.TextHeight(QStringLiteral("1")) + 1;
    box.Line(15, under, 30, under, 0);  // a fraction bar under its numerator
    std::vector<QString> found;
    checkLinesThroughTexts(box, "picture", QStringLiteral("probe:"), found);
    ASSERT_EQ(found.size(), 1u) << findingsText(found).toStdString();
    EXPECT_TRUE(found[0].contains(QStringLiteral("\"Master Reset.\""))) << found[0].toStdString();
}

// A fraction 1 over "2 × pi   L1 × C1" with a root sign over "L1 × C1": its
// bar, the root's stroke in the blanks before "L1" and the root's bar over
// its radicand pass; any line that touches the inside of a word is found.
struct FormulaGeometry {
    double barY;     // between the numerator and the denominator
    double top;      // just above the denominator's ink
    double bottom;   // at the foot of the denominator's ink
    double middle;   // half way down the denominator
    double piEnd;    // where "pi" ends
    double l1Start;  // where "L1" starts
    double end;      // where the denominator ends
};

struct FormulaLine {
    const char* name;
    void (*draw)(platform::PictureBox& box, const FormulaGeometry& g);
    bool reported;
};

const QString Denominator = QStringLiteral("2 × pi   L1 × C1");

class FormulaLines : public LayoutMeasure, public ::testing::WithParamInterface<FormulaLine> {};

TEST_P(FormulaLines, OnlyALineThroughAWordIsReported) {
    const double h = box.TextHeight(QStringLiteral("1"));
    const double numeratorY = 10, denominatorY = numeratorY + h + 3;
    print(60 + box.TextWidth(Denominator) / 2, numeratorY, QStringLiteral("1"));
    print(60, denominatorY, Denominator);
    const FormulaGeometry g{numeratorY + h + 1,
                            denominatorY - 1,
                            denominatorY + h - 1,
                            denominatorY + h / 2,
                            60 + box.TextWidth(QStringLiteral("2 × pi")),
                            60 + box.TextWidth(QStringLiteral("2 × pi   ")),
                            60 + box.TextWidth(Denominator)};
    GetParam().draw(box, g);
    std::vector<QString> found;
    checkLinesThroughTexts(box, "picture", QStringLiteral("probe:"), found);
    if (GetParam().reported) {
        ASSERT_EQ(found.size(), 1u) << findingsText(found).toStdString();
        EXPECT_TRUE(found[0].contains(u'"' + Denominator + u'"')) << found[0].toStdString();
    } else {
        EXPECT_TRUE(found.empty()) << findingsText(found).toStdString();
    }
}

// The root sign: a short stroke down, then up to the top of the radicand.
void rootStroke(platform::PictureBox& box, const FormulaGeometry& g, double topX) {
    const double gap = (g.piEnd + g.l1Start) / 2;
    box.Line(gap - 2, g.bottom - 3, gap - 1, g.bottom, 0);
    box.Line(gap - 1, g.bottom, topX, g.top, 0);
}

const FormulaLine FormulaLineCases[] = {
    {"FractionBarBetweenNumeratorAndDenominator",
     [](platform::PictureBox& box, const FormulaGeometry& g) { box.Line(55, g.barY, g.end + 5, g.barY, 0); }, false},
    {"RootStrokeInTheBlanks",
     [](platform::PictureBox& box, const FormulaGeometry& g) { rootStroke(box, g, (g.piEnd + g.l1Start) / 2 + 1); },
     false},
    {"RootBarOverItsRadicand",
     [](platform::PictureBox& box, const FormulaGeometry& g) { box.Line(g.l1Start - 2, g.top, g.end + 2, g.top, 0); },
     false},
    {"DownThroughPi",
     [](platform::PictureBox& box, const FormulaGeometry& g) {
         box.Line(g.piEnd - 3, g.top - 5, g.piEnd - 3, g.bottom + 5, 0);
     },
     true},
    {"RootStrokeIntoL1",
     [](platform::PictureBox& box, const FormulaGeometry& g) { rootStroke(box, g, g.l1Start + 12); }, true},
    {"StruckThroughTheRadicand",
     [](platform::PictureBox& box, const FormulaGeometry& g) { box.Line(g.l1Start, g.middle, g.end, g.middle, 0); },
     true},
};

INSTANTIATE_TEST_SUITE_P(LinesOfAFormula, FormulaLines, ::testing::ValuesIn(FormulaLineCases),
                         [](const ::testing::TestParamInfo<FormulaLine>& info) { return std::string(info.param.name); });

// A matrix's closing bracket, an arc from 300 to 60 degrees: drawn over the
// last digit of a row it is found, a few pixels past the row's end it is not.
TEST_F(LayoutMeasure, FindsABracketThroughTheLastDigitButNotOneBesideIt) {
    const QString row = QStringLiteral("2 × 6 + 0 × 1");
    constexpr double Radius = 30;
    for (const double past : {-3.0, 4.0}) {
        box.Cls();
        print(20, 40, row);
        const double end = 20 + box.TextWidth(row);
        const double middle = 40 + box.TextHeight(row) / 2;
        box.Arc(end + past - Radius, middle, Radius, 0, 5 * M_PI / 3, M_PI / 3, 1);
        std::vector<QString> found;
        checkLinesThroughTexts(box, "calculations", QStringLiteral("probe:"), found);
        if (past < 0) {
            ASSERT_EQ(found.size(), 1u) << findingsText(found).toStdString();
            EXPECT_TRUE(found[0].contains(QStringLiteral("an arc"))) << found[0].toStdString();
            EXPECT_TRUE(found[0].contains(u'"' + row + u'"')) << found[0].toStdString();
        } else {
            EXPECT_TRUE(found.empty()) << findingsText(found).toStdString();
        }
    }
}

TEST_F(LayoutMeasure, FindsALineThroughThePointOfANumber) {
    print(20, 20, QStringLiteral("2.50k"));
    const double point = 20 + (box.TextWidth(QStringLiteral("2")) + box.TextWidth(QStringLiteral("2."))) / 2;
    box.Line(point, 5, point, 50, 0);
    std::vector<QString> found;
    checkLinesThroughTexts(box, "picture", QStringLiteral("probe:"), found);
    ASSERT_EQ(found.size(), 1u) << findingsText(found).toStdString();
    EXPECT_TRUE(found[0].contains(QStringLiteral("\"2.50k\""))) << found[0].toStdString();
}

TEST_F(LayoutMeasure, ErasedCoveredRedrawnAndContinuedTextsDoNotCount) {
    print(150, 10, QStringLiteral("Far right"));
    box.setForeColor(box.BackColor());
    print(150, 10, QStringLiteral("Far right"));
    box.setForeColor(0);
    print(10, 50, QStringLiteral("Under"));
    print(12, 52, QStringLiteral("Over"));
    box.Line(0, 40, 100, 80, platform::rgb(255, 255, 0), platform::PictureBox::LineKind::FilledBox);
    print(10, 85, QStringLiteral("Sum = 31"));
    print(10, 85, QStringLiteral("Sum = 31.25"));
    // A bit drawn over in the colour of the block it stands on, then the new bit.
    box.Line(150, 30, 190, 50, platform::rgb(255, 255, 0), platform::PictureBox::LineKind::FilledBox);
    print(160, 32, QStringLiteral("0"));
    box.setForeColor(platform::rgb(255, 255, 0));
    print(160, 32, QStringLiteral("0"));
    box.setForeColor(0);
    print(161, 32, QStringLiteral("1"));
    print(120, 60, QStringLiteral("R/"));
    print(120 + box.TextWidth(QStringLiteral("R/")), 60, QStringLiteral("W"));
    const std::vector<QString> found = findings();
    EXPECT_TRUE(found.empty()) << findingsText(found).toStdString();
}

// Rows of one colour laid close enough to meet are a fill, and a word written
// on them stands on it; rows with the background between them are a hatch,
// whose lines strike a word they pass through, unless the word stands on a
// backing drawn over the hatch.
TEST_F(LayoutMeasure, AHatchThroughAWordIsFoundAFillUnderItIsNot) {
    box.resize(300, 200);
    const auto rows = [&](double x, double top, double apart) {
        for (int i = 0; i < 8; ++i) box.Line(x, top + apart * i, x + 80, top + apart * i, platform::rgb(0, 128, 128));
    };
    const double height = box.TextHeight(QStringLiteral("Hatched"));
    rows(10, 20, 4);   // a hatch: three pixels of background between rows
    print(15, 20 + (28 - height) / 2, QStringLiteral("Hatched"));
    rows(10, 80, 1);   // rows that meet: a solid fill
    print(15, 80 + (7 - height) / 2, QStringLiteral("Filled"));
    rows(110, 20, 4);  // a hatch with a backing over it under the word
    box.Line(112, 20, 188, 48, platform::rgb(255, 255, 255), platform::PictureBox::LineKind::FilledBox);
    print(115, 20 + (28 - height) / 2, QStringLiteral("Backed"));
    // Rows that meet drawn over a word written before them: it is hidden.
    print(115, 80 + (7 - height) / 2, QStringLiteral("Buried"));
    rows(110, 80, 1);
    // Rows less than a pixel apart, as a band of rows at a small Scale Up
    // step falls, drawn over a word.
    print(215, 80 + (4 - height) / 2, QStringLiteral("Banded"));
    rows(210, 80, 0.6);
    std::vector<QString> found;
    checkLinesThroughTexts(box, "picture", QStringLiteral("probe:"), found);
    std::set<QString> struck;
    for (const QString& f : found)
        for (const char* word : {"Hatched", "Filled", "Backed", "Buried", "Banded"})
            if (f.contains(u'"' + QString::fromLatin1(word) + u'"')) struck.insert(QString::fromLatin1(word));
    EXPECT_EQ(struck, (std::set<QString>{QStringLiteral("Hatched"), QStringLiteral("Buried"), QStringLiteral("Banded")}))
        << findingsText(found).toStdString();
}

// Two texts side by side on one line with less than two pixels between them
// run together ("SumCout"); with more, they do not.
TEST_F(LayoutMeasure, FindsTwoHeadersRunningTogether) {
    const double sum = box.TextWidth(QStringLiteral("Sum"));
    print(10, 10, QStringLiteral("Sum"));
    print(10 + sum + 1.7, 10, QStringLiteral("Cout"));
    print(10, 50, QStringLiteral("Sum"));
    print(10 + sum + 6, 50, QStringLiteral("Cout"));
    const std::vector<QString> found = findings();
    ASSERT_EQ(found.size(), 1u) << findingsText(found).toStdString();
    EXPECT_TRUE(found[0].contains(QStringLiteral("\"Sum\" at"))) << found[0].toStdString();
    EXPECT_TRUE(found[0].contains(QStringLiteral("runs into \"Cout\""))) << found[0].toStdString();
}

// A decision's outline, slanted, that cuts the top corner of the first
// letter of its caption is found; the same side six pixels further out is
// not.
TEST_F(LayoutMeasure, FindsASlantedOutlineAtTheEndOfACaption) {
    box.resize(300, 200);
    const QString caption = QStringLiteral("Upper");
    const double height = box.TextHeight(caption);
    for (const double out : {0.0, 6.0}) {
        box.Cls();
        const double left = 100, top = 60;
        print(left, top, caption);
        // Up and to the right across the top of the "U".
        box.Line(left - 6 - out, top + height, left + 8 - out, top, 0);
        std::vector<QString> found;
        checkLinesThroughTexts(box, "picture", QStringLiteral("probe:"), found);
        if (out == 0) {
            ASSERT_FALSE(found.empty()) << "the outline through the caption's corner passes";
            EXPECT_TRUE(found[0].contains(u'"' + caption + u'"')) << found[0].toStdString();
        } else {
            EXPECT_TRUE(found.empty()) << findingsText(found).toStdString();
        }
    }
}

// A circle's outline through a text is found, as any line is.
TEST_F(LayoutMeasure, FindsACircleOutlineThroughAText) {
    box.resize(300, 200);
    print(40, 50, QStringLiteral("1st Coin."));
    box.Circle(40 + box.TextWidth(QStringLiteral("1st Coin.")), 58, 20, 0);
    std::vector<QString> found;
    checkLinesThroughTexts(box, "picture", QStringLiteral("probe:"), found);
    ASSERT_FALSE(found.empty());
    EXPECT_TRUE(found[0].contains(QStringLiteral("\"1st Coin.\""))) << found[0].toStdString();
}

// Fills and the texts about them: a fill drawn over the end of a text, a
// text written across the edge of a panel and a fill that hides a text but
// for a fragment are found; a highlight bar thinner than the digits on it, a
// text wholly on its panel and one wholly hidden are not.
TEST_F(LayoutMeasure, FindsTextsCutCoveredAndShowingThroughFills) {
    box.resize(400, 200);
    const auto fill = [&](double x1, double y1, double x2, double y2, platform::OleColor c) {
        box.Line(x1, y1, x2, y2, c, platform::PictureBox::LineKind::FilledBox);
    };
    const double h = box.TextHeight(QStringLiteral("Last key press."));
    // Cut: the list's fill drawn over the text's last letters.
    print(10, 10, QStringLiteral("Last key press."));
    fill(10 + box.TextWidth(QStringLiteral("Last key pre")), 5, 200, 10 + h + 5, platform::rgb(255, 255, 0));
    // Across a panel's edge: a header running past its table.
    fill(10, 50, 10 + box.TextWidth(QStringLiteral("Cou")), 50 + h + 4, platform::rgb(128, 0, 128));
    box.setForeColor(platform::rgb(255, 255, 0));
    print(10, 52, QStringLiteral("Cout"));
    // A fragment: a pointer under a cell too narrow to hide it.
    box.setForeColor(0);
    print(10, 100, QStringLiteral("999"));
    fill(8, 98, 10 + box.TextWidth(QStringLiteral("99")) + 2, 100 + h + 2, platform::rgb(128, 0, 128));
    // Passing: a bar thinner than its digits, a text on its panel, one wholly hidden.
    fill(250, 12 + h / 4, 330, 12 + 3 * h / 4, platform::rgb(255, 0, 0));
    print(260, 12, QStringLiteral("0 1 0"));
    fill(250, 50, 390, 50 + h + 4, platform::rgb(128, 0, 128));
    print(255, 52, QStringLiteral("Full Adder"));
    print(260, 100, QStringLiteral("hidden"));
    fill(255, 95, 390, 100 + h + 5, platform::rgb(0, 128, 0));
    std::vector<QString> found;
    checkTextsOnFills(box, QStringLiteral("probe:"), found);
    ASSERT_EQ(found.size(), 3u) << findingsText(found).toStdString();
    EXPECT_TRUE(found[0].contains(QStringLiteral("\"Last key press.\"")) && found[0].contains(QStringLiteral("partly covered")))
        << found[0].toStdString();
    EXPECT_TRUE(found[1].contains(QStringLiteral("\"Cout\"")) && found[1].contains(QStringLiteral("across the edge")))
        << found[1].toStdString();
    EXPECT_TRUE(found[2].contains(QStringLiteral("\"999\"")) && found[2].contains(QStringLiteral("fragment")))
        << found[2].toStdString();
}

// Faults planted on pages as they stood: the pointer cell of a free row of
// the linked list as narrow as it was, drawn over its 999 at the first Scale
// Up step, and the list of keys cleared from x 95 over "Last key press.".
TEST_F(SmallScreen, FindsAPointerShowingPastItsCellAndAKeyLabelCut) {
    TopicWindow* w = open({PageKind::Position, QString(), 24, 0}, zoomScreens()[SmallScreenStep]);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(bordersOf(*w->Picture1, QStringLiteral("999")).empty());
    CurrentPicture = w->Picture1;
    PrintText(350, 24 * 10 + 3, QStringLiteral("999"), 15, 8, 0);
    DrawLine(0, 345, 24 * 10 + 3, 0, 25, 15, 5, QStringLiteral("BF"));
    const std::vector<QString> fragment = bordersOf(*w->Picture1, QStringLiteral("999"));
    ASSERT_EQ(fragment.size(), 1u) << findingsText(fragment).toStdString();
    EXPECT_TRUE(fragment[0].contains(QStringLiteral("fragment"))) << fragment[0].toStdString();

    w = open({PageKind::Position, QString(), 6, 0}, zoomScreens()[SmallScreenStep]);
    ASSERT_NE(w, nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("A"));
    QApplication::sendEvent(w->Picture1, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("A"));
    QApplication::sendEvent(w->Picture1, &release);
    const QString label = QStringLiteral("Last key press.");
    ASSERT_NE(testing_support::findText(*w->Picture1, label), nullptr);
    EXPECT_TRUE(bordersOf(*w->Picture1, label).empty());
    CurrentPicture = w->Picture1;
    DrawLine(0, 95, 200, 0, 600, 140, 15, QStringLiteral("BF"));
    const std::vector<QString> cut = bordersOf(*w->Picture1, label);
    ASSERT_EQ(cut.size(), 1u) << findingsText(cut).toStdString();
    EXPECT_TRUE(cut[0].contains(QStringLiteral("partly covered"))) << cut[0].toStdString();
}

// ---- Crossings drawn on purpose -------------------------------------------------
// Each excuse covers its own stroke through its own text, and no other: a
// stroke planted anywhere else on the page is found.

std::vector<const platform::DrawItem*> slantedLines(const platform::PictureBox& box) {
    std::vector<const platform::DrawItem*> lines;
    for (const platform::DrawItem& d : box.drawn())
        if (d.kind == platform::DrawItem::Kind::Line && std::abs(d.p2.x() - d.p1.x()) > 0.01 &&
            std::abs(d.p2.y() - d.p1.y()) > 0.01)
            lines.push_back(&d);
    return lines;
}

struct Subtraction {
    const char* name;
    const char* a;
    const char* b;
};

class BorrowStrokes : public PageFixture, public ::testing::WithParamInterface<Subtraction> {
protected:
    // The subtraction page with a and b typed into their boxes. The page keeps
    // b no larger than a, so both are typed twice: the second round stands.
    TopicWindow* subtraction(const Subtraction& c) {
        const Page page{PageKind::Position, QString(), 86, 0};
        TopicWindow* w = open(page, StandardScreenHeight);
        if (!w) return nullptr;
        for (const auto& [index, value] :
             {std::pair{0, c.a}, std::pair{1, c.b}, std::pair{0, c.a}, std::pair{1, c.b}}) {
            InputForm* pad = pressValueButton(*w, index);
            if (!pad) return nullptr;
            typeAndConfirm(*pad, QString::fromUtf8(value));
            w = qobject_cast<TopicWindow*>(CurrentForm.data());
            if (!w) return nullptr;
        }
        return w;
    }

    // The shown digit (text and ink) whose ink holds the stroke's middle.
    static const ShownText* struckDigit(const std::vector<ShownText>& texts, const platform::PictureBox& box,
                                        const platform::DrawItem& stroke) {
        const QPointF middle = pixelRect(box, stroke.p1, stroke.p2).center();
        for (const ShownText& t : texts)
            if (t.text.size() == 1 && t.text.at(0).isDigit() && t.ink.contains(middle)) return &t;
        return nullptr;
    }
};

// The strokes the page draws fall on exactly the digits of a that the test's
// own column subtraction changes, and the layout test lets them pass.
TEST_P(BorrowStrokes, StrikeTheDigitsTheBorrowsChange) {
    const Subtraction& c = GetParam();
    TopicWindow* w = subtraction(c);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->InputLabel(0).text(), QString::fromUtf8(c.a));
    ASSERT_EQ(w->InputLabel(1).text(), QString::fromUtf8(c.b));
    const QString top = QString::fromUtf8(c.a);
    const std::vector<ShownText> texts = shownTexts(*w->Picture1);
    // The top row: the digits at the height of a's leftmost digit, right to left.
    std::set<int> struck;
    for (const platform::DrawItem* d : slantedLines(*w->Picture1)) {
        const ShownText* digit = struckDigit(texts, *w->Picture1, *d);
        ASSERT_NE(digit, nullptr) << "a slanted stroke strikes no digit";
        int place = 0;
        for (const ShownText& t : texts)
            if (std::abs(t.at.y() - digit->at.y()) < 0.5 && t.text.size() == 1 && t.text.at(0).isDigit() &&
                t.at.x() > digit->at.x() + 0.5)
                ++place;
        ASSERT_LT(place, top.size());
        EXPECT_EQ(digit->text.at(0), top.at(top.size() - 1 - place)) << "the stroke is not on a digit of a";
        struck.insert(place);
    }
    // The borrows, worked column by column from the right.
    std::set<int> changed;
    int borrow = 0;
    const QString bottom = QString::fromUtf8(c.b);
    for (int place = 0; place < top.size(); ++place) {
        const int digit = top.at(top.size() - 1 - place).digitValue();
        const int under = place < bottom.size() ? bottom.at(bottom.size() - 1 - place).digitValue() : 0;
        const int lent = digit - borrow;
        borrow = lent < under ? 1 : 0;
        if (lent + 10 * borrow != digit) changed.insert(place);
    }
    EXPECT_EQ(struck, changed);
    std::vector<QString> findings;
    checkPictureLines(*w, "position 86", QStringLiteral("%1:").arg(QString::fromUtf8(c.name)), findings);
    EXPECT_TRUE(findings.empty()) << findingsText(findings).toStdString();
}

// A stroke planted through a digit the borrows leave alone, or through a
// digit of b, is found.
TEST_P(BorrowStrokes, AStrokeThroughAnotherDigitIsFound) {
    const Subtraction& c = GetParam();
    TopicWindow* w = subtraction(c);
    ASSERT_NE(w, nullptr);
    // The digits the page leaves unstruck: the first three.
    std::vector<ShownText> unstruck;
    {
        const std::vector<ShownText> texts = shownTexts(*w->Picture1);
        std::set<std::pair<double, double>> struck;
        for (const platform::DrawItem* d : slantedLines(*w->Picture1))
            if (const ShownText* digit = struckDigit(texts, *w->Picture1, *d)) struck.insert({digit->at.x(), digit->at.y()});
        for (const ShownText& t : texts)
            if (t.text.size() == 1 && t.text.at(0).isDigit() && t.ink.width() >= 4 && !struck.count({t.at.x(), t.at.y()}) &&
                unstruck.size() < 3)
                unstruck.push_back(t);
    }
    ASSERT_FALSE(unstruck.empty());
    for (const ShownText& t : unstruck) {
        w = subtraction(c);  // the page afresh, then a stroke like its own through this digit
        ASSERT_NE(w, nullptr);
        platform::PictureBox& box = *w->Picture1;
        const QPointF from(t.ink.left() + 1, t.ink.bottom() - 2), to(t.ink.right() - 1, t.ink.top() + 2);
        const double ux = box.unitsPerPixelX(), uy = box.unitsPerPixelY();
        box.Line(box.ScaleLeft() + from.x() * ux, box.ScaleTop() + from.y() * uy, box.ScaleLeft() + to.x() * ux,
                 box.ScaleTop() + to.y() * uy, platform::rgb(255, 0, 0));
        std::vector<QString> findings;
        checkPictureLines(*w, "position 86", QStringLiteral("%1:").arg(QString::fromUtf8(c.name)), findings);
        EXPECT_TRUE(std::any_of(findings.begin(), findings.end(),
                                [&](const QString& f) { return f.contains(QStringLiteral("\"%1\"").arg(t.text)); }))
            << "a stroke through \"" << t.text.toStdString() << "\" at " << t.at.x() << ", " << t.at.y() << " passes";
    }
}

const Subtraction Subtractions[] = {
    {"Opening", "2700", "132"},       {"OneBorrow", "52", "7"},        {"BorrowAcrossZeros", "1000", "1"},
    {"NoBorrow", "5427", "1215"},     {"LendsToZero", "213", "104"},   {"Textbook", "1235426", "251835"},
    {"EqualValues", "4321", "4321"},  {"NinesLeft", "9999999", "1"},   {"BorrowEveryColumn", "100000", "99999"},
};

INSTANTIATE_TEST_SUITE_P(Subtractions, BorrowStrokes, ::testing::ValuesIn(Subtractions),
                         [](const ::testing::TestParamInfo<Subtraction>& info) { return info.param.name; });

// The standard deviation of a sample draws its summation sign over the dot
// at the start of the numerator: that passes; the same sign moved onto the
// formula, or any stroke through the formula after the dot, is found.
TEST_F(PageFixture, TheSummationSignPassesOverItsDotOnly) {
    const Page page{PageKind::Position, QString(), 109, 0};
    TopicWindow* w = open(page, StandardScreenHeight);
    ASSERT_NE(w, nullptr);
    std::vector<QString> findings;
    checkPictureLines(*w, "position 109", QStringLiteral("as it opens:"), findings);
    EXPECT_TRUE(findings.empty()) << findingsText(findings).toStdString();
    const std::vector<ShownText> texts = shownTexts(*w->Picture1);
    const auto formula = std::find_if(texts.begin(), texts.end(), [](const ShownText& t) {
        return t.text == QStringLiteral(".   (X - \u00B5)\u00B2");
    });
    ASSERT_NE(formula, texts.end());
    ASSERT_GE(formula->words.size(), 3u);
    // The page's strokes through the formula: the sign's.
    platform::PictureBox& box = *w->Picture1;
    std::vector<platform::DrawItem> sign;
    for (const platform::DrawItem& d : box.drawn())
        if (d.kind == platform::DrawItem::Kind::Line && pixelRect(box, d.p1, d.p2).adjusted(-1, -1, 1, 1).intersects(formula->ink))
            sign.push_back(d);
    ASSERT_FALSE(sign.empty()) << "the page draws its summation sign";
    double signLeft = 1e9;
    for (const platform::DrawItem& d : sign) signLeft = std::min(signLeft, pixelRect(box, d.p1, d.p2).left());
    const double ux = box.unitsPerPixelX();
    struct Planted {
        const char* name;
        double to;  // pixels across where the sign's left edge is moved
    };
    const Planted planted[] = {{"OntoTheBracket", formula->words[1].ink.left()},
                               {"OntoTheMean", formula->words[2].ink.left() + 2},
                               {"OntoTheSquare", formula->words.back().ink.left() + 1}};
    for (const Planted& p : planted) {
        w = open(page, StandardScreenHeight);
        ASSERT_NE(w, nullptr);
        for (const platform::DrawItem& d : sign) {
            const double shift = (p.to - signLeft) * ux;
            w->Picture1->Line(d.p1.x() + shift, d.p1.y(), d.p2.x() + shift, d.p2.y(), d.colour);
        }
        std::vector<QString> found;
        checkPictureLines(*w, "position 109", QStringLiteral("moved:"), found);
        EXPECT_FALSE(found.empty()) << p.name << ": the sign moved onto the formula passes";
    }
}

// The data strings page marks the tab stops with upright lines down its
// printed strings; an upright line anywhere else through a string is found,
// as is a slanted one through the same string.
TEST_F(PageFixture, TabStopLinesPassOtherLinesThroughTheStringsAreFound) {
    const Page page{PageKind::Position, QString(), 60, 0};
    TopicWindow* w = open(page, StandardScreenHeight);
    ASSERT_NE(w, nullptr);
    w->Trigger(0).click();  // from the code to what the program prints
    w = qobject_cast<TopicWindow*>(CurrentForm.data());
    ASSERT_NE(w, nullptr);
    std::vector<QString> findings;
    checkPictureLines(*w, "position 60", QStringLiteral("printed:"), findings);
    EXPECT_TRUE(findings.empty()) << findingsText(findings).toStdString();
    int tabLines = 0;
    for (const platform::DrawItem& d : w->Picture1->drawn())
        if (d.kind == platform::DrawItem::Kind::Line && std::abs(d.p1.x() - d.p2.x()) < 0.01) ++tabLines;
    EXPECT_GE(tabLines, 8) << "the page draws its tab stops";

    // Planted: an upright line between two tab stops, one longer than the
    // band, and a slanted line, each across the printed strings.
    struct Planted {
        const char* name;
        double x1, y1, x2, y2;
    };
    const Planted planted[] = {{"BetweenStops", 165, 180 * 1.28, 165, 280 * 1.28},
                               {"PastTheBand", 310, 150 * 1.28, 310, 300 * 1.28},
                               {"Slanted", 300, 180 * 1.28, 330, 240 * 1.28}};
    for (const Planted& p : planted) {
        w->Picture1->Line(p.x1, p.y1, p.x2, p.y2, platform::qbColor(8));
        std::vector<QString> found;
        checkPictureLines(*w, "position 60", QStringLiteral("printed:"), found);
        EXPECT_FALSE(found.empty()) << p.name << ": the planted line passes";
        w = open(page, StandardScreenHeight);
        ASSERT_NE(w, nullptr);
        w->Trigger(0).click();
        w = qobject_cast<TopicWindow*>(CurrentForm.data());
        ASSERT_NE(w, nullptr);
    }
}

}  // namespace layout_test
