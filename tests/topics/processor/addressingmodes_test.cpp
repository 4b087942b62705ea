// The addressing modes window, driven as a student drives it: a page opened
// from the contents tree, values typed on the keypad, the page's instruction
// pressed; the panels, the worked lines and the shared processor are read.
#include "topics/processor/addressingmodes.h"

#include "library/shared.h"
#include "platform/services.h"
#include "shell/shellstate.h"
#include "shell/theory.h"
#include "shell/toolbarcommand.h"
#include "shell/valueentry.h"
#include "tests/common/testsupport.h"
#include "tests/topics/microhardware/redrawroutes.h"
#include "tests/topics/processor/processorfixture.h"
#include "topics/processor/processorstate.h"

#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <ostream>
#include <tuple>
#include <vector>

using namespace tavimo;

namespace addressingmodes_test {

// Drives the addressing modes window through its value buttons, keypad and trigger, then reads
// back the processor record, the box labels, the message log and the texts drawn on the page. A
// page is opened by its number, 0 to 9, and the choice resets much of the machine, so a test that
// needs its own cells or flags in force writes them after open. Tables of cases feed the
// parameterized tests. The indirect page is also compared with a small 6502 model held in its
// fixture, and the last group checks that redraws leave the processor as it was.
constexpr int FirstPosition = 221;
// Fixed, so that the random bytes of page zero are the same in each run and a failure can be
// repeated.
constexpr std::uint32_t Seed = 4321;

// Adds to the shared window fixture the readers these tests need: texts by content or by position,
// page zero as one string, and the last message reported.
class AddressingTest : public InstructionWindowTest<AddressingModes, FirstPosition> {
public:
    // Public, as is run below, because the actions in StudentCases are lambdas outside the class
    // and can reach the window's controls only through these two.
    static void type(AddressingModes& w, int index, const char* text) { enter(w, index, QString::fromLatin1(text)); }
    static void run(AddressingModes& w) { press(w); }

protected:
    // The base sets up first; the generator is then seeded before a test opens a page, since
    // opening page 4 or 6 draws from it at once.
    void SetUp() override {
        InstructionWindowTest::SetUp();
        platform::Randomize(Seed);
    }

