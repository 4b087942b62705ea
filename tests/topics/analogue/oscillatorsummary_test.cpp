// What the oscillator pages state in words against what they work: the
// positive feedback summary's new gain, a zero feedback, the Wien bridge's
// gain of 3, and the UJT oscillator's note where it does not oscillate,
// clear of the drawn pulses and of the other labels.
#include "oscillatorsfixture.h"

#include "tests/common/crowdedpages.h"
#include "tests/common/exactfigures.h"
#include "tests/common/linesclear.h"

#include "shell/shellstate.h"

#include <QRegularExpression>

#include <string>
#include <tuple>

namespace oscillatorsummary_test {

using namespace tavimo;
using exactfigures::Fraction;
using oscillatorstest::OscillatorsTest;

struct GainCase {
    const char* name;
    const char* gain;     // Av as typed
    const char* percent;  // feedback % as typed
};

std::ostream& operator<<(std::ostream& os, const GainCase& c) { return os << c.name; }

class FeedbackSummary : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<GainCase> {};

// "Original gain Av was 0.03997 now increased to 0.03998": the new gain is
// Av / (1 - Av x beta) rounded to its places, at least the typed gain's
// places, and shows the rise.
TEST_P(FeedbackSummary, TheNewGainShowsTheRise) {
    const GainCase& c = GetParam();
    Oscillators& w = openSub(0);
    enter(w, QString::fromLatin1(c.gain), 1);
    enter(w, QString::fromLatin1(c.percent), 2);
    static const QRegularExpression summary(QStringLiteral("^Original gain Av was (\\S+) now increased to (\\S+)$"));
    QRegularExpressionMatch m;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts())
        if (const auto found = summary.match(t->text); found.hasMatch()) m = found;
    ASSERT_TRUE(m.hasMatch()) << "the summary is drawn";
    EXPECT_EQ(m.captured(1), QString::fromLatin1(c.gain));
    const Fraction av = exactfigures::typed(c.gain);
    const Fraction beta = exactfigures::typed(c.percent) / exactfigures::whole(100);
    const Fraction gain = av / (exactfigures::whole(1) - av * beta);
    const QString shown = m.captured(2);
    const QString typedGain = QString::fromLatin1(c.gain);
    const int typedPlaces = typedGain.contains(u'.') ? static_cast<int>(typedGain.size() - typedGain.indexOf(u'.') - 1) : 0;
    if (!shown.contains(u'.')) {
        // Written whole: the gain itself.
        EXPECT_EQ(exactfigures::valueOf(shown), gain) << shown.toStdString();
    } else {
        const int places = static_cast<int>(shown.size() - shown.indexOf(u'.') - 1);
        EXPECT_GE(places, std::max(2, typedPlaces)) << shown.toStdString();
        EXPECT_EQ(exactfigures::valueOf(shown), gain.rounded(places)) << shown.toStdString() << " for " << gain.toDecimal(12);
    }
    EXPECT_GT(exactfigures::valueOf(shown), av) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, FeedbackSummary,
                         ::testing::Values(GainCase{"ThousandthsRisingPastAHalf", "0.03997", "0.3952"},
                                           GainCase{"NearlyNineHundredths", "0.08973", "0.62"},
                                           GainCase{"DefaultGain", "5", "2.5"},
                                           GainCase{"AMillionth", "0.000001", "0.01"},
                                           GainCase{"NearThePole", "3", "33.3"}),
                         [](const auto& info) { return std::string(info.param.name); });

