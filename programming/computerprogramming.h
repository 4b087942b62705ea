#pragma once
// The topic window "COMPUTER PROGRAMMING": ten programming constructs, each a
// short listing in a simple BASIC-like notation beside a flowchart of the same
// program (or a table). A press on a listing line or a flowchart symbol opens
// its explanation; the action buttons switch a page between two views or run
// an animation.
//
//   0 Programming Structure.          5 Conditional Branching.
//   1 Constant Values.                6 Select...Case Statement Block.
//   2 Data Types.                     7 For...Next Loop.
//   3 Data Strings.                   8 Do...Until Loop.
//   4 Working with Character Strings. 9 Procedures.
//
// Timer1 (500 ms) runs the seven-segment count of sub-topic 7 and the LED ring
// of sub-topic 8; only the RUN buttons start it and deactivation stops it.
#include "platform/timer.h"
#include "shell/topicwindow.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>

namespace tavimo {

class ComputerProgramming : public TopicWindow {
    Q_OBJECT
public:
    ComputerProgramming();

    static constexpr std::int16_t Slot = 114;
    static constexpr int SubTopicCount = 10;

    // The page title of a sub-topic ("" for a number without a page).
    static QString pageTitle(int subTopic);

    platform::Timer* Timer1;

    // ---- Fields shared by the frame, the pages and the explanations --------
    std::int16_t ViewToggle = 0;   // second view of sub-topics 0, 2, 3, 4, 5; kept for the window's life
    std::int16_t StepByTwo = 0;    // the For...Next counter steps by two; kept for the window's life
    double PrincipalAmount = 10000;  // Select...Case principal; back to 10000 on every Proc_1
    float LedAngle = 360;           // lit LED of the Do...Until ring, degrees
    std::int16_t DisplayCount = 0;  // the digit the next For...Next tick shows
    // What the animations left on the page, drawn again by every redraw: the
    // digit of the seven-segment display (-1: no display yet) and the angle of
    // the lit LED of the ring (0: none lit).
    std::int16_t ShownDigit = -1;
    float LitLedAngle = 0;

    // Example values of the Data Types page, drawn by NewExampleValues.
    std::uint8_t ExampleByte = 0;
    std::int16_t ExampleBoolean = 0;
    std::int16_t ExampleInteger = 0;
    std::int32_t ExampleLong = 0;
    float ExampleSingle = 0;
    double ExampleDouble = 0;
    std::int64_t ExampleCurrency = 0;  // a Currency value: a count of ten-thousandths
    QDate ExampleDate;
    QString ExampleText;
    QString ExampleFixedText;
    std::int16_t ExampleFixedLength = 0;
    QVariant ExampleVariantNumber;
    QVariant ExampleVariantText;

    // The two numbers of the Procedures page, drawn by NewProcedureValues
    // when the page opens and at RUN.
    int ProcedureA = 0;
    int ProcedureB = 0;

    // ---- Events beyond the common ones ----------------------------------------
    void InputLabel_Change(int index) override;
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Timer1_Timer();

    // ---- The pages ------------------------------------------------------------
    void DrawProgrammingStructure();
    void DrawConstantValues();
    void DrawDataTypes();
    void DrawDataStrings();
    void DrawCharacterStrings();
    void DrawConditionalBranching();
    void DrawSelectCase();
    void DrawForNextLoop();
    void DrawDoUntilLoop();
    void DrawProcedures();
    void NewExampleValues();
    void NewProcedureValues();

    // The Select...Case page's case for a principal (1, 2, 3, or 0 when the
    // principal falls between the cases) and the interest it adds.
    static int selectCaseOf(double principal);
    static double interestOn(double principal);
    // The interest as the page prints it ("0.00"): to the penny, a half penny
    // rounded up, worked on the principal's decimal digits so that binary
    // fractions never cost a penny (17.15 at 10% is 1.72, not 1.71).
    static QString interestText(double principal);

    // Currency from a number: the nearest ten-thousandth, halves to even;
    // Overflow beyond the Currency range.
    static std::int64_t toCurrency(double v);
    // Currency text: every whole digit and up to four decimals, never an
    // exponent, no zero before the point (like the other number texts).
    static QString currencyText(std::int64_t tenThousandths);

    // The texts of the Data Types page's example column, in row order.
    QStringList exampleTexts() const;

protected:
    void restoreDefaults() override;
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    bool triggerAction(int subTopic, int index) override;
    void deactivated() override;

private:
    // The page caption and the tooltip every page sets first.
    void beginPage(int subTopic, const QString& tip = QStringLiteral("Click over for details."));
    // The listing panel (a light cyan box of height h over a grey shadow) with
    // its title, and the flowchart panel with its title at titleX and the
    // black flow line from (lineX, lineTop) 240 units down.
    void drawListingPanel(int height);
    void drawFlowchartPanel(int titleX, int lineX, int lineTop);
    // One spoke of the LED ring from (x, y).
    void DrawRadialLine(int x, int y, int length, float angle, platform::OleColor colour);
    // An LED at the picture's current point: a grey disc with a coloured core.
    void drawLed(platform::OleColor core);
    void drawLedRing(bool circle);
    void drawLitLed(float angle);
    // The seven-segment display with its title, showing `digit`.
    void drawSevenSegment(int digit);
    void tickSevenSegment();
    void tickLedRing();
    // Opens the keypad for the principal, as the Select...Case RUN button does.
    void openPrincipalPad();
    void showHotSpots(int subTopic, float x, float y);
    // A line the data strings page prints from x: where it would run past
    // the picture's right edge, the words that fit and the words carried on
    // to the left margin of the next line (none where the whole line fits).
    static std::pair<QString, QString> printedLineParts(int x, const QString& text);
    // The two data strings joined, as the page's second and third lines print them.
    static QString joinedDataStrings();
};

}  // namespace tavimo
