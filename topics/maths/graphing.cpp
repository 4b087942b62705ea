/*
 * Ten graph pages are driven by one table, buttonsOf, which ties each value button to the member
 * it edits, its heading and its limit. Setting up a page, showing a heading, saving the state
 * before an entry and taking the entry all look the button up there by sub-topic and index, so a
 * changed button is changed in one place. The members hold the current page's figures, and their
 * meaning shifts with the page: PointX1 is a coordinate on the gradient pages and a clock time on
 * the journey page. The rotation angle is turned by the arrow controls, or recomputed from the two
 * points on page 8.
 */
#include "topics/maths/graphing.h"

#include "library/format.h"
#include "library/shared.h"
#include "library/workedvalue.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "shell/dialogcontrols.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/entryrules.h"
#include "shell/valueentry.h"
#include "topics/maths/graphingdraw.h"

#include <algorithm>
#include <cmath>

namespace tavimo {

using platform::ignoreErrors;
using controls::px;
using graphingdraw::twoPlaces;
using graphingdraw::typedFigure;

// Indexed by sub-topic in the same order as drawPage's switch. The strings are Latin-1, with \xB2
// for the superscript two, and must be read with fromLatin1; as UTF-8 that lone byte would be
// invalid.
const char* const Graphing::PageTitles[SubTopicCount] = {
    "Horizontal Graph: y = n.",
    "Vertical Graph: x = n.",
    "Diagonals Graph: y = x  and  y = Nx",
    "Straight Line Graph: y = mx + c",
    "Quadratic Equation Graph: y = ax\xB2",
    "Quadratic Equation Graph: y = ax\xB2 + bx + c",
    "Simultaneous Linear Equations: y = -x, y = mx + c",
    "Gradient of a Point on a Curve.",
    "Gradient of a Curve.",
    "Distance / Time Graph.",
};

namespace {

TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("GRAPHING");
    // Four is the most that buttonsOf returns for a page; a page with a fifth value needs this
    // raised too.
    o.valueButtons = 4;
    o.triggers = 0;
    o.drawXOffset = 0;
    o.drawYScale = 1;
    o.yScaleAfterPage = 1;
    o.clearsCalcbox = true;
    return o;
}

// The notes keep the signs of the pages: superscript two, plus-minus, degree.
const char* const NotesOf[Graphing::SubTopicCount][4] = {
    {"In the equation y = n, y equals n whatever the value of x.",
     "So every value of y is shifted up or down by the amount n.",
     "For example in y = x\xB2 + n, n = 0 gives the square of x across the \xB1x scale, and n = -5 moves the whole "
     "curve down by 5. In y = 2x + n, n = 3 lifts the line by 3.",
     "A value added to a graphical equation usually changes the position of the graph by that amount."},
    {"This is the same as the horizontal graph but in the x direction: the graph moves right or left instead of up "
     "or down.",
     "x = n for every value of y: a negative n moves the graph to the left, a positive n to the right.",
     "By convention x and y are the horizontal and the vertical directions.",
     "Open the Graph Editor to explore this topic further."},
    {"Two lines are drawn. The red line is y = x, where y equals x everywhere along it.",
     "The two values can be compared at any point of the line.",
     "The second line (blue) is N times x: with N = 2, y is twice x.",
     "A negative N slopes the line the other way."},
    {"Linear equation graphs represent formulae.",
     "x and y are the horizontal and vertical variables.",
     "m and c are constants: m sets the gradient (the slope) of the line, and c is where the line meets the vertical "
     "axis, at x = 0.",
     "Changing c shifts the graph up and down; the slope stays the same."},
    {"A quadratic graph is a symmetrical curve; a stays constant.",
     "Select the calculations button to see how y = ax\xB2 is derived: each value of x is squared, then multiplied "
     "by a.",
     "A negative a curves the line the other way.",
     "Explore further in the Graph Editor with any equation from a textbook."},
    {"a, b and c are constants, and x and y are the plotting positions. The vertex is the most positive or most "
     "negative point of the curve; y is a function of x.",
     "The vertex lies at x = -b/2a, y = c - b\xB2/4a: b moves it both across and up or down, c shifts the curve up "
     "and down, and a sets its shape. Try an x range below 10.",
     "A positive a opens the curve upwards, like a valley, and a negative a downwards, like a hill; a larger a "
     "makes it steeper, and b moves its vertex along the curve y = c - ax\xB2.",
     "'Calculations' shows how y is derived, for positive values of x only. Explore further in the Graph Editor."},
    {"Simultaneous linear equations have one solution that satisfies both equations.",
     "The point where the two lines intersect is the answer.",
     "It can also be calculated with the formula shown. y, which equals -x, is read off the vertical scale.",
     "Give m and c the value 1 over x values of \xB1 10, then increase each by 1."},
    {"The function drawn is y = -8.08 + 0.12x\xB2: plotting y against the square of \xB1x gives the curve.",
     "The -8.08 centres the curve in the grid. The rate of change grows on the steeper slopes of the curve: this is "
     "the subject of differential calculus.",
     "Place the centre of the line on the curve with the x and y inputs, then rotate it like a ruler until it fits "
     "the curve best without crossing it. Read off the horizontal and vertical values: only their relationship "
     "matters.",
     "The method applies to any shape of curve, for example a sine wave over 360\xB0."},
    {"The gradient of a curve between two points is the gradient of the straight line between them, not that of "
     "the curve at either point.",
     "The points may be far apart, or they may coincide, which defines a point on the curve.",
     "Measuring over smaller and smaller intervals comes closer and closer to the curve itself.",
     "So the gradient is stated at a point x, y; measuring it at several points describes the shape of the "
     "curve."},
    {"On a journey the distance only stays the same or grows, while time always moves on.",
     "The graph shows a salesperson's driving over a working day. The speed between any two points follows from the "
     "formula: a horizontal line (B to C) means standing still, and a steeper line means a higher speed.",
     "Start time 900, End time 1700, Start miles 0 and End miles 240 give an average speed of 30 m.p.h.",
     "Calculations are the same as for finding the gradient of the line or slope."},
};


}  // namespace

