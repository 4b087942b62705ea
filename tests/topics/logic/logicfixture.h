#pragma once
// Drives the logic windows as a student does, on the same fixture as the
// number windows (open a contents position, press buttons, type into the
// keypad), and reads levels and table rows off the drawing by position.
#include "platform/classic.h"
#include "platform/colour.h"
#include "shell/topictable.h"
#include "tests/common/printqstring.h"
#include "tests/topics/numbers/numbersfixture.h"

#include <cmath>
#include <ostream>

namespace logictest {

class LogicTest : public numberstest::NumbersTest {
protected:
    // Makes the contents window open the named window as an instance of T.
    template <class T>
    static void build(const QString& name) {
        ASSERT_TRUE(tavimo::setTopicWindowFactory(name, &tavimo::defaultTopicWindow<T>));
    }

    // Where a drawing point lands on the picture of a page drawn at the given
    // x offset and the frame's y scale.
    static bool placedAt(const platform::DrawItem& t, int x, int y, int xOffset) {
        return std::abs(t.p1.x() - (x + xOffset)) < 0.5 &&
               std::abs(t.p1.y() - platform::CInt(static_cast<float>(y) * 1.28f)) < 0.5;
    }
    // The texts drawn with their top-left corner at drawing point (x, y).
    static std::vector<const platform::DrawItem*> textsAt(const platform::PictureBox& box, int x, int y, int xOffset) {
        std::vector<const platform::DrawItem*> found;
        for (const platform::DrawItem* t : box.drawnTexts())
            if (placedAt(*t, x, y, xOffset)) found.push_back(t);
        return found;
    }
    // The last text drawn there (what shows), or "" for none.
    static QString shownAt(const platform::PictureBox& box, int x, int y, int xOffset) {
        const auto found = textsAt(box, x, y, xOffset);
        return found.empty() ? QString() : found.back()->text;
    }
    // The texts drawn in one colour code on the row at drawing y, from left to
    // right, those starting left of picture x `fromX` left out.
    static QString rowOf(const platform::PictureBox& box, int y, platform::OleColor code, double fromX = 0) {
        const double ys = platform::CInt(static_cast<float>(y) * 1.28f);
        std::vector<const platform::DrawItem*> row;
        for (const platform::DrawItem* t : box.drawnTexts())
            if (std::abs(t->p1.y() - ys) < 0.5 && t->colour == platform::qbColor(code) && t->p1.x() >= fromX)
                row.push_back(t);
        std::stable_sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
        QString joined;
        for (const platform::DrawItem* t : row) joined += t->text;
        return joined;
    }
};

}  // namespace logictest
