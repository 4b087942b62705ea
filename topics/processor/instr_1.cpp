#include "topics/processor/instr_1.h"

#include "library/shared.h"
#include "platform/form.h"
#include "platform/runtimeerror.h"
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

TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("INSTRUCTION SET 1");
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

enum Page { LDA, STA, ADC, AND, ORA, EOR, CMP, SBC, LDX, LDY, STX, STY };

bool isArithmeticPage(int page) { return page >= ADC && page <= SBC; }

constexpr int twipsToPixels(int twips) { return twips / platform::TwipsPerPixel; }

// The processor as every page of this window starts: registers, flags and
// counter, and memory cleared but for the cells the card's examples use.
void writeStartState() {
    ProcessorRecord& s = ProcessorState;
    s.AddressingMode = 1;
    s.NegativeFlag = s.OverflowFlag = s.BreakFlag = s.InterruptFlag = 0;
    s.ZeroFlag = s.CarryFlag = s.DecimalFlag = 0;
    s.ProgramCounter = 0;
    s.RegisterA = QStringLiteral("05");
    s.RegisterX = QStringLiteral("04");
    s.RegisterY = QStringLiteral("04");
    s.ProcessorMemory.fill(QStringLiteral("00"));
    static const struct {
        long address;
        const char* text;
    } samples[] = {{0x0000, "00"}, {0x0010, "AA"}, {0x0090, "00"}, {0x0091, "05"}, {0x0096, "00"},
                   {0x0097, "05"}, {0x0500, "34"}, {0x0504, "56"}, {0x1234, "AB"}};
    for (const auto& cell : samples) s.ProcessorMemory.write(cell.address, QString::fromLatin1(cell.text));
}

using EntryProcedure = void (*)(const QString&);

// The operand of the selected row (value button 0).
void readOperand(int page, long row, const QString& entry) {
    switch (row) {
    case 1:
        ReadAbsoluteAddress(entry);
        DrawMemoryWindow();
        break;
    case 2:
        ReadZeroPageAddress(entry);
        DrawMemoryWindow();
        break;
    case 3: ReadImmediateOperand(entry); break;
    case 4: ReadAbsoluteXAddress(entry); break;
    case 5: ReadAbsoluteYAddress(entry); break;
    case 6: ReadIndexedIndirectAddress(entry); break;
    case 7: ReadIndirectIndexedAddress(entry); break;
    case 8:
        // LDX and STX index their zero page mode with Y.
        if (page == LDX || page == STX) ReadZeroPageYAddress(entry);
        else ReadZeroPageXAddress(entry);
        break;
    default: break;
    }
}

// The register preload of value button 1 ("LDA data", "LDX ??h" ...).
EntryProcedure secondButtonProcedure(int page, long row) {
    switch (row) {
    case 1:
    case 2:
    case 3:
        if (page == STX) return LoadXFromInput;
        if (page == STY) return LoadYFromInput;
        return LoadAccumulatorFromInput;
    case 4:
    case 6:
    case 8:
        if (isArithmeticPage(page)) return LoadAccumulatorFromInput;
        if (page == LDX) return row == 8 ? LoadYFromInput : nullptr;
        if (page == STY) return LoadYFromInput;
        return LoadXFromInput;
    case 5:
    case 7:
        if (isArithmeticPage(page)) return LoadAccumulatorFromInput;
        if (page == LDA || page == STA || page == LDX) return LoadYFromInput;
        return nullptr;
    default: return nullptr;
    }
}

// The index preload of value button 2.
EntryProcedure thirdButtonProcedure(int page, long row) {
    const bool indexedByY = row == 5 || row == 7;
    const bool indexedByX = row == 4 || row == 6 || row == 8;
    if (isArithmeticPage(page)) {
        if (indexedByY) return LoadYFromInput;
        if (indexedByX) return LoadXFromInput;
    }
    if (indexedByX && page == STX) return LoadYFromInput;
    if (indexedByX && page == STY) return LoadXFromInput;
    return nullptr;
}

}  // namespace

