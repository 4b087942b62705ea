// Every answer the algebra pages write after "=" is its exact value; a
// rounded answer stands after "≈", rounded once from the exact value to the
// places it shows, with two significant figures at least; an answer that
// ends within the twenty characters of a figure is written whole. Each
// answer is worked here from the digits typed, as exact fractions, on every
// page that writes one: the rectangle's perimeter, area and sides, the
// balance's results, the rules' worked values, the one-step equations and
// the complex equation. Named entries, then random entries across each
// box's whole range (negatives, halves, 0, the limits, three places, the
// keypad's longest decimals) at seeds chosen from the environment:
// ALGEBRA_SEEDS=FIRST:COUNT (a few by default).
#include "tests/topics/algebra/algebrafixture.h"
#include "tests/common/seedrange.h"
#include "tests/topics/algebra/shownlines.h"

#include "shell/toolbarcommand.h"

#include <QByteArray>
#include <QRegularExpression>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace tavimo;
using algebratest::AlgebraTest;

namespace algebra0_answers_test {

using namespace shownlines;

// ---- The rule -----------------------------------------------------------------

// `sign` and `shown` (a figure as the pages write one: a 0 before its point,
// a negative in brackets) stand for `exact` as the rule asks.
::testing::AssertionResult writtenAsItsValue(const QString& sign, const QString& shown, const Fraction& exact) {
    const QString t = shown.trimmed();
    const bool bracketed = t.startsWith(QLatin1String("(-"));
    const std::optional<QString> plain = plainDigits(t);
    if (!plain) return ::testing::AssertionFailure() << "'" << t.toStdString() << "' is not a plain figure";
    const QString digits = *plain;
    const Fraction value = *figure(t);
    if (bracketed != (value.negative() || (exact.negative() && value.isZero())))
        return ::testing::AssertionFailure() << "'" << t.toStdString() << "': a negative stands in brackets";
    const std::optional<QString> every = digitsOf(exact);
    const bool ends = every && QString(*every).remove(u'(').remove(u')').remove(u'-').size() <= 20;
    if (sign == u"=") {
        if (value == exact) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "= " << t.toStdString() << " is not the exact value " << exact.toDecimal(12);
    }
    if (sign != QString(QChar(0x2248))) return ::testing::AssertionFailure() << "'" << sign.toStdString() << "' is no sign";
    if (ends)
        return ::testing::AssertionFailure() << "≈ " << t.toStdString() << ": the answer ends, " << every->toStdString()
                                             << ", and is written whole after =";
    if (value == exact) return ::testing::AssertionFailure() << "≈ " << t.toStdString() << " is the value itself";
    const qsizetype point = digits.indexOf(u'.');
    const int places = point < 0 ? 0 : static_cast<int>(digits.size() - point - 1);
    if (!(value == exact.rounded(places)))
        return ::testing::AssertionFailure() << "≈ " << t.toStdString() << " is not " << exact.roundedText(places)
                                             << ", the value rounded to its places";
    if (significantFigures(digits) < 2)
        return ::testing::AssertionFailure() << "≈ " << t.toStdString() << " shows fewer than two significant figures";
    return ::testing::AssertionSuccess();
}

// ---- Reading the answers --------------------------------------------------------

const QString About(QChar(0x2248));

// The sign and figure that end a text, and what stands after the figure
// (a unit): "c = 3.50m" is "=", "3.5", "m".
struct Written {
    QString sign, figure, after;
};

std::optional<Written> lastAnswer(const QString& text) {
    static const QRegularExpression answer(QStringLiteral("([=\u2248])\\s*(\\(-[0-9.]+\\)|[0-9.]+)(\\S*)"));
    std::optional<Written> found;
    for (auto it = answer.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        found = Written{m.captured(1), m.captured(2), m.captured(3)};
    }
    return found;
}

// The drawn texts at page height y (before the vertical scale of 1.28)
// that begin with `start`, joined in reading order.
QString textsAt(const platform::PictureBox& box, int y, const QString& start) {
    return joined(textsBetween(box, y, y, [&](const platform::DrawItem& t) { return t.text.trimmed().startsWith(start); }));
}

// A length in centimetres, or an area in square centimetres, in the unit
// the page writes it in: its figure and the unit.
std::pair<Fraction, QString> inUnit(const Fraction& value, bool area) {
    const QString squared(QChar(0x00B2));
    if (area) {
        if (value >= Fraction::whole(10000)) return {value / Fraction::whole(10000), QStringLiteral("m") + squared};
        return {value, QStringLiteral("cm") + squared};
    }
    if (value >= Fraction::whole(100000)) return {value / Fraction::whole(100000), QStringLiteral("km")};
    if (value >= Fraction::whole(100)) return {value / Fraction::whole(100), QStringLiteral("m")};
    return {value, QStringLiteral("cm")};
}

// The answer written in `text` stands for `exact` (in `unit`, where given).
::testing::AssertionResult answers(const QString& text, const Fraction& exact, const QString& unit = QString()) {
    const std::optional<Written> w = lastAnswer(text);
    if (!w) return ::testing::AssertionFailure() << "no answer in '" << text.toStdString() << "'";
    if (!unit.isEmpty() && w->after != unit)
        return ::testing::AssertionFailure() << "'" << text.toStdString() << "' is not in " << unit.toStdString();
    ::testing::AssertionResult r = writtenAsItsValue(w->sign, w->figure, exact);
    if (!r) r << " in '" << text.toStdString() << "'";
    return r;
}

// ---- The pages --------------------------------------------------------------------

class Answers : public AlgebraTest {
protected:
    // Types the entries into the page's boxes, the first box first.
    Algebra0& typedInto(int subTopic, const std::vector<std::string>& entries) {
        Algebra0& w = openSub(subTopic);
        if (subTopic == 2) {
            // "Next Example" until every rule shows (the window keeps how many).
            for (int i = 0; i < 12 && !drew(*w.Picture1, QStringLiteral("12.)")); ++i) w.Trigger(0).click();
            RunToolbarCommand(ToolCalculations);
        }
        for (std::size_t i = 0; i < entries.size(); ++i) enter(w, QString::fromStdString(entries[i]), static_cast<int>(i));
        return w;
    }

