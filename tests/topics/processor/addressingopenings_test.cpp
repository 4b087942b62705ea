// Every addressing modes page as the student first meets it: opened on a
// fresh processor, and after each other page of the window (only opened,
// with its instruction pressed once, or with a value entered on each of its
// value buttons and then its instruction pressed), then each of its buttons
// pressed once
// without anything entered: the instruction, and each value button with the
// keypad closed without a value. The opening and the press are checked
// against the test's 6502 model started from the documented opening:
// counter, cursor, A, X, Y, flags, stack pointer, every memory cell, every
// panel line, every value box and worked line, and no message.
#include "shell/topicwindow.h"
#include "tests/common/printqstring.h"
#include "tests/common/testsupport.h"
#include "tests/topics/processor/addressingmodel.h"
#include "tests/topics/processor/processorfixture.h"
#include "topics/processor/addressingmodes.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace tavimo;

namespace addressingopenings_test {

using namespace addressingmodel;

constexpr int PageCount = AddressingModes::SubTopicCount;

class AddressingOpenings : public InstructionWindowTest<TopicWindow, 0>, public ::testing::WithParamInterface<int> {
protected:
    // A page chosen from the contents, and in the model. A window that is
    // not loaded first draws, as it loads, the page its slot held before.
    static TopicWindow& choose(Model& m, int subTopic) {
        if (!platform::isLoaded<AddressingModes>()) m.choose(static_cast<Page>(SubTopic[AddressingModes::Slot]));
        TopicWindow& w = open(221 + subTopic);
        m.choose(static_cast<Page>(subTopic));
        return w;
    }
};

TEST_P(AddressingOpenings, FirstPressOfEachButtonLeavesWhatA6502Leaves) {
    const Page page = static_cast<Page>(GetParam());
    // -1 the instruction, 0..5 a value button with the keypad closed.
    const int presses[] = {-1, 0, 1, 2, 3, 4, 5};

    std::uint32_t seed = 500;
    for (const OpenedBefore& before : openingsBefore(page, PageCount)) {
        for (const int button : presses) {
            if (platform::isLoaded<AddressingModes>()) platform::instance<AddressingModes>().unload();
            QCoreApplication::sendPostedEvents();
            platform::flushDeletes();
            resetProcessorState();
            // The zero-page pages draw page 0 from the platform's generator,
            // seeded here as the model's.
            ++seed;
            platform::Randomize(seed);
            Model m;
            m.generator.seed(seed);
            std::ostringstream done;
            if (before.page >= 0) {
                done << "open " << 221 + before.page;
                TopicWindow& o = choose(m, before.page);
                if (before.entered) {
                    for (int index = 0; index < 6; ++index) {
                        if (o.SelectButton(index).isHidden()) continue;
                        const QString typed = QString::number(ValueEnteredBefore, 16).toUpper();
                        done << ' ' << o.SelectButton(index).text().toStdString() << '=' << typed.toStdString();
                        SCOPED_TRACE(done.str());
                        const size_t messages = platform::msgBoxLog().size();
                        EXPECT_TRUE(m.enter(index, ValueEnteredBefore));
                        enter(o, index, typed);
                        EXPECT_EQ(platform::msgBoxLog().size(), messages) << "the value is taken";
                    }
                }
                if (before.pressed && !AddressingModes::instructionOf(before.page).isEmpty()) {
                    done << " press";
                    o.Trigger(0).click();
                    m.press();
                }
            }
            done << " open " << 221 + page;
            TopicWindow& w = choose(m, page);
            {
                SCOPED_TRACE(done.str());
                expectAddressingState(w, m);
            }
            const size_t messages = platform::msgBoxLog().size();
            if (button < 0) {
                if (AddressingModes::instructionOf(page).isEmpty()) {
                    EXPECT_TRUE(w.Trigger(0).isHidden());
                    continue;
                }
                done << ", then " << w.Trigger(0).text().toStdString();
                w.Trigger(0).click();
                m.press();
            } else {
                if (w.SelectButton(button).isHidden()) continue;
                done << ", then " << w.SelectButton(button).text().toStdString() << " (keypad closed)";
                w.SelectButton(button).click();
                ASSERT_NE(pad(), nullptr);
                pad()->Cancel->click();
            }
            SCOPED_TRACE(done.str());
            EXPECT_EQ(platform::msgBoxLog().size(), messages) << "no message";
            expectAddressingState(w, m);
            if (HasFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, AddressingOpenings, ::testing::Range(0, PageCount),
                         [](const auto& info) { return std::to_string(221 + info.param); });

}  // namespace addressingopenings_test
