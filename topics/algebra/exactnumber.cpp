#include "topics/algebra/exactnumber.h"

#include "platform/runtimeerror.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>

namespace tavimo::algebra {

namespace {

// ---- Whole numbers of any size as decimal digit strings -------------------

std::string trimmed(std::string s) {
    const auto first = s.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : s.substr(first);
}

int compareNatural(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::string addNatural(const std::string& a, const std::string& b) {
    std::string out;
    int carry = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        int d = carry;
        if (i < a.size()) d += a[a.size() - 1 - i] - '0';
        if (i < b.size()) d += b[b.size() - 1 - i] - '0';
        out.push_back(static_cast<char>('0' + d % 10));
        carry = d / 10;
    }
    std::reverse(out.begin(), out.end());
    return trimmed(out);
}

// a - b for a >= b.
std::string subtractNatural(const std::string& a, const std::string& b) {
    std::string out;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int d = a[a.size() - 1 - i] - '0' - borrow;
        if (i < b.size()) d -= b[b.size() - 1 - i] - '0';
        borrow = d < 0 ? 1 : 0;
        out.push_back(static_cast<char>('0' + d + 10 * borrow));
    }
    std::reverse(out.begin(), out.end());
    return trimmed(out);
}

std::string multiplyNatural(const std::string& a, const std::string& b) {
    std::vector<int> sum(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            sum[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    for (std::size_t k = sum.size() - 1; k > 0; --k) {
        sum[k - 1] += sum[k] / 10;
        sum[k] %= 10;
    }
    std::string out;
    for (int d : sum) out.push_back(static_cast<char>('0' + d));
    return trimmed(out);
}

std::string timesPowerOfTen(const std::string& a, int n) { return a == "0" ? a : a + std::string(static_cast<std::size_t>(n), '0'); }

// The quotient and remainder of a / b (b > 0), by long division. A divisor
// of 0 fails at once with the classic division error: the long division
// would never end.
std::pair<std::string, std::string> divideNatural(const std::string& a, const std::string& b) {
    if (b == "0") platform::raiseError(platform::err::DivisionByZero);
    std::string quotient, rest = "0";
    for (char digit : a) {
        rest = trimmed(rest + digit);
        char q = '0';
        while (compareNatural(rest, b) >= 0) {
            rest = subtractNatural(rest, b);
            ++q;
        }
        quotient.push_back(q);
    }
    return {trimmed(quotient), rest};
}

// n / d rounded to a whole number, halves away from zero (magnitudes).
std::string roundedQuotient(const std::string& n, const std::string& d) {
    auto [q, r] = divideNatural(n, d);
    if (compareNatural(addNatural(r, r), d) >= 0) q = addNatural(q, "1");
    return q;
}

// The digits of a whole number with a point `places` from the right.
QString withPoint(const std::string& digits, int places) {
    std::string s = digits;
    if (places > 0) {
        if (static_cast<int>(s.size()) <= places) s.insert(0, static_cast<std::size_t>(places + 1) - s.size(), '0');
        s.insert(s.size() - static_cast<std::size_t>(places), 1, '.');
    }
    return QString::fromStdString(s);
}

ExactNumber powerOfTen(int n) {
    ExactNumber p(1);
    for (int i = 0; i < n; ++i) p = p * ExactNumber(10);
    return p;
}

// The fewest places from `fewest` on at which a magnitude below 0.1,
// `rounded` to those places, shows two significant figures or more.
int placesForTwoFigures(int fewest, const std::function<ExactNumber(int)>& rounded) {
    int places = fewest;
    while (places < 40 && rounded(places) < ExactNumber(1) / powerOfTen(places - 1)) ++places;
    return places;
}

}  // namespace

ExactNumber::ExactNumber(int whole) {
    m_negative = whole < 0;
    m_numerator = std::to_string(std::abs(static_cast<long long>(whole)));
    if (whole == 0) m_negative = false;
}

ExactNumber ExactNumber::make(bool negative, std::string numerator, std::string denominator) {
    ExactNumber e;
    e.m_numerator = trimmed(std::move(numerator));
    e.m_denominator = trimmed(std::move(denominator));
    e.m_negative = negative && e.m_numerator != "0";
    return e;
}

ExactNumber ExactNumber::ofValue(double value) {
    if (!std::isfinite(value)) return {};
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    const std::string text(buf, res.ptr);
    const bool negative = text.front() == '-';
    std::string digits = negative ? text.substr(1) : text;
    int places = 0;
    if (const auto point = digits.find('.'); point != std::string::npos) {
        places = static_cast<int>(digits.size() - point - 1);
        digits.erase(point, 1);
    }
    return make(negative, digits, timesPowerOfTen("1", places));
}

std::optional<ExactNumber> ExactNumber::ofText(const QString& text) {
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1String("(-")) && t.endsWith(u')')) {
        negative = true;
        t = t.mid(2, t.size() - 3);
    } else if (t.startsWith(u'-')) {
        negative = true;
        t = t.mid(1);
    }
    int exponent = 0;
    if (const qsizetype e = t.indexOf(u'E', 0, Qt::CaseInsensitive); e >= 0) {
        bool ok = false;
        exponent = t.mid(e + 1).toInt(&ok);
        if (!ok || exponent > 400 || exponent < -400) return std::nullopt;
        t = t.left(e);
    }
    std::string digits;
    int places = 0;
    bool point = false;
    for (const QChar c : t) {
        if (c == u'.' && !point) {
            point = true;
        } else if (c >= u'0' && c <= u'9') {
            digits.push_back(static_cast<char>(c.unicode()));
            if (point) ++places;
        } else {
            return std::nullopt;
        }
    }
    if (digits.empty()) return std::nullopt;
    places -= exponent;
    if (places < 0) return make(negative, timesPowerOfTen(digits, -places), "1");
    return make(negative, digits, timesPowerOfTen("1", places));
}

