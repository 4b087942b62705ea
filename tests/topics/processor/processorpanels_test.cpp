#include "topics/processor/processorpanels.h"

#include "tests/topics/processor/processorfixture.h"

using namespace tavimo;
using platform::DrawItem;
using Kind = DrawItem::Kind;

namespace {

// The texts in the address column (x 520) and content column (x 570) of a
// memory or stack panel, in drawing order, with their colours.
struct Row {
    QString address;
    QString content;
    platform::OleColor colour;
};

std::vector<Row> rowsOf(const platform::PictureBox& box, double top) {
    std::vector<Row> rows;
    for (const DrawItem* t : box.drawnTexts()) {
        if (t->p1.y() < top) continue;
        if (t->p1.x() == 520 + 30) rows.push_back({t->text, QString(), t->colour});
        else if (t->p1.x() == 570 + 30 && !rows.empty()) rows.back().content = t->text;
    }
    return rows;
}

}  // namespace

class PanelTest : public ProcessorTest {};

TEST_F(PanelTest, AccumulatorPanelShowsTheByteAndChangesNoFlag) {
    ProcessorState.RegisterA = "1FF";
    setFlags(ProcessorState, "01000010");
    DrawAccumulator();
    EXPECT_EQ(ProcessorState.RegisterA, "FF");
    EXPECT_EQ(flagsOf(ProcessorState), "01000010") << "a redraw is no instruction";

    EXPECT_EQ(text("Accumulator.").p1, at(40, 26));
    const DrawItem& value = text("FFh");
    EXPECT_EQ(value.p1, at(80, 37));
    EXPECT_TRUE(value.bold);
    EXPECT_EQ(value.colour, colour(4));
    EXPECT_EQ(text("Decimal =  255").p1, at(40, 53));
    const DrawItem& label = text("Binary =");
    const DrawItem& digits = text("11111111");
    EXPECT_EQ(digits.p1.x(), label.p1.x() + std::lround(label.textWidth) + 10);
    EXPECT_EQ(digits.p1.y(), at(0, 63).y());

    // The frame: a filled box with shadow in colour 14, outlined in colour 4.
    const auto boxes = testing_support::itemsOf(box, Kind::FilledBox);
    ASSERT_GE(boxes.size(), 2u);
    const QPointF corner(30 + 30, 23 * 1.28f);
    EXPECT_EQ(boxes[0]->p1, corner + QPointF(2, 2));  // the black shadow
    EXPECT_EQ(boxes[1]->p1, corner);
    EXPECT_EQ(boxes[1]->fillColour, colour(14));
    const auto outlines = testing_support::itemsOf(box, Kind::Box);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0]->colour, colour(4));
}

TEST_F(PanelTest, RegistersAreKeptAsTwoDigitsOfTheirByte) {
    struct Case {
        const char* before;
        const char* after;
    };
    for (const Case& c : {Case{"5", "05"}, Case{"5 ", "05"}, Case{"100", "00"}, Case{"0105", "05"},
                          Case{"a0", "A0"}, Case{"80", "80"}}) {
        ProcessorState.RegisterA = c.before;
        ProcessorState.RegisterX = c.before;
        ProcessorState.RegisterY = c.before;
        DrawAccumulator();
        DrawXRegister();
        DrawYRegister();
        EXPECT_EQ(ProcessorState.RegisterA, c.after) << c.before;
        EXPECT_EQ(ProcessorState.RegisterX, c.after) << c.before;
        EXPECT_EQ(ProcessorState.RegisterY, c.after) << c.before;
    }
    EXPECT_EQ(flagsOf(ProcessorState), "00000000");
}

