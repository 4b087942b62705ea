// The microprocessor block diagram page of the micro-computers window: the
// student enters a program counter and a data bus value, latches the data and
// runs LDA, LDX, LDY, INX, ADC and AND; every register, flag and address or
// data bit cell is read off the drawing.
#include "microcomputersfixture.h"
#include "redrawroutes.h"

#include <ostream>

using namespace tavimo;

namespace microcomputers_blockdiagram_test {

// Each value is the index given to w.Trigger. LDA to AND must stay contiguous and in this order,
// because the sequence test turns a mnemonic's list position into a button by adding it to LDA.
enum Button { DataLatch = 0, LDA = 1, LDX = 2, LDY = 3, INX = 4, ADC = 5, AND = 6, DefaultReset = 7 };

// The helpers that click, enter and read are static, so the captureless actions of the redraw
// cases can call them without a fixture object. The readers find text by its place on the drawing,
// so a moved label needs its coordinates changed here.
class BlockDiagramTest : public microcomputerstest::MicroComputersTest {
public:
    MicroComputers& openDiagram() { return openPage(2); }
    // Clicks in the order listed. The order matters, because an instruction uses the latch and
    // registers left by the one before, and each click other than DefaultReset moves the program
    // counter on by one.
    static void press(MicroComputers& w, std::initializer_list<Button> buttons) {
        for (Button b : buttons) w.Trigger(b).click();
    }
    // Index 0 is the program counter entry and index 1 the data bus entry, the same indices
    // InputLabel and SelectButton use.
    static void enterCounter(MicroComputers& w, const char* hex) { enter(w, QString::fromLatin1(hex), 0); }
    static void enterDataBus(MicroComputers& w, const char* hex) { enter(w, QString::fromLatin1(hex), 1); }
    // Latches a data bus value.
    static void latch(MicroComputers& w, const char* hex) {
        // The entry only fills the bus buffer, so it has to come before the click that copies it
        // into the latch. The click also advances the program counter, which the expected counters
        // below allow for.
        enterDataBus(w, hex);
        press(w, {DataLatch});
    }
    // A15 to A0 as the two address columns show them.
    static QString addressBits(const MicroComputers& w) {
        QString bits;
        // The high byte is read first, from row 237 for A15 up to row 167 for A8. The next loop
        // goes from row 127 for A7 to row 57 for A0, so the string has its most significant bit
        // first and compares directly with binary(value, 16).
        for (int k = 7; k >= 0; --k) bits += shown(w, 70, 167 + 10 * k);
        for (int k = 7; k >= 0; --k) bits += shown(w, 70, 57 + 10 * k);
        return bits;
    }
    // The HIGH byte is on row 207 and the LOW byte on row 185, so they are joined high first: 0F
    // and 3C give 0F3C.
    static QString counter(const MicroComputers& w) { return shown(w, 210, 207) + shown(w, 210, 185); }
    static QString accumulator(const MicroComputers& w) { return shown(w, 161, 162); }
    // A label of the block from left, width wide, on row y: it starts where
    // the page places it, or further left where it would not end inside.
    static QString shownInBlock(const MicroComputers& w, int left, int width, int y) {
        // Tries each x from left to left + width, both ends included, and takes the first text
        // found. The span must therefore hold no other label to the left of the wanted one on that
        // row.
        for (int x = left; x <= left + width; ++x)
            if (const QString t = shown(w, x, y); !t.isEmpty()) return t;
        // An empty string means that nothing was found, so a missing label fails the comparison in
        // the caller.
        return {};
    }
    static QString status(const MicroComputers& w) { return shownInBlock(w, 330, 90, 225); }
    static QString decoder(const MicroComputers& w) { return shown(w, 378, 145); }
    static QString alu(const MicroComputers& w) { return shown(w, 165, 130); }
    // Pads with zeros on the left but does not cut a longer number, so the value must fit the
    // width: binary(8, 8) is 00001000, while 256 would give nine digits.
    static QString binary(int value, int width) { return QString::number(value, 2).rightJustified(width, u'0'); }
    // Upper case matches the page's own digits. It pads but does not wrap, so a caller that adds
    // to an address must first reduce it modulo 0x10000.
    static QString hex4(int value) { return QString::number(value, 16).toUpper().rightJustified(4, u'0'); }
};

TEST_F(BlockDiagramTest, DrawsEveryBlockFromTheDefaults) {
    MicroComputers& w = openDiagram();
    EXPECT_EQ(shown(w, 164, 46), QStringLiteral("Register X"));
    EXPECT_EQ(shown(w, 170, 58), QStringLiteral("00000000"));
    EXPECT_EQ(shown(w, 164, 73), QStringLiteral("Register Y"));
    EXPECT_EQ(shown(w, 170, 85), QStringLiteral("00000000"));
    EXPECT_EQ(shownInBlock(w, 160, 80, 100), QStringLiteral("Stack Pointer"));
    EXPECT_EQ(shown(w, 161, 109), QStringLiteral("Register SP"));
    EXPECT_EQ(alu(w), QStringLiteral("ALU"));
    EXPECT_EQ(shownInBlock(w, 160, 80, 150), QStringLiteral("Accumulator"));
    EXPECT_EQ(accumulator(w), QStringLiteral("A 00000000"));
    EXPECT_EQ(shown(w, 160, 185), QStringLiteral("LOW"));
    EXPECT_EQ(shown(w, 160, 207), QStringLiteral("HIGH"));
    EXPECT_EQ(counter(w), QStringLiteral("0F3C"));
    EXPECT_EQ(addressBits(w), binary(0x0F3C, 16));
    EXPECT_EQ(shown(w, 161, 220), QStringLiteral("Data Latch."));
    EXPECT_EQ(shown(w, 169, 231), QStringLiteral("00000000"));
    EXPECT_EQ(shownInBlock(w, 150, 100, 260), QStringLiteral("Data Bus Buffer"));
    // The buffer starts with the default bus value AB, 10101011, while the latch two lines up is
    // still zero: opening the page latches nothing.
    EXPECT_EQ(shown(w, 170, 271), QStringLiteral("10101011"));
    for (const char* t : {"RES", "IRQ", "NMI", "Interrupt", "Logic.", "Instruction", "Decoder.", "Timing", "Control.",
                          "Clock", "Generator.", "01 Clock", "02 Clock", "Status Register", "Register.", "Example.",
                          "Load Data bus AAh", "Click Data Latch.", "Click LDX", "Click INX", "Data Bus.", "Bus."})
        EXPECT_TRUE(drew(*w.Picture1, QString::fromLatin1(t))) << t;
    EXPECT_EQ(status(w), QStringLiteral("Carry.0  Zero.0"));
    // No instruction has run yet, so the decoder block has no mnemonic.
    EXPECT_EQ(decoder(w), QString());
    for (int n = 0; n < 16; ++n) EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("A%1").arg(n))) << n;
    for (int line = 0; line < 8; ++line) EXPECT_EQ(shown(w, 164 + 10 * (7 - line) - 4, 307), QString::number(line));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Typical register values. Program Counter = 00FCh")));
    // The three interrupt inputs carry a bar.
    EXPECT_EQ(colourShown(w, 355, 25), platform::qbColor(2));
}

