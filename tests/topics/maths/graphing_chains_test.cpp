// Every chain of figures the graphing window writes, on its picture and its
// calculations, at seeded entries: each box takes one of its own kinds of
// value (0, a half, three places, a negative, its limit) as a student types
// them, and every "=" between figures holds exactly at the places shown, a
// figure after a figure is its rounding, and a result that ends stands whole
// after "=" (a rounded one after "≈"): the shared chain checker, worked in
// exact fractions.
#include "tests/common/chainchecker.h"
#include "tests/common/workedrows.h"
#include "tests/topics/maths/graphingfixture.h"

#include "platform/services.h"
#include "shell/toolbarcommand.h"

#include <random>
#include <string>
#include <vector>

namespace graphing_chains_test {

using namespace tavimo;

// The entries a box of a sub-topic takes, one list a box.
struct PageEntries {
    int subTopic;
    std::vector<std::vector<const char*>> boxes;
};

const std::vector<const char*> Decimals = {"0", "0.5", "-0.5", "1.006", "-2.345", "7.125", "-85"};
const std::vector<const char*> Range = {"0", "1", "5", "21", "100"};
const std::vector<const char*> Grid = {"0", "0.5", "-0.5", "1.006", "-2.345", "12", "-12"};

const PageEntries Pages[] = {
    {0, {{"0", "0.5", "-0.5", "1.006", "-2.345", "120", "-120"}}},
    {1, {{"0", "0.5", "-0.5", "1.006", "-2.345", "400", "-400"}}},
    {2, {Decimals, Range}},
    {3, {Decimals, Decimals, Range}},
    {4, {Decimals, Range}},
    {5, {Decimals, Decimals, Decimals, Range}},
    {6, {Decimals, Decimals, Range}},
    {7, {Grid, Grid}},
    {8, {Grid, Grid, Grid, Grid}},
    // Start time, end time (typed first, so that it may lie past the start in
    // force), start miles, end miles.
    {9, {{"900", "1015.5", "1300", "1330.25"}, {"1301", "1400", "1459.999", "1700"},
         {"0", "0.5", "123.456789", "125.006", "240"}, {"0", "0.166232275", "153.188781", "163", "239.999"}}},
};

class GraphingChains : public mathstest::GraphingTest, public ::testing::WithParamInterface<PageEntries> {};

TEST_P(GraphingChains, HoldAtSeededEntries) {
    const PageEntries& page = GetParam();
    chainchecker::Rules rules;
    rules.wholeWhereItEnds = true;
    Graphing& w = openSub(page.subTopic);
    int fractionsRead = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed * 131 + static_cast<std::uint32_t>(page.subTopic));
        std::vector<std::string> typed;
        for (const auto& box : page.boxes) {
            std::uniform_int_distribution<std::size_t> pick(0, box.size() - 1);
            typed.emplace_back(box[pick(random)]);
        }
        std::string where = "seed " + std::to_string(seed) + ":";
        for (const std::string& t : typed) where += " " + t;
        SCOPED_TRACE(where);
        // The journey's end time first: a start is refused past the end in force.
        std::vector<int> order(typed.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        if (page.subTopic == 9) std::swap(order[0], order[1]);
        for (const int i : order) enter(w, QString::fromStdString(typed[static_cast<std::size_t>(i)]), i);
        EXPECT_TRUE(chainchecker::chainsHold(*w.Picture1, rules)) << "picture";
        EXPECT_TRUE(chainchecker::chainsHold(*w.Calcbox, rules)) << "calculations";
        // The worked fractions, read as the division they write: the speed
        // (miles over hours) and the gradient (rise over run).
        const auto fractionLine = [](const workedrows::Row& row) {
            const QString top = row.numerator.section(u' ', 0, 0), bottom = row.denominator.section(u' ', 0, 0);
            const QString result = row.inline_.isEmpty() ? QString() : row.inline_.back().trimmed();
            return top + QStringLiteral(" / (") + bottom + QStringLiteral(") ") + result;
        };
        if (page.subTopic == 9 && !(w.PointX1 == w.PointX2)) {
            const QString line = fractionLine(workedrows::rowAt(*w.Calcbox, 25)).remove(QStringLiteral(" m.p.h."));
            EXPECT_TRUE(chainchecker::chainHolds(line, rules)) << "the speed";
            ++fractionsRead;
        }
        if (page.subTopic == 8) {
            const workedrows::Row row = workedrows::rowAt(*w.Calcbox, 115);
            if (!row.inline_.isEmpty()) {
                EXPECT_TRUE(chainchecker::chainHolds(fractionLine(row).replace(QStringLiteral("= +"), QStringLiteral("= ")), rules))
                    << "the gradient";
                ++fractionsRead;
            }
        }
    }
    if (page.subTopic >= 8) {
        EXPECT_GT(fractionsRead, 6) << "the worked fractions were read";
    }
}

INSTANTIATE_TEST_SUITE_P(Graphing, GraphingChains, ::testing::ValuesIn(Pages),
                         [](const ::testing::TestParamInfo<PageEntries>& info) {
                             return "SubTopic" + std::to_string(info.param.subTopic);
                         });

}  // namespace graphing_chains_test
