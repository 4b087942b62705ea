// The single-view diagrams of the system development window: the stages of
// system development, the file media and the tree of software kinds.
#include "library/arrows.h"
#include "library/equipment.h"
#include "topics/systems/systemdevelopment.h"
#include "topics/systems/systemdevelopment_draw.h"

namespace tavimo {

using platform::ignoreErrors;
using namespace development;

namespace {

// A shadowed box of one or two lines centred on x.
struct TextBox {
    const char* line1;
    const char* line2;
    int x, y;
    OleColor fill;
    OleColor textColour;
};

void textBox(const TextBox& b) {
    ignoreErrors([&] {
        // A box whose caption widens it at a larger step past the picture's
        // right edge, its shadow with it, moves left as far as that takes.
        constexpr int Shadow = 5;
        const int half = (std::max(100, WidestTextWidth({QString::fromLatin1(b.line1), QString::fromLatin1(b.line2)}, 8, -1)) + 15) / 2 + 1;
        const int x = StartInsideRightEdge(b.x - half, 2 * half + Shadow) + half;
        DrawShadowTextBox(x, b.y, b.fill, b.textColour, -1, QString::fromLatin1(b.line1), QString::fromLatin1(b.line2),
                          QString());
    });
}

}  // namespace

// ---- Stages of system development ----------------------------------------------------

void SystemDevelopment::DrawLifeCycleStages() {
    ignoreErrors([&] { setPageCaption(pageTitle(0)); });
    offerDetails();

    // The central line, and from each stage after the first a line back to
    // the monitoring bar; the stage boxes drawn later cover their parts.
    line(350, 30, 0, 250, 0);
    for (int y = 55; y <= 280; y += 45) {
        ignoreErrors([&] { DrawArrowDown(350, y, 0, 6); });
        line(140, y + 18, 200, 0, 0);
        ignoreErrors([&] { DrawArrowLeft(140, y + 18, 0, 7); });
    }
    text(500, 25, "Considerations.", 0, 10, -1, 1);
    ignoreErrors([] { DrawArrowRight(284, 73, 0, 7); });

    const TextBox stages[] = {
        {"Original Concept.", "", 350, 10, 14, 9},      {"Preliminary Study.", "", 350, 55, 1, 15},
        {"Investigation.", "", 350, 100, 2, 10},        {"System Design.", "", 350, 145, 13, 5},
        {"Software Development.", "", 350, 190, 4, 15}, {"Application Testing.", "", 350, 235, 11, 9},
        {"Implementation.", "", 350, 280, 12, 14},
    };
    for (const TextBox& s : stages) textBox(s);

    // Left braces opening towards the considerations.
    commands(480, 55, "c6 g5 d10 g5 f5 d10 f5");
    commands(480, 98, "c2 g5 d10 g5 f5 d10 f5");
    commands(480, 235, "c4 g5 d10 g5 f5 d10 f5");
    commands(480, 278, "c5 g5 d10 g5 f5 d10 f5");

    box(100, 55, 40, 250, 10, "BF");
    box(105, 60, 30, 240, 2);
    ignoreErrors([] {
        int y = 85;
        PrintTextVertical(115, y, QStringLiteral("Monitoring and Review"), 2, 0);
    });

    struct Consideration {
        const char* text;
        int y;
        OleColor colour;
    };
    const Consideration considerations[] = {
        {"Feasibility.", 55, 6},          {"Costs and benefits.", 70, 6},      {"End user input.", 100, 2},
        {"Present methods.", 115, 2},     {"Parallel running.", 235, 4},    {"System documentation.", 250, 4},
        {"Operator training.", 280, 5},   {"System maintenance.", 295, 5},
    };
    for (const Consideration& c : considerations) text(500, c.y, c.text, c.colour, 8, -1);
}

// ---- File management ---------------------------------------------------------------------

void SystemDevelopment::DrawFileManagement() {
    ignoreErrors([&] { setPageCaption(pageTitle(3)); });
    offerDetails();
    text(50, 10, "Appropriate File Medium.", 3, 10, -1, 1);
    text(450, 30, "File Organisation.", 6, 8, -1);
    ignoreErrors([] { DrawDiskPack(180, 30, 1.5f); });
    text(130, 145, "Hard Disk Drive.", 0, 8, 0);
    // The braces stand close to the drawings, so that their longest line
    // ends on the picture; where a zoom step's lines are wider still, both
    // stand further left, their lines 47 units right of them.
    const QStringList disk = {QStringLiteral("Low Hit Rates (real time systems)."),
                              QStringLiteral("Random Access (database applications)."),
                              QStringLiteral("Indexed sequential addressing (transaction updating).")};
    const QStringList tape = {QStringLiteral("High Hit Rates (i.e. payroll applications)."),
                              QStringLiteral("Sequential addressing (batch files)."),
                              QStringLiteral("Backup and data archiving.")};
    int braceX = 280;
    ignoreErrors([&] { braceX = StartInsideRightEdge(braceX + 47, WidestTextWidth(disk + tape, 8, -1)) - 47; });
    ignoreErrors([&] { DrawRightBrace(braceX, 55, 40, 1, disk[0], disk[1], disk[2], -1); });
    ignoreErrors([] { DrawTapeUnit(150, 180); });
    text(130, 270, "Magnetic Tape.", 0, 8, 0);
    ignoreErrors([&] { DrawRightBrace(braceX, 175, 40, 4, tape[0], tape[1], tape[2], -1); });
}

// ---- Computer software -------------------------------------------------------------------

void SystemDevelopment::DrawComputerSoftware() {
    ignoreErrors([&] { setPageCaption(pageTitle(5)); });
    offerDetails();
    // The branches first, so that the boxes hide the parts under them: the
    // operating system's half, then the applications' half with the bespoke
    // and commercial-packages branches.
    commands(355, 30, "w2 c0 d25 l200 d75 l70 d45 br140 u45 l70");
    commands(355, 30,
             "w2 c0 d25 r175 d75 r95 d75 d35 u35 l140 d30 bu105 nr45 l65 d140 l130 nd25 br130 nd25 r130 d25");

    const TextBox boxes[] = {
        {"Software", "", 355, 10, 9, 15},
        {"Operating", "System", 155, 60, 2, 10},
        {"Applications", "Software", 525, 60, 11, 1},
        {"Commercial", "Packages", 425, 140, 5, 15},
        {"Bespoke", "Software", 625, 140, 7, 4},
        {"Training", "", 485, 215, 12, 15},
        {"Customer Services", "", 628, 215, 14, 1},
        {"File", "Management", 85, 140, 3, 11},
        {"Utility", "Packages", 225, 140, 13, 1},
        {"Word Processor", "", 285, 280, 1, 15},
        {"Database", "", 415, 280, 7, 1},
        {"Spreadsheet", "", 540, 280, 10, 4},
    };
    for (const TextBox& b : boxes) textBox(b);
}

}  // namespace tavimo
