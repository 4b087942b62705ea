// The capacitors window, opened from the "More Topics" menu and driven through
// its value buttons and the keypad.
#include "tests/topics/analogue/moretopicsfixture.h"

#include "tests/common/exactfigures.h"

#include "library/chartfill.h"
#include "shell/plotform.h"
#include "shell/sharedwindows.h"
#include "shell/toolbarcommand.h"
#include "tests/common/workedrows.h"
#include "tests/topics/analogue/shownfigures.h"
#include "tests/topics/analogue/workedlines.h"
#include "topics/analogue/capacitors.h"

#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

using namespace tavimo;

namespace capacitors_test {

// Shared base of the plain tests and the parameterised suites below, so that they all reach a page
// through the menu as a user does.
class CapacitorsTest : public moretopicstest::MoreTopicsTest {
protected:
    // Chooses the sub-topic in the main window's "More Topics" menu.
    Capacitors& openSub(int subTopic) {
        // The check is an EXPECT because the ASSERT forms return from the function without a
        // value, which one returning a reference cannot do.
        auto* w = qobject_cast<Capacitors*>(openFromMenu("CapacitorsMenu", subTopic));
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // For texts whose beginning matters while the rest is left open, such as a result followed by
    // more working.
    static bool drewStarting(const platform::PictureBox& box, const QString& prefix) {
        return countStartingWith(box, prefix) > 0;
    }
};

TEST_F(CapacitorsTest, TheMoreTopicsMenuOpensEachSubTopic) {
    const char* titles[] = {"Capacitor Reactance.", "Capacitors in Series.", "Capacitors in Parallel."};
    for (int sub = 0; sub < 3; ++sub) {
        Capacitors& w = openSub(sub);
        SCOPED_TRACE(sub);
        // Slot 18 is this window's place in both shared arrays, the chosen sub-topic here and the
        // toolbar mask below.
        EXPECT_EQ(SubTopic[18], sub);
        EXPECT_EQ(w.Caption(), QStringLiteral("CAPACITORS:   ") + QString::fromLatin1(titles[sub]));
        // The mask is 31 on the reactance page and 15 on the other two.
        EXPECT_EQ(ToolbarMask[18], 15 + (sub == 0 ? 16 : 0));
        const int buttons = sub == 0 ? 2 : 5;
        // The window has five value buttons; the reactance page uses the first two and must hide
        // the rest. isHidden reads the button's own flag, so the check does not depend on the
        // window being on screen.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(w.SelectButton(i).isHidden(), i >= buttons) << i;
        w.TheoryButton();
        EXPECT_FALSE(TheoryText4.isEmpty());
    }
    // The theory texts are shared globals, so after the loop they hold those of the page opened
    // last, the parallel one. Changing the loop's order would break these two checks.
    EXPECT_EQ(TheoryText2, QStringLiteral("The applied voltage is present equally across C1, C2 and C3."));
    EXPECT_EQ(TheoryText4, QStringLiteral("The branch currents when added together will equal the total current."));
}

TEST_F(CapacitorsTest, ReactancePageLegendAndChart) {
    // The page opens at 1 microfarad and 1 kHz, which gives 1 / (2 pi × 1000 × 0.000001) = 159.15
    // ohms.
    Capacitors& w = openSub(0);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("1") + QChar(0x00B5) + u'F');
    EXPECT_EQ(w.InputLabel(1).text(), QStringLiteral("1kHz"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Xc = 159.15R")));
    EXPECT_TRUE(drewStarting(*w.Calcbox, QStringLiteral("= 159.15R")));
    Plotform& plot = platform::instance<Plotform>();
    // The least reactance belongs to the top of the range: ten times the opening frequency, 10
    // kHz, gives a tenth of 159.15, or 15.92 ohms. The greatest, 159.15 megohms, corresponds to a
    // thousandth of a hertz, since at 0 Hz the formula has no value.
    EXPECT_TRUE(drew(*plot.Picture1, QStringLiteral("Min Reactance = 15.92R")));
    EXPECT_TRUE(drew(*plot.Picture1, QStringLiteral("Max Reactance = 159.15M")));
    EXPECT_TRUE(drewStarting(*plot.Picture1, QStringLiteral("Freq. range = ")));
    // Exactly one range line may stand in the legend, so a redraw that kept the earlier texts
    // would fail here.
    EXPECT_TRUE(countStartingWith(*plot.Picture1, QStringLiteral("Freq. range")) == 1);
    EXPECT_TRUE(texts(*plot.Picture1).end() !=
                std::find_if(texts(*plot.Picture1).begin(), texts(*plot.Picture1).end(),
                             [](const QString& t) { return t.endsWith(QStringLiteral("to 10kHz")); }));
    EXPECT_EQ(plot.Caption(), w.Caption());
    // Every row's reactance belongs to its own label: the last row, labelled
    // 10kHz, holds the legend's minimum; the row of 0 Hz holds no point.
    platform::ChartControl& chart = *plot.MSChart1;
    // Fifty steps of 200 Hz need 51 rows: row r stands for (r - 1) × 200 Hz, so row 2 is 200 Hz
    // with about 795.77 ohms and row 51 is 10 kHz. Rows and columns are counted from 1.
    ASSERT_EQ(chart.RowCount(), 51);
    chart.setColumn(1);
    chart.setRow(51);
    EXPECT_EQ(chart.RowLabel(), QStringLiteral("10kHz"));
    EXPECT_NEAR(chart.Data().toDouble(), 15.915, 0.01);
    chart.setRow(2);
    EXPECT_NEAR(chart.Data().toDouble(), 1 / (2 * M_PI * 1e-6 * 200), 0.01);
    // At 0 Hz the reactance would divide by zero, so the cell has to be empty rather than hold a
    // number.
    chart.setRow(1);
    EXPECT_TRUE(chart.Data().isEmpty());
    EXPECT_EQ(plot.MSChart1->AxisTitle(platform::ChartControl::AxisY), QStringLiteral("Ohms"));
}

TEST_F(CapacitorsTest, TheLegendKeepsItsSizeAtAnyZoomStep) {
    Capacitors& w = openSub(0);
    // The command is run for its effect on the global FontIncrement; the assertion after it makes
    // sure the page really is enlarged before sizes are compared.
    RunToolbarCommand(7);
    const float zoom = FontIncrement;
    ASSERT_GT(zoom, 0);
    // Working the page again draws both the page and the legend at the enlarged step. The shared
    // increment must come out unchanged, or whatever is drawn next would have the wrong size.
    w.results();
    EXPECT_EQ(FontIncrement, zoom);
    Plotform& plot = platform::instance<Plotform>();
    // Legend texts stay at 9 points whatever the step, while the page's own reactance line has to
    // grow past 11.
    for (const platform::DrawItem* t : plot.Picture1->drawnTexts()) EXPECT_DOUBLE_EQ(t->fontSize, 9) << t->text.toStdString();
    for (const platform::DrawItem* t : w.Picture1->drawnTexts()) {
        if (t->text.startsWith(QStringLiteral("Xc = "))) {
            EXPECT_GT(t->fontSize, 11);
        }
    }
}

TEST_F(CapacitorsTest, TheFrequencyIsHeldBelowATeraHertz) {
    Capacitors& w = openSub(0);
    // The log is emptied first so that the count of one covers only the message raised by this
    // entry.
    platform::clearMsgBoxLog();
    enter(w, QStringLiteral("5000000000000"), 1);
    EXPECT_EQ(platform::msgBoxLog().size(), 1u);
    // The entry of 5 × 10^12 Hz is not kept: the stored frequency ends below the limit, and the
    // legend is still drawn from it.
    EXPECT_LT(w.SupplyFrequency, 1e12);
    EXPECT_TRUE(drewStarting(*platform::instance<Plotform>().Picture1, QStringLiteral("Min Reactance = ")));
}

// A page and the lines it must show when nothing has been typed. The lines hold a sign outside
// Latin-1, so the test reads them as UTF-8.
struct PageCase {
    const char* name;
    int sub;
    std::vector<const char*> lines;
};

class CapacitorsPage : public CapacitorsTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(CapacitorsPage, DefaultsGiveTheWorkedValues) {
    const PageCase& c = GetParam();
    Capacitors& w = openSub(c.sub);
    for (const char* line : c.lines) EXPECT_TRUE(drew(*w.Picture1, QString::fromUtf8(line))) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, CapacitorsPage,
    ::testing::Values(PageCase{"Series",
                               1,
                               {"Total C = 24.23nF", "Total Xc = 6.57k", "I = 1.52mA", "V1 \u2248 2.42V", "V2 \u2248 5.15V",
                                "V3 \u2248 2.42V"}},
                      PageCase{"Parallel",
                               2,
                               {"Total C = 247nF", "Total Xc = 644.35R", "I = 15.52mA", "I1 \u2248 6.28mA", "I2 \u2248 2.95mA",
                                "I3 \u2248 6.28mA"}}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST_F(CapacitorsTest, SeriesVoltagesAddUpAndEqualCapacitorsShareThem) {
    Capacitors& w = openSub(1);
    // Three equal capacitors divide both quantities by three: 100 nF / 3 = 33.33 nF and 10 V / 3 =
    // 3.33 V each.
    enter(w, QStringLiteral("0.1"), 3);  // C2 = 0.1 uF, as C1 and C3
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Total C = 33.33nF")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("V1 \u2248 3.33V")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("V2 \u2248 3.33V")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("V3 \u2248 3.33V")));
}

TEST_F(CapacitorsTest, ValuesSurviveRedrawsButNotANewChoice) {
    Capacitors& w = openSub(2);
    enter(w, QStringLiteral("20"), 0);
    EXPECT_FLOAT_EQ(w.AppliedVoltage, 20);
    // These toolbar commands run while the window stays open, and the typed 20 V must outlast
    // them, both in the field and on the page.
    RunToolbarCommand(7);
    RunToolbarCommand(6);
    RunToolbarCommand(1);
    EXPECT_FLOAT_EQ(w.AppliedVoltage, 20);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("V = 20V")));
    // Choosing a sub-topic from the menu starts afresh at 10 V. This has to come last, since it
    // discards the value checked above.
    EXPECT_FLOAT_EQ(openSub(1).AppliedVoltage, 10);
}

// ---- Worked lines that multiply out ------------------------------------------------------

using workedlines::expectShown;
using workedlines::figureOf;

// The values of a series or parallel circuit as a student types them.
struct CircuitCase {
    const char* name;
    int sub;
    // Button 0 is the voltage, 1 the frequency and 2 to 4 are C1 to C3. A button not listed keeps
    // the page's default, so an empty list tests the defaults.
    std::vector<std::pair<int, const char*>> entries;  // value button, typed text
};

class CapacitorCircuits : public CapacitorsTest, public ::testing::WithParamInterface<CircuitCase> {};

using workedlines::rowStarting;

TEST_P(CapacitorCircuits, EveryWorkedLineGivesTheResultItShows) {
    const CircuitCase& c = GetParam();
    Capacitors& w = openSub(c.sub);
    for (const auto& [index, text] : c.entries) enter(w, QString::fromLatin1(text), index);
    // The subject: reactance 1 / (2 pi f C), in series the current through
    // the sum of the reactances, in parallel each branch on its own.
    const double pi = 3.14159265358979;
    // The expected results are worked here from the window's stored inputs, in volts, hertz and
    // farads, and not from any result it has computed.
    const double v = w.AppliedVoltage, f = w.SupplyFrequency;
    const double cs[3] = {w.CapacitorC1, w.CapacitorC2, w.CapacitorC3};
    double xc[3];
    for (int k = 0; k < 3; ++k) xc[k] = 1 / (2 * pi * f * cs[k]);
    if (c.sub == 1) {
        // One current flows through the whole series chain, so it is fixed by the sum of the three
        // reactances, and each voltage below is that current times its own reactance.
        const double current = v / (xc[0] + xc[1] + xc[2]);
        expectShown(rowStarting(*w.Picture1, QStringLiteral("I = ")).mid(4), current, "I");
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k + 1);
            // "V1 = Xc1 × I = V1", every figure the subject's and the product the result.
            const QString line = rowStarting(*w.Calcbox, QStringLiteral("V%1 = ").arg(k + 1));
            // Dropping the five characters of "V1 = " leaves the product and its result, one on
            // each side of the remaining equals sign. The size checks come before the indexing, so
            // a line of another shape stops the test with its text.
            const QStringList sides = line.mid(5).split(QStringLiteral(" = "));
            ASSERT_EQ(sides.size(), 2) << line.toStdString();
            const QStringList factors = workedlines::factorsOf(sides[0]);
            ASSERT_EQ(factors.size(), 2) << line.toStdString();
            expectShown(factors[0], xc[k], "Xc");
            expectShown(factors[1], current, "I");
            expectShown(sides[1], current * xc[k], "V");
            // The checks above compare each figure with the circuit's true value; this one
            // multiplies the printed factors as exact fractions. Both are needed, because figures
            // that are each rounded properly can still fail to multiply out to the printed result.
            EXPECT_TRUE(shownfigures::roundsExactly(sides[1], exactfigures::valueOf(factors[0]) * exactfigures::valueOf(factors[1])))
                << line.toStdString();
        }
        // The series page ends here; everything below reads the layout of the parallel sheet.
        return;
    }
    // "C = C1 + C2 + C3 = C", the sum of the figures shown; a total written
    // whole is whole.
    const QString sum = rowStarting(*w.Calcbox, QStringLiteral("C = ")).mid(4);
    const QStringList sides = sum.split(QStringLiteral(" = "));
    ASSERT_EQ(sides.size(), 2) << sum.toStdString();
    // Worked exactly, the total rounds to its places halves away from zero;
    // a total written whole is the sum itself.
    exactfigures::Fraction exact;
    // Adding exact fractions keeps binary rounding out of the comparison. Each term is read with
    // its unit, so nanofarads and microfarads can be added directly: 100nF + 47nF + 100nF gives
    // 247nF.
    for (const QString& term : sides[0].split(QStringLiteral(" + "))) exact = exact + exactfigures::valueOf(term);
    EXPECT_TRUE(shownfigures::roundsExactly(sides[1], exact)) << sum.toStdString();
    const double totalXc = 1 / (2 * pi * f * (cs[0] + cs[1] + cs[2]));
    // Heights of the four fractions on the sheet: the total current first, then the three
    // branches. The two arrays below follow the same order, so an entry moved in one must move in
    // all three.
    const double ys[4] = {55, 85, 115, 145};
    const double currents[4] = {v / totalXc, v / xc[0], v / xc[1], v / xc[2]};
    const double reactances[4] = {totalXc, xc[0], xc[1], xc[2]};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // "I1 = V / Xc1 = I1": numerator over denominator gives the result.
        const workedlines::Fraction q = workedlines::fractionAt(*w.Calcbox, ys[k]);
        // An empty result means no complete fraction was read at that height, and there would be
        // nothing to parse in the checks that follow.
        ASSERT_FALSE(q.result.isEmpty());
        expectShown(q.top, v, "V");
        expectShown(q.bottom, reactances[k], "Xc");
        expectShown(q.result, currents[k], "I");
        EXPECT_TRUE(shownfigures::roundsExactly(q.result, exactfigures::valueOf(q.top) / exactfigures::valueOf(q.bottom)))
            << q.top.toStdString() << " / " << q.bottom.toStdString() << " " << q.result.toStdString();
    }
}

