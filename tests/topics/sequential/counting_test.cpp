// The counting window as the contents tree opens it: each page's caption,
// buttons and notes, the latch pages' levels checked against their circuits,
// and the counters pressed through their counts as a student would. A
// repaint (resize, scale, print, copy) shows a counter as it stands; only the
// page's button and a choice of the page step it.
#include "sequencefixture.h"
#include "tests/common/testsupport.h"
#include "tests/topics/logic/logicfixture.h"
#include "tests/topics/microhardware/redrawroutes.h"

#include "shell/shellstate.h"
#include "shell/theory.h"
#include "topics/sequential/counting.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

using namespace tavimo;

namespace counting_test {

class CountingTest : public logictest::LogicTest {
protected:
    static constexpr int FirstPosition = 161;
    static constexpr int Slot = 83;

    Counting& openSub(int subTopic) {
        TopicWindow* w = open(FirstPosition + subTopic);
        EXPECT_NE(w, nullptr);
        auto* counting = qobject_cast<Counting*>(w);
        EXPECT_NE(counting, nullptr);
        return *counting;
    }

    // What shows at page point (x, y): the page draws with x offset 0 and
    // the window's y scale 1.25.
    static QString at(const Counting& w, int x, int y) { return sequentialtest::countingAt(*w.Picture1, x, y); }
    static bool shows(const Counting& w, const QString& text) { return drew(*w.Picture1, text); }
    static QString bit(bool level) { return level ? QStringLiteral("1") : QStringLiteral("0"); }

    // The 4-bit counter's bit cells, most significant first.
    static QString counterOutputs(const Counting& w) {
        return at(w, 594, 95) + at(w, 464, 95) + at(w, 334, 95) + at(w, 204, 95);
    }
    static QString counterLabel(const Counting& w) {
        for (const QString& t : texts(*w.Picture1))
            if (t.startsWith(QStringLiteral("Clock Pulse."))) return t;
        return {};
    }
    // The divide-by-four counter's Q1, NOT Q1, Q2, NOT Q2.
    static QString dividerRow(const Counting& w) {
        return at(w, 300, 105) + at(w, 300, 165) + at(w, 535, 105) + at(w, 535, 165);
    }
    static QString dividerLabel(const Counting& w) { return at(w, 85, 60); }
};

// ---- Each page as the contents tree opens it -------------------------------------------------

struct PageCase {
    const char* name;
    int sub;
    const char* title;
    const char* trigger0;
    const char* trigger1;  // nullptr: hidden
    int notes;
};

class CountingPage : public CountingTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(CountingPage, OpensWithItsCaptionButtonsToolbarAndNotes) {
    const PageCase& c = GetParam();
    Counting& w = openSub(c.sub);
    const QString caption = QStringLiteral("COUNTING:   ") + QString::fromLatin1(c.title);
    EXPECT_EQ(SubTopic[Slot], c.sub);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(w.SSPanel1->Caption(), caption);
    EXPECT_EQ(w.SelectButtonCount(), 0);
    EXPECT_FALSE(w.Trigger(0).isHidden());
    EXPECT_EQ(w.Trigger(0).text(), QString::fromLatin1(c.trigger0));
    EXPECT_EQ(w.Trigger(1).isHidden(), c.trigger1 == nullptr);
    if (c.trigger1) {
        EXPECT_EQ(w.Trigger(1).text(), QString::fromLatin1(c.trigger1));
    }
    EXPECT_TRUE(w.Trigger(2).isHidden());
    EXPECT_EQ(w.Timer1, nullptr);
    EXPECT_EQ(ToolbarMask[Slot], 7);
    EXPECT_EQ(CalcEnabled, 0);
    EXPECT_EQ(GraphEnabled, 0);
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_FLOAT_EQ(DrawYScale, 1.25f);
    EXPECT_EQ(w.MainSwitch, QStringLiteral("1"));

    // Every press leaves the drawing values as they were.
    w.Trigger(0).click();
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_FLOAT_EQ(DrawYScale, 1.25f);

    TheoryText4 = QStringLiteral("left over");
    w.TheoryButton();
    const QString texts[] = {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i].isEmpty(), i >= c.notes) << i;
    ASSERT_TRUE(platform::isLoaded<Theory>());
    EXPECT_EQ(testing_support::loadedWindow<Theory>().Caption(), caption);
}

