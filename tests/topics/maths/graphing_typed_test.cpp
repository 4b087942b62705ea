// Values typed on the graphing pages with more digits than a single
// precision number holds come back whole: in the value box, on the page and
// in its working, and the chart is drawn from them.
#include "tests/topics/maths/graphingfixture.h"

#include <cstdlib>
#include <string>

using namespace tavimo;
using mathstest::GraphingTest;

namespace graphing_typed_test {

// Runs three table-driven suites that type decimal strings into a graphing page and compare what
// comes back as exact text. Each test opens its page with openSub, feeds the strings to enter by
// input index, then reads the value boxes and searches the drawn text with drew. The line and
// level suites also check geometry, recomputing positions in double precision from the typed
// strings rather than from the page's output. Expected texts sit in each case beside the input, so
// a change of number format means editing the tables.
const QString TimesX = QStringLiteral(" ") + QChar(0x00D7) + QStringLiteral(" x) + ");

// ---- y = mx + c -------------------------------------------------------------------------------

struct LineCase {
    // Becomes the suffix of the generated test name, so it must be unique within the suite and
    // free of spaces and punctuation, or GoogleTest rejects it.
    const char* name;
    const char* m;
    const char* c;
    const char* mBox;    // the value boxes after OK
    const char* cBox;
    // Kept apart from the box text because the two formats differ: a single decimal is padded to
    // two here, so -2.5 is (-2.5) in the box but (-2.50) in the working. Longer values and whole
    // numbers read the same in both.
    const char* mSheet;  // the working's figures
    const char* cSheet;
};

// WithParamInterface adds only the parameter, since GraphingTest already brings the test base
// class that TEST_P needs.
class TypedLine : public GraphingTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(TypedLine, MAndCComeBackWhole) {
    const LineCase& c = GetParam();
    Graphing& w = openSub(3);
    enter(w, QString::fromLatin1(c.m), 0);
    enter(w, QString::fromLatin1(c.c), 1);
    EXPECT_EQ(w.InputLabel(0).text(), QString::fromLatin1(c.mBox));
    EXPECT_EQ(w.InputLabel(1).text(), QString::fromLatin1(c.cBox));
    const QString m = QString::fromLatin1(c.mSheet), intercept = QString::fromLatin1(c.cSheet);
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("m = ") + m)) << m.toStdString();
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("c = ") + intercept)) << intercept.toStdString();
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("y = (") + m + TimesX + intercept));
    // The chart's line at both ends of the x range, from m and c as typed.
    const double md = std::strtod(c.m, nullptr), cd = std::strtod(c.c, nullptr);
    // Row is x + 101 at both ends, so -100 is read from row 1 and 100 from row 201.
    for (const auto& [row, x] : {std::pair{1, -100}, std::pair{201, 100}}) {
        const auto y = w.MSChart1->value(row, 1);
        // Stops the test on an empty cell, because the next line dereferences the optional.
        ASSERT_TRUE(y.has_value());
        // The tolerance is relative, with a floor of 1e-9 when y is near zero. It is tight enough
        // to expose single precision: 1.23456789 would become about 1.2345678806, moving y at x =
        // 100 by about 9e-7, while the allowance at y = 120.956789 is about 1.2e-7.
        EXPECT_NEAR(*y, md * x + cd, 1e-9 * std::max(1.0, std::abs(md * x + cd))) << "x = " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Graphing, TypedLine,
    ::testing::Values(
        LineCase{"NineDigitSlope", "1.23456789", "-2.5", "1.23456789", "(-2.5)", "1.23456789", "(-2.50)"},
        LineCase{"ThirteenAndFourteenDigits", "-.1234567890123", "12345.678901234", "(-0.1234567890123)",
                 "12345.678901234", "(-0.1234567890123)", "12345.678901234"},
        LineCase{"TenPlacesOfTheIntercept", "3", "-0.0000000001", "3", "(-0.0000000001)", "3", "(-0.0000000001)"},
        LineCase{"Halves", "0.5", "-0.5", "0.5", "(-0.5)", "0.50", "(-0.50)"},
        LineCase{"Zeros", "0", "0", "0", "0", "0", "0"},
        LineCase{"Limits", "-99999", "99999", "(-99999)", "99999", "(-99999)", "99999"},
        LineCase{"JustInsideTheLimits", "99998.999999999", "-99998.99999999", "99998.999999999", "(-99998.99999999)",
                 "99998.999999999", "(-99998.99999999)"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// ---- y = n --------------------------------------------------------------------------------------

struct LevelCase {
    const char* name;
    const char* n;
    const char* box;
    // One text serves both places, with the padding used in the working: -0.5 gives (-0.50) here
    // and (-0.5) in box.
    const char* shown;  // on the picture and in the working
};

class TypedLevel : public GraphingTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(TypedLevel, NComesBackWholeAndPlacesTheLine) {
    const LevelCase& c = GetParam();
    Graphing& w = openSub(0);
    enter(w, QString::fromLatin1(c.n), 0);
    EXPECT_EQ(w.InputLabel(0).text(), QString::fromLatin1(c.box));
    const QString shown = QString::fromLatin1(c.shown);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("y = ") + shown));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("n = ") + shown));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("y = ") + shown));
    // 1.2 picture units to one of n, from 164 at n = 0.
    bool placed = false;
    // Larger n gives a smaller y: the limit n = -120 lands at 308, and n = -0.5 at 164.6.
    const double y = 164 - 1.2 * std::strtod(c.n, nullptr);
    // One matching line is enough, as others may be drawn too. Both ends must sit at the computed
    // height, so a sloping line that merely crosses it does not count.
    for (const platform::DrawItem* line : linesIn(*w.Picture1, 12))
        if (std::abs(line->p1.y() - y) < 1e-3 && std::abs(line->p2.y() - y) < 1e-3) placed = true;
    EXPECT_TRUE(placed);
}

