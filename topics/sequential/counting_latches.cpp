// The first three pages of the counting window: a NOR bistable set and reset
// by a changeover switch, the same bistable behind two clocked AND gates, and
// a D type data latch. Pages 0 and 1 keep no state of their own; page 2
// stores the latched level.
#include "library/commandstring.h"
#include "library/components.h"
#include "library/draw.h"
#include "library/gates.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "topics/sequential/counting.h"
#include "topics/sequential/countingdrawing.h"

namespace tavimo {

using namespace countingdraw;

namespace {
bool high(const QString& level) { return level == QLatin1String("1"); }
}  // namespace

// ---- Bistable or Flip Flop. ----------------------------------------------------------

void Counting::DrawBistableSwitchPage() {
    step([&] { setPageCaption(pageTitle(Bistable)); });
    label(220, 15, "+5V", 2);
    hline(170, 30, 100, 0);
    step([] { DrawGateNOR(361, 100); });
    step([] { DrawGateNOR(361, 200); });
    commands(295, 87, "c0 R50 BR120 BD13 R100 L75 D19 M-150,+50 D18 BU75 D19 M+150,50 D19 R75 BL220 BD12 L50");
    ring(570, 100);
    ring(570, 200);
    label(562, 78, "Q", 1, Bold);
    barred(562, 178, "Q", 1, Bold);
    commands(140, 150, "c0 l20 d120 r100");
    step([] { DrawResistorVertical(220, 31, QStringLiteral("1"), 5, 1000); });
    step([] { DrawResistorVertical(220, 130, QStringLiteral("2"), 4, 1000); });
    commands(300, 87, "c0 l130 d45 bd35 d45 r130 l80 u30 bu52 u10 l20 r40");
    label(100, 130, "S1", 4, Bold, 10);
    label(145, 120, "S", 0, Bold);
    label(145, 170, "R", 0, Bold);
    label(220, 105, "+5V", 2);
    step([] { DrawGround(220, 270); });
    junctions({{220, 30}, {220, 87}, {220, 120}, {220, 212}, {490, 100}, {490, 200}});

    // S1 up grounds the reset side's partner: the upper gate's input goes low
    // and the lower gate's input is pulled high, so Q is 1.
    const bool s = high(MainSwitch);
    step([&] { DrawChangeoverSwitch(140, 150, platform::toFlag(s)); });
    step([&] { Trigger(0).setText(s ? QStringLiteral("Reset S1") : QStringLiteral("Set S1")); });
    levelBox(270, 75, !s, 12);
    levelBox(270, 198, s, 12);
    levelBox(510, 85, s, 12);
    levelBox(510, 207, !s, 12);
    levelBox(320, 117, !s, 12);
    levelBox(320, 173, s, 12);
}

// ---- Clocked R,S Flip Flop. --------------------------------------------------------------

void Counting::DrawClockedRSCircuitPage() {
    step([&] { setPageCaption(pageTitle(ClockedRS)); });
    commands(110, 60, "c0 u30 r200");
    label(160, 17, "+5V", 2);
    step([] { DrawGateNOR(407, 113); });
    step([] { DrawGateNOR(407, 213); });
    commands(340, 100, "c0 R50 BR120 BD13 R102 L75 D19 M-150,+50 D18 BU75 D19 M+150,50 D19 Nl20 R75 BL220 BD12 L50");
    label(588, 91, "Q", 1, Bold);
    barred(588, 191, "Q", 1, Bold);
    step([] { DrawGateAND(270, 100); });
    step([] { DrawGateAND(270, 225); });
    commands(170, 87, "c0 R75 BD25 L20 D100 R20 BD25 L75");
    hline(170, 158, 55, 0);
    step([] { DrawResistorVertical(200, 31, QStringLiteral("2"), 8, 0); });
    step([] { DrawResistorVertical(240, 31, QStringLiteral("3"), 8, 0); });
    ring(616, 112);
    ring(615, 213);
    label(155, 188, "S", 8);
    label(155, 245, "R", 8);
    step([] { DrawGround(180, 276); });
    junctions({{200, 30}, {240, 30}, {240, 87}, {110, 158}, {200, 237}, {537, 113}, {537, 213}, {225, 158},
               {140, 276}, {180, 276}});
    label(120, 185, "S1.", 12, Bold, 10);
    step([] { DrawResistorVertical(110, 220, QStringLiteral("1"), 8, 0); });
    commands(110, 80, "c0 d78 nr65 d70 bd48 r30 nu55 r170");
    commands(170, 205, "c0 u118 r30 d150");

    const bool s = high(MainSwitch);
    const bool clock = high(ClockSwitch);
    step([&] { Trigger(1).setText(clock ? QStringLiteral("Release Clock") : QStringLiteral("Clock")); });
    step([&] { Trigger(0).setText(s ? QStringLiteral("Reset S1") : QStringLiteral("Set S1")); });
    levelBox(170, 70, !s, 3);
    levelBox(180, 250, s, 12);
    step([&] { DrawChangeoverSwitch(140, 222, platform::toFlag(s)); });
    bitCell(120, 140, 5, clock);
    step([&] {
        int x = 110;
        DrawPushSwitchVertical(x, 60, platform::toFlag(clock), QString());
    });
    label(115, 65, "Clock.", 4, Bold);

    if (clock) {
        // The AND gates pass the data levels; the bistable follows S1.
        levelBox(345, 85, !s, 4);
        levelBox(345, 231, s, 4);
        if (s) levelBox(510, 100, true, 4);
        else levelBox(510, 95, false, 4);
        levelBox(510, 220, !s, 4);
        levelBox(365, 130, !s, 4);
        levelBox(365, 186, s, 4);
    } else {
        // Without the clock the page cannot know what the bistable holds.
        levelBox(345, 85, false, 4);
        levelBox(345, 233, false, 4);
        label(510, 95, "?", 4, Bold);
        label(510, 220, "?", 4, Bold);
    }
}

// ---- D Type Data Latch. -----------------------------------------------------------------

void Counting::DrawDataLatchPage() {
    step([&] { setPageCaption(pageTitle(DataLatch)); });
    commands(170, 100, "c0 u70 r70 nd77 r120 nd62 r70 nd62 r140");
    step([] { DrawGround(350, 277); });
    label(570, 17, "+5V", 4);
    box(320, 100, 150, 100, 11, "BF");
    box(320, 100, 150, 100, 0, "B");
    label(325, 115, "D", 1, Bold);
    label(345, 170, "CLK", 4, Bold);
    label(340, 105, "CLR", 8, Bold);
    label(417, 105, "PR", 8, Bold);
    label(450, 115, "Q", 12, Bold);
    barred(450, 165, "Q", 12, Bold);
    ring(360, 96, 5);
    ring(430, 96, 5);
    step([] { DrawResistorVertical(170, 220, QStringLiteral("1"), 8, 1000); });
    // The clock line meets CLK with no edge triangle: the latch follows D for
    // as long as the clock is high.
    commands(170, 120, "c0 d60 nr150 d40 bd56 r70 nu140 r330");
    commands(270, 120, "c0 r50 br150 r50");
    ring(524, 120);
    // Ends clear of the push button's knob at every size.
    label(102, 90, "Clock.", 4, Bold);
    label(280, 100, "Data.", 1, Bold);
    label(570, 280, "0V", 4);
    junctions({{240, 30}, {360, 30}, {430, 30}, {240, 276}, {350, 276}, {171, 180}});

    const bool data = high(MainSwitch);
    const bool clock = high(ClockSwitch);
    step([&] { Trigger(0).setText(data ? QStringLiteral("Data Line Low") : QStringLiteral("Data Line High")); });
    step([&] { Trigger(1).setText(clock ? QStringLiteral("Release Clock") : QStringLiteral("Clock")); });
    bitCell(280, 130, 1, data);
    step([&] { DrawChangeoverSwitchMirrored(270, 120, platform::toFlag(data)); });
    step([&] {
        int x = 170;
        DrawPushSwitchVertical(x, 100, platform::toFlag(clock), QString());
    });
    bitCell(180, 140, 1, clock);
    // Level-sensitive: while the clock is held the latch follows the data line.
    if (clock) LatchState = MainSwitch;
    // Until a clock has let a level in, the page cannot know what it holds.
    if (LatchState.isEmpty()) label(530, 98, "?", 1, Bold);
    else levelBox(530, 98, high(LatchState), 1);
}

}  // namespace tavimo
