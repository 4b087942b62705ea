/*
 * Sizes and places the program's note windows, keeping their measures in twips while Qt works in
 * pixels. A caption becomes rich text by the ampersand rule, and its wrapped height at a chosen
 * width gives the size of the box round the label and of the window round the box. SharedWindow
 * runs Form_Activate as the program shows it; there Theory sets its text, fits the window, centres
 * it and last moves it clear of the menus, each step using the size or place the one before has
 * left.
 */
#include "shell/theory.h"

#include "library/shared.h"
#include "platform/boxes.h"
#include "platform/classic.h"
#include "platform/colour.h"
#include "platform/picturebox.h"
#include "platform/services.h"
#include "shell/mdiform1.h"
#include "shell/sharedwindows.h"
#include "shell/shellstate.h"
#include "shell/subtext.h"
#include "shell/toolbarcommand.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QVariant>
#include <algorithm>

namespace tavimo {

namespace {

constexpr int Twips = platform::TwipsPerPixel;
const char* const TwipsProperty = "tavimoTwipsGeometry";

// Rounds to the nearest pixel. sizeForText measures with the same rounding that placeTwips places
// with, so the text wraps on screen as it was measured.
int toPixels(int twips) { return qRound(static_cast<double>(twips) / Twips); }

QRect toPixels(const QRect& twips) {
    return {toPixels(twips.x()), toPixels(twips.y()), toPixels(twips.width()), toPixels(twips.height())};
}

void paint(QWidget* w, platform::OleColor back, platform::OleColor fore) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, platform::toQColor(back));
    pal.setColor(QPalette::WindowText, platform::toQColor(fore));
    w->setPalette(pal);
    // Without this a child widget lets its parent's background show through, and the window colour
    // set above would not be drawn.
    w->setAutoFillBackground(true);
}

// The label shows rich text, which would read these three characters as markup.
QString escaped(QChar c) {
    switch (c.unicode()) {
    case '<': return QStringLiteral("&lt;");
    case '>': return QStringLiteral("&gt;");
    case '&': return QStringLiteral("&amp;");
    default: return QString(c);
    }
}

// The caption as rich text by the mnemonic rule, blanks and line feeds kept,
// but for those at its end: they would only add empty rows under the last
// line (a note whose last paragraph is empty), and the window round the label
// follows the label's height.
QString mnemonicMarkup(const QString& caption, QString* shown) {
    // Two texts grow side by side, one with markup for the label and one plain for shownText. R&&D
    // shows as R&D, and &File shows as File with its F underlined.
    QString html;
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c != QLatin1Char('&')) {
            html += escaped(c);
            plain += c;
            continue;
        }
        if (i + 1 >= caption.size()) break;  // a closing single ampersand shows nothing
        const QChar next = caption.at(++i);
        if (next == QLatin1Char('&')) {
            html += escaped(next);
        } else {
            html += QStringLiteral("<u>") + escaped(next) + QStringLiteral("</u>");
        }
        plain += next;
    }
    if (shown) *shown = plain;
    // Only the markup is trimmed; the plain text keeps its closing blanks and line feeds.
    qsizetype end = html.size();
    while (end > 0 && html.at(end - 1).isSpace()) --end;
    html.truncate(end);
    return QStringLiteral("<div style=\"white-space:pre-wrap\">") + html + QStringLiteral("</div>");
}

}  // namespace

// ---- Twips placement ----------------------------------------------------------

void placeTwips(QWidget* control, const QRect& twips) {
    const QRect px = toPixels(twips);
    control->setGeometry(px);
    // Rounding to pixels loses the exact twips, so both rectangles are kept for twipsGeometry.
    control->setProperty(TwipsProperty, QVariant::fromValue(QPair<QRect, QRect>(twips, px)));
}

QRect twipsGeometry(const QWidget* control) {
    const QVariant kept = control->property(TwipsProperty);
    if (kept.isValid()) {
        const auto [twips, px] = kept.value<QPair<QRect, QRect>>();
        // Unchanged pixels give back the exact twips asked for. After any other move or resize the
        // kept pair is out of date, and the pixels are converted instead.
        if (px == control->geometry()) return twips;  // nobody moved it since
    }
    const QRect g = control->geometry();
    return {g.x() * Twips, g.y() * Twips, g.width() * Twips, g.height() * Twips};
}

// ---- The main window ----------------------------------------------------------

