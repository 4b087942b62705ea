// The long-hand column arithmetic pages of the number systems window: the
// cases a student meets first, then random operands checked against
// arithmetic.
#include "numbersystemsfixture.h"

#include <random>

using namespace tavimo;
using numberstest::NumberSystemsTest;

namespace numbersystems_longhand_test {

const QChar Times(0x00D7);
const QChar Divide(0x00F7);

// A page test opens its page with openSub, changes the operands through enter or set, and then
// reads the result back from the items the picture boxes have drawn. Rows are found by their y and
// columns by their x, so moving a row or column on a page means changing the coordinates here as
// well.
class LongHandTest : public NumberSystemsTest {
protected:
    // The digits of a row printed right to left, ending at `right`.
    static QString digitsOnRow(const platform::PictureBox& box, double y, double right) {
        // Characters that are not digits drop out, so an operator sign or a blank on the row does
        // no harm. A row without digits gives an empty string, which toLongLong in the random
        // tests reads as 0.
        QString digits;
        for (QChar c : rowText(box, y, 0, right))
            if (c.isDigit()) digits += c;
        return digits;
    }

    // The borrow marks over the top number: place (0 for units) to text.
    static std::map<int, QString> borrowMarks(const platform::PictureBox& box) {
        // Keyed by place, so two marks in one column would leave just the later one in the map,
        // and a comparison with an expected map also fails on a mark too many.
        std::map<int, QString> marks;
        for (const platform::DrawItem* item : textsOnRow(box, 60)) {
            // The centre is used, not the left edge, because a mark may be one digit or two ("9"
            // or "10") and its left edge moves with its width.
            const double centre = item->p1.x() + item->textWidth / 2;
            // Units are centred on x 370 and the columns lie 18 apart: a mark centred at 352 gives
            // (370 - 352) / 18 = 1, the tens. Rounding absorbs an offset of less than half a
            // column.
            marks[static_cast<int>(std::lround((370 - centre) / 18))] = item->text;
        }
        return marks;
    }

    // Strokes are recognised by being lines in colour 12, wherever they stand in the picture.
    // Another line drawn in that colour would be counted as a strike.
    static int strikes(const platform::PictureBox& box) {
        int n = 0;
        for (const platform::DrawItem& item : box.drawn())
            if (item.kind == platform::DrawItem::Kind::Line && item.colour == ColourFromCode(12)) ++n;
        return n;
    }

    // The division sentences, one a stage.
    static std::vector<QString> sentences(const platform::PictureBox& box) {
        // The blank before "remainder" matters: it keeps out the separate line "remainder 11",
        // which begins with the word. The sentences stay in the order in which texts gives them,
        // and the stage tests rely on that order.
        std::vector<QString> s;
        for (const QString& t : texts(box))
            if (t.contains(QStringLiteral(" remainder ")) && t.contains(Divide)) s.push_back(t);
        return s;
    }

    // The quotient stands on the row at y 30. The range from 0 to 701 takes in the figures
    // wherever over the dividend they begin.
    static QString quotientFigures(const platform::PictureBox& box) { return rowText(box, 30, 0, 701); }

    // Writes the operands straight into the window, past the keypad and its limits, so results
    // must follow to redraw the page. On the division page a is the divisor and b the dividend.
    static void set(NumberSystems& w, double a, double b, double c = 0) {
        w.ValueA = a;
        w.ValueB = b;
        w.ValueC = c;
        w.results();
    }
};

// ---- Addition -----------------------------------------------------------------------

TEST_F(LongHandTest, AdditionOfTheDefaults) {
    // No column of these three numbers reaches ten (units 7 + 1 + 0 = 8, hundreds 5 + 3 + 1 = 9),
    // so the total stands without a carry.
    NumberSystems& w = openSub(0);
    EXPECT_EQ(digitsOnRow(*w.Picture1, 62, 250), QStringLiteral("1234567"));
    EXPECT_EQ(digitsOnRow(*w.Picture1, 74, 250), QStringLiteral("654321"));
    EXPECT_EQ(digitsOnRow(*w.Picture1, 86, 250), QStringLiteral("100"));
    EXPECT_EQ(digitsOnRow(*w.Picture1, 102, 250), QStringLiteral("1888988"));
    EXPECT_TRUE(textsOnRow(*w.Picture1, 119).empty());  // no carries
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("1234567 + 654321 + 100 =  1888988")));
    // The place-value table: each digit under its heading, the seventh under Millions.
    const auto row = textsOnRow(*w.Picture1, 242);
    // Must stop the test when it fails, since front and back on an empty row would be undefined.
    ASSERT_EQ(row.size(), 7u);
    EXPECT_EQ(row.front()->text, QStringLiteral("1"));
    // Digits are compared by their centres. Seven headings from 80 to 620 stand 90 apart, so the
    // first and last digit fix both ends of the table.
    EXPECT_NEAR(row.front()->p1.x() + row.front()->textWidth / 2, 80, 1);
    EXPECT_NEAR(row.back()->p1.x() + row.back()->textWidth / 2, 620, 1);
    EXPECT_EQ(textsOnRow(*w.Picture1, 282).size(), 3u);
}

