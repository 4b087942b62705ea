// The temperature conversion with entries of up to ten figures (what its
// keypad takes), tiny ones and exact halves: the converted temperature is
// the exact value,
// worked here in fractions, rounded halves away from zero to two places,
// and written whole only where it is whole.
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

TEST_P(TemperatureFigures, TheConversionIsTheExactValueToTwoPlaces) {
    const TemperatureCase& c = GetParam();
    NumberSystems& w = openSub(11);
    if (c.fromCelsius) w.Trigger(1).click();
    enter(w, QString::fromLatin1(c.typed));
    const Fraction t = exactfigures::typed(c.typed);
    const Fraction result = c.fromCelsius ? t * Fraction::of(9, 5) + Fraction::whole(32)
                                          : (t - Fraction::whole(32)) * Fraction::of(5, 9);
    std::string expected = result.rounded(2) == result && result.rounded(0) == result ? result.roundedText(0) : result.roundedText(2);
    const QString unit = QString(QChar(0x00B0)) + (c.fromCelsius ? u'F' : u'C');
    bool found = false;
    for (const QString& s : testing_support::textsOf(*w.Picture1))
        found = found || s == QString::fromStdString(expected) + unit;
    EXPECT_TRUE(found) << c.typed << " should convert to " << expected << " (held " << QString::number(w.Temperature, 'g', 17).toStdString() << ")";
}

INSTANTIATE_TEST_SUITE_P(Entries, TemperatureFigures, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TemperatureCase>& info) { return std::string(info.param.name); });

}  // namespace temperaturefigures_test
