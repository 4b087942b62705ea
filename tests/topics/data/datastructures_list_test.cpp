// The linked-list page of the data structures window, driven by its value
// and action buttons and checked against a model of the list on paper.
#include "datastructuresfixture.h"

#include <algorithm>
#include <vector>

using namespace tavimo;
using namespace datastructurestest;

namespace datastructures_list_test {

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
    // The pointer drawn on a row of the table.
    static QString shownPointer(const DataStructures& w, int p) { return textAt(*w.Picture1, 350, 24 * p + 3); }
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
    // The table as it was before the insert: every row's data and pointer.
    const std::vector<int> presetData = {0, 100, 200, 1000, 400, 500, 600, 700, 800, 900, 0, 0, 0};
    for (int p = 1; p <= 12; ++p) {
        EXPECT_EQ(textAt(*w.Picture1, 290, 24 * p + 3), QString::number(presetData[static_cast<size_t>(p)])) << p;
        EXPECT_EQ(w.ListData[p], presetData[static_cast<size_t>(p)]) << p;
        EXPECT_EQ(shownPointer(w, p), QString::number(presetPointers[static_cast<size_t>(p)])) << p;
    }
    EXPECT_EQ(textAt(*w.Picture1, 287, 24 * 10 + 3), QStringLiteral("FREE"));
    EXPECT_EQ(traversal(w), keys({"700", "400", "200", "100", "800", "500", "900", "600"}));
}

// Every row shown FREE takes a record: row 12 as well. Insert Data is greyed
// only while no row is free, and the page says why beside the full table.
TEST_F(DataStructuresList, EveryFreeRowTakesARecordAndAFullListSaysWhyInsertWaits) {
    DataStructures& w = openDataStructures(6);
    const QString reason = QStringLiteral("No free row is left: Insert Data");
    enter(w, QStringLiteral("67"), 0);
    enter(w, QStringLiteral("4"), 1);
    w.Trigger(0).click();
    enter(w, QStringLiteral("68"), 0);
    w.Trigger(0).click();
    EXPECT_EQ(w.ListData[10], 67);
    EXPECT_EQ(w.ListData[11], 68);
    EXPECT_EQ(w.FreePointer, 12);
    EXPECT_TRUE(w.Trigger(0).isEnabled()) << "row 12 is shown free";
    EXPECT_EQ(textAt(*w.Picture1, 287, 24 * 12 + 3), QStringLiteral("FREE"));
    EXPECT_EQ(textAt(*w.Picture1, 60, 240), QString());

    enter(w, QStringLiteral("69"), 0);
    platform::clearMsgBoxLog();
    w.Trigger(0).click();
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(w.ListData[12], 69);
    EXPECT_EQ(textAt(*w.Picture1, 290, 24 * 12 + 3), QStringLiteral("69"));
    EXPECT_NE(textAt(*w.Picture1, 287, 24 * 12 + 3), QStringLiteral("FREE"));
    EXPECT_EQ(traversal(w), keys({"700", "400", "69", "68", "67", "200", "100", "800", "500", "900", "600"}));
    // No row is free: Insert Data is greyed, and the page says why.
    EXPECT_FALSE(w.Trigger(0).isEnabled());
    for (int p = 1; p <= 12; ++p) EXPECT_NE(textAt(*w.Picture1, 287, 24 * p + 3), QStringLiteral("FREE")) << p;
    EXPECT_EQ(textAt(*w.Picture1, 60, 240), reason);
    EXPECT_EQ(textAt(*w.Picture1, 60, 252), QStringLiteral("waits until Undo frees a row."));
    w.results();
    EXPECT_EQ(textAt(*w.Picture1, 60, 240), reason) << "redrawn";

    // Undo frees the row, which reads FREE and takes the next record.
    enter(w, QStringLiteral("68"), 0);
    w.Trigger(1).click();
    EXPECT_TRUE(w.Trigger(0).isEnabled());
    EXPECT_EQ(textAt(*w.Picture1, 287, 24 * 11 + 3), QStringLiteral("FREE"));
    EXPECT_EQ(textAt(*w.Picture1, 60, 240), QString());
    enter(w, QStringLiteral("70"), 0);
    platform::clearMsgBoxLog();
    w.Trigger(0).click();
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(w.ListData[11], 70);
    EXPECT_FALSE(w.Trigger(0).isEnabled());
}

