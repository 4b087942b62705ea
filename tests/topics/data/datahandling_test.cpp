// The data handling window: opening every sub-topic, stepping the methods,
// the click explanations, the scanner animation and the notes.
#include "tests/topics/data/datahandlingfixture.h"

#include "library/shared.h"
#include "shell/shellstate.h"
#include "tests/common/notefacts.h"

#include <QRegularExpression>

#include <set>

namespace datahandlingtest {
namespace {

using tavimo::DataHandling;
using platform::DrawItem;

// One expected row for a freshly opened sub-topic. The flag for the buttons covers both panels at
// once, so a page where only one of them shows fails whichever value the row holds.
struct DataHandlingPage {
    int subTopic;
    const char* title;
    const char* tip;
    bool buttons;
    const char* drawn;  // a text the page draws
};

// Each row's position equals its sub-topic, 0 to 6, but the test goes by the field, so rows can be
// reordered. Titles are stored without the "DATA HANDLING:   " prefix, three spaces included,
// which the test adds.
const DataHandlingPage DataHandlingPages[] = {
    {0, "Manual Data Handling System.", "Click over for details.", false, "Desktop"},
    {1, "Computer Data Handling System.", "Click over for details.", false, "Typical Data Processing"},
    {2, "Data and Information.", "Click over for details.", false, "An Information System."},
    {3, "Data Entry and Verification.", "Click over for details.", false, "Types of data verification."},
    {4, "Data Validation.", "Enter details to complete the form. Tab to next field. Click over methods.", false,
     "Simple Product Order Form"},
    {5, "Methods of Processing Data.", "Click over for details.", true, "Batch Processing."},
    {6, "Data Security - Backups.", "", true, "Backup all files."},
};

// All rows run in one test and each opens over the last, so this also checks that a page clears
// what the previous one left showing.
TEST_F(DataHandlingTest, EverySubTopicOpensWithItsCaptionTipButtonsAndPicture) {
    for (const DataHandlingPage& p : DataHandlingPages) {
        SCOPED_TRACE(p.title);
        DataHandling& w = openDataHandling(p.subTopic);
        EXPECT_EQ(w.Caption(), QStringLiteral("DATA HANDLING:   ") + p.title);
        EXPECT_EQ(w.Picture1->toolTip(), QString::fromUtf8(p.tip));
        // isHidden() reports the widget's own hidden flag. isVisible() would also depend on
        // whether the parent window is on screen.
        EXPECT_EQ(!w.Panel3D1->isHidden(), p.buttons);
        EXPECT_EQ(!w.SSPanel1->isHidden(), p.buttons);
        // Of the three triggers only the first may show, because the method pages step with a
        // single button. The panel above it repeats the window caption.
        if (p.buttons) {
            EXPECT_FALSE(w.Trigger(0).isHidden());
            EXPECT_TRUE(w.Trigger(1).isHidden());
            EXPECT_TRUE(w.Trigger(2).isHidden());
            EXPECT_EQ(w.SSPanel1->Caption(), w.Caption());
        }
        // The expected mask is 7, exactly the three lowest bits. An extra bit fails the test as
        // surely as a missing one.
        EXPECT_EQ(tavimo::ToolbarMask[DataHandling::Slot], 1 + 2 + 4);
        EXPECT_EQ(tavimo::CalcEnabled, 0);
        EXPECT_TRUE(w.Label1->isHidden()) << "the message label shows only with a message";
        // The entry boxes belong to the order form of sub-topic 4. Sub-topics 5 and 6 are opened
        // after it, so boxes left behind by the form are caught there.
        for (int i = 0; i < DataHandling::EntryBoxCount; ++i) EXPECT_EQ(!w.DataEntryBox(i).isHidden(), p.subTopic == 4);
        EXPECT_TRUE(drew(*w.Picture1, QString::fromUtf8(p.drawn)));
        // These shared drawing settings must hold these values once the page is drawn. The
        // vertical scale is the source of the 1.28 in later tests: a drawing y of 100 lies at 128
        // on the picture, while x is not scaled.
        EXPECT_EQ(tavimo::DrawXOffset, 0);
        EXPECT_FLOAT_EQ(tavimo::DrawYScale, 1.28f);
    }
}

// Each click of the action button draws the method its caption named and
// names the next one.
struct DataHandlingMethodCycle {
    int subTopic;
    // The first text is the heading now on the page, the second the button's text at that same
    // moment. The last pair of each cycle repeats the first, which proves that the steps wrap
    // round: four methods take five pairs, three take four.
    std::vector<std::pair<const char*, const char*>> headingAndNext;
};

const DataHandlingMethodCycle DataHandlingCycles[] = {
    {5,
     {{"Batch Processing.", "Interactive"},
      {"Interactive Processing.", "Real-Time"},
      {"Real-Time Processing.", "Distributed"},
      {"Distributed Processing.", "Batch"},
      {"Batch Processing.", "Interactive"}}},
    {6,
     {{"Backup all files.", "Incremental"},
      {"Incremental Backup.", "Generation"},
      {"Generation Backup.", "All files"},
      {"Backup all files.", "Incremental"}}},
};

// Both texts are checked before the click, so the first pair describes the page as opened and each
// later pair the result of the click before it.
TEST_F(DataHandlingTest, ActionButtonCyclesTheMethods) {
    for (const DataHandlingMethodCycle& cycle : DataHandlingCycles) {
        DataHandling& w = openDataHandling(cycle.subTopic);
        for (const auto& [heading, next] : cycle.headingAndNext) {
            SCOPED_TRACE(heading);
            EXPECT_TRUE(drew(*w.Picture1, QString::fromUtf8(heading)));
            EXPECT_EQ(w.Trigger(0).text(), QString::fromUtf8(next));
            w.Trigger(0).click();
        }
    }
}

// The reference taken at the first opening is read again after the second, so this test relies on
// both calls giving the same window. Only its step has to go back to 0.
TEST_F(DataHandlingTest, ChoosingTheSubTopicAgainStartsAtBatchProcessing) {
    DataHandling& w = openDataHandling(5);
    w.Trigger(0).click();
    w.Trigger(0).click();
    // Proves the step had moved on. Without it a counter stuck at 0 would pass the check after
    // reopening.
    ASSERT_EQ(w.MethodStep, 2);
    openDataHandling(5);
    EXPECT_EQ(w.MethodStep, 0);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Batch Processing.")));
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Interactive"));
}

// The assertion before the click makes sure the notes window is loaded, so finding it unloaded
// afterwards can only be the work of the button.
TEST_F(DataHandlingTest, ActionButtonClosesTheNotesWindow) {
    DataHandling& w = openDataHandling(5);
    w.TheoryButton();
    platform::instance<tavimo::Theory>().show();
    ASSERT_TRUE(platform::isLoaded<tavimo::Theory>());
    w.Trigger(0).click();
    EXPECT_FALSE(platform::isLoaded<tavimo::Theory>());
}

// Two clicks from batch processing reach the real-time picture. Its lower row must read 6, 5, 4
// from left to right, so the numbers run on round the computer instead of starting again at the
// left.
TEST_F(DataHandlingTest, RealTimeUsersSitAroundTheComputerWithTheLowerRowReversed) {
    DataHandling& w = openDataHandling(5);
    w.Trigger(0).click();
    w.Trigger(0).click();
    // These point at items the picture box recorded. They are used for the last time before the
    // next click draws another picture, and that order must be kept.
    std::vector<const DrawItem*> lower;
    for (const DrawItem* t : w.Picture1->drawnTexts())
        if (t->text.startsWith(QStringLiteral("User ")) && t->p1.y() > 220 * 1.28) lower.push_back(t);
    // Items come in drawing order, which need not follow position, so they are sorted by x before
    // being read from left to right.
    std::sort(lower.begin(), lower.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
    // An assertion, not an expectation, because the next lines index three elements.
    ASSERT_EQ(lower.size(), 3u);
    EXPECT_EQ(lower[0]->text, QStringLiteral("User 6."));
    EXPECT_EQ(lower[1]->text, QStringLiteral("User 5."));
    EXPECT_EQ(lower[2]->text, QStringLiteral("User 4."));

    w.Trigger(0).click();  // distributed: seven users
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("User %1.").arg(i))) << i;
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("User 8.")));
}

