// The counters and the shift registers driven through every order of press,
// rising tick, falling tick, control button, redraw and loss of focus that a
// student can make, each step checked against the test's own model of the
// circuit: stages that act once, at the falling edge of the clock, on the
// inputs present at that edge. The clock button gives one pulse at a time;
// a pulse ends with its falling edge however it ends, so no page shows a
// clock that fell without its stages acting, nor acted without a fall.
#include "flipflopfixture.h"
#include "sequencefixture.h"
#include "tests/common/testsupport.h"

#include "tests/topics/microhardware/redrawroutes.h"

#include "shell/shellstate.h"
#include "topics/sequential/counters.h"
#include "topics/sequential/shiftregister.h"

#include <array>
#include <random>
#include <string>

using namespace tavimo;

namespace pulsesequences_test {

using sequentialtest::Seeds;
using sequentialtest::seeds;

QString bits(int value, int width) { return QString::number(value, 2).rightJustified(width, QLatin1Char('0')); }
QString bit(bool level) { return level ? QStringLiteral("1") : QStringLiteral("0"); }

// The clock button and its two ticks: the press asks for a pulse, the
// Timer1 tick is its rising edge, the Timer2 tick its falling edge.
struct PulseClock {
    bool asked = false;  // pressed, not risen yet
    bool high = false;   // risen, not fallen yet
    bool inFlight() const { return asked || high; }
};

// ---- The counters window ----------------------------------------------------------------------

// The five counters as the subject has them: every stage takes the falling
// edge of the clock.
struct CounterModel {
    int sub = 0;
    int count = 0;
    bool up = true;
    bool countOut = false;   // the divide-by-seven's D type
    bool pulseBox = false;   // the divide-by-seven shows its count box after a pulse
    // The notice of a reset ("Counter Reset", "Master Reset."): it says what
    // the last step did, until a pulse counts or the direction changes.
    bool resetNotice = false;
    PulseClock clock;
    QString indicator = QStringLiteral("0");  // what the clock indicator shows

    explicit CounterModel(int page) : sub(page), count(page == Counters::SyncDown ? 15 : 0) {}

    int width() const { return sub == Counters::UpDown ? 8 : sub == Counters::DivideBySeven ? 3 : 4; }

    void fallingEdge() {
        clock = {};
        resetNotice = false;
        switch (sub) {
        case Counters::Ripple:
        case Counters::SyncUp: count = (count + 1) % 16; break;
        case Counters::SyncDown: count = (count + 15) % 16; break;
        case Counters::UpDown: count = (count + (up ? 1 : -1) + 256) % 256; break;
        case Counters::DivideBySeven: divideBySevenEdge(); break;
        default: break;
        }
    }
    // The divide-by-seven circuit as drawn, at a falling clock edge: the D
    // type takes its D input, held at 0; each JK stage (J = K = 1) toggles at
    // a falling edge at its clock input, the first at the clock's, each later
    // one at the fall of the Q before it. While Q0, Q1 and Q2 are all 1 the
    // count-out AND gate is high: a level that at once resets the JK stages
    // and presets the D type.
    void divideBySevenEdge() {
        countOut = false;
        std::array<bool, 3> q{(count & 1) != 0, (count & 2) != 0, (count & 4) != 0};
        for (size_t k = 0; k < q.size(); ++k) {
            q[k] = !q[k];
            if (q[k]) break;  // it rose: the next stage sees no falling edge
        }
        count = (q[0] ? 1 : 0) + (q[1] ? 2 : 0) + (q[2] ? 4 : 0);
        if (q[0] && q[1] && q[2]) {
            count = 0;
            countOut = true;
        }
        pulseBox = true;
    }
    // A drawing: a pulse under way ends with its falling edge, and the
    // indicator shows the clock low.
    void drawn() {
        if (clock.inFlight()) fallingEdge();
        indicator = QStringLiteral("0");
    }

