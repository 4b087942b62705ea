#include "shell/valueentry.h"
#include "shell/entryrules.h"

#include "library/format.h"
#include "library/shared.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "platform/silentmessages.h"
#include "platform/windowentry.h"
#include "shell/inputform.h"
#include "shell/topicwindow.h"
#include "shell/valuekinds.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QPointer>
#include <QRegularExpression>
#include <QVariant>
#include <cmath>

namespace tavimo {

namespace {

// Carries a label's change event; a child of the label, made on first use.
class LabelCaptionNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void changed();
};

LabelCaptionNotifier* notifierOf(QLabel* label) {
    return label->findChild<LabelCaptionNotifier*>(QString(), Qt::FindDirectChildrenOnly);
}

// The caption of CurrentForm's value button `index`.
QString valueButtonCaption(int index) {
    platform::Form* form = CurrentForm.data();
    if (!form) raiseShellError(shellerr::ObjectNotSet);
    if (auto* topic = qobject_cast<TopicWindow*>(form)) return topic->SelectButton(index).text();
    auto* button = form->findChild<QAbstractButton*>(QStringLiteral("SelectButton(%1)").arg(index));
    if (!button) raiseShellError(shellerr::NoSuchControl);
    return button->text();
}

// A caption wider than its label is shown whole in a smaller font (down to
// six points); one that fits is shown in the label's own font, which the
// label keeps while a caption is shrunk.
void fitCaption(QLabel& label) {
    const char* const ownFont = "tavimoOwnFont";
    const QVariant kept = label.property(ownFont);
    const QFont own = kept.isValid() ? kept.value<QFont>() : label.font();
    const int room = label.contentsRect().width() - 2 * label.margin() - 2;
    const bool fits = label.text().contains(u'\n') || room <= 0 || own.pointSizeF() <= 0 ||
                      QFontMetrics(own).horizontalAdvance(label.text()) <= room;
    if (fits) {
        if (kept.isValid()) {
            label.setFont(own);
            label.setProperty(ownFont, QVariant());
        }
        return;
    }
    QFont font = own;
    for (double size = own.pointSizeF() - 0.5;
         size >= 6 && QFontMetrics(font).horizontalAdvance(label.text()) > room; size -= 0.5)
        font.setPointSizeF(size);
    label.setProperty(ownFont, own);
    label.setFont(font);
}

}  // namespace

void WriteLabelCaption(QLabel* label, const QString& text) {
    if (!label) return;
    label->setText(text);
    fitCaption(*label);
    if (auto* notifier = notifierOf(label)) emit notifier->changed();
}

QMetaObject::Connection OnLabelCaptionChange(QLabel* label, QObject* context, std::function<void()> handler) {
    if (!label) return {};
    LabelCaptionNotifier* notifier = notifierOf(label);
    if (!notifier) notifier = new LabelCaptionNotifier(label);
    return QObject::connect(notifier, &LabelCaptionNotifier::changed, context ? context : notifier,
                            [label, h = std::move(handler)] {
                                // The label's window draws with its own state.
                                platform::WindowEntry entry(label);
                                h();
                            });
}

namespace {
BoxCaptionRule boxCaptionRule;
}  // namespace

void ShowInputPad(const QString& heading, std::int16_t index) {
    ShowInputPadTitled(heading, [index] { return valueButtonCaption(index); });
}

void ShowInputPadTitled(const QString& heading, const std::function<QString()>& title) {
    InputForm* pad = nullptr;
    platform::ignoreErrors([&] {
        pad = &platform::instance<InputForm>();
        pad->show();
    });
    if (!pad) return;
    boxCaptionRule = nullptr;
    platform::ignoreErrors([&] { pad->Input_Value_Box->setTitle(title()); });
    platform::ignoreErrors([&] { pad->OutputValue->clear(); });
    platform::ignoreErrors([&] { WriteLabelCaption(pad->Heading, heading); });
    platform::ignoreErrors([&] { pad->InputValue->clear(); });
    platform::ignoreErrors([&] { pad->InputValue->setFocus(); });
}

