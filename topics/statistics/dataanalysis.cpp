/*
 * Runs a statistics window of thirteen pages: it keeps the page settings, fills the value boxes,
 * takes typed numbers and button presses, and sends each page number to its drawing method. The
 * sub-topic number, 0 to 12, is the key to everything: it indexes the tables of titles, offsets
 * and notes and selects the cases of the switches. setUpSubTopic prepares a page's fields and
 * writes them into the boxes. A typed number goes through boxEntry, which names the field and its
 * limits, while triggerAction changes the data or the display mode. Some fields serve two pages:
 * MaxRange belongs to 6 and 7, ValueCount to 9 and 10.
 */
#include "topics/statistics/dataanalysis.h"

#include "library/format.h"
#include "library/shared.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "shell/frameservices.h"
#include "shell/plotform.h"
#include "shell/calcform.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"
#include "topics/statistics/dataanalysis_steps.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tavimo {

using platform::ignoreErrors;

namespace {

TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("DATA ANALYSIS");
    o.valueButtons = 3;
    o.triggers = 3;
    o.drawXOffset = 0;
    o.drawYScale = 1.28f;
    o.clearsCalcbox = true;
    return o;
}

const QChar PlusMinus(0x00B1);
const QChar Degree(0x00B0);

// The position in this table is the sub-topic number, and XOffsets, SecondTrigger and Notes follow
// the same order, as do the case numbers in the switches below. A page moved in one of them must
// move in all. The array bound catches an entry too many but not one too few: missing entries at
// the end become null or zero without an error.
const char* const Titles[DataAnalysis::SubTopicCount] = {
    "Frequency Distribution.", "Standard Deviation.", "Pie Chart.", "Probability Tree.",
    "Probability Addition Law.", "Probability Multiplication Law.", "Quartiles.",
    "Cumulative Frequency, Box Plot.", "Continuous Even Distribution.", "Sampling Theory.",
    "Correlation Analysis.", "Moving Average.", "Seasonality."};

const std::int16_t XOffsets[DataAnalysis::SubTopicCount] = {60, 60, 75, 65, 65, 100, 50, 100, 100, 30, 65, 20, 0};

// Trigger(1) shown per sub-topic.
const bool SecondTrigger[DataAnalysis::SubTopicCount] = {true, false, false, true, true, true, false,
                                                          false, true, false, true, false, false};

