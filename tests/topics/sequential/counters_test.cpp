// The counters window as the contents tree opens it: its five counters
// clocked by the pulse button (the timers ticked by hand), their control
// buttons pressed, and every count read off the drawing.
#include "flipflopfixture.h"
#include "sequencefixture.h"
#include "wirenets.h"
#include "tests/common/testsupport.h"

#include "tests/topics/microhardware/redrawroutes.h"
#include "tests/shell/zoomscreens.h"

#include "platform/printer.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/theory.h"
#include "topics/sequential/counters.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace tavimo;

namespace counters_test {

class CountersTest : public sequentialtest::FlipFlopTest {
protected:
    static constexpr int FirstPosition = 168;
    static constexpr int Slot = 84;

    Counters& openCounter(int subTopic) {
        TopicWindow* w = open(FirstPosition + subTopic);
        EXPECT_NE(w, nullptr);
        auto* counters = qobject_cast<Counters*>(w);
        EXPECT_NE(counters, nullptr) << (w ? w->Name().toStdString() : std::string("none"));
        return *counters;
    }

    static int offsetOf(int sub) { return sub == Counters::UpDown ? 100 : 50; }
    // What shows at page point (x, y) of the current sub-topic's drawing.
    static QString at(const Counters& w, int x, int y) {
        return shownAt(*w.Picture1, x, y, offsetOf(SubTopic[Slot]));
    }
    static bool shows(const Counters& w, const char* text) { return drew(*w.Picture1, QString::fromLatin1(text)); }

    static bool idle(const Counters& w) { return !w.Timer1->Enabled() && !w.Timer2->Enabled(); }
    // One press of the clock button and its two ticks.
    static void clockOnce(Counters& w) {
        w.Trigger(0).click();
        tick(w.Timer1);
        tick(w.Timer2);
    }

    // The Q outputs as drawn, Q(n-1) first.
    static QString outputs(const Counters& w) {
        return sequentialtest::counterOutputs(SubTopic[Slot], [&w](int x, int y) { return at(w, x, y); });
    }
    static QString countBox(const Counters& w) { return at(w, 20, 254); }
    // The clock-level indicator where the page placed it.
    static QString clockLevel(const Counters& w) {
        switch (SubTopic[Slot]) {
        case Counters::Ripple: return at(w, 5, 170);
        case Counters::UpDown: return at(w, 125, 188);
        default: return at(w, 30, 215);
        }
    }
};

QString binary(int value, int width) { return QString::number(value, 2).rightJustified(width, QLatin1Char('0')); }

// ---- Each sub-topic as the contents tree opens it ---------------------------------------------

struct EntryCase {
    const char* name;
    int sub;
    const char* title;
    std::vector<const char*> triggers;  // nullptr: hidden
    int notes;
    const char* outputs;
    const char* countBox;  // "" none
};

class CountersEntry : public CountersTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(CountersEntry, OpensWithCaptionButtonsNotesAndItsEntryCount) {
    const EntryCase& c = GetParam();
    Counters& w = openCounter(c.sub);
    const QString caption = QStringLiteral("COUNTERS:   ") + QString::fromLatin1(c.title);
    EXPECT_EQ(SubTopic[Slot], c.sub);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(w.SelectButtonCount(), 0);
    for (int i = 0; i < 3; ++i) {
        const char* t = c.triggers[static_cast<size_t>(i)];
        EXPECT_EQ(w.Trigger(i).isHidden(), t == nullptr) << i;
        if (t) {
            EXPECT_EQ(w.Trigger(i).text(), QString::fromLatin1(t)) << i;
        }
    }
    EXPECT_EQ(ToolbarMask[Slot], 7);
    EXPECT_EQ(CalcEnabled, 0);
    EXPECT_EQ(GraphEnabled, 0);
    EXPECT_EQ(DrawXOffset, 50);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    EXPECT_TRUE(idle(w));
    EXPECT_EQ(w.Timer1->Interval(), 200);
    EXPECT_EQ(w.Timer2->Interval(), 500);

    EXPECT_EQ(outputs(w), QString::fromLatin1(c.outputs));
    EXPECT_EQ(countBox(w), QString::fromLatin1(c.countBox));
    EXPECT_EQ(clockLevel(w), "0");

