// A program that prints a sum of two amounts and the same sum through
// FormatNumber, FormatCurrency or FormatPercent shows the rounding of the
// figures it prints, halves away from zero: "-26.65" and "-26.7". The
// amounts are typed into the program's input boxes as a student types them;
// each expected text is worked from the double's own decimal
// (tests/common/halfsums.h).
#include "platform/services.h"
#include "programming/programming.h"
#include "tests/common/halfsums.h"
#include "tests/programming/programmingtest.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tavimo;

namespace formattedhalves_test {

using halfsums::HalfSum;

void PrintTo(const HalfSum& c, std::ostream* os) { *os << c.name; }

struct Formatted : ::testing::Test, programmingtest::AnsweredWindow, ::testing::WithParamInterface<HalfSum> {
    void SetUp() override { openAnswered(); }
    void TearDown() override { programmingtest::leaveWithoutSaving(); }
};

TEST_P(Formatted, AgreesWithThePrintedSum) {
    const HalfSum& c = GetParam();
    const double value = halfsums::valueOf(c);
    const QString printed = doubledecimal::written(doubledecimal::roundedTo15(doubledecimal::exactOf(value)));
    const QString expected = halfsums::formatted(value, QString::fromLatin1(c.function), c.places);
    const QString both = halfsums::expressionOf(c, QStringLiteral("A"), QStringLiteral("B"));
    const QString call = QStringLiteral("%1(%2, %3)").arg(QString::fromLatin1(c.function)).arg(both).arg(c.places);
    const QString literals =
        halfsums::expressionOf(c, QString::fromLatin1(c.first), QString::fromLatin1(c.second));
    const QStringList program = {
        QStringLiteral("START"),
        QStringLiteral("INPUT First amount, A"),
        QStringLiteral("INPUT Second amount, B"),
        QStringLiteral("PRINT ") + both,
        QStringLiteral("PRINT ") + call,
        QStringLiteral("LET T = ") + QString(call).replace(both, literals),
        QStringLiteral("PRINT \"Rounded: \" & T"),
        QStringLiteral("FINISH"),
    };
    const QString pane = runTyped(program, {QString::fromLatin1(c.first), QString::fromLatin1(c.second)});
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(pane, QStringLiteral("\r\n") + printed + QStringLiteral("\r\n") + expected +
                                QStringLiteral("\r\nRounded: ") + expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Formatted, ::testing::ValuesIn(halfsums::kHalfSums),
                         [](const ::testing::TestParamInfo<HalfSum>& info) { return std::string(info.param.name); });

}  // namespace formattedhalves_test
