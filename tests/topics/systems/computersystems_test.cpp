// The computer systems window: the frame of its five sub-topics, the
// configuration, operating-system and network pages, and the network button.
#include "library/draw.h"
#include "shell/calcform.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/theory.h"
#include "shell/toolbarcommand.h"
#include "tests/topics/systems/computersystemsfixture.h"

#include <QApplication>
#include <string>

namespace systemstest {
namespace {

using tavimo::ComputerSystems;
using Kind = DrawItem::Kind;

// The captions below are joined from this string while the file's constants are being initialised,
// in order of definition, so it must stay above them. It ends in a colon and three spaces, which
// the captions keep. The WindowTitle checked further down is the bare "COMPUTER SYSTEMS" without
// either.
const QString Title = QStringLiteral("COMPUTER SYSTEMS:   ");
const QString StarCaption = Title + QStringLiteral("Local Area Networks.    Star Network.");
const QString BusCaption = Title + QStringLiteral("Local Area Networks.    Bus Network.");
const QString RingCaption = Title + QStringLiteral("Local Area Networks.    Ring Network.");

// One row describes what the window must look like after one sub-topic is opened. The panel flag
// drives several expectations at once: both panels, the picture height and the network button.
struct SubTopicCase {
    int subTopic;
    const char* caption;  // after the window title
    bool panel;
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
};

// Only sub-topic 2 has the panel. Its caption is the star's because the networks page opens on
// that view.
const SubTopicCase SubTopics[] = {
    {0, "Computer Hardware Configuration.", false, "HardwareConfiguration"},
    {1, "Computer Operating System.", false, "OperatingSystem"},
    {2, "Local Area Networks.    Star Network.", true, "LocalAreaNetworks"},
    {3, "Wide Area Network.", false, "WideAreaNetwork"},
    {4, "UK Telephone System.", false, "TelephoneSystem"},
};

class SystemsSubTopic : public ComputerSystemsTest, public ::testing::WithParamInterface<SubTopicCase> {};

// Runs once for each row of SubTopics. It opens the page, checks the window and the shared drawing
// and toolbar state that opening leaves behind, then asks for the notes through the toolbar as a
// user would.
TEST_P(SystemsSubTopic, OpensWithItsCaptionPanelToolbarAndNotes) {
    const SubTopicCase& c = GetParam();
    ComputerSystems& w = openSub(c.subTopic);
    ASSERT_EQ(tavimo::SubTopic[ComputerSystems::Slot], c.subTopic);
    const QString caption = Title + QString::fromLatin1(c.caption);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(w.WindowTitle, QStringLiteral("COMPUTER SYSTEMS"));
    EXPECT_EQ(shows(*w.Panel3D1, w), c.panel);
    EXPECT_EQ(shows(*w.SSPanel1, w), c.panel);
    // The panel repeats the window caption, and its text is compared only on the page where the
    // panel is visible.
    if (c.panel) { EXPECT_EQ(w.SSPanel1->Caption(), caption); }
    // The picture's scale follows the panel: 405 high beside it, 420 without.
    EXPECT_DOUBLE_EQ(w.Picture1->ScaleHeight(), c.panel ? 405 : 420);
    EXPECT_DOUBLE_EQ(w.Picture1->ScaleWidth(), 701);
    // Only the first of the three triggers is used, and only beside the panel; the other two stay
    // hidden on every page.
    EXPECT_EQ(shows(w.Trigger(0), w), c.panel);
    EXPECT_FALSE(shows(w.Trigger(1), w));
    EXPECT_FALSE(shows(w.Trigger(2), w));
    EXPECT_EQ(w.SelectButtonCount(), 0);
    // Print, Copy and Topic notes only.
    EXPECT_EQ(tavimo::ToolbarMask[ComputerSystems::Slot], 7);
    EXPECT_EQ(tavimo::CalcEnabled, 0);
    EXPECT_EQ(tavimo::GraphEnabled, 0);
    EXPECT_EQ(w.Picture1->toolTip(), QStringLiteral("Click over for details."));
    EXPECT_FLOAT_EQ(tavimo::DrawYScale, 1.28f);
    EXPECT_EQ(tavimo::DrawXOffset, 0);

    // The notes command loads the Theory window and fills the four shared TheoryText strings, so
    // everything below depends on it having run.
    tavimo::RunToolbarCommand(tavimo::ToolNotes);
    auto* notes = platform::loadedInstance<tavimo::Theory>();
    // This must be an ASSERT, since the pointer is null when no Theory window is loaded and the
    // next line dereferences it.
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->Caption(), caption);
    // The strings are shared globals, so the loop takes their addresses and reads what the command
    // has just stored. Each must have at least 61 characters, which rules out an empty or stub
    // paragraph.
    for (const QString* note : {&tavimo::TheoryText1, &tavimo::TheoryText2, &tavimo::TheoryText3, &tavimo::TheoryText4})
        EXPECT_GT(note->size(), 60) << "a note paragraph is missing";
}

// Without the name generator the cases would be numbered 0 to 4; with it, a failure report ends in
// a name such as LocalAreaNetworks.
INSTANTIATE_TEST_SUITE_P(Positions36To40, SystemsSubTopic, ::testing::ValuesIn(SubTopics),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComputerSystemsTest, EachSubTopicHasItsOwnNotes) {
    QStringList firsts;
    // TheoryText1 is overwritten by each notes command, so the text is collected right after the
    // command, before the next page is opened.
    for (int sub = 0; sub < ComputerSystems::SubTopicCount; ++sub) {
        openSub(sub);
        tavimo::RunToolbarCommand(tavimo::ToolNotes);
        firsts << tavimo::TheoryText1;
    }
    // Duplicates are dropped while the order of first occurrences is kept. Five distinct texts
    // therefore leave the list unchanged, and indexes 2 and 4 below still mean sub-topics 2 and 4.
    firsts.removeDuplicates();
    EXPECT_EQ(firsts.size(), ComputerSystems::SubTopicCount);
    EXPECT_TRUE(firsts[2].contains(QStringLiteral("local area network (LAN)")));
    EXPECT_TRUE(firsts[4].contains(QStringLiteral("(pstn)")));
}

// The operating system's notes agree with its page: task swapping is listed
// for the single PC, so the notes do not give it to the mainframe alone.
TEST_F(ComputerSystemsTest, OperatingSystemNotesAgreeWithTheListOfDuties) {
    ComputerSystems& w = openSub(1);
    ASSERT_NE(testing_support::findText(*w.Picture1, QStringLiteral("Swapping between Tasks.")), nullptr);
    tavimo::RunToolbarCommand(tavimo::ToolNotes);
    // The four paragraphs are joined so that the searches do not depend on which paragraph holds
    // the phrase.
    const QString notes = tavimo::TheoryText1 + tavimo::TheoryText2 + tavimo::TheoryText3 + tavimo::TheoryText4;
    EXPECT_TRUE(notes.contains(QStringLiteral("swapping between tasks among them"))) << notes.toStdString();
    EXPECT_FALSE(notes.contains(QStringLiteral("adds functions for multitasking"))) << notes.toStdString();
}

TEST_F(ComputerSystemsTest, AClickOnThePictureHidesTheNotesAndCalculations) {
    ComputerSystems& w = openSub(0);
    tavimo::RunToolbarCommand(tavimo::ToolNotes);
    auto& notes = platform::instance<tavimo::Theory>();
    auto& calc = platform::instance<tavimo::CalcForm>();
    // Both windows are shown explicitly because a Qt widget that was never shown already reports
    // isHidden() as true, and the test would then pass without the click doing anything.
    notes.show();
    calc.show();
    mouseClick(*w.Picture1, QPointF(5, 5));
    // The click hides the windows but does not unload them, so these references are still usable.
    // The network button behaves differently: it unloads the notes, as its own test shows.
    EXPECT_TRUE(notes.isHidden());
    EXPECT_TRUE(calc.isHidden());
}

// ---- Hardware configuration ----------------------------------------------------------

TEST_F(ComputerSystemsTest, ConfigurationDrawsBusLinesUnderSixBoxesWithEightArrowheads) {
    ComputerSystems& w = openSub(0);
    const platform::PictureBox& p = *w.Picture1;
    // A bus line is recognised by being black and two units wide, so lines of another width or
    // colour do not disturb the count.
    auto busLine = [](const DrawItem& i) {
        return i.kind == Kind::Line && i.width == 2 && i.colour == platform::qbColor(0);
    };
    EXPECT_EQ(count(p, busLine), 3);
    // This list holds every line on the page, not only the bus lines. Indexing it from 0 therefore
    // also requires the three bus lines to be the first lines drawn: one horizontal at 135, then
    // two verticals at x 330 and 390.
    const auto lines = items(p, Kind::Line);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_TRUE(at(lines[0]->p1, 220, 135) && at(lines[0]->p2, 500, 135));
    EXPECT_TRUE(at(lines[1]->p1, 330, 35) && at(lines[1]->p2, 330, 285));
    EXPECT_TRUE(at(lines[2]->p1, 390, 35) && at(lines[2]->p2, 390, 285));

    // Six boxes, each in its fill colour, all after the lines.
    const int fills[] = {2, 12, 11, 14, 3, 9};
    // Entry k belongs with fills[k]: the third box, for example, has colour 11 and its corner at
    // (100, 110).
    const double corners[][2] = {{295, 15}, {300, 85}, {100, 110}, {500, 110}, {300, 205}, {300, 260}};
    for (int k = 0; k < 6; ++k) {
        // The indexes are positions in drawing order, and later items cover earlier ones. A box
        // that came before the last bus line would have that line running across it.
        const int box = firstIndex(p, [&](const DrawItem& i) {
            return i.kind == Kind::FilledBox && i.colour == platform::qbColor(fills[k]) &&
                   at(i.p1, corners[k][0], corners[k][1]);
        });
        EXPECT_GT(box, lastIndex(p, busLine)) << "box " << k;
    }
    for (const char* line : {"External", "Memory (Hard Disk)", "Central", "Processing", "Unit (CPU)", "Input",
                             "Devices", "Output", "Cache Memory", "Main", "Memory (RAM)"})
        EXPECT_GE(shownCount(p, QString::fromLatin1(line)), 1) << line;

    // Eight black arrowheads, drawn over the boxes.
    const auto heads = items(p, Kind::Pie);
    // The count is asserted because the loop below indexes all eight entries.
    ASSERT_EQ(heads.size(), 8u);
    // The tips lie on the bus lines: the first two on the horizontal at 135, the next three on x
    // 330 and the last three on x 390. Several meet a box edge exactly, such as (330, 205) and
    // (330, 260), which touch the tops of the boxes with corners at 205 and 260.
    const double tips[][2] = {{300, 135}, {500, 135}, {330, 65},  {330, 205},
                              {330, 260}, {390, 85},  {390, 188}, {390, 242}};
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(at(heads[k]->p1, tips[k][0], tips[k][1])) << "arrowhead " << k;
        EXPECT_EQ(heads[k]->fillColour, platform::qbColor(0));
    }
    // The horizontal pair is slightly smaller than the vertical ones; one arrowhead of each group
    // is sampled.
    EXPECT_DOUBLE_EQ(heads[0]->radius, 9);
    EXPECT_DOUBLE_EQ(heads[2]->radius, 10);
}

