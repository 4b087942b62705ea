// Every address, byte and register box of the processor windows, driven
// through the keypad with an entry past its digits or past memory: the box
// refuses it with its message, shows what stays in force (a register load's
// box: what it showed, the load typed before or nothing), and nothing of the
// processor changes; the instruction pressed afterwards works on the cell the
// box shows.
#include "shell/topicwindow.h"
#include "tests/common/testsupport.h"
#include "tests/topics/processor/processorfixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

using namespace tavimo;

namespace refusedentries_test {

// What the box shows after the refusal, worked from the state before it.
enum class InForce { Before, Address, A, X, Y, Operand, OperandBox, Offset, Counter, ReturnOnStack, Cell };

struct BoxCase {
    const char* name;
    int position;  // contents position of the page
    int row;       // card row to click first (0: none)
    std::vector<std::pair<int, const char*>> before;  // entries made first
    int index;           // the value button
    const char* entry;   // the entry it refuses
    bool memory;         // "Memory out of range." (else "Input not accepted.")
    InForce shown;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

const QString MemoryTitle = QStringLiteral("Memory out of range.");
const QString RefusedTitle = QStringLiteral("Input not accepted.");

struct Snapshot {
    ProcessorRecord cpu;
    std::vector<QString> cells;
};

Snapshot snapshot() {
    Snapshot s{ProcessorState, {}};
    for (long a = 0; a <= ProcessorMemoryCells::LastCell; ++a) s.cells.push_back(ProcessorState.ProcessorMemory.cell(a));
    return s;
}

QString hex(long value, int digits) { return QString::number(value, 16).toUpper().rightJustified(digits, u'0') + u'h'; }

QString expectedBox(const BoxCase& c, const Snapshot& s, const QString& before) {
    const ProcessorRecord& p = s.cpu;
    auto byteOf = [](const QString& t) { return t.trimmed().toInt(nullptr, 16) & 0xFF; };
    switch (c.shown) {
    case InForce::Before: return before;
    case InForce::Address: return hex(p.EffectiveAddress, 4);
    case InForce::A: return hex(byteOf(p.RegisterA), 2);
    case InForce::X: return hex(byteOf(p.RegisterX), 2);
    case InForce::Y: return hex(byteOf(p.RegisterY), 2);
    case InForce::Operand: return hex(byteOf(p.OperandText), 2);
    // An operand box: the operand in force, empty while there is none.
    case InForce::OperandBox: return p.Addressing == OperandAddressing::None ? QString() : p.OperandText + u'h';
    case InForce::Offset: return hex(p.BranchOffset & 0xFF, 2);
    case InForce::Counter: return hex(p.ProgramCounter, 4);
    case InForce::ReturnOnStack: {
        // Where RTS goes: the two cells above the stack pointer, low first.
        const auto above = [&](long by) { return byteOf(s.cells[static_cast<size_t>(0x100 | ((p.StackPointer + by) & 0xFF))]); };
        return hex((256 * above(2) + above(1) + 1) & 0xFFFF, 4);
    }
    case InForce::Cell: return hex(byteOf(s.cells[static_cast<size_t>(p.EffectiveAddress)]), 2);
    }
    return {};
}

class RefusedEntries : public InstructionWindowTest<TopicWindow, 0>, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(RefusedEntries, TheBoxRefusesItShowsWhatIsInForceAndNothingChanges) {
    const BoxCase& c = GetParam();
    TopicWindow& w = open(c.position);
    if (c.row) clickRow(static_cast<TopicWindow&>(w), c.row);
    for (const auto& [index, text] : c.before) enter(w, index, QString::fromLatin1(text));
    platform::clearMsgBoxLog();
    const QString before = w.InputLabel(c.index).text();
    const Snapshot s = snapshot();

    enter(w, c.index, QString::fromLatin1(c.entry));

