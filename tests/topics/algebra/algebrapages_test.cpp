// The worked-example pages of the algebra window, as a student opens them
// from "More Topics" > "Algebra" and changes their numbers on the keypad.
// Every answer is also checked against the equation it solves.
#include "tests/topics/algebra/algebrafixture.h"
#include "tests/topics/algebra/shownlines.h"

#include "platform/classic.h"
#include "shell/toolbarcommand.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdlib>
#include <numeric>

using namespace tavimo;
using algebratest::AlgebraTest;

namespace algebrapages_test {

QString x() { return QStringLiteral(" ") + QChar(0x00D7) + QStringLiteral(" "); }

// A whole number as the pages write one: a negative value in brackets.
QString whole(int n) { return n < 0 ? QStringLiteral("(-%1)").arg(-n) : QString::number(n); }

// ------------------------------------------------------------ fixed numbers

struct PageCase {
    const char* name;
    int sub;
    std::vector<std::pair<int, const char*>> entries;  // value button, typed text
    std::vector<QString> drawn;                         // texts the page must show
    std::vector<QString> absent;                        // texts it must not show
};

std::vector<PageCase> pageCases() {
    const QString X = x();
    return {
        {"RectangleDefaults", 0, {}, {"a = 1m", "b = 75cm", "c = 3.50m", QStringLiteral("d = 7500cm") + QChar(0x00B2),
                                      "100 + 75 + 100 + 75", "2" + X + "100 + 2" + X + "75", "100" + X + "75"}, {}},
        {"RectangleInMetres", 0, {{0, "250"}, {1, "50"}}, {"a = 2.50m", "b = 50cm", "c = 6m", QStringLiteral("d = 1.25m") + QChar(0x00B2)}, {}},
        {"RectangleOfNoSize", 0, {{0, "0"}, {1, "0"}},
         {"No rectangle to draw: width and height add up to 0.", "c = 0cm", QStringLiteral("d = 0cm") + QChar(0x00B2)}, {"a = 0cm"}},
        {"BalanceDefaults", 1, {}, {"Result \u2248 11.67", "11.67"}, {"No result", "Result = 11.66667", "Result = 11.67"}},
        {"BalanceCancelling", 1, {{0, "6"}}, {"10 + 4 = 14", "N1 and N4 cancel above and below the line.", "Brackets no longer necessary.",
                                              "Result \u2248 11.67"}, {}},
        {"BalanceSmallResult", 1, {{1, "0.1"}, {2, "0"}, {3, "2"}}, {"Result = 0.25"}, {}},
        {"BalanceZeroDenominator", 1, {{3, "0"}}, {"No result: N4 is 0 (division by 0).", "Result \u2248 11.67"}, {}},
        {"AddSubtractDefaults", 4, {}, {"5 =", "10 + a", "(-5) =", "15", "Subtract 10 from each side.", "Add 5 to each side."}, {}},
        {"AddSubtractNegative", 4, {{0, "-3"}}, {"(-3) =", "10 + a", "(-13) =", "7"}, {}},
        {"MultiplyDivideDefaults", 5, {}, {"= 15", "= 60", "Divide each side by 2", "Cancel 2 L.H.S and multiply R.H.S. by 2"}, {}},
        {"MultiplyDivideThirds", 5, {{0, "3"}, {1, "10"}}, {"\u2248 3.33", "= 30"}, {"= 3.33"}},
        {"MultiplyDivideByZero", 5, {{0, "0"}}, {": no value of a (0" + QString(QChar(0x00D7)) + "a is never 30)", ": cannot be solved (division by 0)"},
         {"= 0", "Answer."}},
        {"ComplexDefaults", 7, {}, {"16" + X + "a + 12" + X + "a + 12 =", "28" + X + "a + 12 =", "11 + 3" + X + "a", "25" + X + "a =",
                                    "Subtract 12 from each side.", "Divide each side by 25 and cancel L.H.S.", "a =", "0.44"}, {".44"}},
        {"ComplexOtherN6", 7, {{5, "5"}}, {"28" + X + "a - 5" + X + "a =", "11 + 5" + X + "a - 5" + X + "a", "23" + X + "a =", "0.48"}, {".4782609"}},
        {"ComplexNoCoefficient", 7, {{5, "28"}},
         {"0" + X + "a =", "No value: 0" + X + "a is 0 for every a, never 11.",
          "for TRUE or FALSE as no value for [a] will satisfy both sides."},
         {"Best answer that will satisfy [a].", "for TRUE or FALSE as only one value for [a] will satisfy both sides."}},
    };
}

class AlgebraPage : public AlgebraTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(AlgebraPage, DrawsTheWorkedExample) {
    const PageCase& c = GetParam();
    Algebra0& w = openSub(c.sub);
    for (const auto& [index, text] : c.entries) enter(w, QString::fromLatin1(text), index);
    for (const QString& t : c.drawn) EXPECT_TRUE(drew(*w.Picture1, t)) << t.toStdString();
    for (const QString& t : c.absent) EXPECT_FALSE(drew(*w.Picture1, t)) << t.toStdString();
    for (const platform::MsgBoxCall& m : platform::msgBoxLog()) ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, AlgebraPage, ::testing::ValuesIn(pageCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The rectangle page names its width a and its height b: every formula for
// the perimeter c and the area d is written in those letters, and the three
// forms of the perimeter are the ones the page works.
TEST_F(AlgebraTest, TheRectangleFormulasUseThePagesOwnLetters) {
    Algebra0& w = openSub(0);
    const QString X = x();
    for (const char* form : {"c = a + b + a + b", "c = 2a + 2b", "c = 2(a + b)", "d = ab"})
        EXPECT_TRUE(drew(*w.Picture1, QString::fromLatin1(form))) << form;
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("d = a") + X + QStringLiteral("b")));
    // A figure's unit ("3.50m", "7500cm²") is no variable.
    static const QRegularExpression unit(QStringLiteral("[0-9](mm|cm|m|km)\u00B2?$"));
    int formulas = 0;
    for (const QString& t : texts(*w.Picture1)) {
        if (!t.startsWith(QStringLiteral("c =")) && !t.startsWith(QStringLiteral("d ="))) continue;
        ++formulas;
        QString letters = t;
        letters.remove(unit);
        for (const QChar ch : letters) {
            if (ch.isLetter()) {
                EXPECT_TRUE(QStringLiteral("abcd").contains(ch)) << t.toStdString();
            }
        }
    }
    EXPECT_GE(formulas, 7);
}

// ------------------------------------------------------------ answers checked

// The answer lines of the one-step equations solve their equations.
TEST_F(AlgebraTest, TheOneStepAnswersSolveTheirEquations) {
    // N1, N2 and the four answers worked by hand: N1 - N2, N2 + N1, N2 / N1
    // (to two places where it never ends) and N2 × N1, each exact where it ends.
    struct OneStep {
        const char* n1;
        const char* n2;
        const char* answers[4];
    } cases[] = {
        {"5", "10", {"(-5)", "15", "2", "50"}},
        {"-3", "10", {"(-13)", "7", "\u2248 (-3.33)", "(-30)"}},
        {"2.5", "-7", {"9.50", "(-4.50)", "(-2.80)", "(-17.50)"}},
        {"0.25", "0.75", {"(-0.50)", "1", "3", "0.1875"}},
    };
    for (const OneStep& c : cases) {
        SCOPED_TRACE(c.n1);
        Algebra0& add = openSub(4);
        enter(add, QString::fromLatin1(c.n1), 0);
        enter(add, QString::fromLatin1(c.n2), 1);
        // N1 = N2 + a and a - N1 = N2.
        EXPECT_TRUE(textAt(*add.Picture1, QString::fromLatin1(c.answers[0]), 125)) << c.answers[0];
        EXPECT_TRUE(textAt(*add.Picture1, QString::fromLatin1(c.answers[1]), 275)) << c.answers[1];
        Algebra0& mul = openSub(5);
        enter(mul, QString::fromLatin1(c.n1), 0);
        enter(mul, QString::fromLatin1(c.n2), 1);
        // N1 a = N2 and a / N1 = N2: "=" before an answer that is the
        // value itself, "≈" (written in the table) before a rounded one.
        const auto signed_ = [](const char* answer) {
            const QString a = QString::fromUtf8(answer);
            return a.startsWith(QChar(0x2248)) ? a : QStringLiteral("= ") + a;
        };
        EXPECT_TRUE(textAt(*mul.Picture1, signed_(c.answers[2]), 90)) << c.answers[2];
        EXPECT_TRUE(textAt(*mul.Picture1, signed_(c.answers[3]), 250)) << c.answers[3];
    }
}

TEST_F(AlgebraTest, TheComplexAnswerSatisfiesBothSides) {
    Algebra0& w = openSub(7);
    const char* entries[] = {"7", "-2", "5", "9", "-40", "4"};
    for (int i = 0; i < 6; ++i) enter(w, QString::fromLatin1(entries[i]), i);
    const auto& N = w.ValueN;
    const QString shown = [&] {
        for (const platform::DrawItem* t : w.Picture1->drawnTexts())
            if (std::abs(t->p1.y() - std::round(235 * 1.28)) < 1.5 && t->p1.x() > 300) return t->text;
        return QString();
    }();
    ASSERT_FALSE(shown.isEmpty());
    // a = 22 / 7 never ends: shown to two places, both sides differ by no
    // more than the coefficient of a (-7) times half a hundredth.
    const double a = platform::Val(QString(shown).remove(u'(').remove(u')'));
    const double left = N[0] * a + N[1] * (N[2] * a + N[3]);
    const double right = N[4] + N[5] * a;
    EXPECT_NEAR(left, right, 7 * 0.005) << shown.toStdString();
}

// How many values of a solve k·a = r: the test tries a spread of values of
// a; with k = 0 either all of them do (r = 0) or none does.
enum class Solutions { One, Every, None };
Solutions solutionsOf(double k, double r) {
    if (k != 0) return Solutions::One;
    int solving = 0;
    const double tries[] = {-7.5, -1, 0, 0.25, 3, 1000};
    for (double a : tries) solving += k * a == r;
    return solving == 6 ? Solutions::Every : solving == 0 ? Solutions::None : Solutions::One;
}

struct ZeroCase {
    const char* name;
    int sub;
    std::vector<const char*> values;  // N1, N2, ... as typed
    const char* answer = "";          // N2 / N1 worked by hand, where N1·a = N2 has one answer
};

class ZeroMultiplier : public AlgebraTest, public ::testing::WithParamInterface<ZeroCase> {};

TEST_P(ZeroMultiplier, EveryValueNoValueOrOneValueOfA) {
    const ZeroCase& c = GetParam();
    Algebra0& w = openSub(c.sub);
    std::vector<double> n;
    for (std::size_t i = 0; i < c.values.size(); ++i) {
        enter(w, QString::fromLatin1(c.values[i]), static_cast<int>(i));
        n.push_back(std::atof(c.values[i]));
    }
    const QString X = x();
    if (c.sub == 5) {
        // N1·a = N2.
        const Solutions s = solutionsOf(n[0], n[1]);
        EXPECT_EQ(drewContaining(*w.Picture1, QStringLiteral(": any value of a")), s == Solutions::Every);
        EXPECT_EQ(drewContaining(*w.Picture1, QStringLiteral(": no value of a")), s == Solutions::None);
        if (s == Solutions::One) {
            EXPECT_TRUE(textAt(*w.Picture1, QStringLiteral("= ") + QString::fromLatin1(c.answer), 90)) << c.answer;
        }
        EXPECT_FALSE(drewContaining(*w.Picture1, QStringLiteral("Divide each side by 0")));
        return;
    }
    // N1·a + N2·(N3·a + N4) = N5 + N6·a, that is (N1 + N2·N3 - N6)·a = N5 - N2·N4.
    const double k = n[0] + n[1] * n[2] - n[5], r = n[4] - n[1] * n[3];
    const Solutions s = solutionsOf(k, r);
    const char* howMany = s == Solutions::Every ? "every value" : s == Solutions::None ? "no value" : "only one value";
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("for TRUE or FALSE as ") + QString::fromLatin1(howMany) +
                                      QStringLiteral(" for [a] will satisfy both sides.")));
    EXPECT_EQ(drew(*w.Picture1, QStringLiteral("any value")), s == Solutions::Every);
    EXPECT_EQ(drewContaining(*w.Picture1, QStringLiteral("No value: 0") + X + QStringLiteral("a is 0 for every a")), s == Solutions::None);
    EXPECT_EQ(drew(*w.Picture1, QStringLiteral("Best answer that will satisfy [a].")), s == Solutions::One);
    EXPECT_FALSE(drewContaining(*w.Picture1, QStringLiteral("division by 0")));
    // Where (N1 + N2·N3 - N6) is 0 the working stops at the reason: nothing
    // is divided by 0, and the row of the division holds the reason alone.
    std::vector<QString> divisionRow;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts())
        if (t->p1.y() > 185 * 1.28 && t->p1.y() < 225 * 1.28) divisionRow.push_back(t->text);
    if (s == Solutions::One) EXPECT_GE(divisionRow.size(), 4u);
    else EXPECT_EQ(divisionRow, std::vector<QString>{QStringLiteral("Each side cannot be divided by 0.")});
}

