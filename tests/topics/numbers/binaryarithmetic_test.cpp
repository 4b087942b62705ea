// The binary arithmetic window, driven from the contents tree and the keypad,
// and its pages checked against arithmetic.
#include "numbersfixture.h"

#include "library/draw.h"
#include "platform/classic.h"
#include "shell/toolbarcommand.h"
#include "tests/common/exactfigures.h"
#include "tests/common/exactnumber.h"
#include "topics/numbers/binaryarithmetic.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>
#include <random>

using namespace tavimo;
using platform::DrawItem;

namespace binaryarithmetic_test {

constexpr int FirstPosition = 77;

class BinaryArithmeticTest : public numberstest::NumbersTest {
protected:
    BinaryArithmetic& openSub(int subTopic) {
        TopicWindow* w = open(FirstPosition + subTopic);
        EXPECT_NE(w, nullptr);
        return *qobject_cast<BinaryArithmetic*>(w);
    }

    // A text item at drawing position (x, y) of the page (offset 60, scale 1.28).
    static const DrawItem* textAt(const platform::PictureBox& box, int x, int y) {
        const double px = x + 60;
        const double py = platform::CInt(y * 1.28);
        for (const DrawItem& item : box.drawn()) {
            if (item.kind == DrawItem::Kind::Text && std::fabs(item.p1.x() - px) < 0.5 &&
                std::fabs(item.p1.y() - py) < 0.5)
                return &item;
        }
        return nullptr;
    }

    // The digits PrintColumnDigits drew with the right edge at x: the last
    // digit at x - 8, each earlier one 9 units further left; a column with no
    // digit (or an empty one) reads as a blank, and the row ends after
    // `columns` columns or at the first column without any text.
    static QString columnDigits(const platform::PictureBox& box, int x, int y, int columns = 20) {
        QString digits;
        for (int k = 0; k < columns; ++k) {
            const DrawItem* item = textAt(box, x - 8 - 9 * k, y);
            if (!item) {
                if (columns == 20) break;
                digits.prepend(u' ');
                continue;
            }
            digits.prepend(item->text.isEmpty() ? QStringLiteral(" ") : item->text);
        }
        return digits;
    }

    static std::size_t messages() { return platform::msgBoxLog().size(); }
};

// ---- Each sub-topic as the contents tree opens it ------------------------------------

struct SubTopicCase {
    int sub;
    const char* title;
    std::vector<const char*> buttons;
    std::vector<const char*> labels;
    const char* heading;  // of SelectButton(0)
};

void PrintTo(const SubTopicCase& c, std::ostream* os) { *os << c.title; }

class BinaryArithmeticSubTopic : public BinaryArithmeticTest, public ::testing::WithParamInterface<SubTopicCase> {};

TEST_P(BinaryArithmeticSubTopic, OpensWithItsCaptionsValueButtonsAndFlags) {
    const SubTopicCase& c = GetParam();
    BinaryArithmetic& w = openSub(c.sub);
    const QString caption = QStringLiteral("BINARY ARITHMETIC:   ") + QString::fromLatin1(c.title);
    EXPECT_EQ(SubTopic[90], c.sub);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(w.SSPanel1->Caption(), caption);
    for (int i = 0; i < 4; ++i) {
        const bool shown = i < static_cast<int>(c.buttons.size());
        EXPECT_EQ(w.SelectButton(i).isHidden(), !shown) << i;
        if (!shown) continue;
        EXPECT_EQ(w.SelectButton(i).text(), QString::fromLatin1(c.buttons[i]));
        EXPECT_EQ(w.InputLabel(i).text(), QString::fromLatin1(c.labels[i]));
    }
    EXPECT_EQ(w.TriggerCount(), 0);
    EXPECT_EQ(ToolbarMask[90], 7);
    EXPECT_EQ(CalcEnabled, 0);
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_EQ(CurrentPicture, w.Picture1);
    EXPECT_TRUE(w.Calcbox->drawn().empty());
    w.SelectButton(0).click();
    ASSERT_NE(pad(), nullptr);
    EXPECT_EQ(pad()->Heading->text(), QString::fromLatin1(c.heading));
}

INSTANTIATE_TEST_SUITE_P(
    All, BinaryArithmeticSubTopic,
    ::testing::Values(SubTopicCase{0, "Sign and Magnitude.", {"Decimal No."}, {"(-56.125)"}, "Decimal No."},
                      SubTopicCase{1, "Ones Complement Numbers.", {"Decimal No."}, {"(-56.125)"}, "Decimal No."},
                      SubTopicCase{2, "Twos Complement Numbers.", {"Integer No."}, {"(-87)"}, "Integer No."},
                      SubTopicCase{3, "Decimal to BCD.", {"Integer No."}, {"45679"}, "Positive Integer No."},
                      SubTopicCase{4, "Binary Addition.", {"Integer No. A", "Integer No. B"}, {"251", "37"},
                                   "Positive Integer No."},
                      SubTopicCase{5, "Binary Subtraction.", {"Integer No. A", "Integer No. B"}, {"251", "37"},
                                   "Positive Integer No."},
                      SubTopicCase{6, "Floating Point Binary Numbers.", {"Mantissa", "Exponent"}, {"233.678", "(-3)"},
                                   "Decimal No."}),
    [](const ::testing::TestParamInfo<SubTopicCase>& info) { return "SubTopic" + std::to_string(info.param.sub); });

TEST_F(BinaryArithmeticTest, TheNotesJoinThePlusMinusSign) {
    BinaryArithmetic& w = openSub(0);
    w.TheoryButton();
    EXPECT_TRUE(TheoryText1.startsWith(QStringLiteral("Decimal numbers use ") + QChar(0x00B1)));
    EXPECT_FALSE(TheoryText3.isEmpty());
    EXPECT_TRUE(TheoryText4.isEmpty());
    openSub(4).TheoryButton();
    EXPECT_EQ(TheoryText4, QStringLiteral("To see the carry digits try 8 and 25."));
}

// ---- Signed binary numbers -----------------------------------------------------------

TEST_F(BinaryArithmeticTest, SignAndMagnitudeOfTheDefault) {
    BinaryArithmetic& w = openSub(0);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Decimal Value = -56.125")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("(Negative Decimal Number)")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Integer part = 111000")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Fractional part = 0.001")));
    ASSERT_NE(textAt(*w.Picture1, 280, 175), nullptr);
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 280, 175)).text, QStringLiteral("1"));
    // The fraction row covers the integer row printed first.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("111000.001")));
}