// The notes; "%PM%" stands for the plus-minus sign, "%DEG%" for the degree sign and "%SQ%" for a
// superscript two.
const char* const Notes[DataAnalysis::SubTopicCount][4] = {
    {"Data analysis investigates the numerical relationships in large sets of data. Here the random number "
     "generator supplies the data, which saves typing it in: a bar chart shows 100 values and how often each occurs.",
     "The mean, the median and the mode are found from the data. The 'Calculations' toolbar button shows how each "
     "of them is found; the lower button chooses which.",
     "The mean is the average of the values. With the values limited to 0 to 9, several values often share the "
     "highest count; each of them is then a valid mode.",
     "The median is the middle value of the sorted data, or the average of the two middle values when the count is "
     "even, as it is with 100 values. A second method estimates it by formula from the mean and the mode, "
     "(Mode + 2 x Mean) / 3, which suits data with a moderate skew."},
    {"Many measured events form a normal distribution: about 68% of the values lie within %PM%1 standard "
     "deviation of the mean, 95% within %PM%2 and 99.7% within %PM%3.",
     "The graph is a calculated normal distribution curve marked with its ranges of 1, 2 and 3 standard deviations.",
     "The standard deviation measures how widely the values are spread about the mean. The calculations show how to "
     "find it, step by step.",
     "Quality control: the tread depth of a 10% sample of tyres must lie within %PM%2 standard deviations, that is "
     "95% within the required limits, or the whole batch is rejected."},
    {"The random number generator is used to demonstrate the pie chart.",
     "The values are spread over a rotation of 360%DEG% by a common slice factor, by which each value is "
     "multiplied.",
     "Pie charts show the relationships between groups of data; the slices are properly called sectors of a "
     "circle.",
     ""},
    {"Probability is the likelihood of an event, on a scale from 0 (impossible) to 1 (certain).",
     "One to three coins are tossed, each showing heads or tails. The tree shows all the combinations; one coin "
     "gives a 50% chance of a head.",
     "Two heads with two coins is a 25% chance, and three heads with three coins one in eight, or 12.5%: apply the "
     "formula.",
     "Coins have only two outcomes; real situations usually need estimates of the probabilities."},
    {"The more opportunities, the better the chance of winning.",
     "Each red ball is one opportunity in eight on a spin: one red ball gives a chance of one in eight, two red "
     "balls two in eight, and so on, since the chances of outcomes that exclude each other add. Two spins at one "
     "red ball are not two in eight: the chance of at least one hit is 1 - (7/8) x (7/8) = 15/64.",
     "The result shows the calculated probability beside the score from the random number generator.",
     "The score must be averaged over many tries before it approaches the calculated probability."},
    {"The chance of the same number on several dice falls sharply with each added die: one in six for a die, "
     "against one in two for a coin.",
     "A chosen pair on two dice turns up on average once every 36 throws.",
     "Six equal dice turn up on average once every 7776 throws, as 6 of the 46656 outcomes have six equal "
     "faces; six of one chosen number once every 46656 throws.",
     "Compare the results with real dice dropped the same number of times: the results grow more similar as the "
     "number of drops increases."},
    {"Quartiles divide the data values into four quarters.",
     "The three quartiles are the values at the divisions: the upper quartile, the median and the lower quartile. "
     "The upper, upper-middle, lower-middle and lower quarters each cover a range of the data, and pick out a "
     "group; the interquartile range is the upper quartile less the lower.",
     "Examination marks: an 'A' for the upper quarter, a 'B' for the upper-middle and so on; useful when many "
     "marks are equal.",
     "Quartiles are best seen with a small range of values."},
    {"The random number generator is modified to simulate a normal distribution. A cumulative frequency graph shows "
     "changes more clearly than a list.",
     "Cumulative curves suit large sets of data with repeated values. Straight lines between the points give a "
     "cumulative frequency polygon; a freehand curve gives an ogive.",
     "The five steps: list the values, count the frequencies, choose the class intervals, add the frequencies into "
     "cumulative frequencies, and plot them.",
     "The box plot needs five values: the lowest, the highest, the median and the two quartiles. With 1000 sorted "
     "values the median is the mean of the 500th and 501st, and each quartile is the median of its half of the "
     "data: the lower quartile the mean of the 250th and 251st, the upper quartile the mean of the 750th and 751st. "
     "The box plot and the class table are worked from the same 1000 values, so the cumulative frequencies show "
     "the class of each. It compares two groups; a shift of the median between the quartiles shows skew."},
    {"Simulations need random values with a continuous even distribution.",
     "Three sources, a program's or spreadsheet's random function, a scientific calculator and published tables, "
     "each give values spread evenly from 0 to 1.",
     "For values between a lower and an upper limit (a lottery, for example), multiply the random value by the "
     "range and add the lower limit.",
     "The results may be positive or negative; for whole numbers the second method includes both end points."},
    {"Sampling judges a whole population from a small part of it; the larger the sample, the better it represents "
     "the population.",
     "1000 shops stock a new magazine: the sales of five to twenty-four shops, assumed to be normally distributed, "
     "decide the print run.",
     "The standard deviation is straightforward to find; the tolerance tests a range of sales about the mean of the "
     "shops sampled.",
     "Published tables give the area under the curve between the mean and P standard deviations to its right; "
     "twice that area (the blue area) is the probability that the sample mean lies within %PM% the tolerance of the "
     "population mean: 68% within %PM%1 standard deviation, 95% within two and 99.7% within three."},
    {"Two variables are correlated when they are related mathematically: positively when high values go with high "
     "values, negatively when high values go with low values.",
     "The correlation coefficient r runs from -1 to 1: at r = 1 or -1 the relation is exactly linear, rising or "
     "falling, and at r = 0 there is no linear relation, which is not to say no relation (y = x%SQ% over x from -2 "
     "to 2 has r = 0); a scatter graph shows it. Here more observations give a greater correlation, which is not "
     "always so.",
     "Example: the marks in a technical subject and in mathematics, or the skill in two sports.",
     "The sums along the rows and of the columns cross-check calculations worked by hand."},
    {"A moving average smooths out irregularities so that a trend shows.",
     "Take a number of consecutive observations (the points), average them and write the average opposite the "
     "middle one; then drop the first observation and add the next.",
     "A few points follow the data closely; many points approach the overall mean.",
     "Worked by hand each month and plotted, the moving average reveals a pattern."},
    {"Successive periods may have a seasonal influence, such as the sales of ice cream or television viewing in "
     "winter.",
     "Observed over more than a year, a trend shows which periods lie above or below the average, for planning "
     "resources and maintenance.",
     "Statistical values are generated to even out the seasonal differences; more observations give more realistic "
     "results.",
     "A trend line, the deviations from it for each period and their averages in the calculations window give a "
     "correction factor for each period."},
};

