#include "platform/form.h"

#include "platform/picturebox.h"
#include "platform/taborder.h"
#include "platform/windowentry.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QCloseEvent>
#include <QStyle>
#include <algorithm>
#include <utility>

namespace platform {

namespace {
QPointer<QMdiArea> g_mdiArea;
// Tab and Shift+Tab in every window follow readingTabOrder (below).
void followReadingTabOrder();
std::vector<QObject*>& loadedWindows() {
    static std::vector<QObject*> windows;
    return windows;
}
}  // namespace

void setMdiArea(QMdiArea* area) {
    g_mdiArea = area;
    if (!area) return;
    // Activation of child windows comes from the MDI area, one window at a time.
    // The window last activated is kept as a plain widget and looked at again
    // through qobject_cast: a window being destroyed is no Form any longer and
    // gets no Deactivate event.
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow* sub) {
        static QPointer<QWidget> previous;
        QWidget* widget = sub ? sub->widget() : nullptr;
        if (previous == widget) return;
        Form* left = qobject_cast<Form*>(previous.data());
        previous = widget;
        if (left && left->isLoaded()) {
            WindowEntry entry(left, WindowEntry::Redraw);
            left->Form_Deactivate();
        }
        Form* form = qobject_cast<Form*>(widget);
        if (form && form->isLoaded()) {
            WindowEntry entry(form, WindowEntry::Redraw);
            form->Form_Activate();
        }
    });
}
QMdiArea* mdiArea() { return g_mdiArea.data(); }

namespace {
// The windows whose code runs now, innermost last (only those that keep a
// drawing state of their own).
std::vector<QPointer<Form>>& enteredWindows() {
    static std::vector<QPointer<Form>> windows;
    return windows;
}
WindowEntryHooks& entryHooks() {
    static WindowEntryHooks hooks;
    return hooks;
}
}  // namespace

void setWindowEntryHooks(WindowEntryHooks hooks) { entryHooks() = std::move(hooks); }

Form* formOf(QObject* inside) {
    for (QObject* o = inside; o; o = o->parent())
        if (auto* f = qobject_cast<Form*>(o)) return f;
    return nullptr;
}

WindowEntry::WindowEntry(QObject* inside, Kind kind) : m_form(formOf(inside)) {
    if (!m_form) return;
    auto& entered = enteredWindows();
    if (!entered.empty() && entered.back() == m_form) return;
    const bool nested = !entered.empty();
    const WindowEntryHooks& hooks = entryHooks();
    if (!hooks.enter || !hooks.enter(*m_form, kind)) return;
    m_entered = true;
    m_handBack = nested || kind == Background;
    m_depth = entered.size();
    entered.push_back(m_form);
}

WindowEntry::~WindowEntry() {
    if (!m_entered) return;
    if (m_form && entryHooks().leave) entryHooks().leave(*m_form, m_handBack);
    // Entries end in the reverse order of their start.
    enteredWindows().resize(m_depth);
}

void registerLoadedWindow(QObject* window) {
    auto& w = loadedWindows();
    if (std::find(w.begin(), w.end(), window) == w.end()) w.push_back(window);
}

void unregisterLoadedWindow(QObject* window) {
    auto& w = loadedWindows();
    w.erase(std::remove(w.begin(), w.end(), window), w.end());
}

int loadedFormCount() { return static_cast<int>(loadedWindows().size()); }

std::vector<Form*> loadedForms() {
    std::vector<Form*> out;
    for (QObject* o : loadedWindows())
        if (auto* f = qobject_cast<Form*>(o)) out.push_back(f);
    return out;
}

void unloadAllForms() {
    for (Form* f : loadedForms()) f->unload(Form::AppWindows);
    // A window that refused is unloaded regardless: this is the end of the run.
    for (Form* f : loadedForms()) {
        unregisterLoadedWindow(f);
        f->deleteLater();
    }
    flushDeletes();
}

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

Form::Form(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_DeleteOnClose, false); }

