// The pictures of the data handling window: the manual and the computer
// systems, data and information, data entry with its animated scanner, the
// four methods of processing and the three methods of backing up.
#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/equipment.h"
#include "library/format.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "topics/data/datahandling.h"

namespace tavimo {

using platform::ignoreErrors;

namespace {

// Indexed by sub-topic number in startPage, so the order must follow the numbering of the window.
// Leaving out a title shifts the later ones onto the wrong pages.
const char* const SubTopicTitles[DataHandling::SubTopicCount] = {
    "Manual Data Handling System.", "Computer Data Handling System.", "Data and Information.",
    "Data Entry and Verification.", "Data Validation.", "Methods of Processing Data.",
    "Data Security - Backups.",
};

// The tip of the plain pages. startPage uses its own text for the order form (4) and sets no tip
// for the backups (6).
const QString ClickTip = QStringLiteral("Click over for details.");

// Colours are small numbers here, but the same parameter also takes a value from platform::rgb, as
// the panel of the data-entry page shows.
constexpr OleColor Black = 0, Blue = 1, Green = 2, Red = 4, Magenta = 5, DarkYellow = 6, ButtonFace = 7,
                   Grey = 8, LightBlue = 9, LightGreen = 10, LightCyan = 11, LightRed = 12,
                   LightMagenta = 13, LightYellow = 14, White = 15;

// Line styles of DrawLine.
constexpr int Thin = 0, Dotted = 2, Thick = 12;

// Draws from x, y by the offsets dx, dy, which are not an end point: line(Thick, 528, 98, 45, 0,
// Black) ends at x 573. The call has its own ignoreErrors, so a shape that fails does not take the
// rest of the page with it.
void line(int style, float x, float y, float dx, float dy, OleColor colour) {
    ignoreErrors([&] { DrawLine(style, x, y, 0, dx, dy, colour, QString()); });
}
void filledBox(float x, float y, float w, float h, OleColor colour) {
    ignoreErrors([&] { DrawLine(Thin, x, y, 0, w, h, colour, QStringLiteral("BF")); });
}
void outlinedBox(float x, float y, float w, float h, OleColor colour) {
    ignoreErrors([&] { DrawLine(Thin, x, y, 0, w, h, colour, QStringLiteral("B")); });
}
// A filled box over a black copy of itself 2 units right and 2 down.
void shadowedBox(float x, float y, float w, float h, OleColor colour) {
    // The shadow has to come first. Drawn second, it would cover all of the box but a strip 2
    // units wide along the top and left.
    filledBox(x + 2, y + 2, w, h, Black);
    filledBox(x, y, w, h, colour);
}
// Bold follows the convention of -1 for on and 0 for off. The last two parameters default to plain
// text, so captions and note lines can leave them out.
void text(int x, int y, const QString& t, OleColor colour, int size, int bold = 0, int mode = 0) {
    ignoreErrors([&] { PrintText(x, y, t, colour, size, bold, mode); });
}
// One fixed place for the name of a method, shared by the processing and the backup pages. Other
// drawing should stay clear of the lower left corner around y 295.
void heading(const QString& t, OleColor colour) { text(30, 295, t, colour, 12, -1, 1); }
// Runs a library drawing call so that its failure ends only that call. Many callers capture loop
// variables by reference, which relies on f being run before step returns; it must not be stored
// for later.
void step(const std::function<void()>& f) { ignoreErrors(f); }

QString userCaption(int i) { return QStringLiteral("User ") + FormatValue(static_cast<double>(i)) + u'.'; }

// A note box of the processing pages: a grey shadow 3 right and 3 down, the
// coloured box, and its lines in black, size 7.
struct NoteLine {
    // Picture units, not offsets from the box. The box at 340, 225 has its first line at 350, 230,
    // so moving a box means moving its lines by the same amount.
    int x, y;
    const char* text;
};
// The text is neither wrapped nor measured: the caller picks w and h to suit the lines. Shadow,
// box and text are drawn in that order because each covers what lies under it.
void noteBox(int x, int y, int w, int h, OleColor fill, std::initializer_list<NoteLine> lines) {
    filledBox(x + 3, y + 3, w, h, Grey);
    filledBox(x, y, w, h, fill);
    for (const NoteLine& l : lines) text(l.x, l.y, QString::fromUtf8(l.text), Black, 7);
}

}  // namespace

void DataHandling::startPage(int subTopic) {
    // The array is read without a range check, so subTopic must be 0 to 6.
    setPageCaption(QString::fromUtf8(SubTopicTitles[subTopic]));
    // Sub-topic 6 leaves the tip of the picture as it finds it.
    if (subTopic != 6) ignoreErrors([&] { Picture1->setToolTip(subTopic == 4 ? QStringLiteral(
        "Enter details to complete the form. Tab to next field. Click over methods.") : ClickTip); });
}

// ---- 0: the manual system --------------------------------------------------------

void DataHandling::DrawManualSystem() {
    startPage(0);
    // The desk is 350 by 200 with its shadow laid down by hand, 2 right and 2 down as in
    // shadowedBox. It is drawn before the objects, since it would otherwise paint over those lying
    // on it.
    filledBox(177, 52, 350, 200, Black);
    filledBox(175, 50, 350, 200, Green);
    text(340, 60, QStringLiteral("Desktop"), White, 8, -1);

    shadowedBox(200, 60, 75, 75, Magenta);
    text(210, 75, QStringLiteral("Company"), White, 8);
    text(215, 90, QStringLiteral("manual"), White, 8);

    shadowedBox(300, 155, 60, 60, LightCyan);
    text(305, 175, QStringLiteral("Notepad"), LightBlue, 8);

    shadowedBox(35, 100, 75, 75, LightBlue);
    text(50, 120, QStringLiteral("In tray"), White, 8, -1);

    shadowedBox(575, 60, 75, 75, LightMagenta);
    text(590, 80, QStringLiteral("Filing"), Blue, 8, -1);
    text(585, 95, QStringLiteral("cabinet"), Blue, 8, -1);

    shadowedBox(575, 160, 75, 75, LightYellow);
    text(585, 180, QStringLiteral("Out tray"), LightBlue, 8, -1);

    shadowedBox(400, 140, 45, 55, Grey);
    shadowedBox(405, 145, 35, 5, ButtonFace);
    // A grid of 25 white squares, 4 wide on a pitch of 7. They run from 406 to 438 across and from
    // 157 to 189 down, which keeps them inside the grey box (400 to 445, 140 to 195) and below its
    // light strip.
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j) filledBox(399 + 7 * i, 150 + 7 * j, 4, 4, White);

