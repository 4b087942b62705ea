// The binary and hexadecimal boxes of the microprocessor hardware pages, each
// given an entry past its digits through the keypad: the box refuses it with
// a message that says what it takes, shows the value still in force, and
// the page keeps what it held.
#include "tests/topics/logic/logicfixture.h"

#include "platform/services.h"
#include "topics/microhardware/alu.h"
#include "topics/microhardware/instructions.h"
#include "topics/microhardware/microcomputers.h"
#include "topics/microhardware/micromemory.h"

#include <functional>

using namespace tavimo;

namespace refusedboxes_test {

struct BoxCase {
    const char* name;
    int position;
    int index;
    const char* entry;
    const char* takes;  // what the message says the box takes
    // The value the page keeps for the box, as the box shows it.
    std::function<QString(TopicWindow&)> held;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class RefusedBoxes : public logictest::LogicTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(RefusedBoxes, RefusesAnEntryPastTheBoxsDigits) {
    const BoxCase& c = GetParam();
    TopicWindow* w = open(c.position);
    ASSERT_NE(w, nullptr);
    const QString held = c.held(*w);
    platform::clearMsgBoxLog();
    enter(*w, QString::fromLatin1(c.entry), c.index);
    const auto& log = platform::msgBoxLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].title, QStringLiteral("Input not accepted."));
    EXPECT_TRUE(log[0].prompt.contains(QString::fromLatin1(c.takes))) << log[0].prompt.toStdString();
    EXPECT_EQ(c.held(*w), held) << "the page keeps what it held";
    EXPECT_EQ(w->InputLabel(c.index).text(), held) << "the box shows what is in force";
    EXPECT_EQ(pad(), nullptr);
}

template <class W>
W& as(TopicWindow& w) {
    return *qobject_cast<W*>(&w);
}

QString ramRowZero(TopicWindow& w) { return as<MicroMemory>(w).RamWords[0]; }

INSTANTIATE_TEST_SUITE_P(
    EveryBox, RefusedBoxes,
    ::testing::Values(
        BoxCase{"BasicWord", 192, 0, "10101", "up to four binary digits, 0000 to 1111",
                [](TopicWindow& w) { return as<MicroComputers>(w).InputWord; }},
        BoxCase{"BlockDiagramCounter", 194, 0, "12345", "up to four hexadecimal digits, 0000h to FFFFh",
                [](TopicWindow& w) { return as<MicroComputers>(w).ProgramCounterHex + u'h'; }},
        BoxCase{"BlockDiagramData", 194, 1, "100", "up to two hexadecimal digits, 00h to FFh",
                [](TopicWindow& w) { return as<MicroComputers>(w).DataBusHex + u'h'; }},
        BoxCase{"LogicUnitWordA", 202, 0, "11111", "up to four binary digits",
                [](TopicWindow& w) { return as<Alu>(w).WordA; }},
        BoxCase{"LogicUnitWordB", 202, 1, "100000", "up to four binary digits",
                [](TopicWindow& w) { return as<Alu>(w).WordB; }},
        BoxCase{"InstructionRegisterA", 208, 0, "111111111", "up to eight binary digits",
                [](TopicWindow& w) { return as<Instructions>(w).RegisterABits; }},
        BoxCase{"ChipSelectAddress", 211, 0, "100000000", "up to eight binary digits",
                [](TopicWindow& w) { return as<Instructions>(w).AddressBits; }},
        BoxCase{"RamRow", 219, 0, "11111111", "up to four binary digits", ramRowZero}),
    [](const auto& info) { return std::string(info.param.name); });

class RamBox : public logictest::LogicTest {};

// The RAM page opens with the box showing the word of the row it names, in
// the four digits the box takes.
TEST_F(RamBox, OpensShowingTheSelectedRowsWord) {
    auto* w = qobject_cast<MicroMemory*>(open(219));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SelectButton(0).text(), QStringLiteral("Data Row 0."));
    EXPECT_EQ(w->InputLabel(0).text(), QStringLiteral("0000"));
    enter(*w, QStringLiteral("0110"));
    EXPECT_EQ(w->InputLabel(0).text(), QStringLiteral("0110"));
    EXPECT_EQ(w->RamWords[0], QStringLiteral("0110"));
    enter(*w, QStringLiteral("11111111"));
    EXPECT_EQ(w->RamWords[0], QStringLiteral("0110"));
    EXPECT_EQ(w->InputLabel(0).text(), QStringLiteral("0110"));
}

}  // namespace refusedboxes_test
