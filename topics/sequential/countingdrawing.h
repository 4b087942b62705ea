#pragma once
// Drawing steps the counting pages share, beside the flip-flop pages' own.
// Every one runs with errors ignored.
#include "library/draw.h"
#include "library/text.h"
#include "topics/sequential/flipflopdrawing.h"

#include <QString>

namespace tavimo::countingdraw {

using namespace flipflopdraw;

// A terminal or an inverting input: a black circle of the radius given.
inline void ring(int x, int y, float radius = 4) {
    step([&] { DrawCircle(0, static_cast<float>(x), static_cast<float>(y), radius, 0); });
}

// A text of the size given, with a bar over it when `bar`.
inline void text(int x, int y, const QString& t, OleColor colour, int size, int bold, bool bar = false) {
    step([&] { PrintText(x, y, t, colour, size, bold, bar ? 2 : 0); });
}

// The edge triangle of a clock input that acts on an edge, drawn inside the
// block from its left side at (x, y): 5 units either side of y, its point 5
// units in. A falling-edge input has its small circle outside the block too.
inline void edgeTriangle(int x, int y, OleColor colour) {
    step([&] { DrawCommandString(x, y, QStringLiteral("c%1 bu5 f5 g5").arg(colour)); });
}

// The division sign.
inline QString divided() { return QString(QChar(0xF7)); }

}  // namespace tavimo::countingdraw
