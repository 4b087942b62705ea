// The signed decimal, sequence, temperature and matrix pages of the number
// systems window.
#include "numbersystemsfixture.h"

#include "tests/common/crowdedpages.h"

#include "library/shared.h"
#include "platform/services.h"

#include <QRegularExpression>
#include <cstdlib>
#include <memory>
#include <optional>

using namespace tavimo;
using numberstest::NumberSystemsTest;

namespace numbersystems_pages_test {

const QChar Times(0x00D7);
const QChar Divide(0x00F7);
const QChar Degree(0x00B0);

// The helpers find bars and texts by position in what the picture has drawn. Bar positions are
// given in the page's own units and their y is multiplied by 1.28 to reach drawing coordinates,
// while x is used as it is.
class PagesTest : public NumberSystemsTest {
protected:
    // A number as the pages write it: "(-20)" is -20.
    static double number(QString t) {
        t = t.trimmed();
        const bool negative = t.startsWith(QStringLiteral("(-"));
        t.remove(u'(').remove(u')').remove(u'\'');
        const double v = platform::Val(t);
        return negative && v > 0 ? -v : v;
    }

    // The bars are drawing, not figures: their lengths are worked in single
    // precision, a few millionths of a unit from the exact proportion, and
    // checked to a thousandth of a drawing unit (well under a pixel).
    static constexpr double BarUnits = 1e-3;

    // The filled box whose one corner lies at (x, y) of the picture; its other corner.
    // With `below` only a box that lies below y counts.
    static std::optional<QPointF> boxFrom(const platform::PictureBox& box, double x, double y, bool below = false) {
        // Boxes are tried in drawing order and the first match is returned. No match gives an
        // empty result, which the bar helpers turn into NaN.
        for (const platform::DrawItem& item : box.drawn()) {
            if (item.kind != platform::DrawItem::Kind::FilledBox) continue;
            // A box may have been drawn from either corner, so both are tried as the anchor. The
            // below flag tells apart two boxes that touch at this y: one that ends here has its
            // other corner above and is refused.
            for (auto [a, b] : {std::pair{item.p1, item.p2}, std::pair{item.p2, item.p1}})
                if (std::fabs(a.x() - x) < 0.6 && std::fabs(a.y() - y) < 0.6 && (!below || b.y() > a.y())) return b;
        }
        return std::nullopt;
    }

    // Height (upwards) of the addition bar standing at x on the axis y 175.
    static double barHeight(const platform::PictureBox& box, double left) {
        // The bar stands on the axis at 175 x 1.28 = 224. A far corner at 121.6 gives (224 -
        // 121.6) / 1.28 = 80. A bar hanging below the axis gives a negative height. NaN for a
        // missing bar fails the comparisons made with it.
        const auto corner = boxFrom(box, left, 175 * 1.28);
        return corner ? (175 * 1.28 - corner->y()) / 1.28 : std::nan("");
    }

    // Length (rightwards) of the subtraction bar whose top is at y.
    static double barLength(const platform::PictureBox& box, double top) {
        // The bars start from the line x = 280, and one drawn to the left of it has a negative
        // length. No factor is needed, as x is not scaled.
        const auto corner = boxFrom(box, 195 + 85, top * 1.28, true);
        return corner ? corner->x() - (195 + 85) : std::nan("");
    }

    // For right-aligned figures, whose left edge depends on how many digits they have.
    static const platform::DrawItem* textEndingAt(const platform::PictureBox& box, double right, double y) {
        for (const platform::DrawItem* item : textsOnRow(box, y))
            if (std::fabs(item->p1.x() + item->textWidth - right) < 1) return item;
        return nullptr;
    }

    // Returns the first match in drawing order, or null. The pointer refers to an entry in the
    // picture's drawn list, so it must be used before the page is redrawn.
    static const platform::DrawItem* textStartingWith(const platform::PictureBox& box, const QString& prefix) {
        for (const platform::DrawItem& item : box.drawn())
            if (item.kind == platform::DrawItem::Kind::Text && item.text.startsWith(prefix)) return &item;
        return nullptr;
    }

    // A source that gives the elements in turn.
    static std::function<float()> elements(std::vector<int> values) {
        // The counter is shared so that copies of the returned function go on from one position
        // instead of each starting again. The list must not be empty, because the position is
        // taken modulo its size.
        auto next = std::make_shared<std::size_t>(0);
        // Puts the value in the middle of its ninth of the range 0 to 1: 4 gives 4.5 / 9 = 0.5,
        // and nine times that cut to a whole number is 4 again. The half keeps rounding from
        // slipping to a neighbour.
        return [values, next] { return (static_cast<float>(values[(*next)++ % values.size()]) + 0.5f) / 9.0f; };
    }
};

// ---- Further addition and subtraction ------------------------------------------------

TEST_F(PagesTest, AdditionOfTheDefaults) {
    NumberSystems& w = openSub(5);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Sum = 23.60 + 13.50")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= 37.10")));
    // The bars share 80 units in proportion to the two sizes together: 23.6 of 37.1 is about 50.9
    // and 13.5 is about 29.1. With both values positive the sum fills the whole 80.
    EXPECT_NEAR(barHeight(*w.Picture1, 300), 80 * 23.6 / 37.1, BarUnits);
    EXPECT_NEAR(barHeight(*w.Picture1, 350), 80 * 13.5 / 37.1, BarUnits);
    EXPECT_NEAR(barHeight(*w.Picture1, 400), 80, BarUnits);
}

TEST_F(PagesTest, AdditionWithANegativeValueHangsBelowTheAxis) {
    NumberSystems& w = openSub(5);
    enter(w, QStringLiteral("10"), 0);
    enter(w, QStringLiteral("-30"), 1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Sum = 10 + (-30)")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= (-20)")));
    // The scale comes from the sizes without their signs: 80 / (10 + 30) = 2. So 10 stands 20
    // high, -30 hangs 60 down and the sum -20 hangs 40 down.
    EXPECT_NEAR(barHeight(*w.Picture1, 300), 20, BarUnits);
    EXPECT_NEAR(barHeight(*w.Picture1, 350), -60, BarUnits);
    EXPECT_NEAR(barHeight(*w.Picture1, 400), -40, BarUnits);
}

TEST_F(PagesTest, SubtractionOfTheDefaults) {
    NumberSystems& w = openSub(6);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Check   10.10 + 13.50 = 23.60")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= 10.10")));
    // Here all three bars share 220 units: 23.6 + 13.5 + 10.1 = 47.2. The first is half of that,
    // since it equals the other two together, and is 110 long.
    EXPECT_NEAR(barLength(*w.Picture1, 70), 220 * 23.6 / 47.2, BarUnits);
    EXPECT_NEAR(barLength(*w.Picture1, 80), 220 * 13.5 / 47.2, BarUnits);
    EXPECT_NEAR(barLength(*w.Picture1, 90), 220 * 10.1 / 47.2, BarUnits);
}

