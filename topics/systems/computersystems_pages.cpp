// The pages of the computer systems window. Each draws at DrawXOffset 0 and
// DrawYScale 1.28 on the window's picture; elements are drawn in a fixed order
// so that the boxes and computers cover the lines that run under them.
#include "topics/systems/computersystems.h"

#include "library/arrows.h"
#include "library/draw.h"
#include "library/equipment.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/colour.h"
#include "platform/runtimeerror.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace tavimo {

using platform::ignoreErrors;

namespace {

constexpr OleColor Black = 0;
constexpr int Underlined = 1;
const QString Line;       // mode of a plain line
const QString Box = QStringLiteral("B");
const QString FilledBox = QStringLiteral("BF");
constexpr int Absolute = -1;
constexpr int Relative = 0;
// DrawLine styles above 10 are solid pens of width style - 10.
constexpr int penWidth(int width) { return 10 + width; }

// A heading and its entries, one under the other, in one colour and size.
void printList(int x, int headingY, int firstY, int step, const char* heading, const char* const* entries,
               int count, OleColor colour) {
    ignoreErrors([&] { PrintText(x, headingY, QString::fromLatin1(heading), colour, 7, 0, Underlined); });
    for (int i = 0; i < count; ++i)
        ignoreErrors([&] { PrintText(x, firstY + step * i, QString::fromLatin1(entries[i]), colour, 7, 0); });
}

// ---- Hardware configuration ---------------------------------------------------------

struct ShadowBox {
    int x, y;
    int fill, textColour;
    const char* lines[3];
};

const ShadowBox HardwareBoxes[] = {
    {295, 15, 2, 15, {"External", "Memory (Hard Disk)", ""}},
    {300, 85, 12, 15, {"Central", "Processing", "Unit (CPU)"}},
    {100, 110, 11, 1, {"Input", "Devices", ""}},
    {500, 110, 14, 1, {"Output", "Devices", ""}},
    {300, 205, 3, 15, {"Cache Memory", "", ""}},
    {300, 260, 9, 11, {"Main", "Memory (RAM)", ""}},
};

const char* const InputMethods[] = {
    "Keyboard.",
    "Voice.",
    "Touch screen.",
    "Light pen.",
    "Mouse.",
    "Joystick.",
    "Magnetic Ink Character Recognition (cheques).",
    "Magnetic stripe (credit cards).",
    "Smart cards (embedded microprocessor).",
    "Optical Mark recognition (multiple-choice).",
    "Bar-code readers and scanners (supermarkets).",
    "Voltage, temperature and proximity detectors.",
};

const char* const Outputs[] = {
    "Printers.", "Plotters.", "Robotics.", "Visual Display.", "Stepper Motors.", "Hydraulics.",
};

void drawShadowBoxes(const ShadowBox* boxes, int count) {
    for (int i = 0; i < count; ++i) {
        const ShadowBox& b = boxes[i];
        ignoreErrors([&] {
            DrawShadowTextBox(b.x, b.y, b.fill, b.textColour, 0, QString::fromLatin1(b.lines[0]),
                              QString::fromLatin1(b.lines[1]), QString::fromLatin1(b.lines[2]));
        });
    }
}

// ---- Operating system layers ------------------------------------------------------------

struct Oval {
    float radius, aspect;
    OleColor fill;
};

// The lowest box stands high enough for its outline and shadow to end inside
// the picture at every zoom step.
const ShadowBox LayerBoxes[] = {
    {250, 40, 2, 15, {"Application Programs", "Word Processor, Spreadsheet.", ""}},
    {260, 100, 12, 15, {"Utilities", "Disk formatting, Anti Virus", ""}},
    {282, 158, 14, 1, {"Operating System", "Software", ""}},
    {252, 217, 3, 15, {"Basic Input Output System", "BIOS", ""}},
    {270, 275, 9, 11, {"Computer Hardware", "CPU Disk Drives etc.", ""}},
};

const char* const SinglePcDuties[] = {
    "Booting up the System.",   "Keyboard / Mouse Communications.", "Disk and File Management.",
    "Maintaining a Memory Map.", "Swapping between Tasks.",          "Handling Interrupts.",
    "Handling Errors.",
};

const char* const LargeComputerDuties[] = {
    "As for single PC plus:",   "Control of Multiprogramming.", "Job Priority Assignment.",
    "Other Computer Communications.", "Operations Log.",         "Allocation of Batch Jobs.",
    "Time Sharing.",            "System Maintenance Recording.",
};

// A filled list panel with a black outline.
void listPanel(int x, int y, int width, int height, OleColor fill) {
    ignoreErrors([&] { DrawLine(0, x, y, Relative, width, height, fill, FilledBox); });
    ignoreErrors([&] { DrawLine(0, x, y, Relative, width, height, Black, Box); });
}

// ---- Networks ---------------------------------------------------------------------------

struct Computer {
    int x, y;
    const char* name;
};

void drawComputers(const Computer* computers, int count) {
    for (int i = 0; i < count; ++i)
        ignoreErrors([&] { DrawDesktopPC(computers[i].x, computers[i].y, QString::fromLatin1(computers[i].name)); });
}

const Computer StarComputers[] = {
    {295, 160, "Central Server"}, {35, 10, "Work Station 2."},  {295, 10, "Work Station 3."},
    {555, 10, "Work Station 4."}, {35, 190, "Work Station 1."}, {555, 190, "Work Station 5."},
};
// Where each star cable from the hub ends: under the computer it joins.
const QPoint StarCableEnds[] = {{575, 100}, {135, 100}, {135, 290}, {575, 290}, {355, 128}};
constexpr QPoint StarHub{355, 250};

const Computer BusComputersBeforePrinter[] = {
    {55, 10, "File Server."},     {220, 10, "Work Station 1."}, {385, 10, "Work Station 2."},
    {550, 10, "Work Station 3."}, {15, 190, "Work Station 4."}, {155, 190, "Work Station 5."},
    {295, 190, "Printer Server."},
};
const Computer BusComputerAfterPrinter = {570, 190, "Work Station 6."};
const int BusDropsX[] = {115, 280, 445, 620};
const int BusRisesX[] = {75, 215, 355, 630};

const Computer RingComputers[] = {
    {60, 35, "Work Station 1."},   {295, 15, "Work Station 2."},  {535, 35, "Work Station 3."},
    {535, 179, "Work Station 4."}, {295, 195, "Work Station 5."}, {60, 179, "Work Station 6."},
};

// ---- Wide area network and telephone system --------------------------------------------

struct PolarLink {
    int x, y, length;
    float angle;  // degrees counter-clockwise from the x axis
};

// London-Tokyo, London-New York, New York-Tokyo. The London-Tokyo link
// passes under Tokyo's "Network" label and over its place name, midway
// between them: it leaves London's server from behind the foot of its
// screen, low enough to cross the gap between the two words at a shallow
// slope, and ends behind Tokyo's server.
const PolarLink WideAreaLinks[] = {{205, 145, 438, 353.9f}, {160, 146, 300, 320}, {380, 300, 300, 30}};

struct OperatorNote {
    int y;
    const char* text;
};

const OperatorNote OperatorNotes[] = {
    {92, "e.g. Cable & Wireless or Energis."},
    {104, "De-regulation has allowed their equipment"},
    {116, "to be installed in local telephone exchanges,"},
    {128, "enabling the huge growth in Broadband."},
};

struct NetworkView {
    const char* captionEnding;
    const char* nextButton;
};

const NetworkView NetworkViews[ComputerSystems::NetworkViewCount] = {
    {"  Star Network.", "Bus Network"},
    {"  Bus Network.", "Ring Network"},
    {"  Ring Network.", "Star Network"},
};

}  // namespace