TEST_F(LongHandTest, AdditionCarriesStandUnderTheNextColumn) {
    // Units give 6 + 5 + 0 = 11, so 1 is carried to the tens. The tens then give 5 + 2 + 0 + 1 = 8
    // and carry nothing, which leaves a single mark on the row.
    NumberSystems& w = openSub(0);
    enter(w, QStringLiteral("56"), 0);
    enter(w, QStringLiteral("125"), 1);
    enter(w, QStringLiteral("1000"), 2);
    const auto carries = textsOnRow(*w.Picture1, 119);
    ASSERT_EQ(carries.size(), 1u);
    EXPECT_EQ(carries[0]->text, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(carries[0]->p1.x(), 230);
    EXPECT_EQ(digitsOnRow(*w.Picture1, 102, 250), QStringLiteral("1181"));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("56 + 125 + 1000 =  1181")));
}

TEST_F(LongHandTest, CarriesOfEveryColumn) {
    // A carry is written at the column it goes into. The last character belongs to the units,
    // which receive nothing, and the first is 0 even when the top column overflows: 27 carries 2,
    // 29 carries 2, and the 2 out of the hundreds is not listed.
    EXPECT_EQ(NumberSystems::columnCarries(999, 999, 999), QStringLiteral("0220"));
    EXPECT_EQ(NumberSystems::columnCarries(29, 26, 28), QStringLiteral("020"));
    EXPECT_EQ(NumberSystems::columnCarries(1, 263, 9999999), QStringLiteral("01111110"));
}

// ---- Subtraction --------------------------------------------------------------------

TEST_F(LongHandTest, SubtractionOfTheDefaultsMarksItsBorrows) {
    // Traced from the right: 0 - 2 borrows and becomes 10; the tens 0 has lent 1 and borrows in
    // turn, giving 9; the hundreds 7 has lent 1 and stays at 6, enough for the 1 below. The
    // thousands are untouched and get no mark.
    NumberSystems& w = openSub(1);
    EXPECT_EQ(digitsOnRow(*w.Picture1, 69, 380), QStringLiteral("2700"));
    EXPECT_EQ(digitsOnRow(*w.Picture1, 93, 380), QStringLiteral("132"));
    EXPECT_EQ(digitsOnRow(*w.Picture1, 115, 380), QStringLiteral("2568"));
    const std::map<int, QString> expected = {{0, "10"}, {1, "9"}, {2, "6"}};
    EXPECT_EQ(borrowMarks(*w.Picture1), expected);
    EXPECT_EQ(strikes(*w.Picture1), 3);
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("2700 - 132 =  2568")));
}

TEST_F(LongHandTest, ADigitThatOnlyLendsIsStruckAndMarkedToo) {
    NumberSystems& w = openSub(1);
    enter(w, QStringLiteral("100"), 0);  // held to b = 132
    // The top number cannot go below b, so b has to come down to 1 before 100 is accepted.
    // Entering 100 just once, at the start, would leave 132 there.
    enter(w, QStringLiteral("1"), 1);
    enter(w, QStringLiteral("100"), 0);
    EXPECT_EQ(digitsOnRow(*w.Picture1, 115, 380), QStringLiteral("99"));
    // The hundreds digit lends its 1 and becomes 0. It still needs its mark and its stroke,
    // although the answer 99 has no figure in that column.
    const std::map<int, QString> expected = {{0, "10"}, {1, "9"}, {2, "0"}};
    EXPECT_EQ(borrowMarks(*w.Picture1), expected);
    EXPECT_EQ(strikes(*w.Picture1), 3);
}

