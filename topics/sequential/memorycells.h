#pragma once
// The topic window "MEMORY CELLS": how a bipolar memory cell works, in four
// pages.
//
//   0 Transistor Switch.           2 Read/Write Sense Amplifier.
//   1 Multi-Emitter Transistor.    3 Bipolar Memory Cell
//
// Pages 0 and 1 redraw whole after each press. Pages 2 and 3 have a fixed
// part and a state part; a press redraws only the state part over its erase
// boxes. Only the read/write button switches between writing and reading:
// every drawing shows the present mode and changes nothing.
#include "platform/colour.h"
#include "shell/topicwindow.h"

#include <QString>
#include <cstdint>

namespace tavimo {

class MemoryCells : public TopicWindow {
    Q_OBJECT
public:
    MemoryCells();

    static constexpr std::int16_t Slot = 99;
    static constexpr int SubTopicCount = 4;
    enum Page { TransistorSwitch, MultiEmitter, SenseAmplifier, BipolarCell };

    // ---- The window's state: -1 true, 0 false -------------------------------------
    // Reset by every choice of page.
    std::int16_t Emitter1High = -1;
    std::int16_t Emitter2High = 0;
    // These live as long as the window. A new window starts writing, with
    // the bit line at 1, Select disabled and the cell holding 0.
    std::int16_t BitLineHigh = -1;
    std::int16_t WriteMode = -1;
    std::int16_t CellSelected = 0;
    std::int16_t StoredBit = 0;

    // ---- The pages ---------------------------------------------------------------
    void DrawTransistorSwitchPage();
    void DrawMultiEmitterPage();
    void DrawSenseAmplifierPage();
    void DrawBipolarCellPage();
    // The state parts of pages 2 and 3.
    void DrawSenseState();
    void DrawSenseWriteState();
    void DrawSenseReadState();
    void DrawBipolarCellState();
    // The bipolar cell after a press: written or read while selected.
    void UpdateCell();

    // A small NAND gate whose output bubble is centred at (x + 20, y).
    void smallNAND(std::int16_t& x, std::int16_t& y);

    static QString pageTitle(int subTopic);
    static std::int16_t toggled(std::int16_t level) { return level == 0 ? -1 : 0; }

protected:
    void restoreDefaults() override;
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    bool triggerAction(int subTopic, int index) override;
};

}  // namespace tavimo
