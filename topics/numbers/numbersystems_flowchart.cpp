// The arithmetic sequence and temperature flowchart pages of the number
// systems window, and the flowchart symbols the temperature page is drawn with.
#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/format.h"
#include "library/formula.h"
#include "library/shared.h"
#include "platform/classic.h"
#include "platform/shownfigures.h"
#include "topics/numbers/exactdecimal.h"
#include "topics/numbers/numbersystems.h"
#include "topics/numbers/numbersystems_draw.h"

#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tavimo {

using namespace numbersystems;

namespace {

constexpr OleColor PaleYellow = platform::rgb(254, 243, 171);

QString valueText(double v) { return FormatValue(v); }

float radians(float degrees) { return degrees * 3.14159265f / 180.0f; }

// The converted temperature, worked exactly from the temperature as typed:
// from Celsius t × 9 / 5 + 32, which always ends; from Fahrenheit
// (t - 32) × 5 / 9, which ends where its ninths come out whole (32.0045°F
// is 0.0025°C). A result that ends within four places (every entry of three
// places gives one) is written whole, with two places at least where it is
// not whole (36.875°C is 98.375°F, never 98.38°F; 37°C is 98.60°F); one that
// ends past them is rounded to two places and marked approximate, so that
// the formula writes "≈" before it; one that goes on is rounded halves away
// from zero to two places from the exact quotient, the page's places
// (32.009°F is 0.005°C, which ends; 53°F is 11.67°C).
struct ConvertedTemperature {
    QString text;
    bool approximate = false;
};

ConvertedTemperature convertedTemperature(double t, bool fromCelsius) {
    using Digits = ExactDecimal::Digits;
    constexpr int MostWholePlaces = 4;
    const ExactDecimal typed = ExactDecimal::of(t);
    // The value as a fraction n / d of whole numbers, d positive.
    const ExactDecimal scaled = fromCelsius ? typed * ExactDecimal(18, 1) + ExactDecimal(32, 0)
                                            : (typed - ExactDecimal(32, 0)) * ExactDecimal(5, 0);
    const int places = scaled.places();
    const Digits n = scaled.digits();
    const Digits d = ExactDecimal::power(places) * (fromCelsius ? 1 : 9);
    const Digits m = n < 0 ? -n : n;
    // Whether it ends within the typed places, decided on the whole numbers:
    // a value from Celsius always does (d is a power of ten), one from
    // Fahrenheit where nine divides its digits.
    ConvertedTemperature result;
    QString digits;
    const bool ends = fromCelsius || m % 9 == 0;
    const ExactDecimal exact(!ends ? 0 : fromCelsius ? m : m / 9, places);
    if (ends && exact.places() <= MostWholePlaces) {
        digits = exact.text(2);
    } else {
        const Digits hundredths = (2 * m * 100 + d) / (2 * d);  // halves away from zero
        digits = ExactDecimal(hundredths, 2).text(2);
        if (!digits.contains(u'.')) digits += QStringLiteral(".00");
        result.approximate = ends;
    }
    result.text = (n < 0 ? QStringLiteral("(-") + digits + u')' : digits) + DegreeSign + (fromCelsius ? u'F' : u'C');
    return result;
}

}  // namespace

// ---- Sub-topic 10 -----------------------------------------------------------------

