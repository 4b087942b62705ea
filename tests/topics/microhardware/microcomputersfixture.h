#pragma once
// Drives the micro-computers window as a student does (contents tree, Clock
// and the other action buttons, keypad) and reads its pages by drawing point.
#include "tests/topics/logic/logicfixture.h"

#include "topics/microhardware/microcomputers.h"

#include <cmath>

namespace microcomputerstest {

class MicroComputersTest : public logictest::LogicTest {
public:
    static constexpr int FirstPosition = 192;
    static constexpr int Offset = tavimo::MicroComputers::PageXOffset;

    static tavimo::MicroComputers& openPage(int subTopic) {
        auto* w = qobject_cast<tavimo::MicroComputers*>(open(FirstPosition + subTopic));
        EXPECT_NE(w, nullptr);
        return *w;
    }
    static void clock(tavimo::MicroComputers& w, int presses) {
        for (int i = 0; i < presses; ++i) w.Trigger(0).click();
    }
    static void enter(tavimo::TopicWindow& w, const QString& text, int index = 0) {
        NumbersTest::enter(w, text, index);
    }

    // The text drawn last at drawing point (x, y) when no filled box drawn
    // after it covers that point, or nullptr.
    static const platform::DrawItem* visibleAt(const tavimo::MicroComputers& w, int x, int y) {
        const platform::DrawItem* last = nullptr;
        const QPointF point(x + Offset + 0.5, platform::CInt(static_cast<float>(y) * 1.28f) + 0.5);
        for (const platform::DrawItem& d : w.Picture1->drawn()) {
            if (d.kind == platform::DrawItem::Kind::Text && placedAt(d, x, y, Offset)) last = &d;
            else if (last && d.kind == platform::DrawItem::Kind::FilledBox &&
                     QRectF(d.p1, d.p2).normalized().contains(point))
                last = nullptr;
        }
        return last;
    }
    // The text that shows at drawing point (x, y), or "".
    static QString shown(const tavimo::MicroComputers& w, int x, int y) {
        const platform::DrawItem* t = visibleAt(w, x, y);
        return t ? t->text : QString();
    }
    // The colour of what shows there, or -1.
    static platform::OleColor colourShown(const tavimo::MicroComputers& w, int x, int y) {
        const platform::DrawItem* t = visibleAt(w, x, y);
        return t ? t->colour : -1;
    }
    // Where in the drawn texts a text was drawn last, or -1.
    static int lastDrawn(const tavimo::MicroComputers& w, const QString& text) {
        const auto all = w.Picture1->drawnTexts();
        for (int i = static_cast<int>(all.size()) - 1; i >= 0; --i)
            if (all[static_cast<size_t>(i)]->text == text) return i;
        return -1;
    }

    // ---- Page 0 -------------------------------------------------------------------
    // The ROM row under the highlight drawn last (1..6), or 0.
    static int highlightedRow(const tavimo::MicroComputers& w) {
        int row = 0;
        for (const platform::DrawItem& d : w.Picture1->drawn())
            if (d.kind == platform::DrawItem::Kind::FilledBox && std::abs(d.p1.x() - (411 + Offset)) < 0.6 &&
                d.fillColour == platform::qbColor(14))
                row = static_cast<int>(std::lround((d.p1.y() / 1.28 - 205) / 13)) + 1;
        return row;
    }

    // ---- Page 1 -------------------------------------------------------------------
    static QString instruction(const tavimo::MicroComputers& w) {
        return shown(w, 220, 138) + QLatin1Char(' ') + shown(w, 320, 138);
    }
    static QString ramRow(const tavimo::MicroComputers& w, int location) {
        return shown(w, 541, 42 + 10 * (5 - location));
    }
    // Flags O and Z (the resting "0   0" until a cell is written) and the
    // message line, taking its erasures into account.
    static QString flags(const tavimo::MicroComputers& w) {
        const QString resting = shown(w, 107, 58);
        QString o = shown(w, 105, 58), z = shown(w, 122, 58);
        if (o.isEmpty()) o = resting.left(1);
        if (z.isEmpty()) z = resting.right(1);
        return QStringLiteral("O%1 Z%2 \"%3\"").arg(o, z, shown(w, 25, 25));
    }
    // Every cell the steps of page 1 write, as text.
    static QString everythingShown(const tavimo::MicroComputers& w) {
        QString s = shown(w, 10, 10) + QLatin1Char('|') + shown(w, 160, 10) + QLatin1Char('|') + shown(w, 15, 285) +
                    QLatin1Char('|') + shown(w, 20, 223) + QLatin1Char('|') + instruction(w) + QLatin1Char('|');
        for (int location = 0; location < 6; ++location) s += ramRow(w, location) + QLatin1Char(' ');
        s += QLatin1Char('|') + shown(w, 385, 220) + QLatin1Char('|') + shown(w, 385, 230) + QLatin1Char('|') +
             shown(w, 510, 248) + QLatin1Char('|') + shown(w, 510, 288) + QLatin1Char('|') + flags(w) +
             QStringLiteral("| ADD colour %1 | R/W ").arg(colourShown(w, 270, 210));
        for (const auto& p : {std::pair{70, 240}, {515, 110}, {495, 210}, {335, 155}}) s += shown(w, p.first, p.second);
        return s;
    }
};

}  // namespace microcomputerstest
