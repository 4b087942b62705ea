// The data analysis window, opened from the contents tree and driven through
// its buttons and the keypad.
#include "tests/topics/numbers/numbersfixture.h"

#include "library/draw.h"
#include "shell/calcform.h"
#include "shell/plotform.h"
#include "shell/theory.h"
#include "shell/valueentry.h"
#include "topics/statistics/dataanalysis.h"

#include <numeric>

using namespace tavimo;

namespace dataanalysis_test {

// Code points keep the expected labels, such as ±1σ, independent of the source file's encoding.
const QChar Sigma(0x03C3);
const QChar PlusMinus(0x00B1);

// Tests open a page with openSub and then fix its data in one of two ways: script overwrites the
// stored sample and redraws at once, while scriptValues replaces the random source and takes
// effect at the next fresh draw, such as a click on Trigger(0).
class DataAnalysisTest : public numberstest::NumbersTest {
protected:
    // Contents codes for this topic are 100 plus the sub-topic, so 8 opens code 108. The cast
    // gives null for a window of another class, which is recorded as a failure.
    DataAnalysis& openSub(int subTopic) {
        auto* w = qobject_cast<DataAnalysis*>(open(100 + subTopic));
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Scripted frequencies: value v occurs freq[v] times, in ascending order.
    static void script(DataAnalysis& w, const std::array<int, 10>& freq) {
        // Samples count from 1, so element 0 is left alone. With ten 0s and ten 1s, the 0s fill
        // places 1 to 10 and the 1s places 11 to 20. Frequencies should total 100, the size of the
        // page's sample.
        int k = 1;
        for (int v = 0; v < 10; ++v) {
            w.ClassFrequencies[v] = static_cast<std::int16_t>(freq[v]);
            for (int n = 0; n < freq[v]; ++n) w.SampleValues[k++] = static_cast<std::int16_t>(v);
        }
        // Redraws from the fields just written. A click on Trigger(0) here would replace them with
        // fresh random data.
        w.results();
    }
    // Draws that give the whole numbers `values` on the standard deviation page.
    static void scriptValues(DataAnalysis& w, std::vector<int> values) {
        // The lambda is not mutable, so it could not advance an index captured by value. The
        // shared counter also keeps one position in the sequence if the function is copied.
        auto next = std::make_shared<std::size_t>(0);
        w.RandomNumber = [values, next] {
            // Wraps round at the end of the list, so {6} supplies 6 for any number of draws. The
            // list must not be empty, or the remainder would divide by zero.
            const int v = values[(*next)++ % values.size()];
            // Inverse of 9 x draw + 1: a wanted 6 becomes 5/9 and a wanted 3 becomes 2/9.
            return (static_cast<float>(v) - 1) / 9.0f;
        };
    }
};

TEST_F(DataAnalysisTest, EveryPositionOpensItsSubTopic) {
    const char* titles[] = {"Frequency Distribution.", "Standard Deviation.", "Pie Chart.", "Probability Tree.",
                            "Probability Addition Law.", "Probability Multiplication Law.", "Quartiles.",
                            "Cumulative Frequency, Box Plot.", "Continuous Even Distribution.", "Sampling Theory.",
                            "Correlation Analysis.", "Moving Average.", "Seasonality."};
    // Whether Trigger(1) is offered, and below it how many button and label pairs are, both
    // indexed by sub-topic like the titles.
    const bool second[] = {true, false, false, true, true, true, false, false, true, false, true, false, false};
    const int pairs[] = {0, 0, 0, 0, 0, 2, 2, 1, 2, 2, 1, 2, 1};
    for (int sub = 0; sub < 13; ++sub) {
        SCOPED_TRACE(sub);
        // Loads the graph window before the choice. Without this, finding none afterwards would
        // not show that the choice had unloaded it.
        platform::instance<Plotform>();
        DataAnalysis& w = openSub(sub);
        EXPECT_EQ(SubTopic[78], sub);
        EXPECT_EQ(w.Caption(), QStringLiteral("DATA ANALYSIS:   ") + QString::fromLatin1(titles[sub]));
        // Only the moving-average and seasonality pages offer the graph: the
        // choice unloads the graph window, their drawing loads it hidden.
        const bool graph = sub == 11 || sub == 12;
        // 31 is 15 + 16, so the two masks differ in the single bit of value 16, the one for the
        // graph.
        EXPECT_EQ(ToolbarMask[78], graph ? 31 : 15);
        // Looks the window up without loading it; instance() here would create the very window
        // whose absence is checked.
        Plotform* plot = platform::loadedInstance<Plotform>();
        EXPECT_EQ(plot != nullptr, graph);
        if (plot) {
            EXPECT_FALSE(plot->isShown());
        }
        EXPECT_FALSE(w.Trigger(0).isHidden());
        EXPECT_EQ(w.Trigger(1).isHidden(), !second[sub]);
        EXPECT_TRUE(w.Trigger(2).isHidden());
        // Pairs are shown from index 0 upwards: a count of 1 leaves button 0 visible and hides 1
        // and 2.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(w.SelectButton(i).isHidden(), i >= pairs[sub]) << i;
        w.TheoryButton();
        EXPECT_FALSE(TheoryText3.isEmpty());
        // The pie chart page, sub-topic 2, is the one with no second theory text.
        EXPECT_EQ(TheoryText4.isEmpty(), sub == 2);
    }
}

TEST_F(DataAnalysisTest, ValueLabelsShowTwoPlaces) {
    DataAnalysis& even = openSub(8);
    EXPECT_EQ(even.SelectButton(0).text(), QStringLiteral("Lower Value"));
    // A negative value stands in brackets, and a whole number is shown without decimals, whereas
    // the tolerance below keeps its trailing zero.
    EXPECT_EQ(even.InputLabel(0).text(), QStringLiteral("(-25)"));
    DataAnalysis& sampling = openSub(9);
    EXPECT_EQ(sampling.SelectButton(1).text(), QStringLiteral("Tolerance"));
    EXPECT_EQ(sampling.InputLabel(1).text(), QStringLiteral("0.80"));
}

// One keypad entry: pair is the index of the button and its label, expected is the value stored
// after limiting, and message tells whether the limiting must be announced.
struct EntryCase {
    const char* name;
    int subTopic;
    int pair;
    const char* typed;
    float expected;
    bool message;
    const char* heading;
};

class DataAnalysisEntry : public DataAnalysisTest, public ::testing::WithParamInterface<EntryCase> {};

// Maps a case to the field its entry changes. As pair is 0 or 1, subTopic * 2 + pair is unique:
// tolerance, pair 1 of sub-topic 9, gives 19. Keys 18 and 20 share ValueCount because both pages
// use it. The default matches no expected value, so an unmapped case fails.
float fieldOf(DataAnalysis& w, int subTopic, int pair) {
    switch (subTopic * 2 + pair) {
    case 10: return w.DiceCount;
    case 11: return w.DiceValue;
    case 12: return w.MinRange;
    case 13: return w.MaxRange;
    case 16: return w.LowerValue;
    case 17: return w.UpperValue;
    case 18: case 20: return w.ValueCount;
    case 19: return w.Tolerance;
    default: return -999;
    }
}

TEST_P(DataAnalysisEntry, TypedValueIsChecked) {
    const EntryCase& c = GetParam();
    DataAnalysis& w = openSub(c.subTopic);
    // A count that shows the reset: if the entry did not clear it, its own throw would leave 4
    // instead of 1.
    w.ThrowCount = 3;
    // Cleared after the page is open, so that the log holds just what the entry itself reports.
    platform::clearMsgBoxLog();
    enter(w, QString::fromLatin1(c.typed), c.pair);
    EXPECT_FLOAT_EQ(fieldOf(w, c.subTopic, c.pair), c.expected);
    EXPECT_EQ(platform::msgBoxLog().size(), c.message ? 1u : 0u);
    if (c.subTopic == 5) {
        EXPECT_EQ(w.ThrowCount, 1);  // the score is cleared and the entry throws once
    }
}

// Most cases lie outside a limit and end on it. 40000 exceeds the signed 16-bit maximum of 32767:
// wrapped, it would be -25536 and end at 1, so the expected 6 requires limiting before any
// narrowing. The upper value of -30 is accepted without a message although the page opens with a
// lower value of -25.
INSTANTIATE_TEST_SUITE_P(
    Limits, DataAnalysisEntry,
    ::testing::Values(EntryCase{"MinAboveMax", 6, 0, "500", 480, true, "Positive Integer No."},
                      EntryCase{"MaxAbove999", 6, 1, "1200", 999, true, "Positive Integer No."},
                      EntryCase{"NoDiceIsOne", 5, 0, "0", 1, true, "Positive Integer No."},
                      EntryCase{"NineDiceAreSix", 5, 0, "9", 6, true, "Positive Integer No."},
                      EntryCase{"DiceValueZeroIsOne", 5, 1, "0", 1, true, "Positive Integer No."},
                      EntryCase{"DiceValueOverflowIsSix", 5, 1, "40000", 6, true, "Positive Integer No."},
                      EntryCase{"ThreeValuesAreFive9", 9, 0, "3", 5, true, "Positive Integer No."},
                      EntryCase{"ThirtyValuesAre24_9", 9, 0, "30", 24, true, "Positive Integer No."},
                      EntryCase{"ThreeValuesAreFive10", 10, 0, "3", 5, true, "Positive Integer No."},
                      EntryCase{"ThirtyValuesAre24_10", 10, 0, "30", 24, true, "Positive Integer No."},
                      EntryCase{"LowerMinus80", 8, 0, "-80", -50, true, "Decimal No."},
                      EntryCase{"UpperMinus30Stays", 8, 1, "-30", -30, false, "Decimal No."},
                      EntryCase{"ToleranceLow", 9, 1, ".1", 0.3f, true, "Positive Decimal No."},
                      EntryCase{"ToleranceHigh", 9, 1, "1.5", 1, true, "Positive Decimal No."}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST_F(DataAnalysisTest, KeypadShowsTheHeadingOfTheValue) {
    DataAnalysis& w = openSub(8);
    w.SelectButton(0).click();
    ASSERT_NE(pad(), nullptr);
    EXPECT_EQ(KeypadHeading(), QStringLiteral("Decimal No."));
    EXPECT_EQ(InputHeading, QStringLiteral("Decimal No."));
}

TEST_F(DataAnalysisTest, QuartileValueChangeResetsTheViewFlags) {
    DataAnalysis& w = openSub(6);
    // Flags use -1 for true and 0 for false. The click clears QuartileNewData, so the -1 after the
    // entry must come from the entry.
    w.Trigger(0).click();
    EXPECT_EQ(w.QuartileNewData, 0);
    enter(w, QStringLiteral("500"), 0);
    EXPECT_EQ(w.QuartileNewData, -1);
    // Reset to the list view, which the redraw then shows.
    EXPECT_EQ(w.QuartileArranged, -1);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Arrange values"));
    // The typed 500 was cut to 480, so a limited entry resets the view as well.
    EXPECT_FLOAT_EQ(w.MinRange, 480);
}

TEST_F(DataAnalysisTest, TriggerStepRunsOneTwoThreeOne) {
    DataAnalysis& w = openSub(0);
    EXPECT_EQ(w.TriggerStep, 1);
    // The caption names the next calculation, not the one on show: at step 1 the mean is displayed
    // and the median offered.
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Calculate Median"));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Arithmetic Mean.")));
    // A copy taken before the clicks, to compare with the sample after the full cycle.
    const auto data = w.SampleValues;
    w.Trigger(1).click();
    EXPECT_EQ(w.TriggerStep, 2);
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Calculate Mode"));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Sorted Data.")));
    w.Trigger(1).click();
    EXPECT_EQ(w.TriggerStep, 3);
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Calculate Mean"));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Value  Frequency.")));
    w.Trigger(1).click();
    EXPECT_EQ(w.TriggerStep, 1);
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Arithmetic Mean.")));
    EXPECT_EQ(w.SampleValues, data);  // the data stay
}