TEST_F(LongHandTest, EqualNumbersLeaveZeroAndNoMarks) {
    NumberSystems& w = openSub(1);
    enter(w, QStringLiteral("2700"), 1);
    // The answer is a single 0, not one 0 for each column of 2700.
    EXPECT_EQ(digitsOnRow(*w.Picture1, 115, 380), QStringLiteral("0"));
    EXPECT_TRUE(borrowMarks(*w.Picture1).empty());
    EXPECT_EQ(strikes(*w.Picture1), 0);
}

// ---- Multiplication -----------------------------------------------------------------

TEST_F(LongHandTest, MultiplicationOfTheDefaultsRowByRow) {
    NumberSystems& w = openSub(2);
    // One row for each multiplier digit, from the left: 2527 times 1000, 200, 30 and 4. The zeros
    // at the right go down from three to none.
    const char* rows[] = {"2527000", "505400", "75810", "10108"};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(digitsOnRow(*w.Picture1, 95 + 20 * i, 280), QString::fromLatin1(rows[i - 1])) << i;
        const auto row = textsOnRow(*w.Picture1, 95 + 20 * i);
        ASSERT_FALSE(row.empty());
        EXPECT_EQ(row.back()->colour, ColourFromCode(i));
    }
    // The total takes the row after the last partial product: four rows end at y 175, so it stands
    // at 195.
    EXPECT_EQ(digitsOnRow(*w.Picture1, 195, 280), QStringLiteral("3118318"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("[ 2527000 = 2527 ") + Times + QStringLiteral(" 1000 ] No. zeros r.h.s  3")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("[ 10108 = 2527 ") + Times + QStringLiteral(" 4 ] No. zeros r.h.s  0")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("[Sum of 4 rows above.]")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("2527 ") + Times + QStringLiteral(" 1234 =  3118318")));
}

TEST_F(LongHandTest, AMultiplierDigitZeroGivesARowOfZero) {
    NumberSystems& w = openSub(2);
    enter(w, QStringLiteral("101"), 1);
    // The multiplier 101 has three rows, at y 115, 135 and 155. Its middle digit gives a plain 0,
    // not 00, though the caption still counts one zero at the right. The total moves up to 175.
    EXPECT_EQ(digitsOnRow(*w.Picture1, 135, 280), QStringLiteral("0"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("[ 0 = 2527 ") + Times + QStringLiteral(" 0 ] No. zeros r.h.s  1")));
    EXPECT_EQ(digitsOnRow(*w.Picture1, 175, 280), QStringLiteral("255227"));
}

// ---- Division -----------------------------------------------------------------------

TEST_F(LongHandTest, DivisionOfTheDefaultsStageByStage) {
    NumberSystems& w = openSub(3);
    // The first stage takes the shortest beginning of 45656 that exceeds 17, which is 45. After
    // that the remainder and the next digit make the new number: 11 and 6 give 116, 14 and 5 give
    // 145, 9 and 6 give 96.
    const std::vector<QString> expected = {
        QStringLiteral("45 ") + Divide + QStringLiteral(" 17 = 2 remainder 11"),
        QStringLiteral("116 ") + Divide + QStringLiteral(" 17 = 6 remainder 14"),
        QStringLiteral("145 ") + Divide + QStringLiteral(" 17 = 8 remainder 9"),
        QStringLiteral("96 ") + Divide + QStringLiteral(" 17 = 5 remainder 11")};
    EXPECT_EQ(sentences(*w.Picture1), expected);
    EXPECT_EQ(quotientFigures(*w.Picture1), QStringLiteral("2685"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("2685")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("remainder 11")));
    // 45656 / 17 is 2685.647..., so the calculation line rounds to two places while the page
    // itself stops at the whole quotient and its remainder.
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("45656 ") + Divide + QStringLiteral(" 17 = 2685.65")));
}

TEST_F(LongHandTest, APrefixEqualToTheDivisorTakesOneMoreDigit) {
    NumberSystems& w = openSub(3);
    enter(w, QStringLiteral("12"), 0);
    enter(w, QStringLiteral("12345"), 1);
    ASSERT_FALSE(sentences(*w.Picture1).empty());
    // 12 equals the divisor and is passed over for 123, so this one stage yields the two figures
    // 10. The next stages, 34 and 105, add 2 and 8 to make 1028.
    EXPECT_EQ(sentences(*w.Picture1).front(), QStringLiteral("123 ") + Divide + QStringLiteral(" 12 = 10 remainder 3"));
    EXPECT_EQ(quotientFigures(*w.Picture1), QStringLiteral("1028"));
}