ExactNumber ExactNumber::magnitude() const { return make(false, m_numerator, m_denominator); }

ExactNumber ExactNumber::truncated() const { return make(m_negative, divideNatural(m_numerator, m_denominator).first, "1"); }

ExactNumber ExactNumber::reduced() const {
    if (isZero()) return {};
    std::string a = m_numerator, b = m_denominator;
    while (b != "0") a = std::exchange(b, divideNatural(a, b).second);
    if (a == "1") return *this;
    return make(m_negative, divideNatural(m_numerator, a).first, divideNatural(m_denominator, a).first);
}

ExactNumber ExactNumber::operator-() const { return make(!m_negative, m_numerator, m_denominator); }

double ExactNumber::toDouble() const { return significant(17).toDouble(); }

ExactNumber operator+(const ExactNumber& a, const ExactNumber& b) {
    const std::string x = multiplyNatural(a.m_numerator, b.m_denominator);
    const std::string y = multiplyNatural(b.m_numerator, a.m_denominator);
    const std::string d = multiplyNatural(a.m_denominator, b.m_denominator);
    if (a.m_negative == b.m_negative) return ExactNumber::make(a.m_negative, addNatural(x, y), d);
    // Opposite signs: the larger magnitude keeps its sign.
    if (compareNatural(x, y) >= 0) return ExactNumber::make(a.m_negative, subtractNatural(x, y), d);
    return ExactNumber::make(b.m_negative, subtractNatural(y, x), d);
}

ExactNumber operator-(const ExactNumber& a, const ExactNumber& b) { return a + (-b); }

ExactNumber operator*(const ExactNumber& a, const ExactNumber& b) {
    return ExactNumber::make(a.m_negative != b.m_negative, multiplyNatural(a.m_numerator, b.m_numerator),
                             multiplyNatural(a.m_denominator, b.m_denominator));
}

ExactNumber operator/(const ExactNumber& a, const ExactNumber& b) {
    if (b.isZero()) platform::raiseError(platform::err::DivisionByZero);
    return ExactNumber::make(a.m_negative != b.m_negative, multiplyNatural(a.m_numerator, b.m_denominator),
                             multiplyNatural(a.m_denominator, b.m_numerator));
}

std::strong_ordering operator<=>(const ExactNumber& a, const ExactNumber& b) {
    if (a.m_negative != b.m_negative) return a.m_negative ? std::strong_ordering::less : std::strong_ordering::greater;
    const int c = compareNatural(multiplyNatural(a.m_numerator, b.m_denominator), multiplyNatural(b.m_numerator, a.m_denominator));
    const int signedCompare = a.m_negative ? -c : c;
    return signedCompare < 0 ? std::strong_ordering::less : (signedCompare == 0 ? std::strong_ordering::equal : std::strong_ordering::greater);
}

ExactNumber ExactNumber::roundedTo(int places) const {
    return make(m_negative, roundedQuotient(timesPowerOfTen(m_numerator, places), m_denominator), timesPowerOfTen("1", places));
}

std::optional<int> ExactNumber::placesOf(int most) const {
    for (int places = 0; places <= most; ++places)
        if (roundedTo(places) == *this) return places;
    return std::nullopt;
}

