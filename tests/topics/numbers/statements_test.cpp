// What the number pages state, read from the page as drawn: a binary
// fraction that goes on past the bits shown is said to be cut.
#include "numbersfixture.h"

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

}  // namespace statements_test
