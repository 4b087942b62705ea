// The oscillator pages' figures in their own units: periods of minutes and
// hours, times under a microsecond, frequencies too small or too large for
// an exponent-free single, sums of the figures shown, and pi the same in
// every line that goes on from it.
#include "tests/common/exactfigures.h"
#include "tests/common/workedrows.h"
#include "tests/topics/analogue/oscillatorsfixture.h"
#include "tests/topics/analogue/shownfigures.h"
#include "tests/topics/analogue/timefigures.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <numbers>
#include <string>

namespace oscillatorunits_test {

using namespace tavimo;
using exactfigures::Fraction;
using exactfigures::holds;
using exactfigures::holdsNear;
using exactfigures::typed;
using exactfigures::valueOf;
using timefigures::showsTime;
using workedrows::rowAt;

const QString TimesSign = QStringLiteral(" ") + QChar(0x00D7) + u' ';

QStringList sides(const QString& line) { return line.split(QStringLiteral(" = ")); }

long double number(const char* digits) { return std::strtold(digits, nullptr); }

QString lineStarting(const platform::PictureBox& box, const QString& prefix) {
    for (const platform::DrawItem* t : box.drawnTexts())
        if (t->text.startsWith(prefix)) return t->text;
    return {};
}

// ---- Astable multivibrator: periods in seconds, minutes, hours and nanoseconds --------------------

using PeriodCase = oscillatorstest::AstableEntries;

class AstablePeriods : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(AstablePeriods, AreWrittenInTheUnitThatShowsThem) {
    const PeriodCase& c = GetParam();
    Oscillators& w = openAstable(c);

