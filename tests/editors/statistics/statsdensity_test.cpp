// The frequency density scale of both histograms, over classes 1 to 10^8
// wide: every number of the scale is the value its mark stands for, in plain
// digits or times the power of ten written over the numbers; the bars stand at
// their densities on it, tall enough to be read; and every number is inside
// the picture, clear of the title and of every other text, on both screens.
// The densities are worked here as exact fractions from the class limits and
// frequencies typed into the table.
#include "tests/common/crowdedpages.h"
#include "tests/common/exactfigures.h"
#include "tests/editors/statistics/statsfixture.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace statstest;
using exactfigures::Fraction;
using tavimo::StatsEditor;

namespace statsdensity_test {

// The vertical title as printed from x 4, one character under the other (a
// blank prints nothing).
QString verticalTitle(const StatsEditor& w) {
    std::vector<const Item*> column;
    for (const Item* t : w.Picture1->drawnTexts())
        if (t->p1.x() == 4 && t->bold) column.push_back(t);
    std::sort(column.begin(), column.end(), [](const Item* a, const Item* b) { return a->p1.y() < b->p1.y(); });
    QString text;
    for (const Item* t : column) text += t->text;
    return text;
}

Fraction powerOfTen(int power) {
    return power >= 0 ? Fraction(exactnumber::Whole::powerOfTen(power))
                      : Fraction(exactnumber::Whole(1), exactnumber::Whole::powerOfTen(-power));
}

// A table typed into the grid: the class widths (x1 of row 0 is 1, each class
// starting after the one before) and the frequencies of rows 0 to 4.
struct DensityCase {
    std::string name;
    int kind;                          // 3: x2 of row 0 sets every width; 4: each class its own
    std::vector<std::int64_t> widths;  // kind 3: one width
    std::vector<std::int64_t> frequencies;
    int screenHeight;
};

void PrintTo(const DensityCase& c, std::ostream* os) { *os << c.name; }

class DensityScale : public StatsEditorTest, public ::testing::WithParamInterface<DensityCase> {
protected:
    // The classes as the table then holds them: x1, x2 and f of rows 0 to 4.
    struct Class {
        std::int64_t x1, x2, f;
    };
    static std::vector<Class> typeTable(StatsEditor& w, const DensityCase& c) {
        chooseKind(w, c.kind);
        chooseValues(w, 4);
        if (c.kind == StatsEditor::Histogram) {
            enter(w.Values1[0], QString::number(c.widths[0]));
        } else {
            // Each class from the top down, x1 and then x2: a class that
            // one reaches into moves along.
            std::int64_t x1 = 1;
            for (std::size_t i = 0; i < c.widths.size(); ++i) {
                enter(w.Values[i], QString::number(x1));
                enter(w.Values1[i], QString::number(x1 + c.widths[i] - 1));
                x1 += c.widths[i];
            }
        }
        for (std::size_t i = 0; i < c.frequencies.size(); ++i) enter(w.Freq[i], QString::number(c.frequencies[i]));
        std::vector<Class> out;
        for (std::size_t i = 0; i <= 4; ++i)
            out.push_back({w.Values[i]->text().toLongLong(), w.Values1[i]->text().toLongLong(), w.Freq[i]->text().toLongLong()});
        return out;
    }
};

TEST_P(DensityScale, EveryNumberIsItsMarksValueAndTheBarsStandOnIt) {
    const DensityCase& c = GetParam();
    tavimo::FitTopicSizeToScreen(c.screenHeight * 15);
    StatsEditor& w = open();
    const std::vector<Class> table = typeTable(w, c);
    if (HasFatalFailure()) return;
    EXPECT_EQ(messageCount(), 0u) << "the table was typed as asked";
    // The table holds the classes asked for.
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::int64_t width = c.kind == StatsEditor::Histogram ? c.widths[0] : c.widths[i];
        EXPECT_EQ(table[i].x2 - table[i].x1 + 1, width) << "row " << i;
        EXPECT_EQ(table[i].f, c.frequencies[i]) << "row " << i;
    }

