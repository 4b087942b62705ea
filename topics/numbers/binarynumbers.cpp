#include "topics/numbers/binarynumbers.h"

#include "library/format.h"
#include "library/formatexact.h"
#include "library/shared.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"
#include "topics/numbers/exactdecimal.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tavimo {

using platform::ignoreErrors;

namespace {

TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("BINARY NUMBERS");
    o.valueButtons = 4;
    o.triggers = 0;
    o.drawXOffset = 60;
    o.drawYScale = 1.28f;
    o.clearsCalcbox = true;
    return o;
}

// What each sub-topic offers on its value button.
struct SubTopicEntry {
    const char* buttonCaption;
    const char* heading;  // the keypad's value kind
    bool calculations;    // worked weights on Calcbox
};

constexpr SubTopicEntry SubTopics[BinaryNumbers::SubTopicCount] = {
    {"Integer <= 255", "Positive Integer No.", false},
    {"Binary Value", "Binary No.", false},
    {"Decimal No.", "Positive Decimal No.", false},
    {"Binary No.", "Mixed Binary No.", true},
    {"Decimal No.", "Positive Decimal No.", false},
    {"Octal No.", "Octal.", true},
    {"Decimal No.", "Positive Decimal No.", false},
    {"Hex No.", "Hexadecimal.", true},
};

// Bounds of the entries.
constexpr double IntegerLimit = 255;
constexpr double BinaryLimit = 11111111;
constexpr double DecimalLimit = 1000;
constexpr double MixedBinaryLimit = 1e9;
// Seven whole octal digits: as many as the page and its worked weights
// show, and the largest number the keypad takes for an octal entry.
const QString OctalLimitDigits = QStringLiteral("7777777");
// Seven octal digits after the point: as many rows as the page has room for
// above its result, each weight written in full (8 to the -7 has 21 places).
constexpr int OctalFractionDigits = 7;
// A hexadecimal number: seven digits when it is whole, or four before its
// point and five after it, as many rows as the page has room for above its
// result (16 to the -5 has 20 places).
constexpr int HexIntegerDigits = 4;
constexpr int HexFractionDigits = 5;
constexpr int HexWholeDigits = 7;

const QString DefaultBinary = QStringLiteral("11011011");
const QString DefaultMixedBinary = QStringLiteral("1101.101");
const QString DefaultOctal = QStringLiteral("127.521");
const QString DefaultHex = QStringLiteral("AA23.16");

// An entry with more places than the page shows is not out of range: its
// places after the last one shown are cut off, and the message says so.
const QString PlacesCutTitle = QStringLiteral("Input places cut.");
QString placesCutMessage(int places) {
    static const char* const Ordinals[] = {"first", "second", "third", "fourth", "fifth", "sixth", "seventh"};
    return QStringLiteral("Your input value has more places than the page shows: the places after the ") +
           QString::fromLatin1(Ordinals[places - 1]) + QStringLiteral(" have been cut off, leaving ");
}

// The octal value label: the digits after a blank (as a number's text has
// one), then the "o" of octal.
QString octalCaption(const QString& digits) { return QStringLiteral(" ") + digits + u'o'; }

// The text of a whole number held in a double, all its digits.
QString wholeNumberText(double value) { return platform::numberText(value); }

// ---- The notes ------------------------------------------------------------------

struct Notes {
    const char* paragraphs[4];
};

const QChar Times(0x00D7);

