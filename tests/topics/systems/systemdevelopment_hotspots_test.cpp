// The system development window's single-view diagrams (stages of system
// development, file management, computer software) and the explanations a
// press on a picture opens.
#include "platform/colour.h"
#include "shell/toolbarcommand.h"
#include "tests/common/notefacts.h"
#include "tests/topics/systems/systemdevelopmentfixture.h"

#include <algorithm>
#include <string>

namespace developmenttest {
namespace {

using platform::qbColor;
using tavimo::RunToolbarCommand;

// The position in the drawn record of the first item of a kind and colour
// (any colour when colour is -1), or the record's size.
size_t firstIndex(const SystemDevelopment& w, DrawItem::Kind kind, platform::OleColor colour = -1) {
    // For filled boxes only the fill is compared, because a border may have the colour looked for:
    // the Implementation box has fill 12 and border 14, and must not pass for the Original Concept
    // box with fill 14. Other kinds match on either colour.
    const auto& all = w.Picture1->drawn();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].kind == kind && (colour == platform::OleColor(-1) || all[i].fillColour == colour ||
                                    (kind != DrawItem::Kind::FilledBox && all[i].colour == colour)))
            return i;
    // The size is no valid index, so callers test "found" as an index below the size.
    return all.size();
}
size_t lastIndex(const SystemDevelopment& w, DrawItem::Kind kind) {
    const auto& all = w.Picture1->drawn();
    // The index is unsigned, so it is tested before it is lowered; a condition of i >= 0 would
    // hold for ever.
    for (size_t i = all.size(); i-- > 0;)
        if (all[i].kind == kind) return i;
    // A result of 0 stands both for a match on the first item and for no match.
    return 0;
}

// ---- The pages ----------------------------------------------------------------------------

TEST_F(SystemDevelopmentTest, StagesPageDrawsItsLinesThenTheStagesOverThem) {
    SystemDevelopment& w = openSub(0);
    EXPECT_EQ(w.Picture1->toolTip(), QStringLiteral("Click over for details."));
    // Colour codes of each stage. The text is drawn in the border's colour, so `border` is checked
    // on the text and `fill` on the box.
    const struct {
        const char* text;
        int fill;
        int border;
    } stages[] = {{"Original Concept.", 14, 9}, {"Preliminary Study.", 1, 15},   {"Investigation.", 2, 10},
                  {"System Design.", 13, 5},    {"Software Development.", 4, 15}, {"Application Testing.", 11, 9},
                  {"Implementation.", 12, 14}};
    for (const auto& s : stages) {
        bool drawn = false;
        // The same words may occur more than once, so one text with the right colour that starts
        // left of x 701 is enough.
        for (const DrawItem* t : w.Picture1->drawnTexts())
            drawn |= t->text == QLatin1String(s.text) && t->colour == qbColor(s.border) && t->p1.x() < 701;
        EXPECT_TRUE(drawn) << s.text;
        EXPECT_LT(firstIndex(w, DrawItem::Kind::FilledBox, qbColor(s.fill)), w.Picture1->drawn().size()) << s.text;
    }
    // The central line and the six feedback lines come before the first stage box.
    const size_t firstStage = firstIndex(w, DrawItem::Kind::FilledBox, qbColor(14));
    int feedback = 0;
    const auto& all = w.Picture1->drawn();
    for (size_t i = 0; i < all.size(); ++i) {
        // A feedback line is known by its ends alone, from x 140 to x 340; its height is left
        // open.
        const DrawItem& l = all[i];
        if (l.kind != DrawItem::Kind::Line || std::abs(l.p1.x() - 140) > 1e-6 || std::abs(l.p2.x() - 340) > 1e-6)
            continue;
        ++feedback;
        // A line drawn after the stage boxes would cross over them.
        EXPECT_LT(i, firstStage);
    }
    EXPECT_EQ(feedback, 6);
    // Thirteen black arrowheads: six down the line, six at the bar, one into the second stage.
    int heads = 0;
    // The comparison adds 1 for a black pie and 0 for another.
    for (const DrawItem* p : items(w, DrawItem::Kind::Pie)) heads += p->fillColour == qbColor(0);
    EXPECT_EQ(heads, 13);

    // The bar with its vertical text, one character every 9 units from y 85.
    QString vertical;
    // The characters are joined in drawing order, so the text reads correctly only if they are
    // drawn from the top down. The gaps between the words leave no character in the record.
    for (const DrawItem* t : w.Picture1->drawnTexts())
        if (std::abs(t->p1.x() - 115) < 0.5) vertical += t->text;
    EXPECT_EQ(vertical, QStringLiteral("MonitoringandReview"));
    EXPECT_EQ(textsAt(w, 115, 85), QStringList{QStringLiteral("M")});

    const struct {
        const char* text;
        int y;
        int colour;
    } considerations[] = {{"Feasibility.", 55, 6},        {"Costs and benefits.", 70, 6},
                          {"End user input.", 100, 2},    {"Present methods.", 115, 2},
                          {"Parallel running.", 235, 4}, {"System documentation.", 250, 4},
                          {"Operator training.", 280, 5}, {"System maintenance.", 295, 5}};
    for (const auto& c : considerations) {
        // Asserted, not just expected: the next line dereferences the text found, and that pointer
        // is null when the text is missing.
        ASSERT_EQ(textsAt(w, 500, c.y), QStringList{QString::fromLatin1(c.text)});
        EXPECT_EQ(text(w, QString::fromLatin1(c.text))->colour, qbColor(c.colour));
    }
    EXPECT_TRUE(text(w, QStringLiteral("Considerations."))->underline);
}

