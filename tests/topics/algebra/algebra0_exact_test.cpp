// The algebra pages' figures checked against the test's own exact decimal
// arithmetic, with the values at the ends of what a box holds and with as
// many decimals as the keypad takes: a typed value comes back as typed, and
// a shown result is the true result itself wherever its digits can be
// written, and the true result rounded to its places where they cannot.
#include "tests/common/exactfigures.h"
#include "tests/topics/algebra/algebrafixture.h"
#include "tests/topics/algebra/exactdecimal.h"
#include "tests/topics/algebra/shownlines.h"

#include "shell/toolbarcommand.h"

using namespace tavimo;
using algebratest::AlgebraTest;

namespace algebra0_exact_test {

using namespace exactdecimal;

// The page's number text of n / d: two decimals (".00" dropped for a whole
// value), three below 0.1 or as many more as show two significant figures,
// seven significant digits in plain figures below
// 0.0005 (the tables keep those values to exact decimals), a 0 before the
// point, negative as "(-" number ")".
QString shown(Dec n, Dec d = {1, 0}) {
    const bool negative = (n.units < 0) != (d.units < 0) && n.units != 0;
    n.units = n.units < 0 ? -n.units : n.units;
    d.units = d.units < 0 ? -d.units : d.units;
    std::string text;
    if (const __int128 two = roundedUnits(n, d, 2); two >= 10) {
        text = digitsOf(two);
        if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
        text.insert(text.size() - 2, ".");
        const int scale = std::max(n.scale, d.scale);
        if (atScale(n, scale).units % atScale(d, scale).units == 0) text.resize(text.size() - 3);
    } else if (roundedUnits(n, d, 3) > 0) {
        // Three places, or as many more as show two significant figures.
        int places = 3;
        __int128 units = roundedUnits(n, d, places);
        while (units < 10) units = roundedUnits(n, d, ++places);
        text = digitsOf(units + tenTo(places));
        text = "0." + text.substr(1);
        // Its trailing zeros go where those places are the value itself.
        __int128 num = n.units, den = d.units;
        const int shift = places + d.scale - n.scale;
        EXPECT_TRUE(shift >= 0 ? timesTenTo(num, shift) : timesTenTo(den, -shift));
        if (num % den == 0)
            while (text.back() == '0') text.pop_back();
    } else if (n.units == 0) {
        text = "0";
    } else {
        EXPECT_EQ(d.units, 1) << "the tables keep tiny values to exact decimals";
        std::string digits = digitsOf(n.units);
        int exponent = static_cast<int>(digits.size()) - 1 - n.scale + d.scale;
        bool ends = true;
        if (digits.size() > 7) {  // seven significant digits, halves away from zero
            const __int128 drop = tenTo(static_cast<int>(digits.size()) - 7);
            __int128 kept = n.units / drop;
            ends = n.units % drop == 0;
            if (2 * (n.units % drop) >= drop) ++kept;
            if (kept == tenTo(7)) {
                ++exponent;
                kept /= 10;
            }
            digits = digitsOf(kept);
        }
        // The seven digits keep their zeros where the value goes on past them.
        if (ends)
            while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
        // Written out in plain figures, never in exponent form.
        text = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    const QString t = QString::fromStdString(text);
    return negative ? QStringLiteral("(-") + t + u')' : t;
}

// What the page writes for n / d: the figure above where it is the value
// itself and plain (no exponent, a 0 before the point); else every digit of
// the value where they end within 20 characters; else the rounded figure.
QString written(Dec n, Dec d = {1, 0}) {
    using shownlines::Fraction;
    const auto fraction = [](Dec v) {
        const std::string digits = digitsOf(v.units < 0 ? -v.units : v.units);
        const Fraction f = Fraction::decimal(digits, -v.scale);
        return v.units < 0 ? -f : f;
    };
    const Fraction exact = fraction(n) / fraction(d);
    const QString rounded = shown(n, d);
    const bool plain = !rounded.contains(u'E') && !rounded.startsWith(u'.') && !rounded.startsWith(QLatin1String("(-."));
    if (plain && shownlines::figure(rounded) == exact) return rounded;
    const std::optional<QString> digits = shownlines::digitsOf(exact);
    if (digits && QString(*digits).remove(u'(').remove(u')').size() <= 20) return *digits;
    return rounded;
}

// The sign before what the page writes for n / d: "=" before the value
// itself, "≈" before a rounded figure.
QString sign(Dec n, Dec d = {1, 0}) {
    using shownlines::Fraction;
    const auto fraction = [](Dec v) {
        const Fraction f = Fraction::decimal(digitsOf(v.units < 0 ? -v.units : v.units), -v.scale);
        return v.units < 0 ? -f : f;
    };
    return shownlines::figure(written(n, d)) == fraction(n) / fraction(d) ? QStringLiteral("=") : QStringLiteral("\u2248");
}

struct Pair {
    const char* name;
    const char* n1;
    const char* n2;
};

std::string pairName(const ::testing::TestParamInfo<Pair>& info) { return info.param.name; }

// ------------------------------------------------------------ sub-topic 5

const Pair MultiplyPairs[] = {
    {"MostNegativeSquared", "-99999", "-99999"},
    {"LargestTimesMostNegative", "99999", "-99999"},
    {"PointOneAndPointTwo", "0.1", "0.2"},
    {"Thirds", "3", "10"},
    {"TypedDecimalsBack", "0.01", "1234.56"},
    {"KeypadDecimalsAtTheEnds", "-99998.99999999", "99998.99999999"},
    {"SmallestCoefficient", "0.0000000000001", "99999"},
    {"HalfACentUp", "2", "0.01"},
    {"ZeroN2", "7", "0"},
};

class ExactMultiplyDivide : public AlgebraTest, public ::testing::WithParamInterface<Pair> {};

TEST_P(ExactMultiplyDivide, QuotientAndProductAreTheTrueOnesRounded) {
    const Pair& c = GetParam();
    Algebra0& w = openSub(5);
    enter(w, QString::fromLatin1(c.n1), 0);
    enter(w, QString::fromLatin1(c.n2), 1);
    const Dec n1 = dec(c.n1), n2 = dec(c.n2);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("N1 = ") + written(n1))) << written(n1).toStdString();
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("N2 = ") + written(n2))) << written(n2).toStdString();
    // N1 a = N2 and a / N1 = N2.
    EXPECT_TRUE(textAt(*w.Picture1, sign(n2, n1) + u' ' + written(n2, n1), 90)) << written(n2, n1).toStdString();
    EXPECT_TRUE(textAt(*w.Picture1, sign(n2 * n1) + u' ' + written(n2 * n1), 250)) << written(n2 * n1).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactMultiplyDivide, ::testing::ValuesIn(MultiplyPairs), pairName);

