/*
 * Shows an instruction passing through a simple processor on four pages: register, decoder,
 * control lines and chip select. The operands and the address are kept as strings of binary
 * digits, edited through a table that ties a page's value button to the member behind it, while
 * the action buttons set the operation code or toggle the control flags. Two timers hand over to
 * each other to animate the clock and the chip selection. Because ticks and entries draw outside
 * the normal page drawing, they set the picture, offset and scale themselves first, with the
 * numbers the page was drawn with.
 */
#include "topics/microhardware/instructions.h"

#include "library/draw.h"
#include "library/format.h"
#include "platform/runtimeerror.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/entryrules.h"
#include "shell/valueentry.h"
#include "topics/microhardware/instructions_timers.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tavimo {

using platform::ignoreErrors;

namespace {

TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("INSTRUCTIONS and CONTROL");
    o.valueButtons = 3;
    o.triggers = 4;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::RightToLeft;
    o.drawXOffset = 50;
    o.drawYScale = 1.28f;
    o.xOffsetAfterPage = std::int16_t(0);
    o.yScaleAfterPage = 1.28f;
    o.triggerSetsPicture = true;
    return o;
}

const char* const PageTitles[Instructions::SubTopicCount] = {
    "Instruction Register.",
    "Instruction Decoder.",
    "Control Signals.",
    "Chip Select.",
};

// The position is the row number used by codeRow and AluResult, and also the trigger index in
// triggerAction. The captions "Code 00" to "Code 11" must stay in this order.
const char* const Codes[4] = {"00", "01", "10", "11"};

// Trigger(3) continues the lower row leftwards, one button step beyond Trigger(2).
constexpr int FourthTriggerX = (6120 - 1440) / platform::TwipsPerPixel;
constexpr int LowerRowY = 600 / platform::TwipsPerPixel;

// The value buttons in use: sub-topic, index, caption, the value they edit.
struct ValueButton {
    int subTopic;
    int index;
    const char* caption;
    // A pointer to member lets the constant table name a string without having a window; it is
    // read as this->*b.value on the object at hand.
    QString Instructions::*value;
};

constexpr ValueButton ValueButtons[] = {
    {0, 0, "Register A", &Instructions::RegisterABits},
    {0, 1, "Operand", &Instructions::OperandBits},
    {3, 0, "8-bit Address", &Instructions::AddressBits},
};

// The result points into the constant table, so it stays valid. Null means the page has no such
// button: (3, 0) finds the address, (1, 0) finds nothing.
const ValueButton* valueButton(int subTopic, int index) {
    for (const ValueButton& b : ValueButtons)
        if (b.subTopic == subTopic && b.index == index) return &b;
    return nullptr;
}

// A string of binary digits as the label shows it.
QString labelTextOf(const QString& bits) { return FormatBinaryNumber(platform::CLng(platform::Val(bits))); }

// ---- The notes ------------------------------------------------------------------

const char* const NotesOf[Instructions::SubTopicCount][4] = {
    {"A program instruction has two parts: what to do, the Operation, and what to do it on, the Operand. "
     "The program is held in the Read Only Memory and its instructions are carried out one after another.",
     "At start-up the processor fetches the first instruction from a fixed address, then goes on "
     "sequentially, incrementing the program counter after each instruction.",
     "The operation part of the instruction drives the instruction decoder, which sets up the control "
     "paths, the registers and the Read/Write line. The operand's data goes to the arithmetic and logic "
     "unit, where it is combined with the contents of the A register.",
     "The Accumulator always holds the result of the last arithmetic or logic instruction."},
    {"A 2-4 line decoder shows how an instruction decoder works. The 2-bit operation code makes one of "
     "four lines go HIGH (logic 1), and that line closes one of four switches in the arithmetic and logic "
     "unit, which directs the result of its operation to the output data bus.",
     "See the arithmetic and logic unit topic for more about the operations themselves.",
     "Real processors have hundreds of instructions with longer operation codes. The instruction-set "
     "topics list typical instructions with their operation codes and addressing modes.",
     "Each instruction must be set up as hardware control codes, which is why the wiring of a processor "
     "is so complex."},
    {"The control bus carries the timing and control signals that enable or disable the registers under "
     "program control. Read/Write is a toggle: the processor either reads or writes.",
     "The chip-select outputs follow the program code. The clock runs all the time, whatever Read/Write "
     "and chip select are set to.",
     "A selection takes effect only on the falling edge of the clock pulse, so all reads and writes happen "
     "at the same instant (all the R/W pins are connected together).",
     "Real systems have many more chip-enable bits, decoded from unique addresses."},
    {"Chip select lets many devices share the address and data buses, some of them at the same addresses.",
     "Taking a device's chip select HIGH enables its data and address lines; they are disabled at all "
     "other times.",
     "There are eight address lines, A0 to A7. The lower six address sixty-four locations; A6 and A7 "
     "select the RAM, the ROM or the input/output registers through a logic circuit.",
     "A6 and A7 give the four combinations 00, 01, 10 and 11, so the four devices can share the lower "
     "address lines. Choose an address whose top two bits select the device you want; the lower six bits "
     "may be the same for all four."},
};

}  // namespace

