// The linked-list and binary-tree pages of the data structures window.
#include "topics/data/datastructures.h"

#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "shell/frameservices.h"

#include <algorithm>
#include <cmath>

namespace tavimo {

using platform::ignoreErrors;

namespace {

bool isFreeData(int data) { return data == DataStructures::FreeRecord || data == 0; }

// A data value that the list keeps for its own marks: a free row or the Start record.
bool isReservedData(int data) { return isFreeData(data) || data == DataStructures::StartRecord; }

// One step of the tree build: the nodes drawn again with their new pointers
// (by position) and the new node with the point its branch starts from.
struct BuildStepDrawing {
    struct Node {
        int x, y, side, position;
    };
    std::vector<Node> redrawn;
    Node added;
};

constexpr int Left = 0;
constexpr int Right = -1;

const BuildStepDrawing BuildSteps[] = {
    {{}, {440, 65, Right, 2}},
    {{}, {255, 65, Left, 3}},
    {{{255, 65, Left, 3}}, {180, 115, Left, 4}},
    {{{255, 65, Left, 3}, {180, 115, Left, 4}}, {248, 115, Right, 5}},
    {{{248, 115, Right, 5}, {180, 115, Left, 4}}, {101, 165, Left, 6}},
    {{{101, 165, Left, 6}}, {93, 215, Right, 7}},
    {{{248, 115, Right, 5}, {93, 215, Right, 7}}, {328, 165, Right, 8}},
    {{{440, 65, Right, 2}, {328, 165, Right, 8}}, {448, 115, Left, 9}},
    {{{440, 65, Right, 2}, {448, 115, Left, 9}}, {518, 115, Right, 10}},
    {{{518, 115, Right, 10}}, {595, 165, Right, 11}},
};

// The letters of the pre-order traversal, beside the node each step visits.
struct Visit {
    const char* letter;
    int x, y;
};
constexpr Visit Visits[] = {{"A", 395, 21},  {"B", 255, 72},  {"C", 180, 122}, {"D", 101, 172},
                            {"E", 173, 222}, {"F", 328, 122}, {"G", 408, 172}, {"H", 520, 72},
                            {"I", 443, 122}, {"J", 598, 122}, {"K", 665, 172}};

}  // namespace

// ---- Linked list ------------------------------------------------------------------------

int DataStructures::nextListPosition(int position) const {
    if (position < 1 || position > ListRows) return 0;
    const int next = ListPointer[position];
    return next >= 1 && next <= ListRows ? next : 0;
}

int DataStructures::lowestFreeRow() const {
    for (int p = 1; p <= ListRows; ++p)
        if (isFreeData(ListData[p])) return p;
    return 0;
}

int DataStructures::freeRowCount() const {
    int count = 0;
    for (int p = 1; p <= ListRows; ++p)
        if (isFreeData(ListData[p])) ++count;
    return count;
}

int DataStructures::highestRecordRow() const {
    int highest = StartPointer;
    int position = StartPointer;
    for (int step = 0; step < ListRows; ++step) {
        position = nextListPosition(position);
        if (position == 0 || isFreeData(ListData[position])) break;
        highest = std::max(highest, position);
    }
    return highest;
}

int DataStructures::shownPointer(int position) const {
    return isFreeData(ListData[position]) ? FreeRecord : ListPointer[position];
}

QString DataStructures::listInsertRefusal() const {
    const int data = static_cast<int>(platform::roundHalfEven(ListDataValue));
    const int l = static_cast<int>(platform::roundHalfEven(InsertLocation));
    const int f = FreePointer;
    // A value the list uses as a mark would make the new record look free or
    // like the Start record, and cut the records after it off the list.
    if (isReservedData(data))
        return QStringLiteral("Your Data Value cannot be inserted: 0 and 999 mark free rows and 1000 marks the "
                              "Start record. Enter a Data Value from 1 to 998.");
    // Each record has a unique key: a key the list holds already is refused.
    if (listRowOfDataValue() != 0)
        return QStringLiteral("Data Value ") + QString::number(data) +
               QStringLiteral(" is in the list already, and each record has a unique key. Enter a Data Value "
                              "the list does not hold.");
    // Every row of the table can hold a record; with none free there is no room.
    if (f < 1 || f > ListRows || !isFreeData(ListData[f]))
        return QStringLiteral("The list has no free row left. Undo a record first.");
    // A new record follows a record of the list.
    if (l < 1 || l > ListRows || isFreeData(ListData[l]))
        return QStringLiteral("Insert Location") + platform::Str(static_cast<double>(l)) +
               QStringLiteral(" is a free row. Choose the position of a record in the list.");
    return QString();
}

bool DataStructures::InsertListData() {
    const QString refusal = listInsertRefusal();
    if (!refusal.isEmpty()) {
        // Nothing changes: the buttons and the table stay as they were.
        ListAction = 0;
        platform::MsgBox(refusal, platform::vbOKOnly, QStringLiteral("Input range limited."));
        return false;
    }
    ListAction = 1;
    // The record takes the free row the free pointer names; when that was
    // the last free row, Insert Data waits for an Undo (the page says so).
    if (freeRowCount() <= 1) ignoreErrors([&] { Trigger(0).setEnabled(false); });
    return true;
}

int DataStructures::listRowOfDataValue() const {
    const int wanted = static_cast<int>(platform::roundHalfEven(ListDataValue));
    if (isReservedData(wanted)) return 0;
    int position = nextListPosition(StartPointer);
    for (int guard = 0; position != 0 && guard < ListRows; ++guard) {
        if (ListData[position] == wanted) return position;
        position = nextListPosition(position);
    }
    return 0;
}

bool DataStructures::UndoListData() {
    if (listRowOfDataValue() == 0) {
        // Nothing changes: the buttons and the table stay as they were, so
        // that another Data Value can be tried.
        ListAction = 0;
        const QString value = QStringLiteral("Data Value ") + FormatDecimal(ListDataValue, -1);
        const int wanted = static_cast<int>(platform::roundHalfEven(ListDataValue));
        platform::MsgBox(wanted == StartRecord
                             ? value + QStringLiteral(" marks the Start record, which heads the list and is never "
                                                      "undone. Enter the Data Value of another record.")
                             : value + QStringLiteral(" is not in the list. Enter the Data Value of a record to "
                                                      "undo it."),
                         platform::vbOKOnly, QStringLiteral("Input range limited."));
        return false;
    }
    ListAction = 2;
    // The record's row is free again: there is room for an insert. Undo
    // stays for the next record to take out; a Data Value no record holds
    // is refused above with a message that says so.
    ignoreErrors([&] { Trigger(0).setEnabled(true); });
    return true;
}

void DataStructures::DrawPointerArrow(int from, int to) {
    platform::OleColor c = from + 1;
    if (c > 14) c = 1;
    if (c == 9) c = 0;
    const double right = 380 + 30 + 5 * from;
    DrawLine(0, 380, 24 * from + 7, -1, right, 24 * from + 7, c, QString());
    DrawLine(0, right, 24 * from + 7, -1, right, 24 * to + 3, c, QString());
    DrawLine(0, right, 24 * to + 3, -1, 380, 24 * to + 3, c, QString());
    DrawArrowLeft(380, 24 * to + 3, c, 7);
}

void DataStructures::DrawLinkedList() {
    ignoreErrors([&] { setPageCaption(QStringLiteral("Linked Lists.")); });
    if (FreePointer < 0 || FreePointer > ListRows) {
        FreePointer = lowestFreeRow();
        ListAction = 0;
    }
    if (ListAction == 1) {
        ignoreErrors([&] {
            const int l = static_cast<int>(platform::roundHalfEven(InsertLocation));
            const int f = FreePointer;
            const int data = static_cast<int>(platform::roundHalfEven(ListDataValue));
            if (!listInsertRefusal().isEmpty()) return;
            ListData[f] = data;
            ListPointer[f] = ListPointer[l];
            ListPointer[l] = f;
            // The next free row is the lowest one, wherever an undo left it.
            FreePointer = lowestFreeRow();
        });
    } else if (ListAction == 2) {
        ignoreErrors([&] {
            const int wanted = static_cast<int>(platform::roundHalfEven(ListDataValue));
            // The Start record heads the list and is never removed.
            int previous = StartPointer;
            CurrentPosition = nextListPosition(StartPointer);
            for (int guard = 0; CurrentPosition != 0 && guard < ListRows; ++guard) {
                if (ListData[CurrentPosition] == wanted && !isReservedData(wanted)) {
                    const int removed = CurrentPosition;
                    const int oldFree = FreePointer;
                    ListPointer[previous] = ListPointer[removed];
                    ListPointer[removed] = oldFree;
                    // The row is free again as the table's free rows start:
                    // its data back to 0, so that an undo leaves the row as
                    // it was before the insert.
                    ListData[removed] = 0;
                    FreePointer = lowestFreeRow();
                    return;
                }
                previous = CurrentPosition;
                CurrentPosition = nextListPosition(CurrentPosition);
            }
        });
    }

    ignoreErrors([] {
        PrintText(230, 7, QStringLiteral("Position."), 2, 8, 0);
        PrintText(290, 7, QStringLiteral("Data."), 2, 8, 0);
        PrintText(340, 7, QStringLiteral("Pointer."), 5, 8, 0);
    });
    ignoreErrors([] {
        DrawLine(0, 270, 21, 0, 65, 288, 2, QStringLiteral("BFS"));
        DrawLine(0, 270, 21, 0, 65, 288, 14, QStringLiteral("B"));
        for (int y = 21; y <= 285; y += 24) DrawLine(0, 270, y, 0, 65, 0, 14, QString());
        DrawLine(0, 342, 21, 0, 30, 288, 5, QStringLiteral("BFS"));
        DrawLine(0, 342, 21, 0, 30, 288, 11, QStringLiteral("B"));
        for (int y = 21; y <= 285; y += 24) DrawLine(0, 342, y, 0, 30, 0, 11, QString());
    });
    for (int p = 1; p <= ListRows; ++p) {
        ignoreErrors([&] {
            const int y = 24 * p + 3;
            PrintText(250, y, QString::number(p), 2, 8, 0);
            PrintText(290, y, QString::number(ListData[p]), 15, 8, 0);
            // A free row's pointer is 999, hidden under "F.P.": written in
            // the colour of the cell it stands on, so that no part of it shows
            // past the cell where the text grows wider than the cell at a
            // Scale Up step. What the row stores is left alone.
            if (!isFreeData(ListData[p])) {
                PrintText(350, y, QString::number(shownPointer(p)), 15, 8, 0);
            } else {
                DrawLine(0, 286, y, 0, 40, 15, 2, QStringLiteral("BF"));
                PrintText(287, y, QStringLiteral("FREE"), 15, 8, 0);
                DrawLine(0, 345, y, 0, 25, 15, 5, QStringLiteral("BF"));
                PrintText(350, y, QString::number(shownPointer(p)), 5, 8, 0);
                PrintText(345, y, QStringLiteral("F.P."), 15, 8, 0);
                // The column's right edge, where the hidden pointer ran over it.
                DrawLine(0, 372, y, 0, 0, 15, 11, QString());
            }
        });
    }
    ignoreErrors([] {
        DrawLine(0, 286, 75, 0, 40, 15, 2, QStringLiteral("BF"));
        PrintText(287, 75, QStringLiteral("Start."), 15, 8, 0);
    });
    for (int p = 1; p <= ListRows; ++p) {
        ignoreErrors([&] {
            const int pointer = shownPointer(p);
            if (pointer == 0) {
                DrawLine(0, 380, 24 * p, 0, 120, 0, 12, QString());
                DrawArrowRight(500, 24 * p, 12, 6);
                PrintText(505, 24 * p - 5, QStringLiteral("Finish"), 12, 8, 0);
            } else if (pointer >= 1 && pointer <= ListRows) {
                DrawPointerArrow(p, pointer);
            }
        });
    }
    ignoreErrors([&] {
        const int ys = 24 * StartPointer + 3;
        DrawLine(0, 380, ys, 0, 100, 0, 9, QString());
        DrawArrowLeft(380, ys, 9, 7);
        PrintText(485, ys - 4, QStringLiteral("Start"), 9, 8, 0);
    });
    ignoreErrors([] { PrintText(60, 45, QStringLiteral("Traversed by Pointer."), 5, 8, 0, 1); });
    ListAction = 0;

    // The records in pointer order, from the Start record.
    int position = 3;
    for (int line = 0; line < 13 && position >= 1 && position <= ListRows; ++line) {
        const int y = 12 * line + 62;
        const int data = ListData[position];
        const int pointer = shownPointer(position);
        ignoreErrors([&] {
            PrintText(90, y, data == StartRecord ? QStringLiteral("Start.") : QString::number(data), 5, 8, 0);
            PrintText(140, y, pointer == 0 ? QStringLiteral("End Pointer.") : QString::number(pointer), 5, 8, 0);
        });
        if (pointer == 0) break;
        position = pointer;  // a pointer that names no row ends the walk
    }
    // Insert Data is greyed while every row holds a record: the page says why.
    if (freeRowCount() == 0) {
        ignoreErrors([] {
            PrintText(60, 240, QStringLiteral("No free row is left: Insert Data"), 4, 8, 0);
            PrintText(60, 252, QStringLiteral("waits until Undo frees a row."), 4, 8, 0);
        });
    }
    ignoreErrors([] { DrawLine(0, 260, 310, 0, 150, 20, 15, QStringLiteral("BF")); });
}

// ---- Binary tree ---------------------------------------------------------------------

int DataStructures::builtPointer(int pointer, int step) { return pointer <= step + 1 ? pointer : 0; }

QString DataStructures::treeButtonReason() const {
    if (BuildStep < 10) return QStringLiteral("Traverse waits until Build Tree has placed all eleven keys.");
    if (TraverseStep < 11) return QStringLiteral("Build Tree waits until Traverse has visited every node.");
    return QStringLiteral("Every node is visited: Build Tree starts a new tree.");
}

void DataStructures::setTreeButtons(bool traverse, bool build) {
    ignoreErrors([&] { Trigger(0).setEnabled(traverse); });
    ignoreErrors([&] { Trigger(1).setEnabled(build); });
}

void DataStructures::DrawTreeNode(int x, int y, int side, int left, int data, int right) {
    const double angle = side ? 330.0 : 210.0;
    ignoreErrors([&] { DrawPolarLine(0, x, y, 50, angle, 8, 1); });
    const double radians = angle * kRadiansPerDegree;
    const int d = static_cast<int>(platform::roundHalfEven(x + 50 * std::cos(radians)));
    const int e = static_cast<int>(platform::roundHalfEven(y - 50 * std::sin(radians)));
    ignoreErrors([&] {
        DrawLine(0, d - 50, e, 0, 100, 25, 12, QStringLiteral("BFS"));
        DrawLine(0, d - 50, e, 0, 100, 25, 8, QStringLiteral("B"));
        DrawLine(0, d - 20, e, 0, 40, 25, 8, QStringLiteral("B"));
        PrintText(d - 40, e + 6, QString::number(left), 11, 8, 0);
        PrintText(d + 28, e + 6, QString::number(right), 11, 8, 0);
        PrintText(d - 7, e + 6, QString::number(data), 15, 8, 0);
    });
}

void DataStructures::DrawBinaryTree() {
    ignoreErrors([&] { setPageCaption(QStringLiteral("Binary Trees.")); });
    setCalcboxHeight(234);
    ignoreErrors([&] {
        int x = 230;
        x += PrintText(x, 265, QStringLiteral("Record keys "), 4, 8, 0) + 10;
        for (int p = 1; p <= 11; ++p) x += PrintText(x, 265, QString::number(TreeData[p]) + u',', 4, 8, 0) + 10;
    });
    // Why the greyed button of the two waits.
    ignoreErrors([&] { PrintText(230, 280, treeButtonReason(), 4, 8, 0); });
    ignoreErrors([&] {
        DrawLine(0, 300, 32, 0, 100, 25, 12, QStringLiteral("BFS"));
        DrawLine(0, 300, 32, 0, 100, 25, 8, QStringLiteral("B"));
        DrawLine(0, 330, 32, 0, 40, 25, 8, QStringLiteral("B"));
        PrintText(342, 37, QString::number(TreeData[1]), 15, 8, 0);
    });
    ignoreErrors([] {
        DrawLine(0, 350, 12, 0, 0, 18, 2, QString());
        DrawCircle(-2, 350, 12, 50, 2, 0, 0, 0.2);
        PrintText(338, 5, QStringLiteral("Start."), 15, 8, 0);
        DrawArrowDown(350, 30, 2, 7);
    });
    // The tree as far as it is built and the nodes the traversal has
    // visited, drawn step by step at the scale the steps are laid out for.
    DrawYScale = 1;
    for (int step = 1; step <= std::min(BuildStep, 10); ++step) drawBuildStep(step);
    for (int step = 1; step <= std::min(TraverseStep, 11); ++step) {
        const Visit& v = Visits[step - 1];
        ignoreErrors([&] { PrintText(v.x, v.y, QString::fromLatin1(v.letter), 8, 8, 0); });
    }
    drawTreeTable();
    CurrentPicture = Picture1;
    DrawXOffset = 0;
    DrawYScale = 1.28;
}

void DataStructures::drawBuildStep(int step) {
    CurrentPicture = Picture1;
    DrawXOffset = 0;
    DrawYScale = 1;
    if (step == 1) {
        ignoreErrors([&] {
            PrintText(379, 48, QString::number(builtPointer(TreeRight[1], step)), 11, 8, 0);
            DrawPolarLine(0, 398, 40, 50, 330, 8, 1);
        });
    } else if (step == 2) {
        ignoreErrors([&] {
            PrintText(310, 48, QString::number(builtPointer(TreeLeft[1], step)), 11, 8, 0);
            DrawPolarLine(0, 298, 40, 50, 210, 8, 1);
        });
    }
    const BuildStepDrawing& drawing = BuildSteps[step - 1];
    for (const auto& n : drawing.redrawn)
        DrawTreeNode(n.x, n.y, n.side, builtPointer(TreeLeft[n.position], step), TreeData[n.position],
                     builtPointer(TreeRight[n.position], step));
    DrawTreeNode(drawing.added.x, drawing.added.y, drawing.added.side, 0, TreeData[drawing.added.position], 0);
    if (step == 10) {
        ignoreErrors([] {
            PrintText(10, 30, QStringLiteral("Preorder Traversal."), 5, 8, 0, 1);
            DrawCommandString(60, 70, QStringLiteral("c0 g40 e40 f40"));
            DrawLargeDot(60, 70, 9);
            DrawLargeDot(20, 110, 2);
            DrawLargeDot(100, 110, 4);
            PrintText(35, 50, QStringLiteral("Root Node."), 8, 8, 0);
            PrintText(15, 115, QStringLiteral("LH"), 8, 8, 0);
            PrintText(100, 115, QStringLiteral("RH"), 8, 8, 0);
            DrawLine(0, 48, 70, 0, -30, 30, 8, QString());
            DrawWedge(18, 100, 25, 8, 7);
            DrawCircle(0, 60, 105, 25, 8, 0.01745, 3.14159, 0.5);
            DrawWedge(90, 108, 110, 8, 7);
        });
    }
}

void DataStructures::drawTreeTable() {
    ignoreErrors([&] {
        toCalcbox(TreeCalcboxSized);
        // The table is written whole each time: a pointer appears once its
        // child is built.
        Calcbox->Cls();
        PrintText(110, 9, QStringLiteral("Binary Tree stored in an Array."), 9, 8, 0, 1);
        PrintText(10, 30, QStringLiteral("Position."), 9, 8, 0);
        PrintText(95, 30, QStringLiteral("Left Pointer."), 9, 8, 0);
        PrintText(225, 30, QStringLiteral("Data."), 9, 8, 0);
        PrintText(320, 30, QStringLiteral("Right Pointer."), 9, 8, 0);
        for (int p = 1; p <= std::min(BuildStep + 1, 11); ++p) {
            const int y = 12 * p + 30;
            PrintTextRight(50, y, QString::number(p), 9, 8, 0);
            PrintTextRight(130, y, QString::number(builtPointer(TreeLeft[p], BuildStep)), 9, 8, 0);
            PrintTextRight(250, y, QString::number(TreeData[p]), 9, 8, 0);
            PrintTextRight(370, y, QString::number(builtPointer(TreeRight[p], BuildStep)), 9, 8, 0);
        }
    });
}

// A build step adds the next key's node; after the tenth the tree is whole
// and the traversal can start. A press after the traversal starts a new tree.
void DataStructures::BuildTreeStep() {
    ++BuildStep;
    if (BuildStep > 10) {
        BuildStep = 0;
        TraverseStep = 0;
    }
    if (BuildStep == 10) setTreeButtons(true, false);
    else setTreeButtons(false, true);
}

// A traversal step visits the next node in preorder; after the last the tree
// can be built again.
void DataStructures::TraverseTreeStep() {
    ++TraverseStep;
    if (TraverseStep > 11) TraverseStep = 0;
    if (TraverseStep == 11) setTreeButtons(false, true);
    else setTreeButtons(true, false);
}

}  // namespace tavimo
