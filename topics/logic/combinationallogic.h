#pragma once
// The topic window "COMBINATIONAL LOGIC": adders, a decoder, an encoder, a
// multiplexer, data masking and a parity bit. Every page draws its circuit
// with the logic level of each input, inner node and output, worked out again
// from the window's values whenever it draws.
//
//   0 Half Adder.                 4 Decimal to BCD Encoder.
//   1 Full Adder.                 5 Binary Multiplexer.
//   2 Parallel Adder.             6 Data Masking.
//   3 2-4 Line Binary Decoder.    7 Adding a Data Parity Bit.
//
// Single levels are toggled with the action buttons (Trigger(0) A,
// Trigger(1) B, Trigger(2) carry in); binary numbers, the decimal digit and
// the data and mask bytes come from the keypad through the value buttons.
#include "platform/colour.h"
#include "shell/topicwindow.h"

#include <QString>

namespace tavimo {

class CombinationalLogic : public TopicWindow {
    Q_OBJECT
public:
    CombinationalLogic();

    static constexpr std::int16_t Slot = 82;
    static constexpr int SubTopicCount = 8;

    // ---- The window's values (defaults restored by every Proc_1) -----------
    // Binary values are numbers whose decimal digits are the bits (1101 is
    // binary 1101), held in double as typed.
    bool LevelA = true;          // adders A; decoder A0; multiplexer A0
    bool LevelB = false;         // adders B; decoder A1; multiplexer A1
    bool LevelCarryIn = false;   // full adder carry in
    double FirstNumber = 1101;    // parallel adder 1st number; multiplexer and parity data
    double SecondNumber = 1100;   // parallel adder 2nd number
    double DecimalDigit = 6;      // encoder input, 0 to 9
    double DataByte = 10011011;   // masking data
    double MaskByte = 11001111;   // masking mask

    // ---- The pages -----------------------------------------------------------
    void DrawHalfAdder();
    void DrawFullAdder();
    void DrawParallelAdder();
    void DrawLineDecoder();
    void DrawBcdEncoder();
    void DrawMultiplexer();
    void DrawDataMasking();
    void DrawParityBit();

    // ---- Pieces of the adder pages ---------------------------------------------
    // One half adder's exclusive-OR and AND gates with their input wiring; A
    // enters along y - 35 and B along y - 10 from about x - 140.
    void DrawHalfAdderGates(int x, int y);
    // A row of the half-adder table, the four texts centred on its columns.
    void PrintTableRow(int y, const QString& text1, const QString& text2, const QString& text3,
                       const QString& text4, platform::OleColor colour);
    // One block of the parallel adder: label "1" is the half adder, any other
    // label a full adder; every block but "4" wires its carry to the next.
    void DrawAdderBlock(int x, int y, const QString& label);
    // The column addition beside the parallel adder, and its sum and carry levels.
    void DrawParallelAddition(const QString& first, const QString& second);

    // The page title of a sub-topic ("" for a number without a page).
    static QString pageTitle(int subTopic);

protected:
    void restoreDefaults() override;
    void setUpSubTopic(int subTopic) override;
    std::int16_t pageXOffset(int subTopic) const override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    std::optional<QString> valueHeading(int subTopic, int index) override;
    void takeEnteredValue(int subTopic, int index) override;
    std::optional<QString> enteredCaption(int subTopic, int index, const QString& entry, const QString& written) override;
    bool triggerAction(int subTopic, int index) override;

private:
    // Every page starts here: the window caption of its title and the captions
    // of the action buttons it shows, naming the level the next press sets.
    void beginPage(int subTopic);
    // The value a value button edits, or nullptr when the pair is not in use.
    double* enteredValue(int subTopic, int index);
};

}  // namespace tavimo
