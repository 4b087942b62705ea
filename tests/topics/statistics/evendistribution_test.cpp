// Continuous even distribution, driven as a student drives it: the page
// opened at a seed of the random service, the bounds typed on the keypad,
// the mode switched with its button. Every line of the working is read back
// and worked here in exact fractions from the figures as shown: an actual
// value (U - L) x RND + L ends, and is written whole after "=", every place
// it has; a rounded-down value is written in full and then as the whole
// number at or below it. The points stand at the
// values listed, and the point numbers stay clear of the points at every
// Scale Up step.
#include "tests/topics/statistics/exactworking.h"
#include "tests/topics/statistics/statisticsfixture.h"

#include "tests/common/chainchecker.h"
#include "tests/common/crowdedpages.h"

#include "platform/services.h"
#include "topics/statistics/dataanalysis.h"

#include <QLineF>
#include <algorithm>
#include <map>
#include <string>
#include <tuple>

using namespace tavimo;

namespace evendistribution_test {

using namespace statisticstest;
using Kind = platform::DrawItem::Kind;

struct EvenCase {
    const char* name;
    unsigned seed;
    const char* lower = nullptr;  // typed, or the page's -25
    const char* upper = nullptr;  // typed, or the page's 50
    bool rounded = false;
    const char* lowerShown = "(-25)";  // the headline's figures
    const char* upperShown = "50";
    const char* lowerBox = "(-25)";  // the value boxes after the entry
    const char* upperBox = "50";
};

std::string evenName(const ::testing::TestParamInfo<EvenCase>& info) { return info.param.name; }

class EvenPage : public StatisticsPages {
protected:
    DataAnalysis& openSeeded(unsigned seed) { return openSeededSub(8, seed); }
    // The rows of the calculations, top to bottom, each its texts left to right.
    static std::vector<std::vector<const platform::DrawItem*>> rows(const platform::PictureBox& box) {
        std::map<double, std::vector<const platform::DrawItem*>> byY;
        for (const platform::DrawItem* t : box.drawnTexts()) byY[t->p1.y()].push_back(t);
        std::vector<std::vector<const platform::DrawItem*>> out;
        for (auto& [y, row] : byY) {
            std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
            out.push_back(row);
        }
        return out;
    }
    static Fraction figure(const QString& text) {
        const auto v = readLine(text);
        EXPECT_TRUE(v.has_value()) << text.toStdString();
        return v.value_or(Fraction{});
    }
    // The figure of a headline ("Upper Value = 50"): after its name on the
    // same line, or on the line under it where the figure is too long to
    // stand beside the grid's numbers.
    static QString headlineFigure(const platform::PictureBox& box, const QString& name) {
        const std::vector<const platform::DrawItem*> all = box.drawnTexts();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i]->text.startsWith(name + u' ')) return all[i]->text.mid(name.size() + 1);
            if (all[i]->text == name && i + 1 < all.size() && all[i + 1]->p1.y() > all[i]->p1.y() &&
                all[i + 1]->colour == all[i]->colour)
                return all[i + 1]->text;
        }
        return QStringLiteral("(no headline ") + name + u')';
    }
    // The plotted points, left to right, in the colour of the mode's formula.
    static std::vector<const platform::DrawItem*> points(const platform::PictureBox& box, bool rounded) {
        std::vector<const platform::DrawItem*> out;
        for (const platform::DrawItem* d : testing_support::itemsOf(box, Kind::Circle))
            if (d->colour == ColourFromCode(rounded ? 9 : 12) && d->radius == 3) out.push_back(d);
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
        return out;
    }
};

// The fraction a single stands for, cut to four places: 0.37119999 is the
// 0.3712 it was drawn as, cut.
Fraction cutToFourPlaces(float r) {
    const long long sevenPlaces = std::llround(static_cast<double>(r) * 1e7);
    return Fraction::decimal(std::to_string(sevenPlaces / 1000), -4);
}

