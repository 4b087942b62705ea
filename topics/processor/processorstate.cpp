/*
 * Keeps the one processor record that the instruction steps share, and turns its numbers into
 * texts and back. An entry or a run reports the bytes it reads through ReadInstructionBytes, which
 * sets the program counter from the prepared start, so the calls that begin, change and end a
 * prepared instruction depend on each other's order. A flag setter stores the flag first and then
 * draws its cell, while the toggles change only the record and the caller's text. The status panel
 * draws its frame and then passes the stored flags through the same setters to fill the cells.
 */
#include "topics/processor/processorstate.h"

#include "library/binaryhex.h"
#include "library/draw.h"
#include "library/text.h"
#include "platform/runtimeerror.h"
#include "topics/processor/processorpanels.h"

namespace tavimo {

ProcessorRecord ProcessorState;

namespace {

const QString kEmptyByte = QStringLiteral("00");

QString cellForm(const QString& text) {
    if (text.size() >= 2) return text.left(2);
    return text.leftJustified(2, u' ');
}

// Where each flag's cell sits in the value row of the status panel.
struct FlagCell {
    int x;
    int width;
};
// The cells abut, 20 apart from x = 268. The gap at 308 is the unused third bit, and carry is 23
// wide so that it ends at 431, the right edge of the row (268 + 163).
constexpr FlagCell kNegativeCell{268, 20};
constexpr FlagCell kOverflowCell{288, 20};
constexpr FlagCell kBreakCell{328, 20};
constexpr FlagCell kDecimalCell{348, 20};
constexpr FlagCell kInterruptCell{368, 20};
constexpr FlagCell kZeroCell{388, 20};
constexpr FlagCell kCarryCell{408, 23};
constexpr int kValueRowY = 136;

void drawFlagCell(const FlagCell& cell, const QString& bit) {
    drawOnPicture([&] {
        // The filled box covers the old digit; without it the new one would be printed on top.
        DrawLine(0, cell.x, kValueRowY, 0, cell.width, 18, 13, QStringLiteral("BF"));
        DrawLine(0, cell.x, kValueRowY, 0, cell.width, 18, 5, QStringLiteral("B"));
        PrintText(cell.x + 5, kValueRowY + 1, bit, 11, 8, 1);
    });
}

void setFlag(long& flag, const FlagCell& cell, const QString& bit) {
    // Stored outside the drawing, so the flag changes even when there is no picture or the drawing
    // fails.
    flag = bit == QLatin1String("1") ? 1 : 0;
    drawFlagCell(cell, bit);
}

void toggle(long& flag, QString& bit) {
    if (flag == 1) {
        flag = 0;
        bit = QStringLiteral("0");
    } else if (flag == 0) {
        flag = 1;
        bit = QStringLiteral("1");
    }
}

}  // namespace

// --- Memory -----------------------------------------------------------------

ProcessorMemoryCells::ProcessorMemoryCells() : m_cells(LastCell - FirstCell + 1, kEmptyByte) {}

const QString& ProcessorMemoryCells::cell(long address) const {
    if (!contains(address)) platform::raiseError(platform::err::SubscriptOutOfRange);
    return m_cells[static_cast<size_t>(address - FirstCell)];
}

int ProcessorMemoryCells::byte(long address) const {
    // -1 cannot be mistaken for a stored byte, since the mask below gives 0 to 255.
    if (!contains(address)) return -1;
    return ParseHex(cell(address)) & 0xFF;
}

bool ProcessorMemoryCells::write(long address, const QString& text) {
    if (!contains(address)) return false;
    m_cells[static_cast<size_t>(address - FirstCell)] = cellForm(text);
    return true;
}

bool ProcessorMemoryCells::writeByte(long address, int value) { return write(address, hexByte(value)); }

void ProcessorMemoryCells::fill(const QString& text) {
    std::fill(m_cells.begin(), m_cells.end(), cellForm(text));
}

void resetProcessorState() { ProcessorState = ProcessorRecord(); }

// --- Values -----------------------------------------------------------------

int byteValueOf(const QString& text) { return ParseHex(text) & 0xFF; }

QString hexByte(long value) {
    // The mask also handles negative values: -2 gives "FE".
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

QString hexWord(long value) {
    return QStringLiteral("%1").arg(value & 0xFFFF, 4, 16, QLatin1Char('0')).toUpper();
}

// The suffix is added after hexWord has changed its digits to capitals, so the "h" stays small.
QString addressText(long address) { return hexWord(address) + QLatin1Char('h'); }

QString cellText(long address) {
    if (!ProcessorMemoryCells::contains(address)) return QStringLiteral("--");
    return (QStringLiteral("00") + ProcessorState.ProcessorMemory.cell(address)).right(2) + QLatin1Char('h');
}

QString binaryByte(int value) { return DecimalToBinary(QString::number(value & 0xFF), 8); }

void AdvanceProgramCounter(long distance) {
    // The mask wraps both ways: FFFEh + 3 gives 0001h, and 0002h - 5 gives FFFDh. PreparedStart
    // does not move, so while an instruction is prepared the next ReadInstructionBytes overrides
    // this change.
    ProcessorState.ProgramCounter = (ProcessorState.ProgramCounter + distance) & 0xFFFF;
}

void ReadInstructionBytes(InstructionPart part, long bytes) {
    ProcessorRecord& s = ProcessorState;
    if (s.PreparedStart < 0) PrepareInstructionAt(s.ProgramCounter);
    // Replaces the part's count instead of adding to it. From 0200h, a load of 2 bytes and an
    // operand of 3 give 0205h; typing the operand again as 2 bytes gives 0204h.
    s.PreparedBytes.at(static_cast<size_t>(part)) = bytes;
    long read = 0;
    for (long b : s.PreparedBytes) read += b;
    s.ProgramCounter = (s.PreparedStart + read) & 0xFFFF;
}

void PrepareInstructionAt(long address) {
    // The mask keeps a real start at 0 or above, so a negative value can only mean that nothing is
    // prepared. The program counter itself is not moved here.
    ProcessorState.PreparedStart = address & 0xFFFF;
    ProcessorState.PreparedBytes.fill(0);
}

void EndPreparedInstruction() {
    // The counter and the operand in force stay as they are, so the same instruction can run again
    // with its operand.
    ProcessorState.PreparedStart = -1;
    ProcessorState.PreparedBytes.fill(0);
}

void ForgetPreparedOperand() {
    ProcessorRecord& s = ProcessorState;
    s.Addressing = OperandAddressing::None;
    s.OperandBase = 0;
    // Without this return, ReadInstructionBytes would start a new instruction at the counter just
    // to record zero bytes.
    if (s.PreparedStart < 0) return;
    // Takes the operand's bytes back out of the counter: 0205h returns to 0202h when the operand
    // had read 3.
    ReadInstructionBytes(InstructionPart::Operand, 0);
}

void StartInstruction(long length) {
    const ProcessorRecord& s = ProcessorState;
    const bool bytesRead = s.PreparedStart >= 0 && s.PreparedBytes.at(static_cast<size_t>(InstructionPart::Operand)) > 0;
    // A length of 0 neither reads nor prepares anything. The bytes stay counted after the run, so
    // EndPreparedInstruction must follow, or a second run would not move the counter.
    if (!bytesRead && length > 0) ReadInstructionBytes(InstructionPart::Operand, length);
}

// Only the low byte counts, so a pointer that has moved below 0100h to 00FFh names 01FFh again.
long stackCellAddress() { return 0x100 | (ProcessorState.StackPointer & 0xFF); }

// --- Flags ------------------------------------------------------------------

void SetNegativeFlag(const QString& bit) { setFlag(ProcessorState.NegativeFlag, kNegativeCell, bit); }
void SetOverflowFlag(const QString& bit) { setFlag(ProcessorState.OverflowFlag, kOverflowCell, bit); }
void SetBreakFlag(const QString& bit) { setFlag(ProcessorState.BreakFlag, kBreakCell, bit); }
void SetDecimalFlag(const QString& bit) { setFlag(ProcessorState.DecimalFlag, kDecimalCell, bit); }
void SetInterruptFlag(const QString& bit) {
    setFlag(ProcessorState.InterruptFlag, kInterruptCell, bit);
}
void SetZeroFlag(const QString& bit) { setFlag(ProcessorState.ZeroFlag, kZeroCell, bit); }
void SetCarryFlag(const QString& bit) { setFlag(ProcessorState.CarryFlag, kCarryCell, bit); }

QString bitText(bool set) { return set ? QStringLiteral("1") : QStringLiteral("0"); }

void ToggleCarry(QString& bit) { toggle(ProcessorState.CarryFlag, bit); }
void ToggleDecimal(QString& bit) { toggle(ProcessorState.DecimalFlag, bit); }
void ToggleInterrupt(QString& bit) { toggle(ProcessorState.InterruptFlag, bit); }
void ToggleOverflow(QString& bit) { toggle(ProcessorState.OverflowFlag, bit); }
void ToggleNegative(QString& bit) { toggle(ProcessorState.NegativeFlag, bit); }
void ToggleZero(QString& bit) { toggle(ProcessorState.ZeroFlag, bit); }

int statusByte() {
    const ProcessorRecord& s = ProcessorState;
    // Bit 5 has no flag and stays 0. With only N and C set the result is 80h + 01h = 129.
    auto bit = [](long flag, int weight) { return flag == 1 ? weight : 0; };
    return bit(s.NegativeFlag, 0x80) | bit(s.OverflowFlag, 0x40) | bit(s.BreakFlag, 0x10) |
           bit(s.DecimalFlag, 0x08) | bit(s.InterruptFlag, 0x04) | bit(s.ZeroFlag, 0x02) |
           bit(s.CarryFlag, 0x01);
}

QString GetStatusValue() { return QString::number(statusByte()); }

void SetStatusFromBits(const QString& bits) {
    // Characters count from the left, so index 0 is bit 7 and leading zeros matter: "11" sets N
    // and V, not Z and C.
    auto at = [&](int i) { return bitText(i < bits.size() && bits[i] == u'1'); };
    SetNegativeFlag(at(0));
    SetOverflowFlag(at(1));
    SetBreakFlag(at(3));
    SetDecimalFlag(at(4));
    SetInterruptFlag(at(5));
    SetZeroFlag(at(6));
    SetCarryFlag(at(7));
}

// --- The status panel -------------------------------------------------------

void DrawStatusRegister() {
    NotePanelOverPage(PanelOverPage::StatusRegister);
    drawOnPicture([] {
        DrawPanelBox(260, 100, 180, 60, 13, 5);
        PrintText(270, 102, QStringLiteral("Status Register."), 5, 8, 0);
        for (int rowY : {116, kValueRowY}) {
            DrawLine(0, 268, rowY, 0, 163, 18, 13, QStringLiteral("BF"));
            DrawLine(0, 268, rowY, 0, 163, 18, 5, QStringLiteral("B"));
            // Seven dividers, at 288 to 408, cut each row into eight cells.
            for (int x = 288; x <= 408; x += 20) DrawLine(0, x, rowY, 0, 0, 18, 5, QString());
        }
        struct Heading {
            int x;
            const char* text;
        };
        static constexpr Heading headings[] = {{272, "N"}, {292, "V"}, {312, "_"}, {332, "B"},
                                               {352, "D"}, {376, "I"}, {392, "Z"}, {413, "C"}};
        for (const Heading& h : headings) PrintText(h.x, 117, QString::fromLatin1(h.text), 14, 8, 1);
        // The third cell belongs to no setter, so its fixed 0 is printed with the frame.
        PrintText(313, kValueRowY + 1, QStringLiteral("0"), 5, 8, 1);
    });
    const ProcessorRecord& s = ProcessorState;
    // The setters run after the frame, whose fill would cover their digits. They show the stored
    // flag, so a cell that showed "X" now reads "0".
    SetNegativeFlag(bitText(s.NegativeFlag == 1));
    SetOverflowFlag(bitText(s.OverflowFlag == 1));
    SetBreakFlag(bitText(s.BreakFlag == 1));
    SetDecimalFlag(bitText(s.DecimalFlag == 1));
    SetInterruptFlag(bitText(s.InterruptFlag == 1));
    SetZeroFlag(bitText(s.ZeroFlag == 1));
    SetCarryFlag(bitText(s.CarryFlag == 1));
}

}  // namespace tavimo
