// The pages of the instruction set 2 window: each draws the processor's
// panels and its instruction's card, and fills its notes.
#include "topics/processor/instr_2.h"

#include "platform/runtimeerror.h"
#include "topics/processor/processorstate.h"

namespace tavimo {

namespace {

struct PageEntry {
    const char* title;
    const char* line1;  // begins with the mnemonic
    const char* line2;
    const char* opcodes[8];  // rows 1..8; "" where the instruction has no such mode
};

const PageEntry Pages[Instr_2::SubTopicCount] = {
    {"CPX Compare to X Register.", "CPX. Compares X Register with", "specified data, sets flags.",
     {"EC", "E4", "E0", "", "", "", "", ""}},
    {"CPY Compare to Y Register.", "CPY. Compares Y Register with", "specified data, sets flags.",
     {"CC", "C4", "C0", "", "", "", "", ""}},
    {"DEC Decrement Memory.", "DEC. Decrements contents of", "specified address by one.",
     {"CE", "C6", "", "DE", "", "", "", "D6"}},
    {"INC Increment Memory.", "INC. Increments contents of", "specified address by one.",
     {"EE", "E6", "", "FE", "", "", "", "F6"}},
    {"ASL Arithmetic Shift Left.", "ASL. Left by one bit shift", "of address or Accumulator.",
     {"0E", "06", "", "1E", "0A", "", "", "16"}},
    {"LSR Logical Shift Right.", "LSR. Logical shift right by one", "bit of address or Accumulator.",
     {"4E", "46", "", "5E", "4A", "", "", "56"}},
    {"ROL Rotate Left One Bit.", "ROL. Rotate left by one bit content of", "addr or Accumulator through carry.",
     {"2E", "26", "", "3E", "2A", "", "", "36"}},
    {"ROR Rotate Right One Bit.", "ROR. Rotate right by one bit content of", "addr or Accumulator through carry.",
     {"6E", "66", "", "7E", "6A", "", "", "76"}},
    {"BIT Test Accumulator With Memory Bits.", "BIT. Logical AND accumulator", "and address, set flags.",
     {"2C", "24", "", "", "", "", "", ""}},
    {"JMP Jump to Address.", "JMP. Specified address placed in", "program counter. Jumps to addr.",
     {"4C", "6C", "", "", "", "", "", ""}},
    {"JSR Jump to Subroutine.", "JSR. Next instr addr - 1 to stack.", "Address specified to prog count.",
     {"20", "", "", "", "", "", "", ""}},
    {"NOP No Operation Performed.", "NOP. No operation performed.", "Program Counter Incremented.",
     {"EA", "", "", "", "", "", "", ""}},
};

// ---- The notes ----------------------------------------------------------------

struct Notes {
    const char* paragraphs[4];
};

const Notes NotesOf[Instr_2::SubTopicCount] = {
    {{"CPX compares the X register with data, or with the contents of a memory cell, by subtracting the "
      "byte from X. The difference is not kept: only the flags report it, and X and the memory keep their "
      "values.",
      "The zero flag Z is set when the difference is zero, that is when X and the byte are equal.",
      "The negative flag N takes bit 7 of the difference.",
      "The carry flag C is set when X is greater than or equal to the byte, both read as numbers from 0 to "
      "255, and cleared when X is less. A branch such as BEQ, BNE, BCS or BCC then acts on the result."}},
    {{"CPY works as CPX does, on the Y register: Z is set when Y equals the byte, N takes bit 7 of the "
      "difference and C is set when Y is greater than or equal to the byte. Y and the memory are unchanged.",
      nullptr, nullptr, nullptr}},
    {{"DEC works on a location in RAM, not on a register: it subtracts one from the byte at the address "
      "given, and the result stays in that location.",
      "Each execution takes one more off the value, and 00h becomes FFh. Z is set when the result is zero "
      "and N takes its bit 7; the carry is not changed.",
      "The indexed modes of DEC, absolute,X and zero page,X, use the X register only; there is no mode "
      "indexed by Y.",
      nullptr}},
    {{"INC is the opposite of DEC: it adds one to the byte at the address given, and FFh becomes 00h. Z and "
      "N follow the result; the carry is not changed.",
      nullptr, nullptr, nullptr}},
    {{"ASL shifts the bits of a memory location or of the accumulator one place to the left. Bit 7 goes "
      "into the carry flag and a 0 comes into bit 0.",
      "The shift is easiest to watch in the accumulator mode: the binary form of the accumulator panel "
      "shows every bit moving one place at each execution.",
      "Moving every bit one place to the left doubles the value, as long as nothing is lost into the carry.",
      "Try it: load the accumulator with 10h and shift repeatedly. 10h gives 20h, 40h and 80h; the next "
      "shift moves the 1 into the carry and leaves 00h, so the zero flag is set; one more shift leaves 00h "
      "with the carry clear."}},
    {{"LSR is the reverse of ASL: every bit moves one place to the right, bit 0 goes into the carry flag and "
      "a 0 comes into bit 7, so the negative flag is always cleared.",
      "An LSR undoes an ASL, provided nothing was lost into the carry by the shift to the left.",
      "Moving every bit one place to the right halves the value; the carry holds the remainder.",
      "Try it: 80h \xC3\xB7 2 = 40h, 40h \xC3\xB7 2 = 20h, 20h \xC3\xB7 2 = 10h, and so on down to 01h "
      "\xC3\xB7 2 = 00h with the carry set."}},
    {{"ROL rotates the bits of a memory location or of the accumulator one place to the left through the "
      "carry: bit 7 goes into the carry and the old carry comes into bit 0. Nine bits go round in a ring.",
      "Watch the status register and the binary form of the value together: the carry is the ninth bit of "
      "the rotation.",
      "Try it in the accumulator mode: load 0Fh with the carry clear and rotate several times; after nine "
      "rotations through the carry the bits have moved round into the carry and back.",
      nullptr}},
    {{"ROR rotates the other way to ROL: bit 0 goes into the carry and the old carry comes into bit 7. Z "
      "and N follow the result.",
      nullptr, nullptr, nullptr}},
    {{"BIT tests bits of a memory location against the accumulator. The two are combined with a logical "
      "AND, but the result is not kept: the accumulator and the memory are unchanged.",
      "The zero flag Z is set when the AND gives zero, that is when no bit is 1 in both the accumulator and "
      "the memory byte, and cleared when at least one bit is 1 in both.",
      "The overflow flag V takes bit 6 and the negative flag N takes bit 7 of the memory byte itself, "
      "whatever the accumulator holds.",
      "So one BIT instruction can test the two top bits of a location, for example the status bits of a "
      "device, and a mask of bits in the accumulator at the same time."}},
    {{"JMP jumps to an address: the program counter takes the address, and the program goes on there.",
      "In the absolute mode the address follows the op-code in the instruction.",
      "In the indirect mode the instruction gives the address of two consecutive bytes that hold the "
      "destination, low byte first. On this processor the second byte is read from the same page, so a "
      "pointer must not start at the last byte of a page (such as 10FFh).",
      nullptr}},
    {{"JSR jumps to a subroutine. Before the jump the processor saves where to come back to: the address of "
      "the last byte of the JSR instruction, pushed on the stack in the next pair of stack locations, high "
      "byte first.",
      "Then the program counter takes the subroutine's address and the subroutine runs.",
      "A subroutine ends with RTS, which pulls the saved address from the stack, adds one, and so returns "
      "to the instruction after the JSR.",
      nullptr}},
    {{"NOP performs no operation: nothing but the program counter changes, moving on by one to the next "
      "instruction.",
      "It still takes two machine cycles, so it serves to make small delays in timing loops, or to hold "
      "space in a program for instructions to be added later.",
      nullptr, nullptr}},
};

}  // namespace

QString Instr_2::mnemonicOf(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(Pages[subTopic].line1).left(3);
}

void Instr_2::drawCardPage(int subTopic) {
    const PageEntry& page = Pages[subTopic];
    if (subTopic == 11) platform::ignoreErrors([&] { Trigger(0).setText(QStringLiteral("NOP")); });
    drawInstructionPage(page.title, page.line1, page.line2, page.opcodes);
    // The NOP page's one value button enters the instruction's address.
    if (subTopic == 11) platform::ignoreErrors([&] { SelectButton(0).setText(QStringLiteral("addr")); });
}

void Instr_2::DrawCpxPage() { drawCardPage(0); }
void Instr_2::DrawCpyPage() { drawCardPage(1); }
void Instr_2::DrawDecPage() { drawCardPage(2); }
void Instr_2::DrawIncPage() { drawCardPage(3); }
void Instr_2::DrawAslPage() { drawCardPage(4); }
void Instr_2::DrawLsrPage() { drawCardPage(5); }
void Instr_2::DrawRolPage() { drawCardPage(6); }
void Instr_2::DrawRorPage() { drawCardPage(7); }
void Instr_2::DrawBitPage() { drawCardPage(8); }
void Instr_2::DrawJmpPage() { drawCardPage(9); }
void Instr_2::DrawJsrPage() { drawCardPage(10); }
void Instr_2::DrawNopPage() { drawCardPage(11); }

void Instr_2::drawPageOf(int subTopic) {
    using PageProcedure = void (Instr_2::*)();
    static constexpr PageProcedure pages[SubTopicCount] = {
        &Instr_2::DrawCpxPage, &Instr_2::DrawCpyPage, &Instr_2::DrawDecPage, &Instr_2::DrawIncPage,
        &Instr_2::DrawAslPage, &Instr_2::DrawLsrPage, &Instr_2::DrawRolPage, &Instr_2::DrawRorPage,
        &Instr_2::DrawBitPage, &Instr_2::DrawJmpPage, &Instr_2::DrawJsrPage, &Instr_2::DrawNopPage,
    };
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    // The entry is read once into a local: called in place from the table, its
    // index is read twice, and the sanitizer build then takes it for unset.
    const PageProcedure chosen = pages[subTopic];
    (this->*chosen)();
}

void Instr_2::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic].paragraphs, NoteCoding::Utf8);
}

}  // namespace tavimo
