#pragma once
// The combinational logic window opened from the contents tree, with its
// action buttons pressed and values typed as a student does.
#include "logicfixture.h"

#include "topics/logic/combinationallogic.h"

namespace logictest {

class CombinationalLogicTest : public LogicTest {
protected:
    static constexpr int FirstPosition = 152;
    static constexpr int Slot = 82;

    void SetUp() override {
        LogicTest::SetUp();
        build<tavimo::CombinationalLogic>(QStringLiteral("CombinationalLogic"));
    }

    tavimo::CombinationalLogic& openSub(int subTopic) {
        tavimo::TopicWindow* w = open(FirstPosition + subTopic);
        EXPECT_NE(w, nullptr);
        return *qobject_cast<tavimo::CombinationalLogic*>(w);
    }

    // Presses the action buttons until the levels are the ones asked for.
    static void setLevels(tavimo::CombinationalLogic& w, bool a, bool b, bool carryIn = false) {
        if (w.LevelA != a) w.Trigger(0).click();
        if (w.LevelB != b) w.Trigger(1).click();
        if (w.LevelCarryIn != carryIn) w.Trigger(2).click();
        ASSERT_EQ(w.LevelA, a);
        ASSERT_EQ(w.LevelB, b);
        ASSERT_EQ(w.LevelCarryIn, carryIn);
    }

    static QString bit(int v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }
};

}  // namespace logictest
