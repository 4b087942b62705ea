// The order of the student's entries and presses: an index typed after the
// operand is the index used, JMP (addr) pressed again reads its own pointer,
// RTS's box names where RTS goes, the addressing pages open as a load of ABh
// leaves them, and a four-digit box shows four digits. Expected figures are
// worked from the 6502 by hand.
#include "shell/topicwindow.h"
#include "tests/common/testsupport.h"
#include "tests/topics/processor/processorfixture.h"

#include <gtest/gtest.h>
#include <vector>

using namespace tavimo;

namespace entryorder_test {

QString hex4(long value) { return QString::number(value, 16).toUpper().rightJustified(4, u'0'); }

using Window = InstructionWindowTest<TopicWindow, 0>;

// ---- An index typed after the operand ------------------------------------------------

struct Step {
    int index;  // a value button; -1 presses the instruction
    const char* entry;
};
constexpr Step Press{-1, nullptr};

struct IndexCase {
    const char* name;
    int position;
    int row;
    std::vector<Step> steps;  // the operand first, the index after it
    long cursor;              // the cell the registers shown name
    const char* a;            // the accumulator after the press
    long cell;                // a cell the press wrote, -1 for none
    const char* written;
    long counter;
};

void PrintTo(const IndexCase& c, std::ostream* os) { *os << c.name; }

class IndexAfterOperand : public Window, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(IndexAfterOperand, TheInstructionWorksOnTheCellTheRegistersName) {
    const IndexCase& c = GetParam();
    TopicWindow& w = open(c.position);
    clickRow(w, c.row);
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const Step& s = c.steps[i];
        if (s.index >= 0) {
            enter(w, s.index, QString::fromLatin1(s.entry));
            continue;
        }
        // Before the last press the cursor already marks the cell the index names.
        if (i + 1 == c.steps.size()) {
            EXPECT_EQ(hex4(cpu().EffectiveAddress), hex4(c.cursor)) << "the cursor before the press";
        }
        press(w);
    }
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(hex4(cpu().EffectiveAddress), hex4(c.cursor));
    EXPECT_EQ(cpu().RegisterA, c.a);
    if (c.cell >= 0) {
        EXPECT_EQ(cell(c.cell), c.written);
    }
    EXPECT_EQ(hex4(cpu().ProgramCounter), hex4(c.counter));
}