const Notes NotesOf[BinaryNumbers::SubTopicCount] = {
    {{"A whole decimal number is changed to binary by dividing it by two again and again. "
      "Each division leaves a remainder, and because the divisor is two the remainder is always 1 or 0: "
      "these remainders are the digits of the binary number.",
      "Read the remainders from the bottom to the top. The first remainder, at the top, is the least "
      "significant digit (the right-hand digit) of the binary number; the last one, at the bottom, is the "
      "most significant.",
      "Zeros are added on the left until the number has eight digits. They do not change its value; they "
      "only make binary numbers easier to compare with each other.",
      nullptr}},
    {{"To change a binary number to decimal, list the weight of every digit position: 1, 2, 4, 8, 16 and "
      "so on, doubling from the right. Multiply each digit by its weight and add the products together.",
      "Every digit position has a place value, whether its digit is 0 or 1. A 0 adds nothing to the total, "
      "but it still holds its place, so the digits to its left keep their weights.",
      nullptr, nullptr}},
    {{"The whole-number part of a decimal number is changed to binary by dividing it by two again and "
      "again and reading the remainders from the bottom to the top.",
      "The fraction is changed by multiplying it by two again and again. When a product reaches 1 or more "
      "a 1 is written and only the fraction of the product is carried on; otherwise a 0 is written. These "
      "digits are read from the top to the bottom.",
      "The two parts are joined at the binary point. Most decimal fractions never end in binary, so the "
      "accuracy of the result is limited by the number of digits there is room to show.",
      nullptr}},
    {{"The value of each binary digit depends on its position in the number.",
      "To the left of the binary point the positions have the weights 2 to the power n: 1, 2, 4, 8 and so "
      "on, n counting from 0 at the point.",
      "To the right of the point the positions have the weights 2 to the power -n: .5, .25, .125 and so on. "
      "Each digit is multiplied by its weight and all the products are added.",
      "Try the string 111.11111111 to see how the fraction creeps towards 1. Otherwise keep fractions to "
      "four digits or so, which is enough to see how the weights work."}},
    {{"Octal numbers use the digits 0 to 7. A decimal number is changed to octal through its binary "
      "form: both the whole-number part and the fraction are changed to binary first.",
      "The binary digits are then split into groups of three, counting outwards from the point; zeros are "
      "added to the left of the whole-number part and to the right of the fraction to complete the groups.",
      "Each group of three is looked up in the table to find its octal digit.",
      nullptr}},
    {{"Each octal digit has a weight of 8 to the power n to the left of the point and 8 to the power -n "
      "to the right of it. Multiply each digit by its weight and add the products to find the decimal "
      "value.",
      "Enter 1111.1111 to see the powers of every position worked out.", nullptr, nullptr}},
    {{"A decimal number is changed to hexadecimal through its binary form: both the whole-number part and "
      "the fraction are changed to binary first.",
      "The binary digits are split into groups of four, counting outwards from the point, with zeros "
      "added to complete the groups, and each group is looked up in the table to find its hexadecimal "
      "digit.",
      "With practice the sixteen groups become familiar and the conversion can be done at sight.",
      nullptr}},
    {{"Hexadecimal numbers represent large and small numbers with few digits: each hexadecimal digit "
      "stands for four binary digits.",
      "Hexadecimal is base sixteen. The digits are 0 to 9 and A to F, and the weights of the positions are "
      "16 to the power n to the left of the point and 16 to the power -n to the right of it.",
      nullptr, nullptr}},
};

}  // namespace

BinaryNumbers::BinaryNumbers() : TopicWindow(QStringLiteral("BinaryNumbers"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("BINARY NUMBERS"));
    BinaryText = DefaultBinary;
    MixedBinaryValue = DefaultMixedBinary;
    OctalValue = DefaultOctal;
    HexText = DefaultHex;
}

void BinaryNumbers::loadWindow() {
    static const char Digits[] = "0123456789ABCDEF";
    for (int i = 0; i < 16; ++i) {
        QString bits;
        for (int b = 3; b >= 0; --b) bits += (i >> b) & 1 ? u'1' : u'0';
        HexTable[i] = QChar::fromLatin1(Digits[i]) + bits;
    }
}

void BinaryNumbers::restoreDefaults() {
    IntegerValue = 125;
    BinaryText = DefaultBinary;
    DecimalValue = 25.479;
    MixedBinaryValue = DefaultMixedBinary;
    OctalValue = DefaultOctal;
    HexText = DefaultHex;
}

bool BinaryNumbers::offersCalculations(int subTopic) const {
    return subTopic >= 0 && subTopic < SubTopicCount && SubTopics[subTopic].calculations;
}

QString BinaryNumbers::valueCaption(int subTopic) const {
    switch (subTopic) {
    case 0: return typedDecimal(IntegerValue);
    case 1: return FormatBinaryNumber(platform::CLng(platform::Val(BinaryText)));
    // The binary page converts the value rounded to two places and says so;
    // the octal and hexadecimal pages convert every decimal of it.
    case 2: return FormatValueExact(DecimalValue);
    case 3: return MixedBinaryValue;
    case 4:
    case 6: return typedDecimal(DecimalValue);
    case 5: return octalCaption(OctalValue);
    case 7: return FormatHexadecimal(HexText);
    default: return {};
    }
}

