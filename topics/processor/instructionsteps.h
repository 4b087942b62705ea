#pragma once
// The instruction steps of the simulated processor. Each step works on
// ProcessorState, sets the flags that the 6502 sets for its instruction
// (through the flag setters, which draw their status cells), and redraws the
// panels whose contents it changed.
//
// Operands: an empty operand text stands for the memory operand, the cell at
// EffectiveAddress; the step then puts that cell's text into the caller's
// variable. The windows pass an empty text for every memory mode and
// OperandText for the immediate mode. An immediate operand counts as its low
// byte. A step whose memory operand lies outside memory is abandoned before it
// changes anything and returns false.
//
// The program counter: instructions with an operand had it advanced by their
// length when the operand was entered; the implied ones (flag changes,
// increments of X and Y, push, pull, transfers, NOP, the accumulator shifts)
// advance it by one here.
//
// The stack is page 1: StackPointer is 0100h plus the 8-bit stack pointer. A
// push writes the cell that StackPointer names and moves it down; a pull moves
// it up and reads that cell; both wrap within page 1.
#include <QString>

namespace tavimo {

// --- Steps that the windows share, by the card row in AddressingMode --------

// ADC: A := A + operand + C. Binary: C on a sum above FFh, V on a signed
// overflow, Z and N from the 8-bit result. With D set the NMOS decimal add:
// a BCD result and C, with Z from the binary sum and N and V from the
// intermediate result. The caller redraws the accumulator.
bool AddWithCarry(QString& accumulator, QString& operand);
// SBC: A := A - operand - (1 - C): the carry is "not borrow", set when no
// borrow was needed. V on a signed overflow, Z and N from the result; with D
// set a BCD result with the binary flags. Redraws the accumulator.
bool SubtractWithCarry(QString& accumulator, QString& operand);
// CMP, CPX, CPY: the register minus the value sets N (bit 7 of the 8-bit
// difference), Z (equal) and C (register >= value); nothing else changes.
bool CompareRegister(const QString& registerText, const QString& valueText);
// Rows 1..8: BCC, BCS, BEQ, BMI, BNE, BPL, BVC, BVS. The program counter
// already points past the branch's two bytes; when the condition holds the
// displacement moves it (instruction address + 2 + displacement). The memory
// cursor then marks where the processor goes on, taken or not. Redraws the
// memory and program counter panels.
void ExecuteBranch();
// Rows 1..4: CLC, CLD, CLI, CLV.
void ExecuteClearFlag();
// Rows 1..3: SEC, SED, SEI.
void ExecuteSetFlag();
// DEX, DEY, INX, INY: the register wraps within a byte; Z and N follow it.
void DecrementX();
void DecrementY();
void IncrementX();
void IncrementY();
// Rows 1..2: PHA, PHP (the pushed status has bits 5 and 4 set).
void ExecutePush();
// The push of PHA and PHP: the byte into the stack cell that StackPointer
// names, then the pointer moves down within page 1. Draws nothing.
void PushStackByte(int value);
// Rows 1..2: PLA (Z and N follow A), PLP (the status cells, B among them,
// take the pulled byte bit for bit).
void ExecutePull();
// Rows 1..6: TAX, TAY, TSX, TXA, TXS, TYA. TSX copies the stack pointer into
// X; TXS copies X into the stack pointer and changes no flag.
void ExecuteTransfer();
// RTS: pulls the return address (low byte first) and continues one past it.
void ExecuteReturnFromSubroutine();

// --- Steps of single instructions --------------------------------------------

enum class ProcessorRegister { A, X, Y };
enum class LogicOperation { And, Or, ExclusiveOr };
enum class ShiftOperation { ShiftLeft, ShiftRight, RotateLeft, RotateRight };

// LDA, LDX, LDY: Z and N follow the value. Redraws the register.
bool ExecuteLoad(ProcessorRegister target, QString& operand);
// STA, STX, STY: the register into the cell at EffectiveAddress; no flags.
// Redraws the memory panel.
bool ExecuteStore(ProcessorRegister source);
// AND, ORA, EOR on the accumulator: Z and N follow the result. Redraws it.
bool ExecuteLogic(LogicOperation operation, QString& operand);
// The same on any accumulator text, drawing nothing: the text takes the result
// as two hexadecimal digits, Z and N follow it.
bool CombineLogic(LogicOperation operation, QString& accumulator, QString& operand);
// BIT: Z from A AND M, N and V from bits 7 and 6 of M; A and M unchanged.
bool ExecuteBitTest();
// INC, DEC of the cell at EffectiveAddress: Z and N follow the result.
bool IncrementMemory();
bool DecrementMemory();
// ASL, LSR, ROL, ROR of the accumulator or of the cell at EffectiveAddress:
// C takes the bit shifted out, Z and N follow the result. The accumulator
// form is one byte: it advances the program counter by 1.
bool ExecuteShift(ShiftOperation operation, bool accumulatorForm);
// JMP: absolute, the program counter takes EffectiveAddress; indirect, it
// takes the address in the cells at the pointer entered for it (else at
// EffectiveAddress) (low) and the next cell
// of the same page (high: the NMOS 6502 does not carry into the page), and
// the memory cursor follows it.
bool ExecuteJump(bool indirect);
// JSR: pushes the address of the JSR's last byte (program counter - 1), high
// byte first, and the program counter takes EffectiveAddress.
void ExecuteJumpToSubroutine();
// Pushes a return address as JSR would for returning to `address`.
void PushReturnAddress(long address);
// BRK: pushes the program counter + 2 and the status with B set, sets I and
// B, and takes the interrupt vector.
void ExecuteBreak(long vector = 0x1F40);
// RTI: pulls the status (bit for bit, as PLP) and the return address.
void ExecuteReturnFromInterrupt();
// NOP: only the program counter moves on.
void ExecuteNoOperation();

}  // namespace tavimo
