#include "topics/processor/operandentry.h"

#include "library/binaryhex.h"
#include "library/shared.h"
#include "platform/picturebox.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "platform/windowentry.h"
#include "shell/inputform.h"
#include "shell/shellstate.h"
#include "shell/topicwindow.h"
#include "shell/valueentry.h"
#include "topics/processor/instructioncard.h"
#include "topics/processor/processorpanels.h"
#include "topics/processor/processorstate.h"

#include <QPointer>
#include <memory>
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

// What the operand box shows while the operand in force stays: its digits,
// or nothing when no operand is in force.
QString operandInForce() {
    const ProcessorRecord& s = state();
    if (s.Addressing == OperandAddressing::None || s.OperandText.isEmpty()) return QString();
    return s.OperandText + QLatin1Char('h');
}
QString addressInForce() { return hexWord(state().EffectiveAddress) + QLatin1Char('h'); }
QString byteInForce(const QString& text) { return hexByte(byteValueOf(text)) + QLatin1Char('h'); }

// The value of an entry for its box, or nothing when the box refuses it.
std::optional<long> byteEntry(const QString& entry, const QString& inForce) {
    return TakeDigitEntry(entry, ProcessorByteBox(), inForce);
}
std::optional<long> addressEntry(const QString& entry, const QString& inForce) {
    return TakeDigitEntry(entry, ProcessorAddressBox(), inForce);
}

// The cell an operand names with the registers and pointers given: past
// LastCell when it lies outside memory. A zero-page index stays in page 0,
// an indirect sum wraps at 10000h as the address bus does. An operand that
// names no cell (none, immediate data) gives -1.
long addressNamed(OperandAddressing kind, long base, int x, int y) {
    switch (kind) {
    case OperandAddressing::Cell:
    case OperandAddressing::JumpPointer: return base;
    case OperandAddressing::AbsoluteX: return base + x;
    case OperandAddressing::AbsoluteY: return base + y;
    case OperandAddressing::ZeroPageX: return (base + x) & 0xFF;
    case OperandAddressing::ZeroPageY: return (base + y) & 0xFF;
    case OperandAddressing::IndexedIndirect: return zeroPagePointer(static_cast<int>(base + x));
    case OperandAddressing::IndirectIndexed: return (zeroPagePointer(static_cast<int>(base)) + y) & 0xFFFF;
    case OperandAddressing::None:
    case OperandAddressing::Immediate: break;
    }
    return -1;
}

long addressNamedNow(OperandAddressing kind, long base) {
    const ProcessorRecord& s = state();
    return addressNamed(kind, base, byteValueOf(s.RegisterX), byteValueOf(s.RegisterY));
}

// Takes a new operand, or refuses one whose cell lies past the last cell:
// nothing changes, and the box the entry was typed into shows the operand
// that stays in force. Returns whether it was taken.
bool takeOperand(OperandAddressing kind, long base, const QString& operand) {
    const long address = addressNamedNow(kind, base);
    if (address > ProcessorMemoryCells::LastCell) {
        RefuseAddress(ProcessorAddressBox(), operandInForce());
        return false;
    }
    state().OperandText = operand;
    state().Addressing = kind;
    state().OperandBase = base;
    state().EffectiveAddress = address;
    return true;
}

void readAbsoluteIndexed(const QString& entry, OperandAddressing kind) {
    const std::optional<long> base = addressEntry(entry, operandInForce());
    if (!base) return;
    if (!takeOperand(kind, *base, hexWord(*base))) return;
    ReadInstructionBytes(InstructionPart::Operand, 3);
    DrawProgramCounter();
    DrawMemoryWindow();
}

// A one-byte operand in page 0: a zero-page address, indexed or a pointer.
void readZeroPageOperand(const QString& entry, OperandAddressing kind) {
    const std::optional<long> base = byteEntry(entry, operandInForce());
    if (!base) return;
    if (!takeOperand(kind, *base, hexByte(*base))) return;
    ReadInstructionBytes(InstructionPart::Operand, 2);
    DrawMemoryWindow();
    DrawProgramCounter();
}

