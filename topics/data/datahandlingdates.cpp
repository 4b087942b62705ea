/*
 * Reads typed dates and writes short ones: one pattern splits the text into number groups, the
 * length of each group decides which is the year, and QDate's own check turns down impossible
 * dates.
 */
#include "topics/data/datahandlingdates.h"

#include <QRegularExpression>
#include <QStringList>

namespace tavimo {

QString shortDateText(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

namespace {

// The digit count decides, not the value: "08" gives 2008 and "30" gives 1930, while "0099" has
// four digits and stays year 99.
int fullYear(const QString& digits) {
    const int y = digits.toInt();
    if (digits.size() > 2) return y;
    return y < 30 ? 2000 + y : 1900 + y;
}

std::optional<QDate> dateOf(int year, int month, int day) {
    const QDate d(year, month, day);
    if (!d.isValid()) return std::nullopt;
    return d;
}

}  // namespace

std::optional<QDate> recogniseDate(const QString& text, const QDate& today) {
    static const QRegularExpression Shape(QStringLiteral("^(\\d{1,4})[/.-](\\d{1,4})(?:[/.-](\\d{1,4}))?$"));
    const QRegularExpressionMatch m = Shape.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const QString a = m.captured(1), b = m.captured(2), c = m.captured(3);

    if (c.isEmpty()) {
        if (a.size() > 2) return std::nullopt;
        if (b.size() > 2) return dateOf(fullYear(b), a.toInt(), 1);  // month and year
        // Day first, then month first: 12/31 fails with month 31 and is read again as 31 December,
        // while 31/31 fails both ways.
        if (auto d = dateOf(today.year(), b.toInt(), a.toInt())) return d;
        return dateOf(today.year(), a.toInt(), b.toInt());
    }
    if (a.size() > 2) {
        if (b.size() > 2 || c.size() > 2) return std::nullopt;
        return dateOf(fullYear(a), b.toInt(), c.toInt());
    }
    if (b.size() > 2) return std::nullopt;
    const int year = fullYear(c);
    if (auto d = dateOf(year, b.toInt(), a.toInt())) return d;
    return dateOf(year, a.toInt(), b.toInt());
}

}  // namespace tavimo
