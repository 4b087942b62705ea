#pragma once
// The flowchart symbols of the computer programming window. One call draws one
// symbol, chosen by its name (compared exactly, letter case and blanks
// included), with its captions, on CurrentPicture:
//
//   "StartEnd", "InputOutput", "ComputerProcess", "Decision"   (pale yellow core)
//   "manual process", "connector", "Document", "complex process",
//   "sort process", "manual input", "communication link", "magnetic disk",
//   "magnetic tape", "on line storage", "visual display",
//   "off page connector", "off line storage"
//
// Coordinates are drawing units (the library adds DrawXOffset and scales y by
// DrawYScale); the shapes are proportioned for the window's y scale of 1.28.
// caption2 is drawn only by "InputOutput", "ComputerProcess" and "Decision".
// An unknown name draws nothing. Afterwards the pen colour of CurrentPicture
// is black. A "ComputerProcess" box is 100 units wide unless processWidth
// asks for a wider one, for captions longer than it takes.
#include "platform/colour.h"

#include <QString>
#include <QStringList>

namespace tavimo {

void DrawFlowchartSymbol(int x, int y, const QString& symbolName, const QString& caption1,
                         const QString& caption2, platform::OleColor colour, int processWidth = 100);

// The seventeen names, in the order above.
QStringList FlowchartSymbolNames();

}  // namespace tavimo