const ZeroCase ZeroCases[] = {
    {"ZeroTimesAIsZero", 5, {"0", "0"}},
    {"ZeroTimesAIsSeven", 5, {"0", "7"}},
    {"ZeroTimesAIsNegative", 5, {"0", "-2.5"}},
    {"TwoTimesAIsZero", 5, {"2", "0"}, "0"},
    {"ComplexEveryA", 7, {"16", "4", "3", "3", "12", "28"}},
    {"ComplexNoA", 7, {"16", "4", "3", "3", "23", "28"}},
    {"ComplexNegativeCoefficientsCancel", 7, {"-2", "-1", "-3", "5", "-5", "1"}},
    {"ComplexOneA", 7, {"16", "4", "3", "3", "12", "27"}},
    {"ComplexNoAWithEightOverZero", 7, {"3", "2", "5", "1", "10", "13"}},
    {"ComplexEveryAFromOnes", 7, {"1", "1", "1", "1", "1", "2"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ZeroMultiplier, ::testing::ValuesIn(ZeroCases),
                         [](const auto& info) { return std::string(info.param.name); });

// N1·a = N2 and a / N1 = N2. Where a step would divide or multiply each side
// by N1 = 0, the working stops at the sentence that says why, and the answer
// line says what that leaves; with any other N1 every step is drawn.
struct OneStepCase {
    const char* name;
    const char* n1;
    const char* n2;
    const char* n1Shown;  // N1 as the page writes it
    // N2 / N1 and N2 × N1 worked by hand, where N1 is not 0.
    const char* quotient = "";
    const char* product = "";
};

class OneStepEquations : public AlgebraTest, public ::testing::WithParamInterface<OneStepCase> {
protected:
    // The texts whose top stands between two heights of the page (before its
    // vertical scale of 1.28).
    static std::vector<QString> textsBetween(const platform::PictureBox& box, double top, double bottom) {
        std::vector<QString> found;
        for (const platform::DrawItem* t : box.drawnTexts())
            if (t->p1.y() > top * 1.28 && t->p1.y() < bottom * 1.28) found.push_back(t->text);
        return found;
    }
};

TEST_P(OneStepEquations, TheWorkingStopsWhereItWouldDivideOrMultiplyByZero) {
    const OneStepCase& c = GetParam();
    Algebra0& w = openSub(5);
    enter(w, QString::fromLatin1(c.n1), 0);
    enter(w, QString::fromLatin1(c.n2), 1);
    const double n1 = std::atof(c.n1), n2 = std::atof(c.n2);
    const QString N1 = QString::fromLatin1(c.n1Shown);
    // The rows of the steps between each equation and its answer.
    const std::vector<QString> multiplicationSteps = textsBetween(*w.Picture1, 45, 75);
    const std::vector<QString> divisionSteps = textsBetween(*w.Picture1, 210, 240);
    const QString cannotDivide = QStringLiteral("0") + times() + QStringLiteral("a is 0 for every a: each side cannot be divided by 0.");
    const QString cannotMultiply = QStringLiteral("a ") + QChar(0x00F7) + QStringLiteral(" 0 has no value: dividing by 0 is not defined.");
    if (n1 == 0) {
        EXPECT_TRUE(drew(*w.Picture1, cannotDivide));
        EXPECT_TRUE(drew(*w.Picture1, cannotMultiply));
        EXPECT_TRUE(multiplicationSteps.empty()) << multiplicationSteps.front().toStdString();
        EXPECT_TRUE(divisionSteps.empty()) << divisionSteps.front().toStdString();
        for (const QString& t : texts(*w.Picture1)) {
            EXPECT_FALSE(t.contains(QStringLiteral("each side by 0"))) << t.toStdString();
            EXPECT_FALSE(t.startsWith(QStringLiteral("Cancel 0"))) << t.toStdString();
            EXPECT_FALSE(t.contains(times() + QStringLiteral(" 0"))) << t.toStdString();
        }
        // 0a = N2 holds for every a when N2 is 0 and for none otherwise;
        // a / 0 has no value at all.
        EXPECT_TRUE(drewContaining(*w.Picture1, n2 == 0 ? QStringLiteral(": any value of a") : QStringLiteral(": no value of a")));
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral(": cannot be solved (division by 0)")));
        EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("Answer.")));
        return;
    }
    EXPECT_FALSE(drew(*w.Picture1, cannotDivide));
    EXPECT_FALSE(drew(*w.Picture1, cannotMultiply));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Divide each side by ") + N1));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Multiply each side by ") + N1));
    EXPECT_FALSE(multiplicationSteps.empty());
    EXPECT_FALSE(divisionSteps.empty());
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Cancel ") + N1 + QStringLiteral(" L.H.S and divide R.H.S. by ") + N1));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Cancel ") + N1 + QStringLiteral(" L.H.S and multiply R.H.S. by ") + N1));
    // The answers solve N1·a = N2 and a / N1 = N2.
    EXPECT_TRUE(textAt(*w.Picture1, QStringLiteral("= ") + QString::fromLatin1(c.quotient), 90)) << c.quotient;
    EXPECT_TRUE(textAt(*w.Picture1, QStringLiteral("= ") + QString::fromLatin1(c.product), 250)) << c.product;
}

