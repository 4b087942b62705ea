// The positive feedback page near its pole: with a loop gain Av × beta a
// hair under 1, 1 - Av × beta cancels to its last figures, and every figure
// worked from it (the new gain, the new output, the feedback and the
// effective input) is the value of the typed decimals rounded to its own
// places, however many figures the difference leaves. The test works each
// in exact fractions from the figures typed.
#include "oscillatorsfixture.h"
#include "shownfigures.h"

#include "tests/common/chainchecker.h"
#include "tests/common/exactfigures.h"

#include "analogueseeds.h"

#include <QRegularExpression>

#include <random>
#include <string>

namespace feedbackpole_test {

using namespace tavimo;
using exactfigures::Fraction;
using exactfigures::whole;

using PoleCase = oscillatorstest::FeedbackEntries;

// The worked line that starts with `head`, split at its " = " and " ≈ ".
QStringList rowParts(const platform::PictureBox& box, const QString& head) {
    static const QRegularExpression relation(QStringLiteral(" [=\u2248] "));
    for (const platform::DrawItem* t : box.drawnTexts())
        if (t->text.startsWith(head)) return t->text.split(relation);
    return {};
}

// The result that ends row `y`: the last text on it that starts with "= ".
QString resultOnRow(const platform::PictureBox& box, double y) {
    const platform::DrawItem* last = nullptr;
    for (const platform::DrawItem* t : box.drawnTexts())
        if (std::abs(t->p1.y() - y) < 0.5 && t->text.trimmed().startsWith(QStringLiteral("= ")) &&
            (!last || t->p1.x() > last->p1.x()))
            last = t;
    return last ? last->text.trimmed() : QString();
}

::testing::AssertionResult isRoundingOf(const QString& shown, const Fraction& exact, const char* what) {
    ::testing::AssertionResult r = shownfigures::roundsExactly(shownfigures::lastFigureOf(shown), exact);
    if (!r) r << " (" << what << ")";
    return r;
}

class FeedbackPole : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<PoleCase> {};
class FeedbackPoleSigns : public oscillatorstest::OscillatorsTest {};

// The signs of a worked line in order: "=" or "≈" between its parts.
QStringList signsOf(const platform::PictureBox& box, const QString& head) {
    static const QRegularExpression relation(QStringLiteral(" ([=\u2248]) "));
    QStringList signs;
    for (const platform::DrawItem* t : box.drawnTexts())
        if (t->text.startsWith(head)) {
            for (auto m = relation.globalMatch(t->text); m.hasNext();) signs << m.next().captured(1);
            break;
        }
    return signs;
}

// Whether a figure is `value` rounded once to its places (written whole,
// the value exactly).
bool rounds(const QString& figure, const Fraction& value) {
    return static_cast<bool>(shownfigures::roundsExactly(figure, value));
}

// A line "Name = a op b = F = U" or "Name = a op b ≈ U": the figure after
// the sum stands after "=" only where it is both the sum of the figures as
// shown (`worked`) and the true value rounded to its places; else after
// "≈", and then it is the true value in its unit, alone. A figure after a
// figure stands after "=".
void expectSigns(const platform::PictureBox& sheet, const QString& head, const Fraction& worked, const Fraction& truth) {
    const QStringList parts = rowParts(sheet, head), signs = signsOf(sheet, head);
    ASSERT_EQ(signs.size() + 1, parts.size()) << parts.join(u'|').toStdString();
    ASSERT_GE(parts.size(), 3) << parts.join(u'|').toStdString();
    const QString& after = parts[2];
    const bool holds = rounds(after, worked) && rounds(after, truth);
    if (!holds) {
        EXPECT_EQ(signs[1], QStringLiteral("\u2248")) << head.toStdString() << ": " << parts.join(u'|').toStdString()
                                                        << " (the figures shown make " << worked.toDecimal(30) << ")";
    }
    // After "≈" the line gives the true value in its unit alone.
    if (signs[1] != QStringLiteral("=")) {
        EXPECT_EQ(parts.size(), 3) << parts.join(u'|').toStdString();
        EXPECT_TRUE(rounds(after, truth)) << parts.join(u'|').toStdString();
    }
    for (qsizetype k = 2; k < signs.size(); ++k) EXPECT_EQ(signs[k], QStringLiteral("=")) << parts.join(u'|').toStdString();
}

// The figures of "a × b" or "a + b" as shown.
std::pair<Fraction, Fraction> operandsOf(const QString& part, QChar op) {
    const QStringList sides = part.split(QStringLiteral(" ") + op + u' ');
    if (sides.size() != 2) {
        ADD_FAILURE() << "not two figures: " << part.toStdString();
        return {};
    }
    return {exactfigures::valueOf(sides[0]), exactfigures::valueOf(sides[1])};
}

// Every figure of the page and its working, against the test's own
// fractions of the typed decimals.
void expectPoleFigures(Oscillators& w, const PoleCase& c) {
    const Fraction vin = exactfigures::typed(c.vin), av = exactfigures::typed(c.gain);
    const Fraction beta = exactfigures::typed(c.percent) / whole(100);
    const Fraction denominator = whole(1) - av * beta;
    ASSERT_TRUE(denominator.positive()) << "the loop gain stays under 1";
    const Fraction gain = av / denominator, output = vin * gain, feedback = beta * output, effective = vin / denominator;
    EXPECT_EQ(effective, vin + feedback) << "the test's own figures agree";

    const platform::PictureBox& sheet = *w.Calcbox;
    EXPECT_TRUE(isRoundingOf(resultOnRow(sheet, 90), gain, "New Av"));
    const QStringList newOutput = rowParts(sheet, QStringLiteral("New Output = "));
    // Each line writes its result, or where no figure of its factor makes
    // it, the result in its unit alone after "≈".
    ASSERT_GE(newOutput.size(), 3) << newOutput.join(u'|').toStdString();
    if (newOutput.size() == 4) {
        EXPECT_TRUE(isRoundingOf(newOutput[2], output, "New Output"));
    }
    EXPECT_TRUE(isRoundingOf(newOutput.back(), output, "New Output in its unit"));
    const QStringList fed = rowParts(sheet, QStringLiteral("Feedback = "));
    ASSERT_GE(fed.size(), 3) << fed.join(u'|').toStdString();
    if (fed.size() == 4) {
        EXPECT_TRUE(isRoundingOf(fed[2], feedback, "Feedback"));
    }
    EXPECT_TRUE(isRoundingOf(fed.back(), feedback, "Feedback in its unit"));
    const QStringList input = rowParts(sheet, QStringLiteral("Effective Input = "));
    ASSERT_GE(input.size(), 3) << input.join(u'|').toStdString();
    EXPECT_TRUE(isRoundingOf(input.back(), effective, "Effective Input in its unit"));
    EXPECT_TRUE(chainchecker::chainsHold(sheet)) << "calculations";
    // Each line's sign, against the figures it shows.
    {
        const auto [vinShown, gainShown] = operandsOf(newOutput[1], QChar(0x00D7));
        expectSigns(sheet, QStringLiteral("New Output = "), vinShown * gainShown, output);
        const auto [betaShown, outputShown] = operandsOf(fed[1], QChar(0x00D7));
        expectSigns(sheet, QStringLiteral("Feedback = "), betaShown * outputShown, feedback);
        const auto [vinTerm, feedbackTerm] = operandsOf(input[1], u'+');
        expectSigns(sheet, QStringLiteral("Effective Input = "), vinTerm + feedbackTerm, effective);
    }
    // The picture's new output marker: the new output in its unit, whole on
    // one text, or on two rows marked as one broken figure.
    {
        const QString unitFigure = newOutput.back();
        const QStringList shown = oscillatorstest::drawnTexts(*w.Picture1);
        bool marked = shown.contains(unitFigure);
        const QChar continued(0x2026);
        for (const QString& first : shown)
            for (const QString& second : shown)
                if (first.endsWith(continued) && first.chopped(1) + second == unitFigure)
                    marked = true;
        EXPECT_TRUE(marked) << "the picture's new output " << unitFigure.toStdString();
    }

    // The picture writes the same figures.
    const QStringList gainLine = rowParts(*w.Picture1, QStringLiteral("Original gain Av was "));
    ASSERT_EQ(gainLine.size(), 1);
    EXPECT_TRUE(isRoundingOf(gainLine[0], gain, "the picture's new gain"));
    bool feedbackNote = false;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts())
        if (t->text.endsWith(QStringLiteral("p-p")) && t->text.contains(u'+')) {
            feedbackNote = true;
            EXPECT_TRUE(isRoundingOf(t->text.chopped(3), feedback, "the picture's feedback"));
        }
    EXPECT_TRUE(feedbackNote);
    EXPECT_EQ(shownfigures::withExponents(*w.Picture1), QStringList());
    EXPECT_EQ(shownfigures::withExponents(sheet), QStringList());
}

