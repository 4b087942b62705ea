#pragma once
// The drawing steps the system development pages are built from: each one
// library call whose failure is skipped, so that the rest of a page is drawn.
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/text.h"
#include "platform/runtimeerror.h"

#include <QString>

namespace tavimo::development {

// Degrees to the radians DrawCircle takes.
constexpr float Radians = 0.017453292f;

inline void line(float x, float y, float dx, float dy, OleColor colour, int style = 0) {
    platform::ignoreErrors([&] { DrawLine(style, x, y, 0, dx, dy, colour, QString()); });
}
// A box by its top left and size: "B" outline, "BF" filled.
inline void box(float x, float y, float width, float height, OleColor colour, const char* mode = "B",
                int style = 0) {
    platform::ignoreErrors([&] { DrawLine(style, x, y, 0, width, height, colour, QString::fromLatin1(mode)); });
}
inline void commands(float x, float y, const char* text) {
    platform::ignoreErrors([&] { DrawCommandString(x, y, QString::fromLatin1(text)); });
}
inline void text(int x, int y, const QString& s, OleColor colour, int size, int bold, int mode = 0) {
    platform::ignoreErrors([&] { PrintText(x, y, s, colour, size, bold, mode); });
}
inline void text(int x, int y, const char* s, OleColor colour, int size, int bold, int mode = 0) {
    text(x, y, QString::fromUtf8(s), colour, size, bold, mode);
}

}  // namespace tavimo::development
