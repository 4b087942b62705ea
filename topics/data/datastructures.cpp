/*
 * Runs eight teaching pages: sort, merge, binary search, array sum, stack, queue, linked list and
 * binary tree. For a page, setUpSubTopic prepares the triggers and value labels, and drawPage
 * picks the drawing routine. Afterwards takeEnteredValue stores what was typed and triggerAction
 * carries out a button's action, both working on the fields that setUpSubTopic puts in the labels
 * or on the structures themselves. The switches over values and actions fold sub-topic and button
 * index into one number, subTopic * 4 + index. Entry limits live in boxEntry, which serves both
 * the stored value and the text shown for it.
 */
#include "topics/data/datastructures.h"

#include "library/format.h"
#include "library/formatexact.h"
#include "library/shared.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "shell/entryrules.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"
#include "topics/data/datalabels.h"

#include <algorithm>
#include <cmath>

namespace tavimo {

using platform::ignoreErrors;

namespace {

// The offset 50 and the scale 1.28 are written out again in Trigger_Click and toPicture, and the
// offset in pageXOffset too, so a change here has to be made there as well.
TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("DATA STRUCTURES");
    o.valueButtons = 4;
    o.triggers = 3;
    o.drawXOffset = 50;
    o.drawYScale = 1.28;
    o.xOffsetAfterPage = std::int16_t(0);
    o.yScaleAfterPage = 1.28;
    o.clearsCalcbox = true;
    return o;
}

const char* const PositiveInteger = "Positive Integer No.";
const char* const PositiveDecimal = "Positive Decimal No.";
// Heads the two sort range limits, the entries whose sign boxEntry keeps; its other entries go
// through fabs, so a typed -5 becomes 5 there.
const char* const SignedInteger = "Integer No.";

// Keypad headings of the value buttons, by sub-topic and index.
const char* const Headings[DataStructures::SubTopicCount][4] = {
    {SignedInteger, SignedInteger, PositiveInteger, nullptr},
    {PositiveInteger, PositiveInteger, nullptr, nullptr},
    {PositiveInteger, PositiveDecimal, PositiveInteger, nullptr},
    {PositiveInteger, PositiveInteger, PositiveInteger, PositiveInteger},
    {PositiveInteger, PositiveDecimal, nullptr, nullptr},
    {PositiveInteger, PositiveDecimal, nullptr, nullptr},
    {PositiveInteger, PositiveInteger, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

// The list as every Proc_1 lays it out: data and pointer of rows 1 to 9.
constexpr int PresetData[] = {100, 200, DataStructures::StartRecord, 400, 500, 600, 700, 800, 900};
// The entry at index p - 1 is the row that follows row p, and 0 ends the list. From StartPointer 3
// the chain runs 3, 7, 4, 2, 1, 8, 5, 9, 6 and stops, so each of the nine rows is reached once. An
// edited pointer must keep that true, or rows drop out or the chain loops.
constexpr int PresetPointer[] = {8, 1, 7, 2, 9, 0, 4, 5, 6};

// The binary search tree of the keys in the order of their positions 1 to 11.
constexpr int PresetTreeLeft[] = {3, 9, 4, 6, 0, 0, 0, 0, 0, 0, 0};
// The three tree tables are parallel: index p - 1 describes position p, and a branch of 0 means
// none. To find 33, position 1 holds 54, so go left to position 3; that holds 12, so go right to
// position 5, which holds 33.
constexpr int PresetTreeData[] = {54, 78, 12, 6, 33, 2, 5, 42, 63, 80, 96};
// Both branch tables follow from the order of the keys, so a changed or moved key means working
// them out again. Key 5, for example, is less than 54, 12 and 6 but greater than 2, so it hangs to
// the right of position 6, whose entry here is 7.
constexpr int PresetTreeRight[] = {2, 10, 5, 0, 8, 7, 0, 0, 0, 11, 0};

// ---- The notes ------------------------------------------------------------------

const char* const NotesOf[DataStructures::SubTopicCount][4] = {
    {"There are many methods of sorting data. The one shown here is an exchange sort, a form of selection "
     "sort: each position of the list is compared with every later position, so that the values move "
     "towards the top or the bottom of the list according to the choice of ascending or descending order. "
     "It is not a bubble sort, which only ever compares and exchanges neighbouring values.",
     "The time a sort takes depends on how the data is arranged to begin with and on the number of "
     "interchanges it needs. Data held in a disk file is usually copied into an array in RAM, sorted "
     "there and written back to the file.",
     "The process takes each position in turn, from the first, and compares its value with the value at "
     "every later position, exchanging the two whenever they are in the wrong order for the chosen "
     "direction; equal values are never exchanged. After each pass the value at that position is final, "
     "so when the last pair has been compared the whole list is sorted.",
     "Not every intermediate step can be shown on the page. Follow the first few exchanges in the "
     "calculations view and compare them with the partially sorted columns."},
    {"Joining two files and sorting the result again is impractical when the files hold thousands of "
     "records. The method shown here merges two sorted files and works for any number of records.",
     "Both files must first be sorted in the same order, and each is closed by a dummy end-of-file (EOF) "
     "record that stops it. The records at the front of the two files are compared and the greater of "
     "each pair goes to the output file #3.",
     "A faster method, the 'Merge-Sort' (not shown), uses two input files 'A' and 'B' and two output "
     "files 'C' and 'D', and repeats the merge until a single final file remains.",
     "What happens is that runs of keys in sequence are built up alternately on two files, growing "
     "longer at each pass, until all the keys are in sequence."},
    {"Data can be found by a sequential search, looking at every item in turn, or much faster by a "
     "binary search. A binary search needs the data sorted in ascending order.",
     "Each item of data has a position in the array (its key or index). The search value is compared "
     "with the middle value; the search then jumps forward or back and halves the area searched, again "
     "and again, until the value is found or no area is left.",
     "A binary search suits data held in RAM. Large files on disk need other methods, such as indexes or "
     "hashing, to reach a record quickly.",
     "The formula estimates the number of comparisons for a file of any size. Set the Main File Size to "
     "the array size and compare the estimate with the steps the search takes."},
    {"An array (also called a vector) is a named block of storage locations, here called 'sales', with "
     "the number of locations given in brackets. Each location is reached by its index.",
     "The example adds a group of consecutive locations and stores the total at any location of the "
     "array, overwriting what was held there.",
     "Programs work with the indexes of the locations rather than with the values held in them, so the "
     "same program works whatever the data is.",
     "A processor stack works like an array, last in, first out. In most processors it is an area of "
     "RAM, not a separate array in hardware: the processor of these pages keeps its stack in page 1 of "
     "RAM, 0100h to 01FFh, with the stack pointer as its index. Pointers are indexes, and a list of "
     "pointers can itself be kept in a second array."},
    {"A stack is a LIFO (last in, first out) store. A push copies the value in the buffer to the top of "
     "the stack and pushes the other items down by one place.",
     "The stack pointer marks the last position in use. Positions count from 0, so the stack holds one "
     "item more than the position the pointer marks: pointer position + 1 items.",
     "Stacks keep the return links of subroutines. A microcontroller may have a hardware stack of only "
     "eight levels; larger software stacks are kept in memory with a stack pointer.",
     "A program that pushes more than the stack holds crashes with a stack overflow, so the stack size "
     "limits how deeply subroutines can call each other or themselves (recursion)."},
    {"A queue is a FIFO (first in, first out) buffer, as used in a printer or a modem to hold data until "
     "it can be handled.",
     "The front pointer names the next item to leave and the rear pointer the last item that came in. "
     "The next input goes to rear + 1 unless the queue is full. Both pointers mark items held, so the "
     "number of items held is one more than the difference of the pointers: rear - front + 1.",
     "A queue gives full and empty indications. Integrated-circuit FIFO memories provide full, half-full "
     "and empty signals.",
     "Buffers match different data rates, for example between a computer and an RS232 serial port."},
    {"A linked list holds records in sequence, each with a unique key, linked by pointers. The example "
     "could be a list of company vehicles kept by registration number.",
     "Pointers avoid moving large records about when records are added or deleted.",
     "A new key goes to the location that the free pointer names, and the pointers are updated to link "
     "it in. The space of a deleted record becomes the next FREE area.",
     "Follow the pointers while adding and deleting records: only the pointers change, the records stay "
     "where they are."},
    {"Binary trees are used to search for record keys. The tree starts at the root; every node has two "
     "branches, and nodes without branches are leaves.",
     "The data is taken from the left of the key group: 54 is the root, 78 is greater than 54 and goes "
     "right, 12 is less than 54 and goes left. The calculations view shows the array that holds the tree "
     "with its left and right pointers.",
     "A pre-order traversal visits the root, then goes down the left nodes, and takes the right nodes on "
     "the way back.",
     "In a database the nodes hold the keys of the records. Key 33 is found at the third step, against "
     "five steps for a sequential search."},
};

}  // namespace

DataStructures::DataStructures()
    : TopicWindow(QStringLiteral("DataStructures"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("DATA STRUCTURES"));
}

// DataItemCount is a double, while loops and indexes need a whole number. A half goes to the even
// neighbour: 8.5 gives 8 and 9.5 gives 10.
int DataStructures::sortCount() const { return static_cast<int>(platform::roundHalfEven(DataItemCount)); }

// Copies the tree from the tables, which count from 0, into arrays used from position 1, since 0
// stands for a missing branch. restoreDefaults does not refill these arrays, it only sets the
// tree's step counters back, so code that changes the tree must restore it itself.
void DataStructures::loadWindow() {
    for (int p = 1; p <= 11; ++p) {
        TreeLeft[p] = PresetTreeLeft[p - 1];
        TreeData[p] = PresetTreeData[p - 1];
        TreeRight[p] = PresetTreeRight[p - 1];
    }
}

void DataStructures::restoreDefaults() {
    DirectionFlag = 0;
    platform::Randomize();
    // Fills all 25 values, indexes 0 to 24. Going through text with two decimals and back cuts
    // each number to what a label can show: a draw of 0.5 gives 0.5 * 89 + 10 = 54.5, kept as
    // 54.5.
    for (int i = 0; i <= 24; ++i)
        DataValues[i] = static_cast<double>(platform::Val(platform::Format(platform::Rnd() * 89 + 10, QStringLiteral("#0.00"))));
    MinRange = -12;
    MaxRange = 78;
    DataItemCount = 9;
    FileSize1 = 6;
    FileSize2 = 6;
    SearchArraySize = 16;
    SearchValue = 12.63;
    MainFileSize = 35000;
    SalesArraySize = 16;
    StartIndex = 2;
    Counter = 3;
    ResultIndex = 11;
    // The stack and the queue keep their items across sub-topics: their
    // sizes come back to the defaults, or to the items held where more are.
    StackSize = static_cast<double>(std::max(16, StackDepth));
    // With 18 items waiting the size becomes 18, and with 4 it becomes 15. A plain reset to 15
    // would leave a queue holding more than its size, a state that the entry check refuses to
    // create.
    QueueSize = static_cast<double>(std::max(15, QueueCount));
    BufferValue = 200;
    ListDataValue = 555;
    InsertLocation = 5;
    // This and StartPointer belong to the preset tables: rows 1 to 9 are filled below, so row 10
    // is the first free one, and the chain of pointers begins at row 3. New presets need new
    // values here.
    FreePointer = 10;
    StartPointer = 3;
    BuildStep = 0;
    TraverseStep = 0;
    ListAction = 0;
    // All 15 rows are cleared before the nine presets go in, so that records inserted earlier do
    // not survive in rows 10 to 15.
    for (int p = 1; p <= 15; ++p) {
        ListData[p] = 0;
        ListPointer[p] = 0;
    }
    for (int p = 1; p <= 9; ++p) {
        ListData[p] = PresetData[p - 1];
        ListPointer[p] = PresetPointer[p - 1];
    }
}

bool DataStructures::offersCalculations(int subTopic) const {
    return subTopic == 0 || subTopic == 1 || subTopic == 2 || subTopic == 3 || subTopic == 7;
}

void DataStructures::setUpSubTopic(int subTopic) {
    // The triggers are switched off before the switch because sub-topics 2 and 3 have none: their
    // cases do not touch the triggers, and buttons of the page shown before would otherwise stay.
    ignoreErrors([] { ShowTriggerButtons(0, 0, 0); });
    struct Value {
        const char* caption;
        double value;
    };
    std::vector<Value> values;
    // Trigger(0) and Trigger(1) shown with their captions.
    auto twoActions = [this](const QString& first, const QString& second) {
        ignoreErrors([] { ShowTriggerButtons(-1, -1, 0); });
        ignoreErrors([&] { Trigger(0).setText(first); });
        ignoreErrors([&] { Trigger(1).setText(second); });
    };
    switch (subTopic) {
    case 0:
        ignoreErrors([] { ShowTriggerButtons(-1, -1, 0); });
        ignoreErrors([&] { Trigger(1).setText(QStringLiteral("New Values")); });
        showSortDirection();
        // The sort page asks for new values each time it is set up, the same call that its second
        // trigger and a changed range or item count make.
        NewSortValues();
        values = {{"Min Range", MinRange}, {"Max Range", MaxRange}, {"No. Data Items", DataItemCount}};
        break;
    case 1:
        ignoreErrors([] { ShowTriggerButtons(-1, 0, 0); });
        ignoreErrors([&] { Trigger(0).setText(QStringLiteral("New Values")); });
        values = {{"Size File #1.", FileSize1}, {"Size File #2.", FileSize2}};
        break;
    // The exchange sort covers all 25 values in place, not just the first SearchArraySize of them,
    // so a larger size typed later still finds ordered data. The order the values had before is
    // lost.
    case 2: {
        // The search needs the array in ascending order.
        for (int i = 0; i <= 23; ++i)
            for (int j = i + 1; j <= 24; ++j)
                if (DataValues[j] < DataValues[i]) std::swap(DataValues[i], DataValues[j]);
        values = {{"Array Size", SearchArraySize}, {"Search for?", SearchValue}, {"Main File Size", MainFileSize}};
        break;
    }
    case 3:
        values = {{"Array Size", SalesArraySize}, {"Start Index", StartIndex}, {"Counter", Counter},
                  {"Result Index", ResultIndex}};
        break;
    case 4:
        twoActions(QStringLiteral("PUSH to Stack"), QStringLiteral("POP from Stack"));
        values = {{"Stack Size", StackSize}, {"Data In Buffer", BufferValue}};
        break;
    case 5:
        twoActions(QStringLiteral("ADD to Queue"), QStringLiteral("REMOVE Data"));
        values = {{"Queue Size", QueueSize}, {"Data to Add", BufferValue}};
        break;
    case 6:
        twoActions(QStringLiteral("Insert Data"), QStringLiteral("Undo"));
        values = {{"Data Value", ListDataValue}, {"Insert Location", InsertLocation}};
        break;
    case 7:
        twoActions(QStringLiteral("Traverse"), QStringLiteral("Build Tree"));
        ignoreErrors([&] { Trigger(0).setEnabled(false); });
        break;
    default: break;
    }
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        ignoreErrors([&] { SelectButton(i).setText(QString::fromLatin1(values[static_cast<size_t>(i)].caption)); });
        // This write does not itself hold back the label's change handling, as ShowLabelValue does
        // for values that merely follow another entry.
        ignoreErrors([&] { WriteLabelCaption(&InputLabel(i), FormatValueExact(values[static_cast<size_t>(i)].value)); });
    }
    // The index of the last value button in use: three values give 2, and the tree page, which has
    // none, gives -1.
    LastValueIndex = static_cast<std::int16_t>(static_cast<int>(values.size()) - 1);
}

std::int16_t DataStructures::pageXOffset(int subTopic) const { return subTopic == 7 ? 0 : 50; }

void DataStructures::drawPage(int subTopic) {
    switch (subTopic) {
    case 0:
        // toCalcbox sizes the table only while the flag it is given is 0, so clearing the flag
        // lets a newly drawn page size its table again instead of relying on the size set for an
        // earlier one.
        CalcboxSized = 0;
        DrawBubbleSort();
        break;
    case 1:
        CalcboxSized = 0;
        NewMergeFiles();
        break;
    case 2: DrawBinarySearch(); break;
    case 3: DrawArraySum(); break;
    case 4: DrawStackDiagram(); break;
    case 5: DrawQueue(); break;
    case 6: DrawLinkedList(); break;
    case 7:
        // The page sets the table's surface back to its standard height:
        // the table sizes it for the zoom step again.
        TreeCalcboxSized = 0;
        DrawBinaryTree();
        break;
    default: break;
    }
}

void DataStructures::fillNotes(int subTopic) {
    // The range test comes first because the sub-topic is used directly as a row of the notes
    // table.
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic], NoteCoding::Utf8);
}

