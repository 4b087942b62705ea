#pragma once
// Formula layout: texts with a subscript or superscript, named fractions, the
// reciprocal sum of three terms, square roots, the root of a fraction and a
// fraction with a root in its denominator. They print in Verdana at the usual
// size rule (size + zoom step + 1) through the text, line and command-string
// primitives, so DrawXOffset and DrawYScale apply as there. A bold argument is a
// flag (non-zero prints bold); what the classic procedures wrote back into it is
// returned instead. A label is the name, followed by " = " when showEquals is
// non-zero. Nothing is trapped: a failing step ends the call with a RuntimeError.
#include "platform/colour.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tavimo {

using platform::OleColor;

// Prints a text holding at most one "sub(...)" or "sup(...)" part (a subscript
// is looked for first; markers are case-sensitive and do not nest): the head at
// the size rule, the scripted part one point smaller and size * DrawYScale / 4
// lower or higher, then the tail. Returns the rounded sum of the three widths,
// each measured at the normal size; the current x is left at the surface
// position of the start plus that width. A marker without a closing ")" raises
// an invalid-call error before anything is printed.
int PrintSubSupText(int x, int y, const QString& text, OleColor colour, int size, int bold);
// The width PrintSubSupText returns for the text, measured on the current
// surface without printing it.
int SubSupTextWidth(const QString& text, int size, int bold);

// label, then numerator over denominator; the bar is as wide as the wider of the
// two and the narrower is centred. Returns (and leaves as the current x) the x
// of the bar's right end in the caller's units.
int DrawFraction(int x, int y, int size, const QString& name, OleColor colour, int showEquals,
                 const QString& numerator, const QString& denominator, int bold);
// How far DrawFraction with these texts reaches from its x to the bar's right
// end, measured on the current surface without drawing it.
int FractionWidth(int size, const QString& name, int showEquals, const QString& numerator,
                  const QString& denominator, int bold);

// name = 1 / (1/term1 + 1/term2 + 1/term3); " = " is always printed. Returns the
// surface x of the right end of the main bar.
int DrawReciprocalSum(int x, int y, int size, const QString& name, OleColor colour,
                      int showEquals, const QString& term1, const QString& term2,
                      const QString& term3, int bold);

// label, then the radicand under a radical sign.
void DrawSquareRoot(int x, int y, int size, const QString& name, OleColor colour, int showEquals,
                    const QString& radicand, int bold);

// label, then numerator over denominator under one radical sign. Returns the
// label's width.
int DrawRootOfFraction(int x, int y, int size, const QString& name, OleColor colour,
                       int showEquals, const QString& numerator, const QString& denominator,
                       int bold);

// label, then numerator over a denominator that stands under a radical sign of
// fixed height. Returns the label's width.
int DrawFractionRootDenominator(int x, int y, int size, const QString& name, OleColor colour,
                                int showEquals, const QString& numerator,
                                const QString& denominator, int bold);

// Rows of cells between a pair of round brackets, as a matrix is written:
// row k at y + k * rowStep, each column columnStep after the one before or as
// much further as keeps a blank between it and the widest cell before it. The
// brackets are as high as the rows' ink and stand clear of it on either side.
// Returns the x of the closing bracket's outer edge in the caller's units.
int DrawBracketedRows(int x, int y, int rowStep, int columnStep, const std::vector<QStringList>& rows,
                      OleColor colour, int size, int bold);

}  // namespace tavimo
