/*
 * Decides when a drawing of the COUNTING window takes a counting step and when it merely repeats
 * the last one. A press of button 0 or 1, or a choice of page after the load, raises m_counting
 * through a scoped guard. results() uses up that flag, saves the counting fields and sets m_steps,
 * which the divider and counter pages read while they draw. A later drawing of the same page puts
 * the saved fields back and steps again. The rest supplies the frame options, titles, notes and
 * switch changes.
 */
#include "topics/sequential/counting.h"

#include "library/shared.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"

namespace tavimo {

using platform::ignoreErrors;

namespace {

// Three trigger buttons are asked for, though triggerAction handles indexes 0 and 1 and
// setUpSubTopic passes 0 for the third.
TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("COUNTING");
    o.valueButtons = 0;
    o.triggers = 3;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::RightToLeft;
    o.drawXOffset = 0;
    o.drawYScale = 1.25f;
    o.xOffsetAfterPage = std::int16_t(0);
    o.yScaleAfterPage = 1.25f;
    o.proc1ShowsValueButtons = false;
    return o;
}

// Indexed by sub-topic number, so the order must follow the Page enum in the header, as must that
// of NotesOf.
const char* const PageTitles[Counting::SubTopicCount] = {
    "Bistable or Flip Flop.",  "Clocked R,S Flip Flop.",  "D Type Data Latch.",
    "Divide-by-Two Counter.", "Divide-by-Four Counter.", "4-Bit Binary Counter.",
};

// Each page has four slots; a page with fewer notes fills the rest with nullptr, placed after its
// last note.
const char* const NotesOf[Counting::SubTopicCount][4] = {
    {"Logic levels are applied to the circuit from the +5V supply rail and the 0V (zero) rail. The two levels "
     "may be called HIGH and LOW, 1 and 0, ON and OFF, or 5V and 0V.",
     "R1 and R2 are pull-up resistors: when the switch leaves a gate input open, its resistor lifts the input "
     "to logic 1.",
     "A gate input draws so little current that no noticeable voltage is dropped across the pull-up resistors.",
     "The bistable has two stable states, chosen by the position of S1. NOT Q is always the opposite of Q."},
    {"Circuits that need precise timing use the clocked RS flip-flop.",
     "The clock pulse holds back the states of the inputs until it arrives, so that all the states of a circuit "
     "change together, in step with the clock.",
     "The two AND gates pass Set or Reset to the flip-flop only while the clock is high.",
     nullptr},
    {"The data latch follows the level of its D input, set with the Data switch, for as long as the clock "
     "is held high, and keeps the last level it took when the clock is released.",
     "NOT Q is always the opposite of Q.",
     "The CLR (clear) and PR (preset) inputs are held inactive: they are inverting inputs tied to logic 1.",
     nullptr},
    {"The divide-by-two counter is an application of the edge-triggered D flip-flop.",
     "Q takes the level of D at the rising edge of each clock pulse, and D is tied to NOT Q, so the output "
     "changes state once on every pulse. A D latch, which follows D for as long as the clock is high, "
     "would change state again and again during one pulse.",
     "NOT Q therefore goes high once for every two clock pulses: the output runs at half the clock rate.",
     nullptr},
    {"Edge-triggered D flip-flops can be cascaded, the NOT Q output of each stage clocking the next, to "
     "divide by four, eight or sixteen.",
     "The stages react to the edge of the clock, here the rising one: the triangle at each CLK input marks "
     "an edge-triggered input. A small circle on an input marks a falling-edge or active-low input, as on "
     "CLR and PR.",
     "An LED lights when a high level drives current through it and its resistor.",
     "Q1 changes on every clock pulse and Q2 on every second pulse, so Q2 Q1 count in binary. The LEDs are "
     "driven from the NOT Q outputs: an LED is lit while its Q is 0, so the LEDs show the complement of the "
     "count."},
    {"A 4-bit counter has sixteen states, counting from 0 to 15.",
     "Its outputs change on the falling edge of the clock, which the inverting circles on the clock inputs of "
     "the flip-flops provide. The Q output of each stage clocks the next stage, so a stage changes state each "
     "time the stage before it falls from 1 to 0, and the count goes up by one at every clock pulse.",
     nullptr, nullptr},
};

// A press and a choice of page count; every other drawing shows the page.
class CountingDrawing {
public:
    // Raises the flag for one scope. results() normally lowers it during that scope, so a second
    // drawing inside the same press is a repeat and not another step.
    explicit CountingDrawing(bool& f) : m_f(f), m_was(f) { m_f = true; }
    // Also runs when the scope is left by an exception or without a drawing, so a raised flag
    // cannot leak into a later resize and make it count.
    ~CountingDrawing() { m_f = m_was; }
    // A copy would write the saved value back a second time, at a moment of its own.
    CountingDrawing(const CountingDrawing&) = delete;
    CountingDrawing& operator=(const CountingDrawing&) = delete;

private:
    bool& m_f;
    bool m_was;
};

}  // namespace

