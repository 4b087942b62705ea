#pragma once
// The simulated 8-bit processor that the instruction-set windows and the
// addressing-modes window share: one record of registers, flags, counters and
// memory, the flag setters and toggles, the status byte and the "Status
// Register." panel.
//
// Registers and memory cells hold upper-case hexadecimal texts, as the
// windows show them; every step converts them to numbers and back. The
// processor behaves as an NMOS 6502: the stack lives in page 1, the program
// counter has 16 bits, and flags change only where the 6502 changes them.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace tavimo {

// The simulated memory: cells 0 to 10000 (0000h..2710h), one byte a cell held
// as a two-character text. Nothing outside those cells is ever read or written.
class ProcessorMemoryCells {
public:
    static constexpr long FirstCell = 0;
    static constexpr long LastCell = 10000;

    ProcessorMemoryCells();

    static bool contains(long address) { return address >= FirstCell && address <= LastCell; }

    // The stored two characters of a cell. Outside memory: "Subscript out of
    // range" (RuntimeError 9), as for any bounded array.
    const QString& cell(long address) const;
    // The byte a cell holds (its trimmed text read as hexadecimal), or -1 when
    // the address lies outside memory.
    int byte(long address) const;
    // Stores a text in a cell: a shorter text is left-aligned and padded with a
    // blank, a longer one keeps its first two characters. Returns false and
    // changes nothing when the address lies outside memory.
    bool write(long address, const QString& text);
    // Stores a byte as two hexadecimal digits; false outside memory.
    bool writeByte(long address, int value);
    // Every cell := text (in the two-character form).
    void fill(const QString& text);

private:
    std::vector<QString> m_cells;
};

// The parts of the instruction that the value buttons prepare: its operand
// and the register loads that run before it ("LDA data", "LDX ??h" ...).
enum class InstructionPart { Operand, LoadA, LoadX, LoadY };
constexpr int InstructionPartCount = 4;

// The operand in force: what the card's operand box shows, and how it names
// the cell the instruction works on when it runs. None: nothing entered (the
// box is empty). Immediate: the data byte. Cell: an address or zero-page
// address, the cell itself. The others are a base that the index registers
// and page-zero pointers, as they stand when the instruction runs, turn into
// the cell. JumpPointer: the operand of JMP (addr), whose pointer is read
// each time the jump runs. Moving the memory cursor ("Select Addr.") or
// writing a cell never changes it.
enum class OperandAddressing {
    None, Immediate, Cell, AbsoluteX, AbsoluteY, ZeroPageX, ZeroPageY, IndexedIndirect, IndirectIndexed, JumpPointer
};

// The processor's whole state. One instance, `ProcessorState`, for the run.
struct ProcessorRecord {
    long AddressingMode = 1;  // the selected card row 1..8
    long NegativeFlag = 0;
    long OverflowFlag = 0;
    long BreakFlag = 0;
    long InterruptFlag = 0;
    long ZeroFlag = 0;
    long CarryFlag = 0;
    long DecimalFlag = 0;
    QString RegisterA = QStringLiteral("00");
    QString RegisterX = QStringLiteral("00");
    QString RegisterY = QStringLiteral("00");
    // The address of the next free stack cell: 0100h plus the 6502's 8-bit
    // stack pointer. A push writes there and then moves down; a pull moves up
    // and then reads. Both stay in page 1 (0100h..01FFh).
    long StackPointer = 0x1FF;
    // The cell the memory operand names, as the instruction last worked it
    // out, and the memory panel's cursor, which "Select Addr." also moves to
    // prepare memory. An instruction works its cell out afresh from the
    // operand in force (Addressing, OperandBase) when it runs.
    long EffectiveAddress = 0;
    long ProgramCounter = 0;    // 16 bits, 0..FFFFh
    ProcessorMemoryCells ProcessorMemory;
    QString OperandText;     // the last operand read from the keypad
    long BranchOffset = 0;   // the signed branch displacement, -128..+127
    // The instruction being prepared: the address of its first byte (-1 while
    // none is) and the bytes each part has read. An entry typed again
    // replaces its part, so the counter stays start + bytes read.
    long PreparedStart = -1;
    std::array<long, InstructionPartCount> PreparedBytes{};
    // The operand in force: its addressing and its base (the address,
    // zero-page byte or data entered). OperandText holds its digits as the
    // operand box shows them.
    OperandAddressing Addressing = OperandAddressing::None;
    long OperandBase = 0;
};

