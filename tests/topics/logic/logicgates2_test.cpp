// The logic gates 2 window, driven from the contents tree and its two action
// buttons. Every truth-table row, gate output and level of the lower circuits
// is checked against the Boolean function of its node, worked out here gate
// by gate.
#include "logicfixture.h"
#include "tests/common/testsupport.h"

#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/theory.h"
#include "shell/toolbarcommand.h"
#include "topics/logic/logicgates2.h"

#include <functional>
#include <sstream>

using namespace tavimo;
using platform::DrawItem;
using platform::OleColor;

namespace logicgates2_test {

constexpr int FirstPosition = 127;
constexpr int Slot = 80;
constexpr int XOffset = 75;
constexpr float YScale = 1.3f;

// Colour codes of the pages.
constexpr OleColor Black = 0, Blue = 1, Green = 2, Red = 4, Magenta = 5, Brown = 6, LightBlue = 9,
                   LightGreen = 10, LightCyan = 11, LightRed = 12, LightMagenta = 13, Yellow = 14, White = 15;

QString bit(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

// Where drawing point (x, y) of a page lands on the picture.
double pictureX(int x) { return x + XOffset; }
double pictureY(int y) { return platform::CInt(static_cast<float>(y) * YScale); }

class LogicGates2Test : public logictest::LogicTest {
protected:
    void SetUp() override {
        LogicTest::SetUp();
        build<LogicGates2>(QStringLiteral("LogicGates2"));
    }

    LogicGates2& openSub(int subTopic) {
        TopicWindow* w = open(FirstPosition + subTopic);
        EXPECT_NE(w, nullptr);
        return *qobject_cast<LogicGates2*>(w);
    }

    // Presses "Logic A" and "Logic B" until the inputs are the ones asked for.
    static void setInputs(LogicGates2& w, bool a, bool b) {
        if (w.LevelA != a) w.Trigger(0).click();
        if (w.LevelB != b) w.Trigger(1).click();
        ASSERT_EQ(w.LevelA, a);
        ASSERT_EQ(w.LevelB, b);
    }

    // The last text drawn with its top-left corner at drawing point (x, y).
    static const DrawItem* textAt(const platform::PictureBox& box, int x, int y) {
        const DrawItem* found = nullptr;
        for (const DrawItem* t : box.drawnTexts())
            if (std::abs(t->p1.x() - pictureX(x)) < 0.5 && std::abs(t->p1.y() - pictureY(y)) < 0.5) found = t;
        return found;
    }
    static QString shownAt(const platform::PictureBox& box, int x, int y) {
        const DrawItem* t = textAt(box, x, y);
        return t ? t->text : QStringLiteral("(none)");
    }

    // The table texts in one colour on the row at drawing y, left to right, joined.
    static QString tableRow(const platform::PictureBox& box, int y, OleColor code) {
        std::vector<const DrawItem*> row;
        for (const DrawItem* t : box.drawnTexts())
            if (std::abs(t->p1.y() - pictureY(y)) < 0.5 && t->colour == platform::qbColor(code) &&
                t->p1.x() >= pictureX(435))
                row.push_back(t);
        std::stable_sort(row.begin(), row.end(), [](auto* l, auto* r) { return l->p1.x() < r->p1.x(); });
        QString joined;
        for (const DrawItem* t : row) joined += t->text;
        return joined;
    }

    // The filled boxes across the table's width that are lower than the table: the highlight bars.
    static std::vector<const DrawItem*> bars(const platform::PictureBox& box) {
        std::vector<const DrawItem*> found;
        for (const DrawItem* b : testing_support::itemsOf(box, DrawItem::Kind::FilledBox)) {
            const double left = std::min(b->p1.x(), b->p2.x());
            const double width = std::abs(b->p2.x() - b->p1.x());
            const double height = std::abs(b->p2.y() - b->p1.y());
            if (std::abs(left - pictureX(435)) < 0.5 && std::abs(width - 100) < 0.5 && height < 30)
                found.push_back(b);
        }
        return found;
    }

    // A text dump of the whole drawn record, for comparing two drawings.
    static std::string record(const platform::PictureBox& box) {
        std::ostringstream out;
        for (const DrawItem& i : box.drawn())
            out << int(i.kind) << ' ' << i.p1.x() << ',' << i.p1.y() << ' ' << i.p2.x() << ',' << i.p2.y() << ' '
                << i.radius << ' ' << i.colour << ' ' << i.fillColour << ' ' << i.filled << ' ' << i.width << ' '
                << i.fontSize << ' ' << i.bold << ' ' << i.text.toStdString() << '\n';
        return out.str();
    }
};

// ---- Each sub-topic as the contents tree opens it ------------------------------------------

struct SubTopicCase {
    int sub;
    const char* title;
    bool twoInputs;
    int notes;  // paragraphs
};

class LogicGates2SubTopic : public LogicGates2Test, public ::testing::WithParamInterface<SubTopicCase> {};

TEST_P(LogicGates2SubTopic, OpensWithItsCaptionButtonsFlagsNotesAndTheDefaultRow) {
    const SubTopicCase& c = GetParam();
    LogicGates2& w = openSub(c.sub);
    const QString caption = QStringLiteral("LOGIC GATES 2:   ") + QString::fromLatin1(c.title);
    EXPECT_EQ(SubTopic[Slot], c.sub);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(w.SSPanel1->Caption(), caption);
    EXPECT_EQ(CurrentForm, &w);
    EXPECT_EQ(CurrentPicture, w.Picture1);

    // No value buttons; "Logic A" always, "Logic B" on the two-input pages, Trigger(2) never.
    EXPECT_EQ(w.SelectButtonCount(), 0);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Logic A"));
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Logic B"));
    EXPECT_FALSE(w.Trigger(0).isHidden());
    EXPECT_EQ(w.Trigger(1).isHidden(), !c.twoInputs);
    EXPECT_EQ(w.Trigger(1).isEnabled(), c.twoInputs);
    EXPECT_TRUE(w.Trigger(2).isHidden());

    // Print, copy and notes; no calculations, no graph.
    EXPECT_EQ(ToolbarMask[Slot], 7);
    EXPECT_EQ(CalcEnabled, 0);
    EXPECT_EQ(GraphEnabled, 0);
    EXPECT_TRUE(w.Calcbox->drawn().empty());
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);

    // The defaults A = 1, B = 0: row 2 of a two-input table, the second row of the NOT table.
    EXPECT_TRUE(w.LevelA);
    EXPECT_FALSE(w.LevelB);
    const auto bar = bars(*w.Picture1);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_NEAR(std::min(bar[0]->p1.y(), bar[0]->p2.y()), 111 * YScale, 0.01);
    EXPECT_NEAR(std::abs(bar[0]->p2.y() - bar[0]->p1.y()), (c.twoInputs ? 14 : 15) * YScale, 0.01);

    TheoryText4 = QStringLiteral("left over");
    w.TheoryButton();
    const QString texts[] = {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i].isEmpty(), i >= c.notes) << i;
    ASSERT_TRUE(platform::isLoaded<Theory>());
    EXPECT_EQ(testing_support::loadedWindow<Theory>().Caption(), caption);
}

