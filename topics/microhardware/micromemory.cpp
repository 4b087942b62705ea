// The microprocessor memory window: its frame (set-up, buttons, row
// selection, notes) and the read only memory page. The random access memory
// page is in micromemory_ram.cpp.
#include "topics/microhardware/micromemory.h"

#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/gates.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/entryrules.h"
#include "shell/valueentry.h"

#include <QTime>
#include <cmath>
#include <tuple>

namespace tavimo {

using platform::ignoreErrors;

namespace {

// The offset is 75 while a page is drawn and 0 is set for afterwards, so pieces drawn from a
// button cannot count on the page's offset. That is why triggerAction, SelectRow and the cell
// drawing each set DrawXOffset again.
TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("MICROPROCESSOR MEMORY");
    o.valueButtons = 4;
    o.triggers = 3;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::RightToLeft;
    o.drawXOffset = MicroMemory::PageXOffset;
    o.drawYScale = 1.28f;
    o.xOffsetAfterPage = std::int16_t(0);
    o.yScaleAfterPage = 1.28f;
    o.triggerSetsPicture = true;
    return o;
}

const char* const PageTitles[MicroMemory::SubTopicCount] = {
    "Read Only Memory.",
    "Random Access Memory.",
};

// Indexed by SelectedRow, 0 to 3; SelectRow puts the caption on the value button so that it names
// the row an entry would go to.
const char* const RowCaptions[4] = {"Data Row 0.", "Data Row 1.", "Data Row 2.", "Data Row 3."};

// Where the decoder shows its outputs (x 55): row r at DecoderOutputY[r].
constexpr int DecoderOutputY[4] = {55, 95, 165, 222};

// fillNotes passes these on as Latin-1, so the wording must stay within that character set.
const char* const Notes[MicroMemory::SubTopicCount][4] = {
    {"Programming a ROM (read only memory) writes a permanent logic 1 or logic 0 into each of its cells. "
     "Once programmed, the contents stay when the power is switched off and the processor can only read "
     "them.",
     "Here Re-Program fills the cells with random bits. A real programmable ROM is made with every cell at "
     "logic 1, a diode present in each, and a cell is programmed to logic 0 by fusing its diode, which is "
     "shown greyed out.",
     "A cell is read by measuring the voltage across the resistor of its data line. Current flowing through "
     "a good diode gives a voltage across the resistor and so logic 1; an open (fused) diode passes no "
     "current and gives logic 0.",
     "A high output also needs the logic 1 that the decoder puts on the selected row line: it provides the "
     "5 V bias for the diode. The rows that are not selected stay at logic 0, so their diodes cannot pass "
     "current to the data lines."},
    {"The cells form four words of 4 bits each. A word is selected by taking its W/S (word select) pins to "
     "logic 1 through the address lines A0, A1 and the 2-4 line decoder. Whole words are read or written "
     "at a time; single bits are not addressed.",
     "All the R/W pins are joined together, so the whole chip either reads or writes.",
     "To write: set the R/W line to write, select the row with A0 and A1, and enter the data word.",
     "To read: set the R/W line to read and select the row with A0 and A1; the stored bits appear on the "
     "data outputs. In read mode the data input is disabled."},
};

// A size-8 text.
void label(int x, int y, const char* text, platform::OleColor colour, int bold = 0, int mode = 0) {
    ignoreErrors([&] { PrintText(x, y, QString::fromLatin1(text), colour, 8, bold, mode); });
}

void commands(float x, float y, const char* text) {
    ignoreErrors([&] { DrawCommandString(x, y, QString::fromLatin1(text)); });
}

// One helper serves two uses: colour 4 for the level beside a cell and colour 1 for the data
// outputs below the matrix.
void levelBox(int x, int y, platform::OleColor colour, bool one) {
    ignoreErrors([&] {
        if (one) DrawLogic1Box(x, y, colour);
        else DrawLogic0Box(x, y, colour);
    });
}

}  // namespace

// Trigger(2) gets no text here because its job differs between the pages; setUpSubTopic names it.
MicroMemory::MicroMemory() : TopicWindow(QStringLiteral("MicroMemory"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("MICROPROCESSOR MEMORY"));
    Trigger(0).setText(QStringLiteral("A0"));
    Trigger(1).setText(QStringLiteral("A1"));
}

QString MicroMemory::pageTitle(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(PageTitles[subTopic]);
}

// Bits count from the right end of the word, so in "0100" bit 2 is at index 4 - 1 - 2 = 1 and
// gives true. A word too short to hold the bit gives an index below zero, which reads as 0 rather
// than failing.
bool MicroMemory::wordBit(const QString& word, int bit) {
    const int at = word.size() - 1 - bit;
    if (at < 0) return false;
    return platform::Val(word.mid(at, 1)) != 0;
}

