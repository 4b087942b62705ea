/*
 * Runs the data handling topic: seven pages, numbered 0 to 6, each with its picture, its notes
 * and, for pages 0 to 5, explanations that pop up when a part of the picture is pressed. The texts
 * and the rectangles they belong to sit in constant tables, and the methods pick a table by
 * sub-topic. setUpSubTopic prepares the controls for a page before drawPage paints it. Pages 5 and
 * 6 also have steps: triggerAction advances MethodStep, which Picture1_MouseDown reads too, so
 * that the explanations on page 5 follow the method shown.
 */
#include "topics/data/datahandling.h"

#include "library/hotspots.h"
#include "library/shared.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/subtext.h"
#include "shell/theory.h"
#include "topics/data/datahandlingdates.h"

#include <QDate>
#include <QEvent>
#include <QKeyEvent>

namespace tavimo {

using platform::ignoreErrors;

namespace {

// These options reach TopicWindow while it is being constructed, before the body of the
// DataHandling constructor runs. They are built in a free function because no member of the window
// can be used that early.
TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("DATA HANDLING");
    o.valueButtons = 0;
    o.triggers = 3;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::RightToLeft;
    o.drawXOffset = 0;
    o.drawYScale = 1.28f;
    o.clearsCalcbox = true;
    return o;
}

// Picture1's height in window pixels with and without the button panel.
constexpr int PictureHeightWithPanel = 409;
// The difference, 489 - 409 = 80 pixels, is the height the picture gives up while the button panel
// shows. Change the two values together, or the picture and the panel no longer share the space as
// before.
constexpr int PictureHeightWithoutPanel = 489;

// ---- Click explanations ---------------------------------------------------------

struct Region {
    // All three texts are decoded as UTF-8 when the region is pressed, so any character outside
    // ASCII must be stored in that encoding.
    const char* title;
    // The left top corner and the size, in the same units as the press position they are passed on
    // with. The desktop of the manual system, 175, 50, 350, 200, runs from x 175 to 525 and from y
    // 50 to 250.
    int x, y, width, height;
    const char* first;
    // May be an empty string when one paragraph is enough, as for "Number of characters.", but not
    // null in any of the tables.
    const char* second;
};

// Paragraphs shared by several regions.
const char* const MainframeFirst =
    "Mini and mainframe computers are far faster than desktop PCs and hold far more data. They are "
    "usually locked away in a computer room where only the operators and the administrator may enter.";
const char* const MainframeSecond =
    "A mainframe has several processors working at the same time (multiprocessing), so that it can run many "
    "tasks at once.";
const char* const WorkstationFirst =
    "The keyboard and VDU have replaced the old key-to-disk machines. A PC lets the operator correct and "
    "validate the data locally before it is copied (never moved) to the mainframe.";
const char* const WorkstationSecond =
    "Data is best captured near its source and by automatic means where possible. Other methods of entry "
    "include voice input, character recognition, touch screens, magnetic stripes, smart cards and digital "
    "cameras.";
const char* const PrinterFirst =
    "Dot-matrix printers are cheap and print on multi-part stationery; ink-jet printers are quiet and print "
    "in colour; laser printers are fast and print a whole page at a time.";
const char* const PrinterSecond =
    "One printer prints the invoices on continuous stationery; the other prints the system reports and "
    "stands by when the first one fails. The stationery is the main constraint on the choice of printer.";
const char* const BatchJobFirst =
    "A typical batch is a pile of examination answer sheets, all read and marked in one run.";
const char* const BatchJobSecond =
    "A batch job is planned: it may need printers and special stationery ready, as for the monthly run "
    "of invoices.";
const char* const InteractiveUserFirst =
    "Users work on a local or wide area network. As more users connect the system answers more slowly, "
    "and they accept it.";
const char* const InteractiveUserSecond =
    "In a bank a wait of a few seconds at the counter terminal is acceptable.";
const char* const RealTimeUserFirst =
    "A real-time system needs spare capacity, so that it keeps its response times when it is busiest. "
    "Interrupts have priorities: a higher one takes over the "
    "processor, and the interrupted task resumes afterwards.";
const char* const RealTimeUserSecond =
    "Each user is served as soon as the interrupt is accepted.";
const char* const DistributedUserFirst =
    "Distributed processing has grown from workstations on one mainframe to many cheap PCs under a central "
    "computer, and even to idle computers on the Internet working in parallel on one task.";
const char* const DistributedUserSecond =
    "Departments process their own data and report their results to head office.";

// The desktop comes first because the company manual, the notepad and the calculator lie inside
// it. A press at (320, 170) is in both the desktop and the notepad (300 to 360, 155 to 215), and
// regions are offered in table order, so the notepad's turn comes after the desktop's. A new
// object drawn on the desk belongs below the desktop entry.
const Region ManualRegions[] = {
    {"Desktop", 175, 50, 350, 200,
     "The desk is the work area of a task and of a department: everything the clerk needs to handle the "
     "sales data lies on it.",
     "The computer desktop is its modern form. Work on it is easily moved, shared and combined as computer "
     "files."},
    {"Company manual", 200, 60, 75, 75,
     "The company manual sets one standard procedure for every task; it is also used to train new staff.",
     "Its computer equivalent is the program, which asks for the data in a set order and format, keeps the "
     "totals and shows the input errors."},
    {"Notepad", 300, 155, 60, 60,
     "The notepad is the clerk's working list of sub-totals; it is thrown away once the report is done.",
     "The RAM of a PC is its equivalent: the temporary store of data before the computation."},
    {"In tray", 35, 100, 75, 75,
     "The in tray holds the previous day's sales receipts: who sold what, how many and at what price.",
     "Compare a point-of-sale terminal with a bar-code scanner, whose check digit catches a misread and "
     "which keeps the totals as it goes."},
    {"Filing cabinet", 575, 60, 75, 75,
     "The filing cabinet is the data store; it fills up with receipts day by day.",
     "Its electronic equivalent is the hard disk, holding the files or one database."},
    {"Out tray", 575, 160, 75, 75,
     "The management report goes into the out tray, and it is ready only when the final totals are done.",
     "On a computer the output is the printer or the VDU, with the totals updated as each sale is entered."},
    {"Calculator", 400, 140, 45, 55, "The calculator compiles the sub-totals.",
     "Its computer equivalent is the arithmetic and logic unit (ALU) of the processor, which does the "
     "arithmetic."},
};

// The cabinets overlap, each set 25 units right and 20 down from the one before. A press at (360,
// 130) falls in all three, and the front cabinet is offered last. Keep their order; the other
// units do not overlap them, so their position in the table is free.
const Region ComputerRegions[] = {
    // The three cabinets as drawn, back to front: each from the bar across
    // its top (3 units wider on the left, 4 on the right) to its foot, so
    // that a press takes the cabinet it shows and the note keeps off it.
    {"Mainframe Computer", 297, 75, 82, 85, MainframeFirst, MainframeSecond},
    {"Mainframe Computer", 322, 95, 82, 85, MainframeFirst, MainframeSecond},
    {"Mainframe Computer", 347, 115, 82, 85, MainframeFirst, MainframeSecond},
    {"Work Station 'Operator 1.'", 40, 20, 120, 120, WorkstationFirst, WorkstationSecond},
    {"Work Station 'Operator 2.'", 40, 180, 120, 120, WorkstationFirst, WorkstationSecond},
    {"Work Station 'Operator 3.'", 545, 20, 120, 120, WorkstationFirst, WorkstationSecond},
    {"Desktop PC 'Administrator'", 545, 180, 120, 120,
     "The administrator runs the whole data entry operation and does some local processing.",
     "The design issues are the administrator's: validation, check digits and parity checks."},
    {"Printer 1.", 200, 280, 120, 30, PrinterFirst, PrinterSecond},
    {"Printer 2.", 382, 280, 120, 30, PrinterFirst, PrinterSecond},
    {"Modem", 200, 200, 110, 20,
     "The modem is an input/output link to the telephone system: it modulates, demodulates and isolates "
     "the computer electrically from the line.",
     "Modems are slow and are giving way to broadband, ISDN and ADSL."},
    {"Hard Disk", 193, 18, 100, 40,
     "A fixed hard disk, such as a PC's, has sealed platters with tracks of tiny magnets, read by a head riding on "
     "a cushion of air.",
     "Mainframe drives are larger than the 3.5 inch drive of a PC, and some take exchangeable disk packs, whose "
     "platters can be lifted off the drive as one pack and another put in their place."},
    {"Tape Backing Store", 450, 15, 70, 77,
     "Tape is a cheap and reliable store for backups and archives. A reel of 3,600 ft holds one eight-bit "
     "frame per character with a parity bit, at over 5000 characters per inch.",
     "Tape allows sequential access only, so it is slower than disk."},
};

// Two rows of three boxes: the general terms at y 50 and the surgery example at about y 190. Both
// middle boxes are titled PROCESSING, so it is the rectangle and not the title that tells them
// apart.
const Region InformationRegions[] = {
    {"INPUT", 100, 50, 100, 60,
     "Data is entered automatically or at a keyboard; the nearer the source, the more reliable it is.",
     "Validation and verification take place at the point of entry."},
    {"PROCESSING", 282, 50, 120, 60,
     "A program lists and totals the data and produces statistical reports.",
     "Processing takes place in the processor, and the results go to the disk."},
    {"OUTPUT", 500, 50, 100, 60, "Output goes to files, to the screen or to printed copy.",
     "The output of one system is the input of the next."},
    {"DATA", 100, 190, 100, 60,
     "In a doctor's surgery the data is what is entered into a patient's record.",
     "It is collected on the local PC and stored on the surgery computer."},
    {"PROCESSING", 282, 190, 120, 60,
     "Processing gives charts of the doctors' activity, of symptoms (an influenza outbreak shows at once) "
     "and of waiting times.",
     "The same records serve many reports."},
    {"INFORMATION", 488, 189, 120, 62,
     "Records kept for payment become data for a wider health system.",
     "The worth of information depends on its accuracy, relevance and timeliness, not on the amount of data "
     "gathered."},
};

const char* const BarCodeFirst =
    "Every product has a unique bar code allocated through agencies. The reader checks the code's check digit as it "
    "scans, so a misread is rejected at the reader.";
const char* const BarCodeSecond =
    "An unreadable code is keyed in, and the product name is shown for the operator to verify.";

// The caption region of the bar code reader ends at x 70 + 295 = 365, one unit short of the
// verification lines that start at 366. It shares heights with those lines (y 272 to 294), so
// widening it would make one press fall in two regions.
const Region EntryRegions[] = {
    {"Manual Input Workstation", 55, 50, 235, 134,
     "Keyboard entry employs many people. Automatic validation flags the errors, so that less skilled "
     "operators suffice.",
     "Check digits and control totals catch most keying errors."},
    {"Automated Bar Code Reader", 84, 187, 201, 82, BarCodeFirst, BarCodeSecond},
    // The reader's caption under it, as far right as its widest zoom step reaches.
    {"Automated Bar Code Reader", 70, 272, 295, 22, BarCodeFirst, BarCodeSecond},
    {"Local store mini-computer.", 430, 120, 180, 95,
     "The store checks product details on its own computer rather than over its permanent link to head "
     "office.",
     "A price list sent each morning lets the store computer verify the inputs before it confirms a sale."},
    {"Visually double checking.", 366, 260, 221, 16,
     "Form data can be range-checked, but names and addresses can only be copied.",
     "The operator reads the entry back from the screen against the document."},
    {"Second operator input.", 366, 278, 268, 14,
     "A second operator keys the document again and the two files are compared.",
     "A spelling checker verifies words, but it cannot tell a wrong word that is spelt correctly."},
    {"Echo back before confirmation.", 366, 293, 329, 20,
     "Echo back: the entry is shown or read back to the operator, who confirms it before it is accepted. A new "
     "password is the exception: it is masked as it is typed, so the user types it twice, and it is accepted "
     "only when the two entries match.",
     ""},
};

// One strip for each line of text, 20 units apart and 14 or 15 high, so a press in the gap of
// about 5 units between two lines hits neither. The three days named in the last entry must agree
// with the days added in defaultDeliveryDate.
const Region ValidationRegions[] = {
    {"Number of characters.", 478, 38, 185, 15,
     "A field has a minimum and a maximum number of characters; bank account numbers have a fixed length.",
     ""},
    {"Format of characters.", 478, 58, 175, 15,
     "The order and position of the allowed characters are checked, as in product codes and EC VAT "
     "numbers.",
     ""},
    {"Range of data values.", 478, 78, 182, 14,
     "Values must lie between a maximum and a minimum; characters are checked through their ASCII codes.",
     ""},
    {"Consistency of information.", 478, 98, 221, 15,
     "Entries must agree with each other: an employee code of another department, or a postcode outside "
     "the company's area, is refused.",
     ""},
    {"Size or length of data.", 478, 118, 180, 15,
     "A customer file of fewer than 1000 records may be corrupt or incomplete.",
     "Check numbers are appended to files before they are transmitted."},
    {"Date or number format.", 478, 138, 152, 15,
     "A date such as 05/09/08 can be read three ways: 5 September 2008 (dd/mm/yy), 9 May 2008 (mm/dd/yy) or "
     "8 September 2005 (yy/mm/dd), and a valid date must still be verified. A number is checked for its format "
     "too: a telephone number takes only digits and spaces, and a price has two decimal places.",
     "This form requires three days for processing: type tomorrow's date as the delivery date and press "
     "TAB."},
};

// The first of the four tables for sub-topic 5, used at method step 0. The three jobs share their
// paragraphs but not their sizes, so a rectangle has to be changed along with the drawing of its
// own job.
const Region BatchRegions[] = {
    {"Mainframe Computer", 138, 75, 75, 86,
     "Batch computers take their input from key-to-disk machines or character readers and give the totals "
     "at the end of the run; nothing can be corrected part way.",
     "The transactions are held in files and run at low priority, often overnight."},
    {"Batch Job n.", 275, 100, 54, 60, BatchJobFirst, BatchJobSecond},
    {"Batch Job n + 1.", 374, 100, 45, 50, BatchJobFirst, BatchJobSecond},
    {"Batch Job n + 2.", 476, 100, 61, 70, BatchJobFirst, BatchJobSecond},
};

// The user terminals are 44 units high and 50 apart, which leaves 6 units between neighbours that
// belong to no region.
const Region InteractiveRegions[] = {
    {"Central Interactive Processing", 219, 89, 75, 86,
     "One central computer is shared by interactive users, as in airline reservations.",
     "Each user is polled in turn and given a slice of the processor's time."},
    {"User 1.", 400, 40, 55, 44, InteractiveUserFirst, InteractiveUserSecond},
    {"User 2.", 400, 90, 55, 44, InteractiveUserFirst, InteractiveUserSecond},
    {"User 3.", 400, 140, 55, 44, InteractiveUserFirst, InteractiveUserSecond},
    {"User 4.", 400, 190, 55, 44, InteractiveUserFirst, InteractiveUserSecond},
};

// Listed by rows, top then bottom, while the user numbers run clockwise round the computer; that
// is why 6, 5, 4 follow 3. No two of these regions overlap, so the order has no effect on a press.
const Region RealTimeRegions[] = {
    {"Central Real-time Processing", 310, 115, 75, 86,
     "Users interrupt the processor to be served, and each user should seem to be alone on the system.",
     "A vehicle system drops its fuel monitoring when the brakes are applied."},
    {"User 1.", 120, 50, 55, 44, RealTimeUserFirst, RealTimeUserSecond},
    {"User 2.", 320, 20, 55, 44, RealTimeUserFirst, RealTimeUserSecond},
    {"User 3.", 520, 50, 55, 44, RealTimeUserFirst, RealTimeUserSecond},
    {"User 6.", 120, 220, 55, 44, RealTimeUserFirst, RealTimeUserSecond},
    {"User 5.", 320, 250, 55, 44, RealTimeUserFirst, RealTimeUserSecond},
    {"User 4.", 520, 220, 55, 44, RealTimeUserFirst, RealTimeUserSecond},
};

// The terminals are 75 units apart except between users 4 and 5, where x goes from 290 to 440 and
// leaves one place free in the row.
const Region DistributedRegions[] = {
    {"User 1.", 65, 120, 55, 44, DistributedUserFirst, DistributedUserSecond},
    {"User 2.", 140, 120, 55, 44, DistributedUserFirst, DistributedUserSecond},
    {"User 3.", 215, 120, 55, 44, DistributedUserFirst, DistributedUserSecond},
    {"User 4.", 290, 120, 55, 44, DistributedUserFirst, DistributedUserSecond},
    {"User 5.", 440, 120, 55, 44, DistributedUserFirst, DistributedUserSecond},
    {"User 6.", 515, 120, 55, 44, DistributedUserFirst, DistributedUserSecond},
    {"User 7.", 590, 120, 55, 44, DistributedUserFirst, DistributedUserSecond},
    {"Central filing system.", 336, 208, 117, 50,
     "A database open to every authorised user.", "Its statistics are always current."},
};

// A view of one of the tables above that owns nothing; the tables are static, so the pointers stay
// valid. The end is one past the last region, and a default list has two null pointers, which a
// loop from begin to end treats as empty.
struct RegionList {
    const Region* begin = nullptr;
    const Region* end = nullptr;
};

// Taking the array by reference lets the compiler deduce N, so a region can be added to a table
// without a count to update. BatchRegions has 4 entries, for example, and its end is begin + 4. A
// plain pointer would not compile here.
template <size_t N>
RegionList listOf(const Region (&regions)[N]) {
    return {regions, regions + N};
}

// Picks the table for the page on view. The method step matters for sub-topic 5 alone; sub-topic
// 6, and the -1 that stands for no known page, get an empty list, so that a press there explains
// nothing.
RegionList regionsOf(int subTopic, int methodStep) {
    switch (subTopic) {
    case 0: return listOf(ManualRegions);
    case 1: return listOf(ComputerRegions);
    case 2: return listOf(InformationRegions);
    case 3: return listOf(EntryRegions);
    case 4: return listOf(ValidationRegions);
    case 5:
        // These cases must match the order in which the processing methods are drawn and the range
        // 0 to 3 that triggerAction steps through. A further method needs a case here and a higher
        // limit there.
        switch (methodStep) {
        case 0: return listOf(BatchRegions);
        case 1: return listOf(InteractiveRegions);
        case 2: return listOf(RealTimeRegions);
        case 3: return listOf(DistributedRegions);
        default: return {};
        }
    default: return {};
    }
}

// ---- The notes --------------------------------------------------------------------

struct Notes {
    // Each page fills all four places. A shorter list would still compile, but would leave null
    // pointers at the end.
    const char* paragraphs[4];
};

// Indexed by sub-topic, so the rows must stay in the order of the pages in drawPage. The compiler
// rejects more rows than SubTopicCount but accepts fewer, whose paragraphs would then be null.
const Notes NotesOf[DataHandling::SubTopicCount] = {
    {{"Data handling is one of the oldest business activities. It is done in a standard way, set down "
      "in the company's operations manual.",
      "Each morning the sales clerk adds the previous day's receipts into a management report of the "
      "totals for each product, files the receipts and puts a summary in the out tray.",
      "The receipts are read and corrected by hand before the sub-totals are made; the main total becomes "
      "the input to the manager's own system. The receipts are data; compiled, they become information.",
      "Compare this with a simple computer system: click each unit of the picture for the comparison."}},
    {{"A computer data handling system has a central computer with input and output devices, run by an "
      "administrator.",
      "Data handling runs routine tasks on large amounts of data, such as accounts, wages and stock, with "
      "files passed between the units. Word processing and spreadsheets are not data processing.",
      "The illustration shows a central mainframe, desktop PCs for data entry and one for the "
      "administrator, printers on the mainframe and a modem linking it to other sites.",
      "The administrator monitors the system, allocates passwords and backs up the files."}},
    {{"Processing turns raw data into information, such as tables and charts.",
      "Computers follow rules, and they follow them fast.", "The rules are the program.",
      "Information supports decisions: there must be enough of it, but not so much that it overwhelms the "
      "reader."}},
    {{"Data is entered by manual and by automated methods. People make mistakes, hence verification.",
      "Verification checks that the data is the right data: a misspelt surname is valid data, but it is "
      "wrong.",
      "A customer's known address can be read back to the customer before the record is opened.",
      "Automated entry needs checks too: card and bar-code readers reject a misread by its check digit, and "
      "forms filled in by people need verifying."}},
    {{"Valid data is sensible data. Validation checks that data lies within its ranges; verification "
      "checks that it is correct.",
      "A card machine accepts any digits from 0 to 9 (validation) and shows the amount keyed for the customer "
      "to confirm (verification).",
      "The checks depend on the application and on how sensitive the data is.",
      "Validation and verification cost money and slow the entry of data down."}},
    {{"Computers make work more efficient and remove dull tasks.",
      "There are four types of operation: batch, interactive, real-time and distributed processing.",
      "Every type has input, totalling, output and saving. Some work needs an immediate response (a "
      "holiday booking); other work is run periodically (the payroll, overnight).",
      "Large amounts of manual entry are collected locally and transferred to update the main files."}},
    {{"Regular backups matter.",
      "There are three methods. Files are copied, all of them or a selection, to tape, floppy or Zip disk, "
      "and restored in reverse.",
      "Incremental backups save only the files that have changed: they are faster, but a full restore "
      "needs the last full backup and every incremental one made after it.",
      "Commercial systems need backups up to the last change: the generation system (grandfather, parent "
      "and child) always keeps two earlier generations and suits batch processing."}},
};

}  // namespace

