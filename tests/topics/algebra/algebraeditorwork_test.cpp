// The algebra editor works every line by one arithmetic, and a line it
// cannot work holds no other line back. Driven as a student does (lines
// typed into their boxes or moved in with "Enter", x given on the keypad,
// "=" pressed), every box, every comparison and every R of a sheet of
// lines is checked against the test's own working: exact fractions for
// decimals, sums, products, quotients, whole powers, Int, Fix, Abs, Sgn,
// Round, \ and Mod; doubles where a function without an exact value (Sqr
// of 2) took part.
#include "tests/topics/algebra/algebrafixture.h"

#include "tests/common/exactnumber.h"
#include "topics/algebra/algebraeditor.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace tavimo;
using algebratest::AlgebraTest;
using exactnumber::Fraction;
using exactnumber::Whole;

namespace algebraeditorwork_test {

Fraction dec(const char* written) { return Fraction::decimal(written); }
Fraction whole(std::int64_t n) { return Fraction::whole(n); }

// The whole number below or at a value.
Fraction floorOf(const Fraction& v) {
    const Fraction t(v.truncated());
    return v.negative() && !(t == v) ? t - whole(1) : t;
}
// A value rounded to `places` decimals, a half going to the even neighbour.
Fraction roundedEven(const Fraction& v, int places) {
    Fraction scale = whole(1);
    for (int i = 0; i < places; ++i) scale = scale * whole(10);
    const Fraction scaled = v * scale;
    const Fraction cut(scaled.truncated());
    const Fraction rest = (scaled - cut).abs();
    const Fraction halfCut = cut / whole(2);
    const bool evenCut = Fraction(halfCut.truncated()) == halfCut;
    const Fraction away = scaled.negative() ? cut - whole(1) : cut + whole(1);
    const Fraction half = Fraction::of(1, 2);
    const Fraction units = rest > half || (rest == half && !evenCut) ? away : cut;
    return units / scale;
}

// A number as the engine writes it: fifteen significant digits, halves
// away from zero, trailing zeros dropped, a 0 before the point, exponent
// form from 1E+15 up and below 0.0001.
QString shown(const Fraction& v) {
    if (v.isZero()) return QStringLiteral("0");
    const Fraction m = v.abs();
    int exponent = 0;
    Fraction p = whole(1);
    while (m >= p * whole(10)) {
        p = p * whole(10);
        ++exponent;
    }
    while (m < p) {
        p = p / whole(10);
        --exponent;
    }
    // Fifteen digits: m / 10^(exponent - 14), rounded.
    Fraction scale = whole(1);
    for (int i = 0; i < std::abs(exponent - 14); ++i) scale = scale * whole(10);
    const Fraction scaled = exponent - 14 >= 0 ? m / scale : m * scale;
    std::string digits = scaled.roundedText(0);
    if (digits.size() > 15) {
        digits.pop_back();
        ++exponent;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = v.negative() ? "-" : "";
    if (exponent >= 15 || exponent < -4) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        const std::string e = std::to_string(std::abs(exponent));
        out += (exponent < 0 ? "E-" : "E+") + (e.size() < 2 ? "0" + e : e);
    } else if (exponent < 0) {
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (digits.size() <= static_cast<std::size_t>(exponent) + 1) {
        out += digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." + digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    return QString::fromStdString(out);
}
QString shown(double v) { return QString::number(v, 'g', 15).toUpper(); }
QString truth(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// What a line should show: a figure or True/False, or nothing with the
// reason the message gives.
struct Want {
    QString box;
    const char* refusal = nullptr;
};
Want number(const Fraction& v) { return {shown(v)}; }
Want binary(double v) { return {shown(v)}; }
Want holds(bool b) { return {truth(b)}; }
Want refused(const char* why) { return {QString(), why}; }
Want text(const QString& t) { return {t}; }

// The whole number a value rounds to, a half to the even one, as \, Mod and
// the logic operators round their operands.
std::int64_t roundedWhole(const Fraction& v) { return std::stoll(roundedEven(v, 0).roundedText(0)); }
// A whole number as Hex and Oct write it: an Integer in 16 bits, a Long or
// a Double in 32.
QString hex16(std::int64_t v) { return QString::number(static_cast<quint16>(v), 16).toUpper(); }
QString hex32(std::int64_t v) { return QString::number(static_cast<quint32>(v), 16).toUpper(); }
QString oct16(std::int64_t v) { return QString::number(static_cast<quint16>(v), 8); }
QString oct32(std::int64_t v) { return QString::number(static_cast<quint32>(v), 8); }

struct Sheet {
    const char* name;
    const char* x;  // typed for x on the keypad
    std::vector<const char*> lines;
    std::vector<Want> want;
};

void PrintTo(const Sheet& s, std::ostream* os) { *os << s.name; }

class AlgebraWork : public AlgebraTest {
protected:
    static QString prompt() {
        const auto& log = platform::msgBoxLog();
        return log.empty() ? QString() : log.back().prompt;
    }
    static QString refusalLine(int line, const QString& why) {
        return QStringLiteral("Please re-check your entry for Expression No. %1: %2.").arg(line).arg(why);
    }
};

// ---- A sheet of lines -------------------------------------------------------------------

class Sheets : public AlgebraWork, public ::testing::WithParamInterface<Sheet> {
protected:
    void expectSheet(const AlgebraEditor& e, const Sheet& s, const char* when) {
        QStringList refusals;
        for (std::size_t k = 0; k < s.lines.size(); ++k) {
            EXPECT_EQ(e.Label4[k]->text(), s.want[k].box) << when << ": line " << k + 1 << " " << s.lines[k];
            if (s.want[k].refusal)
                refusals << refusalLine(static_cast<int>(k) + 1, QString::fromLatin1(s.want[k].refusal));
        }
        if (refusals.isEmpty()) {
            EXPECT_TRUE(platform::msgBoxLog().empty()) << when << ": " << prompt().toStdString();
        } else {
            // One message, naming every refused line and why.
            ASSERT_EQ(platform::msgBoxLog().size(), 1u) << when;
            EXPECT_EQ(prompt(), refusals.join(u'\n')) << when;
            EXPECT_EQ(platform::msgBoxLog().back().title, QStringLiteral("Expression evaluation error.")) << when;
        }
    }
};

TEST_P(Sheets, EveryBoxComparisonAndRIsTheTestsOwn) {
    const Sheet& s = GetParam();
    AlgebraEditor& e = openEditor();
    give(e, 6, QString::fromLatin1(s.x));
    // Typed straight into the boxes, then "=" until every R has passed on.
    for (std::size_t k = 0; k < s.lines.size(); ++k) e.ExpressionTextBox[k]->setText(QString::fromLatin1(s.lines[k]));
    for (int press = 0; press < 3; ++press) e.ReFreshButton->click();
    platform::clearMsgBoxLog();
    e.ReFreshButton->click();
    expectSheet(e, s, "after =");
    // Moved in line by line with "Enter": the same, with one message at most.
    e.Clear[0]->click();  // Sample Expressions
    e.Clear[0]->click();  // Clear Expressions
    for (std::size_t k = 0; k < s.lines.size(); ++k) enterLine(e, static_cast<int>(k), QString::fromLatin1(s.lines[k]));
    platform::clearMsgBoxLog();
    e.Command1[0]->click();
    e.MoveTo->click();  // line 1 again as it stands: one refresh
    expectSheet(e, s, "after Enter");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Sheets,
    ::testing::Values(
        Sheet{"ExactSums",
              "0",
              {"0.1 + 0.2 - 0.3", "1E20 + 1 - 1E20", "10^15 + 0.3 - 10^15", "0.1 + 0.2 - 0.3 = 0", "R2 = 1 And R3 = 0.3",
               "Not (0.1 + 0.2 = 0.3)", "0.1 + 0.2 = 0.3 And 2 > 1", "R1 = 0 Or R3 < 0.3"},
              {number(dec("0.1") + dec("0.2") - dec("0.3")),
               number(Fraction::decimal("1", 20) + whole(1) - Fraction::decimal("1", 20)),
               number(Fraction::decimal("1", 15) + dec("0.3") - Fraction::decimal("1", 15)),
               holds(dec("0.1") + dec("0.2") - dec("0.3") == whole(0)),
               holds(whole(1) == whole(1) && Fraction::decimal("1", 15) + dec("0.3") - Fraction::decimal("1", 15) == dec("0.3")),
               holds(!(dec("0.1") + dec("0.2") == dec("0.3"))),
               holds(dec("0.1") + dec("0.2") == dec("0.3") && 2 > 1),
               holds(dec("0.1") + dec("0.2") - dec("0.3") == whole(0))}},
        Sheet{"FunctionCalls",
              "8.5",
              {"Int(x) / 3", "R1 * 3", "R1 * 3 = 8", "Int(x) / 3 * 3 = 8", "Fix(-x) + Abs(-0.1) + Sgn(-x)",
               "Round(2.675, 2) + Round(0.125, 2) + Round(-x)", "17 Mod 5 + 17 \\ 5 + x \\ 2 + -x Mod 3",
               "R5 = -8.9 And R6 = R6 And R7 = 7 And Not (R1 = 2.66666666666667)"},
              {number(floorOf(dec("8.5")) / whole(3)), number(floorOf(dec("8.5")) / whole(3) * whole(3)),
               holds(floorOf(dec("8.5")) / whole(3) * whole(3) == whole(8)),
               holds(floorOf(dec("8.5")) / whole(3) * whole(3) == whole(8)),
               number(Fraction(Fraction(-dec("8.5")).truncated()) + dec("0.1") - whole(1)),
               number(roundedEven(dec("2.675"), 2) + roundedEven(dec("0.125"), 2) + roundedEven(-dec("8.5"), 0)),
               // \ and Mod round their operands to whole numbers first, a half to even: 8.5 is 8.
               number(whole(17 % 5) + whole(17 / 5) + whole(8 / 2) + whole(-8 % 3)),
               holds(Fraction(Fraction(-dec("8.5")).truncated()) + dec("0.1") - whole(1) == -dec("8.9") &&
                     whole(17 % 5) + whole(17 / 5) + whole(8 / 2) + whole(-8 % 3) == whole(7) &&
                     !(floorOf(dec("8.5")) / whole(3) == dec("2.66666666666667")))}},
        Sheet{"ARefusedLineBetweenWorkedOnes",
              "10",
              {"x + 1", "x * 2", "Sqr(x - 20)", "x - 100", "R3 + 1", "R1 + R2 + R4", "Sqr(x + 6)",
               "R7 * R7 = x + 6 And Sqr(2) * Sqr(2) <> 2"},
              {number(whole(11)), number(whole(20)), refused("Invalid procedure call or argument"), number(whole(-90)),
               refused("R3 holds no value, as Expression No. 3 cannot be worked"), number(whole(11 + 20 - 90)),
               number(whole(4)), holds(whole(4) * whole(4) == whole(16) && std::sqrt(2.0) * std::sqrt(2.0) != 2.0)}},
        Sheet{"DoublesStayDoubles",
              "0",
              {"Sqr(2)", "R1 * R1", "R1 * R1 = 2", "Sqr(0.01) = 0.1", "Sqr(2) + 0.1 + 0.2", "Sin(x) + 0.1 + 0.2 = 0.3",
               "Exp(x) * 0.7 = 0.7", "Sqr(2) * Sqr(2) = R2"},
              {binary(std::sqrt(2.0)), binary(std::sqrt(2.0) * std::sqrt(2.0)),
               holds(std::sqrt(2.0) * std::sqrt(2.0) == 2.0), holds(std::sqrt(0.01) == 0.1),
               binary(std::sqrt(2.0) + 0.1 + 0.2),
               // Sin(0) and Exp(0) are 0 and 1 exactly: the decimals add as decimals.
               holds(whole(0) + dec("0.1") + dec("0.2") == dec("0.3")), holds(whole(1) * dec("0.7") == dec("0.7")),
               holds(true)}},
        Sheet{"APowerAndAQuotientPassOn",
              "-2.5",
              {"x^3", "1 / x", "R1 * R2 = x^2", "R2 * 3", "x^-2 * 6.25", "(x + 0.5)^2 = 4", "R4 / 3 = R2",
               "R1 + R2 + R4 + R5"},
              {number(-dec("2.5") * dec("2.5") * dec("2.5")), number(whole(1) / -dec("2.5")),
               holds(-dec("2.5") * dec("2.5") * dec("2.5") / -dec("2.5") == dec("2.5") * dec("2.5")),
               number(whole(3) / -dec("2.5")), number(whole(1) / (dec("2.5") * dec("2.5")) * dec("6.25")),
               holds((-dec("2.5") + dec("0.5")) * (-dec("2.5") + dec("0.5")) == whole(4)), holds(true),
               number(-dec("2.5") * dec("2.5") * dec("2.5") + whole(1) / -dec("2.5") + whole(3) / -dec("2.5") + whole(1))}},
        // A value keeps the subtype the language gives it: a quotient, a
        // power and a decimal are Doubles, \ and Mod of a Double and CLng
        // give Longs, so Hex, Oct and TypeName write them as the BASIC
        // window does, in 32 bits where a 16-bit Integer would read
        // another number.
        Sheet{"ValuesKeepTheirSubtype",
              "-3",
              {"Hex(-2^2)", "Hex(CLng(-1)) & Hex(-1)", "Hex(-7 \\ 2) & Hex(-7.5 \\ 2)", "Hex(Int(-2.5)) & Hex(Round(x * 1.5))",
               "Hex(Abs(x) * -1) & Hex(Abs(x) * -1.0)", "Oct(x) & Oct(x / 1)", "Hex(Not 2.0) & Hex(Not 2) & Hex(-32768 - 1)",
               "TypeName(1.0) & TypeName(2 * 3) & TypeName(R1) & TypeName(x * 2 / 2) & TypeName(CLng(2) + 1)"},
              {text(hex32(-4)), text(hex32(-1) + hex16(-1)), text(hex16(-7 / 2) + hex32(roundedWhole(-dec("7.5")) / 2)),
               text(hex32(-3) + hex32(roundedWhole(-dec("4.5")))), text(hex16(-3) + hex32(-3)),
               text(oct16(-3) + oct32(-3)), text(hex32(~2) + hex16(~2) + hex32(-32769)),
               text(QStringLiteral("DoubleIntegerStringDoubleLong"))}},
        // Not, And, Or and Xor round a number that is not whole from its
        // exact value, as \ and Mod do: 2.5 + 1E-20 is past the half.
        Sheet{"LogicRoundsTheExactValue",
              "0",
              {"2.5 + 1E-20 And 7", "(2.5 + 1E-20) Mod 7", "(2.5 + 1E-20) \\ 1", "Not (0.5 + 1E-20)", "Not (0.1 + 0.4)",
               "1.5 Or 0.1 + 0.2 Xor 4", "R1 = R2 And R2 = R3 And Not 3 < R1", "-0.5 - 1E-20 Or 0"},
              {number(whole(roundedWhole(dec("2.5") + Fraction::decimal("1", -20)) & 7)),
               number(whole(roundedWhole(dec("2.5") + Fraction::decimal("1", -20)) % 7)),
               number(whole(roundedWhole(dec("2.5") + Fraction::decimal("1", -20)))),
               number(whole(~roundedWhole(dec("0.5") + Fraction::decimal("1", -20)))),
               number(whole(~roundedWhole(dec("0.1") + dec("0.4")))),
               // Or binds before Xor.
               number(whole((roundedWhole(dec("1.5")) | roundedWhole(dec("0.1") + dec("0.2"))) ^ 4)),
               holds(roundedWhole(dec("2.5") + Fraction::decimal("1", -20)) % 7 ==
                         roundedWhole(dec("2.5") + Fraction::decimal("1", -20)) &&
                     !(3 < roundedWhole(dec("2.5") + Fraction::decimal("1", -20)))),
               number(whole(roundedWhole(-dec("0.5") - Fraction::decimal("1", -20))))}}),
    [](const ::testing::TestParamInfo<Sheet>& info) { return std::string(info.param.name); });

// ---- A refused line holds nothing back ---------------------------------------------------

// "2" and "1 / R1" typed straight in: the first "=" works line 2 against
// the R1 of the opening, 0, and says why; the next shows 0.5.
TEST_F(AlgebraWork, AQuotientOfTheLineAboveShowsAtTheNextPress) {
    AlgebraEditor& e = openEditor();
    e.ExpressionTextBox[0]->setText(QStringLiteral("2"));
    e.ExpressionTextBox[1]->setText(QStringLiteral("1 / R1"));
    e.ReFreshButton->click();
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(prompt(), refusalLine(2, QStringLiteral("Division by zero")));
    EXPECT_EQ(e.Label4[0]->text(), shown(whole(2)));
    EXPECT_EQ(e.Label4[1]->text(), QString());
    platform::clearMsgBoxLog();
    for (int press = 0; press < 3; ++press) {
        e.ReFreshButton->click();
        EXPECT_TRUE(platform::msgBoxLog().empty()) << prompt().toStdString();
        EXPECT_EQ(e.Label4[1]->text(), shown(whole(1) / whole(2)));
    }
    // Moved in with "Enter", the lines are worked through at once.
    enterLine(e, 0, QStringLiteral("4"));
    EXPECT_TRUE(platform::msgBoxLog().empty()) << prompt().toStdString();
    EXPECT_EQ(e.Label4[1]->text(), shown(whole(1) / whole(4)));
}

// x = 25, then x = 10: line 3 has no square root and is refused; lines 1,
// 2 and 4 show their figures at x = 10, and a line retyped shows its own.
TEST_F(AlgebraWork, ChangingXWorksEveryLineThatCanBeWorked) {
    AlgebraEditor& e = openEditor();
    const char* lines[] = {"x + 1", "x * 2", "Sqr(x - 20)", "x + 100"};
    for (int k = 0; k < 4; ++k) enterLine(e, k, QString::fromLatin1(lines[k]));
    platform::clearMsgBoxLog();  // at x = 0 line 3 had no square root
    give(e, 6, QStringLiteral("25"));
    EXPECT_TRUE(platform::msgBoxLog().empty()) << prompt().toStdString();
    const std::vector<QString> at25 = {shown(whole(26)), shown(whole(50)), shown(std::sqrt(5.0)), shown(whole(125))};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(e.Label4[k]->text(), at25[k]) << lines[k];
    give(e, 6, QStringLiteral("10"));
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(prompt(), refusalLine(3, QStringLiteral("Invalid procedure call or argument")));
    const std::vector<QString> at10 = {shown(whole(11)), shown(whole(20)), QString(), shown(whole(110))};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(e.Label4[k]->text(), at10[k]) << lines[k];
    platform::clearMsgBoxLog();
    enterLine(e, 3, QStringLiteral("x - 100"));
    EXPECT_EQ(e.Label4[3]->text(), shown(whole(-90)));
    EXPECT_EQ(e.Label4[2]->text(), QString());
    EXPECT_EQ(prompt(), refusalLine(3, QStringLiteral("Invalid procedure call or argument")));
}

// A chain through R1 and R2 goes on after a refusal: line 1 changed to 8
// gives 8, 16, 17 and 1 / (8 - 7).
TEST_F(AlgebraWork, AChainThroughRGoesOnAfterARefusal) {
    AlgebraEditor& e = openEditor();
    const char* lines[] = {"7", "R1 * 2", "R2 + 1", "1 / (R1 - 7)"};
    for (int k = 0; k < 4; ++k) enterLine(e, k, QString::fromLatin1(lines[k]));
    EXPECT_EQ(prompt(), refusalLine(4, QStringLiteral("Division by zero")));
    EXPECT_EQ(e.Label4[0]->text(), shown(whole(7)));
    EXPECT_EQ(e.Label4[1]->text(), shown(whole(14)));
    EXPECT_EQ(e.Label4[2]->text(), shown(whole(15)));
    EXPECT_EQ(e.Label4[3]->text(), QString());
    platform::clearMsgBoxLog();
    enterLine(e, 0, QStringLiteral("8"));
    EXPECT_TRUE(platform::msgBoxLog().empty()) << prompt().toStdString();
    const Fraction first = whole(8);
    const std::vector<QString> want = {shown(first), shown(first * whole(2)), shown(first * whole(2) + whole(1)),
                                       shown(whole(1) / (first - whole(7)))};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(e.Label4[k]->text(), want[k]) << lines[k];
}

// A counter refused once starts again from 0 once it can be worked: at x
// = 0 "R1 + 1 / x" cannot be worked, and back at x = 4 it counts from 0 in
// quarters; a counter moved in with a slip ("R8 +") and then mended counts
// from 0 by fives. A line that reads the R of another refused line stays
// refused.
TEST_F(AlgebraWork, ARefusedCounterStartsAgainOnceItCanBeWorked) {
    AlgebraEditor& e = openEditor();
    enterLine(e, 0, QStringLiteral("R1 + 1 / x"));
    enterLine(e, 1, QStringLiteral("R1 * 2"));
    platform::clearMsgBoxLog();  // at x = 0 the counter had no quotient
    give(e, 6, QStringLiteral("2"));
    EXPECT_TRUE(platform::msgBoxLog().empty()) << prompt().toStdString();
    // Four passes from 0, each adding 1 / 2; line 2 doubles the R1 of the pass before.
    EXPECT_EQ(e.Label4[0]->text(), shown(whole(4) / whole(2)));
    EXPECT_EQ(e.Label4[1]->text(), shown(whole(3) / whole(2) * whole(2)));
    give(e, 6, QStringLiteral("0"));
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(prompt(), refusalLine(1, QStringLiteral("Division by zero")) + u'\n' +
                            refusalLine(2, QStringLiteral("R1 holds no value, as Expression No. 1 cannot be worked")));
    EXPECT_EQ(e.Label4[0]->text(), QString());
    EXPECT_EQ(e.Label4[1]->text(), QString());
    platform::clearMsgBoxLog();
    give(e, 6, QStringLiteral("4"));
    EXPECT_TRUE(platform::msgBoxLog().empty()) << prompt().toStdString();
    EXPECT_EQ(e.Label4[0]->text(), shown(whole(4) / whole(4)));
    EXPECT_EQ(e.Label4[1]->text(), shown(whole(3) / whole(4) * whole(2)));
    // "=" adds one quarter more.
    e.ReFreshButton->click();
    EXPECT_EQ(e.Label4[0]->text(), shown(whole(5) / whole(4)));
    EXPECT_EQ(e.Label4[1]->text(), shown(whole(4) / whole(4) * whole(2)));

    enterLine(e, 2, QStringLiteral("R8"));
    platform::clearMsgBoxLog();
    enterLine(e, 7, QStringLiteral("R8 +"));
    ASSERT_FALSE(platform::msgBoxLog().empty());
    EXPECT_TRUE(prompt().contains(refusalLine(8, QStringLiteral("Expected expression")))) << prompt().toStdString();
    EXPECT_EQ(e.Label4[7]->text(), QString());
    platform::clearMsgBoxLog();
    enterLine(e, 7, QStringLiteral("R8 + 5"));
    EXPECT_TRUE(platform::msgBoxLog().empty()) << prompt().toStdString();
    // Four passes from 0: line 8 reaches 20, line 3 the 15 of the pass before.
    EXPECT_EQ(e.Label4[7]->text(), shown(whole(4 * 5)));
    EXPECT_EQ(e.Label4[2]->text(), shown(whole(3 * 5)));
}

// ---- Staged and whole agree --------------------------------------------------------------

// A value through a function call, staged through R1, reads as the whole
// expression does: Int(v) / d, then R1 * d = Int(v), for many v and d.
TEST_F(AlgebraWork, StagedThroughAFunctionReadsAsTheWhole) {
    AlgebraEditor& e = openEditor();
    std::mt19937 random(155);
    const char* functions[] = {"Int", "Fix", "Round", "Abs"};
    for (int i = 0; i < 60; ++i) {
        const int tenths = static_cast<int>(random() % 2001) - 1000;  // -100.0 to 100.0
        const int divisor = static_cast<int>(random() % 12) + 2;
        const char* fn = functions[i % 4];
        const Fraction v = Fraction::of(tenths, 10);
        const Fraction inner = i % 4 == 0 ? floorOf(v) : i % 4 == 1 ? Fraction(v.truncated()) : i % 4 == 2 ? roundedEven(v, 0) : v.abs();
        const QString call = QStringLiteral("%1(%2)").arg(QString::fromLatin1(fn), shown(v));
        e.ExpressionTextBox[0]->setText(QStringLiteral("%1 / %2").arg(call).arg(divisor));
        e.ExpressionTextBox[1]->setText(QStringLiteral("R1 * %1 = %2").arg(divisor).arg(shown(inner)));
        e.ExpressionTextBox[2]->setText(QStringLiteral("%1 / %2 * %2 = %3").arg(call).arg(divisor).arg(shown(inner)));
        e.ExpressionTextBox[3]->setText(QStringLiteral("R1 * %1").arg(divisor));
        e.ReFreshButton->click();
        e.ReFreshButton->click();
        SCOPED_TRACE(e.ExpressionTextBox[0]->text().toStdString());
        EXPECT_EQ(e.Label4[0]->text(), shown(inner / whole(divisor)));
        EXPECT_EQ(e.Label4[1]->text(), truth(inner / whole(divisor) * whole(divisor) == inner));
        EXPECT_EQ(e.Label4[2]->text(), e.Label4[1]->text());
        EXPECT_EQ(e.Label4[3]->text(), shown(inner));
    }
    EXPECT_TRUE(platform::msgBoxLog().empty()) << prompt().toStdString();
}

}  // namespace algebraeditorwork_test
