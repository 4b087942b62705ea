// Reactances of twelve and thirteen figures before the point, where a
// double's fifteen figures no longer decide the second place: the figure on
// the page and the sheet is the true reactance rounded once to its places,
// pi on the sheet has the places that give it, and every chain follows.
// And the parallel page writes its total current in its branches' unit.
#include "tests/common/chainchecker.h"
#include "tests/common/exactfigures.h"
#include "tests/common/workedrows.h"
#include "tests/topics/analogue/moretopicsfixture.h"

#include "topics/analogue/capacitors.h"

#include <QStringList>

#include <random>
#include <string>

using namespace tavimo;

namespace capacitorband_test {

using exactfigures::Fraction;
using exactfigures::typed;
using exactfigures::valueOf;
using exactfigures::whole;

const QString TimesSign = QStringLiteral(" ") + QChar(0x00D7) + u' ';

// Pi to fifty places: far past any figure the page writes.
Fraction pi() { return typed("3.14159265358979323846264338327950288419716939937510"); }

// Whether `shown` is `exact` rounded to its own places: inside half a unit
// of its last place (pi makes every reactance go on, so never on a half).
::testing::AssertionResult roundsFrom(const QString& shown, const Fraction& exact) {
    const std::optional<exactfigures::Figure> f = exactfigures::figureOf(shown);
    if (!f) return ::testing::AssertionFailure() << "no number in '" << shown.toStdString() << "'";
    if (exactfigures::abs(f->value - exact) < f->halfUnit) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "'" << shown.toStdString() << "' is not the value rounded, "
                                         << exact.toDecimal(6);
}

// A drawn text of `box` that ends with `figure`, after "Xc = " on its line or
// on the line above.
bool drawnAfter(const platform::PictureBox& box, const QString& head, const QString& figure) {
    for (const platform::DrawItem* t : box.drawnTexts()) {
        const QString text = t->text.trimmed();
        if (text == head + u' ' + figure) return true;
        if (text == figure)
            for (const platform::DrawItem* above : box.drawnTexts())
                if (above->text.trimmed() == head && above->p1.y() < t->p1.y()) return true;
    }
    return false;
}

class ReactanceBand : public moretopicstest::MoreTopicsTest {
protected:
    // Types C (microfarads) and F (hertz) and checks the page at them.
    void check(Capacitors& w, const char* c, const std::string& f) {
        enter(w, QString::fromLatin1(c), 0);
        enter(w, QString::fromStdString(f), 1);
        SCOPED_TRACE("C " + std::string(c) + "uF, F " + f + "Hz");
        const Fraction cFarads = typed(c) * typed("0.000001"), fHertz = typed(f.c_str());
        const Fraction reactance = whole(1) / (whole(2) * pi() * fHertz * cFarads);

        const workedrows::Row row = workedrows::rowAt(*w.Calcbox, 25);
        const QString shown = row.result();
        EXPECT_TRUE(roundsFrom(shown, reactance)) << "the true reactance";
        EXPECT_TRUE(drawnAfter(*w.Picture1, QStringLiteral("Xc ="), shown)) << shown.toStdString();
        // Worked from the figures on the sheet: 1 / (2 × pi × F × C).
        const QStringList factors = row.denominator.split(TimesSign);
        ASSERT_EQ(factors.size(), 4) << row.denominator.toStdString();
        const Fraction asWorked = whole(1) / (valueOf(factors[0]) * valueOf(factors[1]) * valueOf(factors[2]) * valueOf(factors[3]));
        EXPECT_TRUE(roundsFrom(shown, asWorked)) << "worked with pi " << factors[1].toStdString();
        EXPECT_TRUE(valueOf(factors[2]) == fHertz) << factors[2].toStdString();
        EXPECT_TRUE(chainchecker::chainsHold(*w.Calcbox)) << "calculations";
        EXPECT_TRUE(chainchecker::chainsHold(*w.Picture1)) << "picture";
    }
};

// The state of the report: 306872183003.5444946...T, whose fifteen figures
// (306872183003.545) would round to .55.
TEST_F(ReactanceBand, TheReportedStateIsPointFiftyFour) {
    auto* w = qobject_cast<Capacitors*>(openFromMenu("CapacitorsMenu", 0));
    ASSERT_NE(w, nullptr);
    check(*w, "0.0000000000001", "0.0000051863594");
    EXPECT_EQ(workedrows::rowAt(*w->Calcbox, 25).result(), QStringLiteral("306872183003.54T"));
}

// Frequencies of thirteen places at the smallest capacitance: reactances
// from 10^9 to 10^13 teraohms.
TEST_F(ReactanceBand, SeededFrequenciesFrom10To9To10To13) {
    auto* w = qobject_cast<Capacitors*>(openFromMenu("CapacitorsMenu", 0));
    ASSERT_NE(w, nullptr);
    std::mt19937_64 random(1381);
    std::uniform_real_distribution<double> power(std::log10(1591550.0), std::log10(1591549430.0));
    for (int k = 0; k < 40; ++k) {
        const auto units = static_cast<long long>(std::pow(10.0, power(random)));
        std::string digits = std::to_string(units);
        digits.insert(0, 13 - digits.size(), '0');
        check(*w, "0.0000000000001", "0." + digits);
        if (HasFatalFailure()) return;
    }
}

// The parallel page: the total current stands in the unit of its largest
// branch, with its places, rounded once from the true total V × 2 pi F C.
struct TotalCase {
    const char* name;
    const char* v;
    const char* f;
    const char* c[3];  // microfarads
    const char* total;
};

std::ostream& operator<<(std::ostream& os, const TotalCase& c) { return os << c.name; }

class ParallelTotal : public moretopicstest::MoreTopicsTest, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(ParallelTotal, IsWrittenInTheUnitOfItsBranches) {
    const TotalCase& c = GetParam();
    auto* w = qobject_cast<Capacitors*>(openFromMenu("CapacitorsMenu", 2));
    ASSERT_NE(w, nullptr);
    enter(*w, QString::fromLatin1(c.v), 0);
    enter(*w, QString::fromLatin1(c.f), 1);
    for (int k = 0; k < 3; ++k) enter(*w, QString::fromLatin1(c.c[k]), 2 + k);
    const Fraction capacitance = (typed(c.c[0]) + typed(c.c[1]) + typed(c.c[2])) * typed("0.000001");
    const Fraction current = typed(c.v) * whole(2) * pi() * typed(c.f) * capacitance;
    const QString total = QString::fromUtf8(c.total);
    EXPECT_TRUE(roundsFrom(total, current)) << "the test's own total";
    EXPECT_TRUE(drawnAfter(*w->Picture1, QStringLiteral("I ="), total));
    const workedrows::Row row = workedrows::rowAt(*w->Calcbox, 55);
    EXPECT_EQ(row.result(), total);
    EXPECT_TRUE(chainchecker::chainsHold(*w->Calcbox)) << "calculations";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParallelTotal,
    ::testing::Values(
        // 31.42nA, 69.12nA and 31.42nA: never 0.13µA.
        TotalCase{"NanoampereBranches", "0.001", "50", {"0.1", "0.22", "0.1"}, "131.95nA"},
        TotalCase{"MicroampereBranches", "1", "50", {"1", "2.2", "1"}, "1.32mA"},
        TotalCase{"LargestBranchSetsTheUnit", "0.001", "50", {"0.01", "0.02", "0.3"}, "103.67nA"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace capacitorband_test
