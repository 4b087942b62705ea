#pragma once
// The topic window "LOGIC FAMILIES": one gate built from components in each
// of seven logic families, with the voltages its inputs produce at the
// inputs, at inner nodes and at the output.
//
//   0 DL (Diode Logic).                      4 I²L (Integrated Injection Logic).
//   1 DTL (Diode-Transistor Logic).          5 MOS (Metal Oxide Semiconductor Logic).
//   2 TTL (Transistor-Transistor Logic).     6 CMOS (Complementary MOS).
//   3 ECL (Emitter Coupled Logic).
//
// "Input A" (Trigger(0)) and "Input B" (Trigger(1)) toggle the two inputs.
// Unlike the other logic windows the inputs are not reset when a sub-topic
// is chosen: they keep their states while the window stays loaded, and are
// false again only when it loads anew.
#include "shell/topicwindow.h"

#include <cstdint>

namespace tavimo {

class LogicFamilies : public TopicWindow {
    Q_OBJECT
public:
    LogicFamilies();

    static constexpr std::int16_t Slot = 115;
    static constexpr int SubTopicCount = 7;

    // -1 true, 0 false.
    std::int16_t LevelA = 0;
    std::int16_t LevelB = 0;

    // ---- The pages -----------------------------------------------------------
    void DrawDiodeLogic();
    void DrawDiodeTransistorLogic();
    void DrawTransistorTransistorLogic();
    void DrawEmitterCoupledLogic();
    void DrawIntegratedInjectionLogic();
    void DrawMOSLogic();
    void DrawCMOSLogic();

    // The diode OR gate's rounded switching edges: a rising and a falling
    // edge of 1001 points each, set straight on the picture from x, and the
    // flat top and bottom that join them (y 90 puts them at 266 and 309).
    void DrawStrayCapacitanceEdges(int x, int y);

    // The page title of a sub-topic ("" for a number without a page).
    static QString pageTitle(int subTopic);

protected:
    void loadWindow() override;
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    bool triggerAction(int subTopic, int index) override;

private:
    bool a() const { return LevelA != 0; }
    bool b() const { return LevelB != 0; }
};

}  // namespace tavimo
