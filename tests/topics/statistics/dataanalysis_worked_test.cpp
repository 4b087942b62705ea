// The working of the moving-average, correlation, sampling and seasonality
// pages read back from what they drew, over many seeds of the random service
// (the pages open as the snapshot tool opens them with --seed): every sum,
// product, average and line is worked again here in exact fractions from the
// figures as shown, and the result written must be that value rounded to its
// places, halves away from zero.
#include "tests/topics/statistics/exactworking.h"
#include "tests/topics/statistics/statisticsfixture.h"

#include "platform/services.h"
#include "topics/statistics/dataanalysis.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <map>
#include <string>

using namespace tavimo;

namespace dataanalysis_worked_test {

using namespace statisticstest;

const QChar Times(0x00D7);
const QChar Squared(0x00B2);

// The pages as the snapshot tool opens them with --seed: the random service
// seeded and the clock at that many seconds past midnight.
class WorkedPages : public StatisticsPages {
protected:
    DataAnalysis& openSeeded(int subTopic, unsigned seed) {
        platform::Randomize(seed);
        platform::setClockHandler(
            [seed] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0).addSecs(static_cast<int>(seed % 86400))); });
        return openSub(subTopic);
    }
    // A figure as shown, exactly.
    static Fraction figure(const QString& text) {
        const auto v = readLine(text);
        EXPECT_TRUE(v.has_value()) << text.toStdString();
        return v.value_or(Fraction{});
    }
    // The figures of one colour ending at x.
    static std::vector<QString> figures(const platform::PictureBox& box, double endX, platform::OleColor colour) {
        std::vector<QString> out;
        for (const platform::DrawItem* t : column(box, endX))
            if (t->colour == ColourFromCode(colour)) out.push_back(t->text);
        return out;
    }
    // The text drawn `ahead` texts after the first label `label` (or "label =").
    static QString after(const platform::PictureBox& box, const QString& label, int ahead = 1) {
        const auto all = texts(box);
        for (std::size_t i = 0; i < all.size(); ++i) {
            const QString t = all[i].trimmed();
            if ((t == label || t == label + QStringLiteral(" =")) && i + ahead < all.size())
                return all[i + static_cast<std::size_t>(ahead)];
        }
        return {};
    }
    static QString startingWith(const platform::PictureBox& box, const QString& prefix) {
        for (const QString& t : texts(box))
            if (t.startsWith(prefix)) return t;
        return {};
    }
    // "= 1.23" read as its figure's text.
    static QString result(const QString& text) { return text.section(u'=', -1).trimmed(); }
    static void expectNoExponent(const platform::PictureBox& box) {
        for (const QString& t : texts(box)) EXPECT_FALSE(t.contains(QStringLiteral("E-"))) << t.toStdString();
    }
    // A whole line "… = expression = result" holds: the expression's exact
    // value rounds to the result.
    static void expectLineHolds(const QString& line) {
        const QStringList parts = line.split(QStringLiteral(" = "));
        ASSERT_GE(parts.size(), 3) << line.toStdString();
        const auto v = readLine(parts[parts.size() - 2]);
        ASSERT_TRUE(v.has_value()) << line.toStdString();
        EXPECT_TRUE(roundsTo(*v, parts.back())) << line.toStdString() << " is " << show(*v);
    }
};

std::string seedName(const char* prefix, unsigned seed) { return prefix + std::to_string(seed); }

// A figure written whole claims the whole number: the value must be it
// exactly (2.9997 is "3.00", not "3").
::testing::AssertionResult wholeOnlyWhereWhole(const Fraction& value, const QString& shown) {
    if (shown.contains(u'.')) return ::testing::AssertionSuccess();
    const auto v = readLine(shown);
    if (v && *v == value) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "'" << shown.toStdString() << "' is written whole for " << value.toDecimal(6);
}

// ---- Moving average ------------------------------------------------------------------------

