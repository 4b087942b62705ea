// The shift register window as the contents tree opens it: words typed
// through the keypad, clock pulses given with the button and its two timers
// ticked by hand, and the stages, the data line and the count read off the
// drawing.
#include "flipflopfixture.h"
#include "tests/common/testsupport.h"

#include "tests/topics/microhardware/redrawroutes.h"

#include "shell/shellstate.h"
#include "shell/theory.h"
#include "topics/sequential/shiftregister.h"

#include <string>

using namespace tavimo;

namespace shiftregister_test {

// Drives the shift register window through three sub-topics: right shift, left shift and parallel
// load. A test opens a page by its contents position, may type a word, then gives clock pulses by
// clicking the button and ticking the two timers in turn, so nothing waits on real time. Results
// are read back as the text drawn at fixed page points, and the expected stages follow from the
// word and the number of pulses. The helpers take the page layout from the global SubTopic entry
// that opening a page sets, so a page must be opened before they are used. Tables of cases feed
// the parameterised suites, which derive from this fixture.
class ShiftRegisterTest : public sequentialtest::FlipFlopTest {
protected:
    // Contents positions run on from here in sub-topic order: 174 is right shift, 175 left shift
    // and 176 parallel load.
    static constexpr int FirstPosition = 174;
    // Index of this window's entries in the global per-window arrays SubTopic and ToolbarMask.
    static constexpr int Slot = 85;
    // Added to page x coordinates when reading the drawing, so page point x = 20 is looked up at
    // 80.
    static constexpr int XOffset = 60;

    // qobject_cast yields null for any other window class, so the second expectation catches a
    // position that opens the wrong kind of page.
    ShiftRegister& openAt(int position) {
        TopicWindow* w = open(position);
        EXPECT_NE(w, nullptr);
        auto* reg = qobject_cast<ShiftRegister*>(w);
        EXPECT_NE(reg, nullptr);
        return *reg;
    }
    ShiftRegister& openSub(int sub) { return openAt(FirstPosition + sub); }

    static QString at(const ShiftRegister& w, int x, int y) { return shownAt(*w.Picture1, x, y, XOffset); }
    static bool shows(const ShiftRegister& w, const QString& text) { return drew(*w.Picture1, text); }

    // Q0..Q3 as the stage cells of the page on show read.
    static QString stages(const ShiftRegister& w) {
        // The rows are indexed by sub-topic and the columns by stage, Q0 first. The sub-topic must
        // be 0, 1 or 2. A page whose cells move needs its row changed here, or every stage reading
        // on it goes wrong.
        static const int cells[3][4][2] = {
            {{115, 105}, {253, 105}, {394, 105}, {537, 105}},
            {{124, 90}, {263, 90}, {404, 90}, {543, 90}},
            {{139, 157}, {278, 157}, {419, 157}, {552, 157}},
        };
        const int sub = SubTopic[Slot];
        QString q;
        for (const auto& c : cells[sub]) q += at(w, c[0], c[1]);
        return q;
    }
    // The data-in indicator of the two shift registers.
    static QString dataIn(const ShiftRegister& w) {
        // Anything but the right shift is read at the left shift's point, so call this for the two
        // shift pages alone.
        return SubTopic[Slot] == ShiftRegister::RightShift ? at(w, 35, 112) : at(w, 30, 90);
    }
    // The count and the clock level stand at the same points on all three pages, so these two
    // readers need no sub-topic.
    static QString countLine(const ShiftRegister& w) { return at(w, 20, 255); }
    static QString clockLevel(const ShiftRegister& w) { return at(w, 30, 215); }
    // The parallel inputs b0..b3 and the D inputs of stages 0..3 (parallel page).
    static QString parallelInputs(const ShiftRegister& w) {
        // Reads b0 first, the reverse of how the word is written: the word 1101 comes back as
        // "1011".
        return at(w, 40, 45) + at(w, 100, 45) + at(w, 241, 45) + at(w, 383, 45);
    }
    static QString dInputs(const ShiftRegister& w) {
        return at(w, 38, 127) + at(w, 179, 127) + at(w, 319, 127) + at(w, 459, 127);
    }

