// What the statistics pages state, read as the student reads them, each fact
// with a figure worked out here from the subject: the share of a normal
// distribution within three standard deviations, the outcomes of six dice,
// the quartiles of the data shown and the moving averages that exist.
#include "statisticsfixture.h"

#include "platform/chartcontrol.h"
#include "shell/plotform.h"
#include "shell/shellstate.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

using namespace tavimo;

namespace statements_test {

using namespace statisticstest;

class StatisticsStatements : public StatisticsPages {
protected:
    static QString notesOf(TopicWindow& w) {
        w.TheoryButton();
        return TheoryText1 + u' ' + TheoryText2 + u' ' + TheoryText3 + u' ' + TheoryText4;
    }
    // A share in per cent to one place, as a note writes it ("99.7%").
    static QString percent(double share) { return QString::number(100 * share, 'f', 1) + u'%'; }
};

// The share of a normal distribution within k standard deviations of the
// mean is erf(k / sqrt 2).
TEST_F(StatisticsStatements, TheShareWithinThreeStandardDeviations) {
    const QString share = percent(std::erf(3 / std::sqrt(2.0)));
    ASSERT_EQ(share, QStringLiteral("99.7%"));
    for (const int sub : {1, 9}) {
        SCOPED_TRACE(sub);
        const QString notes = notesOf(*open(100 + sub));
        EXPECT_TRUE(notes.contains(share + QStringLiteral(" within"))) << notes.toStdString();
        EXPECT_FALSE(notes.contains(QStringLiteral(" 99% within"))) << notes.toStdString();
    }
}

// Of the 6^6 outcomes of six dice, six show six equal faces (one for each
// number): six equal dice once in 6^6 / 6 throws, six of one chosen number
// once in 6^6.
TEST_F(StatisticsStatements, SixEqualDiceTurnUpOnceEvery7776Throws) {
    int outcomes = 1;
    for (int die = 0; die < 6; ++die) outcomes *= 6;
    const int equal = 6;
    const QString notes = notesOf(*open(105));
    EXPECT_TRUE(notes.contains(QStringLiteral("Six equal dice turn up on average once every %1 throws")
                                   .arg(outcomes / equal)))
        << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("%1 of the %2 outcomes").arg(equal).arg(outcomes)));
    EXPECT_TRUE(notes.contains(QStringLiteral("six of one chosen number once every %1 throws").arg(outcomes)));
    EXPECT_FALSE(notes.contains(QStringLiteral("Six equal dice need on average 46656")));
}

// The sample size the box takes at most, named in the notes.
TEST_F(StatisticsStatements, TheNotesNameTheSampleSizesTheBoxTakes) {
    DataAnalysis& w = openSub(9);
    enter(w, QStringLiteral("25"), 0);
    const int most = static_cast<int>(w.ValueCount);
    enter(w, QStringLiteral("1"), 0);
    const int least = static_cast<int>(w.ValueCount);
    const std::map<int, QString> words = {{4, "four"}, {5, "five"}, {6, "six"}, {24, "twenty-four"}, {25, "twenty-five"}};
    ASSERT_TRUE(words.count(least) && words.count(most)) << least << " " << most;
    const QString notes = notesOf(w);
    EXPECT_TRUE(notes.contains(QStringLiteral("the sales of ") + words.at(least) + QStringLiteral(" to ") + words.at(most) +
                               QStringLiteral(" shops")))
        << notes.toStdString();
}

// The median's estimate from the mode and the mean is named an estimate;
// the one median the page states is the middle of the sorted data.
TEST_F(StatisticsStatements, TheMedianEstimateIsNotStatedAsTheMedian) {
    DataAnalysis& w = openSub(0);
    w.Trigger(1).click();
    ASSERT_EQ(w.TriggerStep, 2);
    int medians = 0;
    for (const QString& t : testing_support::textsOf(*w.Calcbox)) {
        if (t.startsWith(QStringLiteral("Median"))) {
            ++medians;
            EXPECT_TRUE(t.startsWith(QStringLiteral("Median = ")) || t.startsWith(QStringLiteral("Median (")))
                << t.toStdString();
        }
    }
    EXPECT_GE(medians, 1);
    EXPECT_GE(countStartingWith(*w.Calcbox, QStringLiteral("Estimated median")), 1);
    int stated = 0;
    for (const QString& t : testing_support::textsOf(*w.Calcbox))
        if (t.startsWith(QStringLiteral("Median = "))) ++stated;
    EXPECT_EQ(stated, 1) << "one median, the middle value";
}

