#include "library/components.h"

#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/formula.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"

#include <initializer_list>

namespace tavimo {

using platform::CInt;

namespace sym {

std::int16_t at(int base, int offset) { return platform::addInt(base, offset); }

float rad(double degrees) { return static_cast<float>(degrees * kRadiansPerDegree); }

void line(int x, int y, int dx, int dy, OleColor colour) {
    DrawLine(0, x, y, 0, dx, dy, colour, QString());
}

void thickLine(int x, int y, int dx, int dy, OleColor colour) {
    DrawLine(12, x, y, 0, dx, dy, colour, QString());
}

void filledBox(int x, int y, int w, int h, OleColor colour) {
    DrawLine(0, x, y, 0, w, h, colour, QStringLiteral("BF"));
}

void outlineBox(int x, int y, int w, int h, OleColor colour) {
    DrawLine(0, x, y, 0, w, h, colour, QStringLiteral("B"));
}

void disc(float x, float y, float radius, OleColor colour, float aspect) {
    DrawCircle(-3, x, y, radius, colour, 0, 0, aspect);
}

void solidDisc(float x, float y, float radius, OleColor colour) {
    DrawCircle(-2, x, y, radius, colour, 0, 0, 0);
}

void pie(float x, float y, float radius, OleColor colour, double from, double to, float aspect) {
    DrawCircle(-4, x, y, radius, colour, rad(from), rad(to), aspect);
}

void outlinedPie(float x, float y, float radius, OleColor colour, double from, double to,
                 float aspect) {
    DrawCircle(-7, x, y, radius, colour, rad(from), rad(to), aspect);
}

void arc(float x, float y, float radius, OleColor colour, double from, double to, float aspect) {
    DrawCircle(0, x, y, radius, colour, rad(from), rad(to), aspect);
}

void blackArc(float x, float y, float radius, OleColor colour, double from, double to,
              float aspect) {
    DrawCircle(-9, x, y, radius, colour, rad(from), rad(to), aspect);
}

void measuredLabel(int centreX, int y, const QString& label, OleColor colour, int size) {
    const int width = SubSupTextWidth(label, size, 0);
    PrintSubSupText(CInt(centreX - width / 2.0), y, label, colour, size, 0);
}

}  // namespace sym

using namespace sym;

namespace {

// The body or plate colour a symbol derives from its colour argument is held
// in 16 bits, so an RGB colour there overflows.
OleColor shortColour(OleColor colour) { return CInt(colour); }

}  // namespace

// ---------------------------------------------------------------- resistors

void DrawResistor(int x, int y, const QString& name, OleColor colour, double ohms) {
    const OleColor body = shortColour(colour == 0 || colour == kGrey ? kButtonFace : colour);
    const QString value = valueText<FormatResistance>(ohms);
    line(x, y, 14, 0, kBlack);
    filledBox(at(x, 14), at(y, -6), 42, 12, body);
    outlineBox(at(x, 14), at(y, -6), 42, 12, kGrey);
    line(at(x, 57), y, 13, 0, kBlack);
    measuredLabel(at(x, 37), at(y, -18), QStringLiteral("R") + name, colour, 7);
    PrintTextCentred(at(x, 37), at(y, 7), value, colour, 7, 0);
}

void DrawResistorVertical(int x, int y, const QString& name, OleColor colour, double ohms) {
    const OleColor body = shortColour(colour == 0 || colour == kGrey ? kButtonFace : colour);
    const QString value = valueText<FormatResistance>(ohms);
    line(x, y, 0, 12, kBlack);
    filledBox(at(x, -8), at(y, 12), 16, 32, body);
    outlineBox(at(x, -8), at(y, 12), 16, 32, kGrey);
    line(x, at(y, 44), 0, 12, kBlack);
    PrintText(at(x, 11), at(y, 16), QStringLiteral("R") + name, colour, 7, 0);
    PrintText(at(x, 11), at(y, 26), value, colour, 7, 0);
}

// --------------------------------------------------------------- capacitors

void DrawCapacitor(int x, int y, const QString& name, OleColor colour, double farads,
                   int plusLeft, int valueDx) {
    const OleColor plate = shortColour(colour == 0 ? kGrey : colour);
    const QString value = valueText<FormatCapacitance>(farads);
    const int left = at(x, 19), right = at(x, 28), top = at(y, -7);
    filledBox(at(x, 22), top, 10, 15, kWhite);
    line(x, y, 19, 0, kBlack);
    line(at(x, 32), y, 19, 0, kBlack);
    if (farads < 0.000001) {
        filledBox(left, top, 4, 15, plate);
        filledBox(right, top, 4, 15, plate);
    } else if (plusLeft != 0) {
        filledBox(left, top, 4, 15, kWhite);
        outlineBox(left, top, 4, 15, plate);
        filledBox(right, top, 4, 15, plate);
        PrintText(at(x, 10), at(y, -10), QStringLiteral("+"), kBlack, 7, 0);
    } else {
        // This form takes the colour argument as it is: colour 0 gives black plates.
        filledBox(left, top, 4, 15, colour);
        filledBox(right, top, 4, 15, kWhite);
        outlineBox(right, top, 4, 15, colour);
        PrintText(at(x, 37), at(y, -10), QStringLiteral("+"), kBlack, 7, 0);
    }
    measuredLabel(at(x, 27), at(y, -20), QStringLiteral("C") + name, colour, 7);
    PrintTextCentred(at(x, 27 + valueDx), at(y, 10), value, colour, 7, 0);
}

void DrawCapacitorVertical(int x, int y, const QString& name, OleColor colour, double farads, bool withValue) {
    const QString value = withValue ? valueText<FormatCapacitance>(farads) : QString();
    const int plateX = at(x, -10), upper = at(y, 22), lower = at(y, 30);
    if (static_cast<float>(farads) < 0.000001f) {
        line(x, y, 0, 23, kBlack);
        line(x, at(y, 33), 0, 23, kBlack);
        filledBox(plateX, upper, 20, 4, colour);
        filledBox(plateX, lower, 20, 4, colour);
    } else {
        line(x, y, 0, 22, kBlack);
        line(x, at(y, 33), 0, 23, kBlack);
        filledBox(plateX, upper, 20, 4, kWhite);
        outlineBox(plateX, upper, 20, 4, colour);
        filledBox(plateX, lower, 20, 4, colour);
        PrintText(at(x, 5), at(y, 12), QStringLiteral("+"), colour, 7, 0);
    }
    PrintText(at(x, 15), at(y, 20), QStringLiteral("C") + name, colour, 7, 0);
    PrintText(at(x, 15), at(y, 28), value, colour, 7, 0);
}

// ----------------------------------------------------------------- inductor

void DrawInductor(int x, int y, int bulgeLeft, const QString& name, int turns, OleColor colour,
                  double henries) {
    const QString value = valueText<FormatInductance>(henries);
    const bool left = bulgeLeft != 0;
    line(x, y, 0, 12, kBlack);
    platform::PictureBox& pic = CurrentSurface();
    // The coil steps from turn to turn: each arc is centred 11 units below the
    // current point and leaves the current point at its centre.
    pic.setCurrentY(pic.CurrentY() - 7);
    const double from = left ? 90 : 270, to = left ? 270 : 90;
    for (int i = 0; i < turns; ++i) DrawCircle(-6, 0, 11, 7, colour, rad(from), rad(to), 1);
    pic.setCurrentY(pic.CurrentY() + 8);
    DrawLine(-2, 0, 0, 0, 0, left ? 10 : 11, kBlack, QString());
    const int textX = at(x, left ? -30 : 12);
    PrintText(textX, at(y, 20), QStringLiteral("L") + name, colour, 7, 0);
    PrintText(textX, at(y, 28), value, colour, 7, 0);
}

// ------------------------------------------------------------ push switches

void DrawPushSwitchHorizontal(int x, int y, int closed, const QString& label) {
    PrintText(at(x, 25), at(y, -5), label, kRed, 7, 0);
    DrawLargeDot(at(x, 2), at(y, 15), kRed);
    DrawLargeDot(at(x, 25), at(y, 15), kRed);
    // Open, everything that moves stands 3 units lower than closed. The place
    // the parts are not in is cleared first.
    const int shift = closed != 0 ? 0 : 3;
    const int clear = 3 - shift;
    filledBox(at(x, 5), at(y, 4 + clear), 16, 4, kWhite);
    filledBox(at(x, -2), at(y, 18 + clear), 30, 2, kWhite);
    line(at(x, 13), at(y, 8 + clear), 0, 12, kWhite);
    filledBox(at(x, 12), at(y, 8 + shift), 2, 12, kButtonFace);
    filledBox(at(x, 6), at(y, 5 + shift), 14, 3, kLightRed);
    filledBox(at(x, -2), at(y, 18 + shift), 30, 2, kGrey);
}

void DrawPushSwitchVertical(int& x, int y, int pressed, const QString& label) {
    PrintText(at(x, -45), y, label, kRed, 8, 0);
    DrawLargeDot(x, y, kBlack);
    DrawLargeDot(x, at(y, 20), kBlack);
    x = at(x, -15);
    const bool in = pressed != 0;
    filledBox(at(x, -11), at(y, -5), 22, 30, kWhite);
    filledBox(at(x, in ? 9 : 4), at(y, -2), 2, 24, kBlack);
    filledBox(at(x, in ? -5 : -10), at(y, 9), 13, 2, kButtonFace);
    filledBox(at(x, in ? -5 : -11), at(y, 5), 4, 10, kLightRed);
}

// ------------------------------------------------------- changeover, toggle

namespace {

// Clears both blade positions in white, draws the blade and then the contacts.
void bladeSwitch(int x, int y, Offset clearA, Offset clearB, Offset blade,
                 std::initializer_list<Offset> contacts) {
    thickLine(x, y, clearA.dx, clearA.dy, kWhite);
    thickLine(x, y, clearB.dx, clearB.dy, kWhite);
    thickLine(x, y, blade.dx, blade.dy, kGreen);
    for (const Offset& c : contacts) solidDisc(at(x, c.dx), at(y, c.dy), 4, kRed);
}

}  // namespace

void DrawChangeoverSwitch(int x, int y, int up) {
    const Offset upper{33, -17}, lower{33, 17};
    bladeSwitch(x, y, upper, lower, up != 0 ? upper : lower, {{0, 0}, {30, -15}, {30, 15}});
}

void DrawChangeoverSwitchMirrored(int x, int y, int up) {
    const Offset upper{-33, -17}, lower{-33, 17};
    bladeSwitch(x, y, upper, lower, up != 0 ? upper : lower, {{0, 0}, {-30, -15}, {-30, 15}});
}

void DrawToggleSwitch(int x, int y, int closed) {
    const Offset open{-27, -14}, shut{-33, 0};
    bladeSwitch(x, y, open, shut, closed != 0 ? shut : open, {{0, 0}, {-30, 0}});
}

void DrawRelayContacts(int x, int y, int closed) {
    const int lean = closed != 0 ? 5 : 0;
    platform::PictureBox& pic = CurrentSurface();
    // Each half-disc sits on the upper end of its contact, the point handed back
    // in the caller's units so that the primitive places it there again.
    auto tip = [&](double from, double to) {
        const float cx = static_cast<float>(pic.CurrentX() - DrawXOffset);
        const float cy = static_cast<float>(pic.CurrentY() / DrawYScale);
        pie(cx, cy, 3, kBlue, from, to);
    };
    line(x, y, lean, -30, kBlue);
    tip(270, 90);
    line(at(x, 16), y, -lean, -30, kBlue);
    tip(90, 270);
    DrawLargeDot(x, y, kBlue);
    DrawLargeDot(at(x, 16), y, kBlue);
}

// --------------------------------------------------------- battery, supplies

void DrawBattery(int x, int& y, int cells, int positiveTop) {
    y = at(y, -4);
    const int top = y;
    line(x, top, 0, CInt(15.0 * cells), kBlack);
    const bool plusUp = positiveTop != 0;
    PrintText(at(x, 10), at(top, -7), plusUp ? QStringLiteral("+") : QStringLiteral("-"),
              plusUp ? kLightRed : kBlack, 10, -1);
    for (int i = 0; i < cells; ++i) {
        const int row = at(top, 10 * i);
        if (plusUp) {
            filledBox(at(x, -8), at(row, 12), 16, 3, kWhite);
            filledBox(at(x, -13), at(row, 10), 26, 2, kMagenta);
            filledBox(at(x, -8), at(row, 15), 16, 2, kGrey);
        } else {
            filledBox(at(x, -8), at(row, 12), 16, 2, kWhite);
            filledBox(at(x, -8), at(row, 10), 16, 2, kGrey);
            filledBox(at(x, -13), at(row, 15), 26, 2, kMagenta);
        }
    }
    const int bottom = CInt(static_cast<double>(top) + 11.0 * cells + (plusUp ? 0 : 5));
    PrintText(at(x, 10), bottom, plusUp ? QStringLiteral("-") : QStringLiteral("+"),
              plusUp ? kBlack : kLightRed, 10, -1);
}

void DrawGround(int x, int y) {
    line(x, y, 0, 10, kBlack);
    filledBox(at(x, -12), at(y, 10), 24, 4, kBlack);
}

void DrawSupplyRail(int x, int y, const QString& label, OleColor colour) {
    line(at(x, -20), y, 40, 0, kBlack);
    line(x, y, 0, 20, kBlack);
    DrawDot(x, y, kBlack);
    PrintTextCentred(x, at(y, -15), label, colour, 8, 0);
}

void DrawLamp(int x, int y, OleColor colour) {
    disc(x, y, 14, colour);
    line(at(x, -8), at(y, -8), 16, 16, kLightBlue);
    line(at(x, 8), at(y, -8), -16, 16, kLightBlue);
    PrintText(at(x, -42), at(y, -5), QStringLiteral("LP1"), kLightBlue, 8, -1);
}

}  // namespace tavimo