void SetKeypadBoxCaption(BoxCaptionRule rule) { boxCaptionRule = std::move(rule); }

std::optional<QString> KeypadBoxCaption(const QString& entry, const QString& written) {
    if (!boxCaptionRule) return written;
    // A rule that fails leaves the box with nothing the preview can promise.
    std::optional<QString> caption;
    platform::ignoreErrors([&] { caption = boxCaptionRule(entry, written); });
    return caption;
}

namespace {
// The entry a trial hands over in place of the keypad's box.
std::optional<QString> trialEntry;
unsigned refusedEntries = 0;
}  // namespace

QString KeypadEntryText() {
    if (trialEntry) return *trialEntry;
    const InputForm* pad = platform::loadedInstance<InputForm>();
    return pad ? pad->InputValue->text() : QString();
}

std::optional<QString> TrialCaption(const QString& entry, const QString& written, const std::function<void()>& take) {
    QLabel* box = CurrentLabel.data();
    if (!box || trialEntry) return written;
    const QPointer<QLabel> kept(box);
    // Every label of the box's window, as it reads now.
    std::vector<std::pair<QPointer<QLabel>, QString>> labels;
    for (QLabel* label : box->window()->findChildren<QLabel*>()) labels.emplace_back(label, label->text());
    const platform::Flag suppressed = SuppressLabelChange;
    const unsigned refused = refusedEntries;
    std::optional<QString> shown;
    {
        platform::SilentMessages quiet;
        trialEntry = entry;
        SuppressLabelChange = -1;
        WriteLabelCaption(box, written);
        SuppressLabelChange = 0;
        platform::ignoreErrors(take);
        if (kept && refusedEntries == refused) shown = kept->text();
        trialEntry.reset();
    }
    SuppressLabelChange = -1;
    for (const auto& [label, text] : labels)
        if (label && label->text() != text) WriteLabelCaption(label.data(), text);
    SuppressLabelChange = suppressed;
    refusedEntries = refused;
    return shown;
}

QString KeypadHeading() {
    const InputForm* pad = platform::loadedInstance<InputForm>();
    return pad ? pad->Heading->text() : QString();
}

unsigned RefusedEntryCount() { return refusedEntries; }

void RefuseEntry(const QString& message, const QString& title, const QString& inForce) {
    ++refusedEntries;
    platform::MsgBox(message, platform::vbOKOnly, title);
    SuppressLabelChange = -1;
    WriteLabelCaption(CurrentLabel.data(), inForce);
}

QString memoryOutOfRangeTitle() { return QStringLiteral("Memory out of range."); }

QString memoryOutOfRangeText(const DigitBox& box) {
    const long last = largestOf(box);
    return QStringLiteral("Addresses above ") + QString::number(last, 16).toUpper() + QStringLiteral("h (") +
           QString::number(last) + QStringLiteral("d) are not used\nfor this application.");
}

QString notAcceptedTitle() { return QStringLiteral("Input not accepted."); }

void RefuseAddress(const DigitBox& box, const QString& inForce) {
    RefuseEntry(memoryOutOfRangeText(box), memoryOutOfRangeTitle(), inForce);
}

std::optional<long> TakeDigitEntry(const QString& entry, const DigitBox& box, const QString& inForce) {
    const DigitEntry read = readDigitEntry(box, entry);
    if (read.fault == DigitEntryFault::None) return read.value;
    if (box.address && read.fault != DigitEntryFault::Malformed) {
        RefuseAddress(box, inForce);
    } else {
        RefuseEntry(QStringLiteral("The entry ") + entry.trimmed() + QStringLiteral(" is not taken: this box takes ") +
                        digitBoxTakesText(box) + u'.',
                    notAcceptedTitle(), inForce);
    }
    return std::nullopt;
}

