// The pages of the instruction set 3 window: the group card, the single
// instruction cards, the example strip, the interrupt vector box and the notes.
#include "topics/processor/instr_3.h"

#include "library/draw.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/picturebox.h"
#include "platform/runtimeerror.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "topics/processor/instructioncard.h"
#include "topics/processor/processorpanels.h"
#include "topics/processor/processorstate.h"

namespace tavimo {

namespace {

using platform::ignoreErrors;

// One instruction of a page. The opcode is text, two hex digits to print on the card, not a number
// to execute. The single-instruction pages leave the description empty, because drawSinglePage
// takes its text from line1 and line2 instead.
struct GroupRow {
    const char* mnemonic;
    const char* opcode;
    const char* description;
};

// Everything a page prints on its card, its caption and its example strip. A page with fewer than
// eight instructions lists only those it has: the remaining GroupRow members are then null
// pointers, which latin() turns into empty strings, so the card treats those rows as empty.
struct PageEntry {
    const char* title;
    const char* example;  // nullptr: the strip stays blank
    // Group pages: the rows; single-instruction pages: row 1 and the card lines.
    GroupRow rows[8];
    // The two lines of the card description on a single-instruction page; the sentence runs on
    // from the first into the second.
    const char* line1;  // nullptr on the group pages
    const char* line2;
};

// Indexed by sub topic, so the order must match the Page enumeration in instr_3.cpp, NotesOf and
// the table in drawPage. The order of rows within a group matters too, because flagButton and
// execute decide by row number. On the branching page rows 3 (BEQ) and 5 (BNE) offer the zero
// flag; on the transfers page row 5 (TXS) is the one after which the stack is drawn again. Moving
// a row here means changing those cases as well.
const PageEntry Pages[Instr_3::SubTopicCount] = {
    {"Branching.", "addr 1234h : displacement = #06h or #FAh",
     {{"BCC", "90", "BCC. Branch if carry clear."},
      {"BCS", "B0", "BCS. Branch if carry set."},
      {"BEQ", "F0", "BEQ. Branch if zero."},
      {"BMI", "30", "BMI. Branch if sign (-)."},
      {"BNE", "D0", "BNE. Branch if not zero."},
      {"BPL", "10", "BPL. Branch if sign (+)."},
      {"BVC", "50", "BVC. Branch if overflow clear."},
      {"BVS", "70", "BVS. Branch if overflow set."}},
     nullptr, nullptr},
    {"Clear Flags.", nullptr,
     {{"CLC", "18", "CLC. Clear carry flag."},
      {"CLD", "D8", "CLD. Clear decimal flag."},
      {"CLI", "58", "CLI. Clear Interrupt flag."},
      {"CLV", "B8", "CLV. Clear overflow flag."}},
     nullptr, nullptr},
    {"BRK Break.", "Program counter = 1234h ", {{"BRK", "00", ""}}, "BRK. Force break. Program counter",
     "incremented by 2, set B flag."},
    {"DEX Decrement X Register.", "LDX #7Ah", {{"DEX", "CA", ""}}, "DEX. Decrements contents of",
     "X Register by one."},
    {"INX Increment X Register.", "LDX #55h", {{"INX", "E8", ""}}, "INX. Increments contents of",
     "X Register by one."},
    {"DEY Decrement Y Register.", "LDY #CBh", {{"DEY", "88", ""}}, "DEY. Decrements contents of",
     "Y Register by one."},
    {"INY Increment Y Register.", "LDY #DCh", {{"INY", "C8", ""}}, "INY. Increments contents of",
     "Y Register by one."},
    {"RTI Return from Interrupt.", "Program Counter =1234h", {{"RTI", "40", ""}},
     "RTI. Return from Interrupt. Status reg,", "prog counter popped from stack."},
    {"Push Register Contents.", "LDA #ABh",
     {{"PHA", "48", "PHA. Push accumulator to stack."}, {"PHP", "08", "PHP. Push status register to stack."}},
     nullptr, nullptr},
    {"Pull Register Contents.", "LDA #00h",
     {{"PLA", "68", "PLA. Pull accumulator from stack."}, {"PLP", "28", "PLP. Pull status register from stack."}},
     nullptr, nullptr},
    {"RTS Return from Subroutine.", "Return location in RAM 034Ah",
     {{"RTS", "60", "RTS. Return from subroutine."}}, nullptr, nullptr},
    {"Set Status Register Flags.", nullptr,
     {{"SEC", "38", "SEC. Set Carry."}, {"SED", "F8", "SED. Set Decimal."}, {"SEI", "78", "SEI. Set Interrupt."}},
     nullptr, nullptr},
    {"Transfer between Registers.", "LDA #22h : LDX #8Ch : LDY #34h",
     {{"TAX", "AA", "TAX. Accumulator content to X register."},
      {"TAY", "A8", "TAY. Accumulator content to Y Register."},
      {"TSX", "BA", "TSX. Stack pointer to X Register."},
      {"TXA", "8A", "TXA. X Register to accumulator."},
      {"TXS", "9A", "TXS. X Register to stack pointer."},
      {"TYA", "98", "TYA. Y Register to accumulator."}},
     nullptr, nullptr},
};

// Accepts null, so the short rows and the missing lines of Pages can be passed without a test. The
// result is then an empty string, which oddinst takes as a row without an instruction.
QString latin(const char* text) { return text ? QString::fromLatin1(text) : QString(); }

// The kind of group on the card. oddinst derives it from the mnemonics it draws and uses it for
// one purpose, the choice of captions for the value buttons. None stays in force when no row
// matched a rule.
enum class GroupKind { None, Branch, Clear, Push, Pull, Rts, SetFlags, Transfers };

// The fixed texts of a table row, chosen by how the mnemonic begins. The mnemonic and opcode
// columns come from the page itself.
struct RowLabels {
    const char* prefix;
    const char* mode;
    const char* operand;
    // The name of the addressing mode, printed in the last column of the row.
    const char* name;
    GroupKind kind;
};

// The first rule whose prefix begins the mnemonic is used. PH and PL need their second letter to
// tell push from pull, since both begin with P. The prefixes fit only the pages drawn by oddinst:
// BRK would match B and RTI would match RT, but both are drawn by drawSinglePage and never reach
// these rules. A new group mnemonic needs a matching prefix here, or its row is not printed.
const RowLabels LabelRules[] = {
    {"B", "disp.", "disp.", "Relative.", GroupKind::Branch}, {"C", " ", " ", "Implied.", GroupKind::Clear},
    {"PH", " ", " ", "Implied.", GroupKind::Push},           {"PL", " ", " ", "Implied.", GroupKind::Pull},
    {"RT", " ", " ", "Implied.", GroupKind::Rts},           {"SE", " ", " ", "Implied.", GroupKind::SetFlags},
    {"T", " ", "", "Implied.", GroupKind::Transfers},
};

// Prints one column of a row, unless nothing is left of the text after trimming. The labels given
// as a single blank and the one given as an empty string therefore both count as no text.
void printRowText(int x, int y, const QString& text) {
    if (!TrimBlanks(text).isEmpty()) PrintText(x, y, text, 14, CardTableTextSize, 0);
}

// ---- The notes ------------------------------------------------------------------

const char* const NotesOf[Instr_3::SubTopicCount][4] = {
    {"The branch instructions test one status flag and jump when its condition holds; otherwise the program "
     "goes on with the next instruction. Each branch is two bytes: the op-code and a displacement.",
     "Four flags are tested: carry, zero, sign (negative) and overflow. For the demonstration each of them can "
     "be set or reset by hand with the second button; in a program the flags are set by the instructions "
     "before the branch.",
     "Select the address of the branch instruction, then load the displacement. The displacement is a signed "
     "byte in two's complement, counted from the instruction after the branch: its top bit gives the "
     "direction, 0 forward and 1 back.",
     "06h jumps six bytes forward; FAh, the two's complement of 06h, jumps six bytes back. "
     "Press the branch to see the memory cursor and the program counter move when the condition holds."},
    {"CLC, CLD, CLI and CLV clear the carry, decimal, interrupt disable and overflow flags.",
     "For the demonstration each flag can be set or reset by hand with the second button, so that its "
     "instruction has something to clear.",
     "In a program each flag is cleared by its instruction, for instance CLC before the first addition of a "
     "calculation. Each is one byte, so the program counter moves on by one.",
     nullptr},
    {"BRK forces an interrupt from the program. It is not an end instruction: the processor saves the "
     "program counter plus two and the status register (with B set) on the stack, sets I and B and continues "
     "at the address held in the interrupt vector FFFEh/FFFFh.",
     "Load the program counter and press BRK: the return address and status appear on the stack and the "
     "program counter takes the vector 1F40h.",
     "While the break is on, changing the program counter is disabled until the break is reset with the "
     "second button.",
     nullptr},
    {"DEX subtracts one from the X register; Z is set when X reaches zero and N takes bit 7. From 00h it "
     "wraps to FFh.",
     "A typical loop loads X with a count, does its work, decrements X and branches back with BNE until X "
     "reaches zero, or compares X with a chosen value to leave the loop there.",
     nullptr, nullptr},
    {"INX adds one to the X register each time it is executed; from FFh it wraps to 00h.",
     "Z is set when the result is zero and N takes its bit 7. INX is often used to step through a table with "
     "the absolute,X addressing mode.",
     nullptr, nullptr},
    {"DEY is DEX for the Y register: it subtracts one from Y, with Z and N following the result.",
     "Y counts loops just as X does, and indexes memory in the (zpage),Y mode.", nullptr, nullptr},
    {"INY adds one to Y as INX does to X; Z and N follow the result.", nullptr, nullptr, nullptr},
    {"RTI returns from an interrupt: it pulls the status register and then the return address from the "
     "stack, and the program continues where it was interrupted.",
     "Load the program counter with the example 1234h and execute RTI to see the stack with the interrupt "
     "frame and the interrupt vector.",
     "The stack counts down from 01FFh in page 1. An interrupt pushes the two address bytes and then the "
     "status value, which RTI restores in the opposite order. The stack pointer is one byte, for 256 stack "
     "locations.",
     nullptr},
    {"PUSH saves the accumulator (PHA) or the status register (PHP) on the stack. The value is stored at the "
     "stack pointer's position, and the pointer is then decremented ready for the next push.",
     "The status register can be changed through the accumulator, or on the set-flag page, before it is "
     "pushed.",
     "Values come back from the stack in the reverse order of the pushes: the last value pushed is the first "
     "one pulled.",
     nullptr},
    {"PULL restores pushed values: PLA into the accumulator, with Z and N following it, and PLP into the "
     "status register. The stack pointer is incremented and the value is read from there.",
     "Pushing the accumulator and pulling it into the status register is one way of setting the flags; the "
     "flag and transfer instructions are the easier way.",
     "Stack memory keeps its contents until it is overwritten: a pull only moves the stack pointer back up.",
     nullptr},
    {"RTS returns from a subroutine: it pulls the return address that JSR pushed, low byte first, and the "
     "program counter continues after the JSR instruction.",
     "Enter the return location with \"Return ?\": it is put on the stack as JSR leaves it. Executing RTS restores "
     "the program counter from the stack and increments the stack pointer twice.",
     nullptr, nullptr},
    {"SEC, SED and SEI are the opposite of the clear-flag instructions: they set the carry, decimal and "
     "interrupt disable flags, each in one byte.",
     nullptr, nullptr, nullptr},
    {"Six instructions copy one register into another: TAX, TAY, TXA and TYA between the accumulator and the "
     "index registers, TSX and TXS between the stack pointer and X.",
     "The source stays unchanged: a transfer is really a copy. Z and N follow the value copied, except for "
     "TXS, which changes no flag.",
     "Try changing A, X and Y with the value buttons and executing each transfer.", nullptr},
};

}  // namespace

// Draws a page whose card lists its instructions by mnemonic. The order of steps counts: the Group
// arrays are filled first because the row selection searches the opcodes, and the selected row is
// stored before the button captions and the card are made from it.
void Instr_3::drawGroupPage(int subTopic) {
    const PageEntry& page = Pages[subTopic];
    setPageCaption(latin(page.title));
    DrawRegisterPanels();
    // The card counts its rows from 1 and the table from 0, so rows[0] goes to index 1 and rows[7]
    // to index 8. All eight are written, which also empties the rows this page does not use.
    for (int row = 1; row <= 8; ++row) {
        GroupMnemonics[row] = latin(page.rows[row - 1].mnemonic);
        GroupDescriptions[row] = latin(page.rows[row - 1].description);
        GroupOpcodes[row] = latin(page.rows[row - 1].opcode);
    }
    // A click on a row the card leaves empty selects the next row that holds
    // an instruction, as on the other cards.
    const long row = selectCardRow(GroupOpcodes, ProcessorState.AddressingMode);
    // Stored before the next calls because flagButton and oddinst read the row from
    // ProcessorState, not from an argument. execute reads it there too, so the caption of the
    // execute button and the instruction run by it belong to the same row.
    ProcessorState.AddressingMode = row;
    ignoreErrors([&] { Trigger(0).setText(GroupMnemonics[row]); });
    // With act false the button only gets the caption that suits the selected row; no flag changes
    // while a page is drawn. On the push, pull, RTS and transfer pages the call finds no choice
    // and does nothing.
    flagButton(subTopic, false);
    ProcessorState.AddressingMode = oddinst(GroupMnemonics, GroupDescriptions, GroupOpcodes);
}

// Draws a page with one instruction. The card itself comes from DrawInstructionCard, which is
// given the two description lines and the opcodes; the mnemonic appears on the execute button.
void Instr_3::drawSinglePage(int subTopic) {
    const PageEntry& page = Pages[subTopic];
    setPageCaption(latin(page.title));
    DrawRegisterPanels();
    // BRK is the one single-instruction page with a flag button. Its caption does not depend on
    // the row, so it can be set before the card has chosen one.
    if (subTopic == 2) flagButton(subTopic, false);
    const QString mnemonic = latin(page.rows[0].mnemonic);
    ignoreErrors([&] { Trigger(0).setText(mnemonic); });
    // The arrays are members shared by all pages, so the rows of a group page shown before must be
    // emptied here. Only the opcode of row 1 is then filled in again.
    for (QString& text : GroupMnemonics) text.clear();
    for (QString& text : GroupDescriptions) text.clear();
    for (QString& text : GroupOpcodes) text.clear();
    GroupOpcodes[1] = latin(page.rows[0].opcode);
    CardOpcodes opcodes;
    for (int row = 1; row <= 8; ++row) opcodes[row] = GroupOpcodes[row];
    // The row the card settles on becomes the current one, as on the group pages.
    ProcessorState.AddressingMode = DrawInstructionCard(latin(page.line1), latin(page.line2), opcodes);
}

// Draws the memory window and the table frame first and then puts the rows, the description and
// the highlight on them. One pass over the rows both prints them and finds the kind of group. The
// last row matched decides the kind, which works because all mnemonics of a page fall under the
// same rule.
long Instr_3::oddinst(const std::array<QString, 9>& mnemonics, const std::array<QString, 9>& descriptions,
                      const std::array<QString, 9>& opcodes) {
    DrawMemoryWindow();
    DrawCardTableFrame();
    GroupKind kind = GroupKind::None;
    for (int row = 1; row <= 8; ++row) {
        const QString& mnemonic = mnemonics[row];
        // An empty row is skipped but keeps its place, since the position below depends on the row
        // number alone.
        if (mnemonic.isEmpty()) continue;
        // Rows are 10 units apart: row 1 stands at 217, row 5 at 257 and row 8 at 287.
        const int y = 217 + 10 * (row - 1);
        for (const RowLabels& rule : LabelRules) {
            if (!mnemonic.startsWith(QLatin1String(rule.prefix))) continue;
            kind = rule.kind;
            drawOnPicture([&] {
                printRowText(40, y, mnemonic);
                printRowText(70, y, latin(rule.mode));
                printRowText(150, y, opcodes[row]);
                printRowText(235, y, latin(rule.operand));
                printRowText(370, y, latin(rule.name));
            });
            // Stops at the first matching rule, so that a row is printed once.
            break;
        }
    }
    const long selected = ProcessorState.AddressingMode;
    drawOnPicture([&] {
        // The bounds test keeps a row number outside 1 to 8 from indexing the descriptions; the
        // description is then blank.
        DrawCardDescription(selected >= 1 && selected <= 8 ? descriptions[selected] : QString(), QString());
    });
    HighlightCardRow(selected);
    // The position of a caption is the index that takeEntry later receives. For the transfers 0
    // loads A, 1 loads X and 2 loads Y; for the branches 0 is the address and 1 the displacement.
    // Reordering captions here without changing takeEntry would send an entry to the wrong
    // register.
    switch (kind) {
    case GroupKind::Rts: SetValueButtons(QStringLiteral("Return ?"), QString(), QString()); break;
    case GroupKind::Clear:
    case GroupKind::SetFlags: SetValueButtons(QString(), QString(), QString()); break;
    case GroupKind::Transfers:
        SetValueButtons(QStringLiteral("LDA #data."), QStringLiteral("LDX #data."), QStringLiteral("LDY #data."));
        break;
    case GroupKind::Push:
    case GroupKind::Pull:
        // Push and pull have instructions in rows 1 and 2 only; for another row the value buttons
        // are left as they are.
        if (selected == 1 || selected == 2) SetValueButtons(QStringLiteral("LDA #data."), QString(), QString());
        break;
    case GroupKind::Branch: SetValueButtons(QStringLiteral("addr."), QStringLiteral("Displacement."), QString()); break;
    case GroupKind::None: break;
    }
    return selected;
}

// The strip is filled before any text is printed, so the example of the page shown before
// disappears even when the new page has none, as with the clear-flags and set-flags pages.
void Instr_3::DrawExampleStrip(int subTopic) {
    drawOnPicture([&] {
        DrawLine(0, 5, 305, -1, 640, 334, 15, QStringLiteral("BF"));
        if (subTopic >= 0 && subTopic < SubTopicCount && Pages[subTopic].example)
            PrintText(6, 305, latin(Pages[subTopic].example), 1, 8, 0);
    });
}

// Draws the box and also registers itself as a panel over the page, so that a redraw of the page
// brings it back. execute calls it after BRK, RTI, push and pull; setUpSubTopic and a click on a
// card row make the page forget it.
void Instr_3::IntAddr() {
    // The offset and scale are shared drawing state. They are set here because the function also
    // runs as the registered callback, where triggerAction has not set them just before.
    DrawXOffset = CardXOffset;
    DrawYScale = CardYScale;
    NotePanelOverPage(PanelOverPage::InterruptAddress, [this] { IntAddr(); });
    drawOnPicture([&] {
        DrawPanelBox(475, 283, 110, 33, 6, 1);
        DrawLine(0, 475, 295, 0, 110, 0, 1, QString());
        DrawLine(0, 475, 305, 0, 110, 0, 1, QString());
        DrawLine(0, 535, 295, 0, 0, 20, 1, QString());
        PrintText(478, 283, QStringLiteral("Interrupt Addr."), 15, 8, 0);
        // Each row's text starts on its ruling, so that the larger type
        // still sits between the rulings.
        PrintText(490, 295, QStringLiteral("FFFE"), 14, 8, 0);
        PrintText(490, 305, QStringLiteral("FFFF"), 14, 8, 0);
        // The vector is stored low byte first: of 1F40h, the mask leaves 40h for FFFEh and the
        // shift by 8 leaves 1Fh for FFFFh.
        PrintText(550, 295, hexByte(InterruptVector & 0xFF), 14, 8, 0);
        PrintText(550, 305, hexByte(InterruptVector >> 8), 14, 8, 0);
    });
}

// The numbers passed by these functions are the indexes of Pages, in the order of the Page
// enumeration.
void Instr_3::DrawBranchingPage() { drawGroupPage(0); }
void Instr_3::DrawClearFlagsPage() { drawGroupPage(1); }
void Instr_3::DrawBrkPage() { drawSinglePage(2); }
void Instr_3::DrawDexPage() { drawSinglePage(3); }
void Instr_3::DrawInxPage() { drawSinglePage(4); }
void Instr_3::DrawDeyPage() { drawSinglePage(5); }
void Instr_3::DrawInyPage() { drawSinglePage(6); }
void Instr_3::DrawRtiPage() { drawSinglePage(7); }
void Instr_3::DrawPushPage() { drawGroupPage(8); }
void Instr_3::DrawPullPage() { drawGroupPage(9); }
// RTS is a single instruction but uses the group card: its Pages entry has no card lines, and the
// "Return ?" button comes from oddinst.
void Instr_3::DrawRtsPage() { drawGroupPage(10); }
void Instr_3::DrawSetFlagsPage() { drawGroupPage(11); }
void Instr_3::DrawTransferPage() { drawGroupPage(12); }

// Picks the page function by sub topic and runs it together with the example strip inside
// DrawPageWithPanelsOver, so that the panels noted over the page, such as the interrupt address
// box, are drawn with it.
void Instr_3::drawPage(int subTopic) {
    Picture1->setToolTip(QStringLiteral("Click mouse over instruction Op-Code."));
    using PageProcedure = void (Instr_3::*)();
    // One entry for each sub topic, in the same order as Pages. Since each function passes its own
    // fixed number on, an entry out of place would show a card that differs from the page chosen,
    // while the strip and the notes still followed subTopic.
    static constexpr PageProcedure pages[SubTopicCount] = {
        &Instr_3::DrawBranchingPage, &Instr_3::DrawClearFlagsPage, &Instr_3::DrawBrkPage,
        &Instr_3::DrawDexPage,       &Instr_3::DrawInxPage,        &Instr_3::DrawDeyPage,
        &Instr_3::DrawInyPage,       &Instr_3::DrawRtiPage,        &Instr_3::DrawPushPage,
        &Instr_3::DrawPullPage,      &Instr_3::DrawRtsPage,        &Instr_3::DrawSetFlagsPage,
        &Instr_3::DrawTransferPage,
    };
    // Must come before the table is read, because an index outside it would be undefined
    // behaviour.
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    // The entry is read once into a local: called in place from the table, its
    // index is read twice, and the sanitizer build then takes it for unset.
    const PageProcedure chosen = pages[subTopic];
    DrawPageWithPanelsOver([&] {
        (this->*chosen)();
        DrawExampleStrip(subTopic);
    });
}

// A number outside the table leaves the notes untouched. Each page has four slots in NotesOf, with
// null in those it does not use. The notes are passed as UTF-8, unlike the card texts, which
// latin() reads as Latin-1.
void Instr_3::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic], NoteCoding::Utf8);
}

}  // namespace tavimo
