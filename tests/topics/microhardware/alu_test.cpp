// The arithmetic and logic unit window, driven from the contents tree, its
// action buttons and the keypad: the logic operations against the machine's
// own Boolean operators, and the four-step addition against integer sums.
#include "instructionsfixture.h"
#include "redrawroutes.h"
#include "tests/common/testsupport.h"

#include "library/shared.h"
#include "shell/theory.h"
#include "topics/microhardware/alu.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <random>

using namespace tavimo;

namespace alu_test {

// Tree position of sub-topic 0. openSub adds the sub-topic number to it, so sub-topic 1 opens
// position 203.
constexpr int LogicUnitPosition = 202;
constexpr int AccumulatorPosition = 203;
// The tests give positions as page points. On the surface a point lies at x + Offset and y *
// YScale, so page row 75 is looked up at 75 * 1.28 = 96. If either constant differs from what the
// page draws with, the lookups miss.
constexpr int Offset = Alu::PageXOffset;
constexpr float YScale = 1.28f;

// Opens the window through the contents tree and reads back what was drawn on Picture1, so a test
// checks the visible page as well as the window's fields.
class AluTest : public instructionstest::InstructionsWindowTest {
protected:
    Alu& openSub(int subTopic) { return openWindowAt<Alu>(LogicUnitPosition + subTopic); }
    static QString shown(const Alu& w, int x, int y) { return shownAt(*w.Picture1, x, y, Offset, YScale); }
    static platform::OleColor colourOf(const Alu& w, int x, int y) { return colourAt(*w.Picture1, x, y, Offset, YScale); }
    // Returns a count rather than a yes or no, so a test can ask for exactly one fill at a point,
    // or for none.
    static int boxes(const Alu& w, int x, int y, platform::OleColor code) {
        return filledBoxesAt(*w.Picture1, x, y, Offset, YScale, code);
    }
    // The blade of the switch whose left contact is at page point (x, y):
    // true when the last blade drawn there lies flat (closed).
    static std::optional<bool> switchClosed(const Alu& w, int x, int y) {
        // Stays empty when no blade starts at the point. Each match overwrites the one before, so
        // the answer belongs to the blade drawn last. A blade lies flat when its two ends differ
        // by less than half a unit in height.
        std::optional<bool> closed;
        for (const platform::DrawItem& d : w.Picture1->drawn())
            if (d.kind == platform::DrawItem::Kind::Line && d.width == 2 && d.colour == colour(13) &&
                std::abs(d.p1.x() - (x + Offset)) < 1 && std::abs(d.p1.y() - y * YScale) < 1)
                closed = std::abs(d.p2.y() - d.p1.y()) < 0.5;
        return closed;
    }
    // The result word of the logic unit page.
    static QString result(const Alu& w) { return shown(w, 510, 178); }
    // The enabled action buttons, as a string of their numbers.
    static QString enabledSteps(const Alu& w) {
        // The digits count from 1, like the step numbers in the accumulator page's captions: with
        // just Trigger(1) enabled the string is "2".
        QString s;
        for (int i = 0; i < 4; ++i)
            if (w.Trigger(i).isEnabled()) s += QString::number(i + 1);
        return s;
    }
    // True needs both buttons and both labels enabled. False says that at least one of the four is
    // disabled, not which one.
    static bool valueButtonsEnabled(const Alu& w) {
        return w.SelectButton(0).isEnabled() && w.SelectButton(1).isEnabled() && w.InputLabel(0).isEnabled() &&
               w.InputLabel(1).isEnabled();
    }
    // One cycle of the addition, pressed as a student does.
    static void cycle(Alu& w) {
        // The order is load accumulator, load register A, add, store. Each step enables just the
        // next button, so a cycle has to start with step 1 enabled, or its clicks fall on disabled
        // buttons.
        for (int i = 0; i < 4; ++i) w.Trigger(i).click();
    }
};

// ---- Each page as the contents tree opens it -------------------------------------------------

struct OpenCase {
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    int sub;
    // The part of the caption after the common "ARITHMETIC AND LOGIC UNIT:" prefix.
    const char* title;
    const char* triggers[4];
    const char* buttons[2];
    const char* labels[2];
    // Heading the keypad must show when either value button opens it. It differs by page, as one
    // page takes binary words and the other integers.
    const char* heading;
    // Compared with enabledSteps, so "1234" means four free choices and "1" a sequence waiting for
    // its first step.
    const char* enabled;
    // Number of theory paragraphs with text, counted from the first. The paragraphs after them
    // must be empty.
    int notes;
};

class AluOpens : public AluTest, public ::testing::WithParamInterface<OpenCase> {};

// The word and the number defaults are both checked whichever page is opened, because one window
// holds the fields of both pages.
TEST_P(AluOpens, WithItsDefaultsCaptionsButtonsAndNotes) {
    const OpenCase& c = GetParam();
    Alu& w = openSub(c.sub);
    const QString caption = QStringLiteral("ARITHMETIC AND LOGIC UNIT:   ") + QString::fromLatin1(c.title);
    EXPECT_EQ(SubTopic[Alu::Slot], c.sub);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(w.SSPanel1->Caption(), caption);
    EXPECT_EQ(w.OpCode, QStringLiteral("01"));
    EXPECT_EQ(w.WordA, QStringLiteral("1010"));
    EXPECT_EQ(w.WordB, QStringLiteral("0011"));
    EXPECT_EQ(w.AccumulatorValue, 16);
    EXPECT_EQ(w.RegisterAValue, 24);
    ASSERT_EQ(w.TriggerCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(w.Trigger(i).isHidden()) << i;
        EXPECT_EQ(w.Trigger(i).text(), QString::fromLatin1(c.triggers[i]));
    }
    // The action buttons stand in the order of their steps, left to right.
    for (int i = 1; i < 4; ++i) EXPECT_LT(w.Trigger(i - 1).x(), w.Trigger(i).x());
    // The logic unit offers its four codes at once, while the accumulator page starts with step 1
    // alone.
    EXPECT_EQ(enabledSteps(w), QString::fromLatin1(c.enabled));
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(w.SelectButton(i).isHidden()) << i;
        EXPECT_TRUE(w.SelectButton(i).isEnabled()) << i;
        EXPECT_EQ(w.SelectButton(i).text(), QString::fromLatin1(c.buttons[i]));
        EXPECT_EQ(w.InputLabel(i).text(), QString::fromLatin1(c.labels[i]));
    }
    // The third button and label exist but stay hidden, as these two pages take two values.
    EXPECT_TRUE(w.SelectButton(2).isHidden());
    EXPECT_TRUE(w.InputLabel(2).isHidden());
    EXPECT_EQ(ToolbarMask[Alu::Slot], 7);
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    EXPECT_EQ(SuppressLabelChange, -1);

