#include "library/equipment.h"

#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/components.h"
#include "library/draw.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/services.h"

#include <algorithm>
#include <cmath>

namespace tavimo {

using namespace sym;
using platform::CInt;

namespace {

// A picture's anchor; every element is placed by its offset from it.
struct Anchor {
    int x, y;

    int ax(int dx) const { return at(x, dx); }
    int ay(int dy) const { return at(y, dy); }
    void fill(int dx, int dy, int w, int h, OleColor c) const { filledBox(ax(dx), ay(dy), w, h, c); }
    void box(int dx, int dy, int w, int h, OleColor c) const { outlineBox(ax(dx), ay(dy), w, h, c); }
    void line(int dx, int dy, int ddx, int ddy, OleColor c) const {
        sym::line(ax(dx), ay(dy), ddx, ddy, c);
    }
    void thick(int dx, int dy, int ddx, int ddy, OleColor c) const {
        thickLine(ax(dx), ay(dy), ddx, ddy, c);
    }
    void dot(int dx, int dy, OleColor c) const { DrawDot(ax(dx), ay(dy), c); }
    void largeDot(int dx, int dy, OleColor c) const { DrawLargeDot(ax(dx), ay(dy), c); }
    void centred(int dx, int dy, const QString& s, OleColor c, int size, int bold = 0) const {
        PrintTextCentred(ax(dx), ay(dy), s, c, size, bold);
    }
    void text(int dx, int dy, const QString& s, OleColor c, int size, int bold = 0) const {
        PrintText(ax(dx), ay(dy), s, c, size, bold);
    }
};

// A monitor: a button-face case outlined in black, a cyan screen, and the
// screen's shading, dark along its top and left edges and white along its
// bottom and right edges.
struct MonitorLayout {
    int width, height;
    int screenX, screenY, screenWidth, screenHeight;
    int shading[4][4];  // top, left (black), bottom, right (white): from (dx, dy) by (ddx, ddy)
};

const MonitorLayout kDesktopMonitor{
    120, 75, 5, 5, 110, 65, {{6, 5, 109, 0}, {5, 6, 0, 64}, {5, 70, 110, 0}, {115, 5, 0, 65}}};
const MonitorLayout kWorkstationMonitor{
    58, 37, 3, 2, 53, 32, {{4, 2, 54, 0}, {4, 3, 0, 32}, {2, 35, 55, 0}, {57, 2, 0, 33}}};

void monitor(const Anchor& a, const MonitorLayout& m) {
    a.fill(0, 0, m.width, m.height, kButtonFace);
    a.box(0, 0, m.width, m.height, kBlack);
    a.fill(m.screenX, m.screenY, m.screenWidth, m.screenHeight, kCyan);
    for (int k = 0; k < 4; ++k) {
        const int* s = m.shading[k];
        a.line(s[0], s[1], s[2], s[3], k < 2 ? kBlack : kWhite);
    }
}

// A keyboard strip with sixteen keys standing on its upper edge.
void keyboard(const Anchor& a, int row) {
    a.fill(0, row, 120, 5, kButtonFace);
    for (int i = 1; i <= 16; ++i) a.fill(7 * i - 1, row - 2, 4, 3, kBlue);
}

// Fills a circle from the sixteen-colour table: the surface's own fill under a
// black outline, then back to transparent.
void tableFilledCircle(int x, int y, float radius, OleColor tableColour) {
    platform::PictureBox& pic = CurrentSurface();
    pic.setFillColor(platform::qbColor(tableColour));
    pic.setFillStyle(0);
    DrawCircle(0, x, y, radius, kBlack);
    pic.setFillStyle(1);
}

bool g_randomSeeded = false;

}  // namespace

// ------------------------------------------------------------ office pictures

void DrawModem(int x, int y) {
    const Anchor a{x, y};
    a.fill(0, 0, 85, 20, kYellow);
    a.box(0, 0, 85, 20, kBlack);
    for (int k = 0; k <= 5; ++k) a.dot(17 + 10 * k, 10, kLightRed);
}

void DrawPrinter(int x, int y) {
    const Anchor a{x, y};
    a.box(0, 0, 60, 30, kGrey);
    a.fill(-20, 30, 100, 30, kButtonFace);
    a.box(-20, 30, 100, 30, kGrey);
    a.line(-15, 45, 90, 0, kLightBlue);
    a.line(-15, 48, 90, 0, kLightBlue);
}

void DrawDesktopPC(int x, int y, const QString& caption) {
    const Anchor a{x, y};
    monitor(a, kDesktopMonitor);
    a.fill(35, 76, 50, 5, kButtonFace);
    a.fill(0, 80, 120, 25, kButtonFace);
    a.box(0, 80, 120, 25, kBlack);
    a.fill(5, 85, 28, 3, kBlack);
    a.fill(10, 95, 38, 4, kBlack);
    a.dot(95, 90, kLightGreen);
    a.dot(96, 100, kLightRed);
    a.centred(60, 25, caption, kWhite, 8);
    keyboard(a, 110);
}

void DrawTerminal(int x, int y, const QString& caption) {
    const Anchor a{x, y};
    monitor(a, kDesktopMonitor);
    a.fill(35, 76, 50, 5, kButtonFace);
    a.centred(60, 25, caption, kWhite, 8);
    keyboard(a, 80);
}

void DrawWorkstation(int x, int y, const QString& line1, const QString& line2, int firstRow, int secondRow) {
    const Anchor a{x, y};
    monitor(a, kWorkstationMonitor);
    a.fill(15, 38, 25, 3, kButtonFace);
    // The caption keeps inside the screen: a word too wide for it at 7 points
    // ("computer", "Individual" at the smaller sizes) is written smaller.
    // The captions are centred 31 units in, right of the screen's middle:
    // what keeps them inside is the room to the screen's right edge.
    constexpr int Centre = 31;
    const int room = 2 * (kWorkstationMonitor.screenX + kWorkstationMonitor.screenWidth - Centre) - 2;
    int size = 7;
    while (size > 3 && WidestTextWidth({line1, line2}, size, 0) > room) --size;
    a.centred(Centre, firstRow, line1, kWhite, size);
    a.centred(Centre, secondRow, line2, kWhite, size);
    a.fill(0, 44, 58, 2, kButtonFace);
    for (int i = 1; i <= 9; ++i) a.fill(6 * i - 2, 42, 2, 2, kBlue);
}

void DrawMainframeCabinet(int x, int y) {
    const Anchor a{x, y};
    a.fill(0, 0, 75, 80, kButtonFace);
    a.box(0, 0, 75, 80, kGrey);
    a.fill(-3, -5, 82, 5, kGrey);
    a.fill(4, 3, 68, 13, kWhite);
    a.line(4, 3, 68, 0, kGrey);
    a.line(4, 3, 0, 12, kGrey);
    a.line(4, 15, 68, 0, kButtonFace);
    a.line(71, 3, 0, 12, kButtonFace);
    a.largeDot(55, 8, kLightGreen);
    a.largeDot(65, 8, kLightMagenta);
    for (int i = 1; i <= 8; ++i)
        for (int j = 1; j <= 2; ++j) a.dot(5 * i + 4, 5 * j + 2, kLightRed);
    // The two boxes of one column overlap into one tall slot.
    for (int i = 1; i <= 8; ++i)
        for (int j = 1; j <= 2; ++j) a.fill(8 * i + 1, 5 * j + 16, 3, 50, kGrey);
}

void DrawMinicomputer(int x, int y) {
    const Anchor a{x, y};
    a.fill(0, 0, 100, 68, kButtonFace);
    a.fill(100, 48, 80, 20, kButtonFace);
    a.box(0, 0, 100, 68, kGrey);
    a.box(100, 48, 80, 20, kGrey);
    a.fill(10, 10, 35, 5, kLightBlue);
    a.fill(10, 20, 35, 5, kLightBlue);
    a.largeDot(85, 10, kLightRed);
    a.fill(5, 32, 90, 25, kGreen);
    a.line(5, 32, 90, 0, kBlack);
    a.line(5, 32, 0, 25, kBlack);
    a.line(5, 57, 91, 0, kWhite);
    a.line(95, 32, 0, 25, kWhite);
    for (int i = 1; i <= 4; ++i) a.fill(5 * i + 5, 34, 2, 20, kLightGreen);
    DrawWorkstation(a.ax(110), y, QStringLiteral("Mini-"), QStringLiteral("computer"));
    a.fill(0, 65, 180, 20, kBlack);
    a.fill(5, 70, 170, 20, kWhite);
}

// ------------------------------------------------------------ storage devices

void DrawDiskPack(int x, int y, float scale) {
    const int lowest = CInt(60 * scale);
    const int highest = CInt(40 * scale);
    constexpr float kTilt = 0.28f;
    const float rim = 50 * scale;
    // The lowest platter first, so that each one above covers it.
    for (int off = lowest; off >= highest; off -= 7) {
        const int row = at(y, off);
        disc(x, row, rim, kLightCyan, kTilt);
        for (int r = 10; r <= 50; r += 10) DrawCircle(4, x, row, r * scale, kBlue, 0, 0, kTilt);
        for (int deg = 1; deg <= 334; deg += 37) pie(x, row, rim, kCyan, deg, deg + 5, kTilt);
    }
}

void DrawTapeUnit(int x, int y) {
    const Anchor a{x, y};
    a.fill(0, 0, 60, 80, kLightMagenta);
    // The tape runs down, round a lower guide, up over the upper guide and down
    // again between the reels: a pen 2 wide.
    DrawCircle(12, a.ax(20), a.ay(70), 5, kBlack, rad(180), rad(1));
    DrawCircle(12, a.ax(40), a.ay(70), 5, kBlack, rad(180), rad(1));
    DrawCircle(12, a.ax(30), a.ay(35), 5, kBlack, rad(1), rad(180));
    for (int k = 0; k <= 3; ++k) DrawLine(12, a.ax(15 + 10 * k), a.ay(35), 0, 0, 38, kBlack, QString());
    for (int i = 0; i <= 1; ++i) {
        const int cx = a.ax(5 + 50 * i), cy = a.ay(20);
        disc(cx, cy, 20, kWhite);
        for (int deg = 1; deg <= 301; deg += 60) pie(cx, cy, 20, kCyan, deg, deg + 20);
    }
}

// ------------------------------------------------------------------ networks

void DrawLocalAreaNetwork(int x, int y, OleColor colour, const QString& placeName) {
    const Anchor a{x, y};
    // Each workstation stands 20 units right of and below the one before it,
    // in front of it: the captions behind stand higher, clear of it.
    for (int i = 1; i <= 5; ++i) {
        const bool server = i == 5;
        if (server) DrawWorkstation(a.ax(20 * i), a.ay(20 * i), QStringLiteral("Network"), QStringLiteral("Server"));
        else DrawWorkstation(a.ax(20 * i), a.ay(20 * i), QStringLiteral("Work-"), QStringLiteral("station"), 2, 10);
    }
    a.thick(-15, 40, 100, 100, kBlack);
    for (int i = 1; i <= 5; ++i) a.thick(20 * i - 30, 20 * i + 22, 30, 0, kBlack);
    // Each label stands on a patch of white the size of its ink: a link
    // that comes to the network past its labels runs behind them, not
    // through their letters.
    const auto label = [&](int dx, int dy, const QString& text) {
        const TextInkRows rows = PrintTextInkRows(a.ay(dy), text, 8, -1);
        const int top = static_cast<int>(std::floor(rows.top)) - 1;
        filledBox(a.ax(dx) - 1, top, PrintTextWidth(text, 8, -1) + 3, static_cast<int>(std::ceil(rows.bottom)) + 1 - top,
                  kWhite);
        a.text(dx, dy, text, colour, 8, -1);
    };
    label(-30, 80, QStringLiteral("Local"));
    label(-20, 95, QStringLiteral("Area"));
    label(-10, 110, QStringLiteral("Network"));
    label(0, 125, placeName);
}

// ------------------------------------------------------------------- scanner

void RandomNumbersSeeded() { g_randomSeeded = true; }

void DrawScanner(int x, int y, const QString& caption) {
    // Seeding from the clock before every drawing would give two drawings in the
    // same clock tick the same head position; the generator is seeded once.
    if (!g_randomSeeded) {
        platform::Randomize();
        g_randomSeeded = true;
    }
    const int head = CInt(90 * platform::Rnd() + 10);
    const int beamEnd = CInt(30 * platform::Rnd() + 10);

    const Anchor a{x, y};
    a.fill(0, 0, 120, -12, kWhite);
    a.fill(0, 0, 120, 55, kButtonFace);
    a.fill(10, 0, 100, 40, kWhite);
    a.line(10, 0, 0, 40, kBlack);
    a.box(0, 0, 120, 55, kBlack);
    a.fill(5, 55, 110, 12, kRed);
    a.box(5, 55, 110, 12, kBlack);
    a.thick(5, 45, 110, 0, kCyan);
    a.thick(5, 50, 110, 0, kCyan);
    DrawLine(2, a.ax(head), a.ay(-2), -1, a.ax(60), a.ay(40), kLightBlue, QString());
    DrawLine(2, a.ax(60), a.ay(38), -1, a.ax(110), a.ay(beamEnd), kLightBlue, QString());
    a.line(109, 0, 0, 40, kButtonFace);
    a.line(10, 39, 101, 0, kButtonFace);
    a.fill(head - 10, -1, 20, -10, kYellow);
    a.box(head - 10, -1, 20, -10, kRed);
    for (int k : {-8, -6, -3, -2, 1, 2, 5, 7}) a.line(head + k, -3, 0, -6, kBlack);
    a.centred(60, 55, caption, kWhite, 8);
}

// --------------------------------------------------------- flowchart symbols

void DrawInputOutputSymbol(int x, int y, OleColor fill, OleColor lineColour,
                           const QString& caption) {
    const Anchor a{x, y};
    // The fill's rows half a unit apart: at every Scale Up step they meet, so
    // the caption stands on a solid fill, not on stripes.
    for (int i = 2; i <= 120; ++i)
        DrawLine(12, static_cast<float>(x) - i / 4.0f, static_cast<float>(y) + i / 2.0f, 0, 120, 0, fill, QString());
    DrawCommandString(a.ax(-1), y,
                      QStringLiteral("c") + QString::number(lineColour) +
                          QStringLiteral(" r120 m-30,60 l120 m30,-60"));
    a.centred(45, 25, caption, lineColour, 8, -1);
}

void DrawProcessSymbol(int x, int y, OleColor fill, OleColor lineColour, const QString& caption) {
    const Anchor a{x, y};
    a.fill(2, 2, 120, 60, kBlack);
    a.fill(0, 0, 120, 60, fill);
    a.box(0, 0, 120, 60, lineColour);
    const int width = PrintTextWidth(caption, 8, -1);
    PrintText(CInt(x + 60 - width / 2.0), a.ay(25), caption, lineColour, 8, -1);
}

void DrawDocumentSymbol(int x, int y) {
    const Anchor a{x, y};
    platform::PictureBox& pic = CurrentSurface();
    auto wave = [&](int i) {
        return QPointF(x + i / 2.0f, y + 45 + 3 * std::sin(4 * i * kRadiansPerDegree));
    };
    // The wavy bottom edge, and straight up from each of its points the page's
    // yellow, drawn on the surface itself.
    for (int i = 0; i <= 70; ++i) {
        const QPointF from = wave(std::max(i - 1, 0)), to = wave(i);
        DrawLine(0, from.x(), from.y(), -1, to.x(), to.y(), kBlue, QString());
        pic.LineFromCurrent(pic.CurrentX(), static_cast<float>(y) * DrawYScale,
                            platform::qbColor(kYellow));
    }
    a.line(0, 0, 35, 0, kBlue);
    a.line(0, 0, 0, 45, kBlue);
    a.line(35, 0, 0, 42, kBlue);
    for (int j = 1; j <= 7; ++j)
        DrawLine(2, a.ax(6), a.ay(5 * j + 2), 0, 25, 0, kLightBlue, QString());
}

void DrawTapeSymbol(int x, int y, const QString& line1, const QString& line2,
                    const QString& line3) {
    const Anchor a{x, y};
    a.fill(0, 23, -30, 2, kBlack);
    tableFilledCircle(x, y, 30, 7);
    a.centred(0, -17, line1, kBlack, 8);
    a.centred(0, -6, line2, kBlack, 8);
    a.centred(0, 6, line3, kBlack, 8);
}

void DrawThreeLineBox(int x, int y, const QString& line1, const QString& line2,
                      const QString& line3) {
    const Anchor a{x, y};
    a.fill(0, 0, 100, 60, kCyan);
    a.box(0, 0, 100, 60, kLightCyan);
    a.centred(50, 10, line1, kLightCyan, 8);
    a.centred(50, 22, line2, kLightCyan, 8);
    a.centred(50, 35, line3, kLightCyan, 8);
}

void DrawTailedCircle(int x, int y, OleColor colour, const QString& label) {
    const Anchor a{x, y};
    tableFilledCircle(x, y, 20 + FontIncrement, colour);
    a.thick(0, 18, 20, 0, kBlack);
    a.centred(0, -8, label, kBlack, 8);
}

void DrawShadowTextBox(int x, int y, OleColor fill, OleColor textColour, int centre,
                       const QString& line1, const QString& line2, const QString& line3) {
    // The height and the middle row follow from the lines that are given.
    int height = 0, middle = 0;
    if (!line1.isEmpty() && !line2.isEmpty() && !line3.isEmpty()) {
        height = 100;
        middle = at(y, 44);
    } else if (!line1.isEmpty() && !line2.isEmpty()) {
        height = 50;
        middle = CInt(y + 28.5);
    } else if (!line1.isEmpty() && line2.isEmpty() && line3.isEmpty()) {
        height = 35;
        middle = CInt(y + 30.5);
    }
    const QString lines[] = {line1, line2, line3};
    int widths[3];
    int widest = 100;
    for (int k = 0; k < 3; ++k) {
        widths[k] = PrintTextWidth(lines[k], 8, -1);
        widest = std::max(widest, widths[k]);
    }
    const int boxWidth = widest + 15;
    const int left = centre != 0 ? CInt(x - boxWidth / 2.0) : x;
    DrawLine(0, left, y, 0, boxWidth, height, fill, QStringLiteral("BFS"));
    outlineBox(at(left, 3), at(y, 2), widest + 9, height - 4, textColour);
    for (int k = 0; k < 3; ++k)
        PrintText(CInt(left + (boxWidth - widths[k]) / 2.0), at(middle, 20 * (k - 1)), lines[k],
                  textColour, 8, -1);
}

}  // namespace tavimo
