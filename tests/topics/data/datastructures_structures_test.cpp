// The array, stack, queue and binary-tree pages of the data structures
// window, driven by their value and action buttons (the linked list has a
// file of its own).
#include "datastructuresfixture.h"
#include "shell/toolbarcommand.h"
#include "tests/topics/microhardware/redrawroutes.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <map>

using namespace tavimo;
using namespace datastructurestest;

namespace datastructures_structures_test {

// ---- The array ------------------------------------------------------------------------

class DataStructuresArray : public DataStructuresTest {
protected:
    // The Sales contents as shown, rows 0 to 21.
    static std::vector<double> sales(const DataStructures& w) {
        std::vector<double> values;
        for (int r = 0; r <= 21; ++r) values.push_back(platform::Val(textAt(*w.Picture1, 227, 50 + 11 * r)));
        return values;
    }
    // The Sales contents as shown, rows 0 to 21: their texts.
    static std::vector<QString> salesTexts(const DataStructures& w) {
        std::vector<QString> shown;
        for (int r = 0; r <= 21; ++r) shown.push_back(textAt(*w.Picture1, 227, 50 + 11 * r));
        return shown;
    }
    // The sum, right-aligned on its row after the values were drawn: its
    // text, or nothing.
    static QString shownSum(const DataStructures& w, int row) {
        QString shown;
        for (const platform::DrawItem* t : w.Picture1->drawnTexts())
            if (std::abs(t->p1.x() + t->textWidth - 308) < 1.5 && std::abs(t->p1.y() - pageY(50 + 11 * row)) < 0.5)
                shown = t->text;
        return shown;
    }
    // The Sales values shown in rows `first` to `last` added exactly, as
    // hundredths, and written with two places.
    static QString sumOf(const std::vector<QString>& shown, int first, int last) {
        long long hundredths = 0;
        for (int r = first; r <= last; ++r) {
            const QString& t = shown[static_cast<size_t>(r)];
            EXPECT_TRUE(twoPlaces.match(t).hasMatch()) << "row " << r << " shows '" << t.toStdString() << "'";
            hundredths += t.left(t.size() - 3).toLongLong() * 100 + t.right(2).toLongLong();
        }
        return QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    }
    static inline const QRegularExpression twoPlaces{QStringLiteral(R"(^\d+\.\d\d$)")};
    static int indexLines(const DataStructures& w) {
        int n = 0;
        for (const platform::DrawItem* t : w.Calcbox->drawnTexts()) n += t->text.startsWith(QStringLiteral("Index"));
        return n;
    }
};

TEST_F(DataStructuresArray, AddsTheChosenLocationsIntoTheResultRow) {
    DataStructures& w = openDataStructures(3);
    const std::vector<QString> v = salesTexts(w);
    EXPECT_EQ(shownSum(w, 11), sumOf(v, 2, 4));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("= ") + sumOf(v, 2, 4) + QStringLiteral("   Stored in location  11")));
    EXPECT_EQ(indexLines(w), 3);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Sales ( 16 )")));

    enter(w, QStringLiteral("5"), 1);
    enter(w, QStringLiteral("10"), 2);
    enter(w, QStringLiteral("0"), 3);
    EXPECT_EQ(shownSum(w, 0), sumOf(v, 5, 14));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("= ") + sumOf(v, 5, 14) + QStringLiteral("   Stored in location  0")));
    EXPECT_EQ(indexLines(w), 10);
}

// The sum of a range, over a table of entries and seeds: the figures
// shown in the range added exactly, in hundredths, and written with two
// places, in the result location and on the worked line.
struct ArraySumCase {
    const char* name;
    std::uint32_t seed;
    int size, start, counter, result;
};

std::ostream& operator<<(std::ostream& os, const ArraySumCase& c) { return os << c.name; }

const ArraySumCase ArraySumCases[] = {
    {"TwoLocations", 11, 16, 0, 2, 5},
    {"WholeArrayOfSixteen", 29, 16, 0, 16, 15},
    {"LastLocationsIntoTheFirst", 307, 16, 12, 4, 0},
    {"ResultOverTheRange", 4099, 10, 3, 5, 4},
    {"LargestArray", 977, 21, 0, 21, 20},
    {"LargestArrayLastTwo", 5, 21, 19, 2, 3},
    {"SmallestRange", 61, 2, 0, 2, 1},
};

class DataStructuresArraySums : public DataStructuresArray, public ::testing::WithParamInterface<ArraySumCase> {};

