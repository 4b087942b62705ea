// The Boolean algebra window: every live gate's level against the Boolean
// function of its inputs, for every page and every input combination, and
// the window's buttons, captions, notes and state.
#include "booleanalgebrafixture.h"

#include "shell/frameservices.h"
#include "shell/theory.h"
#include "shell/toolbarcommand.h"

#include <functional>
#include <sstream>

using namespace tavimo;
using platform::DrawItem;

namespace booleanalgebra_test {

using booleantest::BooleanAlgebraTest;
using Fn = std::function<bool(bool, bool, bool)>;

// ---- Every printed level against the Boolean function it stands for -----------------

// A text at drawing point (x, y): a level digit, or a prefix and a level.
struct Shown {
    // The point where the text itself starts, as handed to shownAt, not the gate's own position. A
    // gate at (350, 25) has its digit at (390, 19).
    int x, y;
    // Takes A, B and C in that order. Entries for pages with fewer inputs ignore the unused
    // arguments.
    Fn level;
    // Put in front of the digit to form the expected text, so "A = " with a true level must read
    // "A = 1". The empty default lets a bare digit be listed with three values.
    const char* prefix = "";
};
// A live gate's output digit, the gate being at (x, y).
Shown out(int x, int y, Fn f) { return {x + 40, y - 6, std::move(f)}; }

// One page of the window with what it must print. The agree pairs are digit positions with the
// out() offset already added, so a new pair must be written as (x + 40, y - 6) of each gate.
struct PageCase {
    // Added to FirstPosition by openSub, so 1 opens contents position 184.
    int sub;
    const char* name;
    // Must match the buttons the page shows: setInputs skips a hidden button, so too large a
    // number would expect levels that the drawing can't reach.
    int inputs;  // 1: A, 2: A and B, 3: A, B and C
    std::vector<Shown> shown;
    // Gates at these points show the two sides of a law: always the same level.
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> agree;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PageCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// Page 0 is left out because its gates have fixed inputs and no A, B or C to vary; the postulate
// tests cover it.
std::vector<PageCase> pageCases() {
    // The table's lambdas capture these two by value. The table outlives this function, so
    // capturing by reference would leave the stored functions with dangling references.
    auto AND = [](bool a, bool b) { return a && b; };
    auto OR = [](bool a, bool b) { return a || b; };
    // Each row gives the sub-topic, test name, input count, expected texts and agreeing pairs. On
    // page 1, out(480, 140) is read at (520, 134) and out(210, 135) at (250, 129); these two
    // points form the pair for the associative law of AND. An empty pair list just skips that
    // check.
    return {
        {1,
         "CommutativeAssociative",
         3,
         {out(350, 25, [=](bool a, bool b, bool) { return AND(a, b); }),
          out(490, 25, [=](bool a, bool b, bool) { return AND(b, a); }),
          out(350, 55, [=](bool a, bool b, bool) { return OR(a, b); }),
          out(490, 55, [=](bool a, bool b, bool) { return OR(b, a); }),
          {275, 13, [](bool a, bool, bool) { return a; }, "A = "},
          {275, 26, [](bool, bool b, bool) { return b; }, "B = "},
          out(380, 110, [=](bool a, bool b, bool) { return AND(a, b); }),
          out(480, 140, [=](bool a, bool b, bool c) { return AND(AND(a, b), c); }),
          out(110, 165, [=](bool, bool b, bool c) { return AND(b, c); }),
          out(210, 135, [=](bool a, bool b, bool c) { return AND(a, AND(b, c)); }),
          {405, 141, [](bool, bool, bool c) { return c; }, "C = "},
          out(380, 240, [=](bool a, bool b, bool) { return OR(a, b); }),
          out(480, 270, [=](bool a, bool b, bool c) { return OR(OR(a, b), c); }),
          out(110, 295, [=](bool, bool b, bool c) { return OR(b, c); }),
          out(210, 265, [=](bool a, bool b, bool c) { return OR(a, OR(b, c)); })},
         {{{390, 19}, {530, 19}}, {{390, 49}, {530, 49}}, {{520, 134}, {250, 129}}, {{520, 264}, {250, 259}}}},
        {2,
         "Identity",
         1,
         {out(350, 25, [](bool a, bool, bool) { return a && a; }),
          out(350, 55, [](bool a, bool, bool) { return a || a; }),
          out(350, 90, [](bool a, bool, bool) { return a && true; }),
          out(350, 120, [](bool a, bool, bool) { return a || false; }),
          out(350, 155, [](bool a, bool, bool) { return a && false; }),
          out(350, 185, [](bool a, bool, bool) { return a || true; }),
          out(350, 220, [](bool a, bool, bool) { return a && !a; }),
          out(350, 250, [](bool a, bool, bool) { return a || !a; }),
          // The complement's label: "A = " under a bar, with NOT A.
          {275, 221, [](bool a, bool, bool) { return !a; }, "A = "}},
         {}},
        {3,
         "AbsorptionNegation",
         2,
         {out(440, 55, [](bool a, bool b, bool) { return a || (a && b); }),
          out(340, 85, [](bool a, bool b, bool) { return a && b; }),
          out(110, 110, [](bool a, bool b, bool) { return a || b; }),
          out(210, 140, [](bool a, bool b, bool) { return (a || b) && a; }),
          {75, 233, [](bool a, bool, bool) { return a; }, "A = "},
          {155, 233, [](bool a, bool, bool) { return !a; }},
          {220, 233, [](bool a, bool, bool) { return !!a; }}},
         {{{480, 49}, {250, 134}}}},
        {4,
         "Distributive",
         3,
         {out(110, 85, [](bool, bool b, bool c) { return b || c; }),
          out(210, 55, [](bool a, bool b, bool c) { return a && (b || c); }),
          out(390, 60, [](bool a, bool b, bool) { return a && b; }),
          out(390, 120, [](bool a, bool, bool c) { return a && c; }),
          out(480, 90, [](bool a, bool b, bool c) { return (a && b) || (a && c); }),
          out(110, 230, [](bool a, bool b, bool) { return a || b; }),
          out(110, 290, [](bool a, bool, bool c) { return a || c; }),
          out(200, 260, [](bool a, bool b, bool c) { return (a || b) && (a || c); }),
          out(360, 265, [](bool, bool b, bool c) { return b && c; }),
          out(460, 235, [](bool a, bool b, bool c) { return a || (b && c); })},
         {{{250, 49}, {520, 84}}, {{240, 254}, {500, 229}}}},
        {5,
         "DeMorgan",
         2,
         {out(160, 105, [](bool a, bool b, bool) { return !(a && b); }),
          out(450, 105, [](bool a, bool b, bool) { return !a || !b; }),
          // The input levels end a pixel short of the inverters' leads at
          // x 338, a unit left of 305.
          {304, 79, [](bool a, bool, bool) { return a; }, "A = "},
          {395, 70, [](bool a, bool, bool) { return !a; }},
          {304, 120, [](bool, bool b, bool) { return b; }, "B = "},
          {395, 130, [](bool, bool b, bool) { return !b; }},
          // The second theorem's left-hand NOR gate.
          out(160, 235, [](bool a, bool b, bool) { return !(a || b); }),
          {85, 223, [](bool a, bool, bool) { return a; }, "A = "},
          {85, 236, [](bool, bool b, bool) { return b; }, "B = "},
          out(450, 235, [](bool a, bool b, bool) { return !a && !b; }),
          {395, 200, [](bool a, bool, bool) { return !a; }},
          {395, 260, [](bool, bool b, bool) { return !b; }}},
         {{{200, 99}, {490, 99}}, {{200, 229}, {490, 229}}}},
        {6,
         "TheoremSimplification",
         3,
         {// Example 1: the hidden OR gives A + NOT A = 1, the AND shows B.
          out(250, 30, [](bool a, bool, bool) { return a || !a; }),
          out(150, 36, [](bool a, bool, bool) { return !a; }),
          {196, 40, [](bool a, bool, bool) { return !a; }},
          out(375, 36, [](bool a, bool b, bool) { return (a || !a) && b; }),
          // Example 2.
          out(110, 150, [](bool a, bool b, bool) { return a || b; }),
          out(110, 211, [](bool a, bool, bool c) { return a || c; }),
          out(200, 180, [](bool a, bool b, bool c) { return (a || b) && (a || c); }),
          out(360, 185, [](bool, bool b, bool c) { return b && c; }),
          out(460, 155, [](bool a, bool b, bool c) { return a || (b && c); })},
         {{{240, 174}, {500, 149}}}},
        {7,
         "DeMorganSimplification",
         2,
         {// Example 1: NOT (A . B) NOR B is always 0.
          out(250, 30, [](bool a, bool b, bool) { return !(a && b); }),
          {322, 15, [](bool a, bool b, bool) { return !(a && b); }},
          out(375, 36, [](bool a, bool b, bool) { return !(!(a && b) || b); }),
          // Example 2: NOT (A . B) + NOT (NOT A + B) is one NAND.
          out(215, 170, [](bool a, bool b, bool) { return !(a && b); }),
          {245, 155, [](bool a, bool b, bool) { return !(a && b); }, "(A . B) = "},
          out(250, 224, [](bool a, bool, bool) { return !a; }),
          {265, 210, [](bool a, bool, bool) { return !a; }, "A = "},
          out(340, 230, [](bool a, bool b, bool) { return !(!a || b); }),
          {370, 240, [](bool a, bool b, bool) { return !(!a || b); }, "(A + B) = "},
          out(440, 200, [](bool a, bool b, bool) { return !(a && b) || !(!a || b); }),
          out(450, 290, [](bool a, bool b, bool) { return !(a && b); })},
         {{{480, 194}, {490, 284}}}},
    };
}

// BooleanAlgebraTest already brings in the GoogleTest base class, so only the parameter interface
// is added; TestWithParam would bring in that base a second time.
class BooleanAlgebraPage : public BooleanAlgebraTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(BooleanAlgebraPage, EveryLevelIsTheBooleanFunctionOfItsInputs) {
    const PageCase& c = GetParam();
    // Runs 2, 4 or 8 combinations. Bit 0 is A, bit 1 is B and bit 2 is C, so combo 5 means A 1, B
    // 0, C 1.
    for (int combo = 0; combo < (1 << c.inputs); ++combo) {
        const bool a = combo & 1, b = combo & 2, cc = combo & 4;
        // Opening the page again restores A 1, B 0, C 0, so no combination depends on the one
        // before it. Combo 1 equals these defaults, needs no press and so checks the page as it
        // first opens.
        BooleanAlgebra& w = openSub(c.sub);
        // Goes through the real buttons, so the toggling and redrawing are tested along with the
        // gates. Combo 6 presses all three on a page that shows them.
        setInputs(w, a, b, cc);
        SCOPED_TRACE(::testing::Message() << "A " << a << " B " << b << " C " << cc);
        for (const Shown& s : c.shown) {
            const QString expected = QString::fromLatin1(s.prefix) + (s.level(a, b, cc) ? "1" : "0");
            // EXPECT rather than ASSERT lets one run report every wrong level of the combination.
            EXPECT_EQ(shownAt(*w.Picture1, s.x, s.y, 0), expected) << "at " << s.x << ',' << s.y;
        }
        // Compares the two drawn texts with each other, so the law is checked on the picture
        // itself and not only through the functions in the table.
        for (const auto& [p, q] : c.agree) {
            EXPECT_EQ(shownAt(*w.Picture1, p.first, p.second, 0), shownAt(*w.Picture1, q.first, q.second, 0))
                << p.first << ',' << p.second << " against " << q.first << ',' << q.second;
            // Two missing digits would both read as empty and count as equal. Testing one side is
            // enough, since the other was just compared with it.
            EXPECT_FALSE(shownAt(*w.Picture1, p.first, p.second, 0).isEmpty());
        }
        // The offset and scale are shared drawing state, so the page must leave them at these
        // values after opening and after each press.
        EXPECT_EQ(DrawXOffset, 0);
        EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    }
}

// The last argument names each case after its page instead of a running number. GoogleTest needs
// these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(All, BooleanAlgebraPage, ::testing::ValuesIn(pageCases()),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// ---- The postulates ----------------------------------------------------------------------

TEST_F(BooleanAlgebraTest, PostulateGatesShowAndClearWithTheButton) {
    // The flag outlives a change of sub-topic, so this test relies on starting with the gates not
    // yet switched on.
    BooleanAlgebra& w = openSub(0);
    EXPECT_FALSE(w.ShowGates);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Show Gates"));
    // This is the output point of the gate at (280, 25): 280 + 40 and 25 - 6. Nothing may be
    // printed there before the button is pressed.
    EXPECT_EQ(shownAt(*w.Picture1, 320, 19, 0), QString());
    w.Trigger(0).click();
    EXPECT_TRUE(w.ShowGates);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Clear Gates"));
    QString outputs;
    // Reads the ten gates from top to bottom into one string. A gate without a digit adds nothing,
    // so the string becomes too short and the comparison fails.
    for (int y : {25, 55, 85, 115, 145, 175, 205, 235, 270, 300}) outputs += outputOf(*w.Picture1, 280, y);
    EXPECT_EQ(outputs, QStringLiteral("0101011010"));
    // Each gate prints its two fixed inputs, bare and black.
    EXPECT_EQ(shownAt(*w.Picture1, 227, 13, 0) + shownAt(*w.Picture1, 227, 26, 0), QStringLiteral("00"));
    // The gate at y 270 prints a 0 as input here and gives 1, the ninth digit of the string above.
    EXPECT_EQ(shownAt(*w.Picture1, 227, 263, 0), QStringLiteral("0"));
    // A resize redraws the same state; the button clears the gates again.
    w.Form_Resize();
    // The bottom gate is still drawn, so the resize has kept the flag. Its 0 is the last digit of
    // the string above.
    EXPECT_EQ(outputOf(*w.Picture1, 280, 300), QStringLiteral("0"));
    w.Trigger(0).click();
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Show Gates"));
    EXPECT_EQ(outputOf(*w.Picture1, 280, 25), QString());
}

TEST_F(BooleanAlgebraTest, ShowGatesSurvivesOtherSubTopicsAndRedraws) {
    openSub(0).Trigger(0).click();
    BooleanAlgebra& w = openSub(4);
    // A press on another page toggles an input and redraws, and must leave the gates flag alone.
    w.Trigger(2).click();
    RunToolbarCommand(1);  // print redraws
    BooleanAlgebra& again = openSub(0);
    EXPECT_TRUE(again.ShowGates);
    // The caption has to follow the kept flag when the page opens, not go back to its first
    // wording.
    EXPECT_EQ(again.Trigger(0).text(), QStringLiteral("Clear Gates"));
    EXPECT_EQ(outputOf(*again.Picture1, 280, 55), QStringLiteral("1"));
}

// ---- The window ----------------------------------------------------------------------------

TEST_F(BooleanAlgebraTest, EachSubTopicOpensWithItsCaptionButtonsAndMask) {
    // One row for each sub-topic, with columns for Trigger 0, 1 and 2. On page 0 the first button
    // switches the gates; on the others the buttons stand for A, B and C.
    const bool shown[8][3] = {{true, false, false}, {true, true, true}, {true, false, false}, {true, true, false},
                              {true, true, true},   {true, true, false}, {true, true, true},  {true, true, false}};
    for (int sub = 0; sub < 8; ++sub) {
        BooleanAlgebra& w = openSub(sub);
        SCOPED_TRACE(sub);
        // Slot 88 belongs to this window, here and in ToolbarMask. Contents position 186, for
        // example, must be stored as sub-topic 3.
        EXPECT_EQ(SubTopic[88], sub);
        EXPECT_EQ(w.Caption(), QStringLiteral("BOOLEAN ALGEBRA:   ") + BooleanAlgebra::pageTitle(sub));
        EXPECT_EQ(w.SSPanel1->Caption(), w.Caption());
        EXPECT_EQ(ToolbarMask[88], 7);
        EXPECT_EQ(w.SelectButtonCount(), 0);
        // isHidden reports the button's own state, whereas isVisible would also be false whenever
        // a parent window is not on screen.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(!w.Trigger(i).isHidden(), shown[sub][i]) << "Trigger " << i;
        EXPECT_EQ(w.InputA, QStringLiteral("1"));
        EXPECT_EQ(w.InputB, QStringLiteral("0"));
        EXPECT_EQ(w.InputC, QStringLiteral("0"));
        // Captions name the level that the next press gives, so A at 1 reads "A = 0". Hidden
        // buttons are captioned too: page 2 shows only A, yet B and C are checked. Page 0 is
        // excluded because its first button carries the gates caption.
        if (sub > 0) {
            EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("A = 0"));
            EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("B = 1"));
            EXPECT_EQ(w.Trigger(2).text(), QStringLiteral("C = 1"));
        }
        w.TheoryButton();
        EXPECT_FALSE(TheoryText1.isEmpty());
    }
    // The loop compares the caption with pageTitle itself and would accept any wording, so the
    // first and last titles are also checked as literal text.
    EXPECT_EQ(BooleanAlgebra::pageTitle(0), QStringLiteral("Boolean Postulates in logic 0 and 1."));
    EXPECT_EQ(BooleanAlgebra::pageTitle(7), QStringLiteral("Simplifying using DeMorgan's Theorem's."));
    // Arrangement A: the A button is the rightmost.
    BooleanAlgebra& w = openSub(1);
    EXPECT_GT(w.Trigger(0).x(), w.Trigger(1).x());
    EXPECT_GT(w.Trigger(1).x(), w.Trigger(2).x());
}