// Gives no heading in two cases: a sub-topic or index outside the table, and a null entry, which
// stands for a button that the sub-topic does not use. The range test must stay ahead of the table
// read.
std::optional<QString> DataStructures::valueHeading(int subTopic, int index) {
    if (subTopic < 0 || subTopic >= SubTopicCount || index < 0 || index > 3) return std::nullopt;
    if (const char* h = Headings[subTopic][index]) return QString::fromLatin1(h);
    return std::nullopt;
}

namespace {
// The bound of a count that must be at least 1 and at most `limit`.
EntryBounds countBounds(double value, double limit) {
    // One limit is handed on at a time, chosen by the value itself. With a limit of 21, an entry
    // of 0.4 is held against the lower limit 1, and an entry of 30 against 21.
    if (value < 1) return {{1, 2}};
    return {{limit, -1}};
}

// Whether a size typed for a stack or queue holding `held` items leaves too
// few places: the size it would come to is at least 1 and at most 21.
bool belowItemsHeld(double typed, int held) { return std::clamp(typed, 1.0, 21.0) < static_cast<double>(held); }
}  // namespace

// Only the stack size (4 * 4 + 0 = 16) and the queue size (5 * 4 + 0 = 20) have items to protect.
// Any other entry gets a held count of 0, which a clamped size of at least 1 can never fall below,
// so the answer is false.
bool DataStructures::sizeBelowItemsHeld(int subTopic, int index, double typed) const {
    const int held = subTopic * 4 + index == 16 ? StackDepth : subTopic * 4 + index == 20 ? QueueCount : 0;
    return belowItemsHeld(typed, held);
}

