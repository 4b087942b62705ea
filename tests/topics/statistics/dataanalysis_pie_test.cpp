// The pie chart's angles over many seeds of the random service: each angle,
// in the key, beside its slice and in the working, is the slice's exact share
// of 360 degrees rounded to the nearest degree (halves up), the working's
// figures give the angle written after them, the slices end at the rounded
// running shares, and a note says so where the rounded angles do not make 360.
// The pages open as the snapshot tool opens them with --seed, so a seed named
// here shows the same values there.
#include "tests/topics/statistics/dataanalysisfixture.h"

#include "library/draw.h"
#include "platform/services.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <numeric>
#include <string>

using namespace tavimo;

namespace dataanalysis_pie_test {

using Kind = platform::DrawItem::Kind;

const QChar Degree(0x00B0);
const QChar AngleSign(0x00F8);

// Whether `shown` is a / b rounded to the nearest whole number with halves
// up: a / b lies in [shown - 1/2, shown + 1/2), worked in whole numbers.
bool roundsHalfUpTo(long long a, long long b, long long shown) { return (2 * shown - 1) * b <= 2 * a && 2 * a < (2 * shown + 1) * b; }

// A decimal text as a whole number of ten-thousandths ("20.5011" is 205011),
// or -1 when it has more than four decimals.
long long tenThousandths(const QString& text) {
    const qsizetype point = text.indexOf(u'.');
    const QString whole = point < 0 ? text : text.left(point);
    QString decimals = point < 0 ? QString() : text.mid(point + 1);
    if (decimals.size() > 4) return -1;
    while (decimals.size() < 4) decimals.append(u'0');
    return whole.toLongLong() * 10000 + decimals.toLongLong();
}

// What one drawing of the page showed.
struct ShownPie {
    int total = 0;
    std::vector<int> values;        // the key's values
    std::vector<int> keyAngles;     // the key's angles
    std::vector<int> labelAngles;   // the labels beside the slices
    std::vector<double> sliceEnds;  // where each drawn slice ends, degrees
    std::vector<QStringList> lines; // the working lines: value, "x 360 / T =", share, sign, angle
    QString note;                   // the note on rounding, if drawn
};

ShownPie readPie(DataAnalysis& w) {
    ShownPie pie;
    const auto all = w.Picture1->drawnTexts();
    static const QRegularExpression keyAngle(QStringLiteral("^\u00F8 = +(\\d+)\u00B0$"));
    static const QRegularExpression label(QStringLiteral("^(\\d+)\u00B0$"));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const QString& t = all[i]->text;
        if (t.startsWith(QStringLiteral("Total values ="))) pie.total = t.section(u'=', 1).trimmed().toInt();
        if (const auto m = keyAngle.match(t); m.hasMatch() && i > 0) {
            pie.values.push_back(all[i - 1]->text.toInt());
            pie.keyAngles.push_back(m.captured(1).toInt());
        }
        // The labels come before the key (and the rule's "360°" after it).
        if (const auto m = label.match(t); m.hasMatch() && pie.keyAngles.empty()) pie.labelAngles.push_back(m.captured(1).toInt());
        if (t.startsWith(QStringLiteral("Each angle is rounded"))) pie.note = t;
    }
    for (const platform::DrawItem& d : w.Picture1->drawn())
        if (d.kind == Kind::Pie) pie.sliceEnds.push_back(-d.endAngle / 0.017453292);
    // The working lines, one a value, below the heading at 50.
    std::map<long, std::vector<const platform::DrawItem*>> rows;
    for (const platform::DrawItem* t : w.Calcbox->drawnTexts())
        if (t->p1.y() > 60) rows[std::lround(t->p1.y())].push_back(t);
    for (auto& [y, row] : rows) {
        std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
        QStringList line;
        for (const platform::DrawItem* t : row) line << t->text;
        pie.lines.push_back(line);
    }
    return pie;
}

