#pragma once
// The topic window "ARITHMETIC AND LOGIC UNIT": what the arithmetic and logic
// unit of a microprocessor does.
//
//   0 Logic Unit.    a 4-bit logic unit drawn as four stacked 1-bit slices;
//                    a 2-bit operation code chosen with "Code 00" .. "Code 11"
//                    passes AND, OR, XOR or NOT of two words to the output
//   1 Accumulator.   an 8-bit addition walked through in four steps, one
//                    action button each, with an overflow above 255
//
// The step the accumulator page expects next is the one enabled action
// button. The steps draw onto the page as they are taken; a redraw (resize,
// print, copy, scaling) draws the page with the steps of the current cycle
// taken so far, so the printed page matches the screen. Only the choice of a
// page starts the sequence again.
#include "shell/topicwindow.h"

#include <QString>
#include <cstdint>

namespace tavimo {

class Alu : public TopicWindow {
    Q_OBJECT
public:
    Alu();

    static constexpr std::int16_t Slot = 96;
    static constexpr int SubTopicCount = 2;
    static constexpr std::int16_t PageXOffset = 60;

    // ---- The window's values ------------------------------------------------
    // Back to their defaults on every Proc_1.
    QString OpCode = QStringLiteral("01");  // "00" AND, "01" OR, "10" XOR, "11" NOT
    QString WordA = QStringLiteral("1010");  // four characters, most significant first
    QString WordB = QStringLiteral("0011");
    std::int16_t AccumulatorValue = 16;  // 0..255
    std::int16_t RegisterAValue = 24;    // 0..255
    // Live as long as the window.
    std::int16_t SumValue = 0;  // the sum of the last addition step, 0..510
    QString SumBinary;          // its low eight binary digits
    QString AccumulatorBinary;  // the accumulator's eight digits on the bottom line

    // ---- The logic unit page ---------------------------------------------------
    void DrawLogicUnitPage();
    // One complete 1-bit slice with its top left corner at (x, y).
    void Alu1Bit(int x, int y);
    // One analogue switch with its left contact at (x, y); state 0 open.
    void AluSwitch(int x, int y, int state);
    // One of the back slices.
    void DrawLogicUnitLayer(int x, int y);

    // ---- The accumulator page ------------------------------------------------
    void DrawAccumulatorPage();
    // The step of the addition the page expects next, 1..4: the one enabled
    // action button (step 1 while the buttons do not show a single step).
    int expectedStep() const;
    // The steps of the current cycle already taken and drawn, 0..4.
    int stepsTaken() const { return m_stepsTaken; }

    // The 4-bit result of the logic operation `code` on two words. A character
    // other than "1" counts as 0; an unknown code gives "0000".
    static QString LogicResult(const QString& code, const QString& wordA, const QString& wordB);
    // The eight binary digits of a value (its low eight bits).
    static QString EightBits(int value);
    // The page title of a sub-topic ("" for a number without a page).
    static QString pageTitle(int subTopic);

protected:
    void restoreDefaults() override;
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    std::optional<QString> valueHeading(int subTopic, int index) override;
    void takeEnteredValue(int subTopic, int index) override;
    std::function<void()> keptEntryState(int subTopic) override;
    bool triggerAction(int subTopic, int index) override;

private:
    // Sets the action buttons so that only the one of `step` (1..4) is enabled.
    void offerStep(int step);
    // Takes step 1..4 of the addition: changes the values and draws the step.
    void takeStep(int step);
    // The drawings of the steps, from the values they show.
    void drawLoadAccumulator(int accumulator);
    void drawLoadRegister(int registerA);
    void drawAddition(int sum);
    void drawStore(int sum, int accumulatorAfter);
    // The accumulator box with its caption.
    void drawAccumulatorBox();
    // The adder box with its caption.
    void drawAdderBox();
    // The value buttons of both words or values.
    void enableValueButtons(bool enabled);

    int m_stepsTaken = 0;
    // The accumulator as it stood when step 1 of the current cycle was taken.
    std::int16_t m_cycleAccumulator = 16;
};

}  // namespace tavimo
