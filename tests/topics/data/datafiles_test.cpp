// The data files window opened from the contents tree: its sub-topics, the
// sequential search driven tick by tick, and the file pages' arithmetic
// checked against independent reckoning.
#include "datafilesfixture.h"

#include "tests/common/crowdedpages.h"

#include "shell/shellstate.h"
#include "shell/toolbarcommand.h"
#include "tests/topics/microhardware/redrawroutes.h"

#include <QRegularExpression>
#include <cmath>

using namespace tavimo;
using datafilestest::DataFilesTest;

namespace datafiles_test {

// Index at which the page's entries in the shared SubTopic and ToolbarMask arrays are read. The
// checks on those arrays mean something only while this matches the index the window itself
// writes.
constexpr int Slot = 123;

// ---- Each sub-topic as the contents tree opens it ------------------------------------------

struct DataFilesSubTopicCase {
    // Passed to openSub and expected back in SubTopic[Slot], so a row also checks that the window
    // recorded which sub-topic it opened.
    int sub;
    const char* title;
    bool panel;
    std::vector<const char*> buttons;   // value buttons shown, by index
    // Runs parallel to buttons: the test reads labels[i] for each index below buttons.size()
    // without a bound of its own, so a row must give as many labels as buttons.
    std::vector<const char*> labels;
    std::vector<const char*> triggers;  // captions of the shown Trigger(0..); nullptr hidden
    bool calculations;
    bool upDown;
};

class DataFilesSubTopics : public DataFilesTest, public ::testing::WithParamInterface<DataFilesSubTopicCase> {};

// Opens one sub-topic and compares everything visible with the row, including what must be hidden,
// so a control left over from another sub-topic fails as surely as a missing one. The caption is a
// fixed prefix followed by the row's title.
TEST_P(DataFilesSubTopics, OpensWithCaptionsButtonsValuesAndNotes) {
    const DataFilesSubTopicCase& c = GetParam();
    DataFiles& w = openSub(c.sub);
    EXPECT_EQ(w.Caption(), QStringLiteral("DATA FILES:   ") + QString::fromLatin1(c.title));
    EXPECT_EQ(SubTopic[Slot], c.sub);
    EXPECT_EQ(!w.Panel3D1->isHidden(), c.panel);
    EXPECT_EQ(!w.SSPanel1->isHidden(), c.panel);
    // The panel repeats the window caption, which is compared only where the panel shows.
    // Sub-topic 0 has no panel, and its panel text is left unchecked.
    if (c.panel) { EXPECT_EQ(w.SSPanel1->Caption(), w.Caption()); }

    // Runs over all four button positions rather than over the row's list. With one button listed,
    // as for sub-topic 2, positions 1 to 3 must be hidden, and the continue keeps them from
    // reading past the end of the lists.
    for (int i = 0; i < 4; ++i) {
        const bool shown = i < static_cast<int>(c.buttons.size());
        EXPECT_EQ(w.SelectButton(i).isVisibleTo(&w), shown) << "button " << i;
        EXPECT_EQ(w.InputLabel(i).isVisibleTo(&w), shown) << "label " << i;
        if (!shown) continue;
        EXPECT_EQ(w.SelectButton(i).text(), QString::fromLatin1(c.buttons[i]));
        EXPECT_EQ(w.InputLabel(i).text(), QString::fromLatin1(c.labels[i]));
    }
    // A position past the end of the list counts as nullptr, so short lists need no padding: {"New
    // customer"} expects trigger 0 shown and triggers 1 and 2 hidden.
    for (int i = 0; i < 3; ++i) {
        const char* caption = i < static_cast<int>(c.triggers.size()) ? c.triggers[i] : nullptr;
        EXPECT_EQ(w.Trigger(i).isVisibleTo(&w), caption != nullptr) << "trigger " << i;
        if (caption) { EXPECT_EQ(w.Trigger(i).text(), QString::fromLatin1(caption)); }
    }
    EXPECT_EQ((ToolbarMask[Slot] & CalcBit) != 0, c.calculations);
    // Comparing with the full combination demands all three bits. A test for non-zero would pass
    // with just one of them set.
    EXPECT_EQ(ToolbarMask[Slot] & (PrintBit | CopyBit | NotesBit), PrintBit | CopyBit | NotesBit);
    EXPECT_EQ(ToolbarMask[Slot] & GraphBit, 0);
    EXPECT_EQ(w.UpDown1->isVisibleTo(&w), c.upDown);
    EXPECT_EQ(w.Label1->isVisibleTo(&w), c.upDown);
    // Opening a page must not start the search, not even on the sequential page: the timer waits
    // for the Start Search trigger.
    EXPECT_FALSE(w.Timer2->Enabled());

    // The four theory texts are globals, so they are read only after this call. The picture is
    // checked afterwards too, because asking for the theory must not leave it without text.
    w.TheoryButton();
    for (const QString* p : {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4}) EXPECT_FALSE(p->isEmpty());
    EXPECT_FALSE(texts(*w.Picture1).empty());
}

// One row for each sub-topic from 0 to 7, giving the values the page holds when it is first
// opened. A changed default, such as key 452 or bucket 125, has to be changed here and in the
// tests below that work from it.
INSTANTIATE_TEST_SUITE_P(
    All, DataFilesSubTopics,
    ::testing::Values(
        DataFilesSubTopicCase{0, "Fixed Length Record.", false, {}, {}, {}, true, false},
        DataFilesSubTopicCase{1, "Sequential Files.", true, {}, {}, {"Start Search", "Stop Search"}, false, true},
        DataFilesSubTopicCase{2, "Index Sequential Files.", true, {"Index"}, {"452"}, {}, false, false},
        DataFilesSubTopicCase{3, "Random Access Hash Tables.", true, {}, {}, {"Records", "Duplicate"}, true, false},
        DataFilesSubTopicCase{4,
                              "Locating Individual Records.",
                              true,
                              {"Search Record", "Bucket No", "Records", "1st Bucket Key"},
                              {"1234", "125", "12", "100"},
                              {},
                              true,
                              false},
        DataFilesSubTopicCase{5, "Check Digits.", true, {"Customer No."}, {"55443320"}, {"New customer"}, false, false},
        DataFilesSubTopicCase{6,
                              "Parity Error Checking.",
                              true,
                              {"1 Byte Data", "Error Bit"},
                              {"10011011", "4"},
                              {"Odd Parity", "Clear Error"},
                              false,
                              false},
        DataFilesSubTopicCase{7,
                              "Cyclic Redundancy Check.",
                              true,
                              {"Data Address", "Coefficient"},
                              {"1234", "4"},
                              {"New Packet"},
                              false,
                              false}));

// ---- Fixed-length record ------------------------------------------------------------------

TEST_F(DataFilesTest, FixedLengthRecordFieldsEndTwentyUnitsACharacterAfterTheirStart) {
    // A field of n characters should span 20 × n units. The registration number has 8 characters,
    // so its box runs from 178 to 178 + 160 = 338.
    DataFiles& w = openSub(0);
    // The registration number row: 8 cells from x 178 to 338.
    bool found = false;
    // Looks through every filled box on the picture and keeps those with colour 2 as outline or
    // fill; each one kept must have the expected edges.
    for (const platform::DrawItem* b : testing_support::itemsOf(*w.Picture1, platform::DrawItem::Kind::FilledBox)) {
        if (b->colour != platform::qbColor(2) && b->fillColour != platform::qbColor(2)) continue;
        // The two corners may be stored in either order, so the smaller x is taken as the left
        // edge and the larger as the right.
        EXPECT_NEAR(std::min(b->p1.x(), b->p2.x()), 178, 0.5);
        EXPECT_NEAR(std::max(b->p1.x(), b->p2.x()), 338, 0.5);
        found = true;
    }
    // Without this the loop would pass when no box of that colour was drawn at all, since every
    // box would be skipped.
    EXPECT_TRUE(found);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Record Length = 8 + 10 + 6 + 15 + 12 + 6 = 57 characters.")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Record key. 5")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("File Length = 57 characters \u00d7 No. Records.")));
}