TEST_P(FeedbackPole, EveryFigureIsTheTypedDecimalsWorkedExactly) {
    const PoleCase& c = GetParam();
    Oscillators& w = openSub(0);
    enter(w, QString::fromLatin1(c.vin), 0);
    enter(w, QString::fromLatin1(c.gain), 1);
    enter(w, QString::fromLatin1(c.percent), 2);
    expectPoleFigures(w, c);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FeedbackPole,
    ::testing::Values(
        PoleCase{"FiveAtTwentyLessAHair", "0.2", "5", "19.99999999999"},
        PoleCase{"FiveAtTwentyLessLess", "0.2", "5", "19.999999999999"},
        PoleCase{"ThirdsAtThirty", "0.2", "3.333333333333", "30"},
        PoleCase{"LongerThirdsAtThirty", "0.2", "3.3333333333333", "30"},
        PoleCase{"SevenAtASeventh", "0.2", "7", "14.285714285714"},
        // (1 + 10^-13) × (1 - 10^-13): 1 - Av × beta is 10^-26.
        PoleCase{"OneAndAHairAtAllButAHair", "0.2", "1.0000000000001", "99.99999999999"},
        PoleCase{"LargestGainAtAHundredThousandth", "0.2", "100000", "0.0009999999999"},
        PoleCase{"LongInputNearThePole", "999.99999999999", "5", "19.99999999999"},
        PoleCase{"SmallInputNearThePole", "0.0000000000001", "3.333333333333", "30"},
        PoleCase{"LongEverything", "1.2345678901234", "4.9999999999999", "19.999999999999"},
        // The feedback of 282514091.85857811388127...: the new output takes
        // thirteen places before 0.96153846078269 times it rounds to it.
        PoleCase{"FeedbackNeedsThirteenPlacesOfOutput", "0.2220567544092", "1.04", "96.153846078269"},
        // A new output of 0.000200000000000002...: written 0.00020000 for
        // 200.00µV, never 0.0002, which would read as the value.
        PoleCase{"TinyGainTinyFeedbackKeepsItsPlaces", "0.2", "0.001", "0.000000000001"},
        // The feedback 99999999999998999999999999000.00000000001 takes more
        // figures at the input's eleven places than the working holds.
        PoleCase{"LongestInputAtTheClosestPole", "999.99999999999", "1.0000000000001", "99.99999999999"},
        PoleCase{"LongestInputLargestGain", "999.99999999999", "100000", "0.0009999999999"},
        PoleCase{"LongestInputLongGain", "999.99999999999", "1.0000000000003", "99.99999999997"},
        PoleCase{"SmallestInputAtTheClosestPole", "0.0000000000001", "1.0000000000001", "99.99999999999"},
        // 1 - Av × beta is exactly 10^-18: new outputs past 2^53 kV that
        // end, every figure their own (24570040024570040000000V, never a
        // double's 24570040024570040320kV).
        PoleCase{"NewOutputPastTwoToTheFiftyThree", "614.251", "40.00000004", "2.4999999975"},
        PoleCase{"NewOutputPastTwoToTheFiftyThreeLonger", "868.891", "40.00000004", "2.4999999975"},
        // A feedback figure too long for one row beside its marker.
        PoleCase{"LongFeedbackFigure", "123.456789", "39.9999999", "2.49999999"},
        // 0.88 × 8.4 / (1 - 8.4 × 0.1190476190472) is 2100000000000 exactly,
        // where 0.88 times the new gain as shown is not.
        PoleCase{"OutputWholeWhereItsFactorsAreNot", "0.88", "8.4", "11.90476190472"}),
    [](const auto& info) { return std::string(info.param.name); });

