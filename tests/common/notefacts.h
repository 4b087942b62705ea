#pragma once
// A fact a hot spot's pop-up note teaches: where the student clicks, a phrase
// the note must hold and a wrong statement it must not make.
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace notefacts {

struct NoteFact {
    const char* name;
    int subTopic;
    double x, y;  // drawing units, y before scaling
    const char* says;
    const char* never;
    int steps = 0;  // presses of the page's action button before the click
};

inline void expectTeaches(const QString& text, const NoteFact& fact) {
    EXPECT_TRUE(text.contains(QString::fromLatin1(fact.says))) << text.toStdString();
    EXPECT_FALSE(text.contains(QString::fromLatin1(fact.never))) << text.toStdString();
}

// The dates a two-digit date such as "05/09/08" stands for, read day first,
// month first and year first, each written out ("5 September 2008").
inline QStringList readingsOf(const QString& date) {
    const QStringList parts = date.split(u'/');
    if (parts.size() != 3) return {};
    const int a = parts[0].toInt(), b = parts[1].toInt(), c = parts[2].toInt();
    const QLocale english(QLocale::English);
    QStringList out;
    for (const QDate& d : {QDate(2000 + c, b, a), QDate(2000 + c, a, b), QDate(2000 + a, b, c)})
        if (d.isValid()) out << english.toString(d, QStringLiteral("d MMMM yyyy"));
    return out;
}

}  // namespace notefacts
