#include "platform/boxes.h"

#include "platform/services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>
#include <limits>
#include <memory>

namespace platform {

namespace {
ScreenAreaHandler g_screenAreaHandler;
WindowFrameHandler g_windowFrameHandler;
}  // namespace

QRect availableScreenArea(const QWidget* near) {
    if (g_screenAreaHandler) return g_screenAreaHandler();
    const QScreen* screen = near ? near->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

void setScreenAreaHandler(ScreenAreaHandler handler) { g_screenAreaHandler = std::move(handler); }

QMargins windowFrame(const QWidget& window) {
    if (g_windowFrameHandler) return g_windowFrameHandler(window);
    if (!window.isVisible()) return {};
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void setWindowFrameHandler(WindowFrameHandler handler) { g_windowFrameHandler = std::move(handler); }

Qt::WindowFlags dialogWindowFlags() {
    // Without the customise hint the desktop decides the buttons of the title
    // bar, and some give a dialog a minimise and a maximise button too.
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

namespace {

// A line of a prompt wraps beyond this width: wider lines are hard to read.
constexpr int ReadingWidth = 500;
// The prompt of an input box is at least this wide, so that its entry box
// has room for a line of text.
constexpr int InputBoxTextWidth = 320;
// The frame a desktop draws around a box, outside its own area, until the
// box is shown and its real frame is known: a title bar and thin borders.
const QMargins FrameAllowance(8, 40, 8, 8);
// Title bar room besides the title: icon, close box, margins (and room for
// the buttons a desktop may add on its own).
constexpr int TitleBarControls = 120;

// The width the title bar needs to show `title` whole, measured in the bold
// face title bars commonly use.
int titleBarNeeds(const QString& title) {
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(title) + TitleBarControls;
}

// Line ends as the document takes them: a carriage return, alone or before a
// line feed, ends a line as a line feed does.
QString shownText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The size a layout asks for now: the layouts inside it keep what they
// measured until told that their widgets changed.
QSize freshSizeHint(QLayout* layout) {
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* inner = layout->itemAt(i)->layout()) freshSizeHint(inner);
    layout->invalidate();
    return layout->sizeHint();
}

QTextOption promptWrapping() {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

}  // namespace

// ---- The prompt -------------------------------------------------------------------------

BoxText::BoxText(const QString& text, QWidget* parent) : QTextEdit(parent), m_text(text) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(0);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    setPalette(colours);
    viewport()->setCursor(Qt::ArrowCursor);
    setPlainText(shownText(text));
}

namespace {
std::unique_ptr<QTextDocument> measuringCopy(const QString& text, const QFont& font) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(font);
    doc->setDocumentMargin(0);
    doc->setDefaultTextOption(promptWrapping());
    doc->setPlainText(shownText(text));
    return doc;
}
}  // namespace

int BoxText::naturalWidth() const {
    const auto doc = measuringCopy(m_text, font());
    doc->setTextWidth(-1);
    return qCeil(doc->idealWidth());
}

int BoxText::heightAt(int width) const {
    const auto doc = measuringCopy(m_text, font());
    doc->setTextWidth(width);
    return qCeil(doc->size().height());
}

// ---- A box that fits its screen ----------------------------------------------------------

FittedBox::FittedBox(const QString& prompt, const QString& title, QWidget* parent)
    : QDialog(parent, dialogWindowFlags()), m_text(new BoxText(prompt)), m_buttonRow(new QHBoxLayout) {
    setWindowTitle(title.isEmpty() ? QCoreApplication::applicationName() : title);
    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(m_text, 1, Qt::AlignTop);
    column->addLayout(row);
    // The buttons in a row of their own: centred where the style centres a
    // message box's buttons, at the right otherwise.
    m_centredButtons = style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this) != 0;
    m_buttonRow->addStretch(1);
    if (m_centredButtons) m_buttonRow->addStretch(1);
    column->addLayout(m_buttonRow);
}

QPushButton* FittedBox::addButton(const QString& text) {
    auto* button = new QPushButton(text);
    button->setAutoDefault(true);
    // Before the closing stretch of a centred row, or at the end.
    m_buttonRow->insertWidget(m_buttonRow->count() - (m_centredButtons ? 1 : 0), button);
    m_buttons.push_back(button);
    return button;
}

void FittedBox::setIcon(const QPixmap& picture) {
    if (!m_icon) {
        m_icon = new QLabel;
        static_cast<QHBoxLayout*>(layout()->itemAt(0)->layout())->insertWidget(0, m_icon, 0, Qt::AlignTop);
    }
    m_icon->setPixmap(picture);
    m_icon->setFixedSize(m_icon->sizeHint());
}

void FittedBox::addBelowPrompt(QWidget* widget) {
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, widget);
}

