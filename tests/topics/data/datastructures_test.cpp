// The data structures window: every sub-topic as the contents tree opens it,
// the value limits, and the sorting, merging and searching pages checked
// against plain reference algorithms.
#include "datastructuresfixture.h"
#include "tests/common/testsupport.h"

#include "shell/theory.h"
#include "shell/toolbarcommand.h"
#include "shell/valueentry.h"
#include "tests/topics/microhardware/redrawroutes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <QDateTime>
#include <QRegularExpression>

using namespace tavimo;
using namespace datastructurestest;

namespace datastructures_test {

struct DataStructuresCase {
    int sub;
    const char* title;
    std::vector<const char*> buttons;
    std::vector<const char*> labels;
    std::vector<const char*> headings;
    std::vector<const char*> triggers;  // captions of Trigger(0), Trigger(1); nullptr hidden; "" not checked
    bool calculations;
};

class DataStructuresSubTopic : public DataStructuresTest, public ::testing::WithParamInterface<DataStructuresCase> {};

TEST_P(DataStructuresSubTopic, OpensWithItsCaptionButtonsFlagsAndNotes) {
    const DataStructuresCase& c = GetParam();
    DataStructures& w = openDataStructures(c.sub);
    const QString caption = QStringLiteral("DATA STRUCTURES:   ") + QString::fromLatin1(c.title);
    EXPECT_EQ(SubTopic[DataStructuresSlot], c.sub);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(w.SSPanel1->Caption(), caption);

    for (int i = 0; i < 4; ++i) {
        const bool used = i < static_cast<int>(c.buttons.size());
        EXPECT_EQ(w.SelectButton(i).isHidden(), !used) << i;
        EXPECT_EQ(w.InputLabel(i).isHidden(), !used) << i;
        if (!used) continue;
        EXPECT_EQ(w.SelectButton(i).text(), QString::fromLatin1(c.buttons[i]));
        EXPECT_EQ(w.InputLabel(i).text(), QString::fromLatin1(c.labels[i]));
    }
    for (int i = 0; i < 2; ++i) {
        const char* t = c.triggers[i];
        EXPECT_EQ(w.Trigger(i).isHidden(), t == nullptr) << i;
        if (t && *t) { EXPECT_EQ(w.Trigger(i).text(), QString::fromLatin1(t)) << i; }
    }
    EXPECT_TRUE(w.Trigger(2).isHidden());
    EXPECT_EQ(CalcEnabled, c.calculations ? -1 : 0);
    EXPECT_EQ(GraphEnabled, 0);
    EXPECT_EQ(ToolbarMask[DataStructuresSlot], c.calculations ? 15 : 7);
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    EXPECT_EQ(CurrentPicture, w.Picture1);
    EXPECT_EQ(SuppressLabelChange, -1);
    EXPECT_FALSE(w.Picture1->drawnTexts().empty());

    w.TheoryButton();
    for (const QString* t : {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4}) EXPECT_FALSE(t->isEmpty());
    EXPECT_EQ(testing_support::loadedWindow<Theory>().Caption(), caption);

    for (size_t i = 0; i < c.headings.size(); ++i) {
        w.SelectButton(static_cast<int>(i)).click();
        ASSERT_NE(pad(), nullptr);
        EXPECT_EQ(pad()->Heading->text(), QString::fromLatin1(c.headings[i]));
        pad()->Cancel->click();
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, DataStructuresSubTopic,
    ::testing::Values(
        DataStructuresCase{0, "Data Sorting.", {"Min Range", "Max Range", "No. Data Items"}, {"(-12)", "78", "9"},
                           {"Integer No.", "Integer No.", "Positive Integer No."}, {"Sort Descending", "New Values"}, true},
        DataStructuresCase{1, "Data Merging.", {"Size File #1.", "Size File #2."}, {"6", "6"},
                           {"Positive Integer No.", "Positive Integer No."}, {"New Values", nullptr}, true},
        DataStructuresCase{2, "Data Searching.", {"Array Size", "Search for?", "Main File Size"}, {"16", "12.63", "35000"},
                           {"Positive Integer No.", "Positive Decimal No.", "Positive Integer No."}, {nullptr, nullptr}, true},
        DataStructuresCase{3, "Data Array.", {"Array Size", "Start Index", "Counter", "Result Index"}, {"16", "2", "3", "11"},
                           {"Positive Integer No.", "Positive Integer No.", "Positive Integer No.", "Positive Integer No."},
                           {nullptr, nullptr}, true},
        DataStructuresCase{4, "Data Stack.", {"Stack Size", "Data In Buffer"}, {"16", "200"},
                           {"Positive Integer No.", "Positive Decimal No."}, {"PUSH to Stack", "POP from Stack"}, false},
        DataStructuresCase{5, "Data Queues.", {"Queue Size", "Data to Add"}, {"15", "200"},
                           {"Positive Integer No.", "Positive Decimal No."}, {"ADD to Queue", "REMOVE Data"}, false},
        DataStructuresCase{6, "Linked Lists.", {"Data Value", "Insert Location"}, {"555", "5"},
                           {"Positive Integer No.", "Positive Integer No."}, {"Insert Data", "Undo"}, false},
        DataStructuresCase{7, "Binary Trees.", {}, {}, {}, {"Traverse", "Build Tree"}, true}));

// ---- Value limits ---------------------------------------------------------------------

struct DataStructuresLimitCase {
    int sub;
    int index;
    const char* typed;
    const char* label;      // what the label shows afterwards
    const char* message;    // the limiter's message ending, "" for none
};

class DataStructuresLimit : public DataStructuresTest, public ::testing::WithParamInterface<DataStructuresLimitCase> {};

TEST_P(DataStructuresLimit, BoundsTheEntry) {
    const DataStructuresLimitCase& c = GetParam();
    DataStructures& w = openDataStructures(c.sub);
    platform::clearMsgBoxLog();
    enter(w, QString::fromLatin1(c.typed), c.index);
    EXPECT_EQ(w.InputLabel(c.index).text(), QString::fromLatin1(c.label));
    const auto log = messages();
    if (*c.message) {
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].title, QStringLiteral("Input range limited."));
        EXPECT_TRUE(log[0].prompt.endsWith(QString::fromLatin1(c.message))) << log[0].prompt.toStdString();
    } else {
        EXPECT_TRUE(log.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, DataStructuresLimit,
    ::testing::Values(DataStructuresLimitCase{0, 0, "-150", "(-99)", "restricted to (-99)"},
                      DataStructuresLimitCase{0, 2, "30", "25", "restricted to 25"},
                      DataStructuresLimitCase{1, 0, "13", "12", "restricted to 12"},
                      DataStructuresLimitCase{2, 0, "40", "24", "restricted to 24"},
                      DataStructuresLimitCase{2, 1, "999999999999999", "99999", "restricted to 99999"},
                      DataStructuresLimitCase{2, 1, "99999", "99999", ""},
                      DataStructuresLimitCase{2, 2, "999999999999999", "1000000", "restricted to 1000000"},
                      DataStructuresLimitCase{2, 2, "1000000", "1000000", ""},
                      DataStructuresLimitCase{3, 0, "0", "1", "greater than or equal to 1"},
                      // Indexes of a 16-location array run from 0 to 15.
                      DataStructuresLimitCase{3, 1, "16", "15", "restricted to 15"},
                      DataStructuresLimitCase{3, 2, "20", "14", "restricted to 14"},
                      DataStructuresLimitCase{4, 0, "0", "1", "greater than or equal to 1"},
                      DataStructuresLimitCase{4, 0, "30", "21", "restricted to 21"},
                      DataStructuresLimitCase{5, 1, "300", "255", "restricted to 255"},
                      DataStructuresLimitCase{6, 0, "1200", "1000", "restricted to 1000"},
                      DataStructuresLimitCase{6, 1, "11", "9", "restricted to 9"}));

// ---- Sorting --------------------------------------------------------------------------

class DataStructuresSorting : public DataStructuresTest {
protected:
    // The first (unsorted) and last (sorted) columns of the page.
    static std::vector<double> unsorted(const DataStructures& w) { return numbersOf(columnEndingAt(*w.Picture1, 90, 4)); }
    static std::vector<double> sorted(const DataStructures& w) { return numbersOf(columnEndingAt(*w.Picture1, 520, 1)); }
    static QString countText(const DataStructures& w) {
        for (const platform::DrawItem* t : w.Picture1->drawnTexts())
            if (t->text.startsWith(QStringLiteral("No. interchanges"))) return t->text;
        return {};
    }
    static int traceLines(const DataStructures& w) {
        int n = 0;
        for (const platform::DrawItem* t : w.Calcbox->drawnTexts()) n += t->text.startsWith(QStringLiteral("swap "));
        return n;
    }
};

TEST_F(DataStructuresSorting, DefaultValuesLieInTheRangeAndSortAscending) {
    DataStructures& w = openDataStructures(0);
    const std::vector<QString> shown = columnEndingAt(*w.Picture1, 90, 4);
    ASSERT_EQ(shown.size(), 9u);
    for (const QString& t : shown) {
        const double v = platform::Val(t);
        EXPECT_GE(v, -12.0);
        EXPECT_LE(v, 78.0);
        EXPECT_EQ(t.startsWith(u'-') ? u'-' : u'+', t[0]) << t.toStdString();
        EXPECT_EQ(t.size() - t.indexOf(u'.'), 3) << t.toStdString();
    }
    std::vector<double> reference = unsorted(w);
    std::sort(reference.begin(), reference.end());
    EXPECT_EQ(sorted(w), reference);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Ascending order")));
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Sort Descending"));
}

TEST_F(DataStructuresSorting, ReSortingSortedValuesDescendingExchangesEveryPair) {
    DataStructures& w = openDataStructures(0);
    std::vector<double> ascending = sorted(w);
    w.Trigger(0).click();
    // The same values, the other way round: with 9 different values all 36
    // pairs are exchanged; a value drawn twice is never exchanged with its twin.
    EXPECT_EQ(unsorted(w), ascending);
    std::vector<double> reference = ascending;
    std::sort(reference.begin(), reference.end(), std::greater<>());
    EXPECT_EQ(sorted(w), reference);
    std::vector<double> values = ascending;
    int exchanges = 0;
    for (size_t i = 0; i + 1 < values.size(); ++i)
        for (size_t j = i + 1; j < values.size(); ++j)
            if (values[i] < values[j]) {
                std::swap(values[i], values[j]);
                ++exchanges;
            }
    const bool distinct = std::adjacent_find(ascending.begin(), ascending.end()) == ascending.end();
    if (distinct) {
        EXPECT_EQ(exchanges, 36);
    }
    EXPECT_EQ(countText(w), QStringLiteral("No. interchanges required to complete sort is  %1").arg(exchanges));
    EXPECT_EQ(traceLines(w), std::min(exchanges, 16));  // only the first 16 exchanges are written out
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("is <")));
    EXPECT_FALSE(drew(*w.Calcbox, QStringLiteral("is <=")));
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Sort Ascending"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Descending order")));
    EXPECT_EQ(DrawXOffset, 50);
    EXPECT_EQ(CurrentPicture, w.Picture1);
}

