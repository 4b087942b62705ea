// The mouse signals page with its rotation buttons, and the additive colour
// mixing page with its sliders, of the computer hardware window.
#include "library/shared.h"
#include "platform/colour.h"
#include "shell/shellstate.h"
#include "tests/topics/systems/computerhardwarefixture.h"

#include <cmath>
#include <string>

namespace hardwaretest {
namespace {

using platform::DrawItem;
using platform::qbColor;
using platform::rgb;
using tavimo::ComputerHardware;

// Degrees times this give radians. The constant is cut at nine decimals, a loss far below the 1e-4
// tolerance and the whole-degree rounding used on angles below.
constexpr double Radians = 0.017453292;

// ---- Mouse signals ---------------------------------------------------------------------

struct Slot {
    // Whole degrees with the pie's minus sign taken off, so the value compares directly with the
    // lists from anglesFrom.
    int startDegrees;
    platform::OleColor fill;
};

// The tolerance of 0.6 accepts a coordinate rounded to a whole unit, which is off by at most 0.5,
// and still rejects a neighbour one unit away.
bool at(const DrawItem& item, double x, double y) {
    return std::abs(item.p1.x() - x) < 0.6 && std::abs(item.p1.y() - y) < 0.6;
}

// The filled slot pies of the enlarged disk drawn from item `from` on (its
// angles come negated: a pie).
std::vector<Slot> slotPies(const platform::PictureBox& box, size_t from = 0) {
    std::vector<Slot> pies;
    const auto& items = box.drawn();
    // Items stand in drawing order, so a caller that noted the record's size before a click passes
    // it as `from` and sees just what the click added.
    for (size_t i = from; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        // The centre and radius 80 single out the slots. One that starts at 217 degrees is
        // recorded with a start angle of about -3.787; negated, divided by Radians and rounded, it
        // gives 217 again.
        if (item.kind == DrawItem::Kind::Pie && item.filled && at(item, 550, 125) && std::abs(item.radius - 80) < 0.1)
            pies.push_back({static_cast<int>(std::lround(-item.startAngle / Radians)), item.fillColour});
    }
    return pies;
}

// The fill of the last dot (a filled circle) drawn at a point, unscaled.
std::optional<platform::OleColor> dotFill(const platform::PictureBox& box, double x, double y, size_t from = 0) {
    std::optional<platform::OleColor> fill;
    const auto& items = box.drawn();
    // The loop runs on after a match, because a later dot at the same point covers the earlier one
    // and so decides the colour seen.
    for (size_t i = from; i < items.size(); ++i)
        if (items[i].kind == DrawItem::Kind::Circle && items[i].filled && at(items[i], x, y)) fill = items[i].fillColour;
    return fill;
}

// The colour of the arrowhead (a filled pie of radius 10) last drawn at a point.
std::optional<platform::OleColor> wedgeAt(const platform::PictureBox& box, double x, double y, size_t from = 0) {
    std::optional<platform::OleColor> fill;
    const auto& items = box.drawn();
    for (size_t i = from; i < items.size(); ++i)
        if (items[i].kind == DrawItem::Kind::Pie && items[i].filled && at(items[i], x, y) &&
            std::abs(items[i].radius - 10) < 0.1)
            fill = items[i].fillColour;
    // Empty means that no arrowhead was drawn there at all, which the tests tell apart from one
    // painted over in white.
    return fill;
}

// Fifteen slots 24 degrees apart fill the circle. From 1 in steps of 24 the list runs 1, 25, ...
// 337; from 348 in steps of -24 it runs 348, 324, ... 12. The order matters, since expectSlots
// compares by position.
std::vector<int> anglesFrom(int first, int step) {
    std::vector<int> angles;
    for (int n = 0; n < 15; ++n) angles.push_back(first + n * step);
    return angles;
}

// `marked` is the start angle of the one yellow slot (code 14); the others must be white (15). A
// value that is not in the list, such as -1, means that no slot is marked.
void expectSlots(const std::vector<Slot>& pies, const std::vector<int>& angles, int marked) {
    // The loop indexes both lists by one counter, so unequal sizes must end the helper here. The
    // calling test still runs on.
    ASSERT_EQ(pies.size(), angles.size());
    for (size_t i = 0; i < pies.size(); ++i) {
        SCOPED_TRACE("slot at " + std::to_string(angles[i]));
        EXPECT_EQ(pies[i].startDegrees, angles[i]);
        EXPECT_EQ(pies[i].fill, qbColor(angles[i] == marked ? 14 : 15));
    }
}

class MouseSignalsTest : public ComputerHardwareTest {};

TEST_F(MouseSignalsTest, OpeningShowsTheStillDiskBothSensorsDarkAndNoArrowhead) {
    ComputerHardware& w = openSub(1);
    const platform::PictureBox& box = *w.Picture1;
    expectSlots(slotPies(box), anglesFrom(1, 24), -1);
    EXPECT_EQ(dotFill(box, 480, 190), qbColor(0));
    EXPECT_EQ(dotFill(box, 530, 219), qbColor(0));
    EXPECT_FALSE(wedgeAt(box, 480, 53).has_value());
    EXPECT_FALSE(wedgeAt(box, 620, 53).has_value());

    // Unscaled: the shaft at (110, 106) stands there, not at y 106 x 1.28.
    EXPECT_EQ(filledBoxColourAt(box, 110, 106, 1.0f), qbColor(8));
    // Each slot's inner edge is a black arc of radius 40 over the slot's angles
    // as given (an arc, not a pie), and the hub covers the inside.
    int arcs = 0;
    // The second slot stands for the rest: it starts at 25 degrees and is open for 12, half of the
    // 24 degree step. Both angles must be positive, since negated ones would make a pie.
    for (const DrawItem& item : box.drawn())
        if (item.kind == DrawItem::Kind::Arc && at(item, 550, 125) && std::abs(item.radius - 40) < 0.1 &&
            item.colour == qbColor(0) && std::abs(item.startAngle - 25 * Radians) < 1e-4 &&
            std::abs(item.endAngle - 37 * Radians) < 1e-4)
            ++arcs;
    EXPECT_EQ(arcs, 1);
    // dotFill returns the last filled circle at the centre, so this also checks that the hub is
    // drawn after any other disc there.
    EXPECT_EQ(dotFill(box, 550, 125), platform::SystemButtonFace) << "the hub in colour 7";
    EXPECT_EQ(textsAt(box, 30, 75, 1.0f), QStringList{QStringLiteral("Two rollers set at 90\u00B0")});
    EXPECT_EQ(textsAt(box, 560, 220, 1.0f), QStringList{QStringLiteral("Pair of Sensors")});
    // The ball: a black disc.
    EXPECT_EQ(dotFill(box, 145, 150), qbColor(0));
}

TEST_F(MouseSignalsTest, RotateRightMarksTheSlotOverSensorAAndPointsClockwise) {
    ComputerHardware& w = openSub(1);
    const size_t before = w.Picture1->drawn().size();
    // Another window left its own drawing values behind.
    tavimo::CurrentPicture = w.Calcbox;
    // These values must not reach the drawing: an offset of 37 and a scale of 1.28 would move the
    // disk's centre from (550, 125) to about (587, 160), where slotPies finds nothing.
    tavimo::DrawXOffset = 37;
    tavimo::DrawYScale = 1.28f;
    w.Trigger(1).click();  // Rotate right

    const platform::PictureBox& box = *w.Picture1;
    // The later checks start at index `before`, which separates old items from new ones only while
    // the record keeps growing.
    EXPECT_GT(box.drawn().size(), before) << "drawn over the picture, not cleared";
    // 217 is the tenth slot, 1 + 9 x 24. Its middle, 223 degrees, is the direction from the centre
    // (550, 125) to sensor a at (480, 190).
    expectSlots(slotPies(box, before), anglesFrom(1, 24), 217);
    EXPECT_EQ(dotFill(box, 480, 190, before), qbColor(12)) << "sensor a lit";
    EXPECT_EQ(dotFill(box, 530, 219, before), qbColor(0));
    EXPECT_EQ(wedgeAt(box, 620, 53, before), qbColor(0)) << "arrowhead at the right end";
    // With nothing cleared, an arrowhead from an earlier left rotation would stay visible, so the
    // other end is painted white.
    EXPECT_EQ(wedgeAt(box, 480, 53, before), qbColor(15));
    // The marked slot on the picture: yellow between radius 40 and 80 at 223 degrees.
    const QColor slot = pixelAt(box, 550 + 60 * std::cos(223 * Radians), 125 - 60 * std::sin(223 * Radians), 1.0f);
    // Angles run anticlockwise while y grows downwards, hence the minus before the sine. Radius 60
    // is midway across the slot, and the point comes to about (506, 166).
    EXPECT_EQ(slot, QColor(255, 255, 0)) << slot.name().toStdString();

    // What the next drawing finds: the frame's values, as results leaves them.
    EXPECT_EQ(tavimo::CurrentPicture.data(), w.Picture1);
    // The offset of 37 set above must be replaced too, not merely ignored while drawing.
    EXPECT_EQ(tavimo::DrawXOffset, 0);
    EXPECT_FLOAT_EQ(tavimo::DrawYScale, 1.28f);
}

TEST_F(MouseSignalsTest, RotateLeftTurnsEverySlotElevenDegreesAndLightsSensorB) {
    ComputerHardware& w = openSub(1);
    // Rotating right first leaves a lit sensor a, a yellow slot and a right arrowhead, all of
    // which the left rotation has to paint over.
    w.Trigger(1).click();
    const size_t before = w.Picture1->drawn().size();
    w.Trigger(0).click();  // Rotate left
    const platform::PictureBox& box = *w.Picture1;
    // The slot at 337 moves to 348 and the one at 241 to 252. Six degrees further, at 258, lies
    // the direction of sensor b at (530, 219).
    expectSlots(slotPies(box, before), anglesFrom(348, -24), 252);
    EXPECT_EQ(dotFill(box, 480, 190, before), qbColor(0)) << "sensor a dark again";
    EXPECT_EQ(dotFill(box, 530, 219, before), qbColor(12)) << "sensor b lit";
    EXPECT_EQ(wedgeAt(box, 480, 53, before), qbColor(0)) << "arrowhead at the left end";
    EXPECT_EQ(wedgeAt(box, 620, 53, before), qbColor(15)) << "the right one painted white";
    EXPECT_FLOAT_EQ(tavimo::DrawYScale, 1.28f);

    // The same button again draws the same picture.
    const size_t again = box.drawn().size();
    // The turn does not add up over presses: the angles belong to the button, not to a count of
    // clicks.
    w.Trigger(0).click();
    expectSlots(slotPies(box, again), anglesFrom(348, -24), 252);
}

TEST_F(MouseSignalsTest, ScalingAfterARotationShowsTheStillPictureAgain) {
    ComputerHardware& w = openSub(1);
    w.Trigger(0).click();
    scaleUp(w);
    // Read from the start of the record, so exactly fifteen pies here means that the rotated ones
    // are gone and not just covered.
    expectSlots(slotPies(*w.Picture1), anglesFrom(1, 24), -1);
    EXPECT_EQ(dotFill(*w.Picture1, 530, 219), qbColor(0));
    EXPECT_FALSE(wedgeAt(*w.Picture1, 480, 53).has_value());
}

// ---- Colour mixing ----------------------------------------------------------------------

class ColourMixingTest : public ComputerHardwareTest {
protected:
    // The centre of the mixed disc.
    static QColor mixedDisc(const ComputerHardware& w) { return pixelAt(*w.Picture1, 500, 275); }
};

TEST_F(ColourMixingTest, TheDefaultsMixAYellowishGreen) {
    ComputerHardware& w = openSub(2);
    // The sliders' starting levels, red 125, green 200 and blue 50, are the three channels of the
    // disc. The swatches below show one channel apiece.
    EXPECT_EQ(mixedDisc(w), QColor(125, 200, 50));
    EXPECT_EQ(pixelAt(*w.Picture1, 400, 245), QColor(125, 0, 0));
    EXPECT_EQ(pixelAt(*w.Picture1, 400, 275), QColor(0, 200, 0));
    EXPECT_EQ(pixelAt(*w.Picture1, 400, 305), QColor(0, 0, 50));
    EXPECT_EQ(w.Picture1->DrawMode(), platform::PictureBox::CopyPen) << "copy pen restored";
    EXPECT_EQ(w.Picture1->BackColor(), rgb(0, 0, 0));
}

struct MixCase {
    int red, green, blue;
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
};

class ColourMixes : public ColourMixingTest, public ::testing::WithParamInterface<MixCase> {};

TEST_P(ColourMixes, TheSwatchesLinesAndDiscShowTheExactLevels) {
    const MixCase& c = GetParam();
    ComputerHardware& w = openSub(2);
    // As a student drags them: each move redraws.
    w.Slider1(0).setValue(c.red);
    w.Slider1(1).setValue(c.green);
    w.Slider1(2).setValue(c.blue);
    EXPECT_EQ(mixedDisc(w), QColor(c.red, c.green, c.blue));
    EXPECT_EQ(pixelAt(*w.Picture1, 400, 245), QColor(c.red, 0, 0));
    EXPECT_EQ(pixelAt(*w.Picture1, 400, 305), QColor(0, 0, c.blue));
    // The three lines towards the disc, in the record.
    std::vector<platform::OleColor> lines;
    // The lines are collected in drawing order and compared as a whole list, so lines left over
    // from the redraws of the first two sliders would fail the test.
    for (const DrawItem& item : w.Picture1->drawn())
        if (item.kind == DrawItem::Kind::Line && std::abs(item.p1.x() - 410) < 0.6) lines.push_back(item.colour);
    EXPECT_EQ(lines, (std::vector<platform::OleColor>{rgb(c.red, 0, 0), rgb(0, c.green, 0), rgb(0, 0, c.blue)}));
}

// In the OLE layout red is the low byte, so a red level of 10 gives the number 10, which is also a
// colour code. The low red levels check that it is drawn as a level.
INSTANTIATE_TEST_SUITE_P(Sliders, ColourMixes,
                         ::testing::Values(MixCase{10, 0, 0, "DarkRedNotColourCode10"},
                                           MixCase{255, 255, 0, "RedAndGreenMakeYellow"},
                                           MixCase{255, 255, 255, "AllFullMakeWhite"},
                                           MixCase{0, 0, 0, "AllOffMakeBlack"}, MixCase{1, 0, 0, "RedOfOne"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColourMixingTest, ThePrimaryDiscsAddUpWhereTheyOverlap) {
    ComputerHardware& w = openSub(2);
    const QImage image = w.Picture1->Image();
    struct Spot {
        double x, y;  // picture units
        QColor colour;
        const char* name;
    };
    const Spot spots[] = {
        {100, 200, QColor(255, 0, 0), "red"},      {300, 200, QColor(0, 0, 255), "blue"},
        {205, 80, QColor(0, 255, 0), "green"},     {150, 140, QColor(255, 255, 0), "yellow"},
        {205, 240, QColor(255, 0, 255), "magenta"}, {260, 140, QColor(0, 255, 255), "cyan"},
        {205, 172.8, QColor(255, 255, 255), "white"},
    };
    // Light adds channel by channel: red and green discs give yellow where they overlap, and all
    // three give white.
    for (const Spot& s : spots) EXPECT_EQ(pixelAt(image, *w.Picture1, s.x, s.y, 1.0f), s.colour) << s.name;
}

TEST_F(ColourMixingTest, TheSevenBarsAndTheirTriadDots) {
    ComputerHardware& w = openSub(2);
    const platform::OleColor bars[7] = {rgb(255, 255, 255), rgb(255, 255, 0), rgb(0, 255, 255), rgb(0, 255, 0),
                                        rgb(255, 0, 255),   rgb(255, 0, 0),   rgb(0, 0, 255)};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(filledBoxColourAt(*w.Picture1, 380 + 30 * i, 50), bars[i]) << i;
    int dots = 0;
    for (const DrawItem& item : w.Picture1->drawn())
        if (item.kind == DrawItem::Kind::Circle && item.filled && std::abs(item.radius - 3) < 0.1) ++dots;
    // One dot for each full channel of the bars, in their order: 3 + 2 + 2 + 1 + 2 + 1 + 1 = 12.
    EXPECT_EQ(dots, 12);
    EXPECT_EQ(pixelAt(*w.Picture1, 390, 170), QColor(255, 0, 0));
    EXPECT_EQ(pixelAt(*w.Picture1, 483, 165), QColor(0, 255, 0));
    EXPECT_EQ(pixelAt(*w.Picture1, 578, 170), QColor(0, 0, 255));
    EXPECT_EQ(textsAt(*w.Picture1, 450, 240), QStringList{QStringLiteral("Result of additive mixing.")});
    EXPECT_EQ(textsAt(*w.Picture1, 350, 270), QStringList{QStringLiteral("Green")});
}

TEST_F(ColourMixingTest, ThePagePlacesTheSlidersInPictureUnitsAtEveryZoomStep) {
    ComputerHardware& w = openSub(2);
    const double tops[3] = {308, 340, 372};
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        // Read again at each step, because scaling changes how many units a pixel covers.
        const double ux = w.Picture1->unitsPerPixelX();
        const double uy = w.Picture1->unitsPerPixelY();
        for (int i = 0; i < 3; ++i) {
            // Widgets sit on whole pixels, so the tolerance is one and a half pixels converted to
            // picture units.
            EXPECT_NEAR(w.Slider1(i).x() * ux, 104, 1.5 * ux);
            EXPECT_NEAR(w.Slider1(i).y() * uy, tops[i], 1.5 * uy);
        }
        scaleUp(w);
    }
}

TEST_F(ColourMixingTest, EveryOtherPageIsDrawnOnWhiteAgainAndComingBackResetsTheSliders) {
    ComputerHardware& w = openSub(2);
    // Any value other than the default 125 would do; without it the reset checked below could not
    // be seen.
    w.Slider1(0).setValue(3);
    openSub(3);
    EXPECT_EQ(w.Picture1->BackColor(), qbColor(15));
    EXPECT_EQ(pixelAt(*w.Picture1, 20, 300), QColor(255, 255, 255));
    EXPECT_EQ(w.Picture1->DrawMode(), platform::PictureBox::CopyPen);
    openSub(2);
    EXPECT_EQ(w.Slider1(0).value(), 125);
    EXPECT_EQ(w.Slider1(1).value(), 200);
    EXPECT_EQ(w.Slider1(2).value(), 50);
    // The disc is checked besides the slider values, since the page must also be drawn from the
    // reset levels.
    EXPECT_EQ(mixedDisc(w), QColor(125, 200, 50));
}

}  // namespace
}  // namespace hardwaretest
