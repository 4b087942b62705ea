// The graphing window's frame and its line, quadratic and simultaneous-
// equation pages (sub-topics 0 to 6), driven from the "More Topics" menu,
// the value buttons and the keypad.
#include "tests/topics/maths/graphingfixture.h"

#include "tests/common/exactnumber.h"

#include "library/chartfill.h"
#include "library/draw.h"
#include "platform/services.h"
#include "shell/theory.h"
#include "shell/toolbarcommand.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace tavimo;
using mathstest::GraphingTest;

namespace graphing_test {

const QChar Squared(0x00B2);

struct SubTopicCase {
    int sub;
    QString title;
    std::vector<QString> buttons;  // captions of the value buttons shown
    std::vector<QString> labels;   // their default values
    bool chart;
    std::vector<QString> kinds;    // the value kinds the keypad is opened with
};

const QString XRangeCaption = QChar(0x00B1) + QStringLiteral("   x range");

std::vector<SubTopicCase> subTopicCases() {
    return {
        {0, "Horizontal Graph: y = n.", {"Value n"}, {"(-85)"}, false, {"Decimal No."}},
        {1, "Vertical Graph: x = n.", {"Value n"}, {"35"}, false, {"Decimal No."}},
        {2, "Diagonals Graph: y = x  and  y = Nx", {"Value N", XRangeCaption}, {"(-4.50)", "100"}, true, {"Decimal No.", "Positive Integer No."}},
        {3, "Straight Line Graph: y = mx + c", {"Value m", "Value c", XRangeCaption}, {"0.45", "(-4)", "100"}, true, {"Decimal No.", "Decimal No.", "Positive Integer No."}},
        {4, QStringLiteral("Quadratic Equation Graph: y = ax") + Squared, {"Value a", XRangeCaption}, {"5.60", "100"}, true, {"Decimal No.", "Positive Integer No."}},
        {5, QStringLiteral("Quadratic Equation Graph: y = ax") + Squared + QStringLiteral(" + bx + c"),
         {"Value a", "Value b", "Value c", XRangeCaption}, {"3.20", "6", "(-4)", "100"}, true, {"Decimal No.", "Decimal No.", "Decimal No.", "Positive Integer No."}},
        {6, "Simultaneous Linear Equations: y = -x, y = mx + c", {"Value m", "Value c", XRangeCaption},
         {"0.45", "(-4)", "100"}, true, {"Decimal No.", "Decimal No.", "Positive Integer No."}},
        {7, "Gradient of a Point on a Curve.", {"Horizontal x", "Vertical y"}, {"6.50", "(-3)"}, false, {"Decimal No.", "Decimal No."}},
        {8, "Gradient of a Curve.", {"Horizontal x1", "Vertical y1", "Horizontal x2", "Vertical y2"},
         {"5", "(-5)", "7.70", "(-1)"}, false, {"Decimal No.", "Decimal No.", "Decimal No.", "Decimal No."}},
        {9, "Distance / Time Graph.", {"Start time", "End time", "Start miles", "End miles"},
         {"1300", "1400", "125", "163"}, false, {"Positive Decimal No.", "Positive Decimal No.", "Positive Decimal No.", "Positive Decimal No."}},
    };
}

class GraphingSubTopics : public GraphingTest, public ::testing::WithParamInterface<SubTopicCase> {};

TEST_P(GraphingSubTopics, TheMenuOpensTheSubTopicWithItsButtonsAndToolbar) {
    const SubTopicCase& c = GetParam();
    Graphing& w = openSub(c.sub);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(SubTopic[73], c.sub);
    EXPECT_EQ(w.Caption(), QStringLiteral("GRAPHING:   ") + c.title);
    // Print, Copy, Topic notes and Show calculations everywhere; the chart
    // pages print and copy their chart.
    EXPECT_EQ(ToolbarMask[73], 15);
    const int shown = static_cast<int>(c.buttons.size());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.SelectButton(i).isVisibleTo(&w), i < shown);
        if (i >= shown) continue;
        EXPECT_EQ(w.SelectButton(i).text(), c.buttons[i]);
        EXPECT_EQ(w.InputLabel(i).text(), c.labels[i]);
        w.SelectButton(i).click();
        ASSERT_NE(pad(), nullptr);
        EXPECT_EQ(pad()->Heading->text(), c.kinds[i]);
        pad()->Cancel->click();
    }
    EXPECT_EQ(w.MSChart1->isVisibleTo(&w), c.chart);
    const bool rotate = c.sub == 7;
    EXPECT_EQ(w.UpDown1[0]->isVisibleTo(&w), rotate);
    EXPECT_EQ(w.UpDown1[1]->isVisibleTo(&w), rotate);
    EXPECT_EQ(w.Label1->isVisibleTo(&w), rotate);
    EXPECT_EQ(w.Label2->isVisibleTo(&w), rotate);
    w.TheoryButton();
    for (const QString* t : {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4}) EXPECT_FALSE(t->isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Graphing, GraphingSubTopics, ::testing::ValuesIn(subTopicCases()),
                         [](const ::testing::TestParamInfo<SubTopicCase>& info) {
                             return "SubTopic" + std::to_string(info.param.sub);
                         });