// Each page opens with its boxes showing every digit of the value it works
// from: the figure the page writes is the box's own value.
TEST_F(BinaryArithmeticTest, BoxesOpenShowingTheValueThePageWorksFrom) {
    const struct {
        int subTopic;
        int box;
        const char* label;
        const char* worked;  // the page's text of the value it works from
    } cases[] = {{0, 0, "(-56.125)", "Decimal Value = -56.125"},
                 {1, 0, "(-56.125)", "Decimal Number = -56.125"},
                 {6, 0, "233.678", "Mantissa = 233.678"},
                 {6, 1, "(-3)", "Exponent = -3"}};
    for (const auto& c : cases) {
        BinaryArithmetic& w = openSub(c.subTopic);
        const QString label = w.InputLabel(c.box).text();
        EXPECT_EQ(label, QString::fromLatin1(c.label)) << c.subTopic;
        const QString worked = QString::fromLatin1(c.worked);
        EXPECT_TRUE(drew(*w.Picture1, worked)) << c.worked;
        EXPECT_TRUE(exactfigures::valueOf(label) == exactfigures::valueOf(worked.section(QStringLiteral(" = "), 1)))
            << label.toStdString() << " beside " << c.worked;
    }
}

TEST_F(BinaryArithmeticTest, SignAndMagnitudeOfSmallAndZeroValues) {
    BinaryArithmetic& w = openSub(0);
    enter(w, QStringLiteral("0.1"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Fractional part = 0.000110011001")));
    enter(w, QStringLiteral("0"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("(Positive Decimal Number)")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Integer part = 0")));
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("Fractional part")), 0);
}

// The binary fraction of a typed decimal worked by the test, by doubling the
// decimal's digits exactly: its first `places` bits, and whether it goes on
// past them.
struct BinaryFraction {
    QString bits;
    bool goesOn = false;
};
BinaryFraction binaryFractionOf(const QString& typed, int places) {
    std::int64_t numerator = 0, denominator = 1;
    for (const QChar c : typed.section(u'.', 1)) {
        numerator = numerator * 10 + c.digitValue();
        denominator *= 10;
    }
    BinaryFraction f;
    for (int i = 0; i < places && numerator != 0; ++i) {
        numerator *= 2;
        f.bits += numerator >= denominator ? u'1' : u'0';
        if (numerator >= denominator) numerator -= denominator;
    }
    f.goesOn = numerator != 0;
    return f;
}

struct CutCase {
    const char* name;
    int subTopic;
    const char* entry;
};

const CutCase CutCases[] = {
    {"PointOneSignAndMagnitude", 0, "0.1"},      {"PointOneOnesComplement", 1, "-0.1"},
    {"EndsInThreePlaces", 0, "-56.125"},          {"EndsInTwelvePlaces", 0, "0.000244140625"},
    {"EndsInThirteenPlaces", 1, "0.0001220703125"}, {"PointThreeOnesComplement", 1, "7.3"},
};

class FractionCut : public BinaryArithmeticTest, public ::testing::WithParamInterface<CutCase> {};

// A fraction cut at its twelve places says so, as the conversion pages do;
// one that ends within them does not.
TEST_P(FractionCut, TheCutFractionCarriesItsNote) {
    const CutCase& c = GetParam();
    BinaryArithmetic& w = openSub(c.subTopic);
    enter(w, QString::fromLatin1(c.entry));
    const BinaryFraction f = binaryFractionOf(QString::fromLatin1(c.entry), 12);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Fractional part = 0.") + f.bits)) << f.bits.toStdString();
    EXPECT_EQ(drew(*w.Picture1, QStringLiteral("The fraction is cut after %1 binary places.").arg(f.bits.size())),
              f.goesOn);
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("The fraction is cut")), f.goesOn ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Entries, FractionCut, ::testing::ValuesIn(CutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BinaryArithmeticTest, NumbersWhoseTextTakesExponentFormShowTheirTrueBinary) {
    BinaryArithmetic& w = openSub(0);
    // Beyond the bound: held to 9999999 with the limiter's message.
    platform::clearMsgBoxLog();
    enter(w, QStringLiteral("12345678"));
    EXPECT_EQ(messages(), 1u);
    EXPECT_DOUBLE_EQ(w.DecimalValue, 9999999);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Integer part = 100110001001011001111111")));
    // Every digit typed counts, up to the bound.
    enter(w, QStringLiteral("-1234567.5"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Integer part = 100101101011010000111")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Fractional part = 0.1")));
    // A tiny fraction: its own digits, cut at 12.
    enter(w, QStringLiteral("0.0009765625"));  // 2^-10
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Fractional part = 0.0000000001")));
}

TEST_F(BinaryArithmeticTest, OnesComplementRows) {
    BinaryArithmetic& w = openSub(1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("111000.001")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("000111.110")));
    enter(w, QStringLiteral("5"));
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("0101")), 2);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("(Positive Decimal Number)")));
    enter(w, QStringLiteral("0"));
    ASSERT_NE(textAt(*w.Picture1, 345, 150), nullptr);
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 345, 150)).text, QStringLiteral("0"));
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 345, 175)).text, QStringLiteral("0"));
}

