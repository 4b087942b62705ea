// The graphing window's gradient pages and distance/time graph (sub-topics
// 7 to 9), driven from the "More Topics" menu, the rotate arrows, the value
// buttons and the keypad.
#include "tests/common/crowdedpages.h"
#include "tests/common/exactfigures.h"
#include "tests/common/workedrows.h"
#include "tests/topics/maths/graphingfixture.h"

#include "platform/services.h"

#include <QRegularExpression>
#include <cstdlib>
#include <random>
#include <string>

using namespace tavimo;
using mathstest::GraphingTest;

namespace gradient_test {

const QChar Degree(0x00B0);

class GradientTest : public GraphingTest {
protected:
    // Turns the ruler with the arrows, tens first, until it stands at `target`
    // (counted on from the default 56 without wrapping).
    static void turnBy(Graphing& w, int degrees) {
        for (; degrees >= 10; degrees -= 10) w.UpDown1[0]->up->click();
        for (; degrees <= -10; degrees += 10) w.UpDown1[0]->down->click();
        for (; degrees > 0; --degrees) w.UpDown1[1]->up->click();
        for (; degrees < 0; ++degrees) w.UpDown1[1]->down->click();
    }
    // The last text of a row of the picture: the result after a fraction.
    static QString resultAt(const platform::PictureBox& box, double y) {
        const auto row = textsAtY(box, y);
        return row.empty() ? QString() : row.back();
    }
    // Types a journey's entries (start time, end time, start miles, end
    // miles; null: left as it is) as a student must: the end time first
    // where the new start lies after the end in force.
    static void enterJourney(Graphing& w, const std::vector<const char*>& entries) {
        std::vector<int> order = {0, 1, 2, 3};
        if (entries.size() > 1 && entries[0] && entries[1] && QString::fromLatin1(entries[0]).toDouble() > w.PointX2)
            std::swap(order[0], order[1]);
        for (const int i : order)
            if (i < static_cast<int>(entries.size()) && entries[static_cast<std::size_t>(i)])
                enter(w, QString::fromLatin1(entries[static_cast<std::size_t>(i)]), i);
    }
    // The figure after a worked row's last "=" or "≈".
    static QString figureAfterSign(const workedrows::Row& row) {
        const QString line = row.line();
        return line.mid(std::max(line.lastIndexOf(u'='), line.lastIndexOf(QChar(0x2248))) + 1).trimmed();
    }
    static const platform::DrawItem* lineFrom(const platform::PictureBox& box, platform::OleColor code, QPointF p) {
        for (const platform::DrawItem* d : linesIn(box, code))
            if (std::abs(d->p1.x() - p.x()) < 0.01 && std::abs(d->p1.y() - p.y()) < 0.01) return d;
        return nullptr;
    }
};

TEST_F(GradientTest, TheRulerAtItsDefaultsMeasuresThePointOnTheCurve) {
    Graphing& w = openSub(7);
    // The white half-lines from C (373, 200) end at A (402, 158) and B (344, 242).
    auto white = linesIn(*w.Picture1, 15);
    ASSERT_EQ(white.size(), 2u);
    EXPECT_EQ(white[0]->p1, QPointF(373, 200));
    EXPECT_EQ(white[1]->p1, QPointF(373, 200));
    // A and B are the ends in whole units, where the dotted legs start.
    EXPECT_NEAR(white[0]->p2.x(), 402, 0.5);
    EXPECT_NEAR(white[0]->p2.y(), 158, 0.5);
    EXPECT_NEAR(white[1]->p2.x(), 344, 0.5);
    EXPECT_NEAR(white[1]->p2.y(), 242, 0.5);
    auto dotted = linesIn(*w.Picture1, 8);
    EXPECT_TRUE(std::any_of(dotted.begin(), dotted.end(), [](auto* d) { return d->style == 2 && d->p1 == QPointF(402, 158); }));
    EXPECT_TRUE(std::any_of(dotted.begin(), dotted.end(), [](auto* d) { return d->style == 2 && d->p1 == QPointF(344, 242); }));
    // The dotted legs meet at (402, 242).
    auto dark = linesIn(*w.Picture1, 8);
    EXPECT_TRUE(std::any_of(dark.begin(), dark.end(), [](auto* d) { return d->style == 2 && d->p2 == QPointF(402, 242); }));
    // 8.5 cos 56° = 4.7532 across, 8.5 sin 56° = 7.0468 up, tan 56° = 1.4826.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("4.75")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("7.05")));
    // 7.05 / 4.75 is 1.4842...: the ratio is rounded.
    EXPECT_EQ(resultAt(*w.Picture1, 370), QStringLiteral("\u2248 +1.48"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral(" 56") + Degree);
    EXPECT_EQ(resultAt(*w.Calcbox, 25), QStringLiteral("\u2248 +1.48"));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("4.75")));
    // The curve drawn is the one named: y = -8.08 + 0.12x².
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("y = -8.08 + 0.12x") + QChar(0x00B2)));
    w.TheoryButton();
    EXPECT_TRUE(TheoryText1.contains(QStringLiteral("y = -8.08 + 0.12x") + QChar(0x00B2)));
}

TEST_F(GradientTest, TheCurvePassesThroughItsNamedPoints) {
    Graphing& w = openSub(7);
    // y = -8.08 at x = 0 (picture y 261) and 3.92 at x = ±10 (y 117).
    auto curve = linesIn(*w.Picture1, 12);
    ASSERT_EQ(curve.size(), 241u);
    EXPECT_EQ(curve.front()->p1, QPointF(175, 117));
    EXPECT_EQ(curve[120]->p2, QPointF(295, 261));
    EXPECT_EQ(curve.back()->p2, QPointF(415, 117));
}