QRect mainWindowTwips() {
    if (MDIForm1* main = mainForm()) {
        // The frame of a maximized window can reach past the screen's edge, so its origin is then
        // taken from the work area.
        const QPoint origin = main->isMaximized() && main->screen()
                                  ? main->screen()->availableGeometry().topLeft()
                                  : main->frameGeometry().topLeft();
        return {origin.x() * Twips, origin.y() * Twips, main->Width(), main->Height()};
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->availableGeometry();
    return {area.x() * Twips, area.y() * Twips, area.width() * Twips, area.height() * Twips};
}

void centreOverMainWindow(platform::Form& window) {
    const QRect main = mainWindowTwips();
    // Half the difference in size: a main height of 9000 and a window height of 5000 put the top
    // 2000 below the main window's. A larger window gets a negative offset.
    const int top = main.y() + platform::CLng((main.height() - window.Height()) / 2.0);
    const int left = main.x() + platform::CLng((main.width() - window.Width()) / 2.0);
    window.Move(left, top);
}

// ---- SharedWindow -----------------------------------------------------------------

SharedWindow::SharedWindow(const QString& name) : platform::Form(platform::dialogParent()) {
    setObjectName(name);
    setMdiChild(false);
    // A caption bar without buttons; a tool window has no task-bar entry.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void SharedWindow::setOuterSize(int width, int height) { placeOuter(Left(), Top(), width, height); }

void SharedWindow::placeOuter(int left, int top, int width, int height) {
    // The fixed size first, then the place with that size.
    setFixedSize(width / Twips, height / Twips);
    // Qt holds a widget to its fixed size, so the old limit must be replaced before this call asks
    // for a new size.
    Move(left, top, width, height);
}

void SharedWindow::resizeInPlace(int width, int height) {
    // The window system may report the window's place and size some time
    // after the program has asked for them; already given that size, the
    // window is left alone, so that a late report never takes it back to
    // where it stood before.
    if (width == Width() && height == Height()) return;
    // Where the window stands now: the student may have moved it.
    const QPoint placed(Left() / Twips, Top() / Twips);
    // geometry leaves out the frame, so Left and Top stand for the corner inside it. They are
    // brought up to date first because setOuterSize places the window by them.
    if (geometry().topLeft() != placed) Move(geometry().x() * Twips, geometry().y() * Twips);
    setOuterSize(width, height);
}

void SharedWindow::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, such as a restore after minimizing, and
    // must not lay the window out again.
    if (!event->spontaneous() && isLoaded()) Form_Activate();
    platform::Form::showEvent(event);
}

void SharedWindow::keepClearOfTheMenus() {
    const QRect area = windowWorkArea(this);  // pixels
    if (area.isEmpty()) return;
    const QMargins frame = platform::windowFrame(*this);
    const int outerHeight = Height() / Twips + frame.top() + frame.bottom();
    const int frameTop = Top() / Twips - frame.top();
    // bottom is the last row inside the area, hence the 1: an area from 100 that is 600 high has
    // its bottom at 699, and the window may end at 700.
    if (frameTop >= area.top() && frameTop + outerHeight <= area.bottom() + 1) return;
    // In that area a window 400 high goes to 100 + 100 = 200. One taller than the area starts at
    // its top, so the title bar stays in view.
    const int top = area.top() + std::max(0, (area.height() - outerHeight) / 2);
    Move(Left(), (top + frame.top()) * Twips);
}

// ---- MnemonicLabel ------------------------------------------------------------------

MnemonicLabel::MnemonicLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setText(mnemonicMarkup(QString(), nullptr));
}

void MnemonicLabel::setCaption(const QString& caption) {
    m_caption = caption;
    setText(mnemonicMarkup(caption, nullptr));
}

QString MnemonicLabel::shownText() const {
    QString shown;
    mnemonicMarkup(m_caption, &shown);
    return shown;
}

// ---- NoteWindow ---------------------------------------------------------------------

namespace {
struct NoteLayout {
    int labelWidth;
    double points;
};
// At full width the window is 7935 + 250 + 300 = 8485 twips wide, or 10550 with the large notes.
constexpr NoteLayout StandardNotes{7935, 10};
constexpr NoteLayout LargeNotes{10000, 14};
constexpr int NoteMargin = 120;     // box in window, label in box
constexpr int BoxExtraWidth = 250;  // box width over label width
constexpr int BoxExtraHeight = 400;
constexpr int WindowExtraWidth = 300;  // window width over box width
constexpr int WindowExtraHeight = 700;
}  // namespace