struct SeriesCase {
    unsigned seed;
    int weeks = 20;
    int points = 5;
};

std::string seriesName(const ::testing::TestParamInfo<SeriesCase>& info) {
    return "Seed" + std::to_string(info.param.seed) + "Weeks" + std::to_string(info.param.weeks) + "Points" +
           std::to_string(info.param.points);
}

class MovingAverageWorking : public WorkedPages, public ::testing::WithParamInterface<SeriesCase> {};

TEST_P(MovingAverageWorking, SumsAndAveragesAreWorkedFromTheDataShown) {
    const SeriesCase& c = GetParam();
    DataAnalysis& w = openSeeded(11, c.seed);
    if (c.weeks > 20) enter(w, QString::number(c.weeks), 0);
    if (c.points != 5) enter(w, QString::number(c.points), 1);
    if (c.weeks < 20) enter(w, QString::number(c.weeks), 0);
    const int P = c.points;
    // With the page's offset of 20: data end at 160, sums at 225, averages at 290.
    const auto data = figures(*w.Picture1, 160, 1);
    const auto sums = figures(*w.Picture1, 225, 12);
    const auto averages = figures(*w.Picture1, 290, 2);
    const int shown = static_cast<int>(data.size());
    const auto datum = [&](int week) { return figure(data[static_cast<std::size_t>(week - 1)]); };
    const auto runSum = [&](int end) {
        Fraction s;
        for (int k = end - P + 1; k <= end; ++k) s = s + datum(k);
        return s;
    };
    // Runs that end on a row of the table (none where a run is longer than it).
    const int runsShown = std::max(0, shown - P + 1);
    ASSERT_EQ(static_cast<int>(sums.size()), runsShown);
    ASSERT_GE(averages.size(), sums.size());
    for (int i = P; i <= shown; ++i) {
        const QString& sum = sums[static_cast<std::size_t>(i - P)];
        EXPECT_TRUE(figure(sum) == runSum(i)) << "week " << i << ": " << sum.toStdString() << " is not the sum of the data shown";
        const QString& average = averages[static_cast<std::size_t>(i - P)];
        EXPECT_TRUE(roundsTo(figure(sum) / Fraction::whole(P), average))
            << "week " << i << ": " << sum.toStdString() << " / " << P << " shown " << average.toStdString();
        EXPECT_TRUE(wholeOnlyWhereWhole(figure(sum) / Fraction::whole(P), average)) << "week " << i;
    }

    // "Sum for week w = S(w - 1) + (data w - data w - P) = S(w)", and the
    // figures are the table's where it shows them.
    static const QRegularExpression example(QStringLiteral(
        R"(^Sum for week (\d+) = (\S+) \+ \((\S+) - (\S+)\) = (\S+)$)"));
    const QString line = startingWith(*w.Calcbox, QStringLiteral("Sum for week "));
    const auto m = example.match(line);
    ASSERT_TRUE(m.hasMatch()) << line.toStdString();
    expectLineHolds(line);
    const int week = m.captured(1).toInt();
    EXPECT_EQ(week, w.ExampleWeek);
    EXPECT_TRUE(figure(m.captured(2)) + figure(m.captured(3)) - figure(m.captured(4)) == figure(m.captured(5)));
    if (week <= shown) {
        EXPECT_TRUE(figure(m.captured(2)) == figure(sums[static_cast<std::size_t>(week - 1 - P)]));
        EXPECT_TRUE(figure(m.captured(3)) == datum(week));
        EXPECT_TRUE(figure(m.captured(4)) == datum(week - P));
        EXPECT_TRUE(figure(m.captured(5)) == figure(sums[static_cast<std::size_t>(week - P)]));
    }
    EXPECT_NE(find(*w.Picture1, QStringLiteral("= ") + m.captured(5)), nullptr);
    expectNoExponent(*w.Picture1);
    expectNoExponent(*w.Calcbox);
}

