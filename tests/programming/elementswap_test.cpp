// Array elements given to a SUB of a BASIC window program are the elements
// themselves: a SWAP SUB exchanges two elements, and a textbook exchange
// sort through it sorts whatever the student types. An element in brackets
// stays as it was.
#include "tests/common/seedrange.h"
#include "tests/programming/programmingtest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace elementswap_test {

using programmingtest::Outcome;
using programmingtest::programLines;
using programmingtest::runPane;

struct ElementSwap : programmingtest::RunWindow {};

const QStringList SwapSub = {"SUB SWAP(A, B)", "T = A", "A = B", "B = T", "END SUB"};

TEST_F(ElementSwap, ExchangesTwoElements) {
    const Outcome o = run(programLines(QStringList{"START", "DIM V(2)", "V(1) = 5", "V(2) = 3", "SWAP V(1), V(2)",
                                                   "PRINT V(1) & \" \" & V(2)", "FINISH"} +
                                       SwapSub));
    EXPECT_EQ(o.pane, runPane({"3 5"}));
    EXPECT_TRUE(o.messages.isEmpty()) << o.messages.join(u'|').toStdString();
}

struct ArgumentCase {
    const char* name;
    const char* call;
    const char* shown;  // V(1), V(2), X afterwards
};

// V(1) = 5, V(2) = 3 and X = 8 before the call. The parameters of SWAP and
// of the functions TAKE and BUMP receive the caller's variables, except
// where an argument is in brackets or an expression; those of KEEP are
// ByVal.
const ArgumentCase ArgumentCases[] = {
    {"StatementCall", "SWAP V(1), V(2)", "3 5 8"},
    {"CallStatement", "CALL SWAP(V(1), V(2))", "3 5 8"},
    {"FirstInBrackets", "SWAP (V(1)), V(2)", "5 5 8"},
    {"SecondInBrackets", "SWAP V(1), (V(2))", "3 3 8"},
    {"ExpressionArgument", "SWAP V(1) + 0, V(2)", "5 5 8"},
    {"ElementAndVariable", "SWAP V(2), X", "5 8 3"},
    {"IndexFromAVariable", "I = 2: SWAP V(I - 1), V(I)", "3 5 8"},
    {"FunctionInAnExpression", "Y = TAKE(V(1)) + 1", "0 3 8"},
    {"FunctionGivenABracketedElement", "Y = TAKE((V(1)))", "5 3 8"},
    {"ByValParameters", "KEEP V(1), V(2)", "5 3 8"},
    {"ResultStoredInTheElementGiven", "V(1) = BUMP(V(1))", "30 3 8"},
    {"OneElementTwice", "SWAP V(1), V(1)", "5 3 8"},
    {"IndexesFromFunctionCalls", "SWAP V(TAKE(1)), V(TAKE(2))", "3 5 8"},
};

TEST_F(ElementSwap, ArgumentsLeaveTheCallersVariablesAsTheLanguageSays) {
    for (const ArgumentCase& c : ArgumentCases) {
        SCOPED_TRACE(c.name);
        const Outcome o = run(programLines(
            QStringList{"START", "DIM V(2)", "V(1) = 5", "V(2) = 3", "X = 8", QString::fromLatin1(c.call),
                        "PRINT V(1) & \" \" & V(2) & \" \" & X", "FINISH"} +
            SwapSub +
            QStringList{"FUNCTION TAKE(N)", "TAKE = N", "N = 0", "END FUNCTION", "SUB KEEP(ByVal A, ByVal B)", "A = B",
                        "B = 0", "END SUB", "FUNCTION BUMP(N)", "N = N + 10", "BUMP = N * 2", "END FUNCTION"}));
        EXPECT_EQ(o.pane, runPane({QString::fromLatin1(c.shown)}));
        EXPECT_TRUE(o.messages.isEmpty()) << o.messages.join(u'|').toStdString();
    }
}