struct AngleCase {
    const char* name;
    int turn;            // degrees turned from 56 by the arrows
    float angle;         // RotationAngle afterwards
    const char* result;  // after "Gradient (ratio) =": "" where it is tan of the angle
    bool across, up;     // the dimensions drawn
};

class GradientAngles : public GradientTest, public ::testing::WithParamInterface<AngleCase> {};

// The gradient is tan of the angle shown, to two places, signed by the
// slope; the legs are the ruler's 8.5 units across and up at that angle,
// each to the places shown (two, or more where two would not give that
// gradient), and the worked ratio recomputes from them.
TEST_P(GradientAngles, TheArrowsTurnTheRulerAndTheSignFollowsTheSlope) {
    const AngleCase& c = GetParam();
    Graphing& w = openSub(7);
    turnBy(w, c.turn);
    EXPECT_FLOAT_EQ(w.RotationAngle, c.angle);
    const double radians = c.angle * 3.14159265358979323846 / 180;
    const double tangent = std::tan(radians);
    QString expected = QString::fromLatin1(c.result);
    // A whole gradient (tan 45° is 1) is written whole, any other to two
    // places, three below 0.1.
    const bool whole = std::abs(std::abs(tangent) - std::round(std::abs(tangent))) < 1e-12;
    const int places = std::abs(tangent) < 0.1 ? 3 : 2;
    if (expected.isEmpty()) {
        const QString figure = (tangent > 0 ? QStringLiteral("+") : QStringLiteral("-")) +
                               (whole ? QString::number(std::round(std::abs(tangent)))
                                      : QString::number(std::round(std::abs(tangent) * std::pow(10, places)) / std::pow(10, places), 'f', places));
        // After "=" where it is the quotient of the legs shown, after "≈"
        // where it is that quotient rounded.
        const workedrows::Row legs = workedrows::rowAt(*w.Calcbox, 25);
        const bool exact = exactfigures::valueOf(figure) == exactfigures::valueOf(legs.numerator) / exactfigures::valueOf(legs.denominator);
        expected = (exact ? QStringLiteral("= ") : QStringLiteral("\u2248 ")) + figure;
    }
    EXPECT_EQ(resultAt(*w.Picture1, 370), expected);
    EXPECT_EQ(resultAt(*w.Calcbox, 25), expected);
    // The angle, whole, after a space.
    EXPECT_EQ(w.Label2->text(), QStringLiteral(" ") + QString::number(static_cast<int>(c.angle)) + Degree);
    if (c.across && c.up) {
        const workedrows::Row ratio = workedrows::rowAt(*w.Calcbox, 25);
        const QString shown = figureAfterSign(ratio);
        // The change in y is negative where the ruler falls to the right.
        EXPECT_EQ(ratio.numerator.startsWith(u'-'), tangent < 0) << ratio.numerator.toStdString();
        const QString up = QString(ratio.numerator).remove(u'-'), across = ratio.denominator;
        const auto placesOf = [](const QString& f) { return f.contains(u'.') ? f.size() - f.indexOf(u'.') - 1 : 0; };
        EXPECT_GE(placesOf(up), 2) << up.toStdString();
        EXPECT_EQ(placesOf(up), placesOf(across)) << up.toStdString() << " and " << across.toStdString();
        EXPECT_TRUE(exactfigures::holdsNear(up, 8.5L * std::abs(std::sin(static_cast<long double>(radians)))));
        EXPECT_TRUE(exactfigures::holdsNear(across, 8.5L * std::abs(std::cos(static_cast<long double>(radians)))));
        const exactfigures::Fraction legs = exactfigures::valueOf(ratio.numerator) / exactfigures::valueOf(ratio.denominator);
        EXPECT_TRUE(exactfigures::holds(shown, legs)) << ratio.numerator.toStdString() << " / "
                                                      << ratio.denominator.toStdString() << " = " << shown.toStdString();
        EXPECT_TRUE(drew(*w.Picture1, up)) << "the vertical leg's dimension";
        EXPECT_TRUE(drew(*w.Picture1, across)) << "the horizontal leg's dimension";
    }
    // Light-blue dimension lines: horizontal and vertical pieces.
    int across = 0, up = 0;
    for (const platform::DrawItem* d : linesIn(*w.Picture1, 9)) {
        across += d->p1.y() == d->p2.y() && d->p1.x() != d->p2.x();
        up += d->p1.x() == d->p2.x() && d->p1.y() != d->p2.y();
    }
    EXPECT_EQ(across > 0, c.across);
    EXPECT_EQ(up > 0, c.up);
    EXPECT_EQ(drew(*w.Picture1, QStringLiteral("A vertical line has no horizontal units: its gradient is undefined.")),
              !c.across);
}

// At every whole angle the ruler takes, the worked ratio is the quotient of
// the legs as shown, to its places, halves away from zero, worked exactly.
TEST_F(GradientTest, EveryAnglesRatioIsItsLegsQuotient) {
    Graphing& w = openSub(7);
    for (int step = 0; step < 360; ++step) {
        turnBy(w, 1);
        const int angle = static_cast<int>(w.RotationAngle);
        if (angle % 90 == 0) continue;
        const workedrows::Row ratio = workedrows::rowAt(*w.Calcbox, 25);
        const std::optional<exactfigures::Figure> up = exactfigures::figureOf(QString(ratio.numerator).remove(u'-'));
        const std::optional<exactfigures::Figure> across = exactfigures::figureOf(ratio.denominator);
        ASSERT_TRUE(up && across) << angle << ": " << ratio.numerator.toStdString() << " / " << ratio.denominator.toStdString();
        EXPECT_TRUE(exactfigures::holds(figureAfterSign(ratio).remove(u'+').remove(u'-'), up->value / across->value))
            << angle << ": " << ratio.numerator.toStdString() << " / " << ratio.denominator.toStdString() << " = "
            << ratio.result().toStdString();
    }
}

