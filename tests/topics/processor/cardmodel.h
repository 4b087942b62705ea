#pragma once
// The cards of instruction sets 1 and 2 as a 6502 shows them, for the tests
// that drive them: the modes of the rows, what each card opens on, what its
// entries and its instruction do, and every box and panel line it shows.
#include "shell/topicwindow.h"
#include "tests/topics/processor/processorfixture.h"

#include <QString>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace cardmodel {

constexpr long LastCell = 10000;

inline bool inMemory(long address) { return address >= 0 && address <= LastCell; }

// ---- The 6502 as the cards present it -------------------------------------------------

enum class Mode {
    Absolute, ZeroPage, Immediate, AbsoluteX, AbsoluteY, IndirectX, IndirectY, ZeroPageX, ZeroPageY,
    Indirect, Accumulator, Implied
};

// The card's rows: 1 absolute, 2 zero page, 3 immediate, 4 absolute,X,
// 5 absolute,Y, 6 (zp,X), 7 (zp),Y, 8 zero page,X; JMP's row 2 is indirect,
// the shifts' row 5 the accumulator, LDX's and STX's row 8 zero page,Y.
inline bool isShift(const QString& m) { return m == "ASL" || m == "LSR" || m == "ROL" || m == "ROR"; }

inline Mode modeOf(const QString& m, int row) {
    if (m == "NOP") return Mode::Implied;
    if (m == "JMP" && row == 2) return Mode::Indirect;
    if (isShift(m) && row == 5) return Mode::Accumulator;
    if ((m == "LDX" || m == "STX") && row == 8) return Mode::ZeroPageY;
    static constexpr Mode rows[] = {Mode::Absolute,  Mode::ZeroPage,  Mode::Immediate, Mode::AbsoluteX,
                                    Mode::AbsoluteY, Mode::IndirectX, Mode::IndirectY, Mode::ZeroPageX};
    return rows[row - 1];
}

