// Figures of 10^12 to 10^14 of their unit that lie within 0.005 of a whole
// number: worked through pi they never end, so each is written with its
// places (3584570790358.00T, never 3584570790358T), or after "≈", and is
// the true value rounded once to them. The reactance of the capacitors'
// first page (page, working and legend), the series and parallel pages'
// total reactance and the phase-shift oscillator's frequency, from named
// entries and from entries built to lie that near a whole number; the test
// works each with pi to sixty places.
#include "moretopicsfixture.h"
#include "oscillatorsfixture.h"
#include "shownfigures.h"
#include "sixtyplaces.h"

#include "tests/common/exactfigures.h"
#include "tests/common/printqstring.h"

#include "shell/plotform.h"
#include "topics/analogue/capacitors.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace nearwhole_test {

using namespace tavimo;
using exactfigures::Fraction;
using exactfigures::whole;

using sixtyplaces::pi;

Fraction microfarads(const std::string& typed) { return exactfigures::typed(typed.c_str()) * Fraction::decimal("1", -6); }

// A figure with its unit ("3584570790358.00T") after its sign ("=" or "≈"):
// written with a point, or after "≈"; after "=" the value rounded once.
void expectFigure(const QString& sign, const QString& figure, const Fraction& exact, const char* what) {
    SCOPED_TRACE(what);
    const bool hasPoint = figure.contains(u'.');
    EXPECT_TRUE(hasPoint || sign == QStringLiteral("\u2248")) << figure.toStdString() << " is written whole";
    if (sign == QStringLiteral("=")) {
        EXPECT_TRUE(shownfigures::roundsExactly(figure, exact)) << figure.toStdString();
    }
}

// The text after "name = " on `box`, or after "name =" on the text drawn next.
std::optional<QString> figureAfter(const platform::PictureBox& box, const QString& name) {
    const std::vector<const platform::DrawItem*> texts = box.drawnTexts();
    for (size_t i = 0; i < texts.size(); ++i) {
        const QString t = texts[i]->text.trimmed();
        if (t.startsWith(name + QStringLiteral(" = "))) return t.mid(name.size() + 3);
        if (t == name + QStringLiteral(" =") && i + 1 < texts.size()) return texts[i + 1]->text.trimmed();
    }
    return std::nullopt;
}

// The worked result that ends row 25 of a sheet: its sign and its last figure.
std::pair<QString, QString> resultOnRow25(const platform::PictureBox& sheet) {
    const QString text = sixtyplaces::workedOnRow(sheet, 25);
    if (text.isEmpty()) return {};
    return {text.left(1), shownfigures::lastFigureOf(text)};
}

// How far a value lies from the nearest whole number of its unit.
long double offWhole(long double inUnit) { return std::fabs(inUnit - std::round(inUnit)); }

using sixtyplaces::typedValue;

// Pairs of typed values whose `inUnit` (worked in long double) lies from
// 10^12 to 10^14 and within 0.005 of a whole number; the test then works
// the value exactly.
template <typename F>
std::vector<std::pair<std::string, std::string>> builtNearWhole(unsigned seed, int wanted, int firstLeast, int firstMost,
                                                              int secondLeast, int secondMost, F inUnit) {
    std::mt19937 random(seed);
    std::vector<std::pair<std::string, std::string>> found;
    for (int tries = 0; tries < 400000 && static_cast<int>(found.size()) < wanted; ++tries) {
        const std::string a = typedValue(random, firstLeast, firstMost), b = typedValue(random, secondLeast, secondMost);
        if (a.size() > 15 || b.size() > 15) continue;
        const long double v = inUnit(std::stold(a), std::stold(b));
        if (v >= 1e12L && v < 1e14L && offWhole(v) < 0.004L) found.emplace_back(a, b);
    }
    return found;
}

constexpr long double Pi = std::numbers::pi_v<long double>;

class NearWholeReactance : public moretopicstest::MoreTopicsTest {
protected:
    // The capacitors' first page at C µF and F Hz: the reactance on the
    // page, in the working and in the chart's legend.
    void expectReactance(const std::string& c, const std::string& f) {
        SCOPED_TRACE("C " + c + "µF, F " + f + "Hz");
        auto* w = qobject_cast<Capacitors*>(openFromMenu("CapacitorsMenu", 0));
        ASSERT_NE(w, nullptr);
        enter(*w, QString::fromStdString(c), 0);
        enter(*w, QString::fromStdString(f), 1);
        const Fraction xc = whole(1) / (whole(2) * pi() * exactfigures::typed(f.c_str()) * microfarads(c));
        const std::optional<QString> page = figureAfter(*w->Picture1, QStringLiteral("Xc"));
        ASSERT_TRUE(page) << "no Xc on the page";
        expectFigure(QStringLiteral("="), *page, xc, "page");
        const auto [sign, sheet] = resultOnRow25(*w->Calcbox);
        expectFigure(sign, sheet, xc, "working");
        Plotform* plot = platform::loadedInstance<Plotform>();
        ASSERT_NE(plot, nullptr);
        std::optional<QString> legend;
        const std::vector<const platform::DrawItem*> texts = plot->Picture1->drawnTexts();
        for (size_t i = 0; i < texts.size() && !legend; ++i) {
            const QString t = texts[i]->text.trimmed();
            if (!t.startsWith(QStringLiteral("Reactance @ "))) continue;
            if (t.endsWith(u'=')) legend = i + 1 < texts.size() ? texts[i + 1]->text.trimmed() : QString();
            else legend = shownfigures::lastFigureOf(t);
        }
        ASSERT_TRUE(legend) << "no reactance in the legend";
        expectFigure(QStringLiteral("="), *legend, xc, "legend");
    }
};

