// The capacitors window's figures in their own units: a reactance too small
// for ohms takes its prefix, one value reads one way in the box, on the page
// and in the working, the chart's unit is spelt as the keypad spells it, and
// every "Input changed." message reads as separate sentences.
#include "tests/topics/analogue/moretopicsfixture.h"

#include "tests/common/exactfigures.h"
#include "tests/common/workedrows.h"
#include "tests/topics/analogue/shownfigures.h"

#include "shell/plotform.h"
#include "topics/analogue/capacitors.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <numbers>
#include <string>

namespace capacitorunits_test {

using namespace tavimo;
using exactfigures::holdsNear;

const QString TimesSign = QStringLiteral(" ") + QChar(0x00D7) + u' ';

class CapacitorUnits : public moretopicstest::MoreTopicsTest {
protected:
    Capacitors& openSub(int subTopic) {
        auto* w = qobject_cast<Capacitors*>(openFromMenu("CapacitorsMenu", subTopic));
        EXPECT_NE(w, nullptr);
        return *w;
    }
    static QString startingWith(const platform::PictureBox& box, const QString& prefix) {
        for (const platform::DrawItem* t : box.drawnTexts())
            if (t->text.startsWith(prefix)) return t->text;
        return {};
    }
};

// ---- The reactance ----------------------------------------------------------------------------------

struct ReactanceCase {
    const char* name;
    const char* c;       // microfarads, as typed
    const char* f;       // hertz, as typed
    const char* cHeld;   // farads, after the window's limit
    const char* fRead;   // hertz, as the frequency's box reads it
    const char* fLabel;  // the frequency's box
};

class Reactance : public CapacitorUnits, public ::testing::WithParamInterface<ReactanceCase> {};

TEST_P(Reactance, IsWrittenWithItsPrefixAndEachValueOneWay) {
    const ReactanceCase& c = GetParam();
    Capacitors& w = openSub(0);
    enter(w, QString::fromLatin1(c.c), 0);
    enter(w, QString::fromLatin1(c.f), 1);
    // Xc = 1 / (2 pi f C)
    const exactfigures::Fraction fRead = exactfigures::typed(c.fRead);
    const long double xc =
        1 / (2 * std::numbers::pi_v<long double> * exactfigures::approx(fRead) * exactfigures::approx(exactfigures::typed(c.cHeld)));

    const QString label = QString::fromUtf8(c.fLabel);
    EXPECT_EQ(w.InputLabel(1).text(), label);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Frequency = ") + label));
    const workedrows::Row row = workedrows::rowAt(*w.Calcbox, 25);
    const QStringList factors = row.denominator.split(TimesSign);
    ASSERT_EQ(factors.size(), 4) << row.denominator.toStdString();
    // The working's frequency is the box's, or where the box's is rounded
    // and the reactance needs more, the frequency to more places.
    EXPECT_TRUE(exactfigures::holds(factors[2], fRead)) << factors[2].toStdString();
    if (exactfigures::valueOf(label) == fRead) {
        EXPECT_EQ(factors[2], label) << "the working's frequency";
    } else {
        EXPECT_TRUE(exactfigures::holds(label, exactfigures::valueOf(factors[2]))) << "the working's frequency";
    }

    const QString onPicture = startingWith(*w.Picture1, QStringLiteral("Xc = ")).mid(5);
    EXPECT_TRUE(holdsNear(onPicture, xc)) << onPicture.toStdString();
    EXPECT_TRUE(shownfigures::showsItsValue(onPicture)) << onPicture.toStdString();
    EXPECT_EQ(row.result(), onPicture);
    const QString legend = startingWith(*platform::instance<Plotform>().Picture1, QStringLiteral("Reactance @ "));
    EXPECT_TRUE(holdsNear(legend.section(QStringLiteral(" = "), 1), xc)) << legend.toStdString();
    EXPECT_EQ(shownfigures::withExponents(*w.Picture1), QStringList());
    EXPECT_EQ(shownfigures::withExponents(*w.Calcbox), QStringList());
    EXPECT_EQ(shownfigures::withExponents(*platform::instance<Plotform>().Picture1), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Reactance,
    ::testing::Values(
        ReactanceCase{"Defaults", "1", "1000", "0.000001", "1000", "1kHz"},
        // A farad is held at 10000µF: 1.59 milliohms at 10kHz.
        ReactanceCase{"TenThousandMicrofaradsAtTenKilohertz", "1000000", "10000", "0.01", "10000", "10kHz"},
        // The frequency is held just under its terahertz limit, which its box
        // reads as 1000GHz.
        ReactanceCase{"OneMicrofaradAtTheFrequencyLimit", "1", "999999999999", "0.000001", "999999999999", "999.999999999GHz"},
        ReactanceCase{"LargestCapacitorAtTheFrequencyLimit", "10000", "999999999999", "0.01", "999999999999", "999.999999999GHz"},
        ReactanceCase{"APicofaradAtAMillihertz", "0.000001", "0.001", "0.000000000001", "0.001", "0.001Hz"},
        ReactanceCase{"ThreePlaces", "2.125", "50.005", "0.000002125", "50.005", "50.005Hz"}),
    [](const ::testing::TestParamInfo<ReactanceCase>& info) { return std::string(info.param.name); });

// ---- The series and parallel pages' supply frequency ----------------------------------------------

struct SupplyCase {
    const char* name;
    int sub;
    const char* f;
};

class SupplyFrequency : public CapacitorUnits, public ::testing::WithParamInterface<SupplyCase> {};

TEST_P(SupplyFrequency, IsWrittenWithItsPrefixNeverAnExponent) {
    const SupplyCase& c = GetParam();
    Capacitors& w = openSub(c.sub);
    enter(w, QString::fromLatin1(c.f), 1);
    const QString shown = startingWith(*w.Picture1, QStringLiteral("freq = ")).mid(7);
    EXPECT_TRUE(exactfigures::holds(shown, exactfigures::typed(c.f))) << shown.toStdString();
    EXPECT_EQ(shownfigures::withExponents(*w.Picture1), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Cases, SupplyFrequency,
                         ::testing::Values(SupplyCase{"SeriesAtATenthOfAMicrohertz", 1, "0.0000001"},
                                           SupplyCase{"ParallelAtATenthOfAMicrohertz", 2, "0.0000001"},
                                           SupplyCase{"SeriesAtFiftyHertz", 1, "50"},
                                           SupplyCase{"ParallelAtAMillihertz", 2, "0.001"}),
                         [](const ::testing::TestParamInfo<SupplyCase>& info) { return std::string(info.param.name); });

// ---- Large currents -------------------------------------------------------------------------------------

struct LargeCurrentCase {
    const char* name;
    int sub;        // 1 series, 2 parallel
    const char* v;  // volts
    const char* f;  // hertz
};

class LargeCurrent : public CapacitorUnits, public ::testing::WithParamInterface<LargeCurrentCase> {};

// The supply current of the default 100nF, 47nF and 100nF at a high
// frequency, worked by the test: I = V × 2πf × C (C in series: 1 / Σ 1/C; in
// parallel: Σ C). Past a thousand amperes it takes its prefix, never a whole
// figure of a value that does not end there.
TEST_P(LargeCurrent, TakesItsPrefix) {
    const LargeCurrentCase& c = GetParam();
    Capacitors& w = openSub(c.sub);
    enter(w, QString::fromLatin1(c.v), 0);
    enter(w, QString::fromLatin1(c.f), 1);
    const long double pi = std::numbers::pi_v<long double>;
    const long double f = exactfigures::approx(exactfigures::typed(c.f));
    const long double v = exactfigures::approx(exactfigures::typed(c.v));
    const long double c1 = 100e-9L, c2 = 47e-9L, c3 = 100e-9L;
    const long double total = c.sub == 1 ? 1 / (1 / c1 + 1 / c2 + 1 / c3) : c1 + c2 + c3;
    const long double current = v * 2 * pi * f * total;
    const QString shown = startingWith(*w.Picture1, QStringLiteral("I = ")).mid(4);
    static const QRegularExpression prefixed(QStringLiteral(R"(^\d+\.\d\d[kMGT]A$)"));
    EXPECT_TRUE(prefixed.match(shown).hasMatch()) << shown.toStdString();
    EXPECT_TRUE(holdsNear(shown, current)) << shown.toStdString() << " for " << static_cast<double>(current);
}

INSTANTIATE_TEST_SUITE_P(Cases, LargeCurrent,
                         ::testing::Values(LargeCurrentCase{"SeriesAtTheFrequencyLimit", 1, "1000", "999999999999"},
                                           LargeCurrentCase{"ParallelAtTheFrequencyLimit", 2, "1000", "999999999999"},
                                           LargeCurrentCase{"SeriesAtAGigahertz", 1, "10", "1000000000"},
                                           LargeCurrentCase{"ParallelAtAMegahertz", 2, "1000", "1000000"}),
                         [](const ::testing::TestParamInfo<LargeCurrentCase>& info) { return std::string(info.param.name); });

// ---- The chart's unit ---------------------------------------------------------------------------------

struct ChartUnitCase {
    const char* name;
    const char* c;  // microfarads
    const char* f;
    const char* unit;
};

class ChartUnit : public CapacitorUnits, public ::testing::WithParamInterface<ChartUnitCase> {};

TEST_P(ChartUnit, IsSpeltAsTheKeypadSpellsIt) {
    const ChartUnitCase& c = GetParam();
    Capacitors& w = openSub(0);
    enter(w, QString::fromLatin1(c.c), 0);
    enter(w, QString::fromLatin1(c.f), 1);
    EXPECT_EQ(platform::instance<Plotform>().MSChart1->AxisTitle(platform::ChartControl::AxisY), QString::fromLatin1(c.unit));
}

INSTANTIATE_TEST_SUITE_P(Cases, ChartUnit,
                         ::testing::Values(ChartUnitCase{"Ohms", "10000", "1000", "Ohms"},     // 15.92 ohms
                                           ChartUnitCase{"Kilohms", "1", "1", "kOhms"},        // 159.15k
                                           ChartUnitCase{"Megohms", "0.000001", "1000", "MOhms"}),  // 159.15M
                         [](const ::testing::TestParamInfo<ChartUnitCase>& info) { return std::string(info.param.name); });

// ---- The "Input changed." messages --------------------------------------------------------------------

struct ZeroCase {
    const char* name;
    int sub;
    int index;
};

class ZeroEntries : public CapacitorUnits, public ::testing::WithParamInterface<ZeroCase> {};

TEST_P(ZeroEntries, AreReportedInSeparateSentences) {
    const ZeroCase& c = GetParam();
    Capacitors& w = openSub(c.sub);
    platform::clearMsgBoxLog();
    enter(w, QStringLiteral("0"), c.index);
    int changed = 0;
    // No sentence runs into the next: a full stop is followed by a blank or
    // a line break, or ends the message.
    static const QRegularExpression joined(QStringLiteral("\\.[^\\s]"));
    for (const platform::MsgBoxCall& m : platform::msgBoxLog()) {
        if (m.title != QStringLiteral("Input changed.")) continue;
        ++changed;
        EXPECT_FALSE(joined.match(m.prompt).hasMatch()) << m.prompt.toStdString();
        EXPECT_TRUE(m.prompt.contains(QStringLiteral(".\n\nSee "))) << m.prompt.toStdString();
    }
    EXPECT_EQ(changed, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZeroEntries,
                         ::testing::Values(ZeroCase{"ReactanceCapacitor", 0, 0}, ZeroCase{"ReactanceFrequency", 0, 1},
                                           ZeroCase{"SeriesVoltage", 1, 0}, ZeroCase{"SeriesC2", 1, 3},
                                           ZeroCase{"ParallelFrequency", 2, 1}, ZeroCase{"ParallelC3", 2, 4}),
                         [](const ::testing::TestParamInfo<ZeroCase>& info) { return std::string(info.param.name); });

}  // namespace capacitorunits_test