TEST_F(DataAnalysisTest, PictureClickHidesTheSharedWindows) {
    DataAnalysis& w = openSub(11);
    // The windows are shown first, since the checks below would pass trivially on windows that
    // were never visible.
    platform::instance<Theory>().show();
    platform::instance<CalcForm>().show();
    platform::instance<Plotform>().show();
    w.Picture1_Click();
    EXPECT_FALSE(platform::instance<Theory>().isShown());
    EXPECT_FALSE(platform::instance<CalcForm>().isShown());
    EXPECT_FALSE(platform::instance<Plotform>().isShown());
}

TEST_F(DataAnalysisTest, ReseedsWithinOneTickGiveDifferentValues) {
    // With the clock frozen, seeds taken from the time alone would repeat, giving X and Y the same
    // series and New Values the same numbers again.
    platform::setClockHandler([] { return QDateTime(QDate(2026, 1, 1), QTime(10, 0, 0)); });
    DataAnalysis& w = openSub(10);
    EXPECT_NE(w.XValues, w.YValues);
    for (int i = 1; i <= 24; ++i) {
        // The lower bound climbs with the position, which gives the data their upward trend: value
        // 1 lies in 1 to 11, value 24 in 24 to 34.
        EXPECT_GE(w.XValues[i], i);
        EXPECT_LE(w.XValues[i], i + 10);
    }
    const auto x = w.XValues;
    w.Trigger(0).click();
    EXPECT_NE(w.XValues, x);
}