const PageCase PageCases[] = {
    {"Bistable", 0, "Bistable or Flip Flop.", "Reset S1", nullptr, 4},
    {"ClockedRS", 1, "Clocked R,S Flip Flop.", "Reset S1", "Clock", 3},
    {"DataLatch", 2, "D Type Data Latch.", "Data Line Low", "Clock", 3},
    {"DivideByTwo", 3, "Divide-by-Two Counter.", "Release Clock", nullptr, 3},
    {"DivideByFour", 4, "Divide-by-Four Counter.", "Clock Pulse", nullptr, 4},
    {"FourBitCounter", 5, "4-Bit Binary Counter.", "Clock", nullptr, 2},
};

INSTANTIATE_TEST_SUITE_P(Pages, CountingPage, ::testing::ValuesIn(PageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountingTest, TheDivisionSignIsTheRealOne) {
    Counting& w = openSub(3);
    EXPECT_TRUE(shows(w, QStringLiteral("Clock \u00F7 2")));
    openSub(5);
    for (const char* n : {" 2)", " 4)", " 8)", " 16)"})
        EXPECT_TRUE(shows(w, QStringLiteral("( \u00F7") + QString::fromLatin1(n))) << n;
}

// ---- The fields live as long as the window ---------------------------------------------------

TEST_F(CountingTest, AChoiceOfPageResetsOnlyTheMainSwitch) {
    Counting& w = openSub(2);
    w.Trigger(1).click();  // the clock held
    w.Trigger(0).click();  // the data line low: the latch takes 0
    ASSERT_EQ(w.LatchState, QStringLiteral("0"));
    openSub(3);
    const std::int16_t divider = w.DivideByTwoState;
    openSub(0);
    EXPECT_EQ(w.MainSwitch, QStringLiteral("1"));
    EXPECT_EQ(w.ClockSwitch, QStringLiteral("1"));
    EXPECT_EQ(w.DivideByTwoState, divider);
    // Back on the latch with the clock still held: the data line is high again.
    openSub(2);
    EXPECT_EQ(w.LatchState, QStringLiteral("1"));
    EXPECT_EQ(at(w, 530, 98), "1");
}

TEST_F(CountingTest, APressTogglesOneStringFieldAndRedraws) {
    Counting& w = openSub(1);
    EXPECT_EQ(w.ClockSwitch, QString()) << "never pressed";
    w.Trigger(1).click();
    EXPECT_EQ(w.ClockSwitch, QStringLiteral("1")) << "an empty field toggles to 1";
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Release Clock"));
    w.MainSwitch = QStringLiteral("x");
    w.Trigger(0).click();
    EXPECT_EQ(w.MainSwitch, QStringLiteral("1")) << "anything but 1 toggles to 1";
    w.Trigger(0).click();
    EXPECT_EQ(w.MainSwitch, QStringLiteral("0"));
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Set S1"));
    EXPECT_EQ(w.ClockSwitch, QStringLiteral("1"));
}

// ---- The latch pages against their circuits ----------------------------------------------------

bool nor(bool a, bool b) { return !(a || b); }

// Settles the NOR latch: the upper gate takes its input and NOT Q and gives
// Q, the lower gate takes its input and Q and gives NOT Q.
std::pair<bool, bool> settleNor(bool upperInput, bool lowerInput) {
    bool q = false, notQ = false;
    for (int i = 0; i < 8; ++i) {
        q = nor(upperInput, notQ);
        notQ = nor(lowerInput, q);
    }
    return {q, notQ};
}

TEST_F(CountingTest, TheBistableShowsTheLevelsOfItsGatesForBothSwitchPositions) {
    Counting& w = openSub(0);
    for (bool s : {true, false}) {
        if (w.MainSwitch != bit(s)) w.Trigger(0).click();
        // S1 grounds one NOR input; the pull-up lifts the other.
        const bool upperInput = !s;
        const bool lowerInput = s;
        const auto [q, notQ] = settleNor(upperInput, lowerInput);
        SCOPED_TRACE(s ? "S1 up" : "S1 down");
        EXPECT_EQ(at(w, 270, 75), bit(upperInput));
        EXPECT_EQ(at(w, 270, 198), bit(lowerInput));
        EXPECT_EQ(at(w, 510, 85), bit(q));
        EXPECT_EQ(at(w, 510, 207), bit(notQ));
        EXPECT_EQ(at(w, 320, 117), bit(notQ));
        EXPECT_EQ(at(w, 320, 173), bit(q));
        EXPECT_EQ(w.Trigger(0).text(), s ? QStringLiteral("Reset S1") : QStringLiteral("Set S1"));
    }
}

TEST_F(CountingTest, TheClockedRSShowsItsGatesForEverySwitchAndClock) {
    Counting& w = openSub(1);
    for (bool clock : {false, true}) {
        for (bool s : {true, false}) {
            if (w.ClockSwitch != bit(clock) && !(w.ClockSwitch.isEmpty() && !clock)) w.Trigger(1).click();
            if (w.MainSwitch != bit(s)) w.Trigger(0).click();
            SCOPED_TRACE(std::string(clock ? "clock high, " : "clock low, ") + (s ? "S1 up" : "S1 down"));
            const bool upperData = !s, lowerData = s;
            EXPECT_EQ(at(w, 170, 70), bit(upperData));
            EXPECT_EQ(at(w, 180, 250), bit(lowerData));
            EXPECT_EQ(at(w, 120, 140), bit(clock));
            const bool upperAnd = upperData && clock, lowerAnd = lowerData && clock;
            EXPECT_EQ(at(w, 345, 85), bit(upperAnd));
            EXPECT_EQ(at(w, 345, clock ? 231 : 233), bit(lowerAnd));
            if (clock) {
                const auto [q, notQ] = settleNor(upperAnd, lowerAnd);
                EXPECT_EQ(at(w, 510, q ? 100 : 95), bit(q));
                EXPECT_EQ(at(w, 510, 220), bit(notQ));
                EXPECT_EQ(at(w, 365, 130), bit(notQ));
                EXPECT_EQ(at(w, 365, 186), bit(q));
            } else {
                EXPECT_EQ(at(w, 510, 95), "?");
                EXPECT_EQ(at(w, 510, 220), "?");
                EXPECT_EQ(at(w, 365, 130), "");
            }
        }
    }
}

TEST_F(CountingTest, TheDataLatchFollowsTheDataLineOnlyWhileClocked) {
    Counting& w = openSub(2);
    EXPECT_EQ(at(w, 530, 98), "?") << "no level taken yet";
    EXPECT_EQ(at(w, 180, 140), "0");
    // Every setting of the data line and the clock, from each latched level.
    struct Step {
        int button;
        const char* q;
    };
    const Step steps[] = {{0, "?"}, {1, "0"}, {0, "1"}, {1, "1"}, {0, "1"}, {0, "1"}, {1, "1"}, {0, "0"}};
    for (const Step& s : steps) {
        w.Trigger(s.button).click();
        SCOPED_TRACE("data " + w.MainSwitch.toStdString() + " clock " + w.ClockSwitch.toStdString());
        EXPECT_EQ(at(w, 280, 130), bit(w.MainSwitch == QLatin1String("1")));
        EXPECT_EQ(at(w, 180, 140), bit(w.ClockSwitch == QLatin1String("1")));
        EXPECT_EQ(at(w, 530, 98), QString::fromLatin1(s.q));
        EXPECT_EQ(w.Trigger(1).text(), w.ClockSwitch == QLatin1String("1") ? QStringLiteral("Release Clock")
                                                                           : QStringLiteral("Clock"));
    }
}

// A switch the notes name by its label is one the page draws.
TEST_F(CountingTest, TheNotesNameOnlySwitchesThePageDraws) {
    for (int sub = 0; sub < Counting::SubTopicCount; ++sub) {
        Counting& w = openSub(sub);
        w.TheoryButton();
        const QString notes = TheoryText1 + u' ' + TheoryText2 + u' ' + TheoryText3 + u' ' + TheoryText4;
        const auto drawn = testing_support::textsOf(*w.Picture1);
        QRegularExpressionMatchIterator names = QRegularExpression(QStringLiteral(R"(\bS\d\b)")).globalMatch(notes);
        while (names.hasNext()) {
            const QString name = names.next().captured();
            const bool onPage = std::any_of(drawn.begin(), drawn.end(), [&](const QString& t) {
                return t == name || t == name + u'.';
            });
            EXPECT_TRUE(onPage) << Counting::pageTitle(sub).toStdString() << " names " << name.toStdString();
        }
    }
}

TEST_F(CountingTest, DataLineLowWhileClockedShowsQ0AndAfterReleaseQHolds) {
    Counting& w = openSub(2);
    w.Trigger(1).click();  // "Clock"
    w.Trigger(0).click();  // "Data Line Low"
    EXPECT_EQ(at(w, 530, 98), "0");
    w.Trigger(1).click();  // "Clock" again: released
    ASSERT_EQ(w.ClockSwitch, QStringLiteral("0"));
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Data Line High"));
    w.Trigger(0).click();  // "Data Line High"
    EXPECT_EQ(at(w, 530, 98), "0");
}

// ---- The counters ---------------------------------------------------------------------------------

TEST_F(CountingTest, TheDivideByTwoStepsOnEachClockPulseOnly) {
    Counting& w = openSub(3);
    EXPECT_EQ(at(w, 460, 105), "1") << "Q0";
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Release Clock"));
    w.Trigger(0).click();  // "Release Clock"
    EXPECT_EQ(at(w, 460, 105), "1");
    EXPECT_EQ(at(w, 220, 115), "0");
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Clock Pulse"));
    w.Trigger(0).click();  // "Clock Pulse"
    EXPECT_EQ(at(w, 460, 105), "0");
    EXPECT_EQ(at(w, 460, 165), "1");
    EXPECT_EQ(at(w, 270, 165), "1") << "D is NOT Q";
}

TEST_F(CountingTest, TheDivideByFourPrintsEachPulseWithItsRowOfTheTable) {
    Counting& w = openSub(4);
    EXPECT_EQ(dividerLabel(w), "");
    EXPECT_EQ(dividerRow(w), "0101") << "both stages set";
    const char* rows[] = {"1001", "0110", "1010", "0101"};
    for (int n = 1; n <= 15; ++n) {
        w.Trigger(0).click();
        SCOPED_TRACE(n);
        EXPECT_EQ(dividerLabel(w), QStringLiteral("Clock Pulse.   %1").arg(n));
        EXPECT_EQ(dividerRow(w), QString::fromLatin1(rows[(n - 1) % 4]));
    }
    w.Trigger(0).click();
    EXPECT_EQ(dividerLabel(w), "") << "the count wraps";
    w.Trigger(0).click();
    EXPECT_EQ(dividerLabel(w), QStringLiteral("Clock Pulse.   1"));
}

TEST_F(CountingTest, TheCounterShowsSixteenOverFifteenThenWrapsToZero) {
    Counting& w = openSub(5);
    EXPECT_EQ(counterLabel(w), QStringLiteral("Clock Pulse.1"));
    EXPECT_EQ(counterOutputs(w), "0000");
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Clock"));
    w.Trigger(0).click();  // "Clock": the falling edge
    EXPECT_EQ(counterOutputs(w), "0001");
    EXPECT_EQ(w.CounterBit1, -1);
    // On to 15 on the outputs with the clock low.
    for (int n = 2; n <= 15; ++n) {
        w.Trigger(0).click();  // "Release Clock"
        w.Trigger(0).click();  // "Clock"
    }
    ASSERT_EQ(counterOutputs(w), "1111");
    ASSERT_EQ(w.MainSwitch, QStringLiteral("0"));
    ASSERT_EQ(w.Trigger(0).text(), QStringLiteral("Release Clock"));
    w.Trigger(0).click();
    EXPECT_EQ(counterLabel(w), QStringLiteral("Clock Pulse.16"));
    EXPECT_EQ(counterOutputs(w), "1111");
    w.Trigger(0).click();  // "Clock"
    EXPECT_EQ(counterLabel(w), QStringLiteral("Clock Pulse.0"));
    EXPECT_EQ(counterOutputs(w), "0000");
}

// ---- The counters count as their circuits are wired ----------------------------------------------

// The black wires of a page as a graph: two wires join where an end of one
// lies on the other (wires that merely cross do not join).
class Wiring {
public:
    explicit Wiring(const platform::PictureBox& box) {
        for (const platform::DrawItem& d : box.drawn())
            if (d.kind == platform::DrawItem::Kind::Line && d.colour == platform::qbColor(0))
                m_wires.push_back({d.p1, d.p2});
        m_root.resize(m_wires.size());
        for (size_t i = 0; i < m_root.size(); ++i) m_root[i] = i;
        for (size_t i = 0; i < m_wires.size(); ++i)
            for (size_t j = i + 1; j < m_wires.size(); ++j)
                if (endOn(m_wires[i], m_wires[j]) || endOn(m_wires[j], m_wires[i])) m_root[find(i)] = find(j);
    }
    // Whether page points a and b (before the y scale of 1.25) lie on one net;
    // false when either lies on no wire.
    bool joined(QPointF a, QPointF b) const {
        for (size_t i = 0; i < m_wires.size(); ++i)
            for (size_t j = 0; j < m_wires.size(); ++j)
                if (on(scaled(a), m_wires[i]) && on(scaled(b), m_wires[j]) && find(i) == find(j)) return true;
        return false;
    }

private:
    using Wire = std::pair<QPointF, QPointF>;
    static QPointF scaled(QPointF p) { return {p.x(), p.y() * 1.25}; }
    static bool on(QPointF p, const Wire& w) {
        const QPointF d = w.second - w.first;
        const double length2 = QPointF::dotProduct(d, d);
        const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - w.first, d) / length2, 0.0, 1.0);
        const QPointF nearest = w.first + t * d;
        return std::hypot(p.x() - nearest.x(), p.y() - nearest.y()) < 0.75;
    }
    static bool endOn(const Wire& a, const Wire& b) { return on(a.first, b) || on(a.second, b); }
    size_t find(size_t i) const {
        while (m_root[i] != i) i = m_root[i];
        return i;
    }
    std::vector<Wire> m_wires;
    std::vector<size_t> m_root;
};

