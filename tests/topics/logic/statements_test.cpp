// What the logic pages state, read as the student reads them: the notes of
// the interfacing pages, the Schmitt thresholds the clock generator draws
// and its capacitor swinging between them, the source and drain of the CMOS
// transistors, and the law pages' words and equations.
#include "logicfixture.h"

#include "library/draw.h"
#include "tests/common/exactfigures.h"
#include "shell/shellstate.h"

#include <algorithm>
#include <cmath>
#include <QRegularExpression>
#include <QPointF>
#include <map>
#include <optional>
#include <set>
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
        NoteCase{"C1SwingsBetweenTheThresholds", 181, "C1 swings between the two thresholds", "falls below 1.5V"},
        NoteCase{"GroupingIsTheAssociativeRule", 184, "the associative rule that the inputs of a chain of the same gates "
                 "can be grouped either way", "can be taken in any order"},
        NoteCase{"LastCarryOutIsTheCarryFlag", 154, "the last carry out is the carry flag C", "carry (overflow) flag"},
        NoteCase{"OverflowIsASeparateFlag", 154, "The overflow flag V is a separate flag", "is the overflow flag."}),
    [](const auto& info) { return std::string(info.param.name); });

// The sums 154's notes work in an 8-bit machine ("200 + 100 sets C and leaves
// V at 0"), worked here: the carry flag C takes the ninth bit of the unsigned
// sum; the overflow flag V is set when two bytes of one sign, read as signed
// numbers from -128 to 127, give a sum of the other sign.
TEST_F(LogicStatements, TheParallelAdderNotesKeepCarryAndOverflowApart) {
    const QString notes = notesOf(*open(154));
    static const QRegularExpression sum(QStringLiteral(R"((\d+) \+ (\d+) sets ([CV]) and leaves ([CV]) at 0)"));
    std::set<QString> flagsSet;
    for (auto it = sum.globalMatch(notes); it.hasNext();) {
        const auto m = it.next();
        const int a = m.captured(1).toInt(), b = m.captured(2).toInt();
        SCOPED_TRACE(m.captured(0).toStdString());
        ASSERT_TRUE(a <= 255 && b <= 255) << "not bytes";
        const auto signedByte = [](int v) { return v > 127 ? v - 256 : v; };
        const int total = signedByte(a) + signedByte(b);
        const std::map<QString, bool> flag = {{QStringLiteral("C"), a + b > 255},
                                              {QStringLiteral("V"), total < -128 || total > 127}};
        EXPECT_TRUE(flag.at(m.captured(3))) << m.captured(3).toStdString() << " is not set";
        EXPECT_FALSE(flag.at(m.captured(4))) << m.captured(4).toStdString() << " is set";
        flagsSet.insert(m.captured(3));
    }
    EXPECT_EQ(flagsSet, (std::set<QString>{QStringLiteral("C"), QStringLiteral("V")}))
        << "a sum that sets each flag alone: " << notes.toStdString();
}

// The volts a threshold label of the clock pulse generator names ("2.9V
// upper Schmitt inverter threshold."), or nothing.
std::optional<double> thresholdLabel(const platform::PictureBox& box, const QString& which) {
    const QRegularExpression pattern(QStringLiteral(R"(^(\d+(?:\.\d+)?)V )") + which +
                                     QStringLiteral(R"( Schmitt inverter threshold\.$)"));
    for (const QString& t : testing_support::textsOf(box)) {
        const auto m = pattern.match(t);
        if (m.hasMatch()) return m.captured(1).toDouble();
    }
    return std::nullopt;
}

// The supply the notes name and the two thresholds the drawing names.
struct ClockVolts {
    double supply, upper, lower;
};
std::optional<ClockVolts> clockVolts(const QString& notes, const platform::PictureBox& box) {
    static const QRegularExpression device(QStringLiteral(R"(on a (\d+)V supply)"));
    const auto m = device.match(notes);
    const std::optional<double> upper = thresholdLabel(box, QStringLiteral("upper"));
    const std::optional<double> lower = thresholdLabel(box, QStringLiteral("lower"));
    if (!m.hasMatch() || !upper || !lower) return std::nullopt;
    return ClockVolts{m.captured(1).toDouble(), *upper, *lower};
}

// The heights of the dotted threshold lines in page units, upper first.
std::vector<double> thresholdLevels(const platform::PictureBox& box) {
    std::vector<double> levels;
    for (const platform::DrawItem* d : testing_support::itemsOf(box, platform::DrawItem::Kind::Line))
        if (d->style == 2 && d->colour == ColourFromCode(6) && std::abs(d->p1.y() - d->p2.y()) < 0.01)
            levels.push_back(d->p1.y() / YScale);
    std::sort(levels.begin(), levels.end());
    return levels;
}