// Each record has a unique key: a key the list holds, inserted before or
// one of the preset records, is refused with a message and changes nothing.
TEST_F(DataStructuresList, AKeyTheListHoldsIsRefusedWithAMessage) {
    DataStructures& w = openDataStructures(6);
    w.Trigger(0).click();
    const std::vector<QString> once = keys({"700", "400", "200", "100", "800", "500", "555", "900", "600"});
    ASSERT_EQ(traversal(w), once);
    for (const char* held : {"555", "700"}) {
        SCOPED_TRACE(held);
        enter(w, QString::fromLatin1(held), 0);
        platform::clearMsgBoxLog();
        w.Trigger(0).click();
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        const QString prompt = platform::msgBoxLog().back().prompt;
        EXPECT_TRUE(prompt.contains(QString::fromLatin1(held))) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(QStringLiteral("unique key"))) << prompt.toStdString();
        EXPECT_EQ(w.FreePointer, 11);
        EXPECT_EQ(traversal(w), once);
        EXPECT_TRUE(w.Trigger(0).isEnabled());
    }
    // Undo then takes the one record away, and the key may go in again.
    enter(w, QStringLiteral("555"), 0);
    w.Trigger(1).click();
    EXPECT_EQ(traversal(w), keys({"700", "400", "200", "100", "800", "500", "900", "600"}));
    platform::clearMsgBoxLog();
    w.Trigger(0).click();
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(traversal(w), once);
}

// Undo of a value no record holds changes nothing and says so, naming the
// value; Undo stays, so that the student can try another value.
struct DataStructuresMissedUndo {
    const char* name;
    const char* typed;    // the Data Value typed
    const char* message;  // the words the message holds
};

class DataStructuresListMissedUndo : public DataStructuresList,
                                     public ::testing::WithParamInterface<DataStructuresMissedUndo> {};

TEST_P(DataStructuresListMissedUndo, NamesTheValueAndKeepsUndo) {
    const DataStructuresMissedUndo& c = GetParam();
    DataStructures& w = openDataStructures(6);
    const std::vector<QString> listed = keys({"700", "400", "200", "100", "800", "500", "900", "600"});
    enter(w, QString::fromLatin1(c.typed), 0);
    platform::clearMsgBoxLog();
    w.Trigger(1).click();
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::msgBoxLog().back().prompt.startsWith(QString::fromLatin1(c.message)))
        << platform::msgBoxLog().back().prompt.toStdString();
    EXPECT_TRUE(w.Trigger(1).isEnabled());
    EXPECT_TRUE(w.Trigger(0).isEnabled());
    EXPECT_EQ(w.FreePointer, 10);
    EXPECT_EQ(traversal(w), listed);

    // Then a value of the list is undone as ever.
    enter(w, QStringLiteral("200"), 0);
    platform::clearMsgBoxLog();
    w.Trigger(1).click();
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(traversal(w), keys({"700", "400", "100", "800", "500", "900", "600"}));
    // Undo stays for the next record to take out.
    EXPECT_TRUE(w.Trigger(1).isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Values, DataStructuresListMissedUndo,
    ::testing::Values(DataStructuresMissedUndo{"NotInTheList", "345", "Data Value 345 is not in the list."},
                      DataStructuresMissedUndo{"HighestDataValue", "998", "Data Value 998 is not in the list."},
                      DataStructuresMissedUndo{"FreeMark", "999", "Data Value 999 is not in the list."},
                      DataStructuresMissedUndo{"Zero", "0", "Data Value 0 is not in the list."},
                      DataStructuresMissedUndo{"StartMark", "1000", "Data Value 1000 marks the Start record"}),
    [](const ::testing::TestParamInfo<DataStructuresMissedUndo>& info) { return std::string(info.param.name); });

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

struct DataStructuresRefusedInsert {
    const char* name;
    const char* dataValue;
    const char* insertLocation;  // entered first; nullptr keeps 5
    const char* undoneValue;     // undone before the insert; nullptr for none
};

class DataStructuresListRefusal : public DataStructuresList,
                                  public ::testing::WithParamInterface<DataStructuresRefusedInsert> {};

