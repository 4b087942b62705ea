// The micro-computer architecture page as a machine: random (seeded) runs of
// Clock presses and entries for A and B in any order, every step checked
// against this test's own model of the page's seven-instruction program, and
// the cases that pin what the accumulator, register A and the flags hold.
#include "microcomputersfixture.h"
#include "seedrange.h"

#include "shell/shellstate.h"
#include "shell/theory.h"

#include <QApplication>
#include <QStringList>
#include <array>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace tavimo;
using microcomputerstest::MicroComputersTest;

namespace architecturemachine_test {

// The machine the page describes: an input port read by INP, an accumulator
// that every input and result passes through, register A that ADD fetches
// its RAM operand into, six RAM locations, flags O (a sum that needs a fifth
// bit) and Z (four zero bits kept), and two output ports written by OUT.
//
//   0 RUN     a new run: RAM       4 STA 1   location 1 := accumulator
//             cleared, nothing read,
//             added, flagged or output
//   1 INP A   accumulator := A     5 ADD 5   register A := location 5,
//   2 STA 5   location 5 := acc.             accumulator := acc. + reg. A
//   3 INP B   accumulator := B     6 STA 3   location 3 := accumulator
//                                  7 OUT P   both outputs := accumulator
//
// An entry of A or B (its magnitude, rounded, at most 15) performs the
// instruction last performed again, from the machine as it stood before it;
// the flags are written by ADD and cleared by RUN alone, never by an entry. The pulse line names the values of
// the run in force: the A and B its INP instructions read, and the boxes'
// values for an input this run has still to read; the check line adds them.
// The input port holds the word INP reads: the one the last INP of the run
// read, or, before INP A, the one it will read (A's box).
struct Machine {
    int step = -1;      // the instruction last performed
    int a = 5, b = 9;   // the input boxes
    int acc = -1;       // -1: the register has not been written yet
    int regA = -1;
    std::array<int, 6> ram{};
    bool flagsWritten = false;
    bool overflow = false, zero = false;
    int output = -1;
    int readA = -1, readB = -1;  // what INP A and INP B read in this run
    int runA() const { return readA >= 0 ? readA : a; }
    int runB() const { return readB >= 0 ? readB : b; }
    int port() const { return readB >= 0 ? readB : runA(); }
};

struct Model {
    Machine now;
    Machine before;

