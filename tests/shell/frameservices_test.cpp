// The frame services that keep topic windows and the toolbar in step.
#include "shelltestsupport.h"

#include "platform/runtimeerror.h"

using namespace tavimo;
using shelltest::NamedWindow;
using shelltest::ProbeWindow;

namespace frameservices_test {

// Toolbar buttons are numbered from 1, so entry 0 of the result is button 1. The comparisons with
// seven-entry lists below also pin ToolbarButtonCount at 7.
std::vector<bool> visibleButtons() {
    std::vector<bool> out;
    for (int i = 1; i <= ToolbarButtonCount; ++i) out.push_back(toolbarButtonVisible(i));
    return out;
}

// Tests call this before the step they check, so that a button found hidden afterwards was hidden
// by that step and not left so from the start.
void showAllButtons() {
    for (int i = 1; i <= ToolbarButtonCount; ++i) setToolbarButtonVisible(i, true);
}

// The toolbar must exist before a test reads or sets its buttons, so SetUp creates the main window
// once the base fixture has done its own start.
class FrameServicesTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        mainWindow();  // the toolbar
    }
    // A topic window that is CurrentForm, at a known inner size.
    ProbeWindow* current(const tavimo::TopicFrameOptions& options = {}) {
        // The frame options decide which parts the window gets. With the default options it has a
        // button panel and four pairs of value button and box.
        ProbeWindow* w = own(new ProbeWindow(QStringLiteral("Topic"), 89, options));
        w->load();
        // The services find their window through these globals, not through an argument. Both are
        // set because the two can differ: the graph window test below moves CurrentForm and leaves
        // CurrentPicture on the topic's picture.
        CurrentForm = w;
        CurrentPicture = w->Picture1;
        return w;
    }
};

// ---- ActivateTopic ---------------------------------------------------------

struct MaskCase {
    // Bit n, counted from 0, stands for toolbar button n + 1: 10 = 2 + 8 shows buttons 2 and 4.
    // Bits above 16 have no button here, so 32 shows none of the five and 48 = 32 + 16 shows just
    // the fifth.
    std::int16_t mask;
    std::vector<bool> buttons1to5;
};

class ActivateTopicMask : public FrameServicesTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(ActivateTopicMask, ShowsTheButtonsOfTheMaskAndTheScaleButtons) {
    current();
    showAllButtons();
    // All flags start set and all buttons start shown, so each false entry of the case has to come
    // from ActivateTopic clearing it.
    PrintEnabled = CopyEnabled = NotesEnabled = CalcEnabled = GraphEnabled = -1;
    ActivateTopic(GetParam().mask);

    std::vector<bool> expected = GetParam().buttons1to5;
    // The two scale buttons do not depend on the mask: even mask 0 leaves buttons 6 and 7 visible.
    expected.push_back(true);  // Scale Down
    expected.push_back(true);  // Scale Up
    EXPECT_EQ(visibleButtons(), expected);
    // The array follows the order of the mask bits, so entry i matches button i + 1. A flag that
    // is set holds -1, not 1.
    const Flag flags[] = {PrintEnabled, CopyEnabled, NotesEnabled, CalcEnabled, GraphEnabled};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(flags[i], GetParam().buttons1to5[i] ? -1 : 0) << "flag " << i;
}

INSTANTIATE_TEST_SUITE_P(Masks, ActivateTopicMask,
                         ::testing::Values(MaskCase{31, {true, true, true, true, true}},
                                           MaskCase{0, {false, false, false, false, false}},
                                           MaskCase{32, {false, false, false, false, false}},
                                           MaskCase{48, {false, false, false, false, true}},
                                           MaskCase{10, {false, true, false, true, false}}));

