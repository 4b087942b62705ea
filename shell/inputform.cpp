#include "shell/inputform.h"

#include "platform/classic.h"
#include "platform/colour.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "shell/dialogcontrols.h"
#include "shell/sharedwindows.h"
#include "shell/shellstate.h"
#include "shell/topicwindow.h"
#include "shell/entryrules.h"
#include "shell/valueentry.h"
#include "shell/wholevaluelabel.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

namespace tavimo {

using namespace controls;

namespace {

// The box takes at most this many typed characters.
constexpr int MaxTypedLength = 15;
constexpr int Enter = 13;
constexpr int Backspace = 8;

const QString ExponentHeading = QStringLiteral("Exponent No.");
const QString ChangedTitle = QStringLiteral("Input changed.");
const QString TimeMessage = QStringLiteral("1 minute = 60 seconds\n1 hour = 3600 seconds.");

// Kinds for which OK replaces a zero entry by 1 of the kind's unit.
struct ZeroCorrection {
    const char* heading;
    QString message;
};

const std::vector<ZeroCorrection>& zeroCorrections() {
    static const std::vector<ZeroCorrection> table = {
        {"Resistance.", QStringLiteral("Zero resistance is a short-circuit and has been adjusted to 1 Ohm.")},
        {"Voltage.", QStringLiteral("To avoid calculation errors 0V is not allowed and has been adjusted to 1V.")},
        {"Positive Voltage.", QStringLiteral("To avoid calculation errors 0V is not allowed and has been adjusted to 1V.")},
        {"Inductance.", QStringLiteral("Zero inductance is a short-circuit and has been adjusted to 1H.")},
        {"Capacitance.", QStringLiteral("Zero capacitance is an open-circuit and has been adjusted to 1\u00B5F.")},
        {"Frequency.",
         QStringLiteral("Zero frequency is DC. To avoid inaccurate calculations this has been adjusted to 1Hz.")},
    };
    return table;
}

// The left edge and row of each keypad key (twips inside the frame).
QRect keyPlace(int index) {
    constexpr int Step = 360;
    constexpr int Size = 255;
    if (index <= 9) return {120 + index * Step, 720, Size, Size};
    if (index <= KeySign) return {120 + (index - KeyA) * Step, 1080, Size, Size};
    if (index == KeyDelete) return {3000, 1080, 615, Size};
    if (index <= 23) return {3720 + (index - 19) * Step, 1080, Size, Size};
    return {120 + (index - 24) * Step, 1440, Size, Size};
}

// Typed characters the kind refused since the box was last empty: the box
// does not show them, so OK says so before it takes the entry. One dialog is
// open at a time.
QString refusedTyped;

// The message of OK on an entry the kind cannot read as it stands; empty for
// an entry it takes.
QString malformedEntryMessage(const ValueKind* k, const QString& entry) {
    if (!k) return {};
    QString message;
    if (!refusedTyped.isEmpty()) {
        message = QStringLiteral("This box does not take \"") + refusedTyped + QStringLiteral("\": the entry reads ") +
                  entry.trimmed() + u'.';
    } else if (!entryIsWhole(*k, entry)) {
        message = QStringLiteral("The entry ") + entry.trimmed() + QStringLiteral(" is not a value this box takes.");
    } else {
        return {};
    }
    return message + QStringLiteral("\nThis box takes ") + kindTakesText(*k) + u'.';
}

// The entry as OK hands it over: a zero the kind cannot take becomes 1 of
// its unit (with `zeroCorrected`), an angle past a full turn the turn, a
// value past the kind's range its limit.
struct CorrectedEntry {
    QString entry;
    const ZeroCorrection* zero = nullptr;  // the zero corrected, with its message
    bool limited = false;                  // bounded to the kind's range
};

CorrectedEntry correctedEntry(const ValueKind* k, const QString& entry, bool zeroCorrected) {
    CorrectedEntry c{entry};
    if (!k) return c;
    const QString& heading = k->heading;
    if (zeroCorrected) platform::ignoreErrors([&] {
        for (const auto& zero : zeroCorrections()) {
            if (heading != QLatin1String(zero.heading)) continue;
            if (platform::Val(c.entry) != 0) break;
            c.entry = QStringLiteral("1");
            c.zero = &zero;
        }
    });
    if (heading == QLatin1String("Angle.") || heading == QLatin1String("Positive Angle.")) {
        platform::ignoreErrors([&] {
            if (platform::Val(c.entry) > 360) c.entry = QStringLiteral("360");
        });
        platform::ignoreErrors([&] {
            if (heading == QLatin1String("Angle.") && platform::Val(c.entry) < -360) c.entry = QStringLiteral("-360");
        });
    }
    if (const std::optional<QString> limit = limitToRange(*k, c.entry)) {
        c.entry = *limit;
        c.limited = true;
    }
    return c;
}

// The kind's preview of an entry that needs no correction.
QString kindPreview(const ValueKind& k, const QString& entry) {
    QString shown;
    platform::ignoreErrors([&] { shown = k.preview(entry, k.readsNumber ? platform::Val(entry) : 0); });
    return shown;
}

// The entry as OK hands it to the box's owner (what KeypadEntryText() then
// gives): the corrected entry, a capacitance in farads.
QString handedEntry(const ValueKind* k, const QString& corrected) {
    if (!k || k->heading != QLatin1String("Capacitance.")) return corrected;
    QString handed = corrected;
    platform::ignoreErrors([&] {
        if (const auto microfarads = wholeNumber(corrected)) handed = platform::numberText(*microfarads * 1e-6);
    });
    return handed;
}

// What OK does with an entry as it stands: the caption the keypad writes
// into the box (the kind's preview of the entry as OK hands it over), and
// what the box then shows once its owner has taken it (bounded to the
// page's range, in the page's own form). Both are empty for an entry OK
// refuses ("1-2", "1.2.3", "5-", "2..5", a lone "-" or ".", a key the box
// does not take), for one its owner refuses, for an empty box and for a
// heading that names no kind.
struct Outcome {
    CorrectedEntry corrected;
    QString handed;
    QString written;  // what the keypad writes
    QString shown;    // what the box shows afterwards
};

Outcome outcomeOf(const ValueKind* k, const QString& entry) {
    Outcome o;
    if (!k || entry.isEmpty() || !refusedTyped.isEmpty() || !entryIsWhole(*k, entry)) return o;
    o.corrected = correctedEntry(k, entry, true);
    o.handed = handedEntry(k, o.corrected.entry);
    o.written = kindPreview(*k, o.corrected.entry);
    if (!o.written.isEmpty()) o.shown = KeypadBoxCaption(o.handed, o.written).value_or(QString());
    return o;
}

}  // namespace

InputForm::InputForm() : platform::Form(platform::dialogParent()) {
    setObjectName(QStringLiteral("InputForm"));
    setMdiChild(false);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setCaption(QStringLiteral("Parameters."));
    setFont(arial(8.25));
    Move(8490, 4380, 5730, 3495);
    setFixedSize(px(5730), px(3495));

    Input_Value_Box = new QGroupBox(this);
    Input_Value_Box->setObjectName(QStringLiteral("Input_Value_Box"));
    Input_Value_Box->setGeometry(px(120), 0, px(5535), px(3375));
    QWidget* box = Input_Value_Box;

    Message = makeLabel(box, "Message", {480, 240, 2295, 375});

    Heading = makeLabel(box, "Heading", {2880, 360, 1935, 255});
    Heading->setAlignment(Qt::AlignCenter);
    Heading->setFrameShape(QFrame::Box);
    paint(Heading, platform::rgb(0, 0, 255), platform::rgb(255, 255, 0));
    OnLabelCaptionChange(Heading, this, [this] { Heading_Change(); });

    for (int i = 0; i < KeypadKeyCount; ++i) {
        auto* key = makeButton(box, QStringLiteral("Digits(%1)").arg(i), keyPlace(i));
        connect(key, &QPushButton::clicked, this, [this, i] { Digits_Click(i); });
        m_digits[static_cast<size_t>(i)] = key;
    }

    Label1 = makeLabel(box, "Label1", {360, 1800, 735, 375}, QStringLiteral("Actual Value"));
    InputValue = new QLineEdit(box);
    InputValue->setObjectName(QStringLiteral("InputValue"));
    InputValue->setGeometry(px(1200), px(1800), px(1935), px(375));
    InputValue->setFont(arial(9, true));
    InputValue->setContextMenuPolicy(Qt::NoContextMenu);
    InputValue->setDragEnabled(false);
    InputValue->setAcceptDrops(false);
    paint(InputValue, platform::rgb(255, 255, 255), platform::rgb(0, 0, 0));
    InputValue->installEventFilter(this);
    connect(InputValue, &QLineEdit::textEdited, this, [this] { typedTextEdit(); });
    // An empty box starts a new entry, however it was emptied.
    connect(InputValue, &QLineEdit::textChanged, this, [](const QString& text) {
        if (text.isEmpty()) refusedTyped.clear();
    });

    // A little wider than the label above: "Formatted" stands whole on its row.
    Label2 = makeLabel(box, "Label2", {360, 2280, 780, 375}, QStringLiteral("Formatted Value"));
    // A preview too wide for its box is written smaller, or on two rows.
    OutputValue = makeLabel<WholeValueLabel>(box, "OutputValue", {1200, 2280, 1935, 375});
    OutputValue->setFont(arial(9, true));
    OutputValue->setFrameShape(QFrame::Box);
    OutputValue->setWordWrap(false);
    paint(OutputValue, platform::rgb(255, 0, 0), platform::rgb(255, 255, 255));

    for (int i = 1; i <= 3; ++i) {
        auto* button = makeButton(box, QStringLiteral("MultOption(%1)").arg(i), {3240, 1800 + (i - 1) * 480, 2175, 375});
        connect(button, &QPushButton::clicked, this, [this, i] { MultOption_Click(i); });
        m_multOptions[static_cast<size_t>(i - 1)] = button;
    }

    Cancel = makeCommandButton(box, QStringLiteral("Cancel"), {240, 2760, 855, 375});
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    OK = makeCommandButton(box, QStringLiteral("OK"), {1200, 2760, 1935, 375});
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
}

QPushButton& InputForm::Digits(int index) const {
    if (index < 0 || index >= KeypadKeyCount) raiseShellError(shellerr::NoSuchControl);
    return *m_digits[static_cast<size_t>(index)];
}

QPushButton& InputForm::MultOption(int index) const {
    if (index < 1 || index > 3) raiseShellError(shellerr::NoSuchControl);
    return *m_multOptions[static_cast<size_t>(index - 1)];
}

const ValueKind* InputForm::kind() const { return findValueKind(Heading->text()); }

// ---- Loading, activation, closing -----------------------------------------

void InputForm::Form_Load() {
    m_baseText.clear();
    refusedTyped.clear();
    m_previewText.clear();
    InputValue->clear();
    OutputValue->clear();
    EnableUnitButtons(false);
    countNonTopicForm(this);
    const KeySet enabled = defaultKeypadKeys();
    for (int i = 0; i < KeypadKeyCount; ++i) {
        Digits(i).setText(keypadKeyCaption(i));
        Digits(i).setEnabled(enabled[static_cast<size_t>(i)]);
    }
    registerSharedForm<InputForm>(QStringLiteral("InputForm"));
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow* window) { applicationWindowActivated(window); });
}

