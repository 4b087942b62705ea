/*
 * Drives a window of ten teaching pages: it holds their titles and notes, prepares a chosen page,
 * and answers buttons, keypad, timer and mouse. The sub-topic number, 0 to 9, indexes the tables
 * and the page functions alike, so their orders must agree. setUpSubTopic resets the page state,
 * drawPage calls the page's drawing function, and triggerAction changes fields such as ViewToggle
 * or starts Timer1. A principal typed on the keypad comes back through InputLabel_Change. A press
 * on the picture goes on to showHotSpots, which also reads ViewToggle.
 */
#include "programming/computerprogramming.h"

#include "library/commandstring.h"
#include "library/shared.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "shell/frameservices.h"
#include "shell/inputform.h"
#include "shell/shellstate.h"
#include "shell/subtext.h"
#include "shell/valueentry.h"

#include <cmath>

namespace tavimo {

using platform::ignoreErrors;

namespace {

TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("COMPUTER PROGRAMMING");
    // One value label, never shown: it only takes the principal from the keypad.
    o.valueButtons = 1;
    // Three buttons are asked for but the pages use two: the constructor hides Trigger(2), and
    // ShownTriggers has columns only for 0 and 1.
    o.triggers = 3;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::RightToLeft;
    o.drawXOffset = 0;
    // The same 1.28 is set again in Timer1_Timer and Picture1_MouseDown, so a change here has to
    // be made there too.
    o.drawYScale = 1.28f;
    o.clearsCalcbox = true;
    o.proc1ShowsValueButtons = false;
    return o;
}

// Indexed by sub-topic number. The array size is fixed, so a forgotten last entry would still
// compile and leave a null pointer. pageTitle reads these texts as Latin-1, so UTF-8 sequences do
// not belong here.
const char* const PageTitles[ComputerProgramming::SubTopicCount] = {
    "Programming Structure.",
    "Constant Values.",
    "Data Types.",
    "Data Strings.",
    "Working with Character Strings.",
    "Conditional Branching.",
    "Select...Case Statement Block.",
    "For...Next Loop.",
    "Do...Until Loop.",
    "Procedures.",
};

// The action buttons each sub-topic shows (Trigger(0), Trigger(1)).
constexpr bool ShownTriggers[ComputerProgramming::SubTopicCount][2] = {
    {true, false}, {false, false}, {true, true}, {true, false}, {true, false},
    {true, false}, {true, false},  {true, true}, {true, true},  {true, false},
};

constexpr int PictureHeightWithPanel = 409;
constexpr int PictureHeightAlone = 489;

// Four notes a page, handed to setNotes as one row. A page with fewer texts still fills its row,
// as Conditional Branching does with its fourth entry. These go out as UTF-8, unlike the titles.
const char* const Notes[ComputerProgramming::SubTopicCount][4] = {
    {"A computer program is a list of instructions that the computer carries out one after another. The example "
     "inputs two numbers from the keyboard, adds them together and prints the result on the screen.",
     "The programmer writes the instructions under the rules (the syntax) of a programming language. When the "
     "program runs, its instructions change the logic states in the computer's hardware.",
     "The flow diagram on the left designs the program with standard symbols before any code is written. The code "
     "runs from start to finish when the user types RUN.",
     "The looping version goes back to the start for another pair of numbers. It can never be left, and it asks for "
     "both inputs again every time round."},
    {"A numeric constant is a value that never changes while the program runs, such as pi (3.141592654). The name of "
     "a company can be a string constant; people's names are poor examples, because they change.",
     "Constants are hard coded: they are written into the program itself, so changing one means rewriting the code.",
     "The example calculates with variables and constants. On its own it runs only once; it needs the loop of the "
     "previous example to be of real use.",
     "Click on each feature of the flow diagram and of the code for an explanation. The syntax may differ from the "
     "language you know; the aim is to learn the principles, and they are best learnt by practising them."},
    {"Variables are named memory locations. The data type of a variable decides how its bits are stored. A variable "
     "is declared with DIM, or as a constant.",
     "A person's name is held as a string, while numbers use the numeric types. Modern languages offer the numeric "
     "types Integer, Long, Single, Double and Currency.",
     "Whole numbers are stored as Integer or Long, which are faster and smaller; Integers make good For...Next "
     "counters. Fractions need Single, Double or Currency. Currency holds four digits right and fifteen left of the "
     "point: it is a fixed-point type for money.",
     "String variables are of variable length by default, but may be given a fixed length. Each character takes one "
     "memory location."},
    {"Strings appear as text: short ones for names, long ones for whole paragraphs. Their characters may be alpha or "
     "numeric. String variables must be declared as strings.",
     "A string that holds a number must be converted into a number before it can be used in a calculation.",
     "Each character takes one eight-bit byte, so long strings take a lot of memory. It helps to picture how the "
     "characters are stored.",
     "Strings can be cut up, and groups of characters can be extracted from them."},
    {"Handling strings is a powerful part of programming, although computers are thought of as number crunchers. A "
     "string is any group of ASCII symbols; cut and paste is a string operation.",
     "The functions Left, Mid and Right cut strings. A function takes its arguments in brackets and returns a result.",
     "Every character has an ASCII value and a position in the string. String operations work on the positions, "
     "except in comma-delimited text.",
     "Serial files hold a beginning-of-file (BOF) pattern, the data string and an end-of-file (EOF) pattern."},
    {"Programs act on the result of a conditional test: do this or do that, or, with no Else, do nothing.",
     "The example is an order-processing department. An order from a previous day has already been processed and is "
     "ready for printing; an order of today is processed and then printed on the delivery schedule.",
     "If...Then exists in most languages: if the expression is true the action is taken, otherwise the program "
     "continues with the next instruction.",
     ""},
    {"The program fragment shows the Select Case statement block, which is common to many languages.",
     "The user enters a principal and the program works out the interest to add to it: the more that is borrowed, "
     "the higher the rate.",
     "The first line decides which Case runs; there the principal is divided by one thousand. Each Case is a "
     "true/false decision: its statement block runs and then the program leaves the Select block.",
     "Tests further down that would also be true are ignored."},
    {"A For...Next loop runs a statement block a fixed number of times. The example drives a one-digit LED display.",
     "The loop variable 'Count' runs from zero to nine.",
     "A step value is optional. The Step button makes the counter advance every time or every other time round the "
     "loop.",
     "The last line is a decision: loop back or leave the loop."},
    {"The Do...Loop runs its statements an indefinite number of times. Its condition is either False (zero) or True "
     "(nonzero).",
     "The computer repeats the loop tirelessly; the Do...Loop is the method of looping most used.",
     "The Do...Loop is a GoTo back to an earlier line with a Boolean test inside the loop.",
     "Restarting the loop always begins at the same LED position."},
    {"Procedures break a program into building blocks for tasks that are repeated or shared.",
     "They bring two benefits: units that are easier to debug, and code that can be reused in other programs.",
     "There are two types: a Sub returns no value and often runs in response to an event; a Function returns a "
     "value.",
     "A Function can take arguments, change them and return a value to the caller."},
};

}  // namespace

