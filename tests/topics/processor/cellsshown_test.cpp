// The processor cards driven as a student drives them, for what a page shows
// of memory: a cell that both the memory panel and the stack panel list shows
// one content in both, after every instruction that pushes or pulls; typing
// the register STX or STY stores leaves the cell "Select Addr." marked; and
// every card opens with the counter at 0000h, whichever card ran before.
#include "shell/topicwindow.h"
#include "tests/common/printqstring.h"
#include "tests/topics/processor/processorfixture.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <vector>

using namespace tavimo;

namespace cellsshown_test {

class CellsShown : public InstructionWindowTest<TopicWindow, 0> {
protected:
    // The rows a page shows of the memory panel (twenty-two rows from y 50)
    // or of the stack panel (twelve from y 144): address -> content, for the
    // rows no other panel covers.
    static std::map<long, QString> shownRows(const TopicWindow& w, int firstY, int count) {
        std::vector<LinePlace> places;
        for (int k = 0; k < count; ++k) {
            places.push_back(placeAt(pagePoint(520, firstY + 11 * k)));
            places.push_back(placeAt(pagePoint(570, firstY + 11 * k)));
        }
        readPlaces(*w.Picture1, places);
        std::map<long, QString> rows;
        for (size_t k = 0; k + 1 < places.size(); k += 2) {
            if (places[k].covered || places[k].text.isEmpty()) continue;
            bool ok = false;
            const long address = places[k].text.toLong(&ok, 16);
            if (ok) rows[address] = places[k + 1].text;
        }
        return rows;
    }
    static std::map<long, QString> memoryRows(const TopicWindow& w) { return shownRows(w, 50, 22); }
    static std::map<long, QString> stackRows(const TopicWindow& w) { return shownRows(w, 144, 12); }
    // A row's content, or "(not shown)".
    static QString rowOf(const std::map<long, QString>& rows, long address) {
        const auto row = rows.find(address);
        return row == rows.end() ? QStringLiteral("(not shown)") : row->second;
    }

    // Every cell that both panels show: one content, the one the test worked out.
    static void expectOneContent(const TopicWindow& w, const std::map<long, int>& expected) {
        const auto memory = memoryRows(w), stack = stackRows(w);
        int both = 0;
        for (const auto& [address, content] : stack) {
            const auto inMemoryPanel = memory.find(address);
            if (inMemoryPanel == memory.end()) continue;
            ++both;
            EXPECT_EQ(inMemoryPanel->second, content) << "cell " << hexWord(address).toStdString()
                                                      << ": the memory panel and the stack panel differ";
        }
        EXPECT_GT(both, 0) << "no cell shown in both panels";
        for (const auto& [address, value] : expected) {
            const QString shown = hexByte(value) + "h";
            const auto m = memory.find(address);
            ASSERT_NE(m, memory.end()) << "the memory panel shows no row " << hexWord(address).toStdString();
            EXPECT_EQ(m->second, shown) << "memory panel, cell " << hexWord(address).toStdString();
            const auto s = stack.find(address);
            if (s != stack.end()) {
                EXPECT_EQ(s->second, shown) << "stack panel, cell " << hexWord(address).toStdString();
            }
        }
    }

