#pragma once
// The statistics editor "Statistics Editor": a table of up to 16 rows (a value
// or a class x1 to x2, and a frequency) drawn as one of seven chart kinds, the
// notes of each kind in place of the chart, and value entry through the keypad
// dialog. The chart kind lives in SubTopic at slot 126; every opening starts
// on kind 0 with fresh random frequencies.
#include "platform/form.h"
#include "platform/picturebox.h"
#include "shell/panel3d.h"
#include "shell/wholevaluelabel.h"

#include <QComboBox>
#include <QLabel>
#include <QPoint>
#include <QPointF>
#include <QToolBar>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavimo {

// A white bordered table cell that reports a press while it is enabled. A
// value too wide for it is written smaller or on two rows, never cut.
class StatsCell : public WholeValueLabel {
    Q_OBJECT
public:
    explicit StatsCell(QWidget* parent);
    // What a press on the cell does (the window's Click of the cell).
    void click();
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// The five values of the box plot of a grouped frequency table: the lowest
// and highest class limits that hold observations, and the quartiles and the
// median read from the cumulative frequency at N/4, N/2 and 3N/4,
// interpolated within their class between its boundaries. With no
// observations there are none.
struct BoxPlotValues {
    std::int32_t total = 0;  // N
    std::optional<double> lowest, lowerQuartile, median, upperQuartile, highest;
    int lowestRow = 0, highestRow = 0;  // the classes of the lowest and the highest value
    // The boundaries of the classes: row i runs from lowerBoundary + i width
    // to lowerBoundary + (i + 1) width.
    double lowerBoundary = 0, width = 0;
    // The quartiles and the median as written: their exact value where it
    // ends within two decimals, else rounded to two (halves away from zero).
    QString lowerQuartileText, medianText, upperQuartileText;
};

class StatsEditor : public platform::Form {
    Q_OBJECT
public:
    static constexpr int WindowWidth = 14235;
    static constexpr int WindowHeight = 9615;
    static constexpr int Slot = 126;
    static constexpr int Rows = 16;
    static constexpr int KindCount = 7;
    // The largest frequency a cell takes.
    static constexpr std::int32_t MaxFrequency = 32767;
    // The largest class limit the table takes: ten digits, which a cell
    // still shows whole on two rows.
    static constexpr double MaxClassLimit = 9999999999.0;

    // The trimmed number text of a value: every digit of a whole number,
    // never in exponent form within the table's range.
    static QString trimmedText(double v);
    enum ChartKind : int {
        FrequencyPolygon = 0,
        GroupedPolygon = 1,
        BarChart = 2,
        Histogram = 3,
        UnequalHistogram = 4,
        CumulativePolygon = 5,
        PieChart = 6
    };

    StatsEditor();

    QToolBar* Toolbar1;
    QComboBox* Combo1;  // chart kinds
    platform::PictureBox* Picture1;
    QLabel* Label9;  // the notes over the chart
    Panel3D* SSPanel1;
    QLabel* Label2;  // column heading
    std::array<QLabel*, Rows> Nlabel{};
    std::array<StatsCell*, Rows> Values{};
    std::array<StatsCell*, Rows> Values1{};
    std::array<StatsCell*, Rows> Freq{};
    QLabel* Label1;     // "No. Values"
    QComboBox* Combo2;  // number of values
    Panel3D* SSPanel2;  // the caption after every redraw
    platform::PictureBox* Calcbox;

    // Window variables.
    QString WindowTitle;
    int FormSlot = 0;
    int EntryColumn = 0;
    int LastRow = 0;
    // The class limits are whole numbers, held exactly.
    std::array<double, Rows + 1> ValueArray{};
    std::array<double, Rows + 1> ValueToArray{};
    // Each frequency is at most MaxFrequency; sums of them are taken in 32 bits.
    std::array<std::int32_t, Rows + 1> FrequencyArray{};
    // The frequency density of each class of the unequal histogram, unrounded.
    std::array<double, Rows + 1> DensityArray{};

    // The kind the window shows (SubTopic at its slot).
    int chartKind() const;
    static QString kindTitle(int kind);
    static QString kindHeading(int kind);
    // The four notes paragraphs of a kind.
    static std::array<QString, 4> kindNotes(int kind);

    // Events.
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Combo1_Click(int index);
    void Combo2_Click(int index);
    void Toolbar1_ButtonClick(int button);
    void Picture1_Click();
    void Cell_Click(int column, int row);
    void Freq_Change(int row);
    void Values_Change(int row);

    // Procedures.
    void SetUpChartKind();
    void ShowDataColumns();
    void LoadDefaultData();
    void RedrawChart();
    void ShowChartNotes();
    void OpenValuePad(const QString& heading, int row);
    void FillClassRanges();
    // Keeps an entered class limit (column 0 x1, 1 x2) in order with its class
    // and the class before it, and moves the classes after it along.
    void LimitClassEntry(int column, int row);
    // An entered class limit kept in order, and the classes of equal width
    // filled after it: the cells as the entry leaves them.
    void takeClassEntry(int column, int row);
    // A frequency entered, or nothing for one a cell cannot hold.
    static std::optional<double> frequencyOf(const QString& entry);
    // x1 and x2 of the 16 rows.
    using ClassTable = std::array<std::array<double, 2>, Rows>;
    // The class limits as the cells hold them.
    ClassTable classTable() const;
    // The class limits of the rows in use if `value` were entered into column
    // `column` of row `row`: the equal classes filled from the first, or the
    // unequal ones moved so that each follows the one before.
    ClassTable classesAfter(int column, int row, double value) const;
    // Moves classes `from` to `to` each to start one after the class before
    // it ends, keeping its width.
    static void followOn(ClassTable& t, int from, int to);
    // Classes 1 to `lastRow` each one after the one before, as wide as the first.
    static void fillEqualClasses(ClassTable& t, int lastRow);
    // The highest limit of rows 0 to `lastRow`.
    static double highestLimit(const ClassTable& t, int lastRow);