    static std::vector<Fraction> values(const std::vector<std::string>& entries) {
        std::vector<Fraction> v;
        for (const std::string& e : entries) v.push_back(typed(e.c_str()));
        return v;
    }

    // Every answer of the page with these entries, worked here.
    void checkPage(int subTopic, const std::vector<std::string>& entries) {
        Algebra0& w = typedInto(subTopic, entries);
        const platform::PictureBox& box = *w.Picture1;
        const std::vector<Fraction> n = values(entries);
        switch (subTopic) {
        case 0: {
            const auto [perimeter, perimeterUnit] = inUnit(Fraction::whole(2) * n[0] + Fraction::whole(2) * n[1], false);
            EXPECT_TRUE(answers(textsAt(box, 265, QStringLiteral("c ")), perimeter, perimeterUnit));
            const auto [area, areaUnit] = inUnit(n[0] * n[1], true);
            EXPECT_TRUE(answers(textsAt(box, 245, QStringLiteral("d ")), area, areaUnit));
            // The sides beside the rectangle, where there is one to draw.
            if (!(n[0] + n[1]).isZero()) {
                for (int k = 0; k < 2; ++k) {
                    const QString name = k == 0 ? QStringLiteral("a ") : QStringLiteral("b ");
                    QString label;
                    for (const QString& t : texts(box))
                        if (t.startsWith(name) && lastAnswer(t)) label = t;
                    const auto [side, unit] = inUnit(n[static_cast<std::size_t>(k)], false);
                    EXPECT_TRUE(answers(label, side, unit)) << "side " << name.toStdString();
                }
            }
            break;
        }
        case 1:
            for (int k = 0; k < 2; ++k) {
                const std::size_t i = static_cast<std::size_t>(k) * 4;
                if (n[i + 3].isZero()) continue;  // no result: the page says why
                const Fraction e = n[i] * (n[i + 1] + n[i + 2]) / n[i + 3];
                const platform::OleColor colour = platform::qbColor(k == 0 ? 9 : 12);
                QString line;
                for (const platform::DrawItem* t : box.drawnTexts())
                    if (t->colour == colour && (t->text.startsWith(QStringLiteral("Result")) ||
                                                (t->text.contains(QStringLiteral(" + ")) && lastAnswer(t->text) &&
                                                 !t->text.contains(QChar(0x00D7)))))
                        line = t->text;
                EXPECT_TRUE(answers(line, e)) << "expression " << k + 1;
            }
            break;
        case 2: {
            // Each rule's worked text ends with its answer.
            const Fraction& a = n[0];
            const Fraction& b = n[1];
            const auto worked = [&](int y) {
                QStringList parts;
                for (const platform::DrawItem* t : box.drawnTexts())
                    if (t->colour == platform::qbColor(12) && t->p1.y() >= (y - 9) * 1.28 && t->p1.y() <= (y + 9) * 1.28)
                        parts << t->text;
                return parts.join(u' ');
            };
            const Fraction two = Fraction::whole(2), three = Fraction::whole(3);
            const std::pair<int, Fraction> rules[] = {
                {65, a * Fraction::decimal("0.5")}, {90, a * b},         {110, a * a * a * a},
                {130, a * a},                       {150, Fraction::whole(4) * a * a},
                {170, three * a * b * b},           {220, two * a},      {240, three * a * a},
            };
            for (const auto& [y, exact] : rules) EXPECT_TRUE(answers(worked(y), exact)) << "the rule at " << y;
            // The fourth root: exact after "=", else rounded once, two
            // significant figures at least.
            const std::optional<Written> root = lastAnswer(worked(195));
            if (a.negative()) {
                EXPECT_FALSE(root);
            } else if (!root) {
                ADD_FAILURE() << "no fourth root in '" << worked(195).toStdString() << "'";
            } else {
                const Fraction f = *figure(root->figure);
                const auto fourth = [](const Fraction& x) { return x * x * x * x; };
                if (root->sign == u"=") {
                    EXPECT_TRUE(fourth(f) == a) << root->figure.toStdString() << " is not the root of " << a.toDecimal(13);
                } else {
                    const qsizetype point = root->figure.indexOf(u'.');
                    const int places = point < 0 ? 0 : static_cast<int>(root->figure.size() - point - 1);
                    const Fraction half = Fraction::decimal("5", -places - 1);
                    EXPECT_TRUE(fourth(f - half) <= a && a < fourth(f + half))
                        << root->figure.toStdString() << " is not the root rounded to its places";
                    EXPECT_GE(significantFigures(root->figure), 2) << root->figure.toStdString();
                    EXPECT_FALSE(fourth(f) == a) << "the root " << root->figure.toStdString() << " ends";
                }
            }
            break;
        }
        case 4: {
            const Fraction difference = n[0] - n[1], sum = n[1] + n[0];
            // "N1 - N2 = a" turned round, then "a = N1 - N2"; "a = N2 + N1".
            const QString turned = rowAt(box, 100);
            const qsizetype at = turned.indexOf(QStringLiteral(" a"));
            ASSERT_GT(at, 0) << turned.toStdString();
            const QString left = turned.left(at).trimmed();  // "figure sign"
            EXPECT_TRUE(writtenAsItsValue(left.right(1), left.chopped(1).trimmed(), difference)) << turned.toStdString();
            EXPECT_TRUE(answers(rowAt(box, 125), difference));
            EXPECT_TRUE(answers(rowAt(box, 275), sum));
            break;
        }
        case 5:
            // N1 a = N2 gives a = N2 / N1; a / N1 = N2 gives a = N2 × N1.
            if (n[0].isZero()) break;  // the page says why there is no answer
            EXPECT_TRUE(answers(rowAt(box, 90), n[1] / n[0]));
            EXPECT_TRUE(answers(rowAt(box, 250), n[1] * n[0]));
            break;
        case 7: {
            // N1 a + N2 (N3 a + N4) = N5 + N6 a.
            const Fraction d = n[0] + n[1] * n[2] - n[5];
            if (d.isZero()) break;  // every a, or none: the page says which
            EXPECT_TRUE(answers(rowAt(box, 235), (n[4] - n[1] * n[3]) / d));
            break;
        }
        default: break;
        }
    }
};

// ---- Named entries ------------------------------------------------------------------

// The answer lines as written, for entries named in full.
struct NamedCase {
    const char* name;
    int subTopic;
    std::vector<std::string> entries;
    int y;             // the row of the answer
    const char* line;  // its texts joined, as rowAt reads them ("" where checked by the rule alone)
};

void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.name; }

