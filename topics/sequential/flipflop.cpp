#include "topics/sequential/flipflop.h"

#include "library/shared.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"

namespace tavimo {

using platform::ignoreErrors;

namespace {

TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("FLIP FLOPS");
    o.valueButtons = 0;
    o.triggers = 3;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::RightToLeft;
    o.drawXOffset = 50;
    o.drawYScale = 1.28f;
    // The edges the timers draw over a page rely on these.
    o.xOffsetAfterPage = std::int16_t(50);
    o.yScaleAfterPage = 1.28f;
    o.proc1ShowsValueButtons = false;
    o.pulseTimers = true;
    return o;
}

const char* const PageTitles[FlipFlop::SubTopicCount] = {
    "NAND RS Flip-flop.", "NOR RS Flip-flop.",       "Clocked RS Flip-flop.", "D Type Flip-flop.",
    "T Type Flip-flop.",  "Master Slave Flip-flop.", "JK Flip-flop.",
};

// The action buttons each page shows (Trigger(0), Trigger(1), Trigger(2)).
constexpr bool TriggersShown[FlipFlop::SubTopicCount][3] = {
    {true, true, false}, {true, true, false}, {true, true, true}, {true, true, false},
    {true, false, false}, {true, true, true}, {true, true, true},
};

const char* const NotesOf[FlipFlop::SubTopicCount][4] = {
    {"Two NAND gates, each feeding its output back to an input of the other, make a flip-flop with a Set "
     "and a Reset input. The inverters in front of them make both inputs active high, so the circuit has "
     "four input combinations to try.",
     "Set (S = 1, R = 0) and reset (S = 0, R = 1) are its two stable states. With both inputs at 0 the "
     "flip-flop keeps the state it was left in, and NOT Q is always the opposite of Q.",
     "With both inputs at 1 both outputs are forced high. When the inputs are then released together the "
     "result cannot be predicted: the state is indeterminate.",
     "Kept to opposite levels on S and R, the flip-flop remembers which of them was last at 1: it is a "
     "one-bit memory."},
    {"The same flip-flop built from two cross-coupled NOR gates. Compare each input combination with the "
     "table of states.",
     "Its inputs are active high: S = 1 sets Q to 1 and R = 1 resets it to 0. With both inputs at 0 the "
     "outputs stay as they were.",
     "With both inputs at 1 both outputs are forced low, but only while the inputs are held; what follows "
     "when they are released cannot be predicted.",
     "This disallowed state, and the lack of any control over when the outputs change, are the weakness "
     "of the simple RS flip-flop."},
    {"Two AND gates in front of the RS flip-flop pass the Set and Reset levels only while the clock is at "
     "logic 1, so a change of S or R counts only while the flip-flop is clocked.",
     "It is a gated latch, triggered by the level of the clock and not by an edge: while the clock stays at "
     "1, Q follows S and R, and a Set or Reset then changes Q at once. The T type, master-slave and J-K "
     "flip-flops of this window are each a master and a slave of such latches. The master-slave and J-K "
     "flip-flops are pulse-triggered: their master takes its inputs all the while the clock is high, and "
     "their outputs change at the falling edge. The T type's only input is its clock T, so its master can "
     "take nothing but the opposite of Q fed back, and it acts as if edge-triggered, toggling once at the "
     "falling edge of each T pulse. An edge-triggered flip-flop changes only as its clock rises or falls; "
     "the stages of the dividers, counters and shift registers in the Counting, Counters and Shift "
     "Registers windows change at an edge of their clock too.",
     "The indeterminate state of S = R = 1 is still there. The J-K flip-flop is designed to overcome it.",
     nullptr},
    {"The D type flip-flop is a data latch: it stores the level of its D (data) input.",
     "While the clock is low the latch keeps what it holds; while the clock is at 1, Q goes to the level "
     "of D and follows every change of D. The latch is clocked by the level of the clock, not by an edge.",
     "The D level reaches the reset gate through an inverter, so the two gates always receive opposite "
     "levels and the disallowed state cannot occur.",
     nullptr},
    {"The T type flip-flop toggles: every pulse on its toggle clock input changes the output to the other "
     "state. Chained as counter stages, each one divides the pulse rate by two. Watch Q while the pulse is "
     "sent.",
     "Inside it is a master and a slave, each a clocked R-S flip-flop. NOT Q and Q are fed back to the "
     "master's S and R inputs, so while T is high the master takes the opposite of Q; the slave, clocked by "
     "the inverted T, holds Q meanwhile.",
     "Real gates do not switch instantly, so the levels are read once the clocking has completed.",
     "The output changes at the falling edge, when the T input falls back to 0 at the end of the pulse and "
     "the slave takes the master's level. The pair is built as the pulse-triggered master-slave of the next "
     "pages, but no data input can change while T is high: the master can take only the opposite of Q, so "
     "the flip-flop toggles once per pulse, at the fall, as if edge-triggered. The bubble in front of the "
     "edge triangle at the symbol's T input marks an input that acts on the falling edge."},
    {"The master-slave circuit stops the flip-flop from being triggered falsely while its inputs change.",
     "While the clock is high the master takes the data at S and R (a change of S or R before the clock "
     "falls still reaches it), and the inverted clock holds the slave isolated from it.",
     "The falling clock edge latches the master, isolating it from the inputs, and clocks its data into "
     "the slave, which drives the outputs.",
     "While the clock is low the slave follows the master, which holds what it took; when the next pulse "
     "rises the slave is isolated again, so the outputs change only at the falling edge."},
    {"The J-K flip-flop overcomes the limits of the R-S flip-flop: it has no disallowed state. It can be "
     "set up to work as any other kind of flip-flop, and real devices add separate Set and Reset terminals "
     "that act at once, without the clock, on the master and the slave together. Drawn here, they are the "
     "preset and clear of the slave alone, the latch that drives Q: a level they gave Q would last only until "
     "the slave takes the master's level again, as soon as they are released while the clock is low, or at "
     "the falling edge while it is high. Nothing drives them on this page, so they rest inactive.",
     "Held steady through a clock pulse, J = K = 1 toggles the output and J = K = 0 keeps it; J and K at "
     "different levels act as set and reset: J = 1 sets Q to 1 and K = 1 resets it to 0.",
     "This is a master-slave J-K flip-flop: its master takes J and K all the while the clock is high, and "
     "its slave passes the master's level to Q at the falling edge.",
     "So a 1 that J (while Q is 0) or K (while Q is 1) shows at any moment while the clock is high is "
     "caught by the master and reaches Q at the falling edge, even if J and K are both back at 0 by then: "
     "keep J and K steady while the clock is high."},
};

}  // namespace