// Whether an index register may take a byte: the cell the operand in force
// then names must lie in memory; if not, the entry is refused with the
// address box's message and the register's box shows the register.
bool indexKeepsOperandInMemory(const QString& target, int value) {
    const ProcessorRecord& s = state();
    int x = byteValueOf(s.RegisterX), y = byteValueOf(s.RegisterY);
    if (&target == &s.RegisterX) x = value;
    else if (&target == &s.RegisterY) y = value;
    else return true;
    if (addressNamed(s.Addressing, s.OperandBase, x, y) <= ProcessorMemoryCells::LastCell)
        return true;
    RefuseAddress(ProcessorAddressBox(), byteInForce(target));
    return false;
}

// A register preload: an immediate load of two bytes run before the
// instruction. The register takes the byte, Z and N follow it as a load sets
// them, and the counter moves past the load at once. Returns whether the
// byte was taken.
bool preload(QString& target, const QString& entry, InstructionPart part) {
    const std::optional<long> value = byteEntry(entry, byteInForce(target));
    if (!value || !indexKeepsOperandInMemory(target, static_cast<int>(*value))) return false;
    target = hexByte(*value);
    SetZeroFlag(bitText(*value == 0));
    SetNegativeFlag(bitText((*value & 0x80) != 0));
    ReadInstructionBytes(part, 2);
    DrawProgramCounter();
    // The cursor follows an index the operand uses to the cell it now names;
    // any other register leaves it where it is.
    if (FollowOperandRegisters(part)) DrawMemoryWindow();
    return true;
}

}  // namespace

QString byteOperandText(const QString& entry) { return (QStringLiteral("0000") + entry).right(2); }
QString wordOperandText(const QString& entry) { return (QStringLiteral("0000") + entry).right(4); }

DigitBox ProcessorByteBox() { return hexBox(2); }
DigitBox ProcessorAddressBox() { return addressBox(ProcessorMemoryCells::LastCell); }

bool ReadInstructionAddress(const QString& entry) {
    const std::optional<long> address = addressEntry(entry, operandInForce());
    return address && takeOperand(OperandAddressing::Cell, *address, hexWord(*address));
}

bool ReadJumpPointer(const QString& entry) {
    const std::optional<long> address = addressEntry(entry, operandInForce());
    if (!address) return false;
    // The pointer's high byte is read from the next cell of its page: both
    // cells must lie in memory.
    if (PointerHighByteAddress(*address) > ProcessorMemoryCells::LastCell) {
        RefuseAddress(ProcessorAddressBox(), operandInForce());
        return false;
    }
    return takeOperand(OperandAddressing::JumpPointer, *address, hexWord(*address));
}

bool HasOperandInForce() { return state().Addressing != OperandAddressing::None; }

long OperandCellNow() {
    const ProcessorRecord& s = state();
    return addressNamedNow(s.Addressing, s.OperandBase);
}