TEST_F(FrameServicesTest, ActivateTopicGivesTheWindowTheTopicSize) {
    ProbeWindow* w = current();
    ActivateTopic(31);
    // No size recorded yet: the standard size.
    EXPECT_EQ(TopicWidth, 10875);
    EXPECT_EQ(TopicHeight, 8055);
    EXPECT_EQ(w->Width(), 10875);
    EXPECT_EQ(w->Height(), 8055);

    // Once a size is recorded, ActivateTopic applies it and does not go back to the standard one.
    // This is how an enlarged size carries over to the next topic.
    TopicWidth = 13050;
    TopicHeight = 9505;
    ActivateTopic(31);
    EXPECT_EQ(w->Width(), 13050);
    EXPECT_EQ(w->Height(), 9505);
}

TEST_F(FrameServicesTest, ActivateTopicClosesCalculationsThenNotes) {
    current();
    recordSharedWindow(QStringLiteral("CalcForm"));
    recordSharedWindow(QStringLiteral("Theory"));
    recordSharedWindow(QStringLiteral("Plotform"));
    ActivateTopic(0);
    // The log holds the unloads in the order they happened. The graph window was recorded too, and
    // its absence from the log shows that ActivateTopic leaves it open.
    EXPECT_EQ(m_log, QStringList({"unload CalcForm", "unload Theory"}));
}

TEST_F(FrameServicesTest, ActivateTopicAndLayoutLeaveNonTopicWindowsAlone) {
    // The graph window is current, a topic window is still loaded elsewhere.
    ProbeWindow* topic = current();
    auto* graph = own(new NamedWindow(QStringLiteral("Plotform"), false));
    graph->load();
    graph->Move(0, 0, 6000, 4000);
    CurrentForm = graph;
    setNonTopicFormBase(1);
    // The flags are the opposite of what mask 16 asks for, which would clear Print and set Graph.
    // If the mask were applied at all, both checks below would fail.
    PrintEnabled = -1;
    GraphEnabled = 0;
    showAllButtons();
    // CurrentPicture still points to this topic's picture while CurrentForm is the graph window. A
    // layout that went by the picture alone would rescale it, so the scale is compared before and
    // after.
    const double scaleBefore = topic->Picture1->ScaleHeight();

    ActivateTopic(16);
    LayoutTopicForm();

    EXPECT_EQ(graph->Width(), 6000);
    EXPECT_EQ(graph->Height(), 4000);
    EXPECT_EQ(PrintEnabled, -1);
    EXPECT_EQ(GraphEnabled, 0);
    EXPECT_EQ(topic->Picture1->ScaleHeight(), scaleBefore);
    // Two windows loaded, more than NonTopicFormCount: the toolbar stays.
    EXPECT_EQ(visibleButtons(), std::vector<bool>(7, true));

    // With no topic window left the whole toolbar goes.
    topic->unload();
    // Only the graph window is loaded now, which is no more than the non-topic windows counted, so
    // the same call that left the toolbar alone above hides it, scale buttons included.
    ActivateTopic(16);
    EXPECT_EQ(visibleButtons(), std::vector<bool>(7, false));
}

// Mask 0 would clear CopyEnabled and hide buttons 1 to 5 if it were applied. Without a current
// window the call stops short of that, but the standard size is already recorded by then.
TEST_F(FrameServicesTest, ActivateTopicWithoutCurrentFormChangesNothingButTheStartSize) {
    showAllButtons();
    CopyEnabled = -1;
    ActivateTopic(0);
    EXPECT_EQ(TopicWidth, 10875);
    EXPECT_EQ(CopyEnabled, -1);
    EXPECT_EQ(visibleButtons(), std::vector<bool>(7, true));
}

// ---- LayoutTopicForm -------------------------------------------------------

