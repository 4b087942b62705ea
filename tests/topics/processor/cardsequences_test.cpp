// The instruction cards as machines: random (seeded) sequences of what a
// student does on a card, in any order (operands, index and register loads,
// a cell picked and written, row clicks, the instruction pressed one to three
// times), each step checked against a 6502 model of the test's own: counter,
// memory cursor, A, X, Y, flags, stack pointer and every memory cell, and the
// register, counter, status and memory panels and the box just typed into.
#include "shell/topicwindow.h"
#include "tests/common/testsupport.h"
#include "tests/topics/processor/processorfixture.h"

#include <gtest/gtest.h>
#include <array>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

using namespace tavimo;

namespace cardsequences_test {

constexpr long LastCell = 10000;

bool inMemory(long address) { return address >= 0 && address <= LastCell; }

// ---- The 6502 as the cards present it -------------------------------------------------

enum class Mode {
    Absolute, ZeroPage, Immediate, AbsoluteX, AbsoluteY, IndirectX, IndirectY, ZeroPageX, ZeroPageY,
    Indirect, Accumulator, Implied
};

// The card's rows: 1 absolute, 2 zero page, 3 immediate, 4 absolute,X,
// 5 absolute,Y, 6 (zp,X), 7 (zp),Y, 8 zero page,X; JMP's row 2 is indirect,
// the shifts' row 5 the accumulator, LDX's and STX's row 8 zero page,Y.
bool isShift(const QString& m) { return m == "ASL" || m == "LSR" || m == "ROL" || m == "ROR"; }

Mode modeOf(const QString& m, int row) {
    if (m == "NOP") return Mode::Implied;
    if (m == "JMP" && row == 2) return Mode::Indirect;
    if (isShift(m) && row == 5) return Mode::Accumulator;
    if ((m == "LDX" || m == "STX") && row == 8) return Mode::ZeroPageY;
    static constexpr Mode rows[] = {Mode::Absolute,  Mode::ZeroPage,  Mode::Immediate, Mode::AbsoluteX,
                                    Mode::AbsoluteY, Mode::IndirectX, Mode::IndirectY, Mode::ZeroPageX};
    return rows[row - 1];
}

bool wordOperand(Mode m) {
    return m == Mode::Absolute || m == Mode::AbsoluteX || m == Mode::AbsoluteY || m == Mode::Indirect;
}
long lengthOf(Mode m) {
    if (m == Mode::Implied || m == Mode::Accumulator) return 1;
    return wordOperand(m) ? 3 : 2;
}

struct Card {
    int position;
    const char* mnemonic;
    const char* rows;  // '1' where the card has an opcode
};

const Card Cards[] = {
    {232, "LDA", "11111111"}, {233, "STA", "11011111"}, {234, "ADC", "11111111"}, {235, "AND", "11111111"},
    {236, "ORA", "11111111"}, {237, "EOR", "11111111"}, {238, "CMP", "11111111"}, {239, "SBC", "11111111"},
    {240, "LDX", "11101001"}, {241, "LDY", "11110001"}, {242, "STX", "11000001"}, {243, "STY", "11000001"},
    {245, "CPX", "11100000"}, {246, "CPY", "11100000"}, {247, "DEC", "11010001"}, {248, "INC", "11010001"},
    {249, "ASL", "11011001"}, {250, "LSR", "11011001"}, {251, "ROL", "11011001"}, {252, "ROR", "11011001"},
    {253, "BIT", "11000000"}, {254, "JMP", "11000000"}, {255, "JSR", "10000000"}, {256, "NOP", "10000000"},
};

void PrintTo(const Card& c, std::ostream* os) { *os << c.position << ' ' << c.mnemonic; }

enum Part { OperandPart, LoadAPart, LoadXPart, LoadYPart };

struct Model {
    QString mnemonic;
    const char* rows = "";
    int row = 1;
    long pc = 0, cursor = 0;
    int a = 5, x = 4, y = 4, sp = 0xFF;
    bool n = false, v = false, z = false, c = false;
    std::vector<int> memory = std::vector<int>(LastCell + 1, 0);
    // The instruction being prepared: its first byte and the bytes each part read.
    long start = -1;
    std::array<long, 4> parts{};
    // The operand: the cell the cursor marks, or a base the registers index.
    std::optional<Mode> via;
    long base = 0;
    int data = 0;  // the immediate byte: the low byte of the last operand entered