TEST_F(DataStructuresSorting, NewValuesEachTimeAndSortedForAnyCount) {
    DataStructures& w = openDataStructures(0);
    for (const char* items : {"1", "2", "21", "25"}) {
        enter(w, QString::fromLatin1(items), 2);
        const std::vector<double> before = unsorted(w);
        ASSERT_EQ(before.size(), static_cast<size_t>(atoi(items))) << items;
        std::vector<double> reference = before;
        std::sort(reference.begin(), reference.end());
        EXPECT_EQ(sorted(w), reference) << items;
    }
}

TEST_F(DataStructuresSorting, EveryValueComesFromTheRangeChosenAlsoPastTwentyOne) {
    DataStructures& w = openDataStructures(0);
    enter(w, QStringLiteral("0"), 0);
    enter(w, QStringLiteral("5"), 1);
    enter(w, QStringLiteral("25"), 2);
    const std::vector<double> values = unsorted(w);
    ASSERT_EQ(values.size(), 25u);
    for (double v : values) {
        EXPECT_GE(v, 0.0);
        EXPECT_LE(v, 5.0);
    }
}

TEST_F(DataStructuresSorting, EqualValuesAndSingleValuesNeedNoExchange) {
    DataStructures& w = openDataStructures(0);
    enter(w, QStringLiteral("7"), 0);
    enter(w, QStringLiteral("7"), 1);
    EXPECT_EQ(countText(w), QStringLiteral("No. interchanges required to complete sort is  0"));
    EXPECT_EQ(traceLines(w), 0);
    w.Trigger(0).click();
    EXPECT_EQ(countText(w), QStringLiteral("No. interchanges required to complete sort is  0"));

    enter(w, QStringLiteral("1"), 2);
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("Ascending order")));
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("Descending order")));
    EXPECT_EQ(countText(w), QStringLiteral("No. interchanges required to complete sort is  0"));
}