    const auto& log = platform::msgBoxLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].title, c.memory ? MemoryTitle : RefusedTitle);
    if (!c.memory) {
        EXPECT_TRUE(log[0].prompt.contains(QStringLiteral("this box takes up to"))) << log[0].prompt.toStdString();
    }
    EXPECT_EQ(w.InputLabel(c.index).text(), expectedBox(c, s, before));
    const ProcessorRecord& now = cpu();
    EXPECT_EQ(now.ProgramCounter, s.cpu.ProgramCounter);
    EXPECT_EQ(now.EffectiveAddress, s.cpu.EffectiveAddress);
    EXPECT_EQ(now.RegisterA, s.cpu.RegisterA);
    EXPECT_EQ(now.RegisterX, s.cpu.RegisterX);
    EXPECT_EQ(now.RegisterY, s.cpu.RegisterY);
    EXPECT_EQ(now.OperandText, s.cpu.OperandText);
    EXPECT_EQ(now.BranchOffset, s.cpu.BranchOffset);
    EXPECT_EQ(now.StackPointer, s.cpu.StackPointer);
    EXPECT_EQ(flagsOf(now), flagsOf(s.cpu));
    for (long a = 0; a <= ProcessorMemoryCells::LastCell; ++a)
        ASSERT_EQ(now.ProcessorMemory.cell(a), s.cells[static_cast<size_t>(a)]) << "cell " << a;
}

constexpr bool Memory = true, Refused = false;
using E = std::vector<std::pair<int, const char*>>;

