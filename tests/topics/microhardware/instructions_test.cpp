// The instructions and control window, driven from the contents tree, its
// action buttons, the keypad and its two timers (ticked by hand), with the
// logic operations and the chip-select decoding checked against Boolean logic.
#include "instructionsfixture.h"
#include "redrawroutes.h"

#include "shell/theory.h"
#include "topics/microhardware/instructions.h"

#include <bitset>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

using namespace tavimo;
using platform::DrawItem;

namespace instructions_test {

constexpr int InstructionsFirstPosition = 208;
constexpr int InstructionsSlot = 98;
constexpr float InstructionsScale = 1.28f;
constexpr float ChipSelectScale = 1.21f;

class InstructionsTest : public instructionstest::InstructionsWindowTest {
protected:
    Instructions& openInstructions(int subTopic) {
        return openWindowAt<Instructions>(InstructionsFirstPosition + subTopic);
    }
    static QString instructionsShownAt(const platform::PictureBox& box, int x, int y,
                                       float scale = InstructionsScale) {
        return shownAt(box, x, y, 50, scale);
    }
    static platform::OleColor instructionsColourAt(const platform::PictureBox& box, int x, int y,
                                                   float scale = InstructionsScale) {
        return colourAt(box, x, y, 50, scale);
    }
    static int instructionsFilledBoxesAt(const platform::PictureBox& box, int x, int y, platform::OleColor code) {
        return filledBoxesAt(box, x, y, 50, InstructionsScale, code);
    }
};

// ---- Each sub-topic as the contents tree opens it --------------------------------------------

struct InstructionsPageCase {
    int sub;
    const char* title;
    std::vector<const char*> buttons;   // value buttons shown, by index
    std::vector<const char*> labels;
    std::vector<const char*> triggers;  // Trigger(0..3); nullptr hidden
};

void PrintTo(const InstructionsPageCase& c, std::ostream* os) { *os << c.title; }

class InstructionsPages : public InstructionsTest, public ::testing::WithParamInterface<InstructionsPageCase> {};

TEST_P(InstructionsPages, OpensWithCaptionButtonsValuesAndNotes) {
    const InstructionsPageCase& c = GetParam();
    Instructions& w = openInstructions(c.sub);
    EXPECT_EQ(SubTopic[InstructionsSlot], c.sub);
    EXPECT_EQ(w.Caption(), QStringLiteral("INSTRUCTIONS and CONTROL:   ") + QString::fromLatin1(c.title));
    for (int i = 0; i < 3; ++i) {
        const bool shown = i < static_cast<int>(c.buttons.size());
        EXPECT_EQ(!w.SelectButton(i).isHidden(), shown) << "value button " << i;
        EXPECT_EQ(!w.InputLabel(i).isHidden(), shown) << "value label " << i;
        if (!shown) continue;
        EXPECT_EQ(w.SelectButton(i).text(), QString::fromLatin1(c.buttons[i]));
        EXPECT_EQ(w.InputLabel(i).text(), QString::fromLatin1(c.labels[i]));
        EXPECT_TRUE(w.SelectButton(i).isEnabled());
    }
    for (int i = 0; i < 4; ++i) {
        const char* caption = c.triggers[static_cast<size_t>(i)];
        EXPECT_EQ(!w.Trigger(i).isHidden(), caption != nullptr) << "Trigger " << i;
        EXPECT_EQ(w.Trigger(i).isEnabled(), caption != nullptr) << "Trigger " << i;
        if (caption) { EXPECT_EQ(w.Trigger(i).text(), QString::fromLatin1(caption)); }
    }
    // Notes only: no calculations and no graph.
    EXPECT_EQ(NotesEnabled, -1);
    EXPECT_EQ(CalcEnabled, 0);
    EXPECT_EQ(GraphEnabled, 0);
    EXPECT_EQ(ToolbarMask[InstructionsSlot], PrintBit | CopyBit | NotesBit);

    w.TheoryButton();
    for (const QString* p : {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4}) EXPECT_FALSE(p->isEmpty());
    EXPECT_EQ(platform::instance<Theory>().Caption(), w.Caption());
    // After a page the drawing values are back at the window's rest values.
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
}

INSTANTIATE_TEST_SUITE_P(
    EverySubTopic, InstructionsPages,
    ::testing::Values(
        InstructionsPageCase{0, "Instruction Register.", {"Register A", "Operand"}, {"10101111", "11010001"},
                             {"Code 00", "Code 01", "Code 10", "Code 11"}},
        InstructionsPageCase{1, "Instruction Decoder.", {}, {}, {"Code 00", "Code 01", "Code 10", "Code 11"}},
        InstructionsPageCase{2, "Control Signals.", {}, {}, {"Read/Write", "Select Chip", "Clock", nullptr}},
        InstructionsPageCase{3, "Chip Select.", {"8-bit Address"}, {"10110101"}, {nullptr, nullptr, nullptr, nullptr}}));

TEST_F(InstructionsTest, TheFourActionButtonsSitApartOnTheLowerRow) {
    Instructions& w = openInstructions(0);
    std::vector<QRect> places;
    for (int i = 0; i < 4; ++i) places.push_back(w.Trigger(i).geometry());
    for (int i = 1; i < 4; ++i) EXPECT_LE(places[i].right(), places[i - 1].left()) << "Trigger " << i;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(places[3].intersects(w.InputLabel(i).geometry()));
}

// ---- Instruction register ----------------------------------------------------------------------

TEST(InstructionsLogic, EveryOperationFollowsItsTruthTableBitByBit) {
    const QString codes[] = {QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("10"), QStringLiteral("11")};
    for (unsigned a = 0; a < 256; a += 7) {
        for (unsigned b = 0; b < 256; b += 11) {
            const std::bitset<8> ra(a), op(b);
            const QString aText = QString::fromStdString(ra.to_string());
            const QString bText = QString::fromStdString(op.to_string());
            const std::bitset<8> expected[] = {ra & op, ra | op, ra ^ op, ~ra};
            for (int k = 0; k < 4; ++k)
                ASSERT_EQ(Instructions::AluResult(codes[k], aText, bText),
                          QString::fromStdString(expected[k].to_string()))
                    << aText.toStdString() << " " << codes[k].toStdString() << " " << bText.toStdString();
        }
    }
    EXPECT_EQ(Instructions::AluResult(QStringLiteral("R"), QStringLiteral("11111111"), QStringLiteral("11111111")),
              QStringLiteral("00000000"));
}

struct InstructionsCodeCase {
    int button;
    const char* code;
    const char* accumulator;
    bool operandEnabled;
};

class InstructionsCodes : public InstructionsTest, public ::testing::WithParamInterface<InstructionsCodeCase> {};

TEST_P(InstructionsCodes, ACodeButtonComputesShowsAndMarksItsOperation) {
    const InstructionsCodeCase& c = GetParam();
    Instructions& w = openInstructions(0);
    w.Trigger(c.button).click();
    const platform::PictureBox& pic = *w.Picture1;
    EXPECT_EQ(w.OperationCode, QString::fromLatin1(c.code));
    EXPECT_EQ(w.AccumulatorBits, QString::fromLatin1(c.accumulator));
    // The accumulator on its box, the code and the values in the register.
    EXPECT_EQ(instructionsShownAt(pic, 90, 55), QString::fromLatin1(c.accumulator));
    EXPECT_EQ(instructionsColourAt(pic, 90, 55), colour(10));
    EXPECT_EQ(instructionsShownAt(pic, 200, 150), QString::fromLatin1(c.code));
    EXPECT_EQ(instructionsShownAt(pic, 440, 55), QStringLiteral("10101111"));
    EXPECT_EQ(instructionsShownAt(pic, 330, 150), QStringLiteral("11010001"));
    // The selected row of the table in blue on its bar, the others yellow.
    const int y = 235 + 15 * c.button;
    EXPECT_EQ(instructionsFilledBoxesAt(pic, 45, y, 11), 1);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(instructionsColourAt(pic, 60, 235 + 15 * k), colour(k == c.button ? 1 : 14)) << "row " << k;
        EXPECT_EQ(instructionsColourAt(pic, 110, 235 + 15 * k), colour(k == c.button ? 1 : 14)) << "row " << k;
    }
    EXPECT_EQ(w.SelectButton(1).isEnabled(), c.operandEnabled);
    EXPECT_EQ(w.InputLabel(1).isEnabled(), c.operandEnabled);
}

