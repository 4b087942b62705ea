// The data masking and parity pages of the combinational logic window: eight
// AND gates that pass the bits of a data byte a mask byte selects, and three
// exclusive-OR gates with an inverter that give the even and odd parity bits
// of a 4-bit word. Every level box is drawn as 0 first and again as 1 where
// its level is 1.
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

namespace tavimo {

using namespace sym;
using namespace logicdraw;

namespace {

// "(0)" or "(1)": a parity bit in front of the word it is sent with.
QString digitInBrackets(bool level) { return u'(' + digit(level) + u')'; }

// The 8-digit text of a byte held as a number whose decimal digits are its bits.
QString byteDigits(double value) {
    QString text = QStringLiteral("00000000");
    step([&] { text = coders::lowDigits(FormatBinaryNumber(platform::CLng(value)), 8); });
    return text;
}

}  // namespace

// ---- Data masking --------------------------------------------------------------------------------

void CombinationalLogic::DrawDataMasking() {
    beginPage(6);
    // Gate k for bit k, bit 0 at the top; the data enter each gate's upper
    // input, the mask its lower one.
    for (int k = 0; k < 8; ++k) {
        const int y = 40 + 25 * k;
        step([&] {
            int x = 300;
            DrawGateANDSmall(x, y);
        });
        hline(80, y - 6, 199, kBlack);
        step([&] { DrawLargeDot(80, y - 6, kLightRed); });
        label(30, y - 10, QStringLiteral("D%1").arg(k), kBlack);
        // Bit 7's mask terminal stands leftmost.
        vline(240 - 20 * k, 235, y + 6 - 235, kBlack);
        lineOn(288 - (240 - 20 * k), 0, kBlack);
        step([&] { DrawLargeDot(240 - 20 * k, 235, kGreen); });
        hline(338, y, 78, kBlack);
        label(420, y - 10, QStringLiteral("D%1").arg(k), kBlack);
    }
    for (int k = 0; k < 8; ++k) levelBox(235 - 20 * k, 260, false, kGreen);

    label(140, 280, "Data Mask", kGreen, Bold, 10);
    step([] {
        int y = 70;
        PrintTextVertical(15, y, QStringLiteral("Data Input"), kLightRed, Bold);
    });
    label(320, 250, "Selected Data Output", kMagenta, Bold, 10);
    for (int k = 0; k < 8; ++k) {
        levelBox(55, 30 + 25 * k, false, kLightRed);
        levelBox(445, 30 + 25 * k, false, kMagenta);
    }

    // The data bits, the mask bits, then each output bit: data AND mask.
    const QString data = byteDigits(DataByte);
    const QString mask = byteDigits(MaskByte);
    for (int k = 0; k < 8; ++k)
        if (coders::bitOf(data, k)) levelBox(55, 30 + 25 * k, true, kLightRed);
    for (int k = 0; k < 8; ++k)
        if (coders::bitOf(mask, k)) levelBox(235 - 20 * k, 260, true, kGreen);
    for (int k = 0; k < 8; ++k)
        if (coders::bitOf(data, k) && coders::bitOf(mask, k)) levelBox(445, 30 + 25 * k, true, kMagenta);
}

// ---- Parity bit ------------------------------------------------------------------------------------

void CombinationalLogic::DrawParityBit() {
    beginPage(7);
    step([] { DrawGateXOR(181, 90); });
    step([] { DrawGateXOR(181, 160); });
    step([] { DrawGateXOR(323, 125); });
    step([] { DrawGateNOT(452, 175); });
    // D0 to D3 into the first two gates.
    const int dataY[4] = {77, 102, 147, 172};
    for (int y : dataY) {
        hline(60, y, 108, kBlack);
        step([&] { DrawLargeDot(60, y, kRed); });
    }
    // X1 and X2 into the third gate; its output E along to the even terminal,
    // with a branch down to the inverter for the odd bit.
    step([] { DrawCommandString(293, 90, QStringLiteral("c0 D22 BD25 D23 BU35 BR140 R130 L112 D50")); });
    step([] { DrawLargeDot(560, 125, kGreen); });
    step([] { DrawLargeDot(559, 175, kBlue); });
    step([] { DrawDot(451, 125, kBlack); });

    const int labelY[4] = {72, 97, 142, 167};
    for (int n = 0; n < 4; ++n) label(10, labelY[n], QStringLiteral("D%1").arg(n), kRed);
    label(350, 280, "Entries are limited to 00001111, so", kBlack);
    label(350, 295, "only D3 - D0 are used in this example.", kBlack);

    // The four low digits of the typed number: D3 first.
    const QString word = byteDigits(FirstNumber).right(4);
    std::array<bool, 4> data{};
    for (int n = 0; n < 4; ++n) data[static_cast<size_t>(n)] = coders::bitOf(word, n);
    const coders::ParityLevels levels = coders::parity(data);

    for (int n = 0; n < 4; ++n) levelBox(30, labelY[n], false, kRed);
    levelBox(305, 90, false, kLightRed);
    levelBox(305, 150, false, kLightRed);
    levelBox(540, 105, false, kGreen);
    levelBox(540, 160, true, kBlue);
    label(410, 90, "Even Parity Added.", kGreen, Bold);
    label(400, 190, "Odd Parity Added.", kBlue, Bold);

    for (int n = 0; n < 4; ++n)
        if (data[static_cast<size_t>(n)]) levelBox(30, labelY[n], true, kRed);
    if (levels.x1) levelBox(305, 90, true, kLightRed);
    if (levels.x2) levelBox(305, 150, true, kLightRed);
    if (levels.even) {
        levelBox(540, 105, true, kGreen);
        levelBox(540, 160, false, kBlue);
    }
    label(300, 215, digitInBrackets(levels.even), kGreen, Bold);
    label(300, 230, digitInBrackets(levels.odd), kBlue, Bold);

    label(150, 195, "Transmitted Data.", kMagenta, Bold, 10);
    label(150, 215, "For Even Parity.", kMagenta, Bold);
    label(150, 230, "For Odd Parity.", kMagenta, Bold);
    label(320, 215, word, kRed, Bold);
    label(320, 230, word, kRed, Bold);
}

}  // namespace tavimo
