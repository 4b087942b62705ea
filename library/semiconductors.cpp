#include "library/semiconductors.h"

#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/components.h"
#include "library/draw.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"

#include <cmath>

namespace tavimo {

using namespace sym;

namespace {

struct Box {
    int dx, dy, w, h;
};

// One direction of the diode, all offsets from the anchor.
struct DiodeLayout {
    Offset tip;
    double from, to;
    Box cut;
    Box bar;
    Offset leadFrom;
    int leadDx, leadDy;
    Offset cathodeLetter, anodeLetter, label;
    bool lettersBeforeLead;
};

const DiodeLayout kDiodes[] = {
    {{-20, 0}, 325, 35, {0, -20, 10, 45}, {-25, -10, 3, 20}, {-60, 0}, 101, 0,
     {-41, -15}, {10, -15}, {-18, -23}, false},
    {{0, 0}, 145, 215, {-30, -20, 10, 45}, {0, -10, 3, 20}, {-40, 0}, 80, 0,
     {10, -15}, {-33, -15}, {-18, -23}, false},
    {{0, 27}, 62, 118, {-15, 4, 30, 7}, {-13, 27, 24, 3}, {0, -5}, 0, 55,
     {-25, 32}, {-25, 2}, {15, 15}, false},
    {{0, 15}, 242, 298, {-15, 31, 30, 5}, {-13, 12, 24, 3}, {0, -5}, 0, 55,
     {-25, 2}, {-25, 32}, {15, 18}, true},
};

// Both transistors, which differ in more than a mirror image.
struct TransistorLayout {
    int circleDx, barDx;
    Offset b, c, e, label;
    const char* outline;
    int arrowDx;
    float arrowAngle;
};

const TransistorLayout kTransistor{55, 45, {15, -12}, {80, -25}, {80, 13}, {87, -9},
                                   "c0 r50 M+19,-19 U20 BD80 U20 M-19,-19 ", 69, 110};
const TransistorLayout kTransistorMirrored{-55, -50, {-18, -12}, {-83, -28}, {-83, 20},
                                           {-102, -9},
                                           "c0 l50 M-19,-19 U20 BD80 U20 M+19,-19 Bl14 ", -68,
                                           26};

void text(int x, int y, Offset p, const QString& s, OleColor colour, int bold = 0) {
    PrintText(at(x, p.dx), at(y, p.dy), s, colour, 8, bold);
}

void transistor(int x, int y, const QString& label, const TransistorLayout& t) {
    disc(at(x, t.circleDx), y, 30, kYellow);
    filledBox(at(x, t.barDx), at(y, -10), 5, 20, kBlack);
    text(x, y, t.b, QStringLiteral("b"), kBlack);
    text(x, y, t.c, QStringLiteral("c"), kBlack);
    text(x, y, t.e, QStringLiteral("e"), kBlack);
    text(x, y, t.label, label, kBlack);
    DrawCommandString(x, y, QLatin1String(t.outline));
    DrawWedge(at(x, t.arrowDx), at(y, 20), t.arrowAngle, kBlack, 9);
}

}  // namespace

void DrawLED(int x, int y, OleColor colour, const QString& label) {
    PrintTextRight(at(x, -10), at(y, 24), label, colour, 8, 0);
    line(x, y, 0, 19, colour);
    line(at(x, -12), at(y, 18), 24, 0, colour);
    line(at(x, -12), at(y, 18), 12, 18, colour);
    line(at(x, 12), at(y, 18), -12, 18, colour);
    filledBox(at(x, -12), at(y, 36), 24, 3, colour);
    line(x, at(y, 38), 0, 17, colour);
    PrintText(at(x, 5), at(y, 6), QStringLiteral("a"), colour, 8, -1);
    PrintText(at(x, 5), at(y, 40), QStringLiteral("k"), colour, 8, -1);
    for (int dy : {22, 32}) {
        line(at(x, 15), at(y, dy), 15, -15, colour);
        DrawWedge(at(x, 30), at(y, dy - 15), 210, colour, 7);
    }
}

void DrawDiode(int x, int y, int direction, const QString& label) {
    if (direction < 0 || direction > 3) return;
    const DiodeLayout& d = kDiodes[direction];
    platform::PictureBox& pic = CurrentSurface();
    // Negative angles close the sector, which the solid fill then paints black.
    pic.setFillColor(platform::qbColor(0));
    pic.setFillStyle(0);
    DrawCircle(0, at(x, d.tip.dx), at(y, d.tip.dy), 25, kBlack, -rad(d.from), -rad(d.to), 1);
    pic.setFillStyle(1);
    filledBox(at(x, d.cut.dx), at(y, d.cut.dy), d.cut.w, d.cut.h, kWhite);
    filledBox(at(x, d.bar.dx), at(y, d.bar.dy), d.bar.w, d.bar.h, kBlack);
    auto lead = [&] { line(at(x, d.leadFrom.dx), at(y, d.leadFrom.dy), d.leadDx, d.leadDy, kBlack); };
    if (!d.lettersBeforeLead) lead();
    text(x, y, d.cathodeLetter, QStringLiteral("K"), kBlack);
    text(x, y, d.anodeLetter, QStringLiteral("A"), kBlack);
    if (d.lettersBeforeLead) lead();
    text(x, y, d.label, label, kBlack);
}

void DrawTransistor(int x, int y, const QString& label) { transistor(x, y, label, kTransistor); }

void DrawTransistorMirrored(int x, int y, const QString& label) {
    transistor(x, y, label, kTransistorMirrored);
}

void DrawDarlington(int x, int y, OleColor colour) {
    disc(at(x, 40), at(y, -20), 62, colour);
    filledBox(at(x, 35), at(y, -13), 4, 26, kBlack);
    filledBox(at(x, -5), at(y, -35), 4, 26, kBlack);
    DrawCommandString(x, y, QStringLiteral("C0 br20 R20 U13 D26 U13 M+20,-20 U20 BD80 U20 M-20,-20"));
    DrawWedge(at(x, 61), at(y, 24), 102, kBlack, 10);
    DrawCommandString(at(x, -40), at(y, -22),
                      QStringLiteral("C0 nl20 R40 U13 D26 U13 M+20,-20 U0 r40 nu40 d5 bl40 bu5 "
                                     "BD41 M-20,-20"));
    DrawWedge(at(x, 19), y, 102, kBlack, 10);
    text(x, y, {-35, -35}, QStringLiteral("b"), kRed);
    text(x, y, {70, -75}, QStringLiteral("c"), kRed);
    text(x, y, {70, 25}, QStringLiteral("e"), kRed);
}

void DrawMOSFET(int x, int y, int nChannel, const QString& label) {
    DrawCommandString(at(x, 45), at(y, -5), QStringLiteral("c0 d20 l30 br35 r20 d20 bu60 d20 l20 bd10"));
    for (int dy : {-9, 1, 11}) filledBox(at(x, 50), at(y, dy), 3, 8, kBlack);
    text(x, y, {20, 0}, QStringLiteral("G"), kDarkYellow);
    // The source is the terminal the body is tied to: the lower one of an
    // n-channel transistor, the upper one (towards the positive supply) of a
    // p-channel one.
    const bool sourceBelow = nChannel != 0;
    text(x, y, {75, -30}, sourceBelow ? QStringLiteral("D") : QStringLiteral("S"), kDarkYellow);
    text(x, y, {75, 30}, sourceBelow ? QStringLiteral("S") : QStringLiteral("D"), kDarkYellow);
    text(x, y, {75, 0}, label, kBlack);
    if (nChannel != 0) {
        DrawArrowLeft(at(x, 53), at(y, 5), kBlack, 6);
        DrawCommandString(at(x, 53), at(y, 5), QStringLiteral("c0 r17 d20"));
    } else {
        DrawArrowRight(at(x, 70), at(y, 5), kBlack, 6);
        DrawCommandString(at(x, 53), at(y, 5), QStringLiteral("c0 r17 u20"));
    }
}

void DrawOpAmp(int x, int y) {
    pie(x, y, 70, kButtonFace, 270, 325);
    pie(x, at(y, 70), 70, kButtonFace, 35, 90);
    pie(at(x, 65), at(y, 35), 60, kButtonFace, 145, 215);
    DrawCommandString(x, y, QStringLiteral("c0 m+65,35 m-65,35 u70 d15 l30 bd40 r30 u20 br65 r30"));
    text(x, y, {7, 10}, QStringLiteral("-"), kBlack, -1);
    text(x, y, {7, 48}, QStringLiteral("+"), kBlack, -1);
    DrawCommandString(at(x, 45), at(y, -5), QStringLiteral("c8 d30 bd21 d30"));
    text(x, y, {50, -3}, QStringLiteral("+V"), kGrey);
    text(x, y, {50, 63}, QStringLiteral("-V"), kGrey);
}

void DrawSineCycle(int& x, int& y, float amplitude, OleColor colour, int inverted) {
    x = at(x, DrawXOffset);
    y = platform::CInt(static_cast<float>(y) * DrawYScale);
    const platform::OleColor pen = platform::qbColor(colour);
    platform::PictureBox& pic = CurrentSurface();
    const double sign = inverted != 0 ? 1 : -1;
    auto point = [&](int i) {
        const double h = amplitude * DrawYScale * std::sin(4 * i * kRadiansPerDegree);
        return QPointF(x + i / 3.0, y + sign * h);
    };
    QPointF previous = point(0);
    for (int i = 1; i <= 90; ++i) {
        const QPointF next = point(i);
        pic.Line(previous.x(), previous.y(), next.x(), next.y(), pen);
        previous = next;
    }
}

}  // namespace tavimo