TEST_F(PanelTest, IndexRegisterPanelsHaveTheirOwnPlaces) {
    ProcessorState.RegisterX = "40";
    ProcessorState.RegisterY = "81";
    DrawXRegister();
    DrawYRegister();
    EXPECT_EQ(text("X Index Register.").p1, at(40, 85));
    EXPECT_EQ(text("40h").p1, at(80, 96));
    EXPECT_EQ(text("40h").colour, colour(12));
    EXPECT_EQ(text("Decimal =  64").p1, at(40, 112));
    EXPECT_EQ(text("01000000").p1.y(), at(0, 122).y());
    EXPECT_EQ(text("Y Index Register.").p1, at(40, 144));
    EXPECT_EQ(text("81h").p1, at(80, 155));
    EXPECT_EQ(text("81h").colour, colour(2));
    EXPECT_EQ(text("Decimal =  129").p1, at(40, 171));
    EXPECT_EQ(text("10000001").p1.y(), at(0, 181).y());
}

TEST_F(PanelTest, ProgramCounterShowsSixteenBits) {
    ProcessorState.ProgramCounter = 0x1234;
    DrawProgramCounter();
    EXPECT_EQ(text("Program Counter.").p1, at(270, 33));
    EXPECT_EQ(text("1234h").p1, at(310, 44));
    EXPECT_EQ(text("1234h").colour, colour(15));
    EXPECT_EQ(text("Decimal =  4660").p1, at(263, 60));
    EXPECT_EQ(text("0001001000110100").p1.y(), at(0, 70).y());
    EXPECT_EQ(text("0001001000110100").fontSize, 8);  // size 7 plus one

    // A value that a window wrote beyond sixteen bits is shown as the counter holds it.
    box.Cls();
    ProcessorState.ProgramCounter = 65537;
    DrawProgramCounter();
    text("0001h");
    text("Decimal =  1");
    text("0000000000000001");
}

TEST_F(PanelTest, MemoryPanelFollowsTheEffectiveAddress) {
    struct Case {
        long cursor;
        const char* first;
        const char* last;
        int highlightedRow;  // -1 none
    };
    for (const Case& c : {Case{12, "0000", "0015", 12}, Case{16, "0006", "001B", 10},
                          Case{-5, "0000", "0015", -1}, Case{0x1234, "122A", "123F", 10}}) {
        box.Cls();
        ProcessorState.EffectiveAddress = c.cursor;
        DrawMemoryWindow();
        const auto rows = rowsOf(box, at(0, 50).y());
        ASSERT_EQ(rows.size(), 22u);
        EXPECT_EQ(rows.front().address, c.first) << c.cursor;
        EXPECT_EQ(rows.back().address, c.last) << c.cursor;
        for (int k = 0; k < 22; ++k)
            EXPECT_EQ(rows[k].colour, colour(k == c.highlightedRow ? 11 : 14)) << c.cursor << " row " << k;
    }
    text("Random Access");
    EXPECT_EQ(text("Memory.").p1, at(533, 22));
}

// Near the last cell the memory panel's rows end at 2710h; the stack panel
// lists page 1 only.
TEST_F(PanelTest, RowsShowCellsPaddedAndOnlyCellsThatExist) {
    ProcessorState.ProcessorMemory.write(9995, "5");
    ProcessorState.ProcessorMemory.write(9996, "AB");
    ProcessorState.EffectiveAddress = 9995;
    DrawMemoryWindow();
    auto rows = rowsOf(box, at(0, 50).y());
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0].address, "26FB");
    EXPECT_EQ(rows[16].address, "270B");
    EXPECT_EQ(rows[16].content, "05h");
    EXPECT_EQ(rows[16].colour, colour(11)) << "the cursor's row";
    EXPECT_EQ(rows[17].content, "ABh");
    EXPECT_EQ(rows[21].address, "2710");
    EXPECT_EQ(rows[21].content, "00h");

    box.Cls();
    ProcessorState.StackPointer = 0x101;
    DrawStack();
    rows = rowsOf(box, at(0, 144).y());
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0].address, "0100") << "nothing below page 1";
    EXPECT_EQ(rows[0].content, "00h");
    EXPECT_EQ(rows[1].colour, colour(11));
}

