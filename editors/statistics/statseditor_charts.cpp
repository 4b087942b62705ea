// The chart kinds 0 to 4 and 6 of the statistics editor. Every chart draws on
// Picture1 (581 x 445 units) at zoom step 0; each step runs with errors
// ignored, so a value that cannot be formed leaves out only what needs it.
#include "editors/statistics/statseditor.h"

#include "library/commandstring.h"
#include "library/draw.h"
#include "library/formula.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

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

QString trimmed(double v) { return StatsEditor::trimmedText(v); }

int whole(double v) { return static_cast<int>(platform::roundHalfEven(v)); }

}  // namespace

// ---- Scales -------------------------------------------------------------------------

namespace {

// n x 10^exponent written out exactly with `places` decimals (n x 10^exponent
// has no more than that).
QString decimalText(std::int64_t n, int exponent, int places) {
    // The value in units of the last place: n x 10^(exponent + places).
    QString digits = QString::number(n < 0 ? -n : n);
    const int shift = exponent + places;
    if (shift > 0 && n != 0) digits += QString(shift, u'0');
    else digits.chop(std::min<int>(-shift, static_cast<int>(digits.size())));
    if (digits.isEmpty()) digits = QStringLiteral("0");
    if (places > 0) {
        if (digits.size() <= places) digits.prepend(QString(places - digits.size() + 1, u'0'));
        digits.insert(digits.size() - places, u'.');
    }
    return n < 0 ? QStringLiteral("-") + digits : digits;
}

}  // namespace

double StatsEditor::ScaleStep::value() const {
    double v = static_cast<double>(digits);
    for (int e = exponent; e > 0; --e) v *= 10;
    double power = 1;
    for (int e = exponent; e < 0; ++e) power *= 10;
    return v / power;
}

int StatsEditor::ScaleStep::places() const {
    if (digits == 0) return 0;
    std::int64_t d = digits;
    int e = exponent;
    while (d % 10 == 0) d /= 10, ++e;
    return std::max(0, -e);
}

QString StatsEditor::ScaleStep::mark(int i, int power) const {
    const ScaleStep shifted{digits, exponent - power};
    return decimalText(i * digits, exponent - power, shifted.places());
}