INSTANTIATE_TEST_SUITE_P(DefaultValues, InstructionsCodes,
                         ::testing::Values(InstructionsCodeCase{0, "00", "10000001", true},
                                           InstructionsCodeCase{1, "01", "11111111", true},
                                           InstructionsCodeCase{2, "10", "01111110", true},
                                           InstructionsCodeCase{3, "11", "01010000", false}));

TEST_F(InstructionsTest, NotGreysTheOperandAndAnotherCodeBringsItBack) {
    Instructions& w = openInstructions(0);
    w.Trigger(3).click();
    EXPECT_FALSE(w.SelectButton(1).isEnabled());
    w.Trigger(1).click();
    EXPECT_TRUE(w.SelectButton(1).isEnabled());
    EXPECT_TRUE(w.InputLabel(1).isEnabled());
}

TEST_F(InstructionsTest, TheWorkedExampleStaysWhateverTheValues) {
    Instructions& w = openInstructions(0);
    enter(w, QStringLiteral("11111111"), 0);
    w.Trigger(2).click();
    const platform::PictureBox& pic = *w.Picture1;
    const std::pair<int, const char*> example[] = {{112, "00001010"}, {125, "00011111"}, {155, "00001010"},
                                                   {167, "00011111"}, {179, "00010101"}, {191, "11110101"}};
    for (const auto& [y, bits] : example) EXPECT_EQ(instructionsShownAt(pic, 520, y), QString::fromLatin1(bits));
    EXPECT_EQ(instructionsShownAt(pic, 470, 179), QStringLiteral("XOR"));
}

