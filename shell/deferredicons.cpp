#include "shell/deferredicons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <functional>
#include <optional>

namespace tavimo {

namespace {

// An icon made when it is first drawn or measured.
class DeferredIconEngine : public QIconEngine {
public:
    // `neverNull`: the icon made is known to have pictures, so asking whether
    // it is null makes nothing.
    DeferredIconEngine(std::function<QIcon()> make, bool neverNull)
        : m_make(std::move(make)), m_neverNull(neverNull) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return !m_neverNull && icon().isNull(); }
    QString key() const override { return QStringLiteral("tavimo-deferred"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& icon() {
        if (!m_icon) m_icon = m_make ? m_make() : QIcon();
        return *m_icon;
    }

    std::function<QIcon()> m_make;
    bool m_neverNull;
    std::optional<QIcon> m_icon;
};

class DeferredIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        // The widget only tells the screen, which the icon's pictures follow
        // when drawn. Of an option the overflow arrows take the direction
        // alone; any other icon drawn for an option's state is made as asked.
        std::optional<QStyleOption> kept;
        if (option) {
            if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
                return QProxyStyle::standardIcon(which, option, widget);
            kept.emplace();
            kept->direction = option->direction;
        }
        QPointer<QStyle> style(baseStyle());
        return QIcon(new DeferredIconEngine(
            [style, which, kept] { return style ? style->standardIcon(which, kept ? &*kept : nullptr) : QIcon(); },
            false));
    }
};

}  // namespace

QIcon iconMadeOnFirstUse(std::function<QIcon()> make) {
    return QIcon(new DeferredIconEngine(std::move(make), true));
}

void deferStandardIcons() {
    static bool done = false;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (done || !app) return;
    done = true;
    QApplication::setStyle(new DeferredIconStyle(QApplication::style()->name()));
}

}  // namespace tavimo
