// The capacitor and oscillator pages with entries of seven to fifteen
// significant digits, tiny and huge values and exact halves: every result
// the page writes is the true value, worked here from the subject's formula
// in exact fractions, rounded halves away from zero to the places shown, and
// a figure written with fewer than two places is one whose value ends there.
#include "tests/common/exactfigures.h"
#include "tests/topics/analogue/oscillatorsfixture.h"

#include "shell/plotform.h"
#include "topics/analogue/capacitors.h"

#include <optional>
#include <string>

using namespace tavimo;

namespace doublefigures_test {

using exactfigures::Fraction;
using exactfigures::typed;

// Pi to forty places, beyond any figure a page writes.
const Fraction Pi = Fraction::decimal("3.1415926535897932384626433832795028841971");

// The shown figure is `exact` rounded halves away from zero to its places,
// and written with fewer than two places only where `exact` ends there.
::testing::AssertionResult rightToItsPlaces(const QString& shown, const Fraction& exact) {
    // The figure carries its value and half a unit of its last place, so the same check serves any
    // number of places the page chose to write.
    const std::optional<exactfigures::Figure> f = exactfigures::figureOf(shown);
    if (!f) return ::testing::AssertionFailure() << "no number in '" << shown.toStdString() << "'";
    const Fraction gap = exactfigures::abs(f->value - exact);
    // A gap of exactly half a unit passes only when the shown figure is the larger in size: an
    // exact 2.125 may read 2.13 but not 2.12, though both are 0.005 away. The test for equality is
    // sound only because both sides are exact fractions.
    const bool awayFromZero = gap < f->halfUnit || (gap == f->halfUnit && exactfigures::abs(f->value) > exactfigures::abs(exact));
    if (!awayFromZero)
        return ::testing::AssertionFailure() << "'" << shown.toStdString() << "' is not " << exact.toDecimal(20)
                                             << " rounded to its places";
    // The places are counted from the text because the value cannot tell them: 4.10 and 4.1 are
    // the same fraction. The scan starts at the first digit, passing over any sign or lead-in.
    QString number = shown.trimmed();
    qsizetype start = 0;
    while (start < number.size() && !number[start].isDigit()) ++start;
    // The number ends at the first character that is neither a digit nor a point, so a unit is
    // left off: "9.35V" gives "9.35", with 4 - 1 - 1 = 2 places.
    qsizetype end = start;
    while (end < number.size() && (number[end].isDigit() || number[end] == u'.')) ++end;
    const QString digits = number.mid(start, end - start);
    const int places = digits.contains(u'.') ? static_cast<int>(digits.size() - digits.indexOf(u'.') - 1) : 0;
    // Being within half a unit is not enough for a short figure: 12.5 for an exact 12.52 passes
    // the gap test above, as 0.02 is under 0.05, yet fails here because digits were dropped.
    if (places < 2 && f->value != exact)
        return ::testing::AssertionFailure() << "'" << shown.toStdString() << "' is written with " << places
                                             << " places, but " << exact.toDecimal(20) << " goes on";
    return ::testing::AssertionSuccess();
}

// The text after `head` of the first text that starts with it.
QString after(const platform::PictureBox& box, const QString& head) {
    // The first match in drawing order wins, so a head must be long enough to pick out one text.
    // An empty result means that no text matched or that nothing followed the head.
    for (const QString& t : testing_support::textsOf(box))
        if (t.startsWith(head)) return t.mid(head.size());
    return {};
}

// The figure of a part of a total (a drop, a branch current): after
// "name ≈ " where it is rounded, "name = " where it is its value.
QString partAfter(const platform::PictureBox& box, const QString& name) {
    // The rounded form is looked for first, and the "=" form is read only when that gives nothing.
    // Either sign is accepted here; whether the figure is right is left to the caller's check.
    const QString rounded = after(box, name + QStringLiteral(" \u2248 "));
    return rounded.isEmpty() ? after(box, name + QStringLiteral(" = ")) : rounded;
}

// ---- Capacitors in series and in parallel -----------------------------------------

struct NetworkCase {
    const char* name;
    // The values stay as text so that the keypad and the exact fractions get the same digits; a
    // double could already have changed the longer ones.
    const char* v;   // volts
    const char* f;   // hertz
    const char* c1;  // microfarads, the keypad's unit
    const char* c2;
    const char* c3;
};

// GoogleTest prints a parameter with this operator when a test fails; without it the message would
// show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const NetworkCase& c) { return os << c.name; }

// Each row runs through both the series and the parallel test. The last one totals 0.5 + 0.25 +
// 0.125 = 0.875 microfarads in parallel, a half at two places, which must go up to 0.88.
const NetworkCase NetworkCases[] = {
    {"AsItOpens", "10", "1000", "0.1", "0.047", "0.1"},
    {"OneHertz", "10", "1", "0.1", "0.047", "0.1"},
    {"TenthOfAHertz", "10", "0.1", "0.1", "0.047", "0.1"},
    {"FifteenDigits", "123.456789012345", "1000.94312345678", "0.123456789012345", "4.70000000000001", "0.001"},
    {"SevenDigits", "2.675001", "60.00005", "1.234567", "7.654321", "3.333333"},
    {"TinyFrequency", "1", "0.000001", "0.000001", "0.000002", "0.000003"},
    {"HugeFrequency", "999", "999999999999", "10000", "2500", "5000.5"},
    {"ExactHalves", "2.5", "0.5", "0.5", "0.25", "0.125"},
};

class NetworkFigures : public moretopicstest::MoreTopicsTest, public ::testing::WithParamInterface<NetworkCase> {
protected:
    Capacitors& openWith(int subTopic, const NetworkCase& c) {
        auto* w = qobject_cast<Capacitors*>(openFromMenu("CapacitorsMenu", subTopic));
        EXPECT_NE(w, nullptr);
        // The position in this array is the index of the value button, so the order must stay
        // supply, frequency, then the three capacitors.
        const char* entries[] = {c.v, c.f, c.c1, c.c2, c.c3};
        for (int i = 0; i < 5; ++i) enter(*w, QString::fromLatin1(entries[i]), i);
        return *w;
    }
};

TEST_P(NetworkFigures, SeriesResultsAreTheValuesToTheirPlaces) {
    const NetworkCase& c = GetParam();
    Capacitors& w = openWith(1, c);
    const Fraction micro = Fraction::decimal("1", -6);
    const Fraction v = typed(c.v), f = typed(c.f);
    // Xc = 1 / (2 x pi x f x C), with C brought from microfarads to farads. As the page opens, 0.1
    // gives about 1591.55 ohms and 0.047 about 3386.28, a total near 6569.37.
    const Fraction xc[] = {Fraction::whole(1) / (Fraction::whole(2) * Pi * f * typed(c.c1) * micro),
                           Fraction::whole(1) / (Fraction::whole(2) * Pi * f * typed(c.c2) * micro),
                           Fraction::whole(1) / (Fraction::whole(2) * Pi * f * typed(c.c3) * micro)};
    const Fraction total = xc[0] + xc[1] + xc[2];
    const Fraction current = v / total;
    EXPECT_TRUE(rightToItsPlaces(after(*w.Picture1, QStringLiteral("Total Xc = ")), total));
    EXPECT_TRUE(rightToItsPlaces(after(*w.Picture1, QStringLiteral("I = ")), current));
    // Each drop is worked from the unrounded current. With the opening values V2 is about 5.1546V,
    // while a current first rounded to 1.52mA would give 5.147V. Pi cancels in a drop, so unlike
    // the reactances a drop can be a value that ends.
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(rightToItsPlaces(partAfter(*w.Picture1, QStringLiteral("V%1").arg(k + 1)), current * xc[k])) << "V" << k + 1;
}

TEST_P(NetworkFigures, ParallelResultsAreTheValuesToTheirPlaces) {
    const NetworkCase& c = GetParam();
    Capacitors& w = openWith(2, c);
    const Fraction micro = Fraction::decimal("1", -6);
    const Fraction v = typed(c.v), twoPiF = Fraction::whole(2) * Pi * typed(c.f);
    // In parallel the capacitances add, so the total is formed first and the reactance follows
    // from it: 0.247 microfarads at 1000Hz is about 644.35 ohms, and 10V drives about 15.52mA.
    const Fraction cs[] = {typed(c.c1) * micro, typed(c.c2) * micro, typed(c.c3) * micro};
    const Fraction totalC = cs[0] + cs[1] + cs[2];
    const Fraction totalXc = Fraction::whole(1) / (twoPiF * totalC);
    EXPECT_TRUE(rightToItsPlaces(after(*w.Picture1, QStringLiteral("Total C = ")), totalC));
    EXPECT_TRUE(rightToItsPlaces(after(*w.Picture1, QStringLiteral("Total Xc = ")), totalXc));
    EXPECT_TRUE(rightToItsPlaces(after(*w.Picture1, QStringLiteral("I = ")), v / totalXc));
    // Every branch has the full supply across it, so its current is V x 2 x pi x f x C with no
    // division. The opening values give about 6.28, 2.95 and 6.28mA, which add up to the total.
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(rightToItsPlaces(partAfter(*w.Picture1, QStringLiteral("I%1").arg(k + 1)), v * twoPiF * cs[k])) << "I" << k + 1;
}

// The case name becomes part of the test name, so it must be unique in its table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Entries, NetworkFigures, ::testing::ValuesIn(NetworkCases),
                         [](const ::testing::TestParamInfo<NetworkCase>& info) { return std::string(info.param.name); });