// The green arrows of one incremental-backup drawing, as (y, length).
std::vector<std::pair<double, double>> incrementalArrows(const platform::PictureBox& box) {
    // An arrow shaft is recognised as a line of colour 2 that starts within 0.5 of x 410 and is
    // level to within 0.01. Sloping lines, such as arrow heads would need, are left out. The
    // length is signed, so a shaft drawn leftwards comes out negative and fails the test's lower
    // limit.
    std::vector<std::pair<double, double>> arrows;
    for (const DrawItem& item : box.drawn())
        if (item.kind == DrawItem::Kind::Line && item.colour == platform::qbColor(2) &&
            std::abs(item.p1.x() - 410) < 0.5 && std::abs(item.p1.y() - item.p2.y()) < 0.01)
            arrows.emplace_back(item.p1.y(), item.p2.x() - item.p1.x());
    return arrows;
}

// Every time the student steps to the incremental backup it moves a new bundle;
// a redraw (Print, a resize) shows the bundle the step drew.
TEST_F(DataHandlingTest, IncrementalBackupDrawsANewBundleOfOneToSixArrowsEachStep) {
    // Opening shows the full backup, so each round starts there: one click reaches the incremental
    // backup and two more complete the cycle of three.
    DataHandling& w = openDataHandling(6);
    std::set<std::vector<std::pair<double, double>>> bundles;
    for (int step = 0; step < 8; ++step) {
        // Full backup, incremental, generations, and round again.
        w.Trigger(0).click();
        const auto arrows = incrementalArrows(*w.Picture1);
        ASSERT_GE(arrows.size(), 1u);
        ASSERT_LE(arrows.size(), 6u);
        for (size_t k = 0; k < arrows.size(); ++k) {
            // Arrows are expected in drawing order, 5 units apart before scaling. The first lies
            // at (110 + 5) x 1.28 = 147.2 and a sixth would lie at (110 + 30) x 1.28 = 179.2.
            EXPECT_NEAR(arrows[k].first, (110 + 5 * (k + 1)) * 1.28, 0.5);
            EXPECT_GE(arrows[k].second, 10);
            EXPECT_LE(arrows[k].second, 120);
        }
        // The lists are compared exactly, so the bundle has to be kept between draws. Choosing the
        // arrows inside the drawing code would change them at each redraw.
        w.results();
        EXPECT_EQ(incrementalArrows(*w.Picture1), arrows) << "a redraw shows the bundle of the step";
        bundles.insert(arrows);
        w.Trigger(0).click();
        w.Trigger(0).click();
    }
    // The set drops duplicates, so two rounds may happen to draw the same bundle. The test fails
    // only when all eight are alike.
    EXPECT_GT(bundles.size(), 1u);
}

