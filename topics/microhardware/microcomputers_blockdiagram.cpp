// Page 2 of the micro-computers window: the inside of a microprocessor as
// blocks. "Data Latch" copies the data bus into the latch; LDA, LDX, LDY,
// INX, ADC and AND move the latched value through the registers as the 6502
// does: ADC and AND take their operand from memory over the data bus, so from
// the latch, and work it with the accumulator. Each sets Zero from the value
// it leaves, and only ADC, which adds the carry in, changes the carry. Every
// button advances the program counter.
#include "topics/microhardware/microcomputers.h"

#include "library/binaryhex.h"
#include "library/text.h"
#include "platform/runtimeerror.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"
#include "topics/microhardware/microcomputers_draw.h"

#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/shared.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tavimo {

using namespace microcomputers;
using platform::ignoreErrors;

namespace {

QString bitsOf(std::int32_t value, int width) {
    return DecimalToBinary(QString::number(value), static_cast<std::int16_t>(width)).trimmed();
}

QString flagText(bool set) { return set ? QStringLiteral("1") : QStringLiteral("0"); }


struct Connection {
    int x;
    std::initializer_list<int> ys;
    int length;
    OleColor colour;
    int bothEnds;
};

// Units a label keeps from the edges of its block: at its own place, and
// (wider, so that the box's colour shows round its ink) when centred.
constexpr int BlockMargin = 2;
constexpr int CentredMargin = 4;

// A label of the block from boxLeft, boxWidth wide: at x where it ends inside
// the block, else centred; a label too wide to stand clear of the block's
// sides at the page's size is written a size smaller.
void blockText(int x, int y, const QString& s, OleColor colour, int boxLeft, int boxWidth, int bold = 0) {
    ignoreErrors([&] {
        const int right = boxLeft + boxWidth - BlockMargin;
        int size = 8;
        int width = PrintTextWidth(s, size, bold);
        if (x + width <= right) {
            PrintText(x, y, s, colour, size, bold, 0);
            return;
        }
        while (width > boxWidth - 2 * CentredMargin && size > 6) width = PrintTextWidth(s, --size, bold);
        PrintText(boxLeft + (boxWidth - width) / 2, y, s, colour, size, bold, 0);
    });
}

// The rows, in page units, that an arrowhead takes where it points into a
// bus name's column.
struct Band {
    double top, bottom;
};

// Where a letter of a bus name stands, in page units.
struct LetterInk {
    double left, right, top, bottom;
};

// The pixel, in page units across and down.
double pixelAcross() { return CurrentSurface().unitsPerPixelX(); }
double pixelDown() { return CurrentSurface().unitsPerPixelY() / DrawYScale; }

// A bus name written downwards a letter a row, 9 units apart, as
// PrintTextVertical writes it; a letter that an arrowhead would cover moves
// up the little there is room for, or else down, with the letters after it,
// until it stands clear. The connections pass the letters by (see
// connection).
void busName(int x, int y, const QString& name, OleColor colour, const std::vector<Band>& heads,
             std::vector<LetterInk>& letters) {
    ignoreErrors([&] {
        const double clear = 1.5 * pixelDown();
        double foot = -1e9;  // the foot of the letter above
        int offset = 0;      // how far the letters have moved down
        for (qsizetype k = 0; k < name.size(); ++k) {
            const QString letter(name[k]);
            if (letter.trimmed().isEmpty()) continue;
            const auto clearOfHeads = [&](int row) {
                const TextInkRows ink = PrintTextInkRows(row, letter, 8, 0);
                return std::none_of(heads.begin(), heads.end(), [&](const Band& b) {
                    return ink.top - clear < b.bottom && ink.bottom + clear > b.top;
                });
            };
            const int nominal = y + 9 * static_cast<int>(k) + offset;
            int at = nominal;
            if (!clearOfHeads(at)) {
                int up = 1;
                while (up <= 3 && !(clearOfHeads(nominal - up) &&
                                    PrintTextInkRows(nominal - up, letter, 8, 0).top >= foot + clear))
                    ++up;
                if (up <= 3) {
                    at = nominal - up;
                } else {
                    while (!clearOfHeads(at) && at < nominal + 40) ++at;
                    offset += at - nominal;
                }
            }
            PrintText(x, at, letter, colour, 8, 0, 0);
            const TextInkRows ink = PrintTextInkRows(at, letter, 8, 0);
            letters.push_back({static_cast<double>(x), x + PrintTextWidth(letter, 8, 0) * 1.0, ink.top, ink.bottom});
            foot = ink.bottom;
        }
    });
}

// DrawHorizontalArrow, its line left out where it would cross a letter of a
// bus name: the name stands on the line, which goes on beyond it.
void connection(int x, int y, int length, OleColor colour, int bothEnds, const std::vector<LetterInk>& letters) {
    ignoreErrors([&] {
        const double clearDown = 2 * pixelDown(), clearAcross = 2.5 * pixelAcross();
        std::vector<std::pair<double, double>> gaps;
        for (const LetterInk& l : letters)
            if (l.top - clearDown < y && l.bottom + clearDown > y && l.left < x + length && l.right > x)
                gaps.push_back({l.left - clearAcross, l.right + clearAcross});
        std::sort(gaps.begin(), gaps.end());
        double from = x;
        for (const auto& [left, right] : gaps) {
            if (left > from) DrawLine(0, static_cast<float>(from), static_cast<float>(y), 0, static_cast<float>(left - from), 0, colour, QString());
            from = std::max(from, right);
        }
        if (from < x + length)
            DrawLine(0, static_cast<float>(from), static_cast<float>(y), 0, static_cast<float>(x + length - from), 0, colour, QString());
        DrawArrowLeft(x, y, colour, 6);
        if (bothEnds != 0) DrawArrowRight(x + length, y, colour, 6);
    });
}

}  // namespace

