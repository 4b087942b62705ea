// The four circuit pages of the logic interfacing window.
#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/components.h"
#include "library/format.h"
#include "library/formula.h"
#include "library/semiconductors.h"
#include "library/shared.h"
#include "library/workedvalue.h"
#include "topics/logic/logicdrawing.h"
#include "topics/logic/logicinterfacing.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace tavimo {

using namespace logicdraw;

namespace {

const QChar Times(0x00D7);
const QChar Micro(0x00B5);

void commands(int x, int y, const char* text) {
    step([&] { DrawCommandString(x, y, QString::fromLatin1(text)); });
}
// A plain line between two points.
void lineTo(int x1, int y1, int x2, int y2, OleColor colour = 0) {
    step([&] { DrawLine(0, x1, y1, -1, x2, y2, colour, QString()); });
}
// A terminal circle.
void terminal(int x, int y, int radius) {
    step([&] { DrawCircle(0, x, y, radius, 0); });
}
void dots(std::initializer_list<std::pair<int, int>> at, OleColor colour = 0) {
    for (const auto& [x, y] : at) step([&] { DrawDot(x, y, colour); });
}
double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The Schmitt inverter: input lead, triangle, output lead and the hysteresis mark.
void schmittInverter(int x, int y, int markX, int markY) {
    commands(x, y, "c0 R50 U30 M+50,+30 M-50,+30 U30 BR62 R40");
    step([&] { DrawCommandString(markX, markY, QStringLiteral("c0 r10 d15 r3 l10 u15")); });
}

}  // namespace

// ---- Page 0 -----------------------------------------------------------------------------

void LogicInterfacing::DrawLogicBufferStage() {
    setPageCaption(QStringLiteral("Logic Buffer Stage."));
    label(250, 25, "5V", 4, Bold);
    lineTo(100, 40, 450, 40);
    lineTo(100, 260, 450, 260);
    step([] { DrawGround(115, 260); });
    dots({{360, 40}, {360, 260}, {115, 260}});
    terminal(30, 168, 4);
    schmittInverter(36, 168, 95, 160);
    terminal(141, 168, 5);
    step([] { DrawResistor(176, 168, QStringLiteral("1"), 4, 10000); });
    step([] { DrawDarlington(300, 190, 14); });
    label(370, 225, "Emitter", 1);
    label(240, 175, "Base", 2);
    label(370, 105, "Collector", 12);
    label(420, 180, "Darlington", 8);
    label(420, 190, "Transistor.", 8);
    commands(360, 40, "c0 d30 r30 nu10 d20 nd10 l30 d30 bd100 d40");
    step([] { DrawCircle(0, 390, 80, 26, 0, radians(270), radians(90)); });
    label(430, 70, "WD1", 6, Bold);
    label(375, 55, "+", 8);
    label(375, 90, "-", 8);

    const bool high = InputA == QStringLiteral("1");
    step([&] { Trigger(0).setText(high ? QStringLiteral("Schmitt Input 0") : QStringLiteral("Schmitt Input 1")); });
    levelBox(50, 150, high, 1);
    levelBox(150, 150, !high, 1);
    label(250, 140, high ? "0V" : "1.4V", 2);
    if (!high) {
        label(180, 270, "'Sound would continue for as long as transistor conducts.'", 6, Bold);
        for (int radius = 40; radius <= 100; radius += 10) {
            for (int a : {1, 11, 21, 31, 310, 320, 330, 340, 350})
                step([&] { DrawCircle(0, 450, 75, radius, 6, radians(a), radians(a + 5)); });
        }
    }
    label(120, 295, QStringLiteral("Voltage across R1 = ") + (high ? QStringLiteral("0V") : QStringLiteral("5V - 1.4V = 3.6V")),
          4, Bold);
}

// ---- Page 1 -----------------------------------------------------------------------------

