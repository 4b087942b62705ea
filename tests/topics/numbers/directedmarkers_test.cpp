// The directed numbers page: the markers of x and y over the number line,
// each a label with a line down to the value. Where the two values lie close
// together one marker's line runs past the other's label; it passes behind
// it, never through it, at every Scale Up step.
#include "numbersystemsfixture.h"

#include "tests/common/crowdedpages.h"
#include "tests/common/linesclear.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using namespace tavimo;

namespace directedmarkers_test {

struct Values {
    const char* name;
    const char* x;
    const char* y;
};

const Values Cases[] = {
    {"PagesOwnValues", "", ""},  // x = 63.2, y = 51.723
    {"Equal", "40", "40"},
    {"YJustRightOfX", "10", "12.5"},
    {"XJustRightOfY", "12.5", "10"},
    {"NegativeAndClose", "-50", "-47.25"},
    {"AtTheTop", "100", "99.999"},
};

struct Case {
    Values values;
    int step;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.values.name << " at step " << c.step; }

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const Values& v : Cases)
        for (int step = 0; step <= crowdedpages::LargestZoomStep; ++step) all.push_back({v, step});
    return all;
}

class DirectedMarkers : public numberstest::NumberSystemsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(DirectedMarkers, NoLineRunsThroughALabelOfTheMarkers) {
    const Case& c = GetParam();
    crowdedpages::openAtZoomStep(c.step);
    NumberSystems& w = openSub(9);
    if (*c.values.x) enter(w, QString::fromLatin1(c.values.x), 0);
    if (*c.values.y) enter(w, QString::fromLatin1(c.values.y), 1);
    const QString where = QStringLiteral("step %1").arg(c.step);
    const auto isLabel = [](const linesclear::InkBox& t) {
        return t.text.startsWith(QStringLiteral("x = ")) || t.text.startsWith(QStringLiteral("y = "));
    };
    const std::vector<linesclear::InkBox> inks = linesclear::inkOfTexts(*w.Picture1);
    EXPECT_EQ(std::count_if(inks.begin(), inks.end(), isLabel), 4) << "the values at the top right and the two markers";
    QStringList findings = linesclear::linesOnTexts(*w.Picture1, where, isLabel);
    findings << crowdedpages::unreadableTexts(w, where);
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(CloseValues, DirectedMarkers, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.values.name) + "Step" + std::to_string(info.param.step);
                         });

}  // namespace directedmarkers_test
