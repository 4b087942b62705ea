// The reader of worked lines on its own: lines that hold, lines that do not,
// and lines it leaves out because they are not decimal arithmetic; and the
// lines of a surface read together (equations rewritten line by line, a
// name worked and then given, rows of terms with their totals, numbers
// named by their base).
#include "tests/common/workedline.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace workedline_test {

using workedline::read;

// Unread: no sum is worked and nothing says it is no sum (a sum that goes
// on from a text before it): the row is a finding unless named.
enum class Expect { Holds, False, LeftOut, Unread };

struct LineCase {
    const char* name;
    const char* line;
    Expect expect;
    bool wholeQuotients = false;  // read as on a page that divides with a remainder
    bool binary = false;          // read as on a page that writes binary
    bool hexadecimal = false;     // read as on a page that writes hexadecimal without its h
};

std::ostream& operator<<(std::ostream& os, const LineCase& c) { return os << c.name; }

const LineCase LineCases[] = {
    // Sums that hold to the figure's last place.
    {"AdditionToTwoPlaces", "2.346 + 1.006 = 3.35", Expect::Holds},
    {"CheckLine", "Check 1.006 + 0.003 = 1.009", Expect::Holds},
    {"BracketedNegatives", "(−5.117) + 2.193 = (−2.924)", Expect::Holds},
    {"HyphenMinusAndEnDash", "10 - 2.5 – 0.5 = 7", Expect::Holds},
    {"TimesBeforePlus", "6543.17 + 5424.26 + (2 × 5779.81) = 23527.05", Expect::Holds},
    {"LabelAndChain", "Frequency = 1 / 0.005 = 200Hz", Expect::Holds},
    {"LabelOfTwoWords", "New Av = 10 / (1 − (10 × 0.0999)) = 10000", Expect::Holds},
    {"UnitPrefixesScale", "1 / (47k × 100nF) = 212.77Hz", Expect::Holds},
    {"PrefixedResult", "2.2k + 4.7k = 6.9kΩ", Expect::Holds},
    {"PrefixedBytes", "Disk Capacity = 10 × 8 × 200 × 512 = 8.19Mbytes", Expect::Holds},
    {"ThousandBytes", "10 × 8 × 7 × 512 = 286.72Kbytes", Expect::Holds},
    {"UnitPerUnit", "512 × 8 × (7200) / (60) = 491.52Kbytes/sec", Expect::Holds},
    {"FigureInTheLabel", "Sum for week 12 = 63.37 + (5.02 - 11.87) = 56.52", Expect::Holds},
    {"AbbreviatedUnit", "Speed = (38 miles) / (0.5 hours) = 76 m.p.h.", Expect::Holds},
    {"UnitWordsRideAlong", "38 miles / 0.017 hours = 2235.29", Expect::Holds},
    {"RaisedPower", "3² + 4² = 25", Expect::Holds},
    {"CaretPowerNegative", "10^-3 × 2 = 0.002", Expect::Holds},
    {"MinusBeforeAPower", "−2² + 5 = 1", Expect::Holds},
    {"ExponentNotation", "1.5E-03 × 1000 = 1.5", Expect::Holds},
    {"PiToTwoPlaces", "2 × π × 50 = 314.16", Expect::Holds},
    // Half a unit away either way: which way a half rounds is not the
    // line's arithmetic.
    // A half rounds away from zero, as the program rounds.
    {"RoundsUpAtAHalf", "0.125 × 1 = 0.13", Expect::Holds},
    {"NegativeHalfAwayFromZero", "(-0.125) × 1 = (-0.13)", Expect::Holds},
    {"HalfAUnitAway", "1 / 3 = 0.33", Expect::Holds},
    {"ThousandsCommas", "1,000 + 2,500.5 = 3,500.5", Expect::Holds},
    {"FullStopAtTheEnd", "Total: 3 + 4 = 7.", Expect::Holds},
    {"DivisionSign", "7.5 ÷ 2.5 = 3", Expect::Holds},
    {"TimesAsALetterX", "2.5 x 4 = 10", Expect::Holds},
    // A division of whole numbers on a page that divides with a remainder:
    // its whole quotient, cut toward zero as whole division cuts it, and
    // nothing else; never the quotient rounded.
    {"WholeQuotient", "13 / 2 = 6", Expect::Holds, true},
    {"WholeQuotientOfSeven", "7 / 2 = 3", Expect::Holds, true},
    {"NegativeWholeQuotient", "(-13) / 2 = (-6)", Expect::Holds, true},
    {"ExactWholeQuotient", "84 / 12 = 7", Expect::Holds},
    {"WholeQuotientNearlyWhole", "29 / 3 = 9", Expect::Holds, true},
    // Anywhere else a whole figure beside a division is its exact quotient.
    {"MeanCutToAWholeQuotient", "Mean = (64) / (12) = 5", Expect::False},
    {"WholeQuotientOffAPageThatDividesSo", "13 / 2 = 6", Expect::False},
    // Minutes are seconds ÷ 60, hours seconds ÷ 3600.
    {"SecondsInMinutes", "Period t1 = 0.693 × 0.001 × 100000 = 69.3 = 1.16mins", Expect::Holds},
    {"SecondsOverAHundredAsMinutes", "Period t1 = 0.693 × 0.001 × 100000 = 69.3 = 0.69mins", Expect::False},
    {"SecondsInHours", "Period t2 = 0.693 × 10000000 × 0.001 = 6930 = 1.93hours", Expect::Holds},
    {"SecondsOverTenThousandAsHours", "Period t2 = 0.693 × 10000000 × 0.001 = 6930 = 0.69hours", Expect::False},
    {"MinutesOfAFigure", "t = 100 + 2.17 = 102.17 = 1.70mins", Expect::Holds},
    {"MinutesOfAFigureWrong", "t = 100 + 2.17 = 102.17 = 1.02mins", Expect::False},
    {"HoursInTheSumRideAlong", "Speed = (38 miles) / (0.5 hours) = 76 m.p.h.", Expect::Holds},
    // One value two ways, "or" between them: each way is read.
    {"TwoWaysOfAQuotient", "(-63.2) ÷ 51.723 = (-1.22189355) ....or.... ((-63.2)) / (51.723) = (-1.22189355)", Expect::Holds},
    {"TwoWaysOfAQuotientFirstWrong", "(-63.2) ÷ 51.723 = (-1.22189356) ....or.... ((-63.2)) / (51.723) = (-1.22189355)", Expect::False},
    {"TwoWaysOfAQuotientSecondWrong", "(-63.2) ÷ 51.723 = (-1.22189355) ....or.... ((-63.2)) / (51.723) = 1.22189355", Expect::False},
    {"ValueWithItsNamesGivenTwoWays", "320 × 200 = 64000 pixels or RAM locations.", Expect::Holds},
    {"ValueWithItsNamesGivenTwoWaysWrong", "320 × 200 = 64800 pixels or RAM locations.", Expect::False},
    {"ResultAtAFigure", "Gain = 100 / 4 = 26 at 5V", Expect::False},
    // A check with the gap between its product and the value checked.
    {"CheckShortOf", "Check 0.33333333 × 3 = 0.99999999, 0.00000001 short of 1", Expect::Holds},
    {"CheckShortOfWrongProduct", "Check 0.33333333 × 3 = 7, 0.00000001 short of 1", Expect::False},
    {"CheckShortOfWrongGap", "Check 0.33333333 × 3 = 0.99999999, 0.00000002 short of 1", Expect::False},
    {"CheckOver", "Check 1.22189355 × 51.723 = 63.20000008665, 0.00000008665 over 63.2", Expect::Holds},
    {"CheckOverWrongGap", "Check 1.22189355 × 51.723 = 63.20000008665, 0.00000008665 over 63.3", Expect::False},
    {"CheckOverThatIsShort", "Check 1.09884072 × 91.005 = 99.9999997236, 0.0000002764 over 100", Expect::False},
    // A remainder beside it: what the quotient leaves, from 0 up to the divisor.
    {"Remainder", "13 / 2 = 6 remainder 1", Expect::Holds},
    {"RemainderOfAFraction", "(110) / (2) = 55 Remainder  0", Expect::Holds},
    {"RemainderOfALargerDivisor", "116 ÷ 17 = 6 remainder 14", Expect::Holds},
    {"RemainderOfNothing", "0 ÷ 99 = 0 remainder 0", Expect::Holds},
    // A remainder named by its label's modulus.
    {"ModuloRemainder", "Modulo 11 (note remainder) = (152) / (11) =  9", Expect::Holds},
    {"ModuloRemainderWrong", "Modulo 11 (note remainder) = (152) / (11) =  13", Expect::False},
    {"ModuloCheckDigit", "Check digit (Modulo 11) = (144) / (11) =  1 Data entry invalid (re-key).", Expect::Holds},
    {"ModuloCheckDigitWrong", "Check digit (Modulo 11) = (144) / (11) =  2 Data entry invalid (re-key).", Expect::False},
    // A name with a number is all the label before the first "=".
    {"LabelWithANumber", "IB2 = (2.263) / (7000 + 3000) = 226.30µA", Expect::Holds},
    {"LabelWithANumberWrong", "IB2 = (2.263) / (7000 + 3000) = 226.31µA", Expect::False},
    {"OhmsWrittenR", "Xc = (1) / (2 × 3.14 × 1 × 0.01) = 15.92R", Expect::Holds},
    // A chain of figures: each shows the sum, and the figure before it.
    {"ChainIntoAUnit", "Period t1 = 0.693 × 0.01 × 0.004 = 0.00002772 = 27.72µs", Expect::Holds},
    {"ChainIntoAUnitWrong", "Period t1 = 0.693 × 0.01 × 0.004 = 0.00002772 = 27.73µs", Expect::False},
    {"ChainFromAFigureOfZeros", "Period t2 = 0.693 × 4E-09 × 1 = 0.000 = 0.003µs", Expect::False},
    {"ChainOfEqualFigures", "f = (1) / (2 × 3.14 × 1000 × 0.001) = 0.16 = 0.16Hz", Expect::Holds},
    {"ChainIntoAWholeFigure", "Original Output = 1000 × 9.9995 = 9999.5 = 10kV", Expect::False},
    // A label ending with a full stop; a name given again between "=" signs.
    {"LabelEndingWithAFullStop", "Probability. (3) / (8) =  .375", Expect::Holds},
    {"NameGivenAgain", "Z1 = ZR1,C1 = √(810.67 ² + 18.35²) = 810.88R", Expect::Holds},
    {"NameGivenAgainWrong", "Z1 = ZR1,C1 = √(810.67 ² + 18.35²) = 810.87R", Expect::False},
    // A fraction of whole numbers standing as a result is the sum exactly.
    {"FractionAsAResult", "(1) / (6) × (1) / (6) = (1) / (36)", Expect::Holds},
    {"FractionAsAResultWrong", "(1) / (6) × (1) / (6) = (1) / (12)", Expect::False},
    {"FractionAsAResultOfASum", "(1) / (8) + (1) / (8) + (1) / (8) = (3) / (8)", Expect::Holds},
    // After "≈" the figure is the value rounded, a whole one too.
    {"AboutAWholeFigure", "52 × 360 ÷ 507 = 36.9231 ≈ 37°", Expect::Holds},
    {"AboutAWholeFigureWrong", "52 × 360 ÷ 507 = 36.9231 ≈ 36°", Expect::False},
    // A text before the first "=" that is a formula of names: the chain
    // after it is worked like any line, each "=" from the figures shown.
    {"ChainAfterAFormulaOfNames", "SUM X + Y = 3.2 + 4.5 = 7.7", Expect::Holds},
    {"ChainAfterAFormulaOfNamesWrong", "SUM X + Y = 3.2 + 4.5 = 7.6", Expect::False},
    {"ChainAfterAFormulaOfTwoPlaces", "SUM X + Y = 40.81 + 37.55 = 78.36", Expect::Holds},
    {"ChainAfterAFormulaOfTwoPlacesWrong", "SUM X + Y = 40.81 + 37.55 = 78.37", Expect::False},
    {"ChainAfterADifferenceOfNames", "Total - Discount = 20.50 - 5.25 = 15.25", Expect::Holds},
    {"ChainAfterAProductOfNames", "Area X × Y = 2.5 × 4 = 10", Expect::Holds},
    {"FigureFirstInAChainAfterAFormula", "SUM X + Y = 7.7 = 3.2 + 4.5", Expect::Holds},
    {"FigureFirstInAChainAfterAFormulaWrong", "SUM X + Y = 7.8 = 3.2 + 4.5", Expect::False},
    {"RoundedFigureWorkedOnInAChain", "Mean X ÷ N = 10 ÷ 3 = 3.33 = 3.3", Expect::Holds},
    {"RoundedFigureWorkedOnInAChainWrong", "Mean X ÷ N = 10 ÷ 3 = 3.33 = 3.4", Expect::False},
    {"WholeFigureForAValueThatEndsThere", "SUM X + Y = 2.41 + 2.59 = 5.00 = 5", Expect::Holds},
    {"WholeFigureForARoundedValue", "SUM X + Y = 2.4 + 2.59 = 4.99 = 5", Expect::False},
    {"ChainAfterNamesWithNumbers", "R1 + R2 = 4.7k + 5.3k = 10kΩ", Expect::Holds},
    {"ChainAfterNamesWithNumbersWrong", "Total R1 + R2 = 4.7k + 5.3k = 11kΩ", Expect::False},
    // A text before the sum holding figures of its own: they are no part of it.
    {"TextWithAFigureBeforeItsSum", "Row 3: 2 + 2 = 4", Expect::Holds},
    {"TextWithAFigureBeforeItsSumWrong", "Row 3: 2 + 2 = 5", Expect::False},
    {"TextWithAFigureBeforeAChain", "Row 3: X + Y = 2.5 + 1.5 = 4", Expect::Holds},
    {"TextWithAFigureBeforeAChainWrong", "Row 3: X + Y = 2.5 + 1.5 = 3", Expect::False},
    {"FigureInTheFormulaBeforeAChain", "SUM 2 × X = 2 × 3.5 = 7", Expect::Holds},
    {"FigureInTheFormulaBeforeAChainWrong", "SUM 2 × X = 2 × 3.5 = 6", Expect::False},
    // A unit joined to a figure, on a page that writes no hexadecimal
    // without its h: amperes, farads, never a digit.
    {"AmperesJoinedToAFigure", "I1 = (181.83) / (21.78) = 8.35A", Expect::Holds},
    {"AmperesJoinedToAFigureWrong", "I1 = (181.83) / (21.78) = 12.52A", Expect::False},
    {"FaradsJoinedToAFigureWrong", "Ct = 2.2F + 4.7F = 6.8F", Expect::False},
    {"FaradsOnAPageOfDecimals", "3F + 1 = 40", Expect::False},
    // Hexadecimal figures marked with an h, decimal ones with a d.
    {"DecimalBesideHexadecimal", "New location = 123 + 63 = 186d = BAh", Expect::Holds},
    {"DecimalBesideHexadecimalWrong", "New location = 123 + 63 = 187d = BBh", Expect::False},
    {"HexadecimalBesideTheDecimalWrong", "New location = 123 + 63 = 186d = BBh", Expect::False},
    {"DecimalMarked", "Resultant Addr = 2 + 0 = 2d", Expect::Holds},
    {"DecimalMarkedWrong", "Resultant Addr = 2 + 0 = 3d", Expect::False},
    {"DecimalMarkedOfAByteWrong", "Effective Addr = 200 + 100 = 44d", Expect::False},
    {"HexadecimalDifference", "Stack Pointer = FFFDh - 1 = FFFCh", Expect::Holds},
    {"HexadecimalDifferenceWrong", "Stack Pointer = FFFDh + 1 = FFFCh", Expect::False},
    {"HexadecimalOfDigitsAlone", "10h + 6 = 22", Expect::Holds},
    {"HexadecimalOfDigitsAloneWrong", "10h + 6 = 16", Expect::False},
    {"LetterDInASum", "2d + 1 = 7", Expect::LeftOut},
    // A sum of addresses in brackets, an immediate value marked with a #.
    {"AddressesInBrackets", "(0500h + #4h = 0504h)", Expect::Holds},
    {"AddressesInBracketsWrong", "(0500h + #4h = 0505h)", Expect::False},
    {"ZeroPageAddressesInBrackets", "(90h + #6h = 96h)", Expect::Holds},
    {"AddressAmongStatementsWrong", "LDX #06h : addr = 90h + 6h = 97h", Expect::False},
    // A program's data: statements separated by colons, an address given
    // what it holds.
    {"StatementsOfAProgram", "LDA FF : STA 0500h : Lower byte addr 0400h : Lower byte #00h : Upper byte = #05h : JMP (0400h).",
     Expect::LeftOut},
    {"MemoryListed", "addr(0504h) = 56h : LDA = C2h : addr(1234h).", Expect::LeftOut},
    {"AddressGivenWhatItHolds", "content of addr 0504h = 56h", Expect::LeftOut},
    {"TwoAddressesGivenWhatTheyHold", "addr 0097h and 0096h = 0500h", Expect::LeftOut},
    // A figure written whole claims the sum exactly.
    {"WholeResultExact", "2.5 × 4 = 10", Expect::Holds},
    {"RootSign", "√16 + 1 = 5", Expect::Holds},
    {"RootToTwoPlaces", "√2 = 1.41", Expect::Holds},
    {"RootOfAFraction", "r = (1) / √(4 × 25) = 0.1", Expect::Holds},
    {"NearlyWholeRootToTwoPlaces", "r = (148.1) / √(22050.4) = 1.00", Expect::Holds},
    // Lengths and areas in any of their units beside figures without one.
    {"LengthInCentimetres", "2 × (3.05 + 8.60) = 23.30cm", Expect::Holds},
    {"LengthInMetres", "2 × (100 + 75) = 3.50m", Expect::Holds},
    {"LengthInKilometres", "2 × (100000 + 75000) = 3.50km", Expect::Holds},
    {"AreaInSquareCentimetres", "3.05 × 8.60 = 26.23cm²", Expect::Holds},
    {"AreaFromLengths", "3.05cm × 8.60cm = 26.23cm²", Expect::Holds},
    {"AreaInSquareMetres", "300 × 75 = 2.25m²", Expect::Holds},
    // Comparisons on the figures shown.
    {"ComparisonHolds", "51.35 is > -3.12 swap 2 and 3", Expect::Holds},
    {"ComparisonAtMost", "4.49 is <= 4.49", Expect::Holds},
    {"ComparisonOfBracketedNegatives", "(-9.51) is > (-9.52)", Expect::Holds},
    // Lines that do not hold from the figures shown.
    {"RoundedOperands", "2.35 + 1.01 = 3.35", Expect::False},
    {"CheckWithRoundedOperand", "Check 1 + 0.003 = 1.01", Expect::False},
    {"SumOfRoundedFigures", "Check 13.84 + 18.50 = 32.33", Expect::False},
    {"NegativesOffByOne", "(−5.12) + 2.19 = (−2.92)", Expect::False},
    {"CheckOfSquares", "6543.17 + 5424.26 + (2 × 5779.81) = 23527.04", Expect::False},
    {"MoreThanHalfAUnit", "1 / 3 = 0.34", Expect::False},
    {"MixedUnits", "0.5×60/7200 + 0.008 = 0.013", Expect::False},
    {"SecondOfAChain", "x = 1 / (0.003 + 0.003) = 149.75Hz", Expect::False},
    {"DistanceOverTime", "38 miles / 0.017 hours = 2280", Expect::False},
    {"DistanceOverTimeAbbreviated", "Speed = (38 miles) / (0.017 hours) = 2280 m.p.h.", Expect::False},
    {"DivisionByZero", "5 / 0 = 0", Expect::False},
    {"WholeQuotientWrong", "13 / 2 = 5", Expect::False, true},
    {"WholeQuotientAboveTheRule", "13 / 3 = 5", Expect::False, true},
    {"NegativeQuotientBeyondTheRule", "(-13) / 3 = (-5)", Expect::False, true},
    {"WholeQuotientRounded", "7 / 2 = 4", Expect::False, true},
    {"WholeQuotientRoundedUp", "29 / 3 = 10", Expect::False, true},
    {"NegativeWholeQuotientRounded", "(-13) / 2 = (-7)", Expect::False, true},
    {"QuotientOfAFigureWithPlaces", "7.0 / 2 = 3", Expect::False, true},
    {"RemainderWrong", "13 / 2 = 6 remainder 2", Expect::False},
    {"RemainderOfTheRoundedQuotient", "13 / 2 = 7 remainder -1", Expect::False},
    {"RemainderAsLargeAsTheDivisor", "116 ÷ 17 = 5 remainder 31", Expect::False},
    // A figure written whole claims a value that ends there: no slack.
    {"NearlyWholeProduct", "2 × 0.4999999999 = 1", Expect::False},
    {"NearlyWholeOfFifteenDigits", "( .923220973782772 × 534) + 1 =  494", Expect::False},
    {"WholeFigureForThousandths", "14.002 × 1 = 14", Expect::False},
    {"WholeFigureWithAUnit", "108.997 × 1 = 109V", Expect::False},
    {"HalfRoundsTowardZero", "0.125 × 1 = 0.12", Expect::False},
    {"NegativeHalfTowardZero", "(-0.125) × 1 = (-0.12)", Expect::False},
    {"TwoPlacesHalfToEven", "= 2 × 1.3125 = 2.62", Expect::False},
    {"WholeResultRounded", "1.01 - 0.004 = 1", Expect::False},
    {"NearlyWholeRootShownWhole", "r = (148.1) / √(22050.4) = 1", Expect::False},
    {"RootWrong", "√2 = 1.42", Expect::False},
    {"LengthWrong", "2 × (3.05 + 8.60) = 23.31cm", Expect::False},
    {"AreaWrong", "3.05 × 8.60 = 26.24cm²", Expect::False},
    {"ComparisonOfEqualFigures", "-9.52 is > -9.52 swap 2 and 18", Expect::False},
    {"ComparisonTheWrongWay", "(-9.53) is > (-9.52)", Expect::False},
    {"FigureBeforeTheSum", "43.61 = 3.28 + 8.04", Expect::False},
    // Left out: not decimal arithmetic, or nothing to work.
    // The digits 0 and 1 alone: binary or Boolean on a page that writes
    // binary, decimal anywhere else.
    {"BinarySumWithACarry", "1 + 1 = 10", Expect::LeftOut, false, true},
    {"BinaryFractions", "0.1 + 0.11 = 1.01", Expect::LeftOut, false, true},
    {"BooleanLaw", "1 + 1 = 1", Expect::LeftOut, false, true},
    {"BinaryProduct", "10 × 10 = 100", Expect::LeftOut, false, true},
    {"OnesAndTensOnADecimalPage", "10 × 10 = 100", Expect::Holds},
    {"ProductOfTensShownAsBinary", "10 × 10 = 1000", Expect::False},
    {"BinarySumOnADecimalPage", "1 + 1 = 10", Expect::False},
    {"BooleanLawOnADecimalPage", "1 + 1 = 1", Expect::False},
    {"BinaryFractionsOnADecimalPage", "0.1 + 0.11 = 1.01", Expect::False},
    {"DecimalFractionsOfOnesAndZerosThatHold", "0.1 + 0.01 = 0.11", Expect::Holds},
    {"RemainderOfADivisionOfFigures", "13.5 / 2 = 6 remainder 1.5", Expect::LeftOut},
    {"Hexadecimal", "3F + 1 = 40", Expect::LeftOut, false, false, true},
    {"HexadecimalLetterFirst", "B0 + 10 = C0", Expect::LeftOut},
    {"HexadecimalDigitBetweenDigits", "19.7A9 × 1 = 25.479", Expect::LeftOut},
    {"HexadecimalOfTwoLetters", "3FF + 1 = 1024", Expect::LeftOut},
    {"Letters", "0 × a / 0 = 8 / 0", Expect::LeftOut},
    {"NamesWithNumbers", "R1 + R2 = 10k", Expect::LeftOut},
    {"NameFirst", "V1 × 2 = 10", Expect::LeftOut},
    {"Function", "sin 30 + 1 = 1.5", Expect::LeftOut},
    {"NoEquals", "2.35 + 1.01", Expect::LeftOut},
    {"FigureEqualsFigure", "Average = 19.41", Expect::LeftOut},
    {"TwoSums", "2 + 3 = 1 + 4", Expect::LeftOut},
    {"AList", "Data = 3, 4, 5", Expect::LeftOut},
    {"ImpliedTimes", "2(3 + 4) = 14", Expect::LeftOut},
    {"EquationInALetter", "a - 5 + 5 = 10 + 5 Calculate each side.", Expect::LeftOut},
    {"ValueOfALetterX", "Value x = 23.60", Expect::LeftOut},
    // Unread: a sum that goes on from something not on its line, with
    // nothing after its "=" but its result.
    {"GoesOnFromAFraction", "+ 0.05 + 1 = 1.05", Expect::Unread},
    {"SumGoesOnFromASentence", "Letters represent variables. + 1.30 × 2.80 = 18.20", Expect::Unread},
    {"SumGoesOnFromAWord", "Total + 1.30 × 2.80 = 18.20", Expect::Unread},
    {"SumsOfSymbols", "ΣX² + ΣY² + 2ΣXY = Σ(X+Y)²", Expect::LeftOut},
    {"ComparisonOfNames", "Jones is > Brown merge 1", Expect::LeftOut},
};