    // The memory cursor put at 0200h (JSR's address box), so that the memory
    // panel's top rows list the top of the stack.
    static void cursorAt0200() {
        TopicWindow& jsr = open(255);
        enter(jsr, 0, "0200");
        ASSERT_EQ(cpu().EffectiveAddress, 0x200);
    }
};

// ---- Item: a cell shown twice shows one content -------------------------------------

TEST_F(CellsShown, JsrPressedFourTimesShowsItsReturnAddressesInBothPanels) {
    TopicWindow& w = open(255);
    enter(w, 0, "0200");
    // Each JSR pushes the address of its last byte, high byte first: the
    // first, at 0000h, pushes 0002h; each later one runs at 0200h and
    // pushes 0202h.
    std::map<long, int> pushed;
    long stack = 0x1FF;
    for (int press = 0; press < 4; ++press) {
        this->press(w);
        const long last = press == 0 ? 0x0002 : 0x0202;
        pushed[stack--] = static_cast<int>(last >> 8);
        pushed[stack--] = static_cast<int>(last & 0xFF);
    }
    EXPECT_EQ(cpu().StackPointer, 0x1F7);
    // The memory panel's rows 01F8h to 01FAh stand above the stack panel.
    std::map<long, int> shownAbove;
    for (long at = 0x1F8; at <= 0x1FA; ++at) shownAbove[at] = pushed[at];
    EXPECT_EQ(shownAbove[0x1F8], 0x02);
    EXPECT_EQ(shownAbove[0x1F9], 0x02);
    EXPECT_EQ(shownAbove[0x1FA], 0x02);
    expectOneContent(w, shownAbove);
}

TEST_F(CellsShown, JsrShowsAPushedCellInTheMemoryPanelsLastRowBelowTheStack) {
    // JSR to 01F2h: the memory panel lists 01E8h..01FDh, its last row,
    // 01FDh, below the stack panel.
    TopicWindow& w = open(255);
    enter(w, 0, "01F2");
    press(w);  // at 0000h: pushes 0002h into 01FFh, 01FEh
    press(w);  // at 01F2h: pushes 01F4h into 01FDh, 01FCh
    EXPECT_EQ(cpu().StackPointer, 0x1FB);
    EXPECT_EQ(rowOf(memoryRows(w), 0x1FD), "01h") << "the memory panel's last row";
    EXPECT_EQ(rowOf(stackRows(w), 0x1FD), "01h");
    EXPECT_EQ(rowOf(stackRows(w), 0x1FC), "F4h");
}

TEST_F(CellsShown, PhaPressedSevenTimesShowsTheAccumulatorInBothPanels) {
    cursorAt0200();
    TopicWindow& w = open(266);
    ASSERT_EQ(cpu().AddressingMode, 1) << "PHA";
    enter(w, 0, "77");
    const long top = cpu().StackPointer;
    std::map<long, int> pushed;
    for (int press = 0; press < 7; ++press) {
        this->press(w);
        pushed[top - press] = 0x77;
    }
    std::map<long, int> shownAbove;
    for (const auto& [at, value] : pushed)
        if (at >= 0x1F7 && at <= 0x1FA) shownAbove[at] = value;
    ASSERT_FALSE(shownAbove.empty());
    expectOneContent(w, shownAbove);
}

// Every instruction that pushes or pulls, on its own page after the cursor
// was put at 0200h: the cells both panels list agree.
struct StackCase {
    const char* name;
    int position;
    int row;                                          // the card row clicked (1: none)
    std::vector<std::pair<int, const char*>> entries;  // value button, keypad text
    int presses;
};

void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

class EveryStackInstruction : public CellsShown, public ::testing::WithParamInterface<StackCase> {};

TEST_P(EveryStackInstruction, ShowsOneContentForEachCellInBothPanels) {
    const StackCase& c = GetParam();
    cursorAt0200();
    // The stack filled from a JSR page first, so that a pull has cells to read.
    TopicWindow& jsr = open(255);
    enter(jsr, 0, "0200");
    for (int p = 0; p < 3; ++p) press(jsr);
    TopicWindow& w = open(c.position);
    if (c.row != 1) clickRow(w, c.row);
    for (const auto& [index, text] : c.entries) enter(w, index, QString::fromLatin1(text));
    for (int p = 0; p < c.presses; ++p) press(w);
    std::map<long, int> held;
    for (long at = 0x1F7; at <= 0x1FA; ++at) held[at] = cpu().ProcessorMemory.byte(at);
    expectOneContent(w, {});
    // What both panels show is what the cells hold.
    const auto memory = memoryRows(w);
    for (const auto& [at, value] : held)
        if (memory.count(at)) {
            EXPECT_EQ(rowOf(memory, at), hexByte(value) + "h") << hexWord(at).toStdString();
        }
}

INSTANTIATE_TEST_SUITE_P(
    Cards, EveryStackInstruction,
    ::testing::Values(StackCase{"JSR", 255, 1, {{0, "0200"}}, 3}, StackCase{"BRK", 260, 1, {}, 2},
                      StackCase{"RTI", 265, 1, {}, 1}, StackCase{"PHA", 266, 1, {{0, "3C"}}, 4},
                      StackCase{"PHP", 266, 2, {}, 4}, StackCase{"PLA", 267, 1, {}, 2},
                      StackCase{"PLP", 267, 2, {}, 2}, StackCase{"RTS_entered", 268, 1, {{0, "034A"}}, 0},
                      StackCase{"RTS", 268, 1, {{0, "034A"}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Item: typing the stored register leaves the marked cell ---------------------------

struct StoreCase {
    const char* name;
    int position;
    const char* storedButton;  // the caption of the stored register's button
    const char* indexButton;   // the caption of the index register's button
    int indexRegister;         // 'X' or 'Y'
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class StoreIndexed : public CellsShown, public ::testing::WithParamInterface<StoreCase> {
protected:
    static int buttonCaptioned(TopicWindow& w, const char* caption) {
        for (int i = 0; i < 3; ++i)
            if (!w.SelectButton(i).isHidden() && w.SelectButton(i).text() == QString::fromLatin1(caption)) return i;
        ADD_FAILURE() << "no button " << caption;
        return 0;
    }
    // The marked row of the memory panel as the page shows it.
    static QString markedRow(const TopicWindow& w) {
        QString marked;
        for (const platform::DrawItem* t : w.Picture1->drawnTexts())
            if (std::abs(t->p1.x() - 550) < 0.5 && t->colour == ColourFromCode(11)) marked = t->text;
        return marked;
    }
};

TEST_P(StoreIndexed, TypingTheStoredRegisterLeavesTheCellSelectAddrChose) {
    const StoreCase& c = GetParam();
    TopicWindow& w = open(c.position);
    clickRow(w, 8);
    ASSERT_EQ(cpu().AddressingMode, 8);
    enter(w, 0, "7C");
    // The index is 04h: the operand names 0080h.
    EXPECT_EQ(cpu().EffectiveAddress, 0x80);
    enter(w, 3, "0EEC");
    EXPECT_EQ(cpu().EffectiveAddress, 0xEEC);
    enter(w, buttonCaptioned(w, c.storedButton), "5B");
    EXPECT_EQ(cpu().EffectiveAddress, 0xEEC) << "the stored register indexes nothing";
    EXPECT_EQ(markedRow(w), "0EEC");
    enter(w, 4, "99");
    EXPECT_EQ(cpu().ProcessorMemory.byte(0xEEC), 0x99) << "Addr. Contents writes the cell Select Addr. chose";
    EXPECT_EQ(cpu().ProcessorMemory.byte(0x80), 0x00);
    EXPECT_EQ(rowOf(memoryRows(w), 0xEEC), "99h");
    // The store works on its operand: 7Ch + the index 04h, the register 5Bh.
    press(w);
    EXPECT_EQ(cpu().ProcessorMemory.byte(0x80), 0x5B);
    EXPECT_EQ(cpu().ProcessorMemory.byte(0xEEC), 0x99);
    EXPECT_EQ(rowOf(memoryRows(w), 0x80), "5Bh");
}

TEST_P(StoreIndexed, TypingTheIndexMovesTheMarkToTheCellTheOperandNames) {
    const StoreCase& c = GetParam();
    TopicWindow& w = open(c.position);
    clickRow(w, 8);
    enter(w, 0, "7C");
    enter(w, 3, "0EEC");
    enter(w, buttonCaptioned(w, c.indexButton), "10");
    EXPECT_EQ(cpu().EffectiveAddress, 0x8C) << "7Ch + 10h";
    EXPECT_EQ(markedRow(w), "008C");
    EXPECT_EQ(c.indexRegister == 'X' ? cpu().RegisterX : cpu().RegisterY, "10");
}

INSTANTIATE_TEST_SUITE_P(Cards, StoreIndexed,
                         ::testing::Values(StoreCase{"STX_zero_page_Y", 242, "LDX data", "LDY ??h", 'Y'},
                                           StoreCase{"STY_zero_page_X", 243, "LDY data", "LDX ??h", 'X'}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Item: every card opens with the counter at 0000h ------------------------------------

struct OpeningCase {
    const char* name;
    int before;  // the card used first
    int opened;  // the card opened after it
};

void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

class CardOpening : public CellsShown, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(CardOpening, StartsTheCounterAtZero) {
    const OpeningCase& c = GetParam();
    TopicWindow& first = open(c.before);
    enter(first, 0, "0504");
    press(first);
    ASSERT_NE(cpu().ProgramCounter, 0) << "the first card moved the counter";
    TopicWindow& w = open(c.opened);
    EXPECT_EQ(cpu().ProgramCounter, 0);
    EXPECT_EQ(shownOnPage(*w.Picture1, 310, 44), "0000h") << "the counter panel";
    // The first instruction on the card is read from 0000h.
    enter(w, 0, "0010");
    EXPECT_EQ(cpu().ProgramCounter, 3);
}

INSTANTIATE_TEST_SUITE_P(Cards, CardOpening,
                         ::testing::Values(OpeningCase{"CMP_then_INC", 238, 248}, OpeningCase{"INC_then_DEC", 248, 247},
                                           OpeningCase{"LDA_then_CPX", 232, 245}, OpeningCase{"JMP_then_BIT", 254, 253},
                                           OpeningCase{"ASL_then_LDA", 249, 232}, OpeningCase{"JSR_then_NOP", 255, 256}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace cellsshown_test