void LogicInterfacing::DrawBipolarTransistorDriver() {
    setPageCaption(QStringLiteral("Bipolar Transistor Driver."));
    lineTo(100, 40, 450, 40);
    lineTo(100, 240, 450, 240);
    step([] { DrawGround(178, 240); });
    step([] { DrawGateNAND(83, 170); });
    step([] { DrawLargeDot(51, 157, 1); });
    step([] { DrawLargeDot(51, 182, 1); });
    label(65, 130, "A", 6);
    label(65, 190, "B", 6);
    step([] { DrawResistor(186, 170, QStringLiteral("1"), 4, 5600); });
    step([] { DrawResistorVertical(280, 170, QStringLiteral("2"), 4, 3300); });
    lineTo(280, 170, 290, 170);
    lineTo(255, 170, 295, 170);
    step([] { DrawTransistor(291, 170, QStringLiteral("T1")); });
    label(390, 180, "NPN", 8);
    label(390, 190, "Transistor.", 8);
    commands(280, 220, "d20 r80 u40");
    step([] { DrawLine(0, 340, 85, 0, 40, 15, 1, QStringLiteral("B")); });
    lineTo(360, 40, 360, 85);
    lineTo(360, 100, 360, 150);
    label(290, 87, "RLA 1.", 1);
    commands(410, 40, "c9 d50 m+10,+12 l10 d20 u20 l10 m+10,-12 bd20 d20 l50");
    step([] { DrawLine(0, 400, 87, 0, 20, 2, 9, QStringLiteral("BF")); });
    label(430, 100, "Relay Contacts.", 1);
    dots({{360, 40}});
    dots({{410, 40}, {360, 130}}, 9);
    dots({{280, 170}, {280, 240}, {360, 240}, {178, 240}});
    step([&] { Trigger(0).setText(QStringLiteral("Input A")); });
    step([&] { Trigger(1).setText(QStringLiteral("Input B")); });

    const bool a = InputA == QStringLiteral("1");
    const bool b = InputB == QStringLiteral("1");
    const bool nand = !(a && b);
    levelBox(40, 130, a, 1);
    levelBox(40, 190, b, 1);
    levelBox(275, 150, nand, 1);
    // The output high turns T1 on: the coil pulls the contacts closed.
    step([&] { DrawRelayContacts(438, 90, nand ? -1 : 0); });
}

// ---- Page 2 -----------------------------------------------------------------------------

void LogicInterfacing::DrawCmosToTtlInterface() {
    setPageCaption(QStringLiteral("CMOS to TTL Logic Interface."));
    label(340, 45, "+5V", 5);
    lineTo(200, 60, 350, 60);
    lineTo(200, 270, 350, 270);
    label(340, 275, "0V", 0);
    step([] { DrawGround(312, 270); });
    terminal(95, 170, 4);
    commands(99, 170, "c0 r12 nu40 r10 br80 u40");
    step([] { DrawResistor(121, 170, QStringLiteral("1"), 2, 1000); });
    step([] { DrawTransistor(191, 170, QStringLiteral("T1")); });
    label(290, 180, "NPN", 8);
    label(290, 190, "Transistor.", 8);
    step([] { DrawResistorVertical(260, 60, QStringLiteral("2"), 4, 1000); });
    lineTo(260, 110, 260, 140);
    step([] { DrawLine(-2, 0, 0, 0, 60, 0, 0, QString()); });
    terminal(324, 140, 4);
    lineTo(260, 205, 260, 270);
    dots({{260, 60}, {260, 140}, {260, 270}, {312, 270}});
    step([] { DrawVerticalDimension(210, 270, 42, 3, -1, QStringLiteral("0.6V"), -1, -1); });
    label(500, 88, "+5V", 5);
    label(480, 140, "0V", 5);
    commands(400, 101, "c12 r30 d47 r30 u47 r30");

    const bool high = InputA == QStringLiteral("1");
    const double vin = inputVoltage();
    const double vr1 = high ? 14.4 : 2.4;  // Vin - 0.6
    step([&] { Trigger(0).setText(high ? QStringLiteral("3V Input") : QStringLiteral("15V Input")); });
    step([&] { DrawHorizontalDimension(112, 130, 43, 9, FormatValue(vr1, 0) + u'V', -1, -1); });

    const int rise = static_cast<int>(10 * vin);
    step([] { DrawLine(0, 10, 250, 0, 30, 0, 9, QString()); });
    step([&] { DrawLine(-2, 0, 0, 0, 0, -rise, 9, QString()); });
    step([] { DrawLine(-2, 0, 0, 0, 30, 0, 9, QString()); });
    step([&] { DrawLine(-2, 0, 0, 0, 0, rise, 9, QString()); });
    step([] { DrawLine(-2, 0, 0, 0, 30, 0, 9, QString()); });
    label(105, 240, "0V", 9);
    label(85, 250 - rise - 5, FormatVoltage(vin), 9);

    step([&] {
        const int end = DrawFraction(20, 295, 8, QStringLiteral("Base current"), 1, -1, QStringLiteral("VR1"),
                                     QStringLiteral("R1"), Plain);
        const int end2 = DrawFraction(end + 10, 295, 8, QString(), 1, -1, FormatValue(vr1, 0), QStringLiteral("1000"), Plain);
        PrintText(end2 + 10, 295, QStringLiteral(" = ") + FormatCurrent(vr1 / 1000.0), 1, 8, Plain);
    });
}

