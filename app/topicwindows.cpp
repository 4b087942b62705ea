#include "app/topicwindows.h"

#include "editors/expression/equationeditor.h"
#include "editors/expression/grapheditor.h"
#include "editors/expression/logiceditor.h"
#include "editors/statistics/statseditor.h"
#include "programming/computerprogramming.h"
#include "programming/programming.h"
#include "shell/menucommands.h"
#include "shell/topictable.h"
#include "topics/algebra/algebra0.h"
#include "topics/analogue/capacitors.h"
#include "topics/analogue/oscillators.h"
#include "topics/data/datafiles.h"
#include "topics/data/datahandling.h"
#include "topics/data/datastructures.h"
#include "topics/logic/booleanalgebra.h"
#include "topics/logic/combinationallogic.h"
#include "topics/logic/logicfamilies.h"
#include "topics/logic/logicinterfacing.h"
#include "topics/logic/logicgates1.h"
#include "topics/logic/logicgates2.h"
#include "topics/maths/graphing.h"
#include "topics/microhardware/alu.h"
#include "topics/microhardware/dataaddressbus.h"
#include "topics/microhardware/instructions.h"
#include "topics/microhardware/memoryaddressing.h"
#include "topics/microhardware/microcomputers.h"
#include "topics/microhardware/micromemory.h"
#include "topics/microhardware/microtiming.h"
#include "topics/numbers/binaryarithmetic.h"
#include "topics/numbers/binarynumbers.h"
#include "topics/numbers/numbersystems.h"
#include "topics/processor/addressingmodes.h"
#include "topics/processor/instr_1.h"
#include "topics/processor/instr_2.h"
#include "topics/processor/instr_3.h"
#include "topics/sequential/counters.h"
#include "topics/sequential/counting.h"
#include "topics/sequential/flipflop.h"
#include "topics/sequential/memorycells.h"
#include "topics/sequential/shiftregister.h"
#include "topics/statistics/dataanalysis.h"
#include "topics/systems/computerhardware.h"
#include "topics/systems/computersystems.h"
#include "topics/systems/systemdevelopment.h"