TEST_F(PagesTest, ZeroValuesDrawBarsOfNoLength) {
    // With both values 0 a scale worked from their total would divide by zero. The lengths are
    // compared for exact equality: the boxes must still be drawn, and a NaN would fail.
    for (int sub : {5, 6}) {
        NumberSystems& w = openSub(sub);
        enter(w, QStringLiteral("0"), 0);
        enter(w, QStringLiteral("0"), 1);
        if (sub == 5) {
            for (int left : {300, 350, 400}) EXPECT_EQ(barHeight(*w.Picture1, left), 0);
            EXPECT_NE(textAt(*w.Picture1, 315, 165), nullptr);
        } else {
            for (int top : {70, 80, 90}) EXPECT_EQ(barLength(*w.Picture1, top), 0);
            EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Check   0 + 0 = 0")));
        }
    }
}

// ---- Further multiplication and division ---------------------------------------------

TEST_F(PagesTest, MultiplicationCheckByDecimalPlaces) {
    NumberSystems& w = openSub(7);
    // The points are taken out and the decimal places added: 632 x 51723 = 32688936, and 1 + 3
    // places put the point back at 3268.8936.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("a =  632    ( 1, decimal places)")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("b =  51723    ( 3, decimal places)")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Multiply  632 ") + Times + QStringLiteral(" 51723 = 32688936")));
    // Every digit of the digit product, with the point put back.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Insert decimal point = 3268.8936")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("(-63.2) ") + Times + QStringLiteral(" 51.723 = (-3268.8936)")));
    enter(w, QStringLiteral("0.5"), 0);
    enter(w, QStringLiteral("0.25"), 1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Multiply  5 ") + Times + QStringLiteral(" 25 = 125")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Insert decimal point = 0.125")));
    // A whole first number has no decimal point to take out, so the check by decimal places
    // disappears from the page.
    enter(w, QStringLiteral("100"), 0);
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("Check.")));
}

TEST_F(PagesTest, InsertedPointIsExact) {
    // The text is built from whole digits, never from a floating-point quotient. Zeros are added
    // in front where digits run short (125 with three places is 0.125) and dropped at the end (10
    // with two places is 0.1).
    EXPECT_EQ(NumberSystems::insertDecimalPoint(32688936, 4), QStringLiteral("3268.8936"));
    EXPECT_EQ(NumberSystems::insertDecimalPoint(125, 3), QStringLiteral("0.125"));
    EXPECT_EQ(NumberSystems::insertDecimalPoint(10, 2), QStringLiteral("0.1"));
    EXPECT_EQ(NumberSystems::insertDecimalPoint(100, 2), QStringLiteral("1"));
    // The leading blank and the missing 0 before the point are accepted. Leading zeros vanish from
    // the digits but still count as places, so .05 is 5 with two places.
    EXPECT_EQ(NumberSystems::decimalDigits(QStringLiteral(" .05")).digits, 5);
    EXPECT_EQ(NumberSystems::decimalDigits(QStringLiteral(" .05")).places, 2);
}

TEST_F(PagesTest, DivisionOfTheDefaults) {
    NumberSystems& w = openSub(8);
    // The divisor has three decimals, so both numbers are multiplied by 1000: 63.2 becomes 63200
    // and 51.723 becomes 51723.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("63200")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("51723")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("to make denominator a whole number.")));
    // 51.723 goes into 63.2 once, leaving 63.2 - 51.723 = 11.477.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Put another way, 51.723 can be divided into 63.2   ' 1'   times "
                                                 "leaving a remainder of   '11.477'.")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Answer c = 1.22189355")));
    enter(w, QStringLiteral("25"), 1);
    // 25 is already whole, so there is nothing to simplify.
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("Simplified method.")));
    enter(w, QStringLiteral("0"), 1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Dividing by zero has resulted in an error.")));
    // The error message takes the place of the answer and the sentence; neither may appear with a
    // divisor of 0.
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("Answer")), 0);
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("Put another way")), 0);
    enter(w, QStringLiteral("0"), 0);
    enter(w, QStringLiteral("4"), 1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Put another way, 4 can be divided into 0   ' 0'   times leaving a "
                                                 "remainder of   '0'.")));
}

// ---- Exact decimals ------------------------------------------------------------------------

// The test's own decimal arithmetic: a typed value is n / 10^p exactly.
struct Decimal {
    // The digits without their point and the number of decimals: 51.723 is n = 51723 with p = 3.
    long long n = 0;
    int p = 0;
};

// The result has to fit 64 bits, which holds up to p = 18. A p of 0 or less gives 1.
long long tenTo(int p) {
    long long t = 1;
    while (p-- > 0) t *= 10;
    return t;
}

// Accepts digits and a point, no sign; wideOf takes a minus off before calling it.
Decimal decimalOf(const char* typed) {
    Decimal d;
    bool point = false;
    for (const char* c = typed; *c; ++c) {
        if (*c == '.') {
            point = true;
            continue;
        }
        d.n = d.n * 10 + (*c - '0');
        // Adds 1 for each digit read after the point and 0 before it.
        d.p += point;
    }
    return d;
}

// Wider decimals for quotients of many places: n / 10^p.
struct WideDecimal {
    // 128 bits hold 38 full digits, room for a typed value of fourteen digits multiplied by a
    // further power of ten.
    __int128 n = 0;
    int p = 0;
};

