// Every page of instruction set 3 as the student first meets it: opened on a
// fresh processor, and after each other page of the window (only opened,
// with its instruction pressed once, or with a value entered on each of its
// value buttons and then its instruction pressed), then each of its buttons
// pressed once
// without anything entered: the instruction, the flag button, and each value
// button with the keypad closed without a value. The opening and the press
// are checked against the test's 6502 model started from the documented
// opening: counter, cursor, A, X, Y, flags, stack pointer, every memory cell,
// every panel line, every value box, the captions, and no message unless the
// model tells of one.
#include "shell/topicwindow.h"
#include "tests/common/printqstring.h"
#include "tests/common/testsupport.h"
#include "tests/topics/processor/processorfixture.h"
#include "tests/topics/processor/set3model.h"
#include "topics/processor/instr_3.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace tavimo;

namespace set3openings_test {

using namespace set3model;

// What the student presses on the page.
enum class Button { Instruction, Flag, Value0, Value1, Value2 };
const Button Buttons[] = {Button::Instruction, Button::Flag, Button::Value0, Button::Value1, Button::Value2};

const char* nameOf(Button b) {
    switch (b) {
    case Button::Instruction: return "the instruction";
    case Button::Flag: return "the flag button";
    case Button::Value0: return "value button 0 (keypad closed)";
    case Button::Value1: return "value button 1 (keypad closed)";
    case Button::Value2: return "value button 2 (keypad closed)";
    }
    return "";
}

class Set3Openings : public InstructionWindowTest<TopicWindow, 0>, public ::testing::WithParamInterface<int> {
protected:
    // The window gone and the processor as the program starts it.
    static void startAfresh() {
        if (platform::isLoaded<Instr_3>()) platform::instance<Instr_3>().unload();
        QCoreApplication::sendPostedEvents();
        platform::flushDeletes();
        resetProcessorState();
    }
    // A value typed on each value button the page shows, the model taking it too.
    static void enterOnEveryValueButton(TopicWindow& w, Model& m, std::ostringstream& done) {
        for (int index = 0; index < 3; ++index) {
            const QString caption = w.SelectButton(index).text();
            if (w.SelectButton(index).isHidden() || !w.SelectButton(index).isEnabled() || caption.isEmpty()) continue;
            const QString typed = QString::number(ValueEnteredBefore, 16).toUpper();
            done << ' ' << caption.toStdString() << '=' << typed.toStdString();
            SCOPED_TRACE(done.str());
            const size_t messages = platform::msgBoxLog().size();
            EXPECT_TRUE(m.enter(index, caption, ValueEnteredBefore));
            enter(w, index, typed);
            EXPECT_EQ(platform::msgBoxLog().size(), messages) << "the value is taken";
        }
    }
};

TEST_P(Set3Openings, FirstPressOfEachButtonLeavesWhatA6502Leaves) {
    const Page page = static_cast<Page>(GetParam());
    for (const OpenedBefore& before : openingsBefore(page, PageCount)) {
        for (const Button button : Buttons) {
            startAfresh();
            std::ostringstream done;
            Model m;
            if (before.page >= 0) {
                done << "open " << 258 + before.page;
                TopicWindow& o = open(258 + before.page);
                m.load(static_cast<Page>(before.page), 0);
                if (before.entered) enterOnEveryValueButton(o, m, done);
                if (before.pressed) {
                    done << " press";
                    SCOPED_TRACE(done.str());
                    pressWithModel(o, m);
                }
                m.choose(page);
            } else {
                m.load(page, 0);
            }
            done << " open " << 258 + page;
            TopicWindow& w = open(258 + page);
            {
                SCOPED_TRACE(done.str());
                expectSet3State(w, m);
            }
            done << ", then " << nameOf(button);
            SCOPED_TRACE(done.str());
            const size_t messages = platform::msgBoxLog().size();
            switch (button) {
            case Button::Instruction: pressWithModel(w, m); break;
            case Button::Flag:
                if (m.flagButton().isEmpty()) continue;
                w.Trigger(1).click();
                m.flagClicked();
                EXPECT_EQ(platform::msgBoxLog().size(), messages);
                break;
            default: {
                const int index = static_cast<int>(button) - static_cast<int>(Button::Value0);
                if (!ValueButtons[page][index]) continue;
                w.SelectButton(index).click();
                ASSERT_NE(pad(), nullptr);
                pad()->Cancel->click();
                EXPECT_EQ(platform::msgBoxLog().size(), messages);
                break;
            }
            }
            expectSet3State(w, m);
            if (HasFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, Set3Openings, ::testing::Range(0, PageCount),
                         [](const auto& info) { return std::to_string(258 + info.param); });

// The RTS page as its example tells it: the box names 034Ah, the return on
// the stack, and the first RTS goes there, fresh and after the interrupt
// frame of the RTI page or the pushes of the push page.
TEST_F(Set3Openings, RtsPageOpensOnTheReturnOfItsExample) {
    for (const int before : {-1, static_cast<int>(Rti), static_cast<int>(Push), static_cast<int>(Brk)}) {
        startAfresh();
        SCOPED_TRACE(before);
        if (before >= 0) {
            TopicWindow& o = open(258 + before);
            o.Trigger(0).click();
        }
        TopicWindow& w = open(268);
        EXPECT_EQ(w.InputLabel(0).text(), "034Ah");
        EXPECT_EQ(shownLine(*w.Picture1, 6, 305), "Return location in RAM 034Ah");
        const size_t messages = platform::msgBoxLog().size();
        w.Trigger(0).click();
        EXPECT_EQ(platform::msgBoxLog().size(), messages) << "the first RTS is taken";
        EXPECT_EQ(cpu().ProgramCounter, 0x034A);
        EXPECT_EQ(cpu().StackPointer, 0x1FF);
    }
}

// The stack each page starts from, whatever the page before did with it:
// the first PLA pulls the frame's status 86h, the first PHA pushes at 01FCh
// and TSX gives FCh, fresh, after only viewing the RTS page and after a BRK.
struct StackStart {
    const char* name;
    int page;    // the page opened and pressed
    int row;     // its card row (1: the first)
    long cell;   // the cell to read after the press
    const char* cellHolds;
    const char* a;
    const char* x;
    long pointer;  // after the press
};

class Set3StackStart : public Set3Openings {};

TEST_F(Set3StackStart, EveryPageStartsFromTheInterruptFrame) {
    const StackStart cases[] = {
        {"FirstPla", Pull, 1, 0x1FD, "86", "86", "04", 0x1FD},
        {"FirstPha", Push, 1, 0x1FC, "05", "05", "04", 0x1FB},
        {"Tsx", Transfers, 3, 0x1FD, "86", "05", "FC", 0x1FC},
    };
    // -1: fresh; otherwise the page opened (and pressed, for BRK) before.
    const std::pair<int, bool> befores[] = {{-1, false}, {Rts, false}, {Brk, true}, {Push, true}, {Pull, true}};
    for (const StackStart& c : cases) {
        for (const auto& [before, pressed] : befores) {
            startAfresh();
            SCOPED_TRACE(testing::Message() << c.name << " after " << before << (pressed ? " pressed" : ""));
            if (before >= 0) {
                TopicWindow& o = open(258 + before);
                if (pressed) o.Trigger(0).click();
            }
            TopicWindow& w = open(258 + c.page);
            EXPECT_EQ(cpu().StackPointer, 0x1FC);
            if (c.row != 1) clickRow(w, c.row);
            w.Trigger(0).click();
            EXPECT_EQ(cell(c.cell), c.cellHolds);
            EXPECT_EQ(cpu().RegisterA, c.a);
            EXPECT_EQ(cpu().RegisterX, c.x);
            EXPECT_EQ(cpu().StackPointer, c.pointer);
        }
    }
}

}  // namespace set3openings_test
