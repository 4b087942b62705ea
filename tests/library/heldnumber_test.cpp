// Values worked to some thirty figures: pi, a root and an arctangent within a
// few units of their last bit, and a rounding that says where the working
// cannot tell which side of a half the true value lies.
#include "library/heldnumber.h"
#include "tests/common/printqstring.h"

#include <gtest/gtest.h>

namespace heldnumber_test {

using tavimo::heldArctan;
using tavimo::HeldNumber;
using tavimo::heldPi;
using tavimo::heldRounded;
using tavimo::heldSqrt;

QString roundedText(HeldNumber v, int places) { return heldRounded(v, places).value.text(); }

// Pi to thirty places is 3.141592653589793238462643383280 (its thirty-first
// figure 5, then 0288...).
const QString PiToThirty = QStringLiteral("3.14159265358979323846264338328");

TEST(HeldNumber, PiAndTheAnglesWhoseTangentIsKnownAreThirtyFiguresRight) {
    EXPECT_EQ(roundedText(heldPi(), 30), PiToThirty);
    // tan(pi/4) = 1, tan(pi/3) = root 3, tan(pi/6) = 1 / root 3.
    EXPECT_EQ(roundedText(4 * heldArctan(1), 30), PiToThirty);
    EXPECT_EQ(roundedText(3 * heldArctan(heldSqrt(3)), 30), PiToThirty);
    EXPECT_EQ(roundedText(6 * heldArctan(1 / heldSqrt(3)), 30), PiToThirty);
    EXPECT_EQ(roundedText(-4 * heldArctan(-1), 30), PiToThirty);
    // A tangent of 10^20 lies 10^-20 short of a right angle.
    EXPECT_EQ(roundedText(2 * heldArctan(HeldNumber(1e20L)), 15), QStringLiteral("3.141592653589793"));
    EXPECT_EQ(roundedText(heldArctan(0), 30), QStringLiteral("0"));
}

TEST(HeldNumber, AnAngleJustUnderAHalfHundredthRoundsDown) {
    // tan⁻¹ 1.00017452 is 45.0049992° (with pi cut to nine figures it
    // would read 45.01°).
    const HeldNumber degrees = heldArctan(HeldNumber(100017452) / 100000000) * 180 / heldPi();
    EXPECT_EQ(roundedText(degrees, 7), QStringLiteral("45.0049992"));
    EXPECT_EQ(roundedText(degrees, 2), QStringLiteral("45"));
    EXPECT_TRUE(heldRounded(degrees, 2).sure);
}

TEST(HeldNumber, ARoundingAtTheHalfItselfIsNotSure) {
    // A held value stands for a value near it: one on the half, or nearer
    // it than the working's own error, could lie either side.
    EXPECT_FALSE(heldRounded(HeldNumber(1) / 8, 2).sure);
    EXPECT_FALSE(heldRounded(HeldNumber(1) / 8 + HeldNumber(1e-34L), 2).sure);
    const tavimo::HeldRounding above = heldRounded(HeldNumber(1) / 8 + HeldNumber(1e-20L), 2);
    EXPECT_TRUE(above.sure);
    EXPECT_EQ(above.value.text(), QStringLiteral("0.13"));
    const tavimo::HeldRounding negative = heldRounded(-HeldNumber(25049) / 10000, 2);
    EXPECT_TRUE(negative.sure);
    EXPECT_EQ(negative.value.text(), QStringLiteral("-2.5"));
}

}  // namespace heldnumber_test
