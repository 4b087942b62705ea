// The oscillators window, opened from the "More Topics" menu and driven through
// its value buttons, its action button and the keypad.
#include "oscillatorsfixture.h"
#include "shownfigures.h"
#include "workedlines.h"

#include "library/draw.h"
#include "shell/sharedwindows.h"
#include "shell/toolbarcommand.h"
#include "topics/analogue/oscillators.h"

#include <QMenu>
#include <QMenuBar>
#include <cmath>
#include <cstdlib>

using namespace tavimo;

namespace oscillators_test {

using oscillatorstest::OscillatorsTest;

TEST_F(OscillatorsTest, TheMoreTopicsMenuListsEverySubTopic) {
    QMenu* sub = menu();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->title().remove(u'&'), QStringLiteral("Oscillators"));
    ASSERT_EQ(sub->actions().size(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(sub->actions().at(i)->text().remove(u'&'), QString::fromLatin1(Oscillators::PageTitles[i]));
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        Oscillators& w = openSub(i);
        EXPECT_EQ(SubTopic[29], i);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.Caption(), QStringLiteral("OSCILLATORS:   ") + QString::fromLatin1(Oscillators::PageTitles[i]));
        EXPECT_EQ(ToolbarMask[29], 15);
        w.TheoryButton();
        EXPECT_FALSE(TheoryText3.isEmpty());
        EXPECT_EQ(TheoryText4.isEmpty(), i == 3 || i == 6);
    }
}

TEST_F(OscillatorsTest, ItOpensOnPositiveFeedbackWithoutAnActionButton) {
    Oscillators& w = openSub(0);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("200mV"));
    EXPECT_EQ(w.InputLabel(1).text(), QStringLiteral("5"));
    EXPECT_EQ(w.InputLabel(2).text(), QStringLiteral("2.50%"));
    EXPECT_TRUE(w.InputLabel(2).isVisible());
    EXPECT_FALSE(w.SelectButton(3).isVisible());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(w.Trigger(i).isVisible()) << i;
    EXPECT_FALSE(w.Timer1->Enabled());
}

TEST_F(OscillatorsTest, FeedbackAbove100PercentIsHeldAt100WithAMessage) {
    Oscillators& w = openSub(0);
    platform::clearMsgBoxLog();
    enter(w, QStringLiteral("150"), 2);
    EXPECT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_FLOAT_EQ(w.FeedbackPercent, 100);
    EXPECT_EQ(w.InputLabel(2).text(), QStringLiteral("100"));
}

TEST_F(OscillatorsTest, VbbAbove50VoltsIsHeldAt50OnTheUjtPages) {
    Oscillators& w = openSub(5);
    platform::clearMsgBoxLog();
    enter(w, QStringLiteral("60"), 0);
    EXPECT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_FLOAT_EQ(w.SourceVoltage, 50);
}

TEST_F(OscillatorsTest, ValuesStayWhileOpenAndRAndCAreShared) {
    Oscillators& w = openSub(2);
    enter(w, QStringLiteral("5000"), 0);
    openSub(0);
    openSub(3);
    EXPECT_FLOAT_EQ(w.ResistanceR, 5000);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("5k"));
    // The UJT oscillator alone starts again from its own values.
    openSub(6);
    EXPECT_FLOAT_EQ(w.ResistanceR, 2500);
    EXPECT_FLOAT_EQ(w.CapacitanceC, 1e-7f);
    EXPECT_FLOAT_EQ(w.SourceVoltage, 5);
}

TEST_F(OscillatorsTest, TheWienActionButtonSwapsTheValueButtons) {
    Oscillators& w = openSub(3);
    ASSERT_TRUE(w.Trigger(0).isVisible());
    EXPECT_EQ(w.SelectButton(0).text(), QStringLiteral("Resistance R"));
    w.Trigger(0).click();
    EXPECT_EQ(w.WienFrequencyMode, -1);
    EXPECT_EQ(w.SelectButton(0).text(), QStringLiteral("Voltage Vin"));
    EXPECT_EQ(w.SelectButton(1).text(), QStringLiteral("Frequency F"));
    EXPECT_EQ(w.InputLabel(1).text(), QStringLiteral("1kHz"));
    w.Trigger(0).click();
    EXPECT_EQ(w.SelectButton(1).text(), QStringLiteral("Capacitance C"));
}

