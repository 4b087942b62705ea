#include "topics/processor/instr_3.h"

#include <algorithm>

#include "library/binaryhex.h"
#include "library/shared.h"
#include "platform/form.h"
#include "platform/runtimeerror.h"
#include "shell/inputform.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"
#include "library/draw.h"
#include "topics/processor/instructioncard.h"
#include "topics/processor/instructionsteps.h"
#include "topics/processor/operandentry.h"
#include "topics/processor/processorpanels.h"
#include "topics/processor/processorstate.h"

namespace tavimo {

using platform::ignoreErrors;

namespace {

enum Page { Branching, ClearFlags, Brk, Dex, Inx, Dey, Iny, Rti, Push, Pull, Rts, SetFlags, Transfers };

TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("INSTRUCTION SET 3");
    o.valueButtons = 4;
    o.triggers = 2;
    o.drawXOffset = CardXOffset;
    o.drawYScale = CardYScale;
    o.xOffsetAfterPage = CardXOffset;
    o.yScaleAfterPage = CardYScale;
    o.proc1ResetsXOffset = true;
    o.triggerSetsPicture = true;
    o.proc1ShowsValueButtons = false;
    return o;
}

constexpr int twipsToPixels(int twips) { return twips / platform::TwipsPerPixel; }

bool hasFlagButton(int page) { return page == Branching || page == ClearFlags || page == Brk || page == SetFlags; }

// The interrupt frame as an interrupt leaves it: the return address 03EAh
// (high byte pushed first) and the status 86h, the stack pointer below them.
// Every page starts from it, whatever another page pushed, pulled or
// returned before.
constexpr long FrameStatusCell = 0x1FD;

void writeInterruptFrame() {
    ProcessorRecord& s = ProcessorState;
    s.StackPointer = FrameStatusCell - 1;
    s.ProcessorMemory.write(0x1FD, QStringLiteral("86"));
    s.ProcessorMemory.write(0x1FE, QStringLiteral("EA"));
    s.ProcessorMemory.write(0x1FF, QStringLiteral("03"));
}

// The return that the RTS page's example describes: the subroutine was
// called from just before 034Ah, so a JSR left 0349h (the return address less
// one, high byte first) at the top of the stack, and RTS goes on at 034Ah.
constexpr long ExampleReturn = 0x034A;

void writeExampleReturn() {
    ProcessorRecord& s = ProcessorState;
    const long stored = ExampleReturn - 1;
    s.ProcessorMemory.writeByte(0x1FF, static_cast<int>(stored >> 8));
    s.ProcessorMemory.writeByte(0x1FE, static_cast<int>(stored & 0xFF));
    s.StackPointer = 0x1FD;
}

// Where RTS goes: one past the address in the two stack cells above the
// stack pointer, low byte first.
long returnAddressOnStack() {
    const ProcessorRecord& s = ProcessorState;
    const int low = s.ProcessorMemory.byte(0x100 | ((s.StackPointer + 1) & 0xFF));
    const int high = s.ProcessorMemory.byte(0x100 | ((s.StackPointer + 2) & 0xFF));
    return (256L * high + low + 1) & 0xFFFF;
}

void writeStartState() {
    ProcessorRecord& s = ProcessorState;
    s.AddressingMode = 1;
    s.NegativeFlag = s.OverflowFlag = s.BreakFlag = s.InterruptFlag = 0;
    s.ZeroFlag = s.CarryFlag = s.DecimalFlag = 0;
    s.ProgramCounter = 0;
    EndPreparedInstruction();
    s.RegisterA = QStringLiteral("05");
    s.RegisterX = QStringLiteral("04");
    s.RegisterY = QStringLiteral("04");
    s.Addressing = OperandAddressing::None;
    static const struct {
        long address;
        const char* text;
    } samples[] = {{0x0000, "00"}, {0x0010, "AA"}, {0x0090, "00"}, {0x0091, "05"}, {0x0096, "00"},
                   {0x0097, "05"}, {0x0500, "34"}, {0x0504, "56"}, {0x1234, "AB"}};
    for (const auto& cell : samples) s.ProcessorMemory.write(cell.address, QString::fromLatin1(cell.text));
}

// The stack panel stands over the lower part of the memory panel, its edges
// between the memory panel's rows; the interrupt address panel stands across
// the memory panel's last row, which is cleared in the memory panel's colour
// first, so that the memory panel shows whole rows instead of rows cut in half.
void clearMemoryRowsUnderStack() {
    constexpr OleColor MemoryFill = 9;
    constexpr float LastRowTop = 281;
    drawOnPicture([] {
        DrawLine(0, 506, LastRowTop + 0.5F, -1, 564, LastRowTop + 11.0F, MemoryFill, QStringLiteral("BF"));
        DrawLine(0, 566, LastRowTop + 0.5F, -1, 614, LastRowTop + 11.0F, MemoryFill, QStringLiteral("BF"));
    });
}

void drawStackOverMemory() {
    clearMemoryRowsUnderStack();
    DrawStack();
}

// After a step that drew the stack: the stack is drawn again over the memory
// panel's cleared row, and a redraw of the page draws it so.
void keepStackClearOfMemory() {
    drawStackOverMemory();
    NotePanelOverPage(PanelOverPage::Stack, drawStackOverMemory);
}

// A flag toggled by hand and its status cell redrawn.
void toggleFlag(void (*toggle)(QString&), void (*setter)(const QString&)) {
    QString bit;
    toggle(bit);
    setter(bit);
}

}  // namespace