void InputForm::Form_Activate() {
    raise();
    SetUpKeys();
}

bool InputForm::Form_QueryUnload(int unloadMode) {
    // Closing the window itself counts as Cancel.
    if (unloadMode == FormControlMenu) SuppressLabelChange = -1;
    return false;
}

void InputForm::Form_Unload() {
    // Once closed the keypad hands nothing over, however it closed (OK on an
    // empty box, Cancel, another window): a value label written afterwards,
    // such as the defaults of the next page chosen, is no entry and must not
    // be read as one (from an empty box, as 0).
    SuppressLabelChange = -1;
    disconnect(qApp, &QGuiApplication::focusWindowChanged, this, nullptr);
    uncountNonTopicForm(this);
}

bool InputForm::ownsWindow(QWindow* window) const { return controls::ownsWindow(this, window); }

void InputForm::applicationWindowActivated(QWindow* window) {
    // Another application, the dialog itself, its own message boxes and the
    // messages shown while OK hands the value over do not close it.
    if (!isLoaded() || m_busy > 0 || !window || ownsWindow(window)) return;
    Deactivate();
}

void InputForm::Deactivate() {
    SuppressLabelChange = -1;
    unload();
}

// ---- Heading: unit buttons and keys -----------------------------------------

void InputForm::Heading_Change() {
    // A new kind starts a new entry.
    m_baseText.clear();
    refusedTyped.clear();
    for (auto* button : m_multOptions) button->setVisible(true);
    const ValueKind* k = kind();
    if (k) {
        const UnitButtons& u = k->units;
        switch (u.rule) {
        case UnitButtonsRule::Shown:
            for (int i = 1; i <= 3; ++i) {
                const QString& caption = u.captions[static_cast<size_t>(i - 1)];
                if (caption.isEmpty()) MultOption(i).setVisible(false);
                else MultOption(i).setText(caption);
            }
            break;
        case UnitButtonsRule::HiddenEmptied:
            for (auto* button : m_multOptions) button->setText(QString());
            for (auto* button : m_multOptions) button->setVisible(false);
            break;
        case UnitButtonsRule::HiddenUntouched:
            for (auto* button : m_multOptions) button->setVisible(false);
            break;
        }
    }
    // The keys follow the heading at once as well as on activation, so they are
    // right even where the window manager does not activate the dialog.
    SetUpKeys();
}

