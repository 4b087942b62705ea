// The flip-flop window as the contents tree opens it, and its four latch
// pages driven through every input combination with the buttons: each page's
// indicators are checked against a gate-level settling of its circuit.
#include "flipflopfixture.h"
#include "tests/common/testsupport.h"

#include "shell/shellstate.h"
#include "shell/theory.h"
#include "topics/logic/combinationallogic.h"

#include <functional>
#include <optional>

using namespace tavimo;

namespace flipflop_test {

using sequentialtest::FlipFlopTest;

// ---- Each page as the contents tree opens it -------------------------------------------------

struct PageCase {
    const char* name;
    int sub;
    const char* title;
    std::vector<const char*> triggers;  // captions of Trigger(0..2); nullptr hidden
    int notes;
    int levelA;  // the level A opens with
};

class FlipFlopPage : public FlipFlopTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(FlipFlopPage, OpensWithItsCaptionButtonsToolbarAndNotes) {
    const PageCase& c = GetParam();
    FlipFlop& w = openSub(c.sub);
    const QString caption = QStringLiteral("FLIP FLOPS:   ") + QString::fromLatin1(c.title);
    EXPECT_EQ(SubTopic[Slot], c.sub);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(w.SSPanel1->Caption(), caption);
    EXPECT_FALSE(w.SSPanel1->isHidden());
    EXPECT_EQ(w.SelectButtonCount(), 0);
    for (int i = 0; i < 3; ++i) {
        const char* t = c.triggers[static_cast<size_t>(i)];
        EXPECT_EQ(w.Trigger(i).isHidden(), t == nullptr) << i;
        if (t) {
            EXPECT_TRUE(w.Trigger(i).isEnabled()) << i;
            EXPECT_EQ(w.Trigger(i).text(), QString::fromLatin1(t)) << i;
        }
    }
    EXPECT_EQ(ToolbarMask[Slot], 7);
    EXPECT_EQ(CalcEnabled, 0);
    EXPECT_EQ(GraphEnabled, 0);
    // No value buttons: nothing resets it from -1.
    EXPECT_EQ(LastValueIndex, -1);
    // The edges the timers draw rely on the drawing values results leaves.
    EXPECT_EQ(DrawXOffset, 50);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    EXPECT_EQ(CurrentPicture, w.Picture1);
    EXPECT_EQ(SuppressLabelChange, -1);
    EXPECT_EQ(w.LevelA, c.levelA);
    EXPECT_EQ(w.LevelB, 0);
    EXPECT_EQ(w.LevelC, 0);
    EXPECT_TRUE(idle(w));

    TheoryText4 = QStringLiteral("left over");
    w.TheoryButton();
    const QString texts[] = {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i].isEmpty(), i >= c.notes) << i;
    ASSERT_TRUE(platform::isLoaded<Theory>());
    EXPECT_EQ(testing_support::loadedWindow<Theory>().Caption(), caption);
}

const PageCase PageCases[] = {
    {"NandRS", 0, "NAND RS Flip-flop.", {"Set", "Reset", nullptr}, 4, -1},
    {"NorRS", 1, "NOR RS Flip-flop.", {"Set", "Reset", nullptr}, 4, -1},
    {"ClockedRS", 2, "Clocked RS Flip-flop.", {"Set", "Reset", "Clock"}, 3, -1},
    {"DType", 3, "D Type Flip-flop.", {"Data", "Clock", nullptr}, 3, -1},
    // The T page opens with T low, so that its first pulse toggles once.
    {"TType", 4, "T Type Flip-flop.", {"Toggle", nullptr, nullptr}, 4, 0},
    {"MasterSlave", 5, "Master Slave Flip-flop.", {"Set", "Reset", "Clock"}, 4, -1},
    {"JK", 6, "JK Flip-flop.", {"J input", "K input", "Clock"}, 4, -1},
};

INSTANTIATE_TEST_SUITE_P(Pages, FlipFlopPage, ::testing::ValuesIn(PageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlipFlopTest, TheWindowHasItsPulseTimersDisabledAtLoadAndOtherWindowsHaveNone) {
    FlipFlop& w = openSub(0);
    ASSERT_NE(w.Timer1, nullptr);
    ASSERT_NE(w.Timer2, nullptr);
    EXPECT_EQ(w.Timer1->Interval(), 200);
    EXPECT_EQ(w.Timer2->Interval(), 500);
    EXPECT_TRUE(idle(w));
    build<CombinationalLogic>(QStringLiteral("CombinationalLogic"));
    TopicWindow* other = open(152);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Timer1, nullptr);
    EXPECT_EQ(other->Timer2, nullptr);
}

TEST_F(FlipFlopTest, ASubTopicOutsideTheWindowDrawsNothingAndLeavesButtonsAndNotes) {
    FlipFlop& w = openSub(2);
    SubTopic[Slot] = 9;
    w.Proc_1();
    EXPECT_TRUE(w.Picture1->drawn().empty());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(w.Trigger(i).isHidden()) << i;
    w.TheoryButton();
    EXPECT_TRUE(TheoryText1.isEmpty());
    EXPECT_TRUE(TheoryText4.isEmpty());
}

