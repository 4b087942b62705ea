#pragma once
// Whether the figures of a surface are written as a student reads them: no
// figure in an exponent ("1E-06"), and a value with its unit shown to its
// first figures at least: never "0.001µs" for 693ps, nor "0.00" for a value
// that is not 0.
#include "tests/common/exactfigures.h"

#include "platform/picturebox.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace shownfigures {

// The texts of a surface that write a figure with an exponent.
inline QStringList withExponents(const platform::PictureBox& box) {
    static const QRegularExpression exponent(QStringLiteral("[0-9.]E[-+]?[0-9]"));
    QStringList found;
    for (const platform::DrawItem* t : box.drawnTexts())
        if (exponent.match(t->text).hasMatch()) found << t->text;
    return found;
}

// A figure that is not 0, written whole or with its last place worth no more
// than a tenth of it (0.10 at least, 693ps rather than 0.001µs).
inline ::testing::AssertionResult showsItsValue(const QString& shown) {
    const std::optional<exactfigures::Figure> f = exactfigures::figureOf(shown);
    if (!f) return ::testing::AssertionFailure() << "no number in '" << shown.toStdString() << "'";
    const exactfigures::Fraction size = f->value.abs();
    static const QRegularExpression fraction(QStringLiteral("^[-+(]*[0-9]*\\.[0-9]"));
    const bool whole = !fraction.match(shown.trimmed()).hasMatch();
    if (exactfigures::whole(0) < size && (whole || f->halfUnit * exactfigures::whole(20) <= size))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "'" << shown.toStdString() << "' does not show the first figures of its value";
}

// A result ("= 6.28mA", "1.52mA") is `exact` rounded to its places, halves
// away from zero, with nothing to spare: a half rounded toward zero fails. A
// result written without a point is the value itself.
inline ::testing::AssertionResult roundsExactly(QString shown, const exactfigures::Fraction& exact) {
    shown = shown.trimmed();
    if (shown.startsWith(QStringLiteral("= "))) shown = shown.mid(2);
    const std::optional<exactfigures::Figure> f = exactfigures::figureOf(shown);
    if (!f) return ::testing::AssertionFailure() << "no number in '" << shown.toStdString() << "'";
    static const QRegularExpression point(QStringLiteral("^[-+(]*[0-9]*\\."));
    const exactfigures::Fraction gap = exactfigures::abs(f->value - exact);
    if (gap.isZero()) return ::testing::AssertionSuccess();
    if (!point.match(shown).hasMatch())
        return ::testing::AssertionFailure() << "'" << shown.toStdString() << "' is written whole but the value is "
                                             << exact.toDecimal(15);
    if (gap < f->halfUnit || (gap == f->halfUnit && f->value.abs() > exact.abs())) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "'" << shown.toStdString() << "' is not " << exact.toDecimal(15)
                                         << " rounded to its places";
}

// The figure that ends a text, after its last blank: "636.62Hz" of
// "Natural resonant frequency 636.62Hz", "+28.57mVp-p" of a feedback note.
inline QString lastFigureOf(const QString& text) {
    const QString t = text.trimmed();
    return t.mid(t.lastIndexOf(u' ') + 1);
}

}  // namespace shownfigures