// ---- Frequency distribution -----------------------------------------------------------------

// The data of the frequency page as the median view lists it, sorted: the
// one-digit figures of the ten columns right of the working's text, above
// the estimate's fraction.
std::vector<int> sortedDataShown(const platform::PictureBox& sheet) {
    std::vector<std::pair<std::pair<double, double>, int>> found;
    static const QRegularExpression digit(QStringLiteral(R"(^\s*(\d)$)"));
    for (const platform::DrawItem* t : sheet.drawnTexts())
        if (const auto m = digit.match(t->text); m.hasMatch() && t->p1.x() >= 195 && t->p1.y() > 25 && t->p1.y() < 150)
            found.push_back({{t->p1.x(), t->p1.y()}, m.captured(1).toInt()});
    std::sort(found.begin(), found.end());
    std::vector<int> values;
    for (const auto& f : found) values.push_back(f.second);
    return values;
}

// The median view's heading claims no symmetry the data lacks: over skewed,
// symmetrical and pseudo-random data its mean and median are worked here
// from the data the view lists, and a heading that calls the data
// symmetrical stands only where the mean equals the median.
TEST_F(StatisticsStatements, TheMedianHeadingClaimsNoSymmetryTheDataLacks) {
    std::vector<std::vector<float>> sets = {{0.1f, 0.1f, 0.1f, 0.9f}, {0.0f, 1.0f}, {0.05f, 0.5f, 0.95f}};
    unsigned state = 900;
    for (int set = 0; set < 12; ++set) {
        std::vector<float> draws;
        for (int k = 0; k < 100; ++k) {
            state = state * 1103515245u + 12345u;
            draws.push_back(static_cast<float>((state >> 8) % 10000) / 10000.0f);
        }
        sets.push_back(draws);
    }
    int unequal = 0;
    for (std::size_t set = 0; set < sets.size(); ++set) {
        SCOPED_TRACE(set);
        DataAnalysis& w = openSub(0);
        script(w, sets[set]);
        w.Trigger(0).click();  // "Random Values"
        for (int press = 0; press < 3 && w.TriggerStep != 2; ++press) w.Trigger(1).click();
        ASSERT_EQ(w.TriggerStep, 2);
        const std::vector<int> data = sortedDataShown(*w.Calcbox);
        ASSERT_EQ(data.size(), 100u);
        ASSERT_TRUE(std::is_sorted(data.begin(), data.end()));
        // Mean sum / 100 against median (a + b) / 2, in whole numbers.
        const int sum = std::accumulate(data.begin(), data.end(), 0);
        const bool meanIsMedian = 2 * sum == 100 * (data[49] + data[50]);
        if (!meanIsMedian) ++unequal;
        QString heading;
        for (const QString& t : testing_support::textsOf(*w.Calcbox))
            if (t.startsWith(QStringLiteral("Median ("))) heading = t;
        ASSERT_FALSE(heading.isEmpty());
        if (heading.contains(QStringLiteral("symmetr"), Qt::CaseInsensitive)) {
            EXPECT_TRUE(meanIsMedian) << heading.toStdString() << ": mean " << sum / 100.0 << ", median "
                                      << (data[49] + data[50]) / 2.0;
        }
    }
    EXPECT_GT(unequal, 0) << "some data sets are skewed";
}

// ---- Correlation -----------------------------------------------------------------------------