Fraction floorOf(const Fraction& v) {
    const Fraction t(v.truncated());
    return t > v ? t - Fraction(1) : t;
}

Fraction ceilingOf(const Fraction& v) { return -floorOf(-v); }

class EvenLines : public EvenPage, public ::testing::WithParamInterface<EvenCase> {};

TEST_P(EvenLines, EachLineWorksItsValueFromTheFiguresShown) {
    const EvenCase& c = GetParam();
    DataAnalysis& w = openSeeded(c.seed);
    // A bound beyond 50 either way is held at the limit, with a message.
    const auto held = [](const char* typed) {
        const Fraction v = figure(QString::fromLatin1(typed));
        return v > Fraction(50) ? Fraction(50) : v < Fraction(-50) ? Fraction(-50) : v;
    };
    const Fraction L = held(c.lower ? c.lower : "-25");
    const Fraction U = held(c.upper ? c.upper : "50");
    platform::clearMsgBoxLog();
    if (c.lower) enter(w, QString::fromLatin1(c.lower), 0);
    if (c.upper) enter(w, QString::fromLatin1(c.upper), 1);
    const std::size_t limited = (c.lower && !(L == figure(QString::fromLatin1(c.lower))) ? 1u : 0u) +
                                (c.upper && !(U == figure(QString::fromLatin1(c.upper))) ? 1u : 0u);
    EXPECT_EQ(platform::msgBoxLog().size(), limited);
    if (c.rounded) w.Trigger(1).click();  // "Rounded Values"
    ASSERT_EQ(w.Trigger(1).text(), c.rounded ? QStringLiteral("Actual Values") : QStringLiteral("Rounded Values"));

    // The boxes and the headline give the bounds as the working uses them,
    // every digit typed.
    EXPECT_EQ(w.InputLabel(0).text(), QString::fromLatin1(c.lowerBox));
    EXPECT_EQ(w.InputLabel(1).text(), QString::fromLatin1(c.upperBox));
    EXPECT_TRUE(figure(w.InputLabel(0).text()) == L) << w.InputLabel(0).text().toStdString();
    EXPECT_TRUE(figure(w.InputLabel(1).text()) == U) << w.InputLabel(1).text().toStdString();
    const QString upperShown = QString::fromLatin1(c.upperShown), lowerShown = QString::fromLatin1(c.lowerShown);
    EXPECT_EQ(headlineFigure(*w.Picture1, QStringLiteral("Upper Value =")), upperShown);
    EXPECT_EQ(headlineFigure(*w.Picture1, QStringLiteral("Lower Value =")), lowerShown);
    EXPECT_TRUE(figure(upperShown) == U) << c.upperShown;
    EXPECT_TRUE(figure(lowerShown) == L) << c.lowerShown;
    const bool ascending = L <= U;

    const auto all = rows(*w.Calcbox);
    std::vector<std::vector<const platform::DrawItem*>> lines;
    for (const auto& row : all)
        if (row.size() > 1 && row[1]->text.trimmed() == QStringLiteral("=")) lines.push_back(row);
    ASSERT_EQ(lines.size(), 20u);
    const auto dots = points(*w.Picture1, c.rounded);
    ASSERT_EQ(dots.size(), 20u);
    const platform::DrawItem* heading = testing_support::findText(*w.Calcbox, QStringLiteral("Rounded down"));
    EXPECT_EQ(heading != nullptr, c.rounded);
    for (std::size_t i = 0; i < 20; ++i) {
        const auto& row = lines[i];
        const QString working = row[0]->text;
        const std::string where = "line " + std::to_string(i + 1) + ": " + working.toStdString();
        // The RND shown is the fraction drawn, cut to four places; the
        // bounds are written as typed (whole numbers within them when
        // rounded down).
        const Fraction rnd = cutToFourPlaces(w.EvenRandoms[i + 1]);
        // The page holds the fraction at those four places.
        EXPECT_DOUBLE_EQ(w.EvenRandoms[i + 1], static_cast<double>(rnd.approx())) << where;
        // Rounded down, from the lowest to the highest whole number between
        // the bounds, whichever order they were typed in.
        const Fraction lower = !c.rounded ? L : ceilingOf(ascending ? L : U);
        const Fraction upper = !c.rounded ? U : floorOf(ascending ? U : L);
        const Fraction expected = (upper + Fraction(c.rounded ? 1 : 0) - lower) * rnd + lower;
        const Fraction v = figure(working);
        EXPECT_TRUE(v == expected) << where << " is " << show(v) << ", not " << show(expected);
        // Actual values are worked from the bounds as the headline gives them.
        if (!c.rounded) {
            EXPECT_TRUE(working.startsWith(u'(' + upperShown + QStringLiteral(" - ") + lowerShown + QStringLiteral(" ) ")))
                << where;
            EXPECT_TRUE(working.endsWith(QStringLiteral(" + ") + lowerShown)) << where;
        }
        Fraction listed;
        if (!c.rounded) {
            ASSERT_EQ(row.size(), 3u) << where;
            const QString shown = row[2]->text;
            EXPECT_TRUE(figure(shown) == v) << where << " = " << shown.toStdString() << " for " << show(v);
            EXPECT_EQ(row[1]->text.trimmed(), QStringLiteral("="));
            listed = figure(shown);
        } else {
            ASSERT_EQ(row.size(), 4u) << where;
            const QString full = row[2]->text, whole = row[3]->text;
            EXPECT_TRUE(figure(full) == v) << where << " = " << full.toStdString() << " for " << show(v);
            EXPECT_TRUE(figure(whole) == floorOf(v)) << where << ": " << whole.toStdString() << " is not " << full.toStdString()
                                                      << " rounded down";
            EXPECT_FALSE(whole.contains(u'.'));
            if (heading) {
                EXPECT_NEAR(row[3]->p1.x() + row[3]->textWidth, heading->p1.x() + heading->textWidth, 1.5);
            }
            listed = figure(whole);
        }
        // The point stands at the value listed: 155 - 2 x value, to the
        // nearest whole unit.
        const double y = 155 - 2 * listed.approx();
        EXPECT_NEAR(dots[i]->p1.y() / YScale, std::nearbyint(y), 0.01) << where;
    }
}

