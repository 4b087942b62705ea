// The instruction cards as machines: random (seeded) sequences of what a
// student does on a card, in any order (operands, index and register loads,
// a cell picked and written, row clicks, a visit to another card, the
// instruction pressed one to three times), each step checked against a 6502
// model of the test's own that works from the operand box and the registers
// shown: counter, memory cursor, A, X, Y, flags, stack pointer and every
// memory cell; every line the page shows of the register, counter, status,
// stack pointer, stack and memory panels; every value box, "Select Addr."
// and "Addr. Contents" among them; and the message of an entry refused or a
// press without an operand.
#include "shell/topicwindow.h"
#include "tests/common/printqstring.h"
#include "tests/common/testsupport.h"
#include "tests/topics/processor/cardmodel.h"
#include "tests/topics/processor/processorfixture.h"

#include <gtest/gtest.h>
#include <array>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

using namespace tavimo;

namespace cardsequences_test {

using namespace cardmodel;

class CardSequences : public InstructionWindowTest<TopicWindow, 0>, public ::testing::WithParamInterface<Card> {};

// The addresses a student tries: the cards' sample cells, page ends, the
// last cell and just past it.
const long Addresses[] = {0x0000, 0x0010, 0x0090, 0x0096, 0x00FF, 0x01FE, 0x02FF, 0x04F0,
                          0x0500, 0x0504, 0x1234, 0x26F0, 0x2700, 0x2710, 0x2711, 0x3000};
const int Bytes[] = {0x00, 0x04, 0x06, 0x10, 0x20, 0x7F, 0x80, 0x90, 0xF0, 0xFF};

// Each seed is a sequence of its own from a fresh processor: the card opened,
// then any mix of operands, register preloads, cells picked and written, row
// clicks, visits to another card (an operand typed there) and presses.
TEST_P(CardSequences, EveryStepLeavesWhatA6502Leaves) {
    const Card& card = GetParam();
    constexpr int Steps = 16;
    const SeedRange seeds = sequenceSeeds(200);
    int failedSequences = 0;
    for (unsigned seed = seeds.first; seed < seeds.first + seeds.count && failedSequences < 3; ++seed) {
        std::mt19937 random(static_cast<unsigned>(card.position) * 7919u + seed * 104729u);
        auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
        auto byte = [&] { return pick(2) ? Bytes[pick(10)] : pick(256); };
        // Mostly a row with an instruction, sometimes an empty one.
        std::vector<int> rows;
        for (int r = 1; r <= 8; ++r)
            if (card.rows[r - 1] == '1') rows.push_back(r);
        auto anyRow = [&] { return pick(4) ? rows[static_cast<size_t>(pick(static_cast<int>(rows.size())))] : 1 + pick(8); };

        // Events the windows posted (layouts, deferred deletes) are handed
        // out between sequences, so that the queue does not grow with the run.
        QCoreApplication::sendPostedEvents();
        platform::flushDeletes();
        resetProcessorState();
        TopicWindow* shown = &open(card.position);
        Model m;
        m.open(card);
        std::ostringstream done;
        done << "seed " << seed << ":";
        bool sequenceFailed = false;
        auto check = [&](bool memory) {
            SCOPED_TRACE(testing::Message() << done.str());
            const bool before = HasFailure();
            expectCardState(*shown, m, memory);
            if (!before && HasFailure()) sequenceFailed = true;
        };
        check(true);
        for (int step = 0; step < Steps && !sequenceFailed; ++step) {
            TopicWindow& w = *shown;
            const int choice = pick(22);
            const size_t messages = platform::msgBoxLog().size();
            bool told = false;
            bool memory = false;
            if (choice < 6 && !w.SelectButton(0).isHidden() && m.mnemonic != "NOP") {
                const Mode mode = modeOf(m.mnemonic, m.row);
                QString typed;
                bool taken = true;
                if (mode == Mode::Accumulator) {
                    const int value = byte();
                    typed = QString::number(value, 16).toUpper();
                    m.load(LoadAPart, value, 0);
                } else {
                    const long value = wordOperand(mode) ? Addresses[pick(16)] : byte();
                    typed = QString::number(value, 16).toUpper();
                    taken = m.operand(mode, value);
                }
                told = !taken;
                done << ' ' << w.SelectButton(0).text().toStdString() << '=' << typed.toStdString() << (taken ? "" : "(refused)");
                enter(w, 0, typed);
            } else if (choice < 11) {
                const int index = 1 + pick(2);
                const QString caption = w.SelectButton(index).text();
                if (w.SelectButton(index).isHidden() || caption.size() < 3) continue;
                const Part part = caption.startsWith("LDA") ? LoadAPart : caption.startsWith("LDX") ? LoadXPart : LoadYPart;
                const int value = byte();
                const bool taken = m.load(part, value, index);
                told = !taken;
                done << ' ' << caption.toStdString() << '=' << QString::number(value, 16).toUpper().toStdString()
                     << (taken ? "" : "(refused)");
                enter(w, index, QString::number(value, 16).toUpper());
            } else if (choice < 13) {
                const long value = Addresses[pick(16)];
                told = !m.select(value);
                done << " Select Addr.=" << QString::number(value, 16).toUpper().toStdString() << (told ? "(refused)" : "");
                enter(w, 3, QString::number(value, 16).toUpper());
            } else if (choice < 14) {
                const int value = byte();
                m.write(value);
                memory = true;
                done << " Addr. Contents=" << QString::number(value, 16).toUpper().toStdString();
                enter(w, 4, QString::number(value, 16).toUpper());
            } else if (choice < 16) {
                const int row = anyRow();
                done << " row" << row;
                std::array<QString, 3> before;
                for (int i = 0; i < 3; ++i) before[static_cast<size_t>(i)] = w.SelectButton(i).text();
                clickRow(w, row);
                std::array<bool, 3> changed{};
                std::array<QString, 3> after;
                for (int i = 0; i < 3; ++i) {
                    after[static_cast<size_t>(i)] = w.SelectButton(i).text();
                    changed[static_cast<size_t>(i)] = after[static_cast<size_t>(i)] != before[static_cast<size_t>(i)];
                }
                m.click(row, changed, after);
            } else if (choice < 17) {
                // Another card: its first row, or its data row, with an operand typed.
                const Card& other = Cards[pick(static_cast<int>(std::size(Cards)))];
                TopicWindow& o = open(other.position);
                m.pc = 0;
                m.start = -1;
                m.parts = {};
                done << " open " << other.position;
                if (QString::fromLatin1(other.mnemonic) != "NOP") {
                    if (other.rows[2] == '1' && pick(2)) {
                        clickRow(o, 3);
                        const int value = byte();
                        done << " data=" << QString::number(value, 16).toUpper().toStdString();
                        enter(o, 0, QString::number(value, 16).toUpper());
                        m.pc = (m.pc + 2) & 0xFFFF;
                    } else {
                        const long value = Addresses[pick(16)];
                        done << " addr=" << QString::number(value, 16).toUpper().toStdString();
                        enter(o, 0, QString::number(value, 16).toUpper());
                        if (inMemory(value)) {
                            m.cursor = value;
                            m.pc = (m.pc + 3) & 0xFFFF;
                        }
                        told = !inMemory(value);
                    }
                }
                if (other.position == 255) m.sp = 0xFF;
                done << " open " << card.position;
                shown = &open(card.position);
                m.open(card);
                memory = true;
            } else {
                const int times = 1 + pick(3);
                for (int p = 0; p < times && !sequenceFailed; ++p) {
                    const size_t before = platform::msgBoxLog().size();
                    const bool refused = m.press();
                    done << " press" << (refused ? "(told)" : "");
                    press(w);
                    {
                        SCOPED_TRACE(testing::Message() << done.str());
                        EXPECT_EQ(platform::msgBoxLog().size(), before + (refused ? 1u : 0u))
                            << "the press is told of a missing operand or a cell past memory";
                    }
                    check(true);
                }
                continue;
            }
            {
                SCOPED_TRACE(testing::Message() << done.str());
                EXPECT_EQ(platform::msgBoxLog().size(), messages + (told ? 1u : 0u)) << "a refusal is told";
            }
            check(memory);
        }
        if (!sequenceFailed) check(true);
        if (sequenceFailed) ++failedSequences;
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, CardSequences, ::testing::ValuesIn(Cards),
                         [](const auto& info) { return std::to_string(info.param.position) + "_" + info.param.mnemonic; });

}  // namespace cardsequences_test