TEST_F(DataAnalysisTest, FrequencyDataRenewOnRandomValuesOnly) {
    DataAnalysis& w = openSub(0);
    // Adds the classes 0 to 9. Their total must equal the 100 samples both before and after a
    // renewal.
    auto sumOf = [&] { return std::accumulate(w.ClassFrequencies.begin(), w.ClassFrequencies.begin() + 10, 0); };
    EXPECT_EQ(sumOf(), 100);
    const auto data = w.SampleValues;
    w.Trigger(1).click();
    EXPECT_EQ(w.SampleValues, data);
    w.Trigger(0).click();
    EXPECT_NE(w.SampleValues, data);
    EXPECT_EQ(sumOf(), 100);
    for (int k = 1; k <= 100; ++k) {
        EXPECT_GE(w.SampleValues[k], 0);
        EXPECT_LE(w.SampleValues[k], 9);
    }
}

TEST_F(DataAnalysisTest, FrequencyTotalsAndMeanOnScriptedData) {
    DataAnalysis& w = openSub(0);
    script(w, {10, 10, 10, 14, 6, 6, 10, 14, 10, 10});
    // Sum fx = 0+10+20+42+24+30+60+98+80+90 = 454.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("454")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("=  4.54")));
    // Values 3 and 7 tie at 14 occurrences, and the larger is the one named.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Mode =  7")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("45")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("100")));
}