INSTANTIATE_TEST_SUITE_P(All, LogicGates2SubTopic,
                         ::testing::Values(SubTopicCase{0, "AND Gate.", true, 3}, SubTopicCase{1, "OR Gate.", true, 3},
                                           SubTopicCase{2, "NOT Gate.", false, 2},
                                           SubTopicCase{3, "NAND Gate.", true, 3},
                                           SubTopicCase{4, "NOR Gate.", true, 3},
                                           SubTopicCase{5, "EXCLUSIVE OR Gate.", true, 3},
                                           SubTopicCase{6, "Equivalent OR Gate.", true, 2},
                                           SubTopicCase{7, "Equivalent NAND Gate.", true, 2}),
                         [](const auto& info) { return "SubTopic" + std::to_string(info.param.sub); });

// The drawing values every page draws with, seen from inside the page.
class TransformProbe : public LogicGates2 {
public:
    std::vector<std::tuple<int, int, float>> seen;  // sub-topic, DrawXOffset, DrawYScale

protected:
    void drawPage(int subTopic) override {
        seen.emplace_back(subTopic, DrawXOffset, DrawYScale);
        LogicGates2::drawPage(subTopic);
    }
};

TEST_F(LogicGates2Test, PagesDrawAtOffset75AndScale13AndTheFrameTakesThemBack) {
    build<TransformProbe>(QStringLiteral("LogicGates2"));
    for (int sub = 0; sub < LogicGates2::SubTopicCount; ++sub) {
        auto* w = dynamic_cast<TransformProbe*>(open(FirstPosition + sub));
        ASSERT_NE(w, nullptr);
        ASSERT_FALSE(w->seen.empty());
        EXPECT_EQ(w->seen.back(), std::make_tuple(sub, 75, 1.3f));
        w->Trigger(0).click();
        EXPECT_EQ(w->seen.back(), std::make_tuple(sub, 75, 1.3f));
        EXPECT_EQ(DrawXOffset, 0);
        EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    }
}

