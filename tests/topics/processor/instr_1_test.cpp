// The instruction set 1 window, driven as a student drives it: open a
// contents position, click a row of the card, enter values through the
// keypad, press the instruction, read the panels and the status cells.
#include "topics/processor/instr_1.h"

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
#include "tests/topics/processor/processorfixture.h"
#include "topics/processor/instructioncard.h"
#include "topics/processor/processorstate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace tavimo;
using platform::DrawItem;

namespace instr_1_test {

// With this base the pages are numbered from 0: open(0) here is the LDA card that fixtures with
// base 0 reach as open(232), and 11 is STY at 243.
constexpr int FirstPosition = 232;

// The tests work on the shared processor state through cpu() and cell(), and read what was drawn
// from the item record of Picture1. The usual order is open, clickRow, the register preloads, the
// operand, then press. An index or accumulator typed through a value button takes effect at once,
// so later steps already see it.
class Instr1Test : public InstructionWindowTest<Instr_1, FirstPosition> {
protected:
    static int count(const platform::PictureBox& box, const QString& text) {
        int n = 0;
        for (const QString& t : testing_support::textsOf(box)) n += t == text;
        return n;
    }
    // The texts of one colour code drawn since the record had `from` items.
    static std::vector<QString> textsSince(const platform::PictureBox& box, size_t from) {
        // No colour is filtered here: each text item from index `from` on is returned, in drawing
        // order. A test takes drawn().size() before an action and passes it in, so the result
        // holds only what that action added. A Cls in between empties the record and makes the
        // index meaningless.
        std::vector<QString> texts;
        for (size_t i = from; i < box.drawn().size(); ++i)
            if (box.drawn()[i].kind == DrawItem::Kind::Text) texts.push_back(box.drawn()[i].text);
        return texts;
    }
    // The value buttons 0..2 shown, with their labels, are exactly these.
    static void expectValueButtons(Instr_1& w, const std::vector<const char*>& captions) {
        // Three buttons are checked whatever the number of captions, so a button left over from
        // another row fails the test. isHidden() reads the widget's own hide state and does not
        // depend on its window being on the screen.
        for (int i = 0; i < 3; ++i) {
            const bool shown = i < static_cast<int>(captions.size());
            EXPECT_EQ(!w.SelectButton(i).isHidden(), shown) << i;
            EXPECT_EQ(!w.InputLabel(i).isHidden(), shown) << i;
            if (shown) {
                // The caption is read only for a button expected to be shown; for the others
                // captions[i] would lie past the end of the list.
                EXPECT_EQ(w.SelectButton(i).text(), QString::fromLatin1(captions[i])) << i;
            }
        }
    }
    static bool contains(const std::vector<QString>& texts, const QString& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

// ---- Each page as the contents tree opens it -------------------------------------

struct PageCase {
    // The page number from 0 to 11, the same one that mnemonicOf takes.
    int sub;
    const char* title;
    const char* mnemonic;
    // How many of TheoryText1 to TheoryText4 are filled. They fill from the first without a gap,
    // so 1 means that only TheoryText1 has text.
    int noteParagraphs;
    std::vector<const char*> buttons;  // shown for row 1
};

class Instr1Page : public Instr1Test, public ::testing::WithParamInterface<PageCase> {};

// Processor values are spoiled on purpose before the page opens, so a value that is reset can be
// told from one that is kept. Flags, addressing mode and cell 2000h must come back to their start
// values, while EffectiveAddress, StackPointer and OperandText must come through unchanged.
TEST_P(Instr1Page, OpensWithItsCaptionsStartStateCardAndNotes) {
    const PageCase& c = GetParam();
    cpu().EffectiveAddress = 0x1234;  // left by an earlier step of any processor window
    cpu().StackPointer = 0x1F0;
    cpu().OperandText = QStringLiteral("77");
    cpu().CarryFlag = cpu().BreakFlag = cpu().DecimalFlag = 1;
    cpu().AddressingMode = 6;
    cpu().ProcessorMemory.write(0x2000, QStringLiteral("99"));
    Instr_1& w = open(c.sub);

    const QString caption = QStringLiteral("INSTRUCTION SET 1:   ") + QString::fromLatin1(c.title);
    EXPECT_EQ(SubTopic[Instr_1::Slot], c.sub);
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
    EXPECT_GT(w.SelectButton(4).x(), w.SelectButton(3).x());
    EXPECT_EQ(w.SelectButton(4).x(), w.Trigger(0).x());
    EXPECT_EQ(w.Picture1->toolTip(), "Click mouse over instruction Op-Code.");
    // The whole mask is compared, so a further toolbar bit fails as surely as a missing one.
    EXPECT_EQ(ToolbarMask[Instr_1::Slot], PrintBit + CopyBit + NotesBit);
    // Clicks and highlight positions in the later tests are worked from this offset and the scale
    // below. The table's left edge is at 32 + 30 = 62, and a row's y is multiplied by 1.28.
    EXPECT_EQ(DrawXOffset, 30);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    // -1 is the guard at rest, when a changed label is not taken as an entry. It is 0 only while a
    // keypad is open, and opening a page must leave it at rest.
    EXPECT_EQ(SuppressLabelChange, -1);
    EXPECT_EQ(CurrentPicture, w.Picture1);

    // The start state, with what it does not write kept.
    EXPECT_EQ(cpu().RegisterA, "05");
    EXPECT_EQ(cpu().RegisterX, "04");
    EXPECT_EQ(cpu().RegisterY, "04");
    EXPECT_EQ(flagsOf(cpu()), "00000000");
    EXPECT_EQ(cpu().ProgramCounter, 0);
    EXPECT_EQ(cpu().AddressingMode, 1);
    EXPECT_EQ(cpu().EffectiveAddress, 0x1234);
    EXPECT_EQ(cpu().StackPointer, 0x1F0);
    EXPECT_EQ(cpu().OperandText, "77");
    EXPECT_EQ(cell(0x2000), "00");
    // 91h and 97h hold the high bytes of the pointers at 90h and 96h. With 00h in the cell below,
    // each pointer leads to 0500h, which the indirect rows rely on.
    const std::pair<long, const char*> samples[] = {{0x10, "AA"}, {0x91, "05"}, {0x97, "05"},
                                                    {0x500, "34"}, {0x504, "56"}, {0x1234, "AB"}};
    for (const auto& [address, text] : samples) EXPECT_EQ(cell(address), text) << address;

    // The panels and the card with row 1 selected: one value button, "addr".
    for (const char* t : {"05h", "04h", "0000h", "Status Register.", "Random Access"})
        EXPECT_NE(testing_support::findText(*w.Picture1, t), nullptr) << t;
    expectValueButtons(w, c.buttons);

    // The theory texts are globals that this call fills for the current page, so they are read
    // only after it.
    w.TheoryButton();
    const QString notes[] = {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(!notes[i].isEmpty(), i < c.noteParagraphs) << i;
    EXPECT_EQ(platform::instance<Theory>().Caption(), caption);
}

// LDA, LDX and LDY show the operand button alone on row 1, because the load replaces the register.
// The other cards also offer a load of the register they use: the accumulator, or X and Y for STX
// and STY. The mnemonic serves as the test name, so it must be unique in the table.
INSTANTIATE_TEST_SUITE_P(
    All, Instr1Page,
    ::testing::Values(PageCase{0, "LDA Load the Accumulator.", "LDA", 4, {"addr"}},
                      PageCase{1, "STA Store Accumulator in Memory.", "STA", 4, {"addr", "LDA data"}},
                      PageCase{2, "ADC Add with Carry.", "ADC", 3, {"addr", "LDA data"}}, PageCase{3, "AND Logical AND.", "AND", 3, {"addr", "LDA data"}},
                      PageCase{4, "ORA Inclusive OR with Accumulator.", "ORA", 2, {"addr", "LDA data"}},
                      PageCase{5, "EOR Exclusive OR.", "EOR", 3, {"addr", "LDA data"}}, PageCase{6, "CMP Compare Accumulator.", "CMP", 3, {"addr", "LDA data"}},
                      PageCase{7, "SBC Subtract with Carry.", "SBC", 2, {"addr", "LDA data"}},
                      PageCase{8, "LDX Load the X Register.", "LDX", 2, {"addr"}},
                      PageCase{9, "LDY Load the Y Register.", "LDY", 1, {"addr"}},
                      PageCase{10, "STX Store X in Memory.", "STX", 1, {"addr", "LDX data"}},
                      PageCase{11, "STY Store Y in Memory.", "STY", 1, {"addr", "LDY data"}}),
    [](const auto& info) { return std::string(info.param.mnemonic); });

// Each of the eight strips is drawn alone on a cleared picture, and every "addr(....) = ..h" part
// in it is compared with the cell of that address. One strip may hold several such parts, as the
// pointer modes need, which is why the pattern is not anchored and globalMatch is used.
TEST_F(Instr1Test, TheExampleStripsAgreeWithTheSampleMemory) {
    Instr_1& w = open(0);
    static const QRegularExpression cellText(QStringLiteral("addr\\(([0-9A-F]{4})h?\\) = ([0-9A-F]{2})h"));
    int checked = 0;
    for (int row = 1; row <= 8; ++row) {
        w.Picture1->Cls();
        DrawModeExample(row);
        const auto texts = testing_support::textsOf(*w.Picture1);
        ASSERT_EQ(texts.size(), 1u) << row;
        for (auto it = cellText.globalMatch(texts[0]); it.hasNext();) {
            const auto m = it.next();
            EXPECT_EQ(cell(m.captured(1).toLong(nullptr, 16)), m.captured(2)) << texts[0].toStdString();
            ++checked;
        }
    }
    // The count keeps the test from passing on nothing: if the wording of the strips changed and
    // the pattern no longer matched, no comparison would run and no other check would fail.
    EXPECT_EQ(checked, 11);
}

// ---- Value entry ------------------------------------------------------------------

TEST_F(Instr1Test, AnAbsoluteAddressMovesTheCursorAndTheCounterThenLdaLoadsTheCell) {
    Instr_1& w = open(0);
    // The size of the record before the entry separates what the entry draws from what opening the
    // page drew.
    const size_t before = w.Picture1->drawn().size();
    enter(w, 0, "504");
    EXPECT_EQ(pad(), nullptr);
    EXPECT_EQ(w.InputLabel(0).text(), "0504h");
    EXPECT_EQ(cpu().EffectiveAddress, 0x504);
    EXPECT_EQ(cpu().OperandText, "0504");
    // Three bytes: the opcode and a two-byte address. The counter moves when the operand is
    // entered, not when the instruction is pressed.
    EXPECT_EQ(cpu().ProgramCounter, 3);
    EXPECT_EQ(SuppressLabelChange, -1);
    // Only the counter and memory panels are drawn again, the cursor on 0504 (56).
    const auto entryTexts = textsSince(*w.Picture1, before);
    EXPECT_TRUE(contains(entryTexts, "0003h"));
    EXPECT_FALSE(contains(entryTexts, "LDA. Data replaces previous"));
    EXPECT_FALSE(contains(entryTexts, "Accumulator."));
    // The loop keeps the last 56h drawn since the entry, which is cell 0504h, as the accumulator
    // still holds 05h. The pointer leads into the picture's record, so it is used before press
    // draws again.
    const DrawItem* cursor = nullptr;
    for (size_t i = before; i < w.Picture1->drawn().size(); ++i)
        if (w.Picture1->drawn()[i].text == "56h") cursor = &w.Picture1->drawn()[i];
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->colour, ColourFromCode(11));

    press(w);
    EXPECT_EQ(cpu().RegisterA, "56");
    // The counter is still 3 because the entry had already counted this instruction; the first
    // press does not count it a second time.
    EXPECT_EQ(cpu().ProgramCounter, 3);
    EXPECT_EQ(nvzc(), "0000");
    EXPECT_EQ(cpu().AddressingMode, 1);
}

TEST_F(Instr1Test, SelectAddressMovesTheMemoryPanelAndKeepsTheCounter) {
    Instr_1& w = open(0);
    enter(w, 3, "1234");
    EXPECT_EQ(w.InputLabel(3).text(), "1234h");
    // The box is hidden but its text is still written, so the label can be read for what was
    // entered.
    EXPECT_TRUE(w.InputLabel(3).isHidden());
    EXPECT_EQ(cpu().EffectiveAddress, 0x1234);
    EXPECT_EQ(cpu().ProgramCounter, 0);
    const auto texts = testing_support::textsOf(*w.Picture1);
    // The search runs backwards to find the last drawing of the address, since the panel is drawn
    // more than once. In a reverse iterator, at - 1 is the item drawn just after it, so some text
    // must follow the address.
    const auto at = std::find(texts.rbegin(), texts.rend(), QStringLiteral("1234"));
    ASSERT_NE(at, texts.rend());
    EXPECT_EQ(*(at - 1), "ABh");  // the content column follows its address

    // The data goes into the cell that "Select Addr." marked, so button 3 comes before button 4.
    // Neither is an instruction, so the counter and the flags stay as they were.
    enter(w, 4, "7F");
    EXPECT_EQ(cell(0x1234), "7F");
    EXPECT_TRUE(w.InputLabel(4).isHidden());
    EXPECT_EQ(cpu().ProgramCounter, 0);
    EXPECT_EQ(nvzc(), "0000");
}

// Rows 1, 4 and 5 are the absolute modes with a 16-bit operand; the other rows take one byte.
// Index and accumulator loads take two digits even on an absolute row. "Select Addr." takes four
// digits whatever the row, which the case {3, 3, 4} shows on the immediate row.
TEST_F(Instr1Test, TheKeypadTakesFourDigitsForWordOperandsOnly) {
    struct Case {
        int row;
        int index;
        int digits;
    };
    const Case cases[] = {{1, 0, 4}, {4, 0, 4}, {5, 0, 4}, {2, 0, 2}, {3, 0, 2}, {6, 0, 2}, {7, 0, 2},
                          {8, 0, 2}, {4, 1, 2}, {4, 2, 2}, {1, 3, 4}, {3, 3, 4}, {1, 4, 2}};
    Instr_1& w = open(2);  // ADC: every row, three value buttons on the indexed rows
    for (const Case& c : cases) {
        clickRow(w, c.row);
        ASSERT_EQ(cpu().AddressingMode, c.row);
        // "old" is a marker that no hex entry can produce, so finding it later proves that the box
        // was not touched. The guard is put back to -1 afterwards, so that the 0 read after the
        // click was set by the click.
        WriteLabelCaption(&w.InputLabel(c.index), QStringLiteral("old"));
        SuppressLabelChange = -1;
        w.SelectButton(c.index).click();
        ASSERT_NE(pad(), nullptr);
        EXPECT_EQ(HexDigits, c.digits) << c.row << " " << c.index;
        EXPECT_EQ(pad()->Heading->text(), "HEX.");
        EXPECT_EQ(w.InputLabel(c.index).text(), "old") << "the box keeps what it shows while the keypad is open";
        EXPECT_EQ(SuppressLabelChange, 0);
        pad()->Cancel->click();
        EXPECT_EQ(w.InputLabel(c.index).text(), "old") << "and after Cancel";
    }
}

TEST_F(Instr1Test, AnEntryEqualToTheShownValueStillRuns) {
    Instr_1& w = open(0);
    clickRow(w, 3);
    enter(w, 0, "12");
    // The operand is emptied behind the window's back while the box still shows 12. The second
    // entry writes the same caption again, so OperandText gets its value back only if the entry
    // runs without a change of text.
    cpu().OperandText.clear();
    enter(w, 0, "12");
    EXPECT_EQ(cpu().OperandText, "12");
    // Typed again, the operand replaces the first: the counter stays past it.
    EXPECT_EQ(cpu().ProgramCounter, 2);
}

TEST_F(Instr1Test, AnEntryThenAnotherPageChangesNoRegister) {
    Instr_1& w = open(0);
    clickRow(w, 4);
    enter(w, 1, "77");  // LDX ??h
    ASSERT_EQ(cpu().RegisterX, "77");
    // The guard is back up once the entry is done. Opening the next page empties the labels, and
    // with the guard down those writes could be taken for entries.
    EXPECT_EQ(SuppressLabelChange, -1);
    open(10);  // STX: Proc_1 empties the labels
    EXPECT_EQ(cpu().RegisterA, "05");
    EXPECT_EQ(cpu().RegisterX, "04");
    EXPECT_EQ(cpu().RegisterY, "04");
    EXPECT_EQ(cpu().ProgramCounter, 0);
    EXPECT_EQ(flagsOf(cpu()), "00000000");
    EXPECT_EQ(w.InputLabel(1).text(), "");

    // A caption written with the guard down but no keypad open brings no entry.
    SuppressLabelChange = 0;
    for (int i = 0; i < 5; ++i) WriteLabelCaption(&w.InputLabel(i), QString());
    EXPECT_EQ(cpu().RegisterX, "04");
    EXPECT_EQ(cpu().ProgramCounter, 0);
    EXPECT_EQ(cell(0x1234), "AB");
    EXPECT_EQ(pad(), nullptr) << "no keypad is loaded to be read";
}

// 2710h, decimal 10000, is the last address accepted and 2711h the first refused. The refused
// entry leaves the counter at 0, so the accepted one after it gives 3 and not 6.
TEST_F(Instr1Test, AnAddressPastMemoryIsRefusedWithTheMessage) {
    Instr_1& w = open(0);
    enter(w, 0, "2711");
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].title, "Memory out of range.");
    EXPECT_EQ(cpu().ProgramCounter, 0);
    enter(w, 0, "2710");
    EXPECT_EQ(cpu().EffectiveAddress, 0x2710);
    EXPECT_EQ(cpu().ProgramCounter, 3);
}

// A refused address changes nothing, and its box shows what stays in force:
// the operand entered before (or nothing), or for "Select Addr." the cell the
// cursor marks. LDA then works on the operand in force, or asks for one.
struct RefusedCase {
    const char* name;
    int row;
    // Buttons 3 and 4 may appear here too, to plant a pointer in memory before the refused operand
    // is typed.
    std::vector<std::pair<int, const char*>> before;  // accepted entries: value button, text
    int button;
    const char* refused;
    const char* shown;  // what the box shows after the refusal
    int loads;          // what LDA then loads, -1: it asks for an operand
};

// For the indexed rows the limit applies to the final address, not to the operand. 2710h is itself
// a valid cell, but with X = 04h it gives 2714h and is refused. 2700h with Y = FFh gives 27FFh.
// The pointer at A0h leads to 270Fh, which is in memory, and Y = 04h takes it to 2713h.
class Instr1Refused : public Instr1Test, public ::testing::WithParamInterface<RefusedCase> {};

// In the pointer cases the cursor has been moved by "Select Addr." after the operand was accepted,
// yet LDA still loads through the operand. With 8Ch in force and the cursor on 0095h, 8Ch + 04h =
// 90h points to 0500h, so 34h is loaded.
TEST_P(Instr1Refused, ChangesNothingAndTheBoxShowsWhatIsInForce) {
    const RefusedCase& c = GetParam();
    Instr_1& w = open(0);  // LDA
    clickRow(w, c.row);
    ASSERT_EQ(cpu().AddressingMode, c.row);
    for (const auto& [button, text] : c.before) enter(w, button, QString::fromLatin1(text));
    // The earlier entries must have been accepted without a message, so that the single message
    // counted below belongs to the refused one.
    ASSERT_TRUE(platform::msgBoxLog().empty());
    const long address = cpu().EffectiveAddress, counter = cpu().ProgramCounter;
    const QString operand = cpu().OperandText;
    enter(w, c.button, QString::fromLatin1(c.refused));
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].title, "Memory out of range.");
    EXPECT_EQ(cpu().EffectiveAddress, address);
    EXPECT_EQ(cpu().ProgramCounter, counter);
    EXPECT_EQ(cpu().OperandText, operand);
    EXPECT_EQ(w.InputLabel(c.button).text(), QString::fromLatin1(c.shown));
    press(w);
    // "Select Addr." gives LDA no operand, so that case asks for one just as the case with no
    // earlier entry does. The request is a second message and the accumulator keeps its start
    // value 05h.
    if (c.loads < 0) {
        EXPECT_EQ(platform::msgBoxLog().size(), 2u) << "asked for an operand";
        EXPECT_EQ(cpu().RegisterA, "05");
    } else {
        EXPECT_EQ(cpu().RegisterA, QString::number(c.loads, 16).toUpper().rightJustified(2, u'0'));
    }
}