// Every digit, a 0 before the point, trailing zeros dropped; a negative
// value in brackets, "(-3.5)".
QString wideText(WideDecimal d) {
    // Drops zeros while there are decimals left to shorten: 250 with two places becomes 25 with
    // one. The stop at p = 0 keeps the zeros of a whole number such as 100. A value of 0 ends with
    // no places.
    while (d.p > 0 && d.n % 10 == 0) {
        d.n /= 10;
        --d.p;
    }
    __int128 m = d.n < 0 ? -d.n : d.n;
    QString t;
    // Runs at least once, so that 0 is written as "0" and not as an empty text.
    do {
        t.prepend(QChar(u'0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    if (d.p > 0) {
        // Fills up with zeros so that one digit stands before the point: 5 with three places
        // becomes "0005" and then "0.005".
        t = t.rightJustified(d.p + 1, u'0');
        t.insert(t.size() - d.p, u'.');
    }
    return d.n < 0 ? QStringLiteral("(-") + t + u')' : t;
}

QString decimalText(Decimal d) { return wideText({d.n, d.p}); }

__int128 wideTenTo(int p) {
    __int128 t = 1;
    while (p-- > 0) t *= 10;
    return t;
}

WideDecimal wideOf(const char* typed) {
    // The minus must go before decimalOf sees it, since that function would take it for a digit.
    // It is put back on the widened number.
    const bool negative = *typed == '-';
    const Decimal d = decimalOf(negative ? typed + 1 : typed);
    return {negative ? -static_cast<__int128>(d.n) : d.n, d.p};
}

WideDecimal atPlaces(WideDecimal d, int p) { return {d.n * wideTenTo(p - d.p), p}; }
WideDecimal operator+(WideDecimal a, WideDecimal b) {
    // Both numbers are brought to the longer count of decimals before their digits are added: 2.5
    // + 4.75 is 250 + 475 = 725 with two places.
    const int p = std::max(a.p, b.p);
    return {atPlaces(a, p).n + atPlaces(b, p).n, p};
}
WideDecimal operator-(WideDecimal a) { return {-a.n, a.p}; }
WideDecimal operator-(WideDecimal a, WideDecimal b) { return a + (-b); }
// The places add up and the zeros stay, as in 0.5 x 0.2 = 10 with two places; wideText drops them
// when the value is written.
WideDecimal operator*(WideDecimal a, WideDecimal b) { return {a.n * b.n, a.p + b.p}; }

// A figure as the signed pages write it: every digit, at least `fewest`
// decimals where it is not whole, negative in brackets: 23.60, (-20).
QString figureText(WideDecimal d, int fewest) {
    QString t = wideText(d);
    const qsizetype point = t.indexOf(u'.');
    if (point < 0) return t;
    // The closing bracket does not count as a decimal, and the zeros go in before it: "(-2.5)" has
    // its point at 3 and its bracket at 5, so one place, and becomes "(-2.50)".
    const qsizetype end = t.endsWith(u')') ? t.size() - 1 : t.size();
    const int places = static_cast<int>(end - point - 1);
    if (places < fewest) t.insert(end, QString(fewest - places, u'0'));
    return t;
}

// The quotient a / b as the division page writes it: exact wherever it ends
// (its divisor in lowest terms is made of twos and fives), else rounded half
// away from zero to eight places, its zeros kept, or to more where eight
// would show nothing, so that a tiny quotient keeps its first figure and
// its sign (0.00000001 / 3 is 0.000000003).
struct ShownQuotient {
    // For a rounded quotient value.p is also the number of places to write, so it must not be
    // shortened before text is called.
    WideDecimal value;
    bool rounded = false;
    QString text() const {
        if (!rounded) return wideText(value);
        // Its places kept, zeros and all: 1.00000000 for 0.99999999999.
        QString t = wideText(value);
        // Puts back what wideText dropped. A value of 100000000 with eight places comes out as
        // "1"; the point goes in after it, no places are found, and eight zeros follow. The end
        // moves past the point before the places are counted.
        qsizetype end = t.endsWith(u')') ? t.size() - 1 : t.size();
        if (!t.contains(u'.')) t.insert(end++, u'.');
        const int places = static_cast<int>(end - t.indexOf(u'.') - 1);
        t.insert(end, QString(value.p - places, u'0'));
        return t;
    }
};

// b must not be 0. It would leave rest at 0, which divides by two for ever. The test over zeros
// leaves such pairs out before it calls this.
ShownQuotient shownQuotient(WideDecimal a, WideDecimal b) {
    // Over a common power of ten the decimals cancel, and the quotient is that of two whole
    // numbers.
    const int p = std::max(a.p, b.p);
    const __int128 wa = atPlaces(a, p).n, wb = atPlaces(b, p).n;
    // The greatest common divisor by repeated remainders, on values without their signs. For a
    // dividend of 0 it is the divisor itself, so rest becomes 1 and the result is an exact 0.
    __int128 g = wa < 0 ? -wa : wa, r = wb < 0 ? -wb : wb;
    while (r != 0) {
        const __int128 t = g % r;
        g = r;
        r = t;
    }
    __int128 rest = (wb < 0 ? -wb : wb) / (g == 0 ? 1 : g);
    int twos = 0, fives = 0;
    while (rest % 2 == 0) rest /= 2, ++twos;
    while (rest % 5 == 0) rest /= 5, ++fives;
    if (rest == 1) {
        // A decimal place supplies one factor 2 and one factor 5, so the larger count decides. For
        // 1/40, with three twos and one five, three places give 0.025 and the division leaves
        // nothing over.
        const int places = std::max(twos, fives);
        return {{wa * wideTenTo(places) / wb, places}, false};
    }
    // Ends because the quotient is not 0 here: a dividend of 0 has left by the exact branch above.
    for (int places = 8;; ++places) {
        // One digit more than needed, cut off, then 5 added away from zero. For 2/3 that is
        // 666666666, then 666666671, and a tenth of it is 66666667. Division cuts towards zero, so
        // the 5 takes the sign of the value.
        const __int128 more = wa * wideTenTo(places + 1) / wb;
        const __int128 rounded = (more + (more < 0 ? -5 : 5)) / 10;
        // 0.00000001 / 3 gives (3 + 5) / 10 = 0 at eight places, so the loop goes on. At nine
        // places (33 + 5) / 10 = 3, which is 0.000000003.
        if (rounded != 0) return {{rounded, places}, true};
    }
}

// The check line of a division: the quotient shown times b, and by how much
// that falls short of a or goes over it.
QString expectedCheck(WideDecimal a, WideDecimal b, const ShownQuotient& q) {
    const WideDecimal product = q.value * b;
    // Worked from the rounded quotient: 1/3 shows 0.33333333, whose product with 3 is 0.99999999,
    // so 0.00000001 is left. An exact quotient leaves 0 and adds no words to the line.
    const WideDecimal left = a - product;
    QString expected = QStringLiteral("Check   ") + q.text() + u' ' + Times + u' ' + wideText(b) + QStringLiteral(" = ") +
                       wideText(product);
    if (left.n > 0) expected += QStringLiteral(", ") + wideText(left) + QStringLiteral(" short of ") + wideText(a);
    // Short and over go by the signed values, not by size: -1/3 gives the product -0.99999999,
    // which is greater than -1 and therefore "over". 2/3 is over too, with 2.00000001.
    if (left.n < 0) expected += QStringLiteral(", ") + wideText(-left) + QStringLiteral(" over ") + wideText(a);
    return expected;
}

struct DecimalCase {
    // Becomes the ending of the test's name, so it must be made of letters, digits and underscores
    // and must not repeat within a list.
    const char* name;
    const char* a;
    const char* b;
};

class ExactDecimals : public PagesTest, public ::testing::WithParamInterface<DecimalCase> {};

TEST_P(ExactDecimals, ProductsQuotientsAndRemaindersAreExact) {
    const DecimalCase& c = GetParam();
    // These cases carry no sign, so decimalOf can read them directly.
    const Decimal a = decimalOf(c.a), b = decimalOf(c.b);
    const QString A = QString::fromLatin1(c.a), B = QString::fromLatin1(c.b);

    NumberSystems& mul = openSub(7);
    enter(mul, A, 0);
    enter(mul, B, 1);
    // The entries must have been taken as typed; otherwise the figures below would be compared for
    // other operands.
    EXPECT_EQ(mul.InputLabel(0).text(), A);
    EXPECT_EQ(mul.InputLabel(1).text(), B);
    const QString product = decimalText({a.n * b.n, a.p + b.p});
    const auto first = textsOnRow(*mul.Picture1, 20);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back()->text, A + u' ' + Times + u' ' + B + QStringLiteral(" = ") + product);
    // The page shows this line when both factors have decimals. The cases with a whole number skip
    // it.
    if (a.p > 0 && b.p > 0) {
        EXPECT_TRUE(drew(*mul.Picture1, QStringLiteral("Insert decimal point = ") + product));
    }

    NumberSystems& div = openSub(8);
    enter(div, A, 0);
    enter(div, B, 1);
    // Both over the same power of ten: the quotient of two whole numbers.
    const int p = std::max(a.p, b.p);
    // 63.2 / 51.723 becomes 63200 / 51723. The values of these cases stay small enough for 64
    // bits: the largest numerator tried below is 63200 x 10^12, well under 9 x 10^18. Longer
    // operands belong in the tests that use the wide type.
    const long long wa = a.n * tenTo(p - a.p), wb = b.n * tenTo(p - b.p);
    QString quotient;
    // The first count of places that leaves no remainder gives the exact quotient: 25 / 40 ends at
    // three places, 0.625.
    for (int places = 0; places <= 12 && quotient.isEmpty(); ++places)
        if (wa * tenTo(places) % wb == 0) quotient = decimalText({wa * tenTo(places) / wb, places});
    if (quotient.isEmpty()) {
        // For 1/3 the nine places are 333333333; adding 5 and dropping the last digit gives
        // 33333333 over 10^8.
        const long long nine = wa * tenTo(9) / wb;  // nine places, then rounded to eight
        quotient = decimalText({(nine + 5) / 10, 8});
    }
    EXPECT_TRUE(drew(*div.Picture1, QStringLiteral("Answer c = ") + quotient));
    EXPECT_TRUE(drew(*div.Picture1, B + QStringLiteral(" = ") + quotient));
    // Whole-number division gives how many times b fits, and the remainder goes back to p places:
    // 63200 - 51723 = 11477 is 11.477.
    const long long times = wa / wb;
    const QString remainder = decimalText({wa - times * wb, p});
    EXPECT_TRUE(drew(*div.Picture1, QStringLiteral("Put another way, ") + B + QStringLiteral(" can be divided into ") + A +
                                        QStringLiteral("   ' ") + QString::number(times) +
                                        QStringLiteral("'   times leaving a remainder of   '") + remainder + QStringLiteral("'.")))
        << quotient.toStdString() << " " << remainder.toStdString();
}

// Decimals such as 0.7 and 0.1 have no exact binary form, so plain floating-point figures could
// show stray digits or a remainder nearly as large as the divisor. The list mixes whole and
// decimal operands and quotients that end with others that do not.
const DecimalCase DecimalCases[] = {
    {"PointSevenSquared", "0.7", "0.7"},
    {"NinetyNinePointNineNineSquared", "99.99", "99.99"},
    {"NinetyHundredthsByThirty", "0.9", "0.3"},
    {"HundredByAThousandth", "100", "0.001"},
    {"Defaults", "63.2", "51.723"},
    {"TenthByTwoTenths", "0.1", "0.2"},
    {"WholeDivisor", "2.5", "4"},
    {"Thirds", "1", "3"},
    {"SmallFactors", "0.05", "0.25"},
};

// Runs the test once for each case and names it after the case, so a failure tells which operands
// it used.
INSTANTIATE_TEST_SUITE_P(Pages, ExactDecimals, ::testing::ValuesIn(DecimalCases),
                         [](const ::testing::TestParamInfo<DecimalCase>& info) { return std::string(info.param.name); });

// ---- The check line of a division -----------------------------------------------------------

class DivisionCheck : public PagesTest, public ::testing::WithParamInterface<DecimalCase> {};

// The check multiplies the answer back. A quotient that does not end within
// twelve places is shown rounded to eight, and its product with b is then a
// little off a: the line shows that product and by how much it falls short
// of a (or goes over it), so that every figure on it is true.
TEST_P(DivisionCheck, IsTrueForTheQuotientShown) {
    const DecimalCase& c = GetParam();
    // Some of these cases are negative, so they are read with the function that knows a sign.
    const WideDecimal a = wideOf(c.a), b = wideOf(c.b);
    NumberSystems& w = openSub(8);
    if (a.n < 0 || b.n < 0) {
        // The keypad takes no sign here; the page still works signed values.
        w.ValueA = QString::fromLatin1(c.a).toDouble();
        w.ValueB = QString::fromLatin1(c.b).toDouble();
        w.results();
    } else {
        enter(w, QString::fromLatin1(c.a), 0);
        enter(w, QString::fromLatin1(c.b), 1);
    }

    const ShownQuotient shown = shownQuotient(a, b);
    const auto quotientText = [](const ShownQuotient& q) { return q.text(); };
    const ShownQuotient& q = shown;
    const QString expected = expectedCheck(a, b, shown);

    const platform::DrawItem* check = textStartingWith(*w.Picture1, QStringLiteral("Check   "));
    ASSERT_NE(check, nullptr);
    // A check too long for its row goes on in a second row under it, from
    // the same x, after its product.
    const platform::DrawItem* secondRow = nullptr;
    // A comma at the end of the first row means that the line was broken there. The second row is
    // sought less than 15 x 1.28 = 19.2 below it, in the same colour and at the same x, so that
    // other texts are not taken for it.
    if (check->text.endsWith(u','))
        for (const platform::DrawItem* t : w.Picture1->drawnTexts())
            if (t->colour == check->colour && t->p1.x() == check->p1.x() && t->p1.y() > check->p1.y() &&
                t->p1.y() < check->p1.y() + 15 * 1.28)
                secondRow = t;
    // The break stands where a blank would be, so joining the rows with a blank must give the
    // whole expected line.
    EXPECT_EQ(check->text + (secondRow ? QStringLiteral(" ") + secondRow->text : QString()), expected);
    // Beside the answer on its row, inside the picture.
    const platform::DrawItem* answer = textStartingWith(*w.Picture1, QStringLiteral("Answer c = "));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->text, QStringLiteral("Answer c = ") + quotientText(q));
    // The lines a ÷ b and (-a) ÷ (-b), each written and as a fraction, and
    // the answer give that same quotient; the other two its negative.
    int same = 0;
    // Two lines, each written in two ways, and the answer make five. The count may be higher: for
    // a dividend of 0 the other two lines also end in 0.
    for (const platform::DrawItem* t : w.Picture1->drawnTexts()) same += t->text.endsWith(QStringLiteral("= ") + quotientText(q)) ? 1 : 0;
    EXPECT_GE(same, 5) << quotientText(q).toStdString();
    if (secondRow) {
        // A broken check stands around the answer's row, one part above it and one below; an
        // unbroken one shares the answer's y exactly.
        EXPECT_LT(check->p1.y(), answer->p1.y());
        EXPECT_GT(secondRow->p1.y(), answer->p1.y());
        EXPECT_LE(secondRow->p1.x() + secondRow->textWidth, w.Picture1->ScaleLeft() + w.Picture1->ScaleWidth());
    } else {
        EXPECT_DOUBLE_EQ(check->p1.y(), answer->p1.y());
    }
    // The check starts to the right of where the answer ends, so a long quotient must push it
    // along and not run into it.
    EXPECT_GT(check->p1.x(), answer->p1.x() + answer->textWidth);
    EXPECT_LE(check->p1.x() + check->textWidth, w.Picture1->ScaleLeft() + w.Picture1->ScaleWidth());
}

