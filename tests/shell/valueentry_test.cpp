// The keypad opener, the label change event and the range limiter, and one
// value change from a topic window's value button to its redraw.
#include "shell/valueentry.h"

#include "library/shared.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "shell/inputform.h"
#include "shell/shellstate.h"
#include "shell/topicwindow.h"
#include "tests/common/testsupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace tavimo;

namespace valueentry_test {

// Follows one typed value through the shell: a value button opens the keypad, OK writes the label,
// the label's change event reads the entry, bounds it and redraws. The steps share globals rather
// than arguments: CurrentForm, CurrentLabel and InputHeading say what is being edited, and
// SuppressLabelChange decides whether a label write is acted on. The fixtures therefore reset that
// state and build a fresh window before each test. Later tests call the opener and the limiter
// directly, so they set up by hand what the button would have set.
const QString Limited = QStringLiteral("Input range limited.");

// A topic window with one value: its button opens the keypad, its label's
// change event takes the value over, bounds it and redraws.
class ValueWindow : public TopicWindow {
public:
    ValueWindow() : TopicWindow(QStringLiteral("ValueWindow"), 0, frame()) {
        SelectButton(0).setText(QStringLiteral("Resistor R1"));
        connect(&SelectButton(0), &QPushButton::clicked, this, [this] { SelectButton_Click(0); });
    }

    void SelectButton_Click(int index) {
        // Label writes made while the pad is being opened must not count as input. The flag has to
        // be back at 0 before this method ends, because the write made by OK comes later and would
        // otherwise be dropped by InputLabel_Change.
        SuppressLabelChange = -1;
        CurrentLabel = &InputLabel(index);
        InputHeading = QStringLiteral("Resistance.");
        ShowInputPad(InputHeading, static_cast<std::int16_t>(index));
        SuppressLabelChange = 0;
    }

    void InputLabel_Change(int) override {
        // Counted before the suppression check, so the tests also see the writes that the handler
        // ignores.
        ++changeEvents;
        if (SuppressLabelChange) return;
        // The number comes from the keypad's entry, not from the label's caption, which is already
        // shortened for display: 4700 is shown as 4.70k.
        float v = static_cast<float>(platform::Val(KeypadEntryText()));
        // Mode 1 holds v between -1e6 and 1e6. The limiter changes v in place and can throw after
        // it has done so, when the bounded number has no text form; the two lines below then still
        // take the bounded value over.
        platform::ignoreErrors([&] { LimitInputValue(v, 1e6, 1); });
        value = v;
        results();
    }

    void Proc_1() override {}
    void results() override {
        // Label writes are live during a redraw and suppressed after it. A later keypad entry is
        // therefore only taken because SelectButton_Click sets the flag to 0 again.
        SuppressLabelChange = 0;
        ++redraws;
        SuppressLabelChange = -1;
    }
    void TheoryButton() override {}

    float value = 100;
    int redraws = 0;
    int changeEvents = 0;

private:
    // Static because it runs while the base class is being constructed, before this window's own
    // members exist. With one value button, index 0 is the only valid one; a test below uses 5 as
    // a missing button.
    static TopicFrameOptions frame() {
        TopicFrameOptions o;
        o.valueButtons = 1;
        o.triggers = 0;
        return o;
    }
};

class ValueEntryTest : public ::testing::Test {
protected:
    // The resets come before the window is made, and CurrentForm is set last so that the opener
    // can find the window's value button and its caption.
    void SetUp() override {
        testing_support::resetPlatformForTest();
        resetShellState();
        resetLibraryState();
        ParagraphBreak = QStringLiteral("\n\n");
        window = new ValueWindow;
        CurrentForm = window;
    }

    // Some tests end with the keypad still open, so it is unloaded here, ahead of the window it
    // was opened for.
    void TearDown() override {
        platform::unloadInstance<InputForm>();
        delete window;
        platform::flushDeletes();
    }

    // Looked up afresh on each call, because OK and Cancel unload the form; a pointer kept across
    // such a click would dangle.
    static InputForm* pad() { return platform::loadedInstance<InputForm>(); }

    // Sends the presses straight to the entry field, so the window needs no real keyboard focus.
    // The character code doubles as the Qt key code, which holds for digits and the point but not
    // for lower-case letters. The keypad must be open.
    static void type(const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(pad()->InputValue, &press);
        }
    }

