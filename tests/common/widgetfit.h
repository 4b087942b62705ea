#pragma once
// The controls of a window that cut their text, across or down, at their
// font: labels (value boxes and table cells among them, plain or rich
// text), the captions of raised panels, buttons, check boxes, line edits
// and combo boxes. Every row of a control is measured: each lies across
// inside the control and the rows' letters, one over the other, inside its
// height, whether the control breaks the text into rows itself or not. A
// label that wraps its text is measured on its rows as it wraps them (a
// word wider than the label stays whole and runs out of it); a value box
// that writes a long value smaller or on two rows is measured at the size
// and on the rows it writes; a combo box shows each of its items whole, as
// the student may choose any of them; a line edit shows what it holds whole
// (a text typed past its end scrolls, as in any edit box, but what a window
// or a keypad's longest entry puts there stands whole).
#include "shell/panel3d.h"
#include "shell/wholevaluelabel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <vector>

namespace widgetfit {

struct CutText {
    const QWidget* widget;
    QString text;
    double needs;  // pixels across (or down, for `tooHigh`)
    double has;
    bool tooHigh = false;  // rows one over the other taller than the control
    int rows = 1;  // 0: as the label wraps it
};

// A control by its name, or its class and place where it has none.
inline QString controlName(const QWidget& w) {
    if (!w.objectName().isEmpty()) return w.objectName();
    return QStringLiteral("%1 at (%2, %3)").arg(QString::fromUtf8(w.metaObject()->className())).arg(w.x()).arg(w.y());
}

// How a cut text overflows its control, in words.
inline QString describe(const CutText& cut) {
    if (!cut.tooHigh) return QStringLiteral("needs %1 pixels, has %2").arg(cut.needs).arg(cut.has);
    const QString rows = cut.rows > 0 ? QStringLiteral("on %1 rows").arg(cut.rows) : QStringLiteral("wrapped");
    return QStringLiteral("%1 needs %2 pixels high, has %3").arg(rows).arg(cut.needs).arg(cut.has);
}

// The room a line edit gives its text: inside its frame and text margins,
// less the margins the edit keeps round its text.
inline QRect lineEditRoom(const QLineEdit& e) {
    QStyleOptionFrame opt;
    opt.initFrom(&e);
    opt.rect = e.contentsRect();
    opt.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (e.isReadOnly()) opt.state |= QStyle::State_ReadOnly;
    QRect r = e.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &e);
    r = r.marginsRemoved(e.textMargins());
    constexpr int HorizontalMargin = 2;  // what QLineEdit keeps either side
    return r.adjusted(HorizontalMargin, 0, -HorizontalMargin, 0);
}

// The room a combo box gives the item it shows.
inline QRect comboRoom(const QComboBox& c) {
    QStyleOptionComboBox opt;
    opt.initFrom(&c);
    opt.editable = c.isEditable();
    opt.frame = c.hasFrame();
    opt.subControls = QStyle::SC_All;
    return c.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &c);
}

// One row of a text as a control shows it, and its width at its font.
struct Row {
    QString text;
    double width;
};

// The rows of a plain text as a control `width` pixels wide shows it at
// `font`: its own rows, each broken at word boundaries where the control
// wraps (a word wider than the control stays whole and runs out of it).
inline std::vector<Row> plainRows(const QString& text, const QFont& font, double width, bool wrap) {
    QString laid = text;
    laid.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laid, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    std::vector<Row> rows;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? std::max(0.0, width) : 1e6);
        rows.push_back({laid.mid(line.textStart(), line.textLength()).trimmed(), line.naturalTextWidth()});
    }
    layout.endLayout();
    return rows;
}

// The rows of a rich text as a label `width` pixels wide lays it out at
// `font`, each with its place across added to its width.
inline std::vector<Row> richRows(const QString& html, const QFont& font, double width, bool wrap) {
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setHtml(html);
    document.setTextWidth(wrap ? std::max(0.0, width) : -1);
    document.size();  // lays the document out
    std::vector<Row> rows;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout) continue;
        const QString text = block.text();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            rows.push_back({text.mid(line.textStart(), line.textLength()).trimmed(),
                            layout->position().x() + line.x() + line.naturalTextWidth()});
        }
    }
    return rows;
}

// The height the letters of `rows` need in a room where the block of rows
// stands at the top, at the foot or (otherwise) centred: from the top of
// the first row's letters to the foot of the last row's.
inline double inkHeight(const QFont& font, const QStringList& rows, Qt::Alignment alignment) {
    if (rows.isEmpty()) return 0;
    const QFontMetricsF m(font);
    const double before = m.lineSpacing() * static_cast<double>(rows.size() - 1);
    const double blocks = before + m.height();
    const double top = m.ascent() + m.tightBoundingRect(rows.front()).top();
    const double foot = before + m.ascent() + m.tightBoundingRect(rows.back()).bottom();
    if (alignment & Qt::AlignTop) return foot;
    if (alignment & Qt::AlignBottom) return blocks - top;
    // The block is centred: the first row's letters stay inside the top of a
    // room at least blocks - 2 top high, the last row's foot inside its
    // bottom in one at least 2 foot - blocks high.
    return std::max(blocks - 2 * top, 2 * foot - blocks);
}

inline QStringList textsOf(const std::vector<Row>& rows) {
    QStringList texts;
    for (const Row& r : rows) texts << r.text;
    return texts;
}

// The widest of `rows`.
inline const Row& widest(const std::vector<Row>& rows) {
    return *std::max_element(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.width < b.width; });
}