// ---- Sequential file and its timed search ---------------------------------------------------

class DataFilesSequential : public DataFilesTest {
protected:
    // Ticks while the timer runs, at most `limit` times; returns the ticks.
    static int runSearch(DataFiles& w, int limit = 200) {
        // Fires the timer by hand, so the search runs without waiting for its 200 interval. The
        // limit of 200 is twice the largest key, 100: a search that never stops ends the loop
        // there and returns a count that matches no key, rather than hanging the test.
        int ticks = 0;
        while (w.Timer2->Enabled() && ticks < limit) {
            w.Timer2->fire();
            ++ticks;
        }
        return ticks;
    }
    // The texts of the record strip from its first cell. That first cell tells how far the search
    // has come: the beginning-of-file mark before any tick, then the record reached.
    static QStringList strip(DataFiles& w) { return rowOf(*w.Picture1, 99, 15, 6); }
};

TEST_F(DataFilesSequential, PageShowsTheBeginningOfTheFileAndKeyOne) {
    DataFiles& w = openSub(1);
    EXPECT_EQ(strip(w), (QStringList{"Record BOF", "Record key. 1", "Record key. 2", "Record key. 3", "Record key. 4",
                                     "Record key. 5"}));
    EXPECT_EQ(w.SearchKey, 1);
    // -1 marks a page on which no search has been started. Starting a search, or clicking an
    // arrow, sets the position to 0 instead, as the tests below check.
    EXPECT_EQ(w.SearchPosition, -1);
    EXPECT_EQ(w.Timer2->Interval(), 200);
}

// A search starts at position 0 and moves on one record a tick, so key 3 is reached at the third
// tick and key 100 at the hundredth. The three keys cover both ends of the range and a point
// between.
TEST_F(DataFilesSequential, SearchFindsKeyKAtTheKthTick) {
    for (int key : {1, 3, 100}) {
        DataFiles& w = openSub(1);
        // Reopening the sub-topic puts the key back to 1, so key - 1 clicks reach the wanted key;
        // without that reset the clicks would add to the key of the round before.
        for (int i = 1; i < key; ++i) w.UpDown1->up->click();
        ASSERT_EQ(w.SearchKey, key);
        w.Trigger(0).click();
        ASSERT_TRUE(w.Timer2->Enabled());
        EXPECT_EQ(runSearch(w), key);
        // plainText puts a space before the number, which is why the found message has two spaces
        // after "Record" and the strip caption needs none after its full stop.
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Record ") + plainText(key) + QStringLiteral(" found.")));
        EXPECT_EQ(strip(w).first(), QStringLiteral("Record key.") + plainText(key));
    }
}

TEST_F(DataFilesSequential, StopSearchAndArrowClicksStopTheTimer) {
    DataFiles& w = openSub(1);
    // Two clicks make the key 3, so a single tick cannot find it. The timer is then off because of
    // the stop trigger or the arrow, not because the search ended by itself.
    w.UpDown1->up->click();
    w.UpDown1->up->click();
    w.Trigger(0).click();
    w.Timer2->fire();
    w.Trigger(1).click();
    EXPECT_FALSE(w.Timer2->Enabled());
    EXPECT_EQ(strip(w).first(), QStringLiteral("Record key. 1"));

    w.Trigger(0).click();  // starts again at record 1
    w.Timer2->fire();
    // One tick after the restart gives position 1. Had the stopped search gone on from where it
    // was, the position would be 2.
    EXPECT_EQ(w.SearchPosition, 1);
    // An arrow click during a search does three things at once: it stops the timer, puts the
    // position back to 0 and still moves the key, here from 3 to 2.
    w.UpDown1->down->click();
    EXPECT_FALSE(w.Timer2->Enabled());
    EXPECT_EQ(w.SearchPosition, 0);
    EXPECT_EQ(w.SearchKey, 2);
}

TEST_F(DataFilesSequential, StartSearchTakesTheLastFoundMessageAwayAndStartsAtTheBeginning) {
    DataFiles& w = openSub(1);
    w.UpDown1->up->click();
    w.Trigger(0).click();
    // The search has to finish first, so that the found message is really on the picture before
    // the second start is expected to remove it. The two checks on the same text, before and
    // after, depend on this order.
    ASSERT_EQ(runSearch(w), 2);
    ASSERT_TRUE(drew(*w.Picture1, QStringLiteral("Record  2 found.")));
    w.Trigger(0).click();
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("Record  2 found.")));
    EXPECT_EQ(strip(w).first(), QStringLiteral("Record BOF"));
    EXPECT_EQ(w.SearchPosition, 0);
    EXPECT_TRUE(w.Timer2->Enabled());
}