// A ripple counter of toggling stages. Stage 0 is clocked by the clock
// input; stage n + 1 by Q of stage n, or by its NOT Q.
struct RippleCounter {
    bool q[4] = {};
    bool clockedByNotQ[3] = {};
    bool fallingEdge = true;  // the edge every stage takes

    bool feed(int n) const { return clockedByNotQ[n] ? !q[n] : q[n]; }
    void edgeAt(int stage, bool rising) {
        if (stage > 3 || rising == fallingEdge) return;
        const bool before = stage < 3 && feed(stage);
        q[stage] = !q[stage];
        if (stage < 3 && before != feed(stage)) edgeAt(stage + 1, !before);
    }
    QString outputs() const {  // most significant first, as the bit cells read
        QString s;
        for (int n = 3; n >= 0; --n) s += q[n] ? u'1' : u'0';
        return s;
    }
};

// Whether the last drawing of an LED's label is in the lit colour.
bool lit(const platform::PictureBox& box, const QString& led) {
    bool on = false;
    for (const platform::DrawItem* t : box.drawnTexts())
        if (t->text == led) on = t->colour == platform::qbColor(12);
    return on;
}

TEST_F(CountingTest, TheFourBitCounterCountsAsItsDrawnChainCounts) {
    Counting& w = openSub(5);
    const platform::PictureBox& pic = *w.Picture1;
    constexpr int StageX[4] = {140, 270, 400, 530};

    // Read the circuit off the page: every stage's NOT Q feeds its D (a
    // toggle), and the lead into each next stage's clock comes from Q or NOT Q.
    const Wiring wiring(pic);
    RippleCounter chain;
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(wiring.joined({StageX[n] - 20.0, 170}, {StageX[n] + 55.0, 170})) << "NOT Q to D";
    }
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const QPointF clock(StageX[n + 1] - 45.0, 145);
        const bool fromQ = wiring.joined(clock, {StageX[n] + 55.0, 125});
        const bool fromNotQ = wiring.joined(clock, {StageX[n] + 55.0, 170});
        ASSERT_NE(fromQ, fromNotQ) << "one output of the stage clocks the next";
        chain.clockedByNotQ[n] = fromNotQ;
    }

    // Work the clock button through twenty pulses, past the wrap at 16: the
    // outputs change at each falling edge (the inverting circles).
    ASSERT_EQ(counterOutputs(w), chain.outputs());
    for (int press = 1; press <= 40; ++press) {
        SCOPED_TRACE(press);
        w.Trigger(0).click();
        chain.edgeAt(0, w.MainSwitch == QStringLiteral("1"));
        EXPECT_EQ(counterOutputs(w), chain.outputs());
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(lit(pic, QStringLiteral("LED%1").arg(n + 1)), chain.q[n]) << "LED" << n + 1 << " is on Q";
    }
    // Twenty falling edges leave the count at 20 - 16 = 4, counted upwards.
    EXPECT_EQ(counterOutputs(w), QStringLiteral("0100"));
}