void FittedBox::fitToScreen(int leastTextWidth) {
    QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    m_area = availableScreenArea(over);
    const QRect room = m_area.marginsRemoved(FrameAllowance);

    // What the box needs besides the prompt: across, the margins and the icon;
    // and the width of its other rows (the buttons) with no prompt at all.
    const QMargins margins = layout()->contentsMargins();
    const int beside = margins.left() + margins.right() +
                       (m_icon ? m_icon->width() + std::max(layout()->itemAt(0)->layout()->spacing(), 0) : 0);
    m_text->setFixedSize(0, 0);
    const int bare = freshSizeHint(layout()).width();

    // The prompt at its natural width up to the reading width; the box as
    // wide as its other rows and its title ask; all of it within the area.
    const int textWidth = std::clamp(m_text->naturalWidth(), leastTextWidth, std::max(leastTextWidth, ReadingWidth));
    const int boxWidth = std::min({std::max({textWidth + beside, bare, titleBarNeeds(windowTitle())}), room.width()});
    const int shownWidth = std::max(boxWidth - beside, 1);
    int textHeight = std::max(m_text->heightAt(shownWidth), 1);
    m_text->setFixedSize(shownWidth, textHeight);
    int boxHeight = freshSizeHint(layout()).height();
    // Too tall: the prompt shows what fits and scrolls, the buttons stay in view.
    if (boxHeight > room.height()) {
        textHeight = std::max(textHeight - (boxHeight - room.height()), m_text->fontMetrics().lineSpacing());
        m_text->setFixedSize(shownWidth, textHeight);
        boxHeight = freshSizeHint(layout()).height();
    }
    setFixedSize(boxWidth, boxHeight);
    QRect box(QPoint(), size());
    box.moveCenter(over && over->isVisible() ? over->frameGeometry().center() : room.center());
    setGeometry(box);
    placeInside(FrameAllowance);
}

void FittedBox::placeInside(const QMargins& frame) {
    const QRect room = m_area.marginsRemoved(frame);
    QRect box = geometry();
    box.moveLeft(std::max(room.left(), std::min(box.left(), room.right() + 1 - box.width())));
    box.moveTop(std::max(room.top(), std::min(box.top(), room.bottom() + 1 - box.height())));
    setGeometry(box);
}

void FittedBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once shown, the real window frame is known: a wider one than allowed
    // for moves the box further in.
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    if (!m_area.contains(outer)) placeInside(frame);
}

// ---- The message box ---------------------------------------------------------------------

