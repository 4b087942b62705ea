// A fixed-place figure is rounded once, from the value: Format against the
// double's own exact decimal, worked here from its binary fraction in exact
// whole numbers, at values from a million to 10^15 with up to four places,
// where a double's fifteen figures no longer reach the places written.
#include "platform/classic.h"
#include "tests/common/exactnumber.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace formatvalue_test {

using exactnumber::Whole;

// A decimal: the whole number `digits` over 10^places.
struct Decimal {
    std::string digits;
    int places = 0;
};

// digits × small, worked digit by digit.
std::string times(const std::string& digits, int small) {
    std::string out(digits.size(), '0');
    int carry = 0;
    for (size_t i = digits.size(); i-- > 0;) {
        const int d = (digits[i] - '0') * small + carry;
        out[i] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    while (carry) {
        out.insert(out.begin(), static_cast<char>('0' + carry % 10));
        carry /= 10;
    }
    return out;
}

// The exact value of a double of 1 or more below 2^53: its 53-bit whole
// mantissa over 2^k, which is the mantissa times 5^k over 10^k.
Decimal exactOf(double x) {
    int e = 0;
    const double m = std::frexp(x, &e);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(m, 53));
    const int k = 53 - e;
    Decimal d{std::to_string(mantissa), std::max(k, 0)};
    for (int i = 0; i < k; ++i) d.digits = times(d.digits, 5);
    for (int i = 0; i > k; --i) d.digits = times(d.digits, 2);
    return d;
}

// The value rounded to `places` decimals, halves away from zero, written
// with exactly that many ("75.78", "3").
std::string roundedText(const Decimal& d, int places) {
    std::string digits = d.digits;
    if (d.places > places) {
        const size_t drop = static_cast<size_t>(d.places - places);
        if (digits.size() <= drop) digits.insert(0, drop - digits.size() + 1, '0');
        const bool up = digits[digits.size() - drop] >= '5';
        digits.resize(digits.size() - drop);
        if (up) {
            size_t i = digits.size();
            while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
            if (i == 0) digits.insert(digits.begin(), '1');
            else ++digits[i - 1];
        }
    } else {
        digits.append(static_cast<size_t>(places - d.places), '0');
    }
    if (digits.size() <= static_cast<size_t>(places)) digits.insert(0, places - digits.size() + 1, '0');
    if (places > 0) digits.insert(digits.size() - places, ".");
    return digits;
}

// The decimal of the double's fifteen significant figures, rounded halves
// away from zero, at the exact value's places.
Decimal fifteenFigures(const Decimal& d) {
    const int whole = static_cast<int>(d.digits.size()) - d.places;  // figures before the point
    const std::string text = roundedText(d, 15 - whole);
    std::string digits;
    for (char c : text)
        if (c != '.') digits += c;
    Decimal f{digits, std::max(15 - whole, 0)};
    if (15 - whole < 0) f.digits.append(static_cast<size_t>(whole - 15), '0');
    f.digits.append(static_cast<size_t>(d.places - f.places), '0');
    f.places = d.places;
    return f;
}

std::string text(const Decimal& d) { return roundedText(d, d.places); }

// Significant figures of a whole number's digits, its trailing zeros left out.
int significantFigures(const std::string& digits) {
    const size_t first = digits.find_first_not_of('0');
    const size_t last = digits.find_last_not_of('0');
    return first == std::string::npos ? 0 : static_cast<int>(last - first + 1);
}

// The value the double stands for where it is written: its exact decimal,
// save that a double read from a decimal of at most fifteen figures (a value
// typed) is that decimal, and one within four units of its last binary
// place of a decimal of at most thirteen figures, its own running past
// fifteen, is what binary arithmetic made of that decimal.
Decimal valueOf(double x) {
    const Decimal exact = exactOf(x);
    const Decimal fifteen = fifteenFigures(exact);
    if (std::strtod(text(fifteen).c_str(), nullptr) == x) return fifteen;
    if (significantFigures(fifteen.digits) <= 13) {
        // The last binary place is 2^-k, 5^k units of 10^-k.
        Whole unit(1);
        for (int i = 0; i < exact.places; ++i) unit = unit * Whole(5);
        const Whole apart = (Whole::fromDigits(exact.digits) - Whole::fromDigits(fifteen.digits)).abs();
        if (!(unit * Whole(4) < apart)) return fifteen;
    }
    return exact;
}

