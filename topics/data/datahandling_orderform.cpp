// The order form of the data handling window: five text boxes over a drawn
// form, every key checked against what its field allows, and the delivery
// date checked against three days for processing whenever a box loses the
// focus. The boxes show what the student types; the picture under them only
// echoes the last key pressed.
#include "library/draw.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "platform/windowentry.h"
#include "shell/shellstate.h"
#include "topics/data/datahandling.h"
#include "topics/data/datahandlingdates.h"

#include <QDate>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>
#include <functional>

namespace tavimo {

using platform::ignoreErrors;

namespace {

struct EntryField {
    const char* label;       // drawn right-aligned to x 123
    int labelY;
    const char* label2;      // a second label line, or nullptr
    int label2Y;
    const char* sample;      // drawn at x 140
    int sampleY;
    int top;                 // the box's Top, in picture units
    int widthTwips;
    int maxLength;
};

const EntryField Fields[DataHandling::EntryBoxCount] = {
    {"NAME", 45, nullptr, 0, "M Jones", 65, 56, 3015, 20},
    {"ADDRESS", 95, nullptr, 0, "25 Sycamore Drive", 115, 115, 3495, 25},
    {"TELEPHONE No.", 155, nullptr, 0, "0123456789", 175, 192, 1455, 12},
    {"PRODUCT CODE", 204, nullptr, 0, "COMP-2469", 223, 256, 1815, 9},
    {"1st AVAILABLE/", 243, "DELIVERY DATE", 255, "dd/mm/yyyy", 270, 312, 1815, 10},
};
constexpr int BoxLeft = 128;
// Today's date, which the student needs to choose a delivery date, and the
// message label below it, clear of it and of the "Press, TAB" line.
constexpr int TodayX = 480, TodayY = 170;
constexpr int MessageLeft = 472, MessageTop = 190;

bool within(int k, int low, int high) { return k >= low && k <= high; }
bool isDigit(int k) { return within(k, 48, 57); }
bool isUpper(int k) { return within(k, 65, 90); }
bool isLower(int k) { return within(k, 97, 122); }
constexpr int Backspace = 8, Enter = 13, Space = 32, Hyphen = 45, Slash = 47;

// Whether a box takes a key.
bool keyAllowed(int box, int k) {
    switch (box) {
    case 0: return k == Space || k == Backspace || isUpper(k) || isLower(k);
    case 1: return k == Space || k == Backspace || isDigit(k) || isUpper(k) || isLower(k);
    case 2: return k == Space || k == Backspace || isDigit(k);
    case 3: return k == Backspace || isDigit(k) || isUpper(k) || k == Hyphen;
    case 4: return k == Backspace || k == Slash || isDigit(k);
    default: return true;
    }
}

// A refused key as the message names it: the character in quotes, a space,
// or the control key that sends it.
QString keyName(int k) {
    if (k == Space) return QStringLiteral("A space");
    if (k >= 1 && k <= 26) return QStringLiteral("Ctrl+") + QChar(static_cast<char16_t>('A' + k - 1));
    if (k < Space || k == 127) return QStringLiteral("The control key with code %1").arg(k);
    return u'\'' + QChar(static_cast<char16_t>(k)) + u'\'';
}

// What a refused key is told: the field's message, the key refused and the
// characters the field takes.
QString refusalOf(int box, int k) {
    const char* const heads[DataHandling::EntryBoxCount] = {
        "Your keyboard entry is invalid.", "Your keyboard input is invalid.", "Your key-press is invalid.",
        "Your keyboard entry is not valid for a product code.", "Your keyboard entry is invalid."};
    const char* const takes[DataHandling::EntryBoxCount] = {
        "letters and spaces", "letters, digits and spaces", "digits and spaces", "capital letters, digits and '-'",
        "digits and '/'"};
    if (box < 0 || box >= DataHandling::EntryBoxCount) return QString();
    return QString::fromLatin1(heads[box]) + u'\n' + keyName(k) + QStringLiteral(" is refused: ") +
           QString::fromLatin1(takes[box]) + QStringLiteral(" only.");
}

// The first character of a text that the box refuses, or -1 when it takes
// them all.
int firstRefused(int box, const QString& text) {
    for (const QChar c : text)
        if (c.unicode() == Backspace || !keyAllowed(box, c.unicode())) return c.unicode();
    return -1;
}

// The gate of a box for all text that enters it, key by key or as a paste or
// a drop: a refused text leaves the box as it was.
class EntryCharacters : public QValidator {
public:
    EntryCharacters(std::function<bool(const QString&)> accepts, QObject* parent)
        : QValidator(parent), m_accepts(std::move(accepts)) {}

