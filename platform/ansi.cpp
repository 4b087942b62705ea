/*
 * Translates between one-byte character codes and Unicode through a single table for codes 128 to
 * 159, the stretch where the two differ; elsewhere a code and its character share a number. A key
 * press is first matched against the named keys and Ctrl with a letter, and what remains goes
 * through the same table by its text.
 */
#include "platform/ansi.h"

#include <QKeyEvent>

namespace platform {

namespace {

// Characters of codes 128..159 (0 where the code page has none).
constexpr char16_t High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

QChar ansiChar(int code) {
    // Only the low byte counts, which also keeps the table index in range: 321 gives the character
    // of 65.
    code &= 0xFF;
    if (code >= 128 && code < 160 && High[code - 128] != 0) return QChar(High[code - 128]);
    return QChar(static_cast<char16_t>(code));
}

int ansiCode(QChar c) {
    const char16_t u = c.unicode();
    if (u < 128 || (u >= 160 && u < 256)) return u;
    for (int i = 0; i < 32; ++i)
        if (High[i] != 0 && High[i] == u) return 128 + i;
    if (u >= 128 && u < 160 && High[u - 128] == 0) return u;  // the unused codes stand for themselves
    return -1;
}

int typedCode(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    // Ctrl with C gives 67 - 65 + 1 = 3.
    if (control && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) return event.key() - Qt::Key_A + 1;
    const QString text = event.text();
    if (text.size() != 1) return -1;
    const QChar c = text.at(0);
    // Other control characters (Delete, function keys on some systems) type nothing.
    if (c.unicode() < 32 || c.unicode() == 127) return -1;
    return ansiCode(c);
}

}  // namespace platform