TEST_F(GraphingTest, TheMoreTopicsMenuListsTheTenSubTopicsInOrder) {
    QMenu* sub = menu();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->title().remove(u'&'), QStringLiteral("Graphing"));
    const auto cases = subTopicCases();
    ASSERT_EQ(sub->actions().size(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(sub->actions().at(i)->text().remove(u'&'), cases[i].title);
    // "More Topics" stands after "Contents", Graphing first in it.
    QMenu* more = m_main->MoreTopicsMenu;
    EXPECT_EQ(more->actions().first()->menu(), sub);
}

TEST_F(GraphingTest, NotesNameTheGraphEditorAndTheGradientSentence) {
    openSub(1).TheoryButton();
    EXPECT_EQ(TheoryText4, QStringLiteral("Open the Graph Editor to explore this topic further."));
    openSub(9).TheoryButton();
    EXPECT_EQ(TheoryText4, QStringLiteral("Calculations are the same as for finding the gradient of the line or slope."));
}

// ---- Value entry and its bounds --------------------------------------------------------

struct EntryCase {
    const char* name;
    int sub;
    int index;
    const char* typed;
    float stored;
    bool message;
    const char* label;
};

class GraphingEntries : public GraphingTest, public ::testing::WithParamInterface<EntryCase> {
protected:
    static double stored(const Graphing& w, int sub, int index) {
        if (sub == 2 || sub == 4) return index == 0 ? w.MainValue : w.XRange;
        if (sub == 3 || sub == 6) return index == 0 ? w.ValueM : index == 1 ? w.ValueC : w.XRange;
        if (sub == 5) return index == 0 ? w.MainValue : index == 1 ? w.ValueB : index == 2 ? w.ValueC : w.XRange;
        if (sub >= 7) {
            const double values[] = {w.PointX1, w.PointY1, w.PointX2, w.PointY2};
            const double journey[] = {w.PointX1, w.PointX2, w.PointY1, w.PointY2};
            return sub == 9 ? journey[index] : values[index];
        }
        return w.MainValue;
    }
};

TEST_P(GraphingEntries, TheKeypadValueIsStoredWithinItsBound) {
    const EntryCase& c = GetParam();
    Graphing& w = openSub(c.sub);
    platform::clearMsgBoxLog();
    enter(w, QString::fromLatin1(c.typed), c.index);
    EXPECT_FLOAT_EQ(static_cast<float>(stored(w, c.sub, c.index)), c.stored);
    EXPECT_EQ(platform::msgBoxLog().size(), c.message ? 1u : 0u);
    EXPECT_EQ(w.InputLabel(c.index).text(), QString::fromLatin1(c.label));
}

const EntryCase Entries[] = {
    {"HorizontalNAbove120", 0, 0, "150", 120, true, "120"},
    {"HorizontalNInside", 0, 0, "-100", -100, false, "(-100)"},
    {"VerticalNBelowMinus400", 1, 0, "-500", -400, true, "(-400)"},
    {"XRangeAbove100", 2, 1, "150", 100, true, "100"},
    {"XRangeInside", 3, 2, "30", 30, false, "30"},
    {"SlopeInside", 3, 0, "-1234.5", -1234.5f, false, "(-1234.5)"},
    {"SlopeHeldAtFiveDigits", 3, 0, "-123456", -99999, true, "(-99999)"},
    {"InterceptHeldAtFiveDigits", 6, 1, "999999999999999", 99999, true, "99999"},
    {"LineNHeldAtFiveDigits", 2, 0, "100000", 99999, true, "99999"},
    {"QuadraticBInside", 5, 1, "900", 900, false, "900"},
    {"QuadraticAHeldAtFiveDigits", 5, 0, "-99999.5", -99999, true, "(-99999)"},
    {"GradientPointHeldAt12", 7, 1, "-15", -12, true, "(-12)"},
    {"SecondPointHeldAt12", 8, 2, "13", 12, true, "12"},
    {"EndTimeBefore900IsBeforeTheStart", 9, 1, "800", 1400, true, "1400"},
    {"StartTimeBefore900", 9, 0, "800", 900, true, "900"},
    {"EndTimeAfter1700", 9, 1, "1800", 1700, true, "1700"},
    {"MilesAbove240", 9, 3, "300", 240, true, "240"},
};

INSTANTIATE_TEST_SUITE_P(Graphing, GraphingEntries, ::testing::ValuesIn(Entries),
                         [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST_F(GraphingTest, RedrawsKeepTheValuesAndChoosingTheSubTopicAgainRestoresThem) {
    Graphing& w = openSub(3);
    enter(w, QStringLiteral("2"), 0);
    enter(w, QStringLiteral("30"), 2);
    w.resize(w.width() + 40, w.height() + 30);
    RunToolbarCommand(ToolPrint);
    RunToolbarCommand(ToolScaleUp);
    EXPECT_FLOAT_EQ(w.ValueM, 2);
    EXPECT_EQ(w.XRange, 30);
    EXPECT_EQ(w.MSChart1->RowCount(), 61);
    openSub(3);
    EXPECT_FLOAT_EQ(w.ValueM, 0.45f);
    EXPECT_EQ(w.XRange, 100);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("0.45"));
}

// ---- Sub-topics 0 and 1 ------------------------------------------------------------------

TEST_F(GraphingTest, HorizontalLineLiesAtItsHeightOnTheScaledGrid) {
    Graphing& w = openSub(0);
    // n = -85: 164 + 1.2 x 85 = 266, 480 long from the y axis (x 50 + 60).
    auto lines = linesIn(*w.Picture1, 12);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0]->p1.y(), 266, 0.01);
    EXPECT_NEAR(lines[0]->p2.y(), 266, 0.01);
    EXPECT_NEAR(lines[0]->p1.x(), 110, 0.01);
    EXPECT_NEAR(lines[0]->p2.x(), 590, 0.01);
    EXPECT_EQ(textAt(*w.Picture1, 70, 340), QStringLiteral("y = (-85)"));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("n = (-85)")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("y = (-85)")));
    // n = 120 is the top grid line.
    enter(w, QStringLiteral("120"), 0);
    lines = linesIn(*w.Picture1, 12);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0]->p1.y(), 20, 0.01);
}

