// The addressing modes pages as machines: seeded sequences of the page's
// entries in any order and presses of its instruction, each step checked
// against a 6502 model of the test's own (counter, memory cursor, A, X, Y,
// flags, stack pointer, every memory cell), with every line of the register,
// status, counter, memory, stack and stack pointer panels the page shows,
// every value box and every worked line of each page. The zero-page pages
// fill page 0 with bytes of its seeded generator, which the model draws from
// the same seed itself.
#include "shell/topicwindow.h"
#include "tests/common/printqstring.h"
#include "tests/common/testsupport.h"
#include "tests/topics/processor/processorfixture.h"
#include "tests/topics/processor/addressingmodel.h"
#include "topics/processor/addressingmodes.h"

#include <gtest/gtest.h>
#include <cmath>
#include <random>
#include <sstream>
#include <vector>

using namespace tavimo;

namespace addressingsequences_test {

using namespace addressingmodel;

// The entries of each page: how many value buttons, which of them take an
// address (and up to what), the instruction button.
struct PageCard {
    Page page;
    int buttons;
    const char* addressButtons;  // indexes of four-digit address boxes
    bool instruction;
};
const PageCard Cards[] = {{Immediate, 3, "", false},      {Implied, 1, "", true},           {Absolute, 2, "1", true},
                          {Relative, 3, "1", true},       {ZeroPage, 1, "0", true},         {AbsoluteIndexed, 3, "2", false},
                          {ZeroPageIndexed, 2, "", false}, {Indirect, 6, "125", false},     {IndexedIndirect, 4, "1", false},
                          {IndirectIndexed, 4, "1", false}};
void PrintTo(const PageCard& c, std::ostream* os) { *os << 221 + c.page; }

class AddressingSequences : public InstructionWindowTest<TopicWindow, 0>, public ::testing::WithParamInterface<PageCard> {};


const long Addresses[] = {0x0000, 0x0003, 0x0010, 0x0090, 0x00FF, 0x01FF, 0x02FF, 0x0400,
                          0x04FF, 0x0500, 0x1234, 0x2700, 0x2710, 0x2711, 0x3000};
const int Bytes[] = {0x00, 0x05, 0x06, 0x10, 0x20, 0x7F, 0x80, 0x90, 0xF0, 0xFA, 0xFF};

TEST_P(AddressingSequences, EveryStepLeavesWhatA6502Leaves) {
    const PageCard& card = GetParam();
    // The pages with an instruction get longer sequences: its presses are a
    // quarter of their steps.
    const int Steps = card.instruction ? 24 : 16;
    const SeedRange seeds = sequenceSeeds(200);
    for (unsigned sequence = seeds.first; sequence < seeds.first + seeds.count; ++sequence) {
        std::mt19937 random(static_cast<unsigned>(card.page) * 15485863u + 3u + sequence * 7919u);
        auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
        // Zero often: it sets Z, on which BEQ branches.
        auto byte = [&] { return pick(4) == 0 ? 0 : pick(2) ? Bytes[pick(11)] : pick(256); };
        // Each seed from the window's first opening on a fresh processor.
        if (platform::isLoaded<AddressingModes>()) platform::instance<AddressingModes>().unload();
        // Events the windows posted (layouts, deferred deletes) are handed
        // out between sequences, so that the queue does not grow with the run.
        QCoreApplication::sendPostedEvents();
        platform::flushDeletes();
        resetProcessorState();
        // The page chosen once more on the window just opened, with the
        // generator seeded first: the zero-page pages draw page 0 from it.
        open(221 + card.page);
        const std::uint32_t generatorSeed = 1000u + sequence;
        platform::Randomize(generatorSeed);
        TopicWindow& w = open(221 + card.page);
        auto* window = qobject_cast<AddressingModes*>(&w);
        ASSERT_NE(window, nullptr);
        // The page's documented opening: A ABh (N set), X 02h, Y 05h, the
        // cursor at 007Bh, memory clear, the counter and the stack pointer
        // as the processor started, the displacement 0 and no zero-page
        // base; the zero-page pages fill page 0 with random bytes, which the
        // memory panel shows.
        Model m;
        m.page = card.page;
        if (card.page == ZeroPage) m.a = 0xFF;
        if (card.page == ZeroPage || card.page == ZeroPageIndexed) m.fillPageZero(generatorSeed);
        if (card.page == Relative) m.pc = m.cursor;
        m.runExample();
        std::ostringstream done;
        {
            SCOPED_TRACE(testing::Message() << "sequence " << sequence << ": the page opened");
            expectAddressingState(w, m);
        }
        for (int step = 0; step < Steps; ++step) {
            if (card.instruction && pick(4) == 0) {
                pressCheckingEach(
                    1 + pick(3), static_cast<int>(sequence), done, [&] { press(w), m.press(); }, [&] { expectAddressingState(w, m); });
                if (HasFailure()) return;
                continue;
            }
            const int index = pick(card.buttons);
            const bool address = std::strchr(card.addressButtons, '0' + index) != nullptr;
            long value = address ? Addresses[pick(15)] : byte();
            if (card.page == ZeroPage) value = byte();  // the zero-page box takes 00h to FFh
            if (card.page == Relative) {
                // Branches near both ends of the address space.
                static const long near[] = {0x0000, 0x0003, 0x0010, 0x007F, 0x0080, 0x00FF, 0x0100, 0x2710, 0x3000};
                static const int displacements[] = {0x80, 0x81, 0xD8, 0xE0, 0xFA, 0xFF, 0x06, 0x7F};
                if (index == 0) value = pick(2) ? 0 : byte();
                if (index == 1) value = near[pick(9)];
                if (index == 2) value = displacements[pick(8)];
            }
            const QString typed = QString::number(value, 16).toUpper();
            const bool pastMemory = address && value > LastCell;
            const bool taken = !pastMemory && m.enter(index, value);
            done << ' ' << w.SelectButton(index).text().toStdString() << '=' << typed.toStdString()
                 << (taken ? "" : "(refused)");
            SCOPED_TRACE(testing::Message() << "sequence " << sequence << ":" << done.str());
            const size_t messages = platform::msgBoxLog().size();
            enter(w, index, typed);
            EXPECT_EQ(platform::msgBoxLog().size(), messages + (taken ? 0u : 1u)) << "a refusal is told";
            expectAddressingState(w, m);
            if (HasFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, AddressingSequences, ::testing::ValuesIn(Cards),
                         [](const auto& info) { return std::to_string(221 + info.param.page); });

}  // namespace addressingsequences_test
