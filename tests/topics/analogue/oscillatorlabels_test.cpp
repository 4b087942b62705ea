// Oscillator pages whose value labels and worked lines grow with what the
// boxes hold: at the entries that make them longest, every text stays inside
// its picture and clear of every other text at each Scale Up step, and a
// resize draws the same lines again.
#include "oscillatorsfixture.h"

#include "tests/common/crowdedpages.h"
#include "tests/common/printqstring.h"
#include "tests/topics/analogue/typedentries.h"

#include <QApplication>

#include <string>
#include <vector>

namespace oscillatorlabels_test {

using namespace tavimo;

// One box's entry: typed key by key, then the keypad's third unit button
// where `inSmallUnit`.
struct Typed {
    int box;
    const char* text;
    bool inSmallUnit = false;
};

struct LabelState {
    const char* name;
    int subTopic;
    bool pressTrigger;  // the page's action button pressed first (the Wien page's "Change Freq")
    std::vector<Typed> entries;
};

void PrintTo(const LabelState& s, std::ostream* os) { *os << s.name; }

class OscillatorLabels : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<LabelState> {};

using oscillatorstest::drawnTexts;

TEST_P(OscillatorLabels, StayApartAtEveryStepAndKeepTheirLinesOnAResize) {
    const LabelState& c = GetParam();
    for (int zoom = 0; zoom <= crowdedpages::LargestZoomStep; ++zoom) {
        crowdedpages::openAtZoomStep(zoom);
        auto* w = qobject_cast<Oscillators*>(openFromMenu("OscillatorsMenu", c.subTopic));
        ASSERT_NE(w, nullptr);
        if (c.pressTrigger) w->Trigger(0).click();
        for (const Typed& e : c.entries) {
            w->SelectButton(e.box).click();
            auto* keypad = platform::loadedInstance<InputForm>();
            ASSERT_NE(keypad, nullptr) << "no keypad for value button " << e.box;
            typedentries::typeOnOpenKeypad(*keypad, QString::fromLatin1(e.text), e.inSmallUnit);
        }
        const QString where = QStringLiteral("%1, step %2").arg(QString::fromLatin1(c.name)).arg(zoom);
        const QStringList findings = crowdedpages::unreadableTexts(*w, where);
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
        const QStringList page = drawnTexts(*w->Picture1);
        const QStringList working = drawnTexts(*w->Calcbox);
        for (const int change : {900, -600}) {
            w->setWidth(w->Width() + change);
            w->setHeight(w->Height() + change / 2);
            QApplication::sendPostedEvents();
            EXPECT_EQ(drawnTexts(*w->Picture1), page) << where.toStdString() << ", resized by " << change;
            EXPECT_EQ(drawnTexts(*w->Calcbox), working) << where.toStdString() << ", resized by " << change;
        }
        w->unload();
        platform::flushDeletes();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Extremes, OscillatorLabels,
    ::testing::Values(
        // VBB in microvolts: the peak point has nineteen figures.
        LabelState{"UjtPeakOfMicrovolts", 5, false, {{0, "2.0166614299610", true}}},
        LabelState{"UjtPeakOfTheSmallestMicrovolts", 5, false, {{0, "0.0000000000001", true}}},
        LabelState{"UjtPeakOfFourteenFigures", 5, false, {{0, "1.2345678901234"}}},
        LabelState{"AstableSmallestR2", 4, false, {{2, "0.0000000000001"}}},
        LabelState{"AstableSmallestR1AndR2", 4, false, {{0, "0.0000000000001"}, {2, "0.0000000000001"}}},
        LabelState{"AstableLargestR2", 4, false, {{2, "999999999999999"}}},
        LabelState{"WienLargestRSmallestC", 3, false, {{0, "999999999999999"}, {1, "0.0000000000001"}}},
        LabelState{"WienFourteenFigureRAndC", 3, false, {{0, "1234567890.1234"}, {1, "0.0000000000001"}}},
        // The worked frequency's pi at its longest: as many places as the
        // frequency's figures need, thirty where none gives them ("≈").
        LabelState{"RfSmallestLAndC", 1, false, {{0, "0.0000000000001"}, {1, "0.0000000000001"}}},
        LabelState{"RfSmallestInTheSmallUnits", 1, false, {{0, "0.0000000000001", true}, {1, "0.0000000000001", true}}},
        LabelState{"PhaseShiftPiToThirtyPlaces", 2, false, {{0, "0.000000000002"}, {1, "0.000000000007"}}},
        LabelState{"PhaseShiftSmallestRInItsSmallUnit", 2, false, {{0, "0.0000000000001", true}, {1, "0.0000000000001"}}},
        LabelState{"WienSmallestRAndC", 3, false, {{0, "0.0000000000001"}, {1, "0.0000000000001"}}},
        LabelState{"WienSmallestInTheSmallUnits", 3, false, {{0, "0.0000000000001", true}, {1, "0.0000000000001", true}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace oscillatorlabels_test
