// What the number pages state, read from the page as drawn: a binary
// fraction that goes on past the bits shown is said to be cut.
#include "numbersfixture.h"

#include "shell/shellstate.h"

#include <cmath>
#include <cstdint>
#include <string>

using namespace tavimo;

namespace statements_test {

struct FractionCase {
    const char* name;
    const char* typed;
    std::int64_t hundredths;  // the fraction the page works, rounded half away to two places
};

class DecimalToBinaryFraction : public numberstest::NumbersTest, public ::testing::WithParamInterface<FractionCase> {};

// The fraction's bits shown after the point are its binary, cut and never
// rounded; where doubling has not reached 0 after the last of them, the page
// says the fraction is cut after that many places.
TEST_P(DecimalToBinaryFraction, BitsShownAndTheCutSaidWhereTheFractionGoesOn) {
    const FractionCase& c = GetParam();
    TopicWindow& w = *open(70);
    enter(w, QString::fromLatin1(c.typed), 0);
    QString bits;
    for (const QString& t : texts(*w.Picture1))
        if (t.size() > 1 && t.startsWith(u'.') && t.mid(1).count(u'0') + t.mid(1).count(u'1') == t.size() - 1)
            bits = t.mid(1);
    std::int64_t f = c.hundredths;
    QString expected;
    for (qsizetype i = 0; i < bits.size() && f != 0; ++i) {
        f *= 2;
        expected += f >= 100 ? u'1' : u'0';
        f %= 100;
    }
    EXPECT_EQ(bits, expected);
    const QString note = QStringLiteral("The fraction is cut after %1 binary places.").arg(bits.size());
    EXPECT_EQ(drew(*w.Picture1, note), f != 0) << note.toStdString();
    for (const QString& t : texts(*w.Picture1)) {
        if (t.startsWith(QStringLiteral("The fraction is cut"))) {
            EXPECT_EQ(t, note);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, DecimalToBinaryFraction,
                         ::testing::Values(FractionCase{"ManyDecimals", "555.55555", 56},
                                           FractionCase{"OneTenth", "0.1", 10},
                                           FractionCase{"HalfUp", "2.675", 68},
                                           FractionCase{"Default", "25.48", 48},
                                           FractionCase{"Quarter", "7.25", 25},
                                           FractionCase{"Half", "3.5", 50}),
                         [](const auto& info) { return std::string(info.param.name); });

// Normalising, as the note says it: the mantissa shifts left until its first
// fraction bit differs from its sign bit, stripping the leading copies of
// the sign (zeros of a positive mantissa, ones of a negative one in 2's
// complement), and the exponent falls by the places shifted. Read from the
// two register rows the page draws and from the note's sentence.
struct NormalisingCase {
    const char* name;
    const char* mantissa;
    int shifts;                // leading copies of the sign, worked by hand
    const char* strippedWords; // how the note names them
};

class FloatingPointNormalising : public numberstest::NumbersTest, public ::testing::WithParamInterface<NormalisingCase> {};

// The register row drawn at page row y (offset 60, scale 1.28): the mantissa
// sign and nine fraction digits, and the exponent sign and five digits.
QString registerRow(const platform::PictureBox& box, int y) {
    const auto digitAt = [&](int x) {
        for (const platform::DrawItem* t : box.drawnTexts())
            if (std::abs(t->p1.x() - (x + 60)) < 0.5 && std::abs(t->p1.y() - std::nearbyint(y * 1.28)) < 0.5) return t->text;
        return QStringLiteral("_");
    };
    QString row = digitAt(126);
    for (int i = 0; i < 9; ++i) row += digitAt(148 + 20 * i);
    row += digitAt(326);
    for (int i = 0; i < 5; ++i) row += digitAt(348 + 20 * i);
    return row;
}

// A 6-bit 2's complement exponent row read as a number.
int exponentOf(const QString& row) {
    const int bits = row.mid(10, 6).toInt(nullptr, 2);
    return bits >= 32 ? bits - 64 : bits;
}

TEST_P(FloatingPointNormalising, TheNoteSaysWhatTheRowsStrip) {
    const NormalisingCase& c = GetParam();
    TopicWindow& w = *open(83);
    enter(w, QString::fromLatin1(c.mantissa), 0);
    enter(w, QStringLiteral("0"), 1);
    const QString first = registerRow(*w.Picture1, 193), normalised = registerRow(*w.Picture1, 293);
    ASSERT_FALSE(first.contains(u'_')) << first.toStdString();
    ASSERT_FALSE(normalised.contains(u'_')) << normalised.toStdString();
    const QChar sign = first[0];
    int k = 0;
    while (k < 9 && first[1 + k] == sign) ++k;
    EXPECT_EQ(k, c.shifts) << first.toStdString();
    // The same sign; the fraction shifted left k places, zeros coming in;
    // the exponent k lower.
    EXPECT_EQ(normalised[0], sign);
    EXPECT_EQ(normalised.mid(1, 9), first.mid(1 + k, 9 - k) + QString(k, u'0'));
    EXPECT_NE(normalised[1], sign);
    EXPECT_EQ(exponentOf(normalised), exponentOf(first) - k);

    w.TheoryButton();
    const QString note = TheoryText3;
    EXPECT_TRUE(note.contains(QStringLiteral("until its first fraction bit differs from its sign bit"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("lowers the exponent by the number of places shifted")));
    EXPECT_TRUE(note.contains(QString::fromLatin1(c.strippedWords))) << c.strippedWords;
}

INSTANTIATE_TEST_SUITE_P(
    Signs, FloatingPointNormalising,
    // 0.05 = 0.000011001... in binary: four leading zeros; -0.05 in 2's
    // complement is 1.111100111: four leading ones.
    ::testing::Values(NormalisingCase{"Positive", "0.05", 4, "strips the leading zeros of a positive mantissa"},
                      NormalisingCase{"Negative", "-0.05", 4,
                                      "the leading ones of a negative mantissa in 2's complement"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace statements_test
