#include "topics/sequential/shiftregister.h"

#include "library/format.h"
#include "library/gates.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tavimo {

using platform::ignoreErrors;

namespace {

TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("SHIFT REGISTERS");
    o.valueButtons = 4;
    o.triggers = 3;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::RightToLeft;
    o.drawXOffset = 60;
    o.drawYScale = 1.28f;
    o.xOffsetAfterPage = std::int16_t(0);
    o.yScaleAfterPage = 1.28f;
    o.proc1ResetsXOffset = true;
    o.triggerSetsPicture = true;
    o.pulseTimers = true;
    return o;
}

const char* const PageTitles[ShiftRegister::SubTopicCount] = {
    "Right Shift Register.",
    "Left Shift Register.",
    "Parallel Load Shift Register.",
};

const char* const NotesOf[ShiftRegister::SubTopicCount][3] = {
    {"A shift register moves its data one place along on every clock pulse. In this right shift register "
     "the incoming data stream enters stage Q0, least significant bit first, and moves one stage to the "
     "right with each pulse.",
     "Each stage is a D-type flip-flop. At the falling edge of the clock, marked by the triangle and the "
     "small circle at Clk, its Q output takes the level that is on its D input, so every stage takes over "
     "the level that the stage before it held.",
     "After four pulses the register holds four bits of the word; the pulses after that move the data on, "
     "and it finally leaves the register through Q3."},
    {"Shifting left is done by feeding the Q output of each stage to the D input of the stage below it, so "
     "that the data enters at Q3 and moves towards Q0.",
     "The four D-types hold a four-bit word, which moves one place to the left on every clock pulse.",
     "The data moves on the falling edge of the clock. Clocking all eight bits of the word into the "
     "four-bit register and out again takes 12 pulses."},
    {"Here the data is loaded as a four-bit parallel word. Each parallel input reaches its stage through an "
     "OR gate, whose output goes high when either of its inputs is at 1.",
     "The falling edge of the first clock pulse loads the word through the D inputs. The parallel inputs "
     "must then return to 0, "
     "or the word would be loaded again on every pulse.",
     "Once it is loaded, the word is clocked on through the register one stage per pulse, as in a serial "
     "shift register, until it has left through Q3."},
};

// A word held as binary digits as a whole number (11101011 for 1110 1011).
std::int32_t wholeWord(double word) {
    std::int32_t n = 0;
    ignoreErrors([&] { n = platform::CLng(std::fabs(word)); });
    return n;
}

}  // namespace

ShiftRegister::ShiftRegister() : TopicWindow(QStringLiteral("ShiftRegister"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("SHIFT REGISTERS"));
    Timer1->onTimer = [this] { Timer1_Timer(); };
    Timer2->onTimer = [this] { Timer2_Timer(); };
}

QString ShiftRegister::pageTitle(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(PageTitles[subTopic]);
}

// ---- The register's state as the drawings derive it ------------------------------------------

bool ShiftRegister::wordBit(double word, int k) {
    if (k < 0 || k > 7) return false;
    std::int32_t n = wholeWord(word);
    for (int i = 0; i < k; ++i) n /= 10;
    return n % 10 != 0;
}

std::array<bool, 4> ShiftRegister::rightShiftStages(double word, int pulses) {
    // Q0 takes the bit on the data line, every later stage the one before it:
    // after c pulses Qk holds bit c - 1 - k.
    std::array<bool, 4> q{};
    for (int k = 0; k < 4; ++k) q[static_cast<size_t>(k)] = wordBit(word, pulses - 1 - k);
    return q;
}

std::array<bool, 4> ShiftRegister::leftShiftStages(double word, int pulses) {
    // The data enters at Q3 and moves towards Q0.
    const std::array<bool, 4> r = rightShiftStages(word, pulses);
    return {r[3], r[2], r[1], r[0]};
}

std::array<bool, 4> ShiftRegister::parallelLoadStages(double word, int pulses) {
    // Empty until the first pulse loads the word (Qk = bk); every further
    // pulse moves it one stage towards Q3, 0 entering stage 0.
    std::array<bool, 4> q{};
    if (pulses < 1) return q;
    for (int k = 0; k < 4; ++k) {
        const int bit = k + 1 - pulses;
        q[static_cast<size_t>(k)] = bit >= 0 && bit <= 3 && wordBit(word, bit);
    }
    return q;
}

