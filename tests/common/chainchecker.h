#pragma once
// Chains of figures, worked as a student with a calculator works them: every
// "=" (or "≈") of a worked line between a sum and a figure, or between two
// figures, read with the one reader of worked lines (workedline.h) and
// worked in exact fractions.
//
//  - A figure beside a sum is the sum worked exactly and rounded to the
//    figure's places, halves away from zero; a figure written whole is the
//    sum exactly (after "≈" the sum rounded, a whole figure too).
//  - A figure after a figure ("= 1.1148 = 1.11V") is both the rounding of
//    the figure before it, as shown, to its own places (what is shown
//    follows), and the rounding of the exact value the chain stands for:
//    the sum it started from, or its first figure. Each rounded figure is
//    rounded once, from the value, never from a rounding of it.
//    "0.20 × 5.5741 = 1.115 = 1.11V" breaks: 1.115 is a half, and rounds to
//    1.12V; "0.20 × 5.5741 = 1.115 = 1.12V" breaks too: the value, 1.11482,
//    is 1.11V. "1 / 8 = 0.13 = 0.125" breaks: 0.13 is not 0.125. A rounded
//    figure keeps the places of the figure after it: "= 0.0002 = 200.00µV"
//    for a value that goes on past 0.0002 breaks (write 0.00020000).
//  - A part after an "=" with figures that cannot be read is a break of
//    its own: the chain is never started again after it.
//  - With `wholeWhereItEnds`, a figure written after "=" beside a sum whose
//    value ends (its decimal stops, 2.04398639) is that value whole; a
//    figure rounded from it stands after "≈".
//
// Usage:
//   #include "tests/common/chainchecker.h"
//   EXPECT_TRUE(chainchecker::chainsHold(*window.Calcbox));          // every row of a surface
//   EXPECT_TRUE(chainchecker::chainHolds(QStringLiteral("x = 1 / 8 = 0.125")));
//   for (const chainchecker::Break& b : chainchecker::breaksOn(box)) ... // the steps that fail
#include "platform/picturebox.h"
#include "tests/common/workedline.h"

#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace chainchecker {

using exactnumber::Fraction;
using exactnumber::Whole;

struct Rules {
    workedline::Options reading;
    // A value that ends is written whole after "=", or rounded after "≈".
    bool wholeWhereItEnds = false;
};

// One step of a chain that does not follow.
struct Break {
    QString line;
    QString from;  // the sum or figure before the "="
    QString to;    // the figure after it
    QString why;
};

// Whether a fraction's decimal ends, and at how many places.
inline bool endsAt(const Fraction& value, int& places) {
    for (places = 0; places <= 60; ++places)
        if (value.rounded(places) == value) return true;
    return false;
}