// Covers rounding down (1/3) and up (2/3), quotients that end, signs in each position, and sizes
// from the ninth decimal to very large. 1 / 0.9999999999 is 1.0000000001..., which at eight places
// must keep its zeros: 1.00000000.
const DecimalCase CheckCases[] = {
    {"OneThird", "1", "3"},
    {"TwentyTwoSevenths", "22", "7"},
    {"TwoThirdsRoundedUp", "2", "3"},
    {"ExactQuarter", "1", "4"},
    {"ExactWhole", "100", "8"},
    {"ExactByAThousandth", "7", "0.007"},
    {"Defaults", "63.2", "51.723"},
    {"LargeQuotient", "100", "0.03"},
    {"LargeQuotientOfDecimals", "99.99", "0.07"},
    {"TinyQuotientKeepsItsFirstFigure", "0.00000001", "3"},
    {"TinyNegativeQuotient", "-0.00000001", "3"},
    {"NegativeDividend", "-1", "3"},
    {"NegativeDivisor", "22", "-7"},
    {"BothNegative", "-2", "-3"},
    {"ZeroDividend", "0", "7"},
    // Quotients that end past twelve places are written whole.
    {"EndsAtFourteenPlaces", "33.333333333333", "100"},
    {"EndsAtSixteenPlaces", "1", "0.0016"},
    {"EndsAtFortyNineTwos", "1", "56.294995342131"},
    {"RoundsToAWholeNumber", "1", "0.9999999999"},
    {"FourteenNinesOverAHalf", "99.999999999999", "0.5"},
    {"LongestFiguresNeverEnding", "99.999999999999", "56.294995342131"},
    {"LongestFiguresEnding", "99.999999999999", "0.000000000064"},
};