    void act(char a) {
        switch (a) {
        case 'P':  // the clock button: one pulse at a time
            if (!clock.inFlight()) clock.asked = true;
            break;
        case '1':
            clock.asked = false;
            clock.high = true;
            indicator = QStringLiteral("1");
            break;
        case '2':
            indicator = QStringLiteral("0");
            fallingEdge();
            drawn();
            break;
        case 'U':  // "Up/Down": the new direction, a pulse under way ends in it
            up = !up;
            drawn();
            resetNotice = false;
            break;
        case 'R':  // "Reset": a pulse under way counts first
            drawn();
            count = 0;
            resetNotice = true;
            break;
        case 'M':  // "Master Reset": clears the JK stages, drops a pulse
            clock = {};
            count = 0;
            pulseBox = false;
            drawn();
            resetNotice = true;
            break;
        case 'D':  // focus lost (the pulse ends) and back, then a drawing
        case 'W': drawn(); break;
        default: break;
        }
    }
};

// ---- The shift register window -------------------------------------------------------------------

// Four D-type stages that take the falling edge: on the shift pages the data
// line carries the word least significant bit first, then 0; the parallel
// page's inputs hold the word until the first pulse has loaded it.
struct ShiftModel {
    int sub = 0;
    int word = 0b11101011;
    std::array<bool, 4> q{};
    int pulses = 0;
    bool t1 = false, t2 = false, high = false;

    explicit ShiftModel(int page) : sub(page), word(page == ShiftRegister::ParallelLoad ? 0b1101 : 0b11101011) {}

    bool wordBit(int k) const { return k >= 0 && k < 8 && ((word >> k) & 1) != 0; }
    bool parallelIn(int k) const { return pulses == 0 && wordBit(k); }
    std::array<bool, 4> dInputs() const {
        switch (sub) {
        case ShiftRegister::RightShift: return {wordBit(pulses), q[0], q[1], q[2]};
        case ShiftRegister::LeftShift: return {q[1], q[2], q[3], wordBit(pulses)};
        default: return {parallelIn(0), q[0] || parallelIn(1), q[1] || parallelIn(2), q[2] || parallelIn(3)};
        }
    }
    void fallingEdge() {
        q = dInputs();  // every stage on the level at its D before the edge
        ++pulses;
        high = false;
    }
    void act(char a) {
        switch (a) {
        case 'P': t1 = true; break;
        case '1':
            t1 = false;
            t2 = true;
            high = true;
            break;
        case '2':
            t2 = false;
            fallingEdge();
            break;
        case 'D':  // focus lost: the timers stop; a risen clock falls
            t1 = t2 = false;
            if (high) fallingEdge();
            break;
        default: break;
        }
    }
};


// ---- The two windows driven step by step ------------------------------------------------------------

class PulseSequence : public sequentialtest::FlipFlopTest {
protected:
    static constexpr int CountersPosition = 168;

    Counters& openCounter(int sub) {
        TopicWindow* w = open(CountersPosition + sub);
        EXPECT_NE(w, nullptr);
        return *qobject_cast<Counters*>(w);
    }
    static QString at(const Counters& w, int x, int y) {
        return shownAt(*w.Picture1, x, y, SubTopic[Counters::Slot] == Counters::UpDown ? 100 : 50);
    }
    static QString outputs(const Counters& w, int sub) {
        return sequentialtest::counterOutputs(sub, [&w](int x, int y) { return at(w, x, y); });
    }
    static QString indicator(const Counters& w, int sub) {
        return sub == Counters::Ripple ? at(w, 5, 170) : sub == Counters::UpDown ? at(w, 125, 188) : at(w, 30, 215);
    }

    // Does what the model does and checks every level the page shows.
    static void step(Counters& w, CounterModel& m, char a) {
        switch (a) {
        case 'P': w.Trigger(0).click(); break;
        case '1': tick(w.Timer1); break;
        case '2': tick(w.Timer2); break;
        case 'U': w.Trigger(1).click(); break;
        case 'R': w.Trigger(2).click(); break;
        case 'M': w.Trigger(1).click(); break;
        case 'D':
            w.Form_Deactivate();
            w.Form_Activate();
            w.results();
            break;
        case 'W': redrawtest::redrawBy(redrawtest::Route::Resize, w); break;
        default: break;
        }
        m.act(a);
        expectShown(w, m);
    }