// A side of the check line in the page's notation, worked over the pairs:
// SUM(e) adds e over the pairs, X and Y stand for a pair's figures inside
// it, "²" squares what it follows. Figures in hundredths, so every sum is a
// whole number and the sides compare exactly.
class CheckLine {
public:
    CheckLine(const QString& text, const std::vector<std::pair<double, double>>& pairs) : m_text(text), m_pairs(pairs) {}
    // The value of the whole text, or nothing where it does not read.
    std::optional<double> value() {
        m_at = 0;
        m_ok = true;
        const double v = sum(-1);
        skip();
        if (!m_ok || m_at != m_text.size()) return std::nullopt;
        return v;
    }

private:
    void skip() {
        while (m_at < m_text.size() && m_text[m_at] == u' ') ++m_at;
    }
    bool take(const QString& token) {
        skip();
        if (!m_text.mid(m_at).startsWith(token)) return false;
        m_at += token.size();
        return true;
    }
    double sum(int pair) {
        double v = product(pair);
        for (;;) {
            if (take(QStringLiteral("+"))) v += product(pair);
            else if (take(QStringLiteral("-"))) v -= product(pair);
            else return v;
        }
    }
    double product(int pair) {
        double v = power(pair);
        while (take(QString(QChar(0x00D7)))) v *= power(pair);
        return v;
    }
    double power(int pair) {
        double v = primary(pair);
        while (take(QString(QChar(0x00B2)))) v *= v;
        return v;
    }
    double primary(int pair) {
        if (take(QStringLiteral("SUM("))) {
            const qsizetype from = m_at;
            double total = 0;
            for (std::size_t i = 0; i < m_pairs.size(); ++i) {
                m_at = from;
                total += sum(static_cast<int>(i));
            }
            if (m_pairs.empty()) sum(-1);
            if (!take(QStringLiteral(")"))) m_ok = false;
            return total;
        }
        if (take(QStringLiteral("("))) {
            const double v = sum(pair);
            if (!take(QStringLiteral(")"))) m_ok = false;
            return v;
        }
        const bool x = take(QStringLiteral("X"));
        if (x || take(QStringLiteral("Y"))) {
            if (pair < 0) {
                m_ok = false;  // a figure of no pair
                return 0;
            }
            const auto& p = m_pairs[static_cast<std::size_t>(pair)];
            return x ? p.first : p.second;
        }
        skip();
        qsizetype end = m_at;
        while (end < m_text.size() && m_text[end].isDigit()) ++end;
        if (end == m_at) {
            m_ok = false;
            return 0;
        }
        const double v = m_text.mid(m_at, end - m_at).toDouble();
        m_at = end;
        return v;
    }

    QString m_text;
    std::vector<std::pair<double, double>> m_pairs;
    qsizetype m_at = 0;
    bool m_ok = true;
};

// Every equation of a line ("a = b and c = d") holds over the pairs.
void expectEquationsHold(const QString& line, const std::vector<std::pair<double, double>>& pairs) {
    for (const QString& equation : line.split(QStringLiteral(" and "))) {
        SCOPED_TRACE(equation.toStdString());
        const QStringList sides = equation.split(QStringLiteral(" = "));
        ASSERT_GE(sides.size(), 2);
        std::vector<double> values;
        for (const QString& side : sides) {
            const std::optional<double> v = CheckLine(side, pairs).value();
            ASSERT_TRUE(v.has_value()) << side.toStdString();
            values.push_back(*v);
        }
        for (std::size_t i = 1; i < values.size(); ++i) EXPECT_EQ(values[i], values[0]);
    }
}

// The evaluator reads the notation as the formula above the check line
// writes it: SUM(X²) the sum of the squares, (SUM(X))² the square of the sum.
TEST(CheckLineNotation, SumsOfSquaresAndSquaresOfSums) {
    const std::vector<std::pair<double, double>> pairs = {{1, 2}, {3, 5}};
    const QChar sq(0x00B2), times(0x00D7);
    EXPECT_EQ(CheckLine(QStringLiteral("SUM(X") + sq + u')', pairs).value(), 10);
    EXPECT_EQ(CheckLine(QStringLiteral("(SUM(X))") + sq, pairs).value(), 16);
    EXPECT_EQ(CheckLine(QStringLiteral("SUM(X ") + times + QStringLiteral(" Y)"), pairs).value(), 17);
    EXPECT_EQ(CheckLine(QStringLiteral("SUM((X + Y)") + sq + u')', pairs).value(), 73);
    EXPECT_EQ(CheckLine(QStringLiteral("2 ") + times + QStringLiteral(" SUM(Y)"), pairs).value(), 14);
    EXPECT_FALSE(CheckLine(QStringLiteral("X + 1"), pairs).value().has_value());
}

