// The binary numbers window, driven from the contents tree and the keypad.
#include "numbersfixture.h"

#include "platform/classic.h"
#include "shell/frameservices.h"
#include "shell/theory.h"
#include "shell/valueentry.h"
#include "tests/common/testsupport.h"
#include "topics/numbers/binarynumbers.h"

#include <cmath>

using namespace tavimo;
using platform::DrawItem;

namespace binarynumbers_test {

using numberstest::BinaryNumbersTest;

// ---- Each sub-topic as the contents tree opens it ------------------------------------

struct SubTopicCase {
    // Sub-topic index, 0 to 7 in the table below. openSub takes it, and the test then expects to
    // find it in SubTopic[89].
    int sub;
    const char* title;
    const char* button;
    const char* label;
    // Text the keypad shows as its heading once the value button is clicked. It differs from the
    // button text, which becomes the title of the keypad's value box.
    const char* heading;
    // True for sub-topics 3, 5 and 7 alone. It drives three checks: the toolbar bit, CalcEnabled,
    // and whether anything is drawn on Calcbox.
    bool calculations;
    const char* resultText;  // one text of the default page
};

// Pairs the window fixture with a table row, so openSub, pad and drew are available and each row
// runs as a separate test on GetParam().
class BinaryNumbersSubTopic : public BinaryNumbersTest, public ::testing::WithParamInterface<SubTopicCase> {};

// Checks the state in two stages: first what opening the sub-topic leaves in the window and in the
// shared globals, then what a click on the value button changes. The click has to come last,
// because it resets SuppressLabelChange, which the first stage expects at -1.
TEST_P(BinaryNumbersSubTopic, OpensWithItsCaptionsValueButtonFlagsAndPage) {
    const SubTopicCase& c = GetParam();
    BinaryNumbers& w = openSub(c.sub);
    const QString caption = QStringLiteral("BINARY NUMBERS:   ") + QString::fromLatin1(c.title);
    EXPECT_EQ(SubTopic[89], c.sub);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(w.SSPanel1->Caption(), caption);
    EXPECT_FALSE(w.SSPanel1->isHidden());
    EXPECT_EQ(w.SelectButton(0).text(), QString::fromLatin1(c.button));
    EXPECT_EQ(w.InputLabel(0).text(), QString::fromLatin1(c.label));
    // Only the first value pair shows.
    EXPECT_FALSE(w.SelectButton(0).isHidden());
    EXPECT_FALSE(w.InputLabel(0).isHidden());
    // Indexes 1 to 3 are the unused value pairs. Streaming i names the pair that failed, since all
    // three share this one line.
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(w.SelectButton(i).isHidden()) << i;
    EXPECT_EQ(w.TriggerCount(), 0);
    // Toolbar: print, copy, notes; calculations only for the three conversions to decimal.
    EXPECT_EQ(ToolbarMask[89], 7 + (c.calculations ? CalcBit : 0));
    EXPECT_EQ(CalcEnabled != 0, c.calculations);
    EXPECT_EQ(GraphEnabled, 0);
    // The drawing values are back to the frame's after the page.
    EXPECT_EQ(DrawXOffset, 0);
    // A float comparison with tolerance, because 1.28 has no exact binary form and an exact
    // comparison could fail on the last bit.
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    EXPECT_EQ(CurrentPicture, w.Picture1);
    // With -1 in force, writing a label caption does not recompute the page, as
    // ALabelWrittenWhileChangesAreSuppressedRecomputesNothing shows. The click further down must
    // bring it back to 0.
    EXPECT_EQ(SuppressLabelChange, -1);
    EXPECT_TRUE(drew(*w.Picture1, QString::fromLatin1(c.resultText))) << c.resultText;
    // Calcbox must hold drawn items on the conversions with calculations and stay empty on the
    // other five, so worked weights from another sub-topic cannot be left on it.
    EXPECT_EQ(w.Calcbox->drawn().empty(), !c.calculations);
    // The value button hands the keypad the heading of the sub-topic.
    w.SelectButton(0).click();
    // ASSERT rather than EXPECT: the lines after it dereference pad(), so the test has to stop
    // here if no keypad opened.
    ASSERT_NE(pad(), nullptr);
    EXPECT_EQ(pad()->Heading->text(), QString::fromLatin1(c.heading));
    EXPECT_EQ(pad()->Input_Value_Box->title(), QString::fromLatin1(c.button));
    // The click leaves CurrentLabel on this pair's label and lifts the suppression. Both belong to
    // the hand-over to the keypad, so that an entry reaches the right label and takes effect.
    EXPECT_EQ(CurrentLabel, &w.InputLabel(0));
    EXPECT_EQ(SuppressLabelChange, 0);
}

// The expected texts follow from the default values: 11011011 is 128+64+16+8+2+1 = 219, octal 127
// is 64+16+7 = 87, and hexadecimal AA23 is 40960+2560+32+3 = 43555. The two spaces after some
// equals signs and the leading space in the octal label are part of the expected text.
INSTANTIATE_TEST_SUITE_P(
    All, BinaryNumbersSubTopic,
    ::testing::Values(
        SubTopicCase{0, "Simple Decimal To Binary.", "Integer <= 255", "125", "Positive Integer No.", false,
                     "Binary Equivalent = 01111101"},
        SubTopicCase{1, "Simple Binary to Decimal.", "Binary Value", "11011011", "Binary No.", false,
                     "Decimal Equivalent =  219"},
        SubTopicCase{2, "Decimal To Binary.", "Decimal No.", "25.48", "Positive Decimal No.", false,
                     "Binary Equivalent = 11001"},
        SubTopicCase{3, "Binary to Decimal.", "Binary No.", "1101.101", "Mixed Binary No.", true,
                     "Decimal Equivalent =  13"},
        SubTopicCase{4, "Decimal to Octal.", "Decimal No.", "25.479", "Positive Decimal No.", false,
                     "Octal Equivalent = 31.3651"},
        SubTopicCase{5, "Octal to Decimal.", "Octal No.", " 127.521o", "Octal.", true, "Decimal Equivalent =  87"},
        SubTopicCase{6, "Decimal to Hexadecimal.", "Decimal No.", "25.479", "Positive Decimal No.", false,
                     "Hexadecimal Equivalent = 19.7A9"},
        SubTopicCase{7, "Hexadecimal to Decimal.", "Hex No.", "AA23.16h", "Hexadecimal.", true, "43555"}));

// ---- Values entered through the keypad ------------------------------------------------

struct EntryCase {
    int sub;
    const char* typed;
    // Each listed text must be found on the page; other drawn texts are ignored, so a row names
    // just the results that matter for its value.
    std::vector<const char*> texts;  // drawn on Picture1
};

class BinaryNumbersEntry : public BinaryNumbersTest, public ::testing::WithParamInterface<EntryCase> {};

// Runs the whole entry path: open the sub-topic, type through the keypad, then look at the redrawn
// page. Afterwards the keypad must be gone and the drawing globals and the suppression flag must
// be back at their resting values.
TEST_P(BinaryNumbersEntry, ConvertsTheEnteredValue) {
    const EntryCase& c = GetParam();
    BinaryNumbers& w = openSub(c.sub);
    enter(w, QString::fromLatin1(c.typed));
    EXPECT_EQ(pad(), nullptr);
    for (const char* t : c.texts) EXPECT_TRUE(drew(*w.Picture1, QString::fromLatin1(t))) << t;
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    EXPECT_EQ(SuppressLabelChange, -1);
    // The values in this table are within the limits of their sub-topics, so no limiting message
    // may appear. Entries beyond the limits are tested under Bounds.
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

// Besides ordinary values the rows cover edges: 0 still gives eight zeros and one remainder row,
// 101 is padded to 00000101, and 0.5 doubles to 1.00 and so yields the single binary digit 1.
// FFFFFFF is 16^7 - 1 = 268435455. For 25.479 the fraction is cut to twelve binary places: 0.479 x
// 4096 is 1961.98, and 1961 is 7A9 in hexadecimal and 3651 in octal.
INSTANTIATE_TEST_SUITE_P(
    Examples, BinaryNumbersEntry,
    ::testing::Values(
        EntryCase{0, "125", {"Decimal Number = 125", "Binary Equivalent = 01111101"}},
        EntryCase{0, "0", {"Binary Equivalent = 00000000", "Remainder  0"}},
        EntryCase{0, "255", {"Binary Equivalent = 11111111"}},
        EntryCase{1, "11011011", {"Binary Number = 11011011", "=  219", "Decimal Equivalent =  219"}},
        EntryCase{1, "101", {"Binary Number = 00000101", "Decimal Equivalent =  5"}},
        EntryCase{2, "0.5", {"Binary Equivalent = 0", ".1", "0.50", "1.00", "Binary 1"}},
        EntryCase{2, "8", {"Decimal Number = 8", "Binary Equivalent = 1000"}},
        EntryCase{3, "1101.101", {"Binary Number = 1101.101", "Decimal Equivalent =  13", ".625", "Added =  .625"}},
        EntryCase{4, "25.479",
                  {"Integer Binary = 11001", "Integer Oct Groups =  011 001", "Octal (Integer part) = 31",
                   "Fractional Binary = 011110101001", "Fractional Oct Groups =  011 110 101 001",
                   "Octal (fractional part) = 0.3651", "Octal Equivalent = 31.3651"}},
        EntryCase{4, "64", {"Octal Equivalent = 100"}},
        EntryCase{5, "127.521", {"Decimal Equivalent =  87", ".658203125", "Added =  .658203125"}},
        EntryCase{6, "25.479",
                  {"Integer Hex Groups =  0001 1001", "Fractional Hex Groups = 0.0111 1010 1001",
                   "Hexadecimal (fractional part) = 0.7A9", "Hexadecimal Equivalent = 19.7A9"}},
        EntryCase{6, "64", {"Hexadecimal Equivalent = 40"}},
        EntryCase{7, "AA23.16", {"43555", ".0859375", "Added =  43555", "Added =  .0859375"}},
        EntryCase{7, "FFFFFFF", {"268435455"}}));

// The value label of the octal and hexadecimal pages shows the number the
// page converts, as the page opens and after an entry; the whole part of the
// equivalent is that number's, in the page's base.
struct ConvertedLabelCase {
    // Becomes the suffix of the test's name through the lambda at the end of the suite, so it must
    // be unique and hold just letters, digits or underscores.
    const char* name;
    int sub;
    const char* typed;  // nullptr: the page as it opens
    const char* shown;  // the number the label and the page show
};

class ConvertedLabel : public BinaryNumbersTest, public ::testing::WithParamInterface<ConvertedLabelCase> {};

// Takes the label as the reference and checks that the page agrees with it twice: in the decimal
// number it prints, and in the whole part of the equivalent, which the test works out for itself.
TEST_P(ConvertedLabel, ShowsTheNumberThePageConverts) {
    const ConvertedLabelCase& c = GetParam();
    BinaryNumbers& w = openSub(c.sub);
    // A null typed value skips the keypad, so the row tests the default page as it opens.
    if (c.typed) enter(w, QString::fromLatin1(c.typed));
    const QString shown = QString::fromLatin1(c.shown);
    EXPECT_EQ(w.InputLabel(0).text(), shown);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Decimal Number = ") + shown));
    // The table holds sub-topics 4 and 6 alone, so whatever is not 4 counts as hexadecimal. A row
    // for another sub-topic would need this choice extended.
    const int base = c.sub == 4 ? 8 : 16;
    // Converts the whole part independently of the window: 12.3456 becomes 12 and then C in base
    // 16 or 14 in base 8. toUpper is needed because QString::number writes hexadecimal letters in
    // lower case.
    const QString whole = QString::number(static_cast<long long>(std::floor(shown.toDouble())), base).toUpper();
    const QString equivalent = (c.sub == 4 ? QStringLiteral("Octal Equivalent = ") : QStringLiteral("Hexadecimal Equivalent = ")) + whole;
    bool found = false;
    // A text counts if it is the whole part alone or the whole part followed by a point. A bare
    // prefix test would let 19 match a wrong result such as 19F.
    for (const QString& t : texts(*w.Picture1))
        found = found || t == equivalent || t.startsWith(equivalent + u'.');
    EXPECT_TRUE(found) << equivalent.toStdString();
}

// The long decimals are chosen near the precision of a float. Around 1000 neighbouring floats lie
// about 0.00006 apart, so 999.99999 would round to 1000 and its whole part would turn from 3E7
// into 3E8.
INSTANTIATE_TEST_SUITE_P(
    Pages, ConvertedLabel,
    ::testing::Values(ConvertedLabelCase{"HexDefault", 6, nullptr, "25.479"},
                      ConvertedLabelCase{"HexThreePlaces", 6, "25.479", "25.479"},
                      ConvertedLabelCase{"HexFourPlaces", 6, "12.3456", "12.3456"},
                      ConvertedLabelCase{"HexHalf", 6, "0.5", "0.5"},
                      ConvertedLabelCase{"HexWhole", 6, "1000", "1000"},
                      ConvertedLabelCase{"OctalDefault", 4, nullptr, "25.479"},
                      ConvertedLabelCase{"OctalFourPlaces", 4, "12.3456", "12.3456"},
                      // Eight and nine significant digits, which a single would change.
                      ConvertedLabelCase{"OctalEightDigits", 4, "555.55555", "555.55555"},
                      ConvertedLabelCase{"OctalNineDigits", 4, "123.456789", "123.456789"},
                      ConvertedLabelCase{"HexNearlyWhole", 6, "999.00001", "999.00001"},
                      ConvertedLabelCase{"HexNearlyTheLimit", 6, "999.99999", "999.99999"},
                      ConvertedLabelCase{"HexNineDecimals", 6, "0.123456789", "0.123456789"}),
    [](const ::testing::TestParamInfo<ConvertedLabelCase>& info) { return std::string(info.param.name); });

TEST_F(BinaryNumbersTest, DivisionRowsAndArrowsFollowTheHalvings) {
    struct Case {
        const char* typed;
        // Number of divisions by 2 until the quotient is 0: 125, 62, 31, 15, 7, 3, 1 gives seven.
        // Zero still gets one row, so rows - 1, the expected number of arrows, is never negative.
        int rows;
    };
    for (const Case& c : {Case{"125", 7}, Case{"0", 1}, Case{"255", 8}, Case{"1", 1}}) {
        BinaryNumbers& w = openSub(0);
        enter(w, QString::fromLatin1(c.typed));
        // Each division row carries one text beginning with Remainder, so counting that prefix
        // counts the rows.
        EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("Remainder")), c.rows) << c.typed;
        // An arrow (a line and a wedge) between every two rows.
        EXPECT_EQ(testing_support::itemsOf(*w.Picture1, DrawItem::Kind::Pie).size(), static_cast<size_t>(c.rows - 1))
            << c.typed;
    }
}

