#pragma once
// Instruction set 3 as a 6502 shows it, for the tests that drive its pages:
// what each page opens on, what its value buttons, flag button and
// instruction do, and what its buttons read.
#include "tests/topics/processor/processorfixture.h"
#include "shell/topicwindow.h"
#include "topics/processor/instr_3.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <array>
#include <vector>

namespace set3model {

using tavimo::Instr_3;

constexpr long LastCell = 10000;

enum Page { Branching, ClearFlags, Brk, Dex, Inx, Dey, Iny, Rti, Push, Pull, Rts, SetFlags, Transfers };
constexpr int PageCount = 13;

// What the buttons of each page read: the instruction of each row, the value
// buttons, and the flag button of each row ("" where it is hidden).
const char* const Mnemonics[PageCount][8] = {
    {"BCC", "BCS", "BEQ", "BMI", "BNE", "BPL", "BVC", "BVS"}, {"CLC", "CLD", "CLI", "CLV"}, {"BRK"}, {"DEX"}, {"INX"},
    {"DEY"}, {"INY"}, {"RTI"}, {"PHA", "PHP"}, {"PLA", "PLP"}, {"RTS"}, {"SEC", "SED", "SEI"},
    {"TAX", "TAY", "TSX", "TXA", "TXS", "TYA"}};
const char* const ValueButtons[PageCount][3] = {
    {"addr.", "Displacement."}, {}, {"Prog Counter"}, {"LDX ??h"}, {"LDX ??h"}, {"LDY ??h"}, {"LDY ??h"},
    {"Prog Counter"}, {"LDA #data."}, {"LDA #data."}, {"Return ?"}, {}, {"LDA #data.", "LDX #data.", "LDY #data."}};
const char* const BranchFlagButtons[8] = {"Reset Carry", "Reset Carry", "Reset Zero", "Reset Sign",
                                          "Reset Zero",  "Reset Sign",  "Reset Overflow", "Reset Overflow"};
const char* const FlagPageButtons[4] = {"Reset Carry", "Reset Decimal", "Reset Interrupt", "Reset Overflow"};

// The sample cells every choice of a page writes; instruction set 1 clears
// memory to its own (the same but for cell 0000h, which it clears too).
const std::pair<long, int> SampleCells[] = {{0x0000, 0x00}, {0x0010, 0xAA}, {0x0090, 0x00}, {0x0091, 0x05}, {0x0096, 0x00},
                                            {0x0097, 0x05}, {0x0500, 0x34}, {0x0504, 0x56}, {0x1234, 0xAB}};

inline QString word(long value) { return hexDigits(value, 4) + "h"; }
inline QString byteText(long value) { return hexDigits(value, 2) + "h"; }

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
    // While a break is pending the counter cannot be loaded.
    bool breakPending = false;
    // What the value boxes 0..2 show.
    std::array<QString, 3> boxes;

    // The window loaded: memory clear, the interrupt frame (status 86h,
    // return address 03EAh) with the stack pointer below it; the cursor
    // where the processor left it (0000h on a fresh one) and no displacement
    // on a fresh processor; then the page chosen.
    void load(Page first, long cursorBefore) {
        std::fill(memory.begin(), memory.end(), 0);
        writeFrame();
        cursor = cursorBefore;
        choose(first);
    }
    // A visit to instruction set 1's LDA card with an address typed on
    // "addr": memory cleared to its sample cells, the cursor on the address
    // when it lies in memory (a refused one leaves it).
    void visitSet1(long typed) {
        std::fill(memory.begin(), memory.end(), 0);
        for (const auto& [at, value] : SampleCells) memory[static_cast<size_t>(at)] = value;
        if (typed <= LastCell) cursor = typed;
    }
    void writeFrame() {
        memory[0x1FD] = 0x86;
        memory[0x1FE] = 0xEA;
        memory[0x1FF] = 0x03;
        sp = 0xFC;
    }
    // A page chosen, as the window's description has every page start: row
    // 1, the counter at 0, A 05h, X 04h, Y 04h, every flag clear, the sample
    // cells, the interrupt frame with the stack pointer below it, every box
    // empty; the rest of memory, the cursor and the displacement stay. The
    // RTI page starts with the status 10111101, which RTI then restores from
    // the frame; the RTS page from a return to 034Ah.
    void choose(Page p) {
        page = p;
        row = 1;
        pc = 0;
        end();
        a = 5, x = 4, y = 4;
        n = v = b = d = i = z = c = false;
        for (const auto& [at, value] : SampleCells) memory[static_cast<size_t>(at)] = value;
        writeFrame();
        breakPending = false;
        boxes = {};
        // The displacement stays in force, and its box says so.
        if (p == Branching) boxes[1] = byteText(offset);
        if (p == Rti) setStatus(0b10111101);
        // The RTS page opens on the return of its example: a JSR left 0349h,
        // the return address less one, at the top of the stack, and RTS goes
        // on at 034Ah.
        if (p == Rts) {
            sp = 0xFF;
            push(0x03);
            push(0x49);
        }
    }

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
    int rowsOfPage() const {
        int rows = 0;
        while (rows < 8 && Mnemonics[page][rows]) ++rows;
        return rows;
    }
    // The flag that a row's flag button sets or resets; nullptr for none.
    bool* flagOfRow() {
        if (page == Branching) {
            bool* flags[] = {&c, &c, &z, &n, &z, &n, &v, &v};
            return flags[row - 1];
        }
        if (page == ClearFlags || page == SetFlags) {
            bool* flags[] = {&c, &d, &i, &v};
            return flags[row - 1];
        }
        return nullptr;
    }
    QString flagButton() const {
        if (page == Branching) return QString::fromLatin1(BranchFlagButtons[row - 1]);
        if (page == ClearFlags || page == SetFlags) return QString::fromLatin1(FlagPageButtons[row - 1]);
        if (page == Brk) return QStringLiteral("Reset Break");
        return QString();
    }
    void flagClicked() {
        if (page == Brk) {
            b = false;
            breakPending = false;
        } else if (bool* flag = flagOfRow()) {
            *flag = !*flag;
        }
    }
    // A click on a row: an empty row selects the next row with an instruction.
    void click(int clicked) { row = clicked <= rowsOfPage() ? clicked : 1; }
    // Whether a value button enters an address (four digits).
    bool addressButton(int index) const {
        return page == Branching ? index == 0 : page == Brk || page == Rti || page == Rts;
    }