    // The scale: eleven numbers, evenly stepped from 0, each times the power
    // of ten written over them, if any; the vertical title names the
    // density, or for classes one unit wide the frequency.
    const bool plain = c.kind == StatsEditor::Histogram && c.widths[0] == 1;
    EXPECT_EQ(verticalTitle(w), plain ? QStringLiteral("Frequency") : QStringLiteral("FrequencyDensity"));
    QStringList labels = scaleLabels(w, 40);
    int power = 0;
    if (const Item* times = text(w, QStringLiteral("\u00D710"))) {
        // Its exponent raised just after it, ending with the numbers at x 40.
        const Item* exponent = nullptr;
        for (const Item* t : texts(w))
            if (std::abs(t->p1.x() - (times->p1.x() + times->textWidth)) < 0.6 && t != times) exponent = t;
        ASSERT_NE(exponent, nullptr) << "no exponent after the power of ten";
        EXPECT_NEAR(exponent->p1.x() + exponent->textWidth, 40, 0.6);
        EXPECT_LT(exponent->p1.y(), times->p1.y()) << "the exponent is not raised";
        EXPECT_GE(times->fontSize, 9);
        EXPECT_GE(exponent->fontSize, 7);
        EXPECT_LT(times->p1.y(), 20) << "the power stands over the top number";
        bool ok = false;
        power = QString(exponent->text).replace(QChar(0x2212), u'-').toInt(&ok);
        ASSERT_TRUE(ok && power != 0) << exponent->text.toStdString();
        labels.removeOne(exponent->text);
    }
    ASSERT_EQ(labels.size(), 11) << labels.join(u' ').toStdString();
    std::vector<Fraction> marks;
    for (const QString& label : labels) {
        const std::optional<Fraction> v = exactfigures::numberOf(label, false);
        ASSERT_TRUE(v.has_value()) << label.toStdString() << " is no plain number";
        marks.push_back(*v * powerOfTen(power));
    }
    const Fraction step = marks[1];
    ASSERT_GT(step, Fraction::whole(0)) << labels.join(u' ').toStdString();
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(marks[static_cast<std::size_t>(i)], step * Fraction::whole(i))
            << "mark " << i << " reads " << labels[i].toStdString() << " with the power " << power;
    const Fraction top = marks[10];
    // Mark i of the scale stands 37 i units up: its number's figures
    // centred on 400 - 37 i, within a unit (the text's top is a whole unit).
    int i = 0;
    for (const Item* t : texts(w)) {
        if (std::abs(t->p1.x() + t->textWidth - 40) >= 0.6 || t->p1.y() < 20) continue;
        ASSERT_LT(i, 11);
        EXPECT_EQ(t->text, labels[i]);
        EXPECT_NEAR(inkMiddle(w, t), 400 - 37 * i, 1.0) << t->text.toStdString();
        ++i;
    }
    EXPECT_EQ(i, 11);