INSTANTIATE_TEST_SUITE_P(
    EveryBox, RefusedEntries,
    ::testing::Values(
        // Instruction set 1: LDA 232, STA 233.
        BoxCase{"LDA_addr_past_digits", 232, 1, {}, 0, "10100", Memory, InForce::OperandBox},
        BoxCase{"LDA_addr_past_memory", 232, 1, {}, 0, "2711", Memory, InForce::OperandBox},
        BoxCase{"LDA_addr_past_memory_after_one_taken", 232, 1, E{{0, "0500"}, {3, "0200"}}, 0, "2711", Memory,
                InForce::OperandBox},
        BoxCase{"LDA_zpage_past_digits_after_one_taken", 232, 2, E{{0, "90"}}, 0, "100", Refused, InForce::OperandBox},
        BoxCase{"STA_addr_past_digits", 233, 1, {}, 0, "10100", Memory, InForce::OperandBox},
        BoxCase{"STA_addrX_indexed_past_memory", 233, 4, E{{1, "20"}}, 0, "2700", Memory, InForce::OperandBox},
        BoxCase{"STA_addrY_indexed_past_memory", 233, 5, E{{1, "20"}}, 0, "2700", Memory, InForce::OperandBox},
        BoxCase{"LDA_zpage_past_digits", 232, 2, {}, 0, "100", Refused, InForce::OperandBox},
        BoxCase{"LDA_zpageX_past_digits", 232, 8, {}, 0, "1FF", Refused, InForce::OperandBox},
        BoxCase{"LDA_data_past_digits", 232, 3, {}, 0, "1FF", Refused, InForce::OperandBox},
        BoxCase{"LDA_indexed_indirect_past_memory", 232, 6,
                E{{3, "0040"}, {4, "00"}, {3, "0041"}, {4, "30"}, {1, "00"}}, 0, "40", Memory, InForce::OperandBox},
        BoxCase{"LDA_indexed_indirect_past_digits", 232, 6, {}, 0, "140", Refused, InForce::OperandBox},
        BoxCase{"LDA_indirect_indexed_past_memory", 232, 7,
                E{{3, "0090"}, {4, "FF"}, {3, "0091"}, {4, "26"}, {1, "20"}}, 0, "90", Memory, InForce::OperandBox},
        BoxCase{"STA_preload_A_past_digits", 233, 1, {}, 1, "100", Refused, InForce::Before},
        BoxCase{"LDA_preload_X_past_digits", 232, 4, {}, 1, "100", Refused, InForce::Before},
        BoxCase{"LDA_preload_Y_past_digits", 232, 5, {}, 1, "12345", Refused, InForce::Before},
        BoxCase{"ADC_preload_X_past_digits", 234, 4, {}, 2, "100", Refused, InForce::Before},
        BoxCase{"LDA_preload_X_past_digits_after_one_taken", 232, 4, E{{1, "10"}}, 1, "100", Refused, InForce::X},
        BoxCase{"Select_addr_past_digits", 232, 1, {}, 3, "12345", Memory, InForce::Address},
        BoxCase{"Select_addr_past_memory", 232, 1, {}, 3, "2711", Memory, InForce::Address},
        BoxCase{"Addr_contents_past_digits", 232, 1, E{{3, "0100"}}, 4, "1FF", Refused, InForce::Cell},
        // Instruction set 2: CPX 245, INC 248, JMP 254, JSR 255.
        BoxCase{"CPX_data_past_digits", 245, 3, {}, 0, "100", Refused, InForce::OperandBox},
        BoxCase{"CPX_preload_past_digits", 245, 1, {}, 1, "100", Refused, InForce::Before},
        BoxCase{"INC_addrX_indexed_past_memory", 248, 4, E{{1, "01"}}, 0, "2710", Memory, InForce::OperandBox},
        BoxCase{"JMP_addr_past_digits", 254, 1, {}, 0, "12710", Memory, InForce::OperandBox},
        BoxCase{"JMP_indirect_past_memory", 254, 2, {}, 0, "2711", Memory, InForce::OperandBox},
        BoxCase{"JMP_indirect_high_byte_past_memory", 254, 2, E{{0, "0400"}}, 0, "2710", Memory, InForce::OperandBox},
        BoxCase{"JSR_addr_past_memory", 255, 1, {}, 0, "3000", Memory, InForce::OperandBox},
        // Instruction set 3: Branching 258, BRK 260, DEX 261, RTI 265, PHA 266, RTS 268, transfers 270.
        BoxCase{"Branching_addr_past_memory", 258, 1, {}, 0, "10000", Memory, InForce::OperandBox},
        BoxCase{"Branching_displacement_past_digits", 258, 1, E{{1, "06"}}, 1, "100", Refused, InForce::Offset},
        BoxCase{"BRK_counter_past_memory", 260, 0, {}, 0, "E000", Memory, InForce::Counter},
        BoxCase{"RTI_counter_past_digits", 265, 0, {}, 0, "12345", Memory, InForce::Counter},
        BoxCase{"RTS_subroutine_past_memory", 268, 0, {}, 0, "3000", Memory, InForce::ReturnOnStack},
        BoxCase{"DEX_preload_past_digits", 261, 0, {}, 0, "100", Refused, InForce::Before},
        BoxCase{"DEX_preload_past_digits_after_one_taken", 261, 0, E{{0, "7A"}}, 0, "100", Refused, InForce::X},
        BoxCase{"PHA_preload_past_digits", 266, 0, {}, 0, "100", Refused, InForce::Before},
        BoxCase{"Transfer_preload_Y_past_digits", 270, 0, {}, 2, "100", Refused, InForce::Before},
        // Addressing modes 221..230: every box shows what is in force.
        BoxCase{"Immediate_LDA_past_digits", 221, 0, {}, 0, "100", Refused, InForce::Before},
        BoxCase{"Immediate_LDY_past_digits", 221, 0, {}, 2, "12345", Refused, InForce::Before},
        BoxCase{"Implied_LDA_past_digits", 222, 0, {}, 0, "100", Refused, InForce::Before},
        BoxCase{"Absolute_address_past_digits", 223, 0, {}, 1, "10100", Memory, InForce::Before},
        BoxCase{"Relative_address_past_memory", 224, 0, {}, 1, "2711", Memory, InForce::Before},
        BoxCase{"Relative_displacement_past_digits", 224, 0, {}, 2, "100", Refused, InForce::Before},
        BoxCase{"Zero_page_address_past_page_zero", 225, 0, {}, 0, "100", Memory, InForce::Before},
        BoxCase{"Absolute_indexed_base_past_memory", 226, 0, E{{1, "20"}}, 2, "2700", Memory, InForce::Before},
        BoxCase{"Absolute_indexed_index_past_memory", 226, 0, E{{2, "2700"}}, 1, "20", Memory, InForce::Before},
        BoxCase{"Zero_page_indexed_base_past_digits", 227, 0, {}, 0, "100", Refused, InForce::Before},
        BoxCase{"Indirect_pointer_past_memory", 228, 0, {}, 2, "2711", Memory, InForce::Before},
        BoxCase{"Indirect_lower_byte_past_digits", 228, 0, {}, 3, "100", Refused, InForce::Before},
        BoxCase{"Indexed_indirect_past_memory", 229, 0, E{{1, "0010"}, {2, "00"}, {1, "0011"}, {2, "30"}, {0, "00"}},
                3, "10", Memory, InForce::Before},
        BoxCase{"Indirect_indexed_past_memory", 230, 0, E{{1, "0010"}, {2, "FF"}, {1, "0011"}, {2, "26"}, {0, "20"}},
                3, "10", Memory, InForce::Before}),
    [](const auto& info) { return std::string(info.param.name); });

