#include "platform/classic.h"
#include "platform/shownfigures.h"

#include "platform/runtimeerror.h"

#include <charconv>
#include <cmath>
#include <string>

namespace platform {

double roundHalfEven(double v) { return std::nearbyint(v); }

std::int16_t CInt(double v) {
    const double r = roundHalfEven(v);
    if (!(r >= -32768.0 && r <= 32767.0)) raiseError(err::Overflow);
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double v) {
    const double r = roundHalfEven(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) raiseError(err::Overflow);
    return static_cast<std::int32_t>(r);
}

std::int16_t addInt(std::int32_t a, std::int32_t b) {
    const std::int32_t s = a + b;
    if (s < -32768 || s > 32767) raiseError(err::Overflow);
    return static_cast<std::int16_t>(s);
}

double Val(const QString& text) {
    std::string s;
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r')) ++i;
    auto at = [&](int k) -> QChar { return k < n ? text[k] : QChar(); };
    if (at(i) == u'+' || at(i) == u'-') s += char(text[i++].unicode());
    bool digits = false, point = false;
    while (i < n) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            s += char(c.unicode());
            digits = true;
        } else if (c == u'.' && !point) {
            s += '.';
            point = true;
        } else {
            break;
        }
        ++i;
    }
    if (!digits) return 0.0;
    const QChar e = at(i);
    if (e == u'e' || e == u'E' || e == u'd' || e == u'D') {
        int j = i + 1;
        std::string ex = "e";
        if (at(j) == u'+' || at(j) == u'-') ex += char(text[j++].unicode());
        bool exDigits = false;
        while (j < n && at(j).isDigit() && at(j).unicode() < 128) {
            ex += char(text[j++].unicode());
            exDigits = true;
        }
        if (exDigits) s += ex;
    }
    const double v = std::strtod(s.c_str(), nullptr);
    if (std::isinf(v)) raiseError(err::Overflow);
    return v;
}

namespace {

// A decimal number: value = 0.digits x 10^pointPos, digits without leading zeros.
struct Decimal {
    bool negative = false;
    std::string digits;  // empty means zero
    int pointPos = 0;    // digits before the decimal point
};

// The digits of a scientific text ("1.25e+02"), trailing zeros kept.
Decimal fromScientific(const char* from, const char* to, bool negative) {
    Decimal d;
    d.negative = negative;
    const std::string text(from, to);
    const auto e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') d.digits += text[i];
    d.pointPos = std::stoi(text.substr(e + 1)) + 1;
    return d;
}

void dropTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// The shortest digits that read back as the value.
template <class T>
Decimal toDecimal(T v) {
    if (v == 0 || !std::isfinite(v)) return {};
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    Decimal d = fromScientific(buf, res.ptr, v < 0);
    dropTrailingZeros(d);
    return d;
}

// Digits of the value itself from which rounding to `figures` digits gives
// the value's own rounding: its exact decimal rounded to two digits more,
// or, where those two read "50" (the value may lie on either side of the
// half), all of its exact decimal (a double has at most 767 digits).
Decimal figuresOf(double v, int figures) {
    if (v == 0 || !std::isfinite(v)) return {};
    char buf[800];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, figures + 1);
    Decimal d = fromScientific(buf, res.ptr, v < 0);
    if (d.digits.compare(figures, 2, "50") == 0) {
        res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 780);
        d = fromScientific(buf, res.ptr, v < 0);
    }
    dropTrailingZeros(d);
    return d;
}

enum class HalfRule { AwayFromZero, Even };

void roundDigits(Decimal& d, int keep, HalfRule rule);

// A double's exact decimal as a shown figure reads it: its shortest digits
// to 15 significant digits, past which a double holds only what binary
// arithmetic left over.
Decimal shownDecimal(double v) {
    Decimal d = toDecimal(v);
    roundDigits(d, 15, HalfRule::AwayFromZero);
    return d;
}

double valueOf(const Decimal& d);

// Every digit of a double's binary fraction that rounding it to `keep`
// significant figures needs: two more than those, or all of them where the
// two read "50".
Decimal exactFigures(double v, int keep) { return figuresOf(v, std::max(keep, 0)); }

// The position of a double's first figure (1 for 1.5, -1 for 0.015), from
// its exact decimal: seventeen figures never carry into a new one.
int pointPosOf(double v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 16);
    return fromScientific(buf, res.ptr, false).pointPos;
}

// The distance between a double and a decimal, in units of the double's
// last binary place.
double lastPlacesApart(double v, const Decimal& d);

// The decimal a double stands for where a written figure is rounded from it
// to `keep` significant figures, so that it is rounded once, from its value:
// - a double that reads back from its own fifteen-figure decimal is that
//   decimal (the 0.285 a student typed, not 0.28499999999999998);
// - a double within four units of its last binary place of a decimal of at
//   most thirteen figures is what binary arithmetic made of that decimal
//   (75.77499999999999 is 8.75 x 8.66, 75.775; 0.30000000000000004 is 0.3);
// - every other double is its own exact decimal, however many figures the
//   rounding reaches: 306872183003.5444946... is 306872183003.54 at two
//   places, never a rounding of 306872183003.545, its fifteen figures.
Decimal valueFigures(double v, int keep) {
    if (v == 0 || !std::isfinite(v)) return {};
    Decimal shown = figuresOf(v, 15);
    roundDigits(shown, 15, HalfRule::AwayFromZero);
    if (valueOf(shown) == v) return shown;
    if (shown.digits.size() <= 13 && lastPlacesApart(v, shown) <= 4) return shown;
    return exactFigures(v, keep);
}

