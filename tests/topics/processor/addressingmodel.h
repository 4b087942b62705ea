#pragma once
// The addressing modes pages as a 6502 shows them, for the tests that drive
// them: what each page opens on, what its entries and its instruction do,
// and every box, panel line and worked line it then shows.
#include "shell/topicwindow.h"
#include "tests/topics/processor/processorfixture.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <cstdint>
#include <random>
#include <vector>

namespace addressingmodel {

constexpr long LastCell = 10000;

// A number as the worked lines write it: negative ones in "(-" ... ")".
inline QString decimal(long value) { return value < 0 ? "(-" + QString::number(-value) + ")" : QString::number(value); }

enum Page { Immediate, Implied, Absolute, Relative, ZeroPage, AbsoluteIndexed, ZeroPageIndexed, Indirect,
            IndexedIndirect, IndirectIndexed };

struct Model {
    Page page = Immediate;
    long pc = 0, cursor = 0x7B;
    int a = 0xAB, x = 0x02, y = 0x05, sp = 0xFF;
    bool n = true, v = false, z = false, c = false;
    std::vector<int> memory = std::vector<int>(LastCell + 1, 0);
    long displacement = 0, indexedBase = 123, zeroPageBase = 0, pointer = 0x7B;
    // The zero-page operand of LDA (zp,X) / LDA (zp),Y, -1 while none is entered.
    int pointerOperand = -1;
    // The addresses of STA and JMP (pointer) on the indirect page, as their
    // boxes show them: the cursor's until one is entered.
    long storedAt = 0x7B, jumpedThrough = 0x7B;

