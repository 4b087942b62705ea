// The micro-computers window, driven from the contents tree, the Clock button
// and the keypad: the six-row program of the basic micro-computer and the
// adding program of the architecture page, read off the drawing by place, and
// every redraw showing the step already reached.
#include "microcomputersfixture.h"
#include "redrawroutes.h"

#include "platform/fonts.h"
#include "platform/printer.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/theory.h"
#include "shell/toolbarcommand.h"
#include "tests/common/testsupport.h"
#include "tests/shell/zoomscreens.h"

#include <algorithm>

#include <functional>
#include <ostream>

using namespace tavimo;
using microcomputerstest::MicroComputersTest;

namespace microcomputers_test {

// ---- Each page as the contents tree opens it ----------------------------------------------

struct PageCase {
    // Index handed to openPage; the same number is expected in SubTopic for this window and
    // becomes the test name, so page 2 runs as "Page2".
    int sub;
    const char* title;
    const char* button0;
    const char* label0;
    const char* button1;  // nullptr: the second value button is hidden
    const char* label1;
    const char* trigger0;
    // Covers triggers 1 to 7 as a group: they are expected both shown and enabled when true, and
    // both hidden and disabled when false.
    bool instructionButtons;
    const char* heading;
};

// GoogleTest finds this overload through the namespace of PageCase, so it has to stay beside the
// struct; without it a failing case is reported as a dump of the struct's bytes.
void PrintTo(const PageCase& c, std::ostream* os) { *os << "page " << c.sub; }

class MicroComputersPage : public MicroComputersTest, public ::testing::WithParamInterface<PageCase> {};

// Opens the page through openPage and checks the window from the outside in: globals, buttons,
// trigger layout, theory notes, and last the keypad behind the first value button. The keypad
// comes last because it is a separate window laid over the page.
TEST_P(MicroComputersPage, OpensWithItsCaptionButtonsFlagsAndNotes) {
    const PageCase& c = GetParam();
    MicroComputers& w = openPage(c.sub);
    const QString caption = QStringLiteral("MICRO-COMPUTERS:   ") + QString::fromLatin1(c.title);
    EXPECT_EQ(SubTopic[MicroComputers::Slot], c.sub);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(w.SSPanel1->Caption(), caption);
    EXPECT_EQ(ToolbarMask[MicroComputers::Slot], 7);
    // The global offset is back at 0 once the page is open, although the texts were drawn at x 60
    // or more; a press of trigger 0 is what leaves it at 60.
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    // Minus one is the resting value. The entry tests expect it again after every typed value, so
    // a handler that leaves it changed is caught there as well.
    EXPECT_EQ(SuppressLabelChange, -1);

    EXPECT_EQ(w.SelectButton(0).text(), QString::fromLatin1(c.button0));
    EXPECT_EQ(w.InputLabel(0).text(), QString::fromLatin1(c.label0));
    EXPECT_FALSE(w.SelectButton(0).isHidden());
    EXPECT_TRUE(w.SelectButton(0).isEnabled());
    // A null button1 means the second button must be hidden. Its text and label are compared just
    // for pages that use it, because a hidden button's caption is not part of what the page
    // promises.
    EXPECT_EQ(w.SelectButton(1).isHidden(), c.button1 == nullptr);
    if (c.button1) {
        EXPECT_EQ(w.SelectButton(1).text(), QString::fromLatin1(c.button1));
        EXPECT_EQ(w.InputLabel(1).text(), QString::fromLatin1(c.label1));
    }
    // This stops the test on a wrong count, because the loop below indexes triggers 0 to 7 without
    // any further check.
    ASSERT_EQ(w.TriggerCount(), 8);
    EXPECT_EQ(w.Trigger(0).text(), QString::fromLatin1(c.trigger0));
    EXPECT_FALSE(w.Trigger(0).isHidden());
    EXPECT_TRUE(w.Trigger(0).isEnabled());
    // The instruction buttons and "Default Reset" at their places (twips / 15).
    struct Place {
        const char* caption;
        int x, y, width;
    };
    // The array order is the trigger index, not the place on screen. From left to right the top
    // row reads LDA 408, LDX 456, AND 504, ADC 552, INX 600, LDY 648: steps of 48 with widths of
    // 49, so neighbours share one pixel column. Entry 0 has no caption here because its text
    // depends on the page and was compared above.
    const Place places[8] = {{nullptr, 600, 40, 97}, {"LDA", 408, 8, 49},         {"LDX", 456, 8, 49},
                             {"LDY", 648, 8, 49},    {"INX", 600, 8, 49},         {"ADC", 552, 8, 49},
                             {"AND", 504, 8, 49},    {"Default Reset", 504, 40, 97}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.Trigger(i).geometry(), QRect(places[i].x, places[i].y, places[i].width, 25));
        // Trigger 0 has the same place on every page but is always visible, so the caption and
        // visibility checks that follow would not fit it.
        if (i == 0) continue;
        EXPECT_EQ(w.Trigger(i).text(), QString::fromLatin1(places[i].caption));
        EXPECT_EQ(w.Trigger(i).isHidden(), !c.instructionButtons);
        EXPECT_EQ(w.Trigger(i).isEnabled(), c.instructionButtons);
    }

    // The button has to run first: it is expected to leave text in the four theory globals and to
    // load the Theory window, whose caption must match the page's.
    w.TheoryButton();
    for (const QString* t : {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4}) EXPECT_FALSE(t->isEmpty());
    EXPECT_EQ(testing_support::loadedWindow<Theory>().Caption(), caption);

    w.SelectButton(0).click();
    // The pad pointer is followed on the next line, so a click that opens no keypad must end the
    // test here.
    ASSERT_NE(pad(), nullptr);
    EXPECT_EQ(pad()->Heading->text(), QString::fromLatin1(c.heading));
    // CurrentLabel says which label the keypad's entry goes to. Comparing addresses proves that
    // button 0 is tied to label 0, which equal texts would not.
    EXPECT_EQ(CurrentLabel, &w.InputLabel(0));
    // Leaving through Cancel closes the keypad without an entry, so the page is not changed by
    // this check.
    pad()->Cancel->click();
}

