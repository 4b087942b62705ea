// The Wien bridge, astable multivibrator and unijunction pages of the
// oscillators window: values typed on the keypad, the mode button pressed,
// the animation's timers ticked by hand, and the drawing read back.
#include "oscillatorsfixture.h"
#include "shownfigures.h"
#include "workedlines.h"

#include "library/workedvalue.h"
#include "tests/common/exactfigures.h"

#include "platform/fonts.h"
#include "platform/services.h"
#include "shell/shellstate.h"

#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace tavimo;

namespace oscillators_pages_test {

class OscillatorPages : public oscillatorstest::OscillatorsTest {
protected:
    static constexpr int XOffset = 60;

    // The texts drawn with their top-left corner at page point (x, y).
    static std::vector<const platform::DrawItem*> textsAt(const platform::PictureBox& box, int x, int y) {
        std::vector<const platform::DrawItem*> found;
        for (const platform::DrawItem* t : box.drawnTexts())
            if (std::abs(t->p1.x() - (x + XOffset)) < 0.5 && std::abs(t->p1.y() - std::round(y * 1.28)) < 0.5)
                found.push_back(t);
        return found;
    }
    static QString shownAt(const platform::PictureBox& box, int x, int y) {
        const auto found = textsAt(box, x, y);
        return found.empty() ? QString() : found.back()->text;
    }
    // The texts drawn in a colour code on the row at page y, left to right.
    static QStringList row(const platform::PictureBox& box, int y, platform::OleColor code, double fromX = -1e9) {
        std::vector<const platform::DrawItem*> items;
        for (const platform::DrawItem* t : box.drawnTexts())
            if (std::abs(t->p1.y() - std::round(y * 1.28)) < 0.5 && t->colour == platform::qbColor(code) &&
                t->p1.x() >= fromX)
                items.push_back(t);
        std::stable_sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
        QStringList out;
        for (auto* t : items) out << t->text;
        return out;
    }
    static bool has(const platform::PictureBox& box, const QString& text) { return drew(box, text); }
    static bool hasStarting(const platform::PictureBox& box, const QString& prefix) {
        return countStartingWith(box, prefix) > 0;
    }
    // Points set in a colour code.
    static std::vector<QPointF> points(const platform::PictureBox& box, platform::OleColor code) {
        std::vector<QPointF> out;
        for (const platform::DrawItem& d : box.drawn())
            if (d.kind == platform::DrawItem::Kind::Point && d.colour == platform::qbColor(code)) out.push_back(d.p1);
        return out;
    }
    // The last collector marker drawn in a colour (1 TR1's output, 12 TR2's).
    static QString marker(const platform::PictureBox& box, platform::OleColor code) {
        QString last;
        for (const platform::DrawItem* t : box.drawnTexts())
            if (t->colour == platform::qbColor(code) && (t->text == "0V" || t->text == "6V")) last = t->text;
        return last;
    }
    // The numbers of the current scale under the characteristic.
    static QString currentScale(const platform::PictureBox& box, int fromX) {
        QStringList numbers;
        for (const QString& t : row(box, 132, 8, fromX + XOffset - 0.5)) {
            bool number = false;
            t.toInt(&number);
            if (number) numbers << t;
        }
        return numbers.join(u' ');
    }