TEST_F(BinaryArithmeticTest, TwosComplementWorkedRowByRow) {
    BinaryArithmetic& w = openSub(2);
    EXPECT_EQ(columnDigits(*w.Picture1, 350, 90), QStringLiteral("01010111"));
    EXPECT_EQ(columnDigits(*w.Picture1, 350, 110), QStringLiteral("10101000"));
    EXPECT_EQ(columnDigits(*w.Picture1, 350, 175), QStringLiteral("10101001"));
    EXPECT_EQ(columnDigits(*w.Picture1, 350, 255), QStringLiteral("10101001"));
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 265, 255)).text, QStringLiteral("1"));
    enter(w, QStringLiteral("87"));
    EXPECT_EQ(columnDigits(*w.Picture1, 350, 255), QStringLiteral("01010111"));
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("Add 1")));
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("Ignore sign bit")));
    platform::clearMsgBoxLog();
    enter(w, QStringLiteral("-300"));
    EXPECT_EQ(messages(), 1u);
    EXPECT_FLOAT_EQ(w.IntegerValue, -255);
}

// Every whole number from -255 to 255: the last row, read as a 9-bit twos
// complement number (sign bit first), is the number entered.
TEST_F(BinaryArithmeticTest, TwosComplementRowsAgreeWithArithmetic) {
    BinaryArithmetic& w = openSub(2);
    for (int v = -255; v <= 255; ++v) {
        w.IntegerValue = static_cast<float>(v);
        w.results();
        const QString sign = FOUND(textAt(*w.Picture1, 265, 255)).text;
        const QString digits = columnDigits(*w.Picture1, 350, 255);
        ASSERT_EQ(digits.size(), 8) << v;
        const int bits = (sign + digits).toInt(nullptr, 2);
        const int value = bits >= 256 ? bits - 512 : bits;
        EXPECT_EQ(value, v) << sign.toStdString() << digits.toStdString();
    }
}

// ---- BCD -----------------------------------------------------------------------------

TEST_F(BinaryArithmeticTest, BcdOfTheDefault) {
    BinaryArithmetic& w = openSub(3);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Decimal Number =  45679")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Binary Equivalent = 1011001001101111")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("BCD coded =  0100 0101 0110 0111 1001")));
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 60, 82)).text, QStringLiteral("(10000's)"));
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 445, 82)).text, QStringLiteral("(1's)"));
    platform::clearMsgBoxLog();
    enter(w, QStringLiteral("123456"));
    EXPECT_EQ(messages(), 1u);
    EXPECT_FLOAT_EQ(w.BcdValue, 99999);
    enter(w, QStringLiteral("7"));
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 60, 82)).text, QStringLiteral("(1's)"));
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 70, 120)).text, QStringLiteral("0111"));
    EXPECT_EQ(textAt(*w.Picture1, 160, 82), nullptr);
}

TEST_F(BinaryArithmeticTest, BcdGroupsAgreeWithTheDecimalDigits) {
    BinaryArithmetic& w = openSub(3);
    std::mt19937 random(90);
    for (int i = 0; i < 200; ++i) {
        const int v = static_cast<int>(random() % 100000);
        w.BcdValue = static_cast<float>(v);
        w.results();
        const QString digits = QString::number(v);
        QString expected;
        for (QChar d : digits) expected += u' ' + QString::number(d.digitValue(), 2).rightJustified(4, u'0');
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("BCD coded = ") + expected)) << v;
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Binary Equivalent = ") + QString::number(v, 2))) << v;
    }
}

// ---- Addition and subtraction --------------------------------------------------------

TEST_F(BinaryArithmeticTest, AdditionOfTheDefault) {
    BinaryArithmetic& w = openSub(4);
    EXPECT_EQ(columnDigits(*w.Picture1, 300, 125), QStringLiteral("11111011"));
    EXPECT_EQ(columnDigits(*w.Picture1, 300, 70), QStringLiteral("100101"));
    EXPECT_EQ(columnDigits(*w.Picture1, 300, 140), QStringLiteral("00100101"));
    EXPECT_EQ(columnDigits(*w.Picture1, 300, 170), QStringLiteral("100100000"));
    EXPECT_EQ(columnDigits(*w.Picture1, 290, 185), QStringLiteral("11111111"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("288")));
}

TEST_F(BinaryArithmeticTest, AdditionPutsTheLargerFirstAndHidesZeroCarries) {
    BinaryArithmetic& w = openSub(4);
    enter(w, QStringLiteral("8"), 0);
    enter(w, QStringLiteral("25"), 1);
    EXPECT_EQ(columnDigits(*w.Picture1, 300, 125), QStringLiteral("11001"));
    EXPECT_EQ(columnDigits(*w.Picture1, 300, 140), QStringLiteral("01000"));
    EXPECT_EQ(columnDigits(*w.Picture1, 300, 170), QStringLiteral("100001"));
    EXPECT_EQ(columnDigits(*w.Picture1, 290, 185), QStringLiteral("11000"));
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 282, 185)).colour, ColourFromCode(15));
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 282 - 36, 185)).colour, ColourFromCode(4));
}

TEST_F(BinaryArithmeticTest, OperandsAreHeldToTheirRanges) {
    BinaryArithmetic& w = openSub(4);
    platform::clearMsgBoxLog();
    enter(w, QStringLiteral("0"), 0);
    EXPECT_FLOAT_EQ(w.NumberA, 1);
    EXPECT_EQ(messages(), 1u);
    enter(w, QStringLiteral("5000"), 1);
    EXPECT_FLOAT_EQ(w.NumberB, 1000);
    EXPECT_EQ(messages(), 2u);
    // The subtraction works in 8 bits and holds its numbers to 1..255.
    BinaryArithmetic& s = openSub(5);
    platform::clearMsgBoxLog();
    enter(s, QStringLiteral("1000"), 0);
    EXPECT_FLOAT_EQ(s.NumberA, 255);
    EXPECT_EQ(messages(), 1u);
    enter(s, QStringLiteral("0"), 1);
    EXPECT_FLOAT_EQ(s.NumberB, 1);
}