    ValueWindow* window = nullptr;
};

// ---- One value change, end to end -------------------------------------------

TEST_F(ValueEntryTest, ValueButtonKeypadOkLabelAndRedraw) {
    window->SelectButton(0).click();
    ASSERT_NE(pad(), nullptr);
    EXPECT_EQ(SuppressLabelChange, 0);
    EXPECT_EQ(pad()->Input_Value_Box->title(), QStringLiteral("Resistor R1"));
    EXPECT_EQ(pad()->Heading->text(), QStringLiteral("Resistance."));
    type(QStringLiteral("4.7"));
    pad()->MultOption(2).click();
    // click() runs the whole chain before it returns: label write, change event, limiter and
    // redraw. The checks below need no event loop.
    pad()->OK->click();
    EXPECT_EQ(window->InputLabel(0).text(), QStringLiteral("4.70k"));
    EXPECT_FLOAT_EQ(window->value, 4700.0f);
    EXPECT_EQ(window->redraws, 1);
    EXPECT_EQ(pad(), nullptr);
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

// Entering 2 with unit option 3 exceeds the 1e6 bound. The limiter sets SuppressLabelChange to -1
// before it writes 1M to the label, so the change event raised by that write returns early.
// Without that, the handler would start over inside itself and redraw twice.
TEST_F(ValueEntryTest, AValueOutOfRangeIsBoundedAndTheNestedChangeReturnsAtOnce) {
    window->SelectButton(0).click();
    type(QStringLiteral("2"));
    pad()->MultOption(3).click();
    pad()->OK->click();
    EXPECT_FLOAT_EQ(window->value, 1e6f);
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt,
              QStringLiteral("Your input value is out of range and has been restricted to 1M"));
    EXPECT_EQ(platform::msgBoxLog()[0].title, Limited);
    EXPECT_EQ(window->InputLabel(0).text(), QStringLiteral("1M"));
    EXPECT_EQ(window->changeEvents, 2);  // the keypad's write and the limiter's
    EXPECT_EQ(window->redraws, 1);
}

TEST_F(ValueEntryTest, CancelAndActivationElsewhereLeaveTheWindowAlone) {
    window->SelectButton(0).click();
    type(QStringLiteral("5"));
    pad()->Cancel->click();
    window->SelectButton(0).click();
    type(QStringLiteral("5"));
    // The window has no windowHandle() until it has been shown, and the next line passes that
    // handle to stand for the user switching to another window.
    window->show();
    pad()->applicationWindowActivated(window->windowHandle());
    EXPECT_EQ(pad(), nullptr);
    // Zero events, not just zero redraws: the label was never written, since even a suppressed
    // write would have been counted.
    EXPECT_EQ(window->changeEvents, 0);
    EXPECT_EQ(window->redraws, 0);
    EXPECT_FLOAT_EQ(window->value, 100.0f);
}

// ---- The label change event -----------------------------------------------------

TEST_F(ValueEntryTest, EveryCaptionWriteRunsTheChangeEventEvenWithTheSameText) {
    // Keeps the handler to counting; otherwise it would go on to read a keypad that is not open.
    SuppressLabelChange = -1;
    WriteLabelCaption(&window->InputLabel(0), QStringLiteral("x"));
    WriteLabelCaption(&window->InputLabel(0), QStringLiteral("x"));
    EXPECT_EQ(window->changeEvents, 2);
    window->InputLabel(0).setText(QStringLiteral("y"));  // a plain write is no change event
    EXPECT_EQ(window->changeEvents, 2);
    // A null label must be tolerated; there is nothing to compare, the test only has to get past
    // this call.
    WriteLabelCaption(nullptr, QStringLiteral("z"));
}

// ---- The opener ---------------------------------------------------------------

TEST_F(ValueEntryTest, OpenerShowsTheKeypadWithoutWaiting) {
    ShowInputPad(QStringLiteral("Voltage."), 0);
    ASSERT_NE(pad(), nullptr);
    EXPECT_TRUE(pad()->isShown());
    EXPECT_EQ(pad()->Input_Value_Box->title(), QStringLiteral("Resistor R1"));
    EXPECT_EQ(pad()->MultOption(1).text(), QStringLiteral("Volts"));
    // focusWidget() names the child that last received focus inside the form, so this holds even
    // when the form is not the active window.
    EXPECT_EQ(pad()->focusWidget(), pad()->InputValue);
}