// ---- Sub-topic 0 ------------------------------------------------------------------------

void ComputerSystems::DrawHardwareConfiguration() {
    beginPage(0, true);
    // The bus lines first, so that the boxes cover their ends.
    ignoreErrors([] { DrawLine(penWidth(2), 220, 135, Relative, 280, 0, Black, Line); });
    ignoreErrors([] { DrawLine(penWidth(2), 330, 35, Relative, 0, 250, Black, Line); });
    ignoreErrors([] { DrawLine(penWidth(2), 390, 35, Relative, 0, 250, Black, Line); });
    drawShadowBoxes(HardwareBoxes, static_cast<int>(std::size(HardwareBoxes)));
    ignoreErrors([] { DrawArrowRight(300, 135, Black, 9); });
    ignoreErrors([] { DrawArrowRight(500, 135, Black, 9); });
    ignoreErrors([] { DrawArrowUp(330, 65, Black, 10); });
    ignoreErrors([] { DrawArrowDown(330, 205, Black, 10); });
    ignoreErrors([] { DrawArrowDown(330, 260, Black, 10); });
    ignoreErrors([] { DrawArrowDown(390, 85, Black, 10); });
    ignoreErrors([] { DrawArrowUp(390, 188, Black, 10); });
    ignoreErrors([] { DrawArrowUp(390, 242, Black, 10); });
    // Twelve entries: a step of 12 keeps the last one on the picture.
    printList(10, 165, 178, 12, "Typical data entry methods.", InputMethods,
              static_cast<int>(std::size(InputMethods)), 1);
    printList(510, 195, 210, 15, "Typical data output.", Outputs, static_cast<int>(std::size(Outputs)), 4);
}

