// The microprocessor memory window, driven from the contents tree, its
// address and R/W buttons and the keypad; every selected row, output and
// stored word is checked against the decoder's arithmetic (row = 2 A1 + A0).
#include "tests/common/testsupport.h"
#include "tests/topics/logic/logicfixture.h"
#include "seedrange.h"

#include "shell/theory.h"
#include "topics/microhardware/micromemory.h"

#include <QApplication>
#include <ostream>
#include <random>
#include <set>
#include <string>

using namespace tavimo;
using platform::DrawItem;

namespace micromemory_test {

constexpr int MicroMemoryFirstPosition = 218;
constexpr int MicroMemorySlot = 100;
constexpr int MicroMemoryOffset = 75;

constexpr platform::OleColor Blue = 1, Red = 4, Magenta = 5, DarkYellow = 6, Grey = 8, LightBlue = 9,
                             LightRed = 12, White = 15;

class MicroMemoryTest : public logictest::LogicTest {
protected:
    MicroMemory& openSub(int subTopic) {
        TopicWindow* w = open(MicroMemoryFirstPosition + subTopic);
        EXPECT_NE(w, nullptr);
        return *qobject_cast<MicroMemory*>(w);
    }

    static QString shown(const MicroMemory& w, int x, int y) { return shownAt(*w.Picture1, x, y, MicroMemoryOffset); }
    // The colour of the last text drawn at a drawing point.
    static platform::OleColor colourAt(const MicroMemory& w, int x, int y) {
        const auto found = textsAt(*w.Picture1, x, y, MicroMemoryOffset);
        return found.empty() ? platform::OleColor(-1) : found.back()->colour;
    }
    static QString bit(bool one) { return one ? QStringLiteral("1") : QStringLiteral("0"); }

    // The level the decoder shows on each of its four outputs, row 0 first.
    static QString decoderOutputs(const MicroMemory& w) {
        const int ys[4] = {55, 95, 165, 222};
        QString levels;
        for (int y : ys) levels += shown(w, 55, y);
        return levels;
    }
    // The ROM outputs D3 to D0 as they stand under the data lines.
    static QString romOutputs(const MicroMemory& w) { return dataColumns(w, 395, 256); }
    // What shows on row y in the four data columns, D3 first; D0's column is at x0.
    static QString dataColumns(const MicroMemory& w, int x0, int y) {
        QString levels;
        for (int b = 3; b >= 0; --b) levels += shown(w, x0 - 80 * b, y);
        return levels;
    }
    // A stored ROM row, D3 first.
    static QString romRow(const MicroMemory& w, int row) {
        QString word;
        for (int b = 3; b >= 0; --b) word += w.RomBits[row][b];
        return word;
    }
    // The colour of the last line that starts at drawing point (x, y).
    static platform::OleColor lineColourFrom(const MicroMemory& w, int x, int y) {
        platform::OleColor colour = -1;
        for (const DrawItem& d : w.Picture1->drawn()) {
            if (d.kind == DrawItem::Kind::Line && std::abs(d.p1.x() - (x + MicroMemoryOffset)) < 0.5 &&
                std::abs(d.p1.y() - y * 1.28) < 0.5)
                colour = d.colour;
        }
        return colour;
    }
    // Presses A0 and A1 until the lines select `row`.
    static void selectRow(MicroMemory& w, int row) {
        if ((w.LineA0 != 0) != ((row & 1) != 0)) w.Trigger(0).click();
        if ((w.LineA1 != 0) != ((row & 2) != 0)) w.Trigger(1).click();
        ASSERT_EQ(w.SelectedRow, row);
    }
    // The RAM data lines D3 to D0 and the cells of a row, D3 first.
    static QString ramDataLines(const MicroMemory& w) { return dataColumns(w, 370, 281); }
    static QString ramCells(const MicroMemory& w, int row) { return dataColumns(w, 365, 37 + 70 * row); }
};

// ---- Each sub-topic as the contents tree opens it ---------------------------------------

struct MicroMemorySubTopicCase {
    int sub;
    const char* title;
    const char* trigger2;
    bool valueButton;
    const char* rowCaption;
};

class MicroMemorySubTopic : public MicroMemoryTest,
                            public ::testing::WithParamInterface<MicroMemorySubTopicCase> {};

TEST_P(MicroMemorySubTopic, OpensWithItsCaptionButtonsFlagsAndNotes) {
    const MicroMemorySubTopicCase& c = GetParam();
    MicroMemory& w = openSub(c.sub);
    const QString caption = QStringLiteral("MICROPROCESSOR MEMORY:   ") + QString::fromLatin1(c.title);
    EXPECT_EQ(SubTopic[MicroMemorySlot], c.sub);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(w.SSPanel1->Caption(), caption);
    EXPECT_FALSE(w.SSPanel1->isHidden());

    // The three action buttons on both pages, read from left to right as R/W or Re-Program, A1, A0.
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("A0"));
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("A1"));
    EXPECT_EQ(w.Trigger(2).text(), QString::fromLatin1(c.trigger2));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(w.Trigger(i).isHidden()) << i;
    EXPECT_LT(w.Trigger(2).x(), w.Trigger(1).x());
    EXPECT_LT(w.Trigger(1).x(), w.Trigger(0).x());

    EXPECT_EQ(w.SelectButton(0).isHidden(), !c.valueButton);
    EXPECT_EQ(w.InputLabel(0).isHidden(), !c.valueButton);
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(w.SelectButton(i).isHidden()) << i;
    EXPECT_EQ(w.SelectButton(0).text(), QString::fromLatin1(c.rowCaption));

    EXPECT_EQ(ToolbarMask[MicroMemorySlot], 7);
    EXPECT_TRUE(w.Calcbox->drawn().empty());
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    EXPECT_EQ(CurrentPicture, w.Picture1);
    EXPECT_EQ(SuppressLabelChange, -1);

    w.TheoryButton();
    for (const QString* t : {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4}) EXPECT_FALSE(t->isEmpty());
    ASSERT_TRUE(platform::isLoaded<Theory>());
    EXPECT_EQ(testing_support::loadedWindow<Theory>().Caption(), caption);
}