// The sample cells: 0090h 00h, 0091h 05h, 0500h 34h, 0504h 56h; X and Y 04h.
INSTANTIATE_TEST_SUITE_P(
    Entries, Instr1Refused,
    ::testing::Values(RefusedCase{"AbsoluteFirstEntry", 1, {}, 0, "E000", "", -1},
                      RefusedCase{"AbsoluteAfterOne", 1, {{0, "0504"}}, 0, "2711", "0504h", 0x56},
                      RefusedCase{"SelectAddr", 1, {{3, "1234"}}, 3, "E000", "1234h", -1},
                      RefusedCase{"AbsoluteXPastTheEnd", 4, {{0, "0500"}}, 0, "2710", "0500h", 0x56},
                      RefusedCase{"AbsoluteYPastTheEnd", 5, {{0, "0500"}, {1, "FF"}}, 0, "2700", "0500h", 0x00},
                      RefusedCase{"IndirectXPointer", 6, {{0, "8C"}, {3, "0094"}, {4, "FF"}, {3, "0095"}, {4, "FF"}},
                                  0, "90", "8Ch", 0x34},
                      RefusedCase{"IndirectYPastTheEnd", 7, {{0, "90"}, {3, "00A0"}, {4, "0F"}, {3, "00A1"}, {4, "27"}},
                                  0, "A0", "90h", 0x56}),
    [](const auto& info) { return std::string(info.param.name); });

