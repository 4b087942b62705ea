// Redraws of the instruction-set windows: the student runs instructions, then
// the window is resized, scaled, printed, copied or activated; the processor
// and the drawn texts stay as they were. Also the stack that the pages of the
// instruction set 3 window share, and the status a pull restores.
#include "tests/topics/microhardware/redrawroutes.h"
#include "tests/topics/processor/processorfixture.h"

#include "shell/topicwindow.h"
#include "topics/processor/processorstate.h"

#include <functional>
#include <ostream>

using namespace tavimo;

namespace redraw_test {

using redrawtest::Route;

constexpr int Set1 = 232;
constexpr int Set2 = 245;
constexpr int Set3 = 258;

class ProcessorRedrawTest : public InstructionWindowTest<TopicWindow, 0> {
public:
    static void type(TopicWindow& w, int index, const char* text) { enter(w, index, QString::fromLatin1(text)); }
    static void pick(TopicWindow& w, int row) { clickRow(w, row); }
    static void run(TopicWindow& w) { press(w); }

    // The seven status cells as they show, N V B D I Z C.
    static QString statusCells(const TopicWindow& w) {
        QString shown;
        for (int x : {268, 288, 328, 348, 368, 388, 408}) shown += shownOnPage(*w.Picture1, x + 5, 137);
        return shown;
    }
    // The processor and the window's buttons as one text.
    static QString stateOf(TopicWindow& w) {
        const ProcessorRecord& s = cpu();
        QString text = QStringLiteral("A %1 X %2 Y %3 flags %4 PC %5 SP %6 EA %7 row %8 operand %9 offset %10")
                           .arg(s.RegisterA, s.RegisterX, s.RegisterY, flagsOf(s), hexWord(s.ProgramCounter),
                                hexWord(s.StackPointer), hexWord(s.EffectiveAddress))
                           .arg(s.AddressingMode)
                           .arg(s.OperandText)
                           .arg(s.BranchOffset);
        text += QStringLiteral(" stack");
        for (long a = 0x1F0; a <= 0x1FF; ++a) text += QLatin1Char(' ') + s.ProcessorMemory.cell(a);
        for (int i = 0; i < w.TriggerCount(); ++i) text += QStringLiteral(" [%1]").arg(w.Trigger(i).text());
        text += w.SelectButton(0).isEnabled() ? QStringLiteral(" counter entry on") : QStringLiteral(" off");
        return text;
    }
};

using Student = ProcessorRedrawTest;

struct ProcessorCase {
    const char* name;
    int position;
    std::function<void(TopicWindow&)> act;
};

void PrintTo(const ProcessorCase& c, std::ostream* os) { *os << c.name; }

const ProcessorCase ProcessorCases[] = {
    {"AdcWithOverflow", Set1 + 2,
     [](TopicWindow& w) {
         Student::pick(w, 3);
         Student::type(w, 1, "50");
         Student::type(w, 0, "30");
         Student::run(w);
     }},
    {"AslAccumulator", Set2 + 4,
     [](TopicWindow& w) {
         Student::pick(w, 5);
         Student::type(w, 0, "C0");
         Student::run(w);
         Student::run(w);
     }},
    {"JsrPushedItsReturn", Set2 + 10,
     [](TopicWindow& w) {
         Student::type(w, 0, "0500");
         Student::run(w);
     }},
    {"BranchTakenBack", Set3 + 0,
     [](TopicWindow& w) {
         Student::type(w, 0, "1234");
         Student::type(w, 1, "FA");
         w.Trigger(1).click();  // carry set: BCC not taken
         w.Trigger(1).click();  // carry clear again
         Student::run(w);
     }},
    {"CldWithTheDecimalFlagSetByHand", Set3 + 1,
     [](TopicWindow& w) {
         Student::pick(w, 2);
         w.Trigger(1).click();
     }},
    {"BrkTaken", Set3 + 2,
     [](TopicWindow& w) {
         Student::type(w, 0, "1234");
         Student::run(w);
     }},
    {"RtiTaken", Set3 + 7, [](TopicWindow& w) { Student::run(w); }},
    {"TwoPushes", Set3 + 8,
     [](TopicWindow& w) {
         Student::type(w, 0, "11");
         Student::run(w);
         Student::type(w, 0, "22");
         Student::run(w);
         Student::pick(w, 2);
         Student::run(w);  // PHP
     }},
    {"PlpPulledTheFrameStatus", Set3 + 9,
     [](TopicWindow& w) {
         Student::pick(w, 2);
         Student::run(w);
     }},
    {"TxsMovedThePointer", Set3 + 12,
     [](TopicWindow& w) {
         Student::pick(w, 5);
         Student::type(w, 1, "E0");
         Student::run(w);
     }},
};

class InstructionRedraw : public ProcessorRedrawTest,
                          public ::testing::WithParamInterface<std::tuple<ProcessorCase, Route>> {};

TEST_P(InstructionRedraw, KeepsTheProcessorAndItsDrawnTexts) {
    const auto& [c, route] = GetParam();
    TopicWindow& w = open(c.position);
    c.act(w);
    redrawtest::expectRedrawKeepsState(route, w, [&] { return stateOf(w); });
    EXPECT_EQ(statusCells(w).size(), 7);
}

INSTANTIATE_TEST_SUITE_P(All, InstructionRedraw,
                         ::testing::Combine(::testing::ValuesIn(ProcessorCases),
                                            ::testing::ValuesIn(redrawtest::allRoutes())),
                         redrawtest::CaseAndRouteName());

// ---- The JSR page sets its stack pointer when it is chosen only ---------------------------

TEST_F(ProcessorRedrawTest, AResizeAfterJsrShowsTheMovedStackPointer) {
    TopicWindow& w = open(Set2 + 10);
    EXPECT_EQ(cpu().StackPointer, 0x1FF);
    type(w, 0, "0500");
    run(w);
    ASSERT_EQ(cpu().StackPointer, 0x1FD);
    redrawtest::redrawBy(Route::Resize, w);
    EXPECT_EQ(cpu().StackPointer, 0x1FD);
    // A second JSR is the JSR at 0500h: it pushes its own last byte, 0502h,
    // below the first return address.
    run(w);
    EXPECT_EQ(cpu().StackPointer, 0x1FB);
    EXPECT_EQ(cell(0x1FD), "05");
    EXPECT_EQ(cell(0x1FC), "02");
    EXPECT_EQ(cell(0x1FF), "00");
    EXPECT_EQ(cell(0x1FE), "02");
    EXPECT_NE(testing_support::findText(*w.Picture1, QStringLiteral("FBh")), nullptr);
    // Choosing the page again starts it with an empty stack.
    open(Set2 + 10);
    EXPECT_EQ(cpu().StackPointer, 0x1FF);
}

// ---- The stack of the instruction set 3 window ----------------------------------------------

// Each page starts from the interrupt frame, whatever the page before
// pushed: the pull page pulls the frame, status first, then the return
// address low byte and high byte.
TEST_F(ProcessorRedrawTest, ThePullPagePullsTheFrameWhateverThePushPagePushed) {
    TopicWindow& push = open(Set3 + 8);
    type(push, 0, "11");
    run(push);
    type(push, 0, "22");
    run(push);
    TopicWindow& pull = open(Set3 + 9);
    EXPECT_EQ(cpu().StackPointer, 0x1FC);
    for (const char* pulled : {"86", "EA", "03"}) {
        run(pull);
        EXPECT_EQ(cpu().RegisterA, pulled);
    }
    EXPECT_EQ(cpu().StackPointer, 0x1FF);
}

TEST_F(ProcessorRedrawTest, ChoosingAnyPageStoresTheInterruptFrameAgain) {
    // The frame's return address overwritten by the RTS page's entry, its
    // status on instruction set 1 (which clears the rest of memory).
    TopicWindow& rts = open(Set3 + 10);
    type(rts, 0, "1234");
    ASSERT_EQ(cell(0x1FE), "33");
    ASSERT_EQ(cell(0x1FF), "12");
    TopicWindow& lda = open(232);
    type(lda, 3, "1FD");
    type(lda, 4, "CC");
    ASSERT_EQ(cell(0x1FD), "CC");
    for (const int page : {12, 2, 7}) {
        SCOPED_TRACE(Set3 + page);
        TopicWindow& w = open(Set3 + page);
        EXPECT_EQ(cpu().StackPointer, 0x1FC);
        EXPECT_EQ(cell(0x1FD), "86");
        EXPECT_EQ(cell(0x1FE), "EA");
        EXPECT_EQ(cell(0x1FF), "03");
        if (page == 7) {
            run(w);
            EXPECT_EQ(cpu().ProgramCounter, 0x03EA);
            EXPECT_EQ(flagsOf(cpu()), "10000110");
        }
    }
}

// ---- A pull shows the pulled status bit for bit ---------------------------------------------

TEST_F(ProcessorRedrawTest, RtiShowsTheFrameStatusBitForBit) {
    TopicWindow& w = open(Set3 + 7);
    EXPECT_EQ(cpu().BreakFlag, 1);  // the page starts from 10111101
    run(w);
    // 86h: N 1, V 0, B 0, D 0, I 1, Z 1, C 0.
    EXPECT_EQ(flagsOf(cpu()), "10000110");
    EXPECT_EQ(statusCells(w), "1000110");
}

TEST_F(ProcessorRedrawTest, PlpTakesBFromThePulledByteNeverFromBefore) {
    // Cell 0100h, where the stack goes on after 01FFh, written on
    // instruction set 1 (the window of set 3 loaded first, which clears
    // memory as it loads): 32h (Z, bits 5 and 4 set).
    open(Set3 + 9);
    TopicWindow& lda = open(232);
    type(lda, 3, "100");
    type(lda, 4, "32");
    // PLP pulls the frame (86h, EAh, 03h), then 32h and 00h.
    TopicWindow& pull = open(Set3 + 9);
    pick(pull, 2);
    const struct {
        const char* flags;
        const char* cells;
    } pulls[] = {{"10000110", "1000110"}, {"11001010", "1101010"}, {"00000011", "0000011"},
                 {"00010010", "0010010"}, {"00000000", "0000000"}};
    for (const auto& p : pulls) {
        run(pull);
        EXPECT_EQ(flagsOf(cpu()), p.flags);
        EXPECT_EQ(statusCells(pull), p.cells);
    }
}

// ---- The branch example: a backward branch of six is FAh ------------------------------------

TEST_F(ProcessorRedrawTest, TheBranchExampleAndNotesGiveSixBackAsFAh) {
    TopicWindow& w = open(Set3 + 0);
    EXPECT_NE(testing_support::findText(*w.Picture1, QStringLiteral("addr 1234h : displacement = #06h or #FAh")),
              nullptr);
    EXPECT_EQ(testing_support::findText(*w.Picture1, QStringLiteral("addr 1234h : displacement = #06h or #86h")),
              nullptr);
    w.TheoryButton();
    const QString notes = TheoryText1 + TheoryText2 + TheoryText3 + TheoryText4;
    EXPECT_TRUE(notes.contains(QStringLiteral("06h"))) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("FAh"))) << notes.toStdString();
    EXPECT_FALSE(notes.contains(QStringLiteral("86h"))) << notes.toStdString();
    // And the example runs as the strip reads: from 1234h, six back from the next instruction.
    type(w, 0, "1234");
    type(w, 1, "FA");
    run(w);
    EXPECT_EQ(cpu().ProgramCounter, 0x1236 - 6);
}

}  // namespace