INSTANTIATE_TEST_SUITE_P(Pages, DivisionCheck, ::testing::ValuesIn(CheckCases),
                         [](const ::testing::TestParamInfo<DecimalCase>& info) { return std::string(info.param.name); });


// ---- Signed sums, differences, products and quotients ------------------------------------

// Over signs and zeros: the answer lines and the check line are the exact
// figures, and the bars stand in proportion to them.
TEST_F(PagesTest, SignedSumsAndDifferencesAreExact) {
    const char* const values[] = {"-99999", "-30", "-2.5", "0", "4.75", "13.5", "99998.75", "99999"};
    NumberSystems& add = openSub(5);
    for (const char* x : values) {
        for (const char* y : values) {
            const WideDecimal wx = wideOf(x), wy = wideOf(y);
            add.ValueX = QString::fromLatin1(x).toDouble();
            add.ValueY = QString::fromLatin1(y).toDouble();
            add.results();
            // Two decimals at least unless the result is whole: -2.5 + 4.75 gives "= 2.25", and
            // -30 + 0 gives "= (-30)".
            EXPECT_EQ(FOUND(textAt(*add.Picture1, 50, 70)).text, QStringLiteral("= ") + figureText(wx + wy, 2))
                << x << " + " << y;
            // With both values 0 the division would give infinity, and infinity times 0 is NaN; a
            // scale of 0 expects a bar of no height.
            const double scale = wx.n == 0 && wy.n == 0 ? 0 : 80 / (std::fabs(add.ValueX) + std::fabs(add.ValueY));
            EXPECT_NEAR(barHeight(*add.Picture1, 400), scale * (add.ValueX + add.ValueY), BarUnits) << x << " + " << y;
        }
    }
    NumberSystems& sub = openSub(6);
    for (const char* x : values) {
        for (const char* y : values) {
            const WideDecimal wx = wideOf(x), wy = wideOf(y);
            sub.ValueX = QString::fromLatin1(x).toDouble();
            sub.ValueY = QString::fromLatin1(y).toDouble();
            sub.results();
            // The check adds back: the difference plus y must give x again, with signs in
            // brackets.
            EXPECT_EQ(FOUND(textStartingWith(*sub.Picture1, QStringLiteral("Check   "))).text,
                      QStringLiteral("Check   ") + figureText(wx - wy, 2) + QStringLiteral(" + ") + figureText(wy, 2) +
                          QStringLiteral(" = ") + figureText(wx, 2));
            const double difference = sub.ValueX - sub.ValueY;
            // The three bars share the 220 units, so the size of the difference counts in the
            // total as well.
            const double total = std::fabs(sub.ValueX) + std::fabs(sub.ValueY) + std::fabs(difference);
            const double scale = total == 0 ? 0 : 220 / total;
            EXPECT_NEAR(barLength(*sub.Picture1, 90), scale * difference, BarUnits) << x << " - " << y;
            // The first value is never larger than the second and the difference together, so its
            // bar takes at most half of 220.
            EXPECT_LE(std::fabs(barLength(*sub.Picture1, 70)), 110 + BarUnits);
        }
    }
}