TEST_F(CountingTest, TheDivideByFourNotesSayWhatItsOutputsDo) {
    Counting& w = openSub(4);
    const platform::PictureBox& pic = *w.Picture1;
    // Two rising-edge toggles, NOT Q1 clocking stage 2; the first drawing
    // shows both Q at 0.
    RippleCounter chain;
    chain.fallingEdge = false;
    chain.clockedByNotQ[0] = true;
    ASSERT_EQ(dividerRow(w), QStringLiteral("0101"));
    QString before = dividerRow(w);
    for (int pulse = 1; pulse <= 12; ++pulse) {
        SCOPED_TRACE(pulse);
        w.Trigger(0).click();
        chain.edgeAt(0, true);
        const QString row = dividerRow(w);
        EXPECT_EQ(row, bit(chain.q[0]) + bit(!chain.q[0]) + bit(chain.q[1]) + bit(!chain.q[1]));
        EXPECT_EQ((chain.q[1] ? 2 : 0) + (chain.q[0] ? 1 : 0), pulse % 4) << "Q2 Q1 count in binary";
        // Q1 changes on every pulse, Q2 on every second one.
        EXPECT_NE(row[0], before[0]);
        EXPECT_EQ(row[2] != before[2], pulse % 2 == 0);
        // The LEDs hang on NOT Q: lit while Q is 0.
        EXPECT_EQ(lit(pic, QStringLiteral("LED1")), !chain.q[0]);
        EXPECT_EQ(lit(pic, QStringLiteral("LED2")), !chain.q[1]);
        before = row;
    }
    w.TheoryButton();
    const QString notes = TheoryText1 + u' ' + TheoryText2 + u' ' + TheoryText3 + u' ' + TheoryText4;
    EXPECT_TRUE(notes.contains(QStringLiteral("Q1 changes on every clock pulse and Q2 on every second pulse"))) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("complement of the count"))) << notes.toStdString();
    EXPECT_FALSE(notes.contains(QStringLiteral("every fourth"))) << notes.toStdString();
}

