// The worked example under an instruction card, for each indexed mode of each
// card: the strip names the cell the instruction reaches by the 6502's
// addressing rules from the operand and the index it loads, and every cell it
// names holds what the strip says in the page's own memory.
#include "shell/topicwindow.h"
#include "tests/common/testsupport.h"
#include "tests/topics/processor/processorfixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>

using namespace tavimo;

namespace indexedexamples_test {

struct IndexedCase {
    const char* name;
    int position;      // contents position of the card
    int row;           // the card's row of the mode
    const char* mode;  // the mode as the card's table writes it
};

void PrintTo(const IndexedCase& c, std::ostream* os) { *os << c.name; }

class IndexedExamples : public InstructionWindowTest<TopicWindow, 0>, public ::testing::WithParamInterface<IndexedCase> {
protected:
    static QString rowMode(const TopicWindow& w, int row) { return shownOnPage(*w.Picture1, 70, 217 + 10 * (row - 1)); }
    static QString strip(const TopicWindow& w) { return shownOnPage(*w.Picture1, 6, 305); }
    static int memory(int address) { return cell(address).toInt(nullptr, 16); }
};

// What a strip says, read part by part ("addr(0500h) = 34h : LDY = 04h : ...").
struct Example {
    std::map<int, int> cells;      // addr(....h) = ..h
    std::map<char, int> loads;     // LDX = ..h and the like
    QString operandMode;           // "addr,Y", "(zpage,X)" ...
    int operand = -1;
    QStringList unread;
};

Example readExample(const QString& text) {
    static const QRegularExpression cellPart(QStringLiteral("^addr\\(([0-9A-F]{4})h?\\) = ([0-9A-F]{2})h$"));
    static const QRegularExpression loadPart(QStringLiteral("^LD([AXY]) = ([0-9A-F]{2})h$"));
    static const QRegularExpression operandPart(
        QStringLiteral("^(addr,[XY]|zpage,[XY]|\\(zpage,X\\)|\\(zpage\\),Y) = ([0-9A-F]{2,4})h$"));
    Example e;
    for (QString part : text.split(QStringLiteral(" : "))) {
        if (part.endsWith(u'.')) part.chop(1);
        if (const auto m = cellPart.match(part); m.hasMatch())
            e.cells[m.captured(1).toInt(nullptr, 16)] = m.captured(2).toInt(nullptr, 16);
        else if (const auto l = loadPart.match(part); l.hasMatch())
            e.loads[l.captured(1).at(0).toLatin1()] = l.captured(2).toInt(nullptr, 16);
        else if (const auto o = operandPart.match(part); o.hasMatch()) {
            e.operandMode = o.captured(1);
            e.operand = o.captured(2).toInt(nullptr, 16);
        } else
            e.unread << part;
    }
    return e;
}

TEST_P(IndexedExamples, TheStripNamesTheCellTheModeReaches) {
    const IndexedCase& c = GetParam();
    TopicWindow& w = open(c.position);
    clickRow(w, c.row);
    ASSERT_EQ(cpu().AddressingMode, c.row);
    ASSERT_EQ(rowMode(w, c.row), QString::fromLatin1(c.mode));
    const QString text = strip(w);
    const Example e = readExample(text);
    const std::string shown = text.toStdString();
    ASSERT_TRUE(e.unread.isEmpty()) << shown;

    // The operand is written in the card's own mode, and the index it names loaded.
    const QString mode = QString::fromLatin1(c.mode).remove(u' ');
    ASSERT_EQ(e.operandMode, mode) << shown;
    const char index = mode.contains(u'X') ? 'X' : 'Y';
    ASSERT_TRUE(e.loads.count(index)) << shown;
    const int reg = e.loads.at(index);

    // The 6502's rules: absolute indexed adds the index to the 16-bit address;
    // zero page indexed stays in page zero; (zpage,X) indexes the pointer in
    // page zero first; (zpage),Y adds Y to the address the pointer holds.
    std::set<int> pointer;
    int effective = 0;
    if (mode.startsWith(QStringLiteral("addr,"))) {
        effective = (e.operand + reg) & 0xFFFF;
    } else if (mode.startsWith(QStringLiteral("zpage,"))) {
        effective = (e.operand + reg) & 0xFF;
    } else {
        const int at = mode == QStringLiteral("(zpage,X)") ? (e.operand + reg) & 0xFF : e.operand;
        pointer = {at, (at + 1) & 0xFF};
        const int address = memory(at) | memory((at + 1) & 0xFF) << 8;
        effective = mode == QStringLiteral("(zpage,X)") ? address : (address + reg) & 0xFFFF;
    }

    ASSERT_TRUE(e.cells.count(effective)) << "the instruction reaches " << std::hex << effective << ": " << shown;
    EXPECT_EQ(e.cells.at(effective), memory(effective)) << shown;
    for (const int p : pointer) EXPECT_TRUE(e.cells.count(p)) << "pointer cell " << std::hex << p << ": " << shown;
    for (const auto& [address, value] : e.cells)
        EXPECT_EQ(value, memory(address)) << "cell " << std::hex << address << ": " << shown;
    // Only the cells the instruction reads: the pointer and the effective address.
    EXPECT_EQ(e.cells.size(), pointer.size() + 1) << shown;
}

constexpr int LDA = 232, STA = 233, ADC = 234, AND = 235, ORA = 236, EOR = 237, CMP = 238, SBC = 239, LDX = 240,
              LDY = 241, STX = 242, STY = 243, DEC = 247, INC = 248, ASL = 249, LSR = 250, ROL = 251, ROR = 252;

std::vector<IndexedCase> indexedCases() {
    static const std::pair<const char*, int> groups[] = {{"LDA", LDA}, {"STA", STA}, {"ADC", ADC}, {"AND", AND},
                                                         {"ORA", ORA}, {"EOR", EOR}, {"CMP", CMP}, {"SBC", SBC}};
    static const std::pair<int, const char*> allModes[] = {
        {4, "addr, X"}, {5, "addr, Y"}, {6, "(zpage, X)"}, {7, "(zpage), Y"}, {8, "zpage, X"}};
    static std::vector<std::string> names;
    std::vector<std::pair<std::string, IndexedCase>> cases;
    const auto add = [&](const char* card, int position, int row, const char* mode) {
        cases.push_back({std::string(card) + "_" + testNameOf(QString::fromLatin1(mode)), {nullptr, position, row, mode}});
    };
    for (const auto& [card, position] : groups)
        for (const auto& [row, mode] : allModes) add(card, position, row, mode);
    add("LDX", LDX, 5, "addr, Y");
    add("LDX", LDX, 8, "zpage, Y");
    add("LDY", LDY, 4, "addr, X");
    add("LDY", LDY, 8, "zpage, X");
    add("STX", STX, 8, "zpage, Y");
    add("STY", STY, 8, "zpage, X");
    for (const auto& [card, position] :
         {std::pair{"DEC", DEC}, {"INC", INC}, {"ASL", ASL}, {"LSR", LSR}, {"ROL", ROL}, {"ROR", ROR}}) {
        add(card, position, 4, "addr, X");
        add(card, position, 8, "zpage, X");
    }
    names.clear();
    for (const auto& named : cases) names.push_back(named.first);
    std::vector<IndexedCase> all;
    for (size_t i = 0; i < cases.size(); ++i) {
        all.push_back(cases[i].second);
        all.back().name = names[i].c_str();
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Cards, IndexedExamples, ::testing::ValuesIn(indexedCases()),
                         [](const ::testing::TestParamInfo<IndexedCase>& info) { return std::string(info.param.name); });

// The table above holds every indexed row that a card of the two instruction
// windows offers.
class IndexedRows : public InstructionWindowTest<TopicWindow, 0> {};

TEST_F(IndexedRows, EveryIndexedRowOfEveryCardIsChecked) {
    std::set<std::pair<int, int>> listed, offered;
    for (const IndexedCase& c : indexedCases()) listed.insert({c.position, c.row});
    for (const auto& [first, last] : {std::pair{232, 243}, std::pair{245, 256}})
        for (int position = first; position <= last; ++position) {
            TopicWindow& w = open(position);
            for (int row = 1; row <= 8; ++row) {
                const QString mode = shownOnPage(*w.Picture1, 70, 217 + 10 * (row - 1));
                if (mode.contains(u','))
                    offered.insert({position, row});
            }
        }
    EXPECT_EQ(listed, offered);
}

}  // namespace indexedexamples_test
