// The cumulative frequency polygon with its box plot, table and statistics.
#include "tests/editors/statistics/statsfixture.h"

#include "library/draw.h"
#include "platform/fonts.h"

#include <cmath>
#include <numeric>
#include <QRegularExpression>

using namespace statstest;
using tavimo::StatsEditor;

namespace statscumulative_test {

class Cumulative : public StatsEditorTest {
protected:
    StatsEditor& openCumulative() {
        StatsEditor& w = open();
        chooseKind(w, 5);
        return w;
    }
    static const Item* boxPlotBox(const StatsEditor& w) {
        for (const Item* i : items(w, Item::Kind::Box))
            if (i->colour == tavimo::ColourFromCode(2)) return i;
        return nullptr;
    }
    // The green whiskers, level across the box's middle: {from, to} of each.
    static std::vector<std::pair<double, double>> whiskers(const StatsEditor& w) {
        std::vector<std::pair<double, double>> out;
        for (const Item* i : items(w, Item::Kind::Line))
            if (i->colour == tavimo::ColourFromCode(2) && i->p1.y() == i->p2.y()) out.emplace_back(i->p1.x(), i->p2.x());
        return out;
    }
    // The segments of the polygon (light red), in drawing order.
    static std::vector<const Item*> polygon(const StatsEditor& w) {
        std::vector<const Item*> out;
        for (const Item* l : items(w, Item::Kind::Line))
            if (l->colour == tavimo::ColourFromCode(12)) out.push_back(l);
        return out;
    }
    static double height(const Item* box) { return std::abs(box->p2.y() - box->p1.y()); }
    static std::vector<QPointF> dots(const StatsEditor& w) {
        std::vector<QPointF> out;
        for (const Item* i : items(w, Item::Kind::Circle))
            if (std::abs(i->radius - 3) < 0.01) out.push_back(i->p1);
        return out;
    }
};

// ---- Median and quartiles of grouped data ---------------------------------------------

// The classes of the table: x1 to x2 of each of the 16 rows.
struct Classes {
    std::vector<double> x1, x2;
};
Classes classesOf(const StatsEditor& w) {
    Classes c;
    for (std::size_t i = 0; i < 16; ++i) {
        c.x1.push_back(w.Values[i]->text().toDouble());
        c.x2.push_back(w.Values1[i]->text().toDouble());
    }
    return c;
}

// The value at cumulative frequency `position`, read as a textbook reads grouped
// data: in the first class that reaches it, interpolated between the class
// boundaries (halfway between one class's x2 and the next class's x1).
double groupedValue(const Classes& c, const std::vector<int>& f, double position) {
    double before = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] > 0 && before + f[i] >= position) {
            const double lower = c.x1[i] - 0.5, upper = c.x2[i] + 0.5;
            return lower + (position - before) / f[i] * (upper - lower);
        }
        before += f[i];
    }
    return NAN;
}

struct GroupedCase {
    const char* name;
    const char* width;  // x2 of row 0 typed, or empty
    std::vector<int> frequencies;  // typed over the 16 rows, or empty for the defaults
};

void PrintTo(const GroupedCase& c, std::ostream* os) { *os << c.name; }

// The cumulative chart with the case's table typed into the grid.
class GroupedTable : public Cumulative, public ::testing::WithParamInterface<GroupedCase> {
protected:
    StatsEditor& openTable() {
        const GroupedCase& c = GetParam();
        StatsEditor& w = openCumulative();
        if (*c.width) enter(w.Values1[0], QString::fromLatin1(c.width));
        if (!c.frequencies.empty())
            for (std::size_t i = 0; i < 16; ++i) enter(w.Freq[i], QString::number(c.frequencies[i]));
        return w;
    }
};

class GroupedQuartiles : public GroupedTable {
protected:
    static double shown(const StatsEditor& w, const QString& prefix) {
        for (const Item* t : texts(w))
            if (t->text.startsWith(prefix) && t->colour == tavimo::ColourFromCode(0))
                return t->text.mid(prefix.size()).toDouble();
        return NAN;
    }
    // Where the drawn polygon first reaches cumulative frequency `position` of
    // the total: the polygon starts on the axis and ends at the height of N.
    static double reach(const StatsEditor& w, double position, double total) {
        const std::vector<const Item*> segments = polygon(w);
        if (segments.empty()) return NAN;
        const double axis = segments.front()->p1.y(), top = segments.back()->p2.y();
        const double target = axis - (axis - top) * position / total;
        for (const Item* l : segments) {
            if (l->p1.y() <= target + 1e-6) return l->p1.x();
            if (l->p2.y() <= target + 1e-6)
                return l->p1.x() + (l->p1.y() - target) / (l->p1.y() - l->p2.y()) * (l->p2.x() - l->p1.x());
        }
        return NAN;
    }
};

