// The combinational logic window, driven from the contents tree, its action
// buttons and the keypad, with every adder level checked against arithmetic.
#include "combinationallogicfixture.h"
#include "tests/common/testsupport.h"

#include "shell/frameservices.h"
#include "shell/theory.h"
#include "shell/valueentry.h"
#include "topics/logic/adderlogic.h"
#include "topics/logic/combinationallogic.h"

using namespace tavimo;
using platform::DrawItem;

namespace combinationallogic_test {

// Colour codes of the pages.
constexpr platform::OleColor Blue = 1, Green = 2, Red = 4, Magenta = 5, LightBlue = 9, LightRed = 12,
                             Yellow = 14, White = 15;

using logictest::CombinationalLogicTest;
// Position of sub-topic 0 in the contents tree; the others follow in order, so sub-topic 7 is at
// 159.
constexpr int FirstPosition = 152;
// This window's index into arrays that are shared between windows, such as SubTopic and
// ToolbarMask.
constexpr int Slot = 82;

// ---- Each sub-topic as the contents tree opens it ------------------------------------------

struct SubTopicCase {
    // Zero-based; the same number is expected in SubTopic[Slot] once the page is open.
    int sub;
    // Follows the fixed prefix "COMBINATIONAL LOGIC:   " in the caption of the window, of its
    // panel and of the notes window.
    const char* title;
    // The number of entries also tells how many value buttons show. labels and headings are read
    // with the same index, so the three lists must be equally long.
    std::vector<const char*> buttons;  // value buttons shown, by index
    std::vector<const char*> labels;
    std::vector<const char*> headings;
    // Must hold three entries on every page, since the test reads all three positions; a null
    // pointer stands for a button that is hidden and disabled.
    std::vector<const char*> triggers;  // captions of Trigger(0..2); nullptr hidden
    int notes;                          // paragraphs
};

class CombinationalLogicSubTopic : public CombinationalLogicTest,
                                   public ::testing::WithParamInterface<SubTopicCase> {};

TEST_P(CombinationalLogicSubTopic, OpensWithItsCaptionButtonsFlagsAndNotes) {
    const SubTopicCase& c = GetParam();
    CombinationalLogic& w = openSub(c.sub);
    const QString caption = QStringLiteral("COMBINATIONAL LOGIC:   ") + QString::fromLatin1(c.title);
    EXPECT_EQ(SubTopic[Slot], c.sub);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(w.SSPanel1->Caption(), caption);
    EXPECT_FALSE(w.SSPanel1->isHidden());

    for (int i = 0; i < 4; ++i) {
        // Buttons beyond the end of the list must be hidden along with their labels. The continue
        // below also keeps the loop from indexing past the end of the vectors.
        const bool used = i < static_cast<int>(c.buttons.size());
        EXPECT_EQ(w.SelectButton(i).isHidden(), !used) << i;
        EXPECT_EQ(w.InputLabel(i).isHidden(), !used) << i;
        if (!used) continue;
        EXPECT_EQ(w.SelectButton(i).text(), QString::fromLatin1(c.buttons[i]));
        EXPECT_EQ(w.InputLabel(i).text(), QString::fromLatin1(c.labels[i]));
    }
    for (int i = 0; i < 3; ++i) {
        const char* t = c.triggers[i];
        // Hidden and disabled are checked apart, as one does not follow from the other on the side
        // tested: a hidden button may still be enabled.
        EXPECT_EQ(w.Trigger(i).isHidden(), t == nullptr) << i;
        EXPECT_EQ(w.Trigger(i).isEnabled(), t != nullptr) << i;
        if (t) { EXPECT_EQ(w.Trigger(i).text(), QString::fromLatin1(t)) << i; }
    }

    // Print, copy and notes on every page.
    EXPECT_EQ(ToolbarMask[Slot], 7);
    EXPECT_EQ(CalcEnabled, 0);
    EXPECT_EQ(GraphEnabled, 0);
    EXPECT_TRUE(w.Calcbox->drawn().empty());
    // The drawing values are the frame's again after the page.
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    EXPECT_EQ(CurrentPicture, w.Picture1);
    // -1 is the resting state, in which writing to a value label stores nothing; it must be back
    // once the page has been set up.
    EXPECT_EQ(SuppressLabelChange, -1);

    // Stale text is planted in the last paragraph. A page with fewer than four notes has to clear
    // it: the decoder has two, so the third and fourth must come out empty.
    TheoryText4 = QStringLiteral("left over");
    w.TheoryButton();
    const QString texts[] = {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i].isEmpty(), i >= c.notes) << i;
    ASSERT_TRUE(platform::isLoaded<Theory>());
    EXPECT_EQ(testing_support::loadedWindow<Theory>().Caption(), caption);

