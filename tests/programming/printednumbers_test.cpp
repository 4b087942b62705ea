// A number the BASIC window prints shows the value's own fifteen figures:
// the figures of the double itself, rounded once. Each expected text is
// worked here from the double's exact decimal, which a double always has (it
// is an integer times a power of two, and 2^-k = 5^k / 10^k), never from a
// shorter reading of the value nor from the program's own number text.
#include "platform/services.h"
#include "programming/programming.h"
#include "tests/programming/programmingtest.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace tavimo;

namespace printednumbers_test {

// A decimal written out: value = 0.digits x 10^pointPos, with a sign.
struct Exact {
    bool negative = false;
    std::string digits;  // no leading zeros; empty for 0
    int pointPos = 0;
};

// The decimal digits of a whole number held as digits, least significant first.
using Digits = std::vector<int>;

void multiply(Digits& n, int by) {
    int carry = 0;
    for (int& d : n) {
        const int p = d * by + carry;
        d = p % 10;
        carry = p / 10;
    }
    for (; carry > 0; carry /= 10) n.push_back(carry % 10);
}

// The exact decimal of a double: v = m x 2^e with m a whole number of at
// most 53 bits; for e < 0 that is m x 5^-e / 10^-e, whose digits are those
// of the whole number m x 5^-e. Nothing is rounded on the way.
Exact exactOf(double v) {
    Exact x;
    if (v == 0) return x;
    x.negative = v < 0;
    int e = 0;
    const double fraction = std::frexp(std::fabs(v), &e);  // v = fraction x 2^e, fraction in [0.5, 1)
    auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    e -= 53;
    while (m % 2 == 0) {  // the smallest whole m
        m /= 2;
        ++e;
    }
    Digits n;
    for (std::uint64_t k = m; k > 0; k /= 10) n.push_back(int(k % 10));
    for (int k = 0; k < std::abs(e); ++k) multiply(n, e > 0 ? 2 : 5);
    for (auto d = n.rbegin(); d != n.rend(); ++d) x.digits += char('0' + *d);
    x.pointPos = int(n.size()) + std::min(e, 0);
    while (!x.digits.empty() && x.digits.back() == '0') x.digits.pop_back();
    return x;
}

// Rounds to 15 figures, a half away from zero (as the language rounds a
// number it writes).
Exact roundedTo15(Exact x) {
    if (int(x.digits.size()) <= 15) return x;
    const bool up = x.digits[15] >= '5';
    x.digits.resize(15);
    if (up) {
        int k = 14;
        while (k >= 0 && x.digits[k] == '9') x.digits[k--] = '0';
        if (k < 0) {
            x.digits.insert(x.digits.begin(), '1');
            x.digits.pop_back();
            ++x.pointPos;
        } else {
            ++x.digits[k];
        }
    }
    while (!x.digits.empty() && x.digits.back() == '0') x.digits.pop_back();
    return x;
}

// The text the language writes for a number between 1E-4 and 1E15 (the
// values here): its figures, a point where the fraction begins, 0 before a
// point that would begin the text, a minus sign for a negative value.
QString written(const Exact& x) {
    if (x.digits.empty()) return QStringLiteral("0");
    std::string whole = x.pointPos > 0 ? x.digits.substr(0, std::min<std::size_t>(x.pointPos, x.digits.size())) : "0";
    if (x.pointPos > int(whole.size()) && whole != "0") whole.append(x.pointPos - whole.size(), '0');
    std::string fraction;
    if (x.pointPos < 0) fraction.append(-x.pointPos, '0');
    if (int(x.digits.size()) > std::max(x.pointPos, 0)) fraction += x.digits.substr(std::max(x.pointPos, 0));
    std::string out = x.negative ? "-" : "";
    out += whole;
    if (!fraction.empty()) out += "." + fraction;
    return QString::fromStdString(out);
}

// ---- The exact decimal is exact ------------------------------------------------------------

// The expansion is the double: read back it gives the same double, its last
// figure is the 5 that every halving leaves, it has as many places as the
// double has halvings (no more, no fewer), and for a few doubles whose
// decimals are known by hand it is that decimal.
TEST(ExactDecimal, IsTheDoubleItself) {
    struct Known {
        double value;
        const char* decimal;
    } known[] = {
        {0.5, "0.5"},
        {0.1, "0.1000000000000000055511151231257827021181583404541015625"},
        {72.7, "72.7000000000000028421709430404007434844970703125"},
        {-1.0 / 1024.0, "-0.0009765625"},
        {3.0, "3"},
    };
    for (const auto& k : known) {
        // Written out in full, without the 15-figure rounding.
        const std::string text = written(exactOf(k.value)).toStdString();
        EXPECT_EQ(text, k.decimal) << k.value;
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), k.value);
    }
    for (double v : {599.0 + -526.3, 920.0 - 822.151, 68.942 - 68.042}) {
        const Exact x = exactOf(v);
        const std::string text = written(x).toStdString();
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), v);
        EXPECT_EQ(x.digits.back(), '5');
        // A double with fraction bits down to 2^-k has exactly k places.
        double scaled = v;
        int places = 0;
        while (scaled != std::floor(scaled)) {
            scaled *= 2;
            ++places;
        }
        EXPECT_EQ(int(text.size() - text.find('.') - 1), places) << text;
    }
}

