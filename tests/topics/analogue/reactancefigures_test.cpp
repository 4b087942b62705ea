// The reactances written plain in the worked lines of the series and
// parallel capacitor pages, at frequencies and capacitances small enough to
// make them of fifteen to twenty figures before the point: each is the
// subject's reactance 1 / (2 pi f C) to its places, two at least (pi makes
// it a value that never ends), its own figures and never a double's fifteen
// filled with zeros; and every line recomputes exactly from its figures,
// writing its result after "=" only where its figures make it, else after
// "≈", the result always the true value to its places. Named entries and
// random ones across the boxes' ranges, reactances of 10^15 to 10^28 among
// them.
#include "moretopicsfixture.h"
#include "workedlines.h"

#include "analogueseeds.h"
#include "tests/common/exactfigures.h"
#include "topics/analogue/capacitors.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <random>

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

// The number part of a figure ("2652582384864922.26" of itself,
// "5305164769729844525629458.78" of "…78T").
QString numberPart(const QString& figure) {
    qsizetype end = 0;
    while (end < figure.size() && (figure[end].isDigit() || figure[end] == u'.')) ++end;
    return figure.left(end);
}

// The places a figure's number is written with.
int placesOf(const QString& figure) {
    const QString number = numberPart(figure);
    const qsizetype point = number.indexOf(u'.');
    return point < 0 ? 0 : static_cast<int>(number.size() - point - 1);
}

// Whether a shown figure is `exact` rounded once to its places, halves away
// from zero; one written whole is the value exactly.
bool isRoundingOf(const QString& shown, const Fraction& exact) {
    const std::optional<exactfigures::Figure> r = exactfigures::figureOf(shown);
    if (!r) return false;
    if (!numberPart(shown).contains(u'.')) return r->value == exact;
    const Fraction gap = exactfigures::abs(exact - r->value);
    return gap < r->halfUnit || (gap == r->halfUnit && r->value.abs() > exact.abs());
}

// A reactance factor: the exact reactance rounded once to its places, two at
// least (pi makes it a value that never ends), plain or from 10^28 in its
// unit, its own figures and never a double's.
void expectReactance(const QString& figure, const Fraction& exact, const char* what) {
    EXPECT_GE(placesOf(figure), 2) << what << " " << figure.toStdString() << " is written with fewer places than the page's two";
    EXPECT_TRUE(isRoundingOf(figure, exact)) << what << " " << figure.toStdString() << " is not the reactance "
                                             << exact.roundedText(4) << " to its places";
}

// A worked line's result and the sign before it: "=" exactly where the
// figures as shown, worked exactly and rounded once to the result's places
// (or, written whole, exactly), make it; else "≈". Either way the result is
// the true value to its places.
void expectResult(const QString& relation, const QString& result, const Fraction& worked, const Fraction& truth,
                  const std::string& line) {
    const bool makes = isRoundingOf(result, worked);
    EXPECT_EQ(relation, makes ? QStringLiteral("=") : QStringLiteral("\u2248")) << line;
    EXPECT_TRUE(isRoundingOf(result, truth)) << "not the true value " << truth.roundedText(30) << ": " << line;
}

// The typed entries of a page as exact fractions, in volts, hertz and farads.
struct Typed {
    Fraction v, f, c[3];
};