std::vector<EvenCase> evenCases() {
    return {
        {"Seed7HalfBelowZero", 7},                 // 75 x .3326 - 25 = -0.055
        {"Seed424HalfAboveZeroAndPastTwoPlaces", 424},  // 0.005, 16.0025
        {"Seed430", 430},                          // -0.205
        {"Seed436", 436},                          // -0.685
        {"Seed1", 1},
        {"Seed7RoundedDown", 7, nullptr, nullptr, true},
        {"Seed424RoundedDown", 424, nullptr, nullptr, true},
        {"ThreePlaceBounds", 12, "-12.345", "0.995", false, "(-12.345)", "0.995", "(-12.345)", "0.995"},
        {"ThreePlaceBoundsRoundedDown", 12, "-12.345", "0.995", true, "(-12.345)", "0.995", "(-12.345)", "0.995"},
        {"UpperOfThreePlaces", 30, "0", "12.345", false, "0", "12.345", "0", "12.345"},
        {"EqualBounds", 5, "10", "10", false, "10", "10", "10", "10"},
        {"EqualBoundsRoundedDown", 5, "10", "10", true, "10", "10", "10", "10"},
        {"ReversedBounds", 8, "30", "-20.5", false, "30", "(-20.50)", "30", "(-20.5)"},
        {"ReversedBoundsRoundedDown", 8, "30", "-20.5", true, "30", "(-20.50)", "30", "(-20.5)"},
        {"WidestRange", 99, "-50", "50", false, "(-50)", "50", "(-50)", "50"},
        {"WidestRangeRoundedDown", 99, "-50", "50", true, "(-50)", "50", "(-50)", "50"},
        {"HalfOfTheLastPlace", 61, "-0.005", "0.015", false, "(-0.005)", "0.015", "(-0.005)", "0.015"},
        // Bounds of nine to fourteen significant digits (the keypad takes
        // fifteen characters), which single precision would cut to eight.
        {"NineDigits", 7, "-2.71828183", "3.14159265", false, "(-2.71828183)", "3.14159265", "(-2.71828183)",
         "3.14159265"},
        {"NineDigitsRoundedDown", 7, "-2.71828183", "3.14159265", true, "(-2.71828183)", "3.14159265",
         "(-2.71828183)", "3.14159265"},
        {"TwelveDigits", 424, "-0.123456789012", "12.3456789012", false, "(-0.123456789012)", "12.3456789012",
         "(-0.123456789012)", "12.3456789012"},
        {"FourteenDigits", 430, "-1.234567890123", "49.999999999999", false, "(-1.234567890123)", "49.999999999999",
         "(-1.234567890123)", "49.999999999999"},
        {"FourteenDigitsRoundedDown", 430, "-1.234567890123", "49.999999999999", true, "(-1.234567890123)",
         "49.999999999999", "(-1.234567890123)", "49.999999999999"},
        {"ThirteenDigitsBelowOne", 436, ".1234567890123", "-49.99999999999", false, "0.1234567890123", "(-49.99999999999)",
         "0.1234567890123", "(-49.99999999999)"},
        {"TinyAndJustPastWhole", 1, "-.0000123456789", "25.000000001", false, "(-0.0000123456789)", "25.000000001",
         "(-0.0000123456789)", "25.000000001"},
        {"JustPastWholeRoundedDown", 1, "-.0000123456789", "25.000000001", true, "(-0.0000123456789)",
         "25.000000001", "(-0.0000123456789)", "25.000000001"},
        {"Halves", 12, "-0.5", "12.5", false, "(-0.50)", "12.50", "(-0.5)", "12.5"},
        {"ZeroAndHalf", 30, "0", "-49.5", false, "0", "(-49.50)", "0", "(-49.5)"},
        // Past the limits: held at 50 either way, with the range message.
        {"PastTheLimits", 99, "-50.0000000001", "123456789012345", false, "(-50)", "50", "(-50)", "50"},
        {"JustWithinTheLimits", 99, "-49.9999999999", "49.9999999999", false, "(-49.9999999999)", "49.9999999999",
         "(-49.9999999999)", "49.9999999999"},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, EvenLines, ::testing::ValuesIn(evenCases()), evenName);

// ---- Every row at many seeds ---------------------------------------------------------------

// At a run of seeds, in both modes, with the page's bounds and with bounds of
// many places: every row's working, read as shown and worked exactly, gives
// the figure after its "=", and a value that ends (every actual value does)
// stands whole, never rounded after "=".
TEST_F(EvenPage, EveryRowAtManySeedsGivesTheValueWrittenWhole) {
    struct Bounds {
        const char* lower;
        const char* upper;
    };
    const Bounds bounds[] = {{nullptr, nullptr}, {"-12.345", "0.995"}, {"-2.71828183", "3.14159265"}};
    chainchecker::Rules rules;
    rules.wholeWhereItEnds = true;
    for (const Bounds& b : bounds) {
        for (unsigned seed = 1000; seed < 1060; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + (b.lower ? std::string(" bounds ") + b.lower : std::string()));
            DataAnalysis& w = openSeeded(seed);
            if (b.lower) {
                enter(w, QString::fromLatin1(b.lower), 0);
                enter(w, QString::fromLatin1(b.upper), 1);
            }
            for (int mode = 0; mode < 2; ++mode) {
                if (mode == 1) w.Trigger(1).click();
                int worked = 0;
                for (const auto& row : rows(*w.Calcbox)) {
                    if (row.size() < 3 || row[1]->text.trimmed() != QStringLiteral("=")) continue;
                    ++worked;
                    const QString line = row[0]->text + row[1]->text + row[2]->text;
                    EXPECT_TRUE(chainchecker::chainHolds(line, rules));
                    EXPECT_TRUE(figure(row[2]->text) == figure(row[0]->text)) << line.toStdString();
                }
                EXPECT_EQ(worked, 20);
            }
            w.Trigger(1).click();  // back to actual values
        }
    }
}