TEST_F(OscillatorsTest, TheTimersRunOnlyOnTheAstablePageWhileActive) {
    Oscillators& w = openSub(4);
    EXPECT_TRUE(w.Timer1->Enabled());
    EXPECT_TRUE(w.Timer2->Enabled());
    // The astable page steps both every 500 ms.
    EXPECT_EQ(w.Timer1->Interval(), 500);
    EXPECT_EQ(w.Timer2->Interval(), 500);
    w.Form_Deactivate();
    EXPECT_FALSE(w.Timer1->Enabled());
    w.Form_Activate();
    EXPECT_TRUE(w.Timer2->Enabled());
    openSub(5);
    EXPECT_FALSE(w.Timer1->Enabled());
    EXPECT_FALSE(w.Timer2->Enabled());
}

TEST_F(OscillatorsTest, PositiveFeedbackDefaults) {
    Oscillators& w = openSub(0);
    // The feedback path carries beta of the new output, in volts: 0.025 x 1.1428571.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("0.02857V")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Original gain Av was 5 now increased to 5.71")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Effective Input = Input + ") + QChar(0x03B2) + u' ' + QChar(0xD7) +
                                      QStringLiteral(" New Output")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("228.57mV")));  // 0.2 + 0.025 x 1.1428571
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("1.14V")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("compensate for circuit losses.")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Feedback = 0.025 ") + QChar(0xD7) + QStringLiteral(" 1.1429 = 0.02857 = 28.57mV")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("= 5.7143")));
    EXPECT_NEAR(amplitudeAt(*w.Picture1, 20, 180, 2), 8, 0.6);
    EXPECT_NEAR(amplitudeAt(*w.Picture1, 205, 230, 5), 1.14, 0.6);
    EXPECT_NEAR(amplitudeAt(*w.Picture1, 210, 80, 1), 9.14, 0.6);
    EXPECT_NEAR(amplitudeAt(*w.Picture1, 520, 240, 3), 40, 0.6);
    EXPECT_NEAR(amplitudeAt(*w.Picture1, 520, 240, 12), 45.71, 0.6);
}

TEST_F(OscillatorsTest, NoFeedbackLaysTheNewOutputOverTheOld) {
    Oscillators& w = openSub(0);
    enter(w, QStringLiteral("0"), 2);
    // Without feedback the gain does not rise: it is the typed gain, unchanged.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Original gain Av was 5, unchanged")));
    EXPECT_NEAR(amplitudeAt(*w.Picture1, 520, 240, 12), 40, 0.6);
    EXPECT_NEAR(amplitudeAt(*w.Picture1, 210, 80, 1), 8, 0.6);
}

// Where nothing is fed back round the loop (no feedback, or no gain to feed
// back) the gain does not rise: the line says it is unchanged and writes
// the typed gain whole, the gain the working gives.
struct UnchangedCase {
    const char* name;
    const char* gain;
    const char* percent;
};

class UnchangedGain : public OscillatorsTest, public ::testing::WithParamInterface<UnchangedCase> {};

