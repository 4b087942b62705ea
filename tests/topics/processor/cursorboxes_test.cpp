// The boxes of "Select Addr." and "Addr. Contents" on the cards of
// instruction sets 1 and 2 name the cell the next "Addr. Contents" writes,
// the memory cursor's, and what it holds, whatever moved the cursor since
// the address was selected: an operand, an index load, the instruction, a
// refused address or another card.
#include "shell/topicwindow.h"
#include "tests/common/printqstring.h"
#include "tests/common/testsupport.h"
#include "tests/topics/processor/processorfixture.h"

#include <gtest/gtest.h>
#include <vector>

using namespace tavimo;

namespace cursorboxes_test {

// A step on a card: a value typed through a value button, a row clicked,
// the instruction pressed or another card opened.
struct Step {
    enum Kind { Enter, Row, Press, Open } kind;
    int number;            // the value button, the row or the position
    const char* typed = "";
};

struct CursorCase {
    const char* name;
    int position;
    std::vector<Step> steps;
    QString selectBox, contentsBox;
    std::vector<std::pair<long, int>> cells;  // cells and what they hold
};
void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

constexpr int SelectAddr = 3, AddrContents = 4;

class CursorBoxes : public InstructionWindowTest<TopicWindow, 0>, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorBoxes, NameTheCellTheNextContentsWrites) {
    const CursorCase& c = GetParam();
    TopicWindow* w = &open(c.position);
    for (const Step& s : c.steps) {
        switch (s.kind) {
        case Step::Enter: enter(*w, s.number, QString::fromLatin1(s.typed)); break;
        case Step::Row: clickRow(*w, s.number); break;
        case Step::Press: press(*w); break;
        case Step::Open: w = &open(s.number); break;
        }
    }
    EXPECT_EQ(w->InputLabel(SelectAddr).text(), c.selectBox);
    EXPECT_EQ(w->InputLabel(AddrContents).text(), c.contentsBox);
    EXPECT_EQ(QString::number(cpu().EffectiveAddress, 16).toUpper().rightJustified(4, u'0') + "h", c.selectBox)
        << "the box names the cursor";
    for (const auto& [at, value] : c.cells) EXPECT_EQ(cpu().ProcessorMemory.byte(at), value) << "cell " << at;
}

INSTANTIATE_TEST_SUITE_P(
    Cards, CursorBoxes,
    ::testing::Values(
        // The operand moves the cursor: the next contents go into 0500h, and
        // the boxes say so.
        CursorCase{"OperandAfterSelect", 232,
                   {{Step::Enter, SelectAddr, "200"}, {Step::Enter, 0, "500"}, {Step::Enter, AddrContents, "80"}},
                   "0500h", "80h", {{0x0500, 0x80}, {0x0200, 0x00}}},
        CursorCase{"OperandOnly", 232, {{Step::Enter, SelectAddr, "200"}, {Step::Enter, 0, "504"}}, "0504h", "56h", {}},
        // LDA addr,X: the index load moves the cursor to base + X.
        CursorCase{"IndexLoad", 232,
                   {{Step::Row, 4}, {Step::Enter, 0, "500"}, {Step::Enter, SelectAddr, "1234"}, {Step::Enter, 1, "4"}},
                   "0504h", "56h", {}},
        // STA writes its cell, and the contents box shows what it wrote.
        CursorCase{"StoreWrites", 233, {{Step::Enter, SelectAddr, "300"}, {Step::Enter, 0, "600"}, {Step::Press, 0}},
                   "0600h", "05h", {{0x0600, 0x05}}},
        // DEC on the cell the operand names.
        CursorCase{"DecrementWrites", 247, {{Step::Enter, SelectAddr, "300"}, {Step::Enter, 0, "10"}, {Step::Press, 0}},
                   "0010h", "A9h", {{0x0010, 0xA9}}},
        // A contents entry shows the byte written at the cursor.
        CursorCase{"ContentsWritten", 232, {{Step::Enter, SelectAddr, "1234"}, {Step::Enter, AddrContents, "7"}},
                   "1234h", "07h", {{0x1234, 0x07}}},
        // An address past memory is refused: the box shows the cursor in force.
        CursorCase{"RefusedSelect", 232, {{Step::Enter, SelectAddr, "200"}, {Step::Enter, SelectAddr, "3000"}},
                   "0200h", "00h", {}},
        // Another card opens with the cursor kept, on its own sample memory.
        CursorCase{"AnotherCard", 232, {{Step::Enter, SelectAddr, "1234"}, {Step::Enter, AddrContents, "7"}, {Step::Open, 245}},
                   "1234h", "ABh", {{0x1234, 0xAB}}},
        // JMP moves the cursor to where it jumps.
        CursorCase{"IndirectJump", 254, {{Step::Row, 2}, {Step::Enter, 0, "90"}, {Step::Enter, SelectAddr, "10"}, {Step::Press, 0}},
                   "0500h", "34h", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace cursorboxes_test