class AfterARefusal : public InstructionWindowTest<TopicWindow, 0> {};

// STA addr,X and INC addr,X pressed after their indexed address was refused:
// the box stays empty, as nothing was entered, and the press asks for an
// operand and changes nothing.
TEST_F(AfterARefusal, TheInstructionAsksForTheOperandTheBoxLacks) {
    struct Run {
        int position, row;
        E entries;
    };
    for (const Run& r : {Run{233, 4, E{{1, "20"}, {0, "2700"}}}, Run{248, 4, E{{1, "01"}, {0, "2710"}}}}) {
        SCOPED_TRACE(r.position);
        TopicWindow& w = open(r.position);
        clickRow(w, r.row);
        for (const auto& [index, text] : r.entries) enter(w, index, QString::fromLatin1(text));
        EXPECT_EQ(w.InputLabel(0).text(), QString());
        const Snapshot s = snapshot();
        platform::clearMsgBoxLog();
        press(w);
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("No operand entered."));
        EXPECT_EQ(cpu().ProgramCounter, s.cpu.ProgramCounter);
        EXPECT_EQ(cpu().RegisterA, s.cpu.RegisterA);
        for (long at = 0; at <= ProcessorMemoryCells::LastCell; ++at) ASSERT_EQ(cell(at), s.cells[static_cast<size_t>(at)]) << at;
        platform::unloadAllForms();
        platform::flushDeletes();
        resetProcessorState();
    }
}

// JSR after its address was refused, or with none entered, asks for it: no
// byte is pushed and the counter stays.
TEST_F(AfterARefusal, JsrWithARefusedAddressOrNoneAsksForIt) {
    for (const bool refusedFirst : {false, true}) {
        SCOPED_TRACE(refusedFirst);
        TopicWindow& w = open(255);
        if (refusedFirst) enter(w, 0, QStringLiteral("3000"));
        const Snapshot s = snapshot();
        press(w);
        ASSERT_FALSE(platform::msgBoxLog().empty()) << "no message";
        EXPECT_EQ(platform::msgBoxLog().back().title, QStringLiteral("No operand entered."));
        EXPECT_EQ(cpu().ProgramCounter, s.cpu.ProgramCounter);
        EXPECT_EQ(cpu().StackPointer, s.cpu.StackPointer);
        for (long at = 0x100; at <= 0x1FF; ++at) ASSERT_EQ(cell(at), s.cells[static_cast<size_t>(at)]) << at;
        platform::unloadAllForms();
        platform::flushDeletes();
        resetProcessorState();
    }
}

}  // namespace refusedentries_test
