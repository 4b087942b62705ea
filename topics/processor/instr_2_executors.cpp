// The instructions of the instruction set 2 window. Each runs in the
// addressing mode of the selected card row, on the operand and effective
// address that the value entries prepared (the program counter was advanced
// then), sets the flags its 6502 instruction sets, and redraws the panels it
// changed. An instruction whose memory operand lies outside memory changes
// nothing.
#include "topics/processor/instr_2.h"

#include "topics/processor/instructionsteps.h"
#include "topics/processor/operandentry.h"
#include "topics/processor/processorpanels.h"
#include "topics/processor/processorstate.h"

namespace tavimo {

namespace {

ProcessorRecord& state() { return ProcessorState; }

constexpr long ImmediateRow = 3;
constexpr long AccumulatorRow = 5;

bool rowIsOneOf(std::initializer_list<long> rows) {
    for (long row : rows)
        if (state().AddressingMode == row) return true;
    return false;
}

// CPX, CPY: absolute and zero page compare with the cell at EffectiveAddress,
// immediate with the data byte; the register and memory keep their values.
void compareWith(const QString& registerText) {
    if (rowIsOneOf({1, 2})) CompareRegister(registerText, QString());
    else if (state().AddressingMode == ImmediateRow)
        CompareRegister(registerText, byteOperandText(state().OperandText));
    DrawMemoryWindow();
}

// DEC and INC work on memory: absolute, zero page, absolute,X, zero page,X.
bool memoryStepRow() { return rowIsOneOf({1, 2, 4, 8}); }

// The shifts and rotates: the accumulator in row 5, else the memory rows of
// INC and DEC.
void shift(ShiftOperation operation) {
    const bool accumulatorForm = state().AddressingMode == AccumulatorRow;
    if (accumulatorForm || memoryStepRow()) ExecuteShift(operation, accumulatorForm);
}

}  // namespace

void Instr_2::CPXsub() { compareWith(state().RegisterX); }
void Instr_2::CPYsub() { compareWith(state().RegisterY); }

void Instr_2::DECsub() {
    if (memoryStepRow()) DecrementMemory();
}

void Instr_2::INCsub() {
    if (memoryStepRow()) IncrementMemory();
}

void Instr_2::ASLsub() { shift(ShiftOperation::ShiftLeft); }
void Instr_2::LSRsub() { shift(ShiftOperation::ShiftRight); }
void Instr_2::ROLsub() { shift(ShiftOperation::RotateLeft); }
void Instr_2::RORsub() { shift(ShiftOperation::RotateRight); }

void Instr_2::BITsub() {
    if (!rowIsOneOf({1, 2}) || !ProcessorMemoryCells::contains(state().EffectiveAddress)) return;
    DrawMemoryWindow();
    ExecuteBitTest();
}

void Instr_2::JMPsub() {
    if (rowIsOneOf({1, 2})) ExecuteJump(state().AddressingMode == 2);
}

void Instr_2::JSRsub() {
    if (state().AddressingMode != 1) return;
    ExecuteJumpToSubroutine();
    // The memory panel's last row shows below the stack panel: the whole
    // panel is drawn again from the cells the push wrote, the stack over it.
    DrawMemoryWindow();
    DrawStack();
}

void Instr_2::NOPsub() { ExecuteNoOperation(); }

}  // namespace tavimo