    Oscillators& wien(bool frequencyMode) {
        Oscillators& w = openSub(3);
        if ((w.WienFrequencyMode != 0) != frequencyMode) w.Trigger(0).click();
        return w;
    }
    static void tick(platform::Timer* t) {
        ASSERT_TRUE(t->Enabled()) << "a stopped timer does not tick";
        t->fire();
    }
    // The animation's first hand-over and then `n` steps.
    static void steps(Oscillators& w, int n) {
        if (w.Timer1->Enabled()) tick(w.Timer1);
        for (int i = 0; i < n; ++i) tick(w.Timer2);
    }
};

// ---- Phase shift oscillator -----------------------------------------------------------------------

TEST_F(OscillatorPages, VoutStandsInItsMarkersGapClearOfR3) {
    Oscillators& w = openSub(2);
    const platform::PictureBox& box = *w.Picture1;
    const platform::DrawItem* vout = nullptr;
    for (const platform::DrawItem* t : box.drawnTexts())
        if (t->text == QStringLiteral("Vout") && t->colour == platform::qbColor(1)) vout = t;
    ASSERT_NE(vout, nullptr);
    const auto font = platform::surfaceFont(vout->fontName, vout->fontSize, vout->bold, vout->italic, false);
    const QRectF glyphs = font->metrics().tightBoundingRect(vout->text);
    const double left = vout->p1.x() + glyphs.left() * box.unitsPerPixelX();
    const double right = vout->p1.x() + glyphs.right() * box.unitsPerPixelX();
    // R3's body: the filled box 8 left of its lead at page x 350.
    std::optional<double> bodyLeft;
    for (const platform::DrawItem& d : box.drawn())
        if (d.kind == platform::DrawItem::Kind::FilledBox && std::abs(std::min(d.p1.x(), d.p2.x()) - (342 + XOffset)) < 0.5)
            bodyLeft = std::min(d.p1.x(), d.p2.x());
    ASSERT_TRUE(bodyLeft.has_value());
    EXPECT_LT(right, *bodyLeft) << "Vout runs into R3";
    // The marker at page x 320 runs up through the middle of the name.
    EXPECT_LT(left, 320 + XOffset);
    EXPECT_GT(right, 320 + XOffset);
}

// ---- Wien bridge --------------------------------------------------------------------------------

TEST_F(OscillatorPages, WienRcModeShowsTheNaturalFrequencyAndOffersTheFrequencyMode) {
    Oscillators& w = wien(false);
    EXPECT_EQ(w.Caption(), "OSCILLATORS:   Wien Bridge Oscillator.");
    EXPECT_TRUE(w.Trigger(0).isVisible());
    EXPECT_EQ(w.Trigger(0).text(), "Change Freq");
    EXPECT_EQ(shownAt(*w.Picture1, 420, 280), "f = 636.62Hz");
    EXPECT_TRUE(has(*w.Picture1, "Note the relationship between Vin and Vout."));
    EXPECT_TRUE(has(*w.Picture1, "Vin"));
    EXPECT_TRUE(has(*w.Picture1, "Positive feedback"));
    EXPECT_TRUE(has(*w.Picture1, "Negative feedback"));
    EXPECT_TRUE(has(*w.Calcbox, "= 636.62Hz"));
    EXPECT_EQ(w.Calcbox->ScaleHeight(), 148);
    EXPECT_NEAR(amplitudeAt(*w.Picture1, 500, 85, 12), 35, 0.6);
    EXPECT_NEAR(amplitudeAt(*w.Picture1, 350, 225, 5), 10, 0.6);
}

TEST_F(OscillatorPages, WienFrequencyModeWorksTheDividerWithComplexImpedances) {
    Oscillators& w = wien(true);
    EXPECT_EQ(w.Trigger(0).text(), "RC values");
    EXPECT_EQ(w.SelectButton(0).text(), "Voltage Vin");
    EXPECT_EQ(w.Calcbox->ScaleHeight(), 234);
    EXPECT_EQ(shownAt(*w.Picture1, -20, 5), "Natural resonant frequency 636.62Hz");
    EXPECT_EQ(shownAt(*w.Picture1, -20, 20), "Frequency forced to 1kHz");
    EXPECT_EQ(shownAt(*w.Picture1, 35, 90), "= 1.59k");
    EXPECT_EQ(shownAt(*w.Picture1, 35, 135), "= 2.96k");
    // Z2 and I to seven figures, the figures Vout = I × Z2 is worked from.
    EXPECT_EQ(shownAt(*w.Picture1, 35, 190), "= 1.342573k");
    // |Z1 + Z2| = 4218.48: the phases of Z1 and Z2 differ, so it is less
    // than 2963.62 + 1342.57.
    EXPECT_EQ(shownAt(*w.Picture1, 30, 245), "= 1.185262mA");
    EXPECT_EQ(shownAt(*w.Picture1, 30, 295), "= 1.59V");
    EXPECT_TRUE(has(*w.Picture1, "|Z1 + Z2|"));
    EXPECT_TRUE(has(*w.Calcbox, "4.218476k"));
    EXPECT_FALSE(has(*w.Calcbox, "2963.62 + 1342.57"));
    EXPECT_TRUE(has(*w.Calcbox, "= 1.185262mA"));
    EXPECT_TRUE(has(*w.Calcbox, "= 1.59V"));
    // Wave scale 80 / (1.5913 + 5): the output cycle against the negative
    // feedback cycle, a third of the input's.
    const double scale = 80 / (1.5913 + 5);
    EXPECT_NEAR(amplitudeAt(*w.Picture1, 210, 100, 2), 1.5913 * scale, 0.6);
    EXPECT_NEAR(amplitudeAt(*w.Picture1, 350, 225, 5), 5 * scale / 3, 0.6);
}

struct WienCase {
    const char* name;
    const char* frequency;  // typed
    const char* current;
    const char* vout;
    double voutOverVin;
};

class WienDivider : public OscillatorPages, public ::testing::WithParamInterface<WienCase> {};

TEST_P(WienDivider, TheOutputOfTheDividerAtAForcedFrequency) {
    const WienCase& c = GetParam();
    Oscillators& w = wien(true);
    enter(w, QString::fromLatin1(c.frequency), 1);
    EXPECT_EQ(shownAt(*w.Picture1, 30, 245), QStringLiteral("= ") + QString::fromUtf8(c.current));
    EXPECT_EQ(shownAt(*w.Picture1, 30, 295), QStringLiteral("= ") + QString::fromUtf8(c.vout));
    // The negative feedback cycle is a third of the input's.
    const double third = amplitudeAt(*w.Picture1, 350, 225, 5);
    EXPECT_NEAR(amplitudeAt(*w.Picture1, 210, 100, 2) / third / 3, c.voutOverVin, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Cases, WienDivider,
                         ::testing::Values(
                             // At resonance Z1 and Z2 are in phase: Vout = Vin / 3.
                             WienCase{"Resonance", "636.62", "942.8092\xC2\xB5"
                                                             "A",
                                      "1.67V", 1.0 / 3},
                             WienCase{"Default1kHz", "1000", "1.185262mA", "1.59V", 1.5913 / 5},
                             // The current to seven figures, as I x Z2 works it,
                             // the same wherever I stands.
                             WienCase{"Low100Hz", "100", "293.5846\xC2\xB5"
                                                         "A",
                                      "725.07mV", 0.72507 / 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every worked line of the Wien page multiplies out: its figures are the
// subject's values, and worked as shown they give the result shown.
struct WienWorkedCase {
    const char* name;
    bool frequencyMode;
    std::vector<std::pair<int, const char*>> entries;  // value button, typed text
    std::vector<std::pair<int, const char*>> rcEntries = {};  // typed first, in the R and C mode
};

class WienWorkedLines : public OscillatorPages, public ::testing::WithParamInterface<WienWorkedCase> {
protected:
    // The product after "= " in the text of a row that holds a multiplication sign.
    static QString productOnRow(const platform::PictureBox& box, double y) {
        for (const platform::DrawItem* t : box.drawnTexts())
            if (std::abs(t->p1.y() - y) < 0.5 && t->text.contains(QChar(0x00D7))) return t->text.section(QStringLiteral("= "), 1);
        return {};
    }
    static QString resultOnRow(const platform::PictureBox& box, double y) {
        for (const platform::DrawItem* t : box.drawnTexts())
            if (std::abs(t->p1.y() - y) < 0.5 && t->text.startsWith(QStringLiteral("= "))) return t->text;
        return {};
    }
};

TEST_P(WienWorkedLines, EveryFigureMultipliesOut) {
    using workedlines::expectShown;
    const WienWorkedCase& c = GetParam();
    Oscillators& w = wien(false);
    for (const auto& [index, text] : c.rcEntries) enter(w, QString::fromLatin1(text), index);
    if (c.frequencyMode) w.Trigger(0).click();
    for (const auto& [index, text] : c.entries) enter(w, QString::fromLatin1(text), index);
    const double pi = 3.14159265358979;
    const double r = w.ResistanceR, cap = w.CapacitanceC, f = w.FrequencyF, vin = w.SourceVoltage;

    // f = 1 / (2 × pi × R × C), or Xc = 1 / (2 × pi × F × C).
    const workedlines::Fraction first = workedlines::fractionAt(*w.Calcbox, 25);
    const QStringList factors = workedlines::factorsOf(first.bottom);
    ASSERT_EQ(factors.size(), 4) << first.bottom.toStdString();
    EXPECT_EQ(factors[0], QStringLiteral("2"));
    expectShown(factors[1], pi, "pi");
    expectShown(factors[2], c.frequencyMode ? f : r, "R or F");
    expectShown(factors[3], cap, "C");
    exactfigures::Fraction denominator = exactfigures::whole(1);
    for (const QString& factor : factors) denominator = denominator * exactfigures::valueOf(factor);
    EXPECT_TRUE(shownfigures::roundsExactly(first.result, exactfigures::whole(1) / denominator))
        << first.bottom.toStdString() << " " << first.result.toStdString();
    const double xc = 1 / (2 * pi * f * cap);
    expectShown(first.result, c.frequencyMode ? xc : 1 / (2 * pi * r * cap), "f or Xc");
    if (!c.frequencyMode) return;

    // The divider: Z1 = R - jXc in series, Z2 = R parallel -jXc; the current
    // through |Z1 + Z2| and the output across Z2.
    const double z1 = std::hypot(r, xc), z2 = r * xc / std::hypot(r, xc);
    const double re = r + r * xc * xc / (r * r + xc * xc), im = -xc - r * r * xc / (r * r + xc * xc);
    const double current = vin / std::hypot(re, im);
    const workedlines::Fraction i = workedlines::fractionAt(*w.Calcbox, 150);
    expectShown(i.top, vin, "Vin");
    expectShown(i.bottom, std::hypot(re, im), "|Z1 + Z2|");
    expectShown(i.result, current, "I");
    const exactfigures::Fraction iWorked = exactfigures::valueOf(i.top) / exactfigures::valueOf(i.bottom);
    EXPECT_TRUE(shownfigures::roundsExactly(i.result, iWorked)) << i.top.toStdString() << " / " << i.bottom.toStdString();

    const QStringList out = workedlines::factorsOf(productOnRow(*w.Calcbox, 180));
    ASSERT_EQ(out.size(), 2) << productOnRow(*w.Calcbox, 180).toStdString();
    expectShown(out[0], current, "I");
    expectShown(out[1], z2, "Z2");
    const QString vout = resultOnRow(*w.Calcbox, 180);
    expectShown(vout, current * z2, "Vout");
    // Worked exactly from the figures as shown, rounded halves away from
    // zero to the result's places; a result written whole is the value.
    EXPECT_TRUE(shownfigures::roundsExactly(vout, exactfigures::valueOf(out[0]) * exactfigures::valueOf(out[1])))
        << out.join(QStringLiteral(" x ")).toStdString() << " " << vout.toStdString();
    expectShown(resultOnRow(*w.Calcbox, 60), z1, "Z1");
    expectShown(resultOnRow(*w.Calcbox, 100), z2, "Z2");

    // One value of I and of Z2 on the page: the summary, their own lines
    // and the output's line write each the same.
    EXPECT_EQ(shownAt(*w.Picture1, 30, 245), i.result) << "I on the picture and in its line";
    EXPECT_EQ(i.result, QStringLiteral("= ") + out[0]) << "I in its line and in the output's";
    EXPECT_EQ(shownAt(*w.Picture1, 35, 190).trimmed(), QStringLiteral("= ") + out[1]) << "Z2 on the picture and in the output's line";
    EXPECT_EQ(resultOnRow(*w.Calcbox, 100), QStringLiteral("= ") + out[1]) << "Z2 in its line and in the output's";
    EXPECT_EQ(shownAt(*w.Picture1, 30, 295), vout) << "Vout on the picture and in its line";
    // Worked through pi and roots, no figure of the divider ends: each
    // keeps two places at least (1.00V, never 1V for 0.99999999999999887V).
    for (const QString& shown : {i.result, vout, resultOnRow(*w.Calcbox, 60), resultOnRow(*w.Calcbox, 100), first.result}) {
        const QString number = shown.section(QStringLiteral("= "), 1).section(QRegularExpression(QStringLiteral("[^0-9.]")), 0, 0);
        EXPECT_GE(DecimalPlaces(number), 2) << shown.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WienWorkedLines,
    ::testing::Values(WienWorkedCase{"RcDefaults", false, {}}, WienWorkedCase{"RcSmall", false, {{0, "1000"}, {1, "0.01"}}},
                      WienWorkedCase{"RcLarge", false, {{0, "47000"}, {1, "2.2"}}},
                      WienWorkedCase{"FrequencyDefaults", true, {}},
                      WienWorkedCase{"FrequencyLow", true, {{1, "100"}}},
                      WienWorkedCase{"FrequencyHighAndTwelveVolts", true, {{0, "12"}, {1, "25000"}}},
                      WienWorkedCase{"FrequencyAtResonance", true, {{0, "1"}, {1, "636.62"}}},
                      // Outputs a little under a whole number of millivolts.
                      WienWorkedCase{"FrequencyOutputJustUnderAWhole", true, {}, {{0, "810.673"}, {1, "8.671"}}},
                      WienWorkedCase{"FrequencyLargestRSmallestC", true, {}, {{0, "99999"}, {1, "0.995"}}},
                      // At resonance to fourteen figures, where the output is a
                      // third of the input to some thirty.
                      WienWorkedCase{"FrequencyAtResonanceFourteenFigures", true, {{0, "3"}, {1, "636.61977236758"}}},
                      WienWorkedCase{"FrequencyAThousandVoltsAtResonance", true, {{0, "1000"}, {1, "636.61977236758"}}},
                      WienWorkedCase{"FrequencyAMillivoltAtMains", true, {{0, "0.001"}, {1, "50"}}},
                      WienWorkedCase{"FrequencyAMegahertz", true, {{0, "3"}, {1, "1000000"}}},
                      WienWorkedCase{"FrequencyAMicrohertzAMicrovolt", true, {{0, "0.000001"}, {1, "0.000001"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A forced frequency whose figure rounds up to a thousand of its prefix is
// written with the next prefix; one under the half keeps its own.
TEST_F(OscillatorPages, TheForcedFrequencyNeverReadsAThousandOfItsPrefix) {
    const std::pair<const char*, const char*> cases[] = {{"999999.999", "1.00MHz"},
                                                         {"999.995", "1.00kHz"},
                                                         {"999.994", "999.99Hz"},
                                                         {"999994.999", "999.99kHz"}};
    Oscillators& w = wien(true);
    for (const auto& [typed, shown] : cases) {
        enter(w, QString::fromLatin1(typed), 1);
        EXPECT_EQ(shownAt(*w.Picture1, -20, 20).toStdString(), std::string("Frequency forced to ") + shown) << typed;
    }
}

TEST_F(OscillatorPages, TwoClicksOfTheModeButtonReturnTheModeAndKeepEveryValue) {
    Oscillators& w = wien(false);
    enter(w, QStringLiteral("3300"), 0);
    w.Trigger(0).click();
    enter(w, QStringLiteral("9"), 0);
    enter(w, QStringLiteral("2000"), 1);
    w.Trigger(0).click();
    EXPECT_EQ(w.WienFrequencyMode, 0);
    EXPECT_EQ(w.Trigger(0).text(), "Change Freq");
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("3.30k"));
    w.Trigger(0).click();
    EXPECT_EQ(w.WienFrequencyMode, -1);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("9V"));
    EXPECT_EQ(w.InputLabel(1).text(), QStringLiteral("2kHz"));
    EXPECT_FLOAT_EQ(w.ResistanceR, 3300);
    EXPECT_FLOAT_EQ(w.CapacitanceC, 1e-7f);
    EXPECT_FLOAT_EQ(w.SourceVoltage, 9);
    EXPECT_FLOAT_EQ(w.FrequencyF, 2000);
}

// ---- Astable multivibrator ------------------------------------------------------------------------

TEST_F(OscillatorPages, TheAstablePageWorksItsPeriodsAndFrequencyAndStartsTheAnimation) {
    Oscillators& w = openSub(4);
    // Half periods of ln 2 (0.693) time constants: 0.693 x 1 uF x 10k and
    // 0.693 x 10 uF x 25k; f = 1 / (6.93 ms + 173.25 ms).
    EXPECT_EQ(shownAt(*w.Picture1, 63, 110), "= 6.93ms");
    EXPECT_EQ(shownAt(*w.Picture1, 63, 150), "= 173.25ms");
    EXPECT_EQ(shownAt(*w.Picture1, 63, 198), "= 5.55Hz");
    EXPECT_EQ(shownAt(*w.Picture1, 500, 12), "Vcc = 6V");
    EXPECT_EQ(shownAt(*w.Picture1, 240, 150), "TR1");
    EXPECT_EQ(shownAt(*w.Picture1, 420, 150), "TR2");
    EXPECT_NEAR(w.FrequencyF, 1 / 0.18018, 0.001);
    EXPECT_TRUE(hasStarting(*w.Calcbox, "Period t1 = 0.693 "));
    EXPECT_TRUE(has(*w.Calcbox, "= 5.55Hz"));
    EXPECT_EQ(w.Calcbox->ScaleHeight(), 148);
    EXPECT_EQ(w.Timer1->Interval(), 500);
    EXPECT_EQ(w.Timer2->Interval(), 500);
    EXPECT_TRUE(w.Timer1->Enabled());
    EXPECT_EQ(w.WaveX1, 50);
    EXPECT_EQ(w.WaveX2, 50);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);

    // Timer1 hands over to Timer2.
    w.Timer2->setEnabled(false);
    tick(w.Timer1);
    EXPECT_FALSE(w.Timer1->Enabled());
    EXPECT_TRUE(w.Timer2->Enabled());
}

TEST_F(OscillatorPages, TheForcedFrequencyOfTheWienPageIsTheLastOneAPageWorkedOut) {
    Oscillators& w = openSub(4);
    wien(true);
    EXPECT_EQ(shownAt(*w.Picture1, -20, 20), "Frequency forced to 5.55Hz");
}

TEST_F(OscillatorPages, TheFirstStepTurnsTr1OnAndMarksItsOutputAt0V) {
    Oscillators& w = openSub(4);
    ASSERT_EQ(w.TransistorState, 0);
    steps(w, 1);
    EXPECT_EQ(w.TransistorState, -1);
    EXPECT_EQ(shownAt(*w.Picture1, 240, 165), "ON");
    EXPECT_EQ(shownAt(*w.Picture1, 420, 165), "OFF");
    EXPECT_EQ(marker(*w.Picture1, 1), "0V");
    EXPECT_EQ(marker(*w.Picture1, 12), "6V");
    steps(w, 1);
    EXPECT_EQ(shownAt(*w.Picture1, 240, 165), "OFF");
    EXPECT_EQ(shownAt(*w.Picture1, 420, 165), "ON");
    EXPECT_EQ(marker(*w.Picture1, 1), "6V");
    EXPECT_EQ(marker(*w.Picture1, 12), "0V");
    EXPECT_TRUE(has(*w.Picture1, "t1"));
    EXPECT_TRUE(has(*w.Picture1, "t2"));
}

TEST_F(OscillatorPages, TheUpperWaveGrowsByHalfPeriodsAndStartsAgainPast480) {
    Oscillators& w = openSub(4);
    const int reached[] = {54, 150, 154, 250, 254, 350, 354, 450, 454, 550};
    for (int n = 1; n <= 10; ++n) {
        steps(w, 1);
        EXPECT_EQ(w.WaveX1, reached[n - 1]) << "step " << n;
        EXPECT_EQ(w.WaveX2, reached[n - 1]) << "step " << n;
    }
    const size_t before = w.Picture1->drawn().size();
    steps(w, 1);
    EXPECT_EQ(w.WaveX1, 54) << "step 11 starts again at 50";
    // The wipe of the wave area and the new edge at x 50.
    bool wiped = false, edgeAt50 = false;
    const auto& drawn = w.Picture1->drawn();
    for (size_t i = before; i < drawn.size(); ++i) {
        const platform::DrawItem& d = drawn[i];
        if (d.kind == platform::DrawItem::Kind::FilledBox && std::abs(d.p1.x() - 50) < 0.5) wiped = true;
        if (d.kind == platform::DrawItem::Kind::Line && d.colour == platform::qbColor(12) &&
            std::abs(d.p1.x() - 110) < 0.5 && std::abs(d.p1.x() - d.p2.x()) < 0.01)
            edgeAt50 = true;
    }
    EXPECT_TRUE(wiped);
    EXPECT_TRUE(edgeAt50);
}

TEST_F(OscillatorPages, ARedrawStartsTheWavesAgainAndTheTransistorsCarryOn) {
    Oscillators& w = openSub(4);
    steps(w, 3);
    ASSERT_EQ(w.TransistorState, -1);
    w.results();
    EXPECT_EQ(w.WaveX1, 50);
    EXPECT_EQ(w.TransistorState, -1);
    steps(w, 1);
    EXPECT_EQ(w.TransistorState, 0);
    EXPECT_EQ(w.WaveX1, 146);
}

TEST_F(OscillatorPages, TheAnimationStopsOnDeactivationAndResumesWithoutARedraw) {
    Oscillators& w = openSub(4);
    steps(w, 2);
    w.Form_Deactivate();
    EXPECT_FALSE(w.Timer1->Enabled());
    EXPECT_FALSE(w.Timer2->Enabled());
    const size_t drawn = w.Picture1->drawn().size();
    w.Form_Activate();
    EXPECT_EQ(w.Picture1->drawn().size(), drawn) << "no redraw";
    EXPECT_TRUE(w.Timer2->Enabled());
    tick(w.Timer2);
    EXPECT_EQ(w.WaveX1, 154) << "carries on from where it stopped";

    openSub(5);
    EXPECT_FALSE(w.Timer1->Enabled());
    EXPECT_FALSE(w.Timer2->Enabled());
}

TEST_F(OscillatorPages, AStepDrawsAtThePagesOwnScaleAndGivesBackWhatItFound) {
    Oscillators& w = openSub(4);
    tick(w.Timer1);
    // An editor's activation left these.
    DrawXOffset = 0;
    DrawYScale = 1;
    tick(w.Timer2);
    EXPECT_EQ(shownAt(*w.Picture1, 240, 165), "ON") << "at the circuit's height";
    EXPECT_EQ(w.WaveX1, 54);
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_FLOAT_EQ(DrawYScale, 1);
}

// Left running, the animation draws each tick on a clean ground: what does
// not move (the supply, the period diagram, the waves' names, the markers'
// rails and the transistors' states of the same tick parity) keeps the very
// pixels it had after the first tick, however many ticks follow.
TEST_F(OscillatorPages, TheAnimationLeftRunningDrawsNothingOverItself) {
    Oscillators& w = openSub(4);
    steps(w, 1);
    const QImage first = w.Picture1->Image();
    steps(w, 1);
    const QImage second = w.Picture1->Image();
    ASSERT_FALSE(first.isNull());
    // Past 40 ticks the waves have started again several times.
    for (int tick = 3; tick <= 40; ++tick) steps(w, 1);
    const QImage fortieth = w.Picture1->Image();
    steps(w, 1);
    const QImage fortyFirst = w.Picture1->Image();
    ASSERT_EQ(first.size(), fortyFirst.size());
    // Everything above the waves' strip (page y 230) stands still; the waves
    // below it move on.
    const int stripTop = static_cast<int>(230 * 1.28 / w.Picture1->unitsPerPixelY());
    const auto differing = [&](const QImage& a, const QImage& b) {
        int n = 0;
        for (int y = 0; y < std::min(stripTop, a.height()); ++y)
            for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    };
    EXPECT_EQ(differing(first, fortyFirst), 0) << "the same state 40 ticks later";
    EXPECT_EQ(differing(second, fortieth), 0);
}

TEST_F(OscillatorPages, NoStepRunsWhileAMessageBoxIsOpen) {
    Oscillators& w = openSub(4);
    tick(w.Timer1);
    platform::setMsgBoxHandler([&](const platform::MsgBoxCall&) {
        w.Timer2->fire();
        return int(platform::vbOK);
    });
    platform::MsgBox(QStringLiteral("A message"), platform::vbOKOnly, QStringLiteral("Title"));
    platform::installTestServices();
    EXPECT_EQ(w.WaveX1, 50);
    EXPECT_EQ(w.TransistorState, 0);
    tick(w.Timer2);
    EXPECT_EQ(w.WaveX1, 54);
}

// ---- Unijunction transistor -------------------------------------------------------------------------

struct UjtCase {
    const char* name;
    const char* vbb;
    const char* peak;
    const char* current;
};

class UjtPage : public OscillatorPages, public ::testing::WithParamInterface<UjtCase> {};

TEST_P(UjtPage, ThePeakVoltageAndBaseCurrentForTheSupply) {
    const UjtCase& c = GetParam();
    Oscillators& w = openSub(5);
    if (*c.vbb) enter(w, QString::fromLatin1(c.vbb), 0);
    const QString peak = QString::fromUtf8(c.peak), current = QString::fromUtf8(c.current);
    EXPECT_TRUE(hasStarting(*w.Picture1, QStringLiteral("= Vd + (n ") + QChar(0xD7) + QStringLiteral(" VBB) = ") + peak));
    EXPECT_TRUE(has(*w.Picture1, QStringLiteral("= ") + current));
    EXPECT_TRUE(hasStarting(*w.Calcbox, QStringLiteral("= .6 + (.7 ")));
    EXPECT_TRUE(countStartingWith(*w.Calcbox, QStringLiteral("= .6 + (.7 ")) == 1);
    EXPECT_TRUE(has(*w.Calcbox, QStringLiteral("= ") + current));
    EXPECT_EQ(w.Calcbox->ScaleHeight(), 148);
}

INSTANTIATE_TEST_SUITE_P(Cases, UjtPage,
                         ::testing::Values(UjtCase{"Default5V", "", "4.10V", "500\xC2\xB5"
                                                                             "A"},
                                           UjtCase{"Fifty", "50", "35.60V", "5mA"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OscillatorPages, TheUjtPageDrawsStructureSymbolEquivalentCircuitAndCharacteristic) {
    Oscillators& w = openSub(5);
    EXPECT_EQ(w.Caption(), "OSCILLATORS:   Unijunction Transistor.");
    for (const char* t : {"Base 2.", "Base 1.", "Emitter", "P type", "N type", "Silicon Bar", "PN junction", "Symbol.",
                          "PN junction Vd = .6V", "UJT equivalent circuit", "UJT emitter characteristics",
                          "Negative resistance", "region"})
        EXPECT_TRUE(has(*w.Picture1, QString::fromLatin1(t))) << t;
    // The current scale under the characteristic: 1 to 9 from x 270.
    EXPECT_EQ(currentScale(*w.Picture1, 270), "1 2 3 4 5 6 7 8 9");
}

TEST_F(OscillatorPages, TheNOfTheStandOffRatioIsStrokedToReadAsEta) {
    Oscillators& w = openSub(5);
    const platform::DrawItem* name = nullptr;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts())
        if (t->text.startsWith(QStringLiteral("Intrinsic stand-off ratio ( n )"))) name = t;
    ASSERT_NE(name, nullptr);
    // A short upright stroke in the name's colour below the text, under its n:
    // near the end of the name, before its closing bracket.
    const QString full = name->text;
    const double nAt = name->p1.x() + name->textWidth * full.indexOf(u'n', 25) / full.size();
    bool stroked = false;
    for (const platform::DrawItem& d : w.Picture1->drawn())
        if (d.kind == platform::DrawItem::Kind::Line && d.colour == name->colour && d.p1.x() == d.p2.x() &&
            std::abs(d.p2.y() - d.p1.y()) < 5 && d.p1.y() > name->p1.y() && std::abs(d.p1.x() - nAt) < 8)
            stroked = true;
    EXPECT_TRUE(stroked);
}

// ---- UJT oscillator -------------------------------------------------------------------------------

struct UjtOscillatorCase {
    const char* name;
    const char* vbb;        // typed, "" for the reset value 5 V
    const char* period;     // "" where the circuit does not oscillate
    const char* frequency;
};

class UjtOscillator : public OscillatorPages, public ::testing::WithParamInterface<UjtOscillatorCase> {};

TEST_P(UjtOscillator, ThePeriodAndFrequencyOrThatItDoesNotOscillate) {
    const UjtOscillatorCase& c = GetParam();
    Oscillators& w = openSub(6);
    if (*c.vbb) enter(w, QString::fromLatin1(c.vbb), 0);
    const bool oscillates = *c.period != 0;
    EXPECT_EQ(has(*w.Picture1, QStringLiteral(") = ") + QString::fromUtf8(c.period)), oscillates);
    if (oscillates) {
        EXPECT_TRUE(has(*w.Picture1, QStringLiteral("= ") + QString::fromUtf8(c.frequency)));
        EXPECT_TRUE(hasStarting(*w.Calcbox, QStringLiteral(") = ")));
        EXPECT_TRUE(has(*w.Calcbox, QStringLiteral("= ") + QString::fromUtf8(c.frequency)));
    } else {
        // The period's formula ends with its bracket; the frequency's rows
        // say why, wrapped short of the output pulses where they would reach them.
        EXPECT_TRUE(has(*w.Picture1, ")"));
        EXPECT_FALSE(hasStarting(*w.Picture1, ")  -  "));
        QStringList note;
        for (const platform::DrawItem* t : w.Picture1->drawnTexts())
            if (t->colour == platform::qbColor(2) && std::abs(t->p1.x() - (XOffset - 20)) < 0.5) note << t->text;
        EXPECT_EQ(note.join(u' '), QStringLiteral("Frequency: none, the circuit does not oscillate (VBB too low)."));
        EXPECT_TRUE(hasStarting(*w.Calcbox, "t: the circuit does not oscillate (VBB too low)"));
        EXPECT_TRUE(has(*w.Calcbox, "Frequency: none, the circuit does not oscillate (VBB too low)."));
        EXPECT_FALSE(hasStarting(*w.Picture1, ") = "));
        EXPECT_FALSE(hasStarting(*w.Calcbox, ") = "));
    }
    for (const QString& t : texts(*w.Calcbox)) EXPECT_FALSE(t.contains(QStringLiteral("(-"))) << t.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UjtOscillator,
    ::testing::Values(UjtOscillatorCase{"Reset5V", "", "255.41\xC2\xB5s", "3.92kHz"},
                      UjtOscillatorCase{"Fifty", "50", "298.38\xC2\xB5s", "3.35kHz"},
                      UjtOscillatorCase{"Three", "3", "127.71\xC2\xB5s", "7.83kHz"},
                      UjtOscillatorCase{"JustAbove", "2.75", "26.34\xC2\xB5s", "37.96kHz"},
                      UjtOscillatorCase{"Below19Sevenths", "2.6", "", ""},
                      UjtOscillatorCase{"NoLogarithm", "2.2", "", ""},
                      UjtOscillatorCase{"PeakAboveSupply", "1", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OscillatorPages, TheChargeGraphHasThreeCyclesOfPointsAtTheirSpacing) {
    Oscillators& w = openSub(6);
    const std::vector<QPointF> charge = points(*w.Picture1, 11);
    const std::vector<QPointF> discharge = points(*w.Picture1, 1);
    ASSERT_EQ(charge.size(), 3u * 161);
    ASSERT_EQ(discharge.size(), 3u * 161);
    EXPECT_NEAR(charge[0].x(), 400, 1e-3);
    EXPECT_NEAR(charge[1].x() - charge[0].x(), 0.3, 1e-3);
    EXPECT_NEAR(discharge[1].x() - discharge[0].x(), 0.04, 1e-3);
    EXPECT_NEAR(discharge[0].x(), 448, 1e-3);
    EXPECT_NEAR(charge[161].x(), 454, 1e-3);
    EXPECT_NEAR(charge[322].x(), 508, 1e-3);
    // The capacitor voltage rises while it charges and falls as it discharges.
    EXPECT_GT(charge[0].y(), charge[160].y());
    EXPECT_LT(discharge[0].y(), discharge[160].y());
    EXPECT_EQ(w.Calcbox->ScaleHeight(), 148);
}

// What C1 and the output do at each supply, worked here from the device the
// page names (stand-off ratio .7, junction drop .6V, saturation level 2.5V).
// C1 charges through R1 towards VBB; the UJT fires when C1 reaches the peak
// point VEpeak = .7 VBB + .6, which it does only where VEpeak is below VBB
// (VBB above 2V); it then discharges C1 to the saturation level and lets it
// charge again, which needs the peak point above that level (VBB above 19/7V).
// Only then are there cycles, pulses and a period; below, C1 charges once,
// levelling off at VBB short of the peak point or held at the peak point
// once the UJT has fired, and the output shows no pulse.
struct UjtSupplyCase {
    const char* name;
    const char* vbb;  // typed
};

class UjtSupply : public OscillatorPages, public ::testing::WithParamInterface<UjtSupplyCase> {
protected:
    // A typed decimal as a whole number of units of its last place.
    struct Typed {
        long long units;
        long long scale;  // 10^places
    };
    static Typed typed(const char* text) {
        Typed t{0, 1};
        bool point = false;
        for (const char* c = text; *c; ++c) {
            if (*c == '.') point = true;
            else {
                t.units = t.units * 10 + (*c - '0');
                if (point) t.scale *= 10;
            }
        }
        return t;
    }
};

TEST_P(UjtSupply, ChargesDischargesAndPulsesOnlyWhereTheDeviceOscillates) {
    const UjtSupplyCase& c = GetParam();
    Oscillators& w = openSub(6);
    enter(w, QString::fromLatin1(c.vbb), 0);
    const Typed v = typed(c.vbb);
    // VBB > .7 VBB + .6 <=> 3 VBB > 6; .7 VBB + .6 > 2.5 <=> 7 VBB > 19.
    const bool fires = 3 * v.units > 6 * v.scale;
    const bool oscillates = fires && 7 * v.units > 19 * v.scale;
    const double vbb = static_cast<double>(v.units) / static_cast<double>(v.scale);
    const double peak = 0.7 * vbb + 0.6;

    const platform::PictureBox& pic = *w.Picture1;
    const double graphTop = 180 * 1.28 - 0.5, axisY = 240 * 1.28, graphLeft = 340 + XOffset;
    // The output's upright strokes: one up and one down a pulse.
    int uprights = 0;
    for (const platform::DrawItem* l : testing_support::itemsOf(pic, platform::DrawItem::Kind::Line))
        if (l->colour == platform::qbColor(4) && l->p1.x() == l->p2.x() && l->p1.x() >= graphLeft &&
            std::min(l->p1.y(), l->p2.y()) > 255 * 1.28)
            ++uprights;
    const std::vector<QPointF> discharge = points(pic, 1);
    EXPECT_EQ(has(pic, QStringLiteral("t")), oscillates) << "the period marked over the pulses";
    EXPECT_EQ(hasStarting(pic, QStringLiteral("Frequency: none")), !oscillates);
    if (oscillates) {
        EXPECT_EQ(points(pic, 11).size(), 3u * 161);
        EXPECT_EQ(discharge.size(), 3u * 161);
        EXPECT_EQ(uprights, 6);
        return;
    }
    EXPECT_TRUE(discharge.empty()) << "C1 is never discharged";
    EXPECT_TRUE(points(pic, 11).empty());
    EXPECT_EQ(uprights, fires ? 1 : 0) << "a steady output once the UJT has fired, none before";

    // The two levels, to one scale from 0V on the time axis.
    const auto level = [&](int code) -> std::optional<double> {
        for (const platform::DrawItem* l : testing_support::itemsOf(pic, platform::DrawItem::Kind::Line))
            if (l->colour == platform::qbColor(code) && l->p1.y() == l->p2.y() && l->p1.y() > graphTop &&
                std::min(l->p1.x(), l->p2.x()) >= graphLeft - 0.5 && std::abs(l->p2.x() - l->p1.x()) > 100)
                return l->p1.y();
        return std::nullopt;
    };
    const std::optional<double> finalY = level(6), peakY = level(13);
    ASSERT_TRUE(finalY && peakY);
    EXPECT_NEAR((axisY - *finalY) / (axisY - *peakY), vbb / peak, 1e-3) << "VBB and VEpeak to one scale";
    EXPECT_NEAR(std::min(*finalY, *peakY), (240 - 45) * 1.28, 0.01) << "the higher level at the top of the graph";

    // C1's voltage: from 0V, never falling, never past the peak point.
    std::vector<QPointF> curve;
    for (const platform::DrawItem* l : testing_support::itemsOf(pic, platform::DrawItem::Kind::Line))
        if (l->colour == platform::qbColor(11) && l->p1.x() >= graphLeft - 0.5) {
            if (curve.empty()) curve.push_back(l->p1);
            else EXPECT_NEAR(curve.back().x(), l->p1.x(), 1e-3) << "one unbroken curve";
            curve.push_back(l->p2);
        }
    ASSERT_GE(curve.size(), 50u);
    EXPECT_NEAR(curve.front().y(), axisY, 0.01);
    EXPECT_NEAR(curve.front().x(), graphLeft, 0.01);
    EXPECT_NEAR(curve.back().x(), graphLeft + 170, 0.01);
    for (std::size_t i = 1; i < curve.size(); ++i) {
        EXPECT_LE(curve[i].y(), curve[i - 1].y() + 1e-6) << "C1's voltage falls at " << i;
        EXPECT_GE(curve[i].y(), *peakY - 1e-3) << "C1 passes the peak point at " << i;
    }
    if (fires) {
        // The output steps up once, well before the end: the UJT fires there,
        // C1 having reached the peak point, where it is held from then on.
        std::optional<double> stepX;
        for (const platform::DrawItem* l : testing_support::itemsOf(pic, platform::DrawItem::Kind::Line))
            if (l->colour == platform::qbColor(4) && l->p1.x() == l->p2.x() && l->p1.x() >= graphLeft &&
                std::min(l->p1.y(), l->p2.y()) > 255 * 1.28)
                stepX = l->p1.x();
        ASSERT_TRUE(stepX.has_value());
        EXPECT_LT(*stepX, graphLeft + 170 * 3 / 4);
        int held = 0;
        for (const QPointF& p : curve)
            if (p.x() >= *stepX - 1e-6) {
                EXPECT_NEAR(p.y(), *peakY, 1e-3) << "at " << p.x();
                ++held;
            }
        EXPECT_GT(held, 10);
    } else {
        // Levels off towards VBB, within a few per cent of it by the end.
        EXPECT_LT(std::abs(curve.back().y() - *finalY), 0.05 * (axisY - *finalY) + 1e-6);
        EXPECT_GE(curve.back().y(), *finalY - 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Supplies, UjtSupply,
                         ::testing::Values(UjtSupplyCase{"Reset5V", "5"}, UjtSupplyCase{"Fifty", "50"},
                                           UjtSupplyCase{"AHairAboveNineteenSevenths", "2.7142857142858"},
                                           UjtSupplyCase{"AHairBelowNineteenSevenths", "2.7142857142857"},
                                           UjtSupplyCase{"TwoPointSix", "2.6"},
                                           UjtSupplyCase{"SaturationLevel", "2.5"},
                                           UjtSupplyCase{"TwoPointTwo", "2.2"},
                                           UjtSupplyCase{"AHairAboveTwo", "2.0000000000001"},
                                           UjtSupplyCase{"Two", "2"}, UjtSupplyCase{"One", "1"},
                                           UjtSupplyCase{"Half", "0.5"}, UjtSupplyCase{"AMillivolt", "0.001"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OscillatorPages, TheCharacteristicsCurrentScaleHoldsOneToThreeOnTheOscillatorPage) {
    Oscillators& w = openSub(6);
    EXPECT_EQ(currentScale(*w.Picture1, 370), "1 2 3");
    for (const char* t : {"Voltage across C1", "Time", "Output", "UJT emitter characteristics", "Vd = .6V", "n = .7"})
        EXPECT_TRUE(has(*w.Picture1, QString::fromLatin1(t))) << t;
}

}  // namespace

namespace oscillators_pages_test {

// The window keeps what the student typed while it is open: coming back to
// the positive feedback page, the gain and the percentage boxes show every
// digit typed, or two places where those hold them.
struct KeptCase {
    const char* name;
    const char* gain;
    const char* percent;
    const char* gainBox;
    const char* percentBox;
};

class KeptEntries : public OscillatorPages, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptEntries, ComeBackWholeInTheirBoxes) {
    const KeptCase& c = GetParam();
    Oscillators& w = openSub(0);
    enter(w, QString::fromLatin1(c.gain), 1);
    enter(w, QString::fromLatin1(c.percent), 2);
    openSub(1);
    Oscillators& back = openSub(0);
    EXPECT_EQ(back.InputLabel(1).text(), QString::fromLatin1(c.gainBox));
    EXPECT_EQ(back.InputLabel(2).text(), QString::fromLatin1(c.percentBox));
    // A feedback of 0 is written without a sign (0V), any other with its +.
    const bool none = QString::fromLatin1(c.percent) == QStringLiteral("0") || QString::fromLatin1(c.gain) == QStringLiteral("0");
    EXPECT_EQ(countStartingWith(*back.Picture1, QStringLiteral("Feedback @ ") + QString::fromLatin1(c.percentBox) +
                                                    (none ? QStringLiteral(" = 0V") : QStringLiteral(" = +"))),
              1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptEntries,
    ::testing::Values(KeptCase{"FourteenDigits", "12.345678901234", "1.2345678901234", "12.345678901234", "1.2345678901234%"},
                      KeptCase{"NineDigits", "1.23456789", "0.123456789", "1.23456789", "0.123456789%"},
                      KeptCase{"Halves", "2.5", "0.5", "2.50", "0.50%"},
                      KeptCase{"Zeros", "0", "0", "0", "0%"},
                      KeptCase{"Limits", "100000", "100", "100000", "100%"}),
    [](const ::testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

}  // namespace oscillators_pages_test
