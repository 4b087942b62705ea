// The graph editor plots what its value box shows. A comparison is worth
// what the language counts it as, True -1 and False 0: its box shows " =
// -1.00" or " = 0.00" and its line runs at -1 and 0 over the range. An
// expression the chart can plot nowhere in the range is named in a message,
// never left out of the chart without a word.
#include "editors/expression/grapheditor.h"
#include "tests/editors/expression/graphfixture.h"

#include <QKeyEvent>
#include <cmath>
#include <string>

using namespace tavimo;

namespace graphcomparisons_test {

using GraphComparisonTest = editortest::GraphEditorFixture;

struct ComparisonCase {
    const char* name;
    int line;
    const char* typed;
    bool (*holds)(double x);  // worked here
};

void PrintTo(const ComparisonCase& c, std::ostream* os) { *os << c.name; }

class Comparisons : public GraphComparisonTest, public ::testing::WithParamInterface<ComparisonCase> {};

TEST_P(Comparisons, ArePlottedAtMinusOneAndZero) {
    const ComparisonCase& c = GetParam();
    GraphEditor& w = open();
    enterValue(w, 7, QStringLiteral("-20"));
    enterValue(w, 8, QStringLiteral("20"));
    const auto k = static_cast<std::size_t>(c.line);
    type(w.EquationTextBox[k], QString::fromLatin1(c.typed));
    w.ReFreshButton->click();
    EXPECT_EQ(messageCount(), 0u) << lastMessage().toStdString();
    // The box at x = 10, as "Format y" writes it.
    EXPECT_EQ(w.Label4[k]->text(), c.holds(10) ? QStringLiteral(" = -1.00") : QStringLiteral(" = 0.00"));
    // The line at every x of the range: -1 where it holds, 0 where not.
    ASSERT_EQ(w.MSChart1->RowCount(), 41);
    int trues = 0;
    for (int x = -20; x <= 20; ++x) {
        const std::optional<double> y = w.MSChart1->value(x + 21, c.line + 1);
        ASSERT_TRUE(y) << c.typed << " has no point at x = " << x;
        EXPECT_EQ(*y, c.holds(x) ? -1.0 : 0.0) << c.typed << " at x = " << x;
        trues += c.holds(x) ? 1 : 0;
    }
    // Each case holds somewhere and fails somewhere in the range.
    EXPECT_GT(trues, 0);
    EXPECT_LT(trues, 41);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, Comparisons,
    ::testing::Values(ComparisonCase{"Greater", 0, "x > 0", [](double x) { return x > 0; }},
                      ComparisonCase{"AbsEqual", 1, "Abs(x) = x", [](double x) { return std::abs(x) == x; }},
                      ComparisonCase{"NotGreater", 2, "Not (x > 0)", [](double x) { return !(x > 0); }},
                      ComparisonCase{"Even", 0, "x Mod 2 = 0", [](double x) { return std::fmod(x, 2) == 0; }},
                      ComparisonCase{"Band", 1, "x >= -3 And x < 5", [](double x) { return x >= -3 && x < 5; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Sqr(x - 1000) has a value at x = 2000 (31.62) but none from -100 to 100:
// the box shows its value, and a message says why its line is missing.
TEST_F(GraphComparisonTest, AnExpressionWithNoPointInTheRangeIsNamed) {
    GraphEditor& w = open();
    enterValue(w, 6, QStringLiteral("2000"));
    ASSERT_EQ(messageCount(), 0u) << lastMessage().toStdString();
    type(w.EquationTextBox[1], QStringLiteral("Sqr(x - 1000)"));
    w.ReFreshButton->click();
    EXPECT_EQ(w.Label4[1]->text(), QStringLiteral(" = ") + QString::number(std::round(std::sqrt(1000.0) * 100) / 100, 'f', 2));
    for (int row = 1; row <= 201; ++row) EXPECT_FALSE(w.MSChart1->value(row, 2)) << row;
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_EQ(lastMessage(), QStringLiteral("Expression evaluation error.: Expression No. 2 has no value that can be "
                                            "plotted from x = -100 to 100: the chart shows no line for it."));
    EXPECT_EQ(platform::msgBoxLog().back().buttons, platform::vbOKOnly);
    // The other two lines are plotted as before.
    EXPECT_TRUE(w.MSChart1->value(1, 1));
    EXPECT_TRUE(w.MSChart1->value(1, 3));
    // Two such lines are named together; an empty box is none of them.
    type(w.EquationTextBox[0], QStringLiteral("Log(-x - 200)"));
    w.EquationTextBox[2]->clear();
    platform::clearMsgBoxLog();
    w.ReFreshButton->click();
    ASSERT_FALSE(platform::msgBoxLog().empty());
    EXPECT_EQ(lastMessage(), QStringLiteral("Expression evaluation error.: Expressions No. 1 and No. 2 have no value "
                                            "that can be plotted from x = -100 to 100: the chart shows no line for them."));
}

}  // namespace graphcomparisons_test
