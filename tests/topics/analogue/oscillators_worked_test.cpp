// The worked lines of the positive feedback, astable multivibrator and UJT
// oscillator pages, at the defaults and at awkward entries typed on the
// keypad: every figure shown is the subject's own value to its last place,
// every line recomputes from its figures as shown, and the feedback diagram
// adds up the way the working does.
#include "library/format.h"
#include "tests/common/exactfigures.h"
#include "tests/common/workedrows.h"
#include "tests/topics/analogue/oscillatorsfixture.h"
#include "tests/topics/analogue/shownfigures.h"

#include <QStringList>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace oscillators_worked_test {

using namespace tavimo;
using exactfigures::Fraction;
using exactfigures::holds;
using exactfigures::holdsNear;
using exactfigures::typed;
using exactfigures::valueOf;

const QString TimesSign = QStringLiteral(" ") + QChar(0x00D7) + u' ';

using workedrows::Row;
using workedrows::rowAt;

QString lineOf(const Row& r) { return r.line(); }
QString resultOf(const Row& r) { return r.result(); }

// "name = a × b = m = T" split at its equals signs.
QStringList sides(const QString& line) { return line.split(QStringLiteral(" = ")); }

// A plain figure of a line as the program shows it: written whole only
// where the value is whole, else the value rounded to the places written,
// halves away from zero.
::testing::AssertionResult shownAs(const QString& shown, const Fraction& exact) {
    const std::optional<exactfigures::Figure> f = exactfigures::figureOf(shown);
    if (!f) return ::testing::AssertionFailure() << "no number in '" << shown.toStdString() << "'";
    const qsizetype point = shown.indexOf(u'.');
    const int places = point < 0 ? 0 : static_cast<int>(shown.size() - point - 1 - (shown.endsWith(u')') ? 1 : 0));
    const bool as = point < 0 ? f->value == exact : exact.rounded(places) == f->value;
    if (as) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "'" << shown.toStdString() << "' is not " << exact.toDecimal(places + 3)
                                         << (point < 0 ? " exactly" : " rounded to its places");
}

// A figure with its unit ("165Hz", "164.99Hz") written whole only where
// the value is whole.
::testing::AssertionResult wholeOnlyWhereWhole(const QString& shown, const Fraction& exact) {
    qsizetype end = 0;
    while (end < shown.size() && (shown[end].isDigit() || shown[end] == u'.' || shown[end] == u'(' || shown[end] == u'-')) ++end;
    if (shown.left(end).contains(u'.')) return ::testing::AssertionSuccess();
    const std::optional<exactfigures::Figure> f = exactfigures::figureOf(shown);
    if (f && f->value == exact) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "'" << shown.toStdString() << "' is written whole for "
                                         << exact.toDecimal(6);
}

class OscillatorsWorked : public oscillatorstest::OscillatorsTest {
protected:
    static QString lineStarting(const platform::PictureBox& box, const QString& prefix) {
        for (const platform::DrawItem* t : box.drawnTexts())
            if (t->text.startsWith(prefix)) return t->text;
        return {};
    }
};

// ---- Positive feedback ---------------------------------------------------------------------------

struct FeedbackCase {
    const char* name;
    const char* input;    // volts, as typed
    const char* gain;
    const char* percent;  // feedback %
};

class FeedbackWorking : public OscillatorsWorked, public ::testing::WithParamInterface<FeedbackCase> {};