// Over zeros and decimals: every sign line, the answer, the check and the
// remainder sentence are the exact figures (a quotient that goes on at its
// eight places).
TEST_F(PagesTest, SignLinesAreExact) {
    const char* const values[] = {"0", "0.5", "2.5", "7", "63.2", "100", "0.00000001", "3"};
    NumberSystems& mul = openSub(7);
    NumberSystems& div = openSub(8);
    // The order of the four lines on the page, 40 units apart from y 20: both plus, both minus,
    // then one minus in the second and in the first place.
    const int signs[4][2] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    // Negating 0 leaves 0, so an operand of 0 is written "0" in the negative lines too, without a
    // bracket.
    const auto signed_ = [](WideDecimal d, int sign) { return sign < 0 ? -d : d; };
    for (const char* a : values) {
        for (const char* b : values) {
            const WideDecimal wa = wideOf(a), wb = wideOf(b);
            mul.ValueA = QString::fromLatin1(a).toDouble();
            mul.ValueB = QString::fromLatin1(b).toDouble();
            // Both pages are open at once, so the page number is set to match the one being
            // redrawn, 7 here and 8 below.
            SubTopic[51] = 7;
            mul.results();
            for (int k = 0; k < 4; ++k) {
                const auto row = textsOnRow(*mul.Picture1, 20 + 40 * k);
                ASSERT_FALSE(row.empty());
                const WideDecimal p = signed_(wa, signs[k][0]), q = signed_(wb, signs[k][1]);
                EXPECT_EQ(row.back()->text,
                          wideText(p) + u' ' + Times + u' ' + wideText(q) + QStringLiteral(" = ") + wideText(p * q));
            }
            SubTopic[51] = 8;
            div.ValueA = mul.ValueA;
            div.ValueB = mul.ValueB;
            div.results();
            // Just the message is checked for a divisor of 0; what follows needs a quotient.
            if (wb.n == 0) {
                EXPECT_TRUE(drew(*div.Picture1, QStringLiteral("Dividing by zero has resulted in an error.")));
                continue;
            }
            for (int k = 0; k < 4; ++k) {
                const auto row = textsOnRow(*div.Picture1, 20 + 40 * k);
                ASSERT_GE(row.size(), 2u);
                const WideDecimal p = signed_(wa, signs[k][0]), q = signed_(wb, signs[k][1]);
                // The line is drawn in two texts: the dividend with the sign, then the divisor
                // with the quotient.
                EXPECT_EQ(row[0]->text, wideText(p) + u' ' + Divide);
                EXPECT_EQ(row[1]->text, wideText(q) + QStringLiteral(" = ") + shownQuotient(p, q).text())
                    << a << " / " << b << " row " << k;
            }
            const ShownQuotient shown = shownQuotient(wa, wb);
            const platform::DrawItem& check = FOUND(textStartingWith(*div.Picture1, QStringLiteral("Check   ")));
            const QString expected = expectedCheck(wa, wb, shown);
            // A long check is broken into two rows, and the first row alone is then the beginning
            // of the expected line. The test of the check line above compares both rows.
            EXPECT_TRUE(check.text == expected || expected.startsWith(check.text)) << check.text.toStdString();
            const int places = std::max(wa.p, wb.p);
            // How many whole times b fits. 100 by 0.00000001 is 10000000000 times, more than 32
            // bits hold, so the count stays in the wide type.
            const __int128 times = atPlaces(wa, places).n / atPlaces(wb, places).n;
            const WideDecimal remainder = wa - WideDecimal{times, 0} * wb;
            const QString sentence = QStringLiteral("Put another way, ") + wideText(wb) +
                                     QStringLiteral(" can be divided into ") + wideText(wa) + QStringLiteral("   ' ") +
                                     wideText({times, 0}) + QStringLiteral("'   times leaving a remainder of   '") +
                                     wideText(remainder) + QStringLiteral("'.");
            EXPECT_EQ(FOUND(textStartingWith(*div.Picture1, QStringLiteral("Put another way"))).text, sentence);
        }
    }
}

// With the keypad's longest figures in both boxes, every text of the page
// (the four lines, the check, the sentence) is readable and inside the
// picture at every Scale Up step.
class LongestDivisions : public PagesTest, public ::testing::WithParamInterface<DecimalCase> {};

TEST_P(LongestDivisions, StayReadableAtEveryScaleUpStep) {
    const DecimalCase& c = GetParam();
    for (int step = 0; step <= crowdedpages::LargestZoomStep; ++step) {
        // The step has to be set before the page is opened, so that the window is built at that
        // size.
        crowdedpages::openAtZoomStep(step);
        NumberSystems& w = openSub(8);
        enter(w, QString::fromLatin1(c.a), 0);
        enter(w, QString::fromLatin1(c.b), 1);
        const QStringList findings = crowdedpages::unreadableTexts(w, QStringLiteral("zoom step %1").arg(step));
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
        // The window is closed and its pending deletion carried out within the round, so the next
        // step starts with a new one.
        w.unload();
        platform::flushDeletes();
    }
}

// The three lengthen different parts of the page: a quotient that never ends, an exact one of
// nineteen figures (1562499999999.984375), and a tiny one that needs fourteen places to show its
// first figure.
const DecimalCase LongestCases[] = {
    {"NeverEnding", "99.999999999999", "56.294995342131"},
    {"EndingLong", "99.999999999999", "0.000000000064"},
    {"TinyOverLongest", "0.000000000001", "99.999999999999"},
};

INSTANTIATE_TEST_SUITE_P(Pages, LongestDivisions, ::testing::ValuesIn(LongestCases),
                         [](const ::testing::TestParamInfo<DecimalCase>& info) { return std::string(info.param.name); });

// ---- Sequence and temperature ---------------------------------------------------------

TEST_F(PagesTest, SequenceOfTheDefaults) {
    NumberSystems& w = openSub(10);
    // The terms start at -7 and rise by 3. Their sum is -7 - 4 - 1 + 2 + 5 = -5, and negative
    // terms stand in brackets.
    const char* terms[] = {"(-7)", "(-4)", "(-1)", "2", "5"};
    for (int i = 1; i <= 5; ++i) {
        ASSERT_NE(textAt(*w.Picture1, 80 * i + 10, 90), nullptr) << i;
        EXPECT_EQ(FOUND(textAt(*w.Picture1, 80 * i + 10, 90)).text, QString::fromLatin1(terms[i - 1]));
    }
    // The dots take the place of a sixth term: 80 x 6 + 10 = 490.
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 490, 90)).text, QStringLiteral("..."));
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 90, 131)).text, QStringLiteral("(-7) + 3 = (-4)"));
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 330, 164)).text, QStringLiteral("2 + 3 = 5"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Sum of the terms = (-5)")));
    EXPECT_EQ(w.Caption(), QStringLiteral("Finding Next Number in a Sequence."));
}

TEST_F(PagesTest, SequenceLengthsAndDecimals) {
    NumberSystems& w = openSub(10);
    // The third entry is the number of terms.
    enter(w, QStringLiteral("8"), 2);
    {
        // Eight terms close up so that the "..." after the eighth, -7 + 7 x 3,
        // still ends inside the picture.
        const platform::DrawItem* dots = nullptr;
        const platform::DrawItem* eighth = nullptr;
        for (const platform::DrawItem* t : w.Picture1->drawnTexts()) {
            if (t->text == QStringLiteral("...")) dots = t;
            if (t->text == QString::number(-7 + 7 * 3)) eighth = t;
        }
        ASSERT_NE(dots, nullptr);
        ASSERT_NE(eighth, nullptr);
        EXPECT_DOUBLE_EQ(eighth->p1.y(), dots->p1.y());
        EXPECT_LT(eighth->p1.x() + eighth->textWidth, dots->p1.x());
        EXPECT_LE(dots->p1.x() + dots->textWidth, w.Picture1->ScaleLeft() + w.Picture1->ScaleWidth());
    }
    enter(w, QStringLiteral("2"), 2);
    // After two terms the dots move up to the third place, 80 x 3 + 10, and there is one step to
    // explain instead of four.
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 250, 90)).text, QStringLiteral("..."));
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("(-7) + 3")), 1);
    enter(w, QStringLiteral("5"), 2);
    enter(w, QStringLiteral("0.5"), 0);
    enter(w, QStringLiteral("0.2"), 1);
    // Terms that are not whole are written with two decimals.
    const char* terms[] = {"0.50", "0.70", "0.90", "1.10", "1.30"};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(FOUND(textAt(*w.Picture1, 80 * i + 10, 90)).text, QString::fromLatin1(terms[i - 1]));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Sum of the terms = 4.50")));
    // A step of 0 is allowed and repeats the first term: 5 x 0.5 = 2.50.
    enter(w, QStringLiteral("0"), 1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Sum of the terms = 2.50")));
}

