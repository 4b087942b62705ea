// The instruction card, drawn for any mnemonic on a stand-in topic window.
#include "topics/processor/instructioncard.h"

#include "library/draw.h"
#include "library/shared.h"
#include "platform/services.h"
#include "shell/shellstate.h"
#include "shell/topicwindow.h"
#include "tests/common/testsupport.h"
#include "tests/topics/processor/processorfixture.h"
#include "topics/processor/processorstate.h"

#include <gtest/gtest.h>

using namespace tavimo;
using platform::DrawItem;

namespace instructioncard_test {

// Builds the row list from row 1 on, so the first code given belongs to row 1 and slot 0 keeps its
// default. Rows past the end of the list keep theirs too. The list must not hold more codes than
// the card has rows.
CardOpcodes opcodes(std::initializer_list<const char*> rows) {
    CardOpcodes o;
    int row = 1;
    for (const char* code : rows) o[row++] = QString::fromLatin1(code);
    return o;
}

// Where a point of the card lands on the picture.
QPointF place(int x, int y) {
    // x is shifted but not scaled, y is scaled and then rounded with CInt. The tests compare text
    // positions for exact equality, so this must round as the drawing does.
    return {static_cast<double>(x + CardXOffset), static_cast<double>(platform::CInt(y * CardYScale))};
}

// The card sets three value buttons. With five on the window a test can see that a button past the
// third is left alone.
TopicFrameOptions standInOptions() {
    TopicFrameOptions o;
    o.valueButtons = 5;
    o.triggers = 1;
    return o;
}

// Makes a fresh window the current form and picture for each test, because the card functions take
// neither as an argument and find them through globals.
class InstructionCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::installTestServices();
        resetLibraryState();
        resetShellState();
        resetProcessorState();
        window.Picture1->resize(700, 420);
        window.Picture1->setScale(701, 405);
        // The tests read the list of drawn items. The one test that looks at pixels switches this
        // off again.
        window.Picture1->setRecordOnly(true);
        CurrentForm = &window;
        CurrentPicture = window.Picture1;
        // DrawModeExample is also tested without a card drawn before it, so the offset and the
        // scale must already be in place.
        DrawXOffset = CardXOffset;
        DrawYScale = CardYScale;
        // A caption that no case expects from the card, so a button that was written can be told
        // from one left alone.
        for (int i = 0; i < 5; ++i) window.SelectButton(i).setText(QStringLiteral("before"));
    }
    void TearDown() override {
        // The window is a member and is destroyed after TearDown. The globals must let go of it
        // here or they would point at a dead object.
        CurrentForm = nullptr;
        CurrentPicture = nullptr;
        resetShellState();
        resetLibraryState();
        resetProcessorState();
    }

    // Draws one card with the given row asked for and returns the row the card settled on.
    // Clearing first keeps items of an earlier draw out of the lists the tests read. The mnemonic
    // reaches the card only as the start of the first heading line, in front of the period.
    long draw(const QString& mnemonic, const CardOpcodes& codes, long asked) {
        ProcessorState.AddressingMode = asked;
        window.Picture1->Cls();
        return DrawInstructionCard(mnemonic + QStringLiteral(". Something it does"), QStringLiteral("second line."),
                                   codes);
    }
    // The texts drawn on a row of the table, left to right.
    std::vector<QString> rowTexts(int row) const {
        std::vector<QString> texts;
        // Rows are 10 units apart and row 1 is at 217, so row 4 is at 217 + 30 = 247. The limit of
        // 470 on x below leaves out texts to the right of the table. The result is in drawing
        // order.
        const double y = place(0, 217 + 10 * (row - 1)).y();
        for (const DrawItem* t : window.Picture1->drawnTexts())
            if (t->p1.y() == y && t->p1.x() < 470) texts.push_back(t->text);
        return texts;
    }
    // Captions of the visible buttons among the first three. A button and its input label must be
    // shown or hidden together, which is checked on the way. isHidden gives the widget's own
    // state, while isVisible would also need the window to be on screen.
    std::vector<QString> shownButtons() const {
        std::vector<QString> shown;
        for (int i = 0; i < 3; ++i) {
            const bool button = !window.SelectButton(i).isHidden();
            EXPECT_EQ(button, !window.InputLabel(i).isHidden()) << i;
            if (button) shown.push_back(window.SelectButton(i).text());
        }
        return shown;
    }
    // Finds the item drawn with the inverting pen, or null if there is none, and fails the test on
    // a second one. The pointer leads into the picture's own list, so use it before drawing or
    // clearing again.
    const DrawItem* highlight() const {
        const DrawItem* mark = nullptr;
        for (const DrawItem& item : window.Picture1->drawn())
            if (item.drawMode == platform::PictureBox::NotXorPen) {
                EXPECT_EQ(mark, nullptr) << "one highlight";
                mark = &item;
            }
        return mark;
    }

    TopicWindow window{QStringLiteral("CardStandIn"), 102, standInOptions()};
};