    // One complete pulse. The order matters: the click starts Timer1, whose tick raises the clock
    // and starts Timer2, whose tick lowers it, clocks the stages and adds one to the count.
    static void pulse(ShiftRegister& w) {
        w.Trigger(0).click();
        tick(w.Timer1);
        tick(w.Timer2);
    }
    static void pulses(ShiftRegister& w, int n) {
        for (int i = 0; i < n; ++i) pulse(w);
    }
    // With both timers off, no pulse is in progress.
    static bool idle(const ShiftRegister& w) { return !w.Timer1->Enabled() && !w.Timer2->Enabled(); }
};

// ---- Each sub-topic as the contents tree opens it -------------------------------------------

struct EntryCase {
    // Becomes the suffix of the generated test name, so it has to be unique in the table and made
    // of letters, digits or underscores.
    const char* name;
    int position;
    const char* title;
    const char* label;
    const char* fixedText;  // a text only this page draws
    // In page coordinates, before the x offset of 60 is added.
    QPoint fixedAt;
};

class ShiftRegisterEntry : public ShiftRegisterTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ShiftRegisterEntry, OpensWithCaptionOneValueButtonTheClockButtonNotesAndAnEmptyRegister) {
    const EntryCase& c = GetParam();
    ShiftRegister& w = openAt(c.position);
    const QString caption = QStringLiteral("SHIFT REGISTERS:   ") + QString::fromLatin1(c.title);
    // The sub-topic is the distance from the first position: 176 - 174 = 2 for the parallel
    // register.
    EXPECT_EQ(SubTopic[Slot], c.position - FirstPosition);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(w.SSPanel1->Caption(), caption);

    EXPECT_FALSE(w.SelectButton(0).isHidden());
    EXPECT_EQ(w.SelectButton(0).text(), "8 bit word");
    EXPECT_FALSE(w.InputLabel(0).isHidden());
    EXPECT_EQ(w.InputLabel(0).text(), QString::fromLatin1(c.label));
    // These pages take a single value, so the remaining value buttons and labels must stay hidden.
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(w.SelectButton(i).isHidden()) << i;
        EXPECT_TRUE(w.InputLabel(i).isHidden()) << i;
    }
    EXPECT_FALSE(w.Trigger(0).isHidden());
    EXPECT_EQ(w.Trigger(0).text(), "Clock Pulse");
    EXPECT_TRUE(w.Trigger(1).isHidden());
    EXPECT_TRUE(w.Trigger(2).isHidden());

    EXPECT_EQ(ToolbarMask[Slot], 7);
    EXPECT_EQ(CalcEnabled, 0);
    EXPECT_EQ(GraphEnabled, 0);
    EXPECT_EQ(DrawXOffset, 0) << "results leaves 0";
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    EXPECT_TRUE(idle(w));
    EXPECT_EQ(w.Timer1->Interval(), 200);
    EXPECT_EQ(w.Timer2->Interval(), 500);

    // Drawn at x offset 60.
    EXPECT_EQ(at(w, c.fixedAt.x(), c.fixedAt.y()), QString::fromLatin1(c.fixedText));
    EXPECT_EQ(stages(w), "0000");
    EXPECT_EQ(countLine(w), "Clock Pulse. 0");
    EXPECT_EQ(clockLevel(w), "0");
    EXPECT_EQ(at(w, 55, 212), "D-type Flip flop.");

    // Text planted beforehand shows that the notes clear the fourth entry; without it the check
    // below would pass even if nothing touched that entry.
    TheoryText4 = QStringLiteral("left over");
    w.TheoryButton();
    EXPECT_FALSE(TheoryText1.isEmpty());
    EXPECT_FALSE(TheoryText2.isEmpty());
    EXPECT_FALSE(TheoryText3.isEmpty());
    EXPECT_TRUE(TheoryText4.isEmpty());
    ASSERT_TRUE(platform::isLoaded<Theory>());
    EXPECT_EQ(testing_support::loadedWindow<Theory>().Caption(), caption);
}

const EntryCase EntryCases[] = {
    {"Right", 174, "Right Shift Register.", "11101011", "Right Shifted Data out.", {415, 50}},
    {"Left", 175, "Left Shift Register.", "11101011", "Left Shifted Data out.", {420, 30}},
    {"ParallelLoad", 176, "Parallel Load Shift Register.", "00001101", "Parallel Loaded Data", {155, 20}},
};

