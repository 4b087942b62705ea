#include "topics/processor/addressingmodes.h"

#include "library/binaryhex.h"
#include "library/shared.h"
#include "platform/classic.h"
#include "platform/form.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "shell/inputform.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"
#include "topics/processor/instructionsetwindow.h"
#include "topics/processor/instructionsteps.h"
#include "topics/processor/operandentry.h"
#include "topics/processor/processorpanels.h"
#include "topics/processor/processorstate.h"

#include <algorithm>
#include <tuple>

namespace tavimo {

using platform::ignoreErrors;

namespace {

enum Page {
    Immediate,
    Implied,
    Absolute,
    Relative,
    ZeroPage,
    AbsoluteIndexed,
    ZeroPageIndexed,
    Indirect,
    IndexedIndirect,
    IndirectIndexed,
};

constexpr std::int16_t PageXOffset = 30;
constexpr float PageYScale = 1.28f;
constexpr long ZeroPageLimit = 255;

const char* const PageTitles[AddressingModes::SubTopicCount] = {
    "Immediate Addressing",
    "Implied Addressing.",
    "Absolute Addressing.",
    "Offset or Relative Addressing.",
    "Zero Page Addressing.",
    "Absolute Indexed Addressing.",
    "Zero Page Indexed.",
    "Indirect Addressing.",
    "Indexed Indirect Addressing.",
    "Indirect Indexed Addressing.",
};

const char* const Instructions[AddressingModes::SubTopicCount] = {
    "", "PHA", "STA", "BEQ", "LDA zpage", "", "", "", "", "",
};

// What a value label shows when its page is chosen.
enum class LabelStart {
    Kept, A, X, Y, Address, Displacement, IndexedBase, ZeroPageBase, CellAtAddress, CellAfterAddress, PointerOperand
};

struct ValueButtonSetUp {
    const char* caption;  // nullptr: the button is not used on the page
    LabelStart label;
    bool address;  // a four-digit address, checked against the memory
};

struct PageSetUp {
    ValueButtonSetUp buttons[6];
    int lastValueIndex;
};

using L = LabelStart;
const PageSetUp PageSetUps[AddressingModes::SubTopicCount] = {
    {{{"LDA #??h", L::A, false}, {"LDX #??h", L::X, false}, {"LDY #??h", L::Y, false}}, 2},
    {{{"LDA #??h", L::A, false}}, 0},
    {{{"LDA #??h", L::A, false}, {"RAM addr", L::Address, true}}, 1},
    {{{"LDA #??h", L::A, false}, {"RAM addr", L::Address, true}, {"Displace", L::Displacement, false}}, 2},
    {{{"RAM addr", L::Address, true}}, 0},
    {{{"LDA #??h", L::A, false}, {"LDY #??h", L::Y, false}, {"STA ????h", L::IndexedBase, true}}, 2},
    {{{"Zero Addr", L::ZeroPageBase, false}, {"LDX #??h", L::X, false}}, 1},
    {{{"LDA #??h", L::A, false},
      {"STA #??h", L::Address, true},
      {"L byte addr", L::Address, true},
      {"L byte #??h", L::CellAtAddress, false},
      {"U byte #??h", L::CellAfterAddress, false},
      {"JMP (????h)", L::Address, true}},
     5},
    {{{"LDX #??h", L::X, false},
      {"Ram Addr", L::Address, true},
      {"Change ?", L::CellAtAddress, false},
      {"LDA (??h, X)", L::PointerOperand, false}},
     3},
    {{{"LDY #??h", L::Y, false},
      {"Ram Addr", L::Address, true},
      {"Change ?", L::CellAtAddress, false},
      {"LDA (??h), Y", L::PointerOperand, false}},
     3},
};

const ValueButtonSetUp* valueButtonOf(int subTopic, int index) {
    if (subTopic < 0 || subTopic >= AddressingModes::SubTopicCount || index < 0 || index >= 6) return nullptr;
    const ValueButtonSetUp& b = PageSetUps[subTopic].buttons[index];
    return b.caption ? &b : nullptr;
}

ProcessorRecord& cpu() { return ProcessorState; }

QString withH(const QString& text) { return text + QLatin1Char('h'); }

// The zero-page base of page 6 as a number (0 for none).
long zeroPageBaseOf(const QString& base) { return base.isEmpty() ? 0 : base.toLong(); }

// Each immediate load or executed entry is an instruction of its own: the
// next entry starts the next one at the program counter.
void loadThen(void (*load)(const QString&), const QString& entry) {
    load(entry);
    EndPreparedInstruction();
}

// LDA from the cell at EffectiveAddress: Z and N follow the byte; outside
// memory the accumulator keeps what it held.
void loadAccumulatorFromMemory() {
    QString operand;
    ExecuteLoad(ProcessorRegister::A, operand);
}


// Notes of the pages, up to four paragraphs each.
const char* const Notes[AddressingModes::SubTopicCount][4] = {
    {"Immediate addressing puts a value taken from the program code itself into a register: the "
     "accumulator A or one of the index registers X and Y. No memory location is read or changed.",
     "The status register holds eight bits. Carry, zero, overflow and negative reflect the result of each "
     "operation of the arithmetic and logic unit; interrupt mask, decimal mode and break are control bits, "
     "and one bit is not used. A load sets the zero and negative bits from the value loaded.",
     "In the program the data byte follows the operation code at once, so the instruction is two bytes "
     "long: LDA #20h is stored as A9h 20h.",
     "Immediate values suit constants: a starting count, a mask or a character code that the program "
     "always needs."},
    {"PHA (push accumulator) is an example of implied addressing: the instruction names no address, "
     "the address it uses is understood from the instruction itself.",
     "The data pushed replaces whatever the stack cell held before.",
     "PHA is a one-byte instruction. The upper byte of every stack address is 01 (page 1) and is "
     "implied; in this example the top of the stack is 01FFh.",
     "Each further PHA writes one cell lower down the stack. The stack pointer always points to the "
     "next free cell, one below the byte last pushed."},
    {"Absolute addressing reaches a named memory location directly, anywhere in the memory, for "
     "example a peripheral that is mapped into the memory.",
     "The instruction takes three bytes: the operation code, then the low byte and then the high byte "
     "of the address."},
    {"Branch instructions use a displacement byte. Its most significant bit chooses the direction: "
     "00h to 7Fh branch forward by 0 to 127, 80h to FFh branch backward by 128 to 1 (two's complement).",
     "A branch instruction is two bytes long: the operation code and the displacement.",
     "The page shows the locations in decimal with the resulting address in hexadecimal.",
     "BEQ branches only when the zero flag is set: load the accumulator with 00h first, so that the "
     "load sets Z, then press BEQ."},
    {"The memory is divided into pages of 256 bytes; page zero holds the addresses 0000h to 00FFh.",
     "Zero page addressing reaches page zero with a one-byte address: the upper eight bits of the "
     "address are zero. The instruction is two bytes long and runs faster than an absolute one.",
     "Page zero suits data that the program uses often."},
    {"Absolute indexed instructions are three bytes long: the operation code and a two-byte base "
     "address.",
     "The value of an index register, X or Y, is added to the base address to give the effective "
     "address.",
     "Stepping the index register steps through a table of data that starts at the base address."},
    {"Zero page indexed addressing works as absolute indexed addressing, with the base address in "
     "page zero and the X register added to it.",
     "The resultant address always stays in page zero: its upper eight bits are 00.",
     "A sum beyond page zero keeps only its low byte, so F0h + 20h reaches 0010h, not 0110h."},
    {"Indirect addressing reads the named cell and the next one together as the resulting address: "
     "the named cell gives the low byte, the next cell of the same page the high byte.",
     "Enter the example values in order and watch the memory panel: the accumulator is stored at "
     "0500h, the pointer 0500h is written at 0400h and 0401h, and JMP (0400h) goes on at 0500h.",
     "The example ends at 0500h, where FFh was stored.",
     "The processor finds the high byte by adding one to the low byte of the pointer's address only, "
     "without a carry into its page. A pointer at the last byte of a page therefore wraps round: JMP "
     "(04FFh) reads the low byte at 04FFh and the high byte at 0400h, not at 0500h. The page writes the "
     "upper byte where the processor reads it, and the memory panel shows the start of the page below "
     "a red rule after its last byte."},
    {"Indexed indirect addressing combines the X register with the indirect method: X is added to the "
     "page-zero operand to find the pointer, always within page zero.",
     "The example values of the data line show it: with X = 06h the operand 90h names the pointer "
     "at 0096h.",
     "The two bytes of the pointer are joined into a full sixteen-bit address, so a one-byte operand "
     "reaches the whole memory.",
     "In the example 0097h holds the high byte and 0096h the low byte, giving 0500h, whose content "
     "is loaded into the accumulator."},
    {"Indirect indexed addressing reads the two-byte address held in page zero at the operand and "
     "its next cell, then adds the Y register to it: with the pointer 0500h at 0090h and Y = 04h the "
     "accumulator is loaded from 0504h.",
     nullptr, nullptr, nullptr},
};

}  // namespace

AddressingModes::AddressingModes()
    : TopicWindow(QStringLiteral("AddressingModes"), Slot, [] {
          TopicFrameOptions o;
          o.title = QStringLiteral("ADDRESSING MODES");
          o.valueButtons = 6;
          o.triggers = 1;
          o.drawXOffset = PageXOffset;
          o.drawYScale = PageYScale;
          o.xOffsetAfterPage = std::int16_t(0);
          o.yScaleAfterPage = PageYScale;
          o.triggerSetsPicture = true;
          return o;
      }()) {
    setCaption(QStringLiteral("ADDRESSING MODES"));
}

QString AddressingModes::pageTitleOf(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return QString();
    return QString::fromLatin1(PageTitles[subTopic]);
}

QString AddressingModes::instructionOf(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return QString();
    return QString::fromLatin1(Instructions[subTopic]);
}

// ---- Choosing a page ----------------------------------------------------------------

void AddressingModes::restoreDefaults() {
    ProcessorRecord& s = cpu();
    // Cell 0 keeps its content.
    for (long a = 1; a <= ProcessorMemoryCells::LastCell; ++a) s.ProcessorMemory.write(a, QStringLiteral("00"));
    HexDigits = 2;
    s.AddressingMode = 1;
    s.OverflowFlag = s.BreakFlag = s.InterruptFlag = 0;
    s.ZeroFlag = s.CarryFlag = s.DecimalFlag = 0;
    // The accumulator as a load of ABh leaves it: N takes its bit 7.
    s.RegisterA = QStringLiteral("AB");
    s.NegativeFlag = 1;
    s.Addressing = OperandAddressing::None;
    s.RegisterX = QStringLiteral("02");
    s.RegisterY = QStringLiteral("05");
    s.EffectiveAddress = 123;
    IndexedBase = 123;
    EndPreparedInstruction();
    if (currentSubTopic() == Implied) s.StackPointer = 0x1FF;
}

void AddressingModes::setUpSubTopic(int subTopic) {
    ignoreErrors([&] {
        Trigger(0).setVisible(true);
        const QString instruction = instructionOf(subTopic);
        if (instruction.isEmpty()) Trigger(0).setVisible(false);
        else Trigger(0).setText(instruction);
    });
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    const PageSetUp& page = PageSetUps[subTopic];
    const ProcessorRecord& s = cpu();
    IndirectPointer = s.EffectiveAddress;
    PointerOperand = -1;
    // The start captions are written with the change events held back.
    SuppressLabelChange = -1;
    for (int i = 0; i < 6; ++i) {
        const ValueButtonSetUp& b = page.buttons[i];
        if (!b.caption) continue;
        ignoreErrors([&] { SelectButton(i).setText(QString::fromLatin1(b.caption)); });
        ignoreErrors([&] { writeLabel(i, labelInForce(subTopic, i)); });
    }
    LastValueIndex = static_cast<std::int16_t>(page.lastValueIndex);

    // What the page's example sets up when it is chosen.
    if (subTopic == ZeroPage) {
        cpu().RegisterA = QStringLiteral("FF");
        fillPageZeroAtRandom();
    }
    if (subTopic == ZeroPageIndexed) fillPageZeroAtRandom();
    if (subTopic == Relative) branchFromRamAddress();
    ignoreErrors([&] { runPageExample(subTopic); });
}

// BEQ stands so that the counter, once it has read the branch, holds the
// RAM address: the counter panel shows the counter that the worked sum adds
// the displacement to.
void AddressingModes::branchFromRamAddress() {
    ProcessorRecord& s = cpu();
    s.ProgramCounter = s.EffectiveAddress & 0xFFFF;
    EndPreparedInstruction();
}

void AddressingModes::fillPageZeroAtRandom() {
    for (long a = 0; a <= 0xFF; ++a) {
        const long value = platform::CLng(255.0 * platform::Rnd());
        cpu().ProcessorMemory.write(a, hexByte(value));
    }
}

void AddressingModes::runPageExample(int subTopic) {
    ProcessorRecord& s = cpu();
    if (subTopic == AbsoluteIndexed) {
        // STA base,Y: the accumulator into base + Y (nothing beyond the memory).
        s.EffectiveAddress = byteValueOf(s.RegisterY) + IndexedBase;
        ExecuteStore(ProcessorRegister::A);
    } else if (subTopic == ZeroPageIndexed) {
        // LDA zpage,X: the sum wraps within page zero.
        s.EffectiveAddress = (zeroPageBaseOf(ZeroPageBase) + byteValueOf(s.RegisterX)) & 0xFF;
        loadAccumulatorFromMemory();
    }
}

// ---- Value entry ---------------------------------------------------------------------

std::optional<QString> AddressingModes::valueHeading(int /*subTopic*/, int /*index*/) {
    return QStringLiteral("HEX.");
}

void AddressingModes::SelectButton_Click(int index) {
    int subTopic = -1;
    ignoreErrors([&] { subTopic = currentSubTopic(); });
    const ValueButtonSetUp* b = valueButtonOf(subTopic, index);
    HexDigits = b && b->address ? 4 : 2;
    ignoreErrors([&] { m_boxBeforeEntry = InputLabel(index).text(); });
    // The keypad is told its heading; the shared heading stays as it was.
    const QString heading = InputHeading;
    TopicWindow::SelectButton_Click(index);
    InputHeading = heading;
}

std::optional<QString> AddressingModes::enteredCaption(int subTopic, int index, const QString& entry,
                                                       const QString& written) {
    // The preview asks what OK does: the entry taken on the processor and
    // the page as they stand, then put back.
    const auto kept = std::make_tuple(Displacement, ZeroPageBase, IndexedBase, StackStarted, IndirectPointer,
                                      PointerOperand, m_boxBeforeEntry);
    const std::optional<QString> shown =
        TrialProcessorEntry(*this, entry, written, [&] { takeEnteredValue(subTopic, index); });
    std::tie(Displacement, ZeroPageBase, IndexedBase, StackStarted, IndirectPointer, PointerOperand,
             m_boxBeforeEntry) = kept;
    return shown;
}

void AddressingModes::writeLabel(int index, const QString& caption) {
    const platform::Flag suppressed = SuppressLabelChange;
    SuppressLabelChange = -1;
    ignoreErrors([&] { WriteLabelCaption(&InputLabel(index), caption); });
    SuppressLabelChange = suppressed;
}

QString AddressingModes::labelInForce(int subTopic, int index) {
    const ValueButtonSetUp* b = valueButtonOf(subTopic, index);
    if (!b) return QString();
    const ProcessorRecord& s = cpu();
    switch (b->label) {
    case L::Kept: return InputLabel(index).text();
    case L::A: return withH(s.RegisterA);
    case L::X: return withH(s.RegisterX);
    case L::Y: return withH(s.RegisterY);
    case L::Address: return addressText(s.EffectiveAddress);
    case L::Displacement: return withH(hexByte(Displacement));
    case L::IndexedBase: return addressText(IndexedBase);
    case L::ZeroPageBase: return withH(hexByte(zeroPageBaseOf(ZeroPageBase)));
    case L::CellAtAddress: return cellText(subTopic == Indirect ? IndirectPointer : s.EffectiveAddress);
    case L::CellAfterAddress: return cellText(PointerHighByteAddress(IndirectPointer));
    case L::PointerOperand: return PointerOperand < 0 ? QString() : withH(hexByte(PointerOperand));
    }
    return QString();
}

DigitBox AddressingModes::boxOf(int subTopic, int index) {
    const ValueButtonSetUp* b = valueButtonOf(subTopic, index);
    if (!b || !b->address) return ProcessorByteBox();
    return subTopic == ZeroPage ? addressBox(ZeroPageLimit) : ProcessorAddressBox();
}

void AddressingModes::takeEnteredValue(int subTopic, int index) {
    // A caption written while no keypad is open brings no entry.
    if (!platform::isLoaded<InputForm>()) return;
    const QString entry = KeypadEntryText();
    CurrentPicture = EntrySurface(*this);
    DrawXOffset = PageXOffset;
    DrawYScale = PageYScale;
    takeEntry(subTopic, index, entry);
}

void AddressingModes::takeEntry(int subTopic, int index, const QString& entry) {
    ProcessorRecord& s = cpu();
    if (!valueButtonOf(subTopic, index)) return;
    // The box is asked first: an entry it refuses changes nothing, and the
    // box shows again what it showed.
    const DigitBox box = boxOf(subTopic, index);
    const QString inForce = m_boxBeforeEntry;
    const std::optional<long> value = TakeDigitEntry(entry, box, inForce);
    if (!value) return;
    const int byte = box.address ? 0 : static_cast<int>(*value);
    // An address worked from the entry (indexed, or read from a pointer)
    // that lies past memory is refused as an address entered past it.
    auto inMemory = [&](long address) {
        if (address <= ProcessorMemoryCells::LastCell) return true;
        RefuseAddress(ProcessorAddressBox(), inForce);
        return false;
    };
    auto address = [&] { return value; };
    // An address box shows all its digits.
    if (box.address) writeLabel(index, digitBoxText(box, *value));

    switch (subTopic) {
    case Immediate:
        if (index == 0) loadThen(LoadAccumulatorFromInput, entry);
        if (index == 1) loadThen(LoadXFromInput, entry);
        if (index == 2) loadThen(LoadYFromInput, entry);
        break;
    case Implied:
        if (index == 0) loadThen(LoadAccumulatorFromInput, entry);
        break;
    case Absolute:
    case Relative:
        if (index == 0) {
            // LDA #: the byte, with Z and N as the load sets them.
            QString operand = hexByte(byte);
            ExecuteLoad(ProcessorRegister::A, operand);
        } else if (index == 1) {
            if (const auto a = address()) s.EffectiveAddress = *a;
            if (subTopic == Relative) branchFromRamAddress();
        } else if (index == 2 && subTopic == Relative) {
            Displacement = static_cast<std::int16_t>(branchOffsetOf(byte));
            // The label shows the byte that counts.
            writeLabel(index, withH(hexByte(byte)));
        }
        break;
    case ZeroPage:
        if (index == 0) {
            if (const auto a = address()) s.EffectiveAddress = *a;
        }
        break;
    case AbsoluteIndexed:
        // STA base,Y must stay inside memory, whichever of the two changes.
        if (index == 1 && !inMemory(IndexedBase + *value)) return;
        if (index == 2 && !inMemory(*value + byteValueOf(s.RegisterY))) return;
        if (index == 0) loadThen(LoadAccumulatorFromInput, entry);
        if (index == 1) loadThen(LoadYFromInput, entry);
        if (index == 2) IndexedBase = static_cast<std::int32_t>(*value);
        runPageExample(subTopic);
        break;
    case ZeroPageIndexed:
        if (index == 0) ZeroPageBase = QString::number(byte);
        if (index == 1) loadThen(LoadXFromInput, entry);
        runPageExample(subTopic);
        break;
    case Indirect:
        // An address that names the pointer needs its high byte's cell (the
        // next one of its page) in memory too: JMP (2710h) cannot read it.
        if ((index == 1 || index == 2 || index == 5) && !inMemory(PointerHighByteAddress(*value))) return;
        switch (index) {
        case 0: loadThen(LoadAccumulatorFromInput, entry); break;
        case 1:
            if (const auto a = address()) {
                s.EffectiveAddress = IndirectPointer = *a;
                ExecuteStore(ProcessorRegister::A);
            }
            break;
        case 2:
            if (const auto a = address()) s.EffectiveAddress = IndirectPointer = *a;
            break;
        // The upper byte goes where the processor reads it: the next cell
        // of the pointer's page.
        case 3: s.ProcessorMemory.writeByte(IndirectPointer, byte); break;
        case 4: s.ProcessorMemory.writeByte(PointerHighByteAddress(IndirectPointer), byte); break;
        case 5:
            if (const auto a = address()) {
                s.EffectiveAddress = IndirectPointer = *a;
                // JMP (a): the program counter and the memory cursor go on at the
                // address the pointer holds.
                ExecuteJump(true);
            }
            break;
        default: break;
        }
        // The pointer's address and its two bytes as they now stand: where
        // the next lower and upper byte go. After JMP they still describe
        // the pointer it went through.
        writeLabel(2, addressText(IndirectPointer));
        writeLabel(3, cellText(IndirectPointer));
        writeLabel(4, cellText(PointerHighByteAddress(IndirectPointer)));
        break;
    case IndexedIndirect:
    case IndirectIndexed: {
        // LDA (zp,X) and LDA (zp),Y: the operand names a pointer in page
        // zero. Whatever order the index, the pointer's cells and the operand
        // are entered in, the load works from them as the boxes show them.
        const bool byX = subTopic == IndexedIndirect;
        auto targetOf = [&](int operand, int indexRegister) {
            return byX ? ZeroPagePointerAddress((operand + indexRegister) & 0xFF)
                       : (ZeroPagePointerAddress(operand) + indexRegister) & 0xFFFF;
        };
        const int indexRegister = byteValueOf(byX ? s.RegisterX : s.RegisterY);
        // "Ram Addr" and "Change ?" name the cell the next change writes, the
        // cursor's, and its content, wherever the load or an entry left the
        // cursor.
        auto showCursorCell = [&] {
            writeLabel(1, addressText(s.EffectiveAddress));
            writeLabel(2, cellText(s.EffectiveAddress));
        };
        switch (index) {
        case 0:
            if (PointerOperand >= 0 && !inMemory(targetOf(PointerOperand, byte))) return;
            loadThen(byX ? LoadXFromInput : LoadYFromInput, entry);
            break;
        case 1:
            if (const auto a = address()) s.EffectiveAddress = *a;
            showCursorCell();
            return;
        case 2: {
            const long at = s.EffectiveAddress;
            const int held = s.ProcessorMemory.byte(at);
            s.ProcessorMemory.writeByte(at, byte);
            if (PointerOperand >= 0 && held >= 0) {
                const long target = targetOf(PointerOperand, indexRegister);
                if (target > ProcessorMemoryCells::LastCell) {
                    s.ProcessorMemory.writeByte(at, held);
                    inMemory(target);
                    return;
                }
            }
            break;
        }
        case 3:
            if (!inMemory(targetOf(byte, indexRegister))) return;
            PointerOperand = byte;
            writeLabel(index, withH(hexByte(byte)));
            AdvanceProgramCounter(2);
            break;
        default: return;
        }
        if (PointerOperand >= 0) {
            const long target = targetOf(PointerOperand, byteValueOf(byX ? s.RegisterX : s.RegisterY));
            QString operand = s.ProcessorMemory.cell(target);
            ExecuteLoad(ProcessorRegister::A, operand);
            // The cursor marks the cell loaded, but stays on a cell just written.
            if (index != 2) s.EffectiveAddress = target;
        }
        showCursorCell();
        break;
    }
    default: break;
    }
}

// ---- The instructions ------------------------------------------------------------------

bool AddressingModes::triggerAction(int subTopic, int index) {
    if (index != 0) return false;
    DrawXOffset = PageXOffset;
    DrawYScale = PageYScale;
    ProcessorRecord& s = cpu();
    switch (subTopic) {
    case Implied:
        // PHA: the accumulator into the stack cell, the pointer moves down.
        StackStarted = true;
        PushStackByte(byteValueOf(s.RegisterA));
        DrawStack();
        break;
    case Absolute: ExecuteStore(ProcessorRegister::A); break;
    case Relative: {
        // BEQ on Z as the last instruction left it. Execution goes on at the
        // new location when the branch is taken, at the RAM address when not;
        // a location below 0000h wraps round to the top of the sixteen-bit
        // address space, as the counter does. The RAM address then names
        // where execution goes on, so that the box, the worked lines and the
        // counter show one state: the next BEQ branches from there.
        const long ram = s.EffectiveAddress;
        const long target = (ram + Displacement) & 0xFFFF;
        if (s.ZeroFlag == 1) {
            s.EffectiveAddress = target;
            s.ProgramCounter = target;
        } else {
            s.ProgramCounter = ram & 0xFFFF;
        }
        EndPreparedInstruction();
        writeLabel(1, addressText(s.EffectiveAddress));
        return true;
    }
    case ZeroPage:
        DrawMemoryWindow();
        loadAccumulatorFromMemory();
        break;
    default: break;
    }
    // The instruction draws on the page as it stands; nothing is redrawn.
    return false;
}

// ---- Notes --------------------------------------------------------------------------------

void AddressingModes::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(Notes[subTopic], NoteCoding::Utf8);
}

}  // namespace tavimo