// ---- Sub-topic 1 ------------------------------------------------------------------------

void ComputerSystems::DrawOperatingSystemLayers() {
    beginPage(1, false);
    const Oval ovals[] = {
        {360, 0.9f, platform::rgb(150, 250, 200)},
        {260, 0.9f, platform::rgb(50, 250, 250)},
        {180, 0.5f, ColourFromCode(7)},
    };
    for (const Oval& o : ovals) {
        ignoreErrors([&] {
            CurrentPicture->setFillColor(o.fill);
            CurrentPicture->setFillStyle(0);
        });
        ignoreErrors([&] { DrawCircle(0, 355, 305, o.radius, 8, 0, 0, o.aspect); });
        ignoreErrors([] { CurrentPicture->setFillStyle(1); });
    }
    drawShadowBoxes(LayerBoxes, static_cast<int>(std::size(LayerBoxes)));

    listPanel(5, 15, 227, 120, platform::rgb(220, 220, 255));
    // Seven duties at size 7, the last one at size 8.
    printList(10, 20, 35, 12, "Single PC Operating System.", SinglePcDuties,
              static_cast<int>(std::size(SinglePcDuties)), Black);
    ignoreErrors([] { PrintText(10, 119, QStringLiteral("Time and Date Functions."), Black, 8, 0); });

    listPanel(470, 15, 224, 120, platform::rgb(220, 255, 220));
    printList(480, 20, 35, 12, "Large Computer Operating System.", LargeComputerDuties,
              static_cast<int>(std::size(LargeComputerDuties)), Black);
    setClickToolTip();
}

// ---- Sub-topic 2 ------------------------------------------------------------------------