StatsEditor::ScaleStep StatsEditor::countStep(std::int64_t largest) {
    // Whole steps only: d x 10^e with e >= -1, and d a multiple of ten when
    // e is -1 (1 to 9).
    for (int exponent = -1; exponent <= 18; ++exponent)
        for (const std::int64_t digits : RoundDigits) {
            if (exponent == -1 && digits % 10 != 0) continue;
            // Ten steps reach the largest: 10 x digits x 10^e >= largest.
            __int128 top = __int128(digits);
            for (int e = exponent + 1; e > 0; --e) top *= 10;
            if (top >= largest) return {digits, exponent};
        }
    return {10, -1};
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

namespace {

// The top of a scale number at `size` whose figures stand centred on the
// height `valueY` of the value it marks.
int markTop(double valueY, int size) {
    double middle = 0;
    step([&] {
        const TextInkRows ink = PrintTextInkRows(0, QStringLiteral("0123456789"), size, Plain);
        middle = (ink.top + ink.bottom) / 2;
    });
    return whole(valueY - middle);
}

}  // namespace

void StatsEditor::printCountScale(const ScaleStep& scale, int right, int bottom, int pitch, int left, bool onValue) {
    const int margin = std::max(2, left);  // units kept clear on the left
    QStringList marks;
    for (int i = 0; i <= 10; ++i) marks << scale.mark(i);
    const auto widest = [&](int size) {
        int most = 0;
        for (const QString& m : marks) step([&] { most = std::max(most, PrintTextWidth(m, size, Plain)); });
        return most;
    };
    int size = 8;
    while (size > 6 && widest(size) > right - margin) --size;
    for (int i = 0; i <= 10; ++i)
        step([&] {
            const int top = onValue ? markTop(bottom - pitch * i, size) : bottom - pitch * i;
            PrintTextRight(right, top, marks[i], 0, size, Plain);
        });
}

double StatsEditor::drawFrequencyScale(double largest) {
    // Ten round steps from 0 up to or past the largest frequency; with
    // nothing counted, 0 to 10, every point on the axis.
    const ScaleStep scale = countStep(static_cast<std::int64_t>(std::max(0.0, largest)));
    printCountScale(scale, 40, int(OriginY), 37, verticalTitleRight(), true);
    return 370.0 / (10 * scale.value());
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

}  // namespace

void StatsEditor::drawFrequencyFormula() {
    step([&] {
        DrawFraction(FormulaX, FormulaY, 8, QString::fromLatin1(FormulaName), 0, -1, QString::fromLatin1(FormulaNumerator),
                     QString::fromLatin1(FormulaDenominator), Plain);
    });
}

double StatsEditor::formulaRight() {
    // The formula as DrawFraction lays it out: the name, its gap and the
    // fraction's bar, measured by the same procedure.
    int width = 0;
    step([&] {
        width = FractionWidth(8, QString::fromLatin1(FormulaName), -1, QString::fromLatin1(FormulaNumerator),
                              QString::fromLatin1(FormulaDenominator), Plain);
    });
    return FormulaX + width + 4;
}

StatsEditor::ScaleStep StatsEditor::densityStep(const std::vector<DensityClass>& classes) {
    using Big = __int128;
    // A bar of density f / w stands f / w * 370 / T high on a scale of top
    // T: it must reach no higher than the top, and one under the formula
    // must end below it (333 units up), so f * a <= T * w * b.
    const auto factors = [](const DensityClass& c) {
        return c.underFormula ? std::pair<Big, Big>{370, static_cast<Big>(OriginY - FormulaBottom - 3)}
                              : std::pair<Big, Big>{1, 1};
    };
    // Whether ten steps of digits x 10^exponent hold every class.
    const auto holds = [&](std::int64_t digits, int exponent) {
        for (const DensityClass& c : classes) {
            if (c.frequency <= 0) continue;
            const auto [a, b] = factors(c);
            Big need = Big(c.frequency) * a, room = Big(10) * digits * std::max<std::int64_t>(1, c.width) * b;
            for (int e = exponent; e > 0; --e) room *= 10;
            for (int e = exponent; e < 0; ++e) need *= 10;
            if (need > room) return false;
        }
        return true;
    };
    const bool anything = std::any_of(classes.begin(), classes.end(), [](const DensityClass& c) { return c.frequency > 0; });
    if (!anything) return {1, 0};
    // The least round step that holds: 0.00012 is 12 x 10^-5, 1500 is 15 x 10^2.
    for (int exponent = -16; exponent <= 18; ++exponent)
        for (const std::int64_t digits : RoundDigits)
            if (holds(digits, exponent)) return {digits, exponent};
    return {1, 0};
}

int StatsEditor::printDensityScale(const ScaleStep& s) {
    constexpr int Right = 40;
    const int room = Right - std::max(2, verticalTitleRight());
    const auto widest = [](const QStringList& texts, int size) {
        int most = 0;
        for (const QString& t : texts) step([&] { most = std::max(most, PrintTextWidth(t, size, Plain)); });
        return most;
    };
    const auto numbers = [&](int power) {
        QStringList texts;
        for (int i = 0; i <= 10; ++i) texts << s.mark(i, power);
        return texts;
    };
    // Plain numbers at a readable size; where they are too wide, a step of
    // two digits (12 x 10^-5) in tenths of its power (0.0, 1.2, 2.4 ... 12.0).
    int power = 0;
    QStringList texts = numbers(0);
    int size = 8;
    while (size > 7 && widest(texts, size) > room) --size;
    if (widest(texts, size) > room && s.exponent < -1) {
        power = s.exponent + 1;
        texts = numbers(power);
        size = 8;
    }
    while (size > 6 && widest(texts, size) > room) --size;
    for (int i = 0; i <= 10; ++i)
        step([&] { PrintTextRight(Right, markTop(OriginY - 37 * i, size), texts[i], 0, size, Plain); });
    return power;
}

void StatsEditor::printDensityTitle(int y, int power) {
    PrintVerticalText(4, y, QStringLiteral("Frequency Density"), 0);
    // The power stands over the column of numbers, above the top one: "×10"
    // and its exponent raised after it, a size smaller.
    if (power == 0) return;
    const QString base = QStringLiteral("\u00D710");
    const QString exponent = (power < 0 ? QStringLiteral("\u2212") : QString()) + QString::number(std::abs(power));
    int exponentWidth = 0;
    step([&] { exponentWidth = PrintTextWidth(exponent, 6, Plain); });
    step([&] { PrintTextRight(40 - exponentWidth, 6, base, 0, 8, Plain); });
    step([&] { PrintText(40 - exponentWidth, 2, exponent, 0, 6, Plain); });
}

namespace {

void drawAxes(const char* commands) {
    step([&] { DrawCommandString(50, 30, QString::fromLatin1(commands)); });
}

}  // namespace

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
    printAxisLabels(labels, labelSize(), QStringLiteral("Class range x1 to x2."));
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
    for (int i = 0; i <= n; ++i)
        h[static_cast<std::size_t>(i)] = platform::Val(Freq[static_cast<std::size_t>(i)]->text());
    drawAxes("c0 d370 r480");
    const double xs = AxisLength / (n + 1);
    // The scale reads frequency density; its top holds the tallest bar and
    // keeps the bars under the formula below it.
    const double formulaEnd = formulaRight();
    std::vector<DensityClass> classes;
    for (int i = 0; i <= n; ++i) {
        const double left = OriginX + i * xs, right = left + xs;
        classes.push_back({static_cast<std::int64_t>(platform::roundHalfEven(h[static_cast<std::size_t>(i)])),
                           static_cast<std::int64_t>(w), !plainFrequencies && right > FormulaX && left < formulaEnd});
    }
    // Classes one unit wide plot plain frequencies, on the polygons' scale of
    // counts.
    std::int64_t largest = 0;
    for (const DensityClass& c : classes) largest = std::max(largest, c.frequency);
    const ScaleStep scaleStep = plainFrequencies ? countStep(largest) : densityStep(classes);
    const int power = printDensityScale(scaleStep);
    const double k = 370.0 / (10 * scaleStep.value()) / w;  // units a frequency
    std::vector<AxisLabel> labels;
    for (int i = 0; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const double x = OriginX + i * xs;
        labels.push_back({x, trimmed(ValueArray[r])});
        step([&] { DrawLine(0, float(x), float(OriginY), 0, float(xs), float(-h[r] * k), 14, QStringLiteral("BF")); });
        step([&] { DrawLine(0, float(x), float(OriginY), 0, float(xs), float(-h[r] * k), 0, QStringLiteral("B")); });
    }
    labels.push_back({OriginX + (n + 1) * xs, trimmed(w + ValueArray[static_cast<std::size_t>(n)])});
    printAxisLabels(labels, labelSize(), QStringLiteral("Class range x1 to x2"));
    if (!plainFrequencies) {
        drawFrequencyFormula();
        printDensityTitle(110, power);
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
    for (int i = 0; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        width[r] = ValueToArray[r] - ValueArray[r] + 1;
        // The real density: 7 over a class 5 wide stands at 1.4. A class of
        // no width keeps its frequency as its height.
        DensityArray[r] = width[r] > 0 ? FrequencyArray[r] / width[r] : FrequencyArray[r];
    }
    // Each x1 follows the x2 before it, so the bars stand side by side from
    // the origin, each as wide as its share of the total width W, and fill
    // the axis.
    double total = 0;
    std::array<double, Rows + 1> before{};  // the width of the classes before each
    for (int i = 0; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        before[r] = total;
        total += std::max(0.0, width[r]);
    }
    const double unit = total > 0 ? AxisLength / total : 0.0;
    auto leftOf = [&](std::size_t r) { return OriginX + before[r] * unit; };
    auto barWidthOf = [&](std::size_t r) { return std::max(0.0, width[r]) * unit; };
    drawAxes("c0 d370 r480");
    const double formulaEnd = formulaRight();
    std::vector<DensityClass> classes;
    for (int i = 0; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const double left = leftOf(r), right = left + barWidthOf(r);
        classes.push_back({FrequencyArray[r], static_cast<std::int64_t>(std::max(1.0, width[r])),
                           right > FormulaX && left < formulaEnd});
    }
    const ScaleStep scaleStep = densityStep(classes);
    const int power = printDensityScale(scaleStep);
    const double k = 370.0 / (10 * scaleStep.value());
    printDensityTitle(110, power);
    std::vector<AxisLabel> labels;
    for (int i = 0; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const double x = leftOf(r), barWidth = barWidthOf(r);
        labels.push_back({x, trimmed(ValueArray[r])});
        // The end of the last class is marked at the end of the axis: x2 + 1,
        // where a next class would start.
        if (i == n) labels.push_back({x + barWidth, trimmed(ValueArray[r] + std::max(0.0, width[r]))});
        step([&] {
            DrawLine(0, float(x), float(OriginY), 0, float(barWidth), float(-DensityArray[r] * k), 11,
                     QStringLiteral("BF"));
        });
        step([&] {
            DrawLine(0, float(x), float(OriginY), 0, float(barWidth), float(-DensityArray[r] * k), 0,
                     QStringLiteral("B"));
        });
    }
    printAxisLabels(labels, labelSize(), QStringLiteral("Class range x1 to x2"));
    drawFrequencyFormula();
}

// ---- Kind 6 -------------------------------------------------------------------------
// The pie chart, with a label pair (the row's name over its frequency) for
// every row. A pair stands on the middle of its sector; pairs of thin or
// empty sectors that would stand too near one another to read stand in a
// column beside the pie instead, each joined to its sector by a line that
// ends beside it.

namespace {

constexpr int LabelSize = 7;
constexpr double Pi = 3.14159265358979323846;

// The unit vector of an angle in degrees counter-clockwise from the right, on
// a surface whose y runs down.
QPointF direction(double degrees) {
    const double a = degrees * Pi / 180;
    return {std::cos(a), -std::sin(a)};
}

double dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }
double length(QPointF a) { return std::hypot(a.x(), a.y()); }

// The point of a rectangle nearest to p.
QPointF nearestPoint(const QRectF& r, QPointF p) {
    return {std::clamp(p.x(), r.left(), r.right()), std::clamp(p.y(), r.top(), r.bottom())};
}

// Whether the segment a-b passes through the inside of the rectangle.
bool segmentMeets(QPointF a, QPointF b, const QRectF& r) {
    // Clipped against each side in turn (Liang-Barsky).
    double t0 = 0, t1 = 1;
    const QPointF d = b - a;
    const double p[4] = {-d.x(), d.x(), -d.y(), d.y()};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return true;
}

// Whether two segments cross or touch, other than at a start they share.
bool segmentsMeet(QPointF a, QPointF b, QPointF c, QPointF d) {
    constexpr double Shared = 0.5;
    if (length(a - c) < Shared) return false;  // two lines leaving one point of the rim
    const auto side = [](QPointF p, QPointF q, QPointF r) {
        return (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
    };
    const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // Touching within a pixel.
    const auto near = [](QPointF p, QPointF q, QPointF r) {
        const QPointF d = r - q;
        const double l2 = dot(d, d);
        const double t = l2 > 0 ? std::clamp(dot(p - q, d) / l2, 0.0, 1.0) : 0.0;
        return length(p - (q + d * t)) < 1;
    };
    return near(b, c, d) || near(d, a, b);
}

}  // namespace

bool StatsEditor::layPieLabels(std::vector<PieLabel>& labels, double centreX, double centreY, double radius) const {
    const platform::PictureBox& pic = *Picture1;
    const double ux = pic.unitsPerPixelX(), uy = pic.unitsPerPixelY();
    if (ux <= 0 || uy <= 0 || labels.empty()) return true;
    const auto toPixels = [&](double x, double y) { return QPointF((x - pic.ScaleLeft()) / ux, (y - pic.ScaleTop()) / uy); };
    const auto toUnits = [&](QPointF p) { return QPointF(p.x() * ux + pic.ScaleLeft(), p.y() * uy + pic.ScaleTop()); };
    const auto rounded = [&](QPointF pixels) {
        const QPointF units = toUnits(pixels);
        return QPoint(static_cast<int>(std::lround(units.x())), static_cast<int>(std::lround(units.y())));
    };
    const QPointF centre = toPixels(centreX, centreY);
    // The circle is round on the screen: its radius runs across.
    const double rim = radius / ux;
    const QRectF picture(QPointF(0, 0), toPixels(pic.ScaleLeft() + pic.ScaleWidth(), pic.ScaleTop() + pic.ScaleHeight()));
    constexpr double Gap = 3;      // pixels kept clear around a pair's ink
    constexpr double Lead = 14;    // pixels between the rim and a column of pairs
    constexpr double Short = 2;    // pixels a line stops short of its pair's box
    constexpr double Apart = 4;    // pixels a pair's text stands further from another pair's than from its own
    constexpr double Outward = 1;  // pixels a line's end stands beyond the rim's tangent where it starts

    // The ink of each pair's name and value about their own lines (units),
    // and the width of the wider.
    struct Ink {
        double halfWidth, nameTop, nameFoot, valueHead, valueFoot;
    };
    std::vector<Ink> inks;
    for (const PieLabel& l : labels) {
        Ink ink{0, -7, 0, 0, 7};
        step([&] {
            ink.halfWidth = std::max(PrintTextWidth(l.name, LabelSize, Plain), PrintTextWidth(l.value, LabelSize, Plain)) / 2.0;
            const TextInkRows name = PrintTextInkRows(0, l.name, LabelSize, Plain);
            const TextInkRows value = PrintTextInkRows(0, l.value, LabelSize, Plain);
            ink = {ink.halfWidth, name.top, name.bottom, value.top, value.bottom};
        });
        inks.push_back(ink);
    }

    // The columns: each pair's column (the lowest row in it), or none.
    constexpr std::size_t None = static_cast<std::size_t>(-1);
    std::vector<std::size_t> column(labels.size(), None);
    // A pair's name stands `half` units above its centre and its value as far
    // below; in a column, where pairs stand one under another, a unit nearer.
    // Pairs moved instead to a ring round the pie, where the columns leave
    // a pair unread (below); they stand a unit nearer too.
    std::vector<bool> moved(labels.size(), false);
    const auto halfOf = [&](std::size_t i) {
        return column[i] == None && !moved[i] ? PieLabel::Half : PieLabel::Half - 1;
    };

    // The box of a pair about its centre (pixels), with the gap; the middle of
    // the space between its name's ink and its value's; and the space to keep
    // between its box and another pair's, so that its name and value stand
    // nearer each other than either stands to another pair's text.
    struct Extent {
        double halfWidth, top, bottom, middle, space;
    };
    const auto extentOf = [&](std::size_t i) {
        const Ink& k = inks[i];
        const double h = halfOf(i);
        const double foot = -h + k.nameFoot, head = h + k.valueHead;
        return Extent{k.halfWidth / ux + Gap, (-h + k.nameTop) / uy - Gap, (h + k.valueFoot) / uy + Gap,
                      (foot + head) / 2 / uy, std::max(0.0, (head - foot) / uy + Apart - 2 * Gap)};
    };
    const auto boxAround = [&](std::size_t i, QPointF c) {
        const Extent e = extentOf(i);
        return QRectF(QPointF(c.x() - e.halfWidth, c.y() + e.top), QPointF(c.x() + e.halfWidth, c.y() + e.bottom));
    };
    const auto boxAt = [&](std::size_t i, QPoint at) { return boxAround(i, toPixels(at.x(), at.y())); };
    // Whether two pairs stand too near to read as two (less the pixel and a
    // half that placing them on whole units may take off the space).
    const auto meet = [&](std::size_t i, const QRectF& a, std::size_t j, const QRectF& b) {
        const double half = std::max(0.0, std::max(extentOf(i).space, extentOf(j).space) - 1.5) / 2;
        return a.adjusted(-half, -half, half, half).intersects(b.adjusted(-half, -half, half, half));
    };
    const auto clearOfPie = [&](const QRectF& box) { return length(nearestPoint(box, centre) - centre) >= rim + 1; };
    const auto middleOf = [](const PieLabel& l) { return (l.from + l.to) / 2; };
    const auto rimPoint = [&](const PieLabel& l) { return centre + direction(middleOf(l)) * rim; };
    // Whether the box reads as its sector's: the sector's middle runs into it
    // or the box stands within the sector's angles.
    const auto onItsSector = [&](const PieLabel& l, const QRectF& box) {
        if (segmentMeets(centre, centre + direction(middleOf(l)) * (rim + 2000), box)) return true;
        const QPointF c = box.center() - centre;
        double a = std::atan2(-c.y(), c.x()) * 180 / Pi;
        while (a < l.from) a += 360;
        return a <= l.to;
    };

    // On the middle of its sector: 200 units out on its ray, or as much
    // further as keeps the pair off the circle; inside the picture.
    const auto onItsRay = [&](std::size_t i) {
        const QPointF u = direction(middleOf(labels[i]));
        const Extent e = extentOf(i);
        const auto inside = [&](QPointF c) {
            c.setX(std::clamp(c.x(), picture.left() + e.halfWidth - Gap,
                              std::max(picture.left() + e.halfWidth - Gap, picture.right() - e.halfWidth + Gap)));
            c.setY(std::clamp(c.y(), picture.top() - e.top - Gap,
                              std::max(picture.top() - e.top - Gap, picture.bottom() - e.bottom + Gap)));
            return rounded(c);
        };
        double d = std::hypot(200 * u.x() / ux, 200 * u.y() / uy);
        while (!clearOfPie(boxAt(i, inside(centre + u * d))) && d < picture.width() + picture.height()) d += 1;
        return inside(centre + u * d);
    };

    // Every pair on its sector first. Pairs that would meet there stand
    // instead in a column beside the pie on their side of it (right or left
    // of its centre), in the order of their sectors, each joined to its
    // sector by a line; a pair the column reaches joins it.
    std::vector<QPoint> onRay;
    std::vector<bool> right;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        onRay.push_back(onItsRay(i));
        right.push_back(direction(middleOf(labels[i])).x() >= 0);
    }
    const auto columnOf = [&](std::size_t i) {
        while (column[i] != None && column[i] != i) i = column[i];
        return i;
    };
    const auto join = [&](std::size_t i, std::size_t j) {
        // i joins (or starts) a column; with j on the same side, the two
        // columns become one. Whether anything changed.
        bool changed = false;
        if (column[i] == None) column[i] = i, changed = true;
        if (j != None && right[i] == right[j]) {
            if (column[j] == None) column[j] = j, changed = true;
            const std::size_t a = columnOf(i), b = columnOf(j);
            if (a != b) column[std::max(a, b)] = std::min(a, b), changed = true;
        }
        return changed;
    };

    const auto lay = [&]() {
        std::vector<QPoint> at = onRay;
        std::vector<std::vector<std::size_t>> columns(labels.size());
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (column[i] != None) columns[columnOf(i)].push_back(i);
        for (std::vector<std::size_t>& members : columns) {
            if (members.empty()) continue;
            const bool side = right[members.front()];
            // Top to bottom as the sectors run: counter-clockwise is up on
            // the right and down on the left; a later row follows an earlier
            // one round the pie.
            const auto wanted = [&](std::size_t i) { return toPixels(onRay[i].x(), onRay[i].y()).y(); };
            std::stable_sort(members.begin(), members.end(), [&](std::size_t a, std::size_t b) {
                if (wanted(a) != wanted(b)) return wanted(a) < wanted(b);
                return side ? a > b : a < b;
            });
            std::vector<Extent> e;
            std::vector<double> xs, lowest, highest;  // centres across; the tops a line leaving the rim outwards allows
            for (const std::size_t i : members) {
                e.push_back(extentOf(i));
                const Extent& k = e.back();
                double x = side ? centre.x() + rim + Lead + k.halfWidth : centre.x() - rim - Lead - k.halfWidth;
                x = std::clamp(x, picture.left() + k.halfWidth - Gap,
                               std::max(picture.left() + k.halfWidth - Gap, picture.right() - k.halfWidth + Gap));
                xs.push_back(x);
                // The line ends level with the pair's middle: above the rim
                // the pair stands no lower, below it no higher, than keeps
                // the line going out from the rim.
                const QPointF from = rimPoint(labels[i]), u = direction(middleOf(labels[i]));
                const double endX = side ? x - k.halfWidth - Short : x + k.halfWidth + Short;
                const double across = (endX - from.x()) * u.x();
                double low = -std::numeric_limits<double>::infinity(), high = -low;
                if (std::abs(u.y()) > 1e-9) {
                    const double middle = from.y() + (Outward - across) / u.y();
                    (u.y() < 0 ? high : low) = middle - (k.middle - k.top);
                }
                lowest.push_back(low);
                highest.push_back(high);
            }
            // Each as near its own height as the ones above leave room for,
            // then lifted where the column runs past the foot of the picture
            // or a line would run back into the pie.
            const auto space = [&](std::size_t k) { return std::max(e[k].space, e[k + 1].space); };
            std::vector<double> tops;
            double below = picture.top();
            for (std::size_t k = 0; k < members.size(); ++k) {
                const double top = std::max({wanted(members[k]) + e[k].top, below, lowest[k]});
                tops.push_back(top);
                if (k + 1 < members.size()) below = top + e[k].bottom - e[k].top + space(k);
            }
            double above = picture.bottom();
            for (std::size_t k = members.size(); k-- > 0;) {
                const double height = e[k].bottom - e[k].top;
                tops[k] = std::max(picture.top(), std::min({tops[k], above - height, highest[k]}));
                if (k > 0) above = tops[k] - space(k - 1);
            }
            for (std::size_t k = 0; k < members.size(); ++k)
                at[members[k]] = rounded(QPointF(xs[k], tops[k] - e[k].top));
        }
        return at;
    };
    // Pairs that meet go into columns until none do.
    std::vector<QPoint> at = onRay;
    for (std::size_t round = 0; round <= labels.size(); ++round) {
        bool changed = false;
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                if (meet(i, boxAt(i, at[i]), j, boxAt(j, at[j]))) changed = join(i, j) | join(j, i) | changed;
        if (!changed) break;
        at = lay();
    }
    // A pair in a column or on the ring has a line from its sector, and so
    // has one that stands off its sector. The line of a pair in a column
    // ends beside it, level with the space between its name and its value,
    // so that it reads as that pair's and no neighbour's; so does the line
    // of a pair on the ring beside the pie, and the line of one above or
    // below the pie ends under or over its middle; any other ends at the
    // nearest point of its box.
    const auto hasLine = [&](std::size_t i, const QRectF& box) {
        return column[i] != None || moved[i] || !onItsSector(labels[i], box);
    };
    const auto lineEnd = [&](std::size_t i, const QRectF& box) {
        const QRectF end = box.adjusted(-Short, -Short, Short, Short);
        const QPointF from = rimPoint(labels[i]);
        const Extent e = extentOf(i);
        const double middle = box.top() - e.top + e.middle;
        if (moved[i]) {
            // Above or below the pie: under or over the middle of the pair.
            if (box.bottom() < centre.y() - rim) return QPointF(box.center().x(), end.bottom());
            if (box.top() > centre.y() + rim) return QPointF(box.center().x(), end.top());
            if (from.x() < end.left()) return QPointF(end.left(), middle);
            if (from.x() > end.right()) return QPointF(end.right(), middle);
        }
        if (column[i] == None) return nearestPoint(end, from);
        return QPointF(right[i] ? end.left() : end.right(), middle);
    };
    // What keeps a layout from reading: a pair outside the picture, on the
    // pie or on another pair; a line going into the pie, through another
    // pair or across another line. The pairs at fault, each once for each
    // fault.
    const auto faults = [&](const std::vector<QPoint>& at) {
        std::vector<std::size_t> found;
        std::vector<QRectF> boxes;
        for (std::size_t i = 0; i < labels.size(); ++i) boxes.push_back(boxAt(i, at[i]));
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (!picture.adjusted(-Gap, -Gap, Gap, Gap).contains(boxes[i]) || !clearOfPie(boxes[i])) found.push_back(i);
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (meet(i, boxes[i], j, boxes[j])) found.insert(found.end(), {i, j});
        }
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (!hasLine(i, boxes[i])) continue;
            const QPointF from = rimPoint(labels[i]), to = lineEnd(i, boxes[i]);
            if (dot(to - from, direction(middleOf(labels[i]))) <= 0) found.push_back(i);
            for (std::size_t j = 0; j < labels.size(); ++j) {
                if (j == i) continue;
                if (segmentMeets(from, to, boxes[j])) found.insert(found.end(), {i, j});
                if (j < i || !hasLine(j, boxes[j])) continue;
                if (segmentsMeet(from, to, rimPoint(labels[j]), lineEnd(j, boxes[j]))) found.insert(found.end(), {i, j});
            }
        }
        return found;
    };
    // Whether a layout reads: every pair inside the picture, off the pie and
    // the other pairs, and every line leaving the rim outwards, through no
    // pair and across no other line.
    const auto reads = [&](const std::vector<QPoint>& at) { return faults(at).empty(); };
    // Where a line would cross a pair, the whole side stands in one column;
    // then, if need be, both sides.
    for (const bool bothSides : {false, true}) {
        if (reads(at)) break;
        bool used[2] = {false, false};
        for (std::size_t i = 0; i < labels.size(); ++i) used[right[i]] = used[right[i]] || column[i] != None;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (!bothSides && !used[right[i]]) continue;
            const std::size_t first = [&] {
                for (std::size_t j = 0; j < labels.size(); ++j)
                    if (right[j] == right[i]) return j;
                return i;
            }();
            column[i] = first;
        }
        at = lay();
    }
    // The centres a pair's box may take on the ring (pixels): its ink two
    // pixels inside the picture.
    const std::size_t count = labels.size();
    const auto allowed = [&](std::size_t i) {
        constexpr double Margin = 2;
        const Extent e = extentOf(i);
        const double left = picture.left() + e.halfWidth - Gap + Margin, top = picture.top() - e.top - Gap + Margin;
        return QRectF(QPointF(left, top), QPointF(std::max(left, picture.right() - e.halfWidth + Gap - Margin),
                                                  std::max(top, picture.bottom() - e.bottom + Gap - Margin)));
    };
    const auto inside = [&](std::size_t i, QPointF c) { return nearestPoint(allowed(i), c); };

    // The ring the moved pairs stand on: a rectangle of centres round the pie
    // (pixels), walked counter-clockwise from its lower right corner as the
    // sectors run, up its right side, left along the top, down its left side
    // and right along the foot.
    struct Ring {
        QRectF r;
        double perimeter() const { return 2 * (r.width() + r.height()); }
        double along(QPointF p) const {
            const double w = r.width(), h = r.height();
            if (std::abs(p.x() - r.right()) < 1e-6) return r.bottom() - p.y();
            if (std::abs(p.y() - r.top()) < 1e-6) return h + r.right() - p.x();
            if (std::abs(p.x() - r.left()) < 1e-6) return h + w + p.y() - r.top();
            return 2 * h + w + p.x() - r.left();
        }
        QPointF at(double s) const {
            const double w = r.width(), h = r.height(), p = perimeter();
            s = std::fmod(s, p);
            if (s < 0) s += p;
            if (s <= h) return {r.right(), r.bottom() - s};
            if (s <= h + w) return {r.right() - (s - h), r.top()};
            if (s <= 2 * h + w) return {r.left(), r.top() + (s - h - w)};
            return {r.left() + (s - 2 * h - w), r.bottom()};
        }
        // Where a ray from a point inside meets it.
        QPointF onRay(QPointF from, QPointF u) const {
            double t = std::numeric_limits<double>::infinity();
            if (u.x() > 1e-9) t = std::min(t, (r.right() - from.x()) / u.x());
            if (u.x() < -1e-9) t = std::min(t, (r.left() - from.x()) / u.x());
            if (u.y() > 1e-9) t = std::min(t, (r.bottom() - from.y()) / u.y());
            if (u.y() < -1e-9) t = std::min(t, (r.top() - from.y()) / u.y());
            const QPointF p = from + u * t;
            return {std::clamp(p.x(), r.left(), r.right()), std::clamp(p.y(), r.top(), r.bottom())};
        }
    };
    // The tightest ring: boxes `lead` pixels off the pie's square, where the
    // picture leaves room, else at its edge; and the picture's own edge.
    const auto ringOf = [&](double lead) {
        double halfWidth = 0, top = 0, bottom = 0;
        QRectF room;
        for (std::size_t i = 0; i < count; ++i) {
            const Extent e = extentOf(i);
            halfWidth = std::max(halfWidth, e.halfWidth);
            top = std::min(top, e.top);
            bottom = std::max(bottom, e.bottom);
            room = room.isNull() ? allowed(i) : room.intersected(allowed(i));
        }
        QRectF r(QPointF(centre.x() - rim - lead - halfWidth, centre.y() - rim - lead - bottom),
                 QPointF(centre.x() + rim + lead + halfWidth, centre.y() + rim + lead - top));
        r = QRectF(QPointF(std::max(r.left(), room.left()), std::max(r.top(), room.top())),
                   QPointF(std::min(r.right(), room.right()), std::min(r.bottom(), room.bottom())));
        return Ring{r};
    };

    // The moved pairs along a ring, in the order of their sectors, each as
    // near the point where its sector's middle meets the ring as the others
    // leave room for: neighbours too near push each other apart along it.
    const auto layRing = [&](const Ring& ring, std::vector<QPoint>& at) {
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < count; ++i)
            if (moved[i]) order.push_back(i);
        if (order.empty()) return;
        const double p = ring.perimeter();
        std::vector<double> s;
        for (const std::size_t i : order) s.push_back(ring.along(ring.onRay(centre, direction(middleOf(labels[i])))));
        // Sorted round the ring from the largest empty stretch between two
        // neighbours, so that the pushing never wraps round past it.
        std::vector<std::size_t> byPlace(order.size());
        for (std::size_t k = 0; k < byPlace.size(); ++k) byPlace[k] = k;
        std::stable_sort(byPlace.begin(), byPlace.end(), [&](std::size_t a, std::size_t b) {
            if (std::abs(s[a] - s[b]) > 1e-6) return s[a] < s[b];
            return order[a] < order[b];
        });
        std::size_t first = 0;
        double widest = -1;
        for (std::size_t k = 0; k < byPlace.size(); ++k) {
            const double here = s[byPlace[k]], before = s[byPlace[(k + byPlace.size() - 1) % byPlace.size()]];
            double stretch = here - before;
            if (stretch <= 0) stretch += p;
            if (byPlace.size() == 1) stretch = p;
            if (stretch > widest) widest = stretch, first = k;
        }
        std::vector<std::size_t> chain;  // indexes into order, along the ring
        std::vector<double> place;
        for (std::size_t k = 0; k < byPlace.size(); ++k) {
            const std::size_t m = byPlace[(first + k) % byPlace.size()];
            double v = s[m];
            if (!place.empty())
                while (v < place.back() - 1e-6) v += p;
            chain.push_back(m);
            place.push_back(v);
        }
        // How far along the ring the next pair must stand from one at v: clear
        // of it, of its line, and far enough from the end of its line that
        // the line reads as the first pair's; and the same the other way.
        const auto gapTo = [](QPointF q, const QRectF& r) {
            return length(q - nearestPoint(r, q));
        };
        const auto apart = [&](std::size_t i, const QRectF& boxI, std::size_t j, const QRectF& boxJ) {
            if (meet(i, boxI, j, boxJ)) return false;
            for (const auto& [k, own, other] : {std::tuple{i, boxI, boxJ}, std::tuple{j, boxJ, boxI}}) {
                const QPointF from = rimPoint(labels[k]), to = lineEnd(k, own);
                if (segmentMeets(from, to, other.adjusted(-1, -1, 1, 1))) return false;
                if (gapTo(to, other) < gapTo(to, own) + 4) return false;
            }
            return true;
        };
        const auto spacing = [&](std::size_t a, double v, std::size_t b) {
            const std::size_t i = order[a], j = order[b];
            const QRectF boxA = boxAround(i, inside(i, ring.at(v)));
            double d = 0;
            while (d < p / 2 && !apart(i, boxA, j, boxAround(j, inside(j, ring.at(v + d))))) d += 0.5;
            return d + 1;
        };
        // The stretch of the ring about its first place where a pair's line
        // leaves the rim outwards; none where it does not there.
        std::vector<double> lo(chain.size(), -std::numeric_limits<double>::infinity());
        std::vector<double> hi(chain.size(), std::numeric_limits<double>::infinity());
        for (std::size_t k = 0; k < chain.size(); ++k) {
            const std::size_t i = order[chain[k]];
            const QPointF from = rimPoint(labels[i]), u = direction(middleOf(labels[i]));
            const auto outward = [&](double v) {
                return dot(lineEnd(i, boxAround(i, inside(i, ring.at(v)))) - from, u) > 2;
            };
            if (!outward(place[k])) continue;
            lo[k] = hi[k] = place[k];
            while (lo[k] > place[k] - p / 2 && outward(lo[k] - 1)) lo[k] -= 1;
            while (hi[k] < place[k] + p / 2 && outward(hi[k] + 1)) hi[k] += 1;
        }
        for (int round = 0; round < 400; ++round) {
            bool pushed = false;
            for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
                const double need = spacing(chain[k], place[k], chain[k + 1]);
                const double short_ = need - (place[k + 1] - place[k]);
                if (short_ > 0.01) {
                    place[k] = std::clamp(place[k] - short_ / 2, lo[k], hi[k]);
                    place[k + 1] = std::clamp(place[k + 1] + short_ / 2, lo[k + 1], hi[k + 1]);
                    pushed = true;
                }
            }
            if (!pushed) break;
        }
        for (std::size_t k = 0; k < chain.size(); ++k) {
            const std::size_t i = order[chain[k]];
            at[i] = rounded(inside(i, ring.at(place[k])));
        }
    };

    // Where the columns still leave a pair unread (thin sectors crowded on
    // one side of the pie, a column too tall for its lines to leave the rim
    // outwards), the pairs at fault move to the ring instead, and so does
    // every pair their lines or places then fault, until the layout reads:
    // first on the tightest ring, then further out.
    if (!reads(at)) {
        const std::vector<std::size_t> columnsKept = column;
        std::vector<QPoint> best = at;
        std::vector<bool> bestMoved = moved;
        std::size_t fewest = faults(at).size();
        const auto layout = [&](const Ring& ring) {
            std::vector<QPoint> placed(count);
            for (std::size_t i = 0; i < count; ++i) placed[i] = moved[i] ? QPoint() : onRay[i];
            layRing(ring, placed);
            return placed;
        };
        std::fill(column.begin(), column.end(), None);
        bool found = false;
        for (const double lead : {14.0, 10.0, 6.0, 1000.0}) {
            std::fill(moved.begin(), moved.end(), false);
            std::vector<QPoint> tried = layout(ringOf(lead));
            std::vector<std::size_t> wrong = faults(tried);
            for (std::size_t round = 0; round <= count && !wrong.empty(); ++round) {
                bool more = false;
                for (const std::size_t i : wrong) more = !moved[i] || more, moved[i] = true;
                if (!more) break;
                tried = layout(ringOf(lead));
                wrong = faults(tried);
            }
            if (wrong.size() < fewest) fewest = wrong.size(), best = tried, bestMoved = moved;
            if (wrong.empty()) {
                found = true;
                break;
            }
        }
        // Where moving only the pairs at fault leaves some unread, every pair
        // stands on the ring in the order of its sector.
        for (const double lead : {14.0, 10.0, 6.0, 20.0, 30.0, 1000.0}) {
            if (found) break;
            std::fill(moved.begin(), moved.end(), true);
            const std::vector<QPoint> tried = layout(ringOf(lead));
            const std::size_t wrong = faults(tried).size();
            if (wrong < fewest) fewest = wrong, best = tried, bestMoved = moved;
            found = wrong == 0;
        }
        if (fewest < faults(at).size() || found) {
            moved = bestMoved;
            at = best;
        } else {
            column = columnsKept;
            std::fill(moved.begin(), moved.end(), false);
        }
    }
    const bool readable = reads(at);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        PieLabel& l = labels[i];
        l.at = at[i];
        l.half = halfOf(i);
        const QRectF box = boxAt(i, at[i]);
        l.leader = hasLine(i, box);
        if (l.leader) {
            l.leaderFrom = toUnits(rimPoint(l));
            l.leaderTo = toUnits(lineEnd(i, box));
        }
    }
    return readable;
}