// The capacitor trace in page units, left to right, and where its first
// cycle turns: the first peak, and the first return to the lowest level
// after it, where the second cycle starts.
struct ClockTrace {
    std::vector<QPointF> points;
    std::size_t peak = 0, next = 0;
};
std::optional<ClockTrace> clockTrace(const platform::PictureBox& box) {
    ClockTrace t;
    for (const platform::DrawItem* d : testing_support::itemsOf(box, platform::DrawItem::Kind::Point))
        if (d->colour == ColourFromCode(5)) t.points.emplace_back(d->p1.x(), d->p1.y() / YScale);
    if (t.points.size() <= 100) return std::nullopt;
    auto& p = t.points;
    std::sort(p.begin(), p.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    const auto byY = [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); };
    const double top = std::min_element(p.begin(), p.end(), byY)->y();
    const double bottom = std::max_element(p.begin(), p.end(), byY)->y();
    const auto peak = std::find_if(p.begin(), p.end(), [&](const QPointF& q) { return q.y() - top < 1e-6; });
    const auto next = std::find_if(peak, p.end(), [&](const QPointF& q) { return bottom - q.y() < 1e-6; });
    if (next == p.end()) return std::nullopt;
    t.peak = static_cast<std::size_t>(peak - p.begin());
    t.next = static_cast<std::size_t>(next - p.begin());
    return t;
}

// The capacitor of the clock pulse generator charges to the upper threshold
// and discharges to the lower one: both are drawn and named, and its trace
// stays between them and reaches both.
TEST_F(LogicStatements, TheClockCapacitorSwingsBetweenTheTwoThresholds) {
    TopicWindow& w = *open(181);
    const platform::PictureBox& box = *w.Picture1;
    const std::optional<double> upperVolts = thresholdLabel(box, QStringLiteral("upper"));
    const std::optional<double> lowerVolts = thresholdLabel(box, QStringLiteral("lower"));
    ASSERT_TRUE(upperVolts && lowerVolts);
    ASSERT_GT(*upperVolts, *lowerVolts);
    for (const QString& t : testing_support::textsOf(box)) EXPECT_FALSE(t.contains(QStringLiteral("1.5V"))) << t.toStdString();
    // The dotted threshold lines, upper first; 0V is the time axis at 310.
    const std::vector<double> levels = thresholdLevels(box);
    ASSERT_EQ(levels.size(), 2u);
    const double zero = 310;
    // The lines stand at the voltages their words name, on one scale.
    EXPECT_NEAR((zero - levels[0]) / (zero - levels[1]), *upperVolts / *lowerVolts, 0.01);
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

// A Schmitt inverter family as its data sheet gives it: the current an input
// passes at most, and the range of each threshold on a supply.
struct SchmittFamily {
    const char* name;
    double supply;       // volts
    double inputCurrent; // amperes at most, at room temperature
    double upperMin, upperMax, lowerMin, lowerMax;
};
// A TTL Schmitt input (the 7414) sources up to 1.2 mA when low and runs only
// on 5V; a CMOS one (the 40106) passes at most 0.1 uA, its thresholds
// following the supply.
constexpr SchmittFamily Families[] = {
    {"TTL", 5, 1.2e-3, 1.5, 2.0, 0.6, 1.1},
    {"CMOS", 5, 0.1e-6, 2.2, 3.6, 0.9, 2.8},
    {"CMOS", 10, 0.1e-6, 4.6, 7.1, 2.5, 5.2},
    {"CMOS", 15, 0.1e-6, 6.8, 10.8, 4.0, 7.4},
};

// Ohms from a drawn resistance ("10M", "56k", "330").
double ohms(QString t) {
    double unit = 1;
    if (t.endsWith(u'M')) unit = 1e6;
    else if (t.endsWith(u'k')) unit = 1e3;
    if (unit != 1) t.chop(1);
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v * unit : -1;
}

// The clock pulse generator the notes describe runs with the values the page
// offers: through R1 the Schmitt input's own current holds C1 at I x R1 above
// the low output and that much below the high one, so C1 must still get past
// both thresholds with either R1. The notes name the family and the supply,
// and the page's thresholds are that family's on that supply.
TEST_F(LogicStatements, TheClockGeneratorIsAWorkableCircuit) {
    TopicWindow& w = *open(181);
    const QString notes = notesOf(w);
    static const QRegularExpression device(QStringLiteral(R"(a (CMOS|TTL) Schmitt inverter .*on a (\d+)V supply)"));
    const auto m = device.match(notes);
    ASSERT_TRUE(m.hasMatch()) << notes.toStdString();
    const QString family = m.captured(1);
    const double supply = m.captured(2).toDouble();
    const SchmittFamily* f = nullptr;
    for (const SchmittFamily& c : Families)
        if (family == QString::fromLatin1(c.name) && supply == c.supply) f = &c;
    ASSERT_NE(f, nullptr) << "no " << family.toStdString() << " Schmitt inverter runs on " << supply << "V";

    const std::optional<double> upper = thresholdLabel(*w.Picture1, QStringLiteral("upper"));
    const std::optional<double> lower = thresholdLabel(*w.Picture1, QStringLiteral("lower"));
    ASSERT_TRUE(upper && lower);
    EXPECT_TRUE(*upper >= f->upperMin && *upper <= f->upperMax) << *upper;
    EXPECT_TRUE(*lower >= f->lowerMin && *lower <= f->lowerMax) << *lower;
    // The notes quote the thresholds the page draws.
    EXPECT_TRUE(notes.contains(QStringLiteral("upper threshold (typically %1V").arg(*upper))) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("lower threshold (typically %1V)").arg(*lower))) << notes.toStdString();

    // Both values of R1 the button gives.
    std::vector<double> resistors;
    for (int press = 0; press < 2; ++press) {
        if (press) w.Trigger(0).click();
        static const QRegularExpression r1(QStringLiteral(R"(^R1 = (\S+)$)"));
        for (const QString& t : testing_support::textsOf(*w.Picture1))
            if (const auto rm = r1.match(t); rm.hasMatch()) resistors.push_back(ohms(rm.captured(1)));
    }
    ASSERT_EQ(resistors.size(), 2u);
    EXPECT_NE(resistors[0], resistors[1]);
    for (const double r : resistors) {
        SCOPED_TRACE(r);
        ASSERT_GT(r, 0);
        const double held = f->inputCurrent * r;
        EXPECT_LT(held, *lower) << "C1 never falls to the lower threshold";
        EXPECT_GT(supply - held, *upper) << "C1 never rises to the upper threshold";
    }
}