TEST_F(GraphingTest, GradientGridCrossesItsAxesInTheMiddle) {
    Graphing& w = openSub(8);
    EXPECT_EQ(textAt(*w.Picture1, 292, 3), QStringLiteral("+y"));
    EXPECT_EQ(textAt(*w.Picture1, 292, 310), QStringLiteral("-y"));
    EXPECT_EQ(textAt(*w.Picture1, 128, 156), QStringLiteral("-x"));
    EXPECT_EQ(textAt(*w.Picture1, 447, 156), QStringLiteral("+x"));
    int upright = 0, across = 0;
    for (const platform::DrawItem* d : linesIn(*w.Picture1, 7)) {
        if (d->p1.x() == d->p2.x()) {
            ++upright;
            EXPECT_DOUBLE_EQ(d->p1.y(), 18);
            EXPECT_DOUBLE_EQ(d->p2.y(), 306);
        } else {
            ++across;
            EXPECT_DOUBLE_EQ(d->p1.x(), 150);
            EXPECT_DOUBLE_EQ(d->p2.x(), 438);
        }
    }
    EXPECT_EQ(upright, 25);
    EXPECT_EQ(across, 25);
    // The axes, dark grey, cross at (295, 164).
    auto axes = linesIn(*w.Picture1, 8);
    EXPECT_TRUE(std::any_of(axes.begin(), axes.end(), [](auto* d) { return d->p1 == QPointF(295, 15) && d->p2 == QPointF(295, 313); }));
    EXPECT_TRUE(std::any_of(axes.begin(), axes.end(), [](auto* d) { return d->p1 == QPointF(148, 164) && d->p2 == QPointF(443, 164); }));
}

TEST_F(GraphingTest, ScaledGridNumbersAndDarkLines) {
    Graphing& w = openSub(0);
    EXPECT_EQ(textsAtY(*w.Picture1, 10).front(), QStringLiteral("120"));
    EXPECT_EQ(textsAtY(*w.Picture1, 298).front(), QStringLiteral("-120"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("800")));
    // The title downwards, one letter every 10 units from y 110.
    EXPECT_EQ(textAt(*w.Picture1, 70, 110), QStringLiteral("V"));
    EXPECT_EQ(textAt(*w.Picture1, 70, 210), QStringLiteral("y"));
    // Vertical grid lines: the first grey one right of the axis, dark from the sixth.
    std::vector<double> dark;
    for (const platform::DrawItem* d : linesIn(*w.Picture1, 8)) dark.push_back(d->p1.x() - 60);
    ASSERT_EQ(dark.size(), 8u);
    EXPECT_DOUBLE_EQ(dark.front(), 111);
    EXPECT_DOUBLE_EQ(dark.back(), 531);
    int grey = 0;
    for (const platform::DrawItem* d : linesIn(*w.Picture1, 7)) grey += d->p1.x() == d->p2.x();
    EXPECT_EQ(grey, 33);
}

TEST_F(GraphingTest, VerticalLineStandsAtItsPlace) {
    Graphing& w = openSub(1);
    auto lines = linesIn(*w.Picture1, 12);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0]->p1.x(), 312 + 60, 0.01);
    EXPECT_NEAR(lines[0]->p1.y(), 308, 0.01);
    EXPECT_NEAR(lines[0]->p2.y(), 18, 0.01);
    EXPECT_EQ(textAt(*w.Picture1, 70, 340), QStringLiteral("x = 35"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("-400")));
}

// The sentence under each line graph names the value that n moves and the
// way it moves, read off the red line itself as the student changes n.
TEST_F(GraphingTest, TheShiftSentenceNamesTheValueThatNMoves) {
    for (int sub : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "sub-topic " << sub);
        Graphing& w = openSub(sub);
        // Where the red line starts, for n = 0 and n = 50.
        const auto lineStart = [&](const char* n) {
            enter(w, QString::fromLatin1(n), 0);
            const auto lines = linesIn(*w.Picture1, 12);
            EXPECT_EQ(lines.size(), 1u);
            return lines.empty() ? QPointF() : lines.front()->p1;
        };
        const QPointF before = lineStart("0"), after = lineStart("50");
        const bool movesUp = after.y() != before.y();
        const bool movesAcross = after.x() != before.x();
        ASSERT_NE(movesUp, movesAcross) << "n moves the line one way";
        // Up or down the grid is a change of y; right or left a change of x.
        const QString expected = movesUp ? QStringLiteral("All values of y will be shifted up or down by the amount n.")
                                         : QStringLiteral("All values of x will be shifted right or left by the amount n.");
        QString sentence;
        for (const QString& t : testing_support::textsOf(*w.Picture1))
            if (t.startsWith(QStringLiteral("All values of"))) sentence = t;
        EXPECT_EQ(sentence, expected);
    }
}

