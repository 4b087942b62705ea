// The probability pages of the data analysis window (probability tree,
// addition law, multiplication law), driven through their buttons and the
// keypad. Every probability a page states is checked against a count of the
// equally likely outcomes.
#include "tests/shell/startedmainwindow.h"
#include "tests/topics/statistics/dataanalysisfixture.h"

#include "library/draw.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "shell/theory.h"
#include "shell/toolbarcommand.h"
#include "topics/statistics/dataanalysis.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <set>

using namespace tavimo;

namespace dataanalysis_probability_test {

const QChar Times(0x00D7);

class ProbabilityPages : public statisticstest::DataAnalysisPages {
protected:
    // The texts of one row of a surface as they read, from item `from` on:
    // a text above the row followed by one below it is a fraction "n/d".
    static QString row(const platform::PictureBox& box, double y, std::size_t from = 0) {
        QStringList parts;
        QString numerator;
        const auto& items = box.drawn();
        for (std::size_t i = from; i < items.size(); ++i) {
            const platform::DrawItem& d = items[i];
            if (d.kind != platform::DrawItem::Kind::Text) continue;
            const double dy = d.p1.y() - y;
            if (std::abs(dy) > 14) continue;
            if (dy < -3) numerator = d.text;
            else if (dy > 3) parts << numerator + u'/' + d.text;
            else parts << d.text;
        }
        return parts.join(u' ').simplified();
    }

    // The value of a term such as "1/8", ".125" or "3".
    static double valueOf(const QString& term) {
        const QStringList f = term.split(u'/');
        return f.size() == 2 ? f[0].toDouble() / f[1].toDouble() : term.toDouble();
    }

    // "name = a op b op c = r": the terms between the first and the last "=",
    // and the result after the last one.
    struct Worked {
        std::vector<double> terms;
        QString op;
        double result = -1;
    };
    static Worked worked(const QString& line) {
        Worked w;
        const QStringList sides = line.split(u'=');
        if (sides.size() < 3) return w;
        const QStringList tokens = sides[1].simplified().split(u' ');
        for (const QString& t : tokens) {
            if (t == QStringLiteral("+") || t == QString(Times)) w.op = t;
            else w.terms.push_back(valueOf(t));
        }
        w.result = valueOf(sides.last().simplified());
        return w;
    }

    // Coin sides of one drawing, in the order tossed ("HHT").
    static QString coins(const platform::PictureBox& box) {
        QString sides;
        for (const auto& d : box.drawn())
            if (d.kind == platform::DrawItem::Kind::Text && d.bold && d.fontSize >= 11 &&
                (d.text == QStringLiteral("H") || d.text == QStringLiteral("T")))
                sides += d.text;
        return sides;
    }
};

// All combinations of n coins in the order the tree lists them (heads first).
std::vector<QString> combinations(int n) {
    std::vector<QString> all;
    for (int bits = (1 << n) - 1; bits >= 0; --bits) {
        QStringList sides;
        for (int c = n - 1; c >= 0; --c) sides << ((bits >> c) & 1 ? QStringLiteral("H") : QStringLiteral("T"));
        all.push_back(sides.join(u' '));
    }
    return all;
}
int countWithHeads(int n, int heads) {
    int count = 0;
    for (const QString& c : combinations(n)) count += c.count(u'H') == heads;
    return count;
}

// ---- Probability tree ---------------------------------------------------------------------

TEST_F(ProbabilityPages, TreeStepsThroughOneTwoAndThreeCoins) {
    DataAnalysis& w = openSub(3);
    EXPECT_EQ(w.TriggerStep, 3);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Toss Coins"));
    struct Step {
        int coins;
        const char* nextCaption;
        const char* combinations;
    };
    const Step steps[] = {{3, "One Coin", "Combinations = 8"},
                          {1, "Two Coins", "Combinations = 2"},
                          {2, "Three Coins", "Combinations = 4"},
                          {3, "One Coin", "Combinations = 8"}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        if (i > 0) w.Trigger(1).click();
        const Step& s = steps[i];
        EXPECT_EQ(w.TriggerStep, s.coins);
        EXPECT_EQ(w.Trigger(1).text(), QString::fromLatin1(s.nextCaption));
        EXPECT_EQ(coins(*w.Picture1).size(), s.coins);
        EXPECT_TRUE(drew(*w.Picture1, QString::fromLatin1(s.combinations)));
        EXPECT_EQ(drew(*w.Picture1, QStringLiteral("2nd Coin.")), s.coins >= 2);
        EXPECT_EQ(drew(*w.Picture1, QStringLiteral("3rd Coin.")), s.coins >= 3);
        // One pair of branches for each node of the level before: 1, 2, 4.
        const auto halves = std::count_if(w.Picture1->drawn().begin(), w.Picture1->drawn().end(), [](const auto& d) {
            return d.kind == platform::DrawItem::Kind::Text && d.text == QString(QChar(0x00BD));
        });
        EXPECT_EQ(halves, 2 * ((1 << s.coins) - 1));
        // The texts under the tree and the working are the same for every n.
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("heads in a row is 0.5, 0.25 and 0.125.")));
        EXPECT_EQ(texts(*w.Calcbox).size(), 3u);
    }
}