TEST_F(ComputerSystemsTest, ConfigurationListsFitThePictureAtSizeEight) {
    ComputerSystems& w = openSub(0);
    const platform::PictureBox& p = *w.Picture1;
    const DrawItem* heading = textItem(p, QStringLiteral("Typical data entry methods."));
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->underline);
    EXPECT_EQ(heading->colour, platform::qbColor(1));
    // textsAt is compared with a whole one-entry list, so a second text printed at the same place
    // fails the check as well as a missing one.
    EXPECT_EQ(textsAt(p, 10, 178), QStringList{QStringLiteral("Keyboard.")});
    EXPECT_EQ(textsAt(p, 10, 250), QStringList{QStringLiteral("Magnetic Ink Character Recognition (cheques).")});
    EXPECT_EQ(textsAt(p, 10, 310), QStringList{QStringLiteral("Voltage, temperature and proximity detectors.")});
    const DrawItem* keyboard = textItem(p, QStringLiteral("Keyboard."));
    ASSERT_NE(keyboard, nullptr);
    EXPECT_DOUBLE_EQ(keyboard->fontSize, 8);
    EXPECT_FALSE(keyboard->bold);

    EXPECT_NE(textItem(p, QStringLiteral("Typical data output.")), nullptr);
    EXPECT_EQ(textsAt(p, 510, 210), QStringList{QStringLiteral("Printers.")});
    EXPECT_EQ(textsAt(p, 510, 285), QStringList{QStringLiteral("Hydraulics.")});
    EXPECT_EQ(textItem(p, QStringLiteral("Hydraulics."))->colour, platform::qbColor(4));
}

