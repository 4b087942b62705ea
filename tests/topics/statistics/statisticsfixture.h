#pragma once
// Drives the data analysis window as a student does, on random draws that a
// test scripts, and reads back what the pages drew.
#include "tests/topics/numbers/numbersfixture.h"

#include "library/draw.h"
#include "platform/services.h"
#include "tests/shell/zoomscreens.h"
#include "topics/statistics/dataanalysis.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace statisticstest {

constexpr double YScale = 1.28;  // the pages' vertical scale on Picture1

// The numbers ending at x (right-aligned there), in the order drawn; a
// value too small for four decimals shows in E notation.
inline std::vector<const platform::DrawItem*> numbersEndingAt(const platform::PictureBox& box, double endX) {
    static const QRegularExpression number(QStringLiteral(R"(^\(?-?[\d.]+(E[-+]\d+)?\)?$)"));
    std::vector<const platform::DrawItem*> out;
    for (const platform::DrawItem* t : box.drawnTexts())
        if (std::abs(t->p1.x() + t->textWidth - endX) < 1.5 && number.match(t->text).hasMatch()) out.push_back(t);
    return out;
}

// The page's own draws, recorded as it takes them; the generator stays
// the page's.
inline std::shared_ptr<std::vector<float>> recordDraws(tavimo::DataAnalysis& w) {
    auto record = std::make_shared<std::vector<float>>();
    w.RandomNumber = [record, own = w.RandomNumber] {
        const float v = own();
        record->push_back(v);
        return v;
    };
    return record;
}

// The 1000 values the cumulative frequency page analyses, positions 1 to
// 1000 of the window's data.
inline std::vector<int> pageData(const tavimo::DataAnalysis& w) {
    return std::vector<int>(w.SampleValues.begin() + 1, w.SampleValues.end());
}

// The ten class intervals of the cumulative frequency page for a range of
// whole numbers 0 to `range`, worked here: class i ends at i tenths of the
// range rounded to a whole number, halves to even (the last at the range
// itself), and starts one past the class before it, the first at 0, so
// that every value lies in exactly one. Element 0 is unused.
struct ClassLimit {
    int lower = 0, upper = 0;
};
inline std::array<ClassLimit, 11> classLimits(int range) {
    std::array<ClassLimit, 11> limits{};
    for (int i = 1; i <= 10; ++i) {
        const int tenths = range * i, whole = tenths / 10, rest = tenths % 10;
        limits[static_cast<std::size_t>(i)].upper =
            i == 10 ? range : whole + (rest > 5 || (rest == 5 && whole % 2 != 0) ? 1 : 0);
        limits[static_cast<std::size_t>(i)].lower = i == 1 ? 0 : limits[static_cast<std::size_t>(i - 1)].upper + 1;
    }
    return limits;
}

// The cumulative frequency page's data follow its class table: 1000
// values in ascending order, each one of the random values drawn
// (`drawn`), and in each class of the range as many as the table's
// frequency shows, so that the running totals count them. The classes
// are the test's own, and the table names them.
inline void expectDataFollowTheTable(const tavimo::DataAnalysis& w, std::vector<int> drawn, int range) {
    const std::vector<int> data = pageData(w);
    ASSERT_EQ(data.size(), 1000u);
    EXPECT_TRUE(std::is_sorted(data.begin(), data.end()));
    std::sort(drawn.begin(), drawn.end());
    for (int v : data) EXPECT_TRUE(std::binary_search(drawn.begin(), drawn.end(), v)) << v << " was not drawn";
    const auto frequencies = numbersEndingAt(*w.Calcbox, 180);
    const auto totals = numbersEndingAt(*w.Calcbox, 375);
    const auto uppers = numbersEndingAt(*w.Calcbox, 110);
    ASSERT_EQ(frequencies.size(), 10u);
    ASSERT_EQ(totals.size(), 10u);
    ASSERT_EQ(uppers.size(), 10u);
    const std::array<ClassLimit, 11> limits = classLimits(range);
    int running = 0;
    for (int i = 1; i <= 10; ++i) {
        const ClassLimit& c = limits[static_cast<std::size_t>(i)];
        EXPECT_EQ(uppers[static_cast<std::size_t>(i - 1)]->text.trimmed(), QString::number(c.upper)) << "class " << i;
        const auto n = std::count_if(data.begin(), data.end(), [&](int v) { return c.lower <= v && v <= c.upper; });
        running += static_cast<int>(n);
        EXPECT_EQ(frequencies[static_cast<std::size_t>(i - 1)]->text.trimmed(), QString::number(n)) << "class " << i;
        EXPECT_EQ(totals[static_cast<std::size_t>(i - 1)]->text.trimmed(), QString::number(running)) << "class " << i;
    }
    EXPECT_EQ(running, 1000);
}

class StatisticsPages : public numberstest::NumbersTest {
protected:
    tavimo::DataAnalysis& openSub(int subTopic) {
        auto* w = qobject_cast<tavimo::DataAnalysis*>(open(100 + subTopic));
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // A page as the snapshot tool opens it with --seed: the random service
    // seeded and the clock at that many seconds past midnight.
    tavimo::DataAnalysis& openSeededSub(int subTopic, unsigned seed) {
        platform::Randomize(seed);
        platform::setClockHandler(
            [seed] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0).addSecs(static_cast<int>(seed % 86400))); });
        return openSub(subTopic);
    }
    // The page's draws, in order, from `draws` (repeated when they run out).
    static void script(tavimo::DataAnalysis& w, std::vector<float> draws) {
        auto next = std::make_shared<std::size_t>(0);
        w.RandomNumber = [draws = std::move(draws), next] { return draws[(*next)++ % draws.size()]; };
    }
    static const platform::DrawItem* find(const platform::PictureBox& box, const QString& text) {
        return testing_support::findText(box, text);
    }
    // Figures of one kind drawn in a colour code.
    static std::vector<const platform::DrawItem*> items(const platform::PictureBox& box, platform::DrawItem::Kind kind,
                                                        platform::OleColor code) {
        std::vector<const platform::DrawItem*> out;
        for (const platform::DrawItem* d : testing_support::itemsOf(box, kind))
            if (d->colour == tavimo::ColourFromCode(code)) out.push_back(d);
        return out;
    }
    // The numbers ending at x (right-aligned there), in the order drawn.
    static std::vector<const platform::DrawItem*> column(const platform::PictureBox& box, double endX) {
        return numbersEndingAt(box, endX);
    }
    // The number a text shows, "(-0.12)" read as -0.12.
    static double valueOf(QString text) {
        text.remove(u'(').remove(u')');
        return text.toDouble();
    }
    // Half-to-even rounding, as the program's whole numbers are rounded.
    static int roundEven(double v) { return static_cast<int>(std::nearbyint(v)); }
};

}  // namespace statisticstest
