// The system flowcharting page of the system development window: the key of
// seventeen flowchart symbols and the cinema ticket booking example.
#include "library/arrows.h"
#include "topics/systems/systemdevelopment.h"
#include "topics/systems/systemdevelopment_draw.h"

#include <cmath>

namespace tavimo {

using platform::ignoreErrors;
using namespace development;

namespace {

void arc(float x, float y, float radius, OleColor colour, float fromDegrees, float toDegrees, float aspect = 0) {
    ignoreErrors([&] { DrawCircle(0, x, y, radius, colour, fromDegrees * Radians, toDegrees * Radians, aspect); });
}
void circle(float x, float y, float radius, OleColor colour, float aspect = 0) {
    ignoreErrors([&] { DrawCircle(0, x, y, radius, colour, 0, 0, aspect); });
}
void label(int x, int y, const char* text, OleColor colour) {
    ignoreErrors([&] { PrintTextCentred(x, y, QString::fromLatin1(text), colour, 8, 0, 0); });
}

// Start or end: two half-circles of radius 15 either side of (x, y), joined
// above and below.
void terminator(float x, float y, OleColor colour) {
    arc(x - 15, y, 15, colour, 90, 270);
    arc(x + 15, y, 15, colour, 270, 90);
    line(x - 15, y - 12, 30, 0, colour);
    line(x - 15, y + 12, 30, 0, colour);
}

// A visual display: two shallow arcs for the screen's left side, a tall
// half-ellipse for its face, short lines closing top and bottom.
void display(float x, float y, OleColor colour) {
    arc(x, y + 12, 60, colour, 90, 160, 0.8f);
    arc(x, y - 12, 60, colour, 200, 270, 0.8f);
    arc(x + 11, y, 32, colour, 270, 90, 2.5f);
    line(x - 2, y - 26, 13, 0, colour);
    line(x - 2, y + 26, 13, 0, colour);
}

// A magnetic disk: a cylinder of flattened ellipses, `depth` deep from its top.
void magneticDisk(float x, float top, float radius, float depth, OleColor colour) {
    circle(x, top, radius, colour, 0.5f);
    arc(x, top + 5, radius, colour, 180, 0, 0.5f);
    circle(x, top + depth, radius, colour, 0.5f);
    line(x - radius, top, 0, depth, colour);
    line(x + radius, top, 0, depth, colour);
}

// A printed document with its top left at (x, y): a page 68 wide whose
// bottom edge is a wave of 71 points, 45 below the top at its start; the right
// edge stops at 42, where the wave has risen to meet it.
void document(float x, float y, OleColor colour) {
    const float base = y + 45;
    float px = x, py = base;
    for (int i = 0; i <= 70; ++i) {
        const float wx = x + static_cast<float>(i);
        const float wy = base + 4 * std::sin(4.0f * static_cast<float>(i) * Radians);
        ignoreErrors([&] { DrawLine(0, px, py, -1, wx, wy, colour, QString()); });
        px = wx;
        py = wy;
    }
    line(x, y, 68, 0, colour);
    line(x, y, 0, 45, colour);
    line(x + 68, y, 0, 42, colour);
}

}  // namespace

void SystemDevelopment::DrawSystemFlowcharting() {
    ignoreErrors([&] { setPageCaption(pageTitle(1)); });
    offerDetails();
    if (ViewIndex == 0) drawSymbolKey();
    else if (ViewIndex == 1) drawBookingExample();
}

void SystemDevelopment::drawSymbolKey() {
    setNextViewCaption("Example");
    constexpr OleColor Blue = 1;

    terminator(100, 30, Blue);
    label(100, 45, "start or end", Blue);
    commands(100, 70, "c1 l30 m-15,25 r60 m15,-25 l30");
    label(100, 98, "input or output", Blue);
    box(70, 125, 60, 25, Blue);
    label(100, 153, "computer process", Blue);
    commands(100, 180, "c1 l38 m8,25 r60 m8,-25 l38");
    label(100, 208, "manual process", Blue);
    commands(100, 230, "c1 m-38,22 m38,22 m38,-22 m-38,-22");
    label(100, 275, "decision", Blue);

    circle(280, 30, 10, Blue);
    label(280, 45, "connector", Blue);
    document(246, 70, Blue);
    label(280, 125, "document", Blue);
    box(250, 150, 60, 25, Blue);
    box(260, 150, 40, 25, Blue);
    label(280, 178, "complex process", Blue);
    commands(280, 210, "c1 m-18,15 nr36 m18,15 m18,-15 m-18,-15");
    label(280, 243, "sort process", Blue);
    commands(280, 270, "c1 m-30,5 d15 r60 u25 m-30,5");
    label(280, 298, "manual input", Blue);

    commands(420, 20, "c1 m60,10 m-50,10 m60,10");
    label(450, 55, "communication link", Blue);
    magneticDisk(450, 85, 20, 30, Blue);
    label(450, 130, "magnetic disk", Blue);
    circle(450, 165, 20, Blue);
    line(450, 182, 30, 0, Blue);
    label(450, 190, "magnetic tape", Blue);
    arc(420, 230, 20, Blue, 270, 90, 1.6f);
    arc(480, 230, 20, Blue, 270, 90, 1.6f);
    line(420, 214, 60, 0, Blue);
    line(420, 246, 60, 0, Blue);
    label(450, 255, "on line storage", Blue);

    display(630, 60, Blue);
    label(615, 92, "Display", Blue);
    commands(620, 120, "c1 l20 d15 m20,12 m20,-12 u15 l20");
    label(620, 149, "off page connector", Blue);
    commands(620, 200, "c1 l15 m15,20 m15,-20 l15");
    label(620, 229, "off line storage", Blue);
}

void SystemDevelopment::drawBookingExample() {
    setNextViewCaption("Symbols");
    constexpr OleColor Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6, White = 15;
    constexpr OleColor Grey = 8, LightBlue = 9, LightRed = 12;

    // The flow lines: the main column, the bottom line back from the right
    // column and the right column itself; the side branches to the displays,
    // the disk and the printed tickets.
    commands(120, 39, "c0 d20 bd50 d30 bd50 d19 bd55 d20 u10 r380 u13 bu50 u20 bu50 u17 bu44 u20");
    commands(178, 84, "c0 nr55 bd80 br1 r110 br61 r88");
    commands(555, 106, "c0 nr60 bd130 br1 r71");
    line(170, 235, 39, 0, Black);
    line(392, 35, 50, 0, Black);
    ignoreErrors([] { DrawLine(2, 224, 226, -1, 372, 41, 8, QString()); });

    terminator(120, 25, LightBlue);
    label(120, 19, "Start", LightBlue);
    commands(130, 60, "c12 l60 m-30,50 r120 m30,-50 l60");
    label(125, 70, "Input seats and ", LightRed);
    label(105, 85, "performance?", LightRed);
    display(290, 85, Green);
    label(275, 77, "Display", Green);
    box(60, 140, 120, 50, Magenta);
    label(120, 158, "Access database", Magenta);
    magneticDisk(320, 150, 30, 40, Black);
    commands(120, 205, "c6 m-50,30 m50,30 m50,-30 m-50,-30");
    label(120, 220, "Accept", Brown);
    label(120, 235, "Booking", Brown);
    circle(220, 235, 10, Grey);
    label(219, 228, "A", Grey);
    terminator(120, 295, LightBlue);
    label(120, 289, "End", LightBlue);
    box(440, 10, 120, 50, Blue);
    box(460, 10, 80, 50, Blue);
    box(450, 20, 100, 30, White, "BF");
    label(500, 22, "Process Credit", Blue);
    label(500, 37, "Card Payment", Blue);
    circle(380, 35, 10, Grey);
    label(381, 28, "A", Grey);
    display(670, 105, Green);
    label(655, 97, "Display", Green);
    commands(490, 80, "c4 l50 m10,45 r100 m10,-45 l80");
    label(500, 95, "Confirm Booking", Red);
    box(440, 140, 120, 50, Magenta);
    label(500, 158, "Update database", Magenta);
    commands(510, 210, "c12 l60 m-30,50 r120 m30,-50 l60");
    label(500, 228, "Issue tickets", LightRed);
    document(626, 210, Cyan);
    label(660, 220, "Print", Cyan);
    label(660, 233, "tickets", Cyan);

    // Seventeen arrowheads; the database box, the disk and the update box are
    // joined by lines with heads at both ends.
    struct Head {
        void (*draw)(int, int, OleColor, int);
        int x, y;
    };
    const Head heads[] = {
        {DrawArrowDown, 120, 57},   {DrawArrowDown, 120, 137},  {DrawArrowDown, 120, 205},
        {DrawArrowDown, 120, 282},  {DrawArrowDown, 500, 80},   {DrawArrowDown, 500, 139},
        {DrawArrowDown, 500, 208},  {DrawArrowRight, 231, 84},  {DrawArrowRight, 288, 164},
        {DrawArrowRight, 205, 235}, {DrawArrowRight, 436, 35},  {DrawArrowRight, 612, 106},
        {DrawArrowRight, 623, 235}, {DrawArrowRight, 437, 164}, {DrawArrowLeft, 322, 273},
        {DrawArrowLeft, 181, 164},  {DrawArrowLeft, 352, 164},
    };
    for (const Head& h : heads) ignoreErrors([&] { h.draw(h.x, h.y, Black, 7); });

    ignoreErrors([] { PrintText(89, 263, QStringLiteral("NO"), 0, 8, 0); });
    ignoreErrors([] { PrintText(170, 217, QStringLiteral("YES"), 0, 8, 0); });
    ignoreErrors([] { PrintText(250, 300, QStringLiteral("A Cinema Ticket Booking System."), 0, 8, 0, 1); });
}

}  // namespace tavimo
