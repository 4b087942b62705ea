#pragma once
// Drives the data files window as a student does: open a contents position,
// press its buttons and arrows, type into the keypad, tick its search timer,
// and read the drawn record.
#include "platform/services.h"
#include "tests/common/printqstring.h"
#include "tests/topics/numbers/numbersfixture.h"
#include "topics/data/datafiles.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace datafilestest {

class DataFilesTest : public numberstest::NumbersTest {
protected:
    static constexpr int FirstPosition = 27;

    void SetUp() override {
        NumbersTest::SetUp();
        platform::clearMsgBoxLog();
    }

    static tavimo::DataFiles& openSub(int subTopic) {
        tavimo::TopicWindow* w = open(FirstPosition + subTopic);
        auto* df = qobject_cast<tavimo::DataFiles*>(w);
        EXPECT_NE(df, nullptr);
        return *df;
    }

    // A number as the pages write it into a text: a leading blank when not negative.
    static QString plainText(double v) { return platform::Str(v); }

    // The first text on the surface starting with `prefix`, or "" for none.
    static QString textStartingWith(const platform::PictureBox& box, const QString& prefix) {
        for (const QString& t : texts(box))
            if (t.startsWith(prefix)) return t;
        return {};
    }

    // The texts drawn in one colour code on the row at drawing y (drawn at the
    // frame's y scale), from left to right; with `last` only the last `last`
    // texts drawn there, before sorting.
    static QStringList rowOf(const platform::PictureBox& box, int y, platform::OleColor code, size_t last = 0) {
        const double ys = platform::CInt(static_cast<float>(y) * 1.28f);
        std::vector<const platform::DrawItem*> row;
        for (const platform::DrawItem* t : box.drawnTexts())
            if (std::abs(t->p1.y() - ys) < 0.5 && t->colour == platform::qbColor(code)) row.push_back(t);
        if (last && row.size() > last) row.erase(row.begin(), row.end() - static_cast<std::ptrdiff_t>(last));
        std::stable_sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
        QStringList out;
        for (const platform::DrawItem* t : row) out << t->text;
        return out;
    }

    // The titles of the message boxes shown since the test began.
    static QStringList messageTitles() {
        QStringList titles;
        for (const platform::MsgBoxCall& c : platform::msgBoxLog()) titles << c.title;
        return titles;
    }
};

}  // namespace datafilestest