    void setNZ(int value) {
        n = (value & 0x80) != 0;
        z = (value & 0xFF) == 0;
    }
    long pointerAt(long p) const { return memory[p & 0xFF] + 256L * memory[(p + 1) & 0xFF]; }
    static long highCell(long p) { return (p & ~0xFFL) | ((p + 1) & 0xFF); }
    // Page 0 as the zero-page pages fill it: 256 draws of the generator
    // (std::mt19937 as the platform's generator seeded, 24 bits a draw as a
    // fraction of 1), each 255 times the draw rounded to a whole byte, halves
    // to even. The generator goes on from one fill to the next.
    std::mt19937 generator;
    void fillPageZero() {
        for (long at = 0; at <= 0xFF; ++at) {
            const double draw = static_cast<double>(generator() >> 8) / 16777216.0;
            memory[static_cast<size_t>(at)] = static_cast<int>(std::nearbyint(255.0 * draw));
        }
    }
    void fillPageZero(std::uint32_t seed) {
        generator.seed(seed);
        fillPageZero();
    }
    // A page chosen: A ABh (N set), X 02h, Y 05h, the cursor and the indexed
    // base at 007Bh, memory clear but for cell 0, no pointer operand; the
    // counter, the stack pointer, the displacement and the zero-page base
    // as they were, but the implied page puts the stack pointer at 01FFh and
    // the relative page the counter at the RAM address. The zero-page pages
    // fill page 0 at random (the zero-page page loads A with FFh first), and
    // the indexed pages run their example.
    void choose(Page p) {
        page = p;
        std::fill(memory.begin() + 1, memory.end(), 0);
        a = 0xAB, x = 0x02, y = 0x05;
        n = true, v = z = c = false;
        cursor = pointer = storedAt = jumpedThrough = 0x7B;
        indexedBase = 123;
        pointerOperand = -1;
        if (p == Implied) sp = 0xFF;
        if (p == ZeroPage) a = 0xFF;
        if (p == ZeroPage || p == ZeroPageIndexed) fillPageZero();
        if (p == Relative) pc = cursor;
        runExample();
    }
    void load(int& target, int value, bool counted) {
        target = value;
        setNZ(value);
        if (counted) pc = (pc + 2) & 0xFFFF;
    }
    // The examples the indexed pages run after each entry.
    void runExample() {
        if (page == AbsoluteIndexed) {
            cursor = y + indexedBase;
            memory[cursor] = a;
        } else if (page == ZeroPageIndexed) {
            cursor = (zeroPageBase + x) & 0xFF;
            setNZ(a = memory[cursor]);
        }
    }
    // An entry; false when it is refused.
    bool enter(int index, long value) {
        switch (page) {
        case Immediate: load(index == 0 ? a : index == 1 ? x : y, static_cast<int>(value), true); return true;
        case Implied: load(a, static_cast<int>(value), true); return true;
        case Absolute:
        case Relative:
            if (index == 0) load(a, static_cast<int>(value), false);
            // The relative page's counter stands at the RAM address, from
            // which the branch goes on.
            else if (index == 1) cursor = value, pc = page == Relative ? value : pc;
            else displacement = value >= 0x80 ? value - 0x100 : value;
            return true;
        case ZeroPage: cursor = value; return true;
        case AbsoluteIndexed:
            if (index == 1 && indexedBase + value > LastCell) return false;
            if (index == 2 && value + y > LastCell) return false;
            if (index == 0) load(a, static_cast<int>(value), true);
            if (index == 1) load(y, static_cast<int>(value), true);
            if (index == 2) indexedBase = value;
            runExample();
            return true;
        case ZeroPageIndexed:
            if (index == 0) zeroPageBase = value;
            else load(x, static_cast<int>(value), true);
            runExample();
            return true;
        case Indirect:
            // A pointer's high byte is read from the next cell of its page.
            if ((index == 1 || index == 2 || index == 5) && highCell(value) > LastCell) return false;
            if (index == 0) load(a, static_cast<int>(value), true);
            if (index == 1) memory[cursor = pointer = storedAt = value] = a;
            if (index == 2) cursor = pointer = value;
            if (index == 3) memory[pointer] = static_cast<int>(value);
            if (index == 4) memory[highCell(pointer)] = static_cast<int>(value);
            if (index == 5) {
                cursor = pointer = jumpedThrough = value;
                // JMP (pointer): the high byte from the pointer's own page.
                pc = cursor = memory[pointer] + 256L * memory[highCell(pointer)];
            }
            return true;
        case IndexedIndirect:
        case IndirectIndexed: {
            // LDA (zp,X) / LDA (zp),Y as the boxes read, whatever order they
            // were entered in; the cursor marks the cell loaded, but stays on
            // a cell just written.
            const bool byX = page == IndexedIndirect;
            auto targetOf = [&](long operand, int index) {
                return byX ? pointerAt(operand + index) : (pointerAt(operand) + index) & 0xFFFF;
            };
            int& indexRegister = byX ? x : y;
            switch (index) {
            case 0:
                if (pointerOperand >= 0 && targetOf(pointerOperand, static_cast<int>(value)) > LastCell) return false;
                load(indexRegister, static_cast<int>(value), true);
                break;
            case 1: cursor = value; return true;
            case 2: {
                const int held = memory[cursor];
                memory[cursor] = static_cast<int>(value);
                if (pointerOperand >= 0 && targetOf(pointerOperand, indexRegister) > LastCell) {
                    memory[cursor] = held;
                    return false;
                }
                break;
            }
            default:
                if (targetOf(value, indexRegister) > LastCell) return false;
                pointerOperand = static_cast<int>(value);
                pc = (pc + 2) & 0xFFFF;
                break;
            }
            if (pointerOperand >= 0) {
                const long target = targetOf(pointerOperand, indexRegister);
                setNZ(a = memory[target]);
                if (index != 2) cursor = target;
            }
            return true;
        }
        }
        return true;
    }
    void press() {
        switch (page) {
        case Implied:
            memory[0x100 | sp] = a;
            sp = (sp - 1) & 0xFF;
            break;
        case Absolute: memory[cursor] = a; break;
        case Relative:
            // BEQ: taken on Z, from the RAM address by the displacement, in
            // the sixteen bits of the counter.
            if (z) cursor = pc = (cursor + displacement) & 0xFFFF;
            else pc = cursor;
            break;
        case ZeroPage: setNZ(a = memory[cursor]); break;
        default: break;
        }
    }
};

inline QString flagText(const Model& m) {
    auto f = [](bool on) { return on ? QLatin1Char('1') : QLatin1Char('0'); };
    return QString() + f(m.n) + f(m.v) + "0000" + f(m.z) + f(m.c);
}


// What each value box shows: the register, address, byte or cell it
// enters, as the machine holds it.
inline std::vector<QString> boxesOf(const Model& m) {
    const auto byteBox = [](long value) { return hexDigits(value, 2) + "h"; };
    const auto wordBox = [](long value) { return hexDigits(value, 4) + "h"; };
    const auto cellBox = [&](long at) { return at <= LastCell ? byteBox(m.memory[static_cast<size_t>(at)]) : QString("--"); };
    switch (m.page) {
    case Immediate: return {byteBox(m.a), byteBox(m.x), byteBox(m.y)};
    case Implied: return {byteBox(m.a)};
    case Absolute: return {byteBox(m.a), wordBox(m.cursor)};
    case Relative: return {byteBox(m.a), wordBox(m.cursor), byteBox(m.displacement)};
    case ZeroPage: return {wordBox(m.cursor)};
    case AbsoluteIndexed: return {byteBox(m.a), byteBox(m.y), wordBox(m.indexedBase)};
    case ZeroPageIndexed: return {byteBox(m.zeroPageBase), byteBox(m.x)};
    case Indirect:
        return {byteBox(m.a),        wordBox(m.storedAt),
                wordBox(m.pointer),  cellBox(m.pointer),
                cellBox(Model::highCell(m.pointer)), wordBox(m.jumpedThrough)};
    case IndexedIndirect:
    case IndirectIndexed:
        // "Ram Addr" and "Change ?" name the cell the next change writes:
        // the cursor's.
        return {byteBox(m.page == IndexedIndirect ? m.x : m.y), wordBox(m.cursor), cellBox(m.cursor),
                m.pointerOperand < 0 ? QString() : byteBox(m.pointerOperand)};
    }
    return {};
}
// The description's lines as one text, blanks simplified: the texts at
// its left edge after its heading.
inline QString description(const platform::PictureBox& box) {
    QStringList lines;
    bool under = false;
    for (const platform::DrawItem* t : box.drawnTexts()) {
        if (std::abs(t->p1.x() - 40) >= 0.5) continue;
        if (t->text == "Description.") {
            under = true;
            lines.clear();
        } else if (under) {
            lines << t->text;
        }
    }
    return lines.join(' ').simplified();
}

inline void expectAddressingState(tavimo::TopicWindow& w, const Model& m) {
    const platform::PictureBox& box = *w.Picture1;
    ExpectedProcessor expected{m.pc, m.cursor, m.a, m.x, m.y, m.sp, flagText(m), &m.memory, m.page == Relative};
    expectProcessorHolds(expected, box);
    // The panels' lines: no memory panel on the immediate and implied
    // pages (the implied page shows the stack); on the indirect page,
    // while the cursor stands on the pointer, both its cells marked and,
    // after a pointer at the last byte of a page, the rows going on at
    // the start of that page.
    expected.memoryPanel = m.page != Immediate && m.page != Implied;
    if (m.page == Indirect && m.cursor == m.pointer) {
        const long high = Model::highCell(m.pointer);
        expected.alsoMarked = high;
        expected.wrapAfter = high < m.pointer ? m.pointer : -1;
    }
    expectPanelLines(box, expected);
    // Every value box the page shows.
    const std::vector<QString> boxes = boxesOf(m);
    for (int i = 0; i < 6; ++i) {
        const bool shown = i < static_cast<int>(boxes.size());
        EXPECT_EQ(!w.SelectButton(i).isHidden(), shown) << "value button " << i << " shown";
        if (shown) {
            EXPECT_EQ(w.InputLabel(i).text(), boxes[static_cast<size_t>(i)])
                << "the box of " << w.SelectButton(i).text().toStdString();
        }
    }
    // Every worked line.
    if (m.page == Relative) {
        const long target = m.cursor + m.displacement;
        const long reached = target & 0xFFFF;
        const QString wrap = target < 0 ? " + 65536" : target > 0xFFFF ? " - 65536" : "";
        EXPECT_EQ(shownOnPage(box, 25, 210), "RAM address = " + QString::number(m.cursor) + "d");
        EXPECT_EQ(shownOnPage(box, 25, 225), "displacement = " + decimal(m.displacement) + "d");
        EXPECT_EQ(shownOnPage(box, 25, 240), "New location = " + QString::number(m.cursor) + " + " +
                                                 decimal(m.displacement) + wrap + " = " + QString::number(reached) +
                                                 "d = " + hexDigits(reached, 4) + "h");
        EXPECT_EQ(shownOnPage(box, 170, 225), m.z ? QString("Z set: BEQ branches to the new location.")
                                                  : "Z clear: BEQ not taken, goes on at " + hexDigits(m.cursor, 4) + "h.");
    } else if (m.page == AbsoluteIndexed) {
        const long sum = m.y + m.indexedBase;
        EXPECT_EQ(shownOnPage(box, 180, 210), "Y Index value = " + QString::number(m.y) + "d");
        EXPECT_EQ(shownOnPage(box, 180, 225), "Base Address = " + QString::number(m.indexedBase) + "d");
        EXPECT_EQ(shownOnPage(box, 180, 240), "Effective Addr = " + QString::number(m.y) + " + " +
                                                  QString::number(m.indexedBase) + " = " + QString::number(sum) + "d");
        EXPECT_EQ(shownOnPage(box, 180, 255), "or " + QString::number(sum, 16).toUpper() + "h");
    } else if (m.page == ZeroPageIndexed) {
        const long sum = m.x + m.zeroPageBase;
        EXPECT_EQ(shownOnPage(box, 150, 200), "Index value = " + QString::number(m.x) + "d");
        EXPECT_EQ(shownOnPage(box, 150, 215), "Base Address = " + QString::number(m.zeroPageBase) + "d");
        EXPECT_EQ(shownOnPage(box, 150, 230), "Resultant Addr = " + QString::number(m.x) + " + " +
                                                  QString::number(m.zeroPageBase) + " = " + QString::number(sum) + "d");
        EXPECT_EQ(shownOnPage(box, 150, 245), "or " + hexDigits(sum, 4) + "h");
        EXPECT_EQ(shownOnPage(box, 150, 260), "Zero page address = " + hexDigits(sum, 2) + "h");
    } else if (m.page == Indirect) {
        // The description names the cell the high byte comes from.
        const long high = Model::highCell(m.pointer);
        const QString second = high < m.pointer
                                   ? "first address of its page, " + hexDigits(high, 4) +
                                         "h, as the HIGH byte: the pointer does not carry into the next page."
                                   : "specified address + 1 as the HIGH byte. Therefore, 16bit address location where "
                                     "the data is stored.";
        EXPECT_EQ(description(box), "Uses specified address as lower byte of the resultant address and the " + second);
    } else if (m.page == IndexedIndirect || m.page == IndirectIndexed) {
        // The example column: a worked example of its own, which adds up.
        const bool byX = m.page == IndexedIndirect;
        const QString lines[] = {"Example.",
                                 byX ? "Load X Register #06h" : "Load Y Register #04h",
                                 "Load memory addresses",
                                 "LDA with contents of",
                                 byX ? "(90h + #6h = 96h)" : "addr 0091h and 0090h",
                                 byX ? "addr 0097h and 0096h = 0500h" : "(0500h + #4h = 0504h)",
                                 byX ? "content of addr 0500h = 34h" : "content of addr 0504h = 56h"};
        const int rows[] = {168, 185, 200, 215, 230, 245, 260};
        for (int row = 0; row < 7; ++row) EXPECT_EQ(shownOnPage(box, 250, rows[row]).trimmed(), lines[row]);
    }
}

}  // namespace addressingmodel