// The steps of one line that do not follow.
inline std::vector<Break> breaksIn(const QString& line, const Rules& rules = {}) {
    using workedline::Part;
    using workedline::Token;
    std::vector<Break> found;
    // "p-p" after a unit says the figure is peak to peak ("+22.97mVp-p"):
    // a note on the unit, no arithmetic.
    static const QRegularExpression peakToPeak(QStringLiteral("(?<=[A-Za-z])p-p\\b"));
    const std::vector<Token> all = workedline::tokens(QString(line).remove(peakToPeak));
    std::vector<std::vector<Token>> parts(1);
    std::vector<bool> about{false};
    for (const Token& t : all) {
        if (t.kind == Token::Equals) {
            parts.emplace_back();
            about.push_back(t.text == u"≈");
        } else if (t.kind == Token::Colon || (t.kind == Token::Word && t.text == u"and" && t.spaceBefore)) {
            // A colon ends a label or starts a new statement, and so does
            // "and" between two ("φ1 = 55.77° and φ2 = 56.44°"): a chain
            // never runs across it.
            parts.assign(1, {});
            about.assign(1, false);
            continue;
        } else {
            parts.back().push_back(t);
        }
    }
    // A note after the last figure ("= 26 at 5V") ends it.
    {
        std::vector<Token>& last = parts.back();
        // So does a word after a closing bracket ("= (-1.50) Answer."): no
        // unit stands there.
        for (size_t k = 1; k < last.size(); ++k)
            if (last[k].kind == Token::Word && last[k].spaceBefore &&
                (workedline::sentenceWord(last[k].text) || last[k - 1].kind == Token::Close)) {
                last.resize(k);
                break;
            }
    }
    std::vector<Part> worked;
    for (const auto& p : parts) worked.push_back(workedline::PartReader(p).read());
    const auto isFigure = [](const Part& p) { return p.ok && p.operators == 0 && p.numbers == 1; };
    const auto isSum = [](const Part& p) { return p.ok && p.operators > 0 && !p.dividesByZero; };
    // The sum the current chain started from, or its first figure: the
    // value every figure of the chain stands for.
    const Part* chainStart = nullptr;
    // A part after an "=" that holds figures the reader cannot read ("2π")
    // fails: a chain never starts again after it, where it could hide a
    // wrong figure. A part of names alone ("β × Original Output", "I × Z2")
    // holds no figure to check.
    // A part that names a function (Log, sin) or holds a letter or name
    // standing for a value ("7.125 × x", "2(a + b)") is no decimal
    // arithmetic, and a figure run into a name after it ("Z2", "Xc1") is the
    // name's; π and units are read. A list of figures ("(0.25,-0.25)") is
    // no sum either.
    const auto holdsFigures = [](const std::vector<Token>& part) {
        bool figures = false;
        for (size_t j = 0; j < part.size(); ++j) {
            if (part[j].kind == Token::Other && part[j].text == u",") return false;
            if (part[j].kind == Token::Word && part[j].text != u"π" && part[j].text != u"pi" &&
                (workedline::foreignWord(part[j].text) || !workedline::unitOf(part[j].text)))
                return false;
            const bool named = j > 0 && part[j - 1].kind == Token::Word && !part[j].spaceBefore;
            figures = figures || (part[j].kind == Token::Number && !named);
        }
        return figures;
    };
    for (size_t k = 1; k < worked.size(); ++k)
        if (!worked[k].ok && holdsFigures(parts[k]))
            found.push_back({line, worked[k - 1].text, worked[k].text, QStringLiteral("the checker cannot read this part")});
    for (size_t k = 1; k < worked.size(); ++k) {
        const Part& before = worked[k - 1];
        const Part& after = worked[k];
        if (!before.ok || (!isSum(before) && !isFigure(before))) chainStart = nullptr;
        if (isSum(before) || (isFigure(before) && !chainStart)) chainStart = &before;
        if (!isFigure(after)) continue;
        Break b{line, before.text, after.text, {}};
        if (isSum(before)) {
            if (!workedline::partShows(before, after, about[k], rules.reading.wholeQuotients)) {
                b.why = QStringLiteral("the sum is ") + workedline::workedText(before.value, after.halfUnit);
            } else if (rules.wholeWhereItEnds && !about[k] && !(before.value == after.value)) {
                int places = 0;
                if (endsAt(before.value, places))
                    b.why = QStringLiteral("the sum ends (%1): write it whole, or the rounded figure after \u2248")
                                .arg(QString::fromStdString(before.value.toDecimal(places)));
            }
        } else if (isFigure(before)) {
            if (!workedline::partShows(before, after, about[k]))
                b.why = QStringLiteral("%1 rounded to the places of %2 is not %2").arg(before.text, after.text);
            else if (chainStart != &before &&
                     !workedline::partShows(*chainStart, after, about[k], rules.reading.wholeQuotients))
                b.why = QStringLiteral("rounded from a rounding: the value, %1, is not %2")
                            .arg(workedline::workedText(chainStart->value, after.halfUnit), after.text);
            else if (chainStart && chainStart != &before && !chainStart->dividesByZero && !about[k] &&
                     !(chainStart->value == before.value) && after.halfUnit < before.halfUnit)
                b.why = QStringLiteral("%1 is rounded, with fewer places than %2: it reads as the value")
                            .arg(before.text, after.text);
        }
        if (!b.why.isEmpty()) found.push_back(b);
    }
    return found;
}

// Every line of a surface: the texts of a row, left to right, each joined
// to the one before it where it starts within `reach` units of its end (a
// result printed after a fraction or a label); texts further apart on one
// row are lines of their own.
inline std::vector<QString> rowsOf(const platform::PictureBox& box, double reach = 25) {
    std::map<long long, std::vector<const platform::DrawItem*>> rows;
    for (const platform::DrawItem* t : box.drawnTexts()) rows[std::llround(t->p1.y() * 2)].push_back(t);
    std::vector<QString> out;
    const auto keep = [&](const QString& line) {
        if (line.contains(u'=') || line.contains(u'≈')) out.push_back(line);
    };
    for (auto& [y, texts] : rows) {
        std::stable_sort(texts.begin(), texts.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
        QString line;
        double end = 0;
        for (const platform::DrawItem* t : texts) {
            if (!line.isEmpty() && t->p1.x() > end + reach) {
                keep(line);
                line.clear();
            }
            if (!line.isEmpty() && !line.endsWith(u' ') && !t->text.startsWith(u' ')) line += u' ';
            line += t->text;
            end = std::max(end, t->p1.x() + t->textWidth);
        }
        keep(line);
    }
    return out;
}

inline std::vector<Break> breaksOn(const platform::PictureBox& box, const Rules& rules = {}) {
    std::vector<Break> found;
    for (const QString& line : rowsOf(box)) {
        const std::vector<Break> b = breaksIn(line, rules);
        found.insert(found.end(), b.begin(), b.end());
    }
    return found;
}

inline ::testing::AssertionResult described(const std::vector<Break>& breaks) {
    if (breaks.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    for (const Break& b : breaks)
        r << "\n  '" << b.line.toStdString() << "': " << b.from.toStdString() << " = " << b.to.toStdString() << ": "
          << b.why.toStdString();
    return r;
}

inline ::testing::AssertionResult chainHolds(const QString& line, const Rules& rules = {}) {
    return described(breaksIn(line, rules));
}
inline ::testing::AssertionResult chainsHold(const platform::PictureBox& box, const Rules& rules = {}) {
    return described(breaksOn(box, rules));
}

}  // namespace chainchecker
