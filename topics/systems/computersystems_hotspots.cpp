// The click explanations of the computer systems window: every block, layer,
// computer, network and exchange of a page is a rectangle that opens the
// pop-up text window with its title and two paragraphs. Rectangles are in
// drawing units with y and height before the page's 1.28 scaling.
#include "topics/systems/computersystems.h"

#include "library/hotspots.h"
#include "library/shared.h"
#include "platform/form.h"
#include "platform/runtimeerror.h"
#include "shell/theory.h"

#include <vector>

namespace tavimo {

using platform::ignoreErrors;

namespace {

// One row of a page's table. The first four numbers give the left, top, width and height; y and
// height are multiplied by 1.28 on the page. The row {279, 14, 165, 52} thus runs from 14 * 1.28 =
// 17.92 down to 66 * 1.28 = 84.48. The strings are literals or the shared constants below, so a
// row owns nothing and can be copied freely.
struct HotSpot {
    int x, y, width, height;
    const char* title;
    const char* first;
    const char* second;
};

// A half-open range over a table: end points one past the last row. Both pointers start as null,
// so a default list is empty and a loop from begin to end runs zero times. This is how hotSpotsOf
// answers for a page or view that it doesn't know.
struct HotSpotList {
    const HotSpot* begin = nullptr;
    const HotSpot* end = nullptr;
};

// N is deduced from the array, so rows can be added to a table without a count to update. The
// result only points into the array, which must outlive it; the tables passed here are namespace
// constants and do.
template <size_t N>
constexpr HotSpotList listOf(const HotSpot (&spots)[N]) {
    return {spots, spots + N};
}

// ---- 0 Computer Hardware Configuration. --------------------------------------------------

const HotSpot Configuration[] = {
    {279, 14, 165, 52, "External Memory (Hard Disk)",
     "The fixed hard disks of PCs and of larger computers differ only in their size, their capacity and their "
     "speed of access; some larger computers also take exchangeable disk packs.",
     "Data is kept on thousands of tracks on a stack of platters (see the disk drive topics). The hard disk is "
     "secondary storage: it is non-volatile and keeps its data when the power is off."},
    {300, 85, 115, 100, "Central Processing Unit (CPU)",
     "The CPU moves data between its registers and the peripheral units under the control of software.",
     "The operating system must be loaded before the CPU can do any useful work. It configures the computer so "
     "that the devices can communicate: on a PC this is Windows, with DOS below it handling the files."},
    {100, 110, 115, 50, "Input Devices",
     "A computer relies on input data, which is gathered in many ways. Data also comes from sensors, for example "
     "on a power-station generator, at a supermarket checkout or in a car engine.",
     "Input data usually needs converting from one type to another. The voltages of analogue sensors become "
     "binary signals, and a shop till turns amounts of money into binary that is shown on light-emitting "
     "diodes."},
    {500, 110, 115, 50, "Output Devices",
     "Output devices present data in a form that people understand: printers, plotters and visual display "
     "units.",
     "Output also drives machines: a robot computes a 20 mm move of a riveting tool, and the output drives a "
     "stepper motor to make it.\n\nThis is like the line feed of a printer. Output devices use the serial and "
     "parallel ports and the Universal Serial Bus (USB)."},
    {300, 205, 122, 35, "Cache Memory",
     "Cache is fast static RAM, often on the CPU chip itself (primary cache), with special bussing or "
     "pipelining.",
     "Cache holds the data being worked on before it returns to the dynamic RAM. Cache on a separate chip is "
     "secondary cache; a disk cache sits between the RAM and the disk drive."},
    {300, 260, 121, 50, "Main Memory (RAM)",
     "Dynamic RAM is made of cells, one transistor and one capacitor for each bit, in a chip that can be addressed "
     "in any order, word by word. Disks and tapes work in much larger clusters.",
     "It keeps each bit in one tiny capacitor, so it must be refreshed. It is volatile, and it is the primary "
     "storage of the computer.\n\nEDO RAM fetches the next block while it sends the last one; DDR synchronous "
     "DRAM transfers data on both edges of the clock."},
};

// ---- 1 Computer Operating System. --------------------------------------------------------------

const HotSpot OperatingSystem[] = {
    {240, 40, 232, 50, "Application Programs.",
     "Applications are usually word processing, spreadsheets and CAD, but some computers are dedicated to one "
     "job: a robot in a paint shop, the control of factory production, or banking.",
     "The operating system asks before a file is overwritten. DOS would use a command line for this; Windows, "
     "one level up, uses a graphical interface."},
    {260, 100, 190, 50, "Utilities.",
     "Utilities add the housekeeping: virus checking, disk defragmenting and disk scanning.",
     "Some, such as disk formatting, run on demand; others run in the background and interrupt the applications. "
     "Mostly these go unnoticed, but disk compression "
     "or permanent virus checking slows down every file operation."},
    {282, 158, 141, 50, "Operating System.",
     "Once it is in RAM the operating system schedules and runs the software and makes the most of the hardware. "
     "It keeps the CPU busy while the slow peripherals work, and interrupts its work to answer the keyboard and "
     "the mouse.",
     "The choice of operating system depends on the job: DOS and Windows on a PC, Windows including the DOS "
     "functions. Mini and mainframe systems are designed for one kind of operation, such as real-time air "
     "traffic control or the distributed processing of a bank."},
    {251, 217, 199, 51, "Basic Input Output System.",
     "On a PC this is the BIOS; larger computers have start-up firmware of their own. The 'kernel' is something "
     "else: the core of the operating system, loaded from the disk.",
     "The BIOS on its chip starts the computer from cold and fetches the rest of the operating system from the "
     "disk. This is called booting up."},
    {270, 275, 161, 50, "Computer Hardware.",
     "The hardware is the electronic parts of the computer. The first computers were configured with switches; "
     "now software does it.",
     "The interface software must check for errors, so that people cannot make the computer fail."},
};

// ---- 2 Local Area Networks. --------------------------------------------------------------------

constexpr int PcWidth = 120;
// The size shared by every computer in the three network tables, so changing it resizes all their
// rectangles at once. Like the other heights it is unscaled: 100 becomes 128 on the page. The
// narrowest gap between neighbours is 20 units, in the lower row of the bus, so a width above 140
// would make rectangles overlap there.
constexpr int PcHeight = 100;

// The texts repeated by several rows are named constants; a change to one shows in each row that
// uses it.
const char* const StarServerFirst =
    "The central file or disk server is a specially configured PC with large disks, multi-user software and "
    "monitor programs that give the users levels of authority when they log on.";
const char* const StarServerSecond =
    "A star needs more cabling, since each workstation is wired back to the server, but a failed cable affects "
    "one user only. The server controls all access to the data, and workstations can be added without "
    "disconnecting the others.";
const char* const StarStationFirst =
    "Computers on a network are called workstations. In a star each has equal priority and needs a network "
    "interface card. The card sits on the motherboard, and the server polls each terminal in turn.";
const char* const StarStationSecond =
    "There are three kinds of network cable. Coaxial cable has a braided screen that keeps interference out. "
    "Twisted pair cancels interference in noisy places. Fibre optics is faster and safe from interference and "
    "bugging.";

// The five stations share one pair of texts and differ in title and place only. The three columns
// start at x 35, 295 and 555, a step of 260, which leaves 140 units between computers 120 wide.
// The server stands in the middle column below station 3, from y 160 to 260.
const HotSpot StarNetwork[] = {
    {295, 160, PcWidth, PcHeight, "Central Server", StarServerFirst, StarServerSecond},
    {35, 10, PcWidth, PcHeight, "Work Station 2.", StarStationFirst, StarStationSecond},
    {295, 10, PcWidth, PcHeight, "Work Station 3.", StarStationFirst, StarStationSecond},
    {555, 10, PcWidth, PcHeight, "Work Station 4.", StarStationFirst, StarStationSecond},
    {35, 190, PcWidth, PcHeight, "Work Station 1.", StarStationFirst, StarStationSecond},
    {555, 190, PcWidth, PcHeight, "Work Station 5.", StarStationFirst, StarStationSecond},
};

const char* const BusStationFirst =
    "Each workstation on a bus needs a unique identifier, so that it takes only the messages addressed to it, "
    "and a log-on with a password, which is its security, to start communicating.";
const char* const BusStationSecond =
    "Networks mix dumb terminals with PCs that do local processing, for example the local validation of data. "
    "Managers combine central stock enquiries with local work on their own drives, which may or may not be "
    "backed up; the decisions are mostly about cost.";

// The upper row steps by 165 from x 55, leaving gaps of 45. The lower row starts at x 15, 155 and
// 295 with gaps of 20, then leaves 155 units free between the printer server, which ends at 415,
// and station 6 at 570. The printer server comes last in the table although it stands between
// stations 5 and 6.
const HotSpot BusNetwork[] = {
    {55, 10, PcWidth, PcHeight, "File Server.",
     "The file server of a bus gives its users the same functions as in a star: shared file storage and "
     "backups.",
     "Instead of polling from a hub, the bus uses identity labels that each workstation recognises. This is "
     "cheaper but less secure, and slower, since each message occupies the whole bus."},
    {220, 10, PcWidth, PcHeight, "Work Station 1.", BusStationFirst, BusStationSecond},
    {385, 10, PcWidth, PcHeight, "Work Station 2.", BusStationFirst, BusStationSecond},
    {550, 10, PcWidth, PcHeight, "Work Station 3.", BusStationFirst, BusStationSecond},
    {15, 190, PcWidth, PcHeight, "Work Station 4.", BusStationFirst, BusStationSecond},
    {155, 190, PcWidth, PcHeight, "Work Station 5.", BusStationFirst, BusStationSecond},
    {570, 190, PcWidth, PcHeight, "Work Station 6.", BusStationFirst, BusStationSecond},
    {295, 190, PcWidth, PcHeight, "Printer Server.",
     "A printer server is a dedicated workstation that runs the print jobs to a schedule with priorities, so "
     "that users need not wait.",
     "It also watches the paper supplies and reports problems. Long jobs, such as the monthly billing, are "
     "costed to the departments by printer manager software."},
};

const char* const RingStationFirst =
    "A ring allows distributed (parallel) processing on all its PCs. Usually one terminal is the file server, "
    "though all may have equal access.";
const char* const RingStationSecond =
    "Data travels with a token (a unique code) to which a terminal attaches its packet. The packet goes round "
    "the ring, the receiver copies it and marks it accepted, and when it comes back to the sender, the sender "
    "releases the token for the next terminal. A packet that comes back unaccepted is flagged to the sender; "
    "either way the token moves on, so no user can monopolise the ring.";

// The stations are numbered clockwise from the top left: 1 to 3 along the top, then 4 to 6 from
// right to left along the bottom. All six share both texts. The middle pair sits further out, at y
// 15 and 195, than the corner ones at 35 and 179, which gives the ring its rounded shape.
const HotSpot RingNetwork[] = {
    {60, 35, PcWidth, PcHeight, "Work Station 1.", RingStationFirst, RingStationSecond},
    {295, 15, PcWidth, PcHeight, "Work Station 2.", RingStationFirst, RingStationSecond},
    {535, 35, PcWidth, PcHeight, "Work Station 3.", RingStationFirst, RingStationSecond},
    {535, 179, PcWidth, PcHeight, "Work Station 4.", RingStationFirst, RingStationSecond},
    {295, 195, PcWidth, PcHeight, "Work Station 5.", RingStationFirst, RingStationSecond},
    {60, 179, PcWidth, PcHeight, "Work Station 6.", RingStationFirst, RingStationSecond},
};

// ---- 3 Wide Area Network. ----------------------------------------------------------------------

const char* const LanFirst =
    "A local area network joins computers by a bus, a star or a ring within one room or building; the length "
    "of its cables limits it.";
const char* const LanSecond =
    "LANs joined over the public telephone network or over leased lines need extra server software. Long "
    "distances need modems, fibre optics or satellite links, and this is what sets a WAN apart from a LAN.";

// One rectangle covers a whole network, not its single computers, so a press on any computer
// inside it gives the text of that network. London ends at x 18 + 194 = 212 and New York starts at
// 227, which keeps them apart although London's is the higher one.
const HotSpot WideAreaNetwork[] = {
    {18, 32, 194, 122, "Local Area Network London", LanFirst, LanSecond},
    {478, 68, 196, 122, "Local Area Network Tokyo", LanFirst, LanSecond},
    {227, 186, 198, 122, "Local Area Network New York", LanFirst, LanSecond},
};

// ---- 4 UK Telephone System. --------------------------------------------------------------------

const char* const SharedExchangeFirst =
    "The shared exchange is where the telecom companies join their backbone networks, so that voice and data "
    "can cross any company's network.";
const char* const LocalExchangeFirst =
    "Over 6000 local exchanges in the UK are the hubs of the copper links to homes and businesses; some are "
    "staffed, others automated. The link to the consumer is analogue and usually under about a mile long.";
const char* const LocalExchangeSecond =
    "The local exchange converts these signals to digital and multiplexes them onto the high-capacity central "
    "network.";
const char* const DomesticFirst =
    "At home the first interface is the wall box for the telephone, fax, modem or alarm: the analogue local "
    "loop, a pair of copper wires to the local exchange.";
const char* const DomesticSecond =
    "Other operators want this last link for faster services such as television and fast Internet, which the "
    "cable companies also offer over their own cables in larger towns.\n\nUntil recently it carried about 44,000 bits per "
    "second with a 56K modem; now broadband carries voice and data together over the same pair, through "
    "filters.";
const char* const BusinessFirst =
    "Businesses put the Internet at the centre of their communications and need fast, direct or permanent "
    "links to the local exchange.";
const char* const BusinessSecond =
    "Such links give a higher bandwidth and data rate, but cost much more than dial-up or broadband.";
// The four titles used by more than one row of the table below. A press on either of two
// like-named parts shows the same title and texts, so the position alone tells them apart.
const char* const SharedExchange = "Shared Telephone Exchange";
const char* const LocalExchange = "Local Exchange";
const char* const Domestic = "Domestic Connection.";
const char* const Business = "Business Connection.";

// Twenty rows belong to two exchange areas of ten parts each, one shared exchange, three local
// exchanges, five homes and one business; the remaining row is the cable network between them. The
// second area repeats the first about 420 units to the right and 160 down: the home at (19, 17)
// has its twin at (439, 177). Some exchanges differ from that shift by one unit, so each position
// is written out. Moving an area means changing all ten of its rows.
const HotSpot TelephoneSystem[] = {
    {116, 77, 67, 42, SharedExchange, SharedExchangeFirst, ""},
    {537, 236, 67, 42, SharedExchange, SharedExchangeFirst, ""},
    {40, 81, 38, 26, LocalExchange, LocalExchangeFirst, LocalExchangeSecond},
    {72, 22, 42, 27, LocalExchange, LocalExchangeFirst, LocalExchangeSecond},
    {192, 34, 38, 28, LocalExchange, LocalExchangeFirst, LocalExchangeSecond},
    {461, 240, 37, 27, LocalExchange, LocalExchangeFirst, LocalExchangeSecond},
    {492, 182, 43, 27, LocalExchange, LocalExchangeFirst, LocalExchangeSecond},
    {612, 195, 39, 26, LocalExchange, LocalExchangeFirst, LocalExchangeSecond},
    {243, 126, 184, 124, "Telephone Cable/Fibre Optic Network.",
     "The telecommunications backbone owned by BT: very high-speed, high-capacity fibre optic links laid beside "
     "motorways and railway tracks.",
     "Other operators run parallel links, by wireless or by fibre wrapped around power cables, that end at the "
     "shared exchanges. They serve the populous areas, which BT objects to as cherry-picking."},
    {19, 17, 30, 22, Domestic, DomesticFirst, DomesticSecond},
    {139, 37, 30, 22, Domestic, DomesticFirst, DomesticSecond},
    {251, 7, 30, 22, Domestic, DomesticFirst, DomesticSecond},
    {42, 138, 30, 22, Domestic, DomesticFirst, DomesticSecond},
    {159, 147, 30, 22, Domestic, DomesticFirst, DomesticSecond},
    {439, 177, 30, 22, Domestic, DomesticFirst, DomesticSecond},
    {559, 197, 30, 22, Domestic, DomesticFirst, DomesticSecond},
    {671, 167, 30, 22, Domestic, DomesticFirst, DomesticSecond},
    {462, 298, 30, 22, Domestic, DomesticFirst, DomesticSecond},
    {579, 307, 30, 22, Domestic, DomesticFirst, DomesticSecond},
    {233, 82, 42, 36, Business, BusinessFirst, BusinessSecond},
    {653, 242, 42, 36, Business, BusinessFirst, BusinessSecond},
};

// The list of a sub-topic and, on the networks page, of the network shown.
HotSpotList hotSpotsOf(int subTopic, int view) {
    switch (subTopic) {
    case 0: return listOf(Configuration);
    case 1: return listOf(OperatingSystem);
    case 2:
        // Only this page looks at the view; the others ignore it, so a ViewIndex that isn't theirs
        // does no harm.
        switch (view) {
        case 0: return listOf(StarNetwork);
        case 1: return listOf(BusNetwork);
        case 2: return listOf(RingNetwork);
        // A new network needs a case here as well as a higher NetworkViewCount; without one, its
        // page would have no rectangles to press.
        default: return {};
        }
    case 3: return listOf(WideAreaNetwork);
    case 4: return listOf(TelephoneSystem);
    // This also takes the -1 that Picture1_MouseDown passes when the current page can't be read.
    default: return {};
    }
}

}  // namespace

// Gives callers the rectangles without the explanation texts. It reads the same lists as
// showHotSpots, so both see the same rows in the same order. The titles are converted into strings
// of their own, and the vector belongs to the caller. An unknown page or view gives an empty
// vector.
std::vector<ComputerSystems::HotSpotArea> ComputerSystems::hotSpotAreas(int subTopic, int view) {
    std::vector<HotSpotArea> areas;
    const HotSpotList list = hotSpotsOf(subTopic, view);
    for (const HotSpot* h = list.begin; h != list.end; ++h)
        areas.push_back({h->x, h->y, h->width, h->height, QString::fromUtf8(h->title)});
    return areas;
}

// Handles a press in a fixed order: set the drawing scale, put away the notes window, find the
// page, then test its rectangles. The scale must come first, since the rectangles are kept
// unscaled: the row at y 85 lies at 85 * 1.28 = 108.8 in the picture.
void ComputerSystems::Picture1_MouseDown(int /*button*/, int /*shift*/, double x, double y) {
    // The pages are drawn at DrawXOffset 0 and DrawYScale 1.28, whatever
    // another window left behind; the rectangles are tested the same way.
    DrawYScale = 1.28f;
    DrawXOffset = 0;
    // The notes window is hidden before the tests, so a press that hits no part still puts it
    // away. Its frame is then raised to the front. Nothing happens here when no such window is
    // loaded.
    ignoreErrors([] {
        if (Theory* notes = platform::loadedInstance<Theory>()) {
            notes->hide();
            notes->frame()->raise();
        }
    });
    // Starts at a value that no page has. If currentSubTopic fails, it stays -1, hotSpotsOf
    // returns an empty list and the press opens nothing.
    int subTopic = -1;
    ignoreErrors([&] { subTopic = currentSubTopic(); });
    showHotSpots(subTopic, static_cast<float>(x), static_cast<float>(y));
}

// Every rectangle of the list is tested, in table order; none overlap.
void ComputerSystems::showHotSpots(int subTopic, float x, float y) {
    // ViewIndex is read at the time of the press, so after a trigger step the rectangles are those
    // of the network now shown.
    const HotSpotList list = hotSpotsOf(subTopic, ViewIndex);
    for (const HotSpot* h = list.begin; h != list.end; ++h) {
        // The guard is inside the loop, so that an error on one rectangle doesn't keep the later
        // ones from being tested.
        ignoreErrors([&] {
            // The press position goes along with the rectangle because the hit test is made in
            // this call, not in the loop. No result comes back, so the loop runs to the end even
            // after a hit; on the telephone page that is 21 calls for each press. Tables must
            // therefore keep their rectangles apart, or one press could match two.
            ShowHotSpotPopup(h->x, h->y, h->width, h->height, QString::fromUtf8(h->title),
                             QString::fromUtf8(h->first), QString::fromUtf8(h->second), x, y);
        });
    }
}

}  // namespace tavimo