// ---- Rounded down: both end points, in either order of the bounds ------------------------

struct EndPointsCase {
    const char* name;
    const char* lower;
    const char* upper;
    int lowest, highest;  // the whole numbers the values run over
};

std::string endPointsName(const ::testing::TestParamInfo<EndPointsCase>& info) { return info.param.name; }

class RoundedEndPoints : public EvenPage, public ::testing::WithParamInterface<EndPointsCase> {};

// A figure as the working writes it: a negative one in brackets.
QString written(int v) { return v < 0 ? QStringLiteral("(%1)").arg(v) : QString::number(v); }

TEST_P(RoundedEndPoints, AreBothReachedAndNamedWhereTheWorkingUsesThem) {
    const EndPointsCase& c = GetParam();
    DataAnalysis& w = openSeeded(1);
    enter(w, QString::fromLatin1(c.lower), 0);
    enter(w, QString::fromLatin1(c.upper), 1);
    // The smallest and the largest fraction a table of random numbers gives,
    // then fractions spread between them.
    std::vector<float> draws = {0.0f, 0.9999f};
    for (int k = 1; k <= 18; ++k) draws.push_back(static_cast<float>(k / 19.0));
    script(w, draws);
    w.Trigger(0).click();  // "Random Values"
    w.Trigger(1).click();  // "Rounded Values"
    ASSERT_EQ(w.Trigger(1).text(), QStringLiteral("Actual Values"));

    // The page and the working say which whole numbers the rows use.
    const QString wholeNumbers = written(c.lowest) + QStringLiteral(" to ") + written(c.highest) + u'.';
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Rounded down values")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("use whole numbers")));
    EXPECT_TRUE(drew(*w.Picture1, wholeNumbers)) << wholeNumbers.toStdString();
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Rounded down values use whole numbers ") + wholeNumbers));

    // Every row works from those two figures, and its whole number lies
    // between them; the first row reaches the lowest, the second the highest.
    const QString start = u'(' + written(c.highest) + QStringLiteral(" + 1 - ") + written(c.lowest) + QStringLiteral(" ) ");
    std::vector<Fraction> listed;
    for (const auto& row : rows(*w.Calcbox)) {
        if (row.size() != 4 || row[1]->text.trimmed() != QStringLiteral("=")) continue;
        EXPECT_TRUE(row[0]->text.startsWith(start)) << row[0]->text.toStdString() << " does not start " << start.toStdString();
        listed.push_back(figure(row[3]->text));
    }
    ASSERT_EQ(listed.size(), 20u);
    for (const Fraction& v : listed) {
        EXPECT_TRUE(v >= Fraction(c.lowest) && v <= Fraction(c.highest)) << show(v);
    }
    EXPECT_TRUE(listed[0] == Fraction(c.lowest)) << show(listed[0]);
    EXPECT_TRUE(listed[1] == Fraction(c.highest)) << show(listed[1]);
    // The note under the formulas holds.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Includes both end points for rounded down values.")));
}

