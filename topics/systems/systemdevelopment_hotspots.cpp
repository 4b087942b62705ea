// The explanations of the system development window's pictures: every stage,
// flowchart symbol, booking step, storage medium and kind of software is a
// rectangle that opens the pop-up text window with its title and two
// paragraphs. The lists are tested in order with the press point; no two
// rectangles of one list overlap.
#include "library/hotspots.h"
#include "platform/runtimeerror.h"
#include "topics/systems/systemdevelopment.h"

#include <iterator>

namespace tavimo {

namespace {

// One row of a hot-spot table: where the rectangle lies and what it explains. Rows are filled by
// position, so the field order is part of every table below; swapping two of the four numbers
// would still compile and only move or reshape the rectangle. Nothing ties a row to the drawing
// code, so a symbol that is moved in a diagram needs its row changed by hand.
struct Spot {
    // The top left corner and the size, not two corners. "Original Concept." is 285, 11, 133, 33,
    // so it reaches from x 285 to 418 and from y 11 to 44, around the box that DrawLifeCycleStages
    // centres on x 350 at y 10.
    int x, y, width, height;  // drawing units, y and height before DrawYScale
    // The heading for the pop-up. It is not used to look anything up here, so it may differ from
    // the caption in the picture, as "Utility Software." does for the box marked "Utility
    // Packages", and may occur twice in a list, as "Connector A" does.
    const char* title;
    // Usually one paragraph, but a BREAK inside it starts another, as in "Preliminary Study.".
    // Long texts are adjacent literals that the compiler joins, so each piece carries its own
    // space at the join. A comma lost between this text and the next would join the two without an
    // error and leave the second pointer null.
    const char* first;
    // An empty string, not a null pointer, marks a row that has nothing more to say, as with
    // "Start" in the booking example.
    const char* second;
};

// A paragraph break inside a text.
#define BREAK "\n\n"

// ---- 0 Stages of System Development. ---------------------------------------------------

constexpr Spot LifeCycleSpots[] = {
    {285, 11, 133, 33, "Original Concept.",
     "The idea for a new system may come from an employee who sees a better way of working, or from the need to "
     "keep up with competitors. It usually promises reduced costs.",
     "The concept leads to the 'Terms of Reference', the brief for computerisation. This is not yet the go-ahead. "
     "It sets out the purpose and scope of the system and the constraints of time and budget, and it takes care "
     "over the effects on employment."},
    {282, 55, 137, 33, "Preliminary Study.",
     "The preliminary study first asks whether the job needs doing at all." BREAK
     "Existing software packages should be investigated before anything is written. A customised office suite "
     "costs less and takes less time and training than new software.",
     "The feasibility study decides whether to proceed or to abandon the project. It compares the costs and "
     "benefits with those of the current system, outlines and justifies the proposal, and updates the terms of "
     "reference before the systems analyst begins the full study."},
    {293, 99, 115, 33, "Investigation.",
     "The feasibility report and the terms of reference state the objectives and the constraints. The present "
     "users of the system contribute to the investigation.",
     "The investigation documents the data, the files, the constraints and the opinions of the staff, gathered "
     "through interviews and questionnaires. It also records organisation charts, procedures, and who does what "
     "and when." BREAK
     "The design brief must be clear, because professionals from outside may design the system."},
    {290, 144, 122, 33, "System Design.",
     "Design covers more than software: hardware purchases, building work and moving staff are all part of it.",
     "Project management tools keep the work on time. The systems flowchart breaks a complex operation into "
     "tasks that can be programmed as separate modules."},
    {264, 190, 175, 33, "Software Development.",
     "Software development writes the program code in one of dozens of development languages.",
     "The language depends on the task: a database system and the programming of a microcontroller need "
     "different skills. Aim for compact, efficient and error-free modules."},
    {278, 236, 150, 33, "Application Testing.",
     "The program is tested against the objectives of the system design, by simulation, by full tests with real "
     "data and by pilot running.",
     "Running the old and the new system in parallel is the safest changeover, and the one for a critical system: "
     "the old system goes on until the new one has proved itself, at the cost of doing the work twice. Break the "
     "tasks down and test each one, and plan for contingencies."},
    {288, 279, 124, 33, "Implementation.",
     "After testing, the software is signed off as meeting its objectives, although no one can ever be completely "
     "certain that it does.",
     "The people who use the system must accept it, and that needs training designed early in the project. The "
     "fears and needs of employees matter, and full, up-to-date documentation must say what the software does "
     "and how."},
    {100, 56, 40, 249, "Monitoring and Review.",
     "Design is not simply top-down. Each stage is monitored and its findings fed back, so that a flawed design "
     "never reaches the programmers.",
     "When outside experts develop a system, a senior internal manager oversees the work against the terms of "
     "reference and the existing procedures."},
};

// ---- 1 System Flowcharting., the key of symbols ----------------------------------------------

constexpr Spot SymbolKeySpots[] = {
    {57, 18, 86, 39, "start or end",
     "The terminator symbol marks where a flowchart starts and ends. There is one start and, ideally, one end.", ""},
    {47, 70, 106, 40, "input or output", "The symbol for any input or output activity.", ""},
    {44, 125, 113, 40, "computer process",
     "A process carried out by the computer, treated as a self-contained black box. It normally has one input "
     "and one output.",
     ""},
    {51, 181, 99, 39, "manual process",
     "A process that a computer cannot do, such as taking a telephone call or reading letters.", ""},
    {71, 235, 58, 52, "decision",
     "There are two kinds of decision symbol, each with one input: a true/false test, or a choice with two or at "
     "most three exits.",
     "Decisions with many choices are cascaded, one symbol after another."},
    {248, 22, 65, 35, "connector",
     "A large flowchart is split into parts that are joined by labelled connectors.", ""},
    {244, 72, 72, 68, "document", "A printed output, from a single letter to a long printout.", ""},
    {227, 151, 106, 39, "complex process",
     "A complete subtask, shown only by how it relates to the other tasks.", ""},
    {237, 211, 86, 44, "sort process",
     "A sort done by software, such as sorting a transaction file into the order of the main file before an "
     "update.",
     ""},
    {237, 270, 86, 40, "manual input",
     "Input typed in from a printed document. It is avoided wherever machine-readable documents can be used.",
     "Manual input is prone to errors and expensive."},
    {387, 19, 126, 48, "communication link",
     "Distributed processing over LAN, WAN, MAN and the Internet needs communication links in its flowcharts.", ""},
    {404, 81, 92, 61, "magnetic disk",
     "Where data or programs are stored, whatever the method of access or the size.", ""},
    {404, 153, 92, 49, "magnetic tape",
     "Tape is used on mainframes for sequential files such as the monthly payroll.",
     "It is still the best medium for backups."},
    {397, 213, 106, 54, "on line storage",
     "Storage that is connected electronically to the computer: tape, disks, even backups held on a web site.", ""},
    {589, 39, 56, 65, "visual display",
     "Output to a visual display unit, such as a progress report or the latest supermarket transaction.", ""},
    {557, 119, 126, 42, "off page connector",
     "Like a connector, but its direction points to the matching symbol on another page.", ""},
    {564, 199, 113, 42, "off line storage",
     "Archived data kept in fireproof vaults, such as old backup tapes that must be reloaded by hand.", ""},
};

// ---- 1 System Flowcharting., the cinema booking example ------------------------------------------

const char* const ConnectorFirst =
    "Connectors join points of the diagram. The dotted line is only there to help the eye.";
// Shared by the two "Connector A" rows, so both ends of the link give the same explanation. The
// letter quoted here has to agree with the "A" that drawBookingExample writes into both circles.
const char* const ConnectorSecond =
    "Connectors with the same label, here 'A', are joined, which saves drawing long lines.";
// Both displays of the booking example, the one beside the seat input and the one beside the
// booking confirmation, open this same text, so an edit here changes the two pop-ups together.
const char* const DisplayFirst =
    "The operator's display shows the seating plan with a booking form for the customer's name and card "
    "details.";

// The rectangles follow the coordinates in drawBookingExample. The database box is drawn from x 60
// to 180 and its row covers 63 to 179. Repeated symbols keep the same offset from their drawing
// point: the displays drawn at (290, 85) and (670, 105) have rows starting at (252, 64) and (632,
// 84), 38 to the left and 21 above in both cases. Keep these offsets when a symbol is moved.
constexpr Spot BookingSpots[] = {
    {97, 14, 49, 20, "Start", "The start symbol begins the program. There is only one.", ""},
    {42, 60, 146, 50, "Input seats and performance?",
     "The software must take an input from the cinema customer, whatever the device: a keyboard, a remote "
     "terminal, a scanner or a touch screen.",
     "The diagram only says that an input follows the start, and what that input is."},
    {63, 140, 116, 50, "Access database",
     "A computer process that reaches the hard disk holding the database of the seating plan.", ""},
    {86, 212, 58, 40, "Accept Booking",
     "The result from the database shows whether the seats are free, and the customer accepts or cancels the "
     "booking.",
     "This is a true/false decision. NO ends the program; in practice the files would be closed first."},
    {95, 283, 48, 22, "End", "Ideally there is one end point, although an earlier exit may be needed.", ""},
    {442, 10, 116, 48, "Process Credit Card Payment",
     "A complex process: the bank authorises the customer's credit card.",
     "A rejected card would end the transaction; the diagram assumes the payment succeeds."},
    {441, 81, 118, 44, "Confirm Booking",
     "Shown as a manual operation so that the symbol is used. The tickets confirm the transaction.", ""},
    {448, 139, 112, 50, "Update database",
     "The database is the electronic booking plan: the seats sold are reserved.",
     "The database software stops two operators selling the same seats."},
    {454, 209, 86, 52, "Issue tickets", "An output operation to a printer.", ""},
    {213, 228, 14, 12, "Connector A", ConnectorFirst, ConnectorSecond},
    {373, 28, 14, 12, "Connector A", ConnectorFirst, ConnectorSecond},
    {291, 143, 61, 51, "Database",
     "A hard disk holding the database file and its management system. What kind it is will be decided later.",
     ""},
    {252, 64, 52, 45, "Display", DisplayFirst, ""},
    {632, 84, 52, 45, "Display", DisplayFirst, ""},
    {624, 209, 69, 41, "Print tickets",
     "Printing the tickets, shown by a document symbol, completes the transaction.", ""},
};

// ---- 3 File Management System. -----------------------------------------------------------------

constexpr Spot FileSpots[] = {
    {103, 67, 155, 92, "Hard Disk Drive.",
     "A disk gives random access for a low hit rate and serial files for a high one, and it handles random, "
     "indexed sequential and sequential transactions.",
     "Disk storage is dearer and must be backed up, usually to tape. After a head crash the data can be costly "
     "or impossible to recover."},
    {124, 180, 112, 104, "Magnetic Tape.",
     "Tape is serial: it is read or written from its start to its end, with markers to find a section.",
     "Tape is cheap and its data easier to recover. Updating onto a new reel leaves the old reel as a backup."},
};

// ---- 5 Computer Software. -------------------------------------------------------------------------

constexpr Spot SoftwareSpots[] = {
    {301, 12, 113, 35, "Software.",
     "Software is the programs that control the computer; it works together with the hardware.",
     " Firmware is software embedded in a chip, such as the program of a calculator or the BIOS of a PC."},
    {98, 59, 115, 50, "Operating System.",
     "The programs on the hard disk that do the housekeeping, handle the input and output of the peripherals and "
     "manage many users.",
     " It is the most complex software of all, working in the background for smooth operation without crashes."},
    {470, 61, 113, 50, "Applications Software.", "Programs loaded to do the specific tasks of the user.", ""},
    {31, 140, 113, 50, "File Management.",
     "The part of the operating system, or a utility above it, that copies, moves and deletes files.",
     " Graphical file managers list the files in their folders, Windows Explorer for example."},
    {169, 140, 117, 50, "Utility Software.",
     "Programs that help to manage the computer, run on demand or in the background.",
     " Anti-virus, backup, debugging and maintenance programs are examples."},
    {373, 141, 109, 50, "Commercial Packages.",
     "Flexible commercial packages should be the first choice, before bespoke software is considered.",
     " The Microsoft Office suite, for example, can be customised to a company's needs with its macro language."},
    {571, 141, 111, 50, "Bespoke Software.",
     "Software made to a customer's own requirements; the term is borrowed from tailoring.",
     " Explore every other option first: bespoke software is costly, slow to write and buggy at first, although "
     "sometimes it cannot be avoided."},
    {429, 214, 114, 35, "Training.", "Training software written for an organisation's own operations.",
     " Induction software pays where staff turnover is high, as in retail, and is often delivered over the "
     "Internet."},
    {552, 218, 151, 35, "Customer Services.",
     "Bespoke or heavily customised packages, as seen in customer services departments.",
     " Linked to the company database, the screens follow the conversation between the caller and the operator."},
    {223, 280, 126, 35, "Word processor.",
     "Software for text documents with embedded graphics; Microsoft 'Word' is the most used.", ""},
    {362, 281, 112, 35, "Database.",
     "Each fact is stored once, in related tables linked by key fields, to avoid duplication. Microsoft 'Access' "
     "is a relational database on which many bespoke packages are built.",
     ""},
    {484, 282, 112, 35, "Spreadsheet.",
     "Microsoft 'Excel' is the most popular package for calculations and charts.",
     " Standard packages let organisations share information, which helped to make Windows a common standard."},
};

#undef BREAK

// A view of one table as a half-open range. The tables have different lengths and so different
// array types, from 2 rows for the file media to 17 for the symbol key; this gives spotsOf a
// single type to return. It owns nothing and copies no rows, so it is cheap to pass by value.
struct SpotList {
    // Null together with the end pointer in a default list. The two then compare equal, which
    // makes a default list an empty one that can be looped over without a special test.
    const Spot* begin = nullptr;
    // One past the last row; it is compared against but must not be dereferenced.
    const Spot* end = nullptr;
};

// Taking the array by reference keeps its length in the type, so N is deduced and a row added to a
// table is picked up with no count to update. For FileSpots N is 2 and the end lies two rows after
// the beginning. A plain pointer would not compile here, since its length is unknown.
template <size_t N>
SpotList listOf(const Spot (&spots)[N]) {
    // The result points into the argument, so the array must outlive it. That holds for the tables
    // above, which exist for the whole run of the program; a local array passed in would leave
    // dangling pointers.
    return {std::begin(spots), std::end(spots)};
}

// The list of a sub-topic and view; sub-topics 2 and 4 have none.
SpotList spotsOf(int subTopic, int view) {
    // These numbers are the window's sub-topic numbers, the same ones the drawing methods pass to
    // pageTitle. If the sub-topics were reordered, the cases would have to move with them, or a
    // page would answer presses with another page's explanations.
    switch (subTopic) {
    // The view plays no part for sub-topics 0, 3 and 5, which have a single picture each.
    case 0: return listOf(LifeCycleSpots);
    case 1:
        // The view numbers mirror the choice in DrawSystemFlowcharting: 0 draws the symbol key and
        // 1 the booking example. Both places must change together, because the two pictures occupy
        // the same area and a wrong list would explain symbols that are not on the screen.
        if (view == 0) return listOf(SymbolKeySpots);
        if (view == 1) return listOf(BookingSpots);
        // For any other view DrawSystemFlowcharting draws neither picture, so there is nothing to
        // explain and the list is empty.
        return {};
    case 3: return listOf(FileSpots);
    case 5: return listOf(SoftwareSpots);
    // Also catches numbers outside the window's range; the caller's loop then runs zero times.
    default: return {};
    }
}

}  // namespace

// The view comes in as an argument and ViewIndex is not read here, so the caller has to pass the
// view that is on display. For example, a press at (100, 150) on sub-topic 5 lies in the "File
// Management." row, which spans x 31 to 144 and y 140 to 190, and in none of the other eleven.
void SystemDevelopment::showHotSpots(int subTopic, int view, float x, float y) {
    const SpotList list = spotsOf(subTopic, view);
    // Every spot is tested, each with its own values from the table.
    for (const Spot* s = list.begin; s != list.end; ++s) {
        // The guard sits inside the loop so that an error in one spot costs that spot alone.
        // Around the whole loop, the first error would also drop the rows after it.
        platform::ignoreErrors([&] {
            // The test against the press point happens inside this call, so the three texts are
            // converted for every row, hit or not. They are read as UTF-8, whereas the box
            // captions in the diagrams are read as Latin-1; this matters once a text holds a
            // character beyond ASCII.
            ShowHotSpotPopup(s->x, s->y, s->width, s->height, QString::fromUtf8(s->title),
                             QString::fromUtf8(s->first), QString::fromUtf8(s->second), x, y);
        });
    }
}

}  // namespace tavimo
