#pragma once
// The rules every value box keeps, asked by the pages instead of checking for
// themselves. With the keypad's value kinds: when an entry is whole for its
// kind, and the digits and bounds of a box of fixed digits (a register, a
// byte, an address). With the value entry: what a refused entry does (the
// message, the box showing what stays in force, nothing worked from it).
// The rules are implemented beside the value kinds (valuekinds.cpp) and the
// value entry (valueentry.cpp).
#include "shell/valuekinds.h"

#include <QString>
#include <optional>

namespace tavimo {

// ---- What an entry may be -----------------------------------------------------

// Why the keypad cannot hand an entry over as it stands: nothing for an entry
// that is whole for its kind. A kind that reads a number takes a whole
// number (blanks around it, a sign in front, digits with at most one point,
// an exponent); the mixed binary and the
// hexadecimal kinds take their digits with at most one point.
bool entryIsWhole(const ValueKind& kind, const QString& entry);
// What the boxes of a kind take, in words ("numbers: digits with at most one
// point, a minus sign in front of a negative one").
QString kindTakesText(const ValueKind& kind);

// ---- Boxes of fixed digits -----------------------------------------------------

// A value box that holds a binary or hexadecimal number of a fixed count of
// digits: a register, a byte, a word of bits, an address. `largest` bounds it
// below what its digits hold (an address box: the last memory cell); -1 for
// no bound. Its keypad kind is "HEX." or "Binary No.".
struct DigitBox {
    int radix = 16;  // 16 or 2
    int digits = 2;
    long largest = -1;
    bool address = false;  // an address: past `largest` lies outside memory
};
DigitBox hexBox(int digits);
// Four hexadecimal digits naming a memory cell, up to `lastCell`.
DigitBox addressBox(long lastCell, int digits = 4);
DigitBox binaryBox(int digits);
// The heading of the keypad kind the box opens with.
QString keypadHeadingOf(const DigitBox& box);
// The largest value the box takes.
long largestOf(const DigitBox& box);

enum class DigitEntryFault { None, Malformed, PastDigits, PastLargest };
struct DigitEntry {
    DigitEntryFault fault = DigitEntryFault::None;
    long value = 0;
};
// An entry read as the box reads it: its digits in the box's radix, zeros in
// front not counted. Any other character, no digit at all, more digits than
// the box has, or a value past its bound, is a fault.
DigitEntry readDigitEntry(const DigitBox& box, const QString& entry);
// A value written as the box shows it: all its digits, hexadecimal with "h".
QString digitBoxText(const DigitBox& box, long value);
// What the box takes, in words ("up to two hexadecimal digits, 00h to FFh").
QString digitBoxTakesText(const DigitBox& box);

// ---- Refused entries ---------------------------------------------------------
// An entry the box cannot take is refused, never worked from: a message says
// so and what the box takes, and the box (CurrentLabel) shows what stays in
// force, written with its change event held back (SuppressLabelChange stays
// set, as after the range limiter).
void RefuseEntry(const QString& message, const QString& title, const QString& inForce);
// How many entries have been refused in the run: a label owner compares it
// before and after taking an entry, and works nothing from a refused one.
unsigned RefusedEntryCount();
// The value of an entry for a box of fixed digits (a register, a byte, an
// address), or nothing when the box cannot take it: then the entry is refused
// with the box's message and the box shows `inForce`. An address past its
// bound gets "Memory out of range."; any other fault "Input not accepted."
// with what the box takes.
std::optional<long> TakeDigitEntry(const QString& entry, const DigitBox& box, const QString& inForce);
// An address worked from an accepted entry (indexed, or read from a pointer)
// that lies past the address box's bound: refused as above.
void RefuseAddress(const DigitBox& box, const QString& inForce);
// The texts of those messages.
QString memoryOutOfRangeTitle();
QString memoryOutOfRangeText(const DigitBox& box);
QString notAcceptedTitle();

}  // namespace tavimo
