// Class limits of seven to ten digits in the statistics editor: the student's
// own limits and the classes filled or moved along from them keep every
// digit in the cells, on the axes, in the table and in the box plot's
// figures, none in exponent form and none cut by its cell; a limit the table
// cannot hold is refused with the range limiter's message. Every expected
// figure is worked here, in whole numbers and exact fractions.
#include "shell/wholevaluelabel.h"
#include "tests/common/exactnumber.h"
#include "tests/editors/statistics/statsfixture.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

using namespace statstest;
using exactnumber::Fraction;
using tavimo::StatsEditor;

namespace statslargeclasses_test {

const QString LimitTitle = QStringLiteral("Input range limited.");
const QString RestrictedTo = QStringLiteral("Your input value is out of range and has been restricted to ");
// The largest limit a cell takes: ten digits.
constexpr std::int64_t Largest = 9999999999;

QString number(std::int64_t v) { return QString::number(v); }

// A figure read from the chart to two decimals: every digit where the value
// ends within two places, else rounded there with halves away from zero.
QString reading(const Fraction& v) {
    const Fraction hundredths = v * Fraction::whole(100);
    if (hundredths.truncated() * hundredths.denominator() == hundredths.numerator()) {
        std::string s = v.roundedText(2);
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        return QString::fromStdString(s);
    }
    return QString::fromStdString(v.roundedText(2));
}

// The value q quarters of the way through the observations of classes
// `width` wide whose lower boundary is 0.5, within the class that holds it:
// 0.5 + width (i + (q N / 4 - before) / f).
Fraction quartile(const std::array<std::int64_t, 16>& f, std::int64_t width, int q) {
    std::int64_t total = 0;
    for (const std::int64_t v : f) total += v;
    const Fraction position = Fraction::of(q * total, 4);
    std::int64_t before = 0;
    std::size_t i = 0;
    while (f[i] == 0 || Fraction::whole(before + f[i]) < position) before += f[i++];
    return Fraction::of(1, 2) + Fraction::whole(width) * (Fraction::whole(static_cast<std::int64_t>(i)) +
                                                          (position - Fraction::whole(before)) / Fraction::whole(f[i]));
}

const std::array<std::int64_t, 16> CumulativeFrequencies = {2, 23, 5, 14, 22, 60, 187, 304, 285, 156, 78, 36, 18, 7, 4, 1};
const char* const QuartileNames[3] = {"Lower Quartile =", "Median =", "Upper Quartile ="};

// Every character of a cell stands inside it, at a size that can be read.
void expectWhole(const QLabel* cell) {
    const auto* whole = qobject_cast<const tavimo::WholeValueLabel*>(cell);
    ASSERT_NE(whole, nullptr);
    const tavimo::WholeValueLabel::Fit fit = whole->fit();
    EXPECT_EQ(fit.rows.join(QString()), cell->text());
    const QFontMetricsF m(fit.font);
    const QRect room = cell->contentsRect();
    for (const QString& row : fit.rows)
        EXPECT_LE(m.horizontalAdvance(row), room.width())
            << cell->objectName().toStdString() << " cuts " << row.toStdString() << " at " << fit.font.pointSizeF();
    EXPECT_LE(m.height() * static_cast<double>(fit.rows.size()), room.height() + 1.0) << cell->objectName().toStdString();
    EXPECT_GE(fit.font.pointSizeF(), 5.0);
}

// No figure the chart writes is in exponent form.
void expectNoExponents(const StatsEditor& w) {
    for (const Item* t : w.Picture1->drawnTexts())
        EXPECT_FALSE(t->text.contains(QStringLiteral("E+")) || t->text.contains(QStringLiteral("E-")))
            << t->text.toStdString();
}

// ---- Equal classes filled from x2 of the first --------------------------------------

struct EqualCase {
    const char* name;
    int kind;
    std::int64_t typed;  // x2 of row 0; x1 is 1
};

class EqualClasses : public StatsEditorTest, public ::testing::WithParamInterface<EqualCase> {};

TEST_P(EqualClasses, KeepEveryDigitOfEveryClass) {
    const EqualCase& c = GetParam();
    StatsEditor& w = open();
    chooseKind(w, c.kind);
    if (c.kind != StatsEditor::CumulativePolygon) chooseValues(w, 15);
    enter(w.Values1[0], number(c.typed));
    EXPECT_EQ(messageCount(), 0u) << lastMessage().toStdString();
    // Row i runs from i X + 1 to (i + 1) X: each class starts one after the
    // one before and is as wide as the first.
    const std::int64_t x = c.typed;
    for (std::size_t i = 0; i < 16; ++i) {
        const auto k = static_cast<std::int64_t>(i);
        EXPECT_EQ(w.Values[i]->text(), number(k * x + 1)) << "x1 of row " << i;
        EXPECT_EQ(w.Values1[i]->text(), number((k + 1) * x)) << "x2 of row " << i;
        expectWhole(w.Values[i]);
        expectWhole(w.Values1[i]);
    }
    expectNoExponents(w);
    if (c.kind == StatsEditor::GroupedPolygon) {
        // The axis labels join the limits of a class; a crowded axis leaves
        // some out, but every label shown is a class's.
        QStringList classes;
        for (std::int64_t k = 0; k < 16; ++k) classes << number(k * x + 1) + u'-' + number((k + 1) * x);
        int shown = 0;
        for (const Item* t : texts(w))
            if (t->text.contains(u'-') && t->p1.y() >= 405) {
                EXPECT_TRUE(classes.contains(t->text)) << t->text.toStdString();
                ++shown;
            }
        EXPECT_GE(shown, 4);
        EXPECT_NE(text(w, classes[0]), nullptr);
    }
    if (c.kind == StatsEditor::Histogram) {
        // x1 of every class and, at the end, x1 of the class after the last.
        EXPECT_NE(text(w, number(1)), nullptr);
        EXPECT_NE(text(w, number(16 * x + 1)), nullptr);
        for (const Item* t : texts(w))
            if (t->p1.y() >= 405 && t->p1.y() < 425) {
                EXPECT_EQ((t->text.toLongLong() - 1) % x, 0) << t->text.toStdString();
            }
    }
    if (c.kind == StatsEditor::CumulativePolygon) {
        EXPECT_NE(text(w, QStringLiteral("Highest value = ") + number(16 * x)), nullptr);
        EXPECT_NE(text(w, QStringLiteral("Lowest value = 1")), nullptr);
        // The table: each running total against x2 of its class.
        for (std::int64_t k = 0; k < 16; ++k) EXPECT_NE(text(w, number((k + 1) * x)), nullptr) << "x2 of row " << k;
        // The class boundaries under the polygon lie halfway between
        // classes; a crowded axis leaves some out.
        EXPECT_NE(text(w, QStringLiteral(".5")), nullptr);
        for (const Item* t : texts(w))
            if (t->p1.y() >= 405 && t->p1.y() < 425 && t->text != QStringLiteral(".5")) {
                EXPECT_TRUE(t->text.endsWith(QStringLiteral(".5")) && t->text.chopped(2).toLongLong() % x == 0)
                    << t->text.toStdString();
            }
        // The quartiles and the median, each read within its class.
        for (int q = 1; q <= 3; ++q) {
            const QString line =
                QString::fromLatin1(QuartileNames[q - 1]) + u' ' + reading(quartile(CumulativeFrequencies, x, q));
            EXPECT_NE(text(w, line), nullptr) << line.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Editor, EqualClasses,
    ::testing::Values(EqualCase{"GroupedSevenDigits", 1, 1000000}, EqualCase{"GroupedEightDigits", 1, 12345678},
                      EqualCase{"GroupedLargestThatFits", 1, 624999999},
                      EqualCase{"HistogramSevenDigits", 3, 1000000}, EqualCase{"HistogramPastSingle", 3, 16777217},
                      EqualCase{"HistogramEightDigits", 3, 99999999},
                      EqualCase{"CumulativeSevenDigits", 5, 1000000}, EqualCase{"CumulativeEightDigits", 5, 12345678},
                      EqualCase{"CumulativeTwentyMillion", 5, 20000000},
                      EqualCase{"CumulativePastSingle", 5, 16777217},
                      EqualCase{"CumulativeLargestThatFits", 5, 624999999}),
    [](const ::testing::TestParamInfo<EqualCase>& info) { return std::string(info.param.name); });

// ---- Limits the table cannot hold ---------------------------------------------------

struct BeyondCase {
    const char* name;
    int kind;
    int row, column;
    std::int64_t typed;
    std::int64_t kept;  // the largest that keeps the table within ten digits
};

class BeyondTheTable : public StatsEditorTest, public ::testing::WithParamInterface<BeyondCase> {};

TEST_P(BeyondTheTable, IsRefusedWithTheLimitersMessage) {
    const BeyondCase& c = GetParam();
    StatsEditor& w = open();
    chooseKind(w, c.kind);
    if (c.kind != StatsEditor::CumulativePolygon) chooseValues(w, 15);
    const auto r = static_cast<std::size_t>(c.row);
    enter(c.column == 0 ? w.Values[r] : w.Values1[r], number(c.typed));
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_EQ(platform::msgBoxLog().back().title, LimitTitle);
    EXPECT_EQ(platform::msgBoxLog().back().prompt, RestrictedTo + number(c.kept));
    EXPECT_EQ((c.column == 0 ? w.Values[r] : w.Values1[r])->text(), number(c.kept));
    // Nothing in the table passes the largest limit, and each class still
    // follows the one before.
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_LE(w.Values1[i]->text().toLongLong(), Largest) << "row " << i;
        EXPECT_LE(w.Values[i]->text().toLongLong(), w.Values1[i]->text().toLongLong()) << "row " << i;
        if (i > 0) {
            EXPECT_GT(w.Values[i]->text().toLongLong(), w.Values1[i - 1]->text().toLongLong()) << "row " << i;
        }
        expectWhole(w.Values[i]);
        expectWhole(w.Values1[i]);
    }
    expectNoExponents(w);
}

INSTANTIATE_TEST_SUITE_P(
    Editor, BeyondTheTable,
    ::testing::Values(
        // Sixteen equal classes from 1: 16 X - 1 + 1 = 16 X at most Largest.
        BeyondCase{"EqualClassesPastTenDigits", 3, 0, 1, 700000000, Largest / 16},
        BeyondCase{"EqualClassesElevenDigits", 5, 0, 1, 99999999999, Largest / 16},
        // The unequal classes as they open run on 52 past x2 of row 0 (13 to 65).
        BeyondCase{"UnequalFirstPushesTheRest", 4, 0, 1, 9999999990, Largest - 52},
        BeyondCase{"UnequalLastPastTenDigits", 4, 15, 1, 12345678901, Largest},
        // x1 of row 15 passes its x2 and keeps the class one wide.
        BeyondCase{"UnequalLastLowerLimit", 4, 15, 0, 10000000000, Largest}),
    [](const ::testing::TestParamInfo<BeyondCase>& info) { return std::string(info.param.name); });

// ---- The bound follows the rows in use ----------------------------------------------

// x2 of row 0 with "No. Values" n: the n + 1 equal classes from 1 end at
// (n + 1) x2, so x2 is held to Largest / (n + 1); the unequal classes as they
// open run on past x2 of row 0 by the widths of rows 1 to n.
struct RowsCase {
    const char* name;
    int kind;
    int values;  // "No. Values"
    std::int64_t typed;
};

// The unequal table as it opens: x2 of rows 0 to 15.
constexpr std::array<std::int64_t, 16> UnequalUpper = {13, 14, 19, 23, 24, 33, 37, 41, 43, 44, 49, 54, 55, 61, 64, 65};

std::int64_t largestFirstUpper(int kind, int values) {
    if (kind == StatsEditor::UnequalHistogram) return Largest - (UnequalUpper[static_cast<std::size_t>(values)] - UnequalUpper[0]);
    return Largest / (values + 1);
}

class RowsInUse : public StatsEditorTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(RowsInUse, BoundTheFirstClass) {
    const RowsCase& c = GetParam();
    StatsEditor& w = open();
    chooseKind(w, c.kind);
    chooseValues(w, c.values);
    ASSERT_EQ(w.LastRow, c.values);
    const std::int64_t largest = largestFirstUpper(c.kind, c.values);
    const std::int64_t kept = std::min(c.typed, largest);
    enter(w.Values1[0], number(c.typed));
    if (kept == c.typed) {
        EXPECT_EQ(messageCount(), 0u) << lastMessage().toStdString();
    } else {
        ASSERT_EQ(messageCount(), 1u);
        EXPECT_EQ(platform::msgBoxLog().back().title, LimitTitle);
        EXPECT_EQ(platform::msgBoxLog().back().prompt, RestrictedTo + number(kept));
    }
    EXPECT_EQ(w.Values1[0]->text(), number(kept));
    // The rows in use follow the first class, the last ending within ten digits.
    for (int i = 1; i <= c.values; ++i) {
        const auto r = static_cast<std::size_t>(i);
        EXPECT_EQ(w.Values[r]->text().toLongLong(), w.Values1[r - 1]->text().toLongLong() + 1) << "row " << i;
        expectWhole(w.Values[r]);
        expectWhole(w.Values1[r]);
    }
    const auto last = static_cast<std::size_t>(c.values);
    const std::int64_t end = c.kind == StatsEditor::UnequalHistogram
                                 ? kept + (UnequalUpper[last] - UnequalUpper[0])
                                 : (c.values + 1) * kept;
    EXPECT_EQ(w.Values1[last]->text(), number(end));
    EXPECT_LE(end, Largest);
    expectNoExponents(w);
}

INSTANTIATE_TEST_SUITE_P(
    Editor, RowsInUse,
    ::testing::Values(
        // Thirteen classes of 700000000 end at 9100000000, inside ten digits.
        RowsCase{"TwelveValuesTakeSevenHundredMillion", StatsEditor::Histogram, 12, 700000000},
        RowsCase{"TwelveValuesHeldToTheirBound", StatsEditor::GroupedPolygon, 12, 800000000},
        RowsCase{"TwelveValuesLargestThatFits", StatsEditor::Histogram, 12, Largest / 13},
        RowsCase{"FourValuesTakeTwoBillion", StatsEditor::Histogram, 4, 1999999999},
        RowsCase{"FourValuesHeldToTheirBound", StatsEditor::GroupedPolygon, 4, 5000000000},
        RowsCase{"UnequalFourValues", StatsEditor::UnequalHistogram, 4, 9999999990},
        RowsCase{"UnequalTwelveValues", StatsEditor::UnequalHistogram, 12, 9999999990}),
    [](const ::testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

// More values whose classes would pass the largest limit a cell holds are
// refused with a word: the table keeps the rows it had.
struct MoreCase {
    const char* name;
    int kind;
    int values;
    std::int64_t firstUpper;
    int more;  // the "No. Values" then chosen
};

class MoreValues : public StatsEditorTest, public ::testing::WithParamInterface<MoreCase> {};

TEST_P(MoreValues, PastTheLargestLimitAreRefused) {
    const MoreCase& c = GetParam();
    StatsEditor& w = open();
    chooseKind(w, c.kind);
    chooseValues(w, c.values);
    enter(w.Values1[0], number(c.firstUpper));
    ASSERT_EQ(messageCount(), 0u) << lastMessage().toStdString();
    QStringList before;
    for (std::size_t i = 0; i < 16; ++i) before << w.Values[i]->text() << w.Values1[i]->text();
    const int redraws = w.redrawCount();
    chooseValues(w, c.more);
    const auto more = static_cast<std::size_t>(c.more);
    const std::int64_t end = c.kind == StatsEditor::UnequalHistogram
                                 ? c.firstUpper + (UnequalUpper[more] - UnequalUpper[0])
                                 : (c.more + 1) * c.firstUpper;
    if (end <= Largest) {
        EXPECT_EQ(messageCount(), 0u) << lastMessage().toStdString();
        EXPECT_EQ(w.LastRow, c.more);
        EXPECT_EQ(w.Values1[more]->text(), number(end));
        for (int i = 1; i <= c.more; ++i) {
            const auto r = static_cast<std::size_t>(i);
            EXPECT_EQ(w.Values[r]->text().toLongLong(), w.Values1[r - 1]->text().toLongLong() + 1) << "row " << i;
        }
        return;
    }
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_EQ(platform::msgBoxLog().back().title, LimitTitle);
    EXPECT_EQ(platform::msgBoxLog().back().prompt,
              QStringLiteral("With No. Values %1 the classes would end at %2, past %3, the largest class limit a cell "
                             "holds. No. Values stays at %4.")
                  .arg(c.more)
                  .arg(number(end), number(Largest))
                  .arg(c.values));
    EXPECT_EQ(w.LastRow, c.values);
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral(" %1").arg(c.values));
    EXPECT_FALSE(w.Values[static_cast<std::size_t>(c.values)]->isHidden());
    EXPECT_TRUE(w.Values[static_cast<std::size_t>(c.values) + 1]->isHidden());
    QStringList after;
    for (std::size_t i = 0; i < 16; ++i) after << w.Values[i]->text() << w.Values1[i]->text();
    EXPECT_EQ(after, before);
    EXPECT_EQ(w.redrawCount(), redraws);
}

INSTANTIATE_TEST_SUITE_P(
    Editor, MoreValues,
    ::testing::Values(MoreCase{"ThirteenClassesToSixteen", StatsEditor::Histogram, 12, 700000000, 15},
                      MoreCase{"ThirteenClassesToFourteen", StatsEditor::GroupedPolygon, 12, 700000000, 13},
                      MoreCase{"ThirteenClassesToFifteen", StatsEditor::Histogram, 12, 700000000, 14},
                      MoreCase{"UnequalOneMore", StatsEditor::UnequalHistogram, 4, Largest - 11, 5},
                      MoreCase{"UnequalFitsWithMore", StatsEditor::UnequalHistogram, 4, 1000000000, 15}),
    [](const ::testing::TestParamInfo<MoreCase>& info) { return std::string(info.param.name); });

// ---- Unequal classes past single precision ------------------------------------------

class UnequalClasses : public StatsEditorTest {
protected:
    static double height(const Item* box) { return std::abs(box->p2.y() - box->p1.y()); }
    static double width(const Item* box) { return std::abs(box->p2.x() - box->p1.x()); }
};

TEST_F(UnequalClasses, DrawEachDensityFromTheWholeLimits) {
    StatsEditor& w = open();
    chooseKind(w, 4);
    chooseValues(w, 4);
    // Row 0 to 16777216 moves the classes after it along; row 1 then runs
    // from 16777217 to 16777219, three wide.
    enter(w.Values1[0], QStringLiteral("16777216"));
    enter(w.Values1[1], QStringLiteral("16777219"));
    enter(w.Freq[1], QStringLiteral("64"));
    EXPECT_EQ(messageCount(), 0u) << lastMessage().toStdString();
    // The table worked here: the defaults 2-13, 14, 15-19, 20-23, 24 moved
    // along whole behind the new limits.
    const std::array<std::array<std::int64_t, 3>, 5> table = {{{2, 16777216, 64},
                                                              {16777217, 16777219, 64},
                                                              {16777220, 16777224, 7},
                                                              {16777225, 16777228, 56},
                                                              {16777229, 16777229, 12}}};
    std::int64_t total = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(w.Values[i]->text(), number(table[i][0])) << "row " << i;
        EXPECT_EQ(w.Values1[i]->text(), number(table[i][1])) << "row " << i;
        total += table[i][1] - table[i][0] + 1;
    }
    // Bars: width 480 w / W, height the density f / w on the scale.
    std::vector<const Item*> bars;
    const platform::OleColor cyan = tavimo::ColourFromCode(11);
    for (const Item& i : w.Picture1->drawn())
        if (i.kind == Item::Kind::FilledBox && (i.fillColour == cyan || i.colour == cyan)) bars.push_back(&i);
    ASSERT_EQ(bars.size(), table.size());
    const QStringList scale = scaleLabels(w, 40);
    ASSERT_EQ(scale.size(), 11);
    const double top = scale.last().toDouble();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::int64_t classWidth = table[i][1] - table[i][0] + 1;
        const Fraction density = Fraction::of(table[i][2], classWidth);
        EXPECT_NEAR(height(bars[i]), static_cast<double>(density.approx()) * 370 / top, 0.01) << "bar " << i;
        EXPECT_NEAR(width(bars[i]), 480.0 * static_cast<double>(classWidth) / static_cast<double>(total), 0.01)
            << "bar " << i;
    }
    // 64 / 3 = 21.33 is the tallest: the scale reaches past it.
    EXPECT_GE(top, 64.0 / 3);
    // The axis names x1 of each class and the end of the last; a crowded
    // axis leaves some out, but never the two ends.
    QStringList lowerLimits;
    for (const std::array<std::int64_t, 3>& row : table) lowerLimits << number(row[0]);
    lowerLimits << number(table.back()[1] + 1);
    EXPECT_NE(text(w, lowerLimits.front()), nullptr);
    EXPECT_NE(text(w, lowerLimits.back()), nullptr);
    for (const Item* t : texts(w))
        if (t->p1.y() >= 405 && t->p1.y() < 425) {
            EXPECT_TRUE(lowerLimits.contains(t->text)) << t->text.toStdString();
        }
    expectNoExponents(w);
}

// ---- The cumulative summary keeps two places where the value does not end ------------

TEST_F(StatsEditorTest, AQuartileJustBelowAWholeNumberKeepsItsTwoPlaces) {
    StatsEditor& w = open();
    chooseKind(w, 5);
    // 32767 in the first class (1 to 5) and 65533 in all: N / 4 = 16383.25
    // falls just short of the middle of the first class.
    enter(w.Freq[0], QStringLiteral("32767"));
    enter(w.Freq[1], QStringLiteral("31589"));
    std::array<std::int64_t, 16> f = CumulativeFrequencies;
    f[0] = 32767;
    f[1] = 31589;
    std::int64_t total = 0;
    for (const std::int64_t v : f) total += v;
    ASSERT_EQ(total, 65533);
    const Fraction q1 = quartile(f, 5, 1);
    ASSERT_EQ(q1.roundedText(5), "2.99996");
    EXPECT_EQ(reading(q1), QStringLiteral("3.00"));
    EXPECT_NE(text(w, QStringLiteral("Lower Quartile = 3.00")), nullptr);
    EXPECT_EQ(text(w, QStringLiteral("Lower Quartile = 3")), nullptr);
    for (int q = 2; q <= 3; ++q) {
        const QString line = QString::fromLatin1(QuartileNames[q - 1]) + u' ' + reading(quartile(f, 5, q));
        EXPECT_NE(text(w, line), nullptr) << line.toStdString();
    }
    // The box plot's labels read the same figures.
    EXPECT_NE(text(w, QStringLiteral("Lower Quartile 3.00")), nullptr);
}

}  // namespace statslargeclasses_test