std::vector<SeriesCase> seriesCases() {
    std::vector<SeriesCase> cases;
    for (unsigned seed = 0; seed < 200; ++seed) cases.push_back({seed});
    cases.push_back({100, 30, 6});   // once "102.01 + (12.34 - 11.16) = 103.18"
    cases.push_back({100, 50, 40});
    cases.push_back({7, 15, 5});
    cases.push_back({493, 24, 10});
    cases.push_back({494});  // once 70.01 / 5 = 14.002 shown "14"
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Seeds, MovingAverageWorking, ::testing::ValuesIn(seriesCases()), seriesName);

// ---- Correlation ---------------------------------------------------------------------------

struct PairsCase {
    unsigned seed;
    int n = 5;
};

std::string pairsName(const ::testing::TestParamInfo<PairsCase>& info) {
    return "Seed" + std::to_string(info.param.seed) + "N" + std::to_string(info.param.n);
}

class CorrelationWorking : public WorkedPages, public ::testing::WithParamInterface<PairsCase> {};

TEST_P(CorrelationWorking, RowsSumsCheckAndRAreWorkedFromThePairs) {
    const PairsCase& c = GetParam();
    DataAnalysis& w = openSeeded(10, c.seed);
    if (c.n != 5) enter(w, QString::number(c.n));
    const int n = c.n;
    // The pairs: two-decimal values.
    std::vector<Fraction> xs, ys;
    for (int i = 1; i <= n; ++i) {
        xs.push_back(figure(QString::number(static_cast<double>(w.XValues[static_cast<std::size_t>(i)]), 'f', 2)));
        ys.push_back(figure(QString::number(static_cast<double>(w.YValues[static_cast<std::size_t>(i)]), 'f', 2)));
    }
    const auto columnOf = [](const Fraction& x, const Fraction& y) {
        return std::array<Fraction, 7>{x, y, x * x, y * y, x * y, x + y, (x + y) * (x + y)};
    };
    std::array<Fraction, 7> sums{};
    for (int i = 0; i < n; ++i) {
        const auto row = columnOf(xs[static_cast<std::size_t>(i)], ys[static_cast<std::size_t>(i)]);
        for (int k = 0; k < 7; ++k) sums[static_cast<std::size_t>(k)] = sums[static_cast<std::size_t>(k)] + row[static_cast<std::size_t>(k)];
    }

    // The table's figures by row, left to right: the pair rows, then the sums.
    std::map<double, std::vector<const platform::DrawItem*>> rows;
    static const QRegularExpression number(QStringLiteral(R"(^\(?-?[\d.]+\)?$)"));
    for (const platform::DrawItem* t : w.Picture1->drawnTexts())
        if (number.match(t->text).hasMatch()) rows[t->p1.y()].push_back(t);
    const int shownRows = std::min(n, 10);
    ASSERT_EQ(static_cast<int>(rows.size()), shownRows + 1);
    int r = 0;
    for (auto& [y, row] : rows) {
        std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
        ASSERT_EQ(row.size(), 7u) << "row at " << y;
        const auto exact = r < shownRows ? columnOf(xs[static_cast<std::size_t>(r)], ys[static_cast<std::size_t>(r)]) : sums;
        for (std::size_t k = 0; k < 7; ++k) {
            const std::string where =
                (r < shownRows ? "row " + std::to_string(r + 1) : std::string("sum row")) + " column " + std::to_string(k);
            EXPECT_TRUE(roundsTo(exact[k], row[k]->text))
                << where << ": " << row[k]->text.toStdString() << " for " << show(exact[k]);
            // A figure written with fewer than two places is exact: 4 only
            // for 4, never for 3.9999 rounded.
            if (placesOf(row[k]->text) < 2) {
                EXPECT_TRUE(figure(row[k]->text) == exact[k])
                    << where << ": " << row[k]->text.toStdString() << " reads as exact for " << show(exact[k]);
            }
        }
        ++r;
    }

    // Where the table shows every pair, each column adds up to its sum as
    // shown, and the working uses those sums.
    std::vector<QString> shownSums;
    for (const platform::DrawItem* t : rows.rbegin()->second) shownSums.push_back(t->text);
    if (n <= 10) {
        std::array<Fraction, 7> added{};
        int k = 0;
        for (auto& [y, row] : rows) {
            if (k++ == shownRows) break;
            for (std::size_t col = 0; col < 7; ++col) added[col] = added[col] + figure(row[col]->text);
        }
        for (std::size_t col = 0; col < 7; ++col)
            EXPECT_TRUE(added[col] == figure(shownSums[col]))
                << "column " << col << " adds up to " << show(added[col]) << ", shown " << shownSums[col].toStdString();
    }
    for (const QString& t : texts(*w.Calcbox))
        EXPECT_FALSE(t.contains(QStringLiteral(" ") + Squared)) << t.toStdString();

    // The check lines give their sums in full, so they hold exactly.
    const QString plus = startingWith(*w.Calcbox, QStringLiteral("SUM X + Y = "));
    expectLineHolds(plus);
    const QStringList plusParts = plus.split(QStringLiteral(" = "));
    ASSERT_EQ(plusParts.size(), 3);
    EXPECT_TRUE(figure(plusParts[1].section(QStringLiteral(" + "), 0, 0)) == sums[0]) << plus.toStdString();
    EXPECT_TRUE(figure(plusParts[1].section(QStringLiteral(" + "), 1, 1)) == sums[1]) << plus.toStdString();
    EXPECT_TRUE(figure(plusParts[2]) == sums[5]) << plus.toStdString();
    const QString squares = startingWith(*w.Calcbox, QStringLiteral("SUM (X + Y)") + Squared + QStringLiteral(" = "));
    expectLineHolds(squares);
    static const QRegularExpression check(QStringLiteral(R"(= (\S+) \+ (\S+) \+ \(2 \x{00D7} (\S+)\) = (\S+)$)"));
    const auto m = check.match(squares);
    ASSERT_TRUE(m.hasMatch()) << squares.toStdString();
    EXPECT_TRUE(figure(m.captured(1)) == sums[2]) << squares.toStdString();
    EXPECT_TRUE(figure(m.captured(2)) == sums[3]) << squares.toStdString();
    EXPECT_TRUE(figure(m.captured(3)) == sums[4]) << squares.toStdString();
    EXPECT_TRUE(figure(m.captured(4)) == sums[6]) << squares.toStdString();
    for (const auto& [captured, col] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 4}, std::pair{4, 6}})
        EXPECT_TRUE(figure(m.captured(captured)) == figure(shownSums[static_cast<std::size_t>(col)]))
            << squares.toStdString() << " against the sum shown " << shownSums[static_cast<std::size_t>(col)].toStdString();

    // r from the figures the working writes: numerator over the root of the denominator.
    QString numerator, denominator;
    for (const QString& t : texts(*w.Calcbox)) {
        if (t.startsWith(QStringLiteral("((")) && denominator.isEmpty()) denominator = t;
        else if (t.startsWith(u'(') && t.contains(QStringLiteral(") - (")) && numerator.isEmpty()) numerator = t;
    }
    const Fraction N = Fraction::whole(n);
    ASSERT_TRUE(figure(numerator) == N * sums[4] - sums[0] * sums[1]) << numerator.toStdString();
    const Fraction spread = figure(denominator);
    ASSERT_TRUE(spread == (N * sums[2] - sums[0] * sums[0]) * (N * sums[3] - sums[1] * sums[1])) << denominator.toStdString();
    const QString shownR = startingWith(*w.Calcbox, QStringLiteral("= "));
    if (spread.positive()) {
        const long double exactR = figure(numerator).approx() / std::sqrt(spread.approx());
        EXPECT_TRUE(nearTo(exactR, result(shownR))) << shownR.toStdString() << " for " << static_cast<double>(exactR);
        // r is written whole (1, -1, 0) only where it is exactly that; 0.9974
        // is 1.00, beside the note that r = 1 means a linear relationship.
        const Fraction top = figure(numerator);
        const bool exactlyWhole = top.isZero() || top * top == spread;
        if (!exactlyWhole) {
            EXPECT_GE(placesOf(result(shownR)), 2) << shownR.toStdString() << " for " << static_cast<double>(exactR);
        }
    }
    EXPECT_NE(find(*w.Picture1, shownR), nullptr) << shownR.toStdString();
}

