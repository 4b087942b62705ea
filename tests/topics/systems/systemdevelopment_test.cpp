// The system development window's frame and its pages with views: the
// sub-topics' set-up and notes, the view button, the flowcharting key and
// booking example, the processing strategies and the computer platforms.
#include "platform/colour.h"
#include "shell/frameservices.h"
#include "shell/toolbarcommand.h"
#include "tests/common/testsupport.h"
#include "tests/topics/systems/systemdevelopmentfixture.h"

#include <map>
#include <string>

namespace developmenttest {
namespace {

using platform::qbColor;
using tavimo::RunToolbarCommand;

// One expected page per row. The text in name becomes the suffix of the generated test's name, so
// GoogleTest needs it unique and made of letters, digits or underscores.
struct SubTopicCase {
    int subTopic;
    const char* title;
    // A null here stands for more than the button: the test then also expects both panels,
    // Panel3D1 and SSPanel1, to be hidden.
    const char* trigger0;  // nullptr: hidden
    const char* name;
};

// Sub-topics 1, 2 and 4 are the rows with a button caption, and they are the same three that
// ViewCycles steps through. A page that gains or loses its button needs both tables changed.
const SubTopicCase SubTopics[] = {
    {0, "Stages of System Development.", nullptr, "LifeCycle"},
    {1, "System Flowcharting.", "Example", "Flowcharting"},
    {2, "Processing Strategy.", "Real-time", "ProcessingStrategy"},
    {3, "File Management System.", nullptr, "FileManagement"},
    {4, "Computer Hardware.", "Mini", "ComputerPlatforms"},
    {5, "Computer Software.", nullptr, "ComputerSoftware"},
};

class DevelopmentSubTopic : public SystemDevelopmentTest, public ::testing::WithParamInterface<SubTopicCase> {};

TEST_P(DevelopmentSubTopic, OpensWithItsCaptionButtonPanelAndNotes) {
    const SubTopicCase& c = GetParam();
    SystemDevelopment& w = openSub(c.subTopic);
    // Later checks assume the right page is open, so a wrong slot value ends the test here instead
    // of producing a string of misleading failures.
    ASSERT_EQ(tavimo::SubTopic[SystemDevelopment::Slot], c.subTopic);
    EXPECT_EQ(w.TopicSlot, 113);
    const QString caption = QStringLiteral("SYSTEM DEVELOPMENT:   ") + QString::fromLatin1(c.title);
    EXPECT_EQ(w.Caption(), caption);
    // One flag decides the visibility of three controls, because the two panels and the first
    // button appear and disappear together.
    const bool panel = c.trigger0 != nullptr;
    EXPECT_EQ(shows(*w.Panel3D1, w), panel);
    EXPECT_EQ(shows(*w.SSPanel1, w), panel);
    // The panel's caption and the button's text are compared just for pages that show them. This
    // also keeps a null trigger0 from reaching fromLatin1 as an expected text.
    if (panel) {
        EXPECT_EQ(w.SSPanel1->Caption(), caption);
        EXPECT_EQ(w.Trigger(0).text(), QString::fromLatin1(c.trigger0));
    }
    EXPECT_EQ(shows(w.Trigger(0), w), panel);
    EXPECT_FALSE(shows(w.Trigger(1), w));
    EXPECT_FALSE(shows(w.Trigger(2), w));
    EXPECT_EQ(w.ViewIndex, 0);
    EXPECT_EQ(tavimo::ToolbarMask[SystemDevelopment::Slot], 7);
    EXPECT_EQ(tavimo::CalcEnabled, 0);
    EXPECT_EQ(tavimo::GraphEnabled, 0);
    EXPECT_EQ(tavimo::DrawXOffset, 0);
    // This is the vertical factor that the drawing tests below repeat: a y of 30 in the page's own
    // units is recorded at 30 * 1.28 = 38.4, while x and radii are compared unscaled. Changing the
    // scale means changing those tests too.
    EXPECT_FLOAT_EQ(tavimo::DrawYScale, 1.28f);

    // The notes command has to run before the four texts are read and before a notes window is
    // looked for.
    RunToolbarCommand(tavimo::ToolNotes);
    // Each paragraph must be longer than 40 characters, so an empty or token text fails without
    // the test having to repeat the wording.
    for (const QString* note : {&tavimo::TheoryText1, &tavimo::TheoryText2, &tavimo::TheoryText3, &tavimo::TheoryText4})
        EXPECT_GT(note->size(), 40) << "a note paragraph is missing";
    // Must hold before the next line asks the loaded notes window for its caption, hence an
    // assertion that stops the test.
    ASSERT_NE(platform::loadedInstance<tavimo::Theory>(), nullptr);
    EXPECT_EQ(testing_support::loadedWindow<tavimo::Theory>().Caption(), caption);

    // A new choice of the page unloads the notes window.
    openSub(c.subTopic);
    EXPECT_EQ(platform::loadedInstance<tavimo::Theory>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Positions50To55, DevelopmentSubTopic, ::testing::ValuesIn(SubTopics),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The view button ----------------------------------------------------------------

struct ViewCycle {
    int subTopic;
    // Read with the same index as views, so both lists need the same length: one entry for the
    // opening state plus one per click. Four entries therefore mean three clicks.
    std::vector<const char*> captions;  // after opening, then after each click
    std::vector<int> views;
    const char* name;
};

// A caption names the view that the next click brings, not the one on show. Sub-topic 2 opens in
// view 0 with "Real-time" on the button, and reaches view 3 with "Batch", which leads back to view
// 0. Each row ends where it began to prove the wrap-around.
const ViewCycle ViewCycles[] = {
    {1, {"Example", "Symbols", "Example"}, {0, 1, 0}, "FlowchartingTwoClicksReturnToTheKey"},
    {2, {"Real-time", "Database", "Time Share", "Batch", "Real-time"}, {0, 1, 2, 3, 0}, "StrategiesFourClicksReturnToBatch"},
    {4, {"Mini", "Mainframe", "Micro", "Mini"}, {0, 1, 2, 0}, "PlatformsThreeClicksReturnToMicro"},
};

class DevelopmentViews : public SystemDevelopmentTest, public ::testing::WithParamInterface<ViewCycle> {};

TEST_P(DevelopmentViews, TheButtonStepsTheViewsAndNamesTheNext) {
    const ViewCycle& c = GetParam();
    SystemDevelopment& w = openSub(c.subTopic);
    for (size_t k = 0; k < c.captions.size(); ++k) {
        SCOPED_TRACE(k);
        // Step 0 checks the page as it opened. Clicking before that check would shift the views by
        // one against the table.
        if (k > 0) clickView(w);
        EXPECT_EQ(w.ViewIndex, c.views[k]);
        EXPECT_EQ(w.Trigger(0).text(), QString::fromLatin1(c.captions[k]));
        // Stepping through the views must leave the window's caption on the sub-topic's title; the
        // view's name appears on the button alone.
        EXPECT_TRUE(w.Caption().endsWith(SystemDevelopment::pageTitle(c.subTopic)));
    }
}

INSTANTIATE_TEST_SUITE_P(SubTopics1_2_4, DevelopmentViews, ::testing::ValuesIn(ViewCycles),
                         [](const auto& info) { return std::string(info.param.name); });

// The database's linked tables: each table under the employee's holds the
// Employee No. it is linked by, read from the fields drawn inside its box.
TEST_F(SystemDevelopmentTest, EveryTableLinkedToAnEmployeeHoldsTheEmployeeNo) {
    SystemDevelopment& w = openSub(2);
    // Two clicks lead from view 0 through view 1 to view 2, the database. The assertion after them
    // stops the test if the order of the views changes.
    clickView(w);
    clickView(w);
    ASSERT_TRUE(text(w, QStringLiteral("Database Application.")));
    for (const char* table : {"Employee", "Job history", "Vehicle", "Salary history"}) {
        SCOPED_TRACE(table);
        const DrawItem* label = text(w, QString::fromLatin1(table));
        ASSERT_NE(label, nullptr);
        // The table's outline: the first box below its name.
        const DrawItem* outline = nullptr;
        // A box qualifies if it starts lower than the name and its p1 lies less than 6 units to
        // the side of it; the highest such box wins. The pointer kept refers to an element of the
        // picture's list, so nothing may redraw the picture before outline is used.
        for (const DrawItem& i : w.Picture1->drawn())
            if (i.kind == DrawItem::Kind::Box && i.p1.y() > label->p1.y() && std::abs(i.p1.x() - label->p1.x()) < 6 &&
                (!outline || i.p1.y() < outline->p1.y()))
                outline = &i;
        ASSERT_NE(outline, nullptr);
        // Normalising lets the box be recorded with its corners in either order and still give a
        // rectangle of positive size.
        const QRectF inside = QRectF(outline->p1, outline->p2).normalized();
        // The field names inside it, the lines of one field joined.
        std::map<int, QStringList> fields;
        // Both the start of a text and its end, found by adding textWidth, must lie in the box, so
        // a text running out over the border does not count as a field. Texts with the same
        // whole-number x are taken as lines of one field, in drawing order.
        for (const DrawItem* t : w.Picture1->drawnTexts())
            if (inside.contains(t->p1) && inside.contains(t->p1 + QPointF(t->textWidth, 0)))
                fields[platform::CInt(t->p1.x())] << t->text;
        QStringList names;
        // The lines are joined with a space: "Employee" and "No." at one x would give "Employee
        // No.".
        for (const auto& [x, lines] : fields) names << lines.join(u' ');
        // The list is searched for the complete field name, so a longer name that merely includes
        // these words would not satisfy it. On failure the names found are printed, separated by
        // bars.
        EXPECT_TRUE(names.contains(QStringLiteral("Employee No."))) << names.join(u'|').toStdString();
    }
}

TEST_F(SystemDevelopmentTest, ChoosingThePageAgainStartsAtItsFirstView) {
    SystemDevelopment& w = openSub(2);
    // Moves away from the first view, since reopening while still in view 0 would prove nothing
    // about the reset.
    clickView(w);
    clickView(w);
    EXPECT_TRUE(text(w, QStringLiteral("Database Application.")));
    // The returned reference is ignored and w stays in use: the second choice is expected to act
    // on the same window object.
    openSub(2);
    EXPECT_EQ(w.ViewIndex, 0);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Real-time"));
    EXPECT_TRUE(text(w, QStringLiteral("Batch Processing.")));
    // Guards against the first view being drawn on top of the old one, which the checks above
    // would not notice.
    EXPECT_FALSE(text(w, QStringLiteral("Database Application.")));
}

TEST_F(SystemDevelopmentTest, PrintCopyResizeAndScalingRedrawTheViewShown) {
    SystemDevelopment& w = openSub(4);
    clickView(w);
    clickView(w);
    // A snapshot of the whole drawing, compared after printing and copying. Items missing, changed
    // or added a second time by a redraw would make the lists differ.
    const QStringList mainframe = record(w);
    ASSERT_TRUE(text(w, QStringLiteral("Mainframe-Computer.")));
    RunToolbarCommand(tavimo::ToolPrint);
    EXPECT_EQ(record(w), mainframe);
    RunToolbarCommand(tavimo::ToolCopy);
    EXPECT_EQ(record(w), mainframe);
    w.setWidth(w.Width() + 300);
    // Delivers events already queued, so that work posted by the resize is done before the drawing
    // is examined.
    QApplication::sendPostedEvents();
    EXPECT_TRUE(text(w, QStringLiteral("Mainframe-Computer.")));
    // After resizing and scaling the test looks for the title instead of comparing with the
    // snapshot. The absent micro-computer title and the view index show that the redraw did not
    // fall back to view 0.
    scaleUp(w);
    EXPECT_TRUE(text(w, QStringLiteral("Mainframe-Computer.")));
    EXPECT_FALSE(text(w, QStringLiteral("Micro-Computer.")));
    EXPECT_EQ(w.ViewIndex, 2);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Micro"));
}

// ---- Flowcharting ---------------------------------------------------------------------

TEST_F(SystemDevelopmentTest, TheKeyLabelsSeventeenSymbolsInBlueWithTheirDetailsTip) {
    SystemDevelopment& w = openSub(1);
    const char* labels[] = {"start or end",     "input or output", "computer process",  "manual process",
                            "decision",         "connector",       "document",          "complex process",
                            "sort process",     "manual input",    "communication link", "magnetic disk",
                            "magnetic tape",    "on line storage", "Display",           "off page connector",
                            "off line storage"};
    for (const char* l : labels) {
        const DrawItem* t = text(w, QString::fromLatin1(l));
        ASSERT_NE(t, nullptr) << l;
        EXPECT_EQ(t->colour, qbColor(1)) << l;
        EXPECT_FALSE(t->bold) << l;
        EXPECT_FALSE(t->underline) << l;
    }
    // All seventeen labels were found above and the total is also seventeen, so the key holds no
    // other text. A new symbol needs its label added to the array.
    EXPECT_EQ(w.Picture1->drawnTexts().size(), std::size(labels));
    EXPECT_EQ(w.Picture1->toolTip(), QStringLiteral("Click over for details."));
    // Every line and figure of the key is blue.
    for (auto kind : {DrawItem::Kind::Line, DrawItem::Kind::Box, DrawItem::Kind::Circle, DrawItem::Kind::Arc})
        for (const DrawItem* i : items(w, kind)) EXPECT_EQ(i->colour, qbColor(1));
}

TEST_F(SystemDevelopmentTest, TheKeysArcsTurnDegreesIntoRadiansWithTheirAspects) {
    SystemDevelopment& w = openSub(1);
    // Takes the centre in page units and the start angle in degrees. It scales y by 1.28 and
    // multiplies the angle by 0.017453292, which is pi / 180, so 90 becomes about 1.5708. Radius
    // and aspect are compared as given; the arc's end angle is not examined.
    auto arcNear = [&](double x, double y, double radius, double from, double aspect) {
        for (const DrawItem* a : items(w, DrawItem::Kind::Arc))
            if (std::abs(a->p1.x() - x) < 0.01 && std::abs(a->p1.y() - y * 1.28) < 0.01 &&
                std::abs(a->radius - radius) < 0.01 && std::abs(a->startAngle - from * 0.017453292) < 1e-5 &&
                std::abs(a->aspect - aspect) < 1e-5)
                return true;
        return false;
    };
    EXPECT_TRUE(arcNear(85, 30, 15, 90, 1));        // terminator, left half
    EXPECT_TRUE(arcNear(115, 30, 15, 270, 1));      // terminator, right half
    EXPECT_TRUE(arcNear(450, 90, 20, 180, 0.5));    // disk, lower half
    EXPECT_TRUE(arcNear(420, 230, 20, 270, 1.6));   // on line storage
    EXPECT_TRUE(arcNear(630, 72, 60, 90, 0.8));     // display, upper arc
    EXPECT_TRUE(arcNear(630, 48, 60, 200, 0.8));    // display, lower arc
    EXPECT_TRUE(arcNear(641, 60, 32, 270, 2.5));    // display face
}

TEST_F(SystemDevelopmentTest, TheDocumentsWaveHas71PointsAndMeetsItsSides) {
    SystemDevelopment& w = openSub(1);
    // The wave's segments: lines inside the document's width below y 110.
    std::vector<const DrawItem*> wave;
    // The limits isolate the wave from the rest of the key. It swings 4 units about y 115, from
    // 111 to 119, which fits between 110 and 120, and its last point is at x 246 + 70 = 316.
    for (const DrawItem* l : items(w, DrawItem::Kind::Line))
        if (l->p1.x() >= 246 && l->p2.x() <= 316 && l->p1.y() > 110 * 1.28 && l->p1.y() < 120 * 1.28) wave.push_back(l);
    // Stops the test on a wrong count, because front() and back() below need a vector that is not
    // empty.
    ASSERT_EQ(wave.size(), 71u);
    EXPECT_DOUBLE_EQ(wave.front()->p1.x(), 246);
    EXPECT_NEAR(wave.front()->p1.y(), 115 * 1.28, 1e-4);
    // Starts at 1 because each segment is compared with its predecessor; the start of segment 0 is
    // checked separately above.
    for (size_t i = 1; i < wave.size(); ++i) {
        EXPECT_DOUBLE_EQ(wave[i]->p1.x(), wave[i - 1]->p2.x());  // each joins the one before
        EXPECT_NEAR(wave[i]->p2.x(), 246 + static_cast<double>(i), 1e-4);
        // The angle grows by 4 degrees per unit of x. At i = 45 it is 180 degrees and the wave is
        // back at 115; at i = 70 it is 280 degrees, giving about 111.06, or 142.2 after scaling.
        EXPECT_NEAR(wave[i]->p2.y(), (115 + 4 * std::sin(4 * static_cast<double>(i) * 0.017453292)) * 1.28, 1e-3);
    }
    // The right edge ends 42 down, where the wave has risen to within a unit of it.
    bool rightEdge = false;
    // Finds a vertical line at x 314 drawn downwards over 42 * 1.28 = 53.76. The difference is
    // signed, so the same edge drawn upwards would not match.
    for (const DrawItem* l : items(w, DrawItem::Kind::Line))
        if (std::abs(l->p1.x() - 314) < 1e-6 && std::abs(l->p2.x() - 314) < 1e-6 &&
            std::abs(l->p2.y() - l->p1.y() - 42 * 1.28) < 1e-3) {
            rightEdge = true;
            EXPECT_NEAR(l->p2.y(), wave.back()->p2.y(), 1 * 1.28);
        }
    // Without this flag the test would pass when no such line exists, as the comparison inside the
    // loop would never run.
    EXPECT_TRUE(rightEdge);
}

TEST_F(SystemDevelopmentTest, TheBookingExampleDrawsItsSymbolsArrowheadsAndTitle) {
    SystemDevelopment& w = openSub(1);
    clickView(w);
    EXPECT_EQ(w.Picture1->toolTip(), QStringLiteral("Click over for details."));
    // The colour is an index for qbColor, not a colour value.
    struct Label {
        const char* text;
        int colour;
    };
    // Wording spread over two lines is recorded as separate texts, so each line has its own entry.
    const Label labels[] = {{"Start", 9},          {"Input seats and", 12}, {"performance?", 12},
                            {"Display", 2},        {"Access database", 5},  {"Accept", 6},
                            {"Booking", 6},        {"A", 8},                {"End", 9},
                            {"Process Credit", 1}, {"Card Payment", 1},     {"Confirm Booking", 4},
                            {"Update database", 5}, {"Issue tickets", 12},  {"Print", 3},
                            {"tickets", 3}};
    for (const Label& l : labels) {
        const DrawItem* t = text(w, QString::fromLatin1(l.text));
        ASSERT_NE(t, nullptr) << l.text;
        EXPECT_EQ(t->colour, qbColor(l.colour)) << l.text;
    }
    // Looked up by place, so an answer put beside the wrong branch fails. Comparing the whole list
    // also rejects a second text at the same spot.
    EXPECT_EQ(textsAt(w, 89, 263), QStringList{QStringLiteral("NO")});
    EXPECT_EQ(textsAt(w, 170, 217), QStringList{QStringLiteral("YES")});
    const DrawItem* title = text(w, QStringLiteral("A Cinema Ticket Booking System."));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->underline);
    EXPECT_DOUBLE_EQ(title->p1.x(), 250);

    // Seventeen black arrowheads of size 7, and no other pie.
    const auto pies = items(w, DrawItem::Kind::Pie);
    // The count covers all pies of the view, so adding or removing an arrow changes the expected
    // number.
    EXPECT_EQ(pies.size(), 17u);
    for (const DrawItem* p : pies) {
        EXPECT_EQ(p->fillColour, qbColor(0));
        EXPECT_DOUBLE_EQ(p->radius, 7);
    }
    // The white panel inside the complex process, and the grey dotted line
    // between the two connectors.
    bool panel = false, dotted = false;
    // The flag collects matches over all filled boxes. White is accepted as either the fill or the
    // outline colour, and the corner must be at x 450 and y 20 * 1.28 = 25.6.
    for (const DrawItem* b : items(w, DrawItem::Kind::FilledBox))
        panel |= std::abs(b->p1.x() - 450) < 0.01 && std::abs(b->p1.y() - 20 * 1.28) < 0.01 &&
                 (b->fillColour == qbColor(15) || b->colour == qbColor(15));
    // Style, colour and both ends must match on the same line, and it must run from x 224 to x
    // 372, left to right.
    for (const DrawItem* l : items(w, DrawItem::Kind::Line))
        dotted |= l->style == 2 && l->colour == qbColor(8) && std::abs(l->p1.x() - 224) < 1e-6 &&
                  std::abs(l->p2.x() - 372) < 1e-6;
    EXPECT_TRUE(panel);
    EXPECT_TRUE(dotted);
    // Nothing of the key is left.
    EXPECT_FALSE(text(w, QStringLiteral("start or end")));
}

// ---- Processing strategies ------------------------------------------------------------------

TEST_F(SystemDevelopmentTest, BatchViewLabelsTheTransactionsLettersFirst) {
    SystemDevelopment& w = openSub(2);
    ASSERT_TRUE(text(w, QStringLiteral("Batch Processing.")));
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(text(w, QStringLiteral("abc%1").arg(i))) << i;
    // Together with the loop above this fixes the numbering at 1 to 8; the three counts below
    // cover the other prefixes.
    EXPECT_FALSE(text(w, QStringLiteral("abc9")));
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("xyz")), 5);
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("jkl")), 3);
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("cde")), 2);
    // The letters come before the number, so the reversed form must not appear.
    EXPECT_FALSE(text(w, QStringLiteral("1abc")));
    // Every transaction's label is written after the last disc of the
    // stacks (left of the braces at x 180), so that no disc stacked on its
    // own hides it.
    const std::vector<DrawItem>& drawn = w.Picture1->drawn();
    // The list is in drawing order, and what is drawn later covers what came before, so positions
    // in the list can stand for layers.
    size_t lastDisc = 0;
    for (size_t k = 0; k < drawn.size(); ++k)
        if (drawn[k].kind == DrawItem::Kind::Circle && drawn[k].p1.x() < 180) lastDisc = k;
    // Zero is also the starting value, so a result of 0 could mean that no disc was found and
    // every label would pass too easily.
    ASSERT_GT(lastDisc, 0u);
    int labels = 0;
    for (size_t k = 0; k < drawn.size(); ++k) {
        if (drawn[k].kind != DrawItem::Kind::Text) continue;
        for (const char* prefix : {"xyz", "abc", "jkl", "cde"}) {
            if (!drawn[k].text.startsWith(QLatin1String(prefix))) continue;
            ++labels;
            EXPECT_GT(k, lastDisc) << drawn[k].text.toStdString();
        }
    }
    // The sum of the groups checked above: 8 abc, 5 xyz, 3 jkl and 2 cde. It also shows that the
    // order check in the loop really ran for each label.
    EXPECT_EQ(labels, 18);
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(text(w, QStringLiteral("Batch Job %1.").arg(k)));
    EXPECT_TRUE(text(w, QStringLiteral("Errors, unless serious are attended to later.")));
    const DrawItem* heading = text(w, QStringLiteral("Batched Transaction Jobs."));
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->bold);
    // This heading is bold without underlining, unlike the title of each strategy view, which has
    // both.
    EXPECT_FALSE(heading->underline);
    EXPECT_EQ(heading->colour, qbColor(9));
}

