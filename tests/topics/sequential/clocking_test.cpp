// How each clocked page of the counting, counters and shift register windows
// is clocked, found by working its clock as a student does (what changes at
// a rising clock, at a falling one, and with the clock held), against what
// its drawing says at every clock input (an edge triangle where the input
// acts on an edge, with the small circle where that edge is the falling one,
// neither on a level-clocked input) and against what its notes say.
#include "flipflopfixture.h"
#include "sequencefixture.h"
#include "tests/common/testsupport.h"

#include "shell/shellstate.h"
#include "topics/sequential/counters.h"
#include "topics/sequential/counting.h"
#include "topics/sequential/shiftregister.h"

#include <QRegularExpression>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using namespace tavimo;

namespace clocking_test {

enum class Clocking { Level, RisingEdge, FallingEdge };

const char* nameOf(Clocking c) {
    switch (c) {
    case Clocking::Level: return "level";
    case Clocking::RisingEdge: return "rising edge";
    case Clocking::FallingEdge: return "falling edge";
    }
    return "";
}

enum class Window { Counting, Counters, Shift };

struct Page {
    const char* name;
    Window window;
    int sub;
    // Where each clock input meets its block: page points.
    std::vector<QPoint> inputs;
};

const Page Pages[] = {
    {"DataLatch", Window::Counting, Counting::DataLatch, {{320, 180}}},
    {"DivideByTwo", Window::Counting, Counting::DivideByTwo, {{300, 130}}},
    {"DivideByFour", Window::Counting, Counting::DivideByFour, {{175, 130}, {410, 130}}},
    {"FourBitCounter", Window::Counting, Counting::FourBitCounter, {{120, 145}, {250, 145}, {380, 145}, {510, 145}}},
    {"Ripple", Window::Counters, Counters::Ripple, {{30, 160}, {170, 160}, {310, 160}, {450, 160}}},
    {"UpDown", Window::Counters, Counters::UpDown, {{200, 194}}},
    {"DivideBySeven", Window::Counters, Counters::DivideBySeven, {{55, 175}, {195, 175}, {335, 175}, {475, 175}}},
    {"SyncUp", Window::Counters, Counters::SyncUp, {{60, 175}, {200, 175}, {340, 175}, {480, 175}}},
    {"SyncDown", Window::Counters, Counters::SyncDown, {{60, 175}, {200, 175}, {340, 175}, {480, 175}}},
    {"RightShift", Window::Shift, ShiftRegister::RightShift, {{55, 175}, {195, 175}, {335, 175}, {475, 175}}},
    {"LeftShift", Window::Shift, ShiftRegister::LeftShift, {{55, 175}, {195, 175}, {335, 175}, {475, 175}}},
    {"ParallelLoad", Window::Shift, ShiftRegister::ParallelLoad, {{55, 175}, {195, 175}, {335, 175}, {475, 175}}},
};

void PrintTo(const Page& p, std::ostream* os) { *os << p.name; }

class ClockingTest : public sequentialtest::FlipFlopTest, public ::testing::WithParamInterface<Page> {
protected:
    TopicWindow& openPage(const Page& p) {
        const int first = p.window == Window::Counting ? 161 : p.window == Window::Counters ? 168 : 174;
        TopicWindow* w = open(first + p.sub);
        EXPECT_NE(w, nullptr);
        return *w;
    }
    static int xOffset(const Page& p) {
        if (p.window == Window::Counting) return 0;
        if (p.window == Window::Shift) return 60;
        return p.sub == Counters::UpDown ? 100 : 50;
    }
    static double yScale(const Page& p) { return p.window == Window::Counting ? 1.25 : 1.28; }

    // The outputs the page shows, as one text.
    static QString outputs(const TopicWindow& w, const Page& p) {
        const platform::PictureBox& box = *w.Picture1;
        auto at = [&](int x, int y) {
            return p.window == Window::Counting ? sequentialtest::countingAt(box, x, y) : shownAt(box, x, y, xOffset(p));
        };
        switch (p.window) {
        case Window::Counting:
            switch (p.sub) {
            case Counting::DataLatch: return at(530, 98);
            case Counting::DivideByTwo: return at(460, 105) + at(460, 165);
            case Counting::DivideByFour: return at(300, 105) + at(535, 105);
            default: return at(594, 95) + at(464, 95) + at(334, 95) + at(204, 95);
            }
        case Window::Counters: return sequentialtest::counterOutputs(p.sub, at);
        case Window::Shift: {
            static const int cells[3][4][2] = {
                {{115, 105}, {253, 105}, {394, 105}, {537, 105}},
                {{124, 90}, {263, 90}, {404, 90}, {543, 90}},
                {{139, 157}, {278, 157}, {419, 157}, {552, 157}},
            };
            QString q;
            for (const auto& c : cells[p.sub]) q += at(c[0], c[1]);
            return q;
        }
        }
        return {};
    }

