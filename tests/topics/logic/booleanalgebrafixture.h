#pragma once
// Drives the Boolean algebra window as a student does: open a contents
// position, press the A, B and C buttons, read the levels off the drawing.
#include "logicfixture.h"

#include "platform/classic.h"
#include "shell/shellstate.h"
#include "topics/logic/booleanalgebra.h"

namespace booleantest {

class BooleanAlgebraTest : public logictest::LogicTest {
protected:
    static constexpr int FirstPosition = 183;

    tavimo::BooleanAlgebra& openSub(int subTopic) {
        tavimo::TopicWindow* w = open(FirstPosition + subTopic);
        EXPECT_NE(w, nullptr);
        return *qobject_cast<tavimo::BooleanAlgebra*>(w);
    }

    // The topic size and zoom step after `steps` presses of Scale Up, for the
    // next window opened.
    static void zoomSteps(int steps) {
        tavimo::TopicWidth = tavimo::StandardTopicWidth;
        tavimo::TopicHeight = tavimo::StandardTopicHeight;
        tavimo::FontIncrement = 0;
        for (int s = 0; s < steps; ++s) {
            tavimo::TopicWidth = platform::CInt(tavimo::TopicWidth * 1.2);
            tavimo::TopicHeight = platform::CInt(tavimo::TopicHeight * 1.18);
            tavimo::FontIncrement += tavimo::FontIncrement == 0 ? 2 : 1;
        }
    }

    // Presses the shown level buttons as a student does until the inputs are
    // (a, b, c); an input whose button the page hides stays as it is.
    static void setInputs(tavimo::BooleanAlgebra& w, bool a, bool b, bool c) {
        const bool want[] = {a, b, c};
        const QString* level[] = {&w.InputA, &w.InputB, &w.InputC};
        for (int i = 0; i < 3; ++i) {
            if (w.Trigger(i).isHidden()) continue;
            if ((*level[i] == QStringLiteral("1")) != want[i]) w.Trigger(i).click();
        }
    }

    // The digit a live gate at (x, y) prints as its output.
    static QString outputOf(const platform::PictureBox& box, int x, int y) { return shownAt(box, x + 40, y - 6, 0); }
};

}  // namespace booleantest
