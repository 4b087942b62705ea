#pragma once
// Drawing steps shared by the pages of the data analysis window. Each page
// draws step by step with failures skipped, so one failing primitive never
// stops the rest of the page.
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/picturebox.h"
#include "platform/runtimeerror.h"

#include <QString>
#include <utility>

namespace tavimo::dataanalysis {

using platform::OleColor;

constexpr int Bold = -1;
constexpr int Plain = 0;

// Characters of the Western code page that the pages join into their texts.
inline const QChar Times(0x00D7);
inline const QChar PlusMinus(0x00B1);
inline const QChar Squared(0x00B2);

template <class F>
void step(F&& f) {
    platform::ignoreErrors(std::forward<F>(f));
}

inline void text(int x, int y, const QString& t, OleColor colour, int size = 8, int bold = Plain, int mode = 0) {
    step([&] { PrintText(x, y, t, colour, size, bold, mode); });
}
inline void textRight(int x, int y, const QString& t, OleColor colour, int size = 8, int bold = Plain) {
    step([&] { PrintTextRight(x, y, t, colour, size, bold); });
}
inline void textCentred(int x, int y, const QString& t, OleColor colour, int size = 8, int bold = Plain) {
    step([&] { PrintTextCentred(x, y, t, colour, size, bold); });
}
// The current x of the surface, in the caller's units, plus `gap`, rounded.
inline int nextX(double gap = 10) {
    double x = 0;
    step([&] { x = CurrentPicture->CurrentX(); });
    return static_cast<int>(platform::roundHalfEven(x + gap));
}
// Degrees as the radians the circle primitive takes, worked in double so
// that a whole turn stays within 2 pi once it is stored as a single.
inline float radians(double degrees) { return static_cast<float>(degrees * 0.017453292); }
inline QString str(double v) { return platform::Str(static_cast<float>(v)); }
inline QString str(int v) { return platform::Str(static_cast<double>(v)); }
// A number rounded to two decimals (halves to even) in its Str text.
inline QString twoDecimals(double v) { return str(platform::Round(v, 2)); }
// A number rounded to four decimals (halves to even) in its Str text.
inline QString fourDecimals(double v) { return str(platform::Round(v, 4)); }
// The shortest form: rounded to two decimals, without the leading blank.
inline QString shortest(double v) { return twoDecimals(v).trimmed(); }

}  // namespace tavimo::dataanalysis