// ---- The sort worked again from the figures shown ------------------------------------

// The random numbers started from `seed` and the clock held still, so that
// the values a page draws repeat.
void SeedRandomNumbers(std::uint32_t seed) {
    platform::setClockHandler([] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0, 5)); });
    platform::Randomize(seed);
}

// A sorting value as the page writes it, from its hundredths: two places,
// with its sign ("+12.50", "-9.52", "+0.00").
QString SortingShownValue(long long hundredths, bool withPlus) {
    const QString digits = QStringLiteral("%1.%2").arg(std::llabs(hundredths) / 100).arg(std::llabs(hundredths) % 100, 2, 10, QLatin1Char('0'));
    if (hundredths < 0) return QStringLiteral("-") + digits;
    return withPlus ? QStringLiteral("+") + digits : digits;
}

// A figure of two places as shown, in hundredths; nullopt for any other text.
std::optional<long long> SortingHundredths(const QString& shown) {
    static const QRegularExpression figure(QStringLiteral("^([+-]?)(\\d+)\\.(\\d\\d)$"));
    const QRegularExpressionMatch m = figure.match(shown);
    if (!m.hasMatch()) return std::nullopt;
    const long long magnitude = m.captured(2).toLongLong() * 100 + m.captured(3).toLongLong();
    return m.captured(1) == QStringLiteral("-") ? -magnitude : magnitude;
}

struct SortingWorkedCase {
    std::uint32_t seed;
    int items;
    bool descending;
    const char* low;   // Min Range typed
    const char* high;  // Max Range typed
    std::string name;
};

void PrintTo(const SortingWorkedCase& c, std::ostream* os) { *os << c.name; }

// The sorting page's figures read as two-place numbers, and its worked lines.
class DataStructuresSortingFigures : public DataStructuresSorting {
protected:
    // The texts of the calculations on the row at y, left to right.
    static QStringList calcRow(const DataStructures& w, int y) {
        std::vector<const platform::DrawItem*> row;
        for (const platform::DrawItem* t : w.Calcbox->drawnTexts())
            if (std::abs(t->p1.y() - y) < 0.5) row.push_back(t);
        std::stable_sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
        QStringList out;
        for (const platform::DrawItem* t : row) out << t->text.trimmed();
        return out;
    }
    // A column of the page as hundredths, each text checked to be a figure of two places.
    static std::vector<long long> shownColumn(const DataStructures& w, int x, platform::OleColor code) {
        std::vector<long long> column;
        for (const QString& t : columnEndingAt(*w.Picture1, x, code)) {
            const std::optional<long long> v = SortingHundredths(t);
            EXPECT_TRUE(v.has_value()) << t.toStdString();
            column.push_back(v.value_or(0));
        }
        return column;
    }
    static std::vector<QString> shownTexts(const std::vector<long long>& values) {
        std::vector<QString> out;
        for (long long v : values) out.push_back(SortingShownValue(v, true));
        return out;
    }
};

class DataStructuresSortingWorked : public DataStructuresSortingFigures,
                                    public ::testing::WithParamInterface<SortingWorkedCase> {};

// A student sorts the figures of the first column by hand, comparing each
// position with every later one: each exchange written out is a true
// comparison of the two figures shown and names their positions, the
// partly sorted columns are the array after 2, 5 and 9 exchanges, the last
// column is the sorted array and the count is the number of exchanges.
TEST_P(DataStructuresSortingWorked, EveryExchangeFollowsFromTheFiguresShown) {
    const SortingWorkedCase& c = GetParam();
    SeedRandomNumbers(c.seed);
    DataStructures& w = openDataStructures(0);
    if (c.descending) w.Trigger(0).click();  // the next sorts run descending
    enter(w, QString::fromLatin1(c.low), 0);
    enter(w, QString::fromLatin1(c.high), 1);
    enter(w, QString::number(c.items), 2);
    ASSERT_EQ(w.Trigger(0).text(), c.descending ? QStringLiteral("Sort Ascending") : QStringLiteral("Sort Descending"));

    std::vector<long long> values = shownColumn(w, 90, 4);
    ASSERT_EQ(values.size(), static_cast<size_t>(c.items));
    const long long low = atoll(c.low) * 100;
    const long long high = atoll(c.high) * 100;
    for (long long v : values) {
        EXPECT_GE(v, low);
        EXPECT_LE(v, high);
    }
    // The exchange sort on the figures shown.
    std::map<int, std::vector<QString>> snapshots;  // after 2, 5 and 9 exchanges
    std::vector<QStringList> trace;
    int count = 0;
    for (int i = 0; i + 1 < c.items; ++i) {
        for (int j = i + 1; j < c.items; ++j) {
            const long long a = values[static_cast<size_t>(i)];
            const long long b = values[static_cast<size_t>(j)];
            if (!(c.descending ? b > a : b < a)) continue;
            if (count == 2 || count == 5 || count == 9) snapshots[count] = shownTexts(values);
            ++count;
            if (count <= 16)
                trace.push_back({SortingShownValue(a, false), c.descending ? QStringLiteral("is <") : QStringLiteral("is >"),
                                 SortingShownValue(b, false),
                                 QStringLiteral("swap  %1 and  %2").arg(i).arg(j)});
            std::swap(values[static_cast<size_t>(i)], values[static_cast<size_t>(j)]);
        }
    }

    for (size_t k = 0; k < trace.size(); ++k) {
        const QStringList shown = calcRow(w, 20 + 14 * static_cast<int>(k + 1));
        EXPECT_EQ(shown, trace[k]) << "exchange " << k + 1;
        // The line read as a student reads it: the comparison holds.
        ASSERT_EQ(shown.size(), 4);
        const std::optional<long long> x = SortingHundredths(shown[0]);
        const std::optional<long long> y = SortingHundredths(shown[2]);
        ASSERT_TRUE(x && y) << shown.join(u' ').toStdString();
        if (shown[1] == QStringLiteral("is >")) {
            EXPECT_GT(*x, *y) << shown.join(u' ').toStdString();
        } else {
            EXPECT_LT(*x, *y) << shown.join(u' ').toStdString();
        }
    }
    // Nothing written out past the exchanges made, nor past the sixteenth.
    EXPECT_TRUE(calcRow(w, 20 + 14 * static_cast<int>(trace.size() + 1)).isEmpty());
    EXPECT_EQ(traceLines(w), std::min(count, 16));
    EXPECT_EQ(countText(w), QStringLiteral("No. interchanges required to complete sort is  %1").arg(count));
    const std::pair<int, int> columns[] = {{2, 185}, {5, 295}, {9, 410}};
    for (const auto& [after, x] : columns) {
        const std::vector<QString> shown = columnEndingAt(*w.Picture1, x, 2);
        if (snapshots.count(after)) {
            EXPECT_EQ(shown, snapshots[after]) << "after " << after << " exchanges";
        } else {
            EXPECT_TRUE(shown.empty()) << "after " << after << " exchanges";
        }
    }
    EXPECT_EQ(columnEndingAt(*w.Picture1, 520, 1), shownTexts(values));
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end(),
                               [&](long long a, long long b) { return c.descending ? a > b : a < b; }));
}

