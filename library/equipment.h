#pragma once
// Computer-equipment pictures and system-flowchart symbols for the office,
// computer-room, network and block-diagram scenes. Each draws one picture at an
// anchor in drawing units on CurrentPicture (DrawXOffset and DrawYScale apply as
// for every primitive). The anchor is the centre for DrawTailedCircle,
// DrawTapeSymbol and DrawDiskPack and the top-left corner of the main body for
// the others. Colours are colour codes; the two pictures that fill a circle
// take their fill from the sixteen-colour table, where 7 is light grey.
#include "platform/colour.h"

#include <QString>
#include <cstdint>

namespace tavimo {

using platform::OleColor;

// A circle of radius 20 + FontIncrement filled in the table colour `colour`,
// with a short tail at its lower right and a label inside.
void DrawTailedCircle(int x, int y, OleColor colour, const QString& label);

// A block-diagram box sized to its one, two or three lines: 35, 50 or 100 high,
// at least 115 wide, with a black shadow and an inner border. With `centre`
// non-zero, x is the box's centre; otherwise its left edge.
void DrawShadowTextBox(int x, int y, OleColor fill, OleColor textColour, int centre,
                       const QString& line1, const QString& line2, const QString& line3);

void DrawModem(int x, int y);
void DrawPrinter(int x, int y);
void DrawDesktopPC(int x, int y, const QString& caption);
void DrawMainframeCabinet(int x, int y);
// Stack of platters seen obliquely, centred on x; `scale` 1.5 is half as large again.
void DrawDiskPack(int x, int y, float scale);
void DrawTapeUnit(int x, int y);
void DrawTerminal(int x, int y, const QString& caption);
// The caption's two lines stand `firstRow` and `secondRow` units below the top;
// a workstation with another in front of it, 20 units lower, takes them higher.
void DrawWorkstation(int x, int y, const QString& line1, const QString& line2, int firstRow = 5, int secondRow = 15);
void DrawLocalAreaNetwork(int x, int y, OleColor colour, const QString& placeName);
void DrawMinicomputer(int x, int y);

// A flat-bed scanner whose head stands at a new random place on every call (its
// window animates it with a timer). The random numbers are seeded from the clock
// before the first scanner is drawn, and only then; a caller that seeds them
// itself for repeatable pictures says so with RandomNumbersSeeded().
void DrawScanner(int x, int y, const QString& caption);
void RandomNumbersSeeded();

// System-flowchart symbols.
void DrawInputOutputSymbol(int x, int y, OleColor fill, OleColor lineColour,
                           const QString& caption);
void DrawProcessSymbol(int x, int y, OleColor fill, OleColor lineColour, const QString& caption);
void DrawDocumentSymbol(int x, int y);
void DrawTapeSymbol(int x, int y, const QString& line1, const QString& line2,
                    const QString& line3);
void DrawThreeLineBox(int x, int y, const QString& line1, const QString& line2,
                      const QString& line3);

}  // namespace tavimo
