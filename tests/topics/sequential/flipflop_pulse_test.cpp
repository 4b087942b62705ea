// The clock pulse of the flip-flop window: "Toggle" and "Clock" start it, the
// Timer1 tick (fired by hand) draws its rising edge and the Timer2 tick its
// falling edge, on the T type, master-slave and JK pages. Also what a redraw,
// a deactivation or a change of page in the middle of a pulse does.
#include "flipflopfixture.h"

#include "tests/shell/startedmainwindow.h"
#include "tests/topics/microhardware/redrawroutes.h"

#include "shell/mdiform1.h"
#include "shell/shellstate.h"

#include <QPointer>

using namespace tavimo;

namespace flipflop_pulse_test {

using sequentialtest::FlipFlopTest;

constexpr int TPosition = 148;
constexpr int MasterSlavePosition = 149;
constexpr int JKPosition = 150;

int countOf(const FlipFlop& w, const char* text) {
    int n = 0;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts()) n += t->text == QLatin1String(text);
    return n;
}

int arrowsOf(const FlipFlop& w) {
    int n = 0;
    for (const platform::DrawItem& d : w.Picture1->drawn()) n += d.kind == platform::DrawItem::Kind::Pie;
    return n;
}

// ---- T type --------------------------------------------------------------------------------------

TEST_F(FlipFlopTest, TogglePressDrawsNothingThenTheTicksDrawTheRisingAndTheFallingEdge) {
    FlipFlop& w = openSub(4);
    EXPECT_EQ(at(w, 15, 180), "0");
    const size_t drawn = w.Picture1->drawn().size();
    w.Trigger(0).click();
    EXPECT_EQ(w.Picture1->drawn().size(), drawn);
    EXPECT_TRUE(w.Timer1->Enabled());
    EXPECT_FALSE(w.Timer2->Enabled());

    tick(w.Timer1);
    EXPECT_EQ(at(w, 15, 180), "1");
    EXPECT_EQ(at(w, 50, 270), "Toggle Clock Pulse.");
    EXPECT_EQ(colourAt(w, 50, 270), 9);
    EXPECT_EQ(countOf(w, "Toggle Clock Pulse."), 1);
    const int pageArrows = arrowsOf(w) - 1;
    EXPECT_FALSE(w.Timer1->Enabled());
    EXPECT_TRUE(w.Timer2->Enabled());

    tick(w.Timer2);
    EXPECT_EQ(at(w, 15, 180), "0");
    EXPECT_EQ(at(w, 50, 270), "Toggle Clock Pulse.");
    EXPECT_EQ(arrowsOf(w), pageArrows + 1);
    EXPECT_TRUE(idle(w));
    EXPECT_EQ(DrawXOffset, 50);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
}

TEST_F(FlipFlopTest, EveryTPulseTheFirstIncludedTogglesQOnceAtItsFallingEdge) {
    FlipFlop& w = openSub(4);
    bool q = tQ(w) == "1";
    EXPECT_EQ(tNotQ(w), bit(!q));
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        w.Trigger(0).click();
        tick(w.Timer1);
        EXPECT_EQ(tQ(w), bit(q)) << "the rising edge changes nothing";
        // The master, clocked by T, has taken the fed-back NOT Q; the slave,
        // on the inverted T, holds Q.
        EXPECT_EQ(at(w, 165, 75), bit(!q));
        EXPECT_EQ(at(w, 320, 75), bit(!q));
        EXPECT_EQ(at(w, 380, 125), "0");
        tick(w.Timer2);
        q = !q;
        EXPECT_EQ(tQ(w), bit(q));
        EXPECT_EQ(tNotQ(w), bit(!q));
        // Redrawing between pulses shows the same.
        w.results();
        EXPECT_EQ(tQ(w), bit(q));
    }
}

TEST_F(FlipFlopTest, ToggleAgainDuringAPulseStillTogglesOnce) {
    for (bool timer1First : {true, false}) {
        SCOPED_TRACE(timer1First);
        FlipFlop& w = openSub(4);
        const QString q = tQ(w);
        w.Trigger(0).click();
        tick(w.Timer1);
        w.Trigger(0).click();
        EXPECT_TRUE(w.Timer1->Enabled());
        if (timer1First) tick(w.Timer1);
        tick(w.Timer2);
        EXPECT_TRUE(idle(w));
        EXPECT_NE(tQ(w), q);
    }
}

// ---- Master slave ----------------------------------------------------------------------------------