std::vector<SortingWorkedCase> SortingWorkedCases() {
    struct Range {
        const char* low;
        const char* high;
        const char* name;
    };
    // The default range; a narrow one where figures repeat; one either side
    // of zero; the widest.
    const Range ranges[] = {{"-12", "78", "Default"}, {"0", "1", "ZeroToOne"}, {"-1", "0", "MinusOneToZero"},
                            {"-99", "99", "Widest"}};
    std::vector<SortingWorkedCase> cases;
    for (std::uint32_t seed : {310u, 330u, 1u, 42u, 2026u})
        for (int items : {21, 9, 25, 2})
            for (bool descending : {false, true})
                for (const Range& r : ranges) {
                    if (items == 2 && r.name != std::string("Default")) continue;
                    cases.push_back({seed, items, descending, r.low, r.high,
                                     "Seed" + std::to_string(seed) + "_" + std::to_string(items) + "Items_" +
                                         (descending ? "Descending_" : "Ascending_") + r.name});
                }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Seeds, DataStructuresSortingWorked, ::testing::ValuesIn(SortingWorkedCases()),
                         [](const ::testing::TestParamInfo<SortingWorkedCase>& info) { return info.param.name; });

// Every exchange written out states the rule the sort applies, "x is < y" or
// "x is > y". A student who sorts the first column by that very rule, among
// figures that repeat, makes the exchanges the page made and no other: an
// equal pair stays where it is.
struct SortingRuleCase {
    const char* name;
    bool descending;
    std::uint32_t seed;
};

void PrintTo(const SortingRuleCase& c, std::ostream* os) { *os << c.name; }

class DataStructuresSortingRules : public DataStructuresSortingFigures,
                                   public ::testing::WithParamInterface<SortingRuleCase> {};

TEST_P(DataStructuresSortingRules, ExchangesFollowTheRuleWrittenAlsoForEqualValues) {
    const SortingRuleCase& c = GetParam();
    SeedRandomNumbers(c.seed);
    DataStructures& w = openDataStructures(0);
    if (c.descending) w.Trigger(0).click();
    // 25 figures from 0.00 to 1.00: some of them repeat.
    enter(w, QStringLiteral("0"), 0);
    enter(w, QStringLiteral("1"), 1);
    enter(w, QStringLiteral("25"), 2);
    std::vector<long long> values = shownColumn(w, 90, 4);
    ASSERT_EQ(values.size(), 25u);
    std::vector<long long> distinct = values;
    std::sort(distinct.begin(), distinct.end());
    ASSERT_NE(std::unique(distinct.begin(), distinct.end()), distinct.end()) << "no figure repeats";

    // The rule as written on the first line, the same on every line.
    const QStringList first = calcRow(w, 34);
    ASSERT_EQ(first.size(), 4);
    EXPECT_EQ(first[1], c.descending ? QStringLiteral("is <") : QStringLiteral("is >"));
    const std::map<QString, std::function<bool(long long, long long)>> rules = {
        {QStringLiteral("is <"), std::less<>()},           {QStringLiteral("is <="), std::less_equal<>()},
        {QStringLiteral("is >"), std::greater<>()},        {QStringLiteral("is >="), std::greater_equal<>()}};
    ASSERT_TRUE(rules.count(first[1])) << first[1].toStdString();
    const auto& rule = rules.at(first[1]);

    // The first column sorted by the rule: each position with every later one.
    int count = 0;
    int equalPairs = 0;
    for (int i = 0; i + 1 < 25; ++i) {
        for (int j = i + 1; j < 25; ++j) {
            long long& x = values[static_cast<size_t>(i)];
            long long& y = values[static_cast<size_t>(j)];
            equalPairs += x == y;
            if (!rule(x, y)) continue;
            ++count;
            if (count <= 16) {
                const QStringList expected = {SortingShownValue(x, false), first[1], SortingShownValue(y, false),
                                              QStringLiteral("swap  %1 and  %2").arg(i).arg(j)};
                EXPECT_EQ(calcRow(w, 20 + 14 * count), expected) << "exchange " << count;
            }
            std::swap(x, y);
        }
    }
    EXPECT_GT(equalPairs, 0);
    EXPECT_EQ(countText(w), QStringLiteral("No. interchanges required to complete sort is  %1").arg(count));
    EXPECT_EQ(columnEndingAt(*w.Picture1, 520, 1), shownTexts(values));
}

INSTANTIATE_TEST_SUITE_P(Directions, DataStructuresSortingRules,
                         ::testing::Values(SortingRuleCase{"Descending", true, 310u},
                                           SortingRuleCase{"DescendingOtherFigures", true, 42u},
                                           SortingRuleCase{"Ascending", false, 310u}),
                         [](const ::testing::TestParamInfo<SortingRuleCase>& info) { return std::string(info.param.name); });