// ---- Page 3 -----------------------------------------------------------------------------

namespace {
// The capacitor voltage graph: 0V on the time axis, the two thresholds of a
// CMOS Schmitt inverter on a 5V supply as dotted lines, and the output's
// logic 1, the supply, that C1 charges towards.
constexpr int ClockZeroY = 310;
constexpr double ClockUnitsPerVolt = 12;
constexpr double ClockUpperY = ClockZeroY - ClockUnitsPerVolt * LogicInterfacing::ClockUpperVolts;
constexpr double ClockLowerY = ClockZeroY - ClockUnitsPerVolt * LogicInterfacing::ClockLowerVolts;
constexpr int ClockCycleWidth = 50;  // four cycles end with the threshold lines, clear of their words
// The output's levels, drawn above the capacitor voltage on the same time
// axis: logic 1 while C1 charges, logic 0 while it discharges.
constexpr double ClockOutputHighY = 261, ClockOutputLowY = 270;

// Charging from the lower threshold towards the supply and discharging from
// the upper one towards 0V take these shares of the time constant R1 x C1;
// together they are the period's factor k.
double clockChargeShare() {
    return std::log((LogicInterfacing::ClockSupplyVolts - LogicInterfacing::ClockLowerVolts) /
                    (LogicInterfacing::ClockSupplyVolts - LogicInterfacing::ClockUpperVolts));
}
double clockDischargeShare() { return std::log(LogicInterfacing::ClockUpperVolts / LogicInterfacing::ClockLowerVolts); }
}  // namespace