TEST_F(LongHandTest, ADividendNoLargerThanTheDivisorDrawsNoStage) {
    NumberSystems& w = openSub(3);
    enter(w, QStringLiteral("12"), 1);
    EXPECT_TRUE(sentences(*w.Picture1).empty());
    EXPECT_TRUE(quotientFigures(*w.Picture1).isEmpty());
    // With no stage worked, the whole dividend is what remains: 12 = 0 x 17 + 12.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("remainder 12")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("12 ") + Divide + QStringLiteral(" 17 = 0.71")));
}

TEST_F(LongHandTest, NineDigitDividendsKeepEveryDigit) {
    NumberSystems& w = openSub(3);
    enter(w, QStringLiteral("123456789"), 1);
    enter(w, QStringLiteral("1"), 0);
    // Nine figures are more than single precision can hold: there 123456789 would become
    // 123456792. The label, the page and the calculation line must all show it unchanged.
    EXPECT_EQ(w.InputLabel(1).text(), QStringLiteral("123456789"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("123456789")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("123456789 ") + Divide + QStringLiteral(" 1 = 123456789")));
    enter(w, QStringLiteral("17"), 0);
    // 17 x 7262164 = 123456788, which leaves 1. A last digit lost from the dividend would show in
    // this remainder.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("7262164")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("remainder 1")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("123456789 ") + Divide + QStringLiteral(" 17 = 7262164.06")));
    EXPECT_EQ(quotientFigures(*w.Picture1), QStringLiteral("7262164"));
}

TEST_F(LongHandTest, ADivisorOfZeroNeverReachesThePage) {
    NumberSystems& w = openSub(3);
    enter(w, QStringLiteral("0"), 0);
    // The keypad raises a divisor of 0 to 1. The set call below goes round that limit to reach the
    // page with 0.
    EXPECT_DOUBLE_EQ(w.ValueA, 1);
    // Set directly, the page still shows the numbers and divides by nothing.
    set(w, 0, 45656);
    EXPECT_TRUE(sentences(*w.Picture1).empty());
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("remainder")), 0);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("45656")));
}

TEST_F(LongHandTest, QuotientTextIsWholeWhereItEndsElseRounded) {
    // A quotient that does not end has two places. One that ends after a single place is filled up
    // to two, as 6172.50 shows, and one that ends later keeps its places.
    EXPECT_EQ(NumberSystems::quotientText(45656, 17), QStringLiteral("2685.65"));
    EXPECT_EQ(NumberSystems::quotientText(100, 4), QStringLiteral("25"));
    // A quotient that ends is written whole: 0.125, never 0.13.
    EXPECT_EQ(NumberSystems::quotientText(1, 8), QStringLiteral("0.125"));
    EXPECT_EQ(NumberSystems::quotientText(12345, 8), QStringLiteral("1543.125"));
    EXPECT_EQ(NumberSystems::quotientText(1, 64), QStringLiteral("0.015625"));
    EXPECT_EQ(NumberSystems::quotientText(12345, 2), QStringLiteral("6172.50"));
    EXPECT_EQ(NumberSystems::quotientText(1, 40), QStringLiteral("0.025"));
    EXPECT_EQ(NumberSystems::quotientText(0, 7), QStringLiteral("0"));
    // Places that a quotient going on past them rounds to 0 are kept.
    EXPECT_EQ(NumberSystems::quotientText(1, 99), QStringLiteral("0.010"));
    EXPECT_EQ(NumberSystems::quotientText(2001, 1000), QStringLiteral("2.001"));
    EXPECT_EQ(NumberSystems::quotientText(9999, 100), QStringLiteral("99.99"));
    EXPECT_EQ(NumberSystems::quotientText(99999, 1000), QStringLiteral("99.999"));
    // Fifteen figures of a nine-digit quotient that goes on are no ending.
    EXPECT_EQ(NumberSystems::quotientText(999999999, 7), QStringLiteral("142857142.71"));
    EXPECT_EQ(NumberSystems::quotientText(999999999, 99), QStringLiteral("10101010.09"));
}

