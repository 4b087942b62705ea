#pragma once
// The topic window "NUMBER SYSTEMS": number arithmetic worked the way it is
// written by hand, with the sign rules of signed values, place values,
// sequences, a conversion flowchart and matrices.
//
//   0 Addition.          5 Further Addition.         10 Finding Next Number in a Sequence.
//   1 Subtraction.       6 Further Subtraction.      11 Temperature Conversion Application.
//   2 Multiplication.    7 Further Multiplication.   12 Matrices Addition.
//   3 Division.          8 Further Division.         13 Matrices Multiplication.
//   4 Units, Tens, Hundreds etc.   9 Directed Numbers.
//
// Trigger(0) opens the equation editor beside the page where it is offered;
// it steps the place-value views on sub-topic 4 and draws new matrices on 12
// and 13. Trigger(1) swaps addition and subtraction on sub-topic 9 and the
// input unit on sub-topic 11.
#include "shell/topicwindow.h"
#include "shell/valueentry.h"

#include "platform/colour.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace tavimo {

class NumberSystems : public TopicWindow {
    Q_OBJECT
public:
    NumberSystems();

    static constexpr std::int16_t Slot = 51;
    static constexpr int SubTopicCount = 14;

    // ---- The window's values ------------------------------------------------
    // Every Proc_1 restores ValueX, ValueY, ValueA, ValueB and Temperature;
    // the others only when their own sub-topic is chosen. The operands of the
    // long-hand pages are whole numbers of up to nine digits, held in double
    // precision so that every digit typed is worked.
    double ValueA = 63.2;    // 0..3 (divisor on 3), 7, 8, 9 (x)
    double ValueB = 51.723;  // 0..3 (dividend on 3), 7, 8, 9 (y)
    double ValueC = 100;     // 0
    // The signed values of 5, 6 and 10 are worked as the decimals typed, so
    // they are held in double precision, which gives back every digit.
    double ValueX = 23.6;    // 5, 6
    double ValueY = 13.5;    // 5, 6
    double Temperature = 53;  // 11, in the unit CelsiusInput names; held as typed
    double FirstTerm = -7;   // 10
    double CommonDifference = 3;
    std::int16_t TermCount = 5;
    std::int16_t PlaceValueView = 0;  // 4: 0..3
    // Kept while the window is loaded, whatever sub-topic is chosen.
    std::int16_t CelsiusInput = 0;  // 11: 0 Fahrenheit entered, -1 Celsius
    std::int16_t AdditionShown = 0; // 9: 0 x - y, -1 x + y

    // The random numbers of the pages, each in [0, 1): the platform's
    // generator, seeded once when the first window loads. Tests put their
    // own source in.
    std::function<float()> RandomNumber;

    // ---- The pages -------------------------------------------------------------
    void DrawLongAddition();
    void DrawLongSubtraction();
    void DrawLongMultiplication();
    void DrawLongDivision();
    void DrawPlaceValues();
    void DrawFurtherAddition();
    void DrawFurtherSubtraction();
    void DrawFurtherMultiplication();
    void DrawFurtherDivision();
    void DrawDirectedNumbers();
    void DrawArithmeticSequence();
    void DrawTemperatureFlowchart();
    void DrawMatrixAddition();
    void DrawMatrixMultiplication();

    // One flowchart symbol by its kind: "InputOutput", "ComputerProcess",
    // "Decision" or "visual display" (names compared exactly; any other
    // draws nothing). Afterwards the picture's fore colour is black.
    void DrawFlowchartSymbol(int x, int y, const QString& kind, const QString& line1, const QString& line2,
                             platform::OleColor colour);

    // The decimal-places check of a product: the digits of a factor without
    // its point, and how many decimals it has (0.05 gives 5 and 2).
    struct DecimalDigits {
        std::int64_t digits = 0;
        int places = 0;
    };
    static DecimalDigits decimalDigits(const QString& plainText);
    // The product of two factors written from their digit product and the
    // decimal places of both: every digit, no rounding.
    static QString insertDecimalPoint(std::int64_t digitProduct, int places);

    // ---- The long-hand working -------------------------------------------------
    // The carry digit left by each column of a + b + c, units last; the
    // leftmost column's own carry is never written (the total shows it).
    static QString columnCarries(std::int64_t a, std::int64_t b, std::int64_t c);
    // The value each digit of a takes once the borrows of a - b are made,
    // units last, and whether that differs from the digit written (b <= a).
    struct BorrowedDigit {
        int value = 0;
        bool changed = false;
    };
    static std::vector<BorrowedDigit> borrowedDigits(std::int64_t a, std::int64_t b);
    // One stage of a long division: the number worked, the quotient figure
    // and the remainder carried on.
    struct DivisionStage {
        std::int64_t worked = 0;
        std::int64_t figure = 0;
        std::int64_t remainder = 0;
        QString broughtDown;  // the digits written on the working line
    };
    static std::vector<DivisionStage> divisionStages(std::int64_t dividend, std::int64_t divisor);
    // The quotient as the calculation line gives it: two decimals, ".00"
    // dropped, three decimals below 0.1; exact for every dividend.
    static QString quotientText(std::int64_t dividend, std::int64_t divisor);

protected:
    void loadWindow() override;
    void restoreDefaults() override;
    bool offersCalculations(int subTopic) const override;
    void setUpSubTopic(int subTopic) override;
    std::int16_t pageXOffset(int subTopic) const override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    std::optional<QString> valueHeading(int subTopic, int index) override;
    void takeEnteredValue(int subTopic, int index) override;
    std::optional<QString> enteredCaption(int subTopic, int index, const QString& entry, const QString& written) override;
    bool triggerAction(int subTopic, int index) override;

private:
    // Shows and raises the equation editor, when the program has one.
    void openEquationEditor();
    // A long-hand operand as the whole number the page works with.
    static std::int64_t wholeNumber(double value);
    // Writes the label of a long-hand operand with all its digits.
    void showWholeNumber(int index, double value);
    static QString wholeNumberText(double value);
    // What an entry in a value box becomes: the value that keeps it, the
    // bounds it is kept to in order, and the box's own text of the kept value
    // (none: the box keeps the keypad's text, or the limiter's).
    struct EntryRule {
        double* value = nullptr;
        EntryBounds bounds;
        QString (*shown)(double) = nullptr;
    };
    EntryRule entryRule(int subTopic, int index);
    // The dividend: beyond the digits a single holds, so its limit is
    // reported with all its digits.
    static double keptDividend(double entry);
    // A signed decimal as the pages of 5, 6, 9 and 10 show it: every digit
    // typed, at least two decimals when it is not whole, a negative value
    // in brackets: 23.60, 2.346, (-30).
    static QString decimalFigure(double value);
    // Writes the label of a signed decimal as its pages show it.
    void showDecimal(int index, double value);
    // The step of the counting views: 1 to 9.
    int randomStep();
    // A matrix element: 0 to 8.
    int randomElement();
    using Matrix3 = std::array<std::array<int, 3>, 3>;
    Matrix3 randomMatrix3();
    void DrawMatrix3x3(int x, int y, const Matrix3& m, platform::OleColor colour);
    void DrawSalesTable(int x, int y, const Matrix3& m, const QString& title);
};

}  // namespace tavimo