const AngleCase Angles[] = {
    {"Rising45", -11, 45, "", true, true},
    {"Falling135", 79, 135, "", true, true},
    {"Rising225", 169, 225, "", true, true},
    {"Falling315", 259, 315, "", true, true},
    {"FlatAt0", -56, 0, "= 0", true, false},
    {"FlatAt180", 124, 180, "= 0", true, false},
    {"VerticalAt90", 34, 90, "= undefined", false, true},
    {"VerticalAt270", 214, 270, "= undefined", false, true},
    {"WrapsBelowZero", -61, 355, "", true, true},
    {"WrapsPast360", 314, 10, "", true, true},
    {"Steep87", 31, 87, "", true, true},
    {"Steep89", 33, 89, "", true, true},
    {"Steep91", 35, 91, "", true, true},
    {"Steep93", 37, 93, "", true, true},
    {"Steep269", 213, 269, "", true, true},
    {"Steep271", 215, 271, "", true, true},
    {"Rising56", 0, 56, "", true, true},
    {"Rising31", -25, 31, "", true, true},
    {"Rising78", 22, 78, "", true, true},
    {"Shallow1", -55, 1, "", true, true},
    {"Shallow2", -54, 2, "", true, true},
    {"Shallow179", 123, 179, "", true, true},
    {"Shallow359", 303, 359, "", true, true},
    {"Shallow5", -51, 5, "", true, true},
    {"Shallow6", -50, 6, "", true, true},
};

INSTANTIATE_TEST_SUITE_P(Graphing, GradientAngles, ::testing::ValuesIn(Angles),
                         [](const ::testing::TestParamInfo<AngleCase>& info) { return std::string(info.param.name); });

TEST_F(GradientTest, TheAngleWrapsModulo360) {
    Graphing& w = openSub(7);
    turnBy(w, 299);  // 355
    ASSERT_FLOAT_EQ(w.RotationAngle, 355);
    w.UpDown1[0]->up->click();
    EXPECT_FLOAT_EQ(w.RotationAngle, 5);
    EXPECT_EQ(w.Label2->text(), QStringLiteral(" 5") + Degree);
    w.UpDown1[0]->down->click();
    EXPECT_FLOAT_EQ(w.RotationAngle, 355);
    // A redraw keeps the angle; choosing the sub-topic again restores 56.
    w.results();
    EXPECT_FLOAT_EQ(w.RotationAngle, 355);
    openSub(7);
    EXPECT_FLOAT_EQ(w.RotationAngle, 56);
}

TEST_F(GradientTest, MovingTheCentreMovesTheRuler) {
    Graphing& w = openSub(7);
    enter(w, QStringLiteral("0"), 0);
    enter(w, QStringLiteral("-8.08"), 1);
    EXPECT_EQ(linesIn(*w.Picture1, 15).front()->p1, QPointF(295, 261));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("y = (-8.08)")));
}

// ---- Sub-topic 8 -------------------------------------------------------------------------------

TEST_F(GradientTest, TwoPointsGiveTheirLegsAndAngle) {
    Graphing& w = openSub(8);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("2.70")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("4")));
    EXPECT_EQ(resultAt(*w.Picture1, 350), QStringLiteral("= 55.98") + Degree);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("(5, (-5))")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("(7.70, (-1))")));
    EXPECT_NEAR(w.RotationAngle, 55.98, 0.005);
    EXPECT_EQ(resultAt(*w.Calcbox, 65), QStringLiteral("= 55.98") + Degree);
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("(-1) - (-5)")));
    // The line runs three times the distance of the points, centred on them.
    const platform::DrawItem* line = lineFrom(*w.Picture1, 1, QPointF(355, 224));
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->p2.x(), 387.4, 0.01);
    EXPECT_NEAR(line->p2.y(), 176, 0.01);
}

TEST_F(GradientTest, SwappedPointsGiveTheSameLine) {
    Graphing& w = openSub(8);
    enter(w, QStringLiteral("7.7"), 0);
    enter(w, QStringLiteral("-1"), 1);
    enter(w, QStringLiteral("5"), 2);
    enter(w, QStringLiteral("-5"), 3);
    EXPECT_EQ(resultAt(*w.Picture1, 350), QStringLiteral("= 55.98") + Degree);
    EXPECT_NEAR(w.RotationAngle, 55.98, 0.005);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("y1 - y2")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("x1 - x2")));
}

TEST_F(GradientTest, PointsAboveEachOtherGiveAVerticalLineWithoutAGradient) {
    Graphing& w = openSub(8);
    enter(w, QStringLiteral("5"), 2);
    EXPECT_EQ(resultAt(*w.Picture1, 350), QStringLiteral("= 90") + Degree + QStringLiteral(": a vertical line, its gradient is undefined"));
    EXPECT_FLOAT_EQ(w.RotationAngle, 90);
    enter(w, QStringLiteral("-5"), 3);
    EXPECT_EQ(resultAt(*w.Picture1, 350), QStringLiteral("= no line: the two points are the same"));
}

// A line through two points: its gradient is the rise over the run taken in
// the same direction, and its angle from the positive x direction is the
// inverse tangent of that, negative for a line that falls to the right.
struct LineCase {
    const char* name;
    const char* x1;
    const char* y1;
    const char* x2;
    const char* y2;
};

