// The instruction works on the operand its box shows, with the registers
// shown: memory set up with "Select Addr." and "Addr. Contents", a row
// clicked, another card opened, an entry refused. Each case is a student's
// steps on the pages, and what a 6502 leaves after them, worked out here by
// hand from the sample memory of the cards (0010h AAh, 0090h 00h, 0091h 05h,
// 0096h 00h, 0097h 05h, 0500h 34h, 0504h 56h, 1234h ABh; A 05h, X 04h,
// Y 04h) and of the addressing pages (A ABh, X 02h, Y 05h, memory clear).
#include "shell/topicwindow.h"
#include "tests/common/testsupport.h"
#include "tests/topics/processor/processorfixture.h"

#include <gtest/gtest.h>

using namespace tavimo;

namespace operandinforce_test {

struct Case {
    const char* name;
    // "open P", "row R", "bI VALUE" (value button I, the keypad, OK), "cI"
    // (value button I, then the keypad's Cancel), "eI" (value button I, then
    // OK on the empty keypad), "press", separated by "; ".
    const char* steps;
    int a = -1, x = -1;  // -1: not checked
    long cursor = -1, counter = -1;
    const char* cells = "";  // "ADDR=BYTE ..." in hexadecimal
    const char* boxes = "";  // "I=TEXT ...": what value box I shows ("I=" empty)
    size_t messages = 0;     // messages the steps bring up
    const char* lastTitle = "";  // the title of the last message, if any
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const char* const OutOfRange = "Memory out of range.";
const char* const NoOperand = "No operand entered.";

const Case Cases[] = {
    // 1: a memory preload never changes the operand.
    {"LDA addr, then a cell set up elsewhere", "open 232; b0 500; b3 200; b4 80; press", 0x34, -1, 0x0500, 3,
     "0200=80 0500=34", "0=0500h"},
    {"STA (zpage),Y, then the pointer's high byte set up", "open 233; row 7; b0 90; b1 10; b3 91; b4 7; press",
     0x05, -1, 0x0710, 4, "0091=07 0090=00 0710=05", "0=90h 1=10h"},
    {"ADC addr, then a cell set up elsewhere", "open 234; b0 1234; b3 10; b4 1; press", 0xB0, -1, 0x1234, 3,
     "0010=01"},
    // 2: after a row click the box shows the operand the instruction uses.
    {"LDA addr, then the zero-page row", "open 232; b0 1234; row 2; press", 0x05, -1, 0x1234, 0, "", "0=",
     1, NoOperand},
    {"LDA addr, then the addr,X row and its own operand", "open 232; b0 500; row 4; b0 500; press", 0x56, 0x04,
     0x0504, 3, "", "0=0500h"},
    {"ADC addr,X after an absolute operand", "open 234; b0 500; row 4; b0 500; press", 0x5B, 0x04, 0x0504, 3},
    {"LDA addr, then the data row", "open 232; b0 21AA; row 3; press", 0x05, -1, 0x21AA, 0, "", "0=", 1, NoOperand},
    {"LDA data typed for the data row", "open 232; b0 21AA; row 3; b0 AA; press", 0xAA, -1, 0x21AA, 2, "", "0=AAh"},
    // 3: an empty box is not worked from.
    {"zero-page row with nothing typed", "open 232; b3 514; b4 4A; row 2; press", 0x05, -1, 0x0514, 0,
     "0514=4A", "0=", 1, NoOperand},
    {"data row with nothing typed", "open 232; b3 1234; row 3; press", 0x05, -1, 0x1234, 0, "", "0=", 1, NoOperand},
    {"ADC zpage,X row with nothing typed", "open 234; row 8; press", 0x05, 0x04, 0, 0, "", "0=", 1, NoOperand},
    {"LDA opened and pressed at once", "open 232; press", 0x05, -1, 0, 0, "", "0=", 1, NoOperand},
    // 4: an operand typed on another card never reaches this one.
    {"LDA's operand, then LDX #", "open 232; b0 10; open 240; row 3; press", -1, 0x04, 0x0010, 0, "", "0=", 1,
     NoOperand},
    {"LDX's address, then LDA's first row", "open 240; b0 10; open 232; press", 0x05, 0x04, 0x0010, 0, "", "0=", 1,
     NoOperand},
    {"LDX #'s data, then LDA #", "open 240; row 3; b0 10; open 232; row 3; press", 0x05, 0x04, 0, 0, "", "0=", 1,
     NoOperand},
    {"LDX #'s data, then LDA # typed again", "open 240; row 3; b0 10; open 232; row 3; b0 20; press", 0x20, 0x04,
     0, 2, "", "0=20h"},
    // 8: a keypad closed without a value leaves the box with the operand or
    // register it showed, and the instruction works on it.
    {"LDA addr, its keypad cancelled", "open 232; b0 504; c0; press", 0x56, -1, 0x0504, 3, "", "0=0504h"},
    {"LDA addr, its keypad left empty", "open 232; b0 504; e0; press", 0x56, -1, 0x0504, 3, "", "0=0504h"},
    {"LDA addr cancelled twice, then typed again", "open 232; b0 504; c0; e0; b0 500; press", 0x34, -1, 0x0500, 3,
     "", "0=0500h"},
    {"ADC data with its LDA data cancelled", "open 234; row 3; b0 10; b1 20; c1; e0; press", 0x30, -1, -1, 4, "",
     "0=10h 1=20h"},
    {"STA zpage,X with LDX cancelled", "open 233; row 8; b0 10; b1 6; c1; c0; press", -1, 0x06, 0x0016, 4,
     "0016=05", "0=10h 1=06h"},
    {"a branch whose address and displacement keypads are cancelled", "open 258; b0 1234; b1 6; c0; e1; press", -1,
     -1, 0x123C, 0x123C, "", "0=123Ch 1=06h"},
    {"DEX after its LDX keypad is cancelled", "open 261; b0 7A; c0; press", -1, 0x79, -1, 3, "", "0=7Ah"},
    {"the addressing page's RAM address cancelled", "open 223; b1 1CD; c1; e0; press", 0xAB, -1, 0x01CD, -1,
     "01CD=AB", "0=ABh 1=01CDh"},
    // 6: a refused entry leaves every box and register as it was.
    {"addr,X past memory, then X FF",
     "open 232; b3 FF; b4 77; b3 0; b4 11; row 4; b0 2710; b1 FF; press", 0x05, 0xFF, 0, 2, "00FF=77 0000=11",
     "0= 1=FFh", 2, NoOperand},
    {"addr,X past memory after one in memory", "open 232; row 4; b0 100; b0 2710; press", 0x00, 0x04, 0x0104, 3,
     "", "0=0100h", 1},
    {"X that would take addr,X past memory", "open 232; row 4; b0 2700; b1 FF; b1 10; press", 0x00, 0x10, 0x2710,
     5, "", "0=2700h 1=10h", 1},
    {"(zpage),Y whose pointer leads past memory", "open 232; row 7; b0 10; b3 90; b4 10; b3 91; b4 27; b0 90; press",
     0x00, -1, 0x00AE, 2, "0090=10 0091=27", "0=10h", 1},
    // 7: a jump that cannot read its pointer is told.
    {"JMP (2710h) on the card", "open 254; row 2; b0 2710; press", -1, -1, 0, 0, "", "0=", 2, NoOperand},
    {"JMP (270Fh) on the card", "open 254; row 2; b3 270F; b4 12; b3 2710; b4 34; b0 270F; press", -1, -1, 0x3412,
     0x3412, "270F=12 2710=34", "0=270Fh"},
    {"JMP (2710h) on the indirect page", "open 228; b5 2710", -1, -1, -1, 0, "", "", 1, OutOfRange},
    {"the pointer 2710h on the indirect page", "open 228; b2 2710", -1, -1, -1, 0, "", "", 1, OutOfRange},
    // 5: the indexed indirect pages load from the boxes in any order.
    {"LDA (90h,X), then X 06", "open 229; b1 96; b2 0; b1 97; b2 5; b1 500; b2 34; b3 90; b0 6", 0x34, 0x06, 0x0500,
     -1, "0096=00 0097=05 0500=34", "0=06h 3=90h"},
    {"X 06, then LDA (90h,X)", "open 229; b0 6; b1 96; b2 0; b1 97; b2 5; b1 500; b2 34; b3 90", 0x34, 0x06, 0x0500,
     -1, "", "0=06h 3=90h"},
    {"LDA (90h,X), then the pointer written", "open 229; b0 6; b3 90; b1 97; b2 5; b1 500; b2 34", 0x34, 0x06,
     0x0500, -1, "", "3=90h"},
    {"LDA (90h),Y, then Y 04", "open 230; b1 90; b2 0; b1 91; b2 5; b1 504; b2 56; b3 90; b0 4", 0x56, -1, 0x0504,
     -1, "", "0=04h 3=90h"},
    {"LDA (90h),Y past memory", "open 230; b1 90; b2 10; b1 91; b2 27; b3 90", 0xAB, -1, 0x0091, -1, "", "3=", 1,
     OutOfRange},
};

class OperandInForce : public InstructionWindowTest<TopicWindow, 0>, public ::testing::WithParamInterface<Case> {};

TEST_P(OperandInForce, TheInstructionWorksOnTheOperandItsBoxShows) {
    const Case& c = GetParam();
    TopicWindow* w = nullptr;
    for (const QString& step : QString::fromLatin1(c.steps).split(QStringLiteral("; "))) {
        SCOPED_TRACE(step.toStdString());
        const QStringList words = step.split(u' ');
        if (words[0] == "open") {
            w = &open(words[1].toInt());
            continue;
        }
        ASSERT_NE(w, nullptr) << "a page is opened first";
        if (words[0] == "row") clickRow(*w, words[1].toInt());
        else if (words[0] == "press") press(*w);
        else if (words[0].startsWith(u'b')) enter(*w, words[0].mid(1).toInt(), words[1]);
        else if (words[0].startsWith(u'c') || words[0].startsWith(u'e')) {
            w->SelectButton(words[0].mid(1).toInt()).click();
            ASSERT_NE(pad(), nullptr);
            if (words[0].startsWith(u'c')) pad()->Cancel->click();
            else pad()->OK->click();
        }
        else FAIL() << "unknown step";
    }
    ASSERT_NE(w, nullptr);
    const ProcessorRecord& s = cpu();
    if (c.a >= 0) {
        EXPECT_EQ(s.RegisterA, hexDigits(c.a, 2)) << "A";
    }
    if (c.x >= 0) {
        EXPECT_EQ(s.RegisterX, hexDigits(c.x, 2)) << "X";
    }
    if (c.cursor >= 0) {
        EXPECT_EQ(hexDigits(s.EffectiveAddress, 4), hexDigits(c.cursor, 4)) << "the memory cursor";
    }
    if (c.counter >= 0) {
        EXPECT_EQ(hexDigits(s.ProgramCounter, 4), hexDigits(c.counter, 4)) << "the counter";
    }
    for (const QString& cell : QString::fromLatin1(c.cells).split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = cell.split(u'=');
        EXPECT_EQ(s.ProcessorMemory.byte(parts[0].toLong(nullptr, 16)), parts[1].toInt(nullptr, 16)) << "cell " << parts[0].toStdString();
    }
    for (const QString& shown : QString::fromLatin1(c.boxes).split(u' ', Qt::SkipEmptyParts)) {
        const int index = shown.section(u'=', 0, 0).toInt();
        EXPECT_EQ(w->InputLabel(index).text(), shown.section(u'=', 1)) << "value box " << index;
    }
    EXPECT_EQ(platform::msgBoxLog().size(), c.messages) << "messages";
    if (*c.lastTitle && !platform::msgBoxLog().empty()) {
        EXPECT_EQ(platform::msgBoxLog().back().title, QString::fromLatin1(c.lastTitle));
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, OperandInForce, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return testNameOf(QString::fromLatin1(info.param.name)); });

// RTS to one past the last cell: after the return of the page's example,
// the next RTS pulls 10h and 27h from 0100h and 0101h (written on
// instruction set 1's LDA card) and would go to 2710h + 1.
TEST_F(OperandInForce, AReturnPastMemoryIsTold) {
    open(268);  // instruction set 3 loaded: its load clears memory
    TopicWindow& lda = open(232);
    enter(lda, 3, QStringLiteral("100"));
    enter(lda, 4, QStringLiteral("10"));
    enter(lda, 3, QStringLiteral("101"));
    enter(lda, 4, QStringLiteral("27"));
    TopicWindow& rts = open(268);
    press(rts);
    EXPECT_EQ(cpu().ProgramCounter, 0x034A);
    EXPECT_EQ(rts.InputLabel(0).text(), QStringLiteral("2711h"));
    const long counter = cpu().ProgramCounter;
    platform::clearMsgBoxLog();
    press(rts);
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog().back().title, QString::fromLatin1(OutOfRange));
    EXPECT_EQ(cpu().ProgramCounter, counter);
}

// The memory panel at the top of memory lists only cells that exist.
TEST_F(OperandInForce, TheMemoryPanelEndsAtTheLastCell) {
    TopicWindow& w = open(232);
    w.Picture1->Cls();
    enter(w, 3, QStringLiteral("2710"));
    EXPECT_NE(testing_support::findText(*w.Picture1, QStringLiteral("2710")), nullptr);
    EXPECT_NE(testing_support::findText(*w.Picture1, QStringLiteral("26FB")), nullptr) << "22 rows up to 2710h";
    for (long past = 0x2711; past <= 0x2720; ++past)
        EXPECT_EQ(testing_support::findText(*w.Picture1, hexDigits(past, 4)), nullptr) << hexDigits(past, 4).toStdString();
}

}  // namespace operandinforce_test