    // Each value button hands the keypad its heading.
    for (size_t i = 0; i < c.headings.size(); ++i) {
        // Opening the keypad makes the button's label the current one. Cancel closes the pad
        // before the next button is tried, so no value is entered and the page keeps its defaults.
        w.SelectButton(static_cast<int>(i)).click();
        ASSERT_NE(pad(), nullptr);
        EXPECT_EQ(pad()->Heading->text(), QString::fromLatin1(c.headings[i]));
        EXPECT_EQ(CurrentLabel, &w.InputLabel(static_cast<int>(i)));
        pad()->Cancel->click();
    }
}

// The trigger captions give the next level, not the present one: "A = 0" and "B = 1" mean that the
// page opens with A at 1 and B at 0. Value labels hold the default entries, padded to eight digits
// where the entry is binary.
INSTANTIATE_TEST_SUITE_P(
    All, CombinationalLogicSubTopic,
    ::testing::Values(
        SubTopicCase{0, "Half Adder.", {}, {}, {}, {"A = 0", "B = 1", nullptr}, 3},
        SubTopicCase{1, "Full Adder.", {}, {}, {}, {"A = 0", "B = 1", "Carry in = 1"}, 3},
        SubTopicCase{2,
                     "Parallel Adder.",
                     {"1st Binary No.", "2nd Binary No."},
                     {"00001101", "00001100"},
                     {"Binary No.", "Binary No."},
                     {nullptr, nullptr, nullptr},
                     4},
        SubTopicCase{3, "2-4 Line Binary Decoder.", {}, {}, {}, {"A0 = 0", "A1 = 1", nullptr}, 2},
        SubTopicCase{4, "Decimal to BCD Encoder.", {"No. 0 - 9"}, {"6"}, {"Positive Integer No."},
                     {nullptr, nullptr, nullptr}, 2},
        SubTopicCase{5, "Binary Multiplexer.", {"1 Byte Data"}, {"00001101"}, {"Binary No."},
                     {"A0", "A1", nullptr}, 2},
        SubTopicCase{6,
                     "Data Masking.",
                     {"1 Byte Data", "1 Byte Mask"},
                     {"10011011", "11001111"},
                     {"Binary No.", "Binary No."},
                     {nullptr, nullptr, nullptr},
                     2},
        SubTopicCase{7, "Adding a Data Parity Bit.", {"1 Byte Data"}, {"00001101"}, {"Binary No."},
                     {nullptr, nullptr, nullptr}, 4}));

// The offset every page draws at, seen from inside the page.
class OffsetProbe : public CombinationalLogic {
public:
    std::vector<std::pair<int, int>> seen;  // sub-topic, DrawXOffset

protected:
    // Overrides the drawing step to note the offset in force on entry and then lets the real page
    // draw. Recording has to come first, because the value wanted is the one set before drawing
    // begins.
    void drawPage(int subTopic) override {
        seen.emplace_back(subTopic, DrawXOffset);
        CombinationalLogic::drawPage(subTopic);
    }
};