void InputForm::SetUpKeys() {
    const ValueKind* k = kind();
    Message->setText(k && k->heading == QLatin1String("Time.") ? TimeMessage : QString());
    const KeySet keys = k ? k->keys : defaultKeypadKeys();
    for (int i = 0; i < KeypadKeyCount; ++i) Digits(i).setEnabled(keys[static_cast<size_t>(i)]);
    if (!InputValue->text().isEmpty()) Digits(KeyDelete).setEnabled(true);
}

void InputForm::EnableUnitButtons(bool enable) {
    MultOption(3).setEnabled(enable);
    MultOption(2).setEnabled(enable);
    MultOption(1).setEnabled(enable);
    if (enable) InputValue->setFocus();
}

// ---- The entry ------------------------------------------------------------

void InputForm::setEntry(const QString& text) {
    m_ownEdit = true;
    InputValue->setText(text);
    m_ownEdit = false;
}

void InputForm::showPreview() {
    // The preview and OK follow one rule: the preview is what the box will
    // show after OK, a zero OK turns into 1 included.
    const Outcome o = outcomeOf(kind(), InputValue->text());
    m_previewText = o.shown;
    Digits(KeyDelete).setEnabled(!InputValue->text().isEmpty());
    OutputValue->setText(m_previewText);
}

