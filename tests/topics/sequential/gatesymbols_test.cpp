// The gates that stand between two nets of a drawn circuit, looked for as
// drawn: the inverter that gives the slave of the T type, master-slave and JK
// pages its inverted clock, and the OR gate of the divide-by-seven counter
// that resets its stages from the count-out or the Master Reset button. The
// nets follow wires only, so each test finds the gate's symbol of its kind
// where the input nets end and the output net begins; a drawing that leaves
// the gate out fails it. Also where the JK page's Set and Reset terminals
// lead: to the slave's own preset and clear, apart from every other net.
#include "flipflopfixture.h"
#include "wirenets.h"

#include "topics/sequential/counters.h"

#include <ostream>
#include <string>

using namespace tavimo;

namespace gatesymbols_test {

using sequentialtest::drawnPoint;
using sequentialtest::FlipFlopTest;
using sequentialtest::WireNets;

constexpr double XOffset = 50, YScale = 1.28;

QPointF drawn(double x, double y) { return drawnPoint(x, y, XOffset, YScale); }

// ---- The slave's inverted clock ------------------------------------------------------------------

struct ClockedPage {
    const char* name;
    int position;
    int masterX;          // the master block's left side; the slave stands 200 to its right
    QPoint clockLine;     // a point of the clock wire before the inverter
};

void PrintTo(const ClockedPage& p, std::ostream* os) { *os << p.name; }

class SlaveClock : public FlipFlopTest, public ::testing::WithParamInterface<ClockedPage> {};

// The clock reaches the master's clock input directly and the slave's only
// through an inverter: the NOT symbol (its triangle and its bubble) with its
// input on the clock's net and its output on the net of the slave's clock
// input, the two nets apart.
TEST_P(SlaveClock, ReachesTheSlaveThroughAnInverterSymbol) {
    const ClockedPage& c = GetParam();
    TopicWindow* w = open(c.position);
    ASSERT_NE(w, nullptr);
    const platform::PictureBox& box = *w->Picture1;
    const WireNets nets(box, {0});
    const long clock = nets.at(drawn(c.clockLine.x(), c.clockLine.y()));
    const long master = nets.at(drawn(c.masterX - 10, 120));
    const long slave = nets.at(drawn(c.masterX + 190, 120));
    ASSERT_NE(clock, -1);
    ASSERT_NE(slave, -1);
    EXPECT_EQ(master, clock) << "the clock drives the master's clock input";
    EXPECT_NE(slave, clock) << "the slave's clock input is not on the clock's own net";

    // The inverter stands on the clock's path under the blocks.
    const int gateX = c.masterX + 45;
    EXPECT_NE(sequentialtest::gateBody(box, 3, 30, drawn(gateX + 64, 200), 1), nullptr) << "the inverter's triangle";
    EXPECT_NE(sequentialtest::bubbleNear(box, 3, drawn(gateX + 68, 200), 1), nullptr) << "the inverter's bubble";
    EXPECT_EQ(nets.at(drawn(gateX + 40, 200)), clock) << "the inverter's input is on the clock's net";
    EXPECT_EQ(nets.at(drawn(gateX + 73, 200)), slave) << "its output on the slave's clock input";
}

const ClockedPage ClockedPages[] = {
    {"TType", 148, 210, {100, 200}},
    {"MasterSlave", 149, 130, {95, 120}},
    {"JK", 150, 210, {100, 200}},
};

INSTANTIATE_TEST_SUITE_P(Pages, SlaveClock, ::testing::ValuesIn(ClockedPages),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The divide-by-seven's reset ----------------------------------------------------------------

// The count-out and the Master Reset button each reach an input of the OR
// gate (its light magenta body with the hollow back, no bubble), and the OR
// gate's output is the JK stages' reset line.
TEST_F(FlipFlopTest, DivideBySevenResetsItsStagesThroughAnOrGateSymbol) {
    TopicWindow* w = open(170);
    ASSERT_NE(qobject_cast<Counters*>(w), nullptr);
    const platform::PictureBox& box = *w->Picture1;
    const WireNets nets(box, {5});
    const long button = nets.at(drawn(252, 256)), countOut = nets.at(drawn(440, 70)), reset = nets.at(drawn(90, 241));
    ASSERT_NE(button, -1);
    ASSERT_NE(countOut, -1);
    ASSERT_NE(reset, -1);

    ASSERT_NE(sequentialtest::gateBody(box, 13, 28, drawn(306, 262), 1), nullptr) << "the OR gate's body";
    EXPECT_NE(sequentialtest::gateBody(box, 15, 15, drawn(300, 262), 1), nullptr) << "the OR gate's hollow back";
    EXPECT_EQ(sequentialtest::bubbleNear(box, 11, drawn(338, 262), 4), nullptr) << "an OR, not a NOR";
    // Each input net ends where a lead runs into the gate's back, the
    // output net where the lead from its front ends.
    EXPECT_EQ(nets.at(drawn(285, 256)), button);
    EXPECT_TRUE(sequentialtest::leadBetween(box, 256 * YScale, 285 + XOffset, 300 + XOffset)) << "the button's lead";
    EXPECT_EQ(nets.at(drawn(285, 268)), countOut);
    EXPECT_TRUE(sequentialtest::leadBetween(box, 268 * YScale, 285 + XOffset, 300 + XOffset)) << "the count-out's lead";
    EXPECT_EQ(nets.at(drawn(360, 262)), reset);
    EXPECT_TRUE(sequentialtest::leadBetween(box, 262 * YScale, 336 + XOffset, 360 + XOffset)) << "the output lead";
}

// ---- The JK page's Set and Reset terminals ------------------------------------------------------

// Each terminal has a net of its own, ending on the slave block at its
// labelled preset (top) or clear (bottom) input: never on a master-to-slave
// wire, which the master alone drives.
TEST_F(FlipFlopTest, JKSetAndResetTerminalsLeadToTheSlavesPresetAndClear) {
    FlipFlop& w = openSub(FlipFlop::JK);
    const platform::PictureBox& box = *w.Picture1;
    const WireNets nets(box, {0});
    const long set = nets.at(drawn(482, 30)), reset = nets.at(drawn(482, 186));
    const long masterQ = nets.at(drawn(360, 90)), masterNotQ = nets.at(drawn(340, 150));
    ASSERT_NE(set, -1);
    ASSERT_NE(reset, -1);
    ASSERT_NE(masterQ, -1);
    ASSERT_NE(masterNotQ, -1);
    for (long driven : {masterQ, masterNotQ}) {
        EXPECT_NE(set, driven) << "Set joined onto a master-to-slave wire";
        EXPECT_NE(reset, driven) << "Reset joined onto a master-to-slave wire";
    }
    EXPECT_NE(set, reset);
    EXPECT_EQ(nets.at(drawn(482, 70)), set) << "Set reaches the slave's top side";
    EXPECT_EQ(nets.at(drawn(482, 170)), reset) << "Reset reaches the slave's bottom side";
    EXPECT_EQ(at(w, 464, 73), "Pr");
    EXPECT_EQ(at(w, 462, 157), "Clr");
    // The master-to-slave wires reach the slave's S and R inputs.
    EXPECT_EQ(nets.at(drawn(400, 90)), masterQ);
    EXPECT_EQ(nets.at(drawn(400, 150)), masterNotQ);
}

}  // namespace gatesymbols_test