    static void expectShown(const Counters& w, const CounterModel& m) {
        const int v = m.count;
        EXPECT_EQ(outputs(w, m.sub), bits(v, m.width()));
        EXPECT_EQ(indicator(w, m.sub), m.indicator);
        EXPECT_EQ(w.Timer1->Enabled(), m.clock.asked) << "a rising edge to come";
        EXPECT_EQ(w.Timer2->Enabled(), m.clock.high) << "a falling edge to come";
        const QString box = at(w, 20, 254);
        if (m.sub != Counters::DivideBySeven || m.pulseBox) {
            EXPECT_EQ(box, QStringLiteral("Clock Pulse  %1").arg(v));
        } else {
            EXPECT_EQ(box, QString());
        }
        sequentialtest::expectCounterGates(m.sub, v, [&w](int x, int y) { return at(w, x, y); });
        if (m.sub == Counters::UpDown) {
            EXPECT_EQ(at(w, 125, 91), bit(m.up)) << "the direction";
            EXPECT_EQ(m.up ? at(w, 40, 118) : at(w, 38, 118), m.up ? "Counting Up" : "Counting Down");
            EXPECT_EQ(at(w, 254, 224), bit(m.resetNotice)) << "the reset input";
            EXPECT_EQ(at(w, 350, 232), m.resetNotice ? QStringLiteral("Counter Reset") : QString());
        }
        if (m.sub == Counters::DivideBySeven) {
            EXPECT_EQ(at(w, 300, 281), m.resetNotice ? QStringLiteral("Master Reset.") : QString());
            EXPECT_EQ(at(w, 550, 160), bit(m.countOut)) << "the D type's count-out";
            EXPECT_EQ(at(w, 459, 197), QStringLiteral("0")) << "the D type's D input, held at 0";
            EXPECT_NE(outputs(w, m.sub), QStringLiteral("111")) << "the count-out resets 111 at once";
        }
        if (m.sub == Counters::SyncDown) {
            for (int x : {553, 413, 273, 133}) {
                EXPECT_NE(at(w, x, 175), at(w, x, 138)) << "Q and NOT Q differ";
            }
        }
    }


    static constexpr int ShiftPosition = 174;

    ShiftRegister& openRegister(int sub) {
        TopicWindow* w = open(ShiftPosition + sub);
        EXPECT_NE(w, nullptr);
        return *qobject_cast<ShiftRegister*>(w);
    }
    static QString at(const ShiftRegister& w, int x, int y) { return shownAt(*w.Picture1, x, y, 60); }
    static QString stages(const ShiftRegister& w, int sub) {
        static const int cells[3][4][2] = {
            {{115, 105}, {253, 105}, {394, 105}, {537, 105}},
            {{124, 90}, {263, 90}, {404, 90}, {543, 90}},
            {{139, 157}, {278, 157}, {419, 157}, {552, 157}},
        };
        QString q;
        for (const auto& c : cells[sub]) q += at(w, c[0], c[1]);
        return q;
    }

    static void step(ShiftRegister& w, ShiftModel& m, char a) {
        switch (a) {
        case 'P': w.Trigger(0).click(); break;
        case '1': tick(w.Timer1); break;
        case '2': tick(w.Timer2); break;
        case 'D':
            w.Form_Deactivate();
            w.Form_Activate();
            break;
        case 'W': break;
        default: break;
        }
        m.act(a);
        // Every step ends with a drawing of the page as it stands.
        redrawtest::redrawBy(redrawtest::Route::Resize, w);
        expectShown(w, m);
    }