TEST_F(BooleanAlgebraTest, NotesOfThePostulatesAndHowManyParagraphs) {
    // Paragraphs fill the four shared texts from the first onwards, and the rest must be empty.
    // The count drops from 4 to 3 at page 4 and from 3 to 2 at page 7, so text left over from the
    // page before would fail.
    const int paragraphs[8] = {4, 4, 4, 4, 3, 3, 3, 2};
    for (int sub = 0; sub < 8; ++sub) {
        openSub(sub).TheoryButton();
        const QString* texts[] = {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(!texts[i]->isEmpty(), i < paragraphs[sub]) << sub << ' ' << i;
    }
    // The loop ended on page 7, so the notes of page 0 have to be loaded again before their
    // wording is checked.
    openSub(0).TheoryButton();
    EXPECT_TRUE(TheoryText2.contains(QStringLiteral(
        "Boolean algebra is therefore a short-hand way of writing and simplifying combinations of logic symbols.")));
}

TEST_F(BooleanAlgebraTest, ButtonsToggleTheirInputAndNameTheNextLevel) {
    // Page 3 shows the A and B buttons and hides C, so it covers both kinds.
    BooleanAlgebra& w = openSub(3);
    w.Trigger(1).click();
    EXPECT_EQ(w.InputB, QStringLiteral("1"));
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("B = 0"));
    w.Trigger(1).click();
    EXPECT_EQ(w.InputB, QStringLiteral("0"));
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("B = 1"));
    w.Trigger(0).click();
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("A = 1"));
    EXPECT_EQ(w.Trigger(2).text(), QStringLiteral("C = 1"));  // hidden, still renewed
    // A level that is not "1" (here empty) counts as 0 and toggles to "1".
    w.InputA = QString();
    // Setting the field does not go through a button, so results() is called to redraw the page
    // and renew the captions.
    w.results();
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("A = 1"));
    // This gate shows A AND B. B is back at 0 by now, so the point must hold a printed 0 and not a
    // blank.
    EXPECT_EQ(outputOf(*w.Picture1, 340, 85), QStringLiteral("0"));
    w.Trigger(0).click();
    EXPECT_EQ(w.InputA, QStringLiteral("1"));
    // Choosing a sub-topic again restores the defaults.
    BooleanAlgebra& again = openSub(3);
    EXPECT_EQ(again.InputA, QStringLiteral("1"));
    EXPECT_EQ(again.InputB, QStringLiteral("0"));
    EXPECT_EQ(again.Trigger(0).text(), QStringLiteral("A = 0"));
}

