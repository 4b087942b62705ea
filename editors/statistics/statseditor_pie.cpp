// Chart kind 6 of the statistics editor: the pie chart, with a label pair
// (the row's name over its frequency) for every row. A pair stands on the
// middle of its sector; pairs of thin or empty sectors that would print on
// one another move to the nearest free places and a line joins each to its
// sector.
#include "editors/statistics/statseditor.h"

#include "library/draw.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tavimo {

namespace {

constexpr int Plain = 0;
constexpr int LabelSize = 7;
constexpr double Pi = 3.14159265358979323846;

template <class F>
void step(F&& f) {
    platform::ignoreErrors(std::forward<F>(f));
}

QString trimmed(double v) { return platform::numberText(static_cast<float>(v)); }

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

void StatsEditor::layPieLabels(std::vector<PieLabel>& labels, double centreX, double centreY, double radius) const {
    const platform::PictureBox& pic = *Picture1;
    const double ux = pic.unitsPerPixelX(), uy = pic.unitsPerPixelY();
    if (ux <= 0 || uy <= 0 || labels.empty()) return;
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
    constexpr double Gap = 3;    // pixels kept clear around a pair's ink
    constexpr double Lead = 14;  // pixels between the rim and a column of pairs
    constexpr double Short = 2;  // pixels a line stops short of its pair's box

    // The box of a pair about its centre (pixels), with the gap: the name's
    // line 7 units above the centre, the value's 7 below, both centred.
    struct Extent {
        double halfWidth, top, bottom;
    };
    std::vector<Extent> extents;
    for (const PieLabel& l : labels) {
        double halfWidth = 0, top = -7, bottom = 7;
        step([&] {
            halfWidth = std::max(PrintTextWidth(l.name, LabelSize, Plain), PrintTextWidth(l.value, LabelSize, Plain)) / 2.0;
            top = -7 + PrintTextInkRows(0, l.name, LabelSize, Plain).top;
            bottom = 7 + PrintTextInkRows(0, l.value, LabelSize, Plain).bottom;
        });
        extents.push_back({halfWidth / ux + Gap, top / uy - Gap, bottom / uy + Gap});
    }
    const auto boxAt = [&](std::size_t i, QPoint at) {
        const QPointF c = toPixels(at.x(), at.y());
        const Extent& e = extents[i];
        return QRectF(QPointF(c.x() - e.halfWidth, c.y() + e.top), QPointF(c.x() + e.halfWidth, c.y() + e.bottom));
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
        const Extent& e = extents[i];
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
    // sector by a line unless the sector points at it; a pair the column
    // reaches joins it.
    std::vector<QPoint> onRay;
    std::vector<bool> right;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        onRay.push_back(onItsRay(i));
        right.push_back(direction(middleOf(labels[i])).x() >= 0);
    }
    // The columns: each pair's column (the lowest row in it), or none.
    constexpr std::size_t None = static_cast<std::size_t>(-1);
    std::vector<std::size_t> column(labels.size(), None);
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
            // Each as near its own height as the ones above leave room for,
            // then lifted where the column runs past the foot of the picture.
            std::vector<double> tops;
            double below = picture.top();
            for (const std::size_t i : members) {
                const double top = std::max(wanted(i) + extents[i].top, below);
                tops.push_back(top);
                below = top + extents[i].bottom - extents[i].top;
            }
            double above = picture.bottom();
            for (std::size_t k = members.size(); k-- > 0;) {
                const Extent& e = extents[members[k]];
                tops[k] = std::max(picture.top(), std::min(tops[k], above - (e.bottom - e.top)));
                above = tops[k];
            }
            for (std::size_t k = 0; k < members.size(); ++k) {
                const Extent& e = extents[members[k]];
                double x = side ? centre.x() + rim + Lead + e.halfWidth : centre.x() - rim - Lead - e.halfWidth;
                x = std::clamp(x, picture.left() + e.halfWidth - Gap,
                               std::max(picture.left() + e.halfWidth - Gap, picture.right() - e.halfWidth + Gap));
                at[members[k]] = rounded(QPointF(x, tops[k] - e.top));
            }
        }
        return at;
    };
    // Pairs that meet go into columns until none do.
    std::vector<QPoint> at = onRay;
    for (std::size_t round = 0; round <= labels.size(); ++round) {
        bool changed = false;
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                if (boxAt(i, at[i]).intersects(boxAt(j, at[j]))) changed = join(i, j) | join(j, i) | changed;
        if (!changed) break;
        at = lay();
    }
    // Whether a layout reads: every pair inside the picture, off the pie and
    // the other pairs, and every line leaving the rim outwards, through no
    // pair and across no other line.
    const auto reads = [&](const std::vector<QPoint>& at) {
        std::vector<QRectF> boxes;
        for (std::size_t i = 0; i < labels.size(); ++i) boxes.push_back(boxAt(i, at[i]));
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (!picture.adjusted(-Gap, -Gap, Gap, Gap).contains(boxes[i]) || !clearOfPie(boxes[i])) return false;
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (boxes[i].intersects(boxes[j])) return false;
        }
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (onItsSector(labels[i], boxes[i])) continue;
            const QPointF from = rimPoint(labels[i]), to = nearestPoint(boxes[i].adjusted(-Short, -Short, Short, Short), from);
            if (dot(to - from, direction(middleOf(labels[i]))) <= 0) return false;
            for (std::size_t j = 0; j < labels.size(); ++j) {
                if (j == i) continue;
                if (segmentMeets(from, to, boxes[j])) return false;
                if (j < i || onItsSector(labels[j], boxes[j])) continue;
                const QPointF otherFrom = rimPoint(labels[j]);
                const QRectF otherEnd = boxes[j].adjusted(-Short, -Short, Short, Short);
                if (segmentsMeet(from, to, otherFrom, nearestPoint(otherEnd, otherFrom))) return false;
            }
        }
        return true;
    };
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
    for (std::size_t i = 0; i < labels.size(); ++i) {
        PieLabel& l = labels[i];
        l.at = at[i];
        const QRectF box = boxAt(i, at[i]);
        l.leader = !onItsSector(l, box);
        if (l.leader) {
            l.leaderFrom = toUnits(rimPoint(l));
            l.leaderTo = toUnits(nearestPoint(box.adjusted(-Short, -Short, Short, Short), rimPoint(l)));
        }
    }
}

void StatsEditor::DrawFrequencyPie() {
    step([&] { chartCaption(); });
    const int n = LastRow;
    std::int32_t total = 0;  // T, in 32 bits
    for (int i = 0; i <= n; ++i) total += FrequencyArray[static_cast<std::size_t>(i)];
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
    step([&] { layPieLabels(labels, CentreX, CentreY, Radius); });
    for (int i = 0; i <= n; ++i) {
        const PieLabel& l = labels[static_cast<std::size_t>(i)];
        step([&] { PrintTextCentred(l.at.x(), l.at.y() - 7, l.name, 0, LabelSize, Plain); });
        step([&] { PrintTextCentred(l.at.x(), l.at.y() + 7, l.value, 0, LabelSize, Plain); });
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
    for (const PieLabel& l : labels)
        if (l.leader)
            step([&] {
                DrawLine(0, float(l.leaderFrom.x()), float(l.leaderFrom.y()), -1, float(l.leaderTo.x()),
                         float(l.leaderTo.y()), 0, QString());
            });
}

}  // namespace tavimo