void ComputerSystems::DrawNetworkTopologies() {
    beginPage(2, true);
    auto nextButton = [this](int view) {
        ignoreErrors([&] { Trigger(0).setText(QString::fromLatin1(NetworkViews[view].nextButton)); });
    };
    auto heading = [](int x, int y, const char* text, OleColor colour) {
        ignoreErrors([&] { PrintText(x, y, QString::fromLatin1(text), colour, 10, -1, Underlined); });
    };
    constexpr OleColor Cable = 6;
    QString ending;
    switch (ViewIndex) {
    case 0:
        heading(260, 295, "Star Local Area Network.", 5);
        nextButton(0);
        for (const QPoint& end : StarCableEnds)
            ignoreErrors([&] { DrawLine(penWidth(2), StarHub.x(), StarHub.y(), Absolute, end.x(), end.y(), Cable, Line); });
        drawComputers(StarComputers, static_cast<int>(std::size(StarComputers)));
        break;
    case 1:
        nextButton(1);
        heading(395, 167, "Bus Local Area Network.", 9);
        ignoreErrors([] { DrawLine(penWidth(2), 35, 160, Absolute, 675, 160, Cable, Line); });
        for (int x : BusDropsX) ignoreErrors([&] { DrawLine(penWidth(2), x, 127, Relative, 0, 33, Cable, Line); });
        for (int x : BusRisesX) ignoreErrors([&] { DrawLine(penWidth(2), x, 190, Relative, 0, -30, Cable, Line); });
        ignoreErrors([] { DrawLine(penWidth(2), 400, 280, Absolute, 450, 280, Cable, Line); });
        drawComputers(BusComputersBeforePrinter, static_cast<int>(std::size(BusComputersBeforePrinter)));
        ignoreErrors([] { DrawPrinter(465, 235); });
        drawComputers(&BusComputerAfterPrinter, 1);
        ignoreErrors([] { DrawArrowLeft(35, 160, Cable, 12); });
        ignoreErrors([] { DrawArrowRight(675, 160, Cable, 12); });
        break;
    case 2:
        nextButton(2);
        heading(260, 155, "Ring Local Area Network.", 12);
        ignoreErrors([] { DrawCircle(penWidth(2), 355, 150, 230, Cable, 0, 0, 0.5f); });
        drawComputers(RingComputers, static_cast<int>(std::size(RingComputers)));
        break;
    default: break;
    }
    if (ViewIndex >= 0 && ViewIndex < NetworkViewCount) ending = QString::fromLatin1(NetworkViews[ViewIndex].captionEnding);
    ignoreErrors([&] { setPageCaption(pageTitle(2) + QStringLiteral("  ") + ending); });
}

// ---- Sub-topic 3 -------------------------------------------------------------------

void ComputerSystems::DrawWideAreaNetwork() {
    beginPage(3, true);
    constexpr OleColor Link = 9;
    // The links start at fixed points: a larger zoom step moves none of them.
    for (const PolarLink& l : WideAreaLinks)
        ignoreErrors([&] { DrawPolarLine(penWidth(2), l.x, l.y, l.length, l.angle, Link, 0); });
    ignoreErrors([] { PrintText(260, 115, QStringLiteral("International"), Link, 8, -1); });
    ignoreErrors([] { PrintText(345, 125, QStringLiteral("Telephone"), Link, 8, -1); });
    ignoreErrors([] { PrintText(420, 135, QStringLiteral("Links."), Link, 8, -1); });
    ignoreErrors([] { DrawLocalAreaNetwork(50, 10, 12, QStringLiteral("London")); });
    ignoreErrors([] { DrawLocalAreaNetwork(510, 50, 6, QStringLiteral("Tokyo")); });
    ignoreErrors([] { DrawLocalAreaNetwork(260, 165, 4, QStringLiteral("New York")); });
    ignoreErrors([] { PrintText(360, 15, QStringLiteral("Wide Area Network."), 5, 10, -1, Underlined); });
}

// ---- Sub-topic 4 ------------------------------------------------------------------------