struct StrategyView {
    // Clicks counted from the freshly opened page, so 0 means the opening view.
    int clicks;
    const char* title;
    int titleX;
    int titleColour;
    const char* sample;  // one text of the view
    const char* name;
};

// The last row makes one click more than there are further views and so returns to batch
// processing. It repeats the first row's title, place and colour but looks for another text of
// that view.
const StrategyView StrategyViews[] = {
    {0, "Batch Processing.", 250, 12, "Batches may be grouped over minutes, hours, days or weeks.", "Batch"},
    {1, "Real-time Processing.", 50, 2, "Machine Stepper", "RealTime"},
    {2, "Database Application.", 50, 1, "Job-Description", "Database"},
    {3, "Time Sharing.", 50, 4, "Job F. duration", "TimeSharing"},
    {4, "Batch Processing.", 250, 12, "Batch Job 4.", "BatchAgain"},
};

// The underscore keeps the class apart from the table StrategyViews, which already has the plain
// name in this namespace.
class StrategyViews_ : public SystemDevelopmentTest, public ::testing::WithParamInterface<StrategyView> {};

TEST_P(StrategyViews_, EachViewHasItsTitleNoTipAndLeavesTheGreyFill) {
    const StrategyView& c = GetParam();
    SystemDevelopment& w = openSub(2);
    for (int k = 0; k < c.clicks; ++k) clickView(w);
    const DrawItem* t = text(w, QString::fromLatin1(c.title));
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(t->p1.x(), c.titleX);
    EXPECT_EQ(t->colour, qbColor(c.titleColour));
    EXPECT_TRUE(t->bold);
    EXPECT_TRUE(t->underline);
    EXPECT_TRUE(text(w, QString::fromLatin1(c.sample)));
    // The flowcharting views do set a tip on the same picture, so here it must be empty rather
    // than merely different.
    EXPECT_TRUE(w.Picture1->toolTip().isEmpty());
    // This reads the picture's current fill setting after drawing, not the colour of an item. A
    // view that ends with another fill selected fails.
    EXPECT_EQ(w.Picture1->FillColor(), qbColor(7));
}

