#pragma once
// What the snapshot tool writes about a window's controls: every visible
// control with its kind, place, caption and value, so that a state can be
// checked without reading pixels.
#include <QString>

class QTextStream;
class QWidget;

namespace tavimo::snapshot {

// A text in double quotes, with backslashes, quotes and line breaks escaped.
QString quoted(const QString& text);

// One line a visible control of `window`, in reading order (top to bottom,
// then left to right):
//   control KIND NAME LEFT TOP WIDTH HEIGHT "CAPTION" [value "VALUE"] [checked] [disabled] [tip "TIP"]
// KIND is button, toggle, option, label, panel, edit, list, combo or status;
// places are in twips inside the window.
void dumpControls(QTextStream& out, const QWidget& window);

// A caption without its mnemonic marks: "&&" stands for "&", a single "&" is dropped.
QString withoutMnemonics(const QString& caption);

}  // namespace tavimo::snapshot