    // Each bar at its density f / (x2 - x1 + 1) on that scale, the top
    // holding the tallest, which fills a fair share of the plot.
    std::vector<const Item*> bars;
    const platform::OleColor fill = tavimo::ColourFromCode(c.kind == StatsEditor::Histogram ? 14 : 11);
    for (const Item* box : items(w, Item::Kind::FilledBox))
        if (box->fillColour == fill || box->colour == fill) bars.push_back(box);
    ASSERT_EQ(bars.size(), table.size());
    Fraction tallest = Fraction::whole(0);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Fraction density = Fraction::of(table[i].f, table[i].x2 - table[i].x1 + 1);
        tallest = std::max(tallest, density);
        EXPECT_LE(density, top) << "row " << i << " stands above the scale";
        const double height = std::abs(bars[i]->p2.y() - bars[i]->p1.y());
        EXPECT_NEAR(height, static_cast<double>(exactfigures::approx(density / top)) * 370, 0.01) << "row " << i;
    }
    EXPECT_GE(tallest * Fraction::whole(2), top) << "the tallest bar stands under half the scale";

    // Readable: inside the picture, off every other text, at a size that
    // reads, right of the vertical title.
    const QStringList unreadable = crowdedpages::unreadableTexts(*w.Picture1, QString::fromStdString(c.name));
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
    double titleRight = 0;
    const std::vector<crowdedpages::ShownText> shown = crowdedpages::shownTexts(*w.Picture1);
    for (const crowdedpages::ShownText& t : shown) {
        if (std::abs(t.at.x() - 4 / w.Picture1->unitsPerPixelX()) < 0.5) titleRight = std::max(titleRight, t.ink.right());
    }
    std::size_t found = 0;
    for (const crowdedpages::ShownText& t : shown) {
        if (std::abs(t.at.x() + t.advance - 40 / w.Picture1->unitsPerPixelX()) > 0.8) continue;
        if (t.at.y() < 20 / w.Picture1->unitsPerPixelY() - 0.5) continue;  // the power's exponent
        ++found;
        EXPECT_GE(t.ink.left(), titleRight + 1) << t.text.toStdString() << " touches the title";
        EXPECT_GE(t.fontSize, 8) << t.text.toStdString();
    }
    EXPECT_EQ(found, 11u);
}