bool ShiftRegister::dataLineLevel(double word, int pulses) { return wordBit(word, pulses); }

// ---- The topic protocol -----------------------------------------------------------------------

void ShiftRegister::restoreDefaults() {
    // A pulse under way belongs to the page it was started on.
    stopPulse();
    SerialWord = 11101011;
    ParallelWord = 1101;
    ClockCount = 0;
}

void ShiftRegister::setUpSubTopic(int subTopic) {
    ignoreErrors([&] { ShowTriggerButtons(-1, 0, 0); });
    ignoreErrors([&] { Trigger(0).setText(QStringLiteral("Clock Pulse")); });
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    const double word = subTopic == ParallelLoad ? ParallelWord : SerialWord;
    ignoreErrors([&] { SelectButton(0).setText(QStringLiteral("8 bit word")); });
    // Writing the label is no entry: the change it raises must not read the
    // keypad, which may be empty or gone.
    SuppressLabelChange = -1;
    ignoreErrors([&] { WriteLabelCaption(&InputLabel(0), FormatBinaryNumber(wholeWord(word))); });
    LastValueIndex = 0;
}

void ShiftRegister::drawPage(int subTopic) {
    switch (subTopic) {
    case RightShift: DrawRightShiftRegister(); break;
    case LeftShift: DrawLeftShiftRegister(); break;
    case ParallelLoad: DrawParallelLoadRegister(); break;
    default: break;
    }
}

void ShiftRegister::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic], NoteCoding::Latin1);
}

std::optional<QString> ShiftRegister::valueHeading(int subTopic, int index) {
    if (index == 0 && subTopic >= 0 && subTopic < SubTopicCount) return QStringLiteral("Binary No.");
    return std::nullopt;
}

std::function<void()> ShiftRegister::keptEntryState(int /*subTopic*/) {
    return [this, kept = std::make_tuple(ClockCount, SerialWord, ParallelWord)] {
        std::tie(ClockCount, SerialWord, ParallelWord) = kept;
    };
}

void ShiftRegister::takeEnteredValue(int subTopic, int index) {
    // A change without an entry (a keypad confirmed empty and gone) keeps
    // the word and the pulses.
    const QString entry = KeypadEntryText().trimmed();
    if (entry.isEmpty()) return;
    ClockCount = 0;
    if (index != 0 || subTopic < 0 || subTopic >= SubTopicCount) return;
    double value = platform::Val(entry);
    if (subTopic == ParallelLoad) {
        LimitInputValue(value, ParallelLimit, -1);
        ParallelWord = value;
    } else {
        LimitInputValue(value, SerialLimit, -1);
        SerialWord = value;
    }
}

bool ShiftRegister::triggerAction(int /*subTopic*/, int /*index*/) {
    DrawXOffset = 60;
    Timer1->setEnabled(true);
    return false;
}

// ---- The clock pulse --------------------------------------------------------------------------

void ShiftRegister::Timer1_Timer() {
    CurrentPicture = Picture1;
    DrawXOffset = 60;
    DrawYScale = 1.28f;
    ignoreErrors([] { DrawBitBox(30, 215, 6, -1); });
    m_clockHigh = true;
    Timer1->setEnabled(false);
    Timer2->setEnabled(true);
}

void ShiftRegister::Timer2_Timer() {
    CurrentPicture = Picture1;
    DrawXOffset = 60;
    DrawYScale = 1.28f;
    ignoreErrors([] { DrawBitBox(30, 215, 6, 0); });
    m_clockHigh = false;
    if (ClockCount < MaxClockCount) ++ClockCount;
    Timer2->setEnabled(false);
    results();
}

void ShiftRegister::stopPulse() {
    if (Timer1) Timer1->setEnabled(false);
    if (Timer2) Timer2->setEnabled(false);
    m_clockHigh = false;
}

// The frame has stopped the timers. A clock that has risen falls now, and
// its falling edge clocks the stages; the next drawing shows them. A pulse
// that has not risen yet is dropped.
void ShiftRegister::deactivated() {
    if (!m_clockHigh) return;
    m_clockHigh = false;
    if (ClockCount < MaxClockCount) ++ClockCount;
}

void ShiftRegister::drawClockLevel() {
    ignoreErrors([&] { DrawBitBox(30, 215, 6, m_clockHigh ? -1 : 0); });
}

}  // namespace tavimo