// Range-checked, so it can be asked about any number: 7 gives "For...Next Loop.", while -1 and 10
// give a null string instead of reading outside PageTitles.
QString ComputerProgramming::pageTitle(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(PageTitles[subTopic]);
}

ComputerProgramming::ComputerProgramming()
    : TopicWindow(QStringLiteral("ComputerProgramming"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("COMPUTER PROGRAMMING"));
    SelectButton(0).hide();
    Trigger(2).hide();
    // Created stopped, with the window as its parent; each tick is one animation step, so the
    // animations advance twice a second.
    Timer1 = new platform::Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    Timer1->setEnabled(false);
    Timer1->onTimer = [this] { Timer1_Timer(); };
    // Naming this as the context object ends the connection when the window is destroyed, so the
    // lambda cannot run on a window that is gone.
    connect(Picture1, &platform::PictureBox::MouseDown, this,
            [this](int button, int shift, double x, double y) { Picture1_MouseDown(button, shift, x, y); });
}

// ViewToggle and StepByTwo are left out on purpose of their lifetime: they last as long as the
// window, so a chosen view survives a reset.
void ComputerProgramming::restoreDefaults() {
    PrincipalAmount = 10000;
    // Must agree with the angle STOP sets in triggerAction, so that the ring starts from the same
    // place after a reset and after a stop.
    LedAngle = 360;
}

