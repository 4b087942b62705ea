// The order form of the data handling window: five text boxes over a drawn
// form, every key checked against what its field allows, and the delivery
// date checked against three days for processing whenever a box loses the
// focus.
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
    int echoY;               // where the box's text is echoed
};

const EntryField Fields[DataHandling::EntryBoxCount] = {
    {"NAME", 45, nullptr, 0, "M Jones", 65, 56, 3015, 20, 42},
    {"ADDRESS", 95, nullptr, 0, "25 Sycamore Drive", 115, 115, 3495, 25, 90},
    {"TELEPHONE No.", 155, nullptr, 0, "0123456789", 175, 192, 1455, 12, 151},
    {"PRODUCT CODE", 204, nullptr, 0, "COMP-2469", 223, 256, 1815, 9, 199},
    {"1st AVAILABLE/", 243, "DELIVERY DATE", 255, "dd/mm/yyyy", 270, 312, 1815, 10, 247},
};
constexpr int BoxLeft = 128;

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

QString refusalOf(int box) {
    switch (box) {
    case 0:
        return QStringLiteral("Your keyboard entry is invalid.\n"
                              "Numeric or punctuation characters are not required in customer names.");
    case 1: return QStringLiteral("Your keyboard input is invalid.");
    case 2: return QStringLiteral("Your key-press is invalid, only numeric characters are accepted.");
    case 3:
        return QStringLiteral(
            "Your keyboard entry is not valid for a product code. Lower case characters are reserved.");
    case 4: return QStringLiteral("Your keyboard entry is invalid.\nOnly numeric characters are allowed.");
    default: return QString();
    }
}

// Whether every character of a text is one the box takes.
bool textAllowed(int box, const QString& text) {
    for (const QChar c : text)
        if (c.unicode() == Backspace || !keyAllowed(box, c.unicode())) return false;
    return true;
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
        Label1->setGeometry(toPixelsX(472), toPixelsY(216), toPixelsX(185 + 10 * FontIncrement), Label1->height());
        QFont font = Label1->font();
        font.setPointSizeF(9 + FontIncrement / 2);
        Label1->setFont(font);
    });

    ignoreErrors([] { DrawLine(0, 10, 3, 0, 440, 347, platform::rgb(245, 225, 255), QStringLiteral("BF")); });
    orderText(20, 5, QStringLiteral("Simple Product Order Form"), 2, 14, -1, 1);
    orderText(480, 170, QStringLiteral("Today's date ") + shortDateText(platform::Date()), 6, 8, -1);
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
    Label1->show();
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
                if (currentSubTopic() != 4 || textAllowed(i, text)) return true;
                hideMessage();
                showMessage(refusalOf(i));
                return false;
            },
            &box));
    }
}

void DataHandling::DataEntryBox_Change(int index) {
    if (currentSubTopic() != 4) return;
    // The echo goes on this window's picture whichever surface was current.
    CurrentPicture = Picture1;
    orderText(142, Fields[index].echoY, DataEntryBox(index).text(), 0, 8, -1);
}

void DataHandling::DataEntryBox_KeyPress(int index, int& keyAscii) {
    hideMessage();
    if (currentSubTopic() != 4 || keyAscii == Enter) return;
    CurrentPicture = Picture1;
    ignoreErrors([] { DrawLine(0, 400, 285, 0, 260, 25, 1, QStringLiteral("BF")); });
    orderText(410, 290,
              QStringLiteral("Last operator key press   '") + QChar(static_cast<char16_t>(keyAscii)) + u'\'', 15,
              10, -1);
    if (keyAllowed(index, keyAscii)) return;
    keyAscii = 0;
    showMessage(refusalOf(index));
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
