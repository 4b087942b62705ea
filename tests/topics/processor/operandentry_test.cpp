/*
 * Checks how typed hexadecimal text becomes an operand, an effective address, a register value or
 * a stored byte. Each test puts values into the shared ProcessorState, calls one entry function
 * with a string, then reads back that state, the message log and what was drawn. The addressing
 * modes run through one table-driven test, while the separate tests cover sequences in which an
 * earlier entry affects a later one. Order matters there: retyping an operand replaces the pending
 * one until EndPreparedInstruction is called.
 */
#include "topics/processor/operandentry.h"

#include "tests/topics/processor/processorfixture.h"

#include <utility>
#include <vector>

using namespace tavimo;

namespace operandentry_test {

const QString kOutOfRangeText = "Addresses above 2710h (10000d) are not used\nfor this application.";
const QString kOutOfRangeTitle = "Memory out of range.";

struct AddressCase {
    const char* name;
    // One signature for all modes lets a single test body drive every row.
    void (*read)(const QString&);
    const char* x;
    const char* y;
    // Memory set up before the entry, as address and two-digit hex text; the indirect modes read
    // their pointer from it, low byte first.
    std::vector<std::pair<long, const char*>> cells;
    const char* entry;
    long address;         // the effective address taken, or -1 when refused
    const char* operand;  // OperandText afterwards
    // The opcode plus its operand bytes: 3 for a four-digit address, 2 for a zero-page one, 0 when
    // the entry is refused.
    long counterStep;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace;
// a failing row is then printed by name.
void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

const std::vector<AddressCase>& addressCases() {
    // The limit applies to the final address: 2710h is accepted, but 2710h with X 01 gives 2711h
    // and is refused. Zero-page sums drop the carry: 20h + F0h = 110h becomes 10h. A pointer at
    // FFh takes its high byte from 0000h, so 00h and 12h give 1200h, and Y 01 makes 1201h. The 77
    // placed at 0100h would show up in the result if the carry were kept. Zeros in front don't
    // count as extra digits, so 000504 passes where 12345 does not.
    static const std::vector<AddressCase> cases = {
        {"absolute", ReadAbsoluteAddress, "04", "04", {}, "504", 0x504, "0504", 3},
        {"absolute past its four digits", ReadAbsoluteAddress, "04", "04", {}, "12345", -1, "", 0},
        {"absolute with zeros in front", ReadAbsoluteAddress, "04", "04", {}, "000504", 0x504, "0504", 3},
        {"absolute last cell", ReadAbsoluteAddress, "04", "04", {}, "2710", 0x2710, "2710", 3},
        {"absolute past memory", ReadAbsoluteAddress, "04", "04", {}, "2711", -1, "", 0},
        {"absolute,X", ReadAbsoluteXAddress, "04", "00", {}, "0500", 0x504, "0500", 3},
        {"absolute,X past memory", ReadAbsoluteXAddress, "01", "00", {}, "2710", -1, "", 0},
        {"absolute,X base past memory", ReadAbsoluteXAddress, "FF", "00", {}, "FFFF", -1, "", 0},
        {"absolute,Y", ReadAbsoluteYAddress, "00", "04", {}, "0500", 0x504, "0500", 3},
        {"absolute,Y past memory", ReadAbsoluteYAddress, "00", "04", {}, "FF00", -1, "", 0},
        {"zero page", ReadZeroPageAddress, "04", "04", {}, "0023", 0x23, "23", 2},
        {"zero page,X wraps in page 0", ReadZeroPageXAddress, "F0", "00", {}, "20", 0x10, "20", 2},
        {"zero page,Y wraps in page 0", ReadZeroPageYAddress, "00", "20", {}, "F0", 0x10, "F0", 2},
        {"(zpage,X)", ReadIndexedIndirectAddress, "06", "00", {{0x96, "00"}, {0x97, "05"}}, "90", 0x500, "90", 2},
        {"(zpage,X) pointer wraps in page 0", ReadIndexedIndirectAddress, "10", "00",
         {{0x00, "34"}, {0x01, "12"}, {0x100, "77"}}, "F0", 0x1234, "F0", 2},
        {"(zpage,X) high byte wraps in page 0", ReadIndexedIndirectAddress, "00", "00",
         {{0xFF, "00"}, {0x00, "05"}, {0x100, "77"}}, "FF", 0x500, "FF", 2},
        {"(zpage,X) one-digit cells", ReadIndexedIndirectAddress, "00", "00", {{0x40, "5"}, {0x41, "1"}},
         "40", 0x105, "40", 2},
        {"(zpage,X) past memory", ReadIndexedIndirectAddress, "00", "00", {{0x40, "00"}, {0x41, "30"}}, "40",
         -1, "", 0},
        {"(zpage),Y", ReadIndirectIndexedAddress, "00", "04", {{0x90, "00"}, {0x91, "05"}}, "90", 0x504, "90", 2},
        {"(zpage),Y high byte wraps in page 0", ReadIndirectIndexedAddress, "00", "01",
         {{0xFF, "00"}, {0x00, "12"}, {0x100, "77"}}, "FF", 0x1201, "FF", 2},
        {"(zpage),Y past memory", ReadIndirectIndexedAddress, "00", "01", {{0x90, "10"}, {0x91, "27"}}, "90",
         -1, "", 0},
    };
    return cases;
}

// ProcessorTest already is a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class AddressEntryTest : public ProcessorTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(AddressEntryTest, TakesTheModesAddressOrRefusesIt) {
    const AddressCase& c = GetParam();
    ProcessorState.RegisterX = c.x;
    ProcessorState.RegisterY = c.y;
    for (const auto& [address, cell] : c.cells) ProcessorState.ProcessorMemory.write(address, cell);
    // No row expects 77h, so finding it afterwards proves that a refused entry left the address
    // alone.
    ProcessorState.EffectiveAddress = 0x77;
    ProcessorState.ProgramCounter = 0x200;
    c.read(c.entry);

