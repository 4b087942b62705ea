// The phase-shift oscillator's ladder: each section's label against the node
// voltages of the loaded three-section ladder, solved here by nodal analysis
// with complex admittances, over values typed on the keypad.
#include "oscillatorsfixture.h"
#include "workedlines.h"

#include "library/format.h"

#include <algorithm>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

using namespace tavimo;

namespace phaseshiftladder_test {

using Complex = std::complex<double>;
using workedlines::expectShown;
using workedlines::figureOf;
using workedlines::rowStarting;

// The node voltages V1, V2, V3 of the ladder driven by V0 = 1: three series
// capacitors, each node with R to 0 V (R3 at the last). Kirchhoff's current
// law at each node, solved by Cramer's rule.
std::vector<Complex> nodeVoltages(double r, double c, double f) {
    const Complex yc(0, 2 * std::numbers::pi * f * c), g(1 / r, 0);
    const Complex a[3][3] = {{2.0 * yc + g, -yc, 0}, {-yc, 2.0 * yc + g, -yc}, {0, -yc, yc + g}};
    const Complex b[3] = {yc, 0, 0};
    auto det = [](const Complex m[3][3]) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    const Complex d = det(a);
    std::vector<Complex> v;
    for (int k = 0; k < 3; ++k) {
        Complex m[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) m[i][j] = j == k ? b[i] : a[i][j];
        v.push_back(det(m) / d);
    }
    return v;
}

double degrees(Complex z) { return std::arg(z) * 180 / std::numbers::pi; }

struct LadderCase {
    const char* name;
    const char* r;  // ohms, typed; empty keeps the page's value
    const char* c;  // microfarads, typed; empty keeps the page's value
};

class PhaseShiftLadder : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<LadderCase> {
protected:
    // The section labels under the ladder, left to right.
    static std::vector<QString> sectionLabels(const platform::PictureBox& box) {
        std::vector<const platform::DrawItem*> found;
        for (const platform::DrawItem* t : box.drawnTexts())
            if (t->colour == platform::qbColor(5) && t->p1.y() > 300 * 1.28 - 20 && t->text.endsWith(QChar(0xB0)))
                found.push_back(t);
        std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
        std::vector<QString> out;
        for (auto* t : found) out.push_back(t->text);
        return out;
    }
};

TEST_P(PhaseShiftLadder, EachSectionShowsItsOwnShiftInTheLoadedLadder) {
    const LadderCase& p = GetParam();
    Oscillators& w = openSub(2);
    if (*p.r) enter(w, QString::fromLatin1(p.r), 0);
    if (*p.c) enter(w, QString::fromLatin1(p.c), 1);
    const double r = w.ResistanceR, c = w.CapacitanceC;
    // The frequency at which the ladder turns the signal through 180 degrees.
    const double f = 1 / (2 * std::numbers::pi * r * c * std::sqrt(6.0));
    QString fShown;
    for (const QString& t : texts(*w.Picture1))
        if (t.startsWith(QStringLiteral("f = ")) && t.endsWith(QStringLiteral("Hz"))) fShown = t.mid(4);
    expectShown(fShown, f, "f");  // "259.90Hz"

    const std::vector<Complex> v = nodeVoltages(r, c, f);
    const double shift[3] = {degrees(v[0]), degrees(v[1] / v[0]), degrees(v[2] / v[1])};
    const std::vector<QString> labels = sectionLabels(*w.Picture1);
    ASSERT_EQ(labels.size(), 3u);
    double sum = 0;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        expectShown(labels[k], shift[k], "section shift");
        sum += figureOf(labels[k]).value;
    }
    // The network turns the signal through 180 degrees and passes 1/29 of it.
    EXPECT_NEAR(shift[0] + shift[1] + shift[2], 180, 1e-6);
    EXPECT_NEAR(sum, 180, 0.015);
    EXPECT_NEAR(std::abs(v[2]), 1.0 / 29, 1e-9);
    EXPECT_NEAR(std::remainder(degrees(v[2]) - 180, 360), 0, 1e-6);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= 1/29")));

    // The tan⁻¹ working gives the last section, which nothing after it loads.
    const QChar phi(0x03C6);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral(" = ") + labels[2]) || drew(*w.Picture1, QStringLiteral("= ") + labels[2]));
    EXPECT_NEAR(std::atan(1 / (2 * std::numbers::pi * f * r * c)) * 180 / std::numbers::pi, shift[2], 1e-9);
    EXPECT_EQ(countStartingWith(*w.Picture1, phi + QStringLiteral("3 = tan")), 1);
    EXPECT_EQ(countStartingWith(*w.Calcbox, phi + QStringLiteral("3: one RC section alone")), 1);
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Loaded by the sections after them, ") + phi + QStringLiteral("1 = ") +
                                     labels[0] + QStringLiteral(" and ") + phi + QStringLiteral("2 = ") + labels[1] +
                                     u'.'));
    // The sum line adds the labels to the total it shows.
    const QString total = rowStarting(*w.Calcbox, phi + QStringLiteral("1 + "));
    const QStringList sides = total.split(QStringLiteral(" = "));
    ASSERT_EQ(sides.size(), 3) << total.toStdString();
    EXPECT_EQ(sides[1], labels[0] + QStringLiteral(" + ") + labels[1] + QStringLiteral(" + ") + labels[2]);
    expectShown(sides[2], 180, "total");
    EXPECT_NEAR(sum, figureOf(sides[2]).value, figureOf(sides[2]).halfUnit + 0.015);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhaseShiftLadder,
    ::testing::Values(LadderCase{"Defaults", "", ""}, LadderCase{"DoubleR", "5000", ""},
                      LadderCase{"OneOhm", "1", "0.1"}, LadderCase{"TenMegohms", "10000000", "0.47"},
                      LadderCase{"LargestCapacitor", "2500", "10000"}, LadderCase{"OnePicofarad", "100000", "0.000001"},
                      LadderCase{"SmallestBoth", "1", "0.000001"}, LadderCase{"LargestBoth", "999999999", "10000"},
                      LadderCase{"OddValues", "3300.5", "0.0068"}),
    [](const ::testing::TestParamInfo<LadderCase>& info) { return std::string(info.param.name); });

}  // namespace phaseshiftladder_test
