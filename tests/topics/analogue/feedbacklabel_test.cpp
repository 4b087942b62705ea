// The positive feedback page's feedback figure beside its marker: however
// many figures the feedback carries, at every Scale Up step and on both
// screens, it reads apart from the feedback wave, the wires and the
// feedback network's name, on one row or two, and the rows together are the
// feedback rounded to their places. And every text of the page, the gain
// line, the effective input and new output figures and the "Drawn" notes
// too, reads apart from the others inside the picture at those entries.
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

// The mark that ends the first row of a broken figure.
const QChar Continued(0x2026);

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

// The page opened at the next size with the entry's three values typed.
class FeedbackPageTest : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<LabelCase> {
protected:
    Oscillators& openAt(const shelltest::CheckedSize& size) {
        const LabelCase& c = GetParam();
        // The next window opens at this size; the main window stays.
        tavimo::FitTopicSizeToScreen(size.height);
        Oscillators& w = openSub(0);
        enter(w, QString::fromLatin1(c.vin), 0);
        enter(w, QString::fromLatin1(c.gain), 1);
        enter(w, QString::fromLatin1(c.percent), 2);
        return w;
    }
};

// Each box at its extremes, and the closest pole the boxes allow.
const LabelCase Entries[] = {{"AsItOpens", "0.2", "5", "2.5"},
                             {"LongestFeedbackFigure", "999.99999999999", "100000", "0.0009999999999"},
                             {"LongInputLongPercent", "1.2345678901234", "4.9999999999999", "19.999999999999"},
                             {"SmallestInputNearThePole", "0.0000000000001", "3.333333333333", "30"},
                             {"ClosestPole", "999.99999999999", "1.0000000000001", "99.99999999999"},
                             // A feedback of 18993352.059609907kV and a new
                             // output past the picture's edge at one row.
                             {"LongFeedbackAndOutput", "123.456789", "39.9999999", "2.49999999"}};

using FeedbackLabel = FeedbackPageTest;

TEST_P(FeedbackLabel, ReadsApartAtEveryStepAndOnBothScreens) {
    const LabelCase& c = GetParam();
    const Fraction vin = exactfigures::typed(c.vin), av = exactfigures::typed(c.gain);
    const Fraction beta = exactfigures::typed(c.percent) / whole(100);
    const Fraction feedback = beta * vin * av / (whole(1) - av * beta);
    for (const shelltest::CheckedSize& size : shelltest::stepsAndScreens()) {
        SCOPED_TRACE(size.name);
        Oscillators& w = openAt(size);
        const platform::PictureBox& box = *w.Picture1;
        const std::vector<textgaps::PlacedText> rows = labelRows(box);
        ASSERT_GE(rows.size(), 1u);
        ASSERT_LE(rows.size(), 3u);
        // Rows are marked as one figure broken: each but the last ends with
        // the continuation mark.
        QString figure;
        for (const textgaps::PlacedText& r : rows) figure += r.text;
        for (size_t k = 0; k + 1 < rows.size(); ++k)
            EXPECT_TRUE(rows[k].text.endsWith(Continued)) << rows[k].text.toStdString() << " / " << rows[k + 1].text.toStdString();
        figure.remove(Continued);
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

INSTANTIATE_TEST_SUITE_P(Extremes, FeedbackLabel, ::testing::ValuesIn(Entries),
                         [](const auto& info) { return std::string(info.param.name); });

// Every text of the page, at the same entries and at the closest pole the
// boxes allow, stays inside the picture, off every other text and clear of
// every line, at every Scale Up step and on both screens.
using FeedbackPage = FeedbackPageTest;

TEST_P(FeedbackPage, EveryTextReadsApartInsideThePicture) {
    for (const shelltest::CheckedSize& size : shelltest::stepsAndScreens()) {
        SCOPED_TRACE(size.name);
        Oscillators& w = openAt(size);
        const platform::PictureBox& box = *w.Picture1;
        const QRectF picture(0, 0, box.width(), box.height());
        const std::vector<textgaps::PlacedText> placed = textgaps::placedTexts(box);
        for (size_t k = 0; k < placed.size(); ++k) {
            const textgaps::PlacedText& t = placed[k];
            EXPECT_TRUE(picture.contains(t.ink)) << "'" << t.text.toStdString() << "' leaves the picture";
            QString what;
            EXPECT_GT(textgaps::nearestStrokeGap(box, t.ink, &what), 0)
                << "'" << t.text.toStdString() << "' meets " << what.toStdString();
            for (size_t j = k + 1; j < placed.size(); ++j) {
                const QRectF both = placed[j].ink.intersected(t.ink);
                EXPECT_FALSE(both.width() > 0 && both.height() > 0)
                    << "'" << t.text.toStdString() << "' lies on '" << placed[j].text.toStdString() << "'";
            }
        }
        w.unload();
        platform::flushDeletes();
    }
}

INSTANTIATE_TEST_SUITE_P(Extremes, FeedbackPage, ::testing::ValuesIn(Entries),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace feedbacklabel_test