TEST_F(BlockDiagramTest, TheExampleLatchesLoadsAndIncrementsRegisterX) {
    MicroComputers& w = openDiagram();
    enterDataBus(w, "AA");
    EXPECT_EQ(shown(w, 170, 271), QStringLiteral("10101010"));
    // Entering AA changes the buffer only; the latch keeps its zeros until Data Latch is clicked.
    EXPECT_EQ(shown(w, 169, 231), QStringLiteral("00000000"));
    press(w, {DataLatch});
    EXPECT_EQ(shown(w, 169, 231), QStringLiteral("10101010"));
    EXPECT_EQ(counter(w), QStringLiteral("0F3D"));
    // The entry label has to follow the counter when a button advances it, not only when the
    // student enters a value.
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("0F3Dh"));
    press(w, {LDX});
    EXPECT_EQ(shown(w, 170, 58), QStringLiteral("10101010"));
    EXPECT_EQ(decoder(w), QStringLiteral("LDX"));
    EXPECT_EQ(counter(w), QStringLiteral("0F3E"));
    press(w, {INX});
    // AA plus one is AB, so only the lowest bit changes, from 10101010 to 10101011.
    EXPECT_EQ(shown(w, 170, 58), QStringLiteral("10101011"));
    EXPECT_EQ(decoder(w), QStringLiteral("INX"));
    EXPECT_EQ(counter(w), QStringLiteral("0F3F"));
    EXPECT_EQ(addressBits(w), binary(0x0F3F, 16));
    EXPECT_EQ(DrawXOffset, 60);
}

