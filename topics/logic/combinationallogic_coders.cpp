// The decoder, encoder and multiplexer pages of the combinational logic
// window: a 2-4 line decoder driven by the two address levels, a decimal to
// BCD encoder driven by the typed digit, and a 4-to-1 multiplexer whose data
// are the four low bits of the typed number. Every level comes from the
// gate-by-gate working in coderlogic.h each time a page draws.
#include "library/commandstring.h"
#include "library/components.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/gates.h"
#include "library/text.h"
#include "platform/classic.h"
#include "topics/logic/coderlogic.h"
#include "topics/logic/combinationallogic.h"
#include "topics/logic/logicdrawing.h"

#include <cmath>

namespace tavimo {

using namespace sym;
using namespace logicdraw;

namespace {

// ---- Decoder -------------------------------------------------------------------------------

const char* const SelectedLineTexts[4] = {
    "Selected line... Address = 0 0",
    "Selected line... Address = 0 1",
    "Selected line... Address = 1 0",
    "Selected line... Address = 1 1",
};

// ---- Encoder -------------------------------------------------------------------------------

const char* const BcdTexts[10] = {
    "BCD equiv. 0000", "BCD equiv. 0001", "BCD equiv. 0010", "BCD equiv. 0011", "BCD equiv. 0100",
    "BCD equiv. 0101", "BCD equiv. 0110", "BCD equiv. 0111", "BCD equiv. 1000", "BCD equiv. 1001",
};

constexpr int EncoderGateX = 362;
constexpr int EncoderTerminalY = 225;
// The output boxes of the 1's to 8's gates at (480, 33 + 50g).
constexpr int EncoderBoxX = 480;
constexpr int encoderBoxY(int gate) { return 33 + 50 * gate; }

// The x of digit d's terminal and upright wire.
constexpr int digitX(int d) { return 43 + 32 * (d - 1); }

// Where an input row meets the curved back of its OR gate: the curve bulges
// about 15 units at the gate's middle and about 12 at its input leads.
int gateBackX(const coders::EncoderInput& in) {
    const double dy = std::abs(in.row - coders::encoderGateY(in.gate)) / 23.4;
    const double bulge = 15.0 * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    return EncoderGateX + 1 + static_cast<int>(std::lround(bulge)) + 1;
}

// A digit's wires: up from its terminal to each of its rows, then along the
// row to the back of the gate.
void drawDigitWires(int d, OleColor colour) {
    for (const coders::EncoderInput& in : coders::encoderWiring()) {
        if (in.digit != d) continue;
        vline(digitX(d), EncoderTerminalY, in.row - EncoderTerminalY, colour);
        lineOn(gateBackX(in) - digitX(d), 0, colour);
    }
}

// The junction dots where a digit's wire branches: every row of the digit but
// its highest, where the wire turns.
void drawDigitJunctions(int d, OleColor colour) {
    int top = EncoderTerminalY;
    for (const coders::EncoderInput& in : coders::encoderWiring())
        if (in.digit == d) top = std::min(top, in.row);
    for (const coders::EncoderInput& in : coders::encoderWiring())
        if (in.digit == d && in.row != top) step([&] { DrawDot(digitX(d), in.row, colour); });
}

// The typed digit as a whole number 1 to 9, 0, or -1 for anything else.
int wholeDigit(double value) {
    if (value != std::floor(value) || value < 0 || value > 9) return -1;
    return static_cast<int>(value);
}

// ---- Multiplexer ---------------------------------------------------------------------------

// A "0" or "1" bit cell.
void bitCell(int x, int y, bool level, OleColor colour) {
    step([&] { DrawBitBox(x, y, colour, level ? 1 : 0); });
}

// A line from (x, y) by (dx, dy), then on from its end by (dx2, dy2).
void wire(int x, int y, int dx, int dy, int dx2, int dy2, OleColor colour) {
    step([&] { DrawLine(0, x, y, 0, dx, dy, colour, QString()); });
    if (dx2 != 0 || dy2 != 0) lineOn(dx2, dy2, colour);
}

}  // namespace

// ---- 2-4 line decoder ------------------------------------------------------------------------

void CombinationalLogic::DrawLineDecoder() {
    beginPage(3);
    step([] { DrawGateNOT(60, 28); });
    step([] { DrawGateNOT(60, 60); });
    step([] { DrawLargeDot(55, 28, kRed); });
    step([] { DrawLargeDot(55, 60, kRed); });
    for (auto [x, y] : {std::pair{95, 28}, {75, 60}, {95, 102}, {75, 177}}) step([&] { DrawDot(x, y, kRed); });
    step([] { DrawDot(196, 52, kGreen); });
    step([] { DrawDot(205, 77, kGreen); });

    // Not A0 to gates 0 and 2, not A1 to gates 0 and 1, A0 to gates 1 and 3,
    // A1 to gates 2 and 3, and the four output lines.
    step([] { DrawCommandString(163, 28, QStringLiteral("C2 R33 D24 R30 L30 D100 R30")); });
    step([] { DrawCommandString(163, 60, QStringLiteral("C2 r41 D17 R50 L50 D50 R50")); });
    step([] { DrawCommandString(95, 28, QStringLiteral("C4 D74 R164 L164 D100 R164")); });
    step([] { DrawCommandString(75, 60, QStringLiteral("C4 D117 R184 L184 D50 R184")); });
    step([] { DrawCommandString(331, 65, QStringLiteral("C5 R100 BD50 L100 BD50 R100 BD50 L100")); });
    for (int n = 0; n < 4; ++n) {
        step([&] { DrawGateAND(255, 65 + 50 * n); });
        step([&] { DrawLargeDot(432, 65 + 50 * n, kMagenta); });
    }
    label(15, 20, "A0", kRed);
    label(15, 52, "A1", kRed);

    // The address levels and their inverses.
    levelBox(35, 20, LevelA, kRed);
    levelBox(150, 15, !LevelA, kGreen);
    levelBox(35, 52, LevelB, kRed);
    levelBox(150, 47, !LevelB, kGreen);

    // Only the line the address selects is marked.
    const std::array<bool, 4> lines = coders::decoder(LevelA, LevelB);
    for (int n = 0; n < 4; ++n) {
        if (!lines[static_cast<size_t>(n)]) continue;
        levelBox(350, 50 + 50 * n, true, kMagenta);
        label(400, 50 + 50 * n, SelectedLineTexts[n], kMagenta);
    }
}

// ---- Decimal to BCD encoder ------------------------------------------------------------------

void CombinationalLogic::DrawBcdEncoder() {
    beginPage(4);
    for (int g = 0; g < 4; ++g) step([&] { DrawGateOR(EncoderGateX, coders::encoderGateY(g)); });
    for (int i = 1; i <= 9; ++i) label(32 * i, 230, FormatValue(static_cast<double>(i), 0), kLightBlue, Bold, 10);
    for (int d = 1; d <= 9; ++d) {
        step([&] { DrawLargeDot(digitX(d), EncoderTerminalY, kButtonFace); });
        drawDigitWires(d, kBlack);
        drawDigitJunctions(d, kBlack);
    }

    step([] {
        int y = 70;
        PrintTextVertical(540, y, QStringLiteral("BCD Output"), kRed, Bold);
    });
    label(130, 250, "Decimal Input.", kLightBlue, Bold, 10);
    const char* const weights[] = {"1's", "2's", "4's", "8's"};
    for (int g = 0; g < 4; ++g) {
        label(500, 40 + 50 * g, weights[g], kGreen, Bold);
        step([&] { DrawLargeDot(472, coders::encoderGateY(g), kMagenta); });
    }
    label(10, 285, "Decimal No 0 - 9.", kRed);  // under the inputs, on the picture

    // The typed digit's input: its wire, terminal and junctions in light red,
    // and the gate outputs it drives.
    const int d = wholeDigit(DecimalDigit);
    if (d < 0) return;
    if (d > 0) {
        drawDigitWires(d, kLightRed);
        step([&] { DrawLargeDot(digitX(d), EncoderTerminalY, kLightRed); });
        drawDigitJunctions(d, kLightRed);
    }
    const std::array<bool, 4> bcd = coders::encoder(d);
    for (int g = 0; g < 4; ++g) levelBox(EncoderBoxX, encoderBoxY(g), bcd[static_cast<size_t>(g)], kRed);
    label(340, 250, BcdTexts[d], kRed, Bold, 10);
}

// ---- Multiplexer ---------------------------------------------------------------------------------

void CombinationalLogic::DrawMultiplexer() {
    beginPage(5);
    for (int n = 0; n < 4; ++n) step([&] { DrawGateAND(250, 65 + 50 * n); });
    step([] { DrawGateOR(437, 140); });
    step([] { DrawGateNOT(70, 28); });
    step([] { DrawGateNOT(70, 60); });
    step([] { DrawLargeDot(64, 28, kMagenta); });
    step([] { DrawLargeDot(64, 60, kLightBlue); });

    // The data lines to the lower inputs of the AND gates.
    for (int n = 0; n < 4; ++n) {
        hline(60, 77 + 50 * n, 189, kLightRed);
        step([&] { DrawLargeDot(55, 77 + 50 * n, kLightRed); });
    }

    // The select wiring: not A0 to gates 0 and 2, not A1 to gates 0 and 1,
    // A0 to gates 1 and 3, A1 to gates 2 and 3.
    wire(173, 28, 47, 0, 0, 124, kGreen);
    wire(173, 60, 77, 0, 0, 0, kGreen);
    wire(173, 60, 0, 42, 77, 0, kGreen);
    wire(100, 28, 0, 174, 151, 0, kMagenta);
    wire(100, 114, 151, 0, 0, 0, kMagenta);
    wire(90, 164, 160, 0, 0, 0, kLightBlue);
    wire(90, 60, 0, 154, 160, 0, kLightBlue);
    step([] { DrawDot(100, 28, kMagenta); });
    step([] { DrawDot(100, 114, kMagenta); });
    step([] { DrawDot(90, 60, kLightBlue); });
    step([] { DrawDot(90, 164, kLightBlue); });
    step([] { DrawDot(173, 60, kGreen); });
    step([] { DrawDot(220, 52, kGreen); });

    // The four AND outputs into the OR gate.
    step([] {
        DrawCommandString(348, 65, QStringLiteral("c0 R38 D62 nr25 BD25 nr25 D63 L38 BU50 U20 R104 BU10 L104 U20"));
    });
    step([] { DrawLargeDot(552, 140, kBlue); });

    // The select names stand as far left as the data names, so that each
    // stands as clear of its level as they do.
    label(10, 20, "A0", kMagenta, Bold);
    label(10, 52, "A1", kLightBlue, Bold);
    label(500, 160, "Data out.", kBlue, Bold);
    for (int n = 0; n < 4; ++n) label(10, 69 + 50 * n, QStringLiteral("D%1").arg(n), kLightRed, Bold);
    label(350, 280, "Entries are limited to 00001111, so", kBlack);
    label(350, 295, "four bits are used in this example D3 - D0.", kBlack);

    // D0 to D3 are the four low digits of the typed number.
    QString t = QStringLiteral("0000");
    step([&] { t = coders::lowDigits(FormatValue(FirstNumber, 0), 4); });
    std::array<bool, 4> data{};
    for (int n = 0; n < 4; ++n) data[static_cast<size_t>(n)] = coders::bitOf(t, n);
    for (int n = 0; n < 4; ++n) bitCell(35, 69 + 50 * n, data[static_cast<size_t>(n)], kLightRed);
    bitCell(35, 20, LevelA, kMagenta);
    bitCell(35, 52, LevelB, kLightBlue);

    // Every output cell as 0, then the selected gate and the output as 1 when
    // its data bit passes.
    for (int n = 0; n < 4; ++n) bitCell(360, 50 + 50 * n, false, kDarkYellow);
    bitCell(530, 125, false, kBlue);
    const coders::MultiplexerLevels levels = coders::multiplexer(LevelA, LevelB, data);
    for (int n = 0; n < 4; ++n)
        if (levels.gates[static_cast<size_t>(n)]) bitCell(360, 50 + 50 * n, true, kDarkYellow);
    if (levels.output) bitCell(530, 125, true, kBlue);
}

}  // namespace tavimo
