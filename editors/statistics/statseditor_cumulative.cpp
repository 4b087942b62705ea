// Chart kind 5 of the statistics editor: the box plot of the lowest value,
// the quartiles, the median and the highest value, the cumulative frequency
// polygon below it on the same horizontal scale, the table of cumulative
// frequencies and the five values.
#include "editors/statistics/statseditor.h"

#include "library/commandstring.h"
#include "library/draw.h"
#include "library/exactdecimal.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"

#include <QPoint>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace tavimo {

namespace {

constexpr int Bold = -1;
constexpr int Plain = 0;
constexpr OleColor Green = 2;
constexpr OleColor Grey = 8;

template <class F>
void step(F&& f) {
    platform::ignoreErrors(std::forward<F>(f));
}

int whole(double v) { return static_cast<int>(platform::roundHalfEven(v)); }

// A value read from the chart that is no exact fraction of whole class
// limits: to two decimals, halves away from zero.
QString reading(double v) {
    const QString t = platform::Format(v, QStringLiteral("0.00"));
    return t.startsWith(u'-') ? t : QStringLiteral(" ") + t;
}

// The value k quarters of the way through the observations, worked exactly
// from the whole class limits (x1 and x2 of the first class, x1 of the
// second) and the counts: the lower boundary x1 - gap / 2 plus the class
// width times the classes passed and the share of its class still needed,
// a fraction whose denominator is 4 f. Written as the plain number text with
// every digit where the value ends within two decimals (33.5, 3), else to
// two decimals with halves away from zero (3.00 for 2.99996). Nothing when a
// limit is no whole number in the range an exact fraction holds.
std::optional<QString> exactReading(const std::array<std::int32_t, StatsEditor::Rows>& count, int n, double x1,
                                    double x2, double nextX1, int k) {
    using Big = __int128;
    for (const double limit : {x1, x2, nextX1})
        if (limit != std::floor(limit) || std::fabs(limit) > 1e15) return std::nullopt;
    const Big gap = static_cast<Big>(nextX1) - static_cast<Big>(x2);
    const Big width = static_cast<Big>(x2) - static_cast<Big>(x1) + gap;
    Big total = 0;
    for (int i = 0; i <= n; ++i) total += count[static_cast<std::size_t>(i)];
    if (total <= 0) return std::nullopt;
    // The first class whose cumulative count reaches k N / 4 (4 before >= k N).
    Big before = 0;
    int row = n + 1;
    for (int i = 0; i <= n; ++i) {
        const Big f = count[static_cast<std::size_t>(i)];
        if (f > 0 && 4 * (before + f) >= k * total) {
            row = i;
            break;
        }
        before += f;
    }
    Big numerator, denominator;
    if (row > n) {
        numerator = 2 * static_cast<Big>(x1) - gap + 2 * width * (n + 1);
        denominator = 2;
    } else {
        const Big f = count[static_cast<std::size_t>(row)];
        denominator = 4 * f;
        numerator = 2 * f * (2 * static_cast<Big>(x1) - gap) + 4 * f * width * row + width * (k * total - 4 * before);
    }
    const bool negative = numerator < 0;
    const Big magnitude = negative ? -numerator : numerator;
    const Big hundredths = magnitude * 100;
    QString text;
    if (hundredths % denominator == 0) {
        text = ExactDecimal(negative ? -(hundredths / denominator) : hundredths / denominator, 2).text();
    } else {
        const Big rounded = (2 * hundredths + denominator) / (2 * denominator);  // halves away from zero
        const QString digits = ExactDecimal(rounded, 0).text().rightJustified(3, u'0');
        text = (negative && rounded != 0 ? QStringLiteral("-") : QString()) + digits.left(digits.size() - 2) +
               u'.' + digits.right(2);
    }
    return negative && text.startsWith(u'-') ? text : QStringLiteral(" ") + text;
}

}  // namespace

