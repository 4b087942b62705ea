#include "library/format.h"
#include "library/formatexact.h"
#include "library/shared.h"
#include "platform/runtimeerror.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace tavimo;

namespace {

using Formatter = QString (*)(double);
// Picks the returning one-argument form of an overloaded formatter.
Formatter returning(Formatter f) { return f; }

struct Case {
    const char* name;
    Formatter format;
    double in;
    const char* out;  // UTF-8
};

void expectAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases)
        EXPECT_EQ(c.format(c.in).toStdString(), std::string(c.out)) << c.name << "(" << c.in << ")";
}

QString frequency(double value) { return FormatFrequency(value); }

#define F(name) #name, returning(name)

}  // namespace

TEST(FormatValue, CommonNumberText) {
    struct { double in; const char* out; } cases[] = {
        {5, "5"},           {12, "12"},        {4.7, "4.70"},        {0.5, "0.50"},
        {0.0999, "0.10"},  {0.0949, "0.095"}, {0.0123, "0.012"},   {0.004, "0.004"},
        {0.05, "0.05"},    {0, "0"},          {-2.5, "(-2.50)"},    {-3, "(-3)"},
        {2.005, "2.01"},   {99.995, "100.00"},  {1234567, "1234567"},  {0.1, "0.10"},
        // Three decimals round halves away from zero on the value as typed.
        {0.0125, "0.013"}, {0.0135, "0.014"}, {0.0625, "0.063"}, {-0.0625, "(-0.063)"},
        // Below what three decimals can show: the unrounded default text.
        {0.0004, "0.0004"}, {0.00001, "0.00001"}, {-0.0004, "(-0.0004)"}, {0.00000015, "0.00000015"}};
    for (const auto& c : cases) EXPECT_EQ(FormatValue(c.in).toStdString(), std::string(c.out)) << c.in;
}

