#pragma once
// The topic window "OSCILLATORS": oscillator circuits with their waveforms
// and worked calculations.
//
//   0 Positive Feedback.            1 RF Variable Frequency Oscillator.
//   2 Phase Shift Oscillator.       3 Wien Bridge Oscillator.
//   4 Astable Multivibrator.        5 Unijunction Transistor.
//   6 UJT Oscillator.
//
// The values are set when the window loads and kept while it is open (the UJT
// oscillator alone starts again from its own values), so R and C are shared by
// the phase-shift, Wien bridge and UJT oscillator pages. No contents position
// opens it: the main window's "More Topics" menu does.
#include "platform/timer.h"
#include "shell/topicwindow.h"

namespace tavimo {

class Oscillators : public TopicWindow {
    Q_OBJECT
public:
    Oscillators();

    static constexpr std::int16_t Slot = 29;
    static constexpr int SubTopicCount = 7;
    static const char* const PageTitles[SubTopicCount];

    // ---- The window's values (base SI units; set when the window loads) ----
    std::int16_t WienFrequencyMode = 0;  // 0 R and C, -1 Vin and F
    float AmplifierGain = 5;
    float InputVoltage = 0.2f;
    float FeedbackPercent = 2.5f;
    float InductorL1 = 0.25f;
    float CapacitanceC = 1e-7f;
    float ResistanceR = 2500;
    float SourceVoltage = 5;
    float FrequencyF = 1000;
    float AstableR1 = 10000, AstableC1 = 1e-6f, AstableR2 = 25000, AstableC2 = 1e-5f;
    std::int16_t WaveX1 = 0, WaveX2 = 0, TransistorState = 0;

    // The astable animation's clocks (200 ms and 500 ms), running only on
    // sub-topic 4 while the window is active.
    platform::Timer* Timer1;
    platform::Timer* Timer2;

    void DrawPositiveFeedback();
    void DrawRfOscillator();
    void DrawPhaseShiftOscillator();

protected:
    void loadWindow() override;
    void restoreDefaults() override;
    bool offersCalculations(int subTopic) const override;
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    std::optional<QString> valueHeading(int subTopic, int index) override;
    void takeEnteredValue(int subTopic, int index) override;
    bool triggerAction(int subTopic, int index) override;
    void activated() override;
    void deactivated() override;

private:
    struct ValueButton {
        const char* caption;
        float* value;
        QString (*format)(float);
        const char* heading;
    };
    std::vector<ValueButton> buttonsOf(int subTopic);
    void setTimers(bool on);
};

}  // namespace tavimo