QString pattern(int places) { return places > 0 ? QStringLiteral("0.") + QString(places, u'0') : QStringLiteral("0"); }

// One value at every count of places, against its own rounding.
::testing::AssertionResult formatsOnce(double x) {
    const Decimal value = valueOf(x);
    for (int places = 0; places <= 4; ++places) {
        const std::string expected = roundedText(value, places);
        const std::string shown = platform::Format(x, pattern(places)).toStdString();
        if (shown != expected)
            return ::testing::AssertionFailure() << QString::number(x, 'g', 17).toStdString() << " at " << places << " places: " << shown << ", not "
                                                 << expected;
    }
    return ::testing::AssertionSuccess();
}

TEST(FormatOnce, RandomValuesFromAMillionTo10To15) {
    std::mt19937_64 random(138);
    std::uniform_real_distribution<double> power(6.0, 15.0);
    std::uniform_real_distribution<double> unit(1.0, 10.0);
    int failures = 0;
    for (int n = 0; n < 20000 && failures < 10; ++n) {
        const int k = static_cast<int>(power(random));
        const double x = unit(random) * std::pow(10.0, k);
        if (!(x >= 1e6 && x < 1e15)) continue;
        const ::testing::AssertionResult r = formatsOnce(x);
        if (!r) ++failures;
        EXPECT_TRUE(r);
    }
}

// Halves the binary fraction holds exactly (x.5 at no places, x.125 at two,
// x.0625 at three, x.03125 at four) go away from zero; a double a hair
// either side of one goes to its own side.
TEST(FormatOnce, HalvesAndTheirNeighbours) {
    std::mt19937_64 random(1138);
    std::uniform_int_distribution<std::int64_t> whole(1000000, 99999999999LL);
    const double halves[] = {0.5, 0.125, 0.375, 0.0625, 0.9375, 0.03125, 0.96875};
    for (int n = 0; n < 400; ++n) {
        const auto w = static_cast<double>(whole(random));
        for (double h : halves) {
            const double x = w + h;
            EXPECT_TRUE(formatsOnce(x));
            EXPECT_TRUE(formatsOnce(std::nextafter(x, 0.0)));
            EXPECT_TRUE(formatsOnce(std::nextafter(x, 1e300)));
        }
    }
}

struct Named {
    const char* name;
    double value;
    const char* pattern;
    const char* shown;
};

std::ostream& operator<<(std::ostream& os, const Named& c) { return os << c.name; }

class FormatNamed : public ::testing::TestWithParam<Named> {};

TEST_P(FormatNamed, WritesTheValuesOwnRounding) {
    const Named& c = GetParam();
    EXPECT_EQ(platform::Format(c.value, QString::fromLatin1(c.pattern)).toStdString(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatNamed,
    ::testing::Values(
        // Capacitors 0 at C 0.0000000000001 uF and F 0.0000051863594 Hz, in
        // its tera-ohms: 306872183003.5444946..., whose fifteen figures
        // (306872183003.545) would round the other way.
        Named{"ReactanceInTeraOhms", 306872183003.5445, "0.00", "306872183003.54"},
        Named{"TwelveFiguresAndAHalfBelow", 123456789012.44499, "0.00", "123456789012.44"},
        Named{"BinaryHalfGoesAway", 1000000.125, "0.00", "1000000.13"},
        Named{"TypedHalfIsTheTypedValue", 1000000.285, "0.00", "1000000.29"},
        Named{"ProductOfTwoDecimalsOnAHalf", 8.75 * 8.66, "0.00", "75.78"},
        Named{"BinaryRemainsFallAway", 0.1 * 3, "0." "##############################", "0.3"},
        Named{"TypedValueEveryDigit", 4.7, "0.###############", "4.7"},
        Named{"PastFifteenFiguresItsOwnDigits", 100000000000000.25, "0.00", "100000000000000.25"},
        Named{"StandardFormFromTheValue", 1234.4999999999998, "Scientific", "1.23E+03"},
        // Every digit of a typed 999999999.999999T in its unit: fifteen
        // figures, all a double holds, never 999999999.999998927116394.
        Named{"EveryDigitOfAValueInItsUnit", 999999999999999000000.0 * 1e-12, "0.###############", "999999999.999999"},
        Named{"FixedPlacesPastFifteenFigures", 999999999999999000000.0 * 1e-12, "0.0000000", "999999999.9999989"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace formatvalue_test