TEST_F(CombinationalLogicTest, PagesDrawAtTheirOwnOffsetAndTheFrameTakesItBack) {
    // Has the window created as an OffsetProbe; the dynamic_cast in the loop confirms that open()
    // really returns one.
    build<OffsetProbe>(QStringLiteral("CombinationalLogic"));
    // Indexed by sub-topic, so it needs an entry for each number below SubTopicCount.
    const int offsets[] = {60, 60, 0, 60, 0, 0, 60, 60};
    for (int sub = 0; sub < CombinationalLogic::SubTopicCount; ++sub) {
        auto* w = dynamic_cast<OffsetProbe*>(open(FirstPosition + sub));
        ASSERT_NE(w, nullptr);
        ASSERT_FALSE(w->seen.empty());
        // Looks at the latest record, because one opening may draw more than one page. The checks
        // after it show that the offset is back at 0 by the time open() returns.
        EXPECT_EQ(w->seen.back(), std::make_pair(sub, offsets[sub]));
        EXPECT_EQ(DrawXOffset, 0);
        EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    }
    // A number without a page draws nothing and changes no button.
    auto& w = platform::instance<OffsetProbe>();
    // The pages are numbered 0 to 7, so 8 is the first number without one.
    SubTopic[Slot] = 8;
    w.results();
    EXPECT_TRUE(w.Picture1->drawn().empty());
    // drawPage() is still called for the unknown number, and with offset 0, so the picture is
    // empty because no page matched and not because the drawing step was skipped.
    EXPECT_EQ(w.seen.back(), std::make_pair(8, 0));
}

// ---- Half adder ---------------------------------------------------------------------------------

TEST_F(CombinationalLogicTest, HalfAdderShowsTheSumAndCarryOfEveryCombination) {
    CombinationalLogic& w = openSub(0);
    // The table lists every combination in counting order, checked against arithmetic.
    EXPECT_EQ(rowOf(*w.Picture1, 84, White), QStringLiteral("BACarrySum"));
    for (int row = 0; row < 4; ++row) {
        // A is the low bit of the row number and B the high one. Row 3 has A = B = 1 and total 2,
        // so it must read "1110": B, A, carry 1, sum 0.
        const int a = row & 1, b = row >> 1, total = a + b;
        EXPECT_EQ(rowOf(*w.Picture1, 98 + 14 * row, White), bit(b) + bit(a) + bit(total >> 1) + bit(total & 1))
            << row;
    }
    for (int a = 0; a <= 1; ++a) {
        for (int b = 0; b <= 1; ++b) {
            setLevels(w, a, b);
            const int total = a + b;
            SCOPED_TRACE(testing::Message() << "A " << a << " B " << b);
            EXPECT_EQ(shownAt(*w.Picture1, 50, 60, 60), bit(a));
            EXPECT_EQ(shownAt(*w.Picture1, 50, 85, 60), bit(b));
            // The low bit of the total is the sum and the next bit the carry, so 1 + 1 = 2 shows
            // sum 0 and carry 1.
            EXPECT_EQ(shownAt(*w.Picture1, 300, 85, 60), bit(total & 1));   // sum
            EXPECT_EQ(shownAt(*w.Picture1, 300, 170, 60), bit(total >> 1));  // carry
            // Only the row of this combination is yellow.
            for (int row = 0; row < 4; ++row) {
                // Row a + 2 * b belongs to the present levels: A = 1 and B = 0 make it row 1, at y
                // 112. The other rows must hold no yellow text, which also catches a highlight
                // left from the previous combination.
                const QString yellow = rowOf(*w.Picture1, 98 + 14 * row, Yellow);
                if (row == a + 2 * b) EXPECT_EQ(yellow, bit(b) + bit(a) + bit(total >> 1) + bit(total & 1));
                else EXPECT_TRUE(yellow.isEmpty()) << row;
            }
            // The caption tells what the next press will do, so a level of 1 reads "A = 0".
            EXPECT_EQ(w.Trigger(0).text(), a ? QStringLiteral("A = 0") : QStringLiteral("A = 1"));
            EXPECT_EQ(w.Trigger(1).text(), b ? QStringLiteral("B = 0") : QStringLiteral("B = 1"));
        }
    }
}