const NamedCase NamedCases[] = {
    // A quotient that never ends, rounded once to two significant figures.
    {"TwoThirdsOfAThousandth", 5, {"1.5", "0.001"}, 90, "a \u2248 0.00067 Answer."},
    {"ThreeHundredSeventieth", 5, {"370", "1"}, 90, "a \u2248 0.0027 Answer."},
    {"ProductOfTheTwo", 5, {"1.5", "0.001"}, 250, "a = 0.0015 Answer."},
    {"ProductThatEnds", 5, {"370", "1"}, 250, "a = 370 Answer."},
    {"Defaults", 5, {"2", "30"}, 90, "a = 15 Answer."},
    {"Thirds", 5, {"3", "10"}, 90, "a \u2248 3.33 Answer."},
    {"NegativeThird", 5, {"-3", "1"}, 90, "a \u2248 (-0.33) Answer."},
    {"QuotientThatEndsLong", 5, {"0.125", "2.675"}, 90, "a = 21.40 Answer."},
    {"JustBelowAHundredth", 5, {"106", "1"}, 90, "a \u2248 0.0094 Answer."},
    {"RoundsUpToAHundredth", 5, {"101", "1"}, 90, "a \u2248 0.010 Answer."},
    {"TinyQuotientInSevenFigures", 5, {"99999", "0.001"}, 90, ""},
    {"ComplexDefaults", 7, {"16", "4", "3", "3", "23", "3"}, 235, "a = 0.44"},
    {"ComplexRounded", 7, {"16", "4", "3", "3", "23", "5"}, 235, "a \u2248 0.48"},
    {"ComplexSmall", 7, {"99", "0", "0", "0", "1", "-99"}, 235, "a \u2248 0.0051"},
    {"DifferenceThatEnds", 4, {"1.006", "0.004"}, 125, "a = 1.002"},
    {"SumAtTheLimits", 4, {"-9999", "-9999"}, 275, "a = (-19998)"},
    {"BalanceDefaults", 1, {"5", "10", "4", "6", "5", "10", "4", "6"}, 250, ""},
    {"BalanceTinyResult", 1, {"1", "0.001", "0", "1.5", "5", "10", "4", "6"}, 250, "Result \u2248 0.00067"},
    {"RectangleDefaults", 0, {"100", "75"}, 265, "c = 3.50m"},
    {"RulesDefaults", 2, {"1.3", "2.8"}, 195, ""},
    {"RulesSmallestA", 2, {"0.0000000000001", "999"}, 195, ""},
};

