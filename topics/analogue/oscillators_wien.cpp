// The Wien bridge oscillator page of the oscillators window: its natural
// frequency from R and C, or its feedback divider worked at a forced
// frequency, with the waveforms drawn to scale.
#include "library/arrows.h"
#include "library/components.h"
#include "library/formula.h"
#include "library/semiconductors.h"
#include "library/shared.h"
#include "library/text.h"
#include "library/workedvalue.h"
#include "platform/classic.h"
#include "topics/analogue/oscillatordraw.h"
#include "topics/analogue/oscillators.h"
#include "topics/analogue/workedexact.h"
#include "topics/analogue/workedfigures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

namespace tavimo {

using namespace oscillatordraw;

namespace {

// "2 × pi × R1,2 × C1,2" and the like.
QString twoPiTimes(std::initializer_list<QString> rest) {
    QString out = QStringLiteral("2");
    for (const QString& p : rest) out += u' ' + QString(Times) + u' ' + p;
    return out;
}

using workedfigures::Held;
using workedfigures::HeldFigure;
using workedfigures::heldDecimal;
using workedfigures::heldFigure;
using workedfigures::heldSqrt;

// The divider at a forced frequency, worked to some thirty figures: the
// reactance Xc, |Z1| of R1 and C1 in series, |Z2| of R2 parallel C2, and
// |Z1 + Z2|. Z1 and Z2 differ in phase, so the current comes from the
// magnitude of their complex sum, not the sum of their magnitudes:
// Z1 = R - jXc and Z2 = (R Xc² - j R² Xc) / (R² + Xc²).
struct Divider {
    Held xc, z1, z2, zSum;
};
Divider dividerAt(Held r, Held xc) {
    const Held squares = r * r + xc * xc;
    const Held root = heldSqrt(squares);
    const Held real = r + r * xc * xc / squares, imaginary = xc + r * r * xc / squares;
    return {xc, root, r * xc / root, heldSqrt(real * real + imaginary * imaginary)};
}

// The value of a figure in a unit ("1.185262mA") as a decimal in the base
// unit, every digit of it.
std::optional<workedexact::Exact> baseDecimal(const QString& unitText, Held value) {
    return workedexact::read(PlainOfUnitText(SplitSign(unitText).body, static_cast<double>(value)));
}

// `held` with the fewest decimals, from `fewest` on, whose plain figure
// `holds` accepts; with twelve more where none does.
QString heldPlacesThatHold(Held held, int fewest, const std::function<bool(const QString&)>& holds) {
    for (int places = fewest; places < fewest + 12; ++places) {
        const QString figure = workedfigures::heldPlain(held, places);
        if (holds(figure)) return figure;
    }
    return workedfigures::heldPlain(held, fewest + 12);
}

}  // namespace

void Oscillators::DrawWienBridgeOscillator() {
    const bool frequencyMode = WienFrequencyMode != 0;
    step([&] { Trigger(0).setText(frequencyMode ? QStringLiteral("RC values") : QStringLiteral("Change Freq")); });

    // The circuit, the same in both modes.
    step([] { DrawOpAmp(300, 105); });
    const double rShown = ResistanceR, cShown = CapacitanceC;
    // R1 and R2 read as their value box, every digit typed.
    const QString rValue = EveryDigitInUnit(sym::valueText<FormatResistance>(rShown), rShown);
    // R1's value stands centred under R1 and C1's under C1; where the two
    // would meet, R1's moves left until a blank stands between them, no
    // further than the wire down from R1's left lead (x 188), and C1's moves
    // right by what is still wanting.
    int r1Centre = 240 + 37, c1Dx = 0;
    step([&] {
        const int rWidth = PrintTextWidth(rValue, 7, Plain);
        const int cWidth = PrintTextWidth(sym::valueText<FormatCapacitance>(cShown), 7, Plain);
        constexpr int Blank = 6;
        const int wanting = std::max(0, (r1Centre + (rWidth + 1) / 2) - (340 + 27 - cWidth / 2 - Blank));
        const int left = std::min(wanting, std::max(0, r1Centre - rWidth / 2 - (188 + Blank)));
        r1Centre -= left;
        c1Dx = wanting - left;
    });
    step([&] {
        DrawResistor(240, 65, QStringLiteral("1"), 5, 0);
        PrintTextCentred(r1Centre, 65 + 7, rValue, 5, 7, 0);
    });
    step([&] { DrawCapacitor(340, 65, QStringLiteral("1"), 5, cShown, 0, c1Dx); });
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
    // Every figure is worked to some thirty figures from the values as
    // typed, so that a frequency or an impedance of more figures than a
    // double holds has each of its own (15915494309189533576.89T, never
    // 15915494309189500000T), the same on the picture and in the working.
    // Worked from pi or a root, no figure ends: each keeps two places at
    // least (1.00V, never 1V).
    const Held rHeld = heldDecimal(r), cHeld = heldDecimal(c), fHeld = heldDecimal(f), vinHeld = heldDecimal(vin);
    const auto naturalWith = [&](Held pi) { return 1 / (2 * pi * rHeld * cHeld); };
    const auto frequencyText = [](Held v) { return heldFigure(v, workedfigures::frequency).text; };
    QString naturalText;
    step([&] { naturalText = frequencyText(naturalWith(workedfigures::heldPi())); });

    if (!frequencyMode) {
        // At 420, or as much further left as a long frequency needs to end
        // inside the picture.
        QString fText = QStringLiteral("f = ") + naturalText;
        step([&] { fText = u'f' + workedfigures::heldSign(naturalWith(workedfigures::heldPi()), frequencyText) + naturalText; });
        int fX = 420;
        step([&] { fX = StartInsideRightEdge(fX, PrintTextWidth(fText, 8, Plain)); });
        text(fX, 280, fText, 12);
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
                const workedfigures::PiPlaces pi = workedfigures::piPlacesFor(
                    [&](const QString& p) { return frequencyText(naturalWith(heldDecimal(p))); }, naturalText);
                const int end = DrawFraction(10, 25, 8, QStringLiteral("f"), 9, -1, QStringLiteral("1"),
                                             twoPiTimes({pi.pi, typed(r, FormatResistance), typed(c, FormatCapacitance)}),
                                             Plain);
                PrintText(end + 10, 25, pi.sign() + naturalText, 9, 8, Plain);
            });
        });
        return;
    }

    const auto reactanceWith = [&](Held pi) { return 1 / (2 * pi * fHeld * cHeld); };
    const Divider d = dividerAt(rHeld, reactanceWith(workedfigures::heldPi()));
    const Held current = vinHeld / d.zSum;
    const Held vout = current * d.z2;
    const auto resistance = [](Held v, int places = 2) { return heldFigure(v, workedfigures::resistance, places); };
    QString xcText, z1Text, voutText;
    step([&] { xcText = resistance(d.xc).text; });
    step([&] { z1Text = resistance(d.z1).text; });
    step([&] { voutText = heldFigure(vout, workedfigures::voltage).text; });
    // I and Z2 to seven significant figures (1.185262mA, 1.342573k), or as
    // many more as make their product, worked exactly from the figures as
    // shown, Vout's figure: one value of each wherever it stands.
    int currentPlaces = 2, z2Places = 2;
    step([&] {
        // The places of `significant` figures in the unit `format` writes `v` in.
        const auto placesFor = [](Held v, workedfigures::Formatter format, int significant) {
            const double number = platform::Val(SplitSign(heldFigure(v, format).text).body);
            if (!(number > 0)) return 2;
            return std::max(2, significant - 1 - static_cast<int>(std::floor(std::log10(number))));
        };
        for (int significant = 7; significant <= 30; ++significant) {
            currentPlaces = placesFor(current, workedfigures::current, significant);
            z2Places = placesFor(d.z2, workedfigures::resistance, significant);
            const auto i = baseDecimal(heldFigure(current, workedfigures::current, currentPlaces).text, current);
            const auto z = baseDecimal(resistance(d.z2, z2Places).text, d.z2);
            if (i && z && workedfigures::roundsTo(workedexact::product(*i, *z).text(), voutText)) break;
        }
    });
    QString currentText, z2Text;
    step([&] { currentText = heldFigure(current, workedfigures::current, currentPlaces).text; });
    step([&] { z2Text = resistance(d.z2, z2Places).text; });

    text(-20, 5, QStringLiteral("Natural resonant frequency ") + naturalText, 12);
    text(-20, 20, QStringLiteral("Frequency forced to ") + workedfigures::result(f, workedfigures::frequency), 13);
    // Each figure stands under its formula, clear of the wiring on its
    // right: a long one starts further left, to the formulas' left edge,
    // and one too long even from there is written a size smaller.
    const auto figure = [](int x, int y, const QString& shown, platform::OleColor colour, int right) {
        int size = 8;
        step([&] {
            while (size > 6 && -20 + PrintTextWidth(shown, size, Plain) > right) --size;
            x = std::max(-20, std::min(x, right - PrintTextWidth(shown, size, Plain)));
        });
        text(x, y, shown, colour, size);
    };
    // R1's lead comes down at x 188 past the reactance and Z1; R2's lead and
    // the wire to it (x 150, from y 195) stand right of Z2 and I, and the
    // divider's note at x 200 right of Vout.
    figure(35, 90, QStringLiteral("= ") + xcText, 9, 188 - 4);
    figure(35, 135, QStringLiteral(" = ") + z1Text, 5, 188 - 4);
    figure(35, 190, QStringLiteral(" = ") + z2Text, 6, 150 - 4);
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
    figure(30, 245, QStringLiteral(" = ") + currentText, 3, 150 - 4);
    step([] {
        PrintSubSupText(10, 270, QStringLiteral("Vsub(out) = I ") + Times + QStringLiteral(" Z2"), 1, 8, Plain);
    });
    figure(30, 295, QStringLiteral(" = ") + voutText, 1, 200 - 4);
    QString vinText = FormatVoltage(vin);
    step([&] { vinText = typed(vin, workedfigures::voltage); });
    // Vin's figure stands beside its marker where it ends short of R3's
    // body (x 442); a longer one stands right of the R3 and R4 column,
    // between their names and below the output wave, where the row is clear.
    bool vinBeside = true;
    step([&] { vinBeside = 410 + PrintTextWidth(vinText, 8, Plain) <= 442 - 4; });
    marker(410, 270, 95, 4, vinBeside ? vinText : QString());
    if (!vinBeside) {
        int vinX = 462;
        step([&] { vinX = StartInsideRightEdge(vinX, PrintTextWidth(vinText, 8, Plain)); });
        text(vinX, 192, vinText, 4);
    }
    // Vout's figure stands in its marker's gap, from the marker on, where it
    // ends short of the R3 and R4 column (x 442); a longer one starts further
    // left, no further than C2's lead (x 225), and one too long even from
    // there is written a size smaller.
    int voutX = 285, voutSize = 8, voutEnd = 285;
    step([&] {
        constexpr int Leftmost = 225 + 4, Rightmost = 442 - 4;
        voutEnd = 285 + PrintTextWidth(voutText, 8, Plain);
        if (voutEnd <= Rightmost) return;
        while (voutSize > 6 && Leftmost + PrintTextWidth(voutText, voutSize, Plain) > Rightmost) --voutSize;
        const int width = PrintTextWidth(voutText, voutSize, Plain);
        voutX = std::max(Leftmost, Rightmost - width);
        voutEnd = voutX + width;
    });
    const bool voutBeside = voutX == 285 && voutSize == 8;
    marker(285, 270, 46, 1, voutBeside ? voutText : QString());
    if (!voutBeside) text(voutX, 270 - (46 + 13), voutText, 1, voutSize);
    // The waves' heights are drawing coordinates.
    const double voutVolts = static_cast<double>(vout);
    const double waveScale = 80 / (voutVolts + vin);
    sine(500, 85, static_cast<float>(waveScale * vin), 12);
    sine(210, 100, static_cast<float>(voutVolts * waveScale), 2);
    // The negative feedback's wave stands after Vout's value, however long.
    const int waveX = std::clamp(voutEnd + 4, 350, 442 - 4 - 31);
    sine(waveX, 225, static_cast<float>(waveScale * vin / 3), 5);

    drawWorkedSheet(234, [&] {
        // Each line's figures with as many places as make its result follow,
        // the typed values as typed.
        // Under a root sign R and Xc stand as plain ohms, R every digit typed
        // and Xc with two places, or as many more as make the result follow
        // (a small Xc to its first three figures).
        const QString rPlain = workedfigures::plainDigits(r);
        const int fewest = std::max(2, 2 - static_cast<int>(std::floor(std::log10(static_cast<double>(d.xc)))));
        const QString z1Xc = heldPlacesThatHold(d.xc, fewest, [&](const QString& t) {
            return resistance(dividerAt(rHeld, heldDecimal(t)).z1).text == z1Text;
        });
        const QString z2Xc = heldPlacesThatHold(d.xc, fewest, [&](const QString& t) {
            return resistance(dividerAt(rHeld, heldDecimal(t)).z2, z2Places).text == z2Text;
        });
        // Pi with as many places as make the reactance line give its result
        // and both figures of Xc the roots go on with (3.1416 where 3.14
        // would give 1592.36 for 1591.55).
        const auto xcFigures = [&](Held xc) {
            return resistance(xc).text + u'|' + workedfigures::heldPlain(xc, DecimalPlaces(z1Xc)) + u'|' +
                   workedfigures::heldPlain(xc, DecimalPlaces(z2Xc));
        };
        const workedfigures::PiPlaces pi = workedfigures::piPlacesFor(
            [&](const QString& p) { return xcFigures(reactanceWith(heldDecimal(p))); }, xcFigures(d.xc));
        // The line's "=" speaks for Xc alone: the pi written gives it, and it
        // is the reactance's own figure (the plain figures under the roots
        // are worked on from the figures as written).
        const auto xcWith = [&](const QString& p) { return resistance(reactanceWith(heldDecimal(p))).text; };
        const bool xcHolds = xcWith(pi.pi) == xcText && workedfigures::piPlacesFor(xcWith, xcText).holds;
        auto root = [&](const QString& xc) { return rPlain + Squared + QStringLiteral(" + ") + xc + Squared; };
        step([&] {
            const int end = DrawFraction(10, 25, 8, QStringLiteral("Xsub(c)"), 9, -1, QStringLiteral("1"),
                                         twoPiTimes({pi.pi, typed(f, workedfigures::frequency), typed(c, FormatCapacitance)}),
                                         Plain);
            PrintText(end + 10, 25, workedfigures::PiPlaces{pi.pi, xcHolds}.sign() + xcText, 9, 8, Plain);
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
            // The magnitude of the complex sum Z1 + Z2, with as many places
            // as make Vin over it the current shown.
            QString sum;
            for (int places = 2; places <= 30; ++places) {
                const HeldFigure z = resistance(d.zSum, places);
                sum = z.text;
                if (heldFigure(vinHeld / z.shown, workedfigures::current, currentPlaces).text == currentText) break;
            }
            const int end = DrawFraction(10, 150, 8, QStringLiteral("I"), 9, -1, typed(vin, workedfigures::voltage), sum, Plain);
            PrintText(end + 10, 150, QStringLiteral(" = ") + currentText, 9, 8, Plain);
        });
        step([&] {
            PrintSubSupText(10, 180, QStringLiteral("Vsub(out) = ") + currentText + u' ' + Times + u' ' + z2Text, 9, 8, Plain);
            PrintText(currentXLess(0) + 10, 180, QStringLiteral(" = ") + voutText, 9, 8, Plain);
        });
    });
}

}  // namespace tavimo