TEST_F(FlipFlopTest, MasterSlavePulseLoadsTheMasterThenTheSlaveAndEqualInputsDisableTheClock) {
    FlipFlop& w = openSub(5);
    ASSERT_EQ(open(MasterSlavePosition), &w);
    EXPECT_TRUE(w.Trigger(2).isEnabled());
    EXPECT_FALSE(shows(w, "(1,1 is a disallowed state.)"));
    EXPECT_EQ(at(w, 60, 113), "0");
    EXPECT_EQ(at(w, 250, 75), "");

    w.Trigger(2).click();
    EXPECT_TRUE(w.Timer1->Enabled());
    tick(w.Timer1);
    EXPECT_EQ(at(w, 60, 113), "1");
    EXPECT_EQ(at(w, 300, 125), "0");
    EXPECT_EQ(at(w, 250, 75), "1");
    EXPECT_EQ(at(w, 250, 153), "0");
    EXPECT_EQ(at(w, 490, 92), "");
    // Drawn over the page, which is still there.
    EXPECT_EQ(countOf(w, "Incoming clock pulse"), 1);
    EXPECT_TRUE(shows(w, "Clock pulse."));

    tick(w.Timer2);
    EXPECT_EQ(at(w, 60, 113), "0");
    EXPECT_EQ(at(w, 250, 75), "1");
    EXPECT_EQ(at(w, 250, 153), "0");
    EXPECT_EQ(at(w, 490, 92), "1");
    EXPECT_EQ(at(w, 490, 135), "0");
    EXPECT_TRUE(idle(w));

    w.Trigger(1).click();  // Reset: S = R = 1
    EXPECT_TRUE(shows(w, "(1,1 is a disallowed state.)"));
    EXPECT_FALSE(w.Trigger(2).isEnabled());
    w.Trigger(0).click();  // S = 0, R = 1
    EXPECT_TRUE(w.Trigger(2).isEnabled());
    w.Trigger(2).click();
    pulse(w);
    EXPECT_EQ(at(w, 250, 75), "0");
    EXPECT_EQ(at(w, 250, 153), "1");
    EXPECT_EQ(at(w, 490, 92), "0");
    EXPECT_EQ(at(w, 490, 135), "1");
}

// ---- JK --------------------------------------------------------------------------------------------

struct JKCase {
    const char* name;
    bool j, k;
    bool startQ;
    bool q[3];  // Q after each of three pulses
};

class JKPulses : public FlipFlopTest, public ::testing::WithParamInterface<JKCase> {};

TEST_P(JKPulses, EachPulseLatchesTheMasterAtItsRisingEdgeAndTheSlaveAtItsFallingEdge) {
    const JKCase& c = GetParam();
    FlipFlop& w = openSub(6);
    ASSERT_EQ(w.LevelA, -1);  // J = 1, K = 0
    ASSERT_EQ(w.LevelB, 0);
    if (c.startQ) {
        w.Trigger(2).click();
        pulse(w);
        ASSERT_EQ(at(w, 545, 75), "1");
    }
    if ((w.LevelA != 0) != c.j) w.Trigger(0).click();
    if ((w.LevelB != 0) != c.k) w.Trigger(1).click();
    bool q = c.startQ;
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        w.Trigger(2).click();
        tick(w.Timer1);
        // The AND gates see J with NOT Q and K with Q, Q as it was.
        EXPECT_EQ(at(w, 165, 75), bit(c.j && !q));
        EXPECT_EQ(at(w, 165, 135), bit(c.k && q));
        EXPECT_EQ(at(w, 320, 75), bit(c.q[n]));
        EXPECT_EQ(at(w, 320, 135), bit(!c.q[n]));
        EXPECT_EQ(at(w, 545, 75), "") << "the slave shows nothing before the falling edge";
        EXPECT_EQ(at(w, 10, 180), "1");
        tick(w.Timer2);
        q = c.q[n];
        EXPECT_EQ(at(w, 545, 75), bit(q));
        EXPECT_EQ(at(w, 545, 135), bit(!q));
        EXPECT_EQ(at(w, 320, 75), bit(q));
        EXPECT_EQ(at(w, 165, 75), bit(c.j && !q));
        EXPECT_EQ(at(w, 165, 135), bit(c.k && q));
        EXPECT_EQ(at(w, 10, 180), "0");
        EXPECT_TRUE(idle(w));
    }
}

const JKCase JKCases[] = {
    {"NoChangeFromZero", false, false, false, {false, false, false}},
    {"NoChangeFromOne", false, false, true, {true, true, true}},
    {"SetFromZero", true, false, false, {true, true, true}},
    {"ResetFromOne", false, true, true, {false, false, false}},
    {"ToggleFromZero", true, true, false, {true, false, true}},
    {"ToggleFromOne", true, true, true, {false, true, false}},
};

