#pragma once
// Decimal numbers worked exactly, as a student works them on paper: a value
// typed as 0.7 is the digits 7 with one decimal place, and 0.7 x 0.7 is 49
// with two places, 0.49, never the 0.48999998 of a binary fraction.
#include <QLocale>
#include <QString>

#include <algorithm>
#include <cstdint>

namespace tavimo {

class ExactDecimal {
public:
    using Digits = __int128;

    ExactDecimal() = default;
    ExactDecimal(Digits digits, int places) : m_digits(digits), m_places(places) { normalise(); }

    // The decimal the student typed: the shortest text that reads back as `value`.
    static ExactDecimal of(double value) {
        QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
        const bool negative = text.startsWith(u'-');
        if (negative) text.remove(0, 1);
        const qsizetype point = text.indexOf(u'.');
        int places = 0;
        if (point >= 0) {
            places = static_cast<int>(text.size() - point - 1);
            text.remove(point, 1);
        }
        Digits digits = 0;
        for (QChar c : text) digits = digits * 10 + (c.unicode() - u'0');
        return {negative ? -digits : digits, places};
    }

    Digits digits() const { return m_digits; }
    int places() const { return m_places; }
    bool isZero() const { return m_digits == 0; }
    bool isNegative() const { return m_digits < 0; }

    ExactDecimal operator-() const { return {-m_digits, m_places}; }
    ExactDecimal operator*(const ExactDecimal& o) const { return {m_digits * o.m_digits, m_places + o.m_places}; }
    ExactDecimal operator-(const ExactDecimal& o) const {
        const int p = std::max(m_places, o.m_places);
        return {scaledTo(p) - o.scaledTo(p), p};
    }
    ExactDecimal operator+(const ExactDecimal& o) const { return *this - (-o); }
    bool operator==(const ExactDecimal& o) const { return m_digits == o.m_digits && m_places == o.m_places; }
    // Multiplied by 10 to the power n.
    ExactDecimal shifted(int n) const {
        return n <= m_places ? ExactDecimal{m_digits, m_places - n} : ExactDecimal{m_digits * power(n - m_places), 0};
    }

    // The quotient, exact when it ends within `exactPlaces` decimals,
    // otherwise rounded half away from zero to `roundedPlaces`. The divisor
    // is not 0.
    ExactDecimal dividedBy(const ExactDecimal& o, int exactPlaces = 12, int roundedPlaces = 8) const {
        const int p = std::max(m_places, o.m_places);
        const Digits a = scaledTo(p), b = o.scaledTo(p);
        const Digits scaled = a * power(exactPlaces);
        if (scaled % b == 0) return {scaled / b, exactPlaces};
        const Digits num = a * power(roundedPlaces + 1) / b;  // one place more, truncated
        const Digits rounded = (num + (num < 0 ? -5 : 5)) / 10;
        return {rounded, roundedPlaces};
    }
    // How many whole times the divisor goes into this value (both not negative).
    Digits wholeTimes(const ExactDecimal& o) const {
        const int p = std::max(m_places, o.m_places);
        return scaledTo(p) / o.scaledTo(p);
    }

    // Every digit, a 0 before the point, no trailing zeros: 0.49, 9998.0001, 3.
    QString text() const {
        Digits m = m_digits < 0 ? -m_digits : m_digits;
        QString digits;
        do {
            digits.prepend(QChar(u'0' + static_cast<int>(m % 10)));
            m /= 10;
        } while (m != 0);
        if (m_places > 0) {
            digits = digits.rightJustified(m_places + 1, u'0');
            digits.insert(digits.size() - m_places, u'.');
        }
        return m_digits < 0 ? u'-' + digits : digits;
    }
    // Every digit, with at least `fewest` decimals when the value is not
    // whole: 23.6 gives 23.60 for two, 2.346 stays 2.346, 10 stays 10.
    QString text(int fewest) const {
        QString t = text();
        if (m_places == 0 || m_places >= fewest) return t;
        return t + QString(fewest - m_places, u'0');
    }
    // The page's full text: a negative value in brackets, "(-3.5)".
    QString bracketed(int fewest = 0) const {
        return isNegative() ? QStringLiteral("(") + text(fewest) + u')' : text(fewest);
    }
    // The classic plain number text: a blank before a value that is not
    // negative and no 0 before the point, " .5".
    QString plain() const {
        QString t = text();
        if (t.startsWith(QStringLiteral("0."))) t.remove(0, 1);
        else if (t.startsWith(QStringLiteral("-0."))) t.remove(1, 1);
        return isNegative() ? t : u' ' + t;
    }

    static Digits power(int n) {
        Digits p = 1;
        for (int i = 0; i < n; ++i) p *= 10;
        return p;
    }

private:
    Digits scaledTo(int places) const { return m_digits * power(places - m_places); }
    // Trailing zeros of the decimals dropped: 0.50 is 0.5.
    void normalise() {
        while (m_places > 0 && m_digits % 10 == 0) {
            m_digits /= 10;
            --m_places;
        }
    }

    Digits m_digits = 0;
    int m_places = 0;
};

}  // namespace tavimo
