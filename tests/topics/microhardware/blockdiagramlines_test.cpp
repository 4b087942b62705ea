// The microprocessor block diagram at every Scale Up step, as it opens and
// after the page's example has run: the connections pass the letters of the
// bus names written down the buses, without an arrowhead or a line through
// any of them, and every block's label ends inside its block.
#include "microcomputersfixture.h"

#include "tests/common/crowdedpages.h"
#include "tests/common/linesclear.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace tavimo;

namespace blockdiagramlines_test {

struct Case {
    bool example;  // the example of the page run: AA latched, LDX, INX, ADC
    int step;
};

void PrintTo(const Case& c, std::ostream* os) { *os << (c.example ? "after the example" : "as it opens") << " at step " << c.step; }

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const bool example : {false, true})
        for (int step = 0; step <= crowdedpages::LargestZoomStep; ++step) all.push_back({example, step});
    return all;
}

// The x of each bus name's column, in drawing units.
constexpr int BusNameColumns[] = {316, 286, 118, 96};

// The labels written on the blocks.
const char* const BlockLabels[] = {"Register X", "Register Y", "Stack Pointer", "Register SP", "Accumulator",
                                   "Program Counter", "Data Bus Buffer", "Data Latch.", "Interrupt", "Logic.",
                                   "Instruction", "Decoder.", "Timing", "Control.", "Clock", "Generator.",
                                   "Status Register", "Register."};

class BlockDiagramLines : public microcomputerstest::MicroComputersTest, public ::testing::WithParamInterface<Case> {};

TEST_P(BlockDiagramLines, ConnectionsPassTheBusNamesAndLabelsStayInTheirBlocks) {
    const Case& c = GetParam();
    crowdedpages::openAtZoomStep(c.step);
    MicroComputers& w = openPage(2);
    if (c.example) {
        enter(w, QStringLiteral("AA"), 1);
        for (int button : {0, 2, 4, 5}) w.Trigger(button).click();  // Data Latch, LDX, INX, ADC
    }
    const platform::PictureBox& box = *w.Picture1;
    const QString where = QStringLiteral("step %1").arg(c.step);
    QStringList findings;
    // The letters of the bus names: one character each, down a name's column.
    const auto busLetter = [&](const linesclear::InkBox& t) {
        return t.text.size() == 1 && std::any_of(std::begin(BusNameColumns), std::end(BusNameColumns), [&](int x) {
                   return std::abs(t.ink.left() - linesclear::inPixels(box, {static_cast<double>(x + Offset), 0}).x()) < 3;
               });
    };
    const std::vector<linesclear::InkBox> inks = linesclear::inkOfTexts(box);
    EXPECT_GE(std::count_if(inks.begin(), inks.end(), busLetter), 60) << "the letters of the four bus names";
    findings << linesclear::linesOnTexts(box, where, busLetter);
    // Each label ends inside the innermost block under its start.
    std::vector<QRectF> blocks;
    for (const platform::DrawItem& d : box.drawn())
        if (d.kind == platform::DrawItem::Kind::FilledBox)
            blocks.push_back(QRectF(linesclear::inPixels(box, d.p1), linesclear::inPixels(box, d.p2)).normalized());
    for (const linesclear::InkBox& t : inks) {
        if (std::none_of(std::begin(BlockLabels), std::end(BlockLabels), [&](const char* l) { return t.text == QLatin1String(l); }))
            continue;
        const QPointF start(t.ink.left() + 0.5, t.ink.center().y());
        std::optional<QRectF> on;
        for (const QRectF& b : blocks)
            if (b.contains(start) && (!on || b.width() * b.height() < on->width() * on->height())) on = b;
        if (!on) {
            findings << QStringLiteral("%1: \"%2\" stands on no block").arg(where, t.text);
            continue;
        }
        if (t.ink.right() > on->right() - 1)
            findings << QStringLiteral("%1: \"%2\" runs to the edge of its block (%3 against %4)")
                            .arg(where, t.text)
                            .arg(t.ink.right(), 0, 'f', 1)
                            .arg(on->right(), 0, 'f', 1);
    }
    // A name written downwards, a letter a row: the tail of a "g" meets the
    // "h" under it, as the layout test allows too.
    for (const QString& f : crowdedpages::unreadableTexts(*w.Picture1, where))
        if (!f.contains(QStringLiteral("\"g\"")) || !f.contains(QStringLiteral("\"h\""))) findings << f;
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryStep, BlockDiagramLines, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.example ? "AfterTheExample" : "AsItOpens") + "Step" +
                                    std::to_string(info.param.step);
                         });

// The clock generator's two labels stand clear of every side of its box, a
// few pixels of the box's colour round their ink, at every Scale Up step.
class ClockGeneratorLabels : public microcomputerstest::MicroComputersTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClockGeneratorLabels, StandClearOfTheirBox) {
    constexpr double Clear = 4;  // pixels
    crowdedpages::openAtZoomStep(GetParam());
    MicroComputers& w = openPage(2);
    const platform::PictureBox& box = *w.Picture1;
    // The box: 70 x 30 units at (480, 210) of the page.
    std::optional<QRectF> block;
    for (const platform::DrawItem& d : box.drawn())
        if (d.kind == platform::DrawItem::Kind::FilledBox && std::abs(d.p1.x() - (480 + Offset)) < 0.5 &&
            std::abs(d.p1.y() - 210 * 1.28) < 0.5)
            block = QRectF(linesclear::inPixels(box, d.p1), linesclear::inPixels(box, d.p2)).normalized();
    ASSERT_TRUE(block.has_value());
    int found = 0;
    for (const linesclear::InkBox& t : linesclear::inkOfTexts(box)) {
        if (t.text != QLatin1String("Clock") && t.text != QLatin1String("Generator.")) continue;
        if (!block->contains(t.ink.center())) continue;
        ++found;
        SCOPED_TRACE(t.text.toStdString());
        EXPECT_GE(t.ink.left() - block->left(), Clear);
        EXPECT_GE(block->right() - t.ink.right(), Clear);
        EXPECT_GE(t.ink.top() - block->top(), Clear);
        EXPECT_GE(block->bottom() - t.ink.bottom(), Clear);
    }
    EXPECT_EQ(found, 2);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, ClockGeneratorLabels, ::testing::Range(0, crowdedpages::LargestZoomStep + 1),
                         [](const auto& info) { return "Step" + std::to_string(info.param); });

}  // namespace blockdiagramlines_test