TEST_F(CombinationalLogicTest, HalfAdderDefaultsAddOneAndZero) {
    CombinationalLogic& w = openSub(0);
    // Row 1 of the table, highlighted for A = 1 and B = 0: B 0, A 1, carry 0, sum 1.
    EXPECT_EQ(rowOf(*w.Picture1, 112, Yellow), QStringLiteral("0101"));
    EXPECT_EQ(shownAt(*w.Picture1, 300, 85, 60), QStringLiteral("1"));
    EXPECT_EQ(shownAt(*w.Picture1, 300, 170, 60), QStringLiteral("0"));
    const DrawItem* rules = testing_support::findText(*w.Picture1, QStringLiteral("1 + 1 = 0   carry 1"));
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->colour, platform::qbColor(Magenta));
    EXPECT_TRUE(rules->bold);
    // Two gates: the exclusive-OR for the sum and the AND for the carry, the
    // input dots and the two junctions.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("SUM")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("CARRY")));
}

// ---- Full adder ---------------------------------------------------------------------------------

TEST_F(CombinationalLogicTest, FullAdderShowsEveryLevelOfEveryCombination) {
    CombinationalLogic& w = openSub(1);
    // The table: each row r has A bit 0, B bit 1, carry in bit 2, then the sum and carry out.
    EXPECT_EQ(rowOf(*w.Picture1, 220, Yellow), QStringLiteral("ABCinSumCout"));
    for (int r = 0; r < 8; ++r) {
        // Row 3 has A = 1, B = 1 and carry in 0. The total of 2 gives sum 0 and carry out 1, so
        // the row reads "11001".
        const int a = r & 1, b = (r >> 1) & 1, c = r >> 2, total = a + b + c;
        EXPECT_EQ(rowOf(*w.Picture1, 230 + 10 * r, White), bit(a) + bit(b) + bit(c) + bit(total & 1) + bit(total >> 1))
            << r;
    }
    // The table is the same for all levels and was checked once above; this loop sets the levels
    // and checks what changes with them.
    for (int r = 0; r < 8; ++r) {
        const int a = r & 1, b = (r >> 1) & 1, c = r >> 2, total = a + b + c;
        setLevels(w, a, b, c);
        SCOPED_TRACE(testing::Message() << "A " << a << " B " << b << " Cin " << c);
        EXPECT_EQ(shownAt(*w.Picture1, 30, 50, 60), bit(a));
        EXPECT_EQ(shownAt(*w.Picture1, 30, 100, 60), bit(b));
        EXPECT_EQ(shownAt(*w.Picture1, 30, 210, 60), bit(c));
        EXPECT_EQ(shownAt(*w.Picture1, 455, 75, 60), bit(total & 1));   // sum
        EXPECT_EQ(shownAt(*w.Picture1, 540, 180, 60), bit(total >> 1));  // carry out
        // The inner nodes: A AND B, A XOR B, (A XOR B) AND carry in.
        EXPECT_EQ(shownAt(*w.Picture1, 215, 145, 60), bit(a & b));
        EXPECT_EQ(shownAt(*w.Picture1, 230, 60, 60), bit(a ^ b));
        EXPECT_EQ(shownAt(*w.Picture1, 420, 157, 60), bit((a ^ b) & c));
        // The bar marks the row of this combination.
        std::vector<const DrawItem*> bars;
        for (const DrawItem* box : testing_support::itemsOf(*w.Picture1, DrawItem::Kind::FilledBox))
            if (std::abs(std::abs(box->p2.x() - box->p1.x()) - 120) < 0.5) bars.push_back(box);
        // A second bar would mean that the one from the previous combination was still on the
        // page.
        ASSERT_EQ(bars.size(), 1u);
        // The bar's top lies 2 units below the text position of its row, 230 + 10 * r. It is
        // compared in picture units, so y is scaled by 1.28 and the page's offset of 60 is added
        // to x.
        EXPECT_NEAR(std::min(bars[0]->p1.y(), bars[0]->p2.y()), (232 + 10 * r) * 1.28, 1);
        EXPECT_NEAR(std::min(bars[0]->p1.x(), bars[0]->p2.x()), 85 + 60, 0.5);
        EXPECT_EQ(w.Trigger(2).text(), c ? QStringLiteral("Carry in = 0") : QStringLiteral("Carry in = 1"));
    }
}