// ------------------------------------------------------------ sub-topic 4

const Pair AddPairs[] = {
    {"PointOneAndPointTwo", "0.1", "0.2"},
    {"LargestAndMostNegative", "9999", "-9999"},
    {"HalfCents", "0.005", "0.005"},
    {"TypedDecimalsBack", "1234.56", "0.0000000000001"},
    {"RoundsAcrossTheWhole", "9998.995", "0.0000000000001"},
    {"KeypadDecimalsAtTheEnds", "-9998.999999999", "9998.999999999"},
    {"ZeroAndTheSmallestNegative", "0", "-0.000000000001"},
};

class ExactAddSubtract : public AlgebraTest, public ::testing::WithParamInterface<Pair> {};

TEST_P(ExactAddSubtract, DifferenceAndSumAreTheTrueOnesRounded) {
    const Pair& c = GetParam();
    Algebra0& w = openSub(4);
    enter(w, QString::fromLatin1(c.n1), 0);
    enter(w, QString::fromLatin1(c.n2), 1);
    const Dec n1 = dec(c.n1), n2 = dec(c.n2);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("N1 = ") + written(n1))) << written(n1).toStdString();
    // N1 = N2 + a and a - N1 = N2.
    EXPECT_TRUE(textAt(*w.Picture1, written(n1 - n2), 125)) << written(n1 - n2).toStdString();
    EXPECT_TRUE(textAt(*w.Picture1, written(n2 + n1), 275)) << written(n2 + n1).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactAddSubtract, ::testing::ValuesIn(AddPairs), pairName);

// ------------------------------------------------------------ sub-topic 1

struct Balance {
    const char* name;
    const char* n[4];  // N1 .. N4; the second expression keeps its defaults
};

const Balance Balances[] = {
    {"MostNegativeSquared", {"-99999", "-99999", "0", "1"}},
    {"LargestProduct", {"99999", "99999", "99999", "1"}},
    {"PointOneAndPointTwo", {"1", "0.1", "0.2", "1"}},
    {"SmallestDenominator", {"1", "0.0000001", "0", "0.0000000000001"}},
    {"Sevenths", {"99999", "1", "0", "7"}},
    {"KeypadDecimals", {"-99998.99999999", "0.00000001", "0", "1"}},
};

