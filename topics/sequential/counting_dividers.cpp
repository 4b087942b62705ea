// The last three pages of the counting window: a divide-by-two counter of one
// D flip-flop, a divide-by-four counter of two with their LEDs and table of
// states, and a 4-bit binary counter. Each takes its counting step as it
// draws, but only in a drawing that counts (see counting.h).
#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/components.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/semiconductors.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "topics/sequential/counting.h"
#include "topics/sequential/countingdrawing.h"

namespace tavimo {

using namespace countingdraw;

namespace {

bool high(const QString& level) { return level == QLatin1String("1"); }

void wireOf(int x, int y, const QString& commands) {
    step([&] { DrawCommandString(x, y, commands); });
}

// A square wave from x 75, low on y and high 25 above: `first` units low,
// then `count` stretches of `width` high and low by turns starting high,
// then `last` units at the level the turns reached.
QString trace(int colour, int first, int count, int width, int last) {
    QString s = QStringLiteral("c%1").arg(colour);
    if (first > 0) s += QStringLiteral(" r%1").arg(first);
    bool up = false;
    for (int i = 0; i < count; ++i) {
        up = !up;
        s += up ? QStringLiteral(" u25 r%1").arg(width) : QStringLiteral(" d25 r%1").arg(width);
    }
    if (last > 0) {
        up = !up;
        s += up ? QStringLiteral(" u25 r%1").arg(last) : QStringLiteral(" d25 r%1").arg(last);
    }
    return s;
}

}  // namespace

// ---- The flip-flop blocks ---------------------------------------------------------------

void Counting::DrawDividerFlipFlop(int x, const QString& suffix, int outputColour) {
    commands(x - 10, 30, "c0 nd63 r60 nd63 r40");
    box(x - 40, 100, 120, 100, 3, "BF");
    box(x - 40, 100, 120, 100, 0, "B");
    text(x - 25, 120, QStringLiteral("CLK"), 4, 7, Bold);
    text(x - 35, 170, QStringLiteral("D") + suffix, 12, 7, Bold);
    text(x - 15, 102, QStringLiteral("CLR"), 15, 7, Bold);
    text(x + 37, 102, QStringLiteral("PR"), 15, 7, Bold);
    text(x + 60, 115, QStringLiteral("Q") + suffix, outputColour, 7, Bold);
    text(x + 60, 165, QStringLiteral("Q") + suffix, outputColour, 7, Bold, true);
    ring(x - 10, 96);
    ring(x + 50, 96);
    // The clock lead with its edge triangle: a rising-edge input.
    commands(x - 100, 130, "c0 r60 u5 m+10,+5 m-10,+5 ");
    // NOT Q around under the block to D.
    commands(x - 41, 180, "l30 d29 r181 u29 l30");
}

void Counting::DrawCounterStage(int x, const QString& suffix, int outputColour, const std::int16_t& bit) {
    const OleColor led = bit == -1 ? 12 : 0;
    commands(x, 30, "c0 nd66 r35 nd66 r70");
    box(x - 20, 105, 75, 75, 2, "BF");
    box(x - 20, 105, 75, 75, 0, "B");
    text(x - 10, 139, QStringLiteral("CLK"), 4, 7, Bold);
    text(x - 15, 160, QStringLiteral("D") + suffix, 12, 7, Bold);
    text(x - 10, 106, QStringLiteral("CLR"), 15, 7, Bold);
    text(x + 30, 106, QStringLiteral("PR"), 15, 7, Bold);
    text(x + 35, 121, QStringLiteral("Q") + suffix, outputColour, 7, Bold);
    text(x + 35, 160, QStringLiteral("Q") + suffix, outputColour, 7, Bold, true);
    ring(x, 100);
    ring(x + 36, 100);
    // The clock lead with an inverting circle: the stage takes the falling edge.
    commands(x - 45, 145, "r17 br9 u3 m+6,+3 m-6,+3 ");
    ring(x - 23, 145);
    // NOT Q around under the block to D: each stage toggles.
    commands(x - 20, 170, "c0 l10 d25 r95 u25 l10 ");
    step([&] { DrawLED(x + 75, 233, led, QStringLiteral("LED") + suffix); });
    step([&] { DrawResistorVertical(x + 75, 185, suffix, 8, 1000); });
    // Q to the resistor and its LED.
    commands(x + 75, 250, "c0 u10 bu50 u65 l20");
    // Q also clocks the next stage, 130 units to the right: a falling-edge
    // stage that takes the stage before it as it falls from 1 to 0 counts up.
    if (suffix != QLatin1String("4")) commands(x + 75, 125, "c0 r10 d20 r15");
}

// ---- Divide-by-Two Counter. --------------------------------------------------------------

void Counting::DrawDivideByTwoPage() {
    step([&] { setPageCaption(pageTitle(DivideByTwo)); });
    if (DivideByTwoState == 0) DivideByTwoState = 1;
    label(270, 15, "+5V", 4);
    commands(250, 30, "c0 r250 ");
    DrawDividerFlipFlop(340, QStringLiteral("0"), 10);
    hline(420, 120, 80, 0);
    hline(450, 180, 50, 0);
    ring(504, 120);
    ring(504, 180);
    label(250, 110, "Clock.", 4, Bold);
    step([] { DrawHorizontalDimension(100, 120, 50, 4, QStringLiteral("Input"), 0, -1); });
    step([] { DrawHorizontalDimension(530, 120, 50, 6, QStringLiteral("Clock ") + divided() + QStringLiteral(" 2"), 0, -1); });
    junctions({{450, 180}, {330, 30}, {390, 30}});
    // The timing diagram: ten clock pulses, D and Q0.
    text(10, 230, QStringLiteral("Clock Pulses."), 4, 7, Plain);
    text(10, 259, QStringLiteral("D Input."), 12, 7, Plain);
    text(10, 286, QStringLiteral("Q0 Output."), 6, 7, Plain);
    wireOf(75, 248, trace(4, 50, 19, 25, 0));
    wireOf(75, 278, trace(12, 50, 9, 50, 25));
    wireOf(75, 308, trace(6, 0, 10, 50, 25));

    const bool clock = high(MainSwitch);
    step([&] { Trigger(0).setText(clock ? QStringLiteral("Release Clock") : QStringLiteral("Clock Pulse")); });
    bitCell(220, 115, 4, clock);
    // The rising edge: Q takes D, which is NOT Q. A clock that stood high
    // already (the page chosen again) has no edge.
    if (m_steps) {
        if (clock && !m_divideByTwoClock) {
            DivideByTwoState = static_cast<std::int16_t>(DivideByTwoState + 1);
            if (DivideByTwoState > 2) DivideByTwoState = 1;
        }
        m_divideByTwoClock = clock;
    }
    const bool q = DivideByTwoState == 2;
    levelBox(270, 165, !q, 12);
    levelBox(460, 165, !q, 12);
    levelBox(460, 105, q, 6);
}

// ---- Divide-by-Four Counter. ---------------------------------------------------------------

void Counting::DrawDivideByFourPage() {
    step([&] { setPageCaption(pageTitle(DivideByFour)); });
    int y = 230;
    for (const char* row : {"Count-Q1-BQ1-Q2-BQ2", "1-1-0-0-1", "2-0-1-1-0", "3-1-0-1-0", "4-0-1-0-1", "5-1-0-0-1",
                            "6-0-1-1-0"}) {
        step([&] {
            int x = 20;
            PrintLogicTerms(x, y, QString::fromLatin1(row), 4, 8, Plain);
        });
        y += 12;
    }
    commands(170, 30, "c0 r400");
    commands(144, 180, "c0 r207");
    hline(280, 120, 40, 0);
    ring(324, 120);
    DrawDividerFlipFlop(215, QStringLiteral("1"), 14);
    hline(515, 120, 40, 0);
    ring(559, 120);
    DrawDividerFlipFlop(450, QStringLiteral("2"), 11);
    step([] { DrawLED(350, 250, 0, QStringLiteral("LED1")); });
    step([] { DrawLED(560, 250, 0, QStringLiteral("LED2")); });
    commands(115, 130, "c0 nl22 r60");
    ring(89, 130);
    step([] { DrawResistorVertical(350, 205, QStringLiteral("1"), 9, 1000); });
    commands(350, 205, "u75 r60");
    step([] { DrawResistorVertical(560, 205, QStringLiteral("2"), 9, 1000); });
    commands(560, 180, "c0 r50");
    ring(614, 180);
    label(90, 110, "Clock.", 12, Bold);
    hline(320, 180, 28, 0);
    hline(295, 305, 300, 0);
    junctions({{205, 30}, {265, 30}, {441, 30}, {500, 30}, {325, 180}, {350, 180}, {560, 180}, {560, 209},
               {350, 305}, {560, 305}});

    // The rising edge: stage 1 toggles, and its NOT Q rising clocks stage 2.
    if (m_steps) {
        DividerStage1 = platform::toFlag(DividerStage1 == 0);
        if (DividerStage1 != 0) DividerStage2 = platform::toFlag(DividerStage2 == 0);
    }
    const bool one = DividerStage1 != 0;
    const bool two = DividerStage2 != 0;
    levelBox(300, 105, !one, 0);
    levelBox(300, 165, one, 0);
    if (one) step([] { DrawLED(350, 250, 12, QStringLiteral("LED1")); });
    levelBox(535, 105, !two, 0);
    levelBox(535, 165, two, 0);
    if (two) step([] { DrawLED(560, 250, 12, QStringLiteral("LED2")); });
    step([&] { Trigger(0).setText(QStringLiteral("Clock Pulse")); });

    if (DividerPulseCount == 16) DividerPulseCount = 0;
    if (DividerPulseCount != 0)
        text(85, 60, QStringLiteral("Clock Pulse.   %1").arg(DividerPulseCount), 12, 8, Bold);
    if (m_steps) DividerPulseCount = static_cast<std::int16_t>(DividerPulseCount + 1);
}

// ---- 4-Bit Binary Counter. -----------------------------------------------------------------

void Counting::DrawFourBitCounterPage() {
    step([&] { setPageCaption(pageTitle(FourBitCounter)); });
    commands(90, 30, "c0 r450");
    auto stages = [this] {
        DrawCounterStage(140, QStringLiteral("1"), 14, CounterBit1);
        DrawCounterStage(270, QStringLiteral("2"), 10, CounterBit2);
        DrawCounterStage(400, QStringLiteral("3"), 11, CounterBit3);
        DrawCounterStage(530, QStringLiteral("4"), 12, CounterBit4);
    };
    auto cells = [this] {
        bitCell(204, 95, 4, CounterBit1 != 0);
        bitCell(334, 95, 4, CounterBit2 != 0);
        bitCell(464, 95, 4, CounterBit3 != 0);
        bitCell(594, 95, 4, CounterBit4 != 0);
    };
    stages();
    // Clear of the first stage's box at every Scale Up step.
    label(76, 105, "Clock.", 9, Bold);
    hline(90, 288, 550, 0);
    const QString open = QStringLiteral("( ") + divided();
    text(205, 290, open + QStringLiteral(" 2)"), 0, 8, Plain);
    text(335, 290, open + QStringLiteral(" 4)"), 0, 8, Plain);
    text(465, 290, open + QStringLiteral(" 8)"), 0, 8, Plain);
    text(595, 290, open + QStringLiteral(" 16)"), 0, 8, Plain);
    label(205, 303, "BIT 1", 0);
    label(335, 303, "BIT 2", 0);
    label(465, 303, "BIT 3", 0);
    label(595, 303, "BIT 4", 0);
    junctions({{140, 30}, {175, 30}, {270, 30}, {305, 30}, {400, 30}, {531, 30}, {435, 30}, {565, 30},
               {215, 125}, {345, 125}, {475, 125}, {215, 288}, {345, 288}, {475, 288}, {605, 288}});
    cells();

    if (BinaryCount > 15) BinaryCount = 0;
    const bool clock = high(MainSwitch);
    if (clock) {
        // The clock high: the count runs one ahead of the outputs. It rose
        // unless it stood high already (the page chosen again).
        commands(80, 230, "c9 r15 u25 d10");
        step([] { DrawArrowUp(95, 215, 9, 7); });
        if (m_steps && !m_counterClock) BinaryCount = static_cast<std::int16_t>(BinaryCount + 1);
        step([&] { Trigger(0).setText(QStringLiteral("Clock")); });
    } else {
        commands(80, 230, "c9 r15 u25 r15 d25 u15");
        step([] { DrawArrowDown(110, 220, 9, 7); });
        step([&] { Trigger(0).setText(QStringLiteral("Release Clock")); });
    }
    if (m_steps) m_counterClock = clock;
    bitCell(80, 130, 9, clock);
    step([&] { text(80, 233, QStringLiteral("Clock Pulse.") + FormatValue(static_cast<double>(BinaryCount), 0), 9, 8, Bold); });
    if (!clock) {
        // The falling edge: the outputs take the count.
        CounterBit1 = platform::toFlag((BinaryCount & 1) != 0);
        CounterBit2 = platform::toFlag((BinaryCount & 2) != 0);
        CounterBit3 = platform::toFlag((BinaryCount & 4) != 0);
        CounterBit4 = platform::toFlag((BinaryCount & 8) != 0);
        stages();
        cells();
    }
}

}  // namespace tavimo