INSTANTIATE_TEST_SUITE_P(AllInputs, JKPulses, ::testing::ValuesIn(JKCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlipFlopTest, JKModeNotesFollowJAndK) {
    FlipFlop& w = openSub(6);
    EXPECT_TRUE(shows(w, "Clocked R-S Flip-flop."));
    w.Trigger(1).click();
    EXPECT_TRUE(shows(w, "Output Toggles."));
    EXPECT_TRUE(shows(w, "On clock trailing edge."));
    w.Trigger(0).click();
    w.Trigger(1).click();
    EXPECT_TRUE(shows(w, "No change both AND gates inhibited."));
    EXPECT_FALSE(shows(w, "Output Toggles."));
}

TEST_F(FlipFlopTest, JKStatesOutliveAChoiceOfPageAndACutOffPulse) {
    FlipFlop& w = openSub(6);
    w.Trigger(1).click();  // J = K = 1
    w.Trigger(2).click();
    pulse(w);
    EXPECT_EQ(w.SlaveState, -1);
    openSub(0);
    openSub(6);
    EXPECT_EQ(w.SlaveState, -1);
    EXPECT_EQ(w.MasterState, -1);

    // Leaving the window after the rising edge drops the falling edge.
    w.Trigger(1).click();
    w.Trigger(2).click();
    tick(w.Timer1);
    EXPECT_EQ(w.MasterState, 0);
    w.Form_Deactivate();
    EXPECT_TRUE(idle(w));
    EXPECT_EQ(w.SlaveState, -1);
    w.Form_Activate();
    // The next toggle pulse starts again from the slave's Q.
    w.Trigger(2).click();
    tick(w.Timer1);
    EXPECT_EQ(at(w, 320, 75), "0");
    tick(w.Timer2);
    EXPECT_EQ(at(w, 545, 75), "0");
}

// ---- Deactivation ------------------------------------------------------------------------------------

TEST_F(FlipFlopTest, DeactivationDropsAPulseAndLeavesTHigh) {
    FlipFlop& w = openSub(4);
    const QString q = tQ(w);
    w.Trigger(0).click();
    tick(w.Timer1);
    w.Form_Deactivate();
    EXPECT_TRUE(idle(w));
    EXPECT_EQ(w.LevelA, -1);
    w.Form_Activate();
    w.results();
    EXPECT_EQ(tQ(w), q);
    // The next pulse toggles once.
    w.Trigger(0).click();
    pulse(w);
    EXPECT_NE(tQ(w), q);
}

// ---- A redraw in the middle of a pulse ------------------------------------------------------------

enum class Phase { RisingPending, FallingPending };

struct MidPulseCase {
    const char* name;
    int position;
    Phase phase;
};

QString stateOf(const FlipFlop& w) {
    return QStringLiteral("A %1 B %2 C %3 master %4 slave %5 timers %6%7")
        .arg(w.LevelA)
        .arg(w.LevelB)
        .arg(w.LevelC)
        .arg(w.MasterState)
        .arg(w.SlaveState)
        .arg(w.Timer1->Enabled())
        .arg(w.Timer2->Enabled());
}

class MidPulseRedraw : public FlipFlopTest,
                       public ::testing::WithParamInterface<std::tuple<MidPulseCase, redrawtest::Route>> {};

TEST_P(MidPulseRedraw, ChangesNoFieldAndThePulseEndsAsWithoutIt) {
    const auto& [c, route] = GetParam();
    auto* w = qobject_cast<FlipFlop*>(open(c.position));
    ASSERT_NE(w, nullptr);
    if (c.position == JKPosition) w->Trigger(1).click();  // J = K = 1: the toggle
    const QString qBefore = c.position == TPosition ? tQ(*w) : QString();
    const std::int16_t slaveBefore = w->SlaveState;
    w->Trigger(c.position == TPosition ? 0 : 2).click();
    if (c.phase == Phase::FallingPending) tick(w->Timer1);
    redrawtest::expectRedrawKeepsState(route, *w, [&] { return stateOf(*w); });
    if (c.phase == Phase::RisingPending) tick(w->Timer1);
    tick(w->Timer2);
    EXPECT_TRUE(idle(*w));
    if (c.position == TPosition) {
        EXPECT_NE(tQ(*w), qBefore) << "Q toggles exactly once";
    } else if (c.position == JKPosition) {
        EXPECT_NE(w->SlaveState, slaveBefore);
    } else {
        EXPECT_EQ(at(*w, 490, 92), "1");
    }
}

const MidPulseCase MidPulseCases[] = {
    {"TRisingPending", TPosition, Phase::RisingPending},
    {"TFallingPending", TPosition, Phase::FallingPending},
    {"MasterSlaveFallingPending", MasterSlavePosition, Phase::FallingPending},
    {"JKRisingPending", JKPosition, Phase::RisingPending},
    {"JKFallingPending", JKPosition, Phase::FallingPending},
};

void PrintTo(const MidPulseCase& c, std::ostream* os) { *os << c.name; }

// Activation is left out: it stops the timers, the clock left as it is (above).
INSTANTIATE_TEST_SUITE_P(Routes, MidPulseRedraw,
                         ::testing::Combine(::testing::ValuesIn(MidPulseCases),
                                            ::testing::Values(redrawtest::Route::Resize,
                                                              redrawtest::Route::ScaleDown,
                                                              redrawtest::Route::Print, redrawtest::Route::Copy)),
                         redrawtest::CaseAndRouteName());

// ---- A change of page in the middle of a pulse ------------------------------------------------------

class PageStepTest : public FlipFlopTest {
protected:
    void TearDown() override {
        if (m_main) m_main->unload();
        FlipFlopTest::TearDown();
    }
    MDIForm1& main() { return shelltest::startedMainWindow(m_main); }
    QPointer<MDIForm1> m_main;
};

TEST_F(PageStepTest, AStepToALatchPageEndsAPulseThatHasNoEdgeThere) {
    MDIForm1& menus = main();
    FlipFlop& w = openSub(5);
    w.Trigger(2).click();
    menus.SearchBack_Click();  // to the T page
    menus.SearchBack_Click();  // to the D type page
    ASSERT_EQ(SubTopic[Slot], 3);
    ASSERT_EQ(CurrentForm, &w);
    const size_t drawn = w.Picture1->drawn().size();
    tick(w.Timer1);
    EXPECT_EQ(w.Picture1->drawn().size(), drawn);
    EXPECT_TRUE(idle(w)) << "the tick without an edge ends the pulse";
}

TEST_F(PageStepTest, AFallingEdgeIsDrawnOnlyOnThePageOfItsRisingEdge) {
    MDIForm1& menus = main();
    FlipFlop& w = openSub(5);
    w.Trigger(2).click();
    tick(w.Timer1);  // the master-slave page's rising edge
    menus.SearchForward_Click();  // to the JK page
    ASSERT_EQ(SubTopic[Slot], 6);
    const size_t drawn = w.Picture1->drawn().size();
    tick(w.Timer2);
    EXPECT_EQ(w.Picture1->drawn().size(), drawn);
    EXPECT_EQ(w.SlaveState, 0);
    EXPECT_TRUE(idle(w));

    // The JK page's rising edge, then a step to a latch page: the Timer2 tick
    // there ends the pulse, and a later step on receives no falling edge.
    w.Trigger(2).click();
    tick(w.Timer1);
    menus.SearchBack_Click();
    menus.SearchBack_Click();
    menus.SearchBack_Click();  // the D type page
    ASSERT_EQ(SubTopic[Slot], 3);
    tick(w.Timer2);
    EXPECT_TRUE(idle(w));
    menus.SearchForward_Click();
    EXPECT_TRUE(idle(w));
}

TEST_F(PageStepTest, APendingRisingEdgeIsDrawnOnThePageChosenBeforeIt) {
    MDIForm1& menus = main();
    FlipFlop& w = openSub(5);
    w.Trigger(2).click();
    menus.SearchForward_Click();  // to the JK page, J = 1, K = 0
    tick(w.Timer1);
    EXPECT_EQ(at(w, 320, 75), "1");
    tick(w.Timer2);
    EXPECT_EQ(at(w, 545, 75), "1");
    EXPECT_TRUE(idle(w));
}

// With S = R = 0 a master-slave flip-flop keeps its outputs: only 1,1 is
// disallowed. The page says so for each, the clock held off for both.
TEST_F(FlipFlopTest, MasterSlaveEqualInputsSayWhichIsDisallowed) {
    FlipFlop& w = openSub(5);
    w.Trigger(0).click();  // S = 0
    ASSERT_FALSE(w.Trigger(2).isEnabled());
    EXPECT_TRUE(shows(w, "(0,0: the outputs stay as they were.)"));
    EXPECT_FALSE(shows(w, "(1,1 is a disallowed state.)"));
    w.Trigger(0).click();  // S = 1
    w.Trigger(1).click();  // R = 1
    EXPECT_FALSE(w.Trigger(2).isEnabled());
    EXPECT_TRUE(shows(w, "(1,1 is a disallowed state.)"));
    EXPECT_FALSE(shows(w, "(0,0: the outputs stay as they were.)"));
    for (const QString& t : testing_support::textsOf(*w.Picture1)) EXPECT_FALSE(t.contains(QStringLiteral("0,0 and")));
}

}  // namespace
