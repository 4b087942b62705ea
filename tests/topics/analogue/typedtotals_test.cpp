// The totals of the capacitors in series and in parallel are worked from the
// figures the student typed, never from their binary doubles: the total
// capacitance, the total reactance and the reactance the current is worked
// from are each the true value rounded halves away from zero to its places,
// however many figures it has (0.1pF + 0.2pF + 0.3pF at 1mHz gives a total
// reactance of 265258238486492.23, where the doubles' sum gives .18). The
// drops and branch currents beside the total they add up to say whether
// their figure is their value ("=") or rounded ("≈"). The test works every
// figure in exact fractions from the boxes' figures, pi to fifty places.
#include "moretopicsfixture.h"
#include "analogueseeds.h"
#include "shownfigures.h"
#include "typedentries.h"

#include "tests/common/exactfigures.h"
#include "tests/common/printqstring.h"

#include "shell/inputform.h"
#include "topics/analogue/capacitors.h"

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace typedtotals_test {

using namespace tavimo;
using exactfigures::Fraction;

const Fraction Pi = Fraction::decimal("3.14159265358979323846264338327950288419716939937510");
const Fraction One = Fraction::whole(1);

Fraction reactance(const Fraction& f, const Fraction& c) { return One / (Fraction::whole(2) * Pi * f * c); }

// One box's entry: typed key by key, then the keypad's third unit button
// (pF for a capacitance, MHz for a frequency) where `inSmallUnit`.
struct Typed {
    QString text;
    bool inSmallUnit = false;
};

// The figure after "name = " or "name ≈ " on `box`: on the same text, or
// where the line broke after it, the text drawn next; and the sign.
struct After {
    QString sign;
    QString figure;
};
std::optional<After> figureAfter(const platform::PictureBox& box, const QString& name) {
    const std::vector<const platform::DrawItem*> texts = box.drawnTexts();
    for (size_t i = 0; i < texts.size(); ++i) {
        const QString t = texts[i]->text.trimmed();
        for (const QString& sign : {QStringLiteral("="), QStringLiteral("\u2248")}) {
            const QString head = name + u' ' + sign;
            if (t.startsWith(head + u' ')) return After{sign, t.mid(head.size() + 1)};
            if (t == head && i + 1 < texts.size()) return After{sign, texts[i + 1]->text.trimmed()};
        }
    }
    return std::nullopt;
}

// The denominator of the working's "I = V / D = I" line: the second text
// drawn after its "I =".
std::optional<QString> currentDenominator(const platform::PictureBox& sheet) {
    const std::vector<const platform::DrawItem*> texts = sheet.drawnTexts();
    for (size_t i = 0; i + 2 < texts.size(); ++i)
        if (texts[i]->text.trimmed() == QStringLiteral("I =")) return texts[i + 2]->text.trimmed();
    return std::nullopt;
}

// The total after the last " = " of the working's line that starts with `head`.
std::optional<QString> workedTotal(const platform::PictureBox& sheet, const QString& head) {
    for (const platform::DrawItem* t : sheet.drawnTexts())
        if (t->text.startsWith(head)) return t->text.mid(t->text.lastIndexOf(QStringLiteral(" = ")) + 3);
    return std::nullopt;
}

class TypedTotals : public moretopicstest::MoreTopicsTest {
protected:
    // The page with V, f, C1, C2 and C3 typed in turn; nothing typed for an
    // empty text.
    Capacitors* openWith(int subTopic, const std::vector<Typed>& entries) {
        auto* w = qobject_cast<Capacitors*>(openFromMenu("CapacitorsMenu", subTopic));
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].text.isEmpty()) continue;
            w->SelectButton(static_cast<int>(i)).click();
            auto* keypad = platform::loadedInstance<InputForm>();
            EXPECT_NE(keypad, nullptr);
            if (!keypad) return nullptr;
            typedentries::typeOnOpenKeypad(*keypad, entries[i].text, entries[i].inSmallUnit);
        }
        return w;
    }

    // Every total of the page, and the sign of each part, against the
    // test's own figures from the values the boxes show.
    static void expectTotals(const Capacitors& w, int subTopic, const QString& where) {
        SCOPED_TRACE(where.toStdString());
        const Fraction v = exactfigures::valueOf(w.InputLabel(0).text()),
                       f = exactfigures::valueOf(w.InputLabel(1).text());
        const Fraction c[3] = {exactfigures::valueOf(w.InputLabel(2).text()), exactfigures::valueOf(w.InputLabel(3).text()),
                               exactfigures::valueOf(w.InputLabel(4).text())};
        Fraction totalC, totalXc;
        if (subTopic == 1) {
            totalC = One / (One / c[0] + One / c[1] + One / c[2]);
            for (const Fraction& ck : c) totalXc = totalXc + reactance(f, ck);
        } else {
            totalC = c[0] + c[1] + c[2];
            totalXc = reactance(f, totalC);
        }
        const std::pair<QString, Fraction> totals[] = {{QStringLiteral("Total C"), totalC}, {QStringLiteral("Total Xc"), totalXc}};
        for (const auto& [name, exact] : totals) {
            const std::optional<After> shown = figureAfter(*w.Picture1, name);
            ASSERT_TRUE(shown) << "no \"" << name.toStdString() << "\" line";
            EXPECT_EQ(shown->sign, QStringLiteral("=")) << name.toStdString();
            EXPECT_TRUE(shownfigures::roundsExactly(shown->figure, exact)) << name.toStdString();
        }
        const std::optional<QString> denominator = currentDenominator(*w.Calcbox);
        ASSERT_TRUE(denominator) << "no worked current";
        EXPECT_TRUE(shownfigures::roundsExactly(*denominator, totalXc)) << "the working's Total Xc";
        if (subTopic == 2) {
            const std::optional<QString> worked = workedTotal(*w.Calcbox, QStringLiteral("C = "));
            ASSERT_TRUE(worked) << "no worked total";
            EXPECT_TRUE(shownfigures::roundsExactly(*worked, totalC)) << "the working's total C";
        }
        // The parts of the total: a drop V × Xck / (the sum), a branch
        // current V / Xck, each "=" only where its figure is its value.
        for (int k = 0; k < 3; ++k) {
            const QString name = (subTopic == 1 ? QStringLiteral("V%1") : QStringLiteral("I%1")).arg(k + 1);
            const Fraction exact = subTopic == 1 ? v * reactance(f, c[k]) / totalXc : v / reactance(f, c[k]);
            const std::optional<After> shown = figureAfter(*w.Picture1, name);
            ASSERT_TRUE(shown) << "no \"" << name.toStdString() << "\" line";
            const std::optional<exactfigures::Figure> figure = exactfigures::figureOf(shown->figure);
            ASSERT_TRUE(figure) << shown->figure.toStdString();
            EXPECT_TRUE(shownfigures::roundsExactly(shown->figure, exact)) << name.toStdString();
            EXPECT_EQ(shown->sign, figure->value == exact ? QStringLiteral("=") : QStringLiteral("\u2248"))
                << name.toStdString() << " " << shown->figure.toStdString();
        }
    }
};