std::vector<PairsCase> pairsCases() {
    std::vector<PairsCase> cases;
    for (unsigned seed = 0; seed < 150; ++seed) cases.push_back({seed});
    for (unsigned seed = 0; seed < 100; ++seed) cases.push_back({seed, 24});
    for (unsigned seed : {100u, 101u, 250u}) cases.push_back({seed, 20});  // once "6543.17 + 5424.26 + (2 × 5779.81) = 23527.04"
    cases.push_back({3, 10});
    cases.push_back({3, 11});
    // Every pair shown: once the X squared cells added up to 1675.24 under a sum of 1675.23.
    for (unsigned seed : {401u, 402u, 17u}) cases.push_back({seed, 10});
    for (const int n : {5, 7, 9}) cases.push_back({401, n});
    // Pairs so close to a line that r rounds to 1: 0.9974 once showed "1".
    for (const int n : {5, 6, 10, 13, 24}) cases.push_back({200, n});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Seeds, CorrelationWorking, ::testing::ValuesIn(pairsCases()), pairsName);

// ---- Sampling theory -----------------------------------------------------------------------

struct SampleCase {
    unsigned seed;
    int shops = 24;
    const char* tolerance = nullptr;  // typed, or the page's 0.8
};

std::string sampleName(const ::testing::TestParamInfo<SampleCase>& info) {
    std::string name = "Seed" + std::to_string(info.param.seed) + "Shops" + std::to_string(info.param.shops);
    if (info.param.tolerance) {
        name += "Tolerance";
        for (const char* t = info.param.tolerance; *t; ++t) name += *t == '.' ? 'p' : *t;
    }
    return name;
}