INSTANTIATE_TEST_SUITE_P(SubTopics, ShiftRegisterEntry, ::testing::ValuesIn(EntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShiftRegisterTest, NotesDifferBetweenTheThreeRegisters) {
    // Copies are kept because each page's notes overwrite the same global text.
    QString first[3];
    for (int sub = 0; sub < 3; ++sub) {
        ShiftRegister& w = openSub(sub);
        w.TheoryButton();
        first[sub] = TheoryText1;
    }
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(first[1], first[2]);
    EXPECT_TRUE(first[2].contains("OR gate"));
}

// ---- The word through the keypad ------------------------------------------------------------

TEST_F(ShiftRegisterTest, TheValueButtonOpensTheKeypadForABinaryNumber) {
    ShiftRegister& w = openSub(0);
    w.SelectButton(0).click();
    ASSERT_NE(pad(), nullptr);
    EXPECT_EQ(pad()->Heading->text(), "Binary No.");
    EXPECT_EQ(InputHeading, "Binary No.");
}

TEST_F(ShiftRegisterTest, EnteringAWordPadsItsLabelRestartsTheCountAndEmptiesTheRegister) {
    ShiftRegister& w = openAt(174);
    // Pulses given before the entry make the restart visible; on a fresh page the count and the
    // stages would be zero anyway.
    pulses(w, 3);
    ASSERT_EQ(countLine(w), "Clock Pulse. 3");
    enter(w, QStringLiteral("1010"));
    EXPECT_EQ(w.InputLabel(0).text(), "00001010");
    EXPECT_EQ(countLine(w), "Clock Pulse. 0");
    EXPECT_EQ(stages(w), "0000");
    EXPECT_TRUE(platform::msgBoxLog().empty());
    // The new word goes in least significant bit first: 0, 1, 0, 1.
    pulses(w, 4);
    // The fourth bit in, a 1, stands in Q0, and the first, a 0, has reached Q3.
    EXPECT_EQ(stages(w), "1010");
}

struct LimitCase {
    const char* name;
    int position;
    const char* typed;
    const char* restricted;
    // Chosen so that the restricted word and the typed one differ in the stages: the low four
    // digits of 10000 and of 100000000 are all 0, while the restricted words give 1111.
    const char* afterPulses;  // Q0..Q3 after `count` pulses
    int count;
};

class ShiftRegisterLimit : public ShiftRegisterTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ShiftRegisterLimit, AWordBeyondTheRegisterIsRestrictedWithTheRangeMessage) {
    const LimitCase& c = GetParam();
    ShiftRegister& w = openAt(c.position);
    // Emptied first, so that the count of one below covers this entry alone.
    platform::clearMsgBoxLog();
    enter(w, QString::fromLatin1(c.typed));
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].title, "Input range limited.");
    EXPECT_EQ(platform::msgBoxLog()[0].prompt,
              QStringLiteral("Your input value is out of range and has been restricted to ") +
                  QString::fromLatin1(c.restricted));
    EXPECT_EQ(w.InputLabel(0).text(), QString::fromLatin1(c.restricted));
    EXPECT_EQ(countLine(w), "Clock Pulse. 0");
    // Pulsing shows that the restricted word reached the register itself and not just the label.
    pulses(w, c.count);
    EXPECT_EQ(stages(w), QString::fromLatin1(c.afterPulses));
}

const LimitCase LimitCases[] = {
    {"ParallelTenThousand", 176, "10000", "00001111", "1111", 1},
    {"RightNineDigits", 174, "100000000", "11111111", "1111", 4},
};

INSTANTIATE_TEST_SUITE_P(Limits, ShiftRegisterLimit, ::testing::ValuesIn(LimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShiftRegisterTest, ChoosingTheParallelRegisterAgainRestoresItsWordAndZeroPulses) {
    ShiftRegister& w = openAt(176);
    // Typed 11 becomes b0 = b1 = 1 and b2 = b3 = 0, which loads as "1100". The page's own word
    // 1101 loads as "1011", so the two are told apart after one pulse.
    enter(w, QStringLiteral("11"));
    pulse(w);
    ASSERT_EQ(stages(w), "1100");
    openAt(176);
    EXPECT_EQ(w.InputLabel(0).text(), "00001101");
    EXPECT_EQ(countLine(w), "Clock Pulse. 0");
    pulse(w);
    EXPECT_EQ(stages(w), "1011");
}

TEST_F(ShiftRegisterTest, AnEmptyKeypadEntryChangesNothingAndTheNextSubTopicShowsItsOwnWord) {
    ShiftRegister& w = openAt(174);
    enter(w, QStringLiteral("1010"));
    pulse(w);
    // The keypad opened again and confirmed empty.
    enter(w, QString());
    EXPECT_EQ(w.InputLabel(0).text(), "00001010");
    EXPECT_EQ(countLine(w), "Clock Pulse. 1");
    EXPECT_NE(SuppressLabelChange, 0) << "the closed keypad left the label's change live";
    // The flag is still nonzero at this point, yet opening another sub-topic must put that page's
    // own word in the label.
    openAt(175);
    EXPECT_EQ(w.InputLabel(0).text(), "11101011");
    pulse(w);
    // The first bit of 11101011 is its last digit, 1, and the left shift takes it in at Q3.
    EXPECT_EQ(stages(w), "0001");
}

// ---- The clock pulse ------------------------------------------------------------------------

class ShiftRegisterPulse : public ShiftRegisterTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShiftRegisterPulse, ThePressStartsTimer1TheRisingTickShowsOneTheFallingTickCountsAndRedraws) {
    ShiftRegister& w = openSub(GetParam());
    // The number of drawn items is compared before and after the press, so even a redraw that
    // looks the same would be noticed if it added items.
    const size_t drawn = w.Picture1->drawn().size();
    w.Trigger(0).click();
    EXPECT_EQ(w.Picture1->drawn().size(), drawn) << "the press draws nothing";
    EXPECT_TRUE(w.Timer1->Enabled());
    EXPECT_FALSE(w.Timer2->Enabled());
    EXPECT_EQ(DrawXOffset, 60);