void StatsEditor::DrawFrequencyPie() {
    step([&] { chartCaption(); });
    const int n = LastRow;
    std::int32_t total = 0;  // T, in 32 bits
    for (int i = 0; i <= n; ++i) total += FrequencyArray[static_cast<std::size_t>(i)];
    // With nothing to share there is no sector to label: the rows stand in
    // the key beside the empty circle, each with its 0.
    const bool nothing = total == 0;
    if (total == 0) total = 1;
    constexpr double Radians = 0.017453292;
    constexpr double CentreX = 300, CentreY = 220, Radius = 180;
    // Each sector is its exact share of 360 degrees, laid from 0 degrees on:
    // the ends are the running shares, so the sectors close the circle.
    std::vector<PieLabel> labels;
    std::int64_t runningFrequency = 0;
    double s = 0;
    for (int i = 0; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        runningFrequency += FrequencyArray[r];
        const double e = std::min(360.0, runningFrequency * 360.0 / total);
        PieLabel l;
        l.name = Values[r]->text();
        l.value = trimmed(FrequencyArray[r]);
        l.from = s;
        l.to = e;
        l.frequency = FrequencyArray[r];
        labels.push_back(l);
        s = e;
    }
    bool readable = !nothing;
    if (readable) step([&] { readable = layPieLabels(labels, CentreX, CentreY, Radius); });
    // Where no placing round the pie reads (many thin sectors crowded
    // together, or nothing to share), the pairs stand instead in a key
    // beside the pie: a square
    // in each sector's colour, then its name and its value, row under row
    // in the order of the rows.
    constexpr double KeyX = 492, KeyPitch = 16, KeySquare = 8;
    const double keyTop = CentreY - (n + 1) * KeyPitch / 2;
    for (int i = 0; i <= n; ++i) {
        const PieLabel& l = labels[static_cast<std::size_t>(i)];
        if (readable) {
            step([&] { PrintTextCentred(l.at.x(), l.at.y() - l.half, l.name, 0, LabelSize, Plain); });
            step([&] { PrintTextCentred(l.at.x(), l.at.y() + l.half, l.value, 0, LabelSize, Plain); });
        } else {
            const double y = keyTop + i * KeyPitch;
            step([&] {
                DrawLine(0, float(KeyX), float(y + 2), 0, float(KeySquare), float(KeySquare), static_cast<OleColor>(i),
                         QStringLiteral("BF"));
            });
            step([&] { DrawLine(0, float(KeyX), float(y + 2), 0, float(KeySquare), float(KeySquare), 0, QStringLiteral("B")); });
            int width = 0;
            step([&] { width = PrintText(int(KeyX + KeySquare + 4), int(y), l.name, 0, LabelSize, Plain); });
            step([&] { PrintText(int(KeyX + KeySquare + 4) + width + 4, int(y), l.value, 0, LabelSize, Plain); });
        }
        // A start of 0 would be no pie edge at all; a sector of no width is
        // left out.
        const double drawnStart = std::max(l.from, 0.001);
        if (l.to > drawnStart)
            step([&] {
                DrawCircle(-4, float(CentreX), float(CentreY), float(Radius), static_cast<OleColor>(i),
                           float(drawnStart * Radians), float(l.to * Radians));
            });
    }
    step([&] { DrawCircle(0, float(CentreX), float(CentreY), float(Radius), 0); });
    if (readable)
        for (const PieLabel& l : labels)
            if (l.leader)
                step([&] {
                    DrawLine(0, float(l.leaderFrom.x()), float(l.leaderFrom.y()), -1, float(l.leaderTo.x()),
                             float(l.leaderTo.y()), 0, QString());
                });
}

}  // namespace tavimo