    const bool refused = c.address < 0;
    EXPECT_EQ(ProcessorState.EffectiveAddress, refused ? 0x77 : c.address);
    EXPECT_EQ(ProcessorState.OperandText, c.operand);
    EXPECT_EQ(ProcessorState.ProgramCounter, 0x200 + c.counterStep);
    const auto& log = platform::msgBoxLog();
    if (refused) {
        // An ASSERT, because log[0] below must not be read from an empty log.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].prompt, kOutOfRangeText);
        EXPECT_EQ(log[0].title, kOutOfRangeTitle);
        EXPECT_EQ(log[0].buttons, platform::vbOKOnly);
        EXPECT_TRUE(box.drawn().empty()) << "a refused entry draws nothing";
    } else {
        EXPECT_TRUE(log.empty());
        text(hexWord(ProcessorState.ProgramCounter) + "h");  // the counter panel was redrawn
    }
    EXPECT_EQ(flagsOf(ProcessorState), "00000000");
}

// GoogleTest allows only letters, digits and underscores in these names, and the row names hold
// commas, brackets and spaces, so they go through testNameOf.
INSTANTIATE_TEST_SUITE_P(Modes, AddressEntryTest, ::testing::ValuesIn(addressCases()),
                         [](const auto& info) { return testNameOf(info.param.name); });

using OperandEntryTest = ProcessorTest;

TEST_F(OperandEntryTest, IndexedModesRedrawTheMemoryPanelAtTheNewAddress) {
    ProcessorState.RegisterX = "04";
    ReadAbsoluteXAddress("0500");
    text("0504");
    // Clears the earlier drawing so that the next check can only be met by a fresh one.
    box.Cls();
    ReadZeroPageXAddress("10");
    text("0014");
    // (zpage),Y: the pointer 0500h at 0090h plus Y.
    box.Cls();
    // Only the high byte is written; the expected 0504h relies on the fixture starting with 00 at
    // 0090h and 04 in Y.
    ProcessorState.ProcessorMemory.write(0x91, "05");
    ReadIndirectIndexedAddress("90");
    text("0504");
}

// The counter is worked out from where the instruction began, not from its present value: starting
// at 0, two absolute entries give 3 rather than 6, and an immediate one after them gives 2.
TEST_F(OperandEntryTest, AnOperandTypedAgainReplacesTheFirstAndTheCounterStays) {
    ReadAbsoluteAddress("0504");
    EXPECT_EQ(ProcessorState.ProgramCounter, 3);
    ReadAbsoluteAddress("0504");
    EXPECT_EQ(ProcessorState.ProgramCounter, 3);
    // Another mode's operand for the same instruction: its length counts.
    ReadImmediateOperand("5");
    EXPECT_EQ(ProcessorState.ProgramCounter, 2);
    EXPECT_EQ(ProcessorState.OperandText, "05");
    // Once the instruction has run the next one starts at the counter.
    EndPreparedInstruction();
    // FFFFh + 2 = 10001h, kept to sixteen bits as 0001h. The second entry counts from FFFFh again,
    // so the result stays 1 instead of becoming 3.
    ProcessorState.ProgramCounter = 0xFFFF;
    ReadZeroPageAddress("10");
    EXPECT_EQ(ProcessorState.ProgramCounter, 1) << "the counter has sixteen bits";
    ReadZeroPageAddress("20");
    EXPECT_EQ(ProcessorState.ProgramCounter, 1);
}

// Short entries are padded with zeros and long ones lose their leading digits, whereas
// ReadAbsoluteAddress refuses an overlong number. Neither function moves the counter.
TEST_F(OperandEntryTest, WordAndByteOperandsKeepTheirLastDigits) {
    ReadWordOperand("504");
    EXPECT_EQ(ProcessorState.OperandText, "0504");
    ReadByteOperand("123");
    EXPECT_EQ(ProcessorState.OperandText, "23");
    ReadByteOperand("");
    EXPECT_EQ(ProcessorState.OperandText, "00");
    EXPECT_EQ(ProcessorState.ProgramCounter, 0);
    EXPECT_TRUE(box.drawn().empty());
}

// Bytes from 80h up stand for the value less 256: FAh is 250 - 256 = -6, and 86h is 134 - 256 =
// -122.
TEST_F(OperandEntryTest, BranchDisplacementIsATwosComplementByte) {
    const std::pair<const char*, long> cases[] = {{"06", 6},    {"FA", -6}, {"86", -122}, {"7F", 127},
                                                  {"80", -128}, {"FF", -1}, {"0", 0},     {"023", 0x23}};
    for (const auto& [entry, offset] : cases) {
        ReadBranchOffset(entry);
        EXPECT_EQ(ProcessorState.BranchOffset, offset) << entry;
    }
    // Left by the last pair, "023", cut to its final two digits.
    EXPECT_EQ(ProcessorState.OperandText, "23");
    EXPECT_EQ(ProcessorState.ProgramCounter, 0);
}

TEST_F(OperandEntryTest, PreloadsSetZeroAndNegativeAsALoadDoes) {
    // The flag string runs from N on the left to Z and C on the right, so loading 80h turns
    // 01000001 into 11000001.
    setFlags(ProcessorState, "01000001");  // V and C set: a load keeps them
    LoadAccumulatorFromInput("80");
    EXPECT_EQ(ProcessorState.RegisterA, "80");
    EXPECT_EQ(flagsOf(ProcessorState), "11000001");
    EXPECT_EQ(ProcessorState.ProgramCounter, 2);
    text("80h");
    text("0002h");  // the counter panel at once

    // Zero clears the N left by the previous load and sets Z, while V and C stay.
    LoadXFromInput("0");
    EXPECT_EQ(ProcessorState.RegisterX, "00");
    EXPECT_EQ(flagsOf(ProcessorState), "01000011");
    LoadYFromInput("0FF");
    EXPECT_EQ(ProcessorState.RegisterY, "FF");
    EXPECT_EQ(flagsOf(ProcessorState), "11000001");
    // Unlike a retyped operand, preloads add up: 3 x 2 = 6.
    EXPECT_EQ(ProcessorState.ProgramCounter, 6) << "each preload is a two-byte load";
    text("0006h");
}

TEST_F(OperandEntryTest, ProgramCounterEntry) {
    LoadProgramCounterFromInput("1234");
    EXPECT_EQ(ProcessorState.ProgramCounter, 0x1234);
    text("1234h");
    // Past the counter's digits, or past memory: refused, the counter stays.
    LoadProgramCounterFromInput("ABCDE");
    EXPECT_EQ(ProcessorState.ProgramCounter, 0x1234);
    // Four digits fit the counter, but E000h lies above 2710h, so this is refused for its value
    // rather than its length.
    LoadProgramCounterFromInput("E000");
    EXPECT_EQ(ProcessorState.ProgramCounter, 0x1234);
    EXPECT_EQ(platform::msgBoxLog().size(), 2u);
}

TEST_F(OperandEntryTest, StoreWritesTheByteOnlyInsideMemory) {
    ProcessorState.EffectiveAddress = 0x10;
    StoreInputAtAddress("5");
    EXPECT_EQ(ProcessorState.ProcessorMemory.cell(0x10), "05");
    StoreInputAtAddress("1ab");  // past the byte's two digits: refused
    EXPECT_EQ(ProcessorState.ProcessorMemory.cell(0x10), "05");
    // Lower-case digits are accepted and stored in upper case.
    StoreInputAtAddress("ab");
    EXPECT_EQ(ProcessorState.ProcessorMemory.cell(0x10), "AB");
    text("ABh");

    // 10001 is 2711h, one past the last cell. Checking cell 10000 afterwards shows that the write
    // was dropped, not moved down to the nearest valid cell.
    ProcessorState.EffectiveAddress = 10001;
    box.Cls();
    StoreInputAtAddress("77");
    text("Random Access");  // still redrawn
    EXPECT_EQ(ProcessorState.ProcessorMemory.cell(10000), "00");
}

TEST_F(OperandEntryTest, SelectingAnAddressMovesOnlyTheCursor) {
    ProcessorState.ProcessorMemory.write(0x1234, "AB");
    SelectAddressFromInput("1234");
    EXPECT_EQ(ProcessorState.EffectiveAddress, 0x1234);
    EXPECT_EQ(ProcessorState.OperandText, "") << "the operand is not the cell picked";
    // A picked cell must not pass for an operand, or an instruction could run on an address that
    // was chosen only for setting up memory.
    EXPECT_EQ(ProcessorState.Addressing, OperandAddressing::None);
    EXPECT_EQ(ProcessorState.ProgramCounter, 0);
    text("ABh");
    SelectAddressFromInput("FFFF");
    EXPECT_EQ(ProcessorState.EffectiveAddress, 0x1234);
    EXPECT_EQ(platform::msgBoxLog().size(), 1u);
}

}  // namespace operandentry_test