// ---- Named entries --------------------------------------------------------------------------

struct NamedCase {
    const char* name;
    int subTopic;  // 1 series, 2 parallel
    std::vector<Typed> entries;  // V, f, C1, C2, C3; capacitances in µF unless in the small unit (pF)
    std::vector<const char*> drawn;  // texts the picture or the working draws
};

void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.name; }

class NamedTotals : public TypedTotals, public ::testing::WithParamInterface<NamedCase> {};

TEST_P(NamedTotals, AreTheTypedFiguresWorkedExactly) {
    const NamedCase& c = GetParam();
    Capacitors* w = openWith(c.subTopic, c.entries);
    ASSERT_NE(w, nullptr);
    for (const char* text : c.drawn) {
        const QString t = QString::fromUtf8(text);
        EXPECT_TRUE(testing_support::findText(*w->Picture1, t) || testing_support::findText(*w->Calcbox, t)) << text;
    }
    expectTotals(*w, c.subTopic, QString::fromLatin1(c.name));
}

const Typed Keep{};
Typed pF(const char* t) { return {QString::fromLatin1(t), true}; }
Typed as(const char* t) { return {QString::fromLatin1(t), false}; }

INSTANTIATE_TEST_SUITE_P(
    Entries, NamedTotals,
    ::testing::Values(
        NamedCase{"ParallelTenthsOfAPicofaradAtAMillihertz",
                  2,
                  {Keep, as("0.001"), pF("0.1"), pF("0.2"), pF("0.3")},
                  {"265258238486492.23", "Total C = 0.60pF", "Total Xc = 265.26T"}},
        NamedCase{"SeriesTenthsOfAPicofaradAtAMillihertz", 1, {Keep, as("0.001"), pF("0.1"), pF("0.2"), pF("0.3")}, {}},
        NamedCase{"ParallelOnePicofaradAtAMicrohertz", 2, {Keep, as("0.000001"), pF("1"), pF("1"), pF("1")}, {}},
        NamedCase{"SeriesOnePicofaradAtAMicrohertz", 1, {Keep, as("0.000001"), pF("1"), pF("1"), pF("1")}, {}},
        NamedCase{"ParallelSmallestEverywhere", 2, {as("0.0000000000001"), as("0.0000000000001"), pF("0.0000000000001"), pF("0.0000000000001"), pF("0.0000000000001")}, {}},
        NamedCase{"ParallelLargestEverywhere", 2, {as("999999999999999"), as("999999999999"), as("999999999999999"), as("999999999999999"), as("999999999999999")}, {}},
        NamedCase{"SeriesLargestCapacitances", 1, {Keep, as("0.000001"), as("999999999999999"), as("999999999999999"), as("999999999999998")}, {}},
        // The defaults: the drops add up to 9.99V beside 10V, the branch
        // currents to 15.51mA beside 15.52mA; each says it is rounded.
        NamedCase{"SeriesAsItOpens", 1, {}, {"V1 \u2248 2.42V", "V2 \u2248 5.15V", "V3 \u2248 2.42V", "V = 10V"}},
        NamedCase{"ParallelAsItOpens", 2, {}, {"I1 \u2248 6.28mA", "I2 \u2248 2.95mA", "I3 \u2248 6.28mA", "I = 15.52mA"}},
        // Drops that end: 10V across 1µF, 1µF and 2µF is 4V, 4V and 2V.
        NamedCase{"SeriesDropsThatEnd", 1, {Keep, Keep, as("1"), as("1"), as("2")}, {}},
        NamedCase{"SeriesDropsThatEndPastTheirPlaces", 1, {as("1"), Keep, as("1"), as("3"), as("6")}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Random entries over the boxes' whole ranges ----------------------------------------------

// An entry anywhere in a box's range: the smallest, one of the small unit,
// a tenth, a millionth, figures of every length with the point anywhere,
// in either unit, and the largest.
Typed randomEntry(std::mt19937& random) {
    switch (std::uniform_int_distribution<int>(0, 7)(random)) {
    case 0: return as("0.0000000000001");
    case 1: return pF("1");
    case 2: return as("0.000001");
    case 3: return pF(std::uniform_int_distribution<int>(0, 1)(random) ? "0.1" : "0.3");
    case 4: return as("999999999999999");
    case 5: return {typedentries::longFigures(random, 1, 14), true};
    default: return {typedentries::longFigures(random, 1, 14), false};
    }
}

class RandomTotals : public TypedTotals, public ::testing::WithParamInterface<int> {};

TEST_P(RandomTotals, AreTheTypedFiguresWorkedExactly) {
    const int subTopic = GetParam();
    const auto [first, count] = analogueseeds::seedRange("CAPACITOR_SEEDS", {1, 12});
    for (unsigned seed = first; seed < first + count; ++seed) {
        std::mt19937 random(seed * 7 + static_cast<unsigned>(subTopic));
        std::vector<Typed> entries;
        for (int box = 0; box < 5; ++box) entries.push_back(randomEntry(random));
        Capacitors* w = openWith(subTopic, entries);
        ASSERT_NE(w, nullptr);
        QStringList typed;
        for (const Typed& e : entries) typed << e.text + (e.inSmallUnit ? QStringLiteral(" (small unit)") : QString());
        expectTotals(*w, subTopic, QStringLiteral("seed %1: %2").arg(seed).arg(typed.join(QStringLiteral(", "))));
        w->unload();
        platform::flushDeletes();
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, RandomTotals, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? std::string("Series") : std::string("Parallel"); });

}  // namespace typedtotals_test
