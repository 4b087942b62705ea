// The additive colour mixing page: on a black picture in merge-pen mode the
// three primary discs add up where they overlap, the seven colour bars show
// the triad dots that light them, and the three sliders mix a colour.
// Every colour here is an RGB value drawn exactly, dark reds below 16 too.
#include "library/draw.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/runtimeerror.h"
#include "topics/systems/computerhardware.h"

namespace tavimo {

using platform::ignoreErrors;

namespace {

const QString Filled = QStringLiteral("BF");

// Where the page puts the sliders, in the picture's own units.
constexpr double SliderLeft = 104;
constexpr double SliderTops[ComputerHardware::SliderCount] = {308, 340, 372};

constexpr platform::OleColor Red = ExactRgb(255, 0, 0);
constexpr platform::OleColor Green = ExactRgb(0, 255, 0);
constexpr platform::OleColor Blue = ExactRgb(0, 0, 255);

struct ColourBar {
    int x;
    platform::OleColor colour;
    int red, green, blue;  // x of each lit triad dot, 0 for none
};

const ColourBar Bars[] = {
    {380, ExactRgb(255, 255, 255), 390, 393, 398},
    {410, ExactRgb(255, 255, 0), 420, 423, 0},
    {440, ExactRgb(0, 255, 255), 0, 453, 458},
    {470, ExactRgb(0, 255, 0), 0, 483, 0},
    {500, ExactRgb(255, 0, 255), 510, 0, 518},
    {530, ExactRgb(255, 0, 0), 540, 0, 0},
    {560, ExactRgb(0, 0, 255), 0, 0, 578},
};

void whiteText(int x, int y, const char* text) {
    ignoreErrors([&] { PrintText(x, y, QString::fromLatin1(text), 15, 8, 0); });
}

void disc(float x, float y, float radius, platform::OleColor colour) {
    ignoreErrors([&] { DrawCircle(-2, x, y, radius, colour); });
}

}  // namespace

void ComputerHardware::DrawColourMixing() {
    // Black, and colours drawn over one another add.
    ignoreErrors([&] { Picture1->setBackColor(platform::rgb(0, 0, 0)); });
    ignoreErrors([] { CurrentPicture->setDrawMode(platform::PictureBox::MergePen); });

    disc(160, 150, 75, Red);
    disc(250, 150, 75, Blue);
    disc(205, 105, 75, Green);

    for (int i = 0; i < SliderCount; ++i) ignoreErrors([&] { placeSlider(i, SliderLeft, SliderTops[i]); });
    whiteText(450, 240, "Result of additive mixing.");

    for (const ColourBar& bar : Bars) ignoreErrors([&] { DrawLine(0, bar.x, 50, 0, 30, 100, bar.colour, Filled); });
    for (const ColourBar& bar : Bars) {
        if (bar.red) disc(bar.red, 170, 3, Red);
        if (bar.green) disc(bar.green, 165, 3, Green);
        if (bar.blue) disc(bar.blue, 170, 3, Blue);
    }

    whiteText(350, 240, "Red");
    whiteText(350, 270, "Green");
    whiteText(350, 300, "Blue");

    // The mixer: the three levels of the sliders and the colour they make.
    int r = 0, g = 0, b = 0;
    ignoreErrors([&] { r = Slider1(0).value(); });
    ignoreErrors([&] { g = Slider1(1).value(); });
    ignoreErrors([&] { b = Slider1(2).value(); });
    disc(400, 245, 5, ExactRgb(r, 0, 0));
    disc(400, 275, 5, ExactRgb(0, g, 0));
    disc(400, 305, 5, ExactRgb(0, 0, b));
    disc(500, 275, 15, ExactRgb(r, g, b));
    ignoreErrors([&] { DrawLine(0, 410, 245, 0, 70, 25, ExactRgb(r, 0, 0), QString()); });
    ignoreErrors([&] { DrawLine(0, 410, 275, 0, 70, 0, ExactRgb(0, g, 0), QString()); });
    ignoreErrors([&] { DrawLine(0, 410, 305, 0, 70, -25, ExactRgb(0, 0, b), QString()); });

    ignoreErrors([] { CurrentPicture->setDrawMode(platform::PictureBox::CopyPen); });
}

}  // namespace tavimo
