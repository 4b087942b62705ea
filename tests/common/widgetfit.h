#pragma once
// The controls of a window whose text is wider than the control at its font:
// labels (value boxes and table cells among them), the captions of raised
// panels, buttons, check boxes, line edits and combo boxes that cut what
// they show. A label's rows each fit across it and one over the other inside
// its height (a label that wraps its text, its rows as it wraps them); a
// value box that writes a long value smaller or on two rows is measured at
// the size and on the rows it writes; a combo box shows each of its items
// whole, as the student may choose any of them; a line edit shows what it
// holds whole (a text typed past its end scrolls, as in any edit box, but
// what a window or a keypad's longest entry puts there stands whole).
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

// The height a panel's caption needs, centred in its room, to show its ink
// whole: from the top of its first row's letters to the foot of its last
// row's. Rows that fit across stand as the caption breaks them; otherwise
// as they wrap, a row's full height each.
inline double panelInkHeight(const tavimo::Panel3D& panel, const QRect& room) {
    const QFontMetricsF m(panel.font());
    const QStringList rows = panel.Caption().split(u'\n');
    for (const QString& row : rows)
        if (m.horizontalAdvance(row) > room.width())
            return QFontMetrics(panel.font())
                .boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, panel.Caption())
                .height();
    const double blocks = m.lineSpacing() * static_cast<double>(rows.size() - 1) + m.height();
    const double top = m.ascent() + m.tightBoundingRect(rows.front()).top();
    const double foot = m.lineSpacing() * static_cast<double>(rows.size() - 1) + m.ascent() +
                        m.tightBoundingRect(rows.back()).bottom();
    // The block of rows is centred: the first row's letters stay inside the
    // top of a room at least blocks - 2 top high, the last row's foot inside
    // its bottom in one at least 2 foot - blocks high.
    return std::max(blocks - 2 * top, 2 * foot - blocks);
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
            if (l->text().isEmpty() || l->textFormat() == Qt::RichText) continue;
            // A label that wraps its text: its rows inside its height.
            if (l->wordWrap()) {
                const int high = l->heightForWidth(l->width());
                if (high > l->height() + 1)
                    cuts.push_back({l, l->text(), static_cast<double>(high), static_cast<double>(l->height()), true, 0});
                continue;
            }
            const int has = l->contentsRect().width() - 2 * l->margin() - 2 * std::max(0, l->indent());
            QFontMetricsF m(l->font());
            QStringList rows = l->text().split(u'\n');
            // A value box that writes a long value smaller or on two rows:
            // its rows at the size it writes them.
            if (const auto* whole = qobject_cast<const tavimo::WholeValueLabel*>(l)) {
                const tavimo::WholeValueLabel::Fit fit = whole->fit();
                m = QFontMetricsF(fit.font);
                rows = fit.rows;
            }
            double needs = 0;
            for (const QString& row : rows) needs = std::max(needs, m.horizontalAdvance(row));
            if (needs > has + 1) cuts.push_back({l, l->text(), needs, static_cast<double>(has)});
            const double high = m.height() * static_cast<double>(rows.size());
            if (rows.size() > 1 && high > l->contentsRect().height() + 1)
                cuts.push_back({l, l->text(), high, static_cast<double>(l->contentsRect().height()), true,
                                static_cast<int>(rows.size())});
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
            // Blanks round a caption are no ink to cut.
            QString caption = b->text().trimmed();
            caption.remove(u'&');
            double needs = b->fontMetrics().horizontalAdvance(caption);
            if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) needs += 20;
            else needs += 4;
            if (needs > b->width()) cuts.push_back({b, b->text(), needs, static_cast<double>(b->width())});
        } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            if (e->displayText().isEmpty()) continue;
            const double needs = QFontMetricsF(e->font()).horizontalAdvance(e->displayText());
            const QRect room = lineEditRoom(*e);
            if (needs > room.width() + 1) cuts.push_back({e, e->displayText(), needs, static_cast<double>(room.width())});
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            const QRect room = comboRoom(*c);
            const QFontMetricsF m(c->font());
            for (int i = 0; i < c->count(); ++i) {
                const QString item = c->itemText(i);
                double needs = m.horizontalAdvance(item);
                if (!c->itemIcon(i).isNull()) needs += c->iconSize().width() + 4;
                if (needs > room.width() + 1) cuts.push_back({c, item, needs, static_cast<double>(room.width())});
            }
        }
    }
    return cuts;
}

}  // namespace widgetfit