TEST_P(DataStructuresArraySums, AreTheFiguresShownAddedExactly) {
    const ArraySumCase& c = GetParam();
    platform::Randomize(c.seed);
    DataStructures& w = openDataStructures(3);
    enter(w, QString::number(c.size), 0);
    enter(w, QString::number(c.start), 1);
    enter(w, QString::number(c.counter), 2);
    enter(w, QString::number(c.result), 3);
    ASSERT_EQ(w.Counter, c.counter);
    const std::vector<QString> v = salesTexts(w);
    const QString sum = sumOf(v, c.start, c.start + c.counter - 1);
    EXPECT_EQ(shownSum(w, c.result), sum);
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("= %1   Stored in location  %2").arg(sum).arg(c.result))) << sum.toStdString();
    // Each location added, with the figure its row shows.
    for (int i = c.start; i < c.start + c.counter; ++i) {
        EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Index  %1").arg(i))) << i;
        EXPECT_TRUE(drew(*w.Calcbox, v[static_cast<size_t>(i)])) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, DataStructuresArraySums, ::testing::ValuesIn(ArraySumCases),
                         [](const ::testing::TestParamInfo<ArraySumCase>& info) { return std::string(info.param.name); });

TEST_F(DataStructuresArray, CounterOneShowsTheSingleValue) {
    DataStructures& w = openDataStructures(3);
    enter(w, QStringLiteral("1"), 2);
    const std::vector<QString> v = salesTexts(w);
    EXPECT_EQ(shownSum(w, 11), v[2]);
    ASSERT_EQ(indexLines(w), 1);
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Index  2   ") + v[2]));
}

// A smaller Array Size only hides the later locations: the Sales values are
// the page's own, and a larger size shows the same values again.
TEST_F(DataStructuresArray, ASmallerArrayKeepsTheValuesItHides) {
    DataStructures& w = openDataStructures(3);
    const std::vector<double> before = sales(w);
    enter(w, QStringLiteral("5"), 0);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Sales ( 5 )")));
    enter(w, QStringLiteral("16"), 0);
    EXPECT_EQ(sales(w), before);
}

// Whatever order the values are entered in, the sum reads and writes only
// locations of the array.
TEST_F(DataStructuresArray, ASmallerArrayPullsTheRangeAndTheResultInside) {
    DataStructures& w = openDataStructures(3);
    enter(w, QStringLiteral("16"), 1);  // Start Index, kept as 15
    ASSERT_EQ(w.StartIndex, 15);
    platform::clearMsgBoxLog();
    enter(w, QStringLiteral("5"), 0);  // Array Size: locations 0 to 4
    EXPECT_EQ(w.StartIndex, 4);
    EXPECT_EQ(w.Counter, 1);
    EXPECT_EQ(w.ResultIndex, 4);
    // The values follow the array size without a message; their labels show them.
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(w.InputLabel(1).text(), QStringLiteral("4"));
    EXPECT_EQ(w.InputLabel(2).text(), QStringLiteral("1"));
    EXPECT_EQ(w.InputLabel(3).text(), QStringLiteral("4"));
    const std::vector<QString> v = salesTexts(w);
    ASSERT_EQ(indexLines(w), 1);
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Index  4   ") + v[4]));
    EXPECT_EQ(shownSum(w, 4), v[4]);
    EXPECT_TRUE(shownSum(w, 11).isEmpty());  // nothing is written past the array

    // A later start index shortens the count that no longer fits.
    enter(w, QStringLiteral("12"), 0);
    enter(w, QStringLiteral("1"), 1);
    enter(w, QStringLiteral("11"), 2);
    ASSERT_EQ(w.Counter, 11);
    enter(w, QStringLiteral("9"), 1);
    EXPECT_EQ(w.Counter, 3);
    EXPECT_EQ(w.InputLabel(2).text(), QStringLiteral("3"));
    EXPECT_EQ(indexLines(w), 3);
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Index  11")));
    EXPECT_FALSE(drew(*w.Calcbox, QStringLiteral("Index  12")));
}

// ---- Stack and queue ---------------------------------------------------------------------

class DataStructuresBuffers : public DataStructuresTest {
protected:
    void SetUp() override {
        DataStructuresTest::SetUp();
        platform::clearMsgBoxLog();
    }
    // Puts each value into the buffer and presses the button that takes it in.
    void putIn(DataStructures& w, std::initializer_list<const char*> values) {
        for (const char* v : values) {
            enter(w, QString::fromLatin1(v), 1);
            w.Trigger(0).click();
        }
    }
    // Presses the button that takes an item out, n times, and lists the output buffer.
    std::vector<QString> takeOut(DataStructures& w, int n, int outY) {
        std::vector<QString> out;
        for (int i = 0; i < n; ++i) {
            w.Trigger(1).click();
            out.push_back(textAt(*w.Picture1, 465, outY));
        }
        return out;
    }
    // The queue's rows, front first, as drawn (rows 0 to 21).
    static std::vector<QString> queueRows(const DataStructures& w) {
        std::vector<QString> rows;
        for (int r = 0; r <= 21; ++r) rows.push_back(textAt(*w.Picture1, 277, 50 + 11 * r));
        return rows;
    }
    static QString lastMessageTitle() {
        const auto log = platform::msgBoxLog();
        return log.empty() ? QString() : log.back().title;
    }
};

