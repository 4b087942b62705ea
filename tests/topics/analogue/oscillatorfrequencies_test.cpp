// The worked frequency of the phase-shift and RF oscillators, "= plain =
// unit figure": each figure is the one rounding of the exact frequency
// worked from the typed R and C (or L1 and C1), never the unit figure
// rounded again from the plain one (1004.99978 is 1.00kHz, where 1005.00
// would read 1.01kHz). The test works f = 1 / (2 pi R C root 6) and
// f = 1 / (2 pi root(L1 C1)) in exact fractions from the boxes' figures.
#include "oscillatorsfixture.h"
#include "analogueseeds.h"
#include "shownfigures.h"
#include "typedentries.h"

#include "tests/common/exactfigures.h"
#include "tests/common/printqstring.h"

#include <optional>
#include <random>
#include <string>

namespace oscillatorfrequencies_test {

using namespace tavimo;
using exactfigures::Fraction;

const Fraction Pi = Fraction::decimal("3.14159265358979323846264338327950288419716939937510");

// Pi as the working writes it in its denominator ("2 × 3.14159 × ..."),
// or pi itself where it names it.
Fraction piOfTheWorking(const platform::PictureBox& sheet) {
    for (const platform::DrawItem* t : sheet.drawnTexts()) {
        const QStringList factors = t->text.split(QStringLiteral(" \u00D7 "));
        if (std::abs(t->p1.y() - 35) < 0.5 && factors.size() > 2 && factors[0].trimmed() == QStringLiteral("2")) {
            const std::optional<Fraction> pi = exactfigures::numberOf(factors[1].trimmed());
            EXPECT_TRUE(pi) << t->text.toStdString();
            return pi ? *pi : Pi;
        }
    }
    ADD_FAILURE() << "no denominator in the working";
    return Pi;
}

// The frequency the working gives from what the two boxes show, with its pi.
Fraction frequencyOf(const Oscillators& w, int subTopic) {
    const Fraction a = exactfigures::valueOf(w.InputLabel(0).text()), b = exactfigures::valueOf(w.InputLabel(1).text());
    const Fraction twoPi = Fraction::whole(2) * piOfTheWorking(*w.Calcbox);
    if (subTopic == 2) return Fraction::whole(1) / (twoPi * a * b * Fraction::whole(6).root(50));
    return Fraction::whole(1) / (twoPi * (a * b).root(50));
}

// The worked frequency's "= plain = unit" text, split at its " = "; where
// `approximate` is given, a "≈ plain = unit" text too, which sets it.
QStringList workedFrequency(const platform::PictureBox& sheet, bool* approximate = nullptr) {
    for (const platform::DrawItem* t : sheet.drawnTexts()) {
        const QString text = t->text.trimmed();
        if (std::abs(t->p1.y() - 25) >= 0.5) continue;
        if (text.startsWith(QStringLiteral("= "))) return text.mid(2).split(QStringLiteral(" = "));
        if (approximate && text.startsWith(QStringLiteral("\u2248 "))) {
            *approximate = true;
            return text.mid(2).split(QStringLiteral(" = "));
        }
    }
    return {};
}

void expectFrequency(const Oscillators& w, int subTopic, const QString& where) {
    SCOPED_TRACE(where.toStdString());
    bool approximate = false;
    const QStringList parts = workedFrequency(*w.Calcbox, &approximate);
    // A frequency of more figures than the working carries is written in
    // its unit alone.
    ASSERT_TRUE(parts.size() == 2 || parts.size() == 1) << parts.join(u'|').toStdString();
    // After "≈" no pi that can be written gives the figures: they are the
    // frequency itself, which the pi test checks.
    const Fraction exact = frequencyOf(w, subTopic);
    if (!approximate) {
        for (const QString& figure : parts) EXPECT_TRUE(shownfigures::roundsExactly(figure, exact)) << figure.toStdString();
    }
    if (subTopic != 2) return;
    // The phase of the last section works from the frequency: its factor
    // is the frequency's own figure, never a double's figures filled out
    // with zeros (6497473343613970000000GHz).
    const QString* factor = nullptr;
    QStringList factors;
    for (const platform::DrawItem* t : w.Calcbox->drawnTexts()) {
        factors = t->text.trimmed().split(QStringLiteral(" \u00D7 "));
        if (factors.size() == 5 && factors[0] == QStringLiteral("2") && factors[2].endsWith(QStringLiteral("Hz"))) {
            factor = &factors[2];
            break;
        }
    }
    ASSERT_TRUE(factor) << "no frequency factor in the phase's working";
    const Fraction r = exactfigures::valueOf(w.InputLabel(0).text()), c = exactfigures::valueOf(w.InputLabel(1).text());
    const Fraction f = Fraction::whole(1) / (Fraction::whole(2) * Pi * r * c * Fraction::whole(6).root(50));
    EXPECT_TRUE(shownfigures::roundsExactly(*factor, f)) << factor->toStdString();
}

struct NamedCase {
    const char* name;
    int subTopic;
    const char* first;   // R or L1, as typed
    const char* second;  // C or C1, in µF, as typed
    const char* worked;  // the working's "= ..." text
};

void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.name; }

