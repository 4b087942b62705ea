#pragma once
// The topic window "COUNTING": how counters are built from bistables.
//
//   0 Bistable or Flip Flop.     3 Divide-by-Two Counter.
//   1 Clocked R,S Flip Flop.     4 Divide-by-Four Counter.
//   2 D Type Data Latch.         5 4-Bit Binary Counter.
//
// Trigger(0) works the switch of the page (S1, the data line or the clock),
// Trigger(1) the clock push-switch of pages 1 and 2. Every press redraws the
// page.
//
// The last three pages count: a press of the page's button or a choice of the
// page takes one counting step as the page is drawn. On the divide-by-two and
// the 4-bit counter pages, whose clock the page shows, the step is that of a
// rising clock: a choice of the page while its clock already stood high
// takes none. Any other drawing
// (opening the window's first picture, resize, scale, print, copy) shows the
// page as it stands: it is drawn again from the fields the last counting
// drawing started from, so it shows exactly what that drawing showed.
#include "shell/topicwindow.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace tavimo {

class Counting : public TopicWindow {
    Q_OBJECT
public:
    Counting();

    static constexpr std::int16_t Slot = 83;
    static constexpr int SubTopicCount = 6;
    enum Page { Bistable, ClockedRS, DataLatch, DivideByTwo, DivideByFour, FourBitCounter };

    // ---- The window's fields; they live as long as the window ---------------------
    QString MainSwitch;   // S1, the data line, or the clock of pages 3 and 5
    QString ClockSwitch;  // the clock push-switch of pages 1 and 2 ("" never pressed)
    QString LatchState;   // the level the data latch holds ("" none yet)
    std::int16_t DivideByTwoState = 0;  // 1 Q low, 2 Q high, 0 not yet drawn
    std::int16_t DividerPulseCount = 0;
    std::int16_t DividerStage1 = 0;  // -1: the stage's NOT Q high, its LED lit
    std::int16_t DividerStage2 = 0;
    std::int16_t BinaryCount = 0;
    std::int16_t CounterBit1 = 0;
    std::int16_t CounterBit2 = 0;
    std::int16_t CounterBit3 = 0;
    std::int16_t CounterBit4 = 0;

    void Proc_1() override;
    void results() override;
    void Trigger_Click(int index) override;

    // ---- The pages --------------------------------------------------------------------
    void DrawBistableSwitchPage();
    void DrawClockedRSCircuitPage();
    void DrawDataLatchPage();
    void DrawDivideByTwoPage();
    void DrawDivideByFourPage();
    void DrawFourBitCounterPage();
    void DrawDividerFlipFlop(int x, const QString& suffix, int outputColour);
    void DrawCounterStage(int x, const QString& suffix, int outputColour, const std::int16_t& bit);

    static QString pageTitle(int subTopic);
    // "1" becomes "0"; anything else "1".
    static QString toggled(const QString& level) { return level == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"); }

protected:
    void loadWindow() override;
    void restoreDefaults() override;
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    bool triggerAction(int subTopic, int index) override;

private:
    // The counting fields, as a counting drawing found them.
    struct CountState {
        int page;
        std::int16_t divideByTwo, pulseCount, stage1, stage2, binaryCount, bit1, bit2, bit3, bit4;
        bool divideByTwoClock, counterClock;
    };
    CountState countState(int page) const;
    void restore(const CountState& s);

    bool m_loading = false;   // the drawing of the window's load is under way
    bool m_counting = false;  // the next drawing is a press or a choice of page
    bool m_steps = false;     // the drawing under way takes its counting step
    std::optional<CountState> m_drawnFrom;
    // The clock level the divide-by-two page and the 4-bit counter page last
    // showed (low before they are first shown): a page steps only where its
    // clock rises, so a choice of the page while its clock stood high is no
    // pulse.
    bool m_divideByTwoClock = false;
    bool m_counterClock = false;
};

}  // namespace tavimo