TEST_F(ProbabilityPages, TreeListsEveryCombinationOfTheCoins) {
    DataAnalysis& w = openSub(3);
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        while (w.TriggerStep != n) w.Trigger(1).click();
        std::vector<QString> listed;
        for (const auto& d : w.Picture1->drawn())
            if (d.kind == platform::DrawItem::Kind::Text && d.colour == ColourFromCode(12) && !d.bold &&
                !d.text.startsWith(QStringLiteral("Combinations")))
                listed.push_back(d.text);
        EXPECT_EQ(listed, combinations(n));
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Combinations = ") + QString::number(1 << n)));
    }
}

TEST_F(ProbabilityPages, CoinsTossedInOneClockTickAreIndependent) {
    DataAnalysis& w = openSub(3);
    std::map<QString, int> seen;
    constexpr int Drawings = 800;
    for (int i = 0; i < Drawings; ++i) {
        w.Trigger(0).click();
        ++seen[coins(*w.Picture1)];
    }
    ASSERT_EQ(seen.size(), 8u);
    for (const auto& [sides, count] : seen) {
        EXPECT_EQ(sides.size(), 3);
        // 100 expected; the standard deviation of the count is 9.4.
        EXPECT_GT(count, 65) << sides.toStdString();
        EXPECT_LT(count, 135) << sides.toStdString();
    }
}

TEST_F(ProbabilityPages, TreeProbabilitiesMatchTheCountedOutcomes) {
    DataAnalysis& w = openSub(3);
    const double paths = combinations(3).size();
    // The working: one, two and three heads with three coins.
    const std::pair<int, int> rows[] = {{25, 1}, {50, 2}, {75, 3}};
    for (const auto& [y, heads] : rows) {
        SCOPED_TRACE(heads);
        const Worked sum = worked(row(*w.Calcbox, y));
        ASSERT_FALSE(sum.terms.empty());
        // The count is of the paths with exactly that many heads: fewer than
        // all three coins, the name says so.
        const char* const named[] = {"", "One Head", "Two Heads", "Three Heads"};
        const QString name = QString::fromLatin1(named[heads]) + QStringLiteral(", with three coins");
        EXPECT_EQ(row(*w.Calcbox, y).section(QStringLiteral(" = "), 0, 0),
                  heads < 3 ? QStringLiteral("Exactly ") + name : name);
        const double expected = countWithHeads(3, heads) / paths;
        EXPECT_DOUBLE_EQ(sum.result, expected);
        if (sum.op == QStringLiteral("+")) {
            // One term of 1/8 for each path with that many heads.
            EXPECT_EQ(sum.terms.size(), static_cast<std::size_t>(countWithHeads(3, heads)));
            for (double t : sum.terms) EXPECT_DOUBLE_EQ(t, 1 / paths);
            EXPECT_DOUBLE_EQ(std::accumulate(sum.terms.begin(), sum.terms.end(), 0.0), expected);
        } else {
            EXPECT_DOUBLE_EQ(std::accumulate(sum.terms.begin(), sum.terms.end(), 1.0, std::multiplies<>()), expected);
        }
    }
    EXPECT_EQ(row(*w.Calcbox, 50), QStringLiteral("Exactly Two Heads, with three coins = .125 + .125 + .125 = .375"));

    // The worked rows under the tree.
    const double scale = 1.28;
    EXPECT_EQ(row(*w.Picture1, 275 * scale), QStringLiteral("Exactly One Head, with three coins = 1/8 + 1/8 + 1/8 = 3/8"));
    const Worked one = worked(row(*w.Picture1, 275 * scale));
    EXPECT_DOUBLE_EQ(one.result, countWithHeads(3, 1) / paths);
    EXPECT_DOUBLE_EQ(std::accumulate(one.terms.begin(), one.terms.end(), 0.0), one.result);
    const Worked three = worked(row(*w.Picture1, 297 * scale));
    EXPECT_EQ(three.op, QString(Times));
    EXPECT_DOUBLE_EQ(three.result, countWithHeads(3, 3) / paths);
    EXPECT_DOUBLE_EQ(std::accumulate(three.terms.begin(), three.terms.end(), 1.0, std::multiplies<>()), three.result);
    // The path probabilities beside the levels: 1/2, 1/4, 1/8.
    for (const char* d : {"2", "4", "8"}) EXPECT_TRUE(drew(*w.Picture1, QString::fromLatin1(d)));
}