// Turns a stored note into display text; fillNotes hands this function to setNotes together with
// the page's four notes. Only a complete marker is replaced, so ordinary percentages survive: "95%
// within %PM%2" keeps its first percent sign and ends in the plus-minus sign followed by 2.
QString noteText(const char* text) {
    QString t = QString::fromUtf8(text);
    t.replace(QStringLiteral("%PM%"), QString(PlusMinus));
    t.replace(QStringLiteral("%DEG%"), QString(Degree));
    t.replace(QStringLiteral("%SQ%"), QString(QChar(0x00B2)));
    return t;
}

// The value buttons: sub-topic, pair, caption, keypad heading.
struct ValueButton {
    int subTopic;
    // The position of the button on the frame, used for both SelectButton and InputLabel. It must
    // stay 0 or 1, because the switches below combine it with the page as subTopic * 2 + pair; a
    // pair of 2 on page 5 would give 12, the key of page 6, pair 0.
    int pair;
    const char* caption;
    const char* heading;
};
// A row here makes a button accept a value, but it also needs a case in setUpSubTopic, which finds
// the field to show, and one in boxEntry, which finds the field to store. Without the first the
// button gets no caption and its box no number; without the second the typed number is dropped.
const ValueButton ValueButtons[] = {
    {5, 0, "No. Dice 1-6", "Positive Integer No."}, {5, 1, "Dice Value", "Positive Integer No."},
    {6, 0, "Min range", "Positive Integer No."},    {6, 1, "Max range", "Positive Integer No."},
    {7, 0, "Select Range", "Positive Integer No."}, {8, 0, "Lower Value", "Decimal No."},
    {8, 1, "Upper Value", "Decimal No."},           {9, 0, "No. Values", "Positive Integer No."},
    {9, 1, "Tolerance", "Positive Decimal No."},    {10, 0, "No. Values", "Positive Integer No."},
    {11, 0, "Weeks", "Positive Integer No."},       {11, 1, "No points", "Positive Integer No."},
    {12, 0, "No. Quarters", "Positive Integer No."},
};

// A null result means that the button takes no value on this page. valueHeading, takeEnteredValue
// and enteredCaption all test for it before they go further, which also keeps unknown keys away
// from boxEntry.
const ValueButton* valueButton(int subTopic, int pair) {
    for (const ValueButton& b : ValueButtons)
        if (b.subTopic == subTopic && b.pair == pair) return &b;
    return nullptr;
}

}  // namespace

DataAnalysis::DataAnalysis() : TopicWindow(QStringLiteral("DataAnalysis"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("DATA ANALYSIS"));
    // The random draws written out in this file go through this member rather than calling
    // platform::Rnd directly, so assigning another function replaces the source for the XY values,
    // the even randoms and the default dice value together.
    RandomNumber = [] { return platform::Rnd(); };
}

QString DataAnalysis::subTopicTitle(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(Titles[subTopic]);
}

void DataAnalysis::ReseedFromClock() { platform::RandomizeFromClock(); }

void DataAnalysis::drawXYValues() {
    // Fills entries 1 to 24 of both arrays. Adding i to a random part of up to 10 makes both
    // series rise with the index, which is what correlates them: a random 0.5 gives 8 at i = 3 and
    // 25 at i = 20. All 24 are drawn whatever ValueCount is, so a change of the count within its
    // limit of 24 finds values ready.
    for (auto* values : {&XValues, &YValues}) {
        ReseedFromClock();
        for (int i = 1; i <= 24; ++i)
            (*values)[i] = platform::Round(static_cast<double>(RandomNumber()) * 10 + i, 2);
    }
}