// ---- The chart pages -----------------------------------------------------------------------

TEST_F(GraphingTest, EveryRowOfTheTableIsPlottedSymmetrically) {
    Graphing& w = openSub(2);
    platform::ChartControl& chart = *w.MSChart1;
    ASSERT_EQ(chart.RowCount(), 201);
    EXPECT_EQ(chart.label(1).trimmed(), QStringLiteral("-100"));
    EXPECT_EQ(chart.label(201).trimmed(), QStringLiteral("100"));
    EXPECT_EQ(chart.value(1, 1), -100);
    EXPECT_EQ(chart.value(201, 1), 100);
    EXPECT_EQ(chart.value(201, 2), -450);
    EXPECT_EQ(chart.value(101, 2), 0);
    EXPECT_EQ(chart.AxisTitle(platform::ChartControl::AxisX), QStringLiteral("Equation 3.    y = x  and  y = Nx"));
    // A range of 5 gives 11 rows, x from -5 to 5.
    enter(w, QStringLiteral("5"), 1);
    ASSERT_EQ(chart.RowCount(), 11);
    EXPECT_EQ(chart.value(1, 1), -5);
    EXPECT_EQ(chart.value(11, 1), 5);
    // A range of 0 still plots its one row.
    enter(w, QStringLiteral("0"), 1);
    EXPECT_EQ(chart.RowCount(), 1);
}

TEST_F(GraphingTest, StraightLineTitleFollowsTheSignOfM) {
    Graphing& w = openSub(3);
    EXPECT_EQ(w.MSChart1->AxisTitle(platform::ChartControl::AxisX), QStringLiteral("Equation 4.   y = mx + c"));
    EXPECT_FLOAT_EQ(*w.MSChart1->value(201, 1), 100 * 0.45f - 4);
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("y = (0.45 ") + QChar(0x00D7) + QStringLiteral(" x) + (-4)")));
    enter(w, QStringLiteral("-2"), 0);
    EXPECT_EQ(w.MSChart1->AxisTitle(platform::ChartControl::AxisX), QStringLiteral("Equation 4.   y = -mx + c"));
    EXPECT_FLOAT_EQ(*w.MSChart1->value(1, 1), 200 - 4);
}

TEST_F(GraphingTest, ChartFillsLeaveTheClipboardAloneAndCopyTakesTheChart) {
    QApplication::clipboard()->setText(QStringLiteral("the student's text"));
    Graphing& w = openSub(4);
    w.results();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the student's text"));
    EXPECT_FALSE(ChartPicture(w.MSChart1).isNull());
    RunToolbarCommand(ToolCopy);
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    // The chart's picture, not the (wider) topic picture.
    EXPECT_LT(QApplication::clipboard()->image().width(), w.Picture1->width());
}

// Table of values: thirteen columns. x is shown as it is; x², ax² and bx are
// worked here in exact fractions from x and from a and b as typed, each
// rounded to a whole number, halves away from zero; the total of the full
// quadratic from its two terms as shown and c, so each column adds up.
struct TableCase {
    const char* name;
    int sub;
    const char* a = nullptr;  // typed on the keypad; nullptr keeps the default
    const char* b = nullptr;
    const char* c = nullptr;
    const char* range = nullptr;
};

using exactnumber::Fraction;

// A typed figure, exactly: "-2.345" is -2345/1000.
Fraction typed(const char* text) {
    const std::string t(text);
    const bool negative = !t.empty() && t[0] == '-';
    const Fraction v = Fraction::decimal(negative ? t.substr(1) : t);
    return negative ? -v : v;
}

// A figure as the table writes it: a whole number, or two places where it
// has a tenth; a negative one in brackets.
QString written(const Fraction& v) {
    const bool whole = v.rounded(0) == v;
    const std::string digits = v.abs().roundedText(whole ? 0 : 2);
    const QString text = QString::fromStdString(digits);
    return v.negative() ? QStringLiteral("(-") + text + u')' : text;
}

// A shown figure read back: "(-13)" is -13.
Fraction readBack(QString text) {
    const bool negative = text.startsWith(QStringLiteral("(-"));
    text.remove(QStringLiteral("(-")).remove(u')');
    const Fraction v = Fraction::decimal(text.toStdString());
    return negative ? -v : v;
}

