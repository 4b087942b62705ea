// The Wien bridge oscillator page of the oscillators window: its natural
// frequency from R and C, or its feedback divider worked at a forced
// frequency, with the waveforms drawn to scale.
#include "library/arrows.h"
#include "library/components.h"
#include "library/formula.h"
#include "library/semiconductors.h"
#include "library/shared.h"
#include "library/workedvalue.h"
#include "platform/classic.h"
#include "topics/analogue/oscillatordraw.h"
#include "topics/analogue/oscillators.h"
#include "topics/analogue/workedfigures.h"

#include <cmath>
#include <algorithm>
#include <complex>
#include <functional>
#include <numbers>

namespace tavimo {

using namespace oscillatordraw;

namespace {

// "2 × pi × R1,2 × C1,2" and the like.
QString twoPiTimes(std::initializer_list<QString> rest) {
    QString out = QStringLiteral("2");
    for (const QString& p : rest) out += u' ' + QString(Times) + u' ' + p;
    return out;
}

// A value that never ends in `format`'s unit with `places` decimals at
// least, every zero kept: 1.76777k, 565.69µA.
QString atPlaces(double value, workedfigures::Formatter format, int places) {
    const QString own = workedfigures::roundedResult(value, format);
    const auto [before, body, after] = SplitSign(own);
    qsizetype end = 0;
    while (end < body.size() && (body[end].isDigit() || body[end] == u'.')) ++end;
    const int have = DecimalPlaces(body.left(end));
    if (end == 0 || places <= have) return own;
    QString number = body.left(end);
    if (!number.contains(u'.')) number += u'.';
    return NeverEndingPlaces(before + number + QString(places - have, u'0') + body.mid(end) + after, value);
}

}  // namespace

Oscillators::WienDivider Oscillators::wienDivider(double r, double c, double f) {
    // R1 and C1 in series, R2 parallel C2: their phases differ, so the current
    // comes from the magnitude of the complex sum, not the sum of magnitudes.
    const double xc = 1 / (2 * std::numbers::pi * f * c);
    const std::complex<double> z1(r, -xc);
    const std::complex<double> zc(0, -xc);
    const std::complex<double> z2 = (r * zc) / (r + zc);
    return {xc, std::abs(z1), std::abs(z2), std::abs(z1 + z2)};
}

void Oscillators::DrawWienBridgeOscillator() {
    const bool frequencyMode = WienFrequencyMode != 0;
    step([&] { Trigger(0).setText(frequencyMode ? QStringLiteral("RC values") : QStringLiteral("Change Freq")); });

    // The circuit, the same in both modes.
    step([] { DrawOpAmp(300, 105); });
    const double rShown = ResistanceR, cShown = CapacitanceC;
    // R1 and R2 read as their value box, every digit typed.
    const QString rValue = EveryDigitInUnit(sym::valueText<FormatResistance>(rShown), rShown);
    step([&] {
        DrawResistor(240, 65, QStringLiteral("1"), 5, 0);
        PrintTextCentred(240 + 37, 65 + 7, rValue, 5, 7, 0);
    });
    step([&] { DrawCapacitor(340, 65, QStringLiteral("1"), 5, cShown, 0); });
    // R2's value stands beside it, short of C2's plates (from x 215); a value
    // too wide for that room stands on R2's other side, beside its upper lead
    // and above the current's formula of the frequency mode, ending a few
    // units short of the line of R2's body (x 142 to 158), which it would
    // otherwise touch at the body's top corner.
    bool r2ValueLeft = false;
    step([&] { r2ValueLeft = PrintTextWidth(rValue, 7, Plain) > 215 - 4 - 161; });
    step([&] { DrawResistorVertical(150, 200, QStringLiteral("2"), 6, 0); });
    if (r2ValueLeft) step([&] { PrintTextRight(150 - 8 - 4, 203, rValue, 6, 7, Plain); });
    else step([&] { PrintText(150 + 11, 200 + 26, rValue, 6, 7, Plain); });
    // C2's value stands beside its plates, short of the Vout marker at x 285;
    // a value too wide for that goes a row down, below the plates, where it
    // may start further left, clear of C2's lead.
    step([&] { DrawCapacitorVertical(225, 200, QStringLiteral("2"), 6, cShown, false); });
    step([&] {
        const QString value = sym::valueText<FormatCapacitance>(cShown);
        const int width = PrintTextWidth(value, 7, Plain);
        if (240 + width <= 285 - 4) PrintText(240, 228, value, 6, 7, Plain);
        else PrintText(std::max(225 + 4, 285 - 4 - width), 236, value, 6, 7, Plain);
    });
    step([] { DrawResistorVertical(450, 140, QStringLiteral("3"), 0, 0); });
    step([] { DrawResistorVertical(450, 200, QStringLiteral("4"), 0, 0); });
    commands(240, 65, QStringLiteral("c0 l52 d95 nr90 d35 l38 d15 bd40 d20 r75 nr295 u20 bu40 u15 l37 u120"));
    commands(300, 65, QStringLiteral("c0 r40 br40 r70 d75 nl70 nr70 d10 bd40 d20 bd40 nd20 bu40 u10 l200 u80 r40"));
    commands(460, 130, QStringLiteral("c2 u95 l70 bl120 l70 d120 r80"));
    step([] { DrawArrowRight(280, 155, 2, 7); });
    text(280, 30, QStringLiteral("Positive feedback"), 2);
    // The negative feedback path breaks for its name, wide enough for the
    // name to stand clear of both ends.
    commands(440, 190, QStringLiteral("c5 l34 bl122 l24 u60 r30"));
    step([] { DrawArrowRight(290, 130, 5, 7); });
    text(288, 185, QStringLiteral("Negative feedback"), 5);
    largeDot(520, 140, 12);
    largeDot(520, 270, 0);
    step([] { DrawGround(380, 270); });
    dots({{450, 140}, {188, 160}, {188, 195}, {225, 270}, {380, 270}, {450, 270}, {450, 200}});

    // R and C as typed; a resistance of 0 would divide by zero: it counts as 1 ohm.
    using workedfigures::typed;
    const double r = ResistanceR == 0 ? 1.0 : ResistanceR;
    const double c = CapacitanceC;
    const double vin = SourceVoltage, f = FrequencyF;
    const double natural = 1 / (2 * std::numbers::pi * r * c);
    // Every value worked from pi or a root never ends: its figures keep two
    // places at least (1.00V, never 1V for 0.99999999999999887).
    const auto frequencyResult = [](double v) { return workedfigures::roundedResult(v, workedfigures::frequency); };
    QString naturalText;
    step([&] { naturalText = frequencyResult(natural); });

    if (!frequencyMode) {
        text(420, 280, QStringLiteral("f = ") + naturalText, 12);
        step([] {
            DrawFraction(0, 60, 8, QStringLiteral("f"), 12, -1, QStringLiteral("1"),
                         twoPiTimes({QStringLiteral("pi"), QStringLiteral("R1,2"), QStringLiteral("C1,2")}), Plain);
        });
        marker(410, 270, 95, 4, QStringLiteral("Vin"));
        marker(285, 270, 46, 1, QStringLiteral("Vout"));
        sine(500, 85, 35, 12);
        sine(350, 225, 10, 5);
        text(100, 285, QStringLiteral("Note the relationship between Vin and Vout."), 8);
        text(100, 300, QStringLiteral("This is the voltage developed across the feedback network."), 8);
        drawWorkedSheet(148, [&] {
            step([&] {
                // R and C as typed, and pi with as many places as give the
                // frequency shown.
                const auto n = workedfigures::factorTexts(
                    {workedfigures::PiFactor}, [&](const std::vector<double>& v) { return 1 / (2 * v[0] * r * c); },
                    frequencyResult, naturalText);
                const int end = DrawFraction(10, 25, 8, QStringLiteral("f"), 9, -1, QStringLiteral("1"),
                                             twoPiTimes({n[0], typed(r, FormatResistance), typed(c, FormatCapacitance)}),
                                             Plain);
                PrintText(end + 10, 25, QStringLiteral(" = ") + naturalText, 9, 8, Plain);
            });
        });
        return;
    }

    const WienDivider d = wienDivider(r, c, f);
    const double current = vin / d.zSum;
    const double vout = current * d.z2;
    // The summary writes each figure as the working does, from the value
    // itself (318260207332.95kV, never a single's 318260180000kV).
    using workedfigures::roundedResult;
    const auto resistance = [](double v) { return roundedResult(v, FormatResistance); };
    QString currentText, voutText;
    step([&] { currentText = roundedResult(current, workedfigures::current); });
    step([&] { voutText = roundedResult(vout, workedfigures::voltage); });
    // I and Z2 to seven significant figures (1.767767k, 565.6854µA), or as many
    // more as make their product Vout's figure: one value of each wherever
    // it stands, and Vout = I × Z2 worked from them as shown.
    int currentPlaces = 2, z2Places = 2;
    step([&] {
        // The places of `significant` figures in the unit `format` writes `v` in.
        const auto placesFor = [](double v, workedfigures::Formatter format, int significant) {
            const double number = platform::Val(SplitSign(roundedResult(v, format)).body);
            if (!(number > 0)) return 2;
            return std::max(2, significant - 1 - static_cast<int>(std::floor(std::log10(number))));
        };
        const auto shownValue = [](const QString& text, double v) {
            return platform::Val(SplitSign(text).body) / UnitMultiplier(text, std::fabs(v));
        };
        for (int significant = 7; significant <= 15; ++significant) {
            currentPlaces = placesFor(current, workedfigures::current, significant);
            z2Places = placesFor(d.z2, FormatResistance, significant);
            const double i = shownValue(atPlaces(current, workedfigures::current, currentPlaces), current);
            const double z = shownValue(atPlaces(d.z2, FormatResistance, z2Places), d.z2);
            if (roundedResult(i * z, workedfigures::voltage) == voutText) break;
        }
    });
    step([&] { currentText = atPlaces(current, workedfigures::current, currentPlaces); });

    text(-20, 5, QStringLiteral("Natural resonant frequency ") + naturalText, 12);
    text(-20, 20, QStringLiteral("Frequency forced to ") + workedfigures::result(f, workedfigures::frequency), 13);
    QString xcText, z1Text, z2Text;
    step([&] { xcText = resistance(d.xc); });
    step([&] { z1Text = resistance(d.z1); });
    step([&] { z2Text = atPlaces(d.z2, FormatResistance, z2Places); });
    text(35, 90, QStringLiteral("= ") + xcText, 9);
    text(35, 135, QStringLiteral(" = ") + z1Text, 5);
    text(35, 190, QStringLiteral(" = ") + z2Text, 6);
    text(200, 290, QStringLiteral("R1,C1 and R2,C2 form AC voltage divider network."), 8);

    step([] {
        DrawFraction(-20, 60, 8, QStringLiteral("Xsub(c1,2)"), 9, -1, QStringLiteral("1"),
                     twoPiTimes({QStringLiteral("pi"), QStringLiteral("F"), QStringLiteral("C1,2")}), Plain);
    });
    step([] {
        DrawSquareRoot(10, 115, 8, QStringLiteral("Z1 = Zsub(R1,C1)"), 5, -1,
                       QStringLiteral("R") + Squared + QStringLiteral(" + Xc1") + Squared, Plain);
    });
    step([&] {
        PrintSubSupText(10, 160, QStringLiteral("Z2 = Zsub(R2,C2) = "), 6, 8, Plain);
        const int x0 = currentXLess(DrawXOffset);
        DrawFraction(x0 - 5, 160, 8, QString(), 6, 0, QStringLiteral("R ") + Times + QStringLiteral(" Xc2"),
                     QString(17, u' '), Plain);
        DrawSquareRoot(x0 - 10, 170, 8, QString(), 6, 0,
                       QStringLiteral("R") + Squared + QStringLiteral(" + Xc2") + Squared, Plain);
    });
    step([] {
        DrawFraction(-20, 220, 8, QStringLiteral("I"), 3, -1, QStringLiteral("Vin"), QStringLiteral("|Z1 + Z2|"), Plain);
    });
    text(30, 245, QStringLiteral(" = ") + currentText, 3);
    step([] {
        PrintSubSupText(10, 270, QStringLiteral("Vsub(out) = I ") + Times + QStringLiteral(" Z2"), 1, 8, Plain);
    });
    text(30, 295, QStringLiteral(" = ") + voutText, 1);
    QString vinText = FormatVoltage(vin);
    step([&] { vinText = typed(vin, workedfigures::voltage); });
    marker(410, 270, 95, 4, vinText);
    marker(285, 270, 46, 1, voutText);
    // The waves' heights are drawing coordinates.
    const double waveScale = 80 / (vout + vin);
    sine(500, 85, static_cast<float>(waveScale * vin), 12);
    sine(210, 100, static_cast<float>(vout * waveScale), 2);
    // The negative feedback's wave stands after Vout's value, however long.
    int waveX = 350;
    step([&] { waveX = std::max(waveX, 285 + PrintTextWidth(voutText, 8, Plain) + 4); });
    sine(waveX, 225, static_cast<float>(waveScale * vin / 3), 5);

    drawWorkedSheet(234, [&] {
        // Each line's figures with as many places as make its result follow,
        // the typed values as typed. A result keeps its places unless it ends
        // there (113.00mV, not 113mV).
        using workedfigures::factorTexts;
        // Under a root sign R and Xc stand as plain ohms, R every digit typed
        // and Xc with two places, or as many more as make the result follow
        // (a small Xc to its first three figures).
        const QString rPlain = workedfigures::plainDigits(r);
        const auto xcPlain = [&](const std::function<double(double)>& z, const QString& shown) {
            const int fewest = std::max(2, 2 - static_cast<int>(std::floor(std::log10(d.xc))));
            return PlacesThatHold(d.xc, fewest, [&](const QString& t) { return resistance(z(WorkedNumber(t))) == shown; });
        };
        const QString z1Xc = xcPlain([&](double xc) { return std::hypot(r, xc); }, z1Text);
        const QString z2Xc = PlacesThatHold(d.xc, std::max(2, 2 - static_cast<int>(std::floor(std::log10(d.xc)))),
                                            [&](const QString& t) {
                                                const double xc = WorkedNumber(t);
                                                return atPlaces(r * xc / std::hypot(r, xc), FormatResistance, z2Places) == z2Text;
                                            });
        // Pi with as many places as make the reactance line give its result
        // and both figures of Xc the roots go on with (3.1416 where 3.14
        // would give 1592.36 for 1591.55).
        const auto xcFigures = [&](double xc) {
            return resistance(xc) + u'|' + DecimalPlacesText(xc, DecimalPlaces(z1Xc)) + u'|' +
                   DecimalPlacesText(xc, DecimalPlaces(z2Xc));
        };
        const auto x = factorTexts({workedfigures::PiFactor},
                                   [&](const std::vector<double>& v) { return 1 / (2 * v[0] * f * c); }, xcFigures,
                                   xcFigures(d.xc));
        auto root = [&](const QString& xc) { return rPlain + Squared + QStringLiteral(" + ") + xc + Squared; };
        step([&] {
            const int end = DrawFraction(10, 25, 8, QStringLiteral("Xsub(c)"), 9, -1, QStringLiteral("1"),
                                         twoPiTimes({x[0], typed(f, workedfigures::frequency), typed(c, FormatCapacitance)}),
                                         Plain);
            PrintText(end + 10, 25, QStringLiteral(" = ") + xcText, 9, 8, Plain);
        });
        step([&] {
            DrawSquareRoot(10, 60, 8, QStringLiteral("Z1 = Zsub(R1,C1)"), 9, -1, root(z1Xc), Plain);
            PrintText(currentXLess(0) + 10, 60, QStringLiteral(" = ") + z1Text, 9, 8, Plain);
        });
        step([&] {
            PrintSubSupText(10, 100, QStringLiteral("Z2 = Zsub(R2,C2) = "), 9, 8, Plain);
            const int x1 = currentXLess(0) + 10;
            const int end = DrawFraction(x1 - 5, 100, 8, QString(), 9, 0, rPlain + u' ' + Times + u' ' + z2Xc,
                                         QString(17, u' '), Plain);
            DrawSquareRoot(x1 - 10, 112, 8, QString(), 9, 0, root(z2Xc), Plain);
            PrintText(std::max(end, currentXLess(0)) + 10, 100, QStringLiteral(" = ") + z2Text, 9, 8, Plain);
        });
        step([&] {
            // The magnitude of the complex sum Z1 + Z2.
            const auto currentResult = [&](double v) { return atPlaces(v, workedfigures::current, currentPlaces); };
            const QString shown = currentText;
            const auto n = factorTexts({{d.zSum, FormatResistance}},
                                       [&](const std::vector<double>& v) { return vin / v[0]; }, currentResult, shown);
            const int end = DrawFraction(10, 150, 8, QStringLiteral("I"), 9, -1, typed(vin, workedfigures::voltage), n[0], Plain);
            PrintText(end + 10, 150, QStringLiteral(" = ") + shown, 9, 8, Plain);
        });
        step([&] {
            PrintSubSupText(10, 180, QStringLiteral("Vsub(out) = ") + currentText + u' ' + Times + u' ' + z2Text, 9, 8, Plain);
            PrintText(currentXLess(0) + 10, 180, QStringLiteral(" = ") + voutText, 9, 8, Plain);
        });
    });
}

}  // namespace tavimo