TEST_P(UnchangedGain, SaysSoAndWritesTheGainWhole) {
    const UnchangedCase& c = GetParam();
    Oscillators& w = openSub(0);
    enter(w, QString::fromLatin1(c.gain), 1);
    enter(w, QString::fromLatin1(c.percent), 2);
    QString gainLine;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts())
        if (t->text.startsWith(QStringLiteral("Original gain Av was "))) gainLine = t->text;
    EXPECT_EQ(gainLine.toStdString(), "Original gain Av was " + std::string(c.gain) + ", unchanged");
    EXPECT_FALSE(gainLine.contains(QStringLiteral("increased")));
    // The working's new gain is the typed one, every digit.
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("= ") + QString::fromLatin1(c.gain)));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnchangedGain,
                         ::testing::Values(UnchangedCase{"GainFiveNoFeedback", "5", "0"},
                                           UnchangedCase{"AMillionthGainNoFeedback", "0.000001", "0"},
                                           UnchangedCase{"FourteenDigitGainNoFeedback", "12.345678901234", "0"},
                                           UnchangedCase{"NoGainToFeedBack", "0", "2.5"}),
                         [](const ::testing::TestParamInfo<UnchangedCase>& info) { return std::string(info.param.name); });

struct LoopCase {
    const char* name;
    const char* feedback;  // with a gain of 5
    bool oscillates;
};

class OscillatorsLoopGain : public OscillatorsTest, public ::testing::WithParamInterface<LoopCase> {};

// Av × B% of 100 or more: the loop gain has reached 1 and the amplifier
// oscillates; no negative gain, no division by zero, no inverted output.
TEST_P(OscillatorsLoopGain, ReachingALoopGainOfOneIsCalledOscillation) {
    const LoopCase& c = GetParam();
    Oscillators& w = openSub(0);
    enter(w, QString::fromLatin1(c.feedback), 2);
    const bool said = countStartingWith(*w.Picture1, QStringLiteral("Original gain Av was 5 - loop gain reached 1: it oscillates")) == 1;
    EXPECT_EQ(countStartingWith(*w.Calcbox, QStringLiteral("- the amplifier oscillates")), c.oscillates ? 1 : 0);
    EXPECT_EQ(said, c.oscillates);
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("Original gain Av was 5 now increased to")), c.oscillates ? 0 : 1);
    for (const QString& t : texts(*w.Picture1)) EXPECT_FALSE(t.contains(QStringLiteral("(-"))) << t.toStdString();
    for (const QString& t : texts(*w.Calcbox)) {
        EXPECT_FALSE(t.contains(QStringLiteral("(-"))) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << t.toStdString();
    }
    if (c.oscillates) {
        EXPECT_EQ(amplitudeAt(*w.Picture1, 520, 240, 12), 0);
        EXPECT_EQ(countStartingWith(*w.Calcbox, QStringLiteral("New Output: no longer set by the input")), 1);
    } else {
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Original gain Av was 5 now increased to 500")));
        EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("New Output = 0.20 ") + QChar(0xD7) + QStringLiteral(" 500 = 100 = 100V")));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OscillatorsLoopGain,
                         ::testing::Values(LoopCase{"Loop99", "19.8", false}, LoopCase{"Loop100", "20", true},
                                           LoopCase{"Loop150", "30", true}),
                         [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

// The waves of the positive feedback page stay on the page at every gain:
// a group of waves too tall for its place is drawn smaller, both of a group
// alike, and the page says by how much.
struct WaveCase {
    const char* name;
    const char* input;     // volts
    const char* gain;
    const char* feedback;  // percent
};

// The positive feedback page with the case's input, gain and feedback typed.
class FeedbackValues : public OscillatorsTest, public ::testing::WithParamInterface<WaveCase> {
protected:
    Oscillators& openWithValues() {
        const WaveCase& c = GetParam();
        Oscillators& w = openSub(0);
        enter(w, QString::fromLatin1(c.input), 0);
        enter(w, QString::fromLatin1(c.gain), 1);
        enter(w, QString::fromLatin1(c.feedback), 2);
        return w;
    }
};

class FeedbackWaves : public FeedbackValues {};

TEST_P(FeedbackWaves, KeepToThePageAndToOneScale) {
    const WaveCase& c = GetParam();
    Oscillators& w = openWithValues();
    const double vin = std::atof(c.input), av = std::atof(c.gain), beta = std::atof(c.feedback) / 100;
    ASSERT_LT(av * beta, 1);  // below oscillation: the gain formula holds
    const double newGain = av / (1 - av * beta);
    const double output = vin * av, newOutput = vin * newGain, feedback = output * beta;
    const double effective = vin + beta * newOutput;
    // Every line of the page lies on the picture.
    const double height = w.Picture1->ScaleHeight();
    for (const platform::DrawItem& d : w.Picture1->drawn()) {
        if (d.kind != platform::DrawItem::Kind::Line) continue;
        EXPECT_GE(std::min(d.p1.y(), d.p2.y()), 0) << d.p1.x();
        EXPECT_LE(std::max(d.p1.y(), d.p2.y()), height) << d.p1.x();
    }
    // One scale: the output without feedback 40 high unless the pair is
    // reduced, and the new output beside it in the ratio of the gains.
    const double base = amplitudeAt(*w.Picture1, 520, 240, 3);
    const double raised = amplitudeAt(*w.Picture1, 520, 240, 12);
    ASSERT_GT(base, 0);
    EXPECT_NEAR(raised / base, newOutput / (output == 0 ? 1 : output), 0.02 * newOutput / (output == 0 ? 1 : output) + 0.02);
    EXPECT_LE(raised, 61);
    const bool outputsReduced = 40 * newOutput / (output == 0 ? 1 : output) > 60;
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("Drawn ") + QChar(0xD7)), (outputsReduced ? 1 : 0) + [&] {
        const double scale = 40 / (output == 0 ? 1 : output);
        return std::max({vin, feedback, effective}) * scale > 30 ? 1 : 0;
    }());
    if (!outputsReduced) {
        EXPECT_NEAR(base, 40, 0.6);
    }
    // The input side keeps its own proportions: the input and the effective input.
    const double in = amplitudeAt(*w.Picture1, 20, 180, 2), sum = amplitudeAt(*w.Picture1, 210, 80, 1);
    EXPECT_LE(sum, 31);
    EXPECT_NEAR(sum / in, effective / vin, 0.05 * effective / vin);
}