// One code for each of the eight rows: absolute, zero page, immediate, absolute X, absolute Y, the
// two indirect modes, and zero page X.
const CardOpcodes Lda = opcodes({"AD", "A5", "A9", "BD", "B9", "A1", "B1", "B5"});

// One card and the row asked for, with what must come out. asked and selected differ where the
// asked row has no opcode or is out of range.
struct CardCase {
    const char* name;
    const char* mnemonic;
    // Entry 0 is row 1. An empty string marks a mode the mnemonic does not have.
    std::vector<const char*> opcodes;
    long asked;
    long selected;
    std::vector<const char*> rowTexts;  // mnemonic, mode, opcode, byte labels, name as drawn
    std::vector<const char*> buttons;
};

// GoogleTest calls this to print a parameter, so a failure shows the case name and not the raw
// bytes of the struct.
void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }

class CardRows : public InstructionCardTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(CardRows, SelectsTheRowAndShowsItsTextsAndButtons) {
    const CardCase& c = GetParam();
    CardOpcodes codes;
    for (size_t i = 0; i < c.opcodes.size(); ++i) codes[i + 1] = QString::fromLatin1(c.opcodes[i]);
    // The card may correct the asked row, so the returned row and the one stored in ProcessorState
    // must both be the corrected one.
    EXPECT_EQ(draw(QString::fromLatin1(c.mnemonic), codes, c.asked), c.selected);
    EXPECT_EQ(ProcessorState.AddressingMode, c.selected);
    std::vector<QString> expectedTexts;
    for (const char* t : c.rowTexts) expectedTexts.emplace_back(QString::fromLatin1(t));
    EXPECT_EQ(rowTexts(static_cast<int>(c.selected)), expectedTexts);
    std::vector<QString> expectedButtons;
    for (const char* b : c.buttons) expectedButtons.emplace_back(QString::fromLatin1(b));
    EXPECT_EQ(shownButtons(), expectedButtons);
    EXPECT_EQ(LastValueIndex, 0);
    // The fourth button lies past the three the card sets and must keep its caption.
    EXPECT_EQ(window.SelectButton(3).text(), "before");
}