QString ExactNumber::fixed(int places) const {
    const std::string units = roundedQuotient(timesPowerOfTen(m_numerator, places), m_denominator);
    const QString text = withPoint(units, places);
    return m_negative && units != "0" ? QStringLiteral("-") + text : text;
}

QString ExactNumber::significant(int digits) const { return numberText(digits, false); }

QString ExactNumber::exponentForm(int digits) const { return numberText(digits, true); }

QString ExactNumber::numberText(int digits, bool exponentAlways) const {
    if (isZero()) return exponentAlways ? QStringLiteral("0E+00") : QStringLiteral("0");
    // exponent: 10^exponent <= |value| < 10^(exponent + 1).
    const ExactNumber m = magnitude();
    int exponent = static_cast<int>(m_numerator.size()) - static_cast<int>(m_denominator.size());
    while (m < (exponent >= 0 ? powerOfTen(exponent) : ExactNumber(1) / powerOfTen(-exponent))) --exponent;
    while (m >= (exponent + 1 >= 0 ? powerOfTen(exponent + 1) : ExactNumber(1) / powerOfTen(-exponent - 1))) ++exponent;
    // The rounded digits: `digits` of them, scaled by 10^(exponent + 1 - digits).
    const int shift = digits - 1 - exponent;
    const ExactNumber scaled = shift >= 0 ? m * powerOfTen(shift) : m / powerOfTen(-shift);
    std::string units = roundedQuotient(scaled.m_numerator, scaled.m_denominator);
    if (static_cast<int>(units.size()) > digits) {  // rounded up to the next power of ten
        ++exponent;
        units.pop_back();
    }
    while (units.size() > 1 && units.back() == '0') units.pop_back();
    std::string out = m_negative ? "-" : "";
    if (!exponentAlways && exponent > -5 && exponent < digits) {
        const int wholeDigits = exponent + 1;
        if (wholeDigits <= 0) {
            out += '.' + std::string(static_cast<std::size_t>(-wholeDigits), '0') + units;
        } else if (static_cast<int>(units.size()) <= wholeDigits) {
            out += units + std::string(static_cast<std::size_t>(wholeDigits) - units.size(), '0');
        } else {
            out += units.substr(0, static_cast<std::size_t>(wholeDigits)) + '.' + units.substr(static_cast<std::size_t>(wholeDigits));
        }
    } else {
        out += units.substr(0, 1);
        if (units.size() > 1) out += '.' + units.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        std::string ex = std::to_string(std::abs(exponent));
        if (ex.size() < 2) ex = "0" + ex;
        out += ex;
    }
    return QString::fromStdString(out);
}

QString valueText(const ExactNumber& value) {
    const ExactNumber m = value.magnitude();
    QString text;
    if (m.roundedTo(2) >= ExactNumber(1) / ExactNumber(10)) {
        text = m.fixed(2);
        if (text.endsWith(QLatin1String(".00"))) text.chop(3);
    } else if (!m.roundedTo(3).isZero()) {
        text = m.fixed(3);
        while (text.endsWith(u'0')) text.chop(1);
    } else {
        text = m.significant(7);
    }
    return value.isNegative() ? QStringLiteral("(-") + text + u')' : text;
}

// A value that does not end within the room for its digits, rounded halves
// away from zero: to two places (three below 0.1, seven significant digits
// where even three show nothing), its places kept, so that it never reads
// as whole or as ending where it does not; a 0 before the point.
QString roundedText(const ExactNumber& value) {
    const ExactNumber m = value.magnitude();
    QString text;
    if (m.roundedTo(2) >= ExactNumber(1) / ExactNumber(10)) {
        text = m.fixed(2);
        if (m.roundedTo(0) == m) text.chop(3);  // a whole number too long to show has no places to keep
    } else if (!m.roundedTo(3).isZero()) {
        // Two significant figures at least: 0.0027027… is 0.0027, never 0.003.
        text = m.fixed(placesForTwoFigures(3, [&](int places) { return m.roundedTo(places); }));
    } else {
        // Seven significant digits in plain figures, never in exponent form:
        // the first place that shows a digit, and six more.
        const auto tenth = [](int power) { return ExactNumber(1) / powerOfTen(power); };
        int first = 4;
        while (m < tenth(first)) ++first;
        int places = first + 6;
        if (m.roundedTo(places) >= tenth(first - 1)) --places;  // rounded up to the next power of ten
        text = m.fixed(places);
        if (m.roundedTo(places) == m) {  // a value that ends there is written whole
            while (text.endsWith(u'0')) text.chop(1);
        }
    }
    return value.isNegative() ? QStringLiteral("(-") + text + u')' : text;
}

