// The labels under the horizontal axis of the grouped polygon, the histogram
// and the cumulative polygon: with classes from one to ten digits and up to
// sixteen classes, every class's label is drawn once, under its class, and
// its ink stands clear of every other label, of the ticks and of the axis
// title, which stays inside the picture.
#include "tests/editors/statistics/statsfixture.h"

#include <QFontMetricsF>

#include <cstdint>
#include <string>
#include <vector>

using namespace statstest;
using tavimo::StatsEditor;

namespace statsaxislabels_test {

QString number(std::int64_t v) { return QString::number(v); }

// The ink of a drawn text in picture units.
QRectF inkOf(const StatsEditor& w, const Item& t) {
    const auto font = platform::surfaceFont(t.fontName, t.fontSize, t.bold, t.italic, t.underline);
    const QRectF ink = font->metrics().tightBoundingRect(t.text);
    const double ascent = font->metrics().ascent();
    const double perX = w.Picture1->unitsPerPixelX(), perY = w.Picture1->unitsPerPixelY();
    return {t.p1.x() + ink.left() * perX, t.p1.y() + (ascent + ink.top()) * perY, ink.width() * perX,
            ink.height() * perY};
}

// Two inks at least a unit apart.
bool apart(const QRectF& a, const QRectF& b) { return !a.adjusted(-1, -1, 1, 1).intersects(b); }

std::string describe(const Item& t, const QRectF& ink) {
    return '"' + t.text.toStdString() + "\" at " + std::to_string(ink.left()) + ',' + std::to_string(ink.top()) +
           " to " + std::to_string(ink.right()) + ',' + std::to_string(ink.bottom());
}

struct LabelCase {
    const char* name;
    int kind;
    int values;         // "No. Values" (the cumulative polygon keeps its 15)
    std::int64_t first;  // x2 of the first class; x1 is 1
};

const LabelCase Cases[] = {
    {"GroupedTenDigitsOnSixteenClasses", StatsEditor::GroupedPolygon, 15, 624999999},
    {"GroupedTenDigitsOnFiveClasses", StatsEditor::GroupedPolygon, 4, 1999999999},
    {"GroupedTenDigitsOnElevenClasses", StatsEditor::GroupedPolygon, 10, 909090909},
    {"GroupedTenDigitsOnTwelveClasses", StatsEditor::GroupedPolygon, 11, 833333333},
    {"GroupedNineDigitsOnEightClasses", StatsEditor::GroupedPolygon, 7, 124999999},
    {"GroupedSevenDigitsOnSixteenClasses", StatsEditor::GroupedPolygon, 15, 1000000},
    {"GroupedSmallOnSixteenClasses", StatsEditor::GroupedPolygon, 15, 5},
    {"GroupedSmallOnFiveClasses", StatsEditor::GroupedPolygon, 4, 10},
    {"HistogramTenDigitsOnSixteenClasses", StatsEditor::Histogram, 15, 624999999},
    {"HistogramEightDigitsOnSixteenClasses", StatsEditor::Histogram, 15, 99999999},
    {"CumulativeTenDigits", StatsEditor::CumulativePolygon, 15, 624999999},
    {"CumulativeEightDigits", StatsEditor::CumulativePolygon, 15, 12345678},
};

// The labels the chart owes its axis: a grouped polygon's classes "x1-x2",
// a histogram's class starts and the start after the last, a cumulative
// polygon's class boundaries (".5" first).
QStringList expectedLabels(const LabelCase& c) {
    QStringList out;
    const std::int64_t x = c.first;
    switch (c.kind) {
    case StatsEditor::GroupedPolygon:
        for (std::int64_t k = 0; k <= c.values; ++k) out << number(k * x + 1) + u'-' + number((k + 1) * x);
        break;
    case StatsEditor::Histogram:
        for (std::int64_t k = 0; k <= c.values + 1; ++k) out << number(k * x + 1);
        break;
    default:
        for (std::int64_t k = 0; k <= c.values + 1; ++k) out << (k == 0 ? QString() : number(k * x)) + QStringLiteral(".5");
        break;
    }
    return out;
}

// Where a label's centre stands: the middle of its class on the grouped
// polygon, the class's start on the histogram (sixteen classes share the
// axis's 480 units from x 50).
double centreOf(const LabelCase& c, int k) {
    const double step = 480.0 / (c.values + 1);
    return c.kind == StatsEditor::GroupedPolygon ? 50 + step / 2 + k * step : 50 + k * step;
}

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class AxisLabels : public StatsEditorTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(AxisLabels, EveryLabelStandsWholeClearOfTheOthersAndOfTheTitle) {
    const LabelCase& c = GetParam();
    StatsEditor& w = open();
    chooseKind(w, c.kind);
    if (c.kind != StatsEditor::CumulativePolygon) chooseValues(w, c.values);
    enter(w.Values1[0], number(c.first));
    ASSERT_EQ(messageCount(), 0u) << lastMessage().toStdString();

    const QString titleText =
        c.kind == StatsEditor::GroupedPolygon ? QStringLiteral("Class range x1 to x2.") : QStringLiteral("Class range x1 to x2");
    const Item* title = text(w, titleText);
    ASSERT_NE(title, nullptr);
    const QRectF titleInk = inkOf(w, *title);
    EXPECT_LE(titleInk.bottom(), w.Picture1->ScaleHeight() - 1) << describe(*title, titleInk);

    const QStringList expected = expectedLabels(c);
    std::vector<const Item*> labels;
    for (int k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(expected[k].toStdString());
        std::vector<const Item*> found;
        for (const Item* t : texts(w))
            if (t->text == expected[k] && t->p1.y() > 400) found.push_back(t);
        ASSERT_EQ(found.size(), 1u) << "the label is drawn " << found.size() << " times";
        labels.push_back(found.front());
        if (c.kind != StatsEditor::CumulativePolygon) {
            const double centre = found.front()->p1.x() + found.front()->textWidth / 2;
            EXPECT_LE(std::abs(centre - centreOf(c, k)), 1.0) << "centred at " << centre;
        }
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QRectF ink = inkOf(w, *labels[i]);
        EXPECT_GE(ink.top(), 406) << describe(*labels[i], ink) << " on the ticks";
        EXPECT_TRUE(apart(ink, titleInk)) << describe(*labels[i], ink) << " touches the title " << describe(*title, titleInk);
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const QRectF other = inkOf(w, *labels[j]);
            EXPECT_TRUE(apart(ink, other)) << describe(*labels[i], ink) << " touches " << describe(*labels[j], other);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editor, AxisLabels, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

}  // namespace statsaxislabels_test
