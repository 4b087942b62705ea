// The pages of the instruction set 1 window: each draws the processor's
// panels and its instruction's card, and fills its notes.
#include "topics/processor/instr_1.h"

#include "library/shared.h"
#include "platform/runtimeerror.h"
#include "shell/shellstate.h"
#include "topics/processor/instructioncard.h"
#include "topics/processor/processorpanels.h"
#include "topics/processor/processorstate.h"

namespace tavimo {

namespace {

struct PageEntry {
    const char* title;
    const char* line1;  // begins with the mnemonic
    const char* line2;
    const char* opcodes[8];  // rows 1..8; "" where the instruction has no such mode
};

const PageEntry Pages[Instr_1::SubTopicCount] = {
    {"LDA Load the Accumulator.", "LDA. Data replaces previous", "accumulator contents.",
     {"AD", "A5", "A9", "BD", "B9", "A1", "B1", "B5"}},
    {"STA Store Accumulator in Memory.", "STA. Stores the accumulator", "contents at selected address.",
     {"8D", "85", "", "9D", "99", "81", "91", "95"}},
    {"ADC Add with Carry.", "ADC. Adds content of specified", "address to Accumulator with carry",
     {"6D", "65", "69", "7D", "79", "61", "71", "75"}},
    {"AND Logical AND.", "AND. Logical AND accumulator", "and specified data or address.",
     {"2D", "25", "29", "3D", "39", "21", "31", "35"}},
    {"ORA Inclusive OR with Accumulator.", "ORA. Logical OR accumulator", "and specified data or address.",
     {"0D", "05", "09", "1D", "19", "01", "11", "15"}},
    {"EOR Exclusive OR.", "EOR. Logical Exclusive OR accum", "and specified data or address.",
     {"4D", "45", "49", "5D", "59", "41", "51", "55"}},
    {"CMP Compare Accumulator.", "CMP. Compares accumulator with", "specified data, sets flags.",
     {"CD", "C5", "C9", "DD", "D9", "C1", "D1", "D5"}},
    {"SBC Subtract with Carry.", "SBC. Subtracts content of specified", "address from accum with borrow.",
     {"ED", "E5", "E9", "FD", "F9", "E1", "F1", "F5"}},
    // B6 is LDX zero page,Y; LDX has no (zpage),Y mode.
    {"LDX Load the X Register.", "LDX. Data replaces previous", "X Register contents.",
     {"AE", "A6", "A2", "", "BE", "", "", "B6"}},
    {"LDY Load the Y Register.", "LDY. Data replaces previous", "Y Register contents.",
     {"AC", "A4", "A0", "BC", "", "", "", "B4"}},
    {"STX Store X in Memory.", "STX. Stores the X Register", "contents at selected address.",
     {"8E", "86", "", "", "", "", "", "96"}},
    {"STY Store Y in Memory.", "STY. Stores the Y Register", "contents at selected address.",
     {"8C", "84", "", "", "", "", "", "94"}},
};

// ---- The notes ----------------------------------------------------------------

struct Notes {
    const char* paragraphs[4];
};

const Notes NotesOf[Instr_1::SubTopicCount] = {
    {{"LDA copies a byte into the accumulator. The byte comes from memory, at an address given in any of "
      "the addressing modes on the card, or it is data written in the instruction itself. Whatever the "
      "accumulator held before is replaced; the memory cell keeps its contents.",
      "The addressing modes are explained in full in the Addressing Modes topic. Here each mode is shown as "
      "one instruction uses it: the card lists the op-code of every mode, what the bytes after the op-code "
      "hold, and a worked example of the selected mode under the table.",
      "To explore a mode, click its op-code on the card and enter the operand with the value buttons. The "
      "immediate mode, in which the data follow the op-code, is the simplest place to start. As the operand "
      "is entered the program counter moves on by the length of the instruction, two or three bytes.",
      "Press the LDA button to run the instruction. The flags follow the byte loaded: Z is set when it is "
      "zero and N takes its bit 7. The other flags do not change."}},
    {{"STA is the opposite of LDA: it stores the contents of the accumulator in memory, at the address the "
      "instruction gives.",
      "Any of the memory addressing modes can be used. There is no immediate mode, because data written in "
      "the instruction is no place where a byte can be stored.",
      "Memory is written by loading a register first and then storing it. The data are copied, not moved: "
      "the accumulator keeps its value after the store, and no flag changes.",
      "Clearing a memory cell means storing 00h in it: load the accumulator with 00h, then store it at the "
      "address to be cleared."}},
    {{"ADC adds the contents of a memory cell, or data given in the instruction, and the carry flag to the "
      "accumulator. The sum replaces the accumulator, which always holds the last result.",
      "When the sum is larger than FFh the carry flag is set and the accumulator keeps the low eight bits; "
      "the carry is then added into the next byte of a longer number. Clear the carry before the first "
      "addition of a calculation.",
      "The carry follows the final value, and so do the other flags: Z is set when the result is zero, N "
      "takes bit 7 of the result, and V is set when two numbers of the same sign, read as signed numbers "
      "from -128 to +127, give a result of the other sign.",
      nullptr}},
    {{"AND combines the accumulator with a byte of memory, or with data, bit by bit with the logical AND. A "
      "bit of the result is 1 only where the bit is 1 in both; the result replaces the accumulator.",
      "The sample values are kept small so that the effect is easy to follow: with 04 in the accumulator "
      "and the data 07 the result is 04, because only bit 2 is 1 in both.",
      "Read the effect from the accumulator panel: the binary form shows the rule at work bit by bit, and "
      "the decimal form checks the value. Z is set when the result is zero and N takes its bit 7.",
      nullptr}},
    {{"ORA is the second logical instruction. It combines the accumulator with a byte of memory, or with "
      "data, bit by bit with the inclusive OR, and leaves the result in the accumulator.",
      "Try it on the same operands as AND: a bit of the result is 1 when it is 1 in either byte or in both, "
      "so 04 OR 07 gives 07. Z and N follow the result.",
      nullptr, nullptr}},
    {{"EOR combines the accumulator with data or a byte of memory by the exclusive OR and leaves the result "
      "in the accumulator.",
      "The rule: a bit of the result is 1 where the two bits differ and 0 where they are the same. So 04 EOR "
      "07 gives 03, and EOR with FFh inverts every bit of the accumulator.",
      "Compare the binary strings in the accumulator panel bit by bit, before and after the instruction, to "
      "see which bits have changed. Z and N follow the result.",
      nullptr}},
    {{"CMP compares a byte of memory, or data, with the accumulator and reports the result in the flags "
      "alone: the accumulator and the memory keep their values.",
      "Z is set when the two are equal. C is set when the accumulator is greater than or equal to the other "
      "byte, both read as numbers from 0 to 255. N takes bit 7 of the difference.",
      "A compare is a subtraction of the byte from the accumulator whose answer is thrown away. A branch "
      "after it tests the flags: BEQ for equal, BCS for greater or equal, BCC for less.",
      nullptr}},
    {{"SBC subtracts a byte of memory, or data, and the borrow from the accumulator, which holds the last "
      "result. The carry flag is the inverted borrow: set the carry before the first subtraction of a "
      "calculation; a result that needed a borrow leaves the carry clear, and the next SBC then subtracts "
      "one more.",
      "Z is set when the result is zero and N takes its bit 7. V is set when the signed result, from -128 to "
      "+127, does not fit in a byte. With the carry set, 05 minus 03 gives 02 and the carry stays set; with "
      "the carry clear the same subtraction gives 01.",
      nullptr, nullptr}},
    {{"LDX loads the X index register from memory, in the addressing modes the card lists, or directly "
      "with data given in the instruction. The previous contents of X are replaced.",
      "A register cannot index itself, so the indexed modes of LDX use Y: absolute,Y and zero page,Y. Z "
      "and N follow the byte loaded.",
      nullptr, nullptr}},
    {{"LDY works as LDX does, on the Y index register. Its indexed modes use X: absolute,X and zero page,X. "
      "Z and N follow the byte loaded.",
      nullptr, nullptr, nullptr}},
    {{"STX is the reverse of LDX: it copies the X register into memory at the address given, in the "
      "absolute, zero page or zero page,Y mode. X keeps its value and no flag changes.",
      nullptr, nullptr, nullptr}},
    {{"STY works as STX does, copying the Y register into memory, in the absolute, zero page or zero "
      "page,X mode. No flag changes.",
      nullptr, nullptr, nullptr}},
};

}  // namespace

QString Instr_1::mnemonicOf(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(Pages[subTopic].line1).left(3);
}

void Instr_1::drawCardPage(int subTopic) {
    const PageEntry& page = Pages[subTopic];
    drawInstructionPage(page.title, page.line1, page.line2, page.opcodes);
}

void Instr_1::DrawLdaPage() { drawCardPage(0); }
void Instr_1::DrawStaPage() { drawCardPage(1); }
void Instr_1::DrawAdcPage() { drawCardPage(2); }
void Instr_1::DrawAndPage() { drawCardPage(3); }
void Instr_1::DrawOraPage() { drawCardPage(4); }
void Instr_1::DrawEorPage() { drawCardPage(5); }
void Instr_1::DrawCmpPage() { drawCardPage(6); }
void Instr_1::DrawSbcPage() { drawCardPage(7); }
void Instr_1::DrawLdxPage() { drawCardPage(8); }
void Instr_1::DrawLdyPage() { drawCardPage(9); }
void Instr_1::DrawStxPage() { drawCardPage(10); }
void Instr_1::DrawStyPage() { drawCardPage(11); }

void Instr_1::drawPageOf(int subTopic) {
    using PageProcedure = void (Instr_1::*)();
    static constexpr PageProcedure pages[SubTopicCount] = {
        &Instr_1::DrawLdaPage, &Instr_1::DrawStaPage, &Instr_1::DrawAdcPage, &Instr_1::DrawAndPage,
        &Instr_1::DrawOraPage, &Instr_1::DrawEorPage, &Instr_1::DrawCmpPage, &Instr_1::DrawSbcPage,
        &Instr_1::DrawLdxPage, &Instr_1::DrawLdyPage, &Instr_1::DrawStxPage, &Instr_1::DrawStyPage,
    };
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    // The entry is read once into a local: called in place from the table, its
    // index is read twice, and the sanitizer build then takes it for unset.
    const PageProcedure chosen = pages[subTopic];
    (this->*chosen)();
}

void Instr_1::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic].paragraphs, NoteCoding::Utf8);
}

}  // namespace tavimo