BoxPlotValues StatsEditor::boxPlotValues() const {
    BoxPlotValues v;
    const int n = std::min(LastRow, Rows - 1);
    std::array<std::int32_t, Rows> count{};
    for (int i = 0; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        count[r] = std::max<std::int32_t>(
            0, static_cast<std::int32_t>(platform::roundHalfEven(platform::Val(Freq[r]->text()))));
        v.total += count[r];
    }
    // The classes follow on from one another, so the boundary between two of
    // them lies halfway between the one's upper limit and the next one's
    // lower limit (5.5 between 1 to 5 and 6 to 10).
    const double x1 = platform::Val(Values[0]->text()), x2 = platform::Val(Values1[0]->text());
    const double gap = n >= 1 ? platform::Val(Values[1]->text()) - x2 : 1;
    v.lowerBoundary = x1 - gap / 2;
    v.width = x2 - x1 + gap;
    if (v.total <= 0) return v;

    for (int i = 0; i <= n; ++i)
        if (count[static_cast<std::size_t>(i)] > 0) {
            v.lowestRow = i;
            break;
        }
    for (int i = n; i >= 0; --i)
        if (count[static_cast<std::size_t>(i)] > 0) {
            v.highestRow = i;
            break;
        }
    v.lowest = platform::Val(Values[static_cast<std::size_t>(v.lowestRow)]->text());
    v.highest = platform::Val(Values1[static_cast<std::size_t>(v.highestRow)]->text());
    // The value at a cumulative frequency: found in the first class that
    // reaches it, as far into the class as the frequency still needed.
    const auto at = [&](double position) {
        double before = 0;
        for (int i = 0; i <= n; ++i) {
            const double f = count[static_cast<std::size_t>(i)];
            if (f > 0 && before + f >= position)
                return v.lowerBoundary + v.width * (i + (position - before) / f);
            before += f;
        }
        return v.lowerBoundary + v.width * (n + 1);
    };
    v.lowerQuartile = at(v.total / 4.0);
    v.median = at(v.total / 2.0);
    v.upperQuartile = at(v.total * 3 / 4.0);
    const double nextX1 = x2 + gap;
    v.lowerQuartileText = exactReading(count, n, x1, x2, nextX1, 1).value_or(reading(*v.lowerQuartile));
    v.medianText = exactReading(count, n, x1, x2, nextX1, 2).value_or(reading(*v.median));
    v.upperQuartileText = exactReading(count, n, x1, x2, nextX1, 3).value_or(reading(*v.upperQuartile));
    return v;
}