    static void expectShown(const ShiftRegister& w, const ShiftModel& m) {
        QString q;
        for (bool b : m.q) q += bit(b);
        EXPECT_EQ(stages(w, m.sub), q);
        EXPECT_EQ(at(w, 30, 215), bit(m.high)) << "the clock level";
        EXPECT_EQ(at(w, 20, 255), QStringLiteral("Clock Pulse. %1").arg(m.pulses));
        EXPECT_EQ(w.Timer1->Enabled(), m.t1);
        EXPECT_EQ(w.Timer2->Enabled(), m.t2);
        const std::array<bool, 4> d = m.dInputs();
        switch (m.sub) {
        case ShiftRegister::RightShift: EXPECT_EQ(at(w, 35, 112), bit(d[0])) << "the data line"; break;
        case ShiftRegister::LeftShift: EXPECT_EQ(at(w, 30, 90), bit(d[3])) << "the data line"; break;
        default:
            EXPECT_EQ(at(w, 38, 127) + at(w, 179, 127) + at(w, 319, 127) + at(w, 459, 127),
                      bit(d[0]) + bit(d[1]) + bit(d[2]) + bit(d[3]))
                << "the D inputs";
            break;
        }
    }

    static QString reading(const Counters& w, int sub) { return outputs(w, sub); }
    static QString reading(const ShiftRegister& w, int sub) { return stages(w, sub); }

    // Runs `actions` from the page as it opened, checking every step, and
    // returns what the page's outputs read at the end.
    template <class Window, class Model>
    static QString run(Window& w, Model& m, const std::string& actions) {
        expectShown(w, m);
        for (size_t i = 0; i < actions.size() && !::testing::Test::HasFailure(); ++i) {
            SCOPED_TRACE("after " + actions.substr(0, i + 1));
            step(w, m, actions[i]);
        }
        return reading(w, m.sub);
    }
    // A random sequence of `length` actions from `offered`, with a tick of
    // each timer that runs.
    template <class Window, class Model>
    static void runRandom(Window& w, Model& m, const std::string& offered, int length, std::mt19937& random) {
        expectShown(w, m);
        std::string done;
        for (int n = 0; n < length && !::testing::Test::HasFailure(); ++n) {
            std::string choices = offered;
            if (w.Timer1->Enabled()) choices += "111";
            if (w.Timer2->Enabled()) choices += "222";
            done += choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(random)];
            SCOPED_TRACE("after " + done);
            step(w, m, done.back());
        }
    }
};

// ---- Tables of sequences ---------------------------------------------------------------------

struct SequenceCase {
    const char* name;
    bool shift;  // the shift register window, else the counters window
    int sub;
    // P press, 1 and 2 the ticks (rising and falling edge), U Up/Down, R Reset,
    // M Master Reset, D focus lost and back, W a resize
    const char* actions;
    const char* last;  // the outputs at the end: Qn..Q0 of a counter, Q0..Q3 of a register
};

class PulseSequences : public PulseSequence, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(PulseSequences, EveryStepShowsWhatTheFallingEdgeModelReaches) {
    const SequenceCase& c = GetParam();
    if (c.shift) {
        ShiftModel m(c.sub);
        EXPECT_EQ(run(openRegister(c.sub), m, c.actions), QString::fromLatin1(c.last));
    } else {
        CounterModel m(c.sub);
        EXPECT_EQ(run(openCounter(c.sub), m, c.actions), QString::fromLatin1(c.last));
    }
}

