// Page 0 of the micro-computers window: a processor with input and output
// registers, a program counter, a six-row ROM program and a RAM. Each Clock
// press executes the next ROM row; the page shows the row reached.
#include "topics/microhardware/microcomputers.h"

#include "library/text.h"
#include "platform/runtimeerror.h"
#include "topics/microhardware/microcomputers_draw.h"

#include <QStringList>
#include <algorithm>

namespace tavimo {

using namespace microcomputers;
using platform::ignoreErrors;

namespace {

const char* const RomRows[6] = {
    "Open I/P", "Read I/P", "Store RAM loc. 5.", "Clear I/P", "Copy loc. 5. to O/P.", "Jump to Start.",
};
constexpr int RowCount = 6;

// Row n (1..6) of the ROM and RAM tables.
constexpr int rowY(int n) { return 203 + 13 * (n - 1); }

// The ROM box: wide enough for its longest row in the font of the zoom step.
int basicRomWidth() {
    constexpr int Left = 410, RowLeft = 430, Margin = 4;
    int width = 130;
    ignoreErrors([&] {
        QStringList rows;
        for (const char* row : RomRows) rows << QString::fromLatin1(row);
        width = std::max(width, RowLeft - Left + WidestTextWidth(rows, 8, 0) + Margin);
    });
    return width;
}

}  // namespace

int MicroComputers::advanceBasicStep() {
    ++StepCounter;
    const int step = StepCounter;
    bool wordButton = true;
    if (step >= 0 && step < RowCount) {
        Basic.step = step;
        // Each row writes only the register or RAM location it names: the
        // output register holds its word from one run to the next until
        // row 5 copies location 5 into it again.
        switch (step) {
        case 0: break;  // Open I/P: the input is opened
        case 1: Basic.inputRegister = InputWord; break;  // Read I/P
        case 2: Basic.ramLocation5 = Basic.inputRegister; break;  // Store RAM loc. 5.
        case 3: Basic.inputRegister = QStringLiteral("0000"); break;  // Clear I/P
        case 4:  // Copy loc. 5. to O/P.
            Basic.outputRegister = Basic.ramLocation5.isEmpty() ? QStringLiteral("0000") : Basic.ramLocation5;
            break;
        default: break;  // Jump to Start.
        }
        // From the row that stores the word on, the word stays as stored.
        wordButton = step < 2;
        if (step == RowCount - 1) StepCounter = -1;
    }
    ignoreErrors([&] { SelectButton(0).setEnabled(wordButton); });
    ignoreErrors([&] { InputLabel(0).setEnabled(wordButton); });
    return step;
}

void MicroComputers::BasicClockStep() {
    const int step = advanceBasicStep();
    drawBasicStep();
    if (step == 2) drawRamLocation5();
}

void MicroComputers::drawBasicProgramCounter() {
    shadowedBlock(270, 180, 120, 40, Yellow, Red);
    commands(390, 200, "c8 r20 h5 f5 g5");
    // Three units left of the row under it, so that at the first Scale Up
    // step the heading keeps clear of the block's right edge.
    text(277, 185, QStringLiteral("Program Counter."), Red);
}

void MicroComputers::drawBasicStep() {
    const int step = Basic.step;
    const int width = basicRomWidth();
    // The ROM with the current row highlighted.
    filledBox(412, 182, width, 100, Black);
    filledBox(410, 180, width, 100, LightCyan);
    // The heading centred on the box, however wide the rows have made it.
    int headingWidth = 46;
    ignoreErrors([&] { headingWidth = PrintTextWidth(QStringLiteral("ROM."), 8, -1); });
    text(410 + (width - headingWidth) / 2, 185, QStringLiteral("ROM."), LightBlue, 8, -1);
    if (step >= 0) filledBox(411, 13 * step + 205, width - 2, 10, Yellow);
    for (int n = 1; n <= RowCount; ++n) {
        const int y = rowY(n);
        line(410, y, width, 0, DarkGrey);
        // The row's number keeps a gap before its instruction at every size.
        text(414, y + 1, QString::number(n) + QStringLiteral("."), LightBlue);
        text(430, y + 1, QString::fromLatin1(RomRows[n - 1]), LightBlue);
    }
    outlineBox(410, 180, width, 100, DarkGrey);
    drawBasicProgramCounter();
    shadowedBlock(14, 8, 150, 30, LightMagenta, Blue);
    text(17, 9, QStringLiteral("Input Register."), White);
    shadowedBlock(410, 8, 150, 30, LightGreen, Red);
    text(413, 9, QStringLiteral("Output Register."), Red);
    if (step < 0 || step >= RowCount) return;

    // The row just executed is highlighted; the counter already holds the
    // address of the next one, back to the first after the jump.
    text(280, 205, QStringLiteral("ROM Address. %1.").arg(step + 1 < RowCount ? step + 2 : 1), Red);
    wideText(75, 22, Basic.inputRegister, Magenta, -1);
    wideText(470, 22, Basic.outputRegister, Red, -1);
    if (step < 4) {
        // The input arrow, the output arrow taken away.
        erase(415, 50, 95, 60, White);
        commands(50, 70, "c5 r60 u10 f20 g20 u10 l60 u20");
        text(60, 75, QStringLiteral("INPUT."), Blue, 8, -1);
    } else {
        erase(40, 50, 95, 60, White);
        commands(420, 70, "c2 r60 u10 f20 g20 u10 l60 u20");
        text(425, 75, QStringLiteral("OUTPUT."), Red, 8, -1);
    }
}

void MicroComputers::drawRamLocation5() {
    erase(70, 257, 60, 8, LightRed);
    wideText(90, 256, Basic.ramLocation5, LightCyan);
}

void MicroComputers::DrawBasicMicroComputerPage() {
    setPageCaption(pageTitle(0));
    // The step reached: ROM, registers, program counter and arrow.
    drawBasicStep();
    // The processor.
    filledBox(152, 52, 250, 100, DarkGrey);
    filledBox(150, 50, 250, 100, Blue);
    outlineBox(155, 55, 240, 90, Yellow);
    text(210, 85, QStringLiteral("Micro-processor."), LightCyan, 12);
    // The RAM, location 5 holding the word once it has been stored.
    shadowedBlock(40, 180, 100, 100, LightRed, DarkGrey);
    text(73, 185, QStringLiteral("RAM."), Yellow, 8, -1);
    const QString cleared = (QStringLiteral("0000") + HexBitTable[0]).right(4);
    for (int n = 1; n <= RowCount; ++n) {
        const int y = rowY(n);
        line(40, y, 100, 0, DarkGrey);
        text(50, y + 1, QString::number(n) + QStringLiteral("."), Yellow);
        wideText(90, y + 1, cleared, Yellow);
    }
    if (!Basic.ramLocation5.isEmpty()) drawRamLocation5();
    // Data and instruction paths.
    commands(85, 130, "c5 r54 u5 f10 d10 g10 u5 l30 d19 r5 g10 l15 h10 r5 u41");
    text(90, 132, QStringLiteral("Data."), Magenta, 8, -1);
    commands(495, 130, "c2 l84 u5 g10 d10 f10 u5 r60 d19 l5 f10 r15 e10 l5 u39");
    // In the middle of the arrow's shaft, clear of its outline at every size.
    text(407, 132, QStringLiteral("Instructions"), Green, 8, -1);
    // The task.
    text(160, 230, QStringLiteral("Task to be performed."), Black, 8, -1, 1);
    text(160, 250, QStringLiteral("Input 4-bit binary word, store in RAM"), Black, 7);
    text(160, 265, QStringLiteral("location five. Copy to output."), Black, 7);
    text(160, 280, QStringLiteral("Follow the sequence of instructions"), Black, 7);
    text(160, 295, QStringLiteral("by enabling the next clock pulse."), Black, 7);
}

}  // namespace tavimo
