// The instruction set 3 cards as machines: seeded sequences of register
// loads, addresses, displacements, flag buttons, row clicks, presses (one to
// three at a time), the page chosen again and visits to another page of the
// window, in any order, each step checked against a 6502 model of the test's
// own, started from the window's documented opening on a fresh processor or
// after another processor window: counter, memory cursor, A, X, Y, flags,
// stack pointer, every memory cell, every line of the register, counter,
// status, memory, stack and stack pointer panels, every value box and the
// captions of the buttons. A visit to instruction set 1 (an address typed on
// its LDA card) may come between any two steps.
#include "shell/topicwindow.h"
#include "tests/common/printqstring.h"
#include "tests/common/testsupport.h"
#include "tests/topics/processor/processorfixture.h"
#include "tests/topics/processor/set3model.h"
#include "topics/processor/instr_3.h"

#include <gtest/gtest.h>
#include <array>
#include <random>
#include <sstream>
#include <vector>

using namespace tavimo;

namespace set3sequences_test {

using namespace set3model;

struct Card {
    Page page;
    int rows;  // the rows with an instruction: 1..rows
};
const Card Cards[PageCount] = {{Branching, 8}, {ClearFlags, 4}, {Brk, 1}, {Dex, 1},  {Inx, 1},       {Dey, 1},       {Iny, 1},
                               {Rti, 1},       {Push, 2},       {Pull, 2}, {Rts, 1}, {SetFlags, 3}, {Transfers, 6}};
void PrintTo(const Card& c, std::ostream* os) { *os << 258 + c.page; }

// The failures the running test has recorded so far.
int failureCount() { return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); }

class Set3Sequences : public InstructionWindowTest<TopicWindow, 0>, public ::testing::WithParamInterface<Card> {};

const long Addresses[] = {0x0000, 0x0003, 0x0080, 0x00FF, 0x0100, 0x034A, 0x1234, 0x2700, 0x2710, 0x2711, 0x3000};
const int Bytes[] = {0x00, 0x01, 0x06, 0x7F, 0x80, 0xFA, 0xFF};

