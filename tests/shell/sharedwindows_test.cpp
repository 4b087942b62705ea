// The shared windows beside the topic windows: notes, calculations, graph,
// printing stage and pop-up text. Their sizes for the zoom step, what they
// record for the Copy command, and their place in NonTopicFormCount.
#include "shell/sharedwindows.h"

#include "library/hotspots.h"
#include "library/shared.h"
#include "platform/form.h"
#include "shell/calcform.h"
#include "shell/plotform.h"
#include "shell/printing.h"
#include "shell/shellstate.h"
#include "shell/subtext.h"
#include "shell/theory.h"
#include "shell/toolbarcommand.h"
#include "shell/topicwindow.h"
#include "tests/common/testsupport.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>

using namespace tavimo;

namespace sharedwindows_test {

// A topic window whose calculations surface has a given size in pixels.
class CalcSurfaceWindow : public TopicWindow {
public:
    CalcSurfaceWindow() : TopicWindow(QStringLiteral("CalcSurfaceWindow"), 1) {
        // The graph and pop-up windows take over the current topic's caption when they are shown,
        // so their tests expect this text back.
        setCaption(QStringLiteral("Ohm's law"));
    }
    // The box is resized before it is cleared and drawn on, so the line ends inside the new area:
    // at 449 by 200 it ends at 447, 198. Call this before the calculations window is activated,
    // because activation is when that window takes the surface's size.
    void surface(int width, int height) {
        Calcbox->resize(width, height);
        Calcbox->Cls();
        Calcbox->Line(1, 1, width - 2, height - 2);
    }
    // These three overrides draw nothing, so they leave what surface() has put on Calcbox
    // untouched.
    void Proc_1() override {}
    void results() override {}
    void TheoryButton() override {}
};

// The windows under test read their text, zoom step and caption from globals rather than from
// arguments, so each test starts from reset state with one current topic. platform::instance<T>()
// loads a window without showing it; show() also activates it, and a direct call of
// Form_Activate() repeats that step on a window already loaded.
class SharedWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::resetPlatformForTest();
        resetShellState();
        resetLibraryState();
        // Set after the resets so that they cannot overwrite it. The joined texts expected below
        // are written with this two-newline break.
        ParagraphBreak = QStringLiteral("\n\n");
        topic = std::make_unique<CalcSurfaceWindow>();
        CurrentForm = topic.get();
    }

    // The order matters. The shared windows are unloaded while the topic that CurrentForm points
    // to still exists; the topic follows, then the deletions still pending. The state is reset
    // last, so changes made while windows unload, such as a lower NonTopicFormCount, do not reach
    // the next test.
    void TearDown() override {
        setHotSpotPopupHandler({});
        platform::unloadAllForms();
        // The windows registered themselves when they loaded; later tests start without them.
        for (const char* name : {"Theory", "CalcForm", "Plotform", "Printing", "SubText"})
            unregisterSharedWindow(QString::fromLatin1(name));
        topic.reset();
        platform::flushDeletes();
        resetShellState();
        resetLibraryState();
    }

    // Only the globals change here. A notes window already showing keeps its old text until its
    // next Form_Activate().
    static void paragraphs(const QString& a, const QString& b, const QString& c, const QString& d) {
        TheoryText1 = a;
        TheoryText2 = b;
        TheoryText3 = c;
        TheoryText4 = d;
    }

    // The fixture owns the topic; CurrentForm merely points to it, and a test may point it
    // elsewhere.
    std::unique_ptr<CalcSurfaceWindow> topic;
};

// ---- The notes and pop-up windows ------------------------------------------------

struct NoteCase {
    // Becomes FontIncrement before the window is loaded.
    float zoom;
    // In twips, like windowWidth; points is the font size.
    int labelWidth;
    double points;
    int windowWidth;
};

// There are just two layouts: step 0 is the narrow one, and the steps 1, 2 and 5 share the wide
// one. In both the window is 550 twips wider than its label: 7935 + 550 = 8485 and 10000 + 550 =
// 10550.
const NoteCase NoteCases[] = {{0, 7935, 10, 8485}, {2, 10000, 14, 10550}, {1, 10000, 14, 10550}, {5, 10000, 14, 10550}};