class NamedFrequencies : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<NamedCase> {};

TEST_P(NamedFrequencies, AreTheOneRoundingOfTheirValue) {
    const NamedCase& c = GetParam();
    Oscillators& w = openSub(c.subTopic);
    enter(w, QString::fromLatin1(c.first), 0);
    enter(w, QString::fromLatin1(c.second), 1);
    if (*c.worked) {
        const QStringList parts = workedFrequency(*w.Calcbox);
        EXPECT_EQ(parts.join(QStringLiteral(" = ")), QString::fromUtf8(c.worked));
    }
    expectFrequency(w, c.subTopic, QString::fromLatin1(c.name));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, NamedFrequencies,
    ::testing::Values(
        // Just under a half in the last place of the unit figure.
        NamedCase{"PhaseShiftJustUnderAHalf", 2, "1000", "0.06465149", "1004.9998 = 1.00kHz"},
        NamedCase{"PhaseShiftAsItOpens", 2, "2500", "0.1", ""},
        NamedCase{"PhaseShiftSmallest", 2, "0.0000000000001", "0.0000000000001", ""},
        NamedCase{"PhaseShiftLargest", 2, "999999999999999", "999999999999999", ""},
        NamedCase{"RfAsItOpens", 1, "0.25", "0.1", ""},
        NamedCase{"RfSmallest", 1, "0.0000000000001", "0.0000000000001", ""}),
    [](const auto& info) { return std::string(info.param.name); });

class RandomFrequencies : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<int> {};

TEST_P(RandomFrequencies, AreTheOneRoundingOfTheirValue) {
    const int subTopic = GetParam();
    const auto [first, count] = analogueseeds::seedRange("OSCILLATOR_SEEDS", {1, 15});
    Oscillators& w = openSub(subTopic);
    for (unsigned seed = first; seed < first + count; ++seed) {
        std::mt19937 random(seed * 11 + static_cast<unsigned>(subTopic));
        QStringList typed;
        for (int box = 0; box < 2; ++box) {
            const int kind = std::uniform_int_distribution<int>(0, 5)(random);
            const typedentries::Entry entry = kind == 0   ? typedentries::Entry::Smallest
                                              : kind == 1 ? typedentries::Entry::Largest
                                              : kind == 2 ? typedentries::Entry::LongInSmallUnit
                                                          : typedentries::Entry::LongFigures;
            typed << typedentries::typeEntry(w, box, entry, random);
        }
        expectFrequency(w, subTopic, QStringLiteral("seed %1: %2").arg(seed).arg(typed.join(QStringLiteral(", "))));
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, RandomFrequencies, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? std::string("Rf") : std::string("PhaseShift"); });

}  // namespace oscillatorfrequencies_test