    TheoryText4 = QStringLiteral("left over");
    w.TheoryButton();
    const QString texts[] = {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i].isEmpty(), i >= c.notes) << i;
    ASSERT_TRUE(platform::isLoaded<Theory>());
    EXPECT_EQ(testing_support::loadedWindow<Theory>().Caption(), caption);
}

const EntryCase EntryCases[] = {
    {"Ripple", 0, "Ripple Counter.", {"Clock Pulse", nullptr, nullptr}, 3, "0000", "Clock Pulse  0"},
    {"UpDown", 1, "Up/Down Counter.", {"Count", "Up/Down", "Reset"}, 4, "00000000", "Clock Pulse  0"},
    {"DivideBySeven", 2, "Divide by 7 Counter.", {"Clock Pulse", "Master Reset", nullptr}, 3, "000", ""},
    {"SyncUp", 3, "Synchronous Up Counter.", {"Clock Pulse", nullptr, nullptr}, 3, "0000", "Clock Pulse  0"},
    {"SyncDown", 4, "Synchronous Down Counter.", {"Clock Pulse", nullptr, nullptr}, 2, "1111", "Clock Pulse  15"},
};

INSTANTIATE_TEST_SUITE_P(SubTopics, CountersEntry, ::testing::ValuesIn(EntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountersTest, TheUpDownCounterDrawsAtItsOwnOffsetAndTheOthersAt50) {
    Counters& w = openCounter(1);
    // "Counting Up" at page x 40 lands at picture x 140.
    EXPECT_EQ(shownAt(*w.Picture1, 40, 118, 100), "Counting Up");
    openCounter(0);
    EXPECT_EQ(shownAt(*w.Picture1, 110, 80, 50), "Q0");
}

// ---- The clock pulse ------------------------------------------------------------------------------

struct PulseCase {
    const char* name;
    int sub;
    const char* before;
    const char* after;
};

class CountersPulse : public CountersTest, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(CountersPulse, PressThenRisingTickShowsOneThenFallingTickShowsZeroAndCounts) {
    const PulseCase& c = GetParam();
    Counters& w = openCounter(c.sub);
    const size_t drawn = w.Picture1->drawn().size();
    w.Trigger(0).click();
    EXPECT_EQ(w.Picture1->drawn().size(), drawn) << "the press draws nothing";
    EXPECT_TRUE(w.Timer1->Enabled());
    EXPECT_FALSE(w.Timer2->Enabled());

    tick(w.Timer1);
    EXPECT_EQ(clockLevel(w), "1") << "exactly over the page's indicator";
    EXPECT_EQ(outputs(w), QString::fromLatin1(c.before));
    EXPECT_FALSE(w.Timer1->Enabled());
    EXPECT_TRUE(w.Timer2->Enabled());

    tick(w.Timer2);
    EXPECT_EQ(clockLevel(w), "0");
    EXPECT_EQ(outputs(w), QString::fromLatin1(c.after));
    EXPECT_TRUE(idle(w));
    EXPECT_EQ(DrawXOffset, 50);
}

const PulseCase PulseCases[] = {
    {"Ripple", 0, "0000", "0001"},     {"UpDown", 1, "00000000", "00000001"}, {"DivideBySeven", 2, "000", "001"},
    {"SyncUp", 3, "0000", "0001"},     {"SyncDown", 4, "1111", "1110"},
};

INSTANTIATE_TEST_SUITE_P(SubTopics, CountersPulse, ::testing::ValuesIn(PulseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One pulse at a time: a second press, before or after the rising edge has
// shown, is no second pulse and withdraws none; the falling edge the page
// shows counts once.
TEST_F(CountersTest, ASecondPressWithinAPulseIsNoSecondPulse) {
    Counters& w = openCounter(0);
    w.Trigger(0).click();
    w.Trigger(0).click();
    tick(w.Timer1);
    EXPECT_EQ(clockLevel(w), "1");
    w.Trigger(0).click();
    EXPECT_FALSE(w.Timer1->Enabled()) << "the pulse runs on to its falling edge";
    tick(w.Timer2);
    EXPECT_EQ(clockLevel(w), "0");
    EXPECT_EQ(outputs(w), "0001");
    EXPECT_TRUE(idle(w));
}

// The first drawing after the press shows the pulse counted, whatever draws;
// the ticks then have nothing left to count.
TEST_F(CountersTest, ARedrawDuringAPulseCountsItOnce) {
    Counters& w = openCounter(3);
    w.Trigger(0).click();
    tick(w.Timer1);
    redrawtest::redrawBy(redrawtest::Route::Resize, w);
    EXPECT_EQ(outputs(w), "0001");
    EXPECT_EQ(countBox(w), "Clock Pulse  1");
    EXPECT_TRUE(idle(w));
    w.results();
    EXPECT_EQ(outputs(w), "0001");
    EXPECT_EQ(countBox(w), "Clock Pulse  1");
}

TEST_F(CountersTest, DeactivationStopsThePulseAndTheNextDrawingShowsItCounted) {
    Counters& w = openCounter(0);
    w.Trigger(0).click();
    tick(w.Timer1);
    w.Form_Deactivate();
    EXPECT_TRUE(idle(w));
    w.Form_Activate();
    w.results();
    EXPECT_EQ(outputs(w), "0001");
    // Nothing is left pending: the next pulse counts once.
    clockOnce(w);
    EXPECT_EQ(outputs(w), "0010");
}

TEST_F(CountersTest, LosingTheFocusWithNoPulseInFlightCountsNothing) {
    Counters& w = openCounter(4);
    w.Form_Deactivate();
    w.Form_Activate();
    w.results();
    EXPECT_EQ(outputs(w), "1111");
    EXPECT_EQ(countBox(w), "Clock Pulse  15");
}

// ---- Every state of every counter -------------------------------------------------------------

struct CycleCase {
    const char* name;
    int sub;
    int states;  // pulses in one full cycle
    // The count shown after n pulses from entry.
    std::function<int(int)> count;
    int width;
};

class CountersCycle : public CountersTest, public ::testing::WithParamInterface<CycleCase> {
protected:
    // The gate indicators as the count drives them.
    static void expectGates(const Counters& w, int sub, int v) {
        sequentialtest::expectCounterGates(sub, v, [&w](int x, int y) { return at(w, x, y); });
    }
};

TEST_P(CountersCycle, EveryStateShowsItsOutputsGatesAndCountThenTheCycleCloses) {
    const CycleCase& c = GetParam();
    Counters& w = openCounter(c.sub);
    for (int n = 0; n <= c.states; ++n) {
        SCOPED_TRACE(n);
        if (n > 0) clockOnce(w);
        const int v = c.count(n);
        EXPECT_EQ(outputs(w), binary(v, c.width));
        if (c.sub != Counters::DivideBySeven || n > 0) {
            EXPECT_EQ(countBox(w), QStringLiteral("Clock Pulse  %1").arg(v));
        }
        expectGates(w, c.sub, v);
    }
    EXPECT_EQ(outputs(w), binary(c.count(0), c.width)) << "a full cycle returns to the entry state";
}

const CycleCase CycleCases[] = {
    {"Ripple", 0, 16, [](int n) { return n % 16; }, 4},
    {"UpDown", 1, 256, [](int n) { return n % 256; }, 8},
    {"DivideBySeven", 2, 7, [](int n) { return n % 7; }, 3},
    {"SyncUp", 3, 16, [](int n) { return n % 16; }, 4},
    {"SyncDown", 4, 16, [](int n) { return (15 - n % 16 + 16) % 16; }, 4},
};

INSTANTIATE_TEST_SUITE_P(AllStates, CountersCycle, ::testing::ValuesIn(CycleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Ripple counter ---------------------------------------------------------------------------

class RippleRedraw : public CountersTest, public ::testing::WithParamInterface<redrawtest::Route> {};

TEST_P(RippleRedraw, SixteenPulsesReturnToZeroAndARedrawBetweenPulsesChangesNoLevel) {
    Counters& w = openCounter(0);
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        clockOnce(w);
        redrawtest::expectRedrawKeepsState(GetParam(), w, [&] { return outputs(w); });
        EXPECT_EQ(outputs(w), binary(n % 16, 4));
    }
    EXPECT_EQ(outputs(w), "0000");
    EXPECT_EQ(countBox(w), "Clock Pulse  0");
}

INSTANTIATE_TEST_SUITE_P(Routes, RippleRedraw,
                         ::testing::Values(redrawtest::Route::Resize, redrawtest::Route::ScaleDown,
                                           redrawtest::Route::Print, redrawtest::Route::Copy),
                         [](const auto& info) { return redrawtest::nameOf(info.param); });

// ---- Up/down counter --------------------------------------------------------------------------

TEST_F(CountersTest, UpDownTurnsAtOnceOnePulseDownGives255AndResetClears) {
    Counters& w = openCounter(1);
    EXPECT_TRUE(shows(w, "Counting Up"));
    EXPECT_EQ(at(w, 125, 91), "1");
    w.Trigger(1).click();
    EXPECT_TRUE(shows(w, "Counting Down"));
    EXPECT_FALSE(shows(w, "Counting Up"));
    EXPECT_EQ(at(w, 125, 91), "0");
    EXPECT_EQ(outputs(w), "00000000");

    clockOnce(w);
    EXPECT_EQ(outputs(w), "11111111");
    EXPECT_EQ(countBox(w), "Clock Pulse  255");
    EXPECT_EQ(at(w, 254, 224), "0");

    w.Trigger(2).click();
    EXPECT_TRUE(shows(w, "Counter Reset"));
    EXPECT_EQ(at(w, 254, 224), "1");
    EXPECT_EQ(outputs(w), "00000000");
    EXPECT_EQ(countBox(w), "Clock Pulse  0");

    // Counting up again from 255 rolls over to 0.
    clockOnce(w);
    EXPECT_FALSE(shows(w, "Counter Reset"));
    EXPECT_EQ(outputs(w), "11111111");
    w.Trigger(1).click();
    clockOnce(w);
    EXPECT_EQ(outputs(w), "00000000");
    EXPECT_EQ(countBox(w), "Clock Pulse  0");
}

TEST_F(CountersTest, UpDownPressedWithAPulsePendingCountsItAtOnceInTheNewDirection) {
    Counters& w = openCounter(1);
    clockOnce(w);
    clockOnce(w);  // 2
    w.Trigger(0).click();
    w.Trigger(1).click();
    EXPECT_EQ(outputs(w), "00000001");
    EXPECT_EQ(clockLevel(w), "0");
    EXPECT_TRUE(idle(w)) << "the pulse has ended: no edge is left to show";
}

TEST_F(CountersTest, ResetWithAPulsePendingCountsThePulseFirstAndEndsAtZero) {
    Counters& w = openCounter(1);
    w.Trigger(0).click();
    w.Trigger(2).click();
    EXPECT_EQ(outputs(w), "00000000");
    EXPECT_TRUE(shows(w, "Counter Reset"));
    EXPECT_TRUE(idle(w)) << "the pulse has ended: no edge is left to show";
}

// ---- Divide-by-seven counter ---------------------------------------------------------------------

TEST_F(CountersTest, DivideBySevenPresetsTheCountOutOnTheSeventhPulseAndClearsItOnTheNext) {
    Counters& w = openCounter(2);
    for (int n = 1; n <= 6; ++n) {
        clockOnce(w);
        EXPECT_EQ(at(w, 550, 160), "0") << n;
    }
    EXPECT_EQ(outputs(w), "110");
    clockOnce(w);
    EXPECT_EQ(outputs(w), "000");
    EXPECT_EQ(at(w, 550, 160), "1") << "the count-out has preset the D type";
    EXPECT_EQ(countBox(w), "Clock Pulse  0");
    // A resize shows the same, with the D type still at 1.
    redrawtest::redrawBy(redrawtest::Route::Resize, w);
    EXPECT_EQ(outputs(w), "000");
    EXPECT_EQ(at(w, 550, 160), "1");
    clockOnce(w);
    EXPECT_EQ(outputs(w), "001");
    EXPECT_EQ(at(w, 550, 160), "0");
}

TEST_F(CountersTest, MasterResetWithAPulsePendingDropsItAndShowsTheNotice) {
    Counters& w = openCounter(2);
    clockOnce(w);
    clockOnce(w);
    clockOnce(w);
    EXPECT_EQ(outputs(w), "011");
    w.Trigger(0).click();
    w.Trigger(1).click();
    EXPECT_EQ(outputs(w), "000");
    EXPECT_EQ(at(w, 300, 281), "Master Reset.");
    EXPECT_EQ(countBox(w), "") << "no pulse was counted";
    EXPECT_TRUE(idle(w)) << "the dropped pulse shows no edge";
    EXPECT_EQ(outputs(w), "000");
    clockOnce(w);
    EXPECT_EQ(outputs(w), "001");
}

// The page opens on its cleared circuit: the count-out a seventh pulse
// preset does not outlive a choice of the page, whichever page came between.
TEST_F(CountersTest, DivideBySevenOpensWithItsCountOutClearWhateverWasLeft) {
    for (int between : {-1, int(Counters::Ripple), int(Counters::SyncDown)}) {
        SCOPED_TRACE(between);
        Counters& w = openCounter(2);
        for (int n = 0; n < 7; ++n) clockOnce(w);
        ASSERT_EQ(at(w, 550, 160), "1");
        if (between >= 0) openCounter(between);
        openCounter(2);
        EXPECT_EQ(outputs(w), "000");
        EXPECT_EQ(at(w, 550, 160), "0") << "the count-out";
        EXPECT_EQ(at(w, 459, 197), "0") << "the D input";
    }
}

// The reset and count-out wires of the divide-by-seven page, as nets: lines
// joined where one ends on another (a crossing joins nothing). The count-out
// AND gate drives the D type's preset and an OR gate's input, the Master
// Reset button the OR gate's other input, and the OR gate alone the reset
// line of the three JK stages: no two outputs on one net.
TEST_F(CountersTest, DivideBySevenDrivesEachResetInputFromOneOutput) {
    Counters& w = openCounter(2);
    const sequentialtest::WireNets nets(*w.Picture1, {5});
    ASSERT_FALSE(nets.empty());
    auto netAt = [&](int x, int y) { return nets.at(QPointF(x + 50, platform::CInt(static_cast<float>(y) * 1.28f))); };
    const long countOut = netAt(440, 70), preset = netAt(470, 153), orInputB = netAt(284, 268);
    const long button = netAt(252, 256), orInputA = netAt(284, 256);
    const long orOutput = netAt(360, 255), resets[] = {netAt(90, 235), netAt(230, 235), netAt(370, 235)};
    ASSERT_NE(countOut, -1);
    ASSERT_NE(button, -1);
    ASSERT_NE(orOutput, -1);
    EXPECT_EQ(preset, countOut) << "the count-out presets the D type";
    EXPECT_EQ(orInputB, countOut) << "and reaches the OR gate";
    EXPECT_EQ(orInputA, button) << "the button reaches the OR gate's other input";
    EXPECT_NE(button, countOut);
    EXPECT_NE(orOutput, countOut);
    EXPECT_NE(orOutput, button);
    for (long r : resets) EXPECT_EQ(r, orOutput) << "each stage's reset is the OR gate's output";
}

// As the notes say: the button reaches the JK stages through the OR gate,
// not the D type, whichever level it holds.
TEST_F(CountersTest, MasterResetClearsTheStagesAndLeavesTheCountOut) {
    Counters& w = openCounter(2);
    w.TheoryButton();
    ASSERT_TRUE(TheoryText3.contains(QLatin1String("leaves the D type as it is"))) << TheoryText3.toStdString();
    for (int pulses : {3, 7}) {
        SCOPED_TRACE(pulses);
        openCounter(2);
        for (int n = 0; n < pulses; ++n) clockOnce(w);
        const QString countOut = at(w, 550, 160);
        EXPECT_EQ(countOut, pulses == 7 ? "1" : "0");
        w.Trigger(1).click();
        EXPECT_EQ(outputs(w), "000");
        EXPECT_EQ(at(w, 550, 160), countOut);
    }
}

// The first stage's J-K lead is fed by a 1, as on the synchronous pages.
TEST_F(CountersTest, EveryJKCounterShowsTheOneThatFeedsItsFirstStage) {
    for (int sub : {int(Counters::DivideBySeven), int(Counters::SyncUp), int(Counters::SyncDown)}) {
        SCOPED_TRACE(sub);
        Counters& w = openCounter(sub);
        const int x = sub == Counters::DivideBySeven ? 27 : sub == Counters::SyncUp ? 32 : 30;
        EXPECT_EQ(at(w, x, 110), "1");
    }
}

// ---- Synchronous counters: the count wraps at once ----------------------------------------------

TEST_F(CountersTest, SynchronousUpWrapsFrom1111To0000WithTheBoxAtZero) {
    Counters& w = openCounter(3);
    for (int n = 0; n < 15; ++n) clockOnce(w);
    EXPECT_EQ(outputs(w), "1111");
    clockOnce(w);
    EXPECT_EQ(outputs(w), "0000");
    EXPECT_EQ(countBox(w), "Clock Pulse  0");
    clockOnce(w);
    EXPECT_EQ(outputs(w), "0001");
    EXPECT_EQ(countBox(w), "Clock Pulse  1");
}

TEST_F(CountersTest, SynchronousDownWrapsFrom0000To1111WithTheBoxAt15) {
    Counters& w = openCounter(4);
    for (int n = 0; n < 15; ++n) clockOnce(w);
    EXPECT_EQ(outputs(w), "0000");
    clockOnce(w);
    EXPECT_EQ(outputs(w), "1111");
    EXPECT_EQ(countBox(w), "Clock Pulse  15");
    clockOnce(w);
    EXPECT_EQ(outputs(w), "1110");
    EXPECT_EQ(countBox(w), "Clock Pulse  14");
}

// ---- The count box holds the largest count ------------------------------------------

// The sizes the up/down counter is seen at: the printout (drawn at the
// standard size) and the zoom steps that the two common screens give.
struct CountBoxCase {
    const char* name;
    int zoomStep;       // Scale Up steps from the standard size
    int fontIncrement;  // what the step adds to the text sizes
    bool print;
};

class CountBox : public CountersTest, public ::testing::WithParamInterface<CountBoxCase> {};

TEST_P(CountBox, UpDownThenCountShows255WholeInsideTheBox) {
    const CountBoxCase& c = GetParam();
    FitTopicSizeToScreen(shelltest::zoomScreens()[static_cast<size_t>(c.zoomStep)]);
    Counters& w = openCounter(Counters::UpDown);
    ASSERT_FLOAT_EQ(FontIncrement, static_cast<float>(c.fontIncrement));
    w.Trigger(1).click();  // Up/Down: counting down
    clockOnce(w);
    // One pulse down from 0 in eight bits.
    const int count = (0 - 1 + 256) % 256;
    EXPECT_EQ(outputs(w), binary(count, 8));
    const QString shown = QStringLiteral("Clock Pulse  ") + QString::number(count);
    ASSERT_EQ(countBox(w), shown);

    if (c.print) {
        redrawtest::redrawBy(redrawtest::Route::Print, w);
        EXPECT_EQ(countBox(w), shown);
    }

    const platform::DrawItem* text = testing_support::findText(*w.Picture1, shown);
    ASSERT_NE(text, nullptr);
    const platform::DrawItem* box = nullptr;
    for (const platform::DrawItem* b : testing_support::itemsOf(*w.Picture1, platform::DrawItem::Kind::FilledBox))
        if (b->colour == platform::qbColor(12)) box = b;
    ASSERT_NE(box, nullptr);
    const double boxLeft = std::min(box->p1.x(), box->p2.x()), boxRight = std::max(box->p1.x(), box->p2.x());
    EXPECT_GT(text->p1.x(), boxLeft);
    EXPECT_LE(text->p1.x() + text->textWidth, boxRight) << "the text ends at " << text->p1.x() + text->textWidth
                                                         << ", the box at " << boxRight;
}

INSTANTIATE_TEST_SUITE_P(Sizes, CountBox,
                         ::testing::Values(CountBoxCase{"Printout", 0, 0, true}, CountBoxCase{"Screen1024x768", 1, 2, false},
                                           CountBoxCase{"Screen1440x900", 2, 3, false},
                                           CountBoxCase{"LargestStep", shelltest::LargestZoomStep, 6, false}),
                         [](const ::testing::TestParamInfo<CountBoxCase>& info) { return std::string(info.param.name); });

}  // namespace
