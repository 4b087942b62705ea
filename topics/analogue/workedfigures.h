#pragma once
// The figures of a worked line: a factor shown in a line must give the result
// the line shows. The unit formatters write two decimals (1.52mA), which is
// too few where a result has more significant digits than its factors (a
// reactance of 1592.36 times 1.52mA is 2.42V, but times 0.002 it would be
// 3.18V). These helpers write each factor in the formatter's own unit with
// two decimals first and more only where the result would not follow.
#include "library/exactdecimal.h"
#include "library/heldnumber.h"
#include "library/workedvalue.h"
#include "platform/shownfigures.h"
#include "topics/analogue/workedexact.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <vector>

namespace tavimo::workedfigures {

using Formatter = QString (*)(double);
// What a worked line's result is written by.
using ResultFormatter = std::function<QString(double)>;

// A factor of a worked line and the formatter that writes it.
struct Factor {
    double value;
    Formatter format;
};

// FormatValue with no unit, as the worked lines write a plain number; a
// value too small for its places keeps its own digits (0.00000015, never
// 1.5E-07).
QString plain(double value);

// Every digit of a value's decimal, with no exponent: 0.000001, 999999999999999.
// A double's decimal is its shortest digits to 15 significant places.
QString plainDigits(double value);

// A typed value as a plain figure: FormatTypedValue's text, its digits
// written out where that would take an exponent (0.000001, not 1E-06).
QString typedPlain(double value);

// The formatters of the worked lines. Each is the library's own, except that
// a value too small for the formatter's smallest unit (0.001µs, 1.6E-07Hz)
// is written with the prefix that shows it: 693ps, 159.15nHz; a time under a
// microsecond is written in nanoseconds or less (173.25ns, never 0.17µs).
QString frequency(double value);
QString time(double value);
QString capacitance(double value);
QString voltage(double value);
QString current(double value);
// A resistance too small for the formatter's ohms takes the ohm sign with
// its prefix: 1.59mΩ, 159.15nΩ, never 0.002R or 1.59155E-07R.
QString resistance(double value);

// A value the student typed, in the unit `format` writes it in: the
// formatter's own text where that stands for the value exactly (4.70R,
// 47nF), else every digit typed with the same prefix (100.125µF,
// 999.999999999999T).
QString typed(double value, Formatter format);

// A plain figure ("0.00000000014286") written in the unit of `unitText`
// ("142.86pV"), every place it carries kept.
QString inUnitOf(const QString& plainFigure, const QString& unitText);

// The places of the plain figure a unit text's figure stands for, every
// place it carries (200.00µV is 0.00020000, eight; 2.00aV twenty), whether
// or not the double `value` it writes ends sooner; its own places for a
// text without a power-of-ten unit.
int plainPlaces(const QString& unitText, double value);

// The exact value a unit text's figure stands for ("2.09mA" is 0.00209,
// "1591.55T" 1591550000000000), read from its digits; `approx`, the value
// near enough, tells the prefix. Nothing for a text that is not one figure
// in a power-of-ten unit.
std::optional<ExactDecimal> unitFigureValue(const QString& unitText, double approx);

// Whether a plain figure ("1.1148", "0.000017425") written in the unit of
// `unitText` ("1.11V", "17.42µs") and rounded, halves away from zero, to its
// places is that text's figure: the unit figure of a chain follows from the
// figure before it. A unit figure written whole is the plain figure exactly.
// A text without a power-of-ten unit (minutes, an exponent) is not compared.
bool roundsTo(const QString& plainFigure, const QString& unitText);
// `figureAt(places)` with the fewest places, from `fewest` on, that rounds to
// `unitText` (1.11482 at three places is 1.115, a half that reads 1.12V, so
// 1.1148 for 1.11V); with twelve more where none does.
QString placesThatRoundTo(int fewest, const std::function<QString(int)>& figureAt, const QString& unitText);

// A worked result of a value worked in double: `format`'s text with its
// places kept unless the value ends there (3.68µF, 113.00mV, 693ps).
QString result(double value, Formatter format);

// A worked result of a value that never ends (worked through pi or a
// root): `format`'s text with two places at least, every zero kept (1.00V,
// 2.50k).
QString roundedResult(double value, Formatter format);

// `format`'s text of a value worked exactly: the formatter picks the unit
// from the nearest double, and the figure is the exact value in that unit,
// rounded halves away from zero to the text's places, or to two where the
// value goes on past them. A double holds fifteen figures, this every one:
// 12994736842105263.16V is 12994736842105.26kV.
// A value worked only to some figures (`ends` false: a quotient that goes on
// past them) keeps its places, never written as if it ended there.
QString exactResult(const ExactDecimal& value, Formatter format, bool ends = true);
// `format`'s text of a decimal worked exactly, written whole: where the
// value ends past the text's places every digit of it stands in the text's
// unit (2.04398639V, 206.28377µA, never "= 2.04V" for a value that ends).
QString wholeResult(const ExactDecimal& value, Formatter format);
// `n / d` worked to thirty significant figures, as exactResult reads a
// quotient that does not end. d is not 0.
ExactDecimal exactQuotient(const ExactDecimal& n, const ExactDecimal& d);
// `a × b / d` the same way, the product kept whole however many figures it
// has.
ExactDecimal exactQuotient(const ExactDecimal& a, const ExactDecimal& b, const ExactDecimal& d);
// The two quotients as rounded figures: their value and whether it ends
// within those figures.
workedexact::Rounded workedQuotient(const ExactDecimal& n, const ExactDecimal& d);
workedexact::Rounded workedQuotient(const ExactDecimal& a, const ExactDecimal& b, const ExactDecimal& d);

// Values worked to some thirty figures where a double holds fifteen: a
// frequency or reactance of eighteen figures before its point keeps its
// two places after it, each its own.
using Held = HeldNumber;
// A figure as the held value of the decimal it is written with
// ("3.14159265358979"), or a typed value's own digits (4.7, never the
// binary 4.70000000000000017763568394002504646778106689453125).
Held heldDecimal(const QString& figure);
Held heldDecimal(double typed);
// Pi, and a square root, to the figures a held value carries.
using tavimo::heldPi;
using tavimo::heldSqrt;
// A positive held value as a plain figure with `places` decimals, every one
// kept, rounded halves away from zero: 159154943091895335.77 at two, never
// the fifteen figures of a double filled with zeros.
QString heldPlain(Held value, int places);

// `format`'s text of a value worked to some thirty figures, through pi or a
// root, that never ends: the double's unit and places, two at least, the
// figure rounded once from the held value, every figure its own
// (306872183003.54T, never the 306872183003.55T of a double's fifteen
// figures rounded again, nor 3584570790358T for 3584570790358.0031T);
// from 10^13 two places at least (15915494309189533576.89T, never
// 15915494309189500000T).
QString heldResult(Held value, Formatter format);
// The sign before the figure `figureOf` writes of a value worked to some
// thirty figures: " = " where every value within the working's own error of
// it (a part in 10^31) gives that figure, so that it is the true value's;
// " ≈ " where the true value could lie on the other side of a half.
QString heldSign(Held value, const std::function<QString(Held)>& figureOf);
// The same for heldResult's figure.
QString heldSign(Held value, Formatter format);
// A figure of a value worked to some thirty figures that never ends
// (worked through pi or a root): in the unit `format` writes the nearest
// double in, the held value's own figures rounded halves away from zero to
// `places` decimals, or to the text's own places, two at least
// (15915494309189533576.89T, 942.8092µA, never a double's zeros); and the
// value the text stands for.
struct HeldFigure {
    QString text;
    Held shown;
};
HeldFigure heldFigure(Held value, Formatter format, int places = 2);
// Pi written with `places` decimals (2 to 30), rounded from its own digits.
QString piText(int places);
// Pi's text with the fewest places, from two to thirty, for which
// `resultOf` (the line worked from that text) reads `target`, the figure
// worked with pi itself; with thirty where none does. `holds` says whether
// the line may write "=" before the target: a pi it can write gives it, and
// the target is the value's own figure, pi's own digits past those the
// working carries deciding nothing of it. Where not, the line writes "≈".
struct PiPlaces {
    QString pi;
    bool holds = true;
    QString sign() const { return holds ? QStringLiteral(" = ") : QStringLiteral(" \u2248 "); }
};
PiPlaces piPlacesFor(const std::function<QString(const QString&)>& resultOf, const QString& target);

// Pi as a factor: its own digits, to as many places as the line needs.
inline const Factor PiFactor{std::numbers::pi, plain};

// `value` in the unit `format` chooses, with `places` decimals (two gives the
// formatter's own text), and the number that text stands for.
struct Figure {
    QString text;
    double shown;
};
Figure figure(double value, Formatter format, int places);

// The texts of the factors with the fewest places, from two up to fifteen, for
// which `work` over the numbers the texts stand for, written by `formatResult`,
// reads `shownResult`; a factor the result does not need them for keeps its
// formatter's own text. `shownValues`, if given, receives the numbers the
// texts stand for.
std::vector<QString> factorTexts(std::initializer_list<Factor> factors,
                                 const std::function<double(const std::vector<double>&)>& work,
                                 const ResultFormatter& formatResult, const QString& shownResult,
                                 std::vector<double>* shownValues = nullptr);
// `F`'s text of a value, with its places kept unless the value ends there
// (KeepPlaces: 113.00mV, not 113mV).
template <Formatter F>
QString kept(double value) {
    return KeepPlaces(F(value), value);
}

}  // namespace tavimo::workedfigures