TEST_F(SharedWindowsTest, NotesWindowTakesTheLayoutOfTheZoomStep) {
    paragraphs(QStringLiteral("Current flows from the positive terminal."), QStringLiteral("Second."),
               QStringLiteral("Third."), QStringLiteral("Fourth."));
    for (const NoteCase& c : NoteCases) {
        SCOPED_TRACE(c.zoom);
        FontIncrement = c.zoom;
        Theory& notes = platform::instance<Theory>();
        notes.show();
        const QRect label = twipsGeometry(notes.Theorylabel);
        EXPECT_EQ(label.width(), c.labelWidth);
        EXPECT_EQ(notes.Theorylabel->font().pointSizeF(), c.points);
        EXPECT_EQ(notes.Theorylabel->font().family(), QStringLiteral("Verdana"));
        EXPECT_EQ(twipsGeometry(notes.Picture1).width(), c.labelWidth + 250);
        // The heights are checked against the measured label and not against fixed numbers, since
        // the height of wrapped text depends on the fonts of the machine. The box adds 400 twips
        // and the window 1100.
        EXPECT_EQ(twipsGeometry(notes.Picture1).height(), label.height() + 400);
        EXPECT_EQ(notes.Width(), c.windowWidth);
        EXPECT_EQ(notes.Height(), label.height() + 1100);
        EXPECT_GT(label.height(), 0);
        // Unloading makes the next round build a new window, so its layout comes from the new zoom
        // step and not from the last one.
        platform::unloadInstance<Theory>();
    }
}

TEST_F(SharedWindowsTest, PopupWindowTakesTheSameLayoutAndKeepsItsPlace) {
    for (const NoteCase& c : NoteCases) {
        SCOPED_TRACE(c.zoom);
        FontIncrement = c.zoom;
        SubText& popup = platform::instance<SubText>();
        popup.SubTextLabel->setCaption(QStringLiteral("RESISTOR  Limits the current."));
        // Placed before it is shown: the layout done by show() may change the size but must leave
        // the position alone, unlike the notes window, which centres itself.
        popup.Move(1500, 900);
        popup.show();
        const QRect label = twipsGeometry(popup.SubTextLabel);
        EXPECT_EQ(label.width(), c.labelWidth);
        EXPECT_EQ(popup.SubTextLabel->font().pointSizeF(), c.points);
        EXPECT_EQ(popup.Width(), c.windowWidth);
        EXPECT_EQ(popup.Height(), label.height() + 1100);
        EXPECT_EQ(popup.Left(), 1500);
        EXPECT_EQ(popup.Top(), 900);
        platform::unloadInstance<SubText>();
    }
}

// An empty paragraph still keeps its break, so "One.", "", "Three." gives four newlines between
// the first and the third.
TEST_F(SharedWindowsTest, NotesTextJoinsTheFourParagraphs) {
    paragraphs(QStringLiteral("One."), QString(), QStringLiteral("Three."), QStringLiteral("Four."));
    Theory& notes = platform::instance<Theory>();
    notes.show();
    EXPECT_EQ(notes.Theorylabel->Caption(), QStringLiteral("One.\n\n\n\nThree.\n\nFour."));

    // Four empty paragraphs still leave their three breaks.
    paragraphs(QString(), QString(), QString(), QString());
    // The window is already showing, so the new paragraphs are picked up by activating it
    // directly.
    notes.Form_Activate();
    EXPECT_EQ(notes.Theorylabel->Caption(), QStringLiteral("\n\n\n\n\n\n"));
    const int emptyHeight = twipsGeometry(notes.Theorylabel).height();
    EXPECT_GT(emptyHeight, 0);
    EXPECT_EQ(notes.Height(), emptyHeight + 1100);
}

TEST_F(SharedWindowsTest, NotesLabelShowsAmpersandsByTheMnemonicRule) {
    paragraphs(QStringLiteral("Gates 4a && 4b, see &Note."), QString(), QString(), QString());
    Theory& notes = platform::instance<Theory>();
    notes.show();
    EXPECT_EQ(notes.Theorylabel->Caption(), QStringLiteral("Gates 4a && 4b, see &Note.\n\n\n\n\n\n"));
    // The caption keeps the raw text, while the shown text applies the rule: "&&" becomes one
    // ampersand, and a single "&" disappears and underlines the letter after it.
    EXPECT_EQ(notes.Theorylabel->shownText(), QStringLiteral("Gates 4a & 4b, see Note.\n\n\n\n\n\n"));
    EXPECT_TRUE(notes.Theorylabel->text().contains(QStringLiteral("<u>N</u>")));
}