// The statement under the tree gives the chance of all heads with one, two
// and three coins, and says so: one head with three coins, worked under it,
// is 3/8, not 0.125.
TEST_F(ProbabilityPages, TreeStatementIsTheChanceOfAllHeads) {
    DataAnalysis& w = openSub(3);
    for (int n : {3, 1, 2}) {
        SCOPED_TRACE(n);
        while (w.TriggerStep != n) w.Trigger(1).click();
        const QString statement = row(*w.Picture1, 240 * 1.28) + u' ' + row(*w.Picture1, 255 * 1.28);
        EXPECT_EQ(statement, QStringLiteral("The probability of tossing one, two or three heads in a row is 0.5, 0.25 and 0.125."));
        static const QRegularExpression figures(QStringLiteral(R"(is (\S+), (\S+) and (\S+)\.$)"));
        const QRegularExpressionMatch m = figures.match(statement);
        ASSERT_TRUE(m.hasMatch()) << statement.toStdString();
        for (int coins = 1; coins <= 3; ++coins) {
            const double allHeads = countWithHeads(coins, coins) / static_cast<double>(combinations(coins).size());
            EXPECT_DOUBLE_EQ(m.captured(coins).toDouble(), allHeads) << coins << " coins";
        }
        // One head with three coins is another chance.
        EXPECT_DOUBLE_EQ(worked(row(*w.Picture1, 275 * 1.28)).result, countWithHeads(3, 1) / 8.0);
        EXPECT_NE(worked(row(*w.Picture1, 275 * 1.28)).result, m.captured(3).toDouble());
    }
}

// ---- Addition law ----------------------------------------------------------------------------

// The draw that gives a ball colour: 1 blue, 2 red, 3 green.
constexpr float Blue = 0.1f, Red = 0.4f, Green = 0.8f;
// The draw that gives the next pointer angle (k x 45 degrees).
float angleDraw(int k) { return (k + 0.5f) / 8.0f; }

TEST_F(ProbabilityPages, ThreeRedBallsSumThreeEighths) {
    DataAnalysis& w = openSub(4);
    script(w, {Red, Blue, Red, Green, Blue, Red, Green, Blue});
    w.Trigger(1).click();  // "New Balls"
    EXPECT_EQ(w.RedBallCount, 3);
    EXPECT_EQ(row(*w.Calcbox, 25), QStringLiteral("Probability of selecting a red ball = 1/8 + 1/8 + 1/8 = 3/8 = .375"));
    EXPECT_EQ(row(*w.Picture1, 15 * 1.28), QStringLiteral("Probability. 3/8 = .375"));
    // Every pointer angle points at a different ball, so each ball is one of
    // eight equally likely outcomes and a red ball is hit in 3 of them.
    std::set<int> balls;
    int hits = 0;
    for (int k = 0; k < 8; ++k) {
        script(w, {angleDraw((k + 1) % 8)});  // the angle of the spin after this one
        w.Trigger(0).click();
        balls.insert(w.PointerBall);
        hits += w.RedBallFlags[w.PointerBall];
    }
    EXPECT_EQ(balls.size(), 8u);
    const Worked stated = worked(row(*w.Calcbox, 25));
    EXPECT_DOUBLE_EQ(stated.result, hits / 8.0);
    EXPECT_DOUBLE_EQ(std::accumulate(stated.terms.begin(), stated.terms.end(), 0.0), hits / 8.0);
}

// A count of eight as the pages write it: the fraction, then the fraction in
// lowest terms where that is another fraction, then the decimal ("2/8 = 1/4
// = .25", "3/8 = .375", "8/8 = 1").
QString eighths(int count) {
    const int d = std::gcd(count, 8);
    QString text = QStringLiteral("%1/8").arg(count);
    if (d > 1 && count != 0 && 8 / d > 1) text += QStringLiteral(" = %1/%2").arg(count / d).arg(8 / d);
    QString decimal = QString::number(count / 8.0);
    if (decimal.startsWith(QStringLiteral("0."))) decimal.remove(0, 1);
    return text + QStringLiteral(" = ") + decimal;
}

TEST_F(ProbabilityPages, HeadingReducesTheFractionOnlyWhereItCan) {
    DataAnalysis& w = openSub(4);
    for (const int red : {1, 2, 3, 4, 6, 7, 8}) {
        SCOPED_TRACE(red);
        std::vector<float> wheel(8, Blue);
        std::fill(wheel.begin(), wheel.begin() + red, Red);
        script(w, wheel);
        openSub(4);  // choosing the sub-topic draws a new wheel
        EXPECT_EQ(row(*w.Picture1, 15 * 1.28), QStringLiteral("Probability. ") + eighths(red));
        const Worked line = worked(row(*w.Calcbox, 25));
        EXPECT_EQ(line.terms.size(), static_cast<std::size_t>(red));
        EXPECT_DOUBLE_EQ(line.result, red / 8.0);
    }
    // One red ball: a single 1/8 term, then 1/8 again and .125.
    script(w, {Red, Blue, Blue, Blue, Blue, Blue, Blue, Blue});
    openSub(4);
    EXPECT_EQ(row(*w.Calcbox, 25), QStringLiteral("Probability of selecting a red ball = 1/8 = 1/8 = .125"));
}

TEST_F(ProbabilityPages, WheelWithoutRedIsDrawnAgain) {
    DataAnalysis& w = openSub(4);
    // First wheel all blue, the second with one red ball (ball 5).
    std::vector<float> draws(8, Blue);
    for (float f : {Green, Blue, Green, Blue, Red, Green, Blue, Green}) draws.push_back(f);
    script(w, draws);
    w.Trigger(1).click();
    EXPECT_EQ(w.RedBallCount, 1);
    EXPECT_EQ(w.RedBallFlags[5], 1);
    // Only the second wheel stays on the picture.
    const auto balls = std::count_if(w.Picture1->drawn().begin(), w.Picture1->drawn().end(), [](const auto& d) {
        return d.kind == platform::DrawItem::Kind::Circle && d.filled && d.radius == 20;
    });
    EXPECT_EQ(balls, 8);
}