// A SUB that asks for its parameter fills the element it is given; words
// exchange as numbers do.
TEST_F(ElementSwap, ASubAsksIntoTheElementItIsGiven) {
    const Outcome o = run(programLines({"START", "DIM V(3)", "FOR I = 1 TO 3", "ASK V(I)", "NEXT",
                                        "PRINT V(1) + V(2) + V(3)", "FINISH", "SUB ASK(A)", "INPUT Mark, A",
                                        "END SUB"}),
                          {"4", "6", "8"});
    EXPECT_EQ(o.pane, runPane({"18"}));
    EXPECT_EQ(o.prompts, (QStringList{"Mark", "Mark", "Mark"}));
    EXPECT_TRUE(o.messages.isEmpty()) << o.messages.join(u'|').toStdString();
}

TEST_F(ElementSwap, ExchangesTwoWords) {
    const Outcome o = run(programLines(QStringList{"START", "DIM N(2)", "INPUT Fruit, N(1)", "INPUT Fruit, N(2)",
                                                   "IF N(1) > N(2) THEN SWAP N(1), N(2)",
                                                   "PRINT N(1) & \" \" & N(2)", "FINISH"} +
                                       SwapSub),
                          {"pear", "apple"});
    EXPECT_EQ(o.pane, runPane({"apple pear"}));
    EXPECT_TRUE(o.messages.isEmpty()) << o.messages.join(u'|').toStdString();
}

// Textbook sorts: the values are typed in, sorted through SWAP, then
// printed in turn.
struct SortProgram {
    const char* name;
    QStringList rows;
};

void PrintTo(const SortProgram& p, std::ostream* os) { *os << p.name; }

const QStringList TypedValues = {"START", "INPUT How many values, N", "DIM V(20)", "FOR I = 1 TO N",
                                 "INPUT Value, V(I)", "NEXT"};
const QStringList PrintedValues = {"FOR I = 1 TO N", "PRINT V(I)", "NEXT", "FINISH"};

const SortProgram SortPrograms[] = {
    // Compared pair by pair and exchanged.
    {"ExchangeSort", TypedValues +
                         QStringList{"FOR I = 1 TO N - 1", "FOR J = I + 1 TO N", "IF V(J) < V(I) THEN SWAP V(I), V(J)",
                                     "NEXT", "NEXT"} +
                         PrintedValues + SwapSub},
    // A recursive quicksort given the whole array, exchanging its elements.
    {"QuickSort", TypedValues + QStringList{"QSORT V, 1, N"} + PrintedValues +
                      QStringList{"SUB QSORT(A, LO, HI)", "IF LO >= HI THEN EXIT SUB", "P = A(HI)", "I = LO - 1",
                                  "FOR J = LO TO HI - 1", "IF A(J) <= P THEN", "I = I + 1", "SWAP A(I), A(J)",
                                  "END IF", "NEXT", "SWAP A(I + 1), A(HI)", "QSORT A, LO, I", "QSORT A, I + 2, HI",
                                  "END SUB"} +
                      SwapSub},
};

struct Sorts : programmingtest::RunWindow, ::testing::WithParamInterface<SortProgram> {};

TEST_P(Sorts, SortWhatIsTyped) {
    const seedrange::Range seeds = seedrange::fromEnvironment("ELEMENTSWAP_SEEDS", {1, 40});
    for (unsigned seed = seeds.first; seed < seeds.first + seeds.count; ++seed) {
        std::mt19937 random(seed);
        const int n = std::uniform_int_distribution<int>(1, 20)(random);
        std::vector<int> values(static_cast<std::size_t>(n));
        // Few distinct values at some seeds, so that equal ones meet.
        const int spread = seed % 3 == 0 ? 3 : 1000;
        for (int& v : values) v = std::uniform_int_distribution<int>(-spread, spread)(random);
        QStringList typed{QString::number(n)};
        for (int v : values) typed << QString::number(v);
        std::vector<int> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        QStringList shown;
        for (int v : sorted) shown << QString::number(v);
        const Outcome o = run(programLines(GetParam().rows), typed);
        EXPECT_EQ(o.pane, runPane(shown)) << "seed " << seed << ": " << typed.join(u' ').toStdString();
        EXPECT_TRUE(o.messages.isEmpty()) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(ElementSwap, Sorts, ::testing::ValuesIn(SortPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace elementswap_test