Instructions::Instructions() : TopicWindow(QStringLiteral("Instructions"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("INSTRUCTIONS and CONTROL"));
    // move takes pixels, so the position, given in twips, was divided first; at 15 twips to a
    // pixel, 4680 would become 312.
    ignoreErrors([&] { Trigger(3).move(FourthTriggerX, LowerRowY); });
    // The timers must exist before activated, deactivated or a tick runs, since those use both
    // pointers without testing them.
    const SecondTimers timers = makeSecondTimers(Picture1, [this] { Timer1_Timer(); }, [this] { Timer2_Timer(); });
    Timer1 = timers.first;
    Timer2 = timers.second;
    restoreDefaults();
}

QString Instructions::pageTitle(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(PageTitles[subTopic]);
}

// ---- The logic ----------------------------------------------------------------------

int Instructions::codeRow(const QString& code) {
    // The match is exact, so "10" gives 2, while "1" or the control codes "R", "S" and "C" give
    // -1.
    for (int k = 0; k < 4; ++k)
        if (code == QLatin1String(Codes[k])) return k;
    return -1;
}

// Works through the digits from the left, the most significant first, and the row picks AND, OR,
// XOR or NOT A. With the default operands 10101111 and 11010001 these give 10000001, 11111111,
// 01111110 and 01010000. A code that isn't in the table leaves eight zeros.
QString Instructions::AluResult(const QString& code, const QString& registerA, const QString& operand) {
    QString result = QStringLiteral("00000000");
    const int row = codeRow(code);
    if (row < 0) return result;
    // A position past the end of a short string counts as 0, so the strings are lined up at their
    // left ends and no index goes out of range.
    auto bit = [](const QString& s, int i) { return i < s.size() && s.at(i) == u'1'; };
    for (int i = 0; i < 8; ++i) {
        const bool a = bit(registerA, i);
        const bool b = bit(operand, i);
        bool r = false;
        switch (row) {
        case 0: r = a && b; break;
        case 1: r = a || b; break;
        case 2: r = a != b; break;
        // Row 3 inverts register A and ignores the operand.
        default: r = !a; break;
        }
        result[i] = r ? u'1' : u'0';
    }
    return result;
}

int Instructions::selectedDevice(const QString& a7, const QString& a6) {
    auto level = [](const QString& bit) {
        return bit == QLatin1String("1") ? 1 : bit == QLatin1String("0") ? 0 : -1;
    };
    const int high = level(a7);
    const int low = level(a6);
    // Either bit being something other than "0" or "1" gives -1, so half an address never selects
    // a device. The default address starts with 10, which gives 2 * 1 + 0 = 2.
    if (high < 0 || low < 0) return -1;
    return 2 * high + low;
}


// ---- The topic protocol ---------------------------------------------------------------

void Instructions::loadWindow() {
    // The control lines are cleared here and not in restoreDefaults, so putting the default bits
    // back leaves Read/Write and chip select as they were chosen.
    ReadSelected = 0;
    RamSelected = 0;
    ClockPhase = 0;
}

void Instructions::restoreDefaults() {
    RegisterABits = QStringLiteral("10101111");
    OperandBits = QStringLiteral("11010001");
    OperationCode = QStringLiteral("00");
    AccumulatorBits = QStringLiteral("00000000");
    AddressBits = QStringLiteral("10110101");
}