// C1 charges towards the supply from the lower threshold and discharges
// towards 0V from the upper one, so each rise of the trace takes
// ln((V - lower) / (V - upper)) and each fall ln(upper / lower) of R1 x C1:
// the first peak stands at that share of a cycle.
TEST_F(LogicStatements, TheClockTraceChargesTowardsTheSupplyTheNotesName) {
    TopicWindow& w = *open(181);
    const std::optional<ClockVolts> v = clockVolts(notesOf(w), *w.Picture1);
    ASSERT_TRUE(v);
    const std::optional<ClockTrace> trace = clockTrace(*w.Picture1);
    ASSERT_TRUE(trace);
    const double rise = std::log((v->supply - v->lower) / (v->supply - v->upper)), fall = std::log(v->upper / v->lower);
    const double start = trace->points.front().x(), cycle = trace->points[trace->next].x() - start;
    EXPECT_NEAR((trace->points[trace->peak].x() - start) / cycle, rise / (rise + fall), 0.01);
}

// The trace's own time constant, read from the shape of its curves: a fall
// towards 0V drops by e in one R1 x C1, and a rise towards the supply closes
// its gap by e in the same. A cycle measured in it is the period's factor k
// the formula writes, and the period k x R1 x C1 is 1 / f for the frequency
// the page shows, at every setting of R1 and C1.
TEST_F(LogicStatements, TheClockTracesPeriodIsTheFrequencyShown) {
    TopicWindow& w = *open(181);
    const std::optional<ClockVolts> v = clockVolts(notesOf(w), *w.Picture1);
    ASSERT_TRUE(v);
    // Volts from page units, on the scale of the two threshold lines.
    const std::vector<double> levels = thresholdLevels(*w.Picture1);
    ASSERT_EQ(levels.size(), 2u);
    const auto volts = [&](double y) { return v->lower + (levels[1] - y) * (v->upper - v->lower) / (levels[1] - levels[0]); };
    const std::optional<ClockTrace> trace = clockTrace(*w.Picture1);
    ASSERT_TRUE(trace);
    // Two points a third and two thirds along the rise, and along the fall.
    const std::vector<QPointF>& p = trace->points;
    const std::size_t rise = trace->peak / 3, fall = (trace->next - trace->peak) / 3;
    ASSERT_GT(rise, 1u);
    ASSERT_GT(fall, 1u);
    const double r1 = volts(p[rise].y()), r2 = volts(p[2 * rise].y());
    const double f1 = volts(p[trace->peak + fall].y()), f2 = volts(p[trace->peak + 2 * fall].y());
    const double riseTau = (p[2 * rise].x() - p[rise].x()) / std::log((v->supply - r1) / (v->supply - r2));
    const double fallTau = (p[trace->peak + 2 * fall].x() - p[trace->peak + fall].x()) / std::log(f1 / f2);
    EXPECT_NEAR(riseTau / fallTau, 1, 1e-6) << "one R1 x C1 charging and discharging";
    const double cycles = (p[trace->next].x() - p.front().x()) / fallTau;

    // k as the formula writes it ("Frequency = 1 / (k × R1 × C1)").
    static const QRegularExpression factor(QStringLiteral("^(\\d+\\.\\d+) \u00D7 R1 \u00D7 C1$"));
    std::optional<exactfigures::Figure> k;
    for (const QString& t : testing_support::textsOf(*w.Picture1))
        if (const auto f = factor.match(t); f.hasMatch()) k = exactfigures::figureOf(f.captured(1));
    ASSERT_TRUE(k) << "the formula writes the period's factor";
    EXPECT_LE(std::abs(cycles - static_cast<double>(k->value.approx())), static_cast<double>(k->halfUnit.approx()))
        << cycles << " time constants a cycle";

    // The period of the drawn cycle is 1 / f for the figures the page shows.
    for (int press = 0; press < 4; ++press) {
        if (press) w.Trigger(press % 2).click();
        QString r, c, f;
        static const QRegularExpression shown(QStringLiteral(R"(^(R1|C1|Frequency) = (\S+)$)"));
        for (const QString& t : testing_support::textsOf(*w.Picture1)) {
            const auto s = shown.match(t);
            if (!s.hasMatch()) continue;
            (s.captured(1) == QStringLiteral("R1") ? r : s.captured(1) == QStringLiteral("C1") ? c : f) = s.captured(2);
        }
        SCOPED_TRACE((r + u' ' + c).toStdString());
        const auto rf = exactfigures::figureOf(r), cf = exactfigures::figureOf(c), ff = exactfigures::figureOf(f);
        ASSERT_TRUE(rf && cf && ff);
        const long double period = static_cast<long double>(cycles) * rf->value.approx() * cf->value.approx();
        EXPECT_LE(std::fabs(1 / period - ff->value.approx()), ff->halfUnit.approx()) << f.toStdString() << " for "
                                                                                       << static_cast<double>(1 / period);
    }
}

