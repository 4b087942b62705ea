#include "programming/typedanswer.h"

#include <cmath>

namespace tavimo::basic {

QString answerRule() {
    return QStringLiteral("An answer that reads as a number (digits, with a sign, a decimal point or an exponent "
                          "if wanted, such as 12, -3.5 or 2E3) is held as that number; any other answer (a name, "
                          "an empty answer, digits that begin with 0, such as 007, or more than 15 figures, such as "
                          "a card number) stays text.");
}

script::Variant typedAnswer(const QString& answer) {
    const QString a = answer.trimmed();
    int i = 0;
    const int n = int(a.size());
    auto digits = [&] {
        const int from = i;
        while (i < n && a[i] >= u'0' && a[i] <= u'9') ++i;
        return i - from;
    };
    if (i < n && (a[i] == u'+' || a[i] == u'-')) ++i;
    const int whole = digits();
    // A code such as 007 keeps its zeros: it stays text.
    if (whole > 1 && a[i - whole] == u'0') return script::Variant(answer);
    bool integral = true;
    int fraction = 0;
    if (i < n && a[i] == u'.') {
        ++i;
        integral = false;
        fraction = digits();
    }
    if (whole + fraction == 0) return script::Variant(answer);
    const int mantissaEnd = i;
    if (i < n && (a[i] == u'e' || a[i] == u'E')) {
        ++i;
        if (i < n && (a[i] == u'+' || a[i] == u'-')) ++i;
        if (digits() == 0) return script::Variant(answer);
        integral = false;
    }
    if (i != n) return script::Variant(answer);
    // A number holds 15 figures: an answer with more (a card number) would
    // not come back as typed, so it stays the text typed.
    const QString figures = a.left(mantissaEnd).remove(u'.').remove(u'+').remove(u'-');
    qsizetype first = 0;
    qsizetype last = figures.size();
    while (first < last && figures[first] == u'0') ++first;
    while (last > first && figures[last - 1] == u'0') --last;
    if (last - first > 15) return script::Variant(answer);
    bool ok = false;
    const double v = a.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return script::Variant(answer);
    // As the same digits written in a program: a whole number within Long is
    // an Integer or a Long, any other a Double.
    if (integral && std::fabs(v) <= 2147483647.0) return script::Variant(int(v));
    return script::Variant(v);
}

}  // namespace tavimo::basic