TEST_F(CombinationalLogicTest, ChoosingASubTopicRestoresTheLevels) {
    CombinationalLogic& w = openSub(0);
    // The page opens with A = 1 and B = 0, so one press of each button swaps them.
    w.Trigger(0).click();
    w.Trigger(1).click();
    EXPECT_FALSE(w.LevelA);
    EXPECT_TRUE(w.LevelB);
    // A resize redraws with the levels as they stand.
    w.resize(w.width() + 30, w.height() + 20);
    EXPECT_EQ(shownAt(*w.Picture1, 50, 60, 60), QStringLiteral("0"));
    EXPECT_EQ(shownAt(*w.Picture1, 50, 85, 60), QStringLiteral("1"));

    // The other page opens in the same window, so w stays valid and its levels can be read again.
    // They must be back at A = 1, B = 0 and carry in 0, whatever was pressed before.
    openSub(1);
    EXPECT_TRUE(w.LevelA);
    EXPECT_FALSE(w.LevelB);
    EXPECT_FALSE(w.LevelCarryIn);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("A = 0"));
    // 1 + 0 with no carry in gives sum 1 and carry 0.
    EXPECT_EQ(shownAt(*w.Picture1, 455, 75, 60), QStringLiteral("1"));
    EXPECT_EQ(shownAt(*w.Picture1, 540, 180, 60), QStringLiteral("0"));
}

// ---- Parallel adder -----------------------------------------------------------------------------

// What the parallel-adder page shows of its addition.
struct ParallelView {
    QString sum;      // the digits of the sum row
    QString carries;  // one character a carry column, red 1s only ("." elsewhere)
    // The box strings start with bit 0, the top stage, so they read in reverse of the written
    // number.
    QString sumBoxes;     // bits 0 to 3
    QString carryBoxes;   // carries out of bits 0 to 3
    QString firstBoxes;   // input bits 0 to 3
    QString secondBoxes;
    // True when the note about the added top digit is drawn, which is expected for totals above
    // 15.
    bool dimension = false;
};

class ParallelAdderTest : public CombinationalLogicTest {
protected:
    // Reads the drawn page into plain strings, so that a test can compare the whole addition at
    // once. It depends on the last results() having finished and changes nothing itself.
    static ParallelView view(const CombinationalLogic& w) {
        ParallelView v;
        v.sum = rowOf(*w.Picture1, 285, Green, 240);
        // The eight carry columns are 9 units apart, leftmost first; the carry out of bit k is
        // expected at index 7 - k. A white 0 and an empty place both become ".", so only red
        // digits stand out.
        for (int i = 0; i < 8; ++i) {
            const auto at = textsAt(*w.Picture1, 251 + 9 * i, 300, 0);
            v.carries += !at.empty() && at.back()->colour == platform::qbColor(Red) ? at.back()->text : QStringLiteral(".");
        }
        // The four stages are 50 units apart with bit 0 at the top, and each stage has its boxes
        // at fixed distances from that step.
        for (int k = 0; k < 4; ++k) {
            v.sumBoxes += shownAt(*w.Picture1, 400, 40 + 50 * k, 0);
            v.carryBoxes += shownAt(*w.Picture1, 370, 58 + 50 * k, 0);
            v.firstBoxes += shownAt(*w.Picture1, 110, 43 + 50 * k, 0);
            v.secondBoxes += shownAt(*w.Picture1, 137, 55 + 50 * k, 0);
        }
        v.dimension = drew(*w.Picture1, QStringLiteral("MSB added in result."));
        return v;
    }
};