// TinyNegative also pins the notation: the value must appear in plain decimals, not with an
// exponent.
INSTANTIATE_TEST_SUITE_P(
    Graphing, TypedLevel,
    ::testing::Values(LevelCase{"TenDigits", "-1.234567891", "(-1.234567891)", "(-1.234567891)"},
                      LevelCase{"FourteenDigits", "119.99999999999", "119.99999999999", "119.99999999999"},
                      LevelCase{"TinyNegative", "-0.000000012345", "(-0.000000012345)", "(-0.000000012345)"},
                      LevelCase{"Half", "-0.5", "(-0.5)", "(-0.50)"},
                      LevelCase{"Zero", "0", "0", "0"},
                      LevelCase{"Limit", "-120", "(-120)", "(-120)"}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

// ---- The gradient between two points ----------------------------------------------------------

struct PointsCase {
    const char* name;
    // The array position doubles as the input index passed to enter, so the order must match in
    // all three arrays and in the names list of the test.
    const char* typed[4];  // x1, y1, x2, y2
    const char* box[4];
    const char* shown[4];  // beside the grid
};

class TypedPoints : public GraphingTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(TypedPoints, ComeBackWholeBesideTheGrid) {
    const PointsCase& c = GetParam();
    Graphing& w = openSub(8);
    // All four coordinates go in before anything is read, so the checks see the finished picture
    // and a later entry that disturbed an earlier box would show up.
    for (int i = 0; i < 4; ++i) enter(w, QString::fromLatin1(c.typed[i]), i);
    const char* names[] = {"x1 = ", "y1 = ", "x2 = ", "y2 = "};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.InputLabel(i).text(), QString::fromLatin1(c.box[i])) << names[i];
        EXPECT_TRUE(drew(*w.Picture1, QString::fromLatin1(names[i]) + QString::fromLatin1(c.shown[i]))) << names[i] << c.shown[i];
    }
    // Each point's label names it as typed.
    EXPECT_TRUE(drew(*w.Picture1, u'(' + QString::fromLatin1(c.shown[0]) + QStringLiteral(", ") +
                                       QString::fromLatin1(c.shown[1]) + u')'));
}

// FourteenPlaces leaves out the leading zero in two inputs, and the expected texts put it back:
// .12345678901234 returns as 0.12345678901234, and -.0000000000001 as (-0.0000000000001).
INSTANTIATE_TEST_SUITE_P(
    Graphing, TypedPoints,
    ::testing::Values(PointsCase{"NineDigits",
                                 {"1.23456789", "-2.34567891", "-3.45678912", "4.56789123"},
                                 {"1.23456789", "(-2.34567891)", "(-3.45678912)", "4.56789123"},
                                 {"1.23456789", "(-2.34567891)", "(-3.45678912)", "4.56789123"}},
                      PointsCase{"FourteenPlaces",
                                 {".12345678901234", "-11.9999999999", "11.999999999999", "-.0000000000001"},
                                 {"0.12345678901234", "(-11.9999999999)", "11.999999999999", "(-0.0000000000001)"},
                                 {"0.12345678901234", "(-11.9999999999)", "11.999999999999", "(-0.0000000000001)"}},
                      PointsCase{"HalvesAndLimits",
                                 {"-0.5", "12", "0", "-12"},
                                 {"(-0.5)", "12", "0", "(-12)"},
                                 {"(-0.50)", "12", "0", "(-12)"}}),
    [](const ::testing::TestParamInfo<PointsCase>& info) { return std::string(info.param.name); });

}  // namespace graphing_typed_test
