#pragma once
// Arrowheads, arrows, a line drawn by length and angle, and dimension lines.
// An arrowhead is a filled pie slice (DrawCircle style -4) whose centre is the
// tip and whose radius (never scaled by DrawYScale) is the head's size; the
// slice opens away from where the arrow points. Angles are in degrees,
// counter-clockwise from 3 o'clock. Everything goes through DrawLine, DrawCircle
// and PrintSubSupText, so DrawXOffset, DrawYScale and the colour codes apply as
// there. Apart from DrawPolarLine nothing is trapped.
#include "platform/colour.h"

#include <QString>

namespace tavimo {

using platform::OleColor;

// Degrees to radians, as the degree-taking procedures convert.
constexpr double kRadiansPerDegree = 0.017453292;

// Filled arrowheads with their tip at (x, y).
void DrawArrowUp(int x, int y, OleColor colour, int size);
void DrawArrowDown(int x, int y, OleColor colour, int size);
void DrawArrowLeft(int x, int y, OleColor colour, int size);
void DrawArrowRight(int x, int y, OleColor colour, int size);
// A 45-degree filled slice from angle to angle + 45 with its apex at (x, y): a
// head pointing towards angle + 202.5.
void DrawWedge(int x, int y, float angle, OleColor colour, int radius);

// A line from (x, y) up by length. heads 1: one head at the bottom, pointing
// down; heads 0: a head at each end; any other value: no head.
void DrawVerticalArrow(int x, int y, int length, OleColor colour, int heads);
// A line from (x, y) right by length with a head at its left end pointing left,
// and with bothEnds non-zero one more at its right end pointing right.
void DrawHorizontalArrow(int x, int y, int length, OleColor colour, int bothEnds);

// A line of true length and angle on the surface from (x, y) (style as DrawLine),
// with a solid head of length 9 at its far end when arrowHead is non-zero; a
// negative length draws backwards, the head still at the far end. Failures are
// skipped step by step. Afterwards, without a head, the current point is the
// end with x on the surface (DrawXOffset included) and y in the caller's units;
// with a head the current x is the end's x in the caller's units and the
// current y the end's caller y divided by DrawYScale once more. Both rounded.
void DrawPolarLine(int style, int x, int y, int length, float angle, OleColor colour,
                   int arrowHead);

// A horizontal dimension line from x, about 2 * halfLength + 2 long, with the
// size-8 label in a gap in its middle and optional heads of size 5 at its ends.
// The label is measured without printing it.
// Afterwards the current x is moved back by DrawXOffset.
void DrawHorizontalDimension(float x, float y, int halfLength, OleColor colour,
                             const QString& label, int arrowLeft, int arrowRight);
// A vertical dimension line going up from (x, y): two parts of length with a
// 15-unit gap, the label's top 2 units below the upper part, starting at x or
// centred on it when centre is -1; heads of size 7 at the ends on request. The
// surface's current y is left where the upper part ended.
void DrawVerticalDimension(float x, float y, float length, OleColor colour, int centre,
                           const QString& label, int arrowBottom, int arrowTop);
// The same with the label's bold flag; returns the label's width.
int DrawVerticalDimensionBold(float x, float y, float length, OleColor colour, int centre,
                              const QString& label, int arrowBottom, int arrowTop, int bold);

}  // namespace tavimo