Form::~Form() {
    unregisterLoadedWindow(this);
    // The frame may outlive this window; it reports to it no more.
    if (QObject* frameObject = m_frameObject.data()) frameObject->removeEventFilter(this);
}

void Form::load() {
    if (m_loaded) return;
    followReadingTabOrder();
    m_loaded = true;
    registerLoadedWindow(this);
    WindowEntry entry(this);
    Form_Load();
}

bool Form::unload(int mode) {
    if (!m_loaded || m_unloading) return !m_loaded;
    if (Form_QueryUnload(mode)) return false;
    m_unloading = true;
    Form_Unload();
    m_loaded = false;
    unregisterLoadedWindow(this);
    QWidget::hide();
    if (subFrame()) {
        subFrame()->removeEventFilter(this);
        subFrame()->hide();
        if (auto* area = subFrame()->mdiArea()) area->removeSubWindow(subFrame());
        subFrame()->deleteLater();
    } else {
        deleteLater();
    }
    m_unloading = false;
    return true;
}

void Form::ensureFrame() {
    if (!m_mdiChild || subFrame() || !g_mdiArea) return;
    m_frameObject = g_mdiArea->addSubWindow(this);
    subFrame()->setAttribute(Qt::WA_DeleteOnClose, false);
    subFrame()->installEventFilter(this);
    applyFlags();
    applyGeometry();
}

void Form::applyFlags() {
    if (!subFrame()) return;
    Qt::WindowFlags f = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint;
    if (m_minMax) f |= Qt::WindowMinMaxButtonsHint;
    subFrame()->setWindowFlags(f);
    if (m_fixedBorder) subFrame()->setOption(QMdiSubWindow::RubberBandResize, false);
}

QSize Form::frameExtra() const {
    if (subFrame()) {
        const QSize outer = subFrame()->size();
        const QSize inner = subFrame()->widget() ? subFrame()->widget()->size() : outer;
        if (subFrame()->isVisible()) return outer - inner;
    }
    if (!m_mdiChild) return {0, 0};
    // A sub-window's borders and caption, as the style draws them.
    const QStyle* st = QApplication::style();
    const int border = st->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int caption = st->pixelMetric(QStyle::PM_TitleBarHeight);
    return {2 * border, caption + border};
}

