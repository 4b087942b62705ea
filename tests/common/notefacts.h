#pragma once
// A fact a hot spot's pop-up note teaches: where the student clicks, a phrase
// the note must hold and a wrong statement it must not make.
#include <QString>
#include <gtest/gtest.h>

namespace notefacts {

struct NoteFact {
    const char* name;
    int subTopic;
    double x, y;  // drawing units, y before scaling
    const char* says;
    const char* never;
};

inline void expectTeaches(const QString& text, const NoteFact& fact) {
    EXPECT_TRUE(text.contains(QString::fromLatin1(fact.says))) << text.toStdString();
    EXPECT_FALSE(text.contains(QString::fromLatin1(fact.never))) << text.toStdString();
}

}  // namespace notefacts
