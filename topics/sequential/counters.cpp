#include "topics/sequential/counters.h"

#include "library/gates.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"

namespace tavimo {

using platform::ignoreErrors;

namespace {

TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("COUNTERS");
    o.valueButtons = 0;
    o.triggers = 3;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::RightToLeft;
    o.drawXOffset = 50;
    o.drawYScale = 1.28f;
    // The pulse indicator and the "Master Reset." notice draw over a page
    // with these.
    o.xOffsetAfterPage = std::int16_t(50);
    o.yScaleAfterPage = 1.28f;
    o.proc1ResetsXOffset = true;
    o.triggerSetsPicture = true;
    o.proc1ShowsValueButtons = false;
    o.pulseTimers = true;
    return o;
}

const char* const PageTitles[Counters::SubTopicCount] = {
    "Ripple Counter.", "Up/Down Counter.", "Divide by 7 Counter.", "Synchronous Up Counter.",
    "Synchronous Down Counter.",
};

constexpr bool TriggersShown[Counters::SubTopicCount][3] = {
    {true, false, false}, {true, true, true}, {true, true, false}, {true, false, false}, {true, false, false},
};

const char* const NotesOf[Counters::SubTopicCount][4] = {
    {"A ripple counter is a chain of toggle flip-flops. The clock pulses drive the first stage, and the Q "
     "output of each stage clocks the next. Each stage toggles on the falling edge at its clock input, "
     "marked by the triangle and the small circle, so a stage toggles each time the stage before it falls "
     "from 1 to 0 and the outputs count up in binary.",
     "The number of stages sets the largest count: n stages give 2 to the power n states, so these four "
     "stages count from 0 to 15 and then start again at 0.",
     "The name comes from the way a clock pulse ripples through the stages, one after the other, rather "
     "than reaching them all at once.",
     nullptr},
    {"Counters are sold in logic packages with extra control pins, such as an UP/DOWN input and a master "
     "reset that returns every Q output to 0.",
     "Logic 1 on the UP/DOWN pin makes the device count up, logic 0 makes it count down. The count changes "
     "on the falling edge of the clock.",
     "An eight-bit device has 256 states: counting up it rolls over from 255 to 0, counting down from 0 to "
     "255.",
     "Wider counters are made by cascading devices, the falling Q7 output marking the roll-over to the "
     "next; the reset can return the count to 0 at any preset count."},
    {"A counter can divide the clock pulses by any number and give a count-out pulse once in every cycle. "
     "This one counts seven clock pulses.",
     "The pulse that would bring the count to 111 drives the count-out AND gate high, and its output, "
     "through the OR gate, at once resets the JK stages, which start the next count from 000: the count runs "
     "through the seven states 000 to 110. The same short count-out presets the D type at once through its "
     "Pr input, so Count Out goes to 1. Its D input is held at 0, so the next falling clock edge, which "
     "gives 001, clears it again: Count Out is 1 for one clock period.",
     "The Master Reset button is the OR gate's other input: it resets the JK stages to 000 and leaves the "
     "D type as it is.",
     nullptr},
    {"With J and K tied together a JK stage toggles on the falling edge of the clock when both are at 1, "
     "and keeps its state when both are at 0. Every stage is clocked by the same pulse.",
     "Q0 toggles on every pulse and Q1 on every second one; the later stages toggle only when their AND "
     "gate sees all the earlier outputs at 1.",
     "The Q outputs give the binary count, from 0000 to 1111 and round to 0000 again.", nullptr},
    {"A synchronous down counter is built like the up counter, but its AND gates are fed from the NOT Q "
     "outputs instead of the Q outputs.",
     "NOT Q is always the opposite of Q. As in the up counter, every stage takes the falling edge of the "
     "clock. The Q outputs give the count, which goes down by one on every pulse, from 1111 to 0000 and "
     "round to 1111 again.",
     nullptr, nullptr},
};

}  // namespace

Counters::Counters() : TopicWindow(QStringLiteral("Counters"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("COUNTERS"));
    Timer1->onTimer = [this] { Timer1_Timer(); };
    Timer2->onTimer = [this] { Timer2_Timer(); };
}

QString Counters::pageTitle(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(PageTitles[subTopic]);
}

// ---- The topic protocol -------------------------------------------------------------

void Counters::restoreDefaults() {
    // A pulse under way belongs to the page it was started on: the choice
    // of a page ends it uncounted.
    stopPulse();
    ClockPending = 0;
    ControlInput = -1;
    CountValue = 0;
    m_resetShown = false;
    m_pulseShown = false;
}

void Counters::setUpSubTopic(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) {
        const bool* shown = TriggersShown[subTopic];
        ignoreErrors([&] {
            ShowTriggerButtons(platform::toFlag(shown[0]), platform::toFlag(shown[1]), platform::toFlag(shown[2]));
        });
    }
    // The down counter starts full; every other counter at 0. The
    // divide-by-seven page opens on its cleared circuit, the count-out D type
    // at 0 with its stages, whatever an earlier visit left.
    CountValue = subTopic == SyncDown ? 15 : 0;
    if (subTopic == DivideBySeven) CountOutLatched = 0;
}