Instr_3::Instr_3() : TopicWindow(QStringLiteral("Instr_3"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("INSTRUCTION SET 3"));
    QPushButton& flag = Trigger(1);
    flag.move(twipsToPixels(7560), flag.y());
    flag.hide();
    SelectButton(3).hide();
    InputLabel(3).hide();
    connect(Picture1, &platform::PictureBox::MouseDown, this,
            [this](int button, int shift, double x, double y) { Picture1_MouseDown(button, shift, x, y); });
}

// Loading the window starts from clear memory; choosing a page later keeps
// the cells beyond the stack frame and the sample cells as the pages and the
// other processor windows wrote them.
void Instr_3::loadWindow() { ProcessorState.ProcessorMemory.fill(QStringLiteral("00")); }

void Instr_3::restoreDefaults() { writeStartState(); }

void Instr_3::setUpSubTopic(int subTopic) {
    ForgetPanelsOverPage(Picture1);
    ignoreErrors([&] {
        SelectButton(0).setEnabled(true);
        Trigger(1).setVisible(hasFlagButton(subTopic));
    });
    // Every page starts from the interrupt frame and the stack pointer below
    // it: what one page pushed, pulled or returned is not the next page's
    // start.
    writeInterruptFrame();
    if (subTopic == Rti) {
        // The status differs from the frame's, so that RTI visibly restores it.
        SetStatusFromBits(QStringLiteral("10111101"));
    }
    // The RTS page starts from the return its example describes.
    if (subTopic == Rts) writeExampleReturn();
    for (QString& text : GroupMnemonics) text.clear();
    for (QString& text : GroupDescriptions) text.clear();
    for (QString& text : GroupOpcodes) text.clear();
    SuppressLabelChange = -1;
    for (int i = 0; i < 3; ++i) ignoreErrors([&] { WriteLabelCaption(&InputLabel(i), QString()); });
    if (subTopic == Rts) showReturnAddress();
    // The displacement stays in force from the last visit: its box says so.
    if (subTopic == Branching)
        ignoreErrors([&] { WriteLabelCaption(&InputLabel(1), hexByte(ProcessorState.BranchOffset) + QLatin1Char('h')); });
}

void Instr_3::showReturnAddress() { showInBox(0, hexWord(returnAddressOnStack()) + QLatin1Char('h')); }

// The "Prog Counter" box of the BRK and RTI pages names the counter the
// instruction left.
void Instr_3::showCounter() { showInBox(0, hexWord(ProcessorState.ProgramCounter) + QLatin1Char('h')); }

void Instr_3::showInBox(int index, const QString& text) {
    const platform::Flag suppressed = SuppressLabelChange;
    SuppressLabelChange = -1;
    ignoreErrors([&] { WriteLabelCaption(&InputLabel(index), text); });
    SuppressLabelChange = suppressed;
}

std::optional<QString> Instr_3::valueHeading(int, int) { return QStringLiteral("HEX."); }

