// The decoder, encoder, multiplexer, data masking and parity pages of the
// combinational logic window, driven through their level buttons and the
// keypad; every level on the page is checked against the Boolean function of
// the circuit, worked out here.
#include "combinationallogicfixture.h"

#include "platform/services.h"
#include "topics/logic/combinationallogic.h"

#include <bit>
#include <map>
#include <set>

using namespace tavimo;
using platform::DrawItem;
using logictest::CombinationalLogicTest;

namespace combinationallogic_coders_test {

// These are codes, not colours as drawn. The tests hand them to colour() before comparing, because
// a drawn item holds the converted value, and a raw 4 would not stand for red there.
constexpr platform::OleColor Black = 0, Blue = 1, Green = 2, Red = 4, Magenta = 5, Brown = 6, LightBlue = 9,
                             LightRed = 12;

// Bit k of n as "0" or "1".
QString bitOf(int n, int k) { return (n >> k) & 1 ? QStringLiteral("1") : QStringLiteral("0"); }
// n as `width` binary digits, most significant first.
QString binary(int n, int width) { return QString::number(n, 2).rightJustified(width, u'0'); }
// A word's number of ones.
int ones(int n) { return std::popcount(static_cast<unsigned>(n)); }

// The tests read the page back from the items recorded in Picture1 and work in the page's own
// drawing units. A picture x is a drawing x plus the page's offset, and a picture y is a drawing y
// times 1.28. A test has to set offset to the page's value before it calls at(), colourAt() or
// dots(), otherwise the points it asks for are shifted sideways.
class CoderPagesTest : public CombinationalLogicTest {
protected:
    // What shows at a drawing point of the current page, and in which colour.
    QString at(const CombinationalLogic& w, int x, int y) const { return shownAt(*w.Picture1, x, y, offset); }
    // The last text found at the point counts. With no text there the result is -1, since back()
    // on an empty vector is undefined, and a colour check at a blank point then fails without a
    // crash.
    platform::OleColor colourAt(const CombinationalLogic& w, int x, int y) const {
        const auto found = textsAt(*w.Picture1, x, y, offset);
        return found.empty() ? platform::OleColor(-1) : found.back()->colour;
    }
    // The dots of one radius and colour code, as drawing points.
    std::set<std::pair<int, int>> dots(const CombinationalLogic& w, double radius, platform::OleColor code) const {
        // A set makes the comparison independent of drawing order and merges dots drawn twice at
        // one place. With offset 60, a circle at picture point (115, 35.84) becomes (55, 28),
        // because 35.84 / 1.28 = 28.
        std::set<std::pair<int, int>> found;
        for (const DrawItem* c : testing_support::itemsOf(*w.Picture1, DrawItem::Kind::Circle))
            if (c->radius == radius && c->colour == colour(code))
                found.emplace(static_cast<int>(std::lround(c->p1.x())) - offset,
                              static_cast<int>(std::lround(c->p1.y() / 1.28)));
        return found;
    }
    // The lines drawn in one colour code.
    static std::vector<const DrawItem*> linesIn(const CombinationalLogic& w, platform::OleColor code) {
        // The pointers refer to items held by the picture, so the list is for use before the next
        // redraw.
        std::vector<const DrawItem*> found;
        for (const DrawItem* l : testing_support::itemsOf(*w.Picture1, DrawItem::Kind::Line))
            if (l->colour == colour(code)) found.push_back(l);
        return found;
    }
    // Code 7 maps to the button face system colour and not to the fixed palette entry. The encoder
    // page case uses it for its row of terminals.
    static platform::OleColor colour(platform::OleColor code) {
        return code == 7 ? platform::SystemButtonFace : platform::qbColor(code);
    }
    // Rounding absorbs the error of the scaling: drawing row 37 is stored at 47.36, and 47.36 /
    // 1.28 comes back as 37. No offset is involved, as offset shifts x alone.
    static int drawingY(double pictureY) { return static_cast<int>(std::lround(pictureY / 1.28)); }

