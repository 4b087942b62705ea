// The results of the balance, the complex equation and the fourth root of
// the rules page, as a student reads them: one value is written one way
// wherever it stands (the balance's weight and its "Result =" line), the
// value itself where it ends within the room of a figure, else to two
// places; and the rectangle's height label stands clear of its arrows.
// Every expected figure is worked here from the values typed.
#include "tests/topics/algebra/algebrafixture.h"
#include "tests/topics/algebra/shownlines.h"

#include "library/shared.h"
#include "shell/toolbarcommand.h"
#include "tests/common/crowdedpages.h"
#include "tests/common/linesclear.h"

#include <QPolygonF>
#include <cmath>

using namespace tavimo;
using algebratest::AlgebraTest;

namespace algebra0_results_test {

using namespace shownlines;

// ------------------------------------------------------------ the balance

// N1 to N4 typed for Expression 1; N5 to N8 keep their defaults.
struct BalanceCase {
    const char* name;
    const char* n[4];
};

const BalanceCase BalanceCases[] = {
    {"EndsInFivePlaces", {"2.675", "1.005", "0.001", "0.008"}},    // 336.38125
    {"Thirds", {"10", "1", "0", "3"}},                              // 3.33...
    {"JustOffAWhole", {"1387", "1", "0", "231"}},                   // 6.004329...
    {"NegativeThreePlaces", {"-4393.71528", "99.999", "0.001", "1"}},  // -439371.528: every digit, on two rows of the weight
    {"NegativeThirds", {"-2", "0.5", "0.5", "3"}},                  // -0.67
    {"ThreePlacesBelowATenth", {"0.125", "0.5", "-0.4", "0.2"}},    // 0.0625
    {"NeverEndsBelowATenth", {"1", "0.1", "0", "3"}},               // 0.0333...
    {"ZeroNumerator", {"0", "5", "4", "7"}},
    {"Cancelling", {"6", "0.125", "2.675", "6"}},                   // the sum line
    {"HalfAwayFromZeroPastTheRoom", {"-12345.67890125", "9999.99999999", "0", "0.0000000000001"}},
    {"LimitsOverTheSmallest", {"99999", "99999", "99999", "0.0000000000001"}},
    {"LimitsOverSevens", {"-99999", "99999", "99999", "0.0000000000007"}},
    // Far below 0.0005, in plain figures: seven significant digits kept where
    // the value goes on, every digit where it ends.
    {"TinyGoesOn", {"0.001", "0.001", "0.001", "99999"}},                       // 2.00002000020...E-11
    {"TinyEnds", {"0.0000001", "0.0000001", "0", "8"}},                         // 1.25E-15
    {"TinyNegative", {"-0.0000001", "0.0000001", "0.0000002", "99999"}},
    {"SmallestOverLargest", {"0.0000000000001", "0.0000000000001", "0", "99999"}},
};

class BalanceResults : public AlgebraTest, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(BalanceResults, TheWeightAndTheLineWriteTheOneResult) {
    const BalanceCase& c = GetParam();
    Algebra0& w = openSub(1);
    for (int i = 0; i < 4; ++i) enter(w, QString::fromLatin1(c.n[i]), i);
    const platform::PictureBox& box = *w.Picture1;
    const Fraction n1 = typed(c.n[0]), n2 = typed(c.n[1]), n3 = typed(c.n[2]), n4 = typed(c.n[3]);
    const Fraction result = n1 * (n2 + n3) / n4;
    const bool cancels = n1 == n4;
    // Expression 1's line: "Result = " and the result, or where N1 and N4
    // cancel, "N2 + N3 = " and the sum; "≈" in place of "=" before a
    // rounded figure.
    const platform::OleColor blue = platform::qbColor(9);
    const QString about = QStringLiteral(" \u2248 ");
    QString line;
    for (const platform::DrawItem* t : box.drawnTexts())
        if (t->colour == blue && (t->text.contains(QStringLiteral(" = ")) || t->text.contains(about)) && !t->text.startsWith(u'N'))
            line = t->text;
    ASSERT_FALSE(line.isEmpty());
    const qsizetype sign = std::max(line.lastIndexOf(QStringLiteral(" = ")), line.lastIndexOf(about));
    const QString shown = line.mid(sign + 3);
    EXPECT_EQ(line.startsWith(QStringLiteral("Result ")), !cancels) << line.toStdString();
    EXPECT_EQ(line.mid(sign, 3) == QStringLiteral(" = "), figure(shown) == result) << line.toStdString();
    EXPECT_TRUE(writtenByTheRule(shown, result)) << line.toStdString();
    // The weight writes the same figure, on as many rows as it takes.
    const std::vector<QString> weights = weightLabels(box);
    ASSERT_EQ(weights.size(), 2u);
    EXPECT_EQ(weights.front(), shown);
    // The line works from the figures shown above it: the fraction's
    // numerator over its denominator, or the sum itself.
    if (cancels) {
        EXPECT_TRUE(writtenByTheRule(shown, *valueOf(line.left(sign)))) << line.toStdString();
        return;
    }
    const platform::DrawItem* numerator = nullptr;
    for (const platform::DrawItem* t : box.drawnTexts())
        if (t->colour == blue && t->text.contains(QStringLiteral(" × (")) && !t->text.startsWith(u'N')) numerator = t;
    ASSERT_NE(numerator, nullptr);
    const platform::DrawItem* denominator = nullptr;
    for (const platform::DrawItem* t : box.drawnTexts())
        if (t->colour == blue && t->p1.y() > numerator->p1.y() && figure(t->text) &&
            (!denominator || t->p1.y() < denominator->p1.y()))
            denominator = t;
    ASSERT_NE(denominator, nullptr);
    const std::optional<Fraction> top = valueOf(numerator->text), bottom = figure(denominator->text);
    ASSERT_TRUE(top && bottom) << numerator->text.toStdString() << " over " << denominator->text.toStdString();
    EXPECT_TRUE(writtenByTheRule(shown, *top / *bottom)) << numerator->text.toStdString() << " over " << denominator->text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Entries, BalanceResults, ::testing::ValuesIn(BalanceCases),
                         [](const ::testing::TestParamInfo<BalanceCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ the complex equation

struct ComplexCase {
    const char* name;
    const char* n[6];
};

const ComplexCase ComplexCases[] = {
    {"EndsInTenPlaces", {"0", "32", "32", "-3", "99", "0"}},    // 195 / 1024
    {"TwoThirds", {"3", "2", "5", "1", "10", "1"}},             // 8 / 12
    {"BelowOne", {"32", "0", "0", "0", "7", "0"}},              // 7 / 32
    {"NegativeWhole", {"1", "0", "0", "0", "-3", "0"}},
    {"ThreePlaces", {"8", "0", "0", "0", "1", "0"}},            // 0.125
    {"HalfACent", {"99", "99", "1", "0", "1", "-2"}},           // 1 / 200
    {"NegativeThirds", {"3", "0", "0", "0", "-2", "0"}},
    {"Sixths", {"6", "0", "0", "0", "5", "0"}},                 // 0.8333...
    {"Zero", {"5", "4", "3", "0", "0", "2"}},
    {"Limits", {"99", "99", "99", "-99", "99", "-99"}},         // 9900 / 10000
    {"LongestEnding", {"91", "99", "81", "99", "-98", "-82"}},  // -9899 / 8192
};

TEST(ComplexAnswerCases, AreWorkedFromTheirValues) {
    // The table's answers, worked here: 195/1024 and 8/12 as the examples read.
    const auto solution = [](const ComplexCase& c) {
        Fraction n[6];
        for (int i = 0; i < 6; ++i) n[i] = typed(c.n[i]);
        return (n[4] - n[1] * n[3]) / (n[0] + n[1] * n[2] - n[5]);
    };
    EXPECT_EQ(solution(ComplexCases[0]), Fraction::of(195, 1024));
    EXPECT_EQ(solution(ComplexCases[1]), Fraction::of(2, 3));
    EXPECT_EQ(solution(ComplexCases[10]), Fraction::of(-9899, 8192));
}

class ComplexAnswers : public AlgebraTest, public ::testing::WithParamInterface<ComplexCase> {};

TEST_P(ComplexAnswers, TheAnswerIsWrittenByTheRule) {
    const ComplexCase& c = GetParam();
    Algebra0& w = openSub(7);
    for (int i = 0; i < 6; ++i) enter(w, QString::fromLatin1(c.n[i]), i);
    const platform::PictureBox& box = *w.Picture1;
    // N1 a + N2 (N3 a + N4) = N5 + N6 a: (N1 + N2 N3 - N6) a = N5 - N2 N4.
    Fraction n[6];
    for (int i = 0; i < 6; ++i) n[i] = typed(c.n[i]);
    const Fraction k = n[0] + n[1] * n[2] - n[5], r = n[4] - n[1] * n[3];
    ASSERT_FALSE(k.isZero());
    const platform::OleColor olive = platform::qbColor(6);
    const QString answer = joined(textsBetween(box, 235, 235, [&](const platform::DrawItem& t) { return t.colour == olive && t.p1.x() > 300; }));
    EXPECT_TRUE(writtenByTheRule(answer, r / k)) << answer.toStdString();
    // The row above divides the figures shown: the right side's numerator
    // over its denominator is the answer's value.
    const std::vector<const platform::DrawItem*> right =
        textsBetween(box, 180, 220, [&](const platform::DrawItem& t) { return t.colour == olive && t.p1.x() >= 289 && figure(t.text); });
    ASSERT_EQ(right.size(), 2u);
    const std::optional<Fraction> top = figure(right[0]->text), bottom = figure(right[1]->text);
    ASSERT_TRUE(top && bottom && !bottom->isZero()) << right[0]->text.toStdString() << " over " << right[1]->text.toStdString();
    EXPECT_TRUE(writtenByTheRule(answer, *top / *bottom)) << answer.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Entries, ComplexAnswers, ::testing::ValuesIn(ComplexCases),
                         [](const ::testing::TestParamInfo<ComplexCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ the fourth root

// a, and its fourth root where that ends: the table's a is that root to the
// fourth, which the test checks before it types it.
struct RootCase {
    const char* name;
    const char* a;
    const char* root;  // nullptr: the root never ends
};

const RootCase RootCases[] = {
    {"EndsInThreePlaces", "1.601806640625", "1.125"},
    {"EndsBelowATenth", "0.000244140625", "0.125"},
    {"EndsOnAHalf", "1.020150500625", "1.005"},
    {"Whole", "81", "3"},
    {"WholeOfTheLargest", "915.0625", "5.5"},
    {"Zero", "0", "0"},
    {"NeverEnds", "2", nullptr},
    {"NeverEndsJustOverOne", "1.0000001", nullptr},
    {"NeverEndsBelowATenth", "0.00002", nullptr},
    {"Largest", "999", nullptr},
    {"Smallest", "0.0000000000001", nullptr},
    {"NegativeHasNoRealRoot", "-16", nullptr},
};

class FourthRoots : public AlgebraTest, public ::testing::WithParamInterface<RootCase> {};

TEST_P(FourthRoots, ARootThatEndsIsWrittenWholeAndARoundedOneAfterTheSignOfRounding) {
    const RootCase& c = GetParam();
    const Fraction a = typed(c.a);
    Algebra0& w = openSub(2);
    while (w.ExampleIndex < 8) w.Trigger(0).click();
    RunToolbarCommand(ToolCalculations);
    enter(w, QString::fromLatin1(c.a), 0);
    // Rule 9's worked text: its light red text on the rule's row.
    const QString worked = joined(textsBetween(*w.Picture1, 190, 201, [](const platform::DrawItem& t) { return t.colour == platform::qbColor(12); }));
    // A negative a has none, and the line says so.
    if (a.negative()) {
        EXPECT_EQ(worked, QStringLiteral(": a negative a has no real fourth root"));
        return;
    }
    // "=" before a root that ends, "≈" before a rounded one.
    const QString sign = c.root ? QStringLiteral("= ") : QStringLiteral("\u2248 ");
    ASSERT_TRUE(worked.startsWith(sign)) << worked.toStdString();
    const QString shown = worked.mid(2);
    const std::optional<Fraction> root = figure(shown);
    ASSERT_TRUE(root.has_value()) << shown.toStdString();
    const auto fourth = [](const Fraction& x) { return x * x * x * x; };
    if (c.root) {
        const Fraction exact = typed(c.root);
        ASSERT_EQ(fourth(exact), a) << "the table's a is its root to the fourth";
        EXPECT_TRUE(writtenByTheRule(shown, exact)) << shown.toStdString();
        return;
    }
    // A root that never ends: rounded halves away from zero to two places;
    // below 0.1 three, or as many more as show two significant figures;
    // its places kept. The rounded figure r is right when
    // a lies between (r - half a unit)^4 and (r + half a unit)^4.
    EXPECT_NE(fourth(*root), a) << shown.toStdString();
    const qsizetype point = shown.indexOf(u'.');
    const int places = point < 0 ? 0 : static_cast<int>(shown.size() - point - 1);
    const Fraction half = Fraction::decimal("5", -places - 1);
    EXPECT_TRUE(fourth(*root - half) <= a && a < fourth(*root + half)) << shown.toStdString();
    // Below 0.1, as many places as show two significant figures: three, or
    // more where three show fewer.
    const bool belowATenth = fourth(Fraction::decimal(".095")) > a;
    const int significant = significantFigures(shown);
    if (belowATenth) {
        EXPECT_GE(significant, 2) << shown.toStdString() << " shows fewer than two significant figures";
        EXPECT_TRUE(places == 3 || significant == 2) << shown.toStdString() << " has more places than two figures take";
    } else {
        EXPECT_EQ(places, 2) << shown.toStdString();
    }
    EXPECT_TRUE(shown.startsWith(QStringLiteral("0.")) || !shown.startsWith(u'.')) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Entries, FourthRoots, ::testing::ValuesIn(RootCases),
                         [](const ::testing::TestParamInfo<RootCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ the rectangle's height

struct Rectangle {
    const char* name;
    const char* width;
    const char* height;
};

const Rectangle Rectangles[] = {
    {"KilometreByAThousandthCm", "100000", "0.001"},
    {"KilometreBySmallest", "100000", "0.0000000000001"},
    {"WideAndLow", "1000", "10"},
    {"JustLowEnough", "200", "14"},
    {"NearlyHighEnough", "170", "26"},
    {"HighEnough", "150", "30"},
    {"Defaults", "100", "75"},
    {"Square", "50", "50"},
};

// The ink a filled arrowhead covers, pixels: its apex and arc.
QPolygonF arrowhead(const platform::PictureBox& box, const platform::DrawItem& d) {
    const QPointF apex = linesclear::inPixels(box, d.p1);
    const double r = d.radius / box.unitsPerPixelX();
    double from = std::fabs(d.startAngle), to = std::fabs(d.endAngle);
    if (to <= from) to += 2 * M_PI;
    QPolygonF shape{apex};
    for (int k = 0; k <= 8; ++k) {
        const double t = from + (to - from) * k / 8;
        shape << QPointF(apex.x() + r * std::cos(t), apex.y() - r * std::sin(t));
    }
    return shape;
}

class HeightLabel : public AlgebraTest, public ::testing::WithParamInterface<Rectangle> {};

TEST_P(HeightLabel, StandsClearOfItsArrowsAtEveryScaleUpStep) {
    const Rectangle& c = GetParam();
    shelltest::startedMainWindow(m_main);
    const QString label = QStringLiteral("b = ");
    const QStringList findings = crowdedpages::findingsAtEveryZoomStep(
        [&] { return &openSub(0); }, {"AsTyped", ".."},
        [&](TopicWindow& page, const QString& where, QStringList& found) {
            auto& w = static_cast<Algebra0&>(page);
            enter(w, QString::fromLatin1(c.width), 0);
            enter(w, QString::fromLatin1(c.height), 1);
            const platform::PictureBox& box = *w.Picture1;
            const std::vector<linesclear::InkBox> ink = linesclear::inkOfTexts(box);
            const auto text = std::find_if(ink.begin(), ink.end(), [&](const linesclear::InkBox& t) { return t.text.startsWith(label); });
            if (text == ink.end()) {
                found << where + QStringLiteral(": no height label");
                return;
            }
            const QRectF clear = text->ink.adjusted(-linesclear::Gap, -linesclear::Gap, linesclear::Gap, linesclear::Gap);
            int arrowheads = 0;
            for (const platform::DrawItem& d : box.drawn()) {
                if (d.kind != platform::DrawItem::Kind::Pie || d.colour != platform::qbColor(2)) continue;
                ++arrowheads;
                if (arrowhead(box, d).intersects(QPolygonF(clear)))
                    found << QStringLiteral("%1: an arrowhead at %2 touches \"%3\"").arg(where, linesclear::pointText(linesclear::inPixels(box, d.p1)), text->text);
            }
            if (arrowheads != 4) found << QStringLiteral("%1: %2 arrowheads, not 4").arg(where).arg(arrowheads);
            // Nor does either of its lines run through it.
            found << linesclear::linesOnTexts(box, where, [&](const linesclear::InkBox& t) { return t.text.startsWith(label); });
        });
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Entries, HeightLabel, ::testing::ValuesIn(Rectangles),
                         [](const ::testing::TestParamInfo<Rectangle>& info) { return std::string(info.param.name); });

}  // namespace algebra0_results_test
