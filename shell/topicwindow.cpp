/*
 * Takes a topic window from its events to a drawn page. The constructor builds the controls and
 * connects them; Form_Load ends in Proc_1, which sets up the sub-topic and then calls results() to
 * draw it. A value button opens the keypad, what the keypad writes comes back through
 * InputLabel_Change, and that path and the action buttons can lead to results() again. The drawing
 * globals (CurrentForm, CurrentPicture, DrawXOffset, DrawYScale) are shared between windows, so
 * handlers open a platform::WindowEntry, whose hooks swap this window's values in and out. Many
 * steps run in an ignoreErrors of their own, so that an error ends that step and not the event.
 */
#include "shell/topicwindow.h"
#include "shell/entryrules.h"

#include "library/shared.h"
#include "library/text.h"
#include "platform/colour.h"
#include "platform/randomreplay.h"
#include "platform/runtimeerror.h"
#include "platform/windowentry.h"
#include "shell/calcform.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/theory.h"
#include "shell/valueentry.h"
#include "shell/wholevaluelabel.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace tavimo {

using platform::ignoreErrors;

namespace {

// Integer division: a measure that is no multiple of TwipsPerPixel is cut towards zero.
constexpr int px(int twips) { return twips / platform::TwipsPerPixel; }

// How long a value button's click waits for its window to become active.
constexpr int ActivationWaitMs = 400;

// Places in the button panel (pixels): value buttons on the upper row, their
// labels under them, 96 pixels apart; action buttons on the right.
constexpr int ButtonWidth = px(1455);
constexpr int ButtonHeight = px(375);
constexpr int UpperRow = px(120);
constexpr int LowerRow = px(600);
constexpr int FirstValueX = px(120);
// The step is 15 twips less than ButtonWidth, so neighbouring buttons overlap slightly. Four value
// columns end at 120 + 3 * 1440 + 1455 = 5895 twips, just short of the leftmost action button of
// the right-to-left layout at 6120; a fifth would start at 5880 and reach into it.
constexpr int ValueStep = px(1440);
constexpr QPoint RightToLeftTriggers[] = {{px(9000), LowerRow}, {px(7560), LowerRow}, {px(6120), LowerRow}};
constexpr QPoint LeftToRightTriggers[] = {{px(7560), LowerRow}, {px(9000), LowerRow}, {px(9000), UpperRow}};

QFont controlFont() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    return f;
}

// Sets both palette roles because push buttons take their colour from Button and labels and forms
// from Window. Without autoFillBackground a plain child widget would show its parent through.
void paintBackground(QWidget* w, platform::OleColor colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Button, platform::toQColor(colour));
    pal.setColor(QPalette::Window, platform::toQColor(colour));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// ---- Each window's own drawing state ---------------------------------------------
//
// The drawing globals belong to the window whose code runs: every entry into a
// topic window (its events, ticks, clicks, keys, results) takes up the state
// the window left at the end of its last entry, so nothing it draws depends on
// which window drew before it.

struct DrawingState {
    // Guarded pointers: a form or picture destroyed while its state is stored reads as null
    // instead of dangling.
    QPointer<platform::Form> form;
    QPointer<platform::PictureBox> picture;
    std::int16_t xOffset = 0;
    float yScale = 1;
    platform::WindowEntry::Kind entry = platform::WindowEntry::Interactive;  // the entry that found this state
};

struct WindowDrawing {
    TopicWindow* window = nullptr;
    DrawingState own;                      // as the window's last entry left it
    // Used as a stack: enterTopicWindow pushes and leaveTopicWindow pops, so nested entries unwind
    // in reverse order.
    std::vector<DrawingState> enteredFrom;  // what each running entry found
    // The random numbers of the page: the generator and clock as its last
    // drawing after an action found them. A redraw draws with them again, so
    // that sample data stays until the student asks for new data.
    std::shared_ptr<const platform::RandomMoment> pageRandom;
};

// Holds the windows registered by keepOwnDrawingState, keyed by address. References to its
// elements stay valid while other windows register, because unordered_map does not move elements
// on insertion.
std::unordered_map<const QObject*, WindowDrawing>& drawingStates() {
    static std::unordered_map<const QObject*, WindowDrawing> states;
    return states;
}

