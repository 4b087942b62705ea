// What the statistics pages state, read as the student reads them, each fact
// with a figure worked out here from the subject: the share of a normal
// distribution within three standard deviations, the outcomes of six dice,
// the quartiles of the data shown and the moving averages that exist.
#include "statisticsfixture.h"

#include "platform/chartcontrol.h"
#include "shell/plotform.h"
#include "shell/shellstate.h"

#include <algorithm>
#include <cmath>
#include <map>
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