TEST_P(GroupedQuartiles, ReadFromTheCumulativeFrequencyWithinTheClass) {
    StatsEditor& w = openTable();
    std::vector<int> f;
    for (std::size_t i = 0; i < 16; ++i) f.push_back(w.Freq[i]->text().toInt());
    const double total = std::accumulate(f.begin(), f.end(), 0.0);
    ASSERT_GT(total, 0);
    const Classes classes = classesOf(w);
    const double q1 = groupedValue(classes, f, total / 4), m = groupedValue(classes, f, total / 2),
                 q3 = groupedValue(classes, f, total * 3 / 4);
    EXPECT_NEAR(shown(w, QStringLiteral("Lower Quartile =")), q1, 0.005 + 1e-9);
    EXPECT_NEAR(shown(w, QStringLiteral("Median =")), m, 0.005 + 1e-9);
    EXPECT_NEAR(shown(w, QStringLiteral("Upper Quartile =")), q3, 0.005 + 1e-9);
    // The lowest and highest values: the limits of the outer classes that
    // hold observations.
    std::size_t first = 0, last = 15;
    while (f[first] == 0) ++first;
    while (f[last] == 0) --last;
    EXPECT_NEAR(shown(w, QStringLiteral("Lowest value = ")), classes.x1[first], 1e-9);
    EXPECT_NEAR(shown(w, QStringLiteral("Highest value = ")), classes.x2[last], 1e-9);

    // The box plot on the polygon's scale: the median line and the box's
    // edges stand where the drawn polygon reaches N/2, N/4 and 3N/4.
    const Item* median = nullptr;
    for (const Item* l : items(w, Item::Kind::Line))
        if (l->style == 2 && l->colour == tavimo::ColourFromCode(8)) median = l;
    ASSERT_NE(median, nullptr);
    EXPECT_NEAR(median->p1.x(), reach(w, total / 2, total), 0.01);
    const Item* box = boxPlotBox(w);
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(std::min(box->p1.x(), box->p2.x()), reach(w, total / 4, total), 0.01);
    EXPECT_NEAR(std::max(box->p1.x(), box->p2.x()), reach(w, total * 3 / 4, total), 0.01);
    // The whiskers end at the lowest and highest values on that scale: the
    // polygon starts at the first lower boundary and rises class by class.
    const double unit = 480.0 / 16 / (classes.x2[0] - classes.x1[0] + 1);
    const auto wh = whiskers(w);
    ASSERT_EQ(wh.size(), 2u);
    EXPECT_NEAR(wh[0].second, 50 + (classes.x1[first] - (classes.x1[0] - 0.5)) * unit, 0.01);
    EXPECT_NEAR(wh[1].second, 50 + (classes.x2[last] - (classes.x1[0] - 0.5)) * unit, 0.01);
}

