#pragma once
// The topic window "DATA ANALYSIS": statistics and probability worked on
// random data, one page per sub-topic.
//
//   0 Frequency Distribution.   1 Standard Deviation.   2 Pie Chart.
//   3 Probability Tree.   4 Probability Addition Law.
//   5 Probability Multiplication Law.   6 Quartiles.
//   7 Cumulative Frequency, Box Plot.   8 Continuous Even Distribution.
//   9 Sampling Theory.   10 Correlation Analysis.   11 Moving Average.
//   12 Seasonality.
//
// Every random draw comes from the platform's random service; reseeding from
// the clock mixes the time of day into the generator's present state, so two
// reseeds within one second still give different sequences.
#include "shell/topicwindow.h"
#include "shell/valueentry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

namespace tavimo {

class DataAnalysis : public TopicWindow {
    Q_OBJECT
public:
    DataAnalysis();

    static constexpr std::int16_t Slot = 78;
    static constexpr int SubTopicCount = 13;

    // ---- Fields shared by the pages ----------------------------------------
    std::array<std::int16_t, 1001> SampleValues{};
    std::array<std::int16_t, 11> ClassFrequencies{};
    std::int16_t TriggerStep = 0;
    std::int16_t LoopCounter = 0;
    double DiceCount = 0;
    std::int16_t DiceValue = 0;
    std::int16_t ThrowCount = 0;
    std::int16_t SuccessCount = 0;
    // The dice of the last throw, DiceThrown[1..DiceShown]; none after "Reset Score".
    std::array<std::int16_t, 7> DiceThrown{};
    std::int16_t DiceShown = 0;
    double MinRange = 0;
    double MaxRange = 0;
    std::int16_t QuartileArranged = 0;
    std::int16_t QuartileNewData = 0;
    // The typed decimals are held in double precision, so every digit typed
    // (the keypad takes fifteen characters) comes back in the box and the working.
    double LowerValue = 0;
    double UpperValue = 0;
    std::array<double, 21> EvenRandoms{};
    std::int16_t EvenValuesRounded = 0;
    double ValueCount = 0;
    double Tolerance = 0;
    std::array<double, 25> XValues{};
    std::array<double, 25> YValues{};
    std::int16_t ScatterView = 0;
    double WeekCount = 0;
    double AveragePoints = 0;
    double QuarterCount = 0;
    // The addition-law wheel and its series of spins.
    std::array<std::int16_t, 9> RedBallFlags{};
    std::int16_t RedBallCount = 0;
    std::int16_t SpinCount = 0;
    std::int16_t HitCount = 0;
    std::int16_t PointerAngle = 0;
    std::int16_t PointerBall = 0;
    // The wheel on the page (colour code of ball 1..8, 0 before the first
    // wheel) and what the spins since it was made show on it: the result of
    // each row (1 "Hit.", 2 "Miss.", 0 none) and the pointer's angle (-1 none).
    std::array<std::int16_t, 9> BallColours{};
    std::array<std::int16_t, 9> SpinRows{};
    std::int16_t ShownPointerAngle = -1;

    // ---- Fields of the cumulative frequency, moving-average and seasonality pages
    std::array<std::int16_t, 11> ClassLower{};
    std::array<std::int16_t, 11> ClassUpper{};
    std::array<std::int16_t, 11> CumulativeFrequencies{};
    std::array<double, 51> WeeklyData{};
    std::int16_t ExampleWeek = 0;
    std::array<double, 26> QuarterlyData{};
    double QuarterNumber = 0;

    // Every draw of the pages: a uniform number in [0, 1) (tests script it).
    std::function<float()> RandomNumber;

