// The reactances written plain in the worked lines of the series and
// parallel capacitor pages, at frequencies and capacitances small enough to
// make them of fifteen to twenty figures before the point: each is the
// subject's reactance 1 / (2 pi f C) to its places, two at least (pi makes
// it a value that never ends), its own figures and never a double's fifteen
// filled with zeros; and every line recomputes exactly from its figures.
#include "moretopicsfixture.h"
#include "workedlines.h"

#include "tests/common/exactfigures.h"
#include "topics/analogue/capacitors.h"

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

using namespace tavimo;

namespace reactancefigures_test {

using exactfigures::Fraction;

// Pi to fifty places: far past any figure a page writes.
const Fraction Pi = Fraction::decimal("3.14159265358979323846264338327950288419716939937510");

struct ReactanceCase {
    const char* name;
    int sub;  // 1 series, 2 parallel
    const char* voltage;
    const char* frequency;  // Hz
    const char* c[3];       // µF, as typed on the keypad
};

std::ostream& operator<<(std::ostream& os, const ReactanceCase& c) { return os << c.name; }

class ReactanceFigures : public moretopicstest::MoreTopicsTest, public ::testing::WithParamInterface<ReactanceCase> {};

// The places a plain figure is written with.
int placesOf(const QString& figure) {
    const qsizetype point = figure.indexOf(u'.');
    return point < 0 ? 0 : static_cast<int>(figure.size() - point - 1);
}

// A plain reactance figure: the exact reactance rounded to its places, and
// two places at least.
void expectReactance(const QString& figure, const Fraction& exact, const char* what) {
    const int places = placesOf(figure);
    EXPECT_GE(places, 2) << what << " " << figure.toStdString() << " is written with fewer places than the page's two";
    EXPECT_EQ(figure.toStdString(), exact.roundedText(places)) << what << ": the reactance to its places";
}

// A result after "=" is what its figures give, worked exactly and rounded to
// its places, halves away from zero.
void expectWorked(const QString& result, const Fraction& worked, const std::string& line) {
    const std::optional<exactfigures::Figure> r = exactfigures::figureOf(result);
    ASSERT_TRUE(r.has_value()) << line;
    const Fraction gap = exactfigures::abs(worked - r->value);
    EXPECT_TRUE(gap < r->halfUnit || (gap == r->halfUnit && r->value.abs() > worked.abs())) << line;
}

TEST_P(ReactanceFigures, AreTheReactanceToTheirPlacesAndWorkExactly) {
    const ReactanceCase& c = GetParam();
    TopicWindow* w = openFromMenu("CapacitorsMenu", c.sub);
    ASSERT_NE(w, nullptr);
    enter(*w, QString::fromLatin1(c.voltage), 0);
    enter(*w, QString::fromLatin1(c.frequency), 1);
    for (int k = 0; k < 3; ++k) enter(*w, QString::fromLatin1(c.c[k]), 2 + k);
    ASSERT_NE(w->Calcbox, nullptr);
    const platform::PictureBox& sheet = *w->Calcbox;

    const Fraction f = exactfigures::typed(c.frequency), two = Fraction::whole(2), one = Fraction::whole(1);
    const Fraction micro = Fraction::decimal("0.000001");
    std::vector<Fraction> xc;
    Fraction totalC;
    for (const char* typed : c.c) {
        const Fraction farads = exactfigures::typed(typed) * micro;
        xc.push_back(one / (two * Pi * f * farads));
        totalC = totalC + farads;
    }

    // I = V / Total Xc, and in parallel each branch's I = V / Xc.
    const std::vector<double> ys = c.sub == 1 ? std::vector<double>{70} : std::vector<double>{55, 85, 115, 145};
    for (size_t k = 0; k < ys.size(); ++k) {
        SCOPED_TRACE(k);
        const Fraction reactance = k > 0 ? xc[k - 1] : c.sub == 1 ? xc[0] + xc[1] + xc[2] : one / (two * Pi * f * totalC);
        const workedlines::Fraction q = workedlines::fractionAt(sheet, ys[k]);
        ASSERT_FALSE(q.result.isEmpty() || q.bottom.isEmpty());
        expectReactance(q.bottom, reactance, "the denominator");
        const std::optional<exactfigures::Figure> top = exactfigures::figureOf(q.top), bottom = exactfigures::figureOf(q.bottom);
        ASSERT_TRUE(top && bottom);
        expectWorked(q.result.mid(2), top->value / bottom->value,
                     q.top.toStdString() + " / " + q.bottom.toStdString() + " " + q.result.toStdString());
    }
    if (c.sub != 1) return;
    // V1 = Xc1 × I = V1, each drop.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        const QString line = workedlines::rowStarting(sheet, QStringLiteral("V%1 = ").arg(k + 1));
        const QStringList sides = line.mid(5).split(QStringLiteral(" = "));
        ASSERT_EQ(sides.size(), 2) << line.toStdString();
        const QStringList factors = workedlines::factorsOf(sides[0]);
        ASSERT_EQ(factors.size(), 2) << line.toStdString();
        expectReactance(factors[0], xc[static_cast<size_t>(k)], "Xc");
        const std::optional<exactfigures::Figure> a = exactfigures::figureOf(factors[0]), b = exactfigures::figureOf(factors[1]);
        ASSERT_TRUE(a && b);
        expectWorked(sides[1], a->value * b->value, line.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Capacitors, ReactanceFigures,
    ::testing::Values(
        ReactanceCase{"SeriesAMillihertzOnePicofarad", 1, "10", "0.001", {"0.1", "0.000001", "0.1"}},
        ReactanceCase{"SeriesAMillihertzMixed", 1, "10", "0.001", {"0.000001", "0.0000047", "1"}},
        ReactanceCase{"SeriesAMicrohertzPicofarads", 1, "10", "0.000001", {"0.000001", "0.000001", "0.000001"}},
        ReactanceCase{"SeriesAMicrohertzLargestAndSmallest", 1, "10", "0.000001", {"10000", "0.000001", "10000"}},
        ReactanceCase{"SeriesThirteenFigureFrequency", 1, "3.3", "0.0012345678901", {"0.000001", "0.0022", "0.47"}},
        ReactanceCase{"SeriesDefaults", 1, "10", "1000", {"0.1", "0.047", "0.1"}},
        ReactanceCase{"ParallelAMicrohertzPicofarads", 2, "10", "0.000001", {"0.000001", "0.000001", "0.000001"}},
        ReactanceCase{"ParallelAMillihertzMixed", 2, "230", "0.001", {"0.000001", "0.0000047", "0.000033"}},
        ReactanceCase{"ParallelDefaults", 2, "10", "1000", {"0.1", "0.047", "0.1"}}),
    [](const ::testing::TestParamInfo<ReactanceCase>& info) { return std::string(info.param.name); });

}  // namespace reactancefigures_test