// ---- Operating system ---------------------------------------------------------------------

TEST_F(ComputerSystemsTest, OperatingSystemDrawsThreeFilledOvalsUnderFiveLayerBoxes) {
    ComputerSystems& w = openSub(1);
    const platform::PictureBox& p = *w.Picture1;
    const auto circles = items(p, Kind::Circle);
    ASSERT_EQ(circles.size(), 3u);
    // The ovals share one centre and are filled, so they must be drawn from the largest to the
    // smallest; in the opposite order the 360 oval would cover the other two.
    const double radii[] = {360, 260, 180};
    const double aspects[] = {0.9, 0.9, 0.5};
    const platform::OleColor fills[] = {platform::rgb(150, 250, 200), platform::rgb(50, 250, 250),
                                        tavimo::ColourFromCode(7)};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(at(circles[k]->p1, 355, 305)) << k;
        EXPECT_DOUBLE_EQ(circles[k]->radius, radii[k]);
        // The small tolerance allows for a ratio such as 0.9 having been rounded to single
        // precision on the way.
        EXPECT_NEAR(circles[k]->aspect, aspects[k], 1e-6);
        EXPECT_TRUE(circles[k]->filled) << k;
        EXPECT_EQ(circles[k]->fillColour, fills[k]) << k;
        EXPECT_EQ(circles[k]->colour, platform::qbColor(8));
    }
    // The fill style belongs to the picture and outlives the drawing call. If it stayed solid,
    // later shapes meant as outlines would be filled too.
    EXPECT_EQ(p.FillStyle(), 1) << "the fill is transparent again afterwards";

    const auto lastOval = lastIndex(p, [](const DrawItem& i) { return i.kind == Kind::Circle; });
    const int layerFills[] = {2, 12, 14, 3, 9};
    // Listed from the top layer down and paired by index with layerFills. All five must follow the
    // last oval in drawing order, or the ovals would cover them.
    const double corners[][2] = {{250, 40}, {260, 100}, {282, 158}, {252, 217}, {270, 275}};
    for (int k = 0; k < 5; ++k) {
        const int box = firstIndex(p, [&](const DrawItem& i) {
            return i.kind == Kind::FilledBox && i.colour == platform::qbColor(layerFills[k]) &&
                   at(i.p1, corners[k][0], corners[k][1]);
        });
        EXPECT_GT(box, lastOval) << "layer box " << k;
    }
    for (const char* line : {"Application Programs", "Word Processor, Spreadsheet.", "Utilities",
                             "Disk formatting, Anti Virus", "Operating System", "Software",
                             "Basic Input Output System", "BIOS", "Computer Hardware", "CPU Disk Drives etc."})
        EXPECT_EQ(shownCount(p, QString::fromLatin1(line)), 1) << line;
}