// ---- Click explanations -------------------------------------------------------------

struct DataHandlingClick {
    int subTopic;
    int steps;  // clicks of the action button first
    double x, y;  // drawing units, y before scaling
    const char* title;  // "" for no explanation
};

// Several rows sit where regions overlap and so fix which one wins. Changing the order in which
// regions are tested can break them even when no region has moved. Rows without a title check that
// a click there opens nothing.
const DataHandlingClick DataHandlingClicks[] = {
    {0, 0, 250, 200, "Desktop"},
    {0, 0, 250, 100, "Company manual"},
    {0, 0, 320, 180, "Notepad"},              // on the desk: the later region wins
    {0, 0, 420, 160, "Calculator"},
    {0, 0, 50, 50, ""},
    {1, 0, 360, 130, "Mainframe Computer"},   // where the three cabinets overlap
    {1, 0, 600, 250, "Desktop PC 'Administrator'"},
    {1, 0, 470, 50, "Tape Backing Store"},
    {2, 0, 150, 200, "DATA"},
    {2, 0, 550, 80, "OUTPUT"},
    {3, 0, 400, 305, "Echo back before confirmation."},
    {4, 0, 500, 145, "Date or number format."},
    {3, 0, 500, 150, "Local store mini-computer."},  // the store's own computer, not a mainframe
    {5, 0, 300, 130, "Batch Job n."},        // titled as the piles are drawn: Job..n, n + 1, n + 2
    {5, 0, 395, 125, "Batch Job n + 1."},
    {5, 0, 500, 130, "Batch Job n + 2."},
    {5, 1, 420, 60, "User 1."},
    {5, 2, 340, 280, "User 5."},
    {5, 3, 380, 230, "Central filing system."},
    {6, 0, 350, 100, ""},
    {6, 2, 100, 100, ""},
};