    // TheoryButton has to run first: the paragraphs and the caption of the Theory window are read
    // after it.
    w.TheoryButton();
    const QString* notes[] = {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4};
    // Tests both directions at once. With notes = 3, paragraphs 1 to 3 must have text and
    // paragraph 4 must be empty.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(notes[i]->isEmpty(), i >= c.notes) << "paragraph " << i + 1;
    ASSERT_TRUE(platform::isLoaded<Theory>());
    EXPECT_EQ(testing_support::loadedWindow<Theory>().Caption(), caption);

    for (int i = 0; i < 2; ++i) {
        w.SelectButton(i).click();
        // Stops the test here if no keypad opened, because the next lines dereference it.
        ASSERT_NE(pad(), nullptr);
        EXPECT_EQ(pad()->Heading->text(), QString::fromLatin1(c.heading));
        // CurrentLabel must point at the label beside the pressed button, which tells the two
        // value buttons apart although they share one heading.
        EXPECT_EQ(CurrentLabel, &w.InputLabel(i));
        // Cancelling ends this entry before the loop presses the other button.
        pad()->Cancel->click();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, AluOpens,
    ::testing::Values(OpenCase{"LogicUnit", 0, "Logic Unit.", {"Code 00", "Code 01", "Code 10", "Code 11"},
                               {"Word A", "Word B"}, {"1010", "0011"}, "Binary No.", "1234", 3},
                      OpenCase{"Accumulator", 1, "Accumulator.",
                               {"1. Load Acc", "2. Load Reg A", "3. Add Reg A", "4. Store Result"},
                               {"Accum 0 - 255", "Reg A 0 - 255"}, {"16", "24"}, "Positive Integer No.", "1", 4}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The logic operation over every pair of 4-bit words ------------------------------------

QString bitsOf(int value) { return QString::number(value, 2).rightJustified(4, u'0'); }

// Pairs an operation code with the C++ operator that works out the expected word.
struct OperationCase {
    const char* name;
    const char* code;
    // May return bits above the lowest four. The test masks them off.
    std::function<int(int, int)> op;
};

// LogicResult is called without a window, so this suite needs no window fixture.
class AluOperation : public ::testing::TestWithParam<OperationCase> {};

// Covers 16 * 16 = 256 pairs for each code. The mask with 15 matters for NOT: ~10 is -11, and -11
// & 15 is 5, which gives 0101. Without it the negative number would not come out as a four-digit
// word.
TEST_P(AluOperation, EveryPairOfWordsGivesTheBooleanResult) {
    const OperationCase& c = GetParam();
    for (int a = 0; a < 16; ++a)
        for (int b = 0; b < 16; ++b)
            ASSERT_EQ(Alu::LogicResult(QString::fromLatin1(c.code), bitsOf(a), bitsOf(b)), bitsOf(c.op(a, b) & 15))
                << bitsOf(a).toStdString() << " " << c.name << " " << bitsOf(b).toStdString();
}

// NOT ignores its second word, so its 16 results repeat for every value of b.
INSTANTIATE_TEST_SUITE_P(Codes, AluOperation,
                         ::testing::Values(OperationCase{"AND", "00", [](int a, int b) { return a & b; }},
                                           OperationCase{"OR", "01", [](int a, int b) { return a | b; }},
                                           OperationCase{"XOR", "10", [](int a, int b) { return a ^ b; }},
                                           OperationCase{"NOT", "11", [](int a, int) { return ~a; }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Words are read from the left, so the single "1" further down counts as 1000 and NOT gives 0111.
// The keypad differs: there an entry of "1" is stored as 0001.
TEST(AluOperationWords, CharactersOtherThanOneCountAsZero) {
    // "2", "x" and a blank are 0 bits: "1x21" is 1001 and " 1 1" is 0101.
    EXPECT_EQ(Alu::LogicResult(QStringLiteral("00"), QStringLiteral("1x21"), QStringLiteral("1111")),
              QStringLiteral("1001"));
    // 0101 OR 0000: the "a" counts as 0 like the blanks.
    EXPECT_EQ(Alu::LogicResult(QStringLiteral("01"), QStringLiteral(" 1 1"), QStringLiteral("a000")),
              QStringLiteral("0101"));
    // "2?11" reads as 0011, and 1001 XOR 0011 is 1010.
    EXPECT_EQ(Alu::LogicResult(QStringLiteral("10"), QStringLiteral("1x21"), QStringLiteral("2?11")),
              QStringLiteral("1010"));
    // NOT turns 1001 into 0110. The second word plays no part.
    EXPECT_EQ(Alu::LogicResult(QStringLiteral("11"), QStringLiteral("1x21"), QStringLiteral("1111")),
              QStringLiteral("0110"));
    // A shorter word counts its missing characters as 0; an unknown code gives 0000.
    EXPECT_EQ(Alu::LogicResult(QStringLiteral("11"), QStringLiteral("1"), QString()), QStringLiteral("0111"));
    // Both words are all ones, so AND or OR would give 1111. The 0000 shows that the unknown code
    // is not treated as one of those.
    EXPECT_EQ(Alu::LogicResult(QStringLiteral("12"), QStringLiteral("1111"), QStringLiteral("1111")),
              QStringLiteral("0000"));
}

// ---- The logic unit page through its buttons -----------------------------------------------

struct CodeCase {
    const char* name;
    int button;  // -1: as opened
    const char* code;
    // Worked from the words the page opens with, 1010 and 0011.
    const char* result;
};

class AluCodeButton : public AluTest, public ::testing::WithParamInterface<CodeCase> {};

// One code press must agree in several places: the field, the result word, the highlighted table
// row, the switches, the two code lines and the state of Word B.
TEST_P(AluCodeButton, ShowsTheResultTheCodeTableAndTheLevels) {
    const CodeCase& c = GetParam();
    Alu& w = openSub(0);
    // With -1 nothing is pressed, so the case checks that the freshly opened page already shows
    // code 01 in full.
    if (c.button >= 0) w.Trigger(c.button).click();
    const QString code = QString::fromLatin1(c.code);
    // The row is the code read as a binary number: 00 is row 0 and 11 is row 3. It also picks the
    // closed switch below.
    const int row = code == QLatin1String("00") ? 0 : code == QLatin1String("01") ? 1 : code == QLatin1String("10") ? 2 : 3;
    EXPECT_EQ(w.OpCode, code);
    EXPECT_EQ(result(w), QString::fromLatin1(c.result));
    EXPECT_EQ(colourOf(w, 510, 178), colour(10));
    EXPECT_EQ(shown(w, 30, 35), QStringLiteral("1010"));
    // Code table: the current row in blue on the yellow bar, the others yellow.
    EXPECT_EQ(boxes(w, 10, 174 + 15 * row, 14), 1);
    // The texts carry a leading blank here, but the lookup is compared without it, hence the
    // trimmed() below.
    const char* rowTexts[4] = {" = AND", " = OR", " = XOR", " = NOT"};
    const char* codes[4] = {"00", "01", "10", "11"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(shown(w, 13, 175 + 15 * k), QString::fromLatin1(codes[k]));
        EXPECT_EQ(shown(w, 33, 175 + 15 * k), QString::fromLatin1(rowTexts[k]).trimmed());
        // Code 1 marks the current row, code 14 the other three, so a highlight left on an earlier
        // row fails here.
        EXPECT_EQ(colourOf(w, 33, 175 + 15 * k), colour(k == row ? 1 : 14)) << k;
    }
    // Only the current operation's switch is closed.
    const int switchY[4] = {82, 135, 190, 240};
    // A blade that was not found gives an empty optional, which equals neither true nor false. A
    // switch that was never drawn therefore fails too.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(switchClosed(w, 256, switchY[k]), std::optional<bool>(k == row)) << k;
    // The right digit of the code on line A, the left digit on line B.
    EXPECT_EQ(shown(w, 30, 262), code.mid(1, 1));
    // For code 10, line A shows 0 and line B shows 1.
    EXPECT_EQ(shown(w, 30, 293), code.left(1));
    // Word B is blanked by NOT, with its button and label.
    const bool not11 = row != 3;
    // False for code 11 alone, the one operation that uses a single word.
    EXPECT_EQ(shown(w, 30, 102), not11 ? QStringLiteral("0011") : QString());
    // The blanking is a fill in colour 15 over the word's place. The other codes must not draw
    // one.
    EXPECT_EQ(boxes(w, 25, 102, 15), not11 ? 0 : 1);
    EXPECT_EQ(w.SelectButton(1).isEnabled(), not11);
    EXPECT_EQ(w.InputLabel(1).isEnabled(), not11);
    // The codes are free choices, not steps, so pressing one leaves all four enabled.
    EXPECT_EQ(enabledSteps(w), QStringLiteral("1234"));
}

// From 1010 and 0011, AND gives 0010, OR 1011, XOR 1001 and NOT 0101. AsOpened and Code01 expect
// the same result, since 01 is the default code.
INSTANTIATE_TEST_SUITE_P(Codes, AluCodeButton,
                         ::testing::Values(CodeCase{"AsOpened", -1, "01", "1011"}, CodeCase{"Code00", 0, "00", "0010"},
                                           CodeCase{"Code01", 1, "01", "1011"}, CodeCase{"Code10", 2, "10", "1001"},
                                           CodeCase{"Code11", 3, "11", "0101"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Disabling Word B must not lose its value: the default 0011 has to reappear once a code needs it
// again.
TEST_F(AluTest, WordBComesBackWithAnotherCodeOrANewChoiceOfThePage) {
    Alu& w = openSub(0);
    w.Trigger(3).click();
    EXPECT_FALSE(w.SelectButton(1).isEnabled());
    w.Trigger(2).click();
    EXPECT_TRUE(w.SelectButton(1).isEnabled());
    EXPECT_EQ(shown(w, 30, 102), QStringLiteral("0011"));
    w.Trigger(3).click();
    // A redraw keeps the code; choosing the page again restores "01".
    w.results();
    EXPECT_EQ(w.OpCode, QStringLiteral("11"));
    EXPECT_EQ(result(w), QStringLiteral("0101"));
    // The checks after this call still read w, so choosing the page again must reset the open
    // window rather than replace it.
    openSub(0);
    EXPECT_EQ(w.OpCode, QStringLiteral("01"));
    EXPECT_TRUE(w.SelectButton(1).isEnabled());
    EXPECT_TRUE(w.InputLabel(1).isEnabled());
    EXPECT_EQ(result(w), QStringLiteral("1011"));
}

struct WordEntryCase {
    const char* name;
    int index;
    // Digits as typed on the keypad, which may be fewer or more than four.
    const char* entry;
    // The four digits kept in the window and drawn on the page.
    const char* stored;
    const char* label;
    const char* result;  // with the default code 01 (OR)
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const WordEntryCase& c, std::ostream* os) { *os << c.name; }

class AluWordEntry : public AluTest, public ::testing::WithParamInterface<WordEntryCase> {};

// A short entry is filled with zeros on the left, so "1" becomes 0001. A longer one whose extra
// leading digits are zeros keeps its last four, so "000101" becomes 0101.
TEST_P(AluWordEntry, KeepsFourDigits) {
    const WordEntryCase& c = GetParam();
    Alu& w = openSub(0);
    enter(w, QString::fromLatin1(c.entry), c.index);
    EXPECT_EQ(c.index == 0 ? w.WordA : w.WordB, QString::fromLatin1(c.stored));
    EXPECT_EQ(w.InputLabel(c.index).text(), QString::fromLatin1(c.label));
    EXPECT_EQ(shown(w, 30, c.index == 0 ? 35 : 102), QString::fromLatin1(c.stored));
    EXPECT_EQ(result(w), QString::fromLatin1(c.result));
}

// Each result is the new word ORed with the other word's default. AOne gives 0001 | 0011 = 0011,
// and BFiveDigits gives 1010 | 0100 = 1110.
INSTANTIATE_TEST_SUITE_P(
    Entries, AluWordEntry,
    ::testing::Values(WordEntryCase{"AOne", 0, "1", "0001", "0001", "0011"},
                      WordEntryCase{"ASixDigits", 0, "000101", "0101", "0101", "0111"},
                      WordEntryCase{"AFourDigits", 0, "1100", "1100", "1100", "1111"},
                      WordEntryCase{"BZero", 1, "0", "0000", "0000", "1010"},
                      WordEntryCase{"BFiveDigits", 1, "00100", "0100", "0100", "1110"},
                      WordEntryCase{"AEightDigits", 0, "00001001", "1001", "1001", "1011"}),
    [](const auto& info) { return std::string(info.param.name); });

// Seeded random runs of code presses and word entries of one to eight
// binary digits: the boxes show the four digits in force (a longer entry is
// refused and changes nothing) and the output register the operation worked
// here on those words.
TEST_F(AluTest, RandomCodesAndEntriesWorkOnTheWordsShown) {
    // The fixed seed gives the same sequence on each run, so a failure can be repeated. Taking
    // remainders of the raw numbers keeps it the same across standard libraries as well.
    std::mt19937 random(202);
    Alu& w = openSub(0);
    // The test's own copy of the window's state. It has to start from the page's defaults, 1010,
    // 0011 and code 01, or the first comparison fails.
    int words[2] = {0b1010, 0b0011};
    int code = 1;
    auto four = [](int v) { return QString::number(v, 2).rightJustified(4, u'0'); };
    for (int i = 0; i < 60; ++i) {
        // 0 presses a code button, 1 enters Word A and 2 enters Word B.
        const int choice = static_cast<int>(random() % 3);
        QString action;
        if (choice == 0) {
            code = static_cast<int>(random() % 4);
            w.Trigger(code).click();
            action = QStringLiteral("Code %1").arg(code);
        } else {
            const int index = choice - 1;
            // The skipped turn still counts as one of the 60, and neither the window nor the
            // expected words change.
            if (index == 1 && code == 3) continue;  // Word B is disabled under NOT
            QString entry;
            const int count = 1 + static_cast<int>(random() % 8);
            for (int d = 0; d < count; ++d) entry += QLatin1Char(random() % 2 ? '1' : '0');
            enter(w, entry, index);
            const int value = entry.toInt(nullptr, 2);
            // The value decides, not the length: 000101 is 5 and is taken, while 10000 is 16 and
            // leaves the word as it was.
            if (value < 16) words[index] = value;
            action = QStringLiteral("%1=%2").arg(index ? u'B' : u'A').arg(entry);
        }
        // Names the code press or entry in the message of any check that fails in this turn.
        SCOPED_TRACE(action.toStdString());
        const int a = words[0], b = words[1];
        // The mask keeps NOT within four bits: for a = 10 it gives 5, or 0101.
        const int worked = code == 0 ? (a & b) : code == 1 ? (a | b) : code == 2 ? (a ^ b) : (~a & 15);
        EXPECT_EQ(w.InputLabel(0).text(), four(a));
        EXPECT_EQ(w.InputLabel(1).text(), four(b));
        EXPECT_EQ(shown(w, 30, 35), four(a));
        // Under NOT the page shows no Word B, although its label above keeps the digits.
        EXPECT_EQ(shown(w, 30, 102), code == 3 ? QString() : four(b));
        EXPECT_EQ(result(w), four(worked));
        // Ends at the first wrong turn, as later turns build on the same state and would only
        // repeat the failure.
        if (HasFailure()) return;
    }
}

// The quarter works out as 4 / 4 = 1, giving radii 31 and 61, and 2 / 4 = 0.5, giving 30.5 and
// 60.5.
TEST_F(AluTest, SliceArcsGrowWithTheZoomStep) {
    // The white arcs of the front slice by radius; the zoom step adds a
    // quarter of itself to the AND gate's arc and to the six large arcs, while
    // the four back arcs keep radius 30 and their aspect ratios.
    auto radii = [](const Alu& w) {
        // Counts arcs by exact radius. Doubles are usable as keys here because quarters such as
        // 30.5 have an exact binary form.
        std::map<double, int> r;
        for (const platform::DrawItem* d : testing_support::itemsOf(*w.Picture1, platform::DrawItem::Kind::Arc))
            if (d->colour == colour(15)) ++r[d->radius];
        return r;
    };
    Alu& w = openSub(0);
    // The expected radii below hold for zoom step 0, so the test stops if it starts from another
    // one.
    ASSERT_EQ(FontIncrement, 0);
    // At step 0 the AND gate's arc has the same radius as the four back arcs, so the five are
    // counted together under 30.
    EXPECT_EQ(radii(w), (std::map<double, int>{{30, 5}, {60, 6}}));
    FontIncrement = 4;
    // The redraw must begin with an empty surface. If the earlier arcs stayed in the list, their
    // radii would be counted too.
    w.results();
    EXPECT_EQ(radii(w), (std::map<double, int>{{30, 4}, {31, 1}, {61, 6}}));
    FontIncrement = 2;
    w.results();
    EXPECT_EQ(radii(w), (std::map<double, int>{{30, 4}, {30.5, 1}, {60.5, 6}}));
    int aspect18 = 0, aspect25 = 0;
    for (const platform::DrawItem* d : testing_support::itemsOf(*w.Picture1, platform::DrawItem::Kind::Arc)) {
        // Each comparison adds 1 or 0. Three arcs at 1.8 and one at 2.5 must still be there at
        // zoom step 2.
        aspect18 += std::abs(d->aspect - 1.8) < 1e-6;
        aspect25 += std::abs(d->aspect - 2.5) < 1e-6;
    }
    EXPECT_EQ(aspect18, 3);
    EXPECT_EQ(aspect25, 1);
}

// ---- The accumulator page ---------------------------------------------------------------------

TEST_F(AluTest, AccumulatorPageDrawsItsBoxesBusAndContents) {
    Alu& w = openSub(1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Accumulator.")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Adder.")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Register A.")));
    // The three boxes stand 90 page units apart and are told apart by their fill colours: 14, 12
    // and 10.
    EXPECT_EQ(boxes(w, 155, 55, 14), 1);
    EXPECT_EQ(boxes(w, 155, 145, 12), 1);
    EXPECT_EQ(boxes(w, 155, 235, 10), 1);
    // "Data Bus" and "Instruction Decoder" go down letter by letter.
    QString bus, decoder;
    // The letters stand 9 page units apart. "Data Bus" takes eight places, and the one for its
    // blank adds nothing, so the joined text reads "DataBus".
    for (int i = 0; i < 8; ++i) bus += shown(w, 517, 100 + 9 * i);
    for (int i = 0; i < 19; ++i) decoder += shown(w, 65, 60 + 9 * i);
    EXPECT_EQ(bus, QStringLiteral("DataBus"));
    EXPECT_EQ(decoder, QStringLiteral("InstructionDecoder"));
    // The bus is an outline: no fill in its colour.
    for (const platform::DrawItem& d : w.Picture1->drawn())
        EXPECT_FALSE(d.filled && d.fillColour == colour(2) && d.kind != platform::DrawItem::Kind::Pie);
    // On the opened page the line stops at "Binary" and the digits are a text of their own,
    // checked separately below. After a store the line and its digits are one text.
    EXPECT_EQ(shown(w, 220, 294), QStringLiteral("Accumulator Contents  = Decimal 16 or Binary"));
    EXPECT_EQ(shown(w, 220, 305), QStringLiteral("Register A Contents    = Decimal 24 or Binary"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("00010000")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("00011000")));
    EXPECT_EQ(w.AccumulatorBinary, QStringLiteral("00010000"));
}

// Follows the values through the sequence: 16 and 24 are loaded, 40 is held as the sum, and the
// last step puts it in the accumulator.
TEST_F(AluTest, SixteenAndTwentyFourAddStepByStep) {
    Alu& w = openSub(1);
    w.Trigger(0).click();
    EXPECT_EQ(enabledSteps(w), QStringLiteral("2"));
    // The value buttons and labels are locked from step 1 until the store, so the operands can't
    // change halfway through the addition.
    EXPECT_FALSE(w.SelectButton(0).isEnabled());
    EXPECT_FALSE(w.InputLabel(1).isEnabled());
    EXPECT_EQ(shown(w, 250, 75), QStringLiteral("00010000"));
    EXPECT_EQ(shown(w, 10, 255), QStringLiteral("Check."));
    EXPECT_EQ(shown(w, 10, 270), QStringLiteral("Accumulator = 16"));
    EXPECT_EQ(shown(w, 320, 100), QStringLiteral("1. Load Accumulator."));

    w.Trigger(1).click();
    EXPECT_EQ(enabledSteps(w), QStringLiteral("3"));
    EXPECT_EQ(shown(w, 250, 255), QStringLiteral("00011000"));
    EXPECT_EQ(shown(w, 10, 285), QStringLiteral("Register A = 24"));

    w.Trigger(2).click();
    EXPECT_EQ(enabledSteps(w), QStringLiteral("4"));
    // The sum waits in SumValue and SumBinary until step 4 stores it. 40 is 32 + 8, or 00101000.
    EXPECT_EQ(w.SumValue, 40);
    EXPECT_EQ(w.SumBinary, QStringLiteral("00101000"));
    EXPECT_EQ(shown(w, 250, 165), QStringLiteral("00101000"));
    EXPECT_EQ(shown(w, 10, 300), QStringLiteral("Result of Addition. = 40"));
    // The place left of the adder's digits stays empty, because 40 fits in eight bits and there is
    // no carry.
    EXPECT_EQ(shown(w, 232, 165), QString());

    w.Trigger(3).click();
    EXPECT_EQ(enabledSteps(w), QStringLiteral("1"));
    EXPECT_TRUE(valueButtonsEnabled(w));
    // The store makes the sum the new accumulator value and frees the value buttons, which opens
    // the next cycle.
    EXPECT_EQ(w.AccumulatorValue, 40);
    EXPECT_EQ(shown(w, 250, 75), QStringLiteral("00101000"));
    EXPECT_EQ(shown(w, 220, 294), QStringLiteral("Accumulator Contents  = Decimal 40 or Binary 00101000"));
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("Overflow.")));
    // The label still shows the value entered; the next cycle adds to 40.
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("16"));
    w.Trigger(0).click();
    EXPECT_EQ(shown(w, 10, 270), QStringLiteral("Accumulator = 40"));
}

// Nine cycles reach 16 + 9 * 24 = 232. The tenth adds 24 again and gives 256, the first sum that
// needs a ninth bit.
TEST_F(AluTest, NineMoreCyclesOverflowAt256) {
    Alu& w = openSub(1);
    for (int n = 0; n < 9; ++n) cycle(w);
    EXPECT_EQ(w.AccumulatorValue, 232);
    w.Trigger(0).click();
    w.Trigger(1).click();
    w.Trigger(2).click();
    EXPECT_EQ(w.SumValue, 256);
    // The adder box shows just the low eight digits of 1 00000000. The ninth is drawn beside it as
    // "(1)".
    EXPECT_EQ(shown(w, 250, 165), QStringLiteral("00000000"));
    EXPECT_EQ(shown(w, 232, 165), QStringLiteral("(1)"));
    EXPECT_EQ(colourOf(w, 232, 165), colour(14));
    w.Trigger(3).click();
    // The store drops the carry, so 256 leaves 0 in the accumulator.
    EXPECT_EQ(w.AccumulatorValue, 0);
    EXPECT_EQ(shown(w, 240, 75), QStringLiteral("1"));
    EXPECT_EQ(colourOf(w, 240, 75), colour(4));
    EXPECT_EQ(shown(w, 160, 30), QStringLiteral("Overflow."));
    EXPECT_EQ(shown(w, 220, 294), QStringLiteral("Accumulator Contents  = Decimal 0 or Binary 00000000"));
    // The arrow leaves the box upwards from (235, 82).
    bool arrow = false;
    // The arrow is recognised by its colour and its starting point. Where it ends is not checked.
    for (const platform::DrawItem& d : w.Picture1->drawn())
        arrow = arrow || (d.kind == platform::DrawItem::Kind::Line && d.colour == colour(4) &&
                          std::abs(d.p1.x() - (235 + Offset)) < 1 && std::abs(d.p1.y() - 82 * YScale) < 1);
    EXPECT_TRUE(arrow);
    // The next step 1 erases the overflow note.
    w.Trigger(0).click();
    // A fill in colour 15 at either of the two places is enough, as the counts are added before
    // the comparison.
    EXPECT_GE(boxes(w, 155, 54, 15) + boxes(w, 155, 24, 15), 1);
    // The next cycle loads the wrapped value 0, neither 256 nor the 16 first entered.
    EXPECT_EQ(shown(w, 10, 270), QStringLiteral("Accumulator = 0"));
}

TEST_F(AluTest, AStepDrawsAtThePageScaleWhateverAnotherWindowLeft) {
    Alu& w = openSub(1);
    // DrawYScale is shared by the windows. If a step drew with the 1.5 left here, page row 75
    // would land at 112.5 instead of 96 and the lookups would find nothing.
    DrawYScale = 1.5f;
    w.Trigger(0).click();
    EXPECT_EQ(shown(w, 250, 75), QStringLiteral("00010000"));
    EXPECT_EQ(shown(w, 10, 270), QStringLiteral("Accumulator = 16"));
}

// The largest possible sum: 255 + 255 = 510, or 1 11111110. Dropping the ninth bit leaves 510 -
// 256 = 254.
TEST_F(AluTest, TwoHundredFiftyFiveTwiceKeepsTwoHundredFiftyFour) {
    Alu& w = openSub(1);
    enter(w, QStringLiteral("255"), 0);
    enter(w, QStringLiteral("255"), 1);
    w.Trigger(0).click();
    w.Trigger(1).click();
    w.Trigger(2).click();
    EXPECT_EQ(w.SumValue, 510);
    EXPECT_EQ(shown(w, 250, 165), QStringLiteral("11111110"));
    EXPECT_EQ(shown(w, 232, 165), QStringLiteral("(1)"));
    w.Trigger(3).click();
    EXPECT_EQ(w.AccumulatorValue, 254);
    EXPECT_EQ(shown(w, 160, 30), QStringLiteral("Overflow."));
}

// After a cycle the accumulator's line reads the stored sum, and nothing of
// the line it replaced shows beside it: every text written on that row
// before lies inside the area the store cleared.
struct StoreCase {
    const char* name;
    int accumulator;
    int registerA;
};

// Uses value pairs that change the length of the decimal number or wrap past 255, so old and new
// lines differ in width.
class AluStore : public AluTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(AluStore, ReplacesTheWholeAccumulatorLine) {
    const StoreCase& c = GetParam();
    Alu& w = openSub(1);
    enter(w, QString::number(c.accumulator), 0);
    enter(w, QString::number(c.registerA), 1);
    cycle(w);
    // The value after the carry is dropped: 200 + 255 = 455 is stored as 199.
    const int stored = (c.accumulator + c.registerA) % 256;
    EXPECT_EQ(shown(w, 220, 294), QStringLiteral("Accumulator Contents  = Decimal %1 or Binary %2")
                                      .arg(stored)
                                      .arg(QString::number(stored, 2).rightJustified(8, u'0')));
    // A reference to the list, not a copy. Nothing may be drawn until the checks are done, as the
    // pointer and index below refer into it.
    const auto& drawn = w.Picture1->drawn();
    const platform::DrawItem* cleared = nullptr;
    size_t clearedAt = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const platform::DrawItem& d = drawn[i];
        if (d.kind == platform::DrawItem::Kind::FilledBox && d.fillColour == colour(15) &&
            std::abs(d.p1.x() - (220 + Offset)) < 0.5 && std::abs(d.p1.y() - 293 * YScale) < 1) {
            // The loop does not stop at a match, so it ends with the last fill at that corner. The
            // index limits the later check to texts drawn before it.
            cleared = &d;
            clearedAt = i;
        }
    }
    ASSERT_NE(cleared, nullptr);
    // A box may be given from either pair of opposite corners, so the edges are sorted out before
    // they are compared.
    const double top = std::min(cleared->p1.y(), cleared->p2.y());
    const double bottom = std::max(cleared->p1.y(), cleared->p2.y());
    const double right = std::max(cleared->p1.x(), cleared->p2.x());
    int before = 0;
    for (size_t i = 0; i < clearedAt; ++i) {
        const platform::DrawItem& d = drawn[i];
        // Skips other kinds of drawing and texts that start outside the cleared band.
        if (d.kind != platform::DrawItem::Kind::Text || d.p1.y() < top - 0.5 || d.p1.y() > bottom) continue;
        ++before;
        // A text ends at its left edge plus its width. Anything past the right edge of the fill
        // would stay visible beside the new line.
        EXPECT_LE(d.p1.x() + d.textWidth, right + 0.5) << d.text.toStdString();
    }
    // Without this the loop could find no text at all and the test would pass with nothing
    // checked.
    EXPECT_GE(before, 2) << "the line and its binary digits";
}

// WideDigits goes from the single digit 0 to 255, and ExactlyTwoFiftySix from 128 to 0, so the
// line both grows and shrinks.
INSTANTIATE_TEST_SUITE_P(Sums, AluStore,
                         ::testing::Values(StoreCase{"NoCarry", 16, 24}, StoreCase{"Overflow", 200, 255},
                                           StoreCase{"ExactlyTwoFiftySix", 128, 128}, StoreCase{"Zeros", 0, 0},
                                           StoreCase{"Largest", 255, 255}, StoreCase{"WideDigits", 0, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LimitCase {
    const char* name;
    int index;
    const char* entry;
    int stored;
    // True when the entry lies above 255 and the range message has to appear.
    bool limited;
};

class AluValueEntry : public AluTest, public ::testing::WithParamInterface<LimitCase> {};

// An entry above 255 is replaced by 255 and reported once. One from 0 to 255 is kept without a
// message.
TEST_P(AluValueEntry, IsBoundedTo255WithTheRangeMessage) {
    const LimitCase& c = GetParam();
    Alu& w = openSub(1);
    // The log is emptied first, so the count below covers this entry alone.
    platform::clearMsgBoxLog();
    enter(w, QString::fromLatin1(c.entry), c.index);
    EXPECT_EQ(c.index == 0 ? w.AccumulatorValue : w.RegisterAValue, c.stored);
    const QString decimal = QString::number(c.stored);
    if (c.limited) {
        // Stops here unless there is exactly one message, as the next lines read entry 0 of the
        // log.
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Input range limited."));
        EXPECT_EQ(platform::msgBoxLog()[0].prompt,
                  QStringLiteral("Your input value is out of range and has been restricted to 255"));
    } else {
        EXPECT_TRUE(platform::msgBoxLog().empty());
    }
    // The label must show the value in force: after an entry of 300 it reads 255.
    EXPECT_EQ(w.InputLabel(c.index).text(), decimal);
    EXPECT_EQ(shown(w, 220, c.index == 0 ? 294 : 305),
              QString::fromLatin1(c.index == 0 ? "Accumulator Contents  = Decimal " : "Register A Contents    = Decimal ") +
                  decimal + QStringLiteral(" or Binary"));
}

// 32768 and 40000 lie beyond the signed 16-bit range. Cut to that size they would turn negative
// and pass under the upper limit instead of being held at 255.
INSTANTIATE_TEST_SUITE_P(Entries, AluValueEntry,
                         ::testing::Values(LimitCase{"AccumulatorZero", 0, "0", 0, false},
                                           LimitCase{"Accumulator255", 0, "255", 255, false},
                                           LimitCase{"Accumulator300", 0, "300", 255, true},
                                           LimitCase{"Accumulator32768", 0, "32768", 255, true},
                                           LimitCase{"Accumulator99999999", 0, "99999999", 255, true},
                                           LimitCase{"Register128", 1, "128", 128, false},
                                           LimitCase{"Register300", 1, "300", 255, true},
                                           LimitCase{"Register40000", 1, "40000", 255, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Redraws keep the addition where the student left it ----------------------------------

using redrawtest::Route;

struct StepsCase {
    const char* name;
    // Number of steps taken before the redraw, from none to three of the four.
    int steps;
};

class AluRedrawMidSequence : public AluTest,
                             public ::testing::WithParamInterface<std::tuple<StepsCase, Route>> {};

// Takes some steps, redraws by one route, compares fields, buttons and texts with those from
// before, then finishes the addition.
TEST_P(AluRedrawMidSequence, ShowsAndPrintsTheStepsTakenSoFar) {
    const auto& [c, route] = GetParam();
    Alu& w = openSub(1);
    for (int i = 0; i < c.steps; ++i) w.Trigger(i).click();
    // Taken before the redraw, as the picture to compare with afterwards.
    const auto screen = redrawtest::drawnTextsOf(*w.Picture1);
    // Joins the whole state into one text, so a failed comparison shows at a glance which part the
    // redraw changed.
    auto state = [&] {
        return QStringLiteral("steps %1 next %2 values %3 acc %4 reg %5 sum %6")
            .arg(enabledSteps(w))
            .arg(w.expectedStep())
            .arg(valueButtonsEnabled(w))
            .arg(w.AccumulatorValue)
            .arg(w.RegisterAValue)
            .arg(w.SumValue);
    };
    const QString before = state();
    redrawtest::redrawBy(route, w);
    EXPECT_EQ(state(), before);
    // The redrawn page shows what the screen showed.
    EXPECT_EQ(redrawtest::drawnTextsOf(*w.Picture1), screen);
    // And the sequence goes on from where it was.
    for (int i = c.steps; i < 4; ++i) w.Trigger(i).click();
    // 16 + 24 = 40 must come out wherever the redraw fell. After three steps this means that the
    // sum itself survived it.
    EXPECT_EQ(w.AccumulatorValue, 40);
}

// Runs each number of steps with each redraw route.
INSTANTIATE_TEST_SUITE_P(Steps, AluRedrawMidSequence,
                         ::testing::Combine(::testing::Values(StepsCase{"None", 0}, StepsCase{"One", 1},
                                                              StepsCase{"Two", 2}, StepsCase{"Three", 3}),
                                            ::testing::ValuesIn(redrawtest::allRoutes())),
                         redrawtest::CaseAndRouteName());

// 200 + 100 = 300 wraps to 44. The overflow note belongs to the finished cycle, so a redraw has to
// bring it back although step 1 is waiting again.
TEST_F(AluTest, RedrawAfterAFullCycleShowsTheStoredResultAndOverflow) {
    Alu& w = openSub(1);
    enter(w, QStringLiteral("200"), 0);
    enter(w, QStringLiteral("100"), 1);
    cycle(w);
    const auto screen = redrawtest::drawnTextsOf(*w.Picture1);
    // The routes run one after another on the same window, so each redraw starts from the result
    // of the one before and must still match the first screen.
    for (Route route : redrawtest::allRoutes()) {
        redrawtest::redrawBy(route, w);
        EXPECT_EQ(redrawtest::drawnTextsOf(*w.Picture1), screen) << redrawtest::nameOf(route);
    }
    EXPECT_EQ(w.AccumulatorValue, 44);
    EXPECT_EQ(shown(w, 160, 30), QStringLiteral("Overflow."));
    EXPECT_EQ(enabledSteps(w), QStringLiteral("1"));
}

// A resize in the middle of the sequence keeps the step and the locked value buttons, while
// choosing the page goes back to step 1 and the default 16.
TEST_F(AluTest, OnlyChoosingThePageStartsAgainWithTheValueButtonsEnabled) {
    Alu& w = openSub(1);
    w.Trigger(0).click();
    w.Trigger(1).click();
    w.setWidth(w.Width() + 600);
    // Delivers events posted by the resize now, so that the checks below see the window after
    // them.
    QApplication::sendPostedEvents();
    EXPECT_EQ(enabledSteps(w), QStringLiteral("3"));
    EXPECT_FALSE(valueButtonsEnabled(w));
    openSub(1);
    EXPECT_EQ(enabledSteps(w), QStringLiteral("1"));
    EXPECT_TRUE(valueButtonsEnabled(w));
    EXPECT_EQ(w.AccumulatorValue, 16);
    // Step 1 writes "Check.", so its absence shows that the page was drawn afresh.
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("Check.")));
    // Choosing the logic unit page and coming back does the same.
    w.Trigger(0).click();
    openSub(0);
    // The unfinished sequence must not carry over: on the logic unit page the same four buttons
    // are free choices again.
    EXPECT_EQ(enabledSteps(w), QStringLiteral("1234"));
    openSub(1);
    EXPECT_EQ(enabledSteps(w), QStringLiteral("1"));
}

}  // namespace
