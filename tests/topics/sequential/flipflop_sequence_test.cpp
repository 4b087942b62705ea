// The clocked pages of the flip-flop window driven through sequences of
// presses and clock edges, inputs changed between a pulse's rising and
// falling edge and pulses sent twice, each level shown checked after every
// step against this file's own models of the circuits: a clocked RS latch of
// NOR gates, a D latch, the T type's master and slave latches with Q fed
// back, a master-slave pair of clocked RS latches and a master-slave JK
// flip-flop.
//
// A step is a character: '0', '1', '2' press Trigger(0..2); '^' the Timer1
// tick (the rising edge); 'v' the Timer2 tick (the falling edge); '*' a redraw;
// 'd' the window left for another and activated again, then redrawn; 'p' the
// page chosen again from the contents.
#include "flipflopfixture.h"
#include "tests/common/seedrange.h"

#include <QByteArray>
#include <QList>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace tavimo;

namespace flipflop_sequence_test {

using sequentialtest::FlipFlopTest;

// ---- The circuits ---------------------------------------------------------------------------

// A latch of two cross-coupled NOR gates with active-high set and reset
// inputs. Its level is unknown until an input has set or reset it, and again
// after both inputs, held high together, are released together.
struct NorLatch {
    std::optional<bool> q;
    bool forced = false;  // both inputs high: both outputs low