TEST_F(SystemDevelopmentTest, FileManagementPutsTheBraceTextsAtX367) {
    SystemDevelopment& w = openSub(3);
    EXPECT_EQ(w.Picture1->toolTip(), QStringLiteral("Click over for details."));
    EXPECT_TRUE(text(w, QStringLiteral("Appropriate File Medium."))->underline);
    EXPECT_EQ(textsAt(w, 130, 145), QStringList{QStringLiteral("Hard Disk Drive.")});
    EXPECT_EQ(textsAt(w, 130, 270), QStringList{QStringLiteral("Magnetic Tape.")});
    QStringList braceTexts;
    // The texts beside the braces are picked out by their recorded x of 327 and compared as one
    // list, so a missing, additional or reordered line fails.
    for (const DrawItem* t : w.Picture1->drawnTexts())
        if (std::abs(t->p1.x() - 327) < 0.5) braceTexts << t->text;
    EXPECT_EQ(braceTexts, (QStringList{QStringLiteral("Low Hit Rates (real time systems)."),
                                       QStringLiteral("Random Access (database applications)."),
                                       QStringLiteral("Indexed sequential addressing (transaction updating)."),
                                       QStringLiteral("High Hit Rates (i.e. payroll applications)."),
                                       QStringLiteral("Sequential addressing (batch files)."),
                                       QStringLiteral("Backup and data archiving.")}));
    EXPECT_EQ(text(w, QStringLiteral("Sequential addressing (batch files)."))->colour, qbColor(4));
}

TEST_F(SystemDevelopmentTest, SoftwareTreeDrawsTheBranchesBeforeItsTwelveBoxes) {
    SystemDevelopment& w = openSub(5);
    EXPECT_EQ(w.Picture1->toolTip(), QStringLiteral("Click over for details."));
    // Fifteen strings for twelve boxes, because some labels take two lines, such as "Operating"
    // and "System", and each line is a text of its own.
    const char* lines[] = {"Software", "Operating", "System", "Applications", "Commercial", "Packages",
                           "Bespoke", "Training", "Customer Services", "File", "Management", "Utility",
                           "Word Processor", "Database", "Spreadsheet"};
    for (const char* l : lines) {
        bool onPicture = false;
        for (const DrawItem* t : w.Picture1->drawnTexts()) onPicture |= t->text == QLatin1String(l) && t->p1.x() < 701;
        EXPECT_TRUE(onPicture) << l;
    }
    // Twelve shadowed boxes, all drawn after the last branch line.
    int boxes = 0;
    const size_t lastLine = lastIndex(w, DrawItem::Kind::Line);
    const auto& all = w.Picture1->drawn();
    for (size_t i = 0; i < all.size(); ++i) {
        // A box filled in black is a shadow and is not counted, nor is an unfilled one with a
        // black outline.
        if (all[i].kind != DrawItem::Kind::FilledBox || all[i].fillColour == qbColor(0)) continue;
        if (all[i].colour == qbColor(0) && !all[i].filled) continue;
        ++boxes;
    }
    // A lower bound, since other filled boxes on the page would be counted as well.
    EXPECT_GE(boxes, 12);
    // The last line comes before the first box of any fill, so no branch can run across a box or
    // its shadow.
    EXPECT_LT(lastLine, firstIndex(w, DrawItem::Kind::FilledBox));
    // The branches are black and two wide.
    for (const DrawItem* l : items(w, DrawItem::Kind::Line)) {
        EXPECT_EQ(l->colour, qbColor(0));
        EXPECT_EQ(l->width, 2);
    }
}

