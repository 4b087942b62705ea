#include "library/workedvalue.h"

#include "library/format.h"
#include "platform/classic.h"
#include "platform/shownfigures.h"

#include <algorithm>
#include <cmath>

namespace tavimo {

namespace {

QString bracketed(bool negative, const QString& text) { return negative ? QStringLiteral("(-") + text + u')' : text; }

// The Format pattern of `places` fixed decimals: "0", "0.00".
QString fixedPattern(int places) { return places <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(places, u'0'); }

// A number written from its point on ("0.000123" for ".000123").
QString withLeadingZero(const QString& text) { return text.startsWith(u'.') ? u'0' + text : text; }

}  // namespace

UnitTextNumber NumberOfUnitText(const QString& text) {
    UnitTextNumber n;
    while (n.end < text.size() && (text[n.end].isDigit() || text[n.end] == u'.')) ++n.end;
    n.exponent = n.end < text.size() && (text[n.end] == u'E' || text[n.end] == u'e');
    n.unit = n.end;
    if (!n.exponent) return n;
    ++n.unit;
    if (n.unit < text.size() && (text[n.unit] == u'-' || text[n.unit] == u'+')) ++n.unit;
    while (n.unit < text.size() && text[n.unit].isDigit()) ++n.unit;
    return n;
}

QString FormatTypedValue(double value) {
    const QString own = FormatValue(value, 0);
    QString digits = own;
    const bool negative = value < 0;
    if (negative && digits.startsWith(QStringLiteral("(-"))) digits = digits.mid(2, digits.size() - 3);
    if (platform::Val(digits) == std::fabs(value)) return own;
    QString all = platform::numberText(std::fabs(value)).trimmed();
    if (all.startsWith(u'.')) all.prepend(u'0');
    return bracketed(negative, all);
}

QString DecimalPlacesText(double value, int places) {
    places = std::max(places, 0);
    // Whether the value ends within `p` places: its decimal itself, every
    // digit of it (a typed value may have fifteen digits, each of which counts).
    const auto endsWithin = [&](int p) { return platform::endsWithin(value, p); };
    // A value that is not whole is never shown as a whole number.
    if (places == 0 && !endsWithin(0)) places = 1;
    // Trailing zeros go only where the value itself ends before them.
    int shown = places;
    while (shown > 0 && endsWithin(shown - 1)) --shown;
    const double rounded = platform::roundShown(value, shown);
    if (endsWithin(0) && platform::roundShown(value, 0) == 0) return QStringLiteral("0");
    // The decimal's own digits, never the binary expansion of a double past
    // fifteen figures (214285714295000000000, not ...000006656).
    return bracketed(rounded < 0, platform::Format(std::fabs(value), fixedPattern(shown)));
}

QString PlainOfUnitText(const QString& unitText, double value) {
    QString text = unitText.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative) text.remove(0, 1);
    qsizetype end = 0;
    while (end < text.size() && (text[end].isDigit() || text[end] == u'.')) ++end;
    const QString number = text.left(end);
    const QString unit = text.mid(end);
    const double shown = platform::Val(number);
    const double m = std::fabs(value);
    if (end == 0 || unit.startsWith(u'E') || shown == 0 || m == 0) return FormatValue(value, 0);
    // The unit's power of ten: the one between the value and its number.
    const double power = std::round(std::log10(shown / m));
    if (std::fabs(std::log10(shown / m) - power) > 0.01) return FormatValue(value, 0);
    const qsizetype point = number.indexOf(u'.');
    const int places = (point < 0 ? 0 : static_cast<int>(number.size() - point - 1)) + static_cast<int>(power);
    const double plain = shown / std::pow(10.0, power);
    // The unit text's trailing zeros stay where the value does not end there;
    // whether it ends is its decimal's own say, never a value near enough.
    if (places > 0 && !platform::endsWithin(m, places))
        return (negative ? QStringLiteral("(-") : QString()) + platform::Format(plain, fixedPattern(places)) +
               (negative ? QStringLiteral(")") : QString());
    return DecimalPlacesText(negative ? -plain : plain, places);
}

SignedText SplitSign(const QString& unitText) {
    if (unitText.startsWith(QStringLiteral("(-")) && unitText.endsWith(u')'))
        return {QStringLiteral("(-"), unitText.mid(2, unitText.size() - 3), QStringLiteral(")")};
    if (unitText.startsWith(u'-')) return {QStringLiteral("-"), unitText.mid(1), QString()};
    return {QString(), unitText, QString()};
}

namespace {

// KeepPlaces, with `fewest` places at least where the value goes on past
// the text's places.
QString keptPlaces(const QString& unitText, double value, bool endsWhereItsDecimalDoes) {
    // The sign around the figure: "-113mV" or "(-113mV)".
    const auto [before, body, after] = SplitSign(unitText);
    qsizetype end = 0;
    while (end < body.size() && (body[end].isDigit() || body[end] == u'.')) ++end;
    const bool exponent = end < body.size() && (body[end] == u'E' || body[end] == u'e');
    const QString digits = body.left(end);
    const double number = platform::Val(digits);
    const double magnitude = std::fabs(value);
    if (end == 0 || exponent || number == 0 || magnitude == 0) return unitText;
    const double multiplier = UnitMultiplier(body, magnitude);
    const double scaled = magnitude * multiplier;
    // The figure again from the value, rounded from its decimal halves away
    // from zero to the text's places; two where the value goes on past them
    // (always, for a value that never ends).
    const qsizetype point = digits.indexOf(u'.');
    int places = point < 0 ? 0 : static_cast<int>(digits.size() - point - 1);
    if (!endsWhereItsDecimalDoes || !platform::endsWithin(scaled, places)) places = std::max(places, 2);
    return before + platform::Format(scaled, fixedPattern(places)) + body.mid(end) + after;
}

}  // namespace

