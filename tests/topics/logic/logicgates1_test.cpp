// The logic gates 1 window: switches, lamps, gate functions and gate networks,
// driven with the two action buttons and checked against Boolean logic.
#include "logicfixture.h"

#include "shell/frameservices.h"
#include "shell/theory.h"
#include "shell/toolbarcommand.h"
#include "topics/logic/logicgates1.h"

#include <functional>
#include <sstream>

using namespace tavimo;
using platform::DrawItem;

namespace logicgates1_test {

// Opens the window at a chosen sub-topic, presses its buttons, and compares the recorded drawing
// items, button texts and levels with expected values. Opening a sub-topic puts the inputs back to
// A on and B off, so tests begin with openSub and press only what differs from that state. The
// page table supplies circuits and expected functions to one parameterized test, while the other
// tests cover captions, notes, redraws and layout. Drawing offset and scale, toolbar masks and
// theory texts are shared outside the window, so a page that leaves them changed can affect later
// drawing.
class LogicGates1Test : public logictest::LogicTest {
protected:
    // Contents position of sub-topic 0; sub-topics 0 to 11 follow in order, so the last page opens
    // at 125.
    static constexpr int FirstPosition = 114;

    LogicGates1& openSub(int subTopic) {
        TopicWindow* w = open(FirstPosition + subTopic);
        EXPECT_NE(w, nullptr);
        return *qobject_cast<LogicGates1*>(w);
    }

    // Presses the action buttons as a student does until the inputs are (a, b).
    static void setInputs(LogicGates1& w, bool a, bool b) {
        // A level is held as 0 or -1, so it is reduced to a bool first. Comparing -1 directly with
        // true would find them unequal and press a button that is already right.
        if ((w.LevelA != 0) != a) w.Trigger(0).click();
        if ((w.LevelB != 0) != b) {
            // The NOT page hides Trigger(1); its page never reads input B.
            if (w.Trigger(1).isHidden()) return;
            w.Trigger(1).click();
        }
    }

    // The colour of the lamp's disc (centre at drawing point x, y).
    static platform::OleColor lampColour(const platform::PictureBox& box, int x, int y) {
        // The 50 is the x offset of the two lamp pages, so a lamp at drawing x 145 is looked for
        // at picture x 195. A page with another offset would not be matched.
        for (const DrawItem& item : box.drawn()) {
            if (item.kind == DrawItem::Kind::Circle && item.filled && std::abs(item.p1.x() - (x + 50)) < 0.5 &&
                std::abs(item.p1.y() - platform::CInt(static_cast<float>(y) * 1.28f)) < 0.5)
                return item.fillColour;
        }
        // No filled disc was found there; -1 equals neither lamp colour, so the caller's
        // comparison fails.
        return -1;
    }

