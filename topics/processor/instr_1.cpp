/*
 * Ties the value buttons and the trigger of twelve instruction pages to the routines that do the
 * work. The page and the selected card row together choose how an entry is read: button 0 supplies
 * the operand, buttons 1 and 2 preload registers. The trigger then runs the page's instruction
 * through a table of member functions. The choices are made afresh on each call from the page and
 * row passed in, and nothing is stored in the window itself.
 */
#include "topics/processor/instr_1.h"

#include "topics/processor/operandentry.h"
#include "topics/processor/processorpanels.h"
#include "topics/processor/processorstate.h"

namespace tavimo {

namespace {

// The order is the page number, so it must stay in step with the executor table in execute().
enum Page { LDA, STA, ADC, AND, ORA, EOR, CMP, SBC, LDX, LDY, STX, STY };

// Relies on ADC to SBC being adjacent, pages 2 to 7.
bool isArithmeticPage(int page) { return page >= ADC && page <= SBC; }

using EntryProcedure = void (*)(const QString&);

// The operand of the selected row (value button 0).
void readOperandOfPage(int page, long row, const QString& entry) {
    switch (row) {
    case 1:
        ReadAbsoluteAddress(entry);
        DrawMemoryWindow();
        break;
    case 2:
        ReadZeroPageAddress(entry);
        DrawMemoryWindow();
        break;
    case 3: ReadImmediateOperand(entry); break;
    case 4: ReadAbsoluteXAddress(entry); break;
    case 5: ReadAbsoluteYAddress(entry); break;
    case 6: ReadIndexedIndirectAddress(entry); break;
    case 7: ReadIndirectIndexedAddress(entry); break;
    case 8:
        // LDX and STX index their zero page mode with Y.
        if (page == LDX || page == STX) ReadZeroPageYAddress(entry);
        else ReadZeroPageXAddress(entry);
        break;
    default: break;
    }
}

// The register preload of value button 1 ("LDA data", "LDX ??h" ...).
EntryProcedure secondButtonProcedure(int page, long row) {
    // A null result means the button has no preload in that row. Arithmetic pages load the
    // accumulator here in rows 1 to 8, which leaves the index register to button 2.
    switch (row) {
    case 1:
    case 2:
    case 3:
        if (page == STX) return LoadXFromInput;
        if (page == STY) return LoadYFromInput;
        return LoadAccumulatorFromInput;
    case 4:
    case 6:
    case 8:
        if (isArithmeticPage(page)) return LoadAccumulatorFromInput;
        // LDX overwrites X, so its zero page row is indexed by Y.
        if (page == LDX) return row == 8 ? LoadYFromInput : nullptr;
        if (page == STY) return LoadYFromInput;
        return LoadXFromInput;
    case 5:
    case 7:
        if (isArithmeticPage(page)) return LoadAccumulatorFromInput;
        if (page == LDA || page == STA || page == LDX) return LoadYFromInput;
        return nullptr;
    default: return nullptr;
    }
}

// The index preload of value button 2.
EntryProcedure thirdButtonProcedure(int page, long row) {
    const bool indexedByY = row == 5 || row == 7;
    const bool indexedByX = row == 4 || row == 6 || row == 8;
    if (isArithmeticPage(page)) {
        if (indexedByY) return LoadYFromInput;
        if (indexedByX) return LoadXFromInput;
    }
    // A store needs both its data and its index. In row 8, STX takes X from button 1 and Y from
    // here; STY takes them the other way round.
    if (indexedByX && page == STX) return LoadYFromInput;
    if (indexedByX && page == STY) return LoadXFromInput;
    return nullptr;
}

}  // namespace

Instr_1::Instr_1() : InstructionSetWindow(QStringLiteral("Instr_1"), Slot, QStringLiteral("INSTRUCTION SET 1")) {}

void Instr_1::restoreDefaults() { writeInstructionStartState(); }

int Instr_1::hexDigitsOf(int /*subTopic*/, long row, int index) const {
    // Row 4 gives button 0 four digits for a full base address, while row 6 gives it two for a
    // zero page byte. Button 3 takes four whatever the row.
    const bool wordOperand = (index == 0 && (row == 1 || row == 4 || row == 5)) || index == 3;
    return wordOperand ? 4 : 2;
}


void Instr_1::readOperand(int subTopic, long row, const QString& entry) {
    readOperandOfPage(subTopic, row, entry);
}

Instr_1::EntryProcedure Instr_1::preloadOf(int subTopic, long row, int index) const {
    // An index other than 1 is treated as button 2.
    return index == 1 ? secondButtonProcedure(subTopic, row) : thirdButtonProcedure(subTopic, row);
}

void Instr_1::execute(int subTopic) {
    using Executor = void (Instr_1::*)();
    static constexpr Executor executors[SubTopicCount] = {
        &Instr_1::LDAsub, &Instr_1::STAsub, &Instr_1::ADCsub, &Instr_1::ANDsub, &Instr_1::ORAsub, &Instr_1::EORsub,
        &Instr_1::CMPsub, &Instr_1::SBCsub, &Instr_1::LDXsub, &Instr_1::LDYsub, &Instr_1::STXsub, &Instr_1::STYsub,
    };
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    // The entry is read once into a local: called in place from the table, its
    // index is read twice, and the sanitizer build then takes it for unset.
    const Executor chosen = executors[subTopic];
    (this->*chosen)();
}

}  // namespace tavimo
