#pragma once
// The topic window "COUNTERS": five counters built from flip-flops.
//
//   0 Ripple Counter.            3 Synchronous Up Counter.
//   1 Up/Down Counter.           4 Synchronous Down Counter.
//   2 Divide by 7 Counter.
//
// The clock button starts a pulse: the Timer1 tick (200 ms after the press)
// shows the clock level "1", the Timer2 tick (500 ms later) shows "0" and
// clocks the counter. The count changes only through the student's actions
// (the falling edge of a pulse, "Up/Down", "Reset", "Master Reset", or a
// pulse cut short when the window loses the focus); a redraw of any kind
// only shows the count.
#include "shell/topicwindow.h"

#include <QString>
#include <cstdint>

namespace tavimo {

class Counters : public TopicWindow {
    Q_OBJECT
public:
    Counters();

    static constexpr std::int16_t Slot = 84;
    static constexpr int SubTopicCount = 5;
    enum Page { Ripple, UpDown, DivideBySeven, SyncUp, SyncDown };

    // ---- The window's state (booleans: -1 true, 0 false) ---------------------------
    // A clock pulse waits for its falling edge; the clock button sets it
    // when no pulse is under way.
    std::int16_t ClockPending = 0;
    // Up/down counter: the UP/DOWN input (true counts up).
    std::int16_t ControlInput = -1;
    // The counter's state: 0..15, 0..255 on the up/down counter, 0..6 on the
    // divide-by-seven counter.
    std::int16_t CountValue = 0;
    // Divide-by-seven counter: the D-type output, preset by the count-out and
    // cleared by the next falling edge; 0 when the page is chosen.
    std::int16_t CountOutLatched = 0;

    // ---- The drawings ---------------------------------------------------------------
    void DrawRippleCounter();
    void DrawUpDownCounter();
    void DrawDivideBySevenCounter();
    void DrawSynchronousUpCounter();
    void DrawSynchronousDownCounter();
    void DrawToggleStage(int x, int y);
    void DrawJKStage(int x, int y);
    void DrawResetJKStage(int x, int y);
    void DrawDTypeStage(int x, int y);
    void DrawClockPulseCount();

    // ---- The clock pulse --------------------------------------------------------------
    void Timer1_Timer();
    void Timer2_Timer();

    static QString pageTitle(int subTopic);

    // A drawing while a pulse is pending (a resize, Print or Copy before the
    // falling edge) completes the pulse first: the page shows the count the
    // pulse gives, and its ticks have nothing left to do.
    void results() override;

protected:
    void restoreDefaults() override;
    void setUpSubTopic(int subTopic) override;
    std::int16_t pageXOffset(int subTopic) const override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    bool triggerAction(int subTopic, int index) override;
    void deactivated() override;

private:
    // Clocks the counter of the current sub-topic once if a pulse is pending;
    // the pulse's ticks stop.
    void applyPendingPulse();
    void stopPulse();
    // The clock-level indicator of a sub-topic, drawn by a page or a tick.
    void DrawClockIndicator(int subTopic, bool level, int xOffset);
    void DrawMasterResetNotice();
    // What the last action did, for the drawings to show: the reset input and
    // notice of the up/down counter, the master reset notice and the count box
    // of the divide-by-seven counter.
    bool m_resetShown = false;
    bool m_pulseShown = false;
};

}  // namespace tavimo