    // Works the page's clock and reads when its outputs change: while the
    // clock is held and its input moves (a level), as the clock rises, or as
    // it falls.
    Clocking clockingOf(TopicWindow& w, const Page& p) {
        switch (p.window) {
        case Window::Counting:
            switch (p.sub) {
            case Counting::DataLatch: {
                w.Trigger(1).click();  // the clock held
                const QString held = outputs(w, p);
                w.Trigger(0).click();  // the data line moves, no clock press between
                return outputs(w, p) != held ? Clocking::Level : Clocking::RisingEdge;
            }
            case Counting::DivideByTwo:
            case Counting::FourBitCounter: {
                // Opened with the clock high; "Trigger(0)" moves it low, then high.
                const QString high = outputs(w, p);
                w.Trigger(0).click();
                const QString fallen = outputs(w, p);
                w.Trigger(0).click();
                const QString risen = outputs(w, p);
                EXPECT_TRUE(fallen != high || risen != fallen) << "the page acts on its clock";
                return fallen != high ? Clocking::FallingEdge : Clocking::RisingEdge;
            }
            default: {
                // The divide-by-four shows no clock level: its second stage
                // is clocked by NOT Q1, and takes NOT Q1's rise (Q1's fall).
                QString before = outputs(w, p);
                for (int n = 0; n < 4; ++n) {
                    w.Trigger(0).click();
                    const QString now = outputs(w, p);
                    if (now[1] != before[1]) return before[0] == QLatin1Char('1') ? Clocking::RisingEdge : Clocking::FallingEdge;
                    before = now;
                }
                return Clocking::Level;
            }
            }
        case Window::Counters:
        case Window::Shift: {
            const QString before = outputs(w, p);
            w.Trigger(0).click();
            tick(w.Timer1);  // the rising edge
            const QString risen = outputs(w, p);
            tick(w.Timer2);  // the falling edge
            const QString fallen = outputs(w, p);
            EXPECT_TRUE(risen != before || fallen != risen) << "the page acts on its clock";
            return risen != before ? Clocking::RisingEdge : Clocking::FallingEdge;
        }
        }
        return Clocking::Level;
    }

    // An edge triangle at the clock input meeting its block at picture point
    // e: two strokes from a point a few units inside the block at e's height
    // back to the block's side, one above e and one below.
    static bool triangleAt(const platform::PictureBox& box, QPointF e) {
        bool above = false, below = false;
        for (const platform::DrawItem* l : testing_support::itemsOf(box, platform::DrawItem::Kind::Line)) {
            for (const auto& [tip, end] : {std::pair{l->p1, l->p2}, std::pair{l->p2, l->p1}}) {
                const bool tipInside = std::abs(tip.y() - e.y()) < 1 && tip.x() > e.x() + 3 && tip.x() < e.x() + 12;
                const bool endOnSide = std::abs(end.x() - e.x()) < 1.5 && std::abs(end.y() - e.y()) > 3 &&
                                       std::abs(end.y() - e.y()) < 9;
                if (tipInside && endOnSide) (end.y() < e.y() ? above : below) = true;
            }
        }
        return above && below;
    }
    // The small circle of a falling-edge input, just outside the block.
    static bool bubbleAt(const platform::PictureBox& box, QPointF e) {
        for (const platform::DrawItem* c : testing_support::itemsOf(box, platform::DrawItem::Kind::Circle))
            if (c->radius > 2.5 && c->radius < 5.5 && std::abs(c->p1.y() - e.y()) < 2 && c->p1.x() < e.x() &&
                c->p1.x() > e.x() - 9)
                return true;
        return false;
    }

