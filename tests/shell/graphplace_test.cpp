// Where Show graph opens the graph window, Show calculations the calculations
// window and Topic notes the notes window: on every screen and desktop frame,
// the window's frame, title bar included, stands wholly on the screen and off
// the main window's menu bar and toolbar, so that every toolbar button shows
// whole.
#include "screenfixture.h"

#include "shell/calcform.h"
#include "shell/plotform.h"
#include "shell/toolbarcommand.h"

#include <string>

using namespace tavimo;

namespace graphplace_test {

using shelltest::describeRect;

struct GraphCase {
    shelltest::ScreenSize screen;
    shelltest::Desktop desktop;
};

void PrintTo(const GraphCase& c, std::ostream* os) { *os << c.screen.name << c.desktop.name; }

class GraphPlace : public shelltest::NoteScreenTest, public ::testing::WithParamInterface<GraphCase> {
protected:
    void TearDown() override {
        platform::unloadInstance<Plotform>();
        NoteScreenTest::TearDown();
    }
    static QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }
};

// The moving average page draws its chart in the graph window.
constexpr int ChartPosition = 111;

TEST_P(GraphPlace, ShowGraphOpensClearOfTheMenusAndToolbar) {
    const GraphCase& c = GetParam();
    MDIForm1& main = shelltest::startedOnDesktop(m_main, c.screen.area, c.desktop.frame);
    ASSERT_NE(open(ChartPosition), nullptr);
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "shown again" : "first showing");
        QAction* showGraph = main.toolbarButton(ToolGraph);
        ASSERT_NE(showGraph, nullptr);
        ASSERT_TRUE(showGraph->isVisible() && showGraph->isEnabled());
        showGraph->trigger();
        QApplication::processEvents();
        Plotform* graph = platform::loadedInstance<Plotform>();
        ASSERT_NE(graph, nullptr);
        ASSERT_TRUE(graph->isVisible());
        const QRect outer = shelltest::withFrame(*graph);
        EXPECT_TRUE(c.screen.area.contains(outer)) << describeRect(outer);
        EXPECT_FALSE(outer.intersects(globalRect(main.MenuBar))) << describeRect(outer);
        EXPECT_FALSE(outer.intersects(globalRect(main.Toolbar1)))
            << describeRect(outer) << " over the toolbar " << describeRect(globalRect(main.Toolbar1));
    }
}

// ---- The calculations and notes windows ----------------------------------------------

struct SharedCase {
    const char* name;
    int position;
    ToolbarCommand command;
};

// The data analysis pages' worked sheets are the tallest; the seasonality
// page (112) opened its calculations over the toolbar on a small screen.
const SharedCase SharedCases[] = {
    {"SeasonalityCalculations", 112, ToolCalculations},
    {"MovingAverageCalculations", 111, ToolCalculations},
    {"FrequencyCalculations", 100, ToolCalculations},
    {"SeasonalityNotes", 112, ToolNotes},
    {"MovingAverageNotes", 111, ToolNotes},
    // Sheets taller than the room under the toolbar of a small screen in the
    // large layout: they show whole, a little smaller.
    {"DataMergingCalculations", 19, ToolCalculations},
    {"StandardDeviationCalculations", 101, ToolCalculations},
    {"EvenDistributionCalculations", 108, ToolCalculations},
};

struct SharedPlaceCase {
    GraphCase screen;
    SharedCase window;
};

void PrintTo(const SharedPlaceCase& c, std::ostream* os) {
    *os << c.screen.screen.name << c.screen.desktop.name << c.window.name;
}

class SharedPlace : public shelltest::NoteScreenTest, public ::testing::WithParamInterface<SharedPlaceCase> {
protected:
    static QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }
};

TEST_P(SharedPlace, TheToolbarCommandOpensItsWindowClearOfTheMenusAndToolbar) {
    const SharedPlaceCase& c = GetParam();
    MDIForm1& main = shelltest::startedOnDesktop(m_main, c.screen.screen.area, c.screen.desktop.frame);
    ASSERT_NE(open(c.window.position), nullptr);
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "shown again" : "first showing");
        QAction* button = main.toolbarButton(c.window.command);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        button->trigger();
        QApplication::processEvents();
        QWidget* shown = nullptr;
        if (c.window.command == ToolCalculations) shown = platform::loadedInstance<CalcForm>();
        else shown = platform::loadedInstance<Theory>();
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(shown->isVisible());
        const QRect outer = shelltest::withFrame(*shown);
        EXPECT_TRUE(c.screen.screen.area.contains(outer)) << describeRect(outer);
        EXPECT_FALSE(outer.intersects(globalRect(main.MenuBar))) << describeRect(outer);
        EXPECT_FALSE(outer.intersects(globalRect(main.Toolbar1)))
            << describeRect(outer) << " over the toolbar " << describeRect(globalRect(main.Toolbar1));
        if (c.window.command != ToolCalculations) continue;
        // The whole sheet shows inside the window, in its own proportions.
        const CalcForm& calc = *platform::loadedInstance<CalcForm>();
        EXPECT_TRUE(shown->rect().contains(calc.CalcPicture->geometry())) << describeRect(calc.CalcPicture->geometry());
        const QSize sheet = currentTopicWindow().Calcbox->size();
        const QSize picture = calc.CalcPicture->pixmap().size();
        ASSERT_GT(sheet.height(), 0);
        EXPECT_LE(picture.height(), sheet.height());
        // Scaled to a whole number of pixels across: within one of the exact width.
        EXPECT_LE(std::abs(picture.width() * sheet.height() - picture.height() * sheet.width()), sheet.height())
            << picture.width() << 'x' << picture.height() << " of " << sheet.width() << 'x' << sheet.height();
    }
}

const shelltest::ScreenSize Screens[] = {{"Wide", QRect(0, 0, 1440, 900)}, {"Small", QRect(0, 0, 1024, 768)}};
const shelltest::Desktop Desktops[] = {{"NoFrames", QMargins()},
                                       {"ThinFrames", QMargins(1, 20, 1, 1)},
                                       {"WideFrames", QMargins(4, 30, 4, 4)}};

std::vector<GraphCase> cases() {
    std::vector<GraphCase> out;
    for (const auto& s : Screens)
        for (const auto& d : Desktops) out.push_back({s, d});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, GraphPlace, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.screen.name) + info.param.desktop.name; });

std::vector<SharedPlaceCase> sharedCases() {
    std::vector<SharedPlaceCase> out;
    for (const GraphCase& screen : cases())
        for (const SharedCase& window : SharedCases) out.push_back({screen, window});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, SharedPlace, ::testing::ValuesIn(sharedCases()), [](const auto& info) {
    return std::string(info.param.screen.screen.name) + info.param.screen.desktop.name + info.param.window.name;
});

}  // namespace graphplace_test