// Returns true when the entry was refused, and the caller must then leave the size alone. `size`
// is the size still in force, handed to RefuseEntry as text. `structure` must not be empty, since
// its first letter is made a capital for the title: "stack" gives "Stack Size Too Small."
bool DataStructures::refuseSizeBelowItemsHeld(double typed, double size, int held, const QString& structure,
                                              const QString& takeOut) {
    if (!belowItemsHeld(typed, held)) return false;
    const QString count = QString::number(held);
    QString title = structure;
    title[0] = title[0].toUpper();
    RefuseEntry(QStringLiteral("The ") + structure + QStringLiteral(" holds ") + count + QStringLiteral(" data items. ") +
                    takeOut + QStringLiteral(" data before making the ") + structure +
                    QStringLiteral(" size less than ") + count + u'.',
                title + QStringLiteral(" Size Too Small."), FormatDecimal(size, -1));
    return true;
}

// The one table of entry rules: for a value button it gives the field to write, the number to keep
// and the bounds to apply. It stores nothing itself, so enteredCaption can use it to preview an
// entry. Some bounds depend on other fields as they are now, so the result should be used at once
// and not kept.
DataStructures::BoxEntry DataStructures::boxEntry(int subTopic, int index, double entered) {
    const double value = std::fabs(entered);
    // The folded number is unique as long as the index stays below 4: sub-topic 6 with button 1 is
    // 25. A fifth value button would run into the next sub-topic's cases.
    switch (subTopic * 4 + index) {
    case 0: return {&MinRange, entered, {{99, -1}}};
    case 1: return {&MaxRange, entered, {{99, -1}}};
    case 2: return {&DataItemCount, value, {{25, -1}}};
    case 4: return {&FileSize1, value, {{12, -1}}};
    case 5: return {&FileSize2, value, {{12, -1}}};
    // The limit of 24 stays within the 25 values that setUpSubTopic sorts for the search.
    case 8: return {&SearchArraySize, value, {{24, -1}}};
    // The value sought keeps every digit typed; the file size is a whole
    // number a single holds exactly.
    case 9: return {&SearchValue, value, {{99999, -1}}};
    // A file of no records has nothing to search: at least one.
    case 10: return {&MainFileSize, value, countBounds(value, 1000000)};
    case 12: return {&SalesArraySize, value, countBounds(value, 21)};
    // The first location added must be a location of the array: 0 to size - 1.
    case 13: return {&StartIndex, value, {{SalesArraySize - 1, -1}}};
    // The locations added must end inside the array: with size 16 and start index 2 the count is
    // at most 14, which covers locations 2 to 15.
    case 14: return {&Counter, value, countBounds(value, SalesArraySize - StartIndex)};
    case 15: return {&ResultIndex, value, {{SalesArraySize - 1, -1}}};
    case 16: return {&StackSize, value, countBounds(value, 21)};
    case 17: return {&BufferValue, value, {{255, -1}}};
    // At the full size of 21, AddToQueue writes up to index 20, so raising this limit needs room
    // in QueueItems as well as the same change in belowItemsHeld.
    case 20: return {&QueueSize, value, countBounds(value, 21)};
    // The stack and queue pages share BufferValue, so a number typed on one of them appears on the
    // other.
    case 21: return {&BufferValue, value, {{255, -1}}};
    case 24: return {&ListDataValue, value, {{1000, -1}}};
    // Any record of the list can be followed by the new one, wherever an
    // undo has left the free rows. Location 0 names no record: the first
    // location is used, and the student is told so, as for a location past
    // the last record.
    case 25:
        if (value < 1) return {&InsertLocation, value, {{1, 0}}};
        return {&InsertLocation, value, {{static_cast<double>(highestRecordRow()), -1}}};
    // An unused button gets an entry whose field pointer is null, and both callers test that
    // pointer before using the rest.
    default: return {};
    }
}