TEST_F(ComputerSystemsTest, OperatingSystemListsStepTwelveWithTheLastSinglePcLineLarger) {
    ComputerSystems& w = openSub(1);
    const platform::PictureBox& p = *w.Picture1;
    // The panels: filled and then outlined in black.
    EXPECT_EQ(count(p, [](const DrawItem& i) {
                  return i.kind == Kind::FilledBox && i.colour == platform::rgb(220, 220, 255) && at(i.p1, 5, 15);
              }),
              1);
    EXPECT_EQ(count(p, [](const DrawItem& i) {
                  return i.kind == Kind::FilledBox && i.colour == platform::rgb(220, 255, 220) && at(i.p1, 470, 15);
              }),
              1);
    // One count covers both panels: a black outline at (5, 15) and another at (470, 15) make 2.
    EXPECT_EQ(count(p, [](const DrawItem& i) {
                  return i.kind == Kind::Box && i.colour == platform::qbColor(0) &&
                         (at(i.p1, 5, 15) || at(i.p1, 470, 15));
              }),
              2);

    EXPECT_TRUE(textItem(p, QStringLiteral("Single PC Operating System."))->underline);
    // Rows start at 35 and step by 12, so row 6 is at 35 + 6 * 12 = 107 and row 7 at 119. The
    // single PC list prints row 7 at size 9 after size 8 rows, while the large computer list keeps
    // size 8 for its own row at 119.
    EXPECT_EQ(textsAt(p, 10, 35), QStringList{QStringLiteral("Booting up the System.")});
    EXPECT_EQ(textsAt(p, 10, 107), QStringList{QStringLiteral("Handling Errors.")});
    EXPECT_EQ(textsAt(p, 10, 119), QStringList{QStringLiteral("Time and Date Functions.")});
    EXPECT_DOUBLE_EQ(textItem(p, QStringLiteral("Handling Errors."))->fontSize, 8);
    EXPECT_DOUBLE_EQ(textItem(p, QStringLiteral("Time and Date Functions."))->fontSize, 9);

    EXPECT_TRUE(textItem(p, QStringLiteral("Large Computer Operating System."))->underline);
    EXPECT_EQ(textsAt(p, 480, 35), QStringList{QStringLiteral("As for single PC plus:")});
    EXPECT_EQ(textsAt(p, 480, 119), QStringList{QStringLiteral("System Maintenance Recording.")});
    EXPECT_DOUBLE_EQ(textItem(p, QStringLiteral("System Maintenance Recording."))->fontSize, 8);
}