FlipFlop::FlipFlop() : TopicWindow(QStringLiteral("FlipFlop"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("FLIP FLOPS"));
    Timer1->onTimer = [this] { Timer1_Timer(); };
    Timer2->onTimer = [this] { Timer2_Timer(); };
}

QString FlipFlop::pageTitle(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(PageTitles[subTopic]);
}

// ---- The topic protocol -------------------------------------------------------------

void FlipFlop::restoreDefaults() {
    int sub = -1;
    ignoreErrors([&] { sub = currentSubTopic(); });
    // The T page opens with T low, so that its first pulse toggles Q once,
    // like every later one.
    LevelA = sub == TType ? 0 : -1;
    LevelB = 0;
    LevelC = 0;
    // A clock still high falls as a page is chosen: the JK slave, whose
    // latches belong to the window, takes what its master caught.
    if (m_risingPage == JK) SlaveState = MasterState;
    // A falling edge belongs to the page whose rising edge it follows.
    m_risingPage = -1;
    m_fallingEdgePage = -1;
    m_master.reset();
    m_masterForced = false;
    m_slave.reset();
    m_fallDeliveredCatch = false;
}

void FlipFlop::setUpSubTopic(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) {
        const bool* shown = TriggersShown[subTopic];
        ignoreErrors([&] {
            ShowTriggerButtons(platform::toFlag(shown[0]), platform::toFlag(shown[1]), platform::toFlag(shown[2]));
        });
    }
    LastValueIndex = -1;
}

void FlipFlop::drawPage(int subTopic) {
    switch (subTopic) {
    case NandRS: DrawNandRSPage(); break;
    case NorRS: DrawNorRSPage(); break;
    case ClockedRS: DrawClockedRSPage(); break;
    case DType: DrawDTypePage(); break;
    case TType: DrawTTypePage(); break;
    case MasterSlave: DrawMasterSlavePage(); break;
    case JK: DrawJKPage(); break;
    default: break;
    }
    // While its clock is high a page shows its rising edge; after its last
    // pulse, until the next press or pulse, its falling edge.
    if (subTopic == m_risingPage) {
        switch (subTopic) {
        case TType: DrawTTypeRisingEdge(); break;
        case MasterSlave: DrawMasterSlaveRisingEdge(); break;
        case JK: DrawJKRisingEdge(); break;
        default: break;
        }
    } else if (subTopic == m_fallingEdgePage) {
        switch (subTopic) {
        case TType: DrawTTypeFallingEdge(); break;
        case MasterSlave: DrawMasterSlaveFallingEdge(); break;
        case JK: DrawJKFallingEdge(); break;
        default: break;
        }
    }
}