// Works on the default value 11011011 and checks the sum line by its texts and by their positions,
// since the missing plus after the last term leaves the space that the equals sign takes.
TEST_F(BinaryNumbersTest, BinaryToDecimalListsTheWeightedTermsWithoutATrailingPlus) {
    BinaryNumbers& w = openSub(1);
    const auto all = texts(*w.Picture1);
    QStringList terms;
    for (const QString& t : all)
        if (t.endsWith(QLatin1String(" +"))) terms << t;
    // The terms run from the lowest bit upwards. Bits 2 and 5 of 11011011 are 0 and still appear
    // as 0 terms, so the columns stay aligned; the eighth term, 128, has no plus and is looked for
    // separately.
    EXPECT_EQ(terms, QStringList({"1 +", "2 +", "0 +", "8 +", "16 +", "0 +", "64 +"}));
    // The last term stands without its plus, the equals sign in its room.
    const DrawItem* equals = testing_support::findText(*w.Picture1, QStringLiteral("=  219"));
    ASSERT_NE(equals, nullptr);
    const DrawItem* last = nullptr;
    // The text 128 alone would not be enough to identify the term, so it must also share the
    // baseline of the equals sign. Both are drawn on the same row, which makes the exact
    // comparison of y valid.
    for (const DrawItem* t : w.Picture1->drawnTexts())
        if (t->text == QLatin1String("128") && t->p1.y() == equals->p1.y()) last = t;
    ASSERT_NE(last, nullptr);
    // The left edge of the equals sign must lie beyond the right edge of 128, that is its x plus
    // its text width; otherwise the two would overlap.
    EXPECT_GT(equals->p1.x(), last->p1.x() + last->textWidth);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("LSB")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("MSB")));
}

