// The pulse-clocked pages of the flip-flop window: the T type (a master and a
// slave clocked RS latch, its outputs fed back crossed to the master's inputs
// and T as their clock), the master-slave flip-flop and the JK
// flip-flop, with what the rising and the falling edge of a clock pulse draw
// over them. The pages and edges only draw; the state changes at the edges are
// the timers' and, while a clock is high, the input buttons' (flipflop.cpp).
#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/gates.h"
#include "library/text.h"
#include "platform/runtimeerror.h"
#include "topics/sequential/flipflop.h"
#include "topics/sequential/flipflopdrawing.h"

namespace tavimo {

using namespace flipflopdraw;

namespace {
// Where the JK page's Set and Reset terminals meet the slave's top and
// bottom.
constexpr int JKPresetX = 482;
constexpr int JKClearY = 186;

// A master and a slave clocked RS block side by side, and under them the
// inverter that gives the slave the inverted clock.
void masterAndSlave(FlipFlop& w, int masterX) {
    w.DrawClockedRSBlock(masterX, 70, QStringLiteral("Master"));
    w.DrawClockedRSBlock(masterX + 200, 70, QStringLiteral("Slave"));
    step([masterX] { DrawGateNOT(masterX + 45, 200); });
}
}  // namespace

// ---- T type -----------------------------------------------------------------------------------

void FlipFlop::DrawTTypePage() {
    step([&] { setPageCaption(pageTitle(TType)); });
    const bool t = LevelA != 0;
    // Q shows 1 while the stored state is 0.
    const bool q = LevelC == 0;
    // While T is high the master, clocked, has taken NOT Q fed back to its
    // S input (Q at its R input) and the slave, on the inverted T, holds Q;
    // while T is low the master holds and the slave shows what it holds.
    const bool master = t ? !q : q;

    // The slave is clocked by the inverted T.
    masterAndSlave(*this, 210);
    label(5, 212, "T input", 9, Bold);
    label(550, 60, "Q", 12, Bold);
    barred(550, 172, "Q", 12, Bold);
    // Master to slave and the outputs.
    commands(310, 90, "c0 R100 BR100 R50 BD60 L50 BL100 L100");
    // T to the master's clock, and through the inverter to the slave's.
    hline(10, 200, 180, 0);
    commands(190, 120, "c0 D80 R100 BR50 R20 U80");
    hline(158, 120, 31, 15);
    // Q fed back over the top to the master's R input, NOT Q around the
    // right and over the top to its S input; they cross without joining.
    commands(530, 90, "c0 U50 L390 D110 R20");
    commands(560, 150, "c0 R25 U125 L465 D65 R60");
    terminals({{10, 200}});
    terminals({{560, 90}, {560, 150}}, 12);
    junctions({{190, 200}, {530, 90}});
    DrawTTypeSymbol(440, 225);
    bitCell(15, 180, 9, t);
    step([&] { Trigger(0).setText(QStringLiteral("Toggle")); });

    // Every level of the circuit at this moment.
    levelBox(165, 75, !q, 1);   // the master's S input: NOT Q fed back
    levelBox(165, 135, q, 1);   // its R input: Q fed back
    levelBox(320, 75, master, 1);
    levelBox(320, 135, !master, 1);
    levelBox(380, 125, !t, 2);  // the slave's clock
    levelBox(545, 75, q, 1);
    levelBox(545, 135, !q, 1);
}

void FlipFlop::DrawTTypeRisingEdge() {
    commands(80, 260, "c9 r15 u25 d10");
    step([] { DrawArrowUp(95, 245, 9, 7); });
    label(50, 270, "Toggle Clock Pulse.", 9);
    hline(50, 284, 115, 9);
}

void FlipFlop::DrawTTypeFallingEdge() {
    commands(80, 260, "c9 r15 u25 r15 d25 u15");
    step([] { DrawArrowDown(110, 250, 9, 7); });
    label(50, 270, "Toggle Clock Pulse.", 9);
    hline(50, 284, 115, 9);
    commands(80, 260, "c9 r15 u25 d10");
}

// ---- Master slave ----------------------------------------------------------------------------

void FlipFlop::DrawClockedRSBlock(int x, int y, const QString& blockLabel) {
    box(x, y, 100, 100, 14, "BF");
    box(x, y, 100, 100, 0, "B");
    label(x + 5, y + 8, "S", 4, Bold);
    label(x + 5, y + 80, "R", 4, Bold);
    label(x + 7, y + 41, "Clk", 4, Bold);
    label(x + 80, y + 8, "Q", 12, Bold);
    barred(x + 80, y + 80, "Q", 12, Bold);
    // The master and the slave are latches clocked by level: no edge
    // triangle at their clock inputs.
    commands(x - 30, y + 20, "c0 R30 BR100 R30 BD60 L30 BL100 L50 BU30 R50");
    label(x + 25, y + 112, blockLabel, 8);
}

void FlipFlop::DrawMasterSlavePage() {
    step([&] { setPageCaption(pageTitle(MasterSlave)); });
    const bool s = LevelA != 0;
    const bool r = LevelB != 0;
    step([] { DrawLine(1, 80, 50, 0, 400, 170, 5, QStringLiteral("B")); });
    masterAndSlave(*this, 130);
    label(50, 60, "S", 2, Bold);
    label(50, 165, "R", 2, Bold);
    label(502, 73, "Q", 12, Bold);
    barred(502, 155, "Q", 12, Bold);
    commands(80, 90, "c0 R50 BR100 R100 BR100 R50 BD60 L50 BL100 L100 BL100 L50");
    terminals({{80, 90}, {80, 150}, {80, 120}, {480, 90}, {480, 150}});
    junctions({{110, 120}});
    label(25, 102, "Clock", 8);
    commands(110, 120, "c0 D80 R100 BR50 R20 U80");

    // The timing sketch of the incoming pulse.
    label(400, 230, "Incoming clock pulse", 12);
    commands(350, 290, "c0 r40 m20,-45 r90 m20,45 r40");
    step([] { DrawLine(4, 350, 255, 0, 210, 0, 8, QString()); });
    step([] { DrawLine(4, 350, 280, 0, 210, 0, 8, QString()); });
    step([] { DrawLine(2, 406, 255, 0, 0, 60, 4, QString()); });
    step([] { DrawLine(2, 395, 280, 0, 0, 35, 1, QString()); });
    step([] { DrawLine(2, 502, 255, 0, 0, 60, 4, QString()); });
    step([] { DrawLine(2, 515, 280, 0, 0, 35, 1, QString()); });
    label(330, 250, "1", 8);
    label(330, 275, "0", 8);
    label(305, 295, "Master isolated", 1, Plain, 7);
    label(305, 305, "from inputs", 1, Plain, 7);
    label(412, 295, "Master clocked,", 4, Plain, 7);
    label(417, 305, "slave isolated", 4, Plain, 7);
    label(519, 295, "Master", 1, Plain, 7);
    label(519, 305, "to slave", 1, Plain, 7);

    step([&] { Trigger(0).setText(QStringLiteral("Set")); });
    bitCell(60, 82, 1, s);
    step([&] { Trigger(1).setText(QStringLiteral("Reset")); });
    bitCell(60, 140, 1, r);
    step([&] { Trigger(2).setText(QStringLiteral("Clock")); });
    // With S and R equal a clock pulse teaches nothing: 0,0 changes nothing
    // and 1,1 is not allowed.
    if (s && r) {
        label(120, 230, "(1,1 is a disallowed state.)", 4, Bold);
    } else if (s == r) {
        // 0,0 holds, except a level the master caught while the clock was
        // high: it holds it, and the falling edge hands it to Q.
        const bool holdsCatch = m_risingPage == MasterSlave && !m_masterForced && m_master != m_slave;
        const bool delivered = m_fallingEdgePage == MasterSlave && m_fallDeliveredCatch;
        const char* note = holdsCatch  ? "(0,0: the master keeps its catch.)"
                           : delivered ? "(0,0: Q took the master's catch.)"
                                       : "(0,0: the outputs stay as they were.)";
        label(120, 230, note, 4, Bold);
    }
    step([&] { Trigger(2).setEnabled(s != r); });
    // The clock, at rest unless a pulse is high, and the inverted clock at
    // the slave.
    const bool high = m_risingPage == MasterSlave;
    bitCell(60, 113, 12, high);
    bitCell(300, 125, 2, !high);
}

namespace {
// A level the page cannot know: the latch has settled one way or the other.
void unknownCell(int x, int y, OleColor colour) {
    box(x - 1, y, 10, 12, 15, "BF");
    label(x, y, "?", colour, Bold);
}
}  // namespace

void FlipFlop::DrawMasterSlaveLevels(bool withSlave) {
    // S and R both high force both outputs of the master low while the clock
    // is high.
    if (m_masterForced) {
        bitCell(250, 75, 1, false);
        bitCell(250, 153, 1, false);
    } else if (m_master) {
        bitCell(250, 75, 1, *m_master);
        bitCell(250, 153, 1, !*m_master);
    } else {
        unknownCell(250, 75, 1);
        unknownCell(250, 153, 1);
    }
    if (!withSlave) return;
    // The slave has taken the master's outputs.
    if (m_slave) {
        bitCell(490, 92, 1, *m_slave);
        bitCell(490, 135, 1, !*m_slave);
    } else {
        unknownCell(490, 92, 1);
        unknownCell(490, 135, 1);
    }
}

void FlipFlop::DrawMasterSlaveRisingEdge() {
    commands(60, 280, "c12 r25 u25 r25");
    step([] { DrawArrowUp(85, 265, 12, 7); });
    commands(200, 255, "c2 r25 d25 r25 ");
    label(45, 285, "Clock pulse.", 12, Bold);
    label(165, 285, "Inverted clock pulse.", 2, Bold);
    // The master follows S and R while the clock is high.
    DrawMasterSlaveLevels(false);
}

void FlipFlop::DrawMasterSlaveFallingEdge() {
    commands(60, 280, "c12 r25 u25 r25 d25 r25");
    commands(200, 255, "c2 r25 d25 r25 u25 r25");
    step([] { DrawArrowUp(250, 265, 2, 7); });
    DrawMasterSlaveLevels(true);
    label(45, 285, "Clock pulse.", 12, Bold);
    label(165, 285, "Inverted clock pulse.", 2, Bold);
}

// ---- JK ------------------------------------------------------------------------------------------

void FlipFlop::DrawJKPage() {
    step([&] { setPageCaption(pageTitle(JK)); });
    const bool j = LevelA != 0;
    const bool k = LevelB != 0;
    masterAndSlave(*this, 210);
    label(10, 70, "J", 9, Bold);
    label(10, 155, "K", 9, Bold);
    label(550, 60, "Q", 12, Bold);
    barred(550, 172, "Q", 12, Bold);
    commands(160, 90, "c0 R50 BR100 R100 BR100 R50 BD60 L50 BL100 L100 BL100 L50");
    // J and NOT Q set the master; K and Q reset it.
    step([] { DrawGateAND(82, 90); });
    step([] { DrawGateAND(82, 150); });
    hline(10, 200, 200, 0);
    terminals({{560, 90}, {560, 150}}, 12);
    label(5, 212, "Clock", 4, Bold);
    commands(190, 120, "c0 D80 R100 BR50 R20 U80");
    commands(10, 102, "c0 R42 BU25 U30 R470 D103 BR10 BU60 D133 L480 U61 BU25 L40 c15 BU17 R180");
    terminals({{10, 102}, {10, 136}});
    terminals({{10, 200}}, 4);
    // The set and reset terminals of real devices: the preset and clear of
    // the slave, the latch that drives Q, which set or reset Q at once,
    // without the clock. Nothing drives them here: they rest inactive.
    vline(JKPresetX, 30, 40, 0);
    terminals({{JKPresetX, 30}}, 5);
    label(JKPresetX + 10, 25, "Set", 5, Bold);
    label(JKPresetX - 18, 73, "Pr", 5, Bold, 7);
    // The Reset terminal stands just under the slave, clear of the
    // trailing-edge note below it.
    vline(JKPresetX, 170, JKClearY - 170, 0);
    terminals({{JKPresetX, JKClearY}}, 5);
    label(JKPresetX + 8, JKClearY - 5, "Reset", 5, Bold);
    label(JKPresetX - 20, 157, "Clr", 5, Bold, 7);
    junctions({{190, 200}, {532, 90}, {522, 150}});
    step([&] { Trigger(0).setText(QStringLiteral("J input")); });
    step([&] { Trigger(1).setText(QStringLiteral("K input")); });
    step([&] { Trigger(2).setText(QStringLiteral("Clock")); });
    bitCell(15, 85, 1, j);
    bitCell(15, 140, 1, k);
    // What a pulse does with J and K held steady through it; a 1 that an AND
    // gate passes at any moment while the clock is high sets or resets the
    // master, which keeps it however J and K then change.
    label(350, 250, "J - K held while the clock is high.", 0);
    label(350, 265, "J = 0 : K = 0 No change.", 0);
    label(350, 280, "J = 1 : K = 1 Output Toggles.", 0);
    label(350, 295, "J = 1 : K = 0 or J = 0 : K = 1 R,S device.", 0);
    label(80, 268, "A 1 the AND gates pass while the clock", 0);
    label(80, 283, "is high is caught by the master: Q takes", 0);
    label(80, 298, "it at the falling edge.", 0);
    // The mode line, unless the master holds, or the last fall delivered, a
    // level caught while the clock was high that J and K as they are now
    // do not give.
    const bool holdsCatch = m_risingPage == JK && (MasterState != 0) != jkNext(j, k, SlaveState != 0);
    if (holdsCatch) ShowCatchNote("Gates inhibited: master keeps its catch.");
    else if (m_fallingEdgePage == JK && m_fallDeliveredCatch) ShowCatchNote("At the fall Q took the master's catch.");
    else if (j && k) ShowToggleNote();
    else if (!j && !k) ShowNoChangeNote();
    else ShowRSModeNote();
}

void FlipFlop::ShowToggleNote() {
    label(80, 250, "Output Toggles.", 0);
    // Each note stands in a gap of its pointer's line wide enough for the
    // larger type; the trailing-edge note, a size smaller, fits between the
    // pointer's diagonal and the Q-bar wire at 532, under the Reset terminal.
    commands(170, 65, "C8 U10 R10 BR137 R10 D10");
    step([] { DrawArrowDown(327, 70, 8, 8); });
    label(185, 50, "On next clock pulse", 8);
    commands(345, 165, "C5 M+40,+40 R5 BR142 R10 U40");
    step([] { DrawArrowUp(542, 160, 5, 8); });
    label(394, 200, "On clock trailing edge.", 5, Plain, 7);
}

namespace {
void jkNoteLines() {
    vline(360, 180, 10, 0);
    vline(532, 200, 10, 0);
}
}  // namespace

void FlipFlop::ShowNoChangeNote() {
    label(80, 250, "No change both AND gates inhibited.", 8);
    jkNoteLines();
}

void FlipFlop::ShowCatchNote(const char* text) {
    label(80, 250, text, 8);
    jkNoteLines();
}

void FlipFlop::ShowRSModeNote() {
    label(80, 250, "Clocked R-S Flip-flop.", 8);
    jkNoteLines();
}

// The AND gates see J with NOT Q and K with Q, Q being the slave's output of
// the moment; the master shows what it latched.
void FlipFlop::DrawJKLevels(bool withSlave) {
    const bool j = LevelA != 0;
    const bool k = LevelB != 0;
    const bool q = SlaveState != 0;
    const bool master = MasterState != 0;
    levelBox(165, 75, j && !q, 1);
    levelBox(165, 135, k && q, 1);
    levelBox(320, 75, master, 1);
    levelBox(320, 135, !master, 1);
    if (!withSlave) return;
    levelBox(545, 75, q, 1);
    levelBox(545, 135, !q, 1);
}

void FlipFlop::DrawJKRisingEdge() {
    levelBox(10, 180, true, 4);
    levelBox(380, 125, false, 2);
    DrawJKLevels(false);
}

void FlipFlop::DrawJKFallingEdge() {
    levelBox(10, 180, false, 4);
    levelBox(380, 125, true, 2);
    DrawJKLevels(true);
}

}  // namespace tavimo