void DataAnalysis::drawEvenRandoms() {
    ReseedFromClock();
    // Cut to four places, as a table of random numbers gives them: the
    // single is read as the seven-digit decimal it stands for (0.3712 is
    // held as 0.37119999...) before it is cut.
    for (LoopCounter = 1; LoopCounter <= 20; ++LoopCounter) {
        // Scaling to seven digits and rounding first repairs the single's error, and the integer
        // division then cuts to four places. For 0.3712, held as 0.37119999, the product rounds to
        // 3712000 and the division gives 3712; cutting directly would give 3711. The clamp keeps
        // the result within 0 to 0.9999 even if the source returns 1.
        const long long cut = std::clamp(std::llround(static_cast<double>(RandomNumber()) * 1e7) / 1000, 0LL, 9999LL);
        EvenRandoms[LoopCounter] = static_cast<double>(cut) / 10000;
    }
}

// The correlation page needs values before its "New Values" button is pressed, and setUpSubTopic
// sets only the count for that page, so the first set is drawn here.
void DataAnalysis::loadWindow() { drawXYValues(); }

// Resets the settings that pages share or keep between visits. ValueCount and DiceCount are absent
// because setUpSubTopic sets them for the pages that use them. It also zeroes TriggerStep, so it
// must not run after setUpSubTopic for the same page: pages 0 and 3 would lose their starting
// steps of 1 and 3.
void DataAnalysis::restoreDefaults() {
    QuartileArranged = 0;
    TriggerStep = 0;
    MinRange = 25;
    MaxRange = 480;
    // The random part scaled by 5 and raised by 1 runs from 1 to just under 6, so the stored whole
    // number is a face of a die.
    DiceValue = platform::CInt(static_cast<double>(RandomNumber()) * 5 + 1);
    LowerValue = -25;
    UpperValue = 50;
    QuarterCount = 12;
    WeekCount = 20;
    AveragePoints = 5;
    Tolerance = 0.8;
    ScatterView = 0;
    ignoreErrors([&] { Picture1->setToolTip(QString()); });
    ignoreErrors([] { platform::unloadInstance<Plotform>(); });
    ignoreErrors([&] { Trigger(0).setText(QStringLiteral("Random Values")); });
    ignoreErrors([&] { Picture1->setBackColor(platform::rgb(255, 255, 255)); });
    QuartileNewData = -1;
}

bool DataAnalysis::offersCalculations(int /*subTopic*/) const { return true; }
// The moving-average and seasonality pages fill the graph window's chart.
bool DataAnalysis::offersGraph(int subTopic) const { return subTopic == 11 || subTopic == 12; }