// ---- Frame --------------------------------------------------------------------------------------

void MicroMemory::restoreDefaults() {
    // The arrays have five places a side, but indices 0 to 3 are the ones filled and used; the
    // fifth stays an empty string.
    for (int r = 0; r < 4; ++r)
        for (int b = 0; b < 4; ++b) RomBits[r][b] = QStringLiteral("0");
    for (int r = 0; r < 4; ++r) RamWords[r] = QStringLiteral("0000");
}

// The ROM branch leaves the address lines as they stand, while the RAM branch clears them. Neither
// touches ReadMode, so the read or write choice carries over from one visit to the RAM page to the
// next.
void MicroMemory::setUpSubTopic(int subTopic) {
    if (subTopic == 0) {
        ignoreErrors([&] { Trigger(2).setText(QStringLiteral("Re-Program")); });
        LastValueIndex = -1;
        // The ROM page starts with freshly programmed contents.
        ignoreErrors([&] { ProgramRomBits(); });
    } else if (subTopic == 1) {
        ignoreErrors([&] { Trigger(2).setText(QStringLiteral("R/W")); });
        LastValueIndex = 0;
        // The RAM page starts on row 0 with its lines not yet driven.
        LineA0 = 0;
        LineA1 = 0;
        // With both flags down, DrawRamPage leaves out the data line levels and the R/W level
        // until ramTrigger or an entry raises them.
        RamDataLinesDriven = false;
        RamReadWriteDriven = false;
        // The box shows the word of the row selected.
        SelectedRow = 0;
        // This must follow the reset of SelectedRow, because the word shown is looked up by that
        // index.
        showSelectedWord();
    }
}

void MicroMemory::drawPage(int subTopic) {
    if (subTopic == 0) DrawRomPage();
    else if (subTopic == 1) DrawRamPage();
}

void MicroMemory::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(Notes[subTopic], NoteCoding::Latin1);
}

std::optional<QString> MicroMemory::valueHeading(int /*subTopic*/, int /*index*/) {
    // The box keeps showing the selected row's word while the keypad is
    // open: an entry left empty changes nothing, and the same word typed
    // again is stored again all the same.
    return QStringLiteral("Binary No.");
}

// The capture copies the four words as they are now, and the function returned puts that copy
// back. It also holds the window's pointer, so it must not be called after the window is gone.
std::function<void()> MicroMemory::keptEntryState(int /*subTopic*/) {
    return [this, kept = RamWords] { RamWords = kept; };
}

void MicroMemory::takeEnteredValue(int subTopic, int /*index*/) {
    if (subTopic != 1) return;
    // A word of four bits, zeros in front of a shorter entry; a longer entry
    // is refused and the box shows the word the row holds.
    QString& word = RamWords.at(static_cast<size_t>(SelectedRow));
    // shownWord uses the same four-digit box, so a typed word and a displayed word have the same
    // form.
    const DigitBox box = binaryBox(4);
    // Without a result the row keeps its old word. With one, the assignment goes through the
    // reference straight into RamWords, which showSelectedWord then reads back.
    if (const std::optional<long> bits = TakeDigitEntry(KeypadEntryText(), box, shownWord(word))) {
        word = digitBoxText(box, *bits);
        // The box shows the word as the row holds it.
        showSelectedWord();
    }
}

// Just the selected row and the data lines are drawn again, not the page. Raising the flag first
// makes a later full redraw show the data lines as well.
void MicroMemory::redrawAfterEntry(int subTopic, int /*index*/) {
    if (subTopic != 1) return;
    showSelectedWord();
    RamDataLinesDriven = true;
    ignoreErrors([&] { WriteRamCell(); });
}

bool MicroMemory::triggerAction(int subTopic, int index) {
    DrawXOffset = PageXOffset;
    if (subTopic == 0) {
        switch (index) {
        // A flag is 0 or -1, so comparing with 0 and converting back flips it: 0 becomes -1 and -1
        // becomes 0.
        case 0: LineA0 = platform::toFlag(LineA0 == 0); break;
        case 1: LineA1 = platform::toFlag(LineA1 == 0); break;
        case 2: ignoreErrors([&] { ProgramRom(); }); break;
        default: break;
        }
        // The order matters: SelectRow works out SelectedRow from the address lines, and
        // OutputRomCell reads it. After Re-Program this also brings the outputs into line with the
        // new bits.
        ignoreErrors([&] { SelectRow(); });
        ignoreErrors([&] { OutputRomCell(); });
    } else if (subTopic == 1) {
        ramTrigger(index);
    }
    return false;
}