// The output line whose factors as shown do not make its figure reaches
// its "≈": the new output in its unit alone.
TEST_F(FeedbackPoleSigns, AnOutputItsFactorsDoNotMakeStandsAfterApproximately) {
    Oscillators& w = openSub(0);
    enter(w, QStringLiteral("0.88"), 0);
    enter(w, QStringLiteral("8.4"), 1);
    enter(w, QStringLiteral("11.90476190472"), 2);
    EXPECT_EQ(rowParts(*w.Calcbox, QStringLiteral("New Output = ")).join(u'|'),
              QStringLiteral("New Output|0.88 \u00D7 2386363636363.6364|2100000000kV"));
    EXPECT_EQ(signsOf(*w.Calcbox, QStringLiteral("New Output = ")), QStringList({QStringLiteral("="), QStringLiteral("\u2248")}));
}

// Random entries near the pole: a gain of up to fourteen figures and the
// feedback percentage a few units of its last place under 100 / Av, with an
// input of up to fourteen figures; each as many characters as its box holds.
class RandomPole : public oscillatorstest::OscillatorsTest {};

TEST_F(RandomPole, EveryFigureIsTheTypedDecimalsWorkedExactly) {
    const auto [first, count] = analogueseeds::seedRange("FEEDBACK_SEEDS", {1, 10});
    for (unsigned seed = first; seed < first + count; ++seed) {
        std::mt19937_64 random(seed);
        const auto digitsBelow = [&](int figures) {
            std::uniform_int_distribution<long long> pick(1, 9);
            QString d;
            for (int k = 0; k < figures; ++k) d += QChar(u'0' + static_cast<int>(pick(random)));
            return d;
        };
        // Vin: up to the fifteen characters its box holds, the point
        // anywhere up to 999.99999999999.
        const int vinWhole = static_cast<int>(random() % 4);
        const int vinFigures = static_cast<int>(random() % (vinWhole == 0 ? 13 : 14)) + 1;
        QString vin = digitsBelow(vinFigures);
        vin = vinWhole == 0 ? QStringLiteral("0.") + vin
                            : vin.left(std::min<qsizetype>(vinWhole, vin.size())) +
                                  (vin.size() > vinWhole ? u'.' + vin.mid(vinWhole) : QString());
        // Av between 1 and 100000 with up to fourteen figures.
        const int gainWhole = static_cast<int>(random() % 5) + 1;
        const int gainPlaces = static_cast<int>(random() % (14 - gainWhole + 1));
        const QString gain = digitsBelow(gainWhole) + (gainPlaces > 0 ? u'.' + digitsBelow(gainPlaces) : QString());
        // Feedback %: 100 / Av cut to its last place the box holds, less a
        // few units of that place.
        const Fraction av = exactfigures::typed(gain.toStdString().c_str());
        const Fraction hundredOverAv = whole(100) / av;
        const std::string wholePart = Fraction(hundredOverAv.truncated()).toDecimal(0);
        const int places = 13 - (wholePart == "0" ? 0 : static_cast<int>(wholePart.size()));
        Fraction scale = whole(1);
        for (int k = 0; k < places; ++k) scale = scale * whole(10);
        Fraction under = Fraction((hundredOverAv * scale).truncated()) - whole(static_cast<long long>(random() % 5));
        // Never the pole itself, where the loop gain reaches 1 and the page
        // rightly says it oscillates: a unit of the last place under it.
        if (!(under / scale < hundredOverAv)) under = under - whole(1);
        if (!under.positive()) continue;
        std::string percent = (under / scale).toDecimal(places);
        while (percent.find('.') != std::string::npos && (percent.back() == '0' || percent.back() == '.'))
            percent.pop_back();
        const std::string vinText = vin.toStdString(), gainText = gain.toStdString();
        const PoleCase c{"random", vinText.c_str(), gainText.c_str(), percent.c_str()};
        SCOPED_TRACE(QStringLiteral("seed %1: %2 V, gain %3, %4 %").arg(seed).arg(vin, gain, QString::fromStdString(percent)).toStdString());
        Oscillators& w = openSub(0);
        enter(w, vin, 0);
        enter(w, gain, 1);
        enter(w, QString::fromStdString(percent), 2);
        expectPoleFigures(w, c);
    }
}

}  // namespace feedbackpole_test
