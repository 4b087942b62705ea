#pragma once
// The drawing steps the graphing window's pages share. Every step runs with
// errors ignored: a step that fails is skipped and the page goes on.
#include "library/draw.h"
#include "library/format.h"
#include "library/formatexact.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <cmath>

namespace tavimo::graphingdraw {

inline const QChar Squared(0x00B2);
inline const QChar Times(0x00D7);
constexpr int Bold = -1;
constexpr int Plain = 0;
// The scaled grid's left edge, where its value axis stands.
constexpr int ScaledGridLeft = 50;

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
// The same text of a value held in double precision, rounded from its own
// digits rather than a single's.
inline QString twoPlaces(double v) { return FormatValueExact(v); }
// A typed value as the pages write it: with two places where they hold it
// (6.50, (-4.50)), else with every place typed (1.23456789).
inline QString typedFigure(double v) { return FormatTypedExact(v); }

// A typed decimal as a whole number of units of its last place: -0.999 is
// -999 thousandths. Its digits are the double's own, fifteen significant at
// most, so no binary fraction enters.
struct TypedUnits {
    long long units;
    int places;
};
inline TypedUnits typedUnits(double v) {
    QString digits = platform::Format(std::fabs(v), QStringLiteral("0.") + QString(16, u'#'));
    if (digits.endsWith(u'.')) digits.chop(1);
    const qsizetype point = digits.indexOf(u'.');
    const int places = point < 0 ? 0 : static_cast<int>(digits.size() - point - 1);
    digits.remove(u'.');
    const long long units = digits.toLongLong();
    return {v < 0 ? -units : units, places};
}

// to - from, worked exactly from the digits typed (sixteen significant
// digits may need more than a double holds): every place it has, trailing
// zeros left out, negative in brackets.
inline QString typedDifference(double from, double to) {
    const TypedUnits a = typedUnits(from), b = typedUnits(to);
    const int places = std::max(a.places, b.places);
    __extension__ typedef __int128 Whole;
    Whole x = a.units, y = b.units;
    for (int i = a.places; i < places; ++i) x *= 10;
    for (int i = b.places; i < places; ++i) y *= 10;
    const Whole difference = y - x;
    Whole m = difference < 0 ? -difference : difference;
    QString digits;
    do {
        digits.prepend(QChar(u'0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m > 0);
    if (places > 0) {
        if (digits.size() <= places) digits.prepend(QString(places + 1 - digits.size(), u'0'));
        digits.insert(digits.size() - places, u'.');
        while (digits.endsWith(u'0')) digits.chop(1);
        if (digits.endsWith(u'.')) digits.chop(1);
    }
    return difference < 0 ? QStringLiteral("(-") + digits + u')' : digits;
}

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