class GraphingTables : public GraphingTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(GraphingTables, EveryColumnIsWorkedFromXAndAddsUp) {
    const TableCase& t = GetParam();
    Graphing& w = openSub(t.sub);
    const bool full = t.sub == 5;
    if (t.a) enter(w, QString::fromLatin1(t.a), 0);
    if (t.b) enter(w, QString::fromLatin1(t.b), 1);
    if (t.c) enter(w, QString::fromLatin1(t.c), 2);
    if (t.range) enter(w, QString::fromLatin1(t.range), full ? 3 : 1);
    const Fraction a = typed(t.a ? t.a : full ? "3.2" : "5.6");
    const Fraction b = typed(t.b ? t.b : "6");
    const Fraction c = typed(t.c ? t.c : "-4");
    const int range = t.range ? std::atoi(t.range) : 100;
    for (int k = 0; k <= 12; ++k) {
        SCOPED_TRACE(testing::Message() << "column " << k);
        const Fraction x = range > 20 ? Fraction::of((k + 1) * range, 10) : Fraction::whole(k + 1);
        std::vector<QString> expected = {written(x)};
        if (full) {
            const Fraction ax2 = (a * x * x).rounded(0), bx = (b * x).rounded(0);
            expected.push_back(written(ax2));
            expected.push_back(written(bx));
            expected.push_back(written((ax2 + bx + c).rounded(0)));
        } else {
            expected.push_back(written((x * x).rounded(0)));
            expected.push_back(written((a * x * x).rounded(0)));
        }
        std::vector<QString> shown;
        const int left = 30 + 40 * k, top = 12 * k;
        for (std::size_t r = 0; r < expected.size(); ++r)
            shown.push_back(textAt(*w.Calcbox, left, top + 35 + 40 * static_cast<int>(r)));
        EXPECT_EQ(shown, expected);
        if (full && !shown[1].isEmpty() && !shown[2].isEmpty() && !shown[3].isEmpty()) {
            // The total as a student adds up the column: its two terms as
            // shown and c, within half a unit.
            const Fraction sum = readBack(shown[1]) + readBack(shown[2]) + c;
            const Fraction off = (sum - readBack(shown[3])).abs();
            EXPECT_TRUE(off <= Fraction::of(1, 2))
                << shown[1].toStdString() << " + " << shown[2].toStdString() << " + c = " << sum.toDecimal(3)
                << ", shown " << shown[3].toStdString();
        }
    }
}

const TableCase Tables[] = {
    {"Defaults", 4},
    {"DefaultsOfTheFullQuadratic", 5},
    {"NegativeHalvesAwayFromZero", 5, "-0.5", "3", "2.25", "10"},
    {"HalvesOfAPositiveA", 4, "0.5", nullptr, nullptr, "10"},
    {"NegativeHalfOfA", 4, "-4.5", nullptr, nullptr, "10"},
    {"HalvesInEveryTerm", 5, "0.5", "0.5", "0.5", "10"},
    {"HalvesAndANegativeHalfC", 5, "0.125", "0.5", "-0.5", "20"},
    {"ThreePlaces", 5, "1.006", "-2.345", "0.125", "15"},
    {"NegativeThreePlacesAndTenthsOfX", 5, "-2.345", "-1.006", "-0.5", "25"},
    {"RangeOf21StepsBy2Point1", 4, nullptr, nullptr, nullptr, "21"},
    {"Zeros", 5, "0", "0", "0", "10"},
    {"ZeroAWithARange", 4, "0", nullptr, nullptr, "33"},
    {"LargestA", 4, "99999"},
    {"LargestTerms", 5, "-99999", "99999", "99999"},
    // A c just short of a half beside terms of ten figures: their sum in
    // binary is the half itself, and rounded from it the total is one more.
    {"LargeTermsAndACJustUnderAHalf", 5, "99999", "0", "0.49999999"},
    {"NegativeLargeTermsAndACJustOverMinusAHalf", 5, "-99999", "-0.5", "-0.49999999"},
    {"LargeTermsLessJustOverAHalf", 5, "99999", "0.5", "-0.50000001", "90"},
    // Terms a ten-thousand-millionth from a half: ax² at x = 1 is 2.4999999999,
    // which is 2 (and the total 2 + 6 - 4 is 4), where rounded at six places
    // it would be 3.
    {"ATermJustUnderAHalf", 5, "2.4999999999", nullptr, nullptr, "10"},
    {"ATermJustUnderAHalfSquares", 4, "2.4999999999", nullptr, nullptr, "10"},
    {"ANegativeTermJustOverMinusAHalf", 5, "-2.5000000001", "-0.5", "0.4999999", "10"},
    {"ATermAMillionthOverAHalf", 5, "0.1250000001", "0", "0", "20"},
};

INSTANTIATE_TEST_SUITE_P(Graphing, GraphingTables, ::testing::ValuesIn(Tables),
                         [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST_F(GraphingTest, TableNotesStandUnderTheColumns) {
    Graphing& w = openSub(5);
    EXPECT_EQ(textAt(*w.Calcbox, 10, 275), QStringLiteral("Note results have been rounded to avoid overwriting."));
    EXPECT_EQ(textAt(*w.Calcbox, 10, 295), QStringLiteral("Only +x values are calculated."));
    EXPECT_EQ(textAt(*w.Calcbox, 10, 140), QStringLiteral("ax") + Squared + QStringLiteral(" + bx + c"));
    EXPECT_EQ(w.MSChart1->AxisTitle(platform::ChartControl::AxisX),
              QStringLiteral("Equation 6.    y = ax") + Squared + QStringLiteral(" + bx + c"));
    EXPECT_DOUBLE_EQ(*w.MSChart1->value(201, 1), 3.2 * 10000 + 600 - 4);
}

TEST_F(GraphingTest, SimultaneousLinesMeetWhereBothEquationsHold) {
    Graphing& w = openSub(6);
    const std::vector<QString> row = textsAtY(*w.Calcbox, 125);
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(row.back(), QStringLiteral("= 2.76"));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("= (2.76,-2.76)")));
    EXPECT_EQ(w.MSChart1->value(1, 2), 100);  // y = -x at x = -100
    EXPECT_EQ(w.MSChart1->AxisTitle(platform::ChartControl::AxisX), QStringLiteral("Equation 7.    y = -x   :   y = mx + c"));
}

