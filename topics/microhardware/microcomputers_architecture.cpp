// Page 1 of the micro-computers window: the architecture of a micro-computer
// whose ROM program inputs A and B, stores them, adds them with overflow and
// zero flags, stores the sum and outputs it, one step a Clock press.
#include "topics/microhardware/microcomputers.h"

#include "library/binaryhex.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/gates.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/runtimeerror.h"
#include "topics/microhardware/microcomputers_draw.h"

namespace tavimo {

using namespace microcomputers;
using platform::ignoreErrors;

namespace {

constexpr int LastStep = 7;

// The program in ROM, one instruction a step (step 0 starts it), and the
// read/write level each step leaves: 1 (read) for the inputs and for ADD's
// fetch from RAM, 0 (write, the bar over W) where STA and OUT write.
struct Instruction {
    const char* operation;
    const char* operand;
    bool reading;
};
constexpr Instruction Program[LastStep + 1] = {
    {"RUN", "", true},   {"INP", "A", true}, {"STA", "5", false}, {"INP", "B", true},
    {"STA", "1", false}, {"ADD", "5", true}, {"STA", "3", false}, {"OUT", "P", false},
};

// The row of RAM location 0..5, location 5 on top.
constexpr int ramRowY(int location) { return 42 + 10 * (5 - location); }

// Where a RAM word starts, and the cell cleared behind it: the words stand
// close to their location numbers, so that at the first Scale Up step, where
// the digits grow more than the block, they end inside its border; the cell
// starts past where the location number ends at the largest step a screen
// opens at, so that clearing a word never cuts into its number.
constexpr int RamWordX = 541;
constexpr int RamCellX = 538, RamCellWidth = 36;

struct Block {
    int x, y, w, h;
    OleColor body, border;
};

}  // namespace

// ---- The machine ----------------------------------------------------------------------------

namespace {

// A 4-bit word of a register or RAM row as a number; a row not yet written
// holds 0.
int wordValue(const QString& word) {
    bool ok = false;
    const int value = word.toInt(&ok, 2);
    return ok ? value : 0;
}

QString fourBits(int value) { return QString::number(value & 15, 2).rightJustified(4, u'0'); }

}  // namespace

int MicroComputers::advanceArchitectureStep() {
    ++StepCounter;
    const int step = StepCounter;
    if (step < 0 || step > LastStep) return step;
    ArchitectureShown& a = Architecture;
    // The machine as it stood before this step, so that an entry can perform
    // the step again from there with the new input.
    m_beforeArchitectureStep = a;
    // RUN starts a new run on a clean machine: RAM cleared, nothing read,
    // added, flagged or sent out yet.
    if (step == 0) a = ArchitectureShown();
    a.step = step;
    a.operation = QString::fromLatin1(Program[step].operation);
    a.operand = QString::fromLatin1(Program[step].operand);
    a.reading = Program[step].reading;
    // Every instruction works on the registers and the RAM as they show:
    // the inputs reach the accumulator, STA stores it, ADD fetches location
    // 5 into register A and adds it to the accumulator, OUT sends the
    // accumulator to the ports.
    switch (step) {
    case 0: break;
    case 1:
        a.accumulatorRow = BinaryA;
        a.readA = InputA;
        break;
    case 2: a.ram[5] = a.accumulatorRow; break;
    case 3:
        a.accumulatorRow = BinaryB;
        a.readB = InputB;
        break;
    case 4: a.ram[1] = a.accumulatorRow; break;
    case 5: {
        a.addLit = true;
        a.registerARow = a.ram[5];
        // The sum's four bits stay in the accumulator with the flags they
        // set: overflow when the sum needs a fifth bit (the carry out of the
        // top bit), zero when the four bits kept are all 0.
        const int sum = wordValue(a.accumulatorRow) + wordValue(a.registerARow);
        SumWord = fourBits(sum);
        a.accumulatorRow = SumWord;
        a.flagsWritten = true;
        a.overflow = sum > 15;
        a.zero = (sum & 15) == 0;
        break;
    }
    case 6:
        a.addLit = false;
        a.ram[3] = a.accumulatorRow;
        break;
    default:
        a.parallelOutput = a.serialOutput = a.accumulatorRow;
        StepCounter = -1;
        break;
    }
    return step;
}

void MicroComputers::ArchitectureClockStep() {
    const int step = advanceArchitectureStep();
    drawArchitectureLines();
    drawArchitectureStep(step);
}

// ---- Cells the steps write ----------------------------------------------------------------------

void MicroComputers::rwlines(const QString& level) {
    DrawXOffset = PageXOffset;
    const bool reading = level == QLatin1String("R");
    const int points[4][2] = {{70, 240}, {515, 110}, {495, 210}, {335, 155}};
    for (const auto& p : points)
        ignoreErrors([&] {
            if (reading) DrawLogic1Box(p[0], p[1], Blue);
            else DrawLogic0Box(p[0], p[1], Blue);
        });
}

void MicroComputers::drawArchitectureLines() {
    // The values of the run in force: what INP A and INP B have read, and
    // the boxes' values for an input still to be read. An entry made after
    // an input was read waits for the next run.
    const int a = Architecture.readA.value_or(InputA);
    const int b = Architecture.readB.value_or(InputB);
    erase(10, 10, 120, 15, White);
    text(10, 10, QStringLiteral("Clock Pulse = ") + FormatValue(static_cast<double>(Architecture.step)), Blue, 8, -1);
    erase(130, 10, 400, 15, White);
    text(160, 10,
         QStringLiteral("Binary Value for A ") + fourBits(a) + QStringLiteral(" : Binary Value for B ") + fourBits(b),
         Red);
    erase(4, 270, 120, 35, White);
    text(15, 270, QStringLiteral("Check."), DarkGrey, 8, -1, 1);
    text(15, 285,
         FormatValue(static_cast<double>(a)) + QStringLiteral(" + ") + FormatValue(static_cast<double>(b)) +
             QStringLiteral(" = ") + FormatValue(static_cast<double>(a + b)),
         DarkGrey, 8, -1);
    erase(10, 223, 80, 10, Red);
    text(20, 223, inputPortWord(), White);
}

QString MicroComputers::inputPortWord() const {
    const ArchitectureShown& a = Architecture;
    if (a.readB) return fourBits(*a.readB);
    return fourBits(a.readA.value_or(InputA));
}

void MicroComputers::drawInstructionRegister() {
    // The operation's cell reaches the line between the two columns, as
    // far as the mnemonic does at the first Scale Up step.
    erase(219, 138, 30, 10, LightBlue);
    text(220, 138, Architecture.operation, White);
    erase(319, 138, 27, 10, LightBlue);
    text(320, 138, Architecture.operand, White);
}

void MicroComputers::drawRamRow(int location) {
    const int y = ramRowY(location);
    erase(RamCellX, y, RamCellWidth, 10, Yellow);
    wideText(RamWordX, y, Architecture.ram[static_cast<size_t>(location)], Blue);
}

// A register row or an output not yet written shows its cell empty.
void MicroComputers::drawAccumulatorRow() {
    erase(384, 220, 41, 10, LightGreen);
    if (!Architecture.accumulatorRow.isEmpty()) wideText(385, 220, Architecture.accumulatorRow, Blue);
}

void MicroComputers::drawRegisterARow() {
    erase(385, 230, 40, 10, LightGreen);
    if (!Architecture.registerARow.isEmpty()) wideText(385, 230, Architecture.registerARow, Blue);
}

// "ADD" in the decoder's list, lit while ADD is the step shown. One "ADD"
// stands there at a time: ink drawn over ink reads heavier, so the ink of
// the one before is cleared first, and the operation lines that the cleared
// cell reaches are drawn again across it.
void MicroComputers::drawAddLine() {
    const QString add = QStringLiteral("ADD");
    ignoreErrors([&] {
        const TextInkRows ink = PrintTextInkRows(210, add, 8, 0);
        const int width = PrintTextWidth(add, 8, 0);
        const float top = ink.top - 0.5f, bottom = ink.bottom + 0.5f;
        DrawLine(0, 268, top, 0, static_cast<float>(width + 4), bottom - top, White, QStringLiteral("BF"));
        for (int y = 180; y <= 230; y += 10)
            if (y >= top - 1 && y <= bottom + 1) DrawLine(0, 268, static_cast<float>(y), 0, static_cast<float>(width + 4), 0, Red, QString());
    });
    text(270, 210, add, Architecture.addLit ? LightBlue : Red);
}

void MicroComputers::drawFlags() {
    const ArchitectureShown& a = Architecture;
    // Both cells at once: at the larger sizes the digits drawn before
    // reach between them.
    erase(103, 57, 32, 11, Grey);
    wideText(105, 58, a.overflow ? QStringLiteral("1") : QStringLiteral("0"), Black);
    wideText(122, 58, a.zero ? QStringLiteral("1") : QStringLiteral("0"), Black);
    // The message line: the overflow first, else a zero result.
    erase(24, 24, 150, 14, White);
    if (a.overflow) text(25, 25, QStringLiteral("Overflow Error."), LightRed, 8, -1);
    else if (a.zero) text(25, 25, QStringLiteral("Result = Zero."), Green, 8, -1);
}

// Both flags clear and no message, as before any addition.
void MicroComputers::drawRestingFlags() {
    erase(103, 57, 32, 11, Grey);
    wideText(107, 58, QStringLiteral("0   0"), Black);
    erase(24, 24, 150, 14, White);
}

void MicroComputers::drawOutputs() {
    erase(508, 246, 50, 13, Green);
    if (!Architecture.parallelOutput.isEmpty()) wideText(510, 248, Architecture.parallelOutput, White);
    erase(508, 286, 50, 13, Green);
    if (!Architecture.serialOutput.isEmpty()) wideText(510, 288, Architecture.serialOutput, White);
}

void MicroComputers::drawArchitectureStep(int step) {
    if (step < 0 || step > LastStep) return;
    switch (step) {
    case 0:
        // The new run's clean machine.
        erase(RamCellX, 41, RamCellWidth, 62, Yellow);
        for (int location = 5; location >= 0; --location)
            wideText(RamWordX, ramRowY(location), QStringLiteral("0000"), Blue);
        drawAccumulatorRow();
        drawRegisterARow();
        drawAddLine();
        drawRestingFlags();
        drawOutputs();
        break;
    case 1: drawAccumulatorRow(); break;
    case 2: drawRamRow(5); break;
    case 3: drawAccumulatorRow(); break;
    case 4: drawRamRow(1); break;
    case 5:
        drawAddLine();
        drawRegisterARow();
        drawAccumulatorRow();
        drawFlags();
        break;
    case 6:
        drawAddLine();
        drawAccumulatorRow();
        drawRamRow(3);
        break;
    default: drawOutputs(); break;
    }
    drawInstructionRegister();
    rwlines(*Architecture.reading ? QStringLiteral("R") : QStringLiteral("W"));
}

// ---- The page ----------------------------------------------------------------------------------

void MicroComputers::DrawArchitecturePage() {
    setPageCaption(pageTitle(1));
    // Data bus, address bus and its branch.
    commands(175, 99,
             "c3 h10 r10 u30 l110 d140 r10 g10 l25 h10 r10 u155 r474 u10 f10 d15 g10 u10 l6 d85 r6 u10 f10 d15 g10 "
             "u10 l6 d55 r10 g10 l20 h10 r10 u20 l32 d10 h10 u15 e10 d10 r32 u123 bl190 l100 d30 r10 g10 l22 bl5 "
             "r10");
    commands(346, 59,
             "c6 r107 u10 f10 d20 g10 u10 l44 d60 r44 u10 f10 d20 g10 u10 l45 d100 r10 g10 l25 h10 r10 u30 l212 "
             "d10 h10 u20 e10 d10 r60 br152 u130 l37 u22");
    commands(165, 152, "c6 d45 r38 d10 e10 u18 h10 d10 l15 u27 l22");
    // The read/write line.
    ignoreErrors([&] {
        const int width = PrintText(360, 100, QStringLiteral("R/"), Blue, 8, 0);
        PrintText(360 + width, 100, QStringLiteral("W"), Blue, 8, 0, 2);
    });
    commands(352, 115, "c1 r160 u20 r12 bd100 l12 u100 d127");
    commands(352, 115, "c1 r20 d54");
    commands(352, 115, "c1 r10 d144 l270 u23");
    arrowRight(524, 95, Blue, 5);
    arrowRight(524, 195, Blue, 5);
    arrowDown(512, 225, Blue, 7);
    arrowDown(372, 169, Blue, 7);
    arrowUp(92, 238, Blue, 7);
    // Flag lines from the unit to the status register.
    // The Z line leaves a gap where the input port's "C/S" stands over it.
    commands(325, 235, "c2 l200 u12 bu14 u139");
    arrowUp(125, 72, Green, 7);
    text(132, 80, QStringLiteral("Z"), Green);
    commands(325, 245, "c12 l215 u175");
    arrowUp(110, 72, LightRed, 7);
    text(95, 80, QStringLiteral("O"), LightRed);
    // The program instruction register.
    filledBox(150, 100, 200, 50, LightBlue);
    outlineBox(150, 100, 200, 50, Black);
    line(150, 125, 200, 0, Black);
    line(250, 125, 0, 25, Black);
    text(160, 107, QStringLiteral("Program Instruction Register."), White);
    text(160, 126, QStringLiteral("Operation."), White);
    text(260, 126, QStringLiteral("Operand."), White);
    // The blocks.
    const Block blocks[] = {
        {224, 50, 120, 40, Blue, LightCyan},   {465, 27, 40, 80, LightMagenta, Yellow},
        {465, 127, 40, 80, LightCyan, LightRed}, {25, 40, 120, 30, Grey, Black},
        {5, 210, 100, 25, Red, Black},           {135, 180, 25, 125, LightMagenta, Red},
        {355, 270, 105, 25, Cyan, LightGreen},   {525, 30, 50, 75, Yellow, DarkGrey},
        {525, 130, 50, 90, LightRed, Green},     {325, 170, 123, 80, LightGreen, Blue},
        {215, 170, 30, 80, Magenta, Black},
    };
    for (const Block& b : blocks) shadowedBlock(b.x, b.y, b.w, b.h, b.body, b.border);
    shadowedBlock(470, 225, 110, 80, Green, White, 2);
    text(255, 55, QStringLiteral("Program"), LightCyan);
    text(257, 70, QStringLiteral("Counter."), LightCyan);
    verticalText(472, 30, QStringLiteral("Decoder"), Yellow);
    verticalText(487, 30, QStringLiteral("RAM Addr"), Yellow);
    verticalText(472, 130, QStringLiteral("Decoder "), LightRed);
    verticalText(487, 130, QStringLiteral("ROM Addr"), LightRed);
    text(35, 42, QStringLiteral("Status Register."), Black);
    text(13, 212, QStringLiteral("Input Port."), White);
    verticalText(142, 182, QStringLiteral("Input Decoder"), Red);
    text(357, 275, QStringLiteral("Output Decoder."), LightGreen);
    text(535, 30, QStringLiteral("RAM"), DarkGrey);
    text(535, 130, QStringLiteral("ROM"), White);
    text(355, 175, QStringLiteral("Arithmetic"), Blue);
    text(375, 187, QStringLiteral("and"), Blue);
    text(355, 199, QStringLiteral("Logic Unit."), Blue);
    verticalText(220, 172, QStringLiteral("Instruct"), White);
    verticalText(232, 172, QStringLiteral("decoder"), White);
    outlineBox(475, 230, 100, 30, White);
    text(480, 235, QStringLiteral("Parallel Output."), White);
    outlineBox(475, 270, 100, 30, White);
    text(485, 275, QStringLiteral("Serial Output."), White);
    // Operation lines from the instruction decoder to the unit.
    commands(247, 180, "c4 r76 bd10 l76 bd10 r76 bd10 l76 bd10 r76 bd10 l76");
    const char* const operations[] = {"AND", "OR", "NOT", "XOR", "ADD", "SUB"};
    for (int i = 0; i < 6; ++i) text(270, 170 + 10 * i, QString::fromLatin1(operations[i]), Red);
    // Decoder outputs to the RAM and the ROM.
    commands(505, 55, "c14 r20 bd5 l20 bd5 r20 bd5 l20 bd5 r20 bd5 l20 bd5 r20 bd5 l20");
    commands(505, 155, "c12 r20 bd5 l20 bd5 r20 bd5 l20 bd5 r20 bd5 l20 bd5 r20 bd5 l20");
    // Program counter load.
    line(285, 99, 0, -8, LightBlue);
    arrowUp(285, 91, LightBlue, 6);
    // Chip selects.
    line(135, 223, -30, 0, Red);
    arrowLeft(105, 223, Red, 7);
    text(110, 210, QStringLiteral("C/S"), Red);
    commands(435, 295, "c2 d7 r33");
    arrowRight(468, 302, Green, 5);
    text(410, 300, QStringLiteral("C/S"), Green);
    line(550, 15, 0, 15, Red);
    arrowDown(550, 30, Red, 7);
    text(535, 3, QStringLiteral("C/S"), Red);
    line(550, 112, 0, 18, LightRed);
    arrowDown(550, 130, LightRed, 7);
    text(555, 112, QStringLiteral("C/S"), LightRed);
    // The program in ROM.
    for (int i = 1; i <= LastStep; ++i) {
        const int y = 141 + 11 * (i - 1);
        text(530, y, QString::fromLatin1(Program[i].operation), White);
        ignoreErrors([&] { PrintTextCentred(565, y, QString::fromLatin1(Program[i].operand), White, 8, 0, 0); });
    }
    // The RAM as the steps left it.
    for (int location = 5; location >= 0; --location) {
        const int y = ramRowY(location);
        text(528, y, QString::number(location), Red);
        wideText(RamWordX, y, Architecture.ram[static_cast<size_t>(location)], Blue);
    }
    // Far enough left of the accumulator's cell that clearing it leaves the
    // name whole at every size.
    text(340, 220, QStringLiteral("Accum"), Blue);
    text(340, 230, QStringLiteral("Reg A"), Blue);
    drawInstructionRegister();
    // The flags as the steps left them, else both clear.
    if (Architecture.flagsWritten) drawFlags();
    else wideText(107, 58, QStringLiteral("0   0"), Black);
    // The task.
    text(170, 270, QStringLiteral("Task to be performed."), Black, 7, -1, 1);
    text(170, 282, QStringLiteral("Input two 4bit binary words."), Black, 7);
    text(170, 293, QStringLiteral("Add together and store in RAM."), Black, 7);
    text(170, 304, QStringLiteral("Output to port."), Black, 7);
    // What the steps so far have written.
    if (Architecture.step < 0) return;
    drawArchitectureLines();
    if (!Architecture.accumulatorRow.isEmpty()) drawAccumulatorRow();
    if (!Architecture.registerARow.isEmpty()) drawRegisterARow();
    if (Architecture.addLit) drawAddLine();
    if (!Architecture.parallelOutput.isEmpty()) drawOutputs();
    if (Architecture.reading) rwlines(*Architecture.reading ? QStringLiteral("R") : QStringLiteral("W"));
}

}  // namespace tavimo
