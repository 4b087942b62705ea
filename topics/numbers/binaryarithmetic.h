#pragma once
// The topic window "BINARY ARITHMETIC": signed binary numbers and binary
// arithmetic, each page worked from one or two values the student enters.
//
//   0 Sign and Magnitude.          4 Binary Addition.
//   1 Ones Complement Numbers.     5 Binary Subtraction.
//   2 Twos Complement Numbers.     6 Floating Point Binary Numbers.
//   3 Decimal to BCD.
#include "platform/vbarray.h"
#include "shell/topicwindow.h"
#include "topics/numbers/exactdecimal.h"

#include <QString>

namespace tavimo {

class BinaryArithmetic : public TopicWindow {
    Q_OBJECT
public:
    BinaryArithmetic();

    static constexpr std::int16_t Slot = 90;
    static constexpr int SubTopicCount = 7;

    // ---- The window's values (defaults restored by every Proc_1) -----------
    // The decimal number of sub-topics 0 and 1 is held in double precision so
    // that every digit the student typed is converted.
    double DecimalValue = -56.125;  // 0, 1: magnitude below 10 000 000
    double IntegerValue = -87;       // 2: -255 .. 255
    double BcdValue = 45679;         // 3: 0 .. 99999
    double NumberA = 251;            // 4: 1 .. 1000; 5: 1 .. 255
    double NumberB = 37;
    double MantissaValue = 233.678;  // 6
    double ExponentValue = -3;        // 6: -12 .. 12

    // Place headings of the BCD page, indexes 1 to 5: "(10000's)" .. "(1's)".
    platform::BoundedArray<QString> PlaceNames{1, 5};
    // Each hexadecimal digit followed by its four bits: "00000" .. "F1111".
    platform::BoundedArray<QString> HexTable{0, 15};

    // ---- The pages -----------------------------------------------------------
    void DrawSignAndMagnitude();
    void DrawOnesComplement();
    void DrawTwosComplement();
    void DrawDecimalToBcd();
    void DrawBinaryAddition();
    void DrawBinarySubtraction();
    void DrawFloatingPoint();

    // ---- The arithmetic the pages show ---------------------------------------
    // Binary digits of a whole number by halving, at least one digit.
    static QString wholeBinary(double n);
    // Binary digits of the fraction part of a value by doubling, at most
    // `limit` digits, ending early when the fraction runs out.
    static QString fractionBinary(double f, int limit = 12);
    // Column addition of two digit strings of equal length: the sum digits
    // (with a leading "1" when the first column leaves a carry) and, per
    // column, whether it left a carry.
    struct ColumnSum {
        QString sum;
        std::vector<bool> carries;  // one a column, leftmost first
        bool finalCarry = false;
    };
    static ColumnSum addColumns(const QString& a, const QString& b);

    // A 16-bit floating-point register: a 10-bit mantissa (sign bit, binary
    // point, nine fraction digits, twos complement when negative) and a 6-bit
    // twos complement exponent, holding value = mantissa x 2^exponent.
    struct FloatRegister {
        bool fits = true;  // the exponent lies in -32 .. 31
        int exponent = 0;
        int mantissa = 0;  // the ten mantissa bits as a whole number of -512 .. 511: the mantissa is mantissa / 512
        bool cut = false;  // the nine binary places hold less than the number
        QString mantissaSign;
        QString fraction;  // nine digits
        QString exponentSign;
        QString exponentDigits;  // five digits
        double value() const;    // what the register holds
    };
    static constexpr int MinExponent = -32;
    static constexpr int MaxExponent = 31;
    // The number as converted: the binary point moved to the front of its
    // whole part (exponent 0 for a number below 1), the fraction cut after
    // nine binary places. The number is worked exactly from its decimal
    // digits.
    static FloatRegister convertedRegister(const ExactDecimal& number);
    // That register normalised: its mantissa bits shifted to the left, zeros
    // coming in at the right, while the sign bit and the first fraction digit
    // are the same, the exponent lowered by one a shift; so a positive
    // fraction begins 0.1, a negative one 1.0, and the register holds the
    // same value. Zero stays zero with exponent 0.
    static FloatRegister normalisedRegister(const FloatRegister& converted);

protected:
    void loadWindow() override;
    void restoreDefaults() override;
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    std::optional<QString> valueHeading(int subTopic, int index) override;
    void takeEnteredValue(int subTopic, int index) override;
    std::function<void()> keptEntryState(int subTopic) override;

private:
    // The two numbers of the addition and subtraction pages, larger first.
    struct Operands {
        double first;
        double second;
        QString firstText;
        QString secondText;
    };
    Operands orderedOperands() const;
    // The addition rules in a column at x = 430 from y = 20, `gap` apart.
    void drawAdditionRules(int colour, int gap, bool withThreeOnes) const;
};

}  // namespace tavimo
