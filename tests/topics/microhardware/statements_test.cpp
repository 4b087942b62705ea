// What the micro-computer pages show step by step, against the notes and the
// instructions run: the program counter holds the next address while the
// row executed is lit; a read leaves the R/W line at 1 and a write at 0; the
// accumulator holds the sum with the flags it sets.
#include "microcomputersfixture.h"

#include "shell/shellstate.h"

#include <string>

using namespace tavimo;

namespace statements_test {

class MicroStatements : public microcomputerstest::MicroComputersTest {
protected:
    static QString notesOf(TopicWindow& w) {
        w.TheoryButton();
        return TheoryText1 + u' ' + TheoryText2 + u' ' + TheoryText3 + u' ' + TheoryText4;
    }
};

TEST_F(MicroStatements, TheCounterHoldsTheNextAddressWhileTheRowExecutedIsLit) {
    MicroComputers& w = openPage(0);
    const QString notes = notesOf(w);
    EXPECT_TRUE(notes.contains(QStringLiteral("The program counter holds the ROM address of the next instruction")));
    EXPECT_TRUE(notes.contains(QStringLiteral("The highlighted ROM row is the instruction just executed")));
    // The page opens with the first row, "Open I/P", done.
    for (int press = 0; press <= 13; ++press) {
        SCOPED_TRACE(press);
        if (press > 0) clock(w, 1);
        const int executed = press % 6 + 1;
        EXPECT_EQ(highlightedRow(w), executed);
        // After "Jump to Start." the next instruction is the first.
        const int next = executed == 6 ? 1 : executed + 1;
        EXPECT_EQ(shown(w, 280, 205), QStringLiteral("ROM Address. %1.").arg(next));
    }
}

struct SumCase {
    const char* name;
    int a, b;
};

class ArchitectureRun : public MicroStatements, public ::testing::WithParamInterface<SumCase> {};

// The binary of the low four bits of a value.
QString fourBits(int v) { return QString::number(v & 15, 2).rightJustified(4, u'0'); }

// Every step of the program: the R/W line at 1 for a read (the inputs, the
// ADD that fetches from RAM) and at 0 for a write (STA into RAM, OUT to the
// port); after ADD the accumulator holds the four bits of the sum and the
// flags it sets, and the sum is what STA stores and OUT sends.
TEST_P(ArchitectureRun, TheReadWriteLineAndTheFlagsFollowTheInstructions) {
    const SumCase& c = GetParam();
    MicroComputers& w = openPage(1);
    enter(w, QString::number(c.a), 0);
    enter(w, QString::number(c.b), 1);
    const int sum = c.a + c.b;
    const QString notes = notesOf(w);
    EXPECT_TRUE(notes.contains(QStringLiteral("the accumulator, which always holds the result of the last operation")));
    bool added = false, addSeen = false;
    for (int step = 0; step <= 7; ++step) {
        clock(w, 1);
        const QString run = instruction(w).trimmed();
        SCOPED_TRACE(run.toStdString());
        const QString op = run.left(3);
        const bool writes = op == QStringLiteral("STA") || op == QStringLiteral("OUT");
        for (const auto& p : {std::pair{70, 240}, {515, 110}, {495, 210}, {335, 155}})
            EXPECT_EQ(shown(w, p.first, p.second), writes ? QStringLiteral("0") : QStringLiteral("1"));
        if (op == QStringLiteral("ADD")) added = addSeen = true;
        if (op == QStringLiteral("RUN")) {
            // RUN after OUT starts the next run clean: nothing added yet.
            added = false;
            EXPECT_EQ(shown(w, 385, 220), QString());
            EXPECT_EQ(flags(w), QStringLiteral("O0 Z0 \"\""));
        }
        if (added) {
            EXPECT_EQ(shown(w, 385, 220), fourBits(sum)) << "the accumulator holds the sum";
            const bool overflow = sum > 15, zero = (sum & 15) == 0;
            EXPECT_TRUE(flags(w).startsWith(QStringLiteral("O%1 Z%2").arg(overflow ? 1 : 0).arg(zero ? 1 : 0)))
                << flags(w).toStdString();
        }
        if (run == QStringLiteral("STA 3")) {
            EXPECT_EQ(ramRow(w, 3), fourBits(sum));
        }
        if (op == QStringLiteral("OUT")) {
            EXPECT_EQ(shown(w, 510, 248), fourBits(sum));
        }
    }
    EXPECT_TRUE(addSeen);
}

INSTANTIATE_TEST_SUITE_P(Sums, ArchitectureRun,
                         ::testing::Values(SumCase{"EightAndEightOverflowToZero", 8, 8},
                                           SumCase{"ThreeAndFour", 3, 4}, SumCase{"FifteenAndOne", 15, 1},
                                           SumCase{"ZeroAndZero", 0, 0}, SumCase{"NineAndNine", 9, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

// The data bus page's notes name the widths PCs' data buses have had, the
// Pentium's 64 bits among them, as the computer systems notes do.
TEST_F(MicroStatements, TheDataBusNotesNameThePentiumsSixtyFourBits) {
    TopicWindow* w = open(196);
    ASSERT_NE(w, nullptr);
    const QString notes = notesOf(*w);
    EXPECT_TRUE(notes.contains(QStringLiteral("PCs have had sixteen, thirty-two and, since the Pentium, sixty-four bit "
                                              "data buses")))
        << notes.toStdString();
    EXPECT_FALSE(notes.contains(QStringLiteral("sixteen and thirty-two bit data buses are standard")));
}

}  // namespace statements_test
