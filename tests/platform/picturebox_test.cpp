#include "platform/picturebox.h"
#include "platform/runtimeerror.h"

#include <QApplication>
#include <QMouseEvent>
#include <cstdlib>
#include <QFontMetricsF>
#include <QPainter>
#include <gtest/gtest.h>

using namespace platform;
using Kind = DrawItem::Kind;

class PictureBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        box.resize(701, 405);
        box.setScale(701, 405);
        box.Cls();
    }
    PictureBox box;
};

TEST_F(PictureBoxTest, PenStylesOutsideRangeRaise380) {
    for (int s : {0, 3, 6}) EXPECT_NO_THROW(box.setDrawStyle(s));
    for (int s : {-1, 7, 10}) {
        try {
            box.setDrawStyle(s);
            FAIL() << s;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), 380);
        }
    }
    EXPECT_THROW(box.setDrawWidth(0), RuntimeError);
}

TEST_F(PictureBoxTest, DrawingIsPersistentAndRecordedUntilCls) {
    box.Line(10, 20, 110, 20, rgb(255, 0, 0));
    box.Line(5, 5, 50, 40, std::nullopt, PictureBox::LineKind::FilledBox);
    ASSERT_EQ(box.drawn().size(), 2u);
    EXPECT_EQ(box.drawn()[0].kind, Kind::Line);
    EXPECT_EQ(box.drawn()[1].kind, Kind::FilledBox);
    EXPECT_EQ(box.CurrentX(), 50);
    EXPECT_EQ(box.CurrentY(), 40);
    // The red line is on the image at its scaled position.
    const QImage img = box.Image();
    EXPECT_EQ(QColor(img.pixel(60, 20)), QColor(255, 0, 0));
    box.Cls();
    EXPECT_TRUE(box.drawn().empty());
    EXPECT_EQ(QColor(box.Image().pixel(60, 20)), QColor(255, 255, 255));
    EXPECT_EQ(box.CurrentX(), 0);
}

TEST_F(PictureBoxTest, UserScaleMapsToPixels) {
    box.resize(350, 200);
    box.setScale(700, 400);
    box.Cls();
    box.Line(100, 100, 200, 100, rgb(0, 0, 255));
    EXPECT_EQ(QColor(box.Image().pixel(75, 50)), QColor(0, 0, 255));
    EXPECT_NEAR(box.TextWidth("W"), 2 * PictureBox().TextWidth("W"), 0.01);
}