TEST_F(ValueEntryTest, OpenerSkipsAMissingValueButton) {
    ShowInputPad(QStringLiteral("Resistance."), 0);
    type(QStringLiteral("47"));
    // Button 5 does not exist, so there is no caption to show and the group title stays as it was.
    // The heading is still replaced, and the 47 typed before is cleared.
    ShowInputPad(QStringLiteral("Frequency."), 5);
    ASSERT_NE(pad(), nullptr);
    EXPECT_EQ(pad()->Input_Value_Box->title(), QStringLiteral("Resistor R1"));
    EXPECT_EQ(pad()->Heading->text(), QStringLiteral("Frequency."));
    EXPECT_EQ(pad()->InputValue->text(), QString());
    EXPECT_EQ(pad()->OutputValue->text(), QString());
    EXPECT_EQ(pad()->focusWidget(), pad()->InputValue);
    pad()->MultOption(1).click();  // the earlier entry is gone for the unit buttons too
    EXPECT_EQ(pad()->InputValue->text(), QString());

    CurrentForm = nullptr;  // no window at all
    ShowInputPad(QStringLiteral("Time."), 0);
    EXPECT_EQ(pad()->Heading->text(), QStringLiteral("Time."));
}

// ---- The range limiter ----------------------------------------------------------

struct LimitCase {
    // As the table shows, -1 holds the value between -limit and limit. Mode 0 keeps its size at or
    // above the limit with its sign: for limit 10, -4 becomes -10 and 0 becomes 10. Modes 2 and 3
    // raise anything below the limit to it, and 4 does so without a message. Mode 7 changes
    // nothing.
    int mode;
    double limit;
    const char* heading;
    float in;
    float out;
    const char* message;  // nullptr: accepted or silent
    QString caption;      // the label after a correction
};

class LimitTest : public ValueEntryTest {
protected:
    // The base set-up must run first because it creates the window. CurrentLabel is normally set
    // by the value button; here the limiter is called directly and needs it for writing the
    // corrected text.
    void SetUp() override {
        ValueEntryTest::SetUp();
        CurrentLabel = &window->InputLabel(0);
    }
};