    // Charts (statseditor_charts.cpp, statseditor_cumulative.cpp).
    void DrawFrequencyPolygon();
    void DrawGroupedFrequencyPolygon();
    void DrawBarChart();
    void DrawHistogram();
    void DrawUnequalHistogram();
    void DrawCumulativePolygon();
    void DrawFrequencyPie();
    // The label pair of a row of the pie: its name over its frequency.
    struct PieLabel {
        static constexpr int Half = 7;  // units from a pair's centre up to its name's line and down to its value's
        QString name, value;
        double from = 0, to = 0;  // its sector, degrees counter-clockwise from the right
        std::int32_t frequency = 0;
        QPoint at;                // the pair's centre, picture units
        int half = Half;          // a unit less where pairs moved off their sectors stand side by side
        bool leader = false;      // a line from the sector to a pair moved off it
        QPointF leaderFrom, leaderTo;  // picture units
    };
    // Places every pair clear of the pie, of the others and of the lines that
    // join moved pairs to their sectors, inside the picture: on the middle of
    // its sector where that is free, else on a ring round the pie in the
    // order of the sectors, joined to its sector by a line.
    // Whether every pair then reads.
    bool layPieLabels(std::vector<PieLabel>& labels, double centreX, double centreY, double radius) const;
    static void PrintVerticalText(int x, int& y, const QString& text, int colour);

    // A step of a scale, held exactly: digits x 10^exponent.
    struct ScaleStep {
        std::int64_t digits;
        int exponent;
        double value() const;
        // The decimal places of the step itself (0.25: 2; 1.5: 1; 20: 0).
        int places() const;
        // The mark of i steps, divided by 10^power, written with the places
        // the step has there: every mark of a scale in one form (0.00, 0.25,
        // 0.50 ... 2.50).
        QString mark(int i, int power = 0) const;
    };
    // The steps a scale is marked in: 1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6 or 8
    // times a power of ten.
    static constexpr std::int64_t RoundDigits[] = {10, 12, 15, 20, 25, 30, 40, 50, 60, 80};
    // The least round whole step whose ten steps reach `largest`: the scale
    // of counts (frequencies, cumulative frequencies). Up to a largest value
    // of 60 that is the largest rounded up to tens, over ten (37: 4); with
    // nothing counted it is 1, so the scale reads 0 to 10.
    static ScaleStep countStep(std::int64_t largest);
    // The box plot values of the rows 0 to LastRow as the captions hold them.
    BoxPlotValues boxPlotValues() const;

    // How many times the chart was drawn since the window opened.
    int redrawCount() const { return m_redraws; }

private:
    StatsCell* cell(int column, int row) const;
    void writeCell(QLabel* cell, const QString& text);
    // Writes the limits of rows 0 to `lastRow` that differ from the cells.
    void writeClasses(const ClassTable& t, int lastRow);
    void refreshArrays();
    void chartCaption();
    // The rounded frequency scale of the charts 0 to 2 for `largest`, and its k.
    double drawFrequencyScale(double largest);
    void drawTicks(double xs);
    int labelSize() const;
    // The labels under the horizontal axis, each centred on its x on the
    // line under the ticks, and the axis title under them. A label that would
    // run into another goes on a second line just below, between two of the
    // first line and never under one (the first and the last stand on the
    // first); where that leaves some out, the labels take three lines, then
    // the same a size smaller, so that every label reads. The title stands
    // clear under the lowest line, inside the picture.
    struct AxisLabel {
        double x;
        QString text;
    };
    void printAxisLabels(const std::vector<AxisLabel>& labels, int size, const QString& title);
    // The eleven marks of a count scale, each right-aligned at `right` with
    // its top at `bottom` - `pitch` i, or with `onValue` its figures centred
    // on that height. They print at size 8 when the widest
    // fits between `left` (at least 2 units in from the picture's left edge)
    // and `right`; otherwise one size smaller, down to 6. Every mark they
    // take (whole counts to 524272 and a round step above) fits at 6.
    void printCountScale(const ScaleStep& step, int right, int bottom, int pitch, int left = 0, bool onValue = false);
    void drawFrequencyFormula();
    // Where the density formula ends on the right (picture units).
    static double formulaRight();
    // A class of a histogram as its density scale sees it: its frequency,
    // its width (at least 1) and whether its bar stands under the formula.
    struct DensityClass {
        std::int64_t frequency, width;
        bool underFormula;
    };
    // The step of the ten equal steps of a density scale: the least round
    // step whose top holds every class's density, a bar under the formula
    // ending below it. With no frequency at all the scale reads 0 to 10.
    static ScaleStep densityStep(const std::vector<DensityClass>& classes);
    // The eleven numbers of a density scale, right-aligned at x 40: each its
    // own value, plain where they fit beside the vertical title, else in a
    // power of ten that the title names. Returns that power (0 for none).
    int printDensityScale(const ScaleStep& step);
    // The vertical title of a density scale from (4, y), "Frequency Density",
    // and over its numbers the power of ten they are written in, if any.
    static void printDensityTitle(int y, int power);
    int m_redraws = 0;
};

platform::Form* statsEditorWindow();

}  // namespace tavimo