// Puts the common state in place first, for any number, and then applies what differs by page.
// Each control is set in its own ignoreErrors call, so a failure on one does not keep the others
// from being set.
void ComputerProgramming::setUpSubTopic(int subTopic) {
    // A page chosen afresh shows neither a counted digit nor a lit LED.
    ShownDigit = -1;
    LitLedAngle = 0;
    ignoreErrors([&] { Trigger(1).setText(QStringLiteral("New Values")); });
    ignoreErrors([] { ShowTriggerButtons(-1, 0, 0); });
    ignoreErrors([&] { Panel3D1->setVisible(true); });
    ignoreErrors([&] { Picture1->resize(Picture1->width(), PictureHeightWithPanel); });
    // Numbers without a page keep the common state above; the return also protects the index into
    // ShownTriggers below.
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    if (subTopic == 1) {
        ignoreErrors([&] { Panel3D1->setVisible(false); });
        ignoreErrors([&] { Picture1->resize(Picture1->width(), PictureHeightAlone); });
    }
    if (subTopic == 2) ignoreErrors([&] { NewExampleValues(); });
    if (subTopic == 9) NewProcedureValues();
    const bool* shown = ShownTriggers[subTopic];
    ignoreErrors([&] { ShowTriggerButtons(platform::toFlag(shown[0]), platform::toFlag(shown[1]), 0); });
    if (subTopic == 8) {
        ignoreErrors([&] { Trigger(0).setText(QStringLiteral("RUN")); });
        ignoreErrors([&] { Trigger(1).setText(QStringLiteral("STOP")); });
    }
}

void ComputerProgramming::drawPage(int subTopic) {
    using Page = void (ComputerProgramming::*)();
    // One member function pointer for each sub-topic, in page order; swapping two entries would
    // show one page's drawing under another's title.
    static constexpr Page pages[SubTopicCount] = {
        &ComputerProgramming::DrawProgrammingStructure, &ComputerProgramming::DrawConstantValues,
        &ComputerProgramming::DrawDataTypes,            &ComputerProgramming::DrawDataStrings,
        &ComputerProgramming::DrawCharacterStrings,     &ComputerProgramming::DrawConditionalBranching,
        &ComputerProgramming::DrawSelectCase,           &ComputerProgramming::DrawForNextLoop,
        &ComputerProgramming::DrawDoUntilLoop,          &ComputerProgramming::DrawProcedures,
    };
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    // The entry is read once into a local: called in place from the table, its
    // index is read twice, and the sanitizer build then takes it for unset.
    const Page chosen = pages[subTopic];
    (this->*chosen)();
}

void ComputerProgramming::beginPage(int subTopic, const QString& tip) {
    ignoreErrors([&] { setPageCaption(pageTitle(subTopic)); });
    ignoreErrors([&] { CurrentSurface().setToolTip(tip); });
}

void ComputerProgramming::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(Notes[subTopic], NoteCoding::Utf8);
}

// ---- The principal amount ------------------------------------------------------

void ComputerProgramming::openPrincipalPad() {
    // Set before the keypad opens so that the entry has a target: the confirmed number arrives at
    // label 0, whose change event is InputLabel_Change(0).
    ignoreErrors([&] { CurrentLabel = &InputLabel(0); });
    InputForm* pad = nullptr;
    ignoreErrors([&] {
        pad = &platform::instance<InputForm>();
        pad->show();
    });
    // pad is still null if the keypad could not be obtained. If only show() failed it is set, and
    // the fields below are still prepared.
    if (!pad) return;
    ignoreErrors([&] { pad->Input_Value_Box->setTitle(QStringLiteral("Principal Amount.")); });
    ignoreErrors([&] { pad->OutputValue->clear(); });
    ignoreErrors([&] { WriteLabelCaption(pad->Heading, QStringLiteral("Positive Decimal No.")); });
    ignoreErrors([&] { pad->InputValue->clear(); });
    ignoreErrors([&] { pad->InputValue->setFocus(); });
}