QString KeepPlaces(const QString& unitText, double value) { return keptPlaces(unitText, value, true); }

QString NeverEndingPlaces(const QString& unitText, double value) { return keptPlaces(unitText, value, false); }

QString PlainDigits(double value) {
    if (value == 0 || !std::isfinite(value)) return QString::number(value);
    const double m = std::fabs(value);
    // The power of ten of the leading digit; log10 of a value just under a
    // power of ten may round up to it (999999999.999999 is under 10^9).
    int power = static_cast<int>(std::floor(std::log10(m)));
    if (m < std::pow(10.0, power)) --power;
    QString digits;
    if (power > 14) {
        // A whole number past fifteen figures: its fifteen figures, then
        // zeros (999999999999999000000, not the binary's 999999999999998951424).
        const QString e = QString::number(m, 'e', 14);  // "9.99999999999999e+20"
        digits = e.left(e.indexOf(u'e')).remove(u'.');
        const int places = e.mid(e.indexOf(u'e') + 1).toInt();
        digits += QString(std::max(0, places + 1 - static_cast<int>(digits.size())), u'0');
        return value < 0 ? u'-' + digits : digits;
    }
    const int places = std::max(0, 14 - power);
    digits = QString::number(m, 'f', places);
    if (digits.contains(u'.')) {
        while (digits.endsWith(u'0')) digits.chop(1);
        if (digits.endsWith(u'.')) digits.chop(1);
    }
    return value < 0 ? u'-' + digits : digits;
}

QString TypedInUnit(double value, QString (*format)(double)) {
    const QString own = withLeadingZero(format(value));
    if (!(value > 0)) return own;
    const UnitTextNumber n = NumberOfUnitText(own);
    const double number = platform::Val(own.left(n.unit));
    if (n.end == 0 || !(number > 0)) return own;
    const QString digits = PlainDigits(value * UnitMultiplier(own, value));
    // The formatter's text where it is the value itself.
    if (!n.exponent && platform::Val(digits) == number) return own;
    // Every digit of a value the formatter rounds up to its next prefix
    // stands in the prefix below, where it is at least 1 (999999.999 is
    // 999.999999k, not 0.999999999M): the unit of its first three figures.
    if (platform::Val(digits) < 1) {
        const double power = std::pow(10.0, std::floor(std::log10(value)) - 2);
        const double firstFigures = std::floor(value / power) * power;
        const QString lower = withLeadingZero(format(firstFigures));
        const UnitTextNumber l = NumberOfUnitText(lower);
        if (!l.exponent && l.end > 0 && lower.mid(l.unit) != own.mid(n.unit)) {
            const QString lowerDigits = PlainDigits(value * UnitMultiplier(lower, firstFigures));
            if (platform::Val(lowerDigits) >= 1) return lowerDigits + lower.mid(l.unit);
        }
    }
    return digits + own.mid(n.unit);
}

QString EveryDigitInUnit(const QString& unitText, double value) {
    if (!(value > 0) || !std::isfinite(value)) return unitText;
    qsizetype end = 0;
    while (end < unitText.size() && (unitText[end].isDigit() || unitText[end] == u'.')) ++end;
    const bool exponent = end < unitText.size() && (unitText[end] == u'E' || unitText[end] == u'e');
    const double number = platform::Val(unitText.left(end));
    if (end == 0 || exponent || !(number > 0)) return unitText;
    const QString digits = platform::Format(value * UnitMultiplier(unitText, value), QStringLiteral("0.") + QString(15, u'#'));
    return platform::Val(digits) == number ? unitText : digits + unitText.mid(end);
}

double UnitMultiplier(const QString& unitText, double value) {
    QString body = unitText.trimmed();
    if (body.startsWith(QStringLiteral("(-"))) body = body.mid(2);
    else if (body.startsWith(u'-')) body = body.mid(1);
    qsizetype end = 0;
    while (end < body.size() && (body[end].isDigit() || body[end] == u'.')) ++end;
    const double number = platform::Val(body.left(end));
    const double magnitude = std::fabs(value);
    if (end == 0 || number == 0 || magnitude == 0 || !std::isfinite(magnitude)) return 1;
    QString unit = body.mid(end);
    if (unit.endsWith(u')')) unit.chop(1);
    const double seconds = SecondsPerTimeUnit(unit);
    if (seconds != 1) return 1 / seconds;
    // A prefix: the power of ten between the value and its number.
    return std::pow(10.0, std::round(std::log10(number / magnitude)));
}

double WorkedNumber(const QString& figure) {
    QString t = figure.trimmed();
    const bool bracketedNegative = t.startsWith(QStringLiteral("(-"));
    if (bracketedNegative) t = t.mid(2);
    const double v = platform::Val(t);
    return bracketedNegative ? -v : v;
}

int DecimalPlaces(const QString& figure) {
    const qsizetype point = figure.indexOf(u'.');
    if (point < 0) return 0;
    int places = 0;
    for (qsizetype i = point + 1; i < figure.size() && figure[i].isDigit(); ++i) ++places;
    return places;
}

QString PlacesThatHold(double value, int fewest, const std::function<bool(const QString&)>& holds) {
    QString text;
    for (int places = std::max(fewest, 0); places <= std::max(fewest, 0) + 12; ++places) {
        text = DecimalPlacesText(value, places);
        if (holds(text)) break;
    }
    return text;
}

}  // namespace tavimo
