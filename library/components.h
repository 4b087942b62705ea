#pragma once
// Passive component and switch symbols, and the drawing vocabulary that every
// symbol of the library is built from.
//
// A symbol draws at an anchor (x, y) in drawing units on CurrentPicture. All its
// sizes and lead positions are offsets from the anchor; the primitives then add
// DrawXOffset to x and multiply y and vertical lengths by DrawYScale (circle
// radii and text sizes stay as they are). The topic windows wire their circuits
// to the lead ends listed with each symbol, so those are fixed. Anchors are
// 16-bit: an offset that leaves that range raises an Overflow RuntimeError, as
// does any failure of the primitives; nothing is trapped here.
#include "platform/colour.h"

#include <QString>
#include <cstdint>

namespace tavimo {

using platform::OleColor;

// The words the symbols are described in; each is one primitive call.
namespace sym {

// The colour codes the symbols draw in (7 is the button face).
constexpr OleColor kBlack = 0;
constexpr OleColor kBlue = 1;
constexpr OleColor kGreen = 2;
constexpr OleColor kCyan = 3;
constexpr OleColor kRed = 4;
constexpr OleColor kMagenta = 5;
constexpr OleColor kDarkYellow = 6;
constexpr OleColor kButtonFace = 7;
constexpr OleColor kGrey = 8;
constexpr OleColor kLightBlue = 9;
constexpr OleColor kLightGreen = 10;
constexpr OleColor kLightCyan = 11;
constexpr OleColor kLightRed = 12;
constexpr OleColor kLightMagenta = 13;
constexpr OleColor kYellow = 14;
constexpr OleColor kWhite = 15;

// An offset from a symbol's anchor.
struct Offset {
    int dx, dy;
};

// A 16-bit anchor coordinate plus an offset; Overflow outside the range.
std::int16_t at(int base, int offset);
// Degrees to the radians the circle primitive takes.
float rad(double degrees);

// Plain line from (x, y) by (dx, dy); thickLine has pen width 2.
void line(int x, int y, int dx, int dy, OleColor colour);
void thickLine(int x, int y, int dx, int dy, OleColor colour);
// Boxes w x h with their top-left corner at (x, y); a filled box takes its
// outline colour inside.
void filledBox(int x, int y, int w, int h, OleColor colour);
void outlineBox(int x, int y, int w, int h, OleColor colour);
// Disc filled in colour with a black rim; solidDisc has no separate rim.
void disc(float x, float y, float radius, OleColor colour, float aspect = 1);
void solidDisc(float x, float y, float radius, OleColor colour);
// Filled sector counter-clockwise from `from` to `to` degrees; outlinedPie adds
// a black outline including both radii.
void pie(float x, float y, float radius, OleColor colour, double from, double to,
         float aspect = 1);
void outlinedPie(float x, float y, float radius, OleColor colour, double from, double to,
                 float aspect = 1);
// Arc outline from `from` to `to` degrees in colour; blackArc always in black.
void arc(float x, float y, float radius, OleColor colour, double from, double to,
         float aspect = 1);
void blackArc(float x, float y, float radius, OleColor colour, double from, double to,
              float aspect = 1);

// Prints a label (which may hold one "sub(...)" or "sup(...)" part) centred on
// centreX with its top at y, measured first without printing it.
void measuredLabel(int centreX, int y, const QString& label, OleColor colour, int size);

// The value text of a symbol in its unit: empty for a value of 0, else
// Format's text of the value, rounded from every digit it has. A page that
// writes a typed value with every digit draws the symbol without a value and
// writes it itself (EveryDigitInUnit).
template <QString (*Format)(double)>
QString valueText(double value) {
    return value == 0 ? QString() : Format(value);
}

}  // namespace sym

// Resistor, horizontal: leads (x, y) and (x + 70, y). The body is button face
// for colour 0 or 8; the labels take `colour` as it is. Colours must fit 16 bits.
// A component's value reads as valueText writes it.
void DrawResistor(int x, int y, const QString& name, OleColor colour, double ohms);
// Resistor, vertical: leads (x, y) and (x, y + 56).
void DrawResistorVertical(int x, int y, const QString& name, OleColor colour, double ohms);

// Capacitor, horizontal: leads (x, y) and (x + 51, y). From 1 µF (compared in
// double precision) it is drawn polarised, "+" on the left when plusLeft. Its
// value stands centred under it, `valueDx` units to the right (negative: left).
void DrawCapacitor(int x, int y, const QString& name, OleColor colour, double farads,
                   int plusLeft, int valueDx = 0);
// Capacitor, vertical: leads (x, y) and (x, y + 56); polarised from 1 µF
// compared in single precision. Its value stands at (x + 15, y + 28) unless
// `withValue` is false (the page then writes it where it has room).
void DrawCapacitorVertical(int x, int y, const QString& name, OleColor colour, double farads,
                           bool withValue = true);

// A vertical coil of `turns` half-circles 11 units apart, bulging to the left
// or right. Top lead (x, y); the bottom lead ends 10 (left) or 11 (right) units
// below the last turn.
void DrawInductor(int x, int y, int bulgeLeft, const QString& name, int turns, OleColor colour,
                  double henries);

// Push-button switches. The vertical one moves the caller's x 15 to the left.
void DrawPushSwitchHorizontal(int x, int y, int closed, const QString& label);
void DrawPushSwitchVertical(int& x, int y, int pressed, const QString& label);

// Changeover switch with its common contact at (x, y) and the two others at
// (x + 30, y - 15) and (x + 30, y + 15); the mirrored one opens to the left.
void DrawChangeoverSwitch(int x, int y, int up);
void DrawChangeoverSwitchMirrored(int x, int y, int up);
// On/off switch between (x, y) and (x - 30, y).
void DrawToggleSwitch(int x, int y, int closed);
// Two relay contacts standing up from (x, y) and (x + 16, y); closed they touch.
void DrawRelayContacts(int x, int y, int closed);

// Battery of `cells` cells hanging down from (x, y - 4); the caller's y is left
// 4 less than it was passed.
void DrawBattery(int x, int& y, int cells, int positiveTop);
// Ground terminal hanging from (x, y).
void DrawGround(int x, int y);
// Supply rail with its label above; the circuit attaches at (x, y + 20).
void DrawSupplyRail(int x, int y, const QString& label, OleColor colour);
// Lamp of radius 14 centred on (x, y), labelled "LP1".
void DrawLamp(int x, int y, OleColor colour);

}  // namespace tavimo