DrawingState currentDrawingState() { return {CurrentForm, CurrentPicture, DrawXOffset, DrawYScale}; }

// Saves the globals as the entry found them, then loads the window's own. Returns false for a form
// that was not registered, such as a window without a title. CurrentForm is switched for a
// Background entry alone; for the other kinds it is left to the handler.
bool enterTopicWindow(platform::Form& form, platform::WindowEntry::Kind kind) {
    const auto found = drawingStates().find(&form);
    if (found == drawingStates().end()) return false;
    WindowDrawing& d = found->second;
    DrawingState before = currentDrawingState();
    before.entry = kind;
    d.enteredFrom.push_back(before);
    if (kind == platform::WindowEntry::Background) CurrentForm = d.window;
    CurrentPicture = d.own.picture ? d.own.picture.data() : d.window->Picture1;
    DrawXOffset = d.own.xOffset;
    DrawYScale = d.own.yScale;
    return true;
}

// Stores the globals as the window's own state in either case; handBack decides only whether the
// state found at entry returns to the globals. The stack is popped before that test, so it stays
// in step with the entries.
void leaveTopicWindow(platform::Form& form, bool handBack) {
    const auto found = drawingStates().find(&form);
    if (found == drawingStates().end()) return;
    WindowDrawing& d = found->second;
    d.own = currentDrawingState();
    // A surface of another window (a shared one drawn on) is not this window's to keep.
    if (platform::formOf(d.own.picture) != d.window) d.own.picture = d.window->Picture1;
    if (d.enteredFrom.empty()) return;
    const DrawingState before = d.enteredFrom.back();
    d.enteredFrom.pop_back();
    if (!handBack) return;
    // Mirrors enterTopicWindow: the form is put back only where the entry had replaced it.
    if (before.entry == platform::WindowEntry::Background) CurrentForm = before.form;
    CurrentPicture = before.picture;
    DrawXOffset = before.xOffset;
    DrawYScale = before.yScale;
}

// The random numbers a drawing of the window's page draws from: fresh within
// an action (a click, key, entry, opening or tick), the kept ones for a redraw.
std::optional<platform::RandomReplay> randomNumbersOfPage(const TopicWindow& w) {
    const auto found = drawingStates().find(&w);
    if (found == drawingStates().end()) return std::nullopt;
    WindowDrawing& d = found->second;
    // The whole stack is searched, not just its top. A click that leads to results() has an
    // Interactive entry beneath the Redraw one, so it counts as an action and gets fresh numbers;
    // a resize on its own has only Redraw entries and keeps the old ones.
    const bool action = std::any_of(d.enteredFrom.begin(), d.enteredFrom.end(), [](const DrawingState& s) {
        return s.entry != platform::WindowEntry::Redraw;
    });
    // The first drawing has no kept moment yet, so it takes one even if it is a redraw.
    if (action || !d.pageRandom) {
        // The clock stands still for the drawing, as it will for its redraws.
        d.pageRandom = platform::takeRandomMoment();
        return std::optional<platform::RandomReplay>(std::in_place, d.pageRandom, platform::RandomReplay::GoOn);
    }
    return std::optional<platform::RandomReplay>(std::in_place, d.pageRandom);
}

// An action that draws over the page from the random service: a redraw draws
// the page with the numbers (and the clock) the action found.
std::optional<platform::RandomReplay> keepRandomNumbersOfAction(const TopicWindow& w) {
    const auto found = drawingStates().find(&w);
    if (found == drawingStates().end()) return std::nullopt;
    // Taken before the action runs, so it matters when triggerAction returns false and its drawing
    // stays on the page. If the action asks for a redraw, results() runs inside the same click and
    // replaces this moment with a newer one.
    found->second.pageRandom = platform::takeRandomMoment();
    return std::optional<platform::RandomReplay>(std::in_place, found->second.pageRandom,
                                                 platform::RandomReplay::GoOn);
}

