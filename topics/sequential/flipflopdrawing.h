#pragma once
// Drawing steps the flip-flop pages share, beside the logic pages' own
// (level cells, labels, lines). Every one runs with errors ignored.
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/gates.h"
#include "library/text.h"
#include "topics/logic/logicdrawing.h"

#include <QString>

namespace tavimo::flipflopdraw {

using namespace logicdraw;

// A label with a bar over it: an inverted signal.
inline void barred(int x, int y, const char* text, OleColor colour, int bold = Plain) {
    step([&] { PrintText(x, y, QString::fromLatin1(text), colour, 8, bold, 2); });
}

inline void commands(int x, int y, const char* text) {
    step([&] { DrawCommandString(x, y, QString::fromLatin1(text)); });
}

// Terminal dots (large, light blue unless given) and junction dots (black).
struct Point {
    int x, y;
};
inline void terminals(std::initializer_list<Point> points, OleColor colour = 9) {
    for (const Point& p : points) step([&] { DrawLargeDot(p.x, p.y, colour); });
}
inline void junctions(std::initializer_list<Point> points) {
    for (const Point& p : points) step([&] { DrawDot(p.x, p.y, 0); });
}

// An input level cell.
inline void bitCell(int x, int y, OleColor colour, bool level) {
    step([&] { DrawBitBox(x, y, colour, level ? -1 : 0); });
}

// A box from (x, y) by (w, h): "B" outline, "BF" filled.
inline void box(int x, int y, int w, int h, OleColor colour, const char* mode) {
    step([&] { DrawLine(0, x, y, 0, w, h, colour, QString::fromLatin1(mode)); });
}

// The outputs of a latch: Q at (x, qy), NOT Q at (x, barY), and the two
// feedback indicators (NOT Q above, Q below) at (feedbackX, 92 / 148).
inline void latchOutputs(int x, int qy, int barY, int feedbackX, bool q, bool notQ, OleColor colour) {
    levelBox(x, qy, q, colour);
    levelBox(x, barY, notQ, colour);
    levelBox(feedbackX, 92, notQ, colour);
    levelBox(feedbackX, 148, q, colour);
}

}  // namespace tavimo::flipflopdraw