// Index of the last wipe of the score area, so that rows read the last score.
std::size_t lastScoreWipe(const platform::PictureBox& box) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < box.drawn().size(); ++i)
        if (box.drawn()[i].kind == platform::DrawItem::Kind::FilledBox && box.drawn()[i].colour == ColourFromCode(15))
            at = i;
    return at;
}

TEST_F(ProbabilityPages, EightHitsScoreOneAndTheNinthClickOffersNewBalls) {
    DataAnalysis& w = openSub(4);
    script(w, std::vector<float>(8, Red));
    w.Trigger(1).click();
    EXPECT_TRUE(w.Trigger(1).isHidden());
    EXPECT_EQ(w.SpinCount, 0);
    script(w, {angleDraw(3)});
    for (int i = 1; i <= 8; ++i) {
        w.Trigger(0).click();
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Hit.")));
    }
    EXPECT_EQ(w.HitCount, 8);
    EXPECT_EQ(row(*w.Picture1, 230 * 1.28, lastScoreWipe(*w.Picture1)), QStringLiteral("Actual Score = ") + eighths(8));
    // The eight results stand one under the other from y 28 to y 119.
    int results = 0;
    for (const auto& d : w.Picture1->drawn())
        if (d.kind == platform::DrawItem::Kind::Text && d.text == QStringLiteral("Hit.")) {
            ++results;
            EXPECT_NEAR(d.p1.y(), (13 * results + 15) * 1.28, 0.6);
        }
    EXPECT_EQ(results, 8);

    const std::size_t items = w.Picture1->drawn().size();
    w.Trigger(0).click();  // the ninth
    EXPECT_FALSE(w.Trigger(1).isHidden());
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("New Balls"));
    EXPECT_EQ(w.SpinCount, 8);
    EXPECT_EQ(w.HitCount, 8);
    EXPECT_EQ(w.Picture1->drawn().size(), items);

    script(w, {Blue, Red, Blue, Blue, Blue, Blue, Blue, Blue});
    w.Trigger(1).click();
    EXPECT_TRUE(w.Trigger(1).isHidden());
    EXPECT_EQ(w.SpinCount, 0);
    EXPECT_EQ(w.HitCount, 0);
    EXPECT_EQ(w.PointerAngle, 0);
    // The first spin of a series points at 0 degrees, ball 2 on the right.
    script(w, {angleDraw(0)});
    w.Trigger(0).click();
    EXPECT_EQ(w.PointerBall, 2);
    EXPECT_EQ(w.HitCount, 1);
}

TEST_F(ProbabilityPages, NoHitsScoreZeroWithoutReducedFraction) {
    DataAnalysis& w = openSub(4);
    script(w, {Red, Blue, Blue, Blue, Blue, Blue, Blue, Blue});
    w.Trigger(1).click();
    script(w, {angleDraw(0)});  // every spin at ball 2, which is blue
    w.Trigger(0).click();
    w.Trigger(0).click();
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Miss.")));
    EXPECT_EQ(row(*w.Picture1, 230 * 1.28, lastScoreWipe(*w.Picture1)), QStringLiteral("Actual Score = 0/8 = 0"));
}

TEST_F(ProbabilityPages, PointerIsDrawnFromTheWheelCentre) {
    // The main window, whose height leaves room for the toolbar's Scale Up.
    QPointer<MDIForm1> main;
    shelltest::startedMainWindow(main);
    DataAnalysis& w = openSub(4);
    RunToolbarCommand(6);  // the standard size
    ASSERT_EQ(FontIncrement, 0);
    script(w, {Red, Red, Red, Red, Red, Red, Red, Red, angleDraw(2)});
    w.Trigger(1).click();
    w.Trigger(0).click();
    const platform::DrawItem* pointer = nullptr;
    for (const auto& d : w.Picture1->drawn())
        if (d.kind == platform::DrawItem::Kind::Line && d.colour == ColourFromCode(6) && d.width == 2) pointer = &d;
    ASSERT_NE(pointer, nullptr);
    EXPECT_NEAR(pointer->p1.x(), 315, 0.5);
    EXPECT_NEAR(pointer->p1.y(), 125 * 1.28, 0.5);
    // At 0 degrees: 92 units to the right.
    EXPECT_NEAR(pointer->p2.x() - pointer->p1.x(), 92, 1.0);
    EXPECT_NEAR(pointer->p2.y(), pointer->p1.y(), 0.5);

    // Each zoom step makes the pointer a unit shorter (the first step is 2).
    RunToolbarCommand(7);
    ASSERT_EQ(FontIncrement, 2);
    const int angle = w.PointerAngle;
    w.Trigger(0).click();
    pointer = nullptr;
    for (const auto& d : w.Picture1->drawn())
        if (d.kind == platform::DrawItem::Kind::Line && d.colour == ColourFromCode(6) && d.width == 2) pointer = &d;
    ASSERT_NE(pointer, nullptr);
    const double length = std::hypot(pointer->p2.x() - pointer->p1.x(), pointer->p2.y() - pointer->p1.y());
    EXPECT_NEAR(length, 90, 1.0) << angle;
    platform::unloadAllForms();
    delete main.data();
}