// At 0 % nothing is fed back: the figure is 0 with no sign and no prefix.
TEST_F(OscillatorsTest, AZeroFeedbackNeedsNoPrefixNorSign) {
    Oscillators& w = openSub(0);
    enter(w, QStringLiteral("0"), 2);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Feedback @ 0% = 0Vp-p")));
    for (const platform::PictureBox* box : {static_cast<const platform::PictureBox*>(w.Picture1), static_cast<const platform::PictureBox*>(w.Calcbox)})
        for (const platform::DrawItem* t : box->drawnTexts()) {
            EXPECT_FALSE(t->text.contains(QStringLiteral("+0"))) << t->text.toStdString();
            static const QRegularExpression zeroWithPrefix(QStringLiteral("(^|[^0-9.])0[µmnpk]V"));
            EXPECT_FALSE(zeroWithPrefix.match(t->text).hasMatch()) << t->text.toStdString();
        }
}

// The Wien note: negative feedback sets the gain to 1 + R3/R4, which must be
// 3 because the divider's beta is 1/3 at resonance; the page shows that third.
TEST_F(OscillatorsTest, TheWienNoteSetsTheGainToThreeAsTheDividerShowsAThird) {
    Oscillators& w = openSub(3);
    w.TheoryButton();
    const QString notes = TheoryText1 + u' ' + TheoryText2 + u' ' + TheoryText3 + u' ' + TheoryText4;
    EXPECT_TRUE(notes.contains(QStringLiteral("1 + R3/R4"))) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("must be 3"))) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("\u03B2 is 1/3"))) << notes.toStdString();
    EXPECT_FALSE(notes.contains(QStringLiteral("largely"))) << notes.toStdString();
    ASSERT_TRUE(drew(*w.Picture1, QStringLiteral("R3")) || drew(*w.Picture1, QStringLiteral("3")));
    // At the natural frequency of R 2500 and C 0.1µF the divider passes a
    // third: 3V in gives 1.00V out (|Z2| / |Z1 + Z2| = 1/3 at resonance).
    w.Trigger(0).click();
    enter(w, QStringLiteral("3"), 0);
    enter(w, QStringLiteral("636.61977236758"), 1);
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("= 1.00V"))) << "Vout is a third of Vin at resonance";
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= 1.00V"))) << "Vout is a third of Vin at resonance";
}

// Below the lowest supply that oscillates the UJT oscillator's period and
// frequency lines say so, clear of the output pulses and of their label.
class UjtSilent : public oscillatorstest::OscillatorsTest,
                  public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(UjtSilent, TheNoteStandsClearOfThePulsesAndTheirLabel) {
    crowdedpages::openAtZoomStep(std::get<1>(GetParam()));
    Oscillators& w = openSub(6);
    enter(w, QString::fromLatin1(std::get<0>(GetParam())), 0);
    ASSERT_TRUE(drew(*w.Picture1, QStringLiteral("Frequency: none, the circuit does not oscillate (VBB too low).")) ||
                countStartingWith(*w.Picture1, QStringLiteral("Frequency: none")) > 0);
    const auto aboutOscillation = [](const linesclear::InkBox& t) {
        return t.text.contains(QStringLiteral("oscillate")) || t.text.contains(QStringLiteral("Frequency")) ||
               t.text.contains(QStringLiteral("VBB too low"));
    };
    const QStringList crossed = linesclear::linesOnTexts(*w.Picture1, QStringLiteral("picture"), aboutOscillation);
    EXPECT_TRUE(crossed.isEmpty()) << crossed.join(u'\n').toStdString();
    QStringList overlaps;
    for (const QString& f : crowdedpages::unreadableTexts(*w.Picture1, QStringLiteral("picture")))
        if (f.contains(QStringLiteral("oscillate")) || f.contains(QStringLiteral("Frequency")) || f.contains(QStringLiteral("too low")))
            overlaps << f;
    EXPECT_TRUE(overlaps.isEmpty()) << overlaps.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(SuppliesAndScaleUpSteps, UjtSilent,
                         ::testing::Combine(::testing::Values("2", "1", "0.5", "2.7"), ::testing::Values(0, 2, 5)),
                         [](const auto& info) {
                             return "Supply" + std::to_string(info.index / 3) + "Step" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace oscillatorsummary_test
