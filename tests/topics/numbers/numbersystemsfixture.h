#pragma once
// The number systems window opened from the contents tree, and ways to read
// its pages: texts at a drawing position, rows of digits printed one
// character at a time, the messages of the range limiter.
#include "numbersfixture.h"

#include "library/draw.h"
#include "tests/common/exactfigures.h"
#include "platform/classic.h"
#include "shell/menucommands.h"
#include "topics/numbers/numbersystems.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace numberstest {

class NumberSystemsTest : public NumbersTest {
protected:
    static constexpr int FirstPosition = 85;

    void TearDown() override {
        tavimo::clearEditorWindowFactories();
        NumbersTest::TearDown();
    }

    tavimo::NumberSystems& openSub(int subTopic) {
        tavimo::TopicWindow* w = open(FirstPosition + subTopic);
        EXPECT_NE(w, nullptr);
        return *qobject_cast<tavimo::NumberSystems*>(w);
    }

    // The surface y of a drawing y on the picture.
    static double pictureY(double y) { return platform::CInt(y * 1.28); }

    // Texts whose top-left corner lies at drawing y (scale 1.28), in order of x.
    static std::vector<const platform::DrawItem*> textsOnRow(const platform::PictureBox& box, double y,
                                                             double scale = 1.28) {
        std::vector<const platform::DrawItem*> row;
        const double py = platform::CInt(y * scale);
        for (const platform::DrawItem& item : box.drawn())
            if (item.kind == platform::DrawItem::Kind::Text && std::fabs(item.p1.y() - py) < 0.5) row.push_back(&item);
        std::stable_sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
        return row;
    }

    // The characters of a row printed one at a time, left to right, between x
    // from and to on the surface.
    static QString rowText(const platform::PictureBox& box, double y, double from, double to) {
        QString s;
        for (const platform::DrawItem* item : textsOnRow(box, y))
            if (item->p1.x() >= from && item->p1.x() < to) s += item->text;
        return s;
    }

    // The text at drawing position (x, y) with the page's offset.
    static const platform::DrawItem* textAt(const platform::PictureBox& box, double x, double y, int offset = 0) {
        for (const platform::DrawItem* item : textsOnRow(box, y))
            if (std::fabs(item->p1.x() - (x + offset)) < 0.5) return item;
        return nullptr;
    }

    // A converted temperature as the page writes it, from its exact value:
    // whole where it ends within four places, with two places at least
    // where it is not whole (98.375, 98.60, 212); otherwise rounded halves
    // away from zero to two places (11.67), after "≈" where it ends past
    // four places (`approximate`).
    static QString convertedFigure(const exactfigures::Fraction& value, bool* approximate = nullptr) {
        if (approximate) *approximate = false;
        for (int places = 0; places <= 24; ++places) {
            if (!(value.rounded(places) == value)) continue;
            if (places <= 4) return QString::fromStdString(value.roundedText(places == 0 ? 0 : std::max(places, 2)));
            if (approximate) *approximate = true;
            break;
        }
        return QString::fromStdString(value.roundedText(2));
    }

    static std::vector<QString> messages() {
        std::vector<QString> m;
        for (const auto& call : platform::msgBoxLog()) m.push_back(call.prompt);
        return m;
    }

    static QString restricted(const QString& v) {
        return QStringLiteral("Your input value is out of range and has been restricted to ") + v;
    }
    static QString atLeast(const QString& v) {
        return QStringLiteral("Your input value is out of range and must be greater than or equal to ") + v;
    }
};

}  // namespace numberstest