    // Stays 0 for the encoder and multiplexer pages; tests of the decoder, masking and parity
    // pages set it to 60 after opening the page.
    int offset = 0;
};

// ---- Every page draws its circuit -----------------------------------------------------------

struct PageCase {
    // Handed to openSub(); the values in use here run from 3, the decoder, to 7, the parity page.
    int sub;
    int offset;
    // Each text is looked up by its content and not by position, so a label may move without
    // failing the test, but it must keep its colour code.
    std::vector<std::pair<const char*, platform::OleColor>> labels;
    // Terminal dots (radius 3) by colour code.
    std::map<platform::OleColor, std::set<std::pair<int, int>>> terminals;
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // only letters, digits and underscores.
    std::string name;
    // A text printed down the side, one character each 9 units, or none.
    const char* vertical = nullptr;
    // Position of the first character of the vertical text; character i lies 9 * i units below it.
    // Unused while vertical is null.
    int verticalX = 0, verticalY = 0;
    platform::OleColor verticalColour = 0;
    // GoogleTest finds this by argument-dependent lookup and prints the name in place of a dump of
    // the struct's bytes.
    friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
};

class CoderPageDrawing : public CoderPagesTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(CoderPageDrawing, DrawsItsLabelsAndTerminalsAtItsOffset) {
    const PageCase& c = GetParam();
    CombinationalLogic& w = openSub(c.sub);
    offset = c.offset;
    for (const auto& [text, code] : c.labels) {
        // The assertion has to stop the test here, because the next line reads through the
        // pointer.
        const DrawItem* t = testing_support::findText(*w.Picture1, QString::fromLatin1(text));
        ASSERT_NE(t, nullptr) << text;
        EXPECT_EQ(t->colour, colour(code)) << text;
    }
    // The sets must be equal, so a stray dot of a listed colour fails as well as a missing one. On
    // the encoder page x 203 is listed under both code 7 and light red: the terminal of the
    // default digit, 6, has a dot in each colour.
    for (const auto& [code, points] : c.terminals) EXPECT_EQ(dots(w, 3, code), points) << "colour " << code;
    if (c.vertical) {
        const QString text = QString::fromLatin1(c.vertical);
        // Collects what is found down the column. A space must leave its place blank: "BCD Output"
        // starts at y 70, its space falls at 97, and the collected text has to read "BCDOutput".
        QString column;
        for (int i = 0; i < text.size(); ++i) {
            column += at(w, c.verticalX, c.verticalY + 9 * i);
            // A blank place has no text to take a colour from; colourAt() would give -1 there.
            if (text[i] != u' ') {
                EXPECT_EQ(colourAt(w, c.verticalX, c.verticalY + 9 * i), colour(c.verticalColour));
            }
        }
        EXPECT_EQ(column, QString(text).remove(u' '));
    }
    // Nothing is left in the shared drawing values.
    EXPECT_EQ(DrawXOffset, 0);
}

// Only the encoder and masking rows give a vertical text; the others stop at the name and leave
// those members at their defaults. The offset in each row must match the page, since it is
// subtracted from every dot before the comparison.
INSTANTIATE_TEST_SUITE_P(
    Pages, CoderPageDrawing,
    ::testing::Values(
        PageCase{3,
                 60,
                 {{"A0", Red}, {"A1", Red}},
                 {{Red, {{55, 28}, {55, 60}}}, {Magenta, {{432, 65}, {432, 115}, {432, 165}, {432, 215}}}},
                 "Decoder"},
        PageCase{4,
                 0,
                 {{"Decimal Input.", LightBlue}, {"1's", Green}, {"8's", Green},
                  {"Decimal No 0 - 9.", Red}, {"9", LightBlue}},
                 {{7, {{43, 225}, {75, 225}, {107, 225}, {139, 225}, {171, 225}, {203, 225}, {235, 225}, {267, 225}, {299, 225}}},
                  {LightRed, {{203, 225}}},
                  {Magenta, {{472, 50}, {472, 100}, {472, 150}, {472, 200}}}},
                 "Encoder", "BCD Output", 540, 70, Red},
        PageCase{5,
                 0,
                 {{"A0", Magenta}, {"A1", LightBlue}, {"Data out.", Blue}, {"D3", LightRed},
                  {"Entries are limited to 00001111, so", Black}, {"four bits are used in this example D3 - D0.", Black}},
                 {{Magenta, {{64, 28}}},
                  {LightBlue, {{64, 60}}},
                  {LightRed, {{55, 77}, {55, 127}, {55, 177}, {55, 227}}},
                  {Blue, {{552, 140}}}},
                 "Multiplexer"},
        PageCase{6,
                 60,
                 {{"D7", Black}, {"Data Mask", Green}, {"Selected Data Output", Magenta}},
                 {{LightRed, {{80, 34}, {80, 59}, {80, 84}, {80, 109}, {80, 134}, {80, 159}, {80, 184}, {80, 209}}},
                  {Green, {{100, 235}, {120, 235}, {140, 235}, {160, 235}, {180, 235}, {200, 235}, {220, 235}, {240, 235}}}},
                 "Masking", "Data Input", 15, 70, LightRed},
        PageCase{7,
                 60,
                 {{"D3", Red}, {"Even Parity Added.", Green}, {"Odd Parity Added.", Blue}, {"Transmitted Data.", Magenta},
                  {"Entries are limited to 00001111, so", Black}, {"only D3 - D0 are used in this example.", Black}},
                 {{Red, {{60, 77}, {60, 102}, {60, 147}, {60, 172}}}, {Green, {{560, 125}}}, {Blue, {{559, 175}}}},
                 "Parity"}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; });

// ---- Decoder -------------------------------------------------------------------------------------

TEST_F(CoderPagesTest, DecoderSelectsTheOneLineOfEveryAddress) {
    CombinationalLogic& w = openSub(3);
    offset = 60;
    for (int address = 0; address < 4; ++address) {
        // Bit 0 of the address is A0 and bit 1 is A1, so address 2 means A1 = 1 and A0 = 0.
        const bool a0 = address & 1, a1 = address & 2;
        setLevels(w, a0, a1);
        SCOPED_TRACE(testing::Message() << "A1 " << a1 << " A0 " << a0);
        EXPECT_EQ(at(w, 35, 20), bit(a0));
        EXPECT_EQ(at(w, 150, 15), bit(!a0));
        EXPECT_EQ(at(w, 35, 52), bit(a1));
        EXPECT_EQ(at(w, 150, 47), bit(!a1));
        EXPECT_EQ(colourAt(w, 35, 20), colour(Red));
        EXPECT_EQ(colourAt(w, 150, 47), colour(Green));
        // The caption names the level the next press will set, which is the opposite of the
        // present one.
        EXPECT_EQ(w.Trigger(0).text(), a0 ? QStringLiteral("A0 = 0") : QStringLiteral("A0 = 1"));
        EXPECT_EQ(w.Trigger(1).text(), a1 ? QStringLiteral("A1 = 0") : QStringLiteral("A1 = 1"));
        // Line n is the AND of A0 (or its inverse) for bit 0 of n and A1 (or
        // its inverse) for bit 1.
        for (int n = 0; n < 4; ++n) {
            const bool line = ((n & 1) ? a0 : !a0) && ((n & 2) ? a1 : !a1);
            // A line that is not selected must show no text at all, not a 0.
            EXPECT_EQ(at(w, 350, 50 + 50 * n), line ? QStringLiteral("1") : QString()) << "line " << n;
            EXPECT_EQ(at(w, 400, 50 + 50 * n),
                      line ? QStringLiteral("Selected line... Address = ") + bit(a1) + u' ' + bit(a0) : QString())
                << "line " << n;
            // The colour can be checked on the selected line alone, because the other lines have
            // no text here.
            if (line) {
                EXPECT_EQ(colourAt(w, 400, 50 + 50 * n), colour(Magenta));
            }
        }
    }
}

TEST_F(CoderPagesTest, DecoderDefaultsSelectLineOne) {
    CombinationalLogic& w = openSub(3);
    offset = 60;
    EXPECT_EQ(at(w, 400, 100), QStringLiteral("Selected line... Address = 0 1"));
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("Selected line")), 1);
    // The four levels in order are A0, its inverse, A1 and its inverse: 1, 0, 0, 1.
    EXPECT_EQ(at(w, 35, 20) + at(w, 150, 15) + at(w, 35, 52) + at(w, 150, 47), QStringLiteral("1001"));
    // The selection follows the buttons, and a resize keeps it.
    w.Trigger(1).click();
    w.resize(w.width() + 40, w.height());
    EXPECT_EQ(at(w, 400, 200), QStringLiteral("Selected line... Address = 1 1"));
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("Selected line")), 1);
}

