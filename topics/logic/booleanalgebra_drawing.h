#pragma once
// Small drawing pieces the Boolean algebra pages share.
#include "topics/logic/logicdrawing.h"

#include <QString>

namespace tavimo::booleandraw {

// The prefixes of the input labels.
inline const QString PA = QStringLiteral("A = ");
inline const QString PB = QStringLiteral("B = ");
inline const QString PC = QStringLiteral("C = ");

// The grey rule between the laws of a page.
inline void separator(int y) { logicdraw::hline(20, y, 530, 7); }

}  // namespace tavimo::booleandraw