TEST_P(FeedbackWorking, EveryLineRecomputesAndTheDiagramAddsUp) {
    const FeedbackCase& c = GetParam();
    Oscillators& w = openSub(0);
    enter(w, QString::fromLatin1(c.input), 0);
    enter(w, QString::fromLatin1(c.gain), 1);
    enter(w, QString::fromLatin1(c.percent), 2);

    // The subject: Vout = Av (Vin + beta Vout), so New Av = Av / (1 - Av beta).
    const Fraction vin = typed(c.input), av = typed(c.gain), beta = typed(c.percent) / exactfigures::whole(100);
    const Fraction loop = av * beta;
    ASSERT_TRUE(loop <= exactfigures::whole(1) && !(loop == exactfigures::whole(1))) << "the cases stay below oscillation";
    const Fraction newGain = av / (exactfigures::whole(1) - loop);
    const Fraction newOutput = vin * newGain;
    const Fraction feedback = beta * newOutput;
    const Fraction effective = vin + feedback;
    const platform::PictureBox& sheet = *w.Calcbox;

    // Original Output = Vin × Av = m = T
    const QStringList original = sides(lineStarting(sheet, QStringLiteral("Original Output = ")));
    ASSERT_EQ(original.size(), 4) << original.join(" = ").toStdString();
    const QStringList product = original[1].split(TimesSign);
    ASSERT_EQ(product.size(), 2);
    EXPECT_TRUE(valueOf(product[0]) == vin) << "the input as typed: " << product[0].toStdString();
    EXPECT_TRUE(valueOf(product[1]) == av) << "the gain as typed: " << product[1].toStdString();
    for (int k : {2, 3}) EXPECT_TRUE(holds(original[k], vin * av));
    EXPECT_TRUE(shownAs(original[2], vin * av));
    // A product of two typed figures ends: it is written whole.
    EXPECT_TRUE(valueOf(original[2]) == vin * av) << original[2].toStdString() << " is not " << (vin * av).toDecimal(30);

    // beta = B% / 100 = b, exactly.
    const Row betaRow = rowAt(sheet, 60);
    EXPECT_TRUE(valueOf(betaRow.numerator) == typed(c.percent)) << betaRow.numerator.toStdString();
    const QString betaShown = resultOf(betaRow);
    EXPECT_TRUE(valueOf(betaShown) == beta) << betaShown.toStdString();

    // New Av = Av / (1 - (Av × b)) = g
    const Row gainRow = rowAt(sheet, 90);
    EXPECT_EQ(gainRow.denominator, QStringLiteral("1 - (") + product[1] + TimesSign + betaShown + u')');
    const QString gainShown = resultOf(gainRow);
    EXPECT_TRUE(holds(gainShown, newGain));

    // New Output = Vin × g = n = T, from the gain as shown.
    const QStringList out = sides(lineStarting(sheet, QStringLiteral("New Output = ")));
    ASSERT_EQ(out.size(), 4) << out.join(" = ").toStdString();
    const QStringList outFactors = out[1].split(TimesSign);
    ASSERT_EQ(outFactors.size(), 2);
    EXPECT_TRUE(valueOf(outFactors[0]) == vin);
    EXPECT_EQ(outFactors[1], gainShown);
    for (int k : {2, 3}) {
        EXPECT_TRUE(holds(out[k], vin * valueOf(gainShown))) << "as worked";
        EXPECT_TRUE(holds(out[k], newOutput)) << "the true new output";
    }
    EXPECT_TRUE(shownAs(out[2], vin * valueOf(gainShown)));

    // Feedback = b × n = f = T
    const QStringList fed = sides(lineStarting(sheet, QStringLiteral("Feedback = ")));
    ASSERT_EQ(fed.size(), 4) << fed.join(" = ").toStdString();
    const QStringList fedFactors = fed[1].split(TimesSign);
    ASSERT_EQ(fedFactors.size(), 2);
    EXPECT_TRUE(valueOf(fedFactors[0]) == beta);
    EXPECT_TRUE(holds(fedFactors[1], newOutput));
    for (int k : {2, 3}) {
        EXPECT_TRUE(holds(fed[k], beta * valueOf(fedFactors[1]))) << "as worked";
        EXPECT_TRUE(holds(fed[k], feedback)) << "the true feedback";
    }
    EXPECT_TRUE(shownAs(fed[2], beta * valueOf(fedFactors[1])));

    // Effective Input = Vin + f = e = T
    const QStringList eff = sides(lineStarting(sheet, QStringLiteral("Effective Input = ")));
    ASSERT_EQ(eff.size(), 4) << eff.join(" = ").toStdString();
    const QStringList terms = eff[1].split(QStringLiteral(" + "));
    ASSERT_EQ(terms.size(), 2);
    EXPECT_TRUE(valueOf(terms[0]) == vin);
    EXPECT_EQ(terms[1], fed[2]);
    for (int k : {2, 3}) {
        EXPECT_TRUE(holds(eff[k], vin + valueOf(terms[1]))) << "as worked";
        EXPECT_TRUE(holds(eff[k], effective)) << "the true effective input";
    }
    EXPECT_TRUE(shownAs(eff[2], vin + valueOf(terms[1])));
    // A result too small for microvolts shows its figures with its prefix,
    // and none is written whole, plain or in its unit, unless the value it
    // was worked to ends there (9999.5V is 10.00kV, never 10kV).
    const std::pair<const QStringList*, Fraction> worked[] = {{&original, vin * av},
                                                             {&out, vin * valueOf(gainShown)},
                                                             {&fed, beta * valueOf(fedFactors[1])},
                                                             {&eff, vin + valueOf(terms[1])}};
    for (const auto& [line, value] : worked) {
        if (!(value == exactfigures::whole(0))) {
            EXPECT_TRUE(shownfigures::showsItsValue((*line)[3]));
        }
        for (int k : {2, 3}) EXPECT_TRUE(wholeOnlyWhereWhole((*line)[k], value));
        // A plain figure that is not the value of its figures is rounded
        // to the places of its unit text at least, its zeros kept
        // (0.00020000 = 200.00µV, never 0.0002 = 200.00µV).
        const std::optional<exactfigures::Figure> plainFigure = exactfigures::figureOf((*line)[2]);
        const std::optional<exactfigures::Figure> unitFigure = exactfigures::figureOf((*line)[3]);
        ASSERT_TRUE(plainFigure && unitFigure) << line->join(" = ").toStdString();
        if (!(plainFigure->value == value)) {
            EXPECT_TRUE(plainFigure->halfUnit <= unitFigure->halfUnit)
                << (*line)[2].toStdString() << " = " << (*line)[3].toStdString() << " drops the places of its unit text";
        }
    }
    EXPECT_EQ(shownfigures::withExponents(sheet), QStringList());
    EXPECT_EQ(shownfigures::withExponents(*w.Picture1), QStringList());

    // The diagram: the feedback path carries the feedback of the working,
    // and the input with it makes the effective input the amplifier sees.
    const platform::PictureBox& picture = *w.Picture1;
    // The feedback path's figure: the working's, or where that is too long
    // for the path, the same value to the same places in its unit.
    bool marked = false;
    const std::optional<exactfigures::Figure> fedFigure = exactfigures::figureOf(fed[2]);
    // A figure too long for one row goes on two beside the marker: the
    // rows read top to bottom make the figure.
    QString rows;
    for (const platform::DrawItem* t : picture.drawnTexts()) {
        const std::optional<exactfigures::Figure> f = exactfigures::figureOf(t->text);
        if (t->colour == platform::qbColor(5) && f && fedFigure && f->value == fedFigure->value &&
            f->halfUnit == fedFigure->halfUnit)
            marked = true;
        const double y = t->p1.y() / 1.28;
        if (t->colour == platform::qbColor(5) && t->p1.x() >= 170 - 0.5 && t->p1.x() <= 180 && y > 200 && y < 240)
            rows = y < 220 ? t->text + rows : rows + t->text;
    }
    // A broken figure's rows carry the continuation mark.
    const std::optional<exactfigures::Figure> rowsFigure = exactfigures::figureOf(QString(rows).remove(QChar(0x2026)));
    if (rowsFigure && fedFigure && rowsFigure->value == fedFigure->value && rowsFigure->halfUnit == fedFigure->halfUnit)
        marked = true;
    EXPECT_TRUE(marked) << "the feedback path's figure " << fed[2].toStdString();
    // "Feedback @ B% = +T p-p": the percentage as typed, the feedback of the working.
    // On one row, or where it is too long for its room, on two.
    QString feedbackNote = lineStarting(picture, QStringLiteral("Feedback @ "));
    if (feedbackNote.trimmed().endsWith(QStringLiteral("% ="))) {
        for (const platform::DrawItem* t : picture.drawnTexts())
            if (t->text.startsWith(u'+') && t->text.endsWith(QStringLiteral("p-p")))
                feedbackNote = feedbackNote.trimmed() + u' ' + t->text;
    }
    // A feedback of 0 is written with no sign: 0V.
    const bool none = valueOf(fed[3]).isZero();
    const QString sign = none ? QStringLiteral("% = ") : QStringLiteral("% = +");
    const qsizetype percentEnd = feedbackNote.indexOf(sign);
    ASSERT_GT(percentEnd, 0) << feedbackNote.toStdString();
    const QString percentShown = feedbackNote.mid(11, percentEnd - 11);
    EXPECT_TRUE(valueOf(percentShown) == typed(c.percent)) << "the percentage as typed: " << percentShown.toStdString();
    EXPECT_EQ(feedbackNote.mid(percentEnd), sign + fed[3] + QStringLiteral("p-p"));
    if (none) {
        EXPECT_EQ(fed[3], QStringLiteral("0V"));
    }
    // "Original gain Av was A now increased to g": the gain as typed.
    const QString gainLine = lineStarting(picture, QStringLiteral("Original gain Av was "));
    const QString gainTyped = gainLine.mid(21).section(u' ', 0, 0);
    EXPECT_TRUE(valueOf(gainTyped) == av) << "the gain as typed: " << gainLine.toStdString();
    EXPECT_TRUE(drew(picture, eff[3])) << "the effective input's marker";
    EXPECT_TRUE(drew(picture, out[3])) << "the new output's marker";
    const auto path = exactfigures::figureOf(fed[2]);
    const auto sum = exactfigures::figureOf(eff[3]);
    ASSERT_TRUE(path && sum);
    EXPECT_TRUE(exactfigures::abs(vin + path->value - sum->value) <= path->halfUnit + sum->halfUnit)
        << "input + feedback path = effective input on the diagram";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FeedbackWorking,
    ::testing::Values(FeedbackCase{"Defaults", "0.2", "5", "2.5"},
                      FeedbackCase{"LoopGainOfNinetyNinePointNine", "0.5", "10", "9.99"},
                      FeedbackCase{"ThreePlaceEntries", "1.006", "10.006", "0.003"},
                      FeedbackCase{"NearTheInputLimit", "999.999", "1.5", "50"},
                      FeedbackCase{"HighGainSmallInput", "0.001", "1000", "0.05"},
                      FeedbackCase{"NoFeedback", "0.2", "5", "0"},
                      FeedbackCase{"OddFigures", "0.37", "7.3", "11.1"},
                      // A product a little over a whole number; a sum on a half
                      // of the last place; products just under a whole number.
                      FeedbackCase{"ProductJustOverAWhole", "7.614", "675.345", "0"},
                      FeedbackCase{"SumOnAHalf", "7.345", "0", "0.001"},
                      FeedbackCase{"ProductJustUnderAWhole", "999.995", "41.717", "0.5"},
                      FeedbackCase{"InputAtItsLimit", "1000", "9.9995", "1.965"},
                      // An output of 59.997mV, just under a whole number of millivolts.
                      FeedbackCase{"OutputJustUnderSixtyMillivolts", "9.9995", "0.006", "100"},
                      // Inputs too small for microvolts.
                      FeedbackCase{"OneNanovolt", "0.000000001", "5", "2.5"},
                      FeedbackCase{"TenMicrovoltsThreePlaces", "0.00001", "1.005", "0.125"},
                      FeedbackCase{"HalfAMicrovoltAtTheLargestGain", "0.0000005", "100000", "0.0005"},
                      // More digits than a single holds.
                      FeedbackCase{"NineDigitEntries", "1.23456789", "5.12345678", "2.34567891"},
                      FeedbackCase{"TenDigitInput", "123.4567891", "1.5", "2.5"},
                      FeedbackCase{"FourteenDigitInput", "123.45678912345", "1.5", "2.5"},
                      FeedbackCase{"TwelveDigitInputThreeGainPlaces", "0.123456789012", "7.125", "3.3"},
                      FeedbackCase{"FourteenDigitGainAndPercent", "0.2", "12.345678901234", "1.2345678901234"},
                      // Loop gains a hair under 1, where 1 - Av × beta cancels to
                      // the last figures of the entries.
                      FeedbackCase{"OneThirdToTwelvePlaces", "0.5", "3", "33.3333333333"},
                      FeedbackCase{"GainTenJustUnderTenPercent", "0.2", "10", "9.99999"},
                      FeedbackCase{"OneAndAHalfJustUnderTwoThirds", "0.2", "1.5", "66.6666"},
                      FeedbackCase{"OneSeventhToTwelvePlaces", "2", "7", "14.2857142857"},
                      FeedbackCase{"LargestGainJustUnderAThousandth", "0.001", "100000", "0.00099999"},
                      FeedbackCase{"ManyFiguresJustUnderOne", "1.23456789", "3", "33.33333333"},
                      // Figures that go on a part in 10^9 or less past the
                      // places of their unit texts, and products of typed
                      // figures that end past twelve places.
                      FeedbackCase{"AThousandthGainAMillionthFedBack", "0.2", "0.001", "0.0001"},
                      FeedbackCase{"EveryEntryAMillionth", "0.000001", "0.000001", "0.000001"},
                      FeedbackCase{"ProductJustUnderAMillivolt", "999.99999999999", "0.000001", "0"},
                      FeedbackCase{"TwelveSixesTimesThreeTenths", "0.666666666667", "0.3", "0"},
                      FeedbackCase{"TwelveSixesFedBackByHalfAPercent", "0.666666666667", "0.3", "0.5"},
                      FeedbackCase{"AMillionthGainNoFeedback", "0.000001", "0.000001", "0"}),
    [](const ::testing::TestParamInfo<FeedbackCase>& info) { return std::string(info.param.name); });