INSTANTIATE_TEST_SUITE_P(All, MicroMemorySubTopic,
                         ::testing::Values(MicroMemorySubTopicCase{0, "Read Only Memory.", "Re-Program", false,
                                                                   "Data Row 1."},
                                           MicroMemorySubTopicCase{1, "Random Access Memory.", "R/W", true,
                                                                   "Data Row 0."}));

TEST_F(MicroMemoryTest, ANumberWithoutAPageDrawsNothingAndHasNoNotes) {
    MicroMemory& w = openSub(0);
    SubTopic[MicroMemorySlot] = 2;
    w.results();
    EXPECT_TRUE(w.Picture1->drawn().empty());
    TheoryText1 = QStringLiteral("left over");
    w.TheoryButton();
    EXPECT_TRUE(TheoryText1.isEmpty());
}

// ---- Read only memory ---------------------------------------------------------------------------

TEST_F(MicroMemoryTest, RomPageOpensOnRowOneAndARedrawKeepsItsBitsAndRow) {
    MicroMemory& w = openSub(0);
    EXPECT_EQ(w.LineA0, -1);
    EXPECT_EQ(w.LineA1, 0);
    EXPECT_EQ(w.SelectedRow, 1);
    EXPECT_EQ(decoderOutputs(w), QStringLiteral("0100"));
    EXPECT_EQ(shown(w, 26, 268), QStringLiteral("1"));  // A0
    EXPECT_EQ(shown(w, 6, 268), QStringLiteral("0"));   // A1
    EXPECT_EQ(romOutputs(w), romRow(w, 1));

    // A redraw draws the programmed bits and the row as they are.
    QString programmed;
    for (int r = 0; r < 4; ++r) programmed += romRow(w, r);
    w.results();
    QString after;
    for (int r = 0; r < 4; ++r) after += romRow(w, r);
    EXPECT_EQ(after, programmed);
    EXPECT_EQ(w.LineA0, -1);
    EXPECT_EQ(w.SelectedRow, 1);
    EXPECT_EQ(decoderOutputs(w), QStringLiteral("0100"));
    EXPECT_EQ(romOutputs(w), romRow(w, 1));
}