INSTANTIATE_TEST_SUITE_P(Bounds, RoundedEndPoints,
                         ::testing::Values(EndPointsCase{"TenDownToMinusFive", "10", "-5", -5, 10},
                                           EndPointsCase{"MinusFiveUpToTen", "-5", "10", -5, 10},
                                           EndPointsCase{"ThreePlaceBounds", "-1.006", "2.675", -1, 2},
                                           EndPointsCase{"ThreePlaceBoundsReversed", "2.675", "-1.006", -1, 2},
                                           EndPointsCase{"BothBelowZero", "-0.5", "-3.5", -3, -1},
                                           EndPointsCase{"HalvesAroundOneWholeNumber", "0.5", "1.5", 1, 1},
                                           EndPointsCase{"EqualBounds", "7", "7", 7, 7},
                                           EndPointsCase{"WidestReversed", "50", "-50", -50, 50}),
                         endPointsName);

// ---- The point numbers beside the points ------------------------------------------------------

struct NumbersCase {
    const char* name;
    std::vector<float> draws;  // the fractions, or those a seeded start draws
    unsigned seed = 0;
    bool rounded = false;
};

// Fractions whose values, between -25 and 50, crowd the zero line: from -6
// to 1.6 in steps of 0.4, so every point stands on or beside its number.
std::vector<float> aroundZero() {
    std::vector<float> draws;
    for (int i = 0; i < 20; ++i) draws.push_back(static_cast<float>((19 + 0.4 * i) / 75.0));
    return draws;
}

