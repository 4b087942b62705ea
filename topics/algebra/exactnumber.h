#pragma once
// Exact arithmetic for the algebra pages: a value the student typed is held as
// a double, and its shortest decimal text is the number they typed (the
// keypad takes at most 15 characters). The pages work their sums, products
// and quotients on those decimals as fractions of whole numbers of any size,
// so that a shown figure is the true result rounded to the places shown, even
// where single or double precision would get its last digit wrong.
#include <QString>

#include <compare>
#include <optional>
#include <string>

namespace tavimo::algebra {

class ExactNumber {
public:
    ExactNumber() = default;  // 0
    ExactNumber(int whole);
    // The decimal that the value's shortest text stands for; 0 when not finite.
    static ExactNumber ofValue(double value);
    // The number a text writes: "-2.345", "(-2.345)", ".5", "1.2E-05";
    // nothing for a text that writes no number.
    static std::optional<ExactNumber> ofText(const QString& text);

    bool isZero() const { return m_numerator == "0"; }
    // How many figures its numerator and denominator hold together: what
    // working with it costs.
    std::size_t figureCount() const { return m_numerator.size() + m_denominator.size(); }
    bool isNegative() const { return m_negative; }
    ExactNumber magnitude() const;
    // The whole part, cut toward zero: 2.7 is 2, -2.7 is -2.
    ExactNumber truncated() const;
    // The same value with its numerator and denominator divided by their
    // greatest common divisor: what a long chain of working should carry.
    ExactNumber reduced() const;
    double toDouble() const;

    friend ExactNumber operator+(const ExactNumber& a, const ExactNumber& b);
    friend ExactNumber operator-(const ExactNumber& a, const ExactNumber& b);
    friend ExactNumber operator*(const ExactNumber& a, const ExactNumber& b);
    // a / b; a b of 0 raises the classic division error (11) at once.
    friend ExactNumber operator/(const ExactNumber& a, const ExactNumber& b);
    ExactNumber operator-() const;
    friend std::strong_ordering operator<=>(const ExactNumber& a, const ExactNumber& b);
    friend bool operator==(const ExactNumber& a, const ExactNumber& b) { return (a <=> b) == 0; }

    // The digits rounded to `places` decimals, halves away from zero: "-12.50".
    QString fixed(int places) const;
    // The whole number of units of 10^-places, rounded halves away from zero,
    // as a value (12.5 with places 2 is 1250 units: 12.50).
    ExactNumber roundedTo(int places) const;
    // The fewest decimals that write the value exactly, where it ends
    // within `most` decimals.
    std::optional<int> placesOf(int most) const;
    // The default number text of a value with up to `digits` significant
    // digits: no 0 before the point, exponent form for very large or very
    // small magnitudes ("1E-05", "1.234568E+07").
    QString significant(int digits) const;
    // The same digits always in exponent form: "1.9999600002E+18", "-2E-05".
    QString exponentForm(int digits) const;

private:
    bool m_negative = false;
    std::string m_numerator = "0";  // decimal digits, no leading zeros
    std::string m_denominator = "1";
    QString numberText(int digits, bool exponentAlways) const;
    static ExactNumber make(bool negative, std::string numerator, std::string denominator);
};

// The algebra pages' number texts, worked exactly: two decimals with ".00"
// dropped, three below 0.1, the default text of seven digits below 0.0001,
// a negative value as "(-" number ")".
QString valueText(const ExactNumber& value);
// A figure that is the value itself wherever it can be: valueText's figure
// where that is exact, else every digit of the value where they take at
// most 20 characters (a sum or difference of two typed values always does),
// else the value rounded as roundedText writes it. A value the student typed
// always comes back digit for digit.
QString exactText(const ExactNumber& value);
// The sign and figure after a worked line's last step: " = " and the value
// where exactText writes the value itself, else " ≈ " and the value rounded
// as exactText writes it, so that a rounded figure never stands after "=".
// Every answer of the algebra pages is written so.
QString equalsText(const ExactNumber& value);
// The sign alone: " = " before a figure that is `value` itself, " ≈ " before
// a rounded one.
QString equalsSign(const QString& figure, const ExactNumber& value);
// A value rounded halves away from zero to two places; below 0.1 to three,
// or as many more as show two significant figures (0.0027, 0.00067, never
// 0.003 or 0.001); seven significant digits in plain figures where three
// places show nothing (0.00002000020, never 2.00002E-05); its places kept
// (only a value that ends there is written whole), a 0 before the point, a
// negative value as "(-" number ")".
QString roundedText(const ExactNumber& value);
// A length in centimetres in cm, m or km; an area in cm² or m²; each
// figure as exactText writes it. The EqualsText forms put the sign of
// equalsText before the figure: " = 3.5m", " ≈ 12.35m²".
QString lengthText(const ExactNumber& centimetres);
QString lengthEqualsText(const ExactNumber& centimetres);
QString areaText(const ExactNumber& squareCentimetres);
QString areaEqualsText(const ExactNumber& squareCentimetres);
// The fourth root of a value of 0 or more: the root itself where it ends,
// as exactText writes it; else rounded halves away from zero to two places,
// below 0.1 to as many as show two significant figures, its places kept.
QString fourthRootText(const ExactNumber& value);
// The sign and figure of that root after a worked line: " = " before a root
// that ends, " ≈ " before a rounded one.
QString fourthRootEqualsText(const ExactNumber& value);

}  // namespace tavimo::algebra
