#pragma once
// The transistor symbols of the logic family pages. Anchors are drawing units
// as in library/components.h; like the library's symbols they trap nothing.
#include <QString>

namespace tavimo {

// NPN transistor without a disc: base lead from (x, y) 50 to the right,
// collector lead ending at (x + 69, y - 39), emitter lead at (x + 69, y + 41).
void DrawNPNTransistor(int x, int y, const QString& label);

// Multi-emitter NPN transistor: the base lead comes down from (x, y) to the
// bar at y + 30; one emitter lead ends at (x - 67, y + 49), the other at
// (x - 27, y + 79); the collector lead ends at (x + 50, y + 49).
void DrawMultiEmitterTransistor(int x, int y, const QString& label);

// PNP current injector fed from its own "0.8V" supply at (x + 69, y - 85),
// with a current-source sign in its emitter lead: base lead from (x, y) 50 to
// the right, a lead 25 down from (x, y) over a 0 V symbol at (x, y + 20), the
// collector lead ending at (x + 69, y + 51).
void DrawCurrentInjector(int x, int y, const QString& label);

}  // namespace tavimo
