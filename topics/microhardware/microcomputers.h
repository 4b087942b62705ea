#pragma once
// The topic window "MICRO-COMPUTERS": how a micro-computer works, on a small
// machine of the window's own (it shares nothing with the processor model).
//
//   0 Basic Micro-Computer.          a six-row ROM program, one row a clock
//                                    pulse: read a 4-bit word, keep it in RAM
//                                    location 5, copy it to the output
//   1 Micro-Computer Architecture.   a seven-instruction program adding two
//                                    4-bit inputs, with overflow and zero flags
//   2 Microprocessor Block Diagram.  the inside of a processor; buttons latch
//                                    the data bus and run six instructions
//
// Pages 0 and 1 move only by "Clock", by an entry on page 1 (which performs
// the current step again with the new value) and by the choice of the page
// (which performs the first step). A redraw shows each page at the step it
// has reached: the window keeps what every step has shown.
#include "shell/topicwindow.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace tavimo {

class MicroComputers : public TopicWindow {
    Q_OBJECT
public:
    MicroComputers();

    static constexpr std::int16_t Slot = 93;
    static constexpr int SubTopicCount = 3;
    // DrawXOffset of every drawing of the window.
    static constexpr std::int16_t PageXOffset = 60;

    // ---- The window's fields (defaults restored by every Proc_1) ----------------
    // Page 0: the ROM row being executed (0..5); page 1: the step (0..7);
    // page 2: 0 asks changedata to latch the data bus. -1 before the first step.
    std::int16_t StepCounter = -1;
    QString InputWord = QStringLiteral("1010");
    std::int16_t InputA = 5;
    std::int16_t InputB = 9;
    QString BinaryA = QStringLiteral("0101");
    QString BinaryB = QStringLiteral("1001");
    // Live as long as the window.
    QString SumWord;
    // Page 2.
    QString ProgramCounterHex = QStringLiteral("0F3C");
    QString DataBusHex = QStringLiteral("AB");
    QString LatchWord = QStringLiteral("00000000");
    QString AccumulatorWord = QStringLiteral("00000000");
    QString IndexXWord = QStringLiteral("00000000");
    QString IndexYWord = QStringLiteral("00000000");
    QString LastIndexRegister = QStringLiteral("X");
    // What the last instruction showed in the status register, the
    // instruction decoder and the arithmetic and logic unit, so that a redraw
    // shows it again.
    QString StatusCarry = QStringLiteral("0");
    QString StatusZero = QStringLiteral("0");
    QString DecoderMnemonic;
    QString AluOperation;
    // Entry i: the hexadecimal digit of i and its four bits ("A1010").
    std::array<QString, 16> HexBitTable;

    // ---- What page 0 shows: the state its steps have reached -------------------
    struct BasicShown {
        int step = -1;  // the ROM row shown highlighted, less one
        QString inputRegister = QStringLiteral("0000");
        QString outputRegister = QStringLiteral("0000");
        QString ramLocation5;  // the word stored by row 3; empty until then
    };
    BasicShown Basic;

    // ---- What page 1 shows: everything its steps have written -----------------
    struct ArchitectureShown {
        int step = -1;  // the step last performed, the pulse number shown
        QString operation = QStringLiteral("INP");
        QString operand = QStringLiteral("Acc");
        std::optional<bool> reading;  // the read/write level, once a step set it
        std::array<QString, 6> ram;   // RAM locations 0..5
        QString accumulatorRow;       // "Accum" row, empty until written
        QString registerARow;         // "Reg A" row
        bool addLit = false;
        bool flagsWritten = false;  // flag cells drawn over the resting "0   0"
        bool overflow = false;      // flag O
        bool zero = false;          // flag Z
        QString parallelOutput;
        QString serialOutput;
        // The inputs this run has read: INP A and INP B set them, RUN clears
        // them. Until an input is read, the run will read the box's value.
        std::optional<std::int16_t> readA;
        std::optional<std::int16_t> readB;
        ArchitectureShown() { ram.fill(QStringLiteral("0000")); }
    };
    ArchitectureShown Architecture;

    // The word page 1's input port holds: the word the last INP of the run
    // read, or, before INP A has read, the word it will read (A's box). What
    // the port shows is what the program reads.
    QString inputPortWord() const;

    // ---- Pages -----------------------------------------------------------------
    void DrawBasicMicroComputerPage();
    void DrawArchitecturePage();
    void DrawBlockDiagramPage();

    // The Clock steps of pages 0 and 1: the next step of the program, drawn
    // over the page.
    void BasicClockStep();
    void ArchitectureClockStep();

    // The read/write level ("R" reads) at its four points of the R/W line.
    void rwlines(const QString& level);

    // ---- Page 2's public procedures ------------------------------------------------
    void IndexX();
    void IndexY();
    void changedata();
    void changeaddress();

    // The page title of a sub-topic ("" for a number without a page).
    static QString pageTitle(int subTopic);

protected:
    void loadWindow() override;
    void restoreDefaults() override;
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    std::optional<QString> valueHeading(int subTopic, int index) override;
    void takeEnteredValue(int subTopic, int index) override;
    std::function<void()> keptEntryState(int subTopic) override;
    void redrawAfterEntry(int subTopic, int index) override;
    bool triggerAction(int subTopic, int index) override;

private:
    // Page 1 as it stood before its last step: an entry performs that step
    // again from here.
    ArchitectureShown m_beforeArchitectureStep;
    // Page 0's step as it shows: ROM table, highlight, registers, arrow.
    void drawBasicStep();
    void drawRamLocation5();
    void drawBasicProgramCounter();
    // Page 1's cells.
    void drawArchitectureLines();
    void drawInstructionRegister();
    void drawRamRow(int location);
    void drawAccumulatorRow();
    void drawRegisterARow();
    void drawAddLine();
    void drawFlags();
    void drawRestingFlags();
    void drawOutputs();
    // Page 2's value labels: the program counter and the data bus as they
    // stand, written with the change event held back.
    void showBlockDiagramLabels();
    // The next step on the machine alone; returns the step performed (a
    // value outside the program's steps performs nothing).
    int advanceBasicStep();
    int advanceArchitectureStep();
    // What a step of page 1 draws over the page.
    void drawArchitectureStep(int step);
    // Page 2.
    void blockDiagramAction(int index);
    void DrawAluBlock(const QString& operation);
    void DrawAccumulatorBlock();
    void DrawStatusBlock(const QString& carry, const QString& zero);
    void DrawDecoderBlock(const QString& mnemonic);
    void DrawProgramCounterBlocks();
};

}  // namespace tavimo
