// The instruction set 3 cards as machines: seeded sequences of register
// loads, addresses, displacements, flag buttons, row clicks and presses (one
// to three at a time) in any order, each step checked against a 6502 model of
// the test's own: counter, memory cursor, A, X, Y, flags, stack pointer, every
// memory cell, the panels and the RTS page's box.
#include "shell/topicwindow.h"
#include "tests/common/testsupport.h"
#include "tests/topics/processor/processorfixture.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <vector>

using namespace tavimo;

namespace set3sequences_test {

constexpr long LastCell = 10000;

enum Page { Branching, ClearFlags, Brk, Dex, Inx, Dey, Iny, Rti, Push, Pull, Rts, SetFlags, Transfers };

struct Card {
    Page page;
    int rows;  // the rows with an instruction: 1..rows
};
const Card Cards[] = {{Branching, 8}, {ClearFlags, 4}, {Brk, 1}, {Dex, 1},      {Inx, 1},    {Dey, 1}, {Iny, 1},
                      {Rti, 1},       {Push, 2},       {Pull, 2}, {Rts, 1},     {SetFlags, 3}, {Transfers, 6}};
void PrintTo(const Card& c, std::ostream* os) { *os << 258 + c.page; }

struct Model {
    Page page = Branching;
    int row = 1;
    long pc = 0, cursor = 0;
    int a = 5, x = 4, y = 4, sp = 0xFF;
    // N V B D I Z C
    bool n = false, v = false, b = false, d = false, i = false, z = false, c = false;
    std::vector<int> memory = std::vector<int>(LastCell + 1, 0);
    long start = -1;
    long operandBytes = 0;
    long loads[3] = {0, 0, 0};  // the loads of A, X and Y run before the instruction
    long offset = 0;

    void read(int part, long bytes) {  // part -1: the operand, 0..2 a load of A, X, Y
        if (start < 0) start = pc;
        (part < 0 ? operandBytes : loads[part]) = bytes;
        pc = (start + operandBytes + loads[0] + loads[1] + loads[2]) & 0xFFFF;
    }
    void end() {
        start = -1;
        operandBytes = loads[0] = loads[1] = loads[2] = 0;
    }
    void setNZ(int value) {
        n = (value & 0x80) != 0;
        z = (value & 0xFF) == 0;
    }
    int status() const {
        return (n ? 0x80 : 0) | (v ? 0x40 : 0) | (b ? 0x10 : 0) | (d ? 0x08 : 0) | (i ? 0x04 : 0) | (z ? 0x02 : 0) |
               (c ? 0x01 : 0);
    }
    void setStatus(int p) {
        n = p & 0x80;
        v = p & 0x40;
        b = p & 0x10;
        d = p & 0x08;
        i = p & 0x04;
        z = p & 0x02;
        c = p & 0x01;
    }
    void push(int value) {
        memory[0x100 | sp] = value & 0xFF;
        sp = (sp - 1) & 0xFF;
    }
    int pull() {
        sp = (sp + 1) & 0xFF;
        return memory[0x100 | sp];
    }
    long returnAddress() const {
        return (memory[0x100 | ((sp + 1) & 0xFF)] + 256L * memory[0x100 | ((sp + 2) & 0xFF)] + 1) & 0xFFFF;
    }
    // The flag that a row's second button sets or resets.
    bool* flagOfRow() {
        if (page == Branching) {
            bool* flags[] = {&c, &c, &z, &n, &z, &n, &v, &v};
            return flags[row - 1];
        }
        bool* flags[] = {&c, &d, &i, &v};
        return flags[row - 1];
    }
    void load(int which, int value) {
        (which == 0 ? a : which == 1 ? x : y) = value;
        setNZ(value);
        read(which, 2);
    }

