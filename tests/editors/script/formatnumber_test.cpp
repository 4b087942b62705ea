// FormatNumber(value, places, leading digit, parentheses, grouping): every
// argument given, with the Tristate settings -1 (vbTrue), 0 (vbFalse) and
// -2 (vbUseDefault, the usual setting of an English desktop: two places, a 0
// before the point of a fraction, a minus sign, the thousands grouped with
// commas). Halves round away from zero on the value as written.
#include "scripttest.h"

using script::Variant;

namespace formatnumber_test {

// One row of the table: a script expression and the exact text it must give. The pointers are to
// string literals, so rows can be copied freely as test parameters.
struct FormatCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* call;
    const char* text;
};

// An argument left blank between commas is omitted, which must give the same text as -2. Settings
// are tried alone, then together: -1234567.125 with 2, 0, -1, 0 rounds its half to 1234567.13,
// takes brackets for the minus sign and gets no commas. 1.005 is held in binary slightly below the
// half, so rounding the raw double would give 1.00 where the row wants 1.01. -0.004 rounds to zero
// and so loses its brackets too.
const FormatCase kCases[] = {
    {"GroupingOff", "FormatNumber(1234.5, , , , 0)", "1234.50"},
    {"LeadingDigitOn", "FormatNumber(0.5, 2, -1)", "0.50"},
    {"LeadingDigitOff", "FormatNumber(0.5, 2, 0)", ".50"},
    {"LeadingDigitUsual", "FormatNumber(0.5, 2, -2)", "0.50"},
    {"LeadingDigitOffNegativeFraction", "FormatNumber(-0.25, , 0)", "-.25"},
    {"LeadingDigitOffKeepsAWholePart", "FormatNumber(7.25, 1, 0)", "7.3"},
    {"LeadingDigitOffNoPlaces", "FormatNumber(0.4, 0, 0)", "0"},
    {"LeadingDigitOffZero", "FormatNumber(0, 2, 0)", ".00"},
    {"ParenthesesOn", "FormatNumber(-1234.5, , , -1)", "(1,234.50)"},
    {"ParenthesesOff", "FormatNumber(-1234.5, , , 0)", "-1,234.50"},
    {"ParenthesesUsual", "FormatNumber(-1234.5, , , -2)", "-1,234.50"},
    {"ParenthesesOnPositive", "FormatNumber(1234.5, , , -1)", "1,234.50"},
    {"ParenthesesOnWithoutLeadingDigit", "FormatNumber(-0.5, 2, 0, -1)", "(.50)"},
    {"GroupingOn", "FormatNumber(1234567.891, 2, , , -1)", "1,234,567.89"},
    {"GroupingUsual", "FormatNumber(1000000, , , , -2)", "1,000,000.00"},
    {"GroupingOffMillion", "FormatNumber(1000000, , , , 0)", "1000000.00"},
    {"GroupingOnThreeDigits", "FormatNumber(999, 0, , , -1)", "999"},
    {"EveryArgumentGiven", "FormatNumber(-1234567.125, 2, 0, -1, 0)", "(1234567.13)"},
    {"EveryArgumentUsual", "FormatNumber(-1234.5, -1, -2, -2, -2)", "-1,234.50"},
    {"NamedConstants", "FormatNumber(-0.5, 1, vbFalse, vbTrue, vbFalse)", "(.5)"},
    {"NamedDefaultConstant", "FormatNumber(-1234.5, 1, vbUseDefault, vbUseDefault, vbUseDefault)", "-1,234.5"},
    {"BooleansAsTristates", "FormatNumber(-0.75, 2, False, True)", "(.75)"},
    {"HalfRoundsUp", "FormatNumber(2.5, 0)", "3"},
    {"NegativeHalfRoundsAwayFromZero", "FormatNumber(-2.5, 0, , -1)", "(3)"},
    {"HalfInTheSecondPlace", "FormatNumber(0.125, 2)", "0.13"},
    {"HalfAsWritten", "FormatNumber(1.005, 2)", "1.01"},
    {"RoundingCarriesIntoANewGroup", "FormatNumber(999999.5, 0)", "1,000,000"},
    {"NegativeThatRoundsToZeroHasNoSign", "FormatNumber(-0.004, 2, , -1)", "0.00"},
    {"TextValue", "FormatNumber(\"1234.5\", 1, , , 0)", "1234.5"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormatCase; a failure then shows the call instead of raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.call; }

class Arguments : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Arguments, FormatAsTheLanguageDefines) {
    const FormatCase& c = GetParam();
    // A new engine for each row, so no row depends on another or on their order.
    script::ScriptEngine engine;
    const Variant v = engine.eval(QString::fromUtf8(c.call));
    // The type is checked apart from the text because a numeric result could also read "999" or
    // "3" and pass the comparison below.
    EXPECT_EQ(v.typeName(), QStringLiteral("String"));
    EXPECT_EQ(v.toString(), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(FormatNumber, Arguments, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace formatnumber_test
