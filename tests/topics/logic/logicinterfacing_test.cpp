// The logic interfacing window, driven with its action buttons.
#include "logicfixture.h"

#include "shell/theory.h"
#include "shell/toolbarcommand.h"
#include "topics/logic/logicinterfacing.h"

#include <cmath>
#include <sstream>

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
