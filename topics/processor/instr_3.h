#pragma once
// The topic window "INSTRUCTION SET 3": the implied and relative instructions
// of the simulated processor.
//
//   0 branches     4 INX    8 push            12 register transfers
//   1 clear flags  5 DEY    9 pull
//   2 BRK          6 INY   10 RTS
//   3 DEX          7 RTI   11 set flags
//
// The group pages show a group card (oddinst) whose rows are the instructions
// of the group; the single-instruction pages show the instruction card with
// one implied row. Trigger(0), captioned with the mnemonic, executes; on the
// branching, clear-flags, BRK and set-flags pages Trigger(1) sets or resets
// the flag the instruction works with, for the demonstration.
//
// Everything the window works on lives in ProcessorState, shared with the
// other processor windows. Drawing a page never changes a flag. Choosing a
// page restores the registers, the flags, the program counter, the sample
// cells, the interrupt frame and the stack pointer below it; the RTS page
// then puts its example's return (to 034Ah) on top of the stack.
#include "shell/topicwindow.h"

#include <QString>
#include <array>

namespace tavimo {

class Instr_3 : public TopicWindow {
    Q_OBJECT
public:
    Instr_3();

    static constexpr std::int16_t Slot = 104;
    static constexpr int SubTopicCount = 13;
    // The address the BRK takes from the interrupt vector FFFEh/FFFFh.
    static constexpr long InterruptVector = 0x1F40;

    // The rows 1..8 of the current card (index 0 is not used).
    std::array<QString, 9> GroupMnemonics;
    std::array<QString, 9> GroupDescriptions;
    std::array<QString, 9> GroupOpcodes;

    // ---- The pages -----------------------------------------------------------
    void DrawBranchingPage();
    void DrawClearFlagsPage();
    void DrawBrkPage();
    void DrawDexPage();
    void DrawInxPage();
    void DrawDeyPage();
    void DrawInyPage();
    void DrawRtiPage();
    void DrawPushPage();
    void DrawPullPage();
    void DrawRtsPage();
    void DrawSetFlagsPage();
    void DrawTransferPage();

    // The group card: draws the rows, marks the selected row, shows its
    // description and value buttons; returns the selected row.
    long oddinst(const std::array<QString, 9>& mnemonics, const std::array<QString, 9>& descriptions,
                 const std::array<QString, 9>& opcodes);
    // The interrupt vector box (FFFEh 40, FFFFh 1F).
    void IntAddr();
    // The strip under the card with the page's example.
    void DrawExampleStrip(int subTopic);

    void Picture1_MouseDown(int button, int shift, double x, double y);
    void SelectButton_Click(int index) override;
    void InputLabel_Change(int index) override;
    std::optional<QString> enteredCaption(int subTopic, int index, const QString& entry, const QString& written) override;

protected:
    void loadWindow() override;
    void restoreDefaults() override;
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    std::optional<QString> valueHeading(int subTopic, int index) override;
    bool triggerAction(int subTopic, int index) override;

private:
    void drawGroupPage(int subTopic);
    void drawSinglePage(int subTopic);
    // Trigger(1): caption for the page and row; `act` also changes the flag.
    void flagButton(int subTopic, bool act);
    void execute(int subTopic);
    void takeEntry(int subTopic, int index, const QString& entry);
    // The RTS page's box names the address RTS goes to, from the stack.
    void showReturnAddress();
    void showCounter();
    // A value box written without running its change event.
    void showInBox(int index, const QString& text);
    // What the box of the value button last clicked showed before the keypad
    // opened: what it shows again when its entry is refused.
    QString m_boxBeforeEntry;
};

}  // namespace tavimo
