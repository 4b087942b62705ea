// The common events and the topic protocol of the topic-window base, as every
// topic window gets them.
#include "numbersfixture.h"
#include "tests/common/testsupport.h"

#include "library/text.h"
#include "shell/calcform.h"
#include "shell/frameservices.h"
#include "shell/theory.h"
#include "shell/valueentry.h"
#include "topics/numbers/binarynumbers.h"

#include <QAction>
#include <memory>

using namespace tavimo;

namespace topicframe_test {

// A window with pages that record the drawing values they see, an action
// button and a value with a bound.
class PageProbe : public TopicWindow {
public:
    // The 7 is this window's index in the shared SubTopic and ToolbarMask arrays, so the tests
    // choose its page through SubTopic[7] before they load or redraw it.
    explicit PageProbe(const TopicFrameOptions& options) : TopicWindow(QStringLiteral("PageProbe"), 7, options) {}

    // A snapshot of the shared drawing values, taken inside drawPage because the frame changes
    // them again once the page is done; a test reading the globals after results() would see the
    // restored ones.
    struct Seen {
        int subTopic;
        std::int16_t xOffset;
        float yScale;
        Flag suppress;
    };
    // One entry for each call of drawPage with a sub-topic from 0 to 2. Tests clear it before an
    // action and then read its size as the number of redraws.
    std::vector<Seen> pages;
    std::vector<QString> calls;
    float value = 1;
    int presses = 0;
    bool redrawAfterPress = true;

protected:
    void loadWindow() override { calls.push_back(QStringLiteral("load")); }
    void restoreDefaults() override {
        calls.push_back(QStringLiteral("defaults"));
        value = 1;
    }
    // Sub-topic 1 alone offers the graph, which accounts for the 16 in the toolbar mask checked
    // after loading.
    bool offersGraph(int subTopic) const override { return subTopic == 1; }
    // Sub-topic 1 shows value pairs 0 and 1 and action buttons 0 and 1; the others show the first
    // of each. LastValueIndex is an index, not a count, and -1 is the flag for a shown button.
    void setUpSubTopic(int subTopic) override {
        SelectButton(0).setText(QStringLiteral("Value"));
        WriteLabelCaption(&InputLabel(0), QString::number(value));
        ShowTriggerButtons(-1, subTopic == 1 ? -1 : 0, 0);
        LastValueIndex = subTopic == 1 ? 1 : 0;
    }
    // Sub-topic 1 replaces the offset while the others fall back to the 50 from the options, so
    // both routes to an offset are exercised.
    std::int16_t pageXOffset(int subTopic) const override {
        return subTopic == 1 ? 85 : TopicWindow::pageXOffset(subTopic);
    }
    void drawPage(int subTopic) override {
        // A sub-topic outside 0 to 2 leaves no record and no drawing; the results() test relies on
        // this with 9.
        if (subTopic < 0 || subTopic > 2) return;
        pages.push_back({subTopic, DrawXOffset, DrawYScale, SuppressLabelChange});
        setPageCaption(QStringLiteral("Page %1.").arg(subTopic));
        PrintText(10, 10, QString::number(value), 0, 8, 0);
        // Raised after the snapshot and the text, so the results() test also covers putting the
        // frame's values back when a page fails.
        if (subTopic == 2) platform::raiseError(platform::err::Overflow);  // a page that fails half way
    }
    void fillNotes(int subTopic) override { TheoryText2 = QStringLiteral("notes %1").arg(subTopic); }
    std::optional<QString> valueHeading(int, int) override { return QStringLiteral("Voltage."); }
    // The upper bound comes before the lower one. An entry of 70 is first stored as 70, then
    // brought down to 50 in place by the limiter, with one message.
    void takeEnteredValue(int, int) override {
        value = static_cast<float>(platform::Val(KeypadEntryText()));
        LimitInputValue(value, 50, 1);
    }
    bool triggerAction(int, int index) override {
        // Adding index + 1 lets the total tell which button was pressed: button 1 gives 2, then
        // button 0 makes it 3.
        presses += index + 1;
        return redrawAfterPress;
    }
};

class TopicFrameTest : public numberstest::NumbersTest {
protected:
    void SetUp() override {
        NumbersTest::SetUp();
        // The actions start hidden, so one found visible later was shown by the window under test.
        for (int i = 0; i < ToolbarButtonCount; ++i) {
            m_actions.push_back(std::make_unique<QAction>());
            m_actions.back()->setVisible(false);
        }
        // The toolbar gets plain pointers; ownership stays with m_actions.
        std::vector<QAction*> buttons;
        for (auto& a : m_actions) buttons.push_back(a.get());
        registerToolbarButtons(buttons);
    }
    void TearDown() override {
        NumbersTest::TearDown();
        // The registration is emptied while the actions still exist, since m_actions is destroyed
        // after TearDown and the pointers would dangle.
        registerToolbarButtons({});
    }