    void perform(int step) {
        before = now;
        Machine& m = now;
        if (step == 0) {
            // The boxes outlast the run; the rest starts clean.
            Machine clean;
            clean.a = m.a;
            clean.b = m.b;
            m = clean;
        }
        m.step = step;
        switch (step) {
        case 0: break;
        case 1: m.acc = m.readA = m.a; break;
        case 2: m.ram[5] = m.acc; break;
        case 3: m.acc = m.readB = m.b; break;
        case 4: m.ram[1] = m.acc; break;
        case 5: {
            m.regA = m.ram[5];
            const int sum = m.acc + m.regA;
            m.acc = sum % 16;
            m.flagsWritten = true;
            m.overflow = sum > 15;
            m.zero = sum % 16 == 0;
            break;
        }
        case 6: m.ram[3] = m.acc; break;
        default: m.output = m.acc; break;
        }
    }
    void clock() { perform(now.step == 7 ? 0 : now.step + 1); }
    void enter(int index, int value) {
        const int kept = std::min(value, 15);
        const int a = index == 0 ? kept : now.a, b = index == 1 ? kept : now.b;
        const int step = now.step;
        now = before;
        now.a = a;
        now.b = b;
        perform(step);
    }
};

QString bits(int value) { return value < 0 ? QString() : QString::number(value, 2).rightJustified(4, u'0'); }

const char* const Instructions[8] = {"RUN ", "INP A", "STA 5", "INP B", "STA 1", "ADD 5", "STA 3", "OUT P"};

// What the page should show for the model's machine, in the fixture's
// reading of every cell a step writes.
QString expected(const Machine& m) {
    QString s = QStringLiteral("Clock Pulse = %1|Binary Value for A %2 : Binary Value for B %3|%4 + %5 = %6|%7|%8|")
                    .arg(m.step)
                    .arg(bits(m.runA()), bits(m.runB()))
                    .arg(m.runA())
                    .arg(m.runB())
                    .arg(m.runA() + m.runB())
                    .arg(bits(m.port()), QString::fromLatin1(Instructions[m.step]));
    for (int location = 0; location < 6; ++location) s += bits(m.ram[static_cast<size_t>(location)]) + QLatin1Char(' ');
    const QString message = m.overflow ? QStringLiteral("Overflow Error.")
                                       : (m.zero ? QStringLiteral("Result = Zero.") : QString());
    s += QStringLiteral("|%1|%2|%3|%3|O%4 Z%5 \"%6\"| ADD colour %7 | R/W ")
             .arg(bits(m.acc), bits(m.regA), bits(m.output))
             .arg(m.overflow ? 1 : 0)
             .arg(m.zero ? 1 : 0)
             .arg(message)
             .arg(platform::qbColor(m.step == 5 ? 9 : 4));
    // Inputs and ADD's fetch read; STA and OUT write.
    const bool reading = m.step == 0 || m.step == 1 || m.step == 3 || m.step == 5;
    s += QString(4, reading ? u'1' : u'0');
    return s;
}

class ArchitectureMachine : public MicroComputersTest {
protected:
    // The button panel: the two value boxes with their values, and Clock.
    static QString panel(MicroComputers& w) {
        return w.SelectButton(0).text() + u' ' + w.InputLabel(0).text() + u'|' + w.SelectButton(1).text() + u' ' +
               w.InputLabel(1).text() + u'|' + w.Trigger(0).text();
    }
    static QString expectedPanel(const Machine& m) {
        return QStringLiteral("Input A %1|Input B %2|Clock").arg(m.a).arg(m.b);
    }
};

// The accumulator shown is the one the next instructions work on: after
// INP B it holds B, STA 1 stores it, and ADD 5 adds location 5 to it through
// register A.
TEST_F(ArchitectureMachine, InputBReachesTheAccumulatorThatStaAndAddWorkOn) {
    MicroComputers& w = openPage(1);
    clock(w, 3);
    EXPECT_EQ(instruction(w), QStringLiteral("INP B"));
    EXPECT_EQ(shown(w, 385, 220), QStringLiteral("1001"));
    EXPECT_EQ(shown(w, 385, 230), QString());
    clock(w, 1);
    EXPECT_EQ(instruction(w), QStringLiteral("STA 1"));
    EXPECT_EQ(shown(w, 385, 220), QStringLiteral("1001"));
    EXPECT_EQ(ramRow(w, 1), QStringLiteral("1001"));
    EXPECT_EQ(ramRow(w, 5), QStringLiteral("0101"));
    clock(w, 1);
    EXPECT_EQ(instruction(w), QStringLiteral("ADD 5"));
    EXPECT_EQ(shown(w, 385, 230), QStringLiteral("0101")) << "location 5 fetched into register A";
    EXPECT_EQ(shown(w, 385, 220), QStringLiteral("1110")) << "1001 + 0101";
    // A redraw shows the same registers.
    w.results();
    EXPECT_EQ(shown(w, 385, 220), QStringLiteral("1110"));
    EXPECT_EQ(shown(w, 385, 230), QStringLiteral("0101"));
}

struct EntryCase {
    const char* name;
    int presses;  // Clock presses after opening, before the entry
    int index;    // 0 A, 1 B
    const char* entry;
    const char* accumulator;
    const char* registerA;
    const char* stored;  // the RAM row the step writes, or nullptr
    int location;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class ArchitectureEntry : public MicroComputersTest, public ::testing::WithParamInterface<EntryCase> {};

// An entry performs the current instruction again: an input reads the new
// value, the others work on what the registers and RAM hold.
TEST_P(ArchitectureEntry, PerformsTheCurrentInstructionAgainOnTheRegistersShown) {
    const EntryCase& c = GetParam();
    MicroComputers& w = openPage(1);
    clock(w, c.presses);
    enter(w, QString::fromLatin1(c.entry), c.index);
    EXPECT_EQ(shown(w, 10, 10), QStringLiteral("Clock Pulse = %1").arg(c.presses));
    EXPECT_EQ(shown(w, 385, 220), QString::fromLatin1(c.accumulator));
    EXPECT_EQ(shown(w, 385, 230), QString::fromLatin1(c.registerA));
    if (c.stored) {
        EXPECT_EQ(ramRow(w, c.location), QString::fromLatin1(c.stored));
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, ArchitectureEntry,
    ::testing::Values(EntryCase{"InpAReadsTheNewA", 1, 0, "3", "0011", "", nullptr, 0},
                      EntryCase{"StaFiveStoresTheAccumulator", 2, 0, "3", "0101", "", "0101", 5},
                      EntryCase{"InpBReadsTheNewB", 3, 1, "6", "0110", "", nullptr, 0},
                      EntryCase{"StaOneStoresTheAccumulator", 4, 1, "6", "1001", "", "1001", 1},
                      EntryCase{"AddAddsLocationFiveOnce", 5, 1, "2", "1110", "0101", nullptr, 0},
                      EntryCase{"StaThreeStoresTheSum", 6, 0, "1", "1110", "0101", "1110", 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The run in force, as the student meets it: an entry for an input the run
// has read already waits for the next run, and the check line and the pulse
// line name the values the program read, beside the output they gave.
// RUN then starts from a clean machine: nothing in the registers or at the
// outputs, the flags clear and ADD unlit until ADD.
struct RunCase {
    const char* name;
    std::vector<const char*> steps;  // "C" a Clock press, "A=n" / "B=n" an entry
    const char* pulse;               // the pulse line after the steps
    const char* values;              // the line of binary values
    const char* check;               // the check line
    const char* accumulator, *registerA, *output;
    const char* flags;
    int addColour;     // colour code of the ADD line
    const char* port;  // the input port: the word INP reads
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class ArchitectureRunInForce : public MicroComputersTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(ArchitectureRunInForce, ShowsTheValuesTheProgramRead) {
    const RunCase& c = GetParam();
    MicroComputers& w = openPage(1);
    for (const char* step : c.steps) {
        const QString s = QString::fromLatin1(step);
        if (s == u"C") clock(w, 1);
        else enter(w, s.mid(2), s.startsWith(u'A') ? 0 : 1);
    }
    EXPECT_EQ(shown(w, 10, 10), QString::fromLatin1(c.pulse));
    EXPECT_EQ(shown(w, 160, 10), QString::fromLatin1(c.values));
    EXPECT_EQ(shown(w, 15, 285), QString::fromLatin1(c.check));
    EXPECT_EQ(shown(w, 385, 220), QString::fromLatin1(c.accumulator));
    EXPECT_EQ(shown(w, 385, 230), QString::fromLatin1(c.registerA));
    EXPECT_EQ(shown(w, 510, 248), QString::fromLatin1(c.output));
    EXPECT_EQ(shown(w, 510, 288), QString::fromLatin1(c.output));
    EXPECT_EQ(flags(w), QString::fromLatin1(c.flags));
    EXPECT_EQ(colourShown(w, 270, 210), platform::qbColor(c.addColour));
    EXPECT_EQ(shown(w, 20, 223), QString::fromLatin1(c.port)) << "the input port";
    // A redraw shows the same.
    const QString before = everythingShown(w);
    w.results();
    EXPECT_EQ(everythingShown(w), before);
}

INSTANTIATE_TEST_SUITE_P(
    All, ArchitectureRunInForce,
    ::testing::Values(
        // A = 12 typed after INP A read 5: this run adds 5 + 9.
        RunCase{"EntryAfterInpAWaitsForTheNextRun", {"C", "C", "A=12", "C", "C", "C", "C", "C"}, "Clock Pulse = 7",
                "Binary Value for A 0101 : Binary Value for B 1001", "5 + 9 = 14", "1110", "0101", "1110",
                "O0 Z0 \"\"", 4, "1001"},
        // The next run reads 12: 12 + 9 = 21, kept as 0101 with the overflow flag.
        RunCase{"TheNextRunReadsTheNewA",
                {"C", "C", "A=12", "C", "C", "C", "C", "C", "C", "C", "C", "C", "C", "C", "C"}, "Clock Pulse = 6",
                "Binary Value for A 1100 : Binary Value for B 1001", "12 + 9 = 21", "0101", "1100", "",
                "O1 Z0 \"Overflow Error.\"", 4, "1001"},
        // Typed before INP A, the new A is the one this run reads.
        RunCase{"EntryBeforeInpAIsRead", {"A=12", "C"}, "Clock Pulse = 1",
                "Binary Value for A 1100 : Binary Value for B 1001", "12 + 9 = 21", "1100", "", "", "O0 Z0 \"\"", 4, "1100"},
        // B typed after INP B read 9, while ADD is the step shown.
        RunCase{"EntryAfterInpBWaitsForTheNextRun", {"C", "C", "C", "C", "C", "B=3"}, "Clock Pulse = 5",
                "Binary Value for A 0101 : Binary Value for B 1001", "5 + 9 = 14", "1110", "0101", "",
                "O0 Z0 \"\"", 9, "1001"},
        // B typed while INP A is the step shown: B is still to be read.
        RunCase{"EntryBeforeInpBIsRead", {"C", "B=3"}, "Clock Pulse = 1",
                "Binary Value for A 0101 : Binary Value for B 0011", "5 + 3 = 8", "0101", "", "", "O0 Z0 \"\"", 4, "0101"},
        // RUN after a whole run, then INP A: nothing added or sent out yet.
        RunCase{"ANewRunStartsClean", {"C", "C", "C", "C", "C", "C", "C", "C", "C"}, "Clock Pulse = 1",
                "Binary Value for A 0101 : Binary Value for B 1001", "5 + 9 = 14", "0101", "", "", "O0 Z0 \"\"", 4, "0101"},
        // RUN after an overflow clears the flag and its message.
        RunCase{"RunClearsTheFlags", {"A=15", "B=15", "C", "C", "C", "C", "C", "C", "C", "C"}, "Clock Pulse = 0",
                "Binary Value for A 1111 : Binary Value for B 1111", "15 + 15 = 30", "", "", "", "O0 Z0 \"\"", 4, "1111"},
        // An entry changes what the next instruction reading it uses, never a
        // flag ADD has set: A typed at pulse 6 or 7 (and at ADD itself) keeps
        // the carry and the zero flag beside the sum they were set by.
        RunCase{"AnEntryOfAAtPulseSixKeepsTheCarryAndZero",
                {"A=8", "B=8", "C", "C", "C", "C", "C", "C", "A=3"}, "Clock Pulse = 6",
                "Binary Value for A 1000 : Binary Value for B 1000", "8 + 8 = 16", "0000", "1000", "",
                "O1 Z1 \"Overflow Error.\"", 4, "1000"},
        RunCase{"AnEntryOfAAtPulseSevenKeepsTheCarry",
                {"A=13", "B=10", "C", "C", "C", "C", "C", "C", "C", "A=3"}, "Clock Pulse = 7",
                "Binary Value for A 1101 : Binary Value for B 1010", "13 + 10 = 23", "0111", "1101", "0111",
                "O1 Z0 \"Overflow Error.\"", 4, "1010"},
        RunCase{"AnEntryOfAAtAddKeepsItsFlags", {"A=9", "B=9", "C", "C", "C", "C", "C", "A=1"}, "Clock Pulse = 5",
                "Binary Value for A 1001 : Binary Value for B 1001", "9 + 9 = 18", "0010", "1001", "",
                "O1 Z0 \"Overflow Error.\"", 9, "1001"},
        RunCase{"AnEntryOfBAtPulseSixKeepsTheZeroFlag", {"A=0", "B=0", "C", "C", "C", "C", "C", "C", "B=7"},
                "Clock Pulse = 6", "Binary Value for A 0000 : Binary Value for B 0000", "0 + 0 = 0", "0000", "0000",
                "", "O0 Z1 \"Result = Zero.\"", 4, "0000"},
        // A typed at the last step: that run is over, and the next RUN shows
        // the new A with the registers empty again.
        RunCase{"RunAfterAnEntryAtTheLastStep", {"C", "C", "C", "C", "C", "C", "C", "A=1", "C"}, "Clock Pulse = 0",
                "Binary Value for A 0001 : Binary Value for B 1001", "1 + 9 = 10", "", "", "", "O0 Z0 \"\"", 4, "0001"}),
    [](const auto& info) { return std::string(info.param.name); });

// RUN after a whole run, entries included, shows the page as it opens: the
// caption RUN, RAM, accumulator, register A, outputs and flags cleared, only
// the boxes' values carried into the new run.
TEST_F(ArchitectureMachine, RunStartsTheMachineAsAtOpening) {
    for (const QStringList& entries : {QStringList{}, QStringList{QStringLiteral("A=8"), QStringLiteral("B=8")},
                                       QStringList{QStringLiteral("A=15"), QStringLiteral("B=1")}}) {
        SCOPED_TRACE(entries.join(u' ').toStdString());
        MicroComputers& w = openPage(1);
        for (const QString& e : entries) enter(w, e.mid(2), e.startsWith(u'A') ? 0 : 1);
        const QString atOpening = everythingShown(w);
        ASSERT_TRUE(atOpening.contains(QStringLiteral("|RUN |"))) << atOpening.toStdString();
        clock(w, 6);
        // An entry after ADD, which the next run reads.
        enter(w, w.InputLabel(0).text(), 0);
        clock(w, 2);
        EXPECT_EQ(everythingShown(w), atOpening);
        w.results();
        EXPECT_EQ(everythingShown(w), atOpening) << "redrawn";
    }
}

// Random runs: each press and entry, in any order, leaves the page showing
// the model's machine; a redraw at the end shows it again. One run a seed,
// 300 seeds (MICRO_SEEDS=FIRST:COUNT runs others).
TEST_F(ArchitectureMachine, RandomPressesAndEntriesMatchTheModel) {
    const microhardwaretest::SeedRange seeds = microhardwaretest::seedRange({126, 300});
    for (std::uint32_t seed = seeds.first; seed < seeds.first + seeds.count; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // What the run before posted (layout, deletions) is handled first,
        // as the event loop does between a student's actions.
        QApplication::sendPostedEvents();
        std::mt19937 random(seed);
        MicroComputers& w = openPage(1);
        Model model;
        model.perform(0);
        ASSERT_EQ(everythingShown(w), expected(model.now));
        ASSERT_EQ(panel(w), expectedPanel(model.now));
        QString actions;
        for (int action = 0; action < 30; ++action) {
            const int choice = static_cast<int>(random() % 10);
            if (choice < 6) {
                clock(w, 1);
                model.clock();
                actions += QStringLiteral("C ");
            } else {
                const int index = choice < 8 ? 0 : 1;
                const int value = static_cast<int>(random() % 21);
                enter(w, QString::number(value), index);
                model.enter(index, value);
                actions += QStringLiteral("%1=%2 ").arg(QChar(index == 0 ? u'A' : u'B')).arg(value);
            }
            ASSERT_EQ(everythingShown(w), expected(model.now)) << actions.toStdString();
            ASSERT_EQ(panel(w), expectedPanel(model.now)) << actions.toStdString();
            ASSERT_EQ(SuppressLabelChange, -1);
        }
        w.results();
        EXPECT_EQ(everythingShown(w), expected(model.now)) << actions.toStdString() << "redraw";
    }
}

// This machine's overflow flag is set by the carry out of the top bit of an
// unsigned addition (15 + 15 here, 300 on the 8-bit accumulator page); the
// notes of both pages say that a 6502 calls it C and keeps V for a signed
// overflow, so that 200 + 100 sets C and leaves V at 0 there.
struct FlagNoteCase {
    const char* name;
    int position;
};

void PrintTo(const FlagNoteCase& c, std::ostream* os) { *os << c.name; }

class OverflowFlagNotes : public MicroComputersTest, public ::testing::WithParamInterface<FlagNoteCase> {};

TEST_P(OverflowFlagNotes, SayHowTheFlagDiffersFromTheSixFiveOhTwosV) {
    TopicWindow* w = open(GetParam().position);
    ASSERT_NE(w, nullptr);
    w->TheoryButton();
    const QString notes = TheoryText1 + u' ' + TheoryText2 + u' ' + TheoryText3 + u' ' + TheoryText4;
    EXPECT_TRUE(notes.contains(QStringLiteral("carry out of the top bit"))) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("overflow flag V for a signed result out of range")));
    EXPECT_TRUE(notes.contains(QStringLiteral("200 + 100 there sets C and leaves V at 0")));
}

INSTANTIATE_TEST_SUITE_P(Pages, OverflowFlagNotes,
                         ::testing::Values(FlagNoteCase{"Architecture193", 193}, FlagNoteCase{"Accumulator203", 203}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace architecturemachine_test
