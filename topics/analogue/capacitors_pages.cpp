// The three pages of the capacitors window.
#include "library/arrows.h"
#include "library/chartfill.h"
#include "library/commandstring.h"
#include "library/components.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/formatexact.h"
#include "library/formula.h"
#include "library/semiconductors.h"
#include "library/shared.h"
#include "library/text.h"
#include "library/workedvalue.h"
#include "platform/classic.h"
#include "platform/fonts.h"
#include "platform/runtimeerror.h"
#include "shell/plotform.h"
#include "topics/analogue/capacitors.h"
#include "topics/analogue/workedexact.h"
#include "topics/analogue/workedfigures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

namespace tavimo {

namespace {

const QChar Times(0x00D7);
constexpr int Bold = -1;
constexpr int Plain = 0;
constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2 * Pi;

template <class F>
void step(F&& f) {
    platform::ignoreErrors(std::forward<F>(f));
}

void text(int x, int y, const QString& t, OleColor colour, int size = 8, int bold = Plain) {
    step([&] { PrintText(x, y, t, colour, size, bold); });
}
void commands(int x, int y, const char* c) {
    step([&] { DrawCommandString(x, y, QString::fromLatin1(c)); });
}
void sineSource(int x, int y, OleColor colour) {
    step([&] {
        int sx = x, sy = y;
        DrawSineCycle(sx, sy, 12, colour, 0);
    });
}
// A capacitance in a worked line: every digit the student typed, so that a
// sum of typed values holds as written, in the unit the total is written in
// (2.675µF, 1nF).
QString fv(double v) { return workedfigures::typed(v, FormatCapacitance); }
// A reactance worked in long double from the values as typed: a figure of
// more than fifteen figures is its own, not a double's filled with zeros.
workedfigures::Held heldReactance(double f, workedfigures::Held c) {
    return 1 / (workedfigures::heldDecimal(f) * 2 * workedfigures::heldPi() * c);
}
workedfigures::Held heldReactance(double f, double c) { return heldReactance(f, workedfigures::heldDecimal(c)); }
// Capacitances as typed, worked from their decimals to some thirty figures,
// never from the binary doubles: 0.1pF + 0.2pF + 0.3pF is 0.6pF, whose
// reactance at 1mHz is 265258238486492.23, where the doubles' sum gives .18.
workedfigures::Held heldParallel(double c1, double c2, double c3) {
    return workedfigures::heldDecimal(c1) + workedfigures::heldDecimal(c2) + workedfigures::heldDecimal(c3);
}
workedfigures::Held heldSeries(double c1, double c2, double c3) {
    return 1 / (1 / workedfigures::heldDecimal(c1) + 1 / workedfigures::heldDecimal(c2) + 1 / workedfigures::heldDecimal(c3));
}
// The fewest places a reactance factor is written with: two, or three
// significant figures for one under 0.1 (0.0159, never 0.02).
int fewestReactancePlaces(workedfigures::Held held) {
    const double d = static_cast<double>(held);
    return d > 0 && d < 0.1 ? 2 - static_cast<int>(std::floor(std::log10(d))) : 2;
}
// A reactance as a factor of a worked line: its value worked to some thirty
// figures, rounded once to `places` (the fewest at least), every figure its
// own whatever a double would give (2652582384864922.26, never
// 2652582384864923). From 10^28 a plain figure with two places takes more
// figures than the working carries, and would end in zeros that are not the
// value's: the reactance stands in its unit (5305164769729844525629458.78T).
QString reactanceFactor(workedfigures::Held held, int places) {
    if (held >= static_cast<workedfigures::Held>(1e28)) return workedfigures::heldResult(held, workedfigures::resistance);
    return workedfigures::heldPlain(held, std::max(places, fewestReactancePlaces(held)));
}
// A current as a factor: its held value rounded once to `places`, two at
// least, in its unit (188.495559215388aA).
QString currentFactor(workedfigures::Held held, int places) {
    return workedfigures::heldFigure(held, workedfigures::current, places).text;
}
// Whether a value worked exactly from the figures as written, rounded to the
// places of `result`'s plain figure, makes `result`: its figure rounded once
// from the value, or where it is written whole, the value exactly.
bool makesResult(const workedexact::Rounded& worked, const QString& result) {
    if (worked.approximate) return false;
    const UnitTextNumber n = NumberOfUnitText(SplitSign(result).body);
    if (!worked.exact && DecimalPlaces(SplitSign(result).body.left(n.end)) == 0) return false;
    return workedfigures::roundsTo(worked.exact ? worked.value.text() : worked.text(), result);
}
// The figures of a worked product or quotient, and whether, worked exactly
// as written, they make its result: where they cannot, the result stands
// after "≈".
struct WorkedFactors {
    QString first, second;
    bool holds = false;
    QString relation() const { return holds ? QStringLiteral(" = ") : QStringLiteral(" \u2248 "); }
};
// A drop as the reactance times the current, each written from its held
// value with the fewest places, up to fifteen, that make the drop shown.
WorkedFactors dropFactors(workedfigures::Held xc, workedfigures::Held i, const QString& drop, double dropApprox) {
    const int places = workedfigures::plainPlaces(drop, dropApprox);
    const auto holds = [&](const QString& x, const QString& current) {
        const auto a = workedfigures::unitFigureValue(x, static_cast<double>(xc));
        const auto b = workedfigures::unitFigureValue(current, static_cast<double>(i));
        return a && b && makesResult(workedexact::productRounded(*a, *b, places), drop);
    };
    for (int p = 2; p <= 15; ++p) {
        const std::pair<int, int> tried[] = {{p, 2}, {2, p}, {p, p}};
        for (const auto& [xp, ip] : tried) {
            WorkedFactors w{reactanceFactor(xc, xp), currentFactor(i, ip), false};
            if (holds(w.first, w.second)) {
                w.holds = true;
                return w;
            }
        }
    }
    return {reactanceFactor(xc, 2), currentFactor(i, 2), false};
}
// A current as the typed voltage over a reactance: the voltage every digit
// typed, the reactance from its held value with the fewest places, up to
// fifteen, that make the current shown.
WorkedFactors quotientFactors(double typedVoltage, workedfigures::Held xc, const QString& current, double currentApprox) {
    const QString numerator = FormatTypedExact(typedVoltage);
    const std::optional<workedexact::Exact> v = workedexact::read(numerator);
    const int places = workedfigures::plainPlaces(current, currentApprox);
    for (int p = 2; p <= 15; ++p) {
        const QString denominator = reactanceFactor(xc, p);
        const auto d = workedfigures::unitFigureValue(denominator, static_cast<double>(xc));
        if (v && d && !d->isZero() && makesResult(workedexact::quotient(*v, *d, places), current))
            return {numerator, denominator, true};
    }
    return {numerator, reactanceFactor(xc, 2), false};
}
// A current written in the unit of the largest of the branch currents it is
// the total of, with their places (131.95nA beside 31.42nA and 69.12nA,
// never 0.13µA), rounded once from its value worked to thirty figures (a
// current worked through pi never ends: its places are kept); its own text
// where that unit would take a thousand or more.
QString currentInUnitOf(workedfigures::Held value, const QString& branch, double branchValue) {
    const QString own = currentFactor(value, 2);
    const UnitTextNumber n = NumberOfUnitText(branch);
    const double approx = static_cast<double>(value);
    if (!(approx > 0) || !(branchValue > 0) || n.end == 0 || n.exponent || !std::isfinite(approx)) return own;
    const int power = static_cast<int>(std::lround(std::log10(UnitMultiplier(branch, branchValue))));
    workedfigures::Held inUnit = value;
    for (int k = 0; k < power; ++k) inUnit *= 10;
    for (int k = 0; k > power; --k) inUnit /= 10;
    const int places = std::max(2, DecimalPlaces(branch.left(n.end)));
    const QString figure = workedfigures::heldPlain(inUnit, places);
    if (figure.isEmpty() || !(platform::Val(figure) < 1000)) return own;
    return figure + branch.mid(n.unit);
}
// A product or sum of two decimals, or nothing where its digits outgrow
// what the decimal holds.
std::optional<workedexact::Exact> checkedProduct(const workedexact::Exact& a, const workedexact::Exact& b) {
    ExactDecimal::Digits d = 0;
    if (__builtin_mul_overflow(a.digits(), b.digits(), &d)) return std::nullopt;
    return ExactDecimal(d, a.places() + b.places());
}
std::optional<workedexact::Exact> checkedSum(const workedexact::Exact& a, const workedexact::Exact& b) {
    const int places = std::max(a.places(), b.places());
    ExactDecimal::Digits x = a.digits(), y = b.digits();
    for (int k = a.places(); k < places; ++k)
        if (__builtin_mul_overflow(x, ExactDecimal::Digits(10), &x)) return std::nullopt;
    for (int k = b.places(); k < places; ++k)
        if (__builtin_mul_overflow(y, ExactDecimal::Digits(10), &y)) return std::nullopt;
    ExactDecimal::Digits s = 0;
    if (__builtin_add_overflow(x, y, &s)) return std::nullopt;
    return ExactDecimal(s, places);
}
// The products of two of three capacitors in series, C2C3, C1C3 and C1C2
// (each without the capacitor of its index), and their sum, from the typed
// decimals; nothing where their digits outgrow the decimal.
struct SeriesProducts {
    workedexact::Exact without[3];
    workedexact::Exact sum;
};
std::optional<SeriesProducts> seriesProducts(const double (&c)[3]) {
    const workedexact::Exact x[3] = {ExactDecimal::of(c[0]), ExactDecimal::of(c[1]), ExactDecimal::of(c[2])};
    const auto p01 = checkedProduct(x[0], x[1]), p02 = checkedProduct(x[0], x[2]), p12 = checkedProduct(x[1], x[2]);
    if (!p01 || !p02 || !p12) return std::nullopt;
    const auto partial = checkedSum(*p01, *p02);
    const auto total = partial ? checkedSum(*partial, *p12) : std::nullopt;
    if (!total || !(total->digits() > 0)) return std::nullopt;
    return SeriesProducts{{*p12, *p02, *p01}, *total};
}
// a × b / d where it ends within thirty places.
std::optional<workedexact::Exact> endingQuotient(const workedexact::Exact& a, const workedexact::Exact& b, const workedexact::Exact& d) {
    const workedexact::Rounded r = workedexact::productQuotient(a, b, d, 30);
    if (!r.exact) return std::nullopt;
    return r.value;
}
// The drop across capacitor k of three in series, V × (1/Ck) / (1/C1 +
// 1/C2 + 1/C3): V times the product of the other two over the sum of the
// three products of two. Where it ends within thirty places, its value;
// nothing where it goes on, or where its digits outgrow the decimal and
// that cannot be told.
std::optional<workedexact::Exact> seriesDrop(double v, const double (&c)[3], int k) {
    const std::optional<SeriesProducts> p = seriesProducts(c);
    return p ? endingQuotient(ExactDecimal::of(v), p->without[k], p->sum) : std::nullopt;
}
// The total of three capacitors in series, C1C2C3 / (C1C2 + C1C3 + C2C3),
// where it ends within thirty places.
std::optional<workedexact::Exact> seriesTotal(const double (&c)[3]) {
    const std::optional<SeriesProducts> p = seriesProducts(c);
    return p ? endingQuotient(p->without[2], ExactDecimal::of(c[2]), p->sum) : std::nullopt;
}
// A result worked from typed decimals: where its value is known to end,
// the text of that value; else the value worked to some thirty figures,
// rounded once to two places at least, every zero kept (99.99zF is never
// written 100zF because a double ends there).
QString workedResult(const std::optional<workedexact::Exact>& exact, workedfigures::Held held, workedfigures::Formatter format) {
    return exact ? workedfigures::exactResult(*exact, format) : workedfigures::heldFigure(held, format).text;
}
// The sign before a part of a total the page writes rounded: "=" where its
// figure is its value, else "≈", so that parts that do not add up to the
// total as written say why (2.42V + 5.15V + 2.42V beside 10V).
QString partSign(const QString& figure, double value, const std::optional<workedexact::Exact>& exact) {
    const bool whole = exact && workedfigures::unitFigureValue(figure, value) == *exact;
    return whole ? QStringLiteral(" = ") : QStringLiteral(" \u2248 ");
}
// Every topic picture is this many units across.
constexpr int PictureUnits = 701;
// The width of a text as PrintText draws it in `size` points, decided once at
// the standard size (one unit a pixel, no Scale Up step), so that a resize or
// a Scale Up step draws the same lines: its advance there, the 6% by which a
// small text grows faster than its picture at the first Scale Up step, and
// two units to spare.
int standardWidth(const QString& t, int size, int bold) {
    const auto font = platform::surfaceFont(QStringLiteral("Verdana"), size + 1, bold != Plain, false, false);
    return static_cast<int>(std::ceil(font->advance(t.trimmed()) * 1.06)) + 2;
}
// The room right of x up to the picture's right edge.
int roomRightOf(int x) { return PictureUnits - DrawXOffset - x; }
// A column of lines in `size` point bold, `pitch` apart from `top`. A line too
// wide for the room right of x breaks after its " = ": the name stays, the
// value goes on a line of its own below it, indented, or where even that is
// too wide, ending at the picture's right edge but starting no further left
// than `leftmost`; the lines after it move down.
void resultColumn(int x, int leftmost, int top, int pitch, int size,
                  const std::vector<std::pair<QString, OleColor>>& lines) {
    constexpr int Indent = 10;
    int y = top;
    for (const auto& [line, colour] : lines) {
        qsizetype equals = line.indexOf(QStringLiteral(" = "));
        if (equals < 0) equals = line.indexOf(QStringLiteral(" \u2248 "));
        if (equals > 0 && standardWidth(line, size, Bold) > roomRightOf(x)) {
            text(x, y, line.left(equals + 2), colour, size, Bold);
            y += pitch;
            const QString value = line.mid(equals + 3);
            const int valueX = std::clamp(x + roomRightOf(x) - standardWidth(value, size, Bold), leftmost, x + Indent);
            text(valueX, y, value, colour, size, Bold);
        } else {
            text(x, y, line, colour, size, Bold);
        }
        y += pitch;
    }
}
// A frequency as its value box writes it, or where that would take an
// exponent, with the prefix that shows it (1.6E-07Hz is 160nHz).
QString boxFrequency(double f) {
    const QString own = FormatFrequency(f, 0);
    return own.contains(u'E') ? workedfigures::frequency(f) : own;
}

}  // namespace

// ---- Sub-topic 0 ----------------------------------------------------------------------

void Capacitors::DrawCapacitiveReactance() {
    setPageCaption(QStringLiteral("Capacitor Reactance."));
    step([&] { platform::instance<Plotform>().setCaption(Caption()); });

    // Pi and C and F as the student typed them, the same for the page, the
    // legend and the chart.
    const double fRead = SupplyFrequency, cRead = CapacitorC;
    // The reactance keeps its places unless it ends there: 16003.58R is
    // "16.00k", not "16k"; one too small for ohms takes its prefix (1.59mΩ).
    // It is worked to some thirty figures and rounded once from them
    // (15915494309189533576.89T): one figure for the page and the working.
    const workedfigures::Held heldXc = heldReactance(fRead, cRead);
    const QString reactance = workedfigures::heldResult(heldXc, workedfigures::resistance);
    commands(130, 68, "C0 U10 R50 BD56 L50 U10");
    sineSource(117, 88, 2);
    step([&] { DrawCapacitorVertical(180, 58, QString(), 12, CapacitorC); });
    // C and F as their value boxes write them, every digit typed.
    const QString capacitance = fv(CapacitorC);
    const QString frequency = workedfigures::typed(SupplyFrequency, boxFrequency);
    // The column stands at 300, or clear of the capacitor's value where a
    // long one reaches it; "Reactance of C at F" too wide for the room right
    // of it takes two lines, "at F" on the second.
    constexpr int CapacitorValueX = 195, Gap = 4;
    const int columnX = std::max(
        300, CapacitorValueX + standardWidth(sym::valueText<FormatCapacitance>(CapacitorC), 7, Plain) + Gap);
    std::vector<std::pair<QString, OleColor>> column = {{QStringLiteral("C = ") + capacitance, 12},
                                                        {QStringLiteral("Frequency = ") + frequency, 2}};
    const QString reactanceOf = QStringLiteral("Reactance of ") + capacitance + QStringLiteral(" at ") + frequency;
    if (standardWidth(reactanceOf, 10, Bold) <= roomRightOf(columnX)) {
        column.push_back({reactanceOf, 1});
    } else {
        column.push_back({QStringLiteral("Reactance of ") + capacitance, 1});
        column.push_back({QStringLiteral("at ") + frequency, 1});
    }
    column.push_back({QStringLiteral("Xc") + workedfigures::heldSign(heldXc, workedfigures::resistance) + reactance, 9});
    resultColumn(columnX, columnX, 40, 20, 10, column);
    step([&] {
        DrawFraction(0, 250, 10, QStringLiteral("Xc"), 9, -1, QStringLiteral("1"),
                     QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times + QStringLiteral(" freq ") + Times +
                         QStringLiteral(" C"),
                     Bold);
    });

    drawWorkedSheet(148, [&] {
        step([&] {
            // F and C as typed, in their units, and pi with as many places
            // as give the reactance shown, the line worked to some thirty
            // figures as the reactance is (a double's fifteen do not decide
            // a figure of twelve figures and two places).
            const workedfigures::PiPlaces pi = workedfigures::piPlacesFor(
                [&](const QString& pi) {
                    return workedfigures::heldResult(
                        1 / (workedfigures::heldDecimal(fRead) * 2 * workedfigures::heldDecimal(pi) *
                             workedfigures::heldDecimal(cRead)),
                        workedfigures::resistance);
                },
                reactance);
            const std::vector<QString> n{pi.pi};
            const QString fTyped = workedfigures::typed(fRead, boxFrequency);
            const QString cTyped = workedfigures::typed(cRead, workedfigures::capacitance);
            const int end = DrawFraction(10, 25, 8, QStringLiteral("Xc"), 9, -1, QStringLiteral("1"),
                                         QStringLiteral("2 ") + Times + u' ' + n[0] + u' ' + Times + u' ' + fTyped + u' ' +
                                             Times + u' ' + cTyped,
                                         Plain);
            PrintText(end + 10, 25, pi.sign().mid(1) + reactance, 9, 8, Plain);
        });
    });
    drawReactanceLegendAndChart(cRead, fRead);
}

void Capacitors::drawReactanceLegendAndChart(double c, double f) {
    Plotform* plot = nullptr;
    step([&] { plot = &platform::instance<Plotform>(); });
    if (!plot) return;
    CurrentForm = plot;
    CurrentPicture = plot->Picture1;
    DrawYScale = 1;
    DrawXOffset = 0;
    double n = 0;
    NextPowerOfTen(f, n);

    // The legend keeps its standard size at every zoom step.
    const auto zoom = FontIncrement;
    FontIncrement = 0;
    const double xcf = 1 / (TwoPi * c * f);
    double divisor = 1;
    const QString unit = reactanceUnit(xcf, divisor);
    using workedfigures::heldResult;
    using workedfigures::resistance;
    // C and F as their value boxes write them, every digit typed.
    const QString typedC = fv(CapacitorC), typedF = workedfigures::typed(SupplyFrequency, boxFrequency);
    // Three columns of two rows; a column starts at its place, or where the
    // longer text of the column before it ends, whichever is further right.
    // Where long values take the third past the strip, the texts stand in two
    // columns of three rows instead, closer together; where even then the
    // reactance's line is too long, it breaks after its " = ", the reactance
    // on a row of its own below it.
    struct Column {
        int x;
        std::vector<std::pair<QString, OleColor>> rows;
    };
    // The range runs from 1mHz, or from the frequency entered where that is
    // lower, so that the range and its largest reactance include the
    // student's own (0.0001Hz to 1Hz).
    const bool belowRange = f > 0 && f < 0.001;
    const double lowest = belowRange ? f : 0.001;
    const QString lowestText = belowRange ? typedF : FormatFrequency(0.001);
    // The reactances worked to as many figures as the page's own, each its
    // own at any size (1591549430918953.36T, never 1591549430918950.00T).
    // Each after "≈" where even thirty figures leave its last undecided.
    const auto figureLine = [&](const QString& name, workedfigures::Held held) {
        return name + workedfigures::heldSign(held, resistance) + heldResult(held, resistance);
    };
    const QString reactanceAtF = QStringLiteral("Reactance @ ") + typedF +
                                 workedfigures::heldSign(heldReactance(f, c), resistance).chopped(1),
                  reactanceValue = heldResult(heldReactance(f, c), resistance);
    const std::pair<QString, OleColor> capacitance{QStringLiteral("Capacitance = ") + typedC, 12},
        frequency{QStringLiteral("Frequency = ") + typedF, 2}, reactanceAt{reactanceAtF + u' ' + reactanceValue, 1},
        range{QStringLiteral("Freq. range = ") + lowestText + QStringLiteral(" to ") + FormatFrequency(n), 0},
        minimum{figureLine(QStringLiteral("Min Reactance"), heldReactance(n, c)), 8},
        maximum{figureLine(QStringLiteral("Max Reactance"), heldReactance(lowest, c)), 8},
        maximumName{QStringLiteral("Max Reactance") + workedfigures::heldSign(heldReactance(lowest, c), resistance).chopped(1), 8},
        maximumValue{heldResult(heldReactance(lowest, c), resistance), 8};
    // Where the texts of `columns` end, `gap` apart; drawn `pitch` apart from
    // `top` when `draw`.
    const auto place = [](const std::vector<Column>& columns, int gap, int top, int pitch, bool draw) {
        int leftmost = 0;
        for (const Column& column : columns) {
            const int x = std::max(column.x, leftmost);
            int widest = 0;
            for (std::size_t row = 0; row < column.rows.size(); ++row) {
                if (draw) text(x, top + pitch * static_cast<int>(row), column.rows[row].first, column.rows[row].second);
                step([&] { widest = std::max(widest, PrintTextWidth(column.rows[row].first, 8, Plain)); });
            }
            leftmost = x + widest + gap;
        }
        return leftmost - gap;
    };
    const std::vector<Column> twoRows = {{10, {capacitance, frequency}}, {140, {reactanceAt, range}}, {350, {minimum, maximum}}};
    const std::vector<Column> threeRows = {{4, {capacitance, frequency, range}}, {140, {reactanceAt, minimum, maximum}}};
    const std::vector<Column> fourRows = {
        {4, {capacitance, frequency, range}},
        {140, {{reactanceAtF, 1}, {reactanceValue, 1}, minimum, maximum}}};
    // The strip the graph window shows at its standard size, which its large
    // one holds too: whatever the graph window's size now, and whether it is
    // sized for this Scale Up step yet, every redraw lays the legend out the
    // same way and it shows whole.
    const int stripWidth = Plotform::legendRoom(false).width();
    // Where even then the largest reactance (at the lowest frequency) is too
    // long, it breaks after its " = " too.
    const std::vector<Column> fiveRows = {
        {4, {capacitance, frequency, range}},
        {140, {{reactanceAtF, 1}, {reactanceValue, 1}, minimum, maximumName, maximumValue}}};
    if (place(twoRows, 15, 2, 18, false) <= stripWidth - 2) place(twoRows, 15, 2, 18, true);
    else if (place(threeRows, 10, 0, 13, false) <= stripWidth - 2) place(threeRows, 10, 0, 13, true);
    else if (place(fourRows, 10, 0, 13, false) <= stripWidth - 2) place(fourRows, 10, 0, 13, true);
    else place(fiveRows, 10, 0, 13, true);
    FontIncrement = zoom;

    // Each row's reactance at its own labelled frequency; the row of 0 Hz,
    // where the reactance has no bound, gets no point.
    step([&] {
        platform::ChartTable table(50, 2);
        platform::BoundedArray<std::int16_t> colours{0, 2};
        colours[1] = 9;
        for (int row = 0; row <= 50; ++row) {
            // Each label a fiftieth of the range, worked from the row so
            // that no step's rounding carries into the next.
            const double label = n * row / 50;
            table(row, 1) = FormatFrequency(label, 0);
            if (label > 0) table(row, 2) = 1 / (TwoPi * c * label) / divisor;
        }
        CurrentForm = plot;
        FillChart(plot->MSChart1, table, colours, 50, 2, QStringLiteral("Frequency"), unit);
    });
}

// ---- Sub-topics 1 and 2 -------------------------------------------------------------------

void Capacitors::DrawSeriesCapacitors() {
    setPageCaption(QStringLiteral("Capacitors in Series."));
    const double v = AppliedVoltage, f = SupplyFrequency, c1 = CapacitorC1, c2 = CapacitorC2, c3 = CapacitorC3;
    // The values as typed, every digit, in the units of their value boxes.
    const QString typedVoltage = workedfigures::typed(AppliedVoltage, workedfigures::voltage);
    const QString typedFrequency = workedfigures::typed(SupplyFrequency, boxFrequency);
    const QString typedC[] = {fv(CapacitorC1), fv(CapacitorC2), fv(CapacitorC3)};

    commands(120, 77, "C0 L30 D60 R80 BR50 R80 U60 L30");
    commands(175, 132, "C1 L75 U31 R190 D31 L85");
    text(150, 120, QStringLiteral("I"), 1);
    sineSource(180, 140, 6);
    text(188, 155, QStringLiteral("V"), 6);
    commands(115, 75, "C0 U30 BR55 D30 BR52 U30 BR55 D30");
    step([] { DrawHorizontalDimension(116, 44, 26, 2, QStringLiteral("V1"), -1, 0); });
    step([] { DrawHorizontalDimension(171, 44, 25, 5, QStringLiteral("V2"), -1, 0); });
    step([] { DrawHorizontalDimension(223, 44, 26, 12, QStringLiteral("V3"), -1, 0); });
    // The values stand centred under their capacitors, 50 apart; where two
    // long ones would run together the outer ones move out, C1's to the
    // left and C3's to the right, to stand a gap clear of C2's.
    int valueDx[3] = {0, 0, 0};
    step([&] {
        constexpr int Gap = 6, Spacing = 50;
        int widths[3];
        const double values[3] = {CapacitorC1, CapacitorC2, CapacitorC3};
        for (int k = 0; k < 3; ++k) widths[k] = PrintTextWidth(sym::valueText<FormatCapacitance>(values[k]), 7, Plain);
        valueDx[0] = std::min(0, Spacing - (widths[0] + widths[1] + 1) / 2 - Gap);
        valueDx[2] = std::max(0, (widths[1] + widths[2] + 1) / 2 + Gap - Spacing);
    });
    step([&] { DrawCapacitor(120, 77, QStringLiteral("1"), 2, CapacitorC1, -1, valueDx[0]); });
    step([&] { DrawCapacitor(170, 77, QStringLiteral("2"), 5, CapacitorC2, -1, valueDx[1]); });
    step([&] { DrawCapacitor(220, 77, QStringLiteral("3"), 12, CapacitorC3, -1, valueDx[2]); });

    // The total reactance is the sum of the three, the reactance of the
    // total capacitance.
    const workedfigures::Held heldXc[] = {heldReactance(f, c1), heldReactance(f, c2), heldReactance(f, c3)};
    // The total reactance and the current worked from the typed decimals to
    // some thirty figures, never from the sum of three doubles.
    const workedfigures::Held heldTotalXc = heldXc[0] + heldXc[1] + heldXc[2];
    const workedfigures::Held heldI = workedfigures::heldDecimal(v) / heldTotalXc;
    const double i = static_cast<double>(heldI);
    const double v1 = static_cast<double>(heldI * heldXc[0]), v2 = static_cast<double>(heldI * heldXc[1]),
                 v3 = static_cast<double>(heldI * heldXc[2]);

    // The current, worked through pi, never ends: two places at least.
    const QString currentText = currentFactor(heldI, 2);
    // The total worked from the values as typed, and the drops, each keeping
    // its places unless it ends there (1.00pF for 0.9999996pF, not 1pF).
    const double cs[3] = {c1, c2, c3};
    const QString totalText = workedResult(seriesTotal(cs), heldSeries(c1, c2, c3), workedfigures::capacitance);
    // Each drop exactly, where it ends: its figure then stands after "=".
    // One that goes on keeps two places at least.
    const std::optional<workedexact::Exact> drops[3] = {seriesDrop(v, cs, 0), seriesDrop(v, cs, 1), seriesDrop(v, cs, 2)};
    const auto dropText = [&](int k) { return workedResult(drops[k], heldI * heldXc[k], workedfigures::voltage); };
    const QString v1Text = dropText(0), v2Text = dropText(1), v3Text = dropText(2);
    const std::vector<std::pair<QString, OleColor>> lines = {
        {QStringLiteral("V = ") + typedVoltage, 6},
        {QStringLiteral("freq = ") + typedFrequency, 9},
        {QStringLiteral("C1 = ") + typedC[0], 8},
        {QStringLiteral("C2 = ") + typedC[1], 8},
        {QStringLiteral("C3 = ") + typedC[2], 8},
        {QStringLiteral("Total C = ") + totalText, 8},
        {QStringLiteral("Total Xc") + workedfigures::heldSign(heldTotalXc, workedfigures::resistance) +
             workedfigures::heldResult(heldTotalXc, workedfigures::resistance),
         4},
        {QStringLiteral("I = ") + currentText, 1},
        {QStringLiteral("V1") + partSign(v1Text, v1, drops[0]) + v1Text, 2},
        {QStringLiteral("V2") + partSign(v2Text, v2, drops[1]) + v2Text, 5},
        {QStringLiteral("V3") + partSign(v3Text, v3, drops[2]) + v3Text, 12},
    };
    resultColumn(420, 300, 10, 15, 8, lines);

    step([] {
        DrawReciprocalSum(0, 220, 8, QStringLiteral("Total C"), 1, -1, QStringLiteral("C1"), QStringLiteral("C2"),
                          QStringLiteral("C3"), Bold);
    });
    step([] { DrawFraction(0, 255, 8, QStringLiteral("I"), 8, -1, QStringLiteral("V"), QStringLiteral("Total Xc"), Bold); });
    text(150, 285, QStringLiteral("V1 = Xc1 ") + Times + QStringLiteral(" I"), 2, 8, Bold);
    text(280, 285, QStringLiteral("V2 = Xc2 ") + Times + QStringLiteral(" I"), 5, 8, Bold);
    text(410, 285, QStringLiteral("V3 = Xc3 ") + Times + QStringLiteral(" I"), 12, 8, Bold);

    drawWorkedSheet(200, [&] {
        step([&] {
            const int end = DrawReciprocalSum(10, 35, 8, QStringLiteral("Total C"), 9, -1, fv(CapacitorC1), fv(CapacitorC2),
                                              fv(CapacitorC3), Plain);
            PrintText(end + 10, 35, QStringLiteral("= ") + totalText, 9, 8, Plain);
        });
        step([&] {
            const WorkedFactors q = quotientFactors(AppliedVoltage, heldTotalXc, currentText, i);
            const int end = DrawFraction(10, 70, 8, QStringLiteral("I"), 9, -1, q.first, q.second, Plain);
            PrintText(end + 10, 70, q.relation().mid(1) + currentText, 9, 8, Plain);
        });
        // Each drop: its reactance times the current, each with as many
        // places as make the product the drop shown; where none do, the
        // drop stands after "≈".
        const QString results[] = {v1Text, v2Text, v3Text};
        const double approx[] = {v1, v2, v3};
        for (int k = 0; k < 3; ++k) {
            const WorkedFactors w = dropFactors(heldXc[k], heldI, results[k], approx[k]);
            text(10, 100 + 30 * k,
                 QStringLiteral("V%1 = ").arg(k + 1) + w.first + u' ' + Times + u' ' + w.second + w.relation() + results[k], 9);
        }
    });
}

void Capacitors::DrawParallelCapacitors() {
    setPageCaption(QStringLiteral("Capacitors in Parallel."));
    const double v = AppliedVoltage, f = SupplyFrequency, c1 = CapacitorC1, c2 = CapacitorC2, c3 = CapacitorC3;
    // The values as typed, every digit, in the units of their value boxes.
    const QString typedVoltage = workedfigures::typed(AppliedVoltage, workedfigures::voltage);
    const QString typedFrequency = workedfigures::typed(SupplyFrequency, boxFrequency);
    const QString typedC[] = {fv(CapacitorC1), fv(CapacitorC2), fv(CapacitorC3)};

    commands(170, 40, "C0 L50 D45 R50 BL50 D45 R50 BR48 R50 U45 L50 BR50 U45 L50");
    commands(90, 85, "C0 R30 BR149 R30");
    step([] { DrawDot(120, 85, 0); });
    step([] { DrawDot(268, 85, 0); });
    commands(95, 88, "C0 D80 nd5 c5 R70 BR60 R70 c0 nd5 U80");
    step([] { DrawArrowRight(294, 168, 5, 7); });
    sineSource(180, 170, 5);
    text(210, 155, QStringLiteral("V"), 5);
    step([] { DrawHorizontalDimension(125, 27, 20, 2, QStringLiteral("I1"), 0, -1); });
    step([] { DrawHorizontalDimension(125, 74, 20, 6, QStringLiteral("I2"), 0, -1); });
    step([] { DrawHorizontalDimension(125, 119, 20, 12, QStringLiteral("I3"), 0, -1); });
    step([&] { DrawCapacitor(170, 40, QStringLiteral("1"), 2, CapacitorC1, 0); });
    step([&] { DrawCapacitor(170, 85, QStringLiteral("2"), 6, CapacitorC2, 0); });
    step([&] { DrawCapacitor(170, 130, QStringLiteral("3"), 12, CapacitorC3, 0); });

    // The total of the figures as typed, worked from their decimals: exact
    // for its text, to some thirty figures for the reactance and current
    // worked from it.
    const workedexact::Exact totalExact =
        workedexact::sum(workedexact::sum(ExactDecimal::of(c1), ExactDecimal::of(c2)), ExactDecimal::of(c3));
    const workedfigures::Held heldTotal = heldParallel(c1, c2, c3);
    const double totalC = static_cast<double>(heldTotal);
    CapacitorC = totalC;
    const workedfigures::Held heldTotalXc = heldReactance(f, heldTotal);
    const workedfigures::Held heldI = workedfigures::heldDecimal(v) / heldTotalXc;
    const double i = static_cast<double>(heldI);
    // Each branch's reactance and current worked to some thirty figures from
    // the typed decimals; a current, worked through pi, never ends.
    const workedfigures::Held heldXc[] = {heldReactance(f, c1), heldReactance(f, c2), heldReactance(f, c3)};
    const workedfigures::Held heldBranch[] = {workedfigures::heldDecimal(v) / heldXc[0], workedfigures::heldDecimal(v) / heldXc[1],
                                              workedfigures::heldDecimal(v) / heldXc[2]};
    const double i1 = static_cast<double>(heldBranch[0]), i2 = static_cast<double>(heldBranch[1]),
                 i3 = static_cast<double>(heldBranch[2]);
    const QString totalText = workedfigures::exactResult(totalExact, workedfigures::capacitance);
    const QString i1Text = currentFactor(heldBranch[0], 2), i2Text = currentFactor(heldBranch[1], 2),
                  i3Text = currentFactor(heldBranch[2], 2);
    // The total in the unit of its largest branch.
    const double branches[] = {i1, i2, i3};
    const QString branchTexts[] = {i1Text, i2Text, i3Text};
    const int largest = static_cast<int>(std::max_element(std::begin(branches), std::end(branches)) - std::begin(branches));
    const auto totalCurrent = [&](workedfigures::Held value) {
        return currentInUnitOf(value, branchTexts[largest], branches[largest]);
    };
    const std::vector<std::pair<QString, OleColor>> lines = {
        {QStringLiteral("V = ") + typedVoltage, 5},
        {QStringLiteral("freq = ") + typedFrequency, 9},
        {QStringLiteral("C1 = ") + typedC[0], 2},
        {QStringLiteral("C2 = ") + typedC[1], 6},
        {QStringLiteral("C3 = ") + typedC[2], 12},
        {QStringLiteral("Total C = ") + totalText, 8},
        {QStringLiteral("Total Xc") + workedfigures::heldSign(heldTotalXc, workedfigures::resistance) +
             workedfigures::heldResult(heldTotalXc, workedfigures::resistance),
         4},
        {QStringLiteral("I = ") + totalCurrent(heldI), 1},
        // A branch current is worked through pi: it never ends.
        {QStringLiteral("I1") + partSign(i1Text, i1, std::nullopt) + i1Text, 2},
        {QStringLiteral("I2") + partSign(i2Text, i2, std::nullopt) + i2Text, 6},
        {QStringLiteral("I3") + partSign(i3Text, i3, std::nullopt) + i3Text, 12},
    };
    resultColumn(420, 300, 10, 15, 8, lines);

    text(0, 220, QStringLiteral("C = C1 + C2 + C3"), 8, 8, Bold);
    step([] { DrawFraction(0, 255, 8, QStringLiteral("I"), 1, -1, QStringLiteral("V"), QStringLiteral("Total Xc"), Bold); });
    step([] { DrawFraction(150, 290, 8, QStringLiteral("I1"), 2, -1, QStringLiteral("V"), QStringLiteral("Xc1"), Bold); });
    step([] { DrawFraction(260, 290, 8, QStringLiteral("I2"), 6, -1, QStringLiteral("V"), QStringLiteral("Xc2"), Bold); });
    step([] { DrawFraction(370, 290, 8, QStringLiteral("I3"), 12, -1, QStringLiteral("V"), QStringLiteral("Xc3"), Bold); });

    // The worked results keep their places unless they end there: a total
    // of 10000.998µF is "10001.00µF", not "10001µF".
    drawWorkedSheet(200, [&] {
        text(10, 25,
             QStringLiteral("C = ") + fv(CapacitorC1) + QStringLiteral(" + ") + fv(CapacitorC2) + QStringLiteral(" + ") +
                 fv(CapacitorC3) +
                 QStringLiteral(" = ") + totalText,
             9);
        step([&] {
            const QString current = totalCurrent(heldI);
            const WorkedFactors q = quotientFactors(AppliedVoltage, heldTotalXc, current, i);
            const int end = DrawFraction(10, 55, 8, QStringLiteral("I"), 9, -1, q.first, q.second, Plain);
            PrintText(end + 10, 55, q.relation().mid(1) + current, 9, 8, Plain);
        });
        const QString results[] = {i1Text, i2Text, i3Text};
        for (int k = 0; k < 3; ++k) {
            step([&] {
                const WorkedFactors q = quotientFactors(AppliedVoltage, heldXc[k], results[k], branches[k]);
                const int end = DrawFraction(10, 85 + 30 * k, 8, QStringLiteral("I%1").arg(k + 1), 9, -1, q.first, q.second, Plain);
                PrintText(end + 10, 85 + 30 * k, q.relation().mid(1) + results[k], 9, 8, Plain);
            });
        }
    });
}

}  // namespace tavimo