    void drive(bool set, bool reset) {
        if (set && reset) {
            forced = true;
        } else if (set || reset) {
            q = set;
            forced = false;
        } else if (forced) {
            q.reset();
            forced = false;
        }
    }
    // Q and NOT Q as a page shows them: "1", "0" or "?".
    QString shownQ() const { return forced ? QStringLiteral("0") : q ? digit(*q) : QStringLiteral("?"); }
    QString shownNotQ() const { return forced ? QStringLiteral("0") : q ? digit(!*q) : QStringLiteral("?"); }
    static QString digit(bool level) { return level ? QStringLiteral("1") : QStringLiteral("0"); }
};

// What a page shows at one place ("" for nothing).
struct Shown {
    const char* what;
    int x, y;
    QString text;
};
// A pair of complementary outputs, and whether the circuit can show them
// equal at this moment.
struct OutputPair {
    const char* what;
    int qx, qy, notQx, notQy;
    bool mayBeEqual;
};

// What the page does with each step, and what it should then show.
class Circuit {
public:
    virtual ~Circuit() = default;
    virtual void press(int button) = 0;
    virtual void rise() {}
    virtual void fall() {}
    // The page drawn again, the circuit untouched.
    virtual void redrawn() {}
    // The page chosen again: its opening levels, its clock low.
    virtual void chosenAgain() = 0;
    virtual std::vector<Shown> picture() const = 0;
    virtual std::vector<OutputPair> outputs() const = 0;
    // Q of the page's outputs.
    virtual QString q() const = 0;
    virtual bool buttonEnabled(int) const { return true; }

protected:
    static QString bit(bool level) { return NorLatch::digit(level); }
};

// Two AND gates pass S and R to a NOR latch while the clock level is high.
class ClockedRSLatch : public Circuit {
public:
    void press(int button) override {
        bool& level = button == 0 ? m_s : button == 1 ? m_r : m_clock;
        level = !level;
        m_latch.drive(m_s && m_clock, m_r && m_clock);
    }
    bool holds() const { return !(m_s && m_clock) && !(m_r && m_clock); }
    std::vector<Shown> picture() const override {
        // Where the latch holds, the page says it cannot know the level.
        const QString q = holds() ? QStringLiteral("?") : m_latch.shownQ();
        const QString notQ = holds() ? QStringLiteral("?") : m_latch.shownNotQ();
        return {{"S", 50, 195, bit(m_s)},
                {"R", 50, 43, bit(m_r)},
                {"clock", 50, 120, bit(m_clock)},
                {"gated R", 280, 47, bit(m_r && m_clock)},
                {"gated S", 280, 193, bit(m_s && m_clock)},
                {"Q", 445, 60, q},
                {"NOT Q", 445, 182, notQ},
                {"NOT Q fed back", 300, 92, holds() ? QString() : notQ},
                {"Q fed back", 300, 148, holds() ? QString() : q}};
    }
    std::vector<OutputPair> outputs() const override { return {{"Q", 445, 60, 445, 182, m_latch.forced}}; }
    QString q() const override { return holds() ? QStringLiteral("?") : m_latch.shownQ(); }
    void chosenAgain() override { *this = ClockedRSLatch(); }

private:
    bool m_s = true, m_r = false, m_clock = false;
    NorLatch m_latch;
};

// Q takes D while the clock level is high.
class DLatch : public Circuit {
public:
    void press(int button) override {
        bool& level = button == 0 ? m_d : m_clock;
        level = !level;
        if (m_clock) m_q = m_d;
    }
    std::vector<Shown> picture() const override {
        const QString q = m_clock ? bit(*m_q) : QStringLiteral("?");
        const QString notQ = m_clock ? bit(!*m_q) : QStringLiteral("?");
        return {{"D", 40, 55, bit(m_d)},
                {"NOT D", 40, 195, bit(!m_d)},
                {"clock", 80, 75, bit(m_clock)},
                {"upper NAND", 280, 47, bit(!(m_d && m_clock))},
                {"lower NAND", 280, 193, bit(!(!m_d && m_clock))},
                {"Q", 445, 60, q},
                {"NOT Q", 445, 182, notQ}};
    }
    std::vector<OutputPair> outputs() const override { return {{"Q", 445, 60, 445, 182, false}}; }
    QString q() const override { return m_clock ? bit(*m_q) : QStringLiteral("?"); }
    void chosenAgain() override { *this = DLatch(); }

private:
    bool m_d = true, m_clock = false;
    std::optional<bool> m_q;
};

// The T page's circuit as drawn: a master and a slave clocked RS latch. The
// master, clocked by T, has NOT Q fed back to its S input and Q to its R
// input; the slave, clocked by the inverted T, takes the master's outputs.
// "Toggle" only sends the pulse.
class TFlipFlop : public Circuit {
public:
    TFlipFlop() {
        // The page opens with Q at 1, the master holding the same.
        m_master.q = true;
        m_slave.q = true;
    }
    // "Toggle" asks for a pulse and draws nothing: the picture keeps the
    // pulse it shows until the page is drawn again.
    void press(int) override { m_pulseDrawn = m_pulseDrawn && m_t; }
    void rise() override {
        m_t = true;
        settle();
        m_pulseShown = m_pulseDrawn = true;
    }
    void fall() override {
        // A falling tick after the page was chosen again has no pulse to end.
        if (!m_t) return;
        m_t = false;
        settle();
        m_pulseShown = m_pulseDrawn = true;
    }
    void redrawn() override { m_pulseShown = m_pulseDrawn; }
    std::vector<Shown> picture() const override {
        const bool q = *m_slave.q;
        return {{"pulse note", 50, 270, m_pulseShown ? QStringLiteral("Toggle Clock Pulse.") : QString()},
                {"T", 15, 180, bit(m_t)},
                {"master S (NOT Q fed back)", 165, 75, bit(!q)},
                {"master R (Q fed back)", 165, 135, bit(q)},
                {"master Q", 320, 75, m_master.shownQ()},
                {"master NOT Q", 320, 135, m_master.shownNotQ()},
                {"slave's clock", 380, 125, bit(!m_t)},
                {"Q", 545, 75, m_slave.shownQ()},
                {"NOT Q", 545, 135, m_slave.shownNotQ()}};
    }
    std::vector<OutputPair> outputs() const override {
        return {{"master", 320, 75, 320, 135, false}, {"Q", 545, 75, 545, 135, false}};
    }
    QString q() const override { return m_slave.shownQ(); }
    void chosenAgain() override { *this = TFlipFlop(); }

private:
    // Each latch driven by the levels the other now gives, until they rest.
    void settle() {
        for (int i = 0; i < 4; ++i) {
            const bool q = *m_slave.q;
            m_master.drive(m_t && !q, m_t && q);
            const bool master = *m_master.q;
            m_slave.drive(!m_t && master, !m_t && !master);
        }
    }
    bool m_t = false;
    NorLatch m_master, m_slave;
    // The pulse drawn on the picture now, and the one a drawing of the page
    // would show: a pulse under way or just ended, until the next press.
    bool m_pulseShown = false, m_pulseDrawn = false;
};

// A master and a slave latch on one clock. Its page shows the levels with the
// edges of a pulse: the master while the clock is high, master and slave
// after the falling edge until the next press; nothing at rest.
enum class Phase { Rest, High, AfterFall };

class MasterAndSlave : public Circuit {
public:
    // The first two buttons toggle the inputs.
    void press(int button) override {
        if (button == 0) m_a = !m_a;
        if (button == 1) m_b = !m_b;
        settle();
        if (m_phase != Phase::High) m_phase = Phase::Rest;
    }
    void rise() override {
        m_clock = true;
        settle();
        m_phase = Phase::High;
    }
    void fall() override {
        if (!m_clock) return;
        m_clock = false;
        m_qBeforeFall = m_slave.q;
        settle();
        m_fallChangedQ = m_slave.q != m_qBeforeFall;
        m_phase = Phase::AfterFall;
    }
    // The opening levels: the first input at 1, the second at 0, the clock
    // low; nothing shown of the latches.
    void chosenAgain() override {
        m_a = true;
        m_b = false;
        m_clock = false;
        m_phase = Phase::Rest;
        m_qBeforeFall.reset();
        m_fallChangedQ = false;
    }

protected:
    // The latches as the inputs and the clock now drive them.
    virtual void settle() = 0;
    bool m_a = true, m_b = false, m_clock = false;
    NorLatch m_master, m_slave;
    Phase m_phase = Phase::Rest;
    std::optional<bool> m_qBeforeFall;
    bool m_fallChangedQ = false;  // the last falling edge gave Q another level
};

// Two clocked RS latches: the master clocked while the clock is high, the
// slave, fed from the master, while it is low. S and R are the inputs.
class MasterSlavePair : public MasterAndSlave {
public:
    bool buttonEnabled(int button) const override { return button != 2 || m_s != m_r; }
    std::vector<Shown> picture() const override {
        const bool master = m_phase != Phase::Rest;
        const bool slave = m_phase == Phase::AfterFall;
        const char* note = m_s && m_r ? "(1,1 is a disallowed state.)" : !m_s && !m_r ? holdNote() : "";
        const bool pulse = m_phase != Phase::Rest;
        return {{"clock pulse line", 45, 285, pulse ? QStringLiteral("Clock pulse.") : QString()},
                {"inverted clock line", 165, 285, pulse ? QStringLiteral("Inverted clock pulse.") : QString()},
                {"S", 60, 82, bit(m_s)},
                {"R", 60, 140, bit(m_r)},
                {"clock", 60, 113, bit(m_clock)},
                {"inverted clock", 300, 125, bit(!m_clock)},
                {"equal inputs", 120, 230, QString::fromLatin1(note)},
                {"master Q", 250, 75, master ? m_master.shownQ() : QString()},
                {"master NOT Q", 250, 153, master ? m_master.shownNotQ() : QString()},
                {"Q", 490, 92, slave ? m_slave.shownQ() : QString()},
                {"NOT Q", 490, 135, slave ? m_slave.shownNotQ() : QString()}};
    }
    std::vector<OutputPair> outputs() const override {
        return {{"master", 250, 75, 250, 153, m_master.forced}, {"Q", 490, 92, 490, 135, m_slave.forced}};
    }
    QString q() const override { return m_phase == Phase::AfterFall ? m_slave.shownQ() : QString(); }
    // The page opens on latches it knows nothing of.
    void chosenAgain() override {
        MasterAndSlave::chosenAgain();
        m_master = NorLatch();
        m_slave = NorLatch();
    }

private:
    // S = R = 0 leave the latches as they are: a master that caught a level
    // while the clock was high keeps it, and a fall that changes Q has handed
    // Q such a level.
    const char* holdNote() const {
        if (m_phase == Phase::High && m_master.q != m_slave.q) return "(0,0: the master keeps its catch.)";
        if (m_phase == Phase::AfterFall && m_fallChangedQ) return "(0,0: Q took the master's catch.)";
        return "(0,0: the outputs stay as they were.)";
    }
    void settle() override {
        m_master.drive(m_s && m_clock, m_r && m_clock);
        if (m_clock) return;
        // The slave follows the master's outputs while the clock is low; the
        // master, closed, is never forced then.
        if (m_master.q) m_slave.drive(*m_master.q, !*m_master.q);
        else m_slave.q.reset();
    }
    const bool& m_s = m_a;
    const bool& m_r = m_b;
};

// The master-slave JK flip-flop: J with NOT Q sets the master and K with Q
// resets it while the clock is high; the slave takes the master while it is
// low. A window made afresh holds 0 in both.
class JKMasterSlave : public MasterAndSlave {
public:
    JKMasterSlave() {
        m_master.q = false;
        m_slave.q = false;
    }
    std::vector<Shown> picture() const override {
        const bool levels = m_phase != Phase::Rest;
        const bool slave = m_phase == Phase::AfterFall;
        const bool q = *m_slave.q;
        auto when = [](bool shown, const QString& text) { return shown ? text : QString(); };
        // The mode note names what J and K held through a pulse do, unless
        // the master holds a level it caught earlier in the pulse, one the
        // J-K rule does not give for the inputs now present, or the last fall
        // handed such a level to Q.
        const bool keepsCatch = m_phase == Phase::High && *m_master.q != jkRule(q);
        const bool deliveredCatch = m_phase == Phase::AfterFall && q != jkRule(*m_qBeforeFall);
        const char* note = keepsCatch       ? "Gates inhibited: master keeps its catch."
                           : deliveredCatch ? "At the fall Q took the master's catch."
                           : m_j && m_k     ? "Output Toggles."
                           : m_j || m_k     ? "Clocked R-S Flip-flop."
                                            : "No change both AND gates inhibited.";
        const bool toggles = QLatin1String(note) == QLatin1String("Output Toggles.");
        return {{"mode note", 80, 250, QString::fromLatin1(note)},
                {"toggle pointer", 185, 50, toggles ? QStringLiteral("On next clock pulse") : QString()},
                {"trailing edge pointer", 394, 200, toggles ? QStringLiteral("On clock trailing edge.") : QString()},
                {"conditions", 350, 250, QStringLiteral("J - K held while the clock is high.")},
                {"hold line", 350, 265, QStringLiteral("J = 0 : K = 0 No change.")},
                {"toggle line", 350, 280, QStringLiteral("J = 1 : K = 1 Output Toggles.")},
                {"R,S line", 350, 295, QStringLiteral("J = 1 : K = 0 or J = 0 : K = 1 R,S device.")},
                {"catch note 1", 80, 268, QStringLiteral("A 1 the AND gates pass while the clock")},
                {"catch note 2", 80, 283, QStringLiteral("is high is caught by the master: Q takes")},
                {"catch note 3", 80, 298, QStringLiteral("it at the falling edge.")},
                {"J", 15, 85, bit(m_j)},
                {"K", 15, 140, bit(m_k)},
                {"clock", 10, 180, when(levels, bit(m_clock))},
                {"slave's clock", 380, 125, when(levels, bit(!m_clock))},
                {"J AND NOT Q", 165, 75, when(levels, bit(m_j && !q))},
                {"K AND Q", 165, 135, when(levels, bit(m_k && q))},
                {"master Q", 320, 75, when(levels, m_master.shownQ())},
                {"master NOT Q", 320, 135, when(levels, m_master.shownNotQ())},
                {"Q", 545, 75, when(slave, m_slave.shownQ())},
                {"NOT Q", 545, 135, when(slave, m_slave.shownNotQ())}};
    }
    std::vector<OutputPair> outputs() const override {
        return {{"master", 320, 75, 320, 135, false}, {"Q", 545, 75, 545, 135, false}};
    }
    QString q() const override { return m_phase == Phase::AfterFall ? m_slave.shownQ() : QString(); }
    // The latches belong to the window: a clock high when the page is chosen
    // again falls, and the slave takes what the master caught.
    void chosenAgain() override {
        if (m_clock) {
            m_clock = false;
            settle();
        }
        MasterAndSlave::chosenAgain();
    }

