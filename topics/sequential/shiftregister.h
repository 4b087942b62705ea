#pragma once
// The topic window "SHIFT REGISTERS": four-stage registers of D-type
// flip-flops.
//
//   0 Right Shift Register.   1 Left Shift Register.
//   2 Parallel Load Shift Register.
//
// The student types the word ("8 bit word", a binary number) and gives clock
// pulses with "Clock Pulse": the Timer1 tick (200 ms after the press) shows
// the clock level "1", the Timer2 tick (500 ms later) shows "0", counts the
// pulse and redraws. The stages take the falling edge: a drawing between the
// two ticks shows the clock at 1 and the stages as they were, and a pulse
// whose rising edge has shown when the window loses the focus ends with its
// falling edge there. The drawings hold no register of their own: they derive
// the four stages, the data line and the stream from the word and the number
// of pulses every time they run, so any redraw shows the same state.
#include "shell/topicwindow.h"

#include <QString>
#include <array>
#include <cstdint>

namespace tavimo {

class ShiftRegister : public TopicWindow {
    Q_OBJECT
public:
    ShiftRegister();

    static constexpr std::int16_t Slot = 85;
    static constexpr int SubTopicCount = 3;
    enum Page { RightShift, LeftShift, ParallelLoad };

    // The largest words the value button takes, as binary digits.
    static constexpr double SerialLimit = 11111111;
    static constexpr double ParallelLimit = 1111;
    // The pulse count is a 16-bit field: it holds at its largest value.
    static constexpr std::int16_t MaxClockCount = 32767;

    // ---- The window's state -----------------------------------------------------------
    // Clock pulses given since the sub-topic was chosen or a word was entered.
    std::int16_t ClockCount = 0;
    // The words, held as numbers whose decimal digits are the bits
    // (11101011 stands for 1110 1011): the serial word of the two shift
    // registers and the four-bit word of the parallel-load register.
    double SerialWord = 11101011;
    double ParallelWord = 1101;

    // ---- What the drawings derive from the state -----------------------------------------
    // Bit k (0 the least significant) of a word held as binary digits; a bit
    // beyond the word reads 0.
    static bool wordBit(double word, int k);
    // The outputs Q0..Q3 after `pulses` clock pulses.
    static std::array<bool, 4> rightShiftStages(double word, int pulses);
    static std::array<bool, 4> leftShiftStages(double word, int pulses);
    static std::array<bool, 4> parallelLoadStages(double word, int pulses);
    // The level on a shift register's data line: the bit the next pulse
    // clocks into the first stage.
    static bool dataLineLevel(double word, int pulses);

    // ---- The drawings -----------------------------------------------------------------
    void DrawRightShiftRegister();
    void DrawLeftShiftRegister();
    void DrawParallelLoadRegister();
    void DrawShiftStage(int x, int y);
    void DrawLoadGate(int x, int y);

    // ---- The clock pulse --------------------------------------------------------------
    void Timer1_Timer();
    void Timer2_Timer();

    static QString pageTitle(int subTopic);

protected:
    void restoreDefaults() override;
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    std::optional<QString> valueHeading(int subTopic, int index) override;
    void takeEnteredValue(int subTopic, int index) override;
    std::function<void()> keptEntryState(int subTopic) override;
    bool triggerAction(int subTopic, int index) override;
    void deactivated() override;

private:
    // The clock is high: the rising edge of a pulse has been drawn and its
    // falling edge has not. A drawing in between shows the clock at 1.
    bool m_clockHigh = false;
    // Ends a pulse under way, uncounted.
    void stopPulse();
    // The clock-level indicator at the level the clock stands.
    void drawClockLevel();
    // What the three drawings share: stages, clock bus, clock indicator.
    void drawCommonParts();
    // The count line under the clock bus.
    void drawCountLine();
    // The incoming data stream of the shift drawings in their stream colour.
    void drawDataStream(int streamColour);
};

}  // namespace tavimo
