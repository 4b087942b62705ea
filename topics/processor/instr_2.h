#pragma once
// The topic window "INSTRUCTION SET 2": twelve more instructions of the
// simulated processor, one a page.
//
//   0 CPX   3 INC   6 ROL    9 JMP
//   1 CPY   4 ASL   7 ROR   10 JSR
//   2 DEC   5 LSR   8 BIT   11 NOP
//
// The pages work as those of the instruction set 1 window: the register,
// status and program counter panels, the instruction's card with the memory
// panel, a click on the card to choose the addressing mode, value buttons for
// the operand and the register preloads, and Trigger(0), captioned with the
// mnemonic, to run the instruction. A value entry or an instruction redraws
// only the panels it changes.
//
// The window keeps no state of its own: everything lives in ProcessorState.
// Choosing a page starts the processor afresh, as the first window's pages
// do: registers, flags and memory as the cards' examples need them and the
// program counter at 0.
#include "topics/processor/instructionsetwindow.h"

#include <QString>

namespace tavimo {

class Instr_2 : public InstructionSetWindow {
    Q_OBJECT
public:
    Instr_2();

    static constexpr std::int16_t Slot = 103;
    static constexpr int SubTopicCount = 12;

    // The mnemonic of a page ("CPX" .. "NOP"), empty outside 0..11.
    static QString mnemonicOf(int subTopic);

    // ---- The pages -----------------------------------------------------------
    void DrawCpxPage();
    void DrawCpyPage();
    void DrawDecPage();
    void DrawIncPage();
    void DrawAslPage();
    void DrawLsrPage();
    void DrawRolPage();
    void DrawRorPage();
    void DrawBitPage();
    void DrawJmpPage();
    void DrawJsrPage();
    void DrawNopPage();

    // ---- The instructions, in the addressing mode of the selected card row ---
    void CPXsub();
    void CPYsub();
    void DECsub();
    void INCsub();
    void ASLsub();
    void LSRsub();
    void ROLsub();
    void RORsub();
    void BITsub();
    void JMPsub();
    void JSRsub();
    void NOPsub();

protected:
    void restoreDefaults() override;
    void setUpSubTopic(int subTopic) override;
    void drawPageOf(int subTopic) override;
    void fillNotes(int subTopic) override;
    QString pageMnemonic(int subTopic) const override { return mnemonicOf(subTopic); }
    int hexDigitsOf(int subTopic, long row, int index) const override;
    void readOperand(int subTopic, long row, const QString& entry) override;
    EntryProcedure preloadOf(int subTopic, long row, int index) const override;
    EntryProcedure operandLoadOf(int subTopic, long row) const override;
    void execute(int subTopic) override;
    long instructionLength(int subTopic, long row) const override;
    bool usesMemoryOperand(int subTopic, long row) const override;
    bool needsOperand(int subTopic, long row) const override;

private:
    void drawCardPage(int subTopic);
};

}  // namespace tavimo