    static platform::OleColor colour(int code) { return ColourFromCode(code); }
    // Finds the text wherever it stands on the page. Use at() when the position matters too.
    static bool shows(const AddressingModes& w, const QString& text) {
        return testing_support::findText(*w.Picture1, text) != nullptr;
    }
    // What shows with its top-left corner at a point of the page.
    static QString at(const AddressingModes& w, int x, int y) { return shownOnPage(*w.Picture1, x, y); }
    // Two hex digits a cell, 512 characters in all, so that one string comparison covers the 256
    // cells of page zero.
    static QString page0() {
        QString cells;
        for (long a = 0; a <= 0xFF; ++a) cells += cell(a);
        return cells;
    }
    // Null while nothing has been reported, so callers assert on it before reading. The pointer
    // leads into the log itself and should be read before the log changes again.
    static const platform::MsgBoxCall* lastMessage() {
        const auto& log = platform::msgBoxLog();
        return log.empty() ? nullptr : &log.back();
    }
};

// ---- Each page as the contents tree opens it ----------------------------------------------

struct PageCase {
    // Counted from 0 in the order of the contents tree; the value passed to open().
    int sub;
    const char* title;
    const char* trigger;  // "" when hidden
    // In button order. The number of entries also says how many of the six buttons and labels must
    // be visible; the rest must be hidden.
    std::vector<const char*> buttons;
    // The start captions, index for index with the buttons. An empty one is a pointer operand that
    // has not been entered yet.
    std::vector<const char*> labels;
    const char* panel;  // a text of the page's extra panel
    const char* data;
    // The description's lines, top to bottom; the memory panel beside the
    // lines of the pages from the third breaks a long line, and the lines
    // added stand above.
    std::vector<const char*> description;
    // How many of the four theory texts the page fills, counted from the first; the others must be
    // empty.
    int notes;
};

// The labels repeat the common start state: A ABh, X 02h, Y 05h, address 007Bh. Page 5 shows 007Bh
// for its base, which is 123 decimal, and not the effective address 0080h.
const PageCase PageCases[] = {
    {0, "Immediate Addressing", "", {"LDA #??h", "LDX #??h", "LDY #??h"}, {"ABh", "02h", "05h"},
     "Status Register Bits.", "Data. LDA #20h : LDX #FFh : LDY #1Ch.",
     {"Loads a register (not a memory location) with an immediate value."}, 4},
    {1, "Implied Addressing.", "PHA", {"LDA #??h"}, {"ABh"}, "Stack.", "Data.  LDA  #C5h.",
     {"Pushing contents of a register onto the Stack. Stack upper byte, address 01",
      "(page 1.) for this example the top of stack address is made 01FFh. Stack address is then decremented."},
     4},
    {2, "Absolute Addressing.", "STA", {"LDA #??h", "RAM addr"}, {"ABh", "007Bh"}, "Random Access",
     "Data. LDA #AAh : RAM Address 01CD. RAM available 0000h - 2710h = 10K.",
     {"To access a particular RAM location. For example", "addressing memory mapped peripherals."}, 2},
    {3, "Offset or Relative Addressing.", "BEQ", {"LDA #??h", "RAM addr", "Displace"}, {"ABh", "007Bh", "00h"},
     "Program Counter.", "Data. addr = 1234h : LDA #00h : Displ = 00-7Fh fwd, 80-FFh back : RAM available 0000h - 2710h = 10K.",
     {"Branch to address (program counter + displacement) set by", "BEQ instruction if Z (zero flag) is set."}, 4},
    {4, "Zero Page Addressing.", "LDA zpage", {"RAM addr"}, {"007Bh"}, "Random Access",
     "Data. Zero page address 90h. RAM available 0000h - 2710h = 10K. 00d - FFh include Random Data.",
     {"Subset of absolute addressing. The address specified is only 8 bits wide.",
      "Upper 8 bits are set to zero. Only access to addresses from 0000h to 00FFh", "available, i.e. zero page."},
     3},
    {5, "Absolute Indexed Addressing.", "", {"LDA #??h", "LDY #??h", "STA ????h"}, {"ABh", "05h", "007Bh"},
     "Random Access", "Data. LDA #12h : LDX #13h: LDY #10h : STA 0400h, Y.",
     {"A base address is specified along with an Index Register value X or Y.",
      "The effective address is the sum the Base Address + Index Register value."},
     3},
    {6, "Zero Page Indexed.", "", {"Zero Addr", "LDX #??h"}, {"00h", "02h"}, "Random Access",
     "Zero page addr. F0h : LDX #20h : Random zero page memory contents.",
     {"Absolute indexed addressing subset. Base address range limited to 00h - FFh.",
      "Upper 8 bits of resultant address are always 00."},
     3},
    {7, "Indirect Addressing.", "",
     {"LDA #??h", "STA #??h", "L byte addr", "L byte #??h", "U byte #??h", "JMP (????h)"},
     {"ABh", "007Bh", "007Bh", "00h", "00h", "007Bh"},
     "Random Access",
     "LDA FF : STA 0500h : Lower byte addr 0400h : Lower byte #00h : Upper byte = #05h : JMP (0400h).",
     {"Uses specified address as lower byte of the resultant address and the",
      "specified address + 1 as the HIGH byte. Therefore, 16bit address location", "where the data is stored."},
     4},
    {8, "Indexed Indirect Addressing.", "", {"LDX #??h", "Ram Addr", "Change ?", "LDA (??h, X)"},
     {"02h", "007Bh", "00h", ""}, "Random Access",
     "Data. : LDX #06h : Addr 0096h = 00h : addr 0097h = 05h : addr 0500h = 34h : LDA (90h, X)",
     {"Adds the value of the X Register to the address which is to be looked",
      "at, i.e. 90h and 91h to get the resultant address."},
     4},
    {9, "Indirect Indexed Addressing.", "", {"LDY #??h", "Ram Addr", "Change ?", "LDA (??h), Y"},
     {"05h", "007Bh", "00h", ""}, "Random Access",
     "Data. LDY #04h : Addr 0090h = 00h : addr 0091h = 05h : addr 0504h = 56h : LDA (90h), Y.",
     {"Adds the value of the Y Register to the contents of the two address", "bytes specified."}, 1},
};

class AddressingPage : public AddressingTest, public ::testing::WithParamInterface<PageCase> {};

// The machine is first put into a state that no page starts with, and then the page is opened.
// What is found afterwards tells the values a choice resets from the ones it keeps.
TEST_P(AddressingPage, OpensWithItsCaptionsStartStatePanelsAndNotes) {
    const PageCase& c = GetParam();
    // Two marked cells: cell 0 must keep 5Ah on the pages that do not fill page zero at random,
    // while cell 2000h must come out cleared.
    cpu().ProcessorMemory.write(0, QStringLiteral("5A"));
    cpu().ProcessorMemory.write(0x2000, QStringLiteral("99"));
    cpu().StackPointer = 0x1F0;
    cpu().ProgramCounter = 0x0321;
    // Set beforehand so that the flags 10000000 expected below prove these were cleared, and not
    // merely that they had not been touched.
    cpu().CarryFlag = cpu().OverflowFlag = cpu().DecimalFlag = 1;
    cpu().AddressingMode = 6;
    AddressingModes& w = open(c.sub);

    const QString caption = QStringLiteral("ADDRESSING MODES:   ") + QString::fromLatin1(c.title);
    EXPECT_EQ(SubTopic[AddressingModes::Slot], c.sub);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(w.SSPanel1->Caption(), caption);
    EXPECT_EQ(ToolbarMask[AddressingModes::Slot], 7);
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    // The value at rest, when label changes are not taken as entries. It is 0 while the keypad is
    // open, as the test of a choice with the keypad open asserts.
    EXPECT_EQ(SuppressLabelChange, -1);
    EXPECT_EQ(HexDigits, 2);

    // Trigger(0), the value buttons shown and the start captions of their labels.
    EXPECT_EQ(!w.Trigger(0).isHidden(), *c.trigger != 0);
    // Tests the first character: an empty caption in the table means that the page has no
    // instruction to press.
    if (*c.trigger) {
        EXPECT_EQ(w.Trigger(0).text(), c.trigger);
    }
    // Positions are compared at 15 units to the pixel, so 9000 is x = 600. By the same measure
    // value button i stands at 8 + 96 * i pixels.
    EXPECT_EQ(w.Trigger(0).x() * 15, 9000);
    for (int i = 0; i < 6; ++i) {
        const bool shown = i < static_cast<int>(c.buttons.size());
        EXPECT_EQ(!w.SelectButton(i).isHidden(), shown) << i;
        EXPECT_EQ(!w.InputLabel(i).isHidden(), shown) << i;
        EXPECT_EQ(w.SelectButton(i).x() * 15, 120 + 1440 * i) << i;
        if (shown) {
            EXPECT_EQ(w.SelectButton(i).text(), c.buttons[i]) << i;
        }
        if (i < static_cast<int>(c.labels.size())) {
            EXPECT_EQ(w.InputLabel(i).text(), c.labels[i]) << i;
        }
    }

    // The start state; cell 0, the counter and the stack pointer are kept
    // (but for the stack page, the random page zero of pages 4 and 6 and the
    // counter of the branch page, which stands at the RAM address the
    // worked sum starts from).
    EXPECT_EQ(cpu().RegisterX, "02");
    EXPECT_EQ(cpu().RegisterY, "05");
    EXPECT_EQ(cpu().AddressingMode, 1);
    EXPECT_EQ(cpu().ProgramCounter, c.sub == 3 ? 0x007B : 0x0321);
    EXPECT_EQ(cpu().StackPointer, c.sub == 1 ? 0x1FF : 0x1F0);
    EXPECT_EQ(cell(0x2000), "00");
    EXPECT_EQ(cell(0x2710), "00");
    // Pages 4 and 6 are left out because they fill page zero at random, cell 0 included, and start
    // with other accumulator contents: page 4 with FFh, page 6 with a random cell.
    if (c.sub != 4 && c.sub != 6) {
        EXPECT_EQ(cell(0), "5A");
        // ABh has bit 7 set and is not zero, hence N set and Z clear.
        EXPECT_EQ(flagsOf(cpu()), "10000000") << "as a load of ABh leaves them";
        EXPECT_EQ(cpu().RegisterA, "AB");
        // The indexed page runs its store as it opens: Y 5 + base 123 = 128 = 80h. The other pages
        // stand at 7Bh.
        EXPECT_EQ(cpu().EffectiveAddress, c.sub == 5 ? 0x80 : 0x7B);
    }

    // The data line, the description and the page's panels.
    EXPECT_EQ(at(w, 10, 305), c.data);
    EXPECT_EQ(testing_support::drawnText(*w.Picture1, c.data).colour, colour(4));
    const int lines = static_cast<int>(c.description.size());
    // A single line has a layout of its own, heading at 268 and text at 285, which the rule for
    // several lines would not give.
    if (lines == 1) {
        EXPECT_EQ(at(w, 10, 268), "Description.");
        EXPECT_EQ(at(w, 10, 285), c.description[0]);
    } else {
        // The last line at 293, the others 12 above each other, the heading 13 above the first.
        const int top = 293 - 12 * (lines - 1);
        // With three lines top is 293 - 24 = 269, so the heading stands at 256 and the lines at
        // 269, 281 and 293.
        EXPECT_EQ(at(w, 10, top - 13), "Description.");
        for (int i = 0; i < lines; ++i) EXPECT_EQ(at(w, 10, top + 12 * i), c.description[static_cast<size_t>(i)]) << i;
    }
    for (const char* panel : {"Accumulator.", "X Index Register.", "Y Index Register.", "Status Register.", c.panel})
        EXPECT_TRUE(shows(w, panel)) << panel;

    // The button has to be pressed before the four texts are copied, since the press is what fills
    // them for this page.
    w.TheoryButton();
    const QString notes[] = {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(!notes[i].isEmpty(), i < c.notes) << i;
    EXPECT_EQ(platform::instance<Theory>().Caption(), caption);
}

INSTANTIATE_TEST_SUITE_P(All, AddressingPage, ::testing::ValuesIn(PageCases),
                         [](const auto& info) { return testNameOf(QString::fromLatin1(info.param.title)); });

// Relies on drawnTexts() giving the texts in the order they were drawn. Just the titles are
// collected, so a title that is missing, moved or drawn twice changes the list and fails the
// comparison.
TEST_F(AddressingTest, PanelsComeInOrderWithTheAccumulatorLastBeforeTheStatus) {
    AddressingModes& w = open(2);
    std::vector<QString> order;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts())
        for (const char* title : {"X Index Register.", "Y Index Register.", "Accumulator.", "Status Register.",
                                  "Random Access", "Description."})
            if (t->text == title) order.push_back(t->text);
    EXPECT_EQ(order, (std::vector<QString>{"X Index Register.", "Y Index Register.", "Accumulator.",
                                           "Status Register.", "Random Access", "Description."}));
}

// The legend takes the place of the memory panel on this page: bits 0 to 3 at x 250, bits 4 to 7
// at x 400, row by row at the same heights. The last two checks make sure that neither the memory
// nor the counter panel is drawn as well.
TEST_F(AddressingTest, TheImmediatePageShowsTheStatusBitsLegendInTwoColumns) {
    AddressingModes& w = open(0);
    EXPECT_EQ(at(w, 250, 12), "Status Register Bits.");
    const std::pair<int, const char*> left[] = {
        {30, "Bit 0: C Carry."}, {45, "Bit 1: Z Zero."}, {60, "Bit 2: I Interrupt Mask."}, {75, "Bit 3: D Decimal Mode."}};
    const std::pair<int, const char*> right[] = {
        {30, "Bit 4: B Break Command."}, {45, "Bit 5: Not used."}, {60, "Bit 6: V Overflow."}, {75, "Bit 7: N Negative."}};
    for (const auto& [y, t] : left) EXPECT_EQ(at(w, 250, y), t);
    for (const auto& [y, t] : right) EXPECT_EQ(at(w, 400, y), t);
    EXPECT_FALSE(shows(w, "Random Access"));
    EXPECT_FALSE(shows(w, "Program Counter."));
}

TEST_F(AddressingTest, AChoiceWithTheKeypadOpenWritesTheStartLabelsWithoutTakingAnEntry) {
    AddressingModes& w = open(2);
    // Moves the address away from 007Bh first; otherwise the check that the new page starts at 7Bh
    // would hold even if nothing had been reset.
    enter(w, 1, "0400");
    w.SelectButton(1).click();  // the keypad is open, nothing typed yet
    ASSERT_NE(pad(), nullptr);
    // With the keypad open, label changes count as entries. The page opened next writes its start
    // captions in this state, and they must not be read as typed values.
    ASSERT_EQ(SuppressLabelChange, 0);
    open(3);
    EXPECT_EQ(cpu().RegisterA, "AB");
    EXPECT_EQ(flagsOf(cpu()), "10000000");
    EXPECT_EQ(cpu().EffectiveAddress, 0x7B);
    // Read through the reference from the first open(): another page is another state of the same
    // window, not a new one.
    EXPECT_EQ(w.InputLabel(1).text(), "007Bh");
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

// ---- Immediate loads ------------------------------------------------------------------------

TEST_F(AddressingTest, ImmediateLoadsSetZAndNAndMoveTheCounterTwoBytesEach) {
    AddressingModes& w = open(0);
    // A round start value makes the count easy to follow. The loads of 20h and FFh bring it to
    // 104h, the refused 100 and the cancelled keypad add nothing, and the load of 00h ends at
    // 106h.
    cpu().ProgramCounter = 0x100;
    InputHeading = QStringLiteral("Resistance.");
    w.SelectButton(0).click();
    ASSERT_NE(pad(), nullptr);
    EXPECT_EQ(KeypadHeading(), "HEX.");
    EXPECT_EQ(InputHeading, "Resistance.");  // the keypad is told; the shared heading stays
    // Closes the keypad without a value. The counter check further down would show two bytes too
    // many if this were taken as a load.
    pad()->Cancel->click();
    enter(w, 0, "20");
    EXPECT_EQ(cpu().RegisterA, "20");
    EXPECT_EQ(flagsOf(cpu()), "00000000");
    enter(w, 1, "FF");
    EXPECT_EQ(cpu().RegisterX, "FF");
    EXPECT_EQ(flagsOf(cpu()), "10000000");
    enter(w, 2, "100");  // past the register's two digits: refused
    EXPECT_EQ(cpu().RegisterY, "05");
    // Still the flags of the FFh load into X; a refused entry must not touch them.
    EXPECT_EQ(flagsOf(cpu()), "10000000");
    EXPECT_EQ(w.InputLabel(2).text(), "05h");
    EXPECT_EQ(cpu().ProgramCounter, 0x104);
    enter(w, 2, "00");
    EXPECT_EQ(cpu().RegisterY, "00");
    EXPECT_EQ(flagsOf(cpu()), "00000010");
    EXPECT_EQ(cpu().ProgramCounter, 0x106);
    EXPECT_EQ(w.InputLabel(2).text(), "00h");
    EXPECT_TRUE(shows(w, "FFh"));
}

// One load typed on page 2 or 3, with the accumulator and the flags it must leave.
struct LoadCase {
    const char* name;
    int sub;
    const char* typed;
    const char* a;
    const char* flags;
};

// The first case is refused, so ABh and its N flag from the start state stand. 000 has three
// digits but the value 0, and is accepted.
class AbsoluteAndRelativeLoad : public AddressingTest, public ::testing::WithParamInterface<LoadCase> {};

// "LDA #??h" of pages 2 and 3 loads the last two digits as LDA does: N and Z, never C.
TEST_P(AbsoluteAndRelativeLoad, LoadsTheByteWithNAndZ) {
    const LoadCase& c = GetParam();
    AddressingModes& w = open(c.sub);
    // Given a known value because these two pages, unlike the immediate one, must leave the
    // counter alone on a load.
    cpu().ProgramCounter = 0x40;
    enter(w, 0, c.typed);
    EXPECT_EQ(cpu().RegisterA, c.a);
    EXPECT_EQ(flagsOf(cpu()), c.flags);
    EXPECT_EQ(cpu().ProgramCounter, 0x40);
    // The accumulator panel's own content, so the drawn page is checked along with the register.
    EXPECT_EQ(at(w, 80, 37), QString::fromLatin1(c.a) + "h");
}

INSTANTIATE_TEST_SUITE_P(All, AbsoluteAndRelativeLoad,
                         ::testing::Values(LoadCase{"AbsoluteAboveFFIsRefused", 2, "1FF", "AB", "10000000"},
                                           LoadCase{"AbsoluteZero", 2, "000", "00", "00000010"},
                                           LoadCase{"RelativeZero", 3, "00", "00", "00000010"},
                                           LoadCase{"RelativePlain", 3, "7A", "7A", "00000000"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Addresses -------------------------------------------------------------------------------

TEST_F(AddressingTest, TheLastCellIsAcceptedAndStaWritesIt) {
    // 2710h is 10000, the highest cell there is. The limit is inclusive: 2711 is refused in the
    // cases further down.
    AddressingModes& w = open(2);
    enter(w, 1, "2710");
    EXPECT_EQ(cpu().EffectiveAddress, 10000);
    EXPECT_EQ(w.InputLabel(1).text(), "2710h");
    press(w);
    EXPECT_EQ(cell(10000), "AB");
    EXPECT_TRUE(platform::msgBoxLog().empty());
    // The redraw after STA leaves the drawing offset at 30, where the one after BEQ leaves it at
    // 0.
    EXPECT_EQ(DrawXOffset, 30);
}

// One entry that must be refused: the page, the value button it is typed on and the exact message.
struct RefusedCase {
    const char* name;
    int sub;
    int index;
    const char* typed;
    const char* text;  // the message
};

class RefusedAddress : public AddressingTest, public ::testing::WithParamInterface<RefusedCase> {};

// A refused address is reported, abandons its row and shows the address in force again.
TEST_P(RefusedAddress, IsReportedAndChangesNothing) {
    const RefusedCase& c = GetParam();
    AddressingModes& w = open(c.sub);
    // Cells 7Bh and 7Ch now hold a pointer to 0500h. If a refused JMP were still carried out
    // through the kept address 7Bh, the counter would turn to 0500h and give it away.
    cpu().ProcessorMemory.write(0x7B, QStringLiteral("00"));
    cpu().ProcessorMemory.write(0x7C, QStringLiteral("05"));
    // The state is recorded after the two writes above and before the entry, so that any
    // difference found later comes from the entry itself.
    const long address = cpu().EffectiveAddress;
    const QString a = cpu().RegisterA;
    const QString memory = page0();
    const long pc = cpu().ProgramCounter;
    enter(w, c.index, c.typed);

    // Checked for null before use, since an entry that was wrongly accepted leaves no message to
    // read.
    const platform::MsgBoxCall* message = lastMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->title, "Memory out of range.");
    EXPECT_EQ(message->prompt, c.text);
    EXPECT_EQ(cpu().EffectiveAddress, address);
    // On the indexed page the box shows the base, 007Bh, while the effective address is 0080h. On
    // the other pages tested here the box shows the address itself.
    EXPECT_EQ(w.InputLabel(c.index).text(), c.sub == 5 ? QStringLiteral("007Bh") : addressText(address));
    EXPECT_EQ(cpu().RegisterA, a);
    // The kept address, 7Bh or 80h, lies in page zero, so a store made there by mistake shows up
    // in this string.
    EXPECT_EQ(page0(), memory);  // no store at the kept address
    EXPECT_EQ(cpu().ProgramCounter, pc);  // no pointer followed
    EXPECT_EQ(SuppressLabelChange, -1);
}

// The limit of the memory. The zero page case has a message of its own, because its limit is FFh:
// there even 100h is refused.
const char* const Above10000 = "Addresses above 2710h (10000d) are not used\nfor this application.";
INSTANTIATE_TEST_SUITE_P(
    All, RefusedAddress,
    ::testing::Values(RefusedCase{"AbsoluteRam", 2, 1, "2711", Above10000},
                      RefusedCase{"RelativeRam", 3, 1, "2711", Above10000},
                      RefusedCase{"ZeroPage", 4, 0, "100", "Addresses above FFh (255d) are not used\nfor this application."},
                      RefusedCase{"IndexedBase", 5, 2, "2711", Above10000},
                      RefusedCase{"IndirectSta", 7, 1, "2711", Above10000},
                      RefusedCase{"IndirectLowByteAddress", 7, 2, "FFFF", Above10000},
                      RefusedCase{"IndirectJmp", 7, 5, "2711", Above10000},
                      RefusedCase{"IndexedIndirectRam", 8, 1, "2711", Above10000},
                      RefusedCase{"IndirectIndexedRam", 9, 1, "3000", Above10000}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The relative page and BEQ ---------------------------------------------------------

struct DisplacementCase {
    // The digits as entered, which also name the test; they must therefore be distinct and hold
    // nothing but letters and digits.
    const char* typed;
    const char* label;
    const char* displacement;
    const char* newLocation;
};

// A byte of 80h or more stands for the byte less 256: 8Fh is 143 - 256 = -113. The case 105 is
// longer than a byte and is refused, so the box keeps 00h and the sum adds 0.
class Displacement : public AddressingTest, public ::testing::WithParamInterface<DisplacementCase> {};

// The displacement byte is two's complement; the label shows the byte.
TEST_P(Displacement, IsTheSignedByteInTheWorkedLines) {
    const DisplacementCase& c = GetParam();
    AddressingModes& w = open(3);
    // 1234h is 4660, the first term of each expected sum.
    enter(w, 1, "1234");
    enter(w, 2, c.typed);
    EXPECT_EQ(w.InputLabel(2).text(), c.label);
    EXPECT_EQ(at(w, 25, 210), "RAM address = 4660d");
    EXPECT_EQ(at(w, 25, 225), c.displacement);
    EXPECT_EQ(at(w, 25, 240), c.newLocation);
    EXPECT_EQ(testing_support::drawnText(*w.Picture1, c.newLocation).colour, colour(1));
}

INSTANTIATE_TEST_SUITE_P(
    All, Displacement,
    ::testing::Values(DisplacementCase{"F1", "F1h", "displacement = (-15)d", "New location = 4660 + (-15) = 4645d = 1225h"},
                      DisplacementCase{"8F", "8Fh", "displacement = (-113)d", "New location = 4660 + (-113) = 4547d = 11C3h"},
                      DisplacementCase{"80", "80h", "displacement = (-128)d", "New location = 4660 + (-128) = 4532d = 11B4h"},
                      DisplacementCase{"7F", "7Fh", "displacement = 127d", "New location = 4660 + 127 = 4787d = 12B3h"},
                      DisplacementCase{"105", "00h", "displacement = 0d", "New location = 4660 + 0 = 4660d = 1234h"}),
    [](const auto& info) { return std::string(info.param.typed); });

// 4660 - 113 = 4547 = 11C3h. Both the address and the counter must arrive there, since the next
// branch is worked from the address.
TEST_F(AddressingTest, BeqTakenMovesTheCursorAndTheCounterToTheNewLocation) {
    AddressingModes& w = open(3);
    enter(w, 0, "00");  // LDA #00h sets Z
    enter(w, 1, "1234");
    enter(w, 2, "8F");
    press(w);
    EXPECT_EQ(cpu().EffectiveAddress, 0x11C3);
    EXPECT_EQ(cpu().ProgramCounter, 0x11C3);
    EXPECT_TRUE(shows(w, "11C3h"));
    // The page is drawn again from the new state, and leaves the offset as
    // every redraw of it does.
    EXPECT_EQ(DrawXOffset, 0);
}

// Loading 01h clears Z. The counter then takes the RAM address itself and the displacement is not
// added; a taken branch would have ended at 11C3h.
TEST_F(AddressingTest, BeqNotTakenGoesOnAtTheRamAddress) {
    AddressingModes& w = open(3);
    enter(w, 0, "01");
    enter(w, 1, "1234");
    enter(w, 2, "8F");
    press(w);
    EXPECT_EQ(cpu().EffectiveAddress, 0x1234);
    EXPECT_EQ(cpu().ProgramCounter, 0x1234);
}

// A branch below 0000h wraps round to the top of the address space: the box,
// the worked lines and the counter name FFF6h, and the next BEQ goes on from
// there (FFF6h - 15 = FFE7h), as a 6502 does.
TEST_F(AddressingTest, BeqBelowZeroWrapsTheRamAddressWithTheCounter) {
    AddressingModes& w = open(3);
    enter(w, 0, "00");
    enter(w, 1, "5");
    enter(w, 2, "F1");
    EXPECT_EQ(at(w, 25, 240), "New location = 5 + (-15) + 65536 = 65526d = FFF6h");
    press(w);
    EXPECT_EQ(cpu().EffectiveAddress, 0xFFF6);
    EXPECT_EQ(cpu().ProgramCounter, 0xFFF6);
    // An address typed here above 2710h would be refused, but one reached by a branch is kept and
    // shown, although no cell lies behind it.
    EXPECT_EQ(w.InputLabel(1).text(), "FFF6h");
    EXPECT_EQ(at(w, 25, 210), "RAM address = 65526d");
    EXPECT_EQ(at(w, 25, 240), "New location = 65526 + (-15) = 65511d = FFE7h");
    // Pressed again without a new load: a branch changes no flags, so Z is still set and BEQ is
    // taken a second time.
    press(w);
    EXPECT_EQ(cpu().ProgramCounter, 0xFFE7);
    EXPECT_EQ(w.InputLabel(1).text(), "FFE7h");
}

// The new location names the address the branch reaches: the sum in the
// sixteen bits of the program counter, which the counter then holds.
struct BranchCase {
    // Names the test; the next two fields are typed as they stand, in hex.
    const char* name;
    const char* ram;
    const char* displacement;
};

class BranchTarget : public AddressingTest, public ::testing::WithParamInterface<BranchCase> {};

// Works out the target independently of the window and expects it both in the worked line and in
// the counter. For ThreeBackSix, 3 + (-6) = -3 and adding 65536 gives 65533, so the line must read
// "New location = 3 + (-6) + 65536 = 65533d = FFFDh".
TEST_P(BranchTarget, IsTheSixteenBitAddressTheCounterTakes) {
    const BranchCase& c = GetParam();
    AddressingModes& w = open(3);
    enter(w, 0, "00");
    enter(w, 1, c.ram);
    enter(w, 2, c.displacement);
    // Read in base 16, as the keypad takes them, while the worked line shows the same numbers in
    // decimal.
    const long ram = QString::fromLatin1(c.ram).toLong(nullptr, 16);
    const long byte = QString::fromLatin1(c.displacement).toLong(nullptr, 16) & 0xFF;
    const long offset = byte < 0x80 ? byte : byte - 0x100;  // two's complement, as the 6502 reads it
    const long sum = ram + offset;
    // The sixteen-bit counter: a sum below 0 comes round from the top.
    const long wrap = sum < 0 ? 0x10000 : 0;
    const long reached = sum + wrap;
    // A check on the cases themselves. Sums above FFFFh are not worked out here: the highest one
    // listed, 2710h + 7Fh, is 10127. A new case beyond that range stops here instead of comparing
    // with a wrong text.
    ASSERT_GE(reached, 0);
    ASSERT_LE(reached, 0xFFFF);
    const auto signedText = [](long v) { return v < 0 ? QStringLiteral("(%1)").arg(v) : QString::number(v); };
    // The term for the wrap appears only when one takes place. 0080h with 80h gives exactly 0 and
    // shows none, while 007Fh with 80h gives -1 and shows + 65536.
    const QString terms = QStringLiteral("%1 + %2").arg(ram).arg(signedText(offset)) +
                          (wrap ? QStringLiteral(" + %1").arg(wrap) : QString());
    const QString expected = QStringLiteral("New location = %1 = %2d = %3h")
                                 .arg(terms)
                                 .arg(reached)
                                 .arg(QString::number(reached, 16).toUpper().rightJustified(4, u'0'));
    EXPECT_EQ(at(w, 25, 240), expected);
    press(w);
    EXPECT_EQ(cpu().ProgramCounter, reached);
}

INSTANTIATE_TEST_SUITE_P(All, BranchTarget,
                         ::testing::Values(BranchCase{"ThreeBackSix", "0003", "FA"},
                                           BranchCase{"ThreeBackMost", "0003", "80"},
                                           BranchCase{"ZeroBackOne", "0000", "FF"},
                                           BranchCase{"ToZeroExactly", "0080", "80"},
                                           BranchCase{"JustBelowZero", "007F", "80"},
                                           BranchCase{"Forward", "1234", "7F"},
                                           BranchCase{"FromTheLastCell", "2710", "7F"},
                                           BranchCase{"BackInMemory", "1234", "8F"}),
                         [](const auto& info) { return std::string(info.param.name); });

// BEQ reads Z as the last instruction left it, whatever the accumulator holds.
TEST_F(AddressingTest, BeqTestsTheZeroFlagNotTheAccumulator) {
    AddressingModes& w = open(3);
    enter(w, 1, "1234");
    enter(w, 2, "F1");
    // Set directly, so that Z and the accumulator disagree: ABh is not zero. A BEQ that looked at
    // the accumulator would not branch.
    cpu().ZeroFlag = 1;  // a compare in another processor window found equal values
    ASSERT_EQ(cpu().RegisterA, "AB");
    press(w);
    EXPECT_EQ(cpu().EffectiveAddress, 0x1225);

    // The displacement F1h entered above outlives the new choice, so a branch wrongly taken in
    // this half would go to 1225h again and be seen.
    open(3);
    enter(w, 0, "00");
    enter(w, 1, "1234");
    // The opposite disagreement: the accumulator holds 00h but Z is clear, so the branch must not
    // be taken.
    cpu().ZeroFlag = 0;  // ... or different ones
    press(w);
    EXPECT_EQ(cpu().EffectiveAddress, 0x1234);
}

TEST_F(AddressingTest, ANegativeDisplacementAndTheFlagsSurviveRedraws) {
    AddressingModes& w = open(3);
    // Entered first on purpose: the load and the address that follow each draw the page again and
    // must not disturb it.
    enter(w, 2, "F1");
    enter(w, 0, "00");
    enter(w, 1, "1234");  // the address after the displacement
    // Three ways to have the page drawn again: printing, copying and a change of width. After all
    // of them the sign of the displacement and Z must be as entered.
    RunToolbarCommand(ToolPrint);
    RunToolbarCommand(ToolCopy);
    w.setWidth(w.Width() + 300);
    EXPECT_EQ(w.Displacement, -15);
    EXPECT_EQ(cpu().ZeroFlag, 1);
    EXPECT_EQ(at(w, 25, 225), "displacement = (-15)d");
    open(3);  // the field outlives a new choice of the page, the flag does not
    EXPECT_EQ(w.InputLabel(2).text(), "F1h");
    EXPECT_EQ(cpu().ZeroFlag, 0);
}

// ---- Implied: PHA ----------------------------------------------------------------------

TEST_F(AddressingTest, PhaPushesFrom01FFAfterEveryChoiceOfThePage) {
    // The three pushes go to 1FFh, 1FEh and 1FDh. The pointer steps down after each one, so it
    // ends at 1FCh, the next free cell.
    AddressingModes& w = open(1);
    enter(w, 0, "C5");
    for (int i = 0; i < 3; ++i) press(w);
    EXPECT_EQ(cell(0x1FF), "C5");
    EXPECT_EQ(cell(0x1FE), "C5");
    EXPECT_EQ(cell(0x1FD), "C5");
    EXPECT_EQ(cpu().StackPointer, 0x1FC);
    EXPECT_TRUE(w.StackStarted);
    EXPECT_TRUE(shows(w, "FCh"));  // the stack pointer panel

    open(1);
    // Cleared by hand, so that the ABh found there afterwards can only come from the push that
    // follows.
    cpu().ProcessorMemory.write(0x1FF, QStringLiteral("00"));
    press(w);
    EXPECT_EQ(cell(0x1FF), "AB");
    // Held C5h from the earlier pushes. It must have been cleared by the new choice and not
    // written again, since just one push was made.
    EXPECT_EQ(cell(0x1FE), "00");
    EXPECT_EQ(cpu().StackPointer, 0x1FE);
}

// ---- Zero page -----------------------------------------------------------------------------

TEST_F(AddressingTest, ZeroPageAcceptsFFAndLdaZpageLoadsTheCellWithItsFlags) {
    AddressingModes& w = open(4);
    EXPECT_EQ(cpu().RegisterA, "FF");
    // FFh is the last address of the page and must pass; 100 is the first one refused.
    enter(w, 0, "FF");
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(cpu().EffectiveAddress, 0xFF);
    // Written straight into the cell, behind the window's back. The press has to fetch the byte
    // then, not use one read when the address was entered.
    cpu().ProcessorMemory.write(0xFF, QStringLiteral("80"));
    press(w);
    EXPECT_EQ(cpu().RegisterA, "80");
    EXPECT_EQ(flagsOf(cpu()), "10000000");
    // The same address again with a new content: the second press must load 00h, clear N and set
    // Z.
    cpu().ProcessorMemory.write(0xFF, QStringLiteral("00"));
    press(w);
    EXPECT_EQ(flagsOf(cpu()), "00000010");
}

// Page zero gets random bytes when the page is chosen, never when it is redrawn.
TEST_F(AddressingTest, PagesFourAndSixFillPageZeroAtRandomWhenChosenOnly) {
    for (int sub : {4, 6}) {
        // Seeded again before both openings, so equal strings show that the fill depends on the
        // generator alone.
        platform::Randomize(Seed);
        open(sub);
        const QString first = page0();
        platform::Randomize(Seed);
        AddressingModes& w = open(sub);
        EXPECT_EQ(page0(), first) << "the same seed gives the same bytes";
        // Guards the comparison above, which would also hold if the page had stayed clear both
        // times.
        EXPECT_NE(first, QString(512, QLatin1Char('0')));
        // Kept because page 6 loads A from page zero as it opens: a fill made during a redraw
        // could alter the accumulator as well.
        const QString a = cpu().RegisterA;
        w.results();
        RunToolbarCommand(ToolPrint);
        RunToolbarCommand(ToolScaleUp);
        EXPECT_EQ(page0(), first) << sub;
        EXPECT_EQ(cpu().RegisterA, a) << sub;
        // No new seed this time. The generator goes on from where it stood, so a new choice must
        // give other bytes.
        open(sub);
        EXPECT_NE(page0(), first) << sub;
    }
}

TEST_F(AddressingTest, TheZeroPageAccumulatorStaysLoadedAcrossRedraws) {
    AddressingModes& w = open(4);
    enter(w, 0, "90");
    cpu().ProcessorMemory.write(0x90, QStringLiteral("3C"));
    press(w);
    RunToolbarCommand(ToolCopy);
    EXPECT_EQ(cpu().RegisterA, "3C");
    EXPECT_TRUE(shows(w, "3Ch"));
    // Choosing the page again does start afresh, with FFh in A, whereas the copy above did not.
    open(4);
    EXPECT_EQ(cpu().RegisterA, "FF");
}

// ---- Absolute indexed -------------------------------------------------------------------

TEST_F(AddressingTest, AbsoluteIndexedStoresAtBasePlusYAndShowsTheSum) {
    AddressingModes& w = open(5);
    EXPECT_EQ(at(w, 180, 210), "Y Index value = 5d");
    EXPECT_EQ(at(w, 180, 225), "Base Address = 123d");
    EXPECT_EQ(at(w, 180, 240), "Effective Addr = 5 + 123 = 128d");
    EXPECT_EQ(at(w, 180, 255), "or 80h");
    EXPECT_EQ(cell(0x80), "AB");
    EXPECT_EQ(cpu().EffectiveAddress, 0x80);
    // The redraw must show the same sum again and not add the index to an address that already
    // contains it.
    RunToolbarCommand(ToolPrint);
    EXPECT_EQ(at(w, 180, 240), "Effective Addr = 5 + 123 = 128d");
    EXPECT_EQ(cpu().EffectiveAddress, 0x80);

    // The data line's example: LDA #12h, LDY #10h, STA 0400h,Y.
    enter(w, 0, "12");
    // Any entry runs the store with the values then in force, so this one writes to 123 + 16 = 139
    // on the way. The base entered next gives the address that counts, 400h + 10h = 410h.
    enter(w, 1, "10");
    enter(w, 2, "400");
    EXPECT_EQ(cell(0x410), "12");
    EXPECT_EQ(cpu().EffectiveAddress, 0x410);
    EXPECT_EQ(w.IndexedBase, 0x400);
    // Hex without leading zeros here; the zero page indexed page pads its line to four digits.
    EXPECT_EQ(at(w, 180, 255), "or 410h");
}

TEST_F(AddressingTest, AbsoluteIndexedBeyondTheMemoryStoresNothing) {
    AddressingModes& w = open(5);
    // Y is raised first. 2710h is a valid address by itself, but 2710h + 10h is not, so the base
    // is judged together with the index.
    enter(w, 1, "10");
    enter(w, 2, "2710");
    // The base is refused: base + Y lies past the last cell.
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].title, "Memory out of range.");
    EXPECT_EQ(w.InputLabel(2).text(), "007Bh");
    EXPECT_EQ(w.IndexedBase, 123);
    // The old base goes on with the new Y: 16 + 123 = 139 = 8Bh.
    EXPECT_EQ(at(w, 180, 240), "Effective Addr = 16 + 123 = 139d");
    EXPECT_EQ(at(w, 180, 255), "or 8Bh");
    EXPECT_EQ(cpu().EffectiveAddress, 139);
    // The last cell is where the refused base would have pointed without its index.
    EXPECT_EQ(cell(10000), "00");
}

// ---- Zero page indexed --------------------------------------------------------------------

struct ZeroPageIndexedCase {
    const char* name;
    const char* base;
    const char* x;
    std::vector<const char*> lines;  // y 200, 215, 230, 245, 260
    // The cell after the sum has been cut to eight bits: F0h + 20h = 110h is read from 10h.
    long loadedFrom;
};

class ZeroPageIndexed : public AddressingTest, public ::testing::WithParamInterface<ZeroPageIndexedCase> {};

// Types the base and then X. The worked lines still show the full sum, 272d or 0110h for the first
// case, and only the last of them the address within page zero.
TEST_P(ZeroPageIndexed, WrapsTheSumInPageZeroAndLoadsFromThere) {
    const ZeroPageIndexedCase& c = GetParam();
    AddressingModes& w = open(6);
    enter(w, 0, c.base);
    enter(w, 1, c.x);
    const int ys[] = {200, 215, 230, 245, 260};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(at(w, 150, ys[i]), c.lines[i]) << ys[i];
    EXPECT_TRUE(shows(w, "(lower address byte.)"));
    EXPECT_EQ(cpu().EffectiveAddress, c.loadedFrom);
    // The bytes of page zero are random, so the accumulator and the flags are compared with what
    // the cell holds and not with fixed values.
    EXPECT_EQ(cpu().RegisterA, cell(c.loadedFrom));
    const int loaded = byteValueOf(cell(c.loadedFrom));
    EXPECT_EQ(cpu().ZeroFlag, loaded == 0 ? 1 : 0);
    EXPECT_EQ(cpu().NegativeFlag, loaded >= 0x80 ? 1 : 0);
    // The base outlives a new choice of the page, and its label shows it.
    open(6);
    EXPECT_EQ(w.InputLabel(0).text(), QString::fromLatin1(c.base) + "h");
}

INSTANTIATE_TEST_SUITE_P(
    All, ZeroPageIndexed,
    ::testing::Values(
        ZeroPageIndexedCase{"F0PlusX20", "F0", "20",
                            {"Index value = 32d", "Base Address = 240d", "Resultant Addr = 32 + 240 = 272d", "or 0110h",
                             "Zero page address = 10h"},
                            0x10},
        ZeroPageIndexedCase{"OneDigitAddress", "05", "02",
                            {"Index value = 2d", "Base Address = 5d", "Resultant Addr = 2 + 5 = 7d", "or 0007h",
                             "Zero page address = 07h"},
                            0x07},
        ZeroPageIndexedCase{"FFPlusX02", "FF", "02",
                            {"Index value = 2d", "Base Address = 255d", "Resultant Addr = 2 + 255 = 257d", "or 0101h",
                             "Zero page address = 01h"},
                            0x01}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Indirect -----------------------------------------------------------------------------

TEST_F(AddressingTest, IndirectExampleEndsAt0500WhereFFWasStored) {
    AddressingModes& w = open(7);
    enter(w, 0, "FF");
    enter(w, 1, "0500");
    EXPECT_EQ(cell(0x500), "FF");
    // Comes after the store because the store moved the pointer to 0500h. Without this entry the
    // two bytes that follow would be written at 0500h and 0501h, over the FFh just stored.
    enter(w, 2, "0400");
    enter(w, 3, "00");
    enter(w, 4, "05");
    EXPECT_EQ(cell(0x400), "00");
    EXPECT_EQ(cell(0x401), "05");
    enter(w, 5, "0400");
    // The jump reads 00h from 0400h and 05h from 0401h, low byte first, and arrives at 0500h.
    EXPECT_EQ(cpu().EffectiveAddress, 0x500);
    EXPECT_EQ(cpu().ProgramCounter, 0x500);
    EXPECT_TRUE(shows(w, "FFh"));
}

TEST_F(AddressingTest, IndirectJmpTakesTheHighByteFromTheSamePageAsThe6502) {
    AddressingModes& w = open(7);
    enter(w, 2, "02FF");
    enter(w, 3, "34");
    enter(w, 4, "12");  // where JMP (02FFh) reads it: 0200h, not 0300h
    EXPECT_EQ(cell(0x2FF), "34");
    EXPECT_EQ(cell(0x200), "12");
    // The next cell in plain counting. It must stay clear, as the byte belongs at the start of
    // page 2.
    EXPECT_EQ(cell(0x300), "00");
    enter(w, 5, "02FF");
    EXPECT_EQ(cpu().EffectiveAddress, 0x1234);
    EXPECT_EQ(cpu().ProgramCounter, 0x1234);
}

// The indirect page against the test's own 6502: after every entry "L byte
// addr" names the pointer the student built and the two byte labels show
// its low byte and the byte JMP (ind) takes as the high byte (the next cell
// of the same page); the memory panel shows the rows the processor reads,
// the description says where the high byte comes from, and JMP goes where
// the processor goes.
struct IndirectStep {
    // The value button, 0 to 5, followed by the hex digits typed on it.
    int index;
    const char* entry;
};

// A second, independent account of the indirect page. A test types a step into the window, applies
// the same step with take() and then lets expectPage() compare the two, so a change to the page's
// behaviour has to be made in take() as well.
class IndirectModel : public AddressingTest {
protected:
    static constexpr long LastCell = 0x2710;

    // Holds just the cells written so far; a cell that is not listed counts as 00h, as memory is
    // clear after the page is chosen.
    std::map<long, int> memory;
    long pointer = 0x7B;  // the pointer the labels describe
    long cursor = 0x7B;   // the memory panel's cursor (EffectiveAddress)
    long counter = 0;     // the program counter after a JMP
    int a = 0xAB;

    // Looks before it reads, as operator[] alone would add an entry for each cell asked about.
    int byteAt(long address) { return memory.count(address) ? memory[address] : 0; }
    static QString hex(long v, int digits) { return QString::number(v, 16).toUpper().rightJustified(digits, u'0'); }
    // JMP (ind) on the 6502: the high byte's cell is the next one within the pointer's page.
    static long highByteCell(long p) { return (p & 0xFF00) | ((p + 1) & 0xFF); }
    QString shownByte(long address) { return address > LastCell ? QStringLiteral("--") : hex(byteAt(address), 2) + u'h'; }

    // Changes nothing for a refused address. The last cell is one of these: the pointer 2710h
    // would need 2711h for its high byte, so the bytes typed after it still go to the previous
    // pointer.
    void take(const IndirectStep& step) {
        const long value = QString::fromLatin1(step.entry).toLong(nullptr, 16);
        // An address that names the pointer needs the cell of its high byte too.
        const bool inMemory = value <= LastCell && highByteCell(value) <= LastCell;
        switch (step.index) {
        case 0: a = static_cast<int>(value & 0xFF); break;
        case 1:
            if (inMemory) {
                // STA makes its address the pointer too, so the byte labels then describe the cell
                // just stored in. The store on the next line uses the new pointer.
                pointer = cursor = value;
                memory[pointer] = a;
            }
            break;
        case 2:
            if (inMemory) pointer = cursor = value;
            break;
        case 3:
            if (pointer <= LastCell) memory[pointer] = static_cast<int>(value & 0xFF);
            break;
        case 4:
            if (highByteCell(pointer) <= LastCell) memory[highByteCell(pointer)] = static_cast<int>(value & 0xFF);
            break;
        case 5:
            if (inMemory) {
                // The pointer stays on the address typed, while the cursor goes on to the target
                // read through it. The target may lie beyond the memory and is accepted even so.
                pointer = cursor = value;
                if (highByteCell(value) <= LastCell) cursor = counter = byteAt(highByteCell(value)) * 256 + byteAt(value);
            }
            break;
        }
    }

    // What the memory panel should show: 22 rows of address, content and
    // highlight, in order.
    std::vector<QString> expectedPanel() {
        // The rows start at 0 for a cursor up to 15, otherwise 10 above the cursor, but no later
        // than 9979, so that the 22 rows end at cell 10000. For a cursor at FFFFh the last 22
        // cells are shown and none is marked.
        std::vector<QString> rows;
        // Near the last cell the rows end there.
        const long first = cursor <= 15 ? 0 : std::min(cursor - 10, LastCell - 21);
        const bool onPointer = cursor == pointer;
        const long high = highByteCell(pointer);
        for (int k = 0; k < 22; ++k) {
            long address = first + k;
            // After a pointer at the end of a page the rows go on at the start of that page. For
            // 02FFh the row that would be 0300h becomes 0200h, the cell the high byte is read
            // from.
            if (onPointer && high < pointer && address > pointer) address -= 0x100;
            // On the pointer both of its cells are marked, elsewhere just the cursor.
            const bool lit = onPointer ? address == pointer || address == high : address == cursor;
            // Rows past FFFFh show the address's low sixteen bits and no content.
            rows.push_back(hex(address & 0xFFFF, 4) + u' ' + (address > LastCell ? QString() : hex(byteAt(address), 2) + u'h') +
                           (lit ? QStringLiteral(" *") : QString()));
        }
        return rows;
    }
    // Reads the 22 rows back from the drawing in the form expectedPanel() builds, an asterisk
    // standing for the highlight, so the two lists can be compared whole.
    static std::vector<QString> shownPanel(const AddressingModes& w) {
        std::vector<QString> rows;
        for (int k = 0; k < 22; ++k) {
            const QString address = at(w, 520, 50 + 11 * k);
            const QString content = at(w, 570, 50 + 11 * k);
            bool lit = false;
            // The highlight shows in the colour of the address text, so the drawn item itself has
            // to be found. Items carry the page position moved 30 to the right, 520 to 550, and
            // their height is scaled by 1.28 and rounded.
            for (const platform::DrawItem* t : w.Picture1->drawnTexts())
                if (t->text == address && std::abs(t->p1.x() - 550) < 0.5 &&
                    std::abs(t->p1.y() - platform::CInt((50 + 11 * k) * 1.28f)) < 0.5)
                    lit = t->colour == colour(11);
            rows.push_back(address + u' ' + content + (lit ? QStringLiteral(" *") : QString()));
        }
        return rows;
    }
    // The red rule above the first row that goes back to the start of the pointer's page.
    static int wrapRules(const AddressingModes& w) {
        // Counts lines of this colour starting at x 535 or beyond, where the memory panel stands,
        // so that lines further left do not count.
        int rules = 0;
        for (const platform::DrawItem& item : w.Picture1->drawn())
            if (item.kind == platform::DrawItem::Kind::Line && item.colour == colour(4) && item.p1.x() >= 535) ++rules;
        return rules;
    }

    // To be called after take(), when the model and the window have both seen the step. It
    // compares the three pointer boxes, the panel rows, the rule, the description and the address.
    void expectPage(const AddressingModes& w) {
        EXPECT_EQ(w.InputLabel(2).text(), hex(pointer, 4) + u'h');
        EXPECT_EQ(w.InputLabel(3).text(), shownByte(pointer));
        EXPECT_EQ(w.InputLabel(4).text(), shownByte(highByteCell(pointer)));
        EXPECT_EQ(shownPanel(w), expectedPanel());
        const bool wraps = (pointer & 0xFF) == 0xFF;
        // The rule belongs to the panel and is drawn while the cursor is on the pointer; once a
        // JMP has moved the cursor away it must be gone. The description below depends on the
        // pointer alone.
        EXPECT_EQ(wrapRules(w), wraps && cursor == pointer ? 1 : 0);
        // The description's three lines, the memory panel beside them.
        EXPECT_EQ(at(w, 10, 269), "Uses specified address as lower byte of the resultant address and the");
        EXPECT_EQ(at(w, 10, 281) + u' ' + at(w, 10, 293),
                  wraps ? QStringLiteral("first address of its page, ") + hex(highByteCell(pointer), 4) +
                              QStringLiteral("h, as the HIGH byte: the pointer does not carry into the next page.")
                        : QStringLiteral("specified address + 1 as the HIGH byte. Therefore, 16bit address location "
                                         "where the data is stored."));
        EXPECT_EQ(cpu().EffectiveAddress, cursor);
    }
};

TEST_F(IndirectModel, LabelsPanelAndDescriptionFollowThe6502AfterEveryEntry) {
    // Another page first, whose third label shows Y.
    AddressingModes& w = open(0);
    // Makes sure the third label holds something else beforehand, so that a label left over from
    // this page would be noticed when page 7 opens.
    ASSERT_EQ(w.InputLabel(2).text(), "05h");
    open(7);
    expectPage(w);

    // The steps build on one another, as neither the window nor the model is reset in between;
    // moving or removing one changes what the later ones act on.
    const IndirectStep steps[] = {
        {2, "0400"}, {3, "00"}, {4, "05"}, {0, "FF"},  {1, "0500"}, {2, "0400"}, {5, "0400"},   // the page's example
        {3, "1A"},   {4, "06"}, {5, "0400"},                                                    // the bytes stay with the pointer
        {2, "04FF"}, {3, "34"}, {4, "12"}, {5, "04FF"},                                         // JMP's page wrap
        {2, "02FF"}, {3, "00"}, {4, "20"}, {2, "0300"}, {5, "02FF"},                            // a wrap seen from elsewhere
        {2, "00FF"}, {4, "AA"}, {2, "000A"},                                                    // page zero wraps too; low addresses
        {2, "2710"}, {3, "7E"},  {2, "2711"},                                                   // the last cell; refused
        {2, "0010"}, {3, "FF"},  {4, "FF"}, {5, "0010"},                                        // a pointer beyond memory
    };
    for (const IndirectStep& step : steps) {
        SCOPED_TRACE(testing::Message() << "button " << step.index << " entry " << step.entry);
        type(w, step.index, step.entry);
        take(step);
        expectPage(w);
        // Compared after a jump only: the model sets its counter in step 5 and does not follow the
        // other entries.
        if (step.index == 5) {
            EXPECT_EQ(cpu().ProgramCounter, counter);
        }
    }
    // Confirms that the list ends as intended, with the cursor outside the memory: cells 0010h and
    // 0011h both hold FFh, so the last jump goes to FFFFh.
    EXPECT_EQ(cursor, 0xFFFF);
    // A redraw shows the same.
    w.results();
    expectPage(w);
}

TEST_F(IndirectModel, ANoteExplainsThePageWrap) {
    AddressingModes& w = open(7);
    w.TheoryButton();
    // Exactly one of the four notes must name both addresses: JMP (04FFh) takes its high byte from
    // 0400h.
    int mentions = 0;
    for (const QString* note : {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4})
        if (note->contains(QStringLiteral("0400h")) && note->contains(QStringLiteral("04FFh"))) ++mentions;
    EXPECT_EQ(mentions, 1);
}

// ---- Indexed indirect and indirect indexed -----------------------------------------------

TEST_F(AddressingTest, IndexedIndirectLoadsFrom0500WithTheDataLineValues) {
    AddressingModes& w = open(8);
    enter(w, 0, "06");
    // The pointer 0500h, low byte first, at 96h and 97h, and the byte it leads to.
    const std::pair<const char*, const char*> cells[] = {{"96", "00"}, {"97", "05"}, {"500", "34"}};
    for (const auto& [address, byte] : cells) {
        // First the address, then the content: the second box writes to the cell the first one has
        // chosen.
        enter(w, 1, address);
        enter(w, 2, byte);
    }
    EXPECT_EQ(w.InputLabel(2).text(), "34h");
    // Read just before the load, as the entries above may have moved the counter; the load itself
    // must add two.
    const long pc = cpu().ProgramCounter;
    // 90h + 06h = 96h, where the pointer to 0500h was entered.
    enter(w, 3, "90");
    EXPECT_EQ(cpu().EffectiveAddress, 0x500);
    EXPECT_EQ(cpu().RegisterA, "34");
    EXPECT_EQ(cpu().ProgramCounter, (pc + 2) & 0xFFFF);
    EXPECT_EQ(at(w, 250, 168), "Example.");
    EXPECT_EQ(at(w, 250, 230), "(90h + #6h = 96h)");
    EXPECT_EQ(testing_support::drawnText(*w.Picture1, "(90h + #6h = 96h)").colour, colour(2));
}

struct WrapCase {
    const char* name;
    const char* x;
    const char* operand;
    long low;  // the pointer's two cells
    long high;
    // The address held by the two cells, not the pointer's own place.
    long loadedFrom;
};

class IndexedIndirectWrap : public AddressingTest, public ::testing::WithParamInterface<WrapCase> {};

// (zp,X): the pointer is (operand + X) mod 256 and its high byte comes from the next cell of page zero.
TEST_P(IndexedIndirectWrap, StaysInPageZero) {
    const WrapCase& c = GetParam();
    AddressingModes& w = open(8);
    // Low byte 04h and high byte 05h make 0504h. In the first case FFh + 06h = 105h is cut to 05h;
    // in the second the low byte is at FFh and the high byte comes round to cell 0.
    cpu().ProcessorMemory.write(c.low, QStringLiteral("04"));
    cpu().ProcessorMemory.write(c.high, QStringLiteral("05"));
    cpu().ProcessorMemory.write(0x504, QStringLiteral("77"));
    enter(w, 0, c.x);
    enter(w, 3, c.operand);
    EXPECT_EQ(cpu().EffectiveAddress, c.loadedFrom);
    EXPECT_EQ(cpu().RegisterA, "77");
}

INSTANTIATE_TEST_SUITE_P(All, IndexedIndirectWrap,
                         ::testing::Values(WrapCase{"SumPastFF", "06", "FF", 0x05, 0x06, 0x504},
                                           WrapCase{"HighByteAt0000", "00", "FF", 0xFF, 0x00, 0x504}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddressingTest, IndirectIndexedLoadsFrom0504) {
    AddressingModes& w = open(9);
    // With Y at 4 the pointer 0500h, entered next at 90h and 91h, must lead to 0504h, the cell
    // that gets 56h.
    enter(w, 0, "04");
    enter(w, 1, "90");
    enter(w, 2, "00");
    enter(w, 1, "91");
    enter(w, 2, "05");
    enter(w, 1, "504");
    enter(w, 2, "56");
    enter(w, 3, "90");
    EXPECT_EQ(cpu().EffectiveAddress, 0x504);
    EXPECT_EQ(cpu().RegisterA, "56");
    EXPECT_EQ(at(w, 250, 245), "(0500h + #4h = 0504h)");
    EXPECT_EQ(testing_support::drawnText(*w.Picture1, "(0500h + #4h = 0504h)").colour, colour(1));
}

// The operand never lands in the accumulator: a load outside the memory leaves it as it was.
TEST_F(AddressingTest, APointerOutsideTheMemoryLeavesTheAccumulatorAsItWas) {
    for (int sub : {8, 9}) {
        AddressingModes& w = open(sub);
        cpu().ProcessorMemory.write(0x90, QStringLiteral("FF"));
        cpu().ProcessorMemory.write(0x91, QStringLiteral("FF"));
        // The index has to be 0 here. With the starting X of 2 the pointer would be read from 92h,
        // and with the starting Y of 5 the sum FFFFh + 5 would wrap to 0004h, which is inside the
        // memory and would be accepted.
        enter(w, 0, "00");  // X or Y
        const long cursor = cpu().EffectiveAddress;
        // Emptied so that the count of one below covers just the load that follows.
        platform::clearMsgBoxLog();
        enter(w, 3, "90");
        // Refused with the message; the box stays empty, as no operand is in force.
        EXPECT_EQ(cpu().EffectiveAddress, cursor) << sub;
        EXPECT_EQ(cpu().RegisterA, "AB") << sub;
        EXPECT_EQ(w.InputLabel(3).text(), "") << sub;
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        EXPECT_EQ(platform::msgBoxLog()[0].title, "Memory out of range.");
    }
}

// (zp),Y adds Y to the sixteen-bit pointer; the sum wraps at FFFFh as the address bus does.
TEST_F(AddressingTest, IndirectIndexedWrapsPastFFFF) {
    AddressingModes& w = open(9);
    cpu().ProcessorMemory.write(0x90, QStringLiteral("FF"));
    cpu().ProcessorMemory.write(0x91, QStringLiteral("FF"));
    // FFFFh + 05h = 10004h, cut to sixteen bits, is 0004h; the marked byte is put there so that
    // the load can be recognised.
    cpu().ProcessorMemory.write(0x04, QStringLiteral("66"));
    enter(w, 0, "05");
    enter(w, 3, "90");
    EXPECT_EQ(cpu().EffectiveAddress, 0x0004);
    EXPECT_EQ(cpu().RegisterA, "66");
}

// ---- Redraws show the state and never change it --------------------------------------------

struct StudentCase {
    const char* name;
    int sub;
    // Brings the page into a state that differs from the one it opens with, so that a redraw that
    // ran the opening again would be caught.
    std::function<void(AddressingModes&)> act;
};

// Covers loads, pushes, a taken branch and stores, all actions that would show if a redraw
// repeated them: a third push would move the stack pointer, a second branch the counter.
const StudentCase StudentCases[] = {
    {"ImmediateLoads", 0, [](AddressingModes& w) { AddressingTest::type(w, 0, "00"); }},
    {"Pushes", 1,
     [](AddressingModes& w) {
         AddressingTest::run(w);
         AddressingTest::run(w);
     }},
    {"BranchTaken", 3,
     [](AddressingModes& w) {
         AddressingTest::type(w, 0, "00");
         AddressingTest::type(w, 1, "1234");
         AddressingTest::type(w, 2, "F1");
         AddressingTest::run(w);
     }},
    {"ZeroPageLoad", 4,
     [](AddressingModes& w) {
         AddressingTest::type(w, 0, "90");
         AddressingTest::run(w);
     }},
    {"IndexedStore", 5, [](AddressingModes& w) { AddressingTest::type(w, 1, "10"); }},
    {"ZeroPageIndexedLoad", 6,
     [](AddressingModes& w) {
         AddressingTest::type(w, 0, "F0");
         AddressingTest::type(w, 1, "20");
     }},
    {"IndirectIndexedLoad", 9, [](AddressingModes& w) { AddressingTest::type(w, 3, "90"); }},
};

// GoogleTest looks for this function in the type's own namespace when it prints a parameter.
// Without it the case would appear as raw bytes.
void PrintTo(const StudentCase& c, std::ostream* os) { *os << c.name; }

// Each case is combined with each redraw route, so a new entry in either list is tested against
// the whole of the other.
class AddressingRedraw : public AddressingTest,
                         public ::testing::WithParamInterface<std::tuple<StudentCase, redrawtest::Route>> {};

TEST_P(AddressingRedraw, KeepsTheProcessorAndItsDrawnTexts) {
    const auto& [c, route] = GetParam();
    AddressingModes& w = open(c.sub);
    c.act(w);
    // Gathers the state into one text, so that a difference shows up in the failure message. It
    // reads the processor anew at each call and must not change anything itself.
    auto stateOf = [&] {
        const ProcessorRecord& s = cpu();
        QString text = QStringLiteral("A %1 X %2 Y %3 flags %4 PC %5 SP %6 EA %7 base %8 disp %9")
                           .arg(s.RegisterA, s.RegisterX, s.RegisterY, flagsOf(s), hexWord(s.ProgramCounter),
                                hexWord(s.StackPointer), hexWord(s.EffectiveAddress))
                           .arg(w.IndexedBase)
                           .arg(w.Displacement);
        // Page zero contains the cell the indexed store writes, 123 + 16 = 139, and the stack
        // cells added next contain the two pushes.
        text += page0();
        for (long a = 0x1F0; a <= 0x1FF; ++a) text += s.ProcessorMemory.cell(a);
        for (long a = 0x400; a <= 0x520; ++a) text += s.ProcessorMemory.cell(a);
        return text;
    };
    redrawtest::expectRedrawKeepsState(route, w, stateOf);
}

INSTANTIATE_TEST_SUITE_P(All, AddressingRedraw,
                         ::testing::Combine(::testing::ValuesIn(StudentCases),
                                            ::testing::ValuesIn(redrawtest::allRoutes())),
                         redrawtest::CaseAndRouteName());

}  // namespace