// A figure keeps its places unless its value ends there: ".00" and a third
// place's 0 go only where the value itself ends before them, to what the
// arithmetic that made it leaves (a part in ten million of a single, far
// less of a double); the unit formatters write their figures the same way.
TEST(FormatValue, KeepsItsPlacesUnlessTheValueEndsThere) {
    struct Case {
        const char* name;
        QString shown;
        const char* out;
    };
    const double third = 1.0 / 3.0;
    double fiftySteps = 0;  // as a chart's axis labels step to ten
    for (int i = 0; i < 50; ++i) fiftySteps += 10.0 / 50;
    const Case cases[] = {
        {"RoundsToWhole", FormatValue(3.0035), "3.00"},
        {"WholeValue", FormatValue(3.0), "3"},
        {"NegativeRoundsToWhole", FormatValue(-7.001), "(-7.00)"},
        {"JustBelowWhole", FormatValue(6.999), "7.00"},
        {"SingleArithmeticOfAWhole", FormatValue(third * 3.0), "1"},
        {"SingleSumOfTenthsKeepsTwoPlaces", FormatValue(0.1 + 0.2), "0.30"},
        {"FiftyStepsOfAFiftieth", FormatValue(fiftySteps), "10"},
        {"ThreeMillionthsPastWhole", FormatValue(3.00001), "3.00"},
        {"ThirdPlaceRoundsToZero", FormatValue(0.0501), "0.050"},
        {"ThirdPlaceEnds", FormatValue(0.05), "0.05"},
        {"TenthThatEnds", FormatValue(0.08), "0.08"},
        {"ThirdPlaceRoundsAway", FormatValue(0.09999), "0.10"},
        {"RootOfAVariance", FormatValueExact(std::sqrt(108.25 / 12)), "3.00"},
        {"DoubleThatEnds", FormatValueExact(2.25 * 4), "9"},
        {"DoubleLeftOverOfAnEnd", FormatValueExact(0.1 * 3 * 10), "3"},
        {"DoubleTenthPlace", FormatValueExact(1.0 / 99), "0.010"},
        {"ResistanceRoundsToWhole", FormatResistance(1000.5), "1.00k"},
        {"ResistanceWhole", FormatResistance(1000.0), "1k"},
        {"TimeRoundsToWhole", FormatTime(0.0020001), "2.00ms"},
        {"VoltageWhole", FormatVoltage(-0.005), "-5mV"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown.toStdString(), std::string(c.out)) << c.name;
}

// A double worked to more places than a single holds is written from its own
// exact decimal: 0.975 and 75.775 are halves, 0.97499999 is not.
TEST(FormatValue, ExactTextOfADouble) {
    struct { double in; const char* out; } cases[] = {
        {8.75 * 8.66, "75.78"},  {(17.64 - 0.09 * 66) / 12, "0.98"}, {0.974999999, "0.97"}, {1.0 / 16, "0.063"},
        {-1.9 / 4, "(-0.48)"},   {0.0004, "0.0004"},                 {12, "12"},           {0.00005, "0.00005"},
        {0, "0"},                {23527.05, "23527.05"}};
    for (const auto& c : cases) EXPECT_EQ(FormatValueExact(c.in).toStdString(), std::string(c.out)) << c.in;
}

TEST(FormatValue, PlainIsTheDefaultNumberText) {
    EXPECT_EQ(FormatValue(0.5, -1), ".5");
    EXPECT_EQ(FormatValue(1234.5, -1), "1234.5");
    EXPECT_EQ(FormatValue(-0.25, 1), "(-.25)");  // any non-zero flag is true
    // Never an exponent: the digits are written out where they stand.
    EXPECT_EQ(FormatValue(0.00000015, 1), "0.00000015");
    EXPECT_EQ(FormatValue(12345678.0, 1), "12345678");  // every digit, never a single's
    EXPECT_EQ(FormatValue(-0.0000025, 1), "(-0.0000025)");
    EXPECT_EQ(FormatValue(4.7, -1), "4.7");
}

TEST(FormatInteger, DecimalDigitsOnly) {
    EXPECT_EQ(FormatInteger(0), "0");
    EXPECT_EQ(FormatInteger(1234567), "1234567");
    EXPECT_EQ(FormatInteger(-42), "-42");
    EXPECT_EQ(FormatInteger(INT32_MIN), "-2147483648");
}

TEST(FormatUnits, PrefixChosenBySize) {
    expectAll({
        {F(FormatResistance), 100, "100R"},         {F(FormatResistance), 4700, "4.70k"},
        {F(FormatResistance), 1000, "1k"},          {F(FormatResistance), 2200000, "2.20M"},
        {F(FormatResistance), -470, "470R"},        {F(FormatResistance), 1e15, "1000T"},
        {F(FormatResistance), 999.5, "999.50R"},   {F(FormatResistance), 3.3e9, "3.30G"},
        {"FormatFrequency", frequency, 1500, "1.50kHz"},      {"FormatFrequency", frequency, 1e6, "1MHz"},
        {"FormatFrequency", frequency, 2e12, "2000GHz"},     {"FormatFrequency", frequency, 50, "50Hz"},
        {F(FormatBytes), 999, "999bytes"},          {F(FormatBytes), 2000000, "2Mbytes"},
        {F(FormatBytes), 1e12, "1000Gbytes"},      {F(FormatBytes), 1024, "1.02Kbytes"},
        {F(FormatCurrent), 0.5, "500mA"},          {F(FormatCurrent), -2, "-2A"},
        {F(FormatCurrent), 2.5e-5, "25µA"},        {F(FormatCurrent), 1500, "1500A"},
        {F(FormatTransconductance), 0.004, "4mA/V"}, {F(FormatTransconductance), -2e-4, "-200µA/V"},
        {F(FormatChargeCapacity), 2.2, "2.20Ah"},  {F(FormatChargeCapacity), 0.8, "800mAh"},
        {F(FormatVoltage), -0.005, "-5mV"},        {F(FormatVoltage), 0.001, "1mV"},
        {F(FormatVoltage), 1500, "1.50kV"},         {F(FormatVoltage), 5e-4, "500µV"},
        {F(FormatVoltage), 12, "12V"},              {F(FormatVoltage), -1500, "-1.50kV"},
        {F(FormatApparentPower), 0.001, "1000µVA"}, {F(FormatApparentPower), 0.002, "2mVA"},
        {F(FormatApparentPower), 2500, "2.50kVA"},  {F(FormatApparentPower), 3e6, "3MVA"},
        {F(FormatApparentPower), 1, "1VA"},         {F(FormatApparentPower), -0.5, "-500mVA"},
        {F(FormatPower), 0.25, "250mW"},           {F(FormatPower), 2000, "2kW"},
        {F(FormatPower), -60, "60W"},               {F(FormatPower), 1e-4, "100µW"},
        {F(FormatEnergy), 0.002, "2mJ"},           {F(FormatEnergy), -5, "5J"},
        {F(FormatFlux), 3e-6, "3µWb"},             {F(FormatFlux), 1, "1Wb"},
        {F(FormatInductance), 0.01, "10mH"},       {F(FormatInductance), 1e-5, "10µH"},
        {F(FormatInductance), -0.01, "(-10000)µH"},
        {F(FormatCapacitance), 4.7e-6, "4.70µF"},  {F(FormatCapacitance), 1e-7, "100nF"},
        {F(FormatCapacitance), 4.7e-11, "47pF"},   {F(FormatCapacitance), 1e-6, "1µF"},
        {F(FormatCapacitance), 1, "1000000µF"},     {F(FormatCapacitance), -1e-9, "(-1000)pF"},
        {F(FormatTime), 0.5, "500ms"},             {F(FormatTime), 1, "1000ms"},
        {F(FormatTime), 1.5, "1.50s"},             {F(FormatTime), 90, "1.50mins"},
        {F(FormatTime), 7200, "2hours"},            {F(FormatTime), -0.002, "2ms"},
        {F(FormatTime), 60, "1mins"},               {F(FormatTime), 5e-6, "5µs"},
        {F(FormatMass), 500, "500g"},               {F(FormatMass), 2500, "2.50kg"},
        {F(FormatForce), 980, "980N"},              {F(FormatForce), -12000, "12kN"},
        {F(FormatLength), 250, "2.50m"},            {F(FormatLength), 150000, "1.50km"},
        {F(FormatLength), -500, "(-500)cm"},        {F(FormatLength), 99, "99cm"},
        {F(FormatVelocity), 3000, "30m/s"},         {F(FormatVelocity), 100000, "1km/s"},
        {F(FormatArea), 10000, "1m²"},              {F(FormatArea), 9999, "9999cm²"},
        {F(FormatArea), -20000, "(-20000)cm²"},
    });
}

TEST(FormatUnits, ZeroTakesTheLowestRange) {
    expectAll({
        {F(FormatResistance), 0, "0R"},    {"FormatFrequency", frequency, 0, "0Hz"},    {F(FormatBytes), 0, "0bytes"},
        {F(FormatCurrent), 0, "0µA"},      {F(FormatVoltage), 0, "0µV"},      {F(FormatApparentPower), 0, "0µVA"},
        {F(FormatPower), 0, "0µW"},        {F(FormatEnergy), 0, "0µJ"},       {F(FormatFlux), 0, "0µWb"},
        {F(FormatInductance), 0, "0µH"},   {F(FormatCapacitance), 0, "0pF"},  {F(FormatTime), 0, "0µs"},
        {F(FormatMass), 0, "0g"},          {F(FormatForce), 0, "0N"},         {F(FormatLength), 0, "0cm"},
        {F(FormatVelocity), 0, "0cm/s"},   {F(FormatArea), 0, "0cm²"},
        {F(FormatTransconductance), 0, "0µA/V"}, {F(FormatChargeCapacity), 0, "0µAh"},
    });
}

TEST(FormatUnits, UnitSignsAreSingleCharacters) {
    const QString micro = FormatCurrent(1e-6);
    ASSERT_EQ(micro.size(), 3);
    EXPECT_EQ(micro.at(1).unicode(), 0x00B5);
    EXPECT_EQ(FormatArea(1.0).back().unicode(), 0x00B2);
    EXPECT_EQ(FormatVolume(1.0).back().unicode(), 0x00B3);
    EXPECT_EQ(FormatTemperature(1, -1).at(1).unicode(), 0x00B0);
    EXPECT_EQ(FormatMoney(1).front().unicode(), 0x00A3);
}

TEST(FormatUnits, PlainFrequencyAndFixedUnits) {
    EXPECT_EQ(FormatFrequency(1500.0, -1), "1.5kHz");
    EXPECT_EQ(FormatFrequency(500000.0, -1), "500kHz");
    expectAll({
        {F(FormatVolume), 12.5, "12.50cm³"}, {F(FormatDensity), 7.8, "7.80g/cm³"},
        {F(FormatSpeed), 70, "70mph"},        {F(FormatDistance), -3, "(-3)miles"},
        {F(FormatVolume), 0, "0cm³"},
    });
}

TEST(FormatUnits, ScaledValueBeyondSingleRangeIsOverflow) {
    try {
        FormatCapacitance(-3e37);
        FAIL() << "no error";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), platform::err::Overflow);
    }
    EXPECT_THROW(FormatInductance(-1e33), platform::RuntimeError);  // x10^6 in the lowest range
    EXPECT_NO_THROW(FormatResistance(3e38));
}

