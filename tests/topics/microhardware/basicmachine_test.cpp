// The basic micro-computer page as a machine: random (seeded) runs of Clock
// presses and 4-bit words typed while the word button is offered, every step
// checked against this test's own model of the six-row ROM program, in which
// each row writes only the register or RAM location it names.
#include "microcomputersfixture.h"
#include "seedrange.h"

#include <QApplication>
#include <random>
#include <string>

using namespace tavimo;
using microcomputerstest::MicroComputersTest;

namespace basicmachine_test {

// The machine the page describes, from its opening state (row 1 executed):
//
//   1 Open I/P              the input opened: no register written
//   2 Read I/P              input register := the word at the input
//   3 Store RAM loc. 5.     location 5 := input register
//   4 Clear I/P             input register := 0000
//   5 Copy loc. 5. to O/P.  output register := location 5
//   6 Jump to Start.        nothing written; the next row is row 1
//
// The output register keeps its word from one run into the next until row 5
// writes it again. The word can be typed while rows 1 and 2 are the rows
// executed; from row 3 on the button is greyed.
struct Machine {
    int row = 1;  // the row executed, lit in the ROM
    QString word = QStringLiteral("1010");
    QString input = QStringLiteral("0000");
    QString output = QStringLiteral("0000");
    QString location5 = QStringLiteral("0000");

    void clock() {
        row = row % 6 + 1;
        switch (row) {
        case 2: input = word; break;
        case 3: location5 = input; break;
        case 4: input = QStringLiteral("0000"); break;
        case 5: output = location5; break;
        default: break;
        }
    }
    bool wordOffered() const { return row <= 2; }
    bool outputArrow() const { return row == 5 || row == 6; }
};

class BasicMachine : public MicroComputersTest {
protected:
    static QString everythingShown(MicroComputers& w) {
        QString s = QStringLiteral("row %1|%2|in %3|out %4|RAM").arg(highlightedRow(w)).arg(shown(w, 280, 205),
                                                                                         shown(w, 75, 22), shown(w, 470, 22));
        for (int n = 1; n <= 6; ++n) s += u' ' + shown(w, 90, 203 + 13 * (n - 1) + 1);
        s += QStringLiteral("|%1|word %2 %3")
                 .arg(lastDrawn(w, QStringLiteral("OUTPUT.")) > lastDrawn(w, QStringLiteral("INPUT.")) ? "OUTPUT."
                                                                                                       : "INPUT.")
                 .arg(w.InputLabel(0).text())
                 .arg(w.SelectButton(0).isEnabled() && w.InputLabel(0).isEnabled() ? "offered" : "greyed");
        return s;
    }
    static QString expected(const Machine& m) {
        QString s = QStringLiteral("row %1|ROM Address. %2.|in %3|out %4|RAM")
                        .arg(m.row)
                        .arg(m.row % 6 + 1)
                        .arg(m.input, m.output);
        for (int n = 1; n <= 6; ++n) s += u' ' + (n == 5 ? m.location5 : QStringLiteral("0000"));
        s += QStringLiteral("|%1|word %2 %3")
                 .arg(m.outputArrow() ? "OUTPUT." : "INPUT.")
                 .arg(m.word)
                 .arg(m.wordOffered() ? "offered" : "greyed");
        return s;
    }
};

// The example run twice: the second Open I/P, Read I/P and Store leave the
// output register holding the first run's word.
TEST_F(BasicMachine, TheOutputRegisterHoldsItsWordUntilCopyWritesIt) {
    MicroComputers& w = openPage(0);
    Machine model;
    ASSERT_EQ(everythingShown(w), expected(model));
    for (int press = 1; press <= 12; ++press) {
        if (press == 7) {
            enter(w, QStringLiteral("110"));
            model.word = QStringLiteral("0110");
        }
        clock(w, 1);
        model.clock();
        ASSERT_EQ(everythingShown(w), expected(model)) << "press " << press;
    }
    EXPECT_EQ(shown(w, 470, 22), QStringLiteral("0110"));
}

// Random runs, one a seed, 300 seeds (MICRO_SEEDS=FIRST:COUNT runs others);
// a redraw at the end shows the same.
TEST_F(BasicMachine, RandomPressesAndWordsMatchTheModel) {
    const microhardwaretest::SeedRange seeds = microhardwaretest::seedRange({512, 300});
    for (std::uint32_t seed = seeds.first; seed < seeds.first + seeds.count; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        QApplication::sendPostedEvents();
        std::mt19937 random(seed);
        MicroComputers& w = openPage(0);
        Machine model;
        ASSERT_EQ(everythingShown(w), expected(model));
        QString actions;
        for (int action = 0; action < 24; ++action) {
            if (model.wordOffered() && random() % 3 == 0) {
                const int value = static_cast<int>(random() % 16);
                enter(w, QString::number(value, 2));
                model.word = QString::number(value, 2).rightJustified(4, u'0');
                actions += QStringLiteral("W=%1 ").arg(model.word);
            } else {
                clock(w, 1);
                model.clock();
                actions += QStringLiteral("C ");
            }
            ASSERT_EQ(everythingShown(w), expected(model)) << actions.toStdString();
        }
        w.results();
        EXPECT_EQ(everythingShown(w), expected(model)) << actions.toStdString() << "redraw";
    }
}

}  // namespace basicmachine_test