// ---- Row selection ----------------------------------------------------------------------------------

void MicroMemory::SelectRow() {
    DrawXOffset = PageXOffset;
    ignoreErrors([&] { DrawBitBox(26, 268, 5, LineA0); });
    ignoreErrors([&] { DrawBitBox(6, 268, 5, LineA1); });
    // A1 counts 2 and A0 counts 1. With A1 at -1 and A0 at 0 the row is 2, so the button reads
    // "Data Row 2." and the decoder box at y 165 is the high one. The result stays within 0 to 3,
    // which the lookups by row rely on.
    SelectedRow = static_cast<std::int16_t>((LineA1 != 0 ? 2 : 0) + (LineA0 != 0 ? 1 : 0));
    ignoreErrors([&] { SelectButton(0).setText(QString::fromLatin1(RowCaptions[SelectedRow])); });
    // Exactly one of the four outputs is high, and the other three are drawn again as low, so the
    // previous selection is overwritten.
    for (int row = 0; row < 4; ++row)
        ignoreErrors([&] { DrawBitBox(55, DecoderOutputY[row], 9, platform::toFlag(row == SelectedRow)); });
}

// ---- Read only memory ----------------------------------------------------------------------------

void MicroMemory::RandomBit(int& bit) {
    // Seeded from the clock for every bit, mixed with the generator's next
    // number, so that seeding again within the same instant goes on with fresh
    // numbers instead of starting the same sequence again.
    const double seconds = platform::Now().time().msecsSinceStartOfDay() / 1000.0;
    // Taken before the generator is seeded again, since seeding would discard the sequence this
    // number comes from.
    const auto carried = static_cast<std::uint32_t>(platform::Rnd() * 16777216.0f);
    // The milliseconds of a day stay below 86,400,000 and fit in 32 bits. The multiplication may
    // overflow, which for an unsigned type wraps round and is well defined.
    platform::Randomize((static_cast<std::uint32_t>(seconds * 1000.0) * 2654435761u) ^ carried);
    // Ten numbers are drawn and the last one stands. Rnd lies from 0 to just under 1, so 0.49
    // gives 0 and 0.5 gives 1.
    for (int i = 0; i < 10; ++i) bit = static_cast<int>(std::floor(platform::Rnd() * 2.0f));
}

void MicroMemory::OpenDiode(int x, int y) {
    ignoreErrors([&] {
        // The path is the same as in GoodDiode; just the colour code differs, 8 here against 12
        // there. A change to the shape has to be made in both, or drawing one over the other would
        // leave traces.
        DrawCommandString(x, y - 5, QStringLiteral("c8 d30 R10 U10 D20 M+20,-10 M-20,-10 BR20 D20 U10 R30"));
    });
}

void MicroMemory::GoodDiode(int x, int y) {
    ignoreErrors([&] {
        DrawCommandString(x, y - 5, QStringLiteral("c12 d30 R10 U10 D20 M+20,-10 M-20,-10 BR20 D20 U10 R30"));
    });
}

// Fills the bits without drawing, so it can run at page set-up before anything is on the picture.
void MicroMemory::ProgramRomBits() {
    for (int r = 0; r < 4; ++r) {
        for (int b = 0; b < 4; ++b) {
            int bit = 0;
            RandomBit(bit);
            RomBits[r][b] = bit == 1 ? QStringLiteral("1") : QStringLiteral("0");
        }
    }
}

void MicroMemory::DrawRomCells() {
    DrawXOffset = PageXOffset;
    for (int r = 0; r < 4; ++r) {
        for (int b = 0; b < 4; ++b) {
            const bool one = RomBits[r][b] == QStringLiteral("1");
            // Bit 0 is the rightmost column at x 330 and bit 3 the leftmost at x 90; the rows
            // start at y 15, 85, 155 and 225.
            const int x = 330 - 80 * b;
            const int y = 15 + 70 * r;
            if (one) GoodDiode(x, y);
            else OpenDiode(x, y);
            levelBox(x + 35, y + 12, 4, one);
        }
    }
}

// Bits come first, then the drawing that reads them. The data outputs are not refreshed here;
// triggerAction does that afterwards.
void MicroMemory::ProgramRom() {
    ProgramRomBits();
    DrawRomCells();
}