TEST_F(SystemDevelopmentTest, EveryRedrawOfTheDiagramsGivesTheSamePicture) {
    for (int sub : {0, 3, 5}) {
        SCOPED_TRACE(sub);
        SystemDevelopment& w = openSub(sub);
        // The record of the first drawing is the reference for the redraws below; print and copy
        // must leave it unchanged too.
        const QStringList first = record(w);
        w.results();
        EXPECT_EQ(record(w), first);
        RunToolbarCommand(tavimo::ToolPrint);
        RunToolbarCommand(tavimo::ToolCopy);
        EXPECT_EQ(record(w), first);
        w.ViewIndex = 1;  // not read on these pages
        w.results();
        EXPECT_EQ(record(w), first);
        EXPECT_FALSE(shows(w.Trigger(0), w));
    }
}

// ---- Presses ----------------------------------------------------------------------------------

struct PressCase {
    int subTopic;
    // Each click moves to the other view of the flowchart page: 0 is the key, 1 the example, 2 the
    // key again.
    int clicks;  // on the view button
    // For "start or end" the press at y 30 lands at 30 x 1.28 = 38.4 on the surface, inside that
    // symbol's 23 to 73.
    double x, y;  // drawing units, y before scaling
    // Written as on the diagram; the test turns it into capitals, as the pop-up shows it.
    const char* title;  // "" when nothing opens
    const char* name;
};

// The same point can mean different things in the two views: (450, 100) is the magnetic disk in
// the key and the booking symbol in the example. The rows with an empty title cover gaps, the
// outside of a diagram and pages without explanations.
const PressCase PressCases[] = {
    {1, 0, 100, 30, "start or end", "KeyStartOrEnd"},
    {1, 1, 100, 30, "Start", "ExampleStart"},
    {1, 2, 100, 30, "start or end", "BackToTheKey"},
    {1, 0, 450, 100, "magnetic disk", "KeyMagneticDisk"},
    {1, 1, 400, 100, "", "ExampleHasNothingThere"},  // between the display and the booking symbol
    {1, 1, 450, 100, "Confirm Booking", "ExampleConfirmBookingSymbol"},
    {1, 1, 320, 170, "Database", "ExampleDatabase"},
    {1, 1, 220, 234, "Connector A", "ExampleConnector"},
    {0, 0, 120, 200, "Monitoring and Review.", "StagesMonitoring"},
    {0, 0, 350, 27, "Original Concept.", "StagesFirst"},
    {0, 0, 350, 300, "Implementation.", "StagesLast"},
    {0, 0, 50, 50, "", "StagesOutside"},
    {3, 0, 200, 100, "Hard Disk Drive.", "FileDisk"},
    {3, 0, 190, 220, "Magnetic Tape.", "FileTape"},
    {5, 0, 355, 30, "Software.", "SoftwareRoot"},
    {5, 0, 415, 300, "Database.", "SoftwareDatabase"},
    {2, 0, 350, 150, "", "StrategiesOpenNothing"},
    {4, 0, 200, 150, "", "PlatformsOpenNothing"},
};

class DevelopmentPress : public SystemDevelopmentTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(DevelopmentPress, OpensTheExplanationUnderThePointer) {
    const PressCase& c = GetParam();
    SystemDevelopment& w = openSub(c.subTopic);
    for (int k = 0; k < c.clicks; ++k) clickView(w);
    // Opened first, because a notes window that was never shown would pass the hidden check below
    // whatever the press did.
    RunToolbarCommand(tavimo::ToolNotes);  // the notes window is open ...
    pressAt(w, c.x, c.y);
    tavimo::Theory* notes = platform::loadedInstance<tavimo::Theory>();
    ASSERT_NE(notes, nullptr);
    EXPECT_FALSE(notes->isShown());  // ... and every press hides it
    const QString title = QString::fromLatin1(c.title);
    // This branch comes after the check on the notes window, so a press that opens nothing must
    // hide the notes as well.
    if (title.isEmpty()) {
        EXPECT_EQ(popupText(), QString());
        return;
    }
    // The text starts with the title in capitals and two blanks, for example "HARD DISK DRIVE.  ",
    // and the explanation follows.
    EXPECT_TRUE(popupText().startsWith(title.toUpper() + QStringLiteral("  "))) << popupText().toStdString();
    EXPECT_EQ(popup()->Caption(), w.Caption());
    EXPECT_EQ(tavimo::ParagraphBreak, QStringLiteral("\n\n"));
}

