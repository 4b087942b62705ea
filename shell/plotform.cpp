#include "shell/plotform.h"

#include "library/shared.h"
#include "platform/boxes.h"
#include "platform/colour.h"
#include "platform/runtimeerror.h"
#include "shell/sharedwindows.h"
#include "shell/shellstate.h"
#include "shell/subtext.h"
#include "shell/toolbarcommand.h"
#include "shell/topicwindow.h"

namespace tavimo {

namespace {

struct GraphSize {
    int width;
    int height;
};
constexpr GraphSize StandardGraph{7990, 6450};
constexpr GraphSize LargeGraph{11835, 9310};

constexpr int BoxAt = 8;  // Picture2, pixels from the window's edges
constexpr QRect ChartDesign{-240, -120, 7890, 5135};  // twips inside Picture2
constexpr QRect LegendDesign{0, 4920, 9500, 615};
constexpr int ChartWidthLess = 100;    // chart width under the window width
constexpr int ChartHeightLess = 700;   // chart height under the window height, less the legend
constexpr int LegendGap = 15;          // from the chart's bottom to the legend's top
constexpr int BoxLess = 15;            // the white box's size under the window's inner size, pixels

const GraphSize& graphSize(bool large) { return large ? LargeGraph : StandardGraph; }
// The chart's height in twips in a window of `size`.
int chartHeightIn(const GraphSize& size) { return size.height - LegendDesign.height() - ChartHeightLess; }
// The white box in a window of `size`, pixels.
QSize whiteBox(const GraphSize& size) {
    return {size.width / platform::TwipsPerPixel - BoxLess, size.height / platform::TwipsPerPixel - BoxLess};
}
// The legend strip's top in twips inside the white box.
int legendTopIn(const GraphSize& size) { return chartHeightIn(size) + ChartDesign.y() + LegendGap; }

}  // namespace

Plotform::Plotform() : SharedWindow(QStringLiteral("Plotform")) {
    setCaption(QString());

    Picture2 = new platform::PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setBackColor(platform::rgb(255, 255, 255));
    // The white box and the legend strip as the standard size shows them,
    // before the window first sizes itself.
    const QSize box = whiteBox(StandardGraph);
    Picture2->setGeometry(BoxAt, BoxAt, box.width(), box.height());

    MSChart1 = new platform::ChartControl(Picture2);
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    placeTwips(MSChart1, ChartDesign);

    Picture1 = new platform::PictureBox(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColor(platform::SystemWindowBackground);
    const QSize room = legendRoom(false);
    constexpr int Twips = platform::TwipsPerPixel;
    placeTwips(Picture1, {LegendDesign.x(), legendTopIn(StandardGraph), room.width() * Twips, room.height() * Twips});

    setOuterSize(StandardGraph.width, StandardGraph.height);
}

void Plotform::Form_Load() {
    countNonTopicForm(this);
    // The chart never covers the legend.
    Picture1->raise();
    registerSharedForm<Plotform>(QStringLiteral("Plotform"));
}

void Plotform::Form_Activate() {
    CopySource = CopyGraph;
    platform::ignoreErrors([this] {
        if (!CurrentForm) raiseShellError(shellerr::ObjectNotSet);
        setCaption(CurrentForm->Caption());
    });

    const bool large = FontIncrement != 0;
    const GraphSize& size = graphSize(large);
    setOuterSize(size.width, size.height);
    Picture1->setVisible(true);

    const QRect chart = twipsGeometry(MSChart1);
    const int chartWidth = Width() - ChartWidthLess;
    placeTwips(MSChart1, {chart.x(), chart.y(), chartWidth, chartHeightIn(size)});

    Picture2->resize(whiteBox(size));

    // The strip as wide as the white box and down to its bottom: a legend
    // laid out for legendRoom shows whole.
    const QSize room = legendRoom(large);
    constexpr int Twips = platform::TwipsPerPixel;
    placeTwips(Picture1, {LegendDesign.x(), legendTopIn(size), room.width() * Twips, room.height() * Twips});

    centreOverMainWindow(*this);
    keepClearOfTheMenus();
}

QSize Plotform::legendRoom(bool large) {
    constexpr int Twips = platform::TwipsPerPixel;
    const GraphSize& size = graphSize(large);
    const QSize box = whiteBox(size);
    return {box.width() - LegendDesign.x() / Twips, box.height() - legendTopIn(size) / Twips};
}

void Plotform::Form_Unload() {
    // The next Copy must not take the chart of a window that is gone.
    if (CopySource == CopyGraph) CopySource = CopyTopicPicture;
    uncountNonTopicForm(this);
}

}  // namespace tavimo
