// Every chain of figures on the oscillator pages follows step by step from
// the figures as shown: each "=" between a sum and a figure holds at the
// figure's places, and each figure after a figure is its rounding (or the
// exact value), worked by the test in exact fractions. The values are typed
// on the keypad as a student types them; named entries, then seeded sweeps.
#include "oscillatorsfixture.h"

#include "tests/common/chainchecker.h"
#include "tests/common/exactfigures.h"

#include "shell/shellstate.h"

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace chainsteps_test {

using namespace tavimo;
using exactfigures::Fraction;
using oscillatorstest::OscillatorsTest;

struct ChainCase {
    const char* name;
    int sub;
    std::vector<std::pair<int, const char*>> entries;  // value button, typed text
    bool wholeWhereItEnds = false;
};

std::ostream& operator<<(std::ostream& os, const ChainCase& c) { return os << c.name; }

const ChainCase ChainCases[] = {
    // The positive feedback page: a figure of three places that is a half
    // at the unit figure's places, rounded from the hidden value.
    {"FeedbackTwoPointZeroSix", 0, {{0, "0.20"}, {1, "5"}, {2, "2.06"}}},
    {"FeedbackTwoPoint532", 0, {{0, "0.20"}, {1, "5"}, {2, "2.532"}}},
    // 0.20 x 5.475 is 1.095 exactly from the figures shown.
    {"FeedbackOnePoint735", 0, {{0, "0.20"}, {1, "5"}, {2, "1.735"}}},
    {"FeedbackDefaults", 0, {}},
    {"FeedbackZero", 0, {{2, "0"}}},
    {"FeedbackNearThePole", 0, {{1, "5"}, {2, "19.9999"}}},
    {"FeedbackTinyGainTinyFeedback", 0, {{1, "0.001"}, {2, "0.000000000001"}}},
    {"FeedbackHundredPercentSmallGain", 0, {{1, "0.5"}, {2, "100"}}},
    // The UJT oscillator: a period written as a half of its unit's places.
    {"UjtFifteenVolts", 6, {{0, "15"}, {1, "6800"}, {2, "0.0022"}}},
    {"UjtTwelveVolts", 6, {{0, "12"}, {1, "967.10"}, {2, "0.008553"}}},
    {"UjtDefaults", 6, {}},
    // The RF and phase shift oscillators: a frequency of 1004.9991Hz.
    {"RfLongInductance", 1, {{0, "0.2507892505467"}, {1, "0.1"}}},
    {"PhaseShiftLongResistance", 2, {{0, "646.5153395276"}, {1, "0.1"}}},
    {"WienDefaults", 3, {}},
    // The UJT's own page: both results end, and are written whole.
    {"UjtPeakAndCurrentWhole", 5, {{0, "2.0628377"}}, true},
    {"UjtPeakAtFourteenFigures", 5, {{0, "12.345678901234"}}, true},
    {"UjtPeakAtAWholeVbb", 5, {{0, "10"}}, true},
};

class ChainSteps : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainSteps, EachFigureFollowsFromTheFigureBeforeIt) {
    const ChainCase& c = GetParam();
    Oscillators& w = openSub(c.sub);
    for (const auto& [index, text] : c.entries) enter(w, QString::fromLatin1(text), index);
    chainchecker::Rules rules;
    rules.wholeWhereItEnds = c.wholeWhereItEnds;
    EXPECT_FALSE(chainchecker::rowsOf(*w.Calcbox).empty()) << "the worked sheet is drawn";
    EXPECT_TRUE(chainchecker::chainsHold(*w.Calcbox, rules)) << "calculations";
    EXPECT_TRUE(chainchecker::chainsHold(*w.Picture1, rules)) << "picture";
}