class LineReading : public ::testing::TestWithParam<LineCase> {};

// Each sum of a reading, worked, against its figure.
std::string workedOf(const std::vector<workedline::Verdict>& verdicts) {
    std::string worked;
    for (const workedline::Verdict& v : verdicts)
        worked += "\n  " + v.sum.toStdString() + " is " + v.worked.toStdString() + " against " + v.figure.toStdString() +
                  (v.holds ? " (holds)" : " (false)");
    return worked;
}

TEST_P(LineReading, AsACalculatorWould) {
    const LineCase& c = GetParam();
    workedline::Options options;
    options.wholeQuotients = c.wholeQuotients;
    options.writesBinary = c.binary;
    options.writesHexadecimal = c.hexadecimal;
    const workedline::Reading r = read(QString::fromUtf8(c.line), options);
    const std::string worked = workedOf(r.verdicts);
    switch (c.expect) {
    case Expect::LeftOut: EXPECT_FALSE(r.arithmetic) << c.line << worked; break;
    case Expect::Unread:
        EXPECT_FALSE(r.arithmetic) << c.line << worked;
        EXPECT_TRUE(r.leftOut.isEmpty()) << c.line << ": left out as " << r.leftOut.toStdString();
        EXPECT_FALSE(r.unread.isEmpty()) << c.line;
        break;
    case Expect::Holds:
        ASSERT_TRUE(r.arithmetic) << c.line;
        for (const workedline::Verdict& v : r.verdicts) EXPECT_TRUE(v.holds) << c.line << worked;
        break;
    case Expect::False: {
        ASSERT_TRUE(r.arithmetic) << c.line;
        const bool anyFalse =
            std::any_of(r.verdicts.begin(), r.verdicts.end(), [](const workedline::Verdict& v) { return !v.holds; });
        EXPECT_TRUE(anyFalse) << c.line << worked;
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, LineReading, ::testing::ValuesIn(LineCases),
                         [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// A row that goes on from the figure above it ("× 12 = 6" hung from "=
// 507.5"): read with that figure, or with its fraction where it hangs from
// the digits after the point. LeftOut: the row above ends in no result.
struct ContinuationCase {
    const char* name;
    const char* above;
    bool fraction;
    const char* row;
    Expect expect;
};

std::ostream& operator<<(std::ostream& os, const ContinuationCase& c) { return os << c.name; }

const ContinuationCase ContinuationCases[] = {
    {"FractionOfTheLocation", "Record location = (1234 - 100) / (12) + 413 = 507.5", true, "× 12 = 6", Expect::Holds},
    {"FractionOfTheLocationTwoOver", "Record location = (1234 - 100) / (12) + 413 = 507.5", true, "× 12 = 8", Expect::False},
    {"RoundedFractionOfTheLocation", "Record location = (Record key) / (No Records) + Bucket number = 418.2", true,
     "× 413 = 100", Expect::False},
    {"FractionOfThreePlaces", "= 418.242", true, "× 413 = 99.946", Expect::Holds},
    {"FractionOfAWholeFigure", "Record location = (1200 - 1200) / (10) + 7 = 7", true, "× 10 = 0", Expect::Holds},
    {"FractionOfANegativeFigure", "x = (-2.25)", true, "× 4 = (-1)", Expect::Holds},
    {"FractionOfANegativeFigureUnsigned", "x = (-2.25)", true, "× 4 = 1", Expect::False},
    {"WholeFigure", "Total = 2.5", false, "× 4 = 10", Expect::Holds},
    {"WholeFigureTakenForItsFraction", "Total = 2.5", false, "× 4 = 2", Expect::False},
    {"QuotientOfAWholeFigure", "= 12.5", false, "÷ 5 = 2.5", Expect::Holds},
    {"AboveEndsInWords", "Record location", true, "× 12 = 6", Expect::LeftOut},
    {"AboveEndsInAFigureThatIsNoResult", "Records 12", false, "× 12 = 144", Expect::LeftOut},
};

class ContinuationReading : public ::testing::TestWithParam<ContinuationCase> {};

TEST_P(ContinuationReading, WithTheFigureItHangsFrom) {
    const ContinuationCase& c = GetParam();
    const std::optional<workedline::Continuation> r =
        workedline::continuation(QString::fromUtf8(c.above), c.fraction, QString::fromUtf8(c.row));
    if (c.expect == Expect::LeftOut) {
        EXPECT_FALSE(r.has_value()) << c.row;
        return;
    }
    ASSERT_TRUE(r.has_value()) << c.row;
    ASSERT_TRUE(r->reading.arithmetic) << r->line.toStdString();
    const std::string worked = workedOf(r->reading.verdicts);
    const bool anyFalse = std::any_of(r->reading.verdicts.begin(), r->reading.verdicts.end(),
                                      [](const workedline::Verdict& v) { return !v.holds; });
    EXPECT_EQ(anyFalse, c.expect == Expect::False) << r->line.toStdString() << worked;
}

INSTANTIATE_TEST_SUITE_P(Continuations, ContinuationReading, ::testing::ValuesIn(ContinuationCases),
                         [](const ::testing::TestParamInfo<ContinuationCase>& info) { return std::string(info.param.name); });

// Lines of a surface read together. Each line stands where a page would
// write it (pixels), in 9 point type, 12 pixels to the type size.
struct At {
    const char* text;
    double x;
    double y;
};

struct SurfaceCase {
    const char* name;
    std::vector<At> lines;
    Expect expect;
    bool cuts = false;  // the page says it cuts the digits of its conversions
};

std::ostream& operator<<(std::ostream& os, const SurfaceCase& c) { return os << c.name; }

const SurfaceCase SurfaceCases[] = {
    // A name worked, then given with a unit.
    {"ChainWithAUnit", {{"c = 2(a + b) 2 × (3.05 + 8.60)", 20, 262}, {"c = 23.30cm", 20, 288}}, Expect::Holds},
    {"ChainWithAUnitWrong", {{"c = 2(a + b) 2 × (3.05 + 8.60)", 20, 262}, {"c = 23.31cm", 20, 288}}, Expect::False},
    {"ChainInMetres", {{"c = 2a + 2b 2 × 100 + 2 × 75", 20, 262}, {"c = 3.50m", 20, 288}}, Expect::Holds},
    {"ChainOfAreas", {{"d = a × b 3.05 × 8.60", 380, 262}, {"d = ab", 380, 288}, {"d = 26.24cm²", 380, 314}}, Expect::False},
    {"ChainOfANamedFigure", {{"Frequency = 1 / 0.003", 20, 100}, {"Frequency = 333.33Hz", 20, 126}}, Expect::Holds},
    {"ChainOfANamedFigureToOnePlace", {{"Frequency = 1 / 0.003", 20, 100}, {"Frequency = 333.3Hz", 20, 126}}, Expect::Holds},
    {"ChainOfANamedFigureRounded", {{"Frequency = 1 / 0.003", 20, 100}, {"Frequency = 333Hz", 20, 126}}, Expect::False},
    // An equation rewritten line by line.
    {"EquationRewritten",
     {{"10.01 = 2.35 + a", 130, 32},
      {"10.01 - 2.35 = 2.35 + a - 2.35", 76, 64},
      {"10.01 - 2.35 = a + 2.35 - 2.35", 76, 96},
      {"7.66 = a", 140, 128},
      {"a = 7.66", 167, 160}},
     Expect::Holds},
    {"EquationOfRoundedFigures", {{"1.01 - 0.004 = a", 100, 128}, {"1 = a", 140, 160}}, Expect::False},
    {"EquationAddedUp", {{"a - 10.01 = 2.35", 103, 256}, {"a = 2.35 + 10.01", 167, 320}, {"a = 12.35", 167, 352}}, Expect::False},
    {"EquationWithAFraction", {{"(a) / (10.01) × 10.01 = 2.35 × 10.01", 83, 288}, {"a = 23.52", 190, 320}}, Expect::Holds},
    {"EquationWithAFractionWrong", {{"(a) / (10.01) × 10.01 = 2.35 × 10.01", 83, 288}, {"a = 23.46", 190, 320}}, Expect::False},
    {"EquationWithNotesBeside",
     {{"(a) / (46.86) × 46.86 = (-571.98) × 46.86 Cancel 46.86 L.H.S and multiply R.H.S. by 46.86", 83, 288},
      {"a = (-26804.61) Answer.", 190, 320}},
     Expect::False},
    {"EquationWithNotesBesideHolds",
     {{"(a) / (46.86) × 46.86 = (-571.98) × 46.86 Cancel 46.86 L.H.S and multiply R.H.S. by 46.86", 83, 288},
      {"a = (-26802.98) Answer.", 190, 320}},
     Expect::Holds},
    {"EquationStepWrong", {{"396 × a + 297 = 23", 100, 83}, {"396 × a = (-273)", 150, 115}}, Expect::False},
    {"EquationToSixPlaces", {{"393 × a = (-274)", 218, 211}, {"a = -.697201", 272, 240}}, Expect::Holds},
    {"NamesApartAreNoChain", {{"Added = 13", 160, 73}, {"Added = .625", 160, 100}}, Expect::LeftOut},
    {"OtherColumnIsNoChain", {{"a = 2.35 + 10.01", 20, 100}, {"a = 1.5", 400, 126}}, Expect::LeftOut},
    // Rows of terms with their totals under them.
    {"TermsAddToTheirTotals",
     {{"+ 64", 22, 160},
      {"+ 16", 92, 160},
      {"+ 7", 162, 160},
      {"(.)", 241, 160},
      {"+ 0.625 + 0.031 + 0.001", 275, 160},
      {"Fractional part = 0.657", 10, 180},
      {"Integer part = 87", 10, 200}},
     Expect::Holds},
    {"TermsShownShorterThanTheirTotal",
     {{"+ 64", 22, 160},
      {"+ 16", 92, 160},
      {"+ 7", 162, 160},
      {"(.)", 241, 160},
      {"+ 0.625 + 0.031 + 0.001", 275, 160},
      {"Fractional part = 0.658203125", 10, 180},
      {"Integer part = 87", 10, 200}},
     Expect::False},
    {"BinaryWeightsCutToFourPlaces",
     {{"+  0", 22, 160},
      {"(.)", 66, 160},
      {"+  .5", 100, 160},
      {"+  .25", 155, 160},
      {"+  .125", 210, 160},
      {"+  .0625", 265, 160},
      {"+  .0312", 320, 160},
      {"+  .0156", 375, 160},
      {"Fractional part = 0.984375", 10, 180},
      {"Integer part =  0", 10, 200}},
     Expect::False},
    {"TermsSteppedDown",
     {{"+  3", 172, 160},
      {"+  32", 122, 170},
      {"+  2560", 72, 180},
      {"+  40960", 22, 190},
      {"(.)", 231, 160},
      {"+  .0625", 265, 160},
      {"+  .0234375", 320, 170},
      {"Fractional part = 0.0859375", 10, 220},
      {"Integer part =  43555", 10, 240}},
     Expect::Holds},
    {"SignedFiguresAreNoTerms", {{"- 7", 185, 68}, {"+3", 254, 68}, {"Total = 84", 180, 90}}, Expect::LeftOut},
    {"TotalAsideIsNoTotal", {{"25 + 15", 325, 38}, {"x = +63.20", 500, 51}}, Expect::LeftOut},
    {"BinaryFiguresAreNoTerms", {{"10100010 + 10010100", 10, 100}, {"Polynomial = 1100", 10, 120}}, Expect::LeftOut},
    {"TermsInCellsWithTheirSigns",
     {{"206116 + 29584 +", 97, 122},
      {"36", 230, 122},
      {"+ 169744 + 240100 + 126736 +", 250, 122},
      {"64", 460, 122},
      {"+ 34596", 480, 122},
      {"Address =  1234", 10, 154},
      {"Polynomial =  806976", 245, 154}},
     Expect::Holds},
    {"TermsOfZerosAndOnesAmongOthers",
     {{"+  128", 22, 160}, {"+  10", 92, 160}, {"+  1", 122, 160}, {"(.)", 150, 160}, {"Integer part = 139", 10, 180}},
     Expect::Holds},
    {"BinaryFiguresAlone", {{"+  1", 22, 160}, {"+  10", 92, 160}, {"Integer part = 11", 10, 180}}, Expect::LeftOut},
    {"AnotherGroupsTotal",
     {{"(-8.345) × (0.006 + -462.375)", 50, 246},
      {"=", 320, 246},
      {"(99999 × ((-9.625) + 9.9995))", 400, 246},
      {"Result = 3858.47", 50, 320}},
     Expect::Holds},
    {"NumberedExpressionAboveItsResult",
     {{"Expression 1. (5 × (10 + 4)) / (6)", 50, 256}, {"Result = 11.66667", 50, 320}},
     Expect::Holds},
    {"NumberedExpressionAboveAWrongResult",
     {{"Expression 1. (5 × (10 + 4)) / (6)", 50, 256}, {"Result = 3.333333", 50, 320}},
     Expect::False},
    {"SumRowAboveItsTotal", {{"6543.17 + 5424.26", 10, 100}, {"Total = 11967.43", 10, 120}}, Expect::Holds},
    {"LoneNegativeFigureIsNoTerm", {{"-5", 10, 100}, {"Lowest = 3", 10, 120}}, Expect::LeftOut},
    // A table of named rows with its totals under them, set right.
    {"ColumnTotals",
     {{"A", 10, 20}, {"6.17", 60, 20}, {"50.84", 120, 20},
      {"B", 10, 35}, {"3.75", 60, 35}, {"29.16", 120, 35},
      {"C", 10, 50}, {"5.53", 60, 50}, {"166.93", 113, 50},
      {"15.45", 53, 75}, {"246.93", 113, 75}},
     Expect::Holds},
    {"ColumnTotalsOfFiguresNotShown",
     {{"A", 10, 20}, {"6.17", 60, 20}, {"50.84", 120, 20},
      {"B", 10, 35}, {"3.75", 60, 35}, {"29.16", 120, 35},
      {"C", 10, 50}, {"5.53", 60, 50}, {"166.93", 113, 50},
      {"15.45", 53, 75}, {"246.92", 113, 75}},
     Expect::False},
    // A table whose columns are headed by formulas of X and Y: each cell is
    // its formula worked from its row's X and Y, to its column's places.
    {"ColumnFormulas",
     {{"X", 60, 10}, {"Y", 110, 10}, {"X²", 157, 10}, {"XY", 220, 10}, {"(X + Y)²", 260, 10},
      {"A", 10, 30}, {"4.5", 53, 30}, {"3.2", 103, 30}, {"20.25", 143, 30}, {"14.40", 206, 30}, {"59.29", 262, 30},
      {"B", 10, 45}, {"2.1", 53, 45}, {"1.3", 103, 45}, {"4.41", 150, 45}, {"2.73", 213, 45}, {"11.56", 262, 45},
      {"C", 10, 60}, {"3", 60, 60}, {"2", 110, 60}, {"9", 157, 60}, {"6", 220, 60}, {"25", 269, 60}},
     Expect::Holds},
    {"ColumnFormulaCellRounded",
     {{"X", 60, 10}, {"Y", 110, 10}, {"X²", 157, 10}, {"XY", 220, 10},
      {"A", 10, 30}, {"4.5", 53, 30}, {"3.2", 103, 30}, {"20.3", 150, 30}, {"14.40", 206, 30},
      {"B", 10, 45}, {"2.1", 53, 45}, {"1.3", 103, 45}, {"4.41", 150, 45}, {"2.73", 213, 45}},
     Expect::False},
    {"ColumnFormulaProductWrong",
     {{"X", 60, 10}, {"Y", 110, 10}, {"XY", 220, 10},
      {"A", 10, 30}, {"4.5", 53, 30}, {"3.2", 103, 30}, {"14.41", 206, 30},
      {"B", 10, 45}, {"2.1", 53, 45}, {"1.3", 103, 45}, {"2.73", 213, 45}},
     Expect::False},
    // A column of running sums over a run of rows named beside it.
    {"RunningSums",
     {{"Data", 115, 5}, {"Sum", 180, 5}, {"3 weeks", 150, 62},
      {"1.25", 112, 32}, {"2.50", 112, 44}, {"3.10", 112, 56}, {"4.05", 112, 68},
      {"6.85", 177, 56}, {"9.65", 177, 68}},
     Expect::Holds},
    {"RunningSumOfUnroundedData",
     {{"Data", 115, 5}, {"Sum", 180, 5}, {"3 weeks", 150, 62},
      {"1.25", 112, 32}, {"2.50", 112, 44}, {"3.10", 112, 56}, {"4.05", 112, 68},
      {"6.86", 177, 56}, {"9.65", 177, 68}},
     Expect::False},
    // A comparison with its first figure apart.
    {"ComparisonApart", {{"28.30", 10, 34}, {"is > 4.49", 60, 34}, {"swap  0 and  2", 140, 34}}, Expect::Holds},
    {"ComparisonApartOfEqualFigures", {{"0.23", 10, 34}, {"is > 0.23", 60, 34}}, Expect::False},
    {"ComparisonApartAtMost", {{"(-1.50)", 10, 34}, {"is <= (-1.49)", 65, 34}}, Expect::Holds},
    // Numbers named by their base.
    {"OctalFractionInItsLastGroup", {{"Decimal Number = 2.5", 300, 20}, {"Octal Equivalent = 2.4", 300, 300}}, Expect::Holds},
    {"OctalFractionGroupedFromTheRight",
     {{"Decimal Number = 2.5", 300, 20}, {"Octal Equivalent = 2.1", 300, 300}},
     Expect::False},
    // Cut, where the page says it cuts; rounded anywhere else.
    {"OctalCut", {{"Decimal Number = 25.479", 300, 20}, {"Octal Equivalent = 31.3651", 300, 300}}, Expect::Holds, true},
    {"HexadecimalCut", {{"Decimal Number = 25.479", 300, 20}, {"Hexadecimal Equivalent = 19.7A9", 300, 300}}, Expect::Holds, true},
    {"BinaryCut", {{"Decimal Number = 0.1", 300, 20}, {"Binary Equivalent = 0.0001100", 300, 300}}, Expect::Holds, true},
    {"HexadecimalRounded", {{"Decimal Number = 25.479", 300, 20}, {"Hexadecimal Equivalent = 19.7AA", 300, 300}}, Expect::Holds},
    {"OctalCutUnsaid", {{"Decimal Number = 25.479", 300, 20}, {"Octal Equivalent = 31.3651", 300, 300}}, Expect::False},
    {"HexadecimalCutUnsaid", {{"Decimal Number = 9.9994965", 300, 20}, {"Hexadecimal Equivalent = 9.FFD", 300, 300}}, Expect::False},
    {"HexadecimalCutSaid", {{"Decimal Number = 9.9994965", 300, 20}, {"Hexadecimal Equivalent = 9.FFD", 300, 300}}, Expect::Holds, true},
    {"HexadecimalCutTooFar", {{"Decimal Number = 9.9994965", 300, 20}, {"Hexadecimal Equivalent = 9.FFC", 300, 300}}, Expect::False, true},
    // A cut digit is never more than the true one: 25.479 is 31.36517... in
    // octal, 19.7A9F... in hexadecimal, -2.3 is -2.23146...; 0.1 is
    // 0.000110011... in binary.
    {"OctalCutAboveTheValue", {{"Decimal Number = 25.479", 300, 20}, {"Octal Equivalent = 31.3652", 300, 300}}, Expect::False, true},
    {"OctalCutAUnitShort", {{"Decimal Number = 25.479", 300, 20}, {"Octal Equivalent = 31.3650", 300, 300}}, Expect::False, true},
    {"HexadecimalCutAboveTheValue", {{"Decimal Number = 25.479", 300, 20}, {"Hexadecimal Equivalent = 19.7AA", 300, 300}}, Expect::False, true},
    {"BinaryCutAboveTheValue", {{"Decimal Number = 0.1", 300, 20}, {"Binary Equivalent = 0.0001101", 300, 300}}, Expect::False, true},
    {"NegativeOctalCutTowardZero", {{"Decimal Number = -2.3", 300, 20}, {"Octal Equivalent = -2.2314", 300, 300}}, Expect::Holds, true},
    {"NegativeOctalCutAwayFromZero", {{"Decimal Number = -2.3", 300, 20}, {"Octal Equivalent = -2.2315", 300, 300}}, Expect::False, true},
    {"NegativeOctalCutWithoutItsSign", {{"Decimal Number = -2.3", 300, 20}, {"Octal Equivalent = 2.2314", 300, 300}}, Expect::False, true},
    // Two cut from one value: less than the larger unit apart.
    {"OctalCutBesideItsBinary",
     {{"Octal Equivalent = 31.3651", 300, 20}, {"Binary Equivalent = 11001.011110101001", 300, 300}},
     Expect::Holds, true},
    {"OctalCutAboveItsBinary",
     {{"Octal Equivalent = 31.3652", 300, 20}, {"Binary Equivalent = 11001.011110101001", 300, 300}},
     Expect::False, true},
    {"DecimalOfAnOctalNumber",
     {{"Octal Number = 127.521", 310, 64}, {"Decimal Equivalent =  87.658203125", 260, 358}},
     Expect::Holds},
    {"DecimalOfAnOctalNumberRounded",
     {{"Octal Number = 127.521", 310, 64}, {"Decimal Equivalent =  87.6582", 260, 358}},
     Expect::Holds},
    {"DecimalOfAnOctalNumberWrong",
     {{"Octal Number = 127.521", 310, 64}, {"Decimal Equivalent =  87.6583", 260, 358}},
     Expect::False},
};

// Tables of values: the page gives a = 0.125, b = 6 and c = -4.
const SurfaceCase TableCases[] = {
    {"SquaresAndProducts",
     {{"x values", 10, 20}, {"1", 30, 35}, {"2", 70, 47}, {"6", 110, 59},
      {"x² values", 10, 60}, {"1", 30, 75}, {"4", 70, 87}, {"36", 110, 99},
      {"ax²", 10, 100}, {"0", 30, 115}, {"1", 70, 127}, {"5", 110, 139}},
     Expect::Holds},
    {"ProductOfXItself",
     {{"x values", 10, 20}, {"6.3", 30, 35}, {"x² values", 10, 60}, {"40", 30, 75}, {"ax²", 10, 100}, {"5", 30, 115}},
     Expect::Holds},
    {"ProductHalfToEven",
     {{"x values", 10, 20}, {"6", 30, 35}, {"x² values", 10, 60}, {"36", 30, 75}, {"ax²", 10, 100}, {"4", 30, 115}},
     Expect::False},
    {"TotalOfTheTermsShown",
     {{"x values", 10, 20}, {"10", 30, 35}, {"ax²", 10, 60}, {"13", 30, 75}, {"bx", 10, 100}, {"60", 30, 115},
      {"ax² + bx + c", 10, 140}, {"69", 30, 155}},
     Expect::Holds},
    {"TotalWorkedBeforeTheTermsWereRounded",
     {{"x values", 10, 20}, {"2", 30, 35}, {"ax²", 10, 60}, {"1", 30, 75}, {"bx", 10, 100}, {"12", 30, 115},
      {"ax² + bx + c", 10, 140}, {"8", 30, 155}},
     Expect::False},
    {"TotalWrong",
     {{"x values", 10, 20}, {"10", 30, 35}, {"ax²", 10, 60}, {"13", 30, 75}, {"bx", 10, 100}, {"60", 30, 115},
      {"ax² + bx + c", 10, 140}, {"68", 30, 155}},
     Expect::False},
    {"WordsAreNoFormulas", {{"Examples", 10, 20}, {"3", 30, 35}, {"Totals", 10, 60}, {"4", 30, 75}}, Expect::LeftOut},
};

class TableReading : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(TableReading, FromTheFiguresOfEachColumn) {
    const SurfaceCase& c = GetParam();
    std::vector<workedline::Line> lines;
    for (const At& a : c.lines) {
        const QString text = QString::fromUtf8(a.text);
        lines.push_back({text, text, a.x, a.y, a.x + 7.0 * static_cast<double>(text.size()), 12});
    }
    const std::map<QString, exactnumber::Fraction> letters = {{QStringLiteral("a"), exactnumber::Fraction::decimal("0.125")},
                                                              {QStringLiteral("b"), exactnumber::Fraction(6)},
                                                              {QStringLiteral("c"), exactnumber::Fraction(-4)}};
    const std::vector<workedline::LineVerdict> verdicts = workedline::readLines(lines, letters);
    std::string worked;
    for (const workedline::LineVerdict& v : verdicts)
        worked += "\n  " + v.verdict.sum.toStdString() + " is " + v.verdict.worked.toStdString() + " against " +
                  v.verdict.figure.toStdString() + (v.verdict.holds ? " (holds)" : " (false)");
    const bool anyFalse = std::any_of(verdicts.begin(), verdicts.end(), [](const auto& v) { return !v.verdict.holds; });
    switch (c.expect) {
    case Expect::LeftOut:
    case Expect::Unread: EXPECT_TRUE(verdicts.empty()) << worked; break;
    case Expect::Holds:
        EXPECT_FALSE(verdicts.empty());
        EXPECT_FALSE(anyFalse) << worked;
        break;
    case Expect::False: EXPECT_TRUE(anyFalse) << worked; break;
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, TableReading, ::testing::ValuesIn(TableCases),
                         [](const ::testing::TestParamInfo<SurfaceCase>& info) { return std::string(info.param.name); });

class SurfaceReading : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(SurfaceReading, LinesTogether) {
    const SurfaceCase& c = GetParam();
    std::vector<workedline::Line> lines;
    for (const At& a : c.lines) {
        const QString text = QString::fromUtf8(a.text);
        // About 7 pixels a character in 9 point type.
        lines.push_back({text, text, a.x, a.y, a.x + 7.0 * static_cast<double>(text.size()), 12});
    }
    workedline::Options options;
    options.cutsBaseDigits = c.cuts;
    const std::vector<workedline::LineVerdict> verdicts = workedline::readLines(lines, {}, options);
    std::string worked;
    for (const workedline::LineVerdict& v : verdicts)
        worked += "\n  " + v.verdict.sum.toStdString() + " is " + v.verdict.worked.toStdString() + " against " +
                  v.verdict.figure.toStdString() + (v.verdict.holds ? " (holds)" : " (false)");
    const bool anyFalse = std::any_of(verdicts.begin(), verdicts.end(), [](const auto& v) { return !v.verdict.holds; });
    switch (c.expect) {
    case Expect::LeftOut:
    case Expect::Unread: EXPECT_TRUE(verdicts.empty()) << worked; break;
    case Expect::Holds:
        EXPECT_FALSE(verdicts.empty());
        EXPECT_FALSE(anyFalse) << worked;
        break;
    case Expect::False: EXPECT_TRUE(anyFalse) << worked; break;
    }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, SurfaceReading, ::testing::ValuesIn(SurfaceCases),
                         [](const ::testing::TestParamInfo<SurfaceCase>& info) { return std::string(info.param.name); });

// The worked value shown in a finding: the exact sum to three places past
// the figure's own.
TEST(WorkedValue, IsTheExactSumToThreeMorePlaces) {
    const workedline::Reading r = read(QStringLiteral("2.35 + 1.01 = 3.35"));
    ASSERT_EQ(r.verdicts.size(), 1u);
    EXPECT_EQ(r.verdicts[0].worked.toStdString(), "3.36000");
    EXPECT_EQ(r.verdicts[0].sum.toStdString(), "2.35 + 1.01");
    const workedline::Reading third = read(QStringLiteral("1 / 3 = 0.3"));
    ASSERT_EQ(third.verdicts.size(), 1u);
    EXPECT_EQ(third.verdicts[0].worked.toStdString(), "0.3333");
    EXPECT_EQ(read(QStringLiteral("(−5.117) + 2.193 = (−2.924)")).verdicts.at(0).worked.toStdString(), "-2.924000");
}

// Figures in E-notation are picked out of a row; hexadecimal figures and
// words with an E are not.
struct ENotationCase {
    const char* name;
    const char* row;
    const char* found;  // the figures, joined by ", "
};

std::ostream& operator<<(std::ostream& os, const ENotationCase& c) { return os << c.name; }

const ENotationCase ENotationCases[] = {
    {"SmallResult", "Result = 2.00002E-05", "2.00002E-05"},
    {"LargeFigureInASum", "φ3 = 1.382441E+07 × 2", "1.382441E+07"},
    {"WholeMantissa", "(.7 × 1E-06)", "1E-06"},
    {"TwoInOneRow", "1 / (10000000 × 2.5E-07) = 4E-01", "2.5E-07, 4E-01"},
    {"ScaleNote", "Drawn ×1.5E-05 to fit", "1.5E-05"},
    {"PrefixedFigure", "f = 649.75nHz", ""},
    {"HexadecimalFigures", "3E + 1E = 5C", ""},
    {"WordsWithE", "Enter E-05 here", ""},
};

class ENotation : public ::testing::TestWithParam<ENotationCase> {};

TEST_P(ENotation, FiguresWithAPowerOfTenAfterE) {
    EXPECT_EQ(workedline::eNotationIn(QString::fromUtf8(GetParam().row)).join(QStringLiteral(", ")).toStdString(),
              GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Figures, ENotation, ::testing::ValuesIn(ENotationCases),
                         [](const ::testing::TestParamInfo<ENotationCase>& info) { return std::string(info.param.name); });

// A page's own note that it cuts the digits of its conversions; other
// cuts on a page say nothing of them.
struct CutNoteCase {
    const char* name;
    const char* text;
    bool note;
};

std::ostream& operator<<(std::ostream& os, const CutNoteCase& c) { return os << c.name; }

const CutNoteCase CutNoteCases[] = {
    {"OctalPlaces", "The fraction is cut after 12 binary places, so after 4 octal places.", true},
    {"OneHexadecimalPlace", "The fraction is cut after 4 binary places, so after 1 hexadecimal place.", true},
    {"TransistorCutOff", "(Zero biased transistor cut-off. Collector volts rise to Vcc.)", false},
    {"TransistorsCutOff", "T1 and T2 are cut off, T3 conducts and the output is HIGH.", false},
    {"AddressTruncated", "Squaring gives long addresses, truncated here to six digits", false},
    {"NumbersTruncated", "Note. Very large or very small numbers will be truncated.", false},
    {"CutToSaveTime", "To cut the rotation and seek times, data is arranged in cylinders.", false},
};

class CutNotes : public ::testing::TestWithParam<CutNoteCase> {};

TEST_P(CutNotes, OnlyThePagesNoteThatItCutsItsDigits) {
    EXPECT_EQ(workedline::saysItCutsDigits(QString::fromUtf8(GetParam().text)), GetParam().note) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Notes, CutNotes, ::testing::ValuesIn(CutNoteCases),
                         [](const ::testing::TestParamInfo<CutNoteCase>& info) { return std::string(info.param.name); });

// Whole numbers far beyond 64 bits: a power of 1.006 to many places.
TEST(ExactNumbers, LargePowersStayExact) {
    using exactnumber::Fraction;
    Fraction v(1);
    for (int k = 0; k < 40; ++k) v = v * Fraction::decimal("1.006");
    // 1.006^40 to 120 places, cut after six.
    EXPECT_EQ(v.toDecimal(6), "1.270337");
    EXPECT_EQ((v - v).toDecimal(3), "0.000");
    EXPECT_TRUE(Fraction::decimal("0.1") + Fraction::decimal("0.2") == Fraction::decimal("0.3"));
    EXPECT_TRUE(-Fraction::decimal("2.5") < Fraction::decimal("1", -3));
}

// Roots: exact for the square of a fraction, otherwise cut far past any
// figure's places.
TEST(ExactNumbers, RootsOfSquaresAreExact) {
    using exactnumber::Fraction;
    EXPECT_TRUE(Fraction::decimal("0.0625").root() == Fraction::decimal("0.25"));
    EXPECT_TRUE(Fraction::of(9, 49).root() == Fraction::of(3, 7));
    EXPECT_EQ(Fraction(2).root().toDecimal(12), "1.414213562373");
    EXPECT_TRUE(Fraction(0).root().isZero());
}

}  // namespace workedline_test