TEST_F(MicroMemoryTest, EveryCellShowsItsStoredBitAsADiodeAndALevel) {
    MicroMemory& w = openSub(0);
    for (int r = 0; r < 4; ++r) {
        for (int b = 0; b < 4; ++b) {
            SCOPED_TRACE(testing::Message() << "row " << r << " bit " << b);
            const int x = 330 - 80 * b, y = 15 + 70 * r;
            const bool one = w.RomBits[r][b] == QStringLiteral("1");
            ASSERT_TRUE(one || w.RomBits[r][b] == QStringLiteral("0"));
            EXPECT_EQ(shown(w, x + 35, y + 12), bit(one));
            EXPECT_EQ(colourAt(w, x + 35, y + 12), platform::qbColor(Red));
            // A good diode in light red, a fused one greyed out.
            EXPECT_EQ(lineColourFrom(w, x, y - 5), platform::qbColor(one ? LightRed : Grey));
        }
    }
}

TEST_F(MicroMemoryTest, AddressButtonsSelectTheDecodedRowAndShowItsBits) {
    MicroMemory& w = openSub(0);
    // From A0 = 1: A1 gives row 3, A0 row 2, A1 row 0, A0 row 1.
    const struct {
        int button;
        int row;
    } presses[] = {{1, 3}, {0, 2}, {1, 0}, {0, 1}};
    for (const auto& p : presses) {
        w.Trigger(p.button).click();
        SCOPED_TRACE(testing::Message() << "row " << p.row);
        EXPECT_EQ(w.SelectedRow, 2 * (w.LineA1 != 0) + (w.LineA0 != 0));
        EXPECT_EQ(w.SelectedRow, p.row);
        EXPECT_EQ(w.SelectButton(0).text(), QStringLiteral("Data Row %1.").arg(p.row));
        // Only the selected row's decoder output is high.
        QString oneHot = QStringLiteral("0000");
        oneHot[p.row] = QLatin1Char('1');
        EXPECT_EQ(decoderOutputs(w), oneHot);
        EXPECT_EQ(shown(w, 26, 268), bit(w.LineA0 != 0));
        EXPECT_EQ(shown(w, 6, 268), bit(w.LineA1 != 0));
        EXPECT_EQ(romOutputs(w), romRow(w, p.row));
        EXPECT_EQ(colourAt(w, 395, 256), platform::qbColor(Blue));
    }
    // The buttons act on the picture without a redraw, at the page's offset.
    EXPECT_EQ(DrawXOffset, MicroMemoryOffset);
    EXPECT_EQ(w.Caption(), QStringLiteral("MICROPROCESSOR MEMORY:   Read Only Memory."));
}

TEST_F(MicroMemoryTest, ReProgramDrawsNewBitsAndKeepsTheRow) {
    MicroMemory& w = openSub(0);
    w.Trigger(1).click();  // row 3
    std::set<QString> contents;
    bool mixed = false;
    for (int i = 0; i < 6; ++i) {
        w.Trigger(2).click();
        EXPECT_EQ(w.SelectedRow, 3);
        EXPECT_EQ(romOutputs(w), romRow(w, 3));
        QString all;
        for (int r = 0; r < 4; ++r) all += romRow(w, r);
        contents.insert(all);
        // Every bit seeds the generator again within the same instant: the
        // cells must still differ from one another.
        mixed = mixed || (all.contains(QLatin1Char('0')) && all.contains(QLatin1Char('1')));
    }
    EXPECT_TRUE(mixed);
    EXPECT_GT(contents.size(), 1u);
}

// ---- Random access memory --------------------------------------------------------------------