QString exactText(const ExactNumber& value) {
    constexpr int Longest = 20;
    const QString shown = valueText(value);
    // valueText's short forms of tiny values (".0001", "1E-09") give way to
    // the plain digits where those fit.
    const bool plain = !shown.contains(u'E') && !shown.startsWith(u'.') && !shown.startsWith(QLatin1String("(-."));
    if (plain && ExactNumber::ofText(shown) == value) return shown;
    if (const std::optional<int> places = value.placesOf(Longest)) {
        const QString digits = value.magnitude().fixed(*places);
        if (digits.size() <= Longest) return value.isNegative() ? QStringLiteral("(-") + digits + u')' : digits;
    }
    return roundedText(value);
}

QString equalsSign(const QString& figure, const ExactNumber& value) {
    return ExactNumber::ofText(figure) == value ? QStringLiteral(" = ") : QStringLiteral(" \u2248 ");
}

QString equalsText(const ExactNumber& value) {
    const QString figure = exactText(value);
    return equalsSign(figure, value) + figure;
}

namespace {

// A length or an area as the figure of its unit and the unit.
struct InUnit {
    ExactNumber figure;
    QString unit;
};

InUnit lengthInUnit(const ExactNumber& centimetres) {
    if (centimetres >= ExactNumber(100000)) return {centimetres / ExactNumber(100000), QStringLiteral("km")};
    if (centimetres >= ExactNumber(100)) return {centimetres / ExactNumber(100), QStringLiteral("m")};
    return {centimetres, QStringLiteral("cm")};
}

InUnit areaInUnit(const ExactNumber& squareCentimetres) {
    const QChar squared(0x00B2);
    if (squareCentimetres >= ExactNumber(10000)) return {squareCentimetres / ExactNumber(10000), QStringLiteral("m") + squared};
    return {squareCentimetres, QStringLiteral("cm") + squared};
}

}  // namespace

QString lengthText(const ExactNumber& centimetres) {
    const InUnit l = lengthInUnit(centimetres);
    return exactText(l.figure) + l.unit;
}

QString lengthEqualsText(const ExactNumber& centimetres) {
    const InUnit l = lengthInUnit(centimetres);
    return equalsText(l.figure) + l.unit;
}

QString areaText(const ExactNumber& squareCentimetres) {
    const InUnit a = areaInUnit(squareCentimetres);
    return exactText(a.figure) + a.unit;
}

QString areaEqualsText(const ExactNumber& squareCentimetres) {
    const InUnit a = areaInUnit(squareCentimetres);
    return equalsText(a.figure) + a.unit;
}

QString fourthRootText(const ExactNumber& value) {
    if (value.isZero() || value.isNegative()) return QStringLiteral("0");
    const double estimate = std::pow(value.toDouble(), 0.25);
    // The root rounded halves away from zero to `places`: k / 10^places with
    // ((k - 1/2) / 10^places)^4 <= value < ((k + 1/2) / 10^places)^4.
    auto fourth = [](const ExactNumber& x) { return x * x * x * x; };
    auto rounded = [&](int places) {
        const ExactNumber unit = ExactNumber(1) / powerOfTen(places);
        const ExactNumber half = unit / ExactNumber(2);
        ExactNumber k = ExactNumber::ofValue(std::round(estimate * std::pow(10.0, places))) * unit;
        while (!k.isZero() && fourth(k - half) > value) k = k - unit;
        while (fourth(k + half) <= value) k = k + unit;
        return k;
    };
    // A root that ends does so within a quarter of the value's places (a
    // typed value has at most 15 digits): written whole.
    for (int places = 0; places <= 5; ++places) {
        const ExactNumber root = rounded(places);
        if (fourth(root) == value) return exactText(root);
    }
    // One that never ends keeps its places: two, or below 0.1 as many as
    // show two significant figures (0.00056, never 0.001).
    const int places = rounded(2) >= ExactNumber(1) / ExactNumber(10) ? 2 : placesForTwoFigures(3, rounded);
    return rounded(places).fixed(places);
}

QString fourthRootEqualsText(const ExactNumber& value) {
    const QString figure = fourthRootText(value);
    const std::optional<ExactNumber> root = ExactNumber::ofText(figure);
    return (root && *root * *root * *root * *root == value ? QStringLiteral(" = ") : QStringLiteral(" \u2248 ")) + figure;
}

}  // namespace tavimo::algebra
