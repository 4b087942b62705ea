// The logic interfacing window, driven with its action buttons.
#include "logicfixture.h"

#include "shell/theory.h"
#include "shell/toolbarcommand.h"
#include "topics/logic/logicinterfacing.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

using namespace tavimo;
using platform::DrawItem;

namespace logicinterfacing_test {

class LogicInterfacingTest : public logictest::LogicTest {
protected:
    static constexpr int FirstPosition = 178;

    LogicInterfacing& openSub(int subTopic) {
        TopicWindow* w = open(FirstPosition + subTopic);
        EXPECT_NE(w, nullptr);
        return *qobject_cast<LogicInterfacing*>(w);
    }

    // Is the relay's left contact leaning over to the right one (closed)?
    static bool contactsClosed(const platform::PictureBox& box) {
        for (const DrawItem& i : box.drawn()) {
            if (i.kind == DrawItem::Kind::Line && placedAt(i, 438, 90, 0) && std::abs(i.p2.y() - i.p1.y()) > 10)
                return std::abs(i.p2.x() - i.p1.x()) > 1;
        }
        ADD_FAILURE() << "no relay contact drawn";
        return false;
    }

    static std::string record(const platform::PictureBox& box) {
        std::ostringstream out;
        for (const DrawItem& i : box.drawn())
            out << int(i.kind) << ' ' << i.p1.x() << ',' << i.p1.y() << ' ' << i.p2.x() << ',' << i.p2.y() << ' '
                << i.colour << ' ' << i.text.toStdString() << '\n';
        return out.str();
    }
};

TEST_F(LogicInterfacingTest, EachSubTopicOpensWithItsCaptionButtonsAndNotes) {
    const char* titles[] = {"Logic Buffer Stage.", "Bipolar Transistor Driver.", "CMOS to TTL Logic Interface.",
                            "Clock Pulse Generator."};
    // The window's first opening on a page with two buttons shows both.
    LogicInterfacing& first = openSub(3);
    EXPECT_FALSE(first.Trigger(1).isHidden());
    for (int sub = 0; sub < 4; ++sub) {
        LogicInterfacing& w = openSub(sub);
        SCOPED_TRACE(sub);
        EXPECT_EQ(w.Caption(), QStringLiteral("LOGIC INTERFACING:   ") + QString::fromLatin1(titles[sub]));
        EXPECT_EQ(ToolbarMask[86], 7);
        EXPECT_FALSE(w.Trigger(0).isHidden());
        EXPECT_EQ(w.Trigger(1).isHidden(), sub != 1 && sub != 3);
        EXPECT_TRUE(w.Trigger(2).isHidden());
        w.TheoryButton();
        for (const QString& p : {TheoryText1, TheoryText2, TheoryText3, TheoryText4}) EXPECT_FALSE(p.isEmpty());
    }
    EXPECT_TRUE(TheoryText2.contains(QStringLiteral("Input = logic 0 therefore output = logic 1.")));
}

TEST_F(LogicInterfacingTest, ThePictureKeepsItsLeftEdgeAtMinusSeventy) {
    LogicInterfacing& w = openSub(0);
    EXPECT_DOUBLE_EQ(w.Picture1->ScaleLeft(), -70);
    RunToolbarCommand(7);
    EXPECT_DOUBLE_EQ(w.Picture1->ScaleLeft(), -70);
    w.Move(0, 0, 9000, 7000);
    EXPECT_DOUBLE_EQ(w.Picture1->ScaleLeft(), -70);
    RunToolbarCommand(1);
    RunToolbarCommand(2);
    EXPECT_DOUBLE_EQ(w.Picture1->ScaleLeft(), -70);
    EXPECT_DOUBLE_EQ(w.Picture1->ScaleWidth(), 701);
}

TEST_F(LogicInterfacingTest, BufferStageFollowsTheSchmittInput) {
    LogicInterfacing& w = openSub(0);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Voltage across R1 = 0V")));
    EXPECT_EQ(shownAt(*w.Picture1, 50, 150, 0), QStringLiteral("1"));
    EXPECT_EQ(shownAt(*w.Picture1, 150, 150, 0), QStringLiteral("0"));
    EXPECT_EQ(shownAt(*w.Picture1, 250, 140, 0), QStringLiteral("0V"));
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Schmitt Input 0"));
    const auto arcs = [&] {
        int n = 0;
        for (const DrawItem& i : w.Picture1->drawn()) n += i.kind == DrawItem::Kind::Arc && i.colour == platform::qbColor(6);
        return n;
    };
    EXPECT_EQ(arcs(), 0);
    w.Trigger(0).click();
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Voltage across R1 = 5V - 1.4V = 3.6V")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("'Sound would continue for as long as transistor conducts.'")));
    EXPECT_EQ(shownAt(*w.Picture1, 50, 150, 0), QStringLiteral("0"));
    EXPECT_EQ(shownAt(*w.Picture1, 150, 150, 0), QStringLiteral("1"));
    EXPECT_EQ(shownAt(*w.Picture1, 250, 140, 0), QStringLiteral("1.4V"));
    EXPECT_EQ(arcs(), 7 * 9);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Schmitt Input 1"));
}

struct DriverCase {
    bool a, b;
};

class LogicInterfacingDriver : public LogicInterfacingTest, public ::testing::WithParamInterface<DriverCase> {};

// The relay closes exactly while the NAND output is 1 (T1 on).
TEST_P(LogicInterfacingDriver, NandOutputAndContacts) {
    const DriverCase c = GetParam();
    LogicInterfacing& w = openSub(1);
    if (!c.a) w.Trigger(0).click();
    if (c.b) w.Trigger(1).click();
    const bool nand = !(c.a && c.b);
    EXPECT_EQ(shownAt(*w.Picture1, 40, 130, 0), c.a ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(shownAt(*w.Picture1, 40, 190, 0), c.b ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(shownAt(*w.Picture1, 275, 150, 0), nand ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(contactsClosed(*w.Picture1), nand);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Input A"));
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Input B"));
}

INSTANTIATE_TEST_SUITE_P(Inputs, LogicInterfacingDriver,
                         ::testing::Values(DriverCase{false, false}, DriverCase{true, false}, DriverCase{false, true},
                                           DriverCase{true, true}),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                             return std::string("A") + (info.param.a ? "1" : "0") + "B" + (info.param.b ? "1" : "0");
                         });

TEST_F(LogicInterfacingTest, CmosToTtlBaseCurrent) {
    LogicInterfacing& w = openSub(2);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("14.40V")));
    EXPECT_EQ(shownAt(*w.Picture1, 85, 95, 0), QStringLiteral("15V"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("14.40")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= 14.40mA")));
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("3V Input"));
    w.Trigger(0).click();
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("2.40V")));
    EXPECT_EQ(shownAt(*w.Picture1, 85, 215, 0), QStringLiteral("3V"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= 2.40mA")));
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("15V Input"));
}

struct ClockCase {
    const char* name;
    bool smallR, largeC;
    const char* frequency;
    const char* denominator;
};

class LogicInterfacingClock : public LogicInterfacingTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(LogicInterfacingClock, FrequencyOfR1AndC1) {
    const ClockCase& c = GetParam();
    LogicInterfacing& w = openSub(3);
    if (c.smallR) w.Trigger(0).click();
    if (c.largeC) w.Trigger(1).click();
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Frequency = ") + QString::fromLatin1(c.frequency)));
    EXPECT_TRUE(drew(*w.Picture1, QString::fromUtf8(c.denominator)));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= ") + QString::fromLatin1(c.frequency)));
    // A cycle lasts k R C: C1 charges from 1.9V towards the 5V supply until
    // 2.9V and discharges towards 0V until 1.9V. k is written to four places
    // and the frequency worked from it as written.
    const double k = std::log((5 - 1.9) / (5 - 2.9)) + std::log(2.9 / 1.9);
    const QString kText = QString::number(k, 'f', 4);
    EXPECT_EQ(kText, QStringLiteral("0.8123"));
    EXPECT_TRUE(QString::fromUtf8(c.denominator).startsWith(kText + QStringLiteral(" × ")));
    EXPECT_TRUE(drew(*w.Picture1, kText + QStringLiteral(" × R1 × C1")));
    const double r = c.smallR ? 56000 : 10000000;
    const double cap = c.largeC ? 1e-6 : 2.5e-7;
    EXPECT_EQ(QString::number(1 / (kText.toDouble() * r * cap), 'f', 2) + QStringLiteral("Hz"),
              QString::fromLatin1(c.frequency));
}

INSTANTIATE_TEST_SUITE_P(
    Values, LogicInterfacingClock,
    ::testing::Values(ClockCase{"TenMegaQuarterMicro", false, false, "0.49Hz", "0.8123 × 10000000 × 0.00000025"},
                      ClockCase{"FiftySixKiloQuarterMicro", true, false, "87.93Hz", "0.8123 × 56000 × 0.00000025"},
                      ClockCase{"TenMegaOneMicro", false, true, "0.12Hz", "0.8123 × 10000000 × 0.000001"},
                      ClockCase{"FiftySixKiloOneMicro", true, true, "21.98Hz", "0.8123 × 56000 × 0.000001"}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

TEST_F(LogicInterfacingTest, ClockPageTextsAndCurves) {
    LogicInterfacing& w = openSub(3);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("R1 = 10M")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("C1 = 250nF")));
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("R1 = 56kOhms"));
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("C1 = 1") + QChar(0x00B5) + u'F');
    int points = 0;
    double lowest = 0, highest = 1e9;
    for (const DrawItem& i : w.Picture1->drawn()) {
        if (i.kind != DrawItem::Kind::Point) continue;
        ++points;
        lowest = std::max(lowest, i.p1.y());
        highest = std::min(highest, i.p1.y());
    }
    EXPECT_EQ(points, 4 * 2 * 81);
    // Between the time axis (y 310) and the threshold line (y 275), scaled.
    EXPECT_LE(lowest, 310 * 1.28 + 0.5);
    EXPECT_GE(highest, 275 * 1.28 - 0.5);
    w.Trigger(1).click();
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("C1 = 1") + QChar(0x00B5) + u'F'));
}