// ---- The student's first steps on the latch pages -----------------------------------------------

TEST_F(FlipFlopTest, NandPageOpensResetAndSetWithResetHighForcesBothOutputsHigh) {
    FlipFlop& w = openSub(0);
    EXPECT_EQ(at(w, 310, 55), "0");
    EXPECT_EQ(at(w, 310, 182), "1");
    EXPECT_EQ(at(w, 160, 92), "1");
    EXPECT_EQ(at(w, 160, 148), "0");
    EXPECT_EQ(rowOf(*w.Picture1, 85, 1), "0101");
    EXPECT_EQ(rowOf(*w.Picture1, 71, 1), "");

    w.Trigger(0).click();  // Set
    EXPECT_EQ(at(w, 265, 55), "Forced logic 1");
    EXPECT_EQ(at(w, 265, 182), "Forced logic 1");
    EXPECT_EQ(at(w, 310, 55), "");
    EXPECT_EQ(rowOf(*w.Picture1, 100, 1), "1111");
    EXPECT_EQ(rowOf(*w.Picture1, 85, 1), "");
    EXPECT_EQ(rowOf(*w.Picture1, 85, 6), "0101");
}

TEST_F(FlipFlopTest, DTypeShowsQuestionMarksWhileTheClockIsLowAndQFollowsDWhenItIsHigh) {
    FlipFlop& w = openSub(3);
    EXPECT_EQ(at(w, 280, 47), "1");
    EXPECT_EQ(at(w, 280, 193), "1");
    EXPECT_EQ(at(w, 445, 60), "?");
    EXPECT_EQ(at(w, 445, 182), "?");
    EXPECT_EQ(at(w, 80, 75), "0");

    w.Trigger(1).click();  // Clock
    EXPECT_EQ(at(w, 80, 75), "1");
    EXPECT_EQ(at(w, 445, 60), "1");
    EXPECT_EQ(at(w, 445, 182), "0");
    w.Trigger(0).click();  // Data to 0
    EXPECT_EQ(at(w, 40, 55), "0");
    EXPECT_EQ(at(w, 445, 60), "0");
    EXPECT_EQ(at(w, 445, 182), "1");
}

// ---- Every input combination against the circuit ----------------------------------------------

// The levels a pair of cross-coupled gates settles to from each of its two
// stored states: gate(input, fed-back output). Unknown when the two differ:
// the latch holds a state the page cannot know.
struct Latch {
    bool q, notQ;
};
std::optional<Latch> settle(const std::function<bool(bool, bool)>& gate, bool qGateInput, bool notQGateInput) {
    std::optional<Latch> first;
    for (bool stored : {false, true}) {
        Latch l{stored, !stored};
        for (int i = 0; i < 6; ++i) l = {gate(qGateInput, l.notQ), gate(notQGateInput, l.q)};
        if (!first) first = l;
        else if (first->q != l.q || first->notQ != l.notQ) return std::nullopt;
    }
    return first;
}
bool nand(bool a, bool b) { return !(a && b); }
bool nor(bool a, bool b) { return !(a || b); }

struct LatchCase {
    std::string name;
    int sub;
    bool a, b, c;  // LevelA, LevelB, LevelC
};

class LatchPage : public FlipFlopTest, public ::testing::WithParamInterface<LatchCase> {
protected:
    // Presses the page's buttons until the levels are the asked ones.
    void setLevels(FlipFlop& w, const LatchCase& c) {
        const int forA = c.sub == 0 ? 1 : 0;  // the NAND page's "Reset" sets R = A
        const int forB = c.sub == 0 ? 0 : 1;
        if ((w.LevelA != 0) != c.a) w.Trigger(forA).click();
        if ((w.LevelB != 0) != c.b) w.Trigger(forB).click();
        if ((w.LevelC != 0) != c.c) w.Trigger(2).click();
        ASSERT_EQ(w.LevelA != 0, c.a);
        ASSERT_EQ(w.LevelB != 0, c.b);
        ASSERT_EQ(w.LevelC != 0, c.c);
    }
    // Q, NOT Q and the two feedback indicators (NOT Q above, Q below).
    void expectLatch(const FlipFlop& w, int x, int qy, int barY, int feedbackX, const Latch& l) {
        EXPECT_EQ(at(w, x, qy), bit(l.q));
        EXPECT_EQ(at(w, x, barY), bit(l.notQ));
        EXPECT_EQ(at(w, feedbackX, 92), bit(l.notQ));
        EXPECT_EQ(at(w, feedbackX, 148), bit(l.q));
    }
    void expectNoFeedback(const FlipFlop& w, int feedbackX) {
        EXPECT_EQ(at(w, feedbackX, 92), "");
        EXPECT_EQ(at(w, feedbackX, 148), "");
    }
    // Where an RS page shows its outputs, and its table's highlight colour.
    struct RSPlaces {
        int textX, qY, levelX, feedbackX;
        const char* opposite;
        int highlight;
    };
    // An RS page: levels for a set or reset latch, words for a held or a
    // forced one, and the matching row of the table highlighted.
    void expectRSPage(const FlipFlop& w, const std::optional<Latch>& l, const RSPlaces& p, bool s, bool r) {
        if (!l) {
            EXPECT_EQ(at(w, p.textX, p.qY), "No change");
            EXPECT_EQ(at(w, p.textX, 182), p.opposite);
            expectNoFeedback(w, p.feedbackX);
        } else if (l->q == l->notQ) {
            EXPECT_EQ(at(w, p.textX, p.qY), QStringLiteral("Forced logic ") + bit(l->q));
            EXPECT_EQ(at(w, p.textX, 182), QStringLiteral("Forced logic ") + bit(l->q));
            expectNoFeedback(w, p.feedbackX);
        } else {
            expectLatch(w, p.levelX, p.qY, 182, p.feedbackX, *l);
        }
        const char* rows[] = {"00no change", "0101", "1010", ""};
        const int ys[] = {57, 85, 71, 100};
        const int row = (s ? 2 : 0) + (r ? 1 : 0);
        const QString bothHigh = l && l->q == l->notQ ? QStringLiteral("11") + bit(l->q) + bit(l->q) : QString();
        EXPECT_EQ(rowOf(*w.Picture1, ys[row], p.highlight), row == 3 ? bothHigh : QString::fromLatin1(rows[row]));
    }
};