TEST_F(BlockDiagramTest, AButtonDrawsOnlyItsBlocks) {
    MicroComputers& w = openDiagram();
    // Drawn items are appended to one list, so everything from this index on was drawn by the
    // click below.
    const size_t before = w.Picture1->drawn().size();
    press(w, {LDX});
    const auto& drawn = w.Picture1->drawn();
    // Without this check a click that drew nothing would pass, since the loop would have no items
    // to look at.
    ASSERT_GT(drawn.size(), before);
    for (size_t i = before; i < drawn.size(); ++i) {
        const platform::DrawItem& d = drawn[i];
        // Only texts are compared. A full redraw would bring back the caption and the Register Y
        // heading, which LDX has no need to draw.
        if (d.kind != platform::DrawItem::Kind::Text) continue;
        EXPECT_NE(d.text, QStringLiteral("Typical register values. Program Counter = 00FCh"));
        EXPECT_NE(d.text, QStringLiteral("Register Y"));
    }
}

// The two operands are hex entries for the data bus. The result is the eight binary digits the
// page shows, and status and unit are whole labels, so their inner spaces count.
struct AluCase {
    const char* name;
    const char* accumulator;  // loaded with LDA
    const char* other;        // loaded with LDX or LDY
    bool intoY;
    Button operation;
    const char* result;
    const char* status;
    const char* unit;
};

// GoogleTest finds this overload through the type's namespace and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const AluCase& c, std::ostream* os) { *os << c.name; }

class BlockDiagramAlu : public BlockDiagramTest, public ::testing::WithParamInterface<AluCase> {};

// Each case loads A, latches a second byte, loads it into X or Y and then runs the operation. For
// F0 and 20 the sum is 110 hex, so A keeps 00010000 and the carry is 1.
TEST_P(BlockDiagramAlu, AddsOrAndsTheAccumulatorWithTheLatchedByte) {
    const AluCase& c = GetParam();
    MicroComputers& w = openDiagram();
    latch(w, c.accumulator);
    press(w, {LDA});
    latch(w, c.other);
    // The index register and the latch hold the same byte here, so this test cannot tell which one
    // the operation reads; AdcAndAndTakeTheLatchedByteNotAnIndexRegister separates them.
    press(w, {c.intoY ? LDY : LDX, c.operation});
    EXPECT_EQ(accumulator(w), QStringLiteral("A ") + QString::fromLatin1(c.result));
    EXPECT_EQ(w.AccumulatorWord, QString::fromLatin1(c.result));
    EXPECT_EQ(status(w), QString::fromLatin1(c.status));
    EXPECT_EQ(alu(w), QString::fromLatin1(c.unit));
    EXPECT_EQ(decoder(w), c.operation == ADC ? QStringLiteral("ADC") : QStringLiteral("AND"));
    // Two latches, LDA, the index load and the operation take 0F3C to 0F41. Entering a bus value
    // does not count.
    EXPECT_EQ(counter(w), QStringLiteral("0F41"));  // five buttons
}

