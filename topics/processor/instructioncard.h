#pragma once
// The instruction card of the instruction-set windows: a black heading box
// with two description lines, the table of the eight addressing modes with
// the instruction's opcode in each, a worked example of the selected mode and
// the memory panel. The student picks a mode by clicking its row; the card
// then selects the nearest row that has an opcode, highlights it and shows
// the value buttons that the row needs.
//
// Rows (CardRow 1..8) are addressing modes: 1 absolute, 2 zero page,
// 3 immediate, 4 absolute,X, 5 absolute,Y, 6 (indirect,X), 7 (indirect),Y,
// 8 zero page,X. Some cards give a row another mode: JMP's row 2 is indirect,
// the shifts' row 5 is the accumulator, LDX's and STX's row 8 is zero page,Y,
// and the implied instructions use row 1.
//
// The card is drawn in the processor windows' units: DrawXOffset 30,
// DrawYScale 1.28.
#include <QString>
#include <array>
#include <cstdint>

namespace tavimo {

// The opcodes of a card: index 1..8 are rows 1..8 (two hexadecimal digits, or
// empty where the instruction has no such mode); index 0 is not used.
using CardOpcodes = std::array<QString, 9>;

// What a row of a card shows beside its opcode.
struct CardRowText {
    QString mode;   // the operand as written: "addr", "zpage, X" ...
    QString name;   // the mode's name: "Absolute", "Zero Page, X" ...
    QString byte2;  // what the second and third bytes of the instruction hold
    QString byte3;
};
CardRowText cardRowText(const QString& mnemonic, int row);

// The captions of SelectButton(0..2) for a mnemonic and row; false when the
// card does not list that row (its buttons are then left as they are).
bool cardButtonCaptions(const QString& mnemonic, int row, std::array<QString, 3>& captions);

// The row the card selects when the student asked for `row`: the first row
// from there (wrapping from 8 to 1) that has an opcode. A row outside 1..8
// counts as 1.
long selectCardRow(const CardOpcodes& opcodes, long row);

// Draws the card on CurrentPicture, selects the row (AddressingMode keeps it),
// highlights it, shows its example and value buttons, and returns the row.
// The mnemonic is the first three characters of line1.
// The description over a card: a dark panel with two white lines, the second
// indented. A first line too long for the panel hands its last words on to the
// second, and a long second line moves left as far as it needs to end inside;
// a line still too long at a Scale Up step widens the panel to its end.
void DrawCardDescription(const QString& line1, const QString& line2);
long DrawInstructionCard(const QString& line1, const QString& line2, const CardOpcodes& opcodes);
// The card's table: its frame and heading line, and the selected row marked.
void DrawCardTableFrame();
// The size of the card table's heading and rows: at size 8 the descenders of
// one row reach into the next and the heading runs past the frame.
constexpr int CardTableTextSize = 7;
void HighlightCardRow(long row);
// The worked-example strip under the card for a row (nothing for a row
// outside 1..8 but the blanked strip).
void DrawModeExample(int row);
// The strip for the accumulator mode of the shifts and rotations.
void DrawAccumulatorExample();
// Captions of CurrentForm's SelectButton(0..2); the buttons with a caption are
// shown, the others hidden with their value labels.
void SetValueButtons(const QString& caption0, const QString& caption1, const QString& caption2);

// A mouse-down on the picture at (x, y) in picture units. A point on the
// card's table selects the row under it (a point between two rows selects
// nothing) and returns true: the window then redraws its page. Any other
// point returns false.
bool PickCardRow(double x, double y);

// The drawing values of the card.
constexpr std::int16_t CardXOffset = 30;
constexpr float CardYScale = 1.28f;

}  // namespace tavimo
