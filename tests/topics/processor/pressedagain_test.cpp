// An instruction pressed again is the instruction at the program counter:
// sequences of presses, two and three times, with and without a new entry
// between, against a small 6502 model of the test's own (counter, memory
// cursor, stack, worked lines and boxes).
#include "shell/topicwindow.h"
#include "tests/common/testsupport.h"
#include "tests/topics/processor/processorfixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

using namespace tavimo;

namespace pressedagain_test {

// Page numbers for open(), which counts from 1: with a first position of 0, 258 clicks contents
// node 257.
constexpr int Branching = 258, Jsr = 255, Relative = 224;

// Pads short values but never cuts long ones, so callers pass values already held to 16 bits, or
// bytes. 6 in four digits gives "0006".
QString hex(long value, int digits) { return QString::number(value, 16).toUpper().rightJustified(digits, u'0'); }

// A step of a sequence: an entry into a value button, or a press.
struct Step {
    // Zero or more picks the value button that enter() clicks. The sign has to be tested before
    // entry is read, because a press carries a null entry.
    int index;  // -1: press the instruction
    const char* entry;
};
constexpr Step Press{-1, nullptr};

// ---- Branches --------------------------------------------------------------

// The 6502's conditional branch: two bytes; when taken the counter moves by
// the signed displacement from the address after them.
struct BranchModel {
    long pc = 0;
    // Set while pc already stands past the branch's two bytes, so the next run() does not add them
    // again. It lasts for one press only.
    bool placed = false;  // an address entry placed the branch
    long offset = 0;
    void enterAddress(long address) {
        pc = address + 2;
        placed = true;
    }
    // Forward from 1234 with 06: the entry leaves pc at 1236 and the first press gives 123C. The
    // second press counts its own two bytes, 123C + 2 + 6 = 1244. With FA, which is -6, the two
    // presses give 1230 and 122C.
    void run(bool taken) {
        if (!placed) pc += 2;
        placed = false;
        if (taken) pc += offset;
        // Wraps in both directions: a sum of -2 becomes FFFE and 10000 becomes 0000.
        pc &= 0xFFFF;
    }
};

struct BranchCase {
    const char* name;
    int row;     // 1 BCC (taken, C = 0), 2 BCS (not taken)
    std::vector<Step> steps;
};

// GoogleTest finds this overload by argument type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const BranchCase& c, std::ostream* os) { *os << c.name; }

// The fixture's SetUp resets the processor and shell before each case, so no sequence inherits a
// counter or flags from another.
class BranchPressedAgain : public InstructionWindowTest<TopicWindow, 0>, public ::testing::WithParamInterface<BranchCase> {};

TEST_P(BranchPressedAgain, CounterAndCursorAgreeWhereA6502Goes) {
    const BranchCase& c = GetParam();
    TopicWindow& w = open(Branching);
    clickRow(w, c.row);
    // The model takes row 1 as taken and any other row as not taken, which holds only while carry
    // is clear.
    ASSERT_EQ(cpu().CarryFlag, 0);
    BranchModel m;
    // Read from the window after the row click, so the case that presses with nothing entered
    // needs no assumed start address.
    m.pc = cpu().ProgramCounter;
    int presses = 0;
    for (const Step& s : c.steps) {
        if (s.index < 0) {
            press(w);
            m.run(c.row == 1);
            ++presses;
            SCOPED_TRACE(presses);
            EXPECT_EQ(hex(cpu().ProgramCounter, 4), hex(m.pc, 4));
            EXPECT_EQ(hex(cpu().EffectiveAddress, 4), hex(m.pc, 4)) << "the cursor marks where the processor goes on";
            continue;
        }
        const QString entry = QString::fromLatin1(s.entry);
        enter(w, s.index, entry);
        const long value = entry.toLong(nullptr, 16);
        // An address places the branch; any other entry is a signed byte, so FA is 250 - 256 = -6
        // while 7F stays 127.
        if (s.index == 0) m.enterAddress(value);
        else m.offset = value >= 0x80 ? value - 0x100 : value;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, BranchPressedAgain,
    ::testing::Values(
        BranchCase{"BCC_BCC_forward", 1, {{0, "1234"}, {1, "06"}, Press, Press}},
        BranchCase{"BCC_BCC_BCC_forward", 1, {{0, "1234"}, {1, "06"}, Press, Press, Press}},
        BranchCase{"BCC_BCC_backward", 1, {{0, "1234"}, {1, "FA"}, Press, Press}},
        BranchCase{"BCC_BCC_BCC_backward", 1, {{0, "1234"}, {1, "FA"}, Press, Press, Press}},
        BranchCase{"BCC_new_displacement_BCC", 1, {{0, "1234"}, {1, "06"}, Press, {1, "10"}, Press, Press}},
        BranchCase{"BCC_new_address_BCC", 1, {{0, "1234"}, {1, "06"}, Press, {0, "0100"}, Press, Press}},
        BranchCase{"BCC_with_nothing_entered", 1, {Press, Press}},
        BranchCase{"BCS_not_taken_twice", 2, {{0, "1234"}, {1, "06"}, Press, Press, Press}},
        BranchCase{"BCS_new_displacement_between", 2, {{0, "0200"}, {1, "FA"}, Press, {1, "7F"}, Press}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- JSR ---------------------------------------------------------------------

// JSR: three bytes; pushes the address of its last byte, high byte first, and
// goes to its operand.
struct JsrModel {
    long pc = 0;
    // True from an address entry until the next press: the three bytes of the JSR are already
    // counted in pc.
    bool placed = false;
    long target = 0;
    long sp = 0xFF;
    // Kept over the whole sequence, so the test checks the bytes of earlier presses again after
    // each later one.
    std::vector<std::pair<long, int>> writes;  // stack cell, byte
    bool entered = false;  // with no address entered, JSR asks for one and changes nothing
    void enterAddress(long address) {
        entered = true;
        // Only the first entry before a press moves the counter. Typing 0100 and then 0B39
        // advances it by three once and just replaces the target.
        if (!placed) {
            pc += 3;
            placed = true;
        }
        target = address;
    }
    void run() {
        // An entry stays in force for later presses, so a second press without a new one jumps to
        // the same target again.
        if (!entered) return;
        if (!placed) pc += 3;
        placed = false;
        // Must be taken before pc becomes the target. After a jump to 0B39 the next press has pc
        // at 0B3C, so it pushes 0B and then 3B, the address 0B3B.
        const long last = (pc - 1) & 0xFFFF;
        writes.push_back({0x100 | sp, static_cast<int>(last >> 8)});
        // The pointer wraps inside page 1: after 00 comes FF, and the cell stays between 0100 and
        // 01FF.
        sp = (sp - 1) & 0xFF;
        writes.push_back({0x100 | sp, static_cast<int>(last & 0xFF)});
        sp = (sp - 1) & 0xFF;
        pc = target;
    }
};

struct JsrCase {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const JsrCase& c, std::ostream* os) { *os << c.name; }

class JsrPressedAgain : public InstructionWindowTest<TopicWindow, 0>, public ::testing::WithParamInterface<JsrCase> {};

TEST_P(JsrPressedAgain, PushesTheLastByteOfTheJsrAtTheCounter) {
    const JsrCase& c = GetParam();
    TopicWindow& w = open(Jsr);
    JsrModel m;
    m.pc = cpu().ProgramCounter;
    m.sp = cpu().StackPointer & 0xFF;
    m.target = cpu().EffectiveAddress;
    for (const Step& s : c.steps) {
        if (s.index < 0) {
            press(w);
            m.run();
            EXPECT_EQ(hex(cpu().ProgramCounter, 4), hex(m.pc, 4));
            EXPECT_EQ(cpu().StackPointer & 0xFF, m.sp);
            for (const auto& [address, byte] : m.writes)
                EXPECT_EQ(cell(address).trimmed(), hex(byte, 2)) << "stack cell " << hex(address, 4).toStdString();
            continue;
        }
        enter(w, s.index, QString::fromLatin1(s.entry));
        m.enterAddress(QString::fromLatin1(s.entry).toLong(nullptr, 16));
        // Checked after an entry too, since typing the address moves the counter before anything
        // is pressed.
        EXPECT_EQ(hex(cpu().ProgramCounter, 4), hex(m.pc, 4));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, JsrPressedAgain,
    ::testing::Values(JsrCase{"JSR_JSR", {{0, "0B39"}, Press, Press}},
                      JsrCase{"JSR_JSR_JSR", {{0, "0B39"}, Press, Press, Press}},
                      JsrCase{"JSR_new_address_JSR", {{0, "0B39"}, Press, {0, "0200"}, Press, Press}},
                      JsrCase{"JSR_address_typed_twice", {{0, "0100"}, {0, "0B39"}, Press, Press}},
                      JsrCase{"JSR_with_nothing_entered", {Press, Press}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Relative addressing -------------------------------------------------------

// BEQ on the relative addressing page: from the RAM address by the
// displacement when Z is set; the RAM address then names where execution goes on.
struct RelativeModel {
    long ram = 0;
    long displacement = 0;
    bool zero = false;
    long pc = 0;
    // No instruction length is added here, unlike in BranchModel: 0010 with 06 goes to 0016 and
    // then 001C. When Z is clear ram stays put, and pc is set to it all the same.
    void run() {
        // A taken branch below zero stops at 0 here, whereas the "New location" line checked in
        // the test wraps to 16 bits.
        if (zero) ram = std::max(0L, ram + displacement);
        pc = ram & 0xFFFF;
    }
};

struct RelativeCase {
    const char* name;
    std::vector<Step> steps;  // index 0 LDA, 1 RAM addr, 2 Displace
};

void PrintTo(const RelativeCase& c, std::ostream* os) { *os << c.name; }

class RelativePressedAgain : public InstructionWindowTest<TopicWindow, 0>,
                             public ::testing::WithParamInterface<RelativeCase> {};

TEST_P(RelativePressedAgain, LineBoxAndCounterNameOneState) {
    const RelativeCase& c = GetParam();
    TopicWindow& w = open(Relative);
    RelativeModel m;
    m.ram = cpu().EffectiveAddress;
    m.zero = cpu().ZeroFlag == 1;
    m.pc = cpu().ProgramCounter;
    for (const Step& s : c.steps) {
        if (s.index < 0) {
            press(w);
            m.run();
            EXPECT_EQ(hex(cpu().ProgramCounter, 4), hex(m.pc, 4));
        } else {
            const long value = QString::fromLatin1(s.entry).toLong(nullptr, 16);
            enter(w, s.index, QString::fromLatin1(s.entry));
            // Entering the LDA value alone decides the branch: 00 sets Z and 01 clears it, and
            // this holds until index 0 is entered again.
            if (s.index == 0) m.zero = value == 0;
            if (s.index == 1) m.ram = value;
            if (s.index == 2) m.displacement = value >= 0x80 ? value - 0x100 : value;
        }
        // The box, the lines and the memory cursor, after every step.
        EXPECT_EQ(w.InputLabel(1).text(), hex(m.ram, 4) + u'h');
        // Computed from the RAM address as it stands after the step, so after a taken press it
        // names where the next press would go. Once 0010 has moved to 0016, entering FA shows 0010
        // again.
        const long reached = (m.ram + m.displacement) & 0xFFFF;
        const QString d = m.displacement < 0 ? QStringLiteral("(-%1)").arg(-m.displacement) : QString::number(m.displacement);
        // Keeps the printed sum true when it falls below zero: 2 + (-6) + 65536 = 65532, which is
        // FFFCh.
        const QString wrap = m.ram + m.displacement < 0 ? QStringLiteral(" + 65536") : QString();
        EXPECT_NE(testing_support::findText(*w.Picture1, QStringLiteral("RAM address = %1d").arg(m.ram)), nullptr)
            << hex(m.ram, 4).toStdString();
        // Each arg() call fills the lowest place marker left, and arg(d, wrap) fills two at once,
        // so the calls must stay in this order.
        EXPECT_NE(testing_support::findText(*w.Picture1, QStringLiteral("New location = %1 + %2%3 = %4d = %5h")
                                                             .arg(m.ram)
                                                             .arg(d, wrap)
                                                             .arg(reached)
                                                             .arg(QString::number(reached, 16).toUpper().rightJustified(4, u'0'))),
                  nullptr);
        // The verdict follows Z alone and is expected after entries as well as presses. With Z
        // clear it names the unmoved RAM address.
        const QString verdict = m.zero ? QStringLiteral("Z set: BEQ branches to the new location.")
                                       : QStringLiteral("Z clear: BEQ not taken, goes on at ") +
                                             QString::number(m.ram & 0xFFFF, 16).toUpper().rightJustified(4, u'0') +
                                             QStringLiteral("h.");
        EXPECT_NE(testing_support::findText(*w.Picture1, verdict), nullptr) << verdict.toStdString();
    }
}

// The first case ends on an entry, not a press, so it checks that the lines are redrawn from the
// moved address without another BEQ. The lambda's names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sequences, RelativePressedAgain,
    ::testing::Values(
        RelativeCase{"BEQ_then_new_displacement", {{0, "00"}, {1, "0010"}, {2, "06"}, Press, {2, "FA"}}},
        RelativeCase{"BEQ_BEQ", {{0, "00"}, {1, "0010"}, {2, "06"}, Press, Press}},
        RelativeCase{"BEQ_BEQ_BEQ", {{0, "00"}, {1, "0010"}, {2, "06"}, Press, Press, Press}},
        RelativeCase{"BEQ_back_twice", {{0, "00"}, {1, "0100"}, {2, "FA"}, Press, Press}},
        RelativeCase{"BEQ_not_taken", {{0, "01"}, {1, "0100"}, {2, "10"}, Press, Press}},
        RelativeCase{"BEQ_new_address_between", {{0, "00"}, {1, "0010"}, {2, "06"}, Press, {1, "0200"}, Press}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace pressedagain_test
