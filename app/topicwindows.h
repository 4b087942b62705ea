#pragma once
// The table of the topic windows the contents window opens.

namespace tavimo {

// Fills the shell's table: each contents group's window name, slot, first and
// last contents position, and the factory of every window that is built;
// and the table of the topic windows without a contents position.
void installTopicWindows();

}  // namespace tavimo