std::int16_t Counters::pageXOffset(int subTopic) const { return subTopic == UpDown ? 100 : 50; }

void Counters::drawPage(int subTopic) {
    switch (subTopic) {
    case Ripple: DrawRippleCounter(); break;
    case UpDown: DrawUpDownCounter(); break;
    case DivideBySeven: DrawDivideBySevenCounter(); break;
    case SyncUp: DrawSynchronousUpCounter(); break;
    case SyncDown: DrawSynchronousDownCounter(); break;
    default: break;
    }
}

void Counters::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic], NoteCoding::Utf8);
}

bool Counters::triggerAction(int subTopic, int index) {
    if (index == 0) {
        // One pulse at a time: a press while a pulse is under way is no
        // second pulse, and nothing withdraws a pulse whose rising edge may
        // already show.
        if (ClockPending != 0) return false;
        ClockPending = -1;
        Timer1->setEnabled(true);
        return false;
    }
    if (subTopic == UpDown && index == 1) {
        // The new direction counts at once, a pending pulse with it.
        ControlInput = ControlInput != 0 ? 0 : -1;
        m_resetShown = false;
        applyPendingPulse();
        return true;
    }
    if (subTopic == UpDown && index == 2) {
        // A pending pulse counts first; the reset then clears the count.
        applyPendingPulse();
        CountValue = 0;
        m_resetShown = true;
        return true;
    }
    if (subTopic == DivideBySeven && index == 1) {
        // The master reset clears the JK stages and drops a pending pulse,
        // whose ticks then have no edge left to show.
        stopPulse();
        ClockPending = 0;
        CountValue = 0;
        m_pulseShown = false;
        m_resetShown = true;
        return true;
    }
    return false;
}

void Counters::stopPulse() {
    if (Timer1) Timer1->setEnabled(false);
    if (Timer2) Timer2->setEnabled(false);
}

void Counters::applyPendingPulse() {
    if (ClockPending == 0) return;
    ClockPending = 0;
    // The pulse ends here, whatever ended it: its ticks would otherwise show
    // a second falling edge that counts nothing.
    stopPulse();
    int sub = -1;
    ignoreErrors([&] { sub = currentSubTopic(); });
    m_resetShown = false;
    switch (sub) {
    case Ripple: CountValue = static_cast<std::int16_t>((CountValue + 1) % 16); break;
    case UpDown:
        CountValue = static_cast<std::int16_t>((CountValue + (ControlInput != 0 ? 1 : 255)) % 256);
        break;
    case DivideBySeven:
        // The D type takes its D input, 0, at the falling edge. The pulse
        // that brings the count to 111 raises the count-out, which at once
        // resets the JK stages and presets the D type.
        if (CountValue + 1 >= 7) {
            CountValue = 0;
            CountOutLatched = -1;
        } else {
            CountValue = static_cast<std::int16_t>(CountValue + 1);
            CountOutLatched = 0;
        }
        m_pulseShown = true;
        break;
    case SyncUp: CountValue = static_cast<std::int16_t>((CountValue + 1) % 16); break;
    case SyncDown: CountValue = static_cast<std::int16_t>((CountValue + 15) % 16); break;
    default: break;
    }
}

void Counters::results() {
    applyPendingPulse();
    TopicWindow::results();
}

// A pulse cut short by the loss of focus still clocks the counter; the next
// drawing shows it.
void Counters::deactivated() { applyPendingPulse(); }

// ---- The clock pulse ------------------------------------------------------------------

void Counters::Timer1_Timer() {
    CurrentPicture = Picture1;
    int sub = -1;
    ignoreErrors([&] { sub = currentSubTopic(); });
    DrawClockIndicator(sub, true, DrawXOffset);
    Timer1->setEnabled(false);
    Timer2->setEnabled(true);
}

void Counters::Timer2_Timer() {
    CurrentPicture = Picture1;
    int sub = -1;
    ignoreErrors([&] { sub = currentSubTopic(); });
    DrawClockIndicator(sub, false, DrawXOffset);
    Timer2->setEnabled(false);
    applyPendingPulse();
    results();
}

void Counters::DrawClockIndicator(int subTopic, bool level, int xOffset) {
    // The pages place it with their own offset; the ticks draw with the one
    // results leaves, so the up/down counter's indicator is shifted to match.
    const int flag = level ? -1 : 0;
    ignoreErrors([&] {
        switch (subTopic) {
        case Ripple: DrawBitBox(5, 170, 9, flag); break;
        // The up/down page draws at 100: its indicator sits at picture x 225.
        case UpDown: DrawBitBox(225 - xOffset, 188, 4, flag); break;
        case DivideBySeven:
        case SyncUp: DrawBitBox(30, 215, 6, flag); break;
        case SyncDown:
            if (level) DrawLogic1Box(30, 215, 6);
            else DrawLogic0Box(30, 215, 6);
            break;
        default: break;
        }
    });
}

}  // namespace tavimo