TEST_F(PictureBoxTest, AScaleLeftEdgeShiftsTheDrawingAndTheMouse) {
    box.setScaleLeft(-70);
    box.Line(0, 100, 100, 100, rgb(0, 0, 255));
    // User x 0 stands 70 units in from the left edge.
    EXPECT_EQ(QColor(box.Image().pixel(75, 100)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(box.Image().pixel(50, 100)), QColor(255, 255, 255));
    double downX = 0;
    QObject::connect(&box, &PictureBox::MouseDown, [&](int, int, double x, double) { downX = x; });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(70, 100), QPointF(70, 100), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
    EXPECT_NEAR(downX, 0, 0.01);
    box.resetScale();
    EXPECT_EQ(box.ScaleLeft(), 0);
}

TEST_F(PictureBoxTest, PrintEndsTheLine) {
    box.setFontName("Verdana");
    box.setFontSize(9);
    box.setCurrentX(100);
    box.setCurrentY(50);
    const double h = box.TextHeight();
    box.Print("Hello");
    ASSERT_EQ(box.drawnTexts().size(), 1u);
    const DrawItem& t = *box.drawnTexts()[0];
    EXPECT_EQ(t.text, "Hello");
    EXPECT_EQ(t.p1, QPointF(100, 50));
    EXPECT_EQ(t.fontSize, 9);
    EXPECT_GT(t.textWidth, 10);
    EXPECT_EQ(box.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(box.CurrentY(), 50 + h);
    box.Print("A", false);
    EXPECT_DOUBLE_EQ(box.CurrentX(), box.TextWidth("A"));
}

// Texts are laid out once and drawn from the layout; what lands on the
// picture is the same as drawing the text afresh at its baseline, in every
// style, the underline included.
TEST_F(PictureBoxTest, PrintedTextIsTheTextDrawnAtItsBaseline) {
    struct Style {
        const char* text;
        bool bold;
        bool italic;
        bool underline;
    };
    for (const Style& style : {Style{"Hello 123", false, false, false}, Style{"Bold (x)", true, false, false},
                               Style{"Slanted", false, true, false}, Style{"Underlined text.", false, false, true}}) {
        box.Cls();
        box.setFontName("Arial");
        box.setFontSize(10);
        box.setFontBold(style.bold);
        box.setFontItalic(style.italic);
        box.setFontUnderline(style.underline);
        box.setForeColor(0);
        box.setCurrentX(40);
        box.setCurrentY(30);
        box.Print(QString::fromLatin1(style.text));
        // Twice on the same spot: a layout drawn again lands exactly there.
        box.setCurrentX(40);
        box.setCurrentY(80);
        box.Print(QString::fromLatin1(style.text));
        box.setCurrentX(40);
        box.setCurrentY(80);
        box.Print(QString::fromLatin1(style.text));
        const QImage printed = box.Image();

        QImage expected(printed.size(), printed.format());
        expected.fill(Qt::white);
        QPainter p(&expected);
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(10);
        font.setBold(style.bold);
        font.setItalic(style.italic);
        font.setUnderline(style.underline);
        p.setFont(font);
        p.setPen(Qt::black);
        const QFontMetricsF fm(font, &expected);
        const double sx = printed.width() / 701.0;
        const double sy = printed.height() / 405.0;
        p.drawText(QPointF(40 * sx, 30 * sy + fm.ascent()), QString::fromLatin1(style.text));
        p.drawText(QPointF(40 * sx, 80 * sy + fm.ascent()), QString::fromLatin1(style.text));
        p.drawText(QPointF(40 * sx, 80 * sy + fm.ascent()), QString::fromLatin1(style.text));
        p.end();

        int differing = 0;
        int inked = 0;
        for (int y = 0; y < printed.height(); ++y)
            for (int x = 0; x < printed.width(); ++x) {
                const QRgb a = printed.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                if (qGray(b) < 200) ++inked;
                if (std::abs(qGray(a) - qGray(b)) > 48) ++differing;
            }
        EXPECT_GT(inked, 50) << style.text;
        EXPECT_LE(differing, inked / 20) << style.text;
    }
}

TEST_F(PictureBoxTest, ArcAnglesAreCheckedAndPiesClose) {
    EXPECT_THROW(box.Arc(100, 100, 20, std::nullopt, 0, 7), RuntimeError);
    box.setFillStyle(0);
    box.setFillColor(rgb(0, 255, 0));
    box.Arc(100, 100, 20, std::nullopt, -0.5, -2.0);
    box.Arc(200, 100, 20, std::nullopt, 0.5, 2.0);
    ASSERT_EQ(box.drawn().size(), 2u);
    EXPECT_EQ(box.drawn()[0].kind, Kind::Pie);
    EXPECT_TRUE(box.drawn()[0].filled);
    EXPECT_EQ(box.drawn()[1].kind, Kind::Arc);
    EXPECT_FALSE(box.drawn()[1].filled);
}

TEST_F(PictureBoxTest, NotXorPenInvertsTwiceBackToTheStart) {
    box.setDrawMode(PictureBox::NotXorPen);
    box.Line(10, 10, 50, 30, rgb(0, 0, 0), PictureBox::LineKind::FilledBox);
    const QColor once(box.Image().pixel(20, 20));
    box.Line(10, 10, 50, 30, rgb(0, 0, 0), PictureBox::LineKind::FilledBox);
    EXPECT_NE(once, QColor(255, 255, 255));
    EXPECT_EQ(QColor(box.Image().pixel(20, 20)), QColor(255, 255, 255));
    EXPECT_EQ(box.drawn().back().drawMode, PictureBox::NotXorPen);
}

TEST_F(PictureBoxTest, MergePenOrsThePenWithThePixelAlreadyThereAndCopyPenReplacesIt) {
    box.setBackColor(rgb(0, 0, 0));
    box.setDrawMode(PictureBox::MergePen);
    box.Line(10, 10, 60, 40, rgb(255, 0, 0), PictureBox::LineKind::FilledBox);
    box.Line(30, 10, 90, 40, rgb(0, 200, 0), PictureBox::LineKind::FilledBox);
    box.setFillStyle(0);
    box.setFillColor(rgb(0, 0, 5));
    box.Circle(50, 25, 8, rgb(0, 0, 5));
    EXPECT_EQ(QColor(box.Image().pixel(20, 20)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(box.Image().pixel(80, 20)), QColor(0, 200, 0));
    EXPECT_EQ(QColor(box.Image().pixel(40, 35)), QColor(255, 200, 0)) << "red OR green";
    EXPECT_EQ(QColor(box.Image().pixel(50, 25)), QColor(255, 200, 5)) << "a filled circle merges too";
    EXPECT_EQ(box.drawn().back().drawMode, PictureBox::MergePen);

    box.setDrawMode(PictureBox::CopyPen);
    box.Line(30, 30, 50, 38, rgb(0, 0, 255), PictureBox::LineKind::FilledBox);
    EXPECT_EQ(QColor(box.Image().pixel(40, 35)), QColor(0, 0, 255));
}

// A surface passing through smaller sizes keeps what was drawn whole: back at
// its size, nothing is cropped, also when it was shown or read on the way.
// What lies beyond a size is new ground in the back colour.
TEST_F(PictureBoxTest, ResizingThroughSmallerSizesCropsNothing) {
    PictureBox shown;
    shown.resize(200, 100);
    shown.show();
    shown.Line(0, 0, 199, 99, rgb(0, 0, 255), PictureBox::LineKind::FilledBox);
    const QColor blue(0, 0, 255);
    const QColor white(255, 255, 255);

    shown.resize(300, 150);  // larger: all of it stays
    EXPECT_EQ(shown.Image().size(), QSize(300, 150));
    EXPECT_EQ(shown.Image().pixelColor(199, 99), blue);
    EXPECT_EQ(shown.Image().pixelColor(250, 120), white);

    shown.resize(120, 150);  // narrower, lower, then back: all of it is there
    EXPECT_EQ(shown.Image().size(), QSize(120, 150)) << "read at the smaller size, the image is that size";
    shown.resize(300, 60);
    EXPECT_EQ(shown.grab().size(), QSize(300, 60));
    shown.resize(300, 150);
    const QImage image = shown.Image();
    EXPECT_EQ(image.size(), QSize(300, 150));
    EXPECT_EQ(image.pixelColor(199, 99), blue);
    EXPECT_EQ(image.pixelColor(150, 10), blue);
    EXPECT_EQ(image.pixelColor(201, 10), white);
    EXPECT_EQ(image.pixelColor(10, 101), white);
    EXPECT_EQ(shown.grab().toImage().pixelColor(199, 99), blue) << "and the surface shows it";

    // A hidden surface follows its size when it is next drawn on or read.
    PictureBox hidden;
    hidden.resize(50, 40);
    hidden.Line(0, 0, 49, 39, rgb(0, 0, 255), PictureBox::LineKind::FilledBox);
    hidden.resize(80, 20);
    EXPECT_EQ(hidden.Image().size(), QSize(80, 20));
    EXPECT_EQ(hidden.Image().pixelColor(49, 19), blue);
    EXPECT_EQ(hidden.Image().pixelColor(60, 10), white);
    hidden.resize(80, 40);
    EXPECT_EQ(hidden.Image().pixelColor(49, 39), blue);

    // A Cls clears all of it, also what lay beyond the size.
    shown.resize(100, 50);
    shown.Cls();
    shown.resize(300, 150);
    EXPECT_EQ(shown.Image().pixelColor(150, 100), white);
    EXPECT_EQ(shown.clearedSize(), QSize(100, 50));
}

TEST_F(PictureBoxTest, ClsAfterAResizeGivesAClearImageOfTheNewSize) {
    box.Line(0, 0, 100, 100, rgb(255, 0, 0), PictureBox::LineKind::FilledBox);
    box.resize(300, 200);
    box.Cls();
    const QImage image = box.Image();
    EXPECT_EQ(image.size(), QSize(300, 200));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(255, 255, 255));
    EXPECT_TRUE(box.drawn().empty());
}

// The figures of a redraw share one painter on the image: a copy taken
// between two figures, and the surface as shown, hold what was drawn before
// them and nothing after.
TEST_F(PictureBoxTest, ACopyOrAPaintBetweenFiguresHoldsWhatWasDrawnBeforeIt) {
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    box.Line(10, 10, 60, 40, rgb(255, 0, 0), PictureBox::LineKind::FilledBox);
    const QImage copy = box.Image();
    box.Line(10, 10, 60, 40, rgb(0, 0, 255), PictureBox::LineKind::FilledBox);
    EXPECT_EQ(copy.pixelColor(30, 30), red) << "the copy does not follow later figures";
    EXPECT_EQ(box.Image().pixelColor(30, 30), blue);

    PictureBox shown;
    shown.resize(120, 80);
    shown.show();
    shown.Line(0, 0, 50, 50, rgb(255, 0, 0), PictureBox::LineKind::FilledBox);
    EXPECT_EQ(shown.grab().toImage().pixelColor(20, 20), red);
    shown.Line(60, 0, 110, 50, rgb(0, 0, 255), PictureBox::LineKind::FilledBox);
    const QImage painted = shown.grab().toImage();
    EXPECT_EQ(painted.pixelColor(20, 20), red);
    EXPECT_EQ(painted.pixelColor(80, 20), blue) << "a figure drawn after a paint is painted next time";
}

// Each figure starts from the state of a new painter: the smoothing of a
// circle, the dashes of a line and the font of a text do not pass to the next.
TEST_F(PictureBoxTest, AFigureTakesNothingFromTheFigureBeforeIt) {
    box.setDrawStyle(1);
    box.Line(0, 100, 300, 100, rgb(0, 0, 0));
    box.setDrawStyle(0);
    box.Circle(200, 200, 30, rgb(0, 0, 0));
    box.Line(10, 10, 90, 47, rgb(0, 0, 0));
    box.Line(10, 60, 90, 60, rgb(0, 0, 0));
    const QImage image = box.Image();
    for (int x = 0; x <= 100; ++x) {
        for (int y = 0; y <= 50; ++y) {
            const QColor c = image.pixelColor(x, y);
            ASSERT_TRUE(c == QColor(0, 0, 0) || c == QColor(255, 255, 255)) << "a smoothed pixel at " << x << "," << y;
        }
        if (x >= 10 && x < 90) {
            ASSERT_EQ(image.pixelColor(x, 60), QColor(0, 0, 0)) << "a gap in a solid line at " << x;
        }
    }

    PictureBox alone;
    alone.resize(701, 405);
    alone.setScale(701, 405);
    alone.Cls();
    alone.setCurrentX(20);
    alone.setCurrentY(300);
    alone.Print(QStringLiteral("Plain text"));
    box.Cls();
    box.setFontBold(true);
    box.setFontSize(14);
    box.Print(QStringLiteral("Large bold text"));
    box.setFontBold(false);
    box.setFontSize(alone.FontSize());
    box.setCurrentX(20);
    box.setCurrentY(300);
    box.Print(QStringLiteral("Plain text"));
    const QRect textArea(0, 290, 300, 40);
    EXPECT_EQ(box.Image().copy(textArea), alone.Image().copy(textArea));
}

// A filled disc or pie is its fill colour right up to its outline, and the
// outline is drawn over the edge; without an outline the edge is smoothed.
TEST_F(PictureBoxTest, AFilledDiscOrPieIsItsFillInsideItsOutline) {
    const QColor green(0, 200, 0);
    const QColor white(255, 255, 255);
    box.setFillStyle(0);
    box.setFillColor(rgb(0, 200, 0));
    box.Circle(100, 100, 40, rgb(255, 0, 0));
    box.Arc(300, 100, 40, rgb(255, 0, 0), -0.01, -1.5);  // a pie from the right to the top
    box.setDrawStyle(5);
    box.Circle(500, 100, 40, rgb(255, 0, 0));
    const QImage image = box.Image();
    for (int cx : {100, 300}) {
        const QString figure = cx == 100 ? QStringLiteral("disc") : QStringLiteral("pie");
        for (int x = cx + 1; x <= cx + 38; ++x)
            ASSERT_EQ(image.pixelColor(x, 98), green) << figure.toStdString() << " at " << x;
        // The outline lies over the edge, half a pixel either side of it.
        const QColor inner = image.pixelColor(cx + 39, 98);
        EXPECT_GT(inner.red(), 100) << figure.toStdString();
        EXPECT_LT(inner.green(), 150) << figure.toStdString();
        EXPECT_EQ(inner.blue(), 0) << figure.toStdString() << ": nothing of the white outside shows inside";
        EXPECT_EQ(image.pixelColor(cx + 42, 98), white) << figure.toStdString();
    }
    // The disc without an outline: green inside, and a blended pixel at its
    // right edge, where the circle crosses the row between two pixels' centres.
    EXPECT_EQ(image.pixelColor(500, 100), green);
    bool blended = false;
    for (int y = 60; y <= 140; ++y) {
        const QColor c = image.pixelColor(539, y);
        if (c != green && c != white) blended = true;
        ASSERT_EQ(c.red(), c.blue()) << "only green and white mix at " << y;
    }
    EXPECT_TRUE(blended);
}

// The start-up notice lays its title picture over the whole of a cleared
// surface: the surface then shows exactly the picture, and a figure drawn
// afterwards goes on the surface, never into the picture it came from.
TEST_F(PictureBoxTest, APictureCoveringAClearedSurfaceIsShownExactlyAndKeptApart) {
    const int w = 120;
    const int h = 80;
    std::vector<QRgb> pixels(static_cast<size_t>(w * h), qRgb(0, 0, 200));
    pixels[static_cast<size_t>(10 * w + 20)] = qRgb(250, 0, 0);
    const std::vector<QRgb> original = pixels;
    // As a built-in picture is: pixels that are not the image's own.
    const QImage picture(reinterpret_cast<const uchar*>(pixels.data()), w, h, w * 4, QImage::Format_RGB32);

    PictureBox shown;
    shown.resize(w, h);
    shown.show();
    shown.Cls();
    shown.PaintPicture(picture, 0, 0);
    ASSERT_EQ(shown.drawn().size(), 1u);
    EXPECT_EQ(shown.drawn()[0].kind, Kind::Picture);
    EXPECT_EQ(shown.Image().convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_EQ(shown.grab().toImage().convertToFormat(QImage::Format_RGB32), picture);

    shown.Line(0, 0, 50, 30, rgb(0, 255, 0), PictureBox::LineKind::FilledBox);
    EXPECT_EQ(shown.Image().pixelColor(20, 10), QColor(0, 255, 0));
    EXPECT_EQ(shown.Image().pixelColor(100, 60), QColor(0, 0, 200));
    EXPECT_EQ(pixels, original) << "the figure went into the picture";

    // Drawn after a resize, and where it covers only part: the rest is clear.
    shown.resize(w * 2, h);
    EXPECT_EQ(shown.Image().pixelColor(100, 60), QColor(0, 0, 200));
    EXPECT_EQ(shown.Image().pixelColor(200, 60), QColor(255, 255, 255));
    shown.resize(w + 10, h);
    shown.Cls();
    shown.PaintPicture(picture, 0, 0);
    EXPECT_EQ(shown.Image().pixelColor(20, 10), QColor(250, 0, 0));
    EXPECT_EQ(shown.Image().pixelColor(w + 5, 10), QColor(255, 255, 255));
}

// Small discs of one colour, outline and inside alike, are laid on the
// surface from kept pictures: each must look as the disc drawn directly, in
// its own colour and size, at its own place within a pixel.
struct SmallDisc {
    const char* name;
    double x, y, radius, aspect;
    QRgb colour;
};

class SmallDiscTest : public ::testing::TestWithParam<SmallDisc> {};

TEST_P(SmallDiscTest, LooksAsTheDiscDrawnDirectly) {
    const SmallDisc d = GetParam();
    PictureBox box;
    box.resize(200, 100);
    box.setScale(200, 100);
    box.Cls();
    box.setFillStyle(0);
    // The same disc in another colour first, above the part compared: its
    // colour may not pass on.
    box.setFillColor(rgb(10, 200, 30));
    box.Circle(d.x - 60, d.y - 45, d.radius, rgb(10, 200, 30), d.aspect);
    box.setFillColor(d.colour & 0xFFFFFF);
    box.Circle(d.x, d.y, d.radius, d.colour & 0xFFFFFF, d.aspect);

    QImage direct(200, 100, QImage::Format_RGB32);
    direct.fill(Qt::white);
    {
        QPainter p(&direct);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor c = platform::toQColor(d.colour & 0xFFFFFF);
        p.setPen(QPen(c));
        p.setBrush(c);
        const double ry = d.aspect < 1 ? d.radius * d.aspect : d.radius;
        const double rx = d.aspect > 1 ? d.radius / d.aspect : d.radius;
        p.drawEllipse(QPointF(d.x, d.y), rx, ry);
    }
    const QImage drawn = box.Image();
    for (int y = 40; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const QColor a = drawn.pixelColor(x, y);
            const QColor b = direct.pixelColor(x, y);
            ASSERT_LE(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()),
                      3 * 24)
                << "at " << x << "," << y;
        }
    EXPECT_EQ(drawn.pixelColor(int(d.x), int(d.y)), platform::toQColor(d.colour & 0xFFFFFF));
}

INSTANTIATE_TEST_SUITE_P(
    Discs, SmallDiscTest,
    ::testing::Values(SmallDisc{"DotOnAWhole", 100, 70, 3, 1, 0x0000FF}, SmallDisc{"DotOffAWhole", 100.3, 70.7, 3, 1, 0xFF0000},
                      SmallDisc{"ThinEllipse", 120.55, 60.2, 8, 0.28, 0x808000},
                      SmallDisc{"TallEllipse", 90.9, 70.45, 6, 2.5, 0x00A000},
                      SmallDisc{"LargestKept", 130.1, 70.1, 11.5, 1, 0x404040}),
    [](const ::testing::TestParamInfo<SmallDisc>& info) { return std::string(info.param.name); });
