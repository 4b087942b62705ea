// The chain checker on its own: chains of figures that follow step by step,
// and the double roundings and rounded endings it reports.
#include "tests/common/chainchecker.h"

#include <gtest/gtest.h>

#include <string>

namespace chainchecker_test {

// One line of working and the number of faults the checker must find in it. The count matters
// beyond pass or fail: an unreadable part is one break, and a wrong figure after it adds a second.
struct ChainCase {
    const char* name;
    const char* line;
    int breaks;  // steps that do not follow
    // Turns on the stricter rule that a value whose decimals end is written in full or marked as
    // about. 0.7 × 2.0628377 is exactly 1.44398639, so "= 1.44V" breaks it and "≈ 1.44V" does not;
    // 2 / 3 never ends, so "= 0.67" passes.
    bool wholeWhereItEnds = false;
};

// Lets GoogleTest print a failing case by its name instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const ChainCase& c) { return os << c.name; }

// Rounding rows come in near pairs that differ in one figure. 0.20 × 5.5741 is 1.11482: through
// 1.1148 the ending 1.11 follows, but through 1.115 neither ending passes, as 1.11 does not follow
// from the half shown and 1.12 is not the value rounded once. A rounded figure must also show its
// places: 0.2 × 0.00100000000000001 is not quite 0.0002, so it has to be written 0.00020000, while
// 0.2 × 0.001 may stand as 0.0002.
const ChainCase ChainCases[] = {
    {"FiguresThatFollow", "New Output = 0.20 × 5.5741 = 1.1148 = 1.11V", 0},
    {"HalfRoundedDown", "New Output = 0.20 × 5.5741 = 1.115 = 1.11V", 1},
    {"HalfExactFromTheFigures", "New Output = 0.20 × 5.475 = 1.095 = 1.09V", 1},
    {"HalfExactRoundedUp", "New Output = 0.20 × 5.475 = 1.095 = 1.10V", 0},
    {"UnitFigureFromAHalfInMillivolts", "Feedback = 0.021922 × 44.4086 = 0.973525 = 973.52mV", 1},
    {"MicrosecondsFromAHalf", "t = 0.69 × 0.0000252536 = 0.000017425 = 17.42µs", 1},
    {"MicrosecondsFollowing", "t = 0.69 × 0.0000252536 = 0.00001742498 = 17.42µs", 0},
    {"ExactValueAfterARoundedFigure", "f = 1 / 8 = 0.13 = 0.125", 1},
    {"RoundedFigureAfterTheExactValue", "f = 1 / 8 = 0.125 = 0.13", 0},
    {"RoundedTwiceThroughAHalf", "New Output = 0.20 × 5.5741 = 1.115 = 1.12V", 1},
    {"KilohertzFromTheTwoPlaceFigure", "f = 1004.9951 × 1 = 1005.00 = 1.01kHz", 1},
    {"KilohertzFromTheValue", "f = 1004.9951 × 1 = 1004.995 = 1.00kHz", 0},
    {"OnePlaceFromTheTwoPlaceFigure", "0.2451 × 1 = 0.25 = 0.3", 1},
    {"FigureChainRoundedTwice", "Period = 1.2451 = 1.25 = 1.3", 1},
    {"FigureChainRoundedOnce", "Period = 1.2451 = 1.245 = 1.2", 0},
    {"RoundedFigureWithoutItsPlaces", "New Output = 0.2 × 0.00100000000000001 = 0.0002 = 200.00µV", 1},
    {"RoundedFigureWithItsPlaces", "New Output = 0.2 × 0.00100000000000001 = 0.00020000 = 200.00µV", 0},
    {"EndingFigureWithoutPlaces", "Original Output = 0.2 × 0.001 = 0.0002 = 200.00µV", 0},
    {"SumRoundedTheWrongWay", "Xc = 1 / 3 = 0.34", 1},
    {"WholeFigureNotTheSum", "I = 7 / 2 = 3", 1},
    {"AboutMarksARounding", "I = 7 / 2 ≈ 4", 0},
    {"ZeroNeedsNoPlaces", "Feedback = 0 × 1.5 = 0 = 0V", 0},
    {"EndingWrittenWhole", "VR1 = 0.7 × 2.0628377 = 1.44398639 = 1.44398639V", 0, true},
    {"EndingRoundedAfterEquals", "VR1 = 0.7 × 2.0628377 = 1.44V", 1, true},
    {"EndingRoundedAfterAbout", "VR1 = 0.7 × 2.0628377 ≈ 1.44V", 0, true},
    {"NeverEndingRounded", "x = 2 / 3 = 0.67", 0, true},
    {"ChainAfterALabelColon", "Period: 1.005 = 1.00", 1},
    // A part the checker cannot read fails, and the figures after it are
    // never a chain of their own that could hide a wrong one.
    {"UnreadablePartFails", "Xc = 1 / (2π × 50 × 0.000001) = 3183.1 = 3183.10", 1},
    {"UnreadablePartHidesNoFigure", "Xc = 1 / (2π × 50 × 0.000001) = 3183.1 = 3183.2", 2},
    {"NamesAloneAreNoFigures", "Feedback = Beta × New Output = 0.025 × 8 = 0.2", 0},
    {"SubscriptedNamesAreNoFigures", "V = I × Z2 = 2 × 3 = 6", 0},
    {"FunctionsAreLeftOut", "t = 0.69 × Log (2) = 0.48", 0},
    {"PeakToPeakRidesOnItsUnit", "Feedback @ 2.5% = +28.57mVp-p", 0},
    {"AndStartsAStatement", "φ1 = 55.77° and φ2 = 56.44°", 0},
    {"AndStartsAStatementWrongFigure", "x = 1 / 8 = 0.125 and y = 1 / 3 = 0.34", 1},
    {"TeraOhmsRead", "Xc = 1 / 0.000000000001 = 1.00T", 0},
    {"LettersAreLeftOut", "y = 7.125 × x", 0},
    {"ListsAreLeftOut", "(x, y) = (0.25,-0.25)", 0},
    {"NoteAfterABracketEndsTheFigure", "a = 3 - 4.5 = (-1.50) Answer.", 0},
    {"NoteAfterABracketWrongFigure", "a = 3 - 4.5 = (-1.49) Answer.", 1},
};

class ChainLines : public ::testing::TestWithParam<ChainCase> {};

// Works on text alone and opens no window. The rules start at their defaults and only the ending
// rule is set from the case.
TEST_P(ChainLines, ReportsEachStepThatDoesNotFollow) {
    const ChainCase& c = GetParam();
    chainchecker::Rules rules;
    rules.wholeWhereItEnds = c.wholeWhereItEnds;
    // The lines hold ×, µ, ≈ and π as UTF-8, which must be decoded as such for the checker to see
    // those signs.
    const auto found = chainchecker::breaksIn(QString::fromUtf8(c.line), rules);
    EXPECT_EQ(static_cast<int>(found.size()), c.breaks) << chainchecker::described(found).message();
}

// The names become part of the test names, so each row needs a unique one made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ChainLines, ::testing::ValuesIn(ChainCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace chainchecker_test
