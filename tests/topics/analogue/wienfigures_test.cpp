// The Wien bridge page at the smallest, largest and longest entries its
// boxes take: each figure is the subject's value rounded to its own places,
// every one of them its own however many a double would hold, the same on
// the picture and in the working. The test works each itself in exact
// fractions, from pi to forty places and the values as typed; the current
// and the output from the divider's transfer, Vout / Vin = 1 / (3 + j(R/Xc -
// Xc/R)), not from the page's own sum of Z1 and Z2.
#include "oscillatorsfixture.h"
#include "shownfigures.h"

#include "tests/common/chainchecker.h"
#include "tests/common/exactfigures.h"
#include "tests/common/linesclear.h"

#include <QRegularExpression>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace wienfigures_test {

using namespace tavimo;
using exactfigures::Fraction;
using exactfigures::whole;

const Fraction& pi() {
    static const Fraction p = Fraction::decimal("3.1415926535897932384626433832795028841971");
    return p;
}

// A square root far finer than any figure shown, however small the value.
Fraction root(const Fraction& v) { return v.root(90); }

// The figure that ends `shown` is `exact` rounded to its own places, halves
// away from zero, in its own unit.
::testing::AssertionResult isRoundingOf(const QString& shown, const Fraction& exact, const char* what) {
    ::testing::AssertionResult r = shownfigures::roundsExactly(shownfigures::lastFigureOf(shown), exact);
    if (!r) r << " (" << what << ")";
    return r;
}

// The figures the page works from R, C, F and Vin.
struct Subject {
    Fraction natural, xc, z1, z2, current, vout;
};

Subject subjectOf(const Fraction& r, const Fraction& c, const Fraction& f, const Fraction& vin) {
    Subject s;
    s.natural = whole(1) / (whole(2) * pi() * r * c);
    s.xc = whole(1) / (whole(2) * pi() * f * c);
    s.z1 = root(r * r + s.xc * s.xc);
    s.z2 = r * s.xc / s.z1;
    // |Z1 + Z2| = |Z2| × |3 + j(R/Xc - Xc/R)|.
    const Fraction detuning = r / s.xc - s.xc / r;
    const Fraction transfer = root(whole(9) + detuning * detuning);
    s.vout = vin / transfer;
    s.current = s.vout / s.z2;
    return s;
}

// The picture's text in `colour` that starts with `head` and holds a figure
// after it; wherever a long figure stands.
QString shownFigure(const platform::PictureBox& box, platform::OleColor colour, const QString& head) {
    for (const platform::DrawItem* t : box.drawnTexts()) {
        const QString text = t->text.trimmed();
        if (t->colour == platform::qbColor(colour) && text.startsWith(head) && text.size() > head.size() &&
            text.at(head.size()).isDigit())
            return text;
    }
    return {};
}

// The result that ends row `y`: the last text on it that starts with "= ".
std::string resultOnRow(const platform::PictureBox& box, double y) {
    const platform::DrawItem* last = nullptr;
    for (const platform::DrawItem* t : box.drawnTexts())
        if (std::abs(t->p1.y() - y) < 0.5 && t->text.trimmed().startsWith(QStringLiteral("= ")) &&
            (!last || t->p1.x() > last->p1.x()))
            last = t;
    return last ? last->text.trimmed().toStdString() : std::string();
}

// The chains of a surface's rows. A root's sign is drawn, not written: a
// row that works a root ("2500² + 1591.55² = 2.96k") is no sum as its texts
// read, and the figures under the root are checked on their own.
::testing::AssertionResult chainsHold(const platform::PictureBox& box) {
    for (const QString& row : chainchecker::rowsOf(box)) {
        if (row.contains(QChar(0x00B2))) continue;
        if (const ::testing::AssertionResult r = chainchecker::chainHolds(row); !r) return r;
    }
    return ::testing::AssertionSuccess();
}

// The factors of the denominator "2 × 3.1416 × 1kHz × 100nF" on row `y`.
QStringList denominatorOnRow(const platform::PictureBox& box, double y) {
    for (const platform::DrawItem* t : box.drawnTexts())
        if (std::abs(t->p1.y() - y) < 12 && t->text.startsWith(QStringLiteral("2 ") + QChar(0x00D7)))
            return t->text.split(QStringLiteral(" ") + QChar(0x00D7) + u' ');
    return {};
}

struct WienEntry {
    const char* name;
    const char* r;    // ohms
    const char* c;    // microfarads
    const char* vin;  // volts; nothing for the R and C mode
    const char* f;    // hertz
};

std::ostream& operator<<(std::ostream& os, const WienEntry& e) { return os << e.name; }

