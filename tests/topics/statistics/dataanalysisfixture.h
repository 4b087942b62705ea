#pragma once
// Drives the pages of the data analysis window as a student does, with the
// clock held on one time and the random service seeded, so that every
// drawing repeats; a test may also fix the page's draws one by one.
#include "tests/topics/numbers/numbersfixture.h"

#include "platform/services.h"
#include "tests/common/printqstring.h"
#include "topics/statistics/dataanalysis.h"

#include <memory>
#include <ostream>
#include <vector>

namespace statisticstest {

class DataAnalysisPages : public numberstest::NumbersTest {
protected:
    void SetUp() override {
        NumbersTest::SetUp();
        platform::setClockHandler([] { return QDateTime(QDate(2026, 3, 1), QTime(11, 0, 0)); });
        platform::Randomize(20260301u);
    }

    tavimo::DataAnalysis& openSub(int subTopic) {
        auto* w = qobject_cast<tavimo::DataAnalysis*>(open(100 + subTopic));
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // The page's draws follow `draws` in turn, over and over.
    static void script(tavimo::DataAnalysis& w, std::vector<float> draws) {
        auto next = std::make_shared<std::size_t>(0);
        w.RandomNumber = [draws, next] { return draws[(*next)++ % draws.size()]; };
    }
};

}  // namespace statisticstest
