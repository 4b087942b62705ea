// The microprocessor timing window, driven from the contents tree, its Reset/Set
// button and its two timers (ticked by hand): the clock divider's waveforms and
// levels, and the reset circuit's switch, levels and capacitor curves.
#include "instructionsfixture.h"
#include "redrawroutes.h"

#include "shell/theory.h"
#include "topics/microhardware/microtiming.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using namespace tavimo;
using platform::DrawItem;

namespace microtiming_test {

constexpr int MicroTimingFirstPosition = 205;
constexpr int MicroTimingSlot = 97;

class MicroTimingTest : public instructionstest::InstructionsWindowTest {
protected:
    MicroTiming& openMicroTiming(int subTopic) { return openWindowAt<MicroTiming>(MicroTimingFirstPosition + subTopic); }
    static QString microTimingShownAt(const platform::PictureBox& box, int x, int y) {
        return shownAt(box, x, y, 0, 1.28f);
    }
    static int microTimingPoints(const platform::PictureBox& box, int code) {
        int n = 0;
        for (const DrawItem& d : box.drawn())
            if (d.kind == DrawItem::Kind::Point && d.colour == platform::qbColor(code)) ++n;
        return n;
    }
    // White boxes that clear the waveform strip.
    static int microTimingStripClears(const platform::PictureBox& box) {
        int n = 0;
        for (const DrawItem& d : box.drawn())
            if (d.kind == DrawItem::Kind::FilledBox && std::abs(d.p1.x() - 180) < 0.5 &&
                std::abs(d.p1.y() - 238 * 1.28) < 0.6)
                ++n;
        return n;
    }
    // The three inverter levels of the oscillator as they show.
    static QString microTimingChain(const platform::PictureBox& box) {
        return microTimingShownAt(box, 90, 130) + microTimingShownAt(box, 180, 130) + microTimingShownAt(box, 280, 130);
    }
};

// ---- Opening -------------------------------------------------------------------------------

TEST_F(MicroTimingTest, TheClockPageHasNoButtonPanelAndStartsTheTimers) {
    MicroTiming& w = openMicroTiming(0);
    EXPECT_EQ(SubTopic[MicroTimingSlot], 0);
    EXPECT_EQ(w.Caption(), QStringLiteral("MICROPROCESSOR TIMING:   Microprocessor Clock."));
    EXPECT_TRUE(w.Panel3D1->isHidden());
    EXPECT_TRUE(w.Timer1->Enabled());
    EXPECT_TRUE(w.Timer2->Enabled());
    EXPECT_EQ(w.Timer1->Interval(), 1000);
    EXPECT_EQ(ToolbarMask[MicroTimingSlot], PrintBit | CopyBit | NotesBit);
    const platform::PictureBox& pic = *w.Picture1;
    EXPECT_EQ(microTimingChain(pic), QStringLiteral("101"));
    EXPECT_EQ(microTimingShownAt(pic, 550, 120), QStringLiteral("1 MHz"));
    EXPECT_EQ(microTimingShownAt(pic, 550, 220), QStringLiteral("2 MHz"));
    EXPECT_NE(testing_support::findText(pic, QStringLiteral("R1")), nullptr);
    EXPECT_NE(testing_support::findText(pic, QStringLiteral("Xtal 1")), nullptr);

    w.TheoryButton();
    for (const QString* p : {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4}) EXPECT_FALSE(p->isEmpty());
}

TEST_F(MicroTimingTest, TheResetPageShowsItsButtonStopsTheTimersAndHasThreeNotes) {
    MicroTiming& w = openMicroTiming(1);
    EXPECT_EQ(w.Caption(), QStringLiteral("MICROPROCESSOR TIMING:   Microprocessor Reset Circuit."));
    EXPECT_FALSE(w.Panel3D1->isHidden());
    EXPECT_FALSE(w.Trigger(0).isHidden());
    EXPECT_TRUE(w.Trigger(1).isHidden());
    EXPECT_TRUE(w.Trigger(2).isHidden());
    EXPECT_FALSE(w.Timer1->Enabled());
    EXPECT_FALSE(w.Timer2->Enabled());
    w.TheoryButton();
    EXPECT_FALSE(TheoryText1.isEmpty());
    EXPECT_FALSE(TheoryText3.isEmpty());
    EXPECT_TRUE(TheoryText4.isEmpty());
}

// ---- The clock animation ----------------------------------------------------------------------------

TEST_F(MicroTimingTest, TheTimersAlternateAndTimer1ShowsTheOtherChainLevels) {
    MicroTiming& w = openMicroTiming(0);
    w.Timer1->fire();
    EXPECT_EQ(microTimingChain(*w.Picture1), QStringLiteral("010"));
    EXPECT_FALSE(w.Timer1->Enabled());
    EXPECT_TRUE(w.Timer2->Enabled());
    w.Timer2->fire();
    EXPECT_EQ(microTimingChain(*w.Picture1), QStringLiteral("101"));
    EXPECT_TRUE(w.Timer1->Enabled());
    EXPECT_FALSE(w.Timer2->Enabled());
}

TEST_F(MicroTimingTest, TheStripFillsWithTenCyclesThenStartsAgain) {
    MicroTiming& w = openMicroTiming(0);
    const platform::PictureBox& pic = *w.Picture1;
    w.Timer2->fire();  // a new window starts from WaveX 0: the strip is cleared
    EXPECT_EQ(w.WaveX, 230);
    EXPECT_EQ(microTimingStripClears(pic), 1);
    for (int step = 2; step <= 10; ++step) w.Timer2->fire();
    EXPECT_EQ(w.WaveX, 500);  // the tenth cycle: 230 + 9 x 30
    EXPECT_EQ(microTimingStripClears(pic), 1);
    w.Timer2->fire();
    EXPECT_EQ(w.WaveX, 230);
    EXPECT_EQ(microTimingStripClears(pic), 2);
}

TEST_F(MicroTimingTest, TheFlipFlopDividesTheClockByTwo) {
    MicroTiming& w = openMicroTiming(0);
    const platform::PictureBox& pic = *w.Picture1;
    // Each step is one rising edge of the 2 MHz clock: Q toggles on every one,
    // so Q and Q-bar are complements and Q repeats every second step.
    QString q;
    for (int step = 0; step < 6; ++step) {
        w.Timer2->fire();
        const QString now = microTimingShownAt(pic, 480, 110);
        const QString notQ = microTimingShownAt(pic, 480, 155);
        EXPECT_NE(now, notQ) << "step " << step;
        q += now;
    }
    EXPECT_EQ(q, QStringLiteral("101010"));

    // The 1 MHz trace changes level only where the 2 MHz trace rises.
    std::vector<double> rising2, edges1;
    for (const DrawItem& d : pic.drawn()) {
        if (d.kind != DrawItem::Kind::Line || std::abs(d.p1.x() - d.p2.x()) > 0.01 || d.p1.x() < 200) continue;
        const double top = std::min(d.p1.y(), d.p2.y());
        if (d.colour == platform::qbColor(1) && d.p1.y() > d.p2.y() && std::abs(top - 240 * 1.28) < 1)
            rising2.push_back(d.p1.x());
        if (d.colour == platform::qbColor(4) && std::abs(top - 275 * 1.28) < 1) edges1.push_back(d.p1.x());
    }
    ASSERT_EQ(edges1.size(), 6u);
    for (double x : edges1)
        EXPECT_TRUE(std::any_of(rising2.begin(), rising2.end(), [x](double r) { return std::abs(r - x) < 0.01; })) << x;
    for (size_t i = 1; i < edges1.size(); ++i) EXPECT_DOUBLE_EQ(edges1[i] - edges1[i - 1], 30);
}

TEST_F(MicroTimingTest, AClockStepDrawsInPlaceWhateverAnotherWindowLeftBehind) {
    MicroTiming& w = openMicroTiming(0);
    DrawXOffset = 50;  // as the instructions window's ticks leave it
    DrawYScale = 1.21f;
    w.Timer2->fire();
    EXPECT_EQ(microTimingShownAt(*w.Picture1, 190, 240), QStringLiteral("2 MHz"));
    EXPECT_EQ(microTimingShownAt(*w.Picture1, 480, 110), QStringLiteral("1"));
}

TEST_F(MicroTimingTest, DeactivatingStopsTheAnimationAndActivatingResumesIt) {
    MicroTiming& w = openMicroTiming(0);
    w.Timer2->fire();
    w.Timer2->fire();
    w.Form_Deactivate();
    EXPECT_FALSE(w.Timer1->Enabled());
    EXPECT_FALSE(w.Timer2->Enabled());
    w.Form_Activate();
    EXPECT_TRUE(w.Timer1->Enabled());
    EXPECT_TRUE(w.Timer2->Enabled());
    w.results();
    w.Timer2->fire();
    EXPECT_EQ(w.WaveX, 290);
}

TEST_F(MicroTimingTest, OnTheResetPageTheTicksDrawNothing) {
    MicroTiming& w = openMicroTiming(1);
    w.Form_Activate();
    const size_t drawn = w.Picture1->drawn().size();
    w.Timer1->fire();
    EXPECT_TRUE(w.Timer1->Enabled());  // no hand-over
    w.Timer2->fire();
    EXPECT_TRUE(w.Timer1->Enabled());
    EXPECT_FALSE(w.Timer2->Enabled());
    EXPECT_EQ(w.Picture1->drawn().size(), drawn);
}

// ---- The reset circuit ------------------------------------------------------------------------------

TEST_F(MicroTimingTest, ANewWindowShowsTheSwitchOpenAndTheCapacitorCharging) {
    MicroTiming& w = openMicroTiming(1);
    const platform::PictureBox& pic = *w.Picture1;
    EXPECT_EQ(w.SwitchOpen, -1);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Reset"));
    EXPECT_EQ(microTimingShownAt(pic, 410, 220), QStringLiteral("Charging."));
    // Schmitt input high, the first inverter's output low, the second's high.
    EXPECT_EQ(microTimingShownAt(pic, 250, 130) + microTimingShownAt(pic, 470, 105) + microTimingShownAt(pic, 520, 155),
              QStringLiteral("101"));
    EXPECT_EQ(microTimingPoints(pic, 11), 161);
    EXPECT_EQ(microTimingPoints(pic, 14), 0);
}

TEST_F(MicroTimingTest, ResetClosesTheSwitchAndSetOpensItAgain) {
    MicroTiming& w = openMicroTiming(1);
    const platform::PictureBox& pic = *w.Picture1;
    w.Trigger(0).click();
    EXPECT_EQ(w.SwitchOpen, 0);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Set"));
    EXPECT_EQ(microTimingShownAt(pic, 510, 265), QStringLiteral("Discharging."));
    EXPECT_EQ(microTimingShownAt(pic, 250, 130) + microTimingShownAt(pic, 470, 105) + microTimingShownAt(pic, 520, 155),
              QStringLiteral("010"));
    EXPECT_EQ(microTimingPoints(pic, 14), 161);
    w.Trigger(0).click();
    EXPECT_EQ(w.SwitchOpen, -1);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Reset"));
    EXPECT_EQ(microTimingShownAt(pic, 520, 155), QStringLiteral("1"));
}

TEST_F(MicroTimingTest, OnlyTheButtonOperatesTheSwitch) {
    MicroTiming& w = openMicroTiming(1);
    w.results();
    EXPECT_EQ(w.SwitchOpen, -1);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Reset"));
    w.Trigger(0).click();
    w.results();
    EXPECT_EQ(w.SwitchOpen, 0);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Set"));
    EXPECT_EQ(microTimingShownAt(*w.Picture1, 510, 265), QStringLiteral("Discharging."));
    // Choosing the page again, or the clock page and back, keeps S1 closed.
    openMicroTiming(1);
    EXPECT_EQ(w.SwitchOpen, 0);
    openMicroTiming(0);
    openMicroTiming(1);
    EXPECT_EQ(w.SwitchOpen, 0);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Set"));
}

// The first inverter gives Reset, the second Reset-bar; the bar stands over
// the second's label, so a charged capacitor lets the processor run.
TEST_F(MicroTimingTest, TheBarStandsOverTheSecondInvertersOutput) {
    MicroTiming& w = openMicroTiming(1);
    const platform::PictureBox& pic = *w.Picture1;
    auto barred = [&](int x, int y) {
        const auto found = textsAt(pic, x, y, 0, 1.28f);
        if (found.empty()) return false;
        const DrawItem& text = *found.back();
        for (const DrawItem& d : pic.drawn())
            if (d.kind == DrawItem::Kind::FilledBox && d.fillColour == text.colour &&
                std::abs(d.p1.x() - text.p1.x()) < 2 && std::abs(d.p1.y() - text.p1.y()) < 2)
                return true;
        return false;
    };
    EXPECT_EQ(microTimingShownAt(pic, 530, 105), QStringLiteral("Reset"));
    EXPECT_EQ(microTimingShownAt(pic, 530, 134), QStringLiteral("Reset"));
    EXPECT_FALSE(barred(530, 105));
    EXPECT_TRUE(barred(530, 134));
    // S1 open, capacitor charged: Reset 0, Reset-bar 1.
    EXPECT_EQ(microTimingShownAt(pic, 470, 105), QStringLiteral("0"));
    EXPECT_EQ(microTimingShownAt(pic, 520, 155), QStringLiteral("1"));
    // S1 closed: Reset 1, Reset-bar 0.
    w.Trigger(0).click();
    EXPECT_EQ(microTimingShownAt(pic, 470, 105), QStringLiteral("1"));
    EXPECT_EQ(microTimingShownAt(pic, 520, 155), QStringLiteral("0"));
    w.TheoryButton();
    EXPECT_TRUE(TheoryText2.contains(QStringLiteral("Reset, then goes to 0")));
    EXPECT_TRUE(TheoryText2.contains(QStringLiteral("NOT Reset, to 1")));
    EXPECT_TRUE(TheoryText3.contains(QStringLiteral("Reset goes to 1 and NOT Reset to 0")));
}

TEST(MicroTimingCurves, TheDischargeStartsWhereTheChargeEnds) {
    EXPECT_DOUBLE_EQ(MicroTiming::chargeY(0), 280);
    EXPECT_NEAR(MicroTiming::chargeY(100), 230, 1e-9);
    EXPECT_DOUBLE_EQ(MicroTiming::dischargeY(0), 233);
    EXPECT_NEAR(MicroTiming::dischargeY(100), 283, 1e-9);
    // Charging rises on the screen (y falls), discharging falls, steadily.
    for (float t = 0.01f; t <= 1.6f; t += 0.01f) {
        EXPECT_LT(MicroTiming::chargeY(t), MicroTiming::chargeY(t - 0.01f));
        EXPECT_GT(MicroTiming::dischargeY(t), MicroTiming::dischargeY(t - 0.01f));
    }
    EXPECT_NEAR(MicroTiming::chargeY(1.6f), MicroTiming::dischargeY(0), 2);
}

// ---- Redraws while the clock runs -------------------------------------------------------------------

// The clock after some steps (and perhaps the Timer1 tick after the last
// step): every redraw shows the strip, the divider and the chain as the ticks
// left them.
struct ClockCase {
    const char* name;
    int steps;
    bool timer1After;
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class ClockRedraws : public MicroTimingTest, public ::testing::WithParamInterface<ClockCase> {
protected:
    // The x of every rising edge of the 2 MHz trace, and of every change of
    // the 1 MHz trace, as drawn since the picture was last cleared.
    static std::vector<double> verticals(const platform::PictureBox& pic, int code, double top, bool risingOnly) {
        std::vector<double> xs;
        for (const DrawItem& d : pic.drawn()) {
            if (d.kind != DrawItem::Kind::Line || std::abs(d.p1.x() - d.p2.x()) > 0.01 || d.p1.x() < 200) continue;
            if (d.colour != platform::qbColor(code) || std::abs(std::min(d.p1.y(), d.p2.y()) - top * 1.28) > 1) continue;
            if (risingOnly && d.p1.y() < d.p2.y()) continue;
            xs.push_back(d.p1.x());
        }
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        return xs;
    }
};

TEST_P(ClockRedraws, ShowTheStripTheDividerAndTheChainAsTheTicksLeftThem) {
    const ClockCase& c = GetParam();
    MicroTiming& w = openMicroTiming(0);
    for (int step = 0; step < c.steps; ++step) {
        w.Timer1->fire();
        w.Timer2->fire();
    }
    if (c.timer1After) w.Timer1->fire();
    // From the subject: the flip-flop starts at Q 0 and toggles on every rising
    // edge of the 2 MHz clock; the strip holds ten cycles, then starts again.
    const QString q = c.steps % 2 == 1 ? QStringLiteral("1") : QStringLiteral("0");
    const QString notQ = c.steps % 2 == 1 ? QStringLiteral("0") : QStringLiteral("1");
    const size_t cycles = c.steps == 0 ? 0 : static_cast<size_t>((c.steps - 1) % 10 + 1);
    const QString chain = c.timer1After ? QStringLiteral("010") : QStringLiteral("101");
    const QString state = QStringLiteral("wave %1 divider %2").arg(w.WaveX).arg(w.DividerState);
    for (redrawtest::Route route : redrawtest::allRoutes()) {
        SCOPED_TRACE(redrawtest::nameOf(route));
        redrawtest::redrawBy(route, w);
        const platform::PictureBox& pic = *w.Picture1;
        EXPECT_EQ(QStringLiteral("wave %1 divider %2").arg(w.WaveX).arg(w.DividerState), state);
        EXPECT_EQ(microTimingChain(pic), chain);
        EXPECT_EQ(microTimingShownAt(pic, 480, 110), cycles ? q : QString());
        EXPECT_EQ(microTimingShownAt(pic, 480, 155), cycles ? notQ : QString());
        EXPECT_EQ(microTimingShownAt(pic, 190, 240), cycles ? QStringLiteral("2 MHz") : QString());
        EXPECT_EQ(microTimingShownAt(pic, 190, 275), cycles ? QStringLiteral("1 MHz") : QString());
        const std::vector<double> rising2 = verticals(pic, 1, 240, true);
        const std::vector<double> edges1 = verticals(pic, 4, 275, false);
        EXPECT_EQ(rising2.size(), cycles);
        // Divided by two: the 1 MHz trace changes at every rising edge of the 2 MHz trace.
        EXPECT_EQ(edges1, rising2);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, ClockRedraws,
                         ::testing::Values(ClockCase{"AsOpened", 0, false}, ClockCase{"Timer1Only", 0, true},
                                           ClockCase{"OneStep", 1, false}, ClockCase{"TwoSteps", 2, false},
                                           ClockCase{"SevenStepsThenTimer1", 7, true},
                                           ClockCase{"AFullStrip", 10, false},
                                           ClockCase{"TheStripStartsAgain", 11, false},
                                           ClockCase{"TwentyThreeSteps", 23, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
