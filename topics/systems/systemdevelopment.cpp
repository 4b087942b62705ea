/*
 * Runs a window of six pages, numbered 0 to 5, that all draw on Picture1. On a change of page,
 * setUpSubTopic clears what the page before left behind and sizes the picture, drawPage hands over
 * to that page's drawing method, and fillNotes supplies its text. Pages 1, 2 and 4 have several
 * views: triggerAction steps ViewIndex, which setUpSubTopic puts back to 0. A click on the picture
 * goes to showHotSpots with the page, the view and the position, after the shared DrawYScale and
 * DrawXOffset are set again.
 */
#include "topics/systems/systemdevelopment.h"

#include "library/shared.h"
#include "platform/form.h"
#include "platform/runtimeerror.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/sharedwindows.h"
#include "shell/subtext.h"
#include "shell/theory.h"

namespace tavimo {

using platform::ignoreErrors;

namespace {

// A free function, since its result goes to the TopicWindow constructor before any member of this
// class exists. The drawXOffset of 0 and drawYScale of 1.28 given here are set again in
// Picture1_MouseDown, so change both places together.
TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("SYSTEM DEVELOPMENT");
    o.valueButtons = 0;
    o.triggers = 3;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::RightToLeft;
    o.drawXOffset = 0;
    o.drawYScale = 1.28f;
    o.clearsCalcbox = true;
    o.proc1ResetsXOffset = true;
    o.proc1ShowsValueButtons = false;
    return o;
}

// Picture1's height in window pixels with and without the button panel.
constexpr int PictureHeightWithPanel = 409;
// The difference of 80 pixels is what the picture gains on pages that hide Panel3D1.
constexpr int PictureHeightWithoutPanel = 489;

// Indexed by sub-topic, so the order must match the cases of drawPage and the entries of NotesOf.
// The titles are read as Latin-1: a character outside ASCII saved here as UTF-8 would show as two
// or more wrong ones.
const char* const PageTitles[SystemDevelopment::SubTopicCount] = {
    "Stages of System Development.", "System Flowcharting.",    "Processing Strategy.",
    "File Management System.",       "Computer Hardware.",      "Computer Software.",
};

// The sub-topics whose views Trigger(0) steps.
bool hasViews(int subTopic) { return subTopic == 1 || subTopic == 2 || subTopic == 4; }

// ---- The notes ---------------------------------------------------------------------

struct Notes {
    // Each entry of NotesOf fills all four places; one with fewer paragraphs would end in null
    // pointers.
    const char* paragraphs[4];
};

// Neighbouring literals join into one paragraph and only a comma ends it. A lost comma would merge
// two paragraphs and leave the last pointer null, without a compile error. Keep the space at the
// end of each broken piece, or two words run together. Unlike the titles, this text is passed on
// as UTF-8.
const Notes NotesOf[SystemDevelopment::SubTopicCount] = {
    {{"Look beyond data processing in the office when you study system development. Computers run robots "
      "on production lines, move money between banks, read electricity meters remotely over the telephone "
      "line and send out the bills automatically, and carry a growing number of Internet applications. "
      "Examiners give more marks to answers that show this wider knowledge of where systems are used.",
      "A system rarely ends up as it was first conceived. Design is a recursive process: each stage keeps "
      "going back to the original concept and its objectives, and the findings of later stages change the "
      "earlier ones.",
      "Almost any manual task could be computerised, even sweeping a floor with a robot. Whether it should "
      "be is another question: the social implications, such as the effect on jobs and on the people who "
      "use the system, decide that.",
      "The first question is always whether the system is worth it. A cost/benefit analysis weighs what the "
      "system will cost against what it will save or earn, and the development time is measured in "
      "person-years."}},
    {{"A systems flow diagram defines each processing operation of a system together with its relationships "
      "and dependencies, using symbols that are commonly understood.",
      "The same symbols structure a programming task, where the diagram becomes a programming flowchart. "
      "Large systems are broken down into manageable operations; each symbol or group of symbols can be "
      "handed to a programmer as a self-contained module that turns known inputs into the desired outputs.",
      "The example shows a system that lets a customer book seats at a cinema and pay for them by credit "
      "card.",
      "The diagram uses as many different symbols as possible. The job would fit a single PC or a local area "
      "network; today it would more likely be a secure client/server web site with an automated database "
      "on the host computer."}},
    {{"The application decides which of four processing strategies a system uses. Batch processing collects "
      "the data first and processes it all at one time, as in the monthly payroll, usually from sequential "
      "files held on magnetic tape.",
      "Real-time systems are driven by transactions or inputs and give the shortest possible response time: "
      "a robot arm monitored by a sensor, or financial systems such as those of the stock market.",
      "More commercial applications are built around a database than around anything else. A database "
      "stores and processes large amounts of varied data flexibly, pictures included.",
      "Time sharing suits costly mainframe computers: the jobs of many users run concurrently, each given a "
      "slice of processor time in turn. No job can monopolise the processor, and slots left empty by "
      "finished jobs are reallocated so that the processor is never idle."}},
    {{"Most applications are built around a database, which is itself one large organised file; the rest "
      "use files to hold their programs or the users' data.",
      "Software embedded in microchips for control is held as files too, only in RAM or ROM instead of on "
      "tape or disk.",
      "The file management system is therefore a good starting point for the design of a new system.",
      "The file hit rate is the percentage of records that a run reads or updates. Updating overwrites the "
      "old data, so backups matter. A run that processes every record once a month, such as the payroll, "
      "suits tape; a low hit rate at high speed needs disk."}},
    {{"The hardware is the most visible concern of a new system, and its requirements keep changing as the "
      "system is continuously monitored, with feedback and review.",
      "Hardware ranges from the desktop computer to the supercomputer. Support, upgrades and future growth "
      "must be budgeted for as well as the first purchase.",
      "A computer system is hardware and software configured to give predictable outputs, such as reports "
      "or control signals, from the inputs of people or sensors.",
      "Systems are not only data processing. Control systems work without human intervention: bar-coded "
      "stock is moved and tracked by robots, and people only handle the errors."}},
    {{"The choice of software follows from the terms of reference and the output objectives. Packages must "
      "work together without crashes; Object Linking and Embedding (OLE) lets a spreadsheet table sit in a "
      "word-processor document, for example.",
      "Hardware makers recommend the drivers for their equipment, which are then configured for local "
      "needs.",
      "Further questions follow: how much memory is available, whether to upgrade to the latest version, "
      "how users will be trained, what support the vendor gives, and what is needed now and in the future.",
      "In most cases you buy a licence to use the software, not the software itself."}},
};

}  // namespace