    static QString notes() {
        return QStringList{TheoryText1, TheoryText2, TheoryText3, TheoryText4}.join(u' ');
    }
};

TEST_P(ClockingTest, EveryClockInputIsDrawnAsThePageIsClocked) {
    const Page& p = GetParam();
    TopicWindow& w = openPage(p);
    // The symbols as the page opens, before the clock is worked.
    const platform::PictureBox& box = *w.Picture1;
    struct Drawn {
        bool triangle, bubble;
    };
    std::vector<Drawn> drawn;
    for (const QPoint& i : p.inputs) {
        const QPointF e(i.x() + xOffset(p), platform::CInt(static_cast<float>(i.y() * yScale(p))));
        drawn.push_back({triangleAt(box, e), bubbleAt(box, e)});
    }
    const Clocking clocking = clockingOf(w, p);
    SCOPED_TRACE(std::string("the page acts on its clock's ") + nameOf(clocking));
    for (size_t k = 0; k < drawn.size(); ++k) {
        SCOPED_TRACE("clock input " + std::to_string(k));
        EXPECT_EQ(drawn[k].triangle, clocking != Clocking::Level) << "an edge triangle only on an edge-clocked input";
        EXPECT_EQ(drawn[k].bubble, clocking == Clocking::FallingEdge) << "the small circle on a falling-edge input";
    }
}

// The sentences of the notes that name an edge name the one the page acts
// on; a level-clocked page's notes name no edge and say it follows its
// input while the clock is high; the stages that act on an edge are never
// called latches.
TEST_P(ClockingTest, TheNotesNameTheClockingThePageHas) {
    const Page& p = GetParam();
    TopicWindow& w = openPage(p);
    w.TheoryButton();
    const QString text = notes();
    const Clocking clocking = clockingOf(w, p);
    SCOPED_TRACE(std::string("the page acts on its clock's ") + nameOf(clocking) + ": " + text.toStdString());
    static const QRegularExpression edge(QStringLiteral(R"(\b(rising|falling)( clock)? edge\b|\bthe (rising|falling) one\b)"));
    int named = 0;
    for (auto it = edge.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString kind = m.captured(1).isEmpty() ? m.captured(3) : m.captured(1);
        EXPECT_EQ(kind == QLatin1String("rising") ? Clocking::RisingEdge : Clocking::FallingEdge, clocking)
            << m.captured(0).toStdString();
        ++named;
    }
    const QStringList sentences = text.split(QRegularExpression(QStringLiteral(R"((?<=\.)\s+)")), Qt::SkipEmptyParts);
    if (clocking == Clocking::Level) {
        EXPECT_EQ(named, 0);
        EXPECT_TRUE(text.contains(QLatin1String("as long as the clock is held high")));
    } else {
        EXPECT_GT(named, 0) << "the notes say which edge";
        for (const QString& s : sentences)
            if (s.contains(QLatin1String("latch"), Qt::CaseInsensitive)) {
                EXPECT_TRUE(s.contains(QLatin1String("would"))) << "only as what would go wrong: " << s.toStdString();
            }
    }
}

// The divide-by-seven's count-out stage: the count-out wire meets the D
// type at its preset, a level input that acts at once (neither the edge
// triangle nor the small circle on it), its D input is held at 0, and the
// notes say so without naming an edge for the preset.
class CountOutStage : public ClockingTest {};

TEST_F(CountOutStage, TheCountOutPresetsTheDTypeThroughALevelInputAndItsDInputIsHeldAtZero) {
    const Page& p = Pages[6];
    ASSERT_EQ(p.sub, Counters::DivideBySeven);
    TopicWindow& w = openPage(p);
    const platform::PictureBox& box = *w.Picture1;
    auto point = [&](int x, int y) { return QPointF(x + xOffset(p), platform::CInt(static_cast<float>(y * yScale(p)))); };
    auto leadEndsAt = [&](QPointF e, int colour) {
        for (const platform::DrawItem* l : testing_support::itemsOf(box, platform::DrawItem::Kind::Line))
            if (l->colour == platform::qbColor(colour))
                for (QPointF end : {l->p1, l->p2})
                    if (std::abs(end.x() - e.x()) < 1 && std::abs(end.y() - e.y()) < 1) return true;
        return false;
    };
    const QPointF preset = point(475, 153), data = point(475, 193);
    EXPECT_EQ(shownAt(box, 481, 150, xOffset(p)), QStringLiteral("Pr"));
    EXPECT_TRUE(leadEndsAt(preset, 5)) << "the count-out wire ends at the preset";
    EXPECT_FALSE(triangleAt(box, preset)) << "the preset is a level input";
    EXPECT_FALSE(bubbleAt(box, preset));
    EXPECT_EQ(shownAt(box, 481, 190, xOffset(p)), QStringLiteral("D"));
    EXPECT_TRUE(leadEndsAt(data, 4)) << "a lead meets the D input";
    EXPECT_EQ(shownAt(box, 459, 197, xOffset(p)), QStringLiteral("0")) << "the D input is held at 0";

    w.TheoryButton();
    const QString text = notes();
    const QStringList sentences = text.split(QRegularExpression(QStringLiteral(R"((?<=[.:])\s+)")), Qt::SkipEmptyParts);
    int presets = 0, heldAtZero = 0;
    for (const QString& s : sentences) {
        if (s.contains(QLatin1String("presets the D type"))) {
            ++presets;
            EXPECT_TRUE(s.contains(QLatin1String("at once"))) << s.toStdString();
            EXPECT_FALSE(s.contains(QLatin1String("edge"))) << "the preset acts on a level: " << s.toStdString();
        }
        if (s.contains(QLatin1String("D input is held at 0"))) {
            ++heldAtZero;
            EXPECT_TRUE(s.contains(QLatin1String("falling clock edge"))) << s.toStdString();
        }
    }
    EXPECT_EQ(presets, 1) << text.toStdString();
    EXPECT_EQ(heldAtZero, 1) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, ClockingTest, ::testing::ValuesIn(Pages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace clocking_test