class SamplingWorking : public WorkedPages, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SamplingWorking, SpreadZAndAreaAreWorkedFromTheFiguresShown) {
    const SampleCase& c = GetParam();
    DataAnalysis& w = openSeeded(9, c.seed);
    if (c.tolerance) enter(w, QString::fromLatin1(c.tolerance), 1);
    if (c.shops != 24) enter(w, QString::number(c.shops), 0);
    const int n = c.shops;
    const QString typed = c.tolerance ? QString::fromLatin1(c.tolerance) : QStringLiteral("0.8");

    // The spread: the root of the sum of squares shown over N.
    const QString squares = after(*w.Calcbox, QStringLiteral("Standard Deviation"), 1);
    const QString count = after(*w.Calcbox, QStringLiteral("Standard Deviation"), 2);
    const QString spread = result(after(*w.Calcbox, QStringLiteral("Standard Deviation"), 3));
    ASSERT_TRUE(figure(count) == Fraction::whole(n)) << count.toStdString();
    EXPECT_TRUE(nearTo(std::sqrt(figure(squares).approx() / n), spread))
        << "root of " << squares.toStdString() << " / " << n << " shown " << spread.toStdString();
    // A spread written whole is the root exactly: its square is the sum of
    // squares over N.
    if (!spread.contains(u'.')) {
        EXPECT_TRUE(figure(spread) * figure(spread) * Fraction::whole(n) == figure(squares))
            << "root of " << squares.toStdString() << " / " << n << " written whole: " << spread.toStdString();
    }
    // With every shop listed, the sum of squares from the sales shown.
    const auto sales = figures(*w.Picture1, 157, 1);
    if (n <= 10) {
        ASSERT_EQ(static_cast<int>(sales.size()), n);
        Fraction total;
        for (const QString& s : sales) total = total + figure(s);
        const Fraction mean = total / Fraction::whole(n);
        Fraction sum;
        for (const QString& s : sales) sum = sum + (figure(s) - mean) * (figure(s) - mean);
        EXPECT_TRUE(roundsTo(sum, squares)) << squares.toStdString() << " for " << show(sum);
    }