TEST_F(LogicGates2Test, ANumberWithoutAPageDrawsNothingAndKeepsTheCaption) {
    LogicGates2& w = openSub(3);
    const QString caption = w.Caption();
    SubTopic[Slot] = 8;
    w.results();
    EXPECT_TRUE(w.Picture1->drawn().empty());
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    w.TheoryButton();
    EXPECT_TRUE(TheoryText1.isEmpty());
    EXPECT_TRUE(TheoryText2.isEmpty());
}

// ---- Every two-input page over the four input pairs -----------------------------------------

using Function = std::function<bool(bool a, bool b)>;

// A level of the lower circuit: its place and the Boolean function of its node.
struct Node {
    const char* name;
    int x, y;
    Function level;
};

struct TwoInputPageCase {
    const char* name;
    int sub;
    Function gate;           // the upper gate
    QPoint outputAt;         // the upper gate's output level
    int aY, bY;              // input levels at x 110
    OleColor levelColour, barColour, rowColour;
    int lastBarY;            // the bar of row 4
    std::vector<Node> lower;
    Function lowerOutput;    // the lower circuit's output, the same function as the gate's
};

const Function And = [](bool a, bool b) { return a && b; };
const Function Or = [](bool a, bool b) { return a || b; };
const Function Nand = [](bool a, bool b) { return !(a && b); };
const Function Nor = [](bool a, bool b) { return !(a || b); };
const Function Xor = [](bool a, bool b) { return a != b; };
const Function InA = [](bool a, bool) { return a; };
const Function InB = [](bool, bool b) { return b; };
const Function NotA = [](bool a, bool) { return !a; };
const Function NotB = [](bool, bool b) { return !b; };
// The four NAND gates of the exclusive-OR circuit, gate by gate.
bool xorN1(bool a, bool b) { return Nand(a, b); }
bool xorUpper(bool a, bool b) { return Nand(a, xorN1(a, b)); }
bool xorLower(bool a, bool b) { return Nand(b, xorN1(a, b)); }
bool xorOut(bool a, bool b) { return Nand(xorUpper(a, b), xorLower(a, b)); }