    State validate(QString& input, int& /*position*/) const override {
        return m_accepts(input) ? Acceptable : Invalid;
    }

private:
    std::function<bool(const QString&)> m_accepts;
};

void orderText(int x, int y, const QString& t, OleColor colour, int size, int bold, int mode = 0) {
    ignoreErrors([&] { PrintText(x, y, t, colour, size, bold, mode); });
}

}  // namespace

void DataHandling::DrawOrderForm() {
    startPage(4);
    const double perPixelX = Picture1->unitsPerPixelX();
    const double perPixelY = Picture1->unitsPerPixelY();
    auto toPixelsX = [&](double units) { return platform::CInt(static_cast<float>(units / perPixelX)); };
    auto toPixelsY = [&](double units) { return platform::CInt(static_cast<float>(units / perPixelY)); };
    for (int i = 0; i < EntryBoxCount; ++i) {
        ignoreErrors([&] {
            QLineEdit& box = DataEntryBox(i);
            box.setMaxLength(Fields[i].maxLength);
            box.setGeometry(toPixelsX(BoxLeft), toPixelsY(Fields[i].top),
                            Fields[i].widthTwips / platform::TwipsPerPixel, box.height());
        });
    }
    ignoreErrors([&] {
        QFont font = Label1->font();
        font.setPointSizeF(9 + FontIncrement / 2);
        Label1->setFont(font);
        Label1->move(toPixelsX(MessageLeft), toPixelsY(MessageTop * DrawYScale));
        Label1->setFixedWidth(toPixelsX(185 + 10 * FontIncrement));
        fitMessage();
    });

    ignoreErrors([] { DrawLine(0, 10, 3, 0, 440, 347, platform::rgb(245, 225, 255), QStringLiteral("BF")); });
    orderText(20, 5, QStringLiteral("Simple Product Order Form"), 2, 14, -1, 1);
    orderText(TodayX, TodayY, QStringLiteral("Today's date ") + shortDateText(platform::Date()), 6, 8, -1);
    for (const EntryField& f : Fields) {
        ignoreErrors([&] { PrintTextRight(123, f.labelY, QString::fromUtf8(f.label), 0, 8, -1); });
        if (f.label2) ignoreErrors([&] { PrintTextRight(123, f.label2Y, QString::fromUtf8(f.label2), 0, 8, -1); });
    }
    for (const EntryField& f : Fields) orderText(140, f.sampleY, QString::fromUtf8(f.sample), 0, 8, 0);
    orderText(50, 293, QStringLiteral("(dd/mm/yyyy and mm/dd/yyyy are both acceptable date"), 12, 8, 0);
    orderText(53, 305, QStringLiteral("formats. Therefore further validation will be necessary.)"), 12, 8, 0);

    ignoreErrors([] { DrawLine(0, 475, 15, 0, 215, 145, 7, QStringLiteral("BF")); });
    ignoreErrors([] { DrawLine(0, 475, 15, 0, 215, 145, 8, QStringLiteral("B")); });
    orderText(480, 20, QStringLiteral("Methods of data validation."), 9, 9, -1, 1);
    const char* const methods[] = {"Number of characters.",       "Format of characters.",
                                   "Range of data values.",       "Consistency of information.",
                                   "Size or length of data.",     "Date or number format."};
    int y = 40;
    for (const char* m : methods) {
        orderText(480, y, QString::fromUtf8(m), 6, 7, -1);
        y += 20;
    }
    orderText(480, 260, QStringLiteral("Press, TAB to next field"), 0, 7, -1);
}

void DataHandling::showMessage(const QString& text) {
    Label1->setText(text);
    fitMessage();
    Label1->show();
}

// The label keeps its standard height, and grows to hold a longer message.
void DataHandling::fitMessage() {
    Label1->setFixedHeight(std::max(1335 / platform::TwipsPerPixel, Label1->heightForWidth(Label1->width())));
}

void DataHandling::hideMessage() {
    Label1->hide();
    Label1->clear();
}

void DataHandling::guardEntryBoxes() {
    for (int i = 0; i < EntryBoxCount; ++i) {
        QLineEdit& box = DataEntryBox(i);
        box.setValidator(new EntryCharacters(
            [this, i](const QString& text) {
                // Off the order form nothing is checked.
                if (currentSubTopic() != 4) return true;
                const int refused = firstRefused(i, text);
                if (refused < 0) return true;
                hideMessage();
                showMessage(refusalOf(i, refused));
                return false;
            },
            &box));
    }
}

void DataHandling::DataEntryBox_KeyPress(int index, int& keyAscii) {
    hideMessage();
    if (currentSubTopic() != 4 || keyAscii == Enter) return;
    CurrentPicture = Picture1;
    ignoreErrors([] { DrawLine(0, 400, 285, 0, 260, 25, 1, QStringLiteral("BF")); });
    // A key that prints is echoed in quotes; a control key by its name.
    const bool prints = keyAscii >= Space && keyAscii != 127;
    const QString echoed = keyAscii == Backspace ? QStringLiteral("Backspace")
                           : prints              ? u'\'' + QChar(static_cast<char16_t>(keyAscii)) + u'\''
                                                 : keyName(keyAscii);
    orderText(410, 290, QStringLiteral("Last operator key press   ") + echoed, 15, 10, -1);
    if (keyAllowed(index, keyAscii)) return;
    showMessage(refusalOf(index, keyAscii));
    keyAscii = 0;
}

void DataHandling::DataEntryBox_LostFocus(int /*index*/) {
    hideMessage();
    if (currentSubTopic() != 4) return;
    const std::optional<QDate> delivery = recogniseDate(DataEntryBox(4).text(), platform::Date());
    if (!delivery) {
        showMessage(QStringLiteral("Your date input is invalid please re-check."));
    } else if (*delivery <= platform::Date().addDays(2)) {
        showMessage(QStringLiteral(
            "Your delivery date cannot be accepted, you should allow three days for order processing."));
    }
}

bool DataHandling::eventFilter(QObject* watched, QEvent* event) {
    int index = -1;
    for (int i = 0; i < EntryBoxCount; ++i)
        if (watched == DataEntryBoxes[static_cast<size_t>(i)]) index = i;
    if (index < 0) return TopicWindow::eventFilter(watched, event);

    platform::WindowEntry entry(this);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        int k = -1;
        if (key->key() == Qt::Key_Backspace) k = Backspace;
        else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) k = Enter;
        else if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) k = -1;
        else if (!key->text().isEmpty()) k = key->text().at(0).unicode();
        if (k < 0) return false;  // keys without a character (arrows, Delete) pass
        DataEntryBox_KeyPress(index, k);
        return k == 0;
    }
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching windows moves no focus between the boxes.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            ignoreErrors([&] { DataEntryBox_LostFocus(index); });
    }
    return false;
}

}  // namespace tavimo
