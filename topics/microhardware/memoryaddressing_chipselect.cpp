// The chip select page of the memory addressing window: a 12-bit address
// whose lines A10 and A11 choose a device and A0 to A9 the location in it.
#include "topics/microhardware/memoryaddressing.h"

#include "library/arrows.h"
#include "library/binaryhex.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/gates.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/runtimeerror.h"

namespace tavimo {

using platform::ignoreErrors;

namespace {

constexpr platform::OleColor Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6, Grey = 8,
                             LightBlue = 9, LightGreen = 10, LightCyan = 11, LightRed = 12, LightMagenta = 13,
                             Yellow = 14, White = 15;

void text8(int x, int y, const QString& text, platform::OleColor colour, int bold = 0, int mode = 0) {
    ignoreErrors([&] { PrintText(x, y, text, colour, 8, bold, mode); });
}

void text10Bold(int x, int y, const char* text, platform::OleColor colour) {
    ignoreErrors([&] { PrintText(x, y, QString::fromLatin1(text), colour, 10, -1); });
}

void commands(float x, float y, const QString& text) {
    ignoreErrors([&] { DrawCommandString(x, y, text); });
}

// A shadowed device box with a black outline.
void device(int x, int y, int width, int height, platform::OleColor colour) {
    ignoreErrors([&] { DrawLine(0, x, y, 0, width, height, colour, QStringLiteral("BFS")); });
    ignoreErrors([&] { DrawLine(0, x, y, 0, width, height, Black, QStringLiteral("B")); });
}

// "R/" and a barred "W" straight after it.
void readWriteLabel(int x, int y) {
    ignoreErrors([&] {
        const int width = PrintText(x, y, QStringLiteral("R/"), LightBlue, 8, 0);
        PrintText(x + width, y, QStringLiteral("W"), LightBlue, 8, 0, 2);
    });
}

// The decoder outputs, by A11 A10: level cell, path and arrowhead.
struct Output {
    int cellX, cellY;
    int pathX, pathY;
    const char* path;
    int arrowX, arrowY;
    bool right;
    int arrowSize;
};
constexpr Output Outputs[4] = {
    {175, 190, 310, 240, " u15 l115 u54", 194, 171, false, 6},
    {325, 190, 345, 240, " u69", 345, 171, false, 6},
    {475, 190, 380, 240, " u20 r115 u49", 495, 171, false, 6},
    {525, 225, 420, 240, " u10 r100", 520, 230, true, 8},
};

}  // namespace

void MemoryAddressing::DrawChipSelectPage() {
    setPageCaption(pageTitle(1));
    // CPU.
    device(40, 30, 75, 200, LightGreen);
    text10Bold(55, 120, "CPU", Grey);
    // ROM, with the CPU's R/W label.
    device(180, 90, 60, 80, LightCyan);
    readWriteLabel(85, 75);
    text10Bold(198, 105, "1K", Blue);
    text10Bold(188, 125, "ROM", Blue);
    text8(187, 158, QStringLiteral("C/S"), LightRed);
    // RAM.
    device(330, 90, 60, 81, Yellow);
    text10Bold(348, 105, "1K", Brown);
    text10Bold(338, 125, "RAM", Brown);
    text8(337, 158, QStringLiteral("C/S"), LightRed);
    readWriteLabel(335, 94);
    // Input/output device.
    device(480, 90, 60, 81, LightMagenta);
    text10Bold(495, 120, "I/O", Green);
    text8(487, 158, QStringLiteral("C/S"), LightRed);
    readWriteLabel(485, 94);
    // R/W line, data bus and address bus.
    commands(116, 80, QStringLiteral("c9 R230 nd9 r150 d9"));
    ignoreErrors([] { DrawLine(0, 116, 40, 0, 440, 10, Cyan, QStringLiteral("B")); });
    commands(363, 51, QStringLiteral("c3 br15 f5 l5 d28 r5 g5 bl15 h5 r5 u28 l5 e5"));
    commands(513, 51, QStringLiteral("c3 br15 f5 l5 d28 r5 g5 bl15 h5 r5 u28 l5 e5"));
    commands(212, 51, QStringLiteral("c3 br15 f5 l5 d33 bl15 u33 l5 e5"));
    commands(116, 207,
             QStringLiteral("c5 r88 u30 l5 e5 br15 f5 l5 d30 r142 u30 l5 e5 br15 f5 l5 d30 r135 u30 l5 e5 br15 f5 "
                            "l5 d40 l410"));
    // Clear of the CPU's right side, which the data bus leaves beside it.
    text8(64, 40, QStringLiteral("D0 - D7"), Cyan);
    text8(68, 205, QStringLiteral("A0 - A9"), Magenta);
    // Decoder and its inputs A10 and A11.
    device(290, 240, 140, 20, LightRed);
    text8(310, 244, QStringLiteral("2 - 4 line decoder."), White);
    // Clear of the CPU's foot, under "A0 - A9".
    text8(47, 216, QStringLiteral("A10 A11"), Brown);
    text8(450, 233, QStringLiteral("Chip select"), Red);
    text8(450, 243, QStringLiteral("another device."), Red);
    commands(60, 232, QStringLiteral("c6 d23 r230"));
    // A little above the lines it names, so that at the first Scale Up step
    // its end passes over the decoder's corner.
    text8(108, 229, QStringLiteral("A0 to A11 are outputs from CPU"), Grey);
    commands(80, 232, QStringLiteral("c6 d15 r210 "));
    ignoreErrors([&] { CPUselectaddress(); });
    ignoreErrors([] { DrawDot(346, 80, LightBlue); });
    ignoreErrors([] { DrawArrowRight(288, 247, Brown, 6); });
    ignoreErrors([] { DrawArrowRight(288, 255, Brown, 6); });
}

void MemoryAddressing::CPUselectaddress() {
    DrawXOffset = PageXOffset;
    const std::int32_t value = ParseHex(HexAddress);
    const QString bits = DecimalToBinary(QString::number(value), 16);
    const QString a11 = bits.mid(4, 1);
    const QString a10 = bits.mid(5, 1);
    const QString location = bits.right(10);
    const std::int32_t locationValue = ParseBinary(location);

    DrawLine(0, 10, 296, 0, 550, 30, White, QStringLiteral("BF"));
    PrintText(-20, 304, QStringLiteral("HEX Addresses. 02B5 : 07B0 : 0872 : 0E0F"), Grey, 8, 0);
    PrintText(345, 295, QStringLiteral("Hexadecimal A0 - A11 = ") + HexAddress, Blue, 8, 0);
    PrintText(345, 304, QStringLiteral("Decimal A0 - A11 = ") + QString::number(value), Red, 8, 0);
    for (int i = 1; i <= 16; ++i) PrintText(40 + 31 * i, 285, QStringLiteral("A%1").arg(16 - i), Blue, 8, 0);
    // The location inside the device, a size smaller than the labels round
    // it, so that its ten bits end short of the RAM's chip-select line at 345
    // at every Scale Up step.
    DrawLine(0, 224, 172, 0, 119, 30, White, QStringLiteral("BF"));
    PrintText(225, 172, QStringLiteral("A0 - A9 ") + location, Magenta, 7, 0);
    PrintText(225, 182, QStringLiteral("Decimal = ") + QString::number(locationValue), Red, 7, 0);
    PrintText(225, 192, QStringLiteral("HEX = ") + QString::number(locationValue, 16).toUpper(), Blue, 7, 0);
    // The groups of address lines.
    PrintText(108, 262, QStringLiteral("Not used."), Grey, 8, 0);
    DrawCommandString(67, 285, QStringLiteral("c8 e5 r50 e5 f5 r50 f5"));
    PrintText(190, 262, QStringLiteral("Chip Select."), Brown, 8, 0);
    DrawCommandString(192, 285, QStringLiteral("c6 e5 r20 e5 f5 r20 f5"));
    PrintText(340, 262, QStringLiteral("Valid Addresses."), Magenta, 8, 0);
    DrawCommandString(255, 285, QStringLiteral("c5 e5 r140 e5 f5 r140 f5"));
    // The decoder's inputs and outputs.
    auto level = [](int x, int y, platform::OleColor colour, bool one) {
        if (one) DrawLogic1Box(x, y, colour);
        else DrawLogic0Box(x, y, colour);
    };
    level(40, 233, Brown, a10 == QLatin1String("1"));
    level(85, 233, Brown, a11 == QLatin1String("1"));
    const int active = (a11 == QLatin1String("1") ? 2 : 0) + (a10 == QLatin1String("1") ? 1 : 0);
    for (const Output& o : Outputs) DrawLogic0Box(o.cellX, o.cellY, LightRed);
    DrawLogic1Box(Outputs[active].cellX, Outputs[active].cellY, LightRed);
    for (int k = 0; k < 4; ++k) {
        const Output& o = Outputs[k];
        const platform::OleColor colour = k == active ? LightRed : Grey;
        DrawCommandString(o.pathX, o.pathY, QStringLiteral("c%1").arg(colour) + QString::fromLatin1(o.path));
        if (o.right) DrawArrowRight(o.arrowX, o.arrowY, colour, o.arrowSize);
        else DrawArrowUp(o.arrowX, o.arrowY, colour, o.arrowSize);
    }
}

}  // namespace tavimo