TEST_F(DataStructuresBuffers, StackGivesBackTheLastItemFirst) {
    DataStructures& w = openDataStructures(4);
    putIn(w, {"1", "2", "3"});
    EXPECT_EQ(w.StackDepth, 3);
    EXPECT_EQ(textAt(*w.Picture1, 465, 115), QStringLiteral("0.00"));
    EXPECT_EQ(textAt(*w.Picture1, 277, 50), QStringLiteral("3.00"));
    EXPECT_EQ(takeOut(w, 3, 115), (std::vector<QString>{"3.00", "2.00", "1.00"}));
    w.Trigger(1).click();
    EXPECT_EQ(lastMessageTitle(), QStringLiteral("Stack Empty."));
    EXPECT_EQ(w.StackDepth, 0);
}

TEST_F(DataStructuresBuffers, SeventeenthPushIsRefused) {
    DataStructures& w = openDataStructures(4);
    for (int i = 0; i < 16; ++i) w.Trigger(0).click();
    EXPECT_TRUE(platform::msgBoxLog().empty());
    w.Trigger(0).click();
    EXPECT_EQ(lastMessageTitle(), QStringLiteral("Stack Full."));
    ASSERT_FALSE(platform::msgBoxLog().empty()) << "no message";
    EXPECT_EQ(platform::msgBoxLog().back().prompt, QStringLiteral("Increase stack size or POP data."));
    EXPECT_EQ(w.StackDepth, 16);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Stacked data items =  16")));
}

// The stack and the queue pages, as a student works them: the words of their
// size entry and messages, and the order the items come back out in.
struct HeldStructure {
    int subTopic;
    const char* sizeLine;   // the size under the column
    const char* itemsLine;  // the items held under it
    const char* tooSmall;   // the refusal of a size below the items held: its title and text
    const char* tooSmallText;
    const char* full;  // the title of a refused put-in
    bool lastInFirstOut;
    int outBufferY;
};

const HeldStructure StackPage{4,
                              "Stack size = ",
                              "Stacked data items = ",
                              "Stack Size Too Small.",
                              "The stack holds %1 data items. POP data before making the stack size less than %1.",
                              "Stack Full.",
                              true,
                              115};
const HeldStructure QueuePage{5,
                              "Queue size = ",
                              "Queued data items = ",
                              "Queue Size Too Small.",
                              "The queue holds %1 data items. REMOVE data before making the queue size less than %1.",
                              "Buffer Full.",
                              false,
                              55};

// An item put in, added to the items in the order they come back out.
void holdIn(const HeldStructure& page, std::vector<QString>& held, const QString& value) {
    if (page.lastInFirstOut) held.insert(held.begin(), value);
    else held.push_back(value);
}

// A size below the items held is refused with a message, as a full stack or
// queue refuses one more item: the size stays, the page never shows more
// items than its size, and every item comes back out. A size that holds them
// all is taken.
struct HeldSizeCase {
    const char* name;
    const HeldStructure* page;
    int putIn;
    const char* typed;
    int sizeAfter;  // the size the page works with afterwards
};

void PrintTo(const HeldSizeCase& c, std::ostream* os) { *os << c.name; }

class HeldSizes : public DataStructuresBuffers, public ::testing::WithParamInterface<HeldSizeCase> {};

TEST_P(HeldSizes, NeverBelowTheItemsHeld) {
    const HeldSizeCase& c = GetParam();
    const HeldStructure& page = *c.page;
    DataStructures& w = openDataStructures(page.subTopic);
    // The items in the order they come back out.
    std::vector<QString> held;
    const auto hold = [&](const QString& value) { holdIn(page, held, value); };
    for (int i = 1; i <= c.putIn; ++i) {
        const QString value = QString::number(i * 11);
        enter(w, value, 1);
        w.Trigger(0).click();
        hold(value + QStringLiteral(".00"));
    }
    ASSERT_TRUE(drew(*w.Picture1, QString::fromLatin1(page.itemsLine) + QStringLiteral(" %1").arg(c.putIn)));
    platform::clearMsgBoxLog();
    enter(w, QString::fromLatin1(c.typed), 0);
    const double typed = QString::fromLatin1(c.typed).toDouble();
    const bool refused = std::clamp(typed, 1.0, 21.0) < c.putIn;
    if (refused) {
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(lastMessageTitle(), QString::fromLatin1(page.tooSmall));
        EXPECT_EQ(messages().back().prompt, QString::fromLatin1(page.tooSmallText).arg(c.putIn));
    }
    EXPECT_EQ(w.InputLabel(0).text(), QString::number(c.sizeAfter));
    EXPECT_TRUE(drew(*w.Picture1, QString::fromLatin1(page.sizeLine) + QStringLiteral(" %1").arg(c.sizeAfter)));
    EXPECT_TRUE(drew(*w.Picture1, QString::fromLatin1(page.itemsLine) + QStringLiteral(" %1").arg(c.putIn)));
    // Each item held is drawn in its row, the next one out first.
    for (int r = 0; r < c.putIn; ++r) EXPECT_EQ(textAt(*w.Picture1, 277, 50 + 11 * r), held[r]) << "row " << r;
    // One item more than the size is refused; every item comes out in its order.
    platform::clearMsgBoxLog();
    const QString buffer = QString::number(c.putIn > 0 ? c.putIn * 11 : 200) + QStringLiteral(".00");
    for (int k = c.putIn; k < c.sizeAfter; ++k) {
        w.Trigger(0).click();
        hold(buffer);
    }
    EXPECT_TRUE(messages().empty());
    w.Trigger(0).click();
    EXPECT_EQ(lastMessageTitle(), QString::fromLatin1(page.full));
    EXPECT_TRUE(drew(*w.Picture1, QString::fromLatin1(page.itemsLine) + QStringLiteral(" %1").arg(c.sizeAfter)));
    EXPECT_EQ(takeOut(w, c.sizeAfter, page.outBufferY), held);
}