// Uses the default 25.48. The whole part needs five halvings (25, 12, 6, 3, 1), while the doubling
// of 0.48 does not end and is stopped after twelve rows.
TEST_F(BinaryNumbersTest, DecimalToBinaryFillsTheFractionRowsToTheFootOfThePage) {
    BinaryNumbers& w = openSub(2);
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("Remainder")), 5);
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("Binary ")), 12 + 1);  // rows and the result line
    const DrawItem* first = testing_support::findText(*w.Picture1, QStringLiteral("0.48"));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("0.96")));
    // The last row stands at y 264.
    double lastRow = 0;
    // A row's text is the seven characters of "Binary " plus one digit, eight in all. The length
    // test keeps out the result line, which begins with the same word. The largest y found is the
    // last row.
    for (const auto* t : w.Picture1->drawnTexts())
        if (t->text.startsWith(QLatin1String("Binary ")) && t->text.size() == 8) lastRow = std::max(lastRow, t->p1.y());
    // Drawn items carry scaled coordinates, so the page's 264 is multiplied by the vertical scale
    // 1.28 to give 337.92.
    EXPECT_NEAR(lastRow, 264 * 1.28, 1);
    // 0.48 x 4096 is 1966.08, and 1966 in twelve binary digits is 011110101110. The digits must
    // appear both with and without a leading 0.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral(".011110101110")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("0.011110101110")));
}