// Looks up the rule, tests a stack or queue size against the items held, and only then stores and
// limits the number. The test has to come before the store, because a refused entry must leave the
// old size in place and the refusal shows that size.
void DataStructures::takeEnteredValue(int subTopic, int index) {
    const double entered = platform::Val(KeypadEntryText());
    const BoxEntry e = boxEntry(subTopic, index, entered);
    bool refused = false;
    if (subTopic * 4 + index == 16)
        refused = refuseSizeBelowItemsHeld(e.kept, StackSize, StackDepth, QStringLiteral("stack"), QStringLiteral("POP"));
    if (subTopic * 4 + index == 20)
        refused =
            refuseSizeBelowItemsHeld(e.kept, QueueSize, QueueCount, QStringLiteral("queue"), QStringLiteral("REMOVE"));
    if (e.value && !refused) {
        *e.value = e.kept;
        ignoreErrors([&] { LimitInputValue(*e.value, e.bounds); });
    }
    // Any of the four array values can upset the others: typing start index 14 in an array of 16
    // leaves room for two locations, so a counter of 3 drops to 2.
    if (subTopic == 3) keepArraySumInside();
    // A new range or number of items: new values to sort.
    if (subTopic == 0 && index >= 0 && index <= 2) NewSortValues();
}

// Works out the label text for an entry without storing it, from the same boxEntry rule and the
// same size test as takeEnteredValue, so the two have to change together. An entry that would be
// refused gives no text; a button without a field, or a number that BoundedText has no text for,
// gives `written` back.
std::optional<QString> DataStructures::enteredCaption(int subTopic, int index, const QString& entry,
                                                      const QString& written) {
    BoxEntry e = boxEntry(subTopic, index, platform::Val(entry));
    if (!e.value) return written;
    if (sizeBelowItemsHeld(subTopic, index, e.kept)) return std::nullopt;
    return BoundedText(e.kept, e.bounds).value_or(written);
}