bool FollowOperandRegisters(InstructionPart loaded) {
    ProcessorRecord& s = state();
    InstructionPart index = InstructionPart::Operand;
    switch (s.Addressing) {
    case OperandAddressing::AbsoluteX:
    case OperandAddressing::ZeroPageX:
    case OperandAddressing::IndexedIndirect: index = InstructionPart::LoadX; break;
    case OperandAddressing::AbsoluteY:
    case OperandAddressing::ZeroPageY:
    case OperandAddressing::IndirectIndexed: index = InstructionPart::LoadY; break;
    default: return false;
    }
    if (loaded != index) return false;
    const long address = OperandCellNow();
    if (address == s.EffectiveAddress || !ProcessorMemoryCells::contains(address)) return false;
    s.EffectiveAddress = address;
    return true;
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

void ReadAbsoluteXAddress(const QString& entry) { readAbsoluteIndexed(entry, OperandAddressing::AbsoluteX); }
void ReadAbsoluteYAddress(const QString& entry) { readAbsoluteIndexed(entry, OperandAddressing::AbsoluteY); }

void ReadZeroPageAddress(const QString& entry) { readZeroPageOperand(entry, OperandAddressing::Cell); }
void ReadZeroPageXAddress(const QString& entry) { readZeroPageOperand(entry, OperandAddressing::ZeroPageX); }
void ReadZeroPageYAddress(const QString& entry) { readZeroPageOperand(entry, OperandAddressing::ZeroPageY); }
void ReadIndexedIndirectAddress(const QString& entry) {
    readZeroPageOperand(entry, OperandAddressing::IndexedIndirect);
}
void ReadIndirectIndexedAddress(const QString& entry) {
    readZeroPageOperand(entry, OperandAddressing::IndirectIndexed);
}

void ReadImmediateOperand(const QString& entry) {
    const std::optional<long> data = byteEntry(entry, operandInForce());
    if (!data) return;
    state().OperandText = hexByte(*data);
    state().Addressing = OperandAddressing::Immediate;
    state().OperandBase = *data;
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
    // Only the cursor moves: the instruction keeps the operand its box shows.
    const std::optional<long> address = addressEntry(entry, addressInForce());
    if (!address) return;
    state().EffectiveAddress = *address;
    DrawMemoryWindow();
}

void TakeKeypadEntry(TopicWindow& window, int index, const std::function<void(int, const QString&)>& take) {
    if (SuppressLabelChange != 0) return;
    // A caption written when no keypad is open brings no entry.
    if (platform::isLoaded<InputForm>()) {
        const QString entry = KeypadEntryText();
        const int digits = HexDigits;
        int subTopic = -1;
        platform::ignoreErrors([&] { subTopic = window.currentSubTopic(); });
        CurrentPicture = EntrySurface(window);
        DrawXOffset = CardXOffset;
        DrawYScale = CardYScale;
        const unsigned refused = RefusedEntryCount();
        const QString shown = window.InputLabel(index).text();
        platform::ignoreErrors([&] { take(subTopic, entry); });
        // A word taken shows all four of its digits, unless the window wrote
        // its box itself.
        const DigitEntry word = readDigitEntry(hexBox(4), entry);
        if (digits == 4 && RefusedEntryCount() == refused && word.fault == DigitEntryFault::None &&
            window.InputLabel(index).text() == shown) {
            SuppressLabelChange = -1;
            platform::ignoreErrors(
                [&] { WriteLabelCaption(&window.InputLabel(index), digitBoxText(hexBox(4), word.value)); });
        }
    }
    SuppressLabelChange = -1;
}

namespace {
// The scratch surface of the trial that runs, if any.
QPointer<platform::PictureBox> trialSurface;
}  // namespace

platform::PictureBox* EntrySurface(TopicWindow& window) {
    return trialSurface ? trialSurface.data() : window.Picture1;
}

std::optional<QString> TrialProcessorEntry(TopicWindow& window, const QString& entry, const QString& written,
                                           const std::function<void()>& take) {
    if (trialSurface || !window.Picture1) return written;
    const ProcessorRecord processor = state();
    const int digits = HexDigits;
    const QPointer<platform::PictureBox> picture = CurrentPicture;
    const std::int16_t xOffset = DrawXOffset;
    const float yScale = DrawYScale;
    // What the entry draws goes on a surface of the picture's size and scale
    // that nobody sees.
    std::unique_ptr<platform::PictureBox> scratch = std::make_unique<platform::PictureBox>(&window);
    scratch->setObjectName(QStringLiteral("TrialSurface"));
    scratch->setRecordOnly(true);
    scratch->hide();
    scratch->resize(window.Picture1->size());
    scratch->setScale(window.Picture1->ScaleWidth(), window.Picture1->ScaleHeight());
    trialSurface = scratch.get();
    std::optional<QString> shown;
    {
        platform::WindowEntry trial(&window, platform::WindowEntry::Background);
        shown = TrialCaption(entry, written, take);
    }
    trialSurface = nullptr;
    scratch.reset();
    state() = processor;
    HexDigits = digits;
    CurrentPicture = picture;
    DrawXOffset = xOffset;
    DrawYScale = yScale;
    return shown;
}

}  // namespace tavimo
