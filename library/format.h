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
// Values are single precision. A scaled value beyond the single range raises an
// Overflow RuntimeError. Only unit style 0 exists; HexDigits sets the width of
// FormatHexFixedWidth.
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
// The decimal digits of n, "-" in front when negative.
QString FormatInteger(std::int32_t n);

// SI-prefix formatters (value in the base unit).
void FormatResistance(float value, QString& text);        // R, k, M, G, T; magnitude
void FormatFrequency(float value, QString& text, Flag plain = 0);  // Hz .. GHz; magnitude
void FormatBytes(float value, QString& text);             // bytes .. Gbytes; magnitude
void FormatCurrent(float value, QString& text);           // µA, mA, A; "-" in front
void FormatTransconductance(float value, QString& text);  // µA/V, mA/V, A/V; "-" in front
void FormatChargeCapacity(float value, QString& text);    // µAh, mAh, Ah; "-" in front
void FormatVoltage(float value, QString& text);           // µV .. kV; "-" in front
void FormatApparentPower(float value, QString& text);     // µVA .. MVA; "-" in front
void FormatPower(float value, QString& text);             // µW .. kW; magnitude
void FormatEnergy(float value, QString& text);            // µJ, mJ, J; magnitude
void FormatFlux(float value, QString& text);              // µWb, mWb, Wb; magnitude
void FormatInductance(float value, QString& text);        // µH, mH, H; signed
void FormatCapacitance(float value, QString& text);       // pF, nF, µF; signed
void FormatTime(float value, QString& text);              // µs, ms, s, mins, hours; magnitude
// The seconds one of FormatTime's units stands for: 60 for "mins", 3600 for
// "hours", and 1 for the others, whose prefixes are powers of ten.
double SecondsPerTimeUnit(const QString& unit);
void FormatMass(float value, QString& text);              // g, kg (value in grams); magnitude
void FormatForce(float value, QString& text);             // N, kN; magnitude
void FormatLength(float value, QString& text);            // cm, m, km (value in cm); signed
void FormatVelocity(float value, QString& text);          // cm/s, m/s, km/s; signed
void FormatArea(float value, QString& text);              // cm², m²; signed

// Fixed units.
void FormatVolume(float value, QString& text);   // cm³
void FormatDensity(float value, QString& text);  // g/cm³
void FormatSpeed(float value, QString& text);    // mph
void FormatDistance(float value, QString& text); // miles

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
QString FormatFrequency(float value, Flag plain = 0);
QString FormatBytes(float value);
QString FormatCurrent(float value);
QString FormatTransconductance(float value);
QString FormatChargeCapacity(float value);
QString FormatVoltage(float value);
QString FormatApparentPower(float value);
QString FormatPower(float value);
QString FormatEnergy(float value);
QString FormatFlux(float value);
QString FormatInductance(float value);
QString FormatCapacitance(float value);
QString FormatTime(float value);
QString FormatMass(float value);
QString FormatForce(float value);
QString FormatLength(float value);
QString FormatVelocity(float value);
QString FormatArea(float value);
QString FormatVolume(float value);
QString FormatDensity(float value);
QString FormatSpeed(float value);
QString FormatDistance(float value);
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