INSTANTIATE_TEST_SUITE_P(Positions50To55, DevelopmentPress, ::testing::ValuesIn(PressCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What a click explanation teaches, and a wrong statement it must not make.
const notefacts::NoteFact DevelopmentNoteFacts[] = {
    {"ParallelRunningIsTheSafestChangeover", 0, 350, 250, "is the safest changeover, and the one for a critical system",
     "rarely"},
    {"FileManagementBelongsToTheOperatingSystem", 5, 80, 160, "part of the operating system, or a utility above it",
     "layer below"},
    {"DatabaseStoresEachFactOnce", 5, 415, 300, "Each fact is stored once, in related tables", "kept in one file"},
};

class DevelopmentNotes : public SystemDevelopmentTest, public ::testing::WithParamInterface<notefacts::NoteFact> {};

TEST_P(DevelopmentNotes, TeachTheFact) {
    const notefacts::NoteFact& c = GetParam();
    SystemDevelopment& w = openSub(c.subTopic);
    pressAt(w, c.x, c.y);
    const QString text = popupText();
    // The fact carries both phrases, the one to be taught and the wrong one, so a new fact needs
    // just a row in the table above.
    notefacts::expectTeaches(text, c);
}

INSTANTIATE_TEST_SUITE_P(Notes, DevelopmentNotes, ::testing::ValuesIn(DevelopmentNoteFacts),
                         [](const auto& info) { return std::string(info.param.name); });

// The Pentium's external data bus is 64 bits wide (its registers 32).
TEST_F(SystemDevelopmentTest, TheMicroComputerListGivesThePentiumDataBus) {
    SystemDevelopment& w = openSub(4);
    // A missing text gives a null pointer, so this pair checks that the 64 bit line is there and
    // the 32 bit line is not.
    EXPECT_NE(text(w, QStringLiteral("Pentium microprocessors with 64bit data bus.")), nullptr);
    EXPECT_EQ(text(w, QStringLiteral("Pentium microprocessors with 32bit data bus.")), nullptr);
}

TEST_F(SystemDevelopmentTest, APressExactlyOnAnEdgeOpensNothing) {
    SystemDevelopment& w = openSub(1);
    // "start or end" with its caption: 57 to 143 across, 23 to 73 down once scaled.
    for (const QPointF& p : {QPointF(57, 38), QPointF(143, 38), QPointF(100, 23), QPointF(100, 73)}) {
        pressAtUnits(w, p.x(), p.y());
        EXPECT_EQ(popupText(), QString()) << p.x() << "," << p.y();
    }
    // Half a unit inside the top left corner already hits, which shows that the limits above are
    // the real edges and that the comparison is strict.
    pressAtUnits(w, 57.5, 23.5);
    EXPECT_TRUE(popupText().startsWith(QStringLiteral("START OR END  ")));
}

TEST_F(SystemDevelopmentTest, AnEmptySecondParagraphEndsTheTextWithTheBreak) {
    SystemDevelopment& w = openSub(1);
    pressAt(w, 100, 30);
    // The break is added between the two paragraphs even when the second is empty, so the single
    // break found is also the end of the text.
    EXPECT_TRUE(popupText().endsWith(QStringLiteral(".\n\n"))) << popupText().toStdString();
    EXPECT_EQ(popupText().count(QStringLiteral("\n\n")), 1);
}

TEST_F(SystemDevelopmentTest, TextsKeepTheirInnerBreaksAndLeadingBlanks) {
    SystemDevelopment& w = openSub(0);
    pressAt(w, 350, 72);  // Preliminary Study: a break inside the first paragraph
    const QString preliminary = popupText();
    EXPECT_TRUE(preliminary.startsWith(QStringLiteral("PRELIMINARY STUDY.  ")));
    // One break lies inside the first paragraph and one joins it to the second, which makes two.
    EXPECT_EQ(preliminary.count(QStringLiteral("\n\n")), 2);
    pressAt(w, 350, 116);  // Investigation: a break inside the second
    EXPECT_EQ(popupText().count(QStringLiteral("\n\n")), 2);

    // The window is the same one showing another page, so `w` stays usable.
    openSub(5);
    pressAt(w, 355, 30);
    // The blank after the break belongs to the stored text and must not be trimmed.
    EXPECT_TRUE(popupText().contains(QStringLiteral("\n\n Firmware"))) << popupText().toStdString();
}

TEST_F(SystemDevelopmentTest, TheSamePressOpensTheSamePopupEveryTime) {
    SystemDevelopment& w = openSub(5);
    pressAt(w, 415, 300);
    const QString first = popupText();
    // Without this an explanation that failed to open would be compared with itself, empty against
    // empty, and pass.
    ASSERT_FALSE(first.isEmpty());
    for (int k = 0; k < 3; ++k) {
        // Closed before each press, so that the text read next comes from a new pop-up and not
        // from the one before.
        closePopup();
        pressAt(w, 415, 300);
        EXPECT_EQ(popupText(), first);
    }
    // A press outside every rectangle leaves the pop-up as it was.
    pressAt(w, 10, 10);
    EXPECT_EQ(popupText(), first);
}

TEST_F(SystemDevelopmentTest, AnyMouseButtonOpensTheExplanation) {
    SystemDevelopment& w = openSub(3);
    // The left button is covered by the other press tests; here the right and the middle one must
    // act the same.
    pressAt(w, 200, 100, Qt::RightButton);
    EXPECT_TRUE(popupText().startsWith(QStringLiteral("HARD DISK DRIVE.  ")));
    closePopup();
    pressAt(w, 190, 220, Qt::MiddleButton);
    EXPECT_TRUE(popupText().startsWith(QStringLiteral("MAGNETIC TAPE.  ")));
}

TEST_F(SystemDevelopmentTest, PressesHitTheSamePartsAtEveryZoomStep) {
    SystemDevelopment& w = openSub(1);
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        // A press that misses leaves the old text standing, so without closing, a hit at one zoom
        // step could hide a miss at the next.
        closePopup();
        pressAt(w, 100, 30);
        EXPECT_TRUE(popupText().startsWith(QStringLiteral("START OR END  ")));
        closePopup();
        pressAt(w, 620, 206);  // off line storage, 608 to 632 across
        EXPECT_TRUE(popupText().startsWith(QStringLiteral("OFF LINE STORAGE  ")));
        const double unitsPerPixel = w.Picture1->unitsPerPixelX();
        scaleUp(w);
        // Fewer units to a pixel means a larger picture; this proves that the next round really
        // runs at another zoom step.
        EXPECT_LT(w.Picture1->unitsPerPixelX(), unitsPerPixel);
    }
}

// Another window may leave a horizontal offset behind; the press handler
// tests the rectangles with the offset these pages are drawn with.
TEST_F(SystemDevelopmentTest, ThePressIgnoresAnOffsetAnotherWindowLeft) {
    SystemDevelopment& w = openSub(1);
    // Set after the page is open, so that opening it cannot put the values right before the press.
    // Shifted by 60 the rectangle would span 117 to 203 instead of 57 to 143, and the press at x
    // 100 would miss it.
    tavimo::DrawXOffset = 60;
    tavimo::DrawYScale = 1;
    pressAt(w, 100, 30);
    EXPECT_TRUE(popupText().startsWith(QStringLiteral("START OR END  ")));
    // The handler also stores the page's own values, so whatever draws next finds an offset of 0
    // and a scale of 1.28.
    EXPECT_EQ(tavimo::DrawXOffset, 0);
    EXPECT_FLOAT_EQ(tavimo::DrawYScale, 1.28f);
    closePopup();
    // Needed again, because the first press has set the offset back to 0.
    tavimo::DrawXOffset = 60;
    // The true right edge is 143, so 150 must miss, while a rectangle shifted to 117 to 203 would
    // be hit.
    pressAt(w, 150, 30);  // right of the rectangle, inside it only when shifted
    EXPECT_EQ(popupText(), QString());
}

}  // namespace
}  // namespace developmenttest