class NamedAnswers : public Answers, public ::testing::WithParamInterface<NamedCase> {};

TEST_P(NamedAnswers, AreTheExactValueOrRoundedAfterTheSignOfRounding) {
    const NamedCase& c = GetParam();
    checkPage(c.subTopic, c.entries);
    if (!*c.line) return;
    Algebra0* w = qobject_cast<Algebra0*>(tavimo::CurrentForm.data());
    ASSERT_NE(w, nullptr);
    const QString row = c.subTopic == 1 ? textsAt(*w->Picture1, c.y, QStringLiteral("Result")) : rowAt(*w->Picture1, c.y);
    EXPECT_EQ(row, QString::fromUtf8(c.line));
}

INSTANTIATE_TEST_SUITE_P(Entries, NamedAnswers, ::testing::ValuesIn(NamedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The rules page's smallest a: its fourth root 0.000562… is written with two
// significant figures.
TEST_F(Answers, TheSmallestFourthRootShowsTwoFigures) {
    Algebra0& w = typedInto(2, {"0.0000000000001", "999"});
    EXPECT_TRUE(drewContaining(*w.Picture1, QStringLiteral("\u2248 0.00056"))) << "no ≈ 0.00056";
}

// ---- Random entries ------------------------------------------------------------------

struct SeedRange {
    std::uint32_t first;
    std::uint32_t count;
};

// ALGEBRA_SEEDS=FIRST:COUNT, else the standard range.
SeedRange seeds(SeedRange standard) {
    const seedrange::Range range = seedrange::fromEnvironment("ALGEBRA_SEEDS", {standard.first, standard.count});
    return {range.first, range.count};
}

// An entry for a box that takes magnitudes up to `limit` (whole numbers
// only where `whole`, no sign where `positive`): 0, the limits, a half, three
// places, the keypad's longest decimal, a tiny value, a whole number.
std::string entryFor(std::mt19937& random, long long limit, bool whole, bool positive) {
    const auto pick = [&](long long from, long long to) { return std::uniform_int_distribution<long long>(from, to)(random); };
    const bool negative = !positive && pick(0, 2) == 0;
    const std::string sign = negative ? "-" : "";
    const std::string top = std::to_string(limit);
    const auto digits = [&](int count) {
        std::string d;
        for (int i = 0; i < count; ++i) d += static_cast<char>('0' + pick(0, 9));
        return d;
    };
    const int kind = static_cast<int>(pick(0, whole ? 2 : 6));
    switch (kind) {
    case 0: return "0";
    case 1: return sign + top;
    case 2: return sign + std::to_string(pick(1, limit - 1));
    case 3: return sign + std::to_string(pick(0, limit - 1)) + ".5";
    case 4: return sign + std::to_string(pick(0, limit - 1)) + "." + digits(3);
    case 5: {
        // Fifteen characters: the whole part, the point and as many places
        // as the rest of them hold.
        const std::string wholePart = std::to_string(pick(0, limit - 1));
        return sign + wholePart + "." + digits(15 - static_cast<int>(sign.size() + wholePart.size()) - 1);
    }
    default: {
        // A tiny value: a digit far after the point.
        const int zeros = static_cast<int>(pick(2, 11 - static_cast<int>(sign.size())));
        return sign + "0." + std::string(static_cast<std::size_t>(zeros), '0') + std::to_string(pick(1, 9));
    }
    }
}

struct PageBoxes {
    int subTopic;
    int count;
    long long limit;
    bool whole;
    bool positive;
};

const PageBoxes Pages[] = {
    {0, 2, 100000, false, true}, {1, 8, 99999, false, false}, {2, 2, 999, false, false},
    {4, 2, 9999, false, false},  {5, 2, 99999, false, false}, {7, 6, 99, true, false},
};

TEST_F(Answers, RandomEntriesAcrossEveryBox) {
    const SeedRange range = seeds({1, 3});
    for (std::uint32_t seed = range.first; seed < range.first + range.count; ++seed) {
        std::mt19937 random(seed);
        for (const PageBoxes& page : Pages) {
            std::vector<std::string> entries;
            for (int i = 0; i < page.count; ++i) entries.push_back(entryFor(random, page.limit, page.whole, page.positive));
            std::string named;
            for (const std::string& e : entries) named += " " + e;
            SCOPED_TRACE("seed " + std::to_string(seed) + ", sub-topic " + std::to_string(page.subTopic) + ":" + named);
            checkPage(page.subTopic, entries);
        }
    }
}

}  // namespace algebra0_answers_test