class TemperatureTest : public PagesTest {
protected:
    // The colour of the arrowhead whose tip is at (x, y).
    static std::optional<OleColor> arrowAt(const platform::PictureBox& box, double x, double y) {
        // An arrowhead is drawn as a pie whose first point is the tip. With no arrowhead there the
        // result is empty, which equals no colour and fails the comparison.
        for (const platform::DrawItem& item : box.drawn())
            if (item.kind == platform::DrawItem::Kind::Pie && std::fabs(item.p1.x() - x) < 0.6 &&
                std::fabs(item.p1.y() - pictureY(y)) < 0.6)
                return item.colour;
        return std::nullopt;
    }
    // The top of the mercury column.
    static double mercuryTop(const platform::PictureBox& box) {
        // The column is the line of width 5. Its upper end has the smaller y, whichever end was
        // drawn first.
        for (const platform::DrawItem& item : box.drawn())
            if (item.kind == platform::DrawItem::Kind::Line && item.width == 5)
                return std::min(item.p1.y(), item.p2.y()) / 1.28;
        return std::nan("");
    }
};

TEST_F(TemperatureTest, FahrenheitInputMarksTheLeftBranch) {
    NumberSystems& w = openSub(11);
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Temp. ") + Degree + u'C');
    // The page opens at 53 °F: (53 - 32) x 5/9 = 105/9 = 11.67.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("11.67") + Degree + u'C'));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= 11.67") + Degree + u'C'));
    // Colour 9 marks the branch taken and colour 8 the other one. The arrow at the foot, where the
    // result is shown, is marked as well.
    EXPECT_EQ(arrowAt(*w.Picture1, 160, 77), ColourFromCode(9));
    EXPECT_EQ(arrowAt(*w.Picture1, 320, 77), ColourFromCode(8));
    EXPECT_EQ(arrowAt(*w.Picture1, 240, 245), ColourFromCode(9));
    // The scale has 100 °C at y 25 and uses 2.5 units for a degree, which puts 0 °C at 275.
    EXPECT_NEAR(mercuryTop(*w.Picture1), 25 + 2.5 * (100 - 105.0 / 9), BarUnits);
    enter(w, QStringLiteral("212"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("100") + Degree + u'C'));
    EXPECT_NEAR(mercuryTop(*w.Picture1), 25, BarUnits);
}

// °C = (°F - 32) × 5/9: the bracket is part of the formula, and the result
// shown is that formula worked for the temperature entered.
class FahrenheitToCelsius : public TemperatureTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FahrenheitToCelsius, TheFormulaKeepsItsBracketAndGivesTheResult) {
    NumberSystems& w = openSub(11);
    enter(w, QString::fromLatin1(GetParam()));
    EXPECT_TRUE(drew(*w.Picture1, QString(Degree) + QStringLiteral("C = (") + Degree + QStringLiteral("F - 32) ") + Times));
    // The form without the bracket must be absent, as it would mean taking 5/9 of 32 alone.
    EXPECT_FALSE(drew(*w.Picture1, QString(Degree) + QStringLiteral("C = ") + Degree + QStringLiteral("F - 32 ") + Times));
    // Worked in fractions so that rounding happens once, when the figure is written: 98.6 gives
    // 66.6 x 5/9 = 37 exactly.
    const exactfigures::Fraction celsius =
        (exactfigures::typed(GetParam()) - exactfigures::whole(32)) * exactfigures::Fraction::of(5, 9);
    const QString number = convertedFigure(celsius);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= ") + number + Degree + u'C')) << number.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, FahrenheitToCelsius, ::testing::Values("32", "53", "98.6", "150", "212", "32.0045", "32.45"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // A test name may not contain a point, so 98.6 becomes F98_6.
                             return "F" + QString::fromLatin1(info.param).replace(u'.', u'_').toStdString();
                         });

TEST_F(TemperatureTest, TheUnitButtonSwitchesToCelsiusInput) {
    NumberSystems& w = openSub(11);
    // The button shows the unit it would switch to, so its text turns to °F while the entry button
    // turns to °C.
    w.Trigger(1).click();
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Temp. ") + Degree + u'F');
    EXPECT_EQ(w.SelectButton(0).text(), QStringLiteral("Temp. ") + Degree + u'C');
    // The 53 stays in place and is now read as Celsius: 53 x 9/5 + 32 = 127.40.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("127.40") + Degree + u'F'));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("+ 32 = 127.40") + Degree + u'F'));
    EXPECT_EQ(arrowAt(*w.Picture1, 160, 77), ColourFromCode(8));
    EXPECT_EQ(arrowAt(*w.Picture1, 320, 77), ColourFromCode(9));
    // The column follows the Celsius value whichever unit is typed: 25 + 2.5 x (100 - 53) = 142.5.
    EXPECT_NEAR(mercuryTop(*w.Picture1), 142.5, BarUnits);
    enter(w, QStringLiteral("0"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("32") + Degree + u'F'));
    EXPECT_NEAR(mercuryTop(*w.Picture1), 275, BarUnits);
}

TEST_F(TemperatureTest, FlowchartSymbolsByTheirExactNames) {
    NumberSystems& w = openSub(11);
    const char* known[] = {"InputOutput", "ComputerProcess", "Decision", "visual display"};
    // Each differs from a known name in its case, by a blank at the end, or by a missing part, and
    // must not match.
    const char* unknown[] = {"inputoutput", "Decision ", "Visual Display", "Process"};
    // Aims the symbol's drawing at the picture that is examined below.
    CurrentPicture = w.Picture1;
    for (const char* kind : known) {
        // Cleared for each name, so that a text left by the one before cannot pass the check.
        w.Picture1->Cls();
        w.DrawFlowchartSymbol(200, 100, QString::fromLatin1(kind), QStringLiteral("one"), QStringLiteral("two"), 4);
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("one"))) << kind;
        EXPECT_EQ(w.Picture1->ForeColor(), 0);
    }
    for (const char* kind : unknown) {
        w.Picture1->Cls();
        // The colour is set to something other than 0 first; otherwise the check that it ends at 0
        // would prove nothing for a name that draws nothing.
        w.Picture1->setForeColor(ColourFromCode(4));
        w.DrawFlowchartSymbol(200, 100, QString::fromLatin1(kind), QStringLiteral("one"), QStringLiteral("two"), 4);
        EXPECT_TRUE(w.Picture1->drawn().empty()) << kind;
        EXPECT_EQ(w.Picture1->ForeColor(), 0);
    }
}

