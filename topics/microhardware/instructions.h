#pragma once
// The topic window "INSTRUCTIONS and CONTROL": how a program instruction is
// held and decoded, and how the control lines and chip-select lines of a small
// micro-computer behave.
//
//   0 Instruction Register.   an 8-bit AND, OR, XOR or NOT of Register A and
//                             the operand, chosen by a two-bit operation code
//   1 Instruction Decoder.    the same code through a 2-4 line decoder
//   2 Control Signals.        read/write, two chip enables and a clock; a new
//                             choice shows at the clock's falling edge
//   3 Chip Select.            A7 and A6 decoded into the chip selects of a
//                             RAM, a ROM and two registers
//
// Two 1000 ms timers, running while the window is active, hand over to each
// other once a second: on the control-signals page Timer2 steps the clock, on
// the chip-select page Timer1 highlights the selected device and Timer2
// restores the picture, so the selection blinks. The ticks keep what they
// drew in the window's state, and every drawing of the page shows it.
#include "platform/classic.h"
#include "platform/colour.h"
#include "platform/timer.h"
#include "shell/topicwindow.h"

#include <QString>
#include <array>

namespace tavimo {

class Instructions : public TopicWindow {
    Q_OBJECT
public:
    Instructions();

    static constexpr std::int16_t Slot = 98;
    static constexpr int SubTopicCount = 4;

    // ---- The window's values: strings of binary digits, most significant first
    QString RegisterABits;    // Register A (instruction-register page)
    QString OperandBits;      // the operand of the instruction
    // The two-bit operation code "00".."11" on sub-topics 0, 1 and 3; on the
    // control-signals page the letter of the last button pressed (R, S, C).
    QString OperationCode;
    QString AccumulatorBits;  // the result of the selected operation
    QString AddressBits;      // A7..A0 of the chip-select page
    // Line Ak of the chip-select page ("0" or "1") at element k.
    std::array<QString, 8> AddressLine;
    // Kept for the life of the window.
    platform::Flag ReadSelected = 0;  // -1 reading, 0 writing
    platform::Flag RamSelected = 0;   // -1 RAM chip enabled, 0 the input/output port
    platform::Flag ClockPhase = 0;    // -1 once a step has passed the clock's falling edge, 0 its rising edge

    // What the ticks have drawn since the page was chosen, which every
    // drawing of the page shows again. Control signals: whether the clock
    // has stepped (its phase is ClockPhase), and the read/write and chip
    // choice in force: the choice the page was chosen with, then the one its
    // last falling edge applied.
    bool ClockStepped = false;
    bool AppliedReading = false;
    bool AppliedRam = false;
    // Chip select: the device the last Timer1 tick highlighted (-1 none, or
    // put back by a Timer2 tick since), and whether a Timer2 tick has drawn
    // the chip-select levels, with the device it drew high (-1 none).
    int HighlightedDevice = -1;
    bool ChipLevelsShown = false;
    int ChipLevelsDevice = -1;

    platform::Timer* Timer1;
    platform::Timer* Timer2;

    // ---- The pages ---------------------------------------------------------------
    void DrawInstructionRegister();
    void DrawInstructionDecoder();
    void DrawControlSignals();
    void DrawChipSelect();
    // The address bits as levels on the address lines and at the gate inputs.
    void DrawAddressLevels();
    // Timer steps of the animated pages.
    void ClockStep();      // control signals, every Timer2 tick
    void HighlightStep();  // chip select, every Timer1 tick
    void RestoreStep();    // chip select, every Timer2 tick
    // What the steps drew, drawn again from the state they left.
    void drawClock(bool fallingEdge);
    void drawAppliedSelection(bool reading, bool ram);
    void drawHighlight(int device);
    void drawChipLevels(int device);

    // ---- Events beyond the frame's -------------------------------------------------
    void Timer1_Timer();
    void Timer2_Timer();

    // ---- The logic the pages show ----------------------------------------------------
    // The accumulator after the operation of a two-bit code on two 8-bit
    // strings: "00" AND, "01" OR, "10" XOR, "11" NOT of Register A; any other
    // code leaves "00000000".
    static QString AluResult(const QString& code, const QString& registerA, const QString& operand);
    // Row of the operation code tables (0..3), -1 for any other code.
    static int codeRow(const QString& code);
    // The device A7 and A6 select: 0 output register, 1 read-only memory,
    // 2 input register, 3 random-access memory (the rows of the decoding
    // table); -1 while the lines hold no levels.
    static int selectedDevice(const QString& a7, const QString& a6);

    static QString pageTitle(int subTopic);

    // A box filled in `fill` over a black shadow, outlined in `outline`.
    static void DrawFramedBox(int x, int y, int w, int h, platform::OleColor fill, platform::OleColor outline);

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
    void activated() override;
    void deactivated() override;

private:
    // Every timer tick starts here: Picture1 current, DrawXOffset 50. The
    // tick puts back the surface, offset and scale it found when it ends.
    void beginTick();
};

}  // namespace tavimo
