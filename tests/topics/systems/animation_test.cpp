// The two animated pages of the computer hardware window, driven tick by
// tick by hand: the flat panel scan (Timer1) and the CD-ROM/DVD track (Timer2).
#include "library/shared.h"
#include "platform/colour.h"
#include "shell/shellstate.h"
#include "shell/toolbarcommand.h"
#include "tests/topics/systems/computerhardwarefixture.h"

#include <QFile>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#if defined(__SANITIZE_ADDRESS__)
// The bytes the program holds on the sanitizer's heap (not every compiler
// ships the header that declares it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace hardwaretest {
namespace {

using platform::DrawItem;
using platform::qbColor;
using platform::rgb;
using tavimo::ComputerHardware;

// The memory this process holds in MB (0 when it cannot be read): its
// resident memory, or, built with AddressSanitizer, what its heap holds,
// since the sanitizer keeps the blocks a program frees resident in its
// quarantine (256 MB of them by default) before it reuses them.
double heldMb() {
#if defined(__SANITIZE_ADDRESS__)
    // Converts bytes to megabytes, the same unit the other branch returns, so a caller can hold
    // either against one limit.
    return double(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
#else
    QFile f(QStringLiteral("/proc/self/status"));
    // Where this file cannot be opened, two readings are both 0 and their difference is 0 as well.
    if (!f.open(QIODevice::ReadOnly)) return 0;
    // The line reads like "VmRSS:   20480 kB". Dropping its first six characters and the padding
    // leaves "20480 kB", whose first word divided by 1024 gives 20 MB.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
#endif
}

// ---- Flat panel ------------------------------------------------------------------------

struct TriadColours {
    // An unlit sub-pixel is still a box, drawn in black, so it is held here as rgb(0, 0, 0) and
    // not as a missing value.
    platform::OleColor red, green, blue;
    bool operator==(const TriadColours&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of the type it prints.
void PrintTo(const TriadColours& t, std::ostream* os) {
    *os << std::hex << "(" << t.red << ", " << t.green << ", " << t.blue << ")";
}

// The triad the rule gives a pixel: white, but red, green or blue alone
// inside the three bars of lines 110 to 190.
TriadColours expectedTriad(int column, int line) {
    int r = 255, g = 255, b = 255;
    if (line > 100 && line < 200) {
        if (column > 130 && column < 180) g = b = 0;
        if (column > 200 && column < 250) r = b = 0;
        if (column > 270 && column < 320) r = g = 0;
    }
    // Each part goes into its own colour code because the page draws three separate boxes, not one
    // box of the mixed colour.
    return {rgb(r, 0, 0), rgb(0, g, 0), rgb(0, 0, b)};
}

// Turns the scan into values that can be compared: one firing of Timer1 moves it by one pixel, and
// the boxes that firing added are read back from the picture's drawing record. A test must
// therefore call tick in scan order, 26 columns to a line, or the boxes will not be at the place
// it asks for.
class FlatPanelTest : public ComputerHardwareTest {
protected:
    // One tick; the triad it drew (the three small boxes at its column and line).
    static std::optional<TriadColours> tick(ComputerHardware& w, int column, int line) {
        // Taken before the timer fires, so that only boxes drawn by this tick count and a triad
        // left from an earlier tick cannot pass for the new one.
        const size_t from = w.Picture1->drawn().size();
        w.Timer1->fire();
        auto box = [&](int x) { return boxFrom(*w.Picture1, x, line, from); };
        // The sub-pixels are three units wide and side by side. For column 100 their left edges
        // are at 97, 100 and 103, for red, green and blue in that order.
        const auto r = box(column - 3), g = box(column), b = box(column + 3);
        // A triad counts only when it is complete. The last tick of a frame gives nothing here,
        // because the screen is black again once it has run.
        if (!r || !g || !b) return std::nullopt;
        return TriadColours{*r, *g, *b};
    }
    static std::optional<platform::OleColor> boxFrom(const platform::PictureBox& box, double x, double y, size_t from) {
        const auto& items = box.drawn();
        // The record can be shorter than `from` if the tick cleared the picture. The start is then
        // the end of the record, and the search finds nothing.
        for (size_t i = std::min(from, items.size()); i < items.size(); ++i)
            if (items[i].kind == DrawItem::Kind::FilledBox && std::abs(items[i].p1.x() - x) < 0.6 &&
                std::abs(items[i].p1.y() - y * 1.28) < 0.6 && std::abs(items[i].p2.x() - items[i].p1.x() - 3) < 0.6)
                return items[i].colour;
        return std::nullopt;
    }
    // The row count comes first and the column count second; expected lists must keep that order.
    static QStringList counters(const ComputerHardware& w) {
        return {lastTextAt(*w.Picture1, 495, 90), lastTextAt(*w.Picture1, 585, 90)};
    }
    static bool screenBlackedAfter(const ComputerHardware& w) {
        return filledBoxColourAt(*w.Picture1, 80, 50) == qbColor(0);
    }
};

TEST_F(FlatPanelTest, TheFirstTickLightsAWhiteTriadAtTheTopLeftAndCountsRowAndColumnOne) {
    ComputerHardware& w = openSub(3);
    EXPECT_TRUE(filledBoxAt(*w.Picture1, 80, 50, 0)) << "the black screen";
    EXPECT_TRUE(filledBoxAt(*w.Picture1, 70, 40, 3)) << "the bezel";
    EXPECT_EQ(filledBoxColourAt(*w.Picture1, 520, 200), rgb(255, 0, 0));
    EXPECT_EQ(filledBoxColourAt(*w.Picture1, 545, 200), rgb(0, 0, 255));
    EXPECT_EQ(filledBoxColourAt(*w.Picture1, 570, 200), rgb(0, 255, 0));
    EXPECT_EQ(textsAt(*w.Picture1, 500, 230), QStringList{QStringLiteral("Thin Film Transistor (TFT).")});

    // The page is compared with the rule, and the next line compares the rule with written-out
    // colours, so the two cannot agree merely by sharing a mistake.
    EXPECT_EQ(tick(w, 100, 80), expectedTriad(100, 80));
    EXPECT_EQ(expectedTriad(100, 80), (TriadColours{rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255)}));
    EXPECT_EQ(counters(w), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(textsAt(*w.Picture1, 460, 70).value(0), QStringLiteral("Row Count"));
    // The triad on the screen: white to the eye.
    EXPECT_EQ(pixelAt(*w.Picture1, 98, 82), QColor(255, 0, 0));
    // The points read, 98, 101 and 104, each lie one unit inside a box whose left edge is at 97,
    // 100 or 103.
    EXPECT_EQ(pixelAt(*w.Picture1, 101, 82), QColor(0, 255, 0));
    EXPECT_EQ(pixelAt(*w.Picture1, 104, 82), QColor(0, 0, 255));
}

// Walks the frame in the order the page scans it: 15 lines of 26 columns make 390 ticks. The loops
// must not skip a pixel, since each call of tick moves the page on by one whatever column and line
// it is given.
TEST_F(FlatPanelTest, AWholeFrameFollowsTheBarRuleAndTheNextStartsOnABlackScreen) {
    ComputerHardware& w = openSub(3);
    int ticks = 0;
    for (int line = 80; line <= 220; line += 10) {
        for (int column = 100; column <= 350; column += 10) {
            ++ticks;
            SCOPED_TRACE("column " + std::to_string(column) + ", line " + std::to_string(line));
            const auto triad = tick(w, column, line);
            EXPECT_EQ(counters(w), (QStringList{QString::number((line - 80) / 10 + 1), QString::number(column / 10 - 9)}));
            if (column == 350 && line == 220) {
                EXPECT_TRUE(screenBlackedAfter(w)) << "the last pixel blacks the screen out";
                EXPECT_FALSE(triad.has_value());
            } else {
                EXPECT_EQ(triad, expectedTriad(column, line));
            }
        }
    }
    EXPECT_EQ(ticks, 390);
    EXPECT_EQ(pixelAt(*w.Picture1, 150, 150), QColor(0, 0, 0)) << "a black screen";
    EXPECT_EQ(tick(w, 100, 80), expectedTriad(100, 80)) << "the next frame starts at the top left";
    EXPECT_EQ(counters(w), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
}

// One pixel of the scan and which of its sub-pixels are lit. The flags are written out by hand, so
// these cases do not depend on expectedTriad. The name becomes part of the test's name, which
// GoogleTest limits to letters, digits and underscores.
struct Cell {
    int column, line;
    bool red, green, blue;
    const char* name;
};

class ScanCells : public FlatPanelTest, public ::testing::WithParamInterface<Cell> {};

TEST_P(ScanCells, LightTheSubPixelsTheBarsGive) {
    const Cell& c = GetParam();
    ComputerHardware& w = openSub(3);
    const int before = (c.line - 80) / 10 * 26 + (c.column - 100) / 10;
    for (int i = 0; i < before; ++i) w.Timer1->fire();
    const auto triad = tick(w, c.column, c.line);
    // Stops the test here if no triad was drawn, as the next line dereferences the optional.
    ASSERT_TRUE(triad.has_value());
    EXPECT_EQ(*triad, (TriadColours{rgb(c.red ? 255 : 0, 0, 0), rgb(0, c.green ? 255 : 0, 0), rgb(0, 0, c.blue ? 255 : 0)}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScanCells,
                         ::testing::Values(Cell{140, 80, true, true, true, "Column140Line80White"},
                                           Cell{140, 110, true, false, false, "Column140Line110RedOnly"},
                                           Cell{180, 150, true, true, true, "Column180Line150White"},
                                           Cell{200, 150, true, true, true, "Column200Line150White"},
                                           Cell{210, 150, false, true, false, "Column210Line150GreenOnly"},
                                           Cell{310, 190, false, false, true, "Column310Line190BlueOnly"},
                                           Cell{310, 200, true, true, true, "Column310Line200White"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlatPanelTest, StopAndStartAndARedrawContinueWithTheNextPixel) {
    ComputerHardware& w = openSub(3);
    // Five ticks light columns 100 to 140, so the next pixel after stopping and starting is column
    // 150.
    for (int i = 0; i < 5; ++i) w.Timer1->fire();
    w.Trigger(1).click();  // Stop Scan
    EXPECT_FALSE(w.Timer1->Enabled());
    w.Trigger(0).click();  // Start Scan
    EXPECT_EQ(tick(w, 150, 80), expectedTriad(150, 80));

    scaleUp(w);  // a redraw shows the scan as far as it came, and it goes on
    EXPECT_EQ(pixelAt(*w.Picture1, 101, 82), QColor(0, 255, 0)) << "the first triad stays lit";
    EXPECT_EQ(tick(w, 160, 80), expectedTriad(160, 80));
    // Column 160 is the seventh of the line; a redraw that moved or restarted the scan would show
    // another count.
    EXPECT_EQ(counters(w), (QStringList{QStringLiteral("1"), QStringLiteral("7")}));

    openSub(3);  // choosing the sub-topic starts at the top left again
    EXPECT_EQ(pixelAt(*w.Picture1, 101, 82), QColor(0, 0, 0)) << "a black screen";
    EXPECT_EQ(tick(w, 100, 80), expectedTriad(100, 80));
    EXPECT_EQ(counters(w), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
}

// The scan after some ticks: every redraw shows the counters and every triad
// lit so far on the frame, and leaves the scan where it was.
struct ScanRedrawCase {
    const char* name;
    int ticks;
};

void PrintTo(const ScanRedrawCase& c, std::ostream* os) { *os << c.name; }

class ScanRedraws : public FlatPanelTest, public ::testing::WithParamInterface<ScanRedrawCase> {};

TEST_P(ScanRedraws, ShowTheCountersAndEveryTriadLitOnTheFrame) {
    const int ticks = GetParam().ticks;
    ComputerHardware& w = openSub(3);
    for (int i = 0; i < ticks; ++i) w.Timer1->fire();
    // From the scan order: 26 columns a line, 15 lines a frame; the frame's
    // last triad leaves a black screen for the next frame.
    const int inFrame = (ticks - 1) % 390 + 1;
    const int column = 100 + 10 * ((inFrame - 1) % 26);
    const int line = 80 + 10 * ((inFrame - 1) / 26);
    // After the 390th tick no triad is left, yet the counters and the scan position still name the
    // last pixel.
    const int lit = inFrame == 390 ? 0 : inFrame;
    const QStringList expectedCounters{QString::number((line - 80) / 10 + 1), QString::number(column / 10 - 9)};
    // These run one after the other on the same window, so each redraw starts from what the one
    // before it left. None of them fires the timer, which is why one set of expected values serves
    // all three.
    const std::function<void()> redraws[] = {
        [&] { scaleUp(w); },
        [&] { tavimo::RunToolbarCommand(tavimo::ToolCopy); },
        [&] {
            w.setWidth(w.Width() - 900);
            // Delivers the events queued by the change of width, so that the redraw they cause is
            // done before the checks.
            QApplication::sendPostedEvents();
        },
    };
    for (size_t r = 0; r < std::size(redraws); ++r) {
        SCOPED_TRACE("redraw " + std::to_string(r));
        redraws[r]();
        EXPECT_EQ(counters(w), expectedCounters);
        // The window keeps the pixel drawn last, not the one to come next.
        EXPECT_EQ(w.ScanColumn, column);
        EXPECT_EQ(w.ScanRow, line);
        EXPECT_TRUE(w.Timer1->Enabled());
        for (int k = 0; k < 390; ++k) {
            const int c = 100 + 10 * (k % 26);
            const int l = 80 + 10 * (k / 26);
            // Searches the record from its start, because a redraw has to bring back the triads of
            // all earlier ticks of the frame.
            auto box = [&](int x) { return boxFrom(*w.Picture1, x, l, 0); };
            const auto red = box(c - 3), green = box(c), blue = box(c + 3);
            if (k < lit) {
                ASSERT_TRUE(red && green && blue) << "column " << c << ", line " << l;
                EXPECT_EQ((TriadColours{*red, *green, *blue}), expectedTriad(c, l)) << "column " << c << ", line " << l;
            } else {
                // Not one of the three boxes may be there; a black triad would fail as well, since
                // it is still a box.
                EXPECT_FALSE(red || green || blue) << "column " << c << ", line " << l << " not yet scanned";
            }
        }
    }
}

// The tick counts lie on both sides of each turn in the scan: 26 and 27 around the end of a line,
// 389, 390 and 392 around the end of a frame.
INSTANTIATE_TEST_SUITE_P(Ticks, ScanRedraws,
                         ::testing::Values(ScanRedrawCase{"FirstTriad", 1}, ScanRedrawCase{"MidFirstLine", 5},
                                           ScanRedrawCase{"EndOfFirstLine", 26}, ScanRedrawCase{"StartOfSecondLine", 27},
                                           ScanRedrawCase{"InsideTheBars", 6 * 26 + 9},
                                           ScanRedrawCase{"LastButOneOfTheFrame", 389},
                                           ScanRedrawCase{"FrameComplete", 390},
                                           ScanRedrawCase{"NextFrameBegun", 392}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlatPanelTest, AScanLeftRunningKeepsItsRecordAndMemoryBounded) {
    ComputerHardware& w = openSub(3);
    // Just over five frames run before the first reading, so memory taken once at the start is not
    // counted as growth.
    for (int i = 0; i < 2000; ++i) w.Timer1->fire();
    const double startMb = heldMb();
    size_t largest = 0;
    for (int i = 0; i < 100000; ++i) {
        w.Timer1->fire();
        largest = std::max(largest, w.Picture1->drawn().size());
    }
    // The loop covers about 256 frames with three boxes for nearly every tick, so a record that
    // was not cleared between frames would pass this limit early.
    EXPECT_LT(largest, 4000u) << "about one frame's drawing";
    // The limit is on growth since the first reading, with room for the allocator's own variation.
    EXPECT_LT(heldMb() - startMb, 40.0);
}

// ---- CD-ROM/DVD -------------------------------------------------------------------------

class CdRomTest : public ComputerHardwareTest {
protected:
    // The labels above the 20 cells, the output data, and whether the
    // reflected light reaches the detector, as drawn.
    // The labels stop with the label layer at the picture's edge: cells 1 to 17.
    static constexpr int LabelledCells = 17;
    // Cell i has its label at 40 * i - 5, so the list runs from x = 35 to x = 675 and its element
    // 0 belongs to cell 1.
    static QStringList labels(const ComputerHardware& w) {
        QStringList l;
        for (int i = 1; i <= LabelledCells; ++i) l << lastTextAt(*w.Picture1, 40 * i - 5, 50);
        return l;
    }
    static QStringList output(const ComputerHardware& w) {
        QStringList l;
        for (int i = 1; i <= 20; ++i) l << lastTextAt(*w.Picture1, 10 * i + 375, 255);
        return l;
    }
    static bool reflected(const ComputerHardware& w) { return filledBoxAt(*w.Picture1, 257, 192, 14); }

    // What the page must show for a track (cells 1 to 20).
    static QStringList expectedLabels(const std::vector<int>& track) {
        // A label is 1 where a cell differs from the one before it, and the cell before the first
        // counts as land. A track starting 0, 1, 1, 0 is labelled 0, 1, 0, 1: the labels mark the
        // edges of a pit, not the pit itself.
        QStringList l;
        for (size_t i = 0; i < track.size() && i < LabelledCells; ++i)
            l << ((i == 0 ? 0 : track[i - 1]) != track[i] ? "1" : "0");
        return l;
    }
    static QStringList asTexts(const std::vector<int>& track) {
        QStringList l;
        for (int t : track) l << QString::number(t);
        return l;
    }
    // A pit is known by a line of width 3 that starts at the cell's left edge, 40 * cell, at
    // height 70. Only the starting point is compared.
    static bool pitDrawnAt(const ComputerHardware& w, int cell) {
        for (const DrawItem& item : w.Picture1->drawn())
            if (item.kind == DrawItem::Kind::Line && item.width == 3 && std::abs(item.p1.x() - 40 * cell) < 0.6 &&
                std::abs(item.p1.y() - 70 * 1.28) < 0.6)
                return true;
        return false;
    }
    // Checks everything drawn against a track of exactly 20 values, 1 for a pit and 0 for land.
    // The vector counts from 0, so track[5] is cell 6, the one under the beam.
    static void expectFrame(const ComputerHardware& w, const std::vector<int>& track) {
        EXPECT_EQ(labels(w), expectedLabels(track));
        EXPECT_EQ(output(w), asTexts(track));
        // The land reflects the beam back to the detector; a pit returns little light.
        const bool land = track[5] == 0;
        EXPECT_EQ(reflected(w), land) << "the reflected light exactly when cell 6 is land";
        EXPECT_EQ(filledBoxAt(*w.Picture1, 257, 90, 14), land) << "the reflected beam starts at the land";
        EXPECT_FALSE(filledBoxAt(*w.Picture1, 257, 70, 14)) << "no beam comes back from a pit";
        EXPECT_EQ(filledBoxAt(*w.Picture1, 250, 70, 15), land) << "land ends the focused beam";
        for (int cell = 1; cell <= 20; ++cell) EXPECT_EQ(pitDrawnAt(w, cell), track[cell - 1] == 1) << "cell " << cell;
    }
};

TEST_F(CdRomTest, TheFirstFrameShowsLandWithZeroLabelsAndARandomCellTwenty) {
    ComputerHardware& w = openSub(8);
    std::vector<int> track(20, 0);
    expectFrame(w, track);  // the page shows the track before any tick
    w.RandomNumber = drawsOf({0.9f});
    w.Timer2->fire();
    track[19] = 1;
    expectFrame(w, track);
    // The new pit is in cell 20, beyond the 17 labelled cells, so every visible label is still 0.
    EXPECT_EQ(labels(w), QStringList(LabelledCells, QStringLiteral("0")));
    EXPECT_EQ(textsAt(*w.Picture1, 250, 20), QStringList{QStringLiteral("CD-ROM/DVD (label side).")});
    EXPECT_EQ(w.PitTrack[0], 0);
}

TEST_F(CdRomTest, TheTextSaysTheLandReflectsAndAPitDisperses) {
    ComputerHardware& w = openSub(8);
    QStringList lines;
    for (int y : {110, 125, 140, 155}) lines << textsAt(*w.Picture1, 20, y);
    EXPECT_EQ(lines.join(u' '), QStringLiteral("Laser light is reflected back to mirror surface from the land. "
                                               "Light falling on a pit is dispersed."));
}

TEST_F(CdRomTest, ARunOfPitsIsLabelledOneOnItsFirstCellZeroInsideAndOneOnTheLandAfter) {
    ComputerHardware& w = openSub(8);
    // A draw must be above 0.5 to make a pit, so 0.50001 gives one and 0.5 gives land. Eight ticks
    // carry the first draw from cell 20 to cell 13, which puts the whole run and the land after it
    // under visible labels.
    w.RandomNumber = drawsOf({0.9f, 0.6f, 0.50001f, 0.5f, 0.1f, 0.1f, 0.1f, 0.1f});
    for (int i = 0; i < 8; ++i) w.Timer2->fire();
    std::vector<int> track(20, 0);
    track[12] = track[13] = track[14] = 1;
    expectFrame(w, track);
    EXPECT_EQ(labels(w).mid(12), (QStringList{"1", "0", "0", "1", "0"}));
}

TEST_F(CdRomTest, EveryFrameOfARunFollowsTheTrackAndTheReflectionFollowsCellSix) {
    ComputerHardware& w = openSub(8);
    const std::vector<float> draws = {0.9f, 0.2f, 0.7f, 0.7f, 0.3f, 0.5f, 0.8f, 0.1f, 0.6f, 0.6f, 0.6f, 0.4f, 0.95f};
    w.RandomNumber = drawsOf(draws);
    std::vector<int> track(20, 0);
    // A draw enters at cell 20 and reaches cell 6 fourteen ticks later, so 40 ticks bring both
    // pits and land under the beam and replace all the land the track began with.
    for (int tickNo = 0; tickNo < 40; ++tickNo) {
        SCOPED_TRACE("tick " + std::to_string(tickNo + 1));
        // The expected track moves as the page's does: cell 1 drops out, the others shift left by
        // one and the new cell joins on the right.
        track.erase(track.begin());
        track.push_back(draws[static_cast<size_t>(tickNo) % draws.size()] > 0.5f ? 1 : 0);
        w.Timer2->fire();
        expectFrame(w, track);
        // The window counts its cells from 1, the expected track from 0.
        for (size_t i = 1; i <= 20; ++i) EXPECT_EQ(w.PitTrack[i], track[i - 1]);
    }
}

TEST_F(CdRomTest, StopLeavesTheLastFrameAndStartContinuesTheSameTrack) {
    ComputerHardware& w = openSub(8);
    w.RandomNumber = drawsOf({0.9f, 0.1f});
    for (int i = 0; i < 3; ++i) w.Timer2->fire();
    const QStringList shown = labels(w);
    w.Trigger(1).click();  // Stop
    EXPECT_FALSE(w.Timer2->Enabled());
    EXPECT_EQ(labels(w), shown) << "the last frame stays";
    w.Trigger(0).click();  // Start
    w.Timer2->fire();
    std::vector<int> track(20, 0);
    track[16] = 1, track[18] = 1;  // 1, 0, 1 entered, then 0
    expectFrame(w, track);
}

TEST_F(CdRomTest, LeavingTheSubTopicAndComingBackContinuesTheTrack) {
    ComputerHardware& w = openSub(8);
    w.RandomNumber = drawsOf({0.9f, 0.9f, 0.1f});
    for (int i = 0; i < 3; ++i) w.Timer2->fire();
    openSub(0);
    openSub(8);
    std::vector<int> track(20, 0);
    track[17] = track[18] = 1;
    expectFrame(w, track);  // shown at once, not blank
    w.Timer2->fire();       // the draws go on: 0.9
    track = std::vector<int>(20, 0);
    // The fourth tick shifts the pits from cells 18 and 19 to 17 and 18, and its draw of 0.9 adds
    // one in cell 20.
    track[16] = track[17] = track[19] = 1;
    expectFrame(w, track);
}

TEST_F(CdRomTest, PrintCopyAndResizeShowTheCurrentFrameWithoutMovingTheTrack) {
    ComputerHardware& w = openSub(8);
    w.RandomNumber = drawsOf({0.9f, 0.1f, 0.9f, 0.9f});
    // Four ticks bring the first pit to cell 17, the last one with a label, so a redraw that
    // shifted the track would change the labels as well.
    for (int i = 0; i < 4; ++i) w.Timer2->fire();
    const QStringList shown = labels(w);
    const auto track = w.PitTrack;
    scaleUp(w);
    EXPECT_EQ(labels(w), shown);
    tavimo::RunToolbarCommand(tavimo::ToolCopy);
    EXPECT_EQ(labels(w), shown);
    EXPECT_EQ(w.PitTrack, track) << "a redraw never shifts the track";
    EXPECT_TRUE(textsAt(*w.Picture1, 290, 290).contains(QStringLiteral("Laser Diode")));
}

TEST_F(CdRomTest, ATickDrawsAtItsOwnPlacesWhateverAnotherWindowLeftBehind) {
    ComputerHardware& w = openSub(8);
    // These globals are shared by the windows that draw. The test sets them to values this page
    // does not use, so a tick that relied on them would draw in the wrong place or on Calcbox.
    tavimo::DrawXOffset = 60;
    tavimo::DrawYScale = 1;
    tavimo::CurrentPicture = w.Calcbox;
    w.Timer2->fire();
    EXPECT_EQ(textsAt(*w.Picture1, 250, 20), QStringList{QStringLiteral("CD-ROM/DVD (label side).")});
    EXPECT_TRUE(w.Calcbox->drawn().empty());
    // The tick hands back the drawing state it found.
    EXPECT_EQ(tavimo::DrawXOffset, 60);
    EXPECT_FLOAT_EQ(tavimo::DrawYScale, 1.0f);
    EXPECT_EQ(tavimo::CurrentPicture.data(), w.Calcbox);
}

TEST_F(CdRomTest, ATrackLeftRunningKeepsItsRecordBounded) {
    ComputerHardware& w = openSub(8);
    size_t largest = 0;
    for (int i = 0; i < 5000; ++i) {
        w.Timer2->fire();
        largest = std::max(largest, w.Picture1->drawn().size());
    }
    // One frame has at least 37 texts, 17 labels and 20 output values, so frames piling up would
    // pass this limit within nine ticks.
    EXPECT_LT(largest, 300u) << "one frame";
}

}  // namespace
}  // namespace hardwaretest