// The chart, the arrows and their labels are built once and start hidden. setUpSubTopic decides
// which of them a page shows.
Graphing::Graphing() : TopicWindow(QStringLiteral("Graphing"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("GRAPHING"));

    // The chart sits inside the picture, so it covers part of the drawing area while it is
    // visible.
    MSChart1 = new platform::ChartControl(Picture1);
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    MSChart1->setGeometry(px(750), 0, px(9000), px(6150));
    MSChart1->hide();
    // The chart would otherwise keep clicks made over it, so they are passed on to the picture's
    // own handler.
    connect(MSChart1, &platform::ChartControl::Click, this, [this] { Picture1_Click(); });

    for (int i = 0; i < 2; ++i) {
        UpDown1[i] = new UpDownControl(Panel3D1, QStringLiteral("UpDown1(%1)").arg(i));
        UpDown1[i]->setGeometry(px(i == 0 ? 8760 : 9960), px(240), px(240), px(615));
        // The first pair of arrows turns the line by 10 degrees, the second by 1 for fine
        // adjustment.
        const float step = i == 0 ? 10.0f : 1.0f;
        // step is captured by value because the local variable is gone by the time an arrow is
        // clicked; a reference would dangle.
        UpDown1[i]->onUpClick = [this, step] { rotate(step); };
        UpDown1[i]->onDownClick = [this, step] { rotate(-step); };
        // The arrows show no text; their captions name them for the keyboard and tools.
        UpDown1[i]->up->setText(QStringLiteral("+%1").arg(step));
        UpDown1[i]->down->setText(QStringLiteral("-%1").arg(step));
        UpDown1[i]->up->setToolTip(QStringLiteral("Turn the line %1%2 anticlockwise").arg(step).arg(QChar(0x00B0)));
        UpDown1[i]->down->setToolTip(QStringLiteral("Turn the line %1%2 clockwise").arg(step).arg(QChar(0x00B0)));
        UpDown1[i]->hide();
    }
    Label1 = new QLabel(QStringLiteral("Rotate"), Panel3D1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(px(9000), px(240), px(960), px(225));
    Label1->hide();
    Label2 = new QLabel(Panel3D1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFrameShape(QFrame::Box);
    // Without the automatic fill, Qt would not paint the palette's Window colour set below behind
    // the label.
    Label2->setAutoFillBackground(true);
    QPalette palette = Label2->palette();
    palette.setColor(QPalette::Window, QColor(0x80, 0xFF, 0xFF));
    Label2->setPalette(palette);
    Label2->setGeometry(px(9120), px(480), px(720), px(300));
    Label2->hide();
}

// General values are set first, then the current page overrides those it needs. currentSubTopic()
// must therefore already name the page being reset.
void Graphing::restoreDefaults() {
    MainValue = -4.5;
    ValueM = 0.45;
    ValueC = -4;
    ValueB = 6;
    XRange = 100;
    PointX1 = 6.5;
    PointY1 = -3;
    PointX2 = 8.2;
    PointY2 = -1;
    RotationAngle = 56;
    switch (currentSubTopic()) {
    case 0: MainValue = -85; break;
    case 1: MainValue = 35; break;
    case 4: MainValue = 5.6; break;
    case 5: MainValue = 3.2; break;
    case 8:
        PointX1 = 5;
        PointY1 = -5;
        PointX2 = 7.7;
        PointY2 = -1;
        // The four coordinates have to be in place before the angle is worked from them. If
        // lineAngle gives no result, the 56 set above stays.
        RotationAngle = lineAngle().value_or(RotationAngle);
        break;
    case 9:
        // From 1300 to 1400 the distance goes from 125 to 163 miles: 38 miles in one hour.
        PointX1 = 1300;
        PointY1 = 125;
        PointX2 = 1400;
        PointY2 = 163;
        break;
    default: break;
    }
}

bool Graphing::offersCalculations(int /*subTopic*/) const { return true; }

// In each entry exactly one of the two pointers is set: the double for an ordinary value, the
// 16-bit one for the x range. Readers test which one it is before using it. The pointers lead into
// this window, so the list is for immediate use and must not outlive it.
std::vector<Graphing::ValueButton> Graphing::buttonsOf(int subTopic) {
    // The x range is the one setting kept as a 16-bit whole number, so it goes in the range
    // pointer and the value pointer stays null.
    const ValueButton range{QChar(0x00B1) + QStringLiteral("   x range"), nullptr, &XRange, "Positive Integer No.", 100, 1};
    // A coefficient is held to five digits: the value label and the worked
    // table's columns show no more.
    auto coefficient = [](const QString& caption, double* value) { return ValueButton{caption, value, nullptr, "Decimal No.", 99999, -1}; };
    const ValueButton m = coefficient(QStringLiteral("Value m"), &ValueM);
    const ValueButton c = coefficient(QStringLiteral("Value c"), &ValueC);
    auto point = [](const char* caption, double* value) { return ValueButton{QString::fromLatin1(caption), value, nullptr, "Decimal No.", 12, -1}; };
    // Times and miles have different limits, so the limit is a parameter here, while the
    // coordinates of the gradient pages share a fixed 12.
    auto journey = [](const char* caption, double* value, double limit) {
        return ValueButton{QString::fromLatin1(caption), value, nullptr, "Positive Decimal No.", limit, -1};
    };
    switch (subTopic) {
    case 0: return {{QStringLiteral("Value n"), &MainValue, nullptr, "Decimal No.", 120, 1}};
    case 1: return {{QStringLiteral("Value n"), &MainValue, nullptr, "Decimal No.", 400, 1}};
    case 2: return {coefficient(QStringLiteral("Value N"), &MainValue), range};
    case 3:
    case 6: return {m, c, range};
    case 4: return {coefficient(QStringLiteral("Value a"), &MainValue), range};
    case 5: return {coefficient(QStringLiteral("Value a"), &MainValue), coefficient(QStringLiteral("Value b"), &ValueB), c, range};
    case 7: return {point("Horizontal x", &PointX1), point("Vertical y", &PointY1)};
    case 8:
        return {point("Horizontal x1", &PointX1), point("Vertical y1", &PointY1), point("Horizontal x2", &PointX2),
                point("Vertical y2", &PointY2)};
    case 9:
        // Order matters: takeEnteredValue treats index 0 as the start time and index 1 as the end
        // time. The two x members therefore come first, unlike on page 8, where x and y alternate.
        return {journey("Start time", &PointX1, 1700), journey("End time", &PointX2, 1700),
                journey("Start miles", &PointY1, 240), journey("End miles", &PointY2, 240)};
    // An unknown sub-topic gives an empty list, which makes the index checks in the functions
    // below reject every index.
    default: return {};
    }
}

void Graphing::setUpSubTopic(int subTopic) {
    // Everything optional is hidden first and then shown again where needed, so nothing from the
    // previous page stays behind.
    for (UpDownControl* u : UpDown1) u->hide();
    Label1->hide();
    Label2->hide();

    // The chart: three solid series of width 1, shown on its own sub-topics.
    ignoreErrors([&] {
        MSChart1->setColumnCount(3);
        for (int series = 1; series <= 3; ++series) {
            MSChart1->setPenStyle(series, platform::chartpen::Solid);
            MSChart1->setPenWidth(series, 1);
        }
    });
    MSChart1->hide();
    // The chart serves the line and quadratic pages, 2 to 6; the arrows and the angle label serve
    // page 7 alone.
    if (subTopic >= 2 && subTopic <= 6) MSChart1->show();
    if (subTopic == 7) {
        for (UpDownControl* u : UpDown1) u->show();
        Label1->show();
        Label2->show();
    }

    const std::vector<ValueButton> buttons = buttonsOf(subTopic);
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        const ValueButton& b = buttons[i];
        ignoreErrors([&] { SelectButton(i).setText(b.caption); });
        // The range pointer is tested first because the value pointer is null for an x range.
        const double value = b.range ? static_cast<double>(*b.range) : *b.value;
        ignoreErrors([&] { WriteLabelCaption(&InputLabel(i), b.range ? twoPlaces(value) : typedFigure(value)); });
    }
    // Holds the index of the last button, so four buttons give 3. The test keeps an empty list
    // from storing -1.
    if (!buttons.empty()) LastValueIndex = static_cast<std::int16_t>(buttons.size() - 1);
}

std::int16_t Graphing::pageXOffset(int subTopic) const {
    if (subTopic == 0 || subTopic == 1) return 60;
    if (subTopic == 9) return 50;
    return 0;
}

void Graphing::drawPage(int subTopic) {
    // The chart is fitted again at each drawing, since the picture may have changed size since the
    // last one.
    placeChart();
    if (subTopic >= 0 && subTopic < SubTopicCount) setPageCaption(QString::fromLatin1(PageTitles[subTopic]));
    switch (subTopic) {
    case 0: DrawHorizontalLineGraph(); break;
    case 1: DrawVerticalLineGraph(); break;
    case 2: DrawDiagonalsGraph(); break;
    case 3: DrawStraightLineGraph(); break;
    case 4: DrawQuadraticGraph(); break;
    case 5: DrawFullQuadraticGraph(); break;
    case 6: DrawSimultaneousGraph(); break;
    case 7: DrawGradientAtPoint(); break;
    case 8: DrawGradientBetweenPoints(); break;
    case 9: DrawDistanceTimeGraph(); break;
    default: break;
    }
}

// The chart keeps its left edge and takes 85% of the picture's width and all
// of its height, at every size of the window.
void Graphing::placeChart() {
    // The product is rounded to the nearest pixel: a picture 805 wide gives 684.25, so the chart
    // is 684 wide.
    const int width = static_cast<int>(std::lround(Picture1->width() * 0.85));
    MSChart1->setGeometry(MSChart1->x(), 0, width, Picture1->height());
}

// The range is meant as plus and minus, so a stored -50 reads as 50. Zero is not excluded here.
int Graphing::xRange() const { return std::abs(static_cast<int>(XRange)); }

void Graphing::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic], NoteCoding::Latin1);
}

