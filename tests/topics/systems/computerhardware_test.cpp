// The computer hardware window's frame: the sub-topics' set-up, the notes, the
// key handler's dispatch, the timers' lifecycle and the sliders.
#include "library/shared.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/toolbarcommand.h"
#include "tests/topics/systems/computerhardwarefixture.h"

#include <string>

namespace hardwaretest {
namespace {

using tavimo::ComputerHardware;

// Checks the frame around the pages of the hardware window: what each choice of sub-topic shows,
// hides and resets, and what survives a redraw. A table gives the expected state of eleven pages,
// and one parameterised test opens the page of each row and compares it. The other tests run the
// notes command, move sliders, press buttons and follow the two timers through choice, redraw,
// deactivation and closing. They change page by calling openSub again, while w goes on naming the
// same window.
struct SubTopicCase {
    int subTopic;
    const char* title;
    // Expected of Panel3D1 and SSPanel1 together; SSPanel1 repeats the window's caption when it is
    // shown.
    bool panel;
    const char* trigger0;  // nullptr: hidden
    const char* trigger1;
    // Compared as a whole number: 15 has one more bit set than 7, and just the disk drives row
    // expects it.
    int mask;
    const char* name;
};

const SubTopicCase SubTopics[] = {
    {0, "Character Codes.", true, "Clear Screen", nullptr, 7, "CharacterCodes"},
    {1, "Mouse Signals.", true, "Rotate left", "Rotate right", 7, "MouseSignals"},
    {2, "Additive Colour Mixing.", false, nullptr, nullptr, 7, "ColourMixing"},
    {3, "Flat Panel Display.", true, "Start Scan", "Stop Scan", 7, "FlatPanel"},
    {4, "Simple Graphics Adaptor.", true, "Refresh", nullptr, 7, "GraphicsAdaptor"},
    {5, "256 Intensity Levels.", true, "Refresh", "Next Colour", 7, "IntensityLevels"},
    {6, "Colour Monitor.", true, "Refresh", nullptr, 7, "ColourMonitor"},
    {7, "Disk Drives.", true, nullptr, nullptr, 15, "DiskDrives"},
    {8, "CD-ROM/DVD.", true, "Start", "Stop", 7, "CdRom"},
    {9, "Serial Port Communications.", false, nullptr, nullptr, 7, "SerialPort"},
    {10, "Serial and Parallel Data Transfer.", false, nullptr, nullptr, 7, "SerialAndParallel"},
};

class HardwareSubTopic : public ComputerHardwareTest, public ::testing::WithParamInterface<SubTopicCase> {};

TEST_P(HardwareSubTopic, OpensWithItsCaptionButtonsPanelAndNotes) {
    const SubTopicCase& c = GetParam();
    ComputerHardware& w = openSub(c.subTopic);
    // The remaining checks mean nothing on the wrong page, so the test ends here if the choice did
    // not take.
    ASSERT_EQ(tavimo::SubTopic[ComputerHardware::Slot], c.subTopic);
    const QString caption = QStringLiteral("COMPUTER HARDWARE:   ") + QString::fromLatin1(c.title);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(shows(*w.Panel3D1, w), c.panel);
    EXPECT_EQ(shows(*w.SSPanel1, w), c.panel);
    if (c.panel) {
        EXPECT_EQ(w.SSPanel1->Caption(), caption);
    }
    EXPECT_EQ(tavimo::ToolbarMask[ComputerHardware::Slot], c.mask);

    // Pairing captions with button numbers lets one loop check both buttons; a null caption means
    // that the button must be hidden.
    const char* triggers[] = {c.trigger0, c.trigger1};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(shows(w.Trigger(i), w), triggers[i] != nullptr) << "Trigger(" << i << ")";
        if (triggers[i]) {
            EXPECT_EQ(w.Trigger(i).text(), QString::fromLatin1(triggers[i]));
        }
    }
    EXPECT_FALSE(shows(w.Trigger(2), w));
    // The six select buttons belong to page 7 and the sliders to page 2, so the other pages must
    // have put them away.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(shows(w.SelectButton(i), w), c.subTopic == 7) << "SelectButton(" << i << ")";
    for (int i = 0; i < ComputerHardware::SliderCount; ++i)
        EXPECT_EQ(shows(w.Slider1(i), w), c.subTopic == 2) << "Slider1(" << i << ")";