void checkPie(const ShownPie& pie) {
    ASSERT_EQ(pie.values.size(), 10u);
    ASSERT_EQ(pie.keyAngles.size(), 10u);
    ASSERT_EQ(pie.lines.size(), 10u);
    const int total = std::accumulate(pie.values.begin(), pie.values.end(), 0);
    EXPECT_EQ(pie.total, total);
    int angleSum = 0;
    for (std::size_t i = 0; i < 10; ++i) {
        const int v = pie.values[i];
        SCOPED_TRACE(std::to_string(v) + " of " + std::to_string(total));
        // The angle is 360 v / T to the nearest degree, halves up.
        EXPECT_TRUE(roundsHalfUpTo(360LL * v, total, pie.keyAngles[i])) << pie.keyAngles[i];
        angleSum += pie.keyAngles[i];
        // The working: v, "x 360 / T =", the share, "≈" (or "=" where the
        // share is a whole number of degrees), the angle.
        const QStringList& line = pie.lines[i];
        ASSERT_EQ(line.size(), 5) << line.join(u'|').toStdString();
        EXPECT_EQ(line[0], QString::number(v));
        EXPECT_EQ(line[1], QStringLiteral("\u00D7 360 \u00F7 ") + QString::number(total) + QStringLiteral(" ="));
        EXPECT_EQ(line[3], 360LL * v % total == 0 ? QStringLiteral("=") : QStringLiteral("\u2248"));
        EXPECT_EQ(line[4], QString::number(pie.keyAngles[i]) + Degree);
        // The share is 360 v / T to four decimals, and it rounds to the angle
        // written after it.
        const long long share = tenThousandths(line[2]);
        ASSERT_GE(share, 0) << line[2].toStdString();
        EXPECT_TRUE(roundsHalfUpTo(3600000LL * v, total, share)) << line[2].toStdString();
        EXPECT_TRUE(roundsHalfUpTo(share, 10000, pie.keyAngles[i])) << line[2].toStdString();
    }
    // The labels beside the slices show the key's angles.
    EXPECT_EQ(pie.labelAngles, pie.keyAngles);
    // The slices end at the running shares rounded, the last at 360; a
    // slice that rounds to no width is not drawn.
    std::vector<long long> ends;
    long long running = 0, previous = 0;
    for (int v : pie.values) {
        running += v;
        long long end = 0;
        while (!roundsHalfUpTo(360 * running, total, end)) ++end;
        if (end > previous) ends.push_back(end);
        previous = end;
    }
    EXPECT_EQ(ends.back(), 360);
    ASSERT_EQ(pie.sliceEnds.size(), ends.size());
    for (std::size_t i = 0; i < ends.size(); ++i) EXPECT_NEAR(pie.sliceEnds[i], static_cast<double>(ends[i]), 1e-4) << i;
    // One note where the rounded angles do not make a whole turn.
    if (angleSum == 360) {
        EXPECT_TRUE(pie.note.isEmpty()) << pie.note.toStdString();
    } else {
        EXPECT_EQ(pie.note, QStringLiteral("Each angle is rounded to the nearest degree, so together they make ") +
                                QString::number(angleSum) + Degree + QStringLiteral(", not 360") + Degree + u'.');
    }
}

// ---- Seeds ----------------------------------------------------------------------------------

// The page opened as the snapshot tool opens it with --seed: the random
// service seeded and the clock at that many seconds past midnight.
template <class Param>
class SeededPie : public statisticstest::DataAnalysisPages, public ::testing::WithParamInterface<Param> {
protected:
    DataAnalysis& openSeeded(unsigned seed) {
        platform::Randomize(seed);
        platform::setClockHandler(
            [seed] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0).addSecs(static_cast<int>(seed % 86400))); });
        return openSub(2);
    }
};

class PieSeed : public SeededPie<unsigned> {};

TEST_P(PieSeed, EveryAngleIsItsShareRoundedHalfUp) {
    DataAnalysis& w = openSeeded(GetParam());
    checkPie(readPie(w));
}

INSTANTIATE_TEST_SUITE_P(Seeds, PieSeed, ::testing::Range(0u, 520u),
                         [](const ::testing::TestParamInfo<unsigned>& info) { return "Seed" + std::to_string(info.param); });

// Seeds whose pies once showed a slice a degree low: its share is just above
// a half degree.
struct KnownSeed {
    unsigned seed;
    int value, total, angle;
};

class PieKnownSeed : public SeededPie<KnownSeed> {};

TEST_P(PieKnownSeed, TheShareJustAboveAHalfRoundsUp) {
    const KnownSeed& k = GetParam();
    DataAnalysis& w = openSeeded(k.seed);
    const ShownPie pie = readPie(w);
    ASSERT_EQ(pie.total, k.total);
    const auto at = std::find(pie.values.begin(), pie.values.end(), k.value);
    ASSERT_NE(at, pie.values.end());
    EXPECT_EQ(pie.keyAngles[static_cast<std::size_t>(at - pie.values.begin())], k.angle);
    checkPie(pie);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PieKnownSeed,
                         ::testing::Values(KnownSeed{539, 25, 439, 21}, KnownSeed{642, 99, 692, 52},
                                           KnownSeed{685, 76, 502, 55}),
                         [](const ::testing::TestParamInfo<KnownSeed>& info) { return "Seed" + std::to_string(info.param.seed); });

