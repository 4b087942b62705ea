#pragma once
// Dates of the order form, in the day-first short form of the program's
// regional settings ("dd/mm/yyyy").
#include <QDate>
#include <QString>
#include <optional>

namespace tavimo {

// A date as short date text: "17/12/2026".
QString shortDateText(const QDate& date);

// The date a typed text names, as the regional date recognition reads it:
// day, month and year separated by "/", "-" or "." ("5/9/2008", "05-09-08");
// a text whose first number cannot be a day is read month first when that
// gives a date ("12/31/2026"); a four-digit first number is a year
// ("2026/12/31"); day and month alone fall in the year of `today`; a
// two-digit year 00..29 is 2000..2029, 30..99 is 1930..1999. Anything else,
// an empty text among it, is no date.
std::optional<QDate> recogniseDate(const QString& text, const QDate& today);

}  // namespace tavimo