TEST_F(PanelTest, StackPanelsShowThePointerAndTheCellsAroundIt) {
    ProcessorState.ProcessorMemory.write(0x1FE, "36");
    struct Case {
        long pointer;
        const char* shown;
        const char* first;
        const char* last;
        int pointerRow;
    };
    for (const Case& c : {Case{0x1F0, "F0h", "01ED", "01F8", 3}, Case{0x1FD, "FDh", "01F4", "01FF", 9},
                          Case{0x1FF, "FFh", "01F4", "01FF", 11}}) {
        box.Cls();
        ProcessorState.StackPointer = c.pointer;
        DrawStack();
        EXPECT_EQ(text(c.shown).p1, at(513, 17));
        const auto rows = rowsOf(box, at(0, 144).y());
        ASSERT_EQ(rows.size(), 12u);
        EXPECT_EQ(rows.front().address, c.first);
        EXPECT_EQ(rows.back().address, c.last) << "page 1 ends the stack";
        EXPECT_EQ(rows[static_cast<size_t>(c.pointerRow)].address, hexWord(c.pointer));
        for (int k = 0; k < 12; ++k) EXPECT_EQ(rows[k].colour, colour(k == c.pointerRow ? 11 : 14)) << k;
        if (c.pointer >= 0x1F4) {
            EXPECT_EQ(rows[0x1FE - 0x1F4].content, "36h");
        }
    }
    EXPECT_EQ(text("Stack Pointer.").p1, at(473, 6));
    EXPECT_EQ(text("Decimal =  255").p1, at(473, 33));
    EXPECT_EQ(text("Binary = 11111111").p1, at(473, 43));
    EXPECT_EQ(text("Microprocessor").p1, at(520, 106));
    EXPECT_EQ(text("Stack.").p1, at(548, 118));
}

TEST_F(PanelTest, MemoryAndStackPanelsAreRuledInTheirColours) {
    struct Case {
        void (*draw)();
        int top;
        int columnBottom;
        int rules;
        double ruleLength;
        int ink;
    };
    for (const Case& c : {Case{DrawMemoryWindow, 10, 290, 22, 105, 1}, Case{DrawStack, 104, 279, 12, 110, 4}}) {
        box.Cls();
        c.draw();
        std::vector<const DrawItem*> lines = testing_support::itemsOf(box, Kind::Line);
        ASSERT_EQ(lines.size(), static_cast<size_t>(c.rules + 1));
        EXPECT_EQ(lines[0]->p1, QPointF(565 + 30, (c.top + 40) * 1.28f));
        EXPECT_EQ(lines[0]->p2, QPointF(565 + 30, c.columnBottom * 1.28f));
        for (const DrawItem* line : lines) EXPECT_EQ(line->colour, colour(c.ink));
        EXPECT_EQ(lines[1]->p2.x() - lines[1]->p1.x(), c.ruleLength);
        EXPECT_EQ(lines.back()->p1.y(), (c.top + 40 + 11 * (c.rules - 1)) * 1.28f);
    }
}

TEST_F(PanelTest, RegisterPanelsDrawInOrderAtOffsetThirty) {
    DrawXOffset = 0;
    ProcessorState.RegisterA = "05";
    ProcessorState.RegisterX = "04";
    ProcessorState.RegisterY = "04";
    DrawRegisterPanels();
    EXPECT_EQ(DrawXOffset, 30);
    std::vector<QString> titles;
    for (const QString& t : testing_support::textsOf(box))
        if (t.endsWith('.') && t.size() > 2) titles.push_back(t);
    EXPECT_EQ(titles, (std::vector<QString>{"X Index Register.", "Y Index Register.", "Accumulator.",
                                            "Status Register.", "Program Counter."}));
    EXPECT_EQ(flagsOf(ProcessorState), "00000000");
}

TEST_F(PanelTest, PanelsWithoutAPictureStillKeepTheRegister) {
    CurrentPicture = nullptr;
    ProcessorState.RegisterA = "123";
    DrawAccumulator();
    DrawStack();
    DrawMemoryWindow();
    EXPECT_EQ(ProcessorState.RegisterA, "23");
}
