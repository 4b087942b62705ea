#pragma once
// Line, box, circle, arc and pie primitives. They draw on CurrentPicture,
// place every point through DrawXOffset and DrawYScale, set their own colour,
// pen width and style, and leave the pen in a known state afterwards.
#include "platform/colour.h"

#include <QString>
#include <cstdint>

namespace tavimo {

using platform::OleColor;

// Colour codes 0..15 are the sixteen standard colours (7 the button face);
// any other value is a colour value used as it is. ExactRgb marks a colour
// value that is drawn as exactly that colour even when it is below 16 (a dark
// red of 1 to 15): the primitives resolve it to the plain RGB value.
OleColor ColourFromCode(OleColor colour);
constexpr OleColor ExactRgbMark = 0x01000000;
constexpr OleColor ExactRgb(int r, int g, int b) { return platform::rgb(r, g, b) | ExactRgbMark; }
void SetDrawColour(OleColor colour);

// Styles 0..6 are pen styles at width 1, styles above 10 solid pens of width
// style - 10; -2 and -3 continue from the surface's current point (absolute 0).
// Absolute -1 takes (x2, y2) as the second point; any other value as a distance
// from (x1, y1). Modes: "" line, "B" box, "BF" filled box, "BFS" (relative only)
// filled box with a black shadow.
void DrawLine(int style, float x1, float y1, int absolute, float x2, float y2, OleColor colour,
              const QString& mode);

// Styles 0..6 and above 10 outline a circle, or an arc when startAngle is not 0;
// -2 filled disc, -3 filled disc outlined in black, -4 filled pie, -5 filled
// figure drawn again in black, -6 width-2 arc around a point relative to the
// current point, -7 filled pie outlined in black, -9 black arc. Angles in
// radians. An aspect of 0 means 1 (and is written back by DrawCircleKeepAspect).
void DrawCircle(float style, float x, float y, float radius, OleColor colour,
                float startAngle = 0, float endAngle = 0, float aspect = 0);
void DrawCircleKeepAspect(float style, float x, float y, float radius, OleColor colour,
                          float startAngle, float endAngle, float& aspect);

// A plain line from (x, y) by (dx, dy), dy counting upwards.
void DrawLineBy(int x, int y, int dx, int dy, OleColor colour);
// Junction dots of radius 2 and 3.
void DrawDot(int x, int y, OleColor colour);
void DrawLargeDot(int x, int y, OleColor colour);

}  // namespace tavimo