// Each seed is a sequence of its own from a fresh processor: the window
// loaded on the card's page, then any mix of entries, flag buttons, row
// clicks, presses, the page chosen again and another page visited (its
// instruction pressed there once) before coming back.
TEST_P(Set3Sequences, EveryStepLeavesWhatA6502Leaves) {
    const Card& card = GetParam();
    constexpr int Steps = 24;
    const SeedRange seeds = sequenceSeeds(200);
    int failedSequences = 0;
    for (unsigned seed = seeds.first; seed < seeds.first + seeds.count && failedSequences < 3; ++seed) {
        std::mt19937 random(static_cast<unsigned>(card.page) * 104729u + 17u + seed * 7919u);
        auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
        auto byte = [&] { return pick(2) ? Bytes[pick(7)] : pick(256); };

        // Each seed from the window's first opening on a fresh processor,
        // every other seed after instruction set 1 worked on it first.
        if (platform::isLoaded<Instr_3>()) platform::instance<Instr_3>().unload();
        // Events the windows posted (layouts, deferred deletes) are handed
        // out between sequences, so that the queue does not grow with the run.
        QCoreApplication::sendPostedEvents();
        platform::flushDeletes();
        resetProcessorState();
        std::ostringstream done;
        done << "seed " << seed << ":";
        Model m;
        long cursorBefore = 0;
        auto visitSet1 = [&] {
            const long typed = Addresses[pick(11)];
            done << " open 232 addr=" << QString::number(typed, 16).toUpper().toStdString();
            TopicWindow& lda = open(232);
            enter(lda, 0, QString::number(typed, 16).toUpper());
            return typed;
        };
        if (seed % 2 == 1) {
            const long typed = visitSet1();
            if (typed <= LastCell) cursorBefore = typed;
        }
        TopicWindow* shown = &open(258 + card.page);
        m.load(card.page, cursorBefore);
        bool sequenceFailed = false;
        auto check = [&] {
            SCOPED_TRACE(testing::Message() << done.str());
            const int before = failureCount();
            expectSet3State(*shown, m);
            if (failureCount() > before) sequenceFailed = true;
        };
        // One press on the page shown, the message of a return past memory checked.
        auto pressOnce = [&] {
            const size_t messages = platform::msgBoxLog().size();
            const bool told = m.press();
            done << " press" << (told ? "(told)" : "");
            press(*shown);
            SCOPED_TRACE(testing::Message() << done.str());
            EXPECT_EQ(platform::msgBoxLog().size(), messages + (told ? 1u : 0u)) << "a return past memory is told";
        };
        auto choose = [&](Page page) {
            done << " open " << 258 + page;
            shown = &open(258 + page);
            m.choose(page);
        };
        check();
        for (int step = 0; step < Steps && !sequenceFailed; ++step) {
            TopicWindow& w = *shown;
            const int choice = pick(22);
            if (choice < 8) {
                const int index = pick(3);
                if (w.SelectButton(index).isHidden() || !w.SelectButton(index).isEnabled() ||
                    w.SelectButton(index).text().isEmpty())
                    continue;
                const QString caption = w.SelectButton(index).text();
                const long value = m.addressButton(index) ? Addresses[pick(11)] : byte();
                const QString typed = QString::number(value, 16).toUpper();
                const bool taken = m.enter(index, caption, value);
                done << ' ' << caption.toStdString() << '=' << typed.toStdString() << (taken ? "" : "(refused)");
                const size_t messages = platform::msgBoxLog().size();
                enter(w, index, typed);
                SCOPED_TRACE(testing::Message() << done.str());
                EXPECT_EQ(platform::msgBoxLog().size(), messages + (taken ? 0u : 1u)) << "a refusal is told";
            } else if (choice < 10) {
                if (w.Trigger(1).isHidden()) continue;
                done << " [" << w.Trigger(1).text().toStdString() << ']';
                w.Trigger(1).click();
                m.flagClicked();
            } else if (choice < 13) {
                const int row = 1 + pick(8);
                done << " row" << row;
                clickRow(w, row);
                m.click(row);
            } else if (choice < 14) {
                choose(card.page);
            } else if (choice < 15 && pick(3) == 0) {
                // Instruction set 1, then this page again.
                m.visitSet1(visitSet1());
                choose(card.page);
            } else if (choice < 15) {
                // Another page: its instruction pressed once there, then back.
                const Page other = static_cast<Page>((card.page + 1 + pick(PageCount - 1)) % PageCount);
                choose(other);
                check();
                pressOnce();
                check();
                choose(card.page);
            } else {
                const int times = 1 + pick(3);
                for (int p = 0; p < times && !sequenceFailed; ++p) {
                    pressOnce();
                    check();
                }
                continue;
            }
            check();
        }
        if (sequenceFailed) ++failedSequences;
    }
}

// The address and counter boxes after the steps that move what they name.
struct BoxCase {
    const char* name;
    int position;
    std::vector<std::pair<int, const char*>> entries;  // value button, typed
    bool pressed;
    QString box0;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class Set3Boxes : public InstructionWindowTest<TopicWindow, 0>, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(Set3Boxes, ShowWhatTheMachineHolds) {
    const BoxCase& c = GetParam();
    TopicWindow& w = open(c.position);
    for (const auto& [index, typed] : c.entries) enter(w, index, QString::fromLatin1(typed));
    if (c.pressed) press(w);
    EXPECT_EQ(w.InputLabel(0).text(), c.box0);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, Set3Boxes,
    ::testing::Values(
        // A refused address leaves the address box as it was, not the displacement typed since.
        BoxCase{"RefusedBranchAddress", 258, {{0, "1234"}, {1, "6"}, {0, "3000"}}, false, "1234h"},
        // BCC with carry clear: 1234h + 2 + 6; the next press runs the branch there.
        BoxCase{"BranchTaken", 258, {{0, "1234"}, {1, "6"}}, true, "123Ch"},
        BoxCase{"BreakTakesTheVector", 260, {{0, "1234"}}, true, "1F40h"},
        BoxCase{"ReturnFromInterrupt", 265, {{0, "1234"}}, true, "03EAh"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Cards, Set3Sequences, ::testing::ValuesIn(Cards),
                         [](const auto& info) { return std::to_string(258 + info.param.page); });

}  // namespace set3sequences_test
