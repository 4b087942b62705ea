// The memory addressing window, driven from the contents tree, its action
// buttons and the keypad: every combination of the four inputs against the
// decoder tables, and the chip-select address against its binary digits.
#include "instructionsfixture.h"
#include "redrawroutes.h"
#include "tests/common/testsupport.h"

#include "library/shared.h"
#include "shell/theory.h"
#include "shell/valueentry.h"
#include "topics/microhardware/memoryaddressing.h"

#include <algorithm>
#include <ostream>
#include <random>

using namespace tavimo;

namespace memoryaddressing_test {

// openSub adds the page number to this position, so the tree must hold the two pages side by side:
// 199 + 0 opens the memory cell page and 199 + 1 the chip select page.
constexpr int CellPosition = 199;
constexpr int ChipSelectPosition = 200;
// Page points become picture points as x + Offset and y * YScale. Page y 278 gives 355.84: texts
// are matched against the rounded 356, filled boxes and arrowheads against the unrounded value.
// YScale has to equal the DrawYScale the window leaves behind, or every lookup by page point
// misses.
constexpr int Offset = MemoryAddressing::PageXOffset;
constexpr float YScale = 1.28f;

// The helpers read the levels from what was drawn, not from the window's fields, so a test can
// check the fields and the picture against each other.
class MemoryAddressingTest : public instructionstest::InstructionsWindowTest {
protected:
    MemoryAddressing& openSub(int subTopic) { return openWindowAt<MemoryAddressing>(CellPosition + subTopic); }
    // Takes the last text drawn at the point, because a partial redraw adds new items behind the
    // old ones. The result is an empty string when nothing was drawn there, so a text that has
    // moved fails a comparison instead of matching by accident.
    static QString shown(const MemoryAddressing& w, int x, int y) {
        return shownAt(*w.Picture1, x, y, Offset, YScale);
    }
    static platform::OleColor colourOf(const MemoryAddressing& w, int x, int y) {
        return colourAt(*w.Picture1, x, y, Offset, YScale);
    }
    // Counts every text in the drawn list, also those painted over since. It therefore tells how
    // often a part was drawn, while shown() tells what is visible now.
    static int count(const MemoryAddressing& w, const QString& text) {
        const auto all = texts(*w.Picture1);
        return static_cast<int>(std::count(all.begin(), all.end(), text));
    }
    // The levels the page shows, as "A1 A0 R/W CE | enables (first..fourth) | Write Read".
    static QString levelsShown(const MemoryAddressing& w) {
        // The order follows the meaning, not the place on the page: A1 comes before A0 although
        // its cell lies lower. A cell with no text adds nothing, which shortens the string and
        // makes a comparison with the full pattern fail.
        return shown(w, 535, 278) + shown(w, 535, 216) + shown(w, 555, 157) + shown(w, 555, 188) +
               QStringLiteral(" | ") + shown(w, 25, 212) + shown(w, 135, 212) + shown(w, 245, 212) +
               shown(w, 345, 212) + QStringLiteral(" | ") + decodedLevel(w, QStringLiteral("Write.")) +
               decodedLevel(w, QStringLiteral("Read."));
    }
    // The level cell beside the control decoder's output that bears `name`.
    static QString decodedLevel(const MemoryAddressing& w, const QString& name) {
        // The level is found through the output's label, 17 page units below its cell (164 and
        // 147, 192 and 175), so a swapped pair of labels swaps the result too. The "?" for a name
        // at neither place can't equal a digit.
        if (shown(w, 390, 164) == name) return shown(w, 310, 147);
        if (shown(w, 390, 192) == name) return shown(w, 310, 175);
        return QStringLiteral("?");
    }
};

// ---- Both pages as the contents tree opens them ----------------------------------------------

struct OpenCase {
    const char* name;
    int sub;
    const char* title;
    // Says whether the four action buttons are visible; valueButton says the same for the
    // hexadecimal address button and its label. Each page uses one of the two kinds of input and
    // hides the other.
    bool triggers;
    bool valueButton;
};

class MemoryAddressingOpens : public MemoryAddressingTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(MemoryAddressingOpens, WithItsDefaultsButtonsAndNotes) {
    const OpenCase& c = GetParam();
    MemoryAddressing& w = openSub(c.sub);
    const QString caption = QStringLiteral("MEMORY ADDRESSING:   ") + QString::fromLatin1(c.title);
    EXPECT_EQ(SubTopic[MemoryAddressing::Slot], c.sub);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(w.SSPanel1->Caption(), caption);
    EXPECT_EQ(w.A0Level, 0);
    EXPECT_EQ(w.A1Level, 0);
    EXPECT_EQ(w.ReadWriteLevel, 0);
    EXPECT_EQ(w.ChipEnableLevel, 0);
    EXPECT_EQ(w.HexAddress, QStringLiteral("07B0"));
    // An assertion that ends the test, since the loops below index the buttons 0 to 3.
    ASSERT_EQ(w.TriggerCount(), 4);
    const char* captions[4] = {"A0", "A1", "R/W", "CE"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.Trigger(i).text(), QString::fromLatin1(captions[i]));
        EXPECT_EQ(w.Trigger(i).isHidden(), !c.triggers) << i;
        // Hidden buttons stay enabled as well, so on the chip select page a click made from code
        // still reaches the handler.
        // ChipSelectIgnoresTheActionButtonsAndTheMemoryCellPageTheKeypad depends on this.
        EXPECT_TRUE(w.Trigger(i).isEnabled()) << i;
    }
    // From left to right in the panel: CE, R/W, A1, A0.
    for (int i = 1; i < 4; ++i) EXPECT_GT(w.Trigger(i - 1).x(), w.Trigger(i).x());
    EXPECT_EQ(w.SelectButton(0).isHidden(), !c.valueButton);
    EXPECT_EQ(w.InputLabel(0).isHidden(), !c.valueButton);
    for (int i = 1; i < 3; ++i) EXPECT_TRUE(w.SelectButton(i).isHidden()) << i;
    if (c.valueButton) {
        EXPECT_EQ(w.SelectButton(0).text(), QStringLiteral("HEX Address"));
        EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("07B0h"));
        // The heading and HexDigits are checked while the keypad is open, and the keypad is then
        // cancelled so that it is not in the way of the steps that follow.
        w.SelectButton(0).click();
        ASSERT_NE(pad(), nullptr);
        EXPECT_EQ(pad()->Heading->text(), QStringLiteral("HEX."));
        EXPECT_EQ(HexDigits, 4);
        pad()->Cancel->click();
    }
    EXPECT_EQ(ToolbarMask[MemoryAddressing::Slot], 7);
    // The drawing offset, the scale and the label flag are globals shared beyond this window, so
    // their values are checked once the page is drawn and the keypad is closed again.
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    EXPECT_EQ(SuppressLabelChange, -1);

    w.TheoryButton();
    for (const QString* t : {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4}) EXPECT_FALSE(t->isEmpty());
    ASSERT_TRUE(platform::isLoaded<Theory>());
    EXPECT_EQ(testing_support::loadedWindow<Theory>().Caption(), caption);
}

