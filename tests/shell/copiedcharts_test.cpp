// Copy puts on the clipboard the chart its window shows, pixel for pixel: the
// graph window's chart of a topic, a topic window's own chart and the graph
// editor's chart, at zoom steps 0 and 2. Every category label of the chart
// reads in full.
#include "tests/shell/startedmainwindow.h"

#include "editors/expression/grapheditor.h"
#include "library/shared.h"
#include "platform/chartcontrol.h"
#include "platform/form.h"
#include "platform/services.h"
#include "shell/inputform.h"
#include "shell/plotform.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "shell/toolbarcommand.h"
#include "shell/topicwindow.h"
#include "tests/common/printqstring.h"
#include "tests/common/testsupport.h"
#include "topics/maths/graphing.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace tavimo;

namespace copiedcharts_test {

class CopiedCharts : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::resetPlatformForTest();
        resetShellState();
        resetLibraryState();
        platform::installTestServices();
    }
    void TearDown() override {
        if (m_main) platform::unloadAllForms();
        platform::flushDeletes();
        delete m_main.data();
        platform::flushDeletes();
        resetShellState();
        resetLibraryState();
        platform::installTestServices();
    }

    MDIForm1& main() { return shelltest::startedMainWindow(m_main); }

    void press(int toolbarButton) {
        main().toolbarButton(toolbarButton)->trigger();
        QApplication::processEvents();
    }
    void fromMoreTopics(const char* menuName, int subTopic) {
        QMenu* menu = main().MoreTopicsMenu->findChild<QMenu*>(QString::fromLatin1(menuName));
        ASSERT_NE(menu, nullptr);
        menu->actions().at(subTopic)->trigger();
        QApplication::processEvents();
    }
    void fromContents(int position) {
        main();
        auto& contents = platform::instance<TavimoTreeIndex>();
        contents.TreeView1_NodeClick(contents.node(position - 1));
        QApplication::processEvents();
    }
    // Show graph, and the student's click on the graph window brings it to the front.
    platform::ChartControl* graphWindowChart() {
        press(ToolGraph);
        Plotform* plot = platform::loadedInstance<Plotform>();
        if (!plot) return nullptr;
        plot->activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(CopySource, CopyGraph);
        return plot->MSChart1;
    }

    // Scale Down, then Scale Up when the step asks for it: zoom step 0 or 2
    // whatever size the screen gave the topic windows at start-up.
    void toZoomStep(int step) {
        press(ToolScaleDown);
        if (step > 0) press(ToolScaleUp);
        ASSERT_EQ(FontIncrement, step);
    }

    QPointer<MDIForm1> m_main;
};

// Opens a window as the student does and gives the chart Copy takes from it.
using Opener = std::function<platform::ChartControl*(CopiedCharts&)>;

constexpr int OwnSize = -1;  // an editor keeps its own size at every zoom step

struct ChartCase {
    const char* name;
    Opener open;
    int zoomStep;
    // The topic window's own chart, copied at the window's standard size
    // (rather than a chart of the graph window, which keeps its size).
    bool topicChart;
};

void PrintTo(const ChartCase& c, std::ostream* out) { *out << c.name; }

constexpr int DataAnalysisSeriesPosition = 111;

struct Openers : CopiedCharts {
    static platform::ChartControl* capacitorReactance(CopiedCharts& t) {
        static_cast<Openers&>(t).fromMoreTopics("CapacitorsMenu", 0);
        return static_cast<Openers&>(t).graphWindowChart();
    }
    static platform::ChartControl* dataAnalysisSeries(CopiedCharts& t) {
        static_cast<Openers&>(t).fromContents(DataAnalysisSeriesPosition);
        return static_cast<Openers&>(t).graphWindowChart();
    }
    static Opener graphing(int subTopic) {
        return [subTopic](CopiedCharts& t) -> platform::ChartControl* {
            static_cast<Openers&>(t).fromMoreTopics("GraphingMenu", subTopic);
            auto* w = qobject_cast<Graphing*>(CurrentForm.data());
            return w ? w->MSChart1 : nullptr;
        };
    }
    static platform::ChartControl* graphEditor(CopiedCharts& t) {
        static_cast<Openers&>(t).main().editor(2)->trigger();
        QApplication::processEvents();
        auto* w = platform::loadedInstance<GraphEditor>();
        return w ? w->MSChart1 : nullptr;
    }
};

const ChartCase Charts[] = {
    {"CapacitorReactanceStep0", Openers::capacitorReactance, 0, false},
    {"CapacitorReactanceStep2", Openers::capacitorReactance, 2, false},
    {"DataAnalysisSeriesStep0", Openers::dataAnalysisSeries, 0, false},
    {"DataAnalysisSeriesStep2", Openers::dataAnalysisSeries, 2, false},
    {"Graphing2Step0", Openers::graphing(2), 0, true},
    {"Graphing3Step0", Openers::graphing(3), 0, true},
    {"Graphing4Step0", Openers::graphing(4), 0, true},
    {"Graphing5Step0", Openers::graphing(5), 0, true},
    {"Graphing6Step0", Openers::graphing(6), 0, true},
    {"Graphing2Step2", Openers::graphing(2), 2, true},
    {"GraphEditor", Openers::graphEditor, OwnSize, false},
};

