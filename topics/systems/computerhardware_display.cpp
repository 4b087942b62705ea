// The two animated pages: the flat panel display, whose screen Timer1 scans
// one pixel triad a tick, and the CD-ROM/DVD read head, past which Timer2
// moves the track of pits and land one cell a tick.
#include "library/arrows.h"
#include "library/draw.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/colour.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "topics/systems/computerhardware.h"

namespace tavimo {

using platform::ignoreErrors;

namespace {

const QString Filled = QStringLiteral("BF");
const QString Box = QStringLiteral("B");
constexpr int Bold = -1;
constexpr int Underlined = 1;
constexpr int WideLine = 13;  // a solid line of pen width 3

float radians(double degrees) { return static_cast<float>(degrees * kRadiansPerDegree); }

void printAt(int x, int y, const char* text, int colour, int size = 8, int bold = 0, int mode = 0) {
    ignoreErrors([&] { PrintText(x, y, QString::fromLatin1(text), colour, size, bold, mode); });
}

void line(int style, int x, int y, int dx, int dy, int colour, const QString& mode = QString()) {
    ignoreErrors([&] { DrawLine(style, x, y, 0, dx, dy, colour, mode); });
}

// ---- Flat panel ------------------------------------------------------------------------

constexpr int FirstScanColumn = 100;
constexpr int LastScanColumn = 350;
constexpr int FirstScanRow = 80;
constexpr int LastScanRow = 220;
constexpr int ScanStep = 10;

// The black screen inside the bezel.
void blackScreen() { line(0, 80, 50, 300, 200, 0, Filled); }

// What stays on the page while the scan runs over its screen.
void drawFlatPanelFrame() {
    line(0, 70, 40, 320, 220, 3, Filled);
    line(0, 70, 40, 320, 220, 0, Box);
    blackScreen();
    printAt(140, 270, "Computer Monitor Screen", 0, 8, 0, Underlined);
    ignoreErrors([] { DrawLine(0, 520, 200, 0, 24, 24, ExactRgb(255, 0, 0), Filled); });
    ignoreErrors([] { DrawLine(0, 545, 200, 0, 24, 24, ExactRgb(0, 0, 255), Filled); });
    ignoreErrors([] { DrawLine(0, 570, 200, 0, 24, 24, ExactRgb(0, 255, 0), Filled); });
    printAt(500, 230, "Thin Film Transistor (TFT).", 0, 8, 0, Underlined);
}

void drawScanCounters(int column, int row) {
    line(0, 450, 50, 200, 70, 7, Filled);
    printAt(460, 70, "Row Count", 4, 8, Bold, Underlined);
    ignoreErrors([&] { PrintText(495, 90, QString::number((row - FirstScanRow) / ScanStep + 1), 4, 8, Bold); });
    printAt(550, 70, "Column Count", 1, 8, Bold, Underlined);
    ignoreErrors([&] { PrintText(585, 90, QString::number(column / ScanStep - 9), 1, 8, Bold); });
}

}  // namespace

ComputerHardware::Triad ComputerHardware::triadAt(int column, int row) {
    Triad t{255, 255, 255};
    if (row > 100 && row < 200) {
        if (column > 130 && column < 180) t.green = t.blue = 0;       // the red bar
        else if (column > 200 && column < 250) t.red = t.blue = 0;    // the green bar
        else if (column > 270 && column < 320) t.red = t.green = 0;   // the blue bar
    }
    return t;
}

void ComputerHardware::DrawFlatPanelDisplay() {
    ignoreErrors([] { CurrentPicture->setDrawMode(platform::PictureBox::CopyPen); });
    ignoreErrors([&] { Picture1->setBackColor(platform::qbColor(15)); });
    drawFlatPanelFrame();
    // The scan as far as it has come: every drawing of the page shows it,
    // and only the scan's ticks move it on.
    drawScanSoFar();
}

bool ComputerHardware::scanStarted() const { return ScanColumn >= FirstScanColumn; }

void ComputerHardware::drawScanSoFar() {
    if (!scanStarted()) return;
    drawScanCounters(ScanColumn, ScanRow);
    // The last triad of a frame leaves a black screen for the next frame.
    if (ScanColumn == LastScanColumn && ScanRow == LastScanRow) return;
    for (int r = FirstScanRow; r <= ScanRow; r += ScanStep) {
        const int lastColumn = r == ScanRow ? ScanColumn : LastScanColumn;
        for (int c = FirstScanColumn; c <= lastColumn; c += ScanStep) drawTriad(c, r);
    }
}

void ComputerHardware::drawTriad(int column, int row) {
    const Triad t = triadAt(column, row);
    ignoreErrors([&] { DrawLine(0, column - 3, row, 0, 3, 6, ExactRgb(t.red, 0, 0), Filled); });
    ignoreErrors([&] { DrawLine(0, column, row, 0, 3, 6, ExactRgb(0, t.green, 0), Filled); });
    ignoreErrors([&] { DrawLine(0, column + 3, row, 0, 3, 6, ExactRgb(0, 0, t.blue), Filled); });
}

void ComputerHardware::scanStep() {
    ScanColumn = static_cast<std::int16_t>(ScanColumn + ScanStep);
    if (ScanColumn > LastScanColumn) {
        ScanColumn = FirstScanColumn;
        ScanRow = static_cast<std::int16_t>(ScanRow + ScanStep);
    }
    if (ScanRow > LastScanRow) {
        ScanRow = FirstScanRow;
        ScanColumn = FirstScanColumn;
    }
    const int c = ScanColumn;
    const int r = ScanRow;
    if (c == LastScanColumn && r == LastScanRow) {
        // The frame is complete: the next tick starts on a black screen. The
        // picture is drawn afresh rather than painted over, so that a scan
        // left running keeps one frame's drawing and no more.
        ignoreErrors([&] { Picture1->Cls(); });
        drawFlatPanelFrame();
        drawScanSoFar();
        return;
    }
    drawScanCounters(c, r);
    drawTriad(c, r);
}

// ---- CD-ROM/DVD -------------------------------------------------------------------------

void ComputerHardware::StartCdRomAnimation() {
    // The frame the track stands at, so that Print, Copy and a resize show
    // it; they leave the animation running or stopped as the student left it.
    DrawCdRomFrame();
}

void ComputerHardware::shiftPitTrack() {
    for (size_t i = 1; i < 20; ++i) PitTrack[i] = PitTrack[i + 1];
    int cell = 0;
    ignoreErrors([&] { cell = bitOf(RandomNumber()); });
    PitTrack[20] = static_cast<std::int16_t>(cell);
}

void ComputerHardware::DrawCdRomFrame() {
    printAt(250, 20, "CD-ROM/DVD (label side).", 2, 10, Bold);
    printAt(20, 110, "Laser light is reflected back to", 0);
    printAt(20, 125, "mirror surface from the land.", 0);
    printAt(20, 140, "Light falling on a pit", 0);
    printAt(20, 155, "is dispersed.", 0);
    printAt(320, 110, "Focused laser light passes", 12);
    printAt(320, 125, "through the mirror.", 12);

    // The label layer, then the track: pits deep, land high, a wall and a
    // "1" wherever the surface changes, a "0" where it does not.
    line(WideLine, 40, 40, 650, 0, 14);
    for (size_t i = 1; i <= 20; ++i) {
        const int x = 40 * static_cast<int>(i);
        if (PitTrack[i] == 1) line(WideLine, x, 70, 40, 0, 7);
        else line(0, x, 90, 40, 0, 0);
        const bool transition = PitTrack[i - 1] != PitTrack[i];
        if (transition) line(0, x, 90, 0, -20, 0);
        // The track runs on past the picture's edge; its digits stop with
        // the label layer, where the picture does.
        if (x <= 690) printAt(x - 5, 50, transition ? "1" : "0", 0);
    }
    for (size_t i = 1; i <= 20; ++i)
        ignoreErrors([&] { PrintText(10 * static_cast<int>(i) + 375, 255, QString::number(PitTrack[i]), 1, 8, 0); });

    // The laser light on its way to the track.
    ignoreErrors([] { DrawCircle(-4, 260, 280, 55, 12, radians(65), radians(115)); });
    ignoreErrors([] { DrawCircle(-4, 260, 70, 100.0f + 2.0f * FontIncrement, 12, radians(255), radians(285)); });
    line(0, 235, 148, 50, 92, 12, Filled);

    // The land reflects the beam back, down to the mirror and across into
    // the detector; a pit returns little light, so no beam comes back.
    const bool landUnderBeam = PitTrack[6] != 1;
    if (landUnderBeam) {
        // The focused beam ends at the land, and comes back from it,
        // narrowing into the detector.
        line(0, 250, 70, 20, 19, 15, Filled);
        ignoreErrors([] { DrawCircle(-4, 440, 195, 80, 14, radians(175), radians(185)); });
        line(0, 257, 90, 7, 105, 14, Filled);
    }

    // The lenses, filled and then outlined.
    struct Lens {
        float x, y, aspect;
    };
    const Lens lenses[3] = {{260, 150, 0.2f}, {260, 240, 0.2f}, {360, 195, 4.0f}};
    for (const Lens& l : lenses) ignoreErrors([&] { DrawCircle(-2, l.x, l.y, 30, 7, 0, 0, l.aspect); });
    for (const Lens& l : lenses) ignoreErrors([&] { DrawCircle(0, l.x, l.y, 30, 8, 0, 0, l.aspect); });
    line(0, 415, 148, -120, 0, 8);
    line(0, 185, 238, 40, 0, 8);
    line(0, 415, 155, -40, 20, 8);

    if (landUnderBeam) {
        line(0, 257, 90, 7, 60, 14, Filled);
        line(0, 257, 192, 100, 7, 14, Filled);
    }

    printAt(126, 182, "Two way mirror", 0);
    line(WideLine, 230, 180, 60, 45, 8);

    // The transition detector and its output.
    line(0, 440, 170, 80, 50, 11, Filled);
    line(0, 440, 170, 80, 50, 1, Box);
    printAt(450, 180, "Transition", 1);
    printAt(455, 195, "detector", 1);
    line(0, 480, 220, 0, 30, 1);
    ignoreErrors([] { DrawArrowDown(480, 250, 1, 7); });
    printAt(500, 240, "Output data", 1);

    printAt(140, 230, "lens", 8, 8, Bold);
    printAt(420, 140, "lens", 8, 8, Bold);

    // The laser diode.
    line(0, 245, 280, 30, 30, 4, Filled);
    line(0, 260, 285, 0, 20, 15);
    ignoreErrors([] { DrawArrowUp(260, 285, 15, 8); });
    printAt(290, 290, "Laser Diode", 4);
    printAt(290, 300, "light source.", 4);
}

}  // namespace tavimo