void DataStructures::keepArraySumInside() {
    // Silently, as the values follow the one entered; their labels show it.
    auto fit = [this](double& value, double low, double high, int label) {
        // std::clamp is undefined when its upper limit is below its lower one, so the upper limit
        // is first raised to at least `low`.
        const double fitted = std::clamp(value, low, std::max(low, high));
        // A value that already fits returns here, which leaves its label as it was written.
        if (fitted == value) return;
        value = fitted;
        ignoreErrors([&] { ShowLabelValue(&InputLabel(label), FormatDecimal(value, -1)); });
    };
    // The start index must be fitted before the counter, whose limit is worked out from it. If the
    // size drops from 16 to 2, start index 2 becomes 1, the counter 3 then becomes 2 - 1 = 1, and
    // result index 11 becomes 1.
    fit(StartIndex, 0, SalesArraySize - 1, 1);
    fit(Counter, 1, SalesArraySize - StartIndex, 2);
    fit(ResultIndex, 0, SalesArraySize - 1, 3);
}

bool DataStructures::triggerAction(int subTopic, int index) {
    switch (subTopic * 4 + index) {
    case 0: ReverseSortDirection(); return true;
    case 1: NewSortValues(); return true;
    // Nothing is done at this point because the new files come from NewMergeFiles, which drawPage
    // calls for this sub-topic.
    case 4: return true;    // new files, merged
    case 16: PushStack(); return true;
    case 17: PopStack(); return true;
    case 20: AddToQueue(); return true;
    case 21: RemoveFromQueue(); return true;
    case 24: return InsertListData();
    case 25: return UndoListData();
    case 28: TraverseTreeStep(); return true;
    case 29: BuildTreeStep(); return true;
    default: return false;
    }
}