TEST_F(SharedWindowsTest, NotesWindowFollowsItsTextAtEachActivationAndStaysCentred) {
    paragraphs(QStringLiteral("Short."), QStringLiteral("Short."), QString(), QString());
    Theory& notes = platform::instance<Theory>();
    notes.show();
    const QRect first(notes.Left(), notes.Top(), notes.Width(), notes.Height());
    // A second activation with the same text must give the same rectangle, so sizes may not add up
    // from one activation to the next.
    notes.Form_Activate();
    EXPECT_EQ(QRect(notes.Left(), notes.Top(), notes.Width(), notes.Height()), first);

    QString longer;
    // Forty sentences of 32 characters make 1280, enough to wrap onto many lines. The label's
    // width is fixed by the zoom step, so only the height can grow.
    for (int i = 0; i < 40; ++i) longer += QStringLiteral("A much longer second paragraph. ");
    TheoryText2 = longer;
    notes.Form_Activate();
    EXPECT_GT(notes.Height(), first.height());
    EXPECT_EQ(notes.Width(), first.width());

    const QRect main = mainWindowTwips();
    // The centre is computed in halves while positions are whole numbers, hence the tolerance of
    // one twip.
    EXPECT_NEAR(notes.Left(), main.x() + (main.width() - notes.Width()) / 2.0, 1);
    EXPECT_NEAR(notes.Top(), main.y() + (main.height() - notes.Height()) / 2.0, 1);
}

TEST_F(SharedWindowsTest, ALongerPopupTextMakesTheWindowTallerInPlace) {
    installPopupHandler();
    // The point 10, 10 lies inside the part at 0, 0 of 100 by 100. The assertion must hold before
    // the loaded window is dereferenced below.
    ASSERT_TRUE(ShowHotSpotPopup(0, 0, 100, 100, QStringLiteral("Bus"), QStringLiteral("Short."),
                                 QStringLiteral("Short."), 10, 10));
    SubText& popup = *platform::loadedInstance<SubText>();
    popup.Move(3000, 2000);
    const int height = popup.Height();
    QString longer;
    for (int i = 0; i < 40; ++i) longer += QStringLiteral("Data travels along the bus lines. ");
    // The second hit refills the window that is already loaded, so the reference taken above stays
    // valid and shows the new height.
    ASSERT_TRUE(ShowHotSpotPopup(0, 0, 100, 100, QStringLiteral("Bus"), longer, longer, 10, 10));
    EXPECT_GT(popup.Height(), height);
    EXPECT_EQ(popup.Left(), 3000);
    EXPECT_EQ(popup.Top(), 2000);
}

TEST_F(SharedWindowsTest, AHotSpotHitFillsAndShowsThePopupWindow) {
    installPopupHandler();
    // A marker value: it must survive the miss and be replaced by the hit, which shows that only a
    // hit writes the break.
    ParagraphBreak = QStringLiteral("changed");
    // A miss changes nothing.
    EXPECT_FALSE(ShowHotSpotPopup(320, 199, 318, 65, QStringLiteral("Operators used."), QStringLiteral("First."),
                                  QStringLiteral("Second."), 320, 256));
    EXPECT_FALSE(platform::isLoaded<SubText>());
    EXPECT_EQ(ParagraphBreak, QStringLiteral("changed"));

    // The part starts at x 320 and its left edge does not count: 320 misses and 321 hits. The y of
    // 256 is the same in both calls and lies between 199 and 264, so x alone decides.
    ASSERT_TRUE(ShowHotSpotPopup(320, 199, 318, 65, QStringLiteral("Operators used."), QStringLiteral("First."),
                                 QStringLiteral("Second."), 321, 256));
    SubText* popup = platform::loadedInstance<SubText>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isShown());
    EXPECT_EQ(ParagraphBreak, QStringLiteral("\n\n"));
    EXPECT_EQ(popup->Caption(), QStringLiteral("Ohm's law"));
    // The title is put in capitals and followed by two spaces; the two paragraphs are joined by
    // the break the hit has just restored.
    EXPECT_EQ(popup->SubTextLabel->Caption(), QStringLiteral("OPERATORS USED.  First.\n\nSecond."));
    EXPECT_EQ(CopySource, CopyPopupText);
}

// ---- The calculations window ------------------------------------------------------

TEST_F(SharedWindowsTest, CalculationsWindowTakesTheSizeOfTheSurface) {
    // Surface sizes are in pixels and window sizes in twips, 15 to the pixel. The window adds 350
    // to the width and 750 to the height: 449 * 15 + 350 = 7085 and 200 * 15 + 750 = 3750.
    const struct {
        int width;
        int height;
        int windowWidth;
        int windowHeight;
    } cases[] = {{449, 200, 7085, 3750}, {641, 400, 9965, 6750}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        topic->surface(c.width, c.height);
        // Any value but 0 would do; it proves that showing the window sets the style back to 0.
        UnitStyle = 3;
        CalcForm& calc = platform::instance<CalcForm>();
        calc.show();
        EXPECT_EQ(calc.Width(), c.windowWidth);
        EXPECT_EQ(calc.Height(), c.windowHeight);
        EXPECT_EQ(calc.CalcPicture->pixmap().size(), QSize(c.width, c.height));
        EXPECT_EQ(calc.CalcPicture->pos(), QPoint(8, 8));
        EXPECT_EQ(CopySource, CopyCalculations);
        EXPECT_EQ(UnitStyle, 0);
        EXPECT_EQ(calc.Caption(), QStringLiteral("Calculations."));
        platform::unloadInstance<CalcForm>();
    }
}

