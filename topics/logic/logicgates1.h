#pragma once
// The topic window "LOGIC GATES 1": switches and a lamp as OR and AND, the
// gate functions with switch inputs and pull-down resistors, the inverter,
// and four gate networks to analyse.
//
//   0 Simple OR Logic Function.     6 NOT Gate Function.
//   1 Simple AND Logic Function.    7 Exclusive OR Gate Function.
//   2 AND Gate Function.            8 Equivalent Exclusive OR Circuit.
//   3 OR Gate Function.             9 OR Function from NAND Gates.
//   4 NAND Gate Function.          10 Mixed Logic Analysis 1.
//   5 NOR Gate Function.           11 Logic Analysis 2.
//
// The two inputs (switches S1 and S2, levels A and B) belong to the window:
// Trigger(0) toggles A and Trigger(1) toggles B, and every page works its
// levels out from them whenever it draws.
#include "shell/topicwindow.h"

#include <QString>
#include <cstdint>

namespace tavimo {

class LogicGates1 : public TopicWindow {
    Q_OBJECT
public:
    LogicGates1();

    static constexpr std::int16_t Slot = 79;
    static constexpr int SubTopicCount = 12;

    // -1 logic 1 (switch closed, input high), 0 logic 0.
    std::int16_t LevelA = -1;
    std::int16_t LevelB = 0;

    // ---- The pages -----------------------------------------------------------
    void DrawSimpleOrLogic();
    void DrawSimpleAndLogic();
    void DrawAndGateFunction();
    void DrawOrGateFunction();
    void DrawNandGateFunction();
    void DrawNorGateFunction();
    void DrawNotGateFunction();
    void DrawXorGateFunction();
    void DrawEquivalentXorCircuit();
    void DrawOrFromNandGates();
    void DrawMixedLogicAnalysis1();
    void DrawLogicAnalysis2();

    // What the five gate-function pages change in their one pattern.
    struct GatePage;

protected:
    void restoreDefaults() override;
    void setUpSubTopic(int subTopic) override;
    std::int16_t pageXOffset(int subTopic) const override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    bool triggerAction(int subTopic, int index) override;

private:
    bool a() const { return LevelA != 0; }
    bool b() const { return LevelB != 0; }
    // The captions of the switch pages: what the next press does.
    void setSwitchCaptions();
    void setLogicCaptions();
    void drawGateFunction(const GatePage& page);
};

}  // namespace tavimo
