// The instruction set 2 window, driven as a student drives it: open a
// contents position, click a row of the card, enter values through the
// keypad, press the instruction, read the panels and the status cells.
#include "topics/processor/instr_2.h"

#include "app/topicwindows.h"
#include "library/shared.h"
#include "platform/form.h"
#include "platform/services.h"
#include "shell/inputform.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "shell/theory.h"
#include "shell/toolbarcommand.h"
#include "shell/topictable.h"
#include "shell/valueentry.h"
#include "tests/common/testsupport.h"
#include "tests/shell/zoomscreens.h"
#include "tests/topics/processor/processorfixture.h"
#include "topics/processor/instructionsteps.h"
#include "topics/processor/processorstate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRectF>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tavimo;

namespace instr_2_test {

constexpr int Instr2FirstPosition = 245;

enum Instr2Page { CPX, CPY, DEC, INC, ASL, LSR, ROL, ROR, BIT, JMP, JSR, NOP };

using Instr2Test = InstructionWindowTest<Instr_2, Instr2FirstPosition>;

// ---- Each page as the contents tree opens it -------------------------------------

struct Instr2PageCase {
    int sub;
    const char* title;
    const char* mnemonic;
    int noteParagraphs;
    std::vector<const char*> buttons;  // shown for row 1
};

class Instr2Pages : public Instr2Test, public ::testing::WithParamInterface<Instr2PageCase> {};

TEST_P(Instr2Pages, OpensWithItsCaptionsStartStateCardAndNotes) {
    const Instr2PageCase& c = GetParam();
    cpu().ProgramCounter = 0x0123;  // left by any processor window: the card starts at 0
    cpu().EffectiveAddress = 0x1234;
    cpu().StackPointer = 0x1F0;
    cpu().OperandText = QStringLiteral("77");
    cpu().CarryFlag = cpu().BreakFlag = cpu().DecimalFlag = 1;
    cpu().AddressingMode = 6;
    cpu().ProcessorMemory.write(0x2000, QStringLiteral("99"));
    Instr_2& w = open(c.sub);

    const QString caption = QStringLiteral("INSTRUCTION SET 2:   ") + QString::fromLatin1(c.title);
    EXPECT_EQ(SubTopic[Instr_2::Slot], c.sub);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(w.SSPanel1->Caption(), caption);
    EXPECT_EQ(w.Trigger(0).text(), QString::fromLatin1(c.mnemonic));
    EXPECT_FALSE(w.Trigger(0).isHidden());
    EXPECT_EQ(w.SelectButton(3).text(), "Select Addr.");
    EXPECT_EQ(w.SelectButton(4).text(), "Addr. Contents");
    EXPECT_FALSE(w.SelectButton(3).isHidden());
    EXPECT_FALSE(w.SelectButton(4).isHidden());
    EXPECT_TRUE(w.InputLabel(3).isHidden());
    EXPECT_TRUE(w.InputLabel(4).isHidden());
    EXPECT_TRUE(w.SelectButton(2).isHidden());
    EXPECT_EQ(w.Picture1->toolTip(), "Click mouse over instruction Op-Code.");
    EXPECT_EQ(DrawXOffset, 30);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);

    EXPECT_EQ(cpu().RegisterA, "05");
    EXPECT_EQ(cpu().RegisterX, "04");
    EXPECT_EQ(cpu().RegisterY, "04");
    EXPECT_EQ(flagsOf(cpu()), "00000000");
    EXPECT_EQ(cpu().AddressingMode, 1);
    EXPECT_EQ(cpu().ProgramCounter, 0);
    EXPECT_EQ(cpu().EffectiveAddress, 0x1234);
    EXPECT_EQ(cpu().StackPointer, c.sub == JSR ? 0x1FF : 0x1F0);
    EXPECT_EQ(cpu().OperandText, "77");
    EXPECT_EQ(cell(0x2000), "00");
    const std::pair<long, const char*> samples[] = {{0x10, "AA"}, {0x91, "05"}, {0x97, "05"},
                                                    {0x500, "34"}, {0x504, "56"}, {0x1234, "AB"}};
    for (const auto& [address, text] : samples) EXPECT_EQ(cell(address), text) << address;