// ---- Encoder -------------------------------------------------------------------------------------

// The input rows each digit is wired to, from its wiring table.
const std::map<int, std::set<int>> EncoderRows = {
    {1, {37}}, {2, {87}}, {3, {43, 95}}, {4, {137}}, {5, {50, 145}},
    {6, {105, 154}}, {7, {56, 112, 162}}, {8, {187}}, {9, {62, 212}},
};
// Digit 1 lies at x 43 and digit 9 at 299. It is meant for digits 1 to 9: 0 would give 11, where
// the page has no terminal, so callers treat 0 separately.
int digitX(int d) { return 43 + 32 * (d - 1); }
// The OR gate (0 the 1's to 3 the 8's) whose inputs span a row: y - 13 to y + 12.
int gateOfRow(int row) { return (row - 37) / 50; }

class EncoderDigit : public CoderPagesTest, public ::testing::WithParamInterface<int> {};

TEST_P(EncoderDigit, GivesTheBcdCodeOfTheTypedDigit) {
    const int d = GetParam();
    CombinationalLogic& w = openSub(4);
    enter(w, QString::number(d));
    // The digits 0 to 9 are all within the page's range, so no limit message may appear.
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(w.InputLabel(0).text(), QString::number(d));

    // The four outputs are the BCD bits of the digit, 1's at the top.
    QString boxes;
    for (int g = 0; g < 4; ++g) {
        // Gate g carries the weight 2 to the power g. For digit 6 the outputs from top to bottom
        // are 0, 1, 1, 0, the reverse of the written code 0110.
        EXPECT_EQ(at(w, 480, 33 + 50 * g), bitOf(d, g)) << "gate " << g;
        EXPECT_EQ(colourAt(w, 480, 33 + 50 * g), colour(Red));
    }
    const DrawItem* equiv = testing_support::findText(*w.Picture1, QStringLiteral("BCD equiv. ") + binary(d, 4));
    ASSERT_NE(equiv, nullptr);
    EXPECT_TRUE(placedAt(*equiv, 340, 250, 0));
    // Catches text of the default digit left on the page after the new entry.
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("BCD equiv.")), 1);

    // Only the typed digit's wiring is light red: its rows from the table, each
    // from its terminal to the back of a gate that weighs a bit of the digit.
    std::set<int> rows, gates;
    for (const DrawItem* l : linesIn(w, LightRed)) {
        // A horizontal line is a run along one row to a gate; what is left is the digit's vertical
        // wire. This page has offset 0, so a picture x can be compared with digitX() directly.
        if (l->p1.y() == l->p2.y()) {
            rows.insert(drawingY(l->p1.y()));
            gates.insert(gateOfRow(drawingY(l->p1.y())));
            // The ends may come in either order, so min and max pick the left and right one. The
            // right end may fall anywhere from 375 to 381.
            EXPECT_NEAR(std::min(l->p1.x(), l->p2.x()), digitX(d), 0.5);
            EXPECT_GE(std::max(l->p1.x(), l->p2.x()), 375);
            EXPECT_LE(std::max(l->p1.x(), l->p2.x()), 381);
        } else {
            EXPECT_NEAR(l->p1.x(), digitX(d), 0.5);
        }
    }
    // Digit 0 has no entry in the table: no row, gate, terminal or junction may be light red for
    // it.
    const auto wired = EncoderRows.find(d);
    EXPECT_EQ(rows, wired == EncoderRows.end() ? std::set<int>{} : wired->second);
    std::set<int> bcdGates;
    for (int g = 0; g < 4; ++g)
        if ((d >> g) & 1) bcdGates.insert(g);
    // Compares the gates reached by the drawn wires with the bits of the digit. For 6, rows 105
    // and 154 give gates 1 and 2, and 0110 has bits 1 and 2 set.
    EXPECT_EQ(gates, bcdGates);
    using Points = std::set<std::pair<int, int>>;
    const Points terminal = d == 0 ? Points{} : Points{{digitX(d), 225}};
    EXPECT_EQ(dots(w, 3, LightRed), terminal);
    // The light red junctions are the branches of the digit's wire: each row but its highest.
    std::set<std::pair<int, int>> junctions;
    // The set is sorted by y, so begin() is the row nearest the top, where the wire ends in a
    // corner and needs no dot. Digit 7 keeps dots at rows 112 and 162; a digit with one row has
    // none.
    if (wired != EncoderRows.end())
        for (int row : wired->second)
            if (row != *wired->second.begin()) junctions.emplace(digitX(d), row);
    EXPECT_EQ(dots(w, 2, LightRed), junctions);
}