// Works in two stages whose order matters: the first switch sets the page's starting fields, then
// the loop copies the fields into the value boxes. With the order reversed, page 10 could show the
// 24 left by page 9 instead of its own 5. An unknown page number leaves everything as it was.
void DataAnalysis::setUpSubTopic(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    ignoreErrors([&] { ShowTriggerButtons(-1, SecondTrigger[subTopic] ? -1 : 0, 0); });
    switch (subTopic) {
    case 0:
        TriggerStep = 1;
        // Opening the page is a click on "Random Values": a new data set.
        ignoreErrors([] { platform::instance<CalcForm>().hide(); });
        NewFrequencyData();
        break;
    // Step 3 is the last of the cycle, so the first press of the second button goes on to step 1.
    case 3: TriggerStep = 3; break;
    // Choosing the page draws a new wheel; the series goes on.
    case 4: NewWheel(); break;
    case 5:
        // The count and the cleared score must be in place before the throw below, which is the
        // first of the new series.
        DiceCount = 2;
        SuccessCount = 0;
        ThrowCount = 0;
        // The page opens on a first throw.
        ThrowDice();
        break;
    case 6: QuartileArranged = 0; break;
    case 8: drawEvenRandoms(); break;
    case 9: ValueCount = 24; break;
    case 10: ValueCount = 5; break;
    default: break;
    }
    // Ends as the highest pair with a box on this page, as the table lists pair 0 before pair 1: 1
    // for page 5, 0 for page 7, and -1 for a page without value buttons.
    int last = -1;
    for (const ValueButton& b : ValueButtons) {
        if (b.subTopic != subTopic) continue;
        std::optional<double> field;
        // The key is twice the page number plus the pair, so each page owns two consecutive keys:
        // page 6 has 12 and 13, page 11 has 22 and 23. boxEntry uses the same keys, and the two
        // switches must name the same field for each.
        switch (subTopic * 2 + b.pair) {
        case 10: field = DiceCount; break;
        case 11: field = DiceValue; break;
        case 12: field = MinRange; break;
        case 13: field = MaxRange; break;
        // Page 7 edits the same field as the "Max range" button of page 6, so a range typed on one
        // page is the one found on the other until the defaults are restored.
        case 14: field = MaxRange; break;
        case 16: field = LowerValue; break;
        case 17: field = UpperValue; break;
        case 18: field = ValueCount; break;
        case 19: field = Tolerance; break;
        case 20: field = ValueCount; break;
        case 22: field = WeekCount; break;
        case 23: field = AveragePoints; break;
        case 24: field = QuarterCount; break;
        default: break;
        }
        if (!field) continue;
        ignoreErrors([&] { SelectButton(b.pair).setText(QString::fromLatin1(b.caption)); });
        QString label;
        ignoreErrors([&] { FormatDecimal(static_cast<double>(*field), label, -1); });
        ignoreErrors([&] { WriteLabelCaption(&InputLabel(b.pair), label); });
        last = b.pair;
    }
    LastValueIndex = static_cast<std::int16_t>(last);
}

// Gives the horizontal offset of the page from XOffsets, and 0 for a number outside the table.
std::int16_t DataAnalysis::pageXOffset(int subTopic) const {
    if (subTopic < 0 || subTopic >= SubTopicCount) return 0;
    return XOffsets[subTopic];
}

void DataAnalysis::drawPage(int subTopic) {
    switch (subTopic) {
    case 0: DrawFrequencyDistribution(); break;
    case 1: DrawStandardDeviation(); break;
    case 2: DrawPieChart(); break;
    case 3: DrawProbabilityTree(); break;
    case 4: DrawAdditionLaw(); break;
    case 5: DrawMultiplicationLaw(); break;
    case 6: DrawQuartiles(); break;
    case 7: DrawCumulativeFrequency(); break;
    case 8: DrawEvenDistribution(); break;
    case 9: DrawSamplingTheory(); break;
    case 10: DrawCorrelation(); break;
    case 11: DrawMovingAverage(); break;
    case 12: DrawSeasonality(); break;
    default:
        if (subTopic > 1 && subTopic < SubTopicCount) drawPlannedPage(subTopic);
        break;
    }
}

// The pages still to come show their caption and their button captions.
void DataAnalysis::drawPlannedPage(int subTopic) {
    setPageCaption(subTopicTitle(subTopic));
    const char* first[SubTopicCount] = {nullptr, nullptr, "Random Values", "Toss Coins", "Pointer", "Throw Dice",
                                        "Arrange values", "New Values", "Random Values", "New Values", "New Values",
                                        "New Values", "Random Values"};
    const char* second[SubTopicCount] = {nullptr, nullptr, nullptr, nullptr, "New Balls", "Reset Score", nullptr,
                                         nullptr, "Rounded Values", nullptr, "Show Scatter", nullptr, nullptr};
    // The caption names the step that the next press leads to, not the present one: at step 1 it
    // offers two coins, at step 2 three, and at step 3 one again. The two captions below follow
    // the same rule for their on and off states.
    if (subTopic == 3) second[3] = TriggerStep == 1 ? "Two Coins" : TriggerStep == 2 ? "Three Coins" : "One Coin";
    if (subTopic == 8 && EvenValuesRounded) second[8] = "Actual Values";
    if (subTopic == 10 && ScatterView) second[10] = "Clear Scatter";
    // A null entry leaves the button's caption as it stands.
    if (first[subTopic]) ignoreErrors([&] { Trigger(0).setText(QString::fromLatin1(first[subTopic])); });
    if (second[subTopic]) ignoreErrors([&] { Trigger(1).setText(QString::fromLatin1(second[subTopic])); });
}

