// The vertical scales of every chart kind and the horizontal axis of the
// unequal histogram, over seeded tables typed into the grid on both screens:
// every mark a whole number of one round step, all eleven written in one
// form, the top holding what the chart draws and no larger than a smaller
// round step would do, and every point and bar at its value on that scale;
// the axis labels of the unequal classes each at its own value, both ends of
// the axis labelled, none over or under another. The values are worked here
// as exact fractions from the table.
#include "tests/common/crowdedpages.h"
#include "tests/common/exactfigures.h"
#include "tests/editors/statistics/statsfixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace statstest;
using exactfigures::Fraction;
using tavimo::StatsEditor;

namespace statsscales_test {

Fraction tenTo(int power) {
    return power >= 0 ? Fraction(exactnumber::Whole::powerOfTen(power))
                      : Fraction(exactnumber::Whole(1), exactnumber::Whole::powerOfTen(-power));
}

// The round steps a scale may take, tenths of these times a power of ten:
// 1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6 and 8.
constexpr std::int64_t RoundTenths[] = {10, 12, 15, 20, 25, 30, 40, 50, 60, 80};

// The index into RoundTenths and the power of ten of a round step; nothing
// when the step is not round.
std::optional<std::pair<std::size_t, int>> roundForm(const Fraction& step) {
    if (!step.positive()) return std::nullopt;
    int power = 0;
    Fraction scaled = step;
    while (scaled >= Fraction::whole(10)) scaled = scaled / Fraction::whole(10), ++power;
    while (scaled < Fraction::whole(1)) scaled = scaled * Fraction::whole(10), --power;
    for (std::size_t k = 0; k < std::size(RoundTenths); ++k)
        if (scaled == Fraction::of(RoundTenths[k], 10)) return std::pair{k, power};
    return std::nullopt;
}

bool isWhole(const Fraction& f) {
    return f == Fraction::whole(std::llround(static_cast<double>(exactfigures::approx(f))));
}

// The round step just below a round one (whole ones only, when asked), if any.
std::optional<Fraction> roundStepBelow(const Fraction& step, bool wholeOnly) {
    std::optional<std::pair<std::size_t, int>> form = roundForm(step);
    if (!form) return std::nullopt;
    auto [k, power] = *form;
    for (;;) {
        if (k == 0) k = std::size(RoundTenths) - 1, --power;
        else --k;
        const Fraction below = Fraction::of(RoundTenths[k], 10) * tenTo(power);
        if (wholeOnly && !isWhole(below)) {
            if (below < Fraction::whole(1)) return std::nullopt;
            continue;
        }
        return below;
    }
}

// The eleven marks of the scale whose numbers end at x `right`, bottom to top,
// and the power of ten written over them (0 for none).
struct Marks {
    QStringList texts;
    std::vector<Fraction> values;  // each times the power
    int power = 0;
};

Marks readMarks(const StatsEditor& w, double right) {
    Marks m;
    const Item* times = nullptr;
    for (const Item* t : w.Picture1->drawnTexts())
        if (t->text == QStringLiteral("\u00D710")) times = t;
    for (const Item* t : w.Picture1->drawnTexts()) {
        if (std::abs(t->p1.x() + t->textWidth - right) >= 0.6 || t == times) continue;
        if (times && t->p1.y() < times->p1.y()) {
            m.power = QString(t->text).replace(QChar(0x2212), u'-').toInt();
            continue;
        }
        m.texts << t->text;
    }
    for (const QString& text : m.texts) {
        const std::optional<Fraction> v = exactfigures::numberOf(text, false);
        m.values.push_back(v ? *v * tenTo(m.power) : Fraction::whole(-1));
    }
    return m;
}

// What is wrong with a scale: its marks in more than one form, a mark that is
// not i steps, a step that is not round (or not whole, on a scale of counts).
QStringList scaleFaults(const Marks& m, bool counts) {
    QStringList out;
    if (m.texts.size() != 11) return {QStringLiteral("%1 marks: %2").arg(m.texts.size()).arg(m.texts.join(u' '))};
    const auto places = [](const QString& t) { return t.contains(u'.') ? t.size() - t.indexOf(u'.') - 1 : 0; };
    for (const QString& t : m.texts)
        if (places(t) != places(m.texts.front()))
            out << QStringLiteral("the marks mix forms: %1").arg(m.texts.join(QStringLiteral(", ")));
    const Fraction step = m.values[1];
    for (int i = 0; i <= 10; ++i)
        if (m.values[static_cast<std::size_t>(i)] != step * Fraction::whole(i))
            out << QStringLiteral("mark %1 reads %2, not %1 steps").arg(i).arg(m.texts[i]);
    // Each written as i steps are written with the step's places: no
    // leading zeros, the point only where the step has places.
    const QString written = m.texts[1];
    const int p = static_cast<int>(places(written));
    for (int i = 0; i <= 10; ++i) {
        const Fraction units = step * Fraction::whole(i) * tenTo(p) / tenTo(m.power);
        const long long whole = std::llround(static_cast<double>(exactfigures::approx(units)));
        QString expected = QString::number(whole);
        if (p > 0) {
            expected = expected.rightJustified(p + 1, u'0');
            expected.insert(expected.size() - p, u'.');
        }
        if (m.texts[i] != expected) out << QStringLiteral("mark %1 is written %2, not %3").arg(i).arg(m.texts[i], expected);
    }
    if (!roundForm(step)) out << QStringLiteral("the step %1 is not round").arg(m.texts[1]);
    if (counts && !isWhole(step)) out << QStringLiteral("a scale of counts steps by %1").arg(m.texts[1]);
    out.removeDuplicates();
    return out;
}

// ---- Every chart kind's scale --------------------------------------------------------

struct ScaleCase {
    std::string name;
    int kind;
    int values;                   // "No. Values"
    std::vector<int> frequencies;  // rows 0 to values
    int width;                    // kind 3: the class width typed as x2 of row 0 (x1 is 1)
    int screenHeight;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class ChartScales : public StatsEditorTest, public ::testing::WithParamInterface<ScaleCase> {
protected:
    static std::vector<const Item*> filled(const StatsEditor& w, int code) {
        std::vector<const Item*> out;
        for (const Item* i : items(w, Item::Kind::FilledBox))
            if (i->fillColour == tavimo::ColourFromCode(static_cast<platform::OleColor>(code))) out.push_back(i);
        return out;
    }
    static std::vector<QPointF> dots(const StatsEditor& w) {
        std::vector<QPointF> out;
        for (const Item* i : items(w, Item::Kind::Circle))
            if (std::abs(i->radius - 3) < 0.01) out.push_back(i->p1);
        return out;
    }
};

TEST_P(ChartScales, MarkRoundStepsInOneFormThatHoldTheChart) {
    const ScaleCase& c = GetParam();
    tavimo::FitTopicSizeToScreen(c.screenHeight * 15);
    StatsEditor& w = open();
    chooseKind(w, c.kind);
    if (c.kind != StatsEditor::CumulativePolygon) chooseValues(w, c.values);
    if (c.kind == StatsEditor::Histogram) enter(w.Values1[0], QString::number(c.width));
    for (std::size_t i = 0; i < c.frequencies.size(); ++i) enter(w.Freq[i], QString::number(c.frequencies[i]));
    ASSERT_EQ(messageCount(), 0u);

    // What the chart draws, worked here from the table: each row's frequency
    // over its width (x2 - x1 + 1) on the histograms, the running totals on
    // the cumulative chart, else the frequencies.
    const int n = w.LastRow;
    std::vector<Fraction> heights;
    std::int64_t running = 0;
    for (int i = 0; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const std::int64_t f = w.Freq[r]->text().toLongLong();
        running += f;
        const std::int64_t width = w.Values1[r]->text().toLongLong() - w.Values[r]->text().toLongLong() + 1;
        if (c.kind == StatsEditor::Histogram || c.kind == StatsEditor::UnequalHistogram)
            heights.push_back(Fraction::of(f, std::max<std::int64_t>(1, width)));
        else if (c.kind == StatsEditor::CumulativePolygon)
            heights.push_back(Fraction::whole(running));
        else
            heights.push_back(Fraction::whole(f));
    }
    const Fraction largest = *std::max_element(heights.begin(), heights.end());
    // Counts: frequencies, running totals, and the histogram of classes one
    // unit wide, which plots plain frequencies.
    const bool density = c.kind == StatsEditor::UnequalHistogram || (c.kind == StatsEditor::Histogram && c.width > 1);
    const bool counts = !density;

    const Marks m = readMarks(w, c.kind == StatsEditor::CumulativePolygon ? 45 : 40);
    const QStringList faults = scaleFaults(m, counts);
    ASSERT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    const Fraction step = m.values[1], top = m.values[10];
    if (largest.isZero()) {
        // Nothing counted: one step a unit, the chart on its axis.
        EXPECT_EQ(m.texts, (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    }
    EXPECT_GE(top, largest) << "the scale ends below the chart's " << exactfigures::approx(largest);
    // No larger than it need be: on a scale of counts ten of the next smaller
    // round step would not reach the largest; a density scale may rise one
    // step more to keep a bar under the formula clear of it, no further.
    if (const std::optional<Fraction> below = roundStepBelow(step, counts); below && !largest.isZero()) {
        const Fraction smallerTop = *below * Fraction::whole(10);
        if (counts) {
            EXPECT_LT(smallerTop, largest) << "a step of " << exactfigures::approx(*below) << " would do";
        } else {
            const Item* numerator = text(w, QStringLiteral("Frequency of class interval"));
            const Item* denominator = text(w, QStringLiteral("Width of class interval (x2 - x1 + 1)"));
            const Item* name = text(w, QStringLiteral("Frequency density ="));
            ASSERT_TRUE(numerator && denominator && name);
            const double formulaBottom = denominator->p1.y() + (denominator->p1.y() - numerator->p1.y());
            const double formulaLeft = name->p1.x(), formulaRight = denominator->p1.x() + denominator->textWidth;
            const auto bars = filled(w, c.kind == StatsEditor::Histogram ? 14 : 11);
            ASSERT_EQ(bars.size(), heights.size());
            bool needed = smallerTop < largest;
            for (std::size_t i = 0; i < bars.size() && !needed; ++i) {
                const double left = std::min(bars[i]->p1.x(), bars[i]->p2.x()), right = std::max(bars[i]->p1.x(), bars[i]->p2.x());
                const double barTop = 400 - static_cast<double>(exactfigures::approx(heights[i] / smallerTop)) * 370;
                needed = right > formulaLeft && left < formulaRight && barTop < formulaBottom;
            }
            EXPECT_TRUE(needed) << "a step of " << exactfigures::approx(*below) << " would do";
        }
    }

    // Every point and bar at its value on the scale.
    const double k = 370 / static_cast<double>(exactfigures::approx(top));
    switch (c.kind) {
    case StatsEditor::FrequencyPolygon:
    case StatsEditor::GroupedPolygon: {
        const auto d = dots(w);
        ASSERT_EQ(d.size(), heights.size());
        // Each dot on the whole unit nearest its height.
        for (std::size_t i = 0; i < d.size(); ++i)
            EXPECT_LE(std::abs(d[i].y() - (400 - static_cast<double>(exactfigures::approx(heights[i] / top)) * 370)), 0.5)
                << "row " << i;
        break;
    }
    case StatsEditor::CumulativePolygon: {
        // From 0 at the first boundary; the top mark stands at y 110.
        const auto d = dots(w);
        ASSERT_EQ(d.size(), heights.size() + 1);
        EXPECT_DOUBLE_EQ(d[0].y(), 400);
        for (std::size_t i = 0; i < heights.size(); ++i)
            EXPECT_LE(std::abs(d[i + 1].y() - (400 - static_cast<double>(exactfigures::approx(heights[i] / top)) * 290)), 0.5)
                << "row " << i;
        break;
    }
    default: {
        const int colour = c.kind == StatsEditor::BarChart ? 6 : c.kind == StatsEditor::Histogram ? 14 : 11;
        const auto bars = filled(w, colour);
        ASSERT_EQ(bars.size(), heights.size());
        for (std::size_t i = 0; i < bars.size(); ++i)
            EXPECT_NEAR(std::abs(bars[i]->p2.y() - bars[i]->p1.y()), static_cast<double>(exactfigures::approx(heights[i])) * k, 0.01)
                << "row " << i;
    }
    }
    const QStringList unreadable = crowdedpages::unreadableTexts(*w.Picture1, QString::fromStdString(c.name));
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
}

// Seeded tables for every kind: all zeros, small counts, up to 50, up to
// 1000 and up to the most a cell takes, with zeros among them; on both
// screens; and the all-zero table of every kind.
std::vector<ScaleCase> scaleCases() {
    static const char* const Kinds[] = {"Polygon", "Grouped", "Bar", "Histogram", "Unequal", "Cumulative"};
    std::vector<ScaleCase> out;
    for (int kind = 0; kind <= 5; ++kind)
        for (unsigned seed = 1; seed <= 8; ++seed) {
            std::mt19937 random(seed * 7919u + static_cast<unsigned>(kind));
            const int values = kind == StatsEditor::CumulativePolygon ? 15 : std::uniform_int_distribution<int>(4, 15)(random);
            static const int Most[] = {0, 9, 50, 1000, 32767, 123, 10, 4999};
            const int most = Most[seed - 1];
            std::vector<int> f;
            for (int i = 0; i <= values; ++i)
                f.push_back(most == 0 || std::uniform_int_distribution<int>(0, 4)(random) == 0
                                ? 0
                                : std::uniform_int_distribution<int>(1, most)(random));
            // Every other histogram of classes one unit wide: plain frequencies.
            const int width = seed % 2 ? 1 : std::uniform_int_distribution<int>(2, 12)(random);
            for (const int screen : {900, 768})
                out.push_back({std::string(Kinds[kind]) + "Seed" + std::to_string(seed) + "At" + std::to_string(screen), kind,
                               values, f, width, screen});
        }
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ChartScales, ::testing::ValuesIn(scaleCases()),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

// ---- The unequal histogram's axis ----------------------------------------------------

struct AxisCase {
    std::string name;
    std::vector<std::pair<std::int64_t, std::int64_t>> classes;  // x1, x2 of rows 0 to 4
    int screenHeight;
};

void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }

class UnequalAxis : public StatsEditorTest, public ::testing::WithParamInterface<AxisCase> {};

// The axis runs from x1 of the first class to one past x2 of the last; each
// label stands under its own value; the first class's start and the last
// class's end always read; and no label stands over or under another, as a
// "1" over a "2" would read 12.
TEST_P(UnequalAxis, LabelsEachStandAtTheirValueClearOfOneAnother) {
    const AxisCase& c = GetParam();
    tavimo::FitTopicSizeToScreen(c.screenHeight * 15);
    StatsEditor& w = open();
    chooseKind(w, StatsEditor::UnequalHistogram);
    chooseValues(w, 4);
    for (std::size_t i = 0; i < c.classes.size(); ++i) {
        enter(w.Values[i], QString::number(c.classes[i].first));
        enter(w.Values1[i], QString::number(c.classes[i].second));
    }
    ASSERT_EQ(messageCount(), 0u) << lastMessage().toStdString();
    for (std::size_t i = 0; i < c.classes.size(); ++i) {
        ASSERT_EQ(w.Values[i]->text(), QString::number(c.classes[i].first)) << "row " << i;
        ASSERT_EQ(w.Values1[i]->text(), QString::number(c.classes[i].second)) << "row " << i;
    }
    const std::int64_t from = c.classes.front().first, to = c.classes.back().second + 1;
    // The values the axis may name: each class's start, and the end of the
    // last class at the end of the axis.
    std::vector<std::int64_t> marks;
    for (const auto& cls : c.classes) marks.push_back(cls.first);
    marks.push_back(c.classes.back().second + 1);
    const auto xOf = [&](std::int64_t v) { return 50 + 480 * static_cast<double>(v - from) / static_cast<double>(to - from); };

    std::vector<const Item*> labels;
    for (const Item* t : texts(w))
        if (t->p1.y() >= 405 && t->p1.y() < 425) labels.push_back(t);
    for (const Item* t : labels) {
        const std::int64_t v = t->text.toLongLong();
        EXPECT_NE(std::find(marks.begin(), marks.end(), v), marks.end()) << t->text.toStdString() << " names no boundary";
        // Centred on the whole unit nearest its value.
        EXPECT_NEAR(t->p1.x() + t->textWidth / 2, std::round(xOf(v)), 0.6) << t->text.toStdString() << " stands off its value";
    }
    for (const std::int64_t end : {from, to})
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const Item* t) { return t->text == QString::number(end); }))
            << "the axis end " << end << " is not labelled";
    // Over or under: two labels on different lines whose inks share more
    // than half the narrower's width.
    const std::vector<crowdedpages::ShownText> shown = crowdedpages::shownTexts(*w.Picture1);
    std::vector<const crowdedpages::ShownText*> axis;
    const double lineTop = 405 / w.Picture1->unitsPerPixelY(), lineBottom = 425 / w.Picture1->unitsPerPixelY();
    for (const crowdedpages::ShownText& t : shown)
        if (t.at.y() >= lineTop && t.at.y() < lineBottom) axis.push_back(&t);
    for (std::size_t i = 0; i < axis.size(); ++i)
        for (std::size_t j = i + 1; j < axis.size(); ++j) {
            const QRectF& a = axis[i]->ink;
            const QRectF& b = axis[j]->ink;
            const double shared = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
            EXPECT_LT(shared, std::min(a.width(), b.width()) / 2)
                << axis[i]->text.toStdString() << " stands over or under " << axis[j]->text.toStdString();
        }
    const QStringList unreadable = crowdedpages::unreadableTexts(*w.Picture1, QString::fromStdString(c.name));
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
}

// Seeded tables of five classes typed from the top down, each starting one
// after the class before: widths of 1 unit up to a million; and the named
// cases.
std::vector<AxisCase> axisCases() {
    std::vector<AxisCase> out;
    for (const int screen : {900, 768}) {
        const std::string at = "At" + std::to_string(screen);
        out.push_back({"OneWideThenAMillion" + at, {{1, 1}, {2, 2}, {3, 1000000}, {1000001, 1000001}, {1000002, 1000002}}, screen});
        out.push_back({"AllOneWide" + at, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, screen});
        out.push_back({"WideLast" + at, {{2, 13}, {14, 14}, {15, 19}, {20, 23}, {24, 40}}, screen});
        for (unsigned seed = 1; seed <= 10; ++seed) {
            std::mt19937 random(seed * 104729u + static_cast<unsigned>(screen));
            std::vector<std::pair<std::int64_t, std::int64_t>> classes;
            std::int64_t x1 = std::uniform_int_distribution<std::int64_t>(0, 50)(random);
            for (int i = 0; i < 5; ++i) {
                static const std::int64_t Widest[] = {1, 3, 20, 1000, 1000000};
                const std::int64_t widest = Widest[std::uniform_int_distribution<int>(0, 4)(random)];
                const std::int64_t width = std::uniform_int_distribution<std::int64_t>(1, widest)(random);
                classes.emplace_back(x1, x1 + width - 1);
                x1 += width;
            }
            out.push_back({"Seed" + std::to_string(seed) + at, classes, screen});
        }
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Seeded, UnequalAxis, ::testing::ValuesIn(axisCases()),
                         [](const ::testing::TestParamInfo<AxisCase>& info) { return info.param.name; });

}  // namespace statsscales_test
