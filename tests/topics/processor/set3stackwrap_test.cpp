// The stack of instruction set 3 at its edges, driven as a student drives
// it: pushes and pulls past either end of page 1 wrap within it, as on a
// 6502; TXS and TSX with X typed; BRK and RTI, RTS pressed past the return it
// was given; the keypad closed without a value (Cancel, OK with nothing
// typed) on every value button of every page. Every expected figure is
// worked here from the page's opening (A 05h, X 04h, Y 04h, flags clear, the
// interrupt frame 86h EAh 03h at 01FDh..01FFh and the stack pointer at FCh,
// the sample cells).
#include "shell/topicwindow.h"
#include "tests/common/printqstring.h"
#include "tests/common/testsupport.h"
#include "tests/topics/processor/processorfixture.h"
#include "topics/processor/instr_3.h"

#include <gtest/gtest.h>
#include <vector>

using namespace tavimo;

namespace set3stackwrap_test {

constexpr int PushPage = 266, PullPage = 267, TransferPage = 270, BrkPage = 260, RtiPage = 265, RtsPage = 268;

class Set3StackEdges : public InstructionWindowTest<TopicWindow, 0> {
protected:
    // Memory as the window opens it on a fresh processor.
    static std::vector<int> openingMemory() {
        std::vector<int> m(ProcessorMemoryCells::LastCell + 1, 0);
        for (const auto& [at, v] : {std::pair<long, int>{0x10, 0xAA}, {0x91, 5}, {0x97, 5}, {0x500, 0x34}, {0x504, 0x56},
                                    {0x1234, 0xAB}, {0x1FD, 0x86}, {0x1FE, 0xEA}, {0x1FF, 0x03}})
            m[static_cast<size_t>(at)] = v;
        return m;
    }
    static void expectState(TopicWindow& w, long pc, int a, int x, int y, int sp, const char* flags,
                            const std::vector<int>& memory) {
        const ExpectedProcessor e{pc, 0, a, x, y, sp, QString::fromLatin1(flags), &memory, true};
        expectProcessorHolds(e, *w.Picture1);
        expectPanelLines(*w.Picture1, e);
    }
};

TEST_F(Set3StackEdges, PhaPastTheBottomOfPageOneWrapsToItsTop) {
    TopicWindow& w = open(PushPage);
    enter(w, 0, QStringLiteral("7E"));
    std::vector<int> memory = openingMemory();
    int sp = 0xFC;
    for (int k = 1; k <= 256; ++k) {
        press(w);
        memory[static_cast<size_t>(0x100 | sp)] = 0x7E;
        sp = (sp - 1) & 0xFF;
        SCOPED_TRACE(k);
        if (k % 16 == 0 || k > 250 || k < 4) expectState(w, 2 + k, 0x7E, 4, 4, sp, "00000000", memory);
        if (HasFailure()) return;
    }
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

TEST_F(Set3StackEdges, PlaPastTheTopOfPageOneWrapsToItsBottom) {
    TopicWindow& w = open(PullPage);
    const std::vector<int> memory = openingMemory();
    const struct {
        int a, sp;
        const char* flags;
    } pulls[] = {{0x86, 0xFD, "10000000"}, {0xEA, 0xFE, "10000000"}, {0x03, 0xFF, "00000000"},
                 {0x00, 0x00, "00000010"}, {0x00, 0x01, "00000010"}};
    long pc = 0;
    for (const auto& p : pulls) {
        press(w);
        ++pc;
        SCOPED_TRACE(p.sp);
        expectState(w, pc, p.a, 4, 4, p.sp, p.flags, memory);
    }
    // PLP from 0102h: every flag clear.
    clickRow(w, 2);
    press(w);
    expectState(w, pc + 1, 0, 4, 4, 0x02, "00000000", memory);
}

TEST_F(Set3StackEdges, PlpTakesTheFrameStatusPhpPushesBreakAndBitFive) {
    TopicWindow& w = open(PullPage);
    clickRow(w, 2);
    press(w);  // 86h: N, I, Z
    expectState(w, 1, 5, 4, 4, 0xFD, "10000110", openingMemory());
    TopicWindow& p = open(PushPage);
    clickRow(p, 2);
    std::vector<int> memory = openingMemory();
    press(p);  // flags clear: 30h
    memory[0x1FC] = 0x30;
    expectState(p, 1, 5, 4, 4, 0xFB, "00000000", memory);
}

TEST_F(Set3StackEdges, TxsTakesTypedXWithoutFlagsAndTsxReadsItBack) {
    TopicWindow& w = open(TransferPage);
    const std::vector<int> memory = openingMemory();
    enter(w, 1, QStringLiteral("0"));  // LDX #00: Z
    expectState(w, 2, 5, 0, 4, 0xFC, "00000010", memory);
    clickRow(w, 5);
    press(w);  // TXS: no flag changes
    expectState(w, 3, 5, 0, 4, 0x00, "00000010", memory);
    enter(w, 1, QStringLiteral("81"));  // LDX #81h: N
    expectState(w, 5, 5, 0x81, 4, 0x00, "10000000", memory);
    clickRow(w, 3);
    press(w);  // TSX: X := 00, Z
    expectState(w, 6, 5, 0x00, 4, 0x00, "00000010", memory);
    enter(w, 1, QStringLiteral("FF"));
    clickRow(w, 5);
    press(w);
    clickRow(w, 3);
    enter(w, 1, QStringLiteral("1"));
    press(w);  // TSX: X := FF, N
    expectState(w, 12, 5, 0xFF, 4, 0xFF, "10000000", memory);
}

TEST_F(Set3StackEdges, BrkThenRtiOnItsPageAndRtiAgainPastTheTop) {
    TopicWindow& b = open(BrkPage);
    enter(b, 0, QStringLiteral("1234"));
    press(b);
    std::vector<int> memory = openingMemory();
    memory[0x1FC] = 0x12;
    memory[0x1FB] = 0x36;
    memory[0x1FA] = 0x30;
    expectState(b, Instr_3::InterruptVector, 5, 4, 4, 0xF9, "00010100", memory);
    EXPECT_EQ(b.InputLabel(0).text(), "1F40h");
    EXPECT_FALSE(b.SelectButton(0).isEnabled());
    TopicWindow& r = open(RtiPage);
    expectState(r, 0, 5, 4, 4, 0xFC, "10011101", memory);
    press(r);
    expectState(r, 0x03EA, 5, 4, 4, 0xFF, "10000110", memory);
    EXPECT_EQ(r.InputLabel(0).text(), "03EAh");
    press(r);  // from 0100h..0102h: all clear, 0000h
    expectState(r, 0x0000, 5, 4, 4, 0x02, "00000000", memory);
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

TEST_F(Set3StackEdges, RtsAgainPullsFromTheBottomOfPageOne) {
    TopicWindow& w = open(RtsPage);
    std::vector<int> memory = openingMemory();
    memory[0x1FE] = 0x49;
    memory[0x1FF] = 0x03;
    expectState(w, 0, 5, 4, 4, 0xFD, "00000000", memory);
    press(w);
    expectState(w, 0x034A, 5, 4, 4, 0xFF, "00000000", memory);
    press(w);  // 0100h, 0101h: 0000h + 1
    expectState(w, 0x0001, 5, 4, 4, 0x01, "00000000", memory);
    EXPECT_EQ(w.InputLabel(0).text(), "0001h");
    enter(w, 0, QStringLiteral("2000"));
    memory[0x1FF] = 0x1F;
    memory[0x1FE] = 0xFF;
    expectState(w, 0x0001, 5, 4, 4, 0xFD, "00000000", memory);
    EXPECT_EQ(w.InputLabel(0).text(), "2000h");
}

// The processor and every box as one text.
QString everything(TopicWindow& w) {
    const ProcessorRecord& s = ProcessorState;
    QString text = QStringLiteral("A %1 X %2 Y %3 flags %4 PC %5 SP %6 EA %7 offset %8 prepared %9")
                       .arg(s.RegisterA, s.RegisterX, s.RegisterY, flagsOf(s), hexWord(s.ProgramCounter),
                            hexWord(s.StackPointer), hexWord(s.EffectiveAddress))
                       .arg(s.BranchOffset)
                       .arg(s.PreparedStart);
    for (long a = 0x1F0; a <= 0x1FF; ++a) text += QLatin1Char(' ') + s.ProcessorMemory.cell(a);
    for (int i = 0; i < 3; ++i) text += QStringLiteral(" [%1: %2]").arg(w.SelectButton(i).text(), w.InputLabel(i).text());
    text += w.SelectButton(0).isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off");
    return text;
}

TEST_F(Set3StackEdges, EmptyOkAndCancelLeaveEverything) {
    for (int page = 258; page <= 270; ++page) {
        for (const bool filled : {false, true}) {
            TopicWindow& w = open(page);
            for (int index = 0; index < 3; ++index) {
                if (w.SelectButton(index).isHidden() || w.SelectButton(index).text().isEmpty() ||
                    !w.SelectButton(index).isEnabled())
                    continue;
                if (filled) enter(w, index, page == 258 && index == 0 ? QStringLiteral("300") : QStringLiteral("41"));
                SCOPED_TRACE(testing::Message() << page << " button " << index << (filled ? " filled" : ""));
                const QString before = everything(w);
                platform::clearMsgBoxLog();
                enter(w, index, QString());
                EXPECT_EQ(everything(w), before) << "empty OK";
                EXPECT_EQ(pad(), nullptr);
                w.SelectButton(index).click();
                ASSERT_NE(pad(), nullptr);
                pad()->Cancel->click();
                EXPECT_EQ(everything(w), before) << "Cancel";
                for (const auto& m : platform::msgBoxLog()) ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
            }
        }
    }
}

}  // namespace set3stackwrap_test
