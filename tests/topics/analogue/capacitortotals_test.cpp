// The total reactance of the series and parallel pages and the reactances of
// the chart's legend are each the true value to the places they show, at
// values of thirty figures as at small ones: worked here from the typed
// values as exact fractions, with pi to fifty places.
#include "moretopicsfixture.h"

#include "tests/common/exactfigures.h"
#include "tests/common/printqstring.h"

#include "shell/plotform.h"
#include "topics/analogue/capacitors.h"

#include <algorithm>
#include <optional>
#include <string>

namespace capacitortotals_test {

using namespace tavimo;
using exactfigures::Fraction;

const Fraction Pi = Fraction::decimal("3.14159265358979323846264338327950288419716939937510");
const Fraction TwoPi = Fraction::whole(2) * Pi;
const Fraction One = Fraction::whole(1);

// A capacitance typed in microfarads, in farads.
Fraction microfarads(const char* typed) { return exactfigures::typed(typed) * Fraction::decimal("1", -6); }
Fraction reactance(const Fraction& f, const Fraction& c) { return One / (TwoPi * f * c); }

// The figure after "name = " on `box`: on the same text, or where the line
// broke after its " =", the text drawn next.
std::optional<QString> figureAfter(const platform::PictureBox& box, const QString& name) {
    const std::vector<const platform::DrawItem*> texts = box.drawnTexts();
    for (size_t i = 0; i < texts.size(); ++i) {
        const QString t = texts[i]->text.trimmed();
        if (t.startsWith(name + QStringLiteral(" = "))) return t.mid(name.size() + 3);
        if (t == name + QStringLiteral(" =") && i + 1 < texts.size()) return texts[i + 1]->text.trimmed();
    }
    return std::nullopt;
}

struct TotalCase {
    const char* name;
    int subTopic;            // 1 series, 2 parallel
    const char* frequency;   // Hz, as typed
    const char* c[3];        // µF, as typed
};

void PrintTo(const TotalCase& c, std::ostream* os) { *os << c.name; }

class TotalReactance : public moretopicstest::MoreTopicsTest, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(TotalReactance, IsTheTrueValueToItsPlaces) {
    const TotalCase& c = GetParam();
    auto* w = qobject_cast<Capacitors*>(openFromMenu("CapacitorsMenu", c.subTopic));
    ASSERT_NE(w, nullptr);
    enter(*w, QString::fromLatin1(c.frequency), 1);
    for (int k = 0; k < 3; ++k) enter(*w, QString::fromLatin1(c.c[k]), 2 + k);

    const Fraction f = exactfigures::typed(c.frequency);
    Fraction total;
    if (c.subTopic == 1) {
        for (const char* ck : c.c) total = total + reactance(f, microfarads(ck));
    } else {
        total = reactance(f, microfarads(c.c[0]) + microfarads(c.c[1]) + microfarads(c.c[2]));
    }
    const std::optional<QString> shown = figureAfter(*w->Picture1, QStringLiteral("Total Xc"));
    ASSERT_TRUE(shown) << "no \"Total Xc\" line";
    EXPECT_TRUE(exactfigures::holds(*shown, total)) << shown->toStdString();
}

const char* const Smallest = "0.0000000000001";

INSTANTIATE_TEST_SUITE_P(
    Pages, TotalReactance,
    ::testing::Values(
        TotalCase{"SeriesAsSet", 1, "1000", {"0.1", "0.047", "0.1"}},
        TotalCase{"SeriesSmallestEverywhere", 1, Smallest, {Smallest, Smallest, Smallest}},
        TotalCase{"SeriesFourteenFigures", 1, "0.1234567890123", {"0.0000012345678", Smallest, "9999.9999999999"}},
        TotalCase{"SeriesEighteenFiguresBeforeThePoint", 1, "0.0000001", {"0.0000001", "0.0000003", "0.0000007"}},
        TotalCase{"ParallelAsSet", 2, "1000", {"0.1", "0.047", "0.1"}},
        TotalCase{"ParallelSmallestEverywhere", 2, Smallest, {Smallest, Smallest, Smallest}},
        TotalCase{"ParallelFourteenFigures", 2, "0.0000000001234", {"0.0000001234567", Smallest, "0.0000000000002"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The legend of the reactance chart ----------------------------------------------------------

struct LegendCase {
    const char* name;
    const char* c;          // µF, as typed
    const char* frequency;  // Hz, as typed
};

void PrintTo(const LegendCase& c, std::ostream* os) { *os << c.name; }

class LegendReactances : public moretopicstest::MoreTopicsTest, public ::testing::WithParamInterface<LegendCase> {};

TEST_P(LegendReactances, AreTheTrueValuesToTheirPlaces) {
    const LegendCase& c = GetParam();
    auto* w = qobject_cast<Capacitors*>(openFromMenu("CapacitorsMenu", 0));
    ASSERT_NE(w, nullptr);
    enter(*w, QString::fromLatin1(c.c), 0);
    enter(*w, QString::fromLatin1(c.frequency), 1);
    Plotform* plot = platform::loadedInstance<Plotform>();
    ASSERT_NE(plot, nullptr);
    const platform::PictureBox& legend = *plot->Picture1;

    // C and F as their boxes show them: every figure typed, or the limit
    // the window keeps (1000GHz for fifteen nines).
    const Fraction capacitance = exactfigures::valueOf(w->InputLabel(0).text()),
                   f = exactfigures::valueOf(w->InputLabel(1).text());
    // The chart's range ends at the frequency its legend names.
    const std::optional<QString> range = figureAfter(legend, QStringLiteral("Freq. range"));
    ASSERT_TRUE(range) << "no range in the legend";
    const qsizetype to = range->indexOf(QStringLiteral(" to "));
    ASSERT_GT(to, 0) << range->toStdString();
    const Fraction start = exactfigures::valueOf(range->left(to)), end = exactfigures::valueOf(range->mid(to + 4));
    // The range includes the frequency entered: from 1mHz, or from the
    // frequency itself where that is lower.
    EXPECT_TRUE(start <= f && f <= end) << range->toStdString();
    EXPECT_EQ(start, std::min(f, Fraction::decimal("0.001"))) << range->toStdString();

    const std::pair<QString, Fraction> figures[] = {
        {QStringLiteral("Reactance @ ") + w->InputLabel(1).text(), reactance(f, capacitance)},
        {QStringLiteral("Min Reactance"), reactance(end, capacitance)},
        {QStringLiteral("Max Reactance"), reactance(start, capacitance)},
    };
    for (const auto& [name, exact] : figures) {
        const std::optional<QString> shown = figureAfter(legend, name);
        ASSERT_TRUE(shown) << "no \"" << name.toStdString() << "\" in the legend";
        EXPECT_TRUE(exactfigures::holds(*shown, exact)) << name.toStdString() << " = " << shown->toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Chart, LegendReactances,
    ::testing::Values(LegendCase{"AsSet", "1", "1000"}, LegendCase{"SmallestOfBoth", Smallest, Smallest},
                      LegendCase{"SmallestCapacitance", Smallest, "50"},
                      LegendCase{"FourteenFigures", "0.0000012345678", "0.1234567890123"},
                      LegendCase{"LargestFrequency", "0.0000000000003", "999999999999999"},
                      LegendCase{"FrequencyBelowTheRange", "0.0001", "0.0001"},
                      LegendCase{"FrequencyAtTheRangeStart", "0.0001", "0.001"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace capacitortotals_test
