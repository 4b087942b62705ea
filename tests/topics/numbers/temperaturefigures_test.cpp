// The temperature conversion with entries of up to ten figures (what its
// keypad takes), tiny ones and exact halves: the converted temperature is
// the exact value, worked here in fractions, written whole where it ends
// within four places (36.875°C is 98.375°F) and otherwise rounded halves
// away from zero to two places, after "≈" where it ends past them.
#include "numbersystemsfixture.h"

#include "tests/common/exactfigures.h"

#include <string>

using namespace tavimo;

namespace temperaturefigures_test {

using exactfigures::Fraction;

struct TemperatureCase {
    const char* name;
    bool fromCelsius;
    const char* typed;
};

std::ostream& operator<<(std::ostream& os, const TemperatureCase& c) { return os << c.name; }

const TemperatureCase Cases[] = {
    {"HalfAboveFreezing", false, "32.009"},
    {"EndsAtFourPlaces", false, "32.0045"},
    {"EndsAtThreePlacesFromCelsius", true, "36.875"},
    {"EndsAtOnePlaceFromCelsius", true, "37"},
    {"EndsPastFourPlacesFromCelsius", true, "99.999999999999"},
    {"EndsPastFourPlacesFromFahrenheit", false, "32.000000000009"},
    {"HalfAboveOneDegree", false, "33.809"},
    {"HalfAboveFiveDegrees", false, "41.009"},
    {"HalfAboveTenDegrees", false, "50.009"},
    {"WholeResult", false, "212"},
    {"TenFigures", false, "98.6000001"},
    {"SevenDigits", false, "123.4567"},
    {"TinyAboveFreezing", false, "32.0000001"},
    {"HalfFromCelsius", true, "99.975"},
    {"AnotherHalfFromCelsius", true, "2.425"},
    {"NineFiguresFromCelsius", true, "12.3456789"},
    {"TinyFromCelsius", true, "0.00000001"},
};

class TemperatureFigures : public numberstest::NumberSystemsTest, public ::testing::WithParamInterface<TemperatureCase> {};

TEST_P(TemperatureFigures, TheConversionIsTheExactValueWholeOrToTwoPlaces) {
    const TemperatureCase& c = GetParam();
    NumberSystems& w = openSub(11);
    if (c.fromCelsius) w.Trigger(1).click();
    enter(w, QString::fromLatin1(c.typed));
    const Fraction t = exactfigures::typed(c.typed);
    const Fraction result = c.fromCelsius ? t * Fraction::of(9, 5) + Fraction::whole(32)
                                          : (t - Fraction::whole(32)) * Fraction::of(5, 9);
    bool approximate = false;
    const std::string expected = convertedFigure(result, &approximate).toStdString();
    const QString unit = QString(QChar(0x00B0)) + (c.fromCelsius ? u'F' : u'C');
    const QString figure = QString::fromStdString(expected) + unit;
    bool displayed = false, worked = false;
    for (const QString& s : testing_support::textsOf(*w.Picture1)) {
        displayed = displayed || s == figure;
        worked = worked || s.endsWith((approximate ? QStringLiteral("\u2248 ") : QStringLiteral("= ")) + figure);
    }
    EXPECT_TRUE(displayed) << c.typed << " should convert to " << expected << " (held " << QString::number(w.Temperature, 'g', 17).toStdString() << ")";
    EXPECT_TRUE(worked) << c.typed << (approximate ? " should be worked as about " : " should be worked as ") << expected;
}

INSTANTIATE_TEST_SUITE_P(Entries, TemperatureFigures, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TemperatureCase>& info) { return std::string(info.param.name); });

// Three-place entries both ways, spread over each unit's range: the box
// writes the value the page converts (32.005°F, never 32.01°F), and the
// converted temperature is that figure's own conversion, whole where it
// ends (every Celsius entry does), else to two places.
class ThreePlaceEntries : public numberstest::NumberSystemsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ThreePlaceEntries, TheBoxShowsTheValueTheResultIsWorkedFrom) {
    const bool fromCelsius = GetParam();
    NumberSystems& w = openSub(11);
    if (fromCelsius) w.Trigger(1).click();
    const QString unit = QString(QChar(0x00B0)) + (fromCelsius ? u'C' : u'F');
    const QString other = QString(QChar(0x00B0)) + (fromCelsius ? u'F' : u'C');
    // Thousandths from the lower bound to the upper, in uneven steps that
    // meet every last digit, halves among them.
    const long long lowest = fromCelsius ? 0 : 32000, highest = fromCelsius ? 100000 : 212000;
    int entries = 0;
    for (long long thousandths = lowest + 5; thousandths <= highest; thousandths += 4447) {
        const std::string typed = std::to_string(thousandths / 1000) + "." + std::to_string(1000 + thousandths % 1000).substr(1);
        enter(w, QString::fromStdString(typed));
        ++entries;
        const QString label = w.InputLabel(0).text();
        ASSERT_TRUE(label.endsWith(unit)) << label.toStdString();
        const Fraction shown = exactfigures::valueOf(label.chopped(2));
        EXPECT_TRUE(shown == exactfigures::typed(typed.c_str())) << typed << " shows " << label.toStdString();
        const Fraction result = fromCelsius ? shown * Fraction::of(9, 5) + Fraction::whole(32)
                                            : (shown - Fraction::whole(32)) * Fraction::of(5, 9);
        const std::string expected = convertedFigure(result).toStdString();
        EXPECT_TRUE(testing_support::findText(*w.Picture1, QString::fromStdString(expected) + other) != nullptr)
            << typed << " in the box " << label.toStdString() << " should convert to " << expected;
    }
    EXPECT_GT(entries, 20);
}

INSTANTIATE_TEST_SUITE_P(BothWays, ThreePlaceEntries, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return std::string(info.param ? "FromCelsius" : "FromFahrenheit"); });

// Below each unit's lower bound the entry is held there, and the student is
// told so in the same words either way.
TEST_F(ThreePlaceEntries, MinusFortyIsHeldAtEachUnitsBoundWithItsMessage) {
    for (const bool fromCelsius : {false, true}) {
        NumberSystems& w = openSub(11);
        if (fromCelsius) w.Trigger(1).click();
        platform::clearMsgBoxLog();
        enter(w, QStringLiteral("-40"));
        const QString bound = fromCelsius ? QStringLiteral("0") : QStringLiteral("32");
        const QString unit = QString(QChar(0x00B0)) + (fromCelsius ? u'C' : u'F');
        EXPECT_EQ(messages(), std::vector<QString>{atLeast(bound + unit)});
        EXPECT_EQ(w.InputLabel(0).text(), bound + unit);
        EXPECT_EQ(w.Temperature, fromCelsius ? 0 : 32);
    }
}

}  // namespace temperaturefigures_test