const std::vector<TwoInputPageCase>& twoInputPages() {
    static const std::vector<TwoInputPageCase> pages = {
        {"AND", 0, And, {280, 125}, 90, 139, LightRed, Yellow, LightRed, 139,
         // Point X of the switch circuit: both switches closed.
         {{"X", 320, 180, And}}, And},
        {"OR", 1, Or, {300, 115}, 70, 117, Red, Yellow, LightRed, 139,
         // Point X: either switch closed.
         {{"X", 330, 190, Or}}, Or},
        {"NAND", 3, Nand, {280, 125}, 90, 137, LightRed, LightGreen, LightRed, 140,
         {{"A", 92, 180, InA}, {"B", 92, 190, InB}, {"AND", 190, 175, And},
          {"NOT", 250, 175, [](bool a, bool b) { return !And(a, b); }}},
         [](bool a, bool b) { return !And(a, b); }},
        {"NOR", 4, Nor, {300, 125}, 90, 137, LightBlue, LightMagenta, LightBlue, 140,
         {{"A", 92, 180, InA}, {"B", 92, 190, InB}, {"OR", 190, 175, Or},
          {"NOT", 260, 175, [](bool a, bool b) { return !Or(a, b); }}},
         [](bool a, bool b) { return !Or(a, b); }},
        {"XOR", 5, Xor, {300, 85}, 48, 98, Magenta, Green, LightCyan, 140,
         {{"A", 50, 150, InA}, {"B", 50, 220, InB}, {"N1", 146, 175, xorN1}, {"upper", 240, 155, xorUpper},
          {"lower", 240, 215, xorLower}, {"out", 330, 175, xorOut}},
         xorOut},
        {"EquivalentOR", 6, Or, {280, 85}, 50, 97, Brown, LightRed, LightBlue, 140,
         {{"A", 40, 160, InA}, {"B", 40, 188, InB}, {"notA", 150, 150, NotA}, {"notB", 150, 198, NotB},
          {"AND", 260, 165, [](bool a, bool b) { return And(!a, !b); }},
          {"out", 350, 165, [](bool a, bool b) { return !And(!a, !b); }}},
         [](bool a, bool b) { return !And(!a, !b); }},
        {"EquivalentNAND", 7, Nand, {280, 85}, 45, 97, LightBlue, Brown, White, 140,
         {{"A", 40, 160, InA}, {"B", 40, 188, InB}, {"notA", 150, 150, NotA}, {"notB", 150, 198, NotB},
          {"OR", 280, 165, [](bool a, bool b) { return Or(!a, !b); }}},
         [](bool a, bool b) { return Or(!a, !b); }},
    };
    return pages;
}

struct PairCase {
    int page;  // index into twoInputPages()
    bool a, b;
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << twoInputPages()[static_cast<size_t>(c.page)].name << " A=" << c.a << " B=" << c.b;
}

std::vector<PairCase> allPairs() {
    std::vector<PairCase> cases;
    for (int p = 0; p < static_cast<int>(twoInputPages().size()); ++p)
        for (int r = 0; r < 4; ++r) cases.push_back({p, (r & 1) != 0, (r & 2) != 0});
    return cases;
}

class LogicGates2Pair : public LogicGates2Test, public ::testing::WithParamInterface<PairCase> {};