    long sum() const { return parts[0] + parts[1] + parts[2] + parts[3]; }
    void read(Part part, long bytes) {
        if (start < 0) start = pc;
        parts[part] = bytes;
        pc = (start + sum()) & 0xFFFF;
    }
    long pointer(long p) const { return memory[p & 0xFF] + 256L * memory[(p + 1) & 0xFF]; }
    long named(Mode m, long b, int xi, int yi) const {
        switch (m) {
        case Mode::AbsoluteX: return b + xi;
        case Mode::AbsoluteY: return b + yi;
        case Mode::ZeroPageX: return (b + xi) & 0xFF;
        case Mode::ZeroPageY: return (b + yi) & 0xFF;
        case Mode::IndirectX: return pointer(b + xi);
        case Mode::IndirectY: return (pointer(b) + yi) & 0xFFFF;
        default: return b;
        }
    }
    bool indexed() const { return via && *via != Mode::Indirect; }
    void follow() {
        if (!indexed()) return;
        const long at = named(*via, base, x, y);
        if (inMemory(at)) cursor = at;
    }
    void setNZ(int value) {
        n = (value & 0x80) != 0;
        z = (value & 0xFF) == 0;
    }

    // What each entry does; false when it is refused (nothing changes).
    bool operand(Mode m, long value) {
        long at = value;
        if (m != Mode::Immediate && m != Mode::Absolute && m != Mode::ZeroPage && m != Mode::Indirect)
            at = named(m, value, x, y);
        if (m != Mode::Immediate && !inMemory(at)) return false;
        data = static_cast<int>(value & 0xFF);
        if (m != Mode::Immediate) cursor = at;
        via.reset();
        if (m != Mode::Immediate && m != Mode::Absolute && m != Mode::ZeroPage) via = m;
        base = value;
        // JMP (addr)'s pointer is read when the jump runs; the entry moves no counter.
        if (m != Mode::Indirect) read(OperandPart, lengthOf(m));
        return true;
    }
    bool load(Part part, int value) {
        int xi = x, yi = y;
        if (part == LoadXPart) xi = value;
        if (part == LoadYPart) yi = value;
        if (indexed() && !inMemory(named(*via, base, xi, yi))) return false;
        (part == LoadAPart ? a : part == LoadXPart ? x : y) = value;
        setNZ(value);
        read(part, 2);
        follow();
        return true;
    }
    bool select(long value) {
        if (!inMemory(value)) return false;
        cursor = value;
        via.reset();
        data = static_cast<int>(value & 0xFF);
        return true;
    }
    void write(int value) {
        if (inMemory(cursor)) memory[cursor] = value;
    }
    void click(int clicked) {
        int selected = clicked;
        for (int step = 0; step < 8; ++step) {
            selected = (clicked - 1 + step) % 8 + 1;
            if (rows[selected - 1] == '1') break;
        }
        if (selected != row) {
            via.reset();
            if (start >= 0) read(OperandPart, 0);
        }
        row = selected;
    }
    void push(int value) {
        memory[0x100 | sp] = value & 0xFF;
        sp = (sp - 1) & 0xFF;
    }

    void press() {
        follow();
        const Mode m = modeOf(mnemonic, row);
        const long cell = via == Mode::Indirect ? base : cursor;
        const bool usesMemory = m != Mode::Immediate && mnemonic != "JSR" && !(mnemonic == "JMP" && row == 1);
        const bool placed = start >= 0 && parts[OperandPart] > 0;
        const bool movesItself = m == Mode::Implied || m == Mode::Accumulator;
        if ((!usesMemory || inMemory(cell)) && !placed && !movesItself) read(OperandPart, lengthOf(m));
        run(m, cell);
        start = -1;
        parts = {};
    }