class PointNumbers : public EvenPage, public ::testing::WithParamInterface<std::tuple<NumbersCase, int>> {};

TEST_P(PointNumbers, EveryNumberStaysClearOfThePoints) {
    const auto& [c, step] = GetParam();
    crowdedpages::openAtZoomStep(step);
    DataAnalysis& w = openSeeded(c.seed);
    if (!c.draws.empty()) {
        script(w, c.draws);
        w.Trigger(0).click();  // "Random Values"
    }
    if (c.rounded) w.Trigger(1).click();
    const platform::PictureBox& box = *w.Picture1;
    const auto dots = points(box, c.rounded);
    ASSERT_EQ(dots.size(), 20u);
    // The numbers 1 to 20 under the points (the grid's labels end at x 100,
    // left of the first point).
    std::map<int, QRectF> numbers;
    for (const crowdedpages::ShownText& t : crowdedpages::shownTexts(box)) {
        bool ok = false;
        const int k = t.text.trimmed().toInt(&ok);
        const double left = t.at.x() * box.unitsPerPixelX() + box.ScaleLeft();
        // The page's x 100 is the surface's 200.
        if (ok && k >= 1 && k <= 20 && left > 205) numbers[k] = t.ink;
    }
    ASSERT_EQ(numbers.size(), 20u);
    QStringList findings;
    for (const auto& [k, ink] : numbers) {
        for (std::size_t j = 0; j < dots.size(); ++j) {
            const QPointF centre = crowdedpages::toPixels(box, dots[j]->p1);
            const double radius = dots[j]->radius / box.unitsPerPixelX();
            const double dx = std::max({ink.left() - centre.x(), 0.0, centre.x() - ink.right()});
            const double dy = std::max({ink.top() - centre.y(), 0.0, centre.y() - ink.bottom()});
            if (std::hypot(dx, dy) < radius + 0.5)
                findings << QStringLiteral("number %1 under point %2 (%3,%4 r%5 ink %6,%7 %8x%9)").arg(k).arg(j + 1).arg(centre.x()).arg(centre.y()).arg(radius).arg(ink.left()).arg(ink.top()).arg(ink.width()).arg(ink.height());
        }
        for (const auto& [other, otherInk] : numbers)
            if (other > k && ink.intersects(otherInk)) findings << QStringLiteral("numbers %1 and %2").arg(k).arg(other);
    }
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

std::vector<NumbersCase> numbersCases() {
    return {{"AroundZero", aroundZero()},
            {"AroundZeroRoundedDown", aroundZero(), 0, true},
            {"Seed7", {}, 7},
            {"Seed424", {}, 424},
            {"Seed430", {}, 430}};
}

INSTANTIATE_TEST_SUITE_P(EveryStep, PointNumbers,
                         ::testing::Combine(::testing::ValuesIn(numbersCases()),
                                            ::testing::Range(0, crowdedpages::LargestZoomStep + 1)),
                         [](const ::testing::TestParamInfo<std::tuple<NumbersCase, int>>& info) {
                             return std::string(std::get<0>(info.param).name) + "Step" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace evendistribution_test
