// Every card of instruction sets 1 and 2 as the student first meets it:
// opened on a fresh processor, and after each other card of its window (only
// opened, or with its instruction pressed once), then each of its buttons
// pressed once without anything entered: the instruction, and each value
// button, "Select Addr." and "Addr. Contents" among them, with the keypad
// closed without a value. The opening and the press are checked against the
// test's 6502 model started from the documented opening: counter, cursor,
// A, X, Y, flags, stack pointer, every memory cell, every panel line, every
// value box, and the message the model expects.
#include "shell/topicwindow.h"
#include "tests/common/printqstring.h"
#include "tests/common/testsupport.h"
#include "tests/topics/processor/cardmodel.h"
#include "tests/topics/processor/processorfixture.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace tavimo;

namespace cardopenings_test {

using namespace cardmodel;

class CardOpenings : public InstructionWindowTest<TopicWindow, 0>, public ::testing::WithParamInterface<Card> {};

TEST_P(CardOpenings, FirstPressOfEachButtonLeavesWhatA6502Leaves) {
    const Card& card = GetParam();
    // The cards of the same window: set 1 up to 243, set 2 from 245.
    const bool setOne = card.position <= 243;
    std::vector<const Card*> befores{nullptr};
    for (const Card& other : Cards)
        if (other.position != card.position && (other.position <= 243) == setOne) befores.push_back(&other);
    // -1 the instruction, 0..4 a value button with the keypad closed.
    const int presses[] = {-1, 0, 1, 2, 3, 4};

    for (const Card* before : befores) {
        for (const bool pressedBefore : {false, true}) {
            if (!before && pressedBefore) continue;
            for (const int button : presses) {
                QCoreApplication::sendPostedEvents();
                platform::flushDeletes();
                resetProcessorState();
                std::ostringstream done;
                Model m;
                if (before) {
                    done << "open " << before->position;
                    TopicWindow& o = open(before->position);
                    m.open(*before);
                    if (pressedBefore) {
                        done << " press";
                        SCOPED_TRACE(done.str());
                        pressWithModel(o, m);
                    }
                }
                done << " open " << card.position;
                TopicWindow& w = open(card.position);
                m.open(card);
                {
                    SCOPED_TRACE(done.str());
                    expectCardState(w, m, true);
                }
                if (button < 0) {
                    done << ", then " << w.Trigger(0).text().toStdString();
                    SCOPED_TRACE(done.str());
                    pressWithModel(w, m);
                } else {
                    if (w.SelectButton(button).isHidden()) continue;
                    done << ", then " << w.SelectButton(button).text().toStdString() << " (keypad closed)";
                    SCOPED_TRACE(done.str());
                    const size_t messages = platform::msgBoxLog().size();
                    w.SelectButton(button).click();
                    ASSERT_NE(pad(), nullptr);
                    pad()->Cancel->click();
                    EXPECT_EQ(platform::msgBoxLog().size(), messages) << "no message";
                }
                SCOPED_TRACE(done.str());
                expectCardState(w, m, true);
                if (HasFailure()) return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, CardOpenings, ::testing::ValuesIn(Cards),
                         [](const auto& info) { return std::to_string(info.param.position) + "_" + info.param.mnemonic; });

}  // namespace cardopenings_test