TEST_F(MicroMemoryTest, RamPageOpensInWriteModeOnRowZeroWithEveryCellAtZero) {
    MicroMemory& w = openSub(1);
    EXPECT_EQ(w.LineA0, 0);
    EXPECT_EQ(w.LineA1, 0);
    EXPECT_EQ(w.ReadMode, 0);
    EXPECT_EQ(decoderOutputs(w), QStringLiteral("1000"));
    for (int r = 0; r < 4; ++r) EXPECT_EQ(ramCells(w, r), QStringLiteral("0000")) << r;
    for (int r = 0; r < 4; ++r) EXPECT_EQ(w.RamWords[r], QStringLiteral("0000")) << r;
    EXPECT_TRUE(w.SelectButton(0).isEnabled());
    // The write dot is red, the read dot white.
    std::vector<const DrawItem*> dots;
    for (const DrawItem& d : w.Picture1->drawn())
        if (d.kind == DrawItem::Kind::Circle && std::abs(d.p1.x() - (398 + MicroMemoryOffset)) < 0.5) dots.push_back(&d);
    ASSERT_GE(dots.size(), 2u);
    EXPECT_NEAR(dots[dots.size() - 1]->p1.y(), 88 * 1.28, 0.5);
    EXPECT_EQ(dots[dots.size() - 1]->fillColour, platform::qbColor(Red));
    EXPECT_NEAR(dots[dots.size() - 2]->p1.y(), 168 * 1.28, 0.5);
    EXPECT_EQ(dots[dots.size() - 2]->fillColour, platform::qbColor(White));
}

struct MicroMemoryWriteCase {
    int row;
    const char* entry;
    const char* word;  // stored, D3 first
    const char* label;
};

void PrintTo(const MicroMemoryWriteCase& c, std::ostream* os) { *os << "row " << c.row << " entry " << c.entry; }

class MicroMemoryWrite : public MicroMemoryTest, public ::testing::WithParamInterface<MicroMemoryWriteCase> {};

TEST_P(MicroMemoryWrite, StoresFourDigitsInTheSelectedRow) {
    const MicroMemoryWriteCase& c = GetParam();
    MicroMemory& w = openSub(1);
    selectRow(w, c.row);
    EXPECT_EQ(w.SelectButton(0).text(), QStringLiteral("Data Row %1.").arg(c.row));
    enter(w, QString::fromLatin1(c.entry));
    EXPECT_EQ(w.RamWords[c.row], QString::fromLatin1(c.word));
    EXPECT_EQ(w.InputLabel(0).text(), QString::fromLatin1(c.label));
    EXPECT_EQ(ramDataLines(w), QString::fromLatin1(c.word));
    EXPECT_EQ(ramCells(w, c.row), QString::fromLatin1(c.word));
    EXPECT_EQ(colourAt(w, 370, 281), platform::qbColor(LightRed));
    EXPECT_EQ(colourAt(w, 365, 37 + 70 * c.row), platform::qbColor(Red));
    for (int r = 0; r < 4; ++r)
        if (r != c.row) { EXPECT_EQ(w.RamWords[r], QStringLiteral("0000")) << r; }
}

INSTANTIATE_TEST_SUITE_P(All, MicroMemoryWrite,
                         ::testing::Values(MicroMemoryWriteCase{2, "101", "0101", "0101"},
                                           MicroMemoryWriteCase{0, "000011", "0011", "0011"},
                                           MicroMemoryWriteCase{3, "00001010", "1010", "1010"},
                                           MicroMemoryWriteCase{3, "1111", "1111", "1111"},
                                           MicroMemoryWriteCase{1, "1000", "1000", "1000"},
                                           MicroMemoryWriteCase{1, "0", "0000", "0000"}));