TEST_F(ParallelAdderTest, DefaultsAdd1101And1100) {
    CombinationalLogic& w = openSub(2);
    const ParallelView v = view(w);
    // 13 + 12 = 25, which is 11001 in binary.
    EXPECT_EQ(v.sum, QStringLiteral("00011001"));
    // Carries out of bits 2 and 3, each one column left of its digit.
    EXPECT_EQ(v.carries, QStringLiteral("....11.."));
    // Bits 0 to 3 of 25 are 1, 0, 0, 1. Bits 0 and 1 produce no carry, bit 2 adds 1 + 1 and bit 3
    // adds 1 + 1 + 1, so the carries are 0, 0, 1, 1. The inputs 1101 and 1100 appear reversed as
    // 1011 and 0011.
    EXPECT_EQ(v.sumBoxes, QStringLiteral("1001"));
    EXPECT_EQ(v.carryBoxes, QStringLiteral("0011"));
    EXPECT_EQ(v.firstBoxes, QStringLiteral("1011"));
    EXPECT_EQ(v.secondBoxes, QStringLiteral("0011"));
    EXPECT_TRUE(v.dimension);
    EXPECT_EQ(rowOf(*w.Picture1, 242, LightBlue, 240), QStringLiteral("00001101"));
    EXPECT_EQ(rowOf(*w.Picture1, 257, LightRed, 240), QStringLiteral("00001100"));
    // The carry row holds all eight carry digits, the 0s in white.
    EXPECT_EQ(rowOf(*w.Picture1, 300, White), QStringLiteral("000000"));
}

TEST_F(ParallelAdderTest, EveryPairOfFourBitNumbersAddsUp) {
    CombinationalLogic& w = openSub(2);
    for (int x = 0; x < 16; ++x) {
        for (int y = 0; y < 16; ++y) {
            const auto digits = [](int n) { return QString::number(n, 2).rightJustified(8, u'0'); };
            // The window keeps a binary number as a decimal value with the same digits: 13 is
            // stored as 1101. Setting the members and calling results() redraws the page without
            // going through the keypad 512 times.
            w.FirstNumber = digits(x).toFloat();
            w.SecondNumber = digits(y).toFloat();
            w.results();
            SCOPED_TRACE(testing::Message() << x << " + " << y);
            const ParallelView v = view(w);
            const int total = x + y;
            EXPECT_EQ(v.sum, digits(total));
            QString sumBoxes, carryBoxes, carries(8, u'.');
            int carry = 0;
            for (int k = 0; k < 4; ++k) {
                // Adds one column as a full adder does. For 13 + 12 at bit 2 this is 1 + 1 + 0 =
                // 2, so a carry of 1 goes on to bit 3, where the column makes 3.
                const int column = ((x >> k) & 1) + ((y >> k) & 1) + carry;
                carry = column >> 1;
                // The sum bits come from the plain total and the carries from the column chain, so
                // the page is checked against two separate calculations.
                sumBoxes += bit((total >> k) & 1);
                carryBoxes += bit(carry);
                // Bit 0 is the rightmost of the eight columns, index 7, so the carry out of bit 3
                // belongs at index 4.
                if (carry) carries[7 - k] = u'1';
            }
            EXPECT_EQ(v.sumBoxes, sumBoxes);
            EXPECT_EQ(v.carryBoxes, carryBoxes);
            EXPECT_EQ(v.carries, carries);
            // A total above 15 needs a fifth digit, more than the four input bits.
            EXPECT_EQ(v.dimension, total > 15);
            EXPECT_EQ(v.firstBoxes, bit(x & 1) + bit(x & 2) + bit(x & 4) + bit(x & 8));
            EXPECT_EQ(v.secondBoxes, bit(y & 1) + bit(y & 2) + bit(y & 4) + bit(y & 8));
        }
    }
}