// The sample cells: 0010h AAh, 0090h/0091h the pointer 0500h, 0096h/0097h
// the pointer 0500h, 0500h 34h, 0504h 56h; A 05h.
INSTANTIATE_TEST_SUITE_P(
    Rows, IndexAfterOperand,
    ::testing::Values(
        // LDA 04F0h,X with X = 10h reads 0500h: LDX (2 bytes) then LDA (3).
        IndexCase{"LDA_addr_X", 232, 4, {{0, "04F0"}, {1, "10"}, Press}, 0x0500, "34", -1, "", 5},
        // LDA 04F0h,Y with Y = 14h reads 0504h.
        IndexCase{"LDA_addr_Y", 232, 5, {{0, "04F0"}, {1, "14"}, Press}, 0x0504, "56", -1, "", 5},
        // LDA (90h,X) with X = 06h: the pointer at 0096h/0097h, 0500h.
        IndexCase{"LDA_zpage_X_indirect", 232, 6, {{0, "90"}, {1, "06"}, Press}, 0x0500, "34", -1, "", 4},
        // LDA (90h),Y with Y = 00h: 0500h + 0.
        IndexCase{"LDA_indirect_zpage_Y", 232, 7, {{0, "90"}, {1, "00"}, Press}, 0x0500, "34", -1, "", 4},
        // LDA 00h,X with X = 10h: 0010h.
        IndexCase{"LDA_zpage_X", 232, 8, {{0, "00"}, {1, "10"}, Press}, 0x0010, "AA", -1, "", 4},
        // STA 04F0h,X with X = 10h writes A (05h) at 0500h.
        IndexCase{"STA_addr_X", 233, 4, {{0, "04F0"}, {1, "10"}, Press}, 0x0500, "05", 0x0500, "05", 5},
        // ADC 04F0h,Y: A 01h loaded, Y = 14h: 01h + 56h = 57h.
        IndexCase{"ADC_addr_Y", 234, 5, {{0, "04F0"}, {1, "01"}, {2, "14"}, Press}, 0x0504, "57", -1, "", 7},
        // LDY 04F0h,X with X = 14h reads 56h into Y; A stays 05h.
        IndexCase{"LDY_addr_X", 241, 4, {{0, "04F0"}, {1, "14"}, Press}, 0x0504, "05", -1, "", 5},
        // STX F0h,Y: X 77h loaded, Y = 20h: (F0h + 20h) in page 0 is 0010h.
        IndexCase{"STX_zpage_Y", 242, 8, {{0, "F0"}, {1, "77"}, {2, "20"}, Press}, 0x0010, "05", 0x0010, "77", 6},
        // INC 04F0h,X with X = 10h: 0500h from 34h to 35h.
        IndexCase{"INC_addr_X", 248, 4, {{0, "04F0"}, {1, "10"}, Press}, 0x0500, "05", 0x0500, "35", 5},
        // ASL 00h,X with X = 10h: AAh shifted is 54h.
        IndexCase{"ASL_zpage_X", 249, 8, {{0, "00"}, {1, "10"}, Press}, 0x0010, "05", 0x0010, "54", 4},
        // The index typed again after a press: LDA 04F0h,X pressed again with
        // X = 14h reads 0504h; the LDX and the second LDA follow the first.
        IndexCase{"LDA_addr_X_index_changed_between_presses",
                  232,
                  4,
                  {{0, "04F0"}, {1, "10"}, Press, {1, "14"}, Press},
                  0x0504,
                  "56",
                  -1,
                  "",
                  10}),
    [](const auto& info) { return std::string(info.param.name); });

// An index that would take the operand past the last cell is refused: the
// register and the counter keep their values, and the X box shows what it
// showed (nothing: no load of X is counted).
TEST_F(Window, AnIndexTakingTheOperandPastMemoryIsRefused) {
    TopicWindow& w = open(232);
    clickRow(w, 4);
    enter(w, 0, "2700");
    enter(w, 1, "20");
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].title, "Memory out of range.");
    EXPECT_EQ(cpu().RegisterX, "04");
    EXPECT_EQ(w.InputLabel(1).text(), "");
    EXPECT_EQ(hex4(cpu().EffectiveAddress), "2704");
    EXPECT_EQ(cpu().ProgramCounter, 3);
}

// ---- JMP (addr) pressed again ---------------------------------------------------------

struct JumpCase {
    const char* name;
    std::vector<Step> cells;  // "Select Addr." and "Addr. Contents" entries
    const char* pointer;
    long target;
};

void PrintTo(const JumpCase& c, std::ostream* os) { *os << c.name; }