    // z: the tolerance as typed times the root of N shown, over the spread shown.
    const QString tolerance = QStringLiteral("tolerance = ");
    const QString shownTolerance = startingWith(*w.Picture1, tolerance).mid(tolerance.size()).section(u' ', 0, 0);
    EXPECT_TRUE(figure(shownTolerance) == figure(typed)) << shownTolerance.toStdString();
    // The mean is given within the tolerance as typed, on the line of the
    // mean or, where that line would run into the bands, on the next.
    const QString within = QString(QChar(0x00B1)) + shownTolerance;
    const auto drawn = texts(*w.Picture1);
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const QString& t) { return t.endsWith(within); }))
        << within.toStdString();
    // The box holds every digit typed too.
    if (c.tolerance) {
        EXPECT_TRUE(figure(w.InputLabel(1).text()) == figure(typed)) << w.InputLabel(1).text().toStdString();
    }
    const QString numerator = after(*w.Calcbox, QStringLiteral("P"), 1);
    const QString denominator = after(*w.Calcbox, QStringLiteral("P"), 2);
    const QString z = result(after(*w.Calcbox, QStringLiteral("P"), 3));
    const QStringList factors = numerator.split(QStringLiteral(" ") + Times + u' ');
    ASSERT_EQ(factors.size(), 2) << numerator.toStdString();
    EXPECT_TRUE(figure(factors[0]) == figure(typed)) << numerator.toStdString();
    EXPECT_TRUE(nearTo(std::sqrt(static_cast<long double>(n)), factors[1])) << numerator.toStdString();
    EXPECT_EQ(denominator, spread);
    const QString probability = startingWith(*w.Picture1, QStringLiteral("Probability (fractional"));
    const bool spreadShown = figure(spread).positive();
    Fraction area = Fraction::of(1, 2);  // no spread: the whole area
    if (spreadShown) {
        EXPECT_TRUE(roundsTo(figure(numerator) / figure(denominator), z))
            << numerator.toStdString() << " / " << denominator.toStdString() << " = " << z.toStdString();
        EXPECT_TRUE(wholeOnlyWhereWhole(figure(numerator) / figure(denominator), z));
        // The table row of z: its tail to four decimals, 0 beyond z = 3.99.
        const long double zv = figure(z).approx();
        const long long tail = zv < 4 ? std::llround(0.5L * std::erfc(zv / std::sqrt(2.0L)) * 10000) : 0;
        area = Fraction::of(5000 - tail, 10000);
    }
    static const QRegularExpression table(
        QStringLiteral(R"(^Using table data for 'P' = 2 \x{00D7} (\S+) \x{00D7} 100 = (\S+)$)"));
    const QString working = startingWith(*w.Calcbox, QStringLiteral("Using table data"));
    const auto m = table.match(working);
    ASSERT_TRUE(m.hasMatch()) << working.toStdString();
    EXPECT_TRUE(figure(m.captured(1)) == area) << working.toStdString();
    EXPECT_TRUE(roundsTo(Fraction::whole(200) * figure(m.captured(1)), m.captured(2))) << working.toStdString();
    EXPECT_EQ(probability, QStringLiteral("Probability (fractional area under curve) = ") + m.captured(2) + u'%');
}