TEST_F(ParallelAdderTest, EnteredNumbersAreAddedAndBoundedToFourBits) {
    CombinationalLogic& w = openSub(2);
    // The largest pair allowed: 15 + 15 = 30, or 11110, is accepted without a message.
    enter(w, QStringLiteral("1111"), 0);
    enter(w, QStringLiteral("1111"), 1);
    EXPECT_TRUE(platform::msgBoxLog().empty());
    ParallelView v = view(w);
    EXPECT_EQ(v.sum, QStringLiteral("00011110"));
    EXPECT_TRUE(v.dimension);

    // One above the four-bit limit. The value and the label both become 1111, and the message log
    // holds this one entry because the earlier entries were in range.
    enter(w, QStringLiteral("10000"), 0);
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Input range limited."));
    EXPECT_EQ(platform::msgBoxLog()[0].prompt,
              QStringLiteral("Your input value is out of range and has been restricted to 00001111"));
    EXPECT_FLOAT_EQ(w.FirstNumber, 1111);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("00001111"));

    // With both numbers at zero no carry may be red and the note must be gone, although the page
    // before this showed it.
    enter(w, QStringLiteral("0"), 0);
    enter(w, QStringLiteral("0"), 1);
    v = view(w);
    EXPECT_EQ(v.sum, QStringLiteral("00000000"));
    EXPECT_EQ(v.carries, QStringLiteral("........"));
    EXPECT_EQ(v.sumBoxes + v.carryBoxes, QStringLiteral("00000000"));
    EXPECT_FALSE(v.dimension);
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_EQ(SuppressLabelChange, -1);
}

TEST_F(ParallelAdderTest, ColumnAdditionWorksLikeAChainOfFullAdders) {
    struct Case {
        const char* first;
        const char* second;
        const char* sum;
        const char* carries;
    };
    // The sum grows by a digit only when a carry leaves the top column, as in 11111111 + 1. The
    // carries keep the width of the operands, each under the column that produced it. The last
    // case has operands of unequal length, and the result takes the longer one's width.
    const Case cases[] = {
        {"00001101", "00001100", "00011001", "00001100"},
        {"00001111", "00001111", "00011110", "00001111"},
        {"11111111", "00000001", "100000000", "11111111"},
        {"10000000", "10000000", "100000000", "10000000"},
        {"0000", "0", "0000", "0000"},
    };
    for (const Case& c : cases) {
        const adders::ColumnSum r = adders::addColumns(QString::fromLatin1(c.first), QString::fromLatin1(c.second));
        EXPECT_EQ(r.sum, QString::fromLatin1(c.sum)) << c.first << " + " << c.second;
        EXPECT_EQ(r.carries, QString::fromLatin1(c.carries)) << c.first << " + " << c.second;
    }
}

// ---- Other entries ------------------------------------------------------------------------------

TEST_F(CombinationalLogicTest, EntriesOfTheOtherPagesAreBounded) {
    struct Case {
        int sub;
        int index;
        const char* typed;
        // A pointer to member lets one loop check whichever value the entry is stored in.
        double CombinationalLogic::*value;
        double expected;
        const char* label;
        bool message;
    };
    // The limits differ by page: 9 for the encoder, 1111 for the multiplexer and 11111111 for the
    // masking page. The mask 101 is stored as typed, while its label is padded to 00000101.
    const Case cases[] = {
        {4, 0, "12", &CombinationalLogic::DecimalDigit, 9, "9", true},
        {4, 0, "7", &CombinationalLogic::DecimalDigit, 7, "7", false},
        {5, 0, "10110", &CombinationalLogic::FirstNumber, 1111, "00001111", true},
        {6, 0, "100000000", &CombinationalLogic::DataByte, 11111111, "11111111", true},
        {6, 1, "101", &CombinationalLogic::MaskByte, 101, "00000101", false},
        {7, 0, "1001", &CombinationalLogic::FirstNumber, 1001, "00001001", false},
    };
    for (const Case& c : cases) {
        CombinationalLogic& w = openSub(c.sub);
        // The log collects across the whole test, so without clearing it the message of an earlier
        // case would be counted again.
        platform::clearMsgBoxLog();
        enter(w, QString::fromLatin1(c.typed), c.index);
        SCOPED_TRACE(testing::Message() << c.sub << " " << c.typed);
        // The comparison is made in float. The largest value here, 11111111, is below 2 to the
        // power 24 and therefore exact.
        EXPECT_FLOAT_EQ(w.*c.value, c.expected);
        EXPECT_EQ(w.InputLabel(c.index).text(), QString::fromLatin1(c.label));
        EXPECT_EQ(platform::msgBoxLog().size(), c.message ? 1u : 0u);
        EXPECT_EQ(SuppressLabelChange, -1);
    }
}