    // The command fills the shared TheoryText strings, so it has to run before they are read, and
    // again after a change of page.
    tavimo::RunToolbarCommand(tavimo::ToolNotes);
    for (const QString* note : {&tavimo::TheoryText1, &tavimo::TheoryText2, &tavimo::TheoryText3, &tavimo::TheoryText4})
        EXPECT_GT(note->size(), 40) << "a note paragraph is missing";
    // Control characters 1 and 2 must not be left in these paragraphs of the finished notes.
    EXPECT_FALSE(tavimo::TheoryText1.contains(QChar(1)) || tavimo::TheoryText2.contains(QChar(1)) ||
                 tavimo::TheoryText3.contains(QChar(2)));
}

INSTANTIATE_TEST_SUITE_P(Positions6To16, HardwareSubTopic, ::testing::ValuesIn(SubTopics),
                         [](const auto& info) { return std::string(info.param.name); });

// The character codes notes: an extended set of eight bits holds 2^8 codes.
TEST_F(ComputerHardwareTest, CodeNotesCountTheCodesOfAnEightBitSet) {
    openSub(0);
    tavimo::RunToolbarCommand(tavimo::ToolNotes);
    // 1 << 8 is 256, so the notes must speak of 256 characters with codes 0 to 255, the last code
    // being one less because they start at zero.
    const int codes = 1 << 8;
    EXPECT_TRUE(tavimo::TheoryText1.contains(QStringLiteral("8-bit set of %1 characters (codes 0 to %2)").arg(codes).arg(codes - 1)))
        << tavimo::TheoryText1.toStdString();
}

TEST_F(ComputerHardwareTest, NotesJoinTheirPiecesWithTheTimesAndPlusMinusSigns) {
    openSub(3);
    tavimo::RunToolbarCommand(tavimo::ToolNotes);
    EXPECT_TRUE(tavimo::TheoryText2.contains(QStringLiteral("1024 \u00D7 768")) ||
                tavimo::TheoryText2.contains(QStringLiteral("1024\u00D7768")))
        << tavimo::TheoryText2.toStdString();
    openSub(9);
    tavimo::RunToolbarCommand(tavimo::ToolNotes);
    EXPECT_TRUE(tavimo::TheoryText3.contains(QStringLiteral("\u00B112V"))) << tavimo::TheoryText3.toStdString();
}

TEST_F(ComputerHardwareTest, SlidersStartAt125_200_50AndEveryMoveRedraws) {
    ComputerHardware& w = openSub(2);
    EXPECT_EQ(w.Slider1(0).value(), 125);
    EXPECT_EQ(w.Slider1(1).value(), 200);
    EXPECT_EQ(w.Slider1(2).value(), 50);
    EXPECT_EQ(w.Slider1(0).minimum(), 0);
    EXPECT_EQ(w.Slider1(0).maximum(), 255);

    // A marker that the page itself does not draw: once it has gone from the record, the page must
    // have been cleared and drawn anew.
    w.Picture1->Print(QStringLiteral("<before the move>"));
    // Qt reports a slider's move when its value changes, so the new value has to differ from the
    // 200 it starts with.
    w.Slider1(1).setValue(17);
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("<before the move>"))) << "a slider move redraws the page";

    // Leaving the page and coming back sets them again.
    openSub(0);
    EXPECT_FALSE(shows(w.Slider1(0), w));
    openSub(2);
    // 200 again and not the 17 set above, because choosing the page resets the sliders.
    EXPECT_EQ(w.Slider1(1).value(), 200);
}

