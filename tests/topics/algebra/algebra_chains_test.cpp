// Every chain of figures the algebra window writes, at seeded entries: each
// box takes one of its own kinds of value (0, a half, three places, a
// negative, the largest the keypad takes) as a student types them, and
// every "=" between figures holds exactly at the places shown, a figure
// after a figure is its rounding, and a result that ends stands whole after
// "=" (a rounded one after "≈"): the shared chain checker, worked in exact
// fractions. (The order of operations and like terms write their steps as
// expressions, each worked against the expression's value in
// algebra0_shown_test.)
#include "tests/common/chainchecker.h"
#include "tests/topics/algebra/algebrafixture.h"

#include "shell/toolbarcommand.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace algebra_chains_test {

using namespace tavimo;
using algebratest::AlgebraTest;

// The rows of a surface the checker reads that hold a figure: a sweep that
// reads none checks nothing.
int rowsWithFigures(const platform::PictureBox& box) {
    int n = 0;
    for (const QString& row : chainchecker::rowsOf(box))
        n += std::any_of(row.begin(), row.end(), [](QChar c) { return c.isDigit(); });
    return n;
}

struct PageEntries {
    int subTopic;
    int boxes;
    std::vector<const char*> entries;  // each box takes one of these
};

const PageEntries Pages[] = {
    {0, 2, {"0.5", "1.006", "75", "100", "123.456", "99999.99999999"}},
    {1, 8, {"0", "0.5", "-0.5", "1.006", "-2.345", "3", "7", "11.667", "-99999"}},
    {2, 2, {"0", "0.5", "-0.5", "1.006", "-2.345", "1.3", "16", "-998.9999999999"}},
    {4, 2, {"0", "0.5", "-0.5", "1.006", "-2.345", "10", "-9999"}},
    {5, 2, {"0", "0.5", "-0.5", "1.006", "-2.345", "3", "30", "-99998.99999999"}},
    {7, 6, {"0", "1", "-1", "3", "7", "16", "23", "-99"}},
};

class AlgebraChains : public AlgebraTest, public ::testing::WithParamInterface<PageEntries> {};

TEST_P(AlgebraChains, HoldAtSeededEntries) {
    const PageEntries& page = GetParam();
    chainchecker::Rules rules;
    rules.wholeWhereItEnds = true;
    Algebra0& w = openSub(page.subTopic);
    if (page.subTopic == 2) {
        while (w.ExampleIndex < 11) w.Trigger(0).click();
        RunToolbarCommand(ToolCalculations);
    }
    std::uniform_int_distribution<std::size_t> pick(0, page.entries.size() - 1);
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed * 133 + static_cast<std::uint32_t>(page.subTopic));
        std::string where = "seed " + std::to_string(seed) + ":";
        for (int i = 0; i < page.boxes; ++i) {
            const char* typed = page.entries[pick(random)];
            where += std::string(" ") + typed;
            enter(w, QString::fromLatin1(typed), i);
        }
        SCOPED_TRACE(where);
        EXPECT_TRUE(chainchecker::chainsHold(*w.Picture1, rules));
        EXPECT_GT(rowsWithFigures(*w.Picture1), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Algebra, AlgebraChains, ::testing::ValuesIn(Pages),
                         [](const ::testing::TestParamInfo<PageEntries>& info) {
                             return "SubTopic" + std::to_string(info.param.subTopic);
                         });

}  // namespace algebra_chains_test
