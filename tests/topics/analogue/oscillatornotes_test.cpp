// What the oscillator notes state against what their pages draw: the phase
// shift ladder's feedback and the gain it needs, and the UJT oscillator's
// waveforms.
#include "oscillatorsfixture.h"

#include "shell/shellstate.h"

#include <QRegularExpression>

namespace oscillatornotes_test {

using namespace tavimo;
using oscillatorstest::OscillatorsTest;

QString notesOf(TopicWindow& w) {
    w.TheoryButton();
    return TheoryText1 + u' ' + TheoryText2 + u' ' + TheoryText3 + u' ' + TheoryText4;
}

// The ladder sets the feedback at the fraction the page shows, beta = 1/n;
// the loop gain A x beta reaches 1 only for an amplifier gain above n, so it
// is the gain that must exceed n, beta staying what the ladder makes it.
TEST_F(OscillatorsTest, ThePhaseShiftNotesAskTheGainToExceedTheLaddersLoss) {
    Oscillators& w = openSub(2);
    static const QRegularExpression fraction(QStringLiteral(R"(^= 1/(\d+)$)"));
    int loss = 0;
    for (const QString& t : testing_support::textsOf(*w.Picture1))
        if (const auto m = fraction.match(t); m.hasMatch()) loss = m.captured(1).toInt();
    ASSERT_GT(loss, 1) << "the page shows the feedback fraction";
    const QString notes = notesOf(w);
    EXPECT_TRUE(notes.contains(QStringLiteral("the feedback \u03B2 is 1/%1").arg(loss))) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("gain must be slightly greater than %1").arg(loss))) << notes.toStdString();
    EXPECT_FALSE(notes.contains(QStringLiteral("\u03B2 must be slightly greater"))) << notes.toStdString();
}

// The UJT page draws the voltage across C1 (a ramp that falls sharply at
// each firing) and the output across Rout (a narrow pulse at each firing):
// the notes name those two waveforms, not a square wave.
TEST_F(OscillatorsTest, TheUjtNotesNameTheWaveformsThePageDraws) {
    Oscillators& w = openSub(6);
    ASSERT_TRUE(drew(*w.Picture1, QStringLiteral("Voltage across C1")));
    ASSERT_TRUE(drew(*w.Picture1, QStringLiteral("Output developed across R")));
    const QString notes = notesOf(w);
    EXPECT_TRUE(notes.contains(QStringLiteral("a sawtooth across C1"))) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("narrow pulses across Rout"))) << notes.toStdString();
    EXPECT_FALSE(notes.contains(QStringLiteral("square wave"))) << notes.toStdString();
}

}  // namespace oscillatornotes_test