// An insert the list cannot take changes nothing: no record, no pointer, no
// button; a message says why.
TEST_P(DataStructuresListRefusal, LeavesTheListAndItsButtonsAsTheyWere) {
    const DataStructuresRefusedInsert& c = GetParam();
    DataStructures& w = openDataStructures(6);
    if (c.insertLocation) enter(w, QString::fromLatin1(c.insertLocation), 1);
    if (c.undoneValue) {
        enter(w, QString::fromLatin1(c.undoneValue), 0);
        w.Trigger(1).click();
        ASSERT_EQ(w.ListData[w.FreePointer], 0) << "the undone record's row is free";
    }
    enter(w, QString::fromLatin1(c.dataValue), 0);
    const bool undoBefore = w.Trigger(1).isEnabled();
    const bool insertBefore = w.Trigger(0).isEnabled();
    std::vector<int> data, pointers;
    for (int p = 1; p <= 12; ++p) {
        data.push_back(w.ListData[p]);
        pointers.push_back(w.ListPointer[p]);
    }
    const int freePointer = w.FreePointer;
    const std::vector<QString> listed = traversal(w);
    platform::clearMsgBoxLog();

    w.Trigger(0).click();
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog().back().title, QStringLiteral("Input range limited."));
    EXPECT_EQ(w.Trigger(1).isEnabled(), undoBefore);
    EXPECT_EQ(w.Trigger(0).isEnabled(), insertBefore);
    EXPECT_EQ(w.FreePointer, freePointer);
    for (int p = 1; p <= 12; ++p) {
        EXPECT_EQ(w.ListData[p], data[static_cast<size_t>(p - 1)]) << p;
        EXPECT_EQ(w.ListPointer[p], pointers[static_cast<size_t>(p - 1)]) << p;
    }
    w.results();
    EXPECT_EQ(traversal(w), listed);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DataStructuresListRefusal,
    ::testing::Values(DataStructuresRefusedInsert{"Zero", "0", nullptr, nullptr},
                      DataStructuresRefusedInsert{"FreeMark", "999", nullptr, nullptr},
                      DataStructuresRefusedInsert{"StartMark", "1000", nullptr, nullptr},
                      // An undo has disabled Undo.
                      DataStructuresRefusedInsert{"FreeMarkAfterUndo", "999", nullptr, "400"},
                      // Row 9 is freed after it was chosen as the location.
                      DataStructuresRefusedInsert{"AfterAFreeRow", "555", "9", "900"}),
    [](const ::testing::TestParamInfo<DataStructuresRefusedInsert>& info) { return std::string(info.param.name); });

// ---- The list against a model of its own ----------------------------------------------------

// The list as a student keeps it on paper: twelve rows of data and pointer,
// the Start record at row 3, free rows marked 0 or 999, the free pointer on
// the lowest free row (0 when every row holds a record), and the two
// buttons: Insert Data greyed while no row is free, Undo always offered.
struct ListPaperModel {
    int data[13] = {0, 100, 200, 1000, 400, 500, 600, 700, 800, 900, 0, 0, 0};
    int pointer[13] = {0, 8, 1, 7, 2, 9, 0, 4, 5, 6, 0, 0, 0};
    int freePointer = 10;
    bool insertEnabled = true;
    bool undoEnabled = true;
    int value = 555;
    int location = 5;

    static bool isFree(int d) { return d == 0 || d == 999; }
    static bool isMark(int d) { return isFree(d) || d == 1000; }

    int lowestFree() const {
        for (int p = 1; p <= 12; ++p)
            if (isFree(data[p])) return p;
        return 0;
    }
    // The rows of the list in pointer order from the Start record.
    std::vector<int> rows() const {
        std::vector<int> out;
        for (int p = 3; p >= 1 && p <= 12 && !isFree(data[p]) && out.size() < 12; p = pointer[p]) out.push_back(p);
        return out;
    }
    int highestRecord() const {
        const std::vector<int> r = rows();
        return *std::max_element(r.begin(), r.end());
    }
    // Insert Location typed: the message ending it brings, "" for none.
    QString typeLocation(int typed) {
        // Location 0 names no record: the first location, with a word.
        location = std::max(typed, 1);
        if (typed < 1) return QStringLiteral("restricted to 1");
        if (location <= highestRecord()) return {};
        location = highestRecord();
        return QStringLiteral("restricted to ") + QString::number(location);
    }
    // Insert Data pressed: the words of the message it brings, "" for none.
    QString insert() {
        if (isMark(value)) return QStringLiteral("cannot be inserted");
        if (freePointer == 0 || !isFree(data[freePointer])) return QStringLiteral("no free row left");
        if (isFree(data[location])) return QStringLiteral("Insert Location %1 is a free row").arg(location);
        data[freePointer] = value;
        pointer[freePointer] = pointer[location];
        pointer[location] = freePointer;
        freePointer = lowestFree();
        insertEnabled = freePointer != 0;
        return {};
    }
    // Undo pressed: the words of the message it brings, "" for none.
    QString undo() {
        const std::vector<int> r = rows();
        for (size_t k = 1; k < r.size(); ++k) {
            if (isMark(value) || data[r[k]] != value) continue;
            insertEnabled = true;
            pointer[r[k - 1]] = pointer[r[k]];
            pointer[r[k]] = freePointer;
            data[r[k]] = 0;  // free again, as the table's free rows start
            freePointer = lowestFree();
            return {};
        }
        return QStringLiteral("Data Value %1 ").arg(value);
    }
};

