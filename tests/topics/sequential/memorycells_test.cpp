// The memory cells window as the contents tree opens it, driven with its
// action buttons: the transistor pages against the levels of their circuits,
// the sense amplifier in both modes and the bipolar cell's writing and
// reading, and redraws that must leave the mode and the cell as they were.
#include "tests/topics/logic/logicfixture.h"
#include "tests/topics/microhardware/redrawroutes.h"

#include "library/shared.h"
#include "shell/shellstate.h"
#include "shell/theory.h"
#include "topics/sequential/memorycells.h"

#include <cmath>

using namespace tavimo;

namespace memorycells_test {

// Shared ground for the memory cells tests. openSub brings the window to one page, the tests press
// its Trigger buttons, and the helpers read back either the texts drawn on Picture1 or the
// window's own fields. A set flag holds -1 and a clear one 0, so the tests compare with -1 or with
// != 0, not with 1.
class MemoryCellsTest : public logictest::LogicTest {
protected:
    // Page n of the window sits at contents position 213 + n, so the bipolar cell, page 3, opens
    // at 216.
    static constexpr int FirstPosition = 213;
    // The window's index into the shared SubTopic and ToolbarMask arrays.
    static constexpr int Slot = 99;
    // Handed to every text lookup, so the x values in the tests are written without it. It has to
    // agree with the DrawXOffset that the page test expects, 50.
    static constexpr int XOffset = 50;