TEST_F(CombinationalLogicTest, ALabelWrittenWhileChangesAreSuppressedStoresNothing) {
    CombinationalLogic& w = openSub(2);
    ASSERT_EQ(SuppressLabelChange, -1);
    // The number of drawn items is kept to show that the write below causes no further drawing.
    const size_t drawn = w.Picture1->drawn().size();
    WriteLabelCaption(&w.InputLabel(0), QStringLiteral("00000001"));
    EXPECT_EQ(w.Picture1->drawn().size(), drawn);
    // The stored number is still the default 1101, although 00000001 was written to its label.
    EXPECT_FLOAT_EQ(w.FirstNumber, 1101);
}

TEST_F(CombinationalLogicTest, MultiplexerButtonsNameTheSelectInputsWhateverTheLevels) {
    CombinationalLogic& w = openSub(5);
    // The level must change even though the caption does not; A opens at 1, so one press makes it
    // 0.
    w.Trigger(0).click();
    EXPECT_FALSE(w.LevelA);
    w.Trigger(1).click();
    EXPECT_TRUE(w.LevelB);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("A0"));
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("A1"));
    // The decoder's buttons name the level of their next press.
    CombinationalLogic& d = openSub(3);
    // Opening the decoder restored A = 1 and B = 0, so this press raises A1. Both inputs are then
    // at 1, and both captions offer 0.
    d.Trigger(1).click();
    EXPECT_EQ(d.Trigger(0).text(), QStringLiteral("A0 = 0"));
    EXPECT_EQ(d.Trigger(1).text(), QStringLiteral("A1 = 0"));
}

TEST_F(CombinationalLogicTest, NotesOfTheMaskingPageQuoteTheZeroRule) {
    CombinationalLogic& w = openSub(6);
    w.TheoryButton();
    EXPECT_EQ(TheoryText2,
              QStringLiteral("If a data input bit is set to logic 0 this is present at the output irrespective of the "
                             "mask status."));
    // No page has number 9. The notes of the masking page were filled a moment ago, so the first
    // text is empty only if the button clears it.
    SubTopic[Slot] = 9;
    w.TheoryButton();
    EXPECT_TRUE(TheoryText1.isEmpty());
}

TEST_F(CombinationalLogicTest, FirstOpeningDrawsTheEarlierSubTopicThenTheChosenOne) {
    // Leaves another page's number in place before the window first opens, so that the half adder
    // is the page it finds on loading.
    SubTopic[Slot] = 0;
    CombinationalLogic& w = openSub(2);
    EXPECT_EQ(w.Caption(), QStringLiteral("COMBINATIONAL LOGIC:   Parallel Adder."));
    EXPECT_EQ(w.WindowTitle, QStringLiteral("COMBINATIONAL LOGIC"));
    EXPECT_TRUE(w.Trigger(0).isHidden());
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Binary Addition Rules.")));
    // "SUM" belongs to the half adder page; its absence shows that the earlier drawing was cleared
    // before the parallel adder was drawn.
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("SUM")));
}

}  // namespace