    tick(w.Timer1);
    EXPECT_EQ(clockLevel(w), "1") << "exactly over the page's indicator";
    EXPECT_EQ(countLine(w), "Clock Pulse. 0");
    EXPECT_FALSE(w.Timer1->Enabled());
    EXPECT_TRUE(w.Timer2->Enabled());

    tick(w.Timer2);
    EXPECT_EQ(clockLevel(w), "0");
    EXPECT_EQ(countLine(w), "Clock Pulse. 1");
    // Right shift gives Q0 = 1, left shift Q3 = 1, and the parallel page loads 1011.
    EXPECT_NE(stages(w), "0000") << "the first pulse puts a 1 into every register's first stage";
    EXPECT_TRUE(idle(w));
    // A tick draws with the window's own state and leaves the program's as it found it.
    EXPECT_EQ(DrawXOffset, 60);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
}

TEST_P(ShiftRegisterPulse, TheRisingTickLandsOnTheIndicatorWhateverScaleAnotherWindowLeft) {
    ShiftRegister& w = openSub(GetParam());
    w.Trigger(0).click();
    // Stands in for another window having set the shared drawing state between the press and the
    // tick. If the tick used these values, the 1 would be drawn near (30, 215) instead of near
    // (90, 275), where the indicator is.
    DrawYScale = 1;
    DrawXOffset = 0;
    tick(w.Timer1);
    EXPECT_EQ(clockLevel(w), "1");
}

INSTANTIATE_TEST_SUITE_P(SubTopics, ShiftRegisterPulse, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return std::to_string(info.param); });

// A clock that has risen cannot stay up once the window stops its timers:
// its falling edge clocks the stages, which the next drawing shows. A pulse
// that has not risen yet is dropped.
TEST_F(ShiftRegisterTest, DeactivationEndsARisenPulseWithItsFallingEdgeAndDropsOneNotRisen) {
    ShiftRegister& w = openAt(174);
    w.Trigger(0).click();
    tick(w.Timer1);
    // The clock is high here, with Timer2 running and the pulse not yet counted.
    w.Form_Deactivate();
    EXPECT_TRUE(idle(w));
    w.Form_Activate();
    // Redraws the page, since the stages and the count are read from the drawing.
    w.results();
    EXPECT_EQ(clockLevel(w), "0");
    EXPECT_EQ(countLine(w), "Clock Pulse. 1");
    EXPECT_EQ(stages(w), "1000");
    pulse(w);
    EXPECT_EQ(countLine(w), "Clock Pulse. 2");

    w.Trigger(0).click();  // deactivated before the rising edge
    w.Form_Deactivate();
    EXPECT_TRUE(idle(w));
    w.Form_Activate();
    w.results();
    EXPECT_EQ(clockLevel(w), "0");
    EXPECT_EQ(countLine(w), "Clock Pulse. 2");
    // Still the two pulses that completed: the word's first two bits are both 1, so Q0 and Q1 are
    // set. A third pulse would have brought in a 0 and shown "0110".
    EXPECT_EQ(stages(w), "1100");
}

class ShiftRegisterRedraw : public ShiftRegisterTest, public ::testing::WithParamInterface<redrawtest::Route> {};