INSTANTIATE_TEST_SUITE_P(
    All, MicroComputersPage,
    ::testing::Values(PageCase{0, "Basic Micro-Computer.", "4-bit Word.", "1010", nullptr, nullptr, "Clock", false,
                               "Binary No."},
                      PageCase{1, "Micro-Computer Architecture.", "Input A", "5", "Input B", "9", "Clock", false,
                               "Positive Integer No."},
                      PageCase{2, "Microprocessor Block Diagram.", "Prog Counter", "0F3Ch", "Data Bus", "ABh",
                               "Data Latch", true, "HEX."}),
    [](const auto& info) { return "Page" + std::to_string(info.param.sub); });

TEST_F(MicroComputersTest, ChoosingPageTwoAfterPageZeroDisabledTheWordLeavesProgCounterEnabled) {
    MicroComputers& w = openPage(0);
    // Three presses reach row 4 of the program. The word button is disabled from row 3 on, so the
    // page is left in a state that the next page must undo.
    clock(w, 3);
    EXPECT_FALSE(w.SelectButton(0).isEnabled());
    openPage(2);
    // Both pages use the same button 0 and label 0. Without a reset on opening, page 2 would
    // inherit the disabled state and its program counter could not be entered.
    EXPECT_TRUE(w.SelectButton(0).isEnabled());
    EXPECT_TRUE(w.InputLabel(0).isEnabled());
    EXPECT_EQ(w.SelectButton(0).text(), QStringLiteral("Prog Counter"));
}

TEST_F(MicroComputersTest, EveryDrawingIsMadeAtOffsetSixty) {
    for (int sub = 0; sub < 2; ++sub) {
        MicroComputers& w = openPage(sub);
        // The caption strip texts are the page's; every page text stands right of x 60.
        for (const platform::DrawItem* t : w.Picture1->drawnTexts()) EXPECT_GE(t->p1.x(), 60) << t->text.toStdString();
        // The offset is set to 0 by hand so that the 60 found after the click can have come from
        // nothing but the click's own drawing.
        DrawXOffset = 0;
        w.Trigger(0).click();
        EXPECT_EQ(DrawXOffset, 60);
        for (const platform::DrawItem* t : w.Picture1->drawnTexts()) EXPECT_GE(t->p1.x(), 60) << t->text.toStdString();
    }
}

// ---- Page 0: the basic micro-computer ---------------------------------------------------

struct BasicCase {
    // Clock presses after opening. Opening already shows row 1, so the highlighted row is presses
    // % 6 + 1: 4 presses give row 5, 6 presses give row 1 again.
    int presses;
    int row;            // highlighted ROM row
    const char* input;  // input register
    const char* output;
    // True when the output arrow is the one showing; false means the input arrow is.
    bool outputArrow;
    // The word can be changed on rows 1 and 2. From Store RAM loc. 5. to the end of the program
    // the button and its label are disabled.
    bool wordEnabled;
    const char* location5;
};

void PrintTo(const BasicCase& c, std::ostream* os) { *os << c.presses << " presses"; }

class BasicClock : public MicroComputersTest, public ::testing::WithParamInterface<BasicCase> {
protected:
    // Called twice per case, after the presses and after a redraw, so it may read the drawing but
    // must not press or enter anything. The expected address wraps with the program: row 5 gives 5
    // % 6 + 1 = 6, and row 6 gives 6 % 6 + 1 = 1.
    void expectShown(MicroComputers& w, const BasicCase& c) {
        EXPECT_EQ(highlightedRow(w), c.row);
        // The row executed is highlighted; the counter holds the next address.
        EXPECT_EQ(shown(w, 280, 205), QStringLiteral("ROM Address. %1.").arg(c.row % 6 + 1));
        EXPECT_EQ(shown(w, 75, 22), QString::fromLatin1(c.input));
        EXPECT_EQ(shown(w, 470, 22), QString::fromLatin1(c.output));
        // lastDrawn gives a position in drawing order and -1 for a text that was not drawn. The
        // arrow drawn later is the one in view, so comparing the two positions tells which it is,
        // even when both texts are in the drawing.
        EXPECT_EQ(lastDrawn(w, QStringLiteral("OUTPUT.")) > lastDrawn(w, QStringLiteral("INPUT.")), c.outputArrow);
        EXPECT_EQ(w.SelectButton(0).isEnabled(), c.wordEnabled);
        EXPECT_EQ(w.InputLabel(0).isEnabled(), c.wordEnabled);
        EXPECT_EQ(shown(w, 90, 256), QString::fromLatin1(c.location5));
        // The RAM rows are 13 units apart, so location n stands at 203 + 13 * (n - 1) + 1; for n =
        // 5 that is 256, the place read just above. The program writes location 5 alone, and the
        // other five must still read 0000.
        for (int n : {1, 2, 3, 4, 6}) EXPECT_EQ(shown(w, 90, 203 + 13 * (n - 1) + 1), QStringLiteral("0000")) << n;
    }
};

TEST_P(BasicClock, EachPressExecutesTheNextRowAndARedrawShowsItAgain) {
    const BasicCase& c = GetParam();
    MicroComputers& w = openPage(0);
    clock(w, c.presses);
    {
        SCOPED_TRACE("after the presses");
        expectShown(w, c);
    }
    // A redraw takes no step: the same row, registers, arrow and RAM.
    const auto step = w.StepCounter;
    w.results();
    EXPECT_EQ(w.StepCounter, step);
    SCOPED_TRACE("after a redraw");
    expectShown(w, c);
}