// The end of Range is exclusive, so this covers the digits 0 to 9.
INSTANTIATE_TEST_SUITE_P(Digits, EncoderDigit, ::testing::Range(0, 10),
                         [](const ::testing::TestParamInfo<int>& info) { return "Digit" + std::to_string(info.param); });

TEST_F(CoderPagesTest, EncoderDrawsEveryDigitsWiringAndDefaultsToSix) {
    CombinationalLogic& w = openSub(4);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("BCD equiv. 0110")));
    // Every row of the table has its black wire from its digit's terminal to its gate.
    std::set<std::pair<int, int>> wires;  // digit x, row
    // Long horizontal runs are picked by their ends: they start left of 330, as the terminals at
    // 43 to 299 do, and reach the gates at 375 or beyond. Other black lines drop out.
    for (const DrawItem* l : linesIn(w, Black))
        if (l->p1.y() == l->p2.y() && std::max(l->p1.x(), l->p2.x()) >= 375 && std::min(l->p1.x(), l->p2.x()) < 330)
            wires.emplace(static_cast<int>(std::lround(std::min(l->p1.x(), l->p2.x()))), drawingY(l->p1.y()));
    std::set<std::pair<int, int>> table;
    for (const auto& [d, rows] : EncoderRows)
        for (int row : rows) table.emplace(digitX(d), row);
    // The default digit's rows must be here too: its black wires are still drawn although light
    // red ones mark it as chosen.
    EXPECT_EQ(wires, table);
    // These are the rows of each digit without its topmost one, so digits 1, 2, 4 and 8, with one
    // row each, are missing from the list.
    EXPECT_EQ(dots(w, 2, Black), (std::set<std::pair<int, int>>{{107, 95}, {171, 145}, {203, 154}, {235, 112},
                                                                  {235, 162}, {299, 212}}));
    // The caption of digit i starts 11 units left of its terminal: 32 against 43 for digit 1.
    for (int i = 1; i <= 9; ++i) EXPECT_TRUE(placedAt(*testing_support::findText(*w.Picture1, QString::number(i)),
                                                      32 * i, 230, 0)) << i;
}