void LogicInterfacing::DrawClockPulseGenerator() {
    setPageCaption(QStringLiteral("Clock Pulse Generator."));
    schmittInverter(120, 130, 180, 122);
    terminal(225, 130, 5);
    label(220, 150, "IC2", 9);
    commands(120, 90, "c0 d90 bd40 d10 bu140 u10 r50 br50 r50 d50 r50");
    terminal(325, 130, 4);
    step([] { DrawGround(120, 236); });
    dots({{120, 130}, {270, 130}});
    levelBox(130, 115, false, 4);
    levelBox(280, 115, true, 4);

    const double r1 = timingResistance();
    const double c1 = timingCapacitance();
    step([&] {
        Trigger(0).setText(InputA == QStringLiteral("1") ? QStringLiteral("R1 = 56kOhms") : QStringLiteral("R1 = 10MOhms"));
    });
    step([&] {
        Trigger(1).setText(InputB == QStringLiteral("1") ? QStringLiteral("C1 = 250nF")
                                                         : QStringLiteral("C1 = 1") + Micro + u'F');
    });
    label(350, 40, QStringLiteral("R1 = ") + FormatResistance(r1), 12, Bold);
    step([&] { DrawResistor(160, 80, QStringLiteral("1"), 12, r1); });
    label(350, 60, QStringLiteral("C1 = ") + FormatCapacitance(c1), 2, Bold);
    step([&] { DrawCapacitorVertical(120, 180, QStringLiteral("1"), 2, c1); });
    // R1 and C1 as the student reads them, in plain digits (0.00000025,
    // never 2.5E-07), and the frequency worked from them and the period's
    // factor k as written: a cycle lasts k x R1 x C1.
    const double r = r1, c = c1;
    const QString rPlain = DecimalPlacesText(r, 15), cPlain = DecimalPlacesText(c, 15);
    const QString k = clockPeriodFactorText();
    const double f = clockFrequency();
    const QString frequency = KeepPlaces(FormatFrequency(f, 0), f);
    label(350, 80, QStringLiteral("Frequency = ") + frequency, 1, Bold);

    const QString by = QStringLiteral(" ") + Times + u' ';
    step([&] {
        DrawFraction(250, 180, 8, QStringLiteral("Frequency"), 1, -1, QStringLiteral("1"),
                     k + by + QStringLiteral("R1") + by + QStringLiteral("C1"), Bold);
    });
    step([&] {
        const int end = DrawFraction(250, 205, 8, QString(), 1, -1, QStringLiteral("1"),
                                     k + by + rPlain + by + cPlain, Bold);
        PrintText(end + 10, 205, QStringLiteral(" = ") + frequency, 1, 8, Bold);
    });

    // The charging waveform: capacitor voltage against time, and above it
    // the output on the same time axis.
    commands(50, 260, "C8 D50 R230");
    label(25, 276, "VC", 5);
    label(15, 258, "Vout", 4);
    // The two thresholds of the Schmitt input, 0V on the time axis: C1
    // charges towards the output's logic 1 until it reaches the upper one and
    // discharges towards 0V until it falls below the lower one, so it swings
    // between them.
    step([] { DrawLine(2, 50, ClockUpperY, 0, 200, 0, 6, QString()); });
    label(260, 265, QString::number(ClockUpperVolts) + QStringLiteral("V upper Schmitt inverter threshold."), 6);
    step([] { DrawLine(2, 50, ClockLowerY, 0, 200, 0, 6, QString()); });
    label(260, 287, QString::number(ClockLowerVolts) + QStringLiteral("V lower Schmitt inverter threshold."), 6);
    step([&] {
        platform::PictureBox& pic = *Picture1;
        const OleColor colour = ColourFromCode(5);
        const double scale = DrawYScale;
        const double perVolt = ClockUnitsPerVolt;
        const double high = ClockSupplyVolts, upper = ClockUpperVolts, lower = ClockLowerVolts;
        // A cycle, k x R1 x C1, is ClockCycleWidth units across.
        const double charge = clockChargeShare(), discharge = clockDischargeShare();
        const double tau = ClockCycleWidth / clockPeriodFactor();
        const auto plot = [&](double x, double volts) { pic.PSet(x, (ClockZeroY - perVolt * volts) * scale, colour); };
        for (int i = 50; i + ClockCycleWidth <= 250; i += ClockCycleWidth) {
            for (int n = 0; n <= 80; ++n) {
                const double t = charge * n / 80.0;
                plot(i + tau * t, high - (high - lower) * std::exp(-t));
            }
            for (int n = 0; n <= 80; ++n) {
                const double t = discharge * n / 80.0;
                plot(i + tau * charge + tau * t, upper * std::exp(-t));
            }
        }
    });
    // The output in step with C1: it turns to logic 1 as C1 falls to the
    // lower threshold, where each cycle starts, and to logic 0 as C1 reaches
    // the upper one.
    const double charging = ClockCycleWidth * clockChargeShare() / clockPeriodFactor();
    const auto trace = [](double x1, double y1, double x2, double y2) {
        step([&] {
            DrawLine(0, static_cast<float>(x1), static_cast<float>(y1), -1, static_cast<float>(x2),
                     static_cast<float>(y2), 4, QString());
        });
    };
    for (int i = 50; i + ClockCycleWidth <= 250; i += ClockCycleWidth) {
        if (i > 50) trace(i, ClockOutputLowY, i, ClockOutputHighY);
        trace(i, ClockOutputHighY, i + charging, ClockOutputHighY);
        trace(i + charging, ClockOutputHighY, i + charging, ClockOutputLowY);
        trace(i + charging, ClockOutputLowY, i + ClockCycleWidth, ClockOutputLowY);
    }
}

}  // namespace tavimo