std::vector<SampleCase> sampleCases() {
    std::vector<SampleCase> cases;
    for (unsigned seed = 0; seed < 150; ++seed) cases.push_back({seed});
    for (unsigned seed = 0; seed < 60; ++seed) cases.push_back({seed, 5 + static_cast<int>(seed % 6)});
    for (unsigned seed = 0; seed < 20; ++seed) cases.push_back({seed, 10, ".999"});
    cases.push_back({128, 8, "1"});  // once "1 × 2.83 / 2 = 1.41"
    cases.push_back({128, 8, ".999"});
    cases.push_back({128, 8, ".333"});
    cases.push_back({128, 24, ".3"});
    // Nine to fourteen significant digits, which single precision would cut to eight.
    cases.push_back({128, 8, ".987654321"});
    cases.push_back({7, 24, "0.314159265358"});
    cases.push_back({7, 10, ".30000000000001"});
    cases.push_back({424, 5, ".99999999999999"});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Seeds, SamplingWorking, ::testing::ValuesIn(sampleCases()), sampleName);

// ---- Seasonality ---------------------------------------------------------------------------

struct QuarterCase {
    unsigned seed;
    int quarters = 12;
};

std::string quarterName(const ::testing::TestParamInfo<QuarterCase>& info) {
    return "Seed" + std::to_string(info.param.seed) + "Quarters" + std::to_string(info.param.quarters);
}

class SeasonalityWorking : public WorkedPages, public ::testing::WithParamInterface<QuarterCase> {};