Instr_1::Instr_1() : TopicWindow(QStringLiteral("Instr_1"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("INSTRUCTION SET 1"));
    // The two fixed value buttons sit at the right of the upper row; their
    // labels are never shown (the memory panel shows what they enter).
    const struct {
        int index;
        int x;
        const char* caption;
    } fixedButtons[] = {{3, 7560, "Select Addr."}, {4, 9000, "Addr. Contents"}};
    for (const auto& b : fixedButtons) {
        QPushButton& button = SelectButton(b.index);
        button.move(twipsToPixels(b.x), button.y());
        button.setText(QString::fromLatin1(b.caption));
    }
    SelectButton(2).hide();
    connect(Picture1, &platform::PictureBox::MouseDown, this,
            [this](int button, int shift, double x, double y) { Picture1_MouseDown(button, shift, x, y); });
}

void Instr_1::restoreDefaults() { writeStartState(); }

void Instr_1::setUpSubTopic(int subTopic) {
    ignoreErrors([&] { Trigger(0).setText(mnemonicOf(subTopic)); });
    // The operands of the last page are gone with its processor state. The
    // labels are emptied with their change events held back.
    SuppressLabelChange = -1;
    for (int i = 0; i < 3; ++i) ignoreErrors([&] { WriteLabelCaption(&InputLabel(i), QString()); });
}

std::optional<QString> Instr_1::valueHeading(int /*subTopic*/, int /*index*/) { return QStringLiteral("HEX."); }

void Instr_1::SelectButton_Click(int index) {
    SuppressLabelChange = -1;
    // An empty label makes every confirmed entry a change, also one equal to
    // the value shown.
    ignoreErrors([&] { WriteLabelCaption(&InputLabel(index), QString()); });
    const long row = ProcessorState.AddressingMode;
    const bool wordOperand = (index == 0 && (row == 1 || row == 4 || row == 5)) || index == 3;
    HexDigits = wordOperand ? 4 : 2;
    TopicWindow::SelectButton_Click(index);
}

void Instr_1::InputLabel_Change(int index) {
    TakeKeypadEntry(*this, [&](int subTopic, const QString& entry) { takeEntry(subTopic, index, entry); });
}

void Instr_1::takeEntry(int subTopic, int index, const QString& entry) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    const long row = ProcessorState.AddressingMode;
    EntryProcedure procedure = nullptr;
    switch (index) {
    case 0: readOperand(subTopic, row, entry); return;
    case 1: procedure = secondButtonProcedure(subTopic, row); break;
    case 2: procedure = thirdButtonProcedure(subTopic, row); break;
    case 3: procedure = SelectAddressFromInput; break;
    case 4: procedure = StoreInputAtAddress; break;
    default: break;
    }
    if (procedure) procedure(entry);
}

void Instr_1::Picture1_MouseDown(int /*button*/, int /*shift*/, double x, double y) {
    if (PickCardRow(x, y)) results();
}

bool Instr_1::triggerAction(int subTopic, int index) {
    if (index != 0) return false;
    DrawXOffset = CardXOffset;
    DrawYScale = CardYScale;
    using Executor = void (Instr_1::*)();
    static constexpr Executor executors[SubTopicCount] = {
        &Instr_1::LDAsub, &Instr_1::STAsub, &Instr_1::ADCsub, &Instr_1::ANDsub, &Instr_1::ORAsub, &Instr_1::EORsub,
        &Instr_1::CMPsub, &Instr_1::SBCsub, &Instr_1::LDXsub, &Instr_1::LDYsub, &Instr_1::STXsub, &Instr_1::STYsub,
    };
    if (subTopic >= 0 && subTopic < SubTopicCount) (this->*executors[subTopic])();
    // Only the panels the instruction changed are redrawn.
    return false;
}

}  // namespace tavimo