// Goes through the three conversions that fill Calcbox, using their default values, and checks the
// texts, the size of the surface and the position of one item.
TEST_F(BinaryNumbersTest, WorkedWeightsGoToTheCalculationsSurface) {
    BinaryNumbers& w = openSub(3);
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Decimal =  13 .625")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Fractional part = 0.625")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Integer part =  13")));
    EXPECT_EQ(w.Calcbox->width(), 449);
    EXPECT_EQ(w.Calcbox->height(), 247);
    EXPECT_EQ(w.Calcbox->Image().size(), QSize(449, 247));  // the image the calculations window shows
    // Drawn at offset 0, scale 1.
    const DrawItem* n = testing_support::findText(*w.Calcbox, QStringLiteral("n ="));
    ASSERT_NE(n, nullptr);
    EXPECT_NEAR(n->p1.x(), 5, 0.5);
    EXPECT_NEAR(n->p1.y(), 20, 0.5);

    // The reference w from the first opening is still used after this call, so the test depends on
    // openSub showing the new sub-topic in the same window.
    openSub(5);
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Decimal =  87 .658203125")));
    // The first octal place of 127.521 is worth 5/8 = 0.625, and the leading digit of the whole
    // part is worth 1 x 64.
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("+ 0.625")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("+ 64")));

    openSub(7);
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Decimal =  43555 .0859375")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("+  40960")));
    // The hexadecimal sheet is taller than the binary one, 300 against 247, so the height must
    // follow the sub-topic.
    EXPECT_EQ(w.Calcbox->height(), 300);
}

// ---- Digits held without loss ------------------------------------------------------------

TEST_F(BinaryNumbersTest, EveryTypedBinaryDigitIsConverted) {
    // Ten ones are more digits than a float can hold when the entry is read as a decimal number,
    // so the digits have to survive as text from the keypad through MixedBinaryValue to the label.
    BinaryNumbers& w = openSub(3);
    enter(w, QStringLiteral("111.11111111"));
    EXPECT_EQ(w.MixedBinaryValue, QStringLiteral("111.11111111"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Binary Number = 111.11111111")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Decimal Equivalent =  7")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral(".99609375")));  // 1 - 2^-8
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("111.11111111"));
    // The worked weights of all eight fraction digits: the sheet widens to hold them.
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("-8")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("+  .00390625")));
    // The right edge of each text is compared with ScaleWidth, the width in drawing units, because
    // the text positions are in those units too.
    for (const DrawItem* t : w.Calcbox->drawnTexts())
        EXPECT_LE(t->p1.x() + t->textWidth, w.Calcbox->ScaleWidth()) << t->text.toStdString();
    EXPECT_GT(w.Calcbox->Image().width(), 449);
    // The next sheet has the standard surface again.
    openSub(3);
    // Pixel width and drawing width are checked separately: restoring one without the other would
    // leave the next sheet stretched.
    EXPECT_EQ(w.Calcbox->width(), 449);
    EXPECT_DOUBLE_EQ(w.Calcbox->ScaleWidth(), 449);
}

