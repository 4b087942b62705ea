#pragma once
// Drawing steps shared by the pages of the data analysis window. Each step
// runs with errors ignored, as every step of a page does, so a step that
// fails is passed over and the page goes on.
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/picturebox.h"
#include "platform/runtimeerror.h"

#include <QString>
#include <utility>

namespace tavimo::statpage {

using platform::OleColor;

inline const QChar Times(0x00D7);
inline const QChar Squared(0x00B2);
constexpr int Bold = -1;
constexpr int Plain = 0;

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
// The current x of the surface, in the caller's units, plus 10, rounded.
inline int nextX() {
    double x = 0;
    step([&] { x = CurrentPicture->CurrentX(); });
    return static_cast<int>(platform::roundHalfEven(x + 10));
}
inline QString str(double v) { return platform::Str(static_cast<float>(v)); }
inline QString str(int v) { return platform::Str(static_cast<double>(v)); }
// A number rounded to two decimals (halves to even) in its Str text.
inline QString twoDecimals(double v) { return str(platform::Round(v, 2)); }
// The shortest form: rounded to two decimals, without the leading blank.
inline QString shortest(double v) { return twoDecimals(v).trimmed(); }

}  // namespace tavimo::statpage
