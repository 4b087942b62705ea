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

namespace tavimo {

namespace {

ProcessorRecord& state() { return ProcessorState; }

// The property of a value box that keeps its caption from before an entry.
constexpr const char* CaptionBeforeEntry = "tavimoCaptionBeforeEntry";

// The address that a pointer's two cells in page 0 hold, low byte first; the
// high byte's cell wraps from 00FFh to 0000h.
long zeroPagePointer(int pointer) {
    const ProcessorMemoryCells& memory = state().ProcessorMemory;
    const int low = memory.byte(pointer & 0xFF);
    const int high = memory.byte((pointer + 1) & 0xFF);
    return 256L * high + low;
}

// What an entry's box shows once its address is refused.
enum class InForce {
    Address,  // the effective address, which the instruction goes on using
    Before    // the operand the box showed before the entry
};

// Takes a new effective address with its operand, or refuses an address past
// the last cell with the message: nothing changes, and the box the entry was
// typed into shows what is still in force instead of the refused entry.
// Returns whether it was taken.
bool takeAddress(long address, const QString& operand, InForce shown) {
    if (address > ProcessorMemoryCells::LastCell) {
        ShowMemoryOutOfRange();
        QLabel* box = CurrentLabel.data();
        const QString text = shown == InForce::Address
                                 ? hexWord(state().EffectiveAddress) + QLatin1Char('h')
                                 : (box ? box->property(CaptionBeforeEntry).toString() : QString());
        SuppressLabelChange = -1;
        WriteLabelCaption(box, text);
        return false;
    }
    state().OperandText = operand;
    state().EffectiveAddress = address;
    return true;
}

void readAbsoluteIndexed(const QString& entry, const QString& indexRegister) {
    const QString word = wordOperandText(entry);
    const long address = (ParseHex(word) + byteValueOf(indexRegister)) & 0xFFFF;
    if (!takeAddress(address, word, InForce::Before)) return;
    ReadInstructionBytes(InstructionPart::Operand, 3);
    DrawProgramCounter();
    DrawMemoryWindow();
}

void readZeroPageIndexed(const QString& entry, const QString& indexRegister) {
    const QString byte = byteOperandText(entry);
    state().OperandText = byte;
    state().EffectiveAddress = (byteValueOf(byte) + byteValueOf(indexRegister)) & 0xFF;
    ReadInstructionBytes(InstructionPart::Operand, 2);
    DrawMemoryWindow();
    DrawProgramCounter();
}

// A register preload: an immediate load of two bytes run before the
// instruction. The register takes the byte, Z and N follow it as a load sets
// them, and the counter moves past the load at once.
void preload(QString& target, const QString& entry, InstructionPart part) {
    const int value = byteValueOf(byteOperandText(entry));
    target = hexByte(value);
    SetZeroFlag(bitText(value == 0));
    SetNegativeFlag(bitText((value & 0x80) != 0));
    ReadInstructionBytes(part, 2);
    DrawProgramCounter();
}

}  // namespace

QString byteOperandText(const QString& entry) { return (QStringLiteral("0000") + entry).right(2); }
QString wordOperandText(const QString& entry) { return (QStringLiteral("0000") + entry).right(4); }

void KeepCaptionBeforeEntry(QLabel* box) {
    if (box) box->setProperty(CaptionBeforeEntry, box->text());
}

bool ReadInstructionAddress(const QString& entry) {
    const QString word = wordOperandText(entry);
    return takeAddress(ParseHex(word), word, InForce::Address);
}

void ShowMemoryOutOfRange() {
    platform::MsgBox(QStringLiteral("Addresses above 2710h (10000d) are not used\nfor this application."),
                     platform::vbOKOnly, QStringLiteral("Memory out of range."));
}

long ZeroPagePointerAddress(int pointer) { return zeroPagePointer(pointer); }

long branchOffsetOf(int byte) {
    byte &= 0xFF;
    return byte >= 0x80 ? byte - 0x100 : byte;
}

void ReadWordOperand(const QString& entry) { state().OperandText = wordOperandText(entry); }
void ReadByteOperand(const QString& entry) { state().OperandText = byteOperandText(entry); }

void ReadAbsoluteAddress(const QString& entry) {
    const QString word = wordOperandText(entry);
    if (!takeAddress(ParseHex(word), word, InForce::Address)) return;
    ReadInstructionBytes(InstructionPart::Operand, 3);
    DrawProgramCounter();
}

void ReadAbsoluteXAddress(const QString& entry) { readAbsoluteIndexed(entry, state().RegisterX); }
void ReadAbsoluteYAddress(const QString& entry) { readAbsoluteIndexed(entry, state().RegisterY); }

void ReadZeroPageAddress(const QString& entry) {
    const QString byte = byteOperandText(entry);
    state().OperandText = byte;
    state().EffectiveAddress = byteValueOf(byte);
    ReadInstructionBytes(InstructionPart::Operand, 2);
    DrawProgramCounter();
}

void ReadZeroPageXAddress(const QString& entry) { readZeroPageIndexed(entry, state().RegisterX); }
void ReadZeroPageYAddress(const QString& entry) { readZeroPageIndexed(entry, state().RegisterY); }

void ReadIndexedIndirectAddress(const QString& entry) {
    const QString byte = byteOperandText(entry);
    const long address = zeroPagePointer(byteValueOf(byte) + byteValueOf(state().RegisterX));
    if (!takeAddress(address, byte, InForce::Before)) return;
    ReadInstructionBytes(InstructionPart::Operand, 2);
    DrawMemoryWindow();
    DrawProgramCounter();
}

void ReadIndirectIndexedAddress(const QString& entry) {
    const QString byte = byteOperandText(entry);
    const long address = (zeroPagePointer(byteValueOf(byte)) + byteValueOf(state().RegisterY)) & 0xFFFF;
    if (!takeAddress(address, byte, InForce::Before)) return;
    ReadInstructionBytes(InstructionPart::Operand, 2);
    DrawProgramCounter();
}

void ReadImmediateOperand(const QString& entry) {
    state().OperandText = byteOperandText(entry);
    ReadInstructionBytes(InstructionPart::Operand, 2);
    DrawProgramCounter();
}

void ReadBranchOffset(const QString& entry) {
    state().OperandText = byteOperandText(entry);
    state().BranchOffset = branchOffsetOf(byteValueOf(state().OperandText));
}

void LoadAccumulatorFromInput(const QString& entry) {
    preload(state().RegisterA, entry, InstructionPart::LoadA);
    DrawAccumulator();
}

void LoadXFromInput(const QString& entry) {
    preload(state().RegisterX, entry, InstructionPart::LoadX);
    DrawXRegister();
}

void LoadYFromInput(const QString& entry) {
    preload(state().RegisterY, entry, InstructionPart::LoadY);
    DrawYRegister();
}

void LoadProgramCounterFromInput(const QString& entry) {
    state().ProgramCounter = ParseHex(wordOperandText(entry)) & 0xFFFF;
    EndPreparedInstruction();
    DrawProgramCounter();
}

void StoreInputAtAddress(const QString& entry) {
    state().ProcessorMemory.writeByte(state().EffectiveAddress, byteValueOf(byteOperandText(entry)));
    DrawMemoryWindow();
}

void SelectAddressFromInput(const QString& entry) {
    const QString word = wordOperandText(entry);
    if (!takeAddress(ParseHex(word), word, InForce::Address)) return;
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
