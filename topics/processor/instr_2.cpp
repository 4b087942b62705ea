#include "topics/processor/instr_2.h"

#include "platform/runtimeerror.h"
#include "topics/processor/operandentry.h"
#include "topics/processor/processorpanels.h"
#include "topics/processor/processorstate.h"

namespace tavimo {

using platform::ignoreErrors;

namespace {

enum Page { CPX, CPY, DEC, INC, ASL, LSR, ROL, ROR, BIT, JMP, JSR, NOP };

bool isShiftPage(int page) { return page >= ASL && page <= ROR; }
bool isMemoryStepPage(int page) { return page >= DEC && page <= ROR; }

// The indirect address of the JMP page: four digits, the pointer's first
// cell (the program counter does not move). A pointer past memory is refused
// like any address, rather than leaving a jump that cannot read it.
void readIndirectJumpAddress(const QString& entry) { ReadJumpPointer(entry); }

// The operand of the selected row (value button 0).
void readOperandOfPage(int page, long row, const QString& entry) {
    switch (row) {
    case 1:
        ReadAbsoluteAddress(entry);
        DrawMemoryWindow();
        break;
    case 2:
        if (page == JMP) ignoreErrors([&] { readIndirectJumpAddress(entry); });
        else ignoreErrors([&] { ReadZeroPageAddress(entry); });
        DrawMemoryWindow();
        break;
    case 3: ReadImmediateOperand(entry); break;
    case 4: ReadAbsoluteXAddress(entry); break;
    case 5:
        if (isShiftPage(page)) LoadAccumulatorFromInput(entry);
        else ReadAbsoluteYAddress(entry);
        break;
    case 6: ReadIndexedIndirectAddress(entry); break;
    case 7: ReadIndirectIndexedAddress(entry); break;
    case 8: ReadZeroPageXAddress(entry); break;
    default: break;
    }
}

using EntryProcedure = void (*)(const QString&);

// The register preload of value button 1 ("LDX data", "LDX ??h" ...).
EntryProcedure secondButtonProcedure(int page, long row) {
    if (row >= 1 && row <= 3) {
        if (page == CPX) return LoadXFromInput;
        if (page == CPY) return LoadYFromInput;
        if (page == BIT) return LoadAccumulatorFromInput;
        return nullptr;
    }
    if ((row == 4 || row == 6 || row == 8) && isMemoryStepPage(page)) return LoadXFromInput;
    return nullptr;
}

}  // namespace

Instr_2::Instr_2() : InstructionSetWindow(QStringLiteral("Instr_2"), Slot, QStringLiteral("INSTRUCTION SET 2")) {}

void Instr_2::restoreDefaults() { writeInstructionStartState(); }

void Instr_2::setUpSubTopic(int subTopic) {
    InstructionSetWindow::setUpSubTopic(subTopic);
    // The JSR page starts with an empty stack; its drawings keep what JSR pushed.
    if (subTopic == JSR) ProcessorState.StackPointer = 0x1FF;
}

int Instr_2::hexDigitsOf(int subTopic, long row, int index) const {
    int digits = 2;
    if (index == 0 && (row == 1 || row == 4 || row == 5)) digits = 4;
    // The accumulator value of a shift page's row 5.
    if (index == 0 && row == 5 && isShiftPage(subTopic)) digits = 2;
    // The indirect address of the JMP page.
    if (index == 0 && row == 2 && subTopic == JMP) digits = 4;
    if (index == 3) digits = 4;
    return digits;
}


void Instr_2::readOperand(int subTopic, long row, const QString& entry) {
    readOperandOfPage(subTopic, row, entry);
}

Instr_2::EntryProcedure Instr_2::preloadOf(int subTopic, long row, int index) const {
    // Button 2 is never shown on this window's cards.
    return index == 1 ? secondButtonProcedure(subTopic, row) : nullptr;
}

// A shift page's accumulator row loads A through its first value button.
Instr_2::EntryProcedure Instr_2::operandLoadOf(int subTopic, long row) const {
    return row == 5 && isShiftPage(subTopic) ? LoadAccumulatorFromInput : nullptr;
}

long Instr_2::instructionLength(int subTopic, long row) const {
    // NOP and the accumulator shifts are one byte and move the counter themselves.
    if (subTopic == NOP || (row == 5 && isShiftPage(subTopic))) return 0;
    // JMP (addr) names its pointer with two bytes.
    if (subTopic == JMP && row == 2) return 3;
    return InstructionSetWindow::instructionLength(subTopic, row);
}

bool Instr_2::needsOperand(int subTopic, long row) const {
    // NOP and the accumulator shifts have no operand.
    return subTopic != NOP && !(row == 5 && isShiftPage(subTopic));
}

bool Instr_2::usesMemoryOperand(int subTopic, long row) const {
    // JMP and JSR to an address go there; JMP (addr) reads its pointer.
    if (subTopic == JSR || (subTopic == JMP && row == 1)) return false;
    return InstructionSetWindow::usesMemoryOperand(subTopic, row);
}

void Instr_2::execute(int subTopic) {
    using Executor = void (Instr_2::*)();
    static constexpr Executor executors[SubTopicCount] = {
        &Instr_2::CPXsub, &Instr_2::CPYsub, &Instr_2::DECsub, &Instr_2::INCsub, &Instr_2::ASLsub, &Instr_2::LSRsub,
        &Instr_2::ROLsub, &Instr_2::RORsub, &Instr_2::BITsub, &Instr_2::JMPsub, &Instr_2::JSRsub, &Instr_2::NOPsub,
    };
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    // The entry is read once into a local: called in place from the table, its
    // index is read twice, and the sanitizer build then takes it for unset.
    const Executor chosen = executors[subTopic];
    (this->*chosen)();
}

}  // namespace tavimo
