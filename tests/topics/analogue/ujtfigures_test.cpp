// The UJT oscillator's period and frequency at every size, from a supply a
// hair above 19/7 V to 50 V and from picoseconds' worth of R and C to
// ordinary values: every figure written is the value's own to the places it
// shows, however many figures that takes (a frequency of 10^21 GHz keeps its
// two places), and the frequency line recomputes from the period as shown.
#include "tests/common/exactfigures.h"
#include "tests/common/workedrows.h"
#include "tests/topics/analogue/oscillatorsfixture.h"
#include "tests/topics/analogue/shownfigures.h"

#include <QStringList>

#include <string>

namespace ujtfigures_test {

using namespace tavimo;
using exactfigures::Fraction;
using exactfigures::holds;
using exactfigures::typed;
using exactfigures::valueOf;

struct Case {
    oscillatorstest::UjtEntries entries;  // VBB in volts, R1 in ohms, C1 in microfarads
    // t = C1 R1 ln((VBB - 2.5) / (VBB - 0.7 VBB - 0.6)) in seconds and 1 / t
    // in hertz, worked from the typed decimals with Python's decimal module
    // at 70 significant figures (Decimal.ln) and written to 55.
    const char* period;
    const char* frequency;
    const char* frequencyText;  // where given, the whole text the page must write
};

class UjtFigures : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<Case> {
protected:
    static QStringList drawn(const platform::PictureBox& box) {
        QStringList all;
        for (const platform::DrawItem* t : box.drawnTexts()) all << t->text;
        return all;
    }
};

// The number of decimals of a figure with its unit ("12.50GHz" 2).
int placesOf(const QString& shown) {
    qsizetype end = 0;
    while (end < shown.size() && (shown[end].isDigit() || shown[end] == u'.')) ++end;
    const qsizetype point = shown.left(end).indexOf(u'.');
    return point < 0 ? 0 : static_cast<int>(end - point - 1);
}

TEST_P(UjtFigures, ThePeriodAndFrequencyAreTheValuesOwnToEveryPlaceShown) {
    const Case& c = GetParam();
    Oscillators& w = openUjt(c.entries);
    const Fraction period = typed(c.period), frequency = typed(c.frequency);
    const platform::PictureBox& sheet = *w.Calcbox;

    const workedrows::Row periodRow = workedrows::rowAt(sheet, 30);
    const QStringList s = periodRow.line().split(QStringLiteral(" = "));
    ASSERT_GE(s.size(), 3) << periodRow.line().toStdString();
    const QString tShown = s[s.size() - 2], tUnit = s.last();
    EXPECT_TRUE(holds(tShown, period));
    EXPECT_TRUE(holds(tUnit, period));

    const workedrows::Row frequencyRow = workedrows::rowAt(sheet, 90);
    EXPECT_EQ(frequencyRow.denominator, tShown);
    const QString fShown = frequencyRow.result();
    EXPECT_TRUE(holds(fShown, frequency)) << "the true frequency";
    EXPECT_TRUE(holds(fShown, exactfigures::whole(1) / valueOf(tShown))) << "as worked from " << tShown.toStdString();
    // Two places unless the value ends there, which 1 / t of a logarithm never does.
    EXPECT_EQ(placesOf(fShown), 2) << fShown.toStdString();
    if (*c.frequencyText) {
        EXPECT_EQ(fShown, QString::fromUtf8(c.frequencyText));
    }

    // The drawing writes the same figures.
    const QStringList picture = drawn(*w.Picture1);
    EXPECT_TRUE(picture.contains(QStringLiteral(") = ") + tUnit)) << picture.join(" | ").toStdString();
    EXPECT_TRUE(picture.contains(QStringLiteral("= ") + fShown)) << picture.join(" | ").toStdString();
    for (const QString& shown : {tShown, tUnit, fShown}) EXPECT_TRUE(shownfigures::showsItsValue(shown)) << shown.toStdString();
    EXPECT_EQ(shownfigures::withExponents(sheet), QStringList());
    EXPECT_EQ(shownfigures::withExponents(*w.Picture1), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UjtFigures,
    ::testing::Values(
        // A hair above 19/7 V with the least R and C: 10^21 GHz.
        Case{{"HairAboveWithTinyRC", "2.714285714286", "0.000001", "0.000001"},
             "0.0000000000000000000000000000009333333333325244444444452132345679004508444444452851948",
             "1071428571429499999999999922222.222222289629629629566693", "1071428571429500000000.00GHz"},
        // The keypad keeps fourteen figures: the nearest supply above 19/7 V.
        Case{{"ClosestWithTinyRC", "2.7142857142858", "0.001", "0.000001"},
             "0.0000000000000000000000000002799999999999272000000000207573333333269851733333353764",
             "3571428571429499999999999976.666666666672733333333331634", "3571428571429500000.00GHz"},
        Case{{"HairAboveOrdinaryRC", "2.7142857143", "1000", "1"},
             "0.00000000000004666666666464444444454054320987164493827186767275718702",
             "21428571429499.99999999611111111127962962962176255144072", "21428.57GHz"},
        Case{{"FiftyVoltsTinyRC", "50", "0.000001", "0.000001"},
             "0.000000000000000001193501504458640588751127138662471134691600316749644342",
             "837870749441232766.2880975087803382677015997426658292111", "837870749.44GHz"},
        Case{{"AHairBelowFiftyTinyRC", "49.999999999999", "0.000001", "0.000001"},
             "0.000000000000000001193501504458640369452881524622790656082797512036987592",
             "837870749441232920.2414731160671561364269216628408511266", "837870749.44GHz"},
        Case{{"Reset", "5", "2500", "0.1"}, "0.0002554128118829953416027570481518309674390553982228841351",
             "3915.230377942435373671321809349919026722782275683816461", "3.92kHz"},
        Case{{"NineDigitEntries", "12.3456789", "4700.12345678", "1.23456789"},
             "0.006698758274089680727251956324445382670219578740631015203",
             "149.2813979969882901408962460469114715086353218837738526", "149.28Hz"},
        Case{{"Microseconds", "9.221", "4.374", "0.5"}, "0.000002476157069630403115683737712486682696678734190712815441",
             "403851.6022528660889508070334528071378994477917938154296", "403.85kHz"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.entries.name); });

}  // namespace ujtfigures_test
