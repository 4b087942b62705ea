// The worked frequency of the RF, phase-shift and Wien bridge pages at
// frequencies of 10^10 to 10^28 Hz: every figure after "=" is the true
// frequency, worked here with pi to sixty places from the values the boxes
// show, rounded once to its places; the pi the line writes, worked with
// the figures beside it, gives the same figures. Where no pi that can be
// written gives them the line says "≈", and its figures are still the true
// frequency to within a unit of their last place.
#include "oscillatorsfixture.h"
#include "analogueseeds.h"
#include "shownfigures.h"
#include "sixtyplaces.h"

#include "tests/common/exactfigures.h"
#include "tests/common/printqstring.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <string>

namespace frequencypi_test {

using namespace tavimo;
using exactfigures::Fraction;
using exactfigures::whole;

using sixtyplaces::pi;

enum class Page { Rf = 1, PhaseShift = 2, Wien = 3 };

// The frequency of the page from its two boxes' figures (L or R, and C)
// with `withPi`.
Fraction frequencyOf(Page page, const Fraction& first, const Fraction& c, const Fraction& withPi) {
    const Fraction twoPi = whole(2) * withPi;
    switch (page) {
    case Page::Rf: return whole(1) / (twoPi * (first * c).root(90));
    case Page::PhaseShift: return whole(1) / (twoPi * first * c * whole(6).root(90));
    case Page::Wien: break;
    }
    return whole(1) / (twoPi * first * c);
}

// The worked frequency: the sign before it and its figures, from the last
// text on row 25 of the sheet that starts with "=" or "≈".
struct Worked {
    QString sign;
    QStringList figures;
    QString pi;
};

Worked workedOf(const platform::PictureBox& sheet) {
    Worked w;
    for (const platform::DrawItem* t : sheet.drawnTexts()) {
        const QStringList factors = t->text.trimmed().split(QStringLiteral(" \u00D7 "));
        if (factors.size() > 2 && factors[0] == QStringLiteral("2")) {
            w.pi = factors[1].trimmed();
            break;
        }
    }
    const QString text = sixtyplaces::workedOnRow(sheet, 25);
    if (text.isEmpty()) return w;
    w.sign = text.left(1);
    w.figures = text.mid(2).split(QStringLiteral(" = "));
    return w;
}

// Whether a figure lies within a unit of its last place of `exact`.
::testing::AssertionResult withinAUnit(const QString& shown, const Fraction& exact) {
    const std::optional<exactfigures::Figure> f = exactfigures::figureOf(shown);
    if (!f) return ::testing::AssertionFailure() << "no number in '" << shown.toStdString() << "'";
    if (exactfigures::abs(f->value - exact) <= f->halfUnit * whole(2)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "'" << shown.toStdString() << "' is not near " << exact.toDecimal(4);
}

class FrequencyPi : public oscillatorstest::OscillatorsTest {
protected:
    // Types the two values and checks the worked frequency; the sign it
    // wrote.
    QString expectWorked(Page page, const QString& first, const QString& c, const QString& where) {
        SCOPED_TRACE(where.toStdString());
        Oscillators& w = openSub(static_cast<int>(page));
        enter(w, first, 0);
        enter(w, c, 1);
        const Fraction a = exactfigures::valueOf(w.InputLabel(0).text()), b = exactfigures::valueOf(w.InputLabel(1).text());
        const Fraction truth = frequencyOf(page, a, b, pi());
        const Worked worked = workedOf(*w.Calcbox);
        EXPECT_FALSE(worked.figures.isEmpty()) << "no worked frequency";
        EXPECT_FALSE(worked.pi.isEmpty()) << "no pi in the working";
        if (worked.figures.isEmpty() || worked.pi.isEmpty()) return {};
        const Fraction fromPiShown = frequencyOf(page, a, b, exactfigures::valueOf(worked.pi));
        for (const QString& figure : worked.figures) {
            if (worked.sign == QStringLiteral("=")) {
                EXPECT_TRUE(shownfigures::roundsExactly(figure, truth)) << "the true frequency";
                EXPECT_TRUE(shownfigures::roundsExactly(figure, fromPiShown)) << "with pi " << worked.pi.toStdString();
            } else {
                EXPECT_EQ(worked.sign, QStringLiteral("\u2248"));
                EXPECT_TRUE(withinAUnit(figure, truth));
            }
        }
        return worked.sign + u' ' + worked.figures.join(QStringLiteral(" = "));
    }
};

struct NamedCase {
    const char* name;
    Page page;
    const char* first;  // L1 or R, as typed
    const char* c;      // µF, as typed
    const char* worked;  // the working's sign and figures; "" where not named
};

void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.name; }

class NamedPiFrequencies : public FrequencyPi, public ::testing::WithParamInterface<NamedCase> {};

TEST_P(NamedPiFrequencies, AreTheTrueFrequencyOrSayApproximately) {
    const NamedCase& c = GetParam();
    const QString shown = expectWorked(c.page, QString::fromLatin1(c.first), QString::fromLatin1(c.c), QString::fromLatin1(c.name));
    if (*c.worked) {
        EXPECT_EQ(shown, QString::fromUtf8(c.worked));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, NamedPiFrequencies,
    ::testing::Values(
        // Pi to fourteen places would write 205468148020500.15.
        NamedCase{"RfPiToFourteenPlacesIsFalse", Page::Rf, "0.0000000000001", "0.000000000006",
                  "= 205468148020499.94 = 205468.15GHz"},
        NamedCase{"RfAThousandthOverAHalf", Page::Rf, "0.0000000000006", "0.0000000003764", ""},
        NamedCase{"PhaseShiftLongC", Page::PhaseShift, "0.00000000001", "933.066126", ""},
        // Pi to thirty places does not hold the thirtieth figure.
        NamedCase{"PhaseShiftThirtyPlacesOfPiShort", Page::PhaseShift, "0.000000000002", "0.000000000007", ""},
        NamedCase{"PhaseShiftTwentyTwoFigures", Page::PhaseShift, "0.00000000183", "0.00000000374", ""},
        NamedCase{"WienSmallest", Page::Wien, "0.0000000000001", "0.0000000000001", ""}),
    [](const auto& info) { return std::string(info.param.name); });

using sixtyplaces::typedValue;

class SeededPiFrequencies : public FrequencyPi, public ::testing::WithParamInterface<Page> {};

// Seeded entries whose frequency lies from 10^10 to 10^28 Hz (the RF
// oscillator's largest is some 10^15).
TEST_P(SeededPiFrequencies, AreTheTrueFrequencyOrSayApproximately) {
    const Page page = GetParam();
    const auto [first, count] = analogueseeds::seedRange("OSCILLATOR_SEEDS", {1, 12});
    int approximate = 0, states = 0;
    for (unsigned seed = first; seed < first + count; ++seed) {
        std::mt19937 random(seed * 29 + static_cast<unsigned>(page));
        std::string a, c;
        double f = 0;
        for (int tries = 0; tries < 1000; ++tries) {
            a = typedValue(random, -13, 4);
            c = typedValue(random, -13, 2);
            if (a.size() > 15 || c.size() > 15) continue;
            const double x = std::stod(a), farads = std::stod(c) * 1e-6;
            f = page == Page::Rf           ? 1 / (2 * std::numbers::pi * std::sqrt(x * farads))
                : page == Page::PhaseShift ? 1 / (2 * std::numbers::pi * x * farads * std::sqrt(6.0))
                                           : 1 / (2 * std::numbers::pi * x * farads);
            if (f >= 1e10 && f <= 1e28) break;
        }
        if (!(f >= 1e10 && f <= 1e28)) continue;
        ++states;
        const QString shown = expectWorked(page, QString::fromStdString(a), QString::fromStdString(c),
                                           QStringLiteral("seed %1: %2, %3µF").arg(seed).arg(QString::fromStdString(a), QString::fromStdString(c)));
        if (shown.startsWith(QStringLiteral("\u2248"))) ++approximate;
    }
    EXPECT_GT(states, 0);
    // "≈" only where pi's own last places decide: rare.
    EXPECT_LE(approximate * 4, states);
}

INSTANTIATE_TEST_SUITE_P(Pages, SeededPiFrequencies, ::testing::Values(Page::Rf, Page::PhaseShift, Page::Wien),
                         [](const auto& info) {
                             return info.param == Page::Rf ? std::string("Rf")
                                    : info.param == Page::PhaseShift ? std::string("PhaseShift")
                                                                     : std::string("Wien");
                         });

}  // namespace frequencypi_test