void Instr_3::flagButton(int subTopic, bool act) {
    const long row = ProcessorState.AddressingMode;
    struct Choice {
        const char* caption;
        void (*toggle)(QString&);
        void (*setter)(const QString&);
    };
    std::optional<Choice> choice;
    if (subTopic == Branching) {
        switch (row) {
        case 1:
        case 2: choice = Choice{"Reset Carry", ToggleCarry, SetCarryFlag}; break;
        case 3:
        case 5: choice = Choice{"Reset Zero", ToggleZero, SetZeroFlag}; break;
        case 4:
        case 6: choice = Choice{"Reset Sign", ToggleNegative, SetNegativeFlag}; break;
        case 7:
        case 8: choice = Choice{"Reset Overflow", ToggleOverflow, SetOverflowFlag}; break;
        default: break;
        }
    } else if (subTopic == ClearFlags || subTopic == SetFlags) {
        switch (row) {
        case 1: choice = Choice{"Reset Carry", ToggleCarry, SetCarryFlag}; break;
        case 2: choice = Choice{"Reset Decimal", ToggleDecimal, SetDecimalFlag}; break;
        case 3: choice = Choice{"Reset Interrupt", ToggleInterrupt, SetInterruptFlag}; break;
        case 4: choice = Choice{"Reset Overflow", ToggleOverflow, SetOverflowFlag}; break;
        default: break;
        }
    } else if (subTopic == Brk) {
        ignoreErrors([&] { Trigger(1).setText(QStringLiteral("Reset Break")); });
        if (act) {
            SetBreakFlag(QStringLiteral("0"));
            ignoreErrors([&] { SelectButton(0).setEnabled(true); });
        }
        return;
    }
    if (!choice) return;
    ignoreErrors([&] { Trigger(1).setText(QString::fromLatin1(choice->caption)); });
    if (act) toggleFlag(choice->toggle, choice->setter);
}

void Instr_3::SelectButton_Click(int index) {
    // The box keeps what it shows while the keypad is open, and after a
    // keypad closed without a value.
    ignoreErrors([&] { m_boxBeforeEntry = InputLabel(index).text(); });
    int subTopic = -1;
    ignoreErrors([&] { subTopic = currentSubTopic(); });
    HexDigits = 4;
    if (subTopic == Branching && index == 1) HexDigits = 2;
    if (subTopic == Dex || subTopic == Inx || subTopic == Dey || subTopic == Iny || subTopic == Push ||
        (subTopic == Pull && index == 0))
        HexDigits = 2;
    if (subTopic == Transfers) HexDigits = 2;
    TopicWindow::SelectButton_Click(index);
}

std::optional<QString> Instr_3::enteredCaption(int /*subTopic*/, int index, const QString& entry,
                                               const QString& written) {
    // The preview asks what OK does: the entry taken on the processor as it
    // stands, then put back.
    return TrialProcessorEntry(*this, entry, written, [&] { InputLabel_Change(index); });
}

void Instr_3::InputLabel_Change(int index) {
    TakeKeypadEntry(*this, index, [&](int subTopic, const QString& entry) { takeEntry(subTopic, index, entry); });
}