TEST_F(DataHandlingTest, ClickOnAPartOfThePictureExplainsIt) {
    for (const DataHandlingClick& c : DataHandlingClicks) {
        SCOPED_TRACE(QStringLiteral("sub-topic %1 step %2 at %3,%4").arg(c.subTopic).arg(c.steps).arg(c.x).arg(c.y).toStdString());
        DataHandling& w = openDataHandling(c.subTopic);
        for (int i = 0; i < c.steps; ++i) w.Trigger(0).click();
        // Unloads the explanation of the row before. Otherwise a row that expects none would read
        // the old text and fail.
        if (auto* popup = platform::loadedInstance<tavimo::SubText>()) popup->unload();
        clickAt(w, c.x, c.y * 1.28);
        const QString shown = popupShown();
        if (*c.title == 0) {
            EXPECT_EQ(shown, QString());
        } else {
            // The explanation opens with the title in capitals and two spaces. Including the
            // spaces makes the match end where the title ends, so "DATA" does not accept a longer
            // title that merely begins with it.
            EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.title).toUpper() + QStringLiteral("  "))) << shown.toStdString();
            EXPECT_EQ(platform::instance<tavimo::SubText>().Caption(), w.Caption());
        }
    }
}

TEST_F(DataHandlingTest, RegionEdgesAreScaledAndStrict) {
    // "DATA" spans x 100..200 and y 190 x 1.28 = 243 to 243 + 77 = 320 on the picture.
    DataHandling& w = openDataHandling(2);
    // One point on each edge: top, bottom, left, right. They are picture coordinates already, so
    // they are clicked without the factor 1.28. A click exactly on an edge counts as outside.
    const std::pair<double, double> outside[] = {{150, 243}, {150, 320}, {100, 280}, {200, 280}};
    // The misses come before the hits, so no explanation from a hit is open while an empty result
    // is expected.
    for (auto [x, y] : outside) {
        clickAt(w, x, y);
        EXPECT_EQ(popupShown(), QString()) << x << "," << y;
    }
    // Half a unit inside the top edge is enough to hit, which pins the edge between 243 and 243.5.
    clickAt(w, 150, 243.5);
    EXPECT_TRUE(popupShown().startsWith(QStringLiteral("DATA  ")));
    clickAt(w, 150, 319.5);
    EXPECT_TRUE(popupShown().startsWith(QStringLiteral("DATA  ")));
}

TEST_F(DataHandlingTest, ExplanationHasTitleAndTwoParagraphs) {
    DataHandling& w = openDataHandling(0);
    clickAt(w, 420, 160 * 1.28);
    const QStringList parts = popupShown().split(QStringLiteral("\n\n"));
    ASSERT_EQ(parts.size(), 2);
    EXPECT_TRUE(parts[0].startsWith(QStringLiteral("CALCULATOR  ")));
    // The title and its two spaces take 12 characters, so a length over 20 shows that explanation
    // text follows in the same paragraph.
    EXPECT_GT(parts[0].size(), 20);
    EXPECT_FALSE(parts[1].isEmpty());
    EXPECT_EQ(tavimo::ParagraphBreak, QStringLiteral("\n\n"));
}

// ---- The scanner -----------------------------------------------------------------------

TEST_F(DataHandlingTest, ScannerTicksRedrawOnlyTheScanner) {
    // The timer is fired by hand, so the test does not wait out the 1000 ms interval. A tick adds
    // to the items already recorded, which is why the texts from before it can be used as a prefix
    // of those after it.
    DataHandling& w = openDataHandling(3);
    ASSERT_TRUE(w.Timer1->Enabled());
    EXPECT_EQ(w.Timer1->Interval(), 1000);
    const auto before = texts(*w.Picture1);
    const size_t itemsBefore = w.Picture1->drawn().size();
    w.Timer1->fire();
    const auto after = texts(*w.Picture1);
    // Guards the loop below, which would check nothing if the tick had added no text.
    ASSERT_GT(after.size(), before.size());
    // Everything new is the scanner: its caption and nothing else of the page.
    for (size_t i = before.size(); i < after.size(); ++i) EXPECT_EQ(after[i], QStringLiteral("Scanned Input"));
    EXPECT_GT(w.Picture1->drawn().size(), itemsBefore);
    // A tick that drew the whole page again would record this heading a second time.
    EXPECT_EQ(std::count(after.begin(), after.end(), QStringLiteral("Types of data verification.")), 1);
}

// Two things stop the timer: opening another sub-topic and deactivating the window. Activating the
// window does not restart it; drawing the page through results() does.
TEST_F(DataHandlingTest, ScannerStopsOnAnotherSubTopicAndOnDeactivation) {
    DataHandling& w = openDataHandling(3);
    ASSERT_TRUE(w.Timer1->Enabled());
    openDataHandling(0);
    EXPECT_FALSE(w.Timer1->Enabled());

    openDataHandling(3);
    ASSERT_TRUE(w.Timer1->Enabled());
    w.Form_Deactivate();
    EXPECT_FALSE(w.Timer1->Enabled());
    w.Form_Activate();
    EXPECT_FALSE(w.Timer1->Enabled());
    w.results();
    EXPECT_TRUE(w.Timer1->Enabled());
}