TEST(FormatUnits, ClassicFormsWriteIntoTheCallersText) {
    QString text = QStringLiteral("old");
    FormatResistance(4700.0, text);
    EXPECT_EQ(text, "4.70k");
    FormatFrequency(1500.0, text, -1);
    EXPECT_EQ(text, "1.5kHz");
    FormatDecimal(2.5, text, -1);
    EXPECT_EQ(text, "2.50");
    FormatTemperature(-40, text, 0);
    EXPECT_EQ(text, "(-40)°F");
    FormatBinaryNumber(101, text);
    EXPECT_EQ(text, "00000101");
    FormatHexadecimal(QStringLiteral("1f"), text);
    EXPECT_EQ(text, "1Fh");
    FormatMoney(0, text);
    EXPECT_EQ(text, "");
}

TEST(FormatOwnTexts, DecimalTemperatureAngleMoneyScientific) {
    struct { QString got; const char* out; } cases[] = {
        {FormatDecimal(3), "3"},
        {FormatDecimal(-3), "(-3)"},
        {FormatDecimal(2.5), "2.5"},
        {FormatDecimal(2.5, -1), "2.50"},
        {FormatDecimal(0.125), "0.125"},
        {FormatDecimal(-0.125), "(-0.125)"},
        {FormatDecimal(1.0 / 3.0), "0.33333333"},
        {FormatDecimal(0.05, -1), "0.05"},
        {FormatTemperature(100, -1), "100°C"},
        {FormatTemperature(98.6, 0), "98.60°F"},
        {FormatTemperature(-40, 0), "(-40)°F"},
        {FormatTemperature(-12.5, -1), "(-12.50)°C"},
        {FormatTemperature(37.5, -1), "37.50°C"},
        {FormatTemperature(0.004, 0), "0.00°F"},
        {FormatAngle(45), " 45°"},
        {FormatAngle(0), " 0°"},
        {FormatAngle(-45), "-45°"},
        {FormatAngle(30.25), "30.25°"},
        {FormatAngle(30.5), "30.50°"},
        {FormatAngle(-30.5), "-30.50°"},
        {FormatMoney(0), ""},
        {FormatMoney(12.5), "£12.50"},
        {FormatMoney(0.5), "£0.50"},
        {FormatMoney(-5), "£-5.00"},
        {FormatScientific(1234), "1.23E+03"},
        {FormatScientific(0.000456), "4.56E-04"},
        {FormatScientific(-98765), "-9.88E+04"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got.toStdString(), std::string(c.out));
}

TEST(FormatDigits, BinaryMixedOctalHexadecimal) {
    struct { QString got; const char* out; } cases[] = {
        {FormatBinaryNumber(0), "00000000"},
        {FormatBinaryNumber(101), "00000101"},
        {FormatBinaryNumber(11111111), "11111111"},
        {FormatBinaryNumber(110011001), "10011001"},
        {FormatBinaryNumber(2000000000), "11111111"},
        {FormatMixedBinary(QStringLiteral("101.01")), "101.01"},
        {FormatMixedBinary(QStringLiteral("1111111111.11111")), "11111111.11111"},
        {FormatMixedBinary(QString()), ""},
        {FormatOctal(17), " 17o"},
        {FormatOctal(0), " 0o"},
        {FormatOctal(-7), "-7o"},
        {FormatHexadecimal(QStringLiteral("1f")), "1Fh"},
        {FormatHexadecimal(QString()), "h"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got.toStdString(), std::string(c.out));
}

class FormatHexWidth : public ::testing::Test {
protected:
    void TearDown() override { resetLibraryState(); }
};

TEST_F(FormatHexWidth, TakesTheRightmostHexDigits) {
    struct { int digits; const char* in; const char* out; } cases[] = {
        {2, "a", "0Ah"},   {2, "1ff", "FFh"},  {2, "", "00h"},      {2, "3c", "3Ch"},
        {4, "ff", "00FFh"}, {4, "a", "000Ah"}, {4, "12345", "2345h"}, {4, "1f3", "01F3h"},
        {4, "", "0000h"},   {4, "5", "0005h"},
    };
    for (const auto& c : cases) {
        HexDigits = c.digits;
        EXPECT_EQ(FormatHexFixedWidth(QString::fromUtf8(c.in)).toStdString(), std::string(c.out))
            << c.digits << " " << c.in;
    }
}