// N = 1202 in the default table: the median class 36 to 40, 35.5 + (601 - 313) / 304 x 5 = 40.24.
const GroupedCase GroupedCases[] = {
    {"DefaultTable", "", {}},
    {"TenInEveryClass", "", std::vector<int>(16, 10)},
    {"TwoObservationsFarApart", "", {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
    {"OneObservation", "", {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"AllInOneClass", "", {0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"AllInTheFirstClass", "", {40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"AllInTheLastClass", "", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40}},
    {"TenWideClasses", "10", {}},
    {"OneUnitClasses", "1", {}},
    {"OuterClassesOnly", "", {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}},
    {"LargeTotals", "", {30000, 30000, 5, 14, 22, 60, 187, 304, 285, 156, 78, 36, 18, 7, 4, 1}},
    {"MostTheEditorTakes", "1000", std::vector<int>(16, 32767)},
};

std::string groupedCaseName(const ::testing::TestParamInfo<GroupedCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Cumulative, GroupedQuartiles, ::testing::ValuesIn(GroupedCases), groupedCaseName);

// ---- The box plot in a band of its own ------------------------------------------------

// Measures what the chart drew: the ink of its texts and where lines meet.
class ChartClearance : public GroupedTable {
protected:
    struct Segment {
        QPointF a, b;
    };
    // The ink of a text in picture units, measured in the font it was drawn with.
    static QRectF ink(const platform::PictureBox& box, const Item& t) {
        const auto font = platform::surfaceFont(t.fontName, t.fontSize, t.bold, t.italic, t.underline);
        const QRectF glyphs = font->metrics().tightBoundingRect(t.text);
        const double ux = box.unitsPerPixelX(), uy = box.unitsPerPixelY();
        return QRectF(t.p1.x() + glyphs.left() * ux, t.p1.y() + (font->metrics().ascent() + glyphs.top()) * uy,
                      glyphs.width() * ux, glyphs.height() * uy);
    }
    static bool onSegment(QPointF p, const Segment& s) {
        return std::min(s.a.x(), s.b.x()) - 1e-9 <= p.x() && p.x() <= std::max(s.a.x(), s.b.x()) + 1e-9 &&
               std::min(s.a.y(), s.b.y()) - 1e-9 <= p.y() && p.y() <= std::max(s.a.y(), s.b.y()) + 1e-9;
    }
    static double cross(QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    }
    // Two segments meet: they cross, or one ends on the other.
    static bool meet(const Segment& s, const Segment& t) {
        const double d1 = cross(t.a, t.b, s.a), d2 = cross(t.a, t.b, s.b), d3 = cross(s.a, s.b, t.a),
                     d4 = cross(s.a, s.b, t.b);
        if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
        return (d1 == 0 && onSegment(s.a, t)) || (d2 == 0 && onSegment(s.b, t)) || (d3 == 0 && onSegment(t.a, s)) ||
               (d4 == 0 && onSegment(t.b, s));
    }
    // A segment passes through a rectangle (or touches it).
    static bool through(const Segment& s, const QRectF& r) {
        if (r.contains(s.a) || r.contains(s.b)) return true;
        const QPointF c[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
        for (int k = 0; k < 4; ++k)
            if (meet(s, {c[k], c[(k + 1) % 4]})) return true;
        return false;
    }
    static QString where(const Segment& s) {
        return QStringLiteral("(%1, %2)-(%3, %4)").arg(s.a.x()).arg(s.a.y()).arg(s.b.x()).arg(s.b.y());
    }
    static QString findingsText(const std::vector<QString>& findings) {
        QString all;
        for (const QString& f : findings) all += QStringLiteral("  ") + f + u'\n';
        return all;
    }
};

// The box plot stands clear of the polygon: no segment of the polygon crosses
// or touches a line of the box plot, or comes near one of its labels, and the
// labels keep off the box plot's lines and off one another.
class BoxPlotClearOfPolygon : public ChartClearance {};

TEST_P(BoxPlotClearOfPolygon, NoPolygonSegmentCrossesTheBoxPlotOrTouchesItsLabels) {
    StatsEditor& w = openTable();

    const platform::OleColor green = tavimo::ColourFromCode(2), grey = tavimo::ColourFromCode(8);
    std::vector<Segment> polygonSegments, boxPlotLines;
    for (const Item* l : polygon(w)) polygonSegments.push_back({l->p1, l->p2});
    ASSERT_FALSE(polygonSegments.empty());
    for (const Item* l : items(w, Item::Kind::Line))
        if (l->colour == green || l->colour == grey) boxPlotLines.push_back({l->p1, l->p2});
    const Item* box = boxPlotBox(w);
    ASSERT_NE(box, nullptr);
    const QRectF edges = QRectF(box->p1, box->p2).normalized();
    const QPointF corner[] = {edges.topLeft(), edges.topRight(), edges.bottomRight(), edges.bottomLeft()};
    for (int k = 0; k < 4; ++k) boxPlotLines.push_back({corner[k], corner[(k + 1) % 4]});
    // The box, the median line, both whiskers and their two ends.
    EXPECT_EQ(boxPlotLines.size(), 4u + 5u);

    // The labels in grey; "touching" allows a unit round their ink.
    std::vector<std::pair<const Item*, QRectF>> labels;
    for (const Item* t : texts(w))
        if (t->colour == grey) labels.emplace_back(t, ink(*w.Picture1, *t));
    ASSERT_EQ(labels.size(), 5u);

    std::vector<QString> findings;
    for (const Segment& p : polygonSegments) {
        for (const Segment& b : boxPlotLines)
            if (meet(p, b)) findings.push_back(QStringLiteral("the polygon %1 meets the box plot's line %2").arg(where(p), where(b)));
        for (const auto& [t, r] : labels)
            if (through(p, r.adjusted(-1, -1, 1, 1)))
                findings.push_back(QStringLiteral("the polygon %1 touches \"%2\"").arg(where(p), t->text));
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (const Segment& b : boxPlotLines)
            if (through(b, labels[i].second))
                findings.push_back(QStringLiteral("the box plot's line %1 runs into \"%2\"").arg(where(b), labels[i].first->text));
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (labels[i].second.adjusted(-1, 0, 1, 0).intersects(labels[j].second))
                findings.push_back(QStringLiteral("\"%1\" and \"%2\" run into one another")
                                       .arg(labels[i].first->text, labels[j].first->text));
        const QRectF& r = labels[i].second;
        if (r.left() < 0 || r.right() > 581 || r.top() < 0)
            findings.push_back(QStringLiteral("\"%1\" leaves the picture").arg(labels[i].first->text));
    }
    EXPECT_TRUE(findings.empty()) << findingsText(findings).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cumulative, BoxPlotClearOfPolygon, ::testing::ValuesIn(GroupedCases), groupedCaseName);

// ---- The table and the five values clear of the polygon -------------------------------

// The table of cumulative frequencies and the five values stand where no line
// of the chart and no dot of the polygon runs through one of their texts, and
// where they keep off every other text, whatever the data: a student reads
// every figure without a line through it.
class TableClearOfPolygon : public ChartClearance {
protected:
    // A text's ink and, for an underlined one, its underline.
    static QRectF inkWithUnderline(const platform::PictureBox& box, const Item& t) {
        QRectF r = ink(box, t);
        if (t.underline) {
            const auto font = platform::surfaceFont(t.fontName, t.fontSize, t.bold, t.italic, t.underline);
            const QFontMetricsF& m = font->metrics();
            r.setBottom(std::max(r.bottom(), t.p1.y() + (m.ascent() + m.underlinePos() + m.lineWidth()) * box.unitsPerPixelY()));
        }
        return r;
    }
    // A dot of radius 3 at c runs into the rectangle.
    static bool dotTouches(QPointF c, const QRectF& r) {
        const double dx = std::max({r.left() - c.x(), 0.0, c.x() - r.right()});
        const double dy = std::max({r.top() - c.y(), 0.0, c.y() - r.bottom()});
        return dx * dx + dy * dy < 9;
    }
    // The text on the level of `at` nearest to it on the side asked.
    static const Item* beside(const StatsEditor& w, const Item& at, bool left) {
        const Item* best = nullptr;
        for (const Item* t : texts(w)) {
            if (t == &at || std::abs(t->p1.y() - at.p1.y()) > 0.01) continue;
            const double gap = left ? at.p1.x() - (t->p1.x() + t->textWidth) : t->p1.x() - (at.p1.x() + at.textWidth);
            if (gap < -0.01) continue;
            const double bestGap = !best ? 1e9
                                   : left ? at.p1.x() - (best->p1.x() + best->textWidth)
                                          : best->p1.x() - (at.p1.x() + at.textWidth);
            if (gap < bestGap) best = t;
        }
        return best;
    }
};

TEST_P(TableClearOfPolygon, NoLineOrDotRunsThroughTheTableOrTheFiveValues) {
    StatsEditor& w = openTable();
    const platform::PictureBox& box = *w.Picture1;
    std::vector<int> f;
    for (std::size_t i = 0; i < 16; ++i) f.push_back(w.Freq[i]->text().toInt());
    const Classes classes = classesOf(w);

    // The table still reads as a table: under its heading, row by row, the
    // running total right-aligned in one column, "<=" and the class's upper
    // limit, the rows evenly spaced.
    std::vector<const Item*> signs;
    for (const Item* t : texts(w))
        if (t->text == QLatin1String("<=")) signs.push_back(t);
    ASSERT_EQ(signs.size(), 16u);
    std::sort(signs.begin(), signs.end(), [](const Item* a, const Item* b) { return a->p1.y() < b->p1.y(); });
    const Item* heading = nullptr;
    for (const Item* t : texts(w))
        if (t->text == QLatin1String("Cumulative Frequency") && !t->bold) heading = t;
    ASSERT_NE(heading, nullptr);
    EXPECT_LT(heading->p1.y(), signs.front()->p1.y());
    // The rows of the table and of the list, top to bottom.
    std::vector<std::vector<const Item*>> tableRows = {{heading}}, valueRows;
    const Item* firstTotal = beside(w, *signs.front(), true);
    ASSERT_NE(firstTotal, nullptr);
    int running = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        running += f[i];
        const Item* total = beside(w, *signs[i], true);
        const Item* limit = beside(w, *signs[i], false);
        ASSERT_NE(total, nullptr) << i;
        ASSERT_NE(limit, nullptr) << i;
        EXPECT_EQ(total->text, QString::number(running)) << i;
        EXPECT_DOUBLE_EQ(limit->text.toDouble(), classes.x2[i]) << i;
        // Right-aligned to whole units.
        EXPECT_NEAR(total->p1.x() + total->textWidth, firstTotal->p1.x() + firstTotal->textWidth, 1.0) << i;
        EXPECT_DOUBLE_EQ(signs[i]->p1.x(), signs.front()->p1.x()) << i;
        if (i >= 2) {
            EXPECT_DOUBLE_EQ(signs[i]->p1.y() - signs[i - 1]->p1.y(), signs[1]->p1.y() - signs[0]->p1.y()) << i;
        }
        tableRows.push_back({total, signs[i], limit});
    }
    // The five values, one under the other in their order.
    double above = -1;
    for (const char* prefix : {"Lowest value = ", "Lower Quartile =", "Median =", "Upper Quartile =", "Highest value = "}) {
        const Item* value = nullptr;
        for (const Item* t : texts(w))
            if (t->text.startsWith(QLatin1String(prefix)) && !t->bold) value = t;
        ASSERT_NE(value, nullptr) << prefix;
        EXPECT_GT(value->p1.y(), above) << prefix;
        above = value->p1.y();
        valueRows.push_back({value});
    }

    std::vector<Segment> polygonSegments, otherLines;
    for (const Item* l : items(w, Item::Kind::Line))
        (l->colour == tavimo::ColourFromCode(12) ? polygonSegments : otherLines).push_back({l->p1, l->p2});
    ASSERT_EQ(polygonSegments.size(), 16u);
    const std::vector<QPointF> polygonDots = dots(w);
    ASSERT_EQ(polygonDots.size(), 17u);

    std::vector<const Item*> mine;  // every text of the table and the list
    for (const auto* rows : {&tableRows, &valueRows})
        for (const std::vector<const Item*>& row : *rows) mine.insert(mine.end(), row.begin(), row.end());
    std::vector<QString> findings;
    for (const Item* t : mine) {
        const QRectF r = inkWithUnderline(box, *t);
        const QRectF touching = r.adjusted(-1, -1, 1, 1);
        for (const Segment& p : polygonSegments)
            if (through(p, touching)) findings.push_back(QStringLiteral("the polygon %1 runs through \"%2\"").arg(where(p), t->text));
        for (const QPointF& d : polygonDots)
            if (dotTouches(d, touching))
                findings.push_back(QStringLiteral("the dot at (%1, %2) touches \"%3\"").arg(d.x()).arg(d.y()).arg(t->text));
        for (const Segment& l : otherLines)
            if (through(l, r)) findings.push_back(QStringLiteral("the line %1 runs through \"%2\"").arg(where(l), t->text));
        // Every other text, each pair of the table's and the list's own once.
        for (const Item* other : texts(w))
            if (other != t && std::find(mine.begin(), mine.end(), other) > std::find(mine.begin(), mine.end(), t) &&
                r.intersects(inkWithUnderline(box, *other)))
                findings.push_back(QStringLiteral("\"%1\" and \"%2\" run into one another").arg(t->text, other->text));
        if (r.left() < 0 || r.right() > box.ScaleWidth() || r.top() < 0 || r.bottom() > box.ScaleHeight())
            findings.push_back(QStringLiteral("\"%1\" leaves the picture").arg(t->text));
    }
    // Nor does the polygon pass between two rows under a text of the upper one.
    const auto rowInk = [&](const std::vector<const Item*>& row) {
        QRectF r;
        for (const Item* t : row) r = r.united(inkWithUnderline(box, *t));
        return r;
    };
    for (const auto* rows : {&tableRows, &valueRows})
        for (std::size_t k = 0; k + 1 < rows->size(); ++k) {
            const QRectF upper = rowInk((*rows)[k]), lower = rowInk((*rows)[k + 1]);
            if (lower.top() <= upper.bottom()) continue;
            const QRectF gap(QPointF(upper.left(), upper.bottom()), QPointF(upper.right(), lower.top()));
            for (const Segment& p : polygonSegments)
                if (through(p, gap))
                    findings.push_back(QStringLiteral("the polygon %1 runs between \"%2\" and the row under it")
                                           .arg(where(p), (*rows)[k].front()->text));
        }
    EXPECT_TRUE(findings.empty()) << findingsText(findings).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cumulative, TableClearOfPolygon, ::testing::ValuesIn(GroupedCases), groupedCaseName);

TEST_F(Cumulative, NotesSayHowTheMedianAndQuartilesAreRead) {
    const QString notes = StatsEditor::kindNotes(5)[1];
    EXPECT_TRUE(notes.contains(QStringLiteral("class boundaries"))) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("N/2, N/4 and 3N/4")));
    EXPECT_TRUE(notes.contains(QStringLiteral("interpolated")) || notes.contains(QStringLiteral("lower class boundary +")));
}

TEST_F(Cumulative, DefaultTableReadsAsATextbookDoes) {
    StatsEditor& w = openCumulative();
    EXPECT_EQ(w.Caption(), QStringLiteral("STATISTICS EDITOR:   Cumulative Frequency Polygon."));
    // 30.5 + (300.5 - 126) / 187 x 5, 35.5 + (601 - 313) / 304 x 5, 40.5 + (901.5 - 617) / 285 x 5.
    for (const char* line : {"Lowest value = 1", "Lower Quartile = 35.17", "Median = 40.24", "Upper Quartile = 45.49",
                             "Highest value = 80", "Lowest value 1", "Lower Quartile 35.17", "Median 40.24",
                             "Upper Quartile 45.49", "Highest value 80", "Box Plot diagram", "Class range x1 to x2"})
        EXPECT_NE(text(w, QString::fromLatin1(line)), nullptr) << line;
    const Item* median = text(w, QStringLiteral("Median = 40.24"));
    ASSERT_NE(median, nullptr);
    EXPECT_DOUBLE_EQ(median->p1.x(), 460);
    EXPECT_DOUBLE_EQ(median->p1.y(), 290);
}

TEST_F(Cumulative, PolygonClimbsThroughTheCumulativeFrequencies) {
    StatsEditor& w = openCumulative();
    const int expected[] = {0, 2, 25, 30, 44, 66, 126, 313, 617, 902, 1058, 1136, 1172, 1190, 1197, 1201, 1202};
    const auto d = dots(w);
    ASSERT_EQ(d.size(), 17u);
    // The scale tops at 1500 (ten steps of 150; 120 would end at 1200, short
    // of N = 1202) at y 110, under the box plot's band.
    for (std::size_t i = 0; i < 17; ++i) {
        EXPECT_DOUBLE_EQ(d[i].x(), 50 + 30.0 * i);
        EXPECT_LE(std::abs(d[i].y() - (400 - expected[i] * 290.0 / 1500)), 0.5) << i;
    }
    // Under each point its class boundary: 0.5, 5.5, ... 80.5.
    for (std::size_t i = 0; i < 17; ++i) {
        const Item* label = nullptr;
        for (const Item* t : texts(w))
            if (std::abs(t->p1.y() - 410) < 0.01 && std::abs(t->text.toDouble() - (0.5 + 5.0 * i)) < 1e-9) label = t;
        ASSERT_NE(label, nullptr) << i;
        EXPECT_NEAR(label->p1.x() + label->textWidth / 2, 50 + 30.0 * i, 0.6) << i;
    }
    // The table: running totals right-aligned under one another, 14 apart,
    // where the polygon leaves room for them.
    const Item* first = nullptr;
    for (const Item* c : texts(w))
        if (c->text == QStringLiteral("2") && c->p1.y() > 100 && c->p1.y() < 400 && c->p1.x() > 45) first = c;
    ASSERT_NE(first, nullptr);
    const double right = first->p1.x() + first->textWidth;
    for (std::size_t i = 1; i < 17; ++i) {
        const Item* t = nullptr;
        for (const Item* c : texts(w))
            if (c->text == QString::number(expected[i]) && std::abs(c->p1.x() + c->textWidth - right) < 1) t = c;
        ASSERT_NE(t, nullptr) << i;
        EXPECT_DOUBLE_EQ(t->p1.y(), first->p1.y() + 14.0 * (i - 1));
    }
}

TEST_F(Cumulative, ScaleLabelsStandAtTheHeightOfTheirValues) {
    StatsEditor& w = openCumulative();
    const QStringList labels = scaleLabels(w, 45);
    // Round steps of 150 up to 1500, past N = 1202, all in one form.
    EXPECT_EQ(labels, (QStringList{"0", "150", "300", "450", "600", "750", "900", "1050", "1200", "1350", "1500"}));
    int i = 0;
    for (const Item* t : texts(w)) {
        if (std::abs(t->p1.x() + t->textWidth - 45) >= 0.6) continue;
        // i steps stand at 400 - 290 (150 i) / 1500; the text's top 5 above.
        EXPECT_DOUBLE_EQ(t->p1.y() + 5, 400 - 29.0 * i) << t->text.toStdString();
        ++i;
    }
    EXPECT_EQ(i, 11);
}

TEST_F(Cumulative, TenWideClassesMoveTheWholeChart) {
    StatsEditor& w = openCumulative();
    enter(w.Values1[0], QStringLiteral("10"));
    EXPECT_EQ(w.Values1[15]->text(), QStringLiteral("160"));
    for (const char* line : {"Lowest value 1", "Highest value 160", "Lowest value = 1", "Highest value = 160"})
        EXPECT_NE(text(w, QString::fromLatin1(line)), nullptr) << line;
    // The median class 71 to 80: 70.5 + (601 - 313) / 304 x 10.
    EXPECT_NE(text(w, QStringLiteral("Median = 79.97")), nullptr);
}

// ---- The table holds the classes in use ----------------------------------------------

// "No. Values" n puts the classes 0 to n in use; the frequencies typed into
// them (the rest of the rows as the table already held them).
struct RowsCase {
    const char* name;
    int values;
    std::vector<int> frequencies;  // of rows 0 to n, or empty to keep the table's
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

class TableRows : public Cumulative, public ::testing::WithParamInterface<RowsCase> {
protected:
    struct Row {
        QString total, limit;
    };
    // The table's rows top to bottom: the running total before each "<=" and
    // the class limit after it, on the sign's line.
    static std::vector<Row> tableRows(const StatsEditor& w) {
        std::vector<const Item*> signs;
        for (const Item* t : texts(w))
            if (t->text == QLatin1String("<=")) signs.push_back(t);
        std::sort(signs.begin(), signs.end(), [](const Item* a, const Item* b) { return a->p1.y() < b->p1.y(); });
        std::vector<Row> rows;
        for (const Item* sign : signs) {
            const Item *before = nullptr, *after = nullptr;
            for (const Item* t : texts(w)) {
                if (t == sign || std::abs(t->p1.y() - sign->p1.y()) > 0.01) continue;
                if (t->p1.x() + t->textWidth <= sign->p1.x() + 0.01 &&
                    (!before || t->p1.x() + t->textWidth > before->p1.x() + before->textWidth))
                    before = t;
                if (t->p1.x() >= sign->p1.x() + sign->textWidth - 0.01 && (!after || t->p1.x() < after->p1.x()))
                    after = t;
            }
            rows.push_back({before ? before->text : QString(), after ? after->text : QString()});
        }
        return rows;
    }
};

TEST_P(TableRows, EndWithTheLastClassInUseAndAddOnlyItsObservations) {
    const RowsCase& c = GetParam();
    StatsEditor& w = openCumulative();
    chooseValues(w, c.values);
    for (std::size_t i = 0; i < c.frequencies.size(); ++i) enter(w.Freq[i], QString::number(c.frequencies[i]));

    // The observations in the rows in use, added up here row by row.
    std::vector<int> running;
    int total = 0;
    for (int i = 0; i <= c.values; ++i) running.push_back(total += w.Freq[static_cast<std::size_t>(i)]->text().toInt());
    const std::vector<Row> rows = tableRows(w);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.values + 1));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].total, QString::number(running[i])) << "row " << i;
        EXPECT_EQ(rows[i].limit, w.Values1[i]->text()) << "row " << i;
    }
    // The polygon ends at the same N: its last dot at N's height on the
    // scale, whose top mark (at y 110) reaches N.
    const auto d = dots(w);
    EXPECT_EQ(d.size(), static_cast<std::size_t>(c.values + 2));
    const QStringList scale = scaleLabels(w, 45);
    ASSERT_EQ(scale.size(), 11);
    const double top = scale.back().toDouble();
    EXPECT_GE(top, total);
    ASSERT_FALSE(d.empty());
    EXPECT_LE(std::abs(d.back().y() - (400 - total * 290.0 / top)), 0.5);
    // The five values come from the same rows: the highest value is the
    // upper limit of the last class in use that holds observations.
    int last = c.values;
    while (last >= 0 && w.Freq[static_cast<std::size_t>(last)]->text().toInt() == 0) --last;
    if (last >= 0) {
        EXPECT_NE(text(w, QStringLiteral("Highest value = ") + w.Values1[static_cast<std::size_t>(last)]->text()), nullptr);
    }
}