// The notes name and describe the method the page shows: the page exchanges
// values that are not neighbours, so it is no bubble sort; it compares each
// position with every later one.
TEST_F(DataStructuresSorting, NotesDescribeTheExchangeSortThePageShows) {
    DataStructures& w = openDataStructures(0);
    w.Trigger(0).click();  // the ascending values sorted descending: every pair is exchanged
    static const QRegularExpression swapLine(QStringLiteral("^swap +(\\d+) and +(\\d+)$"));
    int apart = 0;
    for (const platform::DrawItem* t : w.Calcbox->drawnTexts()) {
        const QRegularExpressionMatch m = swapLine.match(t->text);
        if (m.hasMatch()) apart = std::max(apart, m.captured(2).toInt() - m.captured(1).toInt());
    }
    EXPECT_GT(apart, 1) << "an exchange of values that are not neighbours";

    RunToolbarCommand(ToolNotes);
    EXPECT_TRUE(TheoryText1.contains(QStringLiteral("exchange sort"))) << TheoryText1.toStdString();
    EXPECT_TRUE(TheoryText1.contains(QStringLiteral("each position of the list is compared with every later position")))
        << TheoryText1.toStdString();
    EXPECT_TRUE(TheoryText1.contains(QStringLiteral("It is not a bubble sort"))) << TheoryText1.toStdString();
    EXPECT_FALSE(TheoryText1.contains(QStringLiteral("called a 'bubble sort'"))) << TheoryText1.toStdString();
    EXPECT_TRUE(TheoryText3.contains(QStringLiteral("compares its value with the value at every later position")))
        << TheoryText3.toStdString();
    EXPECT_FALSE(TheoryText3.contains(QStringLiteral("compares each pair of values"))) << TheoryText3.toStdString();
}

// Each press of the sort button sorts the values the last sort left the other
// way; a resize, Print, Copy or activation then shows that very sort again:
// the values it started from, its result, its exchanges and its count.
class DataStructuresSortingRedraw : public DataStructuresSorting,
                                    public ::testing::WithParamInterface<redrawtest::Route> {};

TEST_P(DataStructuresSortingRedraw, ShowsTheSortTheButtonStarted) {
    DataStructures& w = openDataStructures(0);
    enter(w, QStringLiteral("12"), 2);
    for (bool descending : {true, false, true}) {
        SCOPED_TRACE(descending ? "sorted descending" : "sorted ascending");
        const std::vector<double> from = sorted(w);
        ASSERT_EQ(from.size(), 12u);
        w.Trigger(0).click();
        std::vector<double> expected = from;
        if (descending) std::sort(expected.begin(), expected.end(), std::greater<>());
        else std::sort(expected.begin(), expected.end());
        ASSERT_EQ(unsorted(w), from);
        ASSERT_EQ(sorted(w), expected);
        const QString count = countText(w);
        const std::vector<QString> trace = texts(*w.Calcbox);
        const std::vector<QString> page = pageTexts(*w.Picture1);

        redrawtest::redrawBy(GetParam(), w);
        EXPECT_EQ(unsorted(w), from);
        EXPECT_EQ(sorted(w), expected);
        EXPECT_EQ(countText(w), count);
        EXPECT_EQ(texts(*w.Calcbox), trace);
        EXPECT_EQ(pageTexts(*w.Picture1), page);
        EXPECT_EQ(w.Trigger(0).text(), descending ? QStringLiteral("Sort Ascending") : QStringLiteral("Sort Descending"));
    }
    // New values are new once, and then stay through a redraw.
    w.Trigger(1).click();
    const std::vector<double> fresh = unsorted(w);
    redrawtest::redrawBy(GetParam(), w);
    EXPECT_EQ(unsorted(w), fresh);
}

INSTANTIATE_TEST_SUITE_P(Routes, DataStructuresSortingRedraw, ::testing::ValuesIn(redrawtest::allRoutes()),
                         [](const ::testing::TestParamInfo<redrawtest::Route>& info) {
                             return redrawtest::nameOf(info.param);
                         });

// ---- Merging --------------------------------------------------------------------------

class DataStructuresMerging : public DataStructuresTest,
                              public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    // The records of a file column, without the EOF that closes it.
    static std::vector<QString> records(const DataStructures& w, int x, platform::OleColor code) {
        std::vector<QString> column = columnEndingAt(*w.Picture1, x, code);
        std::erase(column, QStringLiteral("EOF"));
        return column;
    }
    static std::vector<double> file3(const DataStructures& w) { return numbersOf(records(w, 470, 2)); }
};

TEST_P(DataStructuresMerging, FileThreeIsTheMergeOfBothFiles) {
    DataStructures& w = openDataStructures(1);
    enter(w, QString::fromLatin1(GetParam().first), 0);
    enter(w, QString::fromLatin1(GetParam().second), 1);
    const int s1 = atoi(GetParam().first);
    const int s2 = atoi(GetParam().second);
    const std::vector<double> one = numbersOf(records(w, 140, 4));
    const std::vector<double> two = numbersOf(records(w, 140, 1));
    ASSERT_EQ(one.size(), static_cast<size_t>(s1));
    ASSERT_EQ(two.size(), static_cast<size_t>(s2));
    EXPECT_TRUE(std::is_sorted(one.begin(), one.end(), std::greater<>()));
    EXPECT_TRUE(std::is_sorted(two.begin(), two.end(), std::greater<>()));
    std::vector<double> reference;
    std::merge(one.begin(), one.end(), two.begin(), two.end(), std::back_inserter(reference), std::greater<>());
    EXPECT_EQ(file3(w), reference);
    // File #3 closes with EOF on the row after its last record: rows 12
    // units apart, closer where both files would otherwise pass the foot of
    // the picture.
    std::vector<double> rows;
    double eof = -1;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts()) {
        if (t->colour != platform::qbColor(2)) continue;
        if (t->text == QStringLiteral("EOF") && std::abs(t->p1.x() - 495) < 0.5) eof = t->p1.y();
        else if (std::abs(t->p1.x() + t->textWidth - 520) < 1.5) rows.push_back(t->p1.y());
    }
    // Rows a full 12 units apart put EOF where it always stood.
    const double pitch = rows.size() >= 2 ? (rows.back() - rows.front()) / static_cast<double>(rows.size() - 1) : pageY(12);
    if (pitch > pageY(12) - 1.5) {
        EXPECT_EQ(textAt(*w.Picture1, 445, 50 + 12 * (s1 + s2)), QStringLiteral("EOF"));
    } else {
        EXPECT_NEAR(eof - rows.back(), pitch, 1.5);
    }
    EXPECT_LE(eof + w.Picture1->TextHeight(QStringLiteral("EOF")), w.Picture1->ScaleHeight());
    // One step text per record of file #3.
    int steps = 0;
    for (const platform::DrawItem* t : w.Calcbox->drawnTexts()) steps += t->text == QStringLiteral("to file #3");
    EXPECT_EQ(steps, s1 + s2);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DataStructuresMerging,
                         ::testing::Values(std::pair{"6", "6"}, std::pair{"0", "5"}, std::pair{"4", "0"},
                                           std::pair{"0", "0"}, std::pair{"12", "12"}, std::pair{"1", "9"}));