void DataStructures::Trigger_Click(int index) {
    TopicWindow::Trigger_Click(index);
    // Set after the base class has handled the click, since drawing that went through toCalcbox
    // leaves the table as the current picture with offset 0 and scale 1.
    CurrentPicture = Picture1;
    DrawXOffset = 50;
    DrawYScale = 1.28;
}

// ---- Shared pieces of the pages -------------------------------------------------

void DataStructures::setCalcboxHeight(int height) {
    ignoreErrors([&] { Calcbox->resize(Calcbox->width(), height); });
}

// Points drawing at the table and sizes it once per flag: the first call with 0 runs SizeCalcbox
// and sets the flag to -1, later calls skip it. The target, offset and scale are shared state, so
// toPicture must follow before anything is drawn on the main picture again.
void DataStructures::toCalcbox(int& sizedFlag) {
    CurrentPicture = Calcbox;
    DrawXOffset = 0;
    DrawYScale = 1;
    if (!sizedFlag) {
        ignoreErrors([] { SizeCalcbox(); });
        sizedFlag = -1;
    }
}

void DataStructures::toPicture() {
    CurrentPicture = Picture1;
    DrawXOffset = 50;
    DrawYScale = 1.28;
}

// ---- Stack and queue actions ----------------------------------------------------

void DataStructures::PushStack() {
    // A push is allowed up to and including the full size: with size 16, the sixteenth item goes
    // in and the seventeenth is refused. The shift below relies on this test, as it needs the last
    // place to be free.
    if (StackDepth + 1 > StackSize) {
        platform::MsgBox(QStringLiteral("Increase stack size or POP data."), platform::vbOKOnly, QStringLiteral("Stack Full."));
        return;
    }
    // -1 marks data going in and 0 data coming out; the queue actions set the same flag in the
    // same way.
    DirectionFlag = -1;
    OutBufferValue = 0;  // after a push the output buffer shows nothing taken out
    // Runs from the bottom up so that each item is copied before its place is overwritten;
    // starting at 1 would spread the top item through the whole stack. With size 16 it moves index
    // 14 to 15 first and index 0 to 1 last, which frees index 0 for the new item.
    for (int i = static_cast<int>(platform::roundHalfEven(StackSize)) - 1; i >= 1; --i) StackItems[i] = StackItems[i - 1];
    ++StackDepth;
    // The buffer value is stored with two decimals at most, so 12.346 goes in as 12.35.
    StackItems[0] = static_cast<double>(platform::Val(platform::Format(BufferValue, QStringLiteral("#0.00"))));
}

