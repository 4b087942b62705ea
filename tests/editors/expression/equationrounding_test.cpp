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

}  // namespace equationrounding_test
