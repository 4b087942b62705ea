// The instruction set 3 window, driven as a student drives it: open a
// contents position, click a row of the card, enter values through the
// keypad, press the instruction or the flag button, read the state.
#include "topics/processor/instr_3.h"

#include "app/topicwindows.h"
#include "library/shared.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/services.h"
#include "shell/inputform.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "shell/theory.h"
#include "shell/valueentry.h"
#include "tests/common/testsupport.h"
#include "tests/topics/processor/processorfixture.h"
#include "topics/processor/processorstate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace tavimo;

namespace instr_3_test {

// The number of the contents node of sub topic 1, not of sub topic 0: open() adds subTopic - 1, so
// sub topic 0 is node 257 and sub topic 12 is node 269.
constexpr int Instr3FirstPosition = 258;

// The processor, shell and library state is global, so a test sees whatever an earlier one left
// unless it is reset. The fixture therefore resets it on both sides of each test, and its helpers
// act only through the window's own controls.
class Instr3Test : public ::testing::Test {
protected:
    // The topic windows are installed after the resets and before a test calls open(), which needs
    // them to turn a contents click into a window. The message log is emptied here, so a later
    // count of messages holds only what the test itself caused.
    void SetUp() override {
        platform::installTestServices();
        platform::clearMsgBoxLog();
        resetLibraryState();
        resetShellState();
        resetProcessorState();
        installTopicWindows();
        setNonTopicFormBase(2);
    }
    // The forms go first and their pending deletes are flushed before the state is reset, so no
    // window of this test is still waiting to be destroyed when the state it works on is put back.
    void TearDown() override {
        platform::unloadAllForms();
        platform::flushDeletes();
        resetShellState();
        resetLibraryState();
        resetProcessorState();
        platform::installTestServices();
    }

    // Returns a reference to the global record, so each call reads the value as it stands after
    // the last click. A test that needs the value from before a step must copy it first.
    static ProcessorRecord& cpu() { return ProcessorState; }

