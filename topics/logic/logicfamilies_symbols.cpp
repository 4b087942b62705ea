/*
 * Draws the transistor symbols of the logic pages from lines, wedges, circles and command strings,
 * each placed by offsets from one anchor point. The plain and injector transistors share an
 * upright base bar, while the multi-emitter one lays its own bar flat. The lead ends are fixed
 * distances that the page wiring relies on.
 */
#include "topics/logic/logicfamilies_symbols.h"

#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/components.h"
#include "library/draw.h"
#include "library/text.h"

namespace tavimo {

using sym::at;

namespace {

// The base bar of the plain and injector transistors, 5 x 20, and the label
// to its right.
void baseBar(int x, int y, const QString& label) {
    DrawLine(0, at(x, 45), at(y, -10), 0, 5, 20, sym::kBlack, QStringLiteral("BF"));
    PrintText(at(x, 75), at(y, -9), label, sym::kBlack, 8, 0);
}

}  // namespace

void DrawNPNTransistor(int x, int y, const QString& label) {
    baseBar(x, y, label);
    // The collector lead ends at -19 - 20 = -39; a jump of 80 down, without drawing, gives the
    // emitter end at +41.
    DrawCommandString(x, y, QStringLiteral("c0 r50 M+19,-19 U20 BD80 U20 M-19,-19 "));
    DrawWedge(at(x, 68), at(y, 19), 110, sym::kBlack, 9);
}

void DrawMultiEmitterTransistor(int x, int y, const QString& label) {
    DrawLine(0, at(x, -20), at(y, 25), 0, 40, 5, sym::kBlack, QStringLiteral("BF"));
    PrintTextCentred(x, at(y, 40), label, sym::kBlack, 8, 0);
    DrawCommandString(x, y, QStringLiteral("c0 d30 l17 M-20,+19 l30 br40 nd30 m+20,-19 r17 m+20,+19 r20"));
    DrawWedge(at(x, -36), at(y, 49), 28, sym::kBlack, 9);
    DrawWedge(at(x, -27), at(y, 50), 20, sym::kBlack, 9);
}

void DrawCurrentInjector(int x, int y, const QString& label) {
    baseBar(x, y, label);
    DrawSupplyRail(at(x, 69), at(y, -85), QStringLiteral("0.8V"), sym::kMagenta);
    DrawCommandString(x, y, QStringLiteral("c0 nd25 r50 M+19,-19 U15 bu30 u15 BD130 U30 M-19,-19 "));
    DrawWedge(at(x, 55), at(y, -5), 20, sym::kBlack, 9);
    // The two circles fill the 30 unit gap left in the emitter lead, from y - 34 to y - 64.
    DrawCircle(0, at(x, 69), at(y, -53), 12, sym::kBlack);
    DrawCircle(0, at(x, 69), at(y, -42), 12, sym::kBlack);
    DrawGround(x, at(y, 20));
}

}  // namespace tavimo