namespace limiter {

QString title() { return QStringLiteral("Input range limited."); }

QString message(int mode) {
    switch (mode) {
    // Modes -1, 1 and 0 set the value to the limit itself, which the message
    // says as it is.
    case -1:
    case 1:
    case 0: return QStringLiteral("Your input value is out of range and has been restricted to ");
    case 2:
    case 3: return QStringLiteral("Your input value is out of range and must be greater than or equal to ");
    default: return {};
    }
}

std::optional<double> correction(double value, double limit, int mode) {
    const double bound = std::fabs(limit);
    switch (mode) {
    case -1:
    case 1:
        if (std::fabs(value) <= bound) return std::nullopt;
        return value > 0 ? bound : -bound;
    case 0:
        if (std::fabs(value) >= bound) return std::nullopt;
        return value < 0 ? -bound : bound;
    case 2:
    case 3:
    case 4:
        if (value >= limit) return std::nullopt;
        return limit;
    default: return std::nullopt;
    }
}

namespace {

// A number as the student types it: every digit, never in exponent form
// (1000000000, 0.00005).
QString typedNumber(double value) { return platform::Format(value, QStringLiteral("0.##############")); }

// A text with each number in exponent form ("1E+09", "5E-05") written out
// as typed.
QString withoutExponents(const QString& text) {
    static const QRegularExpression exponentForm(QStringLiteral("\\d+(\\.\\d+)?E[+-]\\d+"));
    QString out;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : exponentForm.globalMatch(text)) {
        out += text.mid(from, m.capturedStart() - from) + typedNumber(platform::Val(m.captured()));
        from = m.capturedEnd();
    }
    return out + text.mid(from);
}

}  // namespace

QString correctedText(double stored) {
    // The kind the value was typed under; once the keypad has closed, the kind
    // its value button handed over.
    const QString heading = platform::isLoaded<InputForm>() ? KeypadHeading() : InputHeading;
    const ValueKind* kind = findValueKind(heading);
    QString text = kind && kind->limitedText ? kind->limitedText(stored) : QString();
    // A zero is written as the box writes one: no prefix ("0V", never "0µV").
    if (kind && kind->limitedText && kind->readsNumber && stored == 0) text = kind->preview(QStringLiteral("0"), 0);
    // A whole number of a whole-number kind is written with every digit (a
    // limit of 99999999), never in the common text's exponent form.
    const bool wholeKind = kind && (kind->heading == QLatin1String("Positive Integer No.") ||
                                    kind->heading == QLatin1String("Integer No."));
    if (wholeKind && std::trunc(stored) == stored && std::fabs(stored) < 1e15) {
        text = QString::number(static_cast<qlonglong>(std::fabs(stored)));
        if (stored < 0) text = QStringLiteral("(-") + text + u')';
    }
    // The digits of a binary, octal or hexadecimal value are the decimal
    // digits of the number that holds them: every one of them, which single
    // precision may not keep (a limit of 1111111111).
    if (kind && kind->heading == QLatin1String("Mixed Binary No.")) text = FormatMixedBinary(platform::numberText(stored));
    if (kind && kind->heading == QLatin1String("Hexadecimal.")) text = FormatHexadecimal(platform::numberText(stored));
    if (kind && kind->heading == QLatin1String("Octal.")) text = platform::Str(stored) + u'o';
    // A value is reported as the student would type it, never in exponent
    // form, except where exponent form is what the kind takes.
    if (!kind || kind->heading != QLatin1String("Exponent No.")) text = withoutExponents(text);
    return text;
}

void report(double stored, int mode) {
    const QString text = correctedText(stored);
    const QString words = message(mode);
    if (!words.isEmpty()) platform::MsgBox(words + text, platform::vbOKOnly, title());
    WriteLabelCaption(CurrentLabel.data(), text);
}

}  // namespace limiter

}  // namespace tavimo

#include "valueentry.moc"