void DataAnalysis::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(Notes[subTopic], noteText);
}

std::optional<QString> DataAnalysis::valueHeading(int subTopic, int index) {
    const ValueButton* b = valueButton(subTopic, index);
    // No heading is returned for a button without a row in the table.
    if (!b) return std::nullopt;
    return QString::fromLatin1(b->heading);
}

// Describes what a typed number does without doing it: the target field (a double or a 16-bit
// whole number), the value before limiting, and the limits. takeEnteredValue stores through it and
// enteredCaption only reads it, so the box and the field obey the same limits. In the limit pairs
// -1 marks an upper limit. Some limits come from other fields, so they are worked out afresh at
// each call.
DataAnalysis::BoxEntry DataAnalysis::boxEntry(int subTopic, int index, double typed) {
    // Dice and range entries drop their sign, so -4 counts as 4. The other cases use the number as
    // typed, because the bounds of the even distribution may be negative.
    const double size = std::abs(typed);
    switch (subTopic * 2 + index) {
    case 10: return {&DiceCount, nullptr, size, {{1, 2}, {6, -1}}};  // "No. Dice 1-6": at least one die is thrown
    // "Dice Value": rounded in double, so no count overflows the field.
    case 11: return {nullptr, &DiceValue, platform::roundHalfEven(size), {{1, 2}, {6, -1}}};
    // The minimum may not pass the present maximum: with MaxRange at 480, a typed 600 is held at
    // 480.
    case 12: return {&MinRange, nullptr, size, {{MaxRange, -1}}};
    case 13: return {&MaxRange, nullptr, size, {{999, -1}}};
    // Ten classes of whole numbers from 0 need a range of at least 10, so
    // that each class has an interval of its own.
    case 14: return {&MaxRange, nullptr, size, {{999, -1}, {10, 3}}};
    // A bound is held as typed, and its box shows every digit typed.
    case 16: return {&LowerValue, nullptr, typed, {{50, -1}}, true};
    case 17: return {&UpperValue, nullptr, typed, {{50, -1}}, true};
    case 18:
    case 20: return {&ValueCount, nullptr, typed, {{24, -1}, {5, 0}}};
    case 19: return {&Tolerance, nullptr, typed, {{1, -1}, {0.3, 0}}, true};
    // Keeps at least ten more weeks than averaging points. With 5 points the weeks run from 15 to
    // 50; with 20 weeks the points run from 5 to 10.
    case 22: return {&WeekCount, nullptr, typed, {{50, -1}, {AveragePoints + 10, 0}}};
    // At most "Weeks" - 10, so the pair keeps the rule of "Weeks" whichever
    // of the two was typed last.
    case 23: return {&AveragePoints, nullptr, typed, {{WeekCount - 10, -1}, {5, 0}}};
    case 24: return {&QuarterCount, nullptr, typed, {{16, -1}, {4, 0}}};
    default: return {};
    }
}

// Stores a keypad entry in the field of its button. The score or quartile flags are cleared first,
// then the value is limited and stored, and only then are the dice thrown, so that the first throw
// already uses the new number of dice or the new value.
void DataAnalysis::takeEnteredValue(int subTopic, int index) {
    if (!valueButton(subTopic, index)) return;
    const double typed = platform::Val(KeypadEntryText());
    if (subTopic == 5) {
        ThrowCount = 0;
        SuccessCount = 0;
    }
    if (subTopic == 6) {
        QuartileArranged = 0;
        QuartileNewData = -1;
    }
    const BoxEntry e = boxEntry(subTopic, index, typed);
    if (e.value) {
        *e.value = e.kept;
        LimitInputValue(*e.value, e.bounds);
        if (e.typedText) showTypedValue(index, *e.value);
    } else if (e.whole) {
        // Limiting is done on the double, before the value is narrowed to 16 bits: a typed 70000
        // becomes 6 first, whereas narrowing it first would lose its size.
        double whole = e.kept;
        LimitInputValue(whole, e.bounds);
        *e.whole = static_cast<std::int16_t>(whole);
    }
    // A new number of dice or value starts the score again with a first throw.
    if (subTopic == 5) ThrowDice();
}