namespace tavimo {

void installTopicWindows() {
    setEditorWindowFactory(QStringLiteral("Programming"), &programmingWindow);
    setEditorWindowFactory(QStringLiteral("EquationEditor"), &equationEditorWindow);
    setEditorWindowFactory(QStringLiteral("LogicEditor"), &logicEditorWindow);
    setEditorWindowFactory(QStringLiteral("GraphEditor"), &graphEditorWindow);
    setEditorWindowFactory(QStringLiteral("StatsEditor"), &statsEditorWindow);
    // Group, window, slot, first and last position. A window gets its factory
    // (for example `&defaultTopicWindow<BinaryNumbers>`) once it is built;
    // until then its positions open nothing.
    setTopicWindowTable({
        {QStringLiteral("ComputerHardware"), 121, 1, 6, 16, &defaultTopicWindow<ComputerHardware>},
        {QStringLiteral("DataStructures"), 122, 2, 18, 25, &defaultTopicWindow<DataStructures>},
        {QStringLiteral("DataFiles"), 123, 3, 27, 34, &defaultTopicWindow<DataFiles>},
        {QStringLiteral("ComputerSystems"), 112, 4, 36, 40, &defaultTopicWindow<ComputerSystems>},
        {QStringLiteral("DataHandling"), 111, 5, 42, 48, &defaultTopicWindow<DataHandling>},
        {QStringLiteral("SystemDevelopment"), 113, 6, 50, 55, &defaultTopicWindow<SystemDevelopment>},
        {QStringLiteral("ComputerProgramming"), 114, 7, 57, 66, &defaultTopicWindow<ComputerProgramming>},
        {QStringLiteral("BinaryNumbers"), 89, 8, 68, 75, &defaultTopicWindow<BinaryNumbers>},
        {QStringLiteral("BinaryArithmetic"), 90, 9, 77, 83, &defaultTopicWindow<BinaryArithmetic>},
        {QStringLiteral("NumberSystems"), 51, 10, 85, 98, &defaultTopicWindow<NumberSystems>},
        {QStringLiteral("DataAnalysis"), 78, 11, 100, 112, &defaultTopicWindow<DataAnalysis>},
        {QStringLiteral("LogicGates1"), 79, 12, 114, 125, &defaultTopicWindow<LogicGates1>},
        {QStringLiteral("LogicGates2"), 80, 13, 127, 134, &defaultTopicWindow<LogicGates2>},
        {QStringLiteral("LogicFamilies"), 115, 14, 136, 142, &defaultTopicWindow<LogicFamilies>},
        {QStringLiteral("FlipFlop"), 81, 15, 144, 150, &defaultTopicWindow<FlipFlop>},
        {QStringLiteral("CombinationalLogic"), 82, 16, 152, 159, &defaultTopicWindow<CombinationalLogic>},
        // The header "Counters" stands over the Counting window's sub-topics
        // and "Counting" over the Counters window's.
        {QStringLiteral("Counting"), 83, 17, 161, 166, &defaultTopicWindow<Counting>},
        {QStringLiteral("Counters"), 84, 18, 168, 172, &defaultTopicWindow<Counters>},
        {QStringLiteral("ShiftRegister"), 85, 19, 174, 176, &defaultTopicWindow<ShiftRegister>},
        {QStringLiteral("LogicInterfacing"), 86, 20, 178, 181, &defaultTopicWindow<LogicInterfacing>},
        {QStringLiteral("BooleanAlgebra"), 88, 21, 183, 190, &defaultTopicWindow<BooleanAlgebra>},
        {QStringLiteral("MicroComputers"), 93, 22, 192, 194, &defaultTopicWindow<MicroComputers>},
        {QStringLiteral("DataAddressBus"), 94, 23, 196, 197, &defaultTopicWindow<DataAddressBus>},
        {QStringLiteral("MemoryAddressing"), 95, 24, 199, 200, &defaultTopicWindow<MemoryAddressing>},
        {QStringLiteral("Alu"), 96, 25, 202, 203, &defaultTopicWindow<Alu>},
        {QStringLiteral("MicroTiming"), 97, 26, 205, 206, &defaultTopicWindow<MicroTiming>},
        {QStringLiteral("Instructions"), 98, 27, 208, 211, &defaultTopicWindow<Instructions>},
        {QStringLiteral("MemoryCells"), 99, 28, 213, 216, &defaultTopicWindow<MemoryCells>},
        {QStringLiteral("MicroMemory"), 100, 29, 218, 219, &defaultTopicWindow<MicroMemory>},
        {QStringLiteral("AddressingModes"), 101, 30, 221, 230, &defaultTopicWindow<AddressingModes>},
        {QStringLiteral("Instr_1"), 102, 31, 232, 243, &defaultTopicWindow<Instr_1>},
        {QStringLiteral("Instr_2"), 103, 32, 245, 256, &defaultTopicWindow<Instr_2>},
        {QStringLiteral("Instr_3"), 104, 33, 258, 270, &defaultTopicWindow<Instr_3>},
    });
    // The mathematics and oscillator windows, which no contents position or
    // menu opens: window, slot and number of sub-topics; a factory as above.
    auto unlisted = [](const char* name, std::int16_t slot, int subTopics) {
        TopicWindowEntry e;
        e.name = QString::fromLatin1(name);
        e.slot = slot;
        e.subTopics = subTopics;
        return e;
    };
    setUnlistedTopicWindowTable({
        [&] {
            TopicWindowEntry e = unlisted("Graphing", Graphing::Slot, Graphing::SubTopicCount);
            e.factory = &defaultTopicWindow<Graphing>;
            e.menuCaption = QStringLiteral("Graphing");
            for (const char* title : Graphing::PageTitles) e.menuItems.push_back(QString::fromLatin1(title));
            return e;
        }(),
        [&] {
            TopicWindowEntry e = unlisted("Algebra0", Algebra0::Slot, Algebra0::SubTopicCount);
            e.factory = &defaultTopicWindow<Algebra0>;
            e.menuCaption = QStringLiteral("Algebra");
            for (const char* title : Algebra0::PageTitles) e.menuItems.push_back(QString::fromLatin1(title));
            return e;
        }(),
        [&] {
            TopicWindowEntry e = unlisted("Capacitors", 18, 3);
            e.factory = &defaultTopicWindow<Capacitors>;
            e.menuCaption = QStringLiteral("Capacitors");
            e.menuItems = {QStringLiteral("Capacitor Reactance."), QStringLiteral("Capacitors in Series."),
                           QStringLiteral("Capacitors in Parallel.")};
            return e;
        }(),
        [&] {
            TopicWindowEntry e = unlisted("Oscillators", Oscillators::Slot, Oscillators::SubTopicCount);
            e.factory = &defaultTopicWindow<Oscillators>;
            e.menuCaption = QStringLiteral("Oscillators");
            for (const char* title : Oscillators::PageTitles) e.menuItems.push_back(QString::fromLatin1(title));
            return e;
        }(),
    });
}

}  // namespace tavimo