std::optional<QString> Graphing::valueHeading(int subTopic, int index) {
    const std::vector<ValueButton> buttons = buttonsOf(subTopic);
    // An index without a button on this page gives no heading, rather than reading past the end of
    // the list.
    if (index < 0 || index >= static_cast<int>(buttons.size())) return std::nullopt;
    return QString::fromLatin1(buttons[index].heading);
}

// Takes a snapshot of all the values the page's buttons can edit and returns a function that
// writes them back. The figures are copied now, so later entries do not alter them. The function
// holds addresses inside this window and must not be called after the window is gone.
std::function<void()> Graphing::keptEntryState(int subTopic) {
    std::vector<std::pair<double*, double>> values;
    std::vector<std::pair<std::int16_t*, std::int16_t>> ranges;
    for (const ValueButton& b : buttonsOf(subTopic)) {
        if (b.value) values.emplace_back(b.value, *b.value);
        if (b.range) ranges.emplace_back(b.range, *b.range);
    }
    // The angle is kept as well, although no button edits it, because an entry on page 8
    // recomputes it.
    return [this, values, ranges, angle = RotationAngle] {
        for (const auto& [value, kept] : values) *value = kept;
        for (const auto& [range, kept] : ranges) *range = kept;
        RotationAngle = angle;
    };
}