const HeldSizeCase StackSizeCases[] = {
    {"FivePushesSizeThreeRefused", &StackPage, 5, "3", 16},
    {"FivePushesSizeFourRefused", &StackPage, 5, "4", 16},
    {"FivePushesSizeZeroRefused", &StackPage, 5, "0", 16},
    {"FivePushesSizeFiveTaken", &StackPage, 5, "5", 5},
    {"FivePushesSizeSixTaken", &StackPage, 5, "6", 6},
    {"FullStackSizeFifteenRefused", &StackPage, 16, "15", 16},
    {"FullStackSizeTwentyOneTaken", &StackPage, 16, "21", 21},
    {"EmptyStackSizeOneTaken", &StackPage, 0, "1", 1},
    {"OnePushSizeZeroRaisedToOne", &StackPage, 1, "0", 1},
};

const HeldSizeCase QueueSizeCases[] = {
    {"FiveAddsSizeThreeRefused", &QueuePage, 5, "3", 15},
    {"FiveAddsSizeFourRefused", &QueuePage, 5, "4", 15},
    {"FiveAddsSizeZeroRefused", &QueuePage, 5, "0", 15},
    {"FiveAddsSizeFiveTaken", &QueuePage, 5, "5", 5},
    {"FiveAddsSizeSixTaken", &QueuePage, 5, "6", 6},
    {"FullQueueSizeFourteenRefused", &QueuePage, 15, "14", 15},
    {"FullQueueSizeTwentyOneTaken", &QueuePage, 15, "21", 21},
    {"EmptyQueueSizeOneTaken", &QueuePage, 0, "1", 1},
    {"OneAddSizeZeroRaisedToOne", &QueuePage, 1, "0", 1},
};

const auto HeldSizeName = [](const ::testing::TestParamInfo<HeldSizeCase>& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Stack, HeldSizes, ::testing::ValuesIn(StackSizeCases), HeldSizeName);
INSTANTIATE_TEST_SUITE_P(Queue, HeldSizes, ::testing::ValuesIn(QueueSizeCases), HeldSizeName);

// The stack and the queue keep every item across a change of sub-topic, also
// more than the default size holds: the size comes back as the items held.
class HeldAcrossSubTopics : public DataStructuresBuffers, public ::testing::WithParamInterface<const HeldStructure*> {};

TEST_P(HeldAcrossSubTopics, KeepsEveryItemAndASizeThatHoldsThem) {
    const HeldStructure& page = *GetParam();
    DataStructures& w = openDataStructures(page.subTopic);
    const QString defaultSize = w.InputLabel(0).text();
    enter(w, QStringLiteral("21"), 0);
    std::vector<QString> held;
    for (int i = 1; i <= 18; ++i) {
        enter(w, QString::number(i), 1);
        w.Trigger(0).click();
        holdIn(page, held, QString::number(i) + QStringLiteral(".00"));
    }
    openDataStructures(3);
    openDataStructures(page.subTopic);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("18"));
    EXPECT_TRUE(drew(*w.Picture1, QString::fromLatin1(page.sizeLine) + QStringLiteral(" 18")));
    EXPECT_TRUE(drew(*w.Picture1, QString::fromLatin1(page.itemsLine) + QStringLiteral(" 18")));
    for (int r = 0; r < 18; ++r) EXPECT_EQ(textAt(*w.Picture1, 277, 50 + 11 * r), held[r]) << "row " << r;
    platform::clearMsgBoxLog();
    EXPECT_EQ(takeOut(w, 18, page.outBufferY), held);
    EXPECT_TRUE(messages().empty());
    // Emptied, the next choice of the page brings back the default size.
    openDataStructures(page.subTopic);
    EXPECT_EQ(w.InputLabel(0).text(), defaultSize);
}

INSTANTIATE_TEST_SUITE_P(Pages, HeldAcrossSubTopics, ::testing::Values(&StackPage, &QueuePage),
                         [](const ::testing::TestParamInfo<const HeldStructure*>& info) {
                             return std::string(info.param->lastInFirstOut ? "Stack" : "Queue");
                         });

