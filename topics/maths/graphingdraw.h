#pragma once
// The drawing steps the graphing window's pages share. Every step runs with
// errors ignored: a step that fails is skipped and the page goes on.
#include "library/draw.h"
#include "library/format.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"

#include <QChar>
#include <QString>

namespace tavimo::graphingdraw {

inline const QChar Squared(0x00B2);
inline const QChar Times(0x00D7);
constexpr int Bold = -1;
constexpr int Plain = 0;

// Returns the width printed (0 when the step failed).
inline int print(int x, int y, const QString& t, OleColor colour, int size = 8, int bold = Plain) {
    int width = 0;
    platform::ignoreErrors([&] { width = PrintText(x, y, t, colour, size, bold); });
    return width;
}
inline void printRight(int x, int y, const QString& t, OleColor colour, int size = 8, int bold = Plain) {
    platform::ignoreErrors([&] { PrintTextRight(x, y, t, colour, size, bold); });
}
// A line from (x, y) by (dx, dy) in a line style (0 solid, 2 dotted).
inline void lineBy(float x, float y, float dx, float dy, OleColor colour, int style = 0) {
    platform::ignoreErrors([&] { DrawLine(style, x, y, 0, dx, dy, colour, QString()); });
}
inline void lineTo(float x1, float y1, float x2, float y2, OleColor colour, int style = 0) {
    platform::ignoreErrors([&] { DrawLine(style, x1, y1, -1, x2, y2, colour, QString()); });
}
inline QString twoPlaces(float v) { return FormatDecimal(v, platform::True); }

// A text on a white backing as tall as its ink and a unit wider each side,
// drawn over what lies under it (the grid, a line of the graph), so that the
// lines stop short of the text.
inline void backing(int left, int y, int width, const QString& t, int size, int bold) {
    platform::ignoreErrors([&] {
        const TextInkRows rows = PrintTextInkRows(y, t, size, bold);
        DrawLine(0, static_cast<float>(left - 1), rows.top - 1, -1, static_cast<float>(left + width + 1), rows.bottom + 1,
                 15, QStringLiteral("BF"));
    });
}
// Returns the width printed.
inline int printOnBacking(int x, int y, const QString& t, OleColor colour, int size = 8, int bold = Plain) {
    int width = 0;
    platform::ignoreErrors([&] { width = PrintTextWidth(t, size, bold); });
    backing(x, y, width, t, size, bold);
    return print(x, y, t, colour, size, bold);
}
inline void printRightOnBacking(int x, int y, const QString& t, OleColor colour, int size = 8, int bold = Plain) {
    int width = 0;
    platform::ignoreErrors([&] { width = PrintTextWidth(t, size, bold); });
    backing(x - width, y, width, t, size, bold);
    printRight(x, y, t, colour, size, bold);
}

}  // namespace tavimo::graphingdraw