// The student's steps: an address past memory for the cursor, data, an
// address past memory for LDA, LDA. The refused operand leaves its box
// empty, the data goes into the cell the cursor names, and LDA asks for the
// operand it lacks; an address typed then is the one it loads from.
TEST_F(Instr1Test, RefusedAddressesLeaveTheBoxesShowingTheCellsUsed) {
    Instr_1& w = open(0);
    // The cursor is read and not assumed, because opening a page leaves EffectiveAddress as an
    // earlier step set it.
    const long cursor = cpu().EffectiveAddress;
    const QString cursorText = QString::number(cursor, 16).toUpper().rightJustified(4, u'0') + u'h';
    enter(w, 3, "E000");
    EXPECT_EQ(w.InputLabel(3).text(), cursorText);
    enter(w, 4, "5A");
    EXPECT_EQ(cell(cursor), "5A");
    enter(w, 0, "E000");
    EXPECT_EQ(platform::msgBoxLog().size(), 2u);
    EXPECT_EQ(w.InputLabel(0).text(), "");
    EXPECT_EQ(cpu().ProgramCounter, 0);
    press(w);
    EXPECT_EQ(platform::msgBoxLog().size(), 3u);
    EXPECT_EQ(cpu().RegisterA, "05");
    // The same cell is typed as operand, so the 5Ah written through button 4 is what LDA must
    // load. The box then shows the address in four digits, however few were typed.
    enter(w, 0, QString::number(cursor, 16));
    press(w);
    EXPECT_EQ(cpu().RegisterA, "5A");
    EXPECT_EQ(w.InputLabel(0).text(), cursorText);
}

