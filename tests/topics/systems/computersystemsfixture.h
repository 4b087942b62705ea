#pragma once
// Drives the computer systems window as a student does: open a contents
// position, press the network button, press the picture, use the toolbar,
// and read the drawn record and the captions.
#include "library/shared.h"
#include "platform/classic.h"
#include "platform/colour.h"
#include "platform/picturebox.h"
#include "tests/common/printqstring.h"
#include "tests/common/testsupport.h"
#include "tests/topics/numbers/numbersfixture.h"
#include "topics/systems/computersystems.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <cmath>
#include <ostream>
#include <vector>

namespace systemstest {

using platform::DrawItem;

class ComputerSystemsTest : public numberstest::NumbersTest {
protected:
    static constexpr int FirstPosition = 36;
    static constexpr float PageYScale = 1.28f;

    static tavimo::ComputerSystems& openSub(int subTopic) {
        auto* w = qobject_cast<tavimo::ComputerSystems*>(open(FirstPosition + subTopic));
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // A press and release of a mouse button on the picture at a pixel of its widget.
    static void mouseClick(platform::PictureBox& picture, QPointF pixel, Qt::MouseButton button = Qt::LeftButton) {
        const QPointF global = picture.mapToGlobal(pixel);
        QMouseEvent press(QEvent::MouseButtonPress, pixel, global, button, button, Qt::NoModifier);
        QApplication::sendEvent(&picture, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, pixel, global, button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&picture, &release);
    }

    // Scale Up as the toolbar does it: the next zoom step, a larger window, a redraw.
    static void scaleUp(tavimo::ComputerSystems& w) {
        tavimo::FontIncrement += 1;
        if (tavimo::FontIncrement == 1) tavimo::FontIncrement = 2;
        w.Move(w.Left(), w.Top(), platform::CLng(w.Width() * 1.2), platform::CLng(w.Height() * 1.18));
        QApplication::sendPostedEvents();
    }

    // The window shown to the student: visible in its window, not only not hidden.
    static bool shows(const QWidget& control, const QWidget& w) { return control.isVisibleTo(&w); }

    static std::vector<const DrawItem*> items(const platform::PictureBox& box, DrawItem::Kind kind) {
        return testing_support::itemsOf(box, kind);
    }
    // Index in the record of the first item satisfying `match`, or -1.
    template <typename Match>
    static int firstIndex(const platform::PictureBox& box, Match match) {
        const auto& all = box.drawn();
        for (size_t i = 0; i < all.size(); ++i)
            if (match(all[i])) return static_cast<int>(i);
        return -1;
    }
    template <typename Match>
    static int lastIndex(const platform::PictureBox& box, Match match) {
        const auto& all = box.drawn();
        for (size_t i = all.size(); i-- > 0;)
            if (match(all[i])) return static_cast<int>(i);
        return -1;
    }
    template <typename Match>
    static int count(const platform::PictureBox& box, Match match) {
        int n = 0;
        for (const DrawItem& item : box.drawn())
            if (match(item)) ++n;
        return n;
    }

    // A drawing point (y before the page's scaling) compared with a surface point.
    static bool at(const QPointF& p, double x, double y, double tolerance = 0.6) {
        return std::abs(p.x() - x) < tolerance && std::abs(p.y() - y * PageYScale) < tolerance;
    }

    // The texts drawn with their top left at a drawing point.
    static QStringList textsAt(const platform::PictureBox& box, double x, double y) {
        QStringList found;
        const double ys = platform::CInt(static_cast<float>(y) * PageYScale);
        for (const DrawItem* t : box.drawnTexts())
            if (std::abs(t->p1.x() - x) < 0.5 && std::abs(t->p1.y() - ys) < 0.5) found << t->text;
        return found;
    }
    static const DrawItem* textItem(const platform::PictureBox& box, const QString& text) {
        return testing_support::findText(box, text);
    }
    // How often a text was drawn on the picture itself.
    static int shownCount(const platform::PictureBox& box, const QString& text) {
        return count(box, [&](const DrawItem& i) {
            return i.kind == DrawItem::Kind::Text && i.text == text && i.p1.x() < 701;
        });
    }
};

}  // namespace systemstest
