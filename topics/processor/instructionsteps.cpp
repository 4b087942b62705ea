/*
 * Executes the simulated processor's instructions on the one shared record that state() returns,
 * where registers are hexadecimal texts and the arithmetic is done on ints. A typical step fetches
 * its operand, computes a result masked to a byte, writes it back as text, then sets flags and
 * redraws. The fetch comes first because a result of -1 ends the step before anything has changed.
 * The selected row, effective address and branch offset must already be in the record when a step
 * that uses them runs. Implied instructions finish in a helper that moves the program counter;
 * pushes and pulls share one pair of stack helpers.
 */
#include "topics/processor/instructionsteps.h"

#include "topics/processor/processorpanels.h"
#include "topics/processor/processorstate.h"

namespace tavimo {

namespace {

ProcessorRecord& state() { return ProcessorState; }

// The value an operand text stands for. An empty text takes the cell at
// EffectiveAddress (and is filled with its text); -1 when that cell lies
// outside memory.
int operandValue(QString& operand) {
    // Filling the text has a lasting effect: passing the same variable again makes it count as an
    // immediate value, even if EffectiveAddress has moved.
    if (operand.isEmpty()) {
        const long address = state().EffectiveAddress;
        if (!ProcessorMemoryCells::contains(address)) return -1;
        operand = state().ProcessorMemory.cell(address);
    }
    return byteValueOf(operand);
}

// The byte in the cell at EffectiveAddress, or -1 outside memory.
int memoryOperand() { return state().ProcessorMemory.byte(state().EffectiveAddress); }

void setZeroAndNegative(int result) {
    SetZeroFlag(bitText((result & 0xFF) == 0));
    SetNegativeFlag(bitText((result & 0x80) != 0));
}

// The write comes before the move, so StackPointer names the next free cell afterwards. From 0100h
// the pointer wraps to 01FFh.
void push(int value) {
    state().ProcessorMemory.writeByte(stackCellAddress(), value);
    state().StackPointer = 0x100 | ((state().StackPointer - 1) & 0xFF);
}

// The mirror of push: the pointer moves first, because the cell it names is free. From 01FFh it
// wraps to 0100h.
int pull() {
    state().StackPointer = 0x100 | ((state().StackPointer + 1) & 0xFF);
    return state().ProcessorMemory.byte(stackCellAddress());
}

// The status cells show a pulled status byte bit for bit, B among them (bit
// 5 has no cell).
void restoreStatus(int value) { SetStatusFromBits(binaryByte(value)); }

// Returns the live register text, so an assignment through the result changes the processor. A is
// handled after the switch, which gives every path a return value.
QString& registerText(ProcessorRegister which) {
    switch (which) {
    case ProcessorRegister::X: return state().RegisterX;
    case ProcessorRegister::Y: return state().RegisterY;
    case ProcessorRegister::A: break;
    }
    return state().RegisterA;
}

void drawRegister(ProcessorRegister which) {
    switch (which) {
    case ProcessorRegister::X: DrawXRegister(); return;
    case ProcessorRegister::Y: DrawYRegister(); return;
    case ProcessorRegister::A: DrawAccumulator(); return;
    }
}

void finishImpliedInstruction() {
    AdvanceProgramCounter(1);
    DrawProgramCounter();
}

// Rows 1..4 stand for C, D, I and V; rows past `lastRow` change no flag.
void changeFlagOfRow(const QString& bit, long lastRow) {
    // The order must match the card rows, since row - 1 is the index. The row is checked before
    // the table is read, and a row without a flag still advances the counter.
    static void (*const setters[])(const QString&) = {SetCarryFlag, SetDecimalFlag, SetInterruptFlag,
                                                       SetOverflowFlag};
    const long row = state().AddressingMode;
    if (row >= 1 && row <= lastRow) setters[row - 1](bit);
    finishImpliedInstruction();
}

void stepIndexRegister(ProcessorRegister which, int by) {
    QString& text = registerText(which);
    // The mask makes the register wrap: 00 - 1 gives FF with N set, and FF + 1 gives 00 with Z
    // set.
    const int value = (byteValueOf(text) + by) & 0xFF;
    text = hexByte(value);
    setZeroAndNegative(value);
    drawRegister(which);
    finishImpliedInstruction();
}

// The decimal-mode sums of the NMOS 6502: the result and carry are those of
// BCD arithmetic on valid BCD operands; N and V come from the sum formed
// before the high digit is adjusted.
struct DecimalSum {
    int result;
    bool carry;
    bool negative;
    bool overflow;
};

int signedByte(int value) { return value >= 0x80 ? value - 0x100 : value; }

// Example: 58 + 46 with carry 1. The low digits give 15, adjusted to 15h; the sum is then A5h,
// which sets N; adding 60h gives 105h, so the result is 05 with carry, for decimal 105.
DecimalSum decimalAdd(int a, int m, int carry) {
    int low = (a & 0x0F) + (m & 0x0F) + carry;
    // Adding 6 skips the codes A to F, the mask keeps the digit, and 10h carries one into the high
    // digit.
    if (low >= 0x0A) low = ((low + 0x06) & 0x0F) + 0x10;
    int sum = (a & 0xF0) + (m & 0xF0) + low;
    // Overflow is judged on signed high digits plus the adjusted low part, so it has to be formed
    // before the high digit's own adjustment.
    const int signedSum = signedByte(a & 0xF0) + signedByte(m & 0xF0) + low;
    const bool negative = (sum & 0x80) != 0;
    if (sum >= 0xA0) sum += 0x60;
    return {sum & 0xFF, sum >= 0x100, negative, signedSum < -128 || signedSum > 127};
}

// Example: 42 - 17 with carry 1. The low digits give -5, adjusted to 5 - 16 = -11; 40h - 10h - 11
// is 25h. A negative total takes off another 60h, so 00 - 01 ends as 99.
int decimalSubtract(int a, int m, int carry) {
    int low = (a & 0x0F) - (m & 0x0F) + carry - 1;
    if (low < 0) low = ((low - 0x06) & 0x0F) - 0x10;
    int difference = (a & 0xF0) - (m & 0xF0) + low;
    if (difference < 0) difference -= 0x60;
    return difference & 0xFF;
}

}  // namespace

// --- Steps that the windows share --------------------------------------------

bool AddWithCarry(QString& accumulator, QString& operand) {
    const int m = operandValue(operand);
    if (m < 0) return false;
    const int a = byteValueOf(accumulator);
    // Read before the flag setters below run, because they replace the carry that this sum needs.
    const int carry = state().CarryFlag == 1 ? 1 : 0;
    const int binary = a + m + carry;
    int result = binary & 0xFF;
    bool carryOut = binary > 0xFF;
    bool negative = (result & 0x80) != 0;
    // Two operands of one sign giving a result of the other sign overflow.
    bool overflow = ((a ^ result) & (m ^ result) & 0x80) != 0;
    // Decimal mode replaces the result and three flags, but not Z.
    if (state().DecimalFlag == 1) {
        const DecimalSum sum = decimalAdd(a, m, carry);
        result = sum.result;
        carryOut = sum.carry;
        negative = sum.negative;
        overflow = sum.overflow;
    }
    accumulator = hexByte(result);
    SetCarryFlag(bitText(carryOut));
    // In decimal mode Z can disagree with the result: 99 + 01 stores 00, yet the binary sum is 9A,
    // so Z stays clear.
    SetZeroFlag(bitText((binary & 0xFF) == 0));
    SetOverflowFlag(bitText(overflow));
    SetNegativeFlag(bitText(negative));
    return true;
}

bool SubtractWithCarry(QString& accumulator, QString& operand) {
    const int m = operandValue(operand);
    if (m < 0) return false;
    const int a = byteValueOf(accumulator);
    const int carry = state().CarryFlag == 1 ? 1 : 0;
    // A clear carry takes off one more. With carry set, 05 - 06 is -1: the byte is FF and C
    // becomes clear, meaning a borrow.
    const int difference = a - m - (1 - carry);
    const int binary = difference & 0xFF;
    const int result = state().DecimalFlag == 1 ? decimalSubtract(a, m, carry) : binary;
    accumulator = hexByte(result);
    SetCarryFlag(bitText(difference >= 0));
    SetZeroFlag(bitText(binary == 0));
    // A - M overflows when the operands differ in sign and the result's sign
    // differs from A's.
    SetOverflowFlag(bitText(((a ^ m) & (a ^ binary) & 0x80) != 0));
    SetNegativeFlag(bitText((binary & 0x80) != 0));
    DrawAccumulator();
    return true;
}

bool CompareRegister(const QString& registerText, const QString& valueText) {
    // A copy, because the fetch fills an empty text and the caller's value must stay as it is.
    QString operand = valueText;
    const int m = operandValue(operand);
    if (m < 0) return false;
    const int r = byteValueOf(registerText);
    // N is only bit 7 of the difference, not an unsigned order: 80 against 01 leaves 7F, so N is
    // clear while C is set.
    SetNegativeFlag(bitText(((r - m) & 0x80) != 0));
    SetZeroFlag(bitText(r == m));
    SetCarryFlag(bitText(r >= m));
    return true;
}

void ExecuteBranch() {
    // A reference, not a copy: the cursor assignment below must read the counter after the branch
    // has moved it.
    const ProcessorRecord& s = state();
    bool taken = false;
    switch (s.AddressingMode) {
    case 1: taken = s.CarryFlag == 0; break;
    case 2: taken = s.CarryFlag == 1; break;
    case 3: taken = s.ZeroFlag == 1; break;
    case 4: taken = s.NegativeFlag == 1; break;
    case 5: taken = s.ZeroFlag == 0; break;
    case 6: taken = s.NegativeFlag == 0; break;
    case 7: taken = s.OverflowFlag == 0; break;
    case 8: taken = s.OverflowFlag == 1; break;
    default: break;
    }
    // BranchOffset is signed. For a branch at 0010h the counter is already 0012h, so an offset of
    // -2 leads back to 0010h.
    if (taken) AdvanceProgramCounter(s.BranchOffset);
    // The cursor marks where the processor goes on: the target, or the
    // instruction after the branch.
    state().EffectiveAddress = s.ProgramCounter;
    DrawMemoryWindow();
    DrawProgramCounter();
}

void ExecuteClearFlag() { changeFlagOfRow(QStringLiteral("0"), 4); }
// The limit is 3 because the 6502 has no instruction that sets V.
void ExecuteSetFlag() { changeFlagOfRow(QStringLiteral("1"), 3); }

void DecrementX() { stepIndexRegister(ProcessorRegister::X, -1); }
void DecrementY() { stepIndexRegister(ProcessorRegister::Y, -1); }
void IncrementX() { stepIndexRegister(ProcessorRegister::X, 1); }
void IncrementY() { stepIndexRegister(ProcessorRegister::Y, 1); }

void PushStackByte(int value) { push(value); }

void ExecutePush() {
    switch (state().AddressingMode) {
    case 1:
        push(byteValueOf(state().RegisterA));
        DrawStack();
        break;
    case 2:
        // Only the pushed byte gets bits 5 and 4; the status cells keep their values.
        push(statusByte() | 0x30);
        DrawStack();
        break;
    default: break;
    }
    finishImpliedInstruction();
}

void ExecutePull() {
    switch (state().AddressingMode) {
    case 1: {
        // Kept in a variable because the register and the flags both need it, and a second pull
        // would move the pointer again.
        const int value = pull();
        state().RegisterA = hexByte(value);
        setZeroAndNegative(value);
        DrawAccumulator();
        DrawStack();
        break;
    }
    case 2:
        restoreStatus(pull());
        DrawStack();
        break;
    default: break;
    }
    finishImpliedInstruction();
}

void ExecuteTransfer() {
    auto copy = [](ProcessorRegister from, ProcessorRegister to) {
        const int value = byteValueOf(registerText(from));
        registerText(to) = hexByte(value);
        setZeroAndNegative(value);
        drawRegister(to);
    };
    switch (state().AddressingMode) {
    case 1: copy(ProcessorRegister::A, ProcessorRegister::X); break;
    case 2: copy(ProcessorRegister::A, ProcessorRegister::Y); break;
    case 3: {
        // Drops the page part: a pointer of 01FDh puts FD into X and sets N.
        const int pointer = static_cast<int>(state().StackPointer & 0xFF);
        state().RegisterX = hexByte(pointer);
        setZeroAndNegative(pointer);
        DrawXRegister();
        break;
    }
    case 4: copy(ProcessorRegister::X, ProcessorRegister::A); break;
    case 5:
        // Puts the page 1 part back, which the stack helpers rely on. Unlike the other transfers,
        // this one must leave the flags alone.
        state().StackPointer = 0x100 | byteValueOf(state().RegisterX);
        DrawStack();
        break;
    case 6: copy(ProcessorRegister::Y, ProcessorRegister::A); break;
    default: break;
    }
    finishImpliedInstruction();
}

void ExecuteReturnFromSubroutine() {
    // Separate statements fix the order of the pulls; inside one expression the order would be
    // unspecified.
    const int low = pull();
    const int high = pull();
    // The added 1 undoes the subtraction in PushReturnAddress: a stored 02FFh continues at 0300h.
    state().ProgramCounter = (256L * high + low + 1) & 0xFFFF;
    DrawProgramCounter();
    DrawStack();
}

// --- Single instructions -----------------------------------------------------

bool ExecuteLoad(ProcessorRegister target, QString& operand) {
    const int value = operandValue(operand);
    if (value < 0) return false;
    registerText(target) = hexByte(value);
    setZeroAndNegative(value);
    drawRegister(target);
    return true;
}

bool ExecuteStore(ProcessorRegister source) {
    // The write itself reports a cell outside memory; the step then ends without a redraw.
    if (!state().ProcessorMemory.writeByte(state().EffectiveAddress, byteValueOf(registerText(source))))
        return false;
    DrawMemoryWindow();
    return true;
}

bool CombineLogic(LogicOperation operation, QString& accumulator, QString& operand) {
    const int m = operandValue(operand);
    if (m < 0) return false;
    const int a = byteValueOf(accumulator);
    int result = 0;
    switch (operation) {
    case LogicOperation::And: result = a & m; break;
    case LogicOperation::Or: result = a | m; break;
    case LogicOperation::ExclusiveOr: result = a ^ m; break;
    }
    accumulator = hexByte(result);
    setZeroAndNegative(result);
    return true;
}

bool ExecuteLogic(LogicOperation operation, QString& operand) {
    // The live register is passed in, so the result is already in A when it is drawn.
    if (!CombineLogic(operation, state().RegisterA, operand)) return false;
    DrawAccumulator();
    return true;
}

bool ExecuteBitTest() {
    const int m = memoryOperand();
    if (m < 0) return false;
    SetZeroFlag(bitText((byteValueOf(state().RegisterA) & m) == 0));
    // N and V come from the memory byte, not from the AND. With A = 01 and a cell of C0, Z, N and
    // V are all set.
    SetNegativeFlag(bitText((m & 0x80) != 0));
    SetOverflowFlag(bitText((m & 0x40) != 0));
    return true;
}

namespace {

bool changeMemory(int by) {
    const int m = memoryOperand();
    if (m < 0) return false;
    // Wraps within the byte, FF + 1 giving 00. Carry is left alone, unlike in an addition.
    const int result = (m + by) & 0xFF;
    state().ProcessorMemory.writeByte(state().EffectiveAddress, result);
    setZeroAndNegative(result);
    DrawMemoryWindow();
    return true;
}

}  // namespace

bool IncrementMemory() { return changeMemory(1); }
bool DecrementMemory() { return changeMemory(-1); }

bool ExecuteShift(ShiftOperation operation, bool accumulatorForm) {
    // Only the memory form can give -1, so the check below never stops the accumulator form.
    const int value = accumulatorForm ? byteValueOf(state().RegisterA) : memoryOperand();
    if (value < 0) return false;
    // Saved before the carry is overwritten, since the rotates shift the old carry in.
    const int carryIn = state().CarryFlag == 1 ? 1 : 0;
    int result = 0;
    bool carryOut = false;
    switch (operation) {
    case ShiftOperation::ShiftLeft:
        result = (value << 1) & 0xFF;
        carryOut = (value & 0x80) != 0;
        break;
    case ShiftOperation::ShiftRight:
        result = value >> 1;
        carryOut = (value & 0x01) != 0;
        break;
    case ShiftOperation::RotateLeft:
        result = ((value << 1) | carryIn) & 0xFF;
        carryOut = (value & 0x80) != 0;
        break;
    case ShiftOperation::RotateRight:
        // The old carry enters at bit 7: 01 with carry set becomes 80, with carry set again from
        // bit 0.
        result = (value >> 1) | (carryIn << 7);
        carryOut = (value & 0x01) != 0;
        break;
    }
    if (accumulatorForm) state().RegisterA = hexByte(result);
    else state().ProcessorMemory.writeByte(state().EffectiveAddress, result);
    SetCarryFlag(bitText(carryOut));
    setZeroAndNegative(result);
    if (accumulatorForm) {
        // The accumulator form is one byte long.
        DrawAccumulator();
        // The memory form must not advance here, because its length was counted when the operand
        // was entered.
        finishImpliedInstruction();
    } else {
        DrawMemoryWindow();
    }
    return true;
}

bool ExecuteJump(bool indirect) {
    // JMP (addr) entered reads its own pointer, wherever the cursor went since.
    const bool pointerEntered = state().Addressing == OperandAddressing::JumpPointer;
    const long address = indirect && pointerEntered ? state().OperandBase : state().EffectiveAddress;
    if (indirect) {
        const int low = state().ProcessorMemory.byte(address);
        // The high byte's address stays in the pointer's page: a pointer of 02FFh takes it from
        // 0200h.
        const int high = state().ProcessorMemory.byte(PointerHighByteAddress(address));
        // Both bytes are checked before the counter is assigned, so an unreadable pointer changes
        // nothing.
        if (low < 0 || high < 0) return false;
        state().ProgramCounter = 256L * high + low;
        state().EffectiveAddress = state().ProgramCounter;
    } else {
        state().ProgramCounter = address & 0xFFFF;
    }
    DrawMemoryWindow();
    DrawProgramCounter();
    return true;
}

void PushReturnAddress(long address) {
    // Returning to 0300h stores 02FFh. The high byte is pushed first, which leaves the low byte on
    // top where a return pulls it first.
    const long stored = (address - 1) & 0xFFFF;
    push(static_cast<int>(stored >> 8));
    push(static_cast<int>(stored & 0xFF));
    DrawStack();
}

void ExecuteJumpToSubroutine() {
    // Must come before the jump overwrites the counter, which already points past this
    // instruction.
    PushReturnAddress(state().ProgramCounter);
    state().ProgramCounter = state().EffectiveAddress & 0xFFFF;
    DrawProgramCounter();
}

void ExecuteBreak(long vector) {
    // The exact return address is stored, without the subtraction of a subroutine call, because
    // RTI adds nothing to what it pulls.
    const long returnAddress = (state().ProgramCounter + 2) & 0xFFFF;
    push(static_cast<int>(returnAddress >> 8));
    push(static_cast<int>(returnAddress & 0xFF));
    push(statusByte() | 0x30);
    SetBreakFlag(QStringLiteral("1"));
    SetInterruptFlag(QStringLiteral("1"));
    state().ProgramCounter = vector & 0xFFFF;
    DrawStack();
    DrawProgramCounter();
}

void ExecuteReturnFromInterrupt() {
    // The status comes off first because BRK pushed it last.
    restoreStatus(pull());
    const int low = pull();
    const int high = pull();
    state().ProgramCounter = 256L * high + low;
    DrawProgramCounter();
    DrawStack();
}

void ExecuteNoOperation() { finishImpliedInstruction(); }

}  // namespace tavimo