inline bool wordOperand(Mode m) {
    return m == Mode::Absolute || m == Mode::AbsoluteX || m == Mode::AbsoluteY || m == Mode::Indirect;
}
inline long lengthOf(Mode m) {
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

inline void PrintTo(const Card& c, std::ostream* os) { *os << c.position << ' ' << c.mnemonic; }

enum Part { OperandPart, LoadAPart, LoadXPart, LoadYPart };

inline bool isIndexed(Mode m) {
    return m == Mode::AbsoluteX || m == Mode::AbsoluteY || m == Mode::ZeroPageX || m == Mode::ZeroPageY ||
           m == Mode::IndirectX || m == Mode::IndirectY;
}
// Whether the register a part loads is the index of a mode.
inline bool indexes(Part part, Mode m) {
    if (part == LoadXPart) return m == Mode::AbsoluteX || m == Mode::ZeroPageX || m == Mode::IndirectX;
    if (part == LoadYPart) return m == Mode::AbsoluteY || m == Mode::ZeroPageY || m == Mode::IndirectY;
    return false;
}

// The cards' documented opening state: A 05, X 04, Y 04, every flag clear,
// memory clear but for the cells of the cards' examples, row 1 (or the first
// row with an opcode after it), every box empty and no operand in force, the
// counter at 0. The JSR page starts with an empty stack; the memory cursor
// is kept.
const std::pair<long, int> SampleCells[] = {{0x0010, 0xAA}, {0x0090, 0x00}, {0x0091, 0x05}, {0x0096, 0x00},
                                            {0x0097, 0x05}, {0x0500, 0x34}, {0x0504, 0x56}, {0x1234, 0xAB}};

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
    // The operand in force, as its box shows it: none, or a mode and the
    // value typed (an address, a zero-page byte, the data byte).
    bool has = false;
    Mode via = Mode::Absolute;
    long base = 0;
    // What the value boxes 0..2 show.
    std::array<QString, 3> boxes;

    void open(const Card& card) {
        mnemonic = QString::fromLatin1(card.mnemonic);
        rows = card.rows;
        pc = 0;
        if (mnemonic == "JSR") sp = 0xFF;
        a = 5, x = 4, y = 4;
        n = v = z = c = false;
        std::fill(memory.begin(), memory.end(), 0);
        for (const auto& [at, value] : SampleCells) memory[static_cast<size_t>(at)] = value;
        start = -1;
        parts = {};
        has = false;
        boxes = {};
        row = selectRow(1);
    }
    int selectRow(int clicked) const {
        for (int step = 0; step < 8; ++step) {
            const int candidate = (clicked - 1 + step) % 8 + 1;
            if (rows[candidate - 1] == '1') return candidate;
        }
        return clicked;
    }
    long sum() const { return parts[0] + parts[1] + parts[2] + parts[3]; }
    void read(Part part, long bytes) {
        if (start < 0) start = pc;
        parts[part] = bytes;
        pc = (start + sum()) & 0xFFFF;
    }
    long pointer(long p) const { return memory[p & 0xFF] + 256L * memory[(p + 1) & 0xFF]; }
    static long highCell(long p) { return (p & ~0xFFL) | ((p + 1) & 0xFF); }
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
    void setNZ(int value) {
        n = (value & 0x80) != 0;
        z = (value & 0xFF) == 0;
    }

    // What each entry does; false when it is refused (nothing changes, the
    // box shows what it showed).
    bool operand(Mode m, long value) {
        if (m != Mode::Immediate) {
            const long at = named(m, value, x, y);
            if (!inMemory(at)) return false;
            // JMP (addr) reads its high byte from the next cell of the pointer's page.
            if (m == Mode::Indirect && !inMemory(highCell(value))) return false;
            cursor = at;
        }
        has = true;
        via = m;
        base = value;
        boxes[0] = hexDigits(value, wordOperand(m) ? 4 : 2) + "h";
        // JMP (addr)'s pointer is read when the jump runs; the entry moves no counter.
        if (m != Mode::Indirect) read(OperandPart, lengthOf(m));
        return true;
    }
    bool load(Part part, int value, int boxIndex) {
        int xi = x, yi = y;
        if (part == LoadXPart) xi = value;
        if (part == LoadYPart) yi = value;
        int& target = part == LoadAPart ? a : part == LoadXPart ? x : y;
        // An index register that would make the operand name a cell past
        // memory is refused, and its box shows what it showed; the
        // accumulator names no cell.
        if (part != LoadAPart && has && isIndexed(via) && !inMemory(named(via, base, xi, yi))) return false;
        target = value;
        setNZ(value);
        read(part, 2);
        boxes[static_cast<size_t>(boxIndex)] = hexDigits(value, 2) + "h";
        // The cursor follows an index to the cell the operand now names; the
        // register STX or STY stores indexes nothing and leaves it.
        if (has && indexes(part, via)) cursor = named(via, base, x, y);
        return true;
    }
    bool select(long value) {
        if (!inMemory(value)) return false;
        cursor = value;
        return true;
    }
    void write(int value) {
        if (inMemory(cursor)) memory[static_cast<size_t>(cursor)] = value;
    }
    // A click on a row; `captionChanged` tells which preload buttons now
    // enter another register (their boxes empty), `captions` what the value
    // buttons read on the new row. The counter counts the loads the boxes
    // hold: a load whose box is emptied is no longer read before the
    // instruction.
    void click(int clicked, const std::array<bool, 3>& captionChanged, const std::array<QString, 3>& captions) {
        const int selected = selectRow(clicked);
        if (selected == row) return;
        row = selected;
        has = false;
        if (start >= 0) read(OperandPart, 0);
        for (size_t i = 0; i < 3; ++i)
            if (i == 0 || captionChanged[i]) boxes[i].clear();
        std::array<bool, 4> held{};
        for (size_t i = 0; i < 3; ++i) {
            if (boxes[i].isEmpty()) continue;
            if (i == 0 && modeOf(mnemonic, row) == Mode::Accumulator) held[LoadAPart] = true;
            if (i == 0) continue;
            if (captions[i].startsWith("LDA")) held[LoadAPart] = true;
            if (captions[i].startsWith("LDX")) held[LoadXPart] = true;
            if (captions[i].startsWith("LDY")) held[LoadYPart] = true;
        }
        for (const Part part : {LoadAPart, LoadXPart, LoadYPart})
            if (start >= 0 && !held[part] && parts[part] != 0) read(part, 0);
    }
    void push(int value) {
        memory[0x100 | sp] = value & 0xFF;
        sp = (sp - 1) & 0xFF;
    }

    // The instruction pressed; returns whether the student is told something
    // instead (no operand, or a cell past memory): nothing then changes.
    bool press() {
        const Mode m = modeOf(mnemonic, row);
        const bool movesItself = m == Mode::Implied || m == Mode::Accumulator;
        if (!movesItself) {
            if (!has) return true;
            const long cell = named(via, base, x, y);
            const bool usesMemory = m != Mode::Immediate && mnemonic != "JSR" && !(mnemonic == "JMP" && row == 1);
            if (usesMemory && !inMemory(cell)) return true;
            if (m != Mode::Immediate && m != Mode::Indirect) cursor = cell;
        }
        const bool placed = start >= 0 && parts[OperandPart] > 0;
        if (!placed && !movesItself) read(OperandPart, lengthOf(m));
        run(m);
        start = -1;
        parts = {};
        return false;
    }

    void run(Mode m) {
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
            pc = memory[static_cast<size_t>(base)] + 256L * memory[static_cast<size_t>(highCell(base))];
            cursor = pc;
            return;
        }
        if (m == Mode::Accumulator) {
            a = shift(op, a);
            pc = (pc + 1) & 0xFFFF;
            return;
        }
        const int operand = m == Mode::Immediate ? static_cast<int>(base & 0xFF) : memory[static_cast<size_t>(cursor)];
        int& cell = memory[static_cast<size_t>(m == Mode::Immediate ? 0 : cursor)];
        auto compare = [&](int r) {
            n = ((r - operand) & 0x80) != 0;
            z = r == operand;
            c = r >= operand;
        };
        if (op == "LDA") setNZ(a = operand);
        else if (op == "LDX") setNZ(x = operand);
        else if (op == "LDY") setNZ(y = operand);
        else if (op == "STA") cell = a;
        else if (op == "STX") cell = x;
        else if (op == "STY") cell = y;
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
            cell = (operand + (op == "INC" ? 1 : -1)) & 0xFF;
            setNZ(cell);
        } else if (isShift(op)) {
            cell = shift(op, operand);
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

inline QString flagText(const Model& m) {
    auto b = [](bool f) { return f ? QLatin1Char('1') : QLatin1Char('0'); };
    return QString() + b(m.n) + b(m.v) + QLatin1Char('0') + QLatin1Char('0') + QLatin1Char('0') + QLatin1Char('0') +
           b(m.z) + b(m.c);
}

// Every figure of the state, every panel and every value box against the
// model; every memory cell too when `memory` is set.
inline void expectCardState(tavimo::TopicWindow& w, const Model& m, bool memory) {
    const platform::PictureBox& box = *w.Picture1;
    const ExpectedProcessor expected{m.pc, m.cursor, m.a, m.x, m.y, m.sp, flagText(m), memory ? &m.memory : nullptr, true};
    expectProcessorHolds(expected, box);
    bool stackOnTop = false;
    const auto [address, content] = cursorRow(box, stackOnTop);
    // The stack panel marks the stack pointer's cell.
    const long marked = stackOnTop ? 0x100 | m.sp : m.cursor;
    if (inMemory(marked)) {
        EXPECT_EQ(address, hexDigits(marked, 4)) << (stackOnTop ? "the stack pointer's row" : "the cursor's row");
        EXPECT_EQ(content, hexDigits(m.memory[static_cast<size_t>(marked)], 2) + "h") << "the marked cell";
    }
    for (int i = 0; i < 3; ++i) {
        if (w.SelectButton(i).isHidden()) continue;
        EXPECT_EQ(w.InputLabel(i).text(), m.boxes[static_cast<size_t>(i)])
            << "the box of " << w.SelectButton(i).text().toStdString();
    }
    // "Select Addr." and "Addr. Contents" show what they enter in the
    // memory panel, its marked row and that row's content, never in a box
    // on the page: the panel's lines are compared below. Their hidden
    // boxes name the cell the next "Addr. Contents" writes, the cursor's,
    // and what it holds.
    for (int i : {3, 4}) {
        EXPECT_FALSE(w.SelectButton(i).isHidden()) << w.SelectButton(i).text().toStdString();
        EXPECT_TRUE(w.InputLabel(i).isHidden()) << "the box of " << w.SelectButton(i).text().toStdString();
    }
    EXPECT_EQ(w.InputLabel(3).text(), hexDigits(m.cursor, 4) + "h") << "the box of Select Addr.";
    EXPECT_EQ(w.InputLabel(4).text(),
              inMemory(m.cursor) ? hexDigits(m.memory[static_cast<size_t>(m.cursor)], 2) + "h" : QString("--"))
        << "the box of Addr. Contents";
    expectPanelLines(box, {m.pc, m.cursor, m.a, m.x, m.y, m.sp, flagText(m), &m.memory, true});
}

}  // namespace cardmodel