// ---- Multiplexer ---------------------------------------------------------------------------------

class MultiplexerData : public CoderPagesTest, public ::testing::WithParamInterface<int> {};

TEST_P(MultiplexerData, PassesOnlyTheSelectedDataBit) {
    const int data = GetParam();
    CombinationalLogic& w = openSub(5);
    enter(w, binary(data, 4));
    EXPECT_TRUE(platform::msgBoxLog().empty());
    // Four digits are typed, but the label pads the value to a full byte.
    EXPECT_EQ(w.InputLabel(0).text(), binary(data, 8));
    // The data is entered once and must survive the level changes, since each select value reads
    // the same word.
    for (int select = 0; select < 4; ++select) {
        const bool a0 = select & 1, a1 = select & 2;
        setLevels(w, a0, a1);
        SCOPED_TRACE(testing::Message() << "A1 " << a1 << " A0 " << a0);
        // Unlike the decoder's, these captions carry no level, so they must read the same for all
        // four select values.
        EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("A0"));
        EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("A1"));
        EXPECT_EQ(at(w, 35, 20), bit(a0));
        EXPECT_EQ(at(w, 35, 52), bit(a1));
        QString gates;
        bool output = false;
        for (int n = 0; n < 4; ++n) {
            EXPECT_EQ(at(w, 35, 69 + 50 * n), bitOf(data, n)) << "D" << n;
            EXPECT_EQ(colourAt(w, 35, 69 + 50 * n), colour(LightRed));
            // Gate n: the select inputs of address n and data bit Dn.
            const bool gate = ((n & 1) ? a0 : !a0) && ((n & 2) ? a1 : !a1) && ((data >> n) & 1);
            output = output || gate;
            EXPECT_EQ(at(w, 360, 50 + 50 * n), bit(gate)) << "gate " << n;
            EXPECT_EQ(colourAt(w, 360, 50 + 50 * n), colour(Brown));
        }
        EXPECT_EQ(at(w, 530, 125), bit(output));
        // Checks the result a second way: the OR of the four gates must equal the data bit whose
        // number is the select value.
        EXPECT_EQ(at(w, 530, 125), bitOf(data, select));
        EXPECT_EQ(colourAt(w, 530, 125), colour(Blue));
    }
}