// Gives the text for the box after an entry and changes no field. The text passed in as "written"
// stands unless the page shows typed digits, the range is reversed or a limit has changed the
// value.
std::optional<QString> DataAnalysis::enteredCaption(int subTopic, int index, const QString& entry,
                                                    const QString& written) {
    if (!valueButton(subTopic, index)) return written;
    const BoxEntry e = boxEntry(subTopic, index, platform::Val(entry));
    double value = e.kept;
    const std::optional<QString> limited = BoundedText(value, e.bounds);
    if (e.typedText) return dataanalysis::typedBoxText(value);
    if (subTopic == 6) {
        // The quartiles' page puts a reversed range in order, and both boxes
        // say so.
        const auto [min, max] = orderedRange(index == 0 ? value : MinRange, index == 1 ? value : MaxRange);
        if (min != (index == 0 ? value : MinRange)) return dataanalysis::str(index == 0 ? min : max).trimmed();
    }
    return limited.value_or(written);
}

void DataAnalysis::showTypedValue(int index, double value) {
    SuppressLabelChange = -1;
    ignoreErrors([&] { WriteLabelCaption(&InputLabel(index), dataanalysis::typedBoxText(value)); });
}

// Button 0 mostly renews the page's data and button 1 mostly changes how it is shown or resets it.
// For pages 0 to 12 a spin of the pointer is the one action that returns false.
bool DataAnalysis::triggerAction(int subTopic, int index) {
    // Cycles through 1, 2 and 3: from 3 it falls to 0 and is raised to 1 at once, so 0 is never
    // left behind.
    const auto stepOn = [this] {
        if (TriggerStep > 2) TriggerStep = 0;
        ++TriggerStep;
    };
    switch (subTopic) {
    case 0:
        if (index == 0) NewFrequencyData();
        else stepOn();
        return true;
    case 3:
        if (index == 1) stepOn();
        return true;
    case 4:
        if (index == 0) {
            SpinPointer();
            return false;
        }
        // "New Balls": a new series on a new wheel.
        SpinCount = 0;
        HitCount = 0;
        PointerAngle = 0;
        PointerBall = 0;
        NewWheel();
        ignoreErrors([] { ShowTriggerButtons(-1, 0, 0); });
        return true;
    case 5:
        if (index == 0) {
            ThrowDice();
        } else if (index == 1) {
            // Unlike a new number of dice or a new dice value, this reset makes no throw: the
            // score stays at zero until "Throw Dice" is pressed.
            ThrowCount = 0;
            SuccessCount = 0;
            DiceShown = 0;
        }
        return true;
    case 6:
        // The flag is -1 or 0, and inverting the bits turns each into the other. A field that held
        // 1 would become -2, still nonzero, so flags switched this way must be set to -1 and not
        // to 1.
        if (index == 0) QuartileNewData = static_cast<std::int16_t>(~QuartileNewData);
        return true;
    case 8:
        if (index == 0) {
            drawEvenRandoms();
        } else {
            // Only the display mode changes here. The twenty numbers stay, so the student can
            // compare the same set rounded and unrounded.
            EvenValuesRounded = static_cast<std::int16_t>(~EvenValuesRounded);
        }
        return true;
    case 10:
        if (index == 0) drawXYValues();
        else ScatterView = static_cast<std::int16_t>(~ScatterView);
        return true;
    default: return subTopic >= 0 && subTopic < SubTopicCount;
    }
}

// An activation shows the toolbar buttons of the window's mask; the list view
// of the quartiles page has no calculations to show, so there the button
// stays hidden, as the page left it.
void DataAnalysis::activated() {
    // Both conditions are needed: QuartileArranged can stay nonzero after the student has moved to
    // another page, where the calculations button must remain.
    if (currentSubTopic() == 6 && QuartileArranged != 0) setToolbarButtonVisible(ShowCalculationsButton, false);
}

void DataAnalysis::Picture1_Click() {
    // The inherited click handling runs first, then the graph window is hidden. loadedInstance is
    // tested for null, so a click with no graph window loaded passes without effect.
    TopicWindow::Picture1_Click();
    ignoreErrors([] {
        if (Plotform* plot = platform::loadedInstance<Plotform>()) plot->hide();
    });
}

}  // namespace tavimo