const OneStepCase OneStepCases[] = {
    {"ZeroTimesAIsThirty", "0", "30", "0"},
    {"ZeroTimesAIsZero", "0", "0", "0"},
    {"ZeroTimesAIsNegative", "0", "-2.5", "0"},
    {"TwoTimesAIsThirty", "2", "30", "2", "15", "60"},
    // 10 / -4 = -2.5, written to its two places.
    {"MinusFourTimesAIsTen", "-4", "10", "(-4)", "(-2.50)", "(-40)"},
    {"TwoTimesAIsZero", "2", "0", "2", "0", "0"},
};

INSTANTIATE_TEST_SUITE_P(Cases, OneStepEquations, ::testing::ValuesIn(OneStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlgebraTest, TheBalanceTiltsTowardsTheLargerResult) {
    struct Tilt {
        const char* n1;
        int leftDown;  // 1 left end below the pivot, -1 above, 0 level
    } cases[] = {{"5", 0}, {"6", 1}, {"4", -1}};
    for (const Tilt& t : cases) {
        SCOPED_TRACE(t.n1);
        Algebra0& w = openSub(1);
        enter(w, QString::fromLatin1(t.n1), 0);
        // The two arms: width-6 lines from the pivot.
        std::vector<const platform::DrawItem*> arms;
        for (const platform::DrawItem* item : testing_support::itemsOf(*w.Picture1, platform::DrawItem::Kind::Line))
            if (item->width == 6) arms.push_back(item);
        ASSERT_EQ(arms.size(), 2u);
        const double pivotY = 47 * 1.28;
        const platform::DrawItem* left = arms[0]->p2.x() < arms[1]->p2.x() ? arms[0] : arms[1];
        const platform::DrawItem* right = left == arms[0] ? arms[1] : arms[0];
        const double dl = left->p2.y() - pivotY;
        const double dr = right->p2.y() - pivotY;
        if (t.leftDown == 0) {
            EXPECT_NEAR(dl, 0, 0.6);
            EXPECT_NEAR(dr, 0, 0.6);
        } else {
            // 150 sin 5 degrees: 13 units, true on screen (not stretched by the y scale).
            EXPECT_NEAR(dl, t.leftDown * 13.07, 0.5);
            EXPECT_NEAR(dr, -t.leftDown * 13.07, 0.5);
        }
    }
}

// ------------------------------------------------------------ random pages

class RandomPages : public AlgebraTest {};

TEST_F(RandomPages, TheOrderOfOperationsWorksTheExampleStepByStep) {
    Algebra0& w = openSeeded(3, 23659);  // n, a, b, c, d, e = 3, 4, 5, 2, 3, 2
    ASSERT_EQ(w.VariableN, 3);
    ASSERT_EQ(w.ExponentE, 2);
    const QString X = x();
    const std::pair<QString, int> lines[] = {
        {"3", 35},
        {"(4 + 5)", 35},
        {"3" + X + "9 / 2" + X + "4 + (", 60},   // S 9
        {"3^2", 60},
        {"(9 + 6)", 85},                         // P 9
        {"/ 2" + X + "4 + 15 - 7", 110},          // Q 15
        {"27 / 2", 135},                         // M 27
        {"13.50" + X + "4", 160},                // D 13.50
        {"54 + 15", 185},                        // T 54
        {"69 - 7", 210},                         // U 69
        {"62", 235},                             // the answer
        {"Answer.", 240},
    };
    for (const auto& [text, y] : lines) EXPECT_NE(textAt(*w.Picture1, text, y), nullptr) << text.toStdString();
    // The worked parts are light red, the rest black.
    EXPECT_EQ(FOUND(textAt(*w.Picture1, "27 / 2", 135)).colour, platform::qbColor(12));
    EXPECT_EQ(FOUND(textAt(*w.Picture1, "62", 235)).colour, platform::qbColor(0));
    // 3 (4 + 5) / 2 x 4 + (3^2 + 6) - 7 = 62.
    EXPECT_EQ(3.0 * (4 + 5) / 2 * 4 + (std::pow(3.0, 2) + 6) - 7, 62.0);
}

// The answer is the expression's value, for each kind of quotient the
// division gives: one that ends, one whose fraction a later product makes
// whole, and one that never ends, carried to the answer as its fraction in
// lowest terms. New Values is pressed until the example is of the kind.
struct OrderCase {
    const char* name;
    bool quotientEnds;
    bool answerWhole;
};

class OrderOfOperations : public AlgebraTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderOfOperations, TheAnswerIsTheExpressionsValue) {
    const OrderCase& c = GetParam();
    Algebra0& w = openSeeded(3, 2027);
    const auto row = [&](int y) {
        QStringList parts;
        for (const platform::DrawItem* t : w.Picture1->drawnTexts())
            if (std::abs(t->p1.y() - std::round(y * 1.28)) < 1.5 && t->p1.x() < 420 && t->colour != platform::qbColor(9))
                parts << t->text;
        return parts.join(u' ').simplified();
    };
    const auto endsAsDecimal = [](long long denominator) {
        for (const long long p : {2LL, 5LL})
            while (denominator % p == 0) denominator /= p;
        return denominator == 1;
    };
    for (int press = 0; press < 500; ++press, w.Trigger(0).click()) {
        const long long a = std::llround(w.VariableA), b = std::llround(w.VariableB), c3 = std::llround(w.VariableC),
                        d = std::llround(w.VariableD), n = w.VariableN;
        long long power = 1;
        for (int i = 0; i < w.ExponentE; ++i) power *= d;
        // n (a + b) / c × a + (d^e + 6) - 7 = (n (a + b) a + c (d^e - 1)) / c
        const long long g = std::gcd(n * (a + b), c3), top = n * (a + b) * a + c3 * (power - 1);
        const long long h = std::gcd(top, c3);
        const bool quotientEnds = endsAsDecimal(c3 / g), whole = h == c3;
        if (quotientEnds != c.quotientEnds || whole != c.answerWhole) continue;
        SCOPED_TRACE(row(35).toStdString());
        EXPECT_EQ(row(35), QStringLiteral("%1 (%2 + %3) / %4 × %2 + (%5^%6 + 6) - 7").arg(n).arg(a).arg(b).arg(c3).arg(d).arg(w.ExponentE));
        const QString answer = row(235);
        if (whole) {
            EXPECT_EQ(answer, QString::number(top / c3));
        } else if (endsAsDecimal(c3 / h)) {
            EXPECT_EQ(shownlines::figure(answer), exactfigures::Fraction::of(top, c3)) << answer.toStdString();
        } else {
            EXPECT_EQ(answer, QStringLiteral("%1/%2").arg(top / h).arg(c3 / h));
        }
        if (!quotientEnds) {
            // The quotient goes on as its fraction in lowest terms.
            EXPECT_TRUE(row(160).startsWith(QStringLiteral("%1/%2 × ").arg(n * (a + b) / g).arg(c3 / g))) << row(160).toStdString();
        }
        return;
    }
    FAIL() << "no example of the kind in 500 presses";
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, OrderOfOperations,
    ::testing::Values(OrderCase{"QuotientEnds", true, true}, OrderCase{"QuotientEndsInAHalfAnswerNot", true, false},
                      OrderCase{"FractionMadeWholeByTheProduct", false, true}, OrderCase{"FractionToTheAnswer", false, false}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST_F(RandomPages, TheLikeTermsSimplifyToTheSameExpression) {
    Algebra0& w = openSeeded(6, 159);  // r = 7 2 2 2 2 2 4
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("7a + 2a - a")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("8a")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("2a + 2b + 2 - 2a + b - 4")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("(2a  - 2a) + (2b + 1b) + (2 - 4)")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("3b + (-2)")));
    for (int press = 0; press < 5; ++press) {
        w.Trigger(0).click();
        const auto& r = w.LikeTerms;
        for (std::int16_t v : r) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 8);
        }
        // r0 a + r1 a - a and r2 a + r3 b + r4 - r5 a + b - r6, collected.
        EXPECT_TRUE(drew(*w.Picture1, whole(r[0] + r[1] - 1) + QStringLiteral("a")));
        QStringList terms;
        if (r[2] != r[5]) terms << whole(r[2] - r[5]) + QStringLiteral("a");
        terms << whole(r[3] + 1) + QStringLiteral("b");
        if (r[4] != r[6]) terms << whole(r[4] - r[6]);
        EXPECT_TRUE(drew(*w.Picture1, terms.join(QStringLiteral(" + "))));
    }
}