TEST_F(BinaryNumbersTest, AWidenedSheetKeepsTheZoomedScaleAndGivesItBack) {
    // Has to be set before openSub, because the zoomed size of Calcbox is expected as soon as the
    // page opens.
    FontIncrement = 2;
    BinaryNumbers& w = openSub(3);
    EXPECT_EQ(w.Calcbox->width(), 641);
    EXPECT_DOUBLE_EQ(w.Calcbox->ScaleWidth(), 417);
    enter(w, QStringLiteral("111.11111111"));
    EXPECT_GT(w.Calcbox->ScaleWidth(), 417);
    // Widening must change the pixel width and the drawing width in the same ratio, here 641/417
    // or about 1.54 pixels per unit, or the text would change size. The tolerance allows for the
    // pixel width being a whole number.
    EXPECT_NEAR(w.Calcbox->width() / w.Calcbox->ScaleWidth(), 641.0 / 417, 0.01);
    openSub(3);
    EXPECT_EQ(w.Calcbox->width(), 641);
    EXPECT_DOUBLE_EQ(w.Calcbox->ScaleWidth(), 417);
}

TEST_F(BinaryNumbersTest, EveryTypedOctalDigitIsConverted) {
    BinaryNumbers& w = openSub(5);
    // Six sevens are 8^6 - 1 = 262143. The label adds a leading space and a trailing o to the
    // digits, while the page prints the digits alone.
    enter(w, QStringLiteral("777777.77"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Octal Number = 777777.77")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Decimal Equivalent =  262143")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral(".984375")));  // 7/8 + 7/64
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral(" 777777.77o"));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Decimal =  262143 .984375")));
}

// The worked weights of an octal number: every power of 8 with all its
// digits, one a column of the integer part.
class OctalWeights : public BinaryNumbersTest, public ::testing::WithParamInterface<const char*> {};

// Reads the weights back from their row on Calcbox and looks for each power of 8 written out in
// full. A rounded value or one in exponent notation would not match.
TEST_P(OctalWeights, EveryPowerOfEightIsExact) {
    BinaryNumbers& w = openSub(5);
    enter(w, QString::fromLatin1(GetParam()));
    const QString typed = QString::fromLatin1(GetParam());
    // Counts the digits before the point, one for each power expected: 777777.77 has six, so the
    // powers run from 1 to 32768.
    const int digits = static_cast<int>(typed.section(u'.', 0, 0).size());
    std::vector<QString> weights;  // the texts on the row of weights, y 80
    // Selects the row by its height within half a unit and trims the texts, so padding blanks do
    // not affect the comparison.
    for (const DrawItem* t : w.Calcbox->drawnTexts())
        if (std::abs(t->p1.y() - 80) < 0.5) weights.push_back(t->text.trimmed());
    long long power = 1;
    for (int k = 0; k < digits; ++k, power *= 8)
        EXPECT_NE(std::find(weights.begin(), weights.end(), QString::number(power)), weights.end()) << "8^" << k << " = " << power;
}

INSTANTIATE_TEST_SUITE_P(Weights, OctalWeights, ::testing::Values("7654321", "1000000", "777777.77", "12", "5"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Test names may not contain a point, so 777777.77 becomes
                             // Octal777777_77.
                             return "Octal" + QString::fromLatin1(info.param).replace(u'.', u'_').toStdString();
                         });

