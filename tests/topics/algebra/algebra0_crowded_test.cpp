// The algebra pages with every value box filled at once, as a student fills
// them, with the largest or the most negative value each box holds: at every
// Scale Up step each text stays inside the picture and off every other text,
// and the label on each weight of the balance stays on its weight.
#include "tests/common/crowdedpages.h"
#include "tests/topics/algebra/algebrafixture.h"

#include "library/shared.h"
#include "platform/form.h"

#include <QStringList>
#include <cstring>

namespace algebra0_crowded_test {

using namespace tavimo;
using crowdedpages::Extremes;

struct Crowd {
    int subTopic;
    Extremes state;
    double largest;  // the largest magnitude a box of the page holds
};

std::string crowdName(const Crowd& c) { return "SubTopic" + std::to_string(c.subTopic) + c.state.name; }

void PrintTo(const Crowd& c, std::ostream* os) { *os << crowdName(c); }

const Crowd Crowds[] = {
    {0, {"Largest", ""}, 100000},
    {1, {"Largest", ""}, 99999},
    {1, {"MostNegative", "NNNNNNNN"}, 99999},
    {1, {"FirstExpressionNegative", "NNNNLLLL"}, 99999},
    {1, {"SecondExpressionNegative", "LLLLNNNN"}, 99999},
    {1, {"NumeratorsNegative", "NNNLNNNL"}, 99999},
    {1, {"AlternateNegative", "NLNLNLNL"}, 99999},
    {2, {"Largest", ""}, 999},
    {2, {"MostNegative", "NN"}, 999},
    {4, {"Largest", ""}, 9999},
    {4, {"MostNegative", "NN"}, 9999},
    {4, {"FirstNegative", "NL"}, 9999},
    {4, {"SecondNegative", "LN"}, 9999},
    {5, {"Largest", ""}, 99999},
    {5, {"MostNegative", "NN"}, 99999},
    {5, {"FirstNegative", "NL"}, 99999},
    {5, {"SecondNegative", "LN"}, 99999},
    {7, {"Largest", ""}, 99},
    {7, {"MostNegative", "NNNNNN"}, 99},
    {7, {"FirstThreeNegative", "NNNLLL"}, 99},
    {7, {"LastThreeNegative", "LLLNNN"}, 99},
    {7, {"AlternateNegative", "NLNLNL"}, 99},
    {7, {"SecondAndThirdNegative", "LNNLLL"}, 99},
    {7, {"OneSignInTheBrackets", "NNLLNN"}, 99},
};

// The values the boxes of a page hold.
std::vector<double> heldValues(const Algebra0& w, int subTopic) {
    switch (subTopic) {
    case 0: return {w.RectangleWidth, w.RectangleHeight};
    case 2: return {w.VariableA, w.VariableB};
    case 4:
    case 5: return {w.ValueN[0], w.ValueN[1]};
    case 7: return {w.ValueN.begin(), w.ValueN.begin() + 6};
    default: return {w.ValueN.begin(), w.ValueN.end()};
    }
}

// The white labels of the balance's weights that stand past the grey of
// their weight. A weight is a grey box that widens downwards: its sides are
// the grey lines drawn out from its top corners.
QStringList labelsOffTheirWeights(const platform::PictureBox& box, const QString& where) {
    const platform::OleColor grey = platform::qbColor(8);
    const platform::OleColor white = platform::qbColor(15);
    std::vector<QRectF> weights;
    std::vector<std::pair<QPointF, QPointF>> sides;  // pixels
    for (const platform::DrawItem& d : box.drawn()) {
        const QPointF a = crowdedpages::toPixels(box, d.p1), b = crowdedpages::toPixels(box, d.p2);
        if (d.kind == platform::DrawItem::Kind::FilledBox && d.fillColour == grey) weights.push_back(QRectF(a, b).normalized());
        if (d.kind == platform::DrawItem::Kind::Line && d.colour == grey && b.y() != a.y()) sides.emplace_back(a, b);
    }
    // The grey's edge on one side of a weight at pixel row y.
    const auto edge = [&](const QRectF& w, double y, bool left) {
        double x = left ? w.left() : w.right();
        for (const auto& [a, b] : sides) {
            const QPointF corner = left ? w.topLeft() : w.topRight();
            if (std::abs(a.x() - corner.x()) > 1 || std::abs(a.y() - corner.y()) > 1) continue;
            if (y < std::min(a.y(), b.y()) || y > std::max(a.y(), b.y())) continue;
            const double at = a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
            x = left ? std::min(x, at) : std::max(x, at);
        }
        return x;
    };
    QStringList findings;
    for (const crowdedpages::ShownText& t : crowdedpages::shownTexts(box)) {
        const platform::DrawItem* item = testing_support::findText(box, t.text);
        if (!item || item->colour != white) continue;
        const auto on = std::find_if(weights.begin(), weights.end(), [&](const QRectF& w) { return w.contains(t.ink.center()); });
        if (on == weights.end()) {
            findings << QStringLiteral("%1: \"%2\" stands on no weight").arg(where, t.text);
            continue;
        }
        // The weight is narrowest at the top of the label.
        if (t.ink.left() < edge(*on, t.ink.top(), true) - crowdedpages::Slack ||
            t.ink.right() > edge(*on, t.ink.top(), false) + crowdedpages::Slack)
            findings << QStringLiteral("%1: \"%2\" at %3 is wider than its weight")
                            .arg(where, t.text, crowdedpages::boxText(t.ink));
    }
    return findings;
}

class CrowdedAlgebra : public algebratest::AlgebraTest, public ::testing::WithParamInterface<Crowd> {};

TEST_P(CrowdedAlgebra, EveryTextReadableAtEveryZoomStep) {
    const Crowd& crowd = GetParam();
    shelltest::startedMainWindow(m_main);  // its start fits the topic size to its screen
    const QStringList findings = crowdedpages::findingsAtEveryZoomStep(
        [&] { return &openSub(crowd.subTopic); }, crowd.state,
        [&](TopicWindow& page, const QString& where, QStringList& found) {
            auto& w = static_cast<Algebra0&>(page);
            const std::vector<double> held = heldValues(w, crowd.subTopic);
            for (size_t i = 0; i < held.size(); ++i) {
                const bool negative = i < std::strlen(crowd.state.boxes) && crowd.state.boxes[i] == 'N';
                EXPECT_EQ(held[i], negative ? -crowd.largest : crowd.largest) << "box " << i << ", " << where.toStdString();
            }
            if (crowd.subTopic == 1) found << labelsOffTheirWeights(*w.Picture1, where);
        });
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryBoxAtItsExtreme, CrowdedAlgebra, ::testing::ValuesIn(Crowds),
                         [](const ::testing::TestParamInfo<Crowd>& info) { return crowdName(info.param); });

}  // namespace algebra0_crowded_test
