#pragma once
// Drawing steps shared by the pages of the data analysis window. Each page
// draws step by step with failures skipped, so one failing primitive never
// stops the rest of the page.
#include "library/format.h"
#include "library/formatexact.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/picturebox.h"
#include "platform/shownfigures.h"
#include "platform/runtimeerror.h"

#include <QString>
#include <cmath>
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
inline QString str(double v) { return platform::Str(v); }
inline QString str(int v) { return platform::Str(static_cast<double>(v)); }
// A number rounded to two decimals (halves away from zero) in its Str text.
inline QString twoDecimals(double v) { return str(platform::roundShown(v, 2)); }
// A number rounded to four decimals (halves away from zero) in its Str text.
inline QString fourDecimals(double v) { return str(platform::roundShown(v, 4)); }
// The shortest form: rounded to two decimals, without the leading blank.
inline QString shortest(double v) { return twoDecimals(v).trimmed(); }

// Every digit of a typed decimal held in double, at least `places` places,
// never in exponent form: the keypad takes fifteen characters, so at most
// fourteen places ("3.14159265", "0.00000012345678").
inline QString typedDigits(double v, int places) {
    return platform::Format(std::fabs(v), QStringLiteral("0.") + QString(places, u'0') + QString(16 - places, u'#'));
}

// A typed figure with the places it was typed with: the common number text
// where two places hold it, else every digit typed ("0.999", "(-1.006)",
// "3.14159265"), so a line worked from the typed value shows the value it
// works from.
inline QString typedText(double v) {
    if (platform::roundShown(v, 2) == v) return FormatValueExact(v);
    const QString digits = typedDigits(v, 2);
    return v < 0 ? QStringLiteral("(-") + digits + u')' : digits;
}

// A typed decimal in its value box as the keypad writes it (a whole number
// plain, a decimal with the places typed, negative in brackets), but with
// every digit typed where the keypad's single-precision text would drop some
// (3.14159265 rather than 3.1415927).
inline QString typedBoxText(double v) {
    const double m = std::fabs(v);
    const QString digits = m == std::floor(m) ? FormatValueExact(m) : typedDigits(m, 1);
    return v < 0 ? QStringLiteral("(-") + digits + u')' : digits;
}

// ---- Exact decimals -----------------------------------------------------------------
// A page that works on the figures it shows holds them as whole numbers of
// their last place (hundredths, ten-thousandths), so every sum, product and
// difference it writes is exact.

// a / b to the nearest whole number, halves away from zero (b > 0).
inline long long divideRounded(long long a, long long b) {
    return a >= 0 ? (2 * a + b) / (2 * b) : -((-2 * a + b) / (2 * b));
}
// The hundredths a single shows at two decimals.
inline long long hundredthsOf(double v) { return std::llround(platform::roundShown(v, 2) * 100); }
inline double fromHundredths(long long h) { return static_cast<double>(h) / 100; }
// Hundredths in `shortest`'s style, with both places kept where the value
// they round goes on past them (`ends` false): 14.002 is "14.00" and
// -11.7025 "-11.70", which written "14" or "-11.7" would claim exact.
inline QString keptHundredths(long long hundredths, bool ends) {
    if (ends) return shortest(fromHundredths(hundredths));
    const long long m = hundredths < 0 ? -hundredths : hundredths;
    const QString decimals = QStringLiteral(".%1").arg(m % 100, 2, 10, QChar(u'0'));
    const QString digits = m >= 100 || m == 0 ? QString::number(m / 100) + decimals : decimals;
    return hundredths < 0 ? u'-' + digits : digits;
}
// Ten-thousandths exactly, in `shortest`'s style: every place the value
// needs ("34.9184", "-.0816", "16").
inline QString tenThousandthsText(long long units) {
    const long long m = units < 0 ? -units : units;
    QString decimals = QStringLiteral("%1").arg(m % 10000, 4, 10, QChar(u'0'));
    while (decimals.endsWith(u'0')) decimals.chop(1);
    QString digits = m >= 10000 || m == 0 ? QString::number(m / 10000) : QString();
    if (!decimals.isEmpty()) digits += u'.' + decimals;
    return units < 0 ? u'-' + digits : digits;
}
// A decimal of `units` in the `places`-th place with every place it needs:
// at least two decimals unless it is whole, "(-" number ")" when negative,
// as the common number text writes it ("10234.5625", "7.10", "12").
inline QString exactText(long long units, int places) {
    const bool negative = units < 0;
    long long scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const unsigned long long m = negative ? 0ULL - static_cast<unsigned long long>(units) : units;
    QString text = QString::number(m / scale);
    QString decimals = QStringLiteral("%1").arg(m % scale, places, 10, QChar(u'0'));
    while (decimals.size() > 2 && decimals.endsWith(u'0')) decimals.chop(1);
    if (places > 0 && decimals != QString(decimals.size(), u'0')) text += u'.' + decimals;
    return negative ? QStringLiteral("(-") + text + u')' : text;
}

}  // namespace tavimo::dataanalysis
