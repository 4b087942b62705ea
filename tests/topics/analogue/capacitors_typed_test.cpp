// The capacitor reactance page with C and F typed with more digits than a
// single holds: the working writes both as typed, in their units, and its
// reactance follows from the figures it shows.
#include "tests/common/exactfigures.h"
#include "tests/common/workedrows.h"
#include "tests/topics/analogue/moretopicsfixture.h"
#include "tests/topics/analogue/shownfigures.h"

#include "shell/plotform.h"
#include "topics/analogue/capacitors.h"

#include <QStringList>

#include <numbers>
#include <string>

using namespace tavimo;

namespace capacitors_typed_test {

using exactfigures::Fraction;
using exactfigures::typed;
using exactfigures::valueOf;

// The blanks are part of the separator, so splitting a denominator on it leaves bare figures that
// can be compared whole.
const QString TimesSign = QStringLiteral(" ") + QChar(0x00D7) + u' ';

// One pair of entries and the text expected for each. Boxes and working have separate columns,
// though every row below gives both the same text. The expected strings hold a UTF-8 micro sign,
// so they are read with fromUtf8, while the typed digits are plain Latin-1.
struct ReactanceCase {
    const char* name;
    const char* c;  // microfarads, as typed
    const char* f;  // hertz, as typed
    const char* cBox;
    const char* fBox;
    const char* cWorking;
    const char* fWorking;
};

class TypedReactance : public moretopicstest::MoreTopicsTest, public ::testing::WithParamInterface<ReactanceCase> {};

TEST_P(TypedReactance, CAndFComeBackAsTypedAndTheReactanceFollows) {
    const ReactanceCase& c = GetParam();
    // Entry 0 of the menu is the reactance page, where input 0 takes C in microfarads and input 1
    // takes F in hertz.
    auto* w = qobject_cast<Capacitors*>(openFromMenu("CapacitorsMenu", 0));
    ASSERT_NE(w, nullptr);
    enter(*w, QString::fromLatin1(c.c), 0);
    enter(*w, QString::fromLatin1(c.f), 1);
    EXPECT_EQ(w->InputLabel(0).text(), QString::fromUtf8(c.cBox));
    EXPECT_EQ(w->InputLabel(1).text(), QString::fromUtf8(c.fBox));
    // The picture and the graph window's legend write them as the boxes do.
    EXPECT_TRUE(drew(*w->Picture1, QStringLiteral("C = ") + QString::fromUtf8(c.cBox)));
    EXPECT_TRUE(drew(*w->Picture1, QStringLiteral("Frequency = ") + QString::fromUtf8(c.fBox)));
    const platform::PictureBox& legend = *platform::instance<Plotform>().Picture1;
    EXPECT_TRUE(drew(legend, QStringLiteral("Capacitance = ") + QString::fromUtf8(c.cBox)));
    EXPECT_TRUE(drew(legend, QStringLiteral("Frequency = ") + QString::fromUtf8(c.fBox)));

    // Xc = 1 / (2 × pi × F × C)
    const workedrows::Row row = workedrows::rowAt(*w->Calcbox, 25);
    EXPECT_EQ(row.numerator, QStringLiteral("1"));
    const QStringList factors = row.denominator.split(TimesSign);
    // Stops the test here on any other count, since the factors are indexed up to 3 below.
    ASSERT_EQ(factors.size(), 4) << row.denominator.toStdString();
    EXPECT_EQ(factors[0], QStringLiteral("2"));
    EXPECT_EQ(factors[2], QString::fromUtf8(c.fWorking));
    EXPECT_EQ(factors[3], QString::fromUtf8(c.cWorking));
    // The scale to farads is a decimal fraction too, so the product is exact and the comparisons
    // below need no tolerance: 0.000123456789 typed must equal the 123.456789pF read back.
    const Fraction f = typed(c.f), cap = typed(c.c) * typed("0.000001");
    EXPECT_TRUE(valueOf(factors[2]) == f);
    EXPECT_TRUE(valueOf(factors[3]) == cap);
    const QString shown = row.result();
    // Worked with pi as the working writes it, so that a reader who multiplies out the shown
    // factors arrives at the shown result. The next check uses pi to long double precision, which
    // catches a pi written with too few places for the result.
    EXPECT_TRUE(exactfigures::holds(shown, exactfigures::whole(1) / (exactfigures::whole(2) * valueOf(factors[1]) * f * cap)))
        << "as worked: " << shown.toStdString();
    EXPECT_TRUE(exactfigures::holdsNear(
        shown, 1 / (2 * std::numbers::pi_v<long double> * exactfigures::approx(f) * exactfigures::approx(cap))))
        << "the true reactance";
    EXPECT_TRUE(drew(*w->Picture1, QStringLiteral("Xc = ") + shown));
    EXPECT_EQ(shownfigures::withExponents(*w->Calcbox), QStringList());
}

// Halves shows the unit being chosen by size: 0.5 microfarads reads 500nF, while 0.5Hz has no
// smaller prefix here and reads 0.50Hz. In TheLimits, 999999999999Hz divided by 10^9 is
// 999.999999999GHz, with all twelve digits kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedReactance,
    ::testing::Values(
        ReactanceCase{"NineDigits", "1.23456789", "50.123456789", "1.23456789\u00B5F", "50.123456789Hz", "1.23456789\u00B5F",
                      "50.123456789Hz"},
        ReactanceCase{"FourteenDigitCapacitance", "1234.5678901234", "1000", "1234.5678901234\u00B5F", "1kHz",
                      "1234.5678901234\u00B5F", "1kHz"},
        ReactanceCase{"PicofaradsAndKilohertz", "0.000123456789", "123456.789", "123.456789pF", "123.456789kHz",
                      "123.456789pF", "123.456789kHz"},
        ReactanceCase{"Halves", "0.5", "0.5", "500nF", "0.50Hz", "500nF", "0.50Hz"},
        ReactanceCase{"TheLimits", "10000", "999999999999", "10000\u00B5F", "999.999999999GHz", "10000\u00B5F",
                      "999.999999999GHz"}),
    [](const ::testing::TestParamInfo<ReactanceCase>& info) { return std::string(info.param.name); });

}  // namespace capacitors_typed_test