void BinaryNumbers::setUpSubTopic(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    ignoreErrors([&] { SelectButton(0).setText(QString::fromLatin1(SubTopics[subTopic].buttonCaption)); });
    ignoreErrors([&] { WriteLabelCaption(&InputLabel(0), valueCaption(subTopic)); });
    LastValueIndex = 0;
}

void BinaryNumbers::drawPage(int subTopic) {
    switch (subTopic) {
    case 0: DrawSimpleDecimalToBinary(); break;
    case 1: DrawSimpleBinaryToDecimal(); break;
    case 2: DrawDecimalToBinary(); break;
    case 3: DrawBinaryToDecimal(); break;
    case 4: DrawDecimalToOctal(); break;
    case 5: DrawOctalToDecimal(); break;
    case 6: DrawDecimalToHexadecimal(); break;
    case 7: DrawHexadecimalToDecimal(); break;
    default: break;
    }
}

void BinaryNumbers::fillNotes(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    setNotes(NotesOf[subTopic].paragraphs, NoteCoding::Utf8);
    if (subTopic == 7) {
        TheoryText3 = QStringLiteral("It helps to remember that A = 10 : B = 11 : C = 12 etc. "
                                     "Therefore in the default example A ") +
                      Times + QStringLiteral(" 4096 = 40960");
    }
}

std::optional<QString> BinaryNumbers::valueHeading(int subTopic, int /*index*/) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return std::nullopt;
    return QString::fromLatin1(SubTopics[subTopic].heading);
}

std::function<void()> BinaryNumbers::keptEntryState(int /*subTopic*/) {
    return [this, kept = std::make_tuple(IntegerValue, BinaryText, DecimalValue, MixedBinaryValue, OctalValue, HexText)] {
        std::tie(IntegerValue, BinaryText, DecimalValue, MixedBinaryValue, OctalValue, HexText) = kept;
    };
}