TEST_F(FrameServicesTest, LayoutWithButtonPanelScalesByZoomStep) {
    ProbeWindow* w = current();
    w->resize(870, 560);
    const float steps[] = {0, 2, 3, 6};
    // The scale height grows by 4 for each zoom step from 405: step 3 gives 405 + 12 = 417 and
    // step 6 gives 429. The scale width stays 701 whatever the zoom.
    const double heights[] = {405, 413, 417, 429};
    for (int i = 0; i < 4; ++i) {
        FontIncrement = steps[i];
        LayoutTopicForm();
        EXPECT_EQ(w->Picture1->ScaleWidth(), 701);
        EXPECT_EQ(w->Picture1->ScaleHeight(), heights[i]) << "zoom step " << steps[i];
    }
    // In an 870 by 560 window the picture takes 855 by 460 pixels. The 100 pixels left below it
    // hold the button panel, which starts 20 pixels under the picture at 480.
    EXPECT_EQ(w->Picture1->width(), 870 - 15);
    EXPECT_EQ(w->Picture1->height(), 560 - 100);
    EXPECT_EQ(w->Panel3D1->y(), 460 + 20);
    EXPECT_EQ(w->SSPanel1->y(), w->Panel3D1->y());
    EXPECT_EQ(w->SSPanel1->x(), w->Panel3D1->x() + w->Panel3D1->width() + 10);
    // The strip fills what is left right of the panel.
    EXPECT_EQ(w->SSPanel1->width(), 870 - 23 - w->Panel3D1->width());
    EXPECT_TRUE(toolbarButtonVisible(6));
    EXPECT_TRUE(toolbarButtonVisible(7));
}

TEST_F(FrameServicesTest, LayoutKeepsTheStripWidthWhenThereIsNoRoom) {
    ProbeWindow* w = current();
    const int before = w->SSPanel1->width();
    // The strip's width is the window's width less 23 and less the panel's width, which leaves
    // nothing here. The strip then keeps its old width and no error reaches the caller.
    w->resize(715, 520);  // narrower than the panel plus the strip's margin
    LayoutTopicForm();
    EXPECT_EQ(w->SSPanel1->width(), before);
    // The steps before the failing one have run.
    EXPECT_EQ(w->SSPanel1->y(), w->Panel3D1->y());
    EXPECT_EQ(w->Picture1->width(), 700);
}

// Without the panel just 20 pixels are kept free below the picture instead of 100, and the scale
// height is 420 at every step, with no 4 per step added.
TEST_F(FrameServicesTest, LayoutWithoutButtonPanelUsesTheFullHeightAtEveryZoomStep) {
    TopicFrameOptions noPanel;
    noPanel.buttonPanel = false;
    ProbeWindow* w = current(noPanel);
    w->resize(800, 560);
    for (float step : {0.0f, 3.0f, 6.0f}) {
        FontIncrement = step;
        LayoutTopicForm();
        EXPECT_EQ(w->Picture1->ScaleWidth(), 701);
        EXPECT_EQ(w->Picture1->ScaleHeight(), 420);
        EXPECT_EQ(w->Picture1->height(), 560 - 20);
        EXPECT_EQ(w->Picture1->width(), 785);
    }
}

// ---- SaveToolbarMask -------------------------------------------------------

TEST_F(FrameServicesTest, SaveToolbarMaskSumsTheFlags) {
    current()->Picture1->setToolTip(QStringLiteral("hot spot"));
    PrintEnabled = CopyEnabled = NotesEnabled = CalcEnabled = GraphEnabled = -1;
    SaveToolbarMask(89);
    // The sum is the reverse of the mask ActivateTopic takes: Print 1, Copy 2, Notes 4, Calc 8,
    // Graph 16, together 31. Saving also clears the tooltip of CurrentPicture.
    EXPECT_EQ(ToolbarMask[89], 31);
    EXPECT_TRUE(CurrentPicture->toolTip().isEmpty());

    PrintEnabled = NotesEnabled = GraphEnabled = 0;
    SaveToolbarMask(0);
    // Copy and Calc are still set, 2 + 8 = 10. Print at 1 instead of -1 then adds its bit just the
    // same and gives 11, so the flag's value itself never enters the sum.
    EXPECT_EQ(ToolbarMask[0], 10);
    // Any non-zero value counts as set.
    PrintEnabled = 1;
    SaveToolbarMask(137);
    EXPECT_EQ(ToolbarMask[137], 11);
}