// ---- Capacitive reactance: pi is pi -----------------------------------------------

struct ReactanceCase {
    const char* name;
    const char* c;  // microfarads
    const char* f;  // hertz
};

std::ostream& operator<<(std::ostream& os, const ReactanceCase& c) { return os << c.name; }

const ReactanceCase ReactanceCases[] = {
    {"NearAHalfAtTwoPlaces", "1", "1000.943"},
    {"LegendAndPageAgree", "1", "1005.242"},
    {"FifteenDigits", "0.123456789012345", "123.456789012345"},
    {"Tiny", "0.000001", "0.001"},
    {"Huge", "10000", "999999999999"},
};

class PiReactance : public moretopicstest::MoreTopicsTest, public ::testing::WithParamInterface<ReactanceCase> {};

TEST_P(PiReactance, ThePageAndTheLegendWriteTheReactanceToItsPlaces) {
    const ReactanceCase& c = GetParam();
    auto* w = qobject_cast<Capacitors*>(openFromMenu("CapacitorsMenu", 0));
    ASSERT_NE(w, nullptr);
    // This page takes the capacitor first and the frequency second, the reverse of the network
    // pages.
    enter(*w, QString::fromLatin1(c.c), 0);
    enter(*w, QString::fromLatin1(c.f), 1);
    const Fraction xc = Fraction::whole(1) / (Fraction::whole(2) * Pi * typed(c.f) * typed(c.c) * Fraction::decimal("1", -6));
    const QString page = after(*w->Picture1, QStringLiteral("Xc = "));
    EXPECT_TRUE(rightToItsPlaces(page, xc));
    // The legend's reactance is the page's.
    const QString legend = after(*platform::instance<Plotform>().Picture1, QStringLiteral("Reactance @ "));
    // The digits must match character for character; only the unit may differ, R on the page
    // against the ohm sign in the legend. The replacement works on a copy, so the page's text
    // stays as it was for the message.
    EXPECT_TRUE(legend.endsWith(QStringLiteral(" = ") + page) || legend.endsWith(QStringLiteral(" = ") + QString(page).replace(u'R', QChar(0x03A9))))
        << legend.toStdString() << " against " << page.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Entries, PiReactance, ::testing::ValuesIn(ReactanceCases),
                         [](const ::testing::TestParamInfo<ReactanceCase>& info) { return std::string(info.param.name); });

