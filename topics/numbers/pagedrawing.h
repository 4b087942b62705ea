#pragma once
// What the pages of the number windows share: the colour codes they print in,
// the bold flag of the text primitives, and the one way a drawing step runs
// with errors ignored.
#include "platform/colour.h"
#include "platform/runtimeerror.h"

#include <utility>

namespace tavimo::numberpages {

// Text colours by their codes.
enum Colour : platform::OleColor {
    Black = 0,
    Blue = 1,
    Green = 2,
    Red = 4,
    Magenta = 5,
    Brown = 6,
    Grey = 8,
    LightBlue = 9,
    LightRed = 12,
    White = 15,
};
constexpr int Bold = -1;
constexpr int Plain = 0;

template <class F>
void step(F&& f) {
    platform::ignoreErrors(std::forward<F>(f));
}

}  // namespace tavimo::numberpages
