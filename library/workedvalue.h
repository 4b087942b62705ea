#pragma once
// The figures of a worked line as the student can check them: a value the
// student typed keeps every digit typed (1.006 stays 1.006 where FormatValue
// would write 1.01), and a plain number standing beside a unit text carries
// as many places as that text, so that "0.01267 = 12.67ms" reads as one value.
#include <QString>

#include <functional>

namespace tavimo {

// FormatValue's text where it stands for `value` itself, else every digit of
// the double's own text, with a 0 before the point; negative in brackets, as
// FormatValue writes it.
QString FormatTypedValue(double value);
// `value` rounded to `places` decimals from the decimal it stands for,
// halves away from zero; negative in brackets. Trailing zeros and a bare
// point are left out only where the value ends before them (2.5 at two
// places is "2.5", 5142.001 is "5142.00"), and a value that is not whole
// keeps one place even at none (30.003 is "30.0"), so that a figure shown
// whole is whole. Like the shared rounding it may be given a typed value or
// one whose decimal never ends; a sum, difference or product of typed
// decimals rounded to fewer places than it has is worked from the typed
// digits (ExactDecimal) and written from them.
QString DecimalPlacesText(double value, int places);
// The plain number that a unit text ("12.67ms", "1.14V", "163.84Kbytes")
// stands for, `value` being the unit text's value in its base unit: the same
// digits with the point moved by the unit's power of ten ("0.01267"), its
// trailing zeros kept where the value does not end there ("30.00s" for
// 30.003 is "30.00"). Where the unit is not a power of ten from the base
// (minutes, hours) FormatValue's text of `value`.
QString PlainOfUnitText(const QString& unitText, double value);
// A unit text ("113mV", "482.25µF", "30s") with its figure worked again from
// `value`: rounded from the value's decimal, halves away from zero, to the
// text's places, and to two places where the value goes on past them. The
// formatters leave out ".00", so 112.999mV would read "113mV", a figure that
// claims to be exact; it is written "113.00mV" (113mV stays "113mV"), and a
// total of 482.255µF reads "482.26µF". The value ends at the text's places
// only where its decimal does (platform::endsWithin).
QString KeepPlaces(const QString& unitText, double value);
// KeepPlaces for a value that never ends, worked through pi or a root: its
// figure has two places at least, every zero kept, whatever the double's
// last figures (0.99999999999999887V is "1.00V", never "1V").
QString NeverEndingPlaces(const QString& unitText, double value);
// A unit text ("4.70k", "1000000000.00T") where its figure is `value` in
// that unit, else every digit of `value` (to fifteen significant figures)
// in the same unit: "999999999.999999T", as the student typed it.
QString EveryDigitInUnit(const QString& unitText, double value);
// Where the number of a unit text ends ("12.67" of "12.67ms"), whether it
// goes on in an exponent ("1.6E-07Hz"), and where the unit starts.
struct UnitTextNumber {
    qsizetype end = 0;  // the digits and point
    bool exponent = false;
    qsizetype unit = 0;  // where the unit starts, after any exponent
};
UnitTextNumber NumberOfUnitText(const QString& text);
// The digits of a value written out in full, never in exponent form, to
// fifteen significant figures: 0.000000123, 1234.5; a whole number past
// fifteen figures has zeros after them (999999999999999000000).
QString PlainDigits(double value);
// A positive value the student typed, in the unit `format` writes it in:
// the formatter's own text where that stands for the value exactly (4.70R,
// 47nF), else every digit typed with the same prefix (100.125µF,
// 123.4567890123MHz); a value the formatter rounds up to its next prefix
// keeps its digits in the prefix below (999.9999kHz, never 1.00MHz).
// Anything else (0, negative) is the formatter's own text.
QString TypedInUnit(double value, QString (*format)(double));
// A unit text split about its sign: "-113mV" is "-", "113mV", ""; "(-113mV)"
// is "(-", "113mV", ")"; an unsigned text is all body.
struct SignedText {
    QString before, body, after;
};
SignedText SplitSign(const QString& unitText);
// What a unit text's number is worth for each base unit of `value`, the
// value the text writes: a power of ten for a prefix (1000 for "12.67ms",
// 0.001 for "4.70k"), 1/60 for minutes and 1/3600 for hours ("1.16mins" is
// 69.3 seconds). 1 where the text holds no number.
double UnitMultiplier(const QString& unitText, double value);
// The number a figure of a worked line stands for: "(-1.25)" is -1.25.
double WorkedNumber(const QString& figure);
// The decimals a plain figure is written with ("0.02857" has 5).
int DecimalPlaces(const QString& figure);
// `value` with the fewest decimals, from `fewest` on, whose text `holds`
// accepts; with twelve more than `fewest` where none does.
QString PlacesThatHold(double value, int fewest, const std::function<bool(const QString&)>& holds);

}  // namespace tavimo