TEST_F(BinaryNumbersTest, PlainDigitsKeepEveryDigitOfTheNumber) {
    // Input on the left, kept digits on the right. Leading zeros, trailing zeros of the fraction,
    // a point with nothing after it and the sign are dropped. Reading stops at the first foreign
    // character, so 12x3 gives 12, and an entry with no digits gives 0.
    const std::pair<const char*, const char*> cases[] = {
        {"1101.101", "1101.101"}, {"0012.500", "12.5"}, {".5", ".5"},   {"0.0", "0"},
        {"", "0"},                {"101.", "101"},      {"-7.1", "7.1"}, {"  12x3", "12"},
        {"111.11111111", "111.11111111"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(BinaryNumbers::plainDigits(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

// ---- Bounds ----------------------------------------------------------------------------------

TEST_F(BinaryNumbersTest, AWholeNumberAbove255IsLimitedWithAMessage) {
    BinaryNumbers& w = openSub(0);
    enter(w, QStringLiteral("300"));
    // The size is asserted first because the next lines index the log; on an empty log they would
    // read past its end.
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Input range limited."));
    EXPECT_EQ(platform::msgBoxLog()[0].prompt,
              QStringLiteral("Your input value is out of range and has been restricted to 255"));
    // The label must show the limited value and not the typed 300, so that label and page agree.
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("255"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Binary Equivalent = 11111111")));
}

TEST_F(BinaryNumbersTest, NineBinaryDigitsAreLimitedToEight) {
    BinaryNumbers& w = openSub(1);
    enter(w, QStringLiteral("111111111"));
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    // The stored text itself is limited, not just its display; eight ones then convert to 255, the
    // largest value of the page.
    EXPECT_EQ(w.BinaryText, QStringLiteral("11111111"));
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("11111111"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Decimal Equivalent =  255")));
}

TEST_F(BinaryNumbersTest, DecimalsAbove1000AreLimited) {
    for (int sub : {2, 4, 6}) {
        BinaryNumbers& w = openSub(sub);
        // The log is cleared on every pass, since messages would otherwise add up over the three
        // sub-topics and the count of one would fail.
        platform::clearMsgBoxLog();
        enter(w, QStringLiteral("1500.5"));
        EXPECT_FLOAT_EQ(w.DecimalValue, 1000) << sub;
        EXPECT_EQ(platform::msgBoxLog().size(), 1u) << sub;
    }
}

// The box takes binary digits up to 1000000000 read as a decimal number; a
// larger entry is restricted to that, the message names it as typed, and
// the page converts it.
TEST_F(BinaryNumbersTest, AMixedBinaryNumberAboveTheBoundShowsAllItsDigits) {
    for (const char* typed : {"11111111111", "111111111111111", "1111111111.1"}) {
        BinaryNumbers& w = openSub(3);
        platform::clearMsgBoxLog();
        enter(w, QString::fromLatin1(typed));
        ASSERT_EQ(platform::msgBoxLog().size(), 1u) << typed;
        EXPECT_EQ(platform::msgBoxLog()[0].prompt,
                  QStringLiteral("Your input value is out of range and has been restricted to 1000000000"));
        // The bound applies to the digits read as a decimal number, but the page still converts
        // them as binary: 1000000000 is a one followed by nine zeros, so 2^9 = 512.
        EXPECT_EQ(w.MixedBinaryValue, QStringLiteral("1000000000"));
        EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("1000000000"));
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Binary Number = 1000000000")));
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Decimal Equivalent =  512")));
        EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Decimal =  512")));
    }
}

// An octal entry is converted as typed while its whole part has at most
// seven digits and its fraction at most seven places; a larger one is held
// to 7777777o, a longer fraction is cut after its seventh place, and the
// message names the value the page converts.
// What the keypad's OK reports: nothing, a number held to the largest the
// page shows, or places after the seventh cut off.
enum class OctalMessage { None, OutOfRange, PlacesCut };

struct OctalEntryCase {
    const char* name;
    const char* typed;
    const char* used;  // the digits the page converts
    // Chooses which branch of the message checks applies; the checks on label and page are the
    // same for all rows.
    OctalMessage message;
};

class OctalEntries : public BinaryNumbersTest, public ::testing::WithParamInterface<OctalEntryCase> {};

// Compares the window with a conversion made here from the digits that should be used, not from
// those typed, so a held or shortened entry is checked against the value that replaced it.
TEST_P(OctalEntries, AreConvertedAsTypedOrHeldWithAMessage) {
    const OctalEntryCase& c = GetParam();
    BinaryNumbers& w = openSub(5);
    platform::clearMsgBoxLog();
    enter(w, QString::fromLatin1(c.typed));
    const QString used = QString::fromLatin1(c.used);

    // The test's own base-8 conversion of the digits used.
    long long whole = 0;
    // Weights start at 1/8 and are divided by 8 for each place. For 17.4 this gives whole = 1 x 8
    // + 7 = 15 and fraction = 4/8 = 0.5. Seven places need 21 binary digits at most, so the sum is
    // exact.
    double fraction = 0;
    double weight = 1.0 / 8;
    bool point = false;
    for (QChar ch : used) {
        if (ch == u'.') {
            point = true;
        } else if (!point) {
            whole = whole * 8 + (ch.unicode() - u'0');
        } else {
            fraction += weight * (ch.unicode() - u'0');
            weight /= 8;
        }
    }

    if (c.message == OctalMessage::OutOfRange) {
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Input range limited."));
        EXPECT_TRUE(platform::msgBoxLog()[0].prompt.startsWith(
            QStringLiteral("Your input value is out of range and has been restricted to")));
        // The blank before the digits makes sure the message ends in exactly this number and not
        // in a longer one with the same last digits.
        EXPECT_TRUE(platform::msgBoxLog()[0].prompt.endsWith(u' ' + used + u'o')) << platform::msgBoxLog()[0].prompt.toStdString();
    } else if (c.message == OctalMessage::PlacesCut) {
        // Not out of range: it has more places than the page shows.
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Input places cut."));
        EXPECT_EQ(platform::msgBoxLog()[0].prompt,
                  QStringLiteral("Your input value has more places than the page shows: the places after the seventh have "
                                 "been cut off, leaving ") +
                      used + u'o');
    } else {
        EXPECT_TRUE(platform::msgBoxLog().empty());
    }
    EXPECT_EQ(w.InputLabel(0).text(), u' ' + used + u'o');
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Octal Number = ") + used));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Decimal Equivalent =  ") + QString::number(whole)));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Integer part =  ") + QString::number(whole)));
    // Without a fraction there is no decimal text to look for. Otherwise three decimals are
    // printed per octal place, the leading 0 is removed and trailing zeros are dropped, so 0.500
    // becomes .5.
    if (fraction != 0) {
        // Every decimal: an octal place is three binary places, exact in a double.
        QString digits = QString::number(fraction, 'f', 3 * static_cast<int>(used.section(u'.', 1).size())).mid(1);
        while (digits.endsWith(u'0')) digits.chop(1);  // ".875"
        EXPECT_TRUE(drew(*w.Picture1, digits)) << digits.toStdString();
    }
}

// The rows stand on both sides of each limit. 10000000 is 8^7 = 2097152, one above the largest
// value 2097151. 7777777.7 has just seven whole digits, yet its fraction takes it over the limit.
// Zeros after the seventh place do not count as cut, while 1.12345000001 loses its last digit and
// then its trailing zeros, leaving 1.12345.
INSTANTIATE_TEST_SUITE_P(
    Bounds, OctalEntries,
    ::testing::Values(OctalEntryCase{"SevenDigits", "1234567", "1234567", OctalMessage::None},
                      OctalEntryCase{"LargestKept", "7777777", "7777777", OctalMessage::None},
                      OctalEntryCase{"AMillion", "1000000", "1000000", OctalMessage::None},
                      OctalEntryCase{"TwoMillion", "2000000", "2000000", OctalMessage::None},
                      OctalEntryCase{"SevenDigitsAndAFraction", "7654321.1", "7654321.1", OctalMessage::None},
                      OctalEntryCase{"LeadingZeros", "0001234567", "1234567", OctalMessage::None},
                      OctalEntryCase{"Small", "17.4", "17.4", OctalMessage::None},
                      OctalEntryCase{"Zero", "0", "0", OctalMessage::None},
                      OctalEntryCase{"EightDigits", "10000000", "7777777", OctalMessage::OutOfRange},
                      OctalEntryCase{"EightSevens", "77777777", "7777777", OctalMessage::OutOfRange},
                      OctalEntryCase{"JustAboveTheLargest", "7777777.7", "7777777", OctalMessage::OutOfRange},
                      OctalEntryCase{"SevenPlaces", "7777776.7777777", "7777776.7777777", OctalMessage::None},
                      OctalEntryCase{"ZerosBeyondTheSeventhPlace", "1.12345670000", "1.1234567", OctalMessage::None},
                      OctalEntryCase{"EightPlaces", ".77777777", ".7777777", OctalMessage::PlacesCut},
                      OctalEntryCase{"FourteenPlaces", ".77777777777777", ".7777777", OctalMessage::PlacesCut},
                      OctalEntryCase{"CutBeforeTrailingZeros", "1.12345000001", "1.12345", OctalMessage::PlacesCut},
                      OctalEntryCase{"NothingWithinSevenPlaces", ".00000001", "0", OctalMessage::PlacesCut}),
    [](const ::testing::TestParamInfo<OctalEntryCase>& info) { return std::string(info.param.name); });

// Four digits before a point (five after it, see the exact tests); a whole
// number keeps its fifth digit.
TEST_F(BinaryNumbersTest, AWholeHexNumberKeepsItsFifthDigit) {
    BinaryNumbers& w = openSub(7);
    // Five digits without a point: 10 x 65536 + 11 x 4096 + 12 x 256 + 13 x 16 + 14 = 703710.
    // Losing the fifth digit would leave a value about sixteen times smaller.
    enter(w, QStringLiteral("ABCDE"));
    EXPECT_EQ(w.HexText, QStringLiteral("ABCDE"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("703710")));
}

struct LongHexCase {
    const char* name;
    const char* typed;
    const char* kept;
    // True where more than seven significant digits are typed. It decides both whether a message
    // is expected and whether the label shows the limit or the typed text.
    bool limited;
};

class LongHex : public BinaryNumbersTest, public ::testing::WithParamInterface<LongHexCase> {};

// A whole hexadecimal number keeps to seven digits, whose weights the page
// shows in full; a longer one is held to FFFFFFF with the limiter's message.
TEST_P(LongHex, KeepsToSevenDigits) {
    const LongHexCase& c = GetParam();
    BinaryNumbers& w = openSub(7);
    platform::clearMsgBoxLog();
    enter(w, QString::fromLatin1(c.typed));
    // HexText holds the digits converted and can differ from the label: 000ABCDEF is kept as
    // ABCDEF while the label still shows 000ABCDEFh.
    EXPECT_EQ(w.HexText, QString::fromLatin1(c.kept));
    // The label shows the entry as typed, or the limit.
    EXPECT_EQ(w.InputLabel(0).text(), QString::fromLatin1(c.limited ? c.kept : c.typed) + u'h');
    if (c.limited) {
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Input range limited."));
        EXPECT_TRUE(platform::msgBoxLog()[0].prompt.endsWith(QStringLiteral("restricted to FFFFFFFh")));
    } else {
        EXPECT_TRUE(platform::msgBoxLog().empty());
    }
    const qlonglong value = QString::fromLatin1(c.kept).toLongLong(nullptr, 16);
    // The prepended blank reproduces the page's spacing, two blanks between the equals sign and
    // the number.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Added = ") + QString::number(value).prepend(u' ')))
        << value;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, LongHex,
    ::testing::Values(LongHexCase{"SevenDigits", "1234567", "1234567", false},
                      LongHexCase{"EightDigits", "10000000", "FFFFFFF", true},
                      LongHexCase{"FifteenDigits", "FFFFFFFFFFFFFFF", "FFFFFFF", true},
                      LongHexCase{"LeadingZerosDoNotCount", "000ABCDEF", "ABCDEF", false}),
    [](const ::testing::TestParamInfo<LongHexCase>& info) { return std::string(info.param.name); });

TEST_F(BinaryNumbersTest, HexLettersCountTheirValueInEitherCase) {
    BinaryNumbers& w = openSub(7);
    // Sets the field directly and calls results(), so the lower-case letters reach the conversion
    // without passing through the keypad.
    w.HexText = QStringLiteral("aa23");
    w.results();
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("43555")));
}

// ---- Defaults, redraws and label writes ------------------------------------------------

TEST_F(BinaryNumbersTest, ChoosingASubTopicAgainRestoresTheDefaultsAndAResizeKeepsTheValue) {
    BinaryNumbers& w = openSub(7);
    enter(w, QStringLiteral("FF"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("255")));
    // The size really changes in both directions, so a resize takes place; the page must then be
    // drawn from the entered FF and not from the default.
    w.resize(w.width() + 30, w.height() + 20);  // a resize redraws with the current value
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("255")));
    openSub(7);
    EXPECT_EQ(w.HexText, QStringLiteral("AA23.16"));
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("AA23.16h"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("43555")));
}

