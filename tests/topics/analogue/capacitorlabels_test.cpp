// The values under the three capacitors of the series page stand apart at
// every Scale Up step, however many figures the student typed: a seeded
// sweep of values of thirteen and fourteen figures.
#include "moretopicsfixture.h"

#include "tests/common/crowdedpages.h"

#include "library/components.h"
#include "library/format.h"
#include "topics/analogue/capacitors.h"

#include <random>
#include <string>
#include <vector>

namespace capacitorlabels_test {

using namespace tavimo;

// The parameter is the Scale Up step, so each step runs as its own test on a freshly opened series
// page.
class SeriesLabels : public moretopicstest::MoreTopicsTest, public ::testing::WithParamInterface<int> {};

// A value of `figures` significant figures in microfarads, from picofarads
// to thousands of microfarads.
QString longValue(std::mt19937& random, int figures) {
    // The power is that of the leading digit, which is never zero, so the text carries exactly the
    // number of significant figures asked for.
    std::uniform_int_distribution<int> digit(0, 9), first(1, 9), power(-3, 3);
    std::string digits(1, static_cast<char>('0' + first(random)));
    while (static_cast<int>(digits.size()) < figures) digits += static_cast<char>('0' + digit(random));
    const int p = power(random);
    // With power 2 the digits 1234567890123 become 123.4567890123; with power -3 they become
    // 0.001234567890123, two zeros standing before them.
    std::string text = p >= 0 ? digits.substr(0, p + 1) + "." + digits.substr(p + 1)
                              : "0." + std::string(-p - 1, '0') + digits;
    return QString::fromStdString(text);
}

TEST_P(SeriesLabels, StandApartWithLongValues) {
    const int zoom = GetParam();
    crowdedpages::openAtZoomStep(zoom);
    auto* w = qobject_cast<Capacitors*>(openFromMenu("CapacitorsMenu", 1));
    ASSERT_NE(w, nullptr);
    // The seed depends only on the step, so a failing state comes back on the next run.
    std::mt19937 random(1400 + zoom);
    for (int state = 0; state < 20; ++state) {
        std::vector<QString> typed;
        for (int k = 0; k < 3; ++k) {
            // Lengths alternate across the capacitors and between states: 13, 14, 13 figures in
            // state 0, then 14, 13, 14 in state 1.
            typed.push_back(longValue(random, 13 + (state + k) % 2));
            enter(*w, typed.back(), 2 + k);
        }
        const QString labels[] = {sym::valueText<FormatCapacitance>(w->CapacitorC1),
                                  sym::valueText<FormatCapacitance>(w->CapacitorC2),
                                  sym::valueText<FormatCapacitance>(w->CapacitorC3)};
        // The value labels in the order drawn: C1's, C2's, C3's.
        std::vector<crowdedpages::ShownText> found;
        // The search moves to the next label only after finding the current one, so equal labels
        // still need a drawn text each, and labels drawn in another order leave fewer than three
        // found.
        size_t next = 0;
        for (const crowdedpages::ShownText& t : crowdedpages::shownTexts(*w->Picture1))
            if (next < 3 && t.text == labels[next]) {
                found.push_back(t);
                ++next;
            }
        const std::string state_ = typed[0].toStdString() + ", " + typed[1].toStdString() + ", " + typed[2].toStdString();
        ASSERT_EQ(found.size(), 3u) << state_;
        // Neighbours are compared by the ink of their texts, and touching is not enough: two units
        // must stay free between them.
        for (size_t a = 0; a + 1 < found.size(); ++a) {
            const QRectF left = found[a].ink, right = found[a + 1].ink;
            EXPECT_GE(right.left() - left.right(), 2)
                << state_ << ": \"" << found[a].text.toStdString() << "\" runs into \"" << found[a + 1].text.toStdString() << "\"";
        }
        const QStringList unreadable = crowdedpages::unreadableTexts(*w->Picture1, QStringLiteral("picture"));
        // Findings about other texts of the page are dropped; only those quoting one of the three
        // value labels fail this test.
        QStringList ours;
        for (const QString& f : unreadable)
            for (const QString& l : labels)
                if (f.contains(u'"' + l + u'"')) ours << f;
        EXPECT_TRUE(ours.isEmpty()) << state_ << "\n" << ours.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(ScaleUpSteps, SeriesLabels, ::testing::Values(0, 2, 5),
                         [](const auto& info) { return "Step" + std::to_string(info.param); });

}  // namespace capacitorlabels_test
