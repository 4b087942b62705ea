#pragma once
// The topic window "GRAPHING": graphs of straight lines and quadratics, the
// meeting point of two lines, the gradient of a curve and a distance/time
// graph.
//
//   0 y = n            1 x = n            2 y = x and y = Nx   3 y = mx + c
//   4 y = ax²          5 y = ax² + bx + c 6 y = -x with y = mx + c
//   7 gradient at a point of a curve      8 gradient between two points
//   9 distance / time graph
//
// Sub-topics 0, 1 and 7 to 9 draw on the picture; 2 to 6 fill the window's
// own chart. No contents position opens it: the main window's "More Topics"
// menu does.
#include "platform/chartcontrol.h"
#include "platform/colour.h"
#include "shell/topicwindow.h"
#include "shell/updown.h"

#include <QLabel>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tavimo {

class Graphing : public TopicWindow {
    Q_OBJECT
public:
    Graphing();

    static constexpr std::int16_t Slot = 73;
    static constexpr int SubTopicCount = 10;
    static const char* const PageTitles[SubTopicCount];

    // ---- The window's values (defaults restored by Proc_1) ----
    // The typed values are held in double precision, so that every digit
    // typed (the keypad takes fifteen characters) comes back on the page
    // and in its working.
    double MainValue = -4.5;  // n (0, 1), N (2), a (4, 5)
    double ValueM = 0.45;
    double ValueC = -4;
    double ValueB = 6;
    std::int16_t XRange = 100;  // x runs from -XRange to +XRange on the charts
    double PointX1 = 6.5;       // centre x (7), x1 (8), start time (9)
    double PointY1 = -3;        // centre y (7), y1 (8), start miles (9)
    double PointX2 = 8.2;       // x2 (8), end time (9)
    double PointY2 = -1;        // y2 (8), end miles (9)
    double RotationAngle = 56;   // the ruler's angle (7); the line's angle (8)

    // ---- Controls ----
    platform::ChartControl* MSChart1;
    UpDownControl* UpDown1[2];  // turns the ruler by 10 and by 1 degree
    QLabel* Label1;             // "Rotate"
    QLabel* Label2;             // the ruler's angle

    // ---- Pages ----
    void DrawHorizontalLineGraph();
    void DrawVerticalLineGraph();
    void DrawDiagonalsGraph();
    void DrawStraightLineGraph();
    void DrawQuadraticGraph();
    void DrawFullQuadraticGraph();
    void DrawSimultaneousGraph();
    void DrawGradientAtPoint();
    void DrawGradientBetweenPoints();
    void DrawDistanceTimeGraph();

    // The ruler turned by `degrees` (counter-clockwise), kept within 0 to 359.
    void rotate(double degrees);

    // The slope of the ruler of sub-topic 7 at its whole-degree angle.
    struct RulerGradient {
        enum Kind { Rising, Falling, Flat, Vertical } kind = Rising;
        int angle = 0;  // 0 to 359
    };
    RulerGradient rulerGradient() const;
    // The ruler's legs in graph units and their ratio, the gradient's size,
    // as the page writes them; no ratio for an upright ruler.
    struct RulerLegs {
        QString across, up, ratio;
    };
    static RulerLegs rulerLegs(const RulerGradient& gradient);
    // The angle of the line through the two points of sub-topic 8 from the
    // positive x direction, -90 to 90 degrees: negative for a line that falls
    // to the right, 90 for points above each other; none when they coincide.
    std::optional<double> lineAngle() const;
    // Hours since midnight of a 24-hour clock reading: 1330 gives 13.5.
    static double clockHours(double time);

protected:
    void restoreDefaults() override;
    bool offersCalculations(int subTopic) const override;
    void setUpSubTopic(int subTopic) override;
    std::int16_t pageXOffset(int subTopic) const override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    std::optional<QString> valueHeading(int subTopic, int index) override;
    void takeEnteredValue(int subTopic, int index) override;
    std::function<void()> keptEntryState(int subTopic) override;

private:
    struct ValueButton {
        QString caption;
        double* value = nullptr;       // a single value ...
        std::int16_t* range = nullptr;  // ... or the x range
        const char* heading = "Decimal No.";
        double limit = 0;  // bound of LimitInputValue (mode 1 and -1 cap, 0 floor)
        int mode = NoBound;
    };
    static constexpr int NoBound = 99;
    std::vector<ValueButton> buttonsOf(int subTopic);

    // Grids and their texts (graphing_grids.cpp).
    void DrawLineGraphGrid();
    void DrawScaledGrid(const QString& title, int topValue, const QString& topLabel);
    void DrawGradientGrid();
    void DrawGradientAxisNames();
    void DrawDistanceTimeGrid(const QString& topLabel);
    static void PrintTextDownwards(int x, int& y, const QString& text, platform::OleColor colour, int bold);

    // The chart of sub-topics 2 to 6: one column a series, y = f(x) for x
    // from -XRange to +XRange, the colour code of each series.
    struct ChartSeries {
        std::function<QVariant(int x)> y;
        std::int16_t colour;
    };
    void fillChart(const std::vector<ChartSeries>& series, const QString& xTitle);
    void placeChart();
    // The staggered table of values of the two quadratics (sub-topics 4, 5).
    void drawTableOfValues(bool full);
    int xRange() const;
};

}  // namespace tavimo
