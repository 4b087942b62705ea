#pragma once
// Text primitives. Each prints a trimmed text on CurrentPicture at a point
// placed through DrawXOffset and DrawYScale, in Verdana at the requested size
// plus the zoom step plus one, and returns the printed width (rounded) where
// the caller needs it to place the next item. Afterwards the fore colour is
// black, the current y is one line below the text and the current x is set as
// each procedure says.
#include "platform/colour.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tavimo {

using platform::OleColor;

// Modes: 1 underlined, 2 one bar over the text, 3 two bars; anything else plain.
// Afterwards the current x is x + width in the caller's units.
int PrintText(int x, int y, const QString& text, OleColor colour, int size, int bold, int mode = 0);
// The width PrintText returns for the text in Verdana at that size, measured
// on CurrentPicture without printing it.
int PrintTextWidth(const QString& text, int size, int bold);
// The widest of the texts as PrintText prints them at that size.
int WidestTextWidth(const QStringList& texts, int size, int bold);
// Where something `width` units wide that is meant to start at x starts so
// that it ends `margin` units inside the right edge of CurrentPicture: at x
// where it fits, otherwise as much further left as that takes.
int StartInsideRightEdge(int x, int width, int margin = 2);
// The rows the ink of a text that PrintText prints at y covers, from the top
// of its highest glyph to the foot of its lowest, in the caller's units
// (through DrawYScale), measured on CurrentPicture without printing it: where
// a line drawn beside the text must stop to leave it clear.
struct TextInkRows {
    float top;
    float bottom;
};
TextInkRows PrintTextInkRows(int y, const QString& text, int size, int bold);
// A vertical line in DrawLine's style from (x, top) down `length`, left out
// from a unit above to a unit below each of the texts' ink rows: a guide
// that passes texts standing on it without striking them.
void DrawVerticalLineClearOf(int style, float x, float top, float length, OleColor colour,
                             std::vector<TextInkRows> texts);
// Ends at x; afterwards the current x is the right edge on the surface.
int PrintTextRight(int x, int y, const QString& text, OleColor colour, int size, int bold);
int PrintTextRightArial(int x, int y, const QString& text, OleColor colour, int size, int bold);
// Centred on x; afterwards the current x is the centre on the surface.
void PrintTextCentred(int x, int y, const QString& text, OleColor colour, int size, int bold,
                      int mode = 0);
// As PrintText; mode 2 draws one bar a unit wider and higher, mode 3 nothing extra.
int PrintTextWideBar(int x, int y, const QString& text, OleColor colour, int size, int bold,
                     int mode = 0);
// Characters from the last to the first, the k-th at x - k * size; returns the
// sum of the character widths plus 2 for each character.
int PrintTextRightToLeft(int x, int y, const QString& text, OleColor colour, int size, int bold);
// Characters from top to bottom at size 8, 9 units apart; y is advanced.
void PrintTextVertical(int x, int& y, const QString& text, OleColor colour, int bold);
// Fixed small text (zoom step + 7 points), colour codes 0..15 only.
int PrintSmallText(int x, int y, const QString& text, OleColor colour);
// Digits from the last to the first, the last ending 8 units left of x, 9 apart.
void PrintColumnDigits(int x, int y, const QString& digits, OleColor colour);
// Terms separated by "-", centred 36 apart; a term starting with "O" is shown
// inverted (a bar over it, without the O). x is advanced by 36 per term.
void PrintLogicTerms(int& x, int y, const QString& terms, OleColor colour, int size, int bold);

// The text with leading and trailing blanks removed (blanks only, as the
// primitives trim).
QString TrimBlanks(const QString& text);

}  // namespace tavimo