const SequenceCase SequenceCases[] = {
    {"RippleWholePulses", false, Counters::Ripple, "P12P12P12", "0011"},
    {"RippleSecondPressBeforeTheRise", false, Counters::Ripple, "PP12", "0001"},
    {"RippleSecondPressWhileHigh", false, Counters::Ripple, "P1P2P12", "0010"},
    {"RippleRedrawWhileHigh", false, Counters::Ripple, "P1WP12", "0010"},
    {"RippleRedrawBeforeTheRise", false, Counters::Ripple, "PWP12", "0010"},
    {"RippleFocusLostWhileHigh", false, Counters::Ripple, "P1DP12", "0010"},
    {"UpDownTurnedWhileHigh", false, Counters::UpDown, "P12P12P1U", "00000001"},
    {"UpDownTurnedBeforeTheRise", false, Counters::UpDown, "PUP12", "11111110"},
    {"UpDownResetWhileHigh", false, Counters::UpDown, "P12P1RP12", "00000001"},
    {"DivideBySevenEightPulsesFromEntry", false, Counters::DivideBySeven, "P12P12P12P12P12P12P12P12", "001"},
    {"DivideBySevenMasterResetWhileHigh", false, Counters::DivideBySeven, "P12P12P1MP12", "001"},
    {"DivideBySevenMasterResetBeforeTheRise", false, Counters::DivideBySeven, "P12PMP12", "001"},
    {"DivideBySevenFifteenPulsesFromEntry", false, Counters::DivideBySeven,
     "P12P12P12P12P12P12P12P12P12P12P12P12P12P12P12", "001"},
    {"DivideBySevenMasterResetMidCount", false, Counters::DivideBySeven, "P12P12P12P12MP12P12", "010"},
    {"DivideBySevenMasterResetWhileCountOutIsHigh", false, Counters::DivideBySeven, "P12P12P12P12P12P12P12MP12",
     "001"},
    {"DivideBySevenRedrawsBetweenTheEdges", false, Counters::DivideBySeven, "P12P12P12P12P12P1WP12PWP12", "010"},
    {"DivideBySevenFocusLostAtTheCountOut", false, Counters::DivideBySeven, "P12P12P12P12P12P12P1DWP12", "001"},
    {"SyncUpSecondPressWhileHigh", false, Counters::SyncUp, "P1PP2", "0001"},
    {"SyncDownFocusLostBeforeTheRise", false, Counters::SyncDown, "PDP12", "1101"},
    {"RightWholePulses", true, ShiftRegister::RightShift, "P12P12P12P12", "1011"},
    {"RightRedrawWhileHigh", true, ShiftRegister::RightShift, "P1W2", "1000"},
    {"RightFocusLostWhileHigh", true, ShiftRegister::RightShift, "P1DP12", "1100"},
    {"RightFocusLostBeforeTheRise", true, ShiftRegister::RightShift, "PDP12", "1000"},
    {"RightSecondPressWhileHigh", true, ShiftRegister::RightShift, "P1P212", "1100"},
    {"LeftSecondPressBeforeTheRise", true, ShiftRegister::LeftShift, "PP12P12", "0011"},
    {"LeftFocusLostWhileHigh", true, ShiftRegister::LeftShift, "P12P1D", "0011"},
    {"ParallelLoadedByTheFirstEdge", true, ShiftRegister::ParallelLoad, "P1W2", "1011"},
    {"ParallelFocusLostWhileHigh", true, ShiftRegister::ParallelLoad, "P12P1D", "0101"},
};

INSTANTIATE_TEST_SUITE_P(Tables, PulseSequences, ::testing::ValuesIn(SequenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Random sequences ------------------------------------------------------------------------

// Every action the page offers, in random order, each step checked; each seed
// picks the window and the page.
TEST_F(PulseSequence, RandomSequencesShowOnlyStatesTheCircuitsReach) {
    const Seeds range = seeds({1, 60});
    for (unsigned seed = range.first; seed < range.first + range.count && !HasFailure(); ++seed) {
        std::mt19937 random(seed);
        const bool shift = seed % 2 != 0;
        const int sub = static_cast<int>((seed / 2) % (shift ? ShiftRegister::SubTopicCount : Counters::SubTopicCount));
        SCOPED_TRACE("seed " + std::to_string(seed) + (shift ? " shift register " : " counter ") + std::to_string(sub));
        if (shift) {
            ShiftModel m(sub);
            runRandom(openRegister(sub), m, "PPPWD", 40, random);
        } else {
            Counters& w = openCounter(sub);
            // Every page opens on its cleared circuit, the divide-by-seven's
            // count-out included, whatever an earlier seed left.
            CounterModel m(sub);
            std::string offered = "PPPPWD";
            if (sub == Counters::UpDown) offered += "UR";
            if (sub == Counters::DivideBySeven) offered += "M";
            runRandom(w, m, offered, 60, random);
        }
    }
}

}  // namespace pulsesequences_test