// ---- The row pick -----------------------------------------------------------------

struct PickCase {
    int sub;
    int clickedRow;
    int selectedRow;
    std::vector<const char*> buttons;  // the captions of the value buttons shown
};

class Instr1Pick : public Instr1Test, public ::testing::WithParamInterface<PickCase> {};

// A click on a row without an opcode selects the next row below that has one, so the row clicked
// and the row selected are separate fields of the case. The buttons must belong to the row
// selected.
TEST_P(Instr1Pick, SelectsTheRowWithAnOpcodeAndItsButtons) {
    const PickCase& c = GetParam();
    Instr_1& w = open(c.sub);
    clickRow(w, c.clickedRow);
    EXPECT_EQ(cpu().AddressingMode, c.selectedRow);
    expectValueButtons(w, c.buttons);
    EXPECT_FALSE(w.SelectButton(3).isHidden());
    EXPECT_FALSE(w.SelectButton(4).isHidden());
    // The highlight lies on the selected row.
    const auto boxes = testing_support::itemsOf(*w.Picture1, DrawItem::Kind::FilledBox);
    // The highlight is the box filled with the NotXor pen. The last one is kept, because the card
    // was already drawn with row 1 marked when the page opened.
    const DrawItem* mark = nullptr;
    for (const DrawItem* b : boxes)
        if (b->drawMode == platform::PictureBox::NotXorPen) mark = b;
    ASSERT_NE(mark, nullptr);
    // For row 4 this is 1.28 * 248 = 317.44; one pixel of tolerance takes up the rounding of the
    // drawing.
    EXPECT_NEAR(mark->p1.y(), 1.28 * (10 * c.selectedRow + 208), 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, Instr1Pick,
    ::testing::Values(PickCase{1, 3, 4, {"addr, X", "LDX ??h"}},         // STA has no immediate mode
                      PickCase{9, 6, 8, {"zpage, X", "LDX ??h"}},        // LDY: rows 5 to 7 are empty
                      PickCase{8, 8, 8, {"zpage, Y", "LDY ??h"}},        // LDX zero page,Y (B6)
                      PickCase{8, 7, 8, {"zpage, Y", "LDY ??h"}},        // LDX has no (zpage),Y
                      PickCase{8, 4, 5, {"addr, Y", "LDY ??h"}},
                      PickCase{10, 3, 8, {"zpage, Y", "LDX data", "LDY ??h"}},
                      PickCase{11, 8, 8, {"zpage, X", "LDY data", "LDX ??h"}},
                      PickCase{1, 1, 1, {"addr", "LDA data"}},
                      PickCase{2, 7, 7, {"(zpage), Y", "LDA data", "LDY ??h"}},
                      PickCase{0, 3, 3, {"data"}}));

// Row 4 is picked first so that the third button is on show; the pick of row 1 then has to take it
// away, which opening the page on row 1 would not prove.
TEST_F(Instr1Test, ThreeButtonsThenRowOneHidesTheThird) {
    Instr_1& w = open(2);
    clickRow(w, 4);
    ASSERT_FALSE(w.SelectButton(2).isHidden());
    clickRow(w, 1);
    EXPECT_TRUE(w.SelectButton(2).isHidden());
    EXPECT_TRUE(w.InputLabel(2).isHidden());
}

TEST_F(Instr1Test, OnlyClicksOnTheTableAsDrawnPickARow) {
    Instr_1& w = open(2);
    // Rows are 10 units apart from 217, so row 4 starts at 217 + 30 = 247, and 4.5 more is about
    // its middle. The result is scaled to 321.92 pixels.
    const double rowFour = 1.28 * (247 + 4.5);
    struct Case {
        double x, y;
        // The cases run in order on one window, so a click that picks nothing must show the mode
        // left by the case before it. That is why 487 on row four still expects 6.
        int mode;  // AddressingMode afterwards
        bool redrawn;
    };
    const Case cases[] = {
        {40, rowFour, 1, false},               // left of the table as drawn
        {61.5, rowFour, 1, false},             // just left of its edge (32 + 30)
        {62, rowFour, 4, true},                // its left edge
        {486, 1.28 * 267 + 1, 6, true},        // its right edge (456 + 30)
        {487, rowFour, 6, false},              // just right of it
        {200, 1.28 * 226.5, 6, true},          // between rows 1 and 2: redrawn, nothing picked
        {200, 1.28f * 217, 1, true},           // the top of row 1
        {200, 1.28 * 296.5, 1, true},          // under row 8
        {200, 1.28 * 297 + 0.5, 1, false},     // below the table
        {200, 1.28 * 216, 1, false},           // above the rows
    };
    for (const Case& c : cases) {
        // The record is emptied before each click, so anything found in it afterwards was drawn by
        // that click. This tells a click in a gap of the table, which redraws without picking,
        // from a click outside it, which does nothing.
        w.Picture1->Cls();
        clickAt(w, c.x, c.y);
        EXPECT_EQ(cpu().AddressingMode, c.mode) << c.x << "," << c.y;
        EXPECT_EQ(!w.Picture1->drawn().empty(), c.redrawn) << c.x << "," << c.y;
    }
}

// The sum is chosen to leave two flags set: a redraw that cleared or worked out the flags again
// would show here, while with all flags at 0 it could pass unseen.
TEST_F(Instr1Test, ARowPickRedrawOrCopyChangesNoFlag) {
    Instr_1& w = open(2);  // ADC
    clickRow(w, 3);
    enter(w, 1, "50");  // LDA data
    enter(w, 0, "30");  // data
    press(w);           // 50 + 30 = 80: N and V
    ASSERT_EQ(cpu().RegisterA, "80");
    ASSERT_EQ(nvzc(), "1100");
    clickRow(w, 5);
    EXPECT_EQ(nvzc(), "1100");
    w.results();
    EXPECT_EQ(nvzc(), "1100");
    RunToolbarCommand(2);  // copy
    EXPECT_EQ(nvzc(), "1100");
    RunToolbarCommand(7);  // scale up: a resize
    EXPECT_EQ(nvzc(), "1100");
    EXPECT_EQ(cpu().RegisterA, "80");
    // The status cells show the flags.
    const auto texts = testing_support::textsOf(*w.Picture1);
    // N and V are the two cells that read 1. The comparison takes whole texts, so values such as
    // "10h" are not counted.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("1")), 2);
}

// ---- The instructions -------------------------------------------------------------

TEST_F(Instr1Test, LogicInstructionsOnTheSmallSampleValues) {
    // 04h and 07h give a different result for each operation: AND 04h, OR 07h, exclusive OR 03h. A
    // card that ran another card's operation would therefore fail.
    const std::pair<int, const char*> cases[] = {{3, "04"}, {4, "07"}, {5, "03"}};
    for (const auto& [sub, result] : cases) {
        Instr_1& w = open(sub);
        clickRow(w, 3);
        enter(w, 1, "04");  // LDA data
        enter(w, 0, "07");  // data
        press(w);
        EXPECT_EQ(cpu().RegisterA, result) << sub;
        EXPECT_EQ(nvzc(), "0000") << sub;
        EXPECT_EQ(cpu().ProgramCounter, 4) << sub;  // the preload and the instruction, two bytes each
    }
}

TEST_F(Instr1Test, StxZeroPageYWritesXAtYPlusTheOperandInPageZero) {
    Instr_1& w = open(10);
    clickRow(w, 8);
    enter(w, 1, "3C");  // LDX data
    enter(w, 2, "F0");  // LDY ??h: N from the preload
    // 3Ch has bit 7 clear and F0h has it set, so N comes from the LDY, the later load. It also
    // gives STX a flag that it must leave alone.
    ASSERT_EQ(nvzc(), "1000");
    enter(w, 0, "20");
    // F0h + 20h = 110h, and the carry out of page zero is dropped, leaving 10h. The check that
    // cell 110h is still 00h below proves that the write did not go to page one.
    EXPECT_EQ(cpu().EffectiveAddress, 0x10);
    press(w);
    EXPECT_EQ(cell(0x10), "3C");
    EXPECT_EQ(cell(0x110), "00");
    EXPECT_EQ(cpu().RegisterX, "3C");
    EXPECT_EQ(nvzc(), "1000") << "STX changes no flag";
}

TEST_F(Instr1Test, CmpOfEqualValuesSetsZAndCAndLeavesTheAccumulatorPanel) {
    Instr_1& w = open(6);
    clickRow(w, 3);
    // The accumulator is not loaded here; the 05h of the start state is compared with 05h. The
    // difference 0 sets Z, and with no borrow C is set.
    enter(w, 0, "05");
    const size_t before = w.Picture1->drawn().size();
    press(w);
    EXPECT_EQ(nvzc(), "0011");
    EXPECT_EQ(cpu().RegisterA, "05");
    // CMP only compares, so the accumulator panel has nothing new to show and must not be drawn
    // again.
    EXPECT_FALSE(contains(textsSince(*w.Picture1, before), "Accumulator."));
}

TEST_F(Instr1Test, TheImmediateModeTakesOneByte) {
    // The data row takes its own byte: an address typed for another row is
    // not its operand.
    Instr_1& w = open(0);
    // This operand belongs to row 1. After the pick of row 3 it must not be used as data, so the
    // first press asks for the byte and leaves 05h in A.
    enter(w, 0, "1234");
    clickRow(w, 3);
    press(w);
    EXPECT_EQ(cpu().RegisterA, "05") << "asked for its data";
    enter(w, 0, "34");
    press(w);
    EXPECT_EQ(cpu().RegisterA, "34");

    // LDX and LDY take the byte typed, and its flags.
    for (int sub : {8, 9}) {
        Instr_1& w2 = open(sub);
        clickRow(w2, 3);
        enter(w2, 0, "FF");
        press(w2);
        // Each open restores the start state, in which X and Y hold 04h, so FFh in the register
        // can only come from this pass.
        EXPECT_EQ(sub == 8 ? cpu().RegisterX : cpu().RegisterY, "FF") << sub;
        EXPECT_EQ(nvzc(), "1000") << sub;
    }
}

TEST_F(Instr1Test, AMemoryOperandOutsideMemoryIsToldAndChangesNothing) {
    // (zpage),Y whose pointer, written after the operand, leads past memory.
    Instr_1& w = open(2);
    clickRow(w, 7);
    // The operand is entered while the pointer at 90h still leads to 0500h, so it is accepted. The
    // two cells are then changed to make the pointer 27FFh, and with Y = 04h the address is 2803h,
    // past 2710h. The press has to work the address out afresh to notice it.
    enter(w, 0, "90");
    enter(w, 3, "91");
    enter(w, 4, "27");
    enter(w, 3, "90");
    enter(w, 4, "FF");
    // The log is emptied and the counter read just before the press, so both checks below measure
    // the press alone.
    platform::clearMsgBoxLog();
    const long counter = cpu().ProgramCounter;
    press(w);
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].title, "Memory out of range.");
    EXPECT_EQ(cpu().RegisterA, "05");
    EXPECT_EQ(nvzc(), "0000");
    EXPECT_EQ(cpu().ProgramCounter, counter);
}

