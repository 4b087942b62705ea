// The counting window's clocked pages driven through every order of switch,
// clock press, choice of page and redraw, each step checked against the
// test's own models: a level latch (the clocked RS and the data latch follow
// their inputs while the clock is high), a rising-edge D flip-flop with D
// tied to NOT Q (the divide-by-two), two of them in a chain (the
// divide-by-four, a whole pulse a press), and a chain of four falling-edge
// toggles (the 4-bit counter). A page whose clock it shows steps only where
// that clock rises or falls, so a choice of the page while its clock stands
// high is no edge.
#include "sequencefixture.h"
#include "tests/common/testsupport.h"
#include "tests/topics/logic/logicfixture.h"
#include "tests/topics/microhardware/redrawroutes.h"

#include "shell/shellstate.h"
#include "topics/sequential/counting.h"

#include <optional>
#include <random>
#include <string>

using namespace tavimo;

namespace countingsequences_test {

using sequentialtest::countingAt;
using sequentialtest::Seeds;
using sequentialtest::seeds;

QString bit(bool level) { return level ? QStringLiteral("1") : QStringLiteral("0"); }
QString toggled(const QString& level) { return level == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"); }

struct CountingModel {
    int page = -1;
    QString main;         // the switch Trigger(0) works: S1, the data line or the clock
    QString clockSwitch;  // the clock push-switch of the latch pages
    std::optional<bool> latch;
    // Divide-by-two: a rising-edge D flip-flop whose D is NOT Q.
    bool halfQ = false, halfClock = false;
    // Divide-by-four: two rising-edge toggles, NOT Q1 clocking the second.
    bool q1 = true, q2 = true;
    int quarterPulses = 0;
    // 4-bit counter: four falling-edge toggles in a chain.
    int count = 0;
    bool counterClock = false;

    bool high(const QString& s) const { return s == QLatin1String("1"); }

    // A press or a choice of page: the page's circuit sees its inputs.
    void counted() {
        switch (page) {
        case Counting::DataLatch:
            if (high(clockSwitch)) latch = high(main);  // follows D while the clock is high
            break;
        case Counting::DivideByTwo: {
            const bool clock = high(main);
            if (clock && !halfClock) halfQ = !halfQ;  // the rising edge takes D = NOT Q
            halfClock = clock;
            break;
        }
        case Counting::DivideByFour: {
            const bool notQ1Before = !q1;
            q1 = !q1;
            if (!notQ1Before && !q1) q2 = !q2;  // NOT Q1 rose
            ++quarterPulses;
            break;
        }
        case Counting::FourBitCounter: {
            const bool clock = high(main);
            if (!clock && counterClock) count = (count + 1) % 16;  // the falling edge
            counterClock = clock;
            break;
        }
        default: break;
        }
    }
    void act(char a) {
        if (a >= '0' && a <= '5') {
            page = a - '0';
            main = QStringLiteral("1");
            counted();
        } else if (a == 'S') {
            main = toggled(main);
            counted();
        } else if (a == 'K') {
            clockSwitch = toggled(clockSwitch);
            counted();
        }
    }
};

class CountingSequence : public logictest::LogicTest {
protected:
    static constexpr int FirstPosition = 161;

    static QString at(const Counting& w, int x, int y) { return countingAt(*w.Picture1, x, y); }
    static QString label(const Counting& w, const char* start) {
        for (const QString& t : testing_support::textsOf(*w.Picture1))
            if (t.startsWith(QLatin1String(start))) return t;
        return {};
    }

    Counting* step(Counting* w, CountingModel& m, char a) {
        if (a >= '0' && a <= '5') {
            w = qobject_cast<Counting*>(open(FirstPosition + (a - '0')));
            EXPECT_NE(w, nullptr);
        } else if (a == 'S') {
            w->Trigger(0).click();
        } else if (a == 'K') {
            w->Trigger(1).click();
        } else if (a == 'W') {
            redrawtest::redrawBy(redrawtest::Route::Resize, *w);
        }
        m.act(a);
        if (w) expectShown(*w, m);
        return w;
    }

    static void expectShown(const Counting& w, const CountingModel& m) {
        if (m.page == Counting::ClockedRS || m.page == Counting::DataLatch) {
            EXPECT_EQ(w.Trigger(1).text(), m.high(m.clockSwitch) ? QStringLiteral("Release Clock")
                                                                 : QStringLiteral("Clock"));
        }
        switch (m.page) {
        case Counting::ClockedRS:
            if (m.high(m.clockSwitch)) {
                // S1 up sets the latch while the clock is high.
                const bool q = m.high(m.main);
                EXPECT_EQ(at(w, 510, q ? 100 : 95), bit(q));
                EXPECT_EQ(at(w, 510, 220), bit(!q));
            } else {
                EXPECT_EQ(at(w, 510, 95), "?");
                EXPECT_EQ(at(w, 510, 220), "?");
            }
            break;
        case Counting::DataLatch:
            EXPECT_EQ(at(w, 180, 140), bit(m.high(m.clockSwitch)));
            // Until a clock has let a level in, Q is unknown.
            EXPECT_EQ(at(w, 530, 98), m.latch ? bit(*m.latch) : QStringLiteral("?"));
            break;
        case Counting::DivideByTwo:
            EXPECT_EQ(at(w, 220, 115), bit(m.high(m.main))) << "the clock";
            EXPECT_EQ(at(w, 460, 105), bit(m.halfQ)) << "Q0";
            EXPECT_EQ(at(w, 460, 165), bit(!m.halfQ)) << "NOT Q0";
            EXPECT_EQ(at(w, 270, 165), bit(!m.halfQ)) << "D";
            EXPECT_NE(at(w, 460, 105), at(w, 460, 165));
            break;
        case Counting::DivideByFour: {
            EXPECT_EQ(at(w, 300, 105) + at(w, 300, 165) + at(w, 535, 105) + at(w, 535, 165),
                      bit(m.q1) + bit(!m.q1) + bit(m.q2) + bit(!m.q2));
            const int shown = (m.quarterPulses - 1) % 16;
            EXPECT_EQ(at(w, 85, 60), shown == 0 ? QString() : QStringLiteral("Clock Pulse.   %1").arg(shown));
            break;
        }
        case Counting::FourBitCounter: {
            EXPECT_EQ(at(w, 80, 130), bit(m.high(m.main))) << "the clock";
            EXPECT_EQ(at(w, 594, 95) + at(w, 464, 95) + at(w, 334, 95) + at(w, 204, 95),
                      QString::number(m.count, 2).rightJustified(4, QLatin1Char('0')));
            // The label counts the pulse under way: one ahead while the clock
            // is high.
            const int pulse = m.count + (m.high(m.main) ? 1 : 0);
            EXPECT_EQ(label(w, "Clock Pulse."), QStringLiteral("Clock Pulse.%1").arg(pulse));
            break;
        }
        default: break;
        }
    }
};

struct CountingSequenceCase {
    const char* name;
    const char* actions;  // 0..5 choose that page, S Trigger(0), K the clock push-switch, W a resize
    const char* last;     // what the last page shows at the end (see below)
};

// The last page's own reading: the latch's Q, Q0 of the divide-by-two,
// Q1 NOT Q1 Q2 NOT Q2 of the divide-by-four, the counter's outputs.
QString lastReading(const Counting& w, int page) {
    auto at = [&w](int x, int y) { return countingAt(*w.Picture1, x, y); };
    switch (page) {
    case Counting::DataLatch: return at(530, 98);
    case Counting::DivideByTwo: return at(460, 105);
    case Counting::DivideByFour: return at(300, 105) + at(300, 165) + at(535, 105) + at(535, 165);
    case Counting::FourBitCounter: return at(594, 95) + at(464, 95) + at(334, 95) + at(204, 95);
    default: return {};
    }
}

class CountingSequences : public CountingSequence, public ::testing::WithParamInterface<CountingSequenceCase> {};

TEST_P(CountingSequences, EveryStepShowsWhatTheLatchAndFlipFlopModelsReach) {
    const CountingSequenceCase& c = GetParam();
    CountingModel m;
    Counting* w = nullptr;
    for (const char* a = c.actions; *a; ++a) {
        SCOPED_TRACE(std::string("after ") + std::string(c.actions, static_cast<size_t>(a - c.actions + 1)));
        w = step(w, m, *a);
        ASSERT_NE(w, nullptr);
    }
    EXPECT_EQ(lastReading(*w, m.page), QString::fromLatin1(c.last));
}

const CountingSequenceCase CountingSequenceCases[] = {
    // The data latch: D changed while the clock is held reaches Q; after the
    // release it does not.
    {"LatchFollowsWhileHeldAndHoldsAfter", "2KSKS", "0"},
    {"LatchTakesTheDataLineAtThePress", "2SK", "0"},
    {"LatchHeldFromTheClockedRSPage", "1K2S", "0"},
    // The divide-by-two: one toggle per rising edge.
    {"DivideByTwoChosenAgainWhileHigh", "33", "1"},
    {"DivideByTwoReleasedThenChosen", "3S3", "0"},
    {"DivideByTwoClockMovedOnAnotherPage", "30S3", "1"},
    {"DivideByTwoRedrawnWhileHigh", "3WSWSW", "0"},
    // The divide-by-four: a pulse every press and every choice.
    {"DivideByFourPressesAndChoices", "4SS4", "1010"},
    // The 4-bit counter: one count per falling edge.
    {"CounterChosenAgainWhileHigh", "55S", "0001"},
    {"CounterReleasedThenChosen", "5S5S", "0010"},
    {"CounterLeftHighAndBack", "5S3S5S", "0010"},
    {"CounterRedrawnAtEachLevel", "5WSWSWS", "0010"},
};

INSTANTIATE_TEST_SUITE_P(Tables, CountingSequences, ::testing::ValuesIn(CountingSequenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountingSequence, RandomSequencesShowOnlyStatesTheCircuitsReach) {
    const Seeds range = seeds({1, 25});
    for (unsigned seed = range.first; seed < range.first + range.count; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        // A new window for every seed: the model starts where the window does.
        if (platform::isLoaded<Counting>()) {
            testing_support::loadedWindow<Counting>().unload();
            platform::flushDeletes();
        }
        CountingModel m;
        Counting* w = step(nullptr, m, static_cast<char>('1' + seed % 5));
        ASSERT_NE(w, nullptr);
        std::string done;
        for (int n = 0; n < 50 && !HasFailure(); ++n) {
            std::string choices = "SSSSW012345";
            if (m.page == Counting::ClockedRS || m.page == Counting::DataLatch) choices += "KKKK";
            const char a = choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(random)];
            done += a;
            SCOPED_TRACE("after " + done);
            w = step(w, m, a);
            ASSERT_NE(w, nullptr);
        }
    }
}

}  // namespace countingsequences_test