// ---- Local area networks -------------------------------------------------------------------

TEST_F(ComputerSystemsTest, NetworkButtonStepsBusRingStarAndTheCaptionFollows) {
    ComputerSystems& w = openSub(2);
    // View 0 is the star. The button names the view the next click will open, not the one on
    // display, so here it already reads Bus Network.
    EXPECT_EQ(w.ViewIndex, 0);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Bus Network"));
    EXPECT_EQ(w.Caption(), StarCaption);
    EXPECT_EQ(w.SSPanel1->Caption(), StarCaption);

    // The state expected after one click. The button text is one view ahead of the caption: after
    // the first click the caption says Bus and the button says Ring.
    struct Step {
        const QString caption;
        const char* button;
        const char* heading;
    };
    const Step steps[] = {
        {BusCaption, "Ring Network", "Bus Local Area Network."},
        {RingCaption, "Star Network", "Ring Local Area Network."},
        {StarCaption, "Bus Network", "Star Local Area Network."},
    };
    // The rows depend on each other, since each click starts from the view the previous one left.
    // The third click proves that the cycle wraps from the ring back to the star.
    for (const Step& s : steps) {
        w.Trigger(0).click();
        EXPECT_EQ(w.Caption(), s.caption);
        EXPECT_EQ(w.SSPanel1->Caption(), s.caption);
        EXPECT_EQ(w.Trigger(0).text(), QString::fromLatin1(s.button));
        // The heading is looked up in the picture to show that the page itself was redrawn, not
        // just the captions.
        EXPECT_NE(textItem(*w.Picture1, QString::fromLatin1(s.heading)), nullptr) << s.heading;
    }
}

TEST_F(ComputerSystemsTest, ChoosingTheNetworksAgainStartsAtTheStar) {
    ComputerSystems& w = openSub(2);
    // Two clicks move away from the default view, so that the star seen afterwards can only come
    // from opening the page again.
    w.Trigger(0).click();
    w.Trigger(0).click();
    ASSERT_EQ(w.Caption(), RingCaption);
    // The same window object is reused, so the view is not reset by construction; opening the
    // sub-topic has to set ViewIndex back to 0 itself.
    EXPECT_EQ(&openSub(2), &w);
    EXPECT_EQ(w.ViewIndex, 0);
    EXPECT_EQ(w.Caption(), StarCaption);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Bus Network"));
    EXPECT_NE(textItem(*w.Picture1, QStringLiteral("Star Local Area Network.")), nullptr);
}