    // The flow of the receipts across the desk.
    // Line start, length, arrowhead.
    const int flows[3][5] = {{112, 137, 60, 170, 137}, {528, 98, 45, 573, 97}, {528, 198, 45, 573, 197}};
    for (const auto& f : flows) {
        // The line and its head have separate coordinates, so a change to one needs the other. The
        // first line ends at 112 + 60 = 172 and its head is placed at 170; the other two end at
        // 573, where their heads are.
        line(Thick, f[0], f[1], f[2], 0, Black);
        step([&] { DrawArrowRight(f[3], f[4], Black, 10); });
    }

    // The band of input, processing and output along the bottom.
    step([] { DrawCommandString(25, 308, QStringLiteral("w2 c12 r30 br48 r70 c6 r133 br100 r116 c1 r54 br60 r30")); });
    // The three words stand in gaps the band leaves open. Starting at 25, r30 draws to 55 and br48
    // moves on to 103 without drawing, which leaves room for "Input" at 60. The other gaps are 306
    // to 406 and 576 to 636. A longer word needs a wider gap in the string.
    text(60, 300, QStringLiteral("Input"), LightRed, 9, -1);
    text(315, 300, QStringLiteral("Processing"), DarkYellow, 9, -1);
    text(580, 300, QStringLiteral("Output"), Blue, 9, -1);
    // Heads from both sides meet at x 175, where input ends and processing begins. The dotted
    // lines below mark 175 and 525, which are also the left and right edges of the desk.
    step([] { DrawArrowRight(175, 308, LightRed, 8); });
    step([] { DrawArrowLeft(175, 308, DarkYellow, 8); });
    step([] { DrawArrowRight(525, 308, DarkYellow, 8); });
    step([] { DrawArrowRight(675, 308, Blue, 8); });
    line(Dotted, 175, 260, 0, 50, Grey);
    line(Dotted, 525, 260, 0, 50, Grey);
}

