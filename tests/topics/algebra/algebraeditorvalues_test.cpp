// R1 to R8 hand a line's value on, never the figures its box shows: an
// expression staged through them reads as the whole expression does. A
// line that cannot be worked (a text result where a number is wanted, a
// division by zero) is named in the message with why, and shows no figure. Every
// expected result is worked here, from the decimals typed or in doubles as
// the engine works them.
#include "tests/topics/algebra/algebrafixture.h"

#include "tests/common/exactnumber.h"
#include "topics/algebra/algebraeditor.h"

#include <cmath>
#include <functional>
#include <string>

using namespace tavimo;
using algebratest::AlgebraTest;
using exactnumber::Fraction;

namespace algebraeditorvalues_test {

// The engine's general form of a number: up to 15 significant digits.
QString general(double v) { return QString::number(v, 'g', 15); }
QString truth(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

using AlgebraValues = AlgebraTest;

// ---- Staging through R1 ---------------------------------------------------------------

struct StagedCase {
    const char* name;
    const char* a;       // typed for a
    const char* first;   // line 1
    const char* staged;  // line 2, over R1
    const char* whole;   // line 3: line 2 with line 1 written in
    std::function<QString()> result;
};

void PrintTo(const StagedCase& c, std::ostream* os) { *os << c.name; }

const Fraction Third = Fraction::of(1, 3);

class Staged : public AlgebraValues, public ::testing::WithParamInterface<StagedCase> {};

TEST_P(Staged, ReadsAsTheWholeExpression) {
    const StagedCase& c = GetParam();
    AlgebraEditor& e = openEditor();
    give(e, 0, QString::fromLatin1(c.a));
    enterLine(e, 0, QString::fromLatin1(c.first));
    enterLine(e, 1, QString::fromLatin1(c.staged));
    enterLine(e, 2, QString::fromLatin1(c.whole));
    EXPECT_TRUE(platform::msgBoxLog().empty()) << platform::msgBoxLog().front().prompt.toStdString();
    const QString expected = c.result();
    EXPECT_EQ(e.Label4[1]->text(), expected) << c.staged;
    EXPECT_EQ(e.Label4[2]->text(), expected) << c.whole;
    // "=" again changes nothing: R1 holds the same value at every pass.
    e.ReFreshButton->click();
    EXPECT_EQ(e.Label4[1]->text(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Staged,
    ::testing::Values(
        StagedCase{"ThirdTimesThreeIsOne", "0", "1 / 3", "R1 * 3 = 1", "1 / 3 * 3 = 1",
                   [] { return truth(Third * Fraction::whole(3) == Fraction::whole(1)); }},
        StagedCase{"ThirdTimesThree", "0", "1 / 3", "R1 * 3", "1 / 3 * 3", [] { return general(1.0 / 3 * 3); }},
        StagedCase{"SevenThirdsBack", "7", "a / 3", "R1 * 3 = a", "a / 3 * 3 = a",
                   [] { return truth(Fraction::whole(7) / Fraction::whole(3) * Fraction::whole(3) == Fraction::whole(7)); }},
        StagedCase{"TwoThirdsAndAHalf", "0", "2 / 3", "R1 * 1.5 = 1", "2 / 3 * 1.5 = 1",
                   [] { return truth(Fraction::of(2, 3) * Fraction::decimal("1.5") == Fraction::whole(1)); }},
        StagedCase{"RootTwoSquared", "0", "Sqr(2)", "R1 * R1", "Sqr(2) * Sqr(2)",
                   [] { return general(std::sqrt(2.0) * std::sqrt(2.0)); }},
        StagedCase{"RootTwoSquaredIsNotTwoInADouble", "0", "Sqr(2)", "R1 * R1 = 2", "Sqr(2) * Sqr(2) = 2",
                   [] { return truth(std::sqrt(2.0) * std::sqrt(2.0) == 2.0); }},
        StagedCase{"TenthsAdd", "0", "0.1 + 0.2", "R1 = 0.3", "0.1 + 0.2 = 0.3",
                   [] { return truth(Fraction::decimal("0.1") + Fraction::decimal("0.2") == Fraction::decimal("0.3")); }},
        StagedCase{"TenthsTimesThree", "0", "0.1 + 0.2", "R1 * 3", "(0.1 + 0.2) * 3",
                   [] { return general((0.1 + 0.2) * 3); }},
        StagedCase{"SeventhOfAValue", "2.5", "a / 7", "R1 * 7 - a", "a / 7 * 7 - a",
                   [] { return general(2.5 / 7 * 7 - 2.5); }},
        StagedCase{"ManyFigures", "123456.789", "a / 3", "R1 * 3 = 123456.789", "a / 3 * 3 = 123456.789",
                   [] { return truth(Fraction::decimal("123456.789") / Fraction::whole(3) * Fraction::whole(3) ==
                                     Fraction::decimal("123456.789")); }},
        StagedCase{"AComparisonHandsOnItsTruth", "0", "1 + 2 = 3", "R1 * 2", "(1 + 2 = 3) * 2",
                   [] { return general((1 + 2 == 3 ? -1 : 0) * 2); }},
        StagedCase{"ANumberWrittenAsText", "0", "FormatNumber(2.5)", "R1 * 2", "FormatNumber(2.5) * 2",
                   [] { return general(2.5 * 2); }}),
    [](const ::testing::TestParamInfo<StagedCase>& info) { return std::string(info.param.name); });

// Three stages carried through R1 and R2 in one refresh.
TEST_F(AlgebraValues, AChainOfThirdsAddsUpToOne) {
    AlgebraEditor& e = openEditor();
    enterLine(e, 0, QStringLiteral("1 / 3"));
    enterLine(e, 1, QStringLiteral("R1 + 1 / 3"));
    enterLine(e, 2, QStringLiteral("R2 + 1 / 3 = 1"));
    enterLine(e, 3, QStringLiteral("1 / 3 + 1 / 3 + 1 / 3 = 1"));
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(e.Label4[2]->text(), truth(Third + Third + Third == Fraction::whole(1)));
    EXPECT_EQ(e.Label4[3]->text(), e.Label4[2]->text());
}

// A counter that squares itself at every pass doubles the figures of its
// exact value each time: past what can be carried it goes on in the
// engine's doubles, quickly, with no message.
TEST_F(AlgebraValues, ASquaringCounterGoesOnInDoubles) {
    AlgebraEditor& e = openEditor();
    enterLine(e, 0, QStringLiteral("R1 * R1 / 2 + 1 / 3"));
    double expected = 0;
    for (int i = 0; i < 4; ++i) expected = expected * expected / 2 + 1.0 / 3;
    EXPECT_EQ(e.Label4[0]->text(), general(expected));
    for (int press = 0; press < 40; ++press) {
        e.ReFreshButton->click();
        expected = expected * expected / 2 + 1.0 / 3;
    }
    EXPECT_EQ(e.Label4[0]->text(), general(expected));
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

// ---- Lines that cannot be worked ---------------------------------------------------------

struct TextCase {
    const char* name;
    const char* first;   // line 1
    const char* second;  // line 2, over R1
    const char* shown;   // what line 1 shows
    int failing;         // the line named in the message (1 to 8), 0 for none
    const char* result;  // what line 2 shows when it is worked
    const char* why = nullptr;  // what the message says of it
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TextResults : public AlgebraValues, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextResults, NameTheLineThatCannotBeWorked) {
    const TextCase& c = GetParam();
    AlgebraEditor& e = openEditor();
    // Line 2 shows a figure first.
    enterLine(e, 1, QStringLiteral("2 + 2"));
    ASSERT_EQ(e.Label4[1]->text(), general(4));
    e.ExpressionTextBox[1]->setText(QString::fromLatin1(c.second));
    platform::clearMsgBoxLog();
    enterLine(e, 0, QString::fromLatin1(c.first));
    EXPECT_EQ(e.Label4[0]->text(), QString::fromUtf8(c.shown));
    const auto& log = platform::msgBoxLog();
    if (c.failing == 0) {
        EXPECT_TRUE(log.empty()) << log.front().prompt.toStdString();
        EXPECT_EQ(e.Label4[1]->text(), QString::fromLatin1(c.result));
        return;
    }
    // One message, naming the line; that line shows no figure.
    ASSERT_EQ(log.size(), 1u);
    const QString refusal =
        QStringLiteral("Please re-check your entry for Expression No. %1: %2.").arg(c.failing).arg(QString::fromLatin1(c.why));
    EXPECT_EQ(log[0].prompt, refusal);
    EXPECT_EQ(log[0].title, QStringLiteral("Expression evaluation error."));
    EXPECT_EQ(e.Label4[c.failing - 1]->text(), QString());
    // "=" says the same again.
    platform::clearMsgBoxLog();
    e.ReFreshButton->click();
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt, refusal);
    EXPECT_EQ(e.Label4[c.failing - 1]->text(), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TextResults,
    ::testing::Values(
        TextCase{"PercentTimesTwo", "FormatPercent(0.5)", "R1 * 2", "50.00%", 2, nullptr, "Type mismatch"},
        TextCase{"HexPlusOne", "Hex(255)", "R1 + 1", "FF", 2, nullptr, "Type mismatch"},
        TextCase{"NegatedText", "Hex(255)", "-R1", "FF", 2, nullptr, "Type mismatch"},
        TextCase{"TextComparedAsText", "Hex(255)", "R1 = \"FF\"", "FF", 0, "True"},
        TextCase{"GroupedFigures", "FormatNumber(1234.5678, 3)", "R1 / 2", "1,234.568", 2, nullptr, "Type mismatch"},
        TextCase{"NumberAsText", "FormatNumber(2.5)", "R1 * 2", "2.50", 0, "5"},
        TextCase{"DivisionByZero", "0", "1 / R1", "0", 2, nullptr, "Division by zero"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// A line that fails on its own is named, and its old figure goes.
TEST_F(AlgebraValues, ALineThatFailsShowsNoFigure) {
    AlgebraEditor& e = openEditor();
    enterLine(e, 2, QStringLiteral("6 / 3"));
    ASSERT_EQ(e.Label4[2]->text(), general(2));
    enterLine(e, 4, QStringLiteral("5 * 5"));
    ASSERT_EQ(e.Label4[4]->text(), general(25));
    platform::clearMsgBoxLog();
    enterLine(e, 2, QStringLiteral("6 / (3 - 3)"));
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt, QStringLiteral("Please re-check your entry for Expression No. 3: Division by zero."));
    EXPECT_EQ(e.Label4[2]->text(), QString());
    // Lines after it are worked as before.
    EXPECT_EQ(e.Label4[4]->text(), general(25));
}

}  // namespace algebraeditorvalues_test