TEST_F(ComputerSystemsTest, PrintCopyAndScalingRedrawTheBusNetwork) {
    ComputerSystems& w = openSub(2);
    // The bus is chosen because it is not the default: a redraw that fell back to view 0 would
    // show the star and be noticed.
    w.Trigger(0).click();
    // Print, Copy, then a larger zoom step and a resize (command 0).
    for (int command : {int(tavimo::ToolPrint), int(tavimo::ToolCopy), 0}) {
        // A marker that is not part of the page. Only a redraw that clears the picture first
        // removes it, so its absence proves that each command really redrew.
        w.Picture1->Print(QStringLiteral("<before>"));
        // Command 0 stands for no toolbar command and takes the scaling branch instead.
        if (command) tavimo::RunToolbarCommand(static_cast<std::int16_t>(command));
        else scaleUp(w);
        EXPECT_EQ(textItem(*w.Picture1, QStringLiteral("<before>")), nullptr) << "redrawn by " << command;
        EXPECT_EQ(w.ViewIndex, 1) << command;
        EXPECT_EQ(w.Caption(), BusCaption) << command;
        EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Ring Network")) << command;
        EXPECT_NE(textItem(*w.Picture1, QStringLiteral("Bus Local Area Network.")), nullptr) << command;
    }
}

TEST_F(ComputerSystemsTest, TheNetworkButtonClosesTheNotesOnlyOnTheNetworksPage) {
    ComputerSystems& w = openSub(2);
    tavimo::RunToolbarCommand(tavimo::ToolNotes);
    // A copy of the star's notes, kept for comparison because the notes command below writes
    // TheoryText1 again while the bus is showing.
    const QString notes = tavimo::TheoryText1;
    platform::instance<tavimo::Theory>().show();
    w.Trigger(0).click();
    // The button unloads the notes window rather than hiding it, so no loaded instance is left.
    EXPECT_EQ(platform::loadedInstance<tavimo::Theory>(), nullptr);
    tavimo::RunToolbarCommand(tavimo::ToolNotes);
    EXPECT_EQ(tavimo::TheoryText1, notes) << "the notes are the same for every network";

    // A hidden button pressed on another page changes nothing.
    openSub(0);
    platform::instance<tavimo::Theory>().show();
    // Qt's click() also fires on a hidden button, so hiding it is not enough: the handler must
    // check which sub-topic is open before it closes notes or changes the view.
    w.Trigger(0).click();
    EXPECT_NE(platform::loadedInstance<tavimo::Theory>(), nullptr);
    // The first click had set the view to 1 and opening sub-topic 0 put it back to 0. A second
    // step would have made it 1 again.
    EXPECT_EQ(w.ViewIndex, 0);
}

// The centre of a computer's screen caption: 60 right of its corner, 25 down.
bool computerAt(const platform::PictureBox& p, const QString& name, double x, double y) {
    for (const DrawItem* t : p.drawnTexts()) {
        if (t->text != name) continue;
        // The horizontal test uses the middle of the text, its left edge plus half its width. The
        // vertical one uses the raw start of the text and so gets a wider tolerance, and it
        // applies the 1.28 drawing scale itself. For a corner at (295, 160) the middle must be
        // near 355 and the start near 185 * 1.28 = 236.8.
        if (std::abs(t->p1.x() + t->textWidth / 2 - (x + 60)) < 1.5 && std::abs(t->p1.y() - (y + 25) * 1.28) < 8)
            return true;
    }
    return false;
}

// Counts straight cables only, by width 2 and colour 6. The ring has the same width and colour but
// is a Circle, so it is not included.
int cableCount(const platform::PictureBox& p) {
    int n = 0;
    for (const DrawItem& i : p.drawn())
        if (i.kind == Kind::Line && i.width == 2 && i.colour == platform::qbColor(6)) ++n;
    return n;
}