// y = -x and y = mx + c meet where -x = mx + c; with m = -1 the slopes are
// equal: no point when c is not 0, every point when it is.
struct SimultaneousCase {
    const char* name;
    const char* m;
    const char* c;
    const char* slopeShown = nullptr;  // m in the worked fraction, where it is not m to two decimals
};

// A typed decimal as a whole number of units of its last place: "-0.999" is
// -999 thousandths.
struct Decimal {
    long long units = 0;
    long long unit = 1;  // 10 to the power of the places
};
Decimal decimal(const char* typed) {
    Decimal d;
    bool negative = false, afterPoint = false;
    for (const char* p = typed; *p; ++p) {
        if (*p == '-') negative = true;
        else if (*p == '.') afterPoint = true;
        else {
            d.units = 10 * d.units + (*p - '0');
            if (afterPoint) d.unit *= 10;
        }
    }
    if (negative) d.units = -d.units;
    return d;
}

// x = -c / (m + 1), worked in whole numbers: with m = M / u and c = C / v,
// x = -C u / ((M + u) v). Every digit where it ends within ten places (a
// whole number has no point), else to two decimals, halves away from 0,
// both kept.
QString meetingX(const Decimal& m, const Decimal& c) {
    __int128 numerator = -static_cast<__int128>(c.units) * m.unit;
    __int128 denominator = static_cast<__int128>(m.units + m.unit) * c.unit;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const bool negative = numerator < 0;
    const __int128 magnitude = negative ? -numerator : numerator;
    int places = 0;
    __int128 scale = 1;
    while (places <= 10 && (magnitude * scale) % denominator != 0) {
        scale *= 10;
        ++places;
    }
    if (places > 10) {
        places = 2;
        scale = 100;
    }
    const auto units = static_cast<long long>((2 * magnitude * scale + denominator) / (2 * denominator));
    long long unit = 1;
    for (int i = 0; i < places; ++i) unit *= 10;
    QString text = QString::number(units / unit);
    if (places > 0) text += u'.' + QStringLiteral("%1").arg(units % unit, places, 10, QChar(u'0'));
    return (negative && units != 0 ? QStringLiteral("-") : QString()) + text;
}
QString negated(const QString& x) {
    if (x == QStringLiteral("0") || x == QStringLiteral("0.00")) return x;
    return x.startsWith(u'-') ? x.mid(1) : u'-' + x;
}

class SimultaneousLines : public GraphingTest, public ::testing::WithParamInterface<SimultaneousCase> {};

TEST_P(SimultaneousLines, NameTheirPointOnlyWhenThereIsOne) {
    const SimultaneousCase& sc = GetParam();
    Graphing& w = openSub(6);
    enter(w, QString::fromLatin1(sc.m), 0);
    enter(w, QString::fromLatin1(sc.c), 1);
    const Decimal m = decimal(sc.m), c = decimal(sc.c);
    const QString parallel = QStringLiteral("With m = -1 the lines are parallel: they never intersect.");
    const QString same = QStringLiteral("With m = -1 and c = 0 both equations are y = -x: the same line.");
    if (m.units + m.unit != 0) {
        // One point: x from -x = mx + c, and y = -x.
        const QString x = meetingX(m, c), y = negated(x);
        // The point satisfies both equations (as far as doubles tell).
        const double xd = x.toDouble(), md = std::atof(sc.m), cd = std::atof(sc.c);
        EXPECT_NEAR(md * xd + cd, -xd, 0.005 * std::max(1.0, std::abs(md)) + 1e-9);
        EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("= (") + x + u',' + y + u')')) << x.toStdString();
        EXPECT_EQ(textsAtY(*w.Calcbox, 125).back(), QStringLiteral("= ") + x);
        EXPECT_FALSE(drew(*w.Calcbox, parallel));
        EXPECT_FALSE(drew(*w.Calcbox, same));
        // The worked fraction shows the m the point was worked from.
        if (sc.slopeShown) {
            EXPECT_TRUE(drew(*w.Calcbox, QString::fromLatin1(sc.slopeShown) + QStringLiteral(" + 1")));
        }
        return;
    }
    // No single point is named.
    EXPECT_EQ(countStartingWith(*w.Calcbox, QStringLiteral("= (")), 0);
    EXPECT_FALSE(drew(*w.Calcbox, QStringLiteral("= 0.00")));
    EXPECT_EQ(drew(*w.Calcbox, parallel), c.units != 0);
    EXPECT_EQ(drew(*w.Calcbox, same), c.units == 0);
    EXPECT_EQ(drew(*w.Calcbox, QStringLiteral("Every point of the line satisfies both equations.")), c.units == 0);
    EXPECT_EQ(w.MSChart1->AxisTitle(platform::ChartControl::AxisX), QStringLiteral("Equation 7.    y = -x   :   y = -mx + c"));
    // The chart agrees: the two lines are apart by c everywhere.
    for (int row : {1, 100, 201}) {
        const auto lineValue = w.MSChart1->value(row, 1), minusX = w.MSChart1->value(row, 2);
        ASSERT_TRUE(lineValue && minusX);
        EXPECT_NEAR(*lineValue - *minusX, std::atof(sc.c), 1e-4);
    }
}

