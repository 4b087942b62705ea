// The graph editor works an expression only from the names it holds: its
// single variables a to x, the arrays k and q, their sums g and h, the
// constants pi and r, and the engine's functions and constants. Any other
// name ("x2", "z", "y" of "y = m * x + c") is a mistake of the entry: the
// student gets "Please re-check your entry for Expression" with the box's
// number, every value box and the chart keep what they showed, where
// the name would otherwise have been worked as 0 at every x.
#include "editors/expression/grapheditor.h"
#include "tests/editors/expression/graphfixture.h"

#include <QKeyEvent>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

using namespace tavimo;

namespace graphnames_test {

// The editor's values at opening, and the x the test enters.
constexpr double A = -4, B = 6, C = -4, D = 25, M = 2, N = 5;
constexpr double PiConstant = 3.142, R = 57.3;
constexpr double K[7] = {5, 7, 23, 14, 9, 32, 18};
constexpr double Q[3] = {-5.3, 2, 8};
constexpr int ChosenX = 3;
constexpr int X1 = -100, X2 = 100;  // the range at opening

double sumOfK() {
    double s = 0;
    for (double k : K) s += k;
    return s;
}
double sumOfQ() { return Q[0] + Q[1] + Q[2]; }

// The first plot, which a refused entry leaves standing: box j holds (j + 2) x.
const char* const FirstPlot[3] = {"x * 2", "x * 3", "x * 4"};
double firstPlot(int box, double x) { return (box + 2) * x; }

using Value = double (*)(double x);

struct NameCase {
    const char* name;
    int box;           // 0 to 2
    const char* typed;
    Value value;       // its value at x, worked here; nullptr where the entry is refused
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

QString shown(double v) { return editortest::shownToTwoPlaces(v); }

// The chart holds each value as the engine writes it, to fifteen figures.
double charted(double v) { return QString::number(v, 'g', 15).toDouble(); }

class GraphNamesTest : public editortest::GraphEditorFixture {
protected:
    // Every row of series `box` + 1 holds `value` at its x.
    static void expectSeries(GraphEditor& w, int box, const std::function<double(double)>& value, const char* what) {
        ASSERT_EQ(w.MSChart1->RowCount(), X2 - X1 + 1);
        for (int row = 1; row <= X2 - X1 + 1; ++row) {
            const int x = X1 + row - 1;
            const std::optional<double> cell = w.MSChart1->value(row, box + 1);
            ASSERT_TRUE(cell) << what << ": nothing at x = " << x;
            EXPECT_EQ(*cell, charted(value(x))) << what << " at x = " << x;
        }
    }
};

class GraphNames : public GraphNamesTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(GraphNames, AreWorkedOrRefused) {
    const NameCase& c = GetParam();
    GraphEditor& w = open();
    for (int k = 0; k < 3; ++k) type(w, k, QString::fromLatin1(FirstPlot[k]));
    enterValue(w, 6, QString::number(ChosenX));  // x, and the plot
    for (int k = 0; k < 3; ++k) ASSERT_EQ(w.Label4[k]->text(), shown(firstPlot(k, ChosenX)));
    ASSERT_EQ(messageCount(), 0u);

    type(w, c.box, QString::fromLatin1(c.typed));
    w.ReFreshButton->click();