TEST_P(SeasonalityWorking, TrendDeviationsAndFactorsAreWorkedFromTheTable) {
    const QuarterCase& c = GetParam();
    DataAnalysis& w = openSeeded(12, c.seed);
    if (c.quarters != 12) enter(w, QString::number(c.quarters));
    const int n = c.quarters;
    // Columns: Y at 175, X at 260, X × Y at 364, X² at 429, each with its sum
    // last; trend at 533, deviations at 637.
    const auto ys = figures(*w.Picture1, 175, 12);
    const auto xs = figures(*w.Picture1, 260, 5);
    const auto xys = figures(*w.Picture1, 364, 4);
    const auto xxs = figures(*w.Picture1, 429, 2);
    const auto trend = figures(*w.Picture1, 533, 3);
    const auto deviations = figures(*w.Picture1, 637, 6);
    for (const auto* col : {&ys, &xs, &xys, &xxs}) ASSERT_EQ(static_cast<int>(col->size()), n + 1);
    ASSERT_EQ(static_cast<int>(trend.size()), n);
    ASSERT_EQ(static_cast<int>(deviations.size()), n);
    Fraction sumY, sumX, sumXY, sumXX;
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        EXPECT_TRUE(figure(xs[k]) == Fraction::whole(i));
        EXPECT_TRUE(figure(xys[k]) == figure(xs[k]) * figure(ys[k])) << xys[k].toStdString();
        EXPECT_TRUE(figure(xxs[k]) == figure(xs[k]) * figure(xs[k])) << xxs[k].toStdString();
        sumY = sumY + figure(ys[k]);
        sumX = sumX + figure(xs[k]);
        sumXY = sumXY + figure(xys[k]);
        sumXX = sumXX + figure(xxs[k]);
    }
    const std::size_t last = static_cast<std::size_t>(n);
    EXPECT_TRUE(figure(ys[last]) == sumY) << ys[last].toStdString();
    EXPECT_TRUE(figure(xs[last]) == sumX);
    EXPECT_TRUE(figure(xys[last]) == sumXY) << xys[last].toStdString();
    EXPECT_TRUE(figure(xxs[last]) == sumXX);

    // m and c under their formulas, and their working on Calcbox: each the
    // exact value of its figures, rounded.
    const Fraction N = Fraction::whole(n);
    const QString m = result(after(*w.Calcbox, QStringLiteral("m"), 3));
    const QString mNumerator = after(*w.Calcbox, QStringLiteral("m"), 1);
    const QString mDenominator = after(*w.Calcbox, QStringLiteral("m"), 2);
    EXPECT_TRUE(figure(mNumerator) == N * sumXY - sumX * sumY) << mNumerator.toStdString();
    EXPECT_TRUE(figure(mDenominator) == N * sumXX - sumX * sumX) << mDenominator.toStdString();
    EXPECT_TRUE(roundsTo(figure(mNumerator) / figure(mDenominator), m)) << mNumerator.toStdString() << " / "
                                                                        << mDenominator.toStdString() << " = " << m.toStdString();
    const QString cText = result(after(*w.Calcbox, QStringLiteral("c"), 3));
    const QString cNumerator = after(*w.Calcbox, QStringLiteral("c"), 1);
    const QString cDenominator = after(*w.Calcbox, QStringLiteral("c"), 2);
    EXPECT_TRUE(figure(cNumerator) == sumY - figure(m) * sumX) << cNumerator.toStdString();
    EXPECT_TRUE(figure(cDenominator) == N);
    EXPECT_TRUE(roundsTo(figure(cNumerator) / N, cText)) << "(" << cNumerator.toStdString() << ") / " << n << " = "
                                                         << cText.toStdString();
    EXPECT_TRUE(wholeOnlyWhereWhole(figure(mNumerator) / figure(mDenominator), m));
    EXPECT_TRUE(wholeOnlyWhereWhole(figure(cNumerator) / N, cText));
    std::vector<QString> underFormulas;
    for (const QString& t : texts(*w.Picture1))
        if (t.startsWith(QLatin1String("= "))) underFormulas.push_back(result(t));
    EXPECT_EQ(underFormulas, (std::vector<QString>{m, cText}));

    // Trend m × X + c and deviation Y - t on every row.
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const Fraction t = figure(m) * Fraction::whole(i) + figure(cText);
        EXPECT_TRUE(roundsTo(t, trend[k])) << "row " << i << ": " << trend[k].toStdString();
        EXPECT_TRUE(roundsTo(figure(ys[k]) - figure(trend[k]), deviations[k])) << "row " << i;
    }
    const QString example = startingWith(*w.Calcbox, QStringLiteral("Year 2000, Qrt."));
    expectLineHolds(example);

    // Each quarter's factor: the average of the deviations listed under it.
    const platform::DrawItem* averageRow = find(*w.Calcbox, QStringLiteral("Qrt. Avg."));
    ASSERT_NE(averageRow, nullptr);
    for (int q = 1; q <= 4; ++q) {
        Fraction total;
        int count = 0;
        QString average;
        for (const platform::DrawItem* t : column(*w.Calcbox, 100 * q + 70)) {
            if (std::abs(t->p1.y() - averageRow->p1.y()) < 0.5) {
                average = t->text;
            } else {
                total = total + figure(t->text);
                ++count;
            }
        }
        ASSERT_GT(count, 0);
        EXPECT_TRUE(roundsTo(total / Fraction::whole(count), average)) << "quarter " << q << ": " << average.toStdString()
                                                                       << " for " << show(total) << " / " << count;
        EXPECT_TRUE(wholeOnlyWhereWhole(total / Fraction::whole(count), average)) << "quarter " << q;
    }
    expectNoExponent(*w.Picture1);
    expectNoExponent(*w.Calcbox);
}

std::vector<QuarterCase> quarterCases() {
    std::vector<QuarterCase> cases;
    for (unsigned seed = 0; seed < 200; ++seed) cases.push_back({seed});
    for (unsigned seed : {104u, 110u, 132u, 195u}) {  // once c 0.975 shown 0.97, factors "1.986822E-08"
        cases.push_back({seed, 4});
        cases.push_back({seed, 16});
        cases.push_back({seed + 300, 12});
    }
    cases.push_back({414, 16});  // once a factor of 0.995 shown "1"
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeasonalityWorking, ::testing::ValuesIn(quarterCases()), quarterName);

}  // namespace dataanalysis_worked_test
