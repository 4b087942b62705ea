#pragma once
// Drives the data structures window as a student does (contents position,
// value buttons and keypad, action buttons) and reads its columns of numbers
// back off the drawing.
#include "platform/classic.h"
#include "platform/colour.h"
#include "platform/services.h"
#include "tests/common/printqstring.h"
#include "tests/topics/numbers/numbersfixture.h"
#include "topics/data/datastructures.h"

#include <cmath>
#include <ostream>

namespace datastructurestest {

constexpr int DataStructuresFirstPosition = 18;
constexpr int DataStructuresSlot = 122;

class DataStructuresTest : public numberstest::NumbersTest {
protected:
    tavimo::DataStructures& openDataStructures(int subTopic) {
        tavimo::TopicWindow* w = open(DataStructuresFirstPosition + subTopic);
        EXPECT_NE(w, nullptr);
        auto* ds = qobject_cast<tavimo::DataStructures*>(w);
        EXPECT_NE(ds, nullptr);
        return *ds;
    }

    // The picture y of a drawing y at the page's scale (1.28).
    static double pageY(int y, float scale = 1.28f) { return platform::CInt(static_cast<float>(y) * scale); }

    // The texts in one colour code whose right edge is at drawing x (page
    // offset added), top to bottom.
    static std::vector<QString> columnEndingAt(const platform::PictureBox& box, int x, platform::OleColor code,
                                               int offset = 50) {
        std::vector<const platform::DrawItem*> found;
        for (const platform::DrawItem* t : box.drawnTexts())
            if (t->colour == platform::qbColor(code) && std::abs(t->p1.x() + t->textWidth - (x + offset)) < 1.5)
                found.push_back(t);
        std::stable_sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->p1.y() < b->p1.y(); });
        std::vector<QString> column;
        for (const platform::DrawItem* t : found) column.push_back(t->text);
        return column;
    }

    static std::vector<double> numbersOf(const std::vector<QString>& texts) {
        std::vector<double> values;
        for (const QString& t : texts) values.push_back(platform::Val(t));
        return values;
    }

    // The texts drawn starting at drawing point (x, y).
    static QString textAt(const platform::PictureBox& box, int x, int y, int offset = 50, float scale = 1.28f) {
        QString shown;
        for (const platform::DrawItem* t : box.drawnTexts())
            if (std::abs(t->p1.x() - (x + offset)) < 0.5 && std::abs(t->p1.y() - pageY(y, scale)) < 0.5) shown = t->text;
        return shown;
    }

    // The texts of the page in the order drawn, without the notice Copy stamps on it.
    static std::vector<QString> pageTexts(const platform::PictureBox& box) {
        std::vector<QString> out = texts(box);
        std::erase_if(out, [](const QString& t) { return t.startsWith(QChar(169)); });
        return out;
    }

    static std::vector<platform::MsgBoxCall> messages() { return platform::msgBoxLog(); }
};

}  // namespace datastructurestest