void BinaryNumbers::takeEnteredValue(int subTopic, int /*index*/) {
    const QString entry = KeypadEntryText();
    switch (subTopic) {
    case 0:
        ignoreErrors([&] { IntegerValue = std::floor(std::fabs(platform::Val(entry))); });
        ignoreErrors([&] { LimitInputValue(IntegerValue, IntegerLimit, -1); });
        break;
    case 1: {
        double digits = platform::Val(entry);
        ignoreErrors([&] { BinaryText = wholeNumberText(digits); });
        ignoreErrors([&] {
            LimitInputValue(digits, BinaryLimit, -1);
            BinaryText = wholeNumberText(digits);
        });
        break;
    }
    case 2:
    case 4:
    case 6:
        ignoreErrors([&] { DecimalValue = std::fabs(platform::Val(entry)); });
        ignoreErrors([&] { LimitInputValue(DecimalValue, DecimalLimit, -1); });
        break;
    case 3: {
        MixedBinaryValue = plainDigits(entry);
        double value = platform::Val(MixedBinaryValue);
        ignoreErrors([&] {
            LimitInputValue(value, MixedBinaryLimit, -1);
            // The bound, when the limiter applied it, with all its digits.
            if (value != platform::Val(MixedBinaryValue)) MixedBinaryValue = wholeNumberText(value);
        });
        // The keypad's own caption keeps fewer characters than it takes;
        // the label shows every digit the page converts.
        SuppressLabelChange = -1;
        ignoreErrors([&] { WriteLabelCaption(CurrentLabel.data(), MixedBinaryValue); });
        break;
    }
    case 5: {
        OctalValue = plainDigits(entry);
        // The keypad's caption rounds to seven digits; show the digits the page converts.
        SuppressLabelChange = -1;
        // A number the page cannot show is held to the nearest it can, and
        // the message names it.
        bool held = false;
        bool cut = false;
        if (platform::Val(OctalValue) > platform::Val(OctalLimitDigits)) {
            OctalValue = OctalLimitDigits;
            held = true;
        } else if (OctalValue.section(u'.', 1).size() > OctalFractionDigits) {
            // Zeros at the end change nothing; other digits beyond the last
            // place the page shows are cut off.
            const QString beyond = OctalValue.section(u'.', 1).mid(OctalFractionDigits);
            cut = std::any_of(beyond.begin(), beyond.end(), [](QChar c) { return c != u'0'; });
            OctalValue = plainDigits(OctalValue.left(OctalValue.indexOf(u'.') + 1 + OctalFractionDigits));
        }
        if (held) {
            ignoreErrors([&] {
                platform::MsgBox(limiter::message(-1) + octalCaption(OctalValue), platform::vbOKOnly, limiter::title());
            });
        }
        if (cut) {
            ignoreErrors([&] {
                platform::MsgBox(placesCutMessage(OctalFractionDigits) + octalCaption(OctalValue).trimmed(), platform::vbOKOnly,
                                 PlacesCutTitle);
            });
        }
        ignoreErrors([&] { WriteLabelCaption(CurrentLabel.data(), octalCaption(OctalValue)); });
        break;
    }
    case 7: {
        // The page converts every digit the value label shows. A number it
        // cannot show is held to the nearest it can, and the message names
        // it; places after the fifth are cut off, and a message says so.
        const bool point = entry.contains(u'.');
        QString whole = entry.section(u'.', 0, 0);
        QString fraction = entry.section(u'.', 1);
        while (whole.size() > 1 && whole.startsWith(u'0')) whole.remove(0, 1);
        bool held = false;
        bool cut = false;
        bool rewritten = false;
        if (whole.size() > (fraction.isEmpty() ? HexWholeDigits : HexIntegerDigits)) {
            whole = QString(fraction.isEmpty() ? HexWholeDigits : HexIntegerDigits, u'F');
            if (!fraction.isEmpty()) fraction = QString(HexFractionDigits, u'F');
            held = true;
        } else if (fraction.size() > HexFractionDigits) {
            // Zeros at the end change nothing; other digits beyond the last
            // place the page shows are cut off.
            const QString beyond = fraction.mid(HexFractionDigits);
            cut = std::any_of(beyond.begin(), beyond.end(), [](QChar c) { return c != u'0'; });
            rewritten = true;
            fraction = fraction.left(HexFractionDigits);
            while (fraction.endsWith(u'0')) fraction.chop(1);
        }
        if (!fraction.isEmpty()) HexText = whole + u'.' + fraction;
        else if (held || rewritten) HexText = whole.isEmpty() ? QStringLiteral("0") : whole;
        else HexText = point ? whole + u'.' : whole;
        if (held || rewritten) {
            SuppressLabelChange = -1;
            if (held) {
                ignoreErrors([&] {
                    platform::MsgBox(limiter::message(-1) + FormatHexadecimal(HexText), platform::vbOKOnly,
                                     limiter::title());
                });
            }
            if (cut) {
                ignoreErrors([&] {
                    platform::MsgBox(placesCutMessage(HexFractionDigits) + FormatHexadecimal(HexText), platform::vbOKOnly,
                                     PlacesCutTitle);
                });
            }
            ignoreErrors([&] { WriteLabelCaption(CurrentLabel.data(), FormatHexadecimal(HexText)); });
        }
        break;
    }
    default: break;
    }
}

QString BinaryNumbers::typedDecimal(double value) { return ExactDecimal::of(value).text(); }

QString BinaryNumbers::plainDigits(const QString& entry) {
    qsizetype i = 0;
    while (i < entry.size() && entry[i] == u' ') ++i;
    if (i < entry.size() && (entry[i] == u'-' || entry[i] == u'+')) ++i;
    QString whole;
    QString fraction;
    while (i < entry.size() && entry[i].isDigit()) whole += entry[i++];
    if (i < entry.size() && entry[i] == u'.') {
        ++i;
        while (i < entry.size() && entry[i].isDigit()) fraction += entry[i++];
    }
    while (whole.startsWith(u'0')) whole.remove(0, 1);
    while (fraction.endsWith(u'0')) fraction.chop(1);
    if (fraction.isEmpty()) return whole.isEmpty() ? QStringLiteral("0") : whole;
    return whole + u'.' + fraction;
}

}  // namespace tavimo
