// What the computer systems notes (36) and the platforms page (54) say of
// data bus widths, read against one account of the processors that set them:
// the PC's data bus grew with its processors, to the Pentium's 64 bits.
#include "tests/topics/systems/systemdevelopmentfixture.h"

#include "shell/shellstate.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace developmenttest {
namespace buswidths_test {

using namespace tavimo;

// The external data bus of each generation of PC processor, in bits.
struct Processor {
    const char* name;
    int dataBus;
};
constexpr Processor PcProcessors[] = {{"8088", 8}, {"80286", 16}, {"80386", 32}, {"80486", 32}, {"Pentium", 64}};

int pentiumBus() {
    for (const Processor& p : PcProcessors)
        if (QLatin1String(p.name) == QLatin1String("Pentium")) return p.dataBus;
    return 0;
}

// Every width a PC's data bus has had, smallest first.
std::vector<int> pcWidths() {
    std::vector<int> widths;
    for (const Processor& p : PcProcessors)
        if (std::find(widths.begin(), widths.end(), p.dataBus) == widths.end()) widths.push_back(p.dataBus);
    std::sort(widths.begin(), widths.end());
    return widths;
}

QString notesOf(TopicWindow& w) {
    w.TheoryButton();
    return TheoryText1 + u' ' + TheoryText2 + u' ' + TheoryText3 + u' ' + TheoryText4;
}

TEST_F(SystemDevelopmentTest, TheComputerSystemsNotesGiveThePcDataBusesTheirWidths) {
    TopicWindow* w = open(36);
    ASSERT_NE(w, nullptr);
    const QString notes = notesOf(*w);
    static const QRegularExpression grown(QStringLiteral(
        R"(Data buses in PCs have grown from (\d+) bits through (\d+) and (\d+) bits to (\d+) bits, the width of a Pentium's data bus)"));
    const auto m = grown.match(notes);
    ASSERT_TRUE(m.hasMatch()) << notes.toStdString();
    std::vector<int> named;
    for (int k = 1; k <= 4; ++k) named.push_back(m.captured(k).toInt());
    EXPECT_EQ(named, pcWidths());
    EXPECT_EQ(named.back(), pentiumBus());
    EXPECT_FALSE(notes.contains(QStringLiteral("16 or 32 bits in PCs"))) << notes.toStdString();
}

// The Micro view names the Pentium's width, and the Mini view the widths the
// notes give minicomputers.
TEST_F(SystemDevelopmentTest, ThePlatformsPageAgreesWithTheNotes) {
    SystemDevelopment& w = openSub(4);
    static const QRegularExpression pentium(QStringLiteral(R"(^Pentium microprocessors with (\d+)bit data bus\.$)"));
    int shown = 0;
    for (const QString& t : testing_support::textsOf(*w.Picture1))
        if (const auto m = pentium.match(t); m.hasMatch()) shown = m.captured(1).toInt();
    EXPECT_EQ(shown, pentiumBus()) << "the Micro view names the Pentium's data bus";

    clickView(w);  // Mini
    ASSERT_NE(testing_support::findText(*w.Picture1, QStringLiteral("Mini-Computer.")), nullptr);
    EXPECT_NE(testing_support::findText(*w.Picture1, QStringLiteral("32bit or 64bit data busses can provide enormous")),
              nullptr);
    TopicWindow* systems = open(36);
    ASSERT_NE(systems, nullptr);
    EXPECT_TRUE(notesOf(*systems).contains(QStringLiteral("mini and mainframe computers use 32 or 64 bits or more")));
}

}  // namespace buswidths_test
}  // namespace developmenttest
