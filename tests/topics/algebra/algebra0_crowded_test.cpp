// The algebra pages with every value box filled at once, as a student fills
// them, with the largest or the most negative value each box holds: at every
// Scale Up step each text stays inside the picture and off every other text,
// and the label on each weight of the balance stays on its weight.
#include "tests/common/crowdedpages.h"
#include "tests/topics/algebra/algebrafixture.h"
#include "tests/topics/algebra/exactdecimal.h"

#include "library/shared.h"
#include "platform/form.h"
#include "platform/classic.h"
#include "shell/toolbarcommand.h"

#include <QStringList>
#include <algorithm>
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
    // A weight is grey rows, one under the other, each running from the
    // weight's left side to its right side.
    struct Weight {
        QRectF bounds;
        std::vector<QLineF> rows;  // pixels
    };
    std::vector<Weight> weights;
    for (const platform::DrawItem& d : box.drawn()) {
        if (d.kind != platform::DrawItem::Kind::Line || d.colour != grey || d.p1.y() != d.p2.y()) continue;
        const QLineF row(crowdedpages::toPixels(box, d.p1), crowdedpages::toPixels(box, d.p2));
        const double centre = (row.x1() + row.x2()) / 2;
        auto it = std::find_if(weights.begin(), weights.end(),
                               [&](const Weight& w) { return std::abs(w.bounds.center().x() - centre) < 2; });
        const QRectF r = QRectF(row.p1(), row.p2()).normalized().adjusted(0, -0.5, 0, 0.5);
        if (it == weights.end()) weights.push_back({r, {row}});
        else {
            it->bounds = it->bounds.united(r);
            it->rows.push_back(row);
        }
    }
    // The grey's edge on one side of a weight at pixel row y: the nearest row's end.
    const auto edge = [&](const Weight& w, double y, bool left) {
        const QLineF* nearest = &w.rows.front();
        for (const QLineF& r : w.rows)
            if (std::abs(r.y1() - y) < std::abs(nearest->y1() - y)) nearest = &r;
        return left ? std::min(nearest->x1(), nearest->x2()) : std::max(nearest->x1(), nearest->x2());
    };
    QStringList findings;
    // Every white label of the record: one much wider than its weight stands
    // mostly on the white picture, where a reader of the shown texts would
    // take it for white drawn over white and pass it by.
    for (const platform::DrawItem& d : box.drawn()) {
        if (d.kind != platform::DrawItem::Kind::Text || d.colour != white || d.text.trimmed().isEmpty()) continue;
        const auto font = platform::surfaceFont(d.fontName, d.fontSize, d.bold, d.italic, d.underline);
        const QPointF at = crowdedpages::toPixels(box, d.p1);
        const QRectF ink = font->metrics().tightBoundingRect(d.text).translated(at.x(), at.y() + font->metrics().ascent());
        const auto on = std::find_if(weights.begin(), weights.end(), [&](const Weight& w) { return w.bounds.contains(ink.center()); });
        if (on == weights.end()) {
            findings << QStringLiteral("%1: \"%2\" stands on no weight").arg(where, d.text);
            continue;
        }
        // The weight is narrowest at the top of the label.
        if (ink.left() < edge(*on, ink.top(), true) - crowdedpages::Slack ||
            ink.right() > edge(*on, ink.top(), false) + crowdedpages::Slack)
            findings << QStringLiteral("%1: \"%2\" at %3 is wider than its weight")
                            .arg(where, d.text, crowdedpages::boxText(ink));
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

// ---- Results of many digits on the balance's weights ------------------------

using namespace exactdecimal;

// N1 × (N2 + N3) of the first four values, worked here.
Dec numeratorOf(const char* const n[4]) { return dec(n[0]) * (dec(n[1]) + dec(n[2])); }

// Values for N1 to N8, typed on the keypad.
struct Heavy {
    const char* name;
    const char* n[8];
};

const Heavy HeavyCases[] = {
    {"MostNegativeOverTinyN4", {"-99999", "-99999", "-99999", "0.00000001", "99999", "99999", "99999", "0.0000000000001"}},
    {"NegativeOverSmallestN4", {"99999", "-99999", "-99999", "0.0000000000001", "-99999", "99999", "99999", "0.00000001"}},
    {"KeypadDecimalsOverSmallestN4",
     {"-99998.99999999", "99998.99999999", "99998.99999999", "0.0000000000001", "99998.99999999", "-99998.99999999",
      "-99998.99999999", "0.0000000000001"}},
    {"ThirdsOfTheSmallestN4", {"99999", "99999", "99999", "0.0000000000003", "-99999", "99999", "99999", "0.0000000000007"}},
    {"SeventhsOfTheLargest", {"99999", "99999", "99999", "7", "-99999", "99999", "99999", "7"}},
    {"RepeatingOverTinyN4", {"12345.6789", "0.1", "0.2", "0.0000003", "-1", "98765.4321", "0", "0.00003"}},
    {"TinyOverHugeN4",
     {"0.0000000000001", "0.0000000000001", "0", "99999", "-0.000000000001", "0.0000000000001", "0.0000000000002",
      "99998.99999999"}},
    {"HugeOverHugeN4", {"-99999", "-99999", "-99999", "99999", "99999", "99999", "-99999", "-99999"}},
    {"LargestOverOne", {"99999", "99999", "99999", "1", "-99999", "99999", "99999", "1"}},
};

class HeavyWeights : public algebratest::AlgebraTest, public ::testing::WithParamInterface<Heavy> {};

TEST_P(HeavyWeights, EachLabelFitsItsWeightAndShowsTheTrueResultRounded) {
    const Heavy& c = GetParam();
    shelltest::startedMainWindow(m_main);
    // Each weight's result, worked here: (left, right).
    const Dec results[2][2] = {{numeratorOf(c.n), dec(c.n[3])}, {numeratorOf(c.n + 4), dec(c.n[7])}};
    const QStringList findings = crowdedpages::findingsAtEveryZoomStep(
        [&] { return &openSub(1); }, {"AsTyped", "........"},
        [&](TopicWindow& page, const QString& where, QStringList& found) {
            auto& w = static_cast<Algebra0&>(page);
            for (int i = 0; i < 8; ++i) {
                enter(w, QString::fromLatin1(c.n[i]), i);
                EXPECT_EQ(w.ValueN[static_cast<size_t>(i)], std::stod(c.n[i])) << "N" << i + 1 << " as typed";
            }
            found << labelsOffTheirWeights(*w.Picture1, where);
            const std::vector<QString> labels = weightLabels(*w.Picture1);
            ASSERT_EQ(labels.size(), 2u) << where.toStdString();
            for (size_t side = 0; side < 2; ++side) {
                EXPECT_TRUE(showsRounded(labels[side], results[side][0], results[side][1])) << where.toStdString();
                // On one row: a figure cut into rows reads as two numbers.
                EXPECT_TRUE(drew(*w.Picture1, labels[side])) << labels[side].toStdString() << " is cut into rows, " << where.toStdString();
            }
        });
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, HeavyWeights, ::testing::ValuesIn(HeavyCases),
                         [](const ::testing::TestParamInfo<Heavy>& info) { return std::string(info.param.name); });

// ---- Figures of as many digits as the keypad takes ---------------------------

// Values typed with every character the keypad's box takes: each comes back
// with every digit, and the page still keeps every text inside the picture
// and off every other, at every Scale Up step (the rules page with all its
// rules and their worked values shown).
struct LongFigures {
    const char* name;
    int subTopic;
    std::vector<const char*> values;
};

void PrintTo(const LongFigures& c, std::ostream* os) { *os << c.name; }

const LongFigures LongFigureCases[] = {
    {"RectangleKeypadDecimals", 0, {"99999.99999999", "0.0000000000001"}},
    {"RectangleBothLong", 0, {"12345.67890123", "98765.43210987"}},
    {"TallRectangle", 0, {"1", "99999"}},
    {"TallRectangleOfTinyWidth", 0, {"0.0000000000001", "100000"}},
    {"BalanceKeypadDecimals", 1, {"-99998.99999999", "-99998.99999999", "-99998.99999999", "-0.00000000001",
                                  "-99998.99999999", "-99998.99999999", "-99998.99999999", "-0.00000000001"}},
    {"RulesNegativeKeypadDecimals", 2, {"-998.9999999999", "-998.9999999999"}},
    {"RulesTinyAndLong", 2, {"-998.9999999999", "0.0000000000001"}},
    {"RulesThreePlaces", 2, {"-998.999", "-998.999"}},
    {"AddSubtractKeypadDecimals", 4, {"-9998.999999999", "-9998.999999998"}},
    {"AddSubtractTinyAndLargest", 4, {"0.0000000000001", "-9999"}},
    {"MultiplyDivideKeypadDecimals", 5, {"-99998.99999999", "-99998.99999999"}},
    {"MultiplyDivideTiny", 5, {"-0.000000000001", "-99998.99999999"}},
    {"MultiplyDivideZeroN1", 5, {"0", "-99998.99999999"}},
};

class LongFigurePages : public algebratest::AlgebraTest, public ::testing::WithParamInterface<LongFigures> {};

TEST_P(LongFigurePages, EveryTextReadableAtEveryZoomStep) {
    const LongFigures& c = GetParam();
    shelltest::startedMainWindow(m_main);
    const QStringList findings = crowdedpages::findingsAtEveryZoomStep(
        [&] { return &openSub(c.subTopic); }, {"AsTyped", "........"},
        [&](TopicWindow& page, const QString& where, QStringList&) {
            auto& w = static_cast<Algebra0&>(page);
            if (c.subTopic == 2) {
                while (w.ExampleIndex < 11) w.Trigger(0).click();
                RunToolbarCommand(ToolCalculations);
            }
            for (size_t i = 0; i < c.values.size(); ++i) enter(w, QString::fromLatin1(c.values[i]), static_cast<int>(i));
            const std::vector<double> held = heldValues(w, c.subTopic);
            for (size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(held[i], std::stod(c.values[i])) << "box " << i << ", " << where.toStdString();
        });
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, LongFigurePages, ::testing::ValuesIn(LongFigureCases),
                         [](const ::testing::TestParamInfo<LongFigures>& info) { return std::string(info.param.name); });

}  // namespace algebra0_crowded_test