TEST_F(DataFilesSequential, KeyStaysBetweenOneAndAHundred) {
    DataFiles& w = openSub(1);
    // The key is already 1, so this click must leave it there. The 120 clicks up pass the 99
    // needed to reach 100, so the last 21 press against the upper bound.
    w.UpDown1->down->click();
    EXPECT_EQ(w.SearchKey, 1);
    EXPECT_EQ(rowOf(*w.Picture1, 245, 15, 1).last(), QStringLiteral("1"));
    for (int i = 0; i < 120; ++i) w.UpDown1->up->click();
    EXPECT_EQ(w.SearchKey, 100);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Search key  100"));
    EXPECT_EQ(rowOf(*w.Picture1, 245, 15, 1).last(), QStringLiteral("100"));
}

// The caption beside the arrows names the key drawn in the search ellipse.
TEST_F(DataFilesSequential, ArrowCaptionNamesTheKeyDrawn) {
    DataFiles& w = openSub(1);
    // Reads the key from the drawing and from the label separately, so that the two can be
    // compared with each other and not only with a stored number. value(0) gives an empty string
    // if nothing was drawn, which fails the comparison without reading out of range.
    auto drawnKey = [&w] { return rowOf(*w.Picture1, 245, 15, 1).value(0); };
    auto captionKey = [&w] { return w.Label1->text().section(QStringLiteral("Search key"), 1).trimmed(); };
    EXPECT_EQ(captionKey(), drawnKey());
    // Each click is listed with the key it should leave. From 1 the keys run 2, 3, 2, 1, 1, 2: the
    // fifth click presses down at the lower bound, and the sixth shows that this click was not
    // stored up, since one click up gives 2.
    const struct {
        QToolButton* button;
        const char* key;
    } clicks[] = {{w.UpDown1->up, "2"},   {w.UpDown1->up, "3"},   {w.UpDown1->down, "2"},
                  {w.UpDown1->down, "1"}, {w.UpDown1->down, "1"}, {w.UpDown1->up, "2"}};
    for (const auto& c : clicks) {
        c.button->click();
        EXPECT_EQ(drawnKey(), QString::fromLatin1(c.key));
        EXPECT_EQ(w.Label1->text(), QStringLiteral("Search key  ") + QString::fromLatin1(c.key));
    }
    // Moves the key to 7 first, so that finding 1 after the return shows a reset. The reference w
    // is still used after both calls, so the test relies on openSub keeping the same window.
    for (int i = 0; i < 5; ++i) w.UpDown1->up->click();
    openSub(2);
    openSub(1);  // the key starts again at 1
    EXPECT_EQ(drawnKey(), QStringLiteral("1"));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Search key  1"));
}

// The search is started on the sequential page and the timer fired after moving to another one.
// The number of drawn items must stay the same, as a tick that still drew its search would add to
// the wrong page.
TEST_F(DataFilesSequential, TicksOnAnotherSubTopicDoNothing) {
    DataFiles& w = openSub(1);
    w.Trigger(0).click();
    openSub(2);
    const size_t before = w.Picture1->drawn().size();
    w.Timer2->fire();
    EXPECT_EQ(w.Picture1->drawn().size(), before);
}

// A resize, Print, Copy or activation during the search shows the record the
// search has reached and leaves it running; once the key is found, it shows
// the found record and its message.
class DataFilesSequentialRedraw : public DataFilesSequential, public ::testing::WithParamInterface<redrawtest::Route> {};

