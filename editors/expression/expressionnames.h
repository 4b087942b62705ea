#pragma once
// The names an editor's expression may use: the editor's own variables and
// the script engine's functions and constants. Any other name would be
// worked by the engine as an empty variable, 0, without a word, so the
// editors refuse an expression that holds one before working any of it.
#include <QString>
#include <QStringList>

namespace tavimo {

// The first name of `expression` that is none of `held` (in lower case) and
// none of the engine's functions or constants, as written; empty when the
// expression holds no other name.
QString firstUnknownName(const QString& expression, const QStringList& held);

}  // namespace tavimo