namespace {

// The picture is shared out from the top: the box plot in a band of its own,
// the polygon's axes below it, so that no line of the one runs through the
// other. Both use the same horizontal scale.
constexpr double BoxPlotTitleY = 16;
constexpr double BoxTop = 30, BoxHeight = 20;  // the whiskers at half height
constexpr double CapHeight = 12;  // the grey ends of the whiskers
constexpr double LabelTop = 53, LabelRowHeight = 10;
constexpr int LabelRows = 4;
constexpr double AxisTop = 100, AxisY = 400;
constexpr double ScaleTopY = 110;  // the top mark of the scale
constexpr double LabelGap = 3;  // between two labels of one row
constexpr double PictureWidth = 581;

// One label of the box plot: its text and the x it belongs to, where it
// prefers to stand (right-aligned to, centred on or from the x) and in which
// row under the box.
struct BoxPlotLabel {
    enum class Align { Left, Centre, Right };
    QString text;
    double anchor = 0;
    Align align = Align::Centre;
    int preferredRow = 0;
    double width = 0;
    double left = 0;
    int row = 0;
};

// The left end nearest to `wanted` at which a label `width` wide keeps
// LabelGap from the labels already in its row and stays inside the picture;
// nothing when the row has no room for it.
std::optional<double> nearestFreeLeft(const std::vector<std::pair<double, double>>& taken, double width, double wanted) {
    const double lowest = 1, highest = PictureWidth - 1 - width;
    if (highest < lowest) return std::nullopt;
    // Candidates: the wanted place held inside the picture, and the places
    // just clear of each label on either side.
    std::vector<double> candidates = {std::clamp(wanted, lowest, highest)};
    for (const auto& [left, right] : taken) {
        candidates.push_back(right + LabelGap);
        candidates.push_back(left - LabelGap - width);
    }
    std::optional<double> best;
    for (const double c : candidates) {
        if (c < lowest || c > highest) continue;
        const bool clear = std::none_of(taken.begin(), taken.end(), [&](const std::pair<double, double>& t) {
            return c < t.second + LabelGap - 1e-9 && t.first < c + width + LabelGap - 1e-9;
        });
        if (clear && (!best || std::abs(c - wanted) < std::abs(*best - wanted))) best = c;
    }
    return best;
}

// Places the labels in turn. Each goes into its preferred row, or else the
// next row down (then the rows above), where it can stand over or next to
// the x it belongs to, moved sideways as little as keeps it clear of the
// labels placed before it and inside the picture.
void placeBoxPlotLabels(std::vector<BoxPlotLabel>& labels) {
    constexpr double Reach = 10;  // how far the anchor may lie outside its label
    std::vector<std::vector<std::pair<double, double>>> rows(LabelRows);
    for (BoxPlotLabel& label : labels) {
        const double wanted = label.align == BoxPlotLabel::Align::Left     ? label.anchor
                              : label.align == BoxPlotLabel::Align::Centre ? label.anchor - label.width / 2
                                                                           : label.anchor - label.width;
        std::optional<std::pair<int, double>> chosen, nearest;
        for (int k = 0; k < LabelRows && !chosen; ++k) {
            const int row = (label.preferredRow + k) % LabelRows;
            const std::optional<double> left = nearestFreeLeft(rows[static_cast<std::size_t>(row)], label.width, wanted);
            if (!left) continue;
            if (label.anchor >= *left - Reach && label.anchor <= *left + label.width + Reach) chosen = {row, *left};
            else if (!nearest || std::abs(*left - wanted) < std::abs(nearest->second - wanted)) nearest = {row, *left};
        }
        if (!chosen) chosen = nearest;
        if (!chosen) chosen = {LabelRows - 1, std::clamp(wanted, 1.0, PictureWidth - 1 - label.width)};
        label.row = chosen->first;
        label.left = chosen->second;
        rows[static_cast<std::size_t>(label.row)].emplace_back(label.left, label.left + label.width);
    }
}

// ---- The table and the five values --------------------------------------------------

// The table of cumulative frequencies and the list of the five values stand
// inside the chart area, each as a block of texts that moves as one. Where
// the polygon's line would run through one of them, it moves the least that
// keeps every text of it clear of the line and its dots; where no place is
// clear, its rows close up.
constexpr double LineClearance = 2;  // from a text to the polygon's line
constexpr double DotClearance = 5;   // from a text to a dot's centre: its radius and two units
constexpr double AxisClearance = 4;  // from a text to the axes
constexpr double BlockGap = 8;       // between the table and the five values
constexpr int SearchStep = 2;        // between the places tried

// A text of a block, placed from the block's origin: `dx` across (its left
// end, or its right end when right-aligned) and `drop` plus `row` steps down.
struct BlockText {
    QString text;
    double dx = 0;
    bool rightAligned = false;
    int drop = 0;
    int row = 0;
    int size = 8;
    int mode = 0;
    double width = 0;
    TextInkRows ink{0, 0};  // its ink's rows when printed at the origin's y
};

struct TextBlock {
    std::vector<BlockText> texts;
    QPoint home;             // where it stands while the polygon leaves it clear
    std::vector<int> steps;  // the row steps to try, the widest first
};

void measure(TextBlock& block) {
    for (BlockText& t : block.texts) {
        t.width = PrintTextWidth(t.text, t.size, Plain);
        t.ink = PrintTextInkRows(0, t.text, t.size, Plain);
    }
}

int rowY(const BlockText& t, QPoint origin, int step) { return origin.y() + t.drop + t.row * step; }

// The block's shape with its origin at (0, 0): a rectangle a row, across its
// texts and down to the next row, so that no line passes between two rows.
using Shape = std::vector<QRectF>;
Shape shapeOf(const TextBlock& block, int step) {
    std::vector<std::pair<int, QRectF>> rows;  // by the rows' y
    for (const BlockText& t : block.texts) {
        const double left = t.rightAligned ? t.dx - t.width : t.dx;
        const int y = t.drop + t.row * step;
        const QRectF ink(QPointF(left, y + t.ink.top), QPointF(left + t.width, y + t.ink.bottom));
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == y; });
        if (row == rows.end()) rows.emplace_back(y, ink);
        else row->second = row->second.united(ink);
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Shape shape;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        QRectF r = rows[k].second;
        if (k + 1 < rows.size()) r.setBottom(std::max(r.bottom(), rows[k + 1].second.top()));
        shape.push_back(r);
    }
    return shape;
}

Shape moved(const Shape& shape, QPoint by) {
    Shape out;
    for (const QRectF& r : shape) out.push_back(r.translated(by));
    return out;
}

QRectF outline(const Shape& shape) {
    QRectF all;
    for (const QRectF& r : shape) all = all.united(r);
    return all;
}