TEST_F(BinaryNumbersTest, ALabelWrittenWhileChangesAreSuppressedRecomputesNothing) {
    BinaryNumbers& w = openSub(0);
    // The test means something only while suppression is on, so it stops here if opening the page
    // left the flag in another state.
    ASSERT_EQ(SuppressLabelChange, -1);
    const size_t drawn = w.Picture1->drawn().size();
    WriteLabelCaption(&w.InputLabel(0), QStringLiteral("17"));
    // An unchanged number of drawn items shows that the page was not redrawn, and IntegerValue
    // still at the default 125 shows that the caption 17 was not read as input.
    EXPECT_EQ(w.Picture1->drawn().size(), drawn);
    EXPECT_FLOAT_EQ(w.IntegerValue, 125);
}

TEST_F(BinaryNumbersTest, FirstOpeningDrawsTheEarlierSubTopicThenTheChosenOne) {
    // Sets the stored sub-topic to one other than that requested, so the window starts from 0 and
    // has to end with the caption and table of 6.
    SubTopic[89] = 0;
    BinaryNumbers& w = openSub(6);
    EXPECT_EQ(w.Caption(), QStringLiteral("BINARY NUMBERS:   Decimal to Hexadecimal."));
    EXPECT_EQ(w.HexTable[0], QStringLiteral("00000"));
    // A table entry is the hexadecimal digit followed by its four binary digits: index 10 is A and
    // 1010, which is 8 + 2.
    EXPECT_EQ(w.HexTable[10], QStringLiteral("A1010"));
    EXPECT_EQ(w.HexTable[15], QStringLiteral("F1111"));
}