// ---- Positive feedback: the new gain as it is ----------------------------------------

struct FeedbackCase {
    const char* name;
    const char* vin;
    const char* gain;
    const char* percent;
};

std::ostream& operator<<(std::ostream& os, const FeedbackCase& c) { return os << c.name; }

// The loop gain stays below one in every row. In the first it is 7 x 0.1428571428571 =
// 0.9999999999997, which leaves 3E-13 to divide by, so a small error in that difference would
// change the gain greatly.
const FeedbackCase FeedbackCases[] = {
    {"NearTheLoopGainOfOne", "1", "7", "14.28571428571"},
    {"SeventeenFigures", "0.5", "12345", "0.0081004455245"},
    {"TinyGainRises", "1", "0.000001", "2.5"},
    {"AsItOpens", "0.2", "5", "2.5"},
    // Fifteen characters: all the keypad holds.
    {"FifteenDigits", "1.2345678901234", "3.1415926535897", "1.23456789"},
    {"ExactHalf", "2", "2.5", "20"},
};

class FeedbackFigures : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<FeedbackCase> {};

TEST_P(FeedbackFigures, TheNewGainAndOutputAreTheValuesToTheirPlaces) {
    const FeedbackCase& c = GetParam();
    Oscillators& w = openSub(0);
    enter(w, QString::fromLatin1(c.vin), 0);
    enter(w, QString::fromLatin1(c.gain), 1);
    enter(w, QString::fromLatin1(c.percent), 2);
    const Fraction av = typed(c.gain), beta = typed(c.percent) / Fraction::whole(100);
    // The formula needs Av x beta below one: at one it divides by zero, and above one the gain
    // turns negative. The opening values give 5 / (1 - 0.125), about 5.714.
    const Fraction newGain = av / (Fraction::whole(1) - av * beta);
    const QString line = after(*w.Picture1, QStringLiteral("Original gain Av was "));
    const qsizetype at = line.indexOf(QStringLiteral(" now increased to "));
    ASSERT_GE(at, 0) << line.toStdString();
    // 18 is the length of the phrase searched for above, so the two must change together.
    const QString gainText = line.mid(at + 18);
    // The tiny gain grows only from 0.000001 to about 0.000001000000025, so a figure with too few
    // places can be rounded rightly and still fail the comparison that follows.
    EXPECT_TRUE(rightToItsPlaces(gainText, newGain));
    // A rise reads as a rise.
    EXPECT_GT(exactfigures::figureOf(gainText)->value, av) << gainText.toStdString();
    EXPECT_TRUE(rightToItsPlaces(after(*w.Picture1, QStringLiteral("Original Output was ")).chopped(3),
                                 typed(c.vin) * av));
}

