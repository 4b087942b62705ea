// The video memory pages of the computer hardware window: the graphics
// adaptor, the intensity levels and the colour monitor. The tests hand the
// window its random draws and check whole pages against the bits.
#include "library/shared.h"
#include "platform/colour.h"
#include "shell/shellstate.h"
#include "tests/topics/systems/computerhardwarefixture.h"

#include <QRegularExpression>
#include <string>

namespace hardwaretest {
namespace {

using platform::rgb;
using tavimo::ComputerHardware;

// Bits that look random enough, the same in every run.
std::vector<int> patternBits(size_t count) {
    std::vector<int> bits(count);
    // Takes bit 13 of the product. That bit depends only on the low 14 bits of i, so the pattern
    // is the same whether size_t has 32 or 64 bits. Index 0 always gives 0.
    for (size_t i = 0; i < count; ++i) bits[i] = static_cast<int>(((i * 2654435761u) >> 13) & 1u);
    return bits;
}

// Draws that round to the bits, the borders included: 0.5 itself is a 0.
std::vector<float> drawsFor(const std::vector<int>& bits) {
    std::vector<float> draws;
    draws.reserve(bits.size());
    for (size_t i = 0; i < bits.size(); ++i) {
        // One draw is made for each bit, at the same index. Odd indices get the values closest to
        // the border, 0.50001 for a 1 and 0.5 for a 0, and even indices get clear ones. Every page
        // drawn from these lists therefore tests the rounding as well as the layout.
        if (bits[i]) draws.push_back(i % 2 ? 0.50001f : 0.93f);
        else draws.push_back(i % 2 ? 0.5f : 0.07f);
    }
    return draws;
}

// The value of eight bits, the first the most significant.
int valueOf(const std::vector<int>& bits, const std::function<size_t(int level)>& at) {
    int v = 0;
    // Doubling before each bit gives level 1 the weight 128 and level 8 the weight 1. For 01101001
    // v runs 0, 1, 3, 6, 13, 26, 52, 105. The callback picks the bit for a level, so the same sum
    // serves each page's own draw order.
    for (int level = 1; level <= 8; ++level) v = 2 * v + bits[at(level)];
    return v;
}

// The same eight bits as text, level 1 leftmost. It walks the levels in the order valueOf does, so
// the two results describe one code and can be compared with one line of the page.
QString codeOf(const std::vector<int>& bits, const std::function<size_t(int level)>& at) {
    QString code;
    for (int level = 1; level <= 8; ++level) code += QString::number(bits[at(level)]);
    return code;
}

// The single-digit texts of a page, in drawing order.
QStringList digits(const platform::PictureBox& box) {
    QStringList found;
    // Only a text that is exactly one digit counts, so captions and longer numbers on the page
    // stay out of the list.
    for (const platform::DrawItem* t : box.drawnTexts())
        if (t->text == u"0" || t->text == u"1") found << t->text;
    return found;
}

// Turns a recorded drawing colour into a QColor, so that one expected value can be held against
// both the drawn record and the rendered pixel.
QColor colourOf(platform::OleColor c) { return platform::toQColor(c); }

// Adds nothing to the fixture; the name gives these tests a suite of their own.
class VideoMemoryTest : public ComputerHardwareTest {};

// ---- Graphics adaptor ------------------------------------------------------------------

TEST_F(VideoMemoryTest, GraphicsAdaptorShowsEachBitInItsCellAndAWhitePixelExactlyWhereItIsOne) {
    ComputerHardware& w = openSub(4);
    const std::vector<int> bits = patternBits(150);
    // The draws must be in place before Refresh is clicked, because that click turns them into the
    // 150 bits of the page.
    w.RandomNumber = drawsOf(drawsFor(bits));
    w.Trigger(0).click();  // Refresh

    // Taken after the refresh and kept, so that all 150 cells are sampled from one rendering.
    const QImage image = w.Picture1->Image();
    int whiteBoxes = 0;
    for (const platform::DrawItem& item : w.Picture1->drawn())
        if (item.kind == platform::DrawItem::Kind::FilledBox && item.colour == platform::qbColor(15)) ++whiteBoxes;
    int ones = 0;
    for (int c = 0; c < 15; ++c) {
        for (int r = 0; r < 10; ++r) {
            SCOPED_TRACE("column " + std::to_string(c) + ", row " + std::to_string(r));
            // Column 2, row 3 is draw 23. Its corner is x = 50, y = 70, which puts its digit at
            // (55, 73), its screen box at (430, 160) and the sampled pixel at (440, 170), half a
            // 20 unit cell into the box.
            const int bit = bits[static_cast<size_t>(10 * c + r)];  // column by column
            ones += bit;
            const int x = 10 + 20 * c;
            const int y = 10 + 20 * r;
            EXPECT_EQ(textsAt(*w.Picture1, x + 5, y + 3), QStringList{QString::number(bit)});
            const auto box = filledBoxColourAt(*w.Picture1, x + 380, y + 90);
            // For a 0 this accepts no box at all as well as a box of another colour; the pixel
            // check below settles that the spot is really black.
            EXPECT_EQ(box == platform::qbColor(15), bit == 1);
            const QColor screen = pixelAt(image, *w.Picture1, x + 390, y + 100);
            EXPECT_EQ(screen, bit ? QColor(Qt::white) : QColor(Qt::black)) << screen.name().toStdString();
        }
    }
    // The loop looks only at the expected places. Comparing the totals catches a white box drawn
    // anywhere else.
    EXPECT_EQ(whiteBoxes, ones) << "no white pixel outside the cells that hold 1";
}

TEST_F(VideoMemoryTest, GraphicsAdaptorTextsUseTheMultiplicationSign) {
    ComputerHardware& w = openSub(4);
    // Built from the code point U+00D7, so a plain letter x on the page fails the comparison.
    const QString x = QString(QChar(0xD7));
    EXPECT_EQ(textsAt(*w.Picture1, 120, 215), QStringList{QStringLiteral("Columns ") + x + QStringLiteral(" 15")});
    EXPECT_EQ(textsAt(*w.Picture1, 318, 105), QStringList{x + QStringLiteral(" 10")});
    EXPECT_EQ(textsAt(*w.Picture1, 20, 230), QStringList{QStringLiteral("Screen Resolution = 15 ") + x + QStringLiteral(" 10")});
    EXPECT_EQ(textsAt(*w.Picture1, 40, 265),
              QStringList{QStringLiteral("320 ") + x + QStringLiteral(" 200 = 64000 pixels or RAM locations.")});
    EXPECT_EQ(textsAt(*w.Picture1, 320, 10), QStringList{QStringLiteral("Simple Graphics RAM.")});
    // The monitor's black screen and the pointer's head.
    EXPECT_TRUE(filledBoxAt(*w.Picture1, 390, 100, 0));
    EXPECT_TRUE(filledBoxAt(*w.Picture1, 380, 90, 3));
}

// Every "Refresh" continues the program's sequence without reseeding; a redraw
// in between shows the bits of the last refresh.
TEST_F(VideoMemoryTest, EveryRefreshContinuesTheProgramsSequenceWithoutReseeding) {
    ComputerHardware& w = openSub(4);
    // Works out what a refresh should show by seeding the shared generator, passing over the draws
    // of earlier refreshes and rounding the next 150. It moves the program's own sequence, so both
    // lists are made before the reseed that the window then runs on.
    auto expectedBits = [](int skip) {
        platform::Randomize(99);
        for (int i = 0; i < skip; ++i) platform::Rnd();
        QStringList bits;
        for (int i = 0; i < 150; ++i) bits << QString::number(ComputerHardware::bitOf(platform::Rnd()));
        return bits;
    };
    const QStringList first = expectedBits(0);
    const QStringList second = expectedBits(150);

    platform::Randomize(99);
    w.Trigger(0).click();  // Refresh
    EXPECT_EQ(digits(*w.Picture1), first);
    // If the redraw took new numbers, the digits would change here, and the second refresh would
    // also start later than draw 151.
    w.setWidth(w.Width() + 300);  // a resize shows the same bits
    // Delivers any posted resize and redraw events before the drawn record is read.
    QApplication::sendPostedEvents();
    EXPECT_EQ(digits(*w.Picture1), first);
    w.Trigger(0).click();
    EXPECT_EQ(digits(*w.Picture1), second);
    // Guards the test itself: with two equal lists, a refresh that repeated the old bits would
    // pass unnoticed.
    EXPECT_NE(first, second);
}

// One draw and the bit it must round to. The name becomes the end of the test's name, so it has to
// be unique and made of letters and digits.
struct BitCase {
    float draw;
    int bit;
    const char* name;
};

class BitRounding : public ::testing::TestWithParam<BitCase> {};

// The border belongs to 0: exactly 0.5 gives 0, and the first value tried above it gives 1.
TEST_P(BitRounding, IsOneOnlyAboveAHalf) { EXPECT_EQ(ComputerHardware::bitOf(GetParam().draw), GetParam().bit); }

INSTANTIATE_TEST_SUITE_P(Draws, BitRounding,
                         ::testing::Values(BitCase{0.0f, 0, "Zero"}, BitCase{0.49f, 0, "BelowHalf"},
                                           BitCase{0.5f, 0, "HalfGoesToEven"}, BitCase{0.50001f, 1, "JustAboveHalf"},
                                           BitCase{0.99999f, 1, "AlmostOne"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Intensity levels ------------------------------------------------------------------

// Draw order: level by level, within a level column by column, within a column row by row.
size_t intensityIndex(int level, int c, int r) { return static_cast<size_t>(150 * (level - 1) + 10 * (c - 1) + (r - 1)); }

std::vector<int> intensityBits() {
    // 8 levels of 15 columns by 10 rows make 1200 bits.
    std::vector<int> bits = patternBits(1200);
    // From level 1 down these bits read 01101001, which is 64 + 32 + 8 + 1 = 105, the value the
    // tests expect for the top left pixel.
    const int topLeft[8] = {0, 1, 1, 0, 1, 0, 0, 1};
    for (int level = 1; level <= 8; ++level) bits[intensityIndex(level, 1, 1)] = topLeft[level - 1];
    for (int level = 1; level <= 8; ++level) {
        bits[intensityIndex(level, 2, 1)] = 0;  // black in every colour
        bits[intensityIndex(level, 3, 1)] = 1;  // full intensity
    }
    return bits;
}

TEST_F(VideoMemoryTest, IntensityLevelsBuildEachCodeFromLevelOneLeftmostAndShadeEveryPixelByIt) {
    ComputerHardware& w = openSub(5);
    const std::vector<int> bits = intensityBits();
    w.RandomNumber = drawsOf(drawsFor(bits));
    w.Trigger(0).click();  // Refresh

    QStringList expectedDigits;
    for (int b : bits) expectedDigits << QString::number(b);
    EXPECT_EQ(digits(*w.Picture1), expectedDigits) << "1200 digits, level by level";
    // The front level's digit of the top left cell.
    EXPECT_EQ(lastTextAt(*w.Picture1, 15 + 80, 15 + 80), QStringLiteral("1"));

    // The two spaces before 105 are part of the expected text, so the match fails if the number's
    // leading space is lost.
    EXPECT_EQ(textsAt(*w.Picture1, 20, 295), QStringList{QStringLiteral("8-bit binary code 01101001 =  105")});
    const QImage image = w.Picture1->Image();
    for (int c = 1; c <= 15; ++c) {
        for (int r = 1; r <= 10; ++r) {
            SCOPED_TRACE("column " + std::to_string(c) + ", row " + std::to_string(r));
            // The cell is held fixed while the level varies, so the eight bits are picked 150
            // places apart in the draw order.
            const int v = valueOf(bits, [&](int level) { return intensityIndex(level, c, r); });
            // Boxes stand 17 units apart and the pixel below is sampled 8 units in, near the
            // middle. Equal red, green and blue make the shade a grey.
            EXPECT_EQ(filledBoxColourAt(*w.Picture1, 410 + 17 * c, 120 + 17 * r), rgb(v, v, v));
            EXPECT_EQ(pixelAt(image, *w.Picture1, 418 + 17 * c, 128 + 17 * r), QColor(v, v, v));
        }
    }
    // Columns 2 and 3 of row 1 were set to all zeros and all ones, so both ends of the scale are
    // checked against fixed numbers, without valueOf.
    EXPECT_EQ(filledBoxColourAt(*w.Picture1, 410 + 34, 137), rgb(0, 0, 0));
    EXPECT_EQ(filledBoxColourAt(*w.Picture1, 410 + 51, 137), rgb(255, 255, 255));
}

TEST_F(VideoMemoryTest, NextColourRunsThroughTheSixColoursBackToGreyAndOpeningSetsGreyAgain) {
    ComputerHardware& w = openSub(5);
    const std::vector<int> bits = intensityBits();
    // No Refresh follows: the first press of Next Colour is already expected to show these bits.
    w.RandomNumber = drawsOf(drawsFor(bits));
    const int v = 105;  // the top left pixel
    // The list is in press order. Red carries a green part of 1, which is why the black pixel
    // below is expected as (0, 1, 0) on the press with index 3.
    const QColor expected[7] = {QColor(0, 0, v), QColor(0, v, 0), QColor(0, v, v), QColor(v, 1, 0),
                                QColor(v, 0, v), QColor(v, v, 0), QColor(v, v, v)};
    const char* names[7] = {"blue", "green", "cyan", "red", "magenta", "yellow", "grey"};
    for (int press = 0; press < 7; ++press) {
        SCOPED_TRACE(names[press]);
        w.Trigger(1).click();  // Next Colour
        // The colours are numbered 1 to 7 and the page opens on 7, grey, so the first press wraps
        // round to 1, blue.
        EXPECT_EQ(w.IntensityColour, press + 1);
        const auto record = filledBoxColourAt(*w.Picture1, 427, 137);
        // Stops the test when no box is found, since the value is dereferenced next.
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(colourOf(*record), expected[press]);
        EXPECT_EQ(pixelAt(*w.Picture1, 435, 145), expected[press]);
        // The black pixel stays black in every colour, apart from red's green of 1.
        EXPECT_EQ(filledBoxColourAt(*w.Picture1, 444, 137), press == 3 ? rgb(0, 1, 0) : rgb(0, 0, 0));
    }
    // Moves off grey before the page is opened again; after seven presses the colour is already 7,
    // and the reset could not be seen.
    w.Trigger(1).click();
    EXPECT_EQ(w.IntensityColour, 1);
    openSub(5);
    // Read through the old reference, so this relies on the page opening again in the same window.
    EXPECT_EQ(w.IntensityColour, 7);
}

// The shades a pixel takes are as many as its code of one bit a level can
// count: 2 to the power of the bits of the example code, the levels of the
// page's title.
TEST_F(VideoMemoryTest, ShadesAreTwoToThePowerOfTheBitsOfAPixel) {
    ComputerHardware& w = openSub(5);
    const QStringList example = textsAt(*w.Picture1, 20, 295);
    // Must hold before front() is used on the list.
    ASSERT_EQ(example.size(), 1);
    // Reads the stated bit count, the code and its value out of the page's own text. The equals
    // sign may be followed by more than one space.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(\\d+)-bit binary code ([01]+) = +(\\d+)$")).match(example.front());
    ASSERT_TRUE(m.hasMatch()) << example.front().toStdString();
    const int bits = static_cast<int>(m.captured(2).size());
    EXPECT_EQ(m.captured(1).toInt(), bits);
    // An 8 digit code gives 1 << 8 = 256 shades, so the title, the label and the range text are
    // all checked against the code shown on the page.
    const int shades = 1 << bits;
    EXPECT_EQ(textsAt(*w.Picture1, 315, 50), QStringList{QStringLiteral("Shades ") + QChar(0xD7) + QStringLiteral(" ") + QString::number(shades)});
    EXPECT_TRUE(w.Caption().endsWith(QString::number(shades) + QStringLiteral(" Intensity Levels."))) << w.Caption().toStdString();
    // 0 to 255: the darkest and the brightest of the shades.
    EXPECT_EQ(textsAt(*w.Picture1, 400, 110),
              QStringList{QStringLiteral("Shades range from 0 (min) to %1 (max) intensity.").arg(shades - 1)});
}

TEST_F(VideoMemoryTest, IntensityTextsAndPointerStandWhereTheStudentReadsThem) {
    ComputerHardware& w = openSub(5);
    const QString x = QString(QChar(0xD7));
    EXPECT_EQ(textsAt(*w.Picture1, 315, 50), QStringList{QStringLiteral("Shades ") + x + QStringLiteral(" 256")});
    EXPECT_EQ(textsAt(*w.Picture1, 440, 35),
              QStringList{QStringLiteral("800 ") + x + QStringLiteral(" 600 = 480000 pixels or RAM locations.")});
    EXPECT_EQ(textsAt(*w.Picture1, 20, 270), QStringList{QStringLiteral("Example. row 1. column 1.")});
    EXPECT_TRUE(filledBoxAt(*w.Picture1, 420, 130, 6)) << "the monitor";
    // The zigzag pointer starts at (260, 20) with its first step of 10 across and 2 down.
    bool zigzag = false;
    // Recorded heights carry the page's scaling of 1.28, so a drawing height of 20 is looked for
    // at 25.6, while x is not scaled. The height of the line's far end is not checked.
    for (const platform::DrawItem& item : w.Picture1->drawn())
        if (item.kind == platform::DrawItem::Kind::Line && std::abs(item.p1.x() - 260) < 0.6 &&
            std::abs(item.p1.y() - 20 * 1.28) < 0.6 && std::abs(item.p2.x() - 270) < 0.6 && item.colour == 0)
            zigzag = true;
    EXPECT_TRUE(zigzag);
    // Eight matrices, the front one at (90, 90).
    for (int level = 1; level <= 8; ++level) EXPECT_TRUE(filledBoxAt(*w.Picture1, 10 * level + 10, 10 * level + 10, 11));
}

TEST_F(VideoMemoryTest, TheClockReseedNeverRestartsTheSequenceWhenTheClockStandsStill) {
    // The clock is stopped before the page opens, so every reading of it gives the same time.
    platform::setClockHandler([] { return QDateTime(QDate(2026, 3, 1), QTime(10, 0, 0)); });
    ComputerHardware& w = openSub(5);
    w.Trigger(0).click();
    const QStringList bits = digits(*w.Picture1);
    ASSERT_EQ(bits.size(), 1200);
    const auto ones = bits.count(QStringLiteral("1"));
    // The bounds are 40 and 60 per cent of 1200. Restarting from the same clock value before every
    // draw would repeat one number, leaving no ones or nothing but ones.
    EXPECT_GT(ones, 480);
    EXPECT_LT(ones, 720);
    int changes = 0;
    // Counts neighbouring digits that differ, out of 1199 pairs; fair bits give about 600. This
    // also catches long runs of one digit, which the count of ones alone would let through.
    for (qsizetype i = 1; i < bits.size(); ++i) changes += bits[i] != bits[i - 1];
    EXPECT_GT(changes, 450) << "the bits still vary";
    w.Trigger(0).click();
    // With the clock still standing, a refresh that began again from the time alone would show the
    // same digits.
    EXPECT_NE(digits(*w.Picture1), bits) << "a refresh draws a new set";
}

// ---- Colour monitor --------------------------------------------------------------------

// Draw order: channel red, green, blue; level; column; row.
size_t monitorIndex(int channel, int level, int c, int r) {
    // A level holds 9 columns of 6 rows, 54 bits, and a channel 8 levels, 432 bits. Green, level
    // 6, column 2, row 1 is 432 + 270 + 6 + 0 = 708.
    return static_cast<size_t>(432 * channel + 54 * (level - 1) + 6 * (c - 1) + (r - 1));
}

TEST_F(VideoMemoryTest, ColourMonitorMixesEveryPixelFromItsThreeCodesAndExplainsTheTopLeftOne) {
    ComputerHardware& w = openSub(6);
    std::vector<int> bits = patternBits(3 * 432);
    // Column 2, row 1: red 5 with green and blue 0, a very dark red.
    for (int level = 1; level <= 8; ++level) {
        // Level 6 weighs 4 and level 8 weighs 1, which makes the red value 5.
        bits[monitorIndex(0, level, 2, 1)] = level == 6 || level == 8;
        bits[monitorIndex(1, level, 2, 1)] = 0;
        bits[monitorIndex(2, level, 2, 1)] = 0;
        for (int k = 0; k < 3; ++k) bits[monitorIndex(k, level, 3, 1)] = 1;  // white
    }
    w.RandomNumber = drawsOf(drawsFor(bits));
    w.Trigger(0).click();  // Refresh

    QStringList expectedDigits;
    for (int b : bits) expectedDigits << QString::number(b);
    EXPECT_EQ(digits(*w.Picture1), expectedDigits);

    const QImage image = w.Picture1->Image();
    // Columns and rows count from 1 here, so the array has one more place in each direction and
    // index 0 stays unused.
    int intensity[3][10][7] = {};
    for (int c = 1; c <= 9; ++c) {
        for (int r = 1; r <= 6; ++r) {
            SCOPED_TRACE("column " + std::to_string(c) + ", row " + std::to_string(r));
            for (int k = 0; k < 3; ++k)
                intensity[k][c][r] = valueOf(bits, [&](int level) { return monitorIndex(k, level, c, r); });
            const int red = intensity[0][c][r], green = intensity[1][c][r], blue = intensity[2][c][r];
            EXPECT_EQ(filledBoxColourAt(*w.Picture1, 262 + 17 * c, 185 + 17 * r), rgb(red, green, blue));
            EXPECT_EQ(pixelAt(image, *w.Picture1, 270 + 17 * c, 193 + 17 * r), QColor(red, green, blue));
        }
    }
    // A red of 5 alone is a small number when packed with red in the lowest byte, and could be
    // mistaken for a palette code. The rendered pixel shows that it is drawn as a very dark red.
    EXPECT_EQ(pixelAt(image, *w.Picture1, 270 + 34, 193 + 17), QColor(5, 0, 0)) << "not colour code 5";
    EXPECT_EQ(pixelAt(image, *w.Picture1, 270 + 51, 193 + 17), QColor(255, 255, 255));

    // One line of explanation for each channel, in the order red, green, blue.
    const int lineY[3] = {255, 275, 295};
    for (int k = 0; k < 3; ++k) {
        const QString code = codeOf(bits, [&](int level) { return monitorIndex(k, level, 1, 1); });
        EXPECT_EQ(textsAt(*w.Picture1, 20, lineY[k]),
                  QStringList{QStringLiteral("8-bit binary code ") + code + QStringLiteral(" = ") +
                              platform::Str(static_cast<double>(intensity[k][1][1]))});
        // Str puts a space before a positive number, hence two spaces after the equals sign.
        // value(0) yields an empty string when no text is found, so the check fails instead of
        // reading past the list.
        EXPECT_TRUE(textsAt(*w.Picture1, 20, lineY[k]).value(0).contains(QStringLiteral(" =  ")));
    }
    EXPECT_EQ(textsAt(*w.Picture1, 20, 230), QStringList{QStringLiteral("Example. row 1. column 1.")});
}

TEST_F(VideoMemoryTest, EachGunsBeamHasTheGunsOwnColour) {
    ComputerHardware& w = openSub(6);
    struct Gun {
        double x, y;
        platform::OleColor colour;
    };
    // The end point and colour of each gun, with y before the page's scaling: 220 is recorded as
    // 281.6.
    const Gun guns[3] = {{521, 220, rgb(255, 0, 0)}, {540, 220, rgb(0, 0, 255)}, {533, 210, rgb(0, 255, 0)}};
    for (const Gun& g : guns) {
        bool beam = false, barrel = false;
        for (const platform::DrawItem& item : w.Picture1->drawn()) {
            // Lines of other colours are passed over, so a beam or barrel drawn in another gun's
            // colour leaves its flag false.
            if (item.kind != platform::DrawItem::Kind::Line || item.colour != g.colour) continue;
            // A beam is a thin line from x = 355 to the gun; the barrel is the line of width 10
            // that starts at the gun.
            if (std::abs(item.p1.x() - 355) < 0.6 && std::abs(item.p2.x() - g.x) < 0.6 &&
                std::abs(item.p2.y() - g.y * 1.28) < 0.6 && item.width == 1)
                beam = true;
            if (std::abs(item.p1.x() - g.x) < 0.6 && item.width == 10) barrel = true;
        }
        EXPECT_TRUE(beam) << g.x;
        EXPECT_TRUE(barrel) << g.x;
    }
    EXPECT_TRUE(filledBoxAt(*w.Picture1, 270, 195, 0)) << "the screen";
}

TEST_F(VideoMemoryTest, ASeededRunDrawsTheSamePagesAgain) {
    // The fixed time keeps any seeding from the clock the same in both drawings.
    platform::setClockHandler([] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0, 7)); });
    for (int sub : {4, 5, 6}) {
        SCOPED_TRACE(sub);
        // Seeded before the page opens, because the first set of digits is the one drawn on
        // opening.
        platform::Randomize(7);
        ComputerHardware& w = openSub(sub);
        const QStringList first = digits(*w.Picture1);
        platform::Randomize(7);
        // The refresh has to give the digits of the opening, so both must take their draws from
        // the seed in the same order.
        w.Trigger(0).click();
        EXPECT_EQ(digits(*w.Picture1), first);
    }
}

}  // namespace
}  // namespace hardwaretest