TEST_F(FrameServicesTest, SaveToolbarMaskOutsideTheSlotsFailsAfterClearingTheTooltip) {
    current()->Picture1->setToolTip(QStringLiteral("hot spot"));
    PrintEnabled = -1;
    // The slots run from 0 to 137, so these are the nearest values outside on either side.
    for (std::int16_t slot : {std::int16_t(-1), std::int16_t(138)}) {
        try {
            SaveToolbarMask(slot);
            FAIL() << "slot " << slot << " was accepted";
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.number(), platform::err::SubscriptOutOfRange);
        }
    }
    EXPECT_TRUE(CurrentPicture->toolTip().isEmpty());
    // PrintEnabled is set, so a store into a wrong slot would leave a 1 there. Every slot is
    // checked to show that the failed calls wrote nothing.
    for (int slot = 0; slot <= 137; ++slot) ASSERT_EQ(ToolbarMask[slot], 0);
}

// ---- Value and action buttons ----------------------------------------------

std::vector<bool> visiblePairs(const ProbeWindow& w) {
    std::vector<bool> out;
    for (int i = 0; i < w.SelectButtonCount(); ++i) {
        // A value button and its box must be shown or hidden together. isHidden is asked because
        // it tells whether the widget itself was hidden, while isVisible would also need the
        // window to be on screen.
        EXPECT_EQ(w.SelectButton(i).isHidden(), w.InputLabel(i).isHidden()) << "pair " << i;
        out.push_back(!w.SelectButton(i).isHidden());
    }
    return out;
}

TEST_F(FrameServicesTest, ShowValueButtonsHidesTheCountAndShowsUpToLastValueIndex) {
    TopicFrameOptions six;
    six.valueButtons = 6;
    ProbeWindow* w = current(six);
    for (int i = 0; i < 6; ++i) {
        w->SelectButton(i).show();
        w->InputLabel(i).show();
    }
    // LastValueIndex is the index of the last pair to show, not a count: 2 shows pairs 0, 1 and 2.
    // The call uses it up and sets it to 0, so a page must set it again before each call, or it
    // gets the first pair alone, as the second call shows.
    LastValueIndex = 2;
    ShowValueButtons(6);
    EXPECT_EQ(visiblePairs(*w), std::vector<bool>({true, true, true, false, false, false}));
    EXPECT_EQ(LastValueIndex, 0);

    ShowValueButtons(6);
    EXPECT_EQ(visiblePairs(*w), std::vector<bool>({true, false, false, false, false, false}));

    // Because 0 still means one pair, -1 is the value for showing none.
    LastValueIndex = -1;
    ShowValueButtons(6);
    EXPECT_EQ(visiblePairs(*w), std::vector<bool>(6, false));
}

TEST_F(FrameServicesTest, ShowValueButtonsBeyondTheWindowsButtonsShowsWhatThereIs) {
    ProbeWindow* w = current();  // four pairs
    // Both the count of 6 and the index 5 go past the four pairs. The call does what it can for
    // the pairs that exist, raises no error and still resets LastValueIndex.
    LastValueIndex = 5;
    ShowValueButtons(6);
    EXPECT_EQ(visiblePairs(*w), std::vector<bool>(4, true));
    EXPECT_EQ(LastValueIndex, 0);
}

