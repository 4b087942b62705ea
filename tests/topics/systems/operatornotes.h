#pragma once
// The other operators' heading and notes at the top right of the UK
// telephone page, beside the line they describe. Line and notes are drawn in
// one colour, so a gap of a pixel or two reads as the line running into the
// words: every line keeps a clear gap from their ink.
#include "tests/common/linesclear.h"

#include "platform/picturebox.h"

#include <QString>
#include <QStringList>

namespace operatornotes {

// Pixels between a line's edge and the ink of a note.
constexpr double Apart = 5;

inline bool isOperatorText(const platform::PictureBox& box, const linesclear::InkBox& t) {
    return t.ink.left() >= linesclear::inPixels(box, {440, 0}).x() &&
           t.ink.top() <= linesclear::inPixels(box, {0, 140 * 1.28}).y();
}

// One finding a line that comes nearer a note than the gap.
inline QStringList linesNearNotes(const platform::PictureBox& box, const QString& where) {
    QStringList findings;
    const std::vector<linesclear::InkBox> texts = linesclear::inkOfTexts(box);
    for (const linesclear::Stroke& s : linesclear::strokesOf(box)) {
        for (const linesclear::InkBox& t : texts) {
            if (!isOperatorText(box, t)) continue;
            const double gap = linesclear::distance(s.line, t.ink) - s.width / 2;
            if (gap < Apart)
                findings << QStringLiteral("%1: %2 comes %3 px from \"%4\"").arg(where, s.what).arg(gap, 0, 'f', 1).arg(t.text);
        }
    }
    findings.removeDuplicates();
    return findings;
}

}  // namespace operatornotes