TEST_F(ComputerHardwareTest, SlidersKeepTheirPlaceInPictureUnitsAtEveryZoomStep) {
    ComputerHardware& w = openSub(2);
    w.placeSlider(2, 104, 372);
    const int widthAtStandard = w.Slider1(2).width();
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        const double ux = w.Picture1->unitsPerPixelX();
        const double uy = w.Picture1->unitsPerPixelY();
        // Multiplying pixels by units per pixel gives the place in picture units, and 1.5 * ux
        // allows an error of one and a half pixels at any zoom. At 0.5 units a pixel, for example,
        // 104 units should be pixel 208.
        EXPECT_NEAR(w.Slider1(2).x() * ux, 104, 1.5 * ux);
        EXPECT_NEAR(w.Slider1(2).y() * uy, 372, 1.5 * uy);
        EXPECT_NEAR(w.Slider1(2).width() * ux, 209, 1.5 * ux);
        EXPECT_LE(w.Slider1(2).y() + w.Slider1(2).height(), w.Picture1->height());
        scaleUp(w);
    }
    // The loop has scaled up three times by now, so the slider must be wider in pixels although
    // its width in units stays at 209.
    EXPECT_GT(w.Slider1(2).width(), widthAtStandard);
}

// ---- Timers -------------------------------------------------------------------

TEST_F(ComputerHardwareTest, ScanTimerRunsWithItsPageStopsOnDeactivationAndARedrawLeavesItAsItWas) {
    ComputerHardware& w = openSub(3);
    EXPECT_TRUE(w.Timer1->Enabled());
    EXPECT_EQ(w.Timer1->Interval(), 2);
    EXPECT_FALSE(w.Timer2->Enabled());

    w.Trigger(1).click();  // Stop Scan
    EXPECT_FALSE(w.Timer1->Enabled());
    scaleUp(w);
    EXPECT_FALSE(w.Timer1->Enabled()) << "a redraw does not start a stopped scan";
    w.Trigger(0).click();  // Start Scan
    EXPECT_TRUE(w.Timer1->Enabled());
    scaleUp(w);
    EXPECT_TRUE(w.Timer1->Enabled()) << "a redraw does not stop a running scan";

    w.Form_Deactivate();
    EXPECT_FALSE(w.Timer1->Enabled());
    // A window that becomes active again stays still until the page is chosen anew or its start
    // button is pressed.
    w.Form_Activate();
    EXPECT_FALSE(w.Timer1->Enabled()) << "activation does not start the scan again";
    scaleUp(w);
    EXPECT_FALSE(w.Timer1->Enabled());
    openSub(3);
    EXPECT_TRUE(w.Timer1->Enabled()) << "choosing the page starts it";

    openSub(4);
    EXPECT_FALSE(w.Timer1->Enabled());
}

// Timer2 keeps the same rules as Timer1; here a resize serves as the first redraw and a zoom as
// the second.
TEST_F(ComputerHardwareTest, TrackTimerRunsWithItsPageAndStopsWithEveryChoiceOfSubTopic) {
    ComputerHardware& w = openSub(8);
    EXPECT_TRUE(w.Timer2->Enabled());
    EXPECT_EQ(w.Timer2->Interval(), 200);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Start"));
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Stop"));
    w.Trigger(1).click();  // Stop
    EXPECT_FALSE(w.Timer2->Enabled());
    w.setWidth(w.Width() + 600);  // a resize redraws
    // Delivers the events queued by the new width, so that the redraw is over before the timer is
    // read.
    QApplication::sendPostedEvents();
    EXPECT_FALSE(w.Timer2->Enabled()) << "a redraw does not start a stopped track";
    w.Trigger(0).click();  // Start
    EXPECT_TRUE(w.Timer2->Enabled());
    w.Form_Deactivate();
    EXPECT_FALSE(w.Timer2->Enabled());
    w.Form_Activate();
    EXPECT_FALSE(w.Timer2->Enabled());
    scaleUp(w);
    EXPECT_FALSE(w.Timer2->Enabled());
    openSub(8);
    EXPECT_TRUE(w.Timer2->Enabled()) << "choosing the page starts it";
    openSub(0);
    EXPECT_FALSE(w.Timer2->Enabled());
    EXPECT_FALSE(w.Timer1->Enabled());
}