void DataStructures::PopStack() {
    if (StackDepth < 1) {
        platform::MsgBox(QStringLiteral("No data left in stack."), platform::vbOKOnly, QStringLiteral("Stack Empty."));
        return;
    }
    DirectionFlag = 0;
    // The top item must be taken before the shift, which overwrites index 0.
    OutBufferValue = StackItems[0];
    // Every held item moves up one place, also those below a stack size
    // that was reduced after they were pushed, so that none is lost or doubled.
    for (int i = 0; i < StackItems.ubound(); ++i) StackItems[i] = StackItems[i + 1];
    // The last place has no neighbour to copy from, so without this line it would keep a second
    // copy of the item moved up from it.
    StackItems[StackItems.ubound()] = 0;
    --StackDepth;
}

void DataStructures::AddToQueue() {
    if (QueueCount + 1 > QueueSize) {
        platform::MsgBox(QStringLiteral("Increase queue size or remove data."), platform::vbOKOnly, QStringLiteral("Buffer Full."));
        return;
    }
    DirectionFlag = -1;
    OutBufferValue = 0;  // after an add the output buffer shows nothing taken out
    // The front of the queue stays at index 0, so the number of items held is also the index of
    // the first free place: with three items at 0 to 2 the new one goes to 3. The count may be
    // raised only after this write.
    QueueItems[QueueCount] = static_cast<double>(platform::Val(platform::Format(BufferValue, QStringLiteral("#0.00"))));
    ++QueueCount;
}

void DataStructures::RemoveFromQueue() {
    if (QueueCount < 1) {
        platform::MsgBox(QStringLiteral("No data left in queue."), platform::vbOKOnly, QStringLiteral("Buffer Empty."));
        return;
    }
    DirectionFlag = 0;
    // Read before the shift puts the next item in the front place.
    OutBufferValue = QueueItems[0];
    // Every item moves one place towards the front; the place behind the
    // rear is cleared.
    for (int i = 0; i < QueueItems.ubound(); ++i) QueueItems[i] = QueueItems[i + 1];
    QueueItems[QueueItems.ubound()] = 0;
    --QueueCount;
}

}  // namespace tavimo