TEST_F(InstructionsTest, KeypadEntriesAreKeptAsEightBitsAndRecomputed) {
    Instructions& w = openInstructions(0);
    enter(w, QStringLiteral("1"), 0);
    EXPECT_EQ(w.RegisterABits, QStringLiteral("00000001"));
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("00000001"));
    EXPECT_EQ(w.AccumulatorBits, QStringLiteral("00000001"));  // AND 11010001
    EXPECT_EQ(instructionsShownAt(*w.Picture1, 440, 55), QStringLiteral("00000001"));

    // More than eight digits are refused: the label shows the bits kept.
    enter(w, QStringLiteral("1000000001"), 1);
    EXPECT_EQ(w.OperandBits, QStringLiteral("11010001"));
    EXPECT_EQ(w.InputLabel(1).text(), QStringLiteral("11010001"));
    ASSERT_FALSE(platform::msgBoxLog().empty());
    EXPECT_EQ(platform::msgBoxLog().back().title, QStringLiteral("Input not accepted."));
    // Zeros in front do not count.
    enter(w, QStringLiteral("0000000001"), 1);
    EXPECT_EQ(w.OperandBits, QStringLiteral("00000001"));
    EXPECT_EQ(w.InputLabel(1).text(), QStringLiteral("00000001"));
    EXPECT_EQ(w.AccumulatorBits, QStringLiteral("00000001"));
    EXPECT_EQ(instructionsShownAt(*w.Picture1, 330, 150), QStringLiteral("00000001"));
}

TEST_F(InstructionsTest, ChoosingTheSubTopicAgainRestoresTheValues) {
    Instructions& w = openInstructions(0);
    enter(w, QStringLiteral("1"), 0);
    enter(w, QStringLiteral("1"), 1);
    w.Trigger(2).click();
    openInstructions(0);
    EXPECT_EQ(w.RegisterABits, QStringLiteral("10101111"));
    EXPECT_EQ(w.OperandBits, QStringLiteral("11010001"));
    EXPECT_EQ(w.OperationCode, QStringLiteral("00"));
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("10101111"));
    EXPECT_EQ(w.InputLabel(1).text(), QStringLiteral("11010001"));
    EXPECT_EQ(w.AccumulatorBits, QStringLiteral("10000001"));
}

// ---- Instruction decoder -------------------------------------------------------------------------

TEST_F(InstructionsTest, TheDecoderRaisesOnlyTheLineOfTheCode) {
    Instructions& w = openInstructions(1);
    const char* const names[] = {"AND", "OR", "XOR", "NOT"};
    for (int code = 0; code < 4; ++code) {
        w.Trigger(code).click();
        const platform::PictureBox& pic = *w.Picture1;
        for (int k = 0; k < 4; ++k) {
            const int y = 85 + 20 * k;
            EXPECT_EQ(instructionsShownAt(pic, 325, y), k == code ? QStringLiteral("1") : QStringLiteral("0"))
                << "code " << code << " line " << k;
            EXPECT_EQ(instructionsShownAt(pic, 365, y), QString::fromLatin1(names[k]));
            EXPECT_EQ(instructionsColourAt(pic, 365, y), colour(k == code ? 1 : 4));
            EXPECT_EQ(instructionsColourAt(pic, 290, 235 + 15 * k), colour(k == code ? 1 : 11));
        }
        EXPECT_EQ(instructionsFilledBoxesAt(pic, 255, 234 + 15 * code, 11), 1);
        // The code's two bits, B (high) and A (low), in the operation-code box.
        const QString bits = instructionsShownAt(pic, 120, 282);
        EXPECT_EQ(bits.left(1), w.OperationCode.left(1));
        EXPECT_EQ(bits.right(1), w.OperationCode.right(1));
    }
}

TEST_F(InstructionsTest, TheCodeBitsSpreadAtALargerZoomStep) {
    Instructions& w = openInstructions(1);
    EXPECT_EQ(instructionsShownAt(*w.Picture1, 112, 260), QStringLiteral("B"));
    EXPECT_EQ(instructionsShownAt(*w.Picture1, 145, 260), QStringLiteral("A"));
    EXPECT_EQ(instructionsShownAt(*w.Picture1, 120, 282), QStringLiteral("0  0"));
    FontIncrement = 2;
    w.results();
    EXPECT_EQ(instructionsShownAt(*w.Picture1, 116, 260), QStringLiteral("B"));
    EXPECT_EQ(instructionsShownAt(*w.Picture1, 149, 260), QStringLiteral("A"));
    EXPECT_EQ(instructionsShownAt(*w.Picture1, 120, 282), QStringLiteral("0    0"));
}

// ---- Timers ------------------------------------------------------------------------------------------