// ---- 1: the computer system -------------------------------------------------------

void DataHandling::DrawComputerSystem() {
    startPage(1);
    // The three cabinets overlap, each 25 further right and 20 further down, so the order of the
    // calls decides which one stands in front.
    step([] { DrawMainframeCabinet(300, 80); });
    step([] { DrawMainframeCabinet(325, 100); });
    step([] { DrawMainframeCabinet(350, 120); });
    step([] { DrawTerminal(40, 20, QStringLiteral("Operator 1.")); });
    step([] { DrawTerminal(40, 180, QStringLiteral("Operator 2.")); });
    step([] { DrawTerminal(545, 20, QStringLiteral("Operator 3.")); });
    step([] { DrawDesktopPC(545, 180, QStringLiteral("Administrator.")); });
    step([] { DrawPrinter(230, 250); });
    step([] { DrawPrinter(412, 250); });
    step([] { DrawModem(230, 200); });
    step([] { DrawDiskPack(240, -15, 1.0f); });
    step([] { DrawTapeUnit(450, 15); });

    // Start point and offsets of each connection. The first two are level and get plain arrowheads
    // at both ends: 165 + 128 = 293 and 410 + 125 = 535. The sloping ones get wedges from the
    // table below.
    const int links[9][4] = {{165, 115, 128, 0},  {410, 105, 125, 0}, {430, 180, 104, 84},
                             {165, 200, 125, -45}, {280, 195, 40, -25}, {300, 275, 40, -88},
                             {402, 275, -20, -70}, {240, 60, 50, 30},  {390, 85, 50, -25}};
    for (const auto& l : links) line(Thick, l[0], l[1], l[2], l[3], Black);
    step([] { DrawArrowLeft(165, 115, Black, 10); });
    step([] { DrawArrowRight(293, 115, Black, 10); });
    step([] { DrawArrowLeft(410, 105, Black, 10); });
    step([] { DrawArrowRight(535, 105, Black, 10); });
    // Position and direction value of the heads on the sloping links. They are not worked out from
    // the links, so the tables must be changed together: the link from 430, 180 by 104, 84 ends at
    // 534, 264, and its second wedge is at 535, 264. The two links starting at 300, 275 and 402,
    // 275 have a wedge at their start only.
    const int wedges[12][3] = {{430, 180, 290}, {535, 264, 110}, {165, 200, 5},  {290, 155, 180},
                               {280, 195, 15},  {320, 170, 200}, {300, 275, 44}, {402, 275, 80},
                               {240, 60, 295},  {290, 90, 120},  {390, 85, 3},   {445, 57, 190}};
    for (const auto& w : wedges) step([&] { DrawWedge(w[0], w[1], static_cast<float>(w[2]), Black, 12); });

    // Both lines of the title above the picture's lower edge.
    text(20, 290, QStringLiteral("Typical Data Processing"), Black, 8, -1, 1);
    text(20, 308, QStringLiteral("Hardware Configuration."), Black, 8, -1, 1);
}

// ---- 2: data and information ----------------------------------------------------------