// The last two rows run into the second cycle, where the registers no longer start from 0000. With
// 8 presses the row is 8 % 6 + 1 = 3, and the output still shows the word copied at press 4.
INSTANTIATE_TEST_SUITE_P(All, BasicClock,
                         ::testing::Values(BasicCase{0, 1, "0000", "0000", false, true, "0000"},
                                           BasicCase{1, 2, "1010", "0000", false, true, "0000"},
                                           BasicCase{2, 3, "1010", "0000", false, false, "1010"},
                                           BasicCase{3, 4, "0000", "0000", false, false, "1010"},
                                           BasicCase{4, 5, "0000", "1010", true, false, "1010"},
                                           BasicCase{5, 6, "0000", "1010", true, false, "1010"},
                                           // Open I/P writes no register: the output
                                           // register holds the last run's word until
                                           // Copy loc. 5. to O/P. writes it again.
                                           BasicCase{6, 1, "0000", "1010", false, true, "1010"},
                                           BasicCase{8, 3, "1010", "1010", false, false, "1010"}),
                         [](const auto& info) { return std::to_string(info.param.presses) + "Presses"; });

// Opening shows the first program row without counting a step. The program's lines use the same
// spacing of 13 as the RAM: 204 for the first and 204 + 5 * 13 = 269 for the sixth.
TEST_F(MicroComputersTest, BasicPageOpensWithTheFirstRowAndTheTaskShown) {
    MicroComputers& w = openPage(0);
    EXPECT_EQ(w.StepCounter, 0);
    EXPECT_EQ(shown(w, 60, 75), QStringLiteral("INPUT."));
    // Minus one means the text was not drawn at all, so the page opens with the input arrow and no
    // trace of the output arrow.
    EXPECT_EQ(lastDrawn(w, QStringLiteral("OUTPUT.")), -1);
    EXPECT_EQ(shown(w, 430, 204), QStringLiteral("Open I/P"));
    EXPECT_EQ(shown(w, 430, 269), QStringLiteral("Jump to Start."));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Micro-processor.")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Task to be performed.")));
}

struct WordCase {
    // The digits as typed on the keypad; word is what the window must hold afterwards. Short
    // entries are filled with zeros on the left ("11" gives 0011), and of longer ones the right
    // four digits stay ("001101" gives 1101).
    const char* entry;
    const char* word;
};

class BasicWord : public MicroComputersTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(BasicWord, KeepsFourDigitsAndShowsThemAtTheNextStep) {
    MicroComputers& w = openPage(0);
    const QString word = QString::fromLatin1(GetParam().word);
    enter(w, QString::fromLatin1(GetParam().entry));
    EXPECT_EQ(w.InputWord, word);
    EXPECT_EQ(w.InputLabel(0).text(), word);
    EXPECT_EQ(SuppressLabelChange, -1);
    // Nothing moves until Clock: the input register still shows 0000.
    EXPECT_EQ(w.StepCounter, 0);
    EXPECT_EQ(shown(w, 75, 22), QStringLiteral("0000"));
    // The first press runs Read I/P, which copies the word into the input register; the press
    // after it runs Store RAM loc. 5., which copies the register to RAM.
    clock(w, 1);
    EXPECT_EQ(shown(w, 75, 22), word);
    clock(w, 1);
    EXPECT_EQ(shown(w, 90, 256), word);
}

INSTANTIATE_TEST_SUITE_P(All, BasicWord,
                         ::testing::Values(WordCase{"11", "0011"}, WordCase{"001101", "1101"}, WordCase{"0", "0000"},
                                           WordCase{"1111", "1111"}),
                         [](const auto& info) { return std::string("Entry") + info.param.entry; });

// A word typed after Read I/P has read the input waits for the next Read
// I/P: Store RAM loc. 5. stores the word the input register holds.
TEST_F(MicroComputersTest, AWordEnteredOnRowTwoWaitsForTheNextRead) {
    MicroComputers& w = openPage(0);
    // One press reaches row 2, Read I/P. It is the last row on which the word button is enabled,
    // so this is the latest moment at which a new word can be typed.
    clock(w, 1);
    enter(w, QStringLiteral("110"));
    EXPECT_EQ(shown(w, 75, 22), QStringLiteral("1010"));
    // Row 3 stores from the input register, which still holds the default 1010. If it took the
    // typed word instead, location 5 would show 0110.
    clock(w, 1);
    EXPECT_EQ(shown(w, 75, 22), QStringLiteral("1010"));
    EXPECT_EQ(shown(w, 90, 256), QStringLiteral("1010"));
    // Five presses in total now, which is row 6: the word stored in location 5 has been copied to
    // the output register on the way, and it is the old one.
    clock(w, 3);
    EXPECT_EQ(shown(w, 470, 22), QStringLiteral("1010"));
    clock(w, 3);  // Jump to Start., Open I/P, Read I/P
    EXPECT_EQ(shown(w, 75, 22), QStringLiteral("0110"));
    EXPECT_EQ(shown(w, 470, 22), QStringLiteral("1010")) << "the output register holds the last run's word";
    clock(w, 3);  // Store RAM loc. 5., Clear I/P, Copy loc. 5. to O/P.
    EXPECT_EQ(shown(w, 90, 256), QStringLiteral("0110"));
    EXPECT_EQ(shown(w, 470, 22), QStringLiteral("0110"));
}

// ---- Page 1: the architecture ---------------------------------------------------------------