TEST_F(ComputerHardwareTest, ClosingStopsBothTimersAndNoTickReachesTheClosedWindow) {
    ComputerHardware& w = openSub(3);
    // A QPointer turns null when its object is deleted, so it can still be asked at the end, when
    // w no longer refers to a living window.
    const QPointer<ComputerHardware> window(&w);
    const QPointer<platform::Timer> scan(w.Timer1);
    const QPointer<platform::Timer> track(w.Timer2);
    ASSERT_TRUE(scan->Enabled());
    w.unload();
    ASSERT_TRUE(scan && track) << "the window is deleted only later";
    EXPECT_FALSE(scan->Enabled());
    EXPECT_FALSE(track->Enabled());
    EXPECT_FALSE(scan->isRunning());

    // A tick already on its way finds the window closed and draws nothing.
    tavimo::DrawYScale = 1;
    tavimo::CurrentPicture = nullptr;
    // Fires by hand although the timer is stopped, like a tick that was due just as the window
    // closed.
    scan->fire();
    track->fire();
    EXPECT_FLOAT_EQ(tavimo::DrawYScale, 1.0f);
    EXPECT_TRUE(tavimo::CurrentPicture.isNull());
    // Carries out the deletion that unload put off, after which the window pointer must be null.
    platform::flushDeletes();
    EXPECT_TRUE(window.isNull());
}

TEST_F(ComputerHardwareTest, TicksDrawOnTheirOwnPictureWhateverAnotherWindowLeftBehind) {
    ComputerHardware& w = openSub(3);
    for (platform::Timer* timer : {w.Timer1, w.Timer2}) {
        // Each timer is tried on the page that runs it: Timer1 on page 3, Timer2 on page 8.
        if (timer == w.Timer2) openSub(8);
        tavimo::DrawYScale = 1;
        tavimo::DrawXOffset = 37;
        // Calcbox plays the part of another window's picture: a drawing on it would mean that the
        // tick used the target it found instead of its own.
        tavimo::CurrentPicture = w.Calcbox;
        timer->fire();
        EXPECT_TRUE(w.Calcbox->drawn().empty()) << timer->objectName().toStdString();
        EXPECT_FALSE(w.Picture1->drawn().empty()) << timer->objectName().toStdString();
        // The tick hands back the drawing state it found.
        EXPECT_EQ(tavimo::CurrentPicture.data(), w.Calcbox) << timer->objectName().toStdString();
        // A key press leaves its own values behind, but a tick must restore offset 37 and scale 1,
        // or a timer running in one window would upset the drawing of another.
        EXPECT_EQ(tavimo::DrawXOffset, 37);
        EXPECT_FLOAT_EQ(tavimo::DrawYScale, 1.0f);
    }
}

// ---- Buttons of the later pages ------------------------------------------------

TEST_F(ComputerHardwareTest, ButtonsSetThePageStateTheirPagesDraw) {
    ComputerHardware& w = openSub(1);
    // The page starts at 1, the value Rotate right sets, so Rotate left is pressed first; the
    // other order would begin with a press that changes nothing.
    EXPECT_EQ(w.RotationDirection, 1);
    w.Trigger(0).click();
    EXPECT_EQ(w.RotationDirection, 0);
    w.Trigger(1).click();
    EXPECT_EQ(w.RotationDirection, 1);

    // Next Colour runs through 1 to 7. The page starts at 7, so the first press already shows the
    // wrap to 1, and choosing the page again must bring back 7 in place of the 2 reached.
    openSub(5);
    EXPECT_EQ(w.IntensityColour, 7);
    w.Trigger(1).click();  // Next Colour: after 7 comes 1
    EXPECT_EQ(w.IntensityColour, 1);
    w.Trigger(1).click();
    EXPECT_EQ(w.IntensityColour, 2);
    openSub(5);
    EXPECT_EQ(w.IntensityColour, 7);
}

}  // namespace
}  // namespace hardwaretest