class GradientLines : public GradientTest, public ::testing::WithParamInterface<LineCase> {
protected:
    // The number in a result text such as "= -55.98°" or "Gradient = -1.48.  The angle ...".
    static double numberIn(const QString& text) {
        static const QRegularExpression number(QStringLiteral("[-+]?[0-9]*\\.?[0-9]+"));
        const QRegularExpressionMatch m = number.match(text);
        return m.hasMatch() ? m.captured().toDouble() : std::nan("");
    }
    // The case's two points typed into the four boxes.
    void enterPoints(Graphing& w) {
        const LineCase& c = GetParam();
        for (const auto& [typed, box] : {std::pair{c.x1, 0}, std::pair{c.y1, 1}, std::pair{c.x2, 2}, std::pair{c.y2, 3}})
            enter(w, QString::fromLatin1(typed), box);
    }
};

TEST_P(GradientLines, TheGradientAndAngleCarryTheSignOfTheSlope) {
    const LineCase& c = GetParam();
    Graphing& w = openSub(8);
    enterPoints(w);
    const double x1 = std::atof(c.x1), y1 = std::atof(c.y1), x2 = std::atof(c.x2), y2 = std::atof(c.y2);
    const double gradient = (y2 - y1) / (x2 - x1);
    const double degrees = std::atan(gradient) * 180 / 3.14159265358979;
    SCOPED_TRACE(gradient);

    const QString angle = resultAt(*w.Picture1, 350);
    EXPECT_NEAR(numberIn(angle), degrees, 0.006) << angle.toStdString();
    EXPECT_TRUE(angle.endsWith(Degree)) << angle.toStdString();
    EXPECT_NEAR(w.RotationAngle, degrees, 0.006);
    EXPECT_NEAR(numberIn(resultAt(*w.Calcbox, 65)), degrees, 0.006);

    // The gradient itself, said with its sign, and how the angle is measured.
    const auto said = textsAtY(*w.Picture1, 380);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("Gradient = ")) || said[0].startsWith(QStringLiteral("Gradient \u2248 ")))
        << said[0].toStdString();
    EXPECT_NEAR(numberIn(said[0].mid(11)), gradient, 0.0051) << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral("measured from the positive x direction")));
    const QString worked = resultAt(*w.Calcbox, 115);
    EXPECT_NEAR(numberIn(worked), gradient, 0.0051) << worked.toStdString();
    // Written whole only where it is whole: 12 / 11.992 is not "+1".
    for (const QString& shown : {said[0].mid(11).section(QStringLiteral(".  "), 0, 0), worked}) {
        if (!shown.contains(u'.')) {
            EXPECT_NEAR(numberIn(shown), gradient, 1e-12) << shown.toStdString() << " is written whole";
        }
    }
    if (gradient < 0) {
        EXPECT_TRUE(said[0].startsWith(QStringLiteral("Gradient = -")) || said[0].startsWith(QStringLiteral("Gradient \u2248 -")));
        EXPECT_TRUE(angle.startsWith(QStringLiteral("= -")));
    }
}

const LineCase Lines[] = {
    {"FallingToTheRight", "5", "-1", "7.7", "-5"},
    {"FallingEnteredFromTheRight", "7.7", "-5", "5", "-1"},
    {"RisingDefaults", "5", "-5", "7.7", "-1"},
    {"SteeplyFalling", "-2", "6", "-1", "-6"},
    {"GentlyFallingAcrossTheAxis", "-8", "3", "9", "1.5"},
    {"RisingLeftOfTheAxis", "-8", "-4", "-2", "1"},
    {"Level", "-3", "2", "4", "2"},
    {"NearlyOneAcrossTheGrid", "12", "0", "0.008", "-12"},
    {"ExactlyTwo", "1", "1", "2", "3"},
};

INSTANTIATE_TEST_SUITE_P(Graphing, GradientLines, ::testing::ValuesIn(Lines),
                         [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// ---- Sub-topic 9 ---------------------------------------------------------------------------------

TEST_F(GradientTest, TheDefaultJourneyLegRunsAt38MilesAnHour) {
    Graphing& w = openSub(9);
    // S (291, 158) and E (351, 112.4), 50 further right on the page.
    const platform::DrawItem* line = lineFrom(*w.Picture1, 1, QPointF(341, 158));
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->p2.x(), 401, 0.01);
    EXPECT_NEAR(line->p2.y(), 112.4, 0.01);
    EXPECT_EQ(resultAt(*w.Picture1, 370), QStringLiteral("= 38 m.p.h."));
    EXPECT_EQ(resultAt(*w.Calcbox, 25), QStringLiteral("= 38 m.p.h."));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("38 miles")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("1 hour")));
    for (const char* t : {"900", "1700", "A", "D", "240", "Distance scale = 10 miles per square."})
        EXPECT_TRUE(drew(*w.Picture1, QString::fromLatin1(t))) << t;
}

struct JourneyCase {
    const char* name;
    std::vector<const char*> entries;  // start time, end time, start miles, end miles
    const char* speed;
};

class Journeys : public GradientTest, public ::testing::WithParamInterface<JourneyCase> {};

TEST_P(Journeys, TheSpeedIsDistanceOverClockTime) {
    const JourneyCase& c = GetParam();
    Graphing& w = openSub(9);
    platform::clearMsgBoxLog();
    enterJourney(w, c.entries);
    EXPECT_EQ(platform::msgBoxLog().size(), 0u);
    EXPECT_EQ(resultAt(*w.Picture1, 370), QString::fromLatin1(c.speed));
}

