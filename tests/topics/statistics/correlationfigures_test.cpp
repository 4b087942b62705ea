// The correlation coefficient at many seeds, as the student sees it after
// "New Values": r is worked here from the pairs the table shows, exactly
// (r squared as a fraction, no root taken), and the figure written is r
// rounded once, halves away from zero, to two places, or three where r
// itself lies below 0.1 (0.0983 is 0.098, never 0.10); 1, -1 and 0 only
// where r is exactly that.
#include "tests/topics/statistics/exactworking.h"
#include "tests/topics/statistics/statisticsfixture.h"

#include "platform/services.h"
#include "topics/statistics/dataanalysis.h"

#include <string>
#include <vector>

using namespace tavimo;

namespace correlationfigures_test {

using namespace statisticstest;

class CorrelationFigures : public StatisticsPages {
protected:
    DataAnalysis& openSeeded(unsigned seed) { return openSeededSub(10, seed); }
    // The figures of a table column, top to bottom, the sum row left out.
    static std::vector<Fraction> shownColumn(const platform::PictureBox& box, double endX, int pairs) {
        std::vector<Fraction> out;
        for (const platform::DrawItem* t : column(box, endX)) {
            const auto v = readLine(t->text);
            EXPECT_TRUE(v.has_value()) << t->text.toStdString();
            if (v) out.push_back(*v);
        }
        EXPECT_EQ(out.size(), static_cast<std::size_t>(pairs) + 1) << "the column ending at " << endX;
        if (!out.empty()) out.pop_back();
        return out;
    }
    // The figure written after "=" beside the formula for r.
    static QString shownR(const platform::PictureBox& box) {
        QString shown;
        for (const platform::DrawItem* t : box.drawnTexts())
            if (t->text.trimmed().startsWith(QStringLiteral("= "))) shown = t->text.trimmed().mid(2);
        return shown;
    }
};

// Whether `shown` is r = top / sqrt(spread) as the page writes it.
::testing::AssertionResult writesR(const QString& shown, const Fraction& top, const Fraction& spread) {
    const auto value = readLine(shown);
    if (!value) return ::testing::AssertionFailure() << shown.toStdString() << " is no figure";
    const Fraction zero(0);
    if (top == zero || spread == zero) {
        if (shown == QStringLiteral("0")) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << shown.toStdString() << " where r is 0";
    }
    const Fraction squared = top * top / spread;  // r squared
    const bool negative = top < zero;
    if (squared == Fraction(1)) {
        if (shown == (negative ? QStringLiteral("(-1)") : QStringLiteral("1"))) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << shown.toStdString() << " where r is exactly " << (negative ? "-1" : "1");
    }
    if ((*value < zero) != negative)
        return ::testing::AssertionFailure() << shown.toStdString() << " has the wrong sign";
    const int places = squared < Fraction::of(1, 100) ? 3 : 2;
    const Fraction m = negative ? -*value : *value;
    if (placesOf(shown) > places) {
        // A figure written with more places is r itself, which ends.
        if (m * m == squared) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << shown.toStdString() << " has more places than " << places
                                             << " and is not r";
    }
    if (placesOf(shown) != places)
        return ::testing::AssertionFailure() << shown.toStdString() << " is not written to " << places << " places";
    // m is r rounded halves away from zero: m - h <= |r| < m + h, h half the last place.
    const Fraction half = Fraction::decimal("5", -(places + 1));
    const Fraction low = m - half, high = m + half;
    const bool within = (low <= zero || low * low <= squared) && squared < high * high;
    if (within) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << shown.toStdString() << " is not r rounded to " << places
                                         << " places (r squared " << show(squared) << ")";
}

TEST_F(CorrelationFigures, RIsRoundedOnceToThePlacesOfItsOwnSizeAtManySeeds) {
    int belowATenth = 0;
    for (const int pairs : {5, 10}) {
        for (unsigned seed = 1100; seed < 1300; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(pairs) + " pairs");
            DataAnalysis& w = openSeeded(seed);
            if (pairs != 5) enter(w, QString::number(pairs));
            w.Trigger(0).click();  // "New Values"
            // The X and Y columns end at x 115 and 175, DrawXOffset 65 to the right.
            const std::vector<Fraction> xs = shownColumn(*w.Picture1, 65 + 115, pairs);
            const std::vector<Fraction> ys = shownColumn(*w.Picture1, 65 + 175, pairs);
            ASSERT_EQ(xs.size(), static_cast<std::size_t>(pairs));
            ASSERT_EQ(ys.size(), static_cast<std::size_t>(pairs));
            Fraction sx, sy, sxx, syy, sxy;
            for (int i = 0; i < pairs; ++i) {
                sx = sx + xs[i];
                sy = sy + ys[i];
                sxx = sxx + xs[i] * xs[i];
                syy = syy + ys[i] * ys[i];
                sxy = sxy + xs[i] * ys[i];
            }
            const Fraction n(pairs);
            const Fraction top = n * sxy - sx * sy;
            const Fraction spread = (n * sxx - sx * sx) * (n * syy - sy * sy);
            const QString onPicture = shownR(*w.Picture1), onSheet = shownR(*w.Calcbox);
            EXPECT_TRUE(writesR(onPicture, top, spread));
            EXPECT_EQ(onSheet, onPicture);
            if (!(spread == Fraction(0)) && top * top / spread < Fraction::of(1, 100)) ++belowATenth;
        }
    }
    // The run holds coefficients below 0.1, where the third place counts.
    EXPECT_GT(belowATenth, 10);
}

// A coefficient of 0.0983 (seed 1196, after "New Values") is written 0.098.
TEST_F(CorrelationFigures, JustBelowATenthKeepsThreePlaces) {
    DataAnalysis& w = openSeeded(1196);
    w.Trigger(0).click();  // "New Values"
    EXPECT_EQ(shownR(*w.Picture1), QStringLiteral("0.098"));
    EXPECT_EQ(shownR(*w.Calcbox), QStringLiteral("0.098"));
}

}  // namespace correlationfigures_test