TEST_F(SharedWindowsTest, CalculationsWindowKeepsItsImageWhenTheCurrentWindowHasNoSurface) {
    topic->surface(449, 200);
    CalcForm& calc = platform::instance<CalcForm>();
    calc.show();
    platform::Form editor;
    editor.setObjectName(QStringLiteral("LogicEditor"));
    // A plain form has no calculations surface to copy, so activation must keep the earlier size
    // and image and still record the copy source.
    CurrentForm = &editor;
    calc.Form_Activate();
    EXPECT_EQ(calc.Width(), 7085);
    EXPECT_EQ(calc.CalcPicture->pixmap().size(), QSize(449, 200));
    EXPECT_EQ(CopySource, CopyCalculations);
    // The other case without a surface is no current window at all.
    CurrentForm = nullptr;
    calc.Form_Activate();
    EXPECT_EQ(calc.Height(), 3750);
}

// ---- The graph window ----------------------------------------------------------------

TEST_F(SharedWindowsTest, GraphWindowSizesItselfChartAndLegendByTheZoomStep) {
    const struct {
        float zoom;
        QSize window;
        QSize chart;
        // In twips from the top of the white box. The chart starts 120 above the box, so at step 0
        // its bottom is at 5135 - 120 = 5015, and the legend at 5030 begins just below it.
        int legendTop;
    } cases[] = {{0, {7990, 6450}, {7890, 5135}, 5030},
                 {2, {11835, 9310}, {11735, 7995}, 7890},
                 {3, {11835, 9310}, {11735, 7995}, 7890}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        FontIncrement = c.zoom;
        Plotform& graph = platform::instance<Plotform>();
        // Hidden on purpose, so the visibility check below passes only if showing the window
        // brings the legend back.
        graph.Picture1->setVisible(false);
        graph.show();
        EXPECT_EQ(QSize(graph.Width(), graph.Height()), c.window);
        const QRect chart = twipsGeometry(graph.MSChart1);
        EXPECT_EQ(chart.size(), c.chart);
        EXPECT_EQ(chart.topLeft(), QPoint(-240, -120));
        EXPECT_TRUE(graph.Picture1->isVisibleTo(&graph));
        EXPECT_EQ(graph.Picture2->pos(), QPoint(8, 8));
        // The box starts 8 pixels in and is 15 smaller than the inner area, which leaves 7 pixels
        // at the right and the bottom.
        EXPECT_EQ(graph.Picture2->width(), graph.ScaleWidth() - 15);
        EXPECT_EQ(graph.Picture2->height(), graph.ScaleHeight() - 15);
        // The legend strip from its top below the chart to the white box's
        // right and bottom edges, all of it showing.
        const int top = c.legendTop / platform::TwipsPerPixel;
        // At step 0 the top is 5030 / 15, cut to 335 whole pixels, and the strip takes the height
        // that remains.
        const QRect strip(0, top, graph.Picture2->width(), graph.Picture2->height() - top);
        EXPECT_EQ(graph.Picture1->geometry(), strip);
        // legendRoom() gives the strip's size without a window, so it must agree with the real
        // layout for both values of its argument.
        EXPECT_EQ(Plotform::legendRoom(c.zoom != 0), strip.size());
        EXPECT_EQ(graph.Caption(), QStringLiteral("Ohm's law"));
        EXPECT_EQ(CopySource, CopyGraph);
        // The legend lies over the chart.
        const QObjectList& children = graph.Picture2->children();
        // Qt draws sibling widgets in the order of the child list, so the later one lies on top.
        EXPECT_GT(children.indexOf(graph.Picture1), children.indexOf(graph.MSChart1));
        platform::unloadInstance<Plotform>();
    }
}

TEST_F(SharedWindowsTest, HidingTheGraphWindowKeepsItLoadedAndCounted) {
    Plotform& graph = platform::instance<Plotform>();
    // Loading alone sets no caption; it arrives with the first activation.
    EXPECT_TRUE(graph.Caption().isEmpty());
    graph.show();
    const int counted = NonTopicFormCount;
    hideSharedWindow(QStringLiteral("Plotform"));
    EXPECT_FALSE(graph.isShown());
    EXPECT_TRUE(platform::isLoaded<Plotform>());
    // Hiding is not unloading: the count goes down only when the window is unloaded.
    EXPECT_EQ(NonTopicFormCount, counted);
}

