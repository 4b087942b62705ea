// The capacitor and oscillator pages hold a value longer than their drawings
// can write beside the components to the largest they show, and the keypad's
// range message says so.
#include "moretopicsfixture.h"

#include "topics/analogue/capacitors.h"
#include "topics/analogue/oscillators.h"

#include <functional>

using namespace tavimo;

namespace heldvalues_test {

struct HeldCase {
    const char* name;
    const char* menu;  // the "More Topics" submenu
    int sub;
    int button;
    const char* typed;  // in the keypad's unit (microfarads for a capacitance)
    double held;        // in the page's unit (farads)
    std::function<float(TopicWindow&)> value;
};

float capacitors(TopicWindow& w, double Capacitors::*v) { return static_cast<float>(qobject_cast<Capacitors*>(&w)->*v); }
float oscillators(TopicWindow& w, double Oscillators::*v) { return static_cast<float>(qobject_cast<Oscillators*>(&w)->*v); }

const HeldCase HeldCases[] = {
    {"ReactanceCapacitor", "CapacitorsMenu", 0, 0, "999999999999999", 0.01, [](TopicWindow& w) { return capacitors(w, &Capacitors::CapacitorC); }},
    {"SeriesVoltage", "CapacitorsMenu", 1, 0, "1000.5", 1000, [](TopicWindow& w) { return capacitors(w, &Capacitors::AppliedVoltage); }},
    {"ParallelC3", "CapacitorsMenu", 2, 4, "10001", 0.01, [](TopicWindow& w) { return capacitors(w, &Capacitors::CapacitorC3); }},
    {"FeedbackInputVoltage", "OscillatorsMenu", 0, 0, "999999999999999", 1000, [](TopicWindow& w) { return oscillators(w, &Oscillators::InputVoltage); }},
    {"FeedbackGain", "OscillatorsMenu", 0, 1, "100000.01", 100000, [](TopicWindow& w) { return oscillators(w, &Oscillators::AmplifierGain); }},
    {"TunedInductor", "OscillatorsMenu", 1, 0, "999999999999999", 1000, [](TopicWindow& w) { return oscillators(w, &Oscillators::InductorL1); }},
    {"PhaseShiftCapacitor", "OscillatorsMenu", 2, 1, "999999999999999", 0.01, [](TopicWindow& w) { return oscillators(w, &Oscillators::CapacitanceC); }},
    {"AstableC2", "OscillatorsMenu", 4, 3, "20000", 0.01, [](TopicWindow& w) { return oscillators(w, &Oscillators::AstableC2); }},
};

class HeldValue : public moretopicstest::MoreTopicsTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldValue, ALongValueIsHeldToTheLargestThePageShows) {
    const HeldCase& c = GetParam();
    TopicWindow* w = openFromMenu(c.menu, c.sub);
    ASSERT_NE(w, nullptr);
    platform::clearMsgBoxLog();
    enter(*w, QString::fromLatin1(c.typed), c.button);
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    const platform::MsgBoxCall& m = platform::msgBoxLog().front();
    EXPECT_EQ(m.title, QStringLiteral("Input range limited."));
    EXPECT_EQ(m.prompt, QStringLiteral("Your input value is out of range and has been restricted to ") + w->InputLabel(c.button).text());
    EXPECT_EQ(c.value(*w), static_cast<float>(c.held));
    // Just within the range, a value is taken as typed and without a word.
    platform::clearMsgBoxLog();
    enter(*w, QStringLiteral("1"), c.button);
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldValue, ::testing::ValuesIn(HeldCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace heldvalues_test