TEST_F(CountingTest, TheFourBitCounterNotesSayHowItsChainCounts) {
    Counting& w = openSub(5);
    w.TheoryButton();
    EXPECT_TRUE(TheoryText2.contains(QStringLiteral("The Q output of each stage clocks the next stage"))) << TheoryText2.toStdString();
    EXPECT_TRUE(TheoryText2.contains(QStringLiteral("the count goes up"))) << TheoryText2.toStdString();
}

// ---- Opening counts once ----------------------------------------------------------------------------

TEST_F(CountingTest, OpeningTheCounterOnANewWindowCountsOnce) {
    Counting& w = openSub(5);
    EXPECT_EQ(counterLabel(w), QStringLiteral("Clock Pulse.1"));
    // Closed on that page and opened there again: a new window, one step.
    w.unload();
    platform::flushDeletes();
    Counting& again = openSub(5);
    EXPECT_EQ(again.BinaryCount, 1);
    EXPECT_EQ(counterLabel(again), QStringLiteral("Clock Pulse.1"));
    // A window first loaded on another page: its load draws that page, the
    // choice of the counter counts once.
    again.unload();
    platform::flushDeletes();
    SubTopic[Slot] = 3;
    Counting& third = openSub(5);
    EXPECT_EQ(counterLabel(third), QStringLiteral("Clock Pulse.1"));
    EXPECT_EQ(third.DivideByTwoState, 1) << "the load drew the divider without a step";
}