TEST_F(DataAnalysisTest, MedianIsTheMiddleValueOfTheSortedData) {
    DataAnalysis& w = openSub(0);
    // 50th value 3, 51st value 4: the median is 3.5; the estimate
    // (2 x 4.7 + 3) / 3 = 4.13 stays in the working only.
    script(w, {0, 0, 10, 40, 10, 10, 10, 0, 0, 20});
    // The 2s fill places 1 to 10, the 3s places 11 to 50 and the 4s start at 51. The mean is 470 /
    // 100 = 4.7 and the mode 3, the two figures in the estimate.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Median = 3.50")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Median = Middle value of a set.")));
    w.Trigger(1).click();
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Middle values. 3 and  4")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Median =  3.5")));
    EXPECT_TRUE(countStartingWith(*w.Calcbox, QStringLiteral("= 4.13")) == 1);
    w.TheoryButton();
    EXPECT_TRUE(TheoryText4.contains(QStringLiteral("middle value")));
}

TEST_F(DataAnalysisTest, StandardDeviationOfTwelveEqualValuesIsZero) {
    DataAnalysis& w = openSub(1);
    scriptValues(w, {6});
    w.Trigger(0).click();
    // A deviation of zero is written with a plus sign.
    EXPECT_EQ(countStartingWith(*w.Calcbox, QStringLiteral("+0")), 12);
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Total =  0")));
    EXPECT_EQ(countStartingWith(*w.Calcbox, QStringLiteral("=  0")), 2);  // variance and deviation
}