INSTANTIATE_TEST_SUITE_P(Cases, FeedbackWaves,
                         ::testing::Values(WaveCase{"Defaults", "0.2", "5", "2.5"}, WaveCase{"LoopGainJustBelowOne", "0.2", "5", "19.8"},
                                           WaveCase{"LoopGainNinetyFive", "0.2", "10", "9.5"}, WaveCase{"NoFeedback", "0.2", "5", "0"},
                                           WaveCase{"SmallGainLargeInput", "2", "0.1", "50"},
                                           WaveCase{"UnityGainHalfFed", "1", "1", "50"}),
                         [](const ::testing::TestParamInfo<WaveCase>& info) { return std::string(info.param.name); });

// The effective input is what the amplifier amplifies once the loop has
// settled: the input with beta of the output shown, so that the gain times
// the effective input shown is the output shown.
class EffectiveInput : public FeedbackValues {
protected:
    // The marker label drawn in a colour code that ends in volts.
    static QString voltsIn(const platform::PictureBox& box, platform::OleColor code) {
        QString found;
        for (const platform::DrawItem* t : box.drawnTexts())
            if (t->colour == platform::qbColor(code) && t->text.endsWith(u'V') && t->text.size() < 12) found = t->text;
        return found;
    }
};

TEST_P(EffectiveInput, IsTheInputWithBetaOfTheOutputShown) {
    using workedlines::expectShown;
    using workedlines::figureOf;
    const WaveCase& c = GetParam();
    Oscillators& w = openWithValues();
    const double vin = std::atof(c.input), av = std::atof(c.gain), beta = std::atof(c.feedback) / 100;
    ASSERT_LT(av * beta, 1);
    // Vout = Av (Vin + beta Vout).
    const double output = av * vin / (1 - av * beta);
    const double effective = vin + beta * output;
    ASSERT_NEAR(av * effective, output, 1e-9 * std::abs(output) + 1e-12);

    const QString effectiveShown = voltsIn(*w.Picture1, 1), outputShown = voltsIn(*w.Picture1, 12);
    expectShown(effectiveShown, effective, "effective input");
    expectShown(outputShown, output, "new output");
    const auto e = figureOf(effectiveShown), o = figureOf(outputShown);
    EXPECT_NEAR(av * e.value, o.value, o.halfUnit + av * e.halfUnit)
        << effectiveShown.toStdString() << " x " << c.gain << " against " << outputShown.toStdString();

    // "Effective Input = vin + feedback = plain = volts": the figures shown
    // add up to the result shown, to its places.
    QString line;
    for (const QString& t : texts(*w.Calcbox))
        if (t.startsWith(QStringLiteral("Effective Input = "))) line = t;
    const QStringList sides = line.split(QStringLiteral(" = "));
    ASSERT_EQ(sides.size(), 4) << line.toStdString();
    EXPECT_EQ(sides[3], effectiveShown);
    const QStringList terms = sides[1].split(QStringLiteral(" + "));
    ASSERT_EQ(terms.size(), 2) << line.toStdString();
    expectShown(terms[0], vin, "input");
    expectShown(terms[1], beta * output, "feedback of the output");
    const exactfigures::Fraction worked = exactfigures::valueOf(terms[0]) + exactfigures::valueOf(terms[1]);
    for (int k = 2; k <= 3; ++k) EXPECT_TRUE(shownfigures::roundsExactly(sides[k], worked)) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EffectiveInput,
    ::testing::Values(WaveCase{"Defaults", "0.2", "5", "2.5"}, WaveCase{"Gain5Feedback19_9", "0.2", "5", "19.9"},
                      WaveCase{"NoFeedback", "0.2", "5", "0"}, WaveCase{"SmallGainLargeInput", "2", "0.1", "50"},
                      WaveCase{"UnityGainHalfFed", "1", "1", "50"}, WaveCase{"HighGainSmallInput", "0.001", "1000", "0.05"},
                      WaveCase{"LargestInput", "1000", "2", "10"}, WaveCase{"NoGain", "0.2", "0", "50"},
                      WaveCase{"OddFigures", "0.37", "7.3", "11.1"}),
    [](const ::testing::TestParamInfo<WaveCase>& info) { return std::string(info.param.name); });