// A window keeps its state from now on; until its first entry ends, the state
// is what its drawing leaves.
void keepOwnDrawingState(TopicWindow& w) {
    // The static initialiser installs the hooks once for the program, when the first titled window
    // is built.
    static const bool hooked = [] {
        platform::setWindowEntryHooks({&enterTopicWindow, &leaveTopicWindow});
        return true;
    }();
    (void)hooked;
    const TopicFrameOptions& o = w.frameOptions();
    WindowDrawing d;
    d.window = &w;
    d.own.picture = w.Picture1;
    // Without xOffsetAfterPage the offset is whatever a page leaves, and no page has drawn yet, so
    // the option's drawing offset stands in.
    d.own.xOffset = o.xOffsetAfterPage.value_or(o.drawXOffset);
    d.own.yScale = o.yScaleAfterPage;
    drawingStates()[&w] = d;
    // The key is captured beforehand as a bare QObject address: destroyed is emitted from the
    // QObject destructor, when the TopicWindow part is already gone, so the handler may compare
    // the address but not use the window.
    QObject::connect(&w, &QObject::destroyed, [key = static_cast<const QObject*>(&w)] { drawingStates().erase(key); });
}

}  // namespace

// Declared noreturn: the control accessors below use their index straight after calling it, so
// every branch has to throw, the platform's raiseError in the default case included.
void raiseShellError(int number) {
    switch (number) {
    case shellerr::ObjectNotSet:
        throw platform::RuntimeError(number, QStringLiteral("Object variable or With block variable not set"));
    case shellerr::NoSuchControl:
        throw platform::RuntimeError(number, QStringLiteral("Control array element doesn't exist"));
    case shellerr::NotSupported:
        throw platform::RuntimeError(number, QStringLiteral("Object doesn't support this property or method"));
    default: platform::raiseError(number);
    }
}

