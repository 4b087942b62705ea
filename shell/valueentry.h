#pragma once
// Changing a value of a topic window or editor through the keypad:
//
//  1. The value button sets SuppressLabelChange, makes its value label
//     CurrentLabel, puts its kind's heading into InputHeading, calls
//     ShowInputPad and clears SuppressLabelChange once it returns.
//  2. The student works in the keypad; OK writes the formatted value into
//     CurrentLabel through WriteLabelCaption while the keypad is still open.
//     However the keypad closes (after that write, on OK with an empty box,
//     on Cancel, or when another window becomes active) it sets
//     SuppressLabelChange again: a label written after it is no entry.
//  3. The label's change handler (connected with OnLabelCaptionChange) returns
//     at once while SuppressLabelChange is set; otherwise it reads the value
//     with KeypadEntryText(), bounds it with LimitInputValue where the value
//     has a range, keeps it and redraws.
#include "platform/classic.h"
#include "shell/shellstate.h"

#include <QLabel>
#include <QMetaObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace tavimo {

// ---- The change event of a value label -----------------------------------
// QLabel has no change signal, so every caption write that should reach the
// label's owner goes through WriteLabelCaption: it sets the text and then runs
// the label's change handlers to their end, on every write, also when the text
// stays the same. Writing a null label does nothing.
void WriteLabelCaption(QLabel* label, const QString& text);
// Runs `handler` after every WriteLabelCaption of `label`, until `context` or
// the label is destroyed.
QMetaObject::Connection OnLabelCaptionChange(QLabel* label, QObject* context, std::function<void()> handler);

// ---- The keypad opener -----------------------------------------------------
// Shows the keypad without waiting, titled with the caption of CurrentForm's
// SelectButton(index), with `heading` as its value kind, an empty preview and
// an empty input box that has the focus. A step that fails (no such button) is
// skipped and the others still run.
void ShowInputPad(const QString& heading, std::int16_t index);
// The same with the frame caption from `title` (an editor that names the
// value by its own button rather than CurrentForm's); a title that fails is
// skipped like any other step.
void ShowInputPadTitled(const QString& heading, const std::function<QString()>& title);

// What the value box the keypad was last opened for will show for an entry
// as OK hands it over (`entry`, what KeypadEntryText() then gives), the
// keypad writing `written` into it first: the caption the box ends with once
// its owner has taken the entry (bounded to its range, written in its own
// form), or nothing where the owner refuses it. The value button hands its
// rule over right after opening the keypad, and the keypad's preview asks it,
// so that the preview is what the box will show. Opening the keypad forgets
// the last rule: without one the box shows what the keypad writes.
using BoxCaptionRule = std::function<std::optional<QString>(const QString& entry, const QString& written)>;
void SetKeypadBoxCaption(BoxCaptionRule rule);
std::optional<QString> KeypadBoxCaption(const QString& entry, const QString& written);

// What the value box CurrentLabel shows once `take` has taken `entry` as OK
// hands it over, the keypad having written `written` into the box: `take`
// runs as the box's change event runs it, but silently (KeypadEntryText()
// gives `entry`, message boxes are held back), and the box is then put back
// as it was. Nothing where `take` refuses the entry. The caller puts back any
// other state `take` changed.
std::optional<QString> TrialCaption(const QString& entry, const QString& written, const std::function<void()>& take);

// What the keypad hands to a label owner while it writes the label: the entry
// in the kind's base unit (capacitance in farads) or the digits of the binary,
// octal and hexadecimal kinds, and the kind's heading. Empty when the keypad is
// not loaded.
QString KeypadEntryText();
QString KeypadHeading();

// ---- The range limiter -----------------------------------------------------
// Modes (L the limit):
//  -1, 1  accepted while |v| <= |L|; otherwise clamped to -|L| .. |L|
//         ("... has been restricted to ")
//   0     accepted while |v| >= |L|; otherwise moved out to |L|, or to -|L|
//         when negative ("... has been restricted to ")
//   2, 3  accepted while v >= L; otherwise raised to L
//         ("... must be greater than or equal to ")
//   4     as 3, without a message
// Any other mode accepts every value.
//
// An accepted value changes nothing. A corrected one sets SuppressLabelChange,
// is stored into `value`, is formatted for the keypad's heading (the heading
// handed to the keypad when it is no longer open) as the student would type
// it (never in exponent form, but for the kind that takes exponents), is
// reported in a message box titled "Input range limited." and replaces
// CurrentLabel's caption.
// Conversions that fail raise a RuntimeError to the caller.
namespace limiter {
// The corrected value, or nothing when the mode accepts `value`.
std::optional<double> correction(double value, double limit, int mode);
// The message that reports a correction by `mode` (empty: none), and its title.
QString message(int mode);
QString title();
// The text a correction writes into the box for the value as the caller's
// variable now holds it (`stored`), in the form of the keypad's heading (the
// heading handed to the keypad when it is no longer open).
QString correctedText(double stored);
// A value of the caller's type as it holds the corrected `value`.
template <class T>
T stored(double value) {
    if constexpr (std::is_same_v<T, std::int16_t>) return platform::CInt(value);
    else if constexpr (std::is_integral_v<T>) return static_cast<T>(platform::CLng(value));
    else return static_cast<T>(value);
}
// Steps after the correction: message and label. `stored` is the value as the
// caller's variable now holds it; a whole number beyond single precision keeps
// all its digits.
void report(double stored, int mode);
}  // namespace limiter

template <class T>
void LimitInputValue(T& value, double limit, std::int16_t mode) {
    static_assert(std::is_arithmetic_v<T>);
    const std::optional<double> corrected = limiter::correction(static_cast<double>(value), limit, mode);
    if (!corrected) return;
    SuppressLabelChange = -1;
    value = limiter::stored<T>(*corrected);
    limiter::report(static_cast<double>(value), mode);
}

// The bounds of a value box, in the order its owner applies them.
struct EntryBound {
    double limit;
    std::int16_t mode;
};
using EntryBounds = std::vector<EntryBound>;

// LimitInputValue with each bound in turn.
template <class T>
void LimitInputValue(T& value, const EntryBounds& bounds) {
    for (const EntryBound& b : bounds) LimitInputValue(value, b.limit, b.mode);
}

// What LimitInputValue with each bound in turn leaves of `value`, without a
// message or a label: the value is corrected in place, and the text the last
// correction would write into the box is returned (nothing where no bound
// corrects it). Conversions that fail raise a RuntimeError.
template <class T>
std::optional<QString> BoundedText(T& value, const EntryBounds& bounds) {
    static_assert(std::is_arithmetic_v<T>);
    std::optional<QString> text;
    for (const EntryBound& b : bounds) {
        const std::optional<double> corrected = limiter::correction(static_cast<double>(value), b.limit, b.mode);
        if (!corrected) continue;
        value = limiter::stored<T>(*corrected);
        text = limiter::correctedText(static_cast<double>(value));
    }
    return text;
}

}  // namespace tavimo