    // A half period is 0.693 time constants of its capacitor and resistor.
    const Fraction micro = typed("0.000001");
    const Fraction t1 = typed("0.693") * typed(c.c1) * micro * typed(c.r1);
    const Fraction t2 = typed("0.693") * typed(c.c2) * micro * typed(c.r2);
    const platform::PictureBox& sheet = *w.Calcbox;
    for (const auto& [y, t] : {std::pair{25, t1}, std::pair{50, t2}}) {
        const QStringList s = sides(rowAt(sheet, y).line());
        ASSERT_EQ(s.size(), 4) << s.join(" = ").toStdString();
        const QStringList factors = s[1].split(TimesSign);
        ASSERT_EQ(factors.size(), 3);
        // The product as worked, then the same period in its unit.
        EXPECT_TRUE(holds(s[2], valueOf(factors[0]) * valueOf(factors[1]) * valueOf(factors[2])));
        EXPECT_TRUE(holds(s[2], t));
        EXPECT_TRUE(showsTime(s[2], exactfigures::approx(t)));
        EXPECT_TRUE(showsTime(s[3], exactfigures::approx(t)));
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= ") + s[3])) << "the picture's period " << s[3].toStdString();
    }
    // The frequency beside them: one over the whole period.
    const QString f = rowAt(sheet, 80).result();
    EXPECT_TRUE(holdsNear(f, 1 / exactfigures::approx(t1 + t2))) << f.toStdString();
    EXPECT_EQ(shownfigures::withExponents(sheet), QStringList());
    EXPECT_EQ(shownfigures::withExponents(*w.Picture1), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AstablePeriods,
    ::testing::Values(
        // 69.3 s is 1.155 minutes; 6930 s is 1.925 hours.
        PeriodCase{"AMinuteAndAnHour", "100000", "1000", "10000000", "1000"},
        // 693 s is 11.55 minutes; 1386 s is 23.1 minutes.
        PeriodCase{"ElevenAndTwentyThreeMinutes", "10000000", "100", "2000000", "1000"},
        // 59.99994 s, just short of a minute; 60.000633 s, just over.
        PeriodCase{"EitherSideOfAMinute", "86580", "1000", "86581", "1000"},
        // 3599.999865 s, just short of an hour; 3600.000558 s, just over.
        PeriodCase{"EitherSideOfAnHour", "5194805", "1000", "5194806", "1000"},
        // 6930000 s is 1925 hours exactly.
        PeriodCase{"ThousandsOfHours", "1000000000", "10000", "1000000", "10000"},
        // 693ns and 173.25ns, both under a microsecond.
        PeriodCase{"UnderAMicrosecond", "1", "1", "0.5", "0.5"},
        // 100.485ns and 999.999ns.
        PeriodCase{"EitherEndOfTheNanoseconds", "0.145", "1", "1.443", "1"}),
    [](const ::testing::TestParamInfo<PeriodCase>& info) { return std::string(info.param.name); });

// A period in hours that does not end at its places keeps them: written
// whole it would claim to end there.
class AstableHours : public oscillatorstest::OscillatorsTest {};

TEST_F(AstableHours, APeriodThatDoesNotEndKeepsItsPlaces) {
    struct Case {
        PeriodCase entries;
        bool ends;
    };
    // 0.693 x 1 uF x 999999999999999 ohms is 192499.9999999998 hours; the
    // same with 100000000000000 ohms 19250 hours exactly.
    for (const Case& c : {Case{{"JustShort", "999999999999999", "1", "1000", "1"}, false},
                          Case{{"Exactly", "100000000000000", "1", "1000", "1"}, true}}) {
        Oscillators& w = openAstable(c.entries);
        const QStringList s = sides(rowAt(*w.Calcbox, 25).line());
        ASSERT_EQ(s.size(), 4) << s.join(" = ").toStdString();
        ASSERT_TRUE(s[3].endsWith(QStringLiteral("hours"))) << s[3].toStdString();
        const QString figure = s[3].chopped(5);
        const Fraction hours = typed("0.693") * typed("0.000001") * typed(c.entries.r1) / exactfigures::whole(3600);
        EXPECT_TRUE(holds(figure, hours)) << c.entries.name;
        EXPECT_EQ(figure.contains(u'.'), !c.ends) << c.entries.name << ": " << figure.toStdString();
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= ") + s[3])) << c.entries.name;
    }
}

// ---- UJT oscillator: the period in its unit ---------------------------------------------------------

using UjtPeriodCase = oscillatorstest::UjtEntries;

class UjtPeriods : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<UjtPeriodCase> {};

TEST_P(UjtPeriods, AreWrittenInTheUnitThatShowsThem) {
    const UjtPeriodCase& c = GetParam();
    Oscillators& w = openUjt(c);

    // C1 charges through R1 from the saturation level (2.5 V) to the peak
    // point 0.7 VBB + 0.6 V, on its way to VBB.
    const long double v = number(c.vbb);
    const long double t =
        number(c.c1) * 1e-6L * number(c.r1) * std::log((v - 2.5L) / (v - 0.7L * v - 0.6L));
    const QStringList s = sides(rowAt(*w.Calcbox, 30).line());
    ASSERT_GE(s.size(), 3) << s.join(" = ").toStdString();
    EXPECT_TRUE(showsTime(s[s.size() - 2], t));
    EXPECT_TRUE(showsTime(s.last(), t));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral(") = ") + s.last())) << s.last().toStdString();
    EXPECT_EQ(shownfigures::withExponents(*w.Calcbox), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UjtPeriods,
    ::testing::Values(UjtPeriodCase{"ATenthOfAMicrosecond", "5", "1", "0.1"},      // 102.17ns
                      UjtPeriodCase{"OverAMinute", "5", "1000000", "100"},           // 102.17 s
                      UjtPeriodCase{"OverAnHour", "5", "10000000", "10000"},         // 28.38 hours
                      UjtPeriodCase{"ThreePlacesUnderAMinute", "12.006", "1000000", "47.5"}),
    [](const ::testing::TestParamInfo<UjtPeriodCase>& info) { return std::string(info.param.name); });

// ---- Unijunction transistor: a tiny VBB in plain digits ---------------------------------------------

struct VbbCase {
    const char* name;
    const char* vbb;
};

class UnijunctionFigures : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<VbbCase> {};

TEST_P(UnijunctionFigures, ThePeakPointAndBaseCurrentFollowFromVbbAsTyped) {
    const VbbCase& c = GetParam();
    Oscillators& w = openSub(5);
    enter(w, QString::fromLatin1(c.vbb), 0);
    const Fraction vbb = typed(c.vbb);
    // VEpeak = Vd + n VBB; IB2 = VBB / (RB1 + RB2).
    const Fraction peak = typed("0.6") + typed("0.7") * vbb;
    const Fraction ib2 = vbb / exactfigures::whole(10000);

    // "VEpeak = .6 + (.7 × VBB) = v", its name drawn with a subscript.
    const QString peakLine = lineStarting(*w.Calcbox, QStringLiteral("= .6 + ("));
    QStringList s = sides(peakLine.mid(2));
    s.prepend(QStringLiteral("VEpeak"));
    ASSERT_EQ(s.size(), 3) << peakLine.toStdString();
    EXPECT_EQ(s[1], QStringLiteral(".6 + (.7") + TimesSign + QString::fromLatin1(c.vbb) + u')');
    EXPECT_TRUE(holds(s[2], peak));
    const workedrows::Row current = rowAt(*w.Calcbox, 90);
    EXPECT_EQ(current.numerator, QString::fromLatin1(c.vbb));
    EXPECT_TRUE(holds(current.result(), ib2)) << current.result().toStdString();
    for (const QString& shown : {s[2], current.result()}) {
        EXPECT_TRUE(shownfigures::showsItsValue(shown)) << shown.toStdString();
        // Written whole only where the value ends there (600.00mV for 0.6000007V).
        const std::optional<exactfigures::Figure> f = exactfigures::figureOf(shown);
        ASSERT_TRUE(f);
        if (!shown.contains(u'.')) {
            EXPECT_TRUE(f->value == (shown == s[2] ? peak : ib2)) << shown.toStdString();
        }
    }
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= Vd + (n ") + QChar(0x00D7) + QStringLiteral(" VBB) = ") + s[2]));
    EXPECT_EQ(shownfigures::withExponents(*w.Calcbox), QStringList());
    EXPECT_EQ(shownfigures::withExponents(*w.Picture1), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Cases, UnijunctionFigures,
                         ::testing::Values(VbbCase{"OneMicrovolt", "0.000001"}, VbbCase{"FiveVolts", "5"},
                                           VbbCase{"ThreePlaces", "12.345"}, VbbCase{"Fifty", "50"},
                                           VbbCase{"AThousandthOfAVolt", "0.001"}),
                         [](const ::testing::TestParamInfo<VbbCase>& info) { return std::string(info.param.name); });

// ---- Positive feedback: the effective input, a sum that ends ----------------------------------------

struct SumCase {
    const char* name;
    const char* input;
    const char* gain;
    const char* percent;
};

class FeedbackSums : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<SumCase> {};

TEST_P(FeedbackSums, TheEffectiveInputIsTheSumOfItsFiguresWrittenWhole) {
    const SumCase& c = GetParam();
    Oscillators& w = openSub(0);
    enter(w, QString::fromLatin1(c.input), 0);
    enter(w, QString::fromLatin1(c.gain), 1);
    enter(w, QString::fromLatin1(c.percent), 2);
    const Fraction vin = typed(c.input), av = typed(c.gain), beta = typed(c.percent) / exactfigures::whole(100);
    const Fraction newGain = av / (exactfigures::whole(1) - av * beta);
    const Fraction effective = vin + beta * vin * newGain;

    const QStringList s = sides(lineStarting(*w.Calcbox, QStringLiteral("Effective Input = ")));
    ASSERT_EQ(s.size(), 4) << s.join(" = ").toStdString();
    const QStringList terms = s[1].split(QStringLiteral(" + "));
    ASSERT_EQ(terms.size(), 2);
    EXPECT_TRUE(valueOf(terms[0]) == vin) << "the input as typed: " << terms[0].toStdString();
    EXPECT_TRUE(valueOf(s[2]) == valueOf(terms[0]) + valueOf(terms[1]))
        << s[1].toStdString() << " = " << s[2].toStdString() << " is not the sum written whole";
    EXPECT_TRUE(holds(s[2], effective)) << "the true effective input";
    EXPECT_TRUE(holds(s[3], effective));

    // The new gain beside the picture: two places unless it ends there.
    const QString gainLine = lineStarting(*w.Picture1, QStringLiteral("Original gain Av was "));
    if (beta == exactfigures::whole(0)) {
        // No feedback: the gain stays as typed, and says so.
        EXPECT_EQ(gainLine.toStdString(), "Original gain Av was " + std::string(c.gain) + ", unchanged");
        return;
    }
    const QString gain = gainLine.mid(gainLine.lastIndexOf(u' ') + 1);
    EXPECT_TRUE(holds(gain, newGain)) << gainLine.toStdString();
    if (!gain.contains(u'.')) {
        EXPECT_TRUE(valueOf(gain) == newGain) << gainLine.toStdString() << " is written whole";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FeedbackSums,
    ::testing::Values(SumCase{"AThousandVoltsAThirdFedBack", "1000", "1.5", "33.333"},
                      SumCase{"ThreePlaceInput", "3.333", "1", "11.111"},
                      SumCase{"AThousandAndAQuarter", "1000", "1.2", "5.5"},
                      SumCase{"NoFeedbackKeepsTheTypedInput", "214.326", "5", "0"},
                      SumCase{"HalfVoltHalfPercent", "0.5", "10", "0.5"},
                      SumCase{"WholeSum", "2", "2", "25"}),
    [](const ::testing::TestParamInfo<SumCase>& info) { return std::string(info.param.name); });

class FeedbackNotes : public oscillatorstest::OscillatorsTest {};

TEST_F(FeedbackNotes, AWaveDrawnSmallSaysByHowMuchInPlainDigits) {
    Oscillators& w = openSub(0);
    enter(w, QStringLiteral("0.001"), 0);
    enter(w, QStringLiteral("3"), 1);
    enter(w, QStringLiteral("33.333"), 2);
    // "Drawn ×0.000015 to fit", or where that is too long for its room,
    // "to fit" on the row below.
    static const QRegularExpression note(QStringLiteral("^Drawn \u00D7(0\\.0*[1-9][0-9]?)( to fit)?$"));
    int notes = 0, ends = 0;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts()) {
        if (t->text == QStringLiteral("to fit")) ++ends;
        if (!t->text.startsWith(QStringLiteral("Drawn "))) continue;
        ++notes;
        const QRegularExpressionMatch m = note.match(t->text);
        EXPECT_TRUE(m.hasMatch()) << t->text.toStdString();
        if (m.captured(2).isEmpty()) --ends;
    }
    EXPECT_EQ(notes, 2);
    EXPECT_EQ(ends, 0) << "every note split in two rows ends with \"to fit\"";
    EXPECT_EQ(shownfigures::withExponents(*w.Picture1), QStringList());
}

// ---- Phase shift: the frequency in its unit, however small or large ----------------------------------

struct LadderCase {
    const char* name;
    const char* r;
    const char* c;  // microfarads
};

class PhaseShiftFrequency : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(PhaseShiftFrequency, IsWrittenWithAPrefixNeverAnExponent) {
    const LadderCase& c = GetParam();
    Oscillators& w = openSub(2);
    enter(w, QString::fromLatin1(c.r), 0);
    enter(w, QString::fromLatin1(c.c), 1);
    // f = 1 / (2 pi R C root 6)
    const long double f = 1 / (2 * std::numbers::pi_v<long double> * number(c.r) * number(c.c) * 1e-6L * std::sqrt(6.0L));
    const QString picture = lineStarting(*w.Picture1, QStringLiteral("f = "));
    EXPECT_TRUE(holdsNear(picture.mid(4), f)) << picture.toStdString();
    // "f = 1 / (2 × pi × R × C × root 6) = plain = f".
    const QString worked = rowAt(*w.Calcbox, 25).result();
    QString line;
    for (const platform::DrawItem* t : w.Calcbox->drawnTexts())
        if (std::abs(t->p1.y() - 25) < 0.5 && t->text.startsWith(QStringLiteral("= "))) line = t->text.mid(2);
    const QStringList s = sides(line);
    ASSERT_EQ(s.size(), 2) << line.toStdString();
    EXPECT_TRUE(holdsNear(s[0], f)) << s[0].toStdString();
    EXPECT_TRUE(holdsNear(s[1], f)) << s[1].toStdString();
    EXPECT_EQ(s[1], picture.mid(4));
    EXPECT_EQ(worked, s[1]);
    // phi3 works on with the frequency in the same unit.
    const QStringList factors = rowAt(*w.Calcbox, 60).denominator.split(TimesSign);
    ASSERT_EQ(factors.size(), 5);
    EXPECT_TRUE(holdsNear(factors[2], f)) << factors[2].toStdString();
    EXPECT_EQ(shownfigures::withExponents(*w.Calcbox), QStringList());
    EXPECT_EQ(shownfigures::withExponents(*w.Picture1), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Cases, PhaseShiftFrequency,
                         ::testing::Values(LadderCase{"TenMegohmsTenThousandMicrofarads", "10000000", "10000"},
                                           LadderCase{"Defaults", "2500", "0.1"},
                                           LadderCase{"TensOfMegahertz", "1", "0.001"},
                                           LadderCase{"TensOfGigahertz", "1", "0.000001"},
                                           LadderCase{"UnderAHertz", "100000", "10"}),
                         [](const ::testing::TestParamInfo<LadderCase>& info) { return std::string(info.param.name); });

// ---- RF oscillator: the frequency on the picture is the working's -----------------------------------

struct TankCase {
    const char* name;
    const char* l;  // henries
    const char* c;  // microfarads
};

class RfFrequency : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<TankCase> {};

TEST_P(RfFrequency, ThePictureWritesTheWorkedFrequency) {
    const TankCase& c = GetParam();
    Oscillators& w = openSub(1);
    enter(w, QString::fromLatin1(c.l), 0);
    enter(w, QString::fromLatin1(c.c), 1);
    // f = 1 / (2 pi root(L C))
    const long double f = 1 / (2 * std::numbers::pi_v<long double> * std::sqrt(number(c.l) * number(c.c) * 1e-6L));
    const QString worked = rowAt(*w.Calcbox, 25).result();
    EXPECT_TRUE(holdsNear(worked, f)) << worked.toStdString();
    EXPECT_TRUE(shownfigures::showsItsValue(worked)) << worked.toStdString();
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("f = ") + worked)) << worked.toStdString();
    EXPECT_EQ(shownfigures::withExponents(*w.Picture1), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Cases, RfFrequency,
                         ::testing::Values(TankCase{"LargestTank", "1000", "10000"},  // 50.33mHz
                                           TankCase{"Defaults", "0.25", "0.1"},
                                           TankCase{"MicrohenryAndPicofarad", "0.000001", "0.000001"},
                                           TankCase{"ThreePlaces", "0.125", "0.047"}),
                         [](const ::testing::TestParamInfo<TankCase>& info) { return std::string(info.param.name); });

// ---- Wien bridge: the reactance worked on with the pi it was worked with -----------------------------

struct WienCase {
    const char* name;
    const char* r;
    const char* c;  // microfarads
    const char* f;
};

class WienPi : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<WienCase> {};

TEST_P(WienPi, TheRootsGoOnWithTheReactanceOfThePiShown) {
    const WienCase& c = GetParam();
    Oscillators& w = openSub(3);
    enter(w, QString::fromLatin1(c.r), 0);
    enter(w, QString::fromLatin1(c.c), 1);
    w.Trigger(0).click();
    enter(w, QString::fromLatin1(c.f), 1);

    const workedrows::Row xcRow = rowAt(*w.Calcbox, 25);
    const QStringList factors = xcRow.denominator.split(TimesSign);
    ASSERT_EQ(factors.size(), 4) << xcRow.denominator.toStdString();
    EXPECT_EQ(factors[0], QStringLiteral("2"));
    // Xc = 1 / (2 pi F C), with pi as the line shows it, and with pi itself.
    const Fraction fromShown =
        exactfigures::whole(1) / (exactfigures::whole(2) * valueOf(factors[1]) * valueOf(factors[2]) * valueOf(factors[3]));
    const long double exact = 1 / (2 * std::numbers::pi_v<long double> * number(c.f) * number(c.c) * 1e-6L);
    EXPECT_TRUE(holds(xcRow.result(), fromShown)) << xcRow.result().toStdString();
    EXPECT_TRUE(holdsNear(xcRow.result(), exact));

    // Every Xc under the roots: "R² + Xc²" and "R × Xc".
    int found = 0;
    for (const platform::DrawItem* t : w.Calcbox->drawnTexts()) {
        QString xc;
        if (t->text.contains(QStringLiteral("\u00B2 + "))) xc = t->text.section(QStringLiteral(" + "), 1).chopped(1);
        else if (t->text.contains(TimesSign) && !t->text.contains(QStringLiteral("\u00B2")) && t->p1.y() < 100 && t->p1.y() > 85)
            xc = t->text.section(TimesSign, 1);
        if (xc.isEmpty()) continue;
        ++found;
        EXPECT_TRUE(holds(xc, fromShown)) << xc.toStdString() << " from the pi shown, " << factors[1].toStdString();
        EXPECT_TRUE(holdsNear(xc, exact)) << xc.toStdString();
    }
    EXPECT_EQ(found, 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, WienPi,
                         ::testing::Values(WienCase{"Defaults", "2500", "0.1", "1000"},
                                           WienCase{"MainsFrequency", "1000", "1", "50"},
                                           WienCase{"ThreePlaces", "4700.5", "0.022", "1234.567"},
                                           WienCase{"AHalfHertz", "10", "10000", "0.5"},
                                           WienCase{"Megahertz", "100", "0.0001", "2000000"}),
                         [](const ::testing::TestParamInfo<WienCase>& info) { return std::string(info.param.name); });

}  // namespace oscillatorunits_test