TEST_F(InstructionsTest, TheTimersRunWhileActiveAndHandOverOnceASecond) {
    Instructions& w = openInstructions(1);
    EXPECT_EQ(w.Timer1->Interval(), 1000);
    EXPECT_EQ(w.Timer2->Interval(), 1000);
    w.Form_Activate();
    EXPECT_TRUE(w.Timer1->Enabled());
    EXPECT_TRUE(w.Timer2->Enabled());
    w.Timer1->fire();
    EXPECT_FALSE(w.Timer1->Enabled());
    EXPECT_TRUE(w.Timer2->Enabled());
    w.Timer2->fire();
    EXPECT_TRUE(w.Timer1->Enabled());
    EXPECT_FALSE(w.Timer2->Enabled());
    w.Form_Deactivate();
    EXPECT_FALSE(w.Timer1->Enabled());
    EXPECT_FALSE(w.Timer2->Enabled());
    w.Form_Activate();
    EXPECT_TRUE(w.Timer1->Enabled());
    EXPECT_TRUE(w.Timer2->Enabled());
}

// ---- Control signals ------------------------------------------------------------------------------------

class InstructionsControlTest : public InstructionsTest {
protected:
    // The five levels RD, WR, CE1, CE2 and clock as they show.
    static QString levels(const platform::PictureBox& pic) {
        QString shown;
        for (int k = 0; k < 5; ++k) shown += instructionsShownAt(pic, 460, 114 + 15 * k);
        return shown;
    }
};

// What the control lines carry: Reading puts RD high and WR low, Writing the
// other way; the RAM is enabled by CE1, the input/output port by CE2.
QString levelsOf(bool reading, bool ram, bool clockHigh) {
    auto bit = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    return bit(reading) + bit(!reading) + bit(ram) + bit(!ram) + bit(clockHigh);
}

// The clock's waveform under the page: low from x 105, a rising edge at 130,
// high to the falling edge at 155, low again to 180, all at the level of
// y 285 and 260 (the page's units). The edge a step has marked is drawn in
// light blue, the rest in grey; the arrow over the falling edge is light blue
// while that edge is marked.
enum class MarkedEdge { None, Rising, Falling };

MarkedEdge markedEdge(const platform::PictureBox& pic) {
    const auto x = [](double page) { return page + 50; };
    const auto y = [](double page) { return page * InstructionsScale; };
    std::optional<platform::OleColor> rising, falling;  // the last stroke drawn on each edge
    for (const DrawItem& d : pic.drawn()) {
        if (d.kind != DrawItem::Kind::Line || std::abs(d.p1.x() - d.p2.x()) > 0.01) continue;
        const double top = std::min(d.p1.y(), d.p2.y()), bottom = std::max(d.p1.y(), d.p2.y());
        if (std::abs(top - y(260)) > 0.6 || std::abs(bottom - y(285)) > 0.6) continue;
        if (std::abs(d.p1.x() - x(130)) < 0.01) rising = d.colour;
        if (std::abs(d.p1.x() - x(155)) < 0.01) falling = d.colour;
    }
    const platform::OleColor blue = platform::qbColor(9);
    if (rising == blue && falling != blue) return MarkedEdge::Rising;
    if (falling == blue && rising != blue) return MarkedEdge::Falling;
    return MarkedEdge::None;
}

TEST_F(InstructionsControlTest, ThePageOpensInTheStateItsLevelsShowAndItsHeadingNames) {
    Instructions& w = openInstructions(2);
    const platform::PictureBox& pic = *w.Picture1;
    // A new window writes to the input/output port, the clock low.
    EXPECT_EQ(instructionsShownAt(pic, 50, 20), QStringLiteral("Writing"));
    EXPECT_EQ(instructionsColourAt(pic, 50, 20), colour(4));
    EXPECT_NE(testing_support::findText(pic, QStringLiteral("Input/Output Port.")), nullptr);
    EXPECT_EQ(testing_support::findText(pic, QStringLiteral("Random Access Memory.")), nullptr);
    EXPECT_EQ(levels(pic), levelsOf(false, false, false));
    EXPECT_EQ(w.ClockPhase, 0);
    // The first step, with nothing pressed, passes the falling edge, where
    // the action is clocked: the clock reads 0 and nothing else changes.
    w.Timer2->fire();
    EXPECT_EQ(w.ClockPhase, -1);
    EXPECT_EQ(instructionsShownAt(pic, 50, 20), QStringLiteral("Writing"));
    EXPECT_NE(testing_support::findText(pic, QStringLiteral("e.g. Input/")), nullptr);
    EXPECT_NE(testing_support::findText(pic, QStringLiteral("Output Port.")), nullptr);
    EXPECT_EQ(levels(pic), levelsOf(false, false, false));
    // The next step passes the rising edge, takes the clock high and applies nothing.
    w.Timer2->fire();
    EXPECT_EQ(w.ClockPhase, 0);
    EXPECT_EQ(levels(pic), levelsOf(false, false, true));
    // Chosen again after Read/Write and Select Chip, the page opens reading
    // from the RAM.
    w.Trigger(0).click();
    w.Trigger(1).click();
    Instructions& again = openInstructions(2);
    ASSERT_EQ(&again, &w);
    EXPECT_EQ(instructionsShownAt(*w.Picture1, 50, 20), QStringLiteral("Reading"));
    EXPECT_EQ(instructionsColourAt(*w.Picture1, 50, 20), colour(1));
    EXPECT_NE(testing_support::findText(*w.Picture1, QStringLiteral("Random Access Memory.")), nullptr);
    EXPECT_EQ(levels(*w.Picture1), levelsOf(true, true, false));
}