// The output drawn in step with the capacitor, on the same time axis: the
// Schmitt inverter's output is 1 while C1 charges from the lower threshold
// (1.9V) towards the 5V supply and 0 while it discharges from the upper one
// (2.9V) towards 0V. A cycle of 50 units from x 50 to 250 splits in the
// ratio ln(3.1/2.1) : ln(2.9/1.9), worked here.
struct ClockOutputCase {
    const char* name;
    bool smallR, largeC;
};

class ClockOutput : public LogicInterfacingTest, public ::testing::WithParamInterface<ClockOutputCase> {
protected:
    static constexpr double YScale = 1.28;
    struct Segment {
        double x1, y1, x2, y2;
    };
    // The output trace: the lines drawn in red between its two levels.
    static std::vector<Segment> outputTrace(const platform::PictureBox& box) {
        std::vector<Segment> out;
        for (const DrawItem& i : box.drawn()) {
            if (i.kind != DrawItem::Kind::Line || i.colour != platform::qbColor(4)) continue;
            const double y1 = i.p1.y() / YScale, y2 = i.p2.y() / YScale;
            if (std::min(y1, y2) < 255 || std::max(y1, y2) > 275) continue;
            out.push_back({i.p1.x(), y1, i.p2.x(), y2});
        }
        return out;
    }
    // The output's level at x: 1 for the upper line, 0 for the lower, -1
    // where no level line passes.
    static int levelAt(const std::vector<Segment>& trace, double x, double highY, double lowY) {
        for (const Segment& s : trace) {
            if (std::abs(s.y1 - s.y2) > 1e-9) continue;
            if (x < std::min(s.x1, s.x2) || x > std::max(s.x1, s.x2)) continue;
            if (std::abs(s.y1 - highY) < 1e-6) return 1;
            if (std::abs(s.y1 - lowY) < 1e-6) return 0;
        }
        return -1;
    }
};

