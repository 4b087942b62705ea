// The worked lines with pi on the capacitor and oscillator pages: the figures
// a line shows, pi among them, worked out again here, give the result the
// line shows to its last place; and each figure is the subject's own value
// to its places.
#include "moretopicsfixture.h"
#include "workedlines.h"

#include "tests/common/exactfigures.h"

#include "topics/analogue/capacitors.h"
#include "topics/analogue/oscillators.h"

#include <cmath>
#include <optional>
#include <numbers>
#include <string>
#include <vector>

using namespace tavimo;

namespace workedpi_test {

using workedlines::expectShown;
using workedlines::figureOf;

constexpr double Pi = std::numbers::pi;

enum class Line {
    Reactance,            // Xc = 1 / (2 pi f C)
    TunedFrequency,       // f = 1 / (2 pi sqrt(L1 C1))
    PhaseShiftFrequency,  // f = 1 / (2 pi R C sqrt 6)
    PhaseShiftAngle,      // phi3 = arctan(1 / (2 pi f R C))
};

struct PiCase {
    const char* name;
    const char* menu;  // the "More Topics" submenu
    int sub;
    Line line;
    std::vector<std::pair<int, const char*>> entries;  // value button, typed text
};

// The row of the worked line: its denominator (the lowest text of the row)
// and its results, "= a = b" split into a and b.
struct WorkedRow {
    QStringList factors;
    QStringList results;
};

class WorkedPi : public moretopicstest::MoreTopicsTest, public ::testing::WithParamInterface<PiCase> {
protected:
    static WorkedRow rowAt(const platform::PictureBox& box, double y) {
        const platform::DrawItem* bottom = nullptr;
        WorkedRow row;
        for (const platform::DrawItem* t : box.drawnTexts()) {
            if (std::abs(t->p1.y() - y) > 15 || t->p1.x() < 12) continue;
            const QString text = t->text.trimmed();
            if (text.startsWith(QStringLiteral("= ")) && std::abs(t->p1.y() - y) < 0.5) {
                row.results = text.mid(2).split(QStringLiteral(" = "));
                continue;
            }
            if (t->p1.y() > y + 0.5 && (!bottom || t->p1.y() > bottom->p1.y())) bottom = t;
        }
        if (bottom) {
            row.factors = workedlines::factorsOf(bottom->text);
            for (QString& f : row.factors) f = f.trimmed();
        }
        return row;
    }
};

// The plain frequency of a tuned or phase-shift line worked exactly from the
// figures shown: 2, pi as written, the values in their units and the root.
// It is the worked value rounded to its places, and it keeps two places
// wherever the figures carry them: under 10^16 always, one from there to
// 10^17 (a double holds fifteen figures; the page works more, never
// inventing them).
void expectPlainFrequency(Line line, const WorkedRow& row) {
    using exactfigures::Fraction;
    std::vector<Fraction> x;
    for (const QString& f : row.factors) {
        const std::optional<exactfigures::Figure> figure = exactfigures::figureOf(f);
        ASSERT_TRUE(figure.has_value()) << f.toStdString();
        x.push_back(figure->value);
    }
    const Fraction two = Fraction::whole(2), one = Fraction::whole(1);
    const Fraction f = line == Line::TunedFrequency ? one / (two * x[1] * (x[2] * x[3]).root(60))
                                                    : one / (two * x[1] * x[2] * x[3] * x[4].root(60));
    const QString plain = row.results[0];
    if (!(f >= one)) return;
    const qsizetype point = plain.indexOf(u'.');
    const int places = point < 0 ? 0 : static_cast<int>(plain.size() - point - 1);
    EXPECT_EQ(plain.toStdString(), f.roundedText(places)) << "worked from the figures shown";
    const int needed = f < Fraction::decimal("1", 16) ? 2 : f < Fraction::decimal("1", 17) ? 1 : 0;
    EXPECT_GE(places, needed) << plain.toStdString() << " drops places the figures carry";
}

TEST_P(WorkedPi, TheFiguresShownGiveTheResultShown) {
    const PiCase& c = GetParam();
    TopicWindow* w = openFromMenu(c.menu, c.sub);
    ASSERT_NE(w, nullptr);
    for (const auto& [index, text] : c.entries) enter(*w, QString::fromLatin1(text), index);

    // The subject's values, and the row of the line on the calculations.
    double y = 25;
    std::vector<double> values;  // the figures after 2 and pi, as the subject has them
    double result = 0;
    if (c.line == Line::Reactance) {
        auto& page = *qobject_cast<Capacitors*>(w);
        const double f = page.SupplyFrequency, cap = page.CapacitorC;
        values = {f, cap};
        result = 1 / (2 * Pi * f * cap);
    } else {
        auto& page = *qobject_cast<Oscillators*>(w);
        const double r = page.ResistanceR, cap = page.CapacitanceC;
        if (c.line == Line::TunedFrequency) {
            values = {page.InductorL1, cap};
            result = 1 / (2 * Pi * std::sqrt(page.InductorL1 * cap));
        } else {
            const double f = 1 / (2 * Pi * r * cap * std::sqrt(6.0));
            if (c.line == Line::PhaseShiftFrequency) {
                values = {r, cap, 6};
                result = f;
            } else {
                y = 60;
                values = {f, r, cap};
                result = std::atan(1 / (2 * Pi * f * r * cap)) * 180 / Pi;
            }
        }
    }
    const WorkedRow row = rowAt(*w->Calcbox, y);
    ASSERT_EQ(row.factors.size(), values.size() + 2) << row.factors.join(u'|').toStdString();
    ASSERT_FALSE(row.results.isEmpty());
    EXPECT_EQ(row.factors[0], QStringLiteral("2"));
    // Pi is written with its own digits, every one of them right.
    const auto piShown = figureOf(row.factors[1]);
    EXPECT_NEAR(piShown.value, Pi, piShown.halfUnit) << row.factors[1].toStdString();
    std::vector<double> shown;
    for (size_t k = 0; k < values.size(); ++k) {
        expectShown(row.factors[k + 2], values[k], "factor");
        shown.push_back(figureOf(row.factors[k + 2]).value);
    }
    const double pi = piShown.value;

    // The line worked again from its own figures.
    double worked = 0;
    switch (c.line) {
    case Line::Reactance: worked = 1 / (2 * pi * shown[0] * shown[1]); break;
    case Line::TunedFrequency: worked = 1 / (2 * pi * std::sqrt(shown[0] * shown[1])); break;
    case Line::PhaseShiftFrequency: worked = 1 / (2 * pi * shown[0] * shown[1] * std::sqrt(shown[2])); break;
    case Line::PhaseShiftAngle: worked = std::atan(1 / (2 * pi * shown[0] * shown[1] * shown[2])) * 180 / Pi; break;
    }
    const bool frequencyLine = c.line == Line::TunedFrequency || c.line == Line::PhaseShiftFrequency;
    if (frequencyLine) expectPlainFrequency(c.line, row);
    for (const QString& r : row.results) {
        const auto figure = figureOf(r);
        expectShown(r, result, "result");
        // A plain frequency of a hertz or more is worked exactly above, past
        // what a double holds.
        if (frequencyLine && &r == &row.results.front() && figure.value >= 1) continue;
        EXPECT_NEAR(worked, figure.value, figure.halfUnit * 1.0001) << "worked from the figures shown: " << r.toStdString();
        // Written whole only where it is whole: 16003.58R is not "16k"; and
        // with fewer than two places only where the value ends there:
        // 50329212.0979 is not "50329212.1".
        qsizetype end = 0;
        while (end < r.size() && (r[end].isDigit() || r[end] == u'.')) ++end;
        const qsizetype point = r.left(end).indexOf(u'.');
        if (!r.left(end).contains(u'.') && !r.contains(u'E')) {
            EXPECT_NEAR(worked, figure.value, 1e-9 * std::abs(worked)) << r.toStdString() << " is written whole";
        }
        if (point >= 0 && end - point - 1 < 2 && !r.contains(u'E')) {
            EXPECT_NEAR(worked, figure.value, 1e-12 * std::abs(worked)) << r.toStdString() << " leaves out places";
        }
    }
}

const PiCase Cases[] = {
    {"ReactanceDefaults", "CapacitorsMenu", 0, Line::Reactance, {}},
    {"ReactanceMains", "CapacitorsMenu", 0, Line::Reactance, {{0, "0.47"}, {1, "50"}}},
    {"ReactanceLargestCapacitor", "CapacitorsMenu", 0, Line::Reactance, {{0, "10000"}, {1, "1"}}},
    {"ReactanceOnePicofarad", "CapacitorsMenu", 0, Line::Reactance, {{0, "0.000001"}, {1, "1000000000"}}},
    {"ReactanceRadio", "CapacitorsMenu", 0, Line::Reactance, {{0, "0.0033"}, {1, "150000"}}},
    {"ReactanceOddFigures", "CapacitorsMenu", 0, Line::Reactance, {{0, "0.068"}, {1, "1234.5"}}},
    {"ReactanceBelowOneHertz", "CapacitorsMenu", 0, Line::Reactance, {{0, "22"}, {1, "0.25"}}},
    {"ReactanceJustOverAWhole", "CapacitorsMenu", 0, Line::Reactance, {{0, "0.995"}, {1, "9.995"}}},
    {"TunedDefaults", "OscillatorsMenu", 1, Line::TunedFrequency, {}},
    {"TunedFourfoldL1", "OscillatorsMenu", 1, Line::TunedFrequency, {{0, "1"}}},
    {"TunedVhf", "OscillatorsMenu", 1, Line::TunedFrequency, {{0, "0.000001"}, {1, "0.00001"}}},
    {"TunedLargest", "OscillatorsMenu", 1, Line::TunedFrequency, {{0, "1000"}, {1, "10000"}}},
    {"TunedUhf", "OscillatorsMenu", 1, Line::TunedFrequency, {{0, "0.0000001"}, {1, "0.000001"}}},
    {"TunedOddFigures", "OscillatorsMenu", 1, Line::TunedFrequency, {{0, "0.0333"}, {1, "0.47"}}},
    {"PhaseShiftDefaults", "OscillatorsMenu", 2, Line::PhaseShiftFrequency, {}},
    {"PhaseShiftDoubleR", "OscillatorsMenu", 2, Line::PhaseShiftFrequency, {{0, "5000"}}},
    {"PhaseShiftOneOhm", "OscillatorsMenu", 2, Line::PhaseShiftFrequency, {{0, "1"}, {1, "10000"}}},
    {"PhaseShiftTenMegohms", "OscillatorsMenu", 2, Line::PhaseShiftFrequency, {{0, "10000000"}, {1, "0.000001"}}},
    {"PhaseShiftOddFigures", "OscillatorsMenu", 2, Line::PhaseShiftFrequency, {{0, "3300.5"}, {1, "0.0068"}}},
    {"PhaseShiftSmallest", "OscillatorsMenu", 2, Line::PhaseShiftFrequency, {{0, "1"}, {1, "0.000001"}}},
    {"PhaseShiftLargest", "OscillatorsMenu", 2, Line::PhaseShiftFrequency, {{0, "999999999"}, {1, "10000"}}},
    // Megahertz: more figures than a single holds before the point.
    {"PhaseShiftMegahertz", "OscillatorsMenu", 2, Line::PhaseShiftFrequency, {{0, "0.009"}, {1, "0.995"}}},
    // Frequencies of thirteen to seventeen figures before the point.
    {"PhaseShiftTenMilliohmsOnePicofarad", "OscillatorsMenu", 2, Line::PhaseShiftFrequency, {{0, "0.01"}, {1, "0.000001"}}},
    {"PhaseShiftFiveMilliohms", "OscillatorsMenu", 2, Line::PhaseShiftFrequency, {{0, "0.005"}, {1, "0.000001"}}},
    {"PhaseShiftATenthOfAMilliohm", "OscillatorsMenu", 2, Line::PhaseShiftFrequency, {{0, "0.0001"}, {1, "0.000001"}}},
    {"PhaseShiftTenMicrohms", "OscillatorsMenu", 2, Line::PhaseShiftFrequency, {{0, "0.00001"}, {1, "0.000001"}}},
    {"PhaseShiftOneMicrohm", "OscillatorsMenu", 2, Line::PhaseShiftFrequency, {{0, "0.000001"}, {1, "0.000001"}}},
    {"PhaseShiftFourteenFigureR", "OscillatorsMenu", 2, Line::PhaseShiftFrequency, {{0, "0.12345678901234"}, {1, "0.000001"}}},
    {"TunedOnePicohenry", "OscillatorsMenu", 1, Line::TunedFrequency, {{0, "0.000000000001"}, {1, "0.000001"}}},
    {"TunedTenPicohenries", "OscillatorsMenu", 1, Line::TunedFrequency, {{0, "0.00000000001"}, {1, "0.000001"}}},
    {"TunedThirteenFigureL", "OscillatorsMenu", 1, Line::TunedFrequency, {{0, "0.0000000012345"}, {1, "0.0000012345"}}},
    {"PhaseAngleDefaults", "OscillatorsMenu", 2, Line::PhaseShiftAngle, {}},
    {"PhaseAngleDoubleR", "OscillatorsMenu", 2, Line::PhaseShiftAngle, {{0, "5000"}}},
    {"PhaseAngleOneOhm", "OscillatorsMenu", 2, Line::PhaseShiftAngle, {{0, "1"}, {1, "10000"}}},
    {"PhaseAngleTenMegohms", "OscillatorsMenu", 2, Line::PhaseShiftAngle, {{0, "10000000"}, {1, "0.000001"}}},
    {"PhaseAngleOddFigures", "OscillatorsMenu", 2, Line::PhaseShiftAngle, {{0, "3300.5"}, {1, "0.0068"}}},
    {"PhaseAngleSmallest", "OscillatorsMenu", 2, Line::PhaseShiftAngle, {{0, "1"}, {1, "0.000001"}}},
};

INSTANTIATE_TEST_SUITE_P(Lines, WorkedPi, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<PiCase>& info) { return std::string(info.param.name); });

}  // namespace workedpi_test
