#pragma once
// The topic window "INSTRUCTION SET 1": twelve instructions of the simulated
// processor, one a page.
//
//   0 LDA   3 AND   6 CMP    9 LDY
//   1 STA   4 ORA   7 SBC   10 STX
//   2 ADC   5 EOR   8 LDX   11 STY
//
// Every page shows the register, status and program counter panels and the
// instruction's card with the memory panel. The student clicks a row of the
// card to choose the addressing mode, enters the operand and register preloads
// through the value buttons the card shows, may move the memory cursor
// ("Select Addr.") and write the cell there ("Addr. Contents"), and runs the
// instruction with Trigger(0), captioned with the mnemonic. A value entry or
// an instruction redraws only the panels it changes.
//
// The window keeps no state of its own: everything lives in ProcessorState,
// shared with the other processor windows. Choosing a page puts the processor
// back to this window's start state.
#include "topics/processor/instructionsetwindow.h"

#include <QString>

namespace tavimo {

class Instr_1 : public InstructionSetWindow {
    Q_OBJECT
public:
    Instr_1();

    static constexpr std::int16_t Slot = 102;
    static constexpr int SubTopicCount = 12;

    // The mnemonic of a page ("LDA" .. "STY"), empty outside 0..11.
    static QString mnemonicOf(int subTopic);

    // ---- The pages -----------------------------------------------------------
    void DrawLdaPage();
    void DrawStaPage();
    void DrawAdcPage();
    void DrawAndPage();
    void DrawOraPage();
    void DrawEorPage();
    void DrawCmpPage();
    void DrawSbcPage();
    void DrawLdxPage();
    void DrawLdyPage();
    void DrawStxPage();
    void DrawStyPage();

    // ---- The instructions, in the addressing mode of the selected card row ---
    void LDAsub();
    void STAsub();
    void ADCsub();
    void ANDsub();
    void ORAsub();
    void EORsub();
    void CMPsub();
    void SBCsub();
    void LDXsub();
    void LDYsub();
    void STXsub();
    void STYsub();
    // The accumulator text combined with an operand text (empty: the cell at
    // EffectiveAddress, whose text it then takes); Z and N follow the result.
    // Nothing is drawn. False when the memory operand lies outside memory.
    static bool ANDcalc(QString& accumulator, QString& operand);
    static bool ORcalc(QString& accumulator, QString& operand);
    static bool EORcalc(QString& accumulator, QString& operand);

protected:
    void restoreDefaults() override;
    void drawPageOf(int subTopic) override;
    void fillNotes(int subTopic) override;
    QString pageMnemonic(int subTopic) const override { return mnemonicOf(subTopic); }
    int hexDigitsOf(int subTopic, long row, int index) const override;
    void readOperand(int subTopic, long row, const QString& entry) override;
    EntryProcedure preloadOf(int subTopic, long row, int index) const override;
    void execute(int subTopic) override;

private:
    void drawCardPage(int subTopic);
};

}  // namespace tavimo