// The four-bit pages: an entry wider than four bits is worked as the note
// under the page says. A note that keeps the four least significant bits
// gives 0000 for 11110000; one that limits entries to 00001111 gives 1111.
struct FourBitPage {
    const char* name;
    int position;
    int xOffset;
    int x;        // the column of the input bits D0 to D3
    int ys[4];    // their rows, D0 first
};

class FourBitNotes : public LogicStatements, public ::testing::WithParamInterface<FourBitPage> {};

TEST_P(FourBitNotes, AWideEntryIsWorkedAsTheNoteSays) {
    const FourBitPage& c = GetParam();
    TopicWindow& w = *open(c.position);
    const QString typed = QStringLiteral("11110000");
    enter(w, typed, 0);
    QString note;
    for (const QString& t : testing_support::textsOf(*w.Picture1))
        if (t.contains(QStringLiteral("least significant")) || t.contains(QStringLiteral("limited to"))) note = t;
    ASSERT_FALSE(note.isEmpty()) << "the page says how a wide entry is taken";
    const int entry = typed.toInt(nullptr, 2);
    int worked = -1;
    static const QRegularExpression limited(QStringLiteral(R"(limited to ([01]{8}))"));
    if (const auto m = limited.match(note); m.hasMatch()) worked = std::min(entry, m.captured(1).toInt(nullptr, 2));
    else worked = entry & 0xF;
    ASSERT_LT(worked, 16) << note.toStdString() << ": more than the page's four inputs";
    QString shown, expected;
    for (int n = 0; n < 4; ++n) {
        shown += shownAt(*w.Picture1, c.x, c.ys[n], c.xOffset);
        expected += (worked >> n) & 1 ? u'1' : u'0';
    }
    EXPECT_EQ(shown, expected) << note.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, FourBitNotes,
                         ::testing::Values(FourBitPage{"ParallelAdder", 154, 0, 110, {43, 93, 143, 193}},
                                           FourBitPage{"Multiplexer", 157, 0, 35, {69, 119, 169, 219}},
                                           FourBitPage{"ParityBit", 159, 60, 30, {72, 97, 142, 167}}),
                         [](const auto& info) { return std::string(info.param.name); });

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