// The label takes every entry the keypad confirms: this window's redraws leave
// SuppressLabelChange set, so it is not looked at here.
void ComputerProgramming::InputLabel_Change(int index) {
    if (index != 0) return;
    // The sign is dropped: -12000 is taken as 12000. If reading the entry fails, the assignment is
    // not reached and the former principal stays.
    ignoreErrors([&] { PrincipalAmount = std::fabs(platform::Val(KeypadEntryText())); });
    results();
}

// ---- Action buttons ----------------------------------------------------------------

bool ComputerProgramming::triggerAction(int subTopic, int index) {
    // True is returned where the page's content as a whole has changed (view, values or step), and
    // false where the keypad, the timer or nothing follows.
    switch (subTopic) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 5:
        if (index == 0) {
            // All bits are flipped: 0 becomes -1 and -1 becomes 0. showHotSpots compares the field
            // with those two values, so a logical not, giving 1, would lose the second view's
            // regions. Five pages share the field, so the view flips for all of them.
            ViewToggle = static_cast<std::int16_t>(~ViewToggle);
            // The note of a line of the view before goes with it.
            closePopupOf(this);
            return true;
        }
        if (index == 1) {
            NewExampleValues();
            return true;
        }
        return false;
    case 6:
        if (index == 0) openPrincipalPad();
        return false;
    case 7:
        if (index == 0) {
            Timer1->setEnabled(true);
            // This button switches StepByTwo, so it is disabled to keep the step from changing
            // while the count runs.
            ignoreErrors([&] { Trigger(1).setEnabled(false); });
            return false;
        }
        if (index == 1) {
            StepByTwo = static_cast<std::int16_t>(~StepByTwo);
            closePopupOf(this);
            ShownDigit = -1;  // the new listing starts without a display
            return true;
        }
        return false;
    case 8:
        if (index == 0) {
            Timer1->setEnabled(true);
            ShowTriggerButtons(0, -1, 0);
        } else if (index == 1) {
            Timer1->setEnabled(false);
            // STOP rewinds the angle, so the next RUN starts at the same LED. LitLedAngle is not
            // touched here, so the LED last recorded remains for a redraw.
            LedAngle = 360;
            ShowTriggerButtons(-1, 0, 0);
        }
        return false;
    case 9:
        if (index != 0) return false;
        NewProcedureValues();
        return true;
    default: return false;
    }
}

// Stops the ticks but leaves StepByTwo, DisplayCount and LedAngle as they are.
void ComputerProgramming::deactivated() { Timer1->setEnabled(false); }

// ---- The animations ------------------------------------------------------------------

void ComputerProgramming::Timer1_Timer() {
    // If the page number cannot be read it stays -1, and the tick returns without drawing, as it
    // does on pages without an animation.
    int subTopic = -1;
    ignoreErrors([&] { subTopic = currentSubTopic(); });
    if (subTopic != 7 && subTopic != 8) return;
    // The tick draws on this window's picture, with the page's drawing values.
    CurrentPicture = Picture1;
    DrawXOffset = 0;
    DrawYScale = 1.28f;
    if (subTopic == 7) ignoreErrors([&] { tickSevenSegment(); });
    else ignoreErrors([&] { tickLedRing(); });
}

// ---- Explanations --------------------------------------------------------------------

void ComputerProgramming::Picture1_MouseDown(int /*button*/, int /*shift*/, double x, double y) {
    // An explanation left open is hidden before the new press is looked up, so a press outside the
    // regions leaves none showing. popup may be null, hence the tests.
    SubText* popup = platform::loadedInstance<SubText>();
    if (popup) ignoreErrors([&] { popup->hide(); });
    // Has to come before showHotSpots, because the regions are stored in unscaled vertical units.
    DrawYScale = 1.28f;
    if (popup) ignoreErrors([&] { popup->frame()->raise(); });
    int subTopic = -1;
    ignoreErrors([&] { subTopic = currentSubTopic(); });
    showHotSpots(subTopic, static_cast<float>(x), static_cast<float>(y));
}

}  // namespace tavimo