TEST_F(ProbabilityPages, SeriesSurvivesRedrawsAndRechoosing) {
    DataAnalysis& w = openSub(4);
    script(w, std::vector<float>(8, Red));
    w.Trigger(1).click();
    script(w, {angleDraw(1)});
    for (int i = 0; i < 3; ++i) w.Trigger(0).click();
    w.results();
    // Choosing the page again draws a new wheel, here all red again, without
    // the spins' marks.
    script(w, std::vector<float>(8, Red));
    openSub(4);
    EXPECT_EQ(w.SpinCount, 3);
    EXPECT_EQ(w.HitCount, 3);
    EXPECT_FALSE(w.Trigger(1).isHidden());
    EXPECT_EQ(testing_support::findText(*w.Picture1, QStringLiteral("Hit.")), nullptr);
    script(w, {angleDraw(1)});
    w.Trigger(0).click();
    // The fourth result of the series, against the new wheel.
    const platform::DrawItem* hit = testing_support::findText(*w.Picture1, QStringLiteral("Hit."));
    ASSERT_NE(hit, nullptr);
    EXPECT_NEAR(hit->p1.y(), (13 * 4 + 15) * 1.28, 0.6);
    EXPECT_EQ(row(*w.Picture1, 230 * 1.28, lastScoreWipe(*w.Picture1)), QStringLiteral("Actual Score = 4/8 = 1/2 = .5"));
}

TEST_F(ProbabilityPages, SpinAfterAnotherWindowHasDrawnLandsOnThisPage) {
    DataAnalysis& w = openSub(4);
    script(w, std::vector<float>(8, Red));
    w.Trigger(1).click();
    // The counting window draws with a y scale of 1.25 and leaves its own
    // picture current.
    TopicWindow* other = open(161);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other, &w);
    DrawXOffset = 40;
    const std::size_t otherItems = other->Picture1->drawn().size();
    w.Trigger(0).click();
    EXPECT_EQ(other->Picture1->drawn().size(), otherItems);
    const platform::DrawItem* hit = testing_support::findText(*w.Picture1, QStringLiteral("Hit."));
    ASSERT_NE(hit, nullptr);
    EXPECT_NEAR(hit->p1.x(), 20, 0.5);
    EXPECT_NEAR(hit->p1.y(), 28 * 1.28, 0.6);
    EXPECT_EQ(row(*w.Picture1, 230 * 1.28, lastScoreWipe(*w.Picture1)), QStringLiteral("Actual Score = 1/8 = .125"));
}

// ---- The wheel and its spins after a redraw ------------------------------------------------

// A wheel (ball 1 to 8: R red, B blue, G green) and the spins made on it: the
// angle of each spin after the first, in steps of 45 degrees (the first
// spin of a series points at 0 degrees); `clicks` more than 8 are the clicks
// past the end of the series.
struct SpinSeries {
    const char* name;
    const char* wheel;
    std::vector<int> laterAngles;
    int clicks;
};

void PrintTo(const SpinSeries& s, std::ostream* os) { *os << s.name; }

const SpinSeries SpinSeriesCases[] = {
    {"OneSpinOnTheRedBall", "BRBBBBBB", {}, 1},
    {"ThreeSpinsHitHitMiss", "RRGBBGRB", {4, 2}, 3},
    {"TwoMissesOnOneRedBall", "BBBBBBRB", {1}, 2},
    {"EightSpinsAndANinthClick", "RBRBGBGR", {1, 2, 3, 4, 5, 6, 7}, 9},
};

// The centres of balls 1 to 8 on the page.
constexpr int WheelCentres[9][2] = {{0, 0},    {135, 125}, {365, 125}, {250, 35}, {250, 215},
                                    {165, 190}, {165, 60},  {335, 190}, {335, 60}};

// The ball a pointer at `degrees` points at: the one whose centre lies in
// that direction from the wheel's centre (250, 125), y growing downwards.
int ballInDirection(int degrees) {
    const auto& centres = WheelCentres;
    int best = 0;
    double bestGap = 1e9;
    for (int b = 1; b <= 8; ++b) {
        const double direction = std::atan2(125.0 - centres[b][1], centres[b][0] - 250.0) * 180 / M_PI;
        const double gap = std::abs(std::remainder(direction - degrees, 360.0));
        if (gap < bestGap) {
            bestGap = gap;
            best = b;
        }
    }
    return best;
}