    // Returns whether a message tells of a return past memory.
    bool press() {
        switch (page) {
        case Branching: {
            if (!(start >= 0 && operandBytes > 0)) read(-1, 2);
            const bool taken[] = {!c, c, z, n, !z, !n, !v, v};
            if (taken[row - 1]) pc = (pc + offset) & 0xFFFF;
            cursor = pc;
            break;
        }
        case ClearFlags:
        case SetFlags:
            *flagOfRow() = page == SetFlags;
            pc = (pc + 1) & 0xFFFF;
            break;
        case Brk: {
            const long back = (pc + 2) & 0xFFFF;
            push(static_cast<int>(back >> 8));
            push(static_cast<int>(back & 0xFF));
            push(status() | 0x30);
            b = i = true;
            pc = 0x1F40;
            break;
        }
        case Dex: x = (x - 1) & 0xFF, setNZ(x), pc = (pc + 1) & 0xFFFF; break;
        case Inx: x = (x + 1) & 0xFF, setNZ(x), pc = (pc + 1) & 0xFFFF; break;
        case Dey: y = (y - 1) & 0xFF, setNZ(y), pc = (pc + 1) & 0xFFFF; break;
        case Iny: y = (y + 1) & 0xFF, setNZ(y), pc = (pc + 1) & 0xFFFF; break;
        case Rti: {
            setStatus(pull());
            const int low = pull();
            pc = low + 256L * pull();
            break;
        }
        case Push:
            push(row == 1 ? a : status() | 0x30);
            pc = (pc + 1) & 0xFFFF;
            break;
        case Pull:
            if (row == 1) setNZ(a = pull());
            else setStatus(pull());
            pc = (pc + 1) & 0xFFFF;
            break;
        case Rts: {
            if (returnAddress() > LastCell) return true;
            const int low = pull();
            pc = (low + 256L * pull() + 1) & 0xFFFF;
            break;
        }
        case Transfers:
            switch (row) {
            case 1: setNZ(x = a); break;
            case 2: setNZ(y = a); break;
            case 3: setNZ(x = sp); break;
            case 4: setNZ(a = x); break;
            case 5: sp = x; break;
            case 6: setNZ(a = y); break;
            default: break;
            }
            pc = (pc + 1) & 0xFFFF;
            break;
        }
        end();
        return false;
    }
};

QString flagText(const Model& m) {
    auto f = [](bool on) { return on ? QLatin1Char('1') : QLatin1Char('0'); };
    return QString() + f(m.n) + f(m.v) + QLatin1Char('0') + f(m.b) + f(m.d) + f(m.i) + f(m.z) + f(m.c);
}

class Set3Sequences : public InstructionWindowTest<TopicWindow, 0>, public ::testing::WithParamInterface<Card> {
protected:
    static void expectState(TopicWindow& w, const Model& m) {
        expectProcessorHolds({m.pc, m.cursor, m.a, m.x, m.y, m.sp, flagText(m), &m.memory, true}, *w.Picture1);
        if (m.page == Rts) {
            EXPECT_EQ(w.InputLabel(0).text(), hexDigits(m.returnAddress(), 4) + "h") << "where RTS goes";
        }
    }
};

const long Addresses[] = {0x0000, 0x0003, 0x0080, 0x00FF, 0x0100, 0x034A, 0x1234, 0x2700, 0x2710, 0x2711, 0x3000};
const int Bytes[] = {0x00, 0x01, 0x06, 0x7F, 0x80, 0xFA, 0xFF};

TEST_P(Set3Sequences, EveryStepLeavesWhatA6502Leaves) {
    const Card& card = GetParam();
    constexpr int Sequences = 3, Steps = 24;
    std::mt19937 random(static_cast<unsigned>(card.page) * 104729u + 17u);
    auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    auto byte = [&] { return pick(2) ? Bytes[pick(7)] : pick(256); };
    for (int sequence = 0; sequence < Sequences; ++sequence) {
        TopicWindow& w = open(258 + card.page);
        Model m;
        m.page = card.page;
        m.cursor = cpu().EffectiveAddress;
        // The displacement stays in force from the last sequence, and its box shows it.
        m.offset = cpu().BranchOffset;
        if (card.page == Branching) {
            EXPECT_EQ(w.InputLabel(1).text(), hexDigits(m.offset, 2) + "h");
        }
        if (sequence == 0) {
            // The window starts from clear memory with an interrupt frame:
            // return address 03EAh, status 86h, the stack pointer below them.
            m.memory[0x1FD] = 0x86;
            m.memory[0x1FE] = 0xEA;
            m.memory[0x1FF] = 0x03;
            m.sp = 0xFC;
        } else {
            // Choosing a page again keeps the stack as the last sequence left it.
            for (long at = 0; at <= LastCell; ++at) m.memory[static_cast<size_t>(at)] = cpu().ProcessorMemory.byte(at);
            m.sp = static_cast<int>(cpu().StackPointer & 0xFF);
        }
        const std::pair<long, int> samples[] = {{0x0000, 0x00}, {0x0010, 0xAA}, {0x0090, 0x00}, {0x0091, 0x05},
                                                {0x0096, 0x00}, {0x0097, 0x05}, {0x0500, 0x34}, {0x0504, 0x56},
                                                {0x1234, 0xAB}};
        for (const auto& [at, value] : samples) m.memory[static_cast<size_t>(at)] = value;
        if (card.page == Rti) {
            m.memory[0x1FD] = 0x86;
            m.memory[0x1FE] = 0xEA;
            m.memory[0x1FF] = 0x03;
            m.sp = 0xFC;
            m.setStatus(0b10111101);
        }
        std::ostringstream done;
        {
            SCOPED_TRACE("the page opened");
            expectState(w, m);
        }
        for (int step = 0; step < Steps; ++step) {
            const int choice = pick(20);
            if (choice < 8) {
                const int index = pick(3);
                if (w.SelectButton(index).isHidden() || !w.SelectButton(index).isEnabled() ||
                    w.SelectButton(index).text().isEmpty())
                    continue;
                const QString caption = w.SelectButton(index).text();
                const bool address = card.page == Branching ? index == 0 : card.page == Brk || card.page == Rti || card.page == Rts;
                const long value = address ? Addresses[pick(11)] : byte();
                const QString typed = QString::number(value, 16).toUpper();
                const bool refused = address && value > LastCell;
                done << ' ' << caption.toStdString() << '=' << typed.toStdString() << (refused ? "(refused)" : "");
                if (!refused) {
                    if (card.page == Branching && index == 0) {
                        m.end();
                        m.start = value;
                        m.read(-1, 2);
                        m.cursor = value;
                    } else if (card.page == Branching) {
                        m.offset = value >= 0x80 ? value - 0x100 : value;
                    } else if (card.page == Brk || card.page == Rti) {
                        m.pc = value;
                        m.end();
                    } else if (card.page == Rts) {
                        m.sp = 0xFF;
                        const long stored = (value - 1) & 0xFFFF;
                        m.push(static_cast<int>(stored >> 8));
                        m.push(static_cast<int>(stored & 0xFF));
                    } else {
                        const int which = caption.startsWith("LDA") ? 0 : caption.startsWith("LDX") ? 1 : 2;
                        m.load(which, static_cast<int>(value));
                    }
                }
                SCOPED_TRACE(testing::Message() << "sequence " << sequence << ":" << done.str());
                const size_t messages = platform::msgBoxLog().size();
                enter(w, index, typed);
                EXPECT_EQ(platform::msgBoxLog().size(), messages + (refused ? 1u : 0u)) << "a refusal is told";
            } else if (choice < 10) {
                if (w.Trigger(1).isHidden()) continue;
                done << " [" << w.Trigger(1).text().toStdString() << ']';
                w.Trigger(1).click();
                if (card.page == Brk) m.b = false;
                else *m.flagOfRow() = !*m.flagOfRow();
            } else if (choice < 13) {
                const int row = 1 + pick(8);
                done << " row" << row;
                clickRow(w, row);
                // An empty row selects the next row with an instruction.
                m.row = row <= card.rows ? row : 1;
            } else {
                size_t messages = 0;
                bool told = false;
                pressCheckingEach(
                    1 + pick(3), sequence, done,
                    [&] {
                        messages = platform::msgBoxLog().size();
                        w.Trigger(0).click();
                        told = m.press();
                    },
                    [&] {
                        EXPECT_EQ(platform::msgBoxLog().size(), messages + (told ? 1u : 0u)) << "a return past memory is told";
                        expectState(w, m);
                    });
                if (HasFailure()) return;
                continue;
            }
            SCOPED_TRACE(testing::Message() << "sequence " << sequence << ":" << done.str());
            expectState(w, m);
            if (HasFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, Set3Sequences, ::testing::ValuesIn(Cards),
                         [](const auto& info) { return std::to_string(258 + info.param.page); });

}  // namespace set3sequences_test