void NumberSystems::DrawArithmeticSequence() {
    setCaption(QStringLiteral("Finding Next Number in a Sequence."));
    // The terms as decimals worked exactly from the values typed, so that
    // every addition shown adds up as written.
    const ExactDecimal a = ExactDecimal::of(FirstTerm);
    const ExactDecimal d = ExactDecimal::of(CommonDifference);
    const int n = TermCount;
    // A text keeps its place unless it would run past the right edge; then
    // it ends at the edge.
    int right = 700;
    step([&] { right = static_cast<int>(Picture1->ScaleWidth()) - DrawXOffset - 5; });
    auto inside = [&](int x, const QString& t, int size, int bold) {
        int width = 0;
        step([&] { width = PrintTextWidth(t, size, bold); });
        return std::min(x, right - width);
    };
    const QString firstText = QStringLiteral("First Term = ") + figure(a);
    const QString differenceText = QStringLiteral("Common Difference = ") + figure(d);
    text(inside(500, firstText, 8, Bold), 20, firstText, Brown, 8);
    text(inside(500, differenceText, 8, Bold), 40, differenceText, LightBlue, 8);
    text(500, 60, QStringLiteral("No. of Terms = ") + valueText(static_cast<float>(n)), Cyan, 8);
    text(20, 20, QStringLiteral("Arithmetic Sequence or Progression."), Blue, 10, Bold, Underlined);

    // Each term from the one before, by repeated addition.
    std::vector<ExactDecimal> terms{a};
    for (int i = 1; i < n; ++i) terms.push_back(terms.back() + d);
    // The terms stand 80 apart, closer when the "..." after the last one
    // would fall past the right edge; terms of many digits are written
    // smaller, and every other one lower when that is not enough, so that
    // each keeps clear of its neighbours.
    int pitch = 80;
    step([&] { pitch = std::min(pitch, (static_cast<int>(Picture1->ScaleWidth()) - DrawXOffset - 30) / (n + 1)); });
    int termSize = 12;
    auto widest = [&](int size) {
        int w = 0;
        for (const ExactDecimal& t : terms) step([&] { w = std::max(w, PrintTextWidth(figure(t), size, Plain)); });
        return w;
    };
    while (termSize > 8 && widest(termSize) + 6 > pitch) --termSize;
    const bool staggered = widest(termSize) + 6 > pitch;
    // Staggered, the last term ends inside the picture and the "..." goes
    // on the other row.
    if (staggered) pitch = std::min(pitch, (right - 10 - widest(termSize)) / n);
    auto rowOf = [&](int i) { return staggered && i % 2 == 0 ? 106 : 90; };
    ExactDecimal sum;
    for (const ExactDecimal& term : terms) sum = sum + term;
    const QString sumText = QStringLiteral("Sum of the terms = ") + figure(sum);
    int sumEnd = 100;
    step([&] { sumEnd = 100 + PrintTextWidth(sumText, 12, Plain); });
    int sumY = 200;
    for (int i = 1; i <= n; ++i) {
        text(pitch * i + 10, rowOf(i), figure(terms[i - 1]), LightRed, termSize, Plain);
        if (i == n) continue;
        const QString line =
            figure(terms[i - 1]) + QStringLiteral(" + ") + figure(d) + QStringLiteral(" = ") + figure(terms[i]);
        const int x = inside(pitch * i + 10, line, 7, Plain);
        const int y = 11 * i + 120;
        text(x, y, line, Grey, 7, Plain);
        // The sum goes below a working line that would reach it.
        if (y + 12 > sumY && x < sumEnd) sumY = y + 12;
    }
    text(pitch * (n + 1) + 10, rowOf(n + 1), QStringLiteral("..."), LightRed, termSize, Plain);
    text(100, sumY, sumText, Green, 12, Plain);

    text(20, 235, QStringLiteral("Arithmetic Sequences."), Black, 8, Bold, Underlined);
    text(20, 250, QStringLiteral("A.  3, 6, 9, 12, 15 ..."), LightRed, 8);
    text(20, 265, QStringLiteral("B.  9, 5, 1, (-3),(-7) ..."), Green, 8);
    text(20, 280, QStringLiteral("C.  (-5), (-10), (-15), (-20), (-25) ..."), LightBlue, 8);
    text(20, 295, QStringLiteral("D.  0.5, 0.7, 0.9, 1.1, 1.3 ..."), Magenta, 8);
    text(420, 235, QStringLiteral("Known sequences of numbers."), Brown, 8, Bold, Underlined);
    text(420, 250, QStringLiteral("Square    1, 4, 9, 16, 25, ..."), Brown, 8);
    text(420, 265, QStringLiteral("Cube      1, 8, 27, 64, 125,  ..."), Brown, 8);
    text(420, 280, QStringLiteral("Triangle  1, 3, 6, 10, 15 ..."), Brown, 8);
    text(420, 295, QStringLiteral("Prime     2, 3, 5, 7, 11, 13, 17, ..."), Brown, 8);
}

// ---- Flowchart symbols ------------------------------------------------------------

