#pragma once
// The topic window "BINARY NUMBERS": conversions between decimal, binary,
// octal and hexadecimal numbers, worked step by step on Picture1, with the
// place weights of the three conversions to decimal of numbers with a
// fraction worked on Calcbox.
//
//   0 Simple Decimal To Binary.   4 Decimal to Octal.
//   1 Simple Binary to Decimal.   5 Octal to Decimal.
//   2 Decimal To Binary.          6 Decimal to Hexadecimal.
//   3 Binary to Decimal.          7 Hexadecimal to Decimal.
//
// Every page takes one value through SelectButton(0) and the keypad.
#include "platform/vbarray.h"
#include "shell/topicwindow.h"

#include <QString>

namespace tavimo {

class BinaryNumbers : public TopicWindow {
    Q_OBJECT
public:
    BinaryNumbers();

    static constexpr std::int16_t Slot = 89;
    static constexpr int SubTopicCount = 8;

    // ---- The window's values (defaults restored by every Proc_1) -----------
    // Typed values are held in double precision, which gives back every
    // digit the keypad takes; a single would turn 555.55555 into 555.55554.
    double IntegerValue = 125;                 // 0: a whole number up to 255
    QString BinaryText;                        // 1: up to eight binary digits
    double DecimalValue = 25.479;              // 2, 4, 6: up to 1000
    // Numbers of other bases keep the digits the student typed, as text, so
    // that no digit is lost to the precision of a number variable.
    QString MixedBinaryValue;                  // 3: binary digits with a point
    QString OctalValue;                        // 5: octal digits with a point
    QString HexText;                           // 7: hexadecimal digits with a point
    // Each hexadecimal digit followed by its four bits: "00000" .. "F1111".
    platform::BoundedArray<QString> HexTable{0, 15};

    // ---- The pages -----------------------------------------------------------
    void DrawSimpleDecimalToBinary();
    void DrawSimpleBinaryToDecimal();
    void DrawDecimalToBinary();
    void DrawBinaryToDecimal();
    void DrawDecimalToOctal();
    void DrawOctalToDecimal();
    void DrawDecimalToHexadecimal();
    void DrawHexadecimalToDecimal();

    // The digits of the number an entry starts with, as the number's own
    // text would show them but without any loss: no sign, no leading zeros,
    // no trailing zeros after the point, no point without digits after it,
    // ".101" for a number below 1, "0" for none ("0012.500" gives "12.5").
    static QString plainDigits(const QString& entry);
    // The decimal number the student typed, every digit of it: the shortest
    // text that reads back as `value` (25.479, 0.5, 1000).
    static QString typedDecimal(double value);

protected:
    void loadWindow() override;
    void restoreDefaults() override;
    bool offersCalculations(int subTopic) const override;
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    std::optional<QString> valueHeading(int subTopic, int index) override;
    void takeEnteredValue(int subTopic, int index) override;
    std::function<void()> keptEntryState(int subTopic) override;

private:
    // The label caption of the current value of a sub-topic.
    QString valueCaption(int subTopic) const;
    // What the two decimal-to-octal and decimal-to-hexadecimal pages share.
    struct BaseGroups;
    BaseGroups groupDecimal(int bitsPerDigit) const;
};

}  // namespace tavimo
