// The logic families window: seven gate circuits built from components,
// driven with "Input A" and "Input B" and checked against the Boolean
// function of each gate.
#include "logicfixture.h"

#include "library/shared.h"
#include "platform/classic.h"
#include "shell/shellstate.h"
#include "shell/toolbarcommand.h"
#include "topics/logic/logicfamilies.h"

#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

using namespace tavimo;
using platform::DrawItem;
using platform::OleColor;

namespace logicfamilies_test {

using Levels = std::function<bool(bool, bool)>;
using Text = std::function<QString(bool, bool)>;

// Shared fixture for the tests below: openSub brings up a page, setInputs drives it by button
// presses, and the static helpers read back what was drawn on Picture1. The helpers look at the
// recorded DrawItems rather than at pixels, so a check names a text, line or arrowhead by its
// drawing point and colour code.
class LogicFamiliesTest : public logictest::LogicTest {
protected:
    // Position of sub-topic 0 in the contents tree. The others follow in order, so sub-topic 3
    // (ECL) is opened with position 139.
    static constexpr int FirstPosition = 136;

    // Adds the sub-topic number to FirstPosition and hands that to the fixture's open. The
    // reference belongs to a window the shell may replace, so take a new one from here after
    // switching page or closing.
    LogicFamilies& openSub(int subTopic) {
        TopicWindow* w = open(FirstPosition + subTopic);
        EXPECT_NE(w, nullptr);
        return *qobject_cast<LogicFamilies*>(w);
    }

    // Presses the input buttons as a student does until the inputs are (a, b).
    static void setInputs(LogicFamilies& w, bool a, bool b) {
        // A level is held as 0 or -1, not 0 or 1, so it is tested against 0 before being compared
        // with the bool; comparing -1 with true directly would look unequal and press a button
        // already in the right state. One press is enough, since a press flips the level.
        if ((w.LevelA != 0) != a) w.Trigger(0).click();
        if ((w.LevelB != 0) != b) w.Trigger(1).click();
    }

    // Takes the point unscaled, in the same drawing units as the tables. The line and arrow
    // helpers below have to apply the y scale themselves.
    static QString at(const LogicFamilies& w, int x, int y) { return shownAt(*w.Picture1, x, y, 0); }

    // A line of that colour code between the two drawing points (either way round).
    static bool lineBetween(const platform::PictureBox& box, OleColor code, int x1, int y1, int x2, int y2) {
        // Recorded y values are already multiplied by the page's 1.28 scale while the caller's are
        // not: a drawing y of 130 is looked for at 166.4. x is compared as it stands, which holds
        // only while DrawXOffset is 0. The margin of 1.01 on both axes lets an end point be off by
        // a rounded unit.
        const auto near = [](QPointF p, int x, int y) {
            return std::abs(p.x() - x) < 1.01 && std::abs(p.y() - y * 1.28) < 1.01;
        };
        for (const DrawItem& d : box.drawn()) {
            if (d.kind != DrawItem::Kind::Line || d.colour != platform::qbColor(code)) continue;
            if ((near(d.p1, x1, y1) && near(d.p2, x2, y2)) || (near(d.p1, x2, y2) && near(d.p2, x1, y1))) return true;
        }
        return false;
    }
    // An arrowhead (a filled pie) of that colour code with its tip at the drawing point.
    static bool arrowAt(const platform::PictureBox& box, OleColor code, int x, int y) {
        // Compares the pie's first point with the tip, using the same 1.28 scaling in y as
        // lineBetween but a tighter margin of 0.5 in x.
        for (const DrawItem& d : box.drawn())
            if (d.kind == DrawItem::Kind::Pie && d.colour == platform::qbColor(code) && std::abs(d.p1.x() - x) < 0.5 &&
                std::abs(d.p1.y() - y * 1.28) < 1.01)
                return true;
        return false;
    }