void Instr_3::takeEntry(int subTopic, int index, const QString& entry) {
    ProcessorRecord& s = ProcessorState;
    switch (subTopic) {
    case Branching:
        if (index == 0) {
            // The branch instruction sits at the address entered; the program
            // counter points past its two bytes. An address past the last
            // cell is refused like any other, and the box shows again the
            // address it showed.
            const std::optional<long> address = TakeDigitEntry(entry, ProcessorAddressBox(), m_boxBeforeEntry);
            if (!address || !ReadInstructionAddress(hexWord(*address))) break;
            PrepareInstructionAt(s.EffectiveAddress);
            ReadInstructionBytes(InstructionPart::Operand, 2);
            DrawProgramCounter();
            DrawMemoryWindow();
        } else if (index == 1) {
            ReadBranchOffset(entry);
        }
        break;
    case Brk:
    case Rti: LoadProgramCounterFromInput(entry); break;
    case Dex:
    case Inx: LoadXFromInput(entry); break;
    case Dey:
    case Iny: LoadYFromInput(entry); break;
    case Push:
    case Pull: LoadAccumulatorFromInput(entry); break;
    case Rts: {
        // The return location is put on the stack as a JSR there leaves it;
        // a location past memory is refused like any address.
        const std::optional<long> location =
            TakeDigitEntry(entry, ProcessorAddressBox(), hexWord(returnAddressOnStack()) + QLatin1Char('h'));
        if (!location) break;
        s.OperandText = hexWord(*location);
        s.StackPointer = 0x1FF;
        PushReturnAddress(*location);
        keepStackClearOfMemory();
        showReturnAddress();
        break;
    }
    case Transfers:
        if (index == 0) LoadAccumulatorFromInput(entry);
        else if (index == 1) LoadXFromInput(entry);
        else if (index == 2) LoadYFromInput(entry);
        break;
    default: break;
    }
    // A register load the box refused is not run before the instruction: the
    // box shows again what it showed, so that it never names a load the
    // counter does not count.
    std::optional<InstructionPart> part;
    if (subTopic == Dex || subTopic == Inx || (subTopic == Transfers && index == 1)) part = InstructionPart::LoadX;
    if (subTopic == Dey || subTopic == Iny || (subTopic == Transfers && index == 2)) part = InstructionPart::LoadY;
    if (subTopic == Push || subTopic == Pull || (subTopic == Transfers && index == 0)) part = InstructionPart::LoadA;
    if (part && (s.PreparedStart < 0 || s.PreparedBytes.at(static_cast<size_t>(*part)) == 0))
        showInBox(index, m_boxBeforeEntry);
}

void Instr_3::Picture1_MouseDown(int, int, double x, double y) {
    if (PickCardRow(x, y)) {
        ForgetPanelsOverPage(Picture1);
        results();
    }
}

bool Instr_3::triggerAction(int subTopic, int index) {
    DrawXOffset = CardXOffset;
    DrawYScale = CardYScale;
    if (index == 0) {
        // A branch pressed again is the branch at the program counter; the
        // other instructions of the window move the counter themselves.
        if (subTopic == Branching) StartInstruction(2);
        execute(subTopic);
        // The next entries prepare the next instruction.
        EndPreparedInstruction();
    } else if (index == 1) {
        flagButton(subTopic, true);
    }
    return false;
}

void Instr_3::execute(int subTopic) {
    // The rows of the push and pull groups that move a byte, and TXS, draw the stack.
    const long row = ProcessorState.AddressingMode;
    const bool movesAByte = row == 1 || row == 2;
    switch (subTopic) {
    case Branching:
        ExecuteBranch();
        // The next press runs the branch where the processor goes on: the
        // address box names it, as the cursor marks it.
        showInBox(0, hexWord(ProcessorState.EffectiveAddress) + QLatin1Char('h'));
        break;
    case ClearFlags: ExecuteClearFlag(); break;
    case Brk:
        ExecuteBreak(InterruptVector);
        keepStackClearOfMemory();
        ignoreErrors([&] { SelectButton(0).setEnabled(false); });
        IntAddr();
        showCounter();
        break;
    case Dex: DecrementX(); break;
    case Inx: IncrementX(); break;
    case Dey: DecrementY(); break;
    case Iny: IncrementY(); break;
    case Rti:
        ExecuteReturnFromInterrupt();
        keepStackClearOfMemory();
        DrawStackPointer();
        IntAddr();
        showCounter();
        break;
    case Push:
        ExecutePush();
        if (movesAByte) keepStackClearOfMemory();
        IntAddr();
        break;
    case Pull:
        ExecutePull();
        if (movesAByte) keepStackClearOfMemory();
        IntAddr();
        break;
    case Rts:
        // A return past the last memory cell is not taken: the student is
        // told, as for an address typed past it.
        if (returnAddressOnStack() > ProcessorMemoryCells::LastCell) {
            ShowMemoryOutOfRange();
            break;
        }
        ExecuteReturnFromSubroutine();
        keepStackClearOfMemory();
        showReturnAddress();
        break;
    case SetFlags: ExecuteSetFlag(); break;
    case Transfers:
        ExecuteTransfer();
        if (row == 5) keepStackClearOfMemory();
        break;
    default: break;
    }
}

}  // namespace tavimo
