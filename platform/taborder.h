#pragma once
// Tab and Shift+Tab move through a window's controls in reading order: rows
// from top to bottom (controls beside each other, their tops apart by at most
// half the height of the lower of the two, make a row), each row from left to
// right, whatever order the controls were made in. Every Form follows it from
// its load on; a control that takes Tab as input (an editable text box that
// keeps its tabs) keeps it.
#include <QWidget>
#include <vector>

namespace platform {

class Form;

// The controls of `window` that Tab moves through, in that order: shown and
// enabled controls that take the focus by Tab; the parts of a control that
// takes the focus as a whole (the box of a spin box) and the controls of
// windows inside this one are not among them.
std::vector<QWidget*> readingTabOrder(const Form& window);

}  // namespace platform