void Instructions::setUpSubTopic(int subTopic) {
    // All triggers are first disabled and hidden, so a page with fewer buttons doesn't inherit
    // any: the control page shows three and the fourth stays hidden.
    for (int i = 0; i < TriggerCount(); ++i) {
        ignoreErrors([&] { Trigger(i).setEnabled(false); });
        ignoreErrors([&] { Trigger(i).setVisible(false); });
    }
    auto showTriggers = [&](std::initializer_list<const char*> captions) {
        int i = 0;
        for (const char* caption : captions) {
            ignoreErrors([&] {
                Trigger(i).setText(QString::fromLatin1(caption));
                Trigger(i).setEnabled(true);
                Trigger(i).setVisible(true);
            });
            ++i;
        }
    };
    switch (subTopic) {
    case 0:
    case 1: showTriggers({"Code 00", "Code 01", "Code 10", "Code 11"}); break;
    case 2: showTriggers({"Read/Write", "Select Chip", "Clock"}); break;
    default: break;
    }
    // A page chosen afresh shows the control lines in the state chosen so
    // far, the clock low, and no blinking yet.
    ClockStepped = false;
    // The Applied pair is a copy of the choices. The buttons change ReadSelected and RamSelected
    // alone, so the two pairs can differ after a press until the choice is copied over.
    AppliedReading = ReadSelected != 0;
    AppliedRam = RamSelected != 0;
    // Devices are numbered 0 to 3, so -1 can't be mistaken for one.
    HighlightedDevice = -1;
    ChipLevelsShown = false;
    ChipLevelsDevice = -1;
    // The blinking of the chip-select page starts with the page's choice.
    if (subTopic == 3) ignoreErrors([&] { Timer1->setEnabled(true); });

    // -1 stands for no value button. The loop raises it to 1 on the first page and 0 on the
    // chip-select page; the two pages between them keep -1.
    LastValueIndex = -1;
    for (const ValueButton& b : ValueButtons) {
        if (b.subTopic != subTopic) continue;
        ignoreErrors([&] { SelectButton(b.index).setText(QString::fromLatin1(b.caption)); });
        ignoreErrors([&] { WriteLabelCaption(&InputLabel(b.index), labelTextOf(this->*b.value)); });
        LastValueIndex = std::max<std::int16_t>(LastValueIndex, static_cast<std::int16_t>(b.index));
    }
}

void Instructions::drawPage(int subTopic) {
    switch (subTopic) {
    case 0: DrawInstructionRegister(); break;
    case 1: DrawInstructionDecoder(); break;
    case 2: DrawControlSignals(); break;
    case 3:
        // This page has its own scale. redrawAfterEntry and both timer handlers set the same 1.21
        // for it; a different number in one place would put the new marks beside the old drawing.
        DrawYScale = 1.21f;
        DrawChipSelect();
        break;
    default: break;
    }
}

void Instructions::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic], NoteCoding::Utf8);
}

// ---- Value entry ------------------------------------------------------------------------

std::optional<QString> Instructions::valueHeading(int subTopic, int index) {
    if (valueButton(subTopic, index)) return QStringLiteral("Binary No.");
    return std::nullopt;
}

// Copies every string in the button table, so a new row there is covered without a change here.
// The operation code isn't included and keeps its value when the returned function runs.
std::function<void()> Instructions::keptEntryState(int /*subTopic*/) {
    std::vector<std::pair<QString Instructions::*, QString>> kept;
    for (const ValueButton& b : ValueButtons) kept.emplace_back(b.value, this->*(b.value));
    return [this, kept] {
        for (const auto& [value, text] : kept) this->*value = text;
    };
}

