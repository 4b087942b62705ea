// Values typed with more digits than the formatters' two places, on the RF
// oscillator, the phase-shift oscillator and the capacitor pages: each is
// written whole in every worked line it stands in, and each line's result
// follows from its figures as shown.
#include "tests/common/exactfigures.h"
#include "tests/common/workedrows.h"
#include "tests/topics/analogue/moretopicsfixture.h"
#include "tests/topics/analogue/shownfigures.h"

#include "topics/analogue/capacitors.h"
#include "topics/analogue/oscillators.h"

#include <QStringList>

#include <cmath>
#include <numbers>
#include <string>

using namespace tavimo;

namespace typedwhole_test {

using exactfigures::Fraction;
using exactfigures::holds;
using exactfigures::holdsNear;
using exactfigures::typed;
using exactfigures::valueOf;
using workedrows::rowAt;

// The blanks belong to the separator, so splitting "2 × 3.14" leaves "2" and "3.14" with nothing
// stuck to either.
const QString TimesSign = QStringLiteral(" ") + QChar(0x00D7) + u' ';
// The keypad takes a capacitance in microfarads.
const Fraction Micro = typed("0.000001");
constexpr long double Pi = std::numbers::pi_v<long double>;

// Leaves exact fractions for long double, needed wherever pi, a root or an arctangent enters. The
// checks that a typed value stands whole stay in Fraction and compare with ==, so no rounding can
// hide a lost digit.
long double approx(const Fraction& f) { return exactfigures::approx(f); }

// The factors of a fraction's denominator "2 × a × b ...", trimmed (the
// phase-shift line ends in a root sign's blanks before 6).
QStringList factorsOf(const QString& denominator) {
    QStringList f = denominator.split(TimesSign);
    for (QString& t : f) t = t.trimmed();
    return f;
}

// The figures of a line "f = = 259.90 = 259.90Hz" between its equals signs.
QStringList sidesOf(const QString& line) {
    // Blank parts are dropped because a worked line can hold two equals signs in a row: "f = =
    // 259.90 = 259.90Hz" gives the three sides "f", "259.90" and "259.90Hz".
    QStringList sides;
    for (const QString& part : line.split(u'='))
        if (!part.trimmed().isEmpty()) sides << part.trimmed();
    return sides;
}

// ---- RF oscillator and phase-shift oscillator ---------------------------------------------------

struct OscillatorCase {
    // Becomes the test's name suffix, so it must be unique within its suite and use only
    // characters GoogleTest accepts in a name.
    const char* name;
    const char* first;   // L1 (henries) or R (ohms), as typed
    const char* second;  // C1 or C, microfarads, as typed
};

// Holds what the two oscillator suites share. The parameter interface is added in the derived
// classes, so each suite has its own list of cases.
class TypedOscillator : public moretopicstest::MoreTopicsTest {
protected:
    // Opens entry `sub` of the menu, 1 for the RF page and 2 for the phase-shift page, then types
    // the first value into box 0 and the second into box 1.
    Oscillators& open(int sub, const OscillatorCase& c) {
        auto* w = qobject_cast<Oscillators*>(openFromMenu("OscillatorsMenu", sub));
        EXPECT_NE(w, nullptr);
        enter(*w, QString::fromLatin1(c.first), 0);
        enter(*w, QString::fromLatin1(c.second), 1);
        return *w;
    }
};

class RfTyped : public TypedOscillator, public ::testing::WithParamInterface<OscillatorCase> {};

// Splits the denominator into factors and compares L1 and C1 exactly, then works the frequency
// again. With 0.25 H and 0.1 µF, L1 × C1 is 2.5e-8, its root about 1.581e-4, and the frequency
// about 1006.58 Hz.
TEST_P(RfTyped, L1AndC1StandWholeAndTheFrequencyFollows) {
    const OscillatorCase& c = GetParam();
    Oscillators& w = open(1, c);
    // C1 is scaled to farads as an exact fraction, so 0.001234567891 µF must read back as exactly
    // 0.000000001234567891 F.
    const Fraction l1 = typed(c.first), c1 = typed(c.second) * Micro;

    // f = 1 / (2 × pi × √(L1 × C1)): the denominator is on the row below.
    const workedrows::Row row = rowAt(*w.Calcbox, 25, 15, 0);
    const QStringList f = factorsOf(row.denominator);
    // Stops the test here on a wrong count, since the lines below index the factors by position.
    ASSERT_EQ(f.size(), 4) << row.denominator.toStdString();
    EXPECT_EQ(f[0], QStringLiteral("2"));
    EXPECT_TRUE(holdsNear(f[1], Pi)) << "pi to its places: " << f[1].toStdString();
    EXPECT_TRUE(valueOf(f[2]) == l1) << "L1 as typed: " << f[2].toStdString();
    EXPECT_TRUE(valueOf(f[3]) == c1) << "C1 as typed: " << f[3].toStdString();
    const QStringList results = sidesOf(row.line());
    ASSERT_GE(results.size(), 3) << row.line().toStdString();
    // Uses the pi written on the line, while `truth` uses pi to long double precision. The shown
    // figure must agree with both, so the line has to write pi to enough places for the difference
    // not to show. L1 and C1 come from the typed values, which the checks above compare with the
    // figures on the line.
    const long double worked = 1 / (2 * approx(valueOf(f[1])) * std::sqrt(approx(l1 * c1)));
    const long double truth = 1 / (2 * Pi * std::sqrt(approx(l1 * c1)));
    // Counts back from the end: the last side and the one before it both state the frequency. The
    // check for at least three sides keeps both indices in range.
    for (int k : {1, 2}) {
        const QString shown = results[results.size() - k];
        EXPECT_TRUE(holdsNear(shown, worked)) << "as worked: " << shown.toStdString();
        EXPECT_TRUE(holdsNear(shown, truth)) << "the true frequency: " << shown.toStdString();
    }
    EXPECT_EQ(shownfigures::withExponents(*w.Calcbox), QStringList());
}

// The frequencies run from about 0.05 Hz for the largest pair to about 143 MHz for the tiny one,
// so long entries are tried with results of very different size.
INSTANTIATE_TEST_SUITE_P(
    Cases, RfTyped,
    ::testing::Values(OscillatorCase{"Defaults", "0.25", "0.1"},
                      OscillatorCase{"NineAndTwelveDigits", "0.472581937", "0.001234567891"},
                      OscillatorCase{"FourteenDigitInductance", "1.2345678901234", "0.47"},
                      OscillatorCase{"LargestWithManyPlaces", "999.999999999", "9999.99999999"},
                      OscillatorCase{"TinyWithManyPlaces", "0.000001234567", "0.000001"}),
    [](const ::testing::TestParamInfo<OscillatorCase>& info) { return std::string(info.param.name); });

class PhaseShiftTyped : public TypedOscillator, public ::testing::WithParamInterface<OscillatorCase> {};

// The sheet has two worked lines, and the second takes the frequency found by the first. For 2500
// ohms and 0.1 µF, RC is 0.00025 s and the frequency is about 259.90 Hz; put back into the phase
// line this makes 1 / (2 × pi × f × R × C) equal √6, an angle of about 67.79 degrees whatever R
// and C are.
TEST_P(PhaseShiftTyped, RAndCStandWholeInBothLinesAndTheResultsFollow) {
    const OscillatorCase& c = GetParam();
    Oscillators& w = open(2, c);
    const Fraction r = typed(c.first), cap = typed(c.second) * Micro;
    // Multiplied as exact fractions first, so the product is turned into floating point only once.
    const long double rc = approx(r * cap);

    // f = 1 / (2 × pi × R × C × √6)
    const workedrows::Row fRow = rowAt(*w.Calcbox, 25, 15, 0);
    const QStringList f = factorsOf(fRow.denominator);
    ASSERT_EQ(f.size(), 5) << fRow.denominator.toStdString();
    EXPECT_TRUE(holdsNear(f[1], Pi));
    EXPECT_TRUE(valueOf(f[2]) == r) << "R as typed: " << f[2].toStdString();
    EXPECT_TRUE(valueOf(f[3]) == cap) << "C as typed: " << f[3].toStdString();
    EXPECT_EQ(f[4], QStringLiteral("6"));
    const QStringList fSides = sidesOf(fRow.line());
    ASSERT_GE(fSides.size(), 3) << fRow.line().toStdString();
    const long double frequency = 1 / (2 * Pi * rc * std::sqrt(6.0L));
    for (int k : {1, 2}) {
        const QString shown = fSides[fSides.size() - k];
        EXPECT_TRUE(holdsNear(shown, 1 / (2 * approx(valueOf(f[1])) * rc * std::sqrt(6.0L)))) << "as worked: " << shown.toStdString();
        EXPECT_TRUE(holdsNear(shown, frequency)) << "the true frequency: " << shown.toStdString();
    }

    // phi3 = tan⁻¹(1 / (2 × pi × f × R × C))
    const workedrows::Row pRow = rowAt(*w.Calcbox, 60);
    const QStringList p = factorsOf(pRow.denominator);
    ASSERT_EQ(p.size(), 5) << pRow.denominator.toStdString();
    EXPECT_TRUE(holdsNear(p[1], Pi));
    // The frequency written in the phase line is held against the true one, not against the text
    // of the first line.
    EXPECT_TRUE(holdsNear(p[2], frequency)) << "the frequency: " << p[2].toStdString();
    EXPECT_TRUE(valueOf(p[3]) == r) << "R as typed: " << p[3].toStdString();
    EXPECT_TRUE(valueOf(p[4]) == cap) << "C as typed: " << p[4].toStdString();
    const QStringList pSides = sidesOf(pRow.line());
    ASSERT_GE(pSides.size(), 2) << pRow.line().toStdString();
    // The angle is read from the side before the last, hence the need for at least two sides.
    const QString angle = pSides[pSides.size() - 2];
    // Pi and the frequency are taken as this line writes them, so the angle must follow from the
    // visible figures. The arctangent is in radians and is turned into degrees to match the page.
    const long double worked = std::atan(1 / (2 * approx(valueOf(p[1])) * approx(valueOf(p[2])) * rc)) * 180 / Pi;
    EXPECT_TRUE(holdsNear(angle, worked)) << "as worked: " << angle.toStdString();
    EXPECT_EQ(shownfigures::withExponents(*w.Calcbox), QStringList());
}

// The results span about 53 nHz, from the fourteen-digit resistance, to about 43 GHz, from the
// smallest R and C.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhaseShiftTyped,
    ::testing::Values(OscillatorCase{"Defaults", "2500", "0.1"},
                      OscillatorCase{"ElevenAndTwelveDigits", "9876543.21098", "1234.56789012"},
                      OscillatorCase{"FourteenDigitResistance", "12345678901234", "0.1"},
                      OscillatorCase{"ManyPlacesOfAnOhm", "1.23456789", "0.00000123456"},
                      OscillatorCase{"ThreePlaces", "3300.005", "0.068"}),
    [](const ::testing::TestParamInfo<OscillatorCase>& info) { return std::string(info.param.name); });