// The box names the selected row's word while the keypad is open and after
// it closes on Cancel or on an empty OK; the same word typed again is stored.
TEST_F(MicroMemoryTest, TheValueBoxKeepsTheRowsWordAndTheSameWordStoresAgain) {
    MicroMemory& w = openSub(1);
    enter(w, QStringLiteral("101"));
    selectRow(w, 3);
    w.SelectButton(0).click();
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("0000"));
    pad()->Cancel->click();
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("0000"));
    selectRow(w, 0);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("0101"));
    w.SelectButton(0).click();
    ASSERT_NE(pad(), nullptr);
    pad()->OK->click();
    EXPECT_EQ(pad(), nullptr);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("0101")) << "OK on an empty entry";
    EXPECT_EQ(w.RamWords[0], QStringLiteral("0101"));
    selectRow(w, 3);
    enter(w, QStringLiteral("101"));
    EXPECT_EQ(w.RamWords[0], QStringLiteral("0101"));
    EXPECT_EQ(w.RamWords[3], QStringLiteral("0101"));
    EXPECT_EQ(pad(), nullptr);
}

// The value box sits under the button that names the selected row: after
// every press of A0, A1 or R/W it shows that row's word, whatever row was
// entered last. The memory here is the test's own: four 4-bit words; an entry
// of more than four digits (zeros in front aside) is refused.
struct RowBoxCase {
    const char* name;
    std::vector<const char*> steps;  // "A0", "A1", "R/W" or a binary entry
};

void PrintTo(const RowBoxCase& c, std::ostream* os) { *os << c.name; }

class RowBox : public MicroMemoryTest, public ::testing::WithParamInterface<RowBoxCase> {
protected:
    // The test's own RAM: four words, the row the address lines select and
    // the R/W mode. Each step is made on the page and on the model, and the
    // page must then show the model's row, its word and its data lines.
    struct Ram {
        QString words[4] = {QStringLiteral("0000"), QStringLiteral("0000"), QStringLiteral("0000"),
                            QStringLiteral("0000")};
        bool a0 = false, a1 = false, reading = false;
        bool driven = false;  // the data lines, once a press or a stored entry drove them
        int row() const { return (a1 ? 2 : 0) + (a0 ? 1 : 0); }
    };
    static void step(MicroMemory& w, Ram& ram, const QString& s) {
        SCOPED_TRACE(s.toStdString());
        const int row = ram.row();
        if (s == QLatin1String("A0") || s == QLatin1String("A1") || s == QLatin1String("R/W")) {
            if (s == QLatin1String("A0")) ram.a0 = !ram.a0;
            if (s == QLatin1String("A1")) ram.a1 = !ram.a1;
            if (s == QLatin1String("R/W")) ram.reading = !ram.reading;
            w.Trigger(s == QLatin1String("A0") ? 0 : s == QLatin1String("A1") ? 1 : 2).click();
            ram.driven = true;
            const int now = ram.row();
            EXPECT_EQ(w.SelectButton(0).text(), QStringLiteral("Data Row %1.").arg(now));
            EXPECT_EQ(w.InputLabel(0).text(), ram.words[now]);
            EXPECT_EQ(ramDataLines(w), ram.words[now]);
            EXPECT_EQ(ramCells(w, now), ram.words[now]);
            EXPECT_EQ(w.SelectButton(0).isEnabled(), !ram.reading);
        } else {
            ASSERT_FALSE(ram.reading) << "entries are made in write mode";
            enter(w, s);
            QString significant = s;
            while (significant.size() > 1 && significant.startsWith(u'0')) significant.remove(0, 1);
            if (significant.size() <= 4) {
                ram.words[row] = significant.rightJustified(4, u'0');
                ram.driven = true;
            }
            EXPECT_EQ(w.RamWords[row], ram.words[row]);
            EXPECT_EQ(w.InputLabel(0).text(), ram.words[row]);
            EXPECT_EQ(ramDataLines(w), ram.driven ? ram.words[row] : QString()) << "a refused entry drives nothing";
            EXPECT_EQ(ramCells(w, row), ram.words[row]);
        }
        for (int r = 0; r < 4; ++r) EXPECT_EQ(w.RamWords[r], ram.words[r]) << r;
    }
};