// The 16 words times four select values cover all 64 input combinations of the circuit.
INSTANTIATE_TEST_SUITE_P(Words, MultiplexerData, ::testing::Range(0, 16),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Data" + binary(info.param, 4).toStdString();
                         });

TEST_F(CoderPagesTest, MultiplexerDefaultsSelectGateOneThenGateZero) {
    CombinationalLogic& w = openSub(5);
    // Data 1101 with A0 1: D1 is 0, so nothing passes.
    for (int n = 0; n < 4; ++n) EXPECT_EQ(at(w, 360, 50 + 50 * n), QStringLiteral("0"));
    EXPECT_EQ(at(w, 530, 125), QStringLiteral("0"));
    // A0 drops to 0, which selects gate 0, and D0 of 1101 is 1.
    w.Trigger(0).click();
    EXPECT_EQ(at(w, 360, 50), QStringLiteral("1"));
    EXPECT_EQ(at(w, 530, 125), QStringLiteral("1"));
    EXPECT_EQ(at(w, 360, 100) + at(w, 360, 150) + at(w, 360, 200), QStringLiteral("000"));
}

// ---- Data masking -------------------------------------------------------------------------------

struct MaskCase {
    // Both strings are typed as they stand and may be shorter than eight digits; they are read in
    // base 2, so "1010101" means 01010101.
    const char* data;
    const char* mask;
    std::string name;
    friend void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }
};

class DataMasking : public CoderPagesTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(DataMasking, OutputIsDataAndMask) {
    const MaskCase& c = GetParam();
    CombinationalLogic& w = openSub(6);
    offset = 60;
    // Index 0 is the data byte and index 1 the mask; each is entered with its own value button.
    enter(w, QString::fromLatin1(c.data), 0);
    enter(w, QString::fromLatin1(c.mask), 1);
    EXPECT_TRUE(platform::msgBoxLog().empty());
    const int data = QString::fromLatin1(c.data).toInt(nullptr, 2);
    const int mask = QString::fromLatin1(c.mask).toInt(nullptr, 2);
    EXPECT_EQ(w.InputLabel(0).text(), binary(data, 8));
    EXPECT_EQ(w.InputLabel(1).text(), binary(mask, 8));
    QString dataBoxes, maskBoxes, outputBoxes;  // D7 first
    // Runs from bit 7 down so that the collected strings read like written numbers. Data and
    // output put D0 at the top, y 30, and D7 at 205, while the mask runs from D7 at x 95 to D0 at
    // 235.
    for (int k = 7; k >= 0; --k) {
        dataBoxes += at(w, 55, 30 + 25 * k);
        maskBoxes += at(w, 235 - 20 * k, 260);
        outputBoxes += at(w, 445, 30 + 25 * k);
        EXPECT_EQ(colourAt(w, 55, 30 + 25 * k), colour(LightRed));
        EXPECT_EQ(colourAt(w, 235 - 20 * k, 260), colour(Green));
        EXPECT_EQ(colourAt(w, 445, 30 + 25 * k), colour(Magenta));
    }
    EXPECT_EQ(dataBoxes, binary(data, 8));
    EXPECT_EQ(maskBoxes, binary(mask, 8));
    // For the defaults, 10011011 AND 11001111 gives 10001011.
    EXPECT_EQ(outputBoxes, binary(data & mask, 8));
}