// The cases vary the units as well as the values, since rounding depends on the unit a figure is
// written in. In the last one 1.038 + 26.872 + 454.345 = 482.255 microfarads, which at two places
// must go up to 482.26.
INSTANTIATE_TEST_SUITE_P(
    Capacitors, CapacitorCircuits,
    ::testing::Values(CircuitCase{"SeriesDefaults", 1, {}},
                      CircuitCase{"SeriesEqual", 1, {{3, "0.1"}}},
                      CircuitCase{"SeriesHighFrequency", 1, {{1, "150000"}, {2, "2.2"}}},
                      CircuitCase{"SeriesLowVoltage", 1, {{0, "1.5"}, {1, "50"}, {4, "0.33"}}},
                      CircuitCase{"SeriesMainsSmall", 1, {{0, "230"}, {1, "50"}, {2, "0.01"}, {3, "0.022"}, {4, "0.047"}}},
                      CircuitCase{"SeriesLargestValues", 1, {{0, "99999999"}, {1, "50"}, {2, "99999999"}, {4, "10000"}}},
                      CircuitCase{"ParallelDefaults", 2, {}},
                      CircuitCase{"ParallelLargestValues", 2, {{0, "1000"}, {1, "50"}, {3, "99999999"}, {4, "10000"}}},
                      CircuitCase{"ParallelHighFrequency", 2, {{1, "150000"}, {2, "2.2"}}},
                      CircuitCase{"ParallelMains", 2, {{0, "230"}, {1, "50"}, {3, "0.47"}}},
                      CircuitCase{"ParallelSmall", 2, {{0, "3"}, {1, "20"}, {2, "0.001"}, {3, "0.0047"}, {4, "0.01"}}},
                      // A total just under a whole number of microfarads.
                      CircuitCase{"ParallelTotalJustUnderAWhole",
                                  2,
                                  {{0, "870.125"}, {1, "0"}, {2, "0.003"}, {3, "99999"}, {4, "0.995"}}},
                      // A total on a half of its last place.
                      CircuitCase{"ParallelTotalOnAHalf",
                                  2,
                                  {{0, "1000"}, {1, "99.995"}, {2, "1.038"}, {3, "26.872"}, {4, "454.345"}}}),
    [](const ::testing::TestParamInfo<CircuitCase>& info) { return std::string(info.param.name); });

