#pragma once
// The tests' one exact number: whole numbers of any size and fractions of
// them, so no figure a test works can overflow. A fraction is kept as it
// comes (never reduced): a comparison of two fractions multiplies across.
#include <algorithm>
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace exactnumber {

// A whole number of any size: sign and magnitude, the magnitude in limbs of
// nine decimal digits, lowest first.
class Whole {
public:
    Whole() = default;
    Whole(std::int64_t v) {  // NOLINT: a whole number reads as one
        m_negative = v < 0;
        std::uint64_t m = v < 0 ? static_cast<std::uint64_t>(-(v + 1)) + 1 : static_cast<std::uint64_t>(v);
        while (m) {
            m_limbs.push_back(static_cast<std::uint32_t>(m % Base));
            m /= Base;
        }
    }
    // The number written in `digits` (decimal digits only).
    static Whole fromDigits(const std::string& digits) {
        Whole w;
        for (size_t end = digits.size(); end > 0;) {
            const size_t start = end >= 9 ? end - 9 : 0;
            w.m_limbs.push_back(static_cast<std::uint32_t>(std::stoul(digits.substr(start, end - start))));
            end = start;
        }
        w.trim();
        return w;
    }
    static Whole powerOfTen(int n) {
        Whole w(1);
        for (int i = 0; i < n; ++i) w = w * Whole(10);
        return w;
    }

    bool isZero() const { return m_limbs.empty(); }
    bool negative() const { return m_negative; }
    Whole operator-() const {
        Whole w = *this;
        if (!w.isZero()) w.m_negative = !w.m_negative;
        return w;
    }
    Whole abs() const {
        Whole w = *this;
        w.m_negative = false;
        return w;
    }

    friend Whole operator+(const Whole& a, const Whole& b) {
        if (a.m_negative == b.m_negative) {
            Whole w = addMagnitudes(a, b);
            w.m_negative = a.m_negative;
            w.trim();
            return w;
        }
        // Opposite signs: the larger magnitude less the smaller, with its sign.
        const int c = compareMagnitudes(a, b);
        if (c == 0) return Whole();
        Whole w = c > 0 ? subtractMagnitudes(a, b) : subtractMagnitudes(b, a);
        w.m_negative = c > 0 ? a.m_negative : b.m_negative;
        w.trim();
        return w;
    }
    friend Whole operator-(const Whole& a, const Whole& b) { return a + (-b); }
    friend Whole operator*(const Whole& a, const Whole& b) {
        Whole w;
        if (a.isZero() || b.isZero()) return w;
        std::vector<std::uint64_t> sum(a.m_limbs.size() + b.m_limbs.size() + 1, 0);
        for (size_t i = 0; i < a.m_limbs.size(); ++i) {
            std::uint64_t carry = 0;
            for (size_t j = 0; j < b.m_limbs.size() || carry; ++j) {
                std::uint64_t cur = sum[i + j] + carry;
                if (j < b.m_limbs.size()) cur += static_cast<std::uint64_t>(a.m_limbs[i]) * b.m_limbs[j];
                sum[i + j] = cur % Base;
                carry = cur / Base;
            }
        }
        for (std::uint64_t s : sum) w.m_limbs.push_back(static_cast<std::uint32_t>(s));
        w.m_negative = a.m_negative != b.m_negative;
        w.trim();
        return w;
    }
    friend std::strong_ordering operator<=>(const Whole& a, const Whole& b) {
        if (a.m_negative != b.m_negative) return a.m_negative ? std::strong_ordering::less : std::strong_ordering::greater;
        const int c = compareMagnitudes(a, b);
        const int signedC = a.m_negative ? -c : c;
        return signedC < 0 ? std::strong_ordering::less
                           : signedC > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }
    friend bool operator==(const Whole& a, const Whole& b) { return (a <=> b) == 0; }

    std::string toString() const {
        if (isZero()) return "0";
        std::string s = std::to_string(m_limbs.back());
        for (size_t i = m_limbs.size() - 1; i-- > 0;) {
            const std::string part = std::to_string(m_limbs[i]);
            s += std::string(9 - part.size(), '0') + part;
        }
        return (m_negative ? "-" : "") + s;
    }
    // Whole number division of a non-negative number by a small one; the
    // remainder goes to `remainder`.
    Whole dividedBy(std::uint32_t divisor, std::uint32_t& remainder) const {
        Whole q = *this;
        std::uint64_t rest = 0;
        for (size_t i = q.m_limbs.size(); i-- > 0;) {
            const std::uint64_t cur = q.m_limbs[i] + rest * Base;
            q.m_limbs[i] = static_cast<std::uint32_t>(cur / divisor);
            rest = cur % divisor;
        }
        remainder = static_cast<std::uint32_t>(rest);
        q.trim();
        return q;
    }

    // Whole number division of non-negative numbers, the quotient rounded
    // down; the remainder goes to `remainder`. Long division through repeated
    // subtraction of the divisor times a power of ten.
    Whole dividedBy(const Whole& divisor, Whole& remainder) const {
        Whole rest = *this, quotient;
        std::vector<Whole> multiples{divisor};
        while (multiples.back() * Whole(10) <= rest) multiples.push_back(multiples.back() * Whole(10));
        for (size_t i = multiples.size(); i-- > 0;) {
            int digit = 0;
            while (multiples[i] <= rest) {
                rest = rest - multiples[i];
                ++digit;
            }
            quotient = quotient * Whole(10) + Whole(digit);
        }
        remainder = rest;
        return quotient;
    }
    // The whole square root of a number of 0 or more, rounded down: Newton's
    // steps from a power of ten above it.
    Whole squareRoot() const {
        if (isZero() || m_negative) return Whole();
        Whole x = powerOfTen(static_cast<int>((toString().size() + 1) / 2));
        for (;;) {
            Whole rest;
            std::uint32_t odd = 0;
            const Whole next = (x + dividedBy(x, rest)).dividedBy(2u, odd);
            if (next >= x) return x;
            x = next;
        }
    }
    // The value as a long double, for approximate work (roots, angles).
    long double approx() const {
        long double v = 0;
        for (size_t i = m_limbs.size(); i-- > 0;) v = v * static_cast<long double>(Base) + m_limbs[i];
        return m_negative ? -v : v;
    }

private:
    static constexpr std::uint64_t Base = 1000000000;

    void trim() {
        while (!m_limbs.empty() && m_limbs.back() == 0) m_limbs.pop_back();
        if (m_limbs.empty()) m_negative = false;
    }
    static int compareMagnitudes(const Whole& a, const Whole& b) {
        if (a.m_limbs.size() != b.m_limbs.size()) return a.m_limbs.size() < b.m_limbs.size() ? -1 : 1;
        for (size_t i = a.m_limbs.size(); i-- > 0;)
            if (a.m_limbs[i] != b.m_limbs[i]) return a.m_limbs[i] < b.m_limbs[i] ? -1 : 1;
        return 0;
    }
    static Whole addMagnitudes(const Whole& a, const Whole& b) {
        Whole w;
        std::uint64_t carry = 0;
        for (size_t i = 0; i < std::max(a.m_limbs.size(), b.m_limbs.size()) || carry; ++i) {
            std::uint64_t cur = carry;
            if (i < a.m_limbs.size()) cur += a.m_limbs[i];
            if (i < b.m_limbs.size()) cur += b.m_limbs[i];
            w.m_limbs.push_back(static_cast<std::uint32_t>(cur % Base));
            carry = cur / Base;
        }
        return w;
    }
    // |a| - |b| where |a| >= |b|.
    static Whole subtractMagnitudes(const Whole& a, const Whole& b) {
        Whole w;
        std::int64_t borrow = 0;
        for (size_t i = 0; i < a.m_limbs.size(); ++i) {
            std::int64_t cur = static_cast<std::int64_t>(a.m_limbs[i]) - borrow -
                               (i < b.m_limbs.size() ? static_cast<std::int64_t>(b.m_limbs[i]) : 0);
            borrow = cur < 0;
            if (cur < 0) cur += static_cast<std::int64_t>(Base);
            w.m_limbs.push_back(static_cast<std::uint32_t>(cur));
        }
        return w;
    }

    std::vector<std::uint32_t> m_limbs;
    bool m_negative = false;
};

// A fraction of whole numbers with a positive denominator.
class Fraction {
public:
    Fraction() = default;
    Fraction(Whole numerator, Whole denominator = Whole(1))  // NOLINT
        : m_num(std::move(numerator)), m_den(std::move(denominator)) {
        // A test that divides by 0 fails as a test, by the exception.
        if (m_den.isZero()) throw std::domain_error("a figure divided by 0");
        if (m_den.negative()) {
            m_num = -m_num;
            m_den = -m_den;
        }
    }
    // The value of a decimal written as digits with an optional point
    // ("12.345", "0.5", "7"), times ten to `exponent`.
    static Fraction decimal(const std::string& written, int exponent = 0) {
        std::string digits;
        int places = 0;
        bool afterPoint = false;
        for (char c : written) {
            if (c == '.') {
                afterPoint = true;
                continue;
            }
            digits += c;
            if (afterPoint) ++places;
        }
        places -= exponent;
        Whole n = Whole::fromDigits(digits.empty() ? "0" : digits);
        if (places >= 0) return Fraction(n, Whole::powerOfTen(places));
        return Fraction(n * Whole::powerOfTen(-places));
    }

    // numerator / denominator, from whole numbers of 64 bits.
    static Fraction of(std::int64_t numerator, std::int64_t denominator) {
        return Fraction(Whole(numerator), Whole(denominator));
    }
    static Fraction whole(std::int64_t n) { return Fraction(Whole(n)); }

    const Whole& numerator() const { return m_num; }
    const Whole& denominator() const { return m_den; }
    bool isZero() const { return m_num.isZero(); }
    bool negative() const { return m_num.negative(); }
    bool positive() const { return !m_num.negative() && !m_num.isZero(); }
    Fraction abs() const { return Fraction(m_num.abs(), m_den); }
    long double approx() const { return m_num.approx() / m_den.approx(); }
    // The whole part, cut towards zero.
    Whole truncated() const {
        Whole rest;
        const Whole q = m_num.abs().dividedBy(m_den, rest);
        return m_num.negative() ? -q : q;
    }
    // The square root of a value of 0 or more: exact where the value is the
    // square of a fraction (√(n/d) = √(n × d) / d), otherwise cut after
    // `places` decimals, far more than any figure shows.
    Fraction root(int places = 40) const {
        const Whole nd = m_num.abs() * m_den;
        const Whole exact = nd.squareRoot();
        if (exact * exact == nd) return Fraction(exact, m_den);
        const Whole scale = Whole::powerOfTen(places);
        return Fraction((nd * scale * scale).squareRoot(), m_den * scale);
    }
    // The value rounded to `places` decimal places, halves away from zero.
    Fraction rounded(int places) const {
        const Whole scale = Whole::powerOfTen(places);
        Whole rest;
        const Whole units = (Whole(2) * m_num.abs() * scale + m_den).dividedBy(Whole(2) * m_den, rest);
        return Fraction(m_num.negative() ? -units : units, scale);
    }
    // The value rounded as above and written with exactly `places` decimals
    // ("75.78", "-3", "0.000"); a value that rounds to zero has no sign.
    std::string roundedText(int places) const {
        const Fraction r = rounded(places);
        std::string s = r.abs().toDecimal(places);
        return (r.negative() ? "-" : "") + s;
    }

    friend Fraction operator+(const Fraction& a, const Fraction& b) {
        if (a.m_den == b.m_den) return Fraction(a.m_num + b.m_num, a.m_den);
        return Fraction(a.m_num * b.m_den + b.m_num * a.m_den, a.m_den * b.m_den);
    }
    friend Fraction operator-(const Fraction& a, const Fraction& b) { return a + (-b); }
    Fraction operator-() const { return Fraction(-m_num, m_den); }
    friend Fraction operator*(const Fraction& a, const Fraction& b) {
        return Fraction(a.m_num * b.m_num, a.m_den * b.m_den);
    }
    // A division by 0 throws (see the constructor).
    friend Fraction operator/(const Fraction& a, const Fraction& b) {
        return Fraction(a.m_num * b.m_den, a.m_den * b.m_num);
    }
    friend std::strong_ordering operator<=>(const Fraction& a, const Fraction& b) {
        return a.m_num * b.m_den <=> b.m_num * a.m_den;
    }
    friend bool operator==(const Fraction& a, const Fraction& b) { return (a <=> b) == 0; }

    // The value written with `places` decimal places, cut (not rounded)
    // after them: for messages.
    std::string toDecimal(int places = 6) const {
        Whole rest;
        const Whole quotient = (m_num.abs() * Whole::powerOfTen(places)).dividedBy(m_den, rest);
        std::string s = quotient.toString();
        if (places > 0) {
            if (s.size() <= static_cast<size_t>(places)) s = std::string(places + 1 - s.size(), '0') + s;
            s.insert(s.size() - places, ".");
        }
        return (negative() ? "-" : "") + s;
    }

private:
    Whole m_num;
    Whole m_den{1};
};

}  // namespace exactnumber
