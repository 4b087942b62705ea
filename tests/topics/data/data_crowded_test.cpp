// The bucket search and the merging page with every value box filled at
// once, as a student fills them, with the largest or the most negative value
// each box holds: at every Scale Up step each text stays inside its surface
// and off every other text, and the values read as typed.
#include "tests/common/crowdedpages.h"
#include "tests/topics/data/datafilesfixture.h"

#include "platform/form.h"
#include "topics/data/datastructures.h"

#include <QStringList>

namespace data_crowded_test {

using namespace tavimo;
using crowdedpages::Extremes;

struct Crowd {
    int position;
    Extremes state;
    std::vector<QString> labels;  // what the value boxes then show, from the first
};

std::string crowdName(const Crowd& c) { return "Position" + std::to_string(c.position) + c.state.name; }

void PrintTo(const Crowd& c, std::ostream* os) { *os << crowdName(c); }

const Crowd Crowds[] = {
    // The first key of a bucket is held to the record searched for.
    {31, {"Largest", ""}, {"20000", "20000", "20000", "20000"}},
    {31, {"LargestWithTheFirstKeyLeft", "LLL."}, {"20000", "20000", "20000", "100"}},
    {31, {"LargestBucketAndRecords", ".LL."}, {"1234", "20000", "20000", "100"}},
    {31, {"MostNegative", "NNN."}, {"20000", "20000", "20000", "100"}},
    {19, {"Largest", ""}, {"12", "12"}},
    {19, {"MostNegative", "NN"}, {"12", "12"}},
    {19, {"LargestFirstFile", "L."}, {"12", "6"}},
    {19, {"LargestSecondFile", ".L"}, {"6", "12"}},
};

class CrowdedData : public datafilestest::DataFilesTest, public ::testing::WithParamInterface<Crowd> {};

TEST_P(CrowdedData, EveryTextReadableAtEveryZoomStep) {
    const Crowd& crowd = GetParam();
    const QStringList findings = crowdedpages::findingsAtEveryZoomStep(
        [&] { return open(crowd.position); }, crowd.state, [&](TopicWindow& w, const QString& where, QStringList&) {
            for (size_t i = 0; i < crowd.labels.size(); ++i)
                EXPECT_EQ(w.InputLabel(static_cast<int>(i)).text(), crowd.labels[i]) << "box " << i << ", " << where.toStdString();
        });
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryBoxAtItsExtreme, CrowdedData, ::testing::ValuesIn(Crowds),
                         [](const ::testing::TestParamInfo<Crowd>& info) { return crowdName(info.param); });

}  // namespace data_crowded_test
