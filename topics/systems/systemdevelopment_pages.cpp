// The processing strategies and computer platforms pages of the system
// development window: one view at a time, stepped by Trigger(0).
#include "library/arrows.h"
#include "library/equipment.h"
#include "library/format.h"
#include "library/text.h"
#include "platform/colour.h"
#include "topics/systems/systemdevelopment.h"
#include "topics/systems/systemdevelopment_draw.h"

#include <iterator>
#include <vector>

namespace tavimo {

using platform::ignoreErrors;
using namespace development;

namespace {

// The three text styles of the processing pages.
void title(int x, int y, const char* s, OleColor colour) { text(x, y, s, colour, 10, -1, 1); }
void heading(int x, int y, const char* s, OleColor colour) { text(x, y, s, colour, 10, -1); }
void note(int x, int y, const char* s) { text(x, y, s, 0, 7, 0); }

// Takes floats because the label patches on the batch page start at half units; the other callers
// pass whole numbers.
void filled(float x, float y, float width, float height, OleColor colour) { box(x, y, width, height, colour, "BF"); }

// Each line carries its own y, so a caller can widen a gap to separate paragraphs, as the
// real-time page does between 175 and 205.
struct Note {
    int y;
    const char* text;
};
// N is deduced from the braced list, so callers add or drop lines without keeping a count. The
// list must hold at least one line, since an array of length zero cannot be deduced.
template <size_t N>
void notes(int x, const Note (&lines)[N]) {
    for (const Note& n : lines) note(x, n.y, n.text);
}

}  // namespace

// ---- Processing strategies -------------------------------------------------------------

void SystemDevelopment::DrawProcessingStrategies() {
    // Each step has its own ignoreErrors, so that an error ignored in one leaves the steps after
    // it still to run.
    ignoreErrors([&] { setPageCaption(pageTitle(2)); });
    // The case order has to agree with the captions the views set for their successor: batch names
    // Real-time, then Database, Time Share and back to Batch. An index outside 0 to 3 draws no
    // view, but the page caption and the fill colour are still set.
    switch (ViewIndex) {
    case 0: drawBatchProcessing(); break;
    case 1: drawRealTimeProcessing(); break;
    case 2: drawDatabaseApplication(); break;
    case 3: drawTimeSharing(); break;
    default: break;
    }
    ignoreErrors([&] { Picture1->setFillColor(platform::qbColor(7)); });
}

// Works in two passes: the first draws discs, documents and braces job by job and collects the
// transaction names, the second writes the names over the finished discs. The arrows, cabinets and
// notes follow.
void SystemDevelopment::drawBatchProcessing() {
    setNextViewCaption("Real-time");
    title(250, 10, "Batch Processing.", 12);
    heading(30, 295, "Batched Transaction Jobs.", 9);
    heading(560, 25, "Batched Output", 3);
    heading(560, 40, "Documents.", 3);

    // The circle and document positions lie one step of 10 before the first symbol, because the
    // drawing loop counts from 1. Batch Job 1 with circleX 100, circleY 20 and 5 transactions has
    // disc centres from (110, 30) to (150, 70).
    struct Job {
        int transactions;
        int circleX, circleY;
        OleColor colour;
        const char* prefix;
        int documentX, documentY;
        int braceY, braceHalf;
        const char* name;
    };
    const Job jobs[] = {
        {5, 100, 20, 11, "xyz", 450, 20, 20, 15, "Batch Job 1."},
        {8, 40, 70, 10, "abc", 550, 70, 70, 37, "Batch Job 2."},
        {3, 50, 165, 13, "jkl", 520, 165, 165, 23, "Batch Job 3."},
        {2, 90, 240, 14, "cde", 650, 220, 230, 15, "Batch Job 4."},
    };
    // Each disc of a stack hides the top of the one before it: the labels
    // come after every disc, each on a patch of its own disc's colour the
    // size of its ink, so that every transaction's name reads whole.
    struct Label {
        int x, y;
        OleColor colour;
        QString name;
    };
    std::vector<Label> labels;
    for (const Job& job : jobs) {
        // A stack of output documents ends inside the picture: the last page
        // (35 units wide) of one that would run past the right edge moves
        // the stack left as far as that takes.
        int documentX = job.documentX;
        ignoreErrors([&] {
            // This is the x of the last page in the stack. Batch Job 2 gives 550 + 80 = 630; if
            // the helper answered 620, the difference of -10 would move the whole stack, keeping
            // the step of 10 between pages. If the helper fails, documentX keeps the value from
            // the table.
            const int last = job.documentX + 10 * job.transactions;
            documentX += StartInsideRightEdge(last, 36) - last;
        });
        for (int i = 1; i <= job.transactions; ++i) {
            // The letters first, then the transaction's number.
            const QString name = QString::fromLatin1(job.prefix) + TrimBlanks(FormatValue(static_cast<double>(i)));
            ignoreErrors([&] { DrawTailedCircle(job.circleX + 10 * i, job.circleY + 10 * i, job.colour, QString()); });
            // Recorded outside the ignoreErrors wrappers, so a name is kept for the second pass
            // whether or not its disc could be drawn. The colour goes along because the patch must
            // match the disc.
            labels.push_back({job.circleX + 10 * i, job.circleY + 10 * i, job.colour, name});
            ignoreErrors([&] { DrawDocumentSymbol(documentX + 10 * i, job.documentY + 10 * i); });
        }
        ignoreErrors([&] {
            DrawRightBrace(180, job.braceY, job.braceHalf, 0, QString(), QString::fromLatin1(job.name), QString(), -1);
        });
    }

    for (const Label& l : labels) {
        ignoreErrors([&] {
            // Where the disc writes its label: centred, 8 units above its centre.
            const int y = l.y - 8;
            // Width, ink rows and the final print must use the same 8 and 0, or the patch would no
            // longer fit the letters.
            const int width = PrintTextWidth(l.name, 8, 0);
            const TextInkRows rows = PrintTextInkRows(y, l.name, 8, 0);
            // The patch leaves one unit around the ink. For a name 21 wide at x 110 it starts at
            // 110 - 10.5 - 1 = 98.5 and is 23 wide; ink rows 24 to 32 give a top of 23 and a
            // height of 10. Dividing by 2.0f keeps the half unit that integer division would drop.
            // The patch must come before the print, or it would cover the name.
            filled(l.x - width / 2.0f - 1, rows.top - 1, width + 2, rows.bottom - rows.top + 2, l.colour);
            PrintTextCentred(l.x, y, l.name, 0, 8, 0);
        });
    }

    // The third and fourth arguments are distances, not an end point: this line runs from x 200 to
    // 300, where the first arrow head is placed, and the next from 450 to 550.
    line(200, 150, 100, 0, 0, 12);
    line(450, 150, 100, 0, 0, 12);
    ignoreErrors([] { DrawArrowRight(300, 149, 0, 12); });
    ignoreErrors([] { DrawArrowRight(550, 149, 0, 12); });
    // Steps of 15 right and 12 down put the cabinets at (315, 72) to (360, 108), each drawn over
    // the one before it.
    for (int i = 1; i <= 4; ++i) ignoreErrors([&] { DrawMainframeCabinet(300 + 15 * i, 60 + 12 * i); });

    notes(300, {{225, "Processing carried out in one operation."},
                {240, "Data must be complete."},
                {255, "Often carried out overnight to smooth computer workload."},
                {270, "Batches may be grouped over minutes, hours, days or weeks."},
                {285, "No amendments are possible during batch run."},
                {300, "Errors, unless serious are attended to later."}});
}

void SystemDevelopment::drawRealTimeProcessing() {
    setNextViewCaption("Database");
    title(50, 10, "Real-time Processing.", 2);

    // The control loop: out to the motor drive in light blue, back from the
    // sensors in light red.
    commands(520, 120, "w2 c9 r100 d150 l100 c12 l225 u150 r100");
    // The heads must follow the pen string above. From (520, 120) it goes right to 620, down to
    // 270 and back to 520 in colour 9, then in colour 12 left to 295, up to 120 and right to 395,
    // which is where this head sits.
    ignoreErrors([] { DrawArrowRight(395, 120, 12, 12); });
    ignoreErrors([] { DrawArrowLeft(535, 270, 9, 12); });
    box(310, 130, 297, 130, 8, "B", 2);
    text(320, 140, "Feedback loop", 8, 8, 0);
    // The two heads lie on the sides of the feedback box: its left edge is x 310 and its right
    // edge 310 + 297 = 607. Moving the box means moving them too.
    ignoreErrors([] { DrawArrowUp(310, 180, 8, 7); });
    ignoreErrors([] { DrawArrowDown(607, 220, 8, 7); });
    ignoreErrors([] { DrawDesktopPC(400, 20, QStringLiteral("Real-time System")); });

    // The machine tool.
    filled(435, 150, 40, 50, 7);
    box(435, 150, 40, 50, 0);
    for (int y : {155, 160, 165}) line(440, y, 30, 0, 0);
    filled(450, 170, 10, 20, 8);
    filled(452, 200, 6, 20, 1);
    filled(450, 215, 10, 5, 1);
    filled(345, 232, 200, 10, 8);
    filled(375, 245, 160, 40, 7);
    filled(385, 255, 140, 10, 2);
    filled(375, 285, 10, 25, 0);
    filled(525, 285, 10, 25, 0);
    // The dots are centred on the ends of the strip's x range, 385 and 385 + 140 = 525.
    ignoreErrors([] { DrawLargeDot(385, 245, 12); });
    ignoreErrors([] { DrawLargeDot(525, 245, 12); });
    filled(385, 215, 60, 17, 4);
    // Covers the upper right 30 by 7 units of the block just drawn, leaving a step next to the
    // tool tip, which starts at x 450. The block itself ends at 215 + 17 = 232, the top of the bar
    // beneath it.
    filled(415, 215, 30, 7, 15);

    text(280, 80, "Monitoring on ", 12, 8, -1);
    text(280, 95, "Serial/USB Port.", 12, 8, -1);
    text(240, 280, "Output from", 12, 8, -1);
    text(240, 295, "Machine Sensors.", 12, 8, -1);
    text(530, 80, "Computer Parallel/", 9, 8, -1);
    text(530, 95, "USB Port Output.", 9, 8, -1);
    text(560, 280, "Machine Stepper", 9, 8, -1);
    text(560, 295, "Motor Drive.", 9, 8, -1);

    notes(20, {{100, "Requires a very fast dedicated computer."},
               {115, "Continually monitors the operation."},
               {130, "Outputs provide corrective action."},
               {145, "Robotics and CNC (computer numeric"},
               {160, "control) machines are applications which"},
               {175, "rely on a closed loop control system."},
               {205, "Can also be applied to data processing"},
               {220, "systems where an immediate response is"},
               {235, "required e.g. airline or holiday booking."}});
}

// Draws back to front: the link lines and their arrow heads, then the table shadows, the fills
// with their separators, and last the names, outlines and field texts. The tables hide the parts
// of the links that run behind them.
void SystemDevelopment::drawDatabaseApplication() {
    setNextViewCaption("Time Share");
    title(50, 10, "Database Application.", 1);

    // A b before a direction moves the pen without drawing. From (210, 85) the line goes down 10,
    // left to x 105 and down 30; the pen returns up those 30 and draws right to 387 and down to y
    // 275. It then jumps to (587, 215) and draws up to 167 and left to 387, the branch to the
    // Vehicle table.
    commands(210, 85, "w2 c1 d10 l105 d30 bu30 r282 d180 br200 bu60 u48 l200");
    ignoreErrors([] { DrawArrowUp(209, 85, 1, 6); });
    // Each y is 12 above the top of the table the link enters: 108 for 120, 178 for 190, 248 for
    // 260. These links get a second head 8 units lower, the Vehicle link only one. The first entry
    // spells out std::pair so that the type of the list can be deduced.
    for (const auto& [x, y] : {std::pair{105, 108}, {387, 108}, {387, 178}, {387, 248}}) {
        ignoreErrors([&] { DrawArrowDown(x, y, 1, 6); });
        ignoreErrors([&] { DrawArrowDown(x, y + 8, 1, 6); });
    }
    ignoreErrors([] { DrawArrowDown(586, 186, 1, 6); });

    // A field name, on one line or, for a narrow key column, on two.
    struct Field {
        const char* name;
        int x;
        // Null means the name fits on one line.
        const char* secondLine = nullptr;
    };
    struct Table {
        const char* name;
        int nameX, nameY;
        int x, y, width, height;
        OleColor fill;
        // Separator and field positions are picture coordinates, not offsets from the table, so
        // moving a table means changing them as well. Department spans x 170 to 410, with
        // separators at 230 and 342 and names starting at 175, 235 and 355. The counts must match
        // the entries given; Employee fills both arrays, with 5 separators and 6 fields.
        int separators[5];
        int separatorCount;
        OleColor fieldColour;
        Field fields[6];
        int fieldCount;
    };
    const Table tables[] = {
        {"Department", 170, 35, 170, 50, 240, 30, 3, {230, 342}, 2, 15,
         {{"Dept No.", 175}, {"Department Name", 235}, {"Manager", 355}}, 3},
        {"Job", 70, 105, 70, 120, 180, 30, 11, {140}, 1, 1, {{"Job No.", 85}, {"Job-Description", 150}}, 2},
        {"Employee", 320, 105, 320, 120, 350, 30, 12, {405, 452, 512, 560, 607}, 5, 11,
         {{"Employee No.", 327}, {"Name", 413}, {"Dept No.", 458}, {"Salary", 518}, {"Grade", 566}, {"Location", 613}},
         6},
        // Each table below the employee's holds the Employee No. that links it to its employee.
        {"Job history", 290, 175, 290, 190, 208, 30, 13, {354, 462}, 2, 4,
         {{"Employee", 295, "No."}, {"Appointment Date", 359}, {"Title", 467}}, 3},
        {"Vehicle", 503, 175, 503, 190, 183, 30, 14, {567, 606, 649}, 3, 4,
         {{"Employee", 508, "No."}, {"Make", 572}, {"Model", 611}, {"Reg.", 654}}, 4},
        {"Salary history", 300, 245, 300, 260, 190, 30, 6, {364, 442}, 2, 14,
         {{"Employee", 305, "No."}, {"Review Date", 369}, {"Salary", 447}}, 3},
    };
    // The shadows go down in a pass of their own, so that none can fall on a table drawn earlier.
    // Job history's shadow ends at 290 + 5 + 208 = 503, just where Vehicle begins.
    for (const Table& t : tables) filled(t.x + 5, t.y + 5, t.width, t.height, 7);
    for (const Table& t : tables) {
        filled(t.x, t.y, t.width, t.height, t.fill);
        // The length of 30 repeats the height that the tables share; a table of another height
        // would need this changed too.
        for (int k = 0; k < t.separatorCount; ++k) line(t.separators[k], t.y, 0, 30, t.fieldColour);
    }
    for (const Table& t : tables) {
        note(t.nameX, t.nameY, t.name);
        // The outline comes after the fill and the separators so that it stays whole where they
        // meet the edge.
        box(t.x, t.y, t.width, t.height, 0);
        for (int k = 0; k < t.fieldCount; ++k) {
            const Field& f = t.fields[k];
            if (!f.secondLine) {
                text(f.x, t.y + 10, f.name, t.fieldColour, 7, 0);
                continue;
            }
            // Two-line names sit at 3 and 15 below the table's top, around the offset of 10 used
            // for single lines.
            text(f.x, t.y + 3, f.name, t.fieldColour, 7, 0);
            text(f.x, t.y + 15, f.secondLine, t.fieldColour, 7, 0);
        }
    }

    notes(15, {{200, "Single organised collection of data under"},
               {215, "control of database administrator."},
               {230, "Avoids data duplication, common to all users."},
               {245, "Requires large capacity hard disk storage."},
               {260, "Data organised as linked tables within the file."},
               {275, "Data changes could impact on other users."}});
}

// A slice and its job's bar are tied together only by colour: 1 is job A, 2 B, 6 C, 5 D, 4 E and 9
// F. A colour changed in one table must be changed in the other.
void SystemDevelopment::drawTimeSharing() {
    setNextViewCaption("Batch");
    title(50, 10, "Time Sharing.", 4);

    // The processor's time wheel, a flat ellipse seen edge-on, one slice a job.
    struct Slice {
        float from, to;
        OleColor colour;
    };
    // Angles are in degrees and converted when drawn. The slices join end to end and fill the
    // circle: 145 + 50 + 25 + 75 + 35 + 30 = 360. The first runs from 310 through zero to 95,
    // which is why its start is greater than its end.
    const Slice slices[] = {{310, 95, 2}, {260, 310, 6}, {235, 260, 5}, {160, 235, 4}, {125, 160, 1}, {95, 125, 9}};
    for (const Slice& s : slices)
        ignoreErrors([&] { DrawCircle(-4, 350, 290, 300, s.colour, s.from * Radians, s.to * Radians, 0.075f); });
    text(260, 285, "Computer Processing Time", 15, 8, -1);
    // The rim uses the same centre, radius and flattening as the slices and is drawn after them.
    // The 0.075 turns a radius of 300 into 22.5 up and down, so the wheel spans y 267.5 to 312.5.
    ignoreErrors([] { DrawCircle(0, 350, 290, 300, 0, 0, 0, 0.075f); });
    ignoreErrors([] { DrawArrowRight(360, 273, 0, 10); });
    ignoreErrors([] { DrawArrowLeft(340, 307, 0, 10); });

    struct Bar {
        int x, y, width;
        OleColor colour;
        const char* label;
        // A length, not an end position: job A's line starts at 215 and ends at 215 + 70 = 285,
        // inside the wheel.
        int drop;  // the dotted line down to the wheel
    };
    const Bar bars[] = {
        {75, 195, 180, 1, "Job A. duration", 70},  {325, 145, 350, 2, "Job B. duration", 109},
        {175, 55, 220, 4, "Job E. duration", 230}, {300, 195, 140, 5, "Job D. duration", 105},
        {525, 195, 170, 6, "Job C. duration", 90}, {185, 105, 200, 9, "Job F. duration", 150},
    };
    // Straight down from each bar, drawn first so that the bars lower down
    // hide them where they pass (the job E and F lines pass job A's bar and
    // its caption); the job D line starts inside its bar.
    const std::pair<int, int> dropFrom[] = {{75, 215}, {325, 165}, {175, 75}, {300, 205}, {525, 215}, {185, 125}};
    // Both arrays are read with one index, so dropFrom needs an entry for each bar, in the same
    // order. Its y is the bar's top plus the bar height of 20, as in 195 + 20 = 215 for job A; job
    // D uses 205.
    for (size_t k = 0; k < std::size(bars); ++k)
        line(dropFrom[k].first, dropFrom[k].second, 0, bars[k].drop, 8, 2);
    for (const Bar& b : bars) {
        filled(b.x, b.y, b.width, 20, b.colour);
        // The dimension takes half the bar's width. The widths in the table are even, so the
        // integer division is exact; an odd one would lose half a unit.
        ignoreErrors([&] {
            DrawHorizontalDimension(b.x, b.y + 9, b.width / 2, 15, QString::fromLatin1(b.label), -1, -1);
        });
    }

    notes(410, {{5, "Each job allocated a 'time slice', after which the"},
                {20, "next job proceeds even if current one not finished."},
                {35, "Monitors job activity, reallocates time if completed."},
                {50, "Time slices can be very short i.e. milliseconds."},
                {65, "Appears to provide continuous access for some"},
                {80, "slower devices i.e. keyboard users."},
                {95, "Designed for multi-user-access."},
                {110, "Efficient use of processor by operating system."}});
}

// ---- Computer platforms ----------------------------------------------------------------

void SystemDevelopment::DrawComputerPlatforms() {
    // Set before the index is checked, so the caption changes even when ViewIndex has no platform
    // to show.
    ignoreErrors([&] { setPageCaption(pageTitle(4)); });
    struct Platform {
        const char* title;
        OleColor colour;
        const char* next;
        int listX;
        // Entries left out of an initialiser become null and so end the list. The mini-computer
        // uses all 17, leaving no null behind it, so readers must also stop at the array's size.
        const char* features[17];
    };
    // Rows are in ViewIndex order and must agree with the switch that picks the picture. The next
    // captions form a ring: Mini, Mainframe, Micro.
    static const Platform platforms[] = {
        {"Micro-Computer.", 12, "Mini", 375,
         {"Built around 'micro-processor architecture'.", "Designed for desktop single user.",
          "Can be linked with other computers (LAN).", "Mostly use the Windows operating system.",
          "Easy to use requiring minimal training.", "Now referred to as personal computers (PC's).",
          "Available as portable 'lap top' machines.", "Pentium microprocessors with 64bit data bus.",
          "Gbytes of addressable RAM now possible.", "Integral hard and floppy disk drives.",
          "Read and writeable CD / Read DVD drives standard.", "Serial, parallel and USB ports.",
          "Wide range of additional plug-in facilities", "available, television sound cards etc."}},
        {"Mini-Computer.", 1, "Mainframe", 375,
         {"Intended to support several individual users.", "Similar to mainframe in architecture, but less expensive.",
          "Not requiring special air conditioning.", "Usually managed as a local office function.",
          "No special power requirements.", "Able to support local area networks.",
          "Market positioning aimed at medium-sized businesses.", "More powerful networked PC's are now taking over",
          "from the mini-computer.", "Many colleges and universities use mini-computers.",
          "32bit or 64bit data busses can provide enormous", "processing power for many users at once.",
          "Hardware architecture built around more than one", "central 'integrated circuit' microprocessor.",
          "Much faster processor clock speeds.", "Costing up to \xC2\xA3" "100,000 depending upon",
          "individual customer specifications."}},
        {"Mainframe-Computer.", 9, "Micro", 375,
         {"Large and powerful computers requiring", "special environmental support i.e. air",
          "conditioning and power supplies.", "Managed by dedicated personnel, sometimes",
          "in secret, secure locations.", "Can cost up to a million pounds or more.",
          "A typical installation would be at a bank, building", "society or internet service provider.",
          "Able to support hundreds of terminals (workstations).", "Supercomputers are a separate class, built for",
          "fast numeric work: weather prediction, scientific", "calculations and simulations.",
          "Sometimes configured to work in pairs across the world",
          "(mirrored) to provide data protection and security.", "Support lots of additional peripherals, tape and disk",
          "drives printers etc."}},
    };
    // Must come before the table is indexed; it also leaves 2 as the only value that reaches the
    // default case below.
    if (ViewIndex < 0 || ViewIndex > 2) return;
    const Platform& p = platforms[ViewIndex];
    text(50, 10, p.title, p.colour, 10, -1, 1);
    setNextViewCaption(p.next);
    // The list starts further left where its longest feature would pass the
    // picture's right edge at the letters of the zoom step.
    QStringList features;
    // The bound is tested before the pointer, so the full list of 17 is not read past its end. The
    // text is decoded as UTF-8 because the pound sign is stored as two bytes, which Latin-1 would
    // turn into two characters.
    for (int k = 0; k < 17 && p.features[k]; ++k) features << QString::fromUtf8(p.features[k]);
    int listX = p.listX;
    // Measured with the same 8 and 0 that the features are printed with. If this fails, the list
    // stays at the table's x.
    ignoreErrors([&] { listX = StartInsideRightEdge(p.listX, WidestTextWidth(features, 8, 0), 5); });
    text(listX, 40, "Features.", 0, 10, -1, 1);
    switch (ViewIndex) {
    case 0: ignoreErrors([] { DrawDesktopPC(140, 80, QStringLiteral("Micro-computer")); }); break;
    case 1:
        ignoreErrors([] { DrawMinicomputer(90, 90); });
        // Each workstation stands in front of the one before it and hides
        // the lower row of that one's screen: "user" is written on the front
        // one only, where a piece of it would show beside the next screen.
        for (int i = 1; i <= 5; ++i)
            ignoreErrors([&] {
                DrawWorkstation(80 + 25 * i, 150 + 15 * i, QStringLiteral("Individual"),
                                i == 5 ? QStringLiteral("user") : QString());
            });
        break;
    default:
        // Drawn from back to front, (105, 85) to (205, 145), so each cabinet overlaps the one
        // before it.
        for (int i = 1; i <= 5; ++i) ignoreErrors([&] { DrawMainframeCabinet(80 + 25 * i, 70 + 15 * i); });
        break;
    }
    // One feature every 15 units below the heading; the longest list, with 17, puts its last line
    // at 60 + 15 * 16 = 300.
    for (int k = 0; k < features.size(); ++k) text(listX, 60 + 15 * k, features[k], 0, 8, 0);
}

}  // namespace tavimo
