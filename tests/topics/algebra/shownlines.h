#pragma once
// The algebra pages read as a student with a calculator reads them: the
// texts of a row, a side of an equation worked from its figures as shown
// (with the letters standing for values the test gives them), and what a
// figure must show of the exact value it stands for.
#include "tests/common/exactfigures.h"
#include "tests/common/workedline.h"

#include "platform/picturebox.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace shownlines {

using exactnumber::Fraction;

// A case of two values typed into a page's first two boxes.
struct Pair {
    const char* name;
    const char* first;
    const char* second;
};

inline std::string pairName(const ::testing::TestParamInfo<Pair>& info) { return info.param.name; }

// N1 and N2 of the one-step equations as the tests type them: three places,
// tenths that binary fractions do not hold, negatives, values whose
// two-place rounding falls on a half, 0, the largest a box holds, a
// difference that cancels all but its last place, the keypad's longest
// decimals, and the tiniest beside the largest.
inline const Pair AddSubtractEntries[] = {
    {"Defaults", "5", "10"},
    {"ThreePlaces", "1.006", "0.004"},
    {"PointOneAndPointTwo", "0.1", "0.2"},
    {"NegativeThreePlaces", "-2.345", "10.005"},
    {"HalvesToRound", "0.125", "2.675"},
    {"Zero", "0", "-7.5"},
    {"Limits", "9999", "-9999"},
    {"CancellingNearTheLimit", "9998.995", "9998.994"},
    {"KeypadDecimals", "-9998.999999999", "9998.999999998"},
    {"TinyAndLargest", "0.0000000000001", "9999"},
};

inline const Pair MultiplyDivideEntries[] = {
    {"Defaults", "2", "30"},
    {"ThreePlaces", "2.345", "10.005"},
    {"QuotientThatEnds", "0.125", "2.675"},
    {"PointOneAndPointTwo", "0.1", "0.2"},
    {"NegativeThirds", "-3", "10"},
    {"NegativeHalves", "-2.5", "0.125"},
    {"ZeroN2", "7", "0"},
    {"HalfACent", "2", "0.01"},
    {"Limits", "99999", "-99999"},
    {"KeypadDecimals", "-99998.99999999", "99998.99999999"},
    {"TinyCoefficient", "0.0000000000001", "99999"},
    // Quotients far below 0.0005: in plain figures, never in exponent form.
    {"TinyQuotient", "99999", "0.001"},
    {"TinyNegativeQuotient", "-99999", "0.0000000000001"},
};

// ---- Rows of the picture ------------------------------------------------------

// The texts drawn with their top between two heights of the page (before
// its vertical scale of 1.28), in reading order: row by row, left to right.
// `keep` picks the texts that count.
template <class Keep>
std::vector<const platform::DrawItem*> textsBetween(const platform::PictureBox& box, double top, double bottom, Keep keep) {
    std::vector<const platform::DrawItem*> found;
    for (const platform::DrawItem* t : box.drawnTexts())
        if (t->p1.y() >= top * 1.28 - 0.5 && t->p1.y() <= bottom * 1.28 + 0.5 && !t->text.trimmed().isEmpty() && keep(*t))
            found.push_back(t);
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) {
        return std::abs(a->p1.y() - b->p1.y()) > 0.5 ? a->p1.y() < b->p1.y() : a->p1.x() < b->p1.x();
    });
    return found;
}

inline QString joined(const std::vector<const platform::DrawItem*>& items, const QString& between = QStringLiteral(" ")) {
    QStringList parts;
    for (const platform::DrawItem* t : items) parts << t->text.trimmed();
    return parts.join(between);
}

// The texts whose top stands at height y of the page, left to right, joined.
inline QString rowAt(const platform::PictureBox& box, double y) {
    return joined(textsBetween(box, y, y, [](const platform::DrawItem&) { return true; }));
}

// ---- Figures --------------------------------------------------------------------

// A figure as written ("1.006", "(-2.345)", ".44") as its exact value.
inline std::optional<Fraction> figure(const QString& text) { return exactfigures::numberOf(text, true); }

// A typed entry as its exact value.
inline Fraction typed(const char* entry) { return exactfigures::typed(entry); }

// The plain decimal digits of a value that ends within 20 places, written
// as the pages write a figure: a 0 before the point, a negative value in
// brackets; nothing for a value that does not end so soon.
inline std::optional<QString> digitsOf(const Fraction& v) {
    for (int places = 0; places <= 20; ++places) {
        if (!(v.rounded(places) == v)) continue;
        QString text = QString::fromStdString(v.abs().toDecimal(places));
        return v.negative() ? QStringLiteral("(-") + text + u')' : text;
    }
    return std::nullopt;
}

