// The astable multivibrator page of the oscillators window and its
// animation: every Timer2 tick the transistors change over and both
// collector waveforms grow by one half period.
#include "library/arrows.h"
#include "library/components.h"
#include "library/format.h"
#include "library/formatexact.h"
#include "library/formula.h"
#include "library/text.h"
#include "library/semiconductors.h"
#include "library/shared.h"
#include "library/workedvalue.h"
#include "platform/classic.h"
#include "platform/services.h"
#include "platform/shownfigures.h"
#include "shell/shellstate.h"
#include "topics/analogue/oscillatordraw.h"
#include "topics/analogue/oscillators.h"
#include "topics/analogue/workedexact.h"
#include "topics/analogue/workedfigures.h"

#include <cmath>

namespace tavimo {

using namespace oscillatordraw;

namespace {

constexpr int StepInterval = 500;
constexpr int WaveStart = 50;
constexpr int WaveEnd = 480;

// Each half period is the time a capacitor takes, charging through its base
// resistor, to bring the cut-off transistor's base back up to conduction:
// ln 2 (0.693) time constants.
constexpr double HalfPeriodFactor = 0.693;

struct AstableTimes {
    double t1, t2, f;
    float w1, w2;  // the half periods as widths; w1 + w2 = 100
};

// Worked in double from the values as typed, as the worked lines show them.
AstableTimes astableTimes(double r1, double c1, double r2, double c2) {
    AstableTimes t{};
    t.t1 = HalfPeriodFactor * c1 * r1;
    t.t2 = HalfPeriodFactor * c2 * r2;
    t.f = 1 / (t.t1 + t.t2);
    const double s = 100 / (std::fabs(t.t1) + std::fabs(t.t2));
    t.w1 = static_cast<float>(t.t1 * s);
    t.w2 = static_cast<float>(t.t2 * s);
    return t;
}

// A white filled box: what it covers is wiped.
void wipe(float x, float y, float w, float h) { line(x, y, w, h, 15, "BF"); }

// The collector voltage markers: an upright dimension from the 0V rail at
// 210 up to the collector at x, its figure between its two halves.
constexpr float MarkerFoot = 210, MarkerLength = 45;

// A marker's figure on a clean ground: what the last tick wrote there is
// wiped first, so that a figure written again never thickens.
void markerFigure(float x, OleColor colour, const QString& figure) {
    step([&] {
        platform::PictureBox& pic = CurrentSurface();
        pic.setFontName(QStringLiteral("Verdana"));
        pic.setFontSize(FontIncrement + 9);
        pic.setFontBold(false);
        pic.setFontItalic(false);
        const int width = platform::CInt(pic.TextWidth(figure));
        const int left = platform::CInt(x - width / 2.0);
        const int top = platform::CInt(MarkerFoot - (MarkerLength + 13));
        const TextInkRows ink = PrintTextInkRows(top, figure, 8, Plain);
        const double pad = pic.unitsPerPixelX();
        DrawLine(0, static_cast<float>(left - 2 * pad), ink.top - 1, 0, static_cast<float>(width + 4 * pad),
                 ink.bottom - ink.top + 2, 15, QStringLiteral("BF"));
        PrintSubSupText(left, top, figure, colour, 8, Plain);
    });
}

// The name of a collector waveform, on a clean ground.
void waveName(int y, const QString& name, OleColor colour) {
    step([&] {
        const int width = SubSupTextWidth(name, 8, Plain);
        const TextInkRows ink = PrintTextInkRows(y, name, 8, Plain);
        // The subscript reaches below the line's ink.
        const float height = 1.5f * (ink.bottom - ink.top) + 2;
        DrawLine(0, 8, ink.top - 1, 0, static_cast<float>(width + 4), height, 15, QStringLiteral("BF"));
        PrintSubSupText(10, y, name, colour, 8, Plain);
    });
}

void waveNames() {
    waveName(215, QStringLiteral("TR2 Vsub(ce)"), 12);
    waveName(263, QStringLiteral("TR1 Vsub(ce)"), 1);
}

}  // namespace

double Oscillators::astableFrequency(double r1, double c1, double r2, double c2) {
    return astableTimes(r1, c1, r2, c2).f;
}

void Oscillators::DrawAstableMultivibrator() {
    // Every drawing clears the picture: the waveforms start again at the left.
    step([&] {
        Timer1->setInterval(StepInterval);
        Timer2->setInterval(StepInterval);
        Timer1->setEnabled(true);
    });
    WaveX1 = WaveStart;
    WaveX2 = WaveStart;

    step([] { DrawTransistorMirrored(270, 130, QStringLiteral("T1")); });
    text(240, 150, QStringLiteral("TR1"), 1, 8, Bold);
    step([] { DrawTransistor(420, 130, QStringLiteral("T2")); });
    text(420, 150, QStringLiteral("TR2"), 12, 8, Bold);
    const double r1 = AstableR1, c1 = AstableC1, r2 = AstableR2, c2 = AstableC2;
    // Each capacitor's value stands under it, moved along as far as it
    // must to end clear of the transistor beside it (T1's disc ends at 245,
    // T2's starts at 445).
    const auto valueWidth = [](double farads) {
        int width = 0;
        step([&] { width = PrintTextWidth(sym::valueText<FormatCapacitance>(farads), 7, Plain); });
        return width;
    };
    const int c1Dx = std::max(0, 247 - (252 - valueWidth(c1) / 2));
    const int c2Dx = -std::max(0, 442 + (valueWidth(c2) + 1) / 2 - 443);
    step([&] { DrawCapacitor(225, 93, QStringLiteral("1"), 5, c1, -1, c1Dx); });
    step([&] { DrawCapacitor(415, 93, QStringLiteral("2"), 5, c2, 0, c2Dx); });
    step([] { DrawResistorVertical(201, 37, QString(), 0, 1000); });
    step([] { DrawResistorVertical(489, 37, QString(), 0, 1000); });
    // R1's and R2's values stand under their names, as on the other
    // resistors, where they end clear of the next resistor's body (8 left of
    // its lead); a longer one stands on the row above the body, between the
    // rail and the body, from its own lead to the next one's.
    const auto timingResistor = [](int x, const QString& name, double ohms, int nextLead) {
        step([&] {
            DrawResistorVertical(x, 37, name, 9, 0);
            const QString value = sym::valueText<FormatResistance>(ohms);
            const bool under = x + 11 + PrintTextWidth(value, 7, Plain) <= nextLead - 10;
            // Too long even for the row above (ending short of the next
            // lead, where the next value's row starts), it is written a
            // size smaller, or two, every figure kept.
            int size = 7;
            while (!under && size > 5 && x + 4 + PrintTextWidth(value, size, Plain) > nextLead - 2) --size;
            PrintText(under ? x + 11 : x + 4, under ? 63 : 34, value, 9, size, Plain);
        });
    };
    timingResistor(300, QStringLiteral("1"), r1, 390);
    timingResistor(390, QStringLiteral("2"), r2, 489);
    commands(201, 27,
             QStringLiteral("c0 nd20 r99 nd20 r90 nd20 r99 nr40 d20 bd54 nr40 u8 l25 bl40 l35 bl90 l35 bl39 l25"));
    commands(201, 170, QStringLiteral("c0 d40 r288 nu40 r40"));
    commands(300, 93, QStringLiteral("c0 r21 br49 r20 bd37 br29 l20 bl110 l20"));
    line(290, 130, 80, -37, 0);
    line(400, 130, -81, -37, 0);
    largeDot(530, 27, 4);
    largeDot(530, 101, 12);
    largeDot(530, 210, 0);
    largeDot(160, 101, 1);
    largeDot(160, 210, 0);
    line(200, 101, -40, 0, 0);
    line(200, 210, -40, 0, 0);
    text(500, 12, QStringLiteral("Vcc = 6V"), 4);
    text(510, 217, QStringLiteral("0V"), 0);
    step([] { DrawGround(345, 210); });
    dots({{300, 27}, {390, 27}, {489, 27}, {201, 93}, {201, 100}, {300, 93}, {390, 93}, {489, 93}, {489, 100},
          {201, 210}, {345, 210}, {489, 210}});

    const AstableTimes t = astableTimes(r1, c1, r2, c2);
    // What the animation leaves standing is drawn here, once: the collector
    // markers with the levels of the state shown, one period as a diagram
    // (high for t1, low for t2) and the names of the two waveforms. A tick
    // draws only what changes.
    {
        const bool tr1On = TransistorState != 0;
        const QString low = QStringLiteral("0V"), high = QStringLiteral("6V");
        step([&] { DrawVerticalDimension(160, MarkerFoot, MarkerLength, 1, -1, tr1On ? low : high, 0, -1); });
        step([&] { DrawVerticalDimension(530, MarkerFoot, MarkerLength, 12, -1, tr1On ? high : low, 0, -1); });
        line(30, 60, 5, 0, 12);
        for (const auto& [dx, dy] : {std::pair<float, float>{0, -20}, {t.w1, 0}, {0, 20}, {t.w2, 0}, {0, -20}, {5, 0}})
            step([&] { DrawLine(-2, 0, 0, 0, dx, dy, 12, QString()); });
        for (float x : {35.0f, 35 + t.w1, 35 + t.w1 + t.w2}) step([&] { DrawLine(2, x, 65, 0, 0, 10, 8, QString()); });
        text(static_cast<int>(std::lround(t.w1 / 2 + 32)), 75, QStringLiteral("t1"), 2);
        text(static_cast<int>(std::lround(t.w2 / 2 + (t.w1 + 32))), 75, QStringLiteral("t2"), 3);
        waveNames();
    }
    // The periods and the frequency worked exactly from the values as typed,
    // every figure the value's however large (7215007215007215.01GHz), each
    // keeping its places unless it ends there (164.994Hz is "164.99Hz", not
    // "165Hz"); a period too short for microseconds takes the prefix that
    // shows it (693ps).
    namespace wx = workedexact;
    const auto typedExact = [](double v) { return wx::read(FormatTypedExact(v)).value_or(ExactDecimal::of(v)); };
    const wx::Exact factor(693, 3);
    const wx::Exact t1X = wx::product(factor, wx::product(typedExact(c1), typedExact(r1))),
                    t2X = wx::product(factor, wx::product(typedExact(c2), typedExact(r2)));
    const QString t1Text = workedfigures::exactResult(t1X, workedfigures::time),
                  t2Text = workedfigures::exactResult(t2X, workedfigures::time);
    // The frequency of two periods: nothing where their sum is 0.
    const auto frequencyOf = [](const wx::Exact& a, const wx::Exact& b) {
        const wx::Exact sum = wx::sum(a, b);
        return sum.isZero() ? QString() : workedfigures::exactResult(workedfigures::exactQuotient(ExactDecimal(1, 0), sum), workedfigures::frequency);
    };
    const QString fText = frequencyOf(t1X, t2X);
    // The results stand at 63, or as much further left as the longest needs
    // to end clear of the voltage arrow the animation draws at 160 and of the
    // figure it writes left of it (from 152), and so of T1's labels too.
    const QString results[] = {QStringLiteral(" = ") + t1Text, QStringLiteral(" = ") + t2Text, QStringLiteral(" = ") + fText};
    int resultsX = 63;
    step([&] { resultsX = std::min(resultsX, 148 - WidestTextWidth({results[0], results[1], results[2]}, 8, Plain)); });
    text(resultsX, 110, results[0], 2);
    text(resultsX, 150, results[1], 3);
    text(resultsX, 198, results[2], 6);
    // At -15, or as much further left as they need to end clear of the dot
    // at 160 (from 156) and of the voltage arrow under it.
    const QString periods[] = {
        QStringLiteral("Period t1 = 0.693 ") + Times + QStringLiteral(" C1 ") + Times + QStringLiteral(" R1"),
        QStringLiteral("Period t2 = 0.693 ") + Times + QStringLiteral(" C2 ") + Times + QStringLiteral(" R2")};
    int periodsX = -15;
    step([&] { periodsX = std::min(periodsX, 153 - WidestTextWidth({periods[0], periods[1]}, 8, Plain)); });
    text(periodsX, 90, periods[0], 2);
    text(periodsX, 130, periods[1], 3);
    step([] {
        DrawFraction(5, 175, 8, QStringLiteral("Frequency"), 6, -1, QStringLiteral("1"), QStringLiteral("t1 + t2"), Plain);
    });

    // The periods in seconds: each the product of 0.693 and two typed
    // figures, which ends, written whole, every digit (0.000000022869,
    // never 0.00000002287); the frequency is one over their sum.
    const QString t1Shown = t1X.text(), t2Shown = t2X.text();
    drawWorkedSheet(148, [&] {
        const auto period = [&](int y, const char* name, double c, double r, const QString& shown, const QString& unitText) {
            text(10, y,
                 QStringLiteral("Period ") + QLatin1String(name) + QStringLiteral(" = 0.693 ") + Times + u' ' +
                     FormatTypedExact(c) + u' ' + Times + u' ' + FormatTypedExact(r) + QStringLiteral(" = ") + shown +
                     QStringLiteral(" = ") + unitText,
                 9);
        };
        period(25, "t1", c1, r1, t1Shown, t1Text);
        period(50, "t2", c2, r2, t2Shown, t2Text);
        step([&] {
            const int end = DrawFraction(10, 80, 8, QStringLiteral("Frequency"), 9, -1, QStringLiteral("1"),
                                         t1Shown + QStringLiteral(" + ") + t2Shown, Plain);
            PrintText(end + 10, 80, QStringLiteral(" = ") + fText, 9, 8, Plain);
        });
    });
    DrawYScale = 1.28f;
}

// ---- The animation ----------------------------------------------------------------------------

void Oscillators::Timer1_Timer() {
    CurrentPicture = Picture1;
    Timer1->setEnabled(false);
    Timer2->setEnabled(true);
}

void Oscillators::Timer2_Timer() {
    // A message box of the program holds the student's attention: the
    // animation waits for the next tick.
    if (platform::openMsgBoxCount() > 0) return;
    const std::int16_t xOffset = DrawXOffset;
    const float yScale = DrawYScale;
    CurrentPicture = Picture1;
    DrawXOffset = 60;
    DrawYScale = 1.28f;
    AnimationStep();
    DrawXOffset = xOffset;
    DrawYScale = yScale;
}

void Oscillators::AnimationStep() {
    // Each tick draws only what changes, each on a clean ground: the waves
    // start again on a wiped strip, the states and the markers' figures are
    // written where the last ones were wiped.
    if (WaveX1 < WaveStart || WaveX1 > WaveEnd) {
        WaveX1 = WaveStart;
        WaveX2 = WaveStart;
        wipe(-10, 230, 600, 120);
        waveNames();
    }
    wipe(220, 164, 250, 30);

    TransistorState = TransistorState == 0 ? std::int16_t(-1) : std::int16_t(0);
    const bool tr1On = TransistorState != 0;
    text(240, 165, tr1On ? QStringLiteral("ON") : QStringLiteral("OFF"), 0, 8, Bold);
    text(420, 165, tr1On ? QStringLiteral("OFF") : QStringLiteral("ON"), 0, 8, Bold);
    const QString low = QStringLiteral("0V"), high = QStringLiteral("6V");
    markerFigure(160, 1, tr1On ? low : high);
    markerFigure(530, 12, tr1On ? high : low);

    const AstableTimes t = astableTimes(AstableR1, AstableC1, AstableR2, AstableC2);

    // Both collector waveforms grow by the half period of the new state.
    const float width = tr1On ? t.w1 : t.w2;
    const auto grow = [&](std::int16_t& x, int edgeFrom, int edge, OleColor colour) {
        step([&] {
            DrawLine(0, x, static_cast<float>(edgeFrom), 0, 0, static_cast<float>(edge), colour, QString());
            DrawLine(-2, 0, 0, 0, width, 0, colour, QString());
            x = static_cast<std::int16_t>(std::lround(CurrentSurface().CurrentX() - DrawXOffset));
        });
    };
    grow(WaveX1, tr1On ? 257 : 232, tr1On ? -25 : 25, 12);
    grow(WaveX2, tr1On ? 282 : 307, tr1On ? 25 : -25, 1);
}

}  // namespace tavimo