class WheelRedraw : public ProbabilityPages, public ::testing::WithParamInterface<SpinSeries> {
protected:
    void SetUp() override {
        ProbabilityPages::SetUp();
        ASSERT_TRUE(m_printDir.isValid());
        platform::Printer::setOutputFile(m_printDir.filePath(QStringLiteral("page.pdf")));
    }
    void TearDown() override {
        platform::Printer::setOutputFile(QString());
        platform::Printer::clearPrinted();
        ProbabilityPages::TearDown();
    }
    // The result rows drawn, by their y, and how many score lines.
    static std::map<int, QString> resultRows(const platform::PictureBox& box) {
        std::map<int, QString> rows;
        for (const platform::DrawItem* t : box.drawnTexts())
            if (t->text == QStringLiteral("Hit.") || t->text == QStringLiteral("Miss."))
                rows[static_cast<int>(std::lround(t->p1.y() / 1.28))] = t->text;
        return rows;
    }
    static std::vector<platform::DrawItem> pointers(const platform::PictureBox& box) {
        std::vector<platform::DrawItem> found;
        for (const auto& d : box.drawn())
            if (d.kind == platform::DrawItem::Kind::Line && d.colour == ColourFromCode(6) && d.width == 2)
                found.push_back(d);
        return found;
    }
    QTemporaryDir m_printDir;
};

TEST_P(WheelRedraw, EveryRedrawShowsTheSameWheelSpinsAndScore) {
    const SpinSeries& series = GetParam();
    const QString wheel = QString::fromLatin1(series.wheel);
    DataAnalysis& w = openSub(4);
    std::vector<float> draws;
    for (QChar c : wheel) draws.push_back(c == u'R' ? Red : c == u'B' ? Blue : Green);
    script(w, draws);
    w.Trigger(1).click();  // "New Balls"

    // The rows a student reads: spin i at y 13 i + 15, a hit when it points
    // at a red ball.
    std::map<int, QString> expectedRows;
    int hits = 0;
    for (int i = 0; i < series.clicks; ++i) {
        const int next = i < static_cast<int>(series.laterAngles.size()) ? series.laterAngles[i] : 0;
        script(w, {angleDraw(next)});
        w.Trigger(0).click();
        if (i >= 8) continue;
        const int angle = i == 0 ? 0 : 45 * series.laterAngles.at(i - 1);
        const bool hit = wheel[ballInDirection(angle) - 1] == u'R';
        hits += hit;
        expectedRows[13 * (i + 1) + 15] = hit ? QStringLiteral("Hit.") : QStringLiteral("Miss.");
    }
    const std::vector<platform::DrawItem> lastPointer = pointers(*w.Picture1);
    ASSERT_FALSE(lastPointer.empty());
    const int reds = static_cast<int>(wheel.count(u'R'));

    const struct {
        const char* name;
        std::function<void()> redraw;
    } redraws[] = {
        {"a resize", [&] { w.resize(w.width() + 40, w.height()); }},
        {"Print", [] { RunToolbarCommand(ToolPrint); }},
        {"Copy", [] { RunToolbarCommand(ToolCopy); }},
    };
    for (const auto& r : redraws) {
        SCOPED_TRACE(r.name);
        r.redraw();
        // The same wheel: each ball in its colour, and its probability.
        const auto& centres = WheelCentres;
        int balls = 0;
        for (const auto& d : w.Picture1->drawn()) {
            if (d.kind != platform::DrawItem::Kind::Circle || !d.filled || d.radius != 20) continue;
            ++balls;
            for (int b = 1; b <= 8; ++b)
                if (std::abs(d.p1.x() - (centres[b][0] + 65)) < 0.5 && std::abs(d.p1.y() - centres[b][1] * 1.28) < 0.6) {
                    const QChar c = wheel[b - 1];
                    EXPECT_EQ(d.colour, ColourFromCode(c == u'R' ? 12 : c == u'B' ? 1 : 10)) << "ball " << b;
                }
        }
        EXPECT_EQ(balls, 8);
        EXPECT_EQ(row(*w.Picture1, 15 * 1.28), QStringLiteral("Probability. ") + eighths(reds));
        // The spins: their rows, one score line and the last pointer.
        EXPECT_EQ(resultRows(*w.Picture1), expectedRows);
        const auto scoreWipes = std::count_if(w.Picture1->drawn().begin(), w.Picture1->drawn().end(), [](const auto& d) {
            return d.kind == platform::DrawItem::Kind::FilledBox && d.colour == ColourFromCode(15);
        });
        EXPECT_EQ(scoreWipes, 1);
        EXPECT_EQ(row(*w.Picture1, 230 * 1.28, lastScoreWipe(*w.Picture1)), QStringLiteral("Actual Score = ") + eighths(hits));
        const std::vector<platform::DrawItem> shown = pointers(*w.Picture1);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].p1, lastPointer.back().p1);
        EXPECT_EQ(shown[0].p2, lastPointer.back().p2);
    }

    // The page chosen again: a new wheel with no spins on it, redraws too.
    openSub(4);
    w.resize(w.width() - 40, w.height());
    EXPECT_TRUE(resultRows(*w.Picture1).empty());
    EXPECT_TRUE(pointers(*w.Picture1).empty());
}

INSTANTIATE_TEST_SUITE_P(Series, WheelRedraw, ::testing::ValuesIn(SpinSeriesCases),
                         [](const ::testing::TestParamInfo<SpinSeries>& info) { return std::string(info.param.name); });