class ExactBalance : public AlgebraTest, public ::testing::WithParamInterface<Balance> {};

TEST_P(ExactBalance, TheWeightShowsTheTrueResultRounded) {
    const Balance& c = GetParam();
    Algebra0& w = openSub(1);
    for (int i = 0; i < 4; ++i) enter(w, QString::fromLatin1(c.n[i]), i);
    const Dec e = (dec(c.n[1]) + dec(c.n[2])) * dec(c.n[0]);
    const QString result = written(e, dec(c.n[3]));
    // The left weight and the result line write the one figure: every
    // digit, or where those are too many, the result to its places.
    const std::vector<QString> labels = weightLabels(*w.Picture1);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_TRUE(showsRounded(labels[0], e, dec(c.n[3])));
    EXPECT_EQ(labels[0], result);
    // Where N1 and N4 cancel, the line is the sum N2 + N3.
    const QString equals = u' ' + sign(e, dec(c.n[3])) + u' ';
    const QString line = std::string(c.n[0]) == c.n[3]
                             ? written(dec(c.n[1])) + QStringLiteral(" + ") + written(dec(c.n[2])) + equals + result
                             : QStringLiteral("Result") + equals + result;
    EXPECT_TRUE(drew(*w.Picture1, line)) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactBalance, ::testing::ValuesIn(Balances),
                         [](const auto& info) { return std::string(info.param.name); });

// The expressions and the cancelled sum show each value as typed, every
// digit, and the sum of the figures shown is the sum written.
struct BalanceWorkingCase {
    const char* name;
    const char* n[8];
};

class BalanceWorking : public AlgebraTest, public ::testing::WithParamInterface<BalanceWorkingCase> {};