void NumberSystems::DrawFlowchartSymbol(int x, int y, const QString& kind, const QString& line1, const QString& line2,
                                        OleColor colour) {
    auto label = [&](int lx, int ly, const QString& t, int size) { textCentred(lx, ly, t, colour, size, Plain); };
    auto filled = [&](float left, float top, float width, float height) {
        lineBy(left, top, width, height, PaleYellow, QStringLiteral("BF"));
    };
    const QString pen = QStringLiteral("c") + FormatInteger(colour);
    if (kind == QLatin1String("InputOutput")) {
        filled(x - 10, y, 20, 30);
        step([&] { DrawCommandString(x + 5, y, pen + QStringLiteral("l40 m-15,30 r80 m15,-30 l40")); });
        label(x, y + 3, line1, 8);
        label(x, y + 15, line2, 8);
        label(x + 65, y + 10, QStringLiteral("Input"), 7);
    } else if (kind == QLatin1String("ComputerProcess")) {
        filled(x - 50, y, 100, 40);
        lineBy(x - 50, y, 100, 40, colour, QStringLiteral("B"));
        label(x, y + 7, line1, 8);
        label(x, y + 21, line2, 8);
        label(x - 45, y - 10, QStringLiteral("Process"), 7);
    } else if (kind == QLatin1String("Decision")) {
        filled(x - 40, y, 80, 43);
        step([&] { DrawCommandString(x, y, pen + QStringLiteral("m-38,22 m38,22 m38,-22 m-38,-22")); });
        label(x, y + 9, line1, 8);
        label(x, y + 20, line2, 8);
        label(x, y + 45, QStringLiteral("Decision"), 7);
    } else if (kind == QLatin1String("visual display")) {
        filled(x - 40, y - 17, 80, 43);
        const float r = FontIncrement / 2;
        step([&] { DrawCircle(0, x + 10, y + 12, 50 + r, colour, radians(90), radians(160), 0.8f); });
        step([&] { DrawCircle(0, x + 10, y - 12, 50 + r, colour, radians(203), radians(270), 0.8f); });
        step([&] { DrawCircle(0, x + 20, y, 25 + r, colour, radians(270), radians(90), 2.5f); });
        lineBy(x + 10, y - 20, 13, 0, colour);
        lineBy(x + 10, y + 20, 13, 0, colour);
        label(x, y - 12, QStringLiteral("Temp."), 8);
        // The value stands a little above the middle, where the pointed
        // end is widest, so that a long value keeps clear of the lower arc
        // (and still below the row of the formula beside the symbol).
        label(x, y - 1, line1, 8);
        label(x + 50, y + 15, QStringLiteral("Output"), 7);
    }
    step([] { CurrentPicture->setForeColor(0); });
}

// ---- Sub-topic 11 -----------------------------------------------------------------