const JourneyCase JourneyCases[] = {
    {"WholeDay", {"900", "1700", "0", "240"}, "= 30 m.p.h."},
    {"HalfAnHour", {nullptr, "1330", nullptr, nullptr}, "= 76 m.p.h."},
    {"QuarterPastToQuarterTo", {"1215", "1245", "100", "130"}, "= 60 m.p.h."},
    {"LaterJourney", {"1500", "1600", "163", "200"}, "= 37 m.p.h."},
    {"EqualTimesGiveNoSpeed", {nullptr, "1300", nullptr, "126"}, "= no speed (0 hours)"},
    {"OneMinute", {nullptr, "1301", nullptr, "126"}, "= 60 m.p.h."},
    {"EqualDistances", {nullptr, nullptr, nullptr, "125"}, "= 0 m.p.h."},
};

INSTANTIATE_TEST_SUITE_P(Graphing, Journeys, ::testing::ValuesIn(JourneyCases),
                         [](const ::testing::TestParamInfo<JourneyCase>& info) { return std::string(info.param.name); });

// No time passes between two equal times: the page works out no speed and
// says why; the working stops at the time of 0 hours.
struct EqualTimesCase {
    const char* name;
    std::vector<const char*> entries;  // start time, end time, start miles, end miles
    const char* miles;                 // the distance the working shows
};

class EqualTimes : public GradientTest, public ::testing::WithParamInterface<EqualTimesCase> {};

TEST_P(EqualTimes, GiveNoSpeedAndSayWhy) {
    const EqualTimesCase& c = GetParam();
    Graphing& w = openSub(9);
    platform::clearMsgBoxLog();
    enterJourney(w, c.entries);
    ASSERT_EQ(w.PointX1, w.PointX2);
    EXPECT_EQ(resultAt(*w.Picture1, 370), QStringLiteral("= no speed (0 hours)"));
    EXPECT_EQ(resultAt(*w.Calcbox, 25), QStringLiteral(": no time has passed, so there is no speed."));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("0 hours")));
    EXPECT_TRUE(drew(*w.Calcbox, QString::fromLatin1(c.miles) + QStringLiteral(" miles")));
    for (const platform::PictureBox* box : {w.Picture1, w.Calcbox})
        for (const QString& t : texts(*box)) EXPECT_FALSE(t.contains(QStringLiteral("m.p.h."))) << t.toStdString();
    // The only dimension is the distance's: a time dimension of no length
    // would stand on its own label.
    std::vector<QString> dimensionLabels;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts())
        if (t->colour == ColourFromCode(5)) dimensionLabels.push_back(t->text);
    EXPECT_EQ(dimensionLabels, std::vector<QString>{QString::fromLatin1(c.miles)});
}

const EqualTimesCase EqualTimesCases[] = {
    {"OneOClockTwice", {nullptr, "1300", nullptr, nullptr}, "38"},
    {"StartOfTheDay", {"900", "900", "0", "30"}, "30"},
    {"EndOfTheDayHeldAt1700", {"1700", "1800", "240", "200"}, "40"},
    {"NowhereInNoTime", {"1330", "1330", "125", "125"}, "0"},
};

INSTANTIATE_TEST_SUITE_P(Graphing, EqualTimes, ::testing::ValuesIn(EqualTimesCases),
                         [](const ::testing::TestParamInfo<EqualTimesCase>& info) { return std::string(info.param.name); });

// The worked speed: the distance and the time as the student typed them,
// exactly (a time that is no short decimal of an hour as minutes over 60),
// and the speed they give: after "=" the speed itself where it ends (within
// the fifteen figures a figure of the page holds), else after "≈" rounded
// halves away from zero to two places, or three and more below 0.1, where
// it shows two figures that are not 0.
struct SpeedCase {
    const char* name;
    const char* entries[4];  // start time, end time, start miles, end miles
};

class SpeedCheck : public GradientTest {
protected:
    // Types the journey and checks both speeds the page writes against the
    // speed worked here.
    static void checkJourney(Graphing& w, const char* const entries[4]) {
        using exactfigures::Fraction;
        using exactfigures::typed;
        using exactfigures::valueOf;
        platform::clearMsgBoxLog();
        enterJourney(w, {entries[0], entries[1], entries[2], entries[3]});
        EXPECT_EQ(platform::msgBoxLog().size(), 0u);
        // Clock readings: hundreds are hours, the rest minutes.
        const auto minutesOf = [](const char* clock) {
            const Fraction t = typed(clock);
            const Fraction hours((t / exactfigures::whole(100)).truncated());
            return hours * exactfigures::whole(60) + (t - hours * exactfigures::whole(100));
        };
        const Fraction minutes = exactfigures::abs(minutesOf(entries[1]) - minutesOf(entries[0]));
        const Fraction miles = exactfigures::abs(typed(entries[3]) - typed(entries[2]));
        const Fraction speed = miles * exactfigures::whole(60) / minutes;

        const workedrows::Row row = workedrows::rowAt(*w.Calcbox, 25);
        const QStringList distance = row.numerator.split(u' ');
        ASSERT_EQ(distance.size(), 2) << row.numerator.toStdString();
        EXPECT_TRUE(valueOf(distance[0]) == miles) << row.numerator.toStdString();
        EXPECT_EQ(distance[1], miles == exactfigures::whole(1) ? QStringLiteral("mile") : QStringLiteral("miles"));
        const QStringList time = row.denominator.split(u' ');
        ASSERT_EQ(time.size(), 2) << row.denominator.toStdString();
        const QStringList overSixty = time[0].split(u'/');
        const Fraction hoursShown = overSixty.size() == 2 ? valueOf(overSixty[0]) / valueOf(overSixty[1]) : valueOf(time[0]);
        EXPECT_TRUE(hoursShown * exactfigures::whole(60) == minutes) << row.denominator.toStdString();
        EXPECT_TRUE(valueOf(distance[0]) / hoursShown == speed) << "the speed of the figures shown";
        EXPECT_EQ(time[1], time[0] == QStringLiteral("1") ? QStringLiteral("hours").chopped(1) : QStringLiteral("hours"));

        // The result after the fraction: its sign, its figure and the unit.
        const std::vector<QString> texts = textsAtY(*w.Calcbox, 25);
        ASSERT_FALSE(texts.empty());
        const QString result = texts.back();
        EXPECT_EQ(resultAt(*w.Picture1, 370), result) << "the picture and the working write one speed";
        ASSERT_TRUE(result.endsWith(QStringLiteral(" m.p.h."))) << result.toStdString();
        const bool about = result.startsWith(QChar(0x2248));
        ASSERT_TRUE(about || result.startsWith(u'=')) << result.toStdString();
        const QString shown = result.mid(1).chopped(7).trimmed();
        const qsizetype point = shown.indexOf(u'.');
        const int places = point < 0 ? 0 : static_cast<int>(shown.size() - point - 1);
        // Whether the speed ends within the figures a page figure holds:
        // fifteen, less its whole digits.
        int wholeDigits = 0;
        for (Fraction p = exactfigures::whole(1); !(speed < p); p = p * exactfigures::whole(10)) ++wholeDigits;
        int ends = -1;
        for (int p = 0; p <= std::max(0, 15 - wholeDigits) && ends < 0; ++p)
            if (speed.rounded(p) == speed) ends = p;
        if (ends >= 0) {
            EXPECT_FALSE(about) << result.toStdString() << ": the speed ends and is written whole";
            EXPECT_TRUE(valueOf(shown) == speed) << result.toStdString() << " is not " << speed.toDecimal(ends);
            EXPECT_EQ(places, ends) << result.toStdString();
        } else {
            EXPECT_TRUE(about) << result.toStdString() << ": a rounded speed stands after the sign of rounding";
            EXPECT_TRUE(valueOf(shown) == speed.rounded(places)) << result.toStdString() << " is not "
                                                                  << speed.roundedText(places) << " (halves away from 0)";
            const bool slow = speed.rounded(2) < Fraction::decimal("0.1");
            if (slow) {
                EXPECT_GE(places, 3) << result.toStdString();
                EXPECT_GE(QString(shown).remove(u'.').toLongLong(), 10) << result.toStdString();
            } else {
                EXPECT_EQ(places, 2) << result.toStdString();
            }
        }
    }
};