TEST_F(DataStructuresBuffers, StackSurvivesAChangeOfSubTopic) {
    DataStructures& w = openDataStructures(4);
    putIn(w, {"7", "8"});
    openDataStructures(0);
    DataStructures& again = openDataStructures(4);
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(w.StackDepth, 2);
    EXPECT_EQ(textAt(*w.Picture1, 277, 50), QStringLiteral("8.00"));
    // The buffer value is shared with the queue page.
    openDataStructures(5);
    EXPECT_EQ(w.InputLabel(1).text(), QStringLiteral("200"));
}

TEST_F(DataStructuresBuffers, QueueGivesBackTheFirstItemFirst) {
    DataStructures& w = openDataStructures(5);
    putIn(w, {"1", "2", "3"});
    EXPECT_EQ(w.QueueCount, 3);
    EXPECT_EQ(takeOut(w, 3, 55), (std::vector<QString>{"1.00", "2.00", "3.00"}));
    w.Trigger(1).click();
    EXPECT_EQ(lastMessageTitle(), QStringLiteral("Buffer Empty."));
}

TEST_F(DataStructuresBuffers, FullQueueRefusesAndASmallerSizeKeepsEveryItem) {
    DataStructures& w = openDataStructures(5);
    for (int i = 0; i < 15; ++i) w.Trigger(0).click();
    w.Trigger(0).click();
    EXPECT_EQ(lastMessageTitle(), QStringLiteral("Buffer Full."));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Queued data items =  15")));
    enter(w, QStringLiteral("5"), 0);
    EXPECT_EQ(lastMessageTitle(), QStringLiteral("Queue Size Too Small."));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Queue size =  15")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Queued data items =  15")));
}