TEST_P(BalanceWorking, TheExpressionsAndSumHoldTheTypedValues) {
    using exactfigures::valueOf;
    const BalanceWorkingCase& c = GetParam();
    Algebra0& w = openSub(1);
    for (int i = 0; i < 8; ++i) enter(w, QString::fromLatin1(c.n[i]), i);
    const QString times = QStringLiteral(" ") + QChar(0x00D7) + QStringLiteral(" (");
    int expressions = 0, sums = 0;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts()) {
        if (t->text.contains(times) && !t->text.startsWith(u'N')) {
            // "N1 × (N2 + N3)" of expression 1 or "N5 × (N6 + N7)" of expression 2.
            const int first = t->text.startsWith(QString::fromLatin1(c.n[0]).replace(QStringLiteral("-"), QStringLiteral("(-"))) ? 0 : 4;
            const QStringList parts = QString(t->text).remove(u')').replace(QStringLiteral("(-"), QStringLiteral("-"))
                                          .replace(times.chopped(1), QStringLiteral(" ")).remove(u'(').split(u' ', Qt::SkipEmptyParts);
            ASSERT_EQ(parts.size(), 4) << t->text.toStdString();  // a × b + c
            EXPECT_TRUE(valueOf(parts[0]) == exactfigures::typed(c.n[first])) << t->text.toStdString();
            EXPECT_TRUE(valueOf(parts[1]) == exactfigures::typed(c.n[first + 1])) << t->text.toStdString();
            EXPECT_TRUE(valueOf(parts[3]) == exactfigures::typed(c.n[first + 2])) << t->text.toStdString();
            ++expressions;
        }
        const QStringList sum = t->text.split(QStringLiteral(" = "));
        if (sum.size() == 2 && sum[0].contains(QStringLiteral(" + ")) && !sum[0].contains(u'N')) {
            const QStringList terms = sum[0].split(QStringLiteral(" + "));
            ASSERT_EQ(terms.size(), 2);
            EXPECT_TRUE(exactfigures::holds(sum[1], valueOf(terms[0]) + valueOf(terms[1]))) << t->text.toStdString();
            ++sums;
        }
    }
    EXPECT_EQ(expressions, 2);
    // N1 = N4 and N5 = N8 cancel: both sums are written.
    EXPECT_EQ(sums, (std::string(c.n[0]) == c.n[3]) + (std::string(c.n[4]) == c.n[7]));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BalanceWorking,
    ::testing::Values(BalanceWorkingCase{"ThreePlacesEverywhere", {"1.006", "1.006", "1.006", "1.006", "1.006", "1.006", "1.006", "1.006"}},
                      BalanceWorkingCase{"NegativeThreePlaces", {"-2.345", "-2.345", "-2.345", "-2.345", "-2.345", "-2.345", "-2.345", "-2.345"}},
                      BalanceWorkingCase{"HalvesToRound", {"3", "0.125", "2.675", "3", "1.5", "1.005", "0.005", "2"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ sub-topic 0

// A length in cm, m or km, an area in cm² or m².
QString length(Dec cm) {
    if (cm.units >= 100000 * tenTo(cm.scale)) return written(shifted(cm, 5)) + QStringLiteral("km");
    if (cm.units >= 100 * tenTo(cm.scale)) return written(shifted(cm, 2)) + QStringLiteral("m");
    return written(cm) + QStringLiteral("cm");
}
QString area(Dec cm2) {
    if (cm2.units >= 10000 * tenTo(cm2.scale)) return written(shifted(cm2, 4)) + QStringLiteral("m") + QChar(0x00B2);
    return written(cm2) + QStringLiteral("cm") + QChar(0x00B2);
}

const Pair Rectangles[] = {
    {"Largest", "100000", "100000"},
    {"KeypadDecimals", "99999.99999999", "0.0000001"},
    {"PointOneAndPointTwo", "0.1", "0.2"},
    {"HalfCentimetres", "1234.565", "0.005"},
    {"Zero", "0", "0"},
};

class ExactRectangle : public AlgebraTest, public ::testing::WithParamInterface<Pair> {};

TEST_P(ExactRectangle, PerimeterAndAreaAreTheTrueOnesRounded) {
    const Pair& c = GetParam();
    Algebra0& w = openSub(0);
    enter(w, QString::fromLatin1(c.n1), 0);
    enter(w, QString::fromLatin1(c.n2), 1);
    const Dec a = dec(c.n1), b = dec(c.n2), two{2, 0};
    const QString perimeter = QStringLiteral("c = ") + length(two * a + two * b);
    const QString sq = QStringLiteral("d = ") + area(a * b);
    EXPECT_TRUE(drew(*w.Picture1, perimeter)) << perimeter.toStdString();
    EXPECT_TRUE(drew(*w.Picture1, sq)) << sq.toStdString();
    // The worked sum on one row, or two where its figures are long.
    const QString sum = written(a) + QStringLiteral(" + ") + written(b) + QStringLiteral(" + ") + written(a) + QStringLiteral(" + ") + written(b);
    EXPECT_TRUE(drew(*w.Picture1, sum) || drewContaining(*w.Picture1, written(a) + QStringLiteral(" + ") + written(b))) << sum.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactRectangle, ::testing::ValuesIn(Rectangles), pairName);

// ------------------------------------------------------------ sub-topic 2

struct Rules {
    const char* name;
    const char* a;
    const char* b;
    const char* fourthRoot;  // of a: itself where it ends, else rounded half up; empty: none (a negative)
};

// Rule 9's worked text as the student reads it (its blanks left out): "="
// and the fourth root of a where the root ends, "≈" and the root rounded
// halves away from zero to its places where it does not, and for a
// negative a the words that it has none.
::testing::AssertionResult workedFourthRoot(const QString& worked, const char* typedA) {
    using shownlines::Fraction;
    const Fraction a = exactfigures::typed(typedA);
    if (a.negative()) {
        if (worked == QStringLiteral(":anegativeahasnorealfourthroot")) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "'" << worked.toStdString() << "' does not say there is no real fourth root";
    }
    if (worked.isEmpty()) return ::testing::AssertionFailure() << "no worked text";
    const QChar sign = worked.front();
    const QString figure = worked.mid(1);
    const std::optional<Fraction> f = shownlines::figure(figure);
    if (!f) return ::testing::AssertionFailure() << "no figure in '" << worked.toStdString() << "'";
    const auto fourth = [](const Fraction& x) { return x * x * x * x; };
    const bool ends = fourth(*f) == a;
    if (ends) {
        if (sign == u'=') return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "'" << worked.toStdString() << "': the root ends, and stands after =";
    }
    if (sign != QChar(0x2248))
        return ::testing::AssertionFailure() << "'" << worked.toStdString() << "': a rounded root stands after the sign of rounding";
    const qsizetype point = figure.indexOf(u'.');
    const int places = point < 0 ? 0 : static_cast<int>(figure.size() - point - 1);
    const Fraction half = Fraction::decimal("5", -places - 1);
    // The root r rounds to f: (f - half)^4 <= a < (f + half)^4.
    if (fourth(*f - half) <= a && a < fourth(*f + half)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "'" << worked.toStdString() << "' is not the fourth root of " << typedA
                                         << " rounded to its places";
}

const Rules RuleCases[] = {
    {"Defaults", "1.3", "2.8", "1.07"},
    {"LargestA", "999", "-999", "5.62"},
    {"MostNegativeA", "-999", "999", ""},
    {"PointOneAndPointTwo", "0.1", "0.2", "0.56"},
    {"RootEndsOnAHalf", "1.020150500625", "1", "1.005"},
    {"SmallestA", "0.0000000000001", "999", "0.00056"},
    {"SmallAAndB", "0.0001234567", "0.00000000001", "0.11"},
    {"FourDecimals", "998.9999", "0.0001", "5.62"},
    {"RootEndsAtOnePlace", "0.0081", "1", "0.30"},
    {"WholeRoot", "16", "1", "2"},
    {"ZeroA", "0", "1", "0"},
    {"NegativeA", "-1.3", "2.8", ""},
    {"NegativeHalfA", "-0.5", "0.5", ""},
};

class ExactRules : public AlgebraTest, public ::testing::WithParamInterface<Rules> {};

TEST_P(ExactRules, TheWorkedValuesAreTheTrueOnesRounded) {
    const Rules& c = GetParam();
    Algebra0& w = openSub(2);
    for (int i = 0; i < 11; ++i) w.Trigger(0).click();
    RunToolbarCommand(ToolCalculations);
    enter(w, QString::fromLatin1(c.a), 0);
    enter(w, QString::fromLatin1(c.b), 1);
    const Dec a = dec(c.a), b = dec(c.b), half{5, 1};
    const QString A = written(a), B = written(b), x = QStringLiteral(" ") + times() + QStringLiteral(" ");
    // A result after its sign: "=" before the value itself, "≈" before a
    // figure rounded because its digits run too long.
    const auto equals = [](Dec n) {
        const QString figure = written(n);
        const bool exact = shownlines::figure(figure) == shownlines::Fraction::decimal(digitsOf(n.units < 0 ? -n.units : n.units), -n.scale) *
                                                             shownlines::Fraction(n.units < 0 ? -1 : 1);
        return (exact ? QStringLiteral(" = ") : QStringLiteral(" \u2248 ")) + figure;
    };
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Variable a = ") + A));
    const std::vector<QString> worked = {
        QStringLiteral("= .5") + x + A + equals(a * half),
        QStringLiteral("= ") + A + x + B + equals(a * b),
        QStringLiteral("= ") + A + x + A + equals(a * a),
        QStringLiteral("= 3") + x + A + x + B + x + B + equals(Dec{3, 0} * a * b * b),
        QStringLiteral("= 2") + x + A + QStringLiteral(" = ") + A + QStringLiteral(" + ") + A + equals(Dec{2, 0} * a),
    };
    // Each rule's worked text: its light red texts on the rule's row, or
    // its two or three rows (8 units above and below it) where its figures
    // are long.
    const auto workedAt = [&](int y) {
        QStringList parts;
        for (const platform::DrawItem* t : w.Picture1->drawnTexts())
            if (t->colour == platform::qbColor(12) && t->p1.y() >= (y - 9) * 1.28 && t->p1.y() <= (y + 9) * 1.28) parts << t->text;
        return parts.join(QString()).remove(u' ');
    };
    const int rows[] = {65, 90, 130, 170, 220};
    for (size_t i = 0; i < worked.size(); ++i)
        EXPECT_EQ(workedAt(rows[i]), QString(worked[i]).remove(u' ')) << worked[i].toStdString();
    // a to the fourth where it fits the test's arithmetic.
    if (a.scale <= 4) {
        const QString fourth = QStringLiteral("= ") + A + x + A + x + A + x + A + equals(a * a * a * a);
        EXPECT_EQ(workedAt(110), QString(fourth).remove(u' ')) << fourth.toStdString();
    }
    QString sum = QStringLiteral("= ") + A + x + B;
    for (int i = 0; i < 4; ++i) sum += QStringLiteral(" + ") + A + x + B;
    EXPECT_EQ(QString(ruleTwelveSum(*w.Picture1)).remove(u' '), QString(sum + equals(Dec{5, 0} * a * b)).remove(u' '));
    // Rule 9: the fourth root, worked here.
    EXPECT_TRUE(workedFourthRoot(workedAt(195), c.a));
    if (*c.fourthRoot) {
        EXPECT_TRUE(workedAt(195).endsWith(QString::fromLatin1(c.fourthRoot))) << c.fourthRoot;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactRules, ::testing::ValuesIn(RuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace algebra0_exact_test