TEST_F(BinaryArithmeticTest, SubtractionOfTheDefault) {
    BinaryArithmetic& w = openSub(5);
    EXPECT_EQ(columnDigits(*w.Picture1, 300, 135), QStringLiteral("11111011"));
    EXPECT_EQ(columnDigits(*w.Picture1, 300, 150), QStringLiteral("11011011"));
    EXPECT_EQ(columnDigits(*w.Picture1, 300, 175), QStringLiteral("111010110"));
    EXPECT_EQ(columnDigits(*w.Picture1, 291, 190, 8), QStringLiteral("11111 11"));
    EXPECT_EQ(columnDigits(*w.Picture1, 300, 225), QStringLiteral("11010110"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("=  214")));
    // The smaller first gives the same page.
    enter(w, QStringLiteral("37"), 0);
    enter(w, QStringLiteral("251"), 1);
    EXPECT_EQ(columnDigits(*w.Picture1, 300, 225), QStringLiteral("11010110"));
    // Equal numbers.
    enter(w, QStringLiteral("37"), 1);
    EXPECT_EQ(columnDigits(*w.Picture1, 300, 175), QStringLiteral("100000000"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("=  0")));
}

TEST_F(BinaryArithmeticTest, SubtractionOfAThousandIsHeldTo255) {
    BinaryArithmetic& w = openSub(5);
    enter(w, QStringLiteral("1000"), 0);
    enter(w, QStringLiteral("1"), 1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Decimal Subtraction   255 -  1")));
    EXPECT_EQ(columnDigits(*w.Picture1, 300, 225), QStringLiteral("11111110"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("=  254")));
}

// Pairs across the allowed ranges: the sum row read in binary is a + b, and the
// discard row of the subtraction is the difference.
TEST_F(BinaryArithmeticTest, AdditionAndSubtractionAgreeWithArithmetic) {
    std::mt19937 random(4);
    BinaryArithmetic& add = openSub(4);
    for (int i = 0; i < 300; ++i) {
        const int a = 1 + static_cast<int>(random() % 1000), b = 1 + static_cast<int>(random() % 1000);
        add.NumberA = static_cast<float>(a);
        add.NumberB = static_cast<float>(b);
        add.results();
        EXPECT_EQ(columnDigits(*add.Picture1, 300, 170).toInt(nullptr, 2), a + b) << a << " + " << b;
    }
    BinaryArithmetic& sub = openSub(5);
    for (int a = 1; a <= 255; a += 2) {
        for (int b = 1; b <= 255; b += 17) {
            sub.NumberA = static_cast<float>(a);
            sub.NumberB = static_cast<float>(b);
            sub.results();
            EXPECT_EQ(columnDigits(*sub.Picture1, 300, 225).toInt(nullptr, 2), std::abs(a - b)) << a << " - " << b;
        }
    }
}

TEST_F(BinaryArithmeticTest, ARedrawKeepsTheEnteredValues) {
    BinaryArithmetic& w = openSub(4);
    enter(w, QStringLiteral("8"), 0);
    RunToolbarCommand(1);
    w.results();
    EXPECT_FLOAT_EQ(w.NumberA, 8);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("8"));
    // Choosing a sub-topic restores the defaults.
    EXPECT_FLOAT_EQ(openSub(5).NumberA, 251);
}


// ---- Floating point ------------------------------------------------------------------

class FloatingPointTest : public BinaryArithmeticTest {
protected:
    // The sign bit and nine fraction digits, then the exponent's sign and five digits, of the register at row y.
    static QString registerAt(const platform::PictureBox& box, int y) {
        auto digit = [&](int x) {
            const DrawItem* item = textAt(box, x, y);
            return item ? item->text : QStringLiteral("_");
        };
        QString r = digit(126) + u' ';
        for (int i = 0; i < 9; ++i) r += digit(148 + 20 * i);
        r += u' ' + digit(326) + u' ';
        for (int i = 0; i < 5; ++i) r += digit(348 + 20 * i);
        return r;
    }
    // The note that says the first (unnormalised) or the normalised register
    // cuts the number: 0 none, 1 cut, 2 cut before the number's first 1.
    static int cutNotesAt(const platform::PictureBox& box, int row) {
        const DrawItem* note = nullptr;
        for (const DrawItem* t : box.drawnTexts())
            if (t->text.startsWith(row == 1 ? QStringLiteral("Unnormalised, the fraction") : QStringLiteral("The fraction is cut")))
                note = t;
        if (!note) return 0;
        const QString first = QStringLiteral("Unnormalised, the fraction is cut after 9 binary places");
        if (row == 1 && note->text == first + u'.') return 1;
        if (row == 1 && note->text == first + QStringLiteral(", before its first 1.")) return 2;
        if (row == 2 && note->text == QStringLiteral("The fraction is cut after 9 binary places.")) return 1;
        return -1;
    }
};

// The number's own cases: where the unnormalised register's nine binary
// places cut it (the default 0.233678 is held as 0.001110111 = 0.232421875,
// and normalised as 0.111011100 x 2^-2, the same value), where the
// unnormalised register holds no 1 at all (0.0005, and then nothing is left
// to normalise), where both hold it whole (0.375), and -2^31, whose
// normalised exponent 011111 fits although the unnormalised one (32) does
// not: there the normalised row says what it cuts (-2147483649 is held as
// -2^31).
struct RegisterCutCase {
    const char* name;
    const char* mantissa;
    const char* exponent;
    int firstNote;       // 0 none, 1 cut, 2 cut before its first 1
    int normalisedNote;  // 0 none, 1 cut
    const char* normalised;
    const char* message;  // the message on the page, if any
};

class FloatingPointCuts : public FloatingPointTest, public ::testing::WithParamInterface<RegisterCutCase> {};

