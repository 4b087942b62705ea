#pragma once
// The value kinds of the keypad dialog. A kind is known only by its heading
// text ("Resistance.", "HEX.", ...), compared exactly, letter case included.
// The heading decides which keypad keys work, which characters may be typed,
// the three unit buttons with their factors, how the entry is previewed and how
// the range limiter writes a corrected value.
#include <QString>
#include <array>
#include <bitset>
#include <optional>
#include <vector>

namespace tavimo {

// The keypad: "0".."9" (0-9), "A".."F" (10-15), "." (16), "-" (17),
// "Delete" (18), "G".."K" (19-23), "L".."Z" (24-38).
constexpr int KeypadKeyCount = 39;
constexpr int KeyA = 10;
constexpr int KeyE = 14;
constexpr int KeyF = 15;
constexpr int KeyPoint = 16;
constexpr int KeySign = 17;
constexpr int KeyDelete = 18;
using KeySet = std::bitset<KeypadKeyCount>;

QString keypadKeyCaption(int index);
// The keys that work when the dialog loads: 0-9, point and sign.
KeySet defaultKeypadKeys();

// How a heading change treats the three unit buttons.
enum class UnitButtonsRule {
    Shown,            // captions written; button 3 hidden when it has none
    HiddenEmptied,    // captions emptied, all three hidden
    HiddenUntouched,  // all three hidden, captions left as they were
};

struct UnitButtons {
    UnitButtonsRule rule = UnitButtonsRule::HiddenEmptied;
    std::array<QString, 3> captions;         // buttons 1, 2, 3; an empty third is hidden
    std::array<double, 3> factors{1, 1, 1};  // button 1 always takes the entry unchanged
    bool scalesCurrentValue = false;         // buttons 2 and 3 scale the box, not the entry
};

struct ValueKind {
    const char* name;  // KindResistance, ...
    QString heading;
    KeySet keys;        // the keypad keys that work (Delete aside: it follows the entry)
    QString typed;      // the characters typing accepts besides backspace
    bool capitalLetters;  // typed letters enter the box in capitals
    UnitButtons units;
    // The preview of an entry. Kinds that read a number get it; the others work
    // on the entry text. A failing conversion raises a RuntimeError.
    bool readsNumber;
    QString (*preview)(const QString& text, double number);
    // The text of a value that the range limiter corrected; nullptr for kinds it
    // does not bound.
    QString (*limitedText)(double value);
};

// All 41 kinds, in the order of the dialog's table.
const std::vector<ValueKind>& valueKinds();
// The kind of a heading, or nullptr for a heading that names none.
const ValueKind* findValueKind(const QString& heading);

// Applies a kind's typing rule to one typed character (backspace aside):
// the character that enters the box, or nothing when it is refused. An unknown
// heading (nullptr) accepts digits, "." and "-".
std::optional<QChar> filterTypedCharacter(const ValueKind* kind, QChar typed);

// The value of a text that is a decimal number as a whole: blanks around it,
// an optional sign, digits with at most one point, an optional exponent.
// Nothing for "", "-", ".", "1.2.3", "12a".
std::optional<double> wholeNumber(const QString& text);

// The largest magnitude an entry of a kind that reads a number may have: what
// its preview shows exactly (the single range for most kinds), with the text
// that stands for it in the input box.
struct ValueRange {
    double largest;
    QString text;
};
ValueRange valueRange(const ValueKind& kind);
// The entry's value bounded to the kind's range: nothing when the entry is
// within it (or the kind reads no number); otherwise the text of the nearer
// limit. An entry too large even for a double counts as beyond the range.
std::optional<QString> limitToRange(const ValueKind& kind, const QString& entry);

// The value itself where it lies within the classic single range (about
// 3.4E+38), the bound of every entry; beyond it an overflow.
double withinSingleRange(double value);

}  // namespace tavimo
