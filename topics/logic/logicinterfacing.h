#pragma once
// The topic window "LOGIC INTERFACING": a logic output joined to a transistor
// stage or to a gate of another family, on four circuit pages.
//
//   0 Logic Buffer Stage.             2 CMOS to TTL Logic Interface.
//   1 Bipolar Transistor Driver.      3 Clock Pulse Generator.
//
// Trigger(0) toggles InputA and Trigger(1) InputB; what they stand for
// differs from page to page. The picture's left edge is at x = -70, so every
// drawing stands 70 units further right than in other windows.
#include "shell/topicwindow.h"

#include <QString>

namespace tavimo {

class LogicInterfacing : public TopicWindow {
    Q_OBJECT
public:
    LogicInterfacing();

    static constexpr std::int16_t Slot = 86;
    static constexpr int SubTopicCount = 4;
    static constexpr double PictureLeft = -70;

    QString InputA = QStringLiteral("1");
    QString InputB = QStringLiteral("0");

    void DrawLogicBufferStage();
    void DrawBipolarTransistorDriver();
    void DrawCmosToTtlInterface();
    void DrawClockPulseGenerator();

    // The values the pages compute from the two states.
    double inputVoltage() const;        // page 2: 15 or 3 volts
    double timingResistance() const;    // page 3: R1 in ohms
    double timingCapacitance() const;   // page 3: C1 in farads
    // page 3: C1 swings between the Schmitt input's two thresholds, charging
    // towards the supply and discharging towards 0V, so a cycle lasts
    // k x R1 x C1 with k = ln((V - lower) / (V - upper)) + ln(upper / lower).
    static constexpr double ClockSupplyVolts = 5;
    static constexpr double ClockUpperVolts = 2.9;
    static constexpr double ClockLowerVolts = 1.9;
    static double clockPeriodFactor();        // k itself
    static QString clockPeriodFactorText();   // k as the page writes it, "0.8123"
    double clockFrequency() const;            // 1 / (k x R1 x C1), k as written

protected:
    void loadWindow() override;
    void restoreDefaults() override;
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    bool triggerAction(int subTopic, int index) override;
};

}  // namespace tavimo