// Takes the typed figure into the member behind the button. An x range is rounded and stored at
// once; other values are checked for journey order, stored, limited, and then checked as clock
// times on page 9. A refused entry leaves the member at its earlier value.
void Graphing::takeEnteredValue(int subTopic, int index) {
    const std::vector<ValueButton> buttons = buttonsOf(subTopic);
    if (index < 0 || index >= static_cast<int>(buttons.size())) return;
    const ValueButton& b = buttons[index];
    const double entered = platform::Val(KeypadEntryText());
    if (b.range) {
        // Whole numbers, halves to even, held within the limit before they
        // become a 16-bit value.
        double range = platform::roundHalfEven(entered);
        // Halves go to the even neighbour, so 12.5 has become 12 and 13.5 has become 14. The clamp
        // in the next statement keeps the result within 100 either way, whatever this call leaves
        // in range; converting a double too large for 16 bits would be undefined.
        ignoreErrors([&] { LimitInputValue(range, b.limit, static_cast<std::int16_t>(b.mode)); });
        *b.range = static_cast<std::int16_t>(std::clamp(range, -double(b.limit), double(b.limit)));
        return;
    }
    double& value = *b.value;
    // Kept before anything is written, because the refusals below show the old figure again and
    // the minutes check restores it.
    const double previous = value;
    // The typed number is compared before it is stored or limited, so a refusal here has nothing
    // to undo. With a journey from 1300 to 1400, an end of 1200 or a start of 1500 is refused,
    // while equal times pass.
    if (subTopic == 9 && index < 2 && (index == 1 ? entered < PointX1 : entered > PointX2)) {
        // A journey ends after it starts (a clock reading orders as its
        // number does): an end before the start would run the time
        // backwards. The time already typed stays.
        const QString message =
            index == 1 ? QStringLiteral("The end time cannot be earlier than the start time (%1): a journey ends after "
                                        "it starts.")
                             .arg(FormatTypedValue(PointX1))
                       : QStringLiteral("The start time cannot be later than the end time (%1): a journey starts before "
                                        "it ends. To move the journey later, enter the end time first.")
                             .arg(FormatTypedValue(PointX2));
        RefuseEntry(message, notAcceptedTitle(), typedFigure(previous));
        return;
    }
    // value is a reference, so this changes the member itself, and the limits that follow work on
    // the stored figure.
    value = entered;
    if (b.mode != NoBound) ignoreErrors([&] { LimitInputValue(value, b.limit, static_cast<std::int16_t>(b.mode)); });
    if (subTopic == 9 && index < 2) {
        // Times start at nine o'clock and are clock readings: the last two
        // digits are minutes.
        ignoreErrors([&] { LimitInputValue(value, 900, 0); });
        // Removing the whole hundreds leaves the minutes: 1330 - 1300 = 30 is accepted, 1275 -
        // 1200 = 75 is refused. This comes after the limits, so it judges the figure that would
        // really be kept.
        const double minutes = value - 100 * std::floor(value / 100.0);
        if (minutes >= 60) {
            // The new time is already stored at this point, so it has to be put back by hand,
            // unlike in the order check above.
            value = previous;
            RefuseEntry(QStringLiteral("Times are 24-hour clock readings: the last two digits are the minutes, "
                                       "which must be less than 60 (1330 is half past one)."),
                        notAcceptedTitle(), typedFigure(previous));
        }
    }
    // The line's angle follows its points.
    if (subTopic == 8) RotationAngle = lineAngle().value_or(RotationAngle);
}

void Graphing::rotate(double degrees) {
    // fmod keeps the sign of its first argument, so turning back past zero gives a negative
    // remainder: 5 - 10 = -5, which the next line makes 355. Going forward, 355 + 10 = 365 becomes
    // 5. The angle is thus back in the range from 0 up to 360 before results() is called.
    RotationAngle = std::fmod(RotationAngle + degrees, 360.0);
    if (RotationAngle < 0) RotationAngle += 360;
    results();
}

}  // namespace tavimo