struct FrequencyCase {
    const char* name;
    int sub;
    int index;           // the value button changed, -1 none
    const char* entry;   // typed in its unit on the keypad
    float frequency;     // Hz
    const char* shown;   // drawn on the picture
};

class OscillatorsFrequency : public OscillatorsTest, public ::testing::WithParamInterface<FrequencyCase> {};

TEST_P(OscillatorsFrequency, TheCircuitsFrequency) {
    const FrequencyCase& c = GetParam();
    Oscillators& w = openSub(c.sub);
    if (c.index >= 0) enter(w, QString::fromLatin1(c.entry), c.index);
    EXPECT_NEAR(w.FrequencyF, c.frequency, 0.01);
    EXPECT_TRUE(drew(*w.Picture1, QString::fromUtf8(c.shown))) << c.shown;
    if (c.sub == 2) {
        // One section's phase is the same for every R and C.
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral(" = 67.79") + QChar(0xB0)) ||
                    drew(*w.Picture1, QStringLiteral("= 67.79") + QChar(0xB0)));
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= 1/29")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OscillatorsFrequency,
    ::testing::Values(FrequencyCase{"PhaseShiftDefaults", 2, -1, "", 259.90f, "f = 259.90Hz"},
                      FrequencyCase{"PhaseShiftDoubleR", 2, 0, "5000", 129.95f, "f = 129.95Hz"},
                      FrequencyCase{"RfDefaults", 1, -1, "", 1006.58f, "f = 1.01kHz"},
                      FrequencyCase{"RfFourfoldL1", 1, 0, "1", 503.29f, "f = 503.29Hz"}),
    [](const ::testing::TestParamInfo<FrequencyCase>& info) { return std::string(info.param.name); });

}  // namespace