    // An entry through a value button; false when it is refused (nothing
    // changes, and the box shows what is in force).
    bool enter(int index, const QString& caption, long value) {
        if (addressButton(index) && value > LastCell) {
            if (page == Brk || page == Rti) boxes[0] = word(pc);
            return false;
        }
        if (page == Branching && index == 0) {
            end();
            start = value;
            read(-1, 2);
            cursor = value;
            boxes[0] = word(value);
        } else if (page == Branching) {
            offset = value >= 0x80 ? value - 0x100 : value;
            boxes[1] = byteText(value);
        } else if (page == Brk || page == Rti) {
            pc = value;
            end();
            boxes[0] = word(value);
        } else if (page == Rts) {
            sp = 0xFF;
            const long stored = (value - 1) & 0xFFFF;
            push(static_cast<int>(stored >> 8));
            push(static_cast<int>(stored & 0xFF));
        } else {
            const int which = caption.startsWith("LDA") ? 0 : caption.startsWith("LDX") ? 1 : 2;
            (which == 0 ? a : which == 1 ? x : y) = static_cast<int>(value);
            setNZ(static_cast<int>(value));
            read(which, 2);
            boxes[static_cast<size_t>(index)] = byteText(value);
        }
        return true;
    }

    // The instruction pressed; returns whether a message tells of a return
    // past memory (nothing then changes).
    bool press() {
        switch (page) {
        case Branching: {
            if (!(start >= 0 && operandBytes > 0)) read(-1, 2);
            const bool taken[] = {!c, c, z, n, !z, !n, !v, v};
            if (taken[row - 1]) pc = (pc + offset) & 0xFFFF;
            // The next press runs the branch there: the address box names it.
            cursor = pc;
            boxes[0] = word(pc);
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
            pc = Instr_3::InterruptVector;
            breakPending = true;
            boxes[0] = word(pc);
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
            boxes[0] = word(pc);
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

inline QString flagText(const Model& m) {
    auto f = [](bool on) { return on ? QLatin1Char('1') : QLatin1Char('0'); };
    return QString() + f(m.n) + f(m.v) + QLatin1Char('0') + f(m.b) + f(m.d) + f(m.i) + f(m.z) + f(m.c);
}

// Every figure of the state, the panels, every value box and the
// captions of the buttons against the model.
inline void expectSet3State(tavimo::TopicWindow& w, const Model& m) {
    const ExpectedProcessor expected{m.pc, m.cursor, m.a, m.x, m.y, m.sp, flagText(m), &m.memory, true};
    expectProcessorHolds(expected, *w.Picture1);
    expectPanelLines(*w.Picture1, expected);
    EXPECT_EQ(w.Trigger(0).text(), QString::fromLatin1(Mnemonics[m.page][m.row - 1])) << "the instruction button";
    const QString flag = m.flagButton();
    EXPECT_EQ(w.Trigger(1).isHidden(), flag.isEmpty()) << "the flag button shown";
    if (!flag.isEmpty()) {
        EXPECT_EQ(w.Trigger(1).text(), flag) << "the flag button";
    }
    for (int i = 0; i < 3; ++i) {
        const char* caption = ValueButtons[m.page][i];
        EXPECT_EQ(w.SelectButton(i).isHidden(), caption == nullptr) << "value button " << i << " shown";
        if (!caption) continue;
        EXPECT_EQ(w.SelectButton(i).text(), QString::fromLatin1(caption)) << "value button " << i;
        // The RTS page's box names the address RTS goes to, from the stack.
        const QString box = m.page == Rts ? word(m.returnAddress()) : m.boxes[static_cast<size_t>(i)];
        EXPECT_EQ(w.InputLabel(i).text(), box) << "the box of " << caption;
    }
    if (m.page == Brk || m.page == Rti) {
        EXPECT_EQ(w.SelectButton(0).isEnabled(), !m.breakPending) << "the counter can be loaded";
    }
}

}  // namespace set3model