class WorkedSpeeds : public SpeedCheck, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(WorkedSpeeds, RecomputeFromTheDistanceAndTimeShown) {
    Graphing& w = openSub(9);
    checkJourney(w, GetParam().entries);
}

// Seeded journeys over the working day: whole minutes, miles with up to
// nine places, each a state typed on top of the one before.
TEST_F(SpeedCheck, SeededJourneysWriteEachSpeedWholeOrAfterTheSignOfRounding) {
    Graphing& w = openSub(9);
    std::mt19937 random(131);
    const auto clock = [&](int earliest) {
        std::uniform_int_distribution<int> minute(earliest, 8 * 60);
        const int m = minute(random);
        return std::to_string(900 + (m / 60) * 100 + m % 60);
    };
    const auto milesText = [&] {
        std::uniform_int_distribution<long long> units(0, 240000000000LL);
        std::uniform_int_distribution<int> places(0, 9);
        const int p = places(random);
        long long u = units(random);
        for (int i = p; i < 9; ++i) u /= 10;
        std::string digits = std::to_string(u);
        if (p > 0) {
            if (digits.size() <= static_cast<size_t>(p)) digits.insert(0, static_cast<size_t>(p) + 1 - digits.size(), '0');
            digits.insert(digits.size() - static_cast<size_t>(p), ".");
        }
        return digits;
    };
    for (int state = 0; state < 100; ++state) {
        const std::string start = clock(0), end = clock(1), from = milesText(), to = milesText();
        if (start == end) continue;
        const bool ordered = std::stod(start) < std::stod(end);
        const std::string first = ordered ? start : end, second = ordered ? end : start;
        const char* const entries[4] = {first.c_str(), second.c_str(), from.c_str(), to.c_str()};
        SCOPED_TRACE(first + " to " + second + ", " + from + " to " + to + " miles");
        checkJourney(w, entries);
    }
}

const SpeedCase SpeedCases[] = {
    {"ThirtyEightMilesInAMinute", {"900", "901", "0", "38"}},
    {"SevenMilesInSevenMinutes", {"1300", "1307", "125", "132"}},
    {"OneMileInAnHour", {"1300", "1400", "125", "126"}},
    {"ThreePlaceMiles", {"1300", "1340", "125.006", "163.003"}},
    {"HalfMinutes", {"930.5", "1000", "0", "10"}},
    {"TwelveMinutesAreAFifth", {"1500", "1512", "200", "239.999"}},
    {"WholeDayMilesFalling", {"900", "1700", "240", "0"}},
    {"JustUnderFortyEight", {"900", "1400", "0", "239.998"}},
    {"JustOverTwentyEight", {"900", "1400", "0", "140.005"}},
    {"SlowerThanATenth", {"1300", "1340", "0", "0.003"}},
    {"HalfAThousandthUp", {"1300", "1400", "0", "0.0005"}},
    {"LateAfternoon", {"1630", "1700", "10", "12.5"}},
    // A speed that ends at its ninth place: 153.022548725 miles in five hours.
    {"EndsAtTheNinthPlace", {"900", "1400", "0.166232275", "153.188781"}},
    {"EndsAtTheThirdPlace", {"900", "1300", "0", "0.5"}},
    {"ThirdsOfAMile", {"900", "1300", "0", "0.2"}},
    // Times a hair past the hour: 60.000000001 minutes are no short decimal
    // of an hour, 60.000000003 are 1.00000000005 hours exactly.
    {"ABillionthOfAMinutePast", {"1300", "1400.000000001", "125", "163"}},
    {"ThreeBillionthsOfAMinutePast", {"1300", "1400.000000003", "125", "163"}},
    {"TenPlacesOfAMinuteShort", {"1300.0000000001", "1400", "125", "163"}},
    {"TenPlacesOfThreeMinutes", {"1300", "1303.0000000003", "0", "1"}},
};

