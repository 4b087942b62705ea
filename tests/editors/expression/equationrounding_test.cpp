// Rounding in the equation editor: the result the box shows, rounded to two
// decimal places with halves away from zero as on paper, written with the
// digits it keeps and never in exponent form. Every expected figure is
// worked here in exact fractions from the values typed on the keypad.
#include "editors/expression/equationeditor.h"
#include "tests/common/exactnumber.h"
#include "tests/editors/expression/editorfixture.h"

#include <string>
#include <vector>

using namespace tavimo;
using exactnumber::Fraction;

namespace equationrounding_test {

// The value of a decimal as the keypad takes it: "-2.675", "1E-20".
Fraction typedValue(const std::string& typed) {
    std::string t = typed;
    const bool negative = !t.empty() && t[0] == '-';
    if (negative) t.erase(0, 1);
    int exponent = 0;
    if (const auto e = t.find('E'); e != std::string::npos) {
        exponent = std::stoi(t.substr(e + 1));
        t.erase(e);
    }
    const Fraction v = Fraction::decimal(t, exponent);
    return negative ? -v : v;
}

// A value rounded to two places, halves away from zero, written with the
// places it keeps: 2.68, 16777217, 0.5, 0.
std::string twoPlaces(const Fraction& v) {
    std::string s = v.roundedText(2);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

struct RoundingCase {
    const char* name;
    const char* a;           // typed for a
    const char* b;           // typed for b, or nullptr
    const char* expression;  // over a and b
};

class RoundingAtHalves : public editortest::EditorTest, public ::testing::WithParamInterface<RoundingCase> {
protected:
    static void give(EquationEditor& w, int button, const char* typed) {
        w.SelectButton[static_cast<std::size_t>(button)]->click();
        answerPad(QString::fromLatin1(typed));
    }
};

TEST_P(RoundingAtHalves, RoundsTheShownValueAtDecimalHalves) {
    const RoundingCase& c = GetParam();
    EquationEditor& w = openFromMenu<EquationEditor>(0);
    give(w, 0, c.a);
    Fraction value = typedValue(c.a);
    if (c.b) {
        give(w, 1, c.b);
        const Fraction b = typedValue(c.b);
        const std::string e = c.expression;
        value = e == "a * b" ? value * b : e == "a + b" ? value + b : value - b;
    }
    w.EquationTextBox->setText(QString::fromLatin1(c.expression));
    w.Enter->click();
    w.Rounding->click();
    const QString shown = w.Label4->text();
    EXPECT_EQ(shown.toStdString(), twoPlaces(value));
    EXPECT_FALSE(shown.contains(u'E')) << "no exponent form";
    EXPECT_EQ(messageCount(), 0u);
    // A second press finds nothing more to round.
    w.Rounding->click();
    EXPECT_EQ(w.Label4->text(), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Editor, RoundingAtHalves,
    ::testing::Values(
        // Seven to fifteen significant digits, written whole.
        RoundingCase{"SevenDigitsAndPlaces", "4455413.508", nullptr, "a"},
        RoundingCase{"SevenDigitsUp", "6029255.254", nullptr, "a"},
        RoundingCase{"SixDigitsAndThreePlaces", "123456.789", nullptr, "a"},
        RoundingCase{"EightDigits", "34127884.715", nullptr, "a"},
        RoundingCase{"PastSinglePrecision", "16777217", nullptr, "a"},
        RoundingCase{"FifteenDigitsWhole", "123456789012345", nullptr, "a"},
        // The keypad takes fifteen characters: fifteen digits with places
        // come from a sum.
        RoundingCase{"FifteenDigitsWithPlaces", "1234567890123", "0.45", "a + b"},
        RoundingCase{"CarriesIntoANewDigit", "999999999999", "0.995", "a + b"},
        RoundingCase{"FifteenDigitsBelowAHalf", "99999999999.9", "0.0049", "a + b"},
        // Exact decimal halves, which a binary value holds just below or above.
        RoundingCase{"HalfOf2675", "2.675", nullptr, "a"},
        RoundingCase{"HalfOf1675", "1.675", nullptr, "a"},
        RoundingCase{"HalfOf1015", "1.015", nullptr, "a"},
        RoundingCase{"HalfOf0125", "0.125", nullptr, "a"},
        RoundingCase{"NegativeHalf", "-2.675", nullptr, "a"},
        RoundingCase{"SmallestHalf", "0.005", nullptr, "a"},
        RoundingCase{"NegativeSmallestHalf", "-0.005", nullptr, "a"},
        RoundingCase{"ProductOnAHalf", "0.5", "5.35", "a * b"},
        RoundingCase{"ProductOfSevenDigits", "1234.567", "8.1", "a * b"},
        RoundingCase{"SumOfHalves", "1000000.0025", "0.0025", "a + b"},
        // Tiny values round to nothing, with no sign.
        RoundingCase{"Tiny", "0.0000000001234", nullptr, "a"},
        RoundingCase{"NegativeTiny", "-0.004", nullptr, "a"},
        RoundingCase{"Whole", "7", nullptr, "a"}),
    [](const ::testing::TestParamInfo<RoundingCase>& info) { return std::string(info.param.name); });

// A result beyond fifteen digits has no decimals left to round: it stays as
// the engine wrote it.
class PastFifteenDigits : public editortest::EditorTest {};

TEST_F(PastFifteenDigits, RoundingLeavesTheResultAsShown) {
    EquationEditor& w = openFromMenu<EquationEditor>(0);
    w.EquationTextBox->setText(QStringLiteral("1E+300"));
    w.Enter->click();
    const QString before = w.Label4->text();
    w.Rounding->click();
    EXPECT_EQ(w.Label4->text(), before);
}

// Rounding works on the result's value. A text result is a number where the
// engine's own conversion reads it as one (as CDbl and the operators do):
// then its value is rounded. A text it does not read as a number, and a
// date, get the message, and the result stays as it was.
struct ResultCase {
    const char* name;
    const char* expression;
    const char* value;  // the decimal the result stands for; nullptr: no number
};

void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class RoundingResults : public editortest::EditorTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(RoundingResults, RoundTheValueOrSayItIsNoNumber) {
    const ResultCase& c = GetParam();
    EquationEditor& w = openFromMenu<EquationEditor>(0);
    w.EquationTextBox->setText(QString::fromLatin1(c.expression));
    w.Enter->click();
    ASSERT_EQ(messageCount(), 0u) << lastMessage().toStdString();
    const QString shown = w.Label4->text();
    ASSERT_FALSE(shown.isEmpty());
    w.Rounding->click();
    if (!c.value) {
        ASSERT_EQ(messageCount(), 1u) << shown.toStdString();
        EXPECT_EQ(lastMessage(), QStringLiteral("Rounding.: Rounding needs a number: the result ") + shown +
                                     QStringLiteral(" is not one, so it stays as it is."));
        EXPECT_EQ(platform::msgBoxLog().back().buttons, platform::vbOKOnly);
        EXPECT_EQ(w.Label4->text(), shown);
        return;
    }
    EXPECT_EQ(messageCount(), 0u) << lastMessage().toStdString();
    EXPECT_EQ(w.Label4->text().toStdString(), twoPlaces(typedValue(c.value))) << "from " << shown.toStdString();
    w.Rounding->click();
    EXPECT_EQ(w.Label4->text().toStdString(), twoPlaces(typedValue(c.value)));
}

INSTANTIATE_TEST_SUITE_P(
    Editor, RoundingResults,
    ::testing::Values(
        // Texts that are no number to the engine.
        ResultCase{"GroupedFigures", "FormatNumber(1234.5678, 3)", nullptr},
        ResultCase{"Currency", "FormatCurrency(1234.5)", nullptr},
        ResultCase{"Percent", "FormatPercent(0.12345, 2)", nullptr},
        ResultCase{"HexDigits", "Hex(255)", nullptr},
        ResultCase{"TrueAsText", "CStr(True)", nullptr},
        ResultCase{"Words", "\"two\"", nullptr},
        // A date is a day and a time.
        ResultCase{"Now", "Now", nullptr},
        ResultCase{"Date", "DateSerial(2026, 12, 18)", nullptr},
        // Texts the engine reads as numbers, rounded by their value.
        ResultCase{"FormatNumberOnAHalf", "FormatNumber(2.675, 3)", "2.675"},
        ResultCase{"FormatNumberNegative", "FormatNumber(-0.125, 3)", "-0.125"},
        ResultCase{"FormatNumberWhole", "FormatNumber(12, 0)", "12"},
        ResultCase{"TextOfADecimal", "CStr(3.14159)", "3.14159"},
        ResultCase{"BlanksAroundANumber", "\" 3.14159 \"", "3.14159"},
        ResultCase{"TextOfAQuotient", "CStr(2 / 3)", "0.666666666666667"},
        ResultCase{"QuotedNumber", "\"1.005\"", "1.005"},
        ResultCase{"QuotedExponent", "\"2.5E-3\"", "0.0025"},
        ResultCase{"QuotedHex", "\"&H1F\"", "31"},
        // Numbers, by the engine's value.
        ResultCase{"Single", "CSng(2.675)", "2.675"},
        ResultCase{"Whole", "CLng(7)", "7"},
        ResultCase{"Third", "1 / 3", "0.333333333333333"}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

}  // namespace equationrounding_test
