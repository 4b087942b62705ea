#include "topics/analogue/workedfigures.h"

#include "library/format.h"
#include "platform/classic.h"

#include <cmath>

namespace tavimo::workedfigures {

QString plain(float value) { return FormatValue(value, 0); }

QString plainSingle(float value) {
    const QString own = FormatValue(value, 0);
    if (value <= 0) return own;
    QString digits = own;
    digits.remove(u'.');
    while (digits.startsWith(u'0')) digits.remove(0, 1);
    const bool exponent = own.contains(u'E');
    return exponent || digits.size() <= 7 ? own : platform::numberText(value).trimmed();
}

Figure figure(double value, Formatter format, int places) {
    const QString own = format(static_cast<float>(value));
    // The number part and the unit after it; an exponent form ("1E-07")
    // already holds every digit a single has, and a negative form is left
    // as the formatter writes it.
    qsizetype end = 0;
    while (end < own.size() && (own[end].isDigit() || own[end] == u'.')) ++end;
    const bool exponent = end < own.size() && (own[end] == u'E' || own[end] == u'e');
    const double number = platform::Val(own.left(end));
    if (end == 0 || exponent || value <= 0 || number <= 0) return {own, platform::Val(own)};
    // The unit's multiplier: the power of ten between the value and its number.
    const double multiplier = std::pow(10.0, std::round(std::log10(number / value)));
    if (places <= 2) return {own, number / multiplier};
    QString digits = QString::number(value * multiplier, 'f', places);
    while (digits.endsWith(u'0')) digits.chop(1);
    if (digits.endsWith(u'.')) digits.chop(1);
    return {digits + own.mid(end), platform::Val(digits) / multiplier};
}

std::vector<QString> factorTexts(std::initializer_list<Factor> factors,
                                 const std::function<double(const std::vector<double>&)>& work,
                                 Formatter formatResult, const QString& shownResult) {
    const auto reads = [&](const std::vector<double>& shown) {
        const double result = work(shown);
        return std::isfinite(result) && formatResult(static_cast<float>(result)) == shownResult;
    };
    std::vector<QString> texts;
    std::vector<double> shown;
    for (int places = 2; places <= 8; ++places) {
        texts.clear();
        shown.clear();
        for (const Factor& f : factors) {
            const Figure g = figure(f.value, f.format, places);
            texts.push_back(g.text);
            shown.push_back(g.shown);
        }
        if (reads(shown)) break;
    }
    // Only the factors the result needs carry the extra places: each of the
    // others goes back to its formatter's own text, as its value box and the
    // picture write it (2.50k, not 2.5k; 1000000000T, not 999999999.999999T).
    size_t k = 0;
    for (const Factor& f : factors) {
        const Figure own = figure(f.value, f.format, 2);
        if (own.text != texts[k]) {
            std::vector<double> tried = shown;
            tried[k] = own.shown;
            if (reads(tried)) {
                texts[k] = own.text;
                shown[k] = own.shown;
            }
        }
        ++k;
    }
    return texts;
}

}  // namespace tavimo::workedfigures