INSTANTIATE_TEST_SUITE_P(Graphing, WorkedSpeeds, ::testing::ValuesIn(SpeedCases),
                         [](const ::testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.name); });

// The differences of a line through two points, as named: from the left
// point to the right one, and for a vertical line, which has neither, from
// the first point to the second: y2 - y1 reads y2's figure first. Each is the
// exact difference of the coordinates shown, and the gradient and angle are
// those of the figures shown.
class WorkedDifferences : public GradientLines {};

TEST_P(WorkedDifferences, SubstituteTheCoordinatesAsNamed) {
    using exactfigures::Fraction;
    using exactfigures::typed;
    using exactfigures::valueOf;
    const LineCase& c = GetParam();
    Graphing& w = openSub(8);
    enterPoints(w);
    const Fraction x1 = typed(c.x1), y1 = typed(c.y1), x2 = typed(c.x2), y2 = typed(c.y2);
    const bool firstOnRight = x2 <= x1 && !(x2 == x1);

    const workedrows::Row named = workedrows::rowAt(*w.Calcbox, 25);
    const QStringList rise = named.numerator.split(QStringLiteral(" - "));
    const QStringList run = named.denominator.split(QStringLiteral(" - "));
    ASSERT_EQ(rise.size(), 2) << named.numerator.toStdString();
    ASSERT_EQ(run.size(), 2) << named.denominator.toStdString();
    EXPECT_TRUE(valueOf(rise[0]) == (firstOnRight ? y1 : y2)) << named.numerator.toStdString();
    EXPECT_TRUE(valueOf(rise[1]) == (firstOnRight ? y2 : y1)) << named.numerator.toStdString();
    EXPECT_TRUE(valueOf(run[0]) == (firstOnRight ? x1 : x2)) << named.denominator.toStdString();
    EXPECT_TRUE(valueOf(run[1]) == (firstOnRight ? x2 : x1)) << named.denominator.toStdString();
    EXPECT_TRUE(drew(*w.Picture1, firstOnRight ? QStringLiteral("y1 - y2") : QStringLiteral("y2 - y1")));

    const workedrows::Row worked = workedrows::rowAt(*w.Calcbox, 65);
    const Fraction dy = valueOf(rise[0]) - valueOf(rise[1]), dx = valueOf(run[0]) - valueOf(run[1]);
    EXPECT_TRUE(valueOf(worked.numerator) == dy) << worked.numerator.toStdString();
    EXPECT_TRUE(valueOf(worked.denominator) == dx) << worked.denominator.toStdString();
    const QString angle = worked.result();
    const long double degrees = dx.isZero() ? (dy.negative() ? -90.0L : 90.0L)
                                            : std::atan(static_cast<double>(exactfigures::approx(dy / dx))) * 180 / 3.14159265358979323846L;
    EXPECT_TRUE(exactfigures::holdsNear(angle.left(angle.indexOf(Degree)), degrees)) << angle.toStdString();
    if (!dx.isZero()) {
        // "=" before the quotient itself, "≈" before it rounded.
        const QString gradient = figureAfterSign(workedrows::rowAt(*w.Calcbox, 115));
        EXPECT_TRUE(exactfigures::holds(gradient, dy / dx)) << gradient.toStdString();
    }
}

const LineCase DifferenceCases[] = {
    {"VerticalUpwards", "2", "1", "2", "5"},
    {"VerticalDownwards", "3", "6", "3", "-2"},
    {"VerticalFromBelowZero", "3", "-2", "3", "6"},
    {"ThreePlaceCoordinates", "1.006", "-2.5", "7.003", "1.25"},
    {"ThreePlaceFromTheRight", "7.003", "1.005", "-1.006", "-2.001"},
    {"LevelToThreePlaces", "-3.333", "2.222", "4.444", "2.222"},
    // More digits than a single holds, and differences of sixteen digits.
    {"NineDigitCoordinates", "1.23456789", "-2.34567891", "-3.45678912", "4.56789123"},
    {"FourteenPlaceCoordinates", ".12345678901234", "-11.9999999999", "11.999999999999", "-.0000000000001"},
};

INSTANTIATE_TEST_SUITE_P(Graphing, WorkedDifferences, ::testing::ValuesIn(DifferenceCases),
                         [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST_F(GradientTest, HalfPastOneLiesHalfWayBetweenTheHourLines) {
    Graphing& w = openSub(9);
    enter(w, QStringLiteral("1330"), 0);
    EXPECT_NE(lineFrom(*w.Picture1, 1, QPointF(321 + 50, 158)), nullptr);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("0.50")));  // the time difference in hours
}

TEST_F(GradientTest, MinutesOf60OrMoreAreRefusedAndThePreviousTimeKept) {
    Graphing& w = openSub(9);
    platform::clearMsgBoxLog();
    enter(w, QStringLiteral("1375"), 1);
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::msgBoxLog().front().prompt.contains(QStringLiteral("60")));
    EXPECT_FLOAT_EQ(w.PointX2, 1400);
    EXPECT_EQ(w.InputLabel(1).text(), QStringLiteral("1400"));
    EXPECT_EQ(resultAt(*w.Picture1, 370), QStringLiteral("= 38 m.p.h."));
}

}  // namespace