    // The logic level a drawn output text stands for: a "'1'"/"'0'" level, a
    // pulled HIGH/LOW, or a voltage read against the 5V supply.
    static int levelOf(const QString& text) {
        // The quoted level and the HIGH/LOW words must be tried before the voltage. "-0.6V '1'" is
        // a logic 1 on the ECL page, yet it does not end in V and its voltage is far below 2.5.
        if (text.contains(QStringLiteral("'1'")) || text.contains(QStringLiteral("HIGH"))) return 1;
        if (text.contains(QStringLiteral("'0'")) || text.contains(QStringLiteral("LOW"))) return 0;
        // Text that is neither a level nor a voltage, including empty text, gives -1. That equals
        // neither expected level, so an output missing from the page fails the comparison instead
        // of passing as a 0.
        if (!text.endsWith(QLatin1Char('V'))) return -1;
        // The number is read without its unit, so millivolts are divided by 1000 first: "600mV"
        // becomes 0.6 and reads as 0, while "3.33V" is above 2.5 and reads as 1. Without the
        // division 600 would count as a 1.
        double volts = platform::Val(text);
        if (text.endsWith(QStringLiteral("mV"))) volts /= 1000;
        return volts > 2.5 ? 1 : 0;
    }

    // Everything drawn, one line an item, to compare two drawings exactly.
    static std::string record(const platform::PictureBox& box) {
        // Kind, both points, colour and text are written in drawing order, so the same items drawn
        // in another order compare as different. Coordinates go through the stream's default six
        // significant digits.
        std::ostringstream out;
        for (const DrawItem& i : box.drawn())
            out << int(i.kind) << ' ' << i.p1.x() << ',' << i.p1.y() << ' ' << i.p2.x() << ',' << i.p2.y() << ' '
                << i.colour << ' ' << i.text.toStdString() << '\n';
        return out.str();
    }
};

// ---- One table a page over the four input pairs -----------------------------------------

struct Shown {
    // A text expected at a drawing point, worked out afresh for each input pair. An empty expected
    // text means nothing may be shown there.
    int x, y;
    Text text;
};
// The point where a gate's output is written, with the Boolean function it must follow. It is
// checked through levelOf, so it tests the logic separately from the exact wording in Shown.
struct Output {
    int x, y;
    Levels gate;
};
// A line or arrowhead whose presence depends on the inputs. For an Arrow, x1 and y1 are the tip
// and the second point is ignored, so the table gives it as 0, 0.
struct Mark {
    enum Kind { Line, Arrow } kind;
    OleColor colour;
    int x1, y1, x2, y2;
    Levels drawn;
};
// What one page must show for all four input pairs. The name becomes part of the test's name, so
// it must be unique in the table and hold only characters googletest accepts there.
struct PageCase {
    int sub;
    const char* name;
    std::vector<Shown> texts;
    std::vector<Output> outputs;
    std::vector<Mark> marks;
};
// Googletest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// PageCase. It makes a failure print the page's name rather than the bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// The gates' functions, written out as the truth they must show.
bool And(bool a, bool b) { return a && b; }
bool Or(bool a, bool b) { return a || b; }
bool Nand(bool a, bool b) { return !(a && b); }
bool Nor(bool a, bool b) { return !(a || b); }
// These four ignore one argument so that a text or path that follows a single input can still be
// given as a Levels function.
bool inA(bool a, bool) { return a; }
bool inB(bool, bool b) { return b; }
bool notA(bool a, bool) { return !a; }
bool notB(bool, bool b) { return !b; }

// The lambda keeps the pointer, not a copy of the characters, so the argument must outlive the
// table. String literals do.
Text fixed(const char* t) { return [t](bool, bool) { return QString::fromUtf8(t); }; }
// Chooses between two texts by a gate function. As in fixed, the pointers are kept as they are;
// decoding from UTF-8 is needed for the multiplication sign.
Text when(Levels test, const char* yes, const char* no) {
    return [test, yes, no](bool a, bool b) { return QString::fromUtf8(test(a, b) ? yes : no); };
}
// fiveVolt(Nand) gives "0V '0'" with both inputs high and "5V '1'" for the other three pairs.
Text fiveVolt(Levels level) { return when(level, "5V '1'", "0V '0'"); }
Text ecl(Levels level) { return when(level, "-0.6V '1'", "-1.6V '0'"); }

// The expected values are written out by hand, not taken from the page code, so they are an
// independent check. On the diode page with both inputs high, the AND output is 5V × 10k / (5k +
// 10k) = 3.33V and the OR output is 5V - 0.6V = 4.40V; levelOf reads both as 1. A change to a
// page's layout or component values must be carried over here.
std::vector<PageCase> pageCases() {
    return {
        {0,
         "DiodeLogic",
         {{25, 155, fiveVolt(inA)},
          {25, 215, fiveVolt(inB)},
          {375, 55, fiveVolt(inA)},
          {375, 115, fiveVolt(inB)},
          {240, 155, when(And, "3.33V", "600mV")},
          {30, 285, when(And, "Vout = 5V \u00D7", "Vout = 600mV")},
          {360, 155, when(Or, "Vout = 5V - 0.6V = 4.4V", "Vout = 0V")},
          {590, 155, when(Or, "4.40V", "0V '0'")}},
         {{240, 155, And}, {590, 155, Or}},
         {}},
        {1,
         "DiodeTransistorLogic",
         {{25, 155, fiveVolt(inA)},
          {25, 215, fiveVolt(inB)},
          {135, 118, when(And, "1.8V", "0.6V")},
          {370, 145, when(And, "0.6V", "0V")},
          {485, 118, when(And, "0V '0'", "5V '1'")},
          {200, 185, when(And, "Forward Biased", "Reverse Biased")}},
         {{485, 118, Nand}},
         {}},
        {2,
         "TransistorTransistorLogic",
         {{15, 155, fiveVolt(inA)},
          {15, 234, fiveVolt(inB)},
          {213, 120, when(And, "1.8V", "0.6V")},
          {248, 167, when(And, "1.2V", "0V")},
          {327, 87, when(And, "1V", "5V")},
          {326, 208, when(And, "0.6V", "0V")},
          {450, 185, when(And, "0V '0'", "5V '1'")}},
         {{450, 185, Nand}},
         {}},
        {3,
         "EmitterCoupledLogic",
         {{13, 142, ecl(inA)},
          {130, 145, ecl(inB)},
          {247, 138, fixed("Vref = -1V")},
          {515, 124, when(Or, "-1.6V '0'", "-0.6V '1'")},
          {415, 95, when(Or, "-1V", "0V")},
          {350, 195, when(Or, "T3 biased OFF", "")},
          {350, 215, when(Or, "", "T3 biased ON")},
          {60, 300, when(Or, "VR2 = 0.003 \u00D7 1300 = 3.90V", "VR2 = 0.0026 \u00D7 1300 = 3.38V")},
          {245, 213, when(Or, "3mA", "2.60mA")},
          {260, 185, when(Or, "-1.10V", "-1.62V")}},
         {{515, 124, Nor}},
         {{Mark::Line, 1, 235, 130, 110, 130, inA},     // through T1
          {Mark::Line, 1, 235, 164, 235, 239, inB},     // through T2
          {Mark::Line, 1, 355, 209, 235, 209, Nor}}},  // through T3
        {4,
         "IntegratedInjectionLogic",
         {{115, 230, when(inA, "LOW", "HIGH")},
          {45, 170, when(inB, "LOW", "HIGH")},
          {460, 100, when(And, "pulled HIGH by external R", "pulled LOW by T3 OR T4")}},
         // A closed switch is a LOW input: the output is the NOR of the inverted inputs.
         {{460, 100, [](bool a, bool b) { return Nor(!a, !b); }}},
         {{Mark::Line, 1, 165, 115, 165, 275, inA},
          {Mark::Line, 3, 165, 115, 165, 250, notA},
          {Mark::Line, 1, 265, 190, 90, 190, inB},
          {Mark::Line, 3, 265, 190, 285, 190, notB},
          {Mark::Arrow, 1, 165, 280, 0, 0, inA},
          {Mark::Arrow, 3, 205, 280, 0, 0, notA},
          {Mark::Arrow, 1, 90, 280, 0, 0, inB},
          {Mark::Arrow, 3, 305, 280, 0, 0, notB}}},
        {5,
         "MOSLogic",
         {{90, 160, fiveVolt(inA)},
          {90, 240, fiveVolt(inB)},
          {345, 180, fiveVolt(inA)},
          {498, 180, fiveVolt(inB)},
          {302, 110, fiveVolt(Nand)},
          {632, 110, fiveVolt(Nor)}},
         {{302, 110, Nand}, {632, 110, Nor}},
         {}},
        {6,
         "CMOSLogic",
         {{90, 160, fiveVolt(inA)}, {90, 240, fiveVolt(inB)}, {520, 100, fiveVolt(Nand)}, {640, 130, fiveVolt(And)}},
         {{520, 100, Nand}, {640, 130, And}},
         {}},
    };
}

// The base fixture is an ordinary test class, so the parameter support is mixed in here. Tests
// that need no table keep using LogicFamiliesTest directly.
class LogicFamiliesPage : public LogicFamiliesTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(LogicFamiliesPage, EveryTextPathAndOutputFollowsTheInputs) {
    const PageCase& c = GetParam();
    LogicFamilies& w = openSub(c.sub);
    // Bit 0 of the counter is A and bit 1 is B, giving (0,0), (1,0), (0,1), (1,1). The window
    // stays open throughout, so from the second pair on the page is checked after a redraw; going
    // from pair 1 to pair 2 presses both buttons.
    for (int pair = 0; pair < 4; ++pair) {
        const bool a = pair & 1, b = pair & 2;
        setInputs(w, a, b);
        SCOPED_TRACE(::testing::Message() << "A " << a << " B " << b);
        for (const Shown& s : c.texts) EXPECT_EQ(at(w, s.x, s.y), s.text(a, b)) << "text at " << s.x << ',' << s.y;
        for (const Output& o : c.outputs)
            EXPECT_EQ(levelOf(at(w, o.x, o.y)), o.gate(a, b) ? 1 : 0) << "output at " << o.x << ',' << o.y;
        // A mark is compared with its function both ways: it must be there when the function is
        // true and absent when it is false. A path left over from the previous input pair
        // therefore fails too.
        for (const Mark& m : c.marks) {
            const bool drawn = m.kind == Mark::Line ? lineBetween(*w.Picture1, m.colour, m.x1, m.y1, m.x2, m.y2)
                                                    : arrowAt(*w.Picture1, m.colour, m.x1, m.y1);
            EXPECT_EQ(drawn, m.drawn(a, b)) << (m.kind == Mark::Line ? "path at " : "arrow at ") << m.x1 << ','
                                            << m.y1;
        }
        // The page must leave the shared drawing offset and scale at these values. lineBetween and
        // arrowAt are written for exactly this offset and scale, so a change here would also upset
        // their results.
        EXPECT_EQ(DrawXOffset, 0);
        EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    }
}

// The table is built when the tests are registered, and the generator names each instance after
// its page, so a single page can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(All, LogicFamiliesPage, ::testing::ValuesIn(pageCases()),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// ---- The window ------------------------------------------------------------------------------

TEST_F(LogicFamiliesTest, EachPositionOpensItsSubTopicWithTheInputButtonsAndNotes) {
    // Indexed by sub-topic, so the order must match the contents tree and there must be an entry
    // for every sub-topic up to SubTopicCount. UTF-16 literals carry the superscript two of I²L.
    const char16_t* titles[] = {u"DL (Diode Logic).",
                                u"DTL (Diode-Transistor Logic).",
                                u"TTL (Transistor-Transistor Logic).",
                                u"ECL (Emitter Coupled Logic).",
                                u"I\u00B2L (Integrated Injection Logic).",
                                u"MOS (Metal Oxide Semiconductor Logic).",
                                u"CMOS (Complementary MOS)."};
    for (int sub = 0; sub < LogicFamilies::SubTopicCount; ++sub) {
        LogicFamilies& w = openSub(sub);
        SCOPED_TRACE(sub);
        EXPECT_EQ(SubTopic[115], sub);
        EXPECT_EQ(w.Caption(), QStringLiteral("LOGIC FAMILIES:   ") + QString::fromUtf16(titles[sub]));
        EXPECT_EQ(w.SSPanel1->Caption(), w.Caption());
        EXPECT_EQ(ToolbarMask[115], 7);
        EXPECT_EQ(w.SelectButtonCount(), 0);
        EXPECT_FALSE(w.Trigger(0).isHidden());
        EXPECT_FALSE(w.Trigger(1).isHidden());
        // These pages use two of the action buttons; the third must be hidden and have no caption.
        EXPECT_TRUE(w.Trigger(2).isHidden());
        EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Input A"));
        EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Input B"));
        EXPECT_TRUE(w.Trigger(2).text().isEmpty());
        EXPECT_LT(w.Trigger(0).x(), w.Trigger(1).x());
        // TheoryButton has to run before the four shared theory texts are looked at.
        w.TheoryButton();
        for (const QString* p : {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4}) EXPECT_FALSE(p->isEmpty());
        if (sub == 4) { EXPECT_TRUE(TheoryText4.endsWith(QStringLiteral("I\u00B2L gates."))); }
    }
}

// Follows one window from page to page: a level set on one page must show on the next, survive
// redraws, and be back at 0 after the window is closed and opened again.
TEST_F(LogicFamiliesTest, InputsKeepTheirStatesAcrossSubTopicsUntilTheWindowCloses) {
    LogicFamilies& first = openSub(0);
    EXPECT_EQ(first.LevelA, 0);
    EXPECT_EQ(first.LevelB, 0);
    first.Trigger(0).click();
    // A was pressed on the diode page and nothing has been pressed here, so -1 in LevelA can only
    // have been carried over.
    LogicFamilies& second = openSub(5);
    EXPECT_EQ(second.LevelA, -1);
    EXPECT_EQ(second.LevelB, 0);
    EXPECT_EQ(at(second, 90, 160), QStringLiteral("5V '1'"));
    // With A still high this makes both inputs high, which is why the diode page then shows 3.33V,
    // its AND output for the pair (1,1).
    second.Trigger(1).click();
    LogicFamilies& third = openSub(0);
    EXPECT_EQ(at(third, 240, 155), QStringLiteral("3.33V"));
    // The buttons never change their captions.
    EXPECT_EQ(third.Trigger(0).text(), QStringLiteral("Input A"));

    // Redraws by the toolbar show the same state.
    const std::string set = record(*third.Picture1);
    // The drawing is recorded first and compared after three toolbar commands and a direct call of
    // results, so none of them may change a level or leave extra items behind.
    RunToolbarCommand(7);
    RunToolbarCommand(6);
    RunToolbarCommand(1);
    third.results();
    EXPECT_EQ(record(*third.Picture1), set);

    // Closing must succeed for the rest to mean anything, hence the ASSERT. Pending deletions are
    // then carried out before the next opening, so references taken earlier must not be used from
    // here on.
    ASSERT_TRUE(third.unload(platform::Form::FormControlMenu));
    platform::flushDeletes();
    LogicFamilies& reopened = openSub(3);
    EXPECT_EQ(reopened.LevelA, 0);
    EXPECT_EQ(reopened.LevelB, 0);
    EXPECT_EQ(at(reopened, 13, 142), QStringLiteral("-1.6V '0'"));
}

// Each button is pressed twice from the same starting drawing. The first press must change the
// record, otherwise a button that does nothing would pass; the second must bring it back exactly,
// which also leaves both inputs as they were for the next button and page.
TEST_F(LogicFamiliesTest, TwoPressesOfAnInputRestoreThePage) {
    for (int sub = 0; sub < LogicFamilies::SubTopicCount; ++sub) {
        LogicFamilies& w = openSub(sub);
        const std::string before = record(*w.Picture1);
        for (int button : {0, 1}) {
            w.Trigger(button).click();
            EXPECT_NE(record(*w.Picture1), before) << sub << " button " << button;
            w.Trigger(button).click();
            EXPECT_EQ(record(*w.Picture1), before) << sub << " button " << button;
        }
    }
}

// ---- The diode logic page ----------------------------------------------------------------------

TEST_F(LogicFamiliesTest, FirstOpeningShowsBothGatesWithLowInputs) {
    LogicFamilies& w = openSub(0);
    // The two input texts of the AND circuit, at x 25, and of the OR circuit, at x 375.
    for (auto [x, y] : {std::pair{25, 155}, {25, 215}, {375, 55}, {375, 115}})
        EXPECT_EQ(at(w, x, y), QStringLiteral("0V '0'"));
    EXPECT_EQ(at(w, 30, 285), QStringLiteral("Vout = 600mV"));
    // A low AND output stands one diode drop above its 0V input, so it reads 600mV, while the low
    // OR output is 0V. Both count as logic 0.
    EXPECT_EQ(at(w, 240, 155), QStringLiteral("600mV"));
    EXPECT_EQ(at(w, 360, 155), QStringLiteral("Vout = 0V"));
    EXPECT_EQ(at(w, 590, 155), QStringLiteral("0V '0'"));
}

// With both inputs high the page writes its working as separate items: "Vout = 5V ×", then 10k
// over 5k + 10k, then the result. The test finds these pieces and checks how they are placed
// against one another.
TEST_F(LogicFamiliesTest, BothInputsHighShowTheDividerFraction) {
    LogicFamilies& w = openSub(0);
    w.Trigger(0).click();
    w.Trigger(1).click();
    const platform::PictureBox& box = *w.Picture1;
    EXPECT_EQ(at(w, 30, 285), QStringLiteral("Vout = 5V \u00D7"));
    // The load resistor's "10k" is magenta; the fraction is light blue.
    const auto blue = [&](const char* text) -> const DrawItem* {
        for (const DrawItem* t : box.drawnTexts())
            if (t->text == QString::fromLatin1(text) && t->colour == platform::qbColor(9)) return t;
        return nullptr;
    };
    const DrawItem* numerator = blue("10k");
    const DrawItem* denominator = blue("5k + 10k");
    const DrawItem* result = blue("= 3.33V");
    // The search gives a null pointer when a text is missing, so the test stops here before
    // reading any position.
    ASSERT_TRUE(numerator && denominator && result);
    // y grows downwards, so the numerator has the smaller value.
    EXPECT_LT(numerator->p1.y(), denominator->p1.y());
    // The bar: the light-blue line under the numerator; the result stands 10 units past its end.
    const DrawItem* bar = nullptr;
    for (const DrawItem& d : box.drawn())
        if (d.kind == DrawItem::Kind::Line && d.colour == platform::qbColor(9) && d.p1.y() == d.p2.y() &&
            d.p1.y() > numerator->p1.y() && d.p1.y() < denominator->p1.y())
            bar = &d;
    ASSERT_NE(bar, nullptr);
    // The bar may have been drawn from either end, so its right end is the larger of the two x
    // values.
    EXPECT_NEAR(result->p1.x(), std::max(bar->p1.x(), bar->p2.x()) + 10, 1.0);
    EXPECT_EQ(at(w, 240, 155), QStringLiteral("3.33V"));
    EXPECT_EQ(at(w, 590, 155), QStringLiteral("4.40V"));
}

TEST_F(LogicFamiliesTest, StrayCapacitanceEdgesAreFourCurvesOf1001Points) {
    // Run once as opened and once after two presses of toolbar command 7. The recorded coordinates
    // must be the same both times, so the expected numbers below do not depend on the pass.
    for (int zoom : {0, 2}) {
        LogicFamilies& w = openSub(0);
        for (int i = 0; i < zoom; ++i) RunToolbarCommand(7);
        SCOPED_TRACE(zoom);
        std::map<int, std::vector<QPointF>> edges;  // by the edge's first x
        for (const DrawItem& d : w.Picture1->drawn()) {
            if (d.kind != DrawItem::Kind::Point) continue;
            EXPECT_EQ(d.colour, platform::qbColor(2));
            // The four ranges, 380 to 410, 440 to 470, 500 to 530 and 560 to 590, do not overlap,
            // so a point is filed under at most one edge.
            for (int start : {380, 440, 500, 560})
                if (d.p1.x() >= start && d.p1.x() <= start + 30) edges[start].push_back(d.p1);
        }
        ASSERT_EQ(edges.size(), 4u);
        for (auto& [start, points] : edges) {
            SCOPED_TRACE(start);
            // 1001 points make 1000 steps across 30 units, about 0.03 apart. The check also
            // guarantees that front and back below exist; they are the first and last points
            // drawn, so the curve must run from left to right.
            ASSERT_EQ(points.size(), 1001u);
            EXPECT_DOUBLE_EQ(points.front().x(), start);
            EXPECT_NEAR(points.back().x(), start + 30, 0.01);
            // Rising means a falling y, since y grows downwards: from 308 × 1.28 = 394.24 to about
            // 266.6 × 1.28 = 341.25.
            const bool rising = start == 380 || start == 500;
            // Set with the page's own y scale: 308 to about 266.6 rising, 266.5 to about 307.9 falling.
            EXPECT_NEAR(points.front().y(), (rising ? 308 : 266.5) * 1.28, 0.01);
            EXPECT_NEAR(points.back().y(), (rising ? 266.6 : 307.9) * 1.28, 0.1);
        }
        // The flat top and bottom join the curves.
        EXPECT_TRUE(lineBetween(*w.Picture1, 2, 410, 266, 440, 266));
        EXPECT_TRUE(lineBetween(*w.Picture1, 2, 470, 309, 500, 309));
        EXPECT_TRUE(lineBetween(*w.Picture1, 2, 530, 266, 560, 266));
        EXPECT_TRUE(lineBetween(*w.Picture1, 2, 590, 309, 620, 309));
        RunToolbarCommand(6);
    }
}

// ---- Component labels through the formatters -----------------------------------------------------

struct LabelCase {
    // Value labels expected on one page, keyed by the component's anchor point rather than by the
    // place where the text is written.
    int sub;
    const char* name;
    std::vector<std::pair<std::pair<int, int>, const char*>> values;  // component anchor, value text
};
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class LogicFamiliesLabels : public LogicFamiliesTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LogicFamiliesLabels, ComponentValuesReadAsTheFormattersWriteThem) {
    const LabelCase& c = GetParam();
    LogicFamilies& w = openSub(c.sub);
    for (const auto& [anchor, text] : c.values) {
        // A vertical resistor writes its value at (x + 11, y + 26), a vertical capacitor at (x + 15, y + 28).
        const bool capacitor = QString::fromLatin1(text).endsWith(QStringLiteral("F"));
        // The resistor anchored at (170, 70) is read at (181, 96), the capacitor at (580, 170) at
        // (595, 198). This suits vertical components, so a horizontal one cannot be added to the
        // table as it stands.
        const int x = anchor.first + (capacitor ? 15 : 11), y = anchor.second + (capacitor ? 28 : 26);
        EXPECT_EQ(at(w, x, y), QString::fromLatin1(text)) << "component at " << anchor.first << ',' << anchor.second;
    }
}