TEST_F(ProbabilityPages, AdditionNotesSayWhatThePageShows) {
    DataAnalysis& w = openSub(4);
    w.TheoryButton();
    // Two red balls on one spin: two of eight equally likely balls.
    EXPECT_TRUE(TheoryText2.contains(QStringLiteral("two red balls two in eight")));
    // Two spins at one red ball: count the 64 equally likely pairs of spins.
    int atLeastOneHit = 0;
    for (int a = 1; a <= 8; ++a)
        for (int b = 1; b <= 8; ++b) atLeastOneHit += (a == 1 || b == 1);
    EXPECT_EQ(atLeastOneHit, 15);
    EXPECT_TRUE(TheoryText2.contains(QStringLiteral("= 15/64")));
    EXPECT_FALSE(TheoryText2.contains(QStringLiteral("two tries two in eight")));
}

// ---- Multiplication law -----------------------------------------------------------------------

// The draw that throws a die showing `value`.
float dieDraw(int value) { return (value - 0.5f) / 6.0f; }

TEST_F(ProbabilityPages, TwoDiceOfFourAndTheirWorking) {
    DataAnalysis& w = openSub(5);
    enter(w, QStringLiteral("2"), 0);
    enter(w, QStringLiteral("4"), 1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Calculate the probability of  2,  4's. or any other single number.")));
    EXPECT_EQ(row(*w.Calcbox, 25), QStringLiteral("1/6 ") + Times + QStringLiteral(" 1/6 = 1/36"));
    // Of the 36 equally likely throws of two dice, one shows 4 on both.
    int both = 0, all = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            ++all;
            both += a == 4 && b == 4;
        }
    const Worked line = worked(QStringLiteral("P = ") + row(*w.Calcbox, 25));
    EXPECT_DOUBLE_EQ(line.result, static_cast<double>(both) / all);
    EXPECT_DOUBLE_EQ(std::accumulate(line.terms.begin(), line.terms.end(), 1.0, std::multiplies<>()), line.result);
}

// A 0 for the number of dice or the value looked for is no throw: the range
// limiter says so, and the box and the working both show the 1 that is used.
struct NoDiceCase {
    const char* name;
    int pair;
    const char* typed;
};

class NoDice : public ProbabilityPages, public ::testing::WithParamInterface<NoDiceCase> {};

TEST_P(NoDice, ZeroIsRaisedToOneWithAMessage) {
    DataAnalysis& w = openSub(5);
    enter(w, QStringLiteral("2"), 0);
    enter(w, QStringLiteral("4"), 1);
    platform::clearMsgBoxLog();
    enter(w, QString::fromLatin1(GetParam().typed), GetParam().pair);
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog().back().title, QStringLiteral("Input range limited."));
    EXPECT_EQ(platform::msgBoxLog().back().prompt,
              QStringLiteral("Your input value is out of range and must be greater than or equal to 1"));
    EXPECT_EQ(w.InputLabel(GetParam().pair).text(), QStringLiteral("1"));
    const int dice = GetParam().pair == 0 ? 1 : 2;
    const int value = GetParam().pair == 1 ? 1 : 4;
    EXPECT_EQ(static_cast<int>(w.DiceCount), dice);
    EXPECT_EQ(w.DiceValue, value);
    // The chance the page works: every one of `dice` dice on the value.
    const Worked line = worked(QStringLiteral("P = ") + row(*w.Calcbox, 25));
    EXPECT_DOUBLE_EQ(line.result, std::pow(1.0 / 6, dice));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Calculate the probability of  %1,  %2's. or any other single number.")
                                      .arg(dice)
                                      .arg(value)));
}

INSTANTIATE_TEST_SUITE_P(Dice, NoDice,
                         ::testing::Values(NoDiceCase{"NoDice", 0, "0"}, NoDiceCase{"DiceValueZero", 1, "0"},
                                           NoDiceCase{"NoDiceTypedAsZeros", 0, "00"}),
                         [](const ::testing::TestParamInfo<NoDiceCase>& info) { return std::string(info.param.name); });

TEST_F(ProbabilityPages, SixDiceEndIn46656) {
    DataAnalysis& w = openSub(5);
    enter(w, QStringLiteral("6"), 0);
    const QString calc = row(*w.Calcbox, 25);
    EXPECT_TRUE(calc.endsWith(QStringLiteral("= 1/46656"))) << calc.toStdString();
    EXPECT_EQ(calc.count(QStringLiteral("1/6")), 6);
    const double outcomes = std::pow(6.0, 6);
    EXPECT_DOUBLE_EQ(worked(QStringLiteral("P = ") + calc).result, 1 / outcomes);
    // The fixed example: six terms, 1/46656 and its decimal.
    const QString example = row(*w.Picture1, 280 * 1.28);
    EXPECT_EQ(example.count(QStringLiteral("1/6")), 6);
    // Its decimal written out, to six figures: 1/46656 = 0.0000214334705...
    EXPECT_TRUE(example.contains(QStringLiteral("= 1/46656 = 0.0000214335"))) << example.toStdString();
    EXPECT_EQ(QStringLiteral("0.0000214335"), QString::number(1 / outcomes, 'f', 10));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Calculate the probability of  6,") + u' ' + u' ' +
                                      QString::number(w.DiceValue) + QStringLiteral("'s. or any other single number.")));
}