class IndirectJumpAgain : public Window, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(IndirectJumpAgain, ReadsItsOwnPointerEachTime) {
    const JumpCase& c = GetParam();
    TopicWindow& w = open(254);
    clickRow(w, 2);
    for (const Step& s : c.cells) enter(w, s.index, QString::fromLatin1(s.entry));
    enter(w, 0, QString::fromLatin1(c.pointer));
    EXPECT_EQ(w.InputLabel(0).text(), QString::fromLatin1(c.pointer) + "h");
    for (int pressed = 1; pressed <= 3; ++pressed) {
        press(w);
        SCOPED_TRACE(pressed);
        EXPECT_EQ(hex4(cpu().ProgramCounter), hex4(c.target));
        EXPECT_EQ(hex4(cpu().EffectiveAddress), hex4(c.target)) << "the cursor follows the jump";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pointers, IndirectJumpAgain,
    ::testing::Values(JumpCase{"Sample_pointer_0090", {}, "0090", 0x0500},
                      // A pointer at the end of a page takes its high byte
                      // from the start of that page: 02FFh and 0200h.
                      JumpCase{"Page_end_pointer_02FF", {{3, "02FF"}, {4, "34"}, {3, "0200"}, {4, "12"}}, "02FF", 0x1234}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- RTS -------------------------------------------------------------------------------

// The page opens on the return of its example: 0349h at the top of the
// stack (pointer FDh over 49h, 03h), so the box names 034Ah and the first
// RTS goes there.
TEST_F(Window, TheRtsBoxNamesTheReturnAndTheFirstRtsTakesIt) {
    TopicWindow& w = open(268);
    EXPECT_EQ(w.InputLabel(0).text(), "034Ah");
    EXPECT_EQ(cpu().StackPointer, 0x1FD);
    enter(w, 0, "3000");  // refused: past memory
    EXPECT_EQ(w.InputLabel(0).text(), "034Ah");
    platform::clearMsgBoxLog();
    press(w);
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(hex4(cpu().ProgramCounter), "034A");
    EXPECT_EQ(cpu().StackPointer, 0x1FF);
    // The next RTS would pull the cells 0100h and 0101h (00h, 00h): 0001h.
    EXPECT_EQ(w.InputLabel(0).text(), "0001h");

    // A location entered is pushed as JSR leaves it; RTS goes there.
    enter(w, 0, "1234");
    EXPECT_EQ(w.InputLabel(0).text(), "1234h");
    EXPECT_EQ(cell(0x1FF), "12");
    EXPECT_EQ(cell(0x1FE), "33");
    press(w);
    EXPECT_EQ(hex4(cpu().ProgramCounter), "1234");
    EXPECT_EQ(cpu().StackPointer, 0x1FF);
}

// ---- The addressing pages --------------------------------------------------------------

class OpeningState : public Window, public ::testing::WithParamInterface<int> {};

// A load of ABh sets N (bit 7) and clears Z: the status cells say so.
TEST_P(OpeningState, IsWhatALoadOfABhLeaves) {
    TopicWindow& w = open(GetParam());
    EXPECT_EQ(cpu().RegisterA, "AB");
    EXPECT_EQ(cpu().NegativeFlag, 1);
    EXPECT_EQ(cpu().ZeroFlag, 0);
    EXPECT_EQ(shownOnPage(*w.Picture1, 273, 137), "1") << "the N cell";
    EXPECT_EQ(shownOnPage(*w.Picture1, 393, 137), "0") << "the Z cell";
    // Typing AB again changes nothing.
    enter(w, 0, "AB");
    EXPECT_EQ(cpu().NegativeFlag, 1);
    EXPECT_EQ(cpu().ZeroFlag, 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, OpeningState, ::testing::Values(221, 222, 223));

// ---- Four-digit boxes --------------------------------------------------------------------

struct FourDigitCase {
    int position;
    int row;
    int index;
    const char* typed;
    const char* shown;
};

class FourDigitBox : public Window, public ::testing::WithParamInterface<FourDigitCase> {};

TEST_P(FourDigitBox, ShowsAllFourDigits) {
    const FourDigitCase& c = GetParam();
    TopicWindow& w = open(c.position);
    if (c.row) clickRow(w, c.row);
    enter(w, c.index, QString::fromLatin1(c.typed));
    EXPECT_EQ(w.InputLabel(c.index).text(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Boxes, FourDigitBox,
                         ::testing::Values(FourDigitCase{223, 0, 1, "5", "0005h"}, FourDigitCase{223, 0, 1, "0", "0000h"},
                                           FourDigitCase{224, 0, 1, "3", "0003h"}, FourDigitCase{232, 1, 0, "5", "0005h"},
                                           FourDigitCase{254, 2, 0, "90", "0090h"}, FourDigitCase{258, 0, 0, "7", "0007h"}),
                         [](const auto& info) {
                             return std::to_string(info.param.position) + "_" + std::string(info.param.typed);
                         });

}  // namespace entryorder_test