// The simplified expression of like terms keeps only the terms that are not
// 0, as the page's note says (0a = 0): "0a + 3b + 0" is "3b". Every seed
// from 1 to 100, each worked here from the expression the page groups.
TEST_F(RandomPages, TheSimplifiedLikeTermsDropTheirZeroTerms) {
    const QRegularExpression grouped(QStringLiteral("^(\\d+)a \\+ (\\d+)b \\+ (\\d+) - (\\d+)a \\+ b - (\\d+)$"));
    int zeroTerms = 0;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Algebra0& w = openSeeded(6, seed);
        const platform::PictureBox& box = *w.Picture1;
        QRegularExpressionMatch m;
        for (const QString& t : texts(box))
            if (const QRegularExpressionMatch found = grouped.match(t); found.hasMatch()) m = found;
        ASSERT_TRUE(m.hasMatch()) << "no expression of like terms";
        const int r3 = m.captured(1).toInt(), r4 = m.captured(2).toInt(), r5 = m.captured(3).toInt(), r6 = m.captured(4).toInt(),
                  r7 = m.captured(5).toInt();
        // r3 a + r4 b + r5 - r6 a + b - r7 = (r3 - r6) a + (r4 + 1) b + (r5 - r7)
        QStringList terms;
        if (r3 != r6) terms << whole(r3 - r6) + QStringLiteral("a");
        terms << whole(r4 + 1) + QStringLiteral("b");
        if (r5 != r7) terms << whole(r5 - r7);
        zeroTerms += (r3 == r6) + (r5 == r7);
        // The line from x 100 on the simplified row (y 245), its reason after it.
        std::vector<QString> row;
        for (const platform::DrawItem* t : box.drawnTexts())
            if (std::abs(t->p1.y() - std::round(245 * 1.28)) < 1.5 && std::abs(t->p1.x() - 100) < 0.5) row.push_back(t->text);
        ASSERT_EQ(row.size(), 1u);
        EXPECT_EQ(row.front(), terms.join(QStringLiteral(" + ")));
    }
    EXPECT_GT(zeroTerms, 0) << "no seed gave a zero term";
}