// The height a panel's caption needs, centred in its room, to show its ink
// whole. Rows that fit across stand as the caption breaks them; otherwise
// as they wrap, a row's full height each.
inline double panelInkHeight(const tavimo::Panel3D& panel, const QRect& room) {
    const QFontMetricsF m(panel.font());
    const QStringList rows = panel.Caption().split(u'\n');
    for (const QString& row : rows)
        if (m.horizontalAdvance(row) > room.width())
            return QFontMetrics(panel.font())
                .boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, panel.Caption())
                .height();
    return inkHeight(panel.font(), rows, Qt::AlignVCenter);
}

// The cuts of a control's rows: the widest row wider than `across`, the
// rows' letters taller than `down`.
inline void cutRows(std::vector<CutText>& cuts, const QWidget* control, const QString& text,
                    const std::vector<Row>& rows, double across, double high, double down, bool wrapped) {
    if (rows.empty()) return;
    const Row& wide = widest(rows);
    if (wide.width > across + 1)
        cuts.push_back({control, rows.size() > 1 ? wide.text : text, wide.width, across});
    if (high > down + 1)
        cuts.push_back({control, text, high, down, true, wrapped ? 0 : static_cast<int>(rows.size())});
}

// Every visible control of `window` (itself included) that cuts its text.
inline std::vector<CutText> cutTexts(const QWidget& window) {
    std::vector<CutText> cuts;
    // A control shows where it is visible and some of it lies inside each
    // of its parents up to the window: one placed past the window's edge
    // (as the caption panel stands at the standard size) shows nothing.
    const auto shown = [&](const QWidget* w) {
        if (w == &window) return true;
        if (!w->isVisibleTo(&window)) return false;
        QRect area = w->rect();
        for (const QWidget* c = w; c != &window && c->parentWidget(); c = c->parentWidget()) {
            area = area.translated(c->pos()).intersected(c->parentWidget()->rect());
            if (area.isEmpty()) return false;
        }
        return true;
    };
    std::vector<const QWidget*> widgets{&window};
    for (const QWidget* w : window.findChildren<QWidget*>()) widgets.push_back(w);
    for (const QWidget* w : widgets) {
        if (!shown(w)) continue;
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->text().isEmpty()) continue;
            const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            const double across = room.width() - 2 * std::max(0, l->indent());
            const bool rich = l->textFormat() == Qt::RichText ||
                              (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
            if (rich) {
                // Rows as the label lays its document out; its height as
                // the label gives it for its width.
                const std::vector<Row> rows = richRows(l->text(), l->font(), across, l->wordWrap());
                const double high = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
                cutRows(cuts, l, l->text(), rows, across, high, l->height(), l->wordWrap());
                continue;
            }
            // A value box that writes a long value smaller or on two rows:
            // its rows at the size it writes them.
            QFont font = l->font();
            QString text = l->text();
            if (const auto* whole = qobject_cast<const tavimo::WholeValueLabel*>(l)) {
                const tavimo::WholeValueLabel::Fit fit = whole->fit();
                font = fit.font;
                text = fit.rows.join(u'\n');
            }
            const std::vector<Row> rows = plainRows(text, font, across, l->wordWrap());
            cutRows(cuts, l, l->text(), rows, across, inkHeight(font, textsOf(rows), l->alignment()), room.height(),
                    l->wordWrap());
        } else if (const auto* panel = qobject_cast<const tavimo::Panel3D*>(w)) {
            // A panel's caption, centred and wrapped inside its frame.
            if (panel->Caption().isEmpty()) continue;
            const QRect room = panel->contentsRect().adjusted(4, 2, -4, -2);
            const QRect needs = QFontMetrics(panel->font())
                                    .boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, panel->Caption());
            if (needs.width() > room.width() + 1)
                cuts.push_back({panel, panel->Caption(), static_cast<double>(needs.width()),
                                static_cast<double>(room.width())});
            else if (const double high = panelInkHeight(*panel, room); high > room.height() + 1)
                cuts.push_back({panel, panel->Caption(), high, static_cast<double>(room.height()), true, 0});
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            if (b->text().isEmpty()) continue;
            // A tool button that shows only its arrow or icon does not show its text.
            if (const auto* tool = qobject_cast<const QToolButton*>(b);
                tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue;
            // Blanks round a caption are no ink to cut; beside it a check
            // box's box, and a little frame either side of a button's.
            QString caption = b->text().trimmed();
            caption.remove(u'&');
            const double beside =
                qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b) ? 20 : 4;
            const std::vector<Row> rows = plainRows(caption, b->font(), 0, false);
            cutRows(cuts, b, b->text(), rows, b->width() - beside - 1,
                    inkHeight(b->font(), textsOf(rows), Qt::AlignVCenter), b->height(), false);
        } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            if (e->displayText().isEmpty()) continue;
            const QRect room = lineEditRoom(*e);
            const std::vector<Row> rows = plainRows(e->displayText(), e->font(), 0, false);
            cutRows(cuts, e, e->displayText(), rows, room.width(),
                    inkHeight(e->font(), textsOf(rows), Qt::AlignVCenter), room.height(), false);
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            const QRect room = comboRoom(*c);
            for (int i = 0; i < c->count(); ++i) {
                const QString item = c->itemText(i);
                const double icon = c->itemIcon(i).isNull() ? 0 : c->iconSize().width() + 4;
                const std::vector<Row> rows = plainRows(item, c->font(), 0, false);
                cutRows(cuts, c, item, rows, room.width() - icon,
                        inkHeight(c->font(), textsOf(rows), Qt::AlignVCenter), room.height(), false);
            }
        }
    }
    return cuts;
}

}  // namespace widgetfit