TEST_F(BooleanAlgebraTest, PostulatesButtonTogglesGatesNotInputs) {
    BooleanAlgebra& w = openSub(0);
    w.Trigger(0).click();
    // The first button has a different job on this page, so A must keep its default of 1 while the
    // flag changes.
    EXPECT_EQ(w.InputA, QStringLiteral("1"));
    EXPECT_TRUE(w.ShowGates);
}

TEST_F(BooleanAlgebraTest, LiveGatesCountAnEmptyLevelAsZeroAndPlaceBareLabelsNearer) {
    BooleanAlgebra& w = openSub(2);
    // Empties the picture, so the texts read below can only come from the gates drawn directly
    // here.
    w.Picture1->Cls();
    const QString none, zero = QStringLiteral("0");
    // Each input is passed as a prefix followed by a level. The first input here has neither and
    // counts as 0, so OR gives 0, and NOR on the same inputs gives 1.
    w.DrawLiveGateOR(300, 100, none, none, none, zero, 0, 0, 0);
    w.DrawLiveGateNOR(300, 200, none, none, none, zero, 0, 0, 0);
    w.DrawLiveGateAND(300, 300, QStringLiteral("A = "), QStringLiteral("1"), none, QStringLiteral("1"), 0, 0, 0);
    EXPECT_EQ(outputOf(*w.Picture1, 300, 100), QStringLiteral("0"));
    EXPECT_EQ(outputOf(*w.Picture1, 300, 200), QStringLiteral("1"));
    EXPECT_EQ(outputOf(*w.Picture1, 300, 300), QStringLiteral("1"));
    // A label with a prefix starts 75 left of the gate and a bare digit only 53 left. The upper
    // input sits 12 above the gate's y and the lower one 1 below it.
    EXPECT_EQ(shownAt(*w.Picture1, 225, 288, 0), QStringLiteral("A = 1"));
    EXPECT_EQ(shownAt(*w.Picture1, 247, 301, 0), QStringLiteral("1"));
    // The inverter takes a single input; its empty level counts as 0, so the output is 1.
    w.DrawLiveGateNOT(300, 350, none, none, 0, 0);
    EXPECT_EQ(outputOf(*w.Picture1, 300, 350), QStringLiteral("1"));
}