// ---- Notes ---------------------------------------------------------------------------------

TEST_F(BinaryNumbersTest, NotesFillTheParagraphsOfEachSubTopic) {
    // Number of filled paragraphs per sub-topic, in index order. The loop reads it up to
    // SubTopicCount, so a new sub-topic needs an entry here as well.
    const int paragraphs[] = {3, 2, 3, 4, 3, 2, 3, 3};
    for (int sub = 0; sub < BinaryNumbers::SubTopicCount; ++sub) {
        BinaryNumbers& w = openSub(sub);
        // The paragraph texts are shared globals. Planting a text first shows that TheoryButton
        // empties the fourth one where a sub-topic has fewer than four paragraphs.
        TheoryText4 = QStringLiteral("left over");
        w.TheoryButton();
        const QString texts[] = {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i].isEmpty(), i >= paragraphs[sub]) << sub << " " << i;
        ASSERT_TRUE(platform::isLoaded<Theory>());
        EXPECT_EQ(testing_support::loadedWindow<Theory>().Caption(), w.Caption());
    }
    // Checked after the loop, so the globals hold the notes of the last sub-topic, hexadecimal to
    // decimal. The example in the text matches the default value, whose leading A has the weight
    // 4096.
    EXPECT_EQ(TheoryText3, QStringLiteral("It helps to remember that A = 10 : B = 11 : C = 12 etc. Therefore in the "
                                          "default example A \u00D7 4096 = 40960"));
}

}  // namespace