// The note under the like terms says how negative values are written, in
// every example.
TEST_F(RandomPages, TheLikeTermsNoteSpellsNegativeValues) {
    Algebra0& w = openSeeded(6, 159);
    for (int press = 0; press < 3; ++press) {
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Note a = 1 ") + QChar(0x00D7) +
                                          QStringLiteral(" a. : 0a = 0 : negative values are enclosed in brackets.")));
        for (const QString& t : texts(*w.Picture1)) EXPECT_FALSE(t.contains(QStringLiteral("valuea"))) << t.toStdString();
        w.Trigger(0).click();  // New Values
    }
}

// Resize, zoom, Print and Copy show the example the student is working on;
// choosing the sub-topic and "New Values" draw a new one.
TEST_F(RandomPages, TheExampleStaysUntilNewValues) {
    for (int sub : {3, 6}) {
        SCOPED_TRACE(sub);
        Algebra0& w = openSeeded(sub, 4242);
        const std::vector<QString> shown = texts(*w.Picture1);
        w.results();
        EXPECT_EQ(texts(*w.Picture1), shown);
        RunToolbarCommand(ToolScaleUp);
        EXPECT_EQ(texts(*w.Picture1), shown);
        RunToolbarCommand(ToolScaleDown);
        RunToolbarCommand(ToolCopy);
        EXPECT_EQ(texts(*w.Picture1), shown);
        RunToolbarCommand(ToolPrint);
        EXPECT_EQ(texts(*w.Picture1), shown);
        w.Trigger(0).click();
        EXPECT_NE(texts(*w.Picture1), shown);
    }
}

}  // namespace

namespace algebrapages_test {

// Every page at every zoom step, with Print and Copy, as the redraw sweep does
// for the contents positions.
TEST_F(AlgebraTest, EveryPageSurvivesEveryZoomStepAndPrint) {
    for (int sub = 0; sub < Algebra0::SubTopicCount; ++sub) {
        SCOPED_TRACE(sub);
        Algebra0& w = openSub(sub);
        const std::size_t drawn = texts(*w.Picture1).size();
        EXPECT_GT(drawn, 3u);
        for (int step = 0; step < 6; ++step) {
            RunToolbarCommand(ToolScaleUp);
            EXPECT_EQ(texts(*w.Picture1).size(), drawn);
        }
        RunToolbarCommand(ToolPrint);
        RunToolbarCommand(ToolCopy);
        for (int step = 0; step < 6; ++step) RunToolbarCommand(ToolScaleDown);
        EXPECT_EQ(texts(*w.Picture1).size(), drawn);
        EXPECT_EQ(w.Caption(), QStringLiteral("ALGEBRA 0:   ") + QString::fromLatin1(Algebra0::PageTitles[sub]));
    }
}

}  // namespace