TEST_F(ComputerSystemsTest, StarJoinsFiveWorkstationsToTheCentralServer) {
    ComputerSystems& w = openSub(2);
    const platform::PictureBox& p = *w.Picture1;
    const DrawItem* heading = textItem(p, QStringLiteral("Star Local Area Network."));
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(at(heading->p1, 260, 295));
    EXPECT_TRUE(heading->bold && heading->underline);
    EXPECT_EQ(heading->colour, platform::qbColor(5));

    ASSERT_EQ(cableCount(p), 5);
    // All lines are listed here, so the indexes below also require the five cables to be drawn
    // before any other line.
    const auto lines = items(p, Kind::Line);
    // Each cable runs from the hub to a point under the computer it joins.
    const double ends[][2] = {{575, 100}, {135, 100}, {135, 290}, {575, 290}, {355, 128}};
    // Each end falls inside a computer's area: (575, 100) is 20 right and 90 down from the corner
    // (555, 10) of workstation 4, and (355, 128) is 60 right and 118 down from workstation 3 at
    // (295, 10).
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(at(lines[k]->p1, 355, 250)) << k;
        EXPECT_TRUE(at(lines[k]->p2, ends[k][0], ends[k][1])) << k;
        EXPECT_EQ(lines[k]->width, 2);
    }
    const int lastCable = lastIndex(p, [](const DrawItem& i) { return i.kind == Kind::Line && i.width == 2; });
    const int firstComputerText = firstIndex(p, [](const DrawItem& i) { return i.text == QStringLiteral("Central Server"); });
    EXPECT_LT(lastCable, firstComputerText) << "the computers cover the cable ends";

    EXPECT_TRUE(computerAt(p, QStringLiteral("Central Server"), 295, 160));
    // The numbers run clockwise from the lower left: 1 at lower left, 2 and 3 along the top, 4 at
    // upper right and 5 at lower right.
    EXPECT_TRUE(computerAt(p, QStringLiteral("Work Station 2."), 35, 10));
    EXPECT_TRUE(computerAt(p, QStringLiteral("Work Station 3."), 295, 10));
    EXPECT_TRUE(computerAt(p, QStringLiteral("Work Station 4."), 555, 10));
    EXPECT_TRUE(computerAt(p, QStringLiteral("Work Station 1."), 35, 190));
    EXPECT_TRUE(computerAt(p, QStringLiteral("Work Station 5."), 555, 190));
    // The bus and the ring have a sixth workstation, the star does not.
    EXPECT_EQ(shownCount(p, QStringLiteral("Work Station 6.")), 0);
}