    // Loading happens in here, so the options and SubTopic[7] must be set before the call.
    PageProbe* probe(const TopicFrameOptions& options = defaultOptions()) {
        auto* w = new PageProbe(options);
        w->load();
        return w;
    }
    // The offset 50 and scale 1.3 differ from the 0 and 1.28 expected after a page, so a missing
    // restore shows up. The third trigger is one that no sub-topic shows.
    static TopicFrameOptions defaultOptions() {
        TopicFrameOptions o;
        o.title = QStringLiteral("PROBE");
        o.valueButtons = 2;
        o.triggers = 3;
        o.drawXOffset = 50;
        o.drawYScale = 1.3f;
        return o;
    }

    std::vector<std::unique_ptr<QAction>> m_actions;
};

TEST_F(TopicFrameTest, LoadRunsTheWindowsSetUpThenOpensItsSubTopic) {
    SubTopic[7] = 1;
    PageProbe* w = probe();
    EXPECT_EQ(w->WindowTitle, QStringLiteral("PROBE"));
    ASSERT_GE(w->calls.size(), 2u);
    EXPECT_EQ(w->calls[0], QStringLiteral("load"));
    EXPECT_EQ(w->calls[1], QStringLiteral("defaults"));
    EXPECT_EQ(CurrentForm, w);
    EXPECT_TRUE(w->isShown());
    EXPECT_EQ(w->Caption(), QStringLiteral("PROBE:   Page 1."));
    // Toolbar: print, copy, notes and the graph this sub-topic offers.
    EXPECT_EQ(ToolbarMask[7], 1 + 2 + 4 + 16);
    // Button b goes with mask bit 2^(b-1): 1, 2, 4 and 16 give buttons 1, 2, 3 and 5, and the
    // absent 8 leaves button 4 hidden. Button 6 is visible without a bit in the mask.
    for (int b = 1; b <= 5; ++b) EXPECT_EQ(toolbarButtonVisible(b), b != 4) << b;
    EXPECT_TRUE(toolbarButtonVisible(6));
    // Value pairs 0 and 1, action buttons 0 and 1.
    EXPECT_FALSE(w->SelectButton(1).isHidden());
    EXPECT_FALSE(w->Trigger(1).isHidden());
    EXPECT_TRUE(w->Trigger(2).isHidden());
}

TEST_F(TopicFrameTest, ResultsSetsTheDrawingValuesForThePageAndPutsTheFramesBack) {
    PageProbe* w = probe();
    // Sub-topic 1 has its own offset and 2 fails half way, yet the same values must be back after
    // each.
    for (int sub : {0, 1, 2}) {
        SubTopic[7] = sub;
        w->pages.clear();
        w->results();
        ASSERT_EQ(w->pages.size(), 1u);
        EXPECT_EQ(w->pages[0].xOffset, sub == 1 ? 85 : 50);
        EXPECT_FLOAT_EQ(w->pages[0].yScale, 1.3f);
        // Label changes are let through while the page draws and suppressed again (-1) afterwards.
        EXPECT_EQ(w->pages[0].suppress, 0);
        EXPECT_EQ(DrawXOffset, 0) << sub;
        EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
        EXPECT_EQ(SuppressLabelChange, -1);
        EXPECT_EQ(CurrentPicture, w->Picture1);
        EXPECT_EQ(w->SSPanel1->Caption(), w->Caption());
        EXPECT_FALSE(w->SSPanel1->isHidden());
    }
    // A sub-topic without a page draws nothing.
    SubTopic[7] = 9;
    w->results();
    EXPECT_TRUE(w->Picture1->drawn().empty());
}

TEST_F(TopicFrameTest, AWindowMayKeepThePagesOffsetAndItsOwnScale) {
    TopicFrameOptions o = defaultOptions();
    // With no value set for after the page, the page's own offset of 50 stays in force instead of
    // returning to 0.
    o.xOffsetAfterPage.reset();
    o.yScaleAfterPage = 1.25f;
    o.buttonPanel = false;
    PageProbe* w = probe(o);
    EXPECT_EQ(DrawXOffset, 50);
    EXPECT_FLOAT_EQ(DrawYScale, 1.25f);
    EXPECT_TRUE(w->SSPanel1->isHidden());
}

TEST_F(TopicFrameTest, ActivateAndResize) {
    PageProbe* w = probe();
    UnitStyle = 3;
    CurrentForm = nullptr;
    // Loading has already shown the buttons, so they are hidden again to prove that activation
    // shows them itself.
    for (auto& a : m_actions) a->setVisible(false);
    w->Form_Activate();
    EXPECT_EQ(UnitStyle, 0);
    EXPECT_EQ(CurrentForm, w);
    EXPECT_TRUE(toolbarButtonVisible(1));
    EXPECT_EQ(w->Width(), StandardTopicWidth);

    w->pages.clear();
    // Cleared so that the check below proves the resize made this window current again.
    CurrentForm = nullptr;
    w->resize(w->width() - 40, w->height() - 30);
    EXPECT_EQ(CurrentForm, w);
    EXPECT_FALSE(w->pages.empty());
    EXPECT_EQ(w->Picture1->width(), w->ScaleWidth() - 15);
}

TEST_F(TopicFrameTest, ValueEntryStoresBoundsAndRedraws) {
    PageProbe* w = probe();
    w->pages.clear();
    enter(*w, QStringLiteral("70"));
    EXPECT_FLOAT_EQ(w->value, 50);
    EXPECT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(w->pages.size(), 1u);  // the limiter's rewrite of the label redraws nothing
    EXPECT_TRUE(drew(*w->Picture1, QStringLiteral("50")));
    EXPECT_EQ(InputHeading, QStringLiteral("Voltage."));

    // Cancel changes nothing.
    w->pages.clear();
    w->SelectButton(0).click();
    pad()->Cancel->click();
    EXPECT_TRUE(w->pages.empty());
    EXPECT_EQ(SuppressLabelChange, -1);
}

TEST_F(TopicFrameTest, ActionButtonsActThenRedrawWhenAsked) {
    TopicFrameOptions o = defaultOptions();
    o.triggerSetsPicture = true;
    SubTopic[7] = 1;  // both action buttons shown
    PageProbe* w = probe(o);
    w->pages.clear();
    // Pointing at another picture first makes the return to Picture1 observable.
    CurrentPicture = w->Calcbox;
    w->Trigger(1).click();
    EXPECT_EQ(w->presses, 2);
    EXPECT_EQ(w->pages.size(), 1u);
    // Without a redraw, results() cannot be what sets the current picture, so this press tests
    // triggerSetsPicture alone.
    w->redrawAfterPress = false;
    CurrentForm = nullptr;
    CurrentPicture = w->Calcbox;
    w->Trigger(0).click();
    EXPECT_EQ(w->presses, 3);
    EXPECT_EQ(w->pages.size(), 1u);
    EXPECT_EQ(CurrentForm, w);
    EXPECT_EQ(CurrentPicture, w->Picture1);
}

TEST_F(TopicFrameTest, NotesEmptyTheParagraphsAndNameTheNotesWindow) {
    PageProbe* w = probe();
    // fillNotes writes paragraph 2 and nothing else, so the old text in 1 and 4 can be emptied
    // only by the frame.
    TheoryText1 = QStringLiteral("old");
    TheoryText4 = QStringLiteral("old");
    CurrentForm = nullptr;
    w->TheoryButton();
    EXPECT_EQ(CurrentForm, w);
    EXPECT_TRUE(TheoryText1.isEmpty());
    EXPECT_EQ(TheoryText2, QStringLiteral("notes 0"));
    EXPECT_TRUE(TheoryText4.isEmpty());
    ASSERT_TRUE(platform::isLoaded<Theory>());
    EXPECT_EQ(testing_support::loadedWindow<Theory>().Caption(), QStringLiteral("PROBE:   Page 0."));
}

TEST_F(TopicFrameTest, AClickOnThePictureHidesNotesAndCalculations) {
    PageProbe* w = probe();
    platform::instance<Theory>().show();
    platform::instance<CalcForm>().show();
    emit w->Picture1->Click();
    EXPECT_FALSE(platform::instance<Theory>().isShown());
    EXPECT_FALSE(platform::instance<CalcForm>().isShown());
}

TEST_F(TopicFrameTest, ClosingTheLastTopicWindowHidesTheToolbar) {
    QObject mainWindow;  // the main window counts among the loaded windows
    platform::registerLoadedWindow(&mainWindow);
    contents();
    auto* numbers = qobject_cast<BinaryNumbers*>(open(70));
    ASSERT_NE(numbers, nullptr);
    PageProbe* w = probe();
    ASSERT_TRUE(toolbarButtonVisible(1));
    EXPECT_TRUE(w->unload());
    EXPECT_TRUE(toolbarButtonVisible(1)) << "another topic window is still open";
    EXPECT_TRUE(numbers->unload());
    for (int b = 1; b <= 7; ++b) EXPECT_FALSE(toolbarButtonVisible(b)) << b;
    // The object lives on the stack, so it must leave the list of loaded windows before the test
    // returns.
    platform::unregisterLoadedWindow(&mainWindow);
}

}  // namespace