// ---- Blocks --------------------------------------------------------------------------------

void MicroComputers::IndexX() {
    shadowedBlock(160, 46, 80, 23, Cyan, LightCyan);
    blockText(164, 46, QStringLiteral("Register X"), LightCyan, 160, 80);
    wideText(170, 58, IndexXWord, LightCyan);
}

void MicroComputers::IndexY() {
    shadowedBlock(160, 73, 80, 23, Cyan, Yellow);
    blockText(164, 73, QStringLiteral("Register Y"), Yellow, 160, 80);
    wideText(170, 85, IndexYWord, Yellow);
}

void MicroComputers::DrawAluBlock(const QString& operation) {
    DrawXOffset = PageXOffset;
    filledBox(161, 126, 80, 20, Black);
    filledBox(160, 125, 80, 20, LightCyan);
    outlineBox(160, 125, 80, 20, Magenta);
    wideText(165, 130, QStringLiteral("ALU   ") + operation, Magenta);
}

void MicroComputers::DrawAccumulatorBlock() {
    DrawXOffset = PageXOffset;
    filledBox(161, 152, 80, 24, Black);
    filledBox(160, 150, 80, 24, LightRed);
    outlineBox(160, 150, 80, 24, Black);
    blockText(164, 150, QStringLiteral("Accumulator"), White, 160, 80);
    wideText(161, 162, QStringLiteral("A ") + AccumulatorWord, White);
}

void MicroComputers::DrawStatusBlock(const QString& carry, const QString& zero) {
    DrawXOffset = PageXOffset;
    filledBox(332, 212, 90, 30, Black);
    filledBox(330, 210, 90, 30, Green);
    blockText(331, 212, QStringLiteral("Status Register"), White, 330, 90);
    blockText(331, 225, QStringLiteral("Carry.") + carry + QStringLiteral("  Zero.") + zero, White, 330, 90);
}

void MicroComputers::DrawDecoderBlock(const QString& mnemonic) {
    DrawXOffset = PageXOffset;
    shadowedBlock(360, 80, 70, 100, Brown, Magenta);
    blockText(362, 115, QStringLiteral("Instruction"), White, 360, 70);
    blockText(367, 125, QStringLiteral("Decoder."), White, 360, 70);
    blockText(378, 145, mnemonic, White, 360, 70, -1);
}

void MicroComputers::DrawProgramCounterBlocks() {
    DrawXOffset = PageXOffset;
    shadowedBlock(150, 175, 100, 22, Red, White);
    blockText(154, 175, QStringLiteral("Program Counter"), White, 150, 100);
    text(160, 185, QStringLiteral("LOW"), White);
    shadowedBlock(150, 197, 100, 22, Red, White);
    blockText(154, 197, QStringLiteral("Program Counter"), White, 150, 100);
    text(160, 207, QStringLiteral("HIGH"), White);
    shadowedBlock(50, 25, 35, 125, Yellow, Red);
    verticalText(55, 30, QStringLiteral("Addr Bus Low"), Red);
    shadowedBlock(50, 160, 35, 125, Yellow, Blue);
    verticalText(55, 162, QStringLiteral("Addr Bus High"), Blue);
}