// Every reactance, current and drop of a series or parallel sheet against
// the test's own fractions of the typed values.
void expectSheet(const platform::PictureBox& sheet, int sub, const Typed& t) {
    const Fraction two = Fraction::whole(2), one = Fraction::whole(1);
    std::vector<Fraction> xc;
    Fraction totalC, inverseSum;
    for (const Fraction& farads : t.c) {
        xc.push_back(one / (two * Pi * t.f * farads));
        totalC = totalC + farads;
        inverseSum = inverseSum + one / farads;
    }
    const Fraction seriesXc = xc[0] + xc[1] + xc[2];

    // I = V / Total Xc, and in parallel each branch's I = V / Xc.
    const std::vector<double> ys = sub == 1 ? std::vector<double>{70} : std::vector<double>{55, 85, 115, 145};
    for (size_t k = 0; k < ys.size(); ++k) {
        SCOPED_TRACE(k);
        const Fraction reactance = k > 0 ? xc[k - 1] : sub == 1 ? seriesXc : one / (two * Pi * t.f * totalC);
        const workedlines::Fraction q = workedlines::fractionAt(sheet, ys[k]);
        ASSERT_FALSE(q.result.isEmpty() || q.bottom.isEmpty());
        expectReactance(q.bottom, reactance, "the denominator");
        const std::optional<exactfigures::Figure> top = exactfigures::figureOf(q.top), bottom = exactfigures::figureOf(q.bottom);
        ASSERT_TRUE(top && bottom);
        EXPECT_TRUE(top->value == t.v) << "the voltage as typed: " << q.top.toStdString();
        expectResult(q.result.left(1), q.result.mid(2), top->value / bottom->value, t.v / reactance,
                     q.top.toStdString() + " / " + q.bottom.toStdString() + " " + q.result.toStdString());
    }
    if (sub != 1) return;
    // V1 = Xc1 × I = V1, each drop: the current is V / Total Xc, the drop V
    // × (1 / Ck) / (1 / C1 + 1 / C2 + 1 / C3), pi cancelling.
    static const QRegularExpression relation(QStringLiteral(" ([=\u2248]) "));
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        const QString line = workedlines::rowStarting(sheet, QStringLiteral("V%1 = ").arg(k + 1));
        const QString rest = line.mid(5);
        const QRegularExpressionMatch m = relation.match(rest);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        const QStringList factors = workedlines::factorsOf(rest.left(m.capturedStart()));
        const QString result = rest.mid(m.capturedEnd());
        ASSERT_EQ(factors.size(), 2) << line.toStdString();
        expectReactance(factors[0], xc[static_cast<size_t>(k)], "Xc");
        EXPECT_TRUE(isRoundingOf(factors[1], t.v / seriesXc)) << "the current " << factors[1].toStdString();
        const std::optional<exactfigures::Figure> a = exactfigures::figureOf(factors[0]), b = exactfigures::figureOf(factors[1]);
        ASSERT_TRUE(a && b);
        expectResult(m.captured(1), result, a->value * b->value, t.v * (one / t.c[k]) / inverseSum, line.toStdString());
    }
}

class ReactanceFigures : public moretopicstest::MoreTopicsTest, public ::testing::WithParamInterface<ReactanceCase> {
protected:
    // The page with its five boxes typed on the keypad; the typed values.
    Typed typeEntries(TopicWindow& w, const QString& voltage, const QString& frequency, const QString (&c)[3]) {
        enter(w, voltage, 0);
        enter(w, frequency, 1);
        for (int k = 0; k < 3; ++k) enter(w, c[k], 2 + k);
        const Fraction micro = Fraction::decimal("0.000001");
        const auto typed = [](const QString& text) { return exactfigures::typed(text.toLatin1().constData()); };
        return {typed(voltage), typed(frequency), {typed(c[0]) * micro, typed(c[1]) * micro, typed(c[2]) * micro}};
    }
};

TEST_P(ReactanceFigures, AreTheReactanceToTheirPlacesAndWorkExactly) {
    const ReactanceCase& c = GetParam();
    TopicWindow* w = openFromMenu("CapacitorsMenu", c.sub);
    ASSERT_NE(w, nullptr);
    const QString cs[3] = {QString::fromLatin1(c.c[0]), QString::fromLatin1(c.c[1]), QString::fromLatin1(c.c[2])};
    const Typed t = typeEntries(*w, QString::fromLatin1(c.voltage), QString::fromLatin1(c.frequency), cs);
    ASSERT_NE(w->Calcbox, nullptr);
    expectSheet(*w->Calcbox, c.sub, t);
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
        // Drops that end (500mV) beside reactances of sixteen to eighteen
        // figures: each factor the reactance's own, the drop after "≈"
        // where the factors cannot make it.
        ReactanceCase{"SeriesDropsThatEnd", 1, "3", "0.0001", {"0.0000003", "0.0000006", "0.0000002"}},
        ReactanceCase{"SeriesDropsThatEndAtAMicrohertz", 1, "3", "0.000001", {"0.0000003", "0.0000006", "0.0000002"}},
        // Reactances of twenty-five figures.
        ReactanceCase{"SeriesTwentyFiveFigures", 1, "1", "0.000001", {"0.0000000000001", "0.0000000000001", "0.0000000000001"}},
        // Past 10^28 the reactance stands in its unit.
        ReactanceCase{"SeriesPastTenToTheTwentyEight", 1, "1", "0.0000000001", {"0.0000000000001", "0.0000000000003", "0.0000000000007"}},
        ReactanceCase{"ParallelAMicrohertzPicofarads", 2, "10", "0.000001", {"0.000001", "0.000001", "0.000001"}},
        ReactanceCase{"ParallelAMillihertzMixed", 2, "230", "0.001", {"0.000001", "0.0000047", "0.000033"}},
        ReactanceCase{"ParallelTwentyFiveFigures", 2, "1", "0.000001", {"0.0000000000001", "0.0000000000003", "0.0000000000007"}},
        ReactanceCase{"ParallelDefaults", 2, "10", "1000", {"0.1", "0.047", "0.1"}}),
    [](const ::testing::TestParamInfo<ReactanceCase>& info) { return std::string(info.param.name); });

