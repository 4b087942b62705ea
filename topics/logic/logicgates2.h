#pragma once
// The topic window "LOGIC GATES 2": the basic gates, each beside its truth
// table with the row of the current inputs highlighted and an equivalent
// circuit below whose levels follow the inputs, and two gate equivalences.
//
//   0 AND Gate.     2 NOT Gate.     4 NOR Gate.              6 Equivalent OR Gate.
//   1 OR Gate.      3 NAND Gate.    5 EXCLUSIVE OR Gate.     7 Equivalent NAND Gate.
//
// The student toggles input A with "Logic A" (Trigger(0)) and input B with
// "Logic B" (Trigger(1)); every press redraws the page. Every level, table
// row and output on a page is worked out from the Boolean function of its
// node whenever the page draws, so none can disagree with the circuit.
#include "shell/topicwindow.h"

#include <QString>

namespace tavimo {

class LogicGates2 : public TopicWindow {
    Q_OBJECT
public:
    LogicGates2();

    static constexpr std::int16_t Slot = 80;
    static constexpr int SubTopicCount = 8;

    // ---- The window's values (restored by every Proc_1) -----------------------
    bool LevelA = true;   // input A
    bool LevelB = false;  // input B

    // ---- The pages -------------------------------------------------------------
    void DrawAndGatePage();
    void DrawOrGatePage();
    void DrawNotGatePage();
    void DrawNandGatePage();
    void DrawNorGatePage();
    void DrawXorGatePage();
    void DrawEquivalentOrPage();
    void DrawEquivalentNandPage();

    // The page title of a sub-topic ("" for a number without a page).
    static QString pageTitle(int subTopic);

protected:
    void restoreDefaults() override;
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    bool triggerAction(int subTopic, int index) override;

private:
    // Every page starts here: the window caption of its title.
    void beginPage(int subTopic);
};

}  // namespace tavimo