// ---- The window prints the value's own figures ---------------------------------------------

struct Case {
    const char* name;
    const char* first;   // as typed and as written in the program
    char op;             // '+' or '-'
    const char* second;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Sums and differences of decimals whose double lies just past a half of
// its fifteenth figure (what follows the fifteenth figure is between 0.45
// and 0.55 of it), on both sides of the half, with a carry through nines,
// negative values and values below 1.
const Case Cases[] = {
    {"SumOfTheReport", "599", '+', "-526.3"},
    {"DifferenceOfTheReport", "920", '-', "822.151"},
    {"BelowTheHalfOfAShortSum", "774.84", '+', "-764.97"},
    {"NegativeBelowTheHalf", "711.63", '-', "721.18"},
    {"BelowTheHalfBeforeNines", "969.88", '-', "903.57"},
    {"BelowTheHalfInTheLastFigure", "9074.7", '-', "8482.3"},
    {"BelowOne", "68.942", '-', "68.042"},
    {"NegativeBelowOne", "50.086", '-', "50.848"},
    {"AboveTheHalf", "6525.8", '+', "-5705.4"},
    {"JustAboveTheHalf", "852.1", '+', "-760.78"},
    {"NegativeAboveTheHalf", "879", '-', "887.45"},
    {"AboveTheHalfCarriesThroughNines", "35.782", '+', "-31.841"},
    // Within a thousandth of the half: two figures more than fifteen read
    // "50" on either side of it.
    {"JustBelowTheHalf", "187.35", '-', "183.857"},
    {"NegativeJustBelowTheHalf", "849.586", '-', "905.391"},
    {"JustBelowTheHalfBelowOne", "8.64564", '-', "8.33808"},
    {"JustAboveTheHalfBelowOne", "5.75959", '-', "6.52985"},
    {"NegativeJustAboveTheHalf", "531.236", '+', "-592.181"},
};

struct Printed : ::testing::Test, programmingtest::AnsweredWindow, ::testing::WithParamInterface<Case> {
    void SetUp() override { openAnswered(); }
    void TearDown() override { programmingtest::leaveWithoutSaving(); }
};

TEST_P(Printed, ShowsTheValuesOwnFifteenFigures) {
    const Case& c = GetParam();
    const double a = std::strtod(c.first, nullptr);
    const double b = std::strtod(c.second, nullptr);
    const double value = c.op == '+' ? a + b : a - b;
    const Exact exact = exactOf(value);
    // The case is one of those the table means: just past a half.
    ASSERT_GT(exact.digits.size(), 16u);
    const double past = std::strtod(("0." + exact.digits.substr(15, 6)).c_str(), nullptr);
    EXPECT_GE(past, 0.45);
    EXPECT_LT(past, 0.55);
    const QString expected = written(roundedTo15(exact));

    const QString op = QStringLiteral(" %1 ").arg(QChar::fromLatin1(c.op));
    const QString both = QStringLiteral("A") + op + QStringLiteral("B");
    const QString literals = QString::fromLatin1(c.first) + op + QString::fromLatin1(c.second);
    const QStringList program = {
        QStringLiteral("START"),
        QStringLiteral("INPUT First, A"),
        QStringLiteral("INPUT Second, B"),
        QStringLiteral("SUM = ") + both,
        QStringLiteral("PRINT \"Sum = \" & SUM"),
        QStringLiteral("PRINT ") + both,
        QStringLiteral("PRINT CStr(") + both + QStringLiteral(")"),
        QStringLiteral("LET T = ") + literals,
        QStringLiteral("PRINT T"),
        QStringLiteral("PRINT ") + literals,
        QStringLiteral("FINISH"),
    };
    answers = {QString::fromLatin1(c.first), QString::fromLatin1(c.second)};
    platform::clearMsgBoxLog();
    w->setProgramText(program.join(QStringLiteral("\r\n")));
    w->RunButtonClick();
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(w->runText(), QStringLiteral("\r\nSum = ") + expected + (QStringLiteral("\r\n") + expected).repeated(4));
}

INSTANTIATE_TEST_SUITE_P(Table, Printed, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace printednumbers_test