// An asked row without an opcode moves on to the next row that has one, and past row 8 the search
// wraps to row 1. STA asked for row 3 gets 4, LDY asked for 6 passes 7 and gets 8, and STX asked
// for 5 finds nothing up to 8 and gets 1. Row 9 counts as row 1; row 0 starts at 1, which STY
// lacks, so it gets 2. The mode of a row depends on the mnemonic: row 2 is zero page for STY but
// indirect for JMP.
INSTANTIATE_TEST_SUITE_P(
    Cards, CardRows,
    ::testing::Values(
        CardCase{"LdaAbsolute", "LDA", {"AD", "A5", "A9", "BD", "B9", "A1", "B1", "B5"}, 1, 1,
                 {"LDA", "addr", "AD", "Low", "High", "Absolute"}, {"addr"}},
        CardCase{"LdaIndirectY", "LDA", {"AD", "A5", "A9", "BD", "B9", "A1", "B1", "B5"}, 7, 7,
                 {"LDA", "(zpage), Y", "B1", "zpage", "(Indirect), Y"}, {"(zpage), Y", "LDY ??h"}},
        CardCase{"StaSkipsImmediate", "STA", {"8D", "85", "", "9D", "99", "81", "91", "95"}, 3, 4,
                 {"STA", "addr, X", "9D", "Low", "High", "Absolute, X"}, {"addr, X", "LDX ??h"}},
        CardCase{"LdyWrapsNothingToRowEight", "LDY", {"AC", "A4", "A0", "BC", "", "", "", "B4"}, 6, 8,
                 {"LDY", "zpage, X", "B4", "zpage", "Zero Page, X"}, {"zpage, X", "LDX ??h"}},
        CardCase{"LdxZeroPageY", "LDX", {"AE", "A6", "A2", "", "BE", "", "", "B6"}, 8, 8,
                 {"LDX", "zpage, Y", "B6", "zpage", "Zero Page, Y"}, {"zpage, Y", "LDY ??h"}},
        CardCase{"StxWrapsToRowOne", "STX", {"8E", "86", "", "", "", "", "", ""}, 5, 1,
                 {"STX", "addr", "8E", "Low", "High", "Absolute"}, {"addr", "LDX data"}},
        CardCase{"StxZeroPageY", "STX", {"8E", "86", "", "", "", "", "", "96"}, 8, 8,
                 {"STX", "zpage, Y", "96", "zpage", "Zero Page, Y"}, {"zpage, Y", "LDX data", "LDY ??h"}},
        CardCase{"AdcThreeButtons", "ADC", {"6D", "65", "69", "7D", "79", "61", "71", "75"}, 4, 4,
                 {"ADC", "addr, X", "7D", "Low", "High", "Absolute, X"}, {"addr, X", "LDA data", "LDX ??h"}},
        CardCase{"AslAccumulator", "ASL", {"0E", "06", "", "1E", "0A", "", "", "16"}, 5, 5,
                 {"ASL", "A", "0A", "Accumulator"}, {"LDA ??h"}},
        CardCase{"JmpIndirect", "JMP", {"4C", "6C", "", "", "", "", "", ""}, 2, 2,
                 {"JMP", "(addr)", "6C", "Low", "High", "Indirect"}, {"(addr)"}},
        CardCase{"DexImplied", "DEX", {"CA", "", "", "", "", "", "", ""}, 1, 1, {"DEX", "CA", "Implied."},
                 {"LDX ??h"}},
        CardCase{"NopImplied", "NOP", {"EA", "", "", "", "", "", "", ""}, 6, 1, {"NOP", "EA", "Implied."}, {"NOP"}},
        CardCase{"BrkProgramCounter", "BRK", {"00", "", "", "", "", "", "", ""}, 1, 1, {"BRK", "00", "Implied."},
                 {"Prog Counter"}},
        CardCase{"CpxData", "CPX", {"EC", "E4", "E0", "", "", "", "", ""}, 3, 3,
                 {"CPX", "data", "E0", "data", "Immediate"}, {"data", "LDX data"}},
        CardCase{"RowAboveEightCountsAsOne", "LDA", {"AD", "A5", "A9", "BD", "B9", "A1", "B1", "B5"}, 9, 1,
                 {"LDA", "addr", "AD", "Low", "High", "Absolute"}, {"addr"}},
        CardCase{"RowZeroSearchesFromOne", "STY", {"", "84", "", "", "", "", "", "94"}, 0, 2,
                 {"STY", "zpage", "84", "zpage", "Zero page"}, {"zpage", "LDY data"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstructionCardTest, ARowWithoutOpcodeShowsNothing) {
    draw(QStringLiteral("LDY"), opcodes({"AC", "A4", "A0", "BC", "", "", "", "B4"}), 1);
    for (int row : {5, 6, 7}) EXPECT_TRUE(rowTexts(row).empty()) << row;
    // Row 4 has an opcode and shows its six texts, which proves that the empty results above do
    // not come from looking at the wrong height.
    EXPECT_EQ(rowTexts(4).size(), 6u);
}

TEST_F(InstructionCardTest, DrawsTheMemoryPanelHeadingAndTable) {
    draw(QStringLiteral("LDA"), Lda, 1);
    const auto texts = testing_support::textsOf(*window.Picture1);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Random Access");  // the memory panel first
    const DrawItem* line1 = testing_support::findText(*window.Picture1, "LDA. Something it does");
    ASSERT_NE(line1, nullptr);
    EXPECT_EQ(line1->p1, place(230, 167));
    EXPECT_EQ(line1->colour, ColourFromCode(15));
    const DrawItem* line2 = testing_support::findText(*window.Picture1, "second line.");
    ASSERT_NE(line2, nullptr);
    EXPECT_EQ(line2->p1, place(264, 177));
    const DrawItem* heading = testing_support::findText(
        *window.Picture1, "Mnemonic     OP Code (Byte 1)      Byte 2.      Byte 3.       Address Mode");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->p1, place(40, 202));
    EXPECT_EQ(heading->colour, ColourFromCode(14));
    // The columns of a row.
    const std::pair<int, const char*> columns[] = {{40, "LDA"}, {70, "addr, X"}, {150, "BD"},
                                                   {235, "Low"}, {295, "High"}, {370, "Absolute, X"}};
    // Texts such as the mnemonic occur on several rows, so text and position must match on the
    // same item. Row 4 is at 247.
    for (const auto& [x, text] : columns) {
        bool found = false;
        for (const DrawItem* t : window.Picture1->drawnTexts())
            found |= t->text == text && t->p1 == place(x, 247);
        EXPECT_TRUE(found) << text;
    }
}

TEST_F(InstructionCardTest, TheSelectedRowIsInvertedWithTheNotXorPen) {
    draw(QStringLiteral("LDA"), Lda, 6);
    const DrawItem* mark = highlight();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->kind, DrawItem::Kind::FilledBox);
    EXPECT_EQ(mark->colour, ColourFromCode(13));
    EXPECT_NEAR(mark->p1.x(), 62, 1e-4);
    // The box starts one unit below the row's text position: 217 + 50 + 1 = 268 for row 6. It is
    // compared with the plain scaled value, without the rounding that place applies, hence the
    // tolerance.
    EXPECT_NEAR(mark->p1.y(), CardYScale * 268, 1e-3);
    EXPECT_NEAR(mark->p2.x() - mark->p1.x(), 417, 1e-4);
    EXPECT_NEAR(mark->p2.y() - mark->p1.y(), CardYScale * 10, 1e-3);
    // The pen mode must be back to normal, or whatever is drawn next would invert the picture as
    // well.
    EXPECT_EQ(window.Picture1->DrawMode(), platform::PictureBox::CopyPen);
    // The value buttons are set after the highlight, the example before it.
    const auto& items = window.Picture1->drawn();
    EXPECT_EQ(&items.back(), mark);
}

TEST_F(InstructionCardTest, TheHighlightInvertsThePixelsOfTheRow) {
    window.Picture1->setRecordOnly(false);
    draw(QStringLiteral("LDA"), Lda, 2);
    const QImage image = window.Picture1->Image();
    // Turns card units into a pixel and masks off the alpha byte, so that only the colour is
    // compared.
    auto pixel = [&](double x, double y) {
        return image.pixel(static_cast<int>((x + CardXOffset) / window.Picture1->unitsPerPixelX()),
                           static_cast<int>(y * CardYScale / window.Picture1->unitsPerPixelY())) & 0xFFFFFF;
    };
    // The table's background, colour 5 (80 00 80), inverted against colour 13 (FF 00 FF).
    EXPECT_EQ(pixel(445, 233), 0x80FF80u) << "row 2 is selected";
    EXPECT_EQ(pixel(445, 243), 0x800080u) << "row 3 is not";
}

TEST_F(InstructionCardTest, AMnemonicWithoutButtonRulesLeavesTheButtons) {
    // Shown beforehand, so the test would notice if the card hid the button as well as if it
    // changed the caption.
    window.SelectButton(0).setVisible(true);
    draw(QStringLiteral("XYZ"), Lda, 1);
    EXPECT_EQ(window.SelectButton(0).text(), "before");
    EXPECT_FALSE(window.SelectButton(0).isHidden());
}

TEST_F(InstructionCardTest, SetValueButtonsShowsTheCaptionedButtonsOnly) {
    // With all five visible at the start, a hidden button must have been hidden by
    // SetValueButtons. An empty caption hides its button and also clears the old text.
    for (int i = 0; i < 5; ++i) window.SelectButton(i).setVisible(true);
    SetValueButtons(QStringLiteral("one"), QStringLiteral("two"), QString());
    EXPECT_EQ(shownButtons(), (std::vector<QString>{"one", "two"}));
    EXPECT_EQ(window.SelectButton(2).text(), "");
    EXPECT_FALSE(window.SelectButton(3).isHidden());
    SetValueButtons(QString(), QString(), QString());
    EXPECT_TRUE(shownButtons().empty());
}

TEST_F(InstructionCardTest, TheExampleStripBlanksAndPrintsTheRowsExample) {
    DrawModeExample(3);
    const auto& items = window.Picture1->drawn();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].kind, DrawItem::Kind::FilledBox);
    EXPECT_EQ(items[0].colour, ColourFromCode(15));
    EXPECT_NEAR(items[0].p1.x(), 35, 1e-4);
    EXPECT_NEAR(items[0].p1.y(), 305 * CardYScale, 1e-3);
    EXPECT_NEAR(items[0].p2.x(), 670, 1e-4);
    EXPECT_NEAR(items[0].p2.y(), 334 * CardYScale, 1e-3);
    EXPECT_EQ(items[1].text, "data = BCh.");
    EXPECT_EQ(items[1].p1, place(6, 305));
    window.Picture1->Cls();
    // Row 9 has no example, so the blanking box is the only item. An earlier example is thus wiped
    // even when nothing replaces it.
    DrawModeExample(9);
    EXPECT_EQ(window.Picture1->drawn().size(), 1u);
}

