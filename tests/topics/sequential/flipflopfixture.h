#pragma once
// The flip-flop window opened from the contents tree, its buttons pressed and
// its pulse timers ticked by hand as the student's clock would, with the
// levels read off the drawing by page point.
#include "tests/topics/logic/logicfixture.h"

#include "shell/shellstate.h"
#include "topics/sequential/flipflop.h"

namespace sequentialtest {

class FlipFlopTest : public logictest::LogicTest {
protected:
    static constexpr int FirstPosition = 144;
    static constexpr int Slot = 81;
    static constexpr int XOffset = 50;

    tavimo::FlipFlop& openSub(int subTopic) {
        tavimo::TopicWindow* w = open(FirstPosition + subTopic);
        EXPECT_NE(w, nullptr);
        auto* flipFlop = qobject_cast<tavimo::FlipFlop*>(w);
        EXPECT_NE(flipFlop, nullptr);
        return *flipFlop;
    }

    // A timer's tick; only an enabled timer ticks.
    static void tick(platform::Timer* timer) {
        ASSERT_NE(timer, nullptr);
        ASSERT_TRUE(timer->Enabled()) << "a disabled timer does not tick";
        timer->fire();
    }
    // A whole pulse after the press that started it: rising, then falling edge.
    static void pulse(tavimo::FlipFlop& w) {
        tick(w.Timer1);
        tick(w.Timer2);
    }
    static bool idle(const tavimo::FlipFlop& w) { return !w.Timer1->Enabled() && !w.Timer2->Enabled(); }

    // What shows at page point (x, y) of the picture.
    static QString at(const tavimo::FlipFlop& w, int x, int y) { return shownAt(*w.Picture1, x, y, XOffset); }
    // The colour code of what shows there, or -1.
    static int colourAt(const tavimo::FlipFlop& w, int x, int y) {
        const auto found = textsAt(*w.Picture1, x, y, XOffset);
        if (found.empty()) return -1;
        for (int code = 0; code < 16; ++code)
            if (found.back()->colour == platform::qbColor(code)) return code;
        return -1;
    }
    // Q and NOT Q of the T page (its slave's outputs) and of the latch pages.
    static bool onTPage() { return tavimo::SubTopic[Slot] == tavimo::FlipFlop::TType; }
    static QString tQ(const tavimo::FlipFlop& w) { return onTPage() ? at(w, 545, 75) : at(w, 445, 60); }
    static QString tNotQ(const tavimo::FlipFlop& w) { return onTPage() ? at(w, 545, 135) : at(w, 445, 182); }
    static bool shows(const tavimo::FlipFlop& w, const char* text) { return drew(*w.Picture1, QString::fromLatin1(text)); }
    static QString bit(bool level) { return level ? QStringLiteral("1") : QStringLiteral("0"); }
};

}  // namespace sequentialtest