    for (const char* t : {"05h", "04h", "0000h", "Status Register.", "Random Access"})
        EXPECT_NE(testing_support::findText(*w.Picture1, t), nullptr) << t;
    for (int i = 0; i < 2; ++i) {
        const bool shown = i < static_cast<int>(c.buttons.size());
        EXPECT_EQ(!w.SelectButton(i).isHidden(), shown) << i;
        if (shown) {
            EXPECT_EQ(w.SelectButton(i).text(), QString::fromLatin1(c.buttons[i])) << i;
        }
    }

    w.TheoryButton();
    const QString notes[] = {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(!notes[i].isEmpty(), i < c.noteParagraphs) << i;
    EXPECT_EQ(platform::instance<Theory>().Caption(), caption);
}

INSTANTIATE_TEST_SUITE_P(
    All, Instr2Pages,
    ::testing::Values(Instr2PageCase{CPX, "CPX Compare to X Register.", "CPX", 4, {"addr", "LDX data"}},
                      Instr2PageCase{CPY, "CPY Compare to Y Register.", "CPY", 1, {"addr", "LDY data"}},
                      Instr2PageCase{DEC, "DEC Decrement Memory.", "DEC", 3, {"addr"}},
                      Instr2PageCase{INC, "INC Increment Memory.", "INC", 1, {"addr"}},
                      Instr2PageCase{ASL, "ASL Arithmetic Shift Left.", "ASL", 4, {"addr"}},
                      Instr2PageCase{LSR, "LSR Logical Shift Right.", "LSR", 4, {"addr"}},
                      Instr2PageCase{ROL, "ROL Rotate Left One Bit.", "ROL", 3, {"addr"}},
                      Instr2PageCase{ROR, "ROR Rotate Right One Bit.", "ROR", 1, {"addr"}},
                      Instr2PageCase{BIT, "BIT Test Accumulator With Memory Bits.", "BIT", 4, {"addr", "LDA data"}},
                      Instr2PageCase{JMP, "JMP Jump to Address.", "JMP", 3, {"addr"}},
                      Instr2PageCase{JSR, "JSR Jump to Subroutine.", "JSR", 3, {"addr"}},
                      Instr2PageCase{NOP, "NOP No Operation Performed.", "NOP", 2, {"addr"}}),
    [](const auto& info) { return std::string(info.param.mnemonic); });

// ---- The card's rows and the value buttons ---------------------------------------

TEST_F(Instr2Test, ARowWithoutOpcodeSelectsTheNextRowThatHasOne) {
    struct Case {
        int page;
        int clicked;
        int selected;
        std::vector<const char*> buttons;
    } cases[] = {
        {CPX, 5, 1, {"addr", "LDX data"}}, {CPX, 3, 3, {"data", "LDX data"}},
        {DEC, 3, 4, {"addr, X", "LDX ??h"}}, {INC, 8, 8, {"zpage, X", "LDX ??h"}},
        {ASL, 5, 5, {"LDA ??h"}},          {ROR, 6, 8, {"zpage, X", "LDX ??h"}},
        {JMP, 2, 2, {"(addr)"}},           {JSR, 4, 1, {"addr"}},
        {NOP, 2, 1, {"addr"}},
    };
    for (const Case& c : cases) {
        Instr_2& w = open(c.page);
        clickRow(w, c.clicked);
        EXPECT_EQ(cpu().AddressingMode, c.selected) << c.page << " " << c.clicked;
        for (int i = 0; i < 2; ++i) {
            const bool shown = i < static_cast<int>(c.buttons.size());
            EXPECT_EQ(!w.SelectButton(i).isHidden(), shown) << c.page << " " << c.clicked << " " << i;
            if (shown) {
                EXPECT_EQ(w.SelectButton(i).text(), QString::fromLatin1(c.buttons[i]));
            }
        }
    }
}

TEST_F(Instr2Test, TheKeypadAsksForFourDigitsOnlyForAddresses) {
    struct Case {
        int page;
        int row;
        int index;
        int digits;
    } cases[] = {{CPX, 1, 0, 4}, {CPX, 2, 0, 2}, {CPX, 3, 0, 2}, {CPX, 3, 1, 2}, {DEC, 4, 0, 4},
                 {DEC, 8, 0, 2}, {DEC, 4, 1, 2}, {ASL, 5, 0, 2}, {ASL, 1, 0, 4}, {JMP, 2, 0, 4},
                 {JMP, 1, 0, 4}, {BIT, 2, 1, 2}, {NOP, 1, 3, 4}, {BIT, 1, 4, 2}};
    for (const Case& c : cases) {
        Instr_2& w = open(c.page);
        clickRow(w, c.row);
        ASSERT_EQ(cpu().AddressingMode, c.row);
        WriteLabelCaption(&w.InputLabel(c.index), QStringLiteral("old"));
        w.SelectButton(c.index).click();
        ASSERT_NE(pad(), nullptr);
        EXPECT_EQ(HexDigits, c.digits) << c.page << " " << c.row << " " << c.index;
        EXPECT_EQ(pad()->Heading->text(), "HEX.");
        EXPECT_EQ(w.InputLabel(c.index).text(), "old") << "the box keeps what it shows while the keypad is open";
        pad()->Cancel->click();
        EXPECT_EQ(w.InputLabel(c.index).text(), "old") << "and after Cancel";
    }
}

TEST_F(Instr2Test, EntriesMoveTheCounterByTheLengthOfTheInstruction) {
    Instr_2& w = open(NOP);
    enter(w, 0, "0500");
    enter(w, 0, "0500");  // the same value again replaces the first: no further move
    EXPECT_EQ(cpu().ProgramCounter, 3);
    EXPECT_EQ(cpu().EffectiveAddress, 0x500);
    press(w);  // NOP is one byte
    EXPECT_EQ(cpu().ProgramCounter, 4);

    Instr_2& asl = open(ASL);  // every page starts the counter at 0
    EXPECT_EQ(cpu().ProgramCounter, 0);
    clickRow(asl, 5);
    enter(asl, 0, "C1");
    EXPECT_EQ(cpu().RegisterA, "C1");
    EXPECT_EQ(cpu().ProgramCounter, 2);

    Instr_2& jmp = open(JMP);
    EXPECT_EQ(cpu().ProgramCounter, 0);
    enter(jmp, 0, "3000");  // an absolute address beyond memory is refused
    EXPECT_EQ(cpu().ProgramCounter, 0);
    EXPECT_FALSE(platform::msgBoxLog().empty());
    clickRow(jmp, 2);
    const long cursor = cpu().EffectiveAddress;
    enter(jmp, 0, "3000");  // a pointer beyond memory is refused too
    EXPECT_EQ(platform::msgBoxLog().size(), 2u);
    EXPECT_EQ(cpu().EffectiveAddress, cursor);
    EXPECT_EQ(jmp.InputLabel(0).text(), "") << "no operand in force";
    EXPECT_EQ(cpu().ProgramCounter, 0);
    enter(jmp, 0, "0090");  // the pointer of the card's example
    EXPECT_EQ(cpu().ProgramCounter, 0);
    press(jmp);
    EXPECT_EQ(cpu().ProgramCounter, 0x0500);
}

// ---- The instructions ----------------------------------------------------------------

struct Instr2Case {
    const char* description;
    int page;
    int row;
    std::vector<std::pair<int, const char*>> entries;  // value button, keypad text, in order
    const char* flagsBefore;                           // N V Z C
    const char* registerA;                             // after
    long address;                                      // a cell to check, -1 for none
    const char* cellAfter;
    const char* flagsAfter;  // N V Z C
};

class Instr2Executes : public Instr2Test, public ::testing::WithParamInterface<Instr2Case> {};

TEST_P(Instr2Executes, AsThe6502Does) {
    const Instr2Case& c = GetParam();
    Instr_2& w = open(c.page);
    clickRow(w, c.row);
    for (const auto& [index, text] : c.entries) enter(w, index, QString::fromLatin1(text));
    const QString before = QString::fromLatin1(c.flagsBefore);
    cpu().NegativeFlag = before[0] == '1';
    cpu().OverflowFlag = before[1] == '1';
    cpu().ZeroFlag = before[2] == '1';
    cpu().CarryFlag = before[3] == '1';
    const QString x = cpu().RegisterX, y = cpu().RegisterY;
    const long counter = cpu().ProgramCounter;
    press(w);
    EXPECT_EQ(cpu().RegisterA, c.registerA);
    EXPECT_EQ(cpu().RegisterX, x);
    EXPECT_EQ(cpu().RegisterY, y);
    if (c.address >= 0) { EXPECT_EQ(cell(c.address), c.cellAfter); }
    EXPECT_EQ(nvzc(), c.flagsAfter);
    // The entries moved the counter past the operand; the accumulator forms
    // of the shifts are one byte and move it on by one.
    const bool accumulatorShift = c.page >= ASL && c.page <= ROR && c.row == 5;
    EXPECT_EQ(cpu().ProgramCounter, counter + (accumulatorShift ? 1 : 0));
    EXPECT_EQ(cpu().BreakFlag + cpu().DecimalFlag + cpu().InterruptFlag, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Instr2Executes,
    ::testing::Values(
        Instr2Case{"CPX equal data", CPX, 3, {{1, "40"}, {0, "40"}}, "0000", "05", -1, "", "0011"},
        Instr2Case{"CPX less than data", CPX, 3, {{1, "10"}, {0, "20"}}, "0001", "05", -1, "", "1000"},
        Instr2Case{"CPX greater than memory", CPX, 1, {{1, "40"}, {0, "0504"}}, "0000", "05", 0x504, "56",
                   "1000"},
        Instr2Case{"CPX zero page", CPX, 2, {{1, "AA"}, {0, "10"}}, "1000", "05", 0x10, "AA", "0011"},
        Instr2Case{"CPY unsigned not signed", CPY, 3, {{1, "80"}, {0, "01"}}, "0000", "05", -1, "", "0001"},
        Instr2Case{"DEC of 00 wraps to FF", DEC, 1, {{0, "2000"}}, "0000", "05", 0x2000, "FF", "1000"},
        Instr2Case{"DEC of 01 sets Z", DEC, 1, {{3, "2000"}, {4, "01"}, {0, "2000"}}, "0000", "05", 0x2000, "00",
                   "0010"},
        Instr2Case{"DEC zero page X", DEC, 8, {{1, "04"}, {0, "0C"}}, "0000", "05", 0x10, "A9", "1000"},
        Instr2Case{"INC of FF wraps to 00", INC, 1, {{3, "2000"}, {4, "FF"}, {0, "2000"}}, "1001", "05", 0x2000,
                   "00", "0011"},
        Instr2Case{"INC absolute X", INC, 4, {{1, "04"}, {0, "0500"}}, "0000", "05", 0x504, "57", "0000"},
        Instr2Case{"ASL of 80 in memory", ASL, 1, {{3, "0500"}, {4, "80"}, {0, "0500"}}, "1000", "05", 0x500,
                   "00", "0011"},
        Instr2Case{"ASL of C1 in memory", ASL, 2, {{3, "0010"}, {4, "C1"}, {0, "10"}}, "0010", "05", 0x10, "82",
                   "1001"},
        Instr2Case{"ASL of 40 in the accumulator", ASL, 5, {{0, "40"}}, "0001", "80", -1, "", "1000"},
        Instr2Case{"ASL of 80 in the accumulator", ASL, 5, {{0, "80"}}, "0000", "00", -1, "", "0011"},
        Instr2Case{"ASL of 00 in the accumulator", ASL, 5, {{0, "00"}}, "0001", "00", -1, "", "0010"},
        Instr2Case{"LSR of 01", LSR, 5, {{0, "01"}}, "1000", "00", -1, "", "0011"},
        Instr2Case{"LSR of FF", LSR, 5, {{0, "FF"}}, "1000", "7F", -1, "", "0001"},
        Instr2Case{"LSR of AA in memory", LSR, 2, {{0, "10"}}, "0001", "05", 0x10, "55", "0000"},
        Instr2Case{"ROL of 0F carry clear", ROL, 5, {{0, "0F"}}, "0000", "1E", -1, "", "0000"},
        Instr2Case{"ROL of 80 carry clear", ROL, 5, {{0, "80"}}, "0000", "00", -1, "", "0011"},
        Instr2Case{"ROL of 40 carry set", ROL, 5, {{0, "40"}}, "0001", "81", -1, "", "1000"},
        Instr2Case{"ROL memory keeps A", ROL, 1, {{0, "1234"}}, "0001", "05", 0x1234, "57", "0001"},
        Instr2Case{"ROR of 01 carry set", ROR, 5, {{0, "01"}}, "0001", "80", -1, "", "1001"},
        Instr2Case{"ROR of 01 carry clear", ROR, 5, {{0, "01"}}, "0000", "00", -1, "", "0011"},
        Instr2Case{"ROR memory keeps A", ROR, 1, {{0, "0500"}}, "0000", "05", 0x500, "1A", "0000"},
        Instr2Case{"BIT C0 against C0", BIT, 1, {{1, "C0"}, {3, "2000"}, {4, "C0"}, {0, "2000"}}, "0010", "C0",
                   0x2000, "C0", "1100"},
        Instr2Case{"BIT with no common bit", BIT, 1, {{1, "0F"}, {3, "2000"}, {4, "F0"}, {0, "2000"}}, "0000",
                   "0F", 0x2000, "F0", "1110"},
        Instr2Case{"BIT with a common bit", BIT, 2, {{1, "02"}, {0, "10"}}, "1111", "02", 0x10, "AA", "1001"},
        Instr2Case{"BIT 40 keeps carry", BIT, 1, {{1, "01"}, {3, "2000"}, {4, "41"}, {0, "2000"}}, "0001", "01",
                   0x2000, "41", "0101"}),
    [](const auto& info) { return testNameOf(QString::fromLatin1(info.param.description)); });

TEST_F(Instr2Test, JmpTakesTheAddressOrThePointer) {
    Instr_2& w = open(JMP);
    enter(w, 0, "1234");
    press(w);
    EXPECT_EQ(cpu().ProgramCounter, 0x1234);

    clickRow(w, 2);
    enter(w, 0, "0090");
    press(w);
    EXPECT_EQ(cpu().ProgramCounter, 0x0500);
    EXPECT_EQ(cpu().EffectiveAddress, 0x0500);

    // The NMOS 6502 reads the high byte of a pointer at a page end from the
    // start of the same page.
    cpu().ProcessorMemory.write(0x10FF, QStringLiteral("34"));
    cpu().ProcessorMemory.write(0x1100, QStringLiteral("12"));
    cpu().ProcessorMemory.write(0x1000, QStringLiteral("22"));
    enter(w, 0, "10FF");
    press(w);
    EXPECT_EQ(cpu().ProgramCounter, 0x2234);
    EXPECT_EQ(nvzc(), "0000");
}

TEST_F(Instr2Test, JsrSavesTheReturnAddressForRts) {
    Instr_2& w = open(JSR);
    ASSERT_EQ(cpu().StackPointer, 0x1FF);
    // A first call takes the program to 1234h, where the next JSR stands.
    enter(w, 0, "1234");
    press(w);
    ASSERT_EQ(cpu().ProgramCounter, 0x1234);
    ASSERT_EQ(cpu().StackPointer, 0x1FD);
    enter(w, 0, "0500");
    ASSERT_EQ(cpu().ProgramCounter, 0x1237);
    press(w);
    // The address of the JSR's last byte, high byte first.
    EXPECT_EQ(cell(0x1FD), "12");
    EXPECT_EQ(cell(0x1FC), "36");
    EXPECT_EQ(cpu().StackPointer, 0x1FB);
    EXPECT_EQ(cpu().ProgramCounter, 0x500);
    EXPECT_NE(testing_support::findText(*w.Picture1, "0500h"), nullptr);
    ExecuteReturnFromSubroutine();
    EXPECT_EQ(cpu().ProgramCounter, 0x1237);
    EXPECT_EQ(cpu().StackPointer, 0x1FD);

    // The stack stays in page 1 however deep the calls go.
    for (int i = 0; i < 200; ++i) press(w);
    EXPECT_GE(cpu().StackPointer, 0x100);
    EXPECT_LE(cpu().StackPointer, 0x1FF);
    EXPECT_EQ(nvzc(), "0000");
}

// The memory cursor left past memory (a jump can put it there) is not an
// operand: the card asks for one and changes nothing.
TEST_F(Instr2Test, AMemoryOperandBeyondMemoryChangesNothing) {
    for (int page : {CPX, DEC, INC, ASL, LSR, ROL, ROR, BIT}) {
        Instr_2& w = open(page);
        cpu().EffectiveAddress = 0x3000;
        cpu().CarryFlag = 1;
        const long counter = cpu().ProgramCounter;
        platform::clearMsgBoxLog();
        press(w);
        EXPECT_EQ(nvzc(), "0001") << page;
        EXPECT_EQ(cpu().RegisterA, "05");
        EXPECT_EQ(cpu().ProgramCounter, counter);
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        EXPECT_EQ(platform::msgBoxLog()[0].title, "No operand entered.");
    }
}

// ---- What the cards and notes state ---------------------------------------------

// ROL through the carry: the nine bits of A and C go round as one ring, so a
// value comes back after as many rotations as the ring has bits. The test
// counts them on its own ring, then on the page, and reads the note.
TEST_F(Instr2Test, RolBringsTheValueBackAfterAsManyRotationsAsTheNoteSays) {
    int ring = 0x0F;  // carry clear: bit 8 is the carry
    int rotations = 0;
    do {
        ring = ((ring << 1) | (ring >> 8)) & 0x1FF;
        ++rotations;
    } while (ring != 0x0F);
    ASSERT_EQ(rotations, 9);

    Instr_2& w = open(ROL);
    clickRow(w, 5);
    enter(w, 0, "0F");
    ASSERT_EQ(cpu().RegisterA, "0F");
    ASSERT_EQ(cpu().CarryFlag, 0);
    int pressed = 0;
    do {
        press(w);
        ++pressed;
    } while (pressed < 20 && !(cpu().RegisterA == "0F" && cpu().CarryFlag == 0));
    EXPECT_EQ(pressed, rotations);

    w.TheoryButton();
    EXPECT_TRUE(TheoryText3.contains(QStringLiteral("after nine rotations through the carry"))) << TheoryText3.toStdString();
}

// JSR pushes the address of its own last byte, one less than the next
// instruction's, as its note says: the card says the same.
TEST_F(Instr2Test, JsrCardSaysThePushedAddressIsTheNextLessOne) {
    Instr_2& w = open(JSR);
    ASSERT_EQ(cpu().ProgramCounter, 0);
    enter(w, 0, "0500");
    const int next = 0x0000 + 3;  // a JSR is three bytes long
    press(w);
    const int pushed = (cell(0x1FF).toInt(nullptr, 16) << 8) | cell(0x1FE).toInt(nullptr, 16);
    EXPECT_EQ(pushed, next - 1);
    EXPECT_EQ(pushed, 0x0002);
    EXPECT_NE(testing_support::findText(*w.Picture1, QStringLiteral("JSR. Next instr addr - 1 to stack.")), nullptr);
    EXPECT_EQ(testing_support::findText(*w.Picture1, QStringLiteral("JSR. Next instr addr placed on stack.")), nullptr);
}

// Every mode a shift or rotation card offers shows its own example; the
// accumulator mode (row 5) has no address to show.
struct ShiftExampleCase {
    const char* name;
    int sub;
    int row;
    const char* example;
};

class ShiftExamples : public Instr2Test, public ::testing::WithParamInterface<ShiftExampleCase> {};

TEST_P(ShiftExamples, TheSelectedModeShowsItsOwnExample) {
    const ShiftExampleCase& c = GetParam();
    Instr_2& w = open(c.sub);
    clickRow(w, c.row);
    ASSERT_EQ(cpu().AddressingMode, c.row);
    EXPECT_EQ(shownOnPage(*w.Picture1, 6, 305), QString::fromLatin1(c.example));
}

std::vector<ShiftExampleCase> shiftExampleCases() {
    const struct {
        int row;
        const char* example;
    } rows[] = {
        {1, "addr(0504h) = 56h : LDA = C2h : addr(1234h)."},
        {2, "addr(0010) = AAh : zpage(10h) : LDA = C2h."},
        {4, "addr(0504h) = 56h : LDX = 04h : addr,X = 0500h."},
        {5, "LDA = 7Ah : A (accumulator), no address."},
        {8, "addr(0010h) = AAh : LDX = 20h : LDY = 20h : zpage,X = F0h."},
    };
    const struct {
        const char* name;
        int sub;
    } cards[] = {{"ASL", ASL}, {"LSR", LSR}, {"ROL", ROL}, {"ROR", ROR}};
    static std::vector<std::string> names;
    std::vector<ShiftExampleCase> cases;
    for (const auto& card : cards)
        for (const auto& r : rows) {
            names.push_back(std::string(card.name) + "Row" + std::to_string(r.row));
            cases.push_back({nullptr, card.sub, r.row, r.example});
        }
    for (size_t i = 0; i < cases.size(); ++i) cases[i].name = names[i].c_str();
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cards, ShiftExamples, ::testing::ValuesIn(shiftExampleCases()),
                         [](const ::testing::TestParamInfo<ShiftExampleCase>& info) { return std::string(info.param.name); });

// JMP's indirect row shows an indirect jump, and the page does what it says:
// the two cells it names hold the address the counter then takes.
TEST_F(Instr2Test, JmpIndirectRowShowsAnIndirectJumpThePageRuns) {
    Instr_2& w = open(JMP);
    clickRow(w, 2);
    ASSERT_EQ(cpu().AddressingMode, 2);
    const QString example = shownOnPage(*w.Picture1, 6, 305);
    const QRegularExpression form(QStringLiteral(
        R"(^addr\(([0-9A-F]{4})h\) = ([0-9A-F]{2})h : addr\(([0-9A-F]{4})h\) = ([0-9A-F]{2})h : JMP \(([0-9A-F]{4})h\) : PC = ([0-9A-F]{4})h\.$)"));
    const QRegularExpressionMatch m = form.match(example);
    ASSERT_TRUE(m.hasMatch()) << example.toStdString();
    const int pointer = m.captured(1).toInt(nullptr, 16);
    EXPECT_EQ(m.captured(3).toInt(nullptr, 16), pointer + 1) << "low byte first, then the cell above";
    EXPECT_EQ(m.captured(5).toInt(nullptr, 16), pointer);
    // The cells hold what the example says, and join low byte first.
    EXPECT_EQ(cpu().ProcessorMemory.byte(pointer), m.captured(2).toInt(nullptr, 16));
    EXPECT_EQ(cpu().ProcessorMemory.byte(pointer + 1), m.captured(4).toInt(nullptr, 16));
    const int target = 256 * m.captured(4).toInt(nullptr, 16) + m.captured(2).toInt(nullptr, 16);
    EXPECT_EQ(m.captured(6).toInt(nullptr, 16), target);
    enter(w, 0, m.captured(5));
    press(w);
    EXPECT_EQ(cpu().ProgramCounter, target);
    // The absolute row keeps the absolute example.
    clickRow(w, 1);
    EXPECT_EQ(shownOnPage(*w.Picture1, 6, 305), QStringLiteral("addr(0504h) = 56h : LDA = C2h : addr(1234h)."));
}

// NOP's one row is implied: its example addresses nothing, and the counter
// moves on by the one byte it says.
TEST_F(Instr2Test, NopImpliedRowShowsAnImpliedExample) {
    Instr_2& w = open(NOP);
    ASSERT_EQ(cpu().AddressingMode, 1);
    const QString example = shownOnPage(*w.Picture1, 6, 305);
    EXPECT_TRUE(example.startsWith(QStringLiteral("NOP : implied"))) << example.toStdString();
    EXPECT_FALSE(example.contains(QStringLiteral("addr("))) << example.toStdString();
    EXPECT_TRUE(example.contains(QStringLiteral("no address"))) << example.toStdString();
    const long before = cpu().ProgramCounter;
    press(w);
    EXPECT_EQ(cpu().ProgramCounter, before + 1);
    EXPECT_TRUE(example.endsWith(QStringLiteral("moves on by 1."))) << example.toStdString();
}

// ---- The card's description and the memory headings at every size -----------------

// The sizes a card is seen at: the standard size, the zoom steps of the two
// common screens and the largest step. The rotations' second line is the
// longest of the set.
struct CardSizeCase {
    const char* name;
    int sub;
    int zoomStep;  // Scale Up steps from the standard size
    const char* line1;
    const char* line2;
};

class CardSizes : public Instr2Test, public ::testing::WithParamInterface<CardSizeCase> {
protected:
    // The filled box of a colour that holds a point (picture units).
    static QRectF filledUnder(const Instr_2& w, int colour, QPointF at) {
        for (const platform::DrawItem* b : testing_support::itemsOf(*w.Picture1, platform::DrawItem::Kind::FilledBox)) {
            const QRectF r = QRectF(b->p1, b->p2).normalized();
            if (b->colour == platform::qbColor(colour) && r.contains(at)) return r;
        }
        return {};
    }
    // Where a text starts and ends (picture units).
    static std::pair<double, double> span(const Instr_2& w, const char* text) {
        const platform::DrawItem* t = testing_support::findText(*w.Picture1, QString::fromLatin1(text));
        EXPECT_NE(t, nullptr) << text;
        return t ? std::pair{t->p1.x(), t->p1.x() + t->textWidth} : std::pair{0.0, 0.0};
    }
};

TEST_P(CardSizes, TheDescriptionLinesEndInsideTheirPanel) {
    const CardSizeCase& c = GetParam();
    FitTopicSizeToScreen(shelltest::zoomScreens()[static_cast<size_t>(c.zoomStep)]);
    Instr_2& w = open(c.sub);
    const platform::DrawItem* first = testing_support::findText(*w.Picture1, QString::fromLatin1(c.line1));
    ASSERT_NE(first, nullptr);
    const QRectF panel = filledUnder(w, 0, first->p1 + QPointF(1, 1));  // the black panel
    ASSERT_FALSE(panel.isEmpty());
    for (const char* line : {c.line1, c.line2}) {
        const auto [left, right] = span(w, line);
        EXPECT_GE(left, panel.left() + 1) << line;
        EXPECT_LE(right, panel.right() - 1) << line;
    }
    // Never narrower than the panel as given.
    EXPECT_GE(panel.width(), 230);
}

TEST_P(CardSizes, TheMemoryHeadingsStandInsideTheirPanelApart) {
    const CardSizeCase& c = GetParam();
    FitTopicSizeToScreen(shelltest::zoomScreens()[static_cast<size_t>(c.zoomStep)]);
    Instr_2& w = open(c.sub);
    const platform::DrawItem* address = testing_support::findText(*w.Picture1, QStringLiteral("Address."));
    ASSERT_NE(address, nullptr);
    const QRectF panel = filledUnder(w, 9, address->p1 + QPointF(1, 1));  // the blue memory panel
    ASSERT_FALSE(panel.isEmpty());
    const auto [addressLeft, addressRight] = span(w, "Address.");
    const auto [contentLeft, contentRight] = span(w, "Content.");
    EXPECT_GE(addressLeft, panel.left() + 1);
    // A gap between them, or they read as the one word "Address.Content.".
    EXPECT_LE(addressRight + 2, contentLeft);
    EXPECT_LE(contentRight, panel.right());
}

std::vector<CardSizeCase> cardSizeCases() {
    const struct {
        const char* name;
        int sub;
        const char* line1;
        const char* line2;
    } cards[] = {{"ROL", ROL, "ROL. Rotate left by one bit content", "of addr or Accumulator through carry."},
                 {"ROR", ROR, "ROR. Rotate right by one bit content", "of addr or Accumulator through carry."}};
    const struct {
        const char* name;
        int step;
    } sizes[] = {{"Standard", 0}, {"Screen1024x768", 1}, {"Screen1440x900", 2}, {"LargestStep", shelltest::LargestZoomStep}};
    static std::vector<std::string> names;
    std::vector<CardSizeCase> cases;
    for (const auto& card : cards)
        for (const auto& size : sizes) {
            names.push_back(std::string(card.name) + size.name);
            cases.push_back({nullptr, card.sub, size.step, card.line1, card.line2});
        }
    for (size_t i = 0; i < cases.size(); ++i) cases[i].name = names[i].c_str();
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cards, CardSizes, ::testing::ValuesIn(cardSizeCases()),
                         [](const ::testing::TestParamInfo<CardSizeCase>& info) { return std::string(info.param.name); });

}  // namespace
