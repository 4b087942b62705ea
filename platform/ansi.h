#pragma once
// The Windows Western code page (1252) that character codes are given in, and
// the code a typed key hands to a key-press handler.
#include <QChar>
#include <QString>

class QKeyEvent;

namespace platform {

// The character of a code 0..255; codes the code page leaves unused (129,
// 141, 143, 144, 157) stand for the control character of that number.
QChar ansiChar(int code);
// The code of a character, or -1 when the code page has none for it.
int ansiCode(QChar c);

// The code that a key press types: Backspace 8, Tab 9, Enter 13, Esc 27,
// Ctrl with a letter 1 to 26, any other key its character's code; -1 for a
// key that types no character of the code page (arrows, function keys,
// Delete, a character outside the code page).
int typedCode(const QKeyEvent& event);

}  // namespace platform