// Gain 10 with 9.99% fed back: the loop gain is 0.999 and the gain exactly
// ten thousand, whatever a single precision product of the two would give.
TEST_F(OscillatorsWorked, ALoopGainOf0_999GivesTenThousand) {
    Oscillators& w = openSub(0);
    enter(w, QStringLiteral("0.5"), 0);
    enter(w, QStringLiteral("10"), 1);
    enter(w, QStringLiteral("9.99"), 2);
    EXPECT_EQ(resultOf(rowAt(*w.Calcbox, 90)), QStringLiteral("10000"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Original gain Av was 10 now increased to 10000")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("5kV")));
}

// Near a loop gain of 1 the new gain is the one the figures shown give,
// worked exactly: 3 / (1 - (3 × 0.333333333333)) is 3 / 0.000000000001.
struct NearLimitCase {
    const char* name;
    const char* gain;
    const char* percent;
    const char* newGain;  // the working's figure, as the figures give it
};

class NearALoopGainOfOne : public OscillatorsWorked, public ::testing::WithParamInterface<NearLimitCase> {};

TEST_P(NearALoopGainOfOne, TheNewGainIsTheFiguresOwn) {
    const NearLimitCase& c = GetParam();
    Oscillators& w = openSub(0);
    enter(w, QStringLiteral("0.5"), 0);
    enter(w, QString::fromLatin1(c.gain), 1);
    enter(w, QString::fromLatin1(c.percent), 2);
    const Row gain = rowAt(*w.Calcbox, 90);
    const Fraction av = typed(c.gain), beta = typed(c.percent) / exactfigures::whole(100);
    const Fraction truth = av / (exactfigures::whole(1) - av * beta);
    EXPECT_TRUE(valueOf(resultOf(gain)) == truth) << resultOf(gain).toStdString();
    EXPECT_TRUE(valueOf(resultOf(gain)) == typed(c.newGain)) << resultOf(gain).toStdString();
    // New Output = 0.50 × g = n: the output is half the gain, exactly.
    const QStringList out = sides(lineStarting(*w.Calcbox, QStringLiteral("New Output = ")));
    ASSERT_EQ(out.size(), 4) << out.join(" = ").toStdString();
    EXPECT_TRUE(valueOf(out[2]) == typed("0.5") * truth) << out.join(" = ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NearALoopGainOfOne,
    ::testing::Values(NearLimitCase{"ThreeWithAThirdToTwelvePlaces", "3", "33.3333333333", "3000000000000"},
                      NearLimitCase{"TenWithJustUnderTenPercent", "10", "9.99999", "10000000"},
                      NearLimitCase{"OneAndAHalfWithJustUnderTwoThirds", "1.5", "66.6666", "1500000"},
                      NearLimitCase{"SevenWithASeventhToTwelvePlaces", "7", "14.2857142857", "7000000000000"}),
    [](const ::testing::TestParamInfo<NearLimitCase>& info) { return std::string(info.param.name); });

// ---- Astable multivibrator -----------------------------------------------------------------------

using AstableCase = oscillatorstest::AstableEntries;

const Fraction Micro = typed("0.000001");

class AstableWorking : public OscillatorsWorked, public ::testing::WithParamInterface<AstableCase> {};

TEST_P(AstableWorking, ThePeriodsAndFrequencyRecomputeFromTheirFigures) {
    const AstableCase& c = GetParam();
    Oscillators& w = openAstable(c);

    // Each half period: the capacitor charges through its base resistor
    // until the base it holds off reaches conduction, ln 2 time constants,
    // written 0.693.
    const Fraction factor = typed("0.693");
    ASSERT_LT(std::abs(0.693 - std::numbers::ln2), 0.0005) << "0.693 is ln 2 to its places";
    const Fraction t1 = factor * typed(c.c1) * Micro * typed(c.r1), t2 = factor * typed(c.c2) * Micro * typed(c.r2);
    const Fraction f = exactfigures::whole(1) / (t1 + t2);
    const platform::PictureBox& sheet = *w.Calcbox;

    QStringList periodShown;
    for (const auto& [y, name, t, cText, rText] :
         {std::tuple{25, "t1", t1, c.c1, c.r1}, std::tuple{50, "t2", t2, c.c2, c.r2}}) {
        const QStringList s = sides(lineOf(rowAt(sheet, y)));
        ASSERT_EQ(s.size(), 4) << s.join(" = ").toStdString();
        EXPECT_EQ(s[0], QStringLiteral("Period ") + QLatin1String(name));
        const QStringList factors = s[1].split(TimesSign);
        ASSERT_EQ(factors.size(), 3);
        EXPECT_EQ(factors[0], QStringLiteral("0.693"));
        EXPECT_TRUE(valueOf(factors[1]) == typed(cText) * Micro) << factors[1].toStdString();
        EXPECT_TRUE(valueOf(factors[2]) == typed(rText)) << factors[2].toStdString();
        for (int k : {2, 3}) {
            EXPECT_TRUE(holds(s[k], t)) << name;
            EXPECT_TRUE(shownfigures::showsItsValue(s[k])) << name;
        }
        // The product of 0.693 and two typed figures ends: written whole.
        EXPECT_TRUE(valueOf(s[2]) == t) << name << " " << s[2].toStdString() << " is not " << t.toDecimal(30);
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= ") + s[3])) << "the picture's " << name;
        periodShown << s[2];
    }
    const Row frequency = rowAt(sheet, 80);
    EXPECT_EQ(frequency.numerator, QStringLiteral("1"));
    const QStringList terms = frequency.denominator.split(QStringLiteral(" + "));
    ASSERT_EQ(terms.size(), 2) << frequency.denominator.toStdString();
    EXPECT_EQ(terms, periodShown);
    const QString shown = resultOf(frequency);
    EXPECT_TRUE(holds(shown, exactfigures::whole(1) / (valueOf(terms[0]) + valueOf(terms[1])))) << "as worked";
    EXPECT_TRUE(holds(shown, f)) << "the true frequency";
    EXPECT_TRUE(wholeOnlyWhereWhole(shown, exactfigures::whole(1) / (valueOf(terms[0]) + valueOf(terms[1]))));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= ") + shown)) << "the picture's frequency";
    EXPECT_TRUE(shownfigures::showsItsValue(shown));
    EXPECT_EQ(shownfigures::withExponents(sheet), QStringList());
    EXPECT_EQ(shownfigures::withExponents(*w.Picture1), QStringList());
    // ln 2 itself moves the frequency by less than a part in a thousand.
    EXPECT_NEAR(static_cast<double>(exactfigures::approx(valueOf(shown))),
                1 / (std::numbers::ln2 * static_cast<double>(exactfigures::approx(t1 + t2) / 0.693L)),
                0.001 * static_cast<double>(exactfigures::approx(f)) + static_cast<double>(exactfigures::approx(exactfigures::figureOf(shown)->halfUnit)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AstableWorking,
    ::testing::Values(AstableCase{"Defaults", "10000", "1", "25000", "10"},
                      AstableCase{"FortySevenKAndTwentyTwoK", "47000", "0.1", "22000", "0.22"},
                      AstableCase{"ThreePlaceEntries", "1000.006", "1.006", "2200.003", "0.047"},
                      AstableCase{"LargestCapacitors", "100", "10000", "100", "10000"},
                      // A frequency just under a whole number of hertz.
                      AstableCase{"FrequencyJustUnderAWhole", "0.003", "10000", "9.9995", "871.603"},
                      // Periods too short for microseconds: 693ps, 693as.
                      AstableCase{"MilliohmWithAMicrofarad", "0.001", "1", "25000", "10"},
                      AstableCase{"MilliohmsWithPicofarads", "0.001", "0.000001", "0.002", "0.000001"},
                      // 0.693 × 1µF × 5 ohms = 3.465µs, a half of the last place.
                      AstableCase{"HalfOfTheLastPlace", "5", "1", "5", "1"},
                      AstableCase{"SmallThreePlaceEntries", "0.125", "0.005", "1.005", "0.003"},
                      // Either side of a tenth of a microsecond, where the
                      // microsecond stops showing a period.
                      AstableCase{"EitherSideOfATenthOfAMicrosecond", "0.144", "1", "0.145", "1"},
                      // More digits than a single holds.
                      AstableCase{"NineToFourteenDigits", "12345.6789012", "1.23456789", "22000.123456789", ".12345678901234"},
                      // Periods that end past the places of their unit texts.
                      AstableCase{"ThirtyThreeNanofaradsOneOhm", "1", "0.033", "1", "0.033"},
                      AstableCase{"FourteenFigureCapacitors", "999999.999", "0.1234567890123", "1.5", "9999.9999999999"}),
    [](const ::testing::TestParamInfo<AstableCase>& info) { return std::string(info.param.name); });

// ---- UJT oscillator ------------------------------------------------------------------------------

using UjtCase = oscillatorstest::UjtEntries;

class UjtWorking : public OscillatorsWorked, public ::testing::WithParamInterface<UjtCase> {};

TEST_P(UjtWorking, ThePeriodAndFrequencyRecomputeFromTheirFigures) {
    const UjtCase& c = GetParam();
    Oscillators& w = openUjt(c);

    // C1 charges through R1 from the saturation level (2.5 V) towards VBB
    // until the peak point n VBB + Vd: t = C1 R1 ln((VBB - 2.5) / (VBB - n VBB - Vd)).
    // The ratio is 1 + (.7 VBB - 1.9) / (.3 VBB - .6), worked exactly, so
    // that just above 19/7 V nothing cancels in the test's own arithmetic.
    const Fraction v = typed(c.vbb);
    const Fraction excess = typed("0.7") * v - typed("1.9"), rest = typed("0.3") * v - typed("0.6");
    const long double t = std::strtold(c.c1, nullptr) * 1e-6L * std::strtold(c.r1, nullptr) *
                          std::log1p(exactfigures::approx(excess / rest));
    const platform::PictureBox& sheet = *w.Calcbox;

    const Row period = rowAt(sheet, 30);
    const QStringList s = sides(lineOf(period));
    ASSERT_GE(s.size(), 3) << s.join(" = ").toStdString();
    const QString tShown = s[s.size() - 2], tUnit = s.last();
    EXPECT_TRUE(holdsNear(tShown, t));
    EXPECT_TRUE(holdsNear(tUnit, t));
    EXPECT_TRUE(period.numerator.endsWith(QStringLiteral(" - 2.5V"))) << period.numerator.toStdString();
    EXPECT_TRUE(valueOf(period.numerator.split(u' ').first()) == typed(c.vbb));
    EXPECT_TRUE(lineOf(period).startsWith(QStringLiteral("t = ")));

    const Row frequency = rowAt(sheet, 90);
    EXPECT_EQ(frequency.denominator, tShown);
    const QString fShown = resultOf(frequency);
    EXPECT_TRUE(holds(fShown, exactfigures::whole(1) / valueOf(tShown))) << "as worked";
    EXPECT_TRUE(holdsNear(fShown, 1 / t)) << "the true frequency";
    EXPECT_TRUE(wholeOnlyWhereWhole(fShown, exactfigures::whole(1) / valueOf(tShown)));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= ") + fShown));
    for (const QString& shown : {tShown, tUnit, fShown}) EXPECT_TRUE(shownfigures::showsItsValue(shown));
    EXPECT_EQ(shownfigures::withExponents(sheet), QStringList());
    EXPECT_EQ(shownfigures::withExponents(*w.Picture1), QStringList());
}

// 2.7142857143V, 1000 ohms and 1µF: t = 1000 × 0.000001 × ln(1 + 0.00000000001 / 0.21428571429).
TEST_F(OscillatorsWorked, AHairAboveNineteenSeventhsThePeriodIsTheFiguresOwn) {
    Oscillators& w = openUjt({"Issue", "2.7142857143", "1000", "1"});
    const QStringList s = sides(lineOf(rowAt(*w.Calcbox, 30)));
    ASSERT_GE(s.size(), 3) << s.join(" = ").toStdString();
    EXPECT_EQ(s[s.size() - 2], QStringLiteral("0.00000000000004666667"));
    EXPECT_EQ(s.last(), QStringLiteral("46.67fs"));
    EXPECT_EQ(resultOf(rowAt(*w.Calcbox, 90)), QStringLiteral("21428.57GHz"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UjtWorking,
    ::testing::Values(UjtCase{"Reset", "5", "2500", "0.1"}, UjtCase{"TwelveVolts", "12", "10000", "0.47"},
                      UjtCase{"ThreePlaceEntries", "12.006", "4700.003", "1.006"},
                      UjtCase{"JustAboveTheLowest", "2.75", "1000", "10"},
                      UjtCase{"HighestSupply", "50", "100000", "1"},
                      // A period of microseconds that needs eleven places.
                      UjtCase{"ShortPeriod", "9.221", "4.374", "0.5"},
                      // A period of femtoseconds.
                      UjtCase{"MilliohmAndPicofarad", "5", "0.001", "0.000001"},
                      // More digits than a single holds.
                      UjtCase{"NineDigitEntries", "12.3456789", "4700.12345678", "1.23456789"},
                      UjtCase{"FourteenDigitSupply", "9.9999999999999", "1000", "1"},
                      // A hair above 19/7 V, where the ratio's two sides all but
                      // cancel: femtoseconds, terahertz.
                      UjtCase{"AHairAboveNineteenSevenths", "2.7142857143", "1000", "1"},
                      UjtCase{"TwoHairsAboveNineteenSevenths", "2.71428572", "2500", "0.1"},
                      UjtCase{"FourteenDigitsAboveNineteenSevenths", "2.714285714286", "100000", "10000"}),
    [](const ::testing::TestParamInfo<UjtCase>& info) { return std::string(info.param.name); });

}  // namespace oscillators_worked_test