TEST_P(ClockOutput, IsOneWhileC1ChargesAndZeroWhileItDischarges) {
    const ClockOutputCase& c = GetParam();
    LogicInterfacing& w = openSub(3);
    if (c.smallR) w.Trigger(0).click();
    if (c.largeC) w.Trigger(1).click();
    const platform::PictureBox& box = *w.Picture1;

    // The capacitor voltage as drawn: its points, left to right.
    std::vector<QPointF> vc;
    for (const DrawItem& i : box.drawn())
        if (i.kind == DrawItem::Kind::Point) vc.push_back({i.p1.x(), i.p1.y() / YScale});
    ASSERT_GE(vc.size(), 100u);
    std::stable_sort(vc.begin(), vc.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    // Rising (charging) at x: the drawn voltage a little later stands higher
    // (smaller y) than a little earlier.
    const auto voltsAt = [&](double x) {
        const auto after = std::lower_bound(vc.begin(), vc.end(), x,
                                            [](const QPointF& p, double v) { return p.x() < v; });
        if (after == vc.end()) return (310 - vc.back().y()) / 12;
        return (310 - after->y()) / 12;
    };

    const std::vector<Segment> trace = outputTrace(box);
    ASSERT_FALSE(trace.empty()) << "no output trace drawn";
    double highY = 1e9, lowY = -1e9, left = 1e9, right = -1e9;
    for (const Segment& s : trace) {
        highY = std::min({highY, s.y1, s.y2});
        lowY = std::max({lowY, s.y1, s.y2});
        left = std::min({left, s.x1, s.x2});
        right = std::max({right, s.x1, s.x2});
    }
    ASSERT_LT(highY, lowY);
    // One time axis: the output spans the capacitor curve's cycles, x 50 to 250.
    EXPECT_NEAR(left, 50, 1e-6);
    EXPECT_NEAR(right, 250, 1e-6);
    EXPECT_NEAR(vc.front().x(), 50, 1e-6);
    EXPECT_NEAR(vc.back().x(), 250, 1e-6);
    // Above the capacitor's curve, which never rises past the upper threshold.
    for (const QPointF& p : vc) ASSERT_GT(p.y(), lowY) << p.x();

    const double charge = std::log(3.1 / 2.1), discharge = std::log(2.9 / 1.9);
    const double charging = 50 * charge / (charge + discharge);
    // The edges: up at the start of each cycle, down where C1 reaches the
    // upper threshold.
    std::vector<double> rises, falls;
    for (const Segment& s : trace) {
        if (std::abs(s.x1 - s.x2) > 1e-9) continue;
        (s.y2 < s.y1 ? rises : falls).push_back(s.x1);
    }
    std::sort(rises.begin(), rises.end());
    std::sort(falls.begin(), falls.end());
    const std::vector<double> expectedRises = {100, 150, 200};
    ASSERT_EQ(rises.size(), expectedRises.size());
    ASSERT_EQ(falls.size(), 4u);
    for (size_t k = 0; k < rises.size(); ++k) EXPECT_NEAR(rises[k], expectedRises[k], 1e-3) << k;
    for (size_t k = 0; k < falls.size(); ++k) EXPECT_NEAR(falls[k], 50 + 50.0 * k + charging, 1e-3) << k;

    // Along the whole axis, each level against what C1 does there.
    for (int n = 0; n < 400; ++n) {
        const double x = 50 + 0.25 + 0.5 * n;
        const double inCycle = std::fmod(x - 50, 50);
        if (std::abs(inCycle - charging) < 0.5 || inCycle < 0.5 || inCycle > 49.5) continue;  // an edge
        const bool charges = inCycle < charging;
        SCOPED_TRACE(x);
        EXPECT_EQ(levelAt(trace, x, highY, lowY), charges ? 1 : 0);
        // The drawn curve agrees: rising where the output is 1.
        EXPECT_EQ(voltsAt(x + 0.4) > voltsAt(x - 0.4), charges);
    }
    // The first cycle starts with C1 at the lower threshold and the output at 1.
    EXPECT_NEAR(voltsAt(50), 1.9, 1e-3);
    EXPECT_EQ(levelAt(trace, 50.1, highY, lowY), 1);
}

INSTANTIATE_TEST_SUITE_P(States, ClockOutput,
                         ::testing::Values(ClockOutputCase{"TenMegaQuarterMicro", false, false},
                                           ClockOutputCase{"FiftySixKiloQuarterMicro", true, false},
                                           ClockOutputCase{"TenMegaOneMicro", false, true},
                                           ClockOutputCase{"FiftySixKiloOneMicro", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogicInterfacingTest, RedrawsKeepTheStatesAndAChoiceResetsThem) {
    LogicInterfacing& w = openSub(3);
    w.Trigger(0).click();
    w.Trigger(1).click();
    const std::string set = record(*w.Picture1);
    RunToolbarCommand(7);
    RunToolbarCommand(6);
    RunToolbarCommand(1);
    RunToolbarCommand(2);
    EXPECT_EQ(w.InputA, QStringLiteral("0"));
    EXPECT_EQ(w.InputB, QStringLiteral("1"));
    EXPECT_EQ(record(*w.Picture1), set);
    LogicInterfacing& again = openSub(1);
    EXPECT_EQ(again.InputA, QStringLiteral("1"));
    EXPECT_EQ(again.InputB, QStringLiteral("0"));
}

}  // namespace