// Uses the DrawXOffset in force without setting it, so SelectRow has to run first, as both callers
// arrange. The boxes stand at x 395 for D0 down to 155 for D3.
void MicroMemory::OutputRomCell() {
    for (int b = 0; b < 4; ++b)
        levelBox(395 - 80 * b, 256, 1, RomBits.at(static_cast<size_t>(SelectedRow))[b] == QStringLiteral("1"));
}

void MicroMemory::VertmemR(int x, int y, const QString& name) {
    DrawXOffset = PageXOffset;
    // The negative height draws upwards from y, 15 units, so that with y 270 it reaches 255 and
    // meets the data line that ends at 261.
    ignoreErrors([&] { DrawLine(0, x, y, 0, 0, -15, 1, QString()); });
    ignoreErrors([&] { DrawLine(0, x, y, 0, 0, 10, 1, QString()); });
    ignoreErrors([&] { DrawLine(0, x - 7, y + 9, 0, 14, 25, 1, QStringLiteral("B")); });
    ignoreErrors([&] { DrawLine(0, x, y + 35, 0, 0, 12, 1, QString()); });
    ignoreErrors([&] { DrawLine(0, x - 10, y + 45, 0, 20, 2, 0, QStringLiteral("BF")); });
    ignoreErrors([&] { PrintText(x + 10, y + 20, QStringLiteral("R") + name, 1, 8, 0); });
}

// The fixed artwork goes down first, then the parts that depend on state: cells, selected row,
// outputs. A redraw therefore shows the current contents without programming new ones.
void MicroMemory::DrawRomPage() {
    setPageCaption(pageTitle(0));
    // Title block.
    ignoreErrors([] { DrawLine(0, 425, 27, 0, 130, 43, 12, QStringLiteral("BF")); });
    // The outline has the same rectangle as the fill and must come after it, or the fill would
    // cover it.
    ignoreErrors([] { DrawLine(0, 425, 27, 0, 130, 43, 4, QStringLiteral("B")); });
    ignoreErrors([] { PrintText(435, 32, QStringLiteral("READ ONLY"), 14, 10, -1); });
    ignoreErrors([] { PrintText(455, 52, QStringLiteral("MEMORY."), 14, 10, -1); });
    // Instructions.
    label(420, 80, "Program ROM.", 4, -1, 1);
    label(420, 110, "Select Re-Program.", 4);
    label(420, 160, "Read ROM.", 1, -1, 1);
    label(420, 190, "Input Row Address A0,A1.", 1);
    label(420, 205, "Read Data on D0 - D3.", 1);
    // Address inputs.
    ignoreErrors([] { DrawArrowUp(10, 235, 5, 7); });
    ignoreErrors([] { DrawArrowUp(30, 235, 5, 7); });
    commands(10, 221, "C5 D30 BR20 U30");
    label(5, 255, "A1", 5);
    label(25, 255, "A0", 5);
    // Data lines with their load resistors.
    commands(150, 39, "C12 D222 BR80 U222 BR80 D222 BR80 U222");
    commands(150, 269, "C12 R10 BR70 R10 BR70 R10 BR70 R10");
    // Left to right, so i 0 gives D3 at x 150 and i 3 gives D0 at x 390, next to the output box
    // that OutputRomCell puts at 395.
    const char* const names[4] = {"3", "2", "1", "0"};
    for (int i = 0; i < 4; ++i) {
        const int x = 150 + 80 * i;
        VertmemR(x, 270, QString::fromLatin1(names[i]));
        ignoreErrors([&] { PrintText(x + 8, 270, QStringLiteral("D") + QString::fromLatin1(names[i]), 1, 8, 0); });
    }
    // Decoder and its row lines.
    ignoreErrors([] { DrawLine(0, -10, 70, 0, 55, 150, 3, QStringLiteral("BFS")); });
    label(3, 120, "2 - 4", 15);
    label(3, 140, "Line", 15);
    // "Decoder" fills the box's width at the first Scale Up step.
    label(-8, 160, "Decoder", 15);
    // Each of these four paths must end its climb or drop at the height where its row's diodes
    // start, 5 above the cell. Row 0 goes from 90 up 80 to 10, which is 15 - 5; row 3 goes from
    // 200 down 20 to 220, which is 225 - 5. All end at x 330, the rightmost column.
    commands(50, 90, "C9 R20 U80 R260");
    commands(50, 110, "C9 R30 U30 R250");
    commands(50, 180, "C9 R30 U30 R250");
    commands(50, 200, "C9 R20 D20 R260 ");
    // The cells as programmed, the selected row and its outputs.
    DrawRomCells();
    ignoreErrors([&] { SelectRow(); });
    ignoreErrors([&] { OutputRomCell(); });
}

}  // namespace tavimo
