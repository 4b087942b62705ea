// The control-signals and chip-select pages of the instructions and control
// window, with the steps the window's timers animate them by.
#include "topics/microhardware/instructions.h"

#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/gates.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/runtimeerror.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"

#include <cmath>

namespace tavimo {

using platform::ignoreErrors;

namespace {

// A shade under pi, so that 2 x Pi stays inside the arc primitive's range.
constexpr float Pi = 3.14159f;

// ---- Control signals -------------------------------------------------------------

struct SignalRow {
    const char* name;
    const char* meaning;
};
constexpr SignalRow SignalRows[5] = {
    {"RD", "Read"}, {"WR", "Write"}, {"CE1", "Chip Enable 1."}, {"CE2", "Chip Enable 2."}, {"01", "Clock"},
};

// Level boxes at x 460 on the signal rows, each row in its own colour.
constexpr int LevelX = 460;
struct LevelRow {
    int y;
    platform::OleColor colour;
};
constexpr LevelRow ReadLevel{114, 1}, WriteLevel{129, 4}, Ce1Level{144, 6}, Ce2Level{159, 12}, ClockLevel{174, 9};

void showLevel(const LevelRow& row, bool high) {
    ignoreErrors([&] {
        if (high) DrawLogic1Box(LevelX, row.y, row.colour);
        else DrawLogic0Box(LevelX, row.y, row.colour);
    });
}

// ---- Chip select -------------------------------------------------------------------

// The rows of the decoding table, by A7 A6 read as a number.
struct DeviceRow {
    const char* mode;
    int modeX, modeY;    // the mode text of the legend
    int levelX, levelY;  // the chip-select level box
    int markX, markY;    // the white patch behind the blinking mode text
    int clearX, clearY;  // the white patch over the blinking level
};
constexpr DeviceRow DeviceRows[4] = {
    {"0  0 = Output Register.", 160, 10, 430, 235, 155, 8, 425, 235},
    {"0  1 = Read Only Memory.", 160, 25, 200, 220, 155, 23, 200, 220},
    {"1  0 = Input Register.", 370, 10, 430, 175, 365, 8, 425, 175},
    {"1  1 = Random Access Memory.", 370, 25, 110, 220, 365, 23, 110, 220},
};

void printModeTexts() {
    for (const DeviceRow& row : DeviceRows)
        ignoreErrors([&] { PrintText(row.modeX, row.modeY, QString::fromLatin1(row.mode), 6, 8, -1); });
}

// Six taps of A5..A0, from x `firstX` 10 apart, each a dot on its line and a
// line down: `length` long, or to y `downTo` when length is 0.
void drawTaps(int firstX, int length, int downTo) {
    for (int j = 0; j < 6; ++j) {
        const int x = firstX + 10 * j;
        const int y = 70 + 10 * j;  // A5 at y 70 .. A0 at y 120
        ignoreErrors([&] { DrawDot(x, y, 9); });
        ignoreErrors([&] {
            if (length > 0) DrawLine(0, x, y, 0, 0, length, 9, QString());
            else DrawLine(0, x, y, -1, x, downTo, 9, QString());
        });
    }
}

struct DeviceLabel {
    int x, y;
    const char* text;
    platform::OleColor colour;
    int bold;
};

void printLabels(std::initializer_list<DeviceLabel> labels) {
    for (const DeviceLabel& l : labels)
        ignoreErrors([&] { PrintText(l.x, l.y, QString::fromLatin1(l.text), l.colour, 8, l.bold); });
}

// An inverter on a line that must be 0 for its device.
void drawInverter(int x, int y) {
    ignoreErrors([&] { DrawCommandString(x, y, QStringLiteral("c2 d15 l10 f10 bd5 d10 bu15 e10 l20")); });
    ignoreErrors([&] { DrawCircle(0, x, y + 28, 3, 2); });
}

void drawCommands(float x, float y, const char* commands) {
    ignoreErrors([&] { DrawCommandString(x, y, QString::fromLatin1(commands)); });
}

void drawLevel(int x, int y, const QString& bit, platform::OleColor colour) {
    ignoreErrors([&] {
        if (bit == QLatin1String("1")) DrawLogic1Box(x, y, colour);
        else DrawLogic0Box(x, y, colour);
    });
}

}  // namespace

// ---- Control signals -----------------------------------------------------------------

void Instructions::DrawControlSignals() {
    ignoreErrors([&] { setPageCaption(pageTitle(2)); });
    ignoreErrors([] { PrintText(220, 275, QStringLiteral("Action clocked on falling"), 9, 8, 0); });
    ignoreErrors([] { PrintText(220, 290, QStringLiteral("edge of waveform."), 9, 8, 0); });

    // The processor and the device it drives.
    drawCommands(50, 100, "c8 r100 d100 l100");
    // The name ends clear of the pin labels.
    ignoreErrors([] { PrintText(15, 125, QStringLiteral("Microprocessor"), 5, 8, -1); });
    ignoreErrors([] { PrintText(55, 140, QStringLiteral("or"), 5, 8, -1); });
    ignoreErrors([] { PrintText(45, 155, QStringLiteral("CPU."), 5, 8, -1); });
    ignoreErrors([] { DrawLine(0, 350, 111, 0, 105, 77, 1, QStringLiteral("B")); });

    for (int k = 0; k < 5; ++k) {
        const int y = 114 + 15 * k;
        ignoreErrors([&] { PrintText(125, y, QString::fromLatin1(SignalRows[k].name), 8, 8, 0); });
        ignoreErrors([&] { PrintText(355, y, QString::fromLatin1(SignalRows[k].meaning), 8, 8, 0); });
        ignoreErrors([&] { DrawLine(0, 350, y - 3, 0, 105, 0, 1, QString()); });
        ignoreErrors([&] { DrawLine(0, 150, y + 5, 0, 50, 0, 1, QString()); });
        ignoreErrors([&] { DrawArrowRight(200, y + 5, 1, 7); });
    }
    ignoreErrors([] { PrintText(480, 141, QStringLiteral("e.g. RAM"), 8, 7, 0); });
    ignoreErrors([] { PrintText(480, 155, QStringLiteral("e.g. Input/"), 8, 7, 0); });
    ignoreErrors([] { PrintText(500, 167, QStringLiteral("Output Port."), 8, 7, 0); });

    drawCommands(220, 105, "c4 f10 d25 f10 g10 d25 g10");
    ignoreErrors([] { PrintText(250, 145, QStringLiteral("Control Bus."), 4, 8, -1); });
    ignoreErrors([] { DrawLine(0, 385, 200, 0, 50, 0, 1, QString()); });
    ignoreErrors([] { DrawArrowRight(435, 200, 1, 7); });
    ignoreErrors([] { PrintText(370, 210, QStringLiteral("Control Signals"), 1, 8, 0); });
    ignoreErrors([] { PrintText(370, 220, QStringLiteral("to Computer ICs"), 1, 8, 0); });

    // The lines in the state in force, named above them; a new choice waits
    // for the clock's falling edge.
    showLevel(ClockLevel, false);
    if (ClockStepped) drawClock(ClockPhase != 0);
    drawAppliedSelection(AppliedReading, AppliedRam);
}

void Instructions::ClockStep() {
    ClockPhase = platform::toFlag(ClockPhase == 0);
    ClockStepped = true;
    const bool fallingEdge = ClockPhase != 0;
    drawClock(fallingEdge);
    if (!fallingEdge) return;
    // The falling edge: the selections take effect.
    AppliedReading = ReadSelected != 0;
    AppliedRam = RamSelected != 0;
    drawAppliedSelection(AppliedReading, AppliedRam);
}

// The waveform low, rising, high, falling and low again, with the part the
// step has just passed marked: the falling edge with its arrow, where the
// action is clocked, or the rising edge. The Clock row shows the level the
// marked edge has left: 0 after the falling edge, 1 after the rising edge.
void Instructions::drawClock(bool fallingEdge) {
    showLevel(ClockLevel, !fallingEdge);
    if (fallingEdge) {
        ignoreErrors([] { DrawArrowDown(155, 275, 9, 8); });
        drawCommands(105, 285, "c7 r25 u25 c9 r25 d25 r25");
    } else {
        // The falling edge's arrow is wiped with a white box round it (an
        // arrow drawn white over it leaves its smoothed outline), and the
        // trace drawn again over the box.
        ignoreErrors([] { DrawLine(0, 145, 263, 0, 20, 14, 15, QStringLiteral("BF")); });
        drawCommands(105, 285, "c9 r25 u25 c7 r25 d25 r25");
    }
}

void Instructions::drawAppliedSelection(bool reading, bool ram) {
    ignoreErrors([] { DrawLine(0, 40, 13, 0, 350, 30, 11, QStringLiteral("BF")); });
    ignoreErrors([] { DrawLine(0, 40, 13, 0, 350, 30, 4, QStringLiteral("B")); });
    int width = 0;
    ignoreErrors([&] {
        width = reading ? PrintText(50, 20, QStringLiteral("Reading"), 1, 10, -1)
                        : PrintText(50, 20, QStringLiteral("Writing"), 4, 10, -1);
    });
    showLevel(ReadLevel, reading);
    showLevel(WriteLevel, !reading);
    ignoreErrors([&] {
        if (ram) PrintText(50 + width + 10, 20, QStringLiteral("   Random Access Memory."), 6, 10, -1);
        else PrintText(50 + width + 10, 20, QStringLiteral(" Input/Output Port."), 12, 10, -1);
    });
    showLevel(Ce1Level, ram);
    showLevel(Ce2Level, !ram);
}

// ---- Chip select ---------------------------------------------------------------------------

void Instructions::DrawChipSelect() {
    ignoreErrors([&] { setPageCaption(pageTitle(3)); });

    // The address bus, A7 at the top.
    for (int k = 7; k >= 0; --k) {
        const int y = 50 + 10 * (7 - k);
        ignoreErrors([&] { DrawLine(0, 30, y, 0, 530, 0, 9, QString()); });
        ignoreErrors([&] {
            const int labelY = platform::CInt((static_cast<float>(y) * DrawYScale - 5) / DrawYScale);
            PrintText(575, labelY, QStringLiteral("A%1").arg(k), 9, 8, 0);
        });
    }

    // The devices on the lower six address lines.
    drawTaps(40, 100, 0);
    drawTaps(240, 100, 0);
    drawTaps(470, 0, 240);
    DrawFramedBox(30, 170, 70, 100, 12, 8);
    printLabels({{45, 210, "RAM", 15, -1}, {75, 230, "C/S", 2, 0}, {45, 172, "A5 - A0", 9, 0}, {45, 255, "D3 - D0", 4, 0}});
    DrawFramedBox(230, 170, 70, 100, 11, 8);
    printLabels({{245, 210, "ROM", 9, -1}, {235, 230, "C/S", 2, 0}, {245, 172, "A5 - A0", 1, 0}, {245, 255, "D3 - D0", 4, 0}});
    // The registers' "D3 - D0" stand far enough left to end inside their
    // boxes at the first Scale Up step.
    DrawFramedBox(450, 160, 135, 40, 13, 8);
    printLabels({{480, 175, "Input Register.", 0, 0}, {452, 185, "C/S", 2, 0}, {470, 161, "A5 - A0", 9, 0},
                 {536, 189, "D3 - D0", 4, 0}});
    DrawFramedBox(450, 220, 135, 40, 14, 8);
    printLabels({{480, 235, "Output Register.", 6, 0}, {452, 245, "C/S", 2, 0}, {470, 221, "A5 - A0", 9, 0},
                 {536, 249, "D3 - D0", 4, 0}});

    // The chip-select logic: a gate per device fed from A7 and A6, with an
    // inverter on each line that must be 0.
    for (int x : {130, 187, 315, 355}) ignoreErrors([&] { DrawDot(x, 50, 9); });
    for (int x : {144, 201, 330, 370}) ignoreErrors([&] { DrawDot(x, 60, 9); });
    const char* const andGate = "c2 d10 l8 d15 br30 u15 l8 u10 d10 l20";
    // Random-access memory: A7 and A6.
    drawCommands(130, 170, andGate);
    ignoreErrors([] { DrawCircle(0, 137, 195, 15, 2, Pi, 2 * Pi); });
    drawCommands(130, 50, "c9 d120 br7 bd36 c2 d9 d20 l35 br42 bu65 c9 u112");
    // Read-only memory: not A7 and A6.
    drawCommands(187, 170, andGate);
    ignoreErrors([] { DrawCircle(0, 194, 195, 15, 2, Pi, 2 * Pi); });
    drawCommands(187, 50, "c9 d80 bd40 br7 bd36 c2 d9 d20 r35 bl28 bu65 c9 u110");
    drawInverter(187, 130);
    // Input register: A7 and not A6.
    ignoreErrors([] { DrawCircle(0, 410, 191, 15, 2, 1.5f * Pi, 0.5f * Pi); });
    drawCommands(410, 179, "c2 L20 D24.5 R20 BL20 BU7 L20 BU12 R20");
    drawInverter(370, 130);
    drawCommands(370, 60, "c9 d70 bd40 c2 d15 bd11 c9 l15 u145");
    drawCommands(428, 191, "c2 r20 bd60 l40");
    // Output register: not A7 and not A6.
    ignoreErrors([] { DrawCircle(0, 391, 251, 15, 2, 1.5f * Pi, 0.5f * Pi); });
    drawCommands(391, 239, "c2 L22 D25 R22 BL22 BU8 L20 BU11 R20");
    drawInverter(315, 145);
    drawInverter(330, 205);
    drawCommands(315, 50, "c9 d95 bd40 c2 d71 r35 bu11 l20 bu40 c9 u145");

    // The data bus D0..D3.
    drawCommands(80, 270, "c4 d8 r200 u8 d8 r295 l5 u18 bu40 u20");
    drawCommands(70, 270, "c4 d18 r200 u18 d18 r305 l15 u28 bu40 u20");
    drawCommands(60, 270, "c4 d28 r200 u28 d28 r315 l25 u38 bu40 u20");
    drawCommands(50, 270, "c4 d38 r200 u38 d38 r325 l35 u48 bu40 u20");
    for (int k = 0; k < 4; ++k) {
        const int y = 278 + 10 * k;
        ignoreErrors([&] { DrawDot(280 - 10 * k, y, 4); });
        ignoreErrors([&] { DrawDot(570 - 10 * k, y, 4); });
        ignoreErrors([&] { PrintText(585, 270 + 10 * k, QStringLiteral("D%1").arg(k), 4, 8, 0); });
    }

    ignoreErrors([] {
        const int width = PrintText(35, 312, QStringLiteral("Addresses of the four devices above."), 1, 8, 0);
        PrintText(35 + width + 10, 312, QStringLiteral("00110101 : 01110101 : 10110101 :11110101"), 1, 8, 0);
    });

    // The legend of the select modes.
    ignoreErrors([] { PrintText(30, 10, QStringLiteral("A7 A6 Chip"), 2, 8, -1); });
    ignoreErrors([] { PrintText(30, 25, QStringLiteral("Select Modes."), 2, 8, -1); });
    drawCommands(135, 5, "c2 m5,5 d10 m5,5 m-5,5 d10 m-5,5");
    printModeTexts();

    DrawAddressLevels();
    // The blinking as the ticks left it.
    if (ChipLevelsShown) drawChipLevels(ChipLevelsDevice);
    drawHighlight(HighlightedDevice);

    // The label normally shows the address already; a caption that changes
    // raises the label's change event.
    ignoreErrors([&] {
        QLabel& label = InputLabel(0);
        if (label.text() != AddressBits) WriteLabelCaption(&label, AddressBits);
    });
}

void Instructions::DrawAddressLevels() {
    for (int k = 0; k < 8; ++k) AddressLine[static_cast<size_t>(k)] = AddressBits.mid(7 - k, 1);
    for (int k = 0; k < 8; ++k) drawLevel(15, 43 + 10 * (7 - k), AddressLine[static_cast<size_t>(k)], 1);
    for (const QPoint at : {QPoint(110, 130), QPoint(168, 130), QPoint(297, 130), QPoint(355, 200)})
        drawLevel(at.x(), at.y(), AddressLine[7], 1);
    for (const QPoint at : {QPoint(148, 130), QPoint(205, 130), QPoint(335, 130), QPoint(375, 130)})
        drawLevel(at.x(), at.y(), AddressLine[6], 1);
}

void Instructions::HighlightStep() {
    const int device = selectedDevice(AddressLine[7], AddressLine[6]);
    HighlightedDevice = device;
    drawHighlight(device);
}

void Instructions::drawHighlight(int device) {
    if (device < 0 || device > 3) return;
    const DeviceRow& row = DeviceRows[device];
    ignoreErrors([&] { DrawLine(0, row.markX, row.markY, 0, 200, 17, 15, QStringLiteral("BF")); });
    ignoreErrors([&] { PrintText(row.modeX, row.modeY, QString::fromLatin1(row.mode), 12, 8, -1); });
    ignoreErrors([&] { DrawLine(0, row.clearX, row.clearY, 0, 15, 10, 15, QStringLiteral("BF")); });
}

void Instructions::RestoreStep() {
    HighlightedDevice = -1;
    ChipLevelsShown = true;
    ChipLevelsDevice = selectedDevice(AddressLine[7], AddressLine[6]);
    printModeTexts();
    drawChipLevels(ChipLevelsDevice);
}

void Instructions::drawChipLevels(int device) {
    for (int k = 0; k < 4; ++k) {
        const DeviceRow& row = DeviceRows[k];
        ignoreErrors([&] {
            if (k == device) DrawLogic1Box(row.levelX, row.levelY, 12);
            else DrawLogic0Box(row.levelX, row.levelY, 2);
        });
    }
}

}  // namespace tavimo