void MicroComputers::changedata() {
    DrawXOffset = PageXOffset;
    const QString bits = bitsOf(ParseHex(DataBusHex), 8);
    shadowedBlock(150, 260, 100, 22, LightBlue, NoBorder);
    blockText(155, 260, QStringLiteral("Data Bus Buffer"), White, 150, 100);
    wideText(170, 271, bits, White);
    shadowedBlock(160, 220, 80, 22, Magenta, NoBorder);
    blockText(161, 220, QStringLiteral("Data Latch."), White, 160, 80);
    if (StepCounter == 0) {
        StepCounter = -1;
        LatchWord = bits;
    }
    wideText(169, 231, LatchWord, White);
}

void MicroComputers::changeaddress() {
    DrawXOffset = PageXOffset;
    const QString bits = bitsOf(ParseHex(ProgramCounterHex), 16);
    erase(205, 186, 25, 9, Red);
    erase(205, 208, 25, 9, Red);
    wideText(210, 185, ProgramCounterHex.right(2), White);
    wideText(210, 207, ProgramCounterHex.left(2), White);
    // A0 (the last character) at the top of the low column, A15 at the
    // bottom of the high column.
    auto column = [&](int eraseY, int firstY, int firstBit, OleColor ink) {
        // The column is cleared first, so each bit is written once.
        erase(66, eraseY, 15, 110, Yellow);
        for (int k = 0; k < 8; ++k) {
            const int y = firstY + 10 * k;
            text(70, y, flagText(bits.mid(bits.size() - 1 - (firstBit + k), 1) == QLatin1String("1")), ink);
        }
    };
    column(30, 57, 0, LightBlue);
    column(165, 167, 8, Magenta);
}

// ---- The buttons ------------------------------------------------------------------------------

void MicroComputers::blockDiagramAction(int index) {
    if (index < 0 || index > 6) return;
    const auto value = [](const QString& word) { return ParseBinary(word); };
    // The operand of ADC and AND: the byte read from memory, held in the latch.
    const QString& operand = LatchWord;
    // Every instruction but the data latch sets Zero from the value it leaves;
    // only ADC changes the carry.
    auto showStatus = [&](int result, bool carry) {
        StatusCarry = flagText(carry);
        StatusZero = flagText(result == 0);
        DrawStatusBlock(StatusCarry, StatusZero);
    };
    const bool carryIn = StatusCarry == QLatin1String("1");
    auto showResult = [&](int result, bool carry) {
        AccumulatorWord = bitsOf(result, 8);
        DrawAccumulatorBlock();
        showStatus(result, carry);
    };
    auto decode = [&](const char* mnemonic) {
        DecoderMnemonic = QString::fromLatin1(mnemonic);
        DrawDecoderBlock(DecoderMnemonic);
    };
    switch (index) {
    case 0:
        StepCounter = 0;
        changedata();
        break;
    case 1:
        showResult(value(LatchWord) & 0xFF, carryIn);
        decode("LDA");
        break;
    case 2:
        IndexXWord = LatchWord;
        IndexX();
        LastIndexRegister = QStringLiteral("X");
        showStatus(value(IndexXWord), carryIn);
        decode("LDX");
        break;
    case 3:
        IndexYWord = LatchWord;
        IndexY();
        LastIndexRegister = QStringLiteral("Y");
        showStatus(value(IndexYWord), carryIn);
        decode("LDY");
        break;
    case 4:
        decode("INX");
        IndexXWord = bitsOf((value(IndexXWord) + 1) & 0xFF, 8);
        IndexX();
        LastIndexRegister = QStringLiteral("X");
        showStatus(value(IndexXWord), carryIn);
        break;
    case 5: {
        decode("ADC");
        // An 8-bit adder with the carry in: the low eight bits stay, the
        // ninth is the carry out.
        const int sum = value(AccumulatorWord) + value(operand) + (carryIn ? 1 : 0);
        showResult(sum & 0xFF, sum > 0xFF);
        AluOperation = QStringLiteral("ADD");
        DrawAluBlock(AluOperation);
        break;
    }
    default:
        decode("AND");
        showResult(value(AccumulatorWord) & value(operand), carryIn);
        AluOperation = QStringLiteral("AND");
        DrawAluBlock(AluOperation);
        break;
    }
    // The program counter moves on to the next instruction, FFFF to 0000.
    const int next = (ParseHex(ProgramCounterHex) + 1) & 0xFFFF;
    ProgramCounterHex = (QStringLiteral("0000") + QString::number(next, 16).toUpper()).right(4);
    changeaddress();
    showBlockDiagramLabels();
}