TEST_F(BooleanAlgebraTest, SecondDeMorganTheoremHasItsLeftHandCircuit) {
    BooleanAlgebra& w = openSub(5);
    const DrawItem* expression = nullptr;
    // Keeps the last match, so if several texts start at this point the one drawn last is
    // examined.
    for (const DrawItem* t : w.Picture1->drawnTexts())
        if (placedAt(*t, 195, 246, 0)) expression = t;
    // Must be an ASSERT: the lines below dereference the pointer, and so does the search for the
    // bar.
    ASSERT_NE(expression, nullptr);
    EXPECT_EQ(expression->text, QStringLiteral("A + B"));
    EXPECT_EQ(expression->colour, platform::qbColor(9));
    // Labels in colours 4 and 3, the output in 9.
    for (const auto& [x, y, code] : {std::tuple{85, 223, 4}, std::tuple{85, 236, 3}, std::tuple{200, 229, 9}}) {
        const auto found = textsAt(*w.Picture1, x, y, 0);
        // Stops the test before back() is called on an empty list, which would be undefined
        // behaviour. The last entry is the text drawn last at that point.
        ASSERT_FALSE(found.empty()) << x << ',' << y;
        EXPECT_EQ(found.back()->colour, platform::qbColor(code)) << x << ',' << y;
    }
    // One bar over the whole expression, in its colour.
    int bars = 0;
    // Heights are scaled and x positions are not: 246 * 1.28 is 314.88, so the bar is looked for
    // at y 315. It must lie between the start and end of the expression in the same colour, and be
    // longer than 20, so a short bar over a single letter is not counted.
    for (const DrawItem& i : w.Picture1->drawn())
        if (i.kind == DrawItem::Kind::Line && std::abs(i.p1.y() - platform::CInt(246 * 1.28f)) < 0.5 &&
            i.colour == platform::qbColor(9) && i.p1.x() >= 195 - 0.5 &&
            i.p2.x() <= expression->p1.x() + expression->textWidth + 0.5 && i.p2.x() - i.p1.x() > 20)
            ++bars;
    EXPECT_EQ(bars, 1);
}

TEST_F(BooleanAlgebraTest, AnySubTopicOutsideTheRangeDrawsNothing) {
    BooleanAlgebra& w = openSub(1);
    // Sub-topics run from 0 to 7, so 8 is the first value past the end. It is written straight
    // into the slot because openSub(8) would ask for contents position 191 instead.
    SubTopic[88] = 8;
    w.results();
    // Page 1 was on the picture before, so results() must clear the old drawing even when it has
    // no page to draw.
    EXPECT_TRUE(w.Picture1->drawn().empty());
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
}

}  // namespace