// ---- The window ---------------------------------------------------------------------

DataHandling::DataHandling()
    : TopicWindow(QStringLiteral("DataHandling"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("DATA HANDLING"));

    Timer1 = new platform::Timer(Picture1);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    // The timer is set up stopped, and its handler is attached before anything can start it.
    // Moving to another page and leaving the window both stop it again.
    Timer1->setEnabled(false);
    Timer1->onTimer = [this] { Timer1_Timer(); };

    QFont boxFont(QStringLiteral("Arial"));
    boxFont.setPointSizeF(9);
    boxFont.setBold(true);
    for (int i = 0; i < EntryBoxCount; ++i) {
        // Picture1 is the parent and deletes the box; DataEntryBoxes only keeps a pointer to it.
        // As children, the boxes are also placed relative to the picture and move with it.
        auto* box = new QLineEdit(Picture1);
        box->setObjectName(QStringLiteral("DataEntryBox(%1)").arg(i));
        box->setFont(boxFont);
        // The height is given in twips and converted to pixels; at 15 twips to a pixel, for
        // instance, 375 becomes 25. The width stays as it is.
        box->resize(box->width(), 375 / platform::TwipsPerPixel);
        box->hide();
        // With the filter installed, the events of the box, such as key presses, pass through this
        // window's eventFilter before the box handles them.
        box->installEventFilter(this);
        DataEntryBoxes[static_cast<size_t>(i)] = box;
    }
    // Starts at 1 because each call links a box to the one before it: 0 to 1, then 1 to 2, and so
    // on. It needs a loop of its own, since both boxes of a pair must already exist.
    for (int i = 1; i < EntryBoxCount; ++i) setTabOrder(DataEntryBoxes[i - 1], DataEntryBoxes[i]);
    guardEntryBoxes();

    Label1 = new QLabel(Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    // A label does not paint its own background by default, so without this the white set in the
    // palette would not show and the drawing would be seen behind the text.
    Label1->setAutoFillBackground(true);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(palette);
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setBold(true);
    Label1->setFont(labelFont);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->resize(Label1->width(), 1335 / platform::TwipsPerPixel);
    // Hidden from the start, because the label covers part of the picture and is wanted only while
    // there is a message.
    Label1->hide();

    // Passing this as the context object makes Qt drop the connection when the window is
    // destroyed, so the lambda cannot run with a dangling this.
    connect(Picture1, &platform::PictureBox::MouseDown, this,
            [this](int button, int shift, double x, double y) { Picture1_MouseDown(button, shift, x, y); });
}

// Gives access to a box by number, from 0 to EntryBoxCount - 1. Any other number raises the
// shell's error for a control that does not exist, and the test must come before the cast, which
// would turn -1 into a huge index.
QLineEdit& DataHandling::DataEntryBox(int index) const {
    if (index < 0 || index >= EntryBoxCount) raiseShellError(shellerr::NoSuchControl);
    return *DataEntryBoxes[static_cast<size_t>(index)];
}

// Three days from today, the processing time that the order form states. The date is read at each
// call, so the default is right even if the program stays open past midnight; on 30 January the
// result is 2 February.
QString DataHandling::defaultDeliveryDate() {
    return shortDateText(platform::Date().addDays(3));
}

// Resets what the previous page may have left behind. Each step has its own ignoreErrors, so that
// one failing control does not keep the later steps from running; keep new steps wrapped
// separately in the same way.
void DataHandling::setUpSubTopic(int subTopic) {
    ignoreErrors([&] { Timer1->setEnabled(false); });
    // Sub-topics 5 and 6 share this counter but have different ranges. Without the reset, leaving
    // page 5 at step 3 would open page 6 at a step beyond its last, 2.
    MethodStep = 0;
    // Only the delivery date goes back to its default; the other boxes keep
    // what the student typed.
    ignoreErrors([&] { DataEntryBox(4).setText(defaultDeliveryDate()); });
    ignoreErrors([&] { Picture1->setToolTip(QString()); });
    // The same two sub-topics that triggerAction handles. A page added to one place must be added
    // to the other, or its button would be missing or do nothing.
    const bool buttons = subTopic == 5 || subTopic == 6;
    if (buttons) {
        // One trigger of the three is enough, since each press simply moves on to the next step.
        ignoreErrors([] { ShowTriggerButtons(platform::True, platform::False, platform::False); });
        ignoreErrors([&] { Panel3D1->setVisible(true); });
        ignoreErrors([&] { Picture1->resize(Picture1->width(), PictureHeightWithPanel); });
    } else {
        ignoreErrors([&] { Panel3D1->setVisible(false); });
        ignoreErrors([&] { Picture1->resize(Picture1->width(), PictureHeightWithoutPanel); });
    }
    // The message label shows only while it holds a message.
    ignoreErrors([&] { hideMessage(); });
    // The base saves and applies the toolbar mask next, then draws; the boxes
    // are shown or hidden in between, as the page needs them.
    for (QLineEdit* box : DataEntryBoxes) ignoreErrors([&] { box->setVisible(subTopic == 4); });
}

// The numbers here are the same sub-topic numbers that regionsOf and NotesOf use, so a page that
// is moved or inserted must change in all three. A number outside 0 to 6 draws nothing.
void DataHandling::drawPage(int subTopic) {
    switch (subTopic) {
    case 0: DrawManualSystem(); break;
    case 1: DrawComputerSystem(); break;
    case 2: DrawDataAndInformation(); break;
    case 3: DrawDataEntry(); break;
    case 4: DrawOrderForm(); break;
    case 5: DrawProcessingMethods(); break;
    case 6: sub6(); break;
    default: break;
    }
}

// The base handles the click first, and the notes window is unloaded only afterwards. A press on
// the picture is milder: it hides the notes and keeps them loaded.
void DataHandling::Trigger_Click(int index) {
    TopicWindow::Trigger_Click(index);
    ignoreErrors([] { platform::unloadInstance<Theory>(); });
}

// The base redraws after the action only when a method was stepped.
bool DataHandling::triggerAction(int subTopic, int /*index*/) {
    // The button index is not looked at, because these pages show a single trigger.
    if (subTopic == 5) {
        // Steps through 0, 1, 2, 3 and back to 0. Testing with >= rather than == also brings a
        // value above 3 back to 0, and the cast is needed because the sum is an int.
        MethodStep = static_cast<std::int16_t>(MethodStep >= 3 ? 0 : MethodStep + 1);
        // The note of a part of the method before goes with it.
        closePopupOf(this);
        return true;
    }
    if (subTopic == 6) {
        // Three steps here: 0, 1, 2 and back to 0. There is no note to close as there is for
        // sub-topic 5, because this page has no regions that could open one.
        MethodStep = static_cast<std::int16_t>(MethodStep >= 2 ? 0 : MethodStep + 1);
        return true;
    }
    return false;
}

// Leaving the window stops the timer, so it does not go on ticking behind another window; nothing
// here starts it again on return.
void DataHandling::deactivated() { ignoreErrors([&] { Timer1->setEnabled(false); }); }

// Any mouse button counts, with or without Shift. The old pop-up and the notes are put away first,
// then the regions of the current page are tried against the press, so a press on an empty part of
// the picture just clears the screen of both.
void DataHandling::Picture1_MouseDown(int /*button*/, int /*shift*/, double x, double y) {
    // The pop-up of the previous click goes first; a hit shows it again.
    ignoreErrors([] {
        if (SubText* popup = platform::loadedInstance<SubText>()) popup->hide();
    });
    // The same scale that frameOptionsOfWindow gives the window, set again before the regions are
    // tried. The two values must be kept equal.
    DrawYScale = 1.28f;
    ignoreErrors([] {
        // loadedInstance may give null, and then there is nothing to hide. Asking for the loaded
        // instance keeps a press from creating a notes window just to hide it.
        if (Theory* notes = platform::loadedInstance<Theory>()) notes->hide();
    });
    // Stays at -1 if the current page cannot be found out. regionsOf then returns an empty list,
    // and the press shows no explanation.
    int sub = -1;
    ignoreErrors([&] { sub = currentSubTopic(); });
    const RegionList list = regionsOf(sub, MethodStep);
    // There is no break at a hit: every region is offered in turn, which is what makes the table
    // order count where regions overlap.
    for (const Region* r = list.begin; r != list.end; ++r) {
        ignoreErrors([&] {
            // Receives the rectangle and the point together, so the hit test is made inside the
            // call and not in this loop. An error in one region does not stop the regions after
            // it.
            ShowHotSpotPopup(r->x, r->y, r->width, r->height, QString::fromUtf8(r->title),
                             QString::fromUtf8(r->first), QString::fromUtf8(r->second),
                             static_cast<float>(x), static_cast<float>(y));
        });
    }
}

void DataHandling::fillNotes(int subTopic) {
    // The range test guards the array access; for any other number the notes are left as they
    // were. The coding passed must match how the strings in NotesOf are stored.
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic].paragraphs, NoteCoding::Utf8);
}

}  // namespace tavimo