TEST_P(FloatingPointCuts, EachRowSaysWhatItCuts) {
    const RegisterCutCase& c = GetParam();
    BinaryArithmetic& w = openSub(6);
    enter(w, QString::fromLatin1(c.mantissa), 0);
    enter(w, QString::fromLatin1(c.exponent), 1);
    EXPECT_EQ(cutNotesAt(*w.Picture1, 1), c.firstNote);
    EXPECT_EQ(cutNotesAt(*w.Picture1, 2), c.normalisedNote);
    EXPECT_EQ(registerAt(*w.Picture1, 293), QString::fromLatin1(c.normalised));
    const QString message = QString::fromUtf8(c.message);
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("The exponent of this number does not fit")) +
                  countStartingWith(*w.Picture1, QStringLiteral("Unnormalised, the exponent")),
              message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) { EXPECT_TRUE(drew(*w.Picture1, message)); }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FloatingPointCuts,
    ::testing::Values(RegisterCutCase{"TheDefault", "233.678", "-3", 1, 0, "0 111011100 1 11110", ""},
                      RegisterCutCase{"NoOneInTheFirstRow", "0.5", "-3", 2, 0, "0 000000000 0 00000", ""},
                      RegisterCutCase{"HeldWhole", "0.375", "0", 0, 0, "0 110000000 1 11111", ""},
                      RegisterCutCase{"MinusTwoToThe31", "-2.147483648", "9", 0, 0, "1 000000000 0 11111",
                              "Unnormalised, the exponent of this number does not fit in 6 bits (-32 to 31)."},
                      RegisterCutCase{"JustPastMinusTwoToThe31", "-2.147483649", "9", 0, 1, "1 000000000 0 11111",
                              "Unnormalised, the exponent of this number does not fit in 6 bits (-32 to 31)."},
                      RegisterCutCase{"TwoToThe31", "2.147483648", "9", 0, 0, "_ _________ _ _____",
                              "The exponent of this number does not fit in 6 bits (-32 to 31)."}),
    [](const ::testing::TestParamInfo<RegisterCutCase>& info) { return std::string(info.param.name); });

TEST_F(FloatingPointTest, TheDecimalFormsOfTheNumber) {
    BinaryArithmetic& w = openSub(6);
    enter(w, QStringLiteral("9"), 1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Mantissa = 233.678")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Exponent = 9")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Ordinary form = 233678000000")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Decimal floating point mantissa = 0.233678")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral(", exponent = 12")));
    // 233.678 x 10^9 is about 2^38: its exponent does not fit in 6 bits.
    EXPECT_EQ(registerAt(*w.Picture1, 193), QStringLiteral("_ _________ _ _____"));
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("The exponent of this number does not fit")), 1);
}

TEST_F(FloatingPointTest, TheDefaultNumberShowsANormalisingShift) {
    BinaryArithmetic& w = openSub(6);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Ordinary form = 0.233678")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral(", exponent = 0")));
    // 0.233678 = 0.001110111... x 2^0, shifted two places: 0.111011100 x 2^-2.
    EXPECT_EQ(registerAt(*w.Picture1, 193), QStringLiteral("0 001110111 0 00000"));
    EXPECT_EQ(registerAt(*w.Picture1, 293), QStringLiteral("0 111011100 1 11110"));
}

struct RegisterCase {
    const char* name;
    const char* mantissa;
    const char* exponent;
    const char* first;
    const char* normalised;
};

class FloatingPointRegisters : public FloatingPointTest, public ::testing::WithParamInterface<RegisterCase> {};

TEST_P(FloatingPointRegisters, ShowTheNumberInBinary) {
    const RegisterCase& c = GetParam();
    BinaryArithmetic& w = openSub(6);
    enter(w, QString::fromLatin1(c.mantissa), 0);
    enter(w, QString::fromLatin1(c.exponent), 1);
    EXPECT_EQ(registerAt(*w.Picture1, 193), QString::fromLatin1(c.first));
    EXPECT_EQ(registerAt(*w.Picture1, 293), QString::fromLatin1(c.normalised));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FloatingPointRegisters,
    ::testing::Values(RegisterCase{"Half", "0.5", "0", "0 100000000 0 00000", "0 100000000 0 00000"},
                      RegisterCase{"FiveHundredths", "0.05", "0", "0 000011001 0 00000", "0 110010000 1 11100"},
                      RegisterCase{"Zero", "0", "0", "0 000000000 0 00000", "0 000000000 0 00000"},
                      RegisterCase{"Three", "3", "0", "0 110000000 0 00010", "0 110000000 0 00010"},
                      RegisterCase{"MinusThree", "-3", "0", "1 010000000 0 00010", "1 010000000 0 00010"},
                      RegisterCase{"MinusHalf", "-0.5", "0", "1 100000000 0 00000", "1 000000000 1 11111"},
                      RegisterCase{"MinusTiny", "-0.0001", "0", "0 000000000 0 00000", "0 000000000 0 00000"},
                      // Negative numbers a little past a power of two: cut, they are
                      // the power itself, and normalise to 1.000000000.
                      RegisterCase{"JustPastMinus512", "-513", "0", "1 100000000 0 01010", "1 000000000 0 01001"},
                      RegisterCase{"JustPastMinus1024", "-1.025", "3", "1 100000000 0 01011", "1 000000000 0 01010"},
                      RegisterCase{"JustPastMinusHalf", "-0.5001", "0", "1 100000000 0 00000", "1 000000000 1 11111"},
                      RegisterCase{"JustPastMinusOne", "-1.0001", "0", "1 100000000 0 00001", "1 000000000 0 00000"},
                      RegisterCase{"JustPastMinusTwo", "-2.001", "0", "1 100000000 0 00010", "1 000000000 0 00001"},
                      RegisterCase{"TooLarge", "3", "10", "_ _________ _ _____", "_ _________ _ _____"}),
    [](const ::testing::TestParamInfo<RegisterCase>& info) { return std::string(info.param.name); });

// For a spread of mantissas and exponents the unnormalised register holds
// the number to within the last of its nine fraction digits, and the normalised
// one the same value with a fraction that begins 0.1 (positive) or 1.0
// (negative).
TEST_F(FloatingPointTest, RegistersHoldTheNumber) {
    const double mantissas[] = {233.678, -233.678, 0.05, -0.05, 1, -1, 0.999, 7.25, -7.25, 123456, 0.0003, -0.75};
    for (double mantissa : mantissas) {
        for (int exponent = -12; exponent <= 12; ++exponent) {
            const double v = mantissa * std::pow(10.0, exponent);
            const auto r = BinaryArithmetic::convertedRegister(ExactDecimal::of(mantissa).shifted(exponent));
            EXPECT_LE(std::fabs(r.value() - v), std::ldexp(1.0, r.exponent - 9)) << mantissa << "e" << exponent;
            const auto n = BinaryArithmetic::normalisedRegister(r);
            EXPECT_EQ(n.value(), r.value()) << mantissa << "e" << exponent;
            if (n.mantissa != 0) { EXPECT_NE(n.mantissaSign, n.fraction.left(1)) << mantissa << "e" << exponent; }
        }
    }
}