extern ProcessorRecord ProcessorState;

// Puts the whole record back to its start-up values (tests, and a fresh run).
void resetProcessorState();

// --- Values of texts --------------------------------------------------------

// The byte a register or operand text stands for (its low eight bits).
int byteValueOf(const QString& text);
// Two upper-case hexadecimal digits of the low byte of a value.
QString hexByte(long value);
// Four upper-case hexadecimal digits of the low sixteen bits of a value.
QString hexWord(long value);
// An address as a value box shows it: four hexadecimal digits and "h".
QString addressText(long address);
// A memory cell's byte as a value box shows it, two digits and "h"; "--" for
// an address beyond the memory, which has no cell to show.
QString cellText(long address);
// The eight binary digits of a byte, bit 7 first.
QString binaryByte(int value);
// The program counter moved by `distance`, kept to sixteen bits.
void AdvanceProgramCounter(long distance);
// A part of the prepared instruction has read `bytes` bytes: the first entry
// starts the instruction at the program counter, and the counter becomes its
// start plus the bytes of all its parts, however often a part is typed again.
void ReadInstructionBytes(InstructionPart part, long bytes);
// The next instruction starts at `address` (nothing of it read yet).
void PrepareInstructionAt(long address);
// The prepared instruction ran, or the counter was set: the next entry
// starts a new instruction at the program counter.
void EndPreparedInstruction();
// Another instruction was chosen (a card row, another page): the operand
// entered for the last one is not its own, and neither are the bytes it read.
// The loads entered before it stay counted; the new instruction has no
// operand until one is entered for it.
void ForgetPreparedOperand();
// The instruction about to run: one whose operand the entries read stands
// where they placed it; any other (pressed again, or with no operand entered)
// is the instruction at the program counter (after the loads entered before
// it), whose `length` bytes are read now.
void StartInstruction(long length);
// The address of the stack cell that StackPointer names (always in page 1).
long stackCellAddress();

// --- Status flags -----------------------------------------------------------

// Each setter sets its flag to 1 when the text is exactly "1", else to 0, and
// draws the flag's cell showing the text as given ("X" is shown as "X").
void SetNegativeFlag(const QString& bit);
void SetOverflowFlag(const QString& bit);
void SetBreakFlag(const QString& bit);
void SetDecimalFlag(const QString& bit);
void SetInterruptFlag(const QString& bit);
void SetZeroFlag(const QString& bit);
void SetCarryFlag(const QString& bit);
// "1" for a set bit, "0" otherwise: the text the steps hand to the setters.
QString bitText(bool set);

// Toggles: a flag of 1 becomes 0 and the text "0", a flag of 0 becomes 1 and the
// text "1"; any other value changes nothing. They draw nothing.
void ToggleCarry(QString& bit);
void ToggleDecimal(QString& bit);
void ToggleInterrupt(QString& bit);
void ToggleOverflow(QString& bit);
void ToggleNegative(QString& bit);
void ToggleZero(QString& bit);

// The flags as the status byte N V 0 B D I Z C (bit 7 first), as decimal text.
QString GetStatusValue();
// The status byte's value as a number.
int statusByte();
// Sets the flags from eight binary characters N V - B D I Z C (the third is
// ignored; a missing character counts as "0") through their setters, in the
// order N, V, B, D, I, Z, C.
void SetStatusFromBits(const QString& bits);

// The "Status Register." panel with every flag cell.
void DrawStatusRegister();

}  // namespace tavimo
