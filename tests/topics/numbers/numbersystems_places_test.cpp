// The place value and directed numbers pages of the number systems window.
#include "numbersystemsfixture.h"

#include "platform/services.h"

#include <set>

using namespace tavimo;
using numberstest::NumberSystemsTest;

namespace numbersystems_places_test {

// Added to the x positions of the place value page: a right edge at 390 is looked for at 390 + 70
// = 460.
constexpr int PlaceOffset = 70;
constexpr int DirectedOffset = 100;

// The helpers read back what the picture box recorded as drawn, so the tests check text and bars
// by position instead of comparing pixels.
class PlacesTest : public NumberSystemsTest {
protected:
    // The counting row of views 2 and 3 after the leading "0".
    static QStringList countingRow(const platform::PictureBox& box) {
        // The row keeps the "0" at index 0, so index 1 holds the first multiple, which is the step
        // itself with its comma.
        QStringList row;
        for (const platform::DrawItem* item : textsOnRow(box, 90)) row << item->text;
        return row;
    }

    // A source that always gives the step `s`.
    static std::function<float()> stepOf(int s) {
        // The value lies in the middle of the s-th ninth of the range 0 to 1, away from the edges
        // where float rounding could tip it into a neighbouring step. For s = 7 it is 6.5 / 9,
        // about 0.722, between 6/9 and 7/9.
        return [s] { return (static_cast<float>(s) - 0.5f) / 9.0f; };
    }

    // Finds a filled box by its top edge and either of its vertical edges. The caller must already
    // have added the page offset to x, while y is a page row that goes through pictureY here. The
    // corners may come in either order, since a negative bar runs to the left. Returns null when
    // nothing matches.
    static const platform::DrawItem* filledBoxAt(const platform::PictureBox& box, double x, double y) {
        for (const platform::DrawItem& item : box.drawn()) {
            if (item.kind != platform::DrawItem::Kind::FilledBox) continue;
            if (std::fabs(std::min(item.p1.y(), item.p2.y()) - pictureY(y)) < 0.6 &&
                (std::fabs(item.p1.x() - x) < 0.6 || std::fabs(item.p2.x() - x) < 0.6))
                return &item;
        }
        return nullptr;
    }

    // The signed length of the bar that starts at the zero line (x 195) at y.
    static double barLength(const platform::PictureBox& box, double y) {
        const double zero = 195 + DirectedOffset;
        const platform::DrawItem* bar = filledBoxAt(box, zero, y);
        // NaN fails every EXPECT_NEAR, so a missing bar can't pass for one of length zero.
        if (!bar) return std::nan("");
        const double other = std::fabs(bar->p1.x() - zero) < 0.6 ? bar->p2.x() : bar->p1.x();
        return other - zero;
    }
};

// ---- Place values ----------------------------------------------------------------------

TEST_F(PlacesTest, FourViewsSteppedByTheCountButton) {
    NumberSystems& w = openSub(4);
    w.RandomNumber = stepOf(7);
    const struct {
        const char* title;
        const char* next;
        const char* firstText;
    } views[] = {{"Units, Tens, Hundreds etc.", "Decimal Parts", "Units."},
                 {"Decimal Parts.", "Positive Integer", "Decimal Parts (tenths)"},
                 {"Counting in Positive Integers.", "Neg. Integer", "Integer count value =  7"},
                 {"Counting in Negative Integers.", "Units, Tens etc", "Integer Count value = (-7)"}};
    // The fifth pass wraps to view 0 (4 % 4), which shows that the button closes the cycle.
    for (int press = 0; press <= 4; ++press) {
        const auto& v = views[press % 4];
        EXPECT_EQ(w.Caption(), QStringLiteral("NUMBER SYSTEMS:   ") + QString::fromLatin1(v.title)) << press;
        EXPECT_EQ(w.Trigger(0).text(), QString::fromLatin1(v.next)) << press;
        EXPECT_TRUE(drew(*w.Picture1, QString::fromLatin1(v.firstText))) << press;
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Positive Integers 1,  2,  3,  4,  ......n")));
        w.Trigger(0).click();
    }
}

TEST_F(PlacesTest, IntegerPlaceValuesAndDecimalParts) {
    NumberSystems& w = openSub(4);
    // Thousands: 1000 to 10000, right-aligned at 390.
    const auto tenth = textsOnRow(*w.Picture1, 140);
    // The tenth row of the table, where only the thousands have grown to five digits: 10 × 1000 =
    // 10000.
    ASSERT_EQ(tenth.size(), 4u);
    EXPECT_EQ(tenth.back()->text, QStringLiteral("10000"));
    EXPECT_NEAR(tenth.back()->p1.x() + tenth.back()->textWidth, 390 + PlaceOffset, 1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("n ") + QChar(0x00D7) + QStringLiteral(" 1000")));
    w.Trigger(0).click();
    EXPECT_NE(textAt(*w.Picture1, 50, 50, PlaceOffset), nullptr);
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 50, 50, PlaceOffset)).text, QStringLiteral(".1"));
    // The rows are 10 apart from y = 50, so y = 140 is the tenth: ten hundredths make .1 again.
    // The check below it reads the ninth row of the thousandths, 9 × .001 = .009.
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 225, 140, PlaceOffset)).text, QStringLiteral(".1"));
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 400, 130, PlaceOffset)).text, QStringLiteral(".009"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("1000")));  // a denominator of the fractions
}