TEST_F(FloatingPointTest, TheExponentIsHeldToTwelve) {
    BinaryArithmetic& w = openSub(6);
    platform::clearMsgBoxLog();
    enter(w, QStringLiteral("-20"), 1);
    EXPECT_EQ(messages(), 1u);
    EXPECT_FLOAT_EQ(w.ExponentValue, -12);
    enter(w, QStringLiteral("0.000001"), 0);
    EXPECT_DOUBLE_EQ(w.MantissaValue, 0.000001);
    // 10^-18 has no 1 in the first nine binary places: the unnormalised
    // register holds 0, and so does the normalised one.
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("The exponent of this number does not fit")), 0);
    EXPECT_EQ(cutNotesAt(*w.Picture1, 1), 2);
    EXPECT_EQ(registerAt(*w.Picture1, 293), QStringLiteral("0 000000000 0 00000"));
}

// The ordinary form is the number written out in full: the mantissa's typed
// digits with the point moved by the exponent, never in exponent form; the
// decimal floating point mantissa is the same digits moved below 1.
struct OrdinaryCase {
    const char* name;
    const char* mantissa;
    int exponent;
};

// The typed digits with the point moved `shift` places right (left when
// negative): zeros fill the places the move opens, none stand at either end.
QString movedPoint(const QString& typed, int shift) {
    const bool negative = typed.startsWith(u'-');
    QString digits = negative ? typed.mid(1) : typed;
    qsizetype point = digits.indexOf(u'.');
    if (point < 0) point = digits.size();
    digits.remove(u'.');
    qsizetype at = point + shift;
    if (at <= 0) {
        digits = QString(1 - at, u'0') + digits;
        at = 1;
    }
    if (at > digits.size()) digits += QString(at - digits.size(), u'0');
    QString whole = digits.left(at), fraction = digits.mid(at);
    while (whole.size() > 1 && whole.startsWith(u'0')) whole.remove(0, 1);
    while (fraction.endsWith(u'0')) fraction.chop(1);
    return (negative ? QStringLiteral("-") : QString()) + whole + (fraction.isEmpty() ? QString() : u'.' + fraction);
}

class OrdinaryForm : public FloatingPointTest, public ::testing::WithParamInterface<OrdinaryCase> {};

TEST_P(OrdinaryForm, IsTheNumberWrittenOutInFull) {
    const OrdinaryCase& c = GetParam();
    BinaryArithmetic& w = openSub(6);
    enter(w, QString::fromLatin1(c.mantissa), 0);
    enter(w, QString::number(c.exponent), 1);
    const QString typed = QString::fromLatin1(c.mantissa);
    const QString ordinary = movedPoint(typed, c.exponent);
    // The mantissa normalised to 0.1 or more and below 1: moved left by its
    // whole digits, or right past the zeros after its point (0 stays 0).
    const QString whole = movedPoint(typed, 0).remove(u'-').section(u'.', 0, 0);
    const QString fraction = movedPoint(typed, 0).section(u'.', 1);
    int moved = static_cast<int>(whole.size());
    if (whole == QStringLiteral("0")) {
        moved = 0;
        while (moved < fraction.size() && fraction[moved] == u'0') ++moved;
        moved = fraction.isEmpty() ? 0 : -moved;
    }
    const QString below = movedPoint(typed, -moved);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Mantissa = ") + movedPoint(typed, 0)));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Ordinary form = ") + ordinary)) << ordinary.toStdString();
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Decimal floating point mantissa = ") + below)) << below.toStdString();
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral(", exponent = ") + QString::number(c.exponent + moved)));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= ") + ordinary));  // the check
    // Standard form: one digit of 1 to 9 before the point, the power of ten
    // taking the places the digits move (0 stays 0 at the exponent typed).
    const QString digits = QString(typed).remove(u'-').remove(u'.');
    const qsizetype first = std::find_if(digits.begin(), digits.end(), [](QChar d) { return d != u'0'; }) - digits.begin();
    const qsizetype pointAt = QString(typed).remove(u'-').indexOf(u'.') < 0 ? QString(typed).remove(u'-').size()
                                                                             : QString(typed).remove(u'-').indexOf(u'.');
    const int power = first == digits.size() ? 0 : static_cast<int>(pointAt - first - 1);
    const QString standard = movedPoint(typed, -power);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Standard form = ") + standard + QStringLiteral(" × 10\u200A")))
        << standard.toStdString();
    EXPECT_TRUE(drew(*w.Picture1, QString::number(c.exponent + power))) << c.exponent + power;
    for (const QString& t : texts(*w.Picture1)) EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("\\dE[-+]\\d")))) << t.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Entries, OrdinaryForm,
    ::testing::Values(OrdinaryCase{"SmallestExponent", "143.299", -12}, OrdinaryCase{"LargeNumber", "507004", 10},
                      OrdinaryCase{"SmallestOfAll", "0.0000000000001", -12}, OrdinaryCase{"LargestOfAll", "999999", 12},
                      OrdinaryCase{"NegativeAtNoExponent", "-1.5", 0}, OrdinaryCase{"HalfToWhole", "0.5", 3},
                      OrdinaryCase{"FifteenCharacters", "12345.678901234", -7}, OrdinaryCase{"PointInsideTheDigits", "123456.5", -2},
                      OrdinaryCase{"NegativeTiny", "-0.00072", -9}, OrdinaryCase{"One", "1", 0},
                      OrdinaryCase{"Zero", "0", 5}, OrdinaryCase{"TenExactly", "10", -1},
                      OrdinaryCase{"BelowATenth", "0.001953125", 0}, OrdinaryCase{"JustBelowATenth", "0.0999", 4},
                      OrdinaryCase{"ATenth", "0.1", 0}, OrdinaryCase{"NegativeBelowATenth", "-0.05", -2}),
    [](const ::testing::TestParamInfo<OrdinaryCase>& info) { return std::string(info.param.name); });