class WienFigures : public oscillatorstest::OscillatorsTest {
protected:
    Oscillators& openWith(const WienEntry& e) {
        Oscillators& w = openSub(3);
        enter(w, QString::fromLatin1(e.r), 0);
        enter(w, QString::fromLatin1(e.c), 1);
        if (e.vin) {
            w.Trigger(0).click();
            enter(w, QString::fromLatin1(e.vin), 0);
            enter(w, QString::fromLatin1(e.f), 1);
        }
        return w;
    }
    static Subject subject(const WienEntry& e) {
        return subjectOf(exactfigures::typed(e.r), Fraction::decimal(e.c, -6), exactfigures::typed(e.f ? e.f : "1"),
                         exactfigures::typed(e.vin ? e.vin : "1"));
    }

    // Every figure of the page, on the picture and in the working.
    // The figures on the picture stand inside it, clear of every line.
    static void expectFiguresClear(const platform::PictureBox& box) {
        const auto isFigure = [](const linesclear::InkBox& t) {
            const QString text = t.text.trimmed();
            return text.startsWith(QStringLiteral("= ")) || text.startsWith(QStringLiteral("f = ")) ||
                   text.startsWith(QStringLiteral("Natural"));
        };
        const QStringList crossed = linesclear::linesOnTexts(box, QStringLiteral("picture"), isFigure);
        EXPECT_TRUE(crossed.isEmpty()) << crossed.join(u'\n').toStdString();
        for (const linesclear::InkBox& t : linesclear::inkOfTexts(box))
            EXPECT_TRUE(t.ink.left() >= 0 && t.ink.right() <= box.width()) << t.text.toStdString() << " leaves the picture";
    }

    static void expectFigures(Oscillators& w, const WienEntry& e) {
        expectFiguresClear(*w.Picture1);
        EXPECT_EQ(shownfigures::withExponents(*w.Picture1), QStringList()) << "picture";
        EXPECT_EQ(shownfigures::withExponents(*w.Calcbox), QStringList()) << "calculations";
        const Subject s = subject(e);
        const Fraction c = Fraction::decimal(e.c, -6);
        if (!e.vin) {
            const QString picture = shownFigure(*w.Picture1, 12, QStringLiteral("f = "));
            ASSERT_TRUE(picture.startsWith(QStringLiteral("f = "))) << picture.toStdString();
            EXPECT_TRUE(isRoundingOf(picture, s.natural, "f"));
            const QString sheet = QString::fromStdString(resultOnRow(*w.Calcbox, 25));
            EXPECT_EQ(sheet.toStdString(), "= " + picture.mid(4).toStdString()) << "the working writes the picture's figure";
            // The pi shown, with R and C as shown, gives the figure shown.
            const QStringList factors = denominatorOnRow(*w.Calcbox, 25);
            ASSERT_EQ(factors.size(), 4) << factors.join(u'|').toStdString();
            Fraction worked = whole(1);
            for (const QString& factor : factors) worked = worked * exactfigures::valueOf(factor);
            EXPECT_TRUE(isRoundingOf(sheet, whole(1) / worked, "f from the pi shown"));
            EXPECT_EQ(exactfigures::valueOf(factors[2]), exactfigures::typed(e.r)) << "R as typed";
            EXPECT_EQ(exactfigures::valueOf(factors[3]), c) << "C as typed: " << factors[3].toStdString();
            return;
        }
        EXPECT_TRUE(isRoundingOf(shownFigure(*w.Picture1, 12, QStringLiteral("Natural resonant frequency ")), s.natural,
                                 "natural frequency"));
        const struct {
            const char* what;
            platform::OleColor colour;
            double sheetY;
            Fraction exact;
        } figures[] = {{"Xc", 9, 25, s.xc}, {"Z1", 5, 60, s.z1}, {"Z2", 6, 100, s.z2}, {"I", 3, 150, s.current}, {"Vout", 1, 180, s.vout}};
        for (const auto& f : figures) {
            const QString picture = shownFigure(*w.Picture1, f.colour, QStringLiteral("= "));
            EXPECT_TRUE(isRoundingOf(picture, f.exact, f.what));
            EXPECT_EQ(resultOnRow(*w.Calcbox, f.sheetY), picture.toStdString()) << f.what << " on the picture and in the working";
        }
        const QStringList factors = denominatorOnRow(*w.Calcbox, 25);
        ASSERT_EQ(factors.size(), 4) << factors.join(u'|').toStdString();
        Fraction worked = whole(1);
        for (const QString& factor : factors) worked = worked * exactfigures::valueOf(factor);
        EXPECT_TRUE(isRoundingOf(QString::fromStdString(resultOnRow(*w.Calcbox, 25)), whole(1) / worked, "Xc from the pi shown"));
    }
};

class WienExtremes : public WienFigures, public ::testing::WithParamInterface<WienEntry> {};

