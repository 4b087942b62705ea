// FormatNumber, FormatCurrency and FormatPercent round the figures the
// language writes for a number (as CStr and PRINT show it), halves away from
// zero, whatever binary arithmetic left past them; Round keeps its halves to
// the even neighbour. Each expected text is worked from the double's own
// decimal (tests/common/halfsums.h), never from the engine's number text.
#include "scripttest.h"
#include "tests/common/seedrange.h"
#include "tests/common/halfsums.h"

#include <QRandomGenerator>

using script::Variant;

namespace formathalves_test {

using halfsums::HalfSum;

void PrintTo(const HalfSum& c, std::ostream* os) { *os << c.name; }

class Halves : public ::testing::TestWithParam<HalfSum> {};

TEST_P(Halves, RoundTheWrittenFiguresAwayFromZero) {
    const HalfSum& c = GetParam();
    ASSERT_TRUE(halfsums::atAHalf(c));
    const double value = halfsums::valueOf(c);
    const QString expected = halfsums::formatted(value, QString::fromLatin1(c.function), c.places);
    const QString expression =
        halfsums::expressionOf(c, QString::fromLatin1(c.first), QString::fromLatin1(c.second));
    script::ScriptEngine engine;
    const Variant v = engine.eval(QStringLiteral("%1(%2, %3)").arg(QString::fromLatin1(c.function), expression)
                                      .arg(c.places));
    EXPECT_EQ(v.typeName(), QStringLiteral("String"));
    EXPECT_EQ(v.toString(), expected) << expression.toStdString();
    // The figures rounded are those CStr writes.
    EXPECT_EQ(engine.eval(QStringLiteral("CStr(%1)").arg(expression)).toString(),
              doubledecimal::written(doubledecimal::roundedTo15(doubledecimal::exactOf(value))));
}

INSTANTIATE_TEST_SUITE_P(Table, Halves, ::testing::ValuesIn(halfsums::kHalfSums),
                         [](const auto& info) { return std::string(info.param.name); });

// The cases of the report, written out.
TEST(Halves, OfTheReport) {
    script::ScriptEngine engine;
    EXPECT_EQ(engine.eval(QStringLiteral("FormatNumber(-657.85 + 631.2, 1)")).toString(), QStringLiteral("-26.7"));
    EXPECT_EQ(engine.eval(QStringLiteral("CStr(-657.85 + 631.2)")).toString(), QStringLiteral("-26.65"));
    EXPECT_EQ(engine.eval(QStringLiteral("FormatCurrency(-657.85 + 631.2)")).toString(), QStringLiteral("-\u00A326.65"));
    EXPECT_EQ(engine.eval(QStringLiteral("FormatPercent(-657.85 + 631.2, 0, , -1)")).toString(),
              QStringLiteral("(2,665%)"));
}

// Round halves to the even neighbour on the written figures, where
// FormatNumber goes away from zero: each worked here from the literal.
TEST(Halves, RoundKeepsHalvesToEven) {
    struct RoundCase {
        const char* value;
        int places;
        const char* even;
        const char* away;
    };
    const RoundCase cases[] = {
        {"26.65", 1, "26.6", "26.7"}, {"26.75", 1, "26.8", "26.8"}, {"-26.65", 1, "-26.6", "-26.7"},
        {"2.5", 0, "2", "3"},         {"3.5", 0, "4", "4"},         {"-0.125", 2, "-0.12", "-0.13"},
    };
    script::ScriptEngine engine;
    for (const auto& c : cases) {
        const QString value = QString::fromLatin1(c.value);
        EXPECT_EQ(engine.eval(QStringLiteral("CStr(Round(%1, %2))").arg(value).arg(c.places)).toString(),
                  QString::fromLatin1(c.even))
            << c.value;
        EXPECT_EQ(engine.eval(QStringLiteral("FormatNumber(%1, %2)").arg(value).arg(c.places)).toString(),
                  QString::fromLatin1(c.away))
            << c.value;
    }
}

// Seeds of the random sweep: FORMAT_SEEDS=FIRST:COUNT (FORMAT_SEEDS=1000:500
// runs seeds 1000 to 1499); a few by default.
std::pair<unsigned, unsigned> seedRange() {
    const seedrange::Range range = seedrange::fromEnvironment("FORMAT_SEEDS", {1, 20});
    return {range.first, range.count};
}

// Amounts of two places below 1,000 either way, summed or taken away, whose
// true result ends in a 5 at its second place: each call at one place.
TEST(Halves, RandomSumsAndDifferencesAgreeWithTheWrittenFigures) {
    const auto [first, count] = seedRange();
    script::ScriptEngine engine;
    const char* functions[] = {"FormatNumber", "FormatCurrency", "FormatNumber"};
    for (unsigned seed = first; seed < first + count; ++seed) {
        QRandomGenerator random(seed);
        for (int k = 0; k < 25; ++k) {
            const int a = random.bounded(-99999, 100000);
            const char op = random.bounded(2) ? '+' : '-';
            // The true result in hundredths: ten times a whole plus 5, either sign.
            const int result = (random.bounded(-9999, 10000) * 10) + (random.bounded(2) ? 5 : -5);
            const int b = op == '+' ? result - a : a - result;
            const QString first = QString::number(a / 100.0, 'f', 2);
            const QString second = QString::number(b / 100.0, 'f', 2);
            const double value = op == '+' ? first.toDouble() + second.toDouble() : first.toDouble() - second.toDouble();
            const QString function = QString::fromLatin1(functions[k % 3]);
            const QString call =
                QStringLiteral("%1(%2 %3 %4, 1)").arg(function, first, QChar::fromLatin1(op), second);
            EXPECT_EQ(engine.eval(call).toString(), halfsums::formatted(value, function, 1))
                << "seed " << seed << ": " << call.toStdString();
        }
    }
}

}  // namespace formathalves_test