// ---- Every state worked in exact fractions ------------------------------------------

using exactnumber::Fraction;
using exactnumber::Whole;

Fraction powerOfTwo(int n) {
    Whole p(1);
    for (int i = 0; i < std::abs(n); ++i) p = p * Whole(2);
    return n >= 0 ? Fraction(p) : Fraction(1) / Fraction(p);
}

// A register row as drawn ("1 000000000 0 01001"): its ten mantissa bits
// (the sign bit first) and its exponent, and the value they hold: the
// mantissa in fractional twos complement (-1 for the sign bit, 2^-i for
// fraction digit i) times 2 to the exponent, a six-bit twos complement.
struct ShownRegister {
    QString bits;
    int exponent = 0;
    Fraction value;
};

std::optional<ShownRegister> shownRegister(QString row) {
    row.remove(u' ');
    if (row.size() != 16 || row.contains(u'_')) return std::nullopt;
    ShownRegister r;
    r.bits = row.left(10);
    Fraction mantissa = r.bits[0] == u'1' ? Fraction::whole(-1) : Fraction();
    for (int i = 1; i < 10; ++i)
        if (r.bits[i] == u'1') mantissa = mantissa + powerOfTwo(-i);
    r.exponent = row.mid(10).toInt(nullptr, 2);
    if (r.exponent >= 32) r.exponent -= 64;
    r.value = mantissa * powerOfTwo(r.exponent);
    return r;
}

QString registerText(const QString& bits, int exponent) {
    const QString e = QString::number(exponent & 63, 2).rightJustified(6, u'0');
    return bits.left(1) + u' ' + bits.mid(1) + u' ' + e.left(1) + u' ' + e.mid(1);
}

class FloatingPointStates : public FloatingPointTest {
protected:
    // Types the mantissa (with its sign) and the exponent, and checks both
    // registers against the number m x 10^e worked here: the unnormalised
    // register holds its first nine binary places at exponent 0 (below 1)
    // or at the count of binary digits of its whole part, cut, in twos
    // complement when negative; normalising shifts those ten bits to the
    // left until the top two differ, zeros coming in at the right, and
    // lowers the exponent by one a place. The normalised row holds the
    // value of the unnormalised one; an exponent six bits cannot hold
    // leaves its row empty and says so. Returns whether the normalised
    // exponent fits.
    bool checkState(BinaryArithmetic& w, const std::string& mantissa, int e) {
        enter(w, QString::fromStdString(mantissa), 0);
        if (w.ExponentValue != e) enter(w, QString::number(e), 1);
        const std::string trace = mantissa + " x 10^" + std::to_string(e);
        const bool minus = mantissa.front() == '-';
        const Fraction v = Fraction::decimal(minus ? mantissa.substr(1) : mantissa, e);
        int E0 = 0;
        while (v >= powerOfTwo(E0)) ++E0;
        const long long count = std::stoll((v * powerOfTwo(9 - E0)).truncated().toString());
        const bool cut = !(Fraction::whole(count) * powerOfTwo(E0 - 9) == v);
        const long long code = minus && count != 0 ? 1024 - count : count;
        const QString bits = QString::number(code, 2).rightJustified(10, u'0');
        const Fraction held = Fraction::whole(minus ? -count : count) * powerOfTwo(E0 - 9);
        // The shift: up to the first bit that differs from the sign bit.
        int shift = 0;
        if (count != 0)
            while (bits[shift + 1] == bits[0]) ++shift;
        const QString normalisedBits = bits.mid(shift) + QString(shift, u'0');
        const int E1 = E0 - shift;
        const auto fits = [](int exponent) { return exponent >= -32 && exponent <= 31; };
        const platform::PictureBox& box = *w.Picture1;

        EXPECT_EQ(countStartingWith(box, QStringLiteral("The exponent of this number does not fit in 6 bits")), fits(E1) ? 0 : 1)
            << trace;
        if (!fits(E1)) {
            EXPECT_EQ(registerAt(box, 193), QStringLiteral("_ _________ _ _____")) << trace;
            EXPECT_EQ(registerAt(box, 293), QStringLiteral("_ _________ _ _____")) << trace;
            return false;
        }
        EXPECT_EQ(countStartingWith(box, QStringLiteral("Unnormalised, the exponent of this number does not fit")),
                  fits(E0) ? 0 : 1)
            << trace;
        const std::optional<ShownRegister> normalised = shownRegister(registerAt(box, 293));
        EXPECT_TRUE(normalised.has_value()) << trace;
        if (!normalised) return true;
        EXPECT_EQ(registerAt(box, 293), registerText(normalisedBits, E1)) << trace;
        // Normalising changes no value: the normalised row holds the cut number.
        EXPECT_EQ(normalised->value, held) << trace << ": " << registerAt(box, 293).toStdString();
        // Its top two bits differ (zero stays zero at exponent 0).
        if (count != 0) {
            EXPECT_NE(normalised->bits[0], normalised->bits[1]) << trace;
        } else {
            EXPECT_EQ(registerAt(box, 293), QStringLiteral("0 000000000 0 00000")) << trace;
        }
        if (fits(E0)) {
            EXPECT_EQ(registerAt(box, 193), registerText(bits, E0)) << trace;
            const std::optional<ShownRegister> first = shownRegister(registerAt(box, 193));
            EXPECT_TRUE(first.has_value()) << trace;
            if (first) {
                EXPECT_EQ(first->value, normalised->value) << trace;
                // The exponent is lowered by the places the bits moved.
                int moved = 0;
                while (moved < 10 && first->bits.mid(moved) + QString(moved, u'0') != normalised->bits) ++moved;
                EXPECT_LT(moved, 10) << trace;
                EXPECT_EQ(normalised->exponent, first->exponent - moved) << trace;
            }
        } else {
            EXPECT_EQ(registerAt(box, 193), QStringLiteral("_ _________ _ _____")) << trace;
        }
        // What the nine places cut is said once: above the rows, or beside
        // the normalised heading where the unnormalised row is empty.
        EXPECT_EQ(cutNotesAt(box, 1), fits(E0) && cut ? (count == 0 ? 2 : 1) : 0) << trace;
        EXPECT_EQ(cutNotesAt(box, 2), !fits(E0) && cut ? 1 : 0) << trace;
        return true;
    }
};

