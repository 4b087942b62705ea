// The array, stack, queue, linked-list and binary-tree pages of the data
// structures window, driven by their value and action buttons.
#include "datastructuresfixture.h"

#include <functional>
#include <numeric>

using namespace tavimo;
using namespace datastructurestest;

namespace {

// ---- The array ------------------------------------------------------------------------

class DataStructuresArray : public DataStructuresTest {
protected:
    // The Sales contents as shown, rows 0 to 21.
    static std::vector<double> sales(const DataStructures& w) {
        std::vector<double> values;
        for (int r = 0; r <= 21; ++r) values.push_back(platform::Val(textAt(*w.Picture1, 227, 50 + 11 * r)));
        return values;
    }
    // The sum, right-aligned on its row after the values were drawn.
    static double shownSum(const DataStructures& w, int row) {
        double shown = -1;
        for (const platform::DrawItem* t : w.Picture1->drawnTexts())
            if (std::abs(t->p1.x() + t->textWidth - 308) < 1.5 && std::abs(t->p1.y() - pageY(50 + 11 * row)) < 0.5)
                shown = platform::Val(t->text);
        return shown;
    }
    static int indexLines(const DataStructures& w) {
        int n = 0;
        for (const platform::DrawItem* t : w.Calcbox->drawnTexts()) n += t->text.startsWith(QStringLiteral("Index"));
        return n;
    }
};

TEST_F(DataStructuresArray, AddsTheChosenLocationsIntoTheResultRow) {
    DataStructures& w = openDataStructures(3);
    const std::vector<double> v = sales(w);
    EXPECT_NEAR(shownSum(w, 11), v[2] + v[3] + v[4], 0.011);
    EXPECT_EQ(indexLines(w), 3);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Sales ( 16 )")));

    enter(w, QStringLiteral("5"), 1);
    enter(w, QStringLiteral("10"), 2);
    enter(w, QStringLiteral("0"), 3);
    EXPECT_NEAR(shownSum(w, 0), std::accumulate(v.begin() + 5, v.begin() + 15, 0.0), 0.011);
    EXPECT_EQ(indexLines(w), 10);
}

TEST_F(DataStructuresArray, CounterOneShowsTheSingleValue) {
    DataStructures& w = openDataStructures(3);
    enter(w, QStringLiteral("1"), 2);
    const std::vector<double> v = sales(w);
    EXPECT_NEAR(shownSum(w, 11), v[2], 0.001);
    ASSERT_EQ(indexLines(w), 1);
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Index  2   ") + platform::Format(v[2], QStringLiteral("#0.00"))));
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
    EXPECT_EQ(platform::msgBoxLog().back().prompt, QStringLiteral("Increase stack size or POP data."));
    EXPECT_EQ(w.StackDepth, 16);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Stacked data items =  16")));
}

TEST_F(DataStructuresBuffers, ReducingTheStackSizeLosesNoItem) {
    DataStructures& w = openDataStructures(4);
    putIn(w, {"1", "2", "3", "4", "5"});
    enter(w, QStringLiteral("2"), 0);
    w.Trigger(0).click();
    EXPECT_EQ(lastMessageTitle(), QStringLiteral("Stack Full."));
    EXPECT_EQ(takeOut(w, 5, 115), (std::vector<QString>{"5.00", "4.00", "3.00", "2.00", "1.00"}));
}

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

TEST_F(DataStructuresBuffers, FullQueueRefusesAndAReducedSizeCutsTheCount) {
    DataStructures& w = openDataStructures(5);
    for (int i = 0; i < 15; ++i) w.Trigger(0).click();
    w.Trigger(0).click();
    EXPECT_EQ(lastMessageTitle(), QStringLiteral("Buffer Full."));
    EXPECT_EQ(w.QueueCount, 15);
    enter(w, QStringLiteral("5"), 0);
    EXPECT_EQ(w.QueueCount, 5);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Queued data items =  5")));
}

// ---- Linked list ------------------------------------------------------------------------

class DataStructuresList : public DataStructuresTest {
protected:
    // The data column of the traversal listing, top to bottom.
    static std::vector<QString> traversal(const DataStructures& w) {
        std::vector<QString> out;
        for (int line = 0; line < 13; ++line) {
            const QString t = textAt(*w.Picture1, 90, 12 * line + 62);
            if (t.isEmpty()) break;
            out.push_back(t);
        }
        return out;
    }
    static std::vector<QString> keys(std::initializer_list<const char*> k) {
        std::vector<QString> out{QStringLiteral("Start.")};
        for (const char* s : k) out.push_back(QString::fromLatin1(s));
        return out;
    }
};

TEST_F(DataStructuresList, InsertLinksTheRecordInAndUndoRemovesIt) {
    DataStructures& w = openDataStructures(6);
    EXPECT_EQ(traversal(w), keys({"700", "400", "200", "100", "800", "500", "900", "600"}));
    const std::vector<int> presetPointers = {0, 8, 1, 7, 2, 9, 0, 4, 5, 6, 999, 999, 999};

    w.Trigger(0).click();
    EXPECT_EQ(w.ListData[10], 555);
    EXPECT_EQ(w.ListPointer[10], 9);
    EXPECT_EQ(w.ListPointer[5], 10);
    EXPECT_EQ(w.FreePointer, 11);
    EXPECT_EQ(traversal(w), keys({"700", "400", "200", "100", "800", "500", "555", "900", "600"}));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("End Pointer.")));
    EXPECT_TRUE(w.Trigger(1).isEnabled());

    w.Trigger(1).click();
    EXPECT_EQ(w.FreePointer, 10);
    for (int p = 1; p <= 12; ++p) EXPECT_EQ(w.ListPointer[p], presetPointers[static_cast<size_t>(p)]) << p;
    EXPECT_EQ(textAt(*w.Picture1, 287, 24 * 10 + 3), QStringLiteral("FREE"));
    EXPECT_EQ(traversal(w), keys({"700", "400", "200", "100", "800", "500", "900", "600"}));
}