struct ListSequence {
    const char* name;
    // Steps: vN types Data Value N, lN types Insert Location N, I presses
    // Insert Data, U presses Undo, R redraws the page.
    const char* steps;
};

void PrintTo(const ListSequence& c, std::ostream* os) { *os << c.steps; }

class DataStructuresListModel : public DataStructuresList, public ::testing::WithParamInterface<ListSequence> {
protected:
    // The page against the model: every row, the listing, the buttons.
    static void expectShows(const DataStructures& w, const ListPaperModel& m) {
        for (int p = 1; p <= 12; ++p) {
            const bool free = ListPaperModel::isFree(m.data[p]);
            EXPECT_EQ(textAt(*w.Picture1, 290, 24 * p + 3), QString::number(m.data[p])) << "row " << p;
            EXPECT_EQ(shownPointer(w, p), QString::number(free ? 999 : m.pointer[p])) << "row " << p;
            EXPECT_EQ(textAt(*w.Picture1, 287, 24 * p + 3) == QStringLiteral("FREE"), free) << "row " << p;
        }
        std::vector<QString> data;
        std::vector<QString> pointers;
        for (int p : m.rows()) {
            data.push_back(m.data[p] == 1000 ? QStringLiteral("Start.") : QString::number(m.data[p]));
            pointers.push_back(m.pointer[p] == 0 ? QStringLiteral("End Pointer.") : QString::number(m.pointer[p]));
        }
        EXPECT_EQ(traversal(w), data);
        std::vector<QString> shownPointers;
        for (size_t line = 0; line < data.size(); ++line)
            shownPointers.push_back(textAt(*w.Picture1, 140, 12 * static_cast<int>(line) + 62));
        EXPECT_EQ(shownPointers, pointers);
        EXPECT_EQ(w.FreePointer, m.freePointer);
        EXPECT_EQ(w.Trigger(0).isEnabled(), m.insertEnabled);
        EXPECT_EQ(w.Trigger(1).isEnabled(), m.undoEnabled);
        EXPECT_EQ(w.InputLabel(1).text(), QString::number(m.location));
        EXPECT_EQ(textAt(*w.Picture1, 60, 240),
                  m.freePointer == 0 ? QStringLiteral("No free row is left: Insert Data") : QString());
    }
};

