// The Wien bridge page with the smallest, largest and three-place values a
// student can type: a typed value comes back in the working exactly as
// typed, no figure is written with an exponent, a result too small for its
// formatter's smallest unit takes the prefix that shows it, and every line
// recomputes from its figures as shown.
#include "tests/common/exactfigures.h"
#include "tests/common/workedrows.h"
#include "tests/topics/analogue/oscillatorsfixture.h"
#include "tests/topics/analogue/shownfigures.h"

#include <QStringList>

#include <cmath>
#include <numbers>
#include <string>

namespace typedfigures_test {

using namespace tavimo;
using exactfigures::Fraction;
using exactfigures::holds;
using exactfigures::holdsNear;
using exactfigures::typed;
using exactfigures::valueOf;
using exactfigures::whole;
using shownfigures::showsItsValue;
using workedrows::rowAt;

const QString TimesSign = QStringLiteral(" ") + QChar(0x00D7) + u' ';
const QChar SquaredSign(0x00B2);
// The keypad takes a capacitance in microfarads.
const Fraction Micro = typed("0.000001");
constexpr long double Pi = std::numbers::pi_v<long double>;

long double approx(const Fraction& f) { return exactfigures::approx(f); }

// The text on a surface that holds `part`, or nothing.
QString textHolding(const platform::PictureBox& box, const QString& part) {
    for (const platform::DrawItem* t : box.drawnTexts())
        if (t->text.contains(part)) return t->text;
    return {};
}

// "a² + b²" as its two figures.
QStringList squaredTerms(const QString& sum) {
    QStringList terms = sum.split(QStringLiteral(" + "));
    for (QString& t : terms) t.remove(SquaredSign);
    return terms;
}

// The Wien bridge page with R and C typed on the keypad.
class WienTyped : public oscillatorstest::OscillatorsTest {
protected:
    Oscillators& withRc(const char* r, const char* c) {
        Oscillators& w = openSub(3);
        enter(w, QString::fromLatin1(r), 0);
        enter(w, QString::fromLatin1(c), 1);
        return w;
    }
};

// ---- Wien bridge: the natural frequency from R and C --------------------------------------------

struct RcCase {
    const char* name;
    const char* r;
    const char* c;  // microfarads
};

class WienNatural : public WienTyped, public ::testing::WithParamInterface<RcCase> {};

TEST_P(WienNatural, RAndCComeBackAsTypedAndTheFrequencyFollows) {
    const RcCase& c = GetParam();
    Oscillators& w = withRc(c.r, c.c);
    const Fraction r = typed(c.r), cap = typed(c.c) * Micro;

    // f = 1 / (2 × pi × R × C)
    const workedrows::Row row = rowAt(*w.Calcbox, 25);
    EXPECT_EQ(row.numerator, QStringLiteral("1"));
    const QStringList factors = row.denominator.split(TimesSign);
    ASSERT_EQ(factors.size(), 4) << row.denominator.toStdString();
    EXPECT_EQ(factors[0], QStringLiteral("2"));
    EXPECT_TRUE(holdsNear(factors[1], Pi)) << "pi to its places";
    EXPECT_TRUE(valueOf(factors[2]) == r) << "R as typed: " << factors[2].toStdString();
    EXPECT_TRUE(valueOf(factors[3]) == cap) << "C as typed: " << factors[3].toStdString();
    const QString shown = row.result();
    EXPECT_TRUE(holds(shown, whole(1) / (whole(2) * valueOf(factors[1]) * valueOf(factors[2]) * valueOf(factors[3]))))
        << "as worked";
    EXPECT_TRUE(holdsNear(shown, 1 / (2 * Pi * approx(r) * approx(cap)))) << "the true frequency";
    EXPECT_TRUE(showsItsValue(shown));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("f = ") + shown)) << "the picture's frequency";
    EXPECT_EQ(shownfigures::withExponents(*w.Calcbox), QStringList());
    EXPECT_EQ(shownfigures::withExponents(*w.Picture1), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WienNatural,
    ::testing::Values(RcCase{"Defaults", "2500", "0.1"}, RcCase{"ThreePlaceCapacitance", "4.7", "100.125"},
                      RcCase{"ThreePlaceResistance", "33.3", "0.047"},
                      RcCase{"HalfAMicrofaradPlace", "2200.005", "0.0225"},
                      // The keypad's longest resistance with the largest capacitance: femtohertz.
                      RcCase{"FifteenNinesAndTheLargestC", "999999999999999", "10000"},
                      // A milliohm with a picofarad: hundreds of gigahertz.
                      RcCase{"MilliohmAndPicofarad", "0.001", "0.000001"}),
    [](const ::testing::TestParamInfo<RcCase>& info) { return std::string(info.param.name); });

// ---- Wien bridge: the divider at a forced frequency ---------------------------------------------

struct DividerCase {
    const char* name;
    const char* r;
    const char* c;  // microfarads
    const char* vin;
    const char* f;
};

class WienForced : public WienTyped, public ::testing::WithParamInterface<DividerCase> {};