// The sums cover both sides of the carry limit: FF + 00 is 255 and still fits, while 80 + 80 is
// 256 and leaves zero with a carry. The last argument names each test after its case, so names
// must be unique and hold only characters allowed in a test name.
INSTANTIATE_TEST_SUITE_P(
    All, BlockDiagramAlu,
    ::testing::Values(
        AluCase{"AddWithoutCarry", "01", "02", false, ADC, "00000011", "Carry.0  Zero.0", "ALU   ADD"},
        AluCase{"AddKeepsLowEightBitsAndCarries", "F0", "20", false, ADC, "00010000", "Carry.1  Zero.0",
                "ALU   ADD"},
        AluCase{"AddTo256IsZeroWithCarry", "80", "80", false, ADC, "00000000", "Carry.1  Zero.1", "ALU   ADD"},
        AluCase{"AddToFF", "FF", "00", true, ADC, "11111111", "Carry.0  Zero.0", "ALU   ADD"},
        AluCase{"AddZeros", "00", "00", false, ADC, "00000000", "Carry.0  Zero.1", "ALU   ADD"},
        AluCase{"AddFromY", "0F", "F1", true, ADC, "00000000", "Carry.1  Zero.1", "ALU   ADD"},
        AluCase{"AndAAWith55", "AA", "55", false, AND, "00000000", "Carry.0  Zero.1", "ALU   AND"},
        AluCase{"AndFromY", "F0", "3C", true, AND, "00110000", "Carry.0  Zero.0", "ALU   AND"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlockDiagramTest, LdaOfZeroSetsZeroAndNeverTheCarry) {
    MicroComputers& w = openDiagram();
    // Nothing has been latched, so LDA loads the initial zero byte and not the AB waiting on the
    // bus.
    press(w, {LDA});
    EXPECT_EQ(status(w), QStringLiteral("Carry.0  Zero.1"));
    EXPECT_EQ(decoder(w), QStringLiteral("LDA"));
    latch(w, "FF");
    press(w, {LDA});
    EXPECT_EQ(status(w), QStringLiteral("Carry.0  Zero.0"));
    EXPECT_EQ(accumulator(w), QStringLiteral("A 11111111"));
}

// ADC and AND read their operand from memory over the data bus: the byte in
// the latch, whatever X and Y hold.
TEST_F(BlockDiagramTest, AdcAndAndTakeTheLatchedByteNotAnIndexRegister) {
    // Every sum in this test stays below 256, so the carry remains 0 and adds nothing to a later
    // ADC. The expected values can then be plain sums of A and the latch.
    MicroComputers& w = openDiagram();
    latch(w, "05");
    press(w, {LDA});
    latch(w, "03");
    press(w, {ADC});
    EXPECT_EQ(w.AccumulatorWord, binary(0x05 + 0x03, 8));
    EXPECT_EQ(status(w), QStringLiteral("Carry.0  Zero.0"));
    latch(w, "01");
    press(w, {LDX});
    latch(w, "10");
    press(w, {ADC});  // 08 + the latch 10, X holding 01
    EXPECT_EQ(w.AccumulatorWord, binary(0x08 + 0x10, 8));
    press(w, {INX, ADC});  // the latch again, X now 02
    EXPECT_EQ(w.AccumulatorWord, binary(0x18 + 0x10, 8));
    latch(w, "0F");
    // LDY leaves A at 28, and 28 AND 0F keeps only the low digit, 08. The next AND, with F0, has
    // no bit in common with 08 and gives zero.
    press(w, {LDY, AND});  // 28 AND 0F, Y holding the same byte
    EXPECT_EQ(w.AccumulatorWord, binary(0x28 & 0x0F, 8));
    latch(w, "F0");
    press(w, {AND});
    EXPECT_EQ(w.AccumulatorWord, binary(0x08 & 0xF0, 8));
    EXPECT_EQ(status(w), QStringLiteral("Carry.0  Zero.1"));
}

TEST_F(BlockDiagramTest, InxWrapsToZeroAndSetsZero) {
    MicroComputers& w = openDiagram();
    latch(w, "FF");
    // Loading FF sets neither flag, so the Zero.1 seen after INX can only come from the wrap from
    // FF to 00. The carry stays 0 although the increment overflowed.
    press(w, {LDA, LDX});
    EXPECT_EQ(status(w), QStringLiteral("Carry.0  Zero.0"));
    press(w, {INX});
    EXPECT_EQ(shown(w, 170, 58), QStringLiteral("00000000"));
    EXPECT_EQ(status(w), QStringLiteral("Carry.0  Zero.1"));
}

// ---- The instructions against the 6502's own ----------------------------------------------

// The test's own 6502: the registers and the two flags the page shows.
// "#hh" puts hh on the data bus and latches it; the instructions take the
// latch as their operand (ADC and AND read theirs from memory over the data
// bus). LDA, LDX, LDY and INX set Z from the value they leave and keep
// C; ADC adds A, the operand and C, keeps the low eight bits and carries the
// ninth; AND keeps C.
struct Processor {
    // Registers hold 0 to 255. The zero start matches the page as it opens, so the model and the
    // page can be compared from the first step.
    int a = 0, x = 0, y = 0, latch = 0;
    bool carry = false, zero = false;

    // Runs one step. An instruction points target at the register it wrote, and the zero flag is
    // then set from that register in one place at the end.
    void run(const QString& step) {
        if (step.startsWith(u'#')) {
            // Returns before the zero flag is updated, because latching a byte affects no flag,
            // even when the byte is 00.
            latch = step.mid(1).toInt(nullptr, 16);
            return;
        }
        const int operand = latch;
        int* target = nullptr;
        if (step == QLatin1String("LDA")) {
            a = latch;
            target = &a;
        } else if (step == QLatin1String("LDX")) {
            x = latch;
            target = &x;
        } else if (step == QLatin1String("LDY")) {
            y = latch;
            target = &y;
        } else if (step == QLatin1String("INX")) {
            // FF plus one gives 256, which wraps to 0; the carry is left alone.
            x = (x + 1) % 256;
            target = &x;
        } else if (step == QLatin1String("ADC")) {
            // The old carry must go into the sum before it is overwritten two lines down. The
            // largest sum, FF + FF + 1, is 511: it leaves FF with the carry set.
            const int sum = a + operand + (carry ? 1 : 0);
            a = sum % 256;
            carry = sum >= 256;
            target = &a;
        } else if (step == QLatin1String("AND")) {
            a = a & operand;
            target = &a;
        }
        // The step must be one of the six mnemonics, since target is null for any other text.
        zero = *target == 0;
    }
};

// Steps are separated by spaces: a mnemonic clicks its button, and # with a hex byte enters and
// latches that byte.
struct SequenceCase {
    const char* name;
    const char* steps;
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class BlockDiagramSequence : public BlockDiagramTest, public ::testing::WithParamInterface<SequenceCase> {};

// Feeds every step to both the page and the model and compares after each one, so a failure names
// the first step where they part.
TEST_P(BlockDiagramSequence, EveryButtonDoesWhatItsInstructionDoes) {
    MicroComputers& w = openDiagram();
    Processor cpu;
    const QStringList steps = QString::fromLatin1(GetParam().steps).split(u' ', Qt::SkipEmptyParts);
    // Must list the mnemonics in the order of the Button values, as the cast below relies on it:
    // ADC is at position 4, and LDA + 4 is 5. A mnemonic not in the list would give -1 and so
    // click Data Latch.
    const QStringList mnemonics = {QStringLiteral("LDA"), QStringLiteral("LDX"), QStringLiteral("LDY"),
                                   QStringLiteral("INX"), QStringLiteral("ADC"), QStringLiteral("AND")};
    for (const QString& step : steps) {
        SCOPED_TRACE(step.toStdString());
        // The temporary byte array lives until the end of the full call, so the pointer stays
        // valid while latch uses it.
        if (step.startsWith(u'#')) latch(w, step.mid(1).toLatin1().constData());
        else press(w, {static_cast<Button>(LDA + mnemonics.indexOf(step))});
        cpu.run(step);
        EXPECT_EQ(accumulator(w), QStringLiteral("A ") + binary(cpu.a, 8));
        EXPECT_EQ(shown(w, 170, 58), binary(cpu.x, 8));
        EXPECT_EQ(shown(w, 170, 85), binary(cpu.y, 8));
        EXPECT_EQ(status(w), QStringLiteral("Carry.%1  Zero.%2").arg(int(cpu.carry)).arg(int(cpu.zero)));
        // The decoder is compared only after instructions, since a latch step has no mnemonic to
        // expect.
        if (!step.startsWith(u'#')) { EXPECT_EQ(decoder(w), step); }
    }
    // A redraw shows the registers and flags as they stand.
    w.results();
    EXPECT_EQ(accumulator(w), QStringLiteral("A ") + binary(cpu.a, 8));
    EXPECT_EQ(status(w), QStringLiteral("Carry.%1  Zero.%2").arg(int(cpu.carry)).arg(int(cpu.zero)));
}

// Many sequences run ADC with the carry already set. In AdcAddsTheCarryIn, F0 + F0 leaves E0 with
// a carry, the next ADC gives E0 + F0 + 1, so D1, and the third gives C2. In
// TheCarryClearsWhenTheSumFits, 80 + 80 leaves 0 with a carry, and then 0 + 01 + 1 gives 02 and
// clears it.
INSTANTIATE_TEST_SUITE_P(
    All, BlockDiagramSequence,
    ::testing::Values(SequenceCase{"ThePagesExample", "#AA LDX INX"},
                      SequenceCase{"InxToZeroSetsZero", "#FF LDX INX INX"},
                      SequenceCase{"AdcAddsTheCarryIn", "#F0 LDA LDY ADC ADC ADC"},
                      SequenceCase{"LdaAndAndKeepTheCarry", "#F0 LDA LDY ADC LDA ADC AND"},
                      SequenceCase{"LoadsOfZeroSetZeroAndKeepTheCarry", "#80 LDA LDX ADC #00 LDX LDY LDA #01 LDY LDA"},
                      SequenceCase{"CarryInTurnsFFIntoZero", "#FF LDA #00 LDX #01 LDY LDA ADC ADC ADC"},
                      SequenceCase{"FFPlusFFPlusCarry", "#FF LDA LDX ADC ADC ADC"},
                      SequenceCase{"TheCarryClearsWhenTheSumFits", "#80 LDA LDX ADC #01 LDY ADC"},
                      SequenceCase{"AndToZeroKeepsTheCarry", "#C0 LDA LDX ADC #3F LDY AND INX"},
                      SequenceCase{"TheLatchAloneChangesNoFlag", "#00 LDA #7F #FF LDX #00"},
                      SequenceCase{"InxAfterACarry", "#FF LDA LDX ADC INX INX ADC"},
                      SequenceCase{"FivePlusThree", "#05 LDA #03 ADC"},
                      SequenceCase{"AddTheLatchNotX", "#05 LDA #40 LDX #03 ADC AND"},
                      SequenceCase{"AndTheLatchNotY", "#F3 LDA #0C LDY #3F AND #C0 ADC"}),
    [](const auto& info) { return std::string(info.param.name); });

// The entry is what the student types, stored is the same value padded to four digits, and after
// is the counter one button later.
struct CounterCase {
    const char* entry;
    const char* stored;
    const char* after;  // after one button
};

void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.entry; }

class BlockDiagramCounter : public BlockDiagramTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(BlockDiagramCounter, EveryAddressBitCellShowsTheCounter) {
    const CounterCase& c = GetParam();
    MicroComputers& w = openDiagram();
    enterCounter(w, c.entry);
    const QString stored = QString::fromLatin1(c.stored);
    EXPECT_EQ(w.ProgramCounterHex, stored);
    EXPECT_EQ(counter(w), stored);
    EXPECT_EQ(addressBits(w), binary(stored.toInt(nullptr, 16), 16));
    EXPECT_EQ(w.InputLabel(0).text(), stored + u'h');
    EXPECT_EQ(SuppressLabelChange, -1);
    // One button that runs no instruction and one that does must both advance the counter. The
    // entry is repeated inside the loop so that each starts from the same address.
    for (Button b : {DataLatch, AND}) {
        SCOPED_TRACE(b);
        enterCounter(w, c.entry);
        press(w, {b});
        // The counter moves on to the next instruction, FFFF to 0000, and its
        // label with it.
        const QString after = hex4((stored.toInt(nullptr, 16) + 1) % 0x10000);
        // Checks the table's own value against the arithmetic, so a slip in a case shows up as
        // such before the page is compared.
        EXPECT_EQ(QString::fromLatin1(c.after), after);
        EXPECT_EQ(w.InputLabel(0).text(), after + u'h');
        EXPECT_EQ(w.ProgramCounterHex, after);
        EXPECT_EQ(counter(w), after);
        EXPECT_EQ(shown(w, 210, 185), after.right(2));
        EXPECT_EQ(shown(w, 210, 207), after.left(2));
        EXPECT_EQ(addressBits(w), binary(after.toInt(nullptr, 16), 16));
    }
}

// The cases include a carry from the low byte into the high byte (00FF to 0100), a change of all
// sixteen bits (7FFF to 8000) and the wrap from FFFF to 0000. The entry becomes part of the test
// name, so no entry may appear twice.
INSTANTIATE_TEST_SUITE_P(All, BlockDiagramCounter,
                         ::testing::Values(CounterCase{"3C", "003C", "003D"}, CounterCase{"FF", "00FF", "0100"},
                                           CounterCase{"FFFF", "FFFF", "0000"}, CounterCase{"0", "0000", "0001"},
                                           CounterCase{"8000", "8000", "8001"}, CounterCase{"A5A5", "A5A5", "A5A6"},
                                           CounterCase{"7FFF", "7FFF", "8000"}, CounterCase{"1234", "1234", "1235"}),
                         [](const auto& info) { return std::string("Counter") + info.param.entry; });

// A new address writes each bit cell once: no other digit lies under a bit,
// hidden in the column's colour.
TEST_F(BlockDiagramTest, EachAddressBitCellHoldsOnlyItsBit) {
    MicroComputers& w = openDiagram();
    for (const char* entry : {"FFFF", "0", "A5A5"}) {
        SCOPED_TRACE(entry);
        // Taken anew for each entry, so that only the items drawn for this address are counted.
        const std::size_t before = w.Picture1->drawn().size();
        enterCounter(w, entry);
        const QString bits = binary(QString::fromLatin1(entry).toInt(nullptr, 16), 16);
        EXPECT_EQ(addressBits(w), bits);
        for (int cell = 0; cell < 16; ++cell) {
            // Cell 0 is A15 on row 237 and cell 8 is A7 on row 127, the same order in which
            // addressBits reads them.
            const int y = cell < 8 ? 167 + 10 * (7 - cell) : 57 + 10 * (15 - cell);
            int written = 0;
            for (std::size_t i = before; i < w.Picture1->drawn().size(); ++i) {
                const platform::DrawItem& d = w.Picture1->drawn()[i];
                // Counts every text at the cell whatever its colour, so a digit painted in the
                // background colour is counted too.
                if (d.kind == platform::DrawItem::Kind::Text && placedAt(d, 70, y, Offset)) ++written;
            }
            EXPECT_EQ(written, 1) << "cell " << cell;
        }
    }
}

struct DataCase {
    const char* entry;
    const char* stored;
};

class BlockDiagramData : public BlockDiagramTest, public ::testing::WithParamInterface<DataCase> {};

TEST_P(BlockDiagramData, TheBufferShowsTheEntryAndTheLatchTakesItOnlyWhenLatched) {
    MicroComputers& w = openDiagram();
    const QString stored = QString::fromLatin1(GetParam().stored);
    const QString bits = binary(stored.toInt(nullptr, 16), 8);
    enterDataBus(w, GetParam().entry);
    EXPECT_EQ(w.DataBusHex, stored);
    EXPECT_EQ(w.InputLabel(1).text(), stored + u'h');
    EXPECT_EQ(shown(w, 170, 271), bits);
    // The latch must not change on entry alone, and the counter checked next must not move either;
    // only the click below does that.
    EXPECT_EQ(shown(w, 169, 231), QStringLiteral("00000000"));
    EXPECT_EQ(w.ProgramCounterHex, QStringLiteral("0F3C"));
    EXPECT_EQ(SuppressLabelChange, -1);
    press(w, {DataLatch});
    EXPECT_EQ(shown(w, 169, 231), bits);
    EXPECT_EQ(w.LatchWord, bits);
}

// One-digit entries check the padding to two digits: F is stored as 0F and 1 as 01.
INSTANTIATE_TEST_SUITE_P(All, BlockDiagramData,
                         ::testing::Values(DataCase{"F", "0F"}, DataCase{"AA", "AA"}, DataCase{"0", "00"},
                                           DataCase{"FF", "FF"}, DataCase{"80", "80"}, DataCase{"1", "01"}),
                         [](const auto& info) { return std::string("Data") + info.param.entry; });

TEST_F(BlockDiagramTest, DefaultResetRestoresEveryDefault) {
    MicroComputers& w = openDiagram();
    enterCounter(w, "1234");
    latch(w, "5A");
    // Moves the state away from the defaults first: A and Y become 5A, and ADC then makes A B4.
    // LDY also makes Y the index register used last, so the return to X below is a real change.
    press(w, {LDA, LDY, ADC});
    press(w, {DefaultReset});
    EXPECT_EQ(w.ProgramCounterHex, QStringLiteral("0F3C"));
    EXPECT_EQ(w.DataBusHex, QStringLiteral("AB"));
    // The four words are reached through pointers so that one loop can check the members without
    // copying them.
    for (const QString* word : {&w.LatchWord, &w.AccumulatorWord, &w.IndexXWord, &w.IndexYWord})
        EXPECT_EQ(*word, QStringLiteral("00000000"));
    EXPECT_EQ(w.LastIndexRegister, QStringLiteral("X"));
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("0F3Ch"));
    EXPECT_EQ(w.InputLabel(1).text(), QStringLiteral("ABh"));
    EXPECT_EQ(counter(w), QStringLiteral("0F3C"));
    EXPECT_EQ(status(w), QStringLiteral("Carry.0  Zero.0"));
    EXPECT_EQ(decoder(w), QString());
    EXPECT_FALSE(w.Trigger(LDA).isHidden());
}

// F0 + 20 is 110 hex, so A holds 10 with the carry set. If the redraw ran ADC again, A would
// become 31 and the carry would clear.
TEST_F(BlockDiagramTest, ARedrawShowsTheLastInstructionAgain) {
    MicroComputers& w = openDiagram();
    latch(w, "F0");
    press(w, {LDA});
    latch(w, "20");
    press(w, {LDX, ADC});
    w.results();
    EXPECT_EQ(accumulator(w), QStringLiteral("A 00010000"));
    EXPECT_EQ(status(w), QStringLiteral("Carry.1  Zero.0"));
    EXPECT_EQ(decoder(w), QStringLiteral("ADC"));
    EXPECT_EQ(alu(w), QStringLiteral("ALU   ADD"));
    EXPECT_EQ(shown(w, 170, 58), QStringLiteral("00100000"));
    // Five clicks lead from 0F3C to 0F41; the redraw itself must not advance the counter.
    EXPECT_EQ(counter(w), QStringLiteral("0F41"));
}

// ---- Redraws move nothing ------------------------------------------------------------------

QString diagramState(MicroComputers& w) {
    // Puts the registers, flags, mnemonic, ALU operation and step count into one string, so a
    // single comparison covers them all and a failure shows which one moved. A new piece of page
    // state must be added here to be covered by the redraw tests.
    return QStringLiteral("PC %1 bus %2 latch %3 A %4 X %5 Y %6 last %7 C %8 Z %9 ")
               .arg(w.ProgramCounterHex, w.DataBusHex, w.LatchWord, w.AccumulatorWord, w.IndexXWord, w.IndexYWord,
                    w.LastIndexRegister, w.StatusCarry, w.StatusZero) +
           w.DecoderMnemonic + QLatin1Char(' ') + w.AluOperation + QStringLiteral(" step %1").arg(w.StepCounter);
}

// The action is a plain function pointer, so the lambdas in the table may capture nothing and must
// work on the window passed to them.
struct DiagramState {
    const char* name;
    void (*act)(MicroComputers&);
};

void PrintTo(const DiagramState& c, std::ostream* os) { *os << c.name; }

using Student = BlockDiagramTest;

class BlockDiagramRedraw : public BlockDiagramTest,
                           public ::testing::WithParamInterface<std::tuple<DiagramState, redrawtest::Route>> {};

TEST_P(BlockDiagramRedraw, KeepsTheRegistersCounterAndLatch) {
    const auto& [c, route] = GetParam();
    MicroComputers& w = openDiagram();
    c.act(w);
    // The state is passed as a callable rather than a string, so it can be read afresh from the
    // window around the redraw.
    redrawtest::expectRedrawKeepsState(route, w, [&] { return diagramState(w); });
}

// The states are chosen so that repeated work would show. Latching again would copy the 05 that is
// only on the bus, a second INX would turn AB into AC, and a second ADC would turn E0 with carry
// into D1.
const DiagramState DiagramStates[] = {
    {"AsOpened", [](MicroComputers&) {}},
    {"DataEnteredNotLatched", [](MicroComputers& w) { Student::enterDataBus(w, "5"); }},
    {"Example",
     [](MicroComputers& w) {
         Student::latch(w, "AA");
         Student::press(w, {LDX, INX});
     }},
    {"AddedWithCarry",
     [](MicroComputers& w) {
         Student::latch(w, "F0");
         Student::press(w, {LDA, LDY, ADC});
     }},
};

// Every state is combined with every redraw route, so a new state or route is covered without
// further code.
INSTANTIATE_TEST_SUITE_P(All, BlockDiagramRedraw,
                         ::testing::Combine(::testing::ValuesIn(DiagramStates),
                                            ::testing::ValuesIn(redrawtest::allRoutes())),
                         redrawtest::CaseAndRouteName());

}  // namespace

namespace microcomputers_blockdiagram_test {

TEST_F(BlockDiagramTest, TheValueButtonsAskForFourAndTwoHexadecimalDigits) {
    MicroComputers& w = openDiagram();
    for (int index : {0, 1}) {
        w.SelectButton(index).click();
        // Stops the test here if no pad opened, since the lines below dereference it.
        ASSERT_NE(pad(), nullptr);
        EXPECT_EQ(pad()->Heading->text(), QStringLiteral("HEX."));
        EXPECT_EQ(HexDigits, index == 0 ? 4 : 2);
        // The pad must be tied to the label of the button clicked, or the entry would go to the
        // other value.
        EXPECT_EQ(CurrentLabel, &w.InputLabel(index));
        // Closes the pad before the next button is tried. Cancelling must store nothing, which the
        // two checks after the loop confirm.
        pad()->Cancel->click();
    }
    EXPECT_EQ(w.ProgramCounterHex, QStringLiteral("0F3C"));
    EXPECT_EQ(w.DataBusHex, QStringLiteral("AB"));
}

}  // namespace