const SimultaneousCase SimultaneousCases[] = {
    {"Defaults", "0.45", "-4"},
    {"SteepLine", "3", "6"},
    {"FallingLine", "-3", "5"},
    {"ThroughTheOrigin", "2", "0"},
    {"ParallelBelow", "-1", "-4"},
    {"ParallelAbove", "-1", "2.5"},
    {"SameLine", "-1", "0"},
    // Nearly parallel lines meet far out.
    {"NearlyParallelFromBelow", "-0.999", "1", "(-0.999)"},
    {"NearlyParallelFromAbove", "-1.001", "1", "(-1.001)"},
    {"NearlyParallelThirds", "-0.997", "2", "(-0.997)"},
    {"NearlyParallelFarOut", "-0.9999", "2.5", "(-0.9999)"},
    {"NearlyParallelLargeIntercept", "-0.99999", "99999", "(-0.99999)"},
    {"NearlyParallelSmallIntercept", "-1.0003", "-0.07", "(-1.0003)"},
    // A point that ends is written whole; one that goes on keeps both places.
    {"EndsAtThreePlaces", "-2.5", "3.333"},
    {"WholeNegative", "0", "7"},
    {"EndsAtFivePlaces", "0.6", "0.00001"},
    {"RoundsUpToAWholeNumber", "0.0001", "-2.5"},
    {"BelowAHundredth", "99999", "0.01"},
    // Slopes and intercepts typed with more digits than a single holds.
    {"NineDigitSlope", "-1.23456789", "2.5", "(-1.23456789)"},
    {"FourteenDigits", "0.1234567890123", "-12345.678901234", "0.1234567890123"},
    {"NearlyParallelThirteenPlaces", "-.9999999999999", "0.5", "(-0.9999999999999)"},
};

INSTANTIATE_TEST_SUITE_P(Graphing, SimultaneousLines, ::testing::ValuesIn(SimultaneousCases),
                         [](const ::testing::TestParamInfo<SimultaneousCase>& info) { return std::string(info.param.name); });

TEST_F(GraphingTest, TheChartTakesMostOfThePictureAtEverySize) {
    Graphing& w = openSub(2);
    EXPECT_NEAR(w.MSChart1->width(), w.Picture1->width() * 0.85, 1);
    EXPECT_EQ(w.MSChart1->height(), w.Picture1->height());
    RunToolbarCommand(ToolScaleUp);
    EXPECT_NEAR(w.MSChart1->width(), w.Picture1->width() * 0.85, 1);
    EXPECT_EQ(w.MSChart1->height(), w.Picture1->height());
}

TEST_F(GraphingTest, ClickingTheChartHidesTheNotes) {
    Graphing& w = openSub(3);
    RunToolbarCommand(ToolNotes);
    ASSERT_TRUE(platform::instance<Theory>().isVisible());
    emit w.MSChart1->Click();
    EXPECT_FALSE(platform::instance<Theory>().isVisible());
}

// The two points' labels name their points and keep off the axis names, the
// differences and each other, wherever the points lie on the grid.
struct PointsCase {
    const char* name;
    const char* entries[4];  // x1, y1, x2, y2 as typed
    const char* labels[2];
};

const PointsCase PointsCases[] = {
    {"Defaults", {nullptr, nullptr, nullptr, nullptr}, {nullptr, nullptr}},
    {"TopBesideTheYAxis", {"5", "12", "-12", "-1"}, {"(5, 12)", "((-12), (-1))"}},
    {"LeftOnTheXAxis", {"-12", "0", "3", "4"}, {"((-12), 0)", "(3, 4)"}},
    {"BottomCorners", {"-12", "-12", "12", "-12"}, {"((-12), (-12))", "(12, (-12))"}},
    {"BottomRightAbove", {"5", "12", "7.7", "-12"}, {"(5, 12)", "(7.70, (-12))"}},
};

void PrintTo(const PointsCase& c, std::ostream* os) { *os << c.name; }

class GradientPointLabels : public GraphingTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(GradientPointLabels, StandClearOfTheOtherTexts) {
    const PointsCase& c = GetParam();
    Graphing& w = openSub(8);
    for (int i = 0; i < 4; ++i)
        if (c.entries[i]) enter(w, QString::fromLatin1(c.entries[i]), i);
    const double height = w.Picture1->TextHeight();
    const auto boxOf = [&](const platform::DrawItem* t) { return QRectF(t->p1, QSizeF(t->textWidth, height)); };
    std::vector<const platform::DrawItem*> labels, others;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts()) {
        if (t->text.startsWith(u'(')) labels.push_back(t);
        else if (t->p1.y() < 330 && t->p1.x() < 480) others.push_back(t);  // the grid's texts
    }
    ASSERT_EQ(labels.size(), 2u);
    if (c.labels[0]) {
        EXPECT_EQ(labels[0]->text, QString::fromLatin1(c.labels[0]));
        EXPECT_EQ(labels[1]->text, QString::fromLatin1(c.labels[1]));
    }
    EXPECT_FALSE(boxOf(labels[0]).intersects(boxOf(labels[1])));
    for (const platform::DrawItem* label : labels)
        for (const platform::DrawItem* other : others)
            EXPECT_FALSE(boxOf(label).intersects(boxOf(other))) << label->text.toStdString() << " on " << other->text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Graphing, GradientPointLabels, ::testing::ValuesIn(PointsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphingTest, HugeCoefficientsDrawWithoutFailing) {
    Graphing& w = openSub(5);
    enter(w, QStringLiteral("300000000000000000000000000000000000000"), 0);
    EXPECT_FLOAT_EQ(w.MainValue, 99999);  // held to what the table shows
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Only +x values are calculated.")));
    EXPECT_EQ(textAt(*w.Calcbox, 30, 35), QStringLiteral("10"));
    EXPECT_EQ(w.MSChart1->RowCount(), 201);
}

