// The Algebra 0 pages as a student checks them: each value typed comes back
// digit for digit, in its box and in every line; each line holds when its
// figures, as shown, are worked exactly; each result is the exact value
// wherever its digits can be shown, and the true value to its places where
// they cannot. The tables type three-place values, negatives, values whose
// two-place rounding falls on a half, 0, the largest a box holds and the
// keypad's longest decimals; the random pages are read from several seeds
// and their "New Values".
#include "tests/topics/algebra/algebrafixture.h"
#include "tests/topics/algebra/shownlines.h"

#include "platform/classic.h"
#include "shell/toolbarcommand.h"
#include "tests/common/workedrows.h"

#include <numeric>

using namespace tavimo;
using algebratest::AlgebraTest;

namespace algebra0_shown_test {

using namespace shownlines;

// The value a box shows: a figure, or for a length a figure in cm, m or km.
std::optional<Fraction> boxValue(const QString& label) {
    for (const auto& [unit, scale] : {std::pair{"km", 5}, std::pair{"cm", 0}, std::pair{"m", 2}}) {
        if (!label.endsWith(QLatin1String(unit))) continue;
        const std::optional<Fraction> f = figure(label.chopped(static_cast<qsizetype>(std::strlen(unit))));
        if (!f) return std::nullopt;
        return *f * Fraction::decimal("1", scale);
    }
    return figure(label);
}

// The figure after the last "=" or "≈" of a text.
QString afterEquals(const QString& text) {
    return text.mid(std::max(text.lastIndexOf(u'='), text.lastIndexOf(QChar(0x2248))) + 1).trimmed();
}
// Whether a text's last figure stands after "≈" (a rounded one) rather than "=".
bool afterApproximately(const QString& text) { return text.lastIndexOf(QChar(0x2248)) > text.lastIndexOf(u'='); }

// Every text of the picture but those that start with one of `left`.
std::vector<QString> textsBut(const platform::PictureBox& box, const QStringList& left) {
    std::vector<QString> kept;
    for (const platform::DrawItem* t : box.drawnTexts())
        if (std::none_of(left.begin(), left.end(), [&](const QString& l) { return t->text.startsWith(l); })) kept.push_back(t->text);
    return kept;
}

class ShownLines : public AlgebraTest {
protected:
    // Both values typed on the keypad; each box then shows its value exactly.
    Algebra0& openWith(int sub, const Pair& c) {
        Algebra0& w = AlgebraTest::openWith(sub, c.first, c.second);
        EXPECT_EQ(boxValue(w.InputLabel(0).text()), typed(c.first)) << w.InputLabel(0).text().toStdString();
        EXPECT_EQ(boxValue(w.InputLabel(1).text()), typed(c.second)) << w.InputLabel(1).text().toStdString();
        return w;
    }
    // The figure a drawn text writes after `prefix`, which the page must
    // draw: the first such text that goes on with a figure alone, in a unit
    // or none.
    static QString figureAfter(const platform::PictureBox& box, const QString& prefix) {
        for (const platform::DrawItem* t : box.drawnTexts()) {
            if (!t->text.startsWith(prefix)) continue;
            QString rest = t->text.mid(prefix.size());
            if (boxValue(QString(rest).remove(QChar(0x00B2)))) return rest;
        }
        ADD_FAILURE() << "no text starts with " << prefix.toStdString() << " and a figure";
        return {};
    }
};

// ------------------------------------------------------------ sub-topic 4

class AddSubtractLines : public ShownLines, public ::testing::WithParamInterface<Pair> {};

TEST_P(AddSubtractLines, EveryLineHoldsWithThePagesOwnAnswer) {
    const Pair& c = GetParam();
    Algebra0& w = openWith(4, c);
    const platform::PictureBox& box = *w.Picture1;
    const Fraction n1 = typed(c.first), n2 = typed(c.second);
    EXPECT_EQ(figure(figureAfter(box, QStringLiteral("N1 = "))), n1);
    EXPECT_EQ(figure(figureAfter(box, QStringLiteral("N2 = "))), n2);
    // N1 = N2 + a gives a = N1 - N2; a - N1 = N2 gives a = N2 + N1: exact.
    const QString added = afterEquals(rowAt(box, 125)), subtracted = afterEquals(rowAt(box, 275));
    EXPECT_TRUE(showsExactly(added, n1 - n2));
    EXPECT_TRUE(showsExactly(subtracted, n2 + n1));
    for (const int y : {25, 50, 75, 100, 125}) EXPECT_TRUE(holdsAsWritten(rowAt(box, y), {{u'a', added}})) << "row " << y;
    for (const int y : {200, 225, 250, 275}) EXPECT_TRUE(holdsAsWritten(rowAt(box, y), {{u'a', subtracted}})) << "row " << y;
    EXPECT_TRUE(onlyFigures(textsBut(box, {QStringLiteral("N1 = "), QStringLiteral("N2 = ")}), {n1, n2, n1 - n2, n1 + n2}));
}

INSTANTIATE_TEST_SUITE_P(Entries, AddSubtractLines, ::testing::ValuesIn(AddSubtractEntries), pairName);

// ------------------------------------------------------------ sub-topic 5

class MultiplyDivideLines : public ShownLines, public ::testing::WithParamInterface<Pair> {};

TEST_P(MultiplyDivideLines, EveryLineHoldsWithThePagesOwnAnswer) {
    const Pair& c = GetParam();
    Algebra0& w = openWith(5, c);
    const platform::PictureBox& box = *w.Picture1;
    const Fraction n1 = typed(c.first), n2 = typed(c.second);
    const QString N1 = figureAfter(box, QStringLiteral("N1 = ")), N2 = figureAfter(box, QStringLiteral("N2 = "));
    EXPECT_EQ(figure(N1), n1);
    EXPECT_EQ(figure(N2), n2);
    // N1 a = N2 gives a = N2 / N1; a / N1 = N2 gives a = N2 × N1. The rows
    // without their reasons (dark red).
    const auto row = [&](int y) {
        return joined(textsBetween(box, y, y, [](const platform::DrawItem& t) { return t.colour != platform::qbColor(4); }));
    };
    const QString quotient = afterEquals(row(90)), product = afterEquals(row(250));
    EXPECT_TRUE(showsExactly(quotient, n2 / n1));
    EXPECT_TRUE(showsExactly(product, n2 * n1));
    // The equations with those answers: N1 a = N2 holds where the quotient ends.
    EXPECT_EQ(row(25), N1 + QStringLiteral("a = ") + N2);
    if (figure(quotient) == n2 / n1) {
        EXPECT_TRUE(holdsAsWritten(row(25), {{u'a', quotient}}));
    }
    // a / N1 = N2 and a / N1 × N1 = N2 × N1: the fraction's parts above and below the row.
    const workedrows::Row division = workedrows::rowAt(box, 190 * 1.28), cancelled = workedrows::rowAt(box, 225 * 1.28);
    EXPECT_EQ(division.numerator, QStringLiteral("a"));
    EXPECT_EQ(figure(division.denominator), n1);
    EXPECT_EQ(figure(cancelled.denominator), n1);
    if (figure(product) == n2 * n1) {
        EXPECT_TRUE(holdsAsWritten(QStringLiteral("a ") + QChar(0x00F7) + u' ' + division.denominator + u' ' + division.line(), {{u'a', product}}));
        EXPECT_TRUE(holdsAsWritten(QStringLiteral("a ") + QChar(0x00F7) + u' ' + cancelled.denominator + u' ' + cancelled.line(), {{u'a', product}}));
    }
    EXPECT_TRUE(exactfigures::holds(product, *valueOf(afterEquals(cancelled.line()))));
    EXPECT_TRUE(onlyFigures(textsBut(box, {QStringLiteral("N1 = "), QStringLiteral("N2 = ")}),
                            {n1, n2, *figure(quotient), *figure(product)}));
}

INSTANTIATE_TEST_SUITE_P(Entries, MultiplyDivideLines, ::testing::ValuesIn(MultiplyDivideEntries), pairName);

// ------------------------------------------------------------ sub-topic 0

const Pair Rectangles[] = {
    {"Defaults", "100", "75"},
    {"ThreePlaces", "3.050", "8.604"},
    {"HalfCentimetres", "1234.565", "0.005"},
    {"Metres", "250", "50"},
    {"Zero", "0", "0"},
    {"Largest", "100000", "100000"},
    {"KeypadDecimals", "99999.99999999", "0.0000001"},
};

class RectangleLines : public ShownLines, public ::testing::WithParamInterface<Pair> {};

TEST_P(RectangleLines, TheWorkedValuesHoldAndTheResultsAreExact) {
    const Pair& c = GetParam();
    Algebra0& w = openWith(0, c);
    const platform::PictureBox& box = *w.Picture1;
    const Fraction a = typed(c.first), b = typed(c.second), two(2);
    const platform::OleColor blue = platform::qbColor(9);
    // The worked perimeter and area, on one row or two: each the sum or
    // product of the values typed, every figure one of them.
    const auto worked = [&](int y, bool area) {
        return joined(textsBetween(box, y - 4, y + 10, [&](const platform::DrawItem& t) {
            return t.colour == blue && (t.p1.x() >= 370) == area;
        }));
    };
    const std::pair<QString, Fraction> sums[] = {
        {worked(205, false), two * a + two * b}, {worked(225, false), two * a + two * b},
        {worked(245, false), two * (a + b)},     {worked(205, true), a * b}};
    for (const auto& [text, exact] : sums) {
        EXPECT_EQ(valueOf(text), exact) << text.toStdString();
        EXPECT_TRUE(onlyFigures({text}, {a, b, two}));
    }
    // c and d in cm, m or km, m² or cm²: exact where the digits can be shown.
    const QString perimeter = figureAfter(box, QStringLiteral("c = ")), area = figureAfter(box, QStringLiteral("d = "));
    const int metres = perimeter.endsWith(QLatin1String("km")) ? 5 : perimeter.endsWith(QLatin1String("cm")) ? 0 : 2;
    EXPECT_TRUE(showsExactly(perimeter.chopped(metres == 2 ? 1 : 2), (two * a + two * b) / Fraction::decimal("1", metres)))
        << perimeter.toStdString();
    const bool squareMetres = area.endsWith(QStringLiteral("m") + QChar(0x00B2)) && !area.endsWith(QStringLiteral("cm") + QChar(0x00B2));
    EXPECT_TRUE(showsExactly(area.chopped(squareMetres ? 2 : 3), a * b / Fraction::decimal("1", squareMetres ? 4 : 0)))
        << area.toStdString();
    // The dimension lines carry the values typed.
    if (!(a + b).isZero()) {
        EXPECT_EQ(boxValue(figureAfter(box, QStringLiteral("a = "))), a);
        EXPECT_EQ(boxValue(figureAfter(box, QStringLiteral("b = "))), b);
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, RectangleLines, ::testing::ValuesIn(Rectangles), pairName);

// ------------------------------------------------------------ sub-topic 2

struct RulesCase {
    const char* name;
    const char* a;
    const char* b;
    int presses;  // of "Next Example": rules 1 to presses + 1 are shown
};

std::string rulesName(const ::testing::TestParamInfo<RulesCase>& info) { return info.param.name; }

const RulesCase RulesCases[] = {
    {"Defaults", "1.3", "2.8", 11},
    {"ThreePlaces", "1.305", "2.805", 11},
    {"ThreePlacesFourRules", "1.305", "2.805", 3},
    {"NegativeThreePlaces", "-2.345", "1.006", 11},
    {"HalvesToRound", "0.125", "2.675", 11},
    {"Zero", "0", "0", 11},
    {"Limits", "999", "-999", 11},
    {"KeypadDecimals", "-998.9999999999", "0.0000000000001", 11},
    {"SmallValues", "0.0001234567", "0.00000000001", 11},
    {"KeypadDecimalsSevenRules", "998.9999999999", "-998.9999999999", 6},
    {"FourthRootHalfway", "1.020150500625", "1", 11},
    // a to the fourth ends at 28 places, past what a figure shows.
    {"SevenThrees", "0.3333333", "0.6666667", 11},
};

// The rules' heights on the page.
constexpr int RuleY[12] = {20, 40, 65, 90, 110, 130, 150, 170, 195, 220, 240, 260};

class RulesLines : public ShownLines, public ::testing::WithParamInterface<RulesCase> {
protected:
    // The worked text of rule k (1 to 12) as the student reads it: its light
    // red texts on the rule's row (or its two or three rows, 8 units above
    // and below it), rule 12's in the notes' rows.
    static QString workedText(const platform::PictureBox& box, int k) {
        const platform::OleColor red = platform::qbColor(12);
        const int y = RuleY[k - 1];
        const auto isWorked = [&](const platform::DrawItem& t) { return t.colour == red; };
        if (k == 12) return joined(textsBetween(box, 275, 310, isWorked));
        return joined(textsBetween(box, y - 9, y + 9, isWorked));
    }
};

TEST_P(RulesLines, EveryWorkedValueHoldsFromTheFiguresShown) {
    const RulesCase& c = GetParam();
    Algebra0& w = openSub(2);
    for (int i = 0; i < c.presses; ++i) w.Trigger(0).click();
    RunToolbarCommand(ToolCalculations);
    enter(w, QString::fromLatin1(c.a), 0);
    enter(w, QString::fromLatin1(c.b), 1);
    const platform::PictureBox& box = *w.Picture1;
    const Fraction a = typed(c.a), b = typed(c.b);
    EXPECT_EQ(boxValue(w.InputLabel(0).text()), a);
    EXPECT_EQ(boxValue(w.InputLabel(1).text()), b);
    EXPECT_EQ(figure(figureAfter(box, QStringLiteral("Variable a = "))), a);
    EXPECT_EQ(figure(figureAfter(box, QStringLiteral("Variable b = "))), b);
    const Fraction a2 = a * a;
    // Each rule's value, worked here, and the constants its worked text writes.
    const std::pair<Fraction, std::vector<Fraction>> rules[12] = {
        {a, {Fraction(1)}},
        {-a, {Fraction(1)}},
        {a * Fraction::decimal(".5"), {Fraction::decimal(".5")}},
        {a * b, {}},
        {a2 * a2, {}},
        {a2, {}},
        {Fraction(4) * a2, {Fraction(2)}},
        {Fraction(3) * a * b * b, {Fraction(3)}},
        {Fraction(), {}},
        {Fraction(2) * a, {Fraction(2)}},
        {Fraction(3) * a2, {Fraction(2)}},  // the raised 2 of a²
        {Fraction(5) * a * b, {}},
    };
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE("rule " + std::to_string(k));
        const QString text = workedText(box, k);
        if (k > c.presses + 1) {
            EXPECT_TRUE(text.isEmpty()) << text.toStdString();
            continue;
        }
        if (k == 9) {
            // The fourth root of a, to its places: a lies between the fourth
            // powers of the figure less and plus half a unit.
            if (a.negative()) {
                EXPECT_EQ(text, QStringLiteral(": a negative a has no real fourth root"));
                continue;
            }
            const std::optional<exactfigures::Figure> root = exactfigures::figureOf(afterEquals(text));
            ASSERT_TRUE(root.has_value()) << text.toStdString();
            const Fraction low = root->value - root->halfUnit, high = root->value + root->halfUnit;
            EXPECT_TRUE((low.negative() || low * low * low * low <= a) && a <= high * high * high * high) << text.toStdString();
            // "=" before the root itself, "≈" before a rounded one.
            const bool ends = root->value * root->value * root->value * root->value == a;
            EXPECT_TRUE(text.trimmed().startsWith(ends ? QChar(u'=') : QChar(0x2248))) << text.toStdString();
            continue;
        }
        // Figures of 0 and 1 alone read as binary digits: such a line is
        // checked by its result below.
        const workedline::Reading reading = workedline::read(text);
        const bool binaryDigitsOnly = std::all_of(text.begin(), text.end(), [](QChar ch) { return !ch.isDigit() || ch == u'0' || ch == u'1'; });
        EXPECT_TRUE(reading.arithmetic || binaryDigitsOnly) << text.toStdString();
        for (const workedline::Verdict& v : reading.verdicts)
            EXPECT_TRUE(v.holds) << text.toStdString() << ": " << v.sum.toStdString() << " is " << v.worked.toStdString();
        const auto& [value, constants] = rules[k - 1];
        // Rules 1 and 2 write a itself (-a for rule 2), the others a result.
        if (k <= 2) {
            EXPECT_EQ(valueOf(afterEquals(text)), value) << text.toStdString();
            // -a is written as a figure: 0 with no sign, a negative in brackets.
            EXPECT_TRUE(writtenByTheRule(afterEquals(text), value)) << text.toStdString();
        } else {
            EXPECT_TRUE(showsExactly(afterEquals(text), value)) << text.toStdString();
            // "=" stands only before the value itself, "≈" only before a
            // figure that is not.
            EXPECT_EQ(figure(afterEquals(text)) == value, !afterApproximately(text)) << text.toStdString();
        }
        // Every other figure is a, b or one of the rule's constants: a and b
        // stand in it as typed.
        std::vector<Fraction> allowed = constants;
        allowed.insert(allowed.end(), {a, b, figure(afterEquals(text)).value_or(Fraction())});
        EXPECT_TRUE(onlyFigures({text}, allowed));
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, RulesLines, ::testing::ValuesIn(RulesCases), rulesName);

// ------------------------------------------------------------ sub-topics 3 and 6

class RandomLines : public ShownLines, public ::testing::WithParamInterface<std::uint32_t> {};

// The order of operations' answer as the test writes it from the values
// drawn: n (a + b) / c × a + (d^e + 6) - 7 as a fraction in lowest terms.
struct Quotient {
    long long numerator, denominator;
    Fraction value() const { return Fraction::of(numerator, denominator); }
    // Whether the value ends as a decimal: no prime in its denominator but 2 and 5.
    bool ends() const {
        long long d = denominator;
        for (const long long p : {2LL, 5LL})
            while (d % p == 0) d /= p;
        return d == 1;
    }
    QString asFraction() const { return QStringLiteral("%1/%2").arg(numerator).arg(denominator); }
};

Quotient lowestTerms(long long numerator, long long denominator) {
    const long long g = std::gcd(numerator, denominator);
    return {numerator / g, denominator / g};
}

// Every one of the nine lines has the value of the expression, and the
// answer is that value: a quotient that never ends is carried as its
// fraction in lowest terms, never rounded.
TEST_P(RandomLines, TheOrderOfOperationsStepsAllHaveTheExpressionsValue) {
    Algebra0& w = openSeeded(3, GetParam());
    for (int example = 0; example < 6; ++example) {
        SCOPED_TRACE("example " + std::to_string(example));
        const long long a = std::llround(w.VariableA), b = std::llround(w.VariableB), c = std::llround(w.VariableC),
                        d = std::llround(w.VariableD), n = w.VariableN, e = w.ExponentE;
        long long power = 1;
        for (long long i = 0; i < e; ++i) power *= d;
        const Quotient quotient = lowestTerms(n * (a + b), c);
        const Quotient answer = lowestTerms(n * (a + b) * a + c * (power + 6 - 7), c);
        const platform::PictureBox& box = *w.Picture1;
        std::vector<QString> lines;
        for (const int y : {35, 60, 85, 110, 135, 160, 185, 210, 235}) {
            lines.push_back(joined(textsBetween(box, y, y, [](const platform::DrawItem&) { return true; }), QString()));
            const std::optional<Fraction> v = valueOf(lines.back());
            ASSERT_TRUE(v.has_value()) << lines.back().toStdString();
            EXPECT_EQ(*v, answer.value()) << lines.back().toStdString() << " is not " << answer.asFraction().toStdString();
        }
        // The division's quotient, first on the line after it.
        const QString shown = lines[5].left(lines[5].indexOf(QChar(0x00D7))).trimmed();
        if (quotient.ends()) {
            EXPECT_EQ(figure(shown), quotient.value()) << shown.toStdString();
        } else {
            EXPECT_EQ(shown, quotient.asFraction());
        }
        // The answer: the value itself.
        const QString last = lines[8].trimmed();
        if (answer.ends()) {
            EXPECT_EQ(figure(last), answer.value()) << last.toStdString();
        } else {
            EXPECT_EQ(last, answer.asFraction());
        }
        w.Trigger(0).click();  // New Values
    }
}

// Each simplification of like terms has the value of the expression it
// simplifies, for any a and b.
TEST_P(RandomLines, TheLikeTermsKeepTheirValue) {
    Algebra0& w = openSeeded(6, GetParam());
    for (int example = 0; example < 4; ++example) {
        SCOPED_TRACE("example " + std::to_string(example));
        const platform::PictureBox& box = *w.Picture1;
        for (const auto& [a, b] : {std::pair{"1.5", "2.25"}, std::pair{"-3", "0.125"}}) {
            const std::map<QChar, QString> letters = {{u'a', QString::fromLatin1(a)}, {u'b', QString::fromLatin1(b)}};
            for (const auto& rows : {std::vector<int>{50, 85, 120}, std::vector<int>{195, 220, 245}}) {
                const auto textOf = [&](int y) {
                    return joined(textsBetween(box, y, y, [](const platform::DrawItem& t) { return t.p1.x() < 100 * 1.1 + 1; }));
                };
                const std::optional<Fraction> first = valueOf(textOf(rows[0]), letters);
                ASSERT_TRUE(first.has_value()) << textOf(rows[0]).toStdString();
                for (const int y : rows) EXPECT_EQ(valueOf(textOf(y), letters), first) << textOf(y).toStdString();
            }
        }
        w.Trigger(0).click();  // New Values
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomLines, ::testing::Values(1u, 8u, 16u, 30u, 37u, 42u, 99u, 2026u, 23659u, 4242u),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) { return "Seed" + std::to_string(info.param); });

// ------------------------------------------------------------ sub-topic 7

struct ComplexCase {
    const char* name;
    const char* n[6];
};

const ComplexCase ComplexCases[] = {
    {"Defaults", {"16", "4", "3", "3", "23", "3"}},
    {"OtherN6", {"16", "4", "3", "3", "23", "5"}},
    {"Negatives", {"-7", "-2", "5", "9", "-40", "4"}},
    {"Limits", {"99", "-99", "99", "-99", "99", "-99"}},
    {"Zeros", {"0", "5", "0", "3", "0", "-1"}},
};

class ComplexLines : public ShownLines, public ::testing::WithParamInterface<ComplexCase> {};

// Each row is the equation of the row before rewritten: the same a solves
// every row, and the answer is that a to its places.
TEST_P(ComplexLines, EveryRowHasTheSameSolution) {
    const ComplexCase& c = GetParam();
    Algebra0& w = openSub(7);
    for (int i = 0; i < 6; ++i) enter(w, QString::fromLatin1(c.n[i]), i);
    const platform::PictureBox& box = *w.Picture1;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(boxValue(w.InputLabel(i).text()), typed(c.n[i]));
    // The solution, worked here: (N1 + N2 N3 - N6) a = N5 - N2 N4.
    Fraction n[6];
    for (int i = 0; i < 6; ++i) n[i] = typed(c.n[i]);
    const Fraction k = n[0] + n[1] * n[2] - n[5], r = n[4] - n[1] * n[3];
    ASSERT_FALSE(k.isZero());
    const Fraction solution = r / k;
    // Each row, left minus right, is a line in a: 0 at the solution.
    for (const int y : {15, 40, 65, 90, 115, 140, 165}) {
        const QString row = rowAt(box, y);
        const QStringList sides = row.split(u'=');
        ASSERT_EQ(sides.size(), 2) << row.toStdString();
        const auto at = [&](const char* a) {
            const std::map<QChar, QString> letters = {{u'a', QString::fromLatin1(a)}};
            return *valueOf(sides[0], letters) - *valueOf(sides[1], letters);
        };
        const Fraction f0 = at("0"), f1 = at("1");
        EXPECT_FALSE((f1 - f0).isZero()) << row.toStdString();
        EXPECT_EQ(f0 + (f1 - f0) * solution, Fraction()) << row.toStdString();
    }
    const QString answer = joined(textsBetween(box, 235, 235, [](const platform::DrawItem& t) { return t.p1.x() > 300 * 1.0; }));
    EXPECT_TRUE(exactfigures::holds(answer, solution)) << answer.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Entries, ComplexLines, ::testing::ValuesIn(ComplexCases),
                         [](const ::testing::TestParamInfo<ComplexCase>& info) { return std::string(info.param.name); });

}  // namespace algebra0_shown_test
