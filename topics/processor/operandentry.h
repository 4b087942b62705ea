#pragma once
// Operand entry: what the processor windows do with a value typed on the
// keypad for one of the instruction card's value buttons. Each procedure takes
// the keypad's text as it was entered (hexadecimal digits), keeps it as a byte
// (its last two digits, "5" giving "05") or a word (its last four digits),
// stores it as the operand, works out the effective address of the addressing
// mode, advances the program counter by the length of the instruction and
// redraws the panels that changed. The instruction itself runs later. An
// entry typed again replaces the first: the counter stays the instruction's
// address plus the bytes it has read.
//
// Every box is asked of the value entry: an entry past the box's digits, or
// an address (entered, indexed or read from a pointer) beyond the last memory
// cell (2710h), is refused with its message and changes nothing: nothing is
// written or run from it, and the box it was typed into shows what stays in
// force: the cell the instruction works on for an address box, the
// register, operand or cell for a byte box.
#include "shell/entryrules.h"
#include "topics/processor/processorstate.h"

#include <QLabel>
#include <QString>
#include <functional>
#include <optional>

namespace platform {
class PictureBox;
}

namespace tavimo {

class TopicWindow;

// The last two (byte) or four (word) characters of "0000" and the text.
QString byteOperandText(const QString& entry);
QString wordOperandText(const QString& entry);

void ReadWordOperand(const QString& entry);
void ReadByteOperand(const QString& entry);
// Absolute and absolute indexed: a word; the indexed sum wraps at 10000h as
// the processor's address bus does. Program counter + 3.
void ReadAbsoluteAddress(const QString& entry);
void ReadAbsoluteXAddress(const QString& entry);
void ReadAbsoluteYAddress(const QString& entry);
// Zero page and zero page indexed: a byte; the indexed sum stays in page 0.
// Program counter + 2.
void ReadZeroPageAddress(const QString& entry);
void ReadZeroPageXAddress(const QString& entry);
void ReadZeroPageYAddress(const QString& entry);
// (zpage,X): the pointer is (X + byte) in page 0, its two cells low byte
// first, the high byte's cell wrapping within page 0. Program counter + 2.
void ReadIndexedIndirectAddress(const QString& entry);
// (zpage),Y: the pointer's two cells (the second wrapping within page 0) plus
// Y. Program counter + 2.
void ReadIndirectIndexedAddress(const QString& entry);
// The data of the immediate mode. Program counter + 2.
void ReadImmediateOperand(const QString& entry);
// The branch displacement: the byte read as a two's-complement number
// (06h +6, FAh -6, 7Fh +127, 80h -128).
void ReadBranchOffset(const QString& entry);
// Register preloads, as the immediate loads do: Z and N follow the byte. Each
// is a two-byte load run before the instruction, so the program counter moves
// on by 2 (once, however often it is typed) and its panel is redrawn at once.
void LoadAccumulatorFromInput(const QString& entry);
void LoadXFromInput(const QString& entry);
void LoadYFromInput(const QString& entry);
// The program counter takes the entered address; the next entry starts a new
// instruction there.
void LoadProgramCounterFromInput(const QString& entry);
// Writes the byte into the cell at EffectiveAddress (nothing outside memory).
void StoreInputAtAddress(const QString& entry);
// Moves the memory cursor to the entered address.
void SelectAddressFromInput(const QString& entry);

// The change event of a processor window's value label `index`: while the
// keypad is open (and the label's guard is down) its entry is handed to
// `take` with the window's sub-topic, on the window's picture in the card's
// units, errors ignored; a four-digit entry taken is then shown with all its
// digits, and the guard is put back, as no redraw follows.
void TakeKeypadEntry(TopicWindow& window, int index, const std::function<void(int, const QString&)>& take);

// The keypad's preview on a processor window: what the value box will show
// once `take` (the box's change event) has taken `entry`, the keypad having
// written `written` into it; nothing where the entry is refused, by its box
// or by the registers and memory as they stand (an indexed address past
// memory). `take` runs silently on the processor as it stands and draws on a
// scratch surface; the processor, the window's labels and its picture are
// then as they were. The caller puts back any state of its own.
std::optional<QString> TrialProcessorEntry(TopicWindow& window, const QString& entry, const QString& written,
                                           const std::function<void()>& take);
// The surface an entry on the window draws on: its picture, or the scratch
// surface of a trial.
platform::PictureBox* EntrySurface(TopicWindow& window);

// The address that the two cells of a page-zero pointer hold, low byte
// first; the high byte's cell wraps from 00FFh to 0000h.
long ZeroPagePointerAddress(int pointer);

// The boxes of the processor windows: a byte (two hexadecimal digits), an
// address (four digits naming a memory cell, up to 2710h).
DigitBox ProcessorByteBox();
DigitBox ProcessorAddressBox();
// The message of an address past the last memory cell.
void ShowMemoryOutOfRange();
// The address of an instruction that the student places in memory: a word,
// taken as the effective address, or refused as above. Returns whether it was
// taken.
bool ReadInstructionAddress(const QString& entry);
// The pointer of JMP (addr): an address as above whose next cell in its
// page (the pointer's high byte) lies in memory too, kept as the jump's
// operand (the cursor may move on; the jump reads this pointer each time it
// runs).
bool ReadJumpPointer(const QString& entry);
// Whether an operand is in force (its box shows it).
bool HasOperandInForce();
// The cell the operand in force names with the registers and page-zero
// pointers as they now stand (the pointer itself for JMP (addr)); -1 for
// none or immediate data; past the last cell when it lies outside memory.
long OperandCellNow();
// After a register load (LoadX or LoadY): when the operand in force is
// indexed by that register, the cursor moves to the cell the operand now
// names (never outside memory). A register the operand does not index (the
// register STX or STY stores) leaves the cursor where it is. Returns whether
// it moved.
bool FollowOperandRegisters(InstructionPart loaded);
// The two's-complement value of a displacement byte.
long branchOffsetOf(int byte);

}  // namespace tavimo
