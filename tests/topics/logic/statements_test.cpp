// What the logic pages state, read as the student reads them: the notes of
// the interfacing pages, the Schmitt thresholds the clock generator draws
// and its capacitor swinging between them, the source and drain of the CMOS
// transistors, and the law pages' words and equations.
#include "logicfixture.h"

#include "library/draw.h"
#include "shell/shellstate.h"

#include <algorithm>
#include <cmath>
#include <QRegularExpression>
#include <optional>
#include <string>

using namespace tavimo;

namespace statements_test {

constexpr double YScale = 1.28;

class LogicStatements : public logictest::LogicTest {
protected:
    static QString notesOf(TopicWindow& w) {
        w.TheoryButton();
        return TheoryText1 + u' ' + TheoryText2 + u' ' + TheoryText3 + u' ' + TheoryText4;
    }
    static const platform::DrawItem* textItem(const platform::PictureBox& box, const QString& text) {
        return testing_support::findText(box, text);
    }
};

struct NoteCase {
    const char* name;
    int position;
    const char* says;
    const char* never;
};

class LogicNotes : public LogicStatements, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(LogicNotes, TheNotesStateTheRightFact) {
    const NoteCase& c = GetParam();
    const QString notes = notesOf(*open(c.position));
    EXPECT_TRUE(notes.contains(QString::fromUtf8(c.says))) << notes.toStdString();
    EXPECT_FALSE(notes.contains(QString::fromUtf8(c.never))) << notes.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Pages, LogicNotes,
    ::testing::Values(
        NoteCase{"SchmittInputHasTwoThresholds", 178, "two thresholds: a rising input reads logic 1 only above the upper one",
                 "two precise states"},
        NoteCase{"SchmittGapIsTheHysteresis", 178, "The gap between them is the hysteresis", "below 1.5V it reads"},
        NoteCase{"BaseCurrentWithoutR1", 179, "excessive base current", "excessive collector current"},
        NoteCase{"CollectorCurrentSetByTheCoil", 179, "collector current is set by the supply and the relay coil",
                 "collector current through the relay coil."},
        NoteCase{"CmosSupplyRangeIsNoLogicLevel", 180, "logic 1 lies near that supply", "so T1 must be on above 3V"},
        NoteCase{"T1OnFromItsBaseEmitterVoltage", 180, "T1 turns on from about 0.7V", "anywhere between 3V and 15V"},
        NoteCase{"C1ChargesToTheUpperThreshold", 181, "until it reaches the upper threshold", "the 1.5V threshold"},
        NoteCase{"C1SwingsBetweenTheThresholds", 181, "C1 swings between the two thresholds", "falls below 1.5V"}),
    [](const auto& info) { return std::string(info.param.name); });

// The capacitor of the clock pulse generator charges to the upper threshold
// and discharges to the lower one: both are drawn and named, and its trace
// stays between them and reaches both.
TEST_F(LogicStatements, TheClockCapacitorSwingsBetweenTheTwoThresholds) {
    TopicWindow& w = *open(181);
    const platform::PictureBox& box = *w.Picture1;
    const platform::DrawItem* upper = textItem(box, QStringLiteral("1.7V upper Schmitt inverter threshold."));
    const platform::DrawItem* lower = textItem(box, QStringLiteral("0.9V lower Schmitt inverter threshold."));
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    for (const QString& t : testing_support::textsOf(box)) EXPECT_FALSE(t.contains(QStringLiteral("1.5V"))) << t.toStdString();
    // The dotted threshold lines, upper first; 0V is the time axis at 310.
    std::vector<double> levels;
    for (const platform::DrawItem* d : testing_support::itemsOf(box, platform::DrawItem::Kind::Line))
        if (d->style == 2 && d->colour == ColourFromCode(6) && std::abs(d->p1.y() - d->p2.y()) < 0.01)
            levels.push_back(d->p1.y() / YScale);
    std::sort(levels.begin(), levels.end());
    ASSERT_EQ(levels.size(), 2u);
    const double zero = 310;
    // The lines stand at the voltages their words name, on one scale.
    EXPECT_NEAR((zero - levels[0]) / (zero - levels[1]), 1.7 / 0.9, 0.01);
    double highest = 1e9, lowest = -1e9;  // in page units: smaller is higher
    int points = 0;
    for (const platform::DrawItem* d : testing_support::itemsOf(box, platform::DrawItem::Kind::Point)) {
        if (d->colour != ColourFromCode(5)) continue;
        ++points;
        const double y = d->p1.y() / YScale;
        highest = std::min(highest, y);
        lowest = std::max(lowest, y);
    }
    ASSERT_GT(points, 100);
    EXPECT_NEAR(highest, levels[0], 0.05) << "charges up to the upper threshold";
    EXPECT_NEAR(lowest, levels[1], 0.05) << "falls only to the lower threshold, never to 0V";
}

// A p-channel transistor's source is the terminal its body is tied to, at
// the positive rail; an n-channel one's the lower terminal.
TEST_F(LogicStatements, TheCmosTransistorsNameTheirSourcesAtTheirBodyTies) {
    TopicWindow& w = *open(142);
    const platform::PictureBox& box = *w.Picture1;
    struct Fet {
        const char* name;
        bool pChannel;
    };
    for (const Fet f : {Fet{"T1", true}, Fet{"T2", true}, Fet{"T5", true}, Fet{"T3", false}, Fet{"T4", false},
                        Fet{"T6", false}}) {
        SCOPED_TRACE(f.name);
        const platform::DrawItem* name = textItem(box, QString::fromLatin1(f.name));
        ASSERT_NE(name, nullptr);
        std::optional<double> sourceY, drainY;
        for (const platform::DrawItem* t : box.drawnTexts()) {
            if (std::abs(t->p1.x() - name->p1.x()) > 0.5 || std::abs(t->p1.y() - name->p1.y()) > 31 * YScale) continue;
            if (t->text == QStringLiteral("S")) sourceY = t->p1.y();
            if (t->text == QStringLiteral("D")) drainY = t->p1.y();
        }
        ASSERT_TRUE(sourceY && drainY);
        // The p-channel body tie goes up to the upper terminal.
        EXPECT_EQ(*sourceY < *drainY, f.pChannel);
    }
}

// Grouping is the associative law; order is the commutative one.
TEST_F(LogicStatements, TheAssociativeRowsSpeakOfGrouping) {
    TopicWindow& w = *open(184);
    const auto all = texts(*w.Picture1);
    EXPECT_EQ(std::count(all.begin(), all.end(), QStringLiteral("Inputs can be grouped either way.")), 2);
    EXPECT_EQ(std::count(all.begin(), all.end(), QStringLiteral("Inputs can be in any order.")), 0);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Inputs are interchangeable.")));
}

// Each of De Morgan's theorems is written as an equation: "=" between the
// barred group and the other side, on the theorem's row.
TEST_F(LogicStatements, DeMorgansTheoremsAreEquations) {
    TopicWindow& w = *open(188);
    const platform::PictureBox& box = *w.Picture1;
    for (const char* name : {"Dualisation 10a.", "Dualisation 10b."}) {
        SCOPED_TRACE(name);
        const platform::DrawItem* heading = textItem(box, QString::fromLatin1(name));
        ASSERT_NE(heading, nullptr);
        std::vector<const platform::DrawItem*> row;
        for (const platform::DrawItem* t : box.drawnTexts())
            if (std::abs(t->p1.y() - heading->p1.y()) < 0.5) row.push_back(t);
        std::stable_sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
        QStringList words;
        for (auto* t : row) words << t->text;
        const QString line = words.join(u' ');
        EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral(R"(A [.+] B = A [.+] B)")))) << line.toStdString();
        // The "=" stands clear after the group and before the other side.
        for (std::size_t i = 1; i + 1 < row.size(); ++i) {
            if (row[i]->text != QStringLiteral("=")) continue;
            EXPECT_GT(row[i]->p1.x(), row[i - 1]->p1.x() + row[i - 1]->textWidth);
            EXPECT_LT(row[i]->p1.x() + row[i]->textWidth, row[i + 1]->p1.x());
        }
    }
}

}  // namespace statements_test