TEST_F(DataStructuresMerging, EqualRecordsTakeFileTwoFirst) {
    DataStructures& w = openDataStructures(1);
    w.FileSize1 = 2;
    w.FileSize2 = 1;
    w.DataValues[0] = 50;
    w.DataValues[1] = 20;
    w.DataValues[2] = 10;
    w.MergeFile2[0] = 50;
    w.MergeFile2[1] = 10;
    w.DrawMerge();
    EXPECT_EQ(records(w, 470, 2), (std::vector<QString>{"50.00", "50.00", "20.00"}));
    // The first step compares the two equal records and takes file #2's.
    EXPECT_EQ(textAt(*w.Calcbox, 60, 22, 0, 1), QStringLiteral("is <="));
    EXPECT_EQ(textAt(*w.Calcbox, 150, 22, 0, 1), QStringLiteral("merge"));
    EXPECT_EQ(textAt(*w.Calcbox, 100, 46, 0, 1), QStringLiteral("EOF"));
}

// Each step of the merge, read as a student reads it from the figures shown:
// "x is > y" moves x to file #3 and holds, "x is <= y" moves y and holds; EOF
// stands below every record.
class DataStructuresMergeSteps : public DataStructuresTest,
                                 public ::testing::WithParamInterface<std::tuple<std::uint32_t, int>> {};

TEST_P(DataStructuresMergeSteps, EveryComparisonHoldsFromTheFiguresShown) {
    const auto [seed, sizes] = GetParam();
    SeedRandomNumbers(seed);
    DataStructures& w = openDataStructures(1);
    enter(w, QString::number(sizes), 0);
    enter(w, QString::number(sizes), 1);
    std::vector<QString> merged;
    for (int k = 0; k <= 2 * sizes; ++k) {
        const int y = 22 + 12 * k;
        const QString a = textAt(*w.Calcbox, 10, y, 0, 1);
        const QString op = textAt(*w.Calcbox, 60, y, 0, 1);
        const QString b = textAt(*w.Calcbox, 100, y, 0, 1);
        const QString moved = textAt(*w.Calcbox, 205, y, 0, 1);
        if (k == 2 * sizes) {
            EXPECT_TRUE(a.isEmpty()) << "a step past the last record: " << a.toStdString();
            break;
        }
        SCOPED_TRACE((a + u' ' + op + u' ' + b).toStdString());
        const std::optional<long long> x = SortingHundredths(a);
        const std::optional<long long> z = SortingHundredths(b);
        ASSERT_TRUE(x || a == QStringLiteral("EOF"));
        ASSERT_TRUE(z || b == QStringLiteral("EOF"));
        if (op == QStringLiteral("is >")) {
            ASSERT_TRUE(x.has_value());
            if (z) { EXPECT_GT(*x, *z); }
            EXPECT_EQ(moved, a);
        } else {
            ASSERT_EQ(op, QStringLiteral("is <="));
            ASSERT_TRUE(z.has_value());
            if (x) { EXPECT_LE(*x, *z); }
            EXPECT_EQ(moved, b);
        }
        merged.push_back(moved);
    }
    std::vector<QString> file3 = columnEndingAt(*w.Picture1, 470, 2);
    std::erase(file3, QStringLiteral("EOF"));
    EXPECT_EQ(file3, merged);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DataStructuresMergeSteps,
                         ::testing::Combine(::testing::Values(310u, 330u, 1u, 42u, 2026u), ::testing::Values(6, 12)),
                         [](const ::testing::TestParamInfo<std::tuple<std::uint32_t, int>>& info) {
                             return "Seed" + std::to_string(std::get<0>(info.param)) + "_Files" +
                                    std::to_string(std::get<1>(info.param));
                         });

// ---- Searching ------------------------------------------------------------------------

class DataStructuresSearching : public DataStructuresTest {
protected:
    static std::vector<double> listed(const DataStructures& w) { return numbersOf(columnEndingAt(*w.Picture1, 240, 4)); }
    static int steps(const DataStructures& w) {
        int n = 0;
        for (const platform::DrawItem* t : w.Picture1->drawnTexts())
            if (t->p1.x() == 100 && t->text.toInt() > 0) n = std::max(n, t->text.toInt());
        return n;
    }
    static QString result(const DataStructures& w) {
        for (const platform::DrawItem* t : w.Picture1->drawnTexts())
            if (t->fontSize > 0 && t->bold && (t->text.contains(QStringLiteral("found")) || t->text.contains(QStringLiteral("not in"))))
                return t->text;
        return {};
    }
};

TEST_F(DataStructuresSearching, FindsEveryListedValueWhereAnOrdinarySearchDoes) {
    DataStructures& w = openDataStructures(2);
    const std::vector<QString> shown = columnEndingAt(*w.Picture1, 240, 4);
    const std::vector<double> values = numbersOf(shown);
    ASSERT_EQ(values.size(), 17u);
    ASSERT_TRUE(std::is_sorted(values.begin(), values.end()));
    for (size_t i = 0; i < values.size(); i += 3) {
        // The value typed as the list shows it.
        const QString typed = shown[i].trimmed();
        enter(w, typed, 1);
        const QString found = result(w);
        ASSERT_TRUE(found.contains(QStringLiteral(" found at location "))) << found.toStdString();
        const int at = found.section(QStringLiteral("location"), 1).trimmed().toInt();
        EXPECT_EQ(shown[static_cast<size_t>(at)], shown[i]) << typed.toStdString();
        EXPECT_TRUE(std::binary_search(values.begin(), values.end(), values[i]));
        EXPECT_LE(steps(w), 5);
    }
}

// A value in thousandths as a student types it: no zeros after the last
// digit of its fraction ("45.125", "12.5", "9").
QString typedThousandths(long long thousandths) {
    QString text = QStringLiteral("%1.%2").arg(thousandths / 1000).arg(thousandths % 1000, 3, 10, QLatin1Char('0'));
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    return text;
}