TEST_P(LogicGates2Pair, TableOutputAndEveryLevelFollowTheFunction) {
    const TwoInputPageCase& p = twoInputPages()[static_cast<size_t>(GetParam().page)];
    const bool a = GetParam().a, b = GetParam().b;
    LogicGates2& w = openSub(p.sub);
    setInputs(w, a, b);
    const platform::PictureBox& pic = *w.Picture1;
    const bool x = p.gate(a, b);

    // The lower circuit is the gate's equivalent.
    EXPECT_EQ(p.lowerOutput(a, b), x);

    // The input levels.
    EXPECT_EQ(shownAt(pic, 110, p.aY), bit(a));
    EXPECT_EQ(shownAt(pic, 110, p.bY), bit(b));
    // The gate's output.
    const DrawItem* out = textAt(pic, p.outputAt.x(), p.outputAt.y());
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->text, bit(x));
    EXPECT_TRUE(out->bold);

    // The table lists the gate's function in counting order of B and A.
    EXPECT_EQ(tableRow(pic, 84, Black), QStringLiteral("BAX"));
    for (int r = 0; r < 4; ++r) {
        const bool ra = r & 1, rb = r >> 1;
        EXPECT_EQ(tableRow(pic, 98 + 14 * r, Black), bit(rb) + bit(ra) + bit(p.gate(ra, rb))) << "row " << r + 1;
    }
    // The bar and the row printed again over it.
    const int row = (b ? 2 : 0) + (a ? 1 : 0);
    const auto bar = bars(pic);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_NEAR(std::min(bar[0]->p1.y(), bar[0]->p2.y()), (row < 3 ? 97 + 14 * row : p.lastBarY) * YScale, 0.01);
    EXPECT_NEAR(std::abs(bar[0]->p2.y() - bar[0]->p1.y()), 14 * YScale, 0.01);
    EXPECT_EQ(bar[0]->colour, platform::qbColor(p.barColour));
    for (int r = 0; r < 4; ++r) {
        const QString shown = tableRow(pic, 98 + 14 * r, p.rowColour);
        if (r == row) EXPECT_EQ(shown, bit(b) + bit(a) + bit(x));
        else EXPECT_TRUE(shown.isEmpty()) << "row " << r + 1 << ": " << shown.toStdString();
    }

    // Every level of the lower circuit.
    for (const Node& n : p.lower) {
        const DrawItem* level = textAt(pic, n.x, n.y);
        ASSERT_NE(level, nullptr) << n.name;
        EXPECT_EQ(level->text, bit(n.level(a, b))) << n.name;
    }

    // The table's frame comes after the bar, so its rules show over it.
    const auto& items = pic.drawn();
    const auto barIndex = bar[0] - items.data();
    size_t rules = 0;
    for (size_t i = static_cast<size_t>(barIndex) + 1; i < items.size(); ++i) {
        const DrawItem& it = items[i];
        if ((it.kind == DrawItem::Kind::Line || it.kind == DrawItem::Kind::Box) && it.colour == platform::qbColor(Black) &&
            std::min(it.p1.x(), it.p2.x()) >= pictureX(435) - 0.5)
            ++rules;
    }
    EXPECT_EQ(rules, 8u);  // the outline, five rules across and two down
}

INSTANTIATE_TEST_SUITE_P(All, LogicGates2Pair, ::testing::ValuesIn(allPairs()), [](const auto& info) {
    return std::string(twoInputPages()[static_cast<size_t>(info.param.page)].name) + "_A" +
           (info.param.a ? "1" : "0") + "_B" + (info.param.b ? "1" : "0");
});

// ---- The switch circuits ------------------------------------------------------------------

// A push switch at (x, y) is closed when its grey bar stands 18 below y, open 21 below.
bool switchClosed(const platform::PictureBox& box, int x, int y) {
    const DrawItem* last = nullptr;
    for (const DrawItem* f : testing_support::itemsOf(box, DrawItem::Kind::FilledBox)) {
        const double top = std::min(f->p1.y(), f->p2.y());
        if (f->colour == platform::qbColor(8) && std::abs(std::min(f->p1.x(), f->p2.x()) - pictureX(x - 2)) < 0.5 &&
            std::abs(std::abs(f->p2.x() - f->p1.x()) - 30) < 0.5 && top > (y + 17) * YScale && top < (y + 22) * YScale)
            last = f;
    }
    EXPECT_NE(last, nullptr);
    if (!last) return false;
    return std::abs(std::min(last->p1.y(), last->p2.y()) - (y + 18) * YScale) < 0.5;
}

TEST_F(LogicGates2Test, TheSwitchesFollowTheInputsAndPointXTakesItsColourFromThem) {
    for (int sub : {0, 1}) {
        LogicGates2& w = openSub(sub);
        const QPoint switchA = sub == 0 ? QPoint(125, 185) : QPoint(165, 170);
        const QPoint switchB = sub == 0 ? QPoint(230, 185) : QPoint(165, 220);
        for (int r = 0; r < 4; ++r) {
            const bool a = r & 1, b = r >> 1;
            setInputs(w, a, b);
            SCOPED_TRACE(testing::Message() << "page " << sub << " A " << a << " B " << b);
            EXPECT_EQ(switchClosed(*w.Picture1, switchA.x(), switchA.y()), a);
            EXPECT_EQ(switchClosed(*w.Picture1, switchB.x(), switchB.y()), b);
            // The battery is logic 1 whatever the switches.
            EXPECT_EQ(shownAt(*w.Picture1, 80, sub == 0 ? 180 : 190), QStringLiteral("1"));
            if (sub == 0) {
                const DrawItem* x = textAt(*w.Picture1, 320, 180);
                ASSERT_NE(x, nullptr);
                EXPECT_EQ(x->colour, platform::qbColor(a == b ? LightRed : Blue));
            }
        }
    }
}