// Whether the segment from a to b passes through the rectangle (or touches
// it): the segment clipped to the rectangle's slabs in turn.
bool segmentMeets(QPointF a, QPointF b, const QRectF& r) {
    double from = 0, to = 1;
    const double d[2] = {b.x() - a.x(), b.y() - a.y()};
    const double start[2] = {a.x(), a.y()}, low[2] = {r.left(), r.top()}, high[2] = {r.right(), r.bottom()};
    for (int k = 0; k < 2; ++k) {
        if (d[k] == 0) {
            if (start[k] < low[k] || start[k] > high[k]) return false;
            continue;
        }
        double t1 = (low[k] - start[k]) / d[k], t2 = (high[k] - start[k]) / d[k];
        if (t1 > t2) std::swap(t1, t2);
        from = std::max(from, t1);
        to = std::min(to, t2);
        if (from > to) return false;
    }
    return true;
}

bool clearOfPolygon(const QRectF& r, const std::vector<QPointF>& polygon) {
    const QRectF nearLine = r.adjusted(-LineClearance, -LineClearance, LineClearance, LineClearance);
    const QRectF nearDot = r.adjusted(-DotClearance, -DotClearance, DotClearance, DotClearance);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // The dots stand on whole units.
        if (nearDot.contains(QPointF(whole(polygon[i].x()), whole(polygon[i].y())))) return false;
        if (i + 1 < polygon.size() && segmentMeets(polygon[i], polygon[i + 1], nearLine)) return false;
    }
    return true;
}

// The origin nearest `home` at which the block, `shape` round its origin,
// stands inside `area`, clear of the polygon and of the shape taken.
std::optional<QPoint> nearestClearOrigin(const Shape& shape, QPoint home, const QRectF& area,
                                         const std::vector<QPointF>& polygon, const Shape& taken) {
    const auto fits = [&](QPoint o) {
        return std::all_of(shape.begin(), shape.end(), [&](const QRectF& part) {
            const QRectF r = part.translated(o);
            return area.contains(r) && clearOfPolygon(r, polygon) &&
                   std::none_of(taken.begin(), taken.end(), [&](const QRectF& t) {
                       return r.intersects(t.adjusted(-BlockGap, -BlockGap, BlockGap, BlockGap));
                   });
        });
    };
    if (fits(home)) return home;
    // The places on a grid through home, nearest first.
    const QRectF extent = outline(shape);
    const auto firstStep = [](double from, int at) { return static_cast<int>(std::ceil((from - at) / SearchStep)); };
    const auto lastStep = [](double to, int at) { return static_cast<int>(std::floor((to - at) / SearchStep)); };
    const int i0 = firstStep(area.left() - extent.left(), home.x()), i1 = lastStep(area.right() - extent.right(), home.x());
    const int j0 = firstStep(area.top() - extent.top(), home.y()), j1 = lastStep(area.bottom() - extent.bottom(), home.y());
    std::vector<std::pair<int, QPoint>> places;
    for (int i = i0; i <= i1; ++i)
        for (int j = j0; j <= j1; ++j) places.emplace_back(i * i + j * j, QPoint(i, j));
    std::stable_sort(places.begin(), places.end(),
                     [](const std::pair<int, QPoint>& a, const std::pair<int, QPoint>& b) { return a.first < b.first; });
    for (const auto& [distance, step] : places) {
        const QPoint o = home + step * SearchStep;
        if (fits(o)) return o;
    }
    return std::nullopt;
}

struct BlockPlace {
    QPoint origin;
    int step = 0;
};

// Places the table and the five values, the one or the other first, each at
// the widest row step at which both find a clear place: of the two orders the
// one that closes up fewer rows, then the one that moves them the less. Where
// nothing is clear they stay at home.
std::pair<BlockPlace, BlockPlace> placeTableAndValues(const TextBlock& table, const TextBlock& values,
                                                       const QRectF& area, const std::vector<QPointF>& polygon) {
    std::optional<std::pair<BlockPlace, BlockPlace>> best;
    std::pair<std::size_t, double> bestCost;  // the steps closed up, the distance moved
    for (const bool tableFirst : {true, false}) {
        const TextBlock& first = tableFirst ? table : values;
        const TextBlock& second = tableFirst ? values : table;
        std::optional<std::pair<BlockPlace, BlockPlace>> found;  // first, second
        std::size_t closedUp = 0;
        for (std::size_t i = 0; i < first.steps.size() && !found; ++i) {
            const Shape firstShape = shapeOf(first, first.steps[i]);
            const std::optional<QPoint> a = nearestClearOrigin(firstShape, first.home, area, polygon, {});
            if (!a) continue;
            for (std::size_t k = 0; k < second.steps.size() && !found; ++k) {
                const std::optional<QPoint> b = nearestClearOrigin(shapeOf(second, second.steps[k]), second.home, area,
                                                                   polygon, moved(firstShape, *a));
                if (!b) continue;
                found = {{*a, first.steps[i]}, {*b, second.steps[k]}};
                closedUp = i + k;
            }
        }
        if (!found) continue;
        const auto distance = [](QPoint from, QPoint to) { return std::hypot(to.x() - from.x(), to.y() - from.y()); };
        const std::pair<std::size_t, double> cost = {
            closedUp, distance(first.home, found->first.origin) + distance(second.home, found->second.origin)};
        if (!best || cost < bestCost) {
            best = tableFirst ? *found : std::pair{found->second, found->first};
            bestCost = cost;
        }
        if (cost == std::pair<std::size_t, double>{0, 0.0}) break;
    }
    if (best) return *best;
    return {{table.home, table.steps.front()}, {values.home, values.steps.front()}};
}

}  // namespace

