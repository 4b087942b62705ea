#pragma once
// The topic window "MICROPROCESSOR TIMING": where a micro-computer gets its
// clock and its reset.
//
//   0 Microprocessor Clock.          a 2 MHz crystal oscillator divided to
//                                    1 MHz by a flip-flop, drawn as two
//                                    waveforms that grow one step a second
//   1 Microprocessor Reset Circuit.  switch S1 and a capacitor before two
//                                    Schmitt-trigger inverters; Trigger(0)
//                                    opens and closes the switch. The first
//                                    inverter gives Reset, the second
//                                    Reset-bar: a charged capacitor gives
//                                    Reset 0 and Reset-bar 1, a closed S1
//                                    Reset 1 and Reset-bar 0
//
// Timer1 and Timer2 (1000 ms) run while the window is active and hand over to
// each other; only the clock page draws on their ticks. The ticks move the
// animation's state on (the chain levels, the strip of cycles, the divider);
// every drawing of the page shows that state and changes none of it.
#include "platform/classic.h"
#include "platform/timer.h"
#include "shell/topicwindow.h"

#include <QString>

namespace tavimo {

class MicroTiming : public TopicWindow {
    Q_OBJECT
public:
    MicroTiming();

    static constexpr std::int16_t Slot = 97;
    static constexpr int SubTopicCount = 2;

    // ---- Kept for the life of the window ------------------------------------------
    int WaveX = 0;                    // x of the last 2 MHz cycle drawn
    platform::Flag DividerState = 0;  // the divide-by-2 flip-flop
    // The oscillator's inverter levels as the last tick left them: "1 0 1"
    // (true) as the page is chosen and after each clock step, "0 1 0" after
    // a Timer1 tick.
    bool ChainFirstHigh = true;
    // S1: -1 open (charging), 0 closed (discharging). Open in a new window;
    // only the Reset/Set button operates it.
    platform::Flag SwitchOpen = -1;

    platform::Timer* Timer1;
    platform::Timer* Timer2;

    // ---- The pages ---------------------------------------------------------------
    void DrawClockPage();
    void DrawResetPage();
    // One clock step: a 2 MHz cycle and half a 1 MHz cycle more.
    void ClockStep();
    // Operates S1 and draws the capacitor's curves and the levels.
    void ResetSetAction();
    // Draws S1 as it stands with the capacitor's curves, the levels and the
    // button's caption ("Reset" while S1 is open, "Set" while it is closed).
    void DrawSwitchState();
    // Switch `name` with its blade open (state not 0) or closed.
    void DrawSwitch(int x, int y, platform::Flag state, const QString& name);

    void Timer1_Timer();
    void Timer2_Timer();

    // The capacitor curves as plotted: t from 0 to 1.6 in single-precision
    // steps of 0.01, y in drawing units before the y scale.
    static double chargeY(float t);
    static double dischargeY(float t);

    static QString pageTitle(int subTopic);

protected:
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    bool triggerAction(int subTopic, int index) override;
    void activated() override;
    void deactivated() override;

private:
    void setTimers(bool on);
    // Every timer tick starts here: Picture1 current, the page's drawing
    // values; the tick puts back the values it found when it ends.
    void beginTick();
    // The levels of the three inverters of the oscillator.
    void showChainLevels(bool first);
    // The waveform strip as the clock steps have filled it: the lead-ins and
    // labels, every cycle from the strip's start to WaveX, the divider's Q.
    void drawWaveStrip();
    void drawStripLeadIns();
    // The 2 MHz cycle at x and the half 1 MHz cycle under it, rising or falling.
    void drawCycle(int x, bool rising);
    // The divider's outputs: Q and Q-bar.
    void drawDividerLevels(bool q);
};

}  // namespace tavimo