TEST_F(FrameServicesTest, ShowTriggerButtonsServesAWindowWithoutTrigger2) {
    TopicFrameOptions two;
    two.triggers = 2;
    ProbeWindow* w = current(two);
    // Trigger 1 starts enabled so that its disabling can be seen. The third argument asks for a
    // trigger this window lacks and is passed over, and each trigger's enabled state follows its
    // visibility.
    w->Trigger(1).setEnabled(true);
    ShowTriggerButtons(-1, 0, -1);
    EXPECT_TRUE(w->Trigger(0).isEnabled());
    EXPECT_FALSE(w->Trigger(0).isHidden());
    EXPECT_FALSE(w->Trigger(1).isEnabled());
    EXPECT_TRUE(w->Trigger(1).isHidden());

    ShowTriggerButtons(0, 1, 0);  // any non-zero value shows
    EXPECT_TRUE(w->Trigger(0).isHidden());
    EXPECT_FALSE(w->Trigger(1).isHidden());
}

// ---- SizeCalcbox -----------------------------------------------------------

TEST_F(FrameServicesTest, SizeCalcboxFollowsTheZoomStep) {
    ProbeWindow* w = current();
    platform::PictureBox* box = w->Calcbox;
    box->resize(300, 200);
    FontIncrement = 0;
    SizeCalcbox();
    EXPECT_EQ(box->width(), 449);
    EXPECT_EQ(box->height(), 200);
    EXPECT_EQ(box->ScaleWidth(), 449);  // still pixels across
    EXPECT_EQ(box->ScaleHeight(), 200);

    // Enlarged, the surface doubles and keeps the calculation's coordinates.
    FontIncrement = 2;
    SizeCalcbox();
    EXPECT_EQ(box->width(), 641);
    EXPECT_EQ(box->height(), 400);
    EXPECT_EQ(box->ScaleWidth(), 417);
    EXPECT_EQ(box->ScaleHeight(), 200);

    // Back at the standard size the width keeps its scale.
    FontIncrement = 0;
    // The last call left the height at 400. Setting 346 makes that the new standard height, so it
    // is taken as it is and not halved.
    box->resize(box->width(), 346);
    SizeCalcbox();
    EXPECT_EQ(box->width(), 449);
    EXPECT_EQ(box->ScaleWidth(), 417);
    EXPECT_EQ(box->ScaleHeight(), 346);
}

// A redraw that does not set the height again, and one that sets the height
// the surface already has, at every zoom step.
class SizeCalcboxAtZoom : public FrameServicesTest, public ::testing::WithParamInterface<float> {};

TEST_P(SizeCalcboxAtZoom, SizesFromTheStandardHeightHoweverOftenItIsCalled) {
    platform::PictureBox* box = current()->Calcbox;
    FontIncrement = GetParam();
    // Each enlarged step doubles the height; the size of the step makes no difference. With 167
    // set, steps 2 to 6 all give 334, and repeated calls must stay at 334 and not go on to 668.
    const int times = GetParam() < 1 ? 1 : 2;
    box->resize(300, 167);
    SizeCalcbox();
    const QSize once = box->size();
    EXPECT_EQ(once.height(), 167 * times);
    for (int i = 0; i < 3; ++i) SizeCalcbox();
    EXPECT_EQ(box->size(), once);
    EXPECT_EQ(box->ScaleHeight(), 167);

    // A width the page widened to hold its texts keeps the height it had.
    box->resize(box->width() + 40, box->height());
    SizeCalcbox();
    EXPECT_EQ(box->height(), once.height());

    // A caller's height that equals the scaled one is a new standard height.
    box->resize(box->width(), once.height());
    SizeCalcbox();
    EXPECT_EQ(box->height(), once.height() * times);
    EXPECT_EQ(box->ScaleHeight(), once.height());
    SizeCalcbox();
    EXPECT_EQ(box->height(), once.height() * times);
}

INSTANTIATE_TEST_SUITE_P(Steps, SizeCalcboxAtZoom, ::testing::Values(0.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f),
                         [](const auto& info) { return "zoom" + std::to_string(static_cast<int>(info.param)); });

