#pragma once
// Number texts and unit formatters: every number shown on a value label, in the
// keypad preview or on a drawing is written by one of these procedures.
//
// A unit formatter picks an SI prefix (or a larger unit) by the size of the
// value, scales it, writes the number with FormatValue and appends the unit with
// no blank: 4700 ohms reads "4.70k", half a second "500ms"; a figure that
// rounds up to the next prefix's start takes that prefix (999999.999Hz reads
// "1.00MHz", never "1000.00kHz"). Each formatter comes
// in two forms: the classic one writes into the caller's `text`, the other
// returns the text.
//
// Every number text and unit formatter takes a double and rounds the decimal
// it stands for (its shortest digits to fifteen significant digits), halves
// away from zero: a value the student typed comes back with every digit
// (579.84499µF reads "579.84µF"), and a value a page worked out reads as the
// value it is. No figure goes through single precision. A scaled value beyond
// the classic single range (about 3.4E+38) still raises an Overflow
// RuntimeError, as the formatters always have.
//
// What these may be given: a value the student typed (its own decimal, every
// digit kept), or a value worked through pi, a root or a division that goes
// on, whose decimal never ends. A double within four units of its last
// binary place of a short decimal is read as that decimal, so a sum,
// difference or product of typed decimals passed as a double can round the
// wrong way (724.5015 - 698 is 26.5015, whose double reads 26.501 at three
// places): such a figure is worked from the typed digits by the exact
// worker (ExactDecimal, workedexact) and written from its digits, never
// rounded here from a double.
//
// Only unit style 0 exists; HexDigits sets the width of FormatHexFixedWidth.
#include "platform/classic.h"

#include <QString>
#include <cstdint>

namespace tavimo {

using platform::Flag;

// The common number text: two decimals, three below 0.1, the unrounded default
// text below 0.0001, negative as "(-" number ")". ".00" is dropped only where
// the value is whole (3 is "3", 3.0035 is "3.00"), and the zeros of three
// places only where the value ends before them (0.05, but 0.0501 is "0.050").
// With `plain` set: the default number text of the magnitude (".5").
QString FormatValue(double value, Flag plain = 0);
// The decimal digits of n, "-" in front when negative.
QString FormatInteger(std::int32_t n);

// SI-prefix formatters (value in the base unit).
void FormatResistance(double value, QString& text);  // R, k, M, G, T; magnitude
void FormatFrequency(double value, QString& text, Flag plain = 0);  // Hz .. GHz; magnitude
void FormatBytes(double value, QString& text);  // bytes .. Gbytes; magnitude
void FormatCurrent(double value, QString& text);  // µA, mA, A; "-" in front
void FormatTransconductance(double value, QString& text);  // µA/V, mA/V, A/V; "-" in front
void FormatChargeCapacity(double value, QString& text);  // µAh, mAh, Ah; "-" in front
void FormatVoltage(double value, QString& text);  // µV .. kV; "-" in front
void FormatApparentPower(double value, QString& text);  // µVA .. MVA; "-" in front
void FormatPower(double value, QString& text);  // µW .. kW; magnitude
void FormatEnergy(double value, QString& text);  // µJ, mJ, J; magnitude
void FormatFlux(double value, QString& text);  // µWb, mWb, Wb; magnitude
void FormatInductance(double value, QString& text);  // µH, mH, H; signed
void FormatCapacitance(double value, QString& text);  // pF, nF, µF; signed
void FormatTime(double value, QString& text);  // µs, ms, s, mins, hours; magnitude
// The seconds one of FormatTime's units stands for: 60 for "mins", 3600 for
// "hours", and 1 for the others, whose prefixes are powers of ten.
double SecondsPerTimeUnit(const QString& unit);
void FormatMass(double value, QString& text);  // g, kg (value in grams); magnitude
void FormatForce(double value, QString& text);  // N, kN; magnitude
void FormatLength(double value, QString& text);  // cm, m, km (value in cm); signed
void FormatVelocity(double value, QString& text);  // cm/s, m/s, km/s; signed
void FormatArea(double value, QString& text);  // cm², m²; signed

// Fixed units.
void FormatVolume(double value, QString& text);  // cm³
void FormatDensity(double value, QString& text);  // g/cm³
void FormatSpeed(double value, QString& text);  // mph
void FormatDistance(double value, QString& text);  // miles

// Number texts of their own.
void FormatDecimal(double value, QString& text, Flag twoDecimals = 0);
void FormatTemperature(double value, QString& text, Flag celsius);
void FormatAngle(double value, QString& text);
void FormatMoney(double value, QString& text);
void FormatScientific(double value, QString& text);

// Digit texts.
void FormatBinaryNumber(std::int32_t n, QString& text);  // n's decimal digits are the bits
void FormatMixedBinary(const QString& binaryText, QString& text);
void FormatOctal(double value, QString& text);  // value's decimal digits are the octal digits
void FormatHexadecimal(const QString& hexText, QString& text);
void FormatHexFixedWidth(const QString& hexText, QString& text);

// The same formatters returning their text.
QString FormatResistance(double value);
QString FormatFrequency(double value, Flag plain = 0);
QString FormatBytes(double value);
QString FormatCurrent(double value);
QString FormatTransconductance(double value);
QString FormatChargeCapacity(double value);
QString FormatVoltage(double value);
QString FormatApparentPower(double value);
QString FormatPower(double value);
QString FormatEnergy(double value);
QString FormatFlux(double value);
QString FormatInductance(double value);
QString FormatCapacitance(double value);
QString FormatTime(double value);
QString FormatMass(double value);
QString FormatForce(double value);
QString FormatLength(double value);
QString FormatVelocity(double value);
QString FormatArea(double value);
QString FormatVolume(double value);
QString FormatDensity(double value);
QString FormatSpeed(double value);
QString FormatDistance(double value);
QString FormatDecimal(double value, Flag twoDecimals = 0);
QString FormatTemperature(double value, Flag celsius);
QString FormatAngle(double value);
QString FormatMoney(double value);
QString FormatScientific(double value);
QString FormatBinaryNumber(std::int32_t n);
QString FormatMixedBinary(const QString& binaryText);
QString FormatOctal(double value);
QString FormatHexadecimal(const QString& hexText);
QString FormatHexFixedWidth(const QString& hexText);

}  // namespace tavimo
