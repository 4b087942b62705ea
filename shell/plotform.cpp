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

}  // namespace

Plotform::Plotform() : SharedWindow(QStringLiteral("Plotform")) {
    setCaption(QString());

    Picture2 = new platform::PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setBackColor(platform::rgb(255, 255, 255));
    Picture2->setGeometry(BoxAt, BoxAt, 517, 407);

    MSChart1 = new platform::ChartControl(Picture2);
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    placeTwips(MSChart1, ChartDesign);

    Picture1 = new platform::PictureBox(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColor(platform::SystemWindowBackground);
    placeTwips(Picture1, LegendDesign);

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

    const GraphSize& size = FontIncrement != 0 ? LargeGraph : StandardGraph;
    setOuterSize(size.width, size.height);
    Picture1->setVisible(true);

    const QRect chart = twipsGeometry(MSChart1);
    const int chartHeight = Height() - LegendDesign.height() - ChartHeightLess;
    const int chartWidth = Width() - ChartWidthLess;
    placeTwips(MSChart1, {chart.x(), chart.y(), chartWidth, chartHeight});

    Picture2->resize(ScaleWidth() - 15, ScaleHeight() - 15);

    const QRect legend = twipsGeometry(Picture1);
    placeTwips(Picture1, {legend.x(), chartHeight + chart.y() + LegendGap, legend.width(), legend.height()});

    centreOverMainWindow(*this);
    keepClearOfTheMenus();
}

void Plotform::keepClearOfTheMenus() {
    constexpr int Twips = platform::TwipsPerPixel;
    const QRect area = windowWorkArea(this);  // pixels
    if (area.isEmpty()) return;
    const QMargins frame = platform::windowFrame(*this);
    const int outerHeight = Height() / Twips + frame.top() + frame.bottom();
    const int frameTop = Top() / Twips - frame.top();
    if (frameTop >= area.top() && frameTop + outerHeight <= area.bottom() + 1) return;
    const int top = area.top() + std::max(0, (area.height() - outerHeight) / 2);
    Move(Left(), (top + frame.top()) * Twips);
}

void Plotform::Form_Unload() {
    // The next Copy must not take the chart of a window that is gone.
    if (CopySource == CopyGraph) CopySource = CopyTopicPicture;
    uncountNonTopicForm(this);
}

}  // namespace tavimo