// The correlation page's check line holds in its own notation over the pairs
// it shows, and its notes name r = 1 and r = -1 as a straight line and r = 0
// as no straight line: y = x² over -2 to 2 is a strict relation with r = 0,
// worked here.
TEST_F(StatisticsStatements, TheCorrelationCheckLineAndNotesHold) {
    for (const char* n : {"5", "10"}) {
        SCOPED_TRACE(n);
        DataAnalysis& w = openSub(10);
        enter(w, QString::fromLatin1(n));
        const int count = static_cast<int>(std::lround(w.ValueCount));
        ASSERT_EQ(count, std::atoi(n));
        std::vector<std::pair<double, double>> pairs;
        for (int i = 1; i <= count; ++i)
            pairs.emplace_back(std::round(w.XValues[i] * 100.0), std::round(w.YValues[i] * 100.0));
        QString line;
        for (const QString& t : testing_support::textsOf(*w.Picture1))
            if (t.startsWith(QStringLiteral("SUM(X) + SUM(Y) = "))) line = t;
        ASSERT_FALSE(line.isEmpty());
        expectEquationsHold(line, pairs);
    }

    const std::vector<double> x = {-2, -1, 0, 1, 2};
    double sxy = 0;
    for (const double v : x) sxy += v * v * v;  // the sum of x times x², both means being 0 and 2
    ASSERT_EQ(sxy, 0) << "r = 0 for y = x squared";
    DataAnalysis& w = openSub(10);
    const QStringList all = [&] {
        QStringList l;
        for (const QString& t : testing_support::textsOf(*w.Picture1)) l << t;
        return l;
    }();
    const QString notes = all.join(u' ');
    EXPECT_FALSE(notes.contains(QStringLiteral("values are random"))) << "y = x squared has r = 0";
    EXPECT_TRUE(notes.contains(QStringLiteral("r = 0 there is no linear relation."))) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("r = 1 or -1 the relationship is linear"))) << notes.toStdString();
}

// ---- Quartiles -------------------------------------------------------------------------------

// The numbers of the quartile view, left to right: the 48 values in
// descending order, twelve to a quarter.
std::vector<int> valuesShown(const platform::PictureBox& box) {
    std::vector<std::pair<double, int>> found;
    for (const platform::DrawItem* t : box.drawnTexts()) {
        bool whole = false;
        const int v = t->text.trimmed().toInt(&whole);
        const double y = t->p1.y() / YScale;
        if (whole && y > 65 && y < 195) found.emplace_back(t->p1.x(), v);
    }
    std::stable_sort(found.begin(), found.end());
    std::vector<int> values;
    for (const auto& f : found) values.push_back(f.second);
    return values;
}

// Halves as the sheet writes them: "79", "39.5", "-0.5".
QString halves(int twice) {
    return twice % 2 == 0 ? QString::number(twice / 2) : QString::number(twice / 2.0, 'f', 1);
}