TEST_F(MicroComputersTest, ArchitectureDefaultsRunTheWholeProgram) {
    MicroComputers& w = openPage(1);
    EXPECT_EQ(shown(w, 10, 10), QStringLiteral("Clock Pulse = 0"));
    // The bits printed are the defaults 5 and 9 as four-digit words, the same strings the later
    // steps must put into RAM and the registers.
    EXPECT_EQ(shown(w, 160, 10), QStringLiteral("Binary Value for A 0101 : Binary Value for B 1001"));
    EXPECT_EQ(shown(w, 15, 285), QStringLiteral("5 + 9 = 14"));
    EXPECT_EQ(shown(w, 15, 270), QStringLiteral("Check."));
    // The instruction text is an operation, a space and an operand. RUN has no operand, so the
    // trailing space belongs to the expected string.
    EXPECT_EQ(instruction(w), QStringLiteral("RUN "));
    EXPECT_EQ(shown(w, 70, 240), QStringLiteral("1"));
    clock(w, 1);
    // Place (385, 220) is the accumulator's row and (385, 230) register A's. INP A brings the
    // port's word 0101 to the accumulator.
    EXPECT_EQ(shown(w, 385, 220), QStringLiteral("0101"));
    EXPECT_EQ(instruction(w), QStringLiteral("INP A"));
    EXPECT_EQ(shown(w, 70, 240), QStringLiteral("1")) << "an input is a read";
    clock(w, 6);
    EXPECT_EQ(shown(w, 10, 10), QStringLiteral("Clock Pulse = 7"));
    // After the full run A is in location 5, B in location 1 and the sum in location 3. 0101 +
    // 1001 = 1110 fits in four bits, so neither flag is set.
    EXPECT_EQ(ramRow(w, 5), QStringLiteral("0101"));
    // ADD 5 fetched location 5 into register A and added it to B in the accumulator.
    EXPECT_EQ(shown(w, 385, 230), QStringLiteral("0101"));
    EXPECT_EQ(ramRow(w, 1), QStringLiteral("1001"));
    EXPECT_EQ(shown(w, 385, 220), QStringLiteral("1110"));
    EXPECT_EQ(ramRow(w, 3), QStringLiteral("1110"));
    EXPECT_EQ(shown(w, 510, 248), QStringLiteral("1110"));
    EXPECT_EQ(shown(w, 510, 288), QStringLiteral("1110"));
    EXPECT_EQ(instruction(w), QStringLiteral("OUT P"));
    EXPECT_EQ(flags(w), QStringLiteral("O0 Z0 \"\""));
    // The step counter already stands one before RUN while the drawing still shows pulse 7. A
    // press moves it from -1 to 0, which is how the program starts again.
    EXPECT_EQ(w.StepCounter, -1);
    // The next press starts again with RUN and clears the RAM.
    clock(w, 1);
    EXPECT_EQ(shown(w, 10, 10), QStringLiteral("Clock Pulse = 0"));
    for (int location = 0; location < 6; ++location) EXPECT_EQ(ramRow(w, location), QStringLiteral("0000"));
}

struct FlagCase {
    const char* a;
    const char* b;
    // The overflow flag, the zero flag and the message in quotes, as read once ADD has run at
    // pulse 5.
    const char* flagsAfterStep5;
    // The low four bits of a + b. For 9 + 9 = 18, binary 10010, the carry is dropped and 0010
    // remains.
    const char* sum;
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.a << " + " << c.b; }

class ArchitectureFlags : public MicroComputersTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(ArchitectureFlags, StepFiveSetsAndClearsEachFlagAndStepsSixAndSevenStoreTheLowFourBits) {
    const FlagCase& c = GetParam();
    MicroComputers& w = openPage(1);
    // A sum with both flags set goes first, so that each flag must be cleared.
    enter(w, QStringLiteral("8"), 0);
    // 8 + 8 = 16 is binary 10000: the carry sets the overflow flag and the low four bits 0000 set
    // the zero flag, so one sum raises both.
    enter(w, QStringLiteral("8"), 1);
    clock(w, 5);
    ASSERT_EQ(flags(w), QStringLiteral("O1 Z1 \"Overflow Error.\""));
    // From pulse 5 three presses pass 6 and 7 and arrive at 0. The new values are entered at RUN,
    // before INP A and INP B read them, so they belong to the run tested below.
    clock(w, 3);  // on to RUN again
    enter(w, QString::fromLatin1(c.a), 0);
    enter(w, QString::fromLatin1(c.b), 1);
    clock(w, 5);
    EXPECT_EQ(flags(w), QString::fromLatin1(c.flagsAfterStep5));
    // Pulse 6 stores the accumulator in location 3, and SumWord must agree with both. The
    // following pulse sends the word to the output.
    clock(w, 1);
    EXPECT_EQ(shown(w, 385, 220), QString::fromLatin1(c.sum));
    EXPECT_EQ(ramRow(w, 3), QString::fromLatin1(c.sum));
    EXPECT_EQ(w.SumWord, QString::fromLatin1(c.sum));
    clock(w, 1);
    EXPECT_EQ(shown(w, 510, 248), QString::fromLatin1(c.sum));
    EXPECT_EQ(shown(w, 510, 288), QString::fromLatin1(c.sum));
    // The redraw shows the flags the steps left.
    w.results();
    EXPECT_EQ(flags(w), QString::fromLatin1(c.flagsAfterStep5));
}

// When both flags are set the message is the overflow one, as 1 + 15 shows; "Result = Zero."
// appears for a true zero such as 0 + 0. The pair 15 + 0 is the largest sum without overflow.
INSTANTIATE_TEST_SUITE_P(All, ArchitectureFlags,
                         ::testing::Values(FlagCase{"5", "9", "O0 Z0 \"\"", "1110"},
                                           FlagCase{"9", "9", "O1 Z0 \"Overflow Error.\"", "0010"},
                                           FlagCase{"0", "0", "O0 Z1 \"Result = Zero.\"", "0000"},
                                           FlagCase{"8", "8", "O1 Z1 \"Overflow Error.\"", "0000"},
                                           FlagCase{"15", "15", "O1 Z0 \"Overflow Error.\"", "1110"},
                                           FlagCase{"15", "0", "O0 Z0 \"\"", "1111"},
                                           FlagCase{"1", "15", "O1 Z1 \"Overflow Error.\"", "0000"}),
                         [](const auto& info) {
                             return std::string("A") + info.param.a + "B" + info.param.b;
                         });