// ---- Copy source, counting and registration -------------------------------------------

TEST_F(SharedWindowsTest, EachActivationNamesItsWindowForTheNextCopy) {
    platform::instance<Theory>().show();
    EXPECT_EQ(CopySource, CopyTopicNotes);
    platform::instance<CalcForm>().show();
    EXPECT_EQ(CopySource, CopyCalculations);
    platform::instance<Plotform>().show();
    EXPECT_EQ(CopySource, CopyGraph);
    // Activating a window that is already loaded must name it again, even though the graph was the
    // last to be shown.
    platform::instance<Theory>().Form_Activate();
    EXPECT_EQ(CopySource, CopyTopicNotes);
    platform::instance<SubText>().show();
    EXPECT_EQ(CopySource, CopyPopupText);
    // The printing stage is never shown and names nothing.
    platform::instance<Printing>();
    EXPECT_EQ(CopySource, CopyPopupText);
}

// Hides the window's type behind two functions, so one loop can test all five windows.
struct CountedWindow {
    const char* name;
    std::function<platform::Form&()> load;
    std::function<void()> unload;
};

// The lambdas capture nothing; T alone selects the window. The load function returns the same
// instance for as long as it stays loaded.
template <class T>
CountedWindow counted(const char* name) {
    return {name, []() -> platform::Form& { return platform::instance<T>(); },
            [] { platform::unloadInstance<T>(); }};
}

TEST_F(SharedWindowsTest, EveryWindowCountsWhileLoadedAndRegistersItsName) {
    const CountedWindow windows[] = {counted<Theory>("Theory"), counted<CalcForm>("CalcForm"),
                                     counted<Plotform>("Plotform"), counted<Printing>("Printing"),
                                     counted<SubText>("SubText")};
    for (const CountedWindow& w : windows) {
        SCOPED_TRACE(w.name);
        // Each round leaves its window loaded, so the count is compared with its value at the
        // start of the round.
        const int before = NonTopicFormCount;
        platform::Form& form = w.load();
        EXPECT_EQ(NonTopicFormCount, before + 1);
        EXPECT_FALSE(form.isShown());
        EXPECT_FALSE(form.isMdiChild());
        EXPECT_EQ(form.objectName(), QString::fromLatin1(w.name));
        EXPECT_TRUE(isSharedWindowRegistered(QString::fromLatin1(w.name)));
        EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        w.load();  // a second use is the same window
        EXPECT_EQ(NonTopicFormCount, before + 1);
        w.unload();
        EXPECT_EQ(NonTopicFormCount, before);
        // Created again, it counts again.
        w.load();
        EXPECT_EQ(NonTopicFormCount, before + 1);
    }
    // Five windows are still loaded, one from each round; the topic window made in SetUp is not
    // counted.
    EXPECT_EQ(NonTopicFormCount, 5);
    // Unloads by registered name instead of by type, and must lower the count in the same way.
    unloadSharedWindow(QStringLiteral("Theory"));
    EXPECT_FALSE(platform::isLoaded<Theory>());
    EXPECT_EQ(NonTopicFormCount, 4);
}

TEST_F(SharedWindowsTest, ARecreatedWindowHasItsDesignCaptionsAgain) {
    platform::instance<Theory>().setCaption(QStringLiteral("Some topic"));
    platform::instance<SubText>().setCaption(QStringLiteral("Some topic"));
    platform::unloadInstance<Theory>();
    platform::unloadInstance<SubText>();
    // Finishes pending deletions first, so that the instances requested next are new objects
    // without the changed captions.
    platform::flushDeletes();
    EXPECT_EQ(platform::instance<Theory>().Caption(), QStringLiteral("Topic Theory."));
    EXPECT_EQ(platform::instance<SubText>().Caption(), QStringLiteral("SubText"));
    EXPECT_EQ(platform::instance<Printing>().Caption(), QStringLiteral("Form1"));
    const QSize stage = platform::instance<Printing>().Picture1->size();
    // The print size is the stage's pixel size in twips, at 15 to the pixel. The stage may be at
    // most 7935 / 15 = 529 pixels wide.
    EXPECT_EQ(platform::instance<Printing>().printSize(), QSizeF(stage.width() * 15.0, stage.height() * 15.0));
    EXPECT_LE(stage.width(), 7935 / 15);
}

}  // namespace