void InputForm::entryEdited() {
    m_baseText = InputValue->text();
    // An entry deleted to nothing starts afresh.
    if (m_baseText.isEmpty()) refusedTyped.clear();
    showPreview();
    if (MultOption(1).isEnabled()) InputValue->setFocus();
}

void InputForm::Digits_Click(int index) {
    if (index != KeyDelete) EnableUnitButtons(true);
    Digits(KeyDelete).setEnabled(true);
    platform::ignoreErrors([&] {
        QString text = InputValue->text();
        if (index == KeyDelete) {
            text.chop(1);
        } else if (index == KeySign && Heading->text() != ExponentHeading) {
            const double negated = -platform::Val(text);
            text = platform::Str(negated == 0 ? 0.0 : negated);
        } else {
            text += Digits(index).text();
        }
        // The keys keep to the length that typing keeps to.
        if (index != KeyDelete && text.size() > MaxTypedLength) return;
        setEntry(text);
    });
    entryEdited();
}

bool InputForm::InputValue_KeyPress(int keyAscii) {
    if (keyAscii == Enter) {
        AcceptEntry();
        return false;
    }
    EnableUnitButtons(true);
    if (keyAscii == Backspace) {
        m_ownEdit = true;
        InputValue->backspace();
        m_ownEdit = false;
        entryEdited();
        return true;
    }
    return enterTyped(QString(QChar(static_cast<char16_t>(keyAscii))));
}