// The figure stands for `exact` as far as a figure can: the value itself
// where its digits fit the 20 characters of a figure, else the value to
// within half a unit of the figure's last place.
inline ::testing::AssertionResult showsExactly(const QString& shown, const Fraction& exact) {
    const std::optional<Fraction> value = figure(shown);
    if (!value) return ::testing::AssertionFailure() << "'" << shown.toStdString() << "' is no figure";
    const std::optional<QString> digits = digitsOf(exact);
    const bool fits = digits && QString(*digits).remove(u'(').remove(u')').remove(u'-').size() <= 20;
    if (fits) {
        if (*value == exact) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "'" << shown.toStdString() << "' is not the exact " << digits->toStdString();
    }
    return exactfigures::holds(shown, exact);
}

// The digits of a figure written as the pages write one, a 0 before its
// point and a negative in brackets ("0.33" of "(-0.33)"); nothing for any
// other text.
inline std::optional<QString> plainDigits(const QString& shown) {
    const QString t = shown.trimmed();
    const bool bracketed = t.startsWith(QLatin1String("(-")) && t.endsWith(u')');
    const QString digits = bracketed ? t.mid(2).chopped(1) : t;
    static const QRegularExpression plain(QStringLiteral("^(0|[1-9][0-9]*)(\\.[0-9]+)?$"));
    if (!plain.match(digits).hasMatch()) return std::nullopt;
    return digits;
}

// The significant figures of a figure's digits: from the first that is not
// 0, trailing zeros counted ("0.0027" 2, "0.010" 2, "3.33" 3).
inline int significantFigures(QString digits) {
    digits.remove(u'.');
    while (digits.startsWith(u'0')) digits.remove(0, 1);
    return static_cast<int>(digits.size());
}