TEST_P(DataFilesSequentialRedraw, ShowsTheRecordReachedAndTheRecordFound) {
    for (int key : {1, 4, 9}) {
        SCOPED_TRACE("key " + std::to_string(key));
        DataFiles& w = openSub(1);
        for (int i = 1; i < key; ++i) w.UpDown1->up->click();
        w.Trigger(0).click();
        // Ticks to run before the redraw, held below the key so that the search is still
        // unfinished: 0 for key 1, and 2 for keys 4 and 9. Key 1 thus covers a redraw after the
        // start but before the first tick.
        const int before = std::min(key - 1, 2);
        for (int t = 0; t < before; ++t) w.Timer2->fire();
        redrawtest::redrawBy(GetParam(), w);
        EXPECT_EQ(w.Timer2->Enabled(), before < key);
        EXPECT_EQ(strip(w).first(), before == 0 ? QStringLiteral("Record BOF") : QStringLiteral("Record key.") + plainText(before));
        // The ticks left must be exactly those not yet used: for key 4 after 2 ticks, 2 more. A
        // redraw that restarted the search would need 4, and one that moved it on a record would
        // need 1.
        EXPECT_EQ(runSearch(w), key - before);

        // The strip starts at the record found and runs on for six cells.
        QStringList expected;
        for (int r = key; r < key + 6; ++r) expected << QStringLiteral("Record key.") + plainText(r);
        const QString found = QStringLiteral("Record ") + plainText(key) + QStringLiteral(" found.");
        ASSERT_EQ(strip(w), expected);
        ASSERT_TRUE(drew(*w.Picture1, found));
        // The second redraw comes after the timer has stopped. The page must rebuild the found
        // record and its message from its stored state, and must not start the timer or move
        // SearchPosition.
        redrawtest::redrawBy(GetParam(), w);
        EXPECT_EQ(strip(w), expected);
        EXPECT_TRUE(drew(*w.Picture1, found));
        EXPECT_EQ(rowOf(*w.Picture1, 245, 15, 1).value(0), QString::number(key));
        EXPECT_FALSE(w.Timer2->Enabled());
        EXPECT_EQ(w.SearchPosition, key);
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, DataFilesSequentialRedraw, ::testing::ValuesIn(redrawtest::allRoutes()),
                         [](const ::testing::TestParamInfo<redrawtest::Route>& info) {
                             return redrawtest::nameOf(info.param);
                         });

// ---- Indexed sequential file ------------------------------------------------------------------

struct DataFilesIndexCase {
    const char* key;
    // All three are counted from 0, with 200 keys to a cylinder, 20 to a surface and 8 sectors to
    // a surface.
    int cylinder, surface, sector;
};

class DataFilesIndexed : public DataFilesTest, public ::testing::WithParamInterface<DataFilesIndexCase> {};

// Compares the sentence the page writes with the row, then checks the sector against the range
// list drawn on the same page. For 452 there are 451 keys before it: 451 / 200 gives cylinder 2,
// the 51 left over / 20 give surface 2, and the 11 left over fall in sector 4, after 3 + 2 + 3 + 2
// = 10 keys.
TEST_P(DataFilesIndexed, FindsTheCylinderSurfaceAndSectorOfTheKey) {
    const DataFilesIndexCase& c = GetParam();
    DataFiles& w = openSub(2);
    // 452 is the key the page opens with, so that row checks the page as opened, with nothing
    // typed.
    if (QString::fromLatin1(c.key) != QStringLiteral("452")) enter(w, QString::fromLatin1(c.key));
    // Brings the key into 1 to 2000 as the page is expected to, so the row for 0 looks for record
    // 1.
    const int key = std::clamp(QString::fromLatin1(c.key).toInt(), 1, 2000);
    EXPECT_EQ(textStartingWith(*w.Picture1, QStringLiteral("Record '")),
              QStringLiteral("Record '") + plainText(key) + QStringLiteral(" ' found in cylinder ") +
                  plainText(c.cylinder) + QStringLiteral(", surface ") + plainText(c.surface) +
                  QStringLiteral(", sector ") + plainText(c.sector) + QStringLiteral("."));
    // The found sector's range, as the sector index lists it, holds the key.
    const QString range = rowOf(*w.Picture1, 22 + 12 * c.sector, 1).last();
    const QStringList parts = range.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The range text must split into four words with its numbers second and fourth. Stopping here
    // keeps parts[1] and parts[3] from being read when the text has another form.
    ASSERT_EQ(parts.size(), 4) << range.toStdString();
    EXPECT_LE(parts[1].toInt(), key);
    EXPECT_GE(parts[3].toInt(), key);
}

// Apart from the default, the keys sit on edges: 20 and 21 on either side of a surface boundary,
// 200 and 201 on either side of a cylinder boundary, 1 and 2000 at the ends of the index, and 0
// just outside it.
INSTANTIATE_TEST_SUITE_P(Keys, DataFilesIndexed,
                         ::testing::Values(DataFilesIndexCase{"452", 2, 2, 4}, DataFilesIndexCase{"1", 0, 0, 0},
                                           DataFilesIndexCase{"0", 0, 0, 0}, DataFilesIndexCase{"2000", 9, 9, 7},
                                           DataFilesIndexCase{"200", 0, 9, 7}, DataFilesIndexCase{"201", 1, 0, 0},
                                           DataFilesIndexCase{"21", 0, 1, 0}, DataFilesIndexCase{"20", 0, 0, 7}));

TEST_F(DataFilesTest, IndexedSectorsCoverEverySurfaceExactlyOnce) {
    // Takes the first key of each of the 100 surfaces: 1, 21, 41 and so on up to 1981.
    for (int first = 1; first <= 1981; first += 20) {
        const auto ranges = DataFiles::sectorRanges(first);
        int next = first;
        for (const auto& r : ranges) {
            // next is the key the coming sector must start with. Equality rules out both a gap and
            // an overlap, and the check after the loop makes the last sector end on the surface's
            // twentieth key.
            EXPECT_EQ(r.first, next) << "surface " << first;
            EXPECT_GE(r.last - r.first + 1, 2);
            EXPECT_LE(r.last - r.first + 1, 3);
            next = r.last + 1;
        }
        EXPECT_EQ(next, first + 20) << "surface " << first;
    }
    // Reduces the ranges to their key counts, so that surfaces with different first keys can be
    // compared with one and the same list. The eight counts add up to 20.
    auto sizes = [](int first) {
        std::vector<int> s;
        for (const auto& r : DataFiles::sectorRanges(first)) s.push_back(r.last - r.first + 1);
        return s;
    };
    // The boundaries 2.4 apart are worked exactly: every surface splits the
    // same way (the fifth boundary of 441 is 454, never a binary 453.99).
    EXPECT_EQ(sizes(441), (std::vector<int>{3, 2, 3, 2, 3, 2, 2, 3}));
    EXPECT_EQ(sizes(21), (std::vector<int>{3, 2, 3, 2, 3, 2, 2, 3}));
}

// The index holds keys 1 to 2000: a key outside them is brought to the
// nearer end with the range message the other value buttons give, and the
// page finds the key it was brought to.
struct IndexBoundCase {
    const char* name;
    const char* typed;
    float kept;
    const char* message;  // the range message, or "" for none
};

class IndexKeyBounds : public DataFilesTest, public ::testing::WithParamInterface<IndexBoundCase> {};

TEST_P(IndexKeyBounds, HoldTheKeyToTheIndexWithTheRangeMessage) {
    const IndexBoundCase& c = GetParam();
    DataFiles& w = openSub(2);
    // Empties the log so that the messages read below come from this one entry.
    platform::clearMsgBoxLog();
    enter(w, QString::fromLatin1(c.typed));
    EXPECT_EQ(w.IndexKey, c.kept);
    if (*c.message) {
        EXPECT_EQ(messageTitles(), QStringList{QStringLiteral("Input range limited.")});
        ASSERT_FALSE(platform::msgBoxLog().empty());
        EXPECT_EQ(platform::msgBoxLog().back().prompt, QString::fromLatin1(c.message));
    } else {
        EXPECT_TRUE(messageTitles().isEmpty());
    }
    // The kept key, not the typed one, is what the label, the location and the record line must
    // all show. A page that corrected the field but searched with the typed value would fail here.
    const int key = static_cast<int>(c.kept);
    EXPECT_EQ(w.InputLabel(0).text(), QString::number(key));
    // Keys of 200 a cylinder, 20 a surface; the record line names its key.
    const QString found = textStartingWith(*w.Picture1, QStringLiteral("Record '")).simplified();
    // Key 1 is the first record, so 1 is taken off before dividing. For 2000, 1999 / 200 gives
    // cylinder 9 and 199 / 20 gives surface 9; without the subtraction 2000 would land in a
    // cylinder 10.
    EXPECT_TRUE(found.contains(QStringLiteral(" found in cylinder ") + QString::number((key - 1) / 200) +
                               QStringLiteral(", surface ") + QString::number((key - 1) % 200 / 20)))
        << found.toStdString();
    EXPECT_TRUE(found.startsWith(QStringLiteral("Record ' ") + QString::number(key) + QStringLiteral(" ' found"))) << found.toStdString();
}

// Both ends are tried as allowed values, which must pass without a message, and a value beyond
// each end, which must be changed with one. The wording differs by end: a minimum to reach below,
// a restriction above.
INSTANTIATE_TEST_SUITE_P(
    Keys, IndexKeyBounds,
    ::testing::Values(
        IndexBoundCase{"Zero", "0", 1, "Your input value is out of range and must be greater than or equal to 1"},
        IndexBoundCase{"One", "1", 1, ""}, IndexBoundCase{"TwoThousand", "2000", 2000, ""},
        IndexBoundCase{"AboveTheIndex", "2500", 2000, "Your input value is out of range and has been restricted to 2000"}),
    [](const ::testing::TestParamInfo<IndexBoundCase>& info) { return std::string(info.param.name); });

// ---- Hash table -----------------------------------------------------------------------------

class DataFilesHash : public DataFilesTest {
protected:
    // The first text of each of the seven key rows, 15 units apart from 34 to 124. The list is
    // counted from 0, so row 1 is at index 0. A row without text gives an empty string, which
    // keeps the other rows at their places.
    static QStringList keyRows(DataFiles& w) {
        QStringList out;
        for (int i = 1; i <= 7; ++i) out << rowOf(*w.Picture1, 19 + 15 * i, 15).value(0);
        return out;
    }
    // The last six digits of the key squared, worked in whole numbers.
    static QString squaredAddress(const QString& key) {
        // A six-digit key squared stays below 10^12, well within long long. The result is padded
        // to six digits because the address is cut by position: 1011 squared is 1022121, whose
        // last six digits are 022121, and losing the leading 0 would shift every part.
        const long long k = key.toLongLong();
        return QStringLiteral("%1").arg((k * k) % 1000000, 6, 10, QLatin1Char('0'));
    }
};

TEST_F(DataFilesHash, AddressesAreTheLastSixDigitsOfTheSquaredKeys) {
    DataFiles& w = openSub(3);
    // Three rounds, each on new keys, as the Records trigger at the end of the loop draws them.
    // The expected values are worked from the keys read off the picture, so the test does not
    // depend on which keys come up.
    for (int round = 0; round < 3; ++round) {
        const QStringList k = keyRows(w);
        for (int i = 1; i <= 4; ++i) {
            ASSERT_EQ(k[i - 1].size(), 6);
            EXPECT_EQ(rowOf(*w.Picture1, 180 + 12 * i, 6).value(0), squaredAddress(k[i - 1]));
        }
        const QString a = squaredAddress(k[0]);
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Record address ") + a));
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Cylinder or track.  ") + a.left(3)));
        const long long kv = k[0].toLongLong();
        EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Hash address = %1 \u00d7 %1 =  %2 = (%3)").arg(k[0]).arg(kv * kv).arg(a)));
        // By the square root: the root and one to two places, the address
        // its whole part. The root cut to three places, from whole numbers.
        long long r3 = static_cast<long long>(std::sqrt(static_cast<double>(kv) * 1e6));
        while (r3 * r3 > kv * 1000000) --r3;
        while ((r3 + 1) * (r3 + 1) <= kv * 1000000) ++r3;
        const long long r2 = (r3 + 5) / 10 + 100;  // rounded to two places (never a half: a root), and one
        // The sum is shown rounded, but the address comes from the root before rounding. For key
        // 1011, r2 is 3180 + 100 = 3280, shown as 32.80, with address 31 + 1 = 32. A root of
        // 30.996 would show 32.00 and still give address 31, so the address must not be taken from
        // the rounded figure.
        EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("+ 1 = %1.%2 = (%3)")
                                         .arg(r2 / 100)
                                         .arg(r2 % 100, 2, 10, QLatin1Char('0'))
                                         .arg(r3 / 1000 + 1)))
            << "key " << kv;
        w.Trigger(0).click();
    }
}