// The divide-by-four page shows no clock: every choice of it is a pulse. The
// divide-by-two and the 4-bit counter pages open with their clock high, and
// step only where that clock rises: not when chosen again with it standing
// high, but when chosen after it was released.
TEST_F(CountingTest, ChoosingACountingPageAgainStepsItOnlyWhereItsClockRises) {
    Counting& w = openSub(4);
    openSub(4);
    EXPECT_EQ(dividerLabel(w), QStringLiteral("Clock Pulse.   1"));
    openSub(5);
    openSub(5);
    EXPECT_EQ(counterLabel(w), QStringLiteral("Clock Pulse.1")) << "the clock stood high";
    EXPECT_EQ(counterOutputs(w), "0000");
    w.Trigger(0).click();  // "Clock": the falling edge
    EXPECT_EQ(counterOutputs(w), "0001");
    openSub(5);
    EXPECT_EQ(counterLabel(w), QStringLiteral("Clock Pulse.2")) << "the clock rose";
    w.Trigger(0).click();
    EXPECT_EQ(counterOutputs(w), "0010") << "one falling edge, one count";
    openSub(3);
    EXPECT_EQ(at(w, 460, 105), "1");
    openSub(3);
    EXPECT_EQ(at(w, 460, 105), "1") << "the clock stood high";
    w.Trigger(0).click();  // "Release Clock"
    EXPECT_EQ(at(w, 460, 105), "1");
    openSub(3);
    EXPECT_EQ(at(w, 460, 105), "0") << "the clock rose";
}

