// The table of topic windows that app/ gives the contents window.
#include "shelltestsupport.h"

#include "shell/contentstree.h"

#include <set>

using namespace tavimo;

namespace apptable_test {

using TopicTableTest = shelltest::ShellTest;

// Checks the table that ties contents groups 1 to 33 to topic windows against a list of expected
// names and slots. The list is in group order and, like contentsGroups(), is indexed by the group
// number minus one, while topicWindowForGroup and the GroupFirstPos and GroupLastPos arrays take
// the group number itself. One test compares names, slots and position ranges, the next compares
// group keys with window names, and the last sets and clears the factory of a table entry.
struct Expected {
    const char* name;
    int slot;
};

// Window and slot of groups 1..33.
const Expected Windows[] = {
    {"ComputerHardware", 121}, {"DataStructures", 122},    {"DataFiles", 123},          {"ComputerSystems", 112},
    {"DataHandling", 111},     {"SystemDevelopment", 113}, {"ComputerProgramming", 114}, {"BinaryNumbers", 89},
    {"BinaryArithmetic", 90},  {"NumberSystems", 51},      {"DataAnalysis", 78},        {"LogicGates1", 79},
    {"LogicGates2", 80},       {"LogicFamilies", 115},     {"FlipFlop", 81},            {"CombinationalLogic", 82},
    {"Counting", 83},          {"Counters", 84},           {"ShiftRegister", 85},       {"LogicInterfacing", 86},
    {"BooleanAlgebra", 88},    {"MicroComputers", 93},     {"DataAddressBus", 94},      {"MemoryAddressing", 95},
    {"Alu", 96},               {"MicroTiming", 97},        {"Instructions", 98},        {"MemoryCells", 99},
    {"MicroMemory", 100},      {"AddressingModes", 101},   {"Instr_1", 102},            {"Instr_2", 103},
    {"Instr_3", 104}};

TEST_F(TopicTableTest, EveryGroupHasItsWindowSlotAndPositions) {
    const auto& table = topicWindowTable();
    ASSERT_EQ(table.size(), 33u);
    TavimoTreeIndex& contents = platform::instance<TavimoTreeIndex>();
    std::set<int> usedSlots;
    for (int g = 1; g <= 33; ++g) {
        const TopicWindowEntry* e = topicWindowForGroup(g);
        ASSERT_NE(e, nullptr) << g;
        EXPECT_EQ(e->name, QString::fromLatin1(Windows[g - 1].name)) << g;
        EXPECT_EQ(e->slot, Windows[g - 1].slot) << g;
        EXPECT_EQ(e->firstPos, contents.GroupFirstPos[g]) << g;
        EXPECT_EQ(e->lastPos, contents.GroupLastPos[g]) << g;
        // Both ends belong to the range, hence the plus one: group 17 runs from 161 to 166, which
        // is six subtopics.
        EXPECT_EQ(e->lastPos - e->firstPos + 1, contentsGroups().at(static_cast<size_t>(g - 1)).subTopics.size())
            << g;
        // insert() gives false in second for a slot already in the set, so a duplicate is reported
        // at the later group. Slots index SubTopic, and two windows with one slot would overwrite
        // each other's subtopic.
        EXPECT_TRUE(usedSlots.insert(e->slot).second) << "slot used twice: " << e->slot;
        EXPECT_GE(e->slot, TopicSlotFirst);
        EXPECT_LE(e->slot, TopicSlotLast);
    }
}

TEST_F(TopicTableTest, HeaderKeysNameTheWindowsButForThreeGroups) {
    for (int g = 1; g <= 33; ++g) {
        const QString key = contentsGroups().at(static_cast<size_t>(g - 1)).key;
        const QString window = topicWindowForGroup(g)->name;
        // The key has an "s" after "System" that the window name lacks, so neither can stand in
        // for the other in a lookup.
        if (g == 6) EXPECT_EQ(key, QStringLiteral("SystemsDevelopment"));
        else if (g == 17) EXPECT_EQ(key, QStringLiteral("Counting")) << "over the Counting window";
        else if (g == 18) EXPECT_EQ(key, QStringLiteral("Counters")) << "over the Counters window";
        else EXPECT_EQ(key, window) << g;
    }
    // The header texts are the crossed ones.
    EXPECT_EQ(contentsGroups().at(16).text, QStringLiteral("Counters"));
    EXPECT_EQ(topicWindowForGroup(17)->name, QStringLiteral("Counting"));
}

TEST_F(TopicTableTest, FactoriesCanBeAddedOnlyForWindowsOfTheTable) {
    // The lambda may return null because the test looks at whether a factory is set, not at what
    // it makes.
    EXPECT_TRUE(setTopicWindowFactory(QStringLiteral("Alu"), [] { return nullptr; }));
    EXPECT_TRUE(static_cast<bool>(topicWindowNamed(QStringLiteral("Alu"))->factory));
    EXPECT_FALSE(setTopicWindowFactory(QStringLiteral("Graphing"), [] { return nullptr; }));
    // An empty factory is accepted for a known window and clears the entry.
    EXPECT_TRUE(setTopicWindowFactory(QStringLiteral("Alu"), {}));
    EXPECT_FALSE(static_cast<bool>(topicWindowNamed(QStringLiteral("Alu"))->factory));
}

}  // namespace