    // The subject's J-K rule: from Q = q, J and K held through a pulse give
    // J.NOT q + NOT K.q.
    bool jkRule(bool q) const { return (m_j && !q) || (!m_k && q); }

private:
    void settle() override {
        const bool q = *m_slave.q;
        m_master.drive(m_j && !q && m_clock, m_k && q && m_clock);
        if (!m_clock) m_slave.drive(*m_master.q, !*m_master.q);
    }
    const bool& m_j = m_a;
    const bool& m_k = m_b;
};

std::unique_ptr<Circuit> circuitOf(int sub) {
    switch (sub) {
    case FlipFlop::ClockedRS: return std::make_unique<ClockedRSLatch>();
    case FlipFlop::DType: return std::make_unique<DLatch>();
    case FlipFlop::TType: return std::make_unique<TFlipFlop>();
    case FlipFlop::MasterSlave: return std::make_unique<MasterSlavePair>();
    case FlipFlop::JK: return std::make_unique<JKMasterSlave>();
    default: return nullptr;
    }
}

// ---- Driving a page beside its circuit -------------------------------------------------------

class Sequences : public FlipFlopTest {
protected:
    // Opens the page afresh (a new window: the JK page's master and slave
    // start at 0).
    FlipFlop& openFresh(int sub) {
        FlipFlop& w = openSub(sub);
        EXPECT_EQ(w.MasterState, 0);
        EXPECT_EQ(w.SlaveState, 0);
        return w;
    }
    static void closeWindow(FlipFlop& w) {
        w.unload();
        platform::flushDeletes();
    }

