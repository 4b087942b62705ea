#pragma once
// The topic window "DATA STRUCTURES": sorting, merging and searching random
// data, an array sum, a stack, a queue, a linked list and a binary tree.
//
//   0 Data Sorting.      4 Data Stack.
//   1 Data Merging.      5 Data Queues.
//   2 Data Searching.    6 Linked Lists.
//   3 Data Array.        7 Binary Trees.
//
// The sorting, merging and searching pages draw their worked steps on
// Calcbox as they go; the stack, queue, list and tree pages change their data
// with the action buttons. The stack and the queue keep their contents while
// the window stays open, whichever sub-topic is chosen in between.
#include "platform/colour.h"
#include "platform/vbarray.h"
#include "shell/topicwindow.h"
#include "shell/valueentry.h"

#include <QString>

namespace tavimo {

class DataStructures : public TopicWindow {
    Q_OBJECT
public:
    DataStructures();

    static constexpr std::int16_t Slot = 122;
    static constexpr int SubTopicCount = 8;
    // The end-of-file record of the merged files.
    static constexpr double EofRecord = 999;
    // Linked list: the data of the Start record and of a free row.
    static constexpr int StartRecord = 1000;
    static constexpr int FreeRecord = 999;
    static constexpr int ListRows = 12;

    // ---- The window's values (defaults restored by every Proc_1) -----------
    platform::BoundedArray<double> DataValues{0, 25};
    // Sorting: the values the shown sort starts from (its "Data values."
    // column); DataValues holds them sorted in the chosen direction.
    platform::BoundedArray<double> UnsortedValues{0, 25};
    double MinRange = -12;
    double MaxRange = 78;
    double DataItemCount = 9;
    double FileSize1 = 6;
    double FileSize2 = 6;
    platform::BoundedArray<double> MergeFile2{0, 20};
    double SearchArraySize = 16;
    // The value sought, as typed: a single would show 12.345678 as 12.34568.
    double SearchValue = 12.63;
    double MainFileSize = 35000;
    double SalesArraySize = 16;
    double StartIndex = 2;
    double Counter = 3;
    double ResultIndex = 11;
    double StackSize = 16;
    double QueueSize = 15;
    double BufferValue = 200;
    // Kept while the window is open, across sub-topics.
    platform::BoundedArray<double> StackItems{0, 25};  // 0 = top
    platform::BoundedArray<double> QueueItems{0, 25};  // 0 = front
    int StackDepth = 0;
    int QueueCount = 0;
    double OutBufferValue = 0;
    // Sorting: non-zero = descending; stack and queue: the last action put data in.
    int DirectionFlag = 0;
    double ListDataValue = 555;
    double InsertLocation = 5;
    platform::BoundedArray<int> ListData{0, 15};
    platform::BoundedArray<int> ListPointer{0, 15};
    int FreePointer = 10;
    int StartPointer = 3;
    int CurrentPosition = 0;
    int ListAction = 0;  // 0 none, 1 insert, 2 undo
    platform::BoundedArray<int> TreeLeft{0, 12};
    platform::BoundedArray<int> TreeData{0, 12};
    platform::BoundedArray<int> TreeRight{0, 12};
    int BuildStep = 0;
    int TraverseStep = 0;
    int CalcboxSized = 0;
    int TreeCalcboxSized = 0;

    // The number of values the sorting page sorts (No. Data Items as a whole number).
    int sortCount() const;
    // The y of row `k` of the sorting page's columns: rows 12 apart, closer
    // together when a long list would push the notes under it off the page.
    int sortRowY(int k) const;

    // ---- The pages -----------------------------------------------------------
    // New random values of the sorting range, sorted into DataValues.
    void NewSortValues();
    // The sorting direction turned round: the sorted values are sorted again
    // the other way.
    void ReverseSortDirection();
    void DrawBubbleSort();
    void PrintArrayColumn(const platform::BoundedArray<double>& values, int x, platform::OleColor colour);
    void NewMergeFiles();
    void DrawMerge();
    void DrawBinarySearch();
    void DrawArraySum();
    void DrawStackDiagram();
    void DrawQueue();
    void DrawLinkedList();
    void DrawPointerArrow(int from, int to);
    void DrawBinaryTree();
    void DrawTreeNode(int x, int y, int side, int left, int data, int right);

