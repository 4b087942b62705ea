/*
 * Puts up the five diagram pages of the window with their titles, notes and one button. One number
 * from 0 to 4, the sub-topic, picks the page in every table and switch here, so their orders must
 * stay in step. setUpSubTopic restores the plain layout and adds the button panel on the networks
 * page alone; drawPage then hands over to one Draw method. ViewIndex carries the network shown
 * between calls: setUpSubTopic sets it to 0, triggerAction steps it, and the press handling reads
 * it to choose the rectangles. Presses reach Picture1_MouseDown through the connection made in the
 * constructor.
 */
#include "topics/systems/computersystems.h"

#include "library/shared.h"
#include "platform/classic.h"
#include "platform/form.h"
#include "platform/runtimeerror.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/subtext.h"
#include "shell/theory.h"

namespace tavimo {

using platform::ignoreErrors;

namespace {

// A free function, so that the constructor can call it for the base class argument before this
// object's own members exist. Of the three triggers asked for here, setUpSubTopic turns on the
// first at most. The scale stretches y only: a part at y 100 is drawn at 128. Picture1_MouseDown
// sets the same offset and scale again, so a change here must be made there too.
TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("COMPUTER SYSTEMS");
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
// The taller value leaves no room for the panel: 489 - 409 = 80 pixels are given up when it is
// shown.
constexpr int PictureHeightWithoutPanel = 489;

// The index of the networks page in PageTitles and NotesOf; the switches in drawPage and
// hotSpotsOf write it as a plain 2.
constexpr int NetworksPage = 2;

// The array size is fixed by SubTopicCount, so one title too many fails to compile, but one too
// few leaves a null pointer at the end.
const char* const PageTitles[ComputerSystems::SubTopicCount] = {
    "Computer Hardware Configuration.",
    "Computer Operating System.",
    "Local Area Networks.",
    "Wide Area Network.",
    "UK Telephone System.",
};

// ---- The notes ---------------------------------------------------------------------

struct Notes {
    // Exactly four per page. The pointers refer to string literals, which live as long as the
    // program, so nothing is freed.
    const char* paragraphs[4];
};

const Notes NotesOf[ComputerSystems::SubTopicCount] = {
    {{"All computers share one basic hardware structure built around the central processing unit (CPU). "
      "They differ mainly in the width of their data and address buses and registers, and in the speed of "
      "their clock.",
      "Data buses in PCs have grown from 8 bits through 16 and 32 bits to 64 bits, the width of a Pentium's "
      "data bus; mini and mainframe computers use 32 or 64 bits or more. Speed follows the clock rate "
      "roughly, since most instructions take more than one clock cycle.",
      "Computers fall into four groups, or platforms. Desktop and laptop microcomputers can be networked "
      "to share a workload. Minicomputers are the mid-range machines that run a supermarket or an office "
      "and serve hundreds of workstations.",
      "Mainframes serve banks, insurers and airlines. They cost hundreds of thousands of pounds and need "
      "air conditioning and support staff. Supercomputers cost millions and are used for number crunching, "
      "the stock exchange, weather forecasting and science."}},
    {{"An operating system has three activities: it keeps the configuration as it was last set up, it "
      "automates the routine housekeeping in the background, and it links the parts of the computer "
      "together through device drivers and utility software.",
      "The operating system is the most complex software in the computer and runs in the background. The "
      "hardware lies furthest from the operator; next comes the configuration and control by the operating "
      "system, and the applications, such as the word processor, lie closest.",
      "A desktop PC and a mainframe need the same basic functions, swapping between tasks among them; the "
      "mainframe adds functions for many users and jobs at once, such as job priorities and time sharing.",
      "At start-up the part of the operating system held in ROM (the BIOS on a PC) checks the CPU and the "
      "devices, then has the main operating system loaded from disk into RAM. This is called booting up."}},
    {{"A local area network (LAN) joins computers and printers in one building, with cabling that is "
      "usually no longer than one kilometre, so that printers and disks can be shared by up to hundreds "
      "of users.",
      "Workstations, usually PCs, can be joined as a star, a bus (multi-drop), a ring, a tree or a mesh; "
      "the first three are shown here. In a large installation the server may be a mini or mainframe "
      "computer.",
      "Colleges load their software once on the server for hundreds of students to use. A central student "
      "database can be kept on the server too, where students see only their own records and teachers see "
      "all of them.",
      "A database used by several users needs security: a record being updated is closed to the other "
      "users, and the LAN design gives passwords with levels of access."}},
    {{"A wide area network (WAN) connects computers over long distances, even between countries: for "
      "example offices in London, New York and Tokyo. To the user the distance is transparent.",
      "The networks need an agreed communications protocol, with a common format, priority levels and "
      "data security.",
      "A file server controls the resources of a LAN. In a WAN that responsibility is spread across the "
      "LANs, each controlling its own users.",
      "A metropolitan area network (MAN) uses the cabling of a town or city, mostly fibre optics, for fast "
      "local connections between offices."}},
    {{"The UK public switched telephone network (pstn) is owned by British Telecom: thousands of exchanges "
      "joined by fibre optic or copper cables. It was first designed to carry analogue voice.",
      "Much of it is now digital, with microprocessor switching. The analogue stretch between a home or a "
      "business and the local exchange needs a modem to carry digital signals.",
      "Dial-up lines are cheaper but have a lower bandwidth. Dedicated lines leased from BT give permanent "
      "connections, and their use grows with internet services.",
      "The regulator OFTEL made BT accept rival equipment in its local exchanges, bringing broadband, TV and "
      "video to customers over the copper of the last link."}},
};

}  // namespace

QString ComputerSystems::pageTitle(int subTopic) {
    // The range is tested before the table is indexed; -1 or 5 gives an empty string.
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(PageTitles[subTopic]);
}

ComputerSystems::ComputerSystems()
    : TopicWindow(QStringLiteral("ComputerSystems"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("COMPUTER SYSTEMS"));
    // Passing this as the context object ends the connection when the window is destroyed, so the
    // lambda can't run on a dead window.
    connect(Picture1, &platform::PictureBox::MouseDown, this,
            [this](int button, int shift, double x, double y) { Picture1_MouseDown(button, shift, x, y); });
}

void ComputerSystems::setUpSubTopic(int subTopic) {
    // Each step has an ignoreErrors call of its own, so that an error absorbed in one doesn't skip
    // the steps after it.
    ignoreErrors([] { platform::unloadInstance<Theory>(); });
    ignoreErrors([] { ShowTriggerButtons(0, 0, 0); });
    ignoreErrors([&] { Panel3D1->setVisible(false); });
    ignoreErrors([&] { Picture1->resize(Picture1->width(), PictureHeightWithoutPanel); });
    // The networks page therefore opens with the star, even if it was left showing the ring.
    ViewIndex = 0;
    ignoreErrors([] { CurrentPicture->setToolTip(QString()); });
    // This must follow the reset above, which has just hidden the panel and given the picture its
    // full height.
    if (subTopic == NetworksPage) {
        ignoreErrors([] { ShowTriggerButtons(-1, 0, 0); });
        ignoreErrors([&] { Panel3D1->setVisible(true); });
        ignoreErrors([&] { Picture1->resize(Picture1->width(), PictureHeightWithPanel); });
    }
}

void ComputerSystems::drawPage(int subTopic) {
    switch (subTopic) {
    case 0: DrawHardwareConfiguration(); break;
    case 1: DrawOperatingSystemLayers(); break;
    case 2: DrawNetworkTopologies(); break;
    case 3: DrawWideAreaNetwork(); break;
    case 4: DrawTelephoneSystem(); break;
    default: break;
    }
}

void ComputerSystems::beginPage(int subTopic, bool withToolTip) {
    ignoreErrors([&] { setPageCaption(pageTitle(subTopic)); });
    // setUpSubTopic has cleared the tip, so a page that passes false stays without one.
    if (withToolTip) setClickToolTip();
}

void ComputerSystems::setClickToolTip() {
    ignoreErrors([] { CurrentPicture->setToolTip(QStringLiteral("Click over for details.")); });
}

void ComputerSystems::fillNotes(int subTopic) {
    // An index out of range leaves the notes as they are.
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic].paragraphs, NoteCoding::Utf8);
}

// Only the networks page has a button: it shows the next network.
bool ComputerSystems::triggerAction(int subTopic, int /*index*/) {
    if (subTopic != NetworksPage) return false;
    ViewIndex = static_cast<std::int16_t>(ViewIndex + 1);
    // The view cycles 0, 1, 2, 0: from 2 the step gives 3, which is greater than NetworkViewCount
    // - 1 = 2, and wraps to the star.
    if (ViewIndex > NetworkViewCount - 1) ViewIndex = 0;
    ignoreErrors([] { platform::unloadInstance<Theory>(); });
    // The note of a part of the network before goes with it.
    closePopupOf(this);
    return true;
}

}  // namespace tavimo