void Instructions::takeEnteredValue(int subTopic, int index) {
    const ValueButton* b = valueButton(subTopic, index);
    // A button without a table row has nothing to store into, so the entry is dropped.
    if (!b) return;
    QString& value = this->*(b->value);
    // Eight bits; a longer entry is refused and the box shows the bits kept.
    const DigitBox box = binaryBox(8);
    const std::optional<long> bits = TakeDigitEntry(KeypadEntryText(), box, value);
    // Without accepted digits the function ends here, before the new value is assigned.
    if (!bits) return;
    value = digitBoxText(box, *bits);
    // The keypad reads long entries as a single-precision number, so the
    // caption it wrote may differ from the bits kept here: show the kept bits.
    ignoreErrors([&] {
        QLabel& label = InputLabel(index);
        if (label.text() == value) return;
        // The earlier flag is put back rather than cleared, so a caller that had already set it
        // still finds it set.
        const platform::Flag suppressed = SuppressLabelChange;
        SuppressLabelChange = -1;
        WriteLabelCaption(&label, value);
        SuppressLabelChange = suppressed;
    });
}

void Instructions::redrawAfterEntry(int subTopic, int index) {
    // The other pages only need their results worked out again; the chip-select page returns no
    // such results and redraws its levels instead.
    if (subTopic != 3) {
        results();
        return;
    }
    if (index != 0) return;
    // Only the levels change; the timers go on animating the new address.
    const TickDrawingState restored;
    ignoreErrors([&] {
        CurrentPicture = Picture1;
        DrawXOffset = 50;
        DrawYScale = 1.21f;
        DrawAddressLevels();
    });
}

// ---- Action buttons ------------------------------------------------------------------------

bool Instructions::triggerAction(int subTopic, int index) {
    // The frame options set the offset to 0 after a page, and the clock case below draws straight
    // away, so 50 has to be set first.
    DrawXOffset = 50;
    if (subTopic != 2) {
        // On the first two pages index 2 stores "10", for example. The chip-select page also comes
        // through here, but has no visible triggers.
        if (index >= 0 && index < 4) OperationCode = QString::fromLatin1(Codes[index]);
        return true;
    }
    switch (index) {
    case 0:
        OperationCode = QStringLiteral("R");
        // Tests for zero, so a press turns 0 into the set flag and any other value back into 0.
        ReadSelected = platform::toFlag(ReadSelected == 0);
        break;
    case 1:
        OperationCode = QStringLiteral("S");
        RamSelected = platform::toFlag(RamSelected == 0);
        break;
    case 2:
        OperationCode = QStringLiteral("C");
        // The two lines meet at (300, 285): one runs right from there to x 500, the other comes
        // down to it from y 235.
        DrawLine(0, 300, 285, 0, 200, 0, 15, QString());
        DrawLine(0, 300, 235, 0, 0, 50, 15, QString());
        break;
    default: break;
    }
    return false;
}

// ---- Timers ----------------------------------------------------------------------------------

void Instructions::activated() {
    // Both start together, but the first to fire stops itself and leaves the other running, so
    // they alternate from then on.
    Timer1->setEnabled(true);
    Timer2->setEnabled(true);
}

// Both have to be stopped: each handler starts the other timer, so one left running would bring
// the pair back.
void Instructions::deactivated() {
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
}

// Sets what the animated pages share. The vertical scale is left to the handlers, because it is
// 1.28 for the clock and 1.21 for chip select.
void Instructions::beginTick() {
    CurrentPicture = Picture1;
    DrawXOffset = 50;
}

// The first half of the blink: on the chip-select page it highlights, elsewhere it just passes the
// turn to Timer2.
void Instructions::Timer1_Timer() {
    const TickDrawingState restored;
    beginTick();
    ignoreErrors([&] {
        if (currentSubTopic() == 3) {
            DrawYScale = 1.21f;
            HighlightStep();
        }
    });
    // The hand-over stands outside ignoreErrors, so a drawing step that fails doesn't stop the
    // animation.
    Timer1->setEnabled(false);
    Timer2->setEnabled(true);
}

// The second half: it takes the highlight back on the chip-select page and advances the clock on
// the control page. As the timers alternate, the clock moves once for every two ticks.
void Instructions::Timer2_Timer() {
    const TickDrawingState restored;
    beginTick();
    ignoreErrors([&] {
        switch (currentSubTopic()) {
        case 2:
            DrawYScale = 1.28f;
            ClockStep();
            break;
        case 3:
            DrawYScale = 1.21f;
            RestoreStep();
            break;
        default: break;
        }
    });
    Timer1->setEnabled(true);
    Timer2->setEnabled(false);
}

}  // namespace tavimo