TEST_F(InstructionsControlTest, AChoiceShowsOnlyAtTheNextApplyingClockStep) {
    Instructions& w = openInstructions(2);
    const platform::PictureBox& pic = *w.Picture1;
    w.Timer2->fire();  // applies: writing, port
    const size_t before = pic.drawn().size();
    w.Trigger(0).click();
    w.Trigger(1).click();
    EXPECT_EQ(pic.drawn().size(), before);  // nothing drawn at once
    EXPECT_EQ(w.OperationCode, QStringLiteral("S"));
    EXPECT_EQ(w.ReadSelected, -1);
    EXPECT_EQ(w.RamSelected, -1);
    w.Timer2->fire();  // clock low: no change
    EXPECT_EQ(instructionsShownAt(pic, 50, 20), QStringLiteral("Writing"));
    w.Timer2->fire();  // applies
    EXPECT_EQ(instructionsShownAt(pic, 50, 20), QStringLiteral("Reading"));
    EXPECT_EQ(instructionsColourAt(pic, 50, 20), colour(1));
    EXPECT_NE(testing_support::findText(pic, QStringLiteral("Random Access Memory.")), nullptr);
    EXPECT_EQ(levels(pic), QStringLiteral("10100"));
}

TEST_F(InstructionsControlTest, AClockStepDrawsInPlaceWhateverAnotherWindowLeftBehind) {
    Instructions& w = openInstructions(2);
    DrawXOffset = 0;
    DrawYScale = 1;
    w.Timer2->fire();
    EXPECT_EQ(instructionsShownAt(*w.Picture1, 460, 174), QStringLiteral("0"));
    EXPECT_EQ(markedEdge(*w.Picture1), MarkedEdge::Falling);
    EXPECT_EQ(instructionsShownAt(*w.Picture1, 50, 20), QStringLiteral("Writing"));
}

TEST_F(InstructionsControlTest, ReadWriteTwiceBetweenStepsChangesNothing) {
    Instructions& w = openInstructions(2);
    w.Timer2->fire();
    w.Timer2->fire();
    w.Trigger(0).click();
    w.Trigger(0).click();
    w.Timer2->fire();
    EXPECT_EQ(instructionsShownAt(*w.Picture1, 50, 20), QStringLiteral("Writing"));
    EXPECT_EQ(levels(*w.Picture1), QStringLiteral("01010"));
}