// ---- A repaint never counts -----------------------------------------------------------------------

using CountFields = std::tuple<std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                               std::int16_t, std::int16_t, std::int16_t, QString>;

struct RepaintCase {
    const char* name;
    int sub;
    int presses;  // of Trigger(0) before the repaint
};

class CountingRepaint : public CountingTest,
                        public ::testing::WithParamInterface<std::tuple<RepaintCase, redrawtest::Route>> {};

TEST_P(CountingRepaint, ShowsThePageAsItStandsAndChangesNoField) {
    const auto& [c, route] = GetParam();
    Counting& w = openSub(c.sub);
    for (int i = 0; i < c.presses; ++i) w.Trigger(0).click();
    auto fields = [&w] {
        return CountFields{w.DivideByTwoState, w.DividerPulseCount, w.DividerStage1, w.DividerStage2, w.BinaryCount,
                           w.CounterBit1,      w.CounterBit2,       w.CounterBit3,   w.CounterBit4,   w.MainSwitch};
    };
    redrawtest::expectRedrawKeepsState(route, w, fields);
    // The next press counts on from where the screen stood.
    const CountFields before = fields();
    w.Trigger(0).click();
    EXPECT_NE(fields(), before);
}

const RepaintCase RepaintCases[] = {
    {"DivideByTwoClockHigh", 3, 0}, {"DivideByTwoClockLow", 3, 1},  {"DivideByFour", 4, 0},
    {"DivideByFourCounted", 4, 5},  {"CounterClockHigh", 5, 0},     {"CounterClockLow", 5, 3},
};

void PrintTo(const RepaintCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Routes, CountingRepaint,
                         ::testing::Combine(::testing::ValuesIn(RepaintCases),
                                            ::testing::Values(redrawtest::Route::Resize,
                                                              redrawtest::Route::ScaleDown,
                                                              redrawtest::Route::Print, redrawtest::Route::Copy,
                                                              redrawtest::Route::Activate)),
                         redrawtest::CaseAndRouteName());

TEST_F(CountingTest, AResizeOfTheDivideByFourShowsTheSameCount) {
    Counting& w = openSub(4);
    w.Trigger(0).click();
    w.Trigger(0).click();
    ASSERT_EQ(dividerLabel(w), QStringLiteral("Clock Pulse.   2"));
    redrawtest::redrawBy(redrawtest::Route::Resize, w);
    redrawtest::redrawBy(redrawtest::Route::Print, w);
    EXPECT_EQ(dividerLabel(w), QStringLiteral("Clock Pulse.   2"));
    EXPECT_EQ(dividerRow(w), "0110");
    w.Trigger(0).click();
    EXPECT_EQ(dividerLabel(w), QStringLiteral("Clock Pulse.   3"));
}

// ---- Every position renders ------------------------------------------------------------------------

TEST_F(CountingTest, ANumberWithoutAPageShowsOnlyTriggerZeroAndDrawsNothing) {
    Counting& w = openSub(0);
    SubTopic[Slot] = 9;
    w.Proc_1();
    EXPECT_FALSE(w.Trigger(0).isHidden());
    EXPECT_TRUE(w.Trigger(1).isHidden());
    EXPECT_TRUE(w.Picture1->drawnTexts().empty());
    w.Trigger(0).click();
    EXPECT_EQ(w.MainSwitch, QStringLiteral("0"));
    EXPECT_TRUE(w.Picture1->drawnTexts().empty());
    TheoryText1 = QStringLiteral("left over");
    w.TheoryButton();
    EXPECT_TRUE(TheoryText1.isEmpty());
}

}  // namespace