TEST_F(MicroComputersTest, AnEntryForAOrBKeepsTheFlagsAddSet) {
    MicroComputers& w = openPage(1);
    // B keeps its default 9, so the run adds 9 + 9 = 18 and overflows.
    enter(w, QStringLiteral("9"), 0);
    clock(w, 6);  // step 6 after the overflow
    EXPECT_EQ(flags(w), QStringLiteral("O1 Z0 \"Overflow Error.\""));
    // An entry performs the current step again with the new inputs. Step 6 merely stores the
    // accumulator, so neither the sum nor the flags may be worked out afresh from 9 + 10.
    enter(w, QStringLiteral("10"), 1);
    EXPECT_EQ(flags(w), QStringLiteral("O1 Z0 \"Overflow Error.\""));
    // Step 6 again stores the accumulator it holds: 9 + 9 = 18, its low four bits.
    EXPECT_EQ(shown(w, 385, 220), QStringLiteral("0010"));
    EXPECT_EQ(ramRow(w, 3), QStringLiteral("0010"));
    EXPECT_EQ(shown(w, 10, 10), QStringLiteral("Clock Pulse = 6"));
    enter(w, QStringLiteral("2"), 0);
    EXPECT_EQ(flags(w), QStringLiteral("O1 Z0 \"Overflow Error.\""));
    EXPECT_EQ(shown(w, 385, 220), QStringLiteral("0010"));
    // The next run reads the new inputs: 2 + 10 = 12.
    clock(w, 8);
    // Eight presses from pulse 6 go through 7 and 0 and then 1 to 6, which is one whole run that
    // reads both new inputs.
    EXPECT_EQ(shown(w, 10, 10), QStringLiteral("Clock Pulse = 6"));
    EXPECT_EQ(shown(w, 385, 220), QStringLiteral("1100"));
    EXPECT_EQ(ramRow(w, 3), QStringLiteral("1100"));
}

TEST_F(MicroComputersTest, AnEntryAfterStepThreePerformsStepThreeAgain) {
    MicroComputers& w = openPage(1);
    clock(w, 3);
    // INP B, like every input, reaches the accumulator.
    EXPECT_EQ(shown(w, 385, 220), QStringLiteral("1001"));
    // Pulse 3 is INP B, so performing it again must read the new 6 into the accumulator, where it
    // replaces 1001 by 0110. The step counter may not advance while this happens.
    enter(w, QStringLiteral("6"), 1);
    EXPECT_EQ(w.StepCounter, 3);
    EXPECT_EQ(shown(w, 10, 10), QStringLiteral("Clock Pulse = 3"));
    EXPECT_EQ(shown(w, 385, 220), QStringLiteral("0110"));
    // An empty string is what shown gives for a place with no text. Register A is filled by ADD at
    // pulse 5 and must still be blank here.
    EXPECT_EQ(shown(w, 385, 230), QString()) << "register A waits for ADD";
    EXPECT_EQ(shown(w, 20, 223), QStringLiteral("0110"));
    EXPECT_EQ(shown(w, 15, 285), QStringLiteral("5 + 6 = 11"));
    EXPECT_EQ(instruction(w), QStringLiteral("INP B"));
    EXPECT_EQ(SuppressLabelChange, -1);
    // Pulse 4 stores the accumulator in location 1, which proves that the repeated input step
    // changed the real register and not just its picture.
    clock(w, 1);
    EXPECT_EQ(ramRow(w, 1), QStringLiteral("0110"));
}

TEST_F(MicroComputersTest, AnEntryAfterTheLastStepWaitsForTheNextRun) {
    MicroComputers& w = openPage(1);
    clock(w, 7);
    // After pulse 7 the counter is already -1, so there is no current step to perform again. The
    // entry is kept for the next run, and the drawing must go on showing the run that produced 14.
    enter(w, QStringLiteral("1"), 0);
    EXPECT_EQ(shown(w, 10, 10), QStringLiteral("Clock Pulse = 7"));
    // The run shown read 5 and sent out 5 + 9.
    EXPECT_EQ(shown(w, 15, 285), QStringLiteral("5 + 9 = 14"));
    EXPECT_EQ(shown(w, 510, 248), QStringLiteral("1110"));
    EXPECT_EQ(w.StepCounter, -1);
    clock(w, 1);
    EXPECT_EQ(instruction(w), QStringLiteral("RUN "));
    EXPECT_EQ(shown(w, 15, 285), QStringLiteral("1 + 9 = 10"));
}

struct LimitCase {
    const char* entry;
    // The value kept after limiting to 0 to 15; the label must show this number, not the digits
    // typed.
    int stored;
    const char* bits;
    // True when the range message must appear. The entry 15 sits on the limit and is accepted
    // without one.
    bool limited;
};

class ArchitectureLimit : public MicroComputersTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ArchitectureLimit, AnInputAboveFifteenIsLimitedWithTheRangeMessage) {
    const LimitCase& c = GetParam();
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        MicroComputers& w = openPage(1);
        // Cleared for both inputs in turn, so that the count of one message below belongs to this
        // entry and not to the pass before.
        platform::clearMsgBoxLog();
        enter(w, QString::fromLatin1(c.entry), index);
        EXPECT_EQ(index == 0 ? w.InputA : w.InputB, c.stored);
        EXPECT_EQ(index == 0 ? w.BinaryA : w.BinaryB, QString::fromLatin1(c.bits));
        // Before INP A has read, the port holds the word it will read: A's.
        const QString port = index == 0 ? QString::fromLatin1(c.bits) : QStringLiteral("0101");
        EXPECT_EQ(w.inputPortWord(), port);
        EXPECT_EQ(shown(w, 20, 223), port);
        EXPECT_EQ(w.InputLabel(index).text(), QString::number(c.stored));
        if (c.limited) {
            // The log is indexed right after this, so a missing message has to stop the test.
            // Exactly one is required: limiting must not report the same entry twice.
            ASSERT_EQ(platform::msgBoxLog().size(), 1u);
            EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Input range limited."));
            EXPECT_EQ(platform::msgBoxLog()[0].prompt,
                      QStringLiteral("Your input value is out of range and has been restricted to 15"));
        } else {
            EXPECT_TRUE(platform::msgBoxLog().empty());
        }
        EXPECT_TRUE(shown(w, 160, 10).contains(QString::fromLatin1(c.bits)));
        EXPECT_EQ(SuppressLabelChange, -1);
    }
}