// The double nearest a decimal.
double valueOf(const Decimal& d) {
    if (d.digits.empty()) return 0.0;
    std::string s = d.negative ? "-0." : "0.";
    s += d.digits + "e" + std::to_string(d.pointPos);
    return std::strtod(s.c_str(), nullptr);
}

double lastPlacesApart(double v, const Decimal& d) {
    // The decimal to some nineteen figures, past what the double holds by
    // three: the units of the last place are exact to a thousandth of one.
    std::string s = d.negative ? "-0." : "0.";
    s += d.digits + "e" + std::to_string(d.pointPos);
    const long double decimal = std::strtold(s.c_str(), nullptr);
    const double towards = static_cast<double>(decimal);
    const double step = std::fabs(std::nextafter(v, towards == v ? v * 2 : towards) - v);
    return static_cast<double>(std::fabs(static_cast<long double>(v) - decimal) / step);
}

// Keeps `keep` digits (counted from the first digit); may carry into a new digit.
void roundDigits(Decimal& d, int keep, HalfRule rule) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const char next = d.digits[keep];
    bool up;
    if (next > '5') {
        up = true;
    } else if (next < '5') {
        up = false;
    } else {
        const bool more = d.digits.find_first_not_of('0', keep + 1) != std::string::npos;
        if (more || rule == HalfRule::AwayFromZero) {
            up = true;
        } else {
            const int prev = keep > 0 ? d.digits[keep - 1] - '0' : 0;
            up = (prev % 2) == 1;
        }
    }
    d.digits.resize(keep);
    if (up) {
        int k = keep - 1;
        while (k >= 0 && d.digits[k] == '9') {
            d.digits[k] = '0';
            --k;
        }
        if (k < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.pointPos += 1;
        } else {
            d.digits[k] += 1;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Rounds to `places` decimals.
void roundPlaces(Decimal& d, int places, HalfRule rule) {
    if (d.digits.empty()) return;
    const int keep = d.pointPos + places;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (keep == 0) {
        // Only the rounding digit decides: 0.d... rounds to 10^-places or 0.
        Decimal probe = d;
        probe.digits.insert(probe.digits.begin(), '0');
        probe.pointPos += 1;
        roundDigits(probe, 1, rule);
        d = probe;
        if (!d.digits.empty() && d.digits[0] == '0') d.digits.clear();
        return;
    }
    roundDigits(d, keep, rule);
}

std::string integerPart(const Decimal& d) {
    if (d.digits.empty() || d.pointPos <= 0) return "0";
    std::string s = d.digits.substr(0, std::min<size_t>(d.pointPos, d.digits.size()));
    if (static_cast<int>(s.size()) < d.pointPos) s.append(d.pointPos - s.size(), '0');
    return s;
}

std::string fractionPart(const Decimal& d) {
    if (d.digits.empty()) return {};
    std::string s;
    if (d.pointPos < 0) s.append(-d.pointPos, '0');
    const int from = std::max(0, d.pointPos);
    if (from < static_cast<int>(d.digits.size())) s += d.digits.substr(from);
    return s;
}

QString numberTextOf(Decimal d, int precision) {
    if (d.digits.empty()) return QStringLiteral("0");
    roundDigits(d, precision, HalfRule::AwayFromZero);
    if (d.digits.empty()) return QStringLiteral("0");
    const int exp10 = d.pointPos - 1;
    std::string out = d.negative ? "-" : "";
    if (exp10 > -5 && exp10 < precision) {
        const std::string ip = integerPart(d);
        const std::string fp = fractionPart(d);
        if (ip != "0") out += ip;
        if (!fp.empty()) {
            out += '.';
            out += fp;
        }
    } else {
        out += d.digits.front();
        if (d.digits.size() > 1) {
            out += '.';
            out.append(d.digits, 1, std::string::npos);
        }
        out += exp10 < 0 ? "E-" : "E+";
        std::string ex = std::to_string(std::abs(exp10));
        if (ex.size() < 2) ex = "0" + ex;
        out += ex;
    }
    return QString::fromStdString(out);
}

QString formatOf(Decimal d, const QString& pattern) {
    if (pattern.compare(QLatin1String("Scientific"), Qt::CaseInsensitive) == 0) {
        if (d.digits.empty()) return QStringLiteral("0.00E+00");
        roundDigits(d, 3, HalfRule::AwayFromZero);
        std::string digits = d.digits;
        digits.resize(3, '0');
        const int exp10 = d.pointPos - 1;
        std::string ex = std::to_string(std::abs(exp10));
        if (ex.size() < 2) ex = "0" + ex;
        std::string out = d.negative ? "-" : "";
        out += digits.substr(0, 1) + "." + digits.substr(1) + (exp10 < 0 ? "E-" : "E+") + ex;
        return QString::fromStdString(out);
    }
    const int dot = pattern.indexOf(u'.');
    const QString intPat = dot < 0 ? pattern : pattern.left(dot);
    const QString decPat = dot < 0 ? QString() : pattern.mid(dot + 1);
    const int minInt = intPat.count(u'0');
    const int minDec = decPat.count(u'0');
    const int maxDec = decPat.size();
    roundPlaces(d, maxDec, HalfRule::AwayFromZero);
    std::string ip = integerPart(d);
    std::string fp = fractionPart(d);
    fp.resize(std::max<size_t>(fp.size(), static_cast<size_t>(minDec)), '0');
    while (static_cast<int>(fp.size()) > minDec && fp.back() == '0') fp.pop_back();
    if (ip == "0" && minInt == 0) ip.clear();
    while (static_cast<int>(ip.size()) < minInt) ip = "0" + ip;
    std::string out = (d.negative && !d.digits.empty()) ? "-" : "";
    out += ip;
    if (dot >= 0 && (!fp.empty() || minDec > 0)) out += "." + fp;
    if (out.empty() || out == "-") out += "0";
    return QString::fromStdString(out);
}

}  // namespace

// The figures are rounded from the value itself, never from a rounding of it.
QString numberText(double v) { return numberTextOf(figuresOf(v, 15), 15); }
QString numberText(float v) { return numberTextOf(figuresOf(v, 7), 7); }

QString Str(double v) {
    const QString t = numberText(v);
    return v >= 0 ? QStringLiteral(" ") + t : t;
}

QString Str(float v) {
    const QString t = numberText(v);
    return v >= 0 ? QStringLiteral(" ") + t : t;
}

// The significant figures a pattern keeps of a value: three in standard
// form, else those up to its last place; where its last places are '#'
// (every digit there is), fifteen at most past its '0' places, all a double
// holds of a value (999999999.999999T is never 999999999.999998927T).
namespace {
struct Kept {
    int figures = 0;
    bool capped = false;
};
Kept figuresKept(double v, const QString& pattern) {
    if (v == 0 || !std::isfinite(v)) return {};
    if (pattern.compare(QLatin1String("Scientific"), Qt::CaseInsensitive) == 0) return {3, false};
    const int dot = pattern.indexOf(u'.');
    const QString decimals = dot < 0 ? QString() : pattern.mid(dot + 1);
    const int pointPos = pointPosOf(v);
    const int all = pointPos + static_cast<int>(decimals.size());
    const int fixed = pointPos + static_cast<int>(decimals.count(u'0'));
    const int cap = std::max(15, fixed);
    return all > cap ? Kept{cap, true} : Kept{all, false};
}
}  // namespace

QString Format(double v, const QString& pattern) {
    const Kept kept = figuresKept(v, pattern);
    Decimal d = valueFigures(v, kept.figures);
    if (kept.capped) roundDigits(d, kept.figures, HalfRule::AwayFromZero);
    return formatOf(d, pattern);
}
QString Format(float v, const QString& pattern) { return formatOf(toDecimal(v), pattern); }

double Round(double v, int places) {
    Decimal d = toDecimal(v);
    roundPlaces(d, places, HalfRule::Even);
    return valueOf(d);
}

double roundShown(double v, int places) {
    Decimal d = valueFigures(v, v == 0 || !std::isfinite(v) ? 0 : pointPosOf(v) + places);
    roundPlaces(d, places, HalfRule::AwayFromZero);
    return valueOf(d);
}

double roundShown(float v, int places) {
    Decimal d = toDecimal(v);
    roundPlaces(d, places, HalfRule::AwayFromZero);
    return valueOf(d);
}

double decimalOf(float v) { return valueOf(toDecimal(v)); }

bool endsWithin(double v, int places) {
    if (!std::isfinite(v)) return false;
    // A double whose own shortest digits run past fifteen figures ends only
    // where its fifteen-figure decimal leaves two of them to spare: then what
    // lies beyond is the residue of binary arithmetic (0.30000000000000004).
    // Where the fifteen figures are all in use the value goes on past what a
    // double holds, and nothing beyond them may be taken as its end.
    if (toDecimal(v).digits.size() > 15 && shownDecimal(v).digits.size() > 13) return false;
    const Decimal d = shownDecimal(v);
    return d.digits.empty() || static_cast<int>(d.digits.size()) - d.pointPos <= places;
}

QString errorDescription(int number) {
    switch (number) {
    case err::IllegalCall: return QStringLiteral("Invalid procedure call or argument");
    case err::Overflow: return QStringLiteral("Overflow");
    case err::SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case err::DivisionByZero: return QStringLiteral("Division by zero");
    case err::TypeMismatch: return QStringLiteral("Type mismatch");
    case err::InvalidPropertyValue: return QStringLiteral("Invalid property value");
    case err::PrinterError: return QStringLiteral("Printer error");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

void raiseError(int number) { throw RuntimeError(number, errorDescription(number)); }

}  // namespace platform