INSTANTIATE_TEST_SUITE_P(Position52, StrategyViews_, ::testing::ValuesIn(StrategyViews),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemDevelopmentTest, TimeSharingSlicesTheWheelInTheColoursOfTheJobs) {
    SystemDevelopment& w = openSub(2);
    for (int k = 0; k < 3; ++k) clickView(w);
    // Listed in the order the slices are drawn, since the loop below pairs them by position.
    const int sliceColours[] = {2, 6, 5, 4, 1, 9};
    const auto pies = items(w, DrawItem::Kind::Pie);
    int slices = 0;
    for (const DrawItem* p : pies) {
        // Other pies in the view are passed over before the counter moves, so they do not disturb
        // the pairing of slices with colours.
        if (p->radius != 300) continue;
        EXPECT_EQ(p->fillColour, qbColor(sliceColours[slices]));
        EXPECT_NEAR(p->aspect, 0.075, 1e-6);
        ++slices;
    }
    EXPECT_EQ(slices, 6);
    // Each job's bar has the colour of one slice.
    for (int c : sliceColours) {
        bool bar = false;
        // A bar is recognised by its height of 20 * 1.28 = 25.6 and its fill; its place and length
        // are left open.
        for (const DrawItem* b : items(w, DrawItem::Kind::FilledBox))
            bar |= b->fillColour == qbColor(c) && std::abs(b->p2.y() - b->p1.y() - 20 * 1.28) < 0.01;
        EXPECT_TRUE(bar) << c;
    }
}

