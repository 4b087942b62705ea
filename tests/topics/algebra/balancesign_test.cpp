// The sign between the two expressions of the balance (Balancing an
// Equation) says what the beam shows, and is true of the figures written
// beside it: "=" where the two results are the same, "≠" where they differ,
// and no sign where an expression divides by 0 and has no result to
// compare. Every expectation is worked here from the values typed.
#include "tests/topics/algebra/algebrafixture.h"
#include "tests/topics/algebra/shownlines.h"

using namespace tavimo;
using algebratest::AlgebraTest;

namespace balancesign_test {

using namespace shownlines;

struct SignCase {
    const char* name;
    const char* n[8];  // N1 .. N8 as typed on the keypad
};

const SignCase SignCases[] = {
    {"Defaults", {"5", "10", "4", "6", "5", "10", "4", "6"}},
    {"LeftDividesByZero", {"3.861", "-296.941", "-710.005", "0", "0.001", "99999", "999.995", "312.734"}},
    {"RightDividesByZero", {"5", "10", "4", "6", "5", "10", "4", "0"}},
    {"BothDivideByZero", {"-1.5", "2", "3", "0", "0", "0", "0", "0"}},
    {"ZeroTimesOnTheRightAgainstNegatives", {"-99.995", "5.591", "-791.959", "8.015", "0", "0.002", "99999", "-0.995"}},
    {"BothNumeratorsZero", {"0", "1", "2", "3", "0", "-5", "7", "-0.001"}},
    {"NegativesBalance", {"-2.5", "1.25", "-3.75", "0.5", "5", "1.2", "1.3", "1"}},
    {"ThreePlacesJustOff", {"1.001", "1", "1", "1", "1", "1", "1.001", "1"}},
    {"ThirdsBalance", {"1", "1", "0", "3", "2", "0.5", "0", "3"}},
    {"LimitsBalance", {"99999", "99999", "99999", "99999", "2", "99999", "0", "1"}},
    {"OffBeyondSevenDigits", {"1", "99998.99999999", "0", "1", "1", "99999", "0", "1"}},
    {"MirroredNegatives", {"-99999", "99999", "99999", "-0.001", "99999", "99999", "99999", "0.001"}},
    // Unequal results whose two-place figures read the same.
    {"ThirdsAgainstTheirTwoPlaces", {"5", "10", "4", "6", "1167", "1", "0", "100"}},
    {"TwoThirdsAgainstTheirTwoPlaces", {"2", "1", "0", "3", "67", "1", "0", "100"}},
    {"TwoThirdsAgainstNearlyTwoThirds", {"2", "1", "0", "3", "66665", "1", "0", "99998"}},
    {"ThirdAgainstEightThrees", {"1", "1", "0", "3", "0.33333333", "1", "0", "1"}},
    {"NegativeThirdsAgainstTheirTwoPlaces", {"-1", "1", "0", "3", "-0.33", "1", "0", "1"}},
    // Unequal results whose rounded figure would read past the other's exact one.
    {"ThirdsAgainstThreePlaces", {"35", "1", "0", "3", "11.667", "1", "0", "1"}},
    {"TwoThirdsAgainstFourPlaces", {"2", "1", "0", "3", "0.6667", "1", "0", "1"}},
    {"SevenThirdsAgainstFourPlaces", {"7", "1", "0", "3", "2.3333", "1", "0", "1"}},
    {"SeventhAgainstThirteenPlaces", {"1", "1", "0", "7", "0.1428571428571", "1", "0", "1"}},
    {"ThreePlacesAgainstThirds", {"11.667", "1", "0", "1", "35", "1", "0", "3"}},
    {"NegativeThirdsAgainstThreePlaces", {"-35", "1", "0", "3", "-11.667", "1", "0", "1"}},
    // Unequal results whose two-place figures already read apart, but not
    // at the places at which the results differ (1/6 and 0.1666666666666
    // round apart only at the 13th place).
    {"SixthAgainstThirteenSixes", {"1", "1", "0", "6", "0.1666666666666", "1", "0", "1"}},
    {"SixthAgainstElevenSixes", {"1", "1", "0", "6", "0.16666666666", "1", "0", "1"}},
    {"SixthAgainstTenSixes", {"1", "1", "0", "6", "0.1666666666", "1", "0", "1"}},
    {"ThirteenSixesAgainstASixth", {"0.1666666666666", "1", "0", "1", "1", "1", "0", "6"}},
    {"NegativeSixthAgainstTwelveSixes", {"-1", "1", "0", "6", "-0.166666666666", "1", "0", "1"}},
    {"TwoThirdsAgainstThirteenPlacesAbove", {"2", "1", "0", "3", "0.6666666666667", "1", "0", "1"}},
    {"SeventhAgainstSixPlaces", {"1", "1", "0", "7", "0.142857", "1", "0", "1"}},
    {"ThirdAgainstAnEighth", {"1", "1", "0", "3", "1", "1", "0", "8"}},
    {"NinthsApartAtTheFifthPlace", {"1", "1", "0", "9", "11111", "1", "0", "99999"}},
};

class BalanceSign : public AlgebraTest, public ::testing::WithParamInterface<SignCase> {};

TEST_P(BalanceSign, TheSignBetweenTheExpressionsIsTrue) {
    const SignCase& c = GetParam();
    Algebra0& w = openSub(1);
    for (int i = 0; i < 8; ++i) enter(w, QString::fromLatin1(c.n[i]), i);
    const platform::PictureBox& box = *w.Picture1;
    // Each result from the values typed, none for a denominator of 0.
    auto result = [&](int first) -> std::optional<Fraction> {
        const Fraction d = typed(c.n[first + 3]);
        if (d.isZero()) return std::nullopt;
        return typed(c.n[first]) * (typed(c.n[first + 1]) + typed(c.n[first + 2])) / d;
    };
    const std::optional<Fraction> e1 = result(0), e2 = result(4);
    const QString notEqual(QChar(0x2260));
    QString expected;
    if (e1 && e2) expected = *e1 == *e2 ? QStringLiteral("=") : notEqual;
    // The signs standing alone on the page.
    std::vector<const platform::DrawItem*> signs;
    for (const platform::DrawItem* t : box.drawnTexts())
        if (t->text.trimmed() == u"=" || t->text.trimmed() == notEqual) signs.push_back(t);
    if (expected.isEmpty()) {
        EXPECT_TRUE(signs.empty()) << signs.front()->text.toStdString();
        return;
    }
    ASSERT_EQ(signs.size(), 1u);
    EXPECT_EQ(signs.front()->text.trimmed(), expected);
    // Between the two expressions on the row of their numerators.
    const platform::DrawItem* numerators[2] = {nullptr, nullptr};
    const platform::OleColor colours[2] = {platform::qbColor(9), platform::qbColor(12)};
    for (const platform::DrawItem* t : box.drawnTexts())
        for (int k = 0; k < 2; ++k)
            if (t->colour == colours[k] && t->text.contains(QStringLiteral(" × (")) && !t->text.startsWith(u'N')) numerators[k] = t;
    ASSERT_TRUE(numerators[0] && numerators[1]);
    EXPECT_GT(signs.front()->p1.x(), numerators[0]->p1.x() + numerators[0]->textWidth);
    EXPECT_LT(signs.front()->p1.x() + signs.front()->textWidth, numerators[1]->p1.x());
    // The sign holds of the figures as written: each numerator over the
    // first figure drawn under it.
    std::optional<Fraction> shown[2];
    for (int k = 0; k < 2; ++k) {
        const platform::DrawItem* denominator = nullptr;
        for (const platform::DrawItem* t : box.drawnTexts())
            if (t->colour == colours[k] && t->p1.y() > numerators[k]->p1.y() && figure(t->text) &&
                (!denominator || t->p1.y() < denominator->p1.y()))
                denominator = t;
        ASSERT_NE(denominator, nullptr);
        const std::optional<Fraction> top = valueOf(numerators[k]->text), bottom = figure(denominator->text);
        ASSERT_TRUE(top && bottom) << numerators[k]->text.toStdString();
        shown[k] = *top / *bottom;
    }
    EXPECT_EQ(*shown[0] == *shown[1], expected == u"=");
    EXPECT_TRUE(*shown[0] == *e1 && *shown[1] == *e2);
    // The results as written: unequal ones read differently, a rounded one
    // going on to the places that tell them apart, each the true value to
    // its last place.
    QString results[2], resultSigns[2];
    for (const platform::DrawItem* t : box.drawnTexts())
        for (int k = 0; k < 2; ++k)
            if (t->colour == colours[k] && t->text.startsWith(QStringLiteral("Result "))) {
                resultSigns[k] = t->text.mid(7, 1);
                results[k] = t->text.mid(9);
            }
    if (results[0].isEmpty() || results[1].isEmpty()) return;
    // "=" stands before the value itself, "≈" before every rounded figure:
    // at the page's own places or carried past them to tell the results apart.
    for (int k = 0; k < 2; ++k) {
        const Fraction& exact = k == 0 ? *e1 : *e2;
        const std::optional<Fraction> shownFigure = figure(results[k]);
        ASSERT_TRUE(shownFigure) << results[k].toStdString();
        EXPECT_EQ(resultSigns[k], *shownFigure == exact ? QStringLiteral("=") : QStringLiteral("\u2248"))
            << results[k].toStdString();
    }
    EXPECT_EQ(results[0] == results[1], expected == u"=") << results[0].toStdString() << " and " << results[1].toStdString();
    EXPECT_TRUE(exactfigures::holds(results[0], *e1));
    EXPECT_TRUE(exactfigures::holds(results[1], *e2));
    // Each figure is its result to the figure's places, halves away from 0,
    // and two unequal ones read in the results' own order, at the places
    // at which they differ.
    const auto placesOf = [](const QString& f) {
        const qsizetype point = f.indexOf(u'.');
        return point < 0 ? 0 : static_cast<int>(QString(f).remove(u')').size() - point - 1);
    };
    const std::optional<Fraction> f0 = figure(results[0]), f1 = figure(results[1]);
    ASSERT_TRUE(f0 && f1) << results[0].toStdString() << " and " << results[1].toStdString();
    EXPECT_TRUE(*f0 == e1->rounded(placesOf(results[0]))) << results[0].toStdString();
    EXPECT_TRUE(*f1 == e2->rounded(placesOf(results[1]))) << results[1].toStdString();
    if (expected == u"=") return;
    EXPECT_EQ(*f0 < *f1, *e1 < *e2) << results[0].toStdString() << " and " << results[1].toStdString()
                                    << " read in the wrong order";
    const int places = std::max(placesOf(results[0]), placesOf(results[1]));
    EXPECT_FALSE(e1->rounded(places) == e2->rounded(places)) << "they do not differ at " << places << " places";
    // A figure that is the value itself is written whole; a rounded one goes
    // on at least to the places at which the two results round apart.
    int apart = 0;
    while (e1->rounded(apart) == e2->rounded(apart)) ++apart;
    const Fraction* values[2] = {&*e1, &*e2};
    const std::optional<Fraction> shownFigures[2] = {f0, f1};
    for (int k = 0; k < 2; ++k) {
        // A result that ends within twelve places is short enough to write whole.
        if (values[k]->rounded(12) == *values[k] && values[k]->abs() < Fraction::whole(1000000)) {
            EXPECT_TRUE(*shownFigures[k] == *values[k]) << results[k].toStdString() << " is not written whole";
        }
        if (*shownFigures[k] == *values[k]) continue;
        EXPECT_GE(placesOf(results[k]), apart) << results[k].toStdString() << " is rounded before the " << apart
                                                << "th place, where the results differ";
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, BalanceSign, ::testing::ValuesIn(SignCases),
                         [](const ::testing::TestParamInfo<SignCase>& info) { return std::string(info.param.name); });

}  // namespace balancesign_test