// Random entries across the boxes' whole ranges, reactances from 10^15 to
// 10^28 ohms among them: each a decimal of up to the fifteen characters its
// box holds.
class RandomReactances : public ReactanceFigures {};

// A typed decimal: `figures` random figures, the first not 0, the first of
// them at the power of ten `power`, cut to fifteen characters.
QString decimalAt(std::mt19937_64& random, int figures, int power) {
    std::uniform_int_distribution<int> digit(0, 9), first(1, 9);
    std::string digits(1, static_cast<char>('0' + first(random)));
    for (int k = 1; k < figures; ++k) digits += static_cast<char>('0' + digit(random));
    std::string text;
    if (power < 0) {
        text = "0." + std::string(static_cast<size_t>(-power - 1), '0') + digits;
    } else if (static_cast<int>(digits.size()) <= power + 1) {
        text = digits + std::string(static_cast<size_t>(power + 1 - static_cast<int>(digits.size())), '0');
    } else {
        text = digits.substr(0, static_cast<size_t>(power + 1)) + "." + digits.substr(static_cast<size_t>(power + 1));
    }
    if (text.size() > 15) text.resize(15);
    while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) text.pop_back();
    return QString::fromStdString(text);
}

TEST_F(RandomReactances, AreTheReactanceToTheirPlacesAndWorkExactly) {
    const auto [first, count] = analogueseeds::seedRange("REACTANCE_SEEDS", {1, 12});
    for (unsigned seed = first; seed < first + count; ++seed) {
        std::mt19937_64 random(seed);
        const int sub = 1 + static_cast<int>(random() % 2);
        // A reactance of about 10^target: 1 / (2 pi f C) with C in µF.
        const int target = 15 + static_cast<int>(random() % 14);
        const int fPower = -10 + static_cast<int>(random() % 13);
        const int cPower = std::clamp(5 - fPower - target, -13, 3);
        const QString voltage = decimalAt(random, 1 + static_cast<int>(random() % 6), static_cast<int>(random() % 3));
        const QString frequency = decimalAt(random, 1 + static_cast<int>(random() % 8), fPower);
        QString cs[3];
        for (QString& c : cs)
            c = decimalAt(random, 1 + static_cast<int>(random() % 6), std::clamp(cPower + static_cast<int>(random() % 3) - 1, -13, 3));
        SCOPED_TRACE(QStringLiteral("seed %1: page %2, %3 V, %4 Hz, %5 µF").arg(seed).arg(sub).arg(voltage, frequency,
                                                                                              QStringList{cs[0], cs[1], cs[2]}.join(u'/'))
                         .toStdString());
        TopicWindow* w = openFromMenu("CapacitorsMenu", sub);
        ASSERT_NE(w, nullptr);
        const Typed t = typeEntries(*w, voltage, frequency, cs);
        ASSERT_NE(w->Calcbox, nullptr);
        expectSheet(*w->Calcbox, sub, t);
        w->unload();
        platform::flushDeletes();
    }
}

}  // namespace reactancefigures_test