TEST_F(InstructionCardTest, EachRowIsPickedFromItsTopToItsBottomAndGapsPickNothing) {
    for (int row = 1; row <= 8; ++row) {
        // Both edges belong to the row: row 1 covers 217 to 226 and row 2 starts at 227. A point
        // just below 226 falls between them. It still counts as inside the table, so the result is
        // true, but no row is chosen.
        const float top = CardYScale * static_cast<float>(217 + 10 * (row - 1));
        const float bottom = CardYScale * static_cast<float>(226 + 10 * (row - 1));
        // Reset before each pick, so that a row number left by the previous pick cannot pass for a
        // new one.
        ProcessorState.AddressingMode = 0;
        EXPECT_TRUE(PickCardRow(100, top));
        EXPECT_EQ(ProcessorState.AddressingMode, row);
        ProcessorState.AddressingMode = 0;
        EXPECT_TRUE(PickCardRow(100, bottom));
        EXPECT_EQ(ProcessorState.AddressingMode, row);
        ProcessorState.AddressingMode = 0;
        EXPECT_TRUE(PickCardRow(100, bottom + 0.5));
        EXPECT_EQ(ProcessorState.AddressingMode, 0) << "the gap under row " << row;
    }
    // A wrong scale is set on purpose, to show that PickCardRow puts the card's own scale back.
    // Height 270 lies in row 6, which covers 267 to 276.
    DrawYScale = 1;
    EXPECT_TRUE(PickCardRow(100, CardYScale * 270));
    EXPECT_FLOAT_EQ(DrawYScale, CardYScale);
    EXPECT_FALSE(PickCardRow(31, CardYScale * 270));
    EXPECT_FALSE(PickCardRow(50, CardYScale * 270)) << "left of the table as drawn";
}

}  // namespace