void FlipFlop::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic], NoteCoding::Utf8);
}

bool FlipFlop::triggerAction(int subTopic, int index) {
    m_fallingEdgePage = -1;
    if (subTopic == TType) {
        // "Toggle" starts a pulse: T rises at its rising edge, 200 ms on,
        // so that a redraw before it shows T as it still is.
        if (index != 0) return true;
        Timer1->setEnabled(true);
        return false;
    }
    if (subTopic == NandRS) {
        if (index == 0) LevelB = toggled(LevelB);
        else if (index == 1) LevelA = toggled(LevelA);
        return true;
    }
    switch (index) {
    case 0:
    case 1:
        if (index == 0) LevelA = toggled(LevelA);
        else LevelB = toggled(LevelB);
        // A master whose clock is high takes the changed input at once.
        if (subTopic == m_risingPage && subTopic == MasterSlave) clockMasterSlaveMaster();
        if (subTopic == m_risingPage && subTopic == JK) clockJKMaster();
        break;
    case 2:
        LevelC = toggled(LevelC);
        Timer1->setEnabled(subTopic == MasterSlave || subTopic == JK);
        break;
    default: break;
    }
    return true;
}

// ---- The masters while the clock is high --------------------------------------------------

void FlipFlop::clockMasterSlaveMaster() {
    const bool s = LevelA != 0;
    const bool r = LevelB != 0;
    if (s != r) {
        m_master = s;
        m_masterForced = false;
    } else if (s) {
        m_masterForced = true;
    } else if (m_masterForced) {
        // Both inputs released together: the latch settles either way.
        m_master.reset();
        m_masterForced = false;
    }
}

void FlipFlop::clockJKMaster() {
    const bool q = SlaveState != 0;
    if (LevelA != 0 && !q) MasterState = -1;
    else if (LevelB != 0 && q) MasterState = 0;
}

// ---- The clock pulse ------------------------------------------------------------------

void FlipFlop::beginTick() {
    CurrentPicture = Picture1;
    DrawXOffset = 50;
    DrawYScale = 1.28f;
}

void FlipFlop::Timer1_Timer() {
    beginTick();
    m_fallingEdgePage = -1;
    int sub = -1;
    ignoreErrors([&] { sub = currentSubTopic(); });
    if (sub != TType && sub != MasterSlave && sub != JK) {
        // No edge on this page: the pulse ends here.
        Timer1->setEnabled(false);
        return;
    }
    if (sub == TType) LevelA = -1;
    // A tick while the clock is still high (a second press during the pulse)
    // raises nothing: the masters already follow their inputs.
    if (sub != m_risingPage) {
        if (sub == MasterSlave) clockMasterSlaveMaster();
        // The master latches (J AND NOT Q) OR (NOT K AND Q) of the slave's Q:
        // set, reset, hold or toggle.
        if (sub == JK) MasterState = platform::toFlag(jkNext(LevelA != 0, LevelB != 0, SlaveState != 0));
        m_risingPage = sub;
    }
    Timer1->setEnabled(false);
    Timer2->setEnabled(true);
    results();
}

void FlipFlop::Timer2_Timer() {
    beginTick();
    int sub = -1;
    ignoreErrors([&] { sub = currentSubTopic(); });
    if (sub != m_risingPage) {
        // A falling edge without its rising edge on this page: nothing to draw.
        Timer2->setEnabled(false);
        m_risingPage = -1;
        return;
    }
    m_risingPage = -1;
    switch (sub) {
    case TType:
        Timer1->setEnabled(false);
        // T falls: the slave takes the master, which took NOT Q while T was
        // high.
        LevelC = platform::toFlag((LevelA != 0) != (LevelC != 0));
        LevelA = 0;
        break;
    case MasterSlave:
        // The clock's fall closes the master: a master forced by S and R both
        // high is released with them and settles either way.
        if (m_masterForced) m_master.reset();
        m_masterForced = false;
        // With S and R both low a change of Q can only be a level the master
        // caught earlier in the pulse.
        m_fallDeliveredCatch = LevelA == 0 && LevelB == 0 && m_master != m_slave;
        m_slave = m_master;
        break;
    case JK: {
        // The slave takes what the master holds: a catch where that is not
        // what J and K, as they are now, give.
        const bool expected = jkNext(LevelA != 0, LevelB != 0, SlaveState != 0);
        SlaveState = MasterState;
        m_fallDeliveredCatch = (SlaveState != 0) != expected;
        break;
    }
    default: break;
    }
    Timer2->setEnabled(false);
    m_fallingEdgePage = sub;
    results();
}

}  // namespace tavimo