TEST_P(WienExtremes, EveryFigureIsItsOwnToItsLastPlace) {
    const WienEntry& e = GetParam();
    Oscillators& w = openWith(e);
    expectFigures(w, e);
    EXPECT_TRUE(chainsHold(*w.Calcbox)) << "calculations";
    EXPECT_TRUE(chainsHold(*w.Picture1)) << "picture";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WienExtremes,
    ::testing::Values(
        // R and C: the natural frequency of the smallest is thirty-two figures
        // before its point, of the largest a few femtohertz.
        WienEntry{"SmallestRAndC", "0.0000000000001", "0.0000000000001", nullptr, nullptr},
        WienEntry{"LargestRAndC", "999999999999999", "10000", nullptr, nullptr},
        WienEntry{"SmallestRLargestC", "0.0000000000001", "10000", nullptr, nullptr},
        WienEntry{"FourteenFigures", "1234.5678901234", "0.1234567890123", nullptr, nullptr},
        WienEntry{"Defaults", "2500", "0.1", nullptr, nullptr},
        // The divider at a forced frequency.
        WienEntry{"DividerDefaults", "2500", "0.1", "5", "1000"},
        WienEntry{"DividerFourteenFigures", "1234.5678901234", "0.1234567890123", "12.345678901234", "1234.5678901234"},
        WienEntry{"HugeReactance", "2500", "0.0000001", "5", "0.0000001"},
        // A reactance of twenty figures in teraohms drives a current far
        // under a yoctoampere; the smallest R with the largest Vin, one of
        // seventeen figures in teraamperes.
        WienEntry{"SmallestCAndF", "2500", "0.0000000000001", "5", "0.0000000000001"},
        WienEntry{"HugeCurrent", "0.0000000000001", "10000", "999999999999999", "999999999999999"},
        WienEntry{"TinyReactance", "0.001", "10000", "5", "999999999999999"},
        WienEntry{"LargestEverything", "999999999999999", "10000", "999999999999999", "999999999999999"},
        WienEntry{"LargestVinAtResonance", "1000", "1", "999999999999999", "159.15494309189"},
        WienEntry{"SmallestRAndVin", "0.0000000000001", "0.001", "0.0000000000001", "1000"}),
    [](const auto& info) { return std::string(info.param.name); });

// Seeded entries of every size, R and C and then the divider at a forced
// frequency: each figure is its own and each chain of the working holds step
// by step.
TEST_F(WienFigures, SeededDividersHoldEveryFigure) {
    std::mt19937 random(134);
    // A value of up to fifteen characters, its point anywhere.
    const auto typedValue = [&](int leastPower, int mostPower) {
        std::uniform_int_distribution<int> digitsCount(1, 13), digit(0, 9), power(leastPower, mostPower);
        std::string digits = std::to_string(std::uniform_int_distribution<int>(1, 9)(random));
        for (int k = digitsCount(random); k > 0; --k) digits += static_cast<char>('0' + digit(random));
        const int p = power(random);
        // digits × 10^(p - digits + 1), written out.
        const int pointAt = p + 1;
        if (pointAt >= static_cast<int>(digits.size())) return digits + std::string(pointAt - digits.size(), '0');
        if (pointAt > 0) return digits.substr(0, pointAt) + '.' + digits.substr(pointAt);
        return "0." + std::string(-pointAt, '0') + digits;
    };
    Oscillators& w = openSub(3);
    w.Trigger(0).click();
    for (int k = 0; k < 16; ++k) {
        std::string r, c, vin, f;
        for (std::string* v : {&r, &c, &vin, &f}) {
            do *v = v == &c ? typedValue(-6, 3) : typedValue(-4, 12);
            while (v->size() > 15);
        }
        const WienEntry e{"seeded", r.c_str(), c.c_str(), vin.c_str(), f.c_str()};
        w.Trigger(0).click();
        enter(w, QString::fromStdString(r), 0);
        enter(w, QString::fromStdString(c), 1);
        {
            SCOPED_TRACE("R " + r + " C " + c + "µF");
            expectFigures(w, WienEntry{"seeded", r.c_str(), c.c_str(), nullptr, nullptr});
            ASSERT_TRUE(chainsHold(*w.Calcbox)) << "calculations";
        }
        w.Trigger(0).click();
        enter(w, QString::fromStdString(vin), 0);
        enter(w, QString::fromStdString(f), 1);
        SCOPED_TRACE("R " + r + " C " + c + "µF Vin " + vin + " F " + f);
        expectFigures(w, e);
        ASSERT_TRUE(chainsHold(*w.Calcbox)) << "calculations";
        ASSERT_TRUE(chainsHold(*w.Picture1)) << "picture";
        ASSERT_FALSE(HasFailure());
    }
}

}  // namespace wienfigures_test