TEST_F(FrameServicesTest, SizeCalcboxAfterAZoomChangeKeepsTheStandardHeight) {
    platform::PictureBox* box = current()->Calcbox;
    box->resize(300, 148);
    FontIncrement = 5;
    SizeCalcbox();
    EXPECT_EQ(box->height(), 296);
    FontIncrement = 0;  // back at the standard size, no new height set
    // The 296 on the box is a doubled height, not one the caller set, so the call returns to 148
    // and does not take 296 as the standard.
    SizeCalcbox();
    EXPECT_EQ(box->height(), 148);
    EXPECT_EQ(box->ScaleHeight(), 148);
}

TEST_F(FrameServicesTest, LayoutWithoutButtonPanelTwiceInAWindowTooSmallForThePicture) {
    TopicFrameOptions noPanel;
    noPanel.buttonPanel = false;
    ProbeWindow* w = current(noPanel);
    w->resize(800, 60);  // no room for the picture: it keeps its height
    const int before = w->Picture1->height();
    LayoutTopicForm();
    // The second call shows that repeating the layout does not build on the first one's result.
    LayoutTopicForm();
    EXPECT_EQ(w->Picture1->height(), before);
}

TEST_F(FrameServicesTest, SizeCalcboxFailsWithoutATopicWindow) {
    // There are two ways to have no topic window: here CurrentForm is empty, and below it is an
    // editor, which has no calculation box.
    EXPECT_THROW(SizeCalcbox(), platform::RuntimeError);
    auto* editor = own(new NamedWindow(QStringLiteral("GraphEditor"), false));
    editor->load();
    CurrentForm = editor;
    EXPECT_THROW(SizeCalcbox(), platform::RuntimeError);
}

// ---- IsNotTopicForm, editors and the window count ---------------------------

TEST_F(FrameServicesTest, IsNotTopicFormKnowsTheNonTopicWindowsByExactName) {
    const char* nonTopic[] = {"Plotform",    "Programming",    "GraphEditor",  "StatsEditor",
                              "LogicEditor", "EquationEditor", "AlgebraEditor"};
    auto* w = own(new NamedWindow(QString(), false));
    w->load();
    CurrentForm = w;
    // One window is renamed for each case, since the answer depends on the object name at the time
    // of the call. The comparison minds case, so plotform is not a match, and the contents window
    // is not on the list either.
    for (const char* name : nonTopic) {
        w->setObjectName(QString::fromLatin1(name));
        EXPECT_TRUE(IsNotTopicForm()) << name;
    }
    for (const char* name : {"plotform", "BinaryNumbers", "TavimoTreeIndex", "Graphing"}) {
        w->setObjectName(QString::fromLatin1(name));
        EXPECT_FALSE(IsNotTopicForm()) << name;
    }
}

TEST_F(FrameServicesTest, IsNotTopicFormWithoutCurrentFormFails) {
    try {
        IsNotTopicForm();
        FAIL();
    } catch (const platform::RuntimeError& e) {
        // An empty CurrentForm is an error and not a plain false, so callers need a current window
        // before they ask.
        EXPECT_EQ(e.number(), shellerr::ObjectNotSet);
    }
}

TEST_F(FrameServicesTest, ActivateEditorWindowHidesTheToolbarAndKeepsCurrentForm) {
    ProbeWindow* w = current();
    showAllButtons();
    // A topic may leave its own vertical drawing scale behind; activating an editor puts it back
    // to 1. CurrentForm stays on the topic window.
    DrawYScale = 1.28f;
    ActivateEditorWindow();
    EXPECT_EQ(DrawYScale, 1.0f);
    EXPECT_EQ(visibleButtons(), std::vector<bool>(7, false));
    EXPECT_EQ(CurrentForm.data(), w);
}