// The processor's own arithmetic, through the window.
struct ArithmeticCase {
    const char* name;
    int sub;
    const char* accumulator;  // LDA data
    const char* data;
    const char* result;
    const char* flags;  // N V Z C
};

// The immediate row is used throughout, so a result depends only on the two bytes typed and on C,
// which the start state clears. The accumulator is loaded first because it is what the instruction
// works on.
class Instr1Arithmetic : public Instr1Test, public ::testing::WithParamInterface<ArithmeticCase> {};

TEST_P(Instr1Arithmetic, GivesTheProcessorsResultAndFlags) {
    const ArithmeticCase& c = GetParam();
    Instr_1& w = open(c.sub);
    clickRow(w, 3);
    enter(w, 1, QString::fromLatin1(c.accumulator));
    enter(w, 0, QString::fromLatin1(c.data));
    press(w);
    EXPECT_EQ(cpu().RegisterA, c.result);
    EXPECT_EQ(nvzc(), c.flags);
}

// With C clear SBC takes one more away: 05h - 03h - 1 = 01h, and 80h - 00h - 1 = 7Fh, where -128 -
// 1 overflows and sets V. CMP ignores C: 10h - 20h = F0h sets N, but 10h - A0h = 70h does not,
// though the accumulator is less in both. The order of the values is in C, not in N.
INSTANTIATE_TEST_SUITE_P(
    Steps, Instr1Arithmetic,
    ::testing::Values(
        // The start state clears C; ADC adds it, SBC subtracts its complement.
        ArithmeticCase{"AdcSignedOverflow", 2, "50", "50", "A0", "1100"},
        ArithmeticCase{"AdcWrapsToZero", 2, "80", "80", "00", "0111"},
        ArithmeticCase{"AdcCarryOut", 2, "FF", "02", "01", "0001"},
        ArithmeticCase{"SbcWithBorrow", 7, "05", "03", "01", "0001"},
        ArithmeticCase{"SbcBelowZero", 7, "03", "05", "FD", "1000"},
        ArithmeticCase{"SbcSignedOverflow", 7, "80", "00", "7F", "0101"},
        ArithmeticCase{"CmpLessGivesBit7OfTheDifference", 6, "10", "20", "10", "1000"},
        ArithmeticCase{"CmpGreater", 6, "20", "10", "20", "0001"},
        ArithmeticCase{"CmpLessWithPositiveDifference", 6, "10", "A0", "10", "0000"},
        ArithmeticCase{"EorClears", 5, "5A", "5A", "00", "0010"},
        ArithmeticCase{"OraSetsN", 4, "01", "80", "81", "1000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Instr1Test, TheCarryOfOneAdditionGoesIntoTheNext) {
    Instr_1& w = open(2);
    clickRow(w, 3);
    enter(w, 1, "F0");
    enter(w, 0, "20");
    press(w);  // F0 + 20 = 110h
    ASSERT_EQ(nvzc(), "0001");
    // The accumulator is not loaded again, so it still holds 10h from the first sum. Without the
    // carry the result would be 11h; the addition uses C up and leaves its own, which is 0.
    enter(w, 0, "01");
    press(w);  // 10 + 01 + C
    EXPECT_EQ(cpu().RegisterA, "12");
    EXPECT_EQ(nvzc(), "0000");
}

// Every card row that has an opcode, from the start state (A 05, X 04, Y 04,
// flags clear): the operand entered for the row, then the instruction.
struct RowCase {
    int sub;
    int row;
    const char* operand;
    long address;  // EffectiveAddress afterwards; -1 for the immediate rows
    const char* a;
    const char* x;
    const char* y;
    const char* flags;  // N V Z C
    // No index or accumulator is preloaded in these cases, so this is the length of the one
    // instruction: 3 bytes for the absolute rows 1, 4 and 5, and 2 for the others.
    long counter;
    // It may be null only where address is -1, since the cell is then not compared. For the stores
    // it is the register written, for the other instructions the value that was there before.
    const char* cellAfter;  // the cell at the address afterwards
};

// GoogleTest finds this by argument lookup and prints the card and row of a failing case; without
// it the struct would be shown as raw bytes.
void PrintTo(const RowCase& c, std::ostream* os) { *os << Instr_1::mnemonicOf(c.sub).toStdString() << " row " << c.row; }

// The operands reach the sample cells: 0504h (56) from 504, from 500 indexed
// by 4 and through the pointer at 90h indexed by 4; 0500h (34) through the
// pointer at 96h (92 + X); 10h (AA) directly and from 0C indexed by 4.
const std::vector<RowCase>& rowCases() {
    // A local static is built on the first call, so the table exists when the test suite is
    // instantiated, and the coverage test below counts the same cases.
    static const std::vector<RowCase> cases = {
        {0, 1, "504", 0x504, "56", "04", "04", "0000", 3, "56"},
        {0, 2, "10", 0x10, "AA", "04", "04", "1000", 2, "AA"},
        {0, 3, "BC", -1, "BC", "04", "04", "1000", 2, nullptr},
        {0, 4, "500", 0x504, "56", "04", "04", "0000", 3, "56"},
        {0, 5, "500", 0x504, "56", "04", "04", "0000", 3, "56"},
        {0, 6, "92", 0x500, "34", "04", "04", "0000", 2, "34"},
        {0, 7, "90", 0x504, "56", "04", "04", "0000", 2, "56"},
        {0, 8, "0C", 0x10, "AA", "04", "04", "1000", 2, "AA"},

        {1, 1, "504", 0x504, "05", "04", "04", "0000", 3, "05"},
        {1, 2, "10", 0x10, "05", "04", "04", "0000", 2, "05"},
        {1, 4, "500", 0x504, "05", "04", "04", "0000", 3, "05"},
        {1, 5, "500", 0x504, "05", "04", "04", "0000", 3, "05"},
        {1, 6, "92", 0x500, "05", "04", "04", "0000", 2, "05"},
        {1, 7, "90", 0x504, "05", "04", "04", "0000", 2, "05"},
        {1, 8, "0C", 0x10, "05", "04", "04", "0000", 2, "05"},

        {2, 1, "504", 0x504, "5B", "04", "04", "0000", 3, "56"},
        {2, 2, "10", 0x10, "AF", "04", "04", "1000", 2, "AA"},
        {2, 3, "7B", -1, "80", "04", "04", "1100", 2, nullptr},
        {2, 4, "500", 0x504, "5B", "04", "04", "0000", 3, "56"},
        {2, 5, "500", 0x504, "5B", "04", "04", "0000", 3, "56"},
        {2, 6, "92", 0x500, "39", "04", "04", "0000", 2, "34"},
        {2, 7, "90", 0x504, "5B", "04", "04", "0000", 2, "56"},
        {2, 8, "0C", 0x10, "AF", "04", "04", "1000", 2, "AA"},

        {3, 1, "504", 0x504, "04", "04", "04", "0000", 3, "56"},
        {3, 2, "10", 0x10, "00", "04", "04", "0010", 2, "AA"},
        {3, 3, "0F", -1, "05", "04", "04", "0000", 2, nullptr},
        {3, 4, "500", 0x504, "04", "04", "04", "0000", 3, "56"},
        {3, 5, "500", 0x504, "04", "04", "04", "0000", 3, "56"},
        {3, 6, "92", 0x500, "04", "04", "04", "0000", 2, "34"},
        {3, 7, "90", 0x504, "04", "04", "04", "0000", 2, "56"},
        {3, 8, "0C", 0x10, "00", "04", "04", "0010", 2, "AA"},

        {4, 1, "504", 0x504, "57", "04", "04", "0000", 3, "56"},
        {4, 2, "10", 0x10, "AF", "04", "04", "1000", 2, "AA"},
        {4, 3, "80", -1, "85", "04", "04", "1000", 2, nullptr},
        {4, 4, "500", 0x504, "57", "04", "04", "0000", 3, "56"},
        {4, 5, "500", 0x504, "57", "04", "04", "0000", 3, "56"},
        {4, 6, "92", 0x500, "35", "04", "04", "0000", 2, "34"},
        {4, 7, "90", 0x504, "57", "04", "04", "0000", 2, "56"},
        {4, 8, "0C", 0x10, "AF", "04", "04", "1000", 2, "AA"},

        {5, 1, "504", 0x504, "53", "04", "04", "0000", 3, "56"},
        {5, 2, "10", 0x10, "AF", "04", "04", "1000", 2, "AA"},
        {5, 3, "05", -1, "00", "04", "04", "0010", 2, nullptr},
        {5, 4, "500", 0x504, "53", "04", "04", "0000", 3, "56"},
        {5, 5, "500", 0x504, "53", "04", "04", "0000", 3, "56"},
        {5, 6, "92", 0x500, "31", "04", "04", "0000", 2, "34"},
        {5, 7, "90", 0x504, "53", "04", "04", "0000", 2, "56"},
        {5, 8, "0C", 0x10, "AF", "04", "04", "1000", 2, "AA"},

        // CMP: 05 - 56 = AFh, 05 - AA = 5Bh, 05 - 34 = D1h (borrow each time).
        {6, 1, "504", 0x504, "05", "04", "04", "1000", 3, "56"},
        {6, 2, "10", 0x10, "05", "04", "04", "0000", 2, "AA"},
        {6, 3, "03", -1, "05", "04", "04", "0001", 2, nullptr},
        {6, 4, "500", 0x504, "05", "04", "04", "1000", 3, "56"},
        {6, 5, "500", 0x504, "05", "04", "04", "1000", 3, "56"},
        {6, 6, "92", 0x500, "05", "04", "04", "1000", 2, "34"},
        {6, 7, "90", 0x504, "05", "04", "04", "1000", 2, "56"},
        {6, 8, "0C", 0x10, "05", "04", "04", "0000", 2, "AA"},

        // SBC with the carry clear subtracts one more: 05 - 56 - 1 = AEh,
        // 05 - AA - 1 = 5Ah, 05 - 80 - 1 = 84h (+5 - -128 - 1 overflows),
        // 05 - 34 - 1 = D0h; every one borrows.
        {7, 1, "504", 0x504, "AE", "04", "04", "1000", 3, "56"},
        {7, 2, "10", 0x10, "5A", "04", "04", "0000", 2, "AA"},
        {7, 3, "80", -1, "84", "04", "04", "1100", 2, nullptr},
        {7, 4, "500", 0x504, "AE", "04", "04", "1000", 3, "56"},
        {7, 5, "500", 0x504, "AE", "04", "04", "1000", 3, "56"},
        {7, 6, "92", 0x500, "D0", "04", "04", "1000", 2, "34"},
        {7, 7, "90", 0x504, "AE", "04", "04", "1000", 2, "56"},
        {7, 8, "0C", 0x10, "5A", "04", "04", "0000", 2, "AA"},

        {8, 1, "504", 0x504, "05", "56", "04", "0000", 3, "56"},
        {8, 2, "10", 0x10, "05", "AA", "04", "1000", 2, "AA"},
        {8, 3, "00", -1, "05", "00", "04", "0010", 2, nullptr},
        {8, 5, "500", 0x504, "05", "56", "04", "0000", 3, "56"},
        {8, 8, "0C", 0x10, "05", "AA", "04", "1000", 2, "AA"},

        {9, 1, "504", 0x504, "05", "04", "56", "0000", 3, "56"},
        {9, 2, "10", 0x10, "05", "04", "AA", "1000", 2, "AA"},
        {9, 3, "7F", -1, "05", "04", "7F", "0000", 2, nullptr},
        {9, 4, "500", 0x504, "05", "04", "56", "0000", 3, "56"},
        {9, 8, "0C", 0x10, "05", "04", "AA", "1000", 2, "AA"},

        {10, 1, "504", 0x504, "05", "04", "04", "0000", 3, "04"},
        {10, 2, "10", 0x10, "05", "04", "04", "0000", 2, "04"},
        {10, 8, "0C", 0x10, "05", "04", "04", "0000", 2, "04"},

        {11, 1, "504", 0x504, "05", "04", "04", "0000", 3, "04"},
        {11, 2, "10", 0x10, "05", "04", "04", "0000", 2, "04"},
        {11, 8, "0C", 0x10, "05", "04", "04", "0000", 2, "04"},
    };
    return cases;
}

class Instr1Row : public Instr1Test, public ::testing::WithParamInterface<RowCase> {};

// One case traced: ADC on row 6 with operand 92h adds X = 04h to get 96h, the pointer there leads
// to 0500h, and 05h + 34h = 39h with no flag set.
TEST_P(Instr1Row, RunsTheInstructionInTheModeOfTheRow) {
    const RowCase& c = GetParam();
    Instr_1& w = open(c.sub);
    clickRow(w, c.row);
    ASSERT_EQ(cpu().AddressingMode, c.row);
    enter(w, 0, QString::fromLatin1(c.operand));
    press(w);
    EXPECT_EQ(cpu().RegisterA, c.a);
    EXPECT_EQ(cpu().RegisterX, c.x);
    EXPECT_EQ(cpu().RegisterY, c.y);
    EXPECT_EQ(nvzc(), c.flags);
    // The three flags are added so that one comparison covers them: the sum is 0 only if none is
    // set.
    EXPECT_EQ(cpu().BreakFlag + cpu().DecimalFlag + cpu().InterruptFlag, 0);
    EXPECT_EQ(cpu().ProgramCounter, c.counter);
    if (c.address >= 0) {
        EXPECT_EQ(cpu().EffectiveAddress, c.address);
        EXPECT_EQ(cell(c.address), c.cellAfter);
    }
    // Nothing else in the sample memory moved.
    const std::pair<long, const char*> samples[] = {{0x10, "AA"}, {0x500, "34"}, {0x504, "56"}, {0x1234, "AB"}};
    // The cell at the case's own address is left out because a store may have changed it;
    // cellAfter has already checked it.
    for (const auto& [address, text] : samples)
        if (address != c.address) {
            EXPECT_EQ(cell(address), text) << address;
        }
    EXPECT_EQ(cpu().AddressingMode, c.row);
}

// GoogleTest allows only letters, digits and underscores in a test name and wants it unique; card
// and row together give names such as LDA_row1.
INSTANTIATE_TEST_SUITE_P(EveryRow, Instr1Row, ::testing::ValuesIn(rowCases()), [](const auto& info) {
    return Instr_1::mnemonicOf(info.param.sub).toStdString() + "_row" + std::to_string(info.param.row);
});

TEST_F(Instr1Test, TheTableCoversEveryRowWithAnOpcode) {
    int rows = 0;
    for (int sub = 0; sub < Instr_1::SubTopicCount; ++sub) {
        Instr_1& w = open(sub);
        for (int row = 1; row <= 8; ++row) {
            clickRow(w, row);
            // A click on a row without an opcode moves on to another row, so a mode that differs
            // from the row clicked marks a gap in the card.
            if (cpu().AddressingMode != row) continue;  // no opcode there
            ++rows;
            const auto& cases = rowCases();
            EXPECT_TRUE(std::any_of(cases.begin(), cases.end(),
                                    [&](const RowCase& c) { return c.sub == sub && c.row == row; }))
                << Instr_1::mnemonicOf(sub).toStdString() << " row " << row;
        }
    }
    // Each row found has a case, and equal totals then mean that the table has no case twice and
    // none for a gap. The sum is 8 for LDA, 7 for STA, 6 * 8 for ADC to SBC, 5 each for LDX and
    // LDY, 3 each for STX and STY: 79.
    EXPECT_EQ(rows, static_cast<int>(rowCases().size()));
}

TEST_F(Instr1Test, LdxAndLdyPreloadTheOtherIndex) {
    Instr_1& w = open(8);  // LDX zero page,Y
    clickRow(w, 8);
    enter(w, 1, "F0");  // LDY ??h
    EXPECT_EQ(cpu().RegisterY, "F0");
    // F0h + 20h wraps within page zero to 10h, which holds AAh. The index is loaded before the
    // operand, so the cursor already stands on the right cell when the operand is entered.
    enter(w, 0, "20");
    EXPECT_EQ(cpu().EffectiveAddress, 0x10);
    press(w);
    EXPECT_EQ(cpu().RegisterX, "AA");

    Instr_1& y = open(9);  // LDY absolute,X
    clickRow(y, 4);
    enter(y, 1, "10");  // LDX ??h
    // An absolute address takes the index in full: 1224h + 10h = 1234h, which holds ABh. Bit 7 of
    // that byte sets N.
    enter(y, 0, "1224");
    EXPECT_EQ(cpu().EffectiveAddress, 0x1234);
    press(y);
    EXPECT_EQ(cpu().RegisterY, "AB");
    EXPECT_EQ(nvzc(), "1000");
}

}  // namespace