void DataHandling::DrawDataAndInformation() {
    startPage(2);
    struct Symbol {
        OleColor fill, lineColour;
        const char* caption;
    };
    // The three symbols are in the order of the flow: the first and last are drawn as input/output
    // symbols, the middle one as a process symbol.
    struct Row {
        int y;
        Symbol symbols[3];
        int titleX, titleY;
        const char* title;
    };
    const Row rows[] = {
        {50, {{ButtonFace, Grey, "INPUT"}, {ButtonFace, Grey, "PROCESSING"}, {ButtonFace, Grey, "OUTPUT"}},
         250, 130, "A Computer System."},
        {190, {{LightCyan, Blue, "DATA"}, {LightRed, LightYellow, "PROCESSING"}, {LightYellow, Red, "INFORMATION"}},
         240, 280, "An Information System."},
    };
    for (const Row& r : rows) {
        const int lineY = r.y + 30;
        // One line runs behind the whole row, from 150 to 550, and the symbols are drawn over it
        // so that it shows only between them. Drawn later, it would strike through the captions.
        // For the row at y 50 it lies at y 80.
        line(Thick, 150, lineY, 400, 0, Black);
        const Symbol* s = r.symbols;
        step([&] { DrawInputOutputSymbol(100, r.y, s[0].fill, s[0].lineColour, QString::fromUtf8(s[0].caption)); });
        step([&] { DrawProcessSymbol(282, r.y, s[1].fill, s[1].lineColour, QString::fromUtf8(s[1].caption)); });
        step([&] { DrawInputOutputSymbol(500, r.y, s[2].fill, s[2].lineColour, QString::fromUtf8(s[2].caption)); });
        step([&] { DrawArrowRight(280, lineY, Black, 10); });
        step([&] { DrawArrowRight(480, lineY, Black, 10); });
        text(r.titleX, r.titleY, QString::fromUtf8(r.title), Black, 10, -1);
    }
}

// ---- 3: data entry and verification ------------------------------------------------------

namespace {
// Shared by the first drawing and the timer, so that each redraw puts the same caption in the same
// place.
const QString ScannerCaption = QStringLiteral("Scanned Input");
}

void DataHandling::DrawDataEntry() {
    startPage(3);
    text(50, 10, QStringLiteral("A supermarket data entry system."), Blue, 8, -1);
    // Two paths in one string. The blue one goes from 207, 90 to 447, 140; bd35 then drops to y
    // 175 without drawing, and the red one goes back from there to 207, 225. Both reach past x
    // 430, where the mini-computer is drawn later, and the heads at 428 are added after that.
    step([] { DrawCommandString(207, 90, QStringLiteral("w2 c1 r120 d50 r120 bd35 c4 l120 d50 l120")); });
    step([] { DrawCommandString(480, 120, QStringLiteral("w2 c12 m50,-20 m-30,-10 m50,-20")); });
    // The zigzag moves are relative: 480, 120 plus 50, -20, then -30, -10, then 50, -20 gives 550,
    // 70, which is where this wedge sits.
    step([] { DrawWedge(550, 70, 190, LightRed, 10); });
    text(500, 50, QStringLiteral("Verified data to head office."), LightRed, 8);
    step([] { DrawTerminal(85, 50, QStringLiteral("Keyboard Input")); });
    text(60, 150, QStringLiteral("Manual methods prone to errors."), Black, 8);
    step([] { DrawScanner(85, 200, ScannerCaption); });
    // From here on Timer1_Timer redraws the scanner at each tick. The page has already drawn it
    // once, so it is there before the first tick.
    ignoreErrors([&] { Timer1->setEnabled(true); });
    text(70, 280, QStringLiteral("Bar code check digit catches misreads."), Black, 8);
    step([] { DrawMinicomputer(430, 120); });
    // In the middle of the mini-computer's base, which it nearly fills at the
    // first Scale Up step.
    text(438, 200, QStringLiteral("Local store mini-computer."), Black, 8);
    step([] { DrawArrowRight(428, 139, Blue, 7); });
    step([] { DrawArrowRight(428, 175, Red, 7); });
    // Wide enough for its longest line: the panel ends at 696 and reaches
    // further left where a zoom step's lines need it.
    const QStringList checks = {QStringLiteral("Visually double checking."),
                                QStringLiteral("Compare with second operator input."),
                                QStringLiteral("Echo inputs back to operator for confirmation.")};
    // Stays in force when measuring the text fails: 380 for the text less a margin of 5.
    int left = 375;
    // Measured at size 8 and bold, exactly as the lines are drawn below. Change both together, or
    // the panel no longer fits its text.
    step([&] { left = StartInsideRightEdge(380, WidestTextWidth(checks, 8, -1), 8) - 5; });
    // The width follows from left, so the right edge stays at 696 however far the panel grows:
    // with left at 375 it is 321 wide.
    filledBox(left, 235, 696 - left, 79, platform::rgb(220, 255, 220));
    outlinedBox(left, 235, 696 - left, 79, Grey);
    text(left + 5, 240, QStringLiteral("Types of data verification."), Red, 10, -1, 1);
    // The lines fall at 265, 280 and 295, and the panel ends at 314. A fourth line would start at
    // 310 and need a taller panel.
    for (int k = 0; k < checks.size(); ++k) text(left + 5, 265 + 15 * k, checks[k], Black, 8, -1);
}