    // The other boxes show their values at x as before.
    for (int k = 0; k < 3; ++k) {
        if (k != c.box) { EXPECT_EQ(w.Label4[k]->text(), shown(firstPlot(k, ChosenX))) << "box " << k + 1; }
    }
    if (c.value) {
        EXPECT_EQ(messageCount(), 0u) << lastMessage().toStdString();
        EXPECT_EQ(w.Label4[c.box]->text(), shown(c.value(ChosenX)));
        expectSeries(w, c.box, c.value, c.typed);
        return;
    }
    ASSERT_EQ(messageCount(), 1u) << "no word for " << c.typed;
    EXPECT_EQ(lastMessage(), QStringLiteral("Expression evaluation error.: Please re-check your entry for Expression No. %1")
                                 .arg(c.box + 1));
    EXPECT_EQ(platform::msgBoxLog().back().buttons, platform::vbOKOnly);
    // Nothing is worked from it: its box keeps the value it showed, and the
    // chart keeps the plot it had, this box's line too.
    EXPECT_EQ(w.Label4[c.box]->text(), shown(firstPlot(c.box, ChosenX)));
    for (int k = 0; k < 3; ++k)
        expectSeries(w, k, [k](double x) { return firstPlot(k, x); }, FirstPlot[k]);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, GraphNames,
    ::testing::Values(
        // Names the editor holds, in either case, and the engine's own.
        NameCase{"TwoPi", 1, "2*pi", [](double) { return 2 * PiConstant; }},
        NameCase{"Pi", 0, "pi", [](double) { return PiConstant; }},
        NameCase{"DegreesInARadian", 2, "r", [](double) { return R; }},
        NameCase{"SingleVariables", 1, "a*x^2 + b*x + c", [](double x) { return A * x * x + B * x + C; }},
        NameCase{"CapitalNames", 0, "M * X + D / N", [](double x) { return M * x + D / N; }},
        NameCase{"ArrayElements", 2, "k(6) * q(0) + x", [](double x) { return K[6] * Q[0] + x; }},
        NameCase{"SumsOfTheArrays", 1, "g - h * x", [](double x) { return sumOfK() - sumOfQ() * x; }},
        NameCase{"Functions", 0, "Sqr(d) + Abs(a) * Int(r) - x", [](double x) { return std::sqrt(D) + std::abs(A) * std::floor(R) - x; }},
        NameCase{"FunctionWithoutArguments", 2, "Int(Rnd) + n * x", [](double x) { return N * x; }},
        NameCase{"EngineConstant", 1, "vbTrue * x", [](double x) { return -x; }},
        // Names it does not hold.
        NameCase{"XTwo", 1, "x2", nullptr},
        NameCase{"ShiftedByXOne", 0, "x - x1", nullptr},
        NameCase{"ZTimesX", 2, "z*x", nullptr},
        NameCase{"LineThroughY", 1, "y=m*x+c", nullptr},
        NameCase{"EToTheX", 0, "e ^ x", nullptr},
        NameCase{"UnknownInsideAFunction", 2, "Sqr(z)", nullptr},
        NameCase{"UnknownFunction", 1, "Square(x)", nullptr},
        NameCase{"UnknownArray", 0, "p(1) * x", nullptr},
        NameCase{"UnknownAfterHeldNames", 2, "a * x + w", nullptr},
        NameCase{"RadiansMisspelt", 1, "Sin(x / rad)", nullptr},
        NameCase{"NumberBeforeALetter", 0, "2x", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The edit frame's keypad writes the editor's names; a name typed there that
// it does not hold is refused once moved to its line.
TEST_F(GraphNamesTest, KeypadNamesAreWorkedATypedUnknownRefused) {
    GraphEditor& w = open();
    w.Examples->click();  // "Edit"
    for (int key : {56, 53, 2, 47, 19}) w.keypad().Digits(key)->click();  // Edit 2., Clear, 2 * pi
    ASSERT_EQ(w.TextInputBox->text(), QStringLiteral("2 * pi"));
    w.MoveTo->click();
    w.ReFreshButton->click();
    EXPECT_EQ(messageCount(), 0u) << lastMessage().toStdString();
    EXPECT_EQ(w.Label4[1]->text(), shown(2 * PiConstant));
    expectSeries(w, 1, [](double) { return 2 * PiConstant; }, "2 * pi");

    w.Examples->click();
    for (int key : {57, 53, 16, 47}) w.keypad().Digits(key)->click();  // Edit 3., Clear, x *
    w.TextInputBox->insert(QStringLiteral("x2"));  // typed
    ASSERT_EQ(w.TextInputBox->text(), QStringLiteral("x * x2"));
    // Moving the line plots it, and "y =" plots it again: a message each time.
    const QString message = QStringLiteral("Expression evaluation error.: Please re-check your entry for Expression No. 3");
    w.MoveTo->click();
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_EQ(lastMessage(), message);
    w.ReFreshButton->click();
    ASSERT_EQ(messageCount(), 2u);
    EXPECT_EQ(lastMessage(), message);
    // The third box keeps the value of its default equation at x = 10.
    EXPECT_EQ(w.Label4[2]->text(), shown(-A * 10 * 10 + B * 10 + C));
    EXPECT_EQ(w.Label4[1]->text(), shown(2 * PiConstant));
    // The third line keeps the plot of its default equation, -a x^2 + b x + c.
    expectSeries(w, 2, [](double x) { return -A * x * x + B * x + C; }, "-a * x^2 + b * x + c");
}

}  // namespace graphnames_test