// A result written as the pages write one: the value itself, every digit,
// where it ends within the 20 characters of a figure (a whole number
// however long); else rounded halves
// away from zero to two places (below 0.1 three, or as many more as show
// two significant figures; seven significant digits where three would
// show 0), its places kept, so that it
// never reads as whole or as ending where it does not. A
// negative value in brackets, a 0 before the point, no exponent.
inline ::testing::AssertionResult writtenByTheRule(const QString& shown, const Fraction& exact) {
    const QString t = shown.trimmed();
    const bool bracketed = t.startsWith(QLatin1String("(-"));
    const std::optional<QString> plain = plainDigits(t);
    if (!plain)
        return ::testing::AssertionFailure() << "'" << shown.toStdString() << "' is not a plain figure with a 0 before its point";
    const QString digits = *plain;
    if (bracketed != exact.negative())
        return ::testing::AssertionFailure() << "'" << shown.toStdString() << "' has the wrong sign, or a negative without brackets";
    const Fraction value = *figure(t);
    const std::optional<QString> every = digitsOf(exact);
    if (every && (QString(*every).remove(u'(').remove(u')').size() <= 20 || exact.rounded(0) == exact)) {
        if (value == exact) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "'" << shown.toStdString() << "' is not the exact " << every->toStdString();
    }
    // Below 0.0005, where three places would show 0, seven significant
    // digits, their trailing zeros dropped.
    const bool tiny = exact.abs().rounded(3).isZero();
    int places = exact.abs().rounded(2) >= Fraction::decimal(".1") ? 2 : 3;
    // Below 0.1, as many places as show two significant figures.
    while (!tiny && exact.abs().rounded(places) < Fraction::decimal("1", 1 - places)) ++places;
    if (tiny) {
        places = 6;
        while (Fraction::decimal("1", -places + 6) > exact.abs()) ++places;
    }
    const qsizetype point = digits.indexOf(u'.');
    const int shownPlaces = point < 0 ? 0 : static_cast<int>(digits.size() - point - 1);
    if ((shownPlaces == places || (tiny && shownPlaces < places)) && value == exact.rounded(places)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "'" << shown.toStdString() << "' is not " << exact.roundedText(places) << ", the value to "
                                         << places << " places";
}

// ---- Sides of a line ------------------------------------------------------------

// A side of a worked line with its letters replaced by the figures given
// ("2.345a" with a = 4.27 reads 2.345 × (4.27)), and a figure followed by a
// bracket read as a product, as algebra writes it ("3(4 + 5)").
inline QString substituted(QString side, const std::map<QChar, QString>& letters) {
    side = side.trimmed();
    QString out;
    for (qsizetype i = 0; i < side.size(); ++i) {
        const QChar c = side[i];
        const QChar before = out.isEmpty() ? QChar() : out.back();
        const bool product = before.isDigit() || before == u')' || before == u'.';
        const auto letter = letters.find(c);
        const bool alone = (i == 0 || !side[i - 1].isLetter()) && (i + 1 == side.size() || !side[i + 1].isLetter());
        if (letter != letters.end() && alone) {
            if (product) out += QStringLiteral(" × ");
            out += u'(' + letter->second + u')';
        } else if (c == u'(' && (before.isDigit() || before == u')')) {
            out += QStringLiteral(" × (");
        } else {
            out += c;
        }
    }
    return out;
}

// The exact value of a side, its letters standing for the figures given;
// nothing where the side holds anything but figures, + − × ÷ ^, powers and
// brackets, or divides by 0.
inline std::optional<Fraction> valueOf(const QString& side, const std::map<QChar, QString>& letters = {}) {
    const std::vector<workedline::Token> t = workedline::tokens(substituted(side, letters));
    const workedline::Part p = workedline::PartReader(t).read();
    if (!p.ok || p.dividesByZero) return std::nullopt;
    return p.value;
}

// Both sides of "left = right" worked as above come to the same value.
inline ::testing::AssertionResult holdsAsWritten(const QString& line, const std::map<QChar, QString>& letters = {}) {
    const QStringList sides = line.split(u'=');
    if (sides.size() != 2) return ::testing::AssertionFailure() << "'" << line.toStdString() << "' is no equation";
    const std::optional<Fraction> left = valueOf(sides[0], letters), right = valueOf(sides[1], letters);
    if (!left || !right) return ::testing::AssertionFailure() << "'" << line.toStdString() << "' does not read as figures";
    if (*left == *right) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "'" << line.toStdString() << "' does not hold: " << left->toDecimal(12) << " against "
                                         << right->toDecimal(12);
}

// The magnitudes of the figures a text writes.
inline std::vector<Fraction> figuresIn(const QString& text) {
    std::vector<Fraction> found;
    for (const workedline::Token& t : workedline::tokens(text))
        if (t.kind == workedline::Token::Number) found.push_back(t.value.abs());
    return found;
}

// Every figure the texts write is one of `allowed` (by magnitude): a page
// that writes its values and results shows no other figure, so a value
// shown rounded somewhere fails.
inline ::testing::AssertionResult onlyFigures(const std::vector<QString>& texts, std::vector<Fraction> allowed) {
    for (Fraction& a : allowed) a = a.abs();
    for (const QString& text : texts)
        for (const Fraction& f : figuresIn(text))
            if (std::none_of(allowed.begin(), allowed.end(), [&](const Fraction& a) { return a == f; }))
                return ::testing::AssertionFailure() << "'" << text.toStdString() << "' writes " << f.toDecimal(8)
                                                     << ", none of the page's values";
    return ::testing::AssertionSuccess();
}

// What a row writes after its last sign, "=" or "≈": "3.33" of "a ≈ 3.33",
// "15 Answer." of "a = 15 Answer.".
inline QString afterSign(const QString& row) {
    const qsizetype at = std::max(row.lastIndexOf(u'='), row.lastIndexOf(QChar(0x2248)));
    return row.mid(at + 1).trimmed();
}

// A figure as the student types it on a keypad or in an expression: the
// minus sign first, no brackets.
inline QString asTyped(QString figureText) {
    figureText = figureText.trimmed();
    if (figureText.startsWith(QStringLiteral("(-")) && figureText.endsWith(u')')) return u'-' + figureText.mid(2).chopped(1);
    return figureText;
}

// A line of a page as the algebra editor takes it: * for ×, / for ÷, ^2 for
// ², a product written out where algebra runs a figure into a letter or a
// bracket.
inline QString asExpression(const QString& line) {
    QString out;
    for (const QChar c : line) {
        const QChar before = out.isEmpty() ? QChar() : out.back();
        if (c == QChar(0x00D7)) out += u'*';
        else if (c == QChar(0x00F7)) out += u'/';
        else if (c == QChar(0x00B2)) out += QStringLiteral("^2");
        else if ((c.isLetter() || c == u'(') && (before.isDigit() || before == u')' || before == u'.')) out += QStringLiteral(" * ") + c;
        else out += c;
    }
    return out.simplified();
}

}  // namespace shownlines