TEST_F(LimitTest, EachModeKeepsWhatItsMessageSays) {
    const QString restricted = QStringLiteral("Your input value is out of range and has been restricted to ");
    const QString atLeast = QStringLiteral("Your input value is out of range and must be greater than or equal to ");
    const LimitCase cases[] = {
        {-1, 100, "Temperature C.", 150, 100, "r", QStringLiteral("100\u00B0C")},
        {-1, 100, "Temperature C.", -150, -100, "r", QStringLiteral("(-100)\u00B0C")},
        {1, 100, "Temperature C.", 100, 100, nullptr, {}},
        {-1, 100, "Temperature C.", -100, -100, nullptr, {}},
        {0, 10, "Decimal No.", 0, 10, "r", QStringLiteral("10")},
        {0, 10, "Decimal No.", 4, 10, "r", QStringLiteral("10")},
        {0, 10, "Decimal No.", -4, -10, "r", QStringLiteral("(-10)")},
        {0, 10, "Decimal No.", 12, 12, nullptr, {}},
        {0, 10, "Decimal No.", -12, -12, nullptr, {}},
        {0, 10, "Decimal No.", 10, 10, nullptr, {}},
        {2, 5, "Decimal No.", 3, 5, "e", QStringLiteral("5")},
        {2, 5, "Decimal No.", -3, 5, "e", QStringLiteral("5")},
        {2, 5, "Decimal No.", -7, 5, "e", QStringLiteral("5")},
        {2, 5, "Decimal No.", 5, 5, nullptr, {}},
        {2, 5, "Decimal No.", 7, 7, nullptr, {}},
        {3, 5, "Decimal No.", 5, 5, nullptr, {}},
        {3, 5, "Decimal No.", 4, 5, "e", QStringLiteral("5")},
        {3, 5, "Decimal No.", -10, 5, "e", QStringLiteral("5")},
        {3, -5, "Decimal No.", -3, -3, nullptr, {}},
        {3, -5, "Decimal No.", -8, -5, "e", QStringLiteral("(-5)")},
        {4, 0, "Decimal No.", -3, 0, nullptr, QStringLiteral("0")},
        {4, 0, "Decimal No.", 0, 0, nullptr, {}},
        {4, 0, "Decimal No.", 3, 3, nullptr, {}},
        {4, 5, "Resistance.", 2, 5, nullptr, QStringLiteral("5R")},
        {7, 5, "Decimal No.", -100, -100, nullptr, {}},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " limit " << c.limit << " value " << c.in);
        platform::clearMsgBoxLog();
        // A correction leaves the flag at -1, which would spoil the check for a following case
        // whose value is accepted.
        SuppressLabelChange = 0;
        InputHeading = QString::fromUtf8(c.heading);
        // A marker text, written without a change event; if it survives, the limiter did not touch
        // the label.
        window->InputLabel(0).setText(QStringLiteral("keypad"));
        float v = c.in;
        LimitInputValue(v, c.limit, static_cast<std::int16_t>(c.mode));
        EXPECT_FLOAT_EQ(v, c.out);
        // Judged by the value, not by the message: mode 4 turns -3 into 0 and rewrites the label,
        // yet stays silent.
        const bool corrected = v != c.in;
        EXPECT_EQ(SuppressLabelChange, corrected ? -1 : 0);
        EXPECT_EQ(window->InputLabel(0).text(), corrected ? c.caption : QStringLiteral("keypad"));
        if (!c.message) {
            EXPECT_TRUE(platform::msgBoxLog().empty());
            continue;
        }
        const QString text = *c.message == 'r' ? restricted : atLeast;
        // An assertion, since the lines below index the log; a failure here ends the whole test,
        // including the cases still to come.
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        EXPECT_EQ(platform::msgBoxLog()[0].prompt, text + c.caption);
        EXPECT_EQ(platform::msgBoxLog()[0].title, Limited);
        EXPECT_EQ(platform::msgBoxLog()[0].buttons, platform::vbOKOnly);
    }
}

// A corrected value is reported as the student would type it: every digit,
// never in exponent form, except for the kind that takes exponent form.
struct LimitTextCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* heading;
    // A double, as is the typed value, because a float cannot hold all these limits: 99999999
    // would become 100000000 and the expected text would be wrong.
    double limit;
    int mode;
    double typed;
    const char* text;  // in the message and the label
};

// GoogleTest finds this by the argument's namespace and uses it to describe a case in its output.
void PrintTo(const LimitTextCase& c, std::ostream* os) { *os << c.heading << " " << c.limit; }

// Adds only the parameter interface, because LimitTest already brings in the test base class.
class LimitedText : public LimitTest, public ::testing::WithParamInterface<LimitTextCase> {};

TEST_P(LimitedText, IsWrittenAsTyped) {
    const LimitTextCase& c = GetParam();
    InputHeading = QString::fromLatin1(c.heading);
    double v = c.typed;
    LimitInputValue(v, c.limit, static_cast<std::int16_t>(c.mode));
    const QString text = QString::fromUtf8(c.text);
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt,
              QStringLiteral("Your input value is out of range and has been restricted to ") + text);
    EXPECT_EQ(CurrentLabel->text(), text);
}