// ---- The cases of the window's description ---------------------------------------------------

TEST_F(LogicGates2Test, DefaultsAndBothInputsHighOnTheAndAndNandPages) {
    LogicGates2& andPage = openSub(0);
    // Defaults: switch A closed, B open, gate output 0, X 0 in blue.
    EXPECT_TRUE(switchClosed(*andPage.Picture1, 125, 185));
    EXPECT_FALSE(switchClosed(*andPage.Picture1, 230, 185));
    EXPECT_EQ(shownAt(*andPage.Picture1, 280, 125), QStringLiteral("0"));
    EXPECT_EQ(FOUND(textAt(*andPage.Picture1, 320, 180)).text, QStringLiteral("0"));
    EXPECT_EQ(FOUND(textAt(*andPage.Picture1, 320, 180)).colour, platform::qbColor(Blue));

    andPage.Trigger(1).click();  // B = 1
    EXPECT_EQ(tableRow(*andPage.Picture1, 140, LightRed), QStringLiteral("111"));
    ASSERT_EQ(bars(*andPage.Picture1).size(), 1u);
    EXPECT_NEAR(bars(*andPage.Picture1)[0]->p1.y(), 139 * YScale, 0.01);
    EXPECT_EQ(FOUND(textAt(*andPage.Picture1, 320, 180)).text, QStringLiteral("1"));
    EXPECT_EQ(FOUND(textAt(*andPage.Picture1, 320, 180)).colour, platform::qbColor(LightRed));

    LogicGates2& nand = openSub(3);
    nand.Trigger(1).click();
    EXPECT_EQ(tableRow(*nand.Picture1, 140, LightRed), QStringLiteral("110"));
    ASSERT_EQ(bars(*nand.Picture1).size(), 1u);
    EXPECT_NEAR(bars(*nand.Picture1)[0]->p1.y(), 140 * YScale, 0.01);
}

TEST_F(LogicGates2Test, OrPagePrintsItsOutputBesideTheGate) {
    LogicGates2& w = openSub(1);
    const DrawItem* out = textAt(*w.Picture1, 300, 115);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->text, QStringLiteral("1"));
    EXPECT_EQ(out->colour, platform::qbColor(Red));
    EXPECT_EQ(shownAt(*w.Picture1, 330, 190), QStringLiteral("1"));
}

TEST_F(LogicGates2Test, ExclusiveOrWithBothInputsLowReadsItsLowerLevelsInOrder) {
    LogicGates2& w = openSub(5);
    setInputs(w, false, false);
    QString levels;
    for (QPoint at : {QPoint(50, 150), QPoint(50, 220), QPoint(146, 175), QPoint(240, 155), QPoint(240, 215),
                      QPoint(330, 175)})
        levels += shownAt(*w.Picture1, at.x(), at.y());
    EXPECT_EQ(levels, QStringLiteral("001110"));
}

TEST_F(LogicGates2Test, EquivalentNandRowsAreOneSizeSmallerThanTheHeadingAndTheHighlightedRow) {
    LogicGates2& w = openSub(7);
    double heading = 0, plain = 0, highlighted = 0;
    for (const DrawItem* t : w.Picture1->drawnTexts()) {
        if (t->p1.x() < pictureX(435)) continue;
        if (std::abs(t->p1.y() - pictureY(84)) < 0.5) heading = t->fontSize;
        if (std::abs(t->p1.y() - pictureY(98)) < 0.5) plain = t->fontSize;
        if (std::abs(t->p1.y() - pictureY(112)) < 0.5 && t->colour == platform::qbColor(White)) highlighted = t->fontSize;
    }
    EXPECT_EQ(heading, 9);  // size 8 plus one
    EXPECT_EQ(highlighted, 9);
    EXPECT_EQ(plain, 8);
}