// ---- Values chosen ----------------------------------------------------------------------------

struct PieCase {
    const char* name;
    std::vector<int> values;  // ten values 1 to 100
};

class PieAngles : public statisticstest::DataAnalysisPages, public ::testing::WithParamInterface<PieCase> {};

TEST_P(PieAngles, KeyLabelsAndWorkingShowTheRoundedShare) {
    const PieCase& c = GetParam();
    DataAnalysis& w = openSub(2);
    std::vector<float> draws;
    for (int v : c.values) draws.push_back((v - 1) / 100.0f + 0.001f);  // Int(Rnd x 100 + 1) = v
    script(w, draws);
    w.Trigger(0).click();  // "Random Values"
    const int total = std::accumulate(c.values.begin(), c.values.end(), 0);
    ASSERT_TRUE(drew(*w.Picture1, QStringLiteral("Total values =  ") + QString::number(total)));
    // The angles of the working stand in one column at the right.
    std::vector<const platform::DrawItem*> shown;
    for (const platform::DrawItem* t : w.Calcbox->drawnTexts())
        if (t->p1.x() + t->textWidth > 183.5 && t->text.endsWith(Degree) && t->p1.y() > 60) shown.push_back(t);
    ASSERT_EQ(shown.size(), 10u);
    for (const platform::DrawItem* t : shown)
        EXPECT_NEAR(t->p1.x() + t->textWidth, shown.front()->p1.x() + shown.front()->textWidth, 1.5) << "one column";
    const ShownPie pie = readPie(w);
    EXPECT_EQ(pie.values, c.values);
    checkPie(pie);
}

INSTANTIATE_TEST_SUITE_P(
    Pie, PieAngles,
    ::testing::Values(
        // 37 of 555 is exactly 24 degrees.
        PieCase{"ThirtySevenOf555", {37, 100, 100, 100, 100, 50, 20, 18, 15, 15}},
        PieCase{"EqualValues", {36, 36, 36, 36, 36, 36, 36, 36, 36, 36}},
        // Of 400, a multiple of 10 is a whole angle (80 is exactly 72 degrees);
        // 25 and 15 are 22.5 and 13.5.
        PieCase{"EightyOf400", {80, 40, 20, 60, 30, 50, 10, 70, 25, 15}},
        PieCase{"SmallestValues", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        PieCase{"LargestValues", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
        PieCase{"OneLargeManySmall", {100, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
        PieCase{"SharesJustAboveAHalf", {1, 3, 5, 7, 9, 11, 13, 15, 77, 100}},
        PieCase{"Mixed", {99, 2, 57, 13, 88, 41, 7, 64, 30, 75}},
        // 25 of 439 is 20.50114 degrees, 99 of 692 51.50289, 76 of 502 54.50199.
        PieCase{"TwentyFiveOf439", {25, 46, 46, 46, 46, 46, 46, 46, 46, 46}},
        PieCase{"NinetyNineOf692", {99, 66, 66, 66, 66, 66, 66, 66, 66, 65}},
        PieCase{"SeventySixOf502", {76, 48, 48, 48, 47, 47, 47, 47, 47, 47}},
        // Exact halves: 1 of 720 and 3 of 720 are half a degree and one and a half.
        PieCase{"ExactHalves", {1, 3, 100, 100, 100, 100, 100, 100, 100, 16}},
        // 360 / 432 = 0.8333...: 3 of 432 is exactly 2.5 degrees.
        PieCase{"HalfOfARecurringFactor", {3, 3, 51, 75, 75, 75, 75, 25, 25, 25}},
        // 1 of 901 is 0.3996 degrees: no slice is drawn for it.
        PieCase{"ASliceOfNoDegrees", {1, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
        // Six shares of 51.43 degrees rounded down: the angles make 359.
        PieCase{"AnglesMaking359", {1, 1, 1, 100, 100, 100, 100, 100, 100, 97}}),
    [](const ::testing::TestParamInfo<PieCase>& info) { return std::string(info.param.name); });

}  // namespace dataanalysis_pie_test
