// The phase-shift oscillator with large and awkward entries typed on the
// keypad, units and all: R and C are held as typed, and each reads the same in
// its value box, beside its components and in the worked lines, standing for
// the typed value to its last place; the Vout marker passes the component
// values without touching them, and no resistor's value touches a resistor,
// at every Scale Up step.
#include "oscillatorsfixture.h"
#include "workedlines.h"

#include "library/draw.h"
#include "shell/inputform.h"
#include "tests/common/crowdedpages.h"
#include "tests/common/linesclear.h"
#include "tests/common/printqstring.h"

#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

using namespace tavimo;

namespace phaseshiftentries_test {

using workedlines::figureOf;

// How often the picture writes `box`: as one text, or split over two rows
// drawn one after the other where it is too wide for the room it has.
int timesWritten(const std::vector<QString>& shown, const QString& box) {
    int n = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == box) ++n;
        else if (i + 1 < shown.size() && !shown[i].isEmpty() && shown[i] + shown[i + 1] == box) ++n, ++i;
    }
    return n;
}

struct Entry {
    const char* typed;  // "" keeps the page's value
    int unit;           // the keypad's unit option: 1 the first unit, 2, 3
    double value;       // what was typed, in ohms or farads
};

struct EntryCase {
    const char* name;
    Entry r;
    Entry c;
};

class KeypadEntries : public oscillatorstest::OscillatorsTest {
protected:
    // Value button, digits typed, the unit option, OK.
    static void type(TopicWindow& w, int button, const Entry& e) {
        if (!*e.typed) return;
        w.SelectButton(button).click();
        ASSERT_NE(pad(), nullptr);
        for (QChar ch : QString::fromLatin1(e.typed)) {
            QKeyEvent press(QEvent::KeyPress, ch.unicode(), Qt::NoModifier, QString(ch));
            QApplication::sendEvent(pad()->InputValue, &press);
        }
        pad()->MultOption(e.unit).click();
        pad()->OK->click();
    }
};

class PhaseShiftEntries : public KeypadEntries, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PhaseShiftEntries, ValuesReadAsTypedEverywhere) {
    const EntryCase& c = GetParam();
    Oscillators& w = openSub(2);
    type(w, 0, c.r);
    type(w, 1, c.c);
    const double r = *c.r.typed ? c.r.value : 2500, cap = *c.c.typed ? c.c.value : 1e-7;
    // Held as typed.
    EXPECT_EQ(w.ResistanceR, r);
    EXPECT_EQ(w.CapacitanceC, cap);
    // The value boxes stand for the typed values to their last place.
    const QString rBox = w.InputLabel(0).text(), cBox = w.InputLabel(1).text();
    const auto rFigure = figureOf(rBox), cFigure = figureOf(cBox);
    EXPECT_NEAR(rFigure.value, r, rFigure.halfUnit) << rBox.toStdString();
    EXPECT_NEAR(cFigure.value, cap, cFigure.halfUnit) << cBox.toStdString();
    // R1 and R2 in the picture, and C1 to C3, read as their value boxes.
    int cLabels = 0;
    for (const QString& t : texts(*w.Picture1)) cLabels += t == cBox;
    const int rLabels = timesWritten(texts(*w.Picture1), rBox);
    EXPECT_EQ(rLabels, 2) << "R1 and R2 read " << rBox.toStdString();
    EXPECT_EQ(cLabels, 3) << "C1 to C3 read " << cBox.toStdString();
    // The worked lines write R and C as the boxes do, or with more places that
    // stand for the same typed value.
    int rFactors = 0;
    for (const QString& t : texts(*w.Calcbox)) {
        for (const QString& piece : t.split(QStringLiteral(" ") + QChar(0x00D7) + u' ')) {
            const QString p = piece.trimmed();
            const auto f = figureOf(p);
            // A figure with a unit after it: R, or C ending in F; a frequency is neither.
            if (p.isEmpty() || !p.front().isDigit() || !p.back().isLetter() || p.endsWith(QStringLiteral("Hz"))) continue;
            if (p.endsWith(u'F')) {
                EXPECT_NEAR(f.value, cap, std::max(f.halfUnit, cFigure.halfUnit)) << p.toStdString();
            } else {
                ++rFactors;
                EXPECT_NEAR(f.value, r, std::max(f.halfUnit, rFigure.halfUnit)) << p.toStdString();
            }
        }
    }
    EXPECT_EQ(rFactors, 2) << "R in the frequency and the phase lines";
}

