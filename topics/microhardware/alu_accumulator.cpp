// The accumulator page of the arithmetic and logic unit window: an 8-bit
// addition of register A to the accumulator in four steps.
#include "topics/microhardware/alu.h"

#include "library/arrows.h"
#include "library/binaryhex.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/runtimeerror.h"

#include <algorithm>

namespace tavimo {

using platform::ignoreErrors;

namespace {

constexpr platform::OleColor Black = 0, Blue = 1, Green = 2, Red = 4, Grey = 8, LightBlue = 9, LightGreen = 10,
                             LightRed = 12, Yellow = 14, White = 15;

void text8(int x, int y, const QString& text, platform::OleColor colour, int bold = 0, int mode = 0) {
    ignoreErrors([&] { PrintText(x, y, text, colour, 8, bold, mode); });
}

void wideBar8(int x, int y, const QString& text, platform::OleColor colour, int bold) {
    ignoreErrors([&] { PrintTextWideBar(x, y, text, colour, 8, bold); });
}

void box(float x, float y, float width, float height, platform::OleColor colour, const char* mode) {
    ignoreErrors([&] { DrawLine(0, x, y, 0, width, height, colour, QString::fromLatin1(mode)); });
}

QString valueText(int value) { return FormatValue(static_cast<double>(value)); }

// "Accumulator Contents  = Decimal 16 or Binary" and the like.
QString contentsLine(const char* head, int value) {
    return QString::fromLatin1(head) + valueText(value) + QStringLiteral(" or Binary ");
}

}  // namespace

// Reads the expected step back from the buttons instead of from m_stepsTaken: it counts the
// enabled triggers and, when exactly one is on, returns that index plus one. With none or several
// enabled there is no single answer, so the cycle starts at step 1.
int Alu::expectedStep() const {
    int enabled = 0;
    int step = 1;
    for (int i = 0; i < 4; ++i) {
        bool on = false;
        ignoreErrors([&] { on = Trigger(i).isEnabled(); });
        if (on) {
            ++enabled;
            step = i + 1;
        }
    }
    return enabled == 1 ? step : 1;
}

// Step numbers run from 1 while trigger indexes run from 0, so offerStep(3) enables Trigger(2) and
// disables the other three. A result of exactly one enabled trigger is what expectedStep relies
// on.
void Alu::offerStep(int step) {
    for (int i = 0; i < 4; ++i) ignoreErrors([&] { Trigger(i).setEnabled(i + 1 == step); });
}

void Alu::drawAccumulatorBox() {
    box(155, 55, 290, 40, Yellow, "BFS");
    text8(245, 58, QStringLiteral("Accumulator."), Blue, -1);
    box(155, 55, 290, 40, Blue, "B");
}

void Alu::drawAdderBox() {
    box(155, 145, 290, 40, LightRed, "BFS");
    text8(265, 148, QStringLiteral("Adder."), Yellow, -1);
    box(155, 145, 290, 40, Red, "B");
}

void Alu::DrawAccumulatorPage() {
    setPageCaption(pageTitle(1));
    // The accumulator as this cycle found it: the steps taken so far are
    // drawn over it below, as they were on the screen.
    const int accumulator = m_stepsTaken > 0 ? m_cycleAccumulator : AccumulatorValue;
    drawAccumulatorBox();
    drawAdderBox();
    box(155, 235, 290, 40, LightGreen, "BFS");
    text8(245, 238, QStringLiteral("Register A."), Red, -1);
    box(155, 235, 290, 40, Red, "B");
    // Data bus; its last command draws nothing, so the bus stays an outline.
    ignoreErrors([] {
        DrawCommandString(512, 35,
                          QStringLiteral("c2 d30 l50 u10 g15 d10 f15 u10 r50 d70 l50 u10 g15 d10 f15 u10 r50 d70 "
                                         "l50 u10 g15 d10 f15 u10 r50 d20 r20 u250 l20 br5 bd5 p2,2"));
    });
    ignoreErrors([] {
        int y = 100;
        PrintTextVertical(517, y, QStringLiteral("Data Bus"), Green, 0);
    });
    // Instruction decoder and its control lines.
    box(50, 50, 40, 200, LightBlue, "BFS");
    box(50, 50, 40, 200, Blue, "B");
    ignoreErrors([] {
        int y = 60;
        PrintTextVertical(65, y, QStringLiteral("Instruction Decoder"), White, -1);
    });
    // The three heights fall inside the accumulator, adder and Register A boxes, so a box that
    // moves needs its height changed here too. A line starts at x 91 and is 62 long, ending at
    // 153, two units short of the boxes at 155.
    for (int y : {75, 175, 240}) {
        box(91, y, 62, 0, LightBlue, "");
        ignoreErrors([&] { DrawArrowRight(153, y, LightBlue, 7); });
    }
    // Paths into and out of the adder.
    box(300, 95, 0, 48, Red, "");
    ignoreErrors([] { DrawArrowDown(300, 143, Red, 7); });
    // The negative height draws upwards: from 235, the top of Register A, to 187, just under the
    // adder's lower edge at 185.
    box(300, 235, 0, -48, Red, "");
    ignoreErrors([] { DrawArrowUp(300, 187, Red, 7); });
    // The return path for the result leaves the adder at y 155, goes left 30, up 65 and right 30,
    // which brings it back to x 152 at y 90, where the arrowhead below is placed.
    ignoreErrors([] { DrawCommandString(152, 155, QStringLiteral("c4 l30 u65 r30")); });
    ignoreErrors([] { DrawArrowRight(152, 90, Red, 7); });
    // Contents of the two registers.
    AccumulatorBinary = EightBits(accumulator);
    ignoreErrors([&] {
        // The returned text width positions the binary digits, so they stay five units behind the
        // decimal value whether it has one digit or three.
        const int width = PrintText(220, 294, contentsLine("Accumulator Contents  = Decimal ", accumulator), Red, 8, 0);
        PrintTextWideBar(220 + width + 5, 294, AccumulatorBinary, Red, 8, 0);
    });
    ignoreErrors([&] {
        const int width =
            PrintText(220, 305, contentsLine("Register A Contents    = Decimal ", RegisterAValue), Blue, 8, 0);
        PrintTextWideBar(220 + width + 5, 305, EightBits(RegisterAValue), Blue, 8, 0);
    });
    // The steps of this cycle taken so far, and the one the page expects next.
    const int sum = accumulator + RegisterAValue;
    // Two eight-bit operands add up to 510 at most, so taking off 256 once is enough. The result
    // has to agree with what takeStep stores: 200 + 100 gives 300 here, and 44 is stored.
    const int stored = sum > 255 ? sum - 256 : sum;
    // The tests are cumulative and run in step order, because later steps paint over earlier ones:
    // after step 4 the accumulator box is first drawn with the loaded value and then with the sum.
    if (m_stepsTaken >= 1) drawLoadAccumulator(accumulator);
    if (m_stepsTaken >= 2) drawLoadRegister(RegisterAValue);
    if (m_stepsTaken >= 3) drawAddition(sum);
    if (m_stepsTaken >= 4) drawStore(sum, stored);
    // expectedStep reads the buttons before offerStep changes them, so redrawing the page in
    // mid-cycle keeps the step on offer.
    offerStep(expectedStep());
}

// ---- The steps ------------------------------------------------------------------------------

void Alu::drawLoadAccumulator(int accumulator) {
    // The negative height clears upwards from y 54 to 24, which covers the "Overflow." text that
    // drawStore puts at y 30. The box is redrawn afterwards to cover the digits and the part of
    // the overflow line inside it.
    box(155, 54, 150, -30, White, "BF");  // an earlier overflow note
    drawAccumulatorBox();
    box(210, 74, 130, 15, Yellow, "BF");
    wideBar8(250, 75, EightBits(accumulator), Blue, -1);
    text8(320, 100, QStringLiteral("1. Load Accumulator."), Grey);
    text8(10, 255, QStringLiteral("Check."), Black, 0, 1);
    box(10, 270, 140, 15, White, "BF");
    text8(10, 270, QStringLiteral("Accumulator = ") + valueText(accumulator), Black);
}

void Alu::drawLoadRegister(int registerA) {
    box(10, 285, 140, 15, White, "BF");
    text8(10, 285, QStringLiteral("Register A = ") + valueText(registerA), Black);
    wideBar8(250, 255, EightBits(registerA), Red, -1);
    text8(320, 280, QStringLiteral("2. Load Register A."), Grey);
}

// The sum arrives whole, up to nine bits. The decimal line shows all of it, the bar shows eight
// digits, and from 256 upwards a "(1)" is set to their left for the carry.
void Alu::drawAddition(int sum) {
    box(157, 147, 290, 40, Grey, "BF");
    // Repainting the adder box removes the digits of an earlier cycle; without it the new ones
    // would be drawn on top of them.
    box(155, 145, 290, 40, LightRed, "BF");
    text8(265, 148, QStringLiteral("Adder."), Yellow, -1);
    box(155, 145, 290, 40, Red, "B");
    box(10, 300, 170, 15, White, "BF");
    text8(10, 300, QStringLiteral("Result of Addition. = ") + valueText(sum), Black);
    wideBar8(250, 165, EightBits(sum), Yellow, -1);
    text8(150, 190, QStringLiteral("3. Add Register A"), Grey);
    text8(165, 200, QStringLiteral("to Accumulator."), Grey);
    if (sum >= 256) text8(232, 165, QStringLiteral("(1)"), Yellow, -1);
}

// Takes both the full sum and the value kept, since they differ on overflow: for 300 the register
// shows the low eight bits with a separate 1, while the contents line says 44.
void Alu::drawStore(int sum, int accumulatorAfter) {
    box(210, 74, 130, 15, Yellow, "BF");
    wideBar8(250, 75, EightBits(sum), Blue, -1);
    text8(130, 100, QStringLiteral("4. Store result in"), Grey);
    text8(145, 110, QStringLiteral("Accumulator."), Grey);
    if (sum > 255) {
        text8(240, 75, QStringLiteral("1"), Red, -1);
        ignoreErrors([] { DrawCommandString(235, 82, QStringLiteral("c4 l20 u40 nf5 g5")); });
        text8(160, 30, QStringLiteral("Overflow."), Red);
    }
    // The line as the page wrote it ends with its binary digits in a wider
    // hand: the whole row is cleared, to the picture's right edge, before
    // the new line goes in.
    float reach = 350;
    // 220 is the row's left edge, so a picture 700 wide with an offset of 50 gives 430. The reach
    // never drops below 350, which also stands if the width can't be read.
    ignoreErrors([&] { reach = std::max(reach, static_cast<float>(Picture1->ScaleWidth()) - DrawXOffset - 220); });
    box(220, 293, reach, 12, White, "BF");
    text8(220, 294,
          QStringLiteral("Accumulator Contents  = Decimal ") + valueText(accumulatorAfter) + QStringLiteral(" or Binary ") +
              EightBits(accumulatorAfter),
          Red);
}

// Runs one step of the cycle: records it in m_stepsTaken, offers the next, then draws. The steps
// depend on their order, as step 4 draws the SumValue that step 3 computed.
void Alu::takeStep(int step) {
    switch (step) {
    case 1:
        // Kept because step 4 overwrites AccumulatorValue; DrawAccumulatorPage needs the starting
        // value to replay the steps.
        m_cycleAccumulator = AccumulatorValue;
        m_stepsTaken = 1;
        offerStep(2);
        // The value buttons stay off until step 4, so both operands are the same when they are
        // loaded, added and stored.
        enableValueButtons(false);
        drawLoadAccumulator(AccumulatorValue);
        break;
    case 2:
        m_stepsTaken = 2;
        offerStep(3);
        drawLoadRegister(RegisterAValue);
        break;
    case 3:
        m_stepsTaken = 3;
        offerStep(4);
        SumValue = static_cast<std::int16_t>(RegisterAValue + AccumulatorValue);
        SumBinary = EightBits(SumValue);
        drawAddition(SumValue);
        break;
    case 4: {
        m_stepsTaken = 4;
        offerStep(1);
        enableValueButtons(true);
        // The low eight bits stay in the accumulator; the ninth is the overflow.
        const int sum = RegisterAValue + AccumulatorValue;
        SumBinary = EightBits(sum);
        // For 200 + 100 the sum is 300, its low eight bits are 00101100 and 44 is stored. From
        // here on AccumulatorValue is the operand of the next cycle.
        AccumulatorValue = static_cast<std::int16_t>(sum >= 256 ? ParseBinary(SumBinary) : sum);
        drawStore(SumValue, AccumulatorValue);
        break;
    }
    default: break;
    }
}

}  // namespace tavimo