bool InputForm::enterTyped(const QString& typed) {
    // Every character must pass the kind's filter and the whole must fit in
    // the box; otherwise none of it enters.
    QString entered;
    for (QChar c : typed) {
        const std::optional<QChar> passed = filterTypedCharacter(kind(), c);
        if (!passed) {
            // A key typed as part of the entry: a blank, a letter or a sign
            // the kind has no use for (keys such as Escape are none, and an
            // input method's text refused whole leaves nothing half entered).
            if (c.isPrint() && typed.size() == 1) refusedTyped += typed;
            entered.clear();
            break;
        }
        entered += *passed;
    }
    const int room = MaxTypedLength - (InputValue->text().size() - InputValue->selectedText().size());
    if (entered.isEmpty() || entered.size() > room) {
        showPreview();
        if (MultOption(1).isEnabled()) InputValue->setFocus();
        return false;
    }
    m_ownEdit = true;
    InputValue->insert(entered);
    m_ownEdit = false;
    entryEdited();
    return true;
}

void InputForm::inputMethodText(const QString& committed) {
    // Text still being composed is not shown: only what the input method
    // hands over counts, as typed keys.
    if (committed.isEmpty()) return;
    EnableUnitButtons(true);
    enterTyped(committed);
}

// Edits of the box that are no typed characters (the Delete key).
void InputForm::typedTextEdit() {
    if (m_ownEdit) return;
    entryEdited();
}

bool InputForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == InputValue && event->type() == QEvent::InputMethod) {
        inputMethodText(static_cast<QInputMethodEvent*>(event)->commitString());
        return true;
    }
    if (watched == InputValue && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab and Shift+Tab move to the next or previous control.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return platform::Form::eventFilter(watched, event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            InputValue_KeyPress(Enter);
            return true;
        }
        if (!key->text().isEmpty()) {
            InputValue_KeyPress(key->text().at(0).unicode());
            return true;
        }
        // Pasting, cutting and undoing would bring in text that no rule checked.
        if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut) ||
            key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))
            return true;
    }
    return platform::Form::eventFilter(watched, event);
}

void InputForm::MultOption_Click(int index) {
    const ValueKind* k = kind();
    if (!k || k->units.rule != UnitButtonsRule::Shown) return;
    platform::ignoreErrors([&] {
        if (index == 1) {
            setEntry(m_baseText);
            return;
        }
        const QString source = k->units.scalesCurrentValue ? InputValue->text() : m_baseText;
        const std::optional<double> number = wholeNumber(source);
        if (!number) platform::raiseError(platform::err::TypeMismatch);
        setEntry(platform::numberText(*number * k->units.factors[static_cast<size_t>(index - 1)]));
    });
    showPreview();
    InputValue->setFocus();
}

// ---- OK and Cancel ----------------------------------------------------------

void InputForm::OK_Click() { AcceptEntry(); }


void InputForm::Cancel_Click() {
    SuppressLabelChange = -1;
    unload();
}

void InputForm::AcceptEntry() {
    const QString note =
        ParagraphBreak + QStringLiteral("See CHANGING VALUES in 'Additional Information' from Window Menu.");
    if (InputValue->text().isEmpty()) {
        unload();
        return;
    }
    // An entry the kind cannot read is refused: the message, and the dialog
    // stays open with the entry. Said once: OK again takes the box as it reads.
    if (const QString malformed = malformedEntryMessage(kind(), InputValue->text()); !malformed.isEmpty()) {
        refusedTyped.clear();
        // Said once: the preview now reads the box as OK will take it.
        showPreview();
        ++m_busy;
        platform::ignoreErrors([&] { platform::MsgBox(malformed, platform::vbOKOnly, notAcceptedTitle()); });
        --m_busy;
        platform::ignoreErrors([&] { InputValue->setFocus(); });
        return;
    }
    QPointer<InputForm> self(this);
    ++m_busy;
    {
        WaitCursor hourglass;
        const Outcome o = outcomeOf(kind(), InputValue->text());
        if (o.corrected.zero)
            platform::ignoreErrors(
                [&] { platform::MsgBox(o.corrected.zero->message + note, platform::vbOKOnly, ChangedTitle); });
        if (o.corrected.limited)
            platform::ignoreErrors(
                [&] { platform::MsgBox(limiter::message(1) + o.written, platform::vbOKOnly, limiter::title()); });
        // The preview now reads the entry as it is handed over; the owner
        // reads the box the way it reads it.
        m_previewText = o.shown;
        OutputValue->setText(m_previewText);
        setEntry(o.handed);
        platform::ignoreErrors([&] { WriteLabelCaption(CurrentLabel.data(), o.written); });
    }
    if (!self) return;
    --m_busy;
    unload();
}

}  // namespace tavimo
