// The printed laws and worked simplifications of the Boolean algebra window,
// read back as a student reads them: the letters with the bars drawn over
// them. Every law's sides and every step of a worked example must be the
// same Boolean function, at the standard size and at the largest zoom step,
// which also proves that each bar stands over the letters it negates.
#include "booleanalgebrafixture.h"

#include "shell/toolbarcommand.h"

#include <QRegularExpression>
#include <optional>

using namespace tavimo;
using platform::DrawItem;

namespace booleanalgebra_expressions_test {

using booleantest::BooleanAlgebraTest;

// ---- Reading a row of text with its bars --------------------------------------------------

struct Glyph {
    QChar c;
    double left, right;
};

// The texts of one colour on the row at drawing y with x in [fromX, toX),
// left to right, each character with its extent on the picture; a blank
// stands between two texts.
std::vector<Glyph> glyphsOfRow(platform::PictureBox& box, int y, platform::OleColor code, double fromX, double toX) {
    const double ys = platform::CInt(static_cast<float>(y) * 1.28f);
    std::vector<const DrawItem*> row;
    for (const DrawItem* t : box.drawnTexts())
        if (std::abs(t->p1.y() - ys) < 0.5 && t->colour == platform::qbColor(code) && t->p1.x() >= fromX &&
            t->p1.x() < toX)
            row.push_back(t);
    std::stable_sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
    std::vector<Glyph> glyphs;
    for (const DrawItem* t : row) {
        box.setFontName(t->fontName);
        box.setFontSize(t->fontSize);
        box.setFontBold(t->bold);
        if (!glyphs.empty()) glyphs.push_back({u' ', glyphs.back().right, t->p1.x()});
        for (int i = 0; i < t->text.size(); ++i)
            glyphs.push_back({t->text[i], t->p1.x() + box.TextWidth(t->text.left(i)),
                              t->p1.x() + box.TextWidth(t->text.left(i + 1))});
    }
    return glyphs;
}

// The bars over a row: horizontal lines and thin filled boxes of the row's
// colour from a few units above the text's top to just below it.
std::vector<std::pair<double, double>> barsOfRow(const platform::PictureBox& box, int y, platform::OleColor code) {
    const double ys = platform::CInt(static_cast<float>(y) * 1.28f);
    std::vector<std::pair<double, double>> bars;
    for (const DrawItem& i : box.drawn()) {
        if (i.colour != platform::qbColor(code) && !(i.filled && i.fillColour == platform::qbColor(code))) continue;
        const bool line = i.kind == DrawItem::Kind::Line && std::abs(i.p1.y() - i.p2.y()) < 0.5;
        const bool thinBox = i.kind == DrawItem::Kind::FilledBox && std::abs(i.p2.y() - i.p1.y()) <= 1.5;
        if (!line && !thinBox) continue;
        if (i.p1.y() < ys - 4 || i.p1.y() > ys + 2) continue;
        bars.emplace_back(std::min(i.p1.x(), i.p2.x()), std::max(i.p1.x(), i.p2.x()));
    }
    return bars;
}

// Widens [first, last] until its brackets pair up: a bar that starts just
// inside "(" negates the whole bracket.
void widenToBrackets(const std::vector<Glyph>& g, int& first, int& last) {
    const int n = static_cast<int>(g.size());
    for (int guard = 0; guard < n; ++guard) {
        int depth = 0, lowest = 0;
        for (int i = first; i <= last; ++i) {
            if (g[i].c == u'(') ++depth;
            if (g[i].c == u')') lowest = std::min(lowest, --depth);
        }
        if (lowest < 0) {
            for (int need = -lowest; need > 0 && first > 0;) {
                --first;
                if (g[first].c == u'(') --need;
                if (g[first].c == u')') ++need;
            }
        } else if (depth > 0) {
            for (int need = depth; need > 0 && last + 1 < n;) {
                ++last;
                if (g[last].c == u')') --need;
                if (g[last].c == u'(') ++need;
            }
        } else {
            return;
        }
    }
}

// The row as an expression: each bar becomes "~(" ... ")" around the
// characters it stands over (over at least half of a character's width), widened
// to whole brackets where a bar starts inside one.
QString readRow(platform::PictureBox& box, int y, platform::OleColor code, double fromX = 0, double toX = 1e9) {
    const std::vector<Glyph> g = glyphsOfRow(box, y, code, fromX, toX);
    std::vector<int> opens(g.size() + 1, 0), closes(g.size() + 1, 0);
    for (const auto& [l, r] : barsOfRow(box, y, code)) {
        int first = -1, last = -1;
        for (int i = 0; i < static_cast<int>(g.size()); ++i) {
            if (g[i].c == u' ') continue;
            const double overlap = std::min(r, g[i].right) - std::max(l, g[i].left);
            if (overlap >= 0.5 * (g[i].right - g[i].left)) {
                if (first < 0) first = i;
                last = i;
            }
        }
        if (first < 0) continue;
        widenToBrackets(g, first, last);
        ++opens[first];
        ++closes[last + 1];
    }
    QString s;
    for (int i = 0; i <= static_cast<int>(g.size()); ++i) {
        for (int k = 0; k < closes[i]; ++k) s += u')';
        for (int k = 0; k < opens[i]; ++k) s += QStringLiteral("~(");
        if (i < static_cast<int>(g.size())) s += g[i].c;
    }
    return s;
}

// ---- Evaluating an expression --------------------------------------------------------------

class Expression {
public:
    // A, B, C from the bits 1, 2, 4 of `inputs`; nullopt when the text is not
    // an expression.
    static std::optional<bool> evaluate(const QString& text, int inputs) {
        Expression e(text, inputs);
        const std::optional<bool> v = e.sum();
        e.skip();
        if (!v || e.m_at != e.m_text.size()) return std::nullopt;
        return v;
    }

private:
    Expression(const QString& text, int inputs) : m_text(text), m_inputs(inputs) {}
    void skip() {
        while (m_at < m_text.size() && m_text[m_at] == u' ') ++m_at;
    }
    bool take(QChar c) {
        skip();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    std::optional<bool> sum() {
        std::optional<bool> v = product();
        while (v && take(u'+')) {
            const std::optional<bool> r = product();
            if (!r) return std::nullopt;
            v = *v || *r;
        }
        return v;
    }
    std::optional<bool> product() {
        std::optional<bool> v = factor();
        while (v && take(u'.')) {
            const std::optional<bool> r = factor();
            if (!r) return std::nullopt;
            v = *v && *r;
        }
        return v;
    }
    std::optional<bool> factor() {
        skip();
        if (m_at >= m_text.size()) return std::nullopt;
        const QChar c = m_text[m_at++];
        if (c == u'~') {
            const std::optional<bool> v = factor();
            return v ? std::optional<bool>(!*v) : std::nullopt;
        }
        if (c == u'(') {
            const std::optional<bool> v = sum();
            return v && take(u')') ? v : std::nullopt;
        }
        if (c == u'0' || c == u'1') return c == u'1';
        if (c == u'A' || c == u'B' || c == u'C') return ((m_inputs >> (c.unicode() - u'A')) & 1) != 0;
        return std::nullopt;
    }
    QString m_text;
    int m_inputs;
    int m_at = 0;
};

// The sides of a law row: the name before a run of blanks, a leading
// "Result" and the theorem named after a colon are left out; "=" separates
// the sides.
QStringList sidesOf(QString row) {
    const int gap = row.indexOf(QStringLiteral("   "));
    if (gap >= 0) row = row.mid(gap);
    row = row.trimmed();
    if (row.startsWith(QStringLiteral("Result"))) row = row.mid(6);
    QString law = row.section(u':', 0, 0).trimmed();
    if (law.endsWith(u'.')) law.chop(1);
    QStringList sides;
    for (const QString& side : law.split(u'='))
        if (!side.trimmed().isEmpty()) sides << side.trimmed();
    return sides;
}

// Every side the same function of A, B and C.
::testing::AssertionResult sameFunction(const QStringList& sides) {
    if (sides.size() < 2) return ::testing::AssertionFailure() << "fewer than two sides: " << sides.join(" | ").toStdString();
    for (int inputs = 0; inputs < 8; ++inputs) {
        std::optional<bool> first;
        for (const QString& s : sides) {
            const std::optional<bool> v = Expression::evaluate(s, inputs);
            if (!v) return ::testing::AssertionFailure() << "cannot read \"" << s.toStdString() << '"';
            if (!first) first = v;
            else if (*v != *first)
                return ::testing::AssertionFailure()
                       << '"' << s.toStdString() << "\" differs from \"" << sides[0].toStdString() << "\" for A "
                       << (inputs & 1) << " B " << ((inputs >> 1) & 1) << " C " << ((inputs >> 2) & 1);
        }
    }
    return ::testing::AssertionSuccess();
}

// ---- The rows ---------------------------------------------------------------------------------

struct Row {
    int y;
    platform::OleColor colour;
    double fromX = 0, toX = 1e9;
};

struct LawCase {
    int sub;
    const char* name;
    std::vector<Row> laws;    // each row a law on its own
    std::vector<Row> chain;   // a worked example: each row's result equals the first
    std::vector<Row> chain2;  // a second worked example
};

void PrintTo(const LawCase& c, std::ostream* os) { *os << c.name; }

std::vector<LawCase> lawCases() {
    return {
        {0,
         "Postulates",
         {{20, 5}, {50, 5}, {80, 2}, {110, 2}, {140, 6}, {170, 6}, {200, 1}, {230, 1}, {260, 4}, {290, 4}},
         {},
         {}},
        {1, "CommutativeAssociative", {{20, 5}, {50, 5}, {80, 2}, {200, 4}}, {}, {}},
        {2, "Identity", {{20, 5}, {50, 5}, {85, 6}, {115, 6}, {150, 1}, {180, 1}, {215, 9}, {245, 9}}, {}, {}},
        {3, "AbsorptionNegation", {{20, 12}, {185, 9}}, {}, {}},
        {4, "Distributive", {{20, 9}, {170, 4}}, {}, {}},
        {6,
         "TheoremSimplification",
         {{15, 0}, {75, 0, 150}, {90, 0, 150}, {255, 0, 250}, {285, 0, 250}},
         {{60, 9}, {75, 9, 0, 150}, {90, 9, 0, 150}},
         {{240, 4}, {255, 4, 0, 250}, {270, 4, 0, 250}, {285, 4, 0, 250}}},
        {7,
         "DeMorganSimplification",
         {{105, 0, 150}, {120, 0, 150}},
         {{60, 9}, {75, 9, 0, 150}, {90, 9, 0, 150}, {105, 9, 0, 150}, {120, 9, 0, 150}},
         {{240, 12, 0, 300}, {255, 12, 0, 150}, {270, 12, 0, 150}, {285, 12, 0, 150}, {300, 12, 0, 150}}},
    };
}

class BooleanAlgebraLaws : public BooleanAlgebraTest,
                           public ::testing::WithParamInterface<std::tuple<LawCase, int>> {};

TEST_P(BooleanAlgebraLaws, EverySideAndStepIsTheSameFunction) {
    const auto& [c, zoom] = GetParam();
    zoomSteps(zoom);
    BooleanAlgebra& w = openSub(c.sub);
    for (const Row& r : c.laws) {
        const QString row = readRow(*w.Picture1, r.y, r.colour, r.fromX, r.toX);
        EXPECT_TRUE(sameFunction(sidesOf(row))) << "law at y " << r.y << ": " << row.toStdString();
        // "A + A . B = A  :  A . (A + B) = A" holds two laws.
        if (row.contains(QStringLiteral("  :  "))) { EXPECT_TRUE(sameFunction(sidesOf(row.section(QStringLiteral("  :  "), 1)))); }
    }
    for (const auto* chain : {&c.chain, &c.chain2}) {
        if (chain->empty()) continue;
        QStringList steps;
        QString read;
        for (const Row& r : *chain) {
            const QString row = readRow(*w.Picture1, r.y, r.colour, r.fromX, r.toX);
            read += row + QStringLiteral(" | ");
            const QStringList sides = row.trimmed().startsWith(u'=') ? QStringList{row.trimmed().mid(1).trimmed()} : sidesOf(row);
            steps += sides;
        }
        EXPECT_EQ(steps.size(), static_cast<qsizetype>(chain->size())) << read.toStdString();
        EXPECT_TRUE(sameFunction(steps)) << read.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(All, BooleanAlgebraLaws,
                         ::testing::Combine(::testing::ValuesIn(lawCases()), ::testing::Values(0, 2, 5)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_zoom" +
                                    std::to_string(std::get<1>(info.param));
                         });

// ---- Expressions printed beside the circuits -------------------------------------------------

// A barred expression at (x, y) against the level the gate beside it shows.
struct Beside {
    int sub;
    int x, y;
    platform::OleColor colour;
    int outX, outY;  // the output digit it names
};

TEST_F(BooleanAlgebraTest, BarredExpressionsNameTheirGatesAtEveryZoomStep) {
    const Beside cases[] = {
        {5, 195, 116, 12, 200, 99},  {5, 480, 85, 12, 490, 99},   {5, 195, 246, 9, 200, 229},
        {5, 480, 215, 9, 490, 229},  {6, 430, 17, 9, 415, 30},    {7, 440, 42, 9, 415, 30},
        {7, 470, 180, 12, 480, 194}, {7, 480, 300, 12, 490, 284},
    };
    for (int zoom : {0, 5}) {
        for (int combo = 0; combo < 4; ++combo) {
            for (const Beside& b : cases) {
                zoomSteps(zoom);
                BooleanAlgebra& w = openSub(b.sub);
                setInputs(w, combo & 1, combo & 2, false);
                const QString expression = readRow(*w.Picture1, b.y, b.colour, b.x - 1, b.x + 150);
                const std::optional<bool> v = Expression::evaluate(expression, combo);
                ASSERT_TRUE(v.has_value()) << expression.toStdString();
                EXPECT_EQ(shownAt(*w.Picture1, b.outX, b.outY, 0), *v ? QStringLiteral("1") : QStringLiteral("0"))
                    << expression.toStdString() << " zoom " << zoom << " inputs " << combo;
            }
        }
    }
}

TEST_F(BooleanAlgebraTest, DeMorganHeadingsNegateTheGroupAgainstTheLetters) {
    for (int zoom : {0, 5}) {
        zoomSteps(zoom);
        BooleanAlgebra& w = openSub(5);
        for (const auto& [y, colour] : {std::pair{20, 12}, std::pair{160, 9}}) {
            const QString row = readRow(*w.Picture1, y, colour, 100);
            // "~(A . B) = ~(A) + ~(B)": the negated group equals its dual.
            const int split = row.indexOf(QStringLiteral(" = "));
            ASSERT_GT(split, 0) << row.toStdString();
            EXPECT_TRUE(sameFunction({row.left(split), row.mid(split + 3)})) << row.toStdString() << " zoom " << zoom;
        }
    }
}

// The bars that follow the zoom step over one letter: at zoom step 2 each
// starts where its letter stands. (Placed at 292 - FontIncrement,
// 126 - 8 x FontIncrement and 520 - 2 x FontIncrement they would start at 290,
// 110 and 516, left of their letters with the program's fonts.)
TEST_F(BooleanAlgebraTest, BarsOverOneLetterStartAtTheLetterAtZoomStepTwo) {
    struct Barred {
        int sub, y;
        platform::OleColor colour;
        double fromX, toX;
        int letter;  // its index in the row
    };
    const Barred cases[] = {{6, 15, 0, 250, 400, 4}, {6, 60, 9, 0, 300, 14}, {7, 180, 12, 460, 700, 11}};
    for (const Barred& c : cases) {
        zoomSteps(1);
        ASSERT_EQ(FontIncrement, 2);
        BooleanAlgebra& w = openSub(c.sub);
        const std::vector<Glyph> g = glyphsOfRow(*w.Picture1, c.y, c.colour, c.fromX, c.toX);
        ASSERT_GT(static_cast<int>(g.size()), c.letter);
        EXPECT_EQ(g[c.letter].c, u'A');
        bool found = false;
        for (const auto& [l, r] : barsOfRow(*w.Picture1, c.y, c.colour))
            if (std::abs(l - g[c.letter].left) < 1.0 && r <= g[c.letter].right + 0.5) found = true;
        EXPECT_TRUE(found) << "no bar at " << g[c.letter].left << " on row " << c.y;
    }
}

// The worked steps of the second example on the simplification page, as a
// student reads them, each with the rule written beside it. Each row is what
// that rule makes of the row above it: for the distribution rule the
// NOT B of NOT B + A . NOT B taken out, NOT B . (1 + A); for 1 + A = 1 that
// bracket gone.
struct WorkedStep {
    const char* name;
    int y;
    const char* reads;   // the row, "~(...)" where a bar stands
    const char* reason;  // the rule beside it, "" for the first row
};

void PrintTo(const WorkedStep& c, std::ostream* os) { *os << c.name; }

const WorkedStep ExampleTwoSteps[] = {
    {"Result", 240, "Result = (~(A . B)) + (~(~(A) + B))", ""},
    {"DeMorgan", 255, "= (~(A) + ~(B)) + (A . ~(B))", "DeMorgan's Theorem."},
    {"Distribution", 270, "= ~(A) + ~(B) . (1 + A)", "Distribution rule: Theorem 9."},
    {"OnePlusA", 285, "= (~(A) + ~(B))", "1 + A = 1: Theorem 5b."},
    {"DeMorganBack", 300, "= (~(A . B))", "DeMorgan's Theorem."},
};

class ExampleTwo : public BooleanAlgebraTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExampleTwo, EachStepIsTheRuleBesideItAndTheSameFunctionAsTheLast) {
    zoomSteps(GetParam());
    BooleanAlgebra& w = openSub(7);
    QString previous;
    for (const WorkedStep& step : ExampleTwoSteps) {
        SCOPED_TRACE(step.name);
        const QString row = readRow(*w.Picture1, step.y, 12, 0, 300);
        EXPECT_EQ(row, QString::fromUtf8(step.reads));
        if (*step.reason) { EXPECT_EQ(readRow(*w.Picture1, step.y, 0, 150), QString::fromUtf8(step.reason)); }
        QString expression = row.trimmed();
        if (expression.startsWith(QStringLiteral("Result"))) expression = expression.mid(6).trimmed();
        expression = expression.mid(1).trimmed();  // the "="
        // The same function of A and B as the row above, for every A and B.
        if (!previous.isEmpty()) {
            for (int inputs = 0; inputs < 4; ++inputs) {
                const std::optional<bool> before = Expression::evaluate(previous, inputs),
                                          now = Expression::evaluate(expression, inputs);
                ASSERT_TRUE(before && now) << previous.toStdString() << " | " << expression.toStdString();
                EXPECT_EQ(*now, *before) << "A " << (inputs & 1) << " B " << (inputs >> 1);
            }
        }
        previous = expression;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryZoomStep, ExampleTwo, ::testing::Values(0, 1, 2, 3, 4, 5),
                         [](const auto& info) { return "Step" + std::to_string(info.param); });

}  // namespace

namespace booleanalgebra_expressions_test {

// ---- Example 1 of the De Morgan page: the rule its De Morgan step names ----------------------

// The two-input gates as their truth tables give them.
struct Gate {
    const char* name;
    bool (*of)(bool, bool);
};
const Gate Gates[] = {
    {"AND", [](bool p, bool q) { return p && q; }},
    {"OR", [](bool p, bool q) { return p || q; }},
    {"NAND", [](bool p, bool q) { return !(p && q); }},
    {"NOR", [](bool p, bool q) { return !(p || q); }},
};

const Gate* gateNamed(const QString& name) {
    for (const Gate& g : Gates)
        if (name == QLatin1String(g.name)) return &g;
    return nullptr;
}

class ExampleOne : public BooleanAlgebraTest, public ::testing::WithParamInterface<int> {};

// The step from NOT (NOT (A . B) + B) names the gate a NOR becomes when its
// inputs are inverted: that gate of NOT P and NOT Q is NOR (P, Q) for every P
// and Q (a NOR is the AND of the inverted inputs, theorem 10b), and the row
// beside the rule is that gate of NOT (NOT (A . B)) and NOT B.
TEST_P(ExampleOne, TheDeMorganStepNamesTheGateItsRowIs) {
    zoomSteps(GetParam());
    BooleanAlgebra& w = openSub(7);
    const QString rule = readRow(*w.Picture1, 75, 0, 150);
    static const QRegularExpression named(QStringLiteral(R"(^Change (\w+) to (\w+) invert variables : DeMorgan's Theorem\.$)"));
    const auto m = named.match(rule);
    ASSERT_TRUE(m.hasMatch()) << rule.toStdString();
    const Gate* from = gateNamed(m.captured(1));
    const Gate* to = gateNamed(m.captured(2));
    ASSERT_NE(from, nullptr) << m.captured(1).toStdString();
    ASSERT_NE(to, nullptr) << m.captured(2).toStdString();
    EXPECT_STREQ(from->name, "NOR") << "the group under the outer bar is an OR";
    for (const bool p : {false, true})
        for (const bool q : {false, true})
            EXPECT_EQ(to->of(!p, !q), from->of(p, q)) << rule.toStdString() << " for P " << p << " Q " << q;

    // The row beside the rule, read with its bars, against the named gate of
    // the inverted inputs NOT (A . B) and B.
    QString row = readRow(*w.Picture1, 75, 9, 0, 150).trimmed();
    ASSERT_TRUE(row.startsWith(u'=')) << row.toStdString();
    row = row.mid(1).trimmed();
    for (int inputs = 0; inputs < 4; ++inputs) {
        const bool a = inputs & 1, b = inputs & 2;
        const std::optional<bool> shown = Expression::evaluate(row, inputs);
        ASSERT_TRUE(shown.has_value()) << row.toStdString();
        const bool p = !(a && b), q = b;
        EXPECT_EQ(*shown, to->of(!p, !q)) << row.toStdString() << " for A " << a << " B " << b;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryZoomStep, ExampleOne, ::testing::Values(0, 2, 5),
                         [](const auto& info) { return "Step" + std::to_string(info.param); });

}  // namespace booleanalgebra_expressions_test