TEST_F(ProbabilityPages, DiceFacesShowTheirValues) {
    DataAnalysis& w = openSub(5);
    enter(w, QStringLiteral("6"), 0);
    script(w, {dieDraw(1), dieDraw(2), dieDraw(3), dieDraw(4), dieDraw(5), dieDraw(6)});
    w.Trigger(0).click();
    // Dots: radius 4 in colour 12, counted per die by their x (dice 75 apart).
    std::map<int, int> dots;
    for (const auto& d : w.Picture1->drawn())
        if (d.kind == platform::DrawItem::Kind::Circle && d.radius == 4 && d.colour == ColourFromCode(12))
            ++dots[static_cast<int>((d.p1.x() - 100 - 25) / 73.5)];
    const std::map<int, int> expected = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}};
    EXPECT_EQ(dots, expected);
    // The rounded corners: arcs of radius 11 that never start at 0.
    int arcs = 0;
    for (const auto& d : w.Picture1->drawn())
        if (d.kind == platform::DrawItem::Kind::Arc && d.radius == 11) {
            ++arcs;
            EXPECT_NE(d.startAngle, 0.0);
        }
    EXPECT_EQ(arcs, 24);
}

TEST_F(ProbabilityPages, SuccessesCountThrowsWithEveryDieOnTheValue) {
    DataAnalysis& w = openSub(5);
    enter(w, QStringLiteral("5"), 0);
    // Throw 1 (the entry): four 3s and a 2; throws 2 and 3: five 3s.
    script(w, {dieDraw(3), dieDraw(3), dieDraw(3), dieDraw(3), dieDraw(2)});
    enter(w, QStringLiteral("3"), 1);
    script(w, {dieDraw(3)});
    w.Trigger(0).click();
    w.Trigger(0).click();
    script(w, {dieDraw(3), dieDraw(3), dieDraw(1), dieDraw(3), dieDraw(3)});
    w.Trigger(0).click();
    EXPECT_EQ(w.ThrowCount, 4);
    EXPECT_EQ(w.SuccessCount, 2);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Throws =  4")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Success =  2")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("=  .5")));
    w.Trigger(0).click();  // 2 in 5
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("=  .4")));
    // Five dice round the ratio to four decimals: 2 in 6.
    w.Trigger(0).click();
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("=  .3333")));
}

TEST_F(ProbabilityPages, RatioBelowFiveDiceIsUnrounded) {
    DataAnalysis& w = openSub(5);
    enter(w, QStringLiteral("1"), 0);
    script(w, {dieDraw(2)});
    enter(w, QStringLiteral("6"), 1);
    w.Trigger(0).click();
    script(w, {dieDraw(6)});
    w.Trigger(0).click();  // 1 success in 3 throws
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("=  .3333333")));
    EXPECT_EQ(row(*w.Calcbox, 25), QStringLiteral("1/6 = 1/6"));
}

TEST_F(ProbabilityPages, ResetScoreThrowsNothingAndTheNextThrowIsOne) {
    DataAnalysis& w = openSub(5);
    enter(w, QStringLiteral("6"), 0);
    w.Trigger(0).click();
    w.Trigger(1).click();  // "Reset Score"
    EXPECT_EQ(w.ThrowCount, 0);
    EXPECT_EQ(w.SuccessCount, 0);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Throws =  0")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Success =  0")));
    // No throws: the fraction 0 / 0 stands without a share after it (it
    // used to read "= 0", a value 0 / 0 does not have).
    const QRegularExpression share(QStringLiteral(R"(^=\s+[-\d.]+$)"));
    const double shareRow = 180 * 1.28;
    for (const auto& d : w.Picture1->drawn()) {
        if (d.kind == platform::DrawItem::Kind::Text && std::abs(d.p1.y() - shareRow) < 20) {
            EXPECT_FALSE(share.match(d.text.trimmed()).hasMatch()) << d.text.toStdString();
        }
    }
    const auto dice = std::count_if(w.Picture1->drawn().begin(), w.Picture1->drawn().end(),
                                    [](const auto& d) { return d.kind == platform::DrawItem::Kind::Arc; });
    EXPECT_EQ(dice, 0);
    w.Trigger(0).click();
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Throws =  1")));
}

TEST_F(ProbabilityPages, ValueChangeClearsTheScore) {
    DataAnalysis& w = openSub(5);
    for (int i = 0; i < 3; ++i) w.Trigger(0).click();
    EXPECT_EQ(w.ThrowCount, 4);
    script(w, {dieDraw(2)});
    enter(w, QStringLiteral("2"), 1);
    EXPECT_EQ(w.ThrowCount, 1);
    EXPECT_EQ(w.SuccessCount, 1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Throws =  1")));
    enter(w, QStringLiteral("3"), 0);
    EXPECT_EQ(w.ThrowCount, 1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Success =  1")));
}

}  // namespace