// The calculation line of the division page over every divisor it takes,
// typed on the keypad: the quotient worked here in fractions, written whole
// where it ends, else rounded halves away from zero to two places (three
// below 0.1).
TEST_F(LongHandTest, TheCalculationLineIsTheExactQuotientWhereItEnds) {
    using exactfigures::Fraction;
    // The page stays open for the whole run. The dividend is typed once for each outer round, and
    // just the divisor changes inside it.
    NumberSystems& w = openSub(3);
    for (const char* dividend : {"12345", "1", "1000", "999999999", "0"}) {
        enter(w, QString::fromLatin1(dividend), 1);
        for (int divisor = 1; divisor <= 99; ++divisor) {
            enter(w, QString::number(divisor), 0);
            const Fraction q = exactfigures::typed(dividend) / exactfigures::whole(divisor);
            QString expected;
            // Six places are enough to find an ending quotient, because a divisor up to 99 has at
            // most six twos (64) or two fives. The first count of places that leaves q unchanged
            // wins, and one place is written as two.
            for (int places = 0; places <= 6 && expected.isEmpty(); ++places)
                if (q.rounded(places) == q) expected = QString::fromStdString(q.roundedText(places == 0 ? 0 : std::max(places, 2)));
            // The test for 0.1 is made on the value rounded to two places: 1/99 rounds to 0.01 and
            // is written 0.010, while a quotient of 0.097 would round to 0.10 and keep two places.
            if (expected.isEmpty())
                expected = QString::fromStdString(q.rounded(2) < Fraction::of(1, 10) ? q.roundedText(3) : q.roundedText(2));
            EXPECT_TRUE(drew(*w.Calcbox, QString::fromLatin1(dividend) + u' ' + Divide + u' ' + QString::number(divisor) +
                                             QStringLiteral(" = ") + expected))
                << dividend << " / " << divisor << " should be " << expected.toStdString();
        }
    }
}

// Multiplying 0 by a long number: the sign stands clear of the second
// number, and the rules span both.
TEST_F(LongHandTest, TheTimesSignStandsClearOfTheSecondNumber) {
    NumberSystems& w = openSub(2);
    for (const char* a : {"0", "1", "5", "9999"}) {
        for (const char* b : {"1234", "9999", "7"}) {
            enter(w, QString::fromLatin1(a), 0);
            enter(w, QString::fromLatin1(b), 1);
            // Looked up again for each pair, after both numbers are in, because typing redraws the
            // page.
            const platform::DrawItem& sign = testing_support::drawnText(*w.Picture1, QString(Times));
            double left = 1e9;
            // Finds the left edge of the second number: the smallest x among the texts on its row,
            // with times signs left out.
            for (const platform::DrawItem* t : textsOnRow(*w.Picture1, 90))
                if (t != &sign && t->text != QString(Times)) left = std::min(left, t->p1.x());
            EXPECT_LT(sign.p1.x() + sign.textWidth, left) << a << " x " << b;
        }
    }
}

// ---- Random operands against arithmetic ----------------------------------------------

TEST_F(LongHandTest, AdditionAndSubtractionAgreeWithArithmetic) {
    // The generator is seeded with a constant, so a failing pair of operands comes back on the
    // next run.
    std::mt19937 random(29);
    NumberSystems& add = openSub(0);
    for (int i = 0; i < 150; ++i) {
        const std::int64_t a = random() % 10000000, b = random() % 10000000, c = random() % 10000000;
        set(add, static_cast<double>(a), static_cast<double>(b), static_cast<double>(c));
        EXPECT_EQ(digitsOnRow(*add.Picture1, 102, 250).toLongLong(), a + b + c) << a << " + " << b << " + " << c;
        // The carries are those of column addition.
        QString expected;
        // Worked from the units until all three numbers are used up. A column holds at most 27 + 2
        // = 29, so the carry never passes 2.
        int carry = 0;
        for (std::int64_t x = a, y = b, z = c; x || y || z; x /= 10, y /= 10, z /= 10) {
            carry = static_cast<int>((x % 10 + y % 10 + z % 10 + carry) / 10);
            expected.prepend(QChar(u'0' + carry));
        }
        // The two strings are offset by one: for three times 999 expected is "222" and drawn is
        // "0220". Cutting the units place from drawn and the leading character from both leaves
        // "22" to compare.
        QString drawn = NumberSystems::columnCarries(a, b, c);
        drawn.chop(1);
        drawn.remove(0, 1);
        expected.remove(0, 1);
        EXPECT_EQ(drawn, expected) << a << " + " << b << " + " << c;
    }
    NumberSystems& sub = openSub(1);
    for (int i = 0; i < 150; ++i) {
        std::int64_t a = random() % 10000000, b = random() % 10000000;
        // The page needs the larger number on top.
        if (b > a) std::swap(a, b);
        set(sub, static_cast<double>(a), static_cast<double>(b));
        EXPECT_EQ(digitsOnRow(*sub.Picture1, 115, 380).toLongLong(), a - b) << a << " - " << b;
        // Each marked digit holds what the borrows leave in its column.
        std::int64_t borrow = 0;
        std::map<int, QString> expected;
        for (int place = 0; a / static_cast<std::int64_t>(std::pow(10, place)) > 0; ++place) {
            const std::int64_t p = static_cast<std::int64_t>(std::pow(10, place));
            const int top = static_cast<int>(a / p % 10), below = static_cast<int>(b / p % 10);
            // The digit less what it lent, plus ten if it must borrow. For 2700 - 132 the tens
            // give 0 - 1 = -1, below 3, so it becomes 9. A digit that neither lends nor borrows
            // keeps its value and gets no mark.
            int value = top - static_cast<int>(borrow);
            borrow = value < below ? 1 : 0;
            value += 10 * static_cast<int>(borrow);
            if (value != top) expected[place] = QString::number(value);
        }
        EXPECT_EQ(borrowMarks(*sub.Picture1), expected) << a << " - " << b;
    }
}