// The texts the chart shows (its labels and titles), as its scene holds them.
std::vector<const QGraphicsTextItem*> shownTexts(platform::ChartControl& chart) {
    std::vector<const QGraphicsTextItem*> texts;
    auto* view = chart.findChild<QChartView*>();
    if (!view) return texts;
    for (QGraphicsItem* item : view->scene()->items())
        if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item); text && text->isVisible()) texts.push_back(text);
    return texts;
}

// The last category label, shown in full: the whole text, its ink inside the chart.
void expectLastLabelInFull(platform::ChartControl& chart, const QString& last) {
    QStringList all;
    for (const QGraphicsTextItem* text : shownTexts(chart)) {
        all << text->toPlainText();
        if (text->toPlainText() != last) continue;
        const double centre = text->sceneBoundingRect().center().x();
        const double half = QFontMetricsF(text->font()).horizontalAdvance(last) / 2;
        EXPECT_LE(centre + half, chart.width()) << "the end of " << last.toStdString() << " cut off";
        return;
    }
    ADD_FAILURE() << last.toStdString() << " not among " << all.join(QStringLiteral(" | ")).toStdString();
}

class CopiedChart : public Openers, public ::testing::WithParamInterface<ChartCase> {};

TEST_P(CopiedChart, IsThePictureTheWindowShows) {
    const ChartCase& c = GetParam();
    // The window at the step first: the graph window takes its size from it.
    if (c.zoomStep != OwnSize) {
        c.open(*this);
        toZoomStep(c.zoomStep);
    }
    platform::ChartControl* chart = c.open(*this);
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->isVisible());
    QApplication::clipboard()->clear();
    press(ToolCopy);
    const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(copied.isNull());

    // The window as it stands once everything posted has been handled; a
    // topic window at its standard size, the size Copy draws it at.
    platform::flushDeletes();
    QApplication::processEvents();
    if (c.topicChart) press(ToolScaleDown);
    const QImage shown = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.size(), shown.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) differing += copied.pixel(x, y) != shown.pixel(x, y);
    EXPECT_EQ(differing, 0) << "of " << shown.width() * shown.height() << " pixels";

    // The last label in full, as the chart's own table holds it.
    const int lastLabelled = (chart->RowCount() - 1) / chart->categoryStep() * chart->categoryStep() + 1;
    expectLastLabelInFull(*chart, chart->label(lastLabelled).trimmed());
}

INSTANTIATE_TEST_SUITE_P(Charts, CopiedChart, ::testing::ValuesIn(Charts),
                         [](const ::testing::TestParamInfo<ChartCase>& info) { return std::string(info.param.name); });

// The reactance graph's frequencies run from 0Hz to the power of ten above
// the frequency typed; at either size the last of them reads in full.
struct ReactanceCase {
    const char* name;
    const char* typed;  // the frequency typed on the keypad, or none for the default 1kHz
    int zoomStep;
    const char* lastFrequency;
};

void PrintTo(const ReactanceCase& c, std::ostream* out) { *out << c.name; }

const ReactanceCase Frequencies[] = {
    {"Default1kHzStep0", nullptr, 0, "10kHz"},  {"Default1kHzStep2", nullptr, 2, "10kHz"},
    {"Typed5HzStep0", "5", 0, "10Hz"},          {"Typed5HzStep2", "5", 2, "10Hz"},
    {"TypedHalfHertz", "0.5", 0, "1Hz"},        {"Typed50kHz", "50000", 0, "100kHz"},
    {"Typed999999Hz", "999999", 0, "1MHz"},     {"Typed2GHz", "2000000000", 0, "10GHz"},
};

class ReactanceGraph : public Openers, public ::testing::WithParamInterface<ReactanceCase> {};

TEST_P(ReactanceGraph, ShowsItsLastFrequencyInFull) {
    const ReactanceCase& c = GetParam();
    fromMoreTopics("CapacitorsMenu", 0);
    toZoomStep(c.zoomStep);
    if (c.typed) {
        auto* topic = qobject_cast<TopicWindow*>(CurrentForm.data());
        ASSERT_NE(topic, nullptr);
        topic->SelectButton(1).click();
        auto* pad = platform::loadedInstance<InputForm>();
        ASSERT_NE(pad, nullptr);
        for (const QChar key : QString::fromLatin1(c.typed)) {
            QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
            QApplication::sendEvent(pad->InputValue, &typed);
        }
        pad->OK->click();
        QApplication::processEvents();
    }
    platform::ChartControl* chart = graphWindowChart();
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->label(chart->RowCount()).trimmed(), QString::fromLatin1(c.lastFrequency));
    expectLastLabelInFull(*chart, QString::fromLatin1(c.lastFrequency));
}

INSTANTIATE_TEST_SUITE_P(Frequencies, ReactanceGraph, ::testing::ValuesIn(Frequencies),
                         [](const ::testing::TestParamInfo<ReactanceCase>& info) { return std::string(info.param.name); });

}  // namespace copiedcharts_test