// A smaller Queue Size never drops what the queue holds: the size is refused,
// and a size large enough later finds every item still queued.
TEST_F(DataStructuresBuffers, ASmallerQueueSizeIsRefusedAndNothingIsLost) {
    DataStructures& w = openDataStructures(5);
    putIn(w, {"11", "22", "33", "44", "55"});
    enter(w, QStringLiteral("3"), 0);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(lastMessageTitle(), QStringLiteral("Queue Size Too Small."));
    EXPECT_EQ(messages().back().prompt,
              QStringLiteral("The queue holds 5 data items. REMOVE data before making the queue size less than 5."));
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("15"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Queued data items =  5")));
    enter(w, QStringLiteral("15"), 0);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Queued data items =  5")));
    std::vector<QString> expected = {"11.00", "22.00", "33.00", "44.00", "55.00"};
    expected.resize(22, QStringLiteral("0.00"));
    EXPECT_EQ(queueRows(w), expected);
    EXPECT_EQ(takeOut(w, 5, 55), (std::vector<QString>{"11.00", "22.00", "33.00", "44.00", "55.00"}));
    platform::clearMsgBoxLog();
    w.Trigger(1).click();
    EXPECT_EQ(lastMessageTitle(), QStringLiteral("Buffer Empty."));
    ASSERT_FALSE(messages().empty()) << "no message";
    EXPECT_EQ(messages().back().prompt, QStringLiteral("No data left in queue."));
}

// ---- What the notes teach of the pointers, read against the page -----------------------

// A pointer drawn on the stack or queue page, as a student reads it: the row
// of the column its arrow ends on (rows 11 units high from y = 50).
class DataStructuresPointers : public DataStructuresBuffers {
protected:
    // The row at the end of the straight line from drawing x `fromX` to `toX`
    // in the colour given; -1 when none is drawn.
    static int rowAtLineEnd(const DataStructures& w, int fromX, int toX, platform::OleColor code) {
        for (const platform::DrawItem& d : w.Picture1->drawn()) {
            if (d.kind != platform::DrawItem::Kind::Line || d.colour != platform::qbColor(code)) continue;
            if (std::abs(d.p1.x() - (fromX + 50)) > 0.5 || std::abs(d.p2.x() - (toX + 50)) > 0.5) continue;
            const double y = d.p2.y() / 1.28;
            return static_cast<int>(std::floor((y - 50) / 11));
        }
        return -1;
    }
    // The number after a label drawn on the page ("Queued data items = ").
    static int shownCount(const DataStructures& w, const QString& label) {
        for (const platform::DrawItem* t : w.Picture1->drawnTexts())
            if (t->text.startsWith(label)) return t->text.mid(label.size()).trimmed().toInt();
        return -1;
    }
    static QString notes(int paragraph) {
        RunToolbarCommand(ToolNotes);
        const QString* texts[] = {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4};
        return *texts[paragraph - 1];
    }
};

class DataStructuresPointerCounts : public DataStructuresPointers, public ::testing::WithParamInterface<int> {};

// The stack pointer marks the last position in use: the stack holds one item
// more than the position it marks, as the notes say.
TEST_P(DataStructuresPointerCounts, StackHoldsThePointerPositionPlusOne) {
    const int items = GetParam();
    DataStructures& w = openDataStructures(4);
    for (int i = 0; i < items; ++i) w.Trigger(0).click();
    const int pointer = rowAtLineEnd(w, 185, 220, 0);
    ASSERT_GE(pointer, 0);
    EXPECT_EQ(shownCount(w, QStringLiteral("Stacked data items = ")), items);
    EXPECT_EQ(pointer + 1, items) << "pointer at position " << pointer;
    const QString text = notes(2);
    EXPECT_TRUE(text.contains(QStringLiteral("pointer position + 1 items"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("gives the number of items"))) << text.toStdString();
}

// Front and rear pointer both mark items held: the queue holds
// rear - front + 1 items, as the notes say, not their difference.
TEST_P(DataStructuresPointerCounts, QueueHoldsRearMinusFrontPlusOne) {
    const int items = GetParam();
    DataStructures& w = openDataStructures(5);
    for (int i = 0; i < items; ++i) w.Trigger(0).click();
    const int front = rowAtLineEnd(w, 185, 235, 9);
    const int rear = rowAtLineEnd(w, 120, 230, 4);
    ASSERT_EQ(front, 0);
    ASSERT_GE(rear, 0);
    EXPECT_EQ(shownCount(w, QStringLiteral("Queued data items = ")), items);
    EXPECT_EQ(rear - front + 1, items) << "front " << front << ", rear " << rear;
    const QString text = notes(2);
    EXPECT_TRUE(text.contains(QStringLiteral("the number of items held is one more than the difference of the "
                                             "pointers: rear - front + 1")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("the difference of the pointers is the number of items")))
        << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Items, DataStructuresPointerCounts, ::testing::Values(1, 2, 3, 15),
                         [](const ::testing::TestParamInfo<int>& info) { return "Items" + std::to_string(info.param); });

// The processor pages keep their stack in page 1 of RAM; the array page's
// notes say so rather than calling it an array in hardware.
TEST_F(DataStructuresPointers, ArrayNotesPlaceTheProcessorStackInPageOneOfRam) {
    openDataStructures(3);
    const QString text = notes(4);
    EXPECT_TRUE(text.contains(QStringLiteral("keeps its stack in page 1 of RAM, 0100h to 01FFh"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("is an array in hardware"))) << text.toStdString();
}

// ---- Binary tree -----------------------------------------------------------------------

class DataStructuresTree : public DataStructuresTest {
protected:
    // The rows of the array table on Calcbox: position, left, data, right.
    static std::vector<std::vector<int>> table(const DataStructures& w) {
        std::vector<std::vector<int>> rows;
        for (int p = 1; p <= 11; ++p) {
            std::vector<int> row;
            for (int x : {50, 130, 250, 370}) {
                for (const platform::DrawItem* t : w.Calcbox->drawnTexts())
                    if (std::abs(t->p1.x() + t->textWidth - x) < 1.5 && t->p1.y() == 12 * p + 30) row.push_back(t->text.toInt());
            }
            if (row.empty()) break;
            rows.push_back(row);
        }
        return rows;
    }
    static void preorder(const DataStructures& w, int p, std::vector<int>& out) {
        if (p == 0) return;
        out.push_back(w.TreeData[p]);
        preorder(w, w.TreeLeft[p], out);
        preorder(w, w.TreeRight[p], out);
    }
};

TEST_F(DataStructuresTree, TheArraysHoldTheSearchTreeOfTheKeysAndItsPreorder) {
    DataStructures& w = openDataStructures(7);
    // Inserting the keys one by one into an ordinary binary search tree
    // gives the same children.
    for (int p = 2; p <= 11; ++p) {
        int at = 1;
        for (;;) {
            int& next = w.TreeData[p] < w.TreeData[at] ? w.TreeLeft[at] : w.TreeRight[at];
            if (next == p) break;
            ASSERT_NE(next, 0) << "key " << w.TreeData[p];
            at = next;
        }
    }
    std::vector<int> order;
    preorder(w, 1, order);
    EXPECT_EQ(order, (std::vector<int>{54, 12, 6, 2, 5, 33, 42, 78, 63, 80, 96}));
}

TEST_F(DataStructuresTree, BuildingShowsOnlyThePointersOfBuiltNodes) {
    DataStructures& w = openDataStructures(7);
    EXPECT_FALSE(w.Trigger(0).isEnabled());
    EXPECT_EQ(table(w), (std::vector<std::vector<int>>{{1, 0, 54, 0}}));
    w.Trigger(1).click();
    EXPECT_EQ(table(w), (std::vector<std::vector<int>>{{1, 0, 54, 2}, {2, 0, 78, 0}}));
    for (int i = 0; i < 3; ++i) w.Trigger(1).click();
    // After 33 joined the tree, 6 has no child yet.
    const auto rows = table(w);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[3], (std::vector<int>{4, 0, 6, 0}));
    EXPECT_EQ(rows[2], (std::vector<int>{3, 4, 12, 5}));

    for (int i = 0; i < 6; ++i) w.Trigger(1).click();
    EXPECT_TRUE(w.Trigger(0).isEnabled());
    EXPECT_FALSE(w.Trigger(1).isEnabled());
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Preorder Traversal.")));
    const auto full = table(w);
    ASSERT_EQ(full.size(), 11u);
    for (int p = 1; p <= 11; ++p)
        EXPECT_EQ(full[static_cast<size_t>(p - 1)], (std::vector<int>{p, w.TreeLeft[p], w.TreeData[p], w.TreeRight[p]}));
}

TEST_F(DataStructuresTree, TraversalMarksElevenStepsAndTheBuildStartsAgain) {
    DataStructures& w = openDataStructures(7);
    for (int i = 0; i < 10; ++i) w.Trigger(1).click();
    QString letters;
    for (int i = 0; i < 11; ++i) {
        w.Trigger(0).click();
        for (const platform::DrawItem* t : w.Picture1->drawnTexts())
            if (t->text.size() == 1 && t->text[0].isUpper() && !letters.contains(t->text)) letters += t->text;
    }
    EXPECT_EQ(letters, QStringLiteral("ABCDEFGHIJK"));
    EXPECT_TRUE(w.Trigger(1).isEnabled());
    EXPECT_FALSE(w.Trigger(0).isEnabled());

    // A new tree: no node built or visited, and its traversal starts at A.
    w.Trigger(1).click();
    EXPECT_EQ(w.BuildStep, 0);
    EXPECT_EQ(w.TraverseStep, 0);
    EXPECT_EQ(table(w).size(), 1u);
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("A")));
    for (int i = 0; i < 10; ++i) w.Trigger(1).click();
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("A")));
    w.Trigger(0).click();
    EXPECT_EQ(w.TraverseStep, 1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("A")));
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("B")));
}

