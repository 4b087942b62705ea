// The probability pages of the data analysis window: the probability tree of
// up to three coins, the addition law on a wheel of eight balls and the
// multiplication law on up to six dice.
#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/formula.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "shell/frameservices.h"
#include "topics/statistics/dataanalysis.h"
#include "topics/statistics/dataanalysis_steps.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

namespace tavimo {

namespace {

using namespace dataanalysis;

const QChar Half(0x00BD);
const QChar Divide(0x00F7);

// A fraction drawn beside the one before, `gap` units right of where it ended.
void fractionNext(int y, int size, const QString& name, OleColor colour, int showEquals, const QString& numerator,
                  const QString& denominator, int bold, double gap = 10) {
    const int x = nextX(gap);
    step([&] { DrawFraction(x, y, size, name, colour, showEquals, numerator, denominator, bold); });
}

// A count over 8 in lowest terms: the reduced fraction when it differs from
// count/8 in both parts (2/8 gives 1/4, 3/8 none; 0/8 none). A fraction that
// reduces to a whole number has none either: 8/8 is 1, which the decimal
// after it shows.
std::optional<std::pair<int, int>> reducedEighths(int count) {
    const int d = std::gcd(count, 8);
    if (d == 0 || count / d == count || 8 / d == 8 || 8 / d == 1) return std::nullopt;
    return std::make_pair(count / d, 8 / d);
}

QString trimmedStr(double v) { return str(v).trimmed(); }

// The ball a pointer angle points at.
std::int16_t ballAtAngle(int angle) {
    switch (angle) {
    case 0: return 2;
    case 45: return 8;
    case 90: return 3;
    case 135: return 6;
    case 180: return 1;
    case 225: return 5;
    case 270: return 4;
    case 315: return 7;
    default: return 0;
    }
}

}  // namespace

// ---- Sub-topic 3: probability tree ----------------------------------------------------

int DataAnalysis::TossCoin(int x, int y) {
    step([&] { DrawCircle(-3, x + 2, y, 20, 8); });
    step([&] { DrawCircle(-3, x, y, 20, 14); });
    // The reseed mixes the clock into the generator's state, so coins tossed
    // within one tick of the clock stay independent.
    ReseedFromClock();
    const int side = static_cast<int>(std::floor(2.0f * RandomNumber())) == 1 ? 1 : 0;
    step([&] {
        PrintTextCentred(x, y - 8, side == 1 ? QStringLiteral("H") : QStringLiteral("T"), side == 1 ? 1 : 4, 10, Bold);
    });
    return side;
}

void DataAnalysis::DrawCoinBranch(int x, int y, int halfHeight) {
    const int h = halfHeight;
    step([&] { DrawLine(0, x, y, 0, 70, -h, 1, QString()); });
    step([&] { DrawLine(0, x, y, 0, 70, h, 4, QString()); });
    step([&] { DrawCircle(-3, x + 75, y - h, 10, 14); });
    step([&] { DrawCircle(-3, x + 75, y + h, 10, 14); });
    step([&] { PrintTextCentred(x + 76, y - h - 7, QStringLiteral("H"), 1, 8, Bold); });
    step([&] { PrintTextCentred(x + 76, y + h - 6, QStringLiteral("T"), 4, 8, Bold); });
    // Each ½ stands under its branch. The lower branch falls to the right, so
    // a steep one would run into the sign's top right; the upper one rises
    // from the sign's top left. Either sign stands lower where it must, its
    // ink a pixel and a half clear of its line.
    int lowerY = platform::CInt(y + h - h / 3.0);
    int upperY = platform::CInt(y - h + h / 3.0);
    step([&] {
        const TextInkRows ink = PrintTextInkRows(0, QString(Half), 8, Plain);
        const double gap = 1.5 * CurrentSurface().unitsPerPixelY() / DrawYScale;
        const double right = 45 + PrintTextWidth(QString(Half), 8, Plain);
        lowerY = std::max(lowerY, static_cast<int>(std::ceil(y + h * right / 70 + gap - ink.top)));
        upperY = std::max(upperY, static_cast<int>(std::ceil(y - h * 45 / 70.0 + gap - ink.top)));
    });
    text(x + 45, lowerY, QString(Half), 8);
    text(x + 45, upperY, QString(Half), 8);
}

void DataAnalysis::DrawProbabilityTree() {
    const int n = TriggerStep;
    setPageCaption(QStringLiteral("Probability Tree."));
    step([&] { Trigger(0).setText(QStringLiteral("Toss Coins")); });
    step([&] {
        Trigger(1).setText(n == 1   ? QStringLiteral("Two Coins")
                           : n == 2 ? QStringLiteral("Three Coins")
                                    : QStringLiteral("One Coin"));
    });

    // The combinations: fixed lists, whatever the coins show.
    constexpr OleColor ListColour = 12;
    if (n == 1) {
        text(240, 30, QStringLiteral("Combinations = 2"), ListColour);
        text(260, 48, QStringLiteral("H"), ListColour);
        text(260, 128, QStringLiteral("T"), ListColour);
    } else if (n == 2) {
        text(330, 10, QStringLiteral("Combinations = 4"), ListColour);
        const std::pair<int, const char*> rows[] = {{28, "H H"}, {70, "H T"}, {108, "T H"}, {151, "T T"}};
        for (const auto& [y, t] : rows) text(340, y, QString::fromLatin1(t), ListColour);
    } else if (n == 3) {
        text(440, 1, QStringLiteral("Combinations = 8"), ListColour);
        const char* rows[] = {"H H H", "H H T", "H T H", "H T T", "T H H", "T H T", "T T H", "T T T"};
        for (int i = 0; i < 8; ++i) text(420, 18 + 20 * i, QString::fromLatin1(rows[i]), ListColour);
    }

    struct Level {
        int coinY;
        const char* label;
        int labelY;
        int branchX;
        int branchH;
        std::vector<int> branchYs;
        int pathX, pathY;
        const char* denominator;
    };
    const Level levels[] = {
        {40, "1st Coin.", 30, 148, 40, {95}, 180, 30, "2"},
        {95, "2nd Coin.", 85, 233, 20, {55, 135}, 263, 10, "4"},
        {150, "3rd Coin.", 140, 320, 10, {35, 75, 115, 155}, 350, 1, "8"},
    };
    for (int level = 0; level < 3 && level < n; ++level) {
        const Level& l = levels[level];
        TossCoin(100, l.coinY);
        // Far enough left to end clear of its coin at every Scale Up step.
        text(0, l.labelY, QString::fromLatin1(l.label), 2, 8, Bold);
        for (int y : l.branchYs) DrawCoinBranch(l.branchX, y, l.branchH);
        text(l.pathX, l.pathY, QStringLiteral("1"), 8);
        step([&] { DrawLine(0, l.pathX - 2, l.pathY + 13, 0, 10, 0, 8, QString()); });
        text(l.pathX, l.pathY + 15, QString::fromLatin1(l.denominator), 8);
    }

    text(-20, 240, QStringLiteral("The probability of tossing one, two or three"), 4, 8, Bold);
    text(-20, 255, QStringLiteral("heads in a row is 0.5, 0.25 and 0.125."), 4, 8, Bold);
    const QString one = QStringLiteral("1");
    step([&] { DrawFraction(-20, 275, 8, QStringLiteral("Exactly One Head, with three coins"), 4, -1, one, QStringLiteral("8"), Bold); });
    for (int i = 0; i < 2; ++i) fractionNext(275, 8, QStringLiteral("+"), 4, 0, one, QStringLiteral("8"), Bold);
    fractionNext(275, 8, QString(), 4, -1, QStringLiteral("3"), QStringLiteral("8"), Bold);
    const QString times = QStringLiteral(" ") + Times + u' ';
    // Far enough below the line above for the fractions of the two to
    // stay apart at every zoom step.
    step([&] { DrawFraction(-20, 297, 8, QStringLiteral("Three Heads"), 4, -1, one, QStringLiteral("2"), Bold); });
    for (int i = 0; i < 2; ++i) fractionNext(297, 8, times, 4, 0, one, QStringLiteral("2"), Bold);
    fractionNext(297, 8, QString(), 4, -1, one, QStringLiteral("8"), Bold);

    drawWorkedSheet(148, [&] {
        text(10, 25, QStringLiteral("Exactly One Head, with three coins = .125 + .125 + .125 = .375"), 9);
        // Exactly two heads of three coins: HHT, HTH and THH, 1/8 each.
        text(10, 50, QStringLiteral("Exactly Two Heads, with three coins = .125 + .125 + .125 = .375"), 9);
        text(10, 75, QStringLiteral("Three Heads, with three coins = .5 ") + Times + QStringLiteral(" .5 ") + Times +
                         QStringLiteral(" .5 = .125"),
             9);
    });
}

// ---- Sub-topic 4: addition law ---------------------------------------------------------

void DataAnalysis::DrawBall(int x, int y, platform::OleColor colour) {
    step([&] { DrawCircle(-2, x, y, 20, colour); });
    // Light reflected to the left of the ball, in white.
    const struct {
        int dx, radius, from, to;
    } arcs[] = {{20, 35, 30, 330}, {32, 45, 25, 335}, {44, 55, 20, 340}, {56, 70, 15, 345}};
    for (const auto& a : arcs)
        step([&] { DrawCircle(0, x - a.dx, y, a.radius, 15, radians(a.from), radians(a.to)); });
}

void DataAnalysis::NewWheel() {
    RedBallCount = 0;
    // A wheel without a red ball is made again. The bound only guards against
    // a generator that never gives a red ball.
    for (int wheel = 0; wheel < 1000 && RedBallCount == 0; ++wheel) {
        std::fill(RedBallFlags.begin() + 1, RedBallFlags.end(), std::int16_t(0));
        for (int ball = 1; ball <= 8; ++ball) {
            ReseedFromClock();
            const int c = static_cast<int>(std::floor(RandomNumber() * 3.0f)) + 1;
            BallColours[ball] = static_cast<std::int16_t>(c == 1 ? 1 : c == 2 ? 12 : 10);
            if (c == 2) {
                RedBallFlags[ball] = 1;
                ++RedBallCount;
            }
        }
    }
    SpinRows.fill(0);
    ShownPointerAngle = -1;
}

void DataAnalysis::DrawAdditionLaw() {
    setPageCaption(QStringLiteral("Probability Addition Law."));
    step([&] { Trigger(1).setText(QStringLiteral("New Balls")); });
    step([&] { Trigger(0).setText(QStringLiteral("Pointer")); });

    // The wheel is made by choosing the page or by "New Balls"; a drawing
    // shows the wheel made last.
    if (BallColours[1] == 0) NewWheel();
    static const int Centres[9][2] = {{0, 0},    {135, 125}, {365, 125}, {250, 35}, {250, 215},
                                      {165, 190}, {165, 60},  {335, 190}, {335, 60}};
    for (int ball = 1; ball <= 8; ++ball) DrawBall(Centres[ball][0], Centres[ball][1], BallColours[ball]);

    const QString count = str(static_cast<int>(RedBallCount)).trimmed();
    step([&] { DrawFraction(40, 15, 8, QStringLiteral("Probability."), 12, 0, count, QStringLiteral("8"), Bold); });
    if (const auto reduced = reducedEighths(RedBallCount))
        fractionNext(15, 8, QString(), 12, -1, str(reduced->first).trimmed(), str(reduced->second).trimmed(), Bold);
    text(nextX(5), 15, QStringLiteral(" = ") + str(RedBallCount / 8.0), 12, 8, Bold);

    text(-20, 250, QStringLiteral("Probability increases with the number of opportunities"), 5, 8, Bold);
    const QString one = QStringLiteral("1"), eight = QStringLiteral("8");
    const QString redBall = QStringLiteral("Probability of selecting a red ball");
    step([&] { DrawFraction(-20, 270, 8, redBall, 5, -1, one, eight, Bold); });
    for (int i = 0; i < 2; ++i) fractionNext(270, 8, QStringLiteral(" + "), 5, 0, one, eight, Bold);
    text(nextX(), 270, QStringLiteral("... N(red balls)"), 5, 8, Bold);
    text(320, 288, QStringLiteral("Note the score and average over a number of tries."), 0, 7);
    text(320, 300, QStringLiteral("Example uses random coloured ball selection."), 0, 7);

    // The spins made on this wheel, as they were drawn.
    if (ShownPointerAngle >= 0) {
        const std::int16_t pageOffset = DrawXOffset;
        DrawXOffset = 0;
        drawPointer(ShownPointerAngle);
        for (int spin = 1; spin <= 8; ++spin)
            if (SpinRows[spin] != 0) drawSpinRow(spin);
        drawScore();
        DrawXOffset = pageOffset;
    }

    drawWorkedSheet(148, [&] {
        step([&] { DrawFraction(10, 25, 8, redBall, 9, -1, one, eight, Plain); });
        for (int i = 1; i < RedBallCount; ++i) fractionNext(25, 8, QStringLiteral(" + "), 9, 0, one, eight, Plain);
        fractionNext(25, 8, QString(), 9, -1, count, eight, Plain);
        text(nextX(), 25, QStringLiteral(" = ") + trimmedStr(RedBallCount / 8.0), 9);
    });
}

void DataAnalysis::SpinPointer() {
    // The spin draws outside results: it sets up the surface and the drawing
    // values itself rather than take what the last drawing anywhere left.
    CurrentForm = this;
    CurrentPicture = Picture1;
    DrawXOffset = 0;
    DrawYScale = 1.28f;
    if (SpinCount >= 8) {
        step([] { ShowTriggerButtons(-1, -1, 0); });
        return;
    }
    ++SpinCount;
    PointerBall = ballAtAngle(PointerAngle);
    const bool hit = PointerBall >= 1 && PointerBall <= 8 && RedBallFlags[PointerBall] == 1;
    if (hit) ++HitCount;
    ShownPointerAngle = PointerAngle;
    SpinRows[SpinCount] = hit ? 1 : 2;
    drawPointer(ShownPointerAngle);
    drawSpinRow(SpinCount);
    ReseedFromClock();
    PointerAngle = static_cast<std::int16_t>(static_cast<int>(std::floor(RandomNumber() * 8.0f)) * 45);
    drawScore();
}

void DataAnalysis::drawPointer(int angle) {
    // The wipe reaches one unit past the pointer's tip, so that the smoothed
    // edge of the last arrowhead goes too.
    step([&] { DrawCircle(-2, 315, 125, 93, 15); });
    step([&] { DrawPolarLine(12, 315, 125, platform::CInt(92 - FontIncrement), angle, 6, -1); });
}

void DataAnalysis::drawSpinRow(int spin) {
    const bool hit = SpinRows[spin] == 1;
    text(20, 13 * spin + 15, hit ? QStringLiteral("Hit.") : QStringLiteral("Miss."), hit ? 4 : 1);
}

void DataAnalysis::drawScore() {
    step([&] { DrawLine(0, 370, 225, 0, 250, 25, 15, QStringLiteral("BF")); });
    const QString eight = QStringLiteral("8");
    step([&] {
        DrawFraction(380, 230, 8, QStringLiteral("Actual Score"), 9, -1, str(static_cast<int>(HitCount)).trimmed(),
                     eight, Bold);
    });
    if (const auto reduced = reducedEighths(HitCount))
        fractionNext(230, 8, QString(), 9, -1, str(reduced->first).trimmed(), str(reduced->second).trimmed(), Bold);
    text(nextX(), 230, QStringLiteral(" = ") + str(HitCount / 8.0), 9, 8, Bold);
}

// ---- Sub-topic 5: multiplication law ----------------------------------------------------

void DataAnalysis::DrawDiceFace(int& x, int y, int value) {
    const int x0 = x + 15, c = x0 + 4;
    x = x0 + 4;
    const int corners[4][2] = {{x0 - 20, y - 20}, {x0 + 30, y - 20}, {x0 - 20, y + 20}, {x0 + 30, y + 20}};
    for (const auto& p : corners) step([&] { DrawCircle(-2, p[0], p[1], 11, 11); });
    step([&] { DrawLine(0, x0 - 20, y - 29, 0, 50, 58, 11, QStringLiteral("BF")); });
    step([&] { DrawLine(0, x0 - 30, y - 20, 0, 10, 40, 11, QStringLiteral("BF")); });
    step([&] { DrawLine(0, x0 + 40, y - 20, 0, -10, 40, 11, QStringLiteral("BF")); });
    // The rounded outline; an arc that starts at 0 would be a whole circle, so
    // the right-hand arcs start and end at 1 degree.
    const int arcs[4][2] = {{90, 180}, {1, 90}, {180, 270}, {270, 1}};
    for (int i = 0; i < 4; ++i)
        step([&] { DrawCircle(0, corners[i][0], corners[i][1], 11, 0, radians(arcs[i][0]), radians(arcs[i][1])); });
    step([&] { DrawLine(0, x0 - 20, y - 29, 0, 50, 0, 0, QString()); });
    step([&] { DrawLine(0, x0 - 20, y + 29, 0, 50, 0, 0, QString()); });
    step([&] { DrawLine(0, x0 - 31, y - 20, 0, 0, 41, 0, QString()); });
    step([&] { DrawLine(0, x0 + 41, y - 20, 0, 0, 41, 0, QString()); });

    std::vector<std::pair<int, int>> dots;
    const std::pair<int, int> corner4[] = {{c - 18, y - 11}, {c + 18, y - 11}, {c - 18, y + 11}, {c + 18, y + 11}};
    switch (value) {
    case 1: dots = {{c, y}}; break;
    case 2: dots = {{c - 18, y}, {c + 18, y}}; break;
    case 3: dots = {{c - 18, y - 11}, {c, y}, {c + 18, y + 11}}; break;
    case 4: dots.assign(std::begin(corner4), std::end(corner4)); break;
    case 5:
        dots.assign(std::begin(corner4), std::end(corner4));
        dots.emplace_back(c, y);
        break;
    case 6:
        dots.assign(std::begin(corner4), std::end(corner4));
        dots.emplace_back(c - 18, y);
        dots.emplace_back(c + 18, y);
        break;
    default: break;
    }
    for (const auto& [dx, dy] : dots) step([&] { DrawCircle(-2, dx, dy, 4, 12); });
    step([] {
        CurrentPicture->setForeColor(0);
        CurrentPicture->setFillStyle(1);
    });
}

void DataAnalysis::ThrowDice() {
    const int n = std::clamp(static_cast<int>(platform::CInt(DiceCount)), 0, 6);
    step([&] { ThrowCount = platform::addInt(ThrowCount, 1); });
    ReseedFromClock();
    bool allMatch = n >= 1;
    for (int k = 1; k <= n; ++k) {
        const int value = static_cast<int>(std::floor(RandomNumber() * 6.0f)) + 1;
        DiceThrown[static_cast<size_t>(k)] = static_cast<std::int16_t>(value);
        if (value != DiceValue) allMatch = false;
    }
    DiceShown = static_cast<std::int16_t>(n);
    if (allMatch) step([&] { SuccessCount = platform::addInt(SuccessCount, 1); });
}

void DataAnalysis::DrawMultiplicationLaw() {
    // The count is typed as a whole number; the throw and the working use the same n.
    const int n = platform::CInt(DiceCount);
    setPageCaption(QStringLiteral("Probability Multiplication Law."));
    step([&] { Trigger(0).setText(QStringLiteral("Throw Dice")); });
    step([&] { Trigger(1).setText(QStringLiteral("Reset Score")); });
    text(50, 140,
         QStringLiteral("Calculate the probability of ") + str(static_cast<double>(DiceCount)) + QStringLiteral(", ") +
             str(static_cast<int>(DiceValue)) + QStringLiteral("'s. or any other single number."),
         4, 8, Bold);
    step([&] { DrawLine(0, -10, 50, 0, 480, 80, 10, QStringLiteral("BFS")); });
    step([&] { DrawLine(0, -10, 50, 0, 480, 80, 2, QStringLiteral("B")); });

    static const int Places[7] = {0, 25, 100, 175, 250, 323, 396};
    for (int k = 1; k <= DiceShown; ++k) {
        int x = DiceShown == 1 ? 50 : Places[std::min(k, 6)];
        DrawDiceFace(x, 90, DiceThrown[static_cast<size_t>(k)]);
    }

    text(100, 20, QStringLiteral("Throws = ") + str(static_cast<int>(ThrowCount)), 1, 10, Bold);
    text(250, 20, QStringLiteral("Success = ") + str(static_cast<int>(SuccessCount)), 1, 10, Bold);
    step([&] {
        DrawFraction(300, 180, 10, QStringLiteral("Actual"), 2, -1,
                     QStringLiteral("Success ") + str(static_cast<int>(SuccessCount)),
                     QStringLiteral("Throws ") + str(static_cast<int>(ThrowCount)), Bold);
    });
    // The share worked in double and shown to seven places (four with many
    // dice): a single's last digit is not the fraction's. Before the first
    // throw there is no share to show: 0 / 0 has no value.
    if (ThrowCount != 0) {
        const double ratio = platform::roundShown(static_cast<double>(SuccessCount) / ThrowCount, n >= 5 ? 4 : 7);
        text(nextX(), 180, QStringLiteral(" = ") + platform::Str(ratio), 2, 10, Bold);
    }

    text(-60, 245, QStringLiteral("Probability of any number on a single dice throw is 1 ") + Divide + QStringLiteral(" 6"),
         3, 8, Bold);
    text(-60, 260, QStringLiteral("Of the same selected number on all six dice = "), 3, 8, Bold);
    const QString one = QStringLiteral("1"), six = QStringLiteral("6");
    step([&] { DrawFraction(-60, 280, 8, QString(), 3, 0, one, six, Bold); });
    for (int i = 0; i < 5; ++i) fractionNext(280, 8, QStringLiteral(" ") + Times + u' ', 3, 0, one, six, Bold);
    fractionNext(280, 8, QString(), 3, -1, one, QStringLiteral("46656"), Bold);
    // 1 / 46656 = 0.00002143347..., written out to six figures as a
    // student copies it.
    text(nextX(), 280, QStringLiteral(" = 0.0000214335"), 3, 8, Bold);
    text(130, 303, QStringLiteral("Probability range.  0 can never occur to 1 certainty."), 12);

    drawWorkedSheet(148, [&] {
        int x = -20;
        double d = 1;
        for (LoopCounter = 1; LoopCounter <= n; ++LoopCounter) {
            x += 30;
            step([&] { DrawFraction(x, 25, 8, QString(), 9, 0, one, six, Plain); });
            if (LoopCounter < n) text(x + 20, 25, QStringLiteral(" ") + Times + u' ', 9);
            d *= 6;
        }
        fractionNext(25, 8, QString(), 9, -1, one, platform::Str(d), Plain, 7);
    });
}

}  // namespace tavimo