TEST_F(DataFilesHash, DuplicateKeepsTheRecordsAndFilesTheAddress) {
    DataFiles& w = openSub(3);
    // Sets the parts of the first record by hand so that its key is known, 001011. This has to
    // come before the Duplicate click, which files the address worked from these parts.
    w.InvoiceHead[1] = QStringLiteral("1");
    w.InvoiceMiddle[1] = QStringLiteral("01");
    w.InvoiceTail[1] = QStringLiteral("1");
    w.Trigger(1).click();
    const QStringList before = keyRows(w);
    EXPECT_EQ(before[0], QStringLiteral("001011"));
    // The address 022121 is cut by position: 022 is the cylinder, 1 the surface and 21 the sector.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Sector.  21")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Surface.  1")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Cylinder or track.  022")));
    EXPECT_EQ(w.OverflowTable[1], QStringLiteral("022121"));
    // Eight more clicks make nine filings, more than the eight slots checked and more than the
    // four rows drawn. The keys must stay the same all the while, since Duplicate adds to the
    // table and draws no new records.
    for (int i = 0; i < 8; ++i) w.Trigger(1).click();
    EXPECT_EQ(keyRows(w), before);
    for (size_t i = 1; i <= 8; ++i) EXPECT_EQ(w.OverflowTable[i], QStringLiteral("022121"));
    EXPECT_EQ(rowOf(*w.Picture1, 228, 4).value(0), QStringLiteral("022121"));

    openSub(3);  // choosing the sub-topic again keeps the table
    EXPECT_EQ(w.OverflowTable[1], QStringLiteral("022121"));
}

// Records draws new keys and Duplicate files the first key's address again;
// a resize, Print, Copy or activation afterwards shows the same keys and the
// same overflow table, and files nothing.
class DataFilesHashRedraw : public DataFilesHash, public ::testing::WithParamInterface<redrawtest::Route> {
protected:
    // The first text of each of the four overflow rows on the picture, with an empty string for a
    // row not yet filled.
    static QStringList overflowRows(DataFiles& w) {
        QStringList out;
        for (int i = 1; i <= 4; ++i) out << rowOf(*w.Picture1, 180 + 12 * i, 4).value(0);
        return out;
    }
};