// The keys of the page's tree in the order they join it.
constexpr int TreeKeys[] = {54, 78, 12, 6, 33, 2, 5, 42, 63, 80, 96};

// The binary search tree of the first `count` keys, each key placed by
// comparing it with the nodes from the root down (smaller keys to the left):
// the positions (from 1, in joining order) of each node's children, 0 for none.
struct SearchTree {
    std::vector<int> left, right;
};
SearchTree searchTreeOf(int count) {
    SearchTree t{std::vector<int>(12, 0), std::vector<int>(12, 0)};
    for (int p = 2; p <= count; ++p) {
        int at = 1;
        for (;;) {
            int& child = TreeKeys[p - 1] < TreeKeys[at - 1] ? t.left[at] : t.right[at];
            if (child == 0) {
                child = p;
                break;
            }
            at = child;
        }
    }
    return t;
}

class DataStructuresTreeRedraw : public DataStructuresTree, public ::testing::WithParamInterface<redrawtest::Route> {
protected:
    struct Shown {
        QString text;
        platform::OleColor colour;
        QPointF at;
    };
    // The texts the picture shows: a text drawn where another stood replaces it.
    static std::vector<Shown> shown(const platform::PictureBox& box) {
        std::map<std::pair<long, long>, Shown> byPlace;
        for (const platform::DrawItem* t : box.drawnTexts()) {
            if (t->text.startsWith(QChar(169))) continue;
            byPlace[{std::lround(t->p1.x() * 10), std::lround(t->p1.y() * 10)}] = Shown{t->text, t->colour, t->p1};
        }
        std::vector<Shown> out;
        for (const auto& [place, s] : byPlace) out.push_back(s);
        return out;
    }
    // The texts drawn with their colours, in order, without the notice Copy stamps.
    static std::vector<std::pair<QString, platform::OleColor>> pageTextsAndColours(const platform::PictureBox& box) {
        auto texts = redrawtest::drawnTextsOf(box);
        std::erase_if(texts, [](const auto& t) { return t.first.startsWith(QChar(169)); });
        return texts;
    }
    // The pointer text shown beside a node's key, `dx` from it, on its row; "" for none.
    static QString besideKey(const std::vector<Shown>& texts, const Shown& key, double dx) {
        for (const Shown& t : texts)
            if (t.colour == platform::qbColor(11) && std::abs(t.at.x() - (key.at.x() + dx)) <= 3 &&
                std::abs(t.at.y() - key.at.y()) <= 2)
                return t.text;
        return {};
    }
    static const Shown* keyShown(const std::vector<Shown>& texts, int key) {
        for (const Shown& t : texts)
            if (t.colour == platform::qbColor(15) && t.text == QString::number(key)) return &t;
        return nullptr;
    }
};