bool Form::isMaximisedOrMinimised() const {
    return subFrame() && (subFrame()->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
}

void Form::applyGeometry() {
    if (isMaximisedOrMinimised()) {
        // Kept for the restore: a maximised window is not moved out of its state.
        m_restorePending = true;
        return;
    }
    QWidget* fr = frame();
    const QRect px(m_twips.x() / TwipsPerPixel, m_twips.y() / TwipsPerPixel,
                   m_twips.width() / TwipsPerPixel, m_twips.height() / TwipsPerPixel);
    if (fr == this && m_mdiChild) {
        // No frame yet: keep the inner size in step with the wanted outer size.
        const QSize extra = frameExtra();
        resize(std::max(1, px.width() - extra.width()), std::max(1, px.height() - extra.height()));
        return;
    }
    fr->setGeometry(px);
    if (fr != this && m_fixedBorder) fr->setFixedSize(px.size());
}

QWidget* Form::frame() const {
    if (subFrame()) return subFrame();
    return const_cast<Form*>(this);
}

int Form::Left() const { return subFrame() && !isMaximisedOrMinimised() ? subFrame()->x() * TwipsPerPixel : m_twips.x(); }
int Form::Top() const { return subFrame() && !isMaximisedOrMinimised() ? subFrame()->y() * TwipsPerPixel : m_twips.y(); }
int Form::Width() const { return m_twips.width(); }
int Form::Height() const { return m_twips.height(); }

void Form::setLeft(int twips) { Move(twips, Top()); }
void Form::setTop(int twips) { Move(Left(), twips); }
void Form::setWidth(int twips) { Move(Left(), Top(), twips, Height()); }
void Form::setHeight(int twips) { Move(Left(), Top(), Width(), twips); }

void Form::Move(int left, int top, int width, int height) {
    m_twips = QRect(left, top, width < 0 ? m_twips.width() : width,
                    height < 0 ? m_twips.height() : height);
    // A child window that the code places stands inside the window area,
    // its caption in view when it is larger than the area.
    if (subFrame() && g_mdiArea && g_mdiArea->viewport()->isVisible() && !isMaximisedOrMinimised()) {
        const QSize area = g_mdiArea->viewport()->size() * TwipsPerPixel;
        m_twips.moveLeft(std::max(0, std::min(m_twips.x(), area.width() - m_twips.width())));
        m_twips.moveTop(std::max(0, std::min(m_twips.y(), area.height() - m_twips.height())));
    }
    if (m_fixedBorder && subFrame()) subFrame()->setMinimumSize(0, 0), subFrame()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    applyGeometry();
}

void Form::keepInsideMdiArea() {
    if (!subFrame() || !g_mdiArea || isMaximisedOrMinimised() || subFrame()->isVisible()) return;
    const QWidget* view = g_mdiArea->viewport();
    if (!view->isVisible()) return;
    const QRect area = view->rect();
    QRect placed = subFrame()->geometry();
    // Its own size, moved up and left until the far edges are inside; the
    // caption stays in view when the window is larger than the area.
    placed.moveLeft(std::max(0, std::min(placed.x(), area.width() - placed.width())));
    placed.moveTop(std::max(0, std::min(placed.y(), area.height() - placed.height())));
    if (placed.topLeft() != subFrame()->pos()) Move(placed.x() * TwipsPerPixel, placed.y() * TwipsPerPixel);
}

void Form::show() {
    if (!m_loaded) load();
    ensureFrame();
    if (subFrame()) {
        keepInsideMdiArea();
        QWidget::show();
        subFrame()->show();
        subFrame()->raise();
        if (g_mdiArea) g_mdiArea->setActiveSubWindow(subFrame());
    } else {
        QWidget::show();
        raise();
        activateWindow();
    }
}

void Form::hide() {
    if (subFrame()) subFrame()->hide();
    else QWidget::hide();
}

bool Form::isShown() const { return subFrame() ? subFrame()->isVisible() : isVisible(); }

void Form::setFocusToWindow() {
    if (subFrame() && g_mdiArea) {
        subFrame()->raise();
        g_mdiArea->setActiveSubWindow(subFrame());
    } else {
        raise();
        activateWindow();
    }
}

bool Form::isActiveForm() const {
    if (subFrame() && g_mdiArea) return g_mdiArea->activeSubWindow() == subFrame();
    return isActiveWindow();
}

bool Form::event(QEvent* e) {
    if (!subFrame()) {
        if (e->type() == QEvent::WindowActivate) {
            WindowEntry entry(this, WindowEntry::Redraw);
            Form_Activate();
        } else if (e->type() == QEvent::WindowDeactivate) {
            WindowEntry entry(this, WindowEntry::Redraw);
            Form_Deactivate();
        } else if (e->type() == QEvent::Close) {
            e->ignore();
            unload(FormControlMenu);
            return true;
        }
    }
    return QWidget::event(e);
}

bool Form::eventFilter(QObject* watched, QEvent* e) {
    if (watched == subFrame()) {
        switch (e->type()) {
        case QEvent::Close:
            e->ignore();
            unload(FormControlMenu);
            return true;
        case QEvent::Resize:
        case QEvent::Move:
            // A maximised or minimised window keeps its own size and place for
            // the restore; so do the windows that open after it.
            if (isMaximisedOrMinimised()) break;
            if (std::exchange(m_restorePending, false)) {
                // Restored after a size or place was set while maximised.
                applyGeometry();
                break;
            }
            m_twips = QRect(subFrame()->x() * TwipsPerPixel, subFrame()->y() * TwipsPerPixel,
                            subFrame()->width() * TwipsPerPixel, subFrame()->height() * TwipsPerPixel);
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

namespace {

// The window a control belongs to: its nearest enclosing Form, or a window of its own.
const QWidget* owningWindow(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const Form*>(p) || p->isWindow()) return p;
    return nullptr;
}

// A control that takes Tab as input when it has the focus.
bool keepsTab(const QObject* o) {
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(o))
        return !edit->tabChangesFocus() && !edit->isReadOnly();
    if (const auto* edit = qobject_cast<const QTextEdit*>(o)) return !edit->tabChangesFocus() && !edit->isReadOnly();
    if (const auto* view = qobject_cast<const QAbstractItemView*>(o)) return view->tabKeyNavigation();
    return false;
}

// Moves the focus along readingTabOrder when Tab or Shift+Tab is pressed in a Form.
class ReadingTabFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<const QKeyEvent*>(e);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        const bool backwards = key->key() == Qt::Key_Backtab ||
                               (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
        auto* focused = qobject_cast<QWidget*>(watched);
        if (!focused || keepsTab(focused)) return false;
        const Form* window = nullptr;
        for (const QWidget* p = focused; p && !window; p = p->parentWidget()) {
            window = qobject_cast<const Form*>(p);
            if (!window && p->isWindow()) break;
        }
        if (!window) return false;
        const std::vector<QWidget*> order = readingTabOrder(*window);
        if (order.empty()) return false;
        auto at = order.end();
        for (const QWidget* f = focused; f && at == order.end() && f != window; f = f->parentWidget())
            at = std::find(order.begin(), order.end(), f);
        QWidget* target = nullptr;
        if (at == order.end()) target = backwards ? order.back() : order.front();
        else if (!backwards) target = std::next(at) == order.end() ? order.front() : *std::next(at);
        else target = at == order.begin() ? order.back() : *std::prev(at);
        target->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }
};

void followReadingTabOrder() {
    static ReadingTabFilter* filter = nullptr;
    if (filter || !qApp) return;
    filter = new ReadingTabFilter;
    qApp->installEventFilter(filter);
}

}  // namespace

std::vector<QWidget*> readingTabOrder(const Form& window) {
    struct Placed {
        QWidget* widget;
        QRect rect;
    };
    std::vector<Placed> controls;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (owningWindow(w) != &window || !w->isVisibleTo(&window) || !w->isEnabled() ||
            !(w->focusPolicy() & Qt::TabFocus))
            continue;
        bool part = false;
        for (const QWidget* p = w->parentWidget(); p && p != &window && !part; p = p->parentWidget())
            part = qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
                   (qobject_cast<const QAbstractScrollArea*>(p) && !qobject_cast<const QScrollArea*>(p));
        if (part) continue;
        controls.push_back({w, QRect(w->mapTo(&window, QPoint(0, 0)), w->size())});
    }
    std::stable_sort(controls.begin(), controls.end(), [](const Placed& a, const Placed& b) {
        return a.rect.y() != b.rect.y() ? a.rect.y() < b.rect.y() : a.rect.x() < b.rect.x();
    });
    // Rows: taken from the top, a control joins the row of the one before it
    // when their tops are apart by at most half the height of the lower of
    // the two (a tall control does not draw the column beside it into its row).
    std::vector<QWidget*> order;
    for (size_t first = 0; first < controls.size();) {
        size_t end = first + 1;
        while (end < controls.size()) {
            const QRect& above = controls[end - 1].rect;
            const QRect& next = controls[end].rect;
            if (next.y() - above.y() > std::max(1, std::min(above.height(), next.height()) / 2)) break;
            ++end;
        }
        std::stable_sort(controls.begin() + static_cast<std::ptrdiff_t>(first),
                         controls.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Placed& a, const Placed& b) { return a.rect.x() < b.rect.x(); });
        for (size_t i = first; i < end; ++i) order.push_back(controls[i].widget);
        first = end;
    }
    return order;
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!m_loaded) return;
    WindowEntry entry(this, WindowEntry::Redraw);
    Form_Resize();
}

}  // namespace platform