TEST_P(ShiftRegisterRedraw, ARedrawLeavesTheCountAndTheStagesOnEverySubTopic) {
    for (int sub = 0; sub < 3; ++sub) {
        SCOPED_TRACE(sub);
        ShiftRegister& w = openSub(sub);
        // Two pulses leave a different pattern on each page, 1100, 0011 and 0101, so a redraw that
        // clocked or cleared the register would change the reading.
        pulses(w, 2);
        // The state is compared as one string. The D input points belong to the parallel page; on
        // the shift pages they merely have to read the same before and after.
        redrawtest::expectRedrawKeepsState(GetParam(), w, [&] { return countLine(w) + stages(w) + dInputs(w); });
        EXPECT_EQ(countLine(w), "Clock Pulse. 2");
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, ShiftRegisterRedraw, ::testing::ValuesIn(redrawtest::allRoutes()),
                         [](const auto& info) { return redrawtest::nameOf(info.param); });

// ---- The stages after a number of pulses ------------------------------------------------------

struct StageCase {
    const char* name;
    int position;
    const char* word;  // typed, or nullptr for the default
    int pulses;
    const char* q;  // Q0..Q3
};

class ShiftRegisterStages : public ShiftRegisterTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(ShiftRegisterStages, TheStagesFollowFromTheWordAndTheNumberOfPulses) {
    const StageCase& c = GetParam();
    ShiftRegister& w = openAt(c.position);
    // A null word keeps the page's default; entering one restarts the count, so it has to come
    // before the pulses.
    if (c.word) enter(w, QString::fromLatin1(c.word));
    pulses(w, c.pulses);
    EXPECT_EQ(stages(w), QString::fromLatin1(c.q));
    EXPECT_EQ(countLine(w), QStringLiteral("Clock Pulse. %1").arg(c.pulses));
}

// The shift registers take 11101011 from its last digit: 1, 1, 0, 1, 0, 1, 1, 1, then zeros. After
// 4 pulses the right shift holds the fourth to first bits, 1011, and the left shift the mirror
// image, 1101. After 11 pulses three zeros have followed the word and its last 1 is in the final
// stage; the twelfth pushes it out. The parallel page loads 1011 on the first pulse, then shifts
// zeros in behind it and is empty after the fifth.
const StageCase StageCases[] = {
    {"Right0", 174, nullptr, 0, "0000"},
    {"Right1", 174, nullptr, 1, "1000"},
    {"Right4", 174, nullptr, 4, "1011"},
    {"Right8", 174, nullptr, 8, "1110"},
    {"Right11", 174, nullptr, 11, "0001"},
    {"Right12", 174, nullptr, 12, "0000"},
    {"Right14", 174, nullptr, 14, "0000"},
    {"Left1", 175, nullptr, 1, "0001"},
    {"Left4", 175, nullptr, 4, "1101"},
    {"Left8", 175, nullptr, 8, "0111"},
    {"Left11", 175, nullptr, 11, "1000"},
    {"Left12", 175, nullptr, 12, "0000"},
    {"RightTyped1010After2", 174, "1010", 2, "1000"},
    {"LeftTyped1After1", 175, "1", 1, "0001"},
    {"Parallel0", 176, nullptr, 0, "0000"},
    {"Parallel1", 176, nullptr, 1, "1011"},
    {"Parallel2", 176, nullptr, 2, "0101"},
    {"Parallel3", 176, nullptr, 3, "0010"},
    {"Parallel4", 176, nullptr, 4, "0001"},
    {"Parallel5", 176, nullptr, 5, "0000"},
    {"ParallelTyped0110After1", 176, "110", 1, "0110"},
};

INSTANTIATE_TEST_SUITE_P(Table, ShiftRegisterStages, ::testing::ValuesIn(StageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The data line of the shift registers ---------------------------------------------------

class ShiftRegisterDataLine : public ShiftRegisterTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShiftRegisterDataLine, TheIndicatorShowsTheBitTheNextPulseGivesTheFirstStage) {
    ShiftRegister& w = openSub(GetParam());
    const bool right = GetParam() == ShiftRegister::RightShift;
    const QString word = QStringLiteral("11101011");
    // Goes past the eight bits of the word, so that the zeros following it are covered, until the
    // last 1 has left the stages.
    for (int c = 0; c <= 12; ++c) {
        SCOPED_TRACE(c);
        // The string's last character is the least significant bit. With c = 2 the index is 5,
        // which picks the 0 that the third pulse brings in.
        const QString expected = c < 8 ? QString(word[7 - c]) : QStringLiteral("0");
        // Read before the pulse, because the indicator shows the bit still waiting, and then
        // compared with the stage that received it.
        EXPECT_EQ(dataIn(w), expected);
        pulse(w);
        // Q0 on the right shift, Q3 on the left shift.
        EXPECT_EQ(stages(w)[right ? 0 : 3], expected[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(Shifts, ShiftRegisterDataLine, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Right" : "Left"; });

TEST_F(ShiftRegisterTest, TheStreamGreysTheBitsAlreadyClockedIn) {
    ShiftRegister& w = openAt(174);
    EXPECT_EQ(at(w, 20, 60), "11101011");
    EXPECT_EQ(rowOf(*w.Picture1, 60, 8), "");
    pulses(w, 3);
    // Three pulses have used the last three digits, 011, so 11101 is left of the word.
    EXPECT_EQ(at(w, 20, 60), "11101");
    EXPECT_EQ(rowOf(*w.Picture1, 60, 4, XOffset + 20), "11101");
    EXPECT_EQ(rowOf(*w.Picture1, 60, 8), "011");
    pulses(w, 5);
    EXPECT_EQ(at(w, 19, 60), "11101011");
    EXPECT_EQ(rowOf(*w.Picture1, 60, 8), "11101011");
    EXPECT_EQ(rowOf(*w.Picture1, 60, 4, XOffset + 20), "");

    openAt(175);
    pulses(w, 2);
    // The left shift uses up its word from the same end: two pulses take 11 and leave 111010.
    EXPECT_EQ(rowOf(*w.Picture1, 60, 2, XOffset + 20), "111010");
    EXPECT_EQ(rowOf(*w.Picture1, 60, 8), "11");
}

// ---- The parallel-load register ---------------------------------------------------------------

TEST_F(ShiftRegisterTest, TheParallelInputsShowTheWordUntilTheFirstPulseLoadsIt) {
    ShiftRegister& w = openAt(176);
    // b0..b3 of 1101.
    EXPECT_EQ(parallelInputs(w), "1011");
    EXPECT_EQ(dInputs(w), "1011") << "through the OR gates";
    EXPECT_EQ(stages(w), "0000");
    redrawtest::redrawBy(redrawtest::Route::Resize, w);
    EXPECT_EQ(parallelInputs(w), "1011") << "a redraw is no pulse";

    pulse(w);
    EXPECT_EQ(stages(w), "1011");
    EXPECT_EQ(parallelInputs(w), "0000");
    // D0 has no stage before it and reads 0; D1, D2 and D3 read Q0, Q1 and Q2, which are 1, 0 and
    // 1.
    EXPECT_EQ(dInputs(w), "0101") << "each D input takes the stage before it";
    pulse(w);
    EXPECT_EQ(stages(w), "0101");
    EXPECT_EQ(dInputs(w), "0010");

    // A new word starts again before its load: the inputs show b0..b3 of 0110 and the stages are
    // empty until the next pulse.
    enter(w, QStringLiteral("110"));
    EXPECT_EQ(parallelInputs(w), "0110");
    EXPECT_EQ(stages(w), "0000");
}

// ---- Many pulses --------------------------------------------------------------------------------

class ShiftRegisterManyPulses : public ShiftRegisterTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShiftRegisterManyPulses, TheCountLineCountsEveryPulseAndTheRegisterStaysEmpty) {
    ShiftRegister& w = openSub(GetParam());
    // More than the 12 pulses after which the word has left either shift register; the parallel
    // page is empty after 5.
    pulses(w, 20);
    EXPECT_EQ(countLine(w), "Clock Pulse. 20");
    EXPECT_EQ(stages(w), "0000");
    EXPECT_EQ(w.ClockCount, 20);
}

// The count is set directly to get near the limit without thousands of pulses. It goes from 32766
// to 32767 and then stays there instead of wrapping.
TEST_P(ShiftRegisterManyPulses, TheCountHoldsAtTheLargestSixteenBitValue) {
    ShiftRegister& w = openSub(GetParam());
    // As after 32766 pulses.
    w.ClockCount = 32766;
    pulse(w);
    EXPECT_EQ(countLine(w), "Clock Pulse. 32767");
    pulse(w);
    EXPECT_EQ(countLine(w), "Clock Pulse. 32767");
    EXPECT_EQ(w.ClockCount, 32767);
    // On a newly opened page the first pulse puts a 1 into a stage. None appears here, so the
    // stages depend on the count, which is far past the end of the word.
    EXPECT_EQ(stages(w), "0000");
}

INSTANTIATE_TEST_SUITE_P(SubTopics, ShiftRegisterManyPulses, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
