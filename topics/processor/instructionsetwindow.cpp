#include "topics/processor/instructionsetwindow.h"

#include "library/shared.h"
#include "platform/form.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "shell/inputform.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"
#include "topics/processor/instructioncard.h"
#include "topics/processor/operandentry.h"
#include "topics/processor/processorpanels.h"
#include "topics/processor/processorstate.h"

namespace tavimo {

using platform::ignoreErrors;

namespace {

TopicFrameOptions frameOptionsOf(const QString& title) {
    TopicFrameOptions o;
    o.title = title;
    o.valueButtons = 5;
    o.triggers = 1;
    o.drawXOffset = CardXOffset;
    o.drawYScale = CardYScale;
    // The pages leave the offset of their panels in force for the value
    // entries and the instructions that draw on them afterwards.
    o.xOffsetAfterPage = std::nullopt;
    o.yScaleAfterPage = CardYScale;
    o.proc1ResetsXOffset = true;
    o.triggerSetsPicture = true;
    // The card chooses the value buttons of its selected row.
    o.proc1ShowsValueButtons = false;
    return o;
}

constexpr int twipsToPixels(int twips) { return twips / platform::TwipsPerPixel; }

}  // namespace

InstructionSetWindow::InstructionSetWindow(const QString& name, std::int16_t slot, const QString& title)
    : TopicWindow(name, slot, frameOptionsOf(title)) {
    setCaption(title);
    // The two fixed value buttons sit at the right of the upper row; their
    // labels are never shown (the memory panel shows what they enter).
    const struct {
        int index;
        int x;
        const char* caption;
    } fixedButtons[] = {{SelectAddressIndex, 7560, "Select Addr."}, {AddressContentsIndex, 9000, "Addr. Contents"}};
    for (const auto& b : fixedButtons) {
        QPushButton& button = SelectButton(b.index);
        button.move(twipsToPixels(b.x), button.y());
        button.setText(QString::fromLatin1(b.caption));
    }
    SelectButton(2).hide();
    connect(Picture1, &platform::PictureBox::MouseDown, this,
            [this](int button, int shift, double x, double y) { Picture1_MouseDown(button, shift, x, y); });
}

void InstructionSetWindow::setUpSubTopic(int subTopic) {
    ForgetPanelsOverPage(Picture1);
    ignoreErrors([&] { Trigger(0).setText(pageMnemonic(subTopic)); });
    // The operands of the last page are gone with its processor state. The
    // labels are emptied with their change events held back.
    ProcessorState.Addressing = OperandAddressing::None;
    ProcessorState.OperandBase = 0;
    SuppressLabelChange = -1;
    for (int i = 0; i < 3; ++i) ignoreErrors([&] { WriteLabelCaption(&InputLabel(i), QString()); });
    showCursorCell();
}

void InstructionSetWindow::showCursorCell() {
    const long at = ProcessorState.EffectiveAddress;
    const platform::Flag suppressed = SuppressLabelChange;
    SuppressLabelChange = -1;
    ignoreErrors([&] { WriteLabelCaption(&InputLabel(SelectAddressIndex), addressText(at)); });
    ignoreErrors([&] { WriteLabelCaption(&InputLabel(AddressContentsIndex), cellText(at)); });
    SuppressLabelChange = suppressed;
}

std::optional<QString> InstructionSetWindow::valueHeading(int /*subTopic*/, int /*index*/) {
    return QStringLiteral("HEX.");
}

void InstructionSetWindow::SelectButton_Click(int index) {
    // The box keeps what it shows while the keypad is open: a keypad closed
    // without a value (Cancel, or OK with nothing typed) leaves the operand
    // or register in force, and its box says so. Every confirmed entry is a
    // change, also one equal to the value shown; a refused operand shows
    // again what stays in force, a refused register load what its box
    // showed.
    int subTopic = -1;
    ignoreErrors([&] { subTopic = currentSubTopic(); });
    ignoreErrors([&] { m_boxBeforeEntry = InputLabel(index).text(); });
    HexDigits = hexDigitsOf(subTopic, ProcessorState.AddressingMode, index);
    TopicWindow::SelectButton_Click(index);
}

std::optional<QString> InstructionSetWindow::enteredCaption(int /*subTopic*/, int index, const QString& entry,
                                                            const QString& written) {
    // The preview asks what OK does: the entry taken on the processor as it
    // stands, then put back.
    return TrialProcessorEntry(*this, entry, written, [&] { InputLabel_Change(index); });
}

void InstructionSetWindow::InputLabel_Change(int index) {
    if (SuppressLabelChange != 0) return;
    TakeKeypadEntry(*this, index, [&](int subTopic, const QString& entry) { takeEntry(subTopic, index, entry); });
    // An operand or an index may have moved the cursor, a cell been written.
    showCursorCell();
}

void InstructionSetWindow::takeEntry(int subTopic, int index, const QString& entry) {
    if (subTopic < 0) return;
    const long row = ProcessorState.AddressingMode;
    EntryProcedure procedure = nullptr;
    switch (index) {
    case 0: readOperand(subTopic, row, entry); break;
    case 1:
    case 2: procedure = preloadOf(subTopic, row, index); break;
    case SelectAddressIndex: procedure = SelectAddressFromInput; break;
    case AddressContentsIndex: procedure = StoreInputAtAddress; break;
    default: break;
    }
    if (procedure) procedure(entry);
    // A register load the box refused is not run before the instruction: the
    // box shows again what it showed, so that it never names a load the
    // counter does not count.
    const std::optional<InstructionPart> part = index < 3 ? loadedPart(subTopic, row, index) : std::nullopt;
    const ProcessorRecord& s = ProcessorState;
    if (part && (s.PreparedStart < 0 || s.PreparedBytes.at(static_cast<size_t>(*part)) == 0)) {
        const platform::Flag suppressed = SuppressLabelChange;
        SuppressLabelChange = -1;
        ignoreErrors([&] { WriteLabelCaption(&InputLabel(index), m_boxBeforeEntry); });
        SuppressLabelChange = suppressed;
    }
}

void InstructionSetWindow::drawPage(int subTopic) {
    Picture1->setToolTip(QStringLiteral("Click mouse over instruction Op-Code."));
    DrawPageWithPanelsOver([&] { drawPageOf(subTopic); });
}

void InstructionSetWindow::Picture1_MouseDown(int /*button*/, int /*shift*/, double x, double y) {
    DrawXOffset = CardXOffset;
    const long row = ProcessorState.AddressingMode;
    if (!PickCardRow(x, y)) return;
    const long pickedRow = ProcessorState.AddressingMode;
    ProcessorState.AddressingMode = row;
    const bool anotherRow = selectCardRow(m_card, pickedRow) != row;
    // Another row is another instruction: the operand entered, its bytes and
    // its indexing were the last one's.
    if (anotherRow) ForgetPreparedOperand();
    ProcessorState.AddressingMode = pickedRow;
    std::array<QString, 3> captions;
    for (int i = 0; i < 3; ++i) ignoreErrors([&] { captions[i] = SelectButton(i).text(); });
    ForgetPanelsOverPage(Picture1);
    results();
    if (!anotherRow) return;
    // The operand box is empty until an operand is entered for the new row;
    // a preload box keeps its value while its button enters the same register.
    SuppressLabelChange = -1;
    for (int i = 0; i < 3; ++i) {
        ignoreErrors([&] {
            if (i == 0 || SelectButton(i).text() != captions[i]) WriteLabelCaption(&InputLabel(i), QString());
        });
    }
    int subTopic = -1;
    ignoreErrors([&] { subTopic = currentSubTopic(); });
    forgetLoadsWithoutBox(subTopic, ProcessorState.AddressingMode);
}

InstructionSetWindow::EntryProcedure InstructionSetWindow::operandLoadOf(int /*subTopic*/, long /*row*/) const {
    return nullptr;
}

std::optional<InstructionPart> InstructionSetWindow::loadedPart(int subTopic, long row, int index) const {
    const EntryProcedure procedure = index == 0 ? operandLoadOf(subTopic, row) : preloadOf(subTopic, row, index);
    if (procedure == LoadAccumulatorFromInput) return InstructionPart::LoadA;
    if (procedure == LoadXFromInput) return InstructionPart::LoadX;
    if (procedure == LoadYFromInput) return InstructionPart::LoadY;
    return std::nullopt;
}

void InstructionSetWindow::forgetLoadsWithoutBox(int subTopic, long row) {
    const ProcessorRecord& s = ProcessorState;
    if (s.PreparedStart < 0) return;
    std::array<bool, InstructionPartCount> held{};
    for (int i = 0; i < 3; ++i) {
        bool filled = false;
        ignoreErrors([&] { filled = !InputLabel(i).text().isEmpty(); });
        if (!filled) continue;
        if (const std::optional<InstructionPart> part = loadedPart(subTopic, row, i))
            held.at(static_cast<size_t>(*part)) = true;
    }
    bool moved = false;
    for (const InstructionPart part : {InstructionPart::LoadA, InstructionPart::LoadX, InstructionPart::LoadY}) {
        const auto at = static_cast<size_t>(part);
        if (held.at(at) || s.PreparedBytes.at(at) == 0) continue;
        ReadInstructionBytes(part, 0);
        moved = true;
    }
    if (moved) DrawProgramCounter();
}

bool InstructionSetWindow::triggerAction(int subTopic, int index) {
    if (index != 0) return false;
    DrawXOffset = CardXOffset;
    DrawYScale = CardYScale;
    const long row = ProcessorState.AddressingMode;
    if (needsOperand(subTopic, row)) {
        // The instruction works on the operand its box shows, or, with the
        // box empty, asks for one and changes nothing.
        if (!HasOperandInForce()) {
            QString caption;
            ignoreErrors([&] { caption = SelectButton(0).text(); });
            platform::MsgBox(QStringLiteral("Enter the instruction's operand first: press \"%1\" and type it on the keypad.")
                                 .arg(caption),
                             platform::vbOKOnly, QStringLiteral("No operand entered."));
            return false;
        }
        // Its cell, from the operand and the registers as they stand now,
        // whatever order they were entered in; a cell past memory cannot be
        // read, and the student is told.
        const long cell = OperandCellNow();
        if (usesMemoryOperand(subTopic, row) && !ProcessorMemoryCells::contains(cell)) {
            ShowMemoryOutOfRange();
            return false;
        }
        if (ProcessorState.Addressing != OperandAddressing::JumpPointer && cell >= 0 &&
            cell != ProcessorState.EffectiveAddress) {
            ProcessorState.EffectiveAddress = cell;
            DrawMemoryWindow();
        }
    }
    const long counter = ProcessorState.ProgramCounter;
    StartInstruction(instructionLength(subTopic, row));
    // The counter read the instruction's bytes: its panel shows it.
    if (ProcessorState.ProgramCounter != counter) DrawProgramCounter();
    execute(subTopic);
    // The next entries prepare the next instruction.
    EndPreparedInstruction();
    showCursorCell();
    // Only the panels the instruction changed are redrawn.
    return false;
}

bool InstructionSetWindow::needsOperand(int /*subTopic*/, long /*row*/) const { return true; }

long InstructionSetWindow::instructionLength(int /*subTopic*/, long row) const {
    // Absolute and absolute indexed: an address of two bytes; the others one.
    return row == 1 || row == 4 || row == 5 ? 3 : 2;
}

bool InstructionSetWindow::usesMemoryOperand(int /*subTopic*/, long row) const { return row != 3; }

void InstructionSetWindow::drawInstructionPage(const char* title, const char* line1, const char* line2,
                                               const char* const opcodes[8]) {
    setPageCaption(QString::fromLatin1(title));
    DrawRegisterPanels();
    for (int row = 1; row <= 8; ++row) m_card[row] = QString::fromLatin1(opcodes[row - 1]);
    ProcessorState.AddressingMode = DrawInstructionCard(QString::fromLatin1(line1), QString::fromLatin1(line2), m_card);
}

void writeInstructionStartState() {
    ProcessorRecord& s = ProcessorState;
    s.AddressingMode = 1;
    s.NegativeFlag = s.OverflowFlag = s.BreakFlag = s.InterruptFlag = 0;
    s.ZeroFlag = s.CarryFlag = s.DecimalFlag = 0;
    s.RegisterA = QStringLiteral("05");
    s.RegisterX = QStringLiteral("04");
    s.RegisterY = QStringLiteral("04");
    s.ProgramCounter = 0;
    EndPreparedInstruction();
    s.Addressing = OperandAddressing::None;
    s.ProcessorMemory.fill(QStringLiteral("00"));
    static const struct {
        long address;
        const char* text;
    } samples[] = {{0x0010, "AA"}, {0x0090, "00"}, {0x0091, "05"}, {0x0096, "00"},
                   {0x0097, "05"}, {0x0500, "34"}, {0x0504, "56"}, {0x1234, "AB"}};
    for (const auto& cell : samples) s.ProcessorMemory.write(cell.address, QString::fromLatin1(cell.text));
}

}  // namespace tavimo