// Draws one frame of the scanner. The arguments are the same on every tick, so any change between
// frames comes from DrawScanner itself; the position must match the one in DrawDataEntry, or a
// second scanner appears beside the first.
void DataHandling::Timer1_Timer() {
    ignoreErrors([] { DrawScanner(85, 200, ScannerCaption); });
}

// ---- 5: methods of processing ---------------------------------------------------------------

void DataHandling::DrawProcessingMethods() {
    // MethodStep selects the picture and is only read here. Each case also names its successor for
    // the button, in a ring from batch through interactive, real-time and distributed back to
    // batch, so a new method needs a place in that ring.
    startPage(5);
    QString nextMethod;
    switch (MethodStep) {
    case 0:
        heading(QStringLiteral("Batch Processing."), LightBlue);
        line(Thick, 200, 120, 300, 0, Black);
        for (int x : {250, 350, 450}) step([&] { DrawArrowLeft(x, 120, Black, 10); });
        step([] { DrawMainframeCabinet(140, 80); });
        text(275, 80, QStringLiteral("Job..n."), Blue, 7);
        text(375, 80, QStringLiteral("Job..n + 1."), Blue, 7);
        text(475, 80, QStringLiteral("Job..n + 2."), Blue, 7);
        // Each pair is the x of a pile and its number of documents. Every sheet lies 5 right and 5
        // down from the one before: the first pile goes from 275, 100 to 295, 120, with the last
        // sheet on top.
        for (const auto& pile : {std::pair{270, 5}, std::pair{370, 3}, std::pair{470, 7}})
            for (int k = 1; k <= pile.second; ++k) {
                const int base = pile.first;
                step([&] { DrawDocumentSymbol(base + 5 * k, 95 + 5 * k); });
            }
        noteBox(340, 225, 245, 35, LightMagenta,
                {{350, 230, "A method of processing data from start"},
                 {350, 245, "to finish without user intervention."}});
        nextMethod = QStringLiteral("Interactive");
        break;
    case 1:
        heading(QStringLiteral("Interactive Processing."), LightRed);
        // A single string draws the lines to all four users. They end at x 408 with y 55, 105, 165
        // and 215, and each bd50 skips down to the next user without drawing.
        step([] {
            DrawCommandString(283, 120, QStringLiteral(
                "w2 c0 r80 u65 r45 bd50 l35 d25 l90 d10 r90 d25 r35 bd50 l45 u65 l80"));
        });
        step([] { DrawCircle(12, 325, 134, 50, LightRed, 0, 0, 2.5f); });
        step([] { DrawArrowUp(305, 130, LightRed, 12); });
        step([] { DrawArrowDown(344, 140, LightRed, 12); });
        step([] { DrawMainframeCabinet(220, 95); });
        // The stations are placed at y 40, 90, 140 and 190, so that the line ends above fall
        // within them. They are drawn after the lines.
        for (int i = 1; i <= 4; ++i) step([&] { DrawWorkstation(400, 50 * i - 10, userCaption(i), QString()); });
        noteBox(370, 255, 275, 50, LightCyan,
                {{380, 260, "Each user appears to have exclusive access."},
                 {380, 275, "User keyboard buffers are polled for data."},
                 {380, 290, "Additional users slow the system response."}});
        nextMethod = QStringLiteral("Real-Time");
        break;
    case 2: {
        heading(QStringLiteral("Real-Time Processing."), Green);
        // Four diagonals leave the centre for the corner users, and the upright from y 36 to 276
        // serves the users above and below. The cabinet is drawn afterwards and hides the
        // crossing.
        for (auto [dx, dy] : {std::pair{200, -80}, std::pair{-200, -80}, std::pair{200, 80}, std::pair{-200, 80}})
            line(Thick, 347, 156, dx, dy, Black);
        line(Thick, 347, 36, 0, 240, Black);
        step([] { DrawMainframeCabinet(310, 115); });
        // The users are numbered clockwise from the upper left, which is why the lower row reads
        // 6, 5, 4 from left to right.
        const struct {
            int user, x, y;
        } users[] = {{1, 120, 50}, {2, 320, 20}, {3, 520, 50}, {6, 120, 220}, {5, 320, 250}, {4, 520, 220}};
        for (const auto& u : users) step([&] { DrawWorkstation(u.x, u.y, userCaption(u.user), QString()); });
        noteBox(390, 270, 295, 45, LightGreen,
                {{400, 270, "Users request processing time by causing an"},
                 {400, 285, "interrupt. The processor stops what it's currently"},
                 {400, 300, "doing and services the user."}});
        nextMethod = QStringLiteral("Distributed");
        break;
    }
    case 3:
        heading(QStringLiteral("Distributed Processing."), Magenta);
        line(Thick, 65, 70, 590, 0, Black);
        line(Thick, 395, 70, 0, 180, Black);
        for (int i = 1; i <= 8; ++i) line(Thick, 75 * i + 20, 70, 0, 60, Black);
        // There are eight drops but seven users, as the fifth drop, at x 395, belongs to the disk
        // pack. Users 1 to 4 stand 30 left of their drops (65 for 95); from user 5 on the formula
        // skips one place, giving 440 for the drop at 470.
        for (int i = 1; i <= 7; ++i)
            step([&] { DrawWorkstation(i <= 4 ? 75 * i - 10 : 75 * i + 65, 120, userCaption(i), QString()); });
        step([] { DrawDiskPack(395, 160, 1.5f); });
        noteBox(30, 195, 280, 80, LightYellow,
                {{40, 200, "A computer network where several users"},
                 {40, 215, "have access to a central filing system."},
                 {40, 230, "A method of sharing computer resources."},
                 {40, 245, "Can also be used to speed up a processing"},
                 {40, 260, "task by using the power of more than one PC."}});
        nextMethod = QStringLiteral("Batch");
        break;
    // Any other step leaves the page with its caption and tip but no picture, and the button keeps
    // its text.
    default: return;
    }
    // The button names the method that comes next, not the one on show.
    ignoreErrors([&] { Trigger(0).setText(nextMethod); });
}