// ---- The quadratic's note: what b does --------------------------------------------------

// The note of y = ax² + bx + c says b moves the vertex (-b/2a, c - b²/4a)
// across and up or down, along the curve y = c - ax². For each case the
// test works the vertex itself at two values of b, typed on the keypad, and
// finds it where the chart plots the curve's lowest (or highest) point.
struct VertexCase {
    const char* name;
    const char* a;
    const char* c;
    const char* b1;
    const char* b2;
    bool acrossAndUpOrDown;  // the vertex moves both ways (worked below as well)
};

class QuadraticVertex : public GraphingTest, public ::testing::WithParamInterface<VertexCase> {};

TEST_P(QuadraticVertex, TheNoteSaysWhereBMovesTheVertex) {
    const VertexCase& v = GetParam();
    Graphing& w = openSub(5);
    enter(w, QString::fromLatin1(v.a), 0);
    enter(w, QString::fromLatin1(v.c), 2);
    enter(w, QStringLiteral("10"), 3);  // x from -10 to 10
    RunToolbarCommand(ToolNotes);
    const QString notes = TheoryText1 + u' ' + TheoryText2 + u' ' + TheoryText3 + u' ' + TheoryText4;
    EXPECT_FALSE(notes.contains(QStringLiteral("b shifts the curve right and left"))) << notes.toStdString();
    EXPECT_FALSE(notes.contains(QStringLiteral("b shifts it"))) << notes.toStdString();
    const QChar two(0x00B2);
    EXPECT_TRUE(notes.contains(QStringLiteral("The vertex lies at x = -b/2a, y = c - b") + two +
                               QStringLiteral("/4a: b moves it both across and up or down")))
        << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("b moves its vertex along the curve y = c - ax") + two)) << notes.toStdString();

    const Fraction a = typed(v.a), c = typed(v.c);
    struct Vertex {
        Fraction x, y;
    };
    std::vector<Vertex> vertices;
    for (const char* typedB : {v.b1, v.b2}) {
        SCOPED_TRACE(typedB);
        enter(w, QString::fromLatin1(typedB), 1);
        const Fraction b = typed(typedB);
        // The note's vertex, and the subject's: the curve is symmetric about
        // it, f(x0 - 1) = f(x0 + 1), and it lies on y = c - ax².
        const Vertex vx{-b / (Fraction::whole(2) * a), c - b * b / (Fraction::whole(4) * a)};
        const auto f = [&](const Fraction& x) { return a * x * x + b * x + c; };
        EXPECT_TRUE(f(vx.x) == vx.y);
        EXPECT_TRUE(f(vx.x - Fraction::whole(1)) == f(vx.x + Fraction::whole(1)));
        EXPECT_TRUE(vx.y == c - a * vx.x * vx.x);
        vertices.push_back(vx);
        // The chart's lowest point for a positive a, highest for a negative
        // one, at the whole x nearest the vertex.
        platform::ChartControl& chart = *w.MSChart1;
        ASSERT_EQ(chart.RowCount(), 21);
        int best = 0;
        for (int row = 1; row <= 21; ++row) {
            const std::optional<double> y = chart.value(row, 1), at = chart.value(best == 0 ? 1 : best, 1);
            ASSERT_TRUE(y && at);
            if (best == 0 || (a.positive() ? *y < *at : *y > *at)) best = row;
        }
        const Fraction nearest = (vx.x).rounded(0);
        EXPECT_TRUE(Fraction::whole(best - 11) == nearest) << "the chart's turning point is at x = " << best - 11 << ", not "
                                                            << nearest.toDecimal(0);
    }
    const bool across = !(vertices[0].x == vertices[1].x), upOrDown = !(vertices[0].y == vertices[1].y);
    EXPECT_TRUE(across);
    EXPECT_EQ(across && upOrDown, v.acrossAndUpOrDown) << "(" << vertices[0].x.toDecimal(4) << ", " << vertices[0].y.toDecimal(4)
                                                      << ") to (" << vertices[1].x.toDecimal(4) << ", " << vertices[1].y.toDecimal(4) << ")";
}

const VertexCase VertexCases[] = {
    // (-0.94, -6.81) to (-1.88, -15.25)
    {"DefaultsBFrom6To12", "3.2", "-4", "6", "12", true},
    {"NegativeA", "-2", "1", "4", "-6", true},
    // b to -b mirrors the vertex across the vertical axis at the same height.
    {"BToMinusB", "-2", "1", "4", "-4", false},
    {"ThreePlaces", "0.125", "-2.5", "-1.006", "2.345", true},
};

INSTANTIATE_TEST_SUITE_P(Graphing, QuadraticVertex, ::testing::ValuesIn(VertexCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