    // Everything drawn, one line an item, to compare two drawings exactly.
    static std::string record(const platform::PictureBox& box) {
        // Items are written in drawing order, so two records match only if the same kinds, points,
        // colours and texts come in the same sequence.
        std::ostringstream out;
        for (const DrawItem& i : box.drawn())
            out << int(i.kind) << ' ' << i.p1.x() << ',' << i.p1.y() << ' ' << i.p2.x() << ',' << i.p2.y() << ' '
                << i.colour << ' ' << i.fillColour << ' ' << i.text.toStdString() << '\n';
        return out.str();
    }
};

// ---- Every page's levels against the Boolean function of its circuit ----------------

struct Cell {
    // Drawing coordinates, before the page's x offset and the y scale are applied.
    int x, y;
    std::function<bool(bool, bool)> level;
};

// One page with its expected digits. A page without a lamp leaves lampLit empty, which makes the
// test skip the lamp check and ignore lampX and lampY.
struct PageCase {
    int sub;
    // Becomes the test's name suffix, so it has to be unique and made of characters GoogleTest
    // accepts in a name.
    const char* name;
    int xOffset;
    std::vector<Cell> cells;
    std::function<bool(bool, bool)> lampLit;  // the lamp pages
    int lampX = 0, lampY = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PageCase; failures then show the page name instead of raw bytes.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

bool inA(bool a, bool) { return a; }
bool inB(bool, bool b) { return b; }

std::vector<PageCase> pageCases() {
    // The single-gate pages share their input rows at y 132 and 175 and their output column at x
    // 390; only the input column, output row and function vary. The final empty braces mean no
    // lamp.
    auto gatePage = [](int sub, const char* name, int cellX, int qY, std::function<bool(bool, bool)> q) {
        return PageCase{sub, name, 50, {{cellX, 132, inA}, {cellX, 175, inB}, {390, qY, q}}, {}};
    };
    // Intermediate nodes are listed as well as outputs, so a failure points to the gate that is
    // wrong. On SixNand with A 1 and B 0, the inverted inputs are 0 and 1, the next two levels are
    // both 1, their NAND is 0, and the last inversion gives 1, the exclusive OR.
    return {
        PageCase{0, "SimpleOr", 50, {}, [](bool a, bool b) { return a || b; }, 145, 160},
        PageCase{1, "SimpleAnd", 50, {}, [](bool a, bool b) { return a && b; }, 180, 200},
        gatePage(2, "And", 240, 150, [](bool a, bool b) { return a && b; }),
        gatePage(3, "Or", 230, 150, [](bool a, bool b) { return a || b; }),
        gatePage(4, "Nand", 240, 150, [](bool a, bool b) { return !(a && b); }),
        gatePage(5, "Nor", 230, 150, [](bool a, bool b) { return !(a || b); }),
        PageCase{6,
                 "Not",
                 50,
                 {{200, 142, inA},
                  {390, 150, [](bool a, bool) { return !a; }},
                  {458, 65, inA},
                  {525, 65, [](bool a, bool) { return !a; }},
                  {360, 230, inA},
                  {445, 230, [](bool a, bool) { return !a; }},
                  {525, 230, inA}},
                 {}},
        gatePage(7, "ExclusiveOr", 230, 140, [](bool a, bool b) { return a != b; }),
        PageCase{8,
                 "EquivalentExclusiveOr",
                 50,
                 {{60, 85, inA},
                  {60, 115, inB},
                  {333, 90, [](bool a, bool b) { return a || b; }},
                  {331, 123, [](bool a, bool b) { return !(a && b); }},
                  {505, 95, [](bool a, bool b) { return a != b; }}},
                 {}},
        PageCase{9,
                 "OrFromNand",
                 50,
                 {{60, 85, inA},
                  {60, 195, inB},
                  {351, 85, [](bool a, bool) { return !a; }},
                  {351, 135, [](bool, bool b) { return !b; }},
                  {515, 100, [](bool a, bool b) { return a || b; }}},
                 {}},
        PageCase{10,
                 "MixedLogic",
                 50,
                 {{60, 85, inA},
                  {60, 185, inB},
                  {358, 88, [](bool a, bool b) { return a && b; }},
                  {358, 133, [](bool, bool b) { return !b; }},
                  // (A . B) exclusive-OR (not B): 0 only for A 0, B 1.
                  {510, 93, [](bool a, bool b) { return a || !b; }}},
                 {}},
        PageCase{11,
                 "SixNand",
                 0,
                 {{40, 75, inA},
                  {40, 125, inB},
                  {200, 78, [](bool a, bool) { return !a; }},
                  {200, 147, [](bool, bool b) { return !b; }},
                  {380, 100, [](bool a, bool b) { return a || b; }},
                  {380, 145, [](bool a, bool b) { return !(a && b); }},
                  {510, 110, [](bool a, bool b) { return a == b; }},
                  {670, 110, [](bool a, bool b) { return a != b; }}},
                 {}},
    };
}

class LogicGates1Page : public LogicGates1Test, public ::testing::WithParamInterface<PageCase> {};

TEST_P(LogicGates1Page, EveryLevelFollowsTheBooleanFunction) {
    const PageCase& c = GetParam();
    // Bit 0 of the counter is A and bit 1 is B, so pair 2 means A 0, B 1.
    for (int pair = 0; pair < 4; ++pair) {
        const bool a = pair & 1, b = pair & 2;
        // Reopening on each pass restores the default levels, so no pair depends on the presses
        // made for the one before.
        LogicGates1& w = openSub(c.sub);
        setInputs(w, a, b);
        SCOPED_TRACE(::testing::Message() << "A " << a << " B " << b);
        for (const Cell& cell : c.cells) {
            // Input B cannot be pressed on the NOT page and stays 0 there, so the expected level
            // is worked out with B false.
            const bool level = cell.level(a, c.sub == 6 ? false : b);
            // A digit that was not drawn reads as an empty string, which fails for either level.
            EXPECT_EQ(shownAt(*w.Picture1, cell.x, cell.y, c.xOffset), level ? QStringLiteral("1") : QStringLiteral("0"))
                << "cell at " << cell.x << ',' << cell.y;
        }
        if (c.lampLit) {
            // Code 14 is the yellow of a lit lamp and 15 the white of an unlit one.
            EXPECT_EQ(lampColour(*w.Picture1, c.lampX, c.lampY), platform::qbColor(c.lampLit(a, b) ? 14 : 15));
        }
        // The page's own shift must be gone once drawing ends, or it would carry over to whatever
        // next draws with these shared values.
        EXPECT_EQ(DrawXOffset, 0);
        EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    }
}

INSTANTIATE_TEST_SUITE_P(All, LogicGates1Page, ::testing::ValuesIn(pageCases()),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// ---- The window ---------------------------------------------------------------------------

TEST_F(LogicGates1Test, EachSubTopicOpensWithItsCaptionButtonsAndMask) {
    // Indexed by sub-topic number, so the order must match the contents positions.
    const char* titles[] = {"Simple OR Logic Function.",      "Simple AND Logic Function.",
                            "AND Gate Function.",             "OR Gate Function.",
                            "NAND Gate Function.",            "NOR Gate Function.",
                            "NOT Gate Function.",             "Exclusive OR Gate Function.",
                            "Equivalent Exclusive OR Circuit.", "OR Function from NAND Gates.",
                            "Mixed Logic Analysis 1.",        "Logic Analysis 2."};
    for (int sub = 0; sub < 12; ++sub) {
        LogicGates1& w = openSub(sub);
        SCOPED_TRACE(sub);
        EXPECT_EQ(w.Caption(), QStringLiteral("LOGIC GATES 1:   ") + QString::fromLatin1(titles[sub]));
        EXPECT_EQ(w.SSPanel1->Caption(), w.Caption());
        EXPECT_EQ(ToolbarMask[79], 7);
        EXPECT_EQ(w.SelectButtonCount(), 0);
        EXPECT_FALSE(w.Trigger(0).isHidden());
        EXPECT_EQ(w.Trigger(1).isHidden(), sub == 6);
        EXPECT_TRUE(w.Trigger(2).isHidden());
        // Labels name the coming action, not the present state: S1 starts closed and so offers
        // "Open S1", while S2 starts open and offers "Close S2". Pages 8 to 11 use fixed names
        // instead.
        const QString first = sub == 6 ? QStringLiteral("S1 = Low") : sub >= 8 ? QStringLiteral("Logic A") : QStringLiteral("Open S1");
        EXPECT_EQ(w.Trigger(0).text(), first);
        if (sub != 6) { EXPECT_EQ(w.Trigger(1).text(), sub >= 8 ? QStringLiteral("Logic B") : QStringLiteral("Close S2")); }
        w.TheoryButton();
        EXPECT_FALSE(TheoryText1.isEmpty());
    }
}

TEST_F(LogicGates1Test, ButtonsNameWhatTheNextPressDoes) {
    LogicGates1& w = openSub(2);
    w.Trigger(0).click();
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Close S1"));
    w.Trigger(1).click();
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Open S2"));
    LogicGates1& n = openSub(6);
    n.Trigger(0).click();
    EXPECT_EQ(n.Trigger(0).text(), QStringLiteral("S1 = High"));
    n.Trigger(0).click();
    EXPECT_EQ(n.Trigger(0).text(), QStringLiteral("S1 = Low"));
}

TEST_F(LogicGates1Test, TheTipIsWordForWord) {
    const QString tip = QStringLiteral("Tip. AND to OR or reverse. Change the gate type and invert the inputs and outputs.");
    openSub(5).TheoryButton();
    EXPECT_EQ(TheoryText3, tip);
    EXPECT_EQ(TheoryText4.isEmpty(), false);
    openSub(11).TheoryButton();
    EXPECT_EQ(TheoryText3, tip);
}

TEST_F(LogicGates1Test, TruthTablesNeverChangeWithTheInputs) {
    LogicGates1& w = openSub(4);
    const QString rows = rowOf(*w.Picture1, 98, 8) + rowOf(*w.Picture1, 112, 8) + rowOf(*w.Picture1, 126, 8) +
                         rowOf(*w.Picture1, 140, 8);
    // Four rows of three digits, two inputs and then the output: 001, 101, 011, 110. Only both
    // inputs at 1 give 0, as NAND requires.
    EXPECT_EQ(rows, QStringLiteral("001101011110"));
    for (int pair = 0; pair < 4; ++pair) {
        setInputs(w, pair & 1, pair & 2);
        EXPECT_EQ(rowOf(*w.Picture1, 98, 8) + rowOf(*w.Picture1, 112, 8) + rowOf(*w.Picture1, 126, 8) +
                      rowOf(*w.Picture1, 140, 8),
                  rows);
    }
}

TEST_F(LogicGates1Test, TwoPressesRestoreTheDrawingAndRedrawsKeepTheLevels) {
    for (int sub : {0, 4, 6, 8, 11}) {
        LogicGates1& w = openSub(sub);
        const std::string first = record(*w.Picture1);
        w.Trigger(0).click();
        // The drawing must differ after one press; otherwise the equality after the second would
        // also hold for a button that does nothing.
        EXPECT_NE(record(*w.Picture1), first) << sub;
        w.Trigger(0).click();
        EXPECT_EQ(record(*w.Picture1), first) << sub;
    }
    LogicGates1& w = openSub(10);
    // A is already on by default, so this one press puts both levels at -1, a state that a reset
    // to the defaults would visibly undo.
    w.Trigger(1).click();
    const std::string set = record(*w.Picture1);
    RunToolbarCommand(7);  // scale up redraws
    // Scales back down, so the final record can be compared with the one taken before scaling.
    RunToolbarCommand(6);
    RunToolbarCommand(1);  // print redraws at the standard size
    w.results();
    EXPECT_EQ(w.LevelA, -1);
    EXPECT_EQ(w.LevelB, -1);
    EXPECT_EQ(record(*w.Picture1), set);
    // Choosing the sub-topic again restores S1 closed and S2 open.
    LogicGates1& again = openSub(2);
    EXPECT_EQ(again.LevelA, -1);
    EXPECT_EQ(again.LevelB, 0);
    EXPECT_EQ(again.Trigger(0).text(), QStringLiteral("Open S1"));
    EXPECT_EQ(again.Trigger(1).text(), QStringLiteral("Close S2"));
}

TEST_F(LogicGates1Test, PanelBarsStartWhereTheirTextEnds) {
    struct Bar {
        int sub, y;
        const char* head;
        const char* barred;
        // Extra space, in picture units, between the end of the head text and the start of the
        // barred text.
        int gap;
    };
    for (const Bar& bar : {Bar{8, 200, "D =", "A . B", 5}, Bar{9, 220, "Q =", "C . D", 0}, Bar{10, 200, "D =", "B", 0}}) {
        // Each panel is checked at normal size and scaled up, because the barred text must follow
        // the measured width of its head, not a fixed x.
        for (int zoom : {0, 1}) {
            LogicGates1& w = openSub(bar.sub);
            if (zoom) RunToolbarCommand(7);
            const DrawItem* head = nullptr;
            const DrawItem* barred = nullptr;
            for (const DrawItem* t : w.Picture1->drawnTexts()) {
                if (t->text == QString::fromLatin1(bar.head)) head = t;
                // The row is compared too, since a short text such as "B" can also be drawn
                // elsewhere on the page.
                if (t->text == QString::fromLatin1(bar.barred) && std::abs(t->p1.y() - platform::CInt(static_cast<float>(bar.y) * 1.28f)) < 0.5) barred = t;
            }
            ASSERT_NE(head, nullptr) << bar.sub;
            ASSERT_NE(barred, nullptr) << bar.sub;
            // With a head at x 100 that is 30 wide and a gap of 5, the barred text must start
            // within 1 of x 135.
            EXPECT_NEAR(barred->p1.x(), head->p1.x() + head->textWidth + bar.gap, 1.0) << bar.sub << " zoom " << zoom;
            // Undoes the scale-up before the next panel is opened; it runs after the unscaled pass
            // as well.
            RunToolbarCommand(6);
        }
    }
}

TEST_F(LogicGates1Test, OnlyTheLastPageDrawsWithoutTheShift) {
    LogicGates1& w = openSub(11);
    // The output terminal at x 680 of the 701-unit picture.
    bool terminal = false;
    // With the 50 shift of the other pages this circle would be centred at 730, outside the
    // picture.
    for (const DrawItem& item : w.Picture1->drawn())
        if (item.kind == DrawItem::Kind::Circle && std::abs(item.p1.x() - 680) < 0.5) terminal = true;
    EXPECT_TRUE(terminal);
    EXPECT_LE(680 + 5, w.Picture1->ScaleWidth());
    EXPECT_EQ(shownAt(*w.Picture1, 20, 85, 0), QStringLiteral("A"));
    LogicGates1& other = openSub(10);
    // Opening page 10 after page 11 shows the shift in use again: drawing x 80 lands at picture x
    // 130.
    EXPECT_EQ(shownAt(*other.Picture1, 80, 73, 50), QStringLiteral("A"));
}

}  // namespace
