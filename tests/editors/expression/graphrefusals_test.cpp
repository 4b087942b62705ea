// An expression the graph editor refuses changes nothing. With three
// expressions plotted, the student puts into one box a text the editor
// cannot work (a name it does not hold, a syntax error, a function it does
// not know, an element past an array's end, the wrong count of arguments,
// an equation) and plots, by "y =" or by moving the text from the edit
// frame: the message names the box, every value box shows what it showed,
// the chart keeps every line as it was (its rows, labels, points, statistics
// lines and picture), and the refused text stays in its box to be mended.
// The other boxes, changed at the same time, are not worked either. Mended,
// the box is plotted with the others, each line the test's own values.
#include "editors/expression/grapheditor.h"
#include "tests/editors/expression/graphfixture.h"

#include <QImage>
#include <array>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace tavimo;

namespace graphrefusals_test {

// The editor's a and b at opening, and what the test enters.
constexpr double A = -4, B = 6;
constexpr int ChosenX = 3;
constexpr int X1 = -30, X2 = 30;

using Value = double (*)(double x);

struct Plot {
    const char* text;
    Value value;  // worked here
};

// The plot a refusal leaves standing, and the expressions the other boxes
// are changed to beside the refused one.
const Plot FirstPlot[3] = {{"x * 2", [](double x) { return x * 2; }},
                           {"x * 3 - a", [](double x) { return x * 3 - A; }},
                           {"x ^ 2 / 4", [](double x) { return x * x / 4; }}};
const Plot ChangedPlot[3] = {{"x + 7", [](double x) { return x + 7; }},
                             {"b * x", [](double x) { return B * x; }},
                             {"-x / 8", [](double x) { return -x / 8; }}};

QString shown(double v) { return editortest::shownToTwoPlaces(v); }

// Everything the chart shows of its lines.
struct ChartLines {
    int rows = 0;
    QStringList labels;
    std::array<std::vector<std::optional<double>>, 3> points;
    std::array<int, 3> statisticsFlags{};
    std::array<platform::ChartSeriesStatistics, 3> statistics{};
    QString title;
    int labelStep = 0;
    QImage picture;
};

ChartLines linesOf(GraphEditor& w) {
    platform::ChartControl& chart = *w.MSChart1;
    ChartLines c;
    c.rows = chart.RowCount();
    for (int row = 1; row <= c.rows; ++row) {
        c.labels << chart.label(row);
        for (int s = 0; s < 3; ++s) c.points[static_cast<std::size_t>(s)].push_back(chart.value(row, s + 1));
    }
    for (int s = 0; s < 3; ++s) {
        c.statisticsFlags[static_cast<std::size_t>(s)] = chart.seriesStyle(s + 1).statLineFlags;
        c.statistics[static_cast<std::size_t>(s)] = chart.statistics(s + 1);
    }
    c.title = chart.AxisTitle(platform::ChartControl::AxisX);
    c.labelStep = chart.CategoryScale().DivisionsPerLabel;
    c.picture = chart.picture();
    return c;
}

// Where two views of the chart differ, in words; empty where they are one.
std::string differences(const ChartLines& before, const ChartLines& after) {
    std::ostringstream out;
    if (before.rows != after.rows) out << "rows " << before.rows << " became " << after.rows << "; ";
    if (before.labels != after.labels) out << "the row labels changed; ";
    for (std::size_t s = 0; s < 3; ++s) {
        const auto& p = before.points[s];
        const auto& q = after.points[s];
        for (std::size_t r = 0; r < std::min(p.size(), q.size()); ++r)
            if (p[r] != q[r]) {
                out << "line " << s + 1 << " at row " << r + 1 << ": " << (p[r] ? std::to_string(*p[r]) : "nothing")
                    << " became " << (q[r] ? std::to_string(*q[r]) : "nothing") << "; ";
                break;
            }
        if (before.statisticsFlags[s] != after.statisticsFlags[s]) out << "the statistics of line " << s + 1 << " changed; ";
        const auto& a = before.statistics[s];
        const auto& b = after.statistics[s];
        if (a.count != b.count || a.minimum != b.minimum || a.maximum != b.maximum || a.mean != b.mean ||
            a.standardDeviation != b.standardDeviation || a.slope != b.slope || a.intercept != b.intercept)
            out << "the statistics lines of line " << s + 1 << " moved; ";
    }
    if (before.title != after.title) out << "the title changed; ";
    if (before.labelStep != after.labelStep) out << "the label step changed; ";
    if (before.picture != after.picture) out << "the picture changed; ";
    return out.str();
}

struct RefusalCase {
    const char* name;
    const char* text;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class GraphRefusalTest : public editortest::GraphEditorFixture {
protected:
    // The edit frame: "Edit n.", "Clear", the text typed into its box, then
    // "Move to Equ. n.", which plots.
    static void moveFromTheFrame(GraphEditor& w, int box, const QString& text) {
        w.Examples->click();  // "Edit"
        w.keypad().Digits(55 + box)->click();
        w.keypad().Digits(53)->click();
        w.TextInputBox->insert(text);
        w.MoveTo->click();
        w.ReFreshButton->click();  // back to the chart: "y =" plots again
    }

    // The three boxes hold `plots`, plotted with "y =" without a message;
    // each line and value is the test's own.
    void plotted(GraphEditor& w, const std::array<Plot, 3>& plots) {
        for (int k = 0; k < 3; ++k) type(w, k, QString::fromLatin1(plots[static_cast<std::size_t>(k)].text));
        const std::size_t before = messageCount();
        w.ReFreshButton->click();
        ASSERT_EQ(messageCount(), before) << lastMessage().toStdString();
        ASSERT_EQ(w.MSChart1->RowCount(), X2 - X1 + 1);
        for (int k = 0; k < 3; ++k) {
            const Plot& p = plots[static_cast<std::size_t>(k)];
            EXPECT_EQ(w.Label4[static_cast<std::size_t>(k)]->text(), shown(p.value(ChosenX))) << p.text;
            for (int row = 1; row <= X2 - X1 + 1; ++row) {
                const std::optional<double> cell = w.MSChart1->value(row, k + 1);
                ASSERT_TRUE(cell) << p.text << " at x = " << X1 + row - 1;
                EXPECT_EQ(*cell, p.value(X1 + row - 1)) << p.text << " at x = " << X1 + row - 1;
            }
        }
    }
};

class GraphRefusals : public GraphRefusalTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(GraphRefusals, ChangeNoBoxAndNoLineOfTheChart) {
    const RefusalCase& c = GetParam();
    const QString refusedText = QString::fromLatin1(c.text);
    GraphEditor& w = open();
    enterValue(w, 7, QString::number(X1));
    enterValue(w, 8, QString::number(X2));
    enterValue(w, 6, QString::number(ChosenX));
    emit w.Combo1->activated(5);  // "Trend.": a statistics line on every series
    const std::array<Plot, 3> first = {FirstPlot[0], FirstPlot[1], FirstPlot[2]};
    for (const bool fromTheFrame : {false, true}) {
        for (int box = 0; box < 3; ++box) {
            SCOPED_TRACE(std::string(fromTheFrame ? "moved from the edit frame" : "typed, then \"y =\"") + ", box " +
                         std::to_string(box + 1));
            ASSERT_NO_FATAL_FAILURE(plotted(w, first));
            const ChartLines before = linesOf(w);
            QStringList valuesBefore;
            for (QLabel* label : w.Label4) valuesBefore << label->text();
            for (QLabel* label : w.InputLabel) valuesBefore << label->text();

            // The other boxes changed, and the refused text in this one.
            for (int k = 0; k < 3; ++k)
                if (k != box) type(w, k, QString::fromLatin1(ChangedPlot[k].text));
            const std::size_t messages = messageCount();
            if (fromTheFrame) {
                moveFromTheFrame(w, box, refusedText);
            } else {
                type(w, box, refusedText);
                w.ReFreshButton->click();
            }
            // One message per plot, naming the box.
            ASSERT_EQ(messageCount(), messages + (fromTheFrame ? 2 : 1));
            EXPECT_EQ(lastMessage(), QStringLiteral("Expression evaluation error.: Please re-check your entry for Expression No. %1")
                                         .arg(box + 1));
            EXPECT_EQ(platform::msgBoxLog().back().buttons, platform::vbOKOnly);
            // Every value box as it was, every line of the chart as it was.
            QStringList valuesAfter;
            for (QLabel* label : w.Label4) valuesAfter << label->text();
            for (QLabel* label : w.InputLabel) valuesAfter << label->text();
            EXPECT_EQ(valuesAfter, valuesBefore);
            EXPECT_EQ(differences(before, linesOf(w)), "");
            // The refused text stays to be mended, and the other boxes keep
            // what the student typed.
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(w.EquationTextBox[static_cast<std::size_t>(k)]->text(),
                          k == box ? refusedText : QString::fromLatin1(ChangedPlot[k].text));

            // Mended, it is plotted with the others.
            std::array<Plot, 3> mended = {ChangedPlot[0], ChangedPlot[1], ChangedPlot[2]};
            ASSERT_NO_FATAL_FAILURE(plotted(w, mended));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GraphRefusals,
    ::testing::Values(RefusalCase{"UnknownVariable", "z * x"}, RefusalCase{"UnknownBesideHeldNames", "a * x + w"},
                      RefusalCase{"RangeBoundAsAName", "x - x1"}, RefusalCase{"AnEquation", "y = m * x + c"},
                      RefusalCase{"UnclosedBracket", "(x + 1"}, RefusalCase{"TwoOperators", "x * * 2"},
                      RefusalCase{"NumberRunIntoAName", "2x"}, RefusalCase{"UnknownFunction", "Square(x)"},
                      RefusalCase{"ElementPastTheArray", "k(9) * x"}, RefusalCase{"TooManyArguments", "Sin(x, 2)"},
                      RefusalCase{"TextInPlaceOfANumber", "x * \"two\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace graphrefusals_test