void MicroComputers::showBlockDiagramLabels() {
    const platform::Flag suppressed = SuppressLabelChange;
    SuppressLabelChange = -1;
    ignoreErrors([&] { WriteLabelCaption(&InputLabel(0), ProgramCounterHex + QStringLiteral("h")); });
    ignoreErrors([&] { WriteLabelCaption(&InputLabel(1), DataBusHex + QStringLiteral("h")); });
    SuppressLabelChange = suppressed;
}

// ---- The page ---------------------------------------------------------------------------------

void MicroComputers::DrawBlockDiagramPage() {
    setPageCaption(pageTitle(2));
    text(280, 293, QStringLiteral("Typical register values. Program Counter = 00FCh"), DarkGrey);
    text(280, 305, QStringLiteral("X reg = #08h : Y reg = #05h : Accumulator = #3Bh."), DarkGrey);
    text(465, 15, QStringLiteral("Example."), Black, 8, 0, 1);
    text(465, 30, QStringLiteral("Load Data bus AAh"), Black);
    text(465, 45, QStringLiteral("Click Data Latch."), Black);
    text(465, 60, QStringLiteral("Click LDX"), Black);
    text(465, 75, QStringLiteral("Click INX"), Black);
    // Left of the vertical bus names, far enough left that "Address" ends
    // before the high address bus block at the first Scale Up step.
    text(-3, 260, QStringLiteral("Address"), LightBlue);
    text(-3, 270, QStringLiteral("Bus."), LightBlue);
    IndexX();
    IndexY();
    text(100, 280, QStringLiteral("Data Bus."), Red);
    // Stack pointer.
    shadowedBlock(160, 100, 80, 20, LightMagenta, Red);
    blockText(161, 100, QStringLiteral("Stack Pointer"), LightCyan, 160, 80);
    blockText(161, 109, QStringLiteral("Register SP"), LightCyan, 160, 80);
    DrawAluBlock(AluOperation);
    DrawAccumulatorBlock();
    DrawProgramCounterBlocks();
    changedata();
    // Interrupt inputs and logic.
    text(355, 25, QStringLiteral("RES"), Green, 8, 0, 2);
    text(385, 25, QStringLiteral("IRQ"), Green, 8, 0, 2);
    text(412, 25, QStringLiteral("NMI"), Green, 8, 0, 2);
    filledBox(362, 52, 70, 20, Magenta);
    filledBox(360, 50, 70, 20, Magenta);
    outlineBox(360, 50, 70, 20, Black);
    blockText(375, 49, QStringLiteral("Interrupt"), White, 360, 70);
    blockText(380, 59, QStringLiteral("Logic."), White, 360, 70);
    DrawDecoderBlock(DecoderMnemonic);
    // Timing control and clock generator.
    shadowedBlock(480, 150, 70, 30, Grey, Black);
    blockText(499, 153, QStringLiteral("Timing"), Black, 480, 70);
    blockText(498, 164, QStringLiteral("Control."), Black, 480, 70);
    shadowedBlock(480, 210, 70, 30, DarkGrey, Black);
    blockText(496, 215, QStringLiteral("Clock"), Black, 480, 70);
    blockText(492, 225, QStringLiteral("Generator."), Black, 480, 70);
    commands(500, 241, "c8 d30 r60 bu15 l30 u15");
    arrowRight(560, 271, DarkGrey, 7);
    arrowRight(560, 256, DarkGrey, 7);
    text(505, 258, QStringLiteral("01 Clock"), DarkGrey);
    text(505, 275, QStringLiteral("02 Clock"), DarkGrey);
    DrawStatusBlock(StatusCarry, StatusZero);
    // Instruction register.
    filledBox(362, 262, 70, 30, Black);
    filledBox(360, 260, 70, 30, Blue);
    blockText(365, 265, QStringLiteral("Instruction"), White, 360, 70);
    blockText(370, 275, QStringLiteral("Register."), White, 360, 70);
    // Internal buses.
    struct Bus {
        const char* name;
        int x, y, height;
        OleColor colour;
        int nameX, nameY;
    };
    const Bus buses[] = {
        {"Internal Control Bus", 310, 50, 210, Brown, 316, 55},
        {"Internal Data Bus", 280, 50, 210, LightRed, 286, 55},
        {"Internal Address Low", 130, 50, 200, LightBlue, 118, 50},
        {"Internal Addr High", 110, 120, 130, Magenta, 96, 105},
    };
    // Horizontal connections.
    const Connection connections[] = {
        {85, {97}, 43, LightBlue, 0},
        {85, {182}, 23, Magenta, 0},
        {133, {110, 130, 225}, 25, LightBlue, 1},
        {133, {185}, 16, LightBlue, 1},
        {113, {142, 235}, 45, Magenta, 1},
        {113, {201}, 35, Magenta, 1},
        {241, {55, 80, 105, 130, 155, 225}, 70, Brown, 0},
        {251, {180}, 60, Brown, 0},
        {313, {115}, 45, Brown, 0},
        {241, {65, 90, 115, 140, 165, 235}, 37, LightRed, 0},
        {251, {190, 210}, 27, LightRed, 0},
        {251, {270}, 107, Green, 1},
        {430, {155, 165, 175}, 48, DarkGrey, 0},
        {550, {225}, 35, DarkGrey, 0},
    };
    // Each bus name keeps its letters off the arrowheads that point into its
    // column, and the connections pass its letters by.
    std::vector<LetterInk> letters;
    for (const Bus& b : buses) {
        filledBox(b.x, b.y, 3, b.height, b.colour);
        std::vector<Band> heads;
        ignoreErrors([&] {
            // An arrowhead reaches 6 units along its line from its tip, 20
            // degrees either side.
            const double half = 6 * std::sin(20 * std::numbers::pi / 180) / DrawYScale + 0.5 * pixelDown();
            const int right = b.nameX + PrintTextWidth(QStringLiteral("W"), 8, 0);
            for (const Connection& c : connections) {
                const bool left = c.x <= right && c.x + 6 >= b.nameX;
                const bool end = c.bothEnds != 0 && c.x + c.length - 6 <= right && c.x + c.length >= b.nameX;
                if (!left && !end) continue;
                for (int y : c.ys) heads.push_back({y - half, y + half});
            }
        });
        busName(b.nameX, b.nameY, QString::fromLatin1(b.name), b.colour, heads, letters);
    }
    for (const Connection& c : connections)
        for (int y : c.ys) connection(c.x, y, c.length, c.colour, c.bothEnds, letters);
    // Address lines A0 to A15.
    for (int n = 0; n < 16; ++n) {
        const int y = n < 8 ? 62 + 10 * n : 172 + 10 * (n - 8);
        horizontalArrow(30, y, 18, LightBlue, 0);
        ignoreErrors([&] { PrintTextRight(25, y - 5, QStringLiteral("A") + QString::number(n), LightBlue, 8, 0); });
    }
    // Vertical connections.
    verticalArrow(375, 210, 28, Green, 0);
    verticalArrow(425, 260, 78, Green, 0);
    verticalArrow(500, 210, 28, DarkGrey, 0);
    verticalArrow(530, 210, 28, DarkGrey, 0);
    verticalArrow(200, 260, 18, Green, 0);
    // Data lines D7 to D0.
    for (int line = 7; line >= 0; --line) {
        const int x = 164 + 10 * (7 - line);
        verticalArrow(x, 296, 14, Red, 0);
        wideText(x - 4, 297, QStringLiteral("D"), Red);
        wideText(x - 4, 307, QString::number(line), Red);
    }
    // RES, IRQ and NMI into the interrupt logic and on to the decoder.
    for (int x : {370, 395, 420}) {
        verticalArrow(x, 50, 14, Green, 1);
        verticalArrow(x, 80, 8, Green, 1);
    }
    changeaddress();
}

}  // namespace tavimo
