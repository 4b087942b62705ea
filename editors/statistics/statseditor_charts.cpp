// The chart kinds 0 to 4 and 6 of the statistics editor. Every chart draws on
// Picture1 (581 x 445 units) at zoom step 0; each step runs with errors
// ignored, so a value that cannot be formed leaves out only what needs it.
#include "editors/statistics/statseditor.h"

#include "library/commandstring.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/formula.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"

#include <algorithm>
#include <cmath>

namespace tavimo {

namespace {

constexpr int Bold = -1;
constexpr int Plain = 0;
constexpr double OriginX = 50;
constexpr double OriginY = 400;
constexpr double AxisLength = 480;

template <class F>
void step(F&& f) {
    platform::ignoreErrors(std::forward<F>(f));
}

QString trimmed(double v) { return platform::numberText(static_cast<float>(v)); }

int whole(double v) { return static_cast<int>(platform::roundHalfEven(v)); }

}  // namespace

double StatsEditor::roundedScaleTop(double largest) {
    if (largest <= 0) return 0;
    // Whole frequencies are their own tenth multiples when they end in 0; a
    // density such as 76.2 rises to 80 like a frequency of 77 would.
    const double tens = std::ceil(largest / 10.0 - 1e-9);
    return tens * 10.0;
}

void StatsEditor::PrintVerticalText(int x, int& y, const QString& text, int colour) {
    for (QChar c : text) {
        step([&] { PrintText(x, y, QString(c), colour, 8, Bold); });
        y += 12;
    }
}

void StatsEditor::chartCaption() { setCaption(WindowTitle + QStringLiteral(":   ") + kindTitle(chartKind())); }

int StatsEditor::labelSize() const { return LastRow <= 10 ? 8 : 6; }

namespace {

// Where the frequency charts' vertical title, printed downwards from x 4,
// ends on the right, with a gap of 2 units: their scale numbers stay right
// of it.
int verticalTitleRight() {
    int widest = 0;
    for (const QChar c : QStringLiteral("Frequency Density"))
        step([&] { widest = std::max(widest, PrintTextWidth(QString(c), 8, Bold)); });
    return 4 + widest + 2;
}

}  // namespace

void StatsEditor::printScaleLabels(int right, const std::vector<ScaleLabel>& labels, QString (*format)(double),
                                   int left) {
    const int Margin = std::max(2, left);  // units kept clear on the left
    auto widest = [&](QString (*as)(double), int size) {
        int most = 0;
        for (const ScaleLabel& l : labels) step([&] { most = std::max(most, PrintTextWidth(as(l.value), size, Plain)); });
        return most;
    };
    QString (*const wholeUnits)(double) = [](double v) { return trimmed(platform::roundHalfEven(v)); };
    QString (*as)(double) = format;
    int size = 8;
    while (size > 6 && widest(as, size) > right - Margin) --size;
    if (widest(as, size) > right - Margin) {
        as = wholeUnits;
        size = 8;
        while (size > 6 && widest(as, size) > right - Margin) --size;
    }
    for (const ScaleLabel& l : labels) step([&] { PrintTextRight(right, l.y, as(l.value), 0, size, Plain); });
}

double StatsEditor::drawFrequencyScale(double largest, double atLeast) {
    double top = roundedScaleTop(std::max({0.0, largest, atLeast}));
    const double stepValue = top / 10.0;
    if (top == 0) top = 1;
    std::vector<ScaleLabel> labels;
    for (int i = 0; i <= 10; ++i) labels.push_back({390 - 37 * i, i * stepValue});
    printScaleLabels(40, labels, [](double v) { return trimmed(v); }, verticalTitleRight());
    return 370.0 / top;
}

void StatsEditor::drawTicks(double xs) {
    for (int i = 0; i <= LastRow; ++i)
        step([&] { DrawLine(0, static_cast<float>(OriginX + i * xs), OriginY, 0, 0, 5, 0, QString()); });
}

namespace {

// The density formula over the histograms: its name at (FormulaX, FormulaY),
// the fraction after it, the denominator's last line ending at FormulaBottom.
constexpr int FormulaX = 200;
constexpr int FormulaY = 40;
constexpr double FormulaBottom = 64;
const char* const FormulaName = "Frequency density";
const char* const FormulaNumerator = "Frequency of class interval";
const char* const FormulaDenominator = "Width of class interval (x2 - x1 + 1)";

// The nearest round step at or above `v`: 1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6 or 8
// times a power of ten.
double niceStep(double v) {
    if (v <= 0) return 0;
    const double power = std::pow(10.0, std::floor(std::log10(v)));
    for (const double m : {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0})
        if (m * power >= v * (1 - 1e-12)) return m * power;
    return 10 * power;
}

}  // namespace

void StatsEditor::drawFrequencyFormula() {
    step([&] {
        DrawFraction(FormulaX, FormulaY, 8, QString::fromLatin1(FormulaName), 0, -1, QString::fromLatin1(FormulaNumerator),
                     QString::fromLatin1(FormulaDenominator), Plain);
    });
}

double StatsEditor::scaleTopUnderFormula(const std::vector<Bar>& bars) {
    int nameWidth = 0, fractionWidth = 0;
    step([&] {
        nameWidth = PrintTextWidth(QString::fromLatin1(FormulaName) + QStringLiteral(" = "), 8, Plain);
        fractionWidth = std::max(PrintTextWidth(QString::fromLatin1(FormulaNumerator), 8, Plain),
                                 PrintTextWidth(QString::fromLatin1(FormulaDenominator), 8, Plain));
    });
    const double right = FormulaX + nameWidth + fractionWidth + 4;
    double highest = 0;
    for (const Bar& b : bars)
        if (b.right > FormulaX && b.left < right) highest = std::max(highest, b.height);
    // A bar of height h stands h * 370 / top above the axis at 400; it must
    // end below the formula, with a little air.
    return highest * 370.0 / (OriginY - FormulaBottom - 3);
}

namespace {

void drawAxes(const char* commands) {
    step([&] { DrawCommandString(50, 30, QString::fromLatin1(commands)); });
}

}  // namespace

void StatsEditor::printAxisLabels(const std::vector<AxisLabel>& labels, int size) {
    constexpr int Lines[] = {410, 419};
    constexpr double Gap = 3;  // units between two labels of one line
    double lastRight[] = {-1e9, -1e9};
    for (const AxisLabel& label : labels) {
        double width = 0;
        step([&] { width = PrintTextWidth(label.text, size, Plain); });
        const int centre = whole(label.x);
        const double left = centre - width / 2;
        for (int line = 0; line < 2; ++line) {
            if (left < lastRight[line] + Gap) continue;
            step([&] { PrintTextCentred(centre, Lines[line], label.text, 0, size, Plain); });
            lastRight[line] = left + width;
            break;
        }
    }
}

// ---- Kind 0 -------------------------------------------------------------------------

void StatsEditor::DrawFrequencyPolygon() {
    step([&] { chartCaption(); });
    const int n = LastRow;
    int y = 160;
    PrintVerticalText(4, y, QStringLiteral("Frequency"), 0);
    drawAxes("c0 d370 r480");
    std::int32_t largest = 0;
    for (int i = 0; i <= n; ++i) largest = std::max(largest, FrequencyArray[static_cast<std::size_t>(i)]);
    const double k = drawFrequencyScale(largest);
    const double xs = AxisLength / n;
    drawTicks(xs);
    step([&] { PrintTextCentred(300, 427, QStringLiteral("Data Values x"), 0, 8, Bold); });
    for (int i = 0; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const double x1 = OriginX + i * xs;
        const double y1 = OriginY - FrequencyArray[r] * k;
        double x2 = OriginX + (i + 1) * xs;
        double y2 = OriginY - FrequencyArray[r + 1] * k;
        if (i == n) {
            x2 = x1;
            y2 = y1;
        }
        step([&] { PrintTextCentred(whole(x1), 410, trimmed(ValueArray[r]), 0, 8, Plain); });
        step([&] { DrawLine(0, float(x1), float(y1), -1, float(x2), float(y2), 12, QString()); });
        step([&] { DrawLargeDot(whole(x1), whole(y1), 9); });
    }
}

// ---- Kind 1 -------------------------------------------------------------------------

void StatsEditor::DrawGroupedFrequencyPolygon() {
    step([&] { chartCaption(); });
    const int n = LastRow;
    int y = 160;
    PrintVerticalText(4, y, QStringLiteral("Frequency"), 0);
    std::int32_t largest = 0;
    for (int i = 0; i <= n; ++i) largest = std::max(largest, FrequencyArray[static_cast<std::size_t>(i)]);
    const double k = drawFrequencyScale(largest);
    const double xs = AxisLength / (n + 1);
    drawTicks(xs);
    step([&] { PrintTextCentred(300, 427, QStringLiteral("Class range x1 to x2."), 0, 8, Bold); });
    auto middle = [&](int i) { return OriginX + xs / 2 + i * xs; };
    auto height = [&](int i) { return OriginY - FrequencyArray[static_cast<std::size_t>(i)] * k; };
    std::vector<AxisLabel> labels;
    for (int i = 0; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        labels.push_back({middle(i), Values[r]->text() + QLatin1Char('-') + Values1[r]->text()});
        step([&] {
            DrawLine(3, float(OriginX + i * xs), float(OriginY), 0, float(xs), float(height(i) - OriginY), 6,
                     QStringLiteral("B"));
        });
        if (i < n)
            step([&] {
                DrawLine(0, float(middle(i)), float(height(i)), -1, float(middle(i + 1)), float(height(i + 1)), 2,
                         QString());
            });
        step([&] { DrawLargeDot(whole(middle(i)), whole(height(i)), 9); });
    }
    printAxisLabels(labels, labelSize());
    drawAxes("c0 d370 r480");
}

// ---- Kind 2 -------------------------------------------------------------------------

void StatsEditor::DrawBarChart() {
    step([&] { chartCaption(); });
    const int n = LastRow;
    int y = 160;
    PrintVerticalText(4, y, QStringLiteral("Frequency"), 0);
    drawAxes("c0 d370 r480");
    std::int32_t largest = 0;
    for (int i = 0; i <= n; ++i) largest = std::max(largest, FrequencyArray[static_cast<std::size_t>(i)]);
    const double k = drawFrequencyScale(largest);
    const double xs = AxisLength / (n + 1);
    drawTicks(xs);
    step([&] { PrintText(290, 427, QStringLiteral("Labels"), 0, 8, Bold); });
    for (int i = 0; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const double c = OriginX + xs / 2 + i * xs;
        step([&] { PrintTextCentred(whole(c), 410, Values[r]->text(), 0, labelSize(), Plain); });
        step([&] {
            DrawLine(0, float(c - 7), float(OriginY), 0, 15, float(-FrequencyArray[r] * k), 6, QStringLiteral("BF"));
        });
    }
}

// ---- Kind 3 -------------------------------------------------------------------------

void StatsEditor::DrawHistogram() {
    step([&] { chartCaption(); });
    const int n = LastRow;
    // The class width counts both limits: the class 1 to 5 is 5 wide, and a
    // class with x2 = x1 is 1 wide, so its scale shows plain frequencies.
    double w = platform::roundHalfEven(platform::Val(Values1[0]->text()) - platform::Val(Values[0]->text())) + 1;
    const bool plainFrequencies = w <= 1;
    if (w <= 0) w = 1;
    std::array<double, Rows + 1> h{};
    double largest = 0;
    for (int i = 0; i <= n; ++i) {
        h[static_cast<std::size_t>(i)] = platform::Val(Freq[static_cast<std::size_t>(i)]->text());
        largest = std::max(largest, h[static_cast<std::size_t>(i)]);
    }
    drawAxes("c0 d370 r480");
    const double xs = AxisLength / (n + 1);
    // The tallest bar reaches the top, unless it would reach into the
    // formula: then the scale rises to the next round density step.
    double top = largest;
    if (!plainFrequencies) {
        std::vector<Bar> bars;
        for (int i = 0; i <= n; ++i)
            bars.push_back({OriginX + i * xs, OriginX + (i + 1) * xs, h[static_cast<std::size_t>(i)]});
        const double needed = scaleTopUnderFormula(bars);
        if (needed > top) top = niceStep(needed / w / 10) * 10 * w;
    }
    const double stepValue = top / 10.0;
    const double k = 370.0 / (top == 0 ? 1.0 : top);
    std::vector<ScaleLabel> scale;
    for (int i = 0; i <= 10; ++i) scale.push_back({390 - 37 * i, i * stepValue / w});
    printScaleLabels(40, scale, [](double v) { return FormatValue(static_cast<float>(v)); }, verticalTitleRight());
    step([&] { PrintTextCentred(300, 427, QStringLiteral("Class range x1 to x2"), 0, 8, Bold); });
    std::vector<AxisLabel> labels;
    for (int i = 0; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const double x = OriginX + i * xs;
        labels.push_back({x, trimmed(ValueArray[r])});
        step([&] { DrawLine(0, float(x), float(OriginY), 0, float(xs), float(-h[r] * k), 14, QStringLiteral("BF")); });
        step([&] { DrawLine(0, float(x), float(OriginY), 0, float(xs), float(-h[r] * k), 0, QStringLiteral("B")); });
    }
    labels.push_back({OriginX + (n + 1) * xs, trimmed(w + ValueArray[static_cast<std::size_t>(n)])});
    printAxisLabels(labels, labelSize());
    if (!plainFrequencies) {
        drawFrequencyFormula();
        int y = 110;
        PrintVerticalText(4, y, QStringLiteral("Frequency Density"), 0);
    } else {
        int y = 140;
        PrintVerticalText(4, y, QStringLiteral("Frequency"), 0);
    }
}

// ---- Kind 4 -------------------------------------------------------------------------

void StatsEditor::DrawUnequalHistogram() {
    step([&] { chartCaption(); });
    const int n = LastRow;
    std::array<double, Rows + 1> width{};
    std::int32_t total = 0;  // W, in 32 bits
    double largest = 0;
    for (int i = 0; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        width[r] = static_cast<double>(ValueToArray[r]) - ValueArray[r] + 1;
        total += static_cast<std::int32_t>(std::max(0.0, platform::roundHalfEven(width[r])));
        // The real density: 7 over a class 5 wide stands at 1.4. A class of
        // no width keeps its frequency as its height.
        DensityArray[r] = width[r] > 0 ? FrequencyArray[r] / width[r] : FrequencyArray[r];
        largest = std::max(largest, DensityArray[r]);
    }
    int y = 110;
    PrintVerticalText(4, y, QStringLiteral("Frequency Density"), 0);
    drawAxes("c0 d370 r480");
    auto barWidthOf = [&](std::size_t r) { return total > 0 ? AxisLength * std::max(0.0, width[r]) / total : 0.0; };
    std::vector<Bar> bars;
    double left = OriginX;
    for (int i = 0; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        bars.push_back({left, left + barWidthOf(r), DensityArray[r]});
        left += barWidthOf(r);
    }
    const double k = drawFrequencyScale(largest, scaleTopUnderFormula(bars));
    step([&] { PrintTextCentred(300, 427, QStringLiteral("Class range x1 to x2"), 0, 8, Bold); });
    double x = OriginX;
    std::vector<AxisLabel> labels;
    for (int i = 0; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const double barWidth = barWidthOf(r);
        labels.push_back({x, trimmed(ValueArray[r])});
        step([&] {
            DrawLine(0, float(x), float(OriginY), 0, float(barWidth), float(-DensityArray[r] * k), 11,
                     QStringLiteral("BF"));
        });
        step([&] {
            DrawLine(0, float(x), float(OriginY), 0, float(barWidth), float(-DensityArray[r] * k), 0,
                     QStringLiteral("B"));
        });
        x += barWidth;
    }
    printAxisLabels(labels, labelSize());
    drawFrequencyFormula();
}

}  // namespace tavimo
