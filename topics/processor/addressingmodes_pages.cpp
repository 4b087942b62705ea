// The ten pages of the addressing modes window. A page draws the processor
// as it stands: the register and status panels, the stack, program counter or
// memory panel, the example's data line, the description and, where the mode
// computes an address, the worked sum. Nothing here changes the processor.
#include "topics/processor/addressingmodes.h"

#include "library/draw.h"
#include "library/format.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/fonts.h"
#include "platform/runtimeerror.h"
#include "topics/processor/processorpanels.h"
#include "topics/processor/processorstate.h"

#include <QStringList>
#include <algorithm>

namespace tavimo {

using platform::ignoreErrors;

namespace {

struct PageTexts {
    const char* data;
    const char* line1;
    const char* line2;  // nullptr: one line, lower down (page 0)
};

const PageTexts Texts[AddressingModes::SubTopicCount] = {
    {"Data. LDA #20h : LDX #FFh : LDY #1Ch.", "Loads a register (not a memory location) with an immediate value.",
     nullptr},
    {"Data.  LDA  #C5h.", "Pushing contents of a register onto the Stack. Stack upper byte, address 01",
     "(page 1.) for this example the top of stack address is made 01FFh. Stack address is then decremented."},
    {"Data. LDA #AAh : RAM Address 01CD. RAM available 0000h - 2710h = 10K.",
     "To access a particular RAM location. For example ", "addressing memory mapped peripherals."},
    {"Data. addr = 1234h : LDA #00h : Displ = 00-7Fh fwd, 80-FFh back : RAM available 0000h - 2710h = 10K.",
     "Branch to address (program counter + displacement) set by ", "BEQ instruction if Z (zero flag) is set."},
    {"Data. Zero page address 90h. RAM available 0000h - 2710h = 10K. 00d - FFh include Random Data.",
     "Subset of absolute addressing. The address specified is only 8 bits wide. Upper",
     "8 bits are set to zero. Only access to addresses from 0000h to 00FFh available, i.e. zero page."},
    {"Data. LDA #12h : LDX #13h: LDY #10h : STA 0400h, Y.",
     "A base address is specified along with an Index Register value X or Y.",
     "The effective address is the sum the Base Address + Index Register value."},
    {"Zero page addr. F0h : LDX #20h : Random zero page memory contents.",
     "Absolute indexed addressing subset. Base address range limited to 00h - FFh.",
     "Upper 8 bits of resultant address are always 00."},
    {"LDA FF : STA 0500h : Lower byte addr 0400h : Lower byte #00h : Upper byte = #05h : JMP (0400h).",
     "Uses specified address as lower byte of the resultant address and the",
     "specified address + 1 as the HIGH byte. Therefore, 16bit address location where the data is stored."},
    {"Data. : LDX #06h : Addr 0096h = 00h : addr 0097h = 05h : addr 0500h = 34h : LDA (90h, X)",
     "Adds the value of the X Register to the address which is to be looked",
     "at, i.e. 90h and 91h to get the resultant address."},
    {"Data. LDY #04h : Addr 0090h = 00h : addr 0091h = 05h : addr 0504h = 56h : LDA (90h), Y.",
     "Adds the value of the Y Register to the contents of the two address", "bytes specified."},
};

// The example columns of pages 8 and 9.
const int ExampleRows[] = {168, 185, 200, 215, 230, 245, 260};
const char* const IndexedIndirectExample[] = {
    "Example.", "Load X Register #06h", "Load memory addresses", "LDA with contents of ",
    "(90h + #6h = 96h)", "addr 0097h and 0096h = 0500h", "content of addr 0500h = 34h",
};
const char* const IndirectIndexedExample[] = {
    "Example.", "Load Y Register #04h", "Load memory addresses", "LDA with contents of ",
    "addr 0091h and 0090h", "(0500h + #4h = 0504h)", "content of addr 0504h = 56h",
};

// A number as the worked lines write it: two decimals with ".00" dropped,
// a negative number in "(-" ... ")".
QString fv(long value) { return FormatValue(static_cast<double>(value), 0); }

// Upper-case hexadecimal without leading zeros; a negative value as its
// eight-digit two's-complement text.
QString hex(long value) { return QString::number(static_cast<quint32>(value), 16).toUpper(); }

void print(int x, int y, const QString& text, platform::OleColor colour, int mode = 0) {
    ignoreErrors([&] { PrintText(x, y, text, colour, 8, 0, mode); });
}

template <class F>
void step(F&& drawing) {
    ignoreErrors(drawing);
}

// The description stands in lines 12 apart, the last at y 293, under its
// heading; a page of one line has it at 285.
constexpr int DescriptionLastLine = 293, DescriptionPitch = 12, DescriptionHeadingAbove = 13;
constexpr int DescriptionLeft = 10;
// The memory panel, on every page from the third, reaches down beside the
// description: its left edge, and the room a line keeps from it.
constexpr int MemoryPanelLeft = 505, PanelGap = 5;

// How wide a line of the description reads against the page, in page units:
// its width in the type of each Scale Up step (9 points and up) over the
// picture's width at that step (at least 1.2 times the one before), the
// widest of them. It depends on no window's size, so the lines it breaks
// are the same at every size, in print and on the screen.
double widestOnThePage(const QString& line) {
    double widest = 0, pictureGrowth = 1;
    int increment = 0;
    for (int zoomStep = 0; zoomStep <= 5; ++zoomStep) {
        const auto font = platform::surfaceFont(QStringLiteral("Verdana"), 9 + increment, false, false, false);
        widest = std::max(widest, font->metrics().horizontalAdvance(line) / pictureGrowth);
        pictureGrowth *= 1.2;
        increment = increment == 0 ? 2 : increment + 1;
    }
    return widest;
}

// The description's lines as a page shows them. Beside the memory panel a
// line that would run under it gives its last words to the start of the
// next line, the last line to a line of its own.
QStringList descriptionLines(const QString& line1, const QString& line2, bool besidePanel) {
    QStringList lines{line1};
    if (!line2.isEmpty()) lines << line2;
    constexpr int Room = MemoryPanelLeft - PanelGap - DescriptionLeft;
    for (qsizetype i = 0; besidePanel && i < lines.size(); ++i) {
        qsizetype cut = lines[i].size();
        while (cut > 0 && widestOnThePage(lines[i].left(cut)) > Room) cut = lines[i].lastIndexOf(u' ', cut - 1);
        if (cut <= 0 || cut == lines[i].size()) continue;
        const QString rest = lines[i].mid(cut + 1);
        lines[i].truncate(cut);
        if (i + 1 == lines.size()) lines << rest;
        else lines[i + 1] = rest + u' ' + lines[i + 1];
    }
    return lines;
}

}  // namespace

void AddressingModes::drawPage(int subTopic) {
    using Page = void (AddressingModes::*)();
    static constexpr Page pages[SubTopicCount] = {
        &AddressingModes::DrawImmediatePage,       &AddressingModes::DrawImpliedPage,
        &AddressingModes::DrawAbsolutePage,        &AddressingModes::DrawRelativePage,
        &AddressingModes::DrawZeroPagePage,        &AddressingModes::DrawAbsoluteIndexedPage,
        &AddressingModes::DrawZeroPageIndexedPage, &AddressingModes::DrawIndirectPage,
        &AddressingModes::DrawIndexedIndirectPage, &AddressingModes::DrawIndirectIndexedPage,
    };
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    // The entry is read once into a local: called in place from the table, its
    // index is read twice, and the sanitizer build then takes it for unset.
    const Page chosen = pages[subTopic];
    (this->*chosen)();
}

void AddressingModes::drawPageFrame(int subTopic) {
    const PageTexts& t = Texts[subTopic];
    step([&] { setPageCaption(pageTitleOf(subTopic)); });
    print(10, 305, QString::fromLatin1(t.data), 4);
    // The accumulator last but for the status, whose cells it stands beside.
    step([] { DrawXRegister(); });
    step([] { DrawYRegister(); });
    step([] { DrawAccumulator(); });
    step([] { DrawStatusRegister(); });
    // The pointer of page 7 while the memory cursor stands on it (until JMP
    // moves the cursor to the target).
    const long pointer = IndirectPointer;
    const bool showsPointer = subTopic == 7 && ProcessorState.EffectiveAddress == pointer;
    switch (subTopic) {
    case 0: step([&] { DrawStatusBitsLegend(250, 15); }); break;
    case 1: step([] { DrawStack(); }); break;
    case 3: step([] { DrawProgramCounter(); }); break;
    default:
        if (showsPointer) step([&] { DrawPointerMemoryWindow(pointer); });
        else step([] { DrawMemoryWindow(); });
        break;
    }
    if (!t.line2) {
        step([] { PrintText(DescriptionLeft, 268, QStringLiteral("Description."), 0, 8, 1, 1); });
        print(DescriptionLeft, 285, QString::fromLatin1(t.line1), 0);
        return;
    }
    QString line2 = QString::fromLatin1(t.line2);
    // A pointer at the last byte of a page takes its high byte from the
    // start of that page, not from the next cell.
    const long high = PointerHighByteAddress(pointer);
    if (subTopic == 7 && high < pointer)
        line2 = QStringLiteral("first address of its page, ") + addressText(high) +
                QStringLiteral(", as the HIGH byte: the pointer does not carry into the next page.");
    const QStringList lines = descriptionLines(QString::fromLatin1(t.line1), line2, subTopic >= 2);
    // Lines added by a break stand above the others.
    const int top = DescriptionLastLine - DescriptionPitch * (static_cast<int>(lines.size()) - 1);
    step([&] { PrintText(DescriptionLeft, top - DescriptionHeadingAbove, QStringLiteral("Description."), 0, 8, 1, 1); });
    for (qsizetype i = 0; i < lines.size(); ++i)
        print(DescriptionLeft, top + DescriptionPitch * static_cast<int>(i), lines[i], 0);
}

void AddressingModes::DrawStatusBitsLegend(int x, int y) {
    print(x, y - 3, QStringLiteral("Status Register Bits."), 0, 1);
    static const char* const bits[8] = {
        "Bit 0: C Carry.",        "Bit 1: Z Zero.",   "Bit 2: I Interrupt Mask.", "Bit 3: D Decimal Mode.",
        "Bit 4: B Break Command.", "Bit 5: Not used.", "Bit 6: V Overflow.",       "Bit 7: N Negative.",
    };
    for (int i = 0; i < 8; ++i) print(x + 150 * (i / 4), y + 15 * (i % 4 + 1), QString::fromLatin1(bits[i]), 0);
}

void AddressingModes::DrawImmediatePage() { drawPageFrame(0); }
void AddressingModes::DrawImpliedPage() { drawPageFrame(1); }
void AddressingModes::DrawAbsolutePage() { drawPageFrame(2); }

void AddressingModes::DrawRelativePage() {
    drawPageFrame(3);
    drawWorkedBranch();
}

void AddressingModes::DrawZeroPagePage() { drawPageFrame(4); }

void AddressingModes::DrawAbsoluteIndexedPage() {
    drawPageFrame(5);
    drawWorkedIndexedStore();
}

void AddressingModes::DrawZeroPageIndexedPage() {
    drawPageFrame(6);
    drawWorkedZeroPageIndexed();
}

void AddressingModes::DrawIndirectPage() { drawPageFrame(7); }

void AddressingModes::DrawIndexedIndirectPage() {
    drawPageFrame(8);
    drawIndirectExample(8);
}

void AddressingModes::DrawIndirectIndexedPage() {
    drawPageFrame(9);
    drawIndirectExample(9);
}

// The branch that BEQ would take: from the RAM address by the displacement.
// The address it reaches is the sum in the sixteen bits of the program
// counter: a sum below 0 wraps round to the top of the address space, as the
// counter does when the branch is taken, and the line adds the 65536 that
// takes it there (3 + (-6) + 65536 = 65533d = FFFDh); a sum past FFFFh takes
// the 65536 away. The RAM address may then lie past memory: the branch went
// there, and the next one goes on from it.
void AddressingModes::drawWorkedBranch() {
    const long ram = ProcessorState.EffectiveAddress;
    const long displacement = Displacement;
    const long target = ram + displacement;
    const long reached = target & 0xFFFF;
    step([] { DrawLine(0, 25, 210, 0, 420, 50, 15, QStringLiteral("BF")); });
    print(25, 210, QStringLiteral("RAM address = ") + fv(ram) + QLatin1Char('d'), 1);
    print(25, 225, QStringLiteral("displacement = ") + fv(displacement) + QLatin1Char('d'), 1);
    // Whether BEQ takes the branch, from the zero flag as it stands.
    print(170, 225,
          ProcessorState.ZeroFlag == 1
              ? QStringLiteral("Z set: BEQ branches to the new location.")
              : QStringLiteral("Z clear: BEQ not taken, goes on at ") + hexWord(ram) + QLatin1Char('h') +
                    QLatin1Char('.'),
          1);
    const QString wrap = target < 0        ? QStringLiteral(" + ") + fv(0x10000)
                         : target > 0xFFFF ? QStringLiteral(" - ") + fv(0x10000)
                                           : QString();
    print(25, 240,
          QStringLiteral("New location = ") + fv(ram) + QStringLiteral(" + ") + fv(displacement) + wrap +
              QStringLiteral(" = ") + fv(reached) + QLatin1Char('d') + QStringLiteral(" = ") + hexWord(reached) +
              QLatin1Char('h'),
          1);
    step([] { DrawMemoryWindow(); });
}

// STA base,Y: the sum of the base and Y, where the page stored the accumulator.
void AddressingModes::drawWorkedIndexedStore() {
    const long index = byteValueOf(ProcessorState.RegisterY);
    const long base = IndexedBase;
    print(180, 225, QStringLiteral("Base Address = ") + fv(base) + QLatin1Char('d'), 1);
    print(180, 240,
          QStringLiteral("Effective Addr = ") + fv(index) + QStringLiteral(" + ") + fv(base) + QStringLiteral(" = ") +
              fv(index + base) + QLatin1Char('d'),
          1);
    print(180, 255, QStringLiteral("or ") + hex(index + base) + QLatin1Char('h'), 1);
    print(180, 210, QStringLiteral("Y") + QStringLiteral(" Index value = ") + fv(index) + QLatin1Char('d'), 1);
}

// LDA zpage,X: the sum of the base and X, of which page zero keeps the low byte.
void AddressingModes::drawWorkedZeroPageIndexed() {
    const long index = byteValueOf(ProcessorState.RegisterX);
    const long base = ZeroPageBase.isEmpty() ? 0 : ZeroPageBase.toLong();
    const long sum = index + base;
    const QString zeroPageAddress = hexByte(sum);
    print(150, 215, QStringLiteral("Base Address = ") + fv(base) + QLatin1Char('d'), 12);
    print(150, 230,
          QStringLiteral("Resultant Addr = ") + fv(index) + QStringLiteral(" + ") + fv(base) + QStringLiteral(" = ") +
              fv(sum) + QLatin1Char('d'),
          12);
    print(150, 245, QStringLiteral("or ") + (QStringLiteral("0000") + hex(sum)).right(4) + QLatin1Char('h'), 12);
    step([&] {
        const int width =
            PrintText(150, 260, QStringLiteral("Zero page address = ") + zeroPageAddress + QLatin1Char('h'), 12, 8, 0);
        PrintText(150 + width + 10, 260, QStringLiteral("(lower address byte.)"), 12, 7, 0);
    });
    print(150, 200, QStringLiteral("Index value = ") + fv(index) + QLatin1Char('d'), 12);
}

void AddressingModes::drawIndirectExample(int subTopic) {
    const char* const* lines = subTopic == 8 ? IndexedIndirectExample : IndirectIndexedExample;
    const platform::OleColor colour = subTopic == 8 ? 2 : 1;
    for (int row = 0; row < 7; ++row)
        print(250, ExampleRows[row], QString::fromLatin1(lines[row]), colour, row == 0 ? 1 : 0);
}

}  // namespace tavimo
