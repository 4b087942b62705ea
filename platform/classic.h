#pragma once
// Classic numeric semantics: integer conversion with banker's rounding and
// overflow errors, Val, Str, the default number text and the Format patterns
// the program uses.
#include <QString>
#include <cstdint>

namespace platform {

using Flag = std::int16_t;  // 0 false, -1 true; every test takes non-zero as true
constexpr Flag True = -1;
constexpr Flag False = 0;
inline Flag toFlag(bool b) { return b ? True : False; }

// Rounds to the nearest integer, a half going to the even neighbour.
double roundHalfEven(double v);

// 16-bit and 32-bit conversions; Overflow (6) outside the range.
std::int16_t CInt(double v);
std::int32_t CLng(double v);
// 16-bit integer arithmetic with overflow checks.
std::int16_t addInt(std::int32_t a, std::int32_t b);

// Longest leading decimal number: leading blanks, sign, digits with at most one
// point, optional exponent. A text without a number reads 0.
double Val(const QString& text);

// The default number text of a value: up to 15 significant digits for a double,
// 7 for a single, no zero before the point, exponent form for very large or
// very small magnitudes ("1E-05", "1.234568E+07").
QString numberText(double v);
QString numberText(float v);
// Str: the default number text with a leading blank for non-negative values.
QString Str(double v);
QString Str(float v);

// Format with a numeric pattern made of '0', '#' and one '.' ("0.00", "#0.00",
// "0.0#######", "0"), rounding halves away from zero, once, from the decimal
// the value stands for (see roundShown), '#' places keeping fifteen
// significant figures at most; or the named pattern "Scientific" ("1.23E+03").
QString Format(double v, const QString& pattern);
QString Format(float v, const QString& pattern);

// Decimal rounding of a value to n places, halves to even (the classic Round).
double Round(double v, int places);

}  // namespace platform