MsgBoxDialog::MsgBoxDialog(const QString& prompt, int style, const QString& title, QWidget* parent)
    : FittedBox(prompt, title, parent) {
    QStyle::StandardPixmap picture = QStyle::SP_CustomBase;
    switch (style & 0x70) {
    case vbCritical: picture = QStyle::SP_MessageBoxCritical; break;
    case vbQuestion: picture = QStyle::SP_MessageBoxQuestion; break;
    case vbExclamation: picture = QStyle::SP_MessageBoxWarning; break;
    case vbInformation: picture = QStyle::SP_MessageBoxInformation; break;
    default: break;
    }
    if (picture != QStyle::SP_CustomBase) {
        const int size = this->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        setIcon(this->style()->standardIcon(picture, nullptr, this).pixmap(size, size));
    }

    struct Button {
        const char* text;
        int answer;
    };
    // The classic order of each set, from left to right.
    std::vector<Button> buttons;
    switch (style & 0x7) {
    case vbOKCancel: buttons = {{"OK", vbOK}, {"Cancel", vbCancel}}; break;
    case vbAbortRetryIgnore: buttons = {{"&Abort", vbAbort}, {"&Retry", vbRetry}, {"&Ignore", vbIgnore}}; break;
    case vbYesNoCancel: buttons = {{"&Yes", vbYes}, {"&No", vbNo}, {"Cancel", vbCancel}}; break;
    case vbYesNo: buttons = {{"&Yes", vbYes}, {"&No", vbNo}}; break;
    case vbRetryCancel: buttons = {{"&Retry", vbRetry}, {"Cancel", vbCancel}}; break;
    default: buttons = {{"OK", vbOK}}; break;
    }
    for (const Button& b : buttons) {
        QPushButton* button = addButton(QString::fromLatin1(b.text));
        m_choices.push_back({button, b.answer});
        connect(button, &QAbstractButton::clicked, this, [this, answer = b.answer] { choose(answer); });
        if (b.answer == vbCancel) m_escapeAnswer = vbCancel;
    }
    // Esc answers Cancel; on a box with OK alone it answers OK. Yes/No and
    // Abort/Retry/Ignore boxes wait for a button, and show no close box that
    // would do nothing.
    if (buttons.size() == 1) m_escapeAnswer = vbOK;
    if (m_escapeAnswer < 0) setWindowFlags(dialogWindowFlags() & ~Qt::WindowCloseButtonHint);
    // The first button is the default, or the second or third as the style
    // asks; a box without the button asked for keeps its first.
    size_t first = static_cast<size_t>((style >> 8) & 0x3);
    if (first >= m_choices.size()) first = 0;
    auto* defaultButton = static_cast<QPushButton*>(m_choices[first].button);
    defaultButton->setDefault(true);
    defaultButton->setFocus();

    // Ctrl+C copies what is selected of the prompt, or all of it.
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, [this] {
        const QString selected = m_text->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
        QApplication::clipboard()->setText(selected.isEmpty() ? m_text->text() : selected);
    });
    fitToScreen(0);
}

QAbstractButton* MsgBoxDialog::button(int answer) const {
    for (const Choice& c : m_choices)
        if (c.answer == answer) return c.button;
    return nullptr;
}

QAbstractButton* MsgBoxDialog::underlinedButton(const QKeyEvent& key) const {
    // The letter alone, with Shift (the same letter) or with Alt.
    const Qt::KeyboardModifiers others =
        key.modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier);
    if (others != Qt::NoModifier || key.key() < Qt::Key_A || key.key() > Qt::Key_Z) return nullptr;
    for (const Choice& c : m_choices)
        if (c.button->isEnabled() && QKeySequence::mnemonic(c.button->text())[0].key() == key.key()) return c.button;
    return nullptr;
}

bool MsgBoxDialog::event(QEvent* event) {
    // Alt with an underlined letter comes here as a key press too, instead
    // of pressing the button's own shortcut, which answers only after
    // showing the button pressed for a moment.
    if (event->type() == QEvent::ShortcutOverride && underlinedButton(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return FittedBox::event(event);
}

void MsgBoxDialog::keyPressEvent(QKeyEvent* event) {
    if (QAbstractButton* button = underlinedButton(*event)) {
        button->click();
        return;
    }
    FittedBox::keyPressEvent(event);
}

void MsgBoxDialog::reject() {
    if (m_escapeAnswer >= 0) choose(m_escapeAnswer);
}

void MsgBoxDialog::choose(int answer) {
    m_answer = answer;
    done(answer);
}

// ---- The input box -----------------------------------------------------------------------

InputBoxDialog::InputBoxDialog(const QString& prompt, const QString& title, const QString& defaultText,
                               QWidget* parent)
    : FittedBox(prompt, title, parent), m_entry(new QLineEdit), m_ok(addButton(QStringLiteral("OK"))),
      m_cancel(addButton(QStringLiteral("Cancel"))) {
    // The answer comes back whole, however long.
    m_entry->setMaxLength(std::numeric_limits<int>::max());
    m_entry->setText(defaultText);
    m_entry->selectAll();
    addBelowPrompt(m_entry);
    connect(m_ok, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    // Enter in the entry box answers OK.
    m_ok->setDefault(true);
    m_entry->setFocus();
    fitToScreen(InputBoxTextWidth);
}

}  // namespace platform
