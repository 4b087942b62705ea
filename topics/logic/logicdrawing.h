#pragma once
// Small drawing steps the combinational logic pages share. Every one runs
// with errors ignored, so a page that meets a value it cannot draw goes on
// with its next step.
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/gates.h"
#include "library/text.h"
#include "platform/runtimeerror.h"

#include <QString>
#include <utility>

namespace tavimo::logicdraw {

constexpr int Bold = -1;
constexpr int Plain = 0;

template <class F>
void step(F&& f) {
    platform::ignoreErrors(std::forward<F>(f));
}

inline QString digit(bool level) { return level ? QStringLiteral("1") : QStringLiteral("0"); }

// A "0" or "1" level cell.
inline void levelBox(int x, int y, bool level, OleColor colour) {
    step([&] {
        if (level) DrawLogic1Box(x, y, colour);
        else DrawLogic0Box(x, y, colour);
    });
}

// A text, size 8 unless given.
inline void label(int x, int y, const QString& text, OleColor colour, int bold = Plain, int size = 8) {
    step([&] { PrintText(x, y, text, colour, size, bold); });
}
inline void label(int x, int y, const char* text, OleColor colour, int bold = Plain, int size = 8) {
    label(x, y, QString::fromLatin1(text), colour, bold, size);
}

// A horizontal line of `length` units from (x, y); a negative length runs left.
inline void hline(int x, int y, int length, OleColor colour) {
    step([&] { DrawLine(0, x, y, 0, length, 0, colour, QString()); });
}
// A vertical line of `length` units down from (x, y); a negative length runs up.
inline void vline(int x, int y, int length, OleColor colour) {
    step([&] { DrawLine(0, x, y, 0, 0, length, colour, QString()); });
}
// A line from the surface's current point, by (dx, dy).
inline void lineOn(int dx, int dy, OleColor colour) {
    step([&] { DrawLine(-2, 0, 0, 0, dx, dy, colour, QString()); });
}

// A black (or as the string says) figure drawn by command string from (x, y).
inline void wire(int x, int y, const char* commands) {
    step([&] { DrawCommandString(x, y, QString::fromLatin1(commands)); });
}

// A text `gap` units right of the surface's current x (where the previous
// text or bar ended), size 8; `mode` as PrintText's (2 a bar, 3 two bars).
inline void after(int y, int gap, const QString& text, OleColor colour, int bold = Plain, int mode = 0) {
    step([&] {
        const int x = static_cast<int>(CurrentSurface().CurrentX() + 0.5) + gap;
        PrintText(x, y, text, colour, 8, bold, mode);
    });
}
inline void after(int y, int gap, const char* text, OleColor colour, int bold = Plain, int mode = 0) {
    after(y, gap, QString::fromLatin1(text), colour, bold, mode);
}

}  // namespace tavimo::logicdraw
