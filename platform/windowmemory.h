#pragma once
// A window's first paint writes every pixel of picture memory the system has
// only promised so far: each first write to a page of it stops the program
// while the system supplies that page, some six hundred times for a maximised
// window. Asked for all at once, the pages come in one call.
class QWidget;

namespace platform {

// Makes the memory of the picture `window` paints into present now; false
// (and nothing done) where the window has no such memory yet or the system
// cannot.
bool supplyWindowPictureMemory(QWidget* window);

}  // namespace platform