void ComputerSystems::DrawTelephoneSystem() {
    beginPage(4, true);
    constexpr OleColor Trunk = 2;
    constexpr OleColor OtherOperator = 5;
    ignoreErrors([] { DrawCircle(2, 350, 170, 100, 6, 0, 0, 0.5f); });
    // The trunk lines and the other operators' lines beside them run off the
    // picture at the top and the bottom. The trunk between the two exchanges
    // starts a little below the first one's centre, so that it leaves that
    // disc under its caption rather than across the end of "Exchange".
    ignoreErrors([] { DrawLine(penWidth(10), 150, 108, Absolute, 570, 260, Trunk, Line); });
    ignoreErrors([] { DrawLine(penWidth(10), 275, 150, Relative, -140, 260, Trunk, Line); });
    ignoreErrors([] { DrawLine(penWidth(10), 379, 187, Relative, 140, -260, Trunk, Line); });
    ignoreErrors([] { DrawLine(penWidth(2), 160, 128, Absolute, 580, 280, OtherOperator, Line); });
    ignoreErrors([] { DrawLine(penWidth(2), 285, 170, Relative, -140, 260, OtherOperator, Line); });
    ignoreErrors([] { DrawLine(penWidth(2), 389, 207, Relative, 140, -260, OtherOperator, Line); });
    {
        int x = 150, y = 100;
        QString label = QStringLiteral("M Tolbery");
        ignoreErrors([&] { DrawExchangeArea(x, y, label); });
    }
    {
        int x = 570, y = 260;
        QString label = QStringLiteral("-Marlquin-");
        ignoreErrors([&] { DrawExchangeArea(x, y, label); });
    }
    ignoreErrors([] { PrintText(310, 40, QStringLiteral("BT Central Network"), Trunk, 7, -1); });
    ignoreErrors([] { PrintText(470, 80, QStringLiteral("Other Telecom Operators"), OtherOperator, 7, -1); });
    // From x 450 the longest note ends inside the picture; a note that the
    // other operators' line from (389, 207) up to (529, -53) would come near
    // there starts clear of it. Line and notes share their colour, so the
    // gap is wide enough to show them apart: eight pixels from the line's
    // middle where it passes the note's top.
    for (const OperatorNote& n : OperatorNotes) {
        ignoreErrors([&] {
            const QString note = QString::fromLatin1(n.text);
            const float top = PrintTextInkRows(n.y, note, 7, 0).top;
            const double lineX = 389 + (207 - top) * 140.0 / 260.0;
            const double clear = 8 * CurrentPicture->unitsPerPixelX();
            PrintText(std::max(450, static_cast<int>(std::ceil(lineX + clear))), n.y, note, OtherOperator, 7, 0);
        });
    }
}

