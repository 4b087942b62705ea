#pragma once
// Reads the figures of a worked line ("1592.36", "1.52mA", "6.57k", "1E-07")
// as numbers in base units, and how far the rounding of each may take it.
#include "platform/picturebox.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace workedlines {

struct Figure {
    double value = std::nan("");
    double halfUnit = 0;  // half a unit of the last place written
};

inline Figure figureOf(QString text) {
    text = text.trimmed();
    if (text.startsWith(QStringLiteral("= "))) text = text.mid(2);
    qsizetype end = 0;
    while (end < text.size() && (text[end].isDigit() || text[end] == u'.')) ++end;
    // The exponent form ("1E-07", "6.497473E-09Hz") carries no prefix and
    // every digit a single holds, seven, the trailing zeros left out.
    if (end < text.size() && text[end] == u'E') {
        qsizetype e = end + 1;
        if (e < text.size() && (text[e] == u'+' || text[e] == u'-')) ++e;
        while (e < text.size() && text[e].isDigit()) ++e;
        const double value = text.left(e).toDouble();
        return {value, std::abs(value) * 5e-7};
    }
    const QString number = text.left(end);
    const QString unit = text.mid(end);
    double multiplier = 1;
    if (unit.size() > 1 || unit == QStringLiteral("k") || unit == QStringLiteral("M") || unit == QStringLiteral("G") ||
        unit == QStringLiteral("T")) {
        switch (unit[0].unicode()) {
        case u'y': multiplier = 1e-24; break;
        case u'z': multiplier = 1e-21; break;
        case u'a': multiplier = 1e-18; break;
        case u'f': multiplier = 1e-15; break;
        case u'p': multiplier = 1e-12; break;
        case u'n': multiplier = 1e-9; break;
        case 0x00B5: multiplier = 1e-6; break;
        case u'm': multiplier = 1e-3; break;
        case u'k': multiplier = 1e3; break;
        case u'M': multiplier = 1e6; break;
        case u'G': multiplier = 1e9; break;
        case u'T': multiplier = 1e12; break;
        default: break;
        }
    }
    const qsizetype point = number.indexOf(u'.');
    const int places = point < 0 ? 0 : static_cast<int>(number.size() - point - 1);
    return {number.toDouble() * multiplier, 0.5 * std::pow(10.0, -places) * multiplier};
}

// The first text drawn on a surface that starts with `prefix`, or none.
inline QString rowStarting(const platform::PictureBox& box, const QString& prefix) {
    for (const platform::DrawItem* t : box.drawnTexts())
        if (t->text.startsWith(prefix)) return t->text;
    return {};
}

// A shown figure agrees with the subject's value to its last place.
inline void expectShown(const QString& text, double value, const char* what) {
    const Figure f = figureOf(text);
    EXPECT_NEAR(f.value, value, f.halfUnit + 1e-6 * std::abs(value)) << what << ": " << text.toStdString();
}

// The factors of "a × b × c".
inline QStringList factorsOf(const QString& product) { return product.split(QStringLiteral(" ") + QChar(0x00D7) + u' '); }

// A fraction of a worked line on a surface drawn at scale 1: its numerator,
// its denominator and the result printed after it ("= 6.28mA"), on the row
// at y, or after "≈" where the figures as shown do not make it; the name
// in front of it (at x 10) is left out.
struct Fraction {
    QString top, bottom, result;
};

inline Fraction fractionAt(const platform::PictureBox& box, double y) {
    std::vector<const platform::DrawItem*> near;
    for (const platform::DrawItem* t : box.drawnTexts())
        if (std::abs(t->p1.y() - y) < 15 && t->p1.x() > 12) near.push_back(t);
    Fraction f;
    const platform::DrawItem* top = nullptr;
    const platform::DrawItem* bottom = nullptr;
    for (const platform::DrawItem* t : near) {
        if (t->text.startsWith(QStringLiteral("= ")) || t->text.startsWith(QStringLiteral("\u2248 "))) {
            if (std::abs(t->p1.y() - y) < 0.5) f.result = t->text;
            continue;
        }
        if (t->p1.y() < y - 0.5 && (!top || t->p1.y() < top->p1.y())) top = t;
        if (t->p1.y() > y + 0.5 && (!bottom || t->p1.y() > bottom->p1.y())) bottom = t;
    }
    if (top) f.top = top->text;
    if (bottom) f.bottom = bottom->text;
    return f;
}

}  // namespace workedlines
