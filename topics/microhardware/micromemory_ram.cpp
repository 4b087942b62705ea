// The random access memory page of the microprocessor memory window: four
// 4-bit words in a grid of 16 cells, a row selected through its word-select
// pins by the 2-4 line decoder, one R/W line for the whole chip.
#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/gates.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/runtimeerror.h"
#include "shell/shellstate.h"
#include "shell/entryrules.h"
#include "shell/valueentry.h"
#include "topics/microhardware/micromemory.h"

namespace tavimo {

using platform::ignoreErrors;

namespace {

// Colour codes of the page.
constexpr platform::OleColor Blue = 1, Red = 4, Magenta = 5, DarkYellow = 6, Grey = 8, LightBlue = 9,
                             LightRed = 12, White = 15;

void text8(int x, int y, const char* text, platform::OleColor colour, int bold = 0, int mode = 0) {
    ignoreErrors([&] { PrintText(x, y, QString::fromLatin1(text), colour, 8, bold, mode); });
}

// "R/" and then "W" with a bar over it, the name of the read/write pin.
void readWriteName(int x, int y) {
    ignoreErrors([&] {
        const int width = PrintText(x, y, QStringLiteral("R/"), DarkYellow, 8, 0);
        PrintText(x + width, y, QStringLiteral("W"), DarkYellow, 8, 0, 2);
    });
}

// The columns of cells: x of D3 first.
constexpr int CellX[4] = {90, 170, 250, 330};
constexpr int CellY[4] = {15, 85, 155, 225};

}  // namespace

void MicroMemory::RamCellBit(int x, int y, platform::OleColor colour, bool bit) {
    ignoreErrors([&] { DrawLine(0, x - 1, y, 0, 14, 12, 7, QStringLiteral("BF")); });
    ignoreErrors([&] { PrintText(x, y, bit ? QStringLiteral("1") : QStringLiteral("0"), colour, 8, -1); });
}

void MicroMemory::RamCell(int x, int y) {
    DrawXOffset = PageXOffset;
    ignoreErrors([&] { DrawLine(0, x + 3, y + 3, 0, 50, 50, Blue, QStringLiteral("BF")); });
    ignoreErrors([&] { DrawLine(0, x, y, 0, 50, 50, 7, QStringLiteral("BF")); });
    ignoreErrors([&] { DrawLine(0, x, y, 0, 50, 50, Red, QStringLiteral("B")); });
    text8(x + 5, y + 8, "WS", LightBlue);
    readWriteName(x + 7, y + 35);
    text8(x + 37, y + 8, "D", LightRed);
    ignoreErrors([&] { DrawCommandString(x - 10, y + 12, QStringLiteral("C9 R10 BR50 c12 R10 BD27 BL65 C6 R5 ")); });
}

void MicroMemory::WriteRamCell() {
    DrawXOffset = PageXOffset;
    const QString word = RamWords.at(static_cast<size_t>(SelectedRow));
    const int rowY = 37 + 70 * SelectedRow;
    // D0 is the last character of the word, D3 the first; D0's column is the rightmost.
    for (int bit = 0; bit < 4; ++bit) {
        const bool one = wordBit(word, bit);
        ignoreErrors([&] { DrawBitBox(370 - 80 * bit, 281, LightRed, platform::toFlag(one)); });
        RamCellBit(365 - 80 * bit, rowY, Red, one);
    }
}

// The value box names the selected row ("Data Row 2."): it shows that row's
// word, the four digits the box takes, not the word of the row before.
void MicroMemory::showSelectedWord() {
    const platform::Flag held = SuppressLabelChange;
    SuppressLabelChange = -1;
    ignoreErrors([&] {
        WriteLabelCaption(&InputLabel(0), shownWord(RamWords.at(static_cast<size_t>(SelectedRow))));
    });
    SuppressLabelChange = held;
}

QString MicroMemory::shownWord(const QString& word) {
    long value = 0;
    for (int bit = 0; bit < 4; ++bit)
        if (wordBit(word, bit)) value |= 1L << bit;
    return digitBoxText(binaryBox(4), value);
}

void MicroMemory::drawModeDots() {
    const bool reading = ReadMode != 0;
    ignoreErrors([&] { DrawLargeDot(398, reading ? 88 : 168, White); });
    ignoreErrors([&] { DrawLargeDot(398, reading ? 168 : 88, reading ? Blue : Red); });
}

void MicroMemory::drawReadWriteLevel() {
    ignoreErrors([&] { DrawBitBox(60, 290, DarkYellow, ReadMode); });
}

void MicroMemory::ramTrigger(int index) {
    RamDataLinesDriven = true;
    switch (index) {
    case 0: LineA0 = platform::toFlag(LineA0 == 0); break;
    case 1: LineA1 = platform::toFlag(LineA1 == 0); break;
    case 2:
        ReadMode = platform::toFlag(ReadMode == 0);
        RamReadWriteDriven = true;
        drawReadWriteLevel();
        break;
    default: break;
    }
    ignoreErrors([&] { SelectRow(); });
    ignoreErrors([&] { WriteRamCell(); });
    showSelectedWord();
    ignoreErrors([&] { SelectButton(0).setEnabled(ReadMode == 0); });
    ignoreErrors([&] { InputLabel(0).setEnabled(ReadMode == 0); });
    drawModeDots();
}

void MicroMemory::DrawRamPage() {
    setPageCaption(pageTitle(1));
    // Title block.
    ignoreErrors([] { DrawLine(0, 400, 30, 0, 159, 40, LightRed, QStringLiteral("BF")); });
    ignoreErrors([] { DrawLine(0, 400, 30, 0, 159, 40, Red, QStringLiteral("B")); });
    ignoreErrors([] { PrintText(410, 32, QStringLiteral("RANDOM ACCESS"), 14, 10, -1); });
    ignoreErrors([] { PrintText(430, 52, QStringLiteral("MEMORY."), 14, 10, -1); });
    // Instructions.
    text8(405, 80, "Write to RAM.", Red, -1, 1);
    text8(400, 110, "1. Select Write to RAM.", Red);
    text8(400, 125, "2. Select Row Address, A0,A1.", Red);
    text8(400, 140, "3. Input logic states, D0 - D3.", Red);
    text8(300, 305, "Only least significant four bits shown.", Grey);
    text8(405, 160, "Read RAM.", Blue, -1, 1);
    text8(400, 190, "1. Select Read RAM.", Blue);
    text8(400, 205, "2. Select Row Address, A0,A1.", Blue);
    text8(400, 220, "3. Read data on D0 - D3.", Blue);
    // Address inputs.
    ignoreErrors([] { DrawArrowUp(10, 235, Magenta, 7); });
    ignoreErrors([] { DrawArrowUp(30, 235, Magenta, 7); });
    // The R/W line up every column of cells, joined along the bottom.
    ignoreErrors([] {
        DrawCommandString(65, 280, QStringLiteral("C6 R20 U225 BR80 D225 BR80 U225 BR80 D225 L260 m-20,20"));
    });
    readWriteName(25, 305);
    // Data lines.
    ignoreErrors([] { DrawCommandString(150, 27, QStringLiteral("C12 D270 BR80 U270 BR80 D270 BR80 U270")); });
    text8(130, 292, "D3", LightRed);
    text8(210, 292, "D2", LightRed);
    text8(290, 292, "D1", LightRed);
    text8(370, 292, "D0", LightRed);
    // The cells, each showing the bit it stores.
    for (int y : CellY)
        for (int x : CellX) RamCell(x, y);
    for (int row = 0; row < 4; ++row)
        for (int bit = 0; bit < 4; ++bit)
            RamCellBit(365 - 80 * bit, 37 + 70 * row, Red, wordBit(RamWords.at(static_cast<size_t>(row)), bit));
    // Decoder.
    ignoreErrors([] { DrawLine(0, -5, 70, 0, 55, 150, 2, QStringLiteral("BFS")); });
    text8(8, 120, "2 - 4", White);
    text8(8, 140, "Line", White);
    // "Decoder" fills the box's width at the first Scale Up step.
    text8(-4, 160, "Decoder", White);
    ignoreErrors([] { DrawCommandString(10, 221, QStringLiteral("C5 D30 BR20 U30")); });
    text8(5, 255, "A1", Magenta);
    text8(25, 255, "A0", Magenta);
    // Word-select lines, each dropping to the WS stubs of its row.
    const char* const selectLines[4] = {
        "C9 R20 U80 R250 D17 BL80 U17 BL80 D17 BL80 U17",
        "C9 R30 U30 R240 D17 BL80 U17 BL80 D17 BL80 U17",
        "C9 R30 U30 R240 D17 BL80 U17 BL80 D17 BL80 U17",
        "C9 R20 D20 R250 D17 BL80 U17 BL80 D17 BL80 U17",
    };
    const int startY[4] = {90, 110, 180, 200};
    for (int row = 0; row < 4; ++row)
        ignoreErrors([&] { DrawCommandString(50, startY[row], QString::fromLatin1(selectLines[row])); });
    ignoreErrors([&] { SelectRow(); });
    // The data lines and the R/W level once a button or an entry drove them.
    if (RamDataLinesDriven) ignoreErrors([&] { WriteRamCell(); });
    if (RamReadWriteDriven) drawReadWriteLevel();
    drawModeDots();
}

}  // namespace tavimo
