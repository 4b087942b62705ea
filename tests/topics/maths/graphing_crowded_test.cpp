// The gradient at a point with both value boxes filled, as a student fills
// them, with the largest or the most negative value each holds (the point in
// a corner of the grid), the line turned into each quarter: at every Scale Up
// step each text stays inside its surface and off every other text.
#include "tests/common/crowdedpages.h"
#include "tests/topics/maths/graphingfixture.h"

#include "platform/form.h"
#include "shell/updown.h"

#include <QToolButton>
#include <QStringList>

namespace graphing_crowded_test {

using namespace tavimo;
using crowdedpages::Extremes;

struct Crowd {
    Extremes state;
    int turns;  // presses of the 10-degree arrow up from the line's first angle
    float x, y;
};

std::string crowdName(const Crowd& c) { return std::string(c.state.name) + "Turned" + std::to_string(c.turns * 10); }

void PrintTo(const Crowd& c, std::ostream* os) { *os << crowdName(c); }

std::vector<Crowd> crowds() {
    const Crowd corners[] = {
        {{"Largest", "LL"}, 0, 12, 12},
        {{"MostNegative", "NN"}, 0, -12, -12},
        {{"NegativeX", "NL"}, 0, -12, 12},
        {{"NegativeY", "LN"}, 0, 12, -12},
    };
    std::vector<Crowd> all;
    // 56 degrees at first: the line rises, then falls, rises and falls again.
    for (const int turns : {0, 7, 18, 25})
        for (Crowd c : corners) {
            c.turns = turns;
            all.push_back(c);
        }
    return all;
}

class CrowdedGradient : public mathstest::GraphingTest, public ::testing::WithParamInterface<Crowd> {};

TEST_P(CrowdedGradient, EveryTextReadableAtEveryZoomStep) {
    const Crowd& crowd = GetParam();
    menu();  // the main window's start fits the topic size to its screen
    const QStringList findings = crowdedpages::findingsAtEveryZoomStep(
        [&]() -> TopicWindow* {
            Graphing& w = openSub(7);
            return &w;
        },
        crowd.state, [&](TopicWindow& page, const QString& where, QStringList&) {
            auto& w = static_cast<Graphing&>(page);
            EXPECT_EQ(w.PointX1, crowd.x) << where.toStdString();
            EXPECT_EQ(w.PointY1, crowd.y) << where.toStdString();
            for (int t = 0; t < crowd.turns; ++t) w.UpDown1[0]->up->click();
        });
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryBoxAtItsExtreme, CrowdedGradient, ::testing::ValuesIn(crowds()),
                         [](const ::testing::TestParamInfo<Crowd>& info) { return crowdName(info.param); });

// ---- The distance/time graph: distances too short for their dimension ---------------------

// Two points a mile or two apart: the distance's label does not fit between
// the dimension's arrows and stands beside it, clear of the distance
// scale's numbers, at every Scale Up step.
struct ShortDistance {
    const char* name;
    const char* entries[4];  // start time, end time, start miles, end miles (nullptr: as set)
};

void PrintTo(const ShortDistance& c, std::ostream* os) { *os << c.name; }

const ShortDistance ShortDistances[] = {
    {"EndMilesJustUnderTheStart", {nullptr, nullptr, nullptr, "123.456789"}},
    {"ATenthOfAMile", {nullptr, nullptr, nullptr, "125.1"}},
    {"AtTheFoot", {"900", "1000", "0", "5.123456789"}},
    {"AtTheTop", {"900", "1700", "240", "239.999999"}},
    {"BesideSixty", {"1000", "1200", "60", "61.23456789"}},
    {"NoDistance", {nullptr, nullptr, "120", "120"}},
};

class ShortDistances_ : public mathstest::GraphingTest, public ::testing::WithParamInterface<ShortDistance> {};

TEST_P(ShortDistances_, TheDistanceStandsClearOfTheScale) {
    const ShortDistance& c = GetParam();
    menu();
    const QStringList findings = crowdedpages::findingsAtEveryZoomStep(
        [&]() -> TopicWindow* { return &openSub(9); }, {"AsTyped", "...."},
        [&](TopicWindow& page, const QString&, QStringList&) {
            auto& w = static_cast<Graphing&>(page);
            // The end time first, where it moves on past the one in force.
            if (c.entries[1]) enter(w, QString::fromLatin1(c.entries[1]), 1);
            for (const int i : {0, 2, 3})
                if (c.entries[i]) enter(w, QString::fromLatin1(c.entries[i]), i);
        });
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Graphing, ShortDistances_, ::testing::ValuesIn(ShortDistances),
                         [](const ::testing::TestParamInfo<ShortDistance>& info) { return std::string(info.param.name); });

}  // namespace graphing_crowded_test
