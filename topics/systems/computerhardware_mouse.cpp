// The mouse signals page: the ball and its two rollers with their slotted
// disks, one disk enlarged with its pair of sensors and the direction
// decoder, and the mouse buttons wired to the serial output. "Rotate left"
// and "Rotate right" draw the disk turned one step over the picture.
#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/components.h"
#include "library/draw.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/ansi.h"
#include "platform/runtimeerror.h"
#include "topics/systems/computerhardware.h"

namespace tavimo {

using platform::ignoreErrors;

namespace {

const QString Filled = QStringLiteral("BF");

float radians(double degrees) { return static_cast<float>(degrees * kRadiansPerDegree); }

// The enlarged disk's centre, and the sensors below it.
constexpr int DiskX = 550;
constexpr int DiskY = 125;
constexpr int SensorAX = 480, SensorAY = 190;
constexpr int SensorBX = 530, SensorBY = 219;

// The slots of the disk: fifteen, 12 degrees wide, one every 24 degrees.
constexpr int SlotCount = 15;
constexpr int SlotSpacing = 24;
constexpr int SlotWidth = 12;
// The first slot of the still disk (and after "Rotate right"), and of the disk
// turned by "Rotate left", which runs the slots the other way round.
constexpr int StillFirstSlot = 1;
constexpr int TurnedFirstSlot = 348;
constexpr int MarkedAfterRight = 217;  // over sensor a
constexpr int MarkedAfterLeft = 252;   // over sensor b
constexpr int NoMarkedSlot = -1;

void printAt(int x, int y, const char* text, int colour) {
    ignoreErrors([&] { PrintText(x, y, QString::fromLatin1(text), colour, 8, 0); });
}

}  // namespace

void ComputerHardware::drawSlottedDisk(int firstAngle, int step, int markedAngle) {
    ignoreErrors([] { DrawCircle(-3, DiskX, DiskY, 90, 7); });
    for (int n = 0, i = firstAngle; n < SlotCount; ++n, i += step) {
        const int colour = i == markedAngle ? 14 : 15;
        const float from = radians(i);
        const float to = radians(i + SlotWidth);
        // A pie (the angles negated) outlined in black, then the black arc at
        // the slot's inner edge.
        ignoreErrors([&] { DrawCircle(-5, DiskX, DiskY, 80, colour, -from, -to); });
        ignoreErrors([&] { DrawCircle(-5, DiskX, DiskY, 40, colour, from, to); });
    }
    // The hub covers the slices' inner parts: each slot is a ring segment.
    ignoreErrors([] { DrawCircle(-2, DiskX, DiskY, 39, 7); });
}

void ComputerHardware::DrawMouseSignals() {
    // The rollers and their shafts.
    ignoreErrors([] { DrawLine(0, 110, 106, 0, 110, 4, 8, Filled); });
    ignoreErrors([] { DrawLine(0, 184, 125, 0, 4, 80, 8, Filled); });
    ignoreErrors([] { DrawLine(0, 120, 98, 0, 50, 20, 2, Filled); });
    ignoreErrors([] { DrawLine(0, 176, 130, 0, 20, 40, 2, Filled); });

    // The ball, a black disc with three highlight arcs.
    ignoreErrors([] {
        CurrentPicture->setFillColor(0);
        CurrentPicture->setFillStyle(0);
    });
    ignoreErrors([] { DrawCircle(0, 145, 150, 30, 0); });
    const int highlights[3][3] = {{28, 100, 180}, {27, 105, 175}, {26, 110, 170}};
    for (const auto& h : highlights)
        ignoreErrors([&] { DrawCircle(0, 145, 150, static_cast<float>(h[0]), 15, radians(h[1]), radians(h[2])); });

    // The small disks seen edge on, with their sensors.
    ignoreErrors([] { DrawLine(0, 222, 88, 0, 10, 40, 7, Filled); });
    for (int y = 90; y <= 130; y += 4) ignoreErrors([&] { DrawLine(0, 222, y, 0, 10, 0, 0, QString()); });
    ignoreErrors([] { DrawLine(0, 237, 88, 0, 10, 10, 12, Filled); });
    ignoreErrors([] { DrawLine(0, 165, 206, 0, 40, 10, 7, Filled); });
    for (int x = 165; x <= 205; x += 4) ignoreErrors([&] { DrawLine(0, x, 206, 0, 0, 10, 0, QString()); });
    ignoreErrors([] { DrawLine(0, 168, 219, 0, 10, 10, 9, Filled); });

    ignoreErrors([] {
        PrintText(30, 75, QStringLiteral("Two rollers set at 90") + QString(platform::ansiChar(176)), 2, 8, 0);
    });
    printAt(30, 185, "Mouse/Tracker Ball", 0);

    // The enlarged disk, still.
    drawSlottedDisk(StillFirstSlot, SlotSpacing, NoMarkedSlot);

    // The housing and the line from the small disk.
    ignoreErrors([] { DrawCircle(0, DiskX, DiskY, 100, 0, radians(210), radians(270)); });
    ignoreErrors([] { DrawCommandString(463, 175, QStringLiteral("c0 l10 d63 r95 u14")); });
    ignoreErrors([] { DrawLine(0, 240, 120, 0, 200, 10, 8, QString()); });

    // The pair of sensors, dark.
    printAt(560, 220, "Pair of Sensors", 5);
    printAt(470, 194, "a", 0);
    printAt(520, 223, "b", 0);
    ignoreErrors([] { DrawLargeDot(SensorAX, SensorAY, 0); });
    ignoreErrors([] { DrawLargeDot(SensorBX, SensorBY, 0); });

    // The direction decoder over its wiring.
    ignoreErrors([] { DrawCommandString(475, 239, QStringLiteral("c5 d20 r55 nu22 l28 d71 r130")); });
    ignoreErrors([] { DrawLine(0, 450, 250, 0, 100, 40, 13, Filled); });
    ignoreErrors([] { DrawLine(0, 450, 250, 0, 100, 40, 5, QStringLiteral("B")); });
    printAt(475, 255, "Direction", 0);
    printAt(475, 270, "decoder", 0);
    ignoreErrors([] { DrawArrowRight(630, 330, 5, 7); });

    // The mouse buttons: three open switches on a common rail.
    ignoreErrors([] {
        DrawCommandString(70, 250,
                          QStringLiteral("c4 d48 nr30 d30 nr30 d30 r30 br35 bu60 r30 d50 r463 bd20 l470 u40 l25 "
                                         "bd30 r17 d30 r480"));
    });
    ignoreErrors([] { DrawDot(70, 250, 4); });
    for (int y : {298, 328, 358}) ignoreErrors([&] { DrawToggleSwitch(130, y, 0); });
    for (int y : {348, 368, 388}) ignoreErrors([&] { DrawArrowRight(630, y, 4, 7); });
    printAt(150, 270, "Mouse Buttons.", 4);
    printAt(20, 291, "Left", 0);
    printAt(20, 321, "Middle", 0);
    printAt(20, 351, "Right", 0);

    // The serial output.
    ignoreErrors([] { DrawCommandString(640, 325, QStringLiteral("c0 f5 d25 f5 g5 d25 g5")); });
    printAt(660, 337, "Mouse", 0);
    printAt(660, 350, "serial", 0);
    printAt(660, 363, "output", 0);
}

void ComputerHardware::turnSlottedDisk(int direction) {
    const bool right = direction == 1;
    if (right) drawSlottedDisk(StillFirstSlot, SlotSpacing, MarkedAfterRight);
    else drawSlottedDisk(TurnedFirstSlot, -SlotSpacing, MarkedAfterLeft);

    // The arc over the top of the disk, with the arrowhead at the end the disk turns to.
    ignoreErrors([] { DrawCircle(0, DiskX, DiskY, 100.0f + FontIncrement, 0, radians(45), radians(135)); });
    ignoreErrors([&] { DrawLargeDot(SensorAX, SensorAY, right ? 12 : 0); });
    ignoreErrors([&] { DrawLargeDot(SensorBX, SensorBY, right ? 0 : 12); });
    ignoreErrors([] { DrawLargeDot(480, 53, 15); });
    ignoreErrors([] { DrawLargeDot(620, 53, 15); });
    ignoreErrors([&] { DrawWedge(480, 53, 15, right ? 15 : 0, 10); });
    ignoreErrors([&] { DrawWedge(620, 53, 115, right ? 0 : 15, 10); });
}

}  // namespace tavimo