// ---- 6: backups ---------------------------------------------------------------------------------

namespace {

struct BackupSection {
    int y;
    OleColor colour;
    const char* title;
    // The list only refers to its strings and does not own the array behind them. A section must
    // therefore be used within the call that builds it, as the callers here do; a copy kept for
    // later would point at an array that is gone.
    std::initializer_list<const char*> lines;
};

// Lines start 20 below the title and are 15 apart, so the section at y 10 with four lines fills 30
// to 75. Sections are 100 apart, which leaves room for five lines; a sixth would run into the next
// title.
void drawSection(const BackupSection& s) {
    text(20, s.y, QString::fromUtf8(s.title), s.colour, 8, -1, 1);
    int y = s.y + 20;
    for (const char* l : s.lines) {
        text(20, y, QString::fromUtf8(l), s.colour, 8);
        y += 15;
    }
}

// Incremental backups move a changing bundle of files: 1 to 6 green arrows of
// 10 to 120 units, new on every drawing.
void drawIncrementalBundle() {
    platform::Randomize();
    // CInt rounds instead of cutting off, which is how 6 can come up although Rnd stays below 1:
    // 0.95 * 5 + 1 = 5.75 becomes 6. The end values 1 and 6 come up about half as often as those
    // between.
    const int count = platform::CInt(platform::Rnd() * 5 + 1);
    for (int k = 1; k <= count; ++k) {
        platform::Randomize();
        const int length = platform::CInt(platform::Rnd() * 110 + 10);
        line(Thin, 410, 110 + 5 * k, length, 0, Green);
        // The head goes where the line has just ended, read from the current point of the surface,
        // so nothing may be drawn between the two. CurrentY already includes the vertical scale;
        // dividing by DrawYScale takes it out again, because DrawArrowRight expects unscaled
        // units.
        step([] {
            const platform::PictureBox& surface = CurrentSurface();
            DrawArrowRight(platform::CInt(static_cast<float>(surface.CurrentX())),
                           platform::CInt(static_cast<float>(surface.CurrentY() / DrawYScale)), Green, 8);
        });
    }
}

void drawGenerations() {
    heading(QStringLiteral("Generation Backup."), LightRed);
    text(60, 15, QStringLiteral("GRANDFATHER"), Black, 8, -1);
    text(280, 15, QStringLiteral("FATHER"), Black, 8, -1);
    text(500, 15, QStringLiteral("CHILD"), Black, 8, -1);
    text(90, 215, QStringLiteral("Day 1."), LightBlue, 8, -1);
    text(310, 215, QStringLiteral("Day 2."), LightBlue, 8, -1);
    text(530, 215, QStringLiteral("Day 3."), LightBlue, 8, -1);
    line(Thick, 225, 30, 0, 210, Blue);
    line(Thick, 445, 30, 0, 210, Blue);
    // Each of these two lines leads from the carried forward file of one day up to the brought
    // forward file of the next. The first goes from 150, 180 to 260, 90, next to its wedge at 263,
    // 85.
    line(Dotted, 150, 180, 110, -90, Grey);
    line(Dotted, 360, 180, 110, -90, Grey);
    line(Dotted, 60, 60, 60, 30, Grey);
    line(Dotted, 280, 60, 60, 30, Grey);
    line(Dotted, 500, 58, 60, 30, Grey);
    // Closes the ring: from the child's carried forward file at 600, 180 right, down to y 280,
    // left to x 60 and up to y 50, so that it comes back to the grandfather's brought forward
    // file.
    step([] { DrawCommandString(600, 180, QStringLiteral("c8 r60 d100 l600 u230")); });
    for (int x : {150, 370, 600}) line(Thin, x, 100, 0, 60, Grey);

    // The columns are 220 apart, except that the box and the lower tape of the third stand 230
    // from those of the second. That is why the positions are listed and not calculated.
    const int bfX[] = {60, 280, 500}, boxX[] = {100, 320, 550}, cfX[] = {150, 370, 600};
    // The symbols come after the lines, to cover their ends, and before the wedges and arrowheads,
    // which have to stay visible on top.
    for (int g = 0; g < 3; ++g) {
        step([&] { DrawTapeSymbol(bfX[g], 60, QStringLiteral("BF"), QStringLiteral("Master"), QStringLiteral("File")); });
        step([&] {
            DrawThreeLineBox(boxX[g], 80, QStringLiteral("Daily"), QStringLiteral("Transactions"), QStringLiteral("Update"));
        });
        step([&] { DrawTapeSymbol(cfX[g], 180, QStringLiteral("CF"), QStringLiteral("Master"), QStringLiteral("File")); });
    }
    // These heads lie on the short dotted lines where the boxes begin. The first line falls 30
    // over 60, so at x 100 it is at y 80; the third starts at y 58 and is at 83 by x 550, hence
    // its slightly lower head.
    for (const auto& at : {std::pair{100, 80}, std::pair{320, 80}, std::pair{550, 82}})
        step([&] { DrawWedge(at.first, at.second, 125, Grey, 8); });
    for (int x : {263, 473}) step([&] { DrawWedge(x, 85, 215, Grey, 8); });
    for (int x : {150, 370, 600}) step([&] { DrawArrowDown(x, 153, Grey, 8); });
    step([] { DrawArrowUp(60, 85, Grey, 8); });
    text(180, 250, QStringLiteral("Automatic backup with transaction changes."), Black, 10, -1);
    text(460, 290, QStringLiteral("BF:- brought forward."), Black, 8);
    text(460, 305, QStringLiteral("CF:- carried forward."), Black, 8);
}

}  // namespace