    // ---- The action buttons ----------------------------------------------------
    void PushStack();
    void PopStack();
    void AddToQueue();
    void RemoveFromQueue();
    // Insert Data: false when the insert is refused with a message that says
    // why, so that nothing is redrawn.
    bool InsertListData();
    // Undo: false when no record of the list holds the Data Value (a message
    // names it), so that nothing is redrawn.
    bool UndoListData();
    // The row of the record that holds the Data Value, after the Start
    // record in pointer order; 0 when none does.
    int listRowOfDataValue() const;
    void BuildTreeStep();
    void TraverseTreeStep();

    // The position the pointer of a list row names when it leads to a row
    // of the table, else 0 (the end of the list, a free row's mark).
    int nextListPosition(int position) const;
    // The lowest free row of the list table; 0 (no row) when every row holds a record.
    int lowestFreeRow() const;
    // How many rows of the list table are free.
    int freeRowCount() const;
    // The highest position that holds a record of the list, the Start record
    // included: the largest Insert Location there is a record to follow.
    int highestRecordRow() const;
    // Why Insert Data cannot link the Data Value in after the Insert Location,
    // or an empty text when it can.
    QString listInsertRefusal() const;
    // The pointer a row shows: 999 for a free row, else its stored pointer.
    int shownPointer(int position) const;
    // A Stack Size or Queue Size typed below the items the structure holds is
    // refused with a message naming how to make room, and its label shows the
    // size kept: true when refused.
    bool refuseSizeBelowItemsHeld(double typed, double size, int held, const QString& structure, const QString& takeOut);
    // The array sum keeps inside the array: the start index, the counter and
    // the result location follow a smaller array size or a later start index.
    void keepArraySumInside();

    void Trigger_Click(int index) override;

protected:
    void loadWindow() override;
    void restoreDefaults() override;
    bool offersCalculations(int subTopic) const override;
    void setUpSubTopic(int subTopic) override;
    std::int16_t pageXOffset(int subTopic) const override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    std::optional<QString> valueHeading(int subTopic, int index) override;
    void takeEnteredValue(int subTopic, int index) override;
    std::optional<QString> enteredCaption(int subTopic, int index, const QString& entry, const QString& written) override;
    // An entry of a value box: the value it sets, what it keeps of the entry
    // and the bounds it is kept to (value nullptr: the box keeps none).
    struct BoxEntry {
        double* value = nullptr;
        double kept = 0;
        EntryBounds bounds;
    };
    BoxEntry boxEntry(int subTopic, int index, double entered);
    // Whether a size entry is refused: it would leave fewer places than the
    // stack or queue holds items.
    bool sizeBelowItemsHeld(int subTopic, int index, double typed) const;
    bool triggerAction(int subTopic, int index) override;

private:
    // Worked steps: Calcbox becomes CurrentPicture at offset 0 and scale 1,
    // sized for the zoom step the first time in a drawing ...
    void toCalcbox(int& sizedFlag);
    // ... and back to the page.
    void toPicture();
    // The Calcbox height a page works on (pixels at the standard size).
    void setCalcboxHeight(int height);
    // The colours of the input and output arrows of the stack and queue pages.
    void bufferArrowColours(platform::OleColor& in, platform::OleColor& out) const;
    // The tree pointer of a node after build step `step`: a child not yet
    // built shows 0.
    static int builtPointer(int pointer, int step);
    // The array form of the tree on Calcbox, one row per built node.
    void drawTreeTable();
    void setTreeButtons(bool traverse, bool build);
    // The line under the record keys that says why Traverse or Build Tree is greyed.
    QString treeButtonReason() const;
    // DataValues: UnsortedValues sorted in the direction of DirectionFlag.
    void sortUnsortedValues();
    // The caption of the sort button names the other direction.
    void showSortDirection();
    // What build step `step` adds to the tree's picture, as it stood after that step.
    void drawBuildStep(int step);
};

}  // namespace tavimo