TEST_P(RowBox, ShowsTheWordOfTheRowItNames) {
    MicroMemory& w = openSub(1);
    Ram ram;
    for (const char* s : GetParam().steps) step(w, ram, QString::fromLatin1(s));
}

// Seeded random runs of address presses, mode changes and entries of one to
// eight binary digits, in any order: one run a seed, 200 seeds
// (MICRO_SEEDS=FIRST:COUNT runs others).
TEST_F(RowBox, RandomStepsShowTheSelectedRowsWord) {
    const microhardwaretest::SeedRange seeds = microhardwaretest::seedRange({219, 200});
    for (std::uint32_t seed = seeds.first; seed < seeds.first + seeds.count; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // What the run before posted (layout, deletions) is handled first,
        // as the event loop does between a student's actions.
        QApplication::sendPostedEvents();
        std::mt19937 random(seed);
        MicroMemory& w = openSub(1);
        // The mode lives as long as the window: a run that finds the page in
        // read mode presses R/W first, and that press, like every press,
        // drives the data lines with the selected row's word.
        Ram ram;
        ram.reading = w.ReadMode != 0;
        if (ram.reading) step(w, ram, QStringLiteral("R/W"));
        ASSERT_FALSE(ram.reading);
        for (int i = 0; i < 30; ++i) {
            const int choice = static_cast<int>(random() % 6);
            if (choice < 3 || ram.reading) {
                step(w, ram, QString::fromLatin1(choice == 0 ? "A0" : choice == 1 ? "A1" : "R/W"));
            } else {
                QString digits;
                const int count = 1 + static_cast<int>(random() % 8);
                for (int d = 0; d < count; ++d) digits += QLatin1Char(random() % 3 == 0 ? '1' : '0');
                step(w, ram, digits);
            }
            if (HasFatalFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, RowBox,
    ::testing::Values(RowBoxCase{"RowTwoAfterRowZero", {"A1", "0110", "A1", "1001", "A1"}},
                      RowBoxCase{"EveryRow", {"1", "A0", "10", "A1", "11", "A0", "100", "A1", "A0", "A1", "A0"}},
                      RowBoxCase{"LongEntryIsRefused", {"A0", "110011", "A0", "A0"}},
                      RowBoxCase{"ZerosInFrontAreTaken", {"A0", "000011", "A0", "A0"}},
                      RowBoxCase{"ReadMode", {"A1", "1111", "R/W", "A1", "A1", "A0", "R/W"}},
                      RowBoxCase{"EmptyRow", {"A0", "A1"}}),
    [](const ::testing::TestParamInfo<RowBoxCase>& info) { return std::string(info.param.name); });

TEST_F(MicroMemoryTest, ReadModeDisablesEntryAndReadsTheChosenRow) {
    MicroMemory& w = openSub(1);
    selectRow(w, 2);
    enter(w, QStringLiteral("1001"));
    selectRow(w, 1);
    enter(w, QStringLiteral("110"));

    w.Trigger(2).click();
    EXPECT_EQ(w.ReadMode, -1);
    EXPECT_FALSE(w.SelectButton(0).isEnabled());
    EXPECT_FALSE(w.InputLabel(0).isEnabled());
    EXPECT_EQ(shown(w, 60, 290), QStringLiteral("1"));  // R/W high: read
    EXPECT_EQ(colourAt(w, 60, 290), platform::qbColor(DarkYellow));

    const char* words[4] = {"0000", "0110", "1001", "0000"};
    for (int row : {2, 0, 1, 3}) {
        selectRow(w, row);
        EXPECT_EQ(ramDataLines(w), QString::fromLatin1(words[row])) << row;
        EXPECT_EQ(ramCells(w, row), QString::fromLatin1(words[row])) << row;
    }
    // Back to write mode.
    w.Trigger(2).click();
    EXPECT_EQ(w.ReadMode, 0);
    EXPECT_EQ(shown(w, 60, 290), QStringLiteral("0"));
    EXPECT_TRUE(w.SelectButton(0).isEnabled());
    EXPECT_TRUE(w.InputLabel(0).isEnabled());
}

TEST_F(MicroMemoryTest, ARedrawShowsTheStoredWordsTheRowAndItsDataLines) {
    MicroMemory& w = openSub(1);
    enter(w, QStringLiteral("1011"));
    selectRow(w, 3);
    enter(w, QStringLiteral("110"));
    w.Trigger(2).click();  // read
    w.results();
    EXPECT_EQ(w.LineA0, -1);
    EXPECT_EQ(w.LineA1, -1);
    EXPECT_EQ(w.SelectedRow, 3);
    EXPECT_EQ(decoderOutputs(w), QStringLiteral("0001"));
    EXPECT_EQ(ramCells(w, 0), QStringLiteral("1011"));
    EXPECT_EQ(ramCells(w, 1), QStringLiteral("0000"));
    EXPECT_EQ(ramCells(w, 3), QStringLiteral("0110"));
    EXPECT_EQ(ramDataLines(w), QStringLiteral("0110"));
    EXPECT_EQ(shown(w, 60, 290), QStringLiteral("1"));  // R/W high: read
    EXPECT_EQ(w.RamWords[0], QStringLiteral("1011"));
    EXPECT_EQ(w.ReadMode, -1);
}

TEST_F(MicroMemoryTest, ANewRamPageLeavesItsDataLinesUndrivenUntilAButtonOrEntry) {
    MicroMemory& w = openSub(1);
    EXPECT_EQ(ramDataLines(w), QString());
    EXPECT_EQ(shown(w, 60, 290), QString());
    w.results();
    EXPECT_EQ(ramDataLines(w), QString());
    w.Trigger(0).click();
    w.results();
    EXPECT_EQ(ramDataLines(w), QStringLiteral("0000"));
    EXPECT_EQ(shown(w, 60, 290), QString());  // R/W not yet pressed
}

TEST_F(MicroMemoryTest, ChoosingASubTopicClearsTheMemoryButKeepsTheModeAndLines) {
    MicroMemory& w = openSub(1);
    enter(w, QStringLiteral("111"));
    w.Trigger(2).click();  // read
    openSub(1);
    EXPECT_EQ(w.RamWords[0], QStringLiteral("0000"));
    EXPECT_EQ(w.ReadMode, -1);
    // The ROM page keeps both lines where the RAM page left them.
    w.Trigger(1).click();
    openSub(0);
    EXPECT_EQ(w.LineA1, -1);
    EXPECT_EQ(w.LineA0, 0);
    EXPECT_EQ(w.SelectedRow, 2);
    EXPECT_EQ(romOutputs(w), romRow(w, 2));
    EXPECT_EQ(w.ReadMode, -1);
    // Choosing it again programs new bits but keeps the lines.
    w.Trigger(0).click();
    openSub(0);
    EXPECT_EQ(w.SelectedRow, 3);
    // And the RAM page puts both lines back to 0 without touching the mode.
    openSub(1);
    EXPECT_EQ(w.SelectedRow, 0);
    EXPECT_EQ(w.ReadMode, -1);
    EXPECT_EQ(w.Trigger(2).text(), QStringLiteral("R/W"));
}

TEST_F(MicroMemoryTest, TheRamPageNamesItsPinsAndLines) {
    MicroMemory& w = openSub(1);
    EXPECT_EQ(shown(w, 5, 255), QStringLiteral("A1"));
    EXPECT_EQ(shown(w, 25, 255), QStringLiteral("A0"));
    EXPECT_EQ(colourAt(w, 25, 255), platform::qbColor(Magenta));
    const char* names[4] = {"D3", "D2", "D1", "D0"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shown(w, 130 + 80 * i, 292), QString::fromLatin1(names[i]));
    // Sixteen cells, each with its word-select pin.
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("WS")), 16);
    EXPECT_EQ(colourAt(w, 95, 23), platform::qbColor(LightBlue));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Only least significant four bits shown.")));
}

}  // namespace
