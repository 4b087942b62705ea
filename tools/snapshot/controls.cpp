#include "tools/snapshot/controls.h"

#include "shell/panel3d.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextDocumentFragment>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace tavimo::snapshot {

QString quoted(const QString& text) {
    QString t = text;
    t.replace(u'\\', QLatin1String("\\\\"))
        .replace(u'"', QLatin1String("\\\""))
        .replace(u'\r', QLatin1String("\\r"))
        .replace(u'\n', QLatin1String("\\n"));
    return u'"' + t + u'"';
}

QString withoutMnemonics(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&') plain += u'&';
            else continue;
            ++i;
            continue;
        }
        plain += caption.at(i);
    }
    return plain;
}

namespace {

struct ControlLine {
    QString kind;
    QString caption;
    QString value;
    bool hasValue = false;
    bool checked = false;
};

// What a control shows, or no kind for a control that shows no text of its
// own (frames, picture boxes, scroll bars and the parts of other controls).
ControlLine describe(const QWidget* w) {
    ControlLine c;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        c.kind = qobject_cast<const QRadioButton*>(w)                  ? QStringLiteral("option")
                 : qobject_cast<const QCheckBox*>(w) || b->isCheckable() ? QStringLiteral("toggle")
                                                                         : QStringLiteral("button");
        c.caption = withoutMnemonics(b->text());
        c.checked = b->isCheckable() && b->isChecked();
    } else if (auto* l = qobject_cast<const QLabel*>(w)) {
        c.kind = QStringLiteral("label");
        c.caption = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))
                        ? QTextDocumentFragment::fromHtml(l->text()).toPlainText()
                        : l->text();
    } else if (auto* p = qobject_cast<const Panel3D*>(w)) {
        c.kind = QStringLiteral("panel");
        c.caption = p->Caption();
    } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        c.kind = QStringLiteral("panel");
        c.caption = g->title();
    } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        c.kind = QStringLiteral("edit");
        c.value = e->text();
        c.hasValue = true;
    } else if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) {
        c.kind = QStringLiteral("edit");
        c.value = t->toPlainText();
        c.hasValue = true;
    } else if (auto* box = qobject_cast<const QComboBox*>(w)) {
        c.kind = QStringLiteral("combo");
        c.value = box->currentText();
        c.hasValue = true;
    } else if (auto* list = qobject_cast<const QListWidget*>(w)) {
        c.kind = QStringLiteral("list");
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        c.caption = items.join(u'|');
        if (const QListWidgetItem* current = list->currentItem()) {
            c.value = current->text();
            c.hasValue = true;
        }
    } else if (auto* s = qobject_cast<const QStatusBar*>(w)) {
        c.kind = QStringLiteral("status");
        c.caption = s->currentMessage();
    }
    return c;
}

}  // namespace

void dumpControls(QTextStream& out, const QWidget& window) {
    constexpr int Twips = 15;
    struct Placed {
        const QWidget* widget;
        QRect rect;
    };
    std::vector<Placed> controls;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&window)) continue;
        controls.push_back({child, QRect(child->mapTo(&window, QPoint(0, 0)), child->size())});
    }
    std::stable_sort(controls.begin(), controls.end(), [](const Placed& a, const Placed& b) {
        return a.rect.y() != b.rect.y() ? a.rect.y() < b.rect.y() : a.rect.x() < b.rect.x();
    });
    for (const Placed& p : controls) {
        const ControlLine c = describe(p.widget);
        if (c.kind.isEmpty()) continue;
        const QString name = p.widget->objectName().isEmpty() ? QStringLiteral("-") : p.widget->objectName();
        out << "control " << c.kind << ' ' << name
            << QString::asprintf(" %d %d %d %d ", p.rect.x() * Twips, p.rect.y() * Twips, p.rect.width() * Twips,
                                 p.rect.height() * Twips)
            << quoted(c.caption);
        if (c.hasValue) out << " value " << quoted(c.value);
        if (c.checked) out << " checked";
        if (!p.widget->isEnabled()) out << " disabled";
        if (!p.widget->toolTip().isEmpty()) out << " tip " << quoted(p.widget->toolTip());
        out << '\n';
    }
}

}  // namespace tavimo::snapshot