// The last argument turns the case name into part of the test's name. GoogleTest accepts only
// letters, digits and underscores there, and each name must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Pages, MemoryAddressingOpens,
                         ::testing::Values(OpenCase{"MemoryCell", 0, "Memory Cell Addressing.", true, false},
                                           OpenCase{"ChipSelect", 1, "Chip Select and Addressing.", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The memory-cell page --------------------------------------------------------------------

TEST_F(MemoryAddressingTest, MemoryCellPageDrawsLatchesDecodersAndLabels) {
    MemoryAddressing& w = openSub(0);
    EXPECT_EQ(count(w, QStringLiteral("Enable.")), 4);
    EXPECT_EQ(count(w, QStringLiteral("Read.")), 5);   // four latches and the read gate
    EXPECT_EQ(count(w, QStringLiteral("Write.")), 5);  // four latches and the write gate
    // Each latch names its two control lines as the gates they run to: the
    // left one to the gate at y 190, the right one to the gate at y 160; and
    // the gate fed through the R/W inverter (bubble at 497, 177) writes.
    EXPECT_EQ(shown(w, 390, 192), QStringLiteral("Write."));
    EXPECT_EQ(shown(w, 390, 164), QStringLiteral("Read."));
    // The four values are the left edges of the latches. The line names sit 5 and 41 units further
    // right, so the first latch has them at x 14 and 50. Comparing with the gates' own texts keeps
    // latches and gates in agreement whatever the words are.
    for (int x : {9, 119, 229, 339}) {
        EXPECT_EQ(shown(w, x + 5, 83), shown(w, 390, 192)) << x;
        EXPECT_EQ(shown(w, x + 41, 112), shown(w, 390, 164)) << x;
    }
    for (int x : {9, 119, 229, 339}) EXPECT_EQ(filledBoxesAt(*w.Picture1, x, 80, Offset, YScale, 14), 1) << x;
    EXPECT_EQ(shown(w, 430, 90), QStringLiteral("4 Memory Latches."));
    EXPECT_EQ(shown(w, 190, 42), QStringLiteral("Data Bus."));
    EXPECT_EQ(shown(w, 440, 137), QStringLiteral("Control Decode."));
    EXPECT_EQ(shown(w, 260, 300), QStringLiteral("Address Decode."));
    EXPECT_EQ(shown(w, 550, 225), QStringLiteral("A0"));
    EXPECT_EQ(shown(w, 550, 261), QStringLiteral("A1"));
    const char* rows[4] = {"00", "01", "10", "11"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(shown(w, 405, 208 + 25 * k), QString::fromLatin1(rows[k]));
    // "W" and "CE" carry a bar; "W" follows "R/" on the same line.
    const platform::DrawItem* r = testing_support::findText(*w.Picture1, QStringLiteral("R/"));
    const platform::DrawItem* bar = testing_support::findText(*w.Picture1, QStringLiteral("W"));
    ASSERT_NE(r, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->p1.x(), r->p1.x() + r->textWidth, 1.0);
    EXPECT_DOUBLE_EQ(bar->p1.y(), r->p1.y());
    // Six decode gates, each with a rounded side facing left.
    EXPECT_EQ(testing_support::itemsOf(*w.Picture1, platform::DrawItem::Kind::Arc).size(), 6u);
    // Two dotted frames.
    int dotted = 0;
    // The condition is a bool, so each dotted box adds 1 and any other item adds 0.
    for (const platform::DrawItem& d : w.Picture1->drawn()) dotted += d.kind == platform::DrawItem::Kind::Box && d.style == 2;
    EXPECT_EQ(dotted, 2);
}

// One combination of the inputs: bit 0 A0, bit 1 A1, bit 2 R/W, bit 3 CE.
class MemoryAddressingCombination : public MemoryAddressingTest, public ::testing::WithParamInterface<int> {};

TEST_P(MemoryAddressingCombination, EnablesTheDecodedLatchAndReadsOrWrites) {
    // Inputs 6 is binary 0110, so A1 and R/W are pressed. A1 A0 = 10 enables the second latch, and
    // R/W 1 with CE 0 reads, which gives "1010 | 0100 | 01".
    const int inputs = GetParam();
    const bool a0 = inputs & 1, a1 = inputs & 2, rw = inputs & 4, ce = inputs & 8;
    MemoryAddressing& w = openSub(0);
    // Clicks must add items to the drawn list while the fixed label still occurs once. Growth
    // alone would also fit a whole page drawn on top of the old one, and the single label alone
    // would fit a page cleared and drawn anew. With inputs 0 nothing is clicked, so no growth is
    // expected.
    const size_t drawnBefore = w.Picture1->drawn().size();
    for (int i = 0; i < 4; ++i)
        if (inputs & (1 << i)) w.Trigger(i).click();
    // Only the level cells were drawn again.
    EXPECT_EQ(count(w, QStringLiteral("4 Memory Latches.")), 1);
    if (inputs != 0) { EXPECT_GT(w.Picture1->drawn().size(), drawnBefore); }
    // A level that is on is held as -1, not 1, so it must not be compared with 1 or used as a
    // digit directly.
    EXPECT_EQ(w.A0Level, a0 ? -1 : 0);
    EXPECT_EQ(w.A1Level, a1 ? -1 : 0);
    EXPECT_EQ(w.ReadWriteLevel, rw ? -1 : 0);
    EXPECT_EQ(w.ChipEnableLevel, ce ? -1 : 0);
    // Address decoder: 00 enables the fourth latch, 01 the third, 10 the second, 11 the first.
    const int latch = (!a1 && !a0) ? 4 : (!a1 && a0) ? 3 : (a1 && !a0) ? 2 : 1;
    // The leftmost character stands for the first latch, so address 00, which enables the fourth,
    // gives "0001".
    QString enables = QStringLiteral("0000");
    enables[latch - 1] = u'1';
    // Control decoder, R/W with its bar over the W and CE active low: Read
    // with R/W 1 and CE 0, Write with R/W 0 and CE 0, neither with CE 1.
    const bool read = rw && !ce;
    const bool write = !rw && !ce;
    auto digit = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    EXPECT_EQ(levelsShown(w), digit(a1) + digit(a0) + digit(rw) + digit(ce) + QStringLiteral(" | ") + enables +
                                  QStringLiteral(" | ") + digit(write) + digit(read));
    // These are the x positions levelsShown reads. The spacing is uneven: the fourth cell lies 100
    // units after the third, the others 110 apart. The enabled latch is drawn in colour code 2
    // (green) and the rest in 8 (grey).
    const int cellX[4] = {25, 135, 245, 345};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(colourOf(w, cellX[k], 212), colour(k + 1 == latch ? 2 : 8)) << k;
    // Asks the decoder function directly, with levels in their 0 or -1 form, so that the table is
    // tested apart from the drawing. It returns 1 to 4, not an index from 0.
    EXPECT_EQ(MemoryAddressing::EnabledLatch(w.A0Level, w.A1Level), latch);
}

// Range leaves out its upper end, so the inputs run from 0 to 15. Inputs 6 is named
// A1_1_A0_0_RW_1_CE_0.
INSTANTIATE_TEST_SUITE_P(AllSixteen, MemoryAddressingCombination, ::testing::Range(0, 16), [](const auto& info) {
    const int i = info.param;
    return "A1_" + std::to_string((i >> 1) & 1) + "_A0_" + std::to_string(i & 1) + "_RW_" +
           std::to_string((i >> 2) & 1) + "_CE_" + std::to_string((i >> 3) & 1);
});

TEST_F(MemoryAddressingTest, AFreshPageReadsTheFourthLatchAndEachButtonTogglesBack) {
    MemoryAddressing& w = openSub(0);
    // All inputs at 0 is not an idle state: address 00 enables the fourth latch, and R/W 0 with CE
    // 0 turns the Write output on.
    EXPECT_EQ(levelsShown(w), QStringLiteral("0000 | 0001 | 10"));
    w.Trigger(3).click();  // CE
    // CE at 1 switches both Read and Write off but leaves the latch enable alone, because the
    // address decoder looks at A0 and A1 only.
    EXPECT_EQ(levelsShown(w), QStringLiteral("0001 | 0001 | 00"));
    w.Trigger(3).click();
    // The clicks add up over the whole test, so CE has to be pressed back to 0 before R/W can show
    // its effect.
    w.Trigger(2).click();  // R/W with CE 0
    EXPECT_EQ(levelsShown(w), QStringLiteral("0010 | 0001 | 01"));
    w.Trigger(2).click();
    w.Trigger(0).click();  // A0: the third latch
    EXPECT_EQ(levelsShown(w), QStringLiteral("0100 | 0010 | 10"));
    w.Trigger(1).click();  // and A1: the first
    EXPECT_EQ(levelsShown(w), QStringLiteral("1100 | 1000 | 10"));
}

// ---- Redraws draw the levels as they stand ------------------------------------------------------

using redrawtest::Route;

struct LevelsCase {
    const char* name;
    // The value 10 is binary 1010, which presses Trigger(1) and Trigger(3), that is A1 and CE.
    int presses;  // bit i: Trigger(i) pressed
};

class MemoryAddressingRedraw : public MemoryAddressingTest,
                               public ::testing::WithParamInterface<std::tuple<LevelsCase, Route>> {};

TEST_P(MemoryAddressingRedraw, KeepsEveryLevelTheStudentSet) {
    const auto& [c, route] = GetParam();
    MemoryAddressing& w = openSub(0);
    for (int i = 0; i < 4; ++i)
        if (c.presses & (1 << i)) w.Trigger(i).click();
    const QString levels = levelsShown(w);
    // The lambda gives the four stored levels as one string for the route helper to compare. The
    // picture is compared separately afterwards, since the fields could survive while the cells
    // were drawn with default values.
    redrawtest::expectRedrawKeepsState(route, w, [&] {
        return QStringLiteral("%1 %2 %3 %4").arg(w.A0Level).arg(w.A1Level).arg(w.ReadWriteLevel).arg(w.ChipEnableLevel);
    });
    EXPECT_EQ(levelsShown(w), levels);
    // One label after the redraw means that the earlier drawing was dropped and not drawn over.
    EXPECT_EQ(count(w, QStringLiteral("4 Memory Latches.")), 1);
}

// Combine pairs each of the five level settings with every route, so a new route is covered
// without further cases here.
INSTANTIATE_TEST_SUITE_P(Levels, MemoryAddressingRedraw,
                         ::testing::Combine(::testing::Values(LevelsCase{"AsOpened", 0}, LevelsCase{"ReadWrite", 4},
                                                              LevelsCase{"A0A1", 3}, LevelsCase{"All", 15},
                                                              LevelsCase{"A1ChipEnable", 10}),
                                            ::testing::ValuesIn(redrawtest::allRoutes())),
                         redrawtest::CaseAndRouteName());

TEST_F(MemoryAddressingTest, OnlyChoosingThePageSetsTheLevelsBackToZero) {
    MemoryAddressing& w = openSub(0);
    for (int i = 0; i < 4; ++i) w.Trigger(i).click();
    // Choosing the page again in the contents tree starts it afresh, unlike the redraw routes
    // above. The reference w is used afterwards, so the test relies on the same window staying in
    // use.
    openSub(0);
    EXPECT_EQ(levelsShown(w), QStringLiteral("0000 | 0001 | 10"));
    EXPECT_EQ(w.ReadWriteLevel, 0);
}

// ---- The chip select page -----------------------------------------------------------------------

struct AddressCase {
    const char* name;
    const char* entry;  // nullptr: the default
    const char* stored;
    const char* label;
    int decimal;
    // This is the address divided by 1024, so A10 is its low bit and A11 its high bit. 0872h is
    // 2162: 2162 / 1024 gives device 2, and the remainder 114 is the location, 72h.
    int device;  // 0 ROM, 1 RAM, 2 input/output, 3 the fourth output
    const char* location;
    int locationDecimal;
    const char* locationHex;
};

void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

class MemoryAddressingAddress : public MemoryAddressingTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(MemoryAddressingAddress, SelectsTheDeviceAndShowsTheLocation) {
    const AddressCase& c = GetParam();
    MemoryAddressing& w = openSub(1);
    platform::clearMsgBoxLog();
    if (c.entry) enter(w, QString::fromLatin1(c.entry));
    // Twelve address lines reach 0FFFh: an entry of 1000h or more is limited
    // to it, with the message every value box gives.
    QString digits = c.entry ? QString::fromLatin1(c.entry) : QString();
    while (digits.startsWith(u'0')) digits.remove(0, 1);
    // With the leading zeros gone, more than three digits means more than 0FFFh. "00003FF" shrinks
    // to "3FF" and gives no message, while "1000" keeps four digits and does. Counting digits
    // avoids converting an entry as long as 100000000h, which needs more than 32 bits.
    if (digits.size() > 3) {
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Input range limited."));
        EXPECT_EQ(platform::msgBoxLog()[0].prompt,
                  QStringLiteral("Your input value is out of range and has been restricted to 0FFFh"));
    } else {
        EXPECT_TRUE(platform::msgBoxLog().empty());
    }
    EXPECT_EQ(w.HexAddress, QString::fromLatin1(c.stored));
    EXPECT_EQ(w.InputLabel(0).text(), QString::fromLatin1(c.label));
    EXPECT_EQ(SuppressLabelChange, -1);
    EXPECT_EQ(shown(w, 345, 295), QStringLiteral("Hexadecimal A0 - A11 = ") + QString::fromLatin1(c.stored));
    EXPECT_EQ(shown(w, 345, 304), QStringLiteral("Decimal A0 - A11 = %1").arg(c.decimal));
    // The location appears in three forms with different padding: binary is filled up to ten
    // digits, one for each line A0 to A9, but decimal and hexadecimal are not. Location 114 reads
    // 0001110010, 114 and 72.
    EXPECT_EQ(shown(w, 225, 172), QStringLiteral("A0 - A9 ") + QString::fromLatin1(c.location));
    EXPECT_EQ(shown(w, 225, 182), QStringLiteral("Decimal = %1").arg(c.locationDecimal));
    EXPECT_EQ(shown(w, 225, 192), QStringLiteral("HEX = ") + QString::fromLatin1(c.locationHex));
    // A10 and A11 on the decoder's inputs, one active output among four.
    EXPECT_EQ(shown(w, 40, 233), (c.device & 1) ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(shown(w, 85, 233), (c.device & 2) ? QStringLiteral("1") : QStringLiteral("0"));
    // The cells are listed in device order, so the index k can be compared with c.device: ROM,
    // RAM, input/output, then the fourth output.
    const int cells[4][2] = {{175, 190}, {325, 190}, {475, 190}, {525, 225}};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(shown(w, cells[k][0], cells[k][1]), k == c.device ? QStringLiteral("1") : QStringLiteral("0")) << k;
    // The active output's arrowhead is light red, the others grey.
    const int heads[4][2] = {{194, 171}, {345, 171}, {495, 171}, {520, 230}};
    for (int k = 0; k < 4; ++k) {
        // The value -1 stays when no arrowhead lies at the point, and then matches neither colour.
        // The loop runs to the end without a break because a new entry adds arrowheads after the
        // old ones, and the last one is what shows.
        platform::OleColor head = -1;
        for (const platform::DrawItem* p : testing_support::itemsOf(*w.Picture1, platform::DrawItem::Kind::Pie))
            if (std::abs(p->p1.x() - (heads[k][0] + Offset)) < 0.6 && std::abs(p->p1.y() - heads[k][1] * YScale) < 0.6)
                head = p->fillColour;
        EXPECT_EQ(head, colour(k == c.device ? 12 : 8)) << k;
    }
}

// The rows cover both sides of each limit: 0FFF is the highest address taken as typed and 1000 the
// first to be cut back. "c00" checks that small letters are stored as capitals, and it sets A10
// and A11 with all ten lower lines at 0, so device 3 goes with location 0.
INSTANTIATE_TEST_SUITE_P(
    Addresses, MemoryAddressingAddress,
    ::testing::Values(AddressCase{"Default07B0", nullptr, "07B0", "07B0h", 1968, 1, "1110110000", 944, "3B0"},
                      AddressCase{"Rom02B5", "02B5", "02B5", "02B5h", 693, 0, "1010110101", 693, "2B5"},
                      AddressCase{"Typed2B5", "2B5", "02B5", "02B5h", 693, 0, "1010110101", 693, "2B5"},
                      AddressCase{"Io0872", "0872", "0872", "0872h", 2162, 2, "0001110010", 114, "72"},
                      AddressCase{"Fourth0E0F", "0E0F", "0E0F", "0E0Fh", 3599, 3, "1000001111", 527, "20F"},
                      AddressCase{"Zero", "0", "0000", "0000h", 0, 0, "0000000000", 0, "0"},
                      AddressCase{"OneDigit", "5", "0005", "0005h", 5, 0, "0000000101", 5, "5"},
                      AddressCase{"Typed0FFF", "0FFF", "0FFF", "0FFFh", 4095, 3, "1111111111", 1023, "3FF"},
                      AddressCase{"Highest", "FFF", "0FFF", "0FFFh", 4095, 3, "1111111111", 1023, "3FF"},
                      AddressCase{"Lowercase", "c00", "0C00", "0C00h", 3072, 3, "0000000000", 0, "0"},
                      AddressCase{"At1000", "1000", "0FFF", "0FFFh", 4095, 3, "1111111111", 1023, "3FF"},
                      AddressCase{"FourDigitsHigh", "ABCD", "0FFF", "0FFFh", 4095, 3, "1111111111", 1023, "3FF"},
                      AddressCase{"NineDigits", "100000000", "0FFF", "0FFFh", 4095, 3, "1111111111", 1023, "3FF"},
                      AddressCase{"LeadingZeros", "00003FF", "03FF", "03FFh", 1023, 0, "1111111111", 1023, "3FF"}),
    [](const auto& info) { return std::string(info.param.name); });

// Seeded random entries of one to five hexadecimal digits (zeros in front
// now and then): after each, the box, the readout and the decoder show the
// address in force, worked here from the twelve address lines: an entry past
// 0FFFh is limited to it with the range message.
TEST_F(MemoryAddressingTest, RandomEntriesShowTheAddressInForce) {
    // The fixed seed yields the same entries on every run, so a failure can be repeated.
    std::mt19937 random(200);
    MemoryAddressing& w = openSub(1);
    const char* const digits = "0123456789ABCDEF";
    for (int i = 0; i < 60; ++i) {
        QString entry;
        const int count = 1 + static_cast<int>(random() % 5);
        for (int d = 0; d < count; ++d) entry += QLatin1Char(digits[random() % 16]);
        SCOPED_TRACE(entry.toStdString());
        platform::clearMsgBoxLog();
        enter(w, entry);
        // Five hexadecimal digits are at most FFFFFh, which fits a long, so the conversion can't
        // overflow here.
        const long typed = entry.toLong(nullptr, 16);
        const long address = std::min(typed, 0xFFFL);
        ASSERT_EQ(platform::msgBoxLog().size(), typed > 0xFFF ? 1u : 0u);
        const QString four = QString::number(address, 16).toUpper().rightJustified(4, u'0');
        EXPECT_EQ(w.InputLabel(0).text(), four + u'h');
        EXPECT_EQ(shown(w, 345, 295), QStringLiteral("Hexadecimal A0 - A11 = ") + four);
        EXPECT_EQ(shown(w, 345, 304), QStringLiteral("Decimal A0 - A11 = %1").arg(address));
        // The low ten bits are the location and the two above them the device. For 0E0Fh, which is
        // 3599, the mask leaves 527 (20Fh) and the shift by 10 gives 3.
        const long location = address & 0x3FF;
        EXPECT_EQ(shown(w, 225, 172), QStringLiteral("A0 - A9 ") + QString::number(location, 2).rightJustified(10, u'0'));
        EXPECT_EQ(shown(w, 225, 182), QStringLiteral("Decimal = %1").arg(location));
        EXPECT_EQ(shown(w, 225, 192), QStringLiteral("HEX = ") + QString::number(location, 16).toUpper());
        const long device = address >> 10;
        EXPECT_EQ(shown(w, 40, 233), (device & 1) ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(shown(w, 85, 233), (device & 2) ? QStringLiteral("1") : QStringLiteral("0"));
        const int cells[4][2] = {{175, 190}, {325, 190}, {475, 190}, {525, 225}};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(shown(w, cells[k][0], cells[k][1]), k == device ? QStringLiteral("1") : QStringLiteral("0")) << k;
        // The checks in the loop mostly let the test go on, so this stops at the first bad entry.
        // The trace set above names that entry in the report.
        if (HasFailure()) return;
    }
}

TEST_F(MemoryAddressingTest, ChipSelectPageDrawsItsDevicesBusesAndLineNames) {
    MemoryAddressing& w = openSub(1);
    EXPECT_EQ(shown(w, 55, 120), QStringLiteral("CPU"));
    EXPECT_EQ(shown(w, 188, 125), QStringLiteral("ROM"));
    EXPECT_EQ(shown(w, 338, 125), QStringLiteral("RAM"));
    EXPECT_EQ(shown(w, 495, 120), QStringLiteral("I/O"));
    // One for each of ROM, RAM and I/O; the fourth decoder output leads to "another device." and
    // has none.
    EXPECT_EQ(count(w, QStringLiteral("C/S")), 3);
    EXPECT_EQ(count(w, QStringLiteral("W")), 3);
    EXPECT_EQ(shown(w, 310, 244), QStringLiteral("2 - 4 line decoder."));
    EXPECT_EQ(shown(w, 450, 243), QStringLiteral("another device."));
    // The sample addresses reach all four outputs in turn: 02B5 selects 0, 07B0 selects 1, 0872
    // selects 2 and 0E0F selects 3. The negative x lies left of the page's origin and becomes a
    // picture position once Offset is added.
    EXPECT_EQ(shown(w, -20, 304), QStringLiteral("HEX Addresses. 02B5 : 07B0 : 0872 : 0E0F"));
    // The lines run from high to low: i = 1 is A15 at x 71 and i = 16 is A0 at x 536.
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(shown(w, 40 + 31 * i, 285), QStringLiteral("A%1").arg(16 - i));
    EXPECT_EQ(shown(w, 108, 262), QStringLiteral("Not used."));
    EXPECT_EQ(shown(w, 190, 262), QStringLiteral("Chip Select."));
    EXPECT_EQ(shown(w, 340, 262), QStringLiteral("Valid Addresses."));
}

TEST_F(MemoryAddressingTest, ANewEntryRedrawsOnlyTheAddressPart) {
    MemoryAddressing& w = openSub(1);
    enter(w, QStringLiteral("872"));
    EXPECT_EQ(count(w, QStringLiteral("CPU")), 1);
    EXPECT_EQ(count(w, QStringLiteral("1K")), 2);
    // The old readout is still in the drawn list although it no longer shows, so both readouts are
    // counted once.
    EXPECT_EQ(count(w, QStringLiteral("Hexadecimal A0 - A11 = 07B0")), 1);
    EXPECT_EQ(count(w, QStringLiteral("Hexadecimal A0 - A11 = 0872")), 1);
    // The old texts are erased first.
    EXPECT_GE(filledBoxesAt(*w.Picture1, 10, 296, Offset, YScale, 15), 2);
    // Colour code 15 is white. This box starts at x 224, one unit left of the location texts at x
    // 225, so their first letters are covered too.
    EXPECT_GE(filledBoxesAt(*w.Picture1, 224, 172, Offset, YScale, 15), 2);
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
}

TEST_F(MemoryAddressingTest, AnEntryThenANewChoiceOfThePageRestoresTheAddress) {
    MemoryAddressing& w = openSub(1);
    enter(w, QStringLiteral("2B5"));
    EXPECT_EQ(SuppressLabelChange, -1);
    // The keypad must have closed after the entry, before the page is chosen again.
    ASSERT_EQ(pad(), nullptr);
    openSub(1);
    EXPECT_EQ(w.HexAddress, QStringLiteral("07B0"));
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("07B0h"));
    EXPECT_EQ(shown(w, 345, 295), QStringLiteral("Hexadecimal A0 - A11 = 07B0"));
    // Through the other page and back, and a label write with no keypad open.
    enter(w, QStringLiteral("E0F"));
    openSub(0);
    openSub(1);
    EXPECT_EQ(w.HexAddress, QStringLiteral("07B0"));
    // Clearing the flag lets the next label write count as a change. With no keypad open the
    // written text must not be taken as an address, and the handler has to put the flag back to
    // -1.
    SuppressLabelChange = 0;
    WriteLabelCaption(&w.InputLabel(0), QStringLiteral("whatever"));
    EXPECT_EQ(w.HexAddress, QStringLiteral("07B0"));
    EXPECT_EQ(SuppressLabelChange, -1);
}

TEST_F(MemoryAddressingTest, ChipSelectIgnoresTheActionButtonsAndTheMemoryCellPageTheKeypad) {
    MemoryAddressing& w = openSub(1);
    w.Trigger(0).click();  // hidden, but a click reaches the handler
    EXPECT_EQ(w.A0Level, 0);
    openSub(0);
    // A marker text: opening the keypad for an address sets a heading, so finding the marker
    // unchanged shows that the click on this page did nothing.
    InputHeading = QStringLiteral("kept");
    w.SelectButton_Click(0);
    EXPECT_EQ(InputHeading, QStringLiteral("kept"));
    if (pad()) pad()->Cancel->click();
}

}  // namespace
