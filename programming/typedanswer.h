#pragma once
// What an answer typed into an INPUT box of the BASIC window is held as.
#include "editors/script/variant.h"

#include <QString>

namespace tavimo::basic {

// An answer typed into an INPUT box is held as the number it reads as: an
// optional sign, digits with an optional decimal point (".5", "5." and
// "5.0" too) and an optional exponent ("2E3"), blanks around allowed; a
// whole number within Long as an Integer or Long, any other as a Double, as
// the same digits written in the program would be. Any other answer stays
// the text typed: a name, an empty answer, digits that begin with 0 (a code
// such as "007" or "0123"; "0" and "0.5" are numbers), and more figures than
// a number holds (over 15 from the first to the last that is not 0, such as
// a card number "4111111111111111").
script::Variant typedAnswer(const QString& answer);
// The rule above as the window's INPUT tip says it.
QString answerRule();

}  // namespace tavimo::basic