TEST_P(DataFilesHashRedraw, ShowsTheKeysAndTheTableTheButtonsLeft) {
    DataFiles& w = openSub(3);
    QStringList filed;  // the addresses filed, newest first
    // Two duplicates, new records, then another duplicate. The filed list grows to one and then
    // two equal addresses, stays as it is through Records, and ends with the new first key's
    // address in front of the two old ones.
    for (int button : {1, 1, 0, 1}) {
        SCOPED_TRACE(button == 0 ? "after Records" : "after Duplicate");
        w.Trigger(button).click();
        const QStringList keys = keyRows(w);
        ASSERT_EQ(keys.size(), 7);
        // Reads the address from the keys shown after the click. Only Duplicate adds to the
        // expected table, so a page that also filed on Records would differ from it at the third
        // step.
        if (button == 1) filed.prepend(squaredAddress(keys[0]));
        QStringList table = filed;
        while (table.size() < 4) table << QString();

        redrawtest::redrawBy(GetParam(), w);
        EXPECT_EQ(keyRows(w), keys);
        EXPECT_EQ(overflowRows(w), table);
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Record address ") + squaredAddress(keys[0])));
        // The sequence files three addresses at most, so the fourth slot stays blank to the end. A
        // redraw that filed the address again would push an entry into it.
        EXPECT_EQ(w.OverflowTable[4], QString());
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, DataFilesHashRedraw, ::testing::ValuesIn(redrawtest::allRoutes()),
                         [](const ::testing::TestParamInfo<redrawtest::Route>& info) {
                             return redrawtest::nameOf(info.param);
                         });

// ---- What the notes teach --------------------------------------------------------------------

// A statement of a sub-topic's notes, read after the Notes button: what it
// says, and the wrong fact it must not teach.
struct DataFilesNoteCase {
    const char* name;
    int sub;
    int paragraph;  // 1 to 4
    const char* says;
    const char* never;
};

class DataFilesNotes : public DataFilesTest, public ::testing::WithParamInterface<DataFilesNoteCase> {};

// The paragraphs are globals, so the notes command has to run after the sub-topic is opened and
// before they are read.
TEST_P(DataFilesNotes, TeachTheFactNotTheSlip) {
    const DataFilesNoteCase& c = GetParam();
    openSub(c.sub);
    RunToolbarCommand(ToolNotes);
    const QString* paragraphs[] = {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4};
    const QString& text = *paragraphs[c.paragraph - 1];
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << text.toStdString();
    // The right statement must stand in its own paragraph, but the wrong one is looked for in all
    // four, so moving it elsewhere in the notes does not hide it.
    for (const QString* p : paragraphs) EXPECT_FALSE(p->contains(QString::fromUtf8(c.never))) << p->toStdString();
}

// The check digit row turns on arithmetic: with weight 3 at two positions, the digits 4 and 7 give
// 12 + 21 = 33, and swapped 21 + 12 = 33, so the exchange goes unseen.
INSTANTIATE_TEST_SUITE_P(
    Statements, DataFilesNotes,
    ::testing::Values(
        // Every hashing method gives duplicates: no formula gives unique values.
        DataFilesNoteCase{"HashFormulaTurnsAKeyIntoAnAddress", 3, 1,
                          "by any formula that turns a key into an address.", "unique value"},
        DataFilesNoteCase{"CollisionIsFoundAtTheHomeAddress", 3, 3,
                          "A duplicate is found when the record's home address is read and found already taken.",
                          "file allocation table"},
        DataFilesNoteCase{"SectorHoldsAFewHundredBytes", 4, 1,
                          "more than the eight sectors used here, each holding a few hundred bytes.",
                          "thousands of records"},
        DataFilesNoteCase{"BucketIsAGroupOfSectors", 4, 3,
                          "A group of sectors or blocks on the track is now called a bucket, and each bucket has a "
                          "unique number in the disk addressing.",
                          "The track is now called a bucket"},
        DataFilesNoteCase{"ThousandsOfBucketsOfRecords", 4, 4, "There are thousands of buckets of records, each with an address.",
                          "buckets of thousands"},
        // With one weight twice (or a multiple of 11), swapping those two
        // digits (or changing that one) leaves the remainder as it was.
        DataFilesNoteCase{"CheckDigitWeightsDifferByPosition", 5, 2,
                          "multiplied by a weighting factor (a different one from 1 to 10 for each position, or a "
                          "transposition could go unseen) and the products are added.",
                          "any series"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Locating a record in its bucket --------------------------------------------------------------

// Walks the keys from the first key of bucket B, R to a bucket, up to S.
void DataFilesWalkBuckets(long long S, long long K, long long B, long long R, long long& bucket, long long& position) {
    // Counts key by key instead of dividing, so it cannot share a rounding or off-by-one error
    // with a page that divides. The first key K is record 1 of bucket B, and stays so if S is not
    // above K. For 1234 from key 100 in bucket 125 with 12 a bucket, 1134 steps make 94 full
    // buckets and 6 more: bucket 219, record 7.
    bucket = B;
    position = 1;
    for (long long key = K; key < S; ++key) {
        // Record R still belongs to the current bucket, and only the one after it opens the next.
        // With R = 12, position 12 stays and 13 becomes record 1. R must be at least 1.
        if (++position > R) {
            position = 1;
            ++bucket;
        }
    }
}

struct DataFilesBucketCase {
    const char* search;
    const char* bucket;
    const char* records;
    const char* firstKey;
    // The bucket as the whole part and the share of the bucket lying before the record as the
    // fraction: 125 + 1134 / 12 = 219.5.
    const char* location;
};

class DataFilesBuckets : public DataFilesTest, public ::testing::WithParamInterface<DataFilesBucketCase> {};

TEST_P(DataFilesBuckets, RecordIsPlacedWhereCountingThroughTheBucketsPutsIt) {
    const DataFilesBucketCase& c = GetParam();
    DataFiles& w = openSub(4);
    // The search record goes in before the first key because each bounds the other. Every search
    // key here is at least the default first key of 100, and each first key is no larger than its
    // search key, so all four entries hold as typed.
    enter(w, QString::fromLatin1(c.search), 0);
    enter(w, QString::fromLatin1(c.bucket), 1);
    enter(w, QString::fromLatin1(c.records), 2);
    enter(w, QString::fromLatin1(c.firstKey), 3);
    // A message would mean that an entry had been changed, and the page would then be working on
    // other numbers than the row.
    ASSERT_TRUE(messageTitles().isEmpty());
    long long bucket = 0, position = 0;
    DataFilesWalkBuckets(QString::fromLatin1(c.search).toLongLong(), QString::fromLatin1(c.firstKey).toLongLong(),
                         QString::fromLatin1(c.bucket).toLongLong(), QString::fromLatin1(c.records).toLongLong(), bucket,
                         position);
    EXPECT_EQ(textStartingWith(*w.Picture1, QStringLiteral("Record is No.")),
              QStringLiteral("Record is No. %1 in Bucket  %2").arg(position).arg(bucket));
    EXPECT_EQ(textStartingWith(*w.Picture1, QStringLiteral("+ Bucket number")),
              QStringLiteral("+ Bucket number = ") + QString::fromLatin1(c.location));
}

INSTANTIATE_TEST_SUITE_P(Cases, DataFilesBuckets,
                         ::testing::Values(DataFilesBucketCase{"1234", "125", "12", "100", "219.5"},
                                           DataFilesBucketCase{"12764", "1200", "10", "1425", "2333.9"},
                                           DataFilesBucketCase{"500", "7", "12", "500", "7.0"},
                                           // The last record of a large bucket stays in that bucket.
                                           DataFilesBucketCase{"1099", "125", "1000", "100", "125.999"},
                                           DataFilesBucketCase{"20000", "20000", "20000", "1", "20000.99995"}));

// The location hangs the records before the wanted one from its fraction:
// "× R = P" (or "≈ P", rounded to the nearest record) must come from the
// fraction as the location shows it, and the location must be the record's.
struct DataFilesBucketProductCase {
    const char* name;
    long long search, bucket, records, firstKey;
    const char* location;  // as the page writes it
    const char* product;   // the text hung from it
};

class DataFilesBucketProduct : public DataFilesTest, public ::testing::WithParamInterface<DataFilesBucketProductCase> {};

TEST_P(DataFilesBucketProduct, FractionShownTimesRecordsGivesTheRecordsBefore) {
    const DataFilesBucketProductCase& c = GetParam();
    DataFiles& w = openSub(4);
    // The first key goes down first, so that no entry is held by another.
    enter(w, QStringLiteral("0"), 3);
    enter(w, QString::number(c.search), 0);
    enter(w, QString::number(c.bucket), 1);
    enter(w, QString::number(c.records), 2);
    enter(w, QString::number(c.firstKey), 3);
    ASSERT_TRUE(messageTitles().isEmpty());
    RunToolbarCommand(ToolCalculations);

    // The test's own reckoning: the records before it and its bucket.
    const long long before = (c.search - c.firstKey) % c.records;
    const long long bucket = c.bucket + (c.search - c.firstKey) / c.records;
    // The prefix is 18 characters long, so what is left is the location exactly as written, digits
    // and all. The checks below work from this text and not from the page's stored value.
    const QString shown = textStartingWith(*w.Picture1, QStringLiteral("+ Bucket number = ")).mid(18);
    EXPECT_EQ(shown, QString::fromLatin1(c.location));
    EXPECT_EQ(textStartingWith(*w.Calcbox, QStringLiteral("+  ")),
              QStringLiteral("+  %1 = %2").arg(c.bucket).arg(shown));
    const QString product = textStartingWith(*w.Picture1, QStringLiteral("\u00d7 "));
    EXPECT_EQ(product, QString::fromUtf8(c.product));
    EXPECT_EQ(textStartingWith(*w.Calcbox, QStringLiteral("\u00d7 ")), product);

    // The figures as shown: the whole part is the bucket, the fraction n / 10^d
    // is the true one to d places, and n / 10^d times R is P: exactly after
    // "=", to the nearest whole after "≈".
    const QStringList parts = shown.split(u'.');
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].toLongLong(), bucket);
    // Reading the fraction as a whole number drops its leading zeros, so the scale is taken from
    // the number of digits: 05 gives n = 5 and scale 100.
    const long long n = parts[1].toLongLong();
    long long scale = 1;
    for (qsizetype k = 0; k < parts[1].size(); ++k) scale *= 10;
    // The inequality says that n / scale differs from before / records by at most half a unit in
    // the last place shown, multiplied out to stay in whole numbers. For 418.242, 242 × 413 =
    // 99946 against 100 × 1000 = 100000; twice the difference is 108, within 413.
    EXPECT_LE(2 * std::llabs(n * c.records - before * scale), c.records) << "the location is not the record's";
    // Drops the multiplication sign and its space, then splits at either sign, leaving the records
    // per bucket and the product. The second part still starts with a space, so it is trimmed
    // before it is read.
    const QStringList sides = product.mid(2).split(QRegularExpression(QStringLiteral(" [=\u2248] ")));
    ASSERT_EQ(sides.size(), 2);
    EXPECT_EQ(sides[0].toLongLong(), c.records);
    const long long p = sides[1].trimmed().toLongLong();
    EXPECT_EQ(p, before);
    // After the approximate sign the product must lie strictly nearer to P than to any other whole
    // number; after the equals sign no difference is allowed. For 219.5 with 12 records, 5 × 12 =
    // 60 equals 6 × 10.
    if (product.contains(u'\u2248'))
        EXPECT_LT(2 * std::llabs(n * c.records - p * scale), scale);
    else
        EXPECT_EQ(n * c.records, p * scale);

    EXPECT_EQ(textStartingWith(*w.Picture1, QStringLiteral("Record position in bucket")),
              QStringLiteral("Record position in bucket = (fraction \u00d7 %1) + 1 =  %2").arg(c.records).arg(before + 1));
    EXPECT_EQ(textStartingWith(*w.Picture1, QStringLiteral("Record is No.")),
              QStringLiteral("Record is No. %1 in Bucket  %2").arg(before + 1).arg(bucket));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFilesBucketProduct,
    ::testing::Values(
        DataFilesBucketProductCase{"QuarterOfABucket", 100, 418, 413, 0, "418.242", "\u00d7 413 \u2248  100"},
        DataFilesBucketProductCase{"FourTenthsOfABucket", 233, 227, 544, 0, "227.428", "\u00d7 544 \u2248  233"},
        DataFilesBucketProductCase{"Defaults", 1234, 125, 12, 100, "219.5", "\u00d7 12 =  6"},
        DataFilesBucketProductCase{"WorkedExample", 12764, 1200, 10, 1425, "2333.9", "\u00d7 10 =  9"},
        DataFilesBucketProductCase{"FirstKeyOfTheBucket", 500, 7, 12, 500, "7.0", "\u00d7 12 =  0"},
        DataFilesBucketProductCase{"AllZero", 0, 0, 1, 0, "0.0", "\u00d7 1 =  0"},
        DataFilesBucketProductCase{"EighthsExactly", 101, 0, 8, 100, "0.125", "\u00d7 8 =  1"},
        DataFilesBucketProductCase{"SeventhsRounded", 103, 5, 7, 100, "5.4", "\u00d7 7 \u2248  3"},
        DataFilesBucketProductCase{"ThirdsOfTheLargestKey", 20000, 0, 3, 0, "6666.7", "\u00d7 3 \u2248  2"},
        DataFilesBucketProductCase{"LastRecordOfALargeBucket", 1099, 125, 1000, 100, "125.999", "\u00d7 1000 =  999"},
        DataFilesBucketProductCase{"Limits", 20000, 20000, 20000, 1, "20000.99995", "\u00d7 20000 =  19999"},
        DataFilesBucketProductCase{"FractionOfManyPlaces", 9999, 0, 19999, 0, "0.49997", "\u00d7 19999 \u2248  9999"}),
    [](const auto& info) { return std::string(info.param.name); });

// The longest locations keep the product hung from them, and every other
// text, inside the picture at every Scale Up step.
struct DataFilesLongLocationCase {
    const char* name;
    const char* search;
    const char* bucket;
    const char* records;
};

class DataFilesLongLocation : public DataFilesTest, public ::testing::WithParamInterface<DataFilesLongLocationCase> {};

TEST_P(DataFilesLongLocation, StaysReadableAtEveryZoomStep) {
    const DataFilesLongLocationCase& c = GetParam();
    const QStringList findings = crowdedpages::findingsAtEveryZoomStep(
        [] { return open(FirstPosition + 4); }, {"AsSet", "...."}, [&](TopicWindow& w, const QString&, QStringList&) {
            // Runs on the page opened for each step. The first key goes to 0 before the rest, so
            // that it cannot hold back the search record and the number of records to pass equals
            // the search number itself.
            enter(w, QStringLiteral("0"), 3);
            enter(w, QString::fromLatin1(c.search), 0);
            enter(w, QString::fromLatin1(c.bucket), 1);
            enter(w, QString::fromLatin1(c.records), 2);
            RunToolbarCommand(ToolCalculations);
        });
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFilesLongLocation,
    // 20001.00005000 and 20000.99995 with the largest counts.
    ::testing::Values(DataFilesLongLocationCase{"OneRecordIntoTheNextBucket", "20000", "20000", "19999"},
                      DataFilesLongLocationCase{"LastRecordOfTheLargestBucket", "19999", "20000", "20000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFilesTest, BucketDefaultsShowTheWorkedLocation) {
    DataFiles& w = openSub(4);
    // From key 100 to 1234 there are 1134 records, which is 94 buckets of 12 and 6 over: bucket
    // 125 + 94 = 219 and record 6 + 1 = 7.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Record is No. 7 in Bucket  219")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Record position in bucket = (fraction \u00d7 12) + 1 =  7")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Record position in Bucket = ( 6 / 12 \u00d7 12) + 1 =  7")));
}

TEST_F(DataFilesTest, BucketEntriesAreBoundedByEachOther) {
    DataFiles& w = openSub(4);
    // Each entry is set to its bound, and the message says so: the value it
    // now holds, not a bound it would still have to pass.
    const struct {
        int index;
        const char* typed;
        // A pointer to the member lets one loop read back a different field at each step.
        double DataFiles::*field;
        double kept;
    } steps[] = {
        {0, "50", &DataFiles::SearchRecord, 100},        // below the first key 100
        {0, "30000", &DataFiles::SearchRecord, 20000},
        {3, "25000", &DataFiles::FirstBucketKey, 20000},  // above the search record
        {1, "30000", &DataFiles::BucketNumber, 20000},
        {2, "30000", &DataFiles::RecordsPerBucket, 20000},
    };
    // The steps run on one page and build on each other. The first key of 25000 is brought to
    // 20000 only because the step before left the search record there; with the default 1234 the
    // bound would be another.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        // Clearing before each entry lets the size check below show that the entry gave exactly
        // one message, with none carried over from the step before.
        platform::clearMsgBoxLog();
        enter(w, QString::fromLatin1(step.typed), step.index);
        EXPECT_EQ(w.*step.field, step.kept);
        const QString kept = QString::number(step.kept);
        EXPECT_EQ(w.InputLabel(step.index).text(), kept);
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        EXPECT_EQ(platform::msgBoxLog().back().prompt,
                  QStringLiteral("Your input value is out of range and has been restricted to ") + kept);
    }

    // Choosing the sub-topic again must drop the bounded values left by the steps and bring back
    // the defaults, unlike the overflow table of the hash page, which is kept.
    openSub(4);
    EXPECT_EQ(w.SearchRecord, 1234);
    EXPECT_EQ(w.BucketNumber, 125);
    EXPECT_EQ(w.RecordsPerBucket, 12);
    EXPECT_EQ(w.FirstBucketKey, 100);
}

// A bucket holds at least one record: 0 records is raised to 1 with the
// range message, and the page works the location with one record a bucket.
TEST_F(DataFilesTest, BucketOfNoRecordsIsRaisedToOneWithTheRangeMessage) {
    DataFiles& w = openSub(4);
    enter(w, QStringLiteral("0"), 2);
    EXPECT_EQ(w.RecordsPerBucket, 1);
    // The log is not cleared in this test, so the count also requires that opening the page gave
    // no message.
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog().back().title, QStringLiteral("Input range limited."));
    EXPECT_EQ(platform::msgBoxLog().back().prompt,
              QStringLiteral("Your input value is out of range and must be greater than or equal to 1"));
    EXPECT_EQ(w.InputLabel(2).text(), QStringLiteral("1"));
    // 1234 - 100 records on from bucket 125, one a bucket: record 1 of bucket 1259.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Record is No. 1 in Bucket  1259")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("No records in bucket  1")));
    // Looks at every text on the picture, so that no line still names bucket 0 after the count has
    // been raised.
    for (const QString& t : texts(*w.Picture1)) EXPECT_FALSE(t.endsWith(QStringLiteral("Bucket  0"))) << t.toStdString();
}

}  // namespace