TEST_F(NearWholeReactance, NamedIsWrittenWithItsPlaces) { expectReactance("0.0000000006", "0.000000000074"); }

TEST_F(NearWholeReactance, BuiltNearAWholeNumberOfTeraohms) {
    const auto pairs = builtNearWhole(1540, 6, -13, -4, -13, -3, [](long double c, long double f) {
        return 1 / (2 * Pi * f * c * 1e-6L) / 1e12L;
    });
    ASSERT_GE(pairs.size(), 3u);
    for (const auto& [c, f] : pairs) {
        const Fraction xc = whole(1) / (whole(2) * pi() * exactfigures::typed(f.c_str()) * microfarads(c));
        const Fraction teraohms = xc / Fraction::decimal("1", 12);
        ASSERT_TRUE(exactfigures::abs(teraohms - Fraction(teraohms.rounded(0))) < Fraction::of(1, 200)) << c << " " << f;
        expectReactance(c, f);
    }
}

struct TotalCase {
    const char* name;
    int subTopic;  // 1 series, 2 parallel
    const char* voltage;
    const char* frequency;
    const char* c[3];  // µF
};

void PrintTo(const TotalCase& c, std::ostream* os) { *os << c.name; }

class NearWholeTotals : public moretopicstest::MoreTopicsTest, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(NearWholeTotals, AreWrittenWithTheirPlaces) {
    const TotalCase& c = GetParam();
    auto* w = qobject_cast<Capacitors*>(openFromMenu("CapacitorsMenu", c.subTopic));
    ASSERT_NE(w, nullptr);
    enter(*w, QString::fromLatin1(c.voltage), 0);
    enter(*w, QString::fromLatin1(c.frequency), 1);
    for (int k = 0; k < 3; ++k) enter(*w, QString::fromLatin1(c.c[k]), 2 + k);
    const Fraction twoPiF = whole(2) * pi() * exactfigures::typed(c.frequency);
    Fraction total;
    if (c.subTopic == 1) {
        for (const char* ck : c.c) total = total + whole(1) / (twoPiF * microfarads(ck));
    } else {
        total = whole(1) / (twoPiF * (microfarads(c.c[0]) + microfarads(c.c[1]) + microfarads(c.c[2])));
    }
    const std::optional<QString> shown = figureAfter(*w->Picture1, QStringLiteral("Total Xc"));
    ASSERT_TRUE(shown) << "no \"Total Xc\" line";
    expectFigure(QStringLiteral("="), *shown, total, "Total Xc");
}

INSTANTIATE_TEST_SUITE_P(
    Pages, NearWholeTotals,
    ::testing::Values(
        // 3951834708240.9976T.
        TotalCase{"Series", 1, "700", "0.0000003826", {"0.0000000000004", "0.0000000000005", "0.0000000000002"}},
        TotalCase{"Parallel", 2, "700", "0.0000003826", {"0.0000000000004", "0.0000000000005", "0.0000000000002"}}),
    [](const auto& info) { return std::string(info.param.name); });

class NearWholeFrequency : public oscillatorstest::OscillatorsTest {
protected:
    // The phase-shift oscillator's worked frequency in its unit.
    void expectFrequency(const std::string& r, const std::string& c) {
        SCOPED_TRACE("R " + r + ", C " + c + "µF");
        Oscillators& w = openSub(2);
        enter(w, QString::fromStdString(r), 0);
        enter(w, QString::fromStdString(c), 1);
        const Fraction f = whole(1) / (whole(2) * pi() * exactfigures::typed(r.c_str()) * microfarads(c) * whole(6).root(90));
        const auto [sign, unitFigure] = resultOnRow25(*w.Calcbox);
        ASSERT_FALSE(unitFigure.isEmpty());
        expectFigure(sign, unitFigure, f, "the frequency in its unit");
    }
};

TEST_F(NearWholeFrequency, NamedIsWrittenWithItsPlaces) { expectFrequency("0.00000000183", "0.00000000374"); }

TEST_F(NearWholeFrequency, BuiltNearAWholeNumberOfGigahertz) {
    const auto pairs = builtNearWhole(1541, 6, -13, -2, -13, -4, [](long double r, long double c) {
        return 1 / (2 * Pi * r * c * 1e-6L * std::sqrt(6.0L)) / 1e9L;
    });
    ASSERT_GE(pairs.size(), 3u);
    for (const auto& [r, c] : pairs) expectFrequency(r, c);
}

}  // namespace nearwhole_test