INSTANTIATE_TEST_SUITE_P(Entries, FeedbackFigures, ::testing::ValuesIn(FeedbackCases),
                         [](const ::testing::TestParamInfo<FeedbackCase>& info) { return std::string(info.param.name); });

// ---- Wien bridge: the summary is the working's ---------------------------------------

class OscillatorFigures : public oscillatorstest::OscillatorsTest {};

TEST_F(OscillatorFigures, TheWienSummaryWritesWhatTheWorkingWorksOut) {
    for (const char* vin : {"999999999999999", "1.23456789012345", "0.000001"}) {
        Oscillators& w = openSub(3);
        w.Trigger(0).click();  // "Change Freq"
        enter(w, QString::fromLatin1(vin), 0);
        const QString summary = after(*w.Picture1, QStringLiteral(" = "));
        QStringList worked;
        for (const QString& t : testing_support::textsOf(*w.Calcbox))
            if (t.trimmed().startsWith(QStringLiteral("= "))) worked << t.trimmed().mid(2);
        QStringList shown;
        // The summary's results are drawn with or without a leading space, so the figure is taken
        // from two characters past the equals sign, which leaves it in the same form as the worked
        // list.
        for (const QString& t : testing_support::textsOf(*w.Picture1))
            if (t.startsWith(QStringLiteral(" = ")) || t.startsWith(QStringLiteral("= "))) shown << t.mid(t.indexOf(u'=') + 2);
        ASSERT_FALSE(worked.isEmpty());
        // Each worked result the summary writes reads the same there.
        for (const QString& s : shown) {
            // Only volts and amps are compared; results in other units are passed over.
            if (!s.endsWith(u'V') && !s.endsWith(u'A')) continue;
            EXPECT_TRUE(worked.contains(s)) << vin << ": summary " << s.toStdString() << " not in "
                                            << worked.join(QStringLiteral(" | ")).toStdString();
        }
        (void)summary;
    }
}

// ---- Astable: frequencies past fifteen figures -----------------------------------------

TEST_F(OscillatorFigures, TheAstableFrequencyKeepsEveryFigurePastFifteen) {
    // The first row's time is 0.693 x 2E-18 = 1.386E-18 seconds, a frequency near 7.215E17Hz. That
    // is eighteen figures before the point, more than a double can hold exactly in general.
    const oscillatorstest::AstableEntries cases[] = {
        {"Tiny", "0.000001", "0.000001", "0.000001", "0.000001"},
        {"PastFifteenFigures", "0.0001", "0.000001", "0.0001", "0.000001"},
        {"Default", "10000", "1", "25000", "10"},
        {"FifteenDigits", "1.23456789012345", "0.000123456789012", "98765.4321098765", "0.0000001"},
    };
    for (const auto& c : cases) {
        Oscillators& w = openAstable(c);
        // The factor is 0.693 as the page's formula has it. The fuller ln 2 would shift every
        // frequency by about 0.02 percent and fail the check.
        const Fraction micro = Fraction::decimal("1", -6), factor = Fraction::decimal("0.693");
        const Fraction t = factor * (typed(c.c1) * micro * typed(c.r1) + typed(c.c2) * micro * typed(c.r2));
        QString f;
        // The loop does not stop at a match, so the last result in hertz is the one kept.
        for (const QString& s : testing_support::textsOf(*w.Picture1))
            if (s.trimmed().startsWith(QStringLiteral("= ")) && s.endsWith(QStringLiteral("Hz"))) f = s.trimmed().mid(2);
        EXPECT_TRUE(rightToItsPlaces(f, Fraction::whole(1) / t)) << c.name;
    }
}

}  // namespace doublefigures_test