// After every build and traversal step the picture shows the search tree of
// the keys joined so far, each node with the positions of its children, and
// a letter for each node the traversal has visited; a resize, Print,
// Copy or activation shows the same tree, letters and array.
TEST_P(DataStructuresTreeRedraw, ShowsTheTreeAsBuiltAndTraversed) {
    DataStructures& w = openDataStructures(7);
    for (int press = 1; press <= 21; ++press) {
        const int built = std::min(press, 10);
        const int visited = std::max(press - 10, 0);
        SCOPED_TRACE("build steps " + std::to_string(built) + ", traversal steps " + std::to_string(visited));
        w.Trigger(press <= 10 ? 1 : 0).click();
        const auto drawn = pageTextsAndColours(*w.Picture1);
        const auto array = table(w);
        redrawtest::redrawBy(GetParam(), w);
        EXPECT_EQ(pageTextsAndColours(*w.Picture1), drawn);
        EXPECT_EQ(table(w), array);
        const std::vector<Shown> after = shown(*w.Picture1);

        const SearchTree tree = searchTreeOf(built + 1);
        for (int p = 1; p <= 11; ++p) {
            const Shown* key = keyShown(after, TreeKeys[p - 1]);
            if (p > built + 1) {
                EXPECT_EQ(key, nullptr) << "key " << TreeKeys[p - 1] << " is not built yet";
                continue;
            }
            ASSERT_NE(key, nullptr) << "key " << TreeKeys[p - 1];
            // The root's pointers are written once its child joins; every
            // other node shows both from the start.
            const QString left = besideKey(after, *key, -33);
            const QString right = besideKey(after, *key, 35);
            if (!(p == 1 && left.isEmpty() && tree.left[p] == 0)) { EXPECT_EQ(left, QString::number(tree.left[p])) << "key " << TreeKeys[p - 1]; }
            if (!(p == 1 && right.isEmpty() && tree.right[p] == 0)) { EXPECT_EQ(right, QString::number(tree.right[p])) << "key " << TreeKeys[p - 1]; }
        }

        // The traversal's letters, one a step.
        for (int v = 0; v < 11; ++v) {
            const QString letter(QChar(u'A' + v));
            const bool marked = std::any_of(after.begin(), after.end(), [&](const Shown& t) { return t.text == letter; });
            EXPECT_EQ(marked, v < visited) << letter.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, DataStructuresTreeRedraw, ::testing::ValuesIn(redrawtest::allRoutes()),
                         [](const ::testing::TestParamInfo<redrawtest::Route>& info) {
                             return redrawtest::nameOf(info.param);
                         });

// The notes count the steps of the page's own example: key 33 is the fifth
// key of the record keys drawn, and the third node the tree search visits.
TEST_F(DataStructuresTree, NotesCountTheStepsOfThePagesExample) {
    DataStructures& w = openDataStructures(7);
    std::vector<const platform::DrawItem*> keyTexts;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts())
        if (std::abs(t->p1.y() - pageY(265)) < 0.5 && t->text.endsWith(u',')) keyTexts.push_back(t);
    std::stable_sort(keyTexts.begin(), keyTexts.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
    int sequentialSteps = 0;
    for (size_t i = 0; i < keyTexts.size() && !sequentialSteps; ++i)
        if (keyTexts[i]->text == QStringLiteral("33,")) sequentialSteps = static_cast<int>(i) + 1;
    ASSERT_EQ(sequentialSteps, 5);
    int treeSteps = 0;
    for (int p = 1; p != 0; p = 33 < w.TreeData[p] ? w.TreeLeft[p] : w.TreeRight[p]) {
        ++treeSteps;
        if (w.TreeData[p] == 33) break;
    }
    ASSERT_EQ(treeSteps, 3);

    RunToolbarCommand(ToolNotes);
    EXPECT_TRUE(TheoryText4.contains(QStringLiteral("Key 33 is found at the third step, against five steps for a "
                                                     "sequential search.")))
        << TheoryText4.toStdString();
}

// Traverse and Build Tree take turns; whichever is greyed, the line under
// the record keys says what it waits for, through two whole cycles.
TEST_F(DataStructuresTree, TheLineUnderTheKeysSaysWhyTheGreyedButtonWaits) {
    DataStructures& w = openDataStructures(7);
    const QString waitsForTree = QStringLiteral("Traverse waits until Build Tree has placed all eleven keys.");
    const QString waitsForTraversal = QStringLiteral("Build Tree waits until Traverse has visited every node.");
    const QString visited = QStringLiteral("Every node is visited: Build Tree starts a new tree.");
    auto reason = [&] { return textAt(*w.Picture1, 230, 280, 0); };
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        for (int build = 0; build < 10; ++build) {
            ASSERT_FALSE(w.Trigger(0).isEnabled());
            ASSERT_TRUE(w.Trigger(1).isEnabled());
            EXPECT_EQ(reason(), waitsForTree) << build << " built";
            w.Trigger(1).click();
        }
        for (int step = 0; step < 11; ++step) {
            ASSERT_TRUE(w.Trigger(0).isEnabled());
            ASSERT_FALSE(w.Trigger(1).isEnabled());
            EXPECT_EQ(reason(), waitsForTraversal) << step << " visited";
            w.Trigger(0).click();
        }
        EXPECT_FALSE(w.Trigger(0).isEnabled());
        EXPECT_TRUE(w.Trigger(1).isEnabled());
        EXPECT_EQ(reason(), visited);
        w.results();
        EXPECT_EQ(reason(), visited) << "redrawn";
        w.Trigger(1).click();  // a new tree
    }
}

}  // namespace