INSTANTIATE_TEST_SUITE_P(All, LogicFamiliesLabels,
                         ::testing::Values(LabelCase{0, "DiodeLogic", {{{170, 70}, "5k"}, {{230, 180}, "10k"}, {{520, 170}, "5k"}, {{580, 170}, "100pF"}}},
                                           LabelCase{1, "DiodeTransistorLogic", {{{170, 50}, "4k"}, {{330, 180}, "5k"}, {{429, 50}, "2k"}}},
                                           LabelCase{2, "TransistorTransistorLogic", {{{205, 15}, "4k"}, {{319, 15}, "1.60k"}, {{388, 15}, "130R"}, {{319, 240}, "1k"}}},
                                           LabelCase{3, "EmitterCoupledLogic", {{{220, 30}, "330R"}, {{220, 230}, "1.30k"}, {{339, 30}, "330R"}, {{469, 230}, "1.50k"}}},
                                           LabelCase{4, "IntegratedInjectionLogic", {{{400, 35}, "5k"}}}),
                         [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

// ---- Mended pages ------------------------------------------------------------------------------------

TEST_F(LogicFamiliesTest, DtlJunctionHoldsThreeJunctionDropsWithBothInputsHigh) {
    // With both inputs high the chain of three junctions gives 3 × 0.6V = 1.8V, and 0.6V is left
    // at the base of T1.
    LogicFamilies& w = openSub(1);
    setInputs(w, true, true);
    // D3, D4 and the base-emitter junction of T1, 0.6V each, as the TTL page's chain.
    EXPECT_EQ(at(w, 135, 118), QStringLiteral("1.8V"));
    EXPECT_EQ(at(w, 370, 145), QStringLiteral("0.6V"));
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("3.2V")));
    // The text is copied before the other page is opened. No inputs are set there, because the
    // high levels carry over between sub-topics, and both pages must then show the same junction
    // voltage.
    const QString junction = at(w, 135, 118);
    LogicFamilies& ttl = openSub(2);
    EXPECT_EQ(at(ttl, 213, 120), junction);
}

TEST_F(LogicFamiliesTest, EclVr2LineIsATrueProductForEveryInputPair) {
    // Anchored at both ends, so the whole line must have this form. The two groups are the current
    // in amperes and the voltage.
    static const QRegularExpression product(QStringLiteral("^VR2 = ([0-9.]+) \u00D7 1300 = ([0-9.]+)V$"));
    LogicFamilies& w = openSub(3);
    for (int pair = 0; pair < 4; ++pair) {
        setInputs(w, pair & 1, pair & 2);
        const QString line = at(w, 60, 300);
        const auto m = product.match(line);
        // Stops the test if the line has another form, since the captured numbers would be empty.
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        const double current = m.captured(1).toDouble();
        // 0.003 × 1300 = 3.90 and 0.0026 × 1300 = 3.38. The margin of 0.005 is half of the last
        // printed decimal, so a voltage rounded correctly to two places passes and a current
        // rounded too coarsely for its product does not.
        EXPECT_NEAR(current * 1300, m.captured(2).toDouble(), 0.005) << line.toStdString();
        // The dimension beside R2 reads the same voltage.
        EXPECT_TRUE(drew(*w.Picture1, m.captured(2) + QLatin1Char('V')));
    }
}

}  // namespace
