#include "topics/processor/operandentry.h"

#include "library/binaryhex.h"
#include "library/shared.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "shell/inputform.h"
#include "shell/shellstate.h"
#include "shell/topicwindow.h"
#include "shell/valueentry.h"
#include "topics/processor/instructioncard.h"
#include "topics/processor/processorpanels.h"
#include "topics/processor/processorstate.h"

#include <optional>

namespace tavimo {

namespace {

ProcessorRecord& state() { return ProcessorState; }

// The address that a pointer's two cells in page 0 hold, low byte first; the
// high byte's cell wraps from 00FFh to 0000h.
long zeroPagePointer(int pointer) {
    const ProcessorMemoryCells& memory = state().ProcessorMemory;
    const int low = memory.byte(pointer & 0xFF);
    const int high = memory.byte((pointer + 1) & 0xFF);
    return 256L * high + low;
}

// What the box of a refused entry shows.
QString addressInForce() { return hexWord(state().EffectiveAddress) + QLatin1Char('h'); }
QString byteInForce(const QString& text) { return hexByte(byteValueOf(text)) + QLatin1Char('h'); }

// The value of an entry for its box, or nothing when the box refuses it.
std::optional<long> byteEntry(const QString& entry, const QString& inForce) {
    return TakeDigitEntry(entry, ProcessorByteBox(), inForce);
}
std::optional<long> addressEntry(const QString& entry) {
    return TakeDigitEntry(entry, ProcessorAddressBox(), addressInForce());
}

// Takes a new effective address with its operand, or refuses an address past
// the last cell: nothing changes, and the box the entry was typed into shows
// the cell that stays in force. Returns whether it was taken.
bool takeAddress(long address, const QString& operand) {
    if (address > ProcessorMemoryCells::LastCell) {
        RefuseAddress(ProcessorAddressBox(), addressInForce());
        return false;
    }
    state().OperandText = operand;
    state().EffectiveAddress = address;
    return true;
}

void readAbsoluteIndexed(const QString& entry, const QString& indexRegister) {
    const std::optional<long> base = addressEntry(entry);
    if (!base) return;
    if (!takeAddress(*base + byteValueOf(indexRegister), hexWord(*base))) return;
    ReadInstructionBytes(InstructionPart::Operand, 3);
    DrawProgramCounter();
    DrawMemoryWindow();
}

void readZeroPageIndexed(const QString& entry, const QString& indexRegister) {
    const std::optional<long> base = byteEntry(entry, addressInForce());
    if (!base) return;
    state().OperandText = hexByte(*base);
    state().EffectiveAddress = (*base + byteValueOf(indexRegister)) & 0xFF;
    ReadInstructionBytes(InstructionPart::Operand, 2);
    DrawMemoryWindow();
    DrawProgramCounter();
}

// A register preload: an immediate load of two bytes run before the
// instruction. The register takes the byte, Z and N follow it as a load sets
// them, and the counter moves past the load at once. Returns whether the
// byte was taken.
bool preload(QString& target, const QString& entry, InstructionPart part) {
    const std::optional<long> value = byteEntry(entry, byteInForce(target));
    if (!value) return false;
    target = hexByte(*value);
    SetZeroFlag(bitText(*value == 0));
    SetNegativeFlag(bitText((*value & 0x80) != 0));
    ReadInstructionBytes(part, 2);
    DrawProgramCounter();
    return true;
}

}  // namespace

QString byteOperandText(const QString& entry) { return (QStringLiteral("0000") + entry).right(2); }
QString wordOperandText(const QString& entry) { return (QStringLiteral("0000") + entry).right(4); }

DigitBox ProcessorByteBox() { return hexBox(2); }
DigitBox ProcessorAddressBox() { return addressBox(ProcessorMemoryCells::LastCell); }

bool ReadInstructionAddress(const QString& entry) {
    const std::optional<long> address = addressEntry(entry);
    return address && takeAddress(*address, hexWord(*address));
}

void ShowMemoryOutOfRange() {
    platform::MsgBox(memoryOutOfRangeText(ProcessorAddressBox()), platform::vbOKOnly, memoryOutOfRangeTitle());
}

long ZeroPagePointerAddress(int pointer) { return zeroPagePointer(pointer); }

long branchOffsetOf(int byte) {
    byte &= 0xFF;
    return byte >= 0x80 ? byte - 0x100 : byte;
}

void ReadWordOperand(const QString& entry) { state().OperandText = wordOperandText(entry); }
void ReadByteOperand(const QString& entry) { state().OperandText = byteOperandText(entry); }

void ReadAbsoluteAddress(const QString& entry) {
    if (!ReadInstructionAddress(entry)) return;
    ReadInstructionBytes(InstructionPart::Operand, 3);
    DrawProgramCounter();
}

void ReadAbsoluteXAddress(const QString& entry) { readAbsoluteIndexed(entry, state().RegisterX); }
void ReadAbsoluteYAddress(const QString& entry) { readAbsoluteIndexed(entry, state().RegisterY); }

void ReadZeroPageAddress(const QString& entry) {
    const std::optional<long> address = byteEntry(entry, addressInForce());
    if (!address) return;
    state().OperandText = hexByte(*address);
    state().EffectiveAddress = *address;
    ReadInstructionBytes(InstructionPart::Operand, 2);
    DrawProgramCounter();
}

void ReadZeroPageXAddress(const QString& entry) { readZeroPageIndexed(entry, state().RegisterX); }
void ReadZeroPageYAddress(const QString& entry) { readZeroPageIndexed(entry, state().RegisterY); }

void ReadIndexedIndirectAddress(const QString& entry) {
    const std::optional<long> pointer = byteEntry(entry, addressInForce());
    if (!pointer) return;
    if (!takeAddress(zeroPagePointer(static_cast<int>(*pointer) + byteValueOf(state().RegisterX)), hexByte(*pointer)))
        return;
    ReadInstructionBytes(InstructionPart::Operand, 2);
    DrawMemoryWindow();
    DrawProgramCounter();
}

void ReadIndirectIndexedAddress(const QString& entry) {
    const std::optional<long> pointer = byteEntry(entry, addressInForce());
    if (!pointer) return;
    // The sum wraps at 10000h as the address bus does.
    const long address = (zeroPagePointer(static_cast<int>(*pointer)) + byteValueOf(state().RegisterY)) & 0xFFFF;
    if (!takeAddress(address, hexByte(*pointer))) return;
    ReadInstructionBytes(InstructionPart::Operand, 2);
    DrawProgramCounter();
}

void ReadImmediateOperand(const QString& entry) {
    const std::optional<long> data = byteEntry(entry, byteInForce(state().OperandText));
    if (!data) return;
    state().OperandText = hexByte(*data);
    ReadInstructionBytes(InstructionPart::Operand, 2);
    DrawProgramCounter();
}

void ReadBranchOffset(const QString& entry) {
    const std::optional<long> byte = byteEntry(entry, hexByte(state().BranchOffset) + QLatin1Char('h'));
    if (!byte) return;
    state().OperandText = hexByte(*byte);
    state().BranchOffset = branchOffsetOf(static_cast<int>(*byte));
}

void LoadAccumulatorFromInput(const QString& entry) {
    if (preload(state().RegisterA, entry, InstructionPart::LoadA)) DrawAccumulator();
}

void LoadXFromInput(const QString& entry) {
    if (preload(state().RegisterX, entry, InstructionPart::LoadX)) DrawXRegister();
}

void LoadYFromInput(const QString& entry) {
    if (preload(state().RegisterY, entry, InstructionPart::LoadY)) DrawYRegister();
}

void LoadProgramCounterFromInput(const QString& entry) {
    const std::optional<long> address =
        TakeDigitEntry(entry, ProcessorAddressBox(), hexWord(state().ProgramCounter) + QLatin1Char('h'));
    if (!address) return;
    state().ProgramCounter = *address;
    EndPreparedInstruction();
    DrawProgramCounter();
}

void StoreInputAtAddress(const QString& entry) {
    const long at = state().EffectiveAddress;
    const int held = state().ProcessorMemory.byte(at);
    const std::optional<long> byte = byteEntry(entry, held < 0 ? QString() : hexByte(held) + QLatin1Char('h'));
    if (!byte) return;
    state().ProcessorMemory.writeByte(at, static_cast<int>(*byte));
    DrawMemoryWindow();
}

void SelectAddressFromInput(const QString& entry) {
    if (!ReadInstructionAddress(entry)) return;
    DrawMemoryWindow();
}

void TakeKeypadEntry(TopicWindow& window, const std::function<void(int, const QString&)>& take) {
    if (SuppressLabelChange != 0) return;
    // A caption written when no keypad is open brings no entry.
    if (platform::isLoaded<InputForm>()) {
        const QString entry = KeypadEntryText();
        int subTopic = -1;
        platform::ignoreErrors([&] { subTopic = window.currentSubTopic(); });
        CurrentPicture = window.Picture1;
        DrawXOffset = CardXOffset;
        DrawYScale = CardYScale;
        platform::ignoreErrors([&] { take(subTopic, entry); });
    }
    SuppressLabelChange = -1;
}

}  // namespace tavimo