void ComputerSystems::DrawExchangeArea(int& x, int& y, QString& label) {
    const int X = x, Y = y;
    const QPoint locals[] = {{X + 60, Y - 50}, {X - 60, Y - 60}, {X - 90, Y - 5}};
    for (const QPoint& l : locals)
        ignoreErrors([&] { DrawLine(penWidth(4), l.x(), l.y(), Absolute, X, Y, 12, Line); });
    QPoint premises[][2] = {
        {{X + 100, Y - 85}, {X + 60, Y - 50}}, {{X - 10, Y - 55}, {X - 60, Y - 60}},
        {{X - 100, Y + 45}, {X - 90, Y - 5}},  {{X + 30, Y + 55}, {X + 60, Y - 50}},
        {{X - 100, Y - 75}, {X - 60, Y - 60}}, {{X + 100, Y - 20}, {X + 60, Y - 60}},
    };
    // The five houses, each at the end of the premises line before it in the
    // list above; a house that would reach past the foot of the picture rises
    // with its line's end until its walls end a unit inside it.
    QPoint houses[] = {{X + 100, Y - 85}, {X - 10, Y - 55}, {X - 110, Y + 45}, {X + 10, Y + 55}, {X - 130, Y - 75}};
    ignoreErrors([&] {
        const int foot = static_cast<int>(std::floor(CurrentPicture->ScaleHeight() / DrawYScale)) - 1;
        for (int i = 0; i < 5; ++i) {
            const int rise = std::max(0, houses[i].y() + 15 - foot);
            houses[i].ry() -= rise;
            premises[i][0].ry() -= rise;
        }
    });
    for (const auto& line : premises) {
        ignoreErrors([&] {
            DrawLine(penWidth(2), line[0].x(), line[0].y(), Absolute, line[1].x(), line[1].y(), 9, Line);
        });
    }
    ignoreErrors([&] { DrawCircle(-3, X, Y, 35, 14); });
    // The three lines of the caption stand closer than a line apart and
    // a little higher than the disc's middle (the last one has its
    // descender), so that at a larger step they keep inside the disc, clear
    // of its rim.
    ignoreErrors([&] { PrintTextCentred(X, Y - 17, QStringLiteral("Shared"), 9, 8, 0); });
    ignoreErrors([&] { PrintTextCentred(X, Y - 7, QStringLiteral("Telephone"), 9, 8, 0); });
    ignoreErrors([&] { PrintTextCentred(X, Y + 2, QStringLiteral("Exchange"), 9, 8, 0); });
    for (const QPoint& l : locals) ignoreErrors([&] { DrawCircle(-3, l.x(), l.y(), 24, 13); });
    ignoreErrors([] { CurrentPicture->setFillStyle(1); });
    const QPoint labels[] = {{X + 60, Y - 60}, {X - 90, Y - 15}, {X - 60, Y - 70}};
    for (const QPoint& l : labels) {
        ignoreErrors([&] { PrintTextCentred(l.x(), l.y(), QStringLiteral("Local"), 1, 8, 0); });
        ignoreErrors([&] { PrintTextCentred(l.x(), l.y() + 10, QStringLiteral("Exch"), 1, 8, 0); });
    }
    for (const QPoint& h : houses) {
        int hx = h.x(), hy = h.y();
        ignoreErrors([&] { DrawHouseIcon(hx, hy); });
    }
    // The business building: its outline and four rows of seven windows.
    constexpr OleColor Building = 3;
    ignoreErrors([&] { DrawLine(0, X + 80, Y - 20, Relative, 45, 40, Building, Box); });
    for (int i = 1; i <= 7; ++i)
        for (int j = 2; j <= 5; ++j)
            ignoreErrors([&] { DrawLine(0, X + 78 + 6 * i, Y - 22 + 7 * j, Relative, 3, 5, Building, FilledBox); });
    // The business's name stands on the building, inside its outline: from
    // X + 84 where it ends there, else centred; a name wider than the
    // building in the small text is written smaller until it fits.
    ignoreErrors([&] {
        constexpr int Left = 80, Width = 45, Margin = 2;
        int size = 6;  // PrintSmallText's size
        int width = PrintTextWidth(label, size, 0);
        if (X + 84 + width <= X + Left + Width - Margin) {
            PrintSmallText(X + 84, Y - 19, label, 12);
            return;
        }
        while (width > Width - 2 * Margin && size > 3) width = PrintTextWidth(label, --size, 0);
        const int at = X + Left + (Width - width) / 2;
        if (size == 6) PrintSmallText(at, Y - 19, label, 12);
        else PrintText(at, Y - 19, label, 12, size, 0);
    });
}

void ComputerSystems::DrawHouseIcon(int& x, int& y) {
    const int X = x, Y = y;
    ignoreErrors([&] { DrawLine(0, X - 1, Y - 8, Relative, 32, 8, 8, FilledBox); });       // roof
    ignoreErrors([&] { DrawLine(0, X, Y, Relative, 30, 15, 4, Box); });                     // walls
    ignoreErrors([&] { DrawLine(0, X + 24, Y - 12, Relative, 3, 4, Black, FilledBox); });   // chimney
    ignoreErrors([&] { DrawLine(0, X + 12, Y + 6, Relative, 5, 9, 12, FilledBox); });       // door
    const QPoint windows[] = {{X + 4, Y + 2}, {X + 21, Y + 2}, {X + 4, Y + 9}, {X + 21, Y + 9}};
    for (const QPoint& w : windows) ignoreErrors([&] { DrawLine(0, w.x(), w.y(), Relative, 4, 4, 11, FilledBox); });
    for (const QPoint& w : windows) ignoreErrors([&] { DrawLine(0, w.x(), w.y(), Relative, 4, 4, 8, Box); });
}

}  // namespace tavimo
