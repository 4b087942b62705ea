// The positive feedback page's feedback figure beside its marker: however
// many figures the feedback carries, at every Scale Up step and on both
// screens, it reads apart from the feedback wave, the wires and the
// feedback network's name, on one row or two, and the rows together are the
// feedback rounded to their places.
#include "oscillatorsfixture.h"
#include "shownfigures.h"

#include "tests/common/exactfigures.h"
#include "tests/common/textgaps.h"
#include "tests/shell/zoomscreens.h"

#include <string>
#include <vector>

namespace feedbacklabel_test {

using namespace tavimo;
using exactfigures::Fraction;
using exactfigures::whole;

using LabelCase = oscillatorstest::FeedbackEntries;

// The rows of the marker's figure: the texts that start where the marker
// stands, in its gap or a row above it (picture units, before the page's
// offset and scale), read top to bottom.
std::vector<textgaps::PlacedText> labelRows(const platform::PictureBox& box) {
    constexpr double MarkerX = 110 + 60, Scale = 1.28;
    std::vector<std::pair<double, textgaps::PlacedText>> rows;
    const std::vector<textgaps::PlacedText> placed = textgaps::placedTexts(box);
    size_t k = 0;
    for (const platform::DrawItem& d : box.drawn()) {
        if (d.kind != platform::DrawItem::Kind::Text || d.text.trimmed().isEmpty()) continue;
        const bool inked = k < placed.size() && placed[k].text == d.text;
        const double y = d.p1.y() / Scale;
        if (inked && d.p1.x() >= MarkerX - 0.5 && d.p1.x() <= MarkerX + 10 && y > 200 && y < 240)
            rows.push_back({y, placed[k]});
        if (inked) ++k;
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<textgaps::PlacedText> out;
    for (const auto& r : rows) out.push_back(r.second);
    return out;
}

class FeedbackLabel : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(FeedbackLabel, ReadsApartAtEveryStepAndOnBothScreens) {
    const LabelCase& c = GetParam();
    const Fraction vin = exactfigures::typed(c.vin), av = exactfigures::typed(c.gain);
    const Fraction beta = exactfigures::typed(c.percent) / whole(100);
    const Fraction feedback = beta * vin * av / (whole(1) - av * beta);
    for (const shelltest::CheckedSize& size : shelltest::stepsAndScreens()) {
        SCOPED_TRACE(size.name);
        // The next window opens at this size; the main window stays.
        tavimo::FitTopicSizeToScreen(size.height);
        Oscillators& w = openSub(0);
        enter(w, QString::fromLatin1(c.vin), 0);
        enter(w, QString::fromLatin1(c.gain), 1);
        enter(w, QString::fromLatin1(c.percent), 2);
        const platform::PictureBox& box = *w.Picture1;
        const std::vector<textgaps::PlacedText> rows = labelRows(box);
        ASSERT_GE(rows.size(), 1u);
        ASSERT_LE(rows.size(), 2u);
        QString figure;
        for (const textgaps::PlacedText& r : rows) figure += r.text;
        EXPECT_TRUE(shownfigures::roundsExactly(figure, feedback)) << figure.toStdString();
        for (const textgaps::PlacedText& r : rows) {
            QString what;
            const double gap = textgaps::nearestStrokeGap(box, r.ink, &what);
            EXPECT_GT(gap, 0) << "'" << r.text.toStdString() << "' meets " << what.toStdString();
            for (const textgaps::PlacedText& other : textgaps::placedTexts(box)) {
                if (other.text == r.text && other.ink == r.ink) continue;
                const QRectF both = other.ink.intersected(r.ink);
                EXPECT_FALSE(both.width() > 0 && both.height() > 0)
                    << "'" << r.text.toStdString() << "' lies on '" << other.text.toStdString() << "'";
            }
        }
        w.unload();
        platform::flushDeletes();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Extremes, FeedbackLabel,
    ::testing::Values(LabelCase{"AsItOpens", "0.2", "5", "2.5"},
                      LabelCase{"LongestFeedbackFigure", "999.99999999999", "100000", "0.0009999999999"},
                      LabelCase{"LongInputLongPercent", "1.2345678901234", "4.9999999999999", "19.999999999999"},
                      LabelCase{"SmallestInputNearThePole", "0.0000000000001", "3.333333333333", "30"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace feedbacklabel_test
