// Level and upright lines are filled as one-pixel rectangles rather than
// drawn through the painter: each must cover exactly the pixels Qt's own line
// with the same pen covers, wherever it starts and ends within a pixel, in
// either direction, partly off the surface, and under a user scale.
#include "platform/picturebox.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace picturebox_lines_test {

using platform::PictureBox;

constexpr int Width = 120;
constexpr int Height = 80;

struct LineCase {
    const char* name;
    double x1, y1, x2, y2;  // in units
    double unitsPerPixel;   // of both axes
};

// The line as Qt draws it with the surface's pen (one pixel, flat ends), not
// smoothed, on a white picture of the surface's size.
QImage drawnByQt(const LineCase& c, QColor colour) {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QPen pen(colour, 1);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPointF(c.x1 / c.unitsPerPixel, c.y1 / c.unitsPerPixel),
               QPointF(c.x2 / c.unitsPerPixel, c.y2 / c.unitsPerPixel));
    return image;
}

QImage drawnOnSurface(const LineCase& c, platform::OleColor colour) {
    PictureBox box;
    box.resize(Width, Height);
    box.setScale(Width * c.unitsPerPixel, Height * c.unitsPerPixel);
    box.Cls();
    box.Line(c.x1, c.y1, c.x2, c.y2, colour);
    return box.Image().convertToFormat(QImage::Format_RGB32);
}

class LevelAndUprightLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(LevelAndUprightLines, CoverThePixelsOfQtsLine) {
    const LineCase c = GetParam();
    const platform::OleColor colour = platform::rgb(200, 30, 90);
    const QImage expected = drawnByQt(c, platform::toQColor(colour));
    const QImage drawn = drawnOnSurface(c, colour);
    ASSERT_EQ(drawn.size(), expected.size());
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            ASSERT_EQ(drawn.pixel(x, y), expected.pixel(x, y)) << "pixel " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LevelAndUprightLines,
    ::testing::Values(LineCase{"UprightOnWholePixels", 10, 5, 10, 40, 1},
                      LineCase{"UprightWithinPixels", 10.3, 5.7, 10.3, 40.2, 1},
                      LineCase{"UprightUpwards", 33.99, 60.51, 33.99, 12.49, 1},
                      LineCase{"UprightJustPastAHalf", 20.5, 0.5, 20.5, 9.5, 1},
                      LineCase{"LevelWithinPixels", 4.25, 17.75, 96.6, 17.75, 1},
                      LineCase{"LevelLeftwards", 88.02, 30.98, 3.3, 30.98, 1},
                      LineCase{"OnePixelLong", 50.4, 10.1, 50.4, 11.1, 1},
                      LineCase{"AHalfPixelLong", 60.1, 20.6, 60.6, 20.6, 1},
                      LineCase{"StartingOffTheSurface", -7.4, 50.2, 40.7, 50.2, 1},
                      LineCase{"EndingBelowTheSurface", 70.6, 60.3, 70.6, 95.8, 1},
                      LineCase{"LeftOfTheSurface", -0.4, 10, -0.4, 30, 1},
                      LineCase{"AlongTheLastRow", 0, 79.9, 119.9, 79.9, 1},
                      LineCase{"ScaledUnits", 100.3, 90.1, 100.3, 20.6, 1.28},
                      LineCase{"ScaledLevel", 13.1, 70.7, 140.2, 70.7, 1.35},
                      LineCase{"TooShortForTheFill", 40.2, 40.2, 40.2, 40.21, 1},
                      LineCase{"Slanting", 10.2, 10.7, 80.6, 50.1, 1}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Every start and length within a pixel, to a sixteenth, both ways round.
TEST(LevelAndUprightLineSweep, EveryPlaceWithinAPixelCoversQtsPixels) {
    const platform::OleColor colour = platform::rgb(0, 0, 255);
    for (int start = 0; start < 16; ++start) {
        for (int length = 1; length <= 40; ++length) {
            for (bool upright : {true, false}) {
                for (bool reversed : {false, true}) {
                    const double a = 20 + start / 16.0;
                    const double b = a + length / 16.0 * 3;
                    const double across = 30 + start / 16.0;
                    LineCase c{"sweep", 0, 0, 0, 0, 1};
                    const double from = reversed ? b : a;
                    const double to = reversed ? a : b;
                    if (upright) c = {"sweep", across, from, across, to, 1};
                    else c = {"sweep", from, across, to, across, 1};
                    ASSERT_EQ(drawnOnSurface(c, colour), drawnByQt(c, platform::toQColor(colour)))
                        << (upright ? "upright" : "level") << " from " << from << " to " << to << " at " << across;
                }
            }
        }
    }
}

}  // namespace picturebox_lines_test