TEST_F(PlacesTest, CountingRowsAreMultiplesOfTheStep) {
    NumberSystems& w = openSub(4);
    w.Trigger(0).click();
    for (int s = 1; s <= 9; ++s) {
        w.RandomNumber = stepOf(s);
        // The view is set directly, so results() must follow to redraw before the row is read.
        w.PlaceValueView = 2;
        w.results();
        QStringList up = {QStringLiteral("0")};
        // Eight multiples follow the zero; a step of 9 ends at 72.
        for (int k = 1; k <= 8; ++k) up << QString::number(k * s) + u',';
        EXPECT_EQ(countingRow(*w.Picture1), up) << s;
        w.PlaceValueView = 3;
        w.results();
        QStringList down = {QStringLiteral("0")};
        for (int k = 1; k <= 8; ++k) down << QStringLiteral("(-%1),").arg(k * s);
        EXPECT_EQ(countingRow(*w.Picture1), down) << s;
    }
}

// The window seeds the platform's generator once; each redraw takes the next
// numbers, so a test that seeds the generator fixes the steps.
// Every drawing of a view takes its steps from a generator started at a
// known seed; a redraw shows the steps of the view's last drawing.
TEST_F(PlacesTest, StepsComeFromTheSeededGeneratorOnEveryDrawingOfAView) {
    NumberSystems& w = openSub(4);
    w.Trigger(0).click();
    w.Trigger(0).click();
    // Each run starts and ends on view 2, so two runs after the same seed make the same clicks
    // from the same view and can be compared.
    auto steps = [&] {
        std::vector<QString> seen;
        for (int i = 0; i < 20; ++i) {
            // Round the four views back to this one.
            for (int press = 0; press < 4; ++press) w.Trigger(0).click();
            // value(1) gives an empty string if the row is too short. That converts to 0 below and
            // fails the lower bound instead of crashing.
            seen.push_back(countingRow(*w.Picture1).value(1));
            w.results();
            EXPECT_EQ(countingRow(*w.Picture1).value(1), seen.back()) << "a redraw shows the same step";
        }
        return seen;
    };
    platform::Randomize(2024);
    const std::vector<QString> first = steps();
    // Without seeding again, the second run would carry on from where the first left the
    // generator.
    platform::Randomize(2024);
    EXPECT_EQ(steps(), first);
    // Guards against a constant step, which would pass the comparison of the two runs.
    EXPECT_GT(std::set<QString>(first.begin(), first.end()).size(), 3u);
    for (const QString& s : first) {
        const int step = QString(s).remove(u',').toInt();
        EXPECT_GE(step, 1);
        EXPECT_LE(step, 9);
    }
}

// ---- Directed numbers ------------------------------------------------------------------

TEST_F(PlacesTest, DirectedNumbersStartWithTheSubtraction) {
    NumberSystems& w = openSub(9);
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Add"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Subtraction")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("x = +63.20")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("y = +51.723")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Answer = 11.477")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Answer = +63.20 - +51.723 = +11.477")));
    // The bars share one scale, in which 63.2 + 51.723 = 114.923 takes 120 units. x gets about
    // 65.99, y about 54.01 and the answer 11.98, their difference.
    EXPECT_NEAR(barLength(*w.Picture1, 110), 63.2 * 120 / 114.923, 0.01);
    EXPECT_NEAR(barLength(*w.Picture1, 120), 51.723 * 120 / 114.923, 0.01);
    EXPECT_NEAR(barLength(*w.Picture1, 130), 11.477 * 120 / 114.923, 0.01);
    EXPECT_EQ(w.Calcbox->height(), 134);
}

TEST_F(PlacesTest, TheAddButtonShowsTheSum) {
    NumberSystems& w = openSub(9);
    w.Trigger(1).click();
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Subtract"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Addition")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Answer = +63.20 + +51.723 = +114.923")));
    // The sum is the whole 114.923, so its bar fills the full 120 units.
    EXPECT_NEAR(barLength(*w.Picture1, 130), 120, 0.01);
    w.Trigger(1).click();
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Subtraction")));
}

TEST_F(PlacesTest, MarkersStandOverTheirValuesOnTheNumberLine) {
    NumberSystems& w = openSub(9);
    enter(w, QStringLiteral("-100"), 0);
    enter(w, QStringLiteral("100"), 1);
    ASSERT_NE(textAt(*w.Picture1, -20, 220, DirectedOffset), nullptr);
    // The markers at -20 and 480 each stand 5 to the right of the scale labels at -25 and 475, so
    // both ends line up with their values.
    EXPECT_EQ(FOUND(textAt(*w.Picture1, -20, 220, DirectedOffset)).text, QStringLiteral("x = (-100)"));
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 480, 240, DirectedOffset)).text, QStringLiteral("y = +100"));
    EXPECT_EQ(FOUND(textAt(*w.Picture1, -25, 275, DirectedOffset)).text, QStringLiteral("(-100)"));
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 475, 275, DirectedOffset)).text, QStringLiteral("100"));
    // The magnitudes add up to 200 for 120 units, or 0.6 per unit, so -100 gives a bar of 60 to
    // the left of zero.
    EXPECT_NEAR(barLength(*w.Picture1, 110), -60, 0.01);
    EXPECT_NEAR(barLength(*w.Picture1, 120), 60, 0.01);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Answer = (-200)")));
}

// With both values zero their magnitudes add up to nothing to scale by, yet each row must still
// have a box at the zero line, because barLength gives NaN without one. Zero is also written with
// neither sign nor brackets.
TEST_F(PlacesTest, ZeroValuesDrawBarsOfNoLength) {
    NumberSystems& w = openSub(9);
    enter(w, QStringLiteral("0"), 0);
    enter(w, QStringLiteral("0"), 1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("x = 0")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Answer = 0 - 0 = 0")));
    for (int y : {110, 120, 130}) EXPECT_NEAR(barLength(*w.Picture1, y), 0, 0.01) << y;
}

}  // namespace