TEST_F(DataAnalysisTest, StandardDeviationWorksFromTheRoundedMean) {
    DataAnalysis& w = openSub(1);
    scriptValues(w, {3, 8, 6, 6, 6, 6, 5, 5, 5, 5, 5, 5});
    w.Trigger(0).click();
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Total =  65")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("=  5.42")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("-2.42")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("+2.58")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("+0.58")));
    // This square tells which mean was used. 65 / 12 = 5.4167 is rounded to 5.42, and 2.42 squared
    // is 5.8564; the unrounded mean would give 5.8403, although its deviation also shows as -2.42.
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("5.8564")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral(".3364")));
    // Squares, shown in full: 5.8564 + 6.6564 + 4 x .3364 + 6 x .1764 = 14.9168; / 12 = 1.2431.
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Total =  14.9168")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("=  1.24")));
    // The root of 1.2431 and that of the rounded 1.24 both show as 1.11, so this line holds
    // whichever of them the page uses.
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("=  1.11")));
}

TEST_F(DataAnalysisTest, StandardDeviationPageCurveAndBands) {
    DataAnalysis& w = openSub(1);
    EXPECT_TRUE(drew(*w.Picture1, QString(PlusMinus) + u'1' + Sigma));
    EXPECT_TRUE(drew(*w.Picture1, QString(PlusMinus) + u'2' + Sigma));
    EXPECT_TRUE(drew(*w.Picture1, QString(PlusMinus) + u'3' + Sigma));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Normal Distribution Curve")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Standard Deviation.")));
    // The same values on a redraw, new ones when the page is chosen again.
    std::vector<QString> before = texts(*w.Calcbox);
    // The texts were copied beforehand, so they can still be compared after the redraw and after
    // the page is chosen again.
    w.results();
    EXPECT_EQ(texts(*w.Calcbox), before);
    DataAnalysis& again = openSub(1);
    EXPECT_NE(texts(*again.Calcbox), before);
}

}  // namespace