// ---- Notes ---------------------------------------------------------------------------------

// ---- What the pages teach ----------------------------------------------------------------

// A statement of a page, read where the student reads it: a text drawn at a
// point, a click explanation or the notes; with a wrong statement it must not make.
enum class DataHandlingSource { Drawn, Click, Notes };

// One row becomes one test. Both phrases are matched as case-sensitive substrings, so a reworded
// page needs its row changed too.
struct DataHandlingFact {
    const char* name;
    int subTopic;
    int steps;  // action button presses first
    DataHandlingSource source;
    // Rows read from the notes leave these at 0, 0, since no point is involved. A click scales y
    // by 1.28, while a drawn text is looked up with the unscaled pair.
    int x, y;  // drawing units, y before scaling
    const char* says;
    const char* never;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failure would print the parameter as raw bytes.
void PrintTo(const DataHandlingFact& c, std::ostream* os) { *os << c.name; }

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
const DataHandlingFact DataHandlingFacts[] = {
    {"InTrayScannerHasACheckDigit", 0, 0, DataHandlingSource::Click, 70, 140, "check digit catches a misread",
     "error free"},
    {"MainframeProcessorsAreMultiprocessing", 1, 0, DataHandlingSource::Click, 330, 100, "(multiprocessing)",
     "(multitasking)"},
    {"ScannerCheckDigitCatchesMisreads", 3, 0, DataHandlingSource::Drawn, 70, 280,
     "Bar code check digit catches misreads.", "error free"},
    {"NewPasswordIsMaskedAndTypedTwice", 3, 0, DataHandlingSource::Click, 400, 305, "types it twice",
     "echoed back for the user"},
    {"AutomatedEntryIsCheckedToo", 3, 0, DataHandlingSource::Notes, 0, 0, "check digit", "needs no verification"},
    // Verification checks the entry (keyed twice, echoed back); a PIN checks
    // who the user is.
    {"VerificationConfirmsTheEntry", 4, 0, DataHandlingSource::Notes, 0, 0,
     "shows the amount keyed for the customer to confirm (verification)", "wrong PIN (verification)"},
    {"RealTimeKeepsSpareCapacity", 5, 2, DataHandlingSource::Click, 140, 70, "spare capacity", "fully used"},
    {"IncrementalCopiesWhatChangedSinceTheLastBackup", 6, 1, DataHandlingSource::Drawn, 300, 200,
     "changed since the last backup.", "last full backup"},
    {"BroughtForward", 6, 2, DataHandlingSource::Drawn, 460, 290, "BF:- brought forward.", "bought"},
    {"CalculatorIsTheAlu", 0, 0, DataHandlingSource::Click, 420, 165, "arithmetic and logic unit (ALU)",
     "set of registers"},
    {"InformationIsWorthItsAccuracy", 2, 0, DataHandlingSource::Click, 550, 220,
     "accuracy, relevance and timeliness", "depends on how much data"},
    {"EchoBackReadsTheEntryBackToConfirm", 3, 0, DataHandlingSource::Click, 400, 305,
     "read back to the operator, who confirms it", "never echoed"},
    {"BarCodeReaderChecksTheCheckDigit", 3, 0, DataHandlingSource::Click, 150, 230,
     "The reader checks the code's check digit", "validation happens elsewhere"},
    {"DateCanBeReadThreeWays", 4, 0, DataHandlingSource::Click, 520, 146, "can be read three ways", "two ways"},
    {"NumberFormatIsCheckedToo", 4, 0, DataHandlingSource::Click, 520, 146, "A number is checked for its format",
     "DATE FORMAT.  "},
    // A PC's disk is sealed; the packs whose platters lift off are the
    // exchangeable packs of some mainframe drives.
    {"FixedDiskIsSealed", 1, 0, DataHandlingSource::Click, 240, 38,
     "A fixed hard disk, such as a PC's, has sealed platters", "A hard disk has sealed platters"},
    {"ExchangeablePacksLiftOff", 1, 0, DataHandlingSource::Click, 240, 38,
     "some take exchangeable disk packs, whose platters can be lifted off", "PC, and their platters can be lifted off"},
};

// TEST_P needs a fixture that is also a parameter source. The trailing underscore keeps the class
// name apart from the table above it.
class DataHandlingFacts_ : public DataHandlingTest, public ::testing::WithParamInterface<DataHandlingFact> {};

TEST_P(DataHandlingFacts_, ReadAsTheStudentReadsThem) {
    const DataHandlingFact& c = GetParam();
    DataHandling& w = openDataHandling(c.subTopic);
    for (int i = 0; i < c.steps; ++i) w.Trigger(0).click();
    QString read;
    switch (c.source) {
    case DataHandlingSource::Drawn:
        // More than one text may start at a point, so they are joined with nothing between them
        // and searched as one string.
        for (const QString& t : textsAt(*w.Picture1, c.x, c.y)) read += t;
        break;
    case DataHandlingSource::Click:
        clickAt(w, c.x, c.y * 1.28);
        read = popupShown();
        break;
    case DataHandlingSource::Notes:
        // The button fills the four shared strings, so it has to be pressed before they are read.
        w.TheoryButton();
        read = tavimo::TheoryText1 + tavimo::TheoryText2 + tavimo::TheoryText3 + tavimo::TheoryText4;
        break;
    }
    // This check also gives the next one its worth: if nothing was read, the absence of the wrong
    // statement would prove nothing, but this line fails first.
    EXPECT_TRUE(read.contains(QString::fromLatin1(c.says))) << read.toStdString();
    EXPECT_FALSE(read.contains(QString::fromLatin1(c.never))) << read.toStdString();
}

// Names each test after its row instead of its index, so adding or moving rows does not rename the
// others.
INSTANTIATE_TEST_SUITE_P(Pages, DataHandlingFacts_, ::testing::ValuesIn(DataHandlingFacts),
                         [](const auto& info) { return std::string(info.param.name); });

// Each method of the validation panel opens the note of that method: its
// title is the method as the panel writes it.
TEST_F(DataHandlingTest, EachValidationMethodOpensItsOwnNote) {
    DataHandling& w = openDataHandling(4);
    int methods = 0;
    // The six methods are written 20 units apart, at y 40, 60 and so on to 140.
    for (int y = 40; y <= 140; y += 20) {
        const std::vector<QString> drawn = textsAt(*w.Picture1, 480, y);
        ASSERT_EQ(drawn.size(), 1) << y;
        // The click lands 40 units right of where the text starts and 6 below it, inside the
        // method's row: for y 40 it is at 46 x 1.28 = 58.88.
        clickAt(w, 520, (y + 6) * 1.28);
        EXPECT_TRUE(popupShown().startsWith(drawn.front().toUpper() + QStringLiteral("  ")))
            << drawn.front().toStdString() << " opens " << popupShown().toStdString();
        ++methods;
    }
    EXPECT_EQ(methods, 6);
}

// The date format note's example, read every way the note says it can be.
TEST_F(DataHandlingTest, DateFormatNoteGivesEveryReadingOfItsExample) {
    DataHandling& w = openDataHandling(4);
    // This is the panel's last method, drawn at y 140 and clicked 6 units lower.
    clickAt(w, 520, 146 * 1.28);
    const QString note = popupShown();
    // Takes the first date of the form dd/dd/dd from the note itself, so the example can be
    // changed without touching this test, as long as it still has three readings.
    const QRegularExpressionMatch example = QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d\\d")).match(note);
    ASSERT_TRUE(example.hasMatch()) << note.toStdString();
    const QStringList readings = notefacts::readingsOf(example.captured());
    ASSERT_EQ(readings.size(), 3);
    for (const QString& r : readings) EXPECT_TRUE(note.contains(r)) << r.toStdString();
}

TEST_F(DataHandlingTest, NotesHaveFourParagraphsOnEverySubTopic) {
    for (int sub = 0; sub < DataHandling::SubTopicCount; ++sub) {
        DataHandling& w = openDataHandling(sub);
        w.TheoryButton();
        EXPECT_EQ(platform::instance<tavimo::Theory>().Caption(), w.Caption());
        // Copied afresh for each sub-topic, because the shared strings are filled again whenever
        // the button is pressed.
        const QString all[] = {tavimo::TheoryText1, tavimo::TheoryText2, tavimo::TheoryText3, tavimo::TheoryText4};
        for (const QString& t : all) EXPECT_FALSE(t.isEmpty()) << sub;
    }
    // The loop ended on the last sub-topic, so finding this text shows that the notes follow the
    // page now open and do not keep the earlier ones.
    openDataHandling(2).TheoryButton();
    EXPECT_EQ(tavimo::TheoryText3, QStringLiteral("The rules are the program."));
}

}  // namespace
}  // namespace datahandlingtest