// The heading decides the form as much as the number does. An angle of -5e8 held to 1e8 reads
// -100000000° without the brackets that a negative decimal gets, octal text starts with a space,
// and 1e12 Hz stays in GHz as 1000GHz.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LimitedText,
    ::testing::Values(LimitTextCase{"MixedBinaryThousandMillion", "Mixed Binary No.", 1e9, -1, 1.1e14, "1000000000"},
                      LimitTextCase{"MixedBinaryBeyondSingle", "Mixed Binary No.", 1111111111, -1, 2e9, "1111111111"},
                      LimitTextCase{"MixedBinaryBelowOne", "Mixed Binary No.", 0.0001, 0, 0, ".0001"},
                      LimitTextCase{"MixedBinaryTiny", "Mixed Binary No.", 0.00001, 0, 0, "0.00001"},
                      LimitTextCase{"HexadecimalTenMillion", "Hexadecimal.", 1e7, -1, 5e7, "10000000h"},
                      LimitTextCase{"OctalHundredMillion", "Octal.", 1e8, -1, 7e8, " 100000000o"},
                      LimitTextCase{"AngleHundredMillion", "Angle.", 1e8, -1, -5e8, "-100000000\u00B0"},
                      LimitTextCase{"ResistanceTinyLowerBound", "Resistance.", 5e-5, 0, 0, "0.00005R"},
                      LimitTextCase{"BinaryEightDigits", "Binary No.", 11111111, -1, 111111111, "11111111"},
                      LimitTextCase{"WholeNumberBeyondSingle", "Positive Integer No.", 99999999, -1, 1e9, "99999999"},
                      LimitTextCase{"DecimalTenMillion", "Decimal No.", 1e7, -1, 5e7, "10000000"},
                      LimitTextCase{"FrequencyLargest", "Frequency.", 1e12, -1, 5e12, "1000GHz"},
                      // A zero needs no prefix, as the keypad writes it.
                      LimitTextCase{"VoltageHeldAtZero", "Voltage.", 0, -1, 5, "0V"},
                      LimitTextCase{"TimeHeldAtZero", "Time.", 0, 1, 2.5, "0s"},
                      LimitTextCase{"CapacitanceHeldAtZero", "Capacitance.", 0, -1, 1e-6, "0F"}),
    [](const ::testing::TestParamInfo<LimitTextCase>& info) { return std::string(info.param.name); });

TEST_F(LimitTest, AnExponentKindKeepsItsExponentForm) {
    InputHeading = QStringLiteral("Exponent No.");
    double v = 5e12;
    LimitInputValue(v, 1e9, -1);
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(CurrentLabel->text(), QStringLiteral("1.00E+09"));
}

// InputHeading alone would give 1M, as for a resistance; the heading passed to the open keypad
// wins and gives 1MHz.
TEST_F(LimitTest, TheOpenKeypadsHeadingChoosesTheText) {
    InputHeading = QStringLiteral("Resistance.");
    ShowInputPad(QStringLiteral("Frequency."), 0);
    float v = 5e6f;
    LimitInputValue(v, 1e6, -1);
    EXPECT_EQ(CurrentLabel->text(), QStringLiteral("1MHz"));
}

TEST_F(LimitTest, IntegerVariablesGetIntegerValues) {
    InputHeading = QStringLiteral("Integer No.");
    std::int16_t small = 300;
    LimitInputValue(small, 255.5, -1);
    EXPECT_EQ(small, 256);  // halves go to the even neighbour
    // A 32-bit variable, since -70000 does not fit in 16 bits. The flag left at -1 by the first
    // call does not stop the second, and the sign is kept: -70000 held to 65535 gives -65535.
    std::int32_t large = -70000;
    LimitInputValue(large, 65535, 1);
    EXPECT_EQ(large, -65535);
    EXPECT_EQ(CurrentLabel->text(), QStringLiteral("(-65535)"));
}

// Shows the limiter's order of work: it bounds the variable and suppresses label changes first,
// then makes the text, and only after that shows the message and writes the label. When making the
// text throws, the first two steps stay done and the last two never happen.
TEST_F(LimitTest, AFailingConversionEndsTheLimiter) {
    InputHeading = QStringLiteral("Binary No.");
    CurrentLabel->setText(QStringLiteral("keypad"));
    float v = 5e10f;
    EXPECT_THROW(LimitInputValue(v, 1e10, -1), platform::RuntimeError);
    EXPECT_FLOAT_EQ(v, 1e10f);
    EXPECT_EQ(SuppressLabelChange, -1);
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(CurrentLabel->text(), QStringLiteral("keypad"));
}

// A heading that matches no known kind yields an empty text. The message is still shown, ending
// after "to ", and the label is cleared rather than left with the old entry.
TEST_F(LimitTest, AKindWithoutTextEmptiesTheLabel) {
    InputHeading = QStringLiteral("Weight.");
    float v = 50;
    LimitInputValue(v, 10, 1);
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt,
              QStringLiteral("Your input value is out of range and has been restricted to "));
    EXPECT_EQ(CurrentLabel->text(), QString());
}

}  // namespace