namespace dataanalysis_test {

using tavimo::DataAnalysis;

// For checks on the coordinates of drawn shapes rather than on texts. It has no script helper, so
// tests fill the sample themselves.
class DataAnalysisDrawing : public numberstest::NumbersTest {};

// Returns copies of the items matching both kind and colour, in drawing order, or an empty vector
// if none match.
std::vector<platform::DrawItem> itemsOf(const platform::PictureBox& box, platform::DrawItem::Kind kind,
                                        platform::OleColor colour) {
    std::vector<platform::DrawItem> out;
    for (const platform::DrawItem& d : box.drawn())
        if (d.kind == kind && d.colour == colour) out.push_back(d);
    return out;
}

TEST_F(DataAnalysisDrawing, NormalCurvePeaksAt99Point74) {
    auto* w = qobject_cast<DataAnalysis*>(open(101));
    ASSERT_NE(w, nullptr);
    // The curve's segments: the red lines above the base line (the formula's
    // bars lie below it).
    std::vector<platform::DrawItem> red;
    // Y grows downwards, so the larger y of a segment is its lower end. The base line is at 150 x
    // 1.28 = 192, and a segment counts when that end is no lower, with 0.01 for rounding.
    for (const auto& d : itemsOf(*w->Picture1, platform::DrawItem::Kind::Line, ColourFromCode(12)))
        if (std::max(d.p1.y(), d.p2.y()) <= 150 * 1.28 + 0.01) red.push_back(d);
    ASSERT_EQ(red.size(), 100u);
    // Start values far outside the picture, so the first segment replaces both.
    double top = 1e9, base = -1e9;
    for (const auto& d : red) {
        top = std::min({top, d.p1.y(), d.p2.y()});
        base = std::max({base, d.p1.y(), d.p2.y()});
    }
    EXPECT_NEAR(base, 150 * 1.28, 0.01);
    // The peak stands 99.7356 units above the base, at y = 50.2644 x 1.28, about 64.34.
    EXPECT_NEAR(top, (150 - 99.7356) * 1.28, 0.01);
}

TEST_F(DataAnalysisDrawing, BarsRiseFiveUnitsAFrequency) {
    auto* w = qobject_cast<DataAnalysis*>(open(100));
    ASSERT_NE(w, nullptr);
    // Totals 100, with one empty class and a single highest one, so the missing bar and the mode
    // are both unambiguous.
    const std::array<int, 10> freq = {0, 20, 10, 10, 10, 10, 10, 10, 10, 10};
    int k = 1;
    for (int v = 0; v < 10; ++v) {
        w->ClassFrequencies[v] = static_cast<std::int16_t>(freq[v]);
        for (int n = 0; n < freq[v]; ++n) w->SampleValues[k++] = static_cast<std::int16_t>(v);
    }
    w->results();
    const auto bars = itemsOf(*w->Picture1, platform::DrawItem::Kind::FilledBox, ColourFromCode(12));
    // As value 0 draws nothing, bars[0] belongs to value 1, whose frequency is 20.
    ASSERT_EQ(bars.size(), 9u);  // no bar for a frequency of 0
    // 20 x 5 units x 1.28 = 128. The absolute difference makes the order of the box's corners
    // irrelevant.
    EXPECT_NEAR(std::abs(bars[0].p2.y() - bars[0].p1.y()), 100 * 1.28, 0.01);  // 20 reaches the top line
    EXPECT_TRUE(drew(*w->Picture1, QStringLiteral("Mode =  1")));
}

}  // namespace

namespace dataanalysis_test {

// Follows one window through several sub-topic changes. The test keeps using the first pointer, so
// it relies on the same DataAnalysis object serving each page it opens.
class DataAnalysisLifecycle : public numberstest::NumbersTest {};

TEST_F(DataAnalysisLifecycle, FieldsThatOutliveASubTopicChange) {
    // A fixed time, so that the new sample at the end cannot come from a changed clock.
    platform::setClockHandler([] { return QDateTime(QDate(2026, 1, 1), QTime(9, 30, 0)); });
    auto* w = qobject_cast<tavimo::DataAnalysis*>(open(108));
    ASSERT_NE(w, nullptr);
    w->Trigger(1).click();
    // The button offers the other view, so this caption means rounded values are on display.
    EXPECT_EQ(w->Trigger(1).text(), QStringLiteral("Actual Values"));
    open(110);
    w->Trigger(1).click();
    EXPECT_EQ(w->ScatterView, -1);
    // Copied before leaving the page; X must still be equal after visits to two other pages.
    const auto x = w->XValues;
    open(100);
    const auto firstData = w->SampleValues;
    open(108);
    EXPECT_EQ(w->EvenValuesRounded, -1);  // kept
    EXPECT_EQ(w->Trigger(1).text(), QStringLiteral("Actual Values"));
    open(110);
    EXPECT_EQ(w->ScatterView, 0);  // reset by every choice
    EXPECT_EQ(w->XValues, x);      // drawn only on load and by "New Values"
    // Choosing the frequency page again draws a new data set, even within
    // the same second.
    open(100);
    EXPECT_NE(w->SampleValues, firstData);
    EXPECT_EQ(w->TriggerStep, 1);
}

}  // namespace
