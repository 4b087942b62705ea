// The program counter of the three instruction-set windows, driven as a
// student drives them: every one-byte instruction moves it on by one, every
// register preload by two and at once on its panel, and an entry typed again
// replaces the first without moving the counter again.
#include "tests/topics/processor/processorfixture.h"

#include "shell/topicwindow.h"
#include "topics/processor/processorstate.h"

#include <ostream>
#include <vector>

using namespace tavimo;

namespace programcounter_test {

// Contents positions of the first page of each window.
constexpr int Set1 = 232;
constexpr int Set2 = 245;
constexpr int Set3 = 258;

class ProgramCounterTest : public InstructionWindowTest<TopicWindow, 0> {
protected:
    static TopicWindow& openAt(int position) { return open(position); }
    // What the counter panel shows now: the last text drawn at its value's place.
    static QString counterPanel(const TopicWindow& w) { return shownOnPage(*w.Picture1, 310, 44); }
    static QString counterText(long counter) { return hexWord(counter) + QLatin1Char('h'); }
    static void pickRow(TopicWindow& w, int row) {
        if (row != 1) clickRow(w, row);
        ASSERT_EQ(cpu().AddressingMode, row);
    }
};

// ---- Every one-byte instruction moves the counter on by one ------------------------------

struct OneByteCase {
    const char* name;
    int position;
    int row;
    std::vector<std::pair<int, const char*>> preloads;  // value button, keypad text
};

void PrintTo(const OneByteCase& c, std::ostream* os) { *os << c.name; }

class OneByteInstruction : public ProgramCounterTest, public ::testing::WithParamInterface<OneByteCase> {};

TEST_P(OneByteInstruction, MovesTheCounterOnByOneAndShowsIt) {
    const OneByteCase& c = GetParam();
    TopicWindow& w = openAt(c.position);
    pickRow(w, c.row);
    for (const auto& [index, text] : c.preloads) enter(w, index, QString::fromLatin1(text));
    const long start = cpu().ProgramCounter;
    EXPECT_EQ(start, 2 * static_cast<long>(c.preloads.size()));
    press(w);
    EXPECT_EQ(cpu().ProgramCounter, start + 1);
    EXPECT_EQ(counterPanel(w), counterText(start + 1));
    press(w);
    EXPECT_EQ(cpu().ProgramCounter, start + 2);
    EXPECT_EQ(counterPanel(w), counterText(start + 2));
}

INSTANTIATE_TEST_SUITE_P(
    EveryOne, OneByteInstruction,
    ::testing::Values(OneByteCase{"ASL_A", Set2 + 4, 5, {{0, "40"}}}, OneByteCase{"LSR_A", Set2 + 5, 5, {{0, "81"}}},
                      OneByteCase{"ROL_A", Set2 + 6, 5, {{0, "0F"}}}, OneByteCase{"ROR_A", Set2 + 7, 5, {{0, "F0"}}},
                      OneByteCase{"NOP", Set2 + 11, 1, {}}, OneByteCase{"CLC", Set3 + 1, 1, {}},
                      OneByteCase{"CLD", Set3 + 1, 2, {}}, OneByteCase{"CLI", Set3 + 1, 3, {}},
                      OneByteCase{"CLV", Set3 + 1, 4, {}}, OneByteCase{"DEX", Set3 + 3, 1, {{0, "7A"}}},
                      OneByteCase{"INX", Set3 + 4, 1, {{0, "55"}}}, OneByteCase{"DEY", Set3 + 5, 1, {{0, "CB"}}},
                      OneByteCase{"INY", Set3 + 6, 1, {{0, "DC"}}}, OneByteCase{"PHA", Set3 + 8, 1, {{0, "AB"}}},
                      OneByteCase{"PHP", Set3 + 8, 2, {}}, OneByteCase{"PLA", Set3 + 9, 1, {}},
                      OneByteCase{"PLP", Set3 + 9, 2, {}}, OneByteCase{"SEC", Set3 + 11, 1, {}},
                      OneByteCase{"SED", Set3 + 11, 2, {}}, OneByteCase{"SEI", Set3 + 11, 3, {}},
                      OneByteCase{"TAX", Set3 + 12, 1, {{0, "22"}}}, OneByteCase{"TAY", Set3 + 12, 2, {{0, "22"}}},
                      OneByteCase{"TSX", Set3 + 12, 3, {}}, OneByteCase{"TXA", Set3 + 12, 4, {{1, "8C"}}},
                      OneByteCase{"TXS", Set3 + 12, 5, {{1, "8C"}}}, OneByteCase{"TYA", Set3 + 12, 6, {{2, "34"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Every preload button moves it by two, at once on its panel --------------------------

struct PreloadCase {
    const char* name;
    int position;
    int row;
    int index;
    const char* caption;
};

void PrintTo(const PreloadCase& c, std::ostream* os) { *os << c.name; }

class PreloadButton : public ProgramCounterTest, public ::testing::WithParamInterface<PreloadCase> {};

TEST_P(PreloadButton, MovesTheCounterByTwoOnceAndRedrawsItsPanel) {
    const PreloadCase& c = GetParam();
    TopicWindow& w = openAt(c.position);
    pickRow(w, c.row);
    ASSERT_EQ(w.SelectButton(c.index).text(), QString::fromLatin1(c.caption));
    const QString caption = QString::fromLatin1(c.caption);
    const QString& target = caption.startsWith(QLatin1String("LDX"))   ? cpu().RegisterX
                            : caption.startsWith(QLatin1String("LDY")) ? cpu().RegisterY
                                                                        : cpu().RegisterA;
    const long start = cpu().ProgramCounter;
    enter(w, c.index, QStringLiteral("7F"));
    EXPECT_EQ(target, "7F");
    EXPECT_EQ(cpu().ProgramCounter, start + 2);
    EXPECT_EQ(counterPanel(w), counterText(start + 2));
    // Typed again, the load is corrected, not repeated.
    enter(w, c.index, QStringLiteral("80"));
    EXPECT_EQ(target, "80");
    EXPECT_EQ(cpu().NegativeFlag, 1);
    EXPECT_EQ(cpu().ProgramCounter, start + 2);
    EXPECT_EQ(counterPanel(w), counterText(start + 2));
}

INSTANTIATE_TEST_SUITE_P(
    EveryOne, PreloadButton,
    ::testing::Values(PreloadCase{"Set1_LDA_absX_LDX", Set1 + 0, 4, 1, "LDX ??h"},
                      PreloadCase{"Set1_LDA_absY_LDY", Set1 + 0, 5, 1, "LDY ??h"},
                      PreloadCase{"Set1_STA_LDA_data", Set1 + 1, 1, 1, "LDA data"},
                      PreloadCase{"Set1_ADC_LDA_data", Set1 + 2, 1, 1, "LDA data"},
                      PreloadCase{"Set1_ADC_zpX_LDX", Set1 + 2, 8, 2, "LDX ??h"},
                      PreloadCase{"Set1_SBC_indY_LDY", Set1 + 7, 7, 2, "LDY ??h"},
                      PreloadCase{"Set1_LDX_absY_LDY", Set1 + 8, 5, 1, "LDY ??h"},
                      PreloadCase{"Set1_LDY_absX_LDX", Set1 + 9, 4, 1, "LDX ??h"},
                      PreloadCase{"Set1_STX_LDX_data", Set1 + 10, 1, 1, "LDX data"},
                      PreloadCase{"Set1_STX_zpY_LDY", Set1 + 10, 8, 2, "LDY ??h"},
                      PreloadCase{"Set1_STY_LDY_data", Set1 + 11, 2, 1, "LDY data"},
                      PreloadCase{"Set1_STY_zpX_LDX", Set1 + 11, 8, 2, "LDX ??h"},
                      PreloadCase{"Set2_CPX_LDX_data", Set2 + 0, 3, 1, "LDX data"},
                      PreloadCase{"Set2_CPY_LDY_data", Set2 + 1, 1, 1, "LDY data"},
                      PreloadCase{"Set2_DEC_absX_LDX", Set2 + 2, 4, 1, "LDX ??h"},
                      PreloadCase{"Set2_INC_zpX_LDX", Set2 + 3, 8, 1, "LDX ??h"},
                      PreloadCase{"Set2_ROL_absX_LDX", Set2 + 6, 4, 1, "LDX ??h"},
                      PreloadCase{"Set2_ASL_A_LDA", Set2 + 4, 5, 0, "LDA ??h"},
                      PreloadCase{"Set2_BIT_LDA_data", Set2 + 8, 2, 1, "LDA data"},
                      PreloadCase{"Set3_DEX_LDX", Set3 + 3, 1, 0, "LDX ??h"},
                      PreloadCase{"Set3_INX_LDX", Set3 + 4, 1, 0, "LDX ??h"},
                      PreloadCase{"Set3_DEY_LDY", Set3 + 5, 1, 0, "LDY ??h"},
                      PreloadCase{"Set3_INY_LDY", Set3 + 6, 1, 0, "LDY ??h"},
                      PreloadCase{"Set3_PHA_LDA", Set3 + 8, 1, 0, "LDA #data."},
                      PreloadCase{"Set3_PLP_LDA", Set3 + 9, 2, 0, "LDA #data."},
                      PreloadCase{"Set3_TAX_LDA", Set3 + 12, 1, 0, "LDA #data."},
                      PreloadCase{"Set3_TXA_LDX", Set3 + 12, 4, 1, "LDX #data."},
                      PreloadCase{"Set3_TYA_LDY", Set3 + 12, 6, 2, "LDY #data."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- An operand typed again replaces the first --------------------------------------------

struct OperandCase {
    int row;
    const char* first;
    const char* second;
    long length;
};

void PrintTo(const OperandCase& c, std::ostream* os) { *os << "row " << c.row; }

class OperandTypedAgain : public ProgramCounterTest, public ::testing::WithParamInterface<OperandCase> {};

TEST_P(OperandTypedAgain, LeavesTheCounterAtTheInstructionPlusItsBytes) {
    const OperandCase& c = GetParam();
    TopicWindow& w = openAt(Set1 + 2);  // ADC: every addressing mode, with LDA data
    pickRow(w, c.row);
    enter(w, 1, QStringLiteral("10"));  // LDA data: two bytes before the ADC
    enter(w, 0, QString::fromLatin1(c.first));
    EXPECT_EQ(cpu().ProgramCounter, 2 + c.length);
    enter(w, 0, QString::fromLatin1(c.second));
    enter(w, 0, QString::fromLatin1(c.second));
    enter(w, 1, QStringLiteral("20"));  // the load corrected
    EXPECT_EQ(cpu().ProgramCounter, 2 + c.length);
    EXPECT_EQ(counterPanel(w), counterText(2 + c.length));
    EXPECT_EQ(cpu().RegisterA, "20");
    // The ADC runs; the next entries prepare the next instruction from there.
    press(w);
    EXPECT_EQ(cpu().ProgramCounter, 2 + c.length);
    enter(w, 0, QString::fromLatin1(c.first));
    EXPECT_EQ(cpu().ProgramCounter, 2 + 2 * c.length);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, OperandTypedAgain,
                         ::testing::Values(OperandCase{1, "0504", "0500", 3}, OperandCase{2, "10", "90", 2},
                                           OperandCase{3, "05", "07", 2}, OperandCase{4, "0500", "0504", 3},
                                           OperandCase{5, "0500", "1234", 3}, OperandCase{6, "90", "92", 2},
                                           OperandCase{7, "90", "96", 2}, OperandCase{8, "10", "20", 2}),
                         [](const auto& info) { return "Row" + std::to_string(info.param.row); });

TEST_F(ProgramCounterTest, JsrAfterARetypedAddressPushesTheAddressOfItsLastByte) {
    TopicWindow& w = openAt(Set2 + 10);
    ASSERT_EQ(cpu().ProgramCounter, 0);
    enter(w, 0, QStringLiteral("0500"));
    enter(w, 0, QStringLiteral("0600"));
    EXPECT_EQ(cpu().ProgramCounter, 3);
    press(w);
    EXPECT_EQ(cell(0x1FF), "00");
    EXPECT_EQ(cell(0x1FE), "02");
    EXPECT_EQ(cpu().StackPointer, 0x1FD);
    EXPECT_EQ(cpu().ProgramCounter, 0x600);
    EXPECT_EQ(counterPanel(w), "0600h");
}

TEST_F(ProgramCounterTest, ARefusedAddressLeavesTheCounterWhereTheAcceptedOneLeftIt) {
    TopicWindow& w = openAt(Set1 + 0);  // LDA absolute
    enter(w, 0, QStringLiteral("0504"));
    enter(w, 0, QStringLiteral("3000"));  // beyond memory: refused
    EXPECT_FALSE(platform::msgBoxLog().empty());
    EXPECT_EQ(cpu().ProgramCounter, 3);
    EXPECT_EQ(cpu().EffectiveAddress, 0x504);
}

TEST_F(ProgramCounterTest, TheBranchAddressPlacesTheInstructionHoweverOftenItIsTyped) {
    TopicWindow& w = openAt(Set3 + 0);
    enter(w, 0, QStringLiteral("1234"));
    enter(w, 0, QStringLiteral("1234"));
    EXPECT_EQ(cpu().ProgramCounter, 0x1236);
    enter(w, 0, QStringLiteral("0100"));
    EXPECT_EQ(cpu().ProgramCounter, 0x0102);
    EXPECT_EQ(counterPanel(w), "0102h");
}

// ---- The counter counts the loads the boxes hold ------------------------------------------

// A row picked empties the boxes of the loads the new row does not offer:
// the counter stops counting them, and a load typed again in its box moves
// it on once more. Each step: a row clicked (row > 0) or a value typed on a
// button, and the counter and every box after it.
struct BoxStep {
    int row;  // 0: a value typed
    int index;
    const char* typed;
    long counter;
    const char* boxes[3];
};
struct BoxRoundTrip {
    const char* name;
    int position;
    std::vector<BoxStep> steps;
};
void PrintTo(const BoxRoundTrip& c, std::ostream* os) { *os << c.name; }

class CounterOfTheBoxes : public ProgramCounterTest, public ::testing::WithParamInterface<BoxRoundTrip> {};

TEST_P(CounterOfTheBoxes, CountsTheLoadsTheBoxesHold) {
    const BoxRoundTrip& c = GetParam();
    TopicWindow& w = openAt(c.position);
    int n = 0;
    for (const BoxStep& step : c.steps) {
        SCOPED_TRACE(testing::Message() << "step " << ++n);
        if (step.row > 0) clickRow(w, step.row);
        else enter(w, step.index, QString::fromLatin1(step.typed));
        EXPECT_EQ(cpu().ProgramCounter, step.counter);
        EXPECT_EQ(counterPanel(w), counterText(step.counter));
        for (int i = 0; i < 3; ++i) {
            if (w.SelectButton(i).isHidden()) continue;
            EXPECT_EQ(w.InputLabel(i).text(), QString::fromLatin1(step.boxes[i])) << w.SelectButton(i).text().toStdString();
        }
    }
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

INSTANTIATE_TEST_SUITE_P(
    RowRoundTrips, CounterOfTheBoxes,
    ::testing::Values(
        // EOR: the accumulator preload kept by zpage,X, X loaded there; the
        // X box emptied by row 1 and filled again on row 8.
        BoxRoundTrip{"EorIndexLoadedAgain", Set1 + 5,
                     {{0, 1, "20", 2, {"", "20h", ""}},
                      {8, 0, nullptr, 2, {"", "20h", ""}},
                      {0, 2, "98", 4, {"", "20h", "98h"}},
                      {1, 0, nullptr, 2, {"", "20h", ""}},
                      {8, 0, nullptr, 2, {"", "20h", ""}},
                      {0, 2, "4A", 4, {"", "20h", "4Ah"}}}},
        // ADC: Y loaded on absolute,Y; absolute,X empties it and offers X.
        BoxRoundTrip{"AdcIndexChangesRegister", Set1 + 2,
                     {{5, 0, nullptr, 0, {"", "", ""}},
                      {0, 2, "10", 2, {"", "", "10h"}},
                      {0, 0, "0500", 5, {"0500h", "", "10h"}},
                      {4, 0, nullptr, 0, {"", "", ""}},
                      {0, 2, "03", 2, {"", "", "03h"}}}},
        // ASL: the accumulator row loads A through its first box, which any
        // other row empties.
        BoxRoundTrip{"ShiftAccumulatorLoadLeft", Set2 + 4,
                     {{5, 0, nullptr, 0, {"", "", ""}},
                      {0, 0, "81", 2, {"81h", "", ""}},
                      {1, 0, nullptr, 0, {"", "", ""}},
                      {5, 0, nullptr, 0, {"", "", ""}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// An index load refused after a row round trip emptied its box: the box
// stays empty, as the counter does not count a load there, and a load taken
// later fills it and moves the counter on.
TEST_F(ProgramCounterTest, ARefusedIndexLoadLeavesAnEmptiedBoxEmpty) {
    TopicWindow& w = openAt(Set1 + 5);  // EOR; row 4: addr, X
    clickRow(w, 4);
    enter(w, 0, QStringLiteral("2700"));
    enter(w, 2, QStringLiteral("10"));
    EXPECT_EQ(cpu().ProgramCounter, 5);
    clickRow(w, 1);
    clickRow(w, 4);
    enter(w, 0, QStringLiteral("2700"));
    EXPECT_EQ(cpu().ProgramCounter, 3);
    platform::clearMsgBoxLog();
    enter(w, 2, QStringLiteral("FF"));  // 27FFh lies past memory
    EXPECT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(w.InputLabel(2).text(), "");
    EXPECT_EQ(cpu().RegisterX, "10");
    EXPECT_EQ(cpu().ProgramCounter, 3);
    EXPECT_EQ(counterPanel(w), counterText(3));
    enter(w, 2, QStringLiteral("08"));
    EXPECT_EQ(w.InputLabel(2).text(), "08h");
    EXPECT_EQ(cpu().ProgramCounter, 5);
    EXPECT_EQ(counterPanel(w), counterText(5));
}

}  // namespace
