#pragma once
// The drawing helpers the micro-computers pages share. Each runs with errors
// ignored, at the DrawXOffset and DrawYScale in force.
#include "platform/colour.h"

#include <QString>

namespace tavimo::microcomputers {

using platform::OleColor;

// Colour codes of the pages.
constexpr OleColor Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6, Grey = 7,
                   DarkGrey = 8, LightBlue = 9, LightGreen = 10, LightCyan = 11, LightRed = 12, LightMagenta = 13,
                   Yellow = 14, White = 15;
// No border round a shadowed block.
constexpr OleColor NoBorder = -1;

// A PrintText (size 8, plain unless asked).
void text(int x, int y, const QString& s, OleColor colour, int size = 8, int bold = 0, int mode = 0);
// A PrintTextWideBar text of size 8.
void wideText(int x, int y, const QString& s, OleColor colour, int bold = 0);
// A text written downwards (PrintTextVertical).
void verticalText(int x, int y, const QString& s, OleColor colour);
// A shadowed block: its shadow 2 units right and down in black, its body, and
// its outline in `border` unless that is NoBorder (style: the outline's pen).
void shadowedBlock(int x, int y, int w, int h, OleColor body, OleColor border, int style = 0);
// A filled box (the erase of an area is one in the background's colour).
void filledBox(int x, int y, int w, int h, OleColor colour);
void erase(int x, int y, int w, int h, OleColor colour);
void outlineBox(int x, int y, int w, int h, OleColor colour, int style = 0);
// A line from (x, y) by (dx, dy), dy counting downwards.
void line(int x, int y, int dx, int dy, OleColor colour);
void commands(int x, int y, const char* commandString);
// Arrowheads with their tip at (x, y).
void arrowUp(int x, int y, OleColor colour, int size);
void arrowDown(int x, int y, OleColor colour, int size);
void arrowLeft(int x, int y, OleColor colour, int size);
void arrowRight(int x, int y, OleColor colour, int size);
// DrawHorizontalArrow and DrawVerticalArrow.
void horizontalArrow(int x, int y, int length, OleColor colour, int bothEnds);
void verticalArrow(int x, int y, int length, OleColor colour, int heads);

}  // namespace tavimo::microcomputers