    // One step on the page and the circuit; false when the step cannot be
    // taken (a hidden or disabled button, a timer not running).
    static bool take(FlipFlop& w, Circuit& c, char step) {
        const int sub = SubTopic[Slot];
        switch (step) {
        case '0':
        case '1':
        case '2': {
            const int button = step - '0';
            if (w.Trigger(button).isHidden() || !w.Trigger(button).isEnabled()) return false;
            w.Trigger(button).click();
            c.press(button);
            return true;
        }
        case '^':
            if (!w.Timer1->Enabled()) return false;
            w.Timer1->fire();
            c.rise();
            return true;
        case 'v':
            if (!w.Timer2->Enabled()) return false;
            w.Timer2->fire();
            c.fall();
            return true;
        case '*':
            w.results();
            c.redrawn();
            return true;
        case 'd':
            // Another window activated and this one again: its timers stop,
            // the levels stay.
            w.Form_Deactivate();
            w.Form_Activate();
            w.results();
            c.redrawn();
            return true;
        case 'p':
            if (open(FirstPosition + sub) != &w) return false;
            c.chosenAgain();
            return true;
        default: return false;
        }
    }

    // Every place of the circuit's picture, the buttons it enables, and no
    // pair of outputs shown equal where the circuit cannot make them so.
    static void expectShows(const FlipFlop& w, const Circuit& c, const std::string& steps) {
        SCOPED_TRACE("after \"" + steps + "\"");
        for (const Shown& s : c.picture()) EXPECT_EQ(at(w, s.x, s.y), s.text) << s.what;
        for (int button = 0; button < 3; ++button) {
            if (w.Trigger(button).isHidden()) continue;
            EXPECT_EQ(w.Trigger(button).isEnabled(), c.buttonEnabled(button)) << "Trigger(" << button << ")";
        }
        for (const OutputPair& p : c.outputs()) {
            const QString q = at(w, p.qx, p.qy), notQ = at(w, p.notQx, p.notQy);
            const bool level = q == QLatin1String("0") || q == QLatin1String("1");
            if (!level || q != notQ) continue;
            EXPECT_TRUE(p.mayBeEqual) << p.what << " and its inverse both show " << q.toStdString();
        }
    }
};

// ---- Named sequences -------------------------------------------------------------------------------

struct SequenceCase {
    const char* name;
    int sub;
    const char* steps;
    const char* q;  // Q shown at the end, worked by hand: "1", "0", "?" or "" (none)
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class NamedSequence : public Sequences, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(NamedSequence, ShowsWhatTheCircuitHoldsAfterEveryStep) {
    const SequenceCase& c = GetParam();
    FlipFlop& w = openFresh(c.sub);
    const auto circuit = circuitOf(c.sub);
    ASSERT_TRUE(circuit);
    expectShows(w, *circuit, "");
    std::string taken;
    for (const char* step = c.steps; *step; ++step) {
        ASSERT_TRUE(take(w, *circuit, *step)) << "step " << *step << " after \"" << taken << "\"";
        taken += *step;
        expectShows(w, *circuit, taken);
    }
    EXPECT_EQ(circuit->q(), QString::fromLatin1(c.q)) << "the model against the hand-worked Q";
    EXPECT_TRUE(idle(w)) << "every pulse has ended";
}

// Opening levels: clocked RS S 1 R 0 clock 0; D type D 1 clock 0; T type T 0, Q 1;
// master-slave S 1 R 0; JK J 1 K 0 with master and slave at 0.
const SequenceCase SequenceCases[] = {
    // A latch follows its inputs for as long as its clock level is high.
    {"ClockedRSResetWhileTheClockIsHigh", FlipFlop::ClockedRS, "201", "0"},
    {"ClockedRSInputsChangedWhileTheClockIsLow", FlipFlop::ClockedRS, "01", "?"},
    {"ClockedRSBothHighForcesBothLow", FlipFlop::ClockedRS, "21", "0"},
    {"ClockedRSBothHighReleasedByTheClock", FlipFlop::ClockedRS, "212", "?"},
    {"ClockedRSBothHighReleasedOneByOne", FlipFlop::ClockedRS, "210", "0"},
    {"DTypeFollowsDWhileTheClockIsHigh", FlipFlop::DType, "10", "0"},
    {"DTypeHoldsWhileTheClockIsLow", FlipFlop::DType, "101", "?"},
    // The T type toggles once per pulse, at its falling edge.
    {"TOnePulse", FlipFlop::TType, "0^v", "0"},
    {"TRedrawnBeforeAndDuringThePulse", FlipFlop::TType, "0*^*v*", "0"},
    {"TPressedAgainWhileHighFallingEdgeFirst", FlipFlop::TType, "0^0v", "0"},
    {"TPressedAgainWhileHighRisingTickFirst", FlipFlop::TType, "0^0^v", "0"},
    {"TTwoPulses", FlipFlop::TType, "0^v0^v", "1"},
    // The master holds what it took while the clock was high.
    {"MasterSlaveResetThenBothLowBeforeTheFall", FlipFlop::MasterSlave, "012^1v", "0"},
    {"MasterSlaveSetThenBothLowBeforeTheFall", FlipFlop::MasterSlave, "2^0v", "1"},
    {"MasterSlaveResetWhileTheClockIsHigh", FlipFlop::MasterSlave, "2^01v", "0"},
    {"MasterSlaveBothHighAtTheFall", FlipFlop::MasterSlave, "2^1v", "?"},
    {"MasterSlaveBothHighReleasedOneByOne", FlipFlop::MasterSlave, "2^10v", "0"},
    {"MasterSlaveEqualInputsBeforeTheRisingEdge", FlipFlop::MasterSlave, "20^v", "?"},
    {"MasterSlaveHoldAfterAPulseKeepsQ", FlipFlop::MasterSlave, "2^v012^1v", "0"},
    {"MasterSlaveClockPressedAgainWhileHigh", FlipFlop::MasterSlave, "2^2^v", "1"},
    {"MasterSlaveClockPressedAgainFallingEdgeFirst", FlipFlop::MasterSlave, "2^012v^v", "0"},
    {"MasterSlaveRedrawnWhileHigh", FlipFlop::MasterSlave, "2^*01*v*", "0"},
    // The JK master is a latch while the clock is high; Q holds still.
    {"JKJRaisedWhileTheClockIsHigh", FlipFlop::JK, "02^0v", "1"},
    {"JKKRaisedWhileTheClockIsHigh", FlipFlop::JK, "2^v02^1v", "0"},
    {"JKToggleThenBothLowWhileHigh", FlipFlop::JK, "12^01v", "1"},
    {"JKToggleClockPressedAgainWhileHigh", FlipFlop::JK, "12^2^v", "1"},
    {"JKToggleClockPressedAgainFallingEdgeFirst", FlipFlop::JK, "12^2v^v", "0"},
    {"JKRedrawnWhileHigh", FlipFlop::JK, "12^*0*v*", "1"},
    // A 1 seen while the clock is high is caught by the master, though J and
    // K are both 0 at both edges.
    {"JKOneOnJCaughtWhileTheClockIsHigh", FlipFlop::JK, "02^00v", "1"},
    {"JKOneOnKCaughtWhileTheClockIsHigh", FlipFlop::JK, "2^v02^11v", "0"},
    {"JKOneOnJNotCaughtWhileQIsOne", FlipFlop::JK, "2^v02^00v", "1"},
    // A reset caught while the clock is high, then J = 1, K = 0 at the fall:
    // the gates are inhibited (Q is 1), so the fall hands Q the caught 0.
    {"JKResetCaughtAgainstASetAtTheFall", FlipFlop::JK, "2^v2^11v", "0"},
    // Q at 0, then a set caught while the clock is high and S, R both 0 at
    // the fall, which hands Q the caught 1.
    {"MasterSlaveSetCaughtThenBothLowAtTheFall", FlipFlop::MasterSlave, "012^v2^010v", "1"},
    // Leaving the window in the middle of a pulse stops its timers with the
    // clock still high: the page shows it so, the masters still take their
    // inputs, and the next Clock ends the pulse.
    {"TWindowLeftWhileTIsHigh", FlipFlop::TType, "0^d0^v", "0"},
    {"MasterSlaveWindowLeftWhileTheClockIsHigh", FlipFlop::MasterSlave, "2^d012^v", "0"},
    {"MasterSlaveBothHighHeldThroughALeftWindow", FlipFlop::MasterSlave, "2^1d02^v", "0"},
    {"JKCatchKeptThroughALeftWindow", FlipFlop::JK, "2^d02^v", "1"},
    {"JKWindowLeftAfterTheFall", FlipFlop::JK, "2^vd02^v", "1"},
    // Choosing the page again ends a pulse with its clock: the JK slave, whose
    // latches belong to the window, takes the master's catch, and a later
    // pulse with J and K low keeps it.
    {"JKCatchDeliveredByChoosingThePageAgain", FlipFlop::JK, "2^pv02^v", "1"},
    {"JKCatchThenPageChosenBeforeTheFall", FlipFlop::JK, "12^0p02^v", "1"},
    {"JKPageChosenBeforeTheRisingEdge", FlipFlop::JK, "12p^v", "1"},
    {"MasterSlavePageChosenWhileTheClockIsHigh", FlipFlop::MasterSlave, "012^pv2^0v", "1"},
    {"TPageChosenWhileTIsHigh", FlipFlop::TType, "0^pv0^v", "0"},
};

INSTANTIATE_TEST_SUITE_P(Pages, NamedSequence, ::testing::ValuesIn(SequenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Random sequences -----------------------------------------------------------------------------

struct RandomCase {
    const char* name;
    int sub;
};

void PrintTo(const RandomCase& c, std::ostream* os) { *os << c.name; }

class RandomSequence : public Sequences, public ::testing::WithParamInterface<RandomCase> {};

// Any press, tick or redraw the page allows, in any order: what it shows
// after each step is what the circuit holds.
TEST_P(RandomSequence, ShowsOnlyWhatTheCircuitCanHold) {
    const RandomCase& c = GetParam();
    // FLIPFLOP_SEEDS=FIRST:COUNT runs another range.
    const seedrange::Range seeds = seedrange::fromEnvironment("FLIPFLOP_SEEDS", {0, 25});
    const std::string choices = "012^v*dp";
    for (unsigned seed = seeds.first; seed < seeds.first + seeds.count; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << " (FLIPFLOP_SEEDS=" << seed << ":1)");
        std::mt19937 random(seed * 7919u + static_cast<unsigned>(c.sub));
        FlipFlop& w = openFresh(c.sub);
        const auto circuit = circuitOf(c.sub);
        ASSERT_TRUE(circuit);
        std::string taken;
        while (taken.size() < 40) {
            const char step = choices[random() % choices.size()];
            if (!take(w, *circuit, step)) continue;
            taken += step;
            expectShows(w, *circuit, taken);
            if (HasFailure()) break;
        }
        closeWindow(w);
        if (HasFailure()) break;
    }
}

const RandomCase RandomCases[] = {
    {"ClockedRS", FlipFlop::ClockedRS}, {"DType", FlipFlop::DType}, {"TType", FlipFlop::TType},
    {"MasterSlave", FlipFlop::MasterSlave}, {"JK", FlipFlop::JK},
};

INSTANTIATE_TEST_SUITE_P(Pages, RandomSequence, ::testing::ValuesIn(RandomCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace flipflop_sequence_test