    void run(Mode m, long cell) {
        const QString& op = mnemonic;
        if (op == "NOP") {
            pc = (pc + 1) & 0xFFFF;
            return;
        }
        if (op == "JSR") {
            const long last = (pc - 1) & 0xFFFF;
            push(static_cast<int>(last >> 8));
            push(static_cast<int>(last & 0xFF));
            pc = cursor & 0xFFFF;
            return;
        }
        if (op == "JMP") {
            if (m == Mode::Absolute) {
                pc = cursor & 0xFFFF;
                return;
            }
            const long high = (cell & ~0xFFL) | ((cell + 1) & 0xFF);
            if (!inMemory(cell) || !inMemory(high)) return;
            pc = memory[cell] + 256L * memory[high];
            cursor = pc;
            return;
        }
        if (m == Mode::Accumulator) {
            a = shift(op, a);
            pc = (pc + 1) & 0xFFFF;
            return;
        }
        if (m != Mode::Immediate && !inMemory(cursor)) return;
        const int operand = m == Mode::Immediate ? data : memory[cursor];
        auto compare = [&](int r) {
            n = ((r - operand) & 0x80) != 0;
            z = r == operand;
            c = r >= operand;
        };
        if (op == "LDA") setNZ(a = operand);
        else if (op == "LDX") setNZ(x = operand);
        else if (op == "LDY") setNZ(y = operand);
        else if (op == "STA") memory[cursor] = a;
        else if (op == "STX") memory[cursor] = x;
        else if (op == "STY") memory[cursor] = y;
        else if (op == "AND") setNZ(a &= operand);
        else if (op == "ORA") setNZ(a |= operand);
        else if (op == "EOR") setNZ(a ^= operand);
        else if (op == "CMP") compare(a);
        else if (op == "CPX") compare(x);
        else if (op == "CPY") compare(y);
        else if (op == "ADC" || op == "SBC") {
            // SBC adds the complement of its operand: A + ~M + C.
            const int m8 = op == "ADC" ? operand : (~operand & 0xFF);
            const int total = a + m8 + (c ? 1 : 0);
            const int result = total & 0xFF;
            v = ((a ^ result) & (m8 ^ result) & 0x80) != 0;
            c = total > 0xFF;
            a = result;
            setNZ(a);
        } else if (op == "INC" || op == "DEC") {
            memory[cursor] = (operand + (op == "INC" ? 1 : -1)) & 0xFF;
            setNZ(memory[cursor]);
        } else if (isShift(op)) {
            memory[cursor] = shift(op, operand);
        } else if (op == "BIT") {
            z = (a & operand) == 0;
            n = (operand & 0x80) != 0;
            v = (operand & 0x40) != 0;
        }
    }
    int shift(const QString& op, int value) {
        int result = 0;
        const int carryIn = c ? 1 : 0;
        if (op == "ASL" || op == "ROL") {
            result = ((value << 1) | (op == "ROL" ? carryIn : 0)) & 0xFF;
            c = (value & 0x80) != 0;
        } else {
            result = (value >> 1) | (op == "ROR" ? carryIn << 7 : 0);
            c = (value & 0x01) != 0;
        }
        setNZ(result);
        return result;
    }
};

// ---- Reading the window ----------------------------------------------------------------

// The last text drawn in the cursor colour in the address column of the
// memory panel, or of the stack panel drawn over it, and the content beside
// it: the row the cursor marks; `stackOnTop` tells which panel was drawn last.
std::pair<QString, QString> cursorRow(const platform::PictureBox& box, bool& stackOnTop) {
    const platform::DrawItem* address = nullptr;
    const auto texts = box.drawnTexts();
    stackOnTop = false;
    for (const platform::DrawItem* t : texts) {
        if (t->text == "Random Access") stackOnTop = false;
        if (t->text == "Microprocessor") stackOnTop = true;
        if (std::abs(t->p1.x() - 550) < 0.5 && t->colour == ColourFromCode(11)) address = t;
    }
    if (!address) return {};
    QString content;
    for (const platform::DrawItem* t : texts)
        if (std::abs(t->p1.x() - 600) < 0.5 && std::abs(t->p1.y() - address->p1.y()) < 0.5) content = t->text;
    return {address->text, content};
}

QString flagText(const Model& m) {
    auto b = [](bool f) { return f ? QLatin1Char('1') : QLatin1Char('0'); };
    return QString() + b(m.n) + b(m.v) + QLatin1Char('0') + QLatin1Char('0') + QLatin1Char('0') + QLatin1Char('0') +
           b(m.z) + b(m.c);
}

class CardSequences : public InstructionWindowTest<TopicWindow, 0>, public ::testing::WithParamInterface<Card> {
protected:
    // Every figure of the state and every panel against the model.
    static void expectState(TopicWindow& w, const Model& m) {
        const platform::PictureBox& box = *w.Picture1;
        expectProcessorHolds({m.pc, m.cursor, m.a, m.x, m.y, m.sp, flagText(m), &m.memory, true}, box);
        bool stackOnTop = false;
        const auto [address, content] = cursorRow(box, stackOnTop);
        // The stack panel marks the stack pointer's cell.
        const long marked = stackOnTop ? 0x100 | m.sp : m.cursor;
        if (inMemory(marked)) {
            EXPECT_EQ(address, hexDigits(marked, 4)) << (stackOnTop ? "the stack pointer's row" : "the cursor's row");
            EXPECT_EQ(content, hexDigits(m.memory[static_cast<size_t>(marked)], 2) + "h") << "the marked cell";
        }
    }
};

// The addresses a student tries: the cards' sample cells, page ends, the
// last cell and just past it.
const long Addresses[] = {0x0000, 0x0010, 0x0090, 0x0096, 0x00FF, 0x01FE, 0x02FF, 0x04F0,
                          0x0500, 0x0504, 0x1234, 0x26F0, 0x2700, 0x2710, 0x2711, 0x3000};
const int Bytes[] = {0x00, 0x04, 0x06, 0x10, 0x20, 0x7F, 0x80, 0x90, 0xF0, 0xFF};

TEST_P(CardSequences, EveryStepLeavesWhatA6502Leaves) {
    const Card& card = GetParam();
    constexpr int Sequences = 3, Steps = 24;
    std::mt19937 random(static_cast<unsigned>(card.position) * 7919u);
    auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    auto byte = [&] { return pick(2) ? Bytes[pick(10)] : pick(256); };
    // Mostly a row with an instruction, sometimes an empty one.
    std::vector<int> rows;
    for (int r = 1; r <= 8; ++r)
        if (card.rows[r - 1] == '1') rows.push_back(r);
    auto anyRow = [&] { return pick(4) ? rows[static_cast<size_t>(pick(static_cast<int>(rows.size())))] : 1 + pick(8); };
    for (int sequence = 0; sequence < Sequences; ++sequence) {
        TopicWindow& w = open(card.position);
        Model m;
        m.mnemonic = QString::fromLatin1(card.mnemonic);
        m.rows = card.rows;
        // What the page does not start afresh: the counter, cursor and stack pointer.
        m.pc = cpu().ProgramCounter;
        m.cursor = cpu().EffectiveAddress;
        m.sp = static_cast<int>(cpu().StackPointer & 0xFF);
        const std::pair<long, int> samples[] = {{0x0010, 0xAA}, {0x0090, 0x00}, {0x0091, 0x05}, {0x0096, 0x00},
                                                {0x0097, 0x05}, {0x0500, 0x34}, {0x0504, 0x56}, {0x1234, 0xAB}};
        for (const auto& [at, value] : samples) m.memory[static_cast<size_t>(at)] = value;
        std::ostringstream done;
        // Each sequence starts on a row of its own.
        const int first = anyRow();
        done << "row" << first;
        clickRow(w, first);
        m.click(first);
        for (int step = 0; step < Steps; ++step) {
            const int choice = pick(20);
            QString typed;
            int index = -1;
            bool taken = true;
            QString boxShows;
            const QString button0 = w.SelectButton(0).text();
            if (choice < 6 && !w.SelectButton(0).isHidden() && m.mnemonic != "NOP") {
                index = 0;
                const Mode mode = modeOf(m.mnemonic, m.row);
                if (mode == Mode::Accumulator) {
                    const int value = byte();
                    typed = QString::number(value, 16).toUpper();
                    taken = m.load(LoadAPart, value);
                    boxShows = hexDigits(value, 2) + "h";
                } else {
                    const long value = wordOperand(mode) ? Addresses[pick(16)] : byte();
                    typed = QString::number(value, 16).toUpper();
                    const long cursorBefore = m.cursor;
                    taken = m.operand(mode, value);
                    boxShows = taken ? hexDigits(value, wordOperand(mode) ? 4 : 2) + "h" : hexDigits(cursorBefore, 4) + "h";
                }
            } else if (choice < 11) {
                index = 1 + pick(2);
                const QString caption = w.SelectButton(index).text();
                if (w.SelectButton(index).isHidden() || caption.size() < 3) continue;
                const Part part = caption.startsWith("LDA") ? LoadAPart : caption.startsWith("LDX") ? LoadXPart : LoadYPart;
                const int value = byte();
                typed = QString::number(value, 16).toUpper();
                const int before = part == LoadAPart ? m.a : part == LoadXPart ? m.x : m.y;
                taken = m.load(part, value);
                boxShows = hexDigits(taken ? value : before, 2) + "h";
            } else if (choice < 13) {
                index = 3;
                const long value = Addresses[pick(16)];
                typed = QString::number(value, 16).toUpper();
                taken = m.select(value);
            } else if (choice < 14) {
                index = 4;
                const int value = byte();
                typed = QString::number(value, 16).toUpper();
                m.write(value);
            } else if (choice < 16) {
                const int row = anyRow();
                done << " row" << row;
                clickRow(w, row);
                m.click(row);
            } else {
                pressCheckingEach(
                    1 + pick(3), sequence, done, [&] { press(w), m.press(); }, [&] { expectState(w, m); });
                if (HasFailure()) return;
                continue;
            }
            if (index >= 0) {
                done << ' ' << (index == 0 ? button0 : w.SelectButton(index).text()).toStdString() << '=' << typed.toStdString()
                     << (taken ? "" : "(refused)");
                SCOPED_TRACE(testing::Message() << "sequence " << sequence << ":" << done.str());
                const size_t messages = platform::msgBoxLog().size();
                enter(w, index, typed);
                EXPECT_EQ(platform::msgBoxLog().size(), messages + (taken ? 0u : 1u)) << "a refusal is told";
                if (!boxShows.isEmpty()) {
                    EXPECT_EQ(w.InputLabel(index).text(), boxShows) << "the box typed into";
                }
            }
            SCOPED_TRACE(testing::Message() << "sequence " << sequence << ":" << done.str());
            expectState(w, m);
            if (HasFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, CardSequences, ::testing::ValuesIn(Cards),
                         [](const auto& info) { return std::to_string(info.param.position) + "_" + info.param.mnemonic; });

}  // namespace cardsequences_test