std::vector<DensityCase> densityCases() {
    struct Table {
        const char* name;
        int kind;
        std::vector<std::int64_t> widths;
        std::vector<std::int64_t> frequencies;
    };
    std::vector<Table> tables;
    const std::vector<std::int64_t> small = {3, 10, 7, 1, 5};
    const std::vector<std::int64_t> tall = {32767, 1, 1, 1, 1};
    const std::vector<std::int64_t> ones = {1, 1, 1, 1, 1};
    for (const std::int64_t width : {1LL, 2LL, 5LL, 7LL, 2000LL, 5000LL, 7500LL, 10000LL, 12345LL, 20000LL, 100000LL,
                                     123456LL, 16777217LL, 100000000LL}) {
        tables.push_back({"Histogram", 3, {width}, small});
        tables.push_back({"Unequal", 4, std::vector<std::int64_t>(5, width), small});
    }
    std::vector<DensityCase> out;
    for (const Table& t : tables) {
        const std::string name = t.name + std::string("Width") + std::to_string(t.widths[0]);
        for (const int screen : {900, 768}) out.push_back({name + "At" + std::to_string(screen), t.kind, t.widths, t.frequencies, screen});
    }
    // Tall and single frequencies, the widest and narrowest classes.
    for (const int screen : {900, 768}) {
        const std::string at = "At" + std::to_string(screen);
        out.push_back({"HistogramTallFirstClass" + at, 3, {5}, tall, screen});
        out.push_back({"HistogramOnesOverAHundredMillion" + at, 3, {100000000}, ones, screen});
        out.push_back({"HistogramTallOneWide" + at, 3, {1}, tall, screen});
        out.push_back({"UnequalFiveThousandToAHundredThousand" + at, 4, {5000, 100000, 20000, 7500, 12345}, {100, 7, 30, 2, 60}, screen});
        out.push_back({"UnequalOneToAHundredMillion" + at, 4, {1, 10, 1000, 100000, 100000000}, {1, 30, 500, 32767, 9}, screen});
        out.push_back({"UnequalTallOneWide" + at, 4, {1, 2, 3, 4, 5}, tall, screen});
        out.push_back({"UnequalOnesOverAHundredMillion" + at, 4, std::vector<std::int64_t>(5, 100000000), ones, screen});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(ClassWidths, DensityScale, ::testing::ValuesIn(densityCases()),
                         [](const ::testing::TestParamInfo<DensityCase>& info) { return info.param.name; });

// ---- A lower limit typed ahead of its class ---------------------------------------

class UnequalLowerLimit : public StatsEditorTest, public ::testing::WithParamInterface<int> {};

// x1 of row 3 typed as 30 after row 2 ends at 19: row 2 now ends at 29, so
// no stretch of the axis is left without a class; row 3 keeps its x2, 33.
// The bars stand side by side, each over its own limits, and the axis marks
// the class starts 15 and 30.
TEST_P(UnequalLowerLimit, MovesTheEndOfTheClassBefore) {
    tavimo::FitTopicSizeToScreen(GetParam() * 15);
    StatsEditor& w = open();
    chooseKind(w, StatsEditor::UnequalHistogram);
    ASSERT_EQ(w.Values1[2]->text(), QStringLiteral("19"));
    platform::clearMsgBoxLog();
    enter(w.Values[3], QStringLiteral("30"));
    EXPECT_EQ(messageCount(), 0u);
    EXPECT_EQ(w.Values[3]->text(), QStringLiteral("30"));
    // The classes as the table holds them, rows 0 to 12.
    std::vector<std::pair<std::int64_t, std::int64_t>> classes;
    for (int i = 0; i <= w.LastRow; ++i) {
        const auto r = static_cast<std::size_t>(i);
        classes.push_back({w.Values[r]->text().toLongLong(), w.Values1[r]->text().toLongLong()});
    }
    ASSERT_EQ(classes.size(), 13u);
    EXPECT_EQ(classes[2], (std::pair<std::int64_t, std::int64_t>{15, 29}));
    EXPECT_EQ(classes[3], (std::pair<std::int64_t, std::int64_t>{30, 33}));
    for (std::size_t i = 1; i < classes.size(); ++i) EXPECT_EQ(classes[i].first, classes[i - 1].second + 1) << "row " << i;
    const double start = double(classes.front().first), span = double(classes.back().second + 1) - start;
    const auto at = [&](double value) { return 50 + 480 * (value - start) / span; };

    std::vector<const Item*> bars;
    for (const Item* box : items(w, Item::Kind::FilledBox))
        if (box->fillColour == tavimo::ColourFromCode(11)) bars.push_back(box);
    ASSERT_EQ(bars.size(), 13u);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double left = std::min(bars[i]->p1.x(), bars[i]->p2.x()), right = std::max(bars[i]->p1.x(), bars[i]->p2.x());
        EXPECT_NEAR(left, at(double(classes[i].first)), 0.01) << "row " << i;
        EXPECT_NEAR(right, at(double(classes[i].second + 1)), 0.01) << "row " << i;
    }
    // Row 2 stands at 7 over its 15 units.
    const QStringList scale = scaleLabels(w, 40);
    ASSERT_EQ(scale.size(), 11);
    EXPECT_NEAR(std::abs(bars[2]->p2.y() - bars[2]->p1.y()), 7.0 / 15 * 370 / scale.last().toDouble(), 1e-4);
    // The axis marks the class starts under them.
    for (const auto& [label, value] : {std::pair{"15", 15.0}, std::pair{"30", 30.0}}) {
        // On the axis, under the bars (a scale mark may read the same).
        const Item* t = nullptr;
        for (const Item* c : texts(w))
            if (c->text == QString::fromLatin1(label) && c->p1.y() >= 405) t = c;
        ASSERT_NE(t, nullptr) << label;
        EXPECT_NEAR(t->p1.x() + t->textWidth / 2, at(value), 0.6) << label;
    }
    const QStringList unreadable = crowdedpages::unreadableTexts(*w.Picture1, QStringLiteral("lower limit"));
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothScreens, UnequalLowerLimit, ::testing::Values(900, 768),
                         [](const ::testing::TestParamInfo<int>& info) { return "At" + std::to_string(info.param); });

}  // namespace statsdensity_test
