#pragma once
// Drawing steps the oscillator pages share. Every one runs with errors
// ignored, so a page that meets a value it cannot draw goes on with its next
// step.
#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/semiconductors.h"
#include "library/text.h"
#include "platform/runtimeerror.h"

#include <QChar>
#include <QString>
#include <initializer_list>
#include <utility>

namespace tavimo::oscillatordraw {

inline const QChar Times(0x00D7);
inline const QChar Beta(0x03B2);
inline const QChar Degree(0x00B0);
inline const QChar Phi(0x03C6);
inline const QChar Squared(0x00B2);
constexpr int Bold = -1;
constexpr int Plain = 0;

template <class F>
void step(F&& f) {
    platform::ignoreErrors(std::forward<F>(f));
}

inline void text(int x, int y, const QString& t, OleColor colour, int size = 8, int bold = Plain) {
    step([&] { PrintText(x, y, t, colour, size, bold); });
}
inline void commands(float x, float y, const QString& c) {
    step([&] { DrawCommandString(x, y, c); });
}
inline void line(float x, float y, float dx, float dy, OleColor colour, const char* mode = "") {
    step([&] { DrawLine(0, x, y, 0, dx, dy, colour, QString::fromLatin1(mode)); });
}
inline void sine(int x, int y, float amplitude, OleColor colour) {
    step([&] { DrawSineCycle(x, y, amplitude, colour, 0); });
}
// A marker going up from (x, y), its head at the top and its label beside it.
inline void marker(float x, float y, float length, OleColor colour, const QString& label) {
    step([&] { DrawVerticalDimension(x, y, length, colour, 0, label, 0, -1); });
}
inline void largeDot(int x, int y, OleColor colour) {
    step([&] { DrawLargeDot(x, y, colour); });
}
// Black junction dots.
inline void dots(std::initializer_list<std::pair<int, int>> points) {
    for (const auto& p : points) step([&] { DrawDot(p.first, p.second, 0); });
}
inline QString fv(double v) { return FormatValue(v, 0); }
// Pieces joined with the multiplication sign between them, each with a blank
// either side: "2 × pi × R".
inline QString product(std::initializer_list<QString> pieces, const QString& gap = QStringLiteral(" ")) {
    QString out;
    for (const QString& p : pieces) {
        if (!out.isEmpty()) out += gap + Times + gap;
        out += p;
    }
    return out;
}
// The surface's current x, rounded, less `less` (DrawXOffset for a piece that
// follows directly, 0 for one that follows DrawXOffset further on).
int currentXLess(int less);

}  // namespace tavimo::oscillatordraw