// A 12 x 10 grid of mantissas and exponents at both signs. The decimal
// mantissa is normalised as well: from 0.1 to below 1, and with its exponent
// the number itself.
TEST_F(FloatingPointStates, AGridOfNumbersIsNormalisedOrSaysItsExponentDoesNotFit) {
    const char* mantissas[] = {"0.5", "999999", "1", "233.678", "0.001953125", "0.05", "7.25", "0.1", "123456", "0.0003", "0.999", "3"};
    const int exponents[] = {-12, -9, -6, -3, -1, 0, 1, 3, 9, 12};
    BinaryArithmetic& w = openSub(6);
    int outOfRange = 0, states = 0;
    for (const char* magnitude : mantissas) {
        for (const std::string sign : {"", "-"}) {
            const std::string mantissa = sign + magnitude;
            for (int e : exponents) {
                ++states;
                if (!checkState(w, mantissa, e)) ++outOfRange;
                const std::string trace = mantissa + " x 10^" + std::to_string(e);
                const DrawItem* decimal = nullptr;
                for (const DrawItem* t : w.Picture1->drawnTexts())
                    if (t->text.startsWith(QStringLiteral("Decimal floating point mantissa = "))) decimal = t;
                const DrawItem* exponent = nullptr;
                for (const DrawItem* t : w.Picture1->drawnTexts())
                    if (t->text.startsWith(QStringLiteral(", exponent = "))) exponent = t;
                ASSERT_TRUE(decimal && exponent) << trace;
                QString shown = decimal->text.mid(34);
                EXPECT_EQ(shown.startsWith(u'-'), !sign.empty()) << trace;
                shown.remove(u'-');
                const Fraction m = Fraction::decimal(shown.toStdString());
                EXPECT_TRUE(m >= Fraction::of(1, 10) && m < Fraction(1)) << decimal->text.toStdString();
                EXPECT_EQ(m * Fraction::decimal("1", exponent->text.mid(13).toInt()), Fraction::decimal(magnitude, e)) << trace;
            }
        }
    }
    // The grid holds states of both kinds.
    EXPECT_GT(outOfRange, 0);
    EXPECT_LT(outOfRange, states);
}

// The number in standard form: its digits with one figure of 1 to 9 before
// the point, and the power of ten.
std::pair<std::string, int> standardForm(const Fraction& v) {
    int n = 0;
    while (v >= Fraction::decimal("1", n + 1)) ++n;
    while (v < Fraction::decimal("1", n)) --n;
    std::string digits = (v / Fraction::decimal("1", n)).toDecimal(24);
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
    return {digits, n};
}

// Every power of two from 2^-12 to 2^31 at both signs, and numbers a little
// above and below each (by a unit in the fourth and in the seventh figure),
// typed in standard form. Negative numbers a little past a power of two are
// cut to the power itself, which normalises to 1.000000000 at one exponent
// less; -2^31 fits once normalised.
TEST_F(FloatingPointStates, PowersOfTwoAndTheirNeighboursKeepTheirValueWhenNormalised) {
    BinaryArithmetic& w = openSub(6);
    int held = 0;
    for (int k = -12; k <= 31; ++k) {
        const Fraction power = powerOfTwo(k);
        const int n = standardForm(power).second;
        const Fraction fourth = Fraction::decimal("1", n - 3), seventh = Fraction::decimal("1", n - 6);
        for (const Fraction& v : {power, power + fourth, power - fourth, power + seventh, power - seventh}) {
            const auto [digits, exponent] = standardForm(v);
            ASSERT_LE(digits.size(), 14u) << digits;
            for (const std::string sign : {"", "-"})
                if (checkState(w, sign + digits, exponent)) ++held;
            if (HasFailure()) return;
        }
    }
    // Only the positive numbers from 2^31 have no room in six bits.
    EXPECT_EQ(held, 44 * 5 * 2 - 3);
}

struct MantissaCase {
    const char* name;
    const char* typed;
    double kept;
    const char* label;
    bool limited;
};

class FloatingPointMantissa : public FloatingPointTest, public ::testing::WithParamInterface<MantissaCase> {};

// The mantissa keeps to six whole digits, which its label and the decimal
// forms show in full; a longer one is held there with the limiter's message.
TEST_P(FloatingPointMantissa, IsHeldToSixWholeDigits) {
    const MantissaCase& c = GetParam();
    BinaryArithmetic& w = openSub(6);
    platform::clearMsgBoxLog();
    enter(w, QString::fromLatin1(c.typed), 0);
    EXPECT_EQ(messages(), c.limited ? 1u : 0u);
    EXPECT_DOUBLE_EQ(w.MantissaValue, c.kept);
    EXPECT_EQ(w.InputLabel(0).text(), QString::fromLatin1(c.label));
    // Standard form at the default exponent of -3: the mantissa in thousandths.
    const double ordinary = c.kept / 1000;
    const QString shown = QString::number(std::fabs(ordinary), 'g', 12);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Mantissa = ") + (c.kept < 0 ? QStringLiteral("-") : QString()) +
                                      QString::number(std::fabs(c.kept), 'g', 12)));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Ordinary form = ") + (c.kept < 0 ? QStringLiteral("-") : QString()) + shown));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, FloatingPointMantissa,
    ::testing::Values(MantissaCase{"SixDigits", "999999", 999999, "999999", false},
                      MantissaCase{"FifteenDigits", "999999999999999", 999999, "999999", true},
                      MantissaCase{"JustPast", "1000000", 999999, "999999", true},
                      MantissaCase{"MostNegative", "-99999999999999", -999999, "(-999999)", true},
                      MantissaCase{"WithFraction", "123456.5", 123456.5, "123456.5", false}),
    [](const ::testing::TestParamInfo<MantissaCase>& info) { return std::string(info.param.name); });

}  // namespace