TEST_F(ComputerSystemsTest, BusHasSixWorkstationsTwoServersAPrinterAndTwoBusArrowheads) {
    ComputerSystems& w = openSub(2);
    w.Trigger(0).click();
    const platform::PictureBox& p = *w.Picture1;
    EXPECT_TRUE(at(textItem(p, QStringLiteral("Bus Local Area Network."))->p1, 395, 167));
    // The bus, four drops, four rises and the printer lead.
    EXPECT_EQ(cableCount(p), 10);
    // The drawing order fixes the indexes: 0 is the bus, 1 to 4 the drops, 5 to 8 the rises and 9
    // the printer lead. Drops and rises both end on the bus at 160, under or over the middle of a
    // computer: x 115 is 55 + 60 for the file server, and x 75 is 15 + 60 for workstation 4.
    const auto lines = items(p, Kind::Line);
    EXPECT_TRUE(at(lines[0]->p1, 35, 160) && at(lines[0]->p2, 675, 160));
    EXPECT_TRUE(at(lines[1]->p1, 115, 127) && at(lines[1]->p2, 115, 160));
    EXPECT_TRUE(at(lines[5]->p1, 75, 190) && at(lines[5]->p2, 75, 160));
    EXPECT_TRUE(at(lines[9]->p1, 400, 280) && at(lines[9]->p2, 450, 280));

    EXPECT_TRUE(computerAt(p, QStringLiteral("File Server."), 55, 10));
    EXPECT_TRUE(computerAt(p, QStringLiteral("Printer Server."), 295, 190));
    const double stations[][2] = {{220, 10}, {385, 10}, {550, 10}, {15, 190}, {155, 190}, {570, 190}};
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(computerAt(p, QStringLiteral("Work Station %1.").arg(k + 1), stations[k][0], stations[k][1])) << k;
    // The printer stands between the printer server and the sixth workstation.
    const int server = firstIndex(p, [](const DrawItem& i) { return i.text == QStringLiteral("Printer Server."); });
    const int sixth = firstIndex(p, [](const DrawItem& i) { return i.text == QStringLiteral("Work Station 6."); });
    // The printer is recognised by its place, as the first item other than text that starts inside
    // its area. The limit of 566 keeps out workstation 6, whose corner is at 570. The vertical
    // limits are scaled by 1.28, with 0.6 of slack at the top for rounding.
    const int printer = firstIndex(p, [](const DrawItem& i) {
        return i.kind != Kind::Text && i.p1.x() >= 465 && i.p1.x() < 566 && i.p1.y() >= 235 * 1.28 - 0.6 &&
               i.p1.y() < 300 * 1.28;
    });
    EXPECT_GT(printer, server);
    EXPECT_LT(printer, sixth);

    const auto heads = items(p, Kind::Pie);
    ASSERT_EQ(heads.size(), 2u);
    // The arrowheads sit exactly on the two ends of the bus line, in the cable colour.
    EXPECT_TRUE(at(heads[0]->p1, 35, 160));
    EXPECT_TRUE(at(heads[1]->p1, 675, 160));
    EXPECT_DOUBLE_EQ(heads[0]->radius, 12);
    EXPECT_EQ(heads[0]->fillColour, platform::qbColor(6));
    EXPECT_EQ(shownCount(p, QStringLiteral("Central Server")), 0);
}

TEST_F(ComputerSystemsTest, RingPutsSixWorkstationsOnTheEllipseAndNoServer) {
    ComputerSystems& w = openSub(2);
    // The ring is two steps from the star, with the bus in between.
    w.Trigger(0).click();
    w.Trigger(0).click();
    const platform::PictureBox& p = *w.Picture1;
    EXPECT_TRUE(at(textItem(p, QStringLiteral("Ring Local Area Network."))->p1, 260, 155));
    EXPECT_EQ(textItem(p, QStringLiteral("Ring Local Area Network."))->colour, platform::qbColor(12));
    const int ring = firstIndex(p, [](const DrawItem& i) {
        return i.kind == Kind::Circle && i.width == 2 && i.colour == platform::qbColor(6);
    });
    // Asserted before the index is cast to size_t, since a negative value would turn into a huge
    // one.
    ASSERT_GE(ring, 0);
    const DrawItem& e = p.drawn()[static_cast<size_t>(ring)];
    EXPECT_TRUE(at(e.p1, 355, 150));
    EXPECT_DOUBLE_EQ(e.radius, 230);
    EXPECT_NEAR(e.aspect, 0.5, 1e-6);
    EXPECT_FALSE(e.filled);
    // The stations run clockwise from the upper left. Numbers 2 and 5 have their corner at 295, so
    // their middle, 295 + 60 = 355, lies on the vertical axis of the ellipse.
    const double stations[][2] = {{60, 35}, {295, 15}, {535, 35}, {535, 179}, {295, 195}, {60, 179}};
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(computerAt(p, QStringLiteral("Work Station %1.").arg(k + 1), stations[k][0], stations[k][1])) << k;
    const int firstStation = firstIndex(p, [](const DrawItem& i) { return i.text == QStringLiteral("Work Station 1."); });
    // The ring is drawn first so that the computers cover the parts of the cable that pass behind
    // them.
    EXPECT_LT(ring, firstStation);
    // These names belong to the star and the bus, so one of them here would mean that the previous
    // view was not cleared or that the wrong one was drawn.
    for (const char* server : {"Central Server", "File Server.", "Printer Server."})
        EXPECT_EQ(shownCount(p, QString::fromLatin1(server)), 0) << server;
}

}  // namespace
}  // namespace systemstest
