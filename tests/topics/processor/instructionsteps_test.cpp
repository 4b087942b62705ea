/*
 * Runs single 6502 instruction steps on the global ProcessorState and compares the registers,
 * flags, stack pointer, program counter and memory with expected values. A table holds a state
 * before and after for each case; load writes the first into ProcessorState, a small wrapper calls
 * the step, and the parameterised test checks the second. The tests after the table cover what a
 * single step cannot show, such as a push followed by a pull, a call followed by its return, and
 * the redrawing of panels. Two closing tests compare addition and subtraction with plain integer
 * arithmetic over the full range of operands, in binary and in decimal mode.
 */
#include "topics/processor/instructionsteps.h"

#include "tests/topics/processor/processorfixture.h"

#include <utility>
#include <vector>

using namespace tavimo;

namespace instructionsteps_test {

// A state of the processor as the table gives it. The flags are eight
// characters N V - B D I Z C.
struct Machine {
    // Registers are hex text, as ProcessorState keeps them. The defaults let a case name just what
    // matters, but they count in the state after as well: a register left out there must end as
    // 00, and a flag string left out means that all flags must end clear.
    const char* a = "00";
    const char* x = "00";
    const char* y = "00";
    const char* flags = "00000000";
    // The full address and not just the low byte, so the top of the stack is 1FFh.
    long sp = 0x1FF;
    // Implied and accumulator steps advance the counter themselves and so end at 201h. Steps with
    // an operand leave it at 200h, unless they jump.
    long pc = 0x200;
    // The cell a memory operand comes from when a case gives no immediate operand.
    long ea = 0x10;
    // Address and cell text. In the state before they are written to memory, in the state after
    // they are compared.
    std::vector<std::pair<long, const char*>> cells{};
};

// One instruction step with its inputs and the full state it must leave.
struct StepCase {
    const char* name;
    Machine before;
    long row;             // AddressingMode
    const char* operand;  // the immediate operand, "" for the memory operand
    long offset;          // BranchOffset
    // A plain function pointer, so steps with different parameters are wrapped below into
    // functions of this one shape.
    void (*step)(QString& operand);
    Machine after;  // its cells are the cells to check
};

// Makes a failure show the case name and not the bytes of the struct.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// In decimal mode N and V come from the sum before its high digit is adjusted, and Z from the
// binary sum. 58 + 46 + 1: the low digits give 15, so 5 with a carry, the high digits give Ah, and
// A5h sets N and V; the adjusted result is 05 with C. 99 + 01 leaves 00 but Z stays clear, because
// the binary sum is 9Ah.
void adc(QString& op) { AddWithCarry(ProcessorState.RegisterA, op); }
// The carry means "no borrow": 05 - 03 is 02 with C set and 01 with C clear. A result below zero
// clears C, as in 03 - 05 with C, which gives FE. In decimal mode 12 - 21 gives 91 with C clear.
void sbc(QString& op) { SubtractWithCarry(ProcessorState.RegisterA, op); }
// Subtracts without storing, so the register must come out unchanged. C is set when the register
// is at least the operand. 10h with 90h gives the 8-bit difference 80h, so N is set and C is
// clear.
void cmp(QString& op) { CompareRegister(ProcessorState.RegisterA, op); }
void cpx(QString& op) { CompareRegister(ProcessorState.RegisterX, op); }
void cpy(QString& op) { CompareRegister(ProcessorState.RegisterY, op); }
// AddressingMode picks the condition: rows 1 to 8 are BCC, BCS, BEQ, BMI, BNE, BPL, BVC and BVS.
// The counter is already past the two-byte instruction, so 1236h with offset -6 gives 1230h. The
// sum wraps at 16 bits: 2 - 6 gives FFFCh. EffectiveAddress ends equal to the counter whether or
// not the branch is taken.
void branch(QString&) { ExecuteBranch(); }
void clear(QString&) { ExecuteClearFlag(); }
// Rows 1 to 3 set C, D and I. There is no row for V, as the 6502 has no instruction that sets it.
void set(QString&) { ExecuteSetFlag(); }
// The four index steps wrap at a byte, 00 to FF and FF to 00. They set Z and N from the result and
// leave C and V alone.
void dex(QString&) { DecrementX(); }
void dey(QString&) { DecrementY(); }
void inx(QString&) { IncrementX(); }
void iny(QString&) { IncrementY(); }
// Row 1 pushes A and row 2 the status. The byte goes to the current cell and then the pointer goes
// down, from 100h round to 1FFh. A pointer outside page 1 is used by its low byte: 1F40h writes to
// 140h and ends at 13Fh. The pushed status has bits 5 and 4 set, so 81h is stored as B1h.
void pushStep(QString&) { ExecutePush(); }
// The pointer goes up before the read, so 1FEh reads 1FFh, and 1FFh wraps to read 100h. Row 1
// pulls A and sets Z and N. Row 2 pulls the status with B taken from the byte, while bit 5 shows
// as 0 even for FFh.
void pullStep(QString&) { ExecutePull(); }
// Rows 1 to 6 are TAX, TAY, TSX, TXA, TXS and TYA. TSX takes the low byte of the pointer, F0h from
// 1F0h. TXS puts the byte back into page 1, 80h to 180h, and is the one transfer that sets no
// flags.
void transfer(QString&) { ExecuteTransfer(); }
// The low byte is pulled first. 36h and then 12h give 1236h, and the return goes to that address
// plus one. FFFFh wraps to 0000h.
void rts(QString&) { ExecuteReturnFromSubroutine(); }
// An immediate operand of four digits counts as its low byte, so 0180 loads 80. An address outside
// memory leaves the register and the flags as they were.
void lda(QString& op) { ExecuteLoad(ProcessorRegister::A, op); }
void ldx(QString& op) { ExecuteLoad(ProcessorRegister::X, op); }
void ldy(QString& op) { ExecuteLoad(ProcessorRegister::Y, op); }
// Address 2710h, which is 10000, is the last cell that can be written. A store to 10001 changes
// nothing.
void sta(QString&) { ExecuteStore(ProcessorRegister::A); }
void stx(QString&) { ExecuteStore(ProcessorRegister::X); }
void sty(QString&) { ExecuteStore(ProcessorRegister::Y); }
// With 04 and 07 the three operations give 04, 07 and 03, so a mix-up of any two would show.
void andStep(QString& op) { ExecuteLogic(LogicOperation::And, op); }
void ora(QString& op) { ExecuteLogic(LogicOperation::Or, op); }
void eor(QString& op) { ExecuteLogic(LogicOperation::ExclusiveOr, op); }
// Z comes from A and M together, but N and V are copied from bits 7 and 6 of M alone. A = 01 with
// M = C0h has no common bit, so Z, N and V are all set. A itself is not changed.
void bit(QString&) { ExecuteBitTest(); }
// INC and DEC wrap at a byte and leave C alone. A cell may hold one digit and a blank: "1 " counts
// as 01 and becomes 00, stored with two digits.
void inc(QString&) { IncrementMemory(); }
void dec(QString&) { DecrementMemory(); }
// The second argument chooses A (true) or the cell at EffectiveAddress (false). The A forms also
// advance the counter, the memory forms do not.
void aslA(QString&) { ExecuteShift(ShiftOperation::ShiftLeft, true); }
void aslM(QString&) { ExecuteShift(ShiftOperation::ShiftLeft, false); }
void lsrA(QString&) { ExecuteShift(ShiftOperation::ShiftRight, true); }
void lsrM(QString&) { ExecuteShift(ShiftOperation::ShiftRight, false); }
// The rotates take the old carry in at one end and put the bit shifted out into C. ROL of 40h with
// C set gives 81h and clears C; ROR of 01h with C set gives 80h and keeps C set.
void rolA(QString&) { ExecuteShift(ShiftOperation::RotateLeft, true); }
void rolM(QString&) { ExecuteShift(ShiftOperation::RotateLeft, false); }
void rorA(QString&) { ExecuteShift(ShiftOperation::RotateRight, true); }
void rorM(QString&) { ExecuteShift(ShiftOperation::RotateRight, false); }
// The target may lie beyond the memory cells, such as C000h, because the jump itself reads no
// cell.
void jmp(QString&) { ExecuteJump(false); }
// The high byte is read from the same page as the low byte. A pointer at 1FFh takes 34h from there
// and 12h from 100h, not the 56h at 200h, and jumps to 1234h. EffectiveAddress ends at the target
// too. A pointer outside memory changes nothing.
void jmpIndirect(QString&) { ExecuteJump(true); }
// The counter is already past the three-byte instruction, and the address pushed is one less. From
// 1237h, 12h goes to 1FFh and 36h to 1FEh, which is why RTS adds one.
void jsr(QString&) { ExecuteJumpToSubroutine(); }
void brk(QString&) { ExecuteBreak(); }
// Pulls the status, the low byte and the high byte, in the reverse order of BRK. Nothing is added
// to the address, unlike RTS: EAh and 03h give 3EAh.
void rti(QString&) { ExecuteReturnFromInterrupt(); }
void nop(QString&) { ExecuteNoOperation(); }

// The table: for each instruction and mode, the state before, the operand, and
// the registers, flags, stack pointer, program counter and memory after.
const std::vector<StepCase>& stepCases() {
    // Built at the first call, so it is ready when the suite below asks for it during static
    // initialisation. Cases marked "outside memory" use 10001, 20000 or -1, since the cells run
    // from 0 to 10000, and expect nothing to change. Cases with a row the step does not know check
    // that only the counter moves for flag, stack and transfer steps, and that a branch is not
    // taken.
    static const std::vector<StepCase> cases = {
        // ADC, binary.
        {"ADC 80+80 gives 00 with C, Z and V", {.a = "80", .cells = {{0x10, "80"}}}, 2, "", 0, adc,
         {.a = "00", .flags = "01000011", .cells = {{0x10, "80"}}}},
        {"ADC FF+FF+C gives FF with C and N", {.a = "FF", .flags = "00000001", .cells = {{0x10, "FF"}}}, 1, "", 0,
         adc, {.a = "FF", .flags = "10000001"}},
        {"ADC 50+50 overflows into the sign", {.a = "50"}, 3, "50", 0, adc, {.a = "A0", .flags = "11000000"}},
        {"ADC FF+01 wraps without overflow", {.a = "FF", .flags = "01000000"}, 3, "01", 0, adc,
         {.a = "00", .flags = "00000011"}},
        {"ADC immediate adds the carry", {.a = "01", .flags = "00000001"}, 3, "01", 0, adc, {.a = "03"}},
        {"ADC four-digit immediate counts as its low byte", {.a = "05"}, 3, "0105", 0, adc, {.a = "0A"}},
        {"ADC one-digit cell", {.a = "05", .cells = {{0x10, "8 "}}}, 2, "", 0, adc, {.a = "0D"}},
        {"ADC outside memory changes nothing", {.a = "05", .flags = "00000001", .ea = 10001}, 1, "", 0, adc,
         {.a = "05", .flags = "00000001", .ea = 10001}},
        // ADC, decimal (NMOS).
        {"ADC decimal 58+46+1 gives 05 with C", {.a = "58", .flags = "00001001"}, 3, "46", 0, adc,
         {.a = "05", .flags = "11001001"}},  // N and V of the unadjusted A5h
        {"ADC decimal 12+34 gives 46", {.a = "12", .flags = "00001000"}, 3, "34", 0, adc,
         {.a = "46", .flags = "00001000"}},
        {"ADC decimal 99+01 gives 00 with C and Z from the binary sum", {.a = "99", .flags = "00001000"}, 3,
         "01", 0, adc, {.a = "00", .flags = "10001001"}},
        {"ADC decimal 79+00+1 gives 80 with N and V", {.a = "79", .flags = "00001001"}, 3, "00", 0, adc,
         {.a = "80", .flags = "11001000"}},
        // SBC: the carry is "not borrow".
        {"SBC 05-03 with C gives 02 and no borrow", {.a = "05", .flags = "00000001", .cells = {{0x10, "03"}}}, 2,
         "", 0, sbc, {.a = "02", .flags = "00000001", .cells = {{0x10, "03"}}}},
        {"SBC 05-03 without C borrows one more", {.a = "05"}, 3, "03", 0, sbc, {.a = "01", .flags = "00000001"}},
        {"SBC 03-05 without C gives FD with a borrow", {.a = "03"}, 3, "05", 0, sbc, {.a = "FD", .flags = "10000000"}},
        {"SBC 03-05 with C gives FE with a borrow", {.a = "03", .flags = "00000001"}, 3, "05", 0, sbc,
         {.a = "FE", .flags = "10000000"}},
        {"SBC 05-05 with C gives 00 with Z and C", {.a = "05", .flags = "00000001"}, 3, "05", 0, sbc,
         {.a = "00", .flags = "00000011"}},
        {"SBC 80-01 overflows", {.a = "80", .flags = "00000001"}, 3, "01", 0, sbc, {.a = "7F", .flags = "01000001"}},
        {"SBC 7F-FF overflows into the sign", {.a = "7F", .flags = "00000001"}, 3, "FF", 0, sbc,
         {.a = "80", .flags = "11000000"}},
        {"SBC outside memory changes nothing", {.a = "05", .ea = -1}, 1, "", 0, sbc, {.a = "05", .ea = -1}},
        {"SBC decimal 46-12 gives 34", {.a = "46", .flags = "00001001"}, 3, "12", 0, sbc,
         {.a = "34", .flags = "00001001"}},
        {"SBC decimal 40-13 gives 27", {.a = "40", .flags = "00001001"}, 3, "13", 0, sbc,
         {.a = "27", .flags = "00001001"}},
        {"SBC decimal 32-02 without C gives 29", {.a = "32", .flags = "00001000"}, 3, "02", 0, sbc,
         {.a = "29", .flags = "00001001"}},
        {"SBC decimal 12-21 gives 91 with a borrow", {.a = "12", .flags = "00001001"}, 3, "21", 0, sbc,
         {.a = "91", .flags = "10001000"}},
        // Compares: N is bit 7 of the 8-bit difference; V is left alone.
        {"CMP 20 with 10", {.a = "20", .cells = {{0x10, "10"}}}, 2, "", 0, cmp, {.a = "20", .flags = "00000001"}},
        {"CMP 10 with 20", {.a = "10", .flags = "01000000"}, 3, "20", 0, cmp, {.a = "10", .flags = "11000000"}},
        {"CMP 10 with 90", {.a = "10"}, 3, "90", 0, cmp, {.a = "10", .flags = "10000000"}},
        {"CMP 05 with 05", {.a = "05", .flags = "10000000"}, 3, "05", 0, cmp, {.a = "05", .flags = "00000011"}},
        {"CMP F0 with 10", {.a = "F0"}, 3, "10", 0, cmp, {.a = "F0", .flags = "10000001"}},
        {"CMP outside memory changes nothing", {.a = "05", .flags = "00000010", .ea = 20000}, 1, "", 0, cmp,
         {.a = "05", .flags = "00000010", .ea = 20000}},
        {"CPX 00 with 01", {.x = "00"}, 3, "01", 0, cpx, {.flags = "10000000"}},
        {"CPY 80 with memory 80", {.y = "80", .cells = {{0x10, "80"}}}, 1, "", 0, cpy,
         {.y = "80", .flags = "00000011"}},
        // Branches: the displacement moves the program counter; the cursor goes to the target.
        {"BEQ taken backwards", {.flags = "00000010", .pc = 0x1236, .ea = 0x1234}, 3, "", -6, branch,
         {.flags = "00000010", .pc = 0x1230, .ea = 0x1230}},
        // Not taken, the cursor marks the instruction after the branch, where
        // the counter goes on.
        {"BNE not taken", {.flags = "00000010", .pc = 0x1236, .ea = 0x1234}, 5, "", -6, branch,
         {.flags = "00000010", .pc = 0x1236, .ea = 0x1236}},
        {"BCC taken forwards", {.pc = 0x302, .ea = 0x300}, 1, "", 6, branch, {.pc = 0x308, .ea = 0x308}},
        {"BCS not taken", {.pc = 0x302, .ea = 0x300}, 2, "", 6, branch, {.pc = 0x302, .ea = 0x302}},
        {"BMI taken", {.flags = "10000000", .pc = 0x302, .ea = 0x300}, 4, "", 127, branch,
         {.flags = "10000000", .pc = 0x381, .ea = 0x381}},
        {"BPL taken to the lowest target", {.pc = 0x302, .ea = 0x300}, 6, "", -128, branch,
         {.pc = 0x282, .ea = 0x282}},
        {"BVC taken", {.pc = 0x302, .ea = 0x300}, 7, "", 2, branch, {.pc = 0x304, .ea = 0x304}},
        {"BVS taken", {.flags = "01000000", .pc = 0x302, .ea = 0x300}, 8, "", -2, branch,
         {.flags = "01000000", .pc = 0x300, .ea = 0x300}},
        {"BVS not taken", {.pc = 0x302, .ea = 0x300}, 8, "", -2, branch, {.pc = 0x302, .ea = 0x302}},
        {"branch below address 0 wraps", {.pc = 0x2, .ea = 0}, 1, "", -6, branch, {.pc = 0xFFFC, .ea = 0xFFFC}},
        {"branch row 9 is no branch", {.pc = 0x302, .ea = 0x300}, 9, "", 6, branch, {.pc = 0x302, .ea = 0x302}},
        // Flag changes.
        {"CLC", {.flags = "11011111"}, 1, "", 0, clear, {.flags = "11011110", .pc = 0x201}},
        {"CLD", {.flags = "11011111"}, 2, "", 0, clear, {.flags = "11010111", .pc = 0x201}},
        {"CLI", {.flags = "11011111"}, 3, "", 0, clear, {.flags = "11011011", .pc = 0x201}},
        {"CLV", {.flags = "11011111"}, 4, "", 0, clear, {.flags = "10011111", .pc = 0x201}},
        {"clear row 5 clears nothing", {.flags = "11011111"}, 5, "", 0, clear, {.flags = "11011111", .pc = 0x201}},
        {"SEC", {}, 1, "", 0, set, {.flags = "00000001", .pc = 0x201}},
        {"SED", {}, 2, "", 0, set, {.flags = "00001000", .pc = 0x201}},
        {"SEI", {}, 3, "", 0, set, {.flags = "00000100", .pc = 0x201}},
        {"set row 4 sets nothing", {}, 4, "", 0, set, {.pc = 0x201}},
        // Index registers.
        {"DEX 00 gives FF", {.x = "00", .flags = "01000011"}, 1, "", 0, dex,
         {.x = "FF", .flags = "11000001", .pc = 0x201}},
        {"INX FF gives 00", {.x = "FF", .flags = "10000000"}, 1, "", 0, inx,
         {.x = "00", .flags = "00000010", .pc = 0x201}},
        {"DEY 01 gives 00", {.y = "01"}, 1, "", 0, dey, {.flags = "00000010", .pc = 0x201}},
        {"INY 7F gives 80", {.y = "7F"}, 1, "", 0, iny, {.y = "80", .flags = "10000000", .pc = 0x201}},
        // Push and pull.
        {"PHA at the top of the stack", {.a = "5A"}, 1, "", 0, pushStep,
         {.a = "5A", .sp = 0x1FE, .pc = 0x201, .cells = {{0x1FF, "5A"}}}},
        {"PHA wraps within page 1", {.a = "5A", .sp = 0x100}, 1, "", 0, pushStep,
         {.a = "5A", .sp = 0x1FF, .pc = 0x201, .cells = {{0x100, "5A"}, {0x1FF, "00"}}}},
        {"PHA from a pointer outside page 1 uses page 1", {.a = "5A", .sp = 0x1F40}, 1, "", 0, pushStep,
         {.a = "5A", .sp = 0x13F, .pc = 0x201, .cells = {{0x140, "5A"}, {0x1F40, "00"}}}},
        {"PHP pushes bits 5 and 4 set", {.flags = "10000001"}, 2, "", 0, pushStep,
         {.flags = "10000001", .sp = 0x1FE, .pc = 0x201, .cells = {{0x1FF, "B1"}}}},
        {"push row 5 pushes nothing", {.a = "5A"}, 5, "", 0, pushStep,
         {.a = "5A", .pc = 0x201, .cells = {{0x1FF, "00"}}}},
        {"PLA reads the cell above the pointer", {.a = "00", .sp = 0x1FE, .cells = {{0x1FF, "80"}, {0x1FE, "11"}}},
         1, "", 0, pullStep, {.a = "80", .flags = "10000000", .sp = 0x1FF, .pc = 0x201}},
        {"PLA of 00 sets Z", {.a = "33", .flags = "10000001", .sp = 0x1FE}, 1, "", 0, pullStep,
         {.a = "00", .flags = "00000011", .sp = 0x1FF, .pc = 0x201}},
        {"PLA wraps within page 1", {.sp = 0x1FF, .cells = {{0x100, "42"}}}, 1, "", 0, pullStep,
         {.a = "42", .sp = 0x100, .pc = 0x201}},
        {"PLP shows the pulled byte bit for bit", {.sp = 0x1FE, .cells = {{0x1FF, "FF"}}}, 2, "", 0, pullStep,
         {.flags = "11011111", .sp = 0x1FF, .pc = 0x201}},
        {"PLP clears a B the byte does not hold", {.flags = "00010000", .sp = 0x1FE, .cells = {{0x1FF, "00"}}}, 2,
         "", 0, pullStep, {.flags = "00000000", .sp = 0x1FF, .pc = 0x201}},
        {"pull row 3 pulls nothing", {.sp = 0x1FE}, 3, "", 0, pullStep, {.sp = 0x1FE, .pc = 0x201}},
        // Transfers.
        {"TAX", {.a = "80"}, 1, "", 0, transfer, {.a = "80", .x = "80", .flags = "10000000", .pc = 0x201}},
        {"TAY", {.a = "00", .y = "12"}, 2, "", 0, transfer, {.flags = "00000010", .pc = 0x201}},
        {"TSX copies the stack pointer", {.sp = 0x1F0}, 3, "", 0, transfer,
         {.x = "F0", .flags = "10000000", .sp = 0x1F0, .pc = 0x201}},
        {"TXA", {.a = "12", .x = "00"}, 4, "", 0, transfer, {.flags = "00000010", .pc = 0x201}},
        {"TXS sets the pointer and no flag", {.x = "80", .flags = "00000010"}, 5, "", 0, transfer,
         {.x = "80", .flags = "00000010", .sp = 0x180, .pc = 0x201}},
        {"TYA", {.y = "7F"}, 6, "", 0, transfer, {.a = "7F", .y = "7F", .pc = 0x201}},
        {"transfer row 7 copies nothing", {.a = "12"}, 7, "", 0, transfer, {.a = "12", .pc = 0x201}},
        // RTS: the pulled address plus one.
        {"RTS", {.sp = 0x1FD, .pc = 0x2000, .cells = {{0x1FE, "36"}, {0x1FF, "12"}}}, 1, "", 0, rts,
         {.sp = 0x1FF, .pc = 0x1237}},
        {"RTS past FFFF wraps", {.sp = 0x1FD, .cells = {{0x1FE, "FF"}, {0x1FF, "FF"}}}, 1, "", 0, rts,
         {.sp = 0x1FF, .pc = 0x0000}},
        // Loads: Z and N only.
        {"LDA immediate keeps C and V", {.flags = "01000001"}, 3, "80", 0, lda,
         {.a = "80", .flags = "11000001"}},
        {"LDA memory of 00 sets Z", {.a = "55", .flags = "10000000", .cells = {{0x10, "00"}}}, 2, "", 0, lda,
         {.a = "00", .flags = "00000010"}},
        {"LDA memory of AA", {.ea = 0x10, .cells = {{0x10, "AA"}}}, 2, "", 0, lda, {.a = "AA", .flags = "10000000"}},
        {"LDA outside memory leaves A", {.a = "55", .ea = 10001}, 1, "", 0, lda, {.a = "55", .ea = 10001}},
        {"LDX", {.cells = {{0x10, "7F"}}}, 1, "", 0, ldx, {.x = "7F"}},
        {"LDY four-digit immediate", {}, 3, "0180", 0, ldy, {.y = "80", .flags = "10000000"}},
        // Stores: no flags.
        {"STA", {.a = "5A", .flags = "00000010"}, 1, "", 0, sta, {.a = "5A", .flags = "00000010", .cells = {{0x10, "5A"}}}},
        {"STX", {.x = "80", .ea = 0x2710}, 1, "", 0, stx, {.x = "80", .ea = 0x2710, .cells = {{0x2710, "80"}}}},
        {"STY", {.y = "01"}, 8, "", 0, sty, {.y = "01", .cells = {{0x10, "01"}}}},
        {"STA outside memory writes nothing", {.a = "5A", .ea = 10001}, 1, "", 0, sta,
         {.a = "5A", .ea = 10001, .cells = {{10000, "00"}}}},
        // Logic: Z and N only.
        {"AND", {.a = "04"}, 3, "07", 0, andStep, {.a = "04"}},
        {"ORA", {.a = "04"}, 3, "07", 0, ora, {.a = "07"}},
        {"EOR", {.a = "04"}, 3, "07", 0, eor, {.a = "03"}},
        {"AND to zero keeps C", {.a = "F0", .flags = "00000001", .cells = {{0x10, "0F"}}}, 2, "", 0, andStep,
         {.a = "00", .flags = "00000011"}},
        {"EOR into the sign keeps V", {.a = "80", .flags = "01000000"}, 3, "01", 0, eor,
         {.a = "81", .flags = "11000000"}},
        // BIT: Z from A AND M, N and V from M.
        {"BIT equal C0", {.a = "C0", .cells = {{0x10, "C0"}}}, 2, "", 0, bit, {.a = "C0", .flags = "11000000"}},
        {"BIT with no common bit", {.a = "01", .cells = {{0x10, "C0"}}}, 2, "", 0, bit,
         {.a = "01", .flags = "11000010"}},
        {"BIT with a common bit", {.a = "03", .flags = "11000010", .cells = {{0x10, "01"}}}, 1, "", 0, bit,
         {.a = "03"}},
        {"BIT outside memory", {.flags = "00000010", .ea = 10001}, 1, "", 0, bit, {.flags = "00000010", .ea = 10001}},
        // INC and DEC: Z and N.
        {"INC FF gives 00", {.cells = {{0x10, "FF"}}}, 2, "", 0, inc, {.flags = "00000010", .cells = {{0x10, "00"}}}},
        {"INC 7F gives 80", {.cells = {{0x10, "7F"}}}, 2, "", 0, inc, {.flags = "10000000", .cells = {{0x10, "80"}}}},
        {"DEC 00 gives FF", {.cells = {{0x10, "00"}}}, 2, "", 0, dec, {.flags = "10000000", .cells = {{0x10, "FF"}}}},
        {"DEC 01 gives 00", {.cells = {{0x10, "1 "}}}, 2, "", 0, dec, {.flags = "00000010", .cells = {{0x10, "00"}}}},
        {"INC outside memory", {.ea = 10001}, 1, "", 0, inc, {.ea = 10001}},
        // Shifts and rotates: C, Z and N.
        {"ASL memory 80", {.cells = {{0x10, "80"}}}, 2, "", 0, aslM, {.flags = "00000011", .cells = {{0x10, "00"}}}},
        {"ASL memory C1", {.cells = {{0x10, "C1"}}}, 2, "", 0, aslM, {.flags = "10000001", .cells = {{0x10, "82"}}}},
        {"ASL A 40", {.a = "40"}, 5, "", 0, aslA, {.a = "80", .flags = "10000000", .pc = 0x201}},
        {"ASL A 80", {.a = "80"}, 5, "", 0, aslA, {.a = "00", .flags = "00000011", .pc = 0x201}},
        {"LSR A 01", {.a = "01"}, 5, "", 0, lsrA, {.a = "00", .flags = "00000011", .pc = 0x201}},
        {"LSR memory FF", {.flags = "10000000", .cells = {{0x10, "FF"}}}, 2, "", 0, lsrM,
         {.flags = "00000001", .cells = {{0x10, "7F"}}}},
        {"ROL A 0F", {.a = "0F"}, 5, "", 0, rolA, {.a = "1E", .pc = 0x201}},
        {"ROL A 80", {.a = "80"}, 5, "", 0, rolA, {.a = "00", .flags = "00000011", .pc = 0x201}},
        {"ROL memory with C", {.flags = "00000001", .cells = {{0x10, "40"}}}, 2, "", 0, rolM,
         {.flags = "10000000", .cells = {{0x10, "81"}}}},
        {"ROR A 01 with C", {.a = "01", .flags = "00000001"}, 5, "", 0, rorA,
         {.a = "80", .flags = "10000001", .pc = 0x201}},
        {"ROR memory leaves A", {.a = "33", .cells = {{0x10, "02"}}}, 2, "", 0, rorM,
         {.a = "33", .cells = {{0x10, "01"}}}},
        {"ROR outside memory", {.flags = "00000001", .ea = 10001}, 1, "", 0, rorM, {.flags = "00000001", .ea = 10001}},
        // Jumps, subroutines, interrupts.
        {"JMP absolute", {.ea = 0x1234}, 1, "", 0, jmp, {.pc = 0x1234, .ea = 0x1234}},
        {"JMP absolute beyond memory", {.ea = 0xC000}, 1, "", 0, jmp, {.pc = 0xC000, .ea = 0xC000}},
        {"JMP indirect", {.ea = 0x90, .cells = {{0x90, "00"}, {0x91, "05"}}}, 2, "", 0, jmpIndirect,
         {.pc = 0x500, .ea = 0x500}},
        {"JMP indirect stays in the pointer's page",
         {.ea = 0x1FF, .cells = {{0x1FF, "34"}, {0x100, "12"}, {0x200, "56"}}}, 2, "", 0, jmpIndirect,
         {.pc = 0x1234, .ea = 0x1234}},
        {"JMP indirect beyond memory", {.ea = 0x2711}, 2, "", 0, jmpIndirect, {.ea = 0x2711}},
        {"JSR pushes the address of its last byte", {.pc = 0x1237, .ea = 0x2000}, 1, "", 0, jsr,
         {.sp = 0x1FD, .pc = 0x2000, .ea = 0x2000, .cells = {{0x1FF, "12"}, {0x1FE, "36"}}}},
        {"BRK", {.flags = "10000001", .pc = 0x300}, 1, "", 0, brk,
         {.flags = "10010101", .sp = 0x1FC, .pc = 0x1F40, .cells = {{0x1FF, "03"}, {0x1FE, "02"}, {0x1FD, "B1"}}}},
        {"RTI", {.sp = 0x1FC, .cells = {{0x1FD, "C3"}, {0x1FE, "EA"}, {0x1FF, "03"}}}, 1, "", 0, rti,
         {.flags = "11000011", .sp = 0x1FF, .pc = 0x3EA}},
        {"RTI keeps B", {.flags = "00010100", .sp = 0x1FC, .cells = {{0x1FD, "30"}}}, 1, "", 0, rti,
         {.flags = "00010000", .sp = 0x1FF, .pc = 0}},
        {"NOP", {.flags = "11011111"}, 1, "", 0, nop, {.flags = "11011111", .pc = 0x201}},
    };
    return cases;
}

// Copies a case's starting state into ProcessorState. Only the listed cells are written, and cases
// expect unlisted ones to read 00, so each test must start from cleared memory. The row and the
// branch offset belong to the case and are set by the test.
void load(const Machine& m) {
    ProcessorRecord& s = ProcessorState;
    s.RegisterA = m.a;
    s.RegisterX = m.x;
    s.RegisterY = m.y;
    setFlags(s, m.flags);
    s.StackPointer = m.sp;
    s.ProgramCounter = m.pc;
    s.EffectiveAddress = m.ea;
    for (const auto& [address, cell] : m.cells) s.ProcessorMemory.write(address, cell);
}

// Joins the processor fixture to the table, so each case runs as a test of its own.
class InstructionStepTest : public ProcessorTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(InstructionStepTest, GivesTheProcessorsResult) {
    const StepCase& c = GetParam();
    load(c.before);
    ProcessorState.AddressingMode = c.row;
    ProcessorState.BranchOffset = c.offset;
    // A copy for this run, because a step may write to its operand: when it is empty, the cell's
    // text is put there.
    QString operand = c.operand;
    c.step(operand);