    // ---- Pages ----------------------------------------------------------------
    void DrawFrequencyDistribution();
    void DrawStandardDeviation();
    // One band marker of the normal curve: ticks at both ends of a dimension
    // line labelled "±<label>σ".
    static void DrawSdBand(int x, int y, int halfLength, platform::OleColor colour, const QString& label);
    // Heights h(1) to h(50) of the drawn normal curve (mean 50, spread 14
    // curve steps); h(0) is 0.
    static std::array<float, 51> NormalCurveHeights();
    void DrawPieChart();
    void DrawQuartiles();
    void DrawEvenDistribution();
    void DrawSamplingTheory();
    // A standard normal table: T(i) = P(Z > i / 100) to four decimals, for z
    // from 0 to 3.99.
    static constexpr int NormalTableRows = 400;
    static const std::array<double, NormalTableRows>& NormalTailTable();
    void DrawProbabilityTree();
    // A coin at (x, y), tossed: 1 heads, 0 tails.
    int TossCoin(int x, int y);
    static void DrawCoinBranch(int x, int y, int halfHeight);
    void DrawAdditionLaw();
    static void DrawBall(int x, int y, platform::OleColor colour);
    // A new wheel of random colours with at least one red ball; no spin shows on it yet.
    void NewWheel();
    // "Pointer": one spin of the addition-law wheel, drawn straight onto the page.
    void SpinPointer();
    void DrawMultiplicationLaw();
    // A throw of the dice: counted, and a success when every die shows the value.
    void ThrowDice();
    // One die face; x moves 19 units on.
    static void DrawDiceFace(int& x, int y, int value);

    // A new data set of the frequency page: 100 whole numbers 0 to 9 and
    // their frequencies.
    void NewFrequencyData();
    // Reseeds the platform generator from the time of day, mixed with its
    // present state.
    static void ReseedFromClock();
    // The sub-topic titles ("Frequency Distribution." ...).
    static QString subTopicTitle(int subTopic);

    // Sub-topics 7 and 10 (dataanalysis_cumulative.cpp), 11 and 12
    // (dataanalysis_series.cpp).
    void DrawCumulativeFrequency();
    void DrawCorrelation();
    void DrawMovingAverage();
    void DrawSeasonality();

    void Picture1_Click() override;

protected:
    void loadWindow() override;
    void restoreDefaults() override;
    bool offersCalculations(int subTopic) const override;
    bool offersGraph(int subTopic) const override;
    void setUpSubTopic(int subTopic) override;
    std::int16_t pageXOffset(int subTopic) const override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    std::optional<QString> valueHeading(int subTopic, int index) override;
    void takeEnteredValue(int subTopic, int index) override;
    std::optional<QString> enteredCaption(int subTopic, int index, const QString& entry, const QString& written) override;
    bool triggerAction(int subTopic, int index) override;
    void activated() override;

private:
    // The main window's toolbar button "Show calculations.", which the
    // quartiles page offers in its quartile view only.
    static constexpr int ShowCalculationsButton = 4;

    // What a spin draws, with DrawXOffset 0: the pointer at an angle over the
    // wiped centre, the result row of a spin, the score of the series.
    void drawPointer(int angle);
    void drawSpinRow(int spin);
    void drawScore();
    void drawXYValues();
    // Reseeds from the clock and draws the even distribution's 20 fractions,
    // each held at the four places its working shows.
    void drawEvenRandoms();
    void drawPlannedPage(int subTopic);
    // Writes a typed decimal into value box `index` with every digit typed, in
    // place of the keypad's single-precision text.
    void showTypedValue(int index, double value);
    // An entry of a value box: the value it sets (or the whole number, for
    // the dice value), what it keeps of the entry, the bounds it is kept to
    // in order, and whether the box then shows every digit typed.
    struct BoxEntry {
        double* value = nullptr;
        std::int16_t* whole = nullptr;
        double kept = 0;
        EntryBounds bounds;
        bool typedText = false;
    };
    BoxEntry boxEntry(int subTopic, int index, double typed);
    // The quartiles' range put in order: a minimum above the maximum takes
    // the maximum's place, and the maximum becomes the old minimum, rounded.
    static std::pair<double, double> orderedRange(double min, double max);
};

}  // namespace tavimo
