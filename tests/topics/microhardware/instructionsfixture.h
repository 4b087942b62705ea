#pragma once
// Drives the instructions and timing windows as a student does (contents tree,
// buttons, keypad) and reads texts and boxes off a page by their page point.
#include "tests/topics/numbers/numbersfixture.h"

#include "platform/classic.h"
#include "platform/colour.h"

#include <cmath>

namespace instructionstest {

class InstructionsWindowTest : public numberstest::NumbersTest {
protected:
    // Opens a contents position and returns its window as a T.
    template <class T>
    T& openWindowAt(int position) {
        auto* window = qobject_cast<T*>(open(position));
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // Where page point (x, y) of a page drawn at xOffset and yScale lands.
    static bool placedAt(const QPointF& p, int x, int y, int xOffset, float yScale) {
        return std::abs(p.x() - (x + xOffset)) < 0.5 &&
               std::abs(p.y() - platform::CInt(static_cast<float>(y) * yScale)) < 0.5;
    }
    // The texts drawn with their top-left corner at page point (x, y), in order.
    static std::vector<const platform::DrawItem*> textsAt(const platform::PictureBox& box, int x, int y, int xOffset,
                                                          float yScale) {
        std::vector<const platform::DrawItem*> found;
        for (const platform::DrawItem* t : box.drawnTexts())
            if (placedAt(t->p1, x, y, xOffset, yScale)) found.push_back(t);
        return found;
    }
    // The last text drawn there (what shows), or "".
    static QString shownAt(const platform::PictureBox& box, int x, int y, int xOffset, float yScale) {
        const auto found = textsAt(box, x, y, xOffset, yScale);
        return found.empty() ? QString() : found.back()->text;
    }
    // The colour of what shows there, or -1.
    static platform::OleColor colourAt(const platform::PictureBox& box, int x, int y, int xOffset, float yScale) {
        const auto found = textsAt(box, x, y, xOffset, yScale);
        return found.empty() ? -1 : found.back()->colour;
    }
    // Filled boxes in one colour code with their top-left corner at page point (x, y).
    static int filledBoxesAt(const platform::PictureBox& box, int x, int y, int xOffset, float yScale,
                             platform::OleColor code) {
        int n = 0;
        for (const platform::DrawItem& d : box.drawn())
            if (d.kind == platform::DrawItem::Kind::FilledBox && std::abs(d.p1.x() - (x + xOffset)) < 0.6 &&
                std::abs(d.p1.y() - y * yScale) < 0.6 && d.fillColour == platform::qbColor(code))
                ++n;
        return n;
    }
    static platform::OleColor colour(int code) { return platform::qbColor(code); }
};

}  // namespace instructionstest