    MemoryCells& openSub(int subTopic) {
        TopicWindow* w = open(FirstPosition + subTopic);
        auto* cells = qobject_cast<MemoryCells*>(w);
        EXPECT_NE(cells, nullptr);
        return *cells;
    }
    static QString at(const MemoryCells& w, int x, int y) { return shownAt(*w.Picture1, x, y, XOffset); }
    // Turns the colour of a text back into its palette code, 0 to 15. Where several texts share
    // the point the last one found counts, so a highlighted reprint hides the plain text under it.
    // The result is -1 when there is no text there or its colour is outside the palette.
    static int colourAt(const MemoryCells& w, int x, int y) {
        const auto found = textsAt(*w.Picture1, x, y, XOffset);
        if (found.empty()) return -1;
        for (int code = 0; code < 16; ++code)
            if (found.back()->colour == platform::qbColor(code)) return code;
        return -1;
    }
    // Looks for the text anywhere on the picture, where at() needs its position. That makes it fit
    // for checking that a text is gone.
    static bool shows(const MemoryCells& w, const char* text) { return drew(*w.Picture1, QString::fromLatin1(text)); }
    static QString caption(const MemoryCells& w, int i) { return w.Trigger(i).text(); }
    // Joins the four fields of the mode and the cell into one string, so a single comparison
    // covers them all and a failure prints which one moved.
    static QString state(const MemoryCells& w) {
        return QStringLiteral("write %1 bit %2 select %3 stored %4")
            .arg(w.WriteMode)
            .arg(w.BitLineHigh)
            .arg(w.CellSelected)
            .arg(w.StoredBit);
    }
    // A mark on the picture that only a full redraw (results) clears.
    static const QString& marker() {
        static const QString m = QStringLiteral("<before the press>");
        return m;
    }
    static bool markerLeft(const MemoryCells& w) {
        for (const platform::DrawItem* t : w.Picture1->drawnTexts())
            if (t->text == marker()) return true;
        return false;
    }
};

// ---- Each page as the contents tree opens it ---------------------------------------------------

struct PageCase {
    // Becomes the suffix of the test's name, so it must be unique in its table and made of letters
    // and digits.
    const char* name;
    int sub;
    const char* title;
    std::vector<const char*> triggers;  // captions; nullptr hidden
};

class MemoryCellsPage : public MemoryCellsTest, public ::testing::WithParamInterface<PageCase> {};

// Checks a page before any button is pressed: title, button captions, button places and the notes.
TEST_P(MemoryCellsPage, OpensWithCaptionWideButtonsToolbarAndNotes) {
    const PageCase& c = GetParam();
    MemoryCells& w = openSub(c.sub);
    const QString expected = QStringLiteral("MEMORY CELLS:   ") + QString::fromLatin1(c.title);
    EXPECT_EQ(SubTopic[Slot], c.sub);
    EXPECT_EQ(w.Caption(), expected);
    EXPECT_EQ(w.SelectButtonCount(), 0);
    // Left edges in twips, converted to pixels below. They fall with the index, so Trigger(0) is
    // the rightmost button.
    const int xs[3] = {8760, 7080, 5400};
    for (int i = 0; i < 3; ++i) {
        const char* t = c.triggers[static_cast<size_t>(i)];
        // In Qt isHidden() tells whether the widget itself was hidden, whatever its parent's
        // state, so the check does not need the window to be on screen.
        EXPECT_EQ(w.Trigger(i).isHidden(), t == nullptr) << i;
        if (t) {
            EXPECT_EQ(caption(w, i), QString::fromLatin1(t)) << i;
        }
        // Width and place are checked for hidden buttons as well, as these two lines stand outside
        // the caption's condition.
        EXPECT_EQ(w.Trigger(i).width(), 1695 / platform::TwipsPerPixel) << i;
        EXPECT_EQ(w.Trigger(i).x(), xs[i] / platform::TwipsPerPixel) << i;
    }
    EXPECT_EQ(ToolbarMask[Slot], 7);
    EXPECT_EQ(DrawXOffset, 50);
    // 1.28 has no exact binary form, so this compares as floats, within a few units in the last
    // place.
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    w.TheoryButton();
    for (const QString& p : {TheoryText1, TheoryText2, TheoryText3, TheoryText4}) EXPECT_FALSE(p.isEmpty());
}

// A caption names what the next press will do, not the present state: "Emitter  0V" stands on the
// button while the emitter is at 5 V.
const PageCase PageCases[] = {
    {"TransistorSwitch", 0, "Transistor Switch.", {"Emitter  0V", nullptr, nullptr}},
    {"MultiEmitter", 1, "Multi-Emitter Transistor.", {"1st Emitter 0V", "2nd Emitter 5V", nullptr}},
    {"SenseAmplifier", 2, "Read/Write Sense Amplifier.", {"Read Cell", "Input Data Low", nullptr}},
    {"BipolarCell", 3, "Bipolar Memory Cell", {"Read from Cell", "Select (enabled)", "Bitline 0"}},
};
// GoogleTest finds PrintTo through the namespace of its argument, so it must stay in the same
// namespace as the struct. Without it a failing case prints as raw bytes.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Pages, MemoryCellsPage, ::testing::ValuesIn(PageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Page 0: the transistor switch ------------------------------------------------------------

TEST_F(MemoryCellsTest, TransistorSwitchCollectorFollowsTheEmitter) {
    // The page opens with the emitter at 5 V: the transistor is off, no current flows and the
    // collector is at 5 V. The one press takes the emitter to 0 V, which turns the transistor on
    // and pulls the collector down to 0 V.
    MemoryCells& w = openSub(0);
    EXPECT_TRUE(shows(w, "Transistor OFF"));
    EXPECT_TRUE(shows(w, "= 0mA"));
    EXPECT_EQ(at(w, 300, 120), "5V or logic 1");
    EXPECT_EQ(colourAt(w, 450, 91), 9) << "the 5V row is highlighted";
    EXPECT_EQ(caption(w, 0), "Emitter  0V");
    w.Trigger(0).click();
    EXPECT_EQ(at(w, 300, 150), "Transistor ON");
    EXPECT_TRUE(shows(w, "= 5mA"));
    EXPECT_FALSE(shows(w, "= 0mA")) << "a press redraws the whole page";
    EXPECT_EQ(at(w, 150, 140), "0.6V");
    EXPECT_EQ(at(w, 300, 120), "0V or logic 0");
    EXPECT_EQ(at(w, 300, 200), "0V or logic 0");
    // The highlight moves with the state: the row at y 77 takes it over, and the row at y 91,
    // highlighted before the press, goes back to colour 8.
    EXPECT_EQ(colourAt(w, 520, 77), 12);
    EXPECT_EQ(colourAt(w, 520, 91), 8);
    EXPECT_EQ(caption(w, 0), "Emitter  5V");
}

// ---- Page 1: the multi-emitter transistor, all four rows --------------------------------------

struct EmitterCase {
    const char* name;
    bool press1, press2;  // from the opening state: emitter 1 at 5 V, emitter 2 at 0 V
    // The y of the table row for this state. Rows are 14 apart and count up in binary with emitter
    // 1 as the high digit: 5 V and 0 V is row 2, so 58 + 2 * 14 = 86.
    int rowY;
    const char* collector;
    const char* current;
};
class MultiEmitterRow : public MemoryCellsTest, public ::testing::WithParamInterface<EmitterCase> {};

TEST_P(MultiEmitterRow, CollectorIsTheAndOfTheEmitters) {
    const EmitterCase& c = GetParam();
    MemoryCells& w = openSub(1);
    if (c.press1) w.Trigger(0).click();
    if (c.press2) w.Trigger(1).click();
    // Read from the window after the presses, so the row, the captions and the collector are all
    // held against the fields the page drew from. The literals in the case table check the same
    // result independently.
    const bool e1 = w.Emitter1High != 0, e2 = w.Emitter2High != 0;
    EXPECT_EQ(at(w, 405, c.rowY), e1 ? "5V" : "0V");
    EXPECT_EQ(colourAt(w, 405, c.rowY), 9);
    EXPECT_EQ(colourAt(w, 465, c.rowY), 2);
    EXPECT_EQ(at(w, 525, c.rowY), c.collector);
    EXPECT_EQ(colourAt(w, 525, c.rowY), 12);
    EXPECT_EQ(at(w, 525, c.rowY), (e1 && e2) ? "5V" : "0V");
    EXPECT_TRUE(shows(w, c.current));
    EXPECT_EQ(at(w, 270, 105), (e1 && e2) ? "5V or logic 1" : "0V or logic 0");
    EXPECT_EQ(caption(w, 0), e1 ? "1st Emitter 0V" : "1st Emitter 5V");
    EXPECT_EQ(caption(w, 1), e2 ? "2nd Emitter 0V" : "2nd Emitter 5V");
    // Exactly one row is reprinted in the collector's colour.
    int highlighted = 0;
    // Each comparison adds 0 or 1, so the sum is the number of rows in colour 12. This catches an
    // old highlight left behind as well as a missing one.
    for (int y : {58, 72, 86, 100}) highlighted += colourAt(w, 525, y) == 12;
    EXPECT_EQ(highlighted, 1);
}

// Both emitters are toggled from 5 V and 0 V, so pressing both buttons swaps them to 0 V and 5 V,
// while 0 V on both needs only the first press.
const EmitterCase EmitterCases[] = {
    {"Opening5V0V", false, false, 86, "0V", "= 5mA"},
    {"Both0V", true, false, 58, "0V", "= 5mA"},
    {"First0VSecond5V", true, true, 72, "0V", "= 5mA"},
    {"Both5V", false, true, 100, "5V", "= 0mA"},
};
void PrintTo(const EmitterCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Rows, MultiEmitterRow, ::testing::ValuesIn(EmitterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The reference from the first openSub is used after later pages open, so the test relies on one
// window object serving them all. The two presses on page 1 turn the emitters to 0 and -1, so
// finding -1 and 0 on page 0 proves a reset, not untouched fields.
TEST_F(MemoryCellsTest, ChoosingAPageResetsOnlyTheEmitters) {
    MemoryCells& w = openSub(3);
    w.Trigger(1).click();  // Select enabled: the bit line 1 is written
    // The cell must hold 1 here. It opens holding 0, so a stored 0 at the end could not be told
    // from a reset.
    ASSERT_EQ(w.StoredBit, -1);
    openSub(1);
    w.Trigger(0).click();
    w.Trigger(1).click();
    openSub(0);
    EXPECT_EQ(w.Emitter1High, -1);
    EXPECT_EQ(w.Emitter2High, 0);
    EXPECT_EQ(state(w), "write -1 bit -1 select -1 stored -1");
}

// ---- Page 2: the sense amplifier ---------------------------------------------------------------

struct SenseCase {
    const char* name;
    bool reading;
    bool data;
};
class SenseAmplifierState : public MemoryCellsTest, public ::testing::WithParamInterface<SenseCase> {};

TEST_P(SenseAmplifierState, GatesDiodesAndBitLinesFollowTheModeAndLevel) {
    const SenseCase& c = GetParam();
    MemoryCells& w = openSub(2);
    w.Picture1->Print(marker());
    // The page opens writing with the level high, so each press is made only to leave that state.
    // The mode is switched first, so ReadLow lowers the level through the button in its reading
    // role.
    if (c.reading) w.Trigger(0).click();
    if (!c.data) w.Trigger(1).click();
    EXPECT_TRUE(markerLeft(w)) << "a press redraws only the state part";
    EXPECT_EQ(w.WriteMode != 0, !c.reading);
    const QString d = c.data ? "1" : "0", notD = c.data ? "0" : "1";
    const auto digitIn = [&](int x, int y) { return at(w, x, y); };
    EXPECT_EQ(digitIn(310, 95), d);
    EXPECT_EQ(digitIn(450, 215), d);
    EXPECT_EQ(digitIn(220, 215), notD);
    EXPECT_EQ(digitIn(20, 175), c.reading ? "0" : "1") << "the R/W level";
    // When reading, the level changes only the digits and the second caption. Both gate outputs
    // read 1 whatever the data, as a NAND gives with its R/W input at 0, and the transistors and
    // diodes keep one state.
    if (c.reading) {
        EXPECT_EQ(at(w, 118, 105), "T1 ON.");
        EXPECT_EQ(at(w, 204, 80), "D1 OFF.");
        EXPECT_EQ(at(w, 478, 165), "T4 ON.");
        EXPECT_EQ(at(w, 475, 80), "D2 OFF.");
        EXPECT_EQ(digitIn(115, 125), "1");
        EXPECT_EQ(digitIn(145, 195), "1");
        EXPECT_EQ(caption(w, 0), "Write Cell");
        EXPECT_EQ(caption(w, 1), c.data ? "Bitline Low" : "Bitline High");
        EXPECT_EQ(at(w, 290, 270), "From memory cell.");
    } else {
        // When writing, the two sides are opposites. With data 1, T1 is on with D1 and T2 off,
        // while T4 is off with D2 and T3 on; data 0 turns each of them over.
        EXPECT_EQ(at(w, 118, 105), c.data ? "T1 ON." : "T1 OFF.");
        EXPECT_EQ(at(w, 204, 80), c.data ? "D1 and T2 OFF." : "D1 and T2 ON.");
        EXPECT_EQ(at(w, 478, 165), c.data ? "T4 OFF." : "T4 ON.");
        EXPECT_EQ(at(w, 433, 80), c.data ? "D2 and T3 ON." : "D2 and T3 OFF.");
        // G1 inverts NOT Data, G2 inverts Data.
        EXPECT_EQ(digitIn(115, 125), d);
        EXPECT_EQ(digitIn(145, 195), notD);
        EXPECT_EQ(caption(w, 0), "Read Cell");
        EXPECT_EQ(caption(w, 1), c.data ? "Input Data Low" : "Input Data High");
        EXPECT_EQ(at(w, 300, 270), "To memory cell.");
    }
}

const SenseCase SenseCases[] = {
    {"WriteHigh", false, true},
    {"WriteLow", false, false},
    {"ReadHigh", true, true},
    {"ReadLow", true, false},
};
void PrintTo(const SenseCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Modes, SenseAmplifierState, ::testing::ValuesIn(SenseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemoryCellsTest, SmallNandFrontGrowsWithTheZoomStep) {
    MemoryCells& w = openSub(2);
    // Draws one gate on an emptied picture and returns the radius of its first arc. Without the
    // Cls the second call would find the first call's arc again.
    const auto frontRadius = [&] {
        w.Picture1->Cls();
        std::int16_t x = 83, y = 140;
        w.smallNAND(x, y);
        for (const platform::DrawItem& d : w.Picture1->drawn())
            if (d.kind == platform::DrawItem::Kind::Arc) return d.radius;
        // Written -1.0 because both returns of the lambda must have the same type, double. As a
        // negative radius it fails the ASSERT_GT below when no arc was drawn.
        return -1.0;
    };
    const float saved = FontIncrement;
    FontIncrement = 0;
    const double r0 = frontRadius();
    FontIncrement = 5;
    const double r5 = frontRadius();
    // Put back before the ASSERT, which leaves the test at once when it fails and would carry the
    // changed zoom step into later tests.
    FontIncrement = saved;
    ASSERT_GT(r0, 0);
    // The ratio cancels any scale common to both drawings. From step 0 to step 5 the radius goes
    // from 15 to 16 units, so about 1.067 is expected.
    EXPECT_NEAR(r5 / r0, (15 + 0.2 * 5) / 15.0, 1e-3);
}

// ---- Page 3: the bipolar memory cell -----------------------------------------------------------

TEST_F(MemoryCellsTest, NewCellOpensWritingDisabledAndHoldingZero) {
    // A new cell opens with the bit line at 1 but holding 0, since Select is disabled. T1 off with
    // T2 on is how the page shows a stored 0.
    MemoryCells& w = openSub(3);
    EXPECT_EQ(at(w, 200, 280), "Logic 1  (Cell disabled). Not Written to  cell via Bitline");
    EXPECT_EQ(at(w, 200, 300), "stored by T1, OFF and T2, ON");
    EXPECT_EQ(at(w, 280, 260), "Select (disabled)");
    EXPECT_TRUE(w.Trigger(2).isEnabled());
}

TEST_F(MemoryCellsTest, WritingWithSelectWritesEachBitLineChangeAndLoweringSelectKeepsIt) {
    MemoryCells& w = openSub(3);
    w.Picture1->Print(marker());
    w.Trigger(1).click();  // Select enabled
    EXPECT_TRUE(markerLeft(w)) << "a press redraws only the state part";
    // Enabling Select is itself a write: the bit line's 1 enters the cell without a press of the
    // bit line button.
    EXPECT_EQ(at(w, 200, 280), "Logic 1  Written to  cell via Bitline");
    EXPECT_EQ(at(w, 205, 114), "ON");
    EXPECT_EQ(at(w, 370, 114), "OFF");
    w.Trigger(2).click();  // bit line 0
    EXPECT_EQ(w.StoredBit, 0);
    EXPECT_EQ(at(w, 200, 300), "stored by T1, OFF and T2, ON");
    w.Trigger(2).click();  // bit line 1
    EXPECT_EQ(w.StoredBit, -1);
    w.Trigger(1).click();  // Select disabled
    EXPECT_EQ(caption(w, 1), "Select (enabled)");
    w.Trigger(2).click();  // bit line 0: not written
    EXPECT_EQ(w.StoredBit, -1);
    // The status line reports the bit line, now 0, while the line below it reports the cell, still
    // 1 with T1 on.
    EXPECT_EQ(at(w, 200, 280), "Logic 0  (Cell disabled). Not Written to  cell via Bitline");
    EXPECT_EQ(at(w, 200, 300), "stored by T1, ON and T2, OFF");
}

TEST_F(MemoryCellsTest, ReadingPutsTheCellOnTheBitLineAndLocksIt) {
    MemoryCells& w = openSub(3);
    // These five presses end with the cell at 1 and the bit line at 0. The two must differ, or the
    // read below could not be seen to move the bit line.
    w.Trigger(2).click();  // bit line 0, Select disabled: the cell keeps 0
    w.Trigger(1).click();  // Select enabled: 0 written
    w.Trigger(2).click();  // bit line 1 written
    w.Trigger(1).click();  // Select disabled
    w.Trigger(2).click();  // bit line 0, not written
    ASSERT_EQ(w.StoredBit, -1);
    w.Trigger(0).click();  // read
    EXPECT_FALSE(w.Trigger(2).isEnabled());
    EXPECT_EQ(caption(w, 0), "Write to Cell");
    // Switching to read with Select disabled does not connect the cell, so the bit line keeps its
    // 0.
    EXPECT_EQ(at(w, 200, 280), "Logic 0  (Cell disabled). Not Read from cell via Bitline");
    w.Trigger(1).click();  // Select enabled: the cell drives the bit line
    EXPECT_EQ(w.BitLineHigh, -1);
    EXPECT_EQ(at(w, 200, 280), "Logic 1  Read from cell via Bitline");
    EXPECT_EQ(at(w, 30, 280), "Read from cell.");
    // A press that reaches the disabled button changes nothing.
    w.Trigger_Click(2);
    // In Qt click() does nothing on a disabled button, so the handler was called directly. Had it
    // acted, the bit line would have toggled to 0.
    EXPECT_EQ(w.BitLineHigh, -1);
    EXPECT_EQ(w.StoredBit, -1);
}

struct StatusCase {
    const char* name;
    bool writing, selected, bit;
    const char* line;
};
class BipolarStatus : public MemoryCellsTest, public ::testing::WithParamInterface<StatusCase> {};

// The table holds all eight combinations of mode, Select and bit line. StoredBit is left as the
// page opened it, so the line must follow BitLineHigh as set, not the cell.
TEST_P(BipolarStatus, StatusLineNamesModeSelectAndBitLine) {
    const StatusCase& c = GetParam();
    MemoryCells& w = openSub(3);
    // Set the fields as the buttons leave them; a redraw shows them.
    w.WriteMode = c.writing ? -1 : 0;
    w.CellSelected = c.selected ? -1 : 0;
    w.BitLineHigh = c.bit ? -1 : 0;
    w.results();
    EXPECT_EQ(at(w, 200, 280), c.line);
    // The bit line can be driven by hand only while writing; when reading, the cell drives it.
    EXPECT_EQ(w.Trigger(2).isEnabled(), c.writing);
    EXPECT_EQ(caption(w, 2), c.bit ? "Bitline 0" : "Bitline 1");
}

const StatusCase StatusCases[] = {
    {"WriteSelected1", true, true, true, "Logic 1  Written to  cell via Bitline"},
    {"WriteSelected0", true, true, false, "Logic 0  Written to  cell via Bitline"},
    {"WriteDisabled1", true, false, true, "Logic 1  (Cell disabled). Not Written to  cell via Bitline"},
    {"WriteDisabled0", true, false, false, "Logic 0  (Cell disabled). Not Written to  cell via Bitline"},
    {"ReadSelected1", false, true, true, "Logic 1  Read from cell via Bitline"},
    {"ReadSelected0", false, true, false, "Logic 0  Read from cell via Bitline"},
    {"ReadDisabled1", false, false, true, "Logic 1  (Cell disabled). Not Read from cell via Bitline"},
    {"ReadDisabled0", false, false, false, "Logic 0  (Cell disabled). Not Read from cell via Bitline"},
};
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Lines, BipolarStatus, ::testing::ValuesIn(StatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Only the read/write button switches the mode -----------------------------------------------

struct RedrawCase {
    const char* name;
    int sub;
    bool reading;
};
// Combine pairs each of the four cases with each of the four redraw routes, sixteen tests in all,
// so the parameter is a tuple.
class ModeKeptOnRedraw : public MemoryCellsTest,
                         public ::testing::WithParamInterface<std::tuple<RedrawCase, redrawtest::Route>> {};

TEST_P(ModeKeptOnRedraw, ARedrawChangesNoFieldAndDrawsTheSame) {
    const auto& [c, route] = GetParam();
    MemoryCells& w = openSub(c.sub);
    if (c.sub == 3) w.Trigger(1).click();  // Select enabled: a mode switch would read or write
    // The level button is Trigger(1) on the sense amplifier and Trigger(2) on the cell. On the
    // cell page Select is already enabled, so this press also writes the 0.
    w.Trigger(2 == c.sub ? 1 : 2).click();  // bit line 0
    if (c.reading) w.Trigger(0).click();
    const QString before = state(w);
    const QString caption0 = caption(w, 0), caption1 = caption(w, 1);
    const bool trigger2 = w.Trigger(2).isEnabled();
    // A press redraws only the state part, so a full drawing is made first. The texts are then
    // compared between two full drawings.
    w.results();
    const auto drawn = redrawtest::drawnTextsOf(*w.Picture1);
    redrawtest::redrawBy(route, w);
    EXPECT_EQ(state(w), before);
    EXPECT_EQ(caption(w, 0), caption0);
    EXPECT_EQ(caption(w, 1), caption1);
    EXPECT_EQ(w.Trigger(2).isEnabled(), trigger2);
    // For ScaleDown only the fields, the captions and the button's state are compared, not the
    // list of texts.
    if (route != redrawtest::Route::ScaleDown) {
        EXPECT_EQ(redrawtest::drawnTextsOf(*w.Picture1), drawn);
    }
}

const RedrawCase RedrawCases[] = {
    {"SenseWriting", 2, false},
    {"SenseReading", 2, true},
    {"CellWriting", 3, false},
    {"CellReading", 3, true},
};
void PrintTo(const RedrawCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Routes, ModeKeptOnRedraw,
                         ::testing::Combine(::testing::ValuesIn(RedrawCases),
                                            ::testing::Values(redrawtest::Route::Resize, redrawtest::Route::ScaleDown,
                                                              redrawtest::Route::Print, redrawtest::Route::Copy)),
                         redrawtest::CaseAndRouteName());

// The two pages share WriteMode, so the reading mode chosen on the cell page shows on the sense
// amplifier too. Opening either page must neither reset the mode nor make the selected cell read
// or write again.
TEST_F(MemoryCellsTest, AVisitToTheSenseAmplifierLeavesTheCellAsItWas) {
    MemoryCells& w = openSub(3);
    w.Trigger(1).click();  // Select enabled, bit 1 written
    w.Trigger(0).click();  // reading
    const QString before = state(w);
    openSub(2);
    EXPECT_EQ(caption(w, 0), "Write Cell") << "the sense amplifier opens reading, as left";
    openSub(3);
    EXPECT_EQ(state(w), before);
    EXPECT_EQ(caption(w, 0), "Write to Cell");
    EXPECT_FALSE(w.Trigger(2).isEnabled());
}

}  // namespace