void StatsEditor::DrawCumulativePolygon() {
    step([&] { chartCaption(); });
    const int n = std::min(LastRow, Rows - 1);
    std::array<std::int32_t, Rows + 1> cumulative{};
    std::int32_t running = 0;
    for (int i = 0; i <= n; ++i) {
        running += FrequencyArray[static_cast<std::size_t>(i)];
        cumulative[static_cast<std::size_t>(i)] = running;
    }
    const std::int32_t total = cumulative[static_cast<std::size_t>(n)];
    const BoxPlotValues v = boxPlotValues();

    // The polygon's horizontal scale: the lower boundary of the first class
    // at the origin and the upper boundary of class i at 50 + (i + 1) xs.
    const double xs = 480.0 / (n + 1);
    const auto xOf = [&](double value) { return v.width != 0 ? 50 + (value - v.lowerBoundary) / v.width * xs : 50.0; };

    // The box plot on the polygon's scale, so its values stand over the
    // places where the polygon reaches them: the box from the lower to the
    // upper quartile with the median across it, the whiskers out to the
    // lowest and the highest value, and the five labels in rows under it.
    const QString lowestCaption = Values[static_cast<std::size_t>(v.lowestRow)]->text();
    const QString highestCaption = Values1[static_cast<std::size_t>(v.total > 0 ? v.highestRow : n)]->text();
    step([&] { PrintText(150, int(BoxPlotTitleY), QStringLiteral("Box Plot diagram"), Green, 8, Plain, 1); });
    if (v.lowest && v.lowerQuartile && v.median && v.upperQuartile && v.highest) {
        const double xL = xOf(*v.lowest), xQ1 = xOf(*v.lowerQuartile), xM = xOf(*v.median),
                     xQ3 = xOf(*v.upperQuartile), xH = xOf(*v.highest);
        const float whiskerY = float(BoxTop + BoxHeight / 2), capTop = float(whiskerY - CapHeight / 2);
        step([&] { DrawLine(0, float(xQ1), whiskerY, -1, float(xL), whiskerY, Green, QString()); });
        step([&] { DrawLine(0, float(xL), capTop, 0, 0, float(CapHeight), Grey, QString()); });
        step([&] { DrawLine(0, float(xQ1), float(BoxTop), 0, float(xQ3 - xQ1), float(BoxHeight), Green, QStringLiteral("B")); });
        step([&] { DrawLine(2, float(xM), float(BoxTop), 0, 0, float(BoxHeight), Grey, QString()); });
        step([&] { DrawLine(0, float(xQ3), whiskerY, -1, float(xH), whiskerY, Green, QString()); });
        step([&] { DrawLine(0, float(xH), capTop, 0, 0, float(CapHeight), Grey, QString()); });

        using Align = BoxPlotLabel::Align;
        std::vector<BoxPlotLabel> labels = {
            {QStringLiteral("Lower Quartile") + v.lowerQuartileText, xQ1, Align::Right, 0},
            {QStringLiteral("Upper Quartile") + v.upperQuartileText, xQ3, Align::Left, 0},
            {QStringLiteral("Median") + v.medianText, xM, Align::Centre, 1},
            {QStringLiteral("Lowest value ") + lowestCaption, xL, Align::Centre, 1},
            {QStringLiteral("Highest value ") + highestCaption, xH, Align::Centre, 1},
        };
        for (BoxPlotLabel& label : labels) step([&] { label.width = PrintTextWidth(label.text, 7, Plain); });
        placeBoxPlotLabels(labels);
        for (const BoxPlotLabel& label : labels)
            step([&] { PrintText(whole(label.left), int(LabelTop + LabelRowHeight * label.row), label.text, Grey, 7, Plain); });
    }

    // The polygon: from 0 at the first class's lower boundary up through the
    // cumulative frequency at each class's upper boundary, on a scale of ten
    // round steps that reaches N; its top mark stands at ScaleTopY, under
    // the box plot's band. With no observations the scale reads 0 to 10 and
    // every point lies on the axis.
    const ScaleStep scale = countStep(total);
    const double kc = (AxisY - ScaleTopY) / (10 * scale.value());
    step([&] { PrintText(5, 2, QStringLiteral("Cumulative Frequency"), 0, 8, Bold); });
    step([&] { DrawCommandString(50, int(AxisTop), QStringLiteral("c0 d300 r520")); });
    // Each mark stands at the height of its value, i steps at 400 - 29 i,
    // its top 5 units above.
    printCountScale(scale, 45, int(AxisY) - 5, whole((AxisY - ScaleTopY) / 10));
    const int size = n <= 10 ? 8 : 6;
    std::vector<AxisLabel> boundaries;
    std::vector<QPointF> polygon;
    for (int j = 0; j <= n + 1; ++j) {
        const double x = 50 + j * xs;
        const double y = 400 - (j == 0 ? 0 : cumulative[static_cast<std::size_t>(j - 1)]) * kc;
        polygon.emplace_back(x, y);
        boundaries.push_back({x, trimmedText(v.lowerBoundary + j * v.width)});
        if (j <= n) {
            const double yNext = 400 - cumulative[static_cast<std::size_t>(j)] * kc;
            step([&] { DrawLine(0, float(x), float(y), -1, float(x + xs), float(yNext), 12, QString()); });
        }
        step([&] { DrawLine(0, float(x), 400, 0, 0, 5, 0, QString()); });
        step([&] { DrawLargeDot(whole(x), whole(y), 9); });
    }
    printAxisLabels(boundaries, size, QStringLiteral("Class range x1 to x2"));

    // The table of cumulative frequencies, a row for each class in use,
    // under the polygon's upper end, and the five values beside it, where
    // the polygon leaves them clear. With no observations there are no five
    // values, and the list says so.
    TextBlock table{{{QStringLiteral("Cumulative Frequency"), -20, false, 0, 0, 8, 1}}, {370, 152}, {14, 13, 12, 11, 10}};
    for (int i = 0; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        table.texts.push_back({platform::Str(static_cast<double>(cumulative[r])), 0, true, 18, i, 8});
        table.texts.push_back({QStringLiteral("<="), 20, false, 18, i, 10});
        table.texts.push_back({trimmedText(ValueToArray[r]), 40, false, 18, i, 8});
    }
    TextBlock values{{}, {460, 250}, {20, 18, 16, 14, 12}};
    if (v.lowest) values.texts.push_back({QStringLiteral("Lowest value = ") + lowestCaption, 0, false, 0, 0, 8});
    if (v.lowerQuartile) values.texts.push_back({QStringLiteral("Lower Quartile =") + v.lowerQuartileText, 0, false, 0, 1, 8});
    if (v.median) values.texts.push_back({QStringLiteral("Median =") + v.medianText, 0, false, 0, 2, 8});
    if (v.upperQuartile)
        values.texts.push_back({QStringLiteral("Upper Quartile =") + v.upperQuartileText, 0, false, 0, 3, 8});
    if (v.highest) values.texts.push_back({QStringLiteral("Highest value = ") + highestCaption, 0, false, 0, 4, 8});
    if (values.texts.empty()) values.texts.push_back({QStringLiteral("No observations"), 0, false, 0, 0, 8});

    step([&] {
        measure(table);
        measure(values);
    });
    const QRectF area(QPointF(50 + AxisClearance, AxisTop), QPointF(PictureWidth - 2, AxisY - AxisClearance));
    const auto [tablePlace, valuesPlace] = placeTableAndValues(table, values, area, polygon);
    for (const TextBlock* block : {&table, &values}) {
        const BlockPlace& place = block == &table ? tablePlace : valuesPlace;
        for (const BlockText& t : block->texts) {
            const int y = rowY(t, place.origin, place.step);
            if (t.rightAligned)
                step([&] { PrintTextRight(place.origin.x() + int(t.dx), y, t.text, 0, t.size, Plain); });
            else
                step([&] { PrintText(place.origin.x() + int(t.dx), y, t.text, 0, t.size, Plain, t.mode); });
        }
    }
}

}  // namespace tavimo