TEST_F(DataStructuresSearching, ValuesOutsideTheArrayAreNotFound) {
    DataStructures& w = openDataStructures(2);
    std::vector<long long> hundredths;
    for (const QString& t : columnEndingAt(*w.Picture1, 240, 4)) {
        const std::optional<long long> h = SortingHundredths(t.trimmed());
        ASSERT_TRUE(h.has_value()) << t.toStdString();
        hundredths.push_back(*h);
    }
    ASSERT_EQ(hundredths.size(), 17u);
    // Below the first, above the last, and half way between two (in thousandths).
    for (const long long v : {10 * hundredths.front() - 1000, 10 * hundredths.back() + 1000,
                              5 * (hundredths[3] + hundredths[4])}) {
        if (v <= 0 || (v % 10 == 0 && std::binary_search(hundredths.begin(), hundredths.end(), v / 10))) continue;
        const QString typed = typedThousandths(v);
        enter(w, typed, 1);
        EXPECT_EQ(result(w), QStringLiteral("%1 is not in the array").arg(typed));
        EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("%1 not found.").arg(typed))) << typed.toStdString();
        EXPECT_LE(steps(w), 5);
    }
}

// A smaller Array Size only leaves the later values out of the search: the
// page holds the array still, and a larger size lists the same values again.
TEST_F(DataStructuresSearching, ASmallerArraySizeKeepsTheValuesItLeavesOut) {
    DataStructures& w = openDataStructures(2);
    const std::vector<double> before = listed(w);
    ASSERT_EQ(before.size(), 17u);
    enter(w, QStringLiteral("3"), 0);
    EXPECT_EQ(listed(w), std::vector<double>(before.begin(), before.begin() + 4));
    enter(w, QStringLiteral("16"), 0);
    EXPECT_EQ(listed(w), before);
}

TEST_F(DataStructuresSearching, ArraySizeZeroSearchesOneValue) {
    DataStructures& w = openDataStructures(2);
    enter(w, QStringLiteral("0"), 0);
    EXPECT_EQ(listed(w).size(), 1u);
    EXPECT_EQ(steps(w), 1);
}

// A value sought, typed with eight or nine significant digits, is written
// with every digit typed on every line, and the search compares it exactly
// with the values listed as shown: a single would write 12.345678 as
// 12.34568 and find 99.999999 to be 100.
struct SearchEntryCase {
    const char* name;
    const char* typed;  // a value of its own, or the offset from a listed one
    int listed = -1;    // the listed value (index) the offset is added to
};

void PrintTo(const SearchEntryCase& c, std::ostream* os) { *os << c.name; }

class DataStructuresSearchEntries
    : public DataStructuresSearching,
      public ::testing::WithParamInterface<std::tuple<std::uint32_t, SearchEntryCase>> {
protected:
    // A figure as whole units of its tenth decimal place, from its text
    // ("45.6" and "45.60" are the same; " .5" reads as 0.5).
    static std::optional<long long> exactOf(const QString& text) {
        static const QRegularExpression number(QStringLiteral(R"(^\s*(\d*)(?:\.(\d{0,10}))?\s*$)"));
        const QRegularExpressionMatch m = number.match(text);
        if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty())) return std::nullopt;
        return m.captured(1).toLongLong() * 10000000000LL + (m.captured(2) + QString(10, u'0')).left(10).toLongLong();
    }
    // The typed value as the classic number text writes it, every digit
    // kept: no trailing zeros after the point, no 0 before it.
    static QString classic(QString typed) {
        if (typed.contains(u'.')) {
            while (typed.endsWith(u'0')) typed.chop(1);
            if (typed.endsWith(u'.')) typed.chop(1);
        }
        while (typed.startsWith(u'0') && typed.size() > 1 && typed[1] != u'.') typed.remove(0, 1);
        if (typed.startsWith(QStringLiteral("0."))) typed.remove(0, 1);
        return typed;
    }
};

TEST_P(DataStructuresSearchEntries, WriteEveryTypedDigitAndCompareExactly) {
    const auto& [seed, c] = GetParam();
    SeedRandomNumbers(seed);
    DataStructures& w = openDataStructures(2);
    const std::vector<QString> column = columnEndingAt(*w.Picture1, 240, 4);
    ASSERT_EQ(column.size(), 17u);
    std::vector<long long> values;
    for (const QString& t : column) values.push_back(exactOf(t).value());
    QString typed = QString::fromLatin1(c.typed);
    if (c.listed >= 0) {
        // The listed value with the offset's digits after its hundredths.
        typed = column[static_cast<size_t>(c.listed)] + typed;
    }
    const long long sought = exactOf(typed).value();
    enter(w, typed, 1);
    EXPECT_TRUE(platform::msgBoxLog().empty());
    const QString shownTyped = classic(typed);

    // The test's own binary search over the values as listed.
    int low = 0, high = 16, step = 0, foundAt = -1;
    std::vector<const platform::DrawItem*> lines;
    for (const platform::DrawItem* t : w.Calcbox->drawnTexts()) lines.push_back(t);
    while (low <= high) {
        const int mid = (low + high) / 2;
        ++step;
        if (sought == values[static_cast<size_t>(mid)]) {
            foundAt = mid;
            break;
        }
        const bool forward = sought > values[static_cast<size_t>(mid)];
        // Blanks run together: "1 12.345678 > 45.6 move forward, ...".
        const QString expected = QString::number(step) + u' ' + shownTyped + (forward ? QStringLiteral(" > ") : QStringLiteral(" < "));
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [&](const platform::DrawItem* t) { return t->text.simplified().startsWith(expected); });
        ASSERT_NE(line, lines.end()) << "step " << step << ": no line starting " << expected.toStdString();
        // The listed value it is compared with, as the array shows it.
        const QString compared = (*line)->text.simplified().mid(expected.size()).section(u' ', 0, 0);
        EXPECT_EQ(exactOf(compared), values[static_cast<size_t>(mid)]) << (*line)->text.toStdString();
        if (forward) low = mid + 1;
        else high = mid - 1;
    }
    if (foundAt >= 0) {
        EXPECT_EQ(result(w).simplified(), shownTyped + QStringLiteral(" found at location ") + QString::number(foundAt));
    } else {
        EXPECT_EQ(result(w).simplified(), shownTyped + QStringLiteral(" is not in the array"));
        EXPECT_TRUE(drew(*w.Calcbox, shownTyped + QStringLiteral(" not found.")));
    }
    EXPECT_EQ(steps(w), step);
    // The result stands inside its box, however long the value, and the
    // box inside the picture.
    const platform::DrawItem* box = nullptr;
    const platform::DrawItem* text = nullptr;
    for (const platform::DrawItem& d : w.Picture1->drawn()) {
        const platform::OleColor fill = platform::qbColor(foundAt >= 0 ? 12 : 11);
        if (d.kind == platform::DrawItem::Kind::FilledBox && (d.colour == fill || d.fillColour == fill)) box = &d;
        if (d.kind == platform::DrawItem::Kind::Text && d.text == result(w)) text = &d;
    }
    ASSERT_TRUE(box && text);
    const QRectF inside = QRectF(box->p1, box->p2).normalized();
    EXPECT_GE(text->p1.x(), inside.left());
    EXPECT_LE(text->p1.x() + text->textWidth, inside.right()) << text->text.toStdString();
    EXPECT_LE(inside.right() + 2, w.Picture1->ScaleWidth());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DataStructuresSearchEntries,
    ::testing::Combine(::testing::Values(5u, 310u, 2026u),
                       ::testing::Values(SearchEntryCase{"EightDigits", "12.345678"},
                                         SearchEntryCase{"NinesASingleMakesAHundred", "99.999999"},
                                         SearchEntryCase{"NineDigits", "45.6789012"},
                                         SearchEntryCase{"BelowEveryValue", "0.12345678"},
                                         SearchEntryCase{"AboveEveryValue", "99998.765"},
                                         SearchEntryCase{"FifteenCharacters", "99998.765432109"},
                                         SearchEntryCase{"AListedValueAndAMillionth", "0001", 8},
                                         SearchEntryCase{"AListedValueWithZeros", "000000", 3},
                                         SearchEntryCase{"TheLastListedValueWithZeros", "0000", 16})),
    [](const ::testing::TestParamInfo<std::tuple<std::uint32_t, SearchEntryCase>>& info) {
        return std::string(std::get<1>(info.param).name) + "_Seed" + std::to_string(std::get<0>(info.param));
    });