TEST_F(StatisticsStatements, TheQuartilesAreTheValuesAtTheDivisionsOfTheDataShown) {
    for (const char* range : {"", "-20"}) {
        SCOPED_TRACE(range);
        DataAnalysis& w = openSub(6);
        if (*range) enter(w, QString::fromLatin1(range), 0);
        if (w.QuartileArranged != 0) w.Trigger(0).click();
        const std::vector<int> v = valuesShown(*w.Picture1);
        ASSERT_EQ(v.size(), 48u);
        ASSERT_TRUE(std::is_sorted(v.rbegin(), v.rend())) << "descending";
        // The quartile between two quarters is the mean of the values either
        // side of it: the 12th and 13th, the 24th and 25th, the 36th and 37th.
        const char* const names[3] = {"Upper quartile", "Median", "Lower quartile"};
        int twice[3];
        for (int q = 0; q < 3; ++q) {
            const int above = v[static_cast<std::size_t>(12 * q + 11)], below = v[static_cast<std::size_t>(12 * q + 12)];
            twice[q] = above + below;
            const auto term = [](int x) { return x < 0 ? QStringLiteral("(%1)").arg(x) : QString::number(x); };
            const QString row = QString::fromLatin1(names[q]) + QStringLiteral(" = (") + term(above) +
                                QStringLiteral(" + ") + term(below) + QStringLiteral(") / 2 = ") + halves(twice[q]);
            EXPECT_TRUE(drew(*w.Calcbox, row)) << row.toStdString();
        }
        const QString lower = halves(twice[2]);
        const QString iqr = QStringLiteral("Interquartile range = ") + halves(twice[0]) + QStringLiteral(" - ") +
                            (twice[2] < 0 ? QStringLiteral("(") + lower + u')' : lower) + QStringLiteral(" = ") +
                            halves(twice[0] - twice[2]);
        EXPECT_TRUE(drew(*w.Calcbox, iqr)) << iqr.toStdString();
        // A group of values is a quarter; only the one figure is a range.
        std::vector<QString> all = testing_support::textsOf(*w.Calcbox);
        for (const QString& t : testing_support::textsOf(*w.Picture1)) all.push_back(t);
        for (const QString& t : all) {
            EXPECT_FALSE(t.contains(QStringLiteral("inter-quartile range"), Qt::CaseInsensitive)) << t.toStdString();
            EXPECT_FALSE(t.contains(QStringLiteral("quartile."))) << t.toStdString();
            EXPECT_FALSE(t.contains(QStringLiteral("range of values into four equal parts"))) << t.toStdString();
        }
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Upper quarter.")));
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("3. Divide the sorted values into four equal groups.")));
    }
}

// ---- Moving average --------------------------------------------------------------------------

struct MovingCase {
    const char* name;
    int weeks, points;
};

class MovingAverages : public StatisticsStatements, public ::testing::WithParamInterface<MovingCase> {};

// The graph lists the weeks the table lists (1 to W) and draws an average
// only on the week a run of P weeks centres on (the earlier of the two middle
// weeks for an even P): the mean of the run's data as the graph shows it.
TEST_P(MovingAverages, TheGraphDrawsOnlyTheAveragesThatExist) {
    const MovingCase& c = GetParam();
    DataAnalysis& w = openSub(11);
    if (c.weeks > 20) enter(w, QString::number(c.weeks), 0);
    enter(w, QString::number(c.points), 1);
    if (c.weeks < 20) enter(w, QString::number(c.weeks), 0);
    ASSERT_FLOAT_EQ(w.WeekCount, c.weeks);
    ASSERT_FLOAT_EQ(w.AveragePoints, c.points);
    platform::ChartControl& chart = *platform::instance<Plotform>().MSChart1;
    ASSERT_EQ(chart.RowCount(), c.weeks);
    std::vector<double> data(static_cast<std::size_t>(c.weeks) + 1);
    for (int week = 1; week <= c.weeks; ++week) {
        chart.setRow(week);
        EXPECT_EQ(chart.RowLabel().trimmed(), QString::number(week));
        ASSERT_TRUE(chart.value(week, 1).has_value());
        data[static_cast<std::size_t>(week)] = *chart.value(week, 1);
    }
    const int before = (c.points - 1) / 2;  // weeks of a run before its middle week
    for (int week = 1; week <= c.weeks; ++week) {
        SCOPED_TRACE(week);
        const int first = week - before, last = first + c.points - 1;
        if (first < 1 || last > c.weeks) {
            EXPECT_FALSE(chart.value(week, 2).has_value());
            continue;
        }
        double sum = 0;
        for (int k = first; k <= last; ++k) sum += data[static_cast<std::size_t>(k)];
        ASSERT_TRUE(chart.value(week, 2).has_value());
        EXPECT_NEAR(*chart.value(week, 2), sum / c.points, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, MovingAverages,
                         ::testing::Values(MovingCase{"NinePointsOfTwentyWeeks", 20, 9},
                                           MovingCase{"SixPointsOfThirtyWeeks", 30, 6},
                                           MovingCase{"FivePointsOfFifteenWeeks", 15, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace statements_test