// Draws the backup method that MethodStep selects. Full and incremental backup share one layout,
// with text on the left and disk and tape on the right, and differ in wording and arrows; the
// generation backup has a picture of its own. As on the processing page, the step is only read and
// the button gets the name of the next method.
void DataHandling::sub6() {
    startPage(6);
    QString nextMethod;
    if (MethodStep == 0 || MethodStep == 1) {
        const bool full = MethodStep == 0;
        heading(full ? QStringLiteral("Backup all files.") : QStringLiteral("Incremental Backup."),
                full ? LightBlue : Blue);
        if (full) {
            drawSection({10, Magenta, "Procedure.",
                         {"Create a set of selected files and save as a batch file.", "Run the SET batch file.",
                          "Restoring files, select last or any previous SET."}});
            drawSection({110, Blue, "Advantages.",
                         {"All selected files are backed up.", "Restoring files is straightforward."}});
            drawSection({210, Red, "Disadvantages.",
                         {"Excessive time to backup.", "Size of total backup SET file."}});
            // A full backup moves the same amount each time, so it has one fixed arrow where the
            // incremental page draws a random bundle.
            line(Thin, 410, 130, 120, 0, DarkYellow);
            step([] { DrawArrowRight(535, 130, DarkYellow, 10); });
        } else {
            drawSection({10, Magenta, "Procedure.",
                         {"Create file SET as for a full backup.", "Run SET batch file for all selected files.",
                          "Subsequent backups select 'incremental only'.",
                          "Restoring files, search last 'incremental set' first."}});
            drawSection({110, Blue, "Advantages.",
                         {"Much faster than a full backup.", "Uses less backup disk or tape space."}});
            drawSection({210, Red, "Disadvantages.",
                         {"Searching for a previous backup to restore takes longer.",
                          "Need to retain last full and incremental backups."}});
            // The bundle starts at x 410 and its longest line is 120, so it ends at 530, short of
            // the tape unit at 540.
            drawIncrementalBundle();
        }
        step([] { DrawDiskPack(330, 50, 1.5f); });
        step([] { DrawTapeUnit(540, 80); });
        if (full) {
            text(300, 200, QStringLiteral("Full backup of all selected files."), Black, 10, -1);
        } else {
            text(300, 185, QStringLiteral("Backup of all selected files that have"), Black, 10, -1);
            text(300, 200, QStringLiteral("changed since the last backup."), Black, 10, -1);
        }
        nextMethod = full ? QStringLiteral("Incremental") : QStringLiteral("Generation");
    } else if (MethodStep == 2) {
        drawGenerations();
        // The last method points back to the first, the full backup.
        nextMethod = QStringLiteral("All files");
    } else {
        // A step outside 0 to 2 leaves only the page caption set and the button text unchanged.
        return;
    }
    ignoreErrors([&] { Trigger(0).setText(nextMethod); });
}

}  // namespace tavimo