// The closing topic window asks whether it is the last one.
TEST_F(FrameServicesTest, HideToolbarIfNoTopicCountsTheLoadedWindows) {
    platform::registerLoadedWindow(&mainWindow());  // the main window counts as loaded
    platform::instance<TavimoTreeIndex>();          // the contents window counts itself
    // The base of 2 and the contents window's own count make 3. The closing topic is still loaded
    // when it asks, so the toolbar goes when the loaded windows are no more than this number:
    // main, contents and topic are 3 against 3.
    setNonTopicFormBase(2);
    ASSERT_EQ(NonTopicFormCount, 3);
    ProbeWindow* topic = current();

    showAllButtons();
    HideToolbarIfNoTopic();
    EXPECT_EQ(visibleButtons(), std::vector<bool>(7, false)) << "main, contents and the closing topic";

    auto* notes = own(new NamedWindow(QStringLiteral("Theory"), true));
    notes->load();
    EXPECT_EQ(NonTopicFormCount, 4);
    EXPECT_EQ(platform::loadedFormCount(), 4);
    showAllButtons();
    HideToolbarIfNoTopic();
    EXPECT_EQ(visibleButtons(), std::vector<bool>(7, false)) << "the notes window counts on both sides";

    auto* editor = own(new NamedWindow(QStringLiteral("LogicEditor"), false));
    // The editor adds to the loaded windows but not to NonTopicFormCount, so it is 5 against 4 and
    // the toolbar stays, although no other topic is open.
    editor->load();
    showAllButtons();
    HideToolbarIfNoTopic();
    EXPECT_EQ(visibleButtons(), std::vector<bool>(7, true)) << "an editor is not counted";

    editor->unload();
    ProbeWindow* second = own(new ProbeWindow(QStringLiteral("Second"), 90));
    second->load();
    // The editor is gone and the second topic takes its place in the sum, again 5 against 4. The
    // buttons are still shown from the step before.
    HideToolbarIfNoTopic();
    EXPECT_EQ(visibleButtons(), std::vector<bool>(7, true)) << "another topic window is open";
    (void)topic;
    // The main window was registered by hand above, so it has to be taken off the list by hand as
    // well.
    platform::unregisterLoadedWindow(&mainWindow());
}

// ---- The screen rule -------------------------------------------------------

struct ScreenCase {
    int height;
    std::int16_t width;
    std::int16_t topicHeight;
    float zoom;
};

class FitTopicSize : public shelltest::ShellTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(FitTopicSize, EnlargesWhileThreeQuartersOfTheScreenHoldsTheWindow) {
    FitTopicSizeToScreen(GetParam().height);
    EXPECT_EQ(TopicWidth, GetParam().width);
    EXPECT_EQ(TopicHeight, GetParam().topicHeight);
    EXPECT_EQ(FontIncrement, GetParam().zoom);
    // Applied again, the rule gives the same size and zoom step.
    FitTopicSizeToScreen(GetParam().height);
    EXPECT_EQ(TopicWidth, GetParam().width);
    EXPECT_EQ(FontIncrement, GetParam().zoom);
}

// Each step multiplies the width by 1.2 and the height by 1.18, and is taken while three quarters
// of the screen is at least the present height. For 10740 that is 8055, just enough for step 2;
// for 12673 it is 9504.75, short of 9505, so step 3 needs 12674. The steps go from 0 straight to 2
// and end at 6, however tall the screen.
INSTANTIATE_TEST_SUITE_P(Heights, FitTopicSize,
                         ::testing::Values(ScreenCase{10725, 10875, 8055, 0}, ScreenCase{10740, 13050, 9505, 2},
                                           ScreenCase{12673, 13050, 9505, 2}, ScreenCase{12674, 15660, 11216, 3},
                                           ScreenCase{14955, 18792, 13235, 4}, ScreenCase{17647, 22550, 15617, 5},
                                           ScreenCase{20822, 22550, 15617, 5}, ScreenCase{20823, 27060, 18428, 6},
                                           ScreenCase{60000, 27060, 18428, 6}));

}  // namespace
