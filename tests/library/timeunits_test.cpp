// Times in minutes and hours: a minute is sixty seconds and an hour 3600,
// in the formatter's text, in a worked result that keeps its places and in
// the multiplier between a unit text and its value.
#include "library/format.h"
#include "library/workedvalue.h"

#include <QString>

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace timeunits_test {

struct TimeCase {
    const char* name;
    double seconds;
};

std::ostream& operator<<(std::ostream& os, const TimeCase& c) { return os << c.name; }

class TimeUnits : public ::testing::TestWithParam<TimeCase> {};

// The unit and its seconds, by the test's own rule: hours from an hour,
// minutes from a minute, seconds above one second.
struct Unit {
    const char* name;
    double seconds;
};
Unit unitOf(double seconds) {
    if (seconds >= 3600) return {"hours", 3600};
    if (seconds >= 60) return {"mins", 60};
    return {"s", 1};
}

TEST_P(TimeUnits, AreSixtyAndThirtySixHundredSeconds) {
    const TimeCase& c = GetParam();
    const Unit unit = unitOf(c.seconds);
    const double inUnit = c.seconds / unit.seconds;
    const QString own = tavimo::FormatTime(static_cast<double>(c.seconds));
    qsizetype end = 0;
    while (end < own.size() && (own[end].isDigit() || own[end] == u'.')) ++end;
    ASSERT_EQ(own.mid(end).toStdString(), unit.name) << own.toStdString();
    const QString number = own.left(end);
    EXPECT_NEAR(number.toDouble(), inUnit, 0.005 + 1e-9 * inUnit) << own.toStdString();

    // The worked result: its places kept unless the value ends there.
    const QString kept = tavimo::KeepPlaces(own, c.seconds);
    ASSERT_TRUE(kept.endsWith(QLatin1String(unit.name))) << kept.toStdString();
    const QString keptNumber = kept.chopped(static_cast<qsizetype>(std::strlen(unit.name)));
    const qsizetype point = keptNumber.indexOf(u'.');
    const int places = point < 0 ? 0 : static_cast<int>(keptNumber.size() - point - 1);
    EXPECT_NEAR(keptNumber.toDouble(), inUnit, 0.5 * std::pow(10.0, -places) + 1e-9 * inUnit) << kept.toStdString();
    if (places == 0) {
        EXPECT_NEAR(keptNumber.toDouble(), inUnit, 1e-9 * inUnit) << kept.toStdString() << " is written whole";
    }
    EXPECT_NEAR(tavimo::UnitMultiplier(kept, c.seconds), 1 / unit.seconds, 1e-12) << kept.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeUnits,
                         ::testing::Values(TimeCase{"SixtyNinePointThreeSeconds", 69.3},  // 1.155 minutes
                                           TimeCase{"SixHundredNinetyThreeSeconds", 693},  // 11.55 minutes
                                           TimeCase{"JustUnderAMinute", 59.99994},
                                           TimeCase{"ExactlyAMinute", 60},
                                           TimeCase{"JustUnderAnHour", 3599.999865},
                                           TimeCase{"ExactlyAnHour", 3600},
                                           TimeCase{"SixThousandNineHundredThirtySeconds", 6930},  // 1.925 hours
                                           TimeCase{"ThousandsOfHours", 6930000},
                                           TimeCase{"NinetySeconds", 90}),
                         [](const ::testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

// The prefixes stay powers of ten.
TEST(UnitMultipliers, OfAPrefixAreAPowerOfTen) {
    EXPECT_DOUBLE_EQ(tavimo::UnitMultiplier(QStringLiteral("12.67ms"), 0.01267), 1000);
    EXPECT_DOUBLE_EQ(tavimo::UnitMultiplier(QStringLiteral("4.70k"), 4700), 0.001);
    EXPECT_DOUBLE_EQ(tavimo::UnitMultiplier(QStringLiteral("1.50s"), 1.5), 1);
    EXPECT_DOUBLE_EQ(tavimo::UnitMultiplier(QStringLiteral("(-2.5)"), -2.5), 1);
}

}  // namespace timeunits_test