TEST_P(PhaseShiftEntries, TheVoutMarkerPassesTheComponentValues) {
    const EntryCase& c = GetParam();
    for (int step = 0; step <= crowdedpages::LargestZoomStep; ++step) {
        crowdedpages::openAtZoomStep(step);
        Oscillators& w = openSub(2);
        type(w, 0, c.r);
        type(w, 1, c.c);
        // The marker is drawn in blue, the values beside the components in black.
        const platform::OleColor blue = ColourFromCode(1);
        QStringList findings;
        const auto inks = linesclear::inkOfTexts(*w.Picture1);
        std::vector<platform::DrawItem> marker;
        for (const platform::DrawItem& d : w.Picture1->drawn())
            if (d.kind == platform::DrawItem::Kind::Line && d.colour == blue) marker.push_back(d);
        ASSERT_FALSE(marker.empty());
        for (const platform::DrawItem& d : marker) {
            const QLineF line(linesclear::inPixels(*w.Picture1, d.p1), linesclear::inPixels(*w.Picture1, d.p2));
            for (const linesclear::InkBox& t : inks) {
                if (t.text != w.InputLabel(0).text() && t.text != w.InputLabel(1).text()) continue;
                const double gap = linesclear::distance(line, t.ink);
                if (gap < 0.5 + linesclear::Gap)
                    findings << QStringLiteral("step %1: the marker comes %2 px from \"%3\"").arg(step).arg(gap, 0, 'f', 1).arg(t.text);
            }
        }
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
        w.unload();
        platform::flushDeletes();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, PhaseShiftEntries,
    ::testing::Values(EntryCase{"PagesOwnValues", {"", 1, 0}, {"", 1, 0}},
                      EntryCase{"LargestResistance", {"999999999999999", 3, 9.99999999999999e20}, {"", 1, 0}},
                      EntryCase{"LargestCapacitance", {"", 1, 0}, {"10000", 1, 0.01}},
                      EntryCase{"BothLargest", {"999999999999999", 3, 9.99999999999999e20}, {"10000", 1, 0.01}},
                      EntryCase{"OddKilohms", {"3300.5", 2, 3300500}, {"0.0068", 1, 6.8e-9}},
                      EntryCase{"SmallestResistance", {"1", 1, 1}, {"0.000001", 1, 1e-12}}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

// ---- The largest resistance, and the Wien bridge page it is carried to -----

// The largest resistance the keypad takes: fifteen nines of megohms.
const Entry LargestResistance{"999999999999999", 3, 9.99999999999999e20};

// One Scale Up step a case.
class LargestResistanceTyped : public KeypadEntries, public ::testing::WithParamInterface<int> {
protected:
    // The phase-shift page at the step, with the largest resistance typed.
    Oscillators& typedOnPhaseShift() {
        crowdedpages::openAtZoomStep(GetParam());
        Oscillators& w = openSub(2);
        type(w, 0, LargestResistance);
        return w;
    }
};

// R reads the same in the value box, beside R1 and R2 and in both worked
// lines, and each line recomputes from its figures as shown.
TEST_P(LargestResistanceTyped, ThePhaseShiftPageWritesItOneWayAndItsLinesRecompute) {
    Oscillators& w = typedOnPhaseShift();
    const QString box = w.InputLabel(0).text();
    EXPECT_EQ(w.ResistanceR, LargestResistance.value);
    EXPECT_EQ(timesWritten(texts(*w.Picture1), box), 2) << "R1 and R2 read " << box.toStdString();
    const QString times = QStringLiteral(" ") + QChar(0x00D7) + u' ';
    QString frequencyLine, phaseLine, frequencyResult, phaseResult;
    for (const QString& t : texts(*w.Calcbox)) {
        if (t.startsWith(QStringLiteral("2") + times)) (t.split(times).size() == 5 && t.endsWith(u'6') ? frequencyLine : phaseLine) = t;
        if (t.startsWith(QStringLiteral("= ")) && t.endsWith(QStringLiteral("Hz"))) frequencyResult = t;
        if (t.startsWith(QStringLiteral("= ")) && t.endsWith(QChar(0x00B0))) phaseResult = t;
    }
    const QStringList f = frequencyLine.split(times), p = phaseLine.split(times);
    ASSERT_EQ(f.size(), 5) << frequencyLine.toStdString();
    ASSERT_EQ(p.size(), 5) << phaseLine.toStdString();
    EXPECT_EQ(f[2], box) << frequencyLine.toStdString();
    EXPECT_EQ(p[3], box) << phaseLine.toStdString();
    // f = 1 / (2 pi R C root 6); the phase of a section, tan^-1 (1 / (2 pi f C R)).
    const auto value = [](const QString& figure) { return figureOf(figure.trimmed()).value; };
    const double frequency = 1 / (2 * value(f[1]) * value(f[2]) * value(f[3]) * std::sqrt(value(f[4])));
    workedlines::expectShown(frequencyResult.section(QStringLiteral(" = "), 0, 0), frequency, "f");
    const double phase = std::atan(1 / (2 * value(p[1]) * value(p[2]) * value(p[3]) * value(p[4]))) * 180 / std::numbers::pi;
    workedlines::expectShown(phaseResult.section(QStringLiteral(" = "), 0, 0), phase, "phase");
}

// R1's and R2's values keep a few pixels from the resistors' bodies, and no
// line, divider or body comes within a pixel of them.
TEST_P(LargestResistanceTyped, TheResistorValuesStandClearOfTheResistorsAndTheDividers) {
    Oscillators& w = typedOnPhaseShift();
    const QString box = w.InputLabel(0).text();
    const QString where = QStringLiteral("step %1").arg(GetParam());
    QStringList findings = linesclear::linesOnTexts(*w.Picture1, where, [&](const linesclear::InkBox& t) { return t.text == box; });
    for (const linesclear::InkBox& t : linesclear::inkOfTexts(*w.Picture1)) {
        if (t.text != box) continue;
        for (const linesclear::Stroke& s : linesclear::strokesOf(*w.Picture1))
            if (s.what.startsWith(QStringLiteral("box")) && linesclear::distance(s.line, t.ink) < 3)
                findings << QStringLiteral("%1: a resistor's body comes %2 px from \"%3\"")
                                .arg(where).arg(linesclear::distance(s.line, t.ink), 0, 'f', 1).arg(t.text);
    }
    findings << crowdedpages::unreadableTexts(w, where);
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

// Carried over to the Wien bridge page, in both its modes: R2's and C2's
// values stand clear of every line and of C2's plates, R1 and R2 read as the
// value box, and no text lies on another.
TEST_P(LargestResistanceTyped, TheWienBridgePageTakesItOverClearOfC2sPlates) {
    Oscillators& phaseShift = typedOnPhaseShift();
    const QString box = phaseShift.InputLabel(0).text();
    Oscillators& w = openSub(3);
    EXPECT_EQ(w.ResistanceR, LargestResistance.value) << "carried over from the phase-shift page";
    QStringList findings;
    for (const bool frequencyMode : {false, true}) {
        if (frequencyMode) w.Trigger(0).click();  // "Change Freq"
        const QString where = QStringLiteral("step %1, %2").arg(GetParam()).arg(frequencyMode ? "frequency mode" : "RC mode");
        const QString cValue = w.InputLabel(1).text();
        const auto shown = texts(*w.Picture1);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), box), 2)
            << where.toStdString() << ": R1 and R2 read " << box.toStdString();
        findings << linesclear::linesOnTexts(*w.Picture1, where,
                                             [&](const linesclear::InkBox& t) { return t.text == box || t.text == cValue; });
        findings << crowdedpages::unreadableTexts(w, where);
    }
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

// On the Wien bridge page, in both its modes, R1's and R2's values keep a few
// pixels from every resistor's body, R2's too where it is too wide for the
// room before C2 and stands on R2's other side.
TEST_P(LargestResistanceTyped, TheWienBridgePageKeepsTheResistorValuesClearOfTheBodies) {
    Oscillators& phaseShift = typedOnPhaseShift();
    const QString box = phaseShift.InputLabel(0).text();
    Oscillators& w = openSub(3);
    QStringList findings;
    for (const bool frequencyMode : {false, true}) {
        if (frequencyMode) w.Trigger(0).click();  // "Change Freq"
        const QString where = QStringLiteral("step %1, %2").arg(GetParam()).arg(frequencyMode ? "frequency mode" : "RC mode");
        int values = 0;
        for (const linesclear::InkBox& t : linesclear::inkOfTexts(*w.Picture1)) {
            if (t.text != box) continue;
            ++values;
            for (const linesclear::Stroke& s : linesclear::strokesOf(*w.Picture1))
                if (s.what.startsWith(QStringLiteral("box")) && linesclear::distance(s.line, t.ink) < 3)
                    findings << QStringLiteral("%1: a body comes %2 px from \"%3\"")
                                    .arg(where).arg(linesclear::distance(s.line, t.ink), 0, 'f', 1).arg(t.text);
        }
        EXPECT_EQ(values, 2) << where.toStdString() << ": R1 and R2 read " << box.toStdString();
    }
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryStep, LargestResistanceTyped, ::testing::Range(0, crowdedpages::LargestZoomStep + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Step" + std::to_string(info.param); });

}  // namespace phaseshiftentries_test