// ---- Capacitors in series and in parallel -----------------------------------------------------

struct CapacitorCase {
    const char* name;
    int sub;          // 1 series, 2 parallel
    const char* v;    // volts, as typed
    const char* f;    // hertz
    const char* c[3];  // microfarads
};

class CapacitorsTyped : public moretopicstest::MoreTopicsTest, public ::testing::WithParamInterface<CapacitorCase> {};

// Each current is checked twice: exactly, as the quotient of the numerator and denominator on its
// row, and then against a current worked here from the typed values. For the parallel defaults the
// total is 10 × 2 × pi × 1000 × 0.247 µF, about 15.52 mA.
TEST_P(CapacitorsTyped, TheVoltageStandsWholeInEveryCurrentLine) {
    const CapacitorCase& c = GetParam();
    auto* w = qobject_cast<Capacitors*>(openFromMenu("CapacitorsMenu", c.sub));
    ASSERT_NE(w, nullptr);
    enter(*w, QString::fromLatin1(c.v), 0);
    enter(*w, QString::fromLatin1(c.f), 1);
    // The capacitances follow the voltage in box 0 and the frequency in box 1, so C1 to C3 go into
    // boxes 2 to 4.
    for (int k = 0; k < 3; ++k) enter(*w, QString::fromLatin1(c.c[k]), 2 + k);
    const Fraction v = typed(c.v), f = typed(c.f);
    const Fraction caps[3] = {typed(c.c[0]) * Micro, typed(c.c[1]) * Micro, typed(c.c[2]) * Micro};
    // Since 1 / Xc is 2 × pi × f × C, a current V / Xc can be worked as V × twoPiF × C without
    // forming the reactance.
    const long double twoPiF = 2 * Pi * approx(f);

    // The currents: I = V / Total Xc, and on the parallel page I1..I3 = V / Xc1..3.
    struct Line {
        // Height of the line's row on the calculation sheet, by which rowAt finds it.
        double y;
        long double current;
    };
    std::vector<Line> lines;
    if (c.sub == 1) {
        // Capacitors in series add by reciprocals: 0.1, 0.047 and 0.1 µF make about 0.0242 µF. One
        // current flows through all three, so this page has a single line to check.
        const long double total = 1 / (1 / approx(caps[0]) + 1 / approx(caps[1]) + 1 / approx(caps[2]));
        lines.push_back({70, approx(v) * twoPiF * total});
    } else {
        lines.push_back({55, approx(v) * twoPiF * approx(caps[0] + caps[1] + caps[2])});
        // The rows of I1 to I3 stand 30 apart, at 85, 115 and 145.
        for (int k = 0; k < 3; ++k) lines.push_back({85.0 + 30 * k, approx(v) * twoPiF * approx(caps[k])});
    }
    for (const Line& l : lines) {
        const workedrows::Row row = rowAt(*w->Calcbox, l.y);
        EXPECT_TRUE(valueOf(row.numerator) == v) << "V as typed: " << row.numerator.toStdString();
        const QString shown = row.result();
        EXPECT_TRUE(holds(shown, valueOf(row.numerator) / valueOf(row.denominator)))
            << "as worked: " << row.numerator.toStdString() << " / " << row.denominator.toStdString() << " = "
            << shown.toStdString();
        // The page works its currents in single precision: the true current
        // to a part in a million.
        EXPECT_NEAR(static_cast<double>(approx(valueOf(shown))), static_cast<double>(l.current),
                    static_cast<double>(approx(exactfigures::figureOf(shown)->halfUnit)) + 1e-6 * static_cast<double>(l.current))
            << shown.toStdString();
    }
    // The value list writes the voltage and the capacitances as typed.
    const auto listed = [&](const QString& prefix) {
        // Takes the first text that starts with the prefix and returns what follows it; an empty
        // string means no text matched.
        for (const platform::DrawItem* t : w->Picture1->drawnTexts())
            if (t->text.startsWith(prefix)) return t->text.mid(prefix.size());
        return QString();
    };
    EXPECT_TRUE(valueOf(listed(QStringLiteral("V = "))) == v) << listed(QStringLiteral("V = ")).toStdString();
    EXPECT_TRUE(valueOf(listed(QStringLiteral("freq = "))) == f) << listed(QStringLiteral("freq = ")).toStdString();
    for (int k = 0; k < 3; ++k) {
        const QString shown = listed(QStringLiteral("C%1 = ").arg(k + 1));
        // `caps` is in farads, so the figure in the list has to come to the same value once its
        // unit is read.
        EXPECT_TRUE(valueOf(shown) == caps[k]) << shown.toStdString();
    }
    EXPECT_EQ(shownfigures::withExponents(*w->Calcbox), QStringList());
    EXPECT_EQ(shownfigures::withExponents(*w->Picture1), QStringList());
}

// In the fourteen-digit series case 9.9999999999999 V would become 10.00 at two places, so only a
// voltage written whole can pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, CapacitorsTyped,
    ::testing::Values(CapacitorCase{"ParallelDefaults", 2, "10", "1000", {"0.1", "0.047", "0.1"}},
                      CapacitorCase{"ParallelNineDigitVoltage", 2, "12.3456789", "1000", {"0.1", "0.047", "0.1"}},
                      CapacitorCase{"ParallelManyDigitsEverywhere", 2, "123.456789012", "50.123456789",
                                    {"1.23456789", "0.001234567891", "4.7"}},
                      CapacitorCase{"SeriesNineDigitVoltage", 1, "12.3456789", "1000", {"0.1", "0.047", "0.1"}},
                      CapacitorCase{"SeriesFourteenDigitVoltage", 1, "9.9999999999999", "60", {"2.2", "3.3", "4.7"}}),
    [](const ::testing::TestParamInfo<CapacitorCase>& info) { return std::string(info.param.name); });

}  // namespace typedwhole_test
