// A value given in double precision (as every typed value is) reads with its
// own digits rounded to the places its figure shows, halves away from zero:
// a value just below a half at the last place shown rounds down, one at or
// just above it rounds up, in every unit range of every unit formatter. The
// text each case expects is worked here from the decimal digits themselves.
#include "library/format.h"
#include "platform/runtimeerror.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

namespace formathalves_test {

using Formatter = QString (*)(double);
QString capacitance(double value) { return tavimo::FormatCapacitance(value); }
QString voltage(double value) { return tavimo::FormatVoltage(value); }
QString resistance(double value) { return tavimo::FormatResistance(value); }
QString frequency(double value) { return tavimo::FormatFrequency(value); }
QString inductance(double value) { return tavimo::FormatInductance(value); }

constexpr int EveryDigit = -1;

struct Case {
    const char* name;
    Formatter format;
    const char* digits;  // the value in the unit shown, as typed
    int exponent;        // the unit's power of ten
    int places;          // places shown, or EveryDigit
    const char* unit;    // UTF-8
};

// The decimal `digits` (no sign) rounded to `places`, halves away from zero,
// worked digit by digit.
std::string roundedDigits(const std::string& digits, int places) {
    const size_t point = digits.find('.');
    std::string whole = point == std::string::npos ? digits : digits.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
    fraction.resize(std::max(fraction.size(), static_cast<size_t>(places) + 1), '0');
    const bool up = fraction[static_cast<size_t>(places)] >= '5';
    std::string kept = whole + fraction.substr(0, static_cast<size_t>(places));
    if (up) {
        size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
        if (i == 0) {
            kept.insert(kept.begin(), '1');
            whole.insert(whole.begin(), '0');
        } else {
            ++kept[i - 1];
        }
    }
    const std::string w = kept.substr(0, whole.size());
    return places == 0 ? w : w + "." + kept.substr(whole.size());
}

std::string expectedText(const Case& c) {
    std::string d = c.digits;
    const bool negative = d[0] == '-';
    if (negative) d.erase(0, 1);
    const std::string number = c.places == EveryDigit ? d : roundedDigits(d, c.places);
    return (negative ? "-" : "") + number + c.unit;
}

double valueOf(const Case& c) {
    const std::string typed = std::string(c.digits) + "e" + std::to_string(c.exponent);
    return std::strtod(typed.c_str(), nullptr);
}

const Case Cases[] = {
    // Capacitance: pF, nF, µF, up to a million microfarads and more.
    {"pF_below_half", capacitance, "5.8449999", -12, 2, "pF"},
    {"pF_above_half", capacitance, "5.8450001", -12, 2, "pF"},
    {"nF_below_half", capacitance, "47.124999", -9, 2, "nF"},
    {"nF_at_half", capacitance, "47.125", -9, 2, "nF"},
    {"uF_below_half", capacitance, "579.84499", -6, 2, "µF"},
    {"uF_at_half", capacitance, "579.845", -6, 2, "µF"},
    {"uF_above_half", capacitance, "579.84501", -6, 2, "µF"},
    {"uF_huge_below_half", capacitance, "12345678.904999", -6, 2, "µF"},
    {"uF_huge_at_half", capacitance, "12345678.905", -6, 2, "µF"},
    {"pF_tiny_three_places_below", capacitance, "0.0124999", -12, 3, "pF"},
    {"pF_tiny_three_places_at", capacitance, "0.0125", -12, 3, "pF"},
    {"pF_tinier_every_digit", capacitance, "0.0000123456789", -12, EveryDigit, "pF"},
    // Voltage: µV, mV, V, kV; a negative one with "-" in front.
    {"uV_below_half", voltage, "123.454999", -6, 2, "µV"},
    {"uV_above_half", voltage, "123.455001", -6, 2, "µV"},
    {"mV_below_half", voltage, "999.994999", -3, 2, "mV"},
    {"mV_at_half", voltage, "1.005", -3, 2, "mV"},
    {"V_below_half", voltage, "2.674999", 0, 2, "V"},
    {"V_at_half", voltage, "2.675", 0, 2, "V"},
    {"V_negative_below_half", voltage, "-2.674999", 0, 2, "V"},
    {"V_negative_at_half", voltage, "-2.675", 0, 2, "V"},
    {"kV_below_half", voltage, "33.334999", 3, 2, "kV"},
    {"kV_huge_at_half", voltage, "123456789.125", 3, 2, "kV"},
    // Resistance: R, k, M, G, T.
    {"R_below_half", resistance, "47.994999", 0, 2, "R"},
    {"R_above_half", resistance, "47.995001", 0, 2, "R"},
    {"R_tiny_three_places", resistance, "0.0444999", 0, 3, "R"},
    {"k_below_half", resistance, "4.7049999", 3, 2, "k"},
    {"k_at_half", resistance, "4.705", 3, 2, "k"},
    {"M_below_half", resistance, "2.2149999", 6, 2, "M"},
    {"M_above_half", resistance, "2.2150001", 6, 2, "M"},
    {"G_below_half", resistance, "1.0049999", 9, 2, "G"},
    {"T_below_half", resistance, "567.124999", 12, 2, "T"},
    {"T_huge_at_half", resistance, "98765432.125", 12, 2, "T"},
    // Frequency: Hz, kHz, MHz, GHz.
    {"Hz_below_half", frequency, "159.154999", 0, 2, "Hz"},
    {"Hz_at_half", frequency, "159.155", 0, 2, "Hz"},
    {"kHz_below_half", frequency, "15.9154999", 3, 2, "kHz"},
    {"MHz_above_half", frequency, "1.5915501", 6, 2, "MHz"},
    {"GHz_below_half", frequency, "2.4449999", 9, 2, "GHz"},
    {"GHz_huge_at_half", frequency, "31415926.535", 9, 2, "GHz"},
    // Inductance: µH, mH, H.
    {"uH_below_half", inductance, "33.334999", -6, 2, "µH"},
    {"mH_at_half", inductance, "10.005", -3, 2, "mH"},
    {"H_below_half", inductance, "1.2349999", 0, 2, "H"},
    {"H_huge_above_half", inductance, "7654321.1250001", 0, 2, "H"},
};

class FormatHalves : public ::testing::TestWithParam<Case> {};

TEST_P(FormatHalves, RoundsTheDigitsGiven) {
    const Case& c = GetParam();
    EXPECT_EQ(c.format(valueOf(c)).toStdString(), expectedText(c)) << c.name << ": " << c.digits << "e" << c.exponent;
}

INSTANTIATE_TEST_SUITE_P(UnitRanges, FormatHalves, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// FormatValue itself, in double precision.
TEST(FormatHalvesValue, RoundsTheDigitsGiven) {
    struct {
        const char* digits;
        const char* out;
    } cases[] = {{"0.994999999", "0.99"}, {"0.995", "1.00"},   {"2.004999999", "2.00"},
                 {"0.0995", "0.10"},      {"0.0944999", "0.094"}, {"1234567.004999", "1234567.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(tavimo::FormatValue(std::strtod(c.digits, nullptr)).toStdString(), std::string(c.out)) << c.digits;
}

// A double scaled beyond the single range is an overflow, as a single is.
TEST(FormatHalvesValue, BeyondTheSingleRangeIsOverflow) {
    EXPECT_THROW(tavimo::FormatCapacitance(-3e37), platform::RuntimeError);
    EXPECT_THROW(tavimo::FormatInductance(-1e33), platform::RuntimeError);  // x10^6 in the lowest range
    EXPECT_NO_THROW(tavimo::FormatResistance(3e38));
}

}  // namespace formathalves_test