TEST_P(WienForced, EveryTypedValueComesBackAndEveryLineRecomputes) {
    const DividerCase& c = GetParam();
    Oscillators& w = withRc(c.r, c.c);
    w.Trigger(0).click();  // "Change Freq"
    enter(w, QString::fromLatin1(c.vin), 0);
    enter(w, QString::fromLatin1(c.f), 1);
    const Fraction r = typed(c.r), cap = typed(c.c) * Micro, vin = typed(c.vin), f = typed(c.f);
    const platform::PictureBox& sheet = *w.Calcbox;

    // Xc = 1 / (2 × pi × F × C)
    const workedrows::Row xcRow = rowAt(sheet, 25);
    const QStringList x = xcRow.denominator.split(TimesSign);
    ASSERT_EQ(x.size(), 4) << xcRow.denominator.toStdString();
    EXPECT_TRUE(holdsNear(x[1], Pi));
    EXPECT_TRUE(valueOf(x[2]) == f) << "F as typed: " << x[2].toStdString();
    EXPECT_TRUE(valueOf(x[3]) == cap) << "C as typed: " << x[3].toStdString();
    const QString xcShown = xcRow.result();
    EXPECT_TRUE(holds(xcShown, whole(1) / (whole(2) * valueOf(x[1]) * valueOf(x[2]) * valueOf(x[3]))));
    const long double xc = 1 / (2 * Pi * approx(f) * approx(cap));
    EXPECT_TRUE(holdsNear(xcShown, xc));

    // Z1 = √(R² + Xc²) and Z2 = R × Xc / √(R² + Xc²), R as typed. Under
    // the root R and Xc stand in plain ohms, Xc the true reactance to its
    // places, so that what the root is taken of is one plain sum.
    const long double rl = approx(r);
    const QString radicand = textHolding(sheet, QString(SquaredSign));
    const QStringList z1 = squaredTerms(radicand);
    ASSERT_EQ(z1.size(), 2);
    EXPECT_TRUE(valueOf(z1[0]) == r) << "R as typed: " << z1[0].toStdString();
    for (const QString& term : z1) EXPECT_TRUE(exactfigures::numberOf(term, false).has_value()) << "plain: " << radicand.toStdString();
    EXPECT_TRUE(holdsNear(z1[1], xc)) << "Xc: " << z1[1].toStdString();
    const QString z1Shown = rowAt(sheet, 60).result();
    EXPECT_TRUE(holdsNear(z1Shown, std::sqrt(rl * rl + approx(valueOf(z1[1])) * approx(valueOf(z1[1]))))) << "as worked";
    EXPECT_TRUE(holdsNear(z1Shown, std::hypot(rl, xc)));
    const workedrows::Row z2Row = rowAt(sheet, 100);
    const QStringList z2Top = z2Row.numerator.split(TimesSign);
    ASSERT_EQ(z2Top.size(), 2) << z2Row.numerator.toStdString();
    EXPECT_TRUE(valueOf(z2Top[0]) == r);
    const long double xcWorked = approx(valueOf(z2Top[1]));
    EXPECT_TRUE(holdsNear(z2Row.result(), rl * xcWorked / std::hypot(rl, xcWorked))) << "as worked";
    const long double z2 = rl * xc / std::hypot(rl, xc);
    EXPECT_TRUE(holdsNear(z2Row.result(), z2));

    // I = Vin / |Z1 + Z2|, Z1 = R - jXc in series with Z2 = R parallel -jXc.
    const long double re = rl + rl * xc * xc / (rl * rl + xc * xc), im = -xc - rl * rl * xc / (rl * rl + xc * xc);
    const long double current = approx(vin) / std::hypot(re, im);
    const workedrows::Row iRow = rowAt(sheet, 150);
    EXPECT_TRUE(valueOf(iRow.numerator) == vin) << "Vin as typed: " << iRow.numerator.toStdString();
    EXPECT_TRUE(holds(iRow.result(), valueOf(iRow.numerator) / valueOf(iRow.denominator))) << "as worked";
    EXPECT_TRUE(holdsNear(iRow.result(), current));

    // Vout = I × Z2
    const QString product = textHolding(sheet, QStringLiteral(" = ") + iRow.result().left(1));
    const QStringList out = product.section(QStringLiteral(" = "), 1).split(TimesSign);
    ASSERT_EQ(out.size(), 2) << product.toStdString();
    const QString vout = rowAt(sheet, 180).result();
    EXPECT_TRUE(holds(vout, valueOf(out[0]) * valueOf(out[1]))) << "as worked";
    EXPECT_TRUE(holdsNear(vout, current * z2));

    for (const QString& shown : {xcShown, z1Shown, z2Row.result(), iRow.result(), vout}) EXPECT_TRUE(showsItsValue(shown));
    EXPECT_EQ(shownfigures::withExponents(sheet), QStringList());
    EXPECT_EQ(shownfigures::withExponents(*w.Picture1), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WienForced,
    ::testing::Values(DividerCase{"Defaults", "2500", "0.1", "5", "1000"},
                      DividerCase{"ThreePlaceValues", "4.7", "100.125", "1.005", "338.205"},
                      // A three-place resistance with a reactance of two places.
                      DividerCase{"ThreePlaceResistanceAtAKilohertz", "810.673", "8.671", "5", "1000"},
                      DividerCase{"ThirtyThreePointThreeOhmsAtAKilohertz", "33.3", "0.047", "5", "1000"},
                      // Nanoamperes through the largest resistance.
                      DividerCase{"FifteenNines", "999999999999999", "10000", "50", "0.001"},
                      // Half a millivolt across picofarads at a megahertz.
                      DividerCase{"TinyCapacitanceAndVoltage", "100000", "0.000001", "0.0005", "1000000"}),
    [](const ::testing::TestParamInfo<DividerCase>& info) { return std::string(info.param.name); });

}  // namespace typedfigures_test