// ---- The NOT page ---------------------------------------------------------------------------

TEST_F(LogicGates2Test, NotPageFollowsInputA) {
    LogicGates2& w = openSub(2);
    const QString rows[] = {QStringLiteral("0            1"), QStringLiteral("1            0")};
    for (bool a : {true, false, true}) {
        setInputs(w, a, false);
        SCOPED_TRACE(testing::Message() << "A " << a);
        EXPECT_EQ(shownAt(*w.Picture1, 120, 135), bit(a));
        EXPECT_EQ(shownAt(*w.Picture1, 240, 135), bit(!a));
        EXPECT_EQ(FOUND(textAt(*w.Picture1, 240, 135)).colour, platform::qbColor(LightBlue));
        // Both rows in black, the current one again in light blue over a light red bar.
        EXPECT_EQ(tableRow(*w.Picture1, 98, Black), rows[0]);
        EXPECT_EQ(tableRow(*w.Picture1, 113, Black), rows[1]);
        EXPECT_EQ(tableRow(*w.Picture1, a ? 113 : 98, LightBlue), rows[a ? 1 : 0]);
        EXPECT_TRUE(tableRow(*w.Picture1, a ? 98 : 113, LightBlue).isEmpty());
        const auto bar = bars(*w.Picture1);
        ASSERT_EQ(bar.size(), 1u);
        EXPECT_EQ(bar[0]->colour, platform::qbColor(LightRed));
        EXPECT_NEAR(bar[0]->p1.y(), (a ? 111 : 97) * YScale, 0.01);
        EXPECT_NEAR(bar[0]->p2.y() - bar[0]->p1.y(), (a ? 15 : 14) * YScale, 0.01);
        // The heading "A" and "Not A" centred on their columns.
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Not A")));
    }
    // "Logic B" is not offered, and B changes nothing on this page.
    w.Trigger(1).click();
    EXPECT_FALSE(w.LevelB);
}

// ---- Redraws keep the inputs ------------------------------------------------------------------

TEST_F(LogicGates2Test, TwoPressesOfOneButtonRestoreTheDrawingExactly) {
    for (int sub = 0; sub < LogicGates2::SubTopicCount; ++sub) {
        LogicGates2& w = openSub(sub);
        const std::string first = record(*w.Picture1);
        for (int button = 0; button < (sub == 2 ? 1 : 2); ++button) {
            w.Trigger(button).click();
            EXPECT_NE(record(*w.Picture1), first) << sub << " " << button;
            w.Trigger(button).click();
            EXPECT_EQ(record(*w.Picture1), first) << sub << " " << button;
        }
    }
}

TEST_F(LogicGates2Test, ChoosingTheSubTopicRestoresTheInputsAndRedrawsKeepThem) {
    LogicGates2& w = openSub(5);
    setInputs(w, false, true);
    const std::string pressed = record(*w.Picture1);
    // A resize, a scale up and down and a copy redraw with the inputs as they are.
    w.resize(w.width() + 30, w.height() + 20);
    EXPECT_EQ(shownAt(*w.Picture1, 110, 48), QStringLiteral("0"));
    EXPECT_EQ(shownAt(*w.Picture1, 110, 98), QStringLiteral("1"));
    RunToolbarCommand(7);
    RunToolbarCommand(6);
    RunToolbarCommand(2);
    EXPECT_FALSE(w.LevelA);
    EXPECT_TRUE(w.LevelB);
    EXPECT_EQ(shownAt(*w.Picture1, 330, 175), QStringLiteral("1"));
    w.results();
    EXPECT_EQ(record(*w.Picture1), pressed);

    openSub(5);
    EXPECT_TRUE(w.LevelA);
    EXPECT_FALSE(w.LevelB);
    EXPECT_EQ(tableRow(*w.Picture1, 112, LightCyan), QStringLiteral("011"));
}

}  // namespace
