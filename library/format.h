#pragma once
// Number texts and unit formatters: every number shown on a value label, in the
// keypad preview or on a drawing is written by one of these procedures.
//
// A unit formatter picks an SI prefix (or a larger unit) by the size of the
// value, scales it, writes the number with FormatValue and appends the unit with
// no blank: 4700 ohms reads "4.70k", half a second "500ms". Each formatter comes
// in two forms: the classic one writes into the caller's `text`, the other
// returns the text.
//
// The number text and the unit formatters take a value in single or in double
// precision and round the exact decimal of the value given: a single's own
// shortest digits, a double's to fifteen significant digits. A value the
// student typed is passed as the double it was read into, so it comes back
// with every digit (579.84499µF reads "579.84µF", never the single's
// "579.85µF"); a single a page worked out reads as before. A scaled value
// beyond the single range raises an Overflow RuntimeError.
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
QString FormatValue(float value, Flag plain = 0);
QString FormatValue(double value, Flag plain = 0);
// The decimal digits of n, "-" in front when negative.
QString FormatInteger(std::int32_t n);

// SI-prefix formatters (value in the base unit).
void FormatResistance(float value, QString& text);        // R, k, M, G, T; magnitude
void FormatResistance(double value, QString& text);
void FormatFrequency(float value, QString& text, Flag plain = 0);  // Hz .. GHz; magnitude
void FormatFrequency(double value, QString& text, Flag plain = 0);
void FormatBytes(float value, QString& text);             // bytes .. Gbytes; magnitude
void FormatBytes(double value, QString& text);
void FormatCurrent(float value, QString& text);           // µA, mA, A; "-" in front
void FormatCurrent(double value, QString& text);
void FormatTransconductance(float value, QString& text);  // µA/V, mA/V, A/V; "-" in front
void FormatTransconductance(double value, QString& text);
void FormatChargeCapacity(float value, QString& text);    // µAh, mAh, Ah; "-" in front
void FormatChargeCapacity(double value, QString& text);
void FormatVoltage(float value, QString& text);           // µV .. kV; "-" in front
void FormatVoltage(double value, QString& text);
void FormatApparentPower(float value, QString& text);     // µVA .. MVA; "-" in front
void FormatApparentPower(double value, QString& text);
void FormatPower(float value, QString& text);             // µW .. kW; magnitude
void FormatPower(double value, QString& text);
void FormatEnergy(float value, QString& text);            // µJ, mJ, J; magnitude
void FormatEnergy(double value, QString& text);
void FormatFlux(float value, QString& text);              // µWb, mWb, Wb; magnitude
void FormatFlux(double value, QString& text);
void FormatInductance(float value, QString& text);        // µH, mH, H; signed
void FormatInductance(double value, QString& text);
void FormatCapacitance(float value, QString& text);       // pF, nF, µF; signed
void FormatCapacitance(double value, QString& text);
void FormatTime(float value, QString& text);              // µs, ms, s, mins, hours; magnitude
void FormatTime(double value, QString& text);
// The seconds one of FormatTime's units stands for: 60 for "mins", 3600 for
// "hours", and 1 for the others, whose prefixes are powers of ten.
double SecondsPerTimeUnit(const QString& unit);
void FormatMass(float value, QString& text);              // g, kg (value in grams); magnitude
void FormatMass(double value, QString& text);
void FormatForce(float value, QString& text);             // N, kN; magnitude
void FormatForce(double value, QString& text);
void FormatLength(float value, QString& text);            // cm, m, km (value in cm); signed
void FormatLength(double value, QString& text);
void FormatVelocity(float value, QString& text);          // cm/s, m/s, km/s; signed
void FormatVelocity(double value, QString& text);
void FormatArea(float value, QString& text);              // cm², m²; signed
void FormatArea(double value, QString& text);

// Fixed units.
void FormatVolume(float value, QString& text);   // cm³
void FormatVolume(double value, QString& text);
void FormatDensity(float value, QString& text);  // g/cm³
void FormatDensity(double value, QString& text);
void FormatSpeed(float value, QString& text);    // mph
void FormatSpeed(double value, QString& text);
void FormatDistance(float value, QString& text); // miles
void FormatDistance(double value, QString& text);

// Number texts of their own.
void FormatDecimal(float value, QString& text, Flag twoDecimals = 0);
void FormatTemperature(float value, QString& text, Flag celsius);
void FormatAngle(float value, QString& text);
void FormatMoney(float value, QString& text);
void FormatScientific(float value, QString& text);

// Digit texts.
void FormatBinaryNumber(std::int32_t n, QString& text);  // n's decimal digits are the bits
void FormatMixedBinary(const QString& binaryText, QString& text);
void FormatOctal(float value, QString& text);  // value's decimal digits are the octal digits
void FormatHexadecimal(const QString& hexText, QString& text);
void FormatHexFixedWidth(const QString& hexText, QString& text);

// The same formatters returning their text.
QString FormatResistance(float value);
QString FormatResistance(double value);
QString FormatFrequency(float value, Flag plain = 0);
QString FormatFrequency(double value, Flag plain = 0);
QString FormatBytes(float value);
QString FormatBytes(double value);
QString FormatCurrent(float value);
QString FormatCurrent(double value);
QString FormatTransconductance(float value);
QString FormatTransconductance(double value);
QString FormatChargeCapacity(float value);
QString FormatChargeCapacity(double value);
QString FormatVoltage(float value);
QString FormatVoltage(double value);
QString FormatApparentPower(float value);
QString FormatApparentPower(double value);
QString FormatPower(float value);
QString FormatPower(double value);
QString FormatEnergy(float value);
QString FormatEnergy(double value);
QString FormatFlux(float value);
QString FormatFlux(double value);
QString FormatInductance(float value);
QString FormatInductance(double value);
QString FormatCapacitance(float value);
QString FormatCapacitance(double value);
QString FormatTime(float value);
QString FormatTime(double value);
QString FormatMass(float value);
QString FormatMass(double value);
QString FormatForce(float value);
QString FormatForce(double value);
QString FormatLength(float value);
QString FormatLength(double value);
QString FormatVelocity(float value);
QString FormatVelocity(double value);
QString FormatArea(float value);
QString FormatArea(double value);
QString FormatVolume(float value);
QString FormatVolume(double value);
QString FormatDensity(float value);
QString FormatDensity(double value);
QString FormatSpeed(float value);
QString FormatSpeed(double value);
QString FormatDistance(float value);
QString FormatDistance(double value);
QString FormatDecimal(float value, Flag twoDecimals = 0);
QString FormatTemperature(float value, Flag celsius);
QString FormatAngle(float value);
QString FormatMoney(float value);
QString FormatScientific(float value);
QString FormatBinaryNumber(std::int32_t n);
QString FormatMixedBinary(const QString& binaryText);
QString FormatOctal(float value);
QString FormatHexadecimal(const QString& hexText);
QString FormatHexFixedWidth(const QString& hexText);

}  // namespace tavimo
