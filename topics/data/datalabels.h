#pragma once
// Rewrites a value label without running its change handler: for values that
// follow another entry, or a label that must show every digit of its value.
#include "shell/shellstate.h"
#include "shell/valueentry.h"

#include <QLabel>
#include <QString>

namespace tavimo {

inline void ShowLabelValue(QLabel* label, const QString& text) {
    const auto suppressed = SuppressLabelChange;
    SuppressLabelChange = -1;
    WriteLabelCaption(label, text);
    SuppressLabelChange = suppressed;
}

}  // namespace tavimo