TEST_P(DataStructuresListModel, EveryStepKeepsThePageAndTheModelAlike) {
    DataStructures& w = openDataStructures(6);
    ListPaperModel m;
    expectShows(w, m);
    for (const QString& step : QString::fromLatin1(GetParam().steps).split(u' ', Qt::SkipEmptyParts)) {
        SCOPED_TRACE(step.toStdString());
        platform::clearMsgBoxLog();
        QString message;
        const int n = step.mid(1).toInt();
        switch (step[0].toLatin1()) {
        case 'v':
            enter(w, step.mid(1), 0);
            m.value = n;
            break;
        case 'l':
            enter(w, step.mid(1), 1);
            message = m.typeLocation(n);
            break;
        case 'I':
            ASSERT_EQ(w.Trigger(0).isEnabled(), m.insertEnabled);
            w.Trigger(0).click();
            if (m.insertEnabled) message = m.insert();
            break;
        case 'U':
            ASSERT_EQ(w.Trigger(1).isEnabled(), m.undoEnabled);
            w.Trigger(1).click();
            if (m.undoEnabled) message = m.undo();
            break;
        default: w.results(); break;
        }
        const auto log = messages();
        if (message.isEmpty()) {
            EXPECT_TRUE(log.empty()) << log.front().prompt.toStdString();
        } else {
            ASSERT_EQ(log.size(), 1u);
            EXPECT_EQ(log[0].title, QStringLiteral("Input range limited."));
            EXPECT_TRUE(log[0].prompt.contains(message)) << log[0].prompt.toStdString();
        }
        expectShows(w, m);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, DataStructuresListModel,
    ::testing::Values(
        // An undo frees row 1 below the rows added: every record stays a place to insert after.
        ListSequence{"UndoFreesARowBelowTheAddedOnes", "v123 l1 I v100 U v7 l4 I"},
        ListSequence{"EveryRecordAcceptedAfterAnUndo",
                     "v123 l1 I v100 U l2 l3 l4 l5 l6 l7 l8 l9 l10 l11 l12 l1 v5 I l10 I"},
        ListSequence{"InsertAfterTheStartRecord", "l3 v42 I R"},
        ListSequence{"AfterTheLastRecord", "l6 v61 I v62 l10 I"},
        ListSequence{"TheFreedRowIsNoPlaceToInsertAfter", "v400 U v9 l4 I l2 I"},
        ListSequence{"TwoInsertsThenTwoUndos", "v10 I v20 l10 I v10 U v20 U v30 l11 l9 I"},
        ListSequence{"FreedRowsRefilledUntilNoneIsLeft", "v1 l1 I v2 I U v100 U v3 l2 I v4 l1 I v5 I"},
        ListSequence{"UndoTheLastRecordThenFollowTheNewLast", "v600 U R v61 l9 I"},
        ListSequence{"UndoTheFirstRecordThenInsertAfterStart", "v700 U v70 l3 I v71 l7 I"},
        ListSequence{"UndoOfAValueNotInTheList", "v321 U I"},
        ListSequence{"MissedUndosKeepUndoForARecord", "v345 U v555 U I v345 U v555 U v345 U"},
        ListSequence{"LimitFollowsTheHighestRecord", "l11 l9 I l10 l11 l12"},
        // Location 0 is no record: the first location is used, and the student told.
        ListSequence{"LocationZeroUsesTheFirstWithAWord", "v66 l0 I l13 l0 v67 I"},
        ListSequence{"UndoAfterALimitedInsert", "v66 l0 I R U v67 l12 I v68 l13 I U"},
        ListSequence{"MarksAreNeitherInsertedNorUndone", "v999 I v1000 U v0 I"},
        // Every free row, row 12 too, takes a record; Undo makes room again.
        ListSequence{"EveryRowFilledThenOneFreedAndRefilled", "v67 l4 I v68 I v69 I R v68 U v70 I v555 U v71 l2 I"},
        // A record undone below the full rows: its row and then row 12 take the next two.
        ListSequence{"AnUndoneRowThenRowTwelveTakeRecords", "v67 l4 I v68 I v400 U v69 l2 I v70 I R"},
        ListSequence{"UndosInARowThenTheRowsRefilled", "v700 U v400 U v200 U v1 l3 I v2 I v3 I v4 I v5 I v6 I"}),
    [](const ::testing::TestParamInfo<ListSequence>& info) { return std::string(info.param.name); });

TEST_F(DataStructuresList, RedrawingShowsFreeRowsWithoutRewritingTheirPointers) {
    DataStructures& w = openDataStructures(6);
    w.Trigger(0).click();  // 555 into row 10
    enter(w, QStringLiteral("400"), 0);
    w.Trigger(1).click();  // 400 leaves row 4, which now links the old free row
    const int freedLink = w.ListPointer[4];
    EXPECT_EQ(freedLink, 11);
    const int row12 = w.ListPointer[12];
    for (int i = 0; i < 3; ++i) w.results();
    EXPECT_EQ(w.ListPointer[4], freedLink);
    EXPECT_EQ(w.ListPointer[12], row12);
    // The free rows still read FREE with the pointer 999 and lead nowhere.
    for (int p : {4, 11, 12}) {
        EXPECT_EQ(textAt(*w.Picture1, 287, 24 * p + 3), QStringLiteral("FREE")) << p;
        EXPECT_EQ(shownPointer(w, p), QStringLiteral("999")) << p;
    }
    EXPECT_EQ(traversal(w), keys({"700", "200", "100", "800", "500", "555", "900", "600"}));
    // The freed row is used by the next insert.
    enter(w, QStringLiteral("444"), 0);
    enter(w, QStringLiteral("3"), 1);  // after the Start record
    w.Trigger(0).click();
    EXPECT_EQ(w.ListData[4], 444);
    EXPECT_EQ(shownPointer(w, 4), QStringLiteral("7"));
    EXPECT_EQ(traversal(w), keys({"444", "700", "200", "100", "800", "500", "555", "900", "600"}));
}

}  // namespace datastructures_list_test