void NumberSystems::DrawTemperatureFlowchart() {
    setPageCaption(QStringLiteral("Temperature Conversion Application."));
    const double t = Temperature;
    const bool celsius = CelsiusInput != 0;
    // The input's unit picks the branch; the button offers the other unit.
    // The mercury's height is a drawing coordinate.
    const double result = celsius ? t * 9 / 5 + 32 : (t - 32) * 5 / 9;
    const float mercury = static_cast<float>(celsius ? t : result);
    const OleColor left = celsius ? Grey : LightBlue;
    const OleColor right = celsius ? LightBlue : Grey;
    step([&] { Trigger(1).setText(QStringLiteral("Temp. ") + DegreeSign + (celsius ? u'F' : u'C')); });
    const ConvertedTemperature converted = convertedTemperature(t, celsius);
    const QString& resultText = converted.text;
    const QString equalsSign = converted.approximate ? QStringLiteral(" \u2248 ") : QStringLiteral(" = ");

    lineBy(10, 15, 470, 295, PaleYellow, QStringLiteral("BF"));
    lineBy(10, 15, 470, 295, Black, QStringLiteral("B"));
    step([] { DrawCommandString(240, 30, QStringLiteral("c8 d47 l150 d153 r150 nd45 r150 u153 l150")); });

    const struct {
        int x, y;
        const char* kind;
        QString line1, line2;
        OleColor colour;
    } symbols[] = {
        {240, 20, "InputOutput", QStringLiteral("Input"), QStringLiteral("Temp."), Green},
        {240, 55, "Decision", QStringLiteral("Input "), QString(DegreeSign) + u'C', LightRed},
        {90, 110, "ComputerProcess", QStringLiteral("Subtract"), QStringLiteral("- 32"), Red},
        {90, 160, "ComputerProcess", QStringLiteral("Multiply"), TimesSign + QStringLiteral(" 5"), Red},
        {90, 210, "ComputerProcess", QStringLiteral("Divide"), DivideSign + QStringLiteral(" 9"), Red},
        {390, 110, "ComputerProcess", QStringLiteral("Multiply"), TimesSign + QStringLiteral(" 9"), Red},
        {390, 160, "ComputerProcess", QStringLiteral("Divide"), DivideSign + QStringLiteral(" 5"), Red},
        {390, 210, "ComputerProcess", QStringLiteral("Add"), QStringLiteral("+ 32"), Red},
        {240, 270, "visual display", resultText, QString(), Blue},
    };
    for (const auto& s : symbols) DrawFlowchartSymbol(s.x, s.y, QString::fromLatin1(s.kind), s.line1, s.line2, s.colour);
    text(180, 65, QStringLiteral("NO"), LightRed, 8, Plain);
    text(280, 65, QStringLiteral("YES"), LightRed, 8, Plain);

    step([&] { DrawArrowLeft(160, 77, left, 8); });
    for (int y : {110, 160, 210}) step([&] { DrawArrowDown(90, y, left, 8); });
    step([&] { DrawArrowRight(200, 230, left, 8); });
    step([&] { DrawArrowRight(320, 77, right, 8); });
    for (int y : {110, 160, 210}) step([&] { DrawArrowDown(390, y, right, 8); });
    step([&] { DrawArrowLeft(280, 230, right, 8); });
    step([] { DrawArrowDown(240, 245, LightBlue, 8); });

    // The thermometer: 0 to 100 degrees Celsius, 32 to 212 Fahrenheit.
    lineTo(582, 25, 582, 285, Black);
    double fahrenheit = 212;
    for (int i = 0; i <= 100; i += 10, fahrenheit -= 18) {
        const int y = 25 + i * 5 / 2;
        lineBy(570, y, 25, 0, Black);
        textRight(563, y - 5, platform::Str(static_cast<double>(100 - i)) + DegreeSign + u'C', Magenta, 8, Plain);
        textRight(635, y - 5, valueText(fahrenheit) + DegreeSign + u'F', Brown, 8, Plain);
    }
    lineTo(582, 25 + 2.5f * (100 - mercury), 582, 275, LightRed, 15);

    // The formula with the converted value.
    int barEnd = 0;
    if (celsius) {
        step([&] {
            barEnd = DrawFraction(280, 265, 7,
                                  QString(DegreeSign) + QStringLiteral("F = ") + DegreeSign + QStringLiteral("C ") + TimesSign,
                                  Brown, 0, QStringLiteral("9"), QStringLiteral("5"), Bold);
        });
        text(barEnd + 10, 265, QStringLiteral("+ 32") + equalsSign + resultText, Brown, 7);
    } else {
        // The result ends short of the display's left arc (from x 203): a
        // long result starts the formula further left, as far as the panel's
        // edge allows.
        const QString name = QString(DegreeSign) + QStringLiteral("C = (") + DegreeSign + QStringLiteral("F - 32) ") + TimesSign;
        const QString equals = equalsSign + resultText;
        int start = 25;
        step([&] {
            const int width = FractionWidth(7, name, 0, QStringLiteral("5"), QStringLiteral("9"), Bold) + 10 +
                              PrintTextWidth(equals, 7, Bold);
            const int arc = 250 + static_cast<int>(std::floor((50 + FontIncrement / 2) * std::cos(radians(160)))) -
                            static_cast<int>(std::ceil(3 * CurrentSurface().unitsPerPixelX()));
            start = std::max(13, std::min(start, arc - width));
        });
        step([&] { barEnd = DrawFraction(start, 265, 7, name, Magenta, 0, QStringLiteral("5"), QStringLiteral("9"), Bold); });
        text(barEnd + 10, 265, equals, Magenta, 7);
    }
}

}  // namespace tavimo
