// The video memory pages: the monochrome graphics adaptor, the eight
// intensity levels of one display colour, and the colour monitor with a
// video memory of eight levels for each of red, green and blue. Every drawing
// fills the memory with new random bits and draws them at once; nothing of
// it is kept.
#include "library/arrows.h"
#include "library/binaryhex.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/text.h"
#include "platform/ansi.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "topics/systems/computerhardware.h"

#include <array>

namespace tavimo {

using platform::ignoreErrors;

namespace {

const QString Box = QStringLiteral("B");
const QString Filled = QStringLiteral("BF");

QString times() { return QString(platform::ansiChar(215)); }

// A text of pieces with the multiplication sign between them.
QString withTimes(const char* before, const char* after) {
    return QString::fromLatin1(before) + times() + QString::fromLatin1(after);
}

struct PlacedText {
    QString text;
    int x, y;
    int colour;
    int size;
    int mode;  // 1 underlined
};

void printAll(const std::vector<PlacedText>& texts) {
    for (const PlacedText& t : texts) ignoreErrors([&] { PrintText(t.x, t.y, t.text, t.colour, t.size, 0, t.mode); });
}

// "8-bit binary code 01101001 =  105": the code, then its value as Str writes
// it, with the blank in front of a number that is not negative.
QString exampleLine(const QString& code) {
    int value = 0;
    ignoreErrors([&] { value = ParseBinary(code); });
    return QStringLiteral("8-bit binary code ") + code + QStringLiteral(" = ") + platform::Str(static_cast<double>(value));
}

// One matrix of a stack of video memory levels: its face, the marked top left
// cell, the outline and the grid of 15 x 15 cells, `columns` x `rows`.
struct MatrixStyle {
    int faceColour;
    int cornerColour;
    int edgeColour;
    int gridColour;
};

void drawLevelMatrix(int level, int shift, int columns, int rows, const MatrixStyle& style) {
    const int a = 10 * level + 10;
    const int width = 15 * columns;
    const int height = 15 * rows;
    ignoreErrors([&] { DrawLine(0, a + shift, a, 0, width, height, style.faceColour, Filled); });
    ignoreErrors([&] { DrawLine(0, a + shift, a, 0, 14, 15, style.cornerColour, Filled); });
    ignoreErrors([&] { DrawLine(0, a + shift, a, 0, width, height, style.edgeColour, Box); });
    for (int x = 25; x <= width - 5; x += 15)
        ignoreErrors([&] { DrawLine(0, 10 * level + shift + x, a, 0, 0, height, style.gridColour, QString()); });
    for (int y = 25; y <= height - 5; y += 15)
        ignoreErrors([&] { DrawLine(0, a + shift, 10 * level + y, 0, width, 0, style.gridColour, QString()); });
}

}  // namespace

int ComputerHardware::bitOf(float draw) { return draw > 0.5f ? 1 : 0; }

platform::OleColor ComputerHardware::intensityRgb(int displayColour, int v) {
    switch (displayColour) {
    case 1: return ExactRgb(0, 0, v);
    case 2: return ExactRgb(0, v, 0);
    case 3: return ExactRgb(0, v, v);
    case 4: return ExactRgb(v, 1, 0);
    case 5: return ExactRgb(v, 0, v);
    case 6: return ExactRgb(v, v, 0);
    default: return ExactRgb(v, v, v);
    }
}

// ---- Simple graphics adaptor ------------------------------------------------------------

void ComputerHardware::DrawGraphicsAdaptor() {
    // The RAM: 15 columns by 10 rows of cells 20 x 20.
    ignoreErrors([] { DrawLine(0, 10, 10, 0, 300, 200, 8, Box); });
    for (int x = 30; x <= 290; x += 20) ignoreErrors([&] { DrawLine(0, x, 10, 0, 0, 200, 7, QString()); });
    for (int y = 30; y <= 190; y += 20) ignoreErrors([&] { DrawLine(0, 10, y, 0, 300, 0, 7, QString()); });

    printAll({
        {QStringLiteral("Monochrome Monitor Screen"), 480, 65, 0, 8, 1},
        {withTimes("Columns ", " 15"), 120, 215, 1, 8, 0},
        {QStringLiteral("Rows"), 318, 90, 1, 8, 0},
        {withTimes("", " 10"), 318, 105, 1, 8, 0},
        {withTimes("Screen Resolution = 15 ", " 10"), 20, 230, 1, 8, 0},
        {QStringLiteral("Typical monochrome values."), 20, 250, 5, 8, 0},
        {withTimes("320 ", " 200 = 64000 pixels or RAM locations."), 40, 265, 5, 8, 0},
        {withTimes("640 ", " 350 = 224000"), 40, 280, 5, 8, 0},
        {withTimes("720 ", " 348 = 250560"), 40, 295, 5, 8, 0},
        {QStringLiteral("Simple Graphics RAM."), 320, 10, 12, 8, 1},
    });

    // The monitor and its black screen.
    ignoreErrors([] { DrawLine(0, 380, 90, 0, 320, 220, 3, Filled); });
    ignoreErrors([] { DrawLine(0, 380, 90, 0, 320, 220, 0, Box); });
    ignoreErrors([] { DrawLine(0, 390, 100, 0, 300, 200, 0, Filled); });

    // The pointer from the RAM to the screen.
    ignoreErrors([] { DrawLine(0, 330, 30, 0, 150, 55, 12, QString()); });
    ignoreErrors([] { DrawWedge(480, 85, 130, 12, 7); });

    // The bits, column by column; each 1 lights its pixel 380 right and 90 down.
    for (int x = 10; x <= 290; x += 20) {
        for (int y = 10; y <= 190; y += 20) {
            int bit = 0;
            ignoreErrors([&] { bit = bitOf(RandomNumber()); });
            ignoreErrors([&] { PrintText(x + 5, y + 3, QString::number(bit), 12, 8, 0); });
            if (bit == 1) ignoreErrors([&] { DrawLine(0, x + 380, y + 90, 0, 20, 20, 15, Filled); });
        }
    }
}

// ---- 256 intensity levels -------------------------------------------------------------

void ComputerHardware::DrawIntensityLevels() {
    constexpr int Columns = 15;
    constexpr int Rows = 10;
    constexpr int Levels = 8;
    // codes[c][r]: the pixel's eight bits, level 1 first (most significant).
    std::array<std::array<QString, Rows + 1>, Columns + 1> codes;

    const MatrixStyle style{11, 14, 8, 7};
    for (int level = 1; level <= Levels; ++level) {
        drawLevelMatrix(level, 0, Columns, Rows, style);
        for (int c = 1; c <= Columns; ++c) {
            for (int r = 1; r <= Rows; ++r) {
                // Reseeded from the clock before every draw; the reseed carries
                // the generator's state on, so draws within one second differ.
                ignoreErrors([] { platform::RandomizeFromClock(); });
                int bit = 0;
                ignoreErrors([&] { bit = bitOf(RandomNumber()); });
                const QString digit = QString::number(bit);
                codes[c][r] += digit;
                ignoreErrors([&] { PrintSmallText(15 * c + 10 * level, 15 * r + 10 * level, digit, 4); });
            }
        }
    }

    printAll({
        {QStringLiteral("Monochrome Monitor Screen"), 445, 85, 0, 8, 1},
        {QStringLiteral("Shades range from 0 (min) to 255 (max) intensity."), 400, 110, 0, 7, 0},
        {withTimes("Columns ", " 15"), 160, 245, 0, 8, 0},
        {QStringLiteral("Rows"), 318, 145, 0, 8, 0},
        {withTimes("", " 10"), 318, 160, 0, 8, 0},
    });
    // The zigzag pointer from the matrices to the shades.
    ignoreErrors([] { DrawCommandString(260, 20, QStringLiteral("c0 m+10,2 m+30,30 m+10,2 m-5,7 m+30,30 m-3,10")); });
    printAll({
        {withTimes("Shades ", " 256"), 315, 50, 0, 8, 0},
        {withTimes("800 ", " 600 = 480000 pixels or RAM locations."), 440, 35, 5, 7, 0},
        {withTimes("1024 ", " 768 = 786432"), 440, 50, 5, 7, 0},
        {withTimes("1280 ", " 1024 = 1310720"), 440, 65, 5, 7, 0},
        {QStringLiteral("Example. row 1. column 1."), 20, 270, 4, 8, 1},
        {QStringLiteral("Graphics RAM Matrix."), 320, 10, 0, 8, 1},
    });
    ignoreErrors([&] { PrintText(20, 295, exampleLine(codes[1][1]), 4, 8, 0); });

    // The monitor and its pixels, each in the display colour at its intensity.
    ignoreErrors([] { DrawLine(0, 420, 130, 0, 270, 185, 6, Filled); });
    ignoreErrors([] { DrawLine(0, 420, 130, 0, 270, 185, 0, Box); });
    for (int c = 1; c <= Columns; ++c) {
        for (int r = 1; r <= Rows; ++r) {
            int v = 0;
            ignoreErrors([&] { v = ParseBinary(codes[c][r]); });
            ignoreErrors([&] { DrawLine(0, 410 + 17 * c, 120 + 17 * r, 0, 17, 17, intensityRgb(IntensityColour, v), Filled); });
        }
    }
}

// ---- Colour monitor -------------------------------------------------------------------

void ComputerHardware::DrawColourMonitor() {
    constexpr int Columns = 9;
    constexpr int Rows = 6;
    constexpr int Levels = 8;
    struct Channel {
        int shift;
        int levelColour;
    };
    const Channel channels[3] = {{0, 12}, {220, 2}, {440, 9}};
    // codes[k][c][r]: channel k's eight bits of a pixel, level 1 first.
    std::array<std::array<std::array<QString, Rows + 1>, Columns + 1>, 3> codes;

    for (int k = 0; k < 3; ++k) {
        const MatrixStyle style{channels[k].levelColour, 3, 15, 15};
        for (int level = 1; level <= Levels; ++level) {
            drawLevelMatrix(level, channels[k].shift, Columns, Rows, style);
            for (int c = 1; c <= Columns; ++c) {
                for (int r = 1; r <= Rows; ++r) {
                    int bit = 0;
                    ignoreErrors([&] { bit = bitOf(RandomNumber()); });
                    const QString digit = QString::number(bit);
                    codes[k][c][r] += digit;
                    ignoreErrors([&] {
                        PrintSmallText(15 * c + 10 * level + channels[k].shift, 15 * r + 10 * level, digit, 14);
                    });
                }
            }
        }
    }

    // The electron guns and their beams.
    struct Gun {
        int x, y;
        platform::OleColor colour;
    };
    const Gun guns[3] = {{521, 220, ExactRgb(255, 0, 0)}, {540, 220, ExactRgb(0, 0, 255)}, {533, 210, ExactRgb(0, 255, 0)}};
    for (const Gun& g : guns) {
        ignoreErrors([&] { DrawLine(20, g.x, g.y, 0, 35, -14, g.colour, QString()); });
        ignoreErrors([&] { DrawCircle(-2, g.x, g.y, 5, 15); });
        ignoreErrors([&] { DrawCircle(0, g.x, g.y, 5, g.colour); });
        ignoreErrors([&] { DrawLine(0, 355, 275, -1, g.x, g.y, g.colour, QString()); });
    }

    // The screen over the inner ends of the beams, and its pixels.
    ignoreErrors([] { DrawLine(0, 270, 195, 0, 170, 115, 0, Filled); });
    auto intensity = [&](int k, int c, int r) {
        int v = 0;
        ignoreErrors([&] { v = ParseBinary(codes[k][c][r]); });
        return v;
    };
    for (int c = 1; c <= Columns; ++c) {
        for (int r = 1; r <= Rows; ++r) {
            const platform::OleColor colour = ExactRgb(intensity(0, c, r), intensity(1, c, r), intensity(2, c, r));
            ignoreErrors([&] { DrawLine(0, 262 + 17 * c, 185 + 17 * r, 0, 17, 17, colour, Filled); });
        }
    }

    ignoreErrors([] { PrintText(20, 230, QStringLiteral("Example. row 1. column 1."), 4, 8, 0, 1); });
    const int lineY[3] = {255, 275, 295};
    for (int k = 0; k < 3; ++k)
        ignoreErrors([&] { PrintText(20, lineY[k], exampleLine(codes[k][1][1]), channels[k].levelColour, 8, 0); });
}

}  // namespace tavimo