// ---- The window ---------------------------------------------------------------------

SystemDevelopment::SystemDevelopment()
    : TopicWindow(QStringLiteral("SystemDevelopment"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("SYSTEM DEVELOPMENT"));
    // With this window as the context object, Qt drops the connection when the window is
    // destroyed, so the lambda cannot run on a dead pointer.
    connect(Picture1, &platform::PictureBox::MouseDown, this,
            [this](int button, int shift, double x, double y) { Picture1_MouseDown(button, shift, x, y); });
}

// A number outside the table, such as the -1 that Picture1_MouseDown starts from, gives an empty
// string instead of a read past the array.
QString SystemDevelopment::pageTitle(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(PageTitles[subTopic]);
}

// ---- The topic protocol ---------------------------------------------------------

void SystemDevelopment::setUpSubTopic(int subTopic) {
    // Each step has its own ignoreErrors, so that a failure in one does not keep the later ones
    // from running.
    ignoreErrors([] { platform::unloadInstance<Theory>(); });
    // Otherwise the hint set by offerDetails would stay on a page that does not offer details.
    ignoreErrors([&] { Picture1->setToolTip(QString()); });
    // The pages have different numbers of views: view 3 of sub-topic 2, carried over to sub-topic
    // 4, would lie beyond its last view, 2.
    ViewIndex = 0;
    const bool views = hasViews(subTopic);
    // Only the first of the three buttons is ever asked for here, with -1 for shown and 0 for
    // hidden.
    ignoreErrors([&] { ShowTriggerButtons(views ? -1 : 0, 0, 0); });
    ignoreErrors([&] { Panel3D1->setVisible(views); });
    ignoreErrors([&] {
        // The width stays as it is; the height must follow the same flag as the panel, so that the
        // picture takes up the room only while the panel is hidden.
        Picture1->resize(Picture1->width(), views ? PictureHeightWithPanel : PictureHeightWithoutPanel);
    });
}

void SystemDevelopment::drawPage(int subTopic) {
    switch (subTopic) {
    case 0: DrawLifeCycleStages(); break;
    case 1: DrawSystemFlowcharting(); break;
    case 2: DrawProcessingStrategies(); break;
    case 3: DrawFileManagement(); break;
    case 4: DrawComputerPlatforms(); break;
    case 5: DrawComputerSoftware(); break;
    default: break;
    }
}

// A number out of range leaves the notes as they were.
void SystemDevelopment::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic].paragraphs, NoteCoding::Utf8);
}

// Only moves ViewIndex on and draws nothing itself. The cases must name the same sub-topics as
// hasViews, which decides where the button appears.
bool SystemDevelopment::triggerAction(int subTopic, int /*index*/) {
    switch (subTopic) {
    case 1: ViewIndex = ViewIndex < 1 ? 1 : 0; break;
    case 2:
        // Going back to -1 before the increment makes the views run 0, 1, 2, 3 and then 0 again.
        if (ViewIndex >= 3) ViewIndex = -1;
        ++ViewIndex;
        break;
    case 4:
        // Same wrap with three views: from 2 the index goes to -1 and then to 0.
        if (ViewIndex >= 2) ViewIndex = -1;
        ++ViewIndex;
        break;
    default: break;
    }
    // The note of a part of the view before goes with it.
    if (subTopic == 1 || subTopic == 2 || subTopic == 4) closePopupOf(this);
    // The result is true even for a sub-topic without views, where nothing has changed.
    return true;
}

void SystemDevelopment::setNextViewCaption(const char* caption) {
    ignoreErrors([&] { Trigger(0).setText(QString::fromLatin1(caption)); });
}

void SystemDevelopment::offerDetails() {
    ignoreErrors([&] { Picture1->setToolTip(QStringLiteral("Click over for details.")); });
}

// ---- Explanations --------------------------------------------------------------------

void SystemDevelopment::Picture1_MouseDown(int /*button*/, int /*shift*/, double x, double y) {
    if (!isLoaded()) return;
    Theory* notes = platform::loadedInstance<Theory>();
    // No Theory window may be loaded yet, hence the null tests. Hiding comes first, so that the
    // explanation of an earlier click is put away before the new position is looked up.
    if (notes) ignoreErrors([&] { notes->hide(); });
    // The rectangles are tested with the values every page here is drawn
    // with, whatever another window left behind.
    DrawYScale = 1.28f;
    DrawXOffset = 0;
    if (notes) ignoreErrors([&] { notes->frame()->raise(); });
    // Stays -1, which is no page's number, if currentSubTopic fails.
    int subTopic = -1;
    ignoreErrors([&] { subTopic = currentSubTopic(); });
    // The view goes along with the page because one page shows different drawings, and so
    // different places to click, from view to view.
    showHotSpots(subTopic, ViewIndex, static_cast<float>(x), static_cast<float>(y));
}

}  // namespace tavimo