    // Takes the route of a real choice: the click on the contents node makes the window current,
    // and the cast then proves that the current form is of the expected type. Opening also sets
    // the processor to the page's starting state, so a second call within a test is a fresh start
    // for the registers and the stack pointer.
    static Instr_3& open(int subTopic) {
        auto& contents = platform::instance<TavimoTreeIndex>();
        contents.TreeView1_NodeClick(contents.node(Instr3FirstPosition + subTopic - 1));
        auto* w = qobject_cast<Instr_3*>(CurrentForm.data());
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Looks the keypad up anew on each call and does not keep it, as it exists only once a value
    // button has loaded it. Callers check for null before they use it.
    static InputForm* pad() { return platform::loadedInstance<InputForm>(); }

    // Rows are 10 units high from 217 down, and 4.5 aims near the middle of a row, before the 1.28
    // scale is applied. Row 1 gives 1.28 * 221.5 = 283.52 and row 8 gives 1.28 * 291.5 = 373.12.
    // Dividing by the units per pixel turns this page position into the widget position a mouse
    // event needs.
    static void clickRow(Instr_3& w, int row) {
        const double x = 200, y = 1.28 * (217 + 10 * (row - 1) + 4.5);
        const QPointF at(x / w.Picture1->unitsPerPixelX(), y / w.Picture1->unitsPerPixelY());
        QMouseEvent press(QEvent::MouseButtonPress, at, w.Picture1->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers at once, without the event loop, so the selection can be read as soon
        // as clickRow returns.
        QApplication::sendEvent(w.Picture1, &press);
        // The held buttons are given as they stand after the event, so the release names the left
        // button as its cause but reports none still down.
        QMouseEvent release(QEvent::MouseButtonRelease, at, w.Picture1->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.Picture1, &release);
    }
    // Loads the keypad through the value button, types the text one key at a time and confirms
    // with OK. A failed ASSERT leaves only this helper, not the test that called it.
    static void enter(Instr_3& w, int index, const QString& text) {
        w.SelectButton(index).click();
        ASSERT_NE(pad(), nullptr);
        for (QChar c : text) {
            // The character code doubles as the key code. That holds for digits and capital
            // letters, where Qt's key values equal the character codes, so the hex text must be
            // written in capitals: "FA", not "fa".
            QKeyEvent key(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(pad()->InputValue, &key);
        }
        pad()->OK->click();
    }
    static bool drawn(Instr_3& w, const char* text) {
        return testing_support::findText(*w.Picture1, QString::fromLatin1(text)) != nullptr;
    }
    // Memory cells are read as hex text, so expected contents are strings such as "AB" and not
    // numbers.
    static QString cell(long address) { return cpu().ProcessorMemory.cell(address); }
};

// ---- Each page as the contents tree opens it --------------------------------------

struct Instr3PageCase {
    // Passed to open() and also used as the test's name, so it may not repeat within the table.
    int sub;
    const char* title;
    const char* trigger0;
    const char* trigger1;  // nullptr: hidden
    const char* example;   // nullptr: blank strip
    // The count matters as much as the texts: with one entry, button 0 must show it and buttons 1
    // and 2 must be hidden. An empty list expects all three hidden.
    std::vector<const char*> buttons;
    // The theory texts are filled from the first without gaps: 3 means that texts 1 to 3 hold
    // something and text 4 is empty.
    int noteParagraphs;
};

class Instr3Page : public Instr3Test, public ::testing::WithParamInterface<Instr3PageCase> {};

TEST_P(Instr3Page, OpensWithCaptionsButtonsExampleAndNotes) {
    const Instr3PageCase& c = GetParam();
    Instr_3& w = open(c.sub);
    const QString caption = QStringLiteral("INSTRUCTION SET 3:   ") + QString::fromLatin1(c.title);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(w.Trigger(0).text(), QString::fromLatin1(c.trigger0));
    // isHidden() tells whether the button itself was hidden. isVisible() would also be false when
    // only the parent window is not on screen, and the check would then depend on how the test is
    // run.
    EXPECT_EQ(!w.Trigger(1).isHidden(), c.trigger1 != nullptr);
    if (c.trigger1) { EXPECT_EQ(w.Trigger(1).text(), QString::fromLatin1(c.trigger1)); }
    for (int i = 0; i < 3; ++i) {
        const bool shown = i < static_cast<int>(c.buttons.size());
        EXPECT_EQ(!w.SelectButton(i).isHidden(), shown) << i;
        // The caption is looked up only for a button the case lists, which keeps the index inside
        // the vector.
        if (shown) { EXPECT_EQ(w.SelectButton(i).text(), QString::fromLatin1(c.buttons[i])) << i; }
    }
    // The strip is the last text drawn: it covers the card's own example.
    QString last;
    // Items are kept in drawing order, so overwriting the variable on each text leaves the one
    // drawn last.
    for (const platform::DrawItem& item : w.Picture1->drawn())
        if (item.kind == platform::DrawItem::Kind::Text) last = item.text;
    // The expected text is trimmed because a table entry may end in a blank, as the one for BRK
    // does, while the drawn text is compared as it is.
    if (c.example) EXPECT_EQ(last, QString::fromLatin1(c.example).trimmed());
    else EXPECT_NE(last, "addr(0504h) = 56h : LDA = C2h : addr(1234h).");
    EXPECT_EQ(w.Picture1->toolTip(), "Click mouse over instruction Op-Code.");
    // These starting values are what the execution cases build on: row 1 is selected without a
    // click, A holds 05 and the counter is 0, so a lone one-byte instruction ends with the counter
    // at 1.
    EXPECT_EQ(cpu().AddressingMode, 1);
    EXPECT_EQ(cpu().RegisterA, "05");
    EXPECT_EQ(cpu().ProgramCounter, 0);
    EXPECT_EQ(DrawXOffset, 30);

    // The notes are read from global texts that this call fills, so it has to come before they are
    // copied.
    w.TheoryButton();
    const QString notes[] = {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(!notes[i].isEmpty(), i < c.noteParagraphs) << i;
}

// One entry for each page from 0 to 12. A new page needs an unused sub number, since the name
// generator uses nothing else and test names must be unique.
INSTANTIATE_TEST_SUITE_P(
    All, Instr3Page,
    ::testing::Values(
        Instr3PageCase{0, "Branching.", "BCC", "Reset Carry", "addr 1234h : displacement = #06h or #FAh",
                       {"addr.", "Displacement."}, 4},
        Instr3PageCase{1, "Clear Flags.", "CLC", "Reset Carry", nullptr, {}, 3},
        Instr3PageCase{2, "BRK Break.", "BRK", "Reset Break", "Program counter = 1234h ", {"Prog Counter"}, 3},
        Instr3PageCase{3, "DEX Decrement X Register.", "DEX", nullptr, "LDX #7Ah", {"LDX ??h"}, 2},
        Instr3PageCase{4, "INX Increment X Register.", "INX", nullptr, "LDX #55h", {"LDX ??h"}, 2},
        Instr3PageCase{5, "DEY Decrement Y Register.", "DEY", nullptr, "LDY #CBh", {"LDY ??h"}, 2},
        Instr3PageCase{6, "INY Increment Y Register.", "INY", nullptr, "LDY #DCh", {"LDY ??h"}, 1},
        Instr3PageCase{7, "RTI Return from Interrupt.", "RTI", nullptr, "Program Counter =1234h",
                       {"Prog Counter"}, 3},
        Instr3PageCase{8, "Push Register Contents.", "PHA", nullptr, "LDA #ABh", {"LDA #data."}, 3},
        Instr3PageCase{9, "Pull Register Contents.", "PLA", nullptr, "LDA #00h", {"LDA #data."}, 3},
        Instr3PageCase{10, "RTS Return from Subroutine.", "RTS", nullptr, "Return location in RAM 034Ah",
                       {"Return ?"}, 2},
        Instr3PageCase{11, "Set Status Register Flags.", "SEC", "Reset Carry", nullptr, {}, 1},
        Instr3PageCase{12, "Transfer between Registers.", "TAX", nullptr, "LDA #22h : LDX #8Ch : LDY #34h",
                       {"LDA #data.", "LDX #data.", "LDY #data."}, 3}),
    [](const auto& info) { return std::to_string(info.param.sub); });

// The page opens with row 1 described. After the click the selected row number is found in
// AddressingMode, 8 for BVS, and both buttons follow it: the first runs the instruction and the
// second now acts on the overflow flag.
TEST_F(Instr3Test, TheGroupCardShowsEveryRowAndTheSelectedDescription) {
    Instr_3& w = open(0);
    for (const char* t : {"BCC", "BVS", "90", "70", "Relative.", "disp.", "BCC. Branch if carry clear."})
        EXPECT_TRUE(drawn(w, t)) << t;
    clickRow(w, 8);
    EXPECT_EQ(cpu().AddressingMode, 8);
    EXPECT_EQ(w.Trigger(0).text(), "BVS");
    EXPECT_EQ(w.Trigger(1).text(), "Reset Overflow");
    EXPECT_TRUE(drawn(w, "BVS. Branch if overflow set."));
}

// A click on a row the group card leaves empty selects the next row that
// holds an instruction (from the last round to the first), as the other
// cards do: the button, the description and the press are that row's.
struct EmptyRowCase {
    int sub;
    int clicked;
    // Differs from the clicked row: with row 5 clicked on the push page, the search finds nothing
    // further down, starts again at the top and stops at row 1.
    int selected;
    const char* mnemonic;
    const char* description;
};

class GroupCardEmptyRow : public Instr3Test, public ::testing::WithParamInterface<EmptyRowCase> {};

TEST_P(GroupCardEmptyRow, SelectsTheNextRowWithAnInstruction) {
    const EmptyRowCase& c = GetParam();
    Instr_3& w = open(c.sub);
    clickRow(w, c.clicked);
    EXPECT_EQ(cpu().AddressingMode, c.selected);
    EXPECT_EQ(w.Trigger(0).text(), c.mnemonic);
    EXPECT_TRUE(drawn(w, c.description)) << c.description;
    // Taken after the row click and before the press, so the comparison measures the instruction
    // alone. No value is entered, so no load comes first and the counter moves by 1.
    const long counter = cpu().ProgramCounter;
    const long stack = cpu().StackPointer;
    w.Trigger(0).click();
    EXPECT_EQ(cpu().ProgramCounter, (counter + 1) & 0xFFFF) << "one implied instruction ran";
    if (c.sub == 8) {
        // The stack pointer is a full address that must stay between 100h and 1FFh, so only its
        // low byte counts down: 1FCh becomes 1FBh, and 100h would become 1FFh.
        EXPECT_EQ(cpu().StackPointer, 0x100 | ((stack - 1) & 0xFF)) << "PHA pushed";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, GroupCardEmptyRow,
                         ::testing::Values(EmptyRowCase{1, 5, 1, "CLC", "CLC. Clear carry flag."},
                                           EmptyRowCase{8, 5, 1, "PHA", "PHA. Push accumulator to stack."},
                                           EmptyRowCase{9, 3, 1, "PLA", "PLA. Pull accumulator from stack."},
                                           EmptyRowCase{11, 4, 1, "SEC", "SEC. Set Carry."},
                                           EmptyRowCase{12, 8, 1, "TAX", "TAX. Accumulator content to X"}),
                         [](const auto& info) {
                             // Gives names such as "1_row_5". Only letters, digits and underscores
                             // may be used, and the page number alone would not be unique if a
                             // page had a second case.
                             return std::to_string(info.param.sub) + "_row_" + std::to_string(info.param.clicked);
                         });

// With a single instruction on the card, a click five rows below it must still leave row 1
// selected, with its mode and op-code drawn.
TEST_F(Instr3Test, ASingleInstructionCardSelectsItsOnlyRow) {
    Instr_3& w = open(3);
    clickRow(w, 6);
    EXPECT_EQ(cpu().AddressingMode, 1);
    EXPECT_TRUE(drawn(w, "Implied."));
    EXPECT_TRUE(drawn(w, "CA"));
}

// Drawing must only read the state. The caption checked at the end shows that the selection of row
// 2 also outlives the redraws.
TEST_F(Instr3Test, RedrawingAPageChangesNoFlag) {
    Instr_3& w = open(1);
    clickRow(w, 2);  // CLD
    EXPECT_EQ(flagsOf(cpu()), "00000000");
    w.results();
    w.results();
    EXPECT_EQ(flagsOf(cpu()), "00000000");
    EXPECT_EQ(w.Trigger(1).text(), "Reset Decimal");
}

// ---- Execution against the 6502 ------------------------------------------------------

struct Instr3ExecCase {
    // Becomes the test's name, so it takes only letters, digits and underscores and may not
    // repeat.
    const char* name;
    int sub;
    int row;
    int flagClicks;                                  // clicks of Trigger(1) first
    // Typed in the order given. An index names a value button: on the transfer page 0 loads A, 1
    // loads X and 2 loads Y, while on the branch page 0 is the address and 1 the displacement.
    std::vector<std::pair<int, const char*>> entries;  // value button, keypad text
    const char* a;
    const char* x;
    const char* y;
    // The counter after the run. A taken branch adds the signed displacement to the address past
    // the instruction: FAh is -6, so 1236h becomes 1230h, and 86h is 134 - 256 = -122, which gives
    // 11BCh. A branch not taken stays at 1236h.
    long pc;
    // The stack pointer after the run, as a full address. From 1FCh one push ends at 1FBh and one
    // pull at 1FDh; the three pushes of BRK end at 1F9h and the three pulls of RTI at 1FFh.
    long sp;
    const char* flags;  // N V - B D I Z C
    // Cells to check after the run. A push writes at the pointer and then lowers it, so BRK leaves
    // the high byte 12 at 1FCh, the low byte 36 at 1FBh and the status at 1FAh. RTS adds one to
    // what it pulls, so an entered 034Ah is stored as 0349h.
    std::vector<std::pair<long, const char*>> cells;
};

class Instr3Exec : public Instr3Test, public ::testing::WithParamInterface<Instr3ExecCase> {};

// The row is selected first because the flag button works on the flag of the selected row. Flags
// and values are then set up, and only the last click runs the instruction. Registers a case does
// not touch are compared too, so a stray change shows up.
TEST_P(Instr3Exec, MatchesTheProcessor) {
    const Instr3ExecCase& c = GetParam();
    Instr_3& w = open(c.sub);
    // Row 1 is already selected when the page opens, so its cases also cover running an
    // instruction without a click on the card.
    if (c.row != 1) clickRow(w, c.row);
    for (int i = 0; i < c.flagClicks; ++i) w.Trigger(1).click();
    for (const auto& [index, text] : c.entries) enter(w, index, QString::fromLatin1(text));
    w.Trigger(0).click();
    EXPECT_EQ(cpu().RegisterA, c.a);
    EXPECT_EQ(cpu().RegisterX, c.x);
    EXPECT_EQ(cpu().RegisterY, c.y);
    EXPECT_EQ(cpu().ProgramCounter, c.pc);
    EXPECT_EQ(cpu().StackPointer, c.sp);
    EXPECT_EQ(flagsOf(cpu()), c.flags);
    for (const auto& [address, text] : c.cells) EXPECT_EQ(cell(address), text) << address;
}

// Registers that a case leaves alone keep A = 05, X = 04 and Y = 04. A load made through the
// keypad sets Z and N itself: in the TXS case the Z flag comes from loading 00 into X, and TXS
// must leave it standing. TSX copies only the low byte of the pointer, so 1FCh gives X = FC and
// sets N.
INSTANTIATE_TEST_SUITE_P(
    All, Instr3Exec,
    ::testing::Values(
        // Branches: the instruction at 1234h, the counter past it at 1236h.
        Instr3ExecCase{"BCC_taken_forward", 0, 1, 0, {{0, "1234"}, {1, "06"}}, "05", "04", "04", 0x123C, 0x1FC,
                       "00000000", {}},
        Instr3ExecCase{"BCC_not_taken_when_carry_set", 0, 1, 1, {{0, "1234"}, {1, "06"}}, "05", "04", "04", 0x1236,
                       0x1FC, "00000001", {}},
        Instr3ExecCase{"BCS_back_six_with_FA", 0, 2, 1, {{0, "1234"}, {1, "FA"}}, "05", "04", "04", 0x1230, 0x1FC,
                       "00000001", {}},
        Instr3ExecCase{"BNE_86h_is_minus_122", 0, 5, 0, {{0, "1234"}, {1, "86"}}, "05", "04", "04", 0x1236 - 122,
                       0x1FC, "00000000", {}},
        Instr3ExecCase{"BEQ_not_taken_zero_clear", 0, 3, 0, {{0, "1234"}, {1, "06"}}, "05", "04", "04", 0x1236,
                       0x1FC, "00000000", {}},
        Instr3ExecCase{"BMI_taken_sign_set", 0, 4, 1, {{0, "0100"}, {1, "10"}}, "05", "04", "04", 0x0112, 0x1FC,
                       "10000000", {}},
        Instr3ExecCase{"BVS_taken_overflow_set", 0, 8, 1, {{0, "0100"}, {1, "02"}}, "05", "04", "04", 0x0104,
                       0x1FC, "01000000", {}},
        // Flags.
        Instr3ExecCase{"CLC_after_manual_set", 1, 1, 1, {}, "05", "04", "04", 1, 0x1FC, "00000000", {}},
        Instr3ExecCase{"CLD", 1, 2, 1, {}, "05", "04", "04", 1, 0x1FC, "00000000", {}},
        Instr3ExecCase{"CLV", 1, 4, 1, {}, "05", "04", "04", 1, 0x1FC, "00000000", {}},
        Instr3ExecCase{"SEC", 11, 1, 0, {}, "05", "04", "04", 1, 0x1FC, "00000001", {}},
        Instr3ExecCase{"SED", 11, 2, 0, {}, "05", "04", "04", 1, 0x1FC, "00001000", {}},
        Instr3ExecCase{"SEI", 11, 3, 0, {}, "05", "04", "04", 1, 0x1FC, "00000100", {}},
        // BRK: return address + 2 and status with B pushed, I set, the vector taken.
        Instr3ExecCase{"BRK", 2, 1, 0, {{0, "1234"}}, "05", "04", "04", 0x1F40, 0x1F9, "00010100",
                       {{0x1FC, "12"}, {0x1FB, "36"}, {0x1FA, "30"}}},
        // Increments and decrements wrap within a byte; Z and N follow. The
        // preload is a two-byte load before the one-byte instruction.
        Instr3ExecCase{"DEX_to_zero", 3, 1, 0, {{0, "01"}}, "05", "00", "04", 3, 0x1FC, "00000010", {}},
        Instr3ExecCase{"DEX_wraps", 3, 1, 0, {{0, "00"}}, "05", "FF", "04", 3, 0x1FC, "10000000", {}},
        Instr3ExecCase{"INX_wraps", 4, 1, 0, {{0, "FF"}}, "05", "00", "04", 3, 0x1FC, "00000010", {}},
        Instr3ExecCase{"DEY", 5, 1, 0, {{0, "CB"}}, "05", "04", "CA", 3, 0x1FC, "10000000", {}},
        Instr3ExecCase{"INY", 6, 1, 0, {{0, "7F"}}, "05", "04", "80", 3, 0x1FC, "10000000", {}},
        // RTI pulls the frame: status 86h, then 03EAh.
        Instr3ExecCase{"RTI", 7, 1, 0, {{0, "1234"}}, "05", "04", "04", 0x03EA, 0x1FF, "10000110", {}},
        Instr3ExecCase{"PHA", 8, 1, 0, {{0, "AB"}}, "AB", "04", "04", 3, 0x1FB, "10000000", {{0x1FC, "AB"}}},
        Instr3ExecCase{"PHP_sets_bits_5_and_4", 8, 2, 0, {}, "05", "04", "04", 1, 0x1FB, "00000000",
                       {{0x1FC, "30"}}},
        Instr3ExecCase{"PLA_reads_the_frame_status", 9, 1, 0, {}, "86", "04", "04", 1, 0x1FD, "10000000", {}},
        Instr3ExecCase{"PLP", 9, 2, 0, {}, "05", "04", "04", 1, 0x1FD, "10000110", {}},
        Instr3ExecCase{"RTS_returns_to_entered_location", 10, 1, 0, {{0, "034A"}}, "05", "04", "04", 0x034A,
                       0x1FF, "00000000", {{0x1FF, "03"}, {0x1FE, "49"}}},
        Instr3ExecCase{"TAX", 12, 1, 0, {{0, "80"}}, "80", "80", "04", 3, 0x1FC, "10000000", {}},
        Instr3ExecCase{"TAY_zero", 12, 2, 0, {{0, "00"}}, "00", "04", "00", 3, 0x1FC, "00000010", {}},
        Instr3ExecCase{"TSX", 12, 3, 0, {}, "05", "FC", "04", 1, 0x1FC, "10000000", {}},
        Instr3ExecCase{"TXA", 12, 4, 0, {{1, "22"}}, "22", "22", "04", 3, 0x1FC, "00000000", {}},
        Instr3ExecCase{"TXS_changes_no_flag", 12, 5, 0, {{1, "00"}}, "05", "00", "04", 3, 0x100, "00000010", {}},
        Instr3ExecCase{"TYA", 12, 6, 0, {{2, "8C"}}, "8C", "04", "8C", 3, 0x1FC, "10000000", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The branch instruction is placed in memory: an address past its last cell
// is refused like every address of the cards, and changes nothing.
TEST_F(Instr3Test, ABranchAddressPastMemoryIsRefused) {
    Instr_3& w = open(0);
    enter(w, 0, "1234");
    // Shows that a valid address raises no message, so the one counted later belongs to the
    // refused entry.
    ASSERT_TRUE(platform::msgBoxLog().empty());
    // The values a refused entry must leave in place, copied now because cpu() reads the live
    // record.
    const long address = cpu().EffectiveAddress, counter = cpu().ProgramCounter;
    ASSERT_EQ(address, 0x1234);
    // 2711h is the first address past the last cell, 2710h, and FFFFh is the largest that four
    // digits can give.
    for (const char* refused : {"3000", "2711", "FFFF"}) {
        SCOPED_TRACE(refused);
        // Emptied for each address, or the count of one message would fail from the second round
        // on.
        platform::clearMsgBoxLog();
        enter(w, 0, QString::fromLatin1(refused));
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        EXPECT_EQ(platform::msgBoxLog()[0].title, "Memory out of range.");
        EXPECT_EQ(cpu().EffectiveAddress, address);
        EXPECT_EQ(cpu().ProgramCounter, counter);
        // The label must go on showing the last accepted address, in step with the unchanged
        // state.
        EXPECT_EQ(w.InputLabel(0).text(), "1234h");
    }
    // The last cell is memory.
    platform::clearMsgBoxLog();
    // The other side of the limit: 2710h is accepted, and the counter then stands two past it at
    // 2712h, beyond the last cell.
    enter(w, 0, "2710");
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(cpu().EffectiveAddress, 0x2710);
    EXPECT_EQ(cpu().ProgramCounter, 0x2712);
}

// Runs BRK from the state the page opens with. While the break flag is set the counter cannot be
// entered, and clearing the flag with the second button has to give the value button back.
TEST_F(Instr3Test, BrkDisablesTheCounterUntilTheBreakIsReset) {
    Instr_3& w = open(2);
    w.Trigger(0).click();
    EXPECT_FALSE(w.SelectButton(0).isEnabled());
    EXPECT_EQ(cpu().BreakFlag, 1);
    EXPECT_TRUE(drawn(w, "Interrupt Addr."));
    w.Trigger(1).click();
    EXPECT_EQ(cpu().BreakFlag, 0);
    EXPECT_TRUE(w.SelectButton(0).isEnabled());
}

// Row 3 is BEQ, so the button works on the zero flag. Despite its "Reset" caption it sets a clear
// flag as well as clearing a set one, and comparing all eight digits shows that no other flag
// moved.
TEST_F(Instr3Test, TheFlagButtonTogglesTheSelectedFlagOnly) {
    Instr_3& w = open(0);
    clickRow(w, 3);
    w.Trigger(1).click();
    EXPECT_EQ(flagsOf(cpu()), "00000010");
    w.Trigger(1).click();
    EXPECT_EQ(flagsOf(cpu()), "00000000");
}

TEST_F(Instr3Test, KeypadWidthsFollowThePage) {
    struct Case {
        int sub;
        int index;
        int digits;
    };
    // Addresses, counters and return locations take four digits; displacements and register data
    // take two.
    const Case cases[] = {{0, 0, 4}, {0, 1, 2}, {2, 0, 4}, {3, 0, 2}, {7, 0, 4}, {8, 0, 2}, {9, 0, 2},
                          {10, 0, 4}, {12, 2, 2}};
    for (const Case& c : cases) {
        Instr_3& w = open(c.sub);
        w.SelectButton(c.index).click();
        ASSERT_NE(pad(), nullptr);
        // HexDigits is shared by all pages and set when a value button is clicked, so it is read
        // while this keypad is still open.
        EXPECT_EQ(HexDigits, c.digits) << c.sub << " " << c.index;
        EXPECT_EQ(pad()->Heading->text(), "HEX.");
        // Leaves the keypad without entering a value, so nothing is carried into the next page
        // opened by the loop.
        pad()->Cancel->click();
    }
}

// A page chosen keeps the cells below the stack pointer as written, but
// starts from the interrupt frame: its first pull reads the frame's status.
TEST_F(Instr3Test, ChoosingAPageKeepsMemoryWrittenEarlierButStartsFromTheFrame) {
    Instr_3& w = open(8);
    enter(w, 0, "AB");
    w.Trigger(0).click();
    ASSERT_EQ(cell(0x1FC), "AB");
    ASSERT_EQ(cpu().StackPointer, 0x1FB);
    // Choosing the page moves the pointer from 1FBh back to 1FCh without a pull, while the AB
    // pushed earlier stays in its cell.
    Instr_3& pull = open(9);
    EXPECT_EQ(cell(0x1FC), "AB");
    EXPECT_EQ(cpu().StackPointer, 0x1FC);
    EXPECT_EQ(cell(0x1FD), "86");
    // A pull raises the pointer first and then reads, so from 1FCh it takes the 86 at 1FDh and not
    // the AB at 1FCh.
    pull.Trigger(0).click();
    EXPECT_EQ(cpu().RegisterA, "86");
    EXPECT_EQ(cpu().StackPointer, 0x1FD);
}

// ---- The stack and interrupt panels over the memory panel ------------------------

// After a step that shows the stack or the interrupt vector box, the memory
// panel under them shows whole rows: no address or content is left half
// hidden by a panel's edges, nor shows beside the interrupt vector box the
// row that box stands over. Likewise after a redraw.
struct StackStep {
    const char* name;
    int sub;
    int row;  // card row clicked first; 0: none
    const char* entry;  // typed on value button 0; nullptr: none
    // False where entering the value is itself the step to check, as in RtsEntry, which draws the
    // stack before anything is run.
    bool execute;
    // The panel the step draws over the memory panel, by its title.
    const char* panel = "Microprocessor";
};

// Google Test finds this by argument lookup and prints the name in its messages. Without it the
// struct would be shown as raw bytes.
void PrintTo(const StackStep& s, std::ostream* os) { *os << s.name; }

class StackOverMemory : public Instr3Test, public ::testing::WithParamInterface<StackStep> {
protected:
    // The texts drawn before the last panel of a title that its box cuts
    // and no later fill covers whole.
    static std::string cutRows(const platform::PictureBox& box, const QString& title) {
        // The items stand in drawing order, so a higher index means drawn later and possibly on
        // top. The whole check rests on this.
        const std::vector<platform::DrawItem>& drawn = box.drawn();
        // The size of the list stands for "not found". The loop does not stop at the first match,
        // so after several redraws it is the latest panel that is examined.
        std::size_t heading = drawn.size();
        for (std::size_t i = 0; i < drawn.size(); ++i)
            if (drawn[i].kind == platform::DrawItem::Kind::Text && drawn[i].text == title) heading = i;
        if (heading == drawn.size()) return "no panel " + title.toStdString() + " drawn";
        // The panel's box is taken to be the last filled box before its heading. This holds as
        // long as a panel fills its background before writing its title and fills no other box in
        // between.
        std::optional<QRectF> panel;
        for (std::size_t i = 0; i < heading; ++i)
            if (drawn[i].kind == platform::DrawItem::Kind::FilledBox ||
                (drawn[i].kind == platform::DrawItem::Kind::Box && drawn[i].filled))
                panel = QRectF(drawn[i].p1, drawn[i].p2).normalized();
        // Callers expect an empty string, so this text fails the test and a panel that cannot be
        // found does not pass unnoticed.
        if (!panel) return "no panel box";
        QString cut;
        for (std::size_t i = 0; i < heading; ++i) {
            const platform::DrawItem& t = drawn[i];
            if (t.kind != platform::DrawItem::Kind::Text || t.text.trimmed().isEmpty()) continue;
            const QRectF r = inkOf(box, t);
            // A text wholly to the left or right of the panel cannot be cut by its top or bottom
            // edge.
            if (r.right() < panel->left() || r.left() > panel->right()) continue;
            // Hidden whole or wholly above or below is fine; what remains crosses an edge. With a
            // panel from 100 to 200, a text from 105 to 115 within its sides is hidden, one from
            // 90 to 100 only touches it, and one from 95 to 105 is cut.
            const bool under = panel->contains(r);
            const bool clear = r.bottom() <= panel->top() || r.top() >= panel->bottom();
            if (under || clear) continue;
            // A cut text may still be wiped by other fills, so every fill after it counts, even
            // those drawn after the heading. Only CopyPen fills qualify, as other draw modes can
            // mix with what is beneath and leave it readable.
            std::vector<QRectF> later;
            for (std::size_t j = i + 1; j < drawn.size(); ++j)
                if (drawn[j].drawMode == platform::PictureBox::CopyPen &&
                    (drawn[j].kind == platform::DrawItem::Kind::FilledBox ||
                     (drawn[j].kind == platform::DrawItem::Kind::Box && drawn[j].filled)))
                    later.push_back(QRectF(drawn[j].p1, drawn[j].p2).normalized());
            // Only a result of 2 is accepted as covered whole. For any other the text and both
            // rectangles are written out, so a failure shows which edge is at fault.
            if (coverOf(r, later) != 2)
                cut += QStringLiteral("\"%1\" at (%2, %3)-(%4, %5) cut by the panel (%6, %7)-(%8, %9)\n")
                                  .arg(t.text)
                                  .arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom())
                                  .arg(panel->left()).arg(panel->top()).arg(panel->right()).arg(panel->bottom());
        }
        return cut.toStdString();
    }
};

// Carries out the step as far as the case asks and checks the picture twice, as the step drew it
// and as results() draws it again from the state, since the panels may come out right in one and
// not in the other.
TEST_P(StackOverMemory, NoMemoryRowIsLeftHalfHidden) {
    const StackStep& c = GetParam();
    Instr_3& w = open(c.sub);
    if (c.row) clickRow(w, c.row);
    if (c.entry) enter(w, 0, QString::fromLatin1(c.entry));
    if (c.execute) w.Trigger(0).click();
    const QString panel = QString::fromLatin1(c.panel);
    EXPECT_EQ(cutRows(*w.Picture1, panel), "");
    w.results();
    EXPECT_EQ(cutRows(*w.Picture1, panel), "") << "after a redraw";
    // The memory panel's last row, which the interrupt vector box stands
    // over, shows nowhere beside it.
    if (panel == u"Interrupt Addr.") {
        // Two points at the same height, tried separately so that a failure names the one where
        // text was found.
        for (const int x : {520, 570}) {
            std::vector<LinePlace> place{placeAt(pagePoint(x, 281))};
            // readPlaces puts what it finds into the place it is given, so a new place is made for
            // each point.
            readPlaces(*w.Picture1, place);
            EXPECT_TRUE(place[0].text.isEmpty()) << "\"" << place[0].text.toStdString() << "\" at " << x;
        }
    }
}

// Several steps appear twice because they draw both panels while cutRows looks at one title per
// call. RtsLargestEntry uses the last memory cell, and the cases named for an empty row click row
// 5, where the group card has no instruction.
INSTANTIATE_TEST_SUITE_P(Instr3, StackOverMemory,
                         ::testing::Values(StackStep{"RtsEntry", 10, 0, "034A", false},
                                           StackStep{"RtsLargestEntry", 10, 0, "2710", false},
                                           StackStep{"Rts", 10, 0, "034A", true}, StackStep{"Brk", 2, 0, nullptr, true},
                                           StackStep{"Rti", 7, 0, nullptr, true}, StackStep{"Pha", 8, 1, nullptr, true},
                                           StackStep{"Php", 8, 2, nullptr, true}, StackStep{"Pla", 9, 1, nullptr, true},
                                           StackStep{"Txs", 12, 5, nullptr, true},
                                           StackStep{"PhaBesideVector", 8, 1, nullptr, true, "Interrupt Addr."},
                                           StackStep{"PhpBesideVector", 8, 2, nullptr, true, "Interrupt Addr."},
                                           StackStep{"EmptyPushRowBesideVector", 8, 5, nullptr, true, "Interrupt Addr."},
                                           StackStep{"PlaBesideVector", 9, 1, nullptr, true, "Interrupt Addr."},
                                           StackStep{"PlpBesideVector", 9, 2, nullptr, true, "Interrupt Addr."},
                                           StackStep{"EmptyPullRowBesideVector", 9, 5, nullptr, true, "Interrupt Addr."},
                                           StackStep{"RtiBesideVector", 7, 0, nullptr, true, "Interrupt Addr."},
                                           StackStep{"BrkBesideVector", 2, 0, nullptr, true, "Interrupt Addr."}),
                         [](const ::testing::TestParamInfo<StackStep>& info) { return std::string(info.param.name); });

}  // namespace