Counting::Counting() : TopicWindow(QStringLiteral("Counting"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("COUNTING"));
}

QString Counting::pageTitle(int subTopic) {
    // An index outside 0..5 gives a null string instead of reading past the table.
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(PageTitles[subTopic]);
}

// ---- What counts -----------------------------------------------------------------------

Counting::CountState Counting::countState(int page) const {
    // Positional initialisation: the values must stand in the order in which CountState declares
    // its members, and several neighbours share a type, so a swap would compile unnoticed.
    return {page,        DivideByTwoState, DividerPulseCount, DividerStage1,      DividerStage2,
            BinaryCount, CounterBit1,      CounterBit2,       CounterBit3,        CounterBit4,
            m_divideByTwoClock, m_counterClock};
}

// Puts back all the saved fields but the page, which results() has compared already. MainSwitch
// and ClockSwitch are not part of the snapshot, so a repeat draws with their present levels. A new
// counting field must be added here, in CountState and in countState().
void Counting::restore(const CountState& s) {
    DivideByTwoState = s.divideByTwo;
    DividerPulseCount = s.pulseCount;
    DividerStage1 = s.stage1;
    DividerStage2 = s.stage2;
    BinaryCount = s.binaryCount;
    CounterBit1 = s.bit1;
    CounterBit2 = s.bit2;
    CounterBit3 = s.bit3;
    CounterBit4 = s.bit4;
    m_divideByTwoClock = s.divideByTwoClock;
    m_counterClock = s.counterClock;
}

void Counting::loadWindow() { m_loading = true; }

void Counting::Proc_1() {
    // The load's own drawing and the caller's choice that follows it are one
    // opening: only the choice counts.
    const bool choice = !m_loading;
    // Cleared before the base call, so that the next Proc_1 is taken as a choice.
    m_loading = false;
    if (choice) {
        // Shown first, so that the drawing of a resize on showing is no choice.
        show();
        CountingDrawing counting(m_counting);
        TopicWindow::Proc_1();
    } else {
        TopicWindow::Proc_1();
    }
}

void Counting::Trigger_Click(int index) {
    // Index 2 goes to the base class without raising the flag, so it takes no counting step.
    if (index == 0 || index == 1) {
        CountingDrawing counting(m_counting);
        TopicWindow::Trigger_Click(index);
    } else {
        TopicWindow::Trigger_Click(index);
    }
}

void Counting::results() {
    // Stays -1 if the lookup fails, which matches none of the pages 0..5.
    int sub = -1;
    ignoreErrors([&] { sub = currentSubTopic(); });
    if (m_counting) {
        m_counting = false;  // one step for one press or choice
        // Taken before the page draws, because the drawing itself changes these fields.
        m_drawnFrom = countState(sub);
        m_steps = true;
    } else if (m_drawnFrom && m_drawnFrom->page == sub) {
        // A repaint: the last counting drawing of this page again, from what
        // it started from, so it shows and leaves exactly what it did.
        restore(*m_drawnFrom);
        // The step is repeated from the old values, not added to the new ones. On the
        // divide-by-two page, a press that raises the clock from state 1 with the saved clock low
        // draws state 2; a resize restores 1 and the low clock, sees the same rise and ends at 2
        // again.
        m_steps = true;
    } else {
        // No counting drawing of this page to repeat, as at the first picture after the load.
        m_steps = false;
    }
    TopicWindow::results();
    // Holds for one drawing; a page routine called outside results() takes no step.
    m_steps = false;
}

// ---- The topic protocol -------------------------------------------------------------------

void Counting::restoreDefaults() { MainSwitch = QStringLiteral("1"); }

// The second button appears on the clocked RS and data latch pages, where ClockSwitch has a use.
void Counting::setUpSubTopic(int subTopic) {
    const bool two = subTopic == ClockedRS || subTopic == DataLatch;
    ignoreErrors([&] { ShowTriggerButtons(-1, platform::toFlag(two), 0); });
    LastValueIndex = -1;
}

void Counting::drawPage(int subTopic) {
    switch (subTopic) {
    case Bistable: DrawBistableSwitchPage(); break;
    case ClockedRS: DrawClockedRSCircuitPage(); break;
    case DataLatch: DrawDataLatchPage(); break;
    case DivideByTwo: DrawDivideByTwoPage(); break;
    case DivideByFour: DrawDivideByFourPage(); break;
    case FourBitCounter: DrawFourBitCounterPage(); break;
    default: break;
    }
}

void Counting::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic], NoteCoding::Utf8);
}

// Changes the switch level alone; the counting happens later, when the page is drawn and compares
// the new level with the one it last showed. A ClockSwitch still empty becomes "1" at its first
// press, since toggled() turns anything but "1" into "1".
bool Counting::triggerAction(int /*subTopic*/, int index) {
    if (index == 0) MainSwitch = toggled(MainSwitch);
    else if (index == 1) ClockSwitch = toggled(ClockSwitch);
    return true;
}

}  // namespace tavimo