TEST_F(DataStructuresList, InsertIsDisabledAfterTheSecondAndUndoEnablesIt) {
    DataStructures& w = openDataStructures(6);
    w.Trigger(0).click();
    w.Trigger(0).click();
    EXPECT_EQ(w.FreePointer, 12);
    EXPECT_FALSE(w.Trigger(0).isEnabled());
    w.Trigger(1).click();
    EXPECT_TRUE(w.Trigger(0).isEnabled());
}

TEST_F(DataStructuresList, UndoOfAValueNoRecordHoldsChangesNothing) {
    DataStructures& w = openDataStructures(6);
    enter(w, QStringLiteral("123"), 0);
    w.Trigger(1).click();
    EXPECT_FALSE(w.Trigger(1).isEnabled());
    EXPECT_EQ(w.FreePointer, 10);
    EXPECT_EQ(traversal(w), keys({"700", "400", "200", "100", "800", "500", "900", "600"}));
}

TEST_F(DataStructuresList, InsertsAfterAnEarlierUndoOverwriteNoRecord) {
    DataStructures& w = openDataStructures(6);
    enter(w, QStringLiteral("400"), 0);
    w.Trigger(1).click();
    EXPECT_EQ(traversal(w), keys({"700", "200", "100", "800", "500", "900", "600"}));
    enter(w, QStringLiteral("555"), 0);
    w.Trigger(0).click();
    enter(w, QStringLiteral("556"), 0);
    w.Trigger(0).click();
    EXPECT_EQ(traversal(w), keys({"700", "200", "100", "800", "500", "556", "555", "900", "600"}));
}

TEST_F(DataStructuresList, TheStartRecordAndTheListMarksStayTheList) {
    DataStructures& w = openDataStructures(6);
    enter(w, QStringLiteral("1000"), 0);
    w.Trigger(1).click();
    EXPECT_EQ(w.ListData[3], DataStructures::StartRecord);
    for (const char* mark : {"999", "0", "1000"}) {
        enter(w, QString::fromLatin1(mark), 0);
        w.Trigger(0).click();
        EXPECT_EQ(traversal(w), keys({"700", "400", "200", "100", "800", "500", "900", "600"})) << mark;
    }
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

    w.Trigger(1).click();
    EXPECT_EQ(w.BuildStep, 0);
    EXPECT_EQ(table(w).size(), 1u);
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("A")));
    for (int i = 0; i < 10; ++i) w.Trigger(1).click();
    const size_t before = w.Picture1->drawnTexts().size();
    w.Trigger(0).click();
    EXPECT_EQ(w.TraverseStep, 0);
    EXPECT_EQ(w.Picture1->drawnTexts().size(), before);
}

}  // namespace