const RowsCase RowsCases[] = {
    {"FourValuesOneToFive", 4, {1, 2, 3, 4, 5}},
    {"FourValuesTableAsItWas", 4, {}},
    {"SevenValuesLastEmpty", 7, {3, 0, 8, 1, 0, 2, 6, 0}},
    {"TenValuesOneObservationInTheLastClass", 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {"FourteenValues", 14, {}},
    {"AllSixteenRows", 15, {}},
};

INSTANTIATE_TEST_SUITE_P(Cumulative, TableRows, ::testing::ValuesIn(RowsCases),
                         [](const ::testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

// With no observation there is no lowest or highest value, nor a median or
// quartile: the list says there are no observations, the box plot is left out.
class NoObservations : public Cumulative, public ::testing::WithParamInterface<int> {};

TEST_P(NoObservations, LeaveOutTheFiveValuesAndTheBoxPlot) {
    StatsEditor& w = openCumulative();
    const int n = GetParam();
    chooseValues(w, n);
    for (int i = 0; i <= n; ++i) enter(w.Freq[static_cast<std::size_t>(i)], QStringLiteral("0"));
    // Nothing to count: the scale reads 0 to 10 in steps of 1, as every
    // chart's does with no frequencies.
    EXPECT_EQ(scaleLabels(w, 45), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    for (const Item* t : texts(w))
        for (const char* word : {"Lowest", "Highest", "Median", "Quartile"})
            EXPECT_FALSE(t->text.contains(QLatin1String(word))) << t->text.toStdString();
    EXPECT_NE(text(w, QStringLiteral("No observations")), nullptr);
    for (const QPointF& p : dots(w)) EXPECT_DOUBLE_EQ(p.y(), 400);
    EXPECT_EQ(boxPlotBox(w), nullptr);
    EXPECT_TRUE(whiskers(w).empty());
    // A first observation brings the values back.
    enter(w.Freq[2], QStringLiteral("1"));
    EXPECT_EQ(text(w, QStringLiteral("No observations")), nullptr);
    EXPECT_NE(text(w, QStringLiteral("Lowest value = ") + w.Values[2]->text()), nullptr);
    EXPECT_NE(text(w, QStringLiteral("Highest value = ") + w.Values1[2]->text()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cumulative, NoObservations, ::testing::Values(4, 9, 15),
                         [](const ::testing::TestParamInfo<int>& info) { return "Values" + std::to_string(info.param); });

TEST_F(Cumulative, TotalsBeyond16BitsAreAddedIn32Bits) {
    StatsEditor& w = openCumulative();
    enter(w.Freq[0], QStringLiteral("30000"));
    enter(w.Freq[1], QStringLiteral("30000"));
    const int total = 30000 + 30000 + 1202 - 2 - 23;
    EXPECT_EQ(w.boxPlotValues().total, total);
    EXPECT_NE(text(w, QString::number(total)), nullptr);
    EXPECT_EQ(dots(w).size(), 17u);
    // The scale tops at 80000, ten steps of 8000.
    EXPECT_EQ(scaleLabels(w, 45).back(), QStringLiteral("80000"));
    EXPECT_LE(std::abs(dots(w).back().y() - (400 - total * 290.0 / 80000)), 0.5);
    EXPECT_NE(text(w, QStringLiteral("Highest value = 80")), nullptr);
}

}  // namespace

namespace statscumulative_test {

// The notes of the cumulative kind, read as the student reads them (Notes on
// the toolbar), say what the chart's table shows: the cumulative frequency of
// a class is the running total up to and including it, so the first class
// carries its own frequency. Their worked example is checked against the
// default table, added up here, and against the table the chart draws; no
// note of any kind calls it the sum of the preceding frequencies.
TEST_F(Cumulative, NotesGiveTheRunningTotalUpToAndIncludingTheClass) {
    StatsEditor& w = openCumulative();
    // The chart's table: the running total before each "<=" and the upper
    // limit after it, row by row from the top.
    std::vector<std::pair<QString, QString>> drawnRows;
    {
        std::vector<const Item*> signs;
        for (const Item* t : texts(w))
            if (t->text == QLatin1String("<=")) signs.push_back(t);
        std::sort(signs.begin(), signs.end(), [](const Item* a, const Item* b) { return a->p1.y() < b->p1.y(); });
        for (const Item* sign : signs) {
            QString before, after;
            for (const Item* t : texts(w)) {
                if (std::abs(t->p1.y() - sign->p1.y()) > 0.01 || t == sign) continue;
                if (t->p1.x() < sign->p1.x()) before = t->text;
                else after = t->text;
            }
            drawnRows.emplace_back(before, after);
        }
    }
    w.Toolbar1->actions().at(0)->trigger();  // "Notes"
    ASSERT_TRUE(w.Label9->isVisibleTo(&w));
    const QString notes = w.Label9->text();
    EXPECT_TRUE(notes.contains(QStringLiteral("running total of the frequencies up to and including that class")))
        << notes.toStdString();

    // "the first class, 1 to 5, carries its own 2 (2 <= 5), and the second
    // adds its 23 (25 <= 10)".
    const QRegularExpression example(QStringLiteral(
        R"(first class, (\d+) to (\d+), carries its own (\d+) \((\d+) <= (\d+)\), and the second adds its (\d+) \((\d+) <= (\d+)\))"));
    const QRegularExpressionMatch m = example.match(notes);
    ASSERT_TRUE(m.hasMatch()) << notes.toStdString();
    const int f0 = w.Freq[0]->text().toInt(), f1 = w.Freq[1]->text().toInt();
    EXPECT_EQ(m.captured(1), w.Values[0]->text());
    EXPECT_EQ(m.captured(2), w.Values1[0]->text());
    EXPECT_EQ(m.captured(3).toInt(), f0) << "the first class's own frequency";
    EXPECT_EQ(m.captured(4).toInt(), f0) << "the first cumulative frequency is the class's own";
    EXPECT_EQ(m.captured(5), w.Values1[0]->text());
    EXPECT_EQ(m.captured(6).toInt(), f1);
    EXPECT_EQ(m.captured(7).toInt(), f0 + f1) << "the second adds its own to the first";
    EXPECT_EQ(m.captured(8), w.Values1[1]->text());
    // The chart's table reads the same.
    ASSERT_GE(drawnRows.size(), 2u);
    EXPECT_EQ(drawnRows[0].first.trimmed(), m.captured(4));
    EXPECT_EQ(drawnRows[0].second, m.captured(5));
    EXPECT_EQ(drawnRows[1].first.trimmed(), m.captured(7));
    EXPECT_EQ(drawnRows[1].second, m.captured(8));

    // No kind's notes say "the sum of the preceding frequencies".
    for (int kind = 0; kind < StatsEditor::KindCount; ++kind) {
        chooseKind(w, kind);
        w.Toolbar1->actions().at(0)->trigger();
        EXPECT_FALSE(w.Label9->text().contains(QStringLiteral("preceding"), Qt::CaseInsensitive)) << "kind " << kind;
    }
}

}  // namespace statscumulative_test