// At every step the Clock row shows the level the marked edge has left: 0
// once the marked falling edge has passed (where the page says the action is
// clocked, and a waiting choice shows), 1 after the marked rising edge; and
// a redraw shows the same.
class ClockRowFollowsTheMarkedEdge : public InstructionsControlTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClockRowFollowsTheMarkedEdge, AtEveryStep) {
    Instructions& w = openInstructions(2);
    const platform::PictureBox& pic = *w.Picture1;
    EXPECT_EQ(markedEdge(pic), MarkedEdge::None);
    EXPECT_EQ(instructionsShownAt(pic, 460, 174), QStringLiteral("0"));
    EXPECT_NE(testing_support::findText(pic, QStringLiteral("edge of waveform.")), nullptr);
    bool reading = false;
    for (int step = 1; step <= GetParam(); ++step) {
        w.Trigger(0).click();  // Read/Write, clocked at the next falling edge
        reading = !reading;
        w.Timer2->fire();
        const MarkedEdge edge = markedEdge(pic);
        ASSERT_NE(edge, MarkedEdge::None) << "step " << step;
        const QString level = edge == MarkedEdge::Falling ? QStringLiteral("0") : QStringLiteral("1");
        EXPECT_EQ(instructionsShownAt(pic, 460, 174), level) << "step " << step;
        // The arrow over the falling edge is marked with it: the last blue
        // arrow at its tip, unless white was drawn over the whole arrow after it.
        bool arrowMarked = false;
        const QPointF tip(155 + 50, 275 * InstructionsScale);
        const QRectF arrow(tip - QPointF(8, 8 * InstructionsScale), tip + QPointF(8, 0));
        for (const DrawItem& d : pic.drawn()) {
            if (d.kind == DrawItem::Kind::Pie && std::abs(d.p1.x() - tip.x()) < 0.6 && std::abs(d.p1.y() - tip.y()) < 1)
                arrowMarked = d.colour == colour(9);
            if (d.kind == DrawItem::Kind::FilledBox && d.colour == colour(15) &&
                QRectF(d.p1, d.p2).normalized().contains(arrow))
                arrowMarked = false;
        }
        EXPECT_EQ(arrowMarked, edge == MarkedEdge::Falling) << "step " << step;
        // Once the rising edge is marked, no ink of the falling edge's arrow
        // is left beside the (grey) falling edge: not even its outline.
        if (edge == MarkedEdge::Rising) {
            const QImage image = pic.Image();
            const double sx = image.width() / pic.ScaleWidth(), sy = image.height() / pic.ScaleHeight();
            int blue = 0;
            for (double x = tip.x() - 7; x <= tip.x() + 7; x += 0.5)
                for (double y = tip.y() - 7 * InstructionsScale; y <= tip.y(); y += 0.5) {
                    if (std::abs(x - tip.x()) < 1.5) continue;  // the edge itself
                    const QColor c = image.pixelColor(static_cast<int>(x * sx), static_cast<int>(y * sy));
                    blue += c.blue() > c.red() + 30;
                }
            EXPECT_EQ(blue, 0) << "step " << step << ": the arrow's outline is left";
        }
        // A choice shows at the falling edge only.
        if (edge == MarkedEdge::Falling) {
            EXPECT_EQ(instructionsShownAt(pic, 50, 20), reading ? QStringLiteral("Reading") : QStringLiteral("Writing"))
                << "step " << step;
        }
        w.results();
        EXPECT_EQ(markedEdge(pic), edge) << "step " << step << " redrawn";
        EXPECT_EQ(instructionsShownAt(pic, 460, 174), level) << "step " << step << " redrawn";
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, ClockRowFollowsTheMarkedEdge, ::testing::Values(1, 2, 3, 6),
                         [](const ::testing::TestParamInfo<int>& info) { return "Steps" + std::to_string(info.param); });

TEST_F(InstructionsControlTest, TheClockButtonDrawsTwoWhiteLinesAndARedrawLeavesTheClockRunning) {
    Instructions& w = openInstructions(2);
    w.Form_Activate();
    w.Timer2->fire();  // Timer1's turn
    w.Trigger(2).click();
    EXPECT_EQ(w.OperationCode, QStringLiteral("C"));
    // Two white lines over the page, nothing redrawn.
    int white = 0;
    for (const DrawItem& d : w.Picture1->drawn())
        if (d.kind == DrawItem::Kind::Line && d.colour == colour(15) && std::abs(d.p1.x() - 350) < 0.5) ++white;
    EXPECT_EQ(white, 2);
    EXPECT_TRUE(w.Timer1->Enabled());
    EXPECT_FALSE(w.Timer2->Enabled());
    w.results();
    EXPECT_TRUE(w.Timer1->Enabled()) << "a redraw leaves the clock running";
    EXPECT_FALSE(w.Timer2->Enabled());
}

// ---- Chip select -------------------------------------------------------------------------------------------

TEST(InstructionsLogic, ChipSelectDecodingMatchesEachDevicesGate) {
    const QString bit[] = {QStringLiteral("0"), QStringLiteral("1")};
    for (int a7 = 0; a7 < 2; ++a7) {
        for (int a6 = 0; a6 < 2; ++a6) {
            const int device = Instructions::selectedDevice(bit[a7], bit[a6]);
            const bool gates[] = {!a7 && !a6, !a7 && a6, a7 && !a6, a7 && a6};  // out, ROM, in, RAM
            for (int d = 0; d < 4; ++d) EXPECT_EQ(device == d, gates[d]) << a7 << a6 << " device " << d;
        }
    }
    EXPECT_EQ(Instructions::selectedDevice(QString(), QStringLiteral("1")), -1);
}

struct InstructionsAddressCase {
    const char* entry;
    const char* mode;
    int levelX, levelY;  // the selected device's chip-select level
};

void PrintTo(const InstructionsAddressCase& c, std::ostream* os) { *os << c.entry; }

class InstructionsChipSelect : public InstructionsTest,
                               public ::testing::WithParamInterface<InstructionsAddressCase> {};

TEST_P(InstructionsChipSelect, TheSelectedDeviceBlinksAndOnlyItsLevelIsHigh) {
    const InstructionsAddressCase& c = GetParam();
    Instructions& w = openInstructions(3);
    const platform::PictureBox& pic = *w.Picture1;
    if (QString::fromLatin1(c.entry) != w.AddressBits) enter(w, QString::fromLatin1(c.entry), 0);
    EXPECT_EQ(w.AddressBits, QString::fromLatin1(c.entry));
    for (int k = 0; k < 8; ++k) {
        const QString expected = QString::fromLatin1(c.entry).mid(7 - k, 1);
        EXPECT_EQ(w.AddressLine[static_cast<size_t>(k)], expected);
        EXPECT_EQ(instructionsShownAt(pic, 15, 43 + 10 * (7 - k), ChipSelectScale), expected) << "A" << k;
    }
    // Highlight: the mode text in light red on a white patch, its level covered.
    w.Timer1->fire();
    const DrawItem* red = nullptr;
    for (const DrawItem* t : pic.drawnTexts())
        if (t->colour == colour(12) && t->bold) red = t;
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->text, QString::fromLatin1(c.mode));
    // Restore: the selected device's level "1" in light red, the others "0" in green.
    w.Timer2->fire();
    const QPoint levels[] = {{430, 235}, {200, 220}, {430, 175}, {110, 220}};
    for (const QPoint at : levels) {
        const bool selected = at == QPoint(c.levelX, c.levelY);
        EXPECT_EQ(instructionsShownAt(pic, at.x(), at.y(), ChipSelectScale),
                  selected ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(instructionsColourAt(pic, at.x(), at.y(), ChipSelectScale), colour(selected ? 12 : 2));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, InstructionsChipSelect,
    ::testing::Values(InstructionsAddressCase{"10110101", "1  0 = Input Register.", 430, 175},
                      InstructionsAddressCase{"01000000", "0  1 = Read Only Memory.", 200, 220},
                      InstructionsAddressCase{"00111111", "0  0 = Output Register.", 430, 235},
                      InstructionsAddressCase{"11000000", "1  1 = Random Access Memory.", 110, 220}));

TEST_F(InstructionsTest, ANewAddressRedrawsOnlyItsLevels) {
    Instructions& w = openInstructions(3);
    const platform::PictureBox& pic = *w.Picture1;
    const size_t before = pic.drawn().size();
    const auto drawnBefore = texts(pic);
    const auto pages = std::count(drawnBefore.begin(), drawnBefore.end(), QStringLiteral("RAM"));
    enter(w, QStringLiteral("1000000"), 0);  // seven digits: A7 0, A6 1
    EXPECT_EQ(w.AddressBits, QStringLiteral("01000000"));
    EXPECT_GT(pic.drawn().size(), before);
    const auto all = texts(pic);
    EXPECT_EQ(std::count(all.begin(), all.end(), QStringLiteral("RAM")), pages);  // no redraw
    // The levels land where the page drew them.
    EXPECT_EQ(instructionsShownAt(pic, 15, 43, ChipSelectScale), QStringLiteral("0"));
    EXPECT_EQ(instructionsShownAt(pic, 15, 53, ChipSelectScale), QStringLiteral("1"));
    EXPECT_EQ(instructionsShownAt(pic, 110, 130, ChipSelectScale), QStringLiteral("0"));
    EXPECT_EQ(instructionsShownAt(pic, 148, 130, ChipSelectScale), QStringLiteral("1"));
    // A later drawing keeps the address the student entered.
    w.results();
    EXPECT_EQ(w.AddressBits, QStringLiteral("01000000"));
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("01000000"));
    EXPECT_EQ(instructionsShownAt(pic, 15, 53, ChipSelectScale), QStringLiteral("1"));
}

TEST_F(InstructionsTest, TheChipSelectPageStartsTimer1) {
    Instructions& w = openInstructions(3);
    EXPECT_TRUE(w.Timer1->Enabled());
    EXPECT_EQ(instructionsShownAt(*w.Picture1, 575, 46, ChipSelectScale), QStringLiteral("A7"));
    EXPECT_EQ(instructionsShownAt(*w.Picture1, 575, 116, ChipSelectScale), QStringLiteral("A0"));
}

// ---- Redraws while the animations run ----------------------------------------------------------------

// The control-signals page after presses and clock steps: "R" Read/Write,
// "S" Select Chip, "t" one Timer2 tick (a clock step).
struct ControlRedrawCase {
    const char* name;
    const char* actions;
};

void PrintTo(const ControlRedrawCase& c, std::ostream* os) { *os << c.name; }

class ControlSignalsRedraws : public InstructionsControlTest,
                              public ::testing::WithParamInterface<ControlRedrawCase> {};

TEST_P(ControlSignalsRedraws, ShowTheClockAndTheLastAppliedChoice) {
    Instructions& w = openInstructions(2);
    // The test's own model: a new window writes to the port with the clock
    // low; the steps pass the falling and the rising edge in turn, the first
    // step a falling edge; a choice takes effect on a falling edge, after
    // which the clock is low, and a rising edge leaves it high.
    bool reading = false, ram = false, clockHigh = false, fallingNext = true;
    std::pair<bool, bool> applied{false, false};
    for (const char* a = GetParam().actions; *a; ++a) {
        switch (*a) {
        case 'R':
            w.Trigger(0).click();
            reading = !reading;
            break;
        case 'S':
            w.Trigger(1).click();
            ram = !ram;
            break;
        default:
            w.Timer2->fire();
            if (fallingNext) applied = std::make_pair(reading, ram);
            clockHigh = !fallingNext;
            fallingNext = !fallingNext;
            break;
        }
    }
    // RD, WR, CE1, CE2 and the clock in the state in force, and its heading.
    const QString expected = levelsOf(applied.first, applied.second, clockHigh);
    const QString word = applied.first ? QStringLiteral("Reading") : QStringLiteral("Writing");
    const char* device = applied.second ? "   Random Access Memory." : " Input/Output Port.";
    for (redrawtest::Route route : redrawtest::allRoutes()) {
        SCOPED_TRACE(redrawtest::nameOf(route));
        redrawtest::redrawBy(route, w);
        const platform::PictureBox& pic = *w.Picture1;
        EXPECT_EQ(levels(pic), expected);
        EXPECT_EQ(instructionsShownAt(pic, 50, 20), word);
        EXPECT_NE(testing_support::findText(pic, QString::fromLatin1(device).trimmed()), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, ControlSignalsRedraws,
                         ::testing::Values(ControlRedrawCase{"AsOpened", ""},
                                           ControlRedrawCase{"ChoicesBeforeAnyStep", "RS"},
                                           ControlRedrawCase{"OneStepWritesToThePort", "t"},
                                           ControlRedrawCase{"ReadingFromRamApplied", "RSt"},
                                           ControlRedrawCase{"ClockLowKeepsWhatWasApplied", "Rtt"},
                                           ControlRedrawCase{"AChoiceWaitsForTheNextHighStep", "tR"},
                                           ControlRedrawCase{"AChoiceAppliedTwoStepsLater", "tRtt"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The chip-select page's blinking after its ticks: "1" a Timer1 tick
// (highlight), "2" a Timer2 tick (the levels put back).
struct ChipRedrawCase {
    const char* name;
    const char* address;
    const char* ticks;
    int device;  // the device A7 A6 select: 0 output, 1 ROM, 2 input, 3 RAM
};

void PrintTo(const ChipRedrawCase& c, std::ostream* os) { *os << c.name; }

class ChipSelectRedraws : public InstructionsTest, public ::testing::WithParamInterface<ChipRedrawCase> {
protected:
    // Whether the white patch of the highlight (15 x 10, `left` units left
    // of the level) was drawn after the last level text at `level`.
    static bool coveredAfterLevel(const platform::PictureBox& pic, QPoint level, int left) {
        const auto& items = pic.drawn();
        int lastText = -1, lastPatch = -1;
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            const DrawItem& d = items[static_cast<size_t>(i)];
            if (d.kind == DrawItem::Kind::Text && placedAt(d.p1, level.x(), level.y(), 50, ChipSelectScale))
                lastText = i;
            if (d.kind == DrawItem::Kind::FilledBox && d.fillColour == colour(15) &&
                std::abs(d.p2.x() - d.p1.x() - 15) < 0.6 &&
                std::abs(d.p1.x() - (level.x() - left + 50)) < 0.6 &&
                std::abs(d.p1.y() - level.y() * ChipSelectScale) < 0.6)
                lastPatch = i;
        }
        return lastText >= 0 && lastPatch > lastText;
    }
};

TEST_P(ChipSelectRedraws, ShowTheHighlightAndTheLevelsAsTheTicksLeftThem) {
    const ChipRedrawCase& c = GetParam();
    Instructions& w = openInstructions(3);
    if (QString::fromLatin1(c.address) != w.AddressBits) enter(w, QString::fromLatin1(c.address), 0);
    for (const char* t = c.ticks; *t; ++t) (*t == '1' ? w.Timer1 : w.Timer2)->fire();
    const QString ticks = QString::fromLatin1(c.ticks);
    const bool highlighted = ticks.endsWith(u'1');
    const bool levelsShown = ticks.contains(u'2');
    // The decoding table: A7 A6 as a number.
    const int device = 2 * (c.address[0] - '0') + (c.address[1] - '0');
    ASSERT_EQ(device, c.device);
    const char* const modes[4] = {"0  0 = Output Register.", "0  1 = Read Only Memory.", "1  0 = Input Register.",
                                  "1  1 = Random Access Memory."};
    const QPoint modeAt[4] = {{160, 10}, {160, 25}, {370, 10}, {370, 25}};
    const QPoint levelAt[4] = {{430, 235}, {200, 220}, {430, 175}, {110, 220}};
    for (redrawtest::Route route : redrawtest::allRoutes()) {
        SCOPED_TRACE(redrawtest::nameOf(route));
        redrawtest::redrawBy(route, w);
        const platform::PictureBox& pic = *w.Picture1;
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(modes[d]);
            const bool red = highlighted && d == device;
            EXPECT_EQ(instructionsShownAt(pic, modeAt[d].x(), modeAt[d].y(), ChipSelectScale),
                      QString::fromLatin1(modes[d]));
            EXPECT_EQ(instructionsColourAt(pic, modeAt[d].x(), modeAt[d].y(), ChipSelectScale), colour(red ? 12 : 6));
            const QString level = instructionsShownAt(pic, levelAt[d].x(), levelAt[d].y(), ChipSelectScale);
            EXPECT_EQ(level, !levelsShown ? QString() : d == device ? QStringLiteral("1") : QStringLiteral("0"));
            // The highlight covers the selected device's level with a white patch.
            EXPECT_EQ(coveredAfterLevel(pic, levelAt[d], d == 0 || d == 2 ? 5 : 0), red && levelsShown);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, ChipSelectRedraws,
    ::testing::Values(ChipRedrawCase{"AsOpened", "10110101", "", 2},
                      ChipRedrawCase{"InputRegisterHighlighted", "10110101", "1", 2},
                      ChipRedrawCase{"InputRegisterLevelsBack", "10110101", "12", 2},
                      ChipRedrawCase{"InputRegisterBlinkingOn", "10110101", "121", 2},
                      ChipRedrawCase{"ReadOnlyMemoryHighlighted", "01000000", "121", 1},
                      ChipRedrawCase{"OutputRegisterLevelsBack", "00111111", "1212", 0},
                      ChipRedrawCase{"RandomAccessMemoryHighlighted", "11000000", "12121", 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