    const ProcessorRecord& s = ProcessorState;
    // Every register is checked, also those the step should not touch, so a side effect shows up
    // as a failure.
    EXPECT_EQ(s.RegisterA, c.after.a);
    EXPECT_EQ(s.RegisterX, c.after.x);
    EXPECT_EQ(s.RegisterY, c.after.y);
    EXPECT_EQ(flagsOf(s), c.after.flags) << "flags N V - B D I Z C";
    EXPECT_EQ(s.StackPointer, c.after.sp);
    EXPECT_EQ(s.ProgramCounter, c.after.pc);
    EXPECT_EQ(s.EffectiveAddress, c.after.ea);
    for (const auto& [address, cell] : c.after.cells)
        EXPECT_EQ(s.ProcessorMemory.cell(address), cell) << "cell " << hexWord(address).toStdString();
}

// Case names contain blanks and signs, which GoogleTest does not allow in a test name, so they go
// through testNameOf. The index in front tells similar names apart.
INSTANTIATE_TEST_SUITE_P(Table, InstructionStepTest, ::testing::ValuesIn(stepCases()), [](const auto& info) {
    return testNameOf(QString::number(info.index) + " " + info.param.name);
});

using InstructionSequenceTest = ProcessorTest;

TEST_F(InstructionSequenceTest, APushFollowedByAPullReturnsThePushedValue) {
    ProcessorState.RegisterA = "5A";
    ProcessorState.AddressingMode = 1;
    ExecutePush();
    // A is overwritten between the two steps, so 5A can only come back from the stack. Mode 1
    // means A for the push and for the pull.
    ProcessorState.RegisterA = "00";
    ExecutePull();
    EXPECT_EQ(ProcessorState.RegisterA, "5A");
    EXPECT_EQ(ProcessorState.StackPointer, 0x1FF);

    // Values come back in the reverse order of their pushes.
    for (const char* value : {"01", "02", "03"}) {
        ProcessorState.RegisterA = value;
        ExecutePush();
    }
    QStringList pulled;
    for (int i = 0; i < 3; ++i) {
        ExecutePull();
        pulled << ProcessorState.RegisterA;
    }
    EXPECT_EQ(pulled, (QStringList{"03", "02", "01"}));
}

TEST_F(InstructionSequenceTest, PhpThenPlpRestoresTheFlags) {
    // Status CBh is pushed as FBh, with bits 5 and 4 added. After the pull B shows as 1 and bit 5
    // as 0, so the flags differ from the start in B alone.
    setFlags(ProcessorState, "11001011");
    ProcessorState.AddressingMode = 2;
    ExecutePush();
    setFlags(ProcessorState, "00000000");
    ExecutePull();
    // PHP pushed the status with B set; the pull shows it bit for bit.
    EXPECT_EQ(flagsOf(ProcessorState), "11011011");
}

TEST_F(InstructionSequenceTest, RtsReturnsToTheInstructionAfterJsr) {
    ProcessorState.ProgramCounter = 0x1237;  // past a JSR at 1234h
    ProcessorState.EffectiveAddress = 0x2000;
    ExecuteJumpToSubroutine();
    EXPECT_EQ(ProcessorState.ProgramCounter, 0x2000);
    // The stack holds 1236h, and the one that RTS adds makes it 1237h again. This only works while
    // JSR and RTS agree on the offset.
    ExecuteReturnFromSubroutine();
    EXPECT_EQ(ProcessorState.ProgramCounter, 0x1237);
    EXPECT_EQ(ProcessorState.StackPointer, 0x1FF);

    // The helper takes the address to return to and subtracts the one itself: 034Ah is stored as
    // 03h and 49h.
    PushReturnAddress(0x034A);
    EXPECT_EQ(ProcessorState.ProcessorMemory.cell(0x1FF), "03");
    EXPECT_EQ(ProcessorState.ProcessorMemory.cell(0x1FE), "49");
    ExecuteReturnFromSubroutine();
    EXPECT_EQ(ProcessorState.ProgramCounter, 0x034A);
}

TEST_F(InstructionSequenceTest, RtiReturnsFromBrk) {
    setFlags(ProcessorState, "11000011");
    // The break stores 302h, two past this address, and RTI returns there without adding anything.
    // Three bytes are pushed and three pulled, so the pointer ends where it began.
    ProcessorState.ProgramCounter = 0x0300;
    ExecuteBreak();
    EXPECT_EQ(ProcessorState.InterruptFlag, 1);
    ExecuteReturnFromInterrupt();
    EXPECT_EQ(ProcessorState.ProgramCounter, 0x0302);
    EXPECT_EQ(flagsOf(ProcessorState), "11010011") << "I restored; B stays as the break left it";
    EXPECT_EQ(ProcessorState.StackPointer, 0x1FF);
}

// Each step must redraw what it changed. The picture is cleared between the steps, so a text that
// is found was drawn by the latest one.
TEST_F(InstructionSequenceTest, StepsRedrawThePanelsTheyChange) {
    ProcessorState.RegisterA = "05";
    QString operand = "03";
    // The carry is clear at the start, so 05 - 03 borrows one more and gives 01.
    SubtractWithCarry(ProcessorState.RegisterA, operand);
    text("01h");  // the accumulator panel
    text("0");    // the flag cells
    box.Cls();
    ProcessorState.AddressingMode = 1;
    // The counter starts at 0 in this test, so it shows 0001h after the push and 0002h after the
    // decrement.
    ExecutePush();
    text("Stack Pointer.");
    text("0001h");
    box.Cls();
    DecrementX();
    text("FFh");
    text("0002h");
}

TEST_F(InstructionSequenceTest, AnEmptyOperandTakesTheCellText) {
    ProcessorState.EffectiveAddress = 0x500;
    ProcessorState.ProcessorMemory.write(0x500, "34");
    // An empty operand means "take it from memory". The step also hands the cell's text back
    // through it, which is why it is passed by reference.
    QString operand;
    EXPECT_TRUE(AddWithCarry(ProcessorState.RegisterA, operand));
    EXPECT_EQ(operand, "34");
    EXPECT_EQ(ProcessorState.RegisterA, "34");
    // It must be emptied again, or the 34 left in it would be taken as an immediate operand and
    // the address would not be looked at. With no cell at 10001, the step returns false and the
    // operand stays empty.
    operand.clear();
    ProcessorState.EffectiveAddress = 10001;
    EXPECT_FALSE(AddWithCarry(ProcessorState.RegisterA, operand));
    EXPECT_TRUE(operand.isEmpty());
}

// The adder agrees with 6502 arithmetic for every pair of bytes and carry.
TEST_F(InstructionSequenceTest, AddAndSubtractAgreeWithTheProcessorForEveryOperand) {
    CurrentPicture = nullptr;  // no drawing: 131072 steps each way
    for (int a = 0; a < 256; ++a) {
        for (int m = 0; m < 256; ++m) {
            for (int c = 0; c < 2; ++c) {
                const int sum = a + m + c;
                const int r = sum & 0xFF;
                ProcessorState.RegisterA = hexByte(a);
                // The carry is set again for each step because the step before has overwritten it.
                ProcessorState.CarryFlag = c;
                QString op = hexByte(m);
                AddWithCarry(ProcessorState.RegisterA, op);
                // V depends on the signed value of the bytes. 80h is -128, so 80h + 80h gives
                // -256, which is below -128 and sets V, while the stored byte is 00 with C and Z
                // set.
                const int sa = static_cast<signed char>(a), sm = static_cast<signed char>(m);
                const int signedSum = sa + sm + c;
                // ASSERT ends the test at the first mismatch, so a broken adder does not print
                // thousands of failures.
                ASSERT_EQ(ProcessorState.RegisterA, hexByte(r));
                ASSERT_EQ(ProcessorState.CarryFlag, sum > 255 ? 1 : 0);
                ASSERT_EQ(ProcessorState.ZeroFlag, r == 0 ? 1 : 0);
                ASSERT_EQ(ProcessorState.NegativeFlag, r >= 0x80 ? 1 : 0);
                ASSERT_EQ(ProcessorState.OverflowFlag, (signedSum < -128 || signedSum > 127) ? 1 : 0);

                // A clear carry takes one more away. 00 - 01 with the carry set gives -1, so the
                // stored byte is FFh and the carry ends clear.
                const int difference = a - m - (1 - c);
                const int d = difference & 0xFF;
                // The signed counterpart for V: 80h - 01h with the carry set is -128 - 1 = -129,
                // which is out of range.
                const int signedDifference = sa - sm - (1 - c);
                ProcessorState.RegisterA = hexByte(a);
                ProcessorState.CarryFlag = c;
                op = hexByte(m);
                SubtractWithCarry(ProcessorState.RegisterA, op);
                ASSERT_EQ(ProcessorState.RegisterA, hexByte(d));
                ASSERT_EQ(ProcessorState.CarryFlag, difference >= 0 ? 1 : 0);
                ASSERT_EQ(ProcessorState.ZeroFlag, d == 0 ? 1 : 0);
                ASSERT_EQ(ProcessorState.NegativeFlag, d >= 0x80 ? 1 : 0);
                ASSERT_EQ(ProcessorState.OverflowFlag,
                          (signedDifference < -128 || signedDifference > 127) ? 1 : 0);
            }
        }
    }
}

// Decimal mode gives the BCD sum and difference for every pair of BCD bytes.
TEST_F(InstructionSequenceTest, DecimalModeAddsAndSubtractsBcd) {
    CurrentPicture = nullptr;
    // Set once for the whole test. The steps must leave D as it is, or later rounds would run in
    // binary mode and fail.
    ProcessorState.DecimalFlag = 1;
    // Puts the tens in the high digit and the ones in the low digit: 58 becomes 5 * 16 + 8, which
    // is 58h.
    auto bcd = [](int n) { return ((n / 10) << 4) | (n % 10); };
    for (int a = 0; a < 100; ++a) {
        for (int m = 0; m < 100; ++m) {
            for (int c = 0; c < 2; ++c) {
                ProcessorState.RegisterA = hexByte(bcd(a));
                ProcessorState.CarryFlag = c;
                QString op = hexByte(bcd(m));
                AddWithCarry(ProcessorState.RegisterA, op);
                // 58 + 46 + 1 is 105, so A must be 05 and the carry set. Just A and the carry are
                // compared here; N, V and Z follow other rules in decimal mode and have cases in
                // the table.
                ASSERT_EQ(ProcessorState.RegisterA, hexByte(bcd((a + m + c) % 100))) << a << "+" << m << "+" << c;
                ASSERT_EQ(ProcessorState.CarryFlag, a + m + c >= 100 ? 1 : 0);

                ProcessorState.RegisterA = hexByte(bcd(a));
                ProcessorState.CarryFlag = c;
                op = hexByte(bcd(m));
                SubtractWithCarry(ProcessorState.RegisterA, op);
                const int difference = a - m - (1 - c);
                // The remainder of a negative number is negative in C++, so 100 is added first. 12
                // - 21 gives -9, which becomes 91 with the carry clear. The lowest difference is
                // -100, so one addition is enough.
                ASSERT_EQ(ProcessorState.RegisterA, hexByte(bcd((difference + 100) % 100)))
                    << a << "-" << m << " carry " << c;
                ASSERT_EQ(ProcessorState.CarryFlag, difference >= 0 ? 1 : 0);
            }
        }
    }
}

}  // namespace instructionsteps_test