// ---- Matrices ----------------------------------------------------------------------------

class MatrixTest : public PagesTest {
protected:
    using M = std::vector<std::vector<int>>;
    // A sales table read from the picture.
    static M table(const platform::PictureBox& box, int x, int y) {
        // Cells start at -1, which no matrix element can be, so a figure that is not found shows
        // up as a mismatch.
        M m(3, std::vector<int>(3, -1));
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
                if (const auto* t = textEndingAt(box, x + 36 * j + 50, y + 20 * i + 5)) m[i - 1][j - 1] = t->text.toInt();
        return m;
    }
    // A bracketed 3 x 3 matrix read from the picture.
    static M bracketed(const platform::PictureBox& box, int x, int y) {
        M m(3, std::vector<int>(3, -1));
        // The bracketed figures are left-aligned, 30 apart across and 16 down, counted from 0,
        // whereas the table above is right-aligned and counted from 1.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                if (const auto* t = textAt(box, x + 10 + 30 * j, y - 23 + 16 * i)) m[i][j] = t->text.toInt();
        return m;
    }
};

TEST_F(MatrixTest, AdditionAgreesInTablesBracketsAndCalculations) {
    NumberSystems& w = openSub(12);
    // Seeded once before the rounds, so they draw different matrices but the same ones on each
    // run.
    platform::Randomize(12);
    for (int round = 0; round < 30; ++round) {
        w.Trigger(0).click();
        const M a = table(*w.Picture1, 60, 30), b = table(*w.Picture1, 260, 30), c = table(*w.Picture1, 460, 30);
        // The same nine figures stand twice on the page, in the table and in brackets, and the two
        // must agree.
        EXPECT_EQ(bracketed(*w.Picture1, 150, 195), a);
        EXPECT_EQ(bracketed(*w.Picture1, 300, 195), b);
        EXPECT_EQ(bracketed(*w.Picture1, 455, 195), c);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // The lower bound also catches a cell that was not found, which reads -1.
                EXPECT_GE(a[i][j], 0);
                EXPECT_LE(a[i][j], 8);
                EXPECT_EQ(c[i][j], a[i][j] + b[i][j]);
            }
        }
        // The calculation line explains the middle element, which has index 1 in both directions
        // when counted from 0.
        EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Middle matrix positions.    %1 + %2 = %3")
                                         .arg(a[1][1])
                                         .arg(b[1][1])
                                         .arg(c[1][1])));
    }
}

// One seed for the run: A and B are independent, and every drawing a new set.
// Every press draws new, independent matrices; a redraw shows the same ones.
TEST_F(MatrixTest, EachPressTakesNewIndependentMatrices) {
    NumberSystems& w = openSub(12);
    platform::Randomize(13);
    int equalPairs = 0;
    // Starts empty, so the first round differs from it without a special case.
    M previous;
    for (int round = 0; round < 10; ++round) {
        w.Trigger(0).click();
        const M a = table(*w.Picture1, 60, 30), b = table(*w.Picture1, 260, 30);
        if (a == b) ++equalPairs;
        EXPECT_NE(a, previous);
        previous = a;
        // Redraws without a press, which must not draw new numbers.
        w.results();
        EXPECT_EQ(table(*w.Picture1, 60, 30), a) << "a redraw shows the same matrices";
    }
    // Nine elements with nine possible values give about 387 million matrices, so an equal pair
    // would mean that A and B came from the same draws.
    EXPECT_EQ(equalPairs, 0);
}

TEST_F(MatrixTest, MultiplicationOfTheWorkedExample) {
    NumberSystems& w = openSub(13);
    // The source must be in place before the press. Six values fill A row by row (1 2, 3 4, 5 6)
    // and the next six fill B (1 0 2, 0 1 3).
    w.RandomNumber = elements({1, 2, 3, 4, 5, 6, 1, 0, 2, 0, 1, 3});
    w.Trigger(0).click();
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 40, 53)).text, QStringLiteral("3 4"));
    EXPECT_EQ(FOUND(textAt(*w.Picture1, 130, 63)).text, QStringLiteral("0 1 3"));
    // A row of A times a column of B: the first row and the third column give 1 x 2 + 2 x 3 = 8.
    const int product[3][3] = {{1, 2, 8}, {3, 4, 18}, {5, 6, 28}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            ASSERT_NE(textAt(*w.Picture1, 250 + 50 * j, 37 + 16 * i), nullptr);
            EXPECT_EQ(FOUND(textAt(*w.Picture1, 250 + 50 * j, 37 + 16 * i)).text, QString::number(product[i][j]));
        }
    // The working for the first row of the product, one text for each column.
    const auto row = textsOnRow(*w.Calcbox, 27, 1);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[2]->text, QStringLiteral("1 ") + Times + QStringLiteral(" 2 + 2 ") + Times + QStringLiteral(" 3"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("The two matrices can be multiplied as the number of columns in A "
                                                 "equals the number of rows in B.")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("a(1, 1) ") + Times + QStringLiteral(" b(1, 1) + a(1, 2) ") + Times +
                                      QStringLiteral(" b(2, 1)")));
}

TEST_F(MatrixTest, RandomProductsAgreeInEveryPosition) {
    NumberSystems& w = openSub(13);
    platform::Randomize(14);
    for (int round = 0; round < 30; ++round) {
        w.results();
        int a[3][2], b[2][3];
        for (int i = 0; i < 3; ++i) {
            // A row of A is drawn as one text such as "3 4", so it is split at the blank. The rows
            // of B below are read the same way, but stand 20 apart instead of 16.
            const QStringList r = FOUND(textAt(*w.Picture1, 40, 37 + 16 * i)).text.split(u' ');
            a[i][0] = r[0].toInt();
            a[i][1] = r[1].toInt();
        }
        for (int i = 0; i < 2; ++i) {
            const QStringList r = FOUND(textAt(*w.Picture1, 130, 43 + 20 * i)).text.split(u' ');
            for (int j = 0; j < 3; ++j) b[i][j] = r[j].toInt();
        }
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                const int expected = a[i][0] * b[0][j] + a[i][1] * b[1][j];
                EXPECT_EQ(FOUND(textAt(*w.Picture1, 250 + 50 * j, 37 + 16 * i)).text, QString::number(expected));
                const auto calc = textsOnRow(*w.Calcbox, 27 + 16 * i, 1);
                ASSERT_EQ(calc.size(), 3u);
                // The times sign is the fifth marker and occurs twice, so one argument fills both
                // places; arg fills the lowest marker left, so the operands go in first, in the
                // order in which they are printed.
                EXPECT_EQ(calc[j]->text, QStringLiteral("%1 %5 %2 + %3 %5 %4")
                                             .arg(a[i][0])
                                             .arg(b[0][j])
                                             .arg(a[i][1])
                                             .arg(b[1][j])
                                             .arg(Times));
            }
        }
    }
}

}  // namespace