INSTANTIATE_TEST_SUITE_P(Cases, ChainSteps, ::testing::ValuesIn(ChainCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Seeded sweeps: two-place feedback percentages on the positive feedback
// page, and supplies, resistors and capacitors on the UJT oscillator.
TEST_F(OscillatorsTest, FeedbackChainsHoldAtSeededPercentages) {
    Oscillators& w = openSub(0);
    enter(w, QStringLiteral("0.20"), 0);
    enter(w, QStringLiteral("5"), 1);
    std::mt19937 random(131);
    std::uniform_int_distribution<int> hundredths(1, 1999);
    for (int k = 0; k < 150; ++k) {
        const int h = hundredths(random);
        const QString percent = QStringLiteral("%1.%2").arg(h / 100).arg(h % 100, 2, 10, QLatin1Char('0'));
        enter(w, percent, 2);
        ASSERT_TRUE(chainchecker::chainsHold(*w.Calcbox)) << "Feedback % " << percent.toStdString();
    }
}

TEST_F(OscillatorsTest, UjtChainsHoldAtSeededValues) {
    Oscillators& w = openSub(6);
    std::mt19937 random(133);
    std::uniform_int_distribution<int> volts(300, 2000), ohms(100, 99999), farads(1, 99999);
    for (int k = 0; k < 60; ++k) {
        const int v = volts(random), r = ohms(random), f = farads(random);
        const QString vbb = QStringLiteral("%1.%2").arg(v / 100).arg(v % 100, 2, 10, QLatin1Char('0'));
        const QString r1 = QStringLiteral("%1.%2").arg(r / 10).arg(r % 10);
        const QString c1 = QStringLiteral("0.%1").arg(f, 5, 10, QLatin1Char('0'));
        enter(w, vbb, 0);
        enter(w, r1, 1);
        enter(w, c1, 2);
        ASSERT_TRUE(chainchecker::chainsHold(*w.Calcbox))
            << "VBB " << vbb.toStdString() << " R1 " << r1.toStdString() << " C1 " << c1.toStdString();
    }
}

// The UJT's peak point and base current end: written whole, every digit,
// on the picture and on the sheet alike.
struct WholeCase {
    const char* name;
    const char* vbb;
    const char* peak;     // .6 + .7 VBB, as the test works it
    const char* current;  // VBB / 10000
};

std::ostream& operator<<(std::ostream& os, const WholeCase& c) { return os << c.name; }

class UjtWhole : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<WholeCase> {};

TEST_P(UjtWhole, PeakAndCurrentAreWrittenWhole) {
    const WholeCase& c = GetParam();
    Oscillators& w = openSub(5);
    enter(w, QString::fromLatin1(c.vbb), 0);
    const Fraction vbb = exactfigures::typed(c.vbb);
    const Fraction peak = Fraction::decimal("0.6") + Fraction::decimal("0.7") * vbb;
    const Fraction current = vbb / exactfigures::whole(10000);
    for (const platform::PictureBox* box : {static_cast<const platform::PictureBox*>(w.Picture1), static_cast<const platform::PictureBox*>(w.Calcbox)}) {
        QString peakShown, currentShown;
        for (const platform::DrawItem* t : box->drawnTexts()) {
            if (t->text.contains(QStringLiteral("VBB) = ")) || t->text.contains(QStringLiteral(".7 ") + QChar(0x00D7)))
                peakShown = t->text.section(QStringLiteral(") = "), -1);
            if (t->text.trimmed().startsWith(QStringLiteral("= ")) && t->text.endsWith(u'A'))
                currentShown = t->text.trimmed().mid(2);
        }
        SCOPED_TRACE(box == w.Picture1 ? "picture" : "calculations");
        ASSERT_FALSE(peakShown.isEmpty());
        ASSERT_FALSE(currentShown.isEmpty());
        EXPECT_EQ(peakShown, QString::fromUtf8(c.peak));
        EXPECT_EQ(currentShown, QString::fromUtf8(c.current));
        // The texts the test expects are the subject's values exactly.
        EXPECT_EQ(exactfigures::valueOf(QString::fromUtf8(c.peak)), peak);
        EXPECT_EQ(exactfigures::valueOf(QString::fromUtf8(c.current)), current);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UjtWhole,
                         ::testing::Values(WholeCase{"TwoPoint0628377", "2.0628377", "2.04398639V", "206.28377µA"},
                                           WholeCase{"Five", "5", "4.10V", "500µA"},
                                           WholeCase{"TwelvePoint5", "12.5", "9.35V", "1.25mA"},
                                           WholeCase{"FourteenFigures", "12.345678901234", "9.2419752308638V",
                                                     "1.2345678901234mA"},
                                           WholeCase{"TheLowestSupply", "1", "1.30V", "100µA"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace chainsteps_test