// ---- Capacitances as typed ----------------------------------------------------------------

// Three capacitances typed in microfarads, the keypad's unit.
struct TypedCase {
    const char* name;
    // Kept as text so that the same digits reach both the keypad and the exact fractions without
    // passing through a double.
    const char* c[3];
};

class TypedCapacitances : public CapacitorsTest, public ::testing::WithParamInterface<TypedCase> {};

// In parallel C = C1 + C2 + C3 and in series 1 / (1/C1 + 1/C2 + 1/C3): each
// capacitance comes back in the working as typed, written in its unit as
// the total is, never with an exponent, and the total is the true one to
// its places and shows its figures.
TEST_P(TypedCapacitances, ComeBackAsTypedInTheirUnits) {
    using exactfigures::Fraction;
    const TypedCase& c = GetParam();
    const Fraction micro = exactfigures::typed("0.000001");
    // The two running totals start at zero and stay exact in farads. A case must not hold a zero
    // capacitance, as its reciprocal is taken.
    Fraction typed[3], sum, reciprocals;
    for (int k = 0; k < 3; ++k) {
        typed[k] = exactfigures::typed(c.c[k]) * micro;
        sum = sum + typed[k];
        reciprocals = reciprocals + exactfigures::whole(1) / typed[k];
    }
    // Both pages are tried with the same three values. Opening a page brings back its defaults, so
    // the values are typed again for each.
    for (const int sub : {2, 1}) {
        SCOPED_TRACE(sub == 2 ? "parallel" : "series");
        Capacitors& w = openSub(sub);
        for (int k = 0; k < 3; ++k) enter(w, QString::fromLatin1(c.c[k]), 2 + k);
        const platform::PictureBox& sheet = *w.Calcbox;
        QStringList terms;
        QString total;
        if (sub == 2) {
            // The parallel sheet writes the sum on a single line, so its terms come already in the
            // order C1, C2, C3.
            const QStringList sides = rowStarting(sheet, QStringLiteral("C = ")).mid(4).split(QStringLiteral(" = "));
            ASSERT_EQ(sides.size(), 2) << sides.join(" = ").toStdString();
            terms = sides[0].split(QStringLiteral(" + "));
            total = sides[1];
        } else {
            // The reciprocals' denominators, left to right, and the total after them.
            std::vector<const platform::DrawItem*> under;
            // The series sheet has no such line, so the denominators are picked out by form and
            // place: texts ending in F in the top 50 units. A text starting with an equals sign is
            // a result and is left out.
            for (const platform::DrawItem* t : sheet.drawnTexts())
                if (t->text.endsWith(u'F') && !t->text.startsWith(QStringLiteral("= ")) && t->p1.y() < 50) under.push_back(t);
            // Sorting by horizontal position gives C1, C2, C3 whatever order the sheet drew them
            // in; the comparison with the typed values goes by index.
            std::sort(under.begin(), under.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
            for (auto* t : under) terms << t->text;
            total = workedrows::rowAt(sheet, 35).result();
        }
        ASSERT_EQ(terms.size(), 3) << terms.join(" | ").toStdString();
        for (int k = 0; k < 3; ++k) {
            // Equality is exact, with no tolerance: a capacitance that lost its fourteenth figure
            // on the way to the sheet fails here.
            EXPECT_TRUE(exactfigures::valueOf(terms[k]) == typed[k]) << "C" << k + 1 << " as typed: " << terms[k].toStdString();
            EXPECT_TRUE(terms[k].endsWith(u'F')) << terms[k].toStdString();
        }
        const Fraction exact = sub == 2 ? sum : exactfigures::whole(1) / reciprocals;
        const std::optional<exactfigures::Figure> shown = exactfigures::figureOf(total);
        ASSERT_TRUE(shown.has_value()) << total.toStdString();
        // Rounded halves away from zero to its places.
        const Fraction gap = exactfigures::abs(exact - shown->value);
        // A gap of exactly half a unit is accepted only when the shown figure is the larger one.
        // For 2.675 + 0.005 + 1.005 = 3.685, both 3.68 and 3.69 are 0.005 away, and only 3.69
        // passes.
        EXPECT_TRUE(gap < shown->halfUnit || (gap == shown->halfUnit && shown->value.abs() > exact.abs())) << total.toStdString();
        EXPECT_TRUE(shownfigures::showsItsValue(total));
        // Comparing with an empty list, rather than asking whether it is empty, makes a failure
        // print the offending texts.
        EXPECT_EQ(shownfigures::withExponents(sheet), QStringList());
    }
}

// Each row serves both pages: three capacitors of 1 pF make 3 pF in parallel and a third of a
// picofarad in series, so totals above and below the typed values are both covered.
INSTANTIATE_TEST_SUITE_P(
    Capacitors, TypedCapacitances,
    ::testing::Values(TypedCase{"ThreePlaceMicrofaradsAndANanofarad", {"2.675", "0.001", "1.005"}},
                      // 3.685µF: a half of the last place.
                      TypedCase{"TotalOnAHalf", {"2.675", "0.005", "1.005"}},
                      TypedCase{"Picofarads", {"0.000001", "0.000001", "0.000001"}},
                      TypedCase{"TenthsOfAPicofarad", {"0.0000001", "0.0000002", "0.0000004"}},
                      TypedCase{"Largest", {"10000", "10000", "10000"}},
                      TypedCase{"MixedUnits", {"4700", "0.0033", "0.000022"}},
                      // More digits than a single holds.
                      TypedCase{"NineDigits", {"1.23456789", "0.123456789", "12.3456789"}},
                      TypedCase{"FourteenDigits", {"1234.5678901234", "0.0000012345678", "9999.9999999999"}}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

}  // namespace