// ---- Computer platforms -----------------------------------------------------------------

struct PlatformView {
    int clicks;
    const char* title;
    int colour;
    // The furthest right the list may start. The actual x is measured from the drawing, so this
    // acts as an upper bound.
    int listX;
    // The number of feature lines, from which the test works out where the list must end.
    int lines;
    const char* first;
    const char* last;
    const char* name;
};

// The fourth row goes once round the three views and expects exactly what the first row does.
const PlatformView PlatformViews[] = {
    {0, "Micro-Computer.", 12, 375, 14, "Built around 'micro-processor architecture'.",
     "available, television sound cards etc.", "Micro"},
    {1, "Mini-Computer.", 1, 375, 17, "Intended to support several individual users.",
     "individual customer specifications.", "Mini"},
    {2, "Mainframe-Computer.", 9, 375, 16, "Large and powerful computers requiring", "drives printers etc.",
     "Mainframe"},
    {3, "Micro-Computer.", 12, 375, 14, "Built around 'micro-processor architecture'.",
     "available, television sound cards etc.", "MicroAgain"},
};

class PlatformViews_ : public SystemDevelopmentTest, public ::testing::WithParamInterface<PlatformView> {};

TEST_P(PlatformViews_, EachViewListsItsFeaturesFromY60) {
    const PlatformView& c = GetParam();
    SystemDevelopment& w = openSub(4);
    for (int k = 0; k < c.clicks; ++k) clickView(w);
    const DrawItem* t = text(w, QString::fromLatin1(c.title));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->colour, qbColor(c.colour));
    // The heading and its list stand at the list's place, or further left
    // where the longest line would pass the picture's edge.
    const DrawItem* heading = text(w, QStringLiteral("Features."));
    ASSERT_NE(heading, nullptr);
    // Taken from the heading and used for every line below, so the test also proves that heading
    // and list share one left edge.
    const double listX = heading->p1.x();
    EXPECT_LE(listX, c.listX);
    EXPECT_EQ(textsAt(w, listX, 40), QStringList{QStringLiteral("Features.")});
    EXPECT_EQ(textsAt(w, listX, 60), QStringList{QString::fromLatin1(c.first)});
    // Lines are 15 apart and the first is at y 60, so 14 lines end at 60 + 15 * 13 = 255 and 17
    // lines end at 300.
    const int lastY = 60 + 15 * (c.lines - 1);
    EXPECT_EQ(textsAt(w, listX, lastY), QStringList{QString::fromLatin1(c.last)});
    // Nothing may stand one step below the last line, so a list that grows without its row being
    // updated is noticed.
    EXPECT_TRUE(textsAt(w, listX, lastY + 15).isEmpty());
    for (int k = 0; k < c.lines; ++k) {
        const QStringList line = textsAt(w, listX, 60 + 15 * k);
        // Exactly one text per step rules out gaps and overprinting, and must be established
        // before front() is called.
        ASSERT_EQ(line.size(), 1) << k;
        const DrawItem* f = text(w, line.front());
        EXPECT_FALSE(f->bold);
        EXPECT_EQ(f->colour, qbColor(0));
    }
    EXPECT_TRUE(w.Picture1->toolTip().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Position54, PlatformViews_, ::testing::ValuesIn(PlatformViews),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemDevelopmentTest, PlatformPicturesMatchTheirViews) {
    SystemDevelopment& w = openSub(4);
    EXPECT_TRUE(text(w, QStringLiteral("Micro-computer")));  // on the desktop's screen
    clickView(w);
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("Individual")), 5);
    EXPECT_TRUE(text(w, QStringLiteral("Mini-")));
    // The list stands under its heading, wherever its longest line lets it start.
    const auto listX = [&] {
        const DrawItem* heading = text(w, QStringLiteral("Features."));
        return heading ? heading->p1.x() : -1.0;
    };
    // The line that completes the sentence at y 225.
    EXPECT_EQ(textsAt(w, listX(), 210), QStringList{QStringLiteral("32bit or 64bit data busses can provide enormous")});
    // The twelfth line of the list, at 60 + 15 * 11 = 225. Its presence is checked but not its
    // wording.
    EXPECT_EQ(textsAt(w, listX(), 225).size(), 1);
    EXPECT_TRUE(text(w, QStringLiteral("Costing up to \u00A3100,000 depending upon")));
    clickView(w);
    // A supercomputer is a class of its own, not a very large mainframe.
    EXPECT_EQ(textsAt(w, listX(), 195), QStringList{QStringLiteral("Supercomputers are a separate class, built for")});
    // Stops the test if the line is absent or doubled, since the next check takes the first entry
    // of the list.
    ASSERT_EQ(textsAt(w, listX(), 210).size(), 1);
    EXPECT_TRUE(textsAt(w, listX(), 210).front().contains(QStringLiteral("weather")));
}

}  // namespace
}  // namespace developmenttest