struct DataStructuresEstimateCase {
    const char* name;
    const char* typed;
    double kept;           // the file size the page works with
    bool limited = false;  // raised to one record, with the range message
};

class DataStructuresEstimate : public DataStructuresSearching,
                               public ::testing::WithParamInterface<DataStructuresEstimateCase> {};

// The estimate is the most comparisons a binary search can make: the whole
// part of log2 N, plus one. A file needs at least one record: fewer is raised
// to one with the range message, never worked as the log of 0.
TEST_P(DataStructuresEstimate, IsTheMostComparisonsOfABinarySearch) {
    const DataStructuresEstimateCase& c = GetParam();
    DataStructures& w = openDataStructures(2);
    platform::clearMsgBoxLog();
    enter(w, QString::fromLatin1(c.typed), 2);
    EXPECT_DOUBLE_EQ(w.MainFileSize, c.kept);
    const QString kept = QString::number(c.kept);
    if (c.limited) {
        EXPECT_EQ(w.InputLabel(2).text(), kept);
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        EXPECT_EQ(platform::msgBoxLog().back().title, QStringLiteral("Input range limited."));
        EXPECT_EQ(platform::msgBoxLog().back().prompt,
                  QStringLiteral("Your input value is out of range and must be greater than or equal to 1"));
    } else {
        EXPECT_TRUE(platform::msgBoxLog().empty());
    }
    const int estimate = static_cast<int>(std::floor(std::log2(std::floor(c.kept)))) + 1;
    const QString expected = QStringLiteral("(") + kept + QStringLiteral(") + 1 = ") + QString::number(estimate);
    EXPECT_TRUE(drew(*w.Picture1, expected)) << expected.toStdString();
    for (const QString& t : texts(*w.Picture1)) EXPECT_FALSE(t.startsWith(QStringLiteral("(0)"))) << t.toStdString();
    // One record, or many.
    const QString file = QStringLiteral("search a file containing  ") + kept +
                         (c.kept == 1 ? QStringLiteral(" record.") : QStringLiteral(" records."));
    EXPECT_TRUE(drew(*w.Picture1, file)) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sizes, DataStructuresEstimate,
                         ::testing::Values(DataStructuresEstimateCase{"Default", "35000", 35000},
                                           DataStructuresEstimateCase{"One", "1", 1},
                                           DataStructuresEstimateCase{"Eight", "8", 8},
                                           DataStructuresEstimateCase{"Kilo", "1024", 1024},
                                           DataStructuresEstimateCase{"BelowKilo", "1023", 1023},
                                           DataStructuresEstimateCase{"Two", "2", 2},
                                           DataStructuresEstimateCase{"BelowMillion", "999999", 999999},
                                           DataStructuresEstimateCase{"Empty", "0", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The page's own search of a list of N values, for a value above them all
// (every step moves forward into the larger half: the longest search), takes
// as many steps as the estimate beside it for a file of N records.
class DataStructuresEstimateAgainstSteps : public DataStructuresSearching,
                                           public ::testing::WithParamInterface<int> {
protected:
    static int estimateShown(const DataStructures& w) {
        for (const QString& t : texts(*w.Picture1))
            if (t.startsWith(QStringLiteral("(")) && t.contains(QStringLiteral(") + 1 = ")))
                return t.section(QStringLiteral(" = "), 1).toInt();
        return -1;
    }
};

TEST_P(DataStructuresEstimateAgainstSteps, AgreesWithTheLongestSearchOfTheList) {
    const int n = GetParam();
    DataStructures& w = openDataStructures(2);
    enter(w, QString::number(n - 1), 0);  // Array Size: positions 0 to n - 1
    enter(w, QStringLiteral("100"), 1);   // above every value (10 to 99)
    enter(w, QString::number(n), 2);      // Main File Size
    ASSERT_EQ(listed(w).size(), static_cast<size_t>(n));
    ASSERT_TRUE(result(w).endsWith(QStringLiteral("is not in the array")));
    EXPECT_EQ(estimateShown(w), steps(w));
    EXPECT_EQ(steps(w), static_cast<int>(std::floor(std::log2(n))) + 1);
}

INSTANTIATE_TEST_SUITE_P(ListSizes, DataStructuresEstimateAgainstSteps, ::testing::Values(1, 2, 16, 17, 25),
                         [](const ::testing::TestParamInfo<int>& info) { return QStringLiteral("N%1").arg(info.param).toStdString(); });

}  // namespace