// The cases include a mask of zeros, a mask of ones, operands without a common 1 (10101010 with
// 01010101) and a partial overlap, where 11110000 and 00111100 leave 00110000.
INSTANTIATE_TEST_SUITE_P(
    Pairs, DataMasking,
    ::testing::Values(MaskCase{"10011011", "11001111", "Defaults"}, MaskCase{"10011011", "0", "MaskZero"},
                      MaskCase{"10011011", "11111111", "MaskAllOnes"}, MaskCase{"1", "11111111", "DataOne"},
                      MaskCase{"0", "11111111", "DataZero"}, MaskCase{"10101010", "1010101", "Alternate"},
                      MaskCase{"11110000", "111100", "Overlap"}, MaskCase{"11111111", "10000001", "Ends"}),
    [](const ::testing::TestParamInfo<MaskCase>& info) { return info.param.name; });

TEST_F(CoderPagesTest, MaskingDefaultsPassD7D3D1AndD0) {
    CombinationalLogic& w = openSub(6);
    offset = 60;
    QString outputs;
    for (int k = 7; k >= 0; --k) outputs += at(w, 445, 30 + 25 * k);
    // D4 is 1 in the data but the mask has 0 there, so it is the one set data bit that does not
    // come through.
    EXPECT_EQ(outputs, QStringLiteral("10001011"));
}

// ---- Parity bit ------------------------------------------------------------------------------------

class ParityWord : public CoderPagesTest, public ::testing::WithParamInterface<int> {};

TEST_P(ParityWord, EvenBitMakesTheCountOfOnesEven) {
    const int word = GetParam();
    CombinationalLogic& w = openSub(7);
    offset = 60;
    enter(w, binary(word, 4));
    EXPECT_TRUE(platform::msgBoxLog().empty());
    // The uneven steps follow the two input gates: D0 and D1 lie together at 72 and 97, D2 and D3
    // at 142 and 167.
    const int yOf[4] = {72, 97, 142, 167};
    for (int n = 0; n < 4; ++n) EXPECT_EQ(at(w, 30, yOf[n]), bitOf(word, n)) << "D" << n;
    // The first stage takes the exclusive-OR of each pair. For 1101, D0 and D1 differ and give 1,
    // D2 and D3 are equal and give 0.
    const int x1 = ((word >> 0) ^ (word >> 1)) & 1, x2 = ((word >> 2) ^ (word >> 3)) & 1;
    EXPECT_EQ(at(w, 305, 90), bit(x1));
    EXPECT_EQ(at(w, 305, 150), bit(x2));
    // The even bit makes the word's ones even; the odd bit is its complement.
    const QString even = at(w, 540, 105), odd = at(w, 540, 160);
    // 1101 has three ones, so the even bit must be 1 to bring the total to four, and the odd bit
    // is then 0.
    EXPECT_EQ((ones(word) + even.toInt()) % 2, 0);
    EXPECT_EQ(odd.toInt(), 1 - even.toInt());
    EXPECT_EQ(colourAt(w, 540, 105), colour(Green));
    EXPECT_EQ(colourAt(w, 540, 160), colour(Blue));
    // The transmitted lines: the bracketed bit, then the word D3 first.
    EXPECT_EQ(at(w, 300, 215) + u' ' + at(w, 320, 215), QStringLiteral("(") + even + QStringLiteral(") ") + binary(word, 4));
    EXPECT_EQ(at(w, 300, 230) + u' ' + at(w, 320, 230), QStringLiteral("(") + odd + QStringLiteral(") ") + binary(word, 4));
    EXPECT_EQ(colourAt(w, 300, 215), colour(Green));
    EXPECT_EQ(colourAt(w, 300, 230), colour(Blue));
}