// An empty title clears m_frameEvents. The buttons and Picture1 then stay unconnected and no
// drawing state is registered, but the controls all exist, so the accessors and protocol
// operations still work.
TopicWindow::TopicWindow(const QString& name, std::int16_t slot, const TopicFrameOptions& options)
    : TopicSlot(slot), m_options(options), m_frameEvents(!options.title.isEmpty()) {
    setObjectName(name);
    setFixedBorder(true);
    setMinMaxButtons(false);
    paintBackground(this, platform::SystemButtonFace);
    setFont(controlFont());

    Picture1 = new platform::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(px(120), px(120), px(10575), px(6135));
    Picture1->setBackColor(platform::rgb(255, 255, 255));

    Calcbox = new platform::PictureBox(this);
    Calcbox->setObjectName(QStringLiteral("Calcbox"));
    Calcbox->setGeometry(0, 0, px(6255), px(5190));
    Calcbox->setBackColor(platform::rgb(255, 255, 192));
    Calcbox->hide();
    if (m_frameEvents) connect(Picture1, &platform::PictureBox::Click, this, [this] { Picture1_Click(); });

    Panel3D1 = new Panel3D(this);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    // The panel starts 105 twips below Picture1, which ends at 120 + 6135 = 6255, and itself ends
    // at 7455, inside DesignHeight.
    Panel3D1->setGeometry(px(120), px(6360), px(10575), px(1095));
    Panel3D1->setVisible(options.buttonPanel);

    for (int i = 0; i < options.valueButtons; ++i) {
        const int x = FirstValueX + i * ValueStep;
        auto* button = new QPushButton(Panel3D1);
        button->setObjectName(QStringLiteral("SelectButton(%1)").arg(i));
        button->setGeometry(x, UpperRow, ButtonWidth, ButtonHeight);
        paintBackground(button, platform::SystemWindowBackground);
        // Tab reaches the button but a mouse click does not move the focus to it.
        button->setFocusPolicy(Qt::TabFocus);
        m_selectButtons.push_back(button);
        if (m_frameEvents)
            connect(button, &QPushButton::clicked, this, [this, i] {
                platform::WindowEntry entry(this);
                valueButtonClicked(i);
            });

        auto* label = new WholeValueLabel(Panel3D1);
        label->setObjectName(QStringLiteral("InputLabel(%1)").arg(i));
        label->setGeometry(x, LowerRow, ButtonWidth, ButtonHeight);
        label->setTextFormat(Qt::PlainText);
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        paintBackground(label, platform::rgb(128, 255, 255));
        label->hide();
        m_inputLabels.push_back(label);
        // Connected even without a title; InputLabel_Change tests m_frameEvents itself.
        OnLabelCaptionChange(label, this, [this, i] { InputLabel_Change(i); });
    }

    const QPoint* places = options.triggerLayout == TopicFrameOptions::TriggerLayout::RightToLeft
                               ? RightToLeftTriggers
                               : LeftToRightTriggers;
    for (int i = 0; i < options.triggers; ++i) {
        auto* button = new QPushButton(Panel3D1);
        button->setObjectName(QStringLiteral("Trigger(%1)").arg(i));
        // From the fourth button on, places run along the lower row from the left: i = 3 lands at
        // FirstValueX and i = 4 one ValueStep further. Those are the places of InputLabel(0) and
        // InputLabel(1), so such a window needs those columns free.
        const QPoint at = i < 3 ? places[i] : QPoint(FirstValueX + (i - 3) * ValueStep, LowerRow);
        button->setGeometry(at.x(), at.y(), ButtonWidth, ButtonHeight);
        paintBackground(button, platform::SystemWindowBackground);
        button->setFocusPolicy(Qt::TabFocus);
        m_triggers.push_back(button);
        if (m_frameEvents)
            connect(button, &QPushButton::clicked, this, [this, i] {
                platform::WindowEntry entry(this);
                Trigger_Click(i);
            });
    }

    SSPanel1 = new Panel3D(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setGeometry(0, 0, px(1215), px(1095));

    if (options.pulseTimers) {
        Timer1 = new platform::Timer(this);
        Timer2 = new platform::Timer(this);
        Timer1->setObjectName(QStringLiteral("Timer1"));
        Timer2->setObjectName(QStringLiteral("Timer2"));
        Timer1->setEnabled(false);
        Timer2->setEnabled(false);
        Timer1->setInterval(Timer1Interval);
        Timer2->setInterval(Timer2Interval);
    }

    // Has to follow the creation of Picture1, whose pointer becomes the window's first
    // CurrentPicture.
    if (m_frameEvents) keepOwnDrawingState(*this);

    Move(0, 0, DesignWidth, DesignHeight);
}

QPushButton& TopicWindow::SelectButton(int index) const {
    // raiseShellError throws, so the access below is reached only with a valid index. Callers that
    // can do without the control wrap the call in ignoreErrors.
    if (index < 0 || index >= SelectButtonCount()) raiseShellError(shellerr::NoSuchControl);
    return *m_selectButtons[static_cast<size_t>(index)];
}

QLabel& TopicWindow::InputLabel(int index) const {
    if (index < 0 || index >= static_cast<int>(m_inputLabels.size()))
        raiseShellError(shellerr::NoSuchControl);
    return *m_inputLabels[static_cast<size_t>(index)];
}

QPushButton& TopicWindow::Trigger(int index) const {
    if (index < 0 || index >= TriggerCount()) raiseShellError(shellerr::NoSuchControl);
    return *m_triggers[static_cast<size_t>(index)];
}

// Callers start from sub = -1 and read this inside ignoreErrors, so a failing lookup passes -1 on
// to the hooks, which must accept it as a number without a page.
int TopicWindow::currentSubTopic() const { return SubTopic[TopicSlot]; }

// ---- The topic protocol -----------------------------------------------------

void TopicWindow::Proc_1() {
    platform::WindowEntry entry(this);
    show();
    CurrentForm = this;
    int sub = -1;
    ignoreErrors([&] { sub = currentSubTopic(); });
    // The defaults come before setUpSubTopic and results(), which may write or draw the values set
    // here.
    ignoreErrors([&] { restoreDefaults(); });
    ignoreErrors([&] {
        CurrentPicture = Picture1;
        if (m_options.proc1ResetsXOffset) DrawXOffset = 0;
    });
    NotesEnabled = PrintEnabled = CopyEnabled = -1;
    // Kept apart from the graph flag: if offersCalculations raises, CalcEnabled keeps its previous
    // value and GraphEnabled is still worked out.
    ignoreErrors([&] { CalcEnabled = platform::toFlag(offersCalculations(sub)); });
    ignoreErrors([&] { GraphEnabled = platform::toFlag(offersGraph(sub)); });
    ignoreErrors([&] { setUpSubTopic(sub); });
    // Saved first, because the next step hands the mask stored at this slot to ActivateTopic. It
    // also has to follow the flags above and setUpSubTopic, which may change them.
    ignoreErrors([&] { SaveToolbarMask(TopicSlot); });
    ignoreErrors([&] { ActivateTopic(static_cast<std::int16_t>(ToolbarMask[TopicSlot])); });
    if (m_options.proc1ShowsValueButtons && SelectButtonCount() > 0)
        ignoreErrors([&] { ShowValueButtons(static_cast<std::int16_t>(SelectButtonCount())); });
    ignoreErrors([&] { results(); });
}

namespace {
// The hourglass while a page draws, put back however the drawing ends.
struct BusyPointer {
    // Qt stacks override cursors, so each set needs exactly one restore. Copying is deleted
    // because a copy would restore a second time.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};
}  // namespace

void TopicWindow::results() {
    platform::WindowEntry entry(this, platform::WindowEntry::Redraw);
    // A named local, so that the replay covers the whole function and not just this statement.
    const std::optional<platform::RandomReplay> sameNumbers = randomNumbersOfPage(*this);
    if (m_options.clearsCalcbox) {
        CurrentPicture = Calcbox;
        Calcbox->Cls();
    }
    CurrentPicture = Picture1;
    Picture1->Cls();
    int sub = -1;
    ignoreErrors([&] { sub = currentSubTopic(); });
    // Set before the page is asked for its own offset, so that these values stand if pageXOffset
    // raises.
    DrawXOffset = m_options.drawXOffset;
    DrawYScale = m_options.drawYScale;
    // While the page draws, a caption it writes into a value label counts as an entry:
    // InputLabel_Change takes the value and by default calls results() again. That inner run ends
    // with the flag at -1, so later captions of the outer drawing are ignored.
    SuppressLabelChange = 0;
    {
        BusyPointer busy;
        ignoreErrors([&] {
            DrawXOffset = pageXOffset(sub);
            drawPage(sub);
        });
        // Outside ignoreErrors, so the values are put back even when the page stopped halfway.
        // With no xOffsetAfterPage the page's own offset stays, and leaveTopicWindow keeps it for
        // the next entry.
        if (m_options.xOffsetAfterPage) DrawXOffset = *m_options.xOffsetAfterPage;
        DrawYScale = m_options.yScaleAfterPage;
        CurrentForm = this;
        CurrentPicture = Picture1;
    }
    // isHidden() asks whether the panel itself was hidden. isVisible() would also be false while
    // the window is not on screen, and the caption strip would then be lost.
    if (!Panel3D1->isHidden()) {
        SSPanel1->setCaption(Caption());
        SSPanel1->setVisible(true);
    } else {
        SSPanel1->setVisible(false);
    }
    SuppressLabelChange = -1;
}

void TopicWindow::TheoryButton() {
    platform::WindowEntry entry(this, platform::WindowEntry::Redraw);
    CurrentForm = this;
    ignoreErrors([&] { platform::instance<Theory>().setCaption(Caption()); });
    // Emptied first because setNotes skips null paragraphs; otherwise a shorter note would keep
    // the last paragraphs of the previous one.
    TheoryText1.clear();
    TheoryText2.clear();
    TheoryText3.clear();
    TheoryText4.clear();
    ignoreErrors([&] { fillNotes(currentSubTopic()); });
}

namespace {
QString* const NoteTexts[] = {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4};
}  // namespace

QString TopicWindow::latin1Note(const char* paragraph) { return QString::fromLatin1(paragraph); }

QString TopicWindow::utf8Note(const char* paragraph) { return QString::fromUtf8(paragraph); }

// Writes through NoteTexts without a bound check, so count must not pass 4; the setNotes templates
// enforce this at compile time.
void TopicWindow::setNoteTexts(const char* const* paragraphs, int count, QString (*decode)(const char*)) {
    for (int i = 0; i < count; ++i) {
        if (paragraphs[i]) *NoteTexts[i] = decode(paragraphs[i]);
    }
}

void TopicWindow::setNotes(const char16_t* const (&paragraphs)[4]) {
    for (int i = 0; i < 4; ++i) {
        if (paragraphs[i]) *NoteTexts[i] = QString::fromUtf16(paragraphs[i]);
    }
}

// ---- Events -------------------------------------------------------------------

void TopicWindow::Form_Load() {
    if (!m_frameEvents) return;
    platform::WindowEntry entry(this);
    // Set before loadWindow and Proc_1, since setPageCaption builds every caption from it.
    WindowTitle = m_options.title;
    // Captions that loadWindow writes into the value labels are starting values, not entries.
    SuppressLabelChange = -1;
    if (Timer1) Timer1->setEnabled(false);
    if (Timer2) Timer2->setEnabled(false);
    ignoreErrors([&] { loadWindow(); });
    Proc_1();
}

void TopicWindow::Form_Activate() {
    if (!m_frameEvents) return;
    // Entered as a Redraw, so a page drawn during an activation repeats its sample data instead of
    // drawing new numbers.
    platform::WindowEntry entry(this, platform::WindowEntry::Redraw);
    UnitStyle = 0;
    CurrentForm = this;
    ignoreErrors([&] { ActivateTopic(static_cast<std::int16_t>(ToolbarMask[TopicSlot])); });
    activated();
}

void TopicWindow::Form_Deactivate() {
    if (!m_frameEvents) return;
    platform::WindowEntry entry(this, platform::WindowEntry::Redraw);
    // Timers stop before deactivated() runs, so the hook finds no pulse running.
    if (Timer1) Timer1->setEnabled(false);
    if (Timer2) Timer2->setEnabled(false);
    deactivated();
}

void TopicWindow::Form_Resize() {
    if (!m_frameEvents) return;
    platform::WindowEntry entry(this, platform::WindowEntry::Redraw);
    CurrentForm = this;
    // Layout comes first because results() draws on surfaces that must already have their new
    // size.
    LayoutTopicForm();
    results();
}

bool TopicWindow::Form_QueryUnload(int /*unloadMode*/) {
    if (!m_frameEvents) return false;
    HideToolbarIfNoTopic();
    return false;
}

void TopicWindow::Picture1_Click() {
    platform::WindowEntry entry(this);
    // Two separate steps, so that failing to hide the notes does not keep the calculations window
    // open.
    ignoreErrors([] { platform::instance<Theory>().hide(); });
    ignoreErrors([] { platform::instance<CalcForm>().hide(); });
}

void TopicWindow::SelectButton_Click(int index) {
    platform::WindowEntry entry(this);
    CurrentForm = this;
    CurrentPicture = Picture1;
    // Label changes are ignored while the keypad is being set up; the last line lets them through
    // again for what the keypad writes.
    SuppressLabelChange = -1;
    // If the label does not exist, CurrentLabel stays on the previous one and the remaining steps
    // go on.
    ignoreErrors([&] { CurrentLabel = &InputLabel(index); });
    ignoreErrors([] { platform::instance<CalcForm>().hide(); });
    // Asks only for a notes window that is already loaded, so a click does not create one.
    if (Theory* notes = platform::loadedInstance<Theory>(); notes && notes->isShown()) notes->frame()->raise();
    ignoreErrors([&] {
        if (std::optional<QString> heading = valueHeading(currentSubTopic(), index)) InputHeading = *heading;
    });
    ShowInputPad(InputHeading, static_cast<std::int16_t>(index));
    int sub = -1;
    ignoreErrors([&] { sub = currentSubTopic(); });
    // The preview function can outlive the window, hence the guarded pointer; once the window is
    // gone the keypad's own text is shown. The sub-topic is fixed here, so the preview answers for
    // the page on which the keypad was opened.
    SetKeypadBoxCaption([window = QPointer<TopicWindow>(this), sub, index](const QString& entry, const QString& written) {
        return window ? window->enteredCaption(sub, index, entry, written) : std::optional<QString>(written);
    });
    SuppressLabelChange = 0;
}

void TopicWindow::valueButtonClicked(int index) {
    // While another window of the program is active (the notes window), the
    // click also makes the main window active, and that activation closes the
    // keypad when it comes after it opened. As on the original platform, the
    // window becomes active first (closing the notes) and then takes the click.
    QWindow* own = window()->windowHandle();
    QWindow* active = QGuiApplication::focusWindow();
    // The click is taken at once when the window is already active, has no native window yet, or
    // no window of this program has the focus.
    if (!own || !active || active == own) {
        SelectButton_Click(index);
        return;
    }
    const bool waiting = m_clickAfterActivation.has_value();
    // The latest click wins: pressing button 1 and then button 2 during the wait leads to a single
    // SelectButton_Click(2). The timer and the connection are already running then, so the second
    // click returns below.
    m_clickAfterActivation = index;  // a second click while waiting counts once
    if (waiting) return;
    if (!m_activationTimer) {
        // A window manager that does not activate the window gets the click all the same.
        m_activationTimer = new QTimer(this);
        m_activationTimer->setSingleShot(true);
        m_activationTimer->setInterval(ActivationWaitMs);
        connect(m_activationTimer, &QTimer::timeout, this, [this] { takeClickAfterActivation(); });
    }
    // Connected, and the timer started, before activateWindow() is called, so that an activation
    // arriving at once is not missed. Whichever comes first, focus or timeout, takes the click.
    m_activationWait = connect(qApp, &QGuiApplication::focusWindowChanged, this, [this, own](QWindow* now) {
        if (now == own) takeClickAfterActivation();
    });
    m_activationTimer->start();
    window()->activateWindow();
}

void TopicWindow::takeClickAfterActivation() {
    // Ends both ways of waiting, so the other one cannot deliver the click again. The index is
    // emptied before SelectButton_Click runs, so a call that comes back here finds nothing
    // pending.
    disconnect(m_activationWait);
    m_activationTimer->stop();
    if (const std::optional<int> pending = std::exchange(m_clickAfterActivation, std::nullopt))
        SelectButton_Click(*pending);
}

std::optional<QString> TopicWindow::enteredCaption(int subTopic, int index, const QString& entry,
                                                   const QString& written) {
    // The state is captured before the trial changes it. An empty function means that the page
    // does not keep its state, so takeEnteredValue must not be tried on it and the keypad's text
    // is returned as written.
    const std::function<void()> putBack = keptEntryState(subTopic);
    if (!putBack) return written;
    // A trial leaves the program as it found it.
    platform::WindowEntry trial(this, platform::WindowEntry::Background);
    const std::optional<QString> shown = TrialCaption(entry, written, [&] { takeEnteredValue(subTopic, index); });
    putBack();
    return shown;
}

void TopicWindow::InputLabel_Change(int index) {
    platform::WindowEntry entry(this);
    if (!m_frameEvents || SuppressLabelChange != 0) return;
    int sub = -1;
    ignoreErrors([&] { sub = currentSubTopic(); });
    // A refusal shows as a change in this count: 4 before and 5 after means that the entry was
    // refused and the page is not redrawn. An error raised without a refusal leaves the count
    // alone, and the redraw still follows.
    const unsigned refused = RefusedEntryCount();
    ignoreErrors([&] { takeEnteredValue(sub, index); });
    // A refused entry changed nothing, and nothing is worked from it.
    if (RefusedEntryCount() != refused) return;
    redrawAfterEntry(sub, index);
}

void TopicWindow::Trigger_Click(int index) {
    platform::WindowEntry entry(this);
    CurrentForm = this;
    if (m_options.triggerSetsPicture) CurrentPicture = Picture1;
    // Stays true if triggerAction raises, so a failed action still ends in a fresh page.
    bool redraw = true;
    {
        // The inner block ends this replay before results() begins its own.
        const std::optional<platform::RandomReplay> numbers = keepRandomNumbersOfAction(*this);
        ignoreErrors([&] { redraw = triggerAction(currentSubTopic(), index); });
    }
    if (redraw) results();
}

// ---- Helpers for the pages -----------------------------------------------------

void TopicWindow::setPageCaption(const QString& pageTitle) {
    setCaption(WindowTitle + QStringLiteral(":   ") + pageTitle);
}

void TopicWindow::drawWorkedSheet(int height, const std::function<void()>& sheet) {
    // A sheet widened last time gives its drawing scale back first.
    if (m_sheetScaleWidth) Calcbox->setScaleWidth(*std::exchange(m_sheetScaleWidth, std::nullopt));
    ignoreErrors([&] { Calcbox->resize(Calcbox->width(), height); });
    CurrentPicture = Calcbox;
    DrawXOffset = 0;
    ignoreErrors([] { SizeCalcbox(); });
    DrawYScale = 1;
    // A sheet of sample data is drawn again with the same numbers.
    const std::shared_ptr<const platform::RandomMoment> numbers = platform::takeRandomMoment();
    // This pass draws and also measures. It runs on from the moment just taken, which the second
    // pass can then replay.
    ignoreErrors([&] { sheet(); });

    // The right edge is in Calcbox's scale units, not pixels, and counts texts only; lines and
    // figures do not widen the sheet.
    double right = 0;
    for (const platform::DrawItem* t : Calcbox->drawnTexts()) right = std::max(right, t->p1.x() + t->textWidth);
    const double units = std::ceil(right) + 5;
    const double scaleWidth = Calcbox->ScaleWidth();
    if (units <= scaleWidth) return;
    // Wider by as many pixels as the units need, at the same units per pixel.
    const bool pixelScale = scaleWidth == Calcbox->width();
    // With ScaleWidth 400, a width of 500 pixels and the longest text ending at 443.2, units is
    // 444 + 5 = 449 and the new width is ceil(449 * 500 / 400) = 562 pixels.
    Calcbox->resize(static_cast<int>(std::ceil(units * Calcbox->width() / scaleWidth)), Calcbox->height());
    if (!pixelScale) {
        // Remembered for the next call, which puts it back before resizing; otherwise each wide
        // sheet would start from the scale of the last one.
        m_sheetScaleWidth = scaleWidth;
        Calcbox->setScaleWidth(units);
    }
    Calcbox->Cls();
    // The same numbers give the same texts, so the width just measured still fits what is drawn
    // now.
    const platform::RandomReplay sameNumbers(numbers);
    ignoreErrors([&] { sheet(); });
}

double TopicWindow::measureCurrentX(const std::function<void()>& draw) {
    // With no current picture, Picture1 lends its size and scale; CurrentPicture itself goes back
    // to null afterwards.
    platform::PictureBox* surface = CurrentPicture ? CurrentPicture.data() : Picture1;
    if (!m_scratch) {
        // Made on first use and then reused. As a child of the window it is deleted along with it.
        m_scratch = new platform::PictureBox(this);
        m_scratch->setObjectName(QStringLiteral("MeasureSurface"));
        m_scratch->setRecordOnly(true);
        m_scratch->hide();
    }
    m_scratch->resize(surface->size());
    m_scratch->setScale(surface->ScaleWidth(), surface->ScaleHeight());
    // Its record is never read; clearing it now and then keeps it small
    // without clearing a picture-sized image at every measure.
    if (m_scratch->drawn().size() > 500) m_scratch->Cls();
    const QPointer<platform::PictureBox> previous = CurrentPicture;
    CurrentPicture = m_scratch;
    // The destructor puts CurrentPicture back even when draw() throws; otherwise later drawing
    // would go to the hidden scratch surface.
    struct Restore {
        QPointer<platform::PictureBox> picture;
        ~Restore() { CurrentPicture = picture; }
    } restore{previous};
    draw();
    return m_scratch->CurrentX();
}

int TopicWindow::measureTextWidth(const QString& text, int size, int bold) {
    int width = 0;
    // Takes the width from PrintText's return value; the CurrentX that measureCurrentX returns is
    // not needed.
    measureCurrentX([&] { width = PrintText(0, 0, text, 0, size, bold); });
    return width;
}

TopicWindow& asTopicWindow(platform::Form* form) {
    if (!form) raiseShellError(shellerr::ObjectNotSet);
    // The cast gives null for a form of another class, which becomes error 438, while a missing
    // form has already raised 91.
    auto* topic = qobject_cast<TopicWindow*>(form);
    if (!topic) raiseShellError(shellerr::NotSupported);
    return *topic;
}

// CurrentForm is a guarded pointer, so a current window that has since been destroyed gives error
// 91 like none at all.
TopicWindow& currentTopicWindow() { return asTopicWindow(CurrentForm.data()); }

}  // namespace tavimo