namespace gradient_test {

// A journey ends after it starts: an end time before the start, or a start
// after the end, is refused with a message, and the time in force stays with
// its speed. Equal times are taken (the page says there is no speed).
struct OrderCase {
    const char* name;
    int index;  // 0 start time, 1 end time
    const char* typed;
    bool accepted;
};

class JourneyOrder : public GradientTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(JourneyOrder, AnEndBeforeTheStartIsRefused) {
    const OrderCase& c = GetParam();
    Graphing& w = openSub(9);  // 1300 to 1400, 125 to 163 miles
    platform::clearMsgBoxLog();
    enter(w, QString::fromLatin1(c.typed), c.index);
    const float typed = QString::fromLatin1(c.typed).toFloat();
    if (!c.accepted) {
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        EXPECT_EQ(platform::msgBoxLog().back().title, QStringLiteral("Input not accepted."));
        const QString other = c.index == 1 ? QStringLiteral("(1300)") : QStringLiteral("(1400)");
        EXPECT_TRUE(platform::msgBoxLog().back().prompt.contains(other)) << platform::msgBoxLog().back().prompt.toStdString();
        EXPECT_FLOAT_EQ(w.PointX1, 1300);
        EXPECT_FLOAT_EQ(w.PointX2, 1400);
        EXPECT_EQ(w.InputLabel(c.index).text(), c.index == 1 ? QStringLiteral("1400") : QStringLiteral("1300"));
        EXPECT_EQ(resultAt(*w.Picture1, 370), QStringLiteral("= 38 m.p.h."));
        EXPECT_EQ(resultAt(*w.Calcbox, 25), QStringLiteral("= 38 m.p.h."));
        return;
    }
    EXPECT_EQ(platform::msgBoxLog().size(), 0u);
    EXPECT_FLOAT_EQ(c.index == 0 ? w.PointX1 : w.PointX2, typed);
    EXPECT_LE(w.PointX1, w.PointX2);
    for (const platform::PictureBox* box : {w.Picture1, w.Calcbox})
        for (const QString& t : texts(*box)) EXPECT_FALSE(t.contains(QStringLiteral("m.p.h.")) && w.PointX1 == w.PointX2) << t.toStdString();
}

const OrderCase OrderCases[] = {
    {"EndAtNineAfterAStartAtOne", 1, "900", false},
    {"EndAnHourBeforeTheStart", 1, "1200", false},
    {"EndAMinuteBeforeTheStart", 1, "1259", false},
    {"EndBeforeNine", 1, "800", false},
    {"StartAfterTheEnd", 0, "1500", false},
    {"StartAMinuteAfterTheEnd", 0, "1401", false},
    {"StartPastTheDay", 0, "1800", false},
    {"EndAtTheStart", 1, "1300", true},
    {"StartAtTheEnd", 0, "1400", true},
    {"EndAMinuteAfterTheStart", 1, "1301", true},
};

INSTANTIATE_TEST_SUITE_P(Graphing, JourneyOrder, ::testing::ValuesIn(OrderCases),
                         [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// A leg of a mile or so from the foot of the distance scale: its upright
// dimension is too short to hold its label, which stands beside it, clear of
// the time axis (no backing of it across the axis) and of the hours written
// under the axis, and a few units from the foot of the dimension it names.
struct FootLeg {
    const char* name;
    const char* startMiles;
    const char* endMiles;
    const char* label;  // the distance as the dimension names it
};

class FootLegs : public GradientTest, public ::testing::WithParamInterface<FootLeg> {};

TEST_P(FootLegs, TheLabelStandsAboveTheTimeAxis) {
    const FootLeg& c = GetParam();
    Graphing& w = openSub(9);
    enterJourney(w, {"900", "1000", c.startMiles, c.endMiles});
    const platform::PictureBox& pic = *w.Picture1;
    const double axis = 308 / pic.unitsPerPixelY();  // the time axis, in pixels
    const auto shown = crowdedpages::shownTexts(pic);
    const crowdedpages::ShownText* label = nullptr;
    for (const auto& t : shown)
        if (t.text == QLatin1String(c.label)) label = &t;
    ASSERT_NE(label, nullptr) << "the distance's label shows";
    EXPECT_LT(label->ink.bottom(), axis - 1) << "the label's ink stands above the axis";
    EXPECT_GT(label->ink.bottom(), axis - 6) << "and beside the foot of its dimension";
    // Its backing, the white box drawn just before it, ends short of the axis.
    const platform::DrawItem* backing = nullptr;
    for (const platform::DrawItem& d : pic.drawn()) {
        if (d.kind == platform::DrawItem::Kind::Text && d.text == QLatin1String(c.label) && d.colour == platform::qbColor(5))
            break;
        if (d.kind == platform::DrawItem::Kind::FilledBox && d.fillColour == platform::qbColor(15)) backing = &d;
    }
    ASSERT_NE(backing, nullptr);
    EXPECT_LT(std::max(backing->p1.y(), backing->p2.y()), 308 - 0.5) << "the backing cuts the time axis";
    // A unit clear of every other text, the hours under the axis among them.
    const double unit = 1 / pic.unitsPerPixelX();
    for (const auto& t : shown) {
        if (&t == label) continue;
        EXPECT_FALSE(label->ink.adjusted(-unit, -unit, unit, unit).intersects(t.ink))
            << c.label << " touches " << t.text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Graphing, FootLegs,
                         ::testing::Values(FootLeg{"OneMileUp", "0", "1", "1"}, FootLeg{"OneMileDown", "1", "0", "1"},
                                           FootLeg{"HalfAMile", "0", "0.5", "0.50"},
                                           FootLeg{"TwoMiles", "0", "2", "2"},
                                           FootLeg{"TenMiles", "0", "10", "10"},
                                           FootLeg{"AMileAboveTheFoot", "3", "4", "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace gradient_test
