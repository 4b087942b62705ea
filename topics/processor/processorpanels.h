#pragma once
// The panels that show the processor's state on the current picture: the
// accumulator, the two index registers, the program counter, the stack pointer,
// the stack and the memory around the effective address.
//
// A panel only shows the state. Drawing the accumulator or an index register
// writes the register back as two hexadecimal digits of its byte, but no panel
// changes a flag: the flags are set by the instruction steps alone, as on the
// processor itself, so a redraw (resize, print, scale) never changes them.
#include "platform/colour.h"
#include "platform/runtimeerror.h"
#include "library/shared.h"

#include <functional>

namespace tavimo {

void DrawAccumulator();
void DrawXRegister();
void DrawYRegister();
void DrawProgramCounter();
void DrawStackPointer();
// The stack pointer panel and the stack panel: twelve cells of page 1 from
// three below the pointer, ending at 01FFh near the top of the stack. On a
// page of the instruction windows the stack panel stands over the memory
// panel's middle; the memory rows left in sight above it are drawn again
// first, so that a cell both panels list shows the same content in each.
void DrawStack();
// The memory panel: twenty-two cells around the cursor, its row marked; near
// the last cell (2710h) the rows end there.
void DrawMemoryWindow();
// The cell from which the processor reads the high byte of a two-byte
// pointer at `pointer`: the next cell of the same page, so that a pointer at
// 04FFh takes its high byte from 0400h (no carry into the page).
long PointerHighByteAddress(long pointer);
// The memory panel around a two-byte pointer as the processor reads it: both
// its cells highlighted, and after a pointer at the last byte of a page the
// rows go on at the start of that page, below a red rule.
void DrawPointerMemoryWindow(long pointer);
// DrawXOffset := 30, then the X, Y, accumulator, status and program counter panels.
void DrawRegisterPanels();

// A panel's frame: a filled box with a black shadow in the fill colour, then
// its outline.
void DrawPanelBox(int x, int y, int width, int height, platform::OleColor fill,
                  platform::OleColor outline);

// The panels an instruction or an entry draws over its page belong to what the
// page shows: a redraw of the page (resize, Print, Copy) draws them again over
// it, in the order they were drawn, from the state as it is. Choosing a page
// or a card row starts the page without them.
void ForgetPanelsOverPage(const platform::PictureBox* picture);
// Draws a page on CurrentPicture (its own panels are no panels over it), then
// the panels kept over it, each with the offset and scale it was drawn with.
void DrawPageWithPanelsOver(const std::function<void()>& page);
// Keeps a panel drawn now on CurrentPicture over its page (the panels call
// it); a window's own panel gives the drawing that shows it again.
enum class PanelOverPage {
    Accumulator, XRegister, YRegister, StatusRegister, ProgramCounter, StackPointer, Stack, Memory, InterruptAddress
};
void NotePanelOverPage(PanelOverPage panel);
void NotePanelOverPage(PanelOverPage panel, std::function<void()> draw);

// Runs a drawing on CurrentPicture; without a picture nothing is drawn, and a
// drawing that fails is skipped, so the state that a step changed stays changed.
template <class F>
void drawOnPicture(F&& drawing) {
    if (!CurrentPicture) return;
    platform::ignoreErrors(drawing);
}

}  // namespace tavimo