INSTANTIATE_TEST_SUITE_P(Words, ParityWord, ::testing::Range(0, 16), [](const ::testing::TestParamInfo<int>& info) {
    return "Word" + binary(info.param, 4).toStdString();
});

TEST_F(CoderPagesTest, ParityDefaultsReadOneThenZeroBefore1101) {
    CombinationalLogic& w = openSub(7);
    offset = 60;
    // Three ones in the default word call for an even bit of 1.
    EXPECT_EQ(at(w, 300, 215) + u' ' + at(w, 320, 215), QStringLiteral("(1) 1101"));
    EXPECT_EQ(at(w, 300, 230) + u' ' + at(w, 320, 230), QStringLiteral("(0) 1101"));
    EXPECT_EQ(at(w, 305, 90) + at(w, 305, 150), QStringLiteral("10"));
}

// ---- Values above their limits ---------------------------------------------------------------------

struct LimitCase {
    int sub;
    // Number of the value button and of its label; 1 is used for the mask alone.
    int index;
    // One step or more above the page's limit. It is replaced by the limit itself and not
    // shortened: 10110 becomes 1111, not 0110.
    const char* typed;
    const char* label;
    // A text the page shows only once the value is cut, at (x, y).
    int x, y;
    const char* shown;
    std::string name;
    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

class LimitedEntry : public CoderPagesTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitedEntry, IsCutWithTheMessageBeforeThePageDrawsIt) {
    const LimitCase& c = GetParam();
    CombinationalLogic& w = openSub(c.sub);
    // Has to agree with the page, since the handler below reads the picture through at() as well.
    offset = c.sub == 4 || c.sub == 5 ? 0 : 60;
    // What the page shows at that point while the message is up.
    QString shownDuringMessage = QStringLiteral("no message");
    // The handler runs inside enter(), while the entry is still being processed, so it sees the
    // page as it stands before the redraw. It captures locals by reference and is used only while
    // they are alive. If it never ran, the text "no message" would fail the comparison with
    // before.
    platform::setMsgBoxHandler([&](const platform::MsgBoxCall&) {
        shownDuringMessage = at(w, c.x, c.y);
        return int(platform::vbOK);
    });
    const QString before = at(w, c.x, c.y);
    enter(w, QString::fromLatin1(c.typed), c.index);
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Input range limited."));
    // Fixes the order: the message comes first, and the page changes only after it is answered.
    EXPECT_EQ(shownDuringMessage, before);
    EXPECT_EQ(w.InputLabel(c.index).text(), QString::fromLatin1(c.label));
    EXPECT_EQ(at(w, c.x, c.y), QString::fromLatin1(c.shown));
}

// Every point is chosen so that the default and the cut value show different texts there. For the
// multiplexer, (35, 119) is D1, which is 0 in the default 1101 and 1 in 1111; for the mask, x 155
// is bit 4, which goes from 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    Limits, LimitedEntry,
    ::testing::Values(LimitCase{4, 0, "12", "9", 340, 250, "BCD equiv. 1001", "EncoderDigit"},
                      LimitCase{5, 0, "10110", "00001111", 35, 119, "1", "MultiplexerData"},
                      LimitCase{6, 0, "100000000", "11111111", 55, 80, "1", "MaskingData"},
                      LimitCase{6, 1, "111111111", "11111111", 155, 260, "1", "MaskingMask"},
                      LimitCase{7, 0, "10000", "00001111", 320, 215, "1111", "ParityData"}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

}  // namespace