NoteWindow::NoteWindow(const QString& name, const QString& caption, const QString& labelName)
    : SharedWindow(name) {
    setCaption(caption);

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    paint(Picture1, platform::rgb(255, 255, 255), platform::rgb(0, 0, 0));

    m_label = new MnemonicLabel(Picture1);
    m_label->setObjectName(labelName);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(StandardNotes.points);
    m_label->setFont(font);
    paint(m_label, platform::SystemWindowBackground, platform::SystemWindowText);

    // Starting sizes only; layOutText replaces both once there is text to fit.
    placeTwips(Picture1, {NoteMargin, NoteMargin, StandardNotes.labelWidth + BoxExtraWidth, 1000});
    placeTwips(m_label, {NoteMargin, NoteMargin, StandardNotes.labelWidth, 600});
}

void NoteWindow::fitToText() { fitToText(1); }

// Also gives the label the type size of the zoom step, so it must run before the text is measured.
// A share of 0.5 of 7935 gives 3967, the fraction cut off.
int NoteWindow::labelWidthFor(double share) {
    const NoteLayout& layout = FontIncrement >= 1 ? LargeNotes : StandardNotes;
    QFont font = m_label->font();
    if (font.pointSizeF() != layout.points) {
        font.setPointSizeF(layout.points);
        m_label->setFont(font);
    }
    return static_cast<int>(layout.labelWidth * share);
}

QSize NoteWindow::sizeForText(double share) {
    const int labelWidth = labelWidthFor(share);
    // The label's height follows its wrapped text at its width.
    int heightPx = m_label->heightForWidth(toPixels(labelWidth));
    // A negative height means the label has none that depends on its width.
    if (heightPx < 0) heightPx = m_label->sizeHint().height();
    return {labelWidth + BoxExtraWidth + WindowExtraWidth, heightPx * Twips + BoxExtraHeight + WindowExtraHeight};
}

// Works inwards from the outer size to the box and the label. The window's own size is left to the
// caller, which either keeps its place or gives it a new one.
QSize NoteWindow::layOutText(double share) {
    const QSize outer = sizeForText(share);
    const int labelWidth = labelWidthFor(share);
    const int boxWidth = outer.width() - WindowExtraWidth;
    const int boxHeight = outer.height() - WindowExtraHeight;
    placeTwips(m_label, {NoteMargin, NoteMargin, labelWidth, boxHeight - BoxExtraHeight});
    placeTwips(Picture1, {NoteMargin, NoteMargin, boxWidth, boxHeight});
    return outer;
}

void NoteWindow::fitToText(double share) {
    const QSize outer = layOutText(share);
    resizeInPlace(outer.width(), outer.height());
}

void NoteWindow::fitToTextAt(double share, const QPoint& topLeft) {
    const QSize outer = layOutText(share);
    placeOuter(topLeft.x(), topLeft.y(), outer.width(), outer.height());
}

// ---- Theory -------------------------------------------------------------------------

Theory::Theory() : NoteWindow(QStringLiteral("Theory"), QStringLiteral("Topic Theory."), QStringLiteral("Theorylabel")) {
    // A second name for the base class's label, not another widget.
    Theorylabel = m_label;
}

void Theory::Form_Load() {
    countNonTopicForm(this);
    registerSharedForm<Theory>(QStringLiteral("Theory"));
}

// The order matters: the height comes from the caption, the centring needs the final size, and
// keepClearOfTheMenus may then overrule the centred height.
void Theory::Form_Activate() {
    CopySource = CopyTopicNotes;
    Theorylabel->setCaption(TheoryText1 + ParagraphBreak + TheoryText2 + ParagraphBreak + TheoryText3 +
                            ParagraphBreak + TheoryText4);
    fitToText();
    centreOverMainWindow(*this);
    keepClearOfTheMenus();
}

// The copy source is reset only while it still names the topic notes, so a choice made elsewhere
// since then is kept.
void Theory::Form_Unload() {
    // The next Copy must not take the text of a window that is gone.
    if (CopySource == CopyTopicNotes) CopySource = CopyTopicPicture;
    uncountNonTopicForm(this);
}

}  // namespace tavimo