TEST_F(LongHandTest, MultiplicationRowsAgreeWithArithmetic) {
    std::mt19937 random(30);
    NumberSystems& w = openSub(2);
    for (int i = 0; i < 150; ++i) {
        const std::int64_t a = random() % 10000, b = random() % 10000;
        set(w, static_cast<double>(a), static_cast<double>(b));
        // The multiplier's text fixes how many rows the page has; a multiplier of 0 still has one.
        const QString tb = QString::number(b);
        std::int64_t sum = 0;
        for (int row = 1; row <= tb.size(); ++row) {
            const std::int64_t partial = digitsOnRow(*w.Picture1, 95 + 20 * row, 280).toLongLong();
            // Row 1 belongs to the leftmost digit: with four digits its place is 1000, and the
            // last row's place is 1.
            const auto place = static_cast<std::int64_t>(std::pow(10, tb.size() - row));
            EXPECT_EQ(partial, a * tb[row - 1].digitValue() * place) << a << " x " << b << " row " << row;
            sum += partial;
        }
        const double totalY = 95 + 20 * (tb.size() + 1);
        EXPECT_EQ(digitsOnRow(*w.Picture1, totalY, 280).toLongLong(), a * b) << a << " x " << b;
        // Adds up the rows as drawn, so the partial products and the total are checked apart from
        // each other.
        EXPECT_EQ(sum, a * b);
    }
}

TEST_F(LongHandTest, DivisionStagesRebuildTheDividend) {
    std::mt19937 random(31);
    NumberSystems& w = openSub(3);
    for (int i = 0; i < 150; ++i) {
        // The divisor lies from 1 to 99 and the dividend has at most nine digits.
        const std::int64_t v = 1 + random() % 99, n = random() % 1000000000;
        set(w, static_cast<double>(v), static_cast<double>(n));
        const QString figures = quotientFigures(*w.Picture1);
        // An equal dividend counts as well. There are no stages here to rebuild from, so the rest
        // of the round is skipped.
        if (n <= v) {
            EXPECT_TRUE(figures.isEmpty()) << n << " / " << v;
            continue;
        }
        // The quotient figures times the divisor plus the last remainder give the dividend.
        const std::vector<QString> stages = sentences(*w.Picture1);
        ASSERT_FALSE(stages.empty());
        // Takes what follows the word: "96 ÷ 17 = 5 remainder 11" gives 11. With the figures 2685
        // this rebuilds 2685 x 17 + 11 = 45656.
        const std::int64_t remainder = stages.back().section(QStringLiteral(" remainder "), 1).toLongLong();
        EXPECT_EQ(figures.toLongLong() * v + remainder, n) << n << " / " << v;
        EXPECT_LT(remainder, v);
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("remainder ") + QString::number(n % v))) << n << " / " << v;
        // Each stage: worked = figure x divisor + remainder.
        for (const QString& s : stages) {
            // The number before the first blank, the figure after the equals sign and the
            // remainder are read from one sentence: "116 ÷ 17 = 6 remainder 14" gives 6 x 17 + 14
            // = 116.
            const std::int64_t worked = s.section(u' ', 0, 0).toLongLong();
            const std::int64_t figure = s.section(QStringLiteral(" = "), 1).section(u' ', 0, 0).toLongLong();
            const std::int64_t r = s.section(QStringLiteral(" remainder "), 1).toLongLong();
            EXPECT_EQ(figure * v + r, worked) << s.toStdString();
        }
    }
}

}  // namespace