TEST_P(LatchPage, ShowsWhatItsCircuitSettlesTo) {
    const LatchCase& c = GetParam();
    FlipFlop& w = openSub(c.sub);
    setLevels(w, c);
    switch (c.sub) {
    case 0: {
        // S and R pass inverters into a NAND latch; Q is the upper gate's output.
        const bool s = c.b, r = c.a;
        EXPECT_EQ(at(w, 46, 58), bit(s));
        EXPECT_EQ(at(w, 46, 180), bit(r));
        expectRSPage(w, settle(nand, !s, !r), {265, 55, 310, 160, "Opposite to Q output", 1}, s, r);
        break;
    }
    case 1: {
        // A NOR latch: R enters the gate whose output is Q.
        const bool s = c.a, r = c.b;
        EXPECT_EQ(at(w, 46, 190), bit(s));
        EXPECT_EQ(at(w, 46, 48), bit(r));
        expectRSPage(w, settle(nor, r, s), {255, 60, 290, 140, "Opposite to Q", 4}, s, r);
        break;
    }
    case 2: {
        // AND gates pass R and S to a NOR latch only while the clock is high.
        const bool s = c.a, r = c.b, clock = c.c;
        const bool gatedR = r && clock, gatedS = s && clock;
        EXPECT_EQ(at(w, 280, 47), bit(gatedR));
        EXPECT_EQ(at(w, 280, 193), bit(gatedS));
        EXPECT_EQ(at(w, 50, 120), bit(clock));
        const auto l = settle(nor, gatedR, gatedS);
        if (!l) {
            EXPECT_EQ(at(w, 445, 60), "?");
            EXPECT_EQ(at(w, 445, 182), "?");
            expectNoFeedback(w, 300);
        } else {
            expectLatch(w, 445, 60, 182, 300, *l);
        }
        break;
    }
    case 3: {
        // NAND gates of D and NOT D with the clock feed a NAND latch.
        const bool d = c.a, clock = c.b;
        const bool upper = nand(d, clock), lower = nand(!d, clock);
        EXPECT_EQ(at(w, 40, 55), bit(d));
        EXPECT_EQ(at(w, 40, 195), bit(!d));
        EXPECT_EQ(at(w, 280, 47), bit(upper));
        EXPECT_EQ(at(w, 280, 193), bit(lower));
        const auto l = settle(nand, upper, lower);
        if (!l) {
            EXPECT_EQ(at(w, 445, 60), "?");
            EXPECT_EQ(at(w, 445, 182), "?");
        } else {
            expectLatch(w, 445, 60, 182, 300, *l);
            EXPECT_EQ(l->q, d);
        }
        break;
    }
    default: FAIL();
    }
}

std::vector<LatchCase> latchCases() {
    std::vector<LatchCase> cases;
    const char* pages[] = {"NandRS", "NorRS", "ClockedRS", "DType"};
    for (int sub = 0; sub < 4; ++sub) {
        for (int bits = 0; bits < (sub == 2 ? 8 : 4); ++bits) {
            const bool a = bits & 1, b = bits & 2, c = bits & 4;
            std::string name = std::string(pages[sub]) + "_A" + (a ? "1" : "0") + "_B" + (b ? "1" : "0");
            if (sub == 2) name += std::string("_Clock") + (c ? "1" : "0");
            cases.push_back({name, sub, a, b, c});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryInput, LatchPage, ::testing::ValuesIn(latchCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