// 32767 and 32768 lie on either side of the signed 16-bit limit, and 99999999 is far above it.
// They must be limited like 20, without wrapping to a small or negative number first.
INSTANTIATE_TEST_SUITE_P(All, ArchitectureLimit,
                         ::testing::Values(LimitCase{"20", 15, "1111", true}, LimitCase{"15", 15, "1111", false},
                                           LimitCase{"0", 0, "0000", false}, LimitCase{"7", 7, "0111", false},
                                           LimitCase{"32767", 15, "1111", true}, LimitCase{"32768", 15, "1111", true},
                                           LimitCase{"99999999", 15, "1111", true}),
                         [](const auto& info) { return std::string("Entry") + info.param.entry; });

// ---- The change event after an entry ------------------------------------------------------

TEST_F(MicroComputersTest, AnEntryFollowedByANewChoiceOfThePageKeepsTheDefaults) {
    MicroComputers& w = openPage(0);
    enter(w, QStringLiteral("11"));
    EXPECT_EQ(SuppressLabelChange, -1);
    // Choosing the page that is already open must reset it like a first opening: the typed 0011
    // gives way to 1010 in the variable, in the label and in what Read I/P then reads.
    openPage(0);
    EXPECT_EQ(w.InputWord, QStringLiteral("1010"));
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("1010"));
    clock(w, 1);
    EXPECT_EQ(shown(w, 75, 22), QStringLiteral("1010"));

    openPage(1);
    enter(w, QStringLiteral("7"), 0);
    enter(w, QStringLiteral("3"), 1);
    EXPECT_EQ(SuppressLabelChange, -1);
    // Cleared after the entries, so the empty log checked at the end speaks for the reopening
    // alone: putting the defaults back must not raise the range message.
    platform::clearMsgBoxLog();
    openPage(1);
    EXPECT_EQ(w.InputA, 5);
    EXPECT_EQ(w.InputB, 9);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("5"));
    EXPECT_EQ(w.InputLabel(1).text(), QStringLiteral("9"));
    EXPECT_EQ(w.StepCounter, 0);
    EXPECT_EQ(shown(w, 10, 10), QStringLiteral("Clock Pulse = 0"));
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

// ---- Redraws show the step reached ----------------------------------------------------------

