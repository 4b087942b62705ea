#include "library/arrows.h"

#include "library/commandstring.h"
#include "library/draw.h"
#include "library/formula.h"
#include "library/shared.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"

#include <cmath>

namespace tavimo {

using platform::addInt;
using platform::CInt;
using platform::PictureBox;

namespace {

// A filled slice from..to degrees with its apex at (x, y).
void slice(int x, int y, OleColor colour, int radius, double from, double to) {
    DrawCircle(-4, x, y, radius, colour, static_cast<float>(from * kRadiansPerDegree),
               static_cast<float>(to * kRadiansPerDegree), 0);
}

}  // namespace

void DrawArrowUp(int x, int y, OleColor colour, int size) { slice(x, y, colour, size, 250, 290); }

void DrawArrowDown(int x, int y, OleColor colour, int size) { slice(x, y, colour, size, 70, 110); }

void DrawArrowLeft(int x, int y, OleColor colour, int size) { slice(x, y, colour, size, 340, 20); }

void DrawArrowRight(int x, int y, OleColor colour, int size) {
    slice(x, y, colour, size, 160, 200);
}

void DrawWedge(int x, int y, float angle, OleColor colour, int radius) {
    slice(x, y, colour, radius, angle, static_cast<double>(angle) + 45);
}

void DrawVerticalArrow(int x, int y, int length, OleColor colour, int heads) {
    DrawLine(0, x, y, 0, 0, -length, colour, QString());
    if (heads == 1) {
        DrawArrowDown(x, y, colour, 6);
    } else if (heads == 0) {
        DrawArrowUp(x, addInt(y, -length), colour, 6);
        DrawArrowDown(x, y, colour, 6);
    }
}

void DrawHorizontalArrow(int x, int y, int length, OleColor colour, int bothEnds) {
    DrawLine(0, x, y, 0, length, 0, colour, QString());
    DrawArrowLeft(x, y, colour, 6);
    if (bothEnds != 0) DrawArrowRight(addInt(x, length), y, colour, 6);
}

void DrawPolarLine(int style, int x, int y, int length, float angle, OleColor colour,
                   int arrowHead) {
    using platform::ignoreErrors;
    if (!CurrentPicture) return;  // every step would fail and be skipped
    PictureBox& pic = *CurrentPicture;
    ignoreErrors([&] { SetDrawColour(colour); });
    const float a = static_cast<float>(angle * kRadiansPerDegree);
    const float dx = length * std::cos(a);
    // DrawLine scales the vertical distance again, so the line is true on the surface.
    const float dv = length * std::sin(a) / DrawYScale;
    ignoreErrors([&] { DrawLine(style, x, y, 0, dx, -dv, colour, QString()); });

    int ex = 0, ey = 0;
    ignoreErrors([&] { ex = CInt(pic.CurrentX()); });
    ignoreErrors([&] { ey = CInt(pic.CurrentY()); });
    if (arrowHead != 0) {
        ignoreErrors([&] { ex = CInt(pic.CurrentX() - DrawXOffset); });
        ignoreErrors([&] { ey = CInt(pic.CurrentY() / DrawYScale); });
        // 41 short lines fanned over 40 degrees back along the line make a solid head.
        for (int i = 160; i <= 200; ++i) {
            ignoreErrors([&] {
                int b = CInt(angle + i);
                if (length < 0) b += 180;
                const double rb = b * kRadiansPerDegree;
                DrawLine(0, ex, ey, 0, static_cast<float>(9 * std::cos(rb)),
                         static_cast<float>(-9 * std::sin(rb) / DrawYScale), colour, QString());
            });
        }
    }
    pic.setCurrentX(ex);
    ignoreErrors([&] { pic.setCurrentY(ey / DrawYScale); });
}

void DrawHorizontalDimension(float x, float y, int halfLength, OleColor colour,
                             const QString& label, int arrowLeft, int arrowRight) {
    const int w = SubSupTextWidth(label, 8, 0);
    const int d = CInt(halfLength - w / 2.0);
    DrawLine(0, x, y, 0, d, 0, colour, QString());
    PrintSubSupText(CInt(x + d + 2), CInt(y - 6), label, colour, 8, 0);
    DrawLine(0, x + d + w + 4, y, 0, d - 2, 0, colour, QString());
    if (arrowLeft != 0) DrawArrowLeft(CInt(x), CInt(y), colour, 5);
    if (arrowRight != 0) DrawArrowRight(CInt(x + 2 * d + w + 2), CInt(y), colour, 5);
    PictureBox& pic = CurrentSurface();
    pic.setCurrentX(pic.CurrentX() - DrawXOffset);
}

void DrawVerticalDimension(float x, float y, float length, OleColor colour, int centre,
                           const QString& label, int arrowBottom, int arrowTop) {
    DrawVerticalDimensionBold(x, y, length, colour, centre, label, arrowBottom, arrowTop, 0);
}

int DrawVerticalDimensionBold(float x, float y, float length, OleColor colour, int centre,
                              const QString& label, int arrowBottom, int arrowTop, int bold) {
    DrawLine(0, x, y, 0, 0, -length, colour, QString());
    DrawLine(0, x, y - (length + 15), 0, 0, -length, colour, QString());
    PictureBox& pic = CurrentSurface();
    const double upperEnd = pic.CurrentY();
    if (arrowTop != 0) DrawArrowUp(CInt(x), CInt(y - 2 * length - 15), colour, 7);
    if (arrowBottom != 0) DrawArrowDown(CInt(x), CInt(y), colour, 7);

    const int top = CInt(y - (length + 13));
    int left = CInt(x);
    if (centre == -1) {
        // Centred by the width of the whole text, markers included.
        pic.setFontName(QStringLiteral("Verdana"));
        pic.setFontSize(FontIncrement + 9);
        pic.setFontBold(false);
        pic.setFontItalic(false);
        const int wl = CInt(pic.TextWidth(label));
        left = CInt(x - wl / 2.0);
    }
    const int width = PrintSubSupText(left, top, label, colour, 8, bold);
    pic.setCurrentY(upperEnd);
    return width;
}

}  // namespace tavimo