struct StateCase {
    const char* name;
    int sub;
    // Brings a freshly opened page to the state under test; an empty function leaves it as opened.
    std::function<void(MicroComputers&)> act;
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

// Puts the window's state into one string, so that a single comparison covers it and a failure
// prints both versions. Anything a redraw must not change belongs here; a member left out goes
// unchecked.
QString stateOf(MicroComputers& w) {
    const auto& b = w.Basic;
    const auto& a = w.Architecture;
    // QString::arg fills the lowest-numbered marker still open, so the arguments must follow in
    // the order of the markers. A new value needs both its marker and its argument at the same
    // position.
    QString s = QStringLiteral("step %1 word %2 A %3 B %4 port %5 sum %6 | basic %7 %8 %9 %10 | arch %11 %12 %13 ")
                    .arg(w.StepCounter)
                    .arg(w.InputWord)
                    .arg(w.InputA)
                    .arg(w.InputB)
                    .arg(w.inputPortWord(), w.SumWord)
                    .arg(b.step)
                    .arg(b.inputRegister, b.outputRegister, b.ramLocation5)
                    .arg(a.step)
                    .arg(a.operation, a.operand);
    for (const QString& r : a.ram) s += r + QLatin1Char(' ');
    // The reading mark is optional; value_or makes an unset one look the same as false in this
    // string.
    s += QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
             .arg(a.accumulatorRow, a.registerARow, a.parallelOutput)
             .arg(a.overflow)
             .arg(a.zero)
             .arg(a.addLit)
             .arg(a.reading.value_or(false))
             .arg(w.SelectButton(0).isEnabled());
    // These values belong to page 2, which no row of StateCases opens. They are included so that a
    // redraw of page 0 or 1 that touched them would be noticed.
    s += QStringLiteral(" | PC %1 bus %2 latch %3 acc %4 X %5 Y %6 last %7")
             .arg(w.ProgramCounterHex, w.DataBusHex, w.LatchWord, w.AccumulatorWord, w.IndexXWord, w.IndexYWord,
                  w.LastIndexRegister);
    return s;
}

using Student = MicroComputersTest;

// Each row names a page and the way to a state on it. For the second run, 10 presses pass pulses 1
// to 7 and RUN and stop at pulse 2; for the overflow, 12 + 9 = 21 exceeds 15 at pulse 5.
const StateCase StateCases[] = {
    {"BasicAsOpened", 0, [](MicroComputers&) {}},
    {"BasicRowThreeStored", 0, [](MicroComputers& w) { Student::clock(w, 2); }},
    {"BasicOutputRow", 0, [](MicroComputers& w) { Student::clock(w, 4); }},
    {"BasicNewCycleWithWordKept", 0,
     [](MicroComputers& w) {
         Student::enter(w, QStringLiteral("11"));
         Student::clock(w, 6);
     }},
    {"ArchitectureAsOpened", 1, [](MicroComputers&) {}},
    {"ArchitectureStepFour", 1, [](MicroComputers& w) { Student::clock(w, 4); }},
    {"ArchitectureOverflowAdded", 1,
     [](MicroComputers& w) {
         Student::enter(w, QStringLiteral("12"), 0);
         Student::clock(w, 5);
     }},
    {"ArchitectureOutput", 1, [](MicroComputers& w) { Student::clock(w, 7); }},
    {"ArchitectureSecondRun", 1, [](MicroComputers& w) { Student::clock(w, 10); }},
};

class MicroComputersRedraw : public MicroComputersTest,
                             public ::testing::WithParamInterface<std::tuple<StateCase, redrawtest::Route>> {};

TEST_P(MicroComputersRedraw, ShowsTheStepReachedAndMovesNothing) {
    const auto& [c, route] = GetParam();
    MicroComputers& w = openPage(c.sub);
    c.act(w);
    // The state is passed as a function, so that it is read from the live window whenever it is
    // needed and not just once beforehand.
    redrawtest::expectRedrawKeepsState(route, w, [&] { return stateOf(w); });
}

// Combine pairs every state with every redraw route, so a new row in StateCases is tested on all
// of them without further work.
INSTANTIATE_TEST_SUITE_P(All, MicroComputersRedraw,
                         ::testing::Combine(::testing::ValuesIn(StateCases),
                                            ::testing::ValuesIn(redrawtest::allRoutes())),
                         redrawtest::CaseAndRouteName());

// What a redraw of page 1 shows is what the steps drew.
class ArchitectureRedraw : public MicroComputersTest, public ::testing::WithParamInterface<int> {};

TEST_P(ArchitectureRedraw, ShowsWhatEveryStepSoFarWrote) {
    MicroComputers& w = openPage(1);
    // 12 with the default 9 overflows, so from pulse 5 on the comparison includes a set flag and
    // its message.
    enter(w, QStringLiteral("12"), 0);
    clock(w, GetParam());
    // Taken before results() redraws the page. The steps build up the picture bit by bit while a
    // redraw makes it in one go, and both must end up showing the same.
    const QString stepped = everythingShown(w);
    w.results();
    EXPECT_EQ(everythingShown(w), stepped);
}

// The end of Range is excluded, so this runs 0 to 9 presses: a whole run, the RUN that clears it
// at 8, and the first input of the second run at 9.
INSTANTIATE_TEST_SUITE_P(AfterPresses, ArchitectureRedraw, ::testing::Range(0, 10),
                         [](const auto& info) { return std::to_string(info.param) + "Presses"; });

// ---- "ADD" in the decoder's list ---------------------------------------------------

// Pulse by pulse through two runs and on into a third, "ADD" stands once in
// the list, lit (light blue) exactly while the instruction register holds
// ADD, and plain red otherwise: never a red one over a light blue one, nor a
// red one over the red one of the run before.
TEST_F(MicroComputersTest, TheListShowsOneAddLitOnlyWhileAddIsTheInstruction) {
    MicroComputers& w = openPage(1);
    // The "ADD" texts at the list's ADD place whose ink no filled box drawn
    // after them wholly covers: what the student sees there, in the order
    // drawn. A second one over the first thickens its ink.
    const auto addsShowing = [&] {
        const platform::PictureBox& pic = *w.Picture1;
        // Candidates still visible, each with the rectangle its ink fills. The list follows
        // drawing order, so a box can remove what came before it but nothing drawn later.
        std::vector<std::pair<const platform::DrawItem*, QRectF>> showing;
        for (const platform::DrawItem& d : pic.drawn()) {
            if (d.kind == platform::DrawItem::Kind::Text && d.text == QLatin1String("ADD") && placedAt(d, 270, 210, Offset)) {
                // The font is built from the item's own attributes, so that the measured ink is
                // that of the text as drawn, whatever size the page has.
                const auto font = platform::surfaceFont(d.fontName, d.fontSize, d.bold, d.italic, d.underline);
                const QRectF ink = font->metrics().tightBoundingRect(d.text);
                // The ink rectangle is measured from the baseline, with a negative top, while the
                // item's point is the top of the text; adding the ascent joins the two. With an
                // ascent of 12 and a top of -9 the ink starts 3 pixels down. The units per pixel
                // then turn pixels into picture units.
                const double ux = pic.unitsPerPixelX(), uy = pic.unitsPerPixelY(), ascent = font->metrics().ascent();
                showing.emplace_back(&d, QRectF(d.p1.x() + ink.left() * ux, d.p1.y() + (ascent + ink.top()) * uy,
                                                ink.width() * ux, ink.height() * uy));
            } else if (d.kind == platform::DrawItem::Kind::FilledBox) {
                const QRectF box = QRectF(d.p1, d.p2).normalized();
                // The box must contain the whole ink. A text that is covered in part still shows
                // and stays in the list.
                std::erase_if(showing, [&](const auto& s) { return box.contains(s.second); });
            }
        }
        std::vector<const platform::DrawItem*> out;
        for (const auto& s : showing) out.push_back(s.first);
        return out;
    };
    // A run has eight pulses, 0 to 7, so ADD is the instruction at presses 5 and 13, and press 18
    // is pulse 2 of the third run.
    for (int press = 0; press <= 18; ++press) {
        if (press > 0) clock(w, 1);
        SCOPED_TRACE(testing::Message() << press << " presses, " << shown(w, 10, 10).toStdString() << ", "
                                        << instruction(w).toStdString());
        const bool decoded = instruction(w) == QLatin1String("ADD 5");
        const auto adds = addsShowing();
        // Exactly one is needed before its colour is read: none means the list lost its ADD, two
        // means an old one shows through.
        ASSERT_EQ(adds.size(), 1u);
        EXPECT_EQ(adds.front()->colour, platform::qbColor(decoded ? 9 : 4));
    }
}

// ---- The ROM box holds its program ----------------------------------------------

// The sizes the page is seen at: the printout (drawn at the standard size)
// and the zoom steps that the two common screens give.
struct RomSizeCase {
    const char* name;
    int zoomStep;  // Scale Up steps from the standard size
    // The font increment this zoom step must produce; checking it confirms that the page is really
    // being measured at the intended size.
    int fontIncrement;
    bool print;
};

class RomBox : public MicroComputersTest, public ::testing::WithParamInterface<RomSizeCase> {};

TEST_P(RomBox, EveryStepOfTheProgramEndsInsideTheRom) {
    const RomSizeCase& c = GetParam();
    // Must come before openPage, so that the page is laid out and drawn at the size under test.
    FitTopicSizeToScreen(shelltest::zoomScreens()[static_cast<size_t>(c.zoomStep)]);
    MicroComputers& w = openPage(0);
    ASSERT_FLOAT_EQ(FontIncrement, static_cast<float>(c.fontIncrement));
    clock(w, 5);  // the program's fifth row: "Copy loc. 5. to O/P."
    // For the printout the page goes through the Print route first, so the widths below are read
    // after that redraw.
    if (c.print) redrawtest::redrawBy(redrawtest::Route::Print, w);
    const platform::DrawItem* rom = nullptr;  // the ROM's light cyan body
    // The ROM is recognised by its colour and its left edge, 410 plus the drawing offset; the 0.6
    // allows for rounding. The loop does not stop at a match, so the box drawn last is used.
    for (const platform::DrawItem* b : testing_support::itemsOf(*w.Picture1, platform::DrawItem::Kind::FilledBox))
        if (b->colour == platform::qbColor(11) && std::abs(std::min(b->p1.x(), b->p2.x()) - (410 + Offset)) < 0.6)
            rom = b;
    ASSERT_NE(rom, nullptr);
    const double right = std::max(rom->p1.x(), rom->p2.x());
    for (const char* row : {"Open I/P", "Read I/P", "Store RAM loc. 5.", "Clear I/P", "Copy loc. 5. to O/P.",
                            "Jump to Start."}) {
        const platform::DrawItem* t = testing_support::findText(*w.Picture1, QString::fromLatin1(row));
        ASSERT_NE(t, nullptr) << row;
        // A text's right end is its start plus its measured width. The fonts grow with the zoom
        // step, which is why the longest row can outgrow a box that held it at the standard size.
        EXPECT_LE(t->p1.x() + t->textWidth, right) << row;
    }
}

// The headings near the ROM: "ROM." centred on the box however wide it is,
// "Program Counter." inside its block and "Instructions" clear of its
// arrow's outline, each with a unit to spare.
TEST_P(RomBox, TheHeadingsKeepClearOfTheirOutlines) {
    const RomSizeCase& c = GetParam();
    FitTopicSizeToScreen(shelltest::zoomScreens()[static_cast<size_t>(c.zoomStep)]);
    MicroComputers& w = openPage(0);
    clock(w, 5);
    // Returns the first filled box of the given colour and left edge, or an empty rectangle when
    // there is none; the callers test for that before they use the edges.
    const auto filled = [&](int colour, int left) -> QRectF {
        for (const platform::DrawItem* b : testing_support::itemsOf(*w.Picture1, platform::DrawItem::Kind::FilledBox))
            if (b->colour == platform::qbColor(colour) && std::abs(std::min(b->p1.x(), b->p2.x()) - (left + Offset)) < 0.6)
                return QRectF(b->p1, b->p2).normalized();
        return {};
    };
    // Gives the left and right ends of a text. It uses EXPECT because ASSERT returns without a
    // value and cannot stand in a function that returns one; a missing text is reported and yields
    // 0, 0.
    const auto span = [&](const char* text) {
        const platform::DrawItem* t = testing_support::findText(*w.Picture1, QString::fromLatin1(text));
        EXPECT_NE(t, nullptr) << text;
        return t ? std::pair{t->p1.x(), t->p1.x() + t->textWidth} : std::pair{0.0, 0.0};
    };
    const QRectF rom = filled(11, 410);
    ASSERT_FALSE(rom.isEmpty());
    const auto [romLeft, romRight] = span("ROM.");
    // Comparing the middles keeps this check independent of the box's width and the font size.
    EXPECT_NEAR((romLeft + romRight) / 2, rom.center().x(), 1.0);

    const QRectF counter = filled(14, 270);
    ASSERT_FALSE(counter.isEmpty());
    const auto [counterLeft, counterRight] = span("Program Counter.");
    EXPECT_GE(counterLeft, counter.left() + 1);
    EXPECT_LE(counterRight, counter.right() - 1);

    // The instruction arrow's shaft: its head's upright side on the left, its
    // upright side on the right, in the arrow's green.
    const auto [left, right] = span("Instructions");
    std::vector<double> uprights;
    // Picks green vertical lines that reach into the band between y 134 and 140, scaled by 1.28 to
    // about 171.5 and 179.2. Slanted and horizontal lines fall out because their two x values
    // differ.
    for (const platform::DrawItem* l : testing_support::itemsOf(*w.Picture1, platform::DrawItem::Kind::Line))
        if (l->colour == platform::qbColor(2) && std::abs(l->p1.x() - l->p2.x()) < 0.01 &&
            std::min(l->p1.y(), l->p2.y()) < 1.28 * 140 && std::max(l->p1.y(), l->p2.y()) > 1.28 * 134)
            uprights.push_back(l->p1.x());
    // Two uprights are required, one on either side of the word; any other number would make the
    // comparisons below meaningless.
    ASSERT_EQ(uprights.size(), 2u);
    // The lines may have been drawn in either order, so sorting makes entry 0 the left side and
    // entry 1 the right.
    std::sort(uprights.begin(), uprights.end());
    EXPECT_GE(left, uprights[0] + 1);
    EXPECT_LE(right, uprights[1] - 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RomBox,
                         ::testing::Values(RomSizeCase{"Printout", 0, 0, true}, RomSizeCase{"Screen1024x768", 1, 2, false},
                                           RomSizeCase{"Screen1440x900", 2, 3, false},
                                           RomSizeCase{"LargestStep", shelltest::LargestZoomStep, 6, false}),
                         [](const ::testing::TestParamInfo<RomSizeCase>& info) { return std::string(info.param.name); });

}  // namespace
